/*
 * Formats printf-style messages and passes them to the trace or to the fatal-error display. The
 * trace routines share one body, so the level in a routine's name does not reach the trace.
 * FatalError does its own formatting and is therefore shown even while tracing is off.
 */
#include "Diagnostics.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr size_t kMessageBuffer = 1024;

void traceV(const char* format, va_list ap) {
    if (!meru::trace::enabled()) return;
    // vsnprintf cuts a longer message to 1023 characters and the terminating zero, so the length
    // of the arguments needs no check.
    char buffer[kMessageBuffer];
    std::vsnprintf(buffer, sizeof buffer, format, ap);
    meru::trace::write(buffer);
}

}  // namespace

void FatalError(const char* format, ...) {
    char buffer[kMessageBuffer];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buffer, sizeof buffer, format, ap);
    va_end(ap);
    meru::ui::fatal(buffer, "Fatal error in ISO13584 dll");
}

#define MRISO_TRACE_ROUTINE(name)        \
    void name(const char* format, ...) { \
        va_list ap;                      \
        va_start(ap, format);            \
        traceV(format, ap);              \
        va_end(ap);                      \
    }

MRISO_TRACE_ROUTINE(DebugOutput)
MRISO_TRACE_ROUTINE(LogInfo)
MRISO_TRACE_ROUTINE(LogWarning)
MRISO_TRACE_ROUTINE(LogError)

void LogOpen(const char*) {}
void LogClose() {}
void LogIndent() {}
void LogUnindent() {}

namespace mriso {
meru::ui::Sink* SetMessageSink(meru::ui::Sink* sink) { return meru::ui::setSink(sink); }
meru::ui::FatalHandler SetFatalHandler(meru::ui::FatalHandler handler) {
    return meru::ui::setFatalHandler(std::move(handler));
}
meru::trace::Recorder SetTraceRecorder(meru::trace::Recorder recorder) {
    return meru::trace::setRecorder(std::move(recorder));
}
}  // namespace mriso
