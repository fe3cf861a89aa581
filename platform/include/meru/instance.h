// One running instance per user: a local socket in a private folder in place of a named
// mapping and WM_COPYDATA.
//
// The first instance claims the name and listens; a later one finds the listener, sends its
// records ({code, length, bytes}) one at a time, waits for each answer and ends. A socket file
// without a listener (left behind by a crash) counts as absent. Both sides accept only a peer of
// their own user (SO_PEERCRED).
//
// Wire format, little-endian: record = uint32 code, uint32 length, length bytes;
// answer = uint32 result. A connection carries any number of records; closing it ends them.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace meru::instance {

// A record larger than this is refused and ends the connection.
constexpr uint32_t kMaxRecordBytes = 64 * 1024;

struct Record {
    uint32_t code = 0;
    std::string bytes;
};

// $XDG_RUNTIME_DIR/meru-instance when the runtime folder is set, else tempDir()/meru-<uid>/instance;
// made with mode 0700. Refuses a folder that is not ours or not private.
std::optional<std::filesystem::path> defaultFolder();

// Whether a peer with this user id may hand over to (or take from) a process of selfUid.
bool peerAllowed(uid_t peerUid, uid_t selfUid);
// The user id at the other end of a connected local socket, or nullopt.
std::optional<uid_t> peerUid(int fd);

// The later instance's end: sends records and waits for their answers.
class Sender {
public:
    ~Sender();
    Sender(Sender&& other) noexcept;
    Sender& operator=(Sender&& other) noexcept;
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    // Sends one record and waits up to timeout (negative: until the peer answers or closes)
    // for its answer. nullopt when the peer closed, refused or timed out.
    std::optional<uint32_t> send(const Record& record,
                                 std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));
    // Whether the last send() found the peer still there but without an answer in its time.
    bool timedOut() const { return timedOut_; }
    // Ends the connection; the listener then returns to its other work.
    void close();

private:
    friend struct Access;
    explicit Sender(int fd) : fd_(fd) {}
    int fd_ = -1;
    bool timedOut_ = false;
};

struct Handlers {
    // Called once per accepted connection of our own user, before its records (bring the
    // window to the front).
    std::function<void()> activate;
    // Called for each record; its result is the answer sent back.
    std::function<uint32_t(const Record&)> record;
};

enum class Served { Connection, Refused, Timeout, Error };

// The first instance's end: owns the socket and removes it when it goes.
class Listener {
public:
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // For an event loop: readable when a later instance connects.
    int fd() const { return fd_; }
    const std::filesystem::path& socketPath() const { return path_; }

    // Waits up to acceptTimeout for one connection and serves its records until the peer
    // closes, breaks the framing or sends nothing for idleTimeout. A peer of another user is
    // refused without reading anything. A record whose sender has gone before it is served (it
    // gave up waiting) is not handled.
    Served serveOne(const Handlers& handlers, std::chrono::milliseconds acceptTimeout = std::chrono::milliseconds(0),
                    std::chrono::milliseconds idleTimeout = std::chrono::seconds(10));

private:
    friend struct Access;
    Listener(int fd, std::filesystem::path path, dev_t dev, ino_t ino)
        : fd_(fd), path_(std::move(path)), dev_(dev), ino_(ino) {}
    int fd_ = -1;
    std::filesystem::path path_;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
};

enum class Role { First, Running, Failed };

struct Claim {
    Role role = Role::Failed;
    std::unique_ptr<Listener> listener;  // First
    std::unique_ptr<Sender> sender;      // Running: connected to the first instance
    std::string error;                   // Failed
};

// Becomes the first instance of name in folder, or connects to the running one. Concurrent
// claims of one name are serialised by a lock file beside the socket.
Claim claim(const std::filesystem::path& folder, std::string_view name);

// Connects to the running first instance of name without ever becoming it (a run that would not
// stay to serve later ones); null when none is listening.
std::unique_ptr<Sender> connect(const std::filesystem::path& folder, std::string_view name);

}  // namespace meru::instance
