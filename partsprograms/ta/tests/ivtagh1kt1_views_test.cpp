// The view routines of IVTAGH1KT1 on their own, at the origin with the values its root passes:
// the end detail of views 2, 3 and 6 with the values it refuses, the twin bodies of views 3 and 6
// and the collar of view 3.
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace {

using parttest::kRefused;

parttest::Series viewParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

// The stub from x = 20 to 100, 20 high, its convex end of radius 60; the lugs of radius 20 about
// (80, +-100), their tangents from (20, +-50) and (20, +-10).
const parttest::Table kEndDetail("GH1V236", {
    {.values = "IVTAGH1KT1", .code = 21, .counts = {{"ARC", 3}, {"LINE", 6}}},
    {.values = "IVTAGH1KT1", .label = "flatend", .changes = "V(73) = 9.5", .code = 21, .status = kRefused,
     .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW236: the convex end's radius A11 = 9.5 does not reach half the stub "
              "diameter A10/2 = 10"},
    {.values = "IVTAGH1KT1", .label = "biglug", .changes = "V(75) = 70", .code = 21, .status = kRefused,
     .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW236: the tangent start P5 (20, 50) lies inside the lug circle of radius "
              "A6 = 70 about (30, 100)"},
}, viewParts());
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
const parttest::Table kView3("GH1V3", {
    {.values = "IVTAGH1KT1", .code = 31, .counts = {{"LINE w1 f1", 60}, {"ARC", 26}, {"LINE f5", 1}},
     .extents = kSide},
}, viewParts());
PARTTEST_FAMILY_TABLE(GH1V3, kView3);

const parttest::Table kView6("GH1V6", {
    {.values = "IVTAGH1KT1", .code = 61, .counts = {{"LINE w1 f1", 56}, {"ARC", 10}, {"CIRCLE", 1}, {"LINE f5", 3}},
     .extents = kSide},
}, viewParts());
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

// The collar: x = 140 to 180, 20 high, its left corners cut down to 12.
const parttest::Table kCollar("GH1V3SIL", {
    {.values = "IVTAGH1KT1", .code = 31, .counts = {{"LINE", 8}}, .extents = {{140, -10, 180, 10}}},
}, viewParts());
PARTTEST_FAMILY_TABLE(GH1V3SIL, kCollar);

TEST(GH1V3SIL, ChamferedCorners) {
    const parttest::Drawing& d = kCollar.result("IVTAGH1KT1", 31).drawing;
    EXPECT_EQ(d.lineEndsAt(140, 6), 3);  // the chamfer, the end face and the edge line
    EXPECT_EQ(d.lineEndsAt(144, 10), 2);
    EXPECT_EQ(d.horizontalAt(6), (std::pair<double, double>{140, 180}));
}

}  // namespace
