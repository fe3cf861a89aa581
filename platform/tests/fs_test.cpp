#include "meru/fs.h"
#include "meru/png.h"
#include "meru/process.h"
#include "meru/testing/support.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

namespace {

// The names in a folder, for checking that no temporary file stays behind.
std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// A committed file replaces the target whole; an uncommitted one leaves the target as it was and
// nothing beside it; a symbolic link keeps pointing at the file it names.
TEST(AtomicFile, ReplacesTheTargetOnlyOnCommit) {
    auto run = fs::RunFolder::create("atomic");
    ASSERT_TRUE(run);
    const auto target = *run / "out.dxf";
    ASSERT_TRUE(fs::writeFileAtomic(target, "old"));
    {
        fs::AtomicFile f(target);
        ASSERT_TRUE(f.ok()) << f.error();
        EXPECT_EQ(f.path().parent_path(), run->path());
        std::fputs("half a fi", f.stream());
        std::fflush(f.stream());
        EXPECT_EQ(fs::readFile(target), "old");  // a reader meanwhile sees the old file
    }                                            // dropped without commit
    EXPECT_EQ(fs::readFile(target), "old");
    EXPECT_EQ(namesIn(run->path()), std::vector<std::string>{"out.dxf"});

    fs::AtomicFile f(target);
    std::fputs("new content", f.stream());
    ASSERT_TRUE(f.commit()) << f.error();
    EXPECT_EQ(fs::readFile(target), "new content");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);

    std::filesystem::create_symlink(target, *run / "link.dxf");
    ASSERT_TRUE(fs::writeFileAtomic(*run / "link.dxf", "through the link"));
    EXPECT_TRUE(std::filesystem::is_symlink(*run / "link.dxf"));
    EXPECT_EQ(fs::readFile(target), "through the link");
    EXPECT_EQ(namesIn(run->path()), (std::vector<std::string>{"link.dxf", "out.dxf"}));
}

TEST(AtomicFile, RefusesWhatCannotBeWritten) {
    auto run = fs::RunFolder::create("atomic");
    ASSERT_TRUE(run);
    std::string error;
    EXPECT_FALSE(fs::writeFileAtomic(*run / "missing" / "out.dxf", "x", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_FALSE(fs::writeFileAtomic(std::filesystem::path(std::string(5000, 'a')) / "x", "x", &error));
    EXPECT_FALSE(fs::writeFileAtomic(run->path(), "x", &error));  // a folder: no file name to replace
    EXPECT_TRUE(std::filesystem::is_directory(run->path()));
}

// What is not a regular file is refused before it is opened, as an output and as an input: a
// FIFO without its other end blocked the writer for good (a link to one as well), a device was
// written in place. Regular files and links to them still read and write.
TEST(AtomicFile, OnlyRegularFilesAreWrittenOrRead) {
    auto run = fs::RunFolder::create("atomic");
    ASSERT_TRUE(run);
    const auto fifo = *run / "out.dxf";
    meru::testing::makeFifo(fifo);
    std::filesystem::create_symlink(fifo, *run / "link.dxf");
    ASSERT_TRUE(fs::writeFileAtomic(*run / "file.dxf", "a file"));
    std::filesystem::create_symlink(*run / "file.dxf", *run / "file-link.dxf");
    const struct {
        std::filesystem::path path;
        const char* says;  // null: written and read
    } cases[] = {
        {fifo, "is a FIFO, not a regular file"},
        {*run / "link.dxf", "is a FIFO, not a regular file"},
        {"/dev/null", "'/dev/null' is a character device, not a regular file"},
        {run->path(), "is a folder, not a regular file"},
        {*run / "file.dxf", nullptr},
        {*run / "file-link.dxf", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const bool refused = c.says != nullptr;
        EXPECT_TRUE(meru::testing::finishesWithin(std::chrono::seconds(20), [&] {
            std::string written, read;
            const bool wrote = fs::writeFileAtomic(c.path, "text", &written);
            const auto back = fs::readFile(c.path, &read);
            if (!refused) return wrote && back == "text";
            return !wrote && !back && written.find(c.says) != std::string::npos &&
                   read.find(c.says) != std::string::npos;
        }));
        EXPECT_EQ(fs::notARegularFile(c.path).has_value(), refused);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_FALSE(fs::notARegularFile(*run / "missing.dxf"));  // an output not made yet
    std::string error;
    EXPECT_FALSE(fs::readFile(*run / "missing.dxf", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

// A write that fails part-way (here at the file-size limit, as on a full disk) leaves the
// previous file intact and no temporary file.
TEST(AtomicFile, AFailedWriteKeepsThePreviousFile) {
    auto run = fs::RunFolder::create("atomic");
    ASSERT_TRUE(run);
    const auto target = *run / "report.json";
    ASSERT_TRUE(fs::writeFileAtomic(target, "previous"));
    EXPECT_FALSE(meru::testing::writeUnderFileSizeLimit(
        4096, [&] { return fs::writeFileAtomic(target, std::string(64 * 1024, 'x')); }));
    EXPECT_EQ(fs::readFile(target), "previous");
    EXPECT_EQ(namesIn(run->path()), std::vector<std::string>{"report.json"});
    EXPECT_TRUE(meru::testing::writeUnderFileSizeLimit(4096, [&] { return fs::writeFileAtomic(target, "small"); }));
    EXPECT_EQ(fs::readFile(target), "small");

    // A picture that does not compress below the limit.
    const auto picture = *run / "view.png";
    std::vector<uint8_t> noise(128 * 128 * 4);
    uint32_t x = 12345;
    for (auto& b : noise) b = static_cast<uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    ASSERT_TRUE(fs::writeFileAtomic(picture, "previous picture"));
    EXPECT_FALSE(
        meru::testing::writeUnderFileSizeLimit(4096, [&] { return png::write(picture, 128, 128, noise.data()); }));
    EXPECT_EQ(fs::readFile(picture), "previous picture");
    EXPECT_EQ(namesIn(run->path()), (std::vector<std::string>{"report.json", "view.png"}));
    ASSERT_TRUE(png::write(picture, 128, 128, noise.data()));
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(png::read(picture, w, h, back));
    EXPECT_EQ(back, noise);
}

// Every name a folder takes can be written: the temporary file beside the target keeps within the
// folder's limit for an entry however long the target's name is (up to 255 bytes here, also in
// two-byte characters, which its shortened name never splits).
TEST(AtomicFile, NamesUpToTheFoldersLimitAreWritten) {
    auto run = fs::RunFolder::create("atomic");
    ASSERT_TRUE(run);
    std::string twoByte;
    for (int i = 0; i < 127; ++i) twoByte += "\xc3\xa4";
    twoByte += "x";
    const std::vector<std::string> names = {"a.dxf", std::string(242, 'n'), std::string(243, 'n') + ".stp",
                                            std::string(251, 'n') + ".stp", twoByte};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const auto target = *run / name;
        {
            fs::AtomicFile f(target);
            ASSERT_TRUE(f.ok()) << f.error();
            EXPECT_EQ(f.path().parent_path(), run->path());
            const std::string temp = f.path().filename().string();
            EXPECT_LE(temp.size(), 255u);
            const std::string head = temp.substr(1, temp.find(".~") - 1);
            EXPECT_EQ(name.substr(0, head.size()), head);
            if (name == twoByte) {
                EXPECT_EQ(head.size() % 2, 0u) << "a character cut in two";
            }
        }
        ASSERT_TRUE(fs::writeFileAtomic(target, name));
        EXPECT_EQ(fs::readFile(target), name);
    }
    EXPECT_EQ(namesIn(run->path()).size(), names.size());  // no temporary file stays
}

namespace {

void makeOld(const std::filesystem::path& entry) {
    timespec times[2] = {{::time(nullptr) - 10 * 60, 0}, {::time(nullptr) - 10 * 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, entry.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << entry;
}

}  // namespace

// A writer killed in the middle leaves its temporary file: the next write into the folder removes
// it once it has not changed for five minutes and its writer is gone. Everything else stays: a
// younger one, one whose writer lives or whose lock is held, what is not such a file (the user's
// files, a folder or a link of that name).
TEST(AtomicFile, LeftoversOfKilledWritersGoWithTheNextWrite) {
    auto run = fs::RunFolder::create("atomic");
    ASSERT_TRUE(run);
    const auto dir = run->path();
    auto killed = process::run(meru::testing::binDir() / "platform_test_child",
                               {"killed-writer", (dir / "old.dxf").string(), (dir / "young.dxf").string()});
    ASSERT_EQ(killed.status.state, process::State::Signaled);
    std::string oldPart, youngPart;
    for (const std::string& n : namesIn(dir)) (n.starts_with(".old.dxf.~") ? oldPart : youngPart) = n;
    ASSERT_TRUE(oldPart.ends_with(".part") && youngPart.ends_with(".part")) << oldPart << " " << youngPart;
    const std::string dead = oldPart.substr(10, oldPart.find('.', 10) - 10);  // the killed writer's pid

    const auto make = [&](const std::string& name) {
        std::ofstream(dir / name) << "a user's";
        return dir / name;
    };
    make(".alive.dxf.~" + std::to_string(::getpid()) + ".AbCd12.part");
    const auto locked = make(".locked.dxf.~" + dead + ".AbCd12.part");
    for (const std::string& n :
         std::vector<std::string>{"notes.part", ".notes.part", ".x.~" + dead + ".short.part",
                                  ".x." + dead + ".AbCd12.part", ".x.~" + dead + ".AbCd12.part.bak"})
        make(n);
    std::filesystem::create_directory(dir / (".folder.~" + dead + ".AbCd12.part"));
    std::filesystem::create_symlink(dir / "notes.part", dir / (".link.~" + dead + ".AbCd12.part"));
    const int lock = ::open(locked.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);  // as a writer in another pid namespace holds it
    std::vector<std::string> staying;
    for (const std::string& n : namesIn(dir)) {
        if (n != youngPart) makeOld(dir / n);
        if (n != oldPart) staying.push_back(n);
    }

    ASSERT_TRUE(fs::writeFileAtomic(dir / "new.dxf", "new"));
    staying.push_back("new.dxf");
    std::sort(staying.begin(), staying.end());
    EXPECT_EQ(namesIn(dir), staying);
    ::close(lock);
}

// A staged output takes the target's place only at its commit: a run that fails after its write
// leaves the earlier file, and a stage that no writer replaced puts nothing in place.
TEST(AtomicFile, AStagedOutputReplacesTheTargetOnlyAtItsCommit) {
    auto run = fs::RunFolder::create("atomic");
    ASSERT_TRUE(run);
    const auto target = *run / "out.stp";
    ASSERT_TRUE(fs::writeFileAtomic(target, "earlier"));
    {
        fs::StagedFile stage(target);
        ASSERT_TRUE(stage.ok()) << stage.error();
        EXPECT_EQ(stage.path().parent_path(), run->path());
        ASSERT_TRUE(fs::writeFileAtomic(stage.path(), "written, then the run failed"));
        EXPECT_EQ(fs::readFile(target), "earlier");
    }
    EXPECT_EQ(fs::readFile(target), "earlier");
    EXPECT_EQ(namesIn(run->path()), std::vector<std::string>{"out.stp"});
    {
        fs::StagedFile stage(target);
        EXPECT_FALSE(stage.commit());
        EXPECT_NE(stage.error().find("nothing was written"), std::string::npos) << stage.error();
    }
    EXPECT_EQ(fs::readFile(target), "earlier");
    EXPECT_EQ(namesIn(run->path()), std::vector<std::string>{"out.stp"});

    fs::StagedFile stage(target);
    ASSERT_TRUE(fs::writeFileAtomic(stage.path(), "the whole run"));
    ASSERT_TRUE(stage.commit()) << stage.error();
    EXPECT_EQ(fs::readFile(target), "the whole run");
    EXPECT_EQ(namesIn(run->path()), std::vector<std::string>{"out.stp"});

    meru::testing::makeFifo(*run / "fifo");
    fs::StagedFile fifo(*run / "fifo");
    EXPECT_FALSE(fifo.ok());
    EXPECT_NE(fifo.error().find("is a FIFO"), std::string::npos) << fifo.error();
}
