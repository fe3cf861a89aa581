// Checked arrays and the 1-based part request: a subscript out of range is reported and
// nothing outside the array is touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tivrend/checked.h"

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

}  // namespace
