/*
 * Passes trace text to a recorder, to stderr when MERU_TRACE turns it on, or to both. printf
 * formats its text and hands it on to write.
 */
#include "meru/trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace meru::trace {
namespace {
Recorder g_recorder;
bool envEnabled() {
    // Read once, at the first call; unset, empty and "0" mean off.
    static const bool on = [] {
        const char* v = std::getenv("MERU_TRACE");
        return v && *v && std::string_view(v) != "0";
    }();
    return on;
}
}  // namespace

bool enabled() { return g_recorder || envEnabled(); }

void write(std::string_view text) {
    if (g_recorder) g_recorder(text);
    if (envEnabled()) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
    }
}

void printf(const char* format, ...) {
    if (!enabled()) return;
    va_list ap;
    va_start(ap, format);
    va_list copy;
    va_copy(copy, ap);
    // This pass only measures, and it uses up its argument list, hence the copy. For "abc" n is 3
    // and the buffer takes 4 bytes, with the closing zero.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) {
        va_end(ap);
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, ap);
    va_end(ap);
    write(std::string_view(buffer.data(), static_cast<size_t>(n)));
}

Recorder setRecorder(Recorder recorder) {
    Recorder previous = std::move(g_recorder);
    g_recorder = std::move(recorder);
    return previous;
}

}  // namespace meru::trace
