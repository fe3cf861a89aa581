// IVSYKGKT3 through the real part call, under both its names: the table of its codes and switches
// with the extents of its views and the boxes of its models, the type codes, the values outside
// the family refused by name, and the facts checked by hand.
//
// The main set is IVSYKGKT2's housing (x 0..120, y -80..80, flange +-70, shaft axis at y = 20, ring
// on the upper pad) with a shaft 50 from x = 170 to 220, flattened behind its end from x = 144, two
// large screws on the front face and the type code "QX50" (Fa = 47.5, Fb = 17, Fc = 6).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../tests/sy_watch.h"
#include "../tests/sy_zero_sizes.h"
#include "kg_expectations.h"
#include "parttest/family_table.h"

namespace kg3_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using namespace kgtest;

const Box kShaft{170, -5, -25, 220, 45, 25};
// What the type code scales: the web and the rib meet at 20 - Fb, the flat and the side plates'
// bottom lie at 20 - Fc.
Box web(double Fb) { return {120, 20 - Fb, -42, 170, 50, 42}; }
Box rib(double Fb) { return {120, -60, -10, 160, 20 - Fb, 10}; }
Box plate(double Fc) { return {120, 20 - Fc, 42, 170, 55, 70}; }
Box shaftPiece(double Fc) { return {144, 20 - Fc, -25, 170, 45, 25}; }
std::vector<Box> scaled(double Fb, double Fc) { return {web(Fb), rib(Fb), plate(Fc), shaftPiece(Fc)}; }

// Kernel solids: the body 9 (housing, shaft end, rib, 2 pads, web, 2 side plates, shaft piece), the
// ring 2, each of the 10 socket heads (2 large, 8 small) 4: the 19 or 20 entries of mode 1, the 9
// or 10 of mode 3.
std::vector<parttest::Row> rows(const char* values, bool ring) {
    const int fittings = (ring ? 2 : 0);
    std::vector<Box> boxes11 = scaled(17, 6), boxes13 = scaled(17, 6);
    for (const Box& b : {kHousing, kShaft}) boxes11.push_back(b);
    for (const Box& b : {kHousingLong, kShaft}) boxes13.push_back(b);
    return {
        {.values = values,
         .code = 11,
         .at = kBom,
         .solids = 9 + fittings + 40,
         .styles = {{kBody, 9}, {kFittings, fittings + 40}},
         .boxes = boxes11},
        {.values = values,
         .code = 13,
         .at = kBom,
         .solids = 9 + fittings,
         .styles = {{kBody, 9}, {kFittings, fittings}},
         .boxes = boxes13},
        {.values = values, .code = 21, .at = kA, .extents = ring ? kFront : kFrontNoRing},
        {.values = values, .code = 31, .at = kB, .extents = kTop},
        {.values = values, .code = 41, .at = kA},
        {.values = values, .code = 51, .at = kA},
        {.values = values, .code = 61, .at = kB, .extents = kBottom},
    };
}

std::vector<parttest::Row> allRows() {
    std::vector<parttest::Row> r = rows("IVSYKGKT3", true);
    r[0].whole = kWhole;
    r[4].extents = r[5].extents = kSide;
    for (parttest::Row row : rows("IVSYKGKT3-noring", false)) r.push_back(row);
    for (parttest::Row row : std::initializer_list<parttest::Row>{
             {.values = "IVSYKGKT3", .code = 23, .at = kA, .extents = kFront},
             {.values = "IVSYKGKT3", .code = 33, .at = kB, .extents = kTop},
             {.values = "IVSYKGKT3", .code = 43, .at = kA, .extents = kSide},
             {.values = "IVSYKGKT3", .code = 53, .at = kA, .extents = kSide},
             {.values = "IVSYKGKT3", .code = 63, .at = kB, .extents = kBottom},
             {.values = "IVSYKGKT3", .code = 71, .status = kNotServed, .at = kA},
             {.values = "IVSYKGKT3", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
             {.values = "IVSYKGKT3", .code = 12, .status = kNotServed},
             {.values = "IVSYKGKT3", .code = 22, .status = kNotServed},
             // Type codes: QX60 scales the web by 0.9 and neither the plates' end nor the flat; a
             // code in lower case, or three characters and a blank, is none of the table's.
             {.values = "IVSYKGKT3-QX60", .code = 11, .at = kBom, .solids = 51, .boxes = scaled(18, 8)},
             // QX60 leaves the flat's depth as it is: at the shaft's lowest line, the deepest the rules
             // allow, the shaft piece's section is the whole circle (it was not built, naming no value).
             {.values = "IVSYKGKT3-QX60",
             .label = "flatatbottom",
             .changes = "V(34) = 25",
             .code = 11,
             .at = kBom,
             .solids = 51},
             {.values = "IVSYKGKT3-QX60",
             .label = "flatatbottom",
             .changes = "V(34) = 25",
             .code = 13,
             .at = kBom,
             .solids = 11},
             {.values = "IVSYKGKT3",
             .label = "lowercase",
             .changes = "T(65) = \"qx50\"",
             .code = 11,
             .at = kBom,
             .solids = 51,
             .boxes = scaled(20, 8)},
             {.values = "IVSYKGKT3",
             .label = "shortcode",
             .changes = "T(65) = \"QX5 \"",
             .code = 13,
             .at = kBom,
             .solids = 11,
             .boxes = scaled(20, 8)},
             // The pads' joint on the housing's top: its line starts at the front face.
             {.values = "IVSYKGKT3",
             .label = "jointontop",
             .changes = "V(37) = 60",
             .code = 21,
             .at = kA,
             .extents = kFront},
             // CornerRadius 0: sharp corners in views 2, 3 and 6.
             // Side plates standing 10 above the housing's top: the front view draws their rear edge
             // above it and their front end down to the shaft (two lines more), the model builds them.
             {.values = "IVSYKGKT3",
             .label = "plates70",
             .changes = "V(33) = 70",
             .code = 21,
             .at = kA,
             .counts = {{"LINE", 56}},
             .extents = kFront},
             {.values = "IVSYKGKT3",
             .label = "plates70",
             .changes = "V(33) = 70",
             .code = 11,
             .at = kBom,
             .solids = 51,
             .boxes = {{120, 14, 42, 170, 90, 70}, {120, 14, -70, 170, 90, -42}}},
             {.values = "IVSYKGKT3", .label = "sharp", .changes = "V(64) = 0", .code = 21, .at = kA, .extents = kFront},
             {.values = "IVSYKGKT3", .label = "sharp", .changes = "V(64) = 0", .code = 31, .at = kB, .extents = kTop},
             {.values = "IVSYKGKT3",
             .label = "sharp",
             .changes = "V(64) = 0",
             .code = 61,
             .at = kB,
             .extents = kBottom},
             // The web and side plates 0.002 long, from the housing's front face to the shaft end:
             // refused by name in every code (the models' plates came out flat, naming no value).
             {.values = "IVSYKGKT3",
             .label = "thinrun",
             .changes = "V(32) = 169.998",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT3: the web and side plates' length V(21) - V(29) - V(32) = 0.002 must be above 0.0044"},
             {.values = "IVSYKGKT3",
             .label = "thinrun",
             .changes = "V(32) = 169.998",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYKGKT3: the web and side plates' length V(21) - V(29) - V(32) = 0.002 must be above 0.0044"},
             {.values = "IVSYKGKT3",
             .label = "shortrun",
             .changes = "V(32) = 169.99",
             .code = 13,
             .note = "left out the shaft piece (V(32) + 3 V(62) = 193.99 reaches the shaft end's start V(21) - V(29) = "
                     "170)",
             .at = kBom},
             // Values outside the family: the square roots of the rib's and the flat's chord.
             {.values = "IVSYKGKT3",
             .label = "widerib",
             .changes = "V(27) = 52",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT3: the rib V(27) = 52 must be at most the shaft V(17) = 50: the shaft "
                      "end's profile "
                      "holds it"},
             // 34 x 0.75 = 25.5: the scaled flat lies below the shaft.
             {.values = "IVSYKGKT3",
             .label = "deepflat",
             .changes = "V(34) = 34",
             .code = 13,
             .status = kRefused,
             .fault = "IVSYKGKT3: the side plates' depth 0.75 V(34) = 25.5 must be at most V(17)/2 = "
                      "25: the plates' "
                      "bottom stays "
                      "above the shaft's lowest line"},
             // The views refuse what the models cannot build (they drew it): one answer for the size.
             {.values = "IVSYKGKT3",
             .label = "widerib",
             .changes = "V(27) = 52",
             .code = 61,
             .status = kRefused,
             .fault = "IVSYKGKT3: the rib V(27) = 52 must be at most the shaft V(17) = 50: the shaft end's profile "
                      "holds it"},
             {.values = "IVSYKGKT3",
             .label = "deepflat",
             .changes = "V(34) = 34",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYKGKT3: the side plates' depth 0.75 V(34) = 25.5 must be at most V(17)/2 = 25: the plates' "
                      "bottom stays above the shaft's lowest line"},
             // A ring attachment whose eye has no wire is refused by name (the kernel reported an open
             // contour and the eye was left out); without the attachment the wire is not read.
             {.values = "IVSYKGKT3",
             .label = "nowire",
             .changes = "V(61) = 0",
             .code = 13,
             .status = kRefused,
             .fault = "IVSYKGKT3: the ring's half wire V(61) = 0 must be greater than 0 while the ring "
                      "attachment is on (V(48) = 1)"},
             {.values = "IVSYKGKT3-noring", .label = "nowire", .changes = "V(61) = 0", .code = 11, .at = kBom},
             // Screw heads of no height, refused naming the rule (the model came out flat).
             {.values = "IVSYKGKT3",
             .label = "flatheads",
             .changes = "V(62) = 0.001",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT3: the screw heads' height V(62) = 0.001 must be above 0.001"},
         })
        r.push_back(row);
    return r;
}

const parttest::Table kTable(
    "IVSYKGKT3",
    sytest::joined(allRows(), ringHoleRows("IVSYKGKT3"), noUpperPadRows("IVSYKGKT3", 51, 11),
                   ringOffPadRows("IVSYKGKT3", 51, 11), noRibRows("IVSYKGKT3", 51, 11), padsBelowTopRows("IVSYKGKT3"),
                   sytest::zeroSizeRows("IVSYKGKT3", {{19, 31, "the pads"}, {32, 61, "the housing's length"}})));
PARTTEST_FAMILY_TABLE(IVSYKGKT3, kTable);

TEST(IVSYKGKT3, ModeDigitDrawsTheSame) {
    for (int code : {23, 33, 43, 53, 63})
        EXPECT_EQ(kTable.result("IVSYKGKT3", code).report["entities"],
                  kTable.result("IVSYKGKT3", code - 2).report["entities"])
            << code;
}

// The side plates' volume shows Fa: a trapezoid 50 long from 70 - 42 wide at the front face to
// Fa - 42 at the shaft end, PlateTop + Fc = 35 + Fc high.
TEST(IVSYKGKT3_Models, TypeCodeScalesThePlatesEnd) {
    struct Case {
        const char* values;
        const char* label;
        double Fa, Fc;
    };
    for (const Case& c :
         {Case{"IVSYKGKT3", "", 47.5, 6}, Case{"IVSYKGKT3-QX60", "", 50, 8}, Case{"IVSYKGKT3", "lowercase", 50, 8}}) {
        const parttest::Result& r = kTable.result(c.values, 11, c.label);
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        const double volume = 50 * ((70 - 42) + (c.Fa - 42)) / 2 * (35 + c.Fc);
        EXPECT_NEAR(r.model->volumeWithBox(plate(c.Fc)), volume, 0.01 * volume) << c.values << " " << c.label;
    }
}

// Views 21 and 51: the pads' joint line from PadRear, or from the front face when the joint lies
// on the housing's top; the two large screws' hexagons and the foot in view 5.
TEST(IVSYKGKT3, JointLineAndSideView) {
    const parttest::Drawing& high = kTable.result("IVSYKGKT3", 21).drawing;
    const parttest::Drawing& onTop = kTable.result("IVSYKGKT3", 21, "jointontop").drawing;
    EXPECT_EQ(high.horizontalAt(100).first, 80);
    EXPECT_EQ(onTop.horizontalAt(80).first, 0);  // the top edge from the rear face
    EXPECT_EQ(onTop.lineEndsAt(120, 80), 3);     // Q2-Q21 and Q21-Q11 end at Q21, Q22-Q5 starts there
    EXPECT_EQ(high.lineEndsAt(120, 80), 2);
    const parttest::Result& side = kTable.result("IVSYKGKT3", 51);
    EXPECT_EQ(side.drawing.lineEndsAt(-25, -70), 2);  // the foot's corner
    EXPECT_EQ(side.drawing.lineEndsAt(30, 40), 0);    // the second hexagon's centre has only centre lines
}

// View 31 moves the information entity by -FlangeWidth/2.
TEST(IVSYKGKT3, RecordsOfTheTopView) {
    EXPECT_EQ(kTable.result("IVSYKGKT3", 31).report["info"][0]["point"], json::array({0.0, -70.0}));
}

// The second name: every view and both models, the front view compared with a first-name run of
// its own (outputs in a folder of their own).
const parttest::Table kTableO("IVSYKGKT3O", rows("IVSYKGKT3", true));
PARTTEST_FAMILY_TABLE(IVSYKGKT3O, kTableO);

const parttest::Table kFirstName("IVSYKGKT3", {{.values = "IVSYKGKT3", .code = 21, .at = kA, .extents = kFront}},
                                 firstNameSeries());

TEST(IVSYKGKT3O, DrawsWhatTheFirstNameDraws) {
    const json& first = kFirstName.result("IVSYKGKT3", 21).report["entities"];
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(kTableO.result("IVSYKGKT3", 21).report["entities"], first);
}

// The model's group: the nine profile solids, two large screws and eight small ones in mode 1, the
// profile solids alone in mode 3; the ring attachment one entry more.
const parttest::Table kWatch("IVSYKGKT3",
                             {
                                 {.values = "IVSYKGKT3", .code = 11, .at = kBom},
                                 {.values = "IVSYKGKT3", .code = 13, .at = kBom},
                                 {.values = "IVSYKGKT3-noring", .code = 11, .at = kBom},
                                 {.values = "IVSYKGKT3-noring", .code = 13, .at = kBom},
                             },
                             sywatch::watched());
PARTTEST_FAMILY_TABLE(IVSYKGKT3_Watched, kWatch);

TEST(IVSYKGKT3_Watched, ModelGroupEntries) {
    using sywatch::modelGroupEntries;
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT3-noring", 11), 19);
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT3", 11), 20);
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT3-noring", 13), 9);
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT3", 13), 10);
}

}  // namespace kg3_test
