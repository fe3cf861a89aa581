#include "meru/catalog/number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "meru/plain_text.h"

namespace meru::catalog {
std::optional<ParsedNumber> parseLeadingNumber(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && isSpace(t[i])) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    size_t numStart = i;
    size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && isDigit(t[j])) {
            while (j < t.size() && isDigit(t[j])) ++j;
            i = j;
        }
    }
    double v = 0;
    auto r = std::from_chars(t.data() + numStart, t.data() + i, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves v unchanged: give what strtod gives.
        size_t e = t.find_first_of("eE", numStart);
        bool tiny = e != std::string_view::npos && e < i && t.substr(e + 1, 1) == "-";
        v = tiny ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        return std::nullopt;
    }
    return ParsedNumber{negative ? -v : v, i};
}

double leadingNumberOr0(std::string_view text) {
    auto n = parseLeadingNumber(text);
    return n ? n->value : 0.0;
}

int leadingIntOr0(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && isSpace(t[i])) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    long long v = 0;
    while (i < t.size() && isDigit(t[i])) {
        v = std::min<long long>(v * 10 + (t[i] - '0'), 1LL << 40);
        ++i;
    }
    if (negative) v = -v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

std::string formatFixed(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 30);
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) return "0";
    return std::string(buf, r.ptr);
}

std::string formatInt(long long value) { return std::to_string(value); }

std::string formatIntPadded(long long value, int width, int minDigits) {
    minDigits = std::clamp(minDigits, 0, 200);
    width = std::clamp(width, 0, 200);
    bool negative = value < 0;
    std::string digits = std::to_string(negative ? -(unsigned long long)value : (unsigned long long)value);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    if (negative) digits.insert(0, 1, '-');
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

}  // namespace meru::catalog
