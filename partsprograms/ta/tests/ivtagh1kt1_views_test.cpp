// The view routines of IVTAGH1KT1 on their own, at the origin with the values its root passes:
// the end detail of views 2, 3 and 6 with the values it refuses, the twin bodies of views 3 and 6
// and the collar of view 3.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "parttest/family_table.h"

namespace ivtagh1kt1_views_test {

using parttest::kRefused;

parttest::Series viewParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

// The stub from x = 20 to 100, 20 high, its convex end of radius 60; the lugs of radius 20 about
// (80, +-100), their tangents from (20, +-50) and (20, +-10).
const parttest::Table kEndDetail(
    "GH1V236",
    {
        {.values = "IVTAGH1KT1", .code = 21, .counts = {{"ARC", 3}, {"LINE", 6}}},
        {.values = "IVTAGH1KT1",
         .label = "flatend",
         .changes = "V(73) = 9.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW236: the convex end's radius A11 = 9.5 does not reach half the stub "
                  "diameter A10/2 = 10"},
        {.values = "IVTAGH1KT1",
         .label = "biglug",
         .changes = "V(75) = 70",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW236: the tangent start P5 (20, 50) lies inside the lug circle of radius "
                  "A6 = 70 about (30, 100)"},
    },
    viewParts());
PARTTEST_FAMILY_TABLE(GH1V236, kEndDetail);

// Both lugs with their tangents, the lower ones the mirror images of the upper ones.
// The extents: the reader's box of an arc may stand out by a few ten-thousandths.
TEST(GH1V236, LugsSymmetricAboutTheAxis) {
    const parttest::Drawing& d = kEndDetail.result("IVTAGH1KT1", 21).drawing;
    const parttest::Extents want{20, -120, 100, 120}, got = d.extents();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << i;
    for (double y : {50.0, -50.0}) EXPECT_EQ(d.lineEndsAt(20, y), 1) << y;
    for (double y : {10.0, -10.0}) EXPECT_EQ(d.lineEndsAt(20, y), 2) << y;
    EXPECT_EQ(d.arcsOfRadius(20), 2);
    EXPECT_EQ(d.arcsOfRadius(60), 1);
}

// Views 3 and 6: the housing from x = 100 to 400 (+-120 with corner fillets of 4), the hub at
// x = 0, the boss to 440 and the centre line 3 beyond both ends.
const parttest::Extents kSide{-3, -120, 443, 120};
const parttest::Table kView3("GH1V3",
                             {
                                 {.values = "IVTAGH1KT1",
                                  .code = 31,
                                  .counts = {{"LINE w1 f1", 60}, {"ARC", 26}, {"LINE f5", 1}},
                                  .extents = kSide},
                             },
                             viewParts());
PARTTEST_FAMILY_TABLE(GH1V3, kView3);

const parttest::Table kView6("GH1V6",
                             {
                                 {.values = "IVTAGH1KT1",
                                  .code = 61,
                                  .counts = {{"LINE w1 f1", 56}, {"ARC", 10}, {"CIRCLE", 1}, {"LINE f5", 3}},
                                  .extents = kSide},
                             },
                             viewParts());
PARTTEST_FAMILY_TABLE(GH1V6, kView6);

// The housing's top and bottom edges between the corner fillets (each test reads only its own
// table: the tables of other families run in other processes).
void expectHousingEdges(const parttest::Drawing& d) {
    EXPECT_EQ(d.horizontalAt(120), (std::pair<double, double>{104, 396}));
    EXPECT_EQ(d.horizontalAt(-120), (std::pair<double, double>{104, 396}));
}
TEST(GH1V3, OutlineMirroredAboutTheAxis) { expectHousingEdges(kView3.result("IVTAGH1KT1", 31).drawing); }
TEST(GH1V6, OutlineMirroredAboutTheAxis) { expectHousingEdges(kView6.result("IVTAGH1KT1", 61).drawing); }

// View 6's plug: a circle of diameter 24 about (380, 60) with the hexagon inside.
TEST(GH1V6, PlugSeenEndOn) {
    const parttest::Drawing& d = kView6.result("IVTAGH1KT1", 61).drawing;
    ASSERT_EQ(d.of("CIRCLE").size(), 1u);
    EXPECT_TRUE(parttest::samePoint(d.of("CIRCLE")[0]["center"], nlohmann::json::array({380.0, 60.0})));
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{12}));
}

// The collar: x = 60 to 150, 20 high, its left corners cut down to 12.
const parttest::Table
    kCollar("GH1V3SIL",
            {
                {.values = "IVTAGH1KT1", .code = 31, .counts = {{"LINE", 8}}, .extents = {{60, -10, 150, 10}}},
            },
            viewParts());
PARTTEST_FAMILY_TABLE(GH1V3SIL, kCollar);

TEST(GH1V3SIL, ChamferedCorners) {
    const parttest::Drawing& d = kCollar.result("IVTAGH1KT1", 31).drawing;
    EXPECT_EQ(d.lineEndsAt(60, 6), 3);  // the chamfer, the end face and the edge line
    EXPECT_EQ(d.lineEndsAt(64, 10), 2);
    EXPECT_EQ(d.horizontalAt(6), (std::pair<double, double>{60, 150}));
}

// The end views: the body from the foot at y = -200 to the top at 230, the ribs 240 wide, the foot
// line at yb = -170, the inner edges at x = +-80.
const std::map<std::string, int> kView4Counts{{"CIRCLE", 1}, {"LINE f5", 4}};
const parttest::Table kView4("GH1V4",
                             {
                                 {.values = "IVTAGH1KT1", .code = 41, .counts = kView4Counts},
                                 {.values = "IVTAGH1KT1-code70", .code = 41, .counts = kView4Counts},
                                 {.values = "IVTAGH1KT1-code50", .code = 41, .counts = kView4Counts},
                                 {.values = "IVTAGH1KT1-code40", .code = 41, .counts = kView4Counts},
                                 {.values = "IVTAGH1KT1-code30", .code = 41, .counts = kView4Counts},
                                 {.values = "IVTAGH1KT1-footchamfer", .code = 41, .counts = kView4Counts},
                                 {.values = "IVTAGH1KT1",
                                  .label = "shortend",
                                  .changes = "V(17) = 135",
                                  .code = 41,
                                  .extents = {{-120, -138, 120, 265}}},
                                 {.values = "IVTAGH1KT1", .label = "shortend", .changes = "V(17) = 135", .code = 51},
                             },
                             viewParts());
PARTTEST_FAMILY_TABLE(GH1V4, kView4);

// Where the grooves of view 4 end, worked out from the values: the first from (70, -170), 10 deep
// and 8 wide; the second from (86, -170), 10 deep and 12 wide; both at 45 degrees. The third and
// fourth from the inner edge x = 80 at y = 140 - sqrt(2) x (12 - 8)/2 and 140, 10 and 20 deep.
const double kS2 = std::sqrt(2.0);
struct GrooveEnds {
    double firstAtFoot = 70 + kS2 * 8;                                       // on the foot line, uncut
    double firstAtChamfer = -170 + 18 / kS2 - (80 - (70 + (8 - 10) / kS2));  // y on the line x = 80
    double secondX = 86 + 2 / kS2, secondY = -170 + 22 / kS2;                // the corner before the end side
};

// The end of a groove's last side as a point of the drawing, on both sides of the axis.
void expectEnd(const parttest::Drawing& d, double x, double y, int count, const std::string& what) {
    EXPECT_EQ(d.lineEndsAt(x, y, 1e-5), count) << what << " (" << x << ", " << y << ")";
    EXPECT_EQ(d.lineEndsAt(-x, y, 1e-5), count) << what << " mirrored";
}

TEST(GH1V4, SizeCodeCutsTheGrooveEnds) {
    const GrooveEnds g;
    // The second groove's end side (45 degrees down) meets the foot chamfer y = x - 240 (60) or the
    // line x = 80 (70 and 50).
    const double c = g.secondX + g.secondY, xChamfer = (c + 240) / 2;
    const parttest::Drawing& plain = kView4.result("IVTAGH1KT1", 41).drawing;
    expectEnd(plain, g.firstAtFoot, -170, 1, "60: first groove on the foot line");
    expectEnd(plain, xChamfer, xChamfer - 240, 1, "60: second groove at the chamfer");
    const parttest::Drawing& cut = kView4.result("IVTAGH1KT1-code70", 41).drawing;
    expectEnd(cut, 80, g.firstAtChamfer, 1, "70: first groove cut at x = 80");
    expectEnd(cut, g.firstAtFoot, -170, 0, "70: no first groove end on the foot line");
    expectEnd(cut, 80, c - 80, 1, "70: second groove ends at x = 80");
    const parttest::Drawing& fifty = kView4.result("IVTAGH1KT1-code50", 41).drawing;
    expectEnd(fifty, g.firstAtFoot, -170, 1, "50: first groove on the foot line");
    expectEnd(fifty, 80, c - 80, 1, "50: second groove ends at x = 80");
}

// Codes up to 40 run the fourth groove (up to 30 also the third) to the line from (80, 160) to
// (120, 120), y = 240 - x.
TEST(GH1V4, SmallSizeCodesRunTheUpperGroovesToTheRib) {
    const double y54 = 140 - std::sqrt(2 * 2.0 * 2.0), y58 = 140;
    // The third groove's last side from (80 - 10/sqrt2 + 8/sqrt2, y54 - 18/sqrt2) up at 45 degrees.
    const double x56 = 80 - 2 / kS2, y56 = y54 - 18 / kS2, x60 = 80 - 8 / kS2, y60 = y58 - 32 / kS2;
    const double third = (240 - y56 + x56) / 2, fourth = (240 - y60 + x60) / 2;
    const parttest::Drawing& forty = kView4.result("IVTAGH1KT1-code40", 41).drawing;
    expectEnd(forty, fourth, 240 - fourth, 1, "40: fourth groove at the rib line");
    expectEnd(forty, 80, y54 - kS2 * 8, 1, "40: third groove on the inner edge");
    const parttest::Drawing& thirty = kView4.result("IVTAGH1KT1-code30", 41).drawing;
    expectEnd(thirty, fourth, 240 - fourth, 1, "30: fourth groove at the rib line");
    expectEnd(thirty, third, 240 - third, 1, "30: third groove at the rib line");
}

// A foot chamfer that does not fit (40 > 200 - 120 - 50): the chamfer from (100, -140) cut at
// (90, -150) on the foot line, where the foot line ends, no fillet there (the line from P21 to
// P22, of no length, leaves nothing in the drawing).
TEST(GH1V4, FootChamferCutShortWhenItDoesNotFit) {
    const parttest::Drawing& d = kView4.result("IVTAGH1KT1-footchamfer", 41).drawing;
    expectEnd(d, 90, -150, 2, "the chamfer's end on the foot line");
    const parttest::Drawing& fits = kView4.result("IVTAGH1KT1", 41).drawing;
    EXPECT_EQ(fits.lineEndsAt(90, -150, 1e-5), 0);
}

// An end face V(17) = 135 below the axis, short of the rib's 45-degree corner (100, -140): the
// flank from the rib's foot (120, -120) ends on the end face's level at (105, -135), which runs on
// to the end face's corner (80, -135); the foot line yb = -105, above the rib's foot, ends on the
// rib's side x = 120 without a chamfer: nothing below the end face (the centre line 3 below it)
// or beside the ribs.
TEST(GH1V4, ShortEndFaceCutsTheRibsFlank) {
    for (int code : {41, 51}) {
        const parttest::Drawing& d = kView4.result("IVTAGH1KT1", code, "shortend").drawing;
        EXPECT_EQ(d.horizontalAt(-135), (std::pair<double, double>{-105, 105})) << code;
        expectEnd(d, 105, -135, 2, "the flank's end on the end face's level");
        expectEnd(d, 100, -140, 0, "no corner below the end face");
    }
    const parttest::Drawing& four = kView4.result("IVTAGH1KT1", 41, "shortend").drawing;
    expectEnd(four, 135, -105, 0, "no chamfer beside the rib");
}

// View 5: the circle of diameter V(89) = 80 about the origin and the octagonal boss from y = 50
// to 150, 100 wide, its end faces 60 wide; three centre lines.
const parttest::Table kView5("GH1V5",
                             {
                                 {.values = "IVTAGH1KT1", .code = 51, .counts = {{"CIRCLE", 1}, {"LINE f5", 3}}},
                             },
                             viewParts());
PARTTEST_FAMILY_TABLE(GH1V5, kView5);

TEST(GH1V5, OctagonalBossAndCircle) {
    const parttest::Drawing& d = kView5.result("IVTAGH1KT1", 51).drawing;
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{40}));
    EXPECT_EQ(d.horizontalAt(150), (std::pair<double, double>{-30, 30}));
    for (double y : {80.0, 120.0}) EXPECT_EQ(d.lineEndsAt(50, y), 2) << y;
}

// View 4's hub seen end-on: the circle of radius 50 whole, the cross of plates 196 by 20 whose
// straight edges stop on the circle (at +-sqrt(50^2 - 10^2) from the axis), bevelled corners.
const parttest::Table kView4B("GH1V4B",
                              {
                                  {.values = "IVTAGH1KT1", .code = 41, .counts = {{"CIRCLE", 1}, {"LINE", 16}}},
                              },
                              viewParts());
PARTTEST_FAMILY_TABLE(GH1V4B, kView4B);

TEST(GH1V4B, EdgesStopOnTheCircle) {
    const parttest::Drawing& d = kView4B.result("IVTAGH1KT1", 41).drawing;
    const double s = std::sqrt(50.0 * 50 - 10 * 10);
    for (double x : {s, -s})
        for (double y : {10.0, -10.0}) {
            EXPECT_EQ(d.lineEndsAt(x, y, 1e-5), 1) << x << " " << y;
            EXPECT_EQ(d.lineEndsAt(y, x, 1e-5), 1) << y << " " << x;
        }
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{50}));
    // The corners: the frame's end edge, its side and the bevel from (-98, 10) to (-10, 73).
    EXPECT_EQ(d.lineEndsAt(-98, 10), 3);
    EXPECT_EQ(d.lineEndsAt(-10, 73), 3);
}

// The side plate above the body: 20 wide from y = 50 to the top 230, its top corners cut to 12.
const parttest::Table kView4Sil("GH1V4SIL",
                                {
                                    {.values = "IVTAGH1KT1",
                                     .code = 41,
                                     .counts = {{"LINE f1", 13}, {"LINE f5", 1}},
                                     .extents = {{-10, 50, 10, 233}}},
                                },
                                viewParts());
PARTTEST_FAMILY_TABLE(GH1V4SIL, kView4Sil);

// View 2: the hub from x = 0 (y +-50) to 60, the housing from the foot at y = -200 to the top
// at 230 (the pocket's edge at x = 200 ends V(79)/2 above the shoulder at 210, below it), its
// right face at 400 and the boss to 440; the centre line from -3 to 403; the bore of diameter 20
// at (120, 80) with its cross.
const parttest::Table kView2("GH1V2",
                             {
                                 {.values = "IVTAGH1KT1",
                                  .code = 21,
                                  .counts = {{"CIRCLE", 1}, {"LINE f5", 3}},
                                  .extents = {{-3, -200, 440, 230}}},
                             },
                             viewParts());
PARTTEST_FAMILY_TABLE(GH1V2, kView2);

// The two lines from the hub's corner (60, 50) to the body's face at (100, 73) lie on each other:
// the first keeps its length, the second runs on to its fillet with the pocket edge x = 140.
TEST(GH1V2, CoincidentLinesFromTheHubCorner) {
    const parttest::Drawing& d = kView2.result("IVTAGH1KT1", 21).drawing;
    EXPECT_EQ(d.lineEndsAt(60, 50), 2);
    EXPECT_EQ(d.lineEndsAt(100, 73), 3);  // the first line and the two face lines from there
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{10}));
    ASSERT_EQ(d.of("CIRCLE").size(), 1u);
    EXPECT_TRUE(parttest::samePoint(d.of("CIRCLE")[0]["center"], nlohmann::json::array({120.0, 80.0})));
}

// IVTAGH6KT1's flange seen end-on: the cross of flats 196 by 20 in the circle of diameter 100,
// the inner circle (40), the pitch circle (70, font 5) and the threaded holes M10 (core 8.6).
const parttest::Table kFlangeEnd(
    "GH6V4",
    {
        {.values = "IVTAGH6KT1", .code = 41, .counts = {{"CIRCLE f1", 8}, {"CIRCLE f5", 1}, {"ARC w2", 6}}},
        {.values = "IVTAGH6KT1",
         .label = "four",
         .changes = "V(95) = 4.7\nV(96) = 45",
         .code = 41,
         .counts = {{"CIRCLE f1", 6}, {"ARC w2", 4}}},
        {.values = "IVTAGH6KT1",
         .label = "seven",
         .changes = "V(95) = 7",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW4: V(95) = 7 gives 7 threaded holes; the flange takes 1 to 6"},
        {.values = "IVTAGH6KT1",
         .label = "none",
         .changes = "V(95) = 0.9",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW4: V(95) = 0.9 gives 0 threaded holes; the flange takes 1 to 6"},
    },
    viewParts());
PARTTEST_FAMILY_TABLE(GH6V4, kFlangeEnd);

// The holes' cores (radius 0.86 x 10 / 2) on the pitch circle: six 60 degrees apart from 60
// degrees, or with A10 = 4.7 four of them 360/4.7 degrees apart from 45 degrees (angles from +y).
TEST(GH6V4, HolesSpacedByTheUntruncatedCount) {
    const double core = 0.8600000143051147 * 10 / 2;
    const auto six = kFlangeEnd.result("IVTAGH6KT1", 41).drawing.circleAngles(core);
    EXPECT_TRUE(parttest::isRing(six, -30, 60, 6, 1e-4));
    const auto four = kFlangeEnd.result("IVTAGH6KT1", 41, "four").drawing.circleAngles(core);
    EXPECT_TRUE(parttest::isRing(four, -45, 360 / 4.7, 4, 1e-4));
    EXPECT_EQ(four.size(), 4u);
}

// The second form of view 2 (IVTAGH6KT1's routine with IVTAGH1KT1's values): the outline closed
// at the end piece's length V(97) = 40 instead of at x = 0, the step at x = 100 at y = +-V(29)/2,
// the end piece from x = 0 to 40, V(16) = 150 high, in front of it.
const parttest::Table kView2Second("GH6V2",
                                   {
                                       {.values = "IVTAGH1KT1",
                                        .label = "piece40",
                                        .changes = "V(97) = 40",
                                        .code = 21,
                                        .counts = {{"CIRCLE", 1}, {"LINE f5", 3}},
                                        .extents = {{-3, -200, 440, 230}}},
                                   },
                                   viewParts());
PARTTEST_FAMILY_TABLE(GH6V2, kView2Second);

TEST(GH6V2, OutlineClosesAtTheEndPiece) {
    const parttest::Drawing& d = kView2Second.result("IVTAGH1KT1", 21, "piece40").drawing;
    EXPECT_EQ(d.lineEndsAt(40, 50), 3);   // the outline's two lines and the line to the hub's end
    EXPECT_EQ(d.lineEndsAt(40, -50), 2);  // the outline's two lines
    EXPECT_EQ(d.lineEndsAt(0, 50), 0);
    EXPECT_EQ(d.lineEndsAt(400, -98), 1);  // the foot's line ends at the height -V(29)/2
    for (double x : {0.0, 40.0})
        for (double y : {75.0, -75.0}) EXPECT_EQ(d.lineEndsAt(x, y), 2) << x << " " << y;  // the end piece
}

// The second form of view 3: the outline from (40, 0), the fourth point at y = V(29)/2 = 98.
const parttest::Table kView3Second("GH6V3",
                                   {
                                       {.values = "IVTAGH1KT1",
                                        .label = "piece40",
                                        .changes = "V(97) = 40",
                                        .code = 31,
                                        .counts = {{"LINE w1 f1", 60}, {"ARC", 26}, {"LINE f5", 1}}},
                                   },
                                   viewParts());
PARTTEST_FAMILY_TABLE(GH6V3, kView3Second);

TEST(GH6V3, OutlineStartsAtTheEndPiece) {
    const parttest::Drawing& d = kView3Second.result("IVTAGH1KT1", 31, "piece40").drawing;
    EXPECT_EQ(d.lineEndsAt(40, 0), 2);
    EXPECT_EQ(d.lineEndsAt(0, 50), 0);
    EXPECT_EQ(d.horizontalAt(120), (std::pair<double, double>{104, 396}));
}

}  // namespace ivtagh1kt1_views_test
