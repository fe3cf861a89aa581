// The kernel's diagnostics: the fatal error, traces and debugger output. Traces go to the platform
// trace sink (silent unless enabled), the fatal error to the platform message sink.
#pragma once
#include "MRISOExport.h"
#include "meru/trace.h"
#include "meru/ui.h"

#define MRISO_PRINTF(a, b) __attribute__((format(printf, a, b)))

// Shows "Fatal error in ISO13584 dll" with the formatted text and ends the process (exit code 1).
[[noreturn]] MRISO_API void FatalError(const char* format, ...) MRISO_PRINTF(1, 2);
MRISO_API void DebugOutput(const char* format, ...) MRISO_PRINTF(1, 2);
MRISO_API void LogInfo(const char* format, ...) MRISO_PRINTF(1, 2);
MRISO_API void LogWarning(const char* format, ...) MRISO_PRINTF(1, 2);
MRISO_API void LogError(const char* format, ...) MRISO_PRINTF(1, 2);
MRISO_API void LogOpen(const char* name);
MRISO_API void LogClose();
MRISO_API void LogIndent();
MRISO_API void LogUnindent();

// The library holds its own copy of the platform layer's process-wide sinks: hosts and tests
// install theirs through these.
namespace mriso {
MRISO_API meru::ui::Sink* SetMessageSink(meru::ui::Sink* sink);
MRISO_API meru::ui::FatalHandler SetFatalHandler(meru::ui::FatalHandler handler);
MRISO_API meru::trace::Recorder SetTraceRecorder(meru::trace::Recorder recorder);
}  // namespace mriso
