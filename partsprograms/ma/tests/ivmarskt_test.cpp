// IVMARSKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: the body 100 across from x = 0 to 30, 70 across on to 80, the recess 40 across
// from x = 70; four pins 10 across from x = 30 to 42 on the pitch circle 84 across.
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace ivmarskt_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kInfo{0, -50};
const parttest::Point kBom{0, -50, 0};

// Side views: the outline from 0 to 80 within y = +-50, the centre line 1.05 * 40 either side of
// x = 40, the pins' axis lines 0.15 * (12 + 30) beyond both ends (from x = 0 to 42). End views:
// the centre lines 1.05 * 50; the pins' radial lines end 84/2 + 10 = 52 out.
const parttest::Extents kSide{-6.3, -50, 82, 50};
const parttest::Extents kEnd{-52.5, -52.5, 52.5, 52.5};

const std::string kBlue = "solid_surface_deepskyblue4";
const std::string kAzure = "solid_surface_azure3";
const Box kFirst{0, -50, -50, 30, 50, 50};
const Box kFirstLong{0, -50, -50, 42, 50, 50};
const Box kSecond{30, -35, -35, 70, 35, 35};
const Box kRing{70, -35, -35, 80, 35, 35};
const Box kWhole{0, -50, -50, 80, 50, 50};
const std::string kPinsOffRim =
    "left out the pins (their pitch circle V(18) = 110 less their diameter V(22) = 10 lies "
    "at or past the first section's diameter V(13) = 100, off the step face)";

// Each socket head is four solids: three layers and the rounded edge.
const parttest::Table kTable(
    "IVMARSKT",
    {
        {.values = "IVMARSKT",
         .code = 11,
         .at = kBom,
         .solids = 3 + 4 * 4,
         .styles = {{kBlue, 3}, {kAzure, 16}},
         .boxes = {kFirst, kSecond, kRing},
         .whole = kWhole},
        {.values = "IVMARSKT",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .styles = {{kBlue, 3}},
         .boxes = {kFirstLong, kSecond, kRing}},
        {.values = "IVMARSKT", .code = 21, .at = kInfo, .extents = kSide},
        {.values = "IVMARSKT", .code = 31, .at = kInfo, .extents = kSide},
        {.values = "IVMARSKT", .code = 41, .at = kInfo, .extents = kEnd},
        {.values = "IVMARSKT", .code = 51, .at = kInfo, .extents = kEnd},
        {.values = "IVMARSKT-half", .code = 11, .at = kBom, .solids = 3 + 4 * 4, .whole = kWhole},
        {.values = "IVMARSKT-half", .code = 21, .at = kInfo, .extents = kSide},
        {.values = "IVMARSKT-half", .code = 51, .at = kInfo, .extents = kEnd},
        // Four pins at the pitch of 4.9 pins.
        {.values = "IVMARSKT", .label = "pitch49", .changes = "V(16) = 4.9", .code = 51, .at = kInfo, .extents = kEnd},
        // Mode 2 before any record; views 6, 7 and 8 after theirs.
        {.values = "IVMARSKT", .code = 12, .status = kNotServed},
        {.values = "IVMARSKT", .code = 61, .status = kNotServed, .at = kInfo},
        {.values = "IVMARSKT", .code = 71, .status = kNotServed, .at = kInfo},
        {.values = "IVMARSKT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        // Ten pins overflow the model's list of solids; no pins give no pitch.
        {.values = "IVMARSKT",
         .label = "tenpins",
         .changes = "V(16) = 10",
         .code = 11,
         .status = kRefused,
         .fault = "IVMARSKT: IVMARSKT_SOLID11: the number of pins V(16) = 10 needs more heads than the model's 9"},
        {.values = "IVMARSKT",
         .label = "nopins",
         .changes = "V(16) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMARSKT: IVMARSKT_VIEW2: the number of pins V(16) = 0 gives no pitch"},
        // Sizes the views and the model cannot draw or build, refused naming the value (the views
        // failed in the 2D interface, the model with the kernel's messages or flat pins); a recess
        // of 0 is none and view 5 draws without its circle.
        {.values = "IVMARSKT",
         .label = "nolength",
         .changes = "V(11) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMARSKT: IVMARSKT_VIEW2: the overall length V(11) = 0 must be above 0"},
        {.values = "IVMARSKT",
         .label = "nopitch",
         .changes = "V(18) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVMARSKT: IVMARSKT_VIEW45: the pins' pitch circle V(18) = 0 must be wider than the pins V(22) = 10 "
                  "(the pins clear of the axis)"},
        // Pins on a pitch circle at or past the first section's rim would stand beside the part: every
        // code goes without them, the models with a note (mode 3's first section then ends at the
        // step face); pins reaching a little onto the step face still stand on it.
        {.values = "IVMARSKT",
         .label = "pinsoffrim",
         .changes = "V(18) = 110",
         .code = 11,
         .note = kPinsOffRim,
         .at = kBom,
         .solids = 3,
         .styles = {{kBlue, 3}},
         .boxes = {kFirst, kSecond, kRing}},
        {.values = "IVMARSKT",
         .label = "pinsoffrim",
         .changes = "V(18) = 110",
         .code = 13,
         .note = kPinsOffRim,
         .at = kBom,
         .solids = 3,
         .boxes = {kFirst, kSecond, kRing}},
        {.values = "IVMARSKT", .label = "pinsoffrim", .changes = "V(18) = 110", .code = 21, .at = kInfo},
        {.values = "IVMARSKT", .label = "pinsoffrim", .changes = "V(18) = 110", .code = 51, .at = kInfo},
        {.values = "IVMARSKT", .label = "pinsonrim", .changes = "V(18) = 109", .code = 11, .at = kBom, .solids = 19},
        {.values = "IVMARSKT", .label = "norecess", .changes = "V(15) = 0", .code = 51, .at = kInfo},
        {.values = "IVMARSKT",
         .label = "nostep",
         .changes = "V(12) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMARSKT: IVMARSKT_SOLID11: the step face's place V(12) = 0 must be above 0.001"},
        {.values = "IVMARSKT",
         .label = "thinrecess",
         .changes = "V(15) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVMARSKT: IVMARSKT_SOLID11: the recess's diameter V(15) = 0.001 must be above 0.002 (0: none)"},
        {.values = "IVMARSKT",
         .label = "shortpins",
         .changes = "V(21) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVMARSKT: IVMARSKT_SOLID11: the pins' length V(21) = 0.001 must be above 0.001"},
        // Mode 3 runs the first section on to the pins' end at 42: a ring line before it ends the
        // section there (it crossed the second section's outline and was refused).
        {.values = "IVMARSKT", .label = "longring", .changes = "V(19) = 40", .code = 13, .at = kBom, .solids = 3},
        {.values = "IVMARSKT", .label = "ringafterpins", .changes = "V(19) = 37", .code = 13, .at = kBom, .solids = 3},
        // The step face on the ring line leaves the second section no length: the models refused it
        // while the views drew it (the side views folding their outline back past it); every code
        // refuses it, and a step just before the line draws.
        {.values = "IVMARSKT",
         .label = "steponring",
         .changes = "V(11) = 40",
         .code = 21,
         .status = kRefused,
         .fault =
             "IVMARSKT: IVMARSKT_VIEW2: the step face V(12) = 30 must lie before the ring line V(11) - V(19) = 30"},
        {.values = "IVMARSKT",
         .label = "steponring",
         .changes = "V(11) = 40",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVMARSKT: IVMARSKT_VIEW45: the step face V(12) = 30 must lie before the ring line V(11) - V(19) = 30"},
        {.values = "IVMARSKT", .label = "stepbeforering", .changes = "V(11) = 40.5", .code = 21, .at = kInfo},
        {.values = "IVMARSKT",
         .label = "stepbeforering",
         .changes = "V(11) = 40.5",
         .code = 11,
         .at = kBom,
         .solids = 19},
        // A recess wider than the second section: the models refused it, view 5 drew its circle
        // outside the section's.
        {.values = "IVMARSKT",
         .label = "widerecess",
         .changes = "V(15) = 71",
         .code = 51,
         .status = kRefused,
         .fault = "IVMARSKT: IVMARSKT_VIEW45: the second section's diameter V(14) = 70 must be above the recess's "
                  "V(15) = 71"},
    });

PARTTEST_FAMILY_TABLE(IVMARSKT, kTable);

// View 5: the pins' circles (radius 5) on the pitch circle at 0, 90, 180 and 270 degrees from +y;
// with V20 = 1 at 45, 135, 225 and 315; with V16 = 4.9 four of them 360/4.9 apart. View 4 draws
// the outer circle alone.
TEST(IVMARSKT, PinCircle) {
    EXPECT_TRUE(parttest::isRing(kTable.result("IVMARSKT", 51).drawing.circleAngles(5), 0, 90, 4, 1e-6));
    EXPECT_TRUE(parttest::isRing(kTable.result("IVMARSKT-half", 51).drawing.circleAngles(5), 45, 90, 4, 1e-6));
    EXPECT_TRUE(
        parttest::isRing(kTable.result("IVMARSKT", 51, "pitch49").drawing.circleAngles(5), 0, 360 / 4.9, 4, 1e-6));
    EXPECT_EQ(kTable.result("IVMARSKT", 41).drawing.circleRadii(), (std::multiset<double>{50}));
    EXPECT_EQ(kTable.result("IVMARSKT", 51).drawing.circleRadii(), (std::multiset<double>{5, 5, 5, 5, 20, 35, 50}));
}

// View 2 shows the pins at the heights cos(angle) * 42: 42, 0 (twice, one over the other) and -42;
// view 3 at -sin(angle) * 42 the same heights, reached the other way round. Each pin's edges run
// from x = 30 to 42 (within the single-precision degree's rounding).
TEST(IVMARSKT, PinsFromTheSide) {
    for (int code : {21, 31}) {
        const auto& d = kTable.result("IVMARSKT", code).drawing;
        for (double y : {47.0, 37.0, 5.0, -5.0, -37.0, -47.0})
            for (double x : {30.0, 42.0}) EXPECT_GE(d.lineEndsAt(x, y, 1e-5), 2) << code << " " << x << " " << y;
    }
}

}  // namespace ivmarskt_test
