// IVMAFB1KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: shell 140 across to x = 80, shoulder arc of radius 50 about (80, 20) to the neck
// ring 100 across from x = 120 to 128, the ring 8 wide; chords 12 apart on the end face.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "parttest/family_table.h"

namespace ivmafb1kt_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelow{0, -70};
const parttest::Point kBom{0, -70, 0};

// View 2: the outline from x = 0 to 128 within y = +-70, the centre line 1.1 * 64 either side of
// x = 64. Views 4 and 5: the shell circle of radius 70, the centre lines 77 either side.
const parttest::Extents kView2{64 - 70.4, -70, 64 + 70.4, 70};
const parttest::Extents kEnd{-77, -77, 77, 77};

const std::string kBlue = "solid_surface_deepskyblue4";
const std::string kGray = "solid_surface_darkslategray";
const Box kShell{0, -70, -70, 120, 70, 70};
const Box kRing{120, -50, -50, 128, 50, 50};
const Box kDisc{120, -42, -42, 124, 42, 42};
const Box kWhole{0, -70, -70, 128, 70, 70};

const parttest::Table kTable(
    "IVMAFB1KT",
    {
        {.values = "IVMAFB1KT",
         .code = 11,
         .at = kBom,
         .solids = 3,
         .styles = {{kBlue, 2}, {kGray, 1}},
         .boxes = {kShell, kRing, kDisc}},
        {.values = "IVMAFB1KT", .code = 13, .at = kBom, .solids = 1, .styles = {{kBlue, 1}}, .boxes = {kWhole}},
        {.values = "IVMAFB1KT", .code = 21, .at = kBelow, .extents = kView2},
        {.values = "IVMAFB1KT", .code = 41, .at = kBelow, .extents = kEnd},
        {.values = "IVMAFB1KT", .code = 51, .at = kBelow, .extents = kEnd},
        {.values = "IVMAFB1KT", .code = 53, .at = kBelow, .extents = kEnd},
        // Mode 2 before any record; views 3, 6, 7 and 8 after theirs.
        {.values = "IVMAFB1KT", .code = 52, .status = kNotServed},
        {.values = "IVMAFB1KT", .code = 31, .status = kNotServed, .at = kBelow},
        {.values = "IVMAFB1KT", .code = 71, .status = kNotServed, .at = kBelow},
        {.values = "IVMAFB1KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        // A chord pitch of a thousandth asked for 50,000 rings of chords (the run did not end): the
        // end view with the grid refuses it, the one without draws.
        {.values = "IVMAFB1KT",
         .label = "finepitch",
         .changes = "V(18) = 0.001",
         .code = 51,
         .status = kRefused,
         .fault = "IVMAFB1KT: IVMAFB1KT_VIEW45: the chord pitch V(18) = 0.001 gives 50000 rings of chords in the "
                  "circle V(17) = 100: at most 1000 rings are drawn, the pitch must be at least V(17)/2000 = 0.05"},
        {.values = "IVMAFB1KT",
         .label = "finepitch",
         .changes = "V(18) = 0.001",
         .code = 41,
         .at = kBelow,
         .extents = kEnd},
        // A ring of diameter 96 puts the fourth chords on the tangents of its circle: no chord there.
        {.values = "IVMAFB1KT",
         .label = "touching",
         .changes = "V(17) = 96",
         .code = 51,
         .at = kBelow,
         .extents = kEnd},
        // A neck ring of no width: the side view draws the ring's corners sharp and without the inner
        // face; the detailed model, whose walls are half the ring's width thick, is refused by name
        // (the kernel built it inside out at 0 and not at all at 0.001).
        {.values = "IVMAFB1KT", .label = "noring", .changes = "V(15) = 0", .code = 21, .at = kBelow},
        {.values = "IVMAFB1KT", .label = "noring", .changes = "V(15) = 0", .code = 23, .at = kBelow},
        {.values = "IVMAFB1KT",
         .label = "noring",
         .changes = "V(15) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB1KT: IVMAFB1KT_SOLID11: the neck ring's width V(15) = 0 must be above 0.002: the hood's "
                  "walls are half as thick"},
        {.values = "IVMAFB1KT",
         .label = "thinring",
         .changes = "V(15) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB1KT: IVMAFB1KT_SOLID11: the neck ring's width V(15) = 0.001 must be above 0.002"},
        // A ring 15 wide puts its inner step (128 - 5 x 15 = 53) before the shoulder's start 80: the
        // wall falls from it straight to the shell's inside (it was refused); a ring of 100 beside a
        // shell of 105 leaves the shell's inside (90) within the ring, and is refused by every code.
        {.values = "IVMAFB1KT", .label = "widering", .changes = "V(15) = 15", .code = 11, .at = kBom, .solids = 3},
        {.values = "IVMAFB1KT",
         .label = "narrowshell",
         .changes = "V(15) = 15\nV(11) = 105\nV(14) = 40",
         .code = 21,
         .status = kRefused,
         .fault =
             "IVMAFB1KT: IVMAFB1KT_VIEW2: the ring's inner step V(12) - 5 V(15) = 53 lies before the shoulder's "
             "start V(13) = 80: the wall falls there from the ring V(17) = 100 to the shell's inside V(11) - V(15) "
             "= 90, which must lie outside it"},
        // A shoulder starting past the ring's corner (128 - 15 = 113) runs back to it, bulging out
        // (the detailed model's arc ran the long way round and its shell was not built; every code
        // refused it); a shell reaching the hood's end leaves it no room (V(13) = 128).
        {.values = "IVMAFB1KT",
         .label = "lateshoulder",
         .changes = "V(15) = 15\nV(13) = 124.5",
         .code = 11,
         .at = kBom,
         .solids = 3,
         .boxes = {Box{0, -70, -70, 124.5, 70, 70}, Box{113, -50, -50, 128, 50, 50},
                   Box{113, -35, -35, 120.5, 35, 35}}},
        {.values = "IVMAFB1KT", .label = "shorthood", .changes = "V(12) = 86", .code = 11, .at = kBom, .solids = 3},
        {.values = "IVMAFB1KT", .label = "shorthood", .changes = "V(12) = 86", .code = 13, .at = kBom, .solids = 1},
        {.values = "IVMAFB1KT", .label = "shorthood", .changes = "V(12) = 86", .code = 21, .at = kBelow},
        {.values = "IVMAFB1KT",
         .label = "shellatend",
         .changes = "V(15) = 15\nV(13) = 128",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAFB1KT: IVMAFB1KT_VIEW2: the shoulder's start V(13) = 128 must lie before the hood's end V(12) = "
                  "128 and, where the shoulder's arc V(14) cannot span to the ring's corner, not beyond that corner "
                  "V(12) - V(15) = 113"},
        // A hood twice as long: the shoulder of radius 50 cannot span from the shell's edge to the
        // ring's corner (248, 50), 168 apart (it was refused); the hood runs on as a neck at the
        // ring's diameter from where the shoulder reaches it at x = 120, the ring's step on the neck
        // (it was refused in every code).
        {.values = "IVMAFB1KT", .label = "longhood", .changes = "V(12) = 256", .code = 11, .at = kBom, .solids = 3},
        {.values = "IVMAFB1KT", .label = "longhood", .changes = "V(12) = 256", .code = 13, .at = kBom, .solids = 1},
        {.values = "IVMAFB1KT", .label = "longhood", .changes = "V(12) = 256", .code = 21, .at = kBelow},
        // A ring 15 wide on a neck from 120 to 194 - 15 = 179: its step at 194 - 75 = 119 lies before
        // the neck, on the shoulder.
        {.values = "IVMAFB1KT",
         .label = "shortneck",
         .changes = "V(12) = 194\nV(15) = 15",
         .code = 11,
         .at = kBom,
         .solids = 3},
        // A shoulder starting at x = 100 or at the ring's corner 120: its side point S1 lies off the
        // arc, which view 2 drew the long way round (beyond the hood's end, where the models build the
        // short arc); the start at the corner was refused. Just past the corner the shoulder runs back.
        {.values = "IVMAFB1KT", .label = "farshoulder", .changes = "V(13) = 100", .code = 21, .at = kBelow},
        {.values = "IVMAFB1KT", .label = "cornershoulder", .changes = "V(13) = 120", .code = 21, .at = kBelow},
        {.values = "IVMAFB1KT",
         .label = "cornershoulder",
         .changes = "V(13) = 120",
         .code = 11,
         .at = kBom,
         .solids = 3,
         .boxes = {{0, -70, -70, 120 + 50 - std::sqrt(50 * 50 - 10 * 10), 70, 70}, kRing, kDisc}},
        {.values = "IVMAFB1KT", .label = "pastcorner", .changes = "V(13) = 120.01", .code = 21, .at = kBelow},
        {.values = "IVMAFB1KT",
         .label = "pastcorner",
         .changes = "V(13) = 120.01",
         .code = 11,
         .at = kBom,
         .solids = 3},
        // A shoulder radius of 77 reaches the ring's diameter only past the hood's end (at 151): the
        // simplified model's end face cuts it at the hood's end (it was refused in that code alone).
        {.values = "IVMAFB1KT", .label = "longshoulder", .changes = "V(14) = 77", .code = 13, .at = kBom, .solids = 1},
        // A shoulder radius below |DM - DC|/2 = 30: the simplified model's circle about (80, 20) never
        // reaches the ring; its shoulder runs from the shell's edge to the ring's edge at the hood's
        // end (128, 50), 52 apart, rounding the corner with 25 and passing through both with 26
        // (every code refused both). With 20 the views' shoulder can neither span to the ring's
        // corner (44.7 apart) nor reach its diameter as a neck, which every code refuses.
        {.values = "IVMAFB1KT",
         .label = "shortshoulder25",
         .changes = "V(14) = 25",
         .code = 13,
         .at = kBom,
         .solids = 1},
        {.values = "IVMAFB1KT",
         .label = "shortshoulder25",
         .changes = "V(14) = 25",
         .code = 11,
         .at = kBom,
         .solids = 3},
        {.values = "IVMAFB1KT",
         .label = "shortshoulder26",
         .changes = "V(14) = 26",
         .code = 13,
         .at = kBom,
         .solids = 1},
        {.values = "IVMAFB1KT",
         .label = "shortshoulder",
         .changes = "V(14) = 20",
         .code = 13,
         .status = kRefused,
         .fault = "IVMAFB1KT: IVMAFB1KT_SOLID13: the shoulder radius V(14) = 20 cannot span from the shell's edge "
                  "(V(13), V(11)/2) to the ring's corner (V(12) - V(15), V(17)/2), 44.7214 apart, nor reach the "
                  "ring's diameter about (V(13), V(16)/2): |V(17) - V(16)|/2 = 30 is above it"},
    });

PARTTEST_FAMILY_TABLE(IVMAFB1KT, kTable);

// View 4 draws the shell circle and the centre cross alone; view 5 adds the ring circle, its two
// diameters and 4 chords a side at 12, 24, 36 and 48 from the centre, each ending on the ring
// circle; 53 draws what 51 draws.
TEST(IVMAFB1KT, EndViewChords) {
    const auto& v4 = kTable.result("IVMAFB1KT", 41);
    const auto& v5 = kTable.result("IVMAFB1KT", 51);
    EXPECT_EQ(v4.drawing.of("LINE", true).size(), 0u);
    EXPECT_EQ(v4.drawing.circleRadii(), (std::multiset<double>{70}));
    EXPECT_EQ(v5.drawing.circleRadii(), (std::multiset<double>{50, 70}));
    EXPECT_EQ(v5.drawing.of("LINE", true).size(), 2u + 16u);
    for (double d : {12.0, 24.0, 36.0, 48.0}) {
        const double h = std::sqrt(50 * 50 - d * d);
        for (auto [x, y] : {std::pair{d, h}, {-d, -h}, {h, d}, {-h, -d}})
            EXPECT_GE(v5.drawing.lineEndsAt(x, y, 1e-6), 1) << x << " " << y;
    }
    EXPECT_EQ(v5.report["entities"], kTable.result("IVMAFB1KT", 53).report["entities"]);
    // With the ring 96 across, d = 48 = D/2: the chords there would be points and are left out.
    EXPECT_EQ(kTable.result("IVMAFB1KT", 51, "touching").drawing.of("LINE", true).size(), 2u + 12u);
}

// The side view: the shell's edges at +-70 from 0 to 80, the ring's inner face at x = 120 across
// the ring's diameter, the end face at x = 128 between the corner arcs of radius 8.
TEST(IVMAFB1KT, SideView) {
    const auto& d = kTable.result("IVMAFB1KT", 21).drawing;
    EXPECT_EQ(d.horizontalAt(70), (std::pair<double, double>{0, 80}));
    EXPECT_EQ(d.lineEndsAt(120, 50), 1);
    EXPECT_EQ(d.lineEndsAt(128, 42), 1);
    EXPECT_EQ(d.arcsOfRadius(50), 2);
    EXPECT_EQ(d.arcsOfRadius(8), 2);
    // A ring of no width: the end face at x = 128 across the ring's diameter, its corners sharp, the
    // shoulder arcs of radius 50 running from the shell's edge to it.
    const auto& n = kTable.result("IVMAFB1KT", 21, "noring").drawing;
    EXPECT_EQ(n.lineEndsAt(128, 50), 1);
    EXPECT_EQ(n.lineEndsAt(128, -50), 1);
    EXPECT_EQ(n.arcsOfRadius(8), 0);
    EXPECT_EQ(n.arcsOfRadius(50), 2);
    // The long hood: the shoulder arcs of radius 50 end at x = 120 on the ring's diameter, the neck
    // runs on from there to the ring's corner at 256 - 8.
    const auto& l = kTable.result("IVMAFB1KT", 21, "longhood").drawing;
    EXPECT_EQ(l.horizontalAt(50), (std::pair<double, double>{120, 248}));
    EXPECT_EQ(l.horizontalAt(-50), (std::pair<double, double>{120, 248}));
    EXPECT_EQ(l.arcsOfRadius(50), 2);
}

// The shoulder arcs of view 2 about the centre the models take: the main set's and the long hood's
// (80, +-20); for the shoulder from x = 100 (76.09, +-26.09) through (100, 70) and (120, 50); at the
// ring's corner (120 - sqrt(50^2 - 10^2), +-60); each the short arc, less than a half turn.
TEST(IVMAFB1KT, ShoulderArcCentres) {
    const double c = std::sqrt((50.0 * 50 - 200) / 2);  // the centre's offset along x and y from (110, 60)
    const std::vector<std::tuple<std::string, double, double>> cases{{"", 80, 20},
                                                                     {"longhood", 80, 20},
                                                                     {"farshoulder", 110 - c, 60 - c},
                                                                     {"cornershoulder", 120 - std::sqrt(2400.0), 60}};
    for (const auto& [label, x, y] : cases) {
        const auto arcs = kTable.result("IVMAFB1KT", 21, label).drawing.of("ARC");
        int found = 0;
        for (const auto& a : arcs) {
            if (std::fabs(a["radius"].get<double>() - 50) > 1e-6) continue;
            const double cx = a["center"][0], cy = a["center"][1];
            EXPECT_NEAR(cx, x, 1e-6) << label;
            EXPECT_NEAR(std::fabs(cy), y, 1e-6) << label;
            EXPECT_LT(std::fmod(a["end_angle"].get<double>() - a["start_angle"].get<double>() + 360, 360), 180)
                << label;
            ++found;
        }
        EXPECT_EQ(found, 2) << label;
    }
}

}  // namespace ivmafb1kt_test
