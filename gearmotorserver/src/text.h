// Text positions as the designation rules use them: 1-based, and reading past the end (or before
// the start) gives an empty text.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace ivelt::text {

// The character at 1-based pos, or '\0' (the empty text) outside the string.
inline char at(std::string_view s, long pos) {
    return pos >= 1 && static_cast<size_t>(pos) <= s.size() ? s[static_cast<size_t>(pos - 1)] : '\0';
}

// Up to len characters from 1-based start (all to the end when len < 0).
inline std::string mid(std::string_view s, long start, long len = -1) {
    if (start < 1) start = 1;
    if (static_cast<size_t>(start) > s.size()) return {};
    size_t from = static_cast<size_t>(start - 1);
    size_t n = len < 0 ? std::string_view::npos : static_cast<size_t>(len);
    return std::string(s.substr(from, n));
}

inline std::string left(std::string_view s, size_t n) { return std::string(s.substr(0, n)); }

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

inline bool oneOf(std::string_view s, std::initializer_list<std::string_view> set) {
    for (std::string_view v : set)
        if (s == v) return true;
    return false;
}

inline bool contains(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// The last of the letters in set that occurs in s, or the empty text.
inline std::string lastOf(std::string_view s, std::string_view set) {
    for (size_t i = s.size(); i-- > 0;)
        if (set.find(s[i]) != std::string_view::npos) return std::string(1, s[i]);
    return {};
}

// Appends characters from 1-based pos while pos is inside s and the character is none of stops;
// pos ends on the stop character (or past the end).
inline std::string readUntil(std::string_view s, long& pos, std::string_view stops) {
    std::string out;
    while (static_cast<size_t>(pos) <= s.size() && stops.find(at(s, pos)) == std::string_view::npos) {
        out += at(s, pos);
        ++pos;
    }
    return out;
}

inline void skipBlanks(std::string_view s, long& pos) {
    while (static_cast<size_t>(pos) <= s.size() && at(s, pos) == ' ') ++pos;
}

// The first run of digits in s (empty when there is none).
inline std::string firstDigitRun(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && !isDigit(s[i])) ++i;
    size_t j = i;
    while (j < s.size() && isDigit(s[j])) ++j;
    return std::string(s.substr(i, j - i));
}

// A run of digits as a whole number, held at a large bound instead of overflowing.
inline long digitValue(std::string_view digits) {
    long v = 0;
    for (char c : digits) {
        v = v * 10 + (c - '0');
        if (v > 1000000000L) return 1000000000L;
    }
    return v;
}

}  // namespace ivelt::text
