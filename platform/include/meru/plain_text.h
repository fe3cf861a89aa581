// Character classes of the "C" locale and trimming of texts, byte by byte: independent of the
// process locale.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace meru {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Space, tab, line feed, carriage return, vertical tab and form feed (as isspace).
inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// Space and tab (as isblank).
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Without leading and trailing spaces and tabs.
inline std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}
// Without leading spaces.
inline std::string_view trimLeadingSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}
// Without trailing spaces.
inline std::string_view trimTrailingSpaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
// Without leading and trailing spaces.
inline std::string_view trimSpaces(std::string_view s) { return trimTrailingSpaces(trimLeadingSpaces(s)); }

// The path with a closing '/' (an empty path becomes "/").
inline std::string AppendSlash(std::string_view path) {
    std::string out(path);
    if (out.empty() || out.back() != '/') out += '/';
    return out;
}

}  // namespace meru
