/*
 * Provides descriptors, deadlines, full reads and writes, and the set-up of Unix sockets. A
 * Deadline is a fixed point in time, so the loops in waitFor() and readFull() can retry without
 * starting the wait afresh. A rendezvous runs in order: check the folder, take a FileLock, probe()
 * the address, and call bindListening() only when nobody answers. Peers are accepted by user id,
 * which the kernel reports for the connected socket.
 */
#include "local_socket.h"

#include "meru/fs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace meru::localsock {

using std::chrono::milliseconds;

// Closes the descriptor held so far; release() leaves the source at -1, so just one owner closes
// it.
Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        reset();
        fd_ = other.release();
    }
    return *this;
}

void Fd::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int msLeft(Deadline deadline) {
    // poll() takes -1 as a wait without end.
    if (!deadline) return -1;
    // Rounded up: poll() waits whole milliseconds, and a wait rounded down ends before its deadline.
    auto left = std::chrono::ceil<milliseconds>(*deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

bool passed(Deadline deadline) { return deadline && Clock::now() >= *deadline; }

Deadline deadlineAfter(milliseconds timeout) {
    if (timeout.count() < 0) return std::nullopt;
    return Clock::now() + timeout;
}

bool waitFor(int fd, short events, Deadline deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        int r = ::poll(&p, 1, msLeft(deadline));
        if (r > 0) return true;
        // A zero from poll() before the deadline goes round again with the time that is left.
        if (r == 0 && passed(deadline)) return false;
        if (r < 0 && errno != EINTR) return false;
    }
}

// One deadline covers all n bytes, however many pieces they arrive in. With n of 0 it succeeds at
// once, as for a record without content. After a failure, bytes already taken from the socket are
// not put back.
bool readFull(int fd, void* buf, std::size_t n, Deadline deadline) {
    auto* p = static_cast<char*>(buf);
    while (n > 0) {
        if (!waitFor(fd, POLLIN, deadline)) return false;
        ssize_t r = ::recv(fd, p, n, 0);
        if (r == 0) return false;
        if (r < 0) {
            // EAGAIN can follow a successful poll(), so it means waiting again and not failure.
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
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error; otherwise SIGPIPE would
        // by default end the process.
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

bool peerClosed(int fd) {
    pollfd p{fd, POLLIN, 0};
    int r = ::poll(&p, 1, 0);
    if (r < 0) return true;
    if (r == 0) return false;
    if (p.revents & (POLLERR | POLLNVAL)) return true;
    char c;
    // A readable socket holds either data or the end of the stream, and peeking one byte tells
    // which without consuming it. A peer that sent data and then closed counts as open until that
    // data has been read.
    ssize_t n = ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR);
}

void putU32(char* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t getU32(const char* in) {
    uint32_t v = 0;
    // The step through unsigned char stops sign extension: a byte 0xFF held in a signed char would
    // otherwise set all the higher bits too.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return v;
}

bool privateFolder(const std::filesystem::path& dir) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) return false;
    // lstat() reports a symbolic link as itself, so a link to a folder fails here even when its
    // target would pass.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::optional<std::filesystem::path> runtimeFolder(std::string_view name) {
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (run && *run) {
        std::filesystem::path dir = std::filesystem::path(run) / ("meru-" + std::string(name));
        if (privateFolder(dir)) return dir;
        // No fallback to the temporary folder here, so a runtime folder that is set but unsuitable
        // yields nothing.
        return std::nullopt;
    }
    return fs::privateUserDir(name);
}

std::optional<sockaddr_un> socketAddress(const std::filesystem::path& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string& s = path.native();
    // The terminating zero must fit as well: with the 108 bytes of sun_path on Linux, the longest
    // path is 107.
    if (s.size() >= sizeof(addr.sun_path)) return std::nullopt;
    std::memcpy(addr.sun_path, s.c_str(), s.size() + 1);
    return addr;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

bool peerAllowed(uid_t peerUid, uid_t selfUid) { return peerUid == selfUid; }

std::optional<uid_t> peerUid(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return std::nullopt;
    return cred.uid;
}

bool samePeer(int fd) {
    auto uid = peerUid(fd);
    return uid && peerAllowed(*uid, ::geteuid());
}

// Waits for as long as another holder keeps the lock. Closing the descriptor releases it, also
// when the process dies, and the file itself stays. O_NOFOLLOW refuses a symbolic link under that
// name.
FileLock::FileLock(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    if (fd_.get() < 0) return;
    while (::flock(fd_.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            fd_.reset();
            return;
        }
    }
}

Probe probe(const sockaddr_un& addr, Fd& out) {
    Fd fd(newSocket());
    if (fd.get() < 0) return Probe::Error;
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        // A refused connection means a socket file without a listener, and ENOENT means no file;
        // both leave the name free to bind.
        return (errno == ECONNREFUSED || errno == ENOENT) ? Probe::Absent : Probe::Error;
    }
    if (!samePeer(fd.get())) return Probe::Foreign;
    out = std::move(fd);
    return Probe::Listening;
}

// Call it only after probe() found nobody, with the lock held, because it removes whatever socket
// file is at the path.
std::optional<Bound> bindListening(const std::filesystem::path& path, const sockaddr_un& addr, std::string& error) {
    ::unlink(path.c_str());  // stale: nobody listens
    Bound out;
    out.fd = Fd(newSocket());
    if (out.fd.get() < 0 || ::bind(out.fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        error = errnoText("cannot bind", path);
        return std::nullopt;
    }
    ::chmod(path.c_str(), 0600);
    struct stat st {};
    if (::listen(out.fd.get(), 8) != 0 || ::lstat(path.c_str(), &st) != 0) {
        // The text is made before the unlink, which could change errno.
        error = errnoText("cannot listen on", path);
        ::unlink(path.c_str());
        return std::nullopt;
    }
    out.dev = st.st_dev;
    out.ino = st.st_ino;
    return out;
}

void removeIfSame(const std::filesystem::path& path, dev_t dev, ino_t ino) {
    struct stat st {};
    if (!path.empty() && ::lstat(path.c_str(), &st) == 0 && st.st_dev == dev && st.st_ino == ino) {
        ::unlink(path.c_str());
    }
}

// Reads errno, so call it straight after the failure, before another system call.
std::string errnoText(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}

}  // namespace meru::localsock
