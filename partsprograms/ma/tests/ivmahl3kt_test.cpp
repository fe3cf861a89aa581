// IVMAHL3KT through the real part call: the table of its codes with the extents of its views and
// the solids of its model, worked out from the values, and the facts checked by hand.
//
// The value set: the cylinder 40 across from x = 0 to 60, the plate 8 thick from x = 30, its
// prongs 10 wide, the band between the radii 40 and 50, the edges slanted at 30 degrees, the feet
// reaching 60 out.
#include <gtest/gtest.h>

#include <cmath>

#include "parttest/family_table.h"

namespace ivmahl3kt_test {

using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kMoved{0, -20};
const parttest::Point kOrigin{0, 0};
const parttest::Point kBom{0, -20, 0};

// Where the slanted edge from (30, 15) at 30 degrees meets the circle 50 (x), moved in by
// 2 sin 30: the half width of views 3 and 6 before their turns.
double slantedEdge() {
    const double t = 30 * 0.017453292384743690, d = 40 * std::tan(t);
    const double a = d * d + 1600, b = 2 * 30 * d + 2 * 15 * 40, c = 30 * 30 + 15 * 15 - 50 * 50;
    return 30 + d * (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a) - 2 * std::sin(t);
}

// View 2, turned about the x axis: the centre cross 60 either side of (40, 0). View 3, turned by
// -90 degrees: the cylinder's side from -1 (the centre line) to 60, the feet's edges at +-60.
// View 4, turned by a half turn: the horizontal centre line 3 beyond the feet, the vertical one
// from 3 below the cylinder's circle to 3 above the band (before the turn from -23 to 53). View
// 6, turned by 90 degrees: the plate's outline from 0 to 38 with the centre line 1 beyond.
const parttest::Extents kView2{-20, -60, 100, 60};
const parttest::Extents kView3{-1, -60, 60, 60};
const parttest::Extents kView4{-63, -53, 63, 23};
const parttest::Extents kView6{-1, -slantedEdge(), 39, slantedEdge()};

// The plate and the feet are mesh differences with the fillet's cutters: OpenCASCADE reads them as
// valid closed solids like the cylinder.
const parttest::Table kTable(
    "IVMAHL3KT",
    {
        {.values = "IVMAHL3KT", .code = 11, .at = kBom, .solids = 4, .styles = {{"solid_surface_deepskyblue4", 4}}},
        {.values = "IVMAHL3KT", .code = 13, .at = kBom, .solids = 4},
        {.values = "IVMAHL3KT", .code = 21, .at = kMoved, .extents = kView2},
        {.values = "IVMAHL3KT", .code = 23, .at = kMoved, .extents = kView2},
        {.values = "IVMAHL3KT", .code = 31, .at = kOrigin, .extents = kView3},
        {.values = "IVMAHL3KT", .code = 41, .at = kMoved, .extents = kView4},
        {.values = "IVMAHL3KT", .code = 61, .at = kOrigin, .extents = kView6},
        // A blank weight text: no weight record.
        {.values = "IVMAHL3KT",
         .label = "noweight",
         .changes = "T(30) = \"\"",
         .code = 21,
         .at = kMoved,
         .extents = kView2},
        // Slanted edges at 90 degrees and beyond leave the plate's outline nothing to close on; at 75
        // the model still builds (from about 76 on, view 4's fillet 12 has no room on the edge).
        {.values = "IVMAHL3KT",
         .label = "squareedges",
         .changes = "V(18) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAHL3KT: the slanted edges' angle V(18) = 90 must be below 90 degrees"},
        {.values = "IVMAHL3KT", .label = "steepedges", .changes = "V(18) = 75", .code = 11, .at = kBom, .solids = 4},
        // Mode 2 before any record; views 5 and 7 after theirs, moved by -V12/2; view 8 unmoved.
        {.values = "IVMAHL3KT", .code = 22, .status = kNotServed},
        {.values = "IVMAHL3KT", .code = 51, .status = kNotServed, .at = kMoved},
        {.values = "IVMAHL3KT", .code = 71, .status = kNotServed, .at = kMoved},
        {.values = "IVMAHL3KT", .code = 81, .status = kNotServed, .at = kOrigin},
        // The model's solids the kernel cannot build (the kernel's messages, no solid) and view 4's
        // cylinder of no diameter (the 2D interface failed).
        {.values = "IVMAHL3KT",
         .label = "wideprongs",
         .changes = "V(19) = 40",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAHL3KT: the width across the feet V(11) = 120 must be above the cylinder V(12) "
                  "and the prongs 2 V(19) = 120"},
        {.values = "IVMAHL3KT",
         .label = "noband",
         .changes = "V(17) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAHL3KT: the band's inner radius V(17) = 0 must be above 0.001"},
        {.values = "IVMAHL3KT",
         .label = "nocylinder",
         .changes = "V(12) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVMAHL3KT: the cylinder diameter V(12) = 0 must be above 0.001"},
    });

PARTTEST_FAMILY_TABLE(IVMAHL3KT, kTable);

// The codes 21 and 23 draw the same view; the weight is a record of the information entity only
// when the weight text is not blank, and ends its line text.
TEST(IVMAHL3KT, RecordsAndModes) {
    EXPECT_EQ(kTable.result("IVMAHL3KT", 21).report["entities"], kTable.result("IVMAHL3KT", 23).report["entities"]);
    const auto& weighed = kTable.result("IVMAHL3KT", 21).report["info"];
    const auto& blank = kTable.result("IVMAHL3KT", 21, "noweight").report["info"];
    ASSERT_EQ(weighed.size(), 1u);
    ASSERT_EQ(blank.size(), 1u);
    EXPECT_EQ(weighed[0]["params"].size(), 1u);
    EXPECT_EQ(weighed[0]["entries"][0]["text"], "Lever [TVL-HL3-40]|Lever 40|0.9 kg");
    EXPECT_TRUE(blank[0]["params"].empty());
    EXPECT_EQ(blank[0]["entries"][0]["text"], "Lever [TVL-HL3-40]|Lever 40|");
}

// View 4: the cylinder's circle whole (its three-quarter arc and the mirror's), the band's arcs of
// radius 40 and 50 with their fillets 2 and 12.
TEST(IVMAHL3KT, LeverView) {
    const auto& d = kTable.result("IVMAHL3KT", 41).drawing;
    EXPECT_EQ(d.arcsOfRadius(20), 4);
    EXPECT_EQ(d.arcsOfRadius(40), 2);
    EXPECT_EQ(d.arcsOfRadius(50), 2);
    EXPECT_EQ(d.arcsOfRadius(2), 2);
    EXPECT_EQ(d.arcsOfRadius(12), 2);
}

}  // namespace ivmahl3kt_test
