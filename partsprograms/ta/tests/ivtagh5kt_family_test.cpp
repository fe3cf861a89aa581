// IVTAGH5KT through the real part call: IVTAGH3KT's body of view 2 and IVTAGH2KT's of views 3 and
// 6 between two shaft ends that both carry the shaft, the end views with the bores and the
// flange's threaded holes (counts the routines keep no room for refused), the simplified model
// with the shaft's end component on both sides and the bolted housing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "parttest/family_table.h"

namespace ivtagh5kt_family_test {

using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -200};
const parttest::Point kBom{10, -200, 0};

// The simplified model: the flange and the lugs to z = +-V(15)/2 = 230, about the rib plates (to
// +-195), from the shafts' ends x = 0 to 400, the second plug's head at y = -206, the lugs' top at
// 280.
const parttest::Box kWhole{0, -206, -230, 400, 280, 230};
// The detailed model's flange ends: the shaft's cylinder (d V(16) = 100) from x = 0 to V(102) =
// 20, the flange disc (d V(33) = 360) on to the body's start 50; mirrored at the other end, the
// disc from the body's end 350 to 380 and the cylinder on to 400.
const parttest::Box kShaft1{0, -50, -50, 20, 50, 50};
const parttest::Box kFlangeDisc1{20, -180, -180, 50, 180, 180};
const parttest::Box kShaft2{380, -50, -50, 400, 50, 50};
const parttest::Box kFlangeDisc2{350, -180, -180, 380, 180, 180};

// View 4 with ten threaded holes on the bolt circle.
const char* const kTen = "V(100) = 10";
// Views 4 and 5: the side bores' axes 3 beyond the lugs' sides at x = +-V(15)/2 = 230, about the
// rib plates' cross (to +-195) and the hub circle (radius 180); the lugs' top 280, the vertical
// centre line 3 below the flange end (-203).
const parttest::Extents kEnd{-233, -203, 233, 280};

const parttest::Table kTable(
    "IVTAGH5KT",
    {
        {.values = "IVTAGH5KT", .code = 12, .status = kNotServed},
        // The detailed model: the detailed housing with the pads tapped (code 8: 111 solids) and the flange end at both
        // ends (12 each), as the housing's and the end component's tables count them.
        {.values = "IVTAGH5KT",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 134,
         .boxes = {kShaft1, kFlangeDisc1, kShaft2, kFlangeDisc2}},
        // Pads 1 thick, no thicker than their thread rings' chamfers (0.08 of the holes' 18 at each
        // end), hold no rings: the model goes without the eight, saying so (every code refused it).
        {.values = "IVTAGH5KT",
         .label = "padsthin",
         .changes = "V(82) = 229",
         .code = 11,
         .note =
             "left out the red thread rings in the pads' bolt holes (the pads, |V(15) - 2 V(82)|/2 = 1 thick (V(15) "
             "= 460), are no thicker than the chamfers 2.88 of the thread rings in their bolt holes of diameter "
             "V(106) = 18 (0.08 of it at each end)); left out the shaft cylinder (its circle V(80) = 60 across "
             "about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = 190, V(40) = 20, "
             "V(62) = 60) and of the third cut plate (y = -180 to -150) between the housing's inner walls V(37)/2 "
             "= 180, clear of every piece)",
         .at = kBom,
         .solids = 126},
        {.values = "IVTAGH5KT", .label = "padsthin", .changes = "V(82) = 229", .code = 61, .at = kHalf},
        // The housing's face 4 past the arms' start V(71) = 30: the arms rise from the disc's edge
        // (radius 201.5) to 227.25 there, tilted about 81 degrees, and over the disc's depth (x =
        // 20 to 34) their foot stayed above y = 200.63, outside the straight sides the kernel gives
        // the disc's outer arc (18 sides over 336.2 degrees round the notch's bite, 199.44 from the
        // axis along y there): the first arm, cut by the notch, stood apart. The pivot moves in to
        // 199.746, the feet reaching 0.05 within the sides; the arms rise at 81.73 degrees to 227.25.
        {.values = "IVTAGH5KT",
         .label = "steeparms",
         .changes = "V(14) = 333.5\nV(79) = 265.5\nV(29) = 454.5\nV(33) = 403\nV(81) = 61.5\nV(84) = 139.5",
         .code = 11,
         .at = parttest::Point{-23.25, -200, 0},
         .boxes = {{30, 196.8674, -29, 53.7918, 227.25, 29}}},
        // 36 bolt holes of 22 on the circle 200 run into each other (the discs were reported not
        // built): refused naming the values.
        {.values = "IVTAGH5KT",
         .label = "manyboltholes",
         .changes = "V(100) = 36",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH2KT_SOLID11_PART1: the flange's bolt holes of diameter V(99) = 22 on the bolt "
                  "circle V(98) = 200, V(100) = 36 of them, must lie apart: their centres are 17.4311 apart"},
        // The end lug's circle (radius V(74) about (50 - V(74), 120)) reaching the shaft end's
        // corner at the step (30, 180): views 2, 3 and 6 refuse it naming the values, as the other
        // codes do (their routine named only its arguments); 1 smaller the tangents start outside it.
        {.values = "IVTAGH5KT",
         .label = "lugatstep",
         .changes = "V(74) = 100",
         .code = 61,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH5KT_VIEW6: the shaft end's corner at the step V(71) = 30, V(33)/2 = 180 must lie "
                  "outside the end lug's circle of radius V(74) = 100 about ((V(14) - V(79))/2 - V(74), V(73)) = "
                  "(-50, 120)"},
        {.values = "IVTAGH5KT", .label = "lugnearstep", .changes = "V(74) = 99", .code = 61, .at = kHalf},
        // The flange body and its lugs ending within the plan body's ends (refused on main's code):
        // view 2 runs the housing's ends up the faces, with the lugs' holes inside; the bolted
        // simplified model keeps its slots at the holes.
        {.values = "IVTAGH5KT", .label = "shortflangebody", .changes = "V(63) = 279", .code = 21, .at = kHalf},
        {.values = "IVTAGH5KT",
         .label = "shortflangebody",
         .changes = "V(63) = 279",
         .code = 13,
         .at = parttest::Point{60.5, -200, 0}},
        // Pad holes reaching across the flange plate: the views refuse them as both models do
        // (they drew the size).
        {.values = "IVTAGH5KT",
         .label = "holesacrossplate",
         .changes = "V(106) = 30",
         .code = 31,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH5KT_VIEW3: the flange plate holes' depth V(104) = 135 of diameter V(106) = 30 must "
                  "lie inside the flange plate (between -V(60) = -150 and V(77) - V(60) = -120), across an edge or "
                  "clear of them, neither touching an edge within 0.001 nor reaching across them"},
        // A flange without bolt holes, and the pads' pair of holes on one another: refused naming
        // the values (the markers, or pads, were not built, the refusal named no value).
        {.values = "IVTAGH5KT",
         .label = "noholes",
         .changes = "V(100) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH2KT_SOLID11_PART1: the flange's bolt holes V(100) = 0 must be at least 1"},
        {.values = "IVTAGH5KT",
         .label = "pairontop",
         .changes = "V(105) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH2KT_SOLID11: the pads' bolt holes' spacing V(105) = 0 must be above their "
                  "diameter V(106) = 18"},
        // The shaft's end component (four solids) on both sides, the bolted housing's nine solids
        // and the two plugs.
        {.values = "IVTAGH5KT",
         .code = 13,
         .at = kBom,
         .solids = 19,
         .styles = {{"solid_surface_deepskyblue4", 16}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
         .whole = kWhole},
        // The shaft end 30 long ((400 - 340)/2), shorter than the rib plates' start V(71) = 33.5: the
        // flanged end's plates leave the rectangle beside the flange no length, and their outline
        // crossed itself (the first plate, cut by the bore, came apart from the model); they are the
        // whole trapezoid from the housing's face in to their start, as the plain end's plates are.
        {.values = "IVTAGH5KT",
         .label = "ribsinhousing",
         .changes = "V(79) = 340\nV(71) = 33.5\nV(61) = 209\nV(80) = 62\nV(81) = 68\nV(85) = 50",
         .code = 13,
         .at = kBom,
         .solids = 19},
        // The lugs' bolt holes of this family are V(105) apart and V(106) across: refused by those
        // names, as IVTAGH3KT's are by its own.
        {.values = "IVTAGH5KT",
         .label = "pairoverlapping",
         .changes = "V(105) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH3KT_SOLID13: the bolt holes' spacing V(105) = 0.001 must be more than their "
                  "diameter V(106) = 18: the plan body's slots end half the difference either side of the middle "
                  "and would cross"},
        {.values = "IVTAGH5KT",
         .label = "nolugholes",
         .changes = "V(106) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH3KT_SOLID13: the lugs' bolt holes' diameter V(106) = 0 must be more than 0.002: "
                  "their radius, 0.5 of it, must be more than the kernel's tolerance 0.001"},
        {.values = "IVTAGH5KT", .label = "pairapart", .changes = "V(105) = 18.1", .code = 13, .at = kBom, .solids = 19},
        {.values = "IVTAGH5KT", .code = 21, .at = kLow, .counts = {{"CIRCLE", 5}}},
        {.values = "IVTAGH5KT", .code = 31, .at = kHalf},
        {.values = "IVTAGH5KT", .code = 33, .at = kHalf},
        {.values = "IVTAGH5KT",
         .label = "ten",
         .changes = kTen,
         .code = 41,
         .at = kLow,
         .counts = {{"LINE f4", 8}},
         .extents = kEnd},
        {.values = "IVTAGH5KT",
         .label = "eleven",
         .changes = "V(100) = 11",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH5KT_VIEW4: A57 = 11 gives 11 threaded holes; the bolt circle takes 1 to 10"},
        {.values = "IVTAGH5KT", .code = 51, .at = kLow, .counts = {{"LINE f4", 8}}, .extents = kEnd},
        {.values = "IVTAGH5KT",
         .label = "none",
         .changes = "V(100) = 0.5",
         .code = 51,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH5KT_VIEW5: A50 = 0.5 gives 0 threaded holes; the bolt circle takes 1 to 10"},
        // With both shaft ends, the body of no height at its faces is refused before either is drawn.
        {.values = "IVTAGH5KT",
         .label = "flatbody",
         .changes = "V(27) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH2KT_VIEW3: the body's height at its faces V(27) = 0 must be greater than 0"},
        // Threads of no diameter, and plugs of none, are refused naming them (the 2D interface failed).
        {.values = "IVTAGH5KT",
         .label = "nothreads",
         .changes = "V(99) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH5KT_VIEW5: the flange's bolt holes' diameter V(99) = 0 must be above 0"},
        {.values = "IVTAGH5KT",
         .label = "noplugs",
         .changes = "V(96) = 0",
         .code = 61,
         .status = kRefused,
         .fault = "IVTAGH5KT: IVTAGH5KT_VIEW6: the plugs' diameter V(96) = 0 must be above 0"},
        {.values = "IVTAGH5KT", .code = 61, .at = kHalf},
        // View 6's outline steps from the flange's width V(15) = 460 to the flange end's height
        // V(43) and on to the inner lines' V(44), at the lugs' end V(63) beside the body's V(75): a
        // step of no length failed in the fillet at its corner (error 123 in ARCF2E), naming no value.
        // The outline's step takes the top side's fillet V(78) = 5: as high it failed, lower it was
        // drawn running on past its corner (V(43) = 459.5 was a row that drew so); a step no higher
        // than the fillet takes one of half its height (both were refused). Without a step (view 6
        // alone refused it, the models built it) the top runs straight on from the flange end.
        {.values = "IVTAGH5KT", .label = "flushend", .changes = "V(43) = 460", .code = 61, .at = kHalf},
        {.values = "IVTAGH5KT", .label = "nearlyflush", .changes = "V(43) = 459.5", .code = 61, .at = kHalf},
        {.values = "IVTAGH5KT", .label = "stepatfillet", .changes = "V(43) = 450", .code = 61, .at = kHalf},
        {.values = "IVTAGH5KT", .label = "stepoverfillet", .changes = "V(43) = 449", .code = 61, .at = kHalf},
        // Inner lines level with the flange end are its line, with no step to round (view 6 alone
        // refused them; the models and the other views drew the size).
        {.values = "IVTAGH5KT", .label = "flushinner", .changes = "V(44) = 360", .code = 61, .at = kHalf},
        // A body as long as the lugs runs straight on into their sides (view 6 alone refused it,
        // its fillet between the two failing; the top side's corners are the ones rounded).
        {.values = "IVTAGH5KT", .label = "flushlugs", .changes = "V(75) = 380", .code = 61, .at = kHalf},
        // A body longer than the lugs: the outline runs up its ends to its sides and in along them
        // to the lugs' ends (it ran in from the body's corner to the flange end's height, cutting
        // the corner off); so with lugs ending within the plan body's ends.
        {.values = "IVTAGH5KT", .label = "longbody", .changes = "V(75) = 390", .code = 61, .at = kHalf},
        {.values = "IVTAGH5KT", .label = "shortlugs", .changes = "V(63) = 279", .code = 61, .at = kHalf},
        // A flange plate starting on the flange end leaves no flange body below it: the simplified
        // model builds it so (it refused the size, and every code with it); below the end it would
        // hang below the housing, and every code starts it at the end (it was refused).
        {.values = "IVTAGH5KT", .label = "plateatend", .changes = "V(60) = 200", .code = 13, .at = kBom},
        {.values = "IVTAGH5KT", .label = "plateatend", .changes = "V(60) = 200", .code = 31, .at = kHalf},
        {.values = "IVTAGH5KT", .label = "platebelowend", .changes = "V(60) = 200.002", .code = 31, .at = kHalf},
        {.values = "IVTAGH5KT", .label = "platebelowend", .changes = "V(60) = 230", .code = 13, .at = kBom},
        {.values = "IVTAGH5KT", .code = 71, .status = kNotServed, .at = kLow},
    });
PARTTEST_FAMILY_TABLE(IVTAGH5KT, kTable);

// Whether the continuous lines along y cover x0 .. x1 without a gap.
bool covered(const parttest::Drawing& d, double y, double x0, double x1) {
    std::vector<std::pair<double, double>> spans;
    for (const nlohmann::json& l : d.of("LINE", true)) {
        const double ya = l["start"][1], yb = l["end"][1], xa = l["start"][0], xb = l["end"][0];
        if (std::abs(ya - y) < 1e-6 && std::abs(yb - y) < 1e-6) spans.push_back(std::minmax(xa, xb));
    }
    std::sort(spans.begin(), spans.end());
    double reached = x0;
    for (auto [a, b] : spans)
        if (a <= reached + 1e-6) reached = std::max(reached, b);
    return reached >= x1 - 1e-6;
}

// Both shaft ends carry the shaft, V(16) = 100 high and V(102) = 20 long: from x = 0 to 20 and,
// turned about x = 400, from 400 back to 380 (view 6). In view 3 the body's boss, V(22) = 100 high
// from the fillet (V(78) = 5) at the face x = 350 out to V(14) - V(97) = 390, lies in front of the
// far shaft's corners: the edges at y = +-50 run on unbroken from the boss to the shaft's end at
// 400 (the hidden-line pass keeps the shaft's edge under the boss's on one side only, so that
// (380, -50) ends one line).
TEST(IVTAGH5KT, ShaftsAtBothEnds) {
    for (auto [code, xs] : {std::pair{33, std::vector<double>{0, 20}}, {61, std::vector<double>{0, 20, 380, 400}}}) {
        const parttest::Drawing& d = kTable.result("IVTAGH5KT", code).drawing;
        for (double x : xs)
            for (double y : {50.0, -50.0}) EXPECT_EQ(d.lineEndsAt(x, y), 2) << code << ": " << x << " " << y;
    }
    const parttest::Drawing& three = kTable.result("IVTAGH5KT", 33).drawing;
    for (double y : {50.0, -50.0}) EXPECT_TRUE(covered(three, y, 350 + 5, 400)) << y;
}

// The simplified model as the kernel holds it (its bores are mesh Booleans): the shaft cylinder
// (d V(16) = 100, V(102) + 0.1 long) at x = 0 to 20.1 and, shifted by V(14) = 400 and turned half
// about y through (400, 0, 0), at 379.9 to 400.
TEST(IVTAGH5KT, ModelShaftsAtBothEnds) {
    const std::vector<std::array<double, 6>> shafts{{0, -50, -50, 20.1, 50, 50}, {379.9, -50, -50, 400, 50, 50}};
    for (const auto& want : shafts) {
        int found = 0;
        for (const nlohmann::json& solid : kTable.result("IVTAGH5KT", 13).report["model"]["solids"]) {
            if (!solid.contains("box")) continue;
            bool same = true;
            for (size_t k = 0; k < 6; ++k) same = same && std::abs(solid["box"][k].get<double>() - want[k]) < 0.01;
            found += same;
        }
        EXPECT_EQ(found, 1) << want[0];
    }
}

// View 2 is IVTAGH3KT's with the holes of V(103) .. V(106): diameter 18, 200 apart, at y = 220 and
// -135; view 4 has V(100) = 10 threads 36 degrees apart from V(101) = 30 degrees (-60 from +y),
// view 5 the six of the main set 60 degrees apart, each with the circle of V(16) = 100 about the axis.
TEST(IVTAGH5KT, BoltHolesOfViewsTwoFourAndFive) {
    EXPECT_EQ(kTable.result("IVTAGH5KT", 21).drawing.circleRadii(), (std::multiset<double>{9, 9, 9, 9, 10}));
    const double core = 0.8600000143051147 * 22 / 2;
    const auto ten = kTable.result("IVTAGH5KT", 41, "ten").drawing.circleAngles(core);
    EXPECT_TRUE(parttest::isRing(ten, -60, 36, 10, 1e-4));
    EXPECT_EQ(ten.size(), 10u);
    const parttest::Drawing& five = kTable.result("IVTAGH5KT", 51).drawing;
    EXPECT_TRUE(parttest::isRing(five.circleAngles(core), -60, 60, 6, 1e-4));
    EXPECT_EQ(five.circleAngles(50).size(), 1u);
    EXPECT_EQ(five.circleAngles(100).size(), 1u);
}

}  // namespace ivtagh5kt_family_test
