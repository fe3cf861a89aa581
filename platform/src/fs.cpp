/*
 * Makes temporary files and folders, finds the program's own folder, and opens or reads files by
 * name. Temporary items go under tempDir() unless the caller of makeTempFile() names a folder. The
 * functions that open a file for the caller ask notARegularFile() first, so that a FIFO or device
 * is refused before an open that might block. Failures come back as empty values, null or a failed
 * stream, with a reason where the function takes an error string.
 */
#include "meru/fs.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace meru::fs {

// An empty TMPDIR counts as unset.
stdfs::path tempDir() {
    const char* t = std::getenv("TMPDIR");
    return t && *t ? stdfs::path(t) : stdfs::path("/tmp");
}

std::optional<RunFolder> RunFolder::create(std::string_view prefix) {
    std::string templ = (tempDir() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp() writes the chosen name over the six X's, so it needs a writable, terminated copy:
    // /tmp/run-XXXXXX for the prefix "run" becomes the real path in buf.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return std::nullopt;
    return RunFolder(stdfs::path(buf.data()));
}

// An empty path means that nothing is owned. A moved-from path has no promised value, so it is
// cleared; otherwise two objects might delete the same folder.
RunFolder::RunFolder(RunFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }

// The folder held so far is deleted before the new one is taken over. The self check keeps an
// assignment to itself from deleting its own folder.
RunFolder& RunFolder::operator=(RunFolder&& other) noexcept {
    if (this != &other) {
        std::error_code ec;
        if (!path_.empty()) stdfs::remove_all(path_, ec);
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

RunFolder::~RunFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    stdfs::remove_all(path_, ec);
}

// The folder outlives this object from here on, and removing it falls to the caller.
stdfs::path RunFolder::release() {
    stdfs::path p = std::move(path_);
    path_.clear();
    return p;
}

std::optional<stdfs::path> privateUserDir(std::string_view name) {
    stdfs::path base = tempDir() / ("meru-" + std::to_string(::getuid()));
    stdfs::path dir = name.empty() ? base : base / name;
    // The base comes first because mkdir() makes one level only. For user 1000 and the name "x"
    // these are /tmp/meru-1000 and /tmp/meru-1000/x.
    for (const stdfs::path& p : {base, dir}) {
        if (::mkdir(p.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) return std::nullopt;
        // An existing entry is accepted only after this test, as anyone may create names in a
        // shared temporary folder. lstat() does not follow a symbolic link, so a link fails as no
        // directory. Mode 0750 & 077 leaves 050 and is refused; 0700 leaves 0.
        if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) return std::nullopt;
    }
    return dir;
}

std::optional<TempFile> makeTempFile(std::string_view prefix, std::string_view suffix, const stdfs::path& dir) {
    stdfs::path base = dir.empty() ? tempDir() : dir;
    std::string templ = (base / (std::string(prefix) + "XXXXXX" + std::string(suffix))).string();
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    // The suffix length tells mkstemps() where the X's end: 4 for aXXXXXX.txt.
    int fd = ::mkstemps(buf.data(), static_cast<int>(suffix.size()));
    if (fd < 0) return std::nullopt;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return TempFile{fd, stdfs::path(buf.data())};
}

stdfs::path executablePath() {
    std::error_code ec;
    stdfs::path p = stdfs::read_symlink("/proc/self/exe", ec);
    return ec ? stdfs::path() : p;
}

// MERU_HOME wins over the folder of the executable. The result is empty when neither is known.
stdfs::path installDir() {
    const char* h = std::getenv("MERU_HOME");
    if (h && *h) return stdfs::path(h);
    return executablePath().parent_path();
}

// Nothing means either a regular file or one that stat() cannot examine. A missing file therefore
// passes, which lets openFile() create it in a writing mode, and leaves other errors to the open
// itself. Links are followed, so the target counts.
std::optional<std::string> notARegularFile(const stdfs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
    static constexpr std::pair<mode_t, const char*> kKinds[] = {{S_IFIFO, "a FIFO"},
                                                                {S_IFDIR, "a folder"},
                                                                {S_IFCHR, "a character device"},
                                                                {S_IFBLK, "a block device"},
                                                                {S_IFSOCK, "a socket"}};
    const char* kind = nullptr;
    for (const auto& [type, name] : kKinds)
        if ((st.st_mode & S_IFMT) == type) kind = name;
    return "'" + path.string() + "' is " + (kind ? std::string(kind) + ", not" : std::string("not")) +
           " a regular file";
}

std::FILE* openFile(const stdfs::path& file, const char* mode, std::string* error) {
    if (auto refused = notARegularFile(file)) {
        if (error) *error = *refused;
        return nullptr;
    }
    std::FILE* f = std::fopen(file.c_str(), mode);
    if (!f && error) *error = "cannot open '" + file.string() + "': " + std::strerror(errno);
    return f;
}

std::ifstream openInput(const stdfs::path& file) {
    std::ifstream in;
    if (!notARegularFile(file)) in.open(file, std::ios::binary);
    // A stream that was never opened still tests as good, so a refused file has to be marked as
    // failed here.
    if (!in.is_open()) in.setstate(std::ios::failbit);
    return in;
}

std::optional<std::string> readFile(const stdfs::path& file, std::string* error) {
    if (auto refused = notARegularFile(file)) {
        if (error) *error = *refused;
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open '" + file.string() + "'";
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read '" + file.string() + "'";
        return std::nullopt;
    }
    return std::move(ss).str();
}

std::optional<stdfs::path> findNoCase(const stdfs::path& dir, std::string_view name) {
    std::error_code ec;
    // The exact spelling wins, and the folder is listed only without it. If several entries differ
    // from the name in case alone, the first one listed is returned, and that order is
    // unspecified.
    if (stdfs::exists(dir / name, ec)) return dir / name;
    for (const auto& entry : stdfs::directory_iterator(dir, ec)) {
        std::string n = entry.path().filename().string();
        // Equal lengths also keep name[i] below within range.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < n.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(n[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return entry.path();
    }
    return std::nullopt;
}

}  // namespace meru::fs
