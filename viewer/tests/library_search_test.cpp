// The search for the parts library on folder trees: call order, the parent folder only when the
// catalog folder has no library, the catalog's sub-folder otherwise, the result 10, and the end of
// the search at a part status of the library that knows the part.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "meru/fs.h"
#include "meru/viewer/library_search.h"

namespace meru::viewer {
namespace {

namespace fsys = std::filesystem;

class LibrarySearchTest : public ::testing::Test {
protected:
    std::optional<meru::fs::RunFolder> run = meru::fs::RunFolder::create("libsearch");
    fsys::path root = run->path();
    fsys::path catalog = root / "cat";
    std::map<std::string, int> answers;  // file name -> result
    std::vector<std::string> calls;

    void SetUp() override { fsys::create_directories(catalog); }
    void lib(const fsys::path& p, int answer) {
        fsys::create_directories(p.parent_path());
        std::ofstream(p) << "x";
        answers[p.filename().string()] = answer;
    }
    LibrarySearch search(std::string_view name = "SUB", int folderAnswer = 9) {
        return SearchPartsLibrary(catalog.string() + "/", name, [&](const std::string& p) {
            fsys::path path(p);
            bool folder = path.filename().empty();
            calls.push_back(folder ? "folder" : path.filename().string());
            return folder ? folderAnswer : answers.at(path.filename().string());
        });
    }
};

TEST_F(LibrarySearchTest, AFolderRequestThatFindsThePartEndsTheSearch) {
    lib(catalog / "a.so", 0);
    auto s = search("SUB", 0);
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"folder"});
}

TEST_F(LibrarySearchTest, LibrariesOfTheCatalogFolderInNameOrderWithoutRegardToCase) {
    lib(catalog / "b.SO", 0);
    lib(catalog / "a.so", 9);
    lib(catalog / "c.so", 0);
    std::ofstream(catalog / "readme.txt") << "x";
    auto s = search();
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"folder", "a.so", "b.SO"}));
}

TEST_F(LibrarySearchTest, WithoutLibrariesTheParentFolderIsSearched) {
    lib(root / "p.so", 0);
    EXPECT_EQ(search().result, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"folder", "p.so"}));
}

TEST_F(LibrarySearchTest, LibrariesThatAllAnswerNineLeadToTheSubFolderNotToTheParent) {
    lib(catalog / "a.so", 9);
    lib(root / "p.so", 0);
    lib(catalog / "SUB" / "s.so", 0);
    auto s = search();
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"folder", "a.so", "s.so"}));
}

TEST_F(LibrarySearchTest, AnEmptySubFolderGivesTenAndIsNamed) {
    lib(catalog / "a.so", 9);
    auto s = search();
    EXPECT_EQ(s.result, kNoLibraryFound);
    EXPECT_EQ(s.subFolder, (catalog / "SUB").string());
}

TEST_F(LibrarySearchTest, FoldersNamedLikeLibrariesAreNotCalled) {
    fsys::create_directories(catalog / "dir.so");
    lib(root / "p.so", 9);
    lib(catalog / "SUB" / "s.so", 11);
    auto s = search();
    EXPECT_EQ(s.result, 11);
    EXPECT_EQ(calls, (std::vector<std::string>{"folder", "p.so", "s.so"}));
}

TEST_F(LibrarySearchTest, AFailedLoadInTheFolderRequestGoesToTheSubFolder) {
    lib(catalog / "a.so", 0);
    lib(catalog / "SUB" / "s.so", 0);
    auto s = search("SUB", 11);
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"folder", "s.so"}));
}

// A library that knows the part but does not draw it as asked (status 1 a state, 2 a degree, 3 a
// view it does not provide; 12 a programming error) ends the search with that status: neither the
// parent nor the sub-folder is asked, and no "no library" result hides the cause.
TEST_F(LibrarySearchTest, APartStatusOfTheLibraryThatKnowsThePartEndsTheSearch) {
    for (int status : {kStatusState, kStatusDegree, kStatusView, 12}) {
        SCOPED_TRACE(status);
        calls.clear();
        answers.clear();
        lib(catalog / "a.so", 9);
        lib(catalog / "b.so", status);
        lib(catalog / "SUB" / "s.so", 0);
        EXPECT_EQ(search().result, status);
        EXPECT_EQ(calls, (std::vector<std::string>{"folder", "a.so", "b.so"}));
        calls.clear();
        EXPECT_EQ(search("SUB", status).result, status) << "the library held from the part before";
        EXPECT_EQ(calls, std::vector<std::string>{"folder"});
    }
}

TEST_F(LibrarySearchTest, ACatalogNameThatLeavesTheFolderIsRefused) {
    lib(catalog / "a.so", 9);
    lib(root / "x.so", 0);
    for (std::string_view bad :
         std::vector<std::string_view>{"..", "../cat", "a/b", "a\\b", std::string_view("a\0b", 3), ""}) {
        calls.clear();
        auto s = search(bad);
        EXPECT_EQ(s.result, kNoLibraryFound);
        EXPECT_EQ(calls, (std::vector<std::string>{"folder", "a.so"})) << bad;
    }
}

}  // namespace
}  // namespace meru::viewer
