#include "tivrend/value_rules.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tivrend/checked.h"

namespace tivrend {

namespace {

[[noreturn]] void badBound(const char* bound) {
    throw PartFault(std::string("the value rule's bound \"") + bound + "\" does not read");
}

void skipSpaces(const char*& p) {
    while (*p == ' ') ++p;
}

bool readNumber(const char*& p, double& x) {
    if (!(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.')) return false;
    char* end = nullptr;
    x = std::strtod(p, &end);
    p = end;
    return true;
}

// "V(n)": the value n.
bool readValue(const char*& p, const Values& v, double& x, const char* bound) {
    if (p[0] != 'V' || p[1] != '(') return false;
    char* end = nullptr;
    const long k = std::strtol(p + 2, &end, 10);
    if (end == p + 2 || *end != ')') badBound(bound);
    x = v(static_cast<int32_t>(k));
    p = end + 1;
    return true;
}

double readTerm(const char*& p, const Values& v, const char* bound);

// "leg(a, b)", a and b terms: the other leg of a right triangle whose hypotenuse is a and one leg b,
// the square root of a² - b² (where a line at b from a circle's centre crosses the circle of radius
// a). Not a number where b is longer than a: every rule on it then refuses. "leg0(a, b)" is the
// same leg, 0 where b reaches a (a line that passes the circle, where the rule asks no more than
// it asks of the circle's centre).
bool readLeg(const char*& p, const Values& v, double& x, const char* bound) {
    const std::string_view s(p);
    const bool zeroPast = s.substr(0, 5) == "leg0(";
    if (!zeroPast && s.substr(0, 4) != "leg(") return false;
    p += zeroPast ? 5 : 4;
    skipSpaces(p);
    const double a = readTerm(p, v, bound);
    skipSpaces(p);
    if (*p++ != ',') badBound(bound);
    skipSpaces(p);
    const double b = readTerm(p, v, bound);
    skipSpaces(p);
    if (*p++ != ')') badBound(bound);
    x = zeroPast && !(b * b < a * a) ? 0.0 : std::sqrt(a * a - b * b);
    return true;
}

// One term: a number, V(n), a number times V(n) ("0.7 V(28)"), or V(n) over a number ("V(17)/2"),
// or a leg ("leg(V(57)/2, V(55)/2)", "leg0(V(57)/2, V(55)/2)").
double readTerm(const char*& p, const Values& v, const char* bound) {
    double factor = 1, x = 0;
    const bool number = readNumber(p, factor);
    skipSpaces(p);
    if (!readValue(p, v, x, bound) && !readLeg(p, v, x, bound)) {
        if (!number) badBound(bound);
        return factor;
    }
    skipSpaces(p);
    if (*p == '/') {
        ++p;
        skipSpaces(p);
        double divisor = 0;
        if (!readNumber(p, divisor) || divisor == 0) badBound(bound);
        x /= divisor;
    }
    return factor * x;
}

}  // namespace

double ValueRuleBound(const char* bound, const Values& v) {
    const char* p = bound;
    double sum = 0, sign = 1;
    for (;;) {
        skipSpaces(p);
        sum += sign * readTerm(p, v, bound);
        skipSpaces(p);
        if (*p == '\0') return sum;
        if (*p != '+' && *p != '-') badBound(bound);
        sign = *p == '+' ? 1 : -1;
        ++p;
    }
}

void CheckValueRules(const char* routine, const Values& v, int32_t view, std::span<const ValueRule> rules) {
    for (const ValueRule& rule : rules) {
        if (rule.views != 0 && !(view >= 0 && view < 32 && (rule.views >> view & 1u))) continue;
        if (rule.whileOn != 0 && v(rule.whileOn) == 0) continue;
        const double x = v(rule.k);
        if (rule.zeroIsNone && x == 0) continue;
        const double b = ValueRuleBound(rule.bound, v);
        const bool above = rule.relation == '>';
        if (above ? x > b : x < b) continue;
        const std::string bound = rule.bound;
        const std::string shown = Num(b);
        Refuse(routine, std::string(rule.name) + " V(" + std::to_string(rule.k) + ") = " + Num(x) + " must be " +
                            (above ? "above " : "below ") + (bound == shown ? shown : bound + " = " + shown));
    }
}

}  // namespace tivrend
