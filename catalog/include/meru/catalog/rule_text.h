// Rule texts of characteristic tables: the admissible values of a rule characteristic.
//
// Numeric rules list numbers and intervals in brackets: "[5,8,10]", "[1:100/R10]" (preferred
// numbers of series R10), "[0:1/0.25]" (step), "(0:10]" (round brackets exclude a bound), "[:10]"
// (a bound that does not start with a digit, "." or "-" is absent). Text rules list quoted
// patterns: "['M%','X*']" ("%" one character, "*" any run), optionally followed by a maximum
// length of one to three digits: "['M*'] 3".
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "meru/catalog/characteristic_table.h"
#include "meru/catalog/value_set.h"

namespace meru::catalog {

struct Interval {
    bool hasLower = false, lowerIncluded = true;
    bool hasUpper = false, upperIncluded = true;
    double lower = 0, upper = 0;
    double step = 0;  // 0: none
    int series = 0;   // preferred-number series (5, 10, 20; another number: only 1.00); 0: none
};

// An interval starting at text[pos] ("[" or "("); end receives the position after it.
std::optional<Interval> ParseInterval(std::string_view text, std::size_t pos, std::size_t& end);
bool InInterval(double x, const Interval& iv);
// Whether x lies on the grid lower + k*step (lower 0 when absent).
bool OnGrid(double x, double lower, double step);
// Whether x is a preferred number of the series (R5, R10, R20 of ISO 3) in any decade.
bool InSeries(double x, int series);

bool InNumericRule(std::string_view rule, double x);
bool InTextRule(std::string_view rule, std::string_view value);
// "%" matches one character, "*" any run; case-sensitive.
bool MatchPattern(std::string_view pattern, std::string_view value);
// Rejects an empty rule or value (first byte, as a signed byte, below the blank) and a numeric
// value that does not read as a number; accepts when an element of the rule matches.
bool CheckValue(std::string_view rule, bool isText, std::string_view value);

// The references "<marker>IDENT<terminator>" of a rule text replaced by the value texts of the
// characteristics whose reported identifiers they name (reals with more than three decimals are
// cut to three without trailing zeros). nullopt when a reference names no characteristic or an
// undefined one. rangeForm: the range normalisation of single numeric rules "[$NAME.]".
std::optional<std::string> ExpandRuleText(std::string_view text, const CharacteristicTable& table,
                                          const RuleRecord& rule, const ValueSet& values, bool rangeForm);

// Whether a stored single rule has the form "[" marker NAME terminator "]" without ",".
bool IsReferenceRange(std::string_view text, const DelimiterSet& delimiters);

struct AdmissibleValue {
    bool single = false;  // exactly one admissible value: no question needed
    std::string value;    // the single value, or the default for the question
};
// The single admissible value of a rule, or the default for asking (first number or quoted text).
AdmissibleValue FindAdmissibleValue(std::string_view rule, int valueType);

// Delimiter set with the defaults "$" and "." where the table holds zero bytes.
DelimiterSet EffectiveDelimiters(const CharacteristicTable& table, const RuleRecord& rule);

}  // namespace meru::catalog
