/*
 * Starts the helper program platform_test_child, whose first argument picks what it does, and
 * checks what the parent sees of it: exit code, time-out, signal, output and messages sent through
 * an inherited pipe. The later channel tests keep both pipe ends in one process, and the flag
 * tests use a file in a folder from fs::RunFolder. The tests close the raw pipe descriptors
 * themselves, and when the write end closes decides whether a reader reports a time-out or the end
 * of the pipe.
 */
#include "meru/fs.h"
#include "meru/msgchannel.h"
#include "meru/process.h"
#include "meru/testing/support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace meru;
using namespace std::chrono_literals;

namespace {
std::filesystem::path child() { return meru::testing::binDir() / "platform_test_child"; }
}  // namespace

TEST(Process, AChildThatExitsEarlyNeverHangsTheWait) {
    auto c = process::spawn(child(), {"exit", "7"});
    ASSERT_TRUE(c);
    auto status = c->wait(10s);
    EXPECT_TRUE(status.exitedWith(7));
    EXPECT_TRUE(c->wait(0ms).exitedWith(7));  // the result is kept
}

TEST(Process, WaitTimesOutOnALongChildAndKillEndsIt) {
    // The child's sleep must outlast the 50 ms wait, or the first check would see an exit instead
    // of TimedOut.
    auto c = process::spawn(child(), {"sleep", "20000"});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->wait(50ms).state, process::State::TimedOut);
    // A wait that times out leaves the child running, so it takes the kill and a second wait to
    // end it; Signaled tells that end from an exit of its own.
    c->kill();
    EXPECT_EQ(c->wait(10s).state, process::State::Signaled);
}

TEST(Process, MissingProgramFailsWithAMessage) {
    std::string error;
    EXPECT_FALSE(process::spawn("/nonexistent/merucadc", {}, {}, &error));
    EXPECT_NE(error.find("/nonexistent/merucadc"), std::string::npos);
}

TEST(Process, ArgumentsPassUnchangedWithoutAShell) {
    process::SpawnOptions o;
    o.env["MERU_CHILD_VALUE"] = "v";
    // A shell would split "a b", run the $(...) and strip the quotes around q. The child puts
    // brackets round each argument, so the output shows that each arrived whole; the v at the end
    // is the value set in o.env.
    auto r = process::run(child(), {"echo", "a b", "$(rm -rf /)", "'q'"}, o, 10s);
    EXPECT_TRUE(r.status.exitedWith(0));
    EXPECT_EQ(r.out, "[a b][$(rm -rf /)]['q']v\n");
}

TEST(Process, DetachedStartLeavesNoChild) {
    EXPECT_TRUE(process::startDetached(child(), {"exit", "0"}));
    EXPECT_FALSE(process::startDetached("/nonexistent/program", {}));
}

TEST(MsgChannel, CarriesNamedMessagesWithTwoIntegersBetweenProcesses) {
    auto pipe = msgchannel::makePipe();
    ASSERT_TRUE(pipe);
    process::SpawnOptions o;
    o.inheritFds = {pipe->writeFd};
    // The child gets the descriptor as a number in its arguments, which is of use only because
    // inheritFds keeps it open there under the same number.
    auto c = process::spawn(child(), {"post", std::to_string(pipe->writeFd)}, o);
    ASSERT_TRUE(c);
    ::close(pipe->writeFd);
    // The parent's copy of the write end has to be closed by now: with it open the pipe would not
    // end when the child does, and the loop below would stop only after its 10 s time-out.
    msgchannel::Reader reader(pipe->readFd);
    std::vector<std::string> seen;
    msgchannel::Message m;
    while (reader.read(m, 10s) == msgchannel::ReadState::Message)
        seen.push_back(m.name + " " + std::to_string(m.wParam) + " " + std::to_string(m.lParam));
    ::close(pipe->readFd);
    EXPECT_TRUE(c->wait(10s).exitedWith(0));
    EXPECT_EQ(seen, (std::vector<std::string>{"CSG_PROGRESS 0 -7", "CSG_PROGRESS 50 -7", "CSG_PROGRESS 100 -7",
                                              "CSG_FINISHED 1 0"}));
}

TEST(MsgChannel, ReaderTimesOutAndRefusesMalformedLines) {
    auto pipe = msgchannel::makePipe();
    ASSERT_TRUE(pipe);
    msgchannel::Reader reader(pipe->readFd);
    msgchannel::Message m;
    // The write end is open but nothing was written, hence Timeout and not Closed.
    EXPECT_EQ(reader.read(m, 10ms), msgchannel::ReadState::Timeout);
    // A refused post must leave no bytes behind: the reads below expect one malformed line and
    // then the end of the pipe.
    EXPECT_FALSE(msgchannel::post(pipe->writeFd, "two words", 1, 2));
    ASSERT_EQ(::write(pipe->writeFd, "GARBAGE\n", 8), 8);
    EXPECT_EQ(reader.read(m, 1s), msgchannel::ReadState::Malformed);
    ::close(pipe->writeFd);
    EXPECT_EQ(reader.read(m, 1s), msgchannel::ReadState::Closed);
    ::close(pipe->readFd);
}

TEST(MsgChannel, FlagFileIsSetWhilePresent) {
    auto run = fs::RunFolder::create("flag");
    ASSERT_TRUE(run);
    auto flag = *run / "MERU_CSG_SYNC";
    EXPECT_FALSE(msgchannel::flagSet(flag));
    EXPECT_TRUE(msgchannel::setFlag(flag));
    EXPECT_TRUE(msgchannel::flagSet(flag));
    msgchannel::clearFlag(flag);
    EXPECT_FALSE(msgchannel::flagSet(flag));
}

// A run's watch sees the flag it found at the start until the flag is cleared; a flag cleared once
// (or missing at the start) stays cleared for it, also when the file is made anew.
TEST(MsgChannel, FlagWatchFollowsTheFlagOfItsStart) {
    auto run = fs::RunFolder::create("flag");
    ASSERT_TRUE(run);
    auto flag = *run / "MERU_CSG_SYNC";
    {
        msgchannel::FlagWatch missing(flag);
        EXPECT_TRUE(msgchannel::setFlag(flag));
        EXPECT_FALSE(missing.set());
    }
    msgchannel::FlagWatch watch(flag);
    EXPECT_TRUE(watch.set());
    EXPECT_TRUE(watch.set());
    msgchannel::clearFlag(flag);
    EXPECT_FALSE(watch.set());
    // The file is back, yet the same watch stays cleared; only a watch made afterwards could find
    // it.
    EXPECT_TRUE(msgchannel::setFlag(flag));
    EXPECT_FALSE(watch.set());
    // A pipe under the flag's name does not hold the watch up (an open for reading would wait for
    // a writer); it exists, so the flag counts as set.
    msgchannel::clearFlag(flag);
    ASSERT_EQ(::mkfifo(flag.c_str(), 0600), 0);
    msgchannel::FlagWatch pipe(flag);
    EXPECT_TRUE(pipe.set());
}
