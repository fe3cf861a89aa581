// IVDMKBKKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: foot 100 square on the axis, tapering up to 140 x 140 at 30; body 160 x 140 from
// x = -70 to 90 (offset 10), from 60 to 150; plate 180 x 150 to 170; box 120 x 100 leaning in by
// t = 30 tan 10 up to 200; word mark 10 high centred on the box top.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "parttest/family_table.h"

namespace ivdmkbkkt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const double kT = 30 * std::tan(10 * std::numbers::pi / 180);

const parttest::Point kBelowWidth{0, -70};
const parttest::Point kBelowHeight{0, -200};
const parttest::Point kBom{0, -70, 0};

const parttest::Extents kView2{-80, -75, 100, 75};
const parttest::Extents kView36{-80, 0, 100, 200};
const parttest::Extents kView4{0, -75, 200, 75};  // view 5 mirrored left to right
const parttest::Extents kView5{-200, -75, 0, 75};
const parttest::Extents kView7{-100, -75, 80, 75};

const std::string kBody = "solid_surface_deepskyblue4";
const std::string kMark = "solid_surface_deepskyblue3";
const Box kFootBlock{-70, -70, 30, 70, 70, 60};
const Box kFootSquare{-50, -50, 0, 50, 50, 30};
const Box kBodyBlock{-70, -70, 60, 90, 70, 150};
const Box kPlate{-80, -75, 150, 100, 75, 170};
const Box kCore{-50 + kT, -50 + kT, 170, 70 - kT, 50 - kT, 200};
const Box kWalls{-50, -50, 170, 70, 50, 200};
const double kHalfWord = 5 / 0.1951;

const parttest::Table kTable(
    "IVDMKBKKT",
    {
        {.values = "IVDMKBKKT",
         .code = 11,
         .at = kBom,
         .solids = 12,
         .styles = {{kBody, 7}, {kMark, 5}},
         .boxes = {kFootBlock, kFootSquare, kBodyBlock, kPlate, kCore, kWalls}},
        // The word mark 30 off the box's centre (V(21) = 60, V(14)/2 = 90): its first letters would
        // hang past the box top's edge; the model goes without it and view 2 draws none (the
        // outlines' 12 arcs only).
        {.values = "IVDMKBKKT",
         .label = "markoffbox",
         .changes = "V(21) = 60",
         .code = 11,
         .note = "left out the word mark (its letters V23 = 10 high at V22 = -5 across and V21 - V14/2 = -30 along "
                 "reach past the box's top V17 - 2t = 109.42 x V18 - 2t = 89.4204 with corners V26 = 6 (t = V19 tan "
                 "V20 = 5.28981))",
         .at = kBom,
         .solids = 7,
         .styles = {{kBody, 7}}},
        {.values = "IVDMKBKKT",
         .label = "markoffbox",
         .changes = "V(21) = 60",
         .code = 21,
         .at = kBelowWidth,
         .counts = {{"ARC", 12}}},
        {.values = "IVDMKBKKT",
         .code = 12,
         .at = kBom,
         .solids = 12,
         .styles = {{kBody, 7}, {kMark, 5}},
         .boxes = {kFootBlock, kFootSquare, kBodyBlock, kPlate, kCore, kWalls}},
        {.values = "IVDMKBKKT",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .styles = {{kBody, 3}},
         .boxes = {{-70, -70, 0, 90, 70, 150}, kPlate, kWalls}},
        {.values = "IVDMKBKKT", .code = 21, .at = kBelowWidth, .extents = kView2},
        {.values = "IVDMKBKKT", .code = 22, .at = kBelowWidth, .extents = kView2},
        {.values = "IVDMKBKKT", .code = 23, .at = kBelowWidth, .extents = kView2},
        {.values = "IVDMKBKKT", .code = 31, .at = kBelowHeight, .extents = kView36},
        {.values = "IVDMKBKKT", .code = 32, .at = kBelowHeight, .extents = kView36},
        {.values = "IVDMKBKKT", .code = 33, .at = kBelowHeight, .extents = kView36},
        {.values = "IVDMKBKKT", .code = 41, .at = kBelowWidth, .extents = kView4},
        {.values = "IVDMKBKKT", .code = 42, .at = kBelowWidth, .extents = kView4},
        {.values = "IVDMKBKKT", .code = 43, .at = kBelowWidth, .extents = kView4},
        {.values = "IVDMKBKKT", .code = 51, .at = kBelowWidth, .extents = kView5},
        {.values = "IVDMKBKKT", .code = 52, .at = kBelowWidth, .extents = kView5},
        {.values = "IVDMKBKKT", .code = 53, .at = kBelowWidth, .extents = kView5},
        {.values = "IVDMKBKKT", .code = 61, .at = kBelowHeight, .extents = kView36},
        {.values = "IVDMKBKKT", .code = 62, .at = kBelowHeight, .extents = kView36},
        {.values = "IVDMKBKKT", .code = 63, .at = kBelowHeight, .extents = kView36},
        {.values = "IVDMKBKKT", .code = 71, .at = kBelowWidth, .extents = kView7},
        {.values = "IVDMKBKKT", .code = 72, .at = kBelowWidth, .extents = kView7},
        // View 7 with mode 3 and view 8 after their records; modes 0 and 4 before any.
        {.values = "IVDMKBKKT", .code = 73, .status = kNotServed, .at = kBelowWidth},
        {.values = "IVDMKBKKT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMKBKKT", .code = 20, .status = kNotServed},
        {.values = "IVDMKBKKT", .code = 24, .status = kNotServed},
        {.values = "IVDMKBKKT", .code = 64, .status = kNotServed},
        // A plate of sharp corners: the body, 10 inside it, has sharp corners too.
        {.values = "IVDMKBKKT",
         .label = "sharpplate",
         .changes = "V(24) = 0",
         .code = 11,
         .at = kBom,
         .solids = 12,
         .styles = {{kBody, 7}, {kMark, 5}},
         .boxes = {kFootBlock, kFootSquare, kBodyBlock, kPlate, kCore, kWalls}},
        {.values = "IVDMKBKKT",
         .label = "sharpplate",
         .changes = "V(24) = 0",
         .code = 71,
         .at = kBelowWidth,
         .extents = kView7},
        // Box walls without taper would give a wall solid of no width.
        {.values = "IVDMKBKKT",
         .label = "straightwalls",
         .changes = "V(20) = 0  # walls of no lean",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_VIEW11: the box walls' taper V20 = 0 is not above 0"},
        // Box top corners of no radius: the walls swept round them come out inside out.
        {.values = "IVDMKBKKT",
         .label = "sharpbox",
         .changes = "V(26) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_VIEW11: the box top corner radius V26 = 0 is not above 0"},
        // The plate and the box the kernel cannot build, the foot's stepped block, and views 4
        // and 5 of no height (they failed in the 2D interface), refused naming the values.
        {.values = "IVDMKBKKT",
         .label = "roundplate",
         .changes = "V(24) = 80",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_VIEW11: the plate V14 = 180 by V15 = 150 must be longer and wider than twice "
                  "its corner radius V24 = 80"},
        {.values = "IVDMKBKKT",
         .label = "thinwalls",
         .changes = "V(20) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_VIEW11: the box walls' width V19 tan V20 = 0.000523599 must be above 0.001"},
        {.values = "IVDMKBKKT",
         .label = "nofoot",
         .changes = "V(27) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_VIEW11: the top block's length V27 = 0 and width V27 = 0 must be above twice "
                  "its corner radius the fixed radius = 1"},
        // A foot longer than the body between the mounting flanges overhangs it (every code refused it):
        // it draws and builds, its flare from a core 65 by 100 - 35. One answer for one size: the
        // views and the simplified model refuse the foot the detailed model refuses, one whose core
        // is not wider than its fixed corner radius 1 twice over.
        {.values = "IVDMKBKKT", .label = "shortbody", .changes = "V(11) = 85", .code = 21, .at = kBelowWidth},
        {.values = "IVDMKBKKT", .label = "shortbody", .changes = "V(11) = 85", .code = 11, .at = kBom, .solids = 12},
        // The foot's taper up to the body's full section (V29 = V28) is the foot alone: the views and
        // the simplified model drew it, the detailed model refused it. A taper past V28 every code
        // refuses (the views drew it).
        {.values = "IVDMKBKKT",
         .label = "taperonly",
         .changes = "V(29) = 60",
         .code = 11,
         .note = "left out the stepped block's base block (its height V28 - V29 = 0 is within the kernel's tolerance)",
         .at = kBom,
         .solids = 11},
        // Without a taper (V29 = 0) the foot is its base block alone, and with V28 = 0 too there is
        // no foot: the detailed model refused both ("V29 = 0 is not above 0"), the others drew. A
        // taper below the mounting face every code refuses (the views drew it).
        {.values = "IVDMKBKKT",
         .label = "notaper",
         .changes = "V(29) = 0",
         .code = 11,
         .note =
             "left out the foot's taper (the foot's taper V29 is within the kernel's tolerance: the foot is its base "
             "block alone)",
         .at = kBom,
         .solids = 10},
        {.values = "IVDMKBKKT",
         .label = "footless",
         .changes = "V(28) = 0\nV(29) = 0",
         .code = 11,
         .note = "left out the foot (the foot's taper V29 is within the kernel's tolerance and the body's full section "
                 "starts at V28 = 0)",
         .at = kBom,
         .solids = 9},
        {.values = "IVDMKBKKT",
         .label = "taperbelow",
         .changes = "V(29) = -1",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMKBKKT: the foot's taper V29 = -1 must not be below 0: the taper rises from the mounting face"},
        {.values = "IVDMKBKKT",
         .label = "taperpastbody",
         .changes = "V(29) = 61",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMKBKKT: V28 = 60 is below the foot's taper V29 = 61: the taper ends where the body's full "
                  "section starts"},
        {.values = "IVDMKBKKT",
         .label = "narrowbody",
         .changes = "V(11) = 22",
         .code = 21,
         .status = kRefused,
         .fault = "IVDMKBKKT: the top block's length V27 = 100 overhangs the base block's length V11 - 2 V30 = 2: "
                  "the core it stands on, as long as the base block and 2 wide (the top block's width V27 = 100 "
                  "less the overhang), must be longer and wider than twice its corner radius the fixed radius = 1"},
        {.values = "IVDMKBKKT",
         .label = "noheight",
         .changes = "V(13) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_VIEW4: the plate's underside V13 - V16 = -50 is not above V28 = 60"},
        // The plate's underside and depth that the models need: the views drew those sizes the models
        // refused.
        {.values = "IVDMKBKKT",
         .label = "noheight",
         .changes = "V(13) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMKBKKT: the plate's underside V13 - V16 = -50 is not above V28 = 60"},
        {.values = "IVDMKBKKT",
         .label = "tallbox",
         .changes = "V(19) = 120",
         .code = 21,
         .status = kRefused,
         .fault = "IVDMKBKKT: the plate's depth V16 = 50 is not above the box V19 = 120"},
        {.values = "IVDMKBKKT",
         .label = "tallbox",
         .changes = "V(19) = 120",
         .code = 51,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_VIEW5: the plate's depth V16 = 50 is not above the box V19 = 120"},
        {.values = "IVDMKBKKT",
         .label = "nobox",
         .changes = "V(17) = 0",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_VIEW27: the box's foot V17 = 0 by V18 = 100 must be longer and wider than "
                  "twice its corner radius V25 = 8"},
        {.values = "IVDMKBKKT",
         .label = "nobody",
         .changes = "V(12) = 0",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_VIEW7: the body V11 = 160 by V12 = 0 must be longer and wider than twice its "
                  "corner radius V24 - (V14 - V11)/2 = 10"},
        // A body longer than the plate grows the corner radius the detailed models and view 7 round
        // it on past half its width: the simplified model and the other views drew that size.
        {.values = "IVDMKBKKT",
         .label = "bodypastplate",
         .changes = "V(11) = 296",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVDMKBKKT: the body V11 = 296 by V12 = 140 must be longer and wider than twice its corner radius "
                  "V24 - (V14 - V11)/2 = 78"},
        // The simplified model's blocks in their order and of some size: a body top under the
        // foot's step, a plate shallower than the box or a foot of negative width drew blocks
        // through each other; a body of no width failed in the kernel.
        {.values = "IVDMKBKKT",
         .label = "noheight",
         .changes = "V(13) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_SOLID13: the plate's underside V13 - V16 = -50 is not above V28 = 60"},
        {.values = "IVDMKBKKT",
         .label = "tallbox",
         .changes = "V(19) = 120",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_SOLID13: the plate's depth V16 = 50 is not above the box V19 = 120"},
        {.values = "IVDMKBKKT",
         .label = "nofoot",
         .changes = "V(11) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_SOLID13: the foot's width V11 - 2 V30 = -20 must be above 0.002"},
        {.values = "IVDMKBKKT",
         .label = "nobody",
         .changes = "V(12) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_SOLID13: the body V11 = 160 by V12 = 0 must be longer and wider than twice "
                  "its corner radius in the simplified model = 0"},
        // The body's step at the mounting face: the body stands on its full section. Without a
        // foot (V28 = V29 = 0) or with the body on the foot's axis (V30 = 0, the foot as wide as the
        // body) there is no step: a plain block (see BodyWithoutStepIsPlainBlock). V28 = 0 under a
        // taper (V29 = 30) the simplified model built as that block while every other code refused.
        {.values = "IVDMKBKKT",
         .label = "nofootundertaper",
         .changes = "V(28) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKBKKT: IVDMKBKKT_SOLID13: V28 = 0 is below the foot's taper V29 = 30: the taper ends where "
                  "the body's full section starts"},
        {.values = "IVDMKBKKT",
         .label = "nostep",
         .changes = "V(28) = 0\nV(29) = 0",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .styles = {{kBody, 3}},
         .boxes = {{-70, -70, 0, 90, 70, 150}, kPlate, kWalls}},
        {.values = "IVDMKBKKT",
         .label = "nooffset",
         .changes = "V(30) = 0",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .styles = {{kBody, 3}},
         .boxes = {{-80, -70, 0, 80, 70, 150}}},
    },
    parttest::withModeTwo(parttest::thisSeries()));

PARTTEST_FAMILY_TABLE(IVDMKBKKT, kTable);

// Views 3 and 6 give identical drawings; view 4 is view 5 mirrored without the step line at V28;
// 72 draws the view-2 drawing turned with the word mark at (-V30, V22) reading normally.
TEST(IVDMKBKKT, ViewsAlike) {
    EXPECT_EQ(kTable.result("IVDMKBKKT", 31).report["entities"], kTable.result("IVDMKBKKT", 61).report["entities"]);
    EXPECT_EQ(kTable.result("IVDMKBKKT", 51).count("LINE"), kTable.result("IVDMKBKKT", 41).count("LINE") + 1);
    const parttest::Drawing& v5 = kTable.result("IVDMKBKKT", 51).drawing;
    const parttest::Drawing& v4 = kTable.result("IVDMKBKKT", 41).drawing;
    EXPECT_EQ(v5.lineEndsAt(-60, 70), 1);  // the line across at the height V28
    EXPECT_EQ(v4.lineEndsAt(60, 70), 0);
    EXPECT_EQ(v4.lineEndsAt(200, 50 - kT, 1e-6), v5.lineEndsAt(-200, 50 - kT, 1e-6));
    // The word mark of 72 starts W/2 left of (-10, -5); that of 21 W/2 left of (10, -5).
    EXPECT_EQ(kTable.result("IVDMKBKKT", 72).drawing.lineEndsAt(-10 - kHalfWord, -5, 1e-6), 2);
    EXPECT_EQ(kTable.result("IVDMKBKKT", 21).drawing.lineEndsAt(10 - kHalfWord, -5, 1e-6), 2);
}

// Mode 1 puts the word mark at (V30 - V14/2 + V21, V22) on the top face, mode 2 at -V22 turned;
// mode 3 has no word mark. The set is named after IVDMKLKKT.
TEST(IVDMKBKKT_Models, WordMarkAndSet) {
    for (auto [code, y0] : {std::pair{11, -5.0}, {12, 5.0}}) {
        const auto& r = kTable.result("IVDMKBKKT", code);
        EXPECT_EQ(r.report["model"]["sets"], json::array({"IVDMKLKKT"})) << code;
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        const Box word{10 - kHalfWord, std::min(y0, y0 + (code == 11 ? 10 : -10)), 200,
                       10 + kHalfWord, std::max(y0, y0 + (code == 11 ? 10 : -10)), 201};
        EXPECT_EQ(parttest::within(r.model->boxes(), word).size(), 5u) << code;
    }
    EXPECT_EQ(kTable.result("IVDMKBKKT", 13).report["model"]["sets"], json::array());
}

// The faces of the solid whose box is `box` (within 0.01) as the checker counts them; -1 when
// no solid has that box.
int facesOfSolidWithBox(const parttest::ModelRead& model, const Box& box) {
    for (const parttest::SolidRead& s : model.solids)
        if (parttest::near(s.box, box, 0.01)) {
            // The checker prints "solid <valid> <volume> <faces> ..." before each box, in order.
            std::istringstream in(model.output);
            size_t index = static_cast<size_t>(&s - model.solids.data());
            for (std::string key; in >> key;) {
                if (key == "solid" && index-- == 0) {
                    int valid = 0, faces = -1;
                    double volume = 0;
                    in >> valid >> volume >> faces;
                    return faces;
                }
                std::string rest;
                std::getline(in, rest);
            }
        }
    return -1;
}

// The simplified body with its step is a prism of six sides (eight faces); without the step it is
// a block of six faces, not a prism with a side of no length (a face of no area, which the
// volume and the checker's validity do not show).
TEST(IVDMKBKKT_Models, BodyWithoutStepIsPlainBlock) {
    const std::vector<std::tuple<const char*, Box, int>> rows{{"", {-70, -70, 0, 90, 70, 150}, 8},
                                                              {"nostep", {-70, -70, 0, 90, 70, 150}, 6},
                                                              {"nooffset", {-80, -70, 0, 80, 70, 150}, 6}};
    for (const auto& [label, box, faces] : rows) {
        const auto& r = kTable.result("IVDMKBKKT", 13, label);
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        EXPECT_EQ(facesOfSolidWithBox(*r.model, box), faces) << label;
    }
}

}  // namespace ivdmkbkkt_test
