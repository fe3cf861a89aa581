/*
 * Turns counted texts into strings: BoundedText finds the end of the text, and TrimTextArgument
 * strips the blanks from that result.
 */
#include "text_argument.h"

#include <cstring>

namespace isoflat {

std::string BoundedText(TextArg arg) {
    if (!arg.text || arg.length <= 0) return {};
    // Looks at no more than length bytes; strlen could run past a text that has no NUL.
    const void* nul = std::memchr(arg.text, '\0', static_cast<size_t>(arg.length));
    const size_t n =
        nul ? static_cast<size_t>(static_cast<const char*>(nul) - arg.text) : static_cast<size_t>(arg.length);
    return std::string(arg.text, n);
}

std::string TrimTextArgument(TextArg arg) {
    const std::string text = BoundedText(arg);
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return " ";
    const size_t last = text.find_last_not_of(' ');
    // For "  M8 " with length 5, first is 2 and last is 3, so two characters remain.
    return text.substr(first, last - first + 1);
}

}  // namespace isoflat
