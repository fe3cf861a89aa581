#include "meru/catalog/rule_text.h"

#include <array>
#include <cmath>

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/number_text.h"
#include "meru/plain_text.h"

namespace meru::catalog {
namespace {

constexpr double kTolerance = 1e-8;

// The basic series R20 of ISO 3 (DIN 323), rounded.
constexpr std::array<double, 20> kR20{1.00, 1.12, 1.25, 1.40, 1.60, 1.80, 2.00, 2.24, 2.50, 2.80,
                                      3.15, 3.55, 4.00, 4.50, 5.00, 5.60, 6.30, 7.10, 8.00, 9.00};

bool startsBound(char c) { return isDigit(c) || c == '.' || c == '-'; }

// A bound text: absent unless it starts with a digit, "." or "-" (after blanks).
bool readBound(std::string_view t, double& v) {
    t = trimSpaces(t);
    if (t.empty() || !startsBound(t.front())) return false;
    v = leadingNumberOr0(t);
    return true;
}

// Value text of a real with more than three decimals: cut to three, trailing zeros removed.
std::string referenceText(const CharacteristicValue& v) {
    std::string t = v.text;
    size_t dot = t.find('.');
    if (v.type != wdb::kTypeReal || dot == std::string::npos || t.size() - dot - 1 <= 3) return t;
    t.resize(dot + 4);
    while (t.size() > dot + 2 && t.back() == '0') t.pop_back();
    return t;
}

// The range normalisation: "[[a-b,s]]" -> "[a:b/s]".
std::string normaliseRange(std::string s) {
    if (s.size() >= 2 && s[0] == '[' && s[1] == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    bool afterColon = false;
    for (size_t i = 0; i < out.size(); ++i) {
        char& c = out[i];
        if (c == '-' && i >= 2 && !(out[i - 1] == ',' && i + 1 < out.size() && isDigit(out[i + 1]))) c = ':';
        if (c == ':') {
            afterColon = true;
        } else if (c == ',' && afterColon && i + 1 != out.size()) {
            c = '/';
            afterColon = false;
        } else if (c == ']') {
            afterColon = false;
        }
    }
    return out;
}

}  // namespace

std::optional<Interval> ParseInterval(std::string_view t, size_t pos, size_t& end) {
    if (pos >= t.size() || (t[pos] != '[' && t[pos] != '(')) return std::nullopt;
    Interval iv;
    iv.lowerIncluded = t[pos] == '[';
    size_t colon = pos + 1;
    while (colon < t.size() && t[colon] != ':') {
        char c = t[colon];
        if (c == ',' || c == '[' || c == '(' || c == ']' || c == ')') return std::nullopt;
        ++colon;
    }
    if (colon >= t.size()) return std::nullopt;
    size_t close = colon + 1;
    while (close < t.size() && t[close] != ']' && t[close] != ')') {
        char c = t[close];
        if (c == ',' || c == '[' || c == '(' || c == ':') return std::nullopt;
        ++close;
    }
    if (close >= t.size()) return std::nullopt;
    iv.upperIncluded = t[close] == ']';
    iv.hasLower = readBound(t.substr(pos + 1, colon - pos - 1), iv.lower);
    std::string_view upper = t.substr(colon + 1, close - colon - 1);
    size_t slash = upper.find('/');
    if (slash != std::string_view::npos) {
        std::string_view step = trimSpaces(upper.substr(slash + 1));
        if (!step.empty() && (step.front() == 'R' || step.front() == 'r')) {
            iv.series = leadingIntOr0(step.substr(1));
            if (iv.series == 0) iv.series = -1;  // an unknown series: only 1.00
        } else {
            iv.step = leadingNumberOr0(step);
        }
        upper = upper.substr(0, slash);
    }
    iv.hasUpper = readBound(upper, iv.upper);
    end = close + 1;
    return iv;
}

bool OnGrid(double x, double lower, double step) {
    double r = std::fmod(x - lower + step / 2, step);
    return std::fabs(r - step / 2) < kTolerance;
}

bool InSeries(double x, int series) {
    if (!(x > 0)) return false;
    size_t stride = series == 5 ? 4 : series == 10 ? 2 : series == 20 ? 1 : 20;
    double c = std::pow(10.0, std::floor(1.00000001 * std::log10(x)));
    double q = x / c;
    for (size_t i = 0; i < kR20.size(); i += stride)
        if (0.99999999 * q < kR20[i] && kR20[i] < 1.00000001 * q) return true;
    return false;
}

bool InInterval(double x, const Interval& iv) {
    if (iv.hasLower && !(x > iv.lower || (iv.lowerIncluded && std::fabs(x - iv.lower) < kTolerance))) return false;
    if (iv.hasUpper && !(x < iv.upper || (iv.upperIncluded && std::fabs(x - iv.upper) < kTolerance))) return false;
    if (iv.series != 0) return InSeries(x, iv.series);
    if (iv.step != 0) return OnGrid(x, iv.hasLower ? iv.lower : 0.0, iv.step);
    return true;
}

bool InNumericRule(std::string_view rule, double x) {
    size_t p = 0;
    while (p < rule.size()) {
        char c = rule[p];
        if (c == '[' || c == '(') {
            size_t end = 0;
            if (auto iv = ParseInterval(rule, p, end)) {
                if (InInterval(x, *iv)) return true;
                p = end;
            } else {
                ++p;
            }
            continue;
        }
        if (startsBound(c) || c == '+') {
            auto n = parseLeadingNumber(rule.substr(p));
            if (!n) {
                ++p;
                continue;
            }
            size_t after = p + n->length;
            while (after < rule.size() && rule[after] == ' ') ++after;
            if (after < rule.size() && (rule[after] == ',' || rule[after] == ']') &&
                std::fabs(x - n->value) < kTolerance)
                return true;
            p += n->length;
            continue;
        }
        ++p;
    }
    return false;
}

bool MatchPattern(std::string_view pattern, std::string_view value) {
    size_t p = 0, v = 0, starP = std::string_view::npos, starV = 0;
    while (v < value.size()) {
        if (p < pattern.size() && (pattern[p] == '%' || pattern[p] == value[v]) && pattern[p] != '*') {
            ++p;
            ++v;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starV = v;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            v = ++starV;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool InTextRule(std::string_view rule, std::string_view value) {
    std::string_view tail = rule;
    while (!tail.empty() && (tail.back() == ' ' || tail.back() == ']')) tail.remove_suffix(1);
    size_t digits = 0;
    while (digits < tail.size() && isDigit(tail[tail.size() - 1 - digits])) ++digits;
    if (digits >= 1 && digits <= 3 && digits < tail.size()) {
        int limit = leadingIntOr0(tail.substr(tail.size() - digits));
        if (static_cast<int>(value.size()) > limit) return false;
    }
    size_t p = 0;
    for (;;) {
        size_t open = rule.find('\'', p);
        if (open == std::string_view::npos) return false;
        size_t close = rule.find('\'', open + 1);
        if (close == std::string_view::npos) return false;
        if (MatchPattern(rule.substr(open + 1, close - open - 1), value)) return true;
        p = close + 1;
    }
}

bool CheckValue(std::string_view rule, bool isText, std::string_view value) {
    auto empty = [](std::string_view s) { return s.empty() || static_cast<signed char>(s.front()) < ' '; };
    if (empty(rule) || empty(value)) return false;
    if (isText) return InTextRule(rule, value);
    auto n = parseLeadingNumber(value);
    if (!n) return false;
    return InNumericRule(rule, n->value);
}

DelimiterSet EffectiveDelimiters(const CharacteristicTable& table, const RuleRecord& rule) {
    DelimiterSet d;
    if (rule.delimiterSet >= 0 && rule.delimiterSet < static_cast<int>(table.delimiters.size()))
        d = table.delimiters[static_cast<size_t>(rule.delimiterSet)];
    if (d.marker == '\0') d.marker = '$';
    if (d.terminator == '\0') d.terminator = '.';
    return d;
}

bool IsReferenceRange(std::string_view text, const DelimiterSet& d) {
    if (text.find(',') != std::string_view::npos) return false;
    if (text.size() < 4 || text.front() != '[' || text.back() != ']' || text[1] != d.marker) return false;
    std::string_view inner = text.substr(2, text.size() - 3);
    size_t term = inner.find(d.terminator);
    return term != std::string_view::npos && term > 0 && term + 1 == inner.size();
}

std::optional<std::string> ExpandRuleText(std::string_view text, const CharacteristicTable& table,
                                          const RuleRecord& rule, const ValueSet& values, bool rangeForm) {
    DelimiterSet d = EffectiveDelimiters(table, rule);
    std::string out;
    size_t p = 0;
    while (p < text.size()) {
        char c = text[p];
        size_t term = c == d.marker ? text.find(d.terminator, p + 1) : std::string_view::npos;
        if (term == std::string_view::npos) {
            out += c;
            ++p;
            continue;
        }
        std::string_view name = text.substr(p + 1, term - p - 1);
        const CharacteristicValue* found = nullptr;
        for (const auto& v : values)
            if (!name.empty() && v.identifier == name) {
                found = &v;
                break;
            }
        if (!found || !found->defined()) return std::nullopt;
        out += referenceText(*found);
        p = term + 1;
    }
    out = rangeForm ? normaliseRange(out) : std::string(trimSpaces(out));
    if (out.size() > kMaxValueText) out.resize(kMaxValueText);
    return out;
}

AdmissibleValue FindAdmissibleValue(std::string_view rule, int valueType) {
    AdmissibleValue r;
    if (valueType == wdb::kTypeText) {
        size_t open = rule.find('\'');
        size_t close = open == std::string_view::npos ? open : rule.find('\'', open + 1);
        if (close == std::string_view::npos) return r;
        r.value = std::string(rule.substr(open + 1, close - open - 1));
        size_t rest = close + 1;
        while (rest < rule.size() && (rule[rest] == ' ' || rule[rest] == ',')) ++rest;
        r.single = r.value.find_first_of("%*") == std::string::npos && rule.size() - rest <= 1;
        return r;
    }
    std::string_view scan = rule.substr(0, rule.find('('));
    for (size_t p = 0; p < scan.size(); ++p) {
        char c = scan[p];
        if (c == ',' || c == ':') {
            r.value = valueType == wdb::kTypeInteger ? "0" : "0.0";
            return r;
        }
        if (!(isDigit(c) ||
              ((c == '.' || c == '-') && p + 1 < scan.size() && (isDigit(scan[p + 1]) || scan[p + 1] == '.'))))
            continue;
        auto n = parseLeadingNumber(scan.substr(p));
        if (!n) continue;
        std::string_view number = scan.substr(p, n->length);
        r.value = std::string(number);
        size_t after = p + n->length;
        std::string_view rest = rule.substr(after);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (rest.size() <= 1) {
            r.single = true;
        } else if (rest.front() == ':') {
            std::string_view again = rest.substr(1);
            if (again.substr(0, number.size()) == number && again.size() == number.size() + 1) r.single = true;
        }
        return r;
    }
    return r;
}

}  // namespace meru::catalog
