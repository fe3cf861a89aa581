// The end view of IVTAW4KT drawn about a reference point off the origin: the ends of the mouth
// chamfer's arc are the bore crossings moved along -x from that point, so the view is the one at
// the origin moved by the point's offset.
#include <gtest/gtest.h>

#include <cmath>

#include "parttest/family_table.h"

namespace ivtaw4kt_end_test {

using nlohmann::json;

parttest::Series viewParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

const parttest::Table
    kTable("W4END",
           {
               {.values = "IVTAW4KT", .code = 41, .counts = {{"CIRCLE", 2}, {"ARC", 2}}, .extents = {{57, 7, 143, 93}}},
           },
           viewParts());
PARTTEST_FAMILY_TABLE(W4END, kTable);

// An angle in degrees brought into -180 .. 180.
double turn(double a) { return std::remainder(a, 360.0); }

// The bore crossings at x = -24, y = +-7 from the centre; the chamfer arc of radius
// 25 + tan 30 x 2 from the crossings moved by tan 30 x 2 along -x, centred on the point.
TEST(W4END, MouthChamferArcFollowsTheReferencePoint) {
    const parttest::Drawing& d = kTable.result("IVTAW4KT", 41).drawing;
    const double back = std::tan(30 * 0.01745329238474369) * 2, mouth = 25 + back;
    const double half = std::atan2(7.0, 24 + back) * 180 / M_PI;
    ASSERT_EQ(d.arcsOfRadius(mouth), 1);
    int checked = 0;
    for (const json& a : d.of("ARC")) {  // the file holds six decimals
        EXPECT_TRUE(parttest::samePoint(a["center"], json::array({100.0, 50.0})));
        if (std::fabs(a["radius"].get<double>() - mouth) > 1e-5) continue;
        EXPECT_NEAR(turn(a["start_angle"].get<double>() - (180 + half)), 0, 1e-5);
        EXPECT_NEAR(turn(a["end_angle"].get<double>() - (180 - half)), 0, 1e-5);
        ++checked;
    }
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(d.lineEndsAt(76, 57), 1);
}

}  // namespace ivtaw4kt_end_test
