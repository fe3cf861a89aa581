/*
 * Moves one position through a text and turns what stands there into words, numbers and lines,
 * throwing a ParseError with the offset where reading failed. The number readers skip white, parse
 * with from_chars, which ignores the locale, note where the value began and what it was called,
 * and move the position last. A number that fails therefore leaves the cursor on the offending
 * word, which the message quotes.
 */
#include "VEFTextCursor.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace mriso::vef {

namespace {

// Control characters count as white too. Without the cast, bytes from 128 up would be negative
// where char is signed and would pass as white.
bool isWhite(char c) { return static_cast<unsigned char>(c) <= 32; }

// The longest word a message quotes.
constexpr std::size_t kQuotedWord = 40;

}  // namespace

std::size_t LineAt(std::string_view text, std::size_t pos) {
    pos = std::min(pos, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}

void TextCursor::Fail(std::size_t pos, std::string why) const { throw ParseError{pos, std::move(why)}; }

std::string TextCursor::WordAt(std::size_t pos) const {
    std::string word;
    for (; pos < m_text.size() && !isWhite(m_text[pos]) && word.size() < kQuotedWord; ++pos) word += m_text[pos];
    if (pos < m_text.size() && !isWhite(m_text[pos])) word += "...";
    return word;
}

void TextCursor::notANumber(const char* what, const char* kind) const {
    if (AtEnd()) Fail(m_pos, std::string("the text ends before ") + what);
    Fail(m_pos, std::string(what) + " is '" + WordAt(m_pos) + "', not " + kind);
}

void TextCursor::SkipWhite() {
    while (m_pos < m_text.size() && isWhite(m_text[m_pos])) ++m_pos;
}

// Gives at most max - 1 characters and swallows the one white character that ends the word. At the
// limit the rest stays for the next read. Leading white is not skipped, so a caller that has not
// skipped it gets an empty word.
std::string TextCursor::Word(std::size_t max) {
    std::string word;
    while (m_pos < m_text.size() && word.size() + 1 < max) {
        const char c = m_text[m_pos++];
        if (isWhite(c)) break;
        word += c;
    }
    return word;
}

int TextCursor::Integer(const char* what) {
    SkipWhite();
    const char* begin = m_text.data() + m_pos;
    const char* end = m_text.data() + m_text.size();
    if (begin < end && *begin == '+') ++begin;
    // Parsed as long, so that where long is wider a value beyond int is seen and refused instead
    // of wrapping.
    long value = 0;
    const auto [next, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || value < INT_MIN || value > INT_MAX) notANumber(what, "an integer");
    noteValue(m_pos, what);
    m_pos = static_cast<std::size_t>(next - m_text.data());
    return static_cast<int>(value);
}

unsigned long TextCursor::Unsigned(const char* what) {
    SkipWhite();
    const char* begin = m_text.data() + m_pos;
    const char* end = m_text.data() + m_text.size();
    if (begin < end && *begin == '+') ++begin;
    unsigned long value = 0;
    const auto [next, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc()) notANumber(what, "an unsigned integer");
    noteValue(m_pos, what);
    m_pos = static_cast<std::size_t>(next - m_text.data());
    return value;
}

double TextCursor::Real(const char* what) {
    SkipWhite();
    const char* begin = m_text.data() + m_pos;
    const char* end = m_text.data() + m_text.size();
    if (begin < end && *begin == '+' && begin + 1 < end && begin[1] != '-') ++begin;
    double value = 0;
    const auto [next, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars also accepts inf and nan, which isfinite turns away; 1e999 already fails as out
    // of range.
    if (ec != std::errc() || !std::isfinite(value)) notANumber(what, "a finite number");
    noteValue(m_pos, what);
    m_pos = static_cast<std::size_t>(next - m_text.data());
    return value;
}

CVec3 TextCursor::Vector(const char* what) {
    // Separate statements fix the order x, y, z; as arguments of one call the reads could run in
    // any order.
    const double x = Real(what);
    const double y = Real(what);
    const double z = Real(what);
    return CVec3(x, y, z);
}

std::string_view TextCursor::Line() {
    const std::size_t start = m_pos;
    std::size_t end = m_text.find('\n', start);
    if (end == std::string_view::npos) end = m_text.size();
    m_pos = end < m_text.size() ? end + 1 : end;
    std::string_view line = m_text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace mriso::vef
