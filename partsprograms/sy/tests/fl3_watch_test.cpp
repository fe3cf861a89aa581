// IVSYFL3KT's hidden-line set-up, watched through the parts library of the tests that follows the
// global view value (the view value of each silhouette, counted from the value before the
// request, and what the request leaves behind), and the flange views that the TU gear units
// share, called directly by that library with their arguments (width, font, point, the doubles,
// then the mode or the running view value).
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace fl3_watch_test {

using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

parttest::Series watched(bool records = true) {
    parttest::Series s = parttest::withModesToFour(parttest::thisSeries());
    s.name = "sy-watch";
    s.library = SY_WATCH_PARTS;
    s.records = records;
    return s;
}

const Point kInfo{0, -40};
const parttest::Table kWatch("IVSYFL3KT",
                             {
                                 {.values = "IVSYFL3KT", .code = 21, .at = kInfo},
                                 {.values = "IVSYFL3KT-square", .code = 23, .at = kInfo},
                                 {.values = "IVSYFL3KT", .code = 44, .at = kInfo},
                                 {.values = "IVSYFL3KT", .code = 72, .at = kInfo},
                                 {.values = "IVSYFL3KT", .code = 31, .status = kNotServed, .at = kInfo},
                                 {.values = "IVSYFL3KT", .code = 16, .status = kNotServed},
                                 {.values = "IVSYFL3KT",
                                  .label = "noflank",
                                  .changes = "V(23) = 180",
                                  .code = 41,
                                  .status = kRefused,
                                  .fault = "IVSYFL3KT: IVTUGH4KT_VIEW3456: the flank angle W = 180"},
                             },
                             watched());
PARTTEST_FAMILY_TABLE(IVSYFL3KT_Watched, kWatch);

std::string afterLine(const std::string& err, const std::string& head) {
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}
std::string silhouettes(const parttest::Table& t, int code, const char* values) {
    return afterLine(t.result(values, code).err, "silhouettes at view values");
}
const std::string kBack = "after the request: view value +0, hidden-line mode unchanged";

// View 2: the lug flange one view value above the start, the flange of the other side (circular
// or square) two above; view 7 the other way round; the side view (4) raises by 0.1 before the
// body and before the studs. Every close takes back all that was raised, also for a view not
// served and a refused part.
TEST(IVSYFL3KT_Watched, ViewValuesOfTheEndAndSideViews) {
    EXPECT_EQ(silhouettes(kWatch, 21, "IVSYFL3KT"), " +1 +2");
    EXPECT_EQ(silhouettes(kWatch, 23, "IVSYFL3KT-square"), " +1 +2");
    EXPECT_EQ(silhouettes(kWatch, 72, "IVSYFL3KT"), " +1 +2");
    EXPECT_EQ(silhouettes(kWatch, 44, "IVSYFL3KT"), " +1.1 +1.2 +1.2");
    for (int code : {21, 44, 72, 31, 16, 41}) {
        const char* values = code == 23 ? "IVSYFL3KT-square" : "IVSYFL3KT";
        const std::string label = code == 41 ? "noflank" : "";
        EXPECT_NE(kWatch.result(values, code, label).err.find(kBack), std::string::npos) << code;
    }
}

// The shared routines called directly.
const parttest::Table kLugs("IVTUGH4KT_VIEW2", {{.values = "TU-FLANGE", .code = 21}}, watched(false));
const parttest::Table kLugsBare("IVSYFL3KT_VIEW7", {{.values = "TU-FLANGE", .changes = "V(15) = 50", .code = 21}},
                                watched(false));
const parttest::Table kArms("IVTUGH4KT_VIEW2_C",
                            {
                                {.values = "TU-ARMS", .code = 21},
                                {.values = "TU-ARMS", .code = 22},
                                {.values = "TU-ARMS",
                                 .label = "toowide",
                                 .changes = "V(12) = 81",
                                 .code = 21,
                                 .status = kRefused,
                                 .fault = "IVTUGH4KT_VIEW2_C: the arm width B = 81 is wider than the flange D1 = 80"},
                            },
                            watched(false));
const parttest::Table kSquare("IVTUGH4KT_VIEW2_B",
                              {
                                  {.values = "TU-SQUARE", .code = 21},
                                  {.values = "TU-SQUARE", .label = "right", .changes = "V(14) = 90", .code = 21},
                              },
                              watched(false));
const parttest::Table kSide("IVTUGH4KT_VIEW3456",
                            {
                                {.values = "TU-SIDE", .code = 31, .extents = {{-3, -65, 63, 65}}},
                                {.values = "TU-SIDE", .label = "D60", .changes = "V(12) = 60", .code = 31},
                            },
                            watched(false));
PARTTEST_FAMILY_TABLE(IVSYFL3KT_SharedLugs, kLugs);
PARTTEST_FAMILY_TABLE(IVSYFL3KT_SharedLugsBare, kLugsBare);
PARTTEST_FAMILY_TABLE(IVSYFL3KT_SharedArms, kArms);
PARTTEST_FAMILY_TABLE(IVSYFL3KT_SharedSquare, kSquare);
PARTTEST_FAMILY_TABLE(IVSYFL3KT_SharedSide, kSide);

// IVTUGH4KT_VIEW2 and IVSYFL3KT_VIEW7 draw the same outline; only the first the four holes 14 on
// the lug centres.
TEST(IVSYFL3KT_Shared, LugFlangeWithAndWithoutHoles) {
    const auto& holes = kLugs.result("TU-FLANGE", 21).drawing;
    const auto& bare = kLugsBare.result("TU-FLANGE", 21).drawing;
    EXPECT_TRUE(parttest::isRing(holes.circleAngles(7), 45, 90, 4, 1e-6));
    EXPECT_TRUE(bare.circleAngles(7).empty());
    EXPECT_EQ(holes.of("ARC").size(), bare.of("ARC").size());
    EXPECT_EQ(holes.of("LINE").size(), bare.of("LINE").size());
    EXPECT_EQ(holes.extents(), bare.extents());
}

// The threaded flanges draw their four threads (three-quarter arcs of radius 4 about the circle
// 60) in mode 1 only.
TEST(IVSYFL3KT_Shared, ThreadsInModeOne) {
    EXPECT_EQ(kArms.result("TU-ARMS", 21).drawing.arcsOfRadius(4), 4);
    EXPECT_EQ(kArms.result("TU-ARMS", 22).drawing.arcsOfRadius(4), 0);
    EXPECT_EQ(kSquare.result("TU-SQUARE", 21).drawing.arcsOfRadius(4), 4);
}

// The side view adds its two raises of 0.1 to the running view value; with D = 60 it draws the
// flank line and the inner line at D3 in width 2 (both mirrored: four more such lines).
TEST(IVSYFL3KT_Shared, SideView) {
    const auto& plain = kSide.result("TU-SIDE", 31);
    const auto& sixty = kSide.result("TU-SIDE", 31, "D60");
    EXPECT_EQ(afterLine(plain.err, "running view value "), "+0.2");
    EXPECT_EQ(sixty.count("LINE w2 f1") - plain.count("LINE w2 f1"), 4);
}

}  // namespace fl3_watch_test
