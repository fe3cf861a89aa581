// Fuzzes the viewer's command line: the input's NUL bytes separate the arguments; one argument
// with a double quote takes the viewer's own split. Checks what the split keeps.
#include "meru/viewer/command_line.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace meru::viewer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\0', start);
        if (end == std::string_view::npos) end = text.size();
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    ParseCmdLine(args, [](const std::string&) { return true; });
    std::size_t kept = 0;
    for (const std::string& token : SplitQuotedCommandLine(text)) {
        if (token.empty() || token.size() > text.size()) std::abort();
        kept += token.size();
    }
    if (kept > text.size()) std::abort();
    return 0;
}
