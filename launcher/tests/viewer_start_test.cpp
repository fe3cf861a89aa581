/*
 * Checks the way from an element file to a running viewer. writeCommandFile puts the element's
 * path into a new file, startViewer hands that file to the program, and removeCommandFiles clears
 * what is left in the folder. The program's path is read from the machine settings. The last test
 * runs a real child process and reads back what it received.
 */
#include "launcher/viewer_start.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "meru/config.h"
#include "meru/fs.h"
#include "meru/process.h"

namespace meru::launcher {
namespace {

struct ViewerStartFixture : ::testing::Test {
    void SetUp() override {
        run = meru::fs::RunFolder::create("launcher");
        ASSERT_TRUE(run);
    }
    std::optional<meru::fs::RunFolder> run;
};

TEST_F(ViewerStartFixture, CommandFileHoldsExactBytes) {
    const stdfs::path element = run->path() / "data dir" / "IOUT.abc";
    auto file = writeCommandFile(run->path(), element);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), run->path());
    EXPECT_TRUE(file->filename().string().starts_with("tmp"));
    EXPECT_EQ(meru::fs::readFile(*file), "#KVX#\r\n" + element.string() + "\r\n");
    // The same element gets a second file of its own, so an earlier command file is not
    // overwritten while a viewer may still read it.
    auto second = writeCommandFile(run->path(), element);
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *file);
}

TEST_F(ViewerStartFixture, NoCommandFileWithoutAFolder) {
    // The folder is not created on demand; a missing one gives no file.
    EXPECT_FALSE(writeCommandFile(run->path() / "missing", "IOUT.KVX"));
    EXPECT_FALSE(writeCommandFile("", "IOUT.KVX"));  // never the shared temporary folder
}

TEST_F(ViewerStartFixture, LeftoversAreRemovedButOtherFilesStay) {
    auto left = writeCommandFile(run->path(), "IOUT.KVX");
    ASSERT_TRUE(left);
    std::ofstream(run->path() / "tmpother.tmp") << "not ours\r\n";
    std::ofstream(run->path() / "keep.txt") << "#KVX#\r\n";
    // Both name and contents must match: tmpother.tmp has the prefix but other bytes, keep.txt has
    // the first line but another name. Hence the count of 1.
    EXPECT_EQ(removeCommandFiles(run->path()), 1);
    EXPECT_FALSE(stdfs::exists(*left));
    EXPECT_TRUE(stdfs::exists(run->path() / "tmpother.tmp"));
    EXPECT_TRUE(stdfs::exists(run->path() / "keep.txt"));
}

TEST_F(ViewerStartFixture, ProgramComesFromTheMachineSettings) {
    config::Store store(run->path() / "registry.ini");
    // Without a START entry the program is empty, and startViewer refuses an empty program with
    // false.
    EXPECT_EQ(viewerProgram(store), "");
    ASSERT_TRUE(store.setString("Software\\Meru\\Tessaron-KIV", "START", "/opt/meru/bin/meru viewer"));
    EXPECT_EQ(viewerProgram(store), "/opt/meru/bin/meru viewer");
    EXPECT_FALSE(startViewer("", "x"));
}

// The fake viewer writes its argv and the command file's bytes into a FIFO: the read ends when
// the program has closed it, so no waiting on time.
TEST_F(ViewerStartFixture, ViewerGetsSeparateArgumentsWithoutAShell) {
    const stdfs::path record = run->path() / "record";
    ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    ::setenv("LAUNCHER_FAKE_START_RECORD", record.c_str(), 1);
    // A blank and shell characters in the path must reach the program as they are.
    const stdfs::path element = run->path() / "a b;$(x)" / "IOUT.KVX";
    auto file = writeCommandFile(run->path(), element);
    ASSERT_TRUE(file);
    std::string error;
    // startViewer must return while the program still runs: the program's open of the FIFO waits
    // for a reader, and the reader is opened only on the next line.
    ASSERT_TRUE(startViewer(LAUNCHER_FAKE_START, *file, &error)) << error;
    std::ifstream in(record, std::ios::binary);
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::unsetenv("LAUNCHER_FAKE_START_RECORD");
    // The first three lines are the arguments, one each; the rest is the command file's contents,
    // which carry the element path with its blank and shell characters unchanged.
    EXPECT_EQ(got, "/x\n/b\n" + file->string() + "\n#KVX#\r\n" + element.string() + "\r\n");
}

}  // namespace
}  // namespace meru::launcher
