#include "STEPReadParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

size_t firstNonBlank(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

bool expectChar(std::string& text, char c) {
    const size_t i = firstNonBlank(text);
    if (i == text.size()) throw STEPParseError(std::string("record ends where '") + c + "' was expected");
    if (text[i] != c) return false;
    text.erase(0, i + 1);
    return true;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A text without its leading and trailing blanks (" " only).
std::string_view trimmedBlanks(std::string_view text) {
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The value NextToken hands out, without copying it: blank-trimmed up to the first "," or ")"
// outside quotes, which `end` is set to; the whole text (untrimmed) without a delimiter.
std::string_view nextValue(const std::string& text, size_t& end) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && (c == ',' || c == ')')) {
            end = i;
            return trimmedBlanks(std::string_view(text).substr(0, i));
        }
    }
    end = text.size();
    return text;
}

// The leading number of a value after an optional sign; false when none starts there.
template <class T>
bool leadingNumber(std::string_view value, T& out) {
    const char* first = value.data();
    const char* last = first + value.size();
    while (first != last && (*first == ' ' || *first == '\t')) ++first;
    if (first != last && *first == '+') ++first;
    const auto result = std::from_chars(first, last, out);
    return result.ec == std::errc();
}

// The value read whole as a real after an optional sign: "2-0." and "0x1p2" are none.
bool wholeNumber(std::string_view value, double& out) {
    const char* first = value.data();
    const char* last = first + value.size();
    if (first != last && *first == '+') ++first;
    const auto result = std::from_chars(first, last, out);
    return result.ec == std::errc() && result.ptr == last;
}

}  // namespace

std::string TrimBlanks(std::string text) {
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return std::string();
    const size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

std::string ToUpper(std::string text) {
    // Without a branch, so that the loop takes many characters at once.
    for (char& c : text) c = char(c ^ (static_cast<unsigned char>(c - 'a') < 26 ? 0x20 : 0));
    return text;
}

void TrimLeading(std::string& text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) throw STEPParseError("empty value");
    text.erase(0, begin);
}

bool ExpectOpenParen(std::string& text) { return expectChar(text, '('); }
bool ExpectCloseParen(std::string& text) { return expectChar(text, ')'); }
bool ExpectComma(std::string& text) { return expectChar(text, ','); }

std::string NextToken(std::string& text) {
    size_t end = 0;
    const std::string_view value = nextValue(text, end);
    if (end == text.size()) {
        std::string whole;
        whole.swap(text);
        return whole;
    }
    std::string token(value);
    text.erase(0, end);
    return token;
}

int ParseOptionalReference(std::string& text) {
    size_t end = 0;
    std::string_view value = nextValue(text, end);
    const size_t lead = value.find_first_not_of(" \t");
    if (lead == std::string_view::npos) throw STEPParseError("empty value");
    value = trimmedBlanks(value.substr(lead));
    int number = 0;
    if (value == "*")
        number = kSTEPDerived;
    else if (value == "$")
        number = kSTEPOmitted;
    else if (value.size() < 2 || value[0] != '#' || !std::isdigit(static_cast<unsigned char>(value[1])) ||
             std::from_chars(value.data() + 1, value.data() + value.size(), number).ec != std::errc())
        throw STEPParseError("'" + std::string(value) + "' is no entity reference");
    text.erase(0, end);
    return number;
}

int ParseReference(std::string& text) {
    const int number = ParseOptionalReference(text);
    if (number == kSTEPOmitted) throw STEPParseError("'$' where an entity reference is required");
    return number;
}

bool ParseBoolean(std::string& text) {
    size_t end = 0;
    const std::string_view value = trimmedBlanks(nextValue(text, end));
    const bool truth = value == ".T." || value == ".t." || value == ".TRUE." || value == ".true.";
    text.erase(0, end);  // the value's view ends here
    return truth;
}

int ParseInteger(std::string& text) {
    size_t end = 0;
    const std::string_view value = nextValue(text, end);
    int number = 0;
    if (!value.empty() && value != "$" && !leadingNumber(value, number))
        throw STEPParseError("'" + std::string(value) + "' is no integer");
    text.erase(0, end);
    return number;
}

double ParseReal(std::string& text) {
    size_t end = 0;
    const std::string_view value = trimmedBlanks(nextValue(text, end));
    double number = 0.0;
    if (!value.empty() && value != "$" && (!wholeNumber(value, number) || !std::isfinite(number)))
        throw STEPParseError("'" + std::string(value) + "' is no real number");
    text.erase(0, end);
    return number;
}

std::string ParseString(std::string& text) {
    const size_t open = firstNonBlank(text);
    if (open == text.size() || text[open] != '\'') {
        NextToken(text);
        return std::string();
    }
    std::string value;
    for (size_t from = open + 1;;) {
        const size_t quote = text.find('\'', from);
        if (quote == std::string::npos) throw STEPParseError("text without closing apostrophe");
        value.append(text, from, quote - from);
        if (quote + 1 < text.size() && text[quote + 1] == '\'') {
            value += '\'';
            from = quote + 2;
            continue;
        }
        text.erase(0, quote + 1);
        return value;
    }
}

size_t ListItemEnd(const std::string& text, size_t from) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (depth == 0 && (c == ',' || c == ')'))
            return i;
    }
    return text.size();
}

int FindKeyword(const std::string& keyword, const std::string& text) {
    if (keyword.empty()) return -1;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(keyword, from);
        if (at == std::string::npos) return -1;
        size_t next = at + keyword.size();
        if (next >= text.size()) throw STEPParseError("record ends after " + keyword);
        const bool startsName = at == 0 || !isNameChar(text[at - 1]);
        while (next < text.size() && (text[next] == ' ' || text[next] == '\t')) ++next;
        if (startsName && next < text.size() && text[next] == '(') return int(next + 1);
        from = at + 1;
    }
}

bool ExtractKeywordParams(const std::string& keyword, const std::string& text, std::string& parameters) {
    const int start = FindKeyword(keyword, text);
    if (start < 0) return false;
    int depth = 1;
    bool quoted = false;
    for (size_t i = size_t(start); i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0) {
            parameters = text.substr(size_t(start), i - size_t(start));
            return true;
        }
    }
    throw STEPParseError("unbalanced parentheses after " + keyword);
}
