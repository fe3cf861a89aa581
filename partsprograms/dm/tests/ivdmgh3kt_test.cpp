// IVDMGH3KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: the ribbed housing of the IVDMGH1KT set (box 100..220 square, top 170 above the
// axis, box centre xc = 160) with the lid 110 x 110 up to 190 and its top 80 x 80 up to 210, the
// word mark 12 high with its baseline 6 below the lid centre.
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace ivdmgh3kt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelow{0, -110};
const parttest::Point kBom{0, -110, 0};

// View 3 adds the lid below the box (to -210) with its centre line 3 beyond; view 4 the lid's end
// profile from 170 to 210 and its centre line to 213; views 7 are those of IVDMGH1KT.
const parttest::Extents kView2{-15, -110, 315, 110};
const parttest::Extents kView3{-15, -213, 315, 110};
const parttest::Extents kView4{-124, -121, 213, 121};
const parttest::Extents kView7{-315, -110, 15, 110};

const std::string kBody = "solid_surface_deepskyblue4";
const std::string kMark = "solid_surface_deepskyblue3";
const Box kLidBase{105, -55, 170, 215, 55, 190};
const Box kLidTop{120, -40, 190, 200, 40, 210};
const double kHalfWord = 6 / 0.1951;

const parttest::Table kTable(
    "IVDMGH3KT",
    {
        {.values = "IVDMGH3KT",
         .code = 11,
         .at = kBom,
         .solids = 28,
         .styles = {{kBody, 23}, {kMark, 5}},
         .boxes = {{0, -90, -90, 300, 90, 90}, {100, -60, 0, 220, 60, 170}, kLidBase, kLidTop}},
        {.values = "IVDMGH3KT", .code = 12, .at = kBom, .solids = 28, .styles = {{kBody, 23}, {kMark, 5}}},
        {.values = "IVDMGH3KT",
         .code = 13,
         .at = kBom,
         .solids = 4,
         .styles = {{kBody, 4}},
         .boxes = {{0, -110, -110, 300, 110, 110}, {100, -60, 60, 220, 60, 170}, kLidBase, kLidTop}},
        {.values = "IVDMGH3KT", .code = 21, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH3KT", .code = 22, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH3KT", .code = 23, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH3KT", .code = 31, .at = kBelow, .extents = kView3},
        {.values = "IVDMGH3KT", .code = 32, .at = kBelow, .extents = kView3},
        {.values = "IVDMGH3KT", .code = 33, .at = kBelow, .extents = kView3},
        {.values = "IVDMGH3KT", .code = 41, .at = kBelow, .extents = kView4},
        {.values = "IVDMGH3KT", .code = 42, .at = kBelow, .extents = kView4},
        {.values = "IVDMGH3KT", .code = 43, .at = kBelow, .extents = kView4},
        {.values = "IVDMGH3KT", .code = 71, .at = kBelow, .extents = kView7},
        {.values = "IVDMGH3KT", .code = 72, .at = kBelow, .extents = kView7},
        // View 7 with mode 3, views 5, 6 and 8 after their records; modes 0 and 4 before any.
        {.values = "IVDMGH3KT", .code = 73, .status = kNotServed, .at = kBelow},
        {.values = "IVDMGH3KT", .code = 51, .status = kNotServed, .at = kBelow},
        {.values = "IVDMGH3KT", .code = 61, .status = kNotServed, .at = kBelow},
        {.values = "IVDMGH3KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMGH3KT", .code = 20, .status = kNotServed},
        {.values = "IVDMGH3KT", .code = 24, .status = kNotServed},
        // The word mark 20 off the lid centre: mode 1 at +20, mode 2 at -20 turned.
        {.values = "IVDMGH3KT-mode2", .code = 11, .at = kBom, .solids = 28},
        {.values = "IVDMGH3KT-mode2", .code = 12, .at = kBom, .solids = 28},
        {.values = "IVDMGH3KT-mode2", .code = 72, .at = kBelow, .extents = kView7},
        // The lid's stepped block: a base block of no height (it was not built), named.
        {.values = "IVDMGH3KT",
         .label = "nolidbase",
         .changes = "V(28) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH3KT: IVDMGH3KT_VIEW11: the base block's height V(28) = 0 must be above 0.002"},
        // A lid top not above its base part: every code refuses it, as the model does (the views drew
        // the top part below the base's top).
        {.values = "IVDMGH3KT",
         .label = "lowlidtop",
         .changes = "V(27) = 20",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMGH3KT: the top block's top V(27) = 20 must lie above the base block's height V(28) = "
                  "20"},
        // The lid seen from above (views 2 and 7) refuses the block the model refuses (the views failed
        // in the 2D interface).
        {.values = "IVDMGH3KT",
         .label = "nolidbase",
         .changes = "V(23) = 0",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVDMGH3KT: IVDMGH3KT_VIEW27: the top block's length V(26) = 80 overhangs the base block's "
                  "length V(23) = 0: the core it stands on, as long as the base block and 0 wide (the top "
                  "block's width V(25) = 80 less the overhang), must be longer and wider than twice its corner "
                  "radius V(29) = 6"},
        // A lid top longer than the lid's base overhangs it (every code refused it): it draws and
        // builds. One answer for one size: the views from the side refuse the ribs the model refuses.
        {.values = "IVDMGH3KT", .label = "shortlidbase", .changes = "V(23) = 76.5", .code = 41, .at = kBelow},
        {.values = "IVDMGH3KT",
         .label = "shortlidbase",
         .changes = "V(23) = 76.5",
         .code = 11,
         .at = kBom,
         .solids = 28},
        // A box as wide as the ribs' circle, touching it at the axis, draws and builds (every code
        // refused it).
        {.values = "IVDMGH3KT", .label = "box220", .changes = "V(19) = 220", .code = 41, .at = kBelow},
        {.values = "IVDMGH3KT", .label = "box220", .changes = "V(19) = 220", .code = 13, .at = kBom, .solids = 4},
        // Ribs no higher than the core: the housing is the plain core in every code, the
        // detailed model without its rib plates, saying so.
        {.values = "IVDMGH3KT",
         .label = "ribsbelowcore",
         .changes = "V(15) = 169.5",
         .code = 41,
         .at = parttest::Point{0, -84.75}},
        {.values = "IVDMGH3KT",
         .label = "ribsbelowcore",
         .changes = "V(15) = 169.5",
         .code = 11,
         .note = "left out the rib plates (the diameter over the ribs V15 = 169.5 not above the core's "
                 "diameter V14 = 180: ribs of no height)",
         .at = parttest::Point{0, -84.75, 0},
         .solids = 10},
        // A lid's corner radius past half its sides: the simplified model (square corners) and
        // the side views refuse it by that radius as the others do.
        {.values = "IVDMGH3KT",
         .label = "roundlidbase",
         .changes = "V(30) = 56",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMGH3KT: IVDMGH3KT_SOLID13: the base block's length V(23) = 110 and width V(24) = 110 must "
                  "be above twice its corner radius V(30) = 56"},
        {.values = "IVDMGH3KT",
         .label = "roundlidbase",
         .changes = "V(30) = 56",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMGH3KT: the base block's length V(23) = 110 and width V(24) = 110 must be above twice its "
                  "corner radius V(30) = 56"},
    },
    parttest::withModeTwo(parttest::thisSeries()));

PARTTEST_FAMILY_TABLE(IVDMGH3KT, kTable);

// 21, 22 and 23 draw the same view 2 with the word mark; 71 draws only the lid's outer outline,
// 72 the word mark as well (five letters of lines and fillet arcs more).
TEST(IVDMGH3KT, LidTopViews) {
    const json& v2 = kTable.result("IVDMGH3KT", 21).report["entities"];
    for (int code : {22, 23}) EXPECT_EQ(kTable.result("IVDMGH3KT", code).report["entities"], v2) << code;
    // The word mark's first point W/2 left of (xc, e) in view 2, of (-xc, e) in view 72.
    EXPECT_EQ(kTable.result("IVDMGH3KT", 21).drawing.lineEndsAt(160 - kHalfWord, -6, 1e-6), 2);
    EXPECT_EQ(kTable.result("IVDMGH3KT", 72).drawing.lineEndsAt(-160 - kHalfWord, -6, 1e-6), 2);
    EXPECT_EQ(kTable.result("IVDMGH3KT", 71).drawing.lineEndsAt(-160 - kHalfWord, -6, 1e-6), 0);
    EXPECT_GT(kTable.result("IVDMGH3KT", 72).count("ARC"), kTable.result("IVDMGH3KT", 71).count("ARC") + 20);
}

// Mode 1 puts the word mark at y = +e reading along +x, mode 2 at -e turned; mode 3 builds four
// solids and no set.
TEST(IVDMGH3KT_Models, WordMarkAndSimplifiedModel) {
    for (auto [code, low] : {std::pair{11, 20.0}, {12, -32.0}}) {
        const auto& r = kTable.result("IVDMGH3KT-mode2", code);
        EXPECT_EQ(r.report["model"]["sets"], json::array({"IVDMGH3KT"})) << code;
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        const Box word{160 - kHalfWord, low, 210, 160 + kHalfWord, low + 12, 211};
        const auto letters = parttest::within(r.model->boxes(), word);
        EXPECT_EQ(letters.size(), 5u) << code;
        EXPECT_TRUE(parttest::near(parttest::unite(letters), word, 0.01)) << parttest::text(parttest::unite(letters));
    }
    EXPECT_EQ(kTable.result("IVDMGH3KT", 13).report["model"]["sets"], json::array());
}

}  // namespace ivdmgh3kt_test
