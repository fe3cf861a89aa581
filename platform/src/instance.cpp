/*
 * Lets the processes of one user find each other by a name in a private folder. The first to call
 * claim() gets a Listener on a socket file; later ones get a Sender connected to it. A Sender
 * writes a record as a frame and waits for a four-byte answer, while serveOne() accepts one
 * connection and answers its records in turn. A lock file keeps two claims of the same name from
 * overlapping.
 */
#include "meru/instance.h"

#include "local_socket.h"

#include <sys/socket.h>
#include <unistd.h>

namespace meru::instance {

using namespace meru::localsock;
using std::chrono::milliseconds;

// Ownership of the descriptor passes to the new object, so callers release() it from their Fd
// first.
struct Access {
    static std::unique_ptr<Sender> sender(int fd) { return std::unique_ptr<Sender>(new Sender(fd)); }
    static std::unique_ptr<Listener> listener(int fd, std::filesystem::path p, dev_t d, ino_t i) {
        return std::unique_ptr<Listener>(new Listener(fd, std::move(p), d, i));
    }
};

std::optional<std::filesystem::path> defaultFolder() { return runtimeFolder("instance"); }

// The qualifier is needed: a plain peerAllowed() would find this function and call itself.
bool peerAllowed(uid_t peerUid, uid_t selfUid) { return localsock::peerAllowed(peerUid, selfUid); }

std::optional<uid_t> peerUid(int fd) { return localsock::peerUid(fd); }

// ---- Sender

Sender::~Sender() { close(); }

Sender::Sender(Sender&& other) noexcept : fd_(other.fd_), timedOut_(other.timedOut_) { other.fd_ = -1; }

Sender& Sender::operator=(Sender&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        timedOut_ = other.timedOut_;
        other.fd_ = -1;
    }
    return *this;
}

// Resetting to -1 makes a second close harmless and lets send() refuse at once.
void Sender::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::optional<uint32_t> Sender::send(const Record& record, milliseconds timeout) {
    timedOut_ = false;
    if (fd_ < 0 || record.bytes.size() > kMaxRecordBytes) return std::nullopt;
    // The header is the code and then the length, both little-endian. Code 1 with the bytes "ab"
    // gives 01 00 00 00 02 00 00 00 61 62.
    std::string frame(8, '\0');
    putU32(frame.data(), record.code);
    putU32(frame.data() + 4, static_cast<uint32_t>(record.bytes.size()));
    frame += record.bytes;
    if (!writeFull(fd_, frame.data(), frame.size())) return std::nullopt;
    char answer[4];
    if (!readFull(fd_, answer, sizeof answer, deadlineAfter(timeout))) {
        // Only a missing answer on a connection that is still up counts as a time-out; a peer that
        // has gone does not.
        timedOut_ = !peerClosed(fd_);
        return std::nullopt;
    }
    return getU32(answer);
}

// ---- Listener

Listener::~Listener() {
    if (fd_ >= 0) ::close(fd_);
    // Another process may have bound a new socket at this path by now, so the file goes only if it
    // is still ours.
    removeIfSame(path_, dev_, ino_);
}

Served Listener::serveOne(const Handlers& handlers, milliseconds acceptTimeout, milliseconds idleTimeout) {
    if (!waitFor(fd_, POLLIN, deadlineAfter(acceptTimeout))) return Served::Timeout;
    Fd conn(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
    if (conn.get() < 0) return Served::Error;
    if (!samePeer(conn.get())) return Served::Refused;
    if (handlers.activate) handlers.activate();
    for (;;) {
        char header[8];
        // A peer that closes or stays idle between records ends the connection normally; one that
        // stops inside a record gives an error below.
        if (!readFull(conn.get(), header, sizeof header, deadlineAfter(idleTimeout))) return Served::Connection;
        Record record;
        record.code = getU32(header);
        uint32_t length = getU32(header + 4);
        // Checked before the resize, since the length comes from the peer and could ask for almost
        // 4 GiB.
        if (length > kMaxRecordBytes) return Served::Error;
        record.bytes.resize(length);
        if (!readFull(conn.get(), record.bytes.data(), length, deadlineAfter(idleTimeout))) return Served::Error;
        // A sender that has given up and closed no longer expects its record to be handled, so the
        // handler is not called.
        if (peerClosed(conn.get())) return Served::Connection;
        uint32_t result = handlers.record ? handlers.record(record) : 0;
        char answer[4];
        putU32(answer, result);
        if (!writeFull(conn.get(), answer, sizeof answer)) return Served::Error;
    }
}

// ---- claim

Claim claim(const std::filesystem::path& folder, std::string_view name) {
    Claim out;
    if (!privateFolder(folder)) {
        out.error = "not a private folder of this user: '" + folder.string() + "'";
        return out;
    }
    std::filesystem::path sock = folder / (std::string(name) + ".sock");
    auto addr = socketAddress(sock);
    if (!addr) {
        out.error = "socket path too long: '" + sock.string() + "'";
        return out;
    }
    // Held until return, over both the probe and the bind. Without it, two processes could each
    // find nobody listening, and the second would unlink the socket the first had just bound.
    FileLock lock(folder / (std::string(name) + ".lock"));
    if (!lock.held()) {
        out.error = errnoText("cannot lock", folder / (std::string(name) + ".lock"));
        return out;
    }
    Fd conn;
    switch (probe(*addr, conn)) {
    case Probe::Listening:
        out.role = Role::Running;
        out.sender = Access::sender(conn.release());
        return out;
    case Probe::Foreign: out.error = "the socket '" + sock.string() + "' belongs to another user"; return out;
    case Probe::Error: out.error = errnoText("cannot connect to", sock); return out;
    case Probe::Absent: break;
    }
    auto bound = bindListening(sock, *addr, out.error);
    if (!bound) return out;
    out.role = Role::First;
    out.listener = Access::listener(bound->fd.release(), sock, bound->dev, bound->ino);
    return out;
}

// Never becomes the listener and takes no lock. Null covers every failure, an absent listener
// included; privateFolder() may still create the folder.
std::unique_ptr<Sender> connect(const std::filesystem::path& folder, std::string_view name) {
    auto addr = socketAddress(folder / (std::string(name) + ".sock"));
    if (!privateFolder(folder) || !addr) return nullptr;
    Fd conn;
    if (probe(*addr, conn) != Probe::Listening) return nullptr;
    return Access::sender(conn.release());
}

}  // namespace meru::instance
