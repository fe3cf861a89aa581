#include "meru/instance.h"

#include "meru/fs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace meru::instance {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Access {
    static std::unique_ptr<Sender> sender(int fd) { return std::unique_ptr<Sender>(new Sender(fd)); }
    static std::unique_ptr<Listener> listener(int fd, std::filesystem::path p, dev_t d, ino_t i) {
        return std::unique_ptr<Listener>(new Listener(fd, std::move(p), d, i));
    }
};

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { int f = fd_; fd_ = -1; return f; }
    void reset() { if (fd_ >= 0) ::close(fd_); fd_ = -1; }

private:
    int fd_;
};

// Milliseconds left until deadline for poll(); -1 for no deadline.
int msLeft(std::optional<Clock::time_point> deadline) {
    if (!deadline) return -1;
    auto left = std::chrono::duration_cast<milliseconds>(*deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

std::optional<Clock::time_point> deadlineAfter(milliseconds timeout) {
    if (timeout.count() < 0) return std::nullopt;
    return Clock::now() + timeout;
}

bool waitFor(int fd, short events, std::optional<Clock::time_point> deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        int r = ::poll(&p, 1, msLeft(deadline));
        if (r > 0) return true;
        if (r == 0) return false;
        if (errno != EINTR) return false;
    }
}

// Reads exactly n bytes; false on close, error or time-out.
bool readFull(int fd, void* buf, std::size_t n, std::optional<Clock::time_point> deadline) {
    auto* p = static_cast<char*>(buf);
    while (n > 0) {
        if (!waitFor(fd, POLLIN, deadline)) return false;
        ssize_t r = ::recv(fd, p, n, 0);
        if (r == 0) return false;
        if (r < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return false;
        }
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

bool writeFull(int fd, const void* buf, std::size_t n) {
    const auto* p = static_cast<const char*>(buf);
    while (n > 0) {
        ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

void putU32(char* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t getU32(const char* in) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return v;
}

bool privateFolder(const std::filesystem::path& dir) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::optional<sockaddr_un> socketAddress(const std::filesystem::path& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string& s = path.native();
    if (s.size() >= sizeof(addr.sun_path)) return std::nullopt;
    std::memcpy(addr.sun_path, s.c_str(), s.size() + 1);
    return addr;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

// Holds an exclusive lock on a file for the lifetime of the object.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file)
        : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
        if (fd_.get() < 0) return;
        while (::flock(fd_.get(), LOCK_EX) != 0) {
            if (errno != EINTR) { fd_.reset(); return; }
        }
    }
    bool held() const { return fd_.get() >= 0; }

private:
    Fd fd_;
};

enum class Probe { Listening, Absent, Foreign, Error };

// Connects to a socket file: a listener of our user, nobody (no file, or a stale file), or
// somebody else.
Probe probe(const sockaddr_un& addr, int& out) {
    Fd fd(newSocket());
    if (fd.get() < 0) return Probe::Error;
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        return (errno == ECONNREFUSED || errno == ENOENT) ? Probe::Absent : Probe::Error;
    }
    auto uid = peerUid(fd.get());
    if (!uid || !peerAllowed(*uid, ::geteuid())) return Probe::Foreign;
    out = fd.release();
    return Probe::Listening;
}

std::string errnoText(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}

}  // namespace

std::optional<std::filesystem::path> defaultFolder() {
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (run && *run) {
        std::filesystem::path dir = std::filesystem::path(run) / "meru-instance";
        if (privateFolder(dir)) return dir;
        return std::nullopt;
    }
    return fs::privateUserDir("instance");
}

bool peerAllowed(uid_t peerUid, uid_t selfUid) { return peerUid == selfUid; }

std::optional<uid_t> peerUid(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return std::nullopt;
    return cred.uid;
}

// ---- Sender

Sender::~Sender() { close(); }

Sender::Sender(Sender&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

Sender& Sender::operator=(Sender&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void Sender::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::optional<uint32_t> Sender::send(const Record& record, milliseconds timeout) {
    if (fd_ < 0 || record.bytes.size() > kMaxRecordBytes) return std::nullopt;
    std::string frame(8, '\0');
    putU32(frame.data(), record.code);
    putU32(frame.data() + 4, static_cast<uint32_t>(record.bytes.size()));
    frame += record.bytes;
    if (!writeFull(fd_, frame.data(), frame.size())) return std::nullopt;
    char answer[4];
    if (!readFull(fd_, answer, sizeof answer, deadlineAfter(timeout))) return std::nullopt;
    return getU32(answer);
}

// ---- Listener

Listener::~Listener() {
    if (fd_ >= 0) ::close(fd_);
    // Remove the socket file only while it is still the one we made.
    struct stat st {};
    if (!path_.empty() && ::lstat(path_.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_) {
        ::unlink(path_.c_str());
    }
}

Served Listener::serveOne(const Handlers& handlers, milliseconds acceptTimeout, milliseconds idleTimeout) {
    if (!waitFor(fd_, POLLIN, deadlineAfter(acceptTimeout))) return Served::Timeout;
    Fd conn(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
    if (conn.get() < 0) return Served::Error;
    auto uid = peerUid(conn.get());
    if (!uid || !peerAllowed(*uid, ::geteuid())) return Served::Refused;
    if (handlers.activate) handlers.activate();
    for (;;) {
        char header[8];
        if (!readFull(conn.get(), header, sizeof header, deadlineAfter(idleTimeout))) return Served::Connection;
        Record record;
        record.code = getU32(header);
        uint32_t length = getU32(header + 4);
        if (length > kMaxRecordBytes) return Served::Error;
        record.bytes.resize(length);
        if (!readFull(conn.get(), record.bytes.data(), length, deadlineAfter(idleTimeout))) return Served::Error;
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
    FileLock lock(folder / (std::string(name) + ".lock"));
    if (!lock.held()) {
        out.error = errnoText("cannot lock", folder / (std::string(name) + ".lock"));
        return out;
    }
    int conn = -1;
    switch (probe(*addr, conn)) {
    case Probe::Listening:
        out.role = Role::Running;
        out.sender = Access::sender(conn);
        return out;
    case Probe::Foreign:
        out.error = "the socket '" + sock.string() + "' belongs to another user";
        return out;
    case Probe::Error:
        out.error = errnoText("cannot connect to", sock);
        return out;
    case Probe::Absent:
        break;
    }
    ::unlink(sock.c_str());  // stale: nobody listens
    Fd fd(newSocket());
    if (fd.get() < 0 || ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) != 0) {
        out.error = errnoText("cannot bind", sock);
        return out;
    }
    ::chmod(sock.c_str(), 0600);
    struct stat st {};
    if (::listen(fd.get(), 8) != 0 || ::lstat(sock.c_str(), &st) != 0) {
        out.error = errnoText("cannot listen on", sock);
        ::unlink(sock.c_str());
        return out;
    }
    out.role = Role::First;
    out.listener = Access::listener(fd.release(), sock, st.st_dev, st.st_ino);
    return out;
}

std::unique_ptr<Sender> connect(const std::filesystem::path& folder, std::string_view name) {
    auto addr = socketAddress(folder / (std::string(name) + ".sock"));
    if (!privateFolder(folder) || !addr) return nullptr;
    int conn = -1;
    if (probe(*addr, conn) != Probe::Listening) return nullptr;
    return Access::sender(conn);
}

}  // namespace meru::instance
