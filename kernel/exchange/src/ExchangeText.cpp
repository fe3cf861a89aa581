/*
 * Appends reals to text in fixed, general or shortest form, each value passing through
 * NoteWrittenReal first.
 */
#include "ExchangeText.h"

#include <charconv>

#include "WrittenReals.h"

namespace mriso::text {

namespace {
template <typename... Args>
void append(std::string& out, double value, Args... args) {
    NoteWrittenReal(value);
    char buffer[400];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, args...);
    // A result too long for the buffer appends nothing at all, so a large value in fixed form
    // limits the precision that fits.
    if (r.ec == std::errc()) out.append(buffer, r.ptr);
}
}  // namespace

void AppendFixed(std::string& out, double value, int precision) {
    append(out, value, std::chars_format::fixed, precision);
}

std::string Fixed(double value, int precision) {
    std::string s;
    AppendFixed(s, value, precision);
    return s;
}

// Six significant digits: 1234567 becomes 1.23457e+06.
void AppendGeneral(std::string& out, double value) { append(out, value, std::chars_format::general, 6); }

void AppendShortest(std::string& out, double value) { append(out, value); }

}  // namespace mriso::text
