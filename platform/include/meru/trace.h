// Debug traces. Silent unless MERU_TRACE is set (then stderr) or a recorder is installed.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace meru::trace {

bool enabled();
void write(std::string_view text);
// printf-style; the format is always our own literal, never outside text.
void printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

using Recorder = std::function<void(std::string_view)>;
// Installs a recorder that receives every trace (tests); returns the previous one.
Recorder setRecorder(Recorder recorder);

}  // namespace meru::trace
