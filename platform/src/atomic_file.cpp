#include "meru/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "meru/fs.h"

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

}  // namespace

AtomicFile::AtomicFile(const std::filesystem::path& target) : target_(followLinks(target)) {
    if (target_.empty() || !target_.has_filename()) {
        error_ = "no file name in '" + target.string() + "'";
        return;
    }
    // Only a regular file is replaced: a FIFO would block the writer, a device be replaced by
    // a file.
    if (auto refused = notARegularFile(target_)) {
        error_ = *refused;
        return;
    }
    std::filesystem::path dir = target_.parent_path().empty() ? std::filesystem::path(".") : target_.parent_path();
    auto tmp = makeTempFile("." + target_.filename().string() + ".", ".part", dir);
    if (!tmp) {
        error_ = systemError("cannot write into", dir);
        return;
    }
    fd_ = tmp->fd;
    temp_ = tmp->path;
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

bool writeFileAtomic(const std::filesystem::path& file, std::string_view data, std::string* error) {
    AtomicFile out(file);
    std::FILE* f = out.stream();
    bool ok = f && std::fwrite(data.data(), 1, data.size(), f) == data.size() && out.commit();
    if (!ok && error) *error = out.error().empty() ? systemError("cannot write", file) : out.error();
    return ok;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace meru::fs
