// IVSYSD7KT through the real part call: every code it answers and the ones it does not, the values
// it refuses, and the corner cut of the square section checked by hand.
//
// The main set: body 80 wide and 20 long (top at 40, lower arcs about y = -60, base at -90), the
// shaft 70 on the axis through the origin to x = 120, its last 40 a square section 60 cut by the
// circle 80, arms 50 long and 10 wide turned by 30 degrees, rectangles and holes 12 across 60
// below the axis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace sd7_test {

using parttest::Box;
using parttest::Extents;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3";
const Point kInfo{0, -90}, kHalfWidth{0, -40}, kBom{0, -90, 0};

// View 2: the shaft's axis line 52 about x = 70 and the body's 12 about x = 10; views 3 and 6 the
// axis line V20/2 + 2 about x = 60 (view 3) or 70 (view 6). End views: the cross 42 about the
// origin, the vertical line (d/2 + 90)/2 + 2 about y = d/2 - 90 with d = 60 sqrt 2.
const double kHalfD = 30 * std::sqrt(2.0), kVertical = (kHalfD + 90) / 2 + 2;
const Extents kSide{-2, -90, 122, 40}, kAbove{-2, -40, 122, 40}, kBelow{0, -40, 132, 40},
    kEnd{-42, kHalfD - 90 - kVertical, 42, 40};

std::vector<Row> rows() {
    std::vector<Row> r;
    for (int mode : {1, 3}) {
        r.push_back({.values = "IVSYSD7KT", .code = 20 + mode, .at = kInfo, .extents = kSide});
        r.push_back({.values = "IVSYSD7KT", .code = 30 + mode, .at = kHalfWidth, .extents = kAbove});
        r.push_back(
            {.values = "IVSYSD7KT", .code = 40 + mode, .at = kInfo, .counts = {{"CIRCLE", 0}}, .extents = kEnd});
        r.push_back(
            {.values = "IVSYSD7KT", .code = 50 + mode, .at = kInfo, .counts = {{"CIRCLE", 2}}, .extents = kEnd});
        r.push_back({.values = "IVSYSD7KT", .code = 60 + mode, .at = kHalfWidth, .extents = kBelow});
    }
    const std::vector<Row> more{
        {.values = "IVSYSD7KT", .code = 71, .status = kNotServed, .at = kInfo},
        {.values = "IVSYSD7KT", .code = 12, .status = kNotServed},
        // Plate, hub, four jaws, neck, two screw heads of four solids each, two ribs.
        {.values = "IVSYSD7KT",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .styles = {{kBody, 9}, {kHeads, 8}},
         .boxes = {Box{0, -90, -40, 20, 40, 40}, Box{80, -35, -35, 120, 35, 35}, Box{20, -35, -35, 80, 35, 35}},
         .whole = Box{0, -90, -40, 120, 40, 40}},
        // The plate 20 + 8 thick, the two ribs and the bar from x = 28 to 120.
        {.values = "IVSYSD7KT",
         .code = 13,
         .at = kBom,
         .solids = 4,
         .styles = {{kBody, 4}},
         .boxes = {Box{0, -90, -40, 28, 40, 40}, Box{28, -35, -35, 120, 35, 35}},
         .whole = Box{0, -90, -40, 120, 40, 40}},
        // V16 = V18 / sqrt 2: the square's diagonal is the circle V18, no corner is cut (c = 0).
        {.values = "IVSYSD7KT", .label = "nocut", .changes = "V(16) = 56.568542494923804", .code = 51, .at = kInfo},
        // The base V(14) on the lower arcs' centre V(13) or above it (refused before: the end views'
        // arcs had no length, error 97 in SORT_EL naming no value, and the simplified model's contour
        // did not close): the base cuts the straight sides, the body has no lower arcs, in every
        // code. With the base 30 below the axis the end view's body ends there, the shaft's circle
        // reaching 5 below it, the vertical centre line (d/2 + 30)/2 + 2 about y = d/2 - 30.
        {.values = "IVSYSD7KT",
         .label = "cutatcentre",
         .changes = "V(14) = 60\nV(15) = 60",
         .code = 13,
         .at = Point{0, -60, 0},
         .solids = 4},
        {.values = "IVSYSD7KT",
         .label = "cutatcentre",
         .changes = "V(14) = 60\nV(15) = 60",
         .code = 51,
         .at = Point{0, -60},
         .counts = {{"CIRCLE", 2}}},
        {.values = "IVSYSD7KT",
         .label = "baseabovearcs",
         .changes = "V(14) = 30\nV(15) = 30\nV(12) = 70",
         .code = 41,
         .at = Point{0, -30},
         .extents = Extents{-42, -35, 42, kHalfD - 30 + (kHalfD + 30) / 2 + 2}},
        {.values = "IVSYSD7KT",
         .label = "baseabovearcs",
         .changes = "V(14) = 30\nV(15) = 30\nV(12) = 70",
         .code = 11,
         // The plate ends 30 below the axis: the heads 60 below it would stand in the air.
         .note = "left out a screw head (its place V(30) = 60 below the axis, V(29) = 20 across, does not reach onto "
                 "the plate's front face); left out a screw head (its place V(30) = 60 below the axis, V(28) = 20 "
                 "across, does not reach onto the plate's front face)",
         .at = Point{0, -30, 0},
         .solids = 9},
        {.values = "IVSYSD7KT",
         .label = "cutpastcentre",
         .changes = "V(14) = 60.5\nV(15) = 60",
         .code = 51,
         .at = Point{0, -60.5}},
        {.values = "IVSYSD7KT",
         .label = "cutpastcentre",
         .changes = "V(14) = 60.5\nV(15) = 60",
         .code = 13,
         .at = Point{0, -60.5, 0}},
        // A base at or beyond the lower arcs' lowest point (90 + 40 = 100 below the origin) cuts
        // nothing: the plate ends in the lower half circle, down to y = -100 (every code refused it);
        // the information and BOM points stay at the base.
        {.values = "IVSYSD7KT",
         .label = "basebeyond",
         .changes = "V(14) = 115\nV(15) = 115",
         .code = 11,
         .at = Point{0, -115, 0},
         .solids = 17,
         .whole = Box{0, -100, -40, 120, 40, 40}},
        {.values = "IVSYSD7KT",
         .label = "basebeyond",
         .changes = "V(14) = 115\nV(15) = 115",
         .code = 13,
         .at = Point{0, -115, 0},
         .solids = 4,
         .whole = Box{0, -100, -40, 120, 40, 40}},
        {.values = "IVSYSD7KT",
         .label = "basebeyond",
         .changes = "V(14) = 115\nV(15) = 115",
         .code = 41,
         .at = Point{0, -115}},
        // A shaft narrower than the square section: the square stands out of it as a step (it was
        // refused). Not even as wide as the corners' circle, it is refused naming both.
        // The corners' circle beyond the bar's diagonal cuts no corner: the simplified model's bar
        // is the plain square 70 (it was refused, where the detailed model and the views draw).
        {.values = "IVSYSD7KT",
         .label = "thinshaft",
         .changes = "V(17) = 50",
         .code = 31,
         .at = kHalfWidth,
         .extents = kAbove},
        // A corners' circle past the shaft but within the square section's sides (85, and 80 where it
        // touches them) cuts the section down to it: a round collar 80 on the shaft (it was refused).
        {.values = "IVSYSD7KT",
         .label = "squareovercorners",
         .changes = "V(16) = 85",
         .code = 11,
         .note = "left out the jaws (the square section V(16) = 85 stands out of the hub V(17) = 70: the corners' "
                 "circle V(18) = 80 lies within its sides: the hub is that circle's collar)",
         .at = kBom,
         .solids = 13,
         .boxes = {Box{80, -40, -40, 120, 40, 40}, Box{20, -35, -35, 80, 35, 35}}},
        {.values = "IVSYSD7KT",
         .label = "squareovercorners",
         .changes = "V(16) = 85",
         .code = 51,
         .at = kInfo,
         .counts = {{"CIRCLE", 3}}},
        {.values = "IVSYSD7KT", .label = "squareovercorners", .changes = "V(16) = 85", .code = 41, .at = kInfo},
        {.values = "IVSYSD7KT",
         .label = "squareovercorners",
         .changes = "V(16) = 85",
         .code = 31,
         .at = kHalfWidth,
         .extents = kAbove},
        {.values = "IVSYSD7KT",
         .label = "collartouching",
         .changes = "V(16) = 80",
         .code = 11,
         .note = "left out the jaws (the square section V(16) = 80 stands out of the hub V(17) = 70: the corners' "
                 "circle V(18) = 80 lies within its sides: the hub is that circle's collar)",
         .at = kBom,
         .solids = 13,
         .boxes = {Box{80, -40, -40, 120, 40, 40}, Box{20, -35, -35, 80, 35, 35}}},
        {.values = "IVSYSD7KT", .label = "collartouching", .changes = "V(16) = 80", .code = 21, .at = kInfo},
        {.values = "IVSYSD7KT",
         .label = "widecorners",
         .changes = "V(18) = 100",
         .code = 13,
         .at = kBom,
         .solids = 4,
         .boxes = {Box{28, -35, -35, 120, 35, 35}}},
        // The corners' circle within the shaft cuts the square section's corners away to it (it was
        // refused): the shaft stays round to its end in every code, the jaws left out by name.
        {.values = "IVSYSD7KT",
         .label = "roundend",
         .changes = "V(18) = 65",
         .code = 13,
         .at = kBom,
         .solids = 4,
         .boxes = {Box{28, -35, -35, 120, 35, 35}}},
        {.values = "IVSYSD7KT",
         .label = "roundend",
         .changes = "V(18) = 65",
         .code = 11,
         .note = "left out the jaws (the jaws' circle V(18) = 65 lies inside the hub V(17) = 70: the hub stays round)",
         .at = kBom,
         .solids = 13,
         .boxes = {Box{80, -35, -35, 120, 35, 35}}},
        {.values = "IVSYSD7KT",
         .label = "roundend",
         .changes = "V(18) = 65",
         .code = 51,
         .at = kInfo,
         .counts = {{"CIRCLE", 3}}},
        {.values = "IVSYSD7KT", .label = "roundsmall", .changes = "V(18) = 55", .code = 41, .at = kInfo},
        // So also beside a square section wider than the shaft (refused before, the corners' circle
        // not above the square): the corners are cut away to the shaft, no step stands out.
        {.values = "IVSYSD7KT",
         .label = "widesquareround",
         .changes = "V(16) = 74\nV(18) = 56",
         .code = 11,
         .note = "left out the jaws (the jaws' circle V(18) = 56 lies inside the hub V(17) = 70: the hub stays round)",
         .at = kBom,
         .solids = 13,
         .boxes = {Box{80, -35, -35, 120, 35, 35}}},
        {.values = "IVSYSD7KT",
         .label = "widesquareround",
         .changes = "V(16) = 74\nV(18) = 56",
         .code = 51,
         .at = kInfo,
         .counts = {{"CIRCLE", 3}}},
        {.values = "IVSYSD7KT",
         .label = "widesquareround",
         .changes = "V(16) = 74\nV(18) = 56",
         .code = 21,
         .at = kInfo,
         .extents = kSide},
        {.values = "IVSYSD7KT",
         .label = "thickribs",
         .changes = "V(25) = 80",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYSD7KT: IVSYSD7KT_SOLID13: the rib V(25) = 80 must not be thicker than the bar V(17) = 70"},
        // The end views draw the square section about the shaft's axis, wherever V(15) puts it: an
        // axis 30 below the origin (refused before, the square about the origin) draws the square
        // from y = -60 to 0 and the shaft's arcs about y = -30, the cross 42 about the axis; the
        // body down to its base at -90, in view 5 the holes 60 below the axis down to -96 and their
        // centre lines to -98.
        {.values = "IVSYSD7KT",
         .label = "axislow",
         .changes = "V(15) = 60",
         .code = 41,
         .at = kInfo,
         .extents = Extents{-42, -90, 42, 40}},
        {.values = "IVSYSD7KT",
         .label = "axislow",
         .changes = "V(15) = 60",
         .code = 51,
         .at = kInfo,
         .extents = Extents{-42, -98, 42, 40}},
        {.values = "IVSYSD7KT", .label = "axis94", .changes = "V(15) = 94", .code = 41, .at = kInfo},
        // An axis 75 above the origin: the shaft 70 reaches 1 into the body's top half circle 40; one
        // more and it would stand on the body's top, further up apart from it (both models delivered
        // it in two pieces).
        {.values = "IVSYSD7KT", .label = "axis164", .changes = "V(15) = 164", .code = 11, .at = kBom, .solids = 17},
        {.values = "IVSYSD7KT", .label = "axis164", .changes = "V(15) = 164", .code = 13, .at = kBom},
        {.values = "IVSYSD7KT",
         .label = "axis165",
         .changes = "V(15) = 165",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYSD7KT: the shaft's axis V(15) = 165 must be below V(14) + V(11)/2 + V(17)/2 = 165"},
        // The square section as wide as the hub or wider (refused before): the hub is the square
        // with its corners cut where the jaws' circle crosses its sides, on the neck; no jaws.
        {.values = "IVSYSD7KT",
         .label = "slotsashub",
         .changes = "V(16) = 70",
         .code = 11,
         .note = "left out the jaws (the square section V(16) = 70 stands out of the hub V(17) = 70: the hub is the "
                 "square with its corners cut)",
         .at = kBom,
         .solids = 13,
         .boxes = {Box{80, -35, -35, 120, 35, 35}, Box{20, -35, -35, 80, 35, 35}}},
        {.values = "IVSYSD7KT",
         .label = "squarestep",
         .changes = "V(16) = 90\nV(18) = 110",
         .code = 11,
         .note = "left out the jaws (the square section V(16) = 90 stands out of the hub V(17) = 70: the hub is the "
                 "square with its corners cut)",
         .at = kBom,
         .solids = 13,
         .boxes = {Box{80, -45, -45, 120, 45, 45}, Box{20, -35, -35, 80, 35, 35}}},
        {.values = "IVSYSD7KT",
         .label = "squarestep",
         .changes = "V(16) = 90\nV(18) = 110",
         .code = 61,
         .at = kHalfWidth},
        // The screw heads V(32) across and V(31) high: a rounding V(32)/20 within the kernel's
        // tolerance came out flat, a socket V(31)/2 no deeper than it left each head a piece short.
        {.values = "IVSYSD7KT",
         .label = "tinyheads",
         .changes = "V(32) = 0.01",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYSD7KT: the rectangles' height V(32) = 0.01 must be above 0.1"},
        {.values = "IVSYSD7KT",
         .label = "flatheads",
         .changes = "V(31) = 1.2",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYSD7KT: the rectangles' length V(31) = 1.2 must be above 0.1 V(32) = 1.2"},
        {.values = "IVSYSD7KT",
         .label = "flatheadsnear",
         .changes = "V(31) = 1.3",
         .code = 11,
         .at = kBom,
         .solids = 17},
        // A body as long as the shaft before the square section (80 = 120 - 40) leaves the neck no
        // length: the square section stands on the body's face, in the models as in the views (the
        // models refused it).
        {.values = "IVSYSD7KT",
         .label = "longbody",
         .changes = "V(26) = 80",
         .code = 11,
         .note = "left out the neck (the hub stands on the plate's face X - LJ = 80 = T); left out the ribs (the "
                 "plate's face T = 80 lies at their end X - JR = 80)",
         .at = kBom,
         .solids = 14},
        {.values = "IVSYSD7KT",
         .label = "longbody",
         .changes = "V(26) = 80",
         .code = 13,
         .note = "left out the ribs (the plate's face T = 80 lies at their end X - JR = 80)",
         .at = kBom,
         .solids = 2},
        // A longer body holds the square section's start: the hub and its jaws reach back into the
        // plate and the neck is left out, as the views draw it (the models refused it); the hub
        // from x = 79.5, the square section to the body's back face still builds, one past it is
        // refused in every code.
        {.values = "IVSYSD7KT",
         .label = "longerbody",
         .changes = "V(26) = 80.5",
         .code = 11,
         .note = "left out the neck (the hub reaches back into the plate: V(20) - V(19) = 80 is below V(26) = 80.5)",
         .at = kBom,
         .solids = 16,
         .boxes = {Box{0, -90, -40, 80.5, 40, 40}, Box{80, -35, -35, 120, 35, 35}}},
        {.values = "IVSYSD7KT", .label = "longerbody", .changes = "V(26) = 80.5", .code = 13, .at = kBom, .solids = 4},
        {.values = "IVSYSD7KT", .label = "longerbody", .changes = "V(26) = 80.5", .code = 21, .at = kInfo},
        {.values = "IVSYSD7KT",
         .label = "squareatback",
         .changes = "V(20) = 40",
         .code = 11,
         .note = "left out the neck (the hub reaches back into the plate: V(20) - V(19) = 0 is below V(26) = 20)",
         .at = kBom,
         .boxes = {Box{0, -35, -35, 40, 35, 35}}},
        {.values = "IVSYSD7KT", .label = "squareatback", .changes = "V(20) = 40", .code = 61, .at = kHalfWidth},
        {.values = "IVSYSD7KT",
         .label = "squarepastback",
         .changes = "V(20) = 39.9",
         .code = 31,
         .status = kRefused,
         .fault =
             "IVSYSD7KT: the square section's length V(19) = 40 must not be above the overall length V(20) = 39.9"},
    };
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

// Ribs reaching 50 below the axis along a shaft 100.5 across lie within it: both models go without
// them (the fixed-colour model failed on their profile of no size, naming no value).
// A lower edge 179.5 below the origin puts the axis 89.5 below it: the fixed-colour model's ribs turn
// about that axis (they turned about the origin, standing apart from the bar). The plate ends in its
// lower half circle 100 below the origin: the heads 60 below the axis would stand in the air.
const std::vector<Row> kLowAxis{
    {.values = "IVSYSD7KT",
     .label = "lowaxis",
     .changes = "V(14) = 179.5",
     .code = 13,
     .at = Point{0, -179.5, 0},
     .solids = 4},
    {.values = "IVSYSD7KT",
     .label = "lowaxis",
     .changes = "V(14) = 179.5",
     .code = 11,
     .note = "left out a screw head (its place V(30) = 60 below the axis, V(29) = 20 across, does not reach onto the "
             "plate's front face); left out a screw head (its place V(30) = 60 below the axis, V(28) = 20 across, does "
             "not reach onto the plate's front face)",
     .at = Point{0, -179.5, 0}},
    // The views leave out the same heads: the end view draws neither circle, the side view not
    // the head seen from the side (four lines), the top view neither head (four lines each).
    {.values = "IVSYSD7KT",
     .label = "lowaxis",
     .changes = "V(14) = 179.5",
     .code = 51,
     .at = Point{0, -179.5},
     .counts = {{"CIRCLE", 0}}},
    {.values = "IVSYSD7KT",
     .label = "lowaxis",
     .changes = "V(14) = 179.5",
     .code = 21,
     .at = Point{0, -179.5},
     .counts = {{"LINE w1 f1", 20}}},
    {.values = "IVSYSD7KT",
     .label = "lowaxis",
     .changes = "V(14) = 179.5",
     .code = 61,
     .at = kHalfWidth,
     .counts = {{"LINE w1 f1", 23}}}};

const std::vector<Row> kRibsWithin{
    {.values = "IVSYSD7KT",
     .label = "ribswithin",
     .changes = "V(15) = 70\nV(17) = 100.5",
     .code = 13,
     .note = "left out the ribs (their reach V(24) = 50 below the axis lies within the V(17)/2 = 50.25)",
     .at = kBom,
     .solids = 2},
    {.values = "IVSYSD7KT",
     .label = "ribswithin",
     .changes = "V(15) = 70\nV(17) = 100.5",
     .code = 11,
     .note = "left out the jaws (the jaws' circle V(18) = 80 lies inside the hub V(17) = 100.5: the hub stays round); "
             "left out the ribs (their reach V(24) = 50 below the axis lies within the V(17)/2 = 50.25)",
     .at = kBom}};

// Ribs reaching 30 below the axis along the shaft 70 across lie within it: the models go without
// them, and the side, end and top views leave them out alike.
const std::vector<Row> kRibsInShaft{
    {.values = "IVSYSD7KT",
     .label = "ribsinshaft",
     .changes = "V(24) = 30",
     .code = 11,
     .note = "left out the ribs (their reach V(24) = 30 below the axis lies within the V(17)/2 = 35)",
     .at = kBom},
    {.values = "IVSYSD7KT", .label = "ribsinshaft", .changes = "V(24) = 30", .code = 21, .at = kInfo},
    {.values = "IVSYSD7KT", .label = "ribsinshaft", .changes = "V(24) = 30", .code = 51, .at = kInfo},
    {.values = "IVSYSD7KT", .label = "ribsinshaft", .changes = "V(24) = 30", .code = 61, .at = kHalfWidth}};

const parttest::Table kTable("IVSYSD7KT",
                             sytest::joined(rows(), kRibsWithin, kLowAxis, kRibsInShaft,
                                            sytest::zeroSizeRows("IVSYSD7KT", {{19, 61, "the square section's length"},
                                                                               {26, 21, "the body's length"}})));
PARTTEST_FAMILY_TABLE(IVSYSD7KT, kTable);

// With c = 0 the end view 5 (the square in front) draws the square's sides up to its corners and
// none of the four cuts.
TEST(IVSYSD7KT, NoCornerCutWhenTheDiagonalIsTheCircle) {
    EXPECT_EQ(kTable.result("IVSYSD7KT", 51, "nocut").count("LINE w1 f1"),
              kTable.result("IVSYSD7KT", 51).count("LINE w1 f1") - 4);
}

// The ribs' lines of the side and top views (their ends at the shaft, in width 2: one rib seen from
// the side, two from above) and the two arms of the end view 5 (three sides each in sight) are left
// out where the models leave the ribs out.
TEST(IVSYSD7KT, ViewsLeaveOutTheRibsTheModelsLeaveOut) {
    for (auto [code, lines] : {std::pair{21, 2}, {61, 4}})
        EXPECT_EQ(kTable.result("IVSYSD7KT", code, "ribsinshaft").count("LINE w2 f1"),
                  kTable.result("IVSYSD7KT", code).count("LINE w2 f1") - lines)
            << code;
    EXPECT_EQ(kTable.result("IVSYSD7KT", 51, "ribsinshaft").count("LINE w1 f1"),
              kTable.result("IVSYSD7KT", 51).count("LINE w1 f1") - 6);
}

}  // namespace sd7_test
