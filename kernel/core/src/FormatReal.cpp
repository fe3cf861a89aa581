#include "FormatReal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "WrittenReals.h"

namespace {

// The decimals of the usual form, and the most a kept value is given: a ten-thousandth of a
// nanometre is below any precision a file declares.
constexpr int kUsualDecimals = 5;
constexpr double kUsualScale = 1e5;  // 10 to the usual decimals
constexpr int kMostDecimals = 10;
// The rounding a value held in single precision carries, relative to its size (two of its last
// bits: a control divided by its weight, moved by its solid's placement), and the distance below
// which any two values are one.
constexpr double kStoredRounding = 0x1p-22;
constexpr double kSmallestKept = 5e-11;

thread_local int keptScopes = 0;

// "%.<decimals>f" of the value into buffer, trailing "0" characters removed.
void fixed(double value, int decimals, char* buffer) {
    auto result = std::to_chars(buffer, buffer + kFormatRealBufferSize - 1, value, std::chars_format::fixed, decimals);
    std::size_t length = result.ec == std::errc() ? std::size_t(result.ptr - buffer) : 0;
    buffer[length] = '\0';
    while (length > 0 && buffer[length - 1] == '0') buffer[--length] = '\0';
}

// The fewest decimals, from the usual five on, that hold the value within the rounding of single
// precision (its last bits carry no detail a reader should keep).
int keptDecimals(double value) {
    const double rounding = std::max(kStoredRounding * std::fabs(value), kSmallestKept);
    double scale = kUsualScale;
    for (int decimals = kUsualDecimals; decimals < kMostDecimals; ++decimals, scale *= 10)
        if (std::fabs(std::nearbyint(value * scale) / scale - value) <= rounding) return decimals;
    return kMostDecimals;
}

}  // namespace

// std::to_chars rounds exactly as printf's "%.5f" does but never follows the process locale.
char* FormatReal(double value, char* buffer) {
    mriso::NoteWrittenReal(value);
    fixed(value, keptScopes > 0 && std::isfinite(value) ? keptDecimals(value) : kUsualDecimals, buffer);
    return buffer;
}

std::string FormatReal(double value) {
    char buffer[kFormatRealBufferSize];
    return FormatReal(value, buffer);
}

KeepStoredDigits::KeepStoredDigits() { ++keptScopes; }

KeepStoredDigits::~KeepStoredDigits() { --keptScopes; }
