/*
 * Creates or empties the log file at the first enabled write and flushes after every line, so
 * finished lines outlive a crash.
 */
#include "launcher/debug_log.h"

#include "meru/fs.h"

namespace meru::launcher {

DebugLog::~DebugLog() {
    if (out_) std::fclose(out_);
}

bool DebugLog::write(const std::string& line) {
    if (!on_) return true;
    if (!out_) out_ = meru::fs::openFile(file_, "wb");
    if (!out_) return false;
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
    return true;
}

}  // namespace meru::launcher
