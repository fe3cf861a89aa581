#include "STEPReadParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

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

// The leading number of a value after an optional sign; false when none starts there.
template <class T>
bool leadingNumber(const std::string& value, T& out) {
    const char* first = value.data();
    const char* last = first + value.size();
    while (first != last && (*first == ' ' || *first == '\t')) ++first;
    if (first != last && *first == '+') ++first;
    const auto result = std::from_chars(first, last, out);
    return result.ec == std::errc();
}

// The value read whole as a real after an optional sign: "2-0." and "0x1p2" are none.
bool wholeNumber(const std::string& value, double& out) {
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
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && (c == ',' || c == ')')) {
            std::string value = TrimBlanks(text.substr(0, i));
            text.erase(0, i);
            return value;
        }
    }
    std::string value;
    value.swap(text);
    return value;
}

int ParseOptionalReference(std::string& text) {
    std::string value = NextToken(text);
    TrimLeading(value);
    value = TrimBlanks(value);
    if (value == "*") return kSTEPDerived;
    if (value == "$") return kSTEPOmitted;
    if (value.size() < 2 || value[0] != '#' || !std::isdigit(static_cast<unsigned char>(value[1])))
        throw STEPParseError("'" + value + "' is no entity reference");
    int number = 0;
    const auto result = std::from_chars(value.data() + 1, value.data() + value.size(), number);
    if (result.ec != std::errc()) throw STEPParseError("'" + value + "' is no entity reference");
    return number;
}

int ParseReference(std::string& text) {
    const int number = ParseOptionalReference(text);
    if (number == kSTEPOmitted) throw STEPParseError("'$' where an entity reference is required");
    return number;
}

bool ParseBoolean(std::string& text) {
    const std::string value = TrimBlanks(NextToken(text));
    return value == ".T." || value == ".t." || value == ".TRUE." || value == ".true.";
}

int ParseInteger(std::string& text) {
    const std::string value = NextToken(text);
    if (value.empty() || value == "$") return 0;
    int number = 0;
    if (!leadingNumber(value, number)) throw STEPParseError("'" + value + "' is no integer");
    return number;
}

double ParseReal(std::string& text) {
    const std::string value = TrimBlanks(NextToken(text));
    if (value.empty() || value == "$") return 0.0;
    double number = 0.0;
    if (!wholeNumber(value, number) || !std::isfinite(number))
        throw STEPParseError("'" + value + "' is no real number");
    return number;
}

std::string ParseString(std::string& text) {
    const size_t open = firstNonBlank(text);
    if (open == text.size() || text[open] != '\'') {
        NextToken(text);
        return std::string();
    }
    std::string value;
    for (size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] != '\'') {
            value += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\'') {
            value += '\'';
            ++i;
            continue;
        }
        text.erase(0, i + 1);
        return value;
    }
    throw STEPParseError("text without closing apostrophe");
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
