#include "number_text.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace ivelt {

namespace {

constexpr int kDigits = 15;

// The significant digits (no trailing zeros) and the decimal exponent of v rounded to 15 digits.
struct Decimal {
    std::string digits;
    int exponent = 0;  // v = 0.d1d2d3... * 10^(exponent + 1), i.e. d1 stands at 10^exponent
};

Decimal decompose(double magnitude) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, kDigits - 1);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));  // d.ddddddddddddddde+XX
    size_t e = s.find('e');
    Decimal d;
    d.digits += s[0];
    if (e > 2) d.digits += s.substr(2, e - 2);
    d.exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string fixed(const Decimal& d, bool leadingZero) {
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= 0) {
        const int intDigits = d.exponent + 1;
        std::string out = d.digits.substr(0, static_cast<size_t>(std::min(n, intDigits)));
        if (n < intDigits) out.append(static_cast<size_t>(intDigits - n), '0');
        if (n > intDigits) out += "." + d.digits.substr(static_cast<size_t>(intDigits));
        return out;
    }
    std::string out = leadingZero ? "0." : ".";
    out.append(static_cast<size_t>(-d.exponent - 1), '0');
    return out + d.digits;
}

std::string scientific(const Decimal& d) {
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += d.exponent < 0 ? "E-" : "E+";
    int e = std::abs(d.exponent);
    if (e < 10) out += '0';
    return out + std::to_string(e);
}

}  // namespace

std::string numberText(double v, NumberStyle style) {
    const bool padded = style == NumberStyle::Padded;
    if (v == 0) return padded ? " 0" : "0";  // -0 as well
    const bool negative = v < 0;
    Decimal d = decompose(negative ? -v : v);
    const int n = static_cast<int>(d.digits.size());
    // Fixed while integer digits plus decimal places (leading zeros after the point included)
    // number at most 15.
    const int width = d.exponent >= 0 ? std::max(d.exponent + 1, n) : -d.exponent - 1 + n;
    std::string body = width <= kDigits ? fixed(d, !padded) : scientific(d);
    return (negative ? "-" : (padded ? " " : "")) + body;
}

}  // namespace ivelt
