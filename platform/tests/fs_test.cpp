#include "meru/fs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace meru;

TEST(Fs, RunFolderIsPrivateAndRemovedWithItsContents) {
    std::filesystem::path kept;
    {
        auto run = fs::RunFolder::create("runtest");
        ASSERT_TRUE(run);
        struct stat st {};
        ASSERT_EQ(::stat(run->path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        ASSERT_TRUE(fs::writeFileAtomic(*run / "ops.txt", "data"));
        EXPECT_EQ(fs::readFile(*run / "ops.txt"), "data");
        kept = run->path();
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(Fs, TempFilesAreUniqueAndPrivateUserFolderIsOurs) {
    auto a = fs::makeTempFile("meru-test-", ".txt");
    auto b = fs::makeTempFile("meru-test-", ".txt");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->path, b->path);
    EXPECT_EQ(a->path.extension(), ".txt");
    ::close(a->fd);
    ::close(b->fd);
    std::filesystem::remove(a->path);
    std::filesystem::remove(b->path);

    auto dir = fs::privateUserDir("tests");
    ASSERT_TRUE(dir);
    struct stat st {};
    ASSERT_EQ(::stat(dir->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Fs, InstallDirComesFromMeruHomeOrTheProgram) {
    setenv("MERU_HOME", "/opt/meru-test", 1);
    EXPECT_EQ(fs::installDir(), "/opt/meru-test");
    unsetenv("MERU_HOME");
    EXPECT_EQ(fs::installDir(), fs::executablePath().parent_path());
    EXPECT_FALSE(fs::installDir().empty());
}

TEST(Fs, FindNoCase) {
    auto run = fs::RunFolder::create("nocase");
    ASSERT_TRUE(run);
    ASSERT_TRUE(fs::writeFileAtomic(*run / "Catalog.WDB", "x"));
    EXPECT_EQ(fs::findNoCase(run->path(), "catalog.wdb"), *run / "Catalog.WDB");
    EXPECT_FALSE(fs::findNoCase(run->path(), "other.wdb"));
}
