/*
 * Reads the text of a value file into numbered records, numbers under V(k) and texts under T(k).
 * The text is cut line by line, each line is split into kind, index and value, and the value is
 * then stored in an array slot or a fixed-width field. The first bad line stops the parse with its
 * line number, and no request is returned.
 */
#include "partrun/value_file.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace partrun {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "V(12) = 40 # reason" -> kind 'V', index 12, value text "40".
struct Line {
    char kind = 0;
    int index = 0;
    std::string_view value;
};

std::optional<Line> splitLine(std::string_view s) {
    Line line;
    if (s.size() < 4 || (s[0] != 'V' && s[0] != 'T') || s[1] != '(') return std::nullopt;
    line.kind = s[0];
    size_t close = s.find(')');
    // Position 2 would be empty brackets, and past 5 there are more than three digits, so the
    // index below stays under 1000 and cannot overflow: "V(311)" closes at 5.
    if (close == std::string_view::npos || close == 2 || close > 5) return std::nullopt;
    for (size_t i = 2; i < close; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        line.index = line.index * 10 + (s[i] - '0');
    }
    std::string_view rest = trim(s.substr(close + 1));
    if (rest.empty() || rest[0] != '=') return std::nullopt;
    rest = rest.substr(1);
    if (line.kind == 'V') {
        rest = trim(rest.substr(0, rest.find('#')));
    } else {
        // A text is quoted so that it may hold blanks and "#".
        rest = trim(rest);
        if (rest.size() < 2 || rest[0] != '"') return std::nullopt;
        // The text ends at the next quote, with no escape, so it cannot hold one itself.
        size_t end = rest.find('"', 1);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view after = trim(rest.substr(end + 1));
        if (!after.empty() && after[0] != '#') return std::nullopt;
        rest = rest.substr(1, end - 1);
    }
    line.value = rest;
    return line;
}

bool parseNumber(std::string_view text, double* out) {
    if (text.empty()) return false;
    std::string s(text);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // The whole text must be used up, so "40mm" fails; the finite test turns away inf, nan and
    // overflow such as 1e999.
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

}  // namespace

void PartRequest::setText(int k, std::string_view text) {
    std::string& t = texts;
    size_t at = static_cast<size_t>(k - 1) * kTextLength;
    // Blanks go in first, so a shorter text leaves nothing of an earlier one in the field.
    t.replace(at, kTextLength, std::string(kTextLength, ' '));
    t.replace(at, std::min<size_t>(text.size(), kTextLength), text.substr(0, kTextLength));
}

std::optional<PartRequest> parseValues(std::string_view text, std::string* error) {
    PartRequest request;
    int number = 0;
    auto fail = [&](const char* what) {
        if (error) *error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (!text.empty()) {
        ++number;
        size_t nl = text.find('\n');
        std::string_view s = trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Skipped lines are counted already, so the number in an error matches the line in the
        // file.
        if (s.empty() || s[0] == '#') continue;
        auto line = splitLine(s);
        if (!line) return fail("expected V(k) = number or T(k) = \"text\"");
        if (line->index < 1 || line->index > kRecordCount) return fail("index outside 1 to 311");
        if (line->kind == 'T') {
            if (line->value.size() > kTextLength) return fail("text longer than 80 characters");
            // A later line for the same record replaces the earlier one, for texts and numbers
            // alike.
            request.setText(line->index, line->value);
        } else if (!parseNumber(line->value, &request.values[line->index - 1])) {
            return fail("not a finite number");
        }
    }
    return request;
}

bool hasValueLine(std::string_view text) {
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view s = trim(text.substr(0, nl));
        // Any such line counts, even one that parseValues would refuse.
        if (!s.empty() && s[0] != '#') return true;
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    }
    return false;
}

}  // namespace partrun
