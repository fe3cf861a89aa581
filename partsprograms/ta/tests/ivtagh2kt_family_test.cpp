// IVTAGH2KT through the real part call: the GH root with its two shaft ends in view 2, the body
// of views 2, 3 and 6 between them, and both models; the end views 4 and 5 are refused until
// they are part of the library.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "parttest/family_table.h"

namespace {

using nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;

// The information entity V(17) = 200 below the origin in views 2, 4, 5 and 7, V(36)/2 = 100 below
// in views 3 and 6; the BOM point at
// ((V(14) - V(63))/2, -V(17), 0).
const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -100};
const parttest::Point kBom{10, -200, 0};

// The simplified model: the end components at x = 0 to 50 and, turned about y through (400, 0,
// 0), at 350 to 400, their rib plates 400 wide; the housing of nine solids (lugs to y = 280); the
// two plugs of diameter 30 and length 21: along x from (44, -120, 0), along y from (340, -206, 40).
const parttest::Box kPlugAlongX{44, -135, -15, 65, -105, 15};
const parttest::Box kPlugAlongY{325, -206, 25, 355, -185, 55};
const parttest::Box kWhole{0, -206, -200, 400, 280, 200};
// View 2: the centre line from -3 to 403, the shaft ends' faces and the flange end at y = -200,
// the lugs' top at 280.
const parttest::Extents kView2{-3, -200, 403, 280};
// Views 3 and 6: the centre line, the shaft ends' faces at y = +-V(29)/2 = 200.
const parttest::Extents kSide{-3, -200, 403, 200};

std::string notYet(int view) {
    return "IVTAGH2KT: IVTAGH2KT_VIEW" + std::to_string(view) + ": the body of view " + std::to_string(view) +
           " is not available yet; views 1, 2, 3 and 6 are";
}

const parttest::Table kTable(
    "IVTAGH2KT",
    {
        {.values = "IVTAGH2KT", .code = 12, .status = kNotServed},
        {.values = "IVTAGH2KT",
         .code = 13,
         .at = kBom,
         .solids = 17,
         .styles = {{"solid_surface_deepskyblue4", 14}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
         .boxes = {kPlugAlongX, kPlugAlongY},
         .whole = kWhole},
        {.values = "IVTAGH2KT", .code = 21, .at = kLow, .counts = {{"CIRCLE", 1}}, .extents = kView2},
        {.values = "IVTAGH2KT", .code = 22, .status = kNotServed},
        {.values = "IVTAGH2KT", .code = 23, .at = kLow, .extents = kView2},
        {.values = "IVTAGH2KT",
         .label = "flatend",
         .changes = "V(72) = 9.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW236: the convex end's radius A11 = 9.5 does not reach half the shoulder "
                  "height A10/2 = 10"},
        {.values = "IVTAGH2KT",
         .label = "biglug",
         .changes = "V(74) = 30",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW236: the tangent start P5 (10, 130) lies inside the lug circle of radius "
                  "A6 = 30 about (20, 120)"},
        {.values = "IVTAGH2KT", .code = 31, .at = kHalf, .counts = {{"CIRCLE", 0}}, .extents = kSide},
        {.values = "IVTAGH2KT", .code = 41, .status = kRefused, .fault = notYet(4)},
        {.values = "IVTAGH2KT", .code = 51, .status = kRefused, .fault = notYet(5)},
        {.values = "IVTAGH2KT", .code = 61, .at = kHalf, .counts = {{"CIRCLE", 1}}, .extents = kSide},
        {.values = "IVTAGH2KT", .code = 71, .status = kNotServed, .at = kLow},
        {.values = "IVTAGH2KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
    });
PARTTEST_FAMILY_TABLE(IVTAGH2KT, kTable);

TEST(IVTAGH2KT, CodesTwentyOneAndTwentyThreeDrawTheSame) {
    const parttest::Result& a = kTable.result("IVTAGH2KT", 21);
    const parttest::Result& b = kTable.result("IVTAGH2KT", 23);
    EXPECT_EQ(a.report["entities"], b.report["entities"]);
    EXPECT_EQ(a.drawing.entities(), b.drawing.entities());
}

// The shaft ends span x = 0 to (V(14) - V(79))/2 = 50 and, turned about x = 400, 350 to 400: the
// outline of each starts on its end at +-V(33)/2 = 130 (the end line and the hub's edge meet
// there); each has its convex end (radius V(72) = 30), the second's centre mirrored about x = 200.
// (Their lug arcs are cut by the body's silhouette in the hidden-line pass.)
TEST(IVTAGH2KT, ShaftEndsAtBothEnds) {
    const parttest::Drawing& d = kTable.result("IVTAGH2KT", 21).drawing;
    for (double x : {0.0, 400.0})
        for (double y : {130.0, -130.0}) EXPECT_EQ(d.lineEndsAt(x, y), 2) << x << " " << y;
    std::multiset<double> centres;
    for (const json& a : d.of("ARC"))
        if (std::abs(a["radius"].get<double>() - 30) < 1e-6)
            centres.insert(std::round(a["center"][0].get<double>() * 1e3) / 1e3);
    EXPECT_EQ(centres, (std::multiset<double>{-18.284, 418.284}));
}

// View 2's centre line runs from (-3, 0) to (A4 + 3, 0); the bore (diameter V(21) = 20) at
// (V(14) - V(97) - V(12) + V(13), V(11)) = (225, 0).
TEST(IVTAGH2KT, ViewTwoCentreLineAndBore) {
    const parttest::Drawing& d = kTable.result("IVTAGH2KT", 21).drawing;
    EXPECT_EQ(d.lineEndsAt(-3, 0), 1);
    EXPECT_EQ(d.lineEndsAt(403, 0), 1);
    ASSERT_EQ(d.of("CIRCLE").size(), 1u);
    EXPECT_TRUE(parttest::samePoint(d.of("CIRCLE")[0]["center"], json::array({225.0, 0.0})));
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{10}));
}

// View 3 runs on to the boss's end x = V(14) - V(97) = 390, V(22) = 100 high; view 6 has its
// vertical centre line 3 beyond the flange (V(15)/2 = 130) and the plug (d V(96) = 30) seen
// end-on at (V(14) - V(95), V(94)) = (340, 40).
TEST(IVTAGH2KT, ViewsThreeAndSix) {
    const parttest::Drawing& three = kTable.result("IVTAGH2KT", 31).drawing;
    for (double y : {50.0, -50.0}) EXPECT_EQ(three.lineEndsAt(390, y), 2) << y;
    const parttest::Drawing& six = kTable.result("IVTAGH2KT", 61).drawing;
    EXPECT_EQ(six.lineEndsAt(200, 133), 1);
    EXPECT_EQ(six.lineEndsAt(200, -133), 1);
    ASSERT_EQ(six.of("CIRCLE").size(), 1u);
    EXPECT_TRUE(parttest::samePoint(six.of("CIRCLE")[0]["center"], json::array({340.0, 40.0})));
    EXPECT_EQ(six.circleRadii(), (std::multiset<double>{15}));
}

TEST(IVTAGH2KT, InformationTexts) {
    const json& info = kTable.result("IVTAGH2KT", 21).report["info"][0];
    EXPECT_EQ(info["texts"][0], "TVLIVTAGH2KT 260x400");
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit GH2 [GH2KT-400]|Two shaft ends|42.5 kg");
    EXPECT_EQ(kTable.result("IVTAGH2KT", 21).report["sets"], json::array({"IVTAGH2KT "}));
    EXPECT_EQ(kTable.result("IVTAGH2KT", 13).report["model"]["sets"], json::array({"IVTAGH2KT"}));
}

}  // namespace
