#include "part_files.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "meru/plain_text.h"

namespace meru::fs::parts {
namespace {

constexpr std::string_view kWriterMark = ".~";
constexpr size_t kRandomLetters = 6;  // mkstemps' XXXXXX

bool isLetterOrDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A cut of a name at most `bytes` long that does not split a UTF-8 sequence.
std::string_view headOf(std::string_view name, size_t bytes) {
    if (name.size() <= bytes) return name;
    while (bytes > 0 && (static_cast<unsigned char>(name[bytes]) & 0xC0) == 0x80) --bytes;
    return name.substr(0, bytes);
}

bool writerAlive(long pid) {
    // Signal 0 asks only whether the process exists; EPERM means it does, as another user's.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// A lock that nobody holds: the writer holds its own while its file is open, in whatever
// process (or pid namespace) it runs.
bool unlocked(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

bool removeIfLeftover(int dirFd, const char* name) {
    auto pid = writerOf(name);
    if (!pid) return false;
    struct stat st {};
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if (std::time(nullptr) - st.st_mtime < kLeftoverAgeSeconds) return false;
    if (writerAlive(*pid)) return false;
    int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened {};
    // The entry is removed while its lock is held, and only when it is still the file looked at.
    bool gone = ::fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino && opened.st_dev == st.st_dev && unlocked(fd) &&
                ::unlinkat(dirFd, name, 0) == 0;
    ::close(fd);
    return gone;
}

// Whether this process has not yet looked at the folder: by its name and its device and inode
// (a folder removed and made anew may get the inode of the one before it).
bool firstVisit(const std::filesystem::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return false;
    static std::mutex lock;
    static std::set<std::tuple<dev_t, ino_t, std::string>> seen;
    std::lock_guard guard(lock);
    return seen.emplace(st.st_dev, st.st_ino, dir.lexically_normal().string()).second;
}

}  // namespace

std::string prefixFor(std::string_view targetName, long pid, long nameMax) {
    const std::string writer = std::string(kWriterMark) + std::to_string(pid) + ".";
    const size_t fixed = 1 + writer.size() + kRandomLetters + kSuffix.size();
    const size_t room = nameMax > static_cast<long>(fixed) ? static_cast<size_t>(nameMax) - fixed : 0;
    return "." + std::string(headOf(targetName, room)) + writer;
}

std::optional<long> writerOf(std::string_view entryName) {
    std::string_view n = entryName;
    if (n.empty() || n.front() != '.' || n.size() <= kSuffix.size() || !n.ends_with(kSuffix)) return std::nullopt;
    n.remove_suffix(kSuffix.size());
    if (n.size() < kRandomLetters + 1) return std::nullopt;
    for (char c : n.substr(n.size() - kRandomLetters))
        if (!isLetterOrDigit(c)) return std::nullopt;
    n.remove_suffix(kRandomLetters);
    if (n.back() != '.') return std::nullopt;
    n.remove_suffix(1);
    size_t digits = 0;
    while (digits < n.size() && isDigit(n[n.size() - 1 - digits])) ++digits;
    if (digits == 0 || digits > 9) return std::nullopt;
    std::string_view number = n.substr(n.size() - digits);
    n.remove_suffix(digits);
    if (!n.ends_with(kWriterMark)) return std::nullopt;
    long pid = 0;
    for (char c : number) pid = pid * 10 + (c - '0');
    if (pid <= 0) return std::nullopt;
    return pid;
}

void removeLeftovers(const std::filesystem::path& dir) {
    if (!firstVisit(dir)) return;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const int dirFd = ::dirfd(d);
    while (const dirent* e = ::readdir(d))
        if (e->d_name[0] == '.') removeIfLeftover(dirFd, e->d_name);
    ::closedir(d);
}

}  // namespace meru::fs::parts
