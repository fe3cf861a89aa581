#include "FormatReal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "WrittenReals.h"

namespace {

// The decimals of the usual form, and the most a kept value is given: a ten-thousandth of a
// nanometre is below any precision a file declares.
constexpr int kUsualDecimals = 5;
constexpr int kMostDecimals = 10;
// The rounding a value held in single precision carries, relative to its size (two of its last
// bits: a control divided by its weight, moved by its solid's placement), and the distance below
// which any two values are one.
constexpr double kStoredRounding = 0x1p-22;
constexpr double kSmallestKept = 5e-11;

thread_local int keptScopes = 0;

// "%.<decimals>f" of the value into buffer, trailing "0" characters removed; its length.
std::size_t fixed(double value, int decimals, char* buffer) {
    auto result = std::to_chars(buffer, buffer + kFormatRealBufferSize - 1, value, std::chars_format::fixed, decimals);
    std::size_t length = result.ec == std::errc() ? std::size_t(result.ptr - buffer) : 0;
    buffer[length] = '\0';
    while (length > 0 && buffer[length - 1] == '0') buffer[--length] = '\0';
    return length;
}

// Whether the text stands for the value within its single-precision rounding.
bool holds(const char* text, std::size_t length, double value) {
    double read = 0;
    std::from_chars(text, text + length, read);
    return std::fabs(read - value) <= std::max(kStoredRounding * std::fabs(value), kSmallestKept);
}

}  // namespace

// std::to_chars rounds exactly as printf's "%.5f" does but never follows the process locale (nor
// does std::from_chars).
char* FormatReal(double value, char* buffer) {
    mriso::NoteWrittenReal(value);
    std::size_t length = fixed(value, kUsualDecimals, buffer);
    if (keptScopes > 0 && std::isfinite(value))
        for (int decimals = kUsualDecimals + 1; decimals <= kMostDecimals && !holds(buffer, length, value); ++decimals)
            length = fixed(value, decimals, buffer);
    return buffer;
}

std::string FormatReal(double value) {
    char buffer[kFormatRealBufferSize];
    return FormatReal(value, buffer);
}

KeepStoredDigits::KeepStoredDigits() { ++keptScopes; }

KeepStoredDigits::~KeepStoredDigits() { --keptScopes; }
