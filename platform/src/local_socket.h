// Local stream sockets of one user in a private folder: the plumbing that the single-instance
// rendezvous and the DDE conversations share. Internal to the platform library.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <sys/un.h>

namespace meru::localsock {

using Clock = std::chrono::steady_clock;
using Deadline = std::optional<Clock::time_point>;

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() {
        int f = fd_;
        fd_ = -1;
        return f;
    }
    void reset();

private:
    int fd_;
};

// No deadline for a negative time-out.
Deadline deadlineAfter(std::chrono::milliseconds timeout);
// The whole milliseconds left before the deadline, rounded up (-1 for none, 0 once passed), for
// poll(); and whether it has passed (never, for none).
int msLeft(Deadline deadline);
bool passed(Deadline deadline);
// Waits for the events; false on time-out or error.
bool waitFor(int fd, short events, Deadline deadline);
// Reads exactly n bytes; false on close, error or time-out.
bool readFull(int fd, void* buf, std::size_t n, Deadline deadline);
bool writeFull(int fd, const void* buf, std::size_t n);
// Whether the peer has closed (or broken) the connection; pending bytes are left unread.
bool peerClosed(int fd);

void putU32(char* out, uint32_t v);  // little-endian
uint32_t getU32(const char* in);

// Makes the folder (mode 0700) when missing; true when it is a folder of ours that nobody else
// can enter.
bool privateFolder(const std::filesystem::path& dir);
// $XDG_RUNTIME_DIR/meru-<name> when the runtime folder is set, else tempDir()/meru-<uid>/<name>;
// nothing when that folder is not ours or not private.
std::optional<std::filesystem::path> runtimeFolder(std::string_view name);

std::optional<sockaddr_un> socketAddress(const std::filesystem::path& path);
int newSocket();

// Whether a peer with this user id may talk to a process of selfUid, and the user at the other
// end of a connected socket.
bool peerAllowed(uid_t peerUid, uid_t selfUid);
std::optional<uid_t> peerUid(int fd);
// Whether the peer of a connected socket is of our own user.
bool samePeer(int fd);

// Holds an exclusive lock on a file for the lifetime of the object.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    bool held() const { return fd_.get() >= 0; }

private:
    Fd fd_;
};

enum class Probe { Listening, Absent, Foreign, Error };
// Connects to a socket file: a listener of our user (its connection in out), nobody (no file, or
// a stale file), or somebody else.
Probe probe(const sockaddr_un& addr, Fd& out);

// A listening socket bound to the file at path (a stale file there is removed first), mode 0600,
// with the identity of the file it made.
struct Bound {
    Fd fd;
    dev_t dev = 0;
    ino_t ino = 0;
};
std::optional<Bound> bindListening(const std::filesystem::path& path, const sockaddr_un& addr, std::string& error);
// Removes the socket file only while it is still the one bound (dev, ino).
void removeIfSame(const std::filesystem::path& path, dev_t dev, ino_t ino);

std::string errnoText(std::string_view what, const std::filesystem::path& path);

}  // namespace meru::localsock
