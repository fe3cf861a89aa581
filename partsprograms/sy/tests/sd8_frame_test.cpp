// The SD8 roots' hidden-line set-up, watched through a parts library of the tests that follows
// the global view value: the view value at which each silhouette is made (counted from the value
// before the request), and the view value and hidden-line mode the request leaves behind, which
// must be those it found, also for a mode the family does not take and for a refused part.
#include <gtest/gtest.h>

#include <string>

#include "../tests/sy_watch.h"
#include "parttest/family_table.h"

namespace {

using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using sywatch::kBack;
using sywatch::silhouettes;
using sywatch::watched;

const parttest::Table kWatch1("IVSYSD8KT1",
                              {
                                  {.values = "IVSYSD8KT1", .code = 41, .at = Point{0, -75}},
                                  {.values = "IVSYSD8KT1", .code = 51, .at = Point{0, -75}},
                                  {.values = "IVSYSD8KT1", .code = 21, .at = Point{0, -75}},
                                  {.values = "IVSYSD8KT1", .code = 11, .at = Point{0, -75, 0}},
                                  {.values = "IVSYSD8KT1", .code = 12, .status = kNotServed},
                              },
                              watched());
const parttest::Table kWatch2("IVSYSD8KT2",
                              {
                                  {.values = "IVSYSD8KT2", .code = 41, .at = Point{0, -60}},
                              },
                              watched());
const parttest::Table kWatch3("IVSYSD8KT3",
                              {
                                  {.values = "IVSYSD8KT3",
                                   .label = "wideslots",
                                   .changes = "V(17) = 50",
                                   .code = 11,
                                   .status = kRefused,
                                   .fault = "IVSYSD8KT3: the slots V(17) = 50 must be below V(18) = 50"},
                              },
                              watched());
const parttest::Table kWatch4("IVSYSD8KT4",
                              {
                                  {.values = "IVSYSD8KT4", .code = 61, .at = Point{0, -60}},
                              },
                              watched());
PARTTEST_FAMILY_TABLE(IVSYSD8KT1_Watched, kWatch1);
PARTTEST_FAMILY_TABLE(IVSYSD8KT2_Watched, kWatch2);
PARTTEST_FAMILY_TABLE(IVSYSD8KT3_Watched, kWatch3);
PARTTEST_FAMILY_TABLE(IVSYSD8KT4_Watched, kWatch4);

// View 4 draws the cylinder end one view value above the start and the plate two above; view 5
// the plate first and the cylinder end second; the close takes both raises back.
TEST(IVSYSD8KT1_Watched, EndViewsDrawAtTwoViewValues) {
    EXPECT_EQ(silhouettes(kWatch1, 41), " +1 +2");
    EXPECT_EQ(silhouettes(kWatch1, 51), " +1 +2");
    EXPECT_NE(kWatch1.result("IVSYSD8KT1", 41).err.find(kBack), std::string::npos);
    EXPECT_NE(kWatch1.result("IVSYSD8KT1", 51).err.find(kBack), std::string::npos);
}

// The front view raises the view value once more for its outline and again for the screw head,
// and lowers it by both.
TEST(IVSYSD8KT1_Watched, FrontViewRaisesForItsOutlineAndScrewHead) {
    EXPECT_EQ(silhouettes(kWatch1, 21), " +2 +3");
    EXPECT_NE(kWatch1.result("IVSYSD8KT1", 21).err.find(kBack), std::string::npos);
}

// The model draws no silhouette; code 12 ends before the set-up and leaves both untouched.
TEST(IVSYSD8KT1_Watched, ModelAndModeNotTaken) {
    for (int code : {11, 12}) {
        EXPECT_EQ(silhouettes(kWatch1, code), "") << code;
        EXPECT_NE(kWatch1.result("IVSYSD8KT1", code).err.find(kBack), std::string::npos) << code;
    }
}

// View 4 of IVSYSD8KT2 is the plate alone: one raise, taken back at the close.
TEST(IVSYSD8KT2_Watched, PlateEndViewAlone) {
    EXPECT_EQ(silhouettes(kWatch2, 41), " +1");
    EXPECT_NE(kWatch2.result("IVSYSD8KT2", 41).err.find(kBack), std::string::npos);
}

// A refused model ends the part; the root still puts the mode and the view value back.
TEST(IVSYSD8KT3_Watched, RefusedModelLeavesTheStateAsItFound) {
    EXPECT_NE(kWatch3.result("IVSYSD8KT3", 11, "wideslots").err.find(kBack), std::string::npos);
}

// The bottom view of IVSYSD8KT4 is drawn under hidden lines of its own: the outline at +2, the
// two screw heads at +3.
TEST(IVSYSD8KT4_Watched, BottomViewUnderHiddenLines) {
    EXPECT_EQ(silhouettes(kWatch4, 61), " +2 +3 +3");
    EXPECT_NE(kWatch4.result("IVSYSD8KT4", 61).err.find(kBack), std::string::npos);
}

}  // namespace
