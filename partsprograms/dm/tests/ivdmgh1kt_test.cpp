// IVDMGH1KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: housing 300 long, core 180, ribs to 220 from x = 40 to 270, box 120 square from
// x = 100 to 220 with its top 170 above the axis, N = 8.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "parttest/family_table.h"

namespace ivdmgh1kt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelow{0, -110};
const parttest::Point kBom{0, -110, 0};

// The outline (0..300, +-110) and the centre line 1.1 L/2 either side of L/2; view 3 adds the box
// down to -170; view 4 spans the circle, the box to 170 and the centre lines (vertical +-121, the
// horizontal through (30, 0) with half-length 1.1 x 140); view 7 is view 3 turned over, no box.
const parttest::Extents kView2{-15, -110, 315, 110};
const parttest::Extents kView3{-15, -170, 315, 110};
const parttest::Extents kView4{-124, -121, 184, 121};
const parttest::Extents kView7{-315, -110, 15, 110};

const std::string kStyle = "solid_surface_deepskyblue4";
const Box kCore{0, -90, -90, 300, 90, 90};
const Box kFirstPlate{40, 90, -1, 270, 110, 1};
const Box kBox{100, -60, 0, 220, 60, 170};

const parttest::Table kTable(
    "IVDMGH1KT",
    {
        {.values = "IVDMGH1KT",
         .code = 11,
         .at = kBom,
         .solids = 20,
         .styles = {{kStyle, 20}},
         .boxes = {kCore, kFirstPlate, kBox}},
        {.values = "IVDMGH1KT",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .styles = {{kStyle, 2}},
         .boxes = {{0, -110, -110, 300, 110, 110}, {100, -60, 60, 220, 60, 170}}},
        {.values = "IVDMGH1KT", .code = 21, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH1KT", .code = 23, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH1KT", .code = 31, .at = kBelow, .extents = kView3},
        {.values = "IVDMGH1KT", .code = 33, .at = kBelow, .extents = kView3},
        {.values = "IVDMGH1KT", .code = 41, .at = kBelow, .extents = kView4},
        {.values = "IVDMGH1KT", .code = 43, .at = kBelow, .extents = kView4},
        {.values = "IVDMGH1KT", .code = 71, .at = kBelow, .extents = kView7},
        {.values = "IVDMGH1KT", .code = 73, .at = kBelow, .extents = kView7},
        // Views 5, 6 and 8 after their records; modes 0 and 2 before any.
        {.values = "IVDMGH1KT", .code = 51, .status = kNotServed, .at = kBelow},
        {.values = "IVDMGH1KT", .code = 61, .status = kNotServed, .at = kBelow},
        {.values = "IVDMGH1KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMGH1KT", .code = 22, .status = kNotServed},
        {.values = "IVDMGH1KT", .code = 20, .status = kNotServed},
        // One rib: no rib lines, four plates; thirteen ribs: 28 plates, the most the model holds.
        {.values = "IVDMGH1KT-N1", .code = 21, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH1KT-N1", .code = 11, .at = kBom, .solids = 6, .boxes = {kCore, kFirstPlate, kBox}},
        {.values = "IVDMGH1KT-N13", .code = 11, .at = kBom, .solids = 30, .boxes = {kCore, kFirstPlate, kBox}},
        {.values = "IVDMGH1KT-N13", .code = 31, .at = kBelow, .extents = kView3},
        // Square rib ends (tapers of 0) build; tapers that meet leave the rib profile no top and are
        // refused in both models. Ribs no higher than the core are none: the housing is the plain core.
        {.values = "IVDMGH1KT",
         .label = "squareribends",
         .changes = "V(17) = 90\nV(18) = 90",
         .code = 11,
         .at = kBom,
         .solids = 20,
         .boxes = {kCore, kFirstPlate, kBox}},
        {.values = "IVDMGH1KT",
         .label = "flatribends",
         .changes = "V(17) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH1KT: IVDMGH1KT_SOLID11: the ribs have no top: their tapers end at a + t/tan(beta) = 60 and "},
        {.values = "IVDMGH1KT",
         .label = "flatribends",
         .changes = "V(18) = 0",
         .code = 71,
         .status = kRefused,
         .fault = "IVDMGH1KT: IVDMGH1KT_VIEW7: the ribs have no top: their tapers end at a + t/tan(beta) = inf"},
        {.values = "IVDMGH1KT",
         .label = "longtapers",
         .changes = "V(17) = 5\nV(18) = 5",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMGH1KT: IVDMGH1KT_SOLID13: the ribs have no top"},
        {.values = "IVDMGH1KT",
         .label = "ribsatcore",
         .changes = "V(15) = 180",
         .code = 13,
         .at = parttest::Point{0, -90, 0},
         .solids = 2,
         .boxes = {{100, -60, 67.082, 220, 60, 190}, kCore}},
        // The simplified box reaches D/2 down from its top, or down to where its sides meet the housing
        // where that lies lower (with the box top 450 above the axis it stood apart, from 340 up).
        {.values = "IVDMGH1KT",
         .label = "tallbox",
         .changes = "V(16) = 560",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .boxes = {{100, -60, 92.195, 220, 60, 450}, {0, -110, -110, 300, 110, 110}}},
        // More ribs than the model's table of 30 solids holds; a box wider than the ribs' circle.
        {.values = "IVDMGH1KT",
         .label = "N14",
         .changes = "V(21) = 14  # 30 rib plates",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH1KT: IVDMGH1KT_SOLID11: the rib count N = 14 gives 30 rib plates; the model holds 1 to 28 (N "
                  "from 0 to 13)"},
        {.values = "IVDMGH1KT",
         .label = "widebox",
         .changes = "V(19) = 230  # wider than D",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMGH1KT: IVDMGH1KT_VIEW3: the box width V19 = 230 must lie above 0 and not above the housing's "
                  "diameter "
                  "V15 = 220"},
        // Views 4 and the model: a box wider than the housing or whose top does not reach above
        // the points where its sides meet it (the view failed in the 2D interface, the model built
        // no box); the model's core of no diameter and rib tapers of 180 degrees (flat solids).
        {.values = "IVDMGH1KT",
         .label = "widebox",
         .changes = "V(19) = 480",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMGH1KT: IVDMGH1KT_VIEW4: the box width V19 = 480 must lie above 0 and not above the housing's "
                  "diameter "
                  "V15 = 220"},
        {.values = "IVDMGH1KT",
         .label = "lowbox",
         .changes = "V(16) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMGH1KT: IVDMGH1KT_VIEW4: the box top V16 - V15/2 = -110 must lie above the axis by more than "
                  "0.001: the box rises from the axis in the core V14"},
        {.values = "IVDMGH1KT",
         .label = "flatbox",
         .changes = "V(16) = 110",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH1KT: IVDMGH1KT_VIEW11: the box top V16 - V15/2 = 0 must lie above the axis by more than "
                  "0.001: the box rises from the axis in the core V14"},
        // A box sunk among the ribs, its top 70 below where its sides meet their circle (92.2) but
        // above where they meet the core (67.08), builds in every code (it was refused): the models
        // merge it with the core and ribs, the side view draws none of it, the end view the circle
        // alone (its horizontal centre line through (-20, 0), 1.1 x 90 either side).
        {.values = "IVDMGH1KT",
         .label = "sunkbox",
         .changes = "V(16) = 180",
         .code = 11,
         .at = kBom,
         .solids = 20,
         .boxes = {kCore, kFirstPlate, {100, -60, 0, 220, 60, 70}}},
        {.values = "IVDMGH1KT",
         .label = "sunkbox",
         .changes = "V(16) = 180",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .boxes = {{0, -110, -110, 300, 110, 110}, {100, -60, -40, 220, 60, 70}}},
        {.values = "IVDMGH1KT",
         .label = "sunkbox",
         .changes = "V(16) = 180",
         .code = 21,
         .at = kBelow,
         .extents = kView2},
        {.values = "IVDMGH1KT",
         .label = "sunkbox",
         .changes = "V(16) = 180",
         .code = 31,
         .at = kBelow,
         .extents = kView2},
        {.values = "IVDMGH1KT",
         .label = "sunkbox",
         .changes = "V(16) = 180",
         .code = 41,
         .at = kBelow,
         .extents = parttest::Extents{-119, -121, 110, 121}},
        {.values = "IVDMGH1KT",
         .label = "sunkbox",
         .changes = "V(16) = 180",
         .code = 71,
         .at = kBelow,
         .extents = kView7},
        // A box buried whole in the core, its top 65 below where its sides meet it (67.08), builds in
        // every code as the sunk one (all refused it): the models merge it with the core, the simplified
        // one reaching down no further than where its sides meet the housing below the axis (-92.2,
        // not D/2 below its top 2); the side and end views draw none of it (the end view's centre line
        // through (-22.5, 0), 1.1 x 87.5 either side).
        {.values = "IVDMGH1KT",
         .label = "buriedbox",
         .changes = "V(16) = 175",
         .code = 31,
         .at = kBelow,
         .extents = kView2},
        {.values = "IVDMGH1KT",
         .label = "buriedbox",
         .changes = "V(16) = 175",
         .code = 41,
         .at = kBelow,
         .extents = parttest::Extents{-118.75, -121, 110, 121}},
        {.values = "IVDMGH1KT",
         .label = "buriedbox",
         .changes = "V(16) = 175",
         .code = 11,
         .at = kBom,
         .solids = 20,
         .boxes = {kCore, kFirstPlate, {100, -60, 0, 220, 60, 65}}},
        {.values = "IVDMGH1KT",
         .label = "buriedbox",
         .changes = "V(16) = 112",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .boxes = {{0, -110, -110, 300, 110, 110}, {100, -60, -92.195, 220, 60, 2}}},
        {.values = "IVDMGH1KT", .label = "box200", .changes = "V(19) = 200", .code = 41, .at = kBelow},
        // A box as wide as the ribs' circle touches it at the axis: it builds (all codes refused it).
        {.values = "IVDMGH1KT", .label = "box220", .changes = "V(19) = 220", .code = 41, .at = kBelow},
        {.values = "IVDMGH1KT",
         .label = "box220",
         .changes = "V(19) = 220",
         .code = 11,
         .at = kBom,
         .solids = 20,
         .boxes = {kCore, kFirstPlate, {100, -110, 0, 320, 110, 170}}},
        // One answer for one size: views 2, 3 and 7 refuse the box the models and view 4 refuse. Ribs
        // below the core leave the plain core in every code: view 4 its circle, the box on it.
        {.values = "IVDMGH1KT",
         .label = "ribsbelowcore",
         .changes = "V(15) = 165",
         .code = 41,
         .at = parttest::Point{0, -82.5}},
        {.values = "IVDMGH1KT",
         .label = "ribsbelowcore",
         .changes = "V(15) = 165",
         .code = 11,
         .note = "left out the rib plates (the diameter over the ribs V15 = 165 not above the core's diameter V14 = "
                 "180: ribs of no height)",
         .at = parttest::Point{0, -82.5, 0},
         .solids = 2,
         .boxes = {kCore, {100, -60, 0, 220, 60, 197.5}}},
        {.values = "IVDMGH1KT",
         .label = "ribsbelowcore",
         .changes = "V(15) = 165",
         .code = 21,
         .at = parttest::Point{0, -82.5}},
        // The box sunk among ribs to 335 (its top 112.5 below their circle at its sides, 156.4, above
        // the core at 67.08) builds in view 7 as in the models and view 4 (all refused it).
        {.values = "IVDMGH1KT",
         .label = "boxinhousing",
         .changes = "V(15) = 335",
         .code = 71,
         .at = parttest::Point{0, -167.5},
         .extents = parttest::Extents{-315, -167.5, 15, 167.5}},
        {.values = "IVDMGH1KT",
         .label = "boxinhousing",
         .changes = "V(15) = 335",
         .code = 11,
         .at = parttest::Point{0, -167.5, 0},
         .solids = 20,
         .boxes = {kCore, {40, 90, -1, 270, 167.5, 1}, {100, -60, 0, 220, 60, 112.5}}},
        {.values = "IVDMGH1KT",
         .label = "nocore",
         .changes = "V(14) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH1KT: IVDMGH1KT_VIEW11: the core's diameter d = V14 = 0 must be above 0.001"},
        {.values = "IVDMGH1KT",
         .label = "backtaper",
         .changes = "V(17) = 180",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVDMGH1KT: IVDMGH1KT_SOLID11: the rib taper alpha V17 = 180 must lie strictly between 0 and 180 degrees"},
    });

PARTTEST_FAMILY_TABLE(IVDMGH1KT, kTable);

// N = 8: four pairs of rib lines at +-(i - 1/2) d/9; in view 2 those inside the box's half-width
// (60) stop at the box, the pair at 70 runs through; N = 1 draws none.
TEST(IVDMGH1KT, RibLines) {
    const parttest::Drawing& v2 = kTable.result("IVDMGH1KT", 21).drawing;
    const parttest::Drawing& v3 = kTable.result("IVDMGH1KT", 31).drawing;
    for (double y : {10.0, 30.0, 50.0, 70.0})
        for (double sign : {1.0, -1.0}) {
            EXPECT_EQ(v3.horizontalAt(sign * y), std::make_pair(0.0, 300.0)) << y;
            EXPECT_EQ(v2.horizontalAt(sign * y), std::make_pair(0.0, 300.0)) << y;
            // A line stops at the box's near face, or two meet there where the line runs through.
            EXPECT_EQ(v2.lineEndsAt(100, sign * y), y < 60 ? 1 : 2) << y;
        }
    // Three interrupted pairs of four lines and the pair at 70 of six.
    EXPECT_EQ(kTable.result("IVDMGH1KT", 21).count("LINE") - kTable.result("IVDMGH1KT-N1", 21).count("LINE"), 18);
    EXPECT_EQ(kTable.result("IVDMGH1KT-N1", 21).drawing.horizontalAt(10).first, 1e9);
}

// N = 8 builds 18 rib plates 20 degrees apart about the axis, each 230 x 20 x 2.
TEST(IVDMGH1KT_Models, RibPlatesAroundTheAxis) {
    const auto& r = kTable.result("IVDMGH1KT", 11);
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    for (int j = 0; j < 18; ++j) {
        const double a = j * 20 * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        Box b{40, 1e9, 1e9, 270, -1e9, -1e9};
        for (double y : {90.0, 110.0})
            for (double z : {-1.0, 1.0}) {
                const double ty = y * c - z * s, tz = y * s + z * c;
                b[1] = std::min(b[1], ty), b[4] = std::max(b[4], ty);
                b[2] = std::min(b[2], tz), b[5] = std::max(b[5], tz);
            }
        EXPECT_NEAR(r.model->volumeWithBox(b), 230 * 20 * 2 - 2 * 20 * 20 / 2 * 2, 0.1) << j * 20;
    }
    EXPECT_EQ(kTable.result("IVDMGH1KT", 11).report["model"]["sets"], json::array({"IVDMGH1KT"}));
    EXPECT_EQ(kTable.result("IVDMGH1KT", 13).report["model"]["sets"], json::array());
}

}  // namespace ivdmgh1kt_test
