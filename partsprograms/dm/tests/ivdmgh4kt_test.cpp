// IVDMGH4KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: housing 260 long, 200 across; box 120 along (70..190) and 100 across with its
// top 160 above the axis, box centre xc = 130; lid 110 x 90 up to 180 with its top 80 x 60 up to
// 200; word mark 12 high with its baseline 6 below the lid centre.
#include <gtest/gtest.h>

#include <cmath>

#include "parttest/family_table.h"

namespace ivdmgh4kt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelow{0, -100};
const parttest::Point kBom{0, -100, 0};

// View 2: housing and its centre line 3 beyond; view 4 turned by -90 degrees (the box toward +x,
// centre lines 3 beyond circle and box) with the lid's end profile to 200 and its centre line to
// 203; view 6 with the lid standing on the box to 200 and its centre line to 203; views 7 mirrored
// or turned.
const parttest::Extents kView2{-3, -100, 263, 100};
const parttest::Extents kView4{-103, -103, 203, 103};
const parttest::Extents kView6{-3, -100, 263, 203};
const parttest::Extents kView7{-263, -100, 3, 100};

const std::string kBody = "solid_surface_deepskyblue4";
const std::string kMark = "solid_surface_deepskyblue3";
const Box kCylinder{0, -100, -100, 260, 100, 100};
const Box kLidBase{75, -45, 160, 185, 45, 180};
const Box kLidTop{90, -30, 180, 170, 30, 200};

const parttest::Table kTable(
    "IVDMGH4KT",
    {
        {.values = "IVDMGH4KT",
         .code = 11,
         .at = kBom,
         .solids = 10,
         .styles = {{kBody, 5}, {kMark, 5}},
         .boxes = {kCylinder, {70, -50, 0, 190, 50, 160}, kLidBase, kLidTop}},
        {.values = "IVDMGH4KT", .code = 12, .at = kBom, .solids = 10, .styles = {{kBody, 5}, {kMark, 5}}},
        // A top corner radius of 0 (V(23)): sharp corners, the shoulder swept round them
        // (it enclosed nothing, though of full size, and was delivered).
        {.values = "IVDMGH4KT", .label = "sharpcorners", .changes = "V(23) = 0", .code = 11, .at = kBom, .solids = 10},
        // A top part 41 long (V(20)) under the word mark 61.5 long: letters past its edge would hang
        // in the air, so the lid goes without the mark, and view 2 draws none (the lid's 8 arcs only).
        {.values = "IVDMGH4KT",
         .label = "shorttop",
         .changes = "V(20) = 41",
         .code = 11,
         .note = "left out the word mark (its letters V(27) = 12 high at V(26) = -6 reach past the lid's top V(20) = "
                 "41 x V(19) = 60 with corners V(23) = 6)",
         .at = kBom,
         .solids = 5,
         .styles = {{kBody, 5}}},
        {.values = "IVDMGH4KT",
         .label = "shorttop",
         .changes = "V(20) = 41",
         .code = 21,
         .at = kBelow,
         .counts = {{"ARC", 8}}},
        {.values = "IVDMGH4KT",
         .label = "shorttop",
         .changes = "V(20) = 41",
         .code = 72,
         .at = kBelow,
         .counts = {{"ARC", 8}}},
        {.values = "IVDMGH4KT", .label = "markfits", .changes = "V(20) = 62", .code = 11, .at = kBom, .solids = 10},
        // The simplified box is square (w x w) and reaches from H - D to H - D/2.
        {.values = "IVDMGH4KT",
         .code = 13,
         .at = kBom,
         .solids = 4,
         .styles = {{kBody, 4}},
         .boxes = {kCylinder, {70, -60, 60, 190, 60, 160}, kLidBase, kLidTop}},
        // A box top 420 above the axis: the box reaches down to where its sides meet the housing
        // (80) in place of H - D = 320, where it stood apart from the housing.
        {.values = "IVDMGH4KT",
         .label = "tallbox",
         .changes = "V(16) = 520",
         .code = 13,
         .at = kBom,
         .solids = 4,
         .boxes = {kCylinder, {70, -60, 80, 190, 60, 420}}},
        {.values = "IVDMGH4KT", .code = 21, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH4KT", .code = 22, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH4KT", .code = 23, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH4KT", .code = 41, .at = kBelow, .extents = kView4},
        {.values = "IVDMGH4KT", .code = 42, .at = kBelow, .extents = kView4},
        {.values = "IVDMGH4KT", .code = 43, .at = kBelow, .extents = kView4},
        {.values = "IVDMGH4KT", .code = 61, .at = kBelow, .extents = kView6},
        {.values = "IVDMGH4KT", .code = 62, .at = kBelow, .extents = kView6},
        {.values = "IVDMGH4KT", .code = 63, .at = kBelow, .extents = kView6},
        {.values = "IVDMGH4KT", .code = 71, .at = kBelow, .extents = kView7},
        {.values = "IVDMGH4KT", .code = 72, .at = kBelow, .extents = kView7},
        // Views 3 and 5, view 7 with mode 3 and view 8 after their records; modes 0 and 4 before any.
        {.values = "IVDMGH4KT", .code = 31, .status = kNotServed, .at = kBelow},
        {.values = "IVDMGH4KT", .code = 51, .status = kNotServed, .at = kBelow},
        {.values = "IVDMGH4KT", .code = 73, .status = kNotServed, .at = kBelow},
        {.values = "IVDMGH4KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMGH4KT", .code = 20, .status = kNotServed},
        {.values = "IVDMGH4KT", .code = 24, .status = kNotServed},
        // The lid's stepped block narrower than its corners (it was not built), the housing
        // of no length (flat), a box wider than the housing in view 6 (the 2D interface failed).
        {.values = "IVDMGH4KT",
         .label = "nolidwidth",
         .changes = "V(18) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH4KT: IVDMGH4KT_VIEW11: the base block's length V(17) = 110 and width V(18) = 0 must be "
                  "above twice its corner radius V(24) = 10"},
        // A lid top below its base part's top: every view refuses it as the model does.
        {.values = "IVDMGH4KT",
         .label = "lowlidtop",
         .changes = "V(21) = 15",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMGH4KT: the top block's top V(21) = 15 must lie above the base block's height V(22) = 20"},
        {.values = "IVDMGH4KT",
         .label = "nohousing",
         .changes = "V(11) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH4KT: IVDMGH4KT_VIEW11: the housing length L = V11 = 0 must be above 0.001"},
        {.values = "IVDMGH4KT",
         .label = "widebox",
         .changes = "V(12) = 400",
         .code = 61,
         .status = kRefused,
         .fault = "IVDMGH4KT: IVDMGH4KT_VIEW6: the box width V12 = 400 must lie above 0 and not above the housing's "
                  "diameter V15 = 200"},
        // A box as wide as the housing, its sides touching it at the axis, builds in every code (all
        // refused it): the end view's circle and box outline, the model's box on the housing's upper half.
        {.values = "IVDMGH4KT",
         .label = "boxashousing",
         .changes = "V(15) = 100",
         .code = 41,
         .at = parttest::Point{0, -50}},
        {.values = "IVDMGH4KT",
         .label = "boxashousing",
         .changes = "V(15) = 100",
         .code = 61,
         .at = parttest::Point{0, -50}},
        {.values = "IVDMGH4KT",
         .label = "boxashousing",
         .changes = "V(15) = 100",
         .code = 11,
         .at = parttest::Point{0, -50, 0}},
        {.values = "IVDMGH4KT",
         .label = "nolidtop",
         .changes = "V(19) = 0",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVDMGH4KT: IVDMGH4KT_VIEW27: the top block's length V(20) = 80 and width V(19) = 0 must be "
                  "above twice its corner radius V(23) = 6"},
        // A box sunk into the housing: view 2 drew it from above where the model and view 6 refuse it.
        {.values = "IVDMGH4KT",
         .label = "sunkbox",
         .changes = "V(16) = 182",
         .code = 21,
         .status = kRefused,
         .fault = "IVDMGH4KT: IVDMGH4KT_VIEW27: the box top V16 - V15/2 = 82 must lie above the points 86.6025 "
                  "where its sides V12 meet the housing V15"},
        // A lid top longer than the lid's base overhangs it (it was refused in every code): it builds;
        // one whose core would have no width is refused by the views from the side as by the model.
        {.values = "IVDMGH4KT", .label = "longlidtop", .changes = "V(20) = 142", .code = 41, .at = kBelow},
        {.values = "IVDMGH4KT", .label = "longlidtop", .changes = "V(20) = 142", .code = 11, .at = kBom},
        {.values = "IVDMGH4KT",
         .label = "hugelidtop",
         .changes = "V(20) = 200",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMGH4KT: the top block's length V(20) = 200 overhangs the base block's length V(17) = 110: "
                  "the core it stands on, as long as the base block and -30 wide (the top block's width V(19) = "
                  "60 less the overhang), must be longer and wider than twice its corner radius V(23) = 6"},
        // The simplified model refuses it by the same radius (it drew the lid with square corners).
        {.values = "IVDMGH4KT",
         .label = "hugelidtop",
         .changes = "V(20) = 200",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMGH4KT: IVDMGH4KT_SOLID13: the top block's length V(20) = 200 overhangs the base block's length "
                  "V(17) = 110"},
        // A base block's corner radius past half its width: every code refuses it by that radius, the
        // simplified model (square corners) and the side views (no corners drawn) too.
        {.values = "IVDMGH4KT",
         .label = "roundlidbase",
         .changes = "V(24) = 50",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMGH4KT: IVDMGH4KT_SOLID13: the base block's length V(17) = 110 and width V(18) = 90 must be "
                  "above twice its corner radius V(24) = 50"},
        {.values = "IVDMGH4KT",
         .label = "roundlidtop",
         .changes = "V(23) = 35",
         .code = 61,
         .status = kRefused,
         .fault = "IVDMGH4KT: the top block's length V(20) = 80 and width V(19) = 60 must be above twice its corner "
                  "radius V(23) = 35"},
    },
    parttest::withModeTwo(parttest::thisSeries()));

PARTTEST_FAMILY_TABLE(IVDMGH4KT, kTable);

// 21, 22, 23 draw the same view 2; view 6 shows where the box's side faces meet the housing:
// from (xb, D/2) down to (xb, k), across to (xb + w, k), k = sqrt(100^2 - 50^2).
TEST(IVDMGH4KT, ViewsTwoAndSix) {
    const json& v2 = kTable.result("IVDMGH4KT", 21).report["entities"];
    for (int code : {22, 23}) EXPECT_EQ(kTable.result("IVDMGH4KT", code).report["entities"], v2) << code;
    const parttest::Drawing& v6 = kTable.result("IVDMGH4KT", 61).drawing;
    const double k = std::sqrt(100.0 * 100 - 50 * 50);
    EXPECT_EQ(v6.lineEndsAt(70, k, 1e-6), 2);
    EXPECT_EQ(v6.lineEndsAt(190, k, 1e-6), 2);
}

// Mode 3 fixes four solids outside any set; modes 1 and 2 build in the set "IVDMGH4KT".
TEST(IVDMGH4KT_Models, Sets) {
    for (int code : {11, 12}) {
        const json& m = kTable.result("IVDMGH4KT", code).report["model"];
        EXPECT_EQ(m["sets"], json::array({"IVDMGH4KT"})) << code;
        for (const json& s : m["solids"]) EXPECT_EQ(s["set"], "IVDMGH4KT") << code;
    }
    EXPECT_EQ(kTable.result("IVDMGH4KT", 13).report["model"]["sets"], json::array());
}

TEST(IVDMGH4KT_Models, SharpCornersHoldTheShoulder) {
    const auto& r = kTable.result("IVDMGH4KT", 11, "sharpcorners");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    ASSERT_EQ(r.model->solids.size(), 10u) << r.model->output;
    for (const parttest::SolidRead& s : r.model->solids) EXPECT_GT(s.volume, 1) << r.model->output;
}

}  // namespace ivdmgh4kt_test
