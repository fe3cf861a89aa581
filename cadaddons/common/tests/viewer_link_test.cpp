/*
 * Checks how the profile is read, how command lines are split and how ActivateViewer chooses
 * between activating and starting. The ViewerLinkStart tests use a real instance folder and real
 * processes: one holds the instance claim itself, one has a shell report its arguments through a
 * FIFO, and one lets the start fail.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "meru/cadaddons/viewer_link.h"
#include "meru/fs.h"
#include "meru/instance.h"

namespace {

using namespace meru::cadaddons;
using Status = ActivateResult::Status;

TEST(ViewerLink, ProfileValuesLongerThanTheBufferAreNotRead) {
    meru::config::Store profile;
    profile.setString(kProfileKey, kAppName, std::string(254, 'a'));
    // 254 characters are the most that can be read; one more and the value counts as not set.
    EXPECT_EQ(ReadProfileValue(profile, kAppName).size(), 254u);
    profile.setString(kProfileKey, kAppName, std::string(255, 'a'));
    EXPECT_EQ(ReadProfileValue(profile, kAppName), "");
    EXPECT_EQ(ReadProfileValue(profile, kAppClass), "");
    profile.setString("software\\meru\\tessaron\\tessaron", "appclass", "tsrnkiv");
    EXPECT_EQ(ReadProfileValue(profile, kAppClass), "tsrnkiv");
}

TEST(ViewerLink, CommandLinesSplitWithoutAShell) {
    auto folder = meru::fs::RunFolder::create("split");
    ASSERT_TRUE(folder);
    const std::string spaced = (folder->path() / "my viewer").string();
    // The file must exist for the last case, where a line with a space is kept whole because it
    // names a file.
    ASSERT_TRUE(meru::fs::writeFileAtomic(spaced, "#!/bin/sh\n"));
    struct Case {
        std::string line;
        std::vector<std::string> args;
    };
    // Shell characters such as ; and | come out as ordinary arguments, since nothing interprets
    // them.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"/opt/meru/tsrnkiv", {"/opt/meru/tsrnkiv"}},
        {"  tsrnkiv   /x  a.txt ", {"tsrnkiv", "/x", "a.txt"}},
        {"\"/opt/my meru/tsrnkiv\" /b", {"/opt/my meru/tsrnkiv", "/b"}},
        {"tsrnkiv \"\" x", {"tsrnkiv", "", "x"}},
        {"tsrnkiv ; rm -rf / $(id) `id` | cat", {"tsrnkiv", ";", "rm", "-rf", "/", "$(id)", "`id`", "|", "cat"}},
        {spaced, {spaced}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

class ViewerLinkStart : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = meru::fs::RunFolder::create("link");
        ASSERT_TRUE(folder_);
        // A folder of the test's own, so a viewer running on the same machine cannot answer.
        options_.instanceFolder = folder_->path() / "instance";
        ASSERT_EQ(mkdir(options_.instanceFolder.c_str(), 0700), 0);
    }
    std::optional<meru::fs::RunFolder> folder_;
    ViewerLinkOptions options_;
    meru::config::Store profile_;
};

TEST_F(ViewerLinkStart, RunningProgramIsActivatedAndNothingStarted) {
    auto claim = meru::instance::claim(options_.instanceFolder, "tsrnkiv");
    ASSERT_EQ(claim.role, meru::instance::Role::First) << claim.error;
    profile_.setString(kProfileKey, kAppClass, "tsrnkiv");
    // If the running program were missed, the start would fail and the status could not be
    // Activated.
    profile_.setString(kProfileKey, kAppName, (folder_->path() / "missing").string());
    EXPECT_EQ(ActivateViewer(profile_, options_).status, Status::Activated);
    int activated = 0;
    meru::instance::Handlers h;
    h.activate = [&] { ++activated; };
    h.record = [](const meru::instance::Record&) { return 0u; };
    // Served after ActivateViewer has returned: the closed connection is still waiting, so the
    // test needs no second thread.
    EXPECT_EQ(claim.listener->serveOne(h, std::chrono::seconds(5)), meru::instance::Served::Connection);
    EXPECT_EQ(activated, 1);
}

TEST_F(ViewerLinkStart, ProgramOfAppNameIsStartedWithItsArguments) {
    const std::string fifo = (folder_->path() / "started").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opened before the program starts. O_NONBLOCK lets the open return without a writer, and the
    // shell then finds a reader and does not block.
    int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    profile_.setString(kProfileKey, kAppClass, "nobody-listens");
    // The quoted script is one argument to -c. The shell takes "a b" as $0 and c as $1, so the
    // echo shows that the quoted space survived.
    const std::string line = "/bin/sh -c \"echo $0 $1 >" + fifo + "\" \"a b\" c";
    profile_.setString(kProfileKey, kAppName, line);
    ActivateResult r = ActivateViewer(profile_, options_);
    EXPECT_EQ(r.status, Status::Started);
    EXPECT_EQ(r.commandLine, line);
    pollfd p{fd, POLLIN, 0};
    // Waits up to ten seconds for the shell; a read before it has opened the FIFO would return 0
    // bytes.
    ASSERT_EQ(poll(&p, 1, 10000), 1);
    char buf[64] = {};
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    EXPECT_EQ(std::string(buf, n > 0 ? n : 0), "a b c\n");
}

TEST_F(ViewerLinkStart, MissingOrFailingProgramIsReported) {
    // The profile is still empty, so there is no class to connect to and no command line to split.
    ActivateResult none = ActivateViewer(profile_, options_);
    EXPECT_EQ(none.status, Status::Failed);
    EXPECT_EQ(none.errorCode, 2);
    const std::string missing = (folder_->path() / "no-such-program").string() + " /x";
    profile_.setString(kProfileKey, kAppName, missing);
    ActivateResult failed = ActivateViewer(profile_, options_);
    EXPECT_EQ(failed.status, Status::Failed);
    EXPECT_EQ(failed.errorCode, 1);
    // The whole line is reported, with its argument, not just the program's path.
    EXPECT_EQ(failed.commandLine, missing);
}

}  // namespace
