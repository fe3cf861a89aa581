// The SD1, SD2 and SD3 view routines watched through a parts library of the tests that follows the
// global view value (the view value of each silhouette, counted from the value before the
// request, and what the request leaves behind): each view routine sets its own hidden-line mode
// and raises the view value by one for what lies in front, and puts both back.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"
#include "parttest/watch.h"

namespace sd_watch_test {

using parttest::kRefused;
using parttest::Point;

parttest::Series watched() { return parttest::watch::watched("sd-watch", SY_WATCH_PARTS); }

const Point kInfo{0, -100};
const parttest::Point kBom{0, -100, 0};
const parttest::Table kWatch1("IVSYSD1KT",
                              {
                                  {.values = "IVSYSD1KT-N60", .code = 21, .at = kInfo},
                                  {.values = "IVSYSD1KT", .code = 51, .at = kInfo},
                                  {.values = "IVSYSD1KT-N599", .code = 11, .at = kBom},
                                  {.values = "IVSYSD1KT-N60", .code = 11, .at = kBom},
                              },
                              watched());
PARTTEST_FAMILY_TABLE(IVSYSD1KT_Watched, kWatch1);

const parttest::Table kWatch2("IVSYSD2KT",
                              {
                                  {.values = "IVSYSD2KT", .code = 41, .at = kInfo},
                                  {.values = "IVSYSD2KT", .code = 51, .at = kInfo},
                                  {.values = "IVSYSD2KT",
                                   .label = "wideslots",
                                   .changes = "V(17) = 90\nV(19) = 130",
                                   .code = 21,
                                   .status = kRefused,
                                   .fault = "IVSYSD2KT: IVSYSD2KT_VIEW2: the slots V(17) = 90 must lie within the hub "
                                            "V(18) = 80"},
                              },
                              watched());
PARTTEST_FAMILY_TABLE(IVSYSD2KT_Watched, kWatch2);

const parttest::Table kWatch2O("IVSYSD2KTO", {{.values = "IVSYSD2KTO", .code = 31, .at = Point{0, -80}}}, watched());
PARTTEST_FAMILY_TABLE(IVSYSD2KTO_Watched, kWatch2O);

const parttest::Table kWatch3("IVSYSD3KT",
                              {
                                  {.values = "IVSYSD3KT-N60", .code = 21, .at = kInfo},
                                  {.values = "IVSYSD3KT", .code = 41, .at = kInfo},
                                  {.values = "IVSYSD3KT", .code = 51, .at = kInfo},
                                  {.values = "IVSYSD3KT-N599", .code = 11, .at = kBom},
                                  {.values = "IVSYSD3KT-N60", .code = 11, .at = kBom},
                              },
                              watched());
PARTTEST_FAMILY_TABLE(IVSYSD3KT_Watched, kWatch3);

std::string afterLine(const std::string& err, const std::string& head) {
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}
std::string silhouettes(const parttest::Result& r) { return afterLine(r.err, "silhouettes at view values"); }
const std::string kBack = "after the request: view value +0, hidden-line mode unchanged";

// View 2 of size 60: the outline and the ring bolt's outline at the start, the five screws one
// view value higher. View 5: the outline, the hexagon heads (no silhouettes), the ring bolt's
// outline, then one higher the jaws' end face.
TEST(IVSYSD1KT_Watched, ScrewsAndJawFaceOneViewValueHigher) {
    EXPECT_EQ(silhouettes(kWatch1.result("IVSYSD1KT-N60", 21)), " +0 +0 +1 +1 +1 +1 +1");
    EXPECT_EQ(silhouettes(kWatch1.result("IVSYSD1KT", 51)), " +0 +0 +1");
    EXPECT_NE(kWatch1.result("IVSYSD1KT-N60", 21).err.find(kBack), std::string::npos);
    EXPECT_NE(kWatch1.result("IVSYSD1KT", 51).err.find(kBack), std::string::npos);
}

// The coloured model's group: the plate, the hub, the four jaws, the gusset, the web, the boss and
// the red part (solids), the ten screw heads (groups of four solids), the ring bolt (two), and from
// size 60 on two screw heads more: 21 entries below 60, 23 from 60 on.
TEST(IVSYSD1KT_Watched, ColouredModelGathersTwentyOneOrTwentyThree) {
    const std::string below60 = " s s s s s s s s s s 4 4 4 4 4 4 4 4 4 4 2";
    EXPECT_EQ(afterLine(kWatch1.result("IVSYSD1KT-N599", 11).err, "last group's entries:"), below60);
    EXPECT_EQ(afterLine(kWatch1.result("IVSYSD1KT-N60", 11).err, "last group's entries:"), below60 + " 4 4");
}

// View 4 raises the view value and lowers it again with nothing drawn between: its silhouettes
// (the body's and the ring bolt's outline) lie at the start. A refused view leaves both as it
// found them.
TEST(IVSYSD2KT_Watched, ViewFourDrawsNothingRaised) {
    EXPECT_EQ(silhouettes(kWatch2.result("IVSYSD2KT", 41)), " +0 +0");
    EXPECT_EQ(silhouettes(kWatch2.result("IVSYSD2KT", 51)), " +0 +0 +1");
    for (int code : {41, 51}) EXPECT_NE(kWatch2.result("IVSYSD2KT", code).err.find(kBack), std::string::npos) << code;
    EXPECT_NE(kWatch2.result("IVSYSD2KT", 21, "wideslots").err.find(kBack), std::string::npos);
}

// View 3 of IVSYSD2KTO: the outline at the start, the two screws one higher.
TEST(IVSYSD2KTO_Watched, ScrewsOneViewValueHigher) {
    const parttest::Result& r = kWatch2O.result("IVSYSD2KTO", 31);
    EXPECT_EQ(silhouettes(r), " +0 +1 +1");
    EXPECT_NE(r.err.find(kBack), std::string::npos);
}

// View 2 of size 60: the outline and the ring bolt's at the start, the five screws one higher. The
// end views draw the same two figures in opposite order: view 5 the body (and the ring bolt) first
// and the hub's end face one higher, view 4 the end face first and the body one higher in front.
TEST(IVSYSD3KT_Watched, ScrewsAndSecondFigureOneViewValueHigher) {
    EXPECT_EQ(silhouettes(kWatch3.result("IVSYSD3KT-N60", 21)), " +0 +0 +1 +1 +1 +1 +1");
    EXPECT_EQ(silhouettes(kWatch3.result("IVSYSD3KT", 51)), " +0 +0 +1");
    EXPECT_EQ(silhouettes(kWatch3.result("IVSYSD3KT", 41)), " +0 +1 +1");
    for (int code : {41, 51}) EXPECT_NE(kWatch3.result("IVSYSD3KT", code).err.find(kBack), std::string::npos) << code;
}

// The coloured model's group: the plate, the hub, the four jaws, the neck, the gusset, the web, the
// boss and the red part (solids), eight screw heads (groups of four solids), the two cheeks, the ring
// bolt (two), and from size 60 on two heads more: 22 entries below 60, 24 from 60 on.
TEST(IVSYSD3KT_Watched, ColouredModelGathersTwentyTwoOrTwentyFour) {
    const std::string below60 = " s s s s s s s s s s s 4 4 4 4 4 4 4 4 s s 2";
    EXPECT_EQ(afterLine(kWatch3.result("IVSYSD3KT-N599", 11).err, "last group's entries:"), below60);
    EXPECT_EQ(afterLine(kWatch3.result("IVSYSD3KT-N60", 11).err, "last group's entries:"), below60 + " 4 4");
}

}  // namespace sd_watch_test
