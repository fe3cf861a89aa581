// IVDMZWSKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: base 100 square, 10 high; post 150 square from x = -60 to 90, from 10 to 200;
// brace from (50, 10) to the post's outer face at 160; notch from x = 70 to 90 down to the brace
// at zq = 160 - 20 * 150 / 40 = 85; gusset 50 wide. View 5's gusset is 20 * 0.62487 high.
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace ivdmzwskt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelowPost{0, -75};
const parttest::Point kBom{0, -75, 0};

// View 2: the post 150 square, centre lines 82.5 either side of (15, 0). Views 3 and 6: the side
// outline from y = 0 to 200, the centre lines at x = 0 (y -100..100) and 15 (y -10..210); view 3
// turned about x. Views 4 and 5: the end outline 150 wide, its centre line from -10 to 210, turned
// by -90 and 90 about z. View 7: the post from below turned by 180, its horizontal centre line.
const parttest::Extents kView2{-67.5, -82.5, 97.5, 82.5};
const parttest::Extents kView3{-60, -210, 90, 100};
const parttest::Extents kView6{-60, -100, 90, 210};
const parttest::Extents kView4{-10, -75, 210, 75};
const parttest::Extents kView5{-210, -75, 10, 75};
const parttest::Extents kView7{-97.5, -75, 67.5, 75};

const std::string kStyle = "solid_surface_deepskyblue4";
const Box kBase{-50, -52, 0, 50, 52, 10};
const Box kFlare{-52, -50, 0, -50, 50, 10};
const Box kCone1{-52, 48, 0, -48, 52, 10};
const Box kCone2{-52, -52, 0, -48, -48, 10};
const Box kPost{-60, -75, 10, 90, 75, 200};
const Box kGusset{70, -25, 85, 90, 25, 160};
const Box kPlate{-50, -25, 0, 50, 25, 10.100000001490116};

const std::string kFlush = "V(15) = -25  # p + b/2 = a/2: the post's outer face above the base's edge";
const std::string kFlushFault =
    "the post's outer face p + b/2 = 50 stands above the base's edge a/2: the brace has no slope to meet the notch";

const std::string kNoBase = "V(13) = 0  # base of no height";

const parttest::Table kTable(
    "IVDMZWSKT",
    {
        {.values = "IVDMZWSKT",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .styles = {{kStyle, 6}},
         .boxes = {kBase, kFlare, kCone1, kCone2, kPost, kGusset}},
        {.values = "IVDMZWSKT", .code = 13, .at = kBom, .solids = 2, .styles = {{kStyle, 2}}, .boxes = {kPost, kPlate}},
        {.values = "IVDMZWSKT", .code = 21, .at = kBelowPost, .extents = kView2},
        {.values = "IVDMZWSKT", .code = 23, .at = kBelowPost, .extents = kView2},
        {.values = "IVDMZWSKT", .code = 31, .at = parttest::Point{0, -200}, .extents = kView3},
        {.values = "IVDMZWSKT", .code = 33, .at = parttest::Point{0, -200}, .extents = kView3},
        {.values = "IVDMZWSKT", .code = 41, .at = kBelowPost, .extents = kView4},
        {.values = "IVDMZWSKT", .code = 43, .at = kBelowPost, .extents = kView4},
        {.values = "IVDMZWSKT", .code = 51, .at = kBelowPost, .extents = kView5},
        {.values = "IVDMZWSKT", .code = 53, .at = kBelowPost, .extents = kView5},
        {.values = "IVDMZWSKT", .code = 61, .at = parttest::Point{0, 200}, .extents = kView6},
        {.values = "IVDMZWSKT", .code = 63, .at = parttest::Point{0, 200}, .extents = kView6},
        {.values = "IVDMZWSKT", .code = 71, .at = kBelowPost, .extents = kView7},
        {.values = "IVDMZWSKT", .code = 73, .at = kBelowPost, .extents = kView7},
        // Modes 2 and 4 before any record; views 0, 8 and 9 after theirs.
        {.values = "IVDMZWSKT", .code = 12, .status = kNotServed},
        {.values = "IVDMZWSKT", .code = 24, .status = kNotServed},
        {.values = "IVDMZWSKT", .code = 1, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMZWSKT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMZWSKT", .code = 93, .status = kNotServed, .at = parttest::Point{0, 0}},
        // A post flush with the base's edge: the brace stands upright and never meets the notch.
        {.values = "IVDMZWSKT",
         .label = "flush",
         .changes = kFlush,
         .code = 11,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_VIEW11: " + kFlushFault},
        {.values = "IVDMZWSKT",
         .label = "flush",
         .changes = kFlush,
         .code = 61,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_VIEW36: " + kFlushFault},
        // A base of no height: model 11's base, flare and corner cones would have no volume, so it
        // is refused by name (it reported those pieces not built); model 13's plate keeps its 0.1.
        {.values = "IVDMZWSKT",
         .label = "nobase",
         .changes = kNoBase,
         .code = 11,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_VIEW11: the base height V(13) = 0 must be greater than 0"},
        {.values = "IVDMZWSKT", .label = "nobase", .changes = kNoBase, .code = 13, .at = kBom, .solids = 2},
        // A notch whose inner face lies at the base's edge or before it runs down to the base's top:
        // the brace lies within it and the gusset fills it from the base up to the brace's edge, in
        // every code.
        {.values = "IVDMZWSKT",
         .label = "widenotch",
         .changes = "V(16) = 80",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .boxes = {kBase, kFlare, kCone1, kCone2, kPost, Box{10, -25, 10, 90, 25, 160}}},
        {.values = "IVDMZWSKT", .label = "widenotch", .changes = "V(16) = 80", .code = 13, .at = kBom, .solids = 2},
        {.values = "IVDMZWSKT",
         .label = "widenotch",
         .changes = "V(16) = 80",
         .code = 61,
         .at = parttest::Point{0, 200},
         .extents = kView6},
        {.values = "IVDMZWSKT",
         .label = "widenotch",
         .changes = "V(16) = 80",
         .code = 71,
         .at = kBelowPost,
         .extents = kView7},
        {.values = "IVDMZWSKT",
         .label = "narrowpost",
         .changes = "V(14) = 75  # post from -22.5 to 52.5, its notch from 32.5, the base's edge at 50",
         .code = 11,
         .at = parttest::Point{0, -37.5, 0},
         .solids = 6,
         .boxes = {kBase, kFlare, kCone1, kCone2, Box{-22.5, -37.5, 10, 52.5, 37.5, 200},
                   Box{32.5, -25, 10, 52.5, 25, 160}}},
        // A base reaching past the post's outer face would turn the brace back on itself; a notch as
        // wide as the post leaves it no outer side to be cut into.
        {.values = "IVDMZWSKT",
         .label = "widebase",
         .changes = "V(11) = 197",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_VIEW36: the base's edge V(11)/2 = 98.5 must lie before the post's outer "
                  "face V(15) + V(14)/2 = 90: the brace rises from it out to that face"},
        {.values = "IVDMZWSKT",
         .label = "widebase",
         .changes = "V(11) = 197",
         .code = 71,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_VIEW7: the base's edge V(11)/2 = 98.5 must lie before the post's outer "
                  "face V(15) + V(14)/2 = 90: the brace rises from it out to that face"},
        {.values = "IVDMZWSKT",
         .label = "widebase",
         .changes = "V(11) = 197",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_VIEW11: the base's edge V(11)/2 = 98.5 must lie before the post's outer "
                  "face V(15) + V(14)/2 = 90: the brace rises from it out to that face"},
        {.values = "IVDMZWSKT",
         .label = "fullnotch",
         .changes = "V(16) = 150",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_VIEW13: the notch width V(16) = 150 must be less than the post's side "
                  "V(14) = 150: the notch is cut into the post's outer side"},
        // The model's solids the kernel cannot build and the end views' post of no height, refused
        // naming the values (the model reported the post not built, the views failed in the 2D
        // interface).
        {.values = "IVDMZWSKT",
         .label = "lowpost",
         .changes = "V(12) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_VIEW11: the notch's top V(12) - V(17) = -39.999 must lie above the base's "
                  "height V(13) = 10"},
        {.values = "IVDMZWSKT",
         .label = "nopost",
         .changes = "V(12) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_VIEW4: the post's height V(12) = 0 must be above 0"},
        // The simplified model's post below the base was drawn down through the mounting face; a
        // post of no side failed in the kernel.
        {.values = "IVDMZWSKT",
         .label = "nopost",
         .changes = "V(12) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_SOLID13: the notch's top V(12) - V(17) = -40 must lie above the base's "
                  "height V(13) = 10"},
        {.values = "IVDMZWSKT",
         .label = "thinpost",
         .changes = "V(14) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMZWSKT: IVDMZWSKT_SOLID13: the post side V(14) = 0 must be above 0.001"},
    },
    parttest::thisSeries());

PARTTEST_FAMILY_TABLE(IVDMZWSKT, kTable);

// 31 and 61 draw the same entities, 31 in the system turned about x; view 5 is view 4 with the
// gusset's four lines on each side, 20 * 0.6248693458936515 high below the notch's top at 160
// (turned by 90 about z: at x = -160 and -147.50...; the turn's single-precision degree factor
// leaves the points some 1e-5 off); view 2 draws both centre lines, view 7 one.
TEST(IVDMZWSKT, ViewsAlike) {
    EXPECT_EQ(kTable.result("IVDMZWSKT", 31).report["entities"], kTable.result("IVDMZWSKT", 61).report["entities"]);
    const auto& v4 = kTable.result("IVDMZWSKT", 41);
    const auto& v5 = kTable.result("IVDMZWSKT", 51);
    EXPECT_EQ(v5.count("LINE"), v4.count("LINE") + 6);
    const double bottom = 160 - 20 * 0.6248693458936515;
    for (double y : {25.0, -25.0}) {
        EXPECT_EQ(v5.drawing.lineEndsAt(-bottom, y, 1e-4), 2) << y;
        EXPECT_EQ(v5.drawing.lineEndsAt(-160, y, 1e-4), 2) << y;
    }
    EXPECT_EQ(kTable.result("IVDMZWSKT", 21).count("LINE f5"), 2);
    EXPECT_EQ(kTable.result("IVDMZWSKT", 71).count("LINE f5"), 1);
}

// Mode 1 builds in the set "IVDMZWSKT"; mode 3 opens none.
TEST(IVDMZWSKT_Models, Sets) {
    EXPECT_EQ(kTable.result("IVDMZWSKT", 11).report["model"]["sets"], json::array({"IVDMZWSKT"}));
    EXPECT_EQ(kTable.result("IVDMZWSKT", 13).report["model"]["sets"], json::array());
}

}  // namespace ivdmzwskt_test
