#include "meru/atomic_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "meru/fs.h"
#include "part_files.h"

namespace meru::fs {
namespace {

std::string systemError(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}

mode_t creationMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a symbolic link finally names; the path itself otherwise.
std::filesystem::path followLinks(const std::filesystem::path& target) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(target, ec)) return target;
    auto real = std::filesystem::weakly_canonical(target, ec);
    return ec ? target : real;
}

long nameMaxIn(const std::filesystem::path& dir) {
    long n = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    return n > 0 ? n : NAME_MAX;
}

// Why a target cannot be replaced by a file beside it; nullopt when it can.
std::optional<std::string> refusedTarget(const std::filesystem::path& given, const std::filesystem::path& target) {
    if (target.empty() || !target.has_filename()) return "no file name in '" + given.string() + "'";
    // Only a regular file is replaced: a FIFO would block the writer, a device be replaced by
    // a file.
    return notARegularFile(target);
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
    return target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
}

// A new file beside the target, named for its writer.
std::optional<TempFile> besideTarget(const std::filesystem::path& target, std::string& error) {
    const std::filesystem::path dir = folderOf(target);
    auto tmp =
        makeTempFile(parts::prefixFor(target.filename().string(), ::getpid(), nameMaxIn(dir)), parts::kSuffix, dir);
    if (!tmp) error = systemError("cannot write into", dir);
    return tmp;
}

}  // namespace

AtomicFile::AtomicFile(const std::filesystem::path& target) : target_(followLinks(target)) {
    if (auto refused = refusedTarget(target, target_)) {
        error_ = *refused;
        return;
    }
    auto tmp = besideTarget(target_, error_);
    if (!tmp) return;
    fd_ = tmp->fd;
    temp_ = tmp->path;
    // Held until the file is closed: a later writer tells by it that this one still writes.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    parts::removeLeftovers(folderOf(target_));
}

AtomicFile::~AtomicFile() { discard(); }

std::FILE* AtomicFile::stream() {
    if (stream_ || fd_ < 0 || done_) return stream_;
    int copy = ::dup(fd_);
    if (copy < 0) return nullptr;
    stream_ = ::fdopen(copy, "wb");
    if (!stream_) ::close(copy);
    return stream_;
}

bool AtomicFile::commit() {
    if (done_ || fd_ < 0) {
        if (error_.empty()) error_ = "nothing to commit for '" + target_.string() + "'";
        discard();
        return false;
    }
    bool ok = true;
    if (stream_) {
        ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
        if (std::fclose(stream_) != 0) ok = false;
        stream_ = nullptr;
        if (!ok) error_ = systemError("cannot write", target_);
    }
    if (ok && ::fsync(fd_) != 0) {
        error_ = systemError("cannot write", target_);
        ok = false;
    }
    if (ok && ::fchmod(fd_, creationMode()) != 0) {
        error_ = systemError("cannot set the mode of", target_);
        ok = false;
    }
    if (::close(fd_) != 0 && ok) {
        error_ = systemError("cannot write", target_);
        ok = false;
    }
    fd_ = -1;
    if (ok && ::rename(temp_.c_str(), target_.c_str()) != 0) {
        error_ = systemError("cannot replace", target_);
        ok = false;
    }
    if (!ok) ::unlink(temp_.c_str());
    done_ = true;
    return ok;
}

void AtomicFile::discard() {
    if (done_) return;
    done_ = true;
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

StagedFile::StagedFile(const std::filesystem::path& target) : target_(followLinks(target)) {
    if (auto refused = refusedTarget(target, target_)) {
        error_ = *refused;
        return;
    }
    auto tmp = besideTarget(target_, error_);
    if (!tmp) return;
    struct stat st {};
    if (::fstat(tmp->fd, &st) == 0) placeholder_ = st.st_ino;
    ::close(tmp->fd);
    stage_ = tmp->path;
}

StagedFile::~StagedFile() { discard(); }

bool StagedFile::commit() {
    if (done_ || stage_.empty()) {
        if (error_.empty()) error_ = "nothing to commit for '" + target_.string() + "'";
        return false;
    }
    done_ = true;
    struct stat st {};
    if (::lstat(stage_.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_ino == placeholder_) {
        error_ = "nothing was written for '" + target_.string() + "'";
        ::unlink(stage_.c_str());
        return false;
    }
    if (::rename(stage_.c_str(), target_.c_str()) != 0) {
        error_ = systemError("cannot replace", target_);
        ::unlink(stage_.c_str());
        return false;
    }
    return true;
}

void StagedFile::discard() {
    if (done_) return;
    done_ = true;
    if (!stage_.empty()) ::unlink(stage_.c_str());
}

bool writeFileAtomic(const std::filesystem::path& file, std::string_view data, std::string* error) {
    AtomicFile out(file);
    std::FILE* f = out.stream();
    bool ok = f && std::fwrite(data.data(), 1, data.size(), f) == data.size() && out.commit();
    if (!ok && error) *error = out.error().empty() ? systemError("cannot write", file) : out.error();
    return ok;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace meru::fs
