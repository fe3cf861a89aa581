/*
 * Reads command lines of bounded length and converts numbers to and from text without the process
 * locale. A number that cannot be read becomes 0, so callers cannot tell it from a written 0.
 */
#include "CommandText.h"

#include <charconv>
#include <cmath>
#include <istream>

namespace mriso {

// A last line without a line end still counts as a line; End means that not one character was
// left. After TooLong the rest of the line stays in the stream.
LineRead ReadCommandLine(std::istream& in, std::string& line, std::size_t limit) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    if (!buf) return LineRead::End;
    bool any = false;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            break;
        }
        any = true;
        if (c == '\n') break;
        if (line.size() == limit + 1) return LineRead::TooLong;  // limit text + a CR still fit
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The loop lets one character past the limit through for a CR; if it was text, the line is
    // refused here.
    if (line.size() > limit) return LineRead::TooLong;
    return any ? LineRead::Line : LineRead::End;
}

namespace {

const char* numberStart(std::string_view text, const char*& last) {
    const char* first = text.data();
    last = first + text.size();
    while (first != last && (*first == ' ' || *first == '\t')) ++first;
    // std::from_chars takes no leading plus, so it is skipped here; "+-5" must not then read as
    // -5.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return last;  // "+-": no number
    }
    return first;
}

}  // namespace

int LeadingInteger(std::string_view text) {
    const char* last = nullptr;
    const char* first = numberStart(text, last);
    int value = 0;
    if (std::from_chars(first, last, value).ec != std::errc()) return 0;
    return value;
}

// "2.5mm" gives 2.5. The words inf and nan, which from_chars accepts, give 0, as does a value out
// of range.
double LeadingReal(std::string_view text) {
    const char* last = nullptr;
    const char* first = numberStart(text, last);
    double value = 0;
    if (std::from_chars(first, last, value).ec != std::errc()) return 0;
    return std::isfinite(value) ? value : 0;
}

std::string FixedSix(double value) {
    // The largest double needs 309 digits before the point, so 400 characters hold any value with
    // its sign and six decimals.
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, r.ptr);
}

}  // namespace mriso
