/*
 * Checks the text rules that limit a characteristic's value: testing a value against a rule,
 * matching patterns, picking a value that a rule admits, and replacing references in a rule by
 * current values. The first three tests need no shared state; the last two use a fixture that
 * holds the values and the delimiter sets.
 */
#include <gtest/gtest.h>

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/rule_text.h"

using namespace meru::catalog;

namespace {

// An included bound tolerates a tiny excess, so 10.000000001 passes ] but not ). After the slash
// comes a step (0.25 admits 0.75, not 0.8) or a preferred-number series scaled by powers of ten:
// R20 admits 35.5, R10 does not. A number behind the closing bracket caps the text length: with 3,
// M10 passes and M100 fails.
TEST(RuleText, CheckValueTable) {
    struct Case {
        const char* rule;
        bool text;
        const char* value;
        bool ok;
    } cases[] = {
        {"[1:100/R10]", false, "31.5", true},
        {"[1:100/R10]", false, "80", true},
        {"[1:100/R10]", false, "35.5", false},
        {"[1:100/R10]", false, "1.25", true},
        {"[1:100/R5]", false, "1.25", false},
        {"[1:100/R5]", false, "63", true},
        {"[1:100/R20]", false, "35.5", true},
        {"[1:100/R20]", false, "200", false},  // outside the interval
        {"[1:1000/R7]", false, "100", true},   // another series: only 1.00
        {"[1:1000/R7]", false, "200", false},
        {"[0:1/0.25]", false, "0.75", true},
        {"[0:1/0.25]", false, "0.8", false},
        {"[0:1/0.25]", false, "0", true},
        {"[0.5:2/0.5]", false, "1.5", true},
        {"[0.5:2/0.5]", false, "1.25", false},
        {"(0:10]", false, "0", false},
        {"(0:10]", false, "10", true},
        {"[0:10)", false, "0", true},
        {"[0:10)", false, "10", false},
        {"[0:10)", false, "10.000000001", false},  // near an excluded bound: out
        {"[0:10]", false, "10.000000001", true},   // within 1e-8 of an included bound
        {"[:10]", false, "-1000", true},           // absent lower bound
        {"[5:]", false, "1e9", true},
        {"[5,8,10]", false, "8", true},
        {"[5,8,10]", false, "9", false},
        {"[5]", false, "5", true},
        {"[2,[5:10]]", false, "7", true},
        {"[2,[5:10]]", false, "2", true},
        {"[2,[5:10]]", false, "4", false},
        {"[5]", false, "abc", false},
        {"[5]", false, "", false},
        {"", false, "5", false},
        {"['M%']", true, "M8", true},
        {"['M%']", true, "M10", false},
        {"['M*'] 3", true, "M10", true},
        {"['M*'] 3", true, "M100", false},
        {"['M*']", true, "M100", true},
        {"['m*']", true, "M8", false},  // case-sensitive
        {"['A','B*C']", true, "BxyC", true},
        {"['A','B*C']", true, "BxyD", false},
        {"['*']", true, "\xE4", false},  // a first byte above 127 counts as empty
    };
    for (const auto& c : cases) EXPECT_EQ(CheckValue(c.rule, c.text, c.value), c.ok) << c.rule << " " << c.value;
}

// The pattern must cover the whole text: % takes exactly one character, * any run, even an empty
// one. For a*b*c on aXbYbc the stars can take X and Yb.
TEST(RuleText, MatchPattern) {
    EXPECT_TRUE(MatchPattern("M%", "M8"));
    EXPECT_TRUE(MatchPattern("*", ""));
    EXPECT_TRUE(MatchPattern("a*b*c", "aXbYbc"));
    EXPECT_FALSE(MatchPattern("a*b", "aXc"));
    EXPECT_FALSE(MatchPattern("%", ""));
}

// A rule is single when it leaves one value only, as [5:5] does as well as [5]. Otherwise the
// value is one to offer: the first listed, the lower bound, or zero if that bound is absent,
// written 0.0 for a real and 0 for an integer. A pattern such as M% comes back unchanged.
TEST(RuleText, AdmissibleValues) {
    struct Case {
        const char* rule;
        int type;
        bool single;
        const char* value;
    } cases[] = {
        {"[5]", wdb::kTypeReal, true, "5"},          {"[5:5]", wdb::kTypeReal, true, "5"},
        {"[5:10]", wdb::kTypeReal, false, "5"},      {"[2.5:2.5]", wdb::kTypeReal, true, "2.5"},
        {"[1:100/R10]", wdb::kTypeReal, false, "1"}, {"[:10]", wdb::kTypeReal, false, "0.0"},
        {"[:10]", wdb::kTypeInteger, false, "0"},    {"[-3]", wdb::kTypeInteger, true, "-3"},
        {"['M8']", wdb::kTypeText, true, "M8"},      {"['M8','M10']", wdb::kTypeText, false, "M8"},
        {"['M%']", wdb::kTypeText, false, "M%"},
    };
    for (const auto& c : cases) {
        AdmissibleValue a = FindAdmissibleValue(c.rule, c.type);
        EXPECT_EQ(a.single, c.single) << c.rule;
        EXPECT_EQ(a.value, c.value) << c.rule;
    }
}

class Expand : public ::testing::Test {
protected:
    void SetUp() override {
        auto add = [&](const char* id, int type, const char* text) {
            CharacteristicValue v;
            v.identifier = id;
            v.type = type;
            v.setText(text);
            // The order of the entries counts: the normalisation test reaches R by its index 2.
            values_.push_back(v);
        };
        add("D", wdb::kTypeReal, "2.50000");
        add("E", wdb::kTypeReal, "2.50");
        add("R", wdb::kTypeText, "10-100,5");
        add("T", wdb::kTypeText, "M8");
        // U is entered without setText because the expansion test needs a characteristic that
        // exists but has no value.
        values_.push_back(CharacteristicValue{"U", -1, wdb::kTypeReal, 0, 0, {}});
        table_.delimiters[1] = {'#', ';'};
    }
    std::optional<std::string> expand(const char* text, bool range = false, int set = 0) {
        RuleRecord r;
        r.delimiterSet = set;
        return ExpandRuleText(text, table_, r, values_, range);
    }
    CharacteristicTable table_;
    ValueSet values_;
};

// A reference runs from marker to terminator, $ and . by default, # and ; with set 1. The value
// 2.50000 loses its trailing zeros, while 2.50 keeps its own.
TEST_F(Expand, ReferencesAndRanges) {
    EXPECT_EQ(expand("[$D.:10]"), "[2.5:10]");
    EXPECT_EQ(expand("[$E.:10]"), "[2.50:10]");
    EXPECT_EQ(expand("  ['$T.'] "), "['M8']");
    EXPECT_EQ(expand("[$R.]", true), "[10:100/5]");
    EXPECT_EQ(expand("[#T;]", false, 1), "[M8]");
    EXPECT_EQ(expand("cost $5"), "cost $5") << "a marker without terminator stays";
    EXPECT_EQ(expand("[$X.]"), std::nullopt) << "no such characteristic";
    EXPECT_EQ(expand("[$U.]"), std::nullopt) << "undefined characteristic";
    // Holds only when one reference fills the brackets; a list item or a bound beside it makes the
    // answer false.
    EXPECT_TRUE(IsReferenceRange("[$D.]", DelimiterSet{}));
    EXPECT_FALSE(IsReferenceRange("[$D.,5]", DelimiterSet{}));
    EXPECT_FALSE(IsReferenceRange("[1:$D.]", DelimiterSet{}));
}

// A minus at the start or after a comma is a sign, otherwise it marks a range: -5-5 becomes -5:5,
// while 1,-2 stays a list. A comma after a range introduces the step, so 10-100,5 becomes
// 10:100/5. Brackets already in the value are not doubled.
TEST_F(Expand, RangeNormalisation) {
    struct Case {
        const char* value;
        const char* out;
    } cases[] = {
        {"10-100,5", "[10:100/5]"}, {"[10 - 20]", "[10:20]"}, {"-5-5", "[-5:5]"}, {"1,-2", "[1,-2]"}, {"1-3", "[1:3]"}};
    for (const auto& c : cases) {
        values_[2].setText(c.value);
        EXPECT_EQ(expand("[$R.]", true), c.out) << c.value;
    }
}

}  // namespace
