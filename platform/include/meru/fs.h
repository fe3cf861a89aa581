// Files and folders: temporary folder, private per-run folders, unique files, installation folder.
#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "meru/atomic_file.h"

namespace meru::fs {

namespace stdfs = std::filesystem;

// $TMPDIR, else /tmp.
stdfs::path tempDir();

// A private folder (mode 0700) made with mkdtemp under tempDir(); removed with its contents
// when the object dies unless released.
class RunFolder {
public:
    static std::optional<RunFolder> create(std::string_view prefix = "meru");
    RunFolder(RunFolder&& other) noexcept;
    RunFolder& operator=(RunFolder&& other) noexcept;
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder();

    const stdfs::path& path() const { return path_; }
    stdfs::path operator/(std::string_view name) const { return path_ / name; }
    // Keeps the folder on disk; returns its path.
    stdfs::path release();

private:
    explicit RunFolder(stdfs::path p) : path_(std::move(p)) {}
    stdfs::path path_;
};

// A per-user private folder (mode 0700) for fixed-name exchange files: tempDir()/meru-<uid>/<name>.
// Refuses a folder that exists but is not ours or not private.
std::optional<stdfs::path> privateUserDir(std::string_view name);

struct TempFile {
    int fd = -1;
    stdfs::path path;
};
// A unique file made with mkstemps in dir (default tempDir()).
std::optional<TempFile> makeTempFile(std::string_view prefix, std::string_view suffix = {},
                                     const stdfs::path& dir = {});

// The installation folder: $MERU_HOME, else the folder of the running program.
stdfs::path installDir();
stdfs::path executablePath();

// Why a path cannot be opened as a file: "'<path>' is a FIFO, not a regular file" when it names
// a FIFO, a folder, a device or a socket (a symbolic link is followed); nullopt for a regular
// file and for a path that names nothing yet. Programs ask before they open an input or replace
// an output: a FIFO without its other end would block them for good, a device never end.
std::optional<std::string> notARegularFile(const stdfs::path& path);

// std::fopen of a regular file (for writing also of a file not made yet); null, with why in
// `error` when given, for anything else, which is refused before it is opened.
std::FILE* openFile(const stdfs::path& file, const char* mode, std::string* error = nullptr);
// An input stream on a regular file; a stream that failed to open for anything else.
std::ifstream openInput(const stdfs::path& file);

// Reads a whole regular file (writeFileAtomic in atomic_file.h writes one); nullopt, with why in
// `error` when given, for anything else or a failed read.
std::optional<std::string> readFile(const stdfs::path& file, std::string* error = nullptr);

// Finds a file in a folder by name without regard to case (Windows names in old data).
std::optional<stdfs::path> findNoCase(const stdfs::path& dir, std::string_view name);

}  // namespace meru::fs
