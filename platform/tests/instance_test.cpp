/*
 * Tests how several runs of a program agree on one first instance and hand records to it. A claim
 * on a folder and name yields either the first role with a listener or the running role with a
 * sender connected to that listener. The sender passes records of a code and bytes, and the
 * listener's serveOne takes one connection, calls the handlers and returns the record handler's
 * number as the answer. Sending blocks until the other side serves, so tests that need both sides
 * at once use a thread or a child process. The listener owns the socket file, and destroying it
 * frees the role.
 */
#include "meru/fs.h"
#include "meru/instance.h"

#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace meru;
using namespace std::chrono_literals;

namespace {

struct InstanceTest : ::testing::Test {
    void SetUp() override {
        auto f = fs::RunFolder::create("instance");
        ASSERT_TRUE(f);
        run = std::move(*f);
    }
    // The folder is not created by the fixture: claim makes it, or a test makes it first to
    // control its mode or contents.
    std::filesystem::path folder() const { return run->path() / "rv"; }
    std::optional<fs::RunFolder> run;
};

// Gives 512 bytes, each value from 0 to 255 twice, so that a byte treated specially on the way
// would show.
std::string allBytes() {
    std::string s;
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    return s + s;
}

}  // namespace

TEST_F(InstanceTest, SecondClaimReachesTheFirstAndRecordsArriveByteForByte) {
    auto first = instance::claim(folder(), "viewer");
    ASSERT_EQ(first.role, instance::Role::First) << first.error;
    struct stat st {};
    ASSERT_EQ(::stat(folder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The first record's length 18 counts the leading 0x01, 16 characters of path and the closing
    // zero byte. The last one checks that a record without bytes is still delivered and answered.
    const std::vector<instance::Record> sent = {
        {0x12DA17, std::string("\x01/home/u/part.vef\0", 18)},
        {0x94B3A9, allBytes().substr(0, 516)},
        {7, ""},
    };
    std::vector<std::optional<uint32_t>> answers;
    // The sender needs its own thread, because send waits for an answer that only serveOne below
    // can give. The answers are read after the join, so they need no lock.
    std::thread second([&] {
        auto c = instance::claim(folder(), "viewer");
        ASSERT_EQ(c.role, instance::Role::Running) << c.error;
        for (const auto& r : sent) answers.push_back(c.sender->send(r, 10s));
    });
    int activated = 0;
    std::vector<instance::Record> got;
    instance::Handlers h;
    h.activate = [&] { ++activated; };
    h.record = [&](const instance::Record& r) {
        got.push_back(r);
        // The record is stored before the size is taken, so the three answers are 41, 42 and 43.
        return static_cast<uint32_t>(got.size() + 40);
    };
    EXPECT_EQ(first.listener->serveOne(h, 10s), instance::Served::Connection);
    second.join();
    // Activation belongs to the connection, not to the record: three records over one connection
    // activate once.
    EXPECT_EQ(activated, 1);
    ASSERT_EQ(got.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(got[i].code, sent[i].code);
        EXPECT_EQ(got[i].bytes, sent[i].bytes);
        EXPECT_EQ(answers[i], 41 + i);
    }
}

TEST_F(InstanceTest, StaleSocketCountsAsAbsentAndTheListenerRemovesItsSocket) {
    // The mode must be private, or the claim would fail because of the folder before it looked at
    // the socket.
    ASSERT_EQ(::mkdir(folder().c_str(), 0700), 0);
    // A socket file left behind by a crashed instance: bound, never listening, closed.
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string path = (folder() / "viewer.sock").string();
    // Copying at most one byte less than the field leaves the final zero of the cleared address in
    // place.
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(std::filesystem::exists(path));
    {
        auto c = instance::claim(folder(), "viewer");
        ASSERT_EQ(c.role, instance::Role::First) << c.error;
    }
    // The claim went out of scope with the block, and its listener took the socket file along.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(instance::claim(folder(), "viewer").role, instance::Role::First);
}

TEST_F(InstanceTest, FolderThatIsNotPrivateIsRefused) {
    // The umask narrows the mode given to mkdir (077 would turn 0755 into 0700), so the chmod that
    // follows sets it for certain.
    ASSERT_EQ(::mkdir(folder().c_str(), 0755), 0);
    ::chmod(folder().c_str(), 0755);
    auto c = instance::claim(folder(), "viewer");
    EXPECT_EQ(c.role, instance::Role::Failed);
    EXPECT_NE(c.error.find("private"), std::string::npos);
}

TEST_F(InstanceTest, OversizedOrBrokenRecordEndsTheConnectionWithoutAHandlerCall) {
    auto first = instance::claim(folder(), "viewer");
    ASSERT_EQ(first.role, instance::Role::First);
    std::thread second([&] {
        auto c = instance::claim(folder(), "viewer");
        ASSERT_EQ(c.role, instance::Role::Running);
        // The sender refuses to build an oversized record; forge one on the wire instead.
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, first.listener->socketPath().c_str(), sizeof addr.sun_path - 1);
        c.sender->close();
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        // The header is a code and a length, four bytes each with the lowest first: code 1 and
        // length 0x7FFFFFFF. No content follows, so the listener has to refuse on the length alone
        // instead of waiting for the rest.
        const unsigned char header[8] = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
        ASSERT_EQ(::write(fd, header, 8), 8);
        char b;
        EXPECT_EQ(::read(fd, &b, 1), 0);  // closed without an answer
        ::close(fd);
    });
    int calls = 0;
    instance::Handlers h;
    h.record = [&](const instance::Record&) { return static_cast<uint32_t>(++calls); };
    // The claim's own probe connection comes first and carries nothing.
    EXPECT_EQ(first.listener->serveOne(h, 10s, 5s), instance::Served::Connection);
    // This is the forged connection, which was made after the claim's own and is therefore served
    // second.
    EXPECT_EQ(first.listener->serveOne(h, 10s, 5s), instance::Served::Error);
    second.join();
    EXPECT_EQ(calls, 0);
    // One byte over the limit is the smallest size to be refused.
    instance::Record big{1, std::string(instance::kMaxRecordBytes + 1, 'x')};
    auto c = instance::claim(folder(), "viewer");
    EXPECT_FALSE(c.sender->send(big, 1s));
}

TEST(Instance, OnlyTheSameUserIsAllowed) {
    EXPECT_TRUE(instance::peerAllowed(1000, 1000));
    EXPECT_FALSE(instance::peerAllowed(1001, 1000));
    EXPECT_FALSE(instance::peerAllowed(0, 1000));  // not even root
    EXPECT_FALSE(instance::peerAllowed(1000, 0));
    // Both ends of the pair belong to this process, so the peer's user is our own.
    int sv[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    EXPECT_EQ(instance::peerUid(sv[0]), ::geteuid());
    ::close(sv[0]);
    ::close(sv[1]);
}

TEST_F(InstanceTest, ConnectionOfAnotherUserIsRefusedUnread) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
    // The claim has to come before the folder is opened up, since it refuses a folder that others
    // can enter.
    auto first = instance::claim(folder(), "viewer");
    ASSERT_EQ(first.role, instance::Role::First);
    // Let the other user reach the socket at all; the credential check must still refuse it.
    ::chmod(run->path().c_str(), 0711);
    ::chmod(folder().c_str(), 0711);
    ::chmod(first.listener->socketPath().c_str(), 0666);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves only through _exit, which skips destructors and exit handlers; otherwise
    // its copy of the listener could clean up the parent's socket. The exit codes 3, 4 and 5 tell
    // which step went wrong.
    if (pid == 0) {
        // The group goes first, because after giving up root the process may no longer change it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, first.listener->socketPath().c_str(), sizeof addr.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) ::_exit(4);
        // This is a well-formed record with code 1, length 1 and one byte, so a refusal can only
        // be due to the user.
        const char frame[9] = {1, 0, 0, 0, 1, 0, 0, 0, 'x'};
        // Without MSG_NOSIGNAL, writing to a closed connection would kill the child with SIGPIPE,
        // and the parent would see no normal exit.
        if (::send(fd, frame, 9, MSG_NOSIGNAL) != 9) ::_exit(0);  // refused at once is fine too
        char b;
        ::_exit(::read(fd, &b, 1) <= 0 ? 0 : 5);  // closed (or reset) without an answer
    }
    int calls = 0;
    instance::Handlers h;
    h.activate = [&] { ++calls; };
    h.record = [&](const instance::Record&) { return static_cast<uint32_t>(++calls); };
    EXPECT_EQ(first.listener->serveOne(h, 10s), instance::Served::Refused);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(calls, 0);
}

TEST_F(InstanceTest, ConcurrentClaimsMakeExactlyOneFirstInstance) {
    // The claims outlive the threads, so the winner keeps its listener until all have claimed;
    // released early, the role could be won twice. Each thread writes only its own element, and
    // the vector does not grow meanwhile.
    std::vector<instance::Claim> claims(6);
    std::vector<std::thread> threads;
    for (auto& c : claims) threads.emplace_back([&c, this] { c = instance::claim(folder(), "viewer"); });
    for (auto& t : threads) t.join();
    int first = 0, running = 0;
    for (const auto& c : claims) {
        first += c.role == instance::Role::First;
        running += c.role == instance::Role::Running;
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(running, 5);
}

// A run that never serves reaches a listening first instance but never becomes one; a first
// instance that goes away before answering leaves the sender without an answer, not waiting.
TEST_F(InstanceTest, ConnectReachesOnlyARunningFirstInstance) {
    EXPECT_FALSE(instance::connect(folder(), "viewer"));
    EXPECT_FALSE(std::filesystem::exists(folder() / "viewer.sock"));
    auto first = instance::claim(folder(), "viewer");
    ASSERT_EQ(first.role, instance::Role::First) << first.error;
    auto sender = instance::connect(folder(), "viewer");
    ASSERT_TRUE(sender);
    // The starting value 99 makes sure that the empty answer checked below was really set by send.
    std::optional<uint32_t> answer = 99;
    std::thread send([&] { answer = sender->send({7, "record"}, 10s); });
    pollfd p{first.listener->fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);  // the connection waits in the backlog
    first.listener.reset();
    send.join();
    EXPECT_FALSE(answer);
    // The connection ended well within the 10 seconds, and timedOut() keeps the two kinds of
    // failure apart.
    EXPECT_FALSE(sender->timedOut());  // gone, not late
    EXPECT_FALSE(instance::connect(folder(), "viewer"));
}

// A first instance that does not serve (busy in a dialog) leaves the sender with a time-out, not
// waiting; the record of a sender that gave up is not handled when the first instance serves
// later, while a sender still waiting gets its answer.
TEST_F(InstanceTest, ASenderGivesUpAfterItsTimeOutAndItsRecordIsDropped) {
    auto first = instance::claim(folder(), "viewer");
    ASSERT_EQ(first.role, instance::Role::First) << first.error;
    int handled = 0;
    instance::Handlers h;
    h.record = [&](const instance::Record&) { return static_cast<uint32_t>(++handled); };
    {
        auto gaveUp = instance::connect(folder(), "viewer");
        ASSERT_TRUE(gaveUp);
        EXPECT_FALSE(gaveUp->send({7, "late"}, 200ms));
        EXPECT_TRUE(gaveUp->timedOut());
    }
    // The abandoned connection still waits in the backlog and is served as usual, only without a
    // call to the record handler.
    EXPECT_EQ(first.listener->serveOne(h, 10s), instance::Served::Connection);
    EXPECT_EQ(handled, 0);

    auto waiting = instance::connect(folder(), "viewer");
    ASSERT_TRUE(waiting);
    std::optional<uint32_t> answer;
    std::thread send([&] { answer = waiting->send({7, "in time"}, 10s); });
    EXPECT_EQ(first.listener->serveOne(h, 10s, 1s), instance::Served::Connection);
    send.join();
    // The handler counts before it answers, so 1 also shows that the late record was never
    // counted.
    EXPECT_EQ(answer, 1u);
    EXPECT_FALSE(waiting->timedOut());
    EXPECT_EQ(handled, 1);
}
