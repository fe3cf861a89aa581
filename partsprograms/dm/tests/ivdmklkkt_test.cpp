// IVDMKLKKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: body 180 x 150, 170 high, foot 120 x 120 widening up to 30, joint of body and
// lid at 120, lid top face 160 x 130 from 155 to 170, word mark 14 high 20 off the centre.
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace ivdmklkkt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

// The records: the information entity B/2 below the origin in views 2, 4, 5 and 7, H below it in
// views 3 and 6; the BOM point B/2 below.
const parttest::Point kBelowWidth{0, -75};
const parttest::Point kBelowHeight{0, -170};
const parttest::Point kBom{0, -75, 0};

const parttest::Extents kTop{-90, -75, 90, 75};
const parttest::Extents kSide{-90, 0, 90, 170};
// View 4 turns the end outline (+-75 wide, 170 high) by 270 degrees, view 5 by 90.
const parttest::Extents kEnd4{0, -75, 170, 75};
const parttest::Extents kEnd5{-170, -75, 0, 75};

const std::string kBody = "solid_surface_deepskyblue4";
const std::string kMark = "solid_surface_deepskyblue3";

// Modes 1 and 2: lower body (base block from 30 to 120, the foot 120 x 120 below it with its
// shoulder 30 wide), the lid (base block to 155, top block to 170, shoulder 10 wide) and five
// letters on the top face.
const Box kBodyBlock{-90, -75, 30, 90, 75, 120};
const Box kFoot{-60, -60, 0, 60, 60, 30};
const Box kLidBlock{-90, -75, 120, 90, 75, 155};
const Box kLidTop{-80, -65, 155, 80, 65, 170};
// The word mark: 14 x 5.1256 = 71.76 long, centred, from the baseline 20 off the centre up 14.
const double kHalfWord = 7.0 / 0.1951;
const Box kWordMode1{-kHalfWord, 20, 170, kHalfWord, 34, 171};
const Box kWordMode2{-kHalfWord, -34, 170, kHalfWord, -20, 171};

const parttest::Table kTable(
    "IVDMKLKKT",
    {
        {.values = "IVDMKLKKT",
         .code = 11,
         .at = kBom,
         .solids = 11,
         .styles = {{kBody, 6}, {kMark, 5}},
         .boxes = {kBodyBlock, kFoot, kLidBlock, kLidTop}},
        {.values = "IVDMKLKKT",
         .code = 12,
         .at = kBom,
         .solids = 11,
         .styles = {{kBody, 6}, {kMark, 5}},
         .boxes = {kBodyBlock, kFoot, kLidBlock, kLidTop}},
        {.values = "IVDMKLKKT",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .styles = {{kBody, 2}},
         .boxes = {{-90, -75, 0, 90, 75, 155}, {-80, -65, 155, 80, 65, 170}}},
        {.values = "IVDMKLKKT", .code = 21, .at = kBelowWidth, .extents = kTop},
        {.values = "IVDMKLKKT", .code = 22, .at = kBelowWidth, .extents = kTop},
        {.values = "IVDMKLKKT", .code = 23, .at = kBelowWidth, .extents = kTop},
        {.values = "IVDMKLKKT", .code = 31, .at = kBelowHeight, .extents = kSide},
        {.values = "IVDMKLKKT", .code = 32, .at = kBelowHeight, .extents = kSide},
        {.values = "IVDMKLKKT", .code = 33, .at = kBelowHeight, .extents = kSide},
        {.values = "IVDMKLKKT", .code = 41, .at = kBelowWidth, .extents = kEnd4},
        {.values = "IVDMKLKKT", .code = 42, .at = kBelowWidth, .extents = kEnd4},
        {.values = "IVDMKLKKT", .code = 43, .at = kBelowWidth, .extents = kEnd4},
        {.values = "IVDMKLKKT", .code = 51, .at = kBelowWidth, .extents = kEnd5},
        {.values = "IVDMKLKKT", .code = 52, .at = kBelowWidth, .extents = kEnd5},
        {.values = "IVDMKLKKT", .code = 53, .at = kBelowWidth, .extents = kEnd5},
        {.values = "IVDMKLKKT", .code = 61, .at = kBelowHeight, .extents = kSide},
        {.values = "IVDMKLKKT", .code = 62, .at = kBelowHeight, .extents = kSide},
        {.values = "IVDMKLKKT", .code = 63, .at = kBelowHeight, .extents = kSide},
        {.values = "IVDMKLKKT", .code = 71, .at = kBelowWidth, .extents = kTop},
        {.values = "IVDMKLKKT", .code = 72, .at = kBelowWidth, .extents = kTop},
        // View 7 with mode 3 and view 8 after their records; modes 0 and 4 before any.
        {.values = "IVDMKLKKT", .code = 73, .status = kNotServed, .at = kBelowWidth},
        {.values = "IVDMKLKKT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMKLKKT", .code = 14, .status = kNotServed},
        {.values = "IVDMKLKKT", .code = 20, .status = kNotServed},
        // The foot's and the lid's stepped blocks: no base block height, a lid's top block 0.001
        // high (not built, flat), named by the values they come from; 0.01 still builds.
        {.values = "IVDMKLKKT",
         .label = "nofootbase",
         .changes = "V(24) = 120",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKLKKT: IVDMKLKKT_VIEW11: the base block's height V13 - V16 - V24 = 0 must be above 0.002"},
        {.values = "IVDMKLKKT",
         .label = "thinlidtop",
         .changes = "V(17) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKLKKT: IVDMKLKKT_VIEW11: the top block's top V16 = 50 must lie above the base block's height "
                  "V16 - V17 = 49.999"},
        {.values = "IVDMKLKKT", .label = "lidtop001", .changes = "V(17) = 0.01", .code = 11, .at = kBom, .solids = 11},
        // Corners of no radius (V(22) = 0) are sharp: the shoulders swept round them (their solids
        // enclosed nothing, though of full size, and were delivered).
        {.values = "IVDMKLKKT", .label = "sharpcorners", .changes = "V(22) = 0", .code = 11, .at = kBom, .solids = 11},
        // The lid and the foot seen from above refuse the blocks the model refuses.
        {.values = "IVDMKLKKT",
         .label = "nolidtop",
         .changes = "V(14) = 0",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVDMKLKKT: IVDMKLKKT_VIEW27_B: the top block's length V14 = 0 and width V15 = 130 must be above "
                  "twice its corner radius V22 = 8"},
        {.values = "IVDMKLKKT",
         .label = "nofoot",
         .changes = "V(23) = 0",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVDMKLKKT: IVDMKLKKT_VIEW27_B: the top block's length V23 = 0 and width V23 = 0 must be above twice "
                  "its corner radius V22 = 8"},
        // The simplified model's body and lid top, a stepped block with sharp corners: a body
        // below the mounting face was drawn upside down, a lid top of no height or a body of no
        // width failed in the kernel.
        {.values = "IVDMKLKKT",
         .label = "noheight",
         .changes = "V(13) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKLKKT: IVDMKLKKT_SOLID13: the base block's height V13 - V17 = -15 must be above 0.002"},
        {.values = "IVDMKLKKT",
         .label = "flatlid",
         .changes = "V(17) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKLKKT: IVDMKLKKT_SOLID13: the top block's top V13 = 170 must lie above the base block's height "
                  "V13 - V17 = 170"},
        {.values = "IVDMKLKKT",
         .label = "nowidth",
         .changes = "V(12) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKLKKT: IVDMKLKKT_SOLID13: the base block's length V11 = 180 and width V12 = 0 must be above "
                  "twice its corner radius in the simplified model = 0"},
        // A lid top face longer than the body, or a foot longer than the body, overhangs it: the
        // lid's flare rises from a core as long as the body and narrower by the overhang (they were
        // refused in every code, which the views drew); the model's lid reaches the top face.
        {.values = "IVDMKLKKT", .label = "longlid", .changes = "V(14) = 190", .code = 31, .at = kBelowHeight},
        {.values = "IVDMKLKKT",
         .label = "longlid",
         .changes = "V(14) = 190",
         .code = 11,
         .at = kBom,
         .solids = 11,
         .boxes = {kBodyBlock, kFoot, kLidBlock, Box{-90, -60, 155, 90, 60, 170}, Box{-95, -65, 155, 95, 65, 170}},
         .whole = Box{-95, -90, 0, 95, 90, 171}},
        {.values = "IVDMKLKKT", .label = "longfoot", .changes = "V(23) = 190", .code = 13, .at = kBom, .solids = 2},
        {.values = "IVDMKLKKT",
         .label = "longfoot",
         .changes = "V(23) = 190",
         .code = 11,
         .at = kBom,
         .solids = 11,
         .whole = Box{-95, -95, 0, 95, 95, 171}},
        // A lid top face as long as the body needs no shoulder: the model goes without it.
        {.values = "IVDMKLKKT",
         .label = "flushlid",
         .changes = "V(14) = 180",
         .code = 11,
         .note = "left out the stepped block's shoulder (the top block's length V14 = 180 is the base block's "
                 "length V11 = 180)",
         .at = kBom,
         .solids = 10},
        // The core of an overhang as wide as the top face less the overhang: one of no width is refused
        // by every code (the end views draw the lid's flare).
        {.values = "IVDMKLKKT",
         .label = "hugelid",
         .changes = "V(14) = 320",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMKLKKT: the top block's length V14 = 320 overhangs the base block's length V11 = 180: the "
                  "core it stands on, as long as the base block and -10 wide (the top block's width V15 = 130 "
                  "less the overhang), must be longer and wider than twice its corner radius V22 = 8"},
    },
    parttest::withModeTwo(parttest::thisSeries()));

PARTTEST_FAMILY_TABLE(IVDMKLKKT, kTable);

// 21, 22, 23 and 72 draw the same top view with the word mark; 71 the footprint with the foot's
// square and no word mark.
TEST(IVDMKLKKT, TopViewsAndFootprint) {
    const json& top = kTable.result("IVDMKLKKT", 21).report["entities"];
    for (int code : {22, 23, 72}) EXPECT_EQ(kTable.result("IVDMKLKKT", code).report["entities"], top) << code;
    const parttest::Drawing& footprint = kTable.result("IVDMKLKKT", 71).drawing;
    EXPECT_EQ(footprint.lineEndsAt(-60 + 8, -60), 1);  // the foot's square, its corners filleted by Rt
    EXPECT_LT(kTable.result("IVDMKLKKT", 71).count("LINE"), kTable.result("IVDMKLKKT", 21).count("LINE"));
    EXPECT_EQ(kTable.result("IVDMKLKKT", 31).report["entities"], kTable.result("IVDMKLKKT", 61).report["entities"]);
}

// 11 and 12 differ only in the word mark: at y = +Yw reading along +x, at -Yw turned.
TEST(IVDMKLKKT_Models, WordMarkOfModesOneAndTwo) {
    for (auto [code, word] : {std::pair{11, kWordMode1}, {12, kWordMode2}}) {
        const auto& r = kTable.result("IVDMKLKKT", code);
        EXPECT_EQ(r.report["model"]["sets"], json::array({"IVDMKLKKT"})) << code;
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        EXPECT_EQ(parttest::within(r.model->boxes(), word).size(), 5u) << code;
        std::vector<Box> letters = parttest::within(r.model->boxes(), word);
        EXPECT_TRUE(parttest::near(parttest::unite(letters), word, 0.01)) << parttest::text(parttest::unite(letters));
    }
}

// Sharp corners: every solid holds a volume, the shoulders as much as their triangles swept
// round the blocks' sides and turned about the corners.
TEST(IVDMKLKKT_Models, SharpCornersHoldTheirShoulders) {
    const auto& r = kTable.result("IVDMKLKKT", 11, "sharpcorners");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    ASSERT_EQ(r.model->solids.size(), 11u) << r.model->output;
    for (const parttest::SolidRead& s : r.model->solids) EXPECT_GT(s.volume, 1) << r.model->output;
}

// The simplified model opens no set.
TEST(IVDMKLKKT_Models, SimplifiedModelOpensNoSet) {
    EXPECT_EQ(kTable.result("IVDMKLKKT", 13).report["model"]["sets"], json::array());
}

}  // namespace ivdmklkkt_test
