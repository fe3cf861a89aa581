// IVMABREKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its model, worked out from the values, and the facts checked by hand.
//
// The value set: a cylinder 100 across from x = 0 to 150, the joint at x = 50; the outer face 80
// from the axis, the outer part from x = 70 to 130, 50 wide, 20 deep (cross line at 75); the inner
// part from x = 80 to 120, 40 wide, flanks at 70 degrees.
#include <gtest/gtest.h>

#include <cmath>

#include "parttest/family_table.h"

namespace ivmabrekt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelow{0, -50};
const parttest::Point kBom{0, -50, 0};

// Views 2 and 7: the cylinder within y = +-50, the axis line 1.05 * 75 either side of x = 75
// (of -75 in view 7). View 3: the attachment below down to y = -80. View 4: the cylinder circle,
// the attachment out to x = 80, the horizontal centre line 1.05 * 65 either side of x = 15, the
// vertical one 52.5 either side of the origin.
const parttest::Extents kView2{75 - 78.75, -50, 75 + 78.75, 50};
const parttest::Extents kView7{-75 - 78.75, -50, -75 + 78.75, 50};
const parttest::Extents kView3{75 - 78.75, -80, 75 + 78.75, 50};
const parttest::Extents kView4{15 - 68.25, -52.5, 15 + 68.25, 52.5};

const std::string kBlue = "solid_surface_deepskyblue4";
// The rail: width 40 at z = 60, 40 - 2t at z = 10, t = tan(20 degrees) * 50.
const Box kStart{0, -50, -50, 50, 50, 50};
const Box kRest{50, -50, -50, 150, 50, 50};
const Box kRail{80, -20, 10, 120, 20, 60};
const Box kLower{70, -25, 60, 130, 25, 75};
const Box kUpper{70, -25, 75, 130, 25, 80};
// Flanks at 60 degrees meet 20 / tan(30 degrees) below the rail's top, within the radius 50.
const Box kEdgedRail{80, -20, 60 - 20 * std::sqrt(3.0), 120, 20, 60};

const parttest::Table kTable(
    "IVMABREKT",
    {
        {.values = "IVMABREKT",
         .code = 11,
         .at = kBom,
         .solids = 5,
         .styles = {{kBlue, 5}},
         .boxes = {kStart, kRest, kRail, kLower, kUpper}},
        {.values = "IVMABREKT", .code = 13, .at = kBom, .solids = 5, .boxes = {kStart, kRest, kRail, kLower, kUpper}},
        {.values = "IVMABREKT", .code = 21, .at = kBelow, .extents = kView2},
        {.values = "IVMABREKT", .code = 31, .at = kBelow, .extents = kView3},
        {.values = "IVMABREKT", .code = 41, .at = kBelow, .extents = kView4},
        {.values = "IVMABREKT", .code = 71, .at = kBelow, .extents = kView7},
        {.values = "IVMABREKT", .code = 73, .at = kBelow, .extents = kView7},
        // Mode 2 before any record; views 5, 6 and 8 after theirs.
        {.values = "IVMABREKT", .code = 12, .status = kNotServed},
        {.values = "IVMABREKT", .code = 53, .status = kNotServed, .at = kBelow},
        {.values = "IVMABREKT", .code = 61, .status = kNotServed, .at = kBelow},
        {.values = "IVMABREKT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        // Flanks at 0 degrees would lie flat: the tangent of 90 - V(18) is infinite.
        {.values = "IVMABREKT",
         .label = "flatflanks",
         .changes = "V(18) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABREKT: IVMABREKT_SOLID1: the flank angle V(18) = 0 must lie strictly between 0 and 180 degrees"},
        {.values = "IVMABREKT",
         .label = "flatflanks",
         .changes = "V(18) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVMABREKT: IVMABREKT_VIEW4: the flank angle V(18) = 0 must lie strictly between 0 and 180 degrees"},
        // Parallel flanks still draw.
        {.values = "IVMABREKT", .label = "parallelflanks", .changes = "V(18) = 90", .code = 41, .at = kBelow},
        // An attachment inside the cylinder (an outer face on the axis, a cylinder four times as
        // large) leaves the circle alone in the end view; an inner part that does not reach the
        // cylinder (flanks lying almost flat meet above it) is refused by name in every code.
        {.values = "IVMABREKT", .label = "faceonaxis", .changes = "V(24) = 0", .code = 41, .at = kBelow},
        {.values = "IVMABREKT",
         .label = "widecylinder",
         .changes = "V(25) = 400",
         .code = 41,
         .at = parttest::Point{0, -200}},
        {.values = "IVMABREKT",
         .label = "flatflank",
         .changes = "V(18) = 0.001",
         .code = 41,
         .status = kRefused,
         .fault = "IVMABREKT: IVMABREKT_VIEW4: the inner part's flanks at V(18) = 0.001 degrees end 0.000349309 below "
                  "its top V(24) - V(13) = 60 (its width V(17) = 40): the inner part must reach into the cylinder, "
                  "radius V(25)/2 = 50"},
        {.values = "IVMABREKT",
         .label = "flatflank",
         .changes = "V(18) = 0.001",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABREKT: IVMABREKT_VIEW2: the inner part's flanks at V(18) = 0.001 degrees end"},
        // Flanks meeting within the cylinder's radius end the inner part in an edge: the model's
        // section is a triangle, the end view draws the flanks to the circle.
        {.values = "IVMABREKT",
         .label = "meetingflanks",
         .changes = "V(18) = 60",
         .code = 11,
         .at = kBom,
         .solids = 5,
         .boxes = {kStart, kRest, kEdgedRail, kLower, kUpper}},
        {.values = "IVMABREKT", .label = "meetingflanks", .changes = "V(18) = 60", .code = 41, .at = kBelow},
        {.values = "IVMABREKT", .label = "leaningflanks", .changes = "V(18) = 120", .code = 41, .at = kBelow},
        // An inner part wider than the cylinder: the segment height s has no real value.
        {.values = "IVMABREKT",
         .label = "wideinner",
         .changes = "V(17) = 120",
         .code = 31,
         .status = kRefused,
         .fault = "IVMABREKT: IVMABREKT_VIEW3: the inner part's width V(17) = 120 is wider than the cylinder V(25) = "
                  "100: its chord has no segment height"},
        // A cylinder of no length in the side views (they failed in the 2D interface); the model's
        // solids the kernel cannot build (no solid, flat solids, the kernel's messages).
        {.values = "IVMABREKT",
         .label = "nolength",
         .changes = "V(11) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABREKT: IVMABREKT_VIEW2: the cylinder length V(11) = 0 must be above 0"},
        {.values = "IVMABREKT",
         .label = "nodepth",
         .changes = "V(14) = 20",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABREKT: IVMABREKT_SOLID1: the outer part's depth V(13) = 20 must be above the cross line's V(14) "
                  "= 20"},
        {.values = "IVMABREKT",
         .label = "narrowface",
         .changes = "V(16) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABREKT: IVMABREKT_SOLID1: the outer part V(15) = 60 by V(16) = 0.001 must be longer and wider "
                  "than twice the outer face's corner radius V(19) = 5"},
        {.values = "IVMABREKT",
         .label = "nearlyflatflanks",
         .changes = "V(18) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABREKT: IVMABREKT_SOLID1: the inner part's flanks at V(18) = 0.001 degrees"},
        {.values = "IVMABREKT",
         .label = "noface",
         .changes = "V(16) = 0",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVMABREKT: IVMABREKT_VIEW2: the outer part V(15) = 60 by V(16) = 0 must be longer and wider than "
                  "twice the outer face's corner radius V(19) = 5"},
    });

PARTTEST_FAMILY_TABLE(IVMABREKT, kTable);

// View 3: the inner part's near face at yF = -50 + s sin 70 with s = 50 - sqrt(50^2 - 20^2), the
// outer part from y = -60 to -80 with its cross line at -75. View 4: the flank from (60, 20) meets
// the circle where the line to (0, 20 - 60 tan 20) crosses it.
TEST(IVMABREKT, Attachment) {
    const double s = 50 - std::sqrt(2100.0), yF = -50 + s * std::sin(70 * 0.01745329238474369);
    const auto& v3 = kTable.result("IVMABREKT", 31).drawing;
    EXPECT_EQ(v3.horizontalAt(yF), (std::pair<double, double>{80, 120}));
    EXPECT_EQ(v3.horizontalAt(-75), (std::pair<double, double>{70, 130}));
    const auto& v4 = kTable.result("IVMABREKT", 41).drawing;
    EXPECT_EQ(v4.arcsOfRadius(50), 2);
    EXPECT_EQ(v4.lineEndsAt(80, 25), 2);
}

// Views 2 and 7 draw the same outlines mirrored left to right; in view 2 the outer face lies one
// view value above the cylinder and shows, in view 7 the cylinder lies above it and hides it.
TEST(IVMABREKT, ViewsMirrored) {
    const auto& v2 = kTable.result("IVMABREKT", 21);
    const auto& v7 = kTable.result("IVMABREKT", 71);
    EXPECT_EQ(v2.count("LINE"), 4 + 1 + 4 + 1);
    EXPECT_EQ(v7.count("LINE"), 4 + 1 + 1);
    EXPECT_EQ(v2.drawing.arcsOfRadius(5), 6);
    EXPECT_EQ(v2.drawing.lineEndsAt(130, 20), 1);
    EXPECT_EQ(v7.drawing.arcsOfRadius(5), 2);
    EXPECT_EQ(v7.drawing.lineEndsAt(-130, 20), 0);
}

TEST(IVMABREKT_Models, Sets) {
    EXPECT_EQ(kTable.result("IVMABREKT", 11).report["model"]["sets"], json::array({"IVMABREKT"}));
    EXPECT_EQ(kTable.result("IVMABREKT", 13).report["model"]["sets"], json::array({"IVMABREKT"}));
}

}  // namespace ivmabrekt_test
