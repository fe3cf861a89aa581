// Checked arrays and the 1-based part request: a subscript out of range is reported and
// nothing outside the array is touched.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tivrend/checked.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace {

using namespace tivrend;

TEST(Checked, ArraysAreOneBasedAndChecked) {
    struct Guarded {
        double before = 7;
        Array<double, 1, 3> a{"HEIGHTS"};
        double after = 7;
    } g;
    g.a(1) = 1;
    g.a(3) = 3;
    EXPECT_EQ(g.a.data()[0], 1);
    EXPECT_EQ(g.a.data()[2], 3);
    struct Case {
        int32_t index;
        const char* message;
    } cases[] = {
        {0, "Subscript 0 of HEIGHTS outside 1 to 3"},
        {4, "Subscript 4 of HEIGHTS outside 1 to 3"},
        {-2147483647 - 1, "Subscript -2147483648 of HEIGHTS outside 1 to 3"},
    };
    for (const auto& c : cases) {
        try {
            g.a(c.index) = 99;
            ADD_FAILURE() << "no fault for " << c.index;
        } catch (const PartFault& f) {
            EXPECT_STREQ(f.what(), c.message);
        }
    }
    EXPECT_EQ(g.before, 7);
    EXPECT_EQ(g.after, 7);
    EXPECT_EQ(g.a.data()[1], 0);
}

TEST(Checked, ArraysWithOtherLowerBounds) {
    Array<int32_t, -2, 2> a{"OFFSETS"};
    a(-2) = 5;
    EXPECT_EQ(a.data()[0], 5);
    EXPECT_EQ(a.size(), 5);
    EXPECT_THROW(a(-3), PartFault);
    EXPECT_THROW(a(3), PartFault);
}

TEST(Checked, PartRequestElements) {
    std::vector<int32_t> control(kRecordCount, 0);
    std::vector<double> values(kRecordCount, 0.0);
    std::string texts(static_cast<size_t>(kRecordCount) * kTextLength, ' ');
    control[1] = 21;
    values[10] = 42.5;
    texts[2 * kTextLength] = 'S';
    EXPECT_EQ(PartControlAt(control.data(), 2), 21);
    EXPECT_EQ(PartValueAt(values.data(), 11), 42.5);
    EXPECT_EQ(*PartTextAt(texts.data(), 3), 'S');
    EXPECT_EQ(PartTextAt(texts.data(), kRecordCount), texts.data() + (kRecordCount - 1) * kTextLength);
    EXPECT_THROW(PartValueAt(values.data(), 0), PartFault);
    EXPECT_THROW(PartControlAt(control.data(), kRecordCount + 1), PartFault);
    EXPECT_THROW(PartTextAt(texts.data(), kRecordCount + 1), PartFault);
}

// A family's value rules: the bound read from its text, the first broken rule refused naming the
// value, the bound and its value, a rule only in its views, 0 as none where the rule says so, a rule
// of a feature only while its switch is on.
TEST(Checked, ValueRules) {
    Values v;
    for (auto [k, x] : {std::pair{11, 70.0}, {12, 56.0}, {13, 20.0}, {14, 0.0}, {15, 0.0}, {16, 0.0}}) v.set(k, x);
    struct Bound {
        const char* text;
        double value;
    } bounds[] = {{"0.001", 0.001},
                  {"V(12)", 56},
                  {"V(11) - V(12) - V(13)", -6},
                  {"0.5 V(12) + 2", 30},
                  {"V(13)/4", 5},
                  {"2 V(13)/4 - 1.5", 8.5},
                  {"V(11) - leg(V(12)/2, V(13))", 70 - std::sqrt(384.0)},
                  {"V(11) - leg0(V(12)/2, V(13))", 70 - std::sqrt(384.0)},
                  {"V(11) + leg0(V(13), V(12)/2)", 70},
                  {"leg0(V(13), V(13))", 0}};
    for (const auto& b : bounds) EXPECT_DOUBLE_EQ(ValueRuleBound(b.text, v), b.value) << b.text;
    for (const char* bad :
         {"", "V(12", "V(x)", "V(12) *", "V(12)/0", "V(17)", "x", "leg(V(12))", "leg(V(12), 2", "leg0(V(12))"})
        EXPECT_THROW(ValueRuleBound(bad, v), PartFault) << bad;

    const ValueRule rules[] = {
        {11, "the ring", '>', "V(12)"},
        {13, "the slot", '<', "V(12)/2", InViews({4, 5})},
        {14, "the spigot", '>', "0.001", 0, true},
        {12, "the chord", '<', "V(11) - V(13)", InViews({1})},
        {15, "the ring", '>', "0.001", 0, false, 16},
    };
    struct Case {
        int32_t k;
        double value;
        int32_t view;
        const char* fault;  // empty: passes
    } cases[] = {
        {11, 70, 2, ""},
        {11, 56, 2, "FAMILY: the ring V(11) = 56 must be above V(12) = 56"},
        {13, 28, 2, ""},  // the slot's rule holds in views 4 and 5 only
        {13, 28, 5, "FAMILY: the slot V(13) = 28 must be below V(12)/2 = 28"},
        {13, 27.9, 4, ""},
        {14, 0.001, 2, "FAMILY: the spigot V(14) = 0.001 must be above 0.001"},
        {14, -1, 2, "FAMILY: the spigot V(14) = -1 must be above 0.001"},
        {12, 49.5, 1, ""},
        {12, 50.5, 1, "FAMILY: the chord V(12) = 50.5 must be below V(11) - V(13) = 50"},
        {16, 1, 2, "FAMILY: the ring V(15) = 0 must be above 0.001"},  // the ring's switch V(16) on
    };
    for (const auto& c : cases) {
        Values w = v;
        w.set(c.k, c.value);
        try {
            CheckValueRules("FAMILY", w, c.view, rules);
            EXPECT_STREQ(c.fault, "") << "V(" << c.k << ") = " << c.value << " in view " << c.view;
        } catch (const PartFault& f) {
            EXPECT_STREQ(f.what(), c.fault);
        }
    }
}

// The thinnest solid a model's file holds grows with the model: a thickness at that share of the
// largest size is refused naming the value, one just above it passes; a fixed size is refused naming
// the largest value (or the reach it sets), which is the one to change.
TEST(Checked, ThicknessAgainstTheModelsSize) {
    struct Case {
        bool fixed;
        double size, largest, reach;
        const char* fault;  // null: passes
    } cases[] = {
        {false, 0.02, 1000, -1,
         "M: the web V(18) = 0.02 must be above 0.02: a model whose overall length V(13) = 1000 holds no solid "
         "thinner"},
        {false, 0.0201, 1000, -1, nullptr},
        {false, 0, 0, -1,
         "M: the web V(18) = 0 must be above 0: a model whose overall length V(13) = 0 holds no solid thinner"},
        {true, 0.65, 40000, -1,
         "M: the overall length V(13) = 40000 is too large for the edge rounding 0.65: a model of that size holds no "
         "solid thinner than 0.8"},
        {true, 0.65, 100, 40000,
         "M: the overall length V(13) = 100 is too large for the edge rounding 0.65: a model of that size holds no "
         "solid thinner than 0.8"},
        {true, 0.65, 30000, -1, nullptr},
    };
    for (const Case& c : cases) {
        std::string said;
        try {
            if (c.fixed)
                RequireFixedThickness("M", "the edge rounding", c.size, "the overall length V(13)", c.largest, c.reach);
            else
                RequireThickness("M", "the web V(18)", c.size, "overall length V(13)", c.largest);
        } catch (const PartFault& f) {
            said = f.what();
        }
        EXPECT_EQ(said, c.fault ? c.fault : "") << c.size << " against " << c.largest;
    }
}

// A step of no length, or one as long as the fillet at its end, is refused naming both ends (and
// the fillet), within the kernel's tolerance either way; just beyond it the step passes.
TEST(Checked, StepsBesideAFillet) {
    struct Case {
        double from, to, fillet;
        const char* fault;  // null: passes
    } cases[] = {
        {80, 80, 0,
         "M: the step from the face V(14) = 80 to the edge = 80 has no length: the two must differ by "
         "more than 0.001"},
        {80, 80.0005, 2, "M: the step from the face V(14) = 80 to the edge = 80.0005 has no length"},
        {80, 80.002, 0, nullptr},
        {78, 76, 2,
         "M: the step from the face V(14) = 78 to the edge = 76 is as long as the fillet V(50) = 2 at its "
         "end, which leaves it no side: the two lengths must differ by more than 0.001"},
        {74, 76.0005, 2, "M: the step from the face V(14) = 74 to the edge = 76.0005 is as long as the fillet"},
        {78.002, 76, 2, nullptr},
        {77.5, 76, 2, nullptr},
        {78, 76, 0, nullptr},
    };
    for (const Case& c : cases) {
        std::string said;
        try {
            RequireStep("M", "the step", {"the face V(14)", c.from}, {"the edge", c.to},
                        {"the fillet V(50)", c.fillet});
        } catch (const PartFault& f) {
            said = f.what();
        }
        if (c.fault)
            EXPECT_EQ(said.find(c.fault), 0u) << c.from << " to " << c.to << ": " << said;
        else
            EXPECT_EQ(said, "") << c.from << " to " << c.to;
    }
}

}  // namespace
