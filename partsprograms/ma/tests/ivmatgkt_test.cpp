// IVMATGKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its model, worked out from the values, and the facts checked by hand.
//
// The value set: the collar 32 across from x = 0 to 10, the shank 20 across on to x = 50, its end
// edge filleted 2.
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace ivmatgkt_test {

using parttest::Box;
using parttest::kNotServed;

const parttest::Point kInfo{0, -16};
const parttest::Point kBom{0, -16, 0};

// View 2: the axis 3 beyond both ends, the collar within y = +-16. Views 4 and 5: the centre
// cross 3 beyond the collar's circle.
const parttest::Extents kSide{-3, -16, 53, 16};
const parttest::Extents kEnd{-19, -19, 19, 19};

const std::string kBlue = "solid_surface_deepskyblue4";
const Box kCollar{0, -16, -16, 10, 16, 16};
const Box kShank{10, -10, -10, 50, 10, 10};

const parttest::Table kTable(
    "IVMATGKT",
    {
        {.values = "IVMATGKT", .code = 11, .at = kBom, .solids = 2, .styles = {{kBlue, 2}}, .boxes = {kCollar, kShank}},
        {.values = "IVMATGKT", .code = 13, .at = kBom, .solids = 2, .boxes = {kCollar, kShank}},
        {.values = "IVMATGKT", .code = 21, .at = kInfo, .counts = {{"ARC", 2}}, .extents = kSide},
        {.values = "IVMATGKT", .code = 22, .at = kInfo, .extents = kSide},
        {.values = "IVMATGKT", .code = 41, .at = kInfo, .counts = {{"CIRCLE w2 f4", 1}}, .extents = kEnd},
        {.values = "IVMATGKT", .code = 42, .at = kInfo, .extents = kEnd},
        {.values = "IVMATGKT", .code = 51, .at = kInfo, .counts = {{"CIRCLE w1 f1", 2}}, .extents = kEnd},
        {.values = "IVMATGKT", .code = 52, .at = kInfo, .extents = kEnd},
        // View 1 in mode 2 after its record, mode 4 before any; views 3 and 8 after theirs.
        {.values = "IVMATGKT", .code = 12, .status = kNotServed, .at = kBom, .bomPointFirst = true},
        {.values = "IVMATGKT", .code = 14, .status = kNotServed},
        {.values = "IVMATGKT", .code = 31, .status = kNotServed, .at = kInfo},
        {.values = "IVMATGKT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
    },
    parttest::withModeTwo(parttest::thisSeries()));

PARTTEST_FAMILY_TABLE(IVMATGKT, kTable);

// Mode 2 draws what mode 1 draws; views 4 and 5 differ only in the shank's circle, hidden in
// view 4 (font 4, width 2) and drawn in view 5.
TEST(IVMATGKT, ModeTwoAndEndViews) {
    for (int code : {21, 41, 51})
        EXPECT_EQ(kTable.result("IVMATGKT", code).report["entities"],
                  kTable.result("IVMATGKT", code + 1).report["entities"])
            << code;
    const auto& v4 = kTable.result("IVMATGKT", 41);
    const auto& v5 = kTable.result("IVMATGKT", 51);
    EXPECT_EQ(v4.drawing.circleRadii(), (std::multiset<double>{10, 16}));
    EXPECT_EQ(v5.drawing.circleRadii(), (std::multiset<double>{10, 16}));
    EXPECT_EQ(v4.count("CIRCLE w1 f1"), 1);
    EXPECT_EQ(v5.count("CIRCLE w2 f4"), 0);
}

// The side view: the shank's end face between the fillets from y = -8 to 8, the step's edge at
// x = 10 across the shank.
TEST(IVMATGKT, SideView) {
    const auto& d = kTable.result("IVMATGKT", 21).drawing;
    EXPECT_EQ(d.arcsOfRadius(2), 2);
    EXPECT_GE(d.lineEndsAt(50, 8), 1);
    EXPECT_GE(d.lineEndsAt(50, -8), 1);
    EXPECT_EQ(d.horizontalAt(10), (std::pair<double, double>{10, 48}));
}

}  // namespace ivmatgkt_test
