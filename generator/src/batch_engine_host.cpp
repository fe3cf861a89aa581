/*
 * Answers every question with a fixed code, -1 for a value and 0 for a choice, and leaves the
 * caller's value text untouched.
 */
#include "batch_engine_host.h"

#include "meru/trace.h"

namespace mrgendxf {

int BatchEngineHost::askValue(std::string_view, std::string_view, int, std::string_view, std::string&) { return -1; }

int BatchEngineHost::askChoice(std::string_view, const std::vector<std::string>&) { return 0; }

void BatchEngineHost::engineMessage(std::string_view line) {
    // A string_view need not end in a null, so the length is passed as the precision.
    meru::trace::printf("catalog engine: %.*s", static_cast<int>(line.size()), line.data());
}

}  // namespace mrgendxf
