/*
 * Carries messages over a pipe as lines of text, a name and two decimal numbers parted by single
 * spaces, and keeps yes-or-no flags as files. post() writes one line; a Reader collects bytes in
 * its buffer and cuts lines from it, so a message may arrive in pieces or several at once. A flag
 * is set while its file exists, and a FlagWatch follows one such file through an open descriptor.
 */
#include "meru/msgchannel.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace meru::msgchannel {

std::optional<Pipe> makePipe() {
    int fds[2];
    // A copy of the write end inherited by another program would keep the reader from ever seeing
    // the pipe closed.
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    return Pipe{fds[0], fds[1]};
}

bool post(int fd, std::string_view name, int64_t wParam, int64_t lParam) {
    if (name.empty() || name.size() > 200) return false;
    // These characters would shift the fields or split the line in takeLine().
    for (char c : name)
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') return false;
    char line[256];
    int n = std::snprintf(line, sizeof line, "%.*s %lld %lld\n", static_cast<int>(name.size()), name.data(),
                          static_cast<long long>(wParam), static_cast<long long>(lParam));
    // The longest line fits: 200 for the name, 20 for each number with its sign, two spaces and
    // the newline make 243 of 256.
    if (n <= 0 || n >= static_cast<int>(sizeof line)) return false;
    for (;;) {
        // Pipe writes of up to PIPE_BUF bytes are not interleaved with those of others, so several
        // writers can share the pipe.
        ssize_t w = ::write(fd, line, static_cast<size_t>(n));
        if (w == n) return true;
        if (w < 0 && errno == EINTR) continue;
        return false;
    }
}

// False means that no whole line is buffered yet. A malformed line is taken out too and returns
// true, so the next call goes on with the line after it.
bool Reader::takeLine(Message& out, ReadState& state) {
    size_t nl = buffer_.find('\n');
    if (nl == std::string::npos) return false;
    std::string line = buffer_.substr(0, nl);
    buffer_.erase(0, nl + 1);
    size_t s1 = line.find(' ');
    size_t s2 = s1 == std::string::npos ? s1 : line.find(' ', s1 + 1);
    long long w = 0, l = 0;
    bool ok = s2 != std::string::npos && s1 > 0;
    if (ok) {
        auto r1 = std::from_chars(line.data() + s1 + 1, line.data() + s2, w);
        auto r2 = std::from_chars(line.data() + s2 + 1, line.data() + line.size(), l);
        // Each number must fill its field: "a 1 2" passes, while "a 1 2 3" fails because the last
        // field is "2 3".
        ok = r1.ec == std::errc() && r1.ptr == line.data() + s2 && r2.ec == std::errc() &&
             r2.ptr == line.data() + line.size();
    }
    if (!ok) {
        state = ReadState::Malformed;
        return true;
    }
    out = Message{line.substr(0, s1), w, l};
    state = ReadState::Message;
    return true;
}

ReadState Reader::read(Message& out, std::chrono::milliseconds timeout) {
    ReadState state;
    // An earlier read may have brought several lines. Polling first could wait with a message
    // already in hand, or report Closed before the rest were delivered.
    if (takeLine(out, state)) return state;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int wait = -1;
        if (timeout.count() >= 0) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            wait = left.count() < 0 ? 0 : static_cast<int>(left.count());
        }
        pollfd p{fd_, POLLIN, 0};
        int r = ::poll(&p, 1, wait);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return ReadState::Closed;
        if (r == 0) return ReadState::Timeout;
        char buf[4096];
        ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return ReadState::Closed;
        buffer_.append(buf, static_cast<size_t>(n));
        // Bounds the memory that a stream without newlines can take.
        if (buffer_.size() > 65536 && buffer_.find('\n') == std::string::npos) {
            buffer_.clear();
            return ReadState::Malformed;
        }
        if (takeLine(out, state)) return state;
    }
}

// Setting a flag that is already set succeeds too.
bool setFlag(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool flagSet(const std::filesystem::path& file) { return ::access(file.c_str(), F_OK) == 0; }

void clearFlag(const std::filesystem::path& file) { ::unlink(file.c_str()); }

// Never waits, also when something other than a file has the name.
FlagWatch::FlagWatch(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}

FlagWatch::~FlagWatch() {
    if (fd_ >= 0) ::close(fd_);
}

// An unlinked file lives on behind the descriptor with a link count of 0, which is how clearFlag()
// shows here. A flag set anew under the same name is another file and needs a new watch.
bool FlagWatch::set() const {
    struct stat st {};
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 && st.st_nlink > 0;
}

}  // namespace meru::msgchannel
