// Numbers in texts, independent of the process locale: reading a leading decimal number (as the
// C library's strtod reads one, without hexadecimal and infinity forms) and printing with "%d",
// "%0*.*d" and "%.*lf" semantics.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace meru::catalog {

struct ParsedNumber {
    double value = 0;
    std::size_t length = 0;  // characters used, leading white space included
};
// Optional white space, sign, digits, optional fraction and exponent; nullopt without digits.
std::optional<ParsedNumber> parseLeadingNumber(std::string_view text);
// The leading number or 0 (as atof).
double leadingNumberOr0(std::string_view text);
// The leading integer or 0 (as atol: white space, sign, digits), saturated to 32 bits.
int leadingIntOr0(std::string_view text);

// "%.*f" of value with decimals digits (0..30); non-finite values print as "inf"/"nan".
std::string formatFixed(double value, int decimals);
// "%d"
std::string formatInt(long long value);
// "%0*.*d": at least minDigits digits (zero-padded), right-aligned in a field of width.
std::string formatIntPadded(long long value, int width, int minDigits);

}  // namespace meru::catalog
