// IVMAFB3KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: the body 120 across from x = 0 to 160 behind a front section 130 across and 20
// long (plain: without it), the box 80 x 70 centred at x = 100 from 70 to 100 off the axis, the
// saddle 50 wide, the word mark 10 high centred on the box's outer face.
#include <gtest/gtest.h>

#include <cmath>

#include "parttest/family_table.h"

namespace ivmafb3kt_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kInfo{0, -60};
const parttest::Point kBom{0, -60, 0};

// Views 2 and 7: the axis line 3 beyond the end faces, the front section within y = +-65 (plain:
// the body, +-60); view 7 turned by a half turn. View 3: the box from the side down to y = -100.
// View 4: the box to x = 100, the circle 130 (plain: 120); view 5 the box to -100 (with the front
// section, see EndViewFive).
const parttest::Extents kView2{-3, -65, 163, 65};
const parttest::Extents kView3{-3, -100, 163, 65};
const parttest::Extents kView4{-65, -65, 100, 65};
const parttest::Extents kView7{-163, -65, 3, 65};
const parttest::Extents kPlain2{-3, -60, 163, 60};
const parttest::Extents kPlain4{-60, -60, 100, 60};
const parttest::Extents kPlain5{-100, -60, 60, 60};

const std::string kBlue = "solid_surface_deepskyblue4";
const std::string kMark = "solid_surface_deepskyblue3";
const double kFoot = std::sqrt(60.0 * 60.0 - 25.0 * 25.0);  // the saddle's ends on the body circle
const Box kHood{0, -65, -65, 160, 65, 65};
const Box kPlainHood{0, -60, -60, 160, 60, 60};
const Box kBase{70, -25, kFoot, 130, 25, 70};
const Box kBlock{67, -28, 70, 135, 28, 76};
const Box kLid{70, -25, 92, 130, 25, 100};
const Box kBoxBody{60, -35, 76, 140, 35, 92};
// The simplified block has the box's width along the axis and its length across.
const Box kSimpleBlock{65, -40, 0, 135, 40, 100};
// Five letters of the word mark besides the seven solids.
constexpr int kSolids = 7 + 5;

const parttest::Table kTable(
    "IVMAFB3KT",
    {
        {.values = "IVMAFB3KT",
         .code = 11,
         .at = kBom,
         .solids = kSolids,
         .styles = {{kBlue, 7}, {kMark, 5}},
         .boxes = {kHood, kBase, kBlock, kLid, kBoxBody}},
        {.values = "IVMAFB3KT",
         .code = 12,
         .at = kBom,
         .solids = kSolids,
         .boxes = {kHood, kBase, kBlock, kLid, kBoxBody}},
        {.values = "IVMAFB3KT", .code = 13, .at = kBom, .solids = 2, .boxes = {kHood, kSimpleBlock}},
        {.values = "IVMAFB3KT", .code = 21, .at = kInfo, .extents = kView2},
        // A longer body puts the box farther out: the lower rim's corners, whose section reaches
        // across their fillets' axes as far as it lies outside, still face out.
        {.values = "IVMAFB3KT",
         .label = "longbody",
         .changes = "V(11) = 292",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        {.values = "IVMAFB3KT",
         .label = "longbody",
         .changes = "V(11) = 292",
         .code = 12,
         .at = kBom,
         .solids = kSolids},
        // Letters 19 high make a mark 97 long on the outer face 60 long: they would hang past its
        // edge, so the model goes without the mark, naming the values, and view 2 draws none.
        {.values = "IVMAFB3KT",
         .label = "markpastface",
         .changes = "V(32) = 19",
         .code = 11,
         .note = "left out the word mark (its letters V(32) = 19 high at V(34) = -5 reach past the box's outer face "
                 "V(25) = 60 x V(26) = 50 with corners V(31) = 4)",
         .at = kBom,
         .solids = 7,
         .styles = {{kBlue, 7}}},
        {.values = "IVMAFB3KT",
         .label = "markpastface",
         .changes = "V(32) = 19",
         .code = 21,
         .at = kInfo,
         .counts = {{"ARC", 12}}},
        {.values = "IVMAFB3KT", .code = 22, .at = kInfo, .extents = kView2},
        {.values = "IVMAFB3KT", .code = 23, .at = kInfo, .extents = kView2},
        {.values = "IVMAFB3KT", .code = 31, .at = kInfo, .extents = kView3},
        {.values = "IVMAFB3KT", .code = 41, .at = kInfo, .extents = kView4},
        {.values = "IVMAFB3KT", .code = 51, .at = kInfo},
        {.values = "IVMAFB3KT", .code = 71, .at = kInfo, .extents = kView7},
        {.values = "IVMAFB3KT", .code = 72, .at = kInfo, .extents = kView7},
        {.values = "IVMAFB3KT-plain",
         .code = 11,
         .at = kBom,
         .solids = kSolids,
         .boxes = {kPlainHood, kBase, kBlock, kLid, kBoxBody}},
        {.values = "IVMAFB3KT-plain", .code = 13, .at = kBom, .solids = 2, .boxes = {kPlainHood, kSimpleBlock}},
        {.values = "IVMAFB3KT-plain", .code = 21, .at = kInfo, .extents = kPlain2},
        {.values = "IVMAFB3KT-plain", .code = 41, .at = kInfo, .extents = kPlain4},
        {.values = "IVMAFB3KT-plain", .code = 51, .at = kInfo, .extents = kPlain5},
        // Mode 4 before any record; views 6 and 8, and view 7 in mode 3, after theirs.
        {.values = "IVMAFB3KT", .code = 24, .status = kNotServed},
        {.values = "IVMAFB3KT", .code = 61, .status = kNotServed, .at = kInfo},
        {.values = "IVMAFB3KT", .code = 73, .status = kNotServed, .at = kInfo},
        {.values = "IVMAFB3KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        // A saddle wider than the body, no body: the arc sine and the saddle's feet do not exist.
        {.values = "IVMAFB3KT",
         .label = "widesaddle",
         .changes = "V(18) = 130",
         .code = 31,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_VIEW3: the saddle width V(18) = 130 must not exceed the body diameter V(20) = "
                  "120, which must be above 0"},
        {.values = "IVMAFB3KT",
         .label = "widesaddle",
         .changes = "V(18) = 130",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_SOLID11_ALT: the saddle width V(18) = 130 must not exceed"},
        // A chamfer at 0 degrees to the axis would take an infinite tangent.
        {.values = "IVMAFB3KT",
         .label = "flatchamfer",
         .changes = "V(37) = 0",
         .code = 11,
         .status = kRefused,
         .fault = ": the chamfer angle V(37) = 0 must lie strictly between 0 and 180 degrees"},
        {.values = "IVMAFB3KT",
         .label = "flatchamfer",
         .changes = "V(37) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_VIEW237_B: the chamfer angle V(37) = 0 must lie strictly between 0 and 180"},
        // An end square to the axis has no chamfer: the end face runs straight across the body.
        {.values = "IVMAFB3KT", .label = "squareend", .changes = "V(37) = 90", .code = 21, .at = kInfo},
        {.values = "IVMAFB3KT", .label = "squareend", .changes = "V(37) = 90", .code = 72, .at = kInfo},
        {.values = "IVMAFB3KT-plain", .label = "squareend", .changes = "V(37) = 90", .code = 21, .at = kInfo},
        {.values = "IVMAFB3KT",
         .label = "nobody",
         .changes = "V(20) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_VIEW45: the saddle width V(18) = 50 must not exceed the body diameter V(20) = "
                  "0, which must be above 0"},
        {.values = "IVMAFB3KT",
         .label = "nobody",
         .changes = "V(20) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_VIEW237_B: the body diameter V(20) = 0 must be above 0"},
        // A front section of no diameter is none, as views 4 and 5 took it: the other views and
        // the model go without it too (view 2 drew a section of no diameter, the model failed).
        {.values = "IVMAFB3KT", .label = "nofront", .changes = "V(16) = 0", .code = 11, .at = kBom, .solids = kSolids},
        {.values = "IVMAFB3KT", .label = "nofront", .changes = "V(16) = 0", .code = 21, .at = kInfo},
        // A front section whose cone runs past the chamfer or so much narrower than the body that its
        // cone, running back under the body's edge, ends before the start face, and a chamfer longer
        // than the body, in every code (the model failed in the kernel, the views drew the outline
        // crossing itself).
        {.values = "IVMAFB3KT",
         .label = "longcone",
         .changes = "V(16) = 520",
         .code = 13,
         .status = kRefused,
         .fault =
             "IVMAFB3KT: IVMAFB3KT_SOLID13: the front section and its cone (322.167 long from V(21), V(16), V(20)) "
             "must fit within the body's length V(11) = 160"},
        // A front section as wide as the body makes no step: the body runs straight on from the
        // start face, in every code (all of them refused it as a cone of no length).
        {.values = "IVMAFB3KT",
         .label = "frontasbody",
         .changes = "V(16) = 120",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        {.values = "IVMAFB3KT", .label = "frontasbody", .changes = "V(16) = 120", .code = 13, .at = kBom},
        {.values = "IVMAFB3KT",
         .label = "frontasbody",
         .changes = "V(16) = 120",
         .code = 21,
         .at = kInfo,
         .extents = parttest::Extents{-3, -60, 163, 60}},
        {.values = "IVMAFB3KT", .label = "frontasbody", .changes = "V(16) = 120", .code = 41, .at = kInfo},
        {.values = "IVMAFB3KT", .label = "frontnearbody", .changes = "V(16) = 120.0015", .code = 72, .at = kInfo},
        {.values = "IVMAFB3KT",
         .label = "conepaststart",
         .changes = "V(16) = 60",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_SOLID11_ALT: the front section's diameter V(16) = 60 below the body "
                  "diameter V(20) = 120 has its cone"},
        // A front section narrower than the body passes into it through a cone that runs back
        // from the section's end (15.1 from x = 20 to 4.9) under the body's edge: the shell's
        // inner side follows it (every code refused it).
        {.values = "IVMAFB3KT",
         .label = "thinfront",
         .changes = "V(16) = 100",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        {.values = "IVMAFB3KT", .label = "thinfront", .changes = "V(16) = 100", .code = 13, .at = kBom},
        {.values = "IVMAFB3KT",
         .label = "thinfront",
         .changes = "V(16) = 100",
         .code = 31,
         .at = kInfo,
         .extents = parttest::Extents{-3, -100, 163, 60}},
        {.values = "IVMAFB3KT", .label = "thinfront", .changes = "V(16) = 100", .code = 41, .at = kInfo},
        // The model's box: a base below the body's top sinks into the body. Between the saddle's
        // foot 54.5 and the top 60 the saddle is the block from its foot (its outline along the
        // body's arc crossed itself there); below the foot it lies inside the body and is left out,
        // with a note. A base just above the top builds the arc.
        {.values = "IVMAFB3KT",
         .label = "lowbox",
         .changes = "V(27) = 120",
         .code = 11,
         .note = "left out the saddle (the box's base V(19) - V(27) = -20 lies inside the body, below 54.5436 where "
                 "the saddle V(18) = 50 meets the body V(20) = 120)",
         .at = kBom,
         .solids = kSolids - 1},
        {.values = "IVMAFB3KT",
         .label = "boxintobody",
         .changes = "V(27) = 41",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        {.values = "IVMAFB3KT",
         .label = "boxontop",
         .changes = "V(27) = 39.5",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        {.values = "IVMAFB3KT",
         .label = "thinlid",
         .changes = "V(28) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_SOLID11_ALT: the tapered height at the outer end V(28) = 0.001 must be above "
                  "0.001"},
        // An inner face longer than the box widens the lower rim down to it; an outer face as long as
        // the box leaves the upper rim no taper (its section had no area: the kernel's message).
        {.values = "IVMAFB3KT",
         .label = "longinnerface",
         .changes = "V(29) = 86",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        {.values = "IVMAFB3KT",
         .label = "straightlid",
         .changes = "V(25) = 80",
         .code = 11,
         .note = "left out the upper rim (the outer face's length V(25) = 80 is the box length V(24) = 80)",
         .at = kBom,
         .solids = kSolids - 1},
        {.values = "IVMAFB3KT",
         .label = "thinmark",
         .changes = "V(32) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVMAFB3KT: IVDMKLKKT_SOLID11: the letter height H = 0.001 must be above 0.0120482 (its serif fillets "
             "are 0.083 H)"},
        // The box seen from outside narrower than its corners (views 2 and 7 failed in the 2D
        // interface); an end face of no diameter draws the chamfer to a point in the side views.
        {.values = "IVMAFB3KT",
         .label = "nobox",
         .changes = "V(24) = 0",
         .code = 72,
         .status = parttest::kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_VIEW237_B: the box length V(24) = 0 must be above twice its corner radius "
                  "V(30) = 5 in the view from outside"},
        {.values = "IVMAFB3KT", .label = "pointedend", .changes = "V(17) = 0", .code = 21, .at = kInfo},
        {.values = "IVMAFB3KT", .label = "pointedend", .changes = "V(17) = 0", .code = 31, .at = kInfo},
        // An end face wider than the body: the views' chamfer ran back past the end face, crossing
        // the sides, and the kernel built no hood. Every code refuses it.
        {.values = "IVMAFB3KT",
         .label = "flaredend",
         .changes = "V(17) = 320",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_SOLID11_ALT: the far end face V(17) = 320 must not exceed the body diameter "
                  "V(20) = 120: the chamfer runs in from the body to it"},
        {.values = "IVMAFB3KT",
         .label = "flaredend",
         .changes = "V(17) = 320",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_VIEW237_B: the far end face V(17) = 320 must not exceed the body diameter "
                  "V(20) = 120: the chamfer runs in from the body to it"},
        // An end face of the body's diameter: no chamfer, the end square with its corner filleted
        // (every code refused it). One within the wall of the body's diameter: the inside's end is
        // square; the chamfer's fillets must leave its corner inside.
        {.values = "IVMAFB3KT",
         .label = "flushend",
         .changes = "V(17) = 120",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        {.values = "IVMAFB3KT", .label = "flushend", .changes = "V(17) = 120", .code = 21, .at = kInfo},
        {.values = "IVMAFB3KT", .label = "flushend", .changes = "V(17) = 120", .code = 51, .at = kInfo},
        {.values = "IVMAFB3KT-plain", .label = "flushend", .changes = "V(17) = 120", .code = 71, .at = kInfo},
        {.values = "IVMAFB3KT",
         .label = "endinwall",
         .changes = "V(17) = 119.5\nV(13) = 2.9\nV(37) = 5",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        {.values = "IVMAFB3KT-plain",
         .label = "endinwall",
         .changes = "V(17) = 119\nV(13) = 0.3",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        {.values = "IVMAFB3KT-plain",
         .label = "endinwall",
         .changes = "V(17) = 119\nV(13) = 0.3",
         .code = 21,
         .at = kInfo},
        {.values = "IVMAFB3KT",
         .label = "filletthroughwall",
         .changes = "V(17) = 118\nV(13) = 3\nV(37) = 5",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_VIEW237_B: the chamfer's fillets V(13) = 3 cut through the wall V(20)/100 = "
                  "1.2 where the end face V(17) = 118 reaches within it of the body's diameter V(20) = 120"},
        // A chamfer too short for its two fillets: the kernel left the outer end face's fillet out and
        // turned the inner one inside out (delivered), or built no hood (V(17) = 112); view 2 drew
        // the chamfer turned back, and the codes that draw no chamfer drew the size: every code
        // refuses it.
        {.values = "IVMAFB3KT",
         .label = "shortchamfer",
         .changes = "V(17) = 116",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_VIEW237_B: the chamfer's fillets V(13) = 4 need 3.3812 of it, but it is "
                  "2.3094 long (from the shell V(20) = 120 to the end face V(17) = 116 at V(37) = 60 degrees)"},
        {.values = "IVMAFB3KT",
         .label = "shortchamfer",
         .changes = "V(17) = 116",
         .code = 13,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_SOLID13: the chamfer's fillets V(13) = 4 need 3.3812 of it, but it is "
                  "2.3094 long (from the shell V(20) = 120 to the end face V(17) = 116 at V(37) = 60 degrees)"},
        {.values = "IVMAFB3KT",
         .label = "shortchamfer",
         .changes = "V(17) = 116",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_SOLID11_ALT: the chamfer's fillets V(13) = 4 need 3.3812 of it, but it is "
                  "2.3094 long (from the shell V(20) = 120 to the end face V(17) = 116 at V(37) = 60 degrees)"},
        {.values = "IVMAFB3KT",
         .label = "nearlysquareend",
         .changes = "V(17) = 110",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        // An end face at the kernel's tolerance is built as a point (its fillet turned past the axis
        // and the kernel built no hood).
        {.values = "IVMAFB3KT",
         .label = "finepointedend",
         .changes = "V(17) = 0.001",
         .code = 11,
         .at = kBom,
         .solids = kSolids},
        // An end face of no diameter: the chamfer ends in a point, view 5 draws no circle for it.
        {.values = "IVMAFB3KT", .label = "pointedend", .changes = "V(17) = 0", .code = 51, .at = kInfo},
        // Mode 3's box block and body of no size failed in the kernel.
        {.values = "IVMAFB3KT",
         .label = "nobox",
         .changes = "V(23) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_SOLID13: the box width V(23) = 0 must be above 0.001"},
        {.values = "IVMAFB3KT",
         .label = "lowbox",
         .changes = "V(19) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_SOLID13: the box's outer face V(19) = 0 must be above 0.001"},
        {.values = "IVMAFB3KT",
         .label = "thinbody",
         .changes = "V(20) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVMAFB3KT: IVMAFB3KT_SOLID13: the body diameter V(20) = 0.001 must be above 0.001"},
    },
    parttest::withModeTwo(parttest::thisSeries()));

PARTTEST_FAMILY_TABLE(IVMAFB3KT, kTable);

// The codes 21, 22 and 23 draw one view 2; 72 adds the box and the word mark to the turned body
// of 71.
TEST(IVMAFB3KT, ViewCodes) {
    const auto& v21 = kTable.result("IVMAFB3KT", 21).report["entities"];
    EXPECT_EQ(kTable.result("IVMAFB3KT", 22).report["entities"], v21);
    EXPECT_EQ(kTable.result("IVMAFB3KT", 23).report["entities"], v21);
    EXPECT_GT(kTable.result("IVMAFB3KT", 72).drawing.of("LINE").size(),
              kTable.result("IVMAFB3KT", 71).drawing.of("LINE").size());
}

// View 5: the circles of the body (120) and of the far end face (80) whole, the front section's
// circle 130 broken where the saddle (from x = -70 to -70 + w, w = 25 tan(asin(50/120)/2), 50
// wide) hides it, the box turned to -x with its outer face at x = -100.
TEST(IVMAFB3KT, EndViewFive) {
    const auto& d = kTable.result("IVMAFB3KT", 51).drawing;
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{40, 60}));
    EXPECT_EQ(d.arcsOfRadius(65), 2);
    const double w = 25 * std::tan(std::asin(50.0 / 120) / 2);
    EXPECT_EQ(d.lineEndsAt(-70 + w, 25, 1e-4), 2);
    EXPECT_EQ(d.lineEndsAt(-100, 25), 2);
    EXPECT_EQ(d.lineEndsAt(-100, -25), 2);
}

// The word mark's letters on the box's outer face (z = 100 on): upright from -5 across the axis
// in mode 1, turned by a half turn at +5 in mode 2; 5.125 x 10 = 51.25 long, inside the face (x 70
// to 130).
TEST(IVMAFB3KT, WordMarkOfTheModes) {
    const auto& m1 = kTable.result("IVMAFB3KT", 11);
    const auto& m2 = kTable.result("IVMAFB3KT", 12);
    if (!m1.model || !m2.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const Box face{50, -100, 99.99, 150, 100, 110};
    const auto up = parttest::within(m1.model->boxes(), face), turned = parttest::within(m2.model->boxes(), face);
    ASSERT_EQ(up.size(), 5u);
    ASSERT_EQ(turned.size(), 5u);
    const Box u = parttest::unite(up), t = parttest::unite(turned);
    EXPECT_NEAR(u[1], -5, 0.01);
    EXPECT_NEAR(t[4], 5, 0.01);
    EXPECT_GE(u[0], 70);
    EXPECT_LE(u[3], 130);
    EXPECT_NEAR(u[3] - u[0], 51.25, 1);
    EXPECT_NEAR(u[4] - u[1], t[4] - t[1], 0.01);
    EXPECT_NEAR(u[3] - u[0], t[3] - t[0], 0.01);
}

}  // namespace ivmafb3kt_test
