// The launcher's debug log "DebugInfo.<user>": opened (emptied) by the first line written while
// the log is on, kept open until the object dies, so one run writes one log.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

namespace meru::launcher {

class DebugLog {
public:
    DebugLog(std::filesystem::path file, bool on) : file_(std::move(file)), on_(on) {}
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    // Appends the line and a line feed; nothing while the log is off. A log that cannot be
    // opened drops the line (the next line tries again) and returns false.
    bool write(const std::string& line);
    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
    bool on_;
    std::FILE* out_ = nullptr;
};

}  // namespace meru::launcher
