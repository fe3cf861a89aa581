// IVSYKGKT2 through the real part call, under both its names: the table of its codes and switches
// with the extents of its views and the boxes of its models, the values outside the family
// refused by name, and the facts checked by hand.
//
// The main set is IVSYKGKT1's housing (x 0..120, y -80..80, flange +-70, shaft axis at y = 20,
// shaft 40 from x = 170 to 220, ring on the upper pad) with the side plates' top at y = 55 and the
// shaft flattened at y = 12 from x = 144 (3 screw heads in front of the housing) to 170.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../tests/sy_watch.h"
#include "../tests/sy_zero_sizes.h"
#include "kg_expectations.h"
#include "parttest/family_table.h"

namespace kg2_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using namespace kgtest;

const Box kShaft{170, 0, -20, 220, 40, 20};
const Box kShaftPiece{144, 12, -20, 170, 40, 20};  // above the flat, back to 3 heads before the housing

// Kernel solids: the body 9 (housing, shaft end, rib, 2 pads, web, 2 side plates, shaft piece), the
// ring 2, each of the 8 socket heads 4.
std::vector<parttest::Row> rows(const char* values, bool ring) {
    const int fittings = (ring ? 2 : 0);
    return {
        {.values = values,
         .code = 11,
         .at = kBom,
         .solids = 9 + fittings + 32,
         .styles = {{kBody, 9}, {kFittings, fittings + 32}},
         .boxes = {kHousing, kShaft, kShaftPiece}},
        {.values = values,
         .code = 13,
         .at = kBom,
         .solids = 9 + fittings,
         .styles = {{kBody, 9}, {kFittings, fittings}},
         .boxes = {kHousingLong, kShaft, kShaftPiece}},
        {.values = values, .code = 21, .at = kA, .extents = ring ? kFront : kFrontNoRing},
        {.values = values, .code = 31, .at = kB, .extents = kTop},
        {.values = values, .code = 41, .at = kA},
        {.values = values, .code = 51, .at = kA},
        {.values = values, .code = 61, .at = kB, .extents = kBottom},
    };
}

std::vector<parttest::Row> plainRows() {
    std::vector<parttest::Row> r = rows("IVSYKGKT2", true);
    r[0].whole = kWhole;
    r[4].extents = r[5].extents = kSide;
    for (parttest::Row row : rows("IVSYKGKT2-noring", false)) r.push_back(row);
    for (parttest::Row row : std::initializer_list<parttest::Row>{
             {.values = "IVSYKGKT2", .code = 23, .at = kA, .extents = kFront},
             {.values = "IVSYKGKT2", .code = 33, .at = kB, .extents = kTop},
             {.values = "IVSYKGKT2", .code = 43, .at = kA, .extents = kSide},
             {.values = "IVSYKGKT2", .code = 53, .at = kA, .extents = kSide},
             {.values = "IVSYKGKT2", .code = 63, .at = kB, .extents = kBottom},
             {.values = "IVSYKGKT2", .code = 71, .status = kNotServed, .at = kA},
             {.values = "IVSYKGKT2", .code = 91, .status = kNotServed, .at = parttest::Point{0, 0}},
             {.values = "IVSYKGKT2", .code = 12, .status = kNotServed},
             {.values = "IVSYKGKT2", .code = 22, .status = kNotServed},
             // The side plates straight from the flange to the shaft in views 3 and 6.
             // The web and side plates 0.002 long, from the housing's front face to the shaft end:
             // refused by name in every code (the models' plates came out flat, naming no value).
             {.values = "IVSYKGKT2",
             .label = "thinrun",
             .changes = "V(32) = 169.998",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT2: the web and side plates' length V(21) - V(29) - V(32) = 0.002 must be above 0.0044"},
             {.values = "IVSYKGKT2",
             .label = "thinrun",
             .changes = "V(32) = 169.998",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYKGKT2: the web and side plates' length V(21) - V(29) - V(32) = 0.002 must be above 0.0044"},
             // A shaft end starting on the housing's front face leaves the web and side plates no run,
             // refused in every code naming what they need.
             {.values = "IVSYKGKT2",
             .label = "norun",
             .changes = "V(32) = 170",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT2: the housing's length V(32) = 170 must be below V(21) - V(29) = 170: the web and "
                      "side plates, which carry the pads beyond the housing's front face, run from it to the shaft "
                      "end's start"},
             {.values = "IVSYKGKT2",
             .label = "norun",
             .changes = "V(32) = 170",
             .code = 31,
             .status = kRefused,
             .fault = "IVSYKGKT2: the housing's length V(32) = 170 must be below V(21) - V(29) = 170: the web and "
                      "side plates, which carry the pads beyond the housing's front face, run from it to the shaft "
                      "end's start"},
             {.values = "IVSYKGKT2",
             .label = "shortrun",
             .changes = "V(32) = 169.99",
             .code = 13,
             .note = "left out the shaft piece (V(32) + 3 V(62) = 193.99 reaches the shaft end's start V(21) - V(29) = "
                     "170)",
             .at = kBom},
             {.values = "IVSYKGKT2",
             .label = "plainplates",
             .changes = "V(30) = 40",
             .code = 31,
             .at = kB,
             .extents = kTop},
             {.values = "IVSYKGKT2",
             .label = "plainplates",
             .changes = "V(30) = 40",
             .code = 61,
             .at = kB,
             .extents = kBottom},
             // No hexagon head in view 5 when its offset is 0.
             {.values = "IVSYKGKT2",
             .label = "nohexagon",
             .changes = "V(45) = 0",
             .code = 51,
             .at = kA,
             .extents = kSide},
             // The joint's height above the housing's top below the corner radius: the joint line
             // starts on the fillet at Q2 (PadJoint 64: Hj = 4 < 5; the fillet's radius stays 5).
             {.values = "IVSYKGKT2",
             .label = "lowjoint",
             .changes = "V(37) = 64",
             .code = 21,
             .at = kA,
             .extents = kFront},
             // The side plates' top steps to the housing's top, rounded at both ends: standing 10 above
             // it, both fillets of 5 (10 arcs, as the main set); 3 below it, both of 1.5 (10 arcs);
             // flush with it, neither (8 arcs). The model builds plates above the housing as they stand.
             {.values = "IVSYKGKT2",
             .label = "plates70",
             .changes = "V(33) = 70",
             .code = 21,
             .at = kA,
             .counts = {{"ARC", 10}},
             .extents = kFront},
             {.values = "IVSYKGKT2",
             .label = "plates70",
             .changes = "V(33) = 70",
             .code = 11,
             .at = kBom,
             .solids = 43,
             .boxes = {{120, 12, 32.2, 170, 90, 70}, {120, 12, -70, 170, 90, -32.2}}},
             {.values = "IVSYKGKT2",
             .label = "plates57",
             .changes = "V(33) = 57",
             .code = 21,
             .at = kA,
             .counts = {{"ARC", 10}}},
             {.values = "IVSYKGKT2",
             .label = "plates60",
             .changes = "V(33) = 60",
             .code = 21,
             .at = kA,
             .counts = {{"ARC", 8}}},
             // CornerRadius 0: sharp corners in views 2, 3 and 6.
             {.values = "IVSYKGKT2", .label = "sharp", .changes = "V(64) = 0", .code = 21, .at = kA, .extents = kFront},
             {.values = "IVSYKGKT2", .label = "sharp", .changes = "V(64) = 0", .code = 31, .at = kB, .extents = kTop},
             {.values = "IVSYKGKT2",
             .label = "sharp",
             .changes = "V(64) = 0",
             .code = 61,
             .at = kB,
             .extents = kBottom},
             // Values outside the family.
             {.values = "IVSYKGKT2",
             .label = "widerib",
             .changes = "V(27) = 44",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT2: the rib V(27) = 44 must be at most the shaft V(17) = 40: the shaft end's profile "
                      "holds it"},
             {.values = "IVSYKGKT2",
             .label = "deepflat",
             .changes = "V(34) = 21",
             .code = 13,
             .status = kRefused,
             .fault =
                  "IVSYKGKT2: the side plates' depth V(34) = 21 must be at most V(17)/2 = 20: the plates' bottom stays "
                  "above the shaft's lowest line"},
             // A ring attachment whose eye has no wire is refused by name (the kernel reported an open
             // contour and the eye was left out); without the attachment the wire is not read.
             {.values = "IVSYKGKT2",
             .label = "nowire",
             .changes = "V(61) = 0",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT2: the ring's half wire V(61) = 0 must be greater than 0 while the ring "
                      "attachment is on (V(48) = 1)"},
             // A ring beyond twice its top, refused naming the rule (the front view failed in a 2D routine).
             {.values = "IVSYKGKT2",
             .label = "widering",
             .changes = "V(57) = 128",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYKGKT2: the ring V(57) = 128 must be below 2 V(60) = 80"},
         })
        r.push_back(row);
    return r;
}

// A housing whose top reaches above the upper pad's (the front view failed in a 2D routine, naming no
// value): refused naming the rule; a housing just below the joint still draws, and one above the
// joint (refused before) draws the joint from the housing's front face and builds.
std::vector<parttest::Row> housingHeightRows() {
    return {
        {.values = "IVSYKGKT2",
         .label = "highhousing",
         .changes = "V(12) = 640",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYKGKT2: the housing's height V(12) = 640 must be below V(16) + V(18) = 200: the pads' top must "
                  "stand out of the "
                  "housing's top (the ring attachment stands on it)"},
        {.values = "IVSYKGKT2", .label = "housing178", .changes = "V(12) = 178", .code = 21, .at = kA},
        // Without an upper pad (its top 70 below the joint 80) the lower pad's top is the pads' top:
        // a housing below it (above the upper pad's top, refused once) draws and builds, one above
        // it is refused naming the joint.
        {.values = "IVSYKGKT2", .label = "nopad175", .changes = "V(18) = 70\nV(12) = 175", .code = 21, .at = kA},
        {.values = "IVSYKGKT2",
         .label = "nopad175",
         .changes = "V(18) = 70\nV(12) = 175",
         .code = 11,
         .note = "left out the upper pad (its top V(18) is not above the pads' joint V(37) = 80)",
         .at = kBom,
         .solids = 42},
        {.values = "IVSYKGKT2",
         .label = "nopad190",
         .changes = "V(18) = 70\nV(12) = 190",
         .code = 31,
         .status = kRefused,
         .fault = "IVSYKGKT2: the housing's height V(12) = 190 must be below V(16) + V(37) = 180: the pads' top must "
                  "stand out of the "
                  "housing's top (the ring attachment stands on it)"},
        // The flat at the shaft's lowest line, the deepest the rules allow: the shaft piece's section
        // is the whole circle ("the shaft piece was not built", naming no value, while the views drew it).
        {.values = "IVSYKGKT2", .label = "flatatbottom", .changes = "V(34) = 20", .code = 11, .at = kBom, .solids = 43},
        {.values = "IVSYKGKT2", .label = "flatatbottom", .changes = "V(34) = 20", .code = 13, .at = kBom, .solids = 11},
        {.values = "IVSYKGKT2", .label = "housing190", .changes = "V(12) = 190", .code = 21, .at = kA},
        {.values = "IVSYKGKT2", .label = "housing190", .changes = "V(12) = 190", .code = 13, .at = kBom, .solids = 11},
        // The shaft piece, from 3 x 8 past the housing's face to the shaft end's start at 170, of
        // no length ("the shaft piece was not built", then refused in every code): left out, named,
        // and the views draw the size.
        {.values = "IVSYKGKT2",
         .label = "noshaftpiece",
         .changes = "V(32) = 146",
         .code = 11,
         .note = "left out the shaft piece (V(32) + 3 V(62) = 170 reaches the shaft end's start V(21) - V(29) = 170)",
         .at = kBom,
         .solids = 8 + 2 + 32},
        {.values = "IVSYKGKT2", .label = "noshaftpiece", .changes = "V(32) = 146", .code = 21, .at = kA},
        // The model refuses it too: one answer for the size.
        {.values = "IVSYKGKT2",
         .label = "highhousing",
         .changes = "V(12) = 640",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYKGKT2: the housing's height V(12) = 640 must be below V(16) + V(18) = 200: the pads' top must "
                  "stand out of the "
                  "housing's top (the ring attachment stands on it)"}};
}

// A housing 82 high ends 2 above the origin: the heads of rows 1 and 2 (50 and 30 above the axis 20
// above it) would stand in the air. The detailed model goes without them, naming their values; the
// front view draws rows 3 and 4 alone.
std::vector<parttest::Row> headsOffFaceRows() {
    return {{.values = "IVSYKGKT2",
             .label = "headsoffface",
             .changes = "V(12) = 82",
             .code = 11,
             .note = "left out a screw head (its row V(39) = 30 above the axis, V(50) = 55 across, does not reach onto "
                     "the housing's front face); left out a screw head (its row V(38) = 50 above the axis, V(42) = 35 "
                     "across, does not reach onto the housing's front face); left out a screw head (its row V(38) = 50 "
                     "above the axis, V(43) = 35 across, does not reach onto the housing's front face); left out a "
                     "screw head (its row V(39) = 30 above the axis, V(49) = 55 across, does not reach onto the "
                     "housing's front face)",
             .at = kBom,
             .solids = 27},
            {.values = "IVSYKGKT2", .label = "headsoffface", .changes = "V(12) = 82", .code = 21, .at = kA},
            {.values = "IVSYKGKT2", .label = "headsoffface", .changes = "V(12) = 82", .code = 51, .at = kA}};
}

const parttest::Table kTable("IVSYKGKT2",
                             sytest::joined(plainRows(), ringHoleRows("IVSYKGKT2"), noUpperPadRows("IVSYKGKT2", 43, 11),
                                            ringOffPadRows("IVSYKGKT2", 43, 11), noRibRows("IVSYKGKT2", 43, 11),
                                            housingHeightRows(), headsOffFaceRows(),
                                            sytest::zeroSizeRows("IVSYKGKT2", {{11, 61, "the flange's width"},
                                                                               {23, 21, "the pads' rear"},
                                                                               {32, 61, "the housing's length"}})));
PARTTEST_FAMILY_TABLE(IVSYKGKT2, kTable);

TEST(IVSYKGKT2, ModeDigitAndHexagonHead) {
    for (int code : {23, 33, 43, 53, 63})
        EXPECT_EQ(kTable.result("IVSYKGKT2", code).report["entities"],
                  kTable.result("IVSYKGKT2", code - 2).report["entities"])
            << code;
    // The hexagon head: six lines, its circle, its corner circle and its centre lines.
    const json& with = kTable.result("IVSYKGKT2", 51).report["entities"];
    const json& without = kTable.result("IVSYKGKT2", 51, "nohexagon").report["entities"];
    EXPECT_EQ(kTable.result("IVSYKGKT2", 51).count("CIRCLE"),
              kTable.result("IVSYKGKT2", 51, "nohexagon").count("CIRCLE") + 2);
    EXPECT_NE(with, without);
}

// With PlateEndWidth equal to ShaftDiameter the outline of views 3 and 6 runs straight from the
// filleted flange corners to the shaft shoulder (8 lines, no step of no length at the side plates'
// front end): at each shoulder corner the sloped line and the shoulder's line end, in view 6 also
// the line down to the rib's fillet.
TEST(IVSYKGKT2, PlainPlatesOutlineRunsStraightToTheShoulder) {
    for (const auto& [code, ends] : {std::pair{31, 2}, std::pair{61, 3}}) {
        const parttest::Drawing& d = kTable.result("IVSYKGKT2", code, "plainplates").drawing;
        for (const json& l : d.of("LINE"))
            EXPECT_FALSE(parttest::samePoint(l["start"], l["end"])) << code << ": a line of no length";
        EXPECT_EQ(d.lineEndsAt(170, 20), ends) << code;
        EXPECT_EQ(d.lineEndsAt(170, -20), ends) << code;
        // The main set's outline steps at the side plates' front end, +-35.
        EXPECT_GE(kTable.result("IVSYKGKT2", code).drawing.lineEndsAt(170, 35), 2) << code;
    }
}

// View 31 moves the information entity by -FlangeWidth/2.
TEST(IVSYKGKT2, RecordsOfTheTopView) {
    EXPECT_EQ(kTable.result("IVSYKGKT2", 31).report["info"][0]["point"], json::array({0.0, -70.0}));
}

// The second name: every view and both models, the front view compared with a first-name run of
// its own (outputs in a folder of their own).
const parttest::Table kTableO("IVSYKGKT2O", rows("IVSYKGKT2", true));
PARTTEST_FAMILY_TABLE(IVSYKGKT2O, kTableO);

const parttest::Table kFirstName("IVSYKGKT2", {{.values = "IVSYKGKT2", .code = 21, .at = kA, .extents = kFront}},
                                 firstNameSeries());

TEST(IVSYKGKT2O, DrawsWhatTheFirstNameDraws) {
    const json& first = kFirstName.result("IVSYKGKT2", 21).report["entities"];
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(kTableO.result("IVSYKGKT2", 21).report["entities"], first);
}

// The model's group: the nine profile solids (the shaft's flattened section among them) and eight small
// screws in mode 1, the profile solids alone in mode 3; the ring attachment one entry more.
const parttest::Table kWatch("IVSYKGKT2",
                             {
                                 {.values = "IVSYKGKT2", .code = 11, .at = kBom},
                                 {.values = "IVSYKGKT2", .code = 13, .at = kBom},
                                 {.values = "IVSYKGKT2-noring", .code = 11, .at = kBom},
                                 {.values = "IVSYKGKT2-noring", .code = 13, .at = kBom},
                             },
                             sywatch::watched());
PARTTEST_FAMILY_TABLE(IVSYKGKT2_Watched, kWatch);

TEST(IVSYKGKT2_Watched, ModelGroupEntries) {
    using sywatch::modelGroupEntries;
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT2-noring", 11), 17);
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT2", 11), 18);
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT2-noring", 13), 9);
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT2", 13), 10);
    // The ring attachment (a group of two) follows the five body solids in the detailed model,
    // ahead of the eight screws (groups of four); the simplified model puts it last.
    const std::string body5 = "s s s s s", screws = " 4 4 4 4 4 4 4 4", rest4 = " s s s s";
    EXPECT_EQ(sywatch::modelGroup(kWatch, "IVSYKGKT2", 11), body5 + " 2" + screws + rest4);
    EXPECT_EQ(sywatch::modelGroup(kWatch, "IVSYKGKT2-noring", 11), body5 + screws + rest4);
    EXPECT_EQ(sywatch::modelGroup(kWatch, "IVSYKGKT2", 13), body5 + rest4 + " 2");
}

}  // namespace kg2_test
