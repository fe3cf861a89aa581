// Writing an output file so that a reader never meets it half written and a failed write leaves
// the previous file as it was: the writer fills a temporary file in the target's folder, and
// commit() flushes it to disk and renames it over the target. Without a commit the temporary
// file is removed and the target is untouched.
//
// The temporary file is ".<name>.~<pid>.XXXXXX.part", the name shortened where a folder entry
// could not hold it whole, so that every name a folder takes can be written. A writer that was
// killed leaves its file; a later write into the same folder removes those whose writer is gone
// and that have not changed for five minutes.
//
// A target that exists and is not a regular file (a FIFO, a device such as /dev/null, a folder) is
// refused before anything is opened (error() says what it is); a symbolic link is followed, so
// the file it names is replaced and the link stays.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace meru::fs {

class AtomicFile {
public:
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Whether the temporary file could be made; error() says why not.
    bool ok() const { return fd_ >= 0; }
    // Where the writer writes: the temporary file.
    const std::filesystem::path& path() const { return temp_; }
    const std::filesystem::path& target() const { return target_; }
    const std::string& error() const { return error_; }

    // A stdio stream on path(), owned by this object (closed by commit or discard); null when
    // the file could not be made.
    std::FILE* stream();

    // The writer has written everything and closed its own streams without error: flushes the
    // data to disk and puts the file in place of the target. False, with error() set and the
    // target untouched, when anything failed.
    bool commit();
    // Drops the temporary file (the writer failed); the target keeps its old content.
    void discard();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::string error_;
    std::FILE* stream_ = nullptr;
    int fd_ = -1;
    bool done_ = false;
};

// An output that a run writes on its way and puts in place only at its end, once the whole run has
// succeeded: the writers write path(), a file beside the target named as an AtomicFile's
// temporary file (each replaces it whole, through an AtomicFile of its own), and commit() renames
// it over the target. Without a commit, also when the run fails after its write, it is removed
// and the target keeps its old content. The target is checked as an AtomicFile checks it.
class StagedFile {
public:
    explicit StagedFile(const std::filesystem::path& target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool ok() const { return !stage_.empty(); }
    const std::filesystem::path& path() const { return stage_; }
    const std::filesystem::path& target() const { return target_; }
    const std::string& error() const { return error_; }

    // False, with error() set and the target untouched, when no writer replaced path() or the
    // rename failed.
    bool commit();
    void discard();

private:
    std::filesystem::path target_;
    std::filesystem::path stage_;
    std::string error_;
    unsigned long long placeholder_ = 0;  // the inode of the empty file made at the start
    bool done_ = false;
};

// Writes a whole file through an AtomicFile; false (and error) when it could not be written.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view data, std::string* error = nullptr);

// A write beyond the file-size limit (ulimit -f) ends the process with SIGXFSZ unless the signal
// is ignored; programs ignore it so that the write fails and the run reports it.
void ignoreFileSizeSignal();

}  // namespace meru::fs
