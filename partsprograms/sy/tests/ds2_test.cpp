// IVSYDS2KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, the crank angles outside the family refused by name, and the facts of
// the family checked by hand.
//
// The main set: bar 30 x 8, low end from x = 15 to the lower bend at xb0 = 15 - 45 = -30 (top
// face), crank 30 degrees up by h = 40 - 8 = 32 (s2 h = tan 30 x 32 = 18.475), raised end from
// y = 24 to 32 ending at x = -105, hole 11 at x = -85, the profile handing over to the plate at
// xe = -85 + 5.5 + 1 = -78.5; screw heads 13 x 8 at x = 0 and -20 under the bottom face y = -8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace ds2_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kInfo{0, -16};  // -BAR_T - HEAD_H
const parttest::Point kBom{0, -16, 0};
const double t30 = std::tan(30.0 * 3.14159265358979 / 180.0);
const double xb0 = -30, xb1 = xb0 - t30 * 8, sh = t30 * 32;

// Side view: the raised end at -105, the low end at 15; the hole's axis 7 above and below its
// centre y = 28; the screw heads' axis lines 1.3 x 8/2 either side of their middle 4 below y = -8.
const parttest::Extents kSide{-105, -8 - 9.2, 15, 35};
// From above and below: the bar's centre line 3 beyond both ends, the bar +-15 wide.
const parttest::Extents kPlan{-108, -15, 18, 15};
// End views: the whole height from -8 to 32 and the heads' axis line.
const parttest::Extents kEnd{-15, -8 - 9.2, 15, 32};

const Box kBar{-78.5, -8, -15, 15, 32, 15};
const Box kBarDeepened{-78.5, -16, -15, 15, 32, 15};
const Box kPlate{-105, 24, -15, -78.5, 32, 15};
const Box kWhole{-105, -16, -15, 15, 32, 15};

parttest::Row view(int code, parttest::Extents extents) {
    return {.values = "IVSYDS2KT", .code = code, .at = kInfo, .extents = extents};
}
parttest::Row refused(const char* label, const char* changes, int code, const char* fault) {
    return {
        .values = "IVSYDS2KT", .label = label, .changes = changes, .code = code, .status = kRefused, .fault = fault};
}

const parttest::Table kTable(
    "IVSYDS2KT",
    {
        // The bar's two solids and two socket heads of four solids each.
        {.values = "IVSYDS2KT",
         .code = 11,
         .at = kBom,
         .solids = 10,
         .styles = {{"solid_surface_deepskyblue4", 2}, {"solid_surface_azure3", 8}},
         .boxes = {kBar, kPlate},
         .whole = kWhole},
        {.values = "IVSYDS2KT",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .styles = {{"solid_surface_deepskyblue4", 2}},
         .boxes = {kBarDeepened, kPlate},
         .whole = kWhole},
        view(21, kSide),
        view(23, kSide),
        view(31, kPlan),
        view(33, kPlan),
        view(61, kPlan),
        view(63, kPlan),
        view(41, kEnd),
        view(43, kEnd),
        view(51, kEnd),
        view(53, kEnd),
        {.values = "IVSYDS2KT", .code = 71, .status = kNotServed, .at = kInfo},
        {.values = "IVSYDS2KT", .code = 12, .status = kNotServed},
        // A lower bend starting 28 from the end leaves the second screw's head at -20 under the crank,
        // off the low end's bottom face (it hung in the air): the model goes without it, naming its
        // values, and the views draw the first head alone; from 31.5 the head reaches onto the face
        // and the part builds both.
        {.values = "IVSYDS2KT",
         .label = "headundercrank",
         .changes = "V(13) = 28",
         .code = 11,
         .note = "left out the second screw's head (at -V(19) = -20, V(27) = 13 across, it reaches onto no part of "
                 "the low end's bottom face from the end V(18) = 15 to the lower bend's fillet at V(18) - V(13) - tan "
                 "V(16) x V(14) + V(21) tan(45 - V(16)/2) = -10.6906)",
         .at = kBom,
         .solids = 6},
        {.values = "IVSYDS2KT", .label = "headundercrank", .changes = "V(13) = 28", .code = 21, .at = kInfo},
        {.values = "IVSYDS2KT",
         .label = "headundercrank",
         .changes = "V(13) = 28",
         .code = 61,
         .at = kInfo,
         .counts = {{"CIRCLE", 2}}},
        {.values = "IVSYDS2KT",
         .label = "headnearcrank",
         .changes = "V(13) = 31.5",
         .code = 11,
         .at = kBom,
         .solids = 10},
        {.values = "IVSYDS2KT", .label = "headnearcrank", .changes = "V(13) = 31.5", .code = 31, .at = kInfo},
        // PartValues(20) is not read.
        {.values = "IVSYDS2KT", .label = "value20", .changes = "V(20) = 0", .code = 21, .at = kInfo, .extents = kSide},
        // Crank angles outside (0, 90): tangents of CRANK_W and 45 - CRANK_W/2.
        refused("nocrank", "V(16) = 0", 21,
                "IVSYDS2KT: IVSYDS2KT_VIEW2: the crank angle CRANK_W = 0 must lie between 0 and 90 degrees"),
        refused("flatcrank", "V(16) = 90", 11,
                "IVSYDS2KT: IVSYDS2KT_VIEW11: the crank angle CRANK_W = 90 must lie between 0 and 90 degrees"),
        refused("backcrank", "V(16) = -10", 13, "IVSYDS2KT: the crank's angle V(16) = -10 must be above 0.001"),
        // A height within the bar's thickness turns the crank over (the model and every view were
        // drawn so: the bend lines from above swapped, the end views' section upside down; the
        // simplified bar not built). Just above it the views from above and the end views draw.
        refused("lowcrank", "V(15) = 8", 13, "IVSYDS2KT: the overall height V(15) = 8 must be above V(14) = 8"),
        refused("lowcrank", "V(15) = 8", 21, "IVSYDS2KT: the overall height V(15) = 8 must be above V(14) = 8"),
        refused("lowcrank", "V(15) = 8", 31, "IVSYDS2KT: the overall height V(15) = 8 must be above V(14) = 8"),
        refused("lowcrank", "V(15) = 4", 41, "IVSYDS2KT: the overall height V(15) = 4 must be above V(14) = 8"),
        {.values = "IVSYDS2KT", .label = "lowcranknear", .changes = "V(15) = 9", .code = 61, .at = kInfo},
        {.values = "IVSYDS2KT", .label = "lowcranknear", .changes = "V(15) = 9", .code = 51, .at = kInfo},
        // The bends' fillets take tan 30 of their radius each of the slant (V(15) - V(14))/cos 30:
        // at a height of 14 the top face's 4 and 12 do not fit on it (they crossed in the side view
        // and the models); at 16 they just meet and the crank draws.
        refused("shortslant", "V(15) = 14", 21,
                "IVSYDS2KT: the fillets V(24) = 12 must be at most (V(15) - V(14))/(cos V(16) tan(45 - V(16)/2)) - "
                "V(22) = 8"),
        refused("shortslant", "V(15) = 14", 11,
                "IVSYDS2KT: the fillets V(24) = 12 must be at most (V(15) - V(14))/(cos V(16) tan(45 - V(16)/2)) - "
                "V(22) = 8"),
        {.values = "IVSYDS2KT", .label = "filletsmeet", .changes = "V(15) = 16", .code = 21, .at = kInfo},
        {.values = "IVSYDS2KT", .label = "filletsmeet", .changes = "V(15) = 16", .code = 13, .at = kBom},
        // The raised end's faces from the upper bend to its edge, 1 past the hole: a hole near the
        // bend leaves them shorter than the bend's fillets 12 and 4 take (a hundredth of the set ran
        // the profile back over itself), and the fillets shrink to fit in the side view and the models
        // alike; a hole within 1 of the bend's corner on the bottom face (at -53.094) brings the edge
        // to halfway between them; a hole reaching past that corner leaves no face, and every code
        // refuses it.
        {.values = "IVSYDS2KT", .label = "holenearbend", .changes = "V(25) = 45", .code = 21, .at = kInfo},
        {.values = "IVSYDS2KT", .label = "holenearbend", .changes = "V(25) = 45", .code = 11, .at = kBom, .solids = 10},
        {.values = "IVSYDS2KT", .label = "holeatbend", .changes = "V(25) = 46", .code = 21, .at = kInfo},
        {.values = "IVSYDS2KT", .label = "holeatbend", .changes = "V(25) = 46", .code = 11, .at = kBom, .solids = 10},
        {.values = "IVSYDS2KT", .label = "holeatbend", .changes = "V(25) = 46", .code = 13, .at = kBom},
        refused("holeinbend", "V(25) = 46.7", 21,
                "IVSYDS2KT: the hole V(17) = 11 at V(25) = 46.7 from the raised end reaches to V(18) - V(12) + V(25) "
                "+ V(17)/2 = -52.8: it must lie on the raised end's flat"),
        refused("holeinbend", "V(25) = 52", 13,
                "IVSYDS2KT: the hole V(17) = 11 at V(25) = 52 from the raised end reaches to V(18) - V(12) + V(25) + "
                "V(17)/2 = -47.5: it must lie on the raised end's flat, before the upper bend's corner on the bottom "
                "face at V(18) - V(13) - tan V(16) x V(15) = -53.094"),
        refused("flatcrank", "V(16) = 90", 61,
                "IVSYDS2KT: IVSYDS2KT_VIEW36: the crank angle CRANK_W = 90 must lie between 0 and 90 degrees"),
        // Thin sizes the cranked bar's profile runs over itself at (it was not built, naming no value):
        // the lower bend's fillet of 4 takes 4 tan 30 of the low end's top face; a bar of 0.01 crosses the
        // bends' fillets 4 and 12; a hole nearer the end than its radius cuts the raised end's plate.
        refused("shortlowend", "V(13) = 0.01", 11,
                "IVSYDS2KT: the fillets V(22) = 4 must be at most V(13)/tan(45 - V(16)/2) = 0.0173205: the lower "
                "bend's fillets would run past the low end"),
        // Just within that limit the low end's bottom face is 0.09 long, 14.91 from the first screw:
        // with the end at 5 and the second screw 1 behind the first both heads reach onto it.
        {.values = "IVSYDS2KT",
         .label = "shortlowendnear",
         .changes = "V(13) = 2.4\nV(18) = 5\nV(19) = 1",
         .code = 11,
         .at = kBom,
         .solids = 10},
        // With the screws where the main set has them both heads hang under the crank: the model goes
        // without both, the end views draw none.
        {.values = "IVSYDS2KT",
         .label = "shortlowendheads",
         .changes = "V(13) = 2.4",
         .code = 11,
         .note = "left out the first screw's head (at 0, V(27) = 13 across, it reaches onto no part of the low end's "
                 "bottom face from the end V(18) = 15 to the lower bend's fillet at V(18) - V(13) - tan V(16) x V(14) "
                 "+ V(21) tan(45 - V(16)/2) = 14.9094); left out the second screw's head (at -V(19) = -20, V(27) = 13 "
                 "across, it reaches onto no part of the low end's bottom face from the end V(18) = 15 to the lower "
                 "bend's fillet at V(18) - V(13) - tan V(16) x V(14) + V(21) tan(45 - V(16)/2) = 14.9094)",
         .at = kBom,
         .solids = 2},
        {.values = "IVSYDS2KT",
         .label = "shortlowendheads",
         .changes = "V(13) = 2.4",
         .code = 41,
         .at = kInfo,
         .counts = {{"LINE", 5}}},
        refused("thinbar", "V(14) = 0.01", 13,
                "IVSYDS2KT: the bend's outer fillet V(21) = 12 must exceed the inner V(22) = 4 by less than "
                "V(14)/(1 - cos(45 - V(16)/2)) = 0.074641: the two fillets would cross in the bar of thickness "
                "V(14) = 0.01"),
        // Just above that limit the kernel still builds no profile: the failure names its values.
        refused("thinbarkernel", "V(14) = 1.15", 11,
                "IVSYDS2KT: IVSYDS2KT_SOLID11: the cranked bar (its profile from V(13) = 45, V(14) = 1.15, V(15) = "
                "40, V(16) = 30 and the fillets V(21) to V(24) = 12, 4, 4, 12) was not built"),
        {.values = "IVSYDS2KT",
         .label = "thinbarnear",
         .changes = "V(14) = 1.2",
         .code = 13,
         .at = parttest::Point{0, -9.2, 0},
         .solids = 2},
        refused("holeatend", "V(25) = 0.01", 11,
                "IVSYDS2KT: the hole's place V(25) = 0.01 must be above V(17)/2 = 5.5"),
        {.values = "IVSYDS2KT",
         .label = "holeatendnear",
         .changes = "V(25) = 5.6",
         .code = 11,
         .at = kBom,
         .solids = 10},
        // The screw heads' rounding (a tenth of their diameter) laps a fifth of itself into them:
        // within the kernel's tolerance it came out flat; a socket no deeper than the rounding left
        // the heads a piece short. Just inside both, every piece is built.
        refused("tinyheads", "V(27) = 0.01", 11, "IVSYDS2KT: the screw heads V(27) = 0.01 must be above 0.05"),
        refused("flatheads", "V(26) = 2", 11,
                "IVSYDS2KT: the screw heads' height V(26) = 2 must be above 0.2 V(27) = 2.6"),
        {.values = "IVSYDS2KT",
         .label = "flatheadsnear",
         .changes = "V(26) = 2.7",
         .code = 11,
         .at = parttest::Point{0, -10.7, 0},
         .solids = 10},
        // A hole wider than the bar: refused naming the rule (the raised end was not built).
        refused("widehole", "V(17) = 44", 11, "IVSYDS2KT: the hole V(17) = 44 must be below V(11) = 30"),
    });
PARTTEST_FAMILY_TABLE(IVSYDS2KT, kTable);

// Sizes of 0 the views draw a line, circle or filleted outline of (the 2D interface failed on a
// fillet with a side of no length, naming no value): refused naming the rule.
const parttest::Table kRefusals("IVSYDS2KT", sytest::zeroSizeRows("IVSYDS2KT", {{13, 21, "the lower bend's start"}}));
PARTTEST_FAMILY_TABLE(IVSYDS2KT_Refusals, kRefusals);

// The x of the continuous lines straight across the bar's width (from y = 15 to -15) between
// its ends: the bend lines of the views from above and below.
std::vector<double> bendLines(int code) {
    std::vector<double> xs;
    for (const json& l : kTable.result("IVSYDS2KT", code).drawing.of("LINE", true)) {
        const double x0 = l["start"][0], x1 = l["end"][0], y0 = l["start"][1], y1 = l["end"][1];
        if (std::abs(x0 - x1) < 1e-6 && std::abs(std::abs(y0 - y1) - 30) < 1e-6 && x0 > -104 && x0 < 14)
            xs.push_back(x0);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// From above the top face's bends at xb0 and xb0 - s2 h; from below the bottom face's, tan 30 x 8
// = 4.619 nearer the raised end (CRANK_W = 30: s1 = tan(45 - 15) = tan 30); only the view from
// below shows the two screw heads.
TEST(IVSYDS2KT, BendLinesOfTheFaceSeen) {
    const std::vector<double> top = bendLines(31), bottom = bendLines(61);
    ASSERT_EQ(top.size(), 2u);
    ASSERT_EQ(bottom.size(), 2u);
    EXPECT_NEAR(top[0], xb0 - sh, 1e-6);
    EXPECT_NEAR(top[1], xb0, 1e-6);
    EXPECT_NEAR(bottom[0], xb1 - sh, 1e-6);
    EXPECT_NEAR(bottom[1], xb1, 1e-6);
    EXPECT_EQ(kTable.result("IVSYDS2KT", 31).drawing.circleRadii(), (std::multiset<double>{5.5}));
    EXPECT_EQ(kTable.result("IVSYDS2KT", 61).drawing.circleRadii(), (std::multiset<double>{5.5, 6.5, 6.5}));
}

// The side view's faces: the low end's top face from the fillet of 4 (tangent 4 tan 30 beyond
// xb0) and its bottom face from the fillet of 12 (12 tan 30 beyond xb1) both end at the low end.
TEST(IVSYDS2KT, SideViewFaces) {
    const parttest::Drawing& d = kTable.result("IVSYDS2KT", 21).drawing;
    EXPECT_NEAR(d.horizontalAt(0).first, xb0 + 4 * t30, 1e-6);
    EXPECT_NEAR(d.horizontalAt(-8).first, xb1 + 12 * t30, 1e-6);
    EXPECT_NEAR(d.horizontalAt(0).second, 15, 1e-6);
    // The raised end's top face from the end to the upper bend's fillet of 12.
    EXPECT_NEAR(d.horizontalAt(32).first, -105, 1e-6);
    EXPECT_NEAR(d.horizontalAt(32).second, xb0 - sh - 12 * t30, 1e-6);
    // A hole near the bend, the edge 1 past it at 15 - 120 + 45 + 5.5 + 1 = -53.5: the shorter bottom
    // face sets the fillets' shrinking, its fillet leaving twice the kernel's least size of it before
    // the edge, as the models build it; the top face's fillet shrinks by the same factor (12 to 4).
    const parttest::Drawing& near = kTable.result("IVSYDS2KT", 21, "holenearbend").drawing;
    const double bottom = xb1 - sh + 53.5;
    EXPECT_NEAR(near.horizontalAt(24).second, -53.5 + 0.002, 1e-6);
    EXPECT_NEAR(near.horizontalAt(32).second, xb0 - sh - 3 * (bottom - 0.002), 1e-6);
    // Value 20 is not read.
    EXPECT_EQ(kTable.result("IVSYDS2KT", 21, "value20").report["entities"],
              kTable.result("IVSYDS2KT", 21).report["entities"]);
}

// The end views differ only in the line across the section: the low end's top face (5) or the
// raised end's bottom face (4).
TEST(IVSYDS2KT, EndViewsDifferInOneLine) {
    const parttest::Drawing &four = kTable.result("IVSYDS2KT", 41).drawing,
                            &five = kTable.result("IVSYDS2KT", 51).drawing;
    EXPECT_EQ(four.horizontalAt(24), (std::pair{-15.0, 15.0}));
    EXPECT_EQ(five.horizontalAt(0), (std::pair{-15.0, 15.0}));
    ASSERT_EQ(four.linesNotIn(five).size(), 1u);
    ASSERT_EQ(five.linesNotIn(four).size(), 1u);
}

}  // namespace ds2_test
