// The ribbed-housing roots' drawing settings, watched through a parts library of the tests that
// follows the global view value: after the plan view (31) and the end view (41) the view value and
// the hidden-line mode are those the request found; IVTAGH9KT's end views 41 and 51 with the view
// values of their layers.
#include <gtest/gtest.h>

#include <string>

#include "parttest/watch.h"

namespace ivtagh_watch_test {

using parttest::watch::kBack;

const parttest::Point kLow{0, -200}, kHalf{0, -100};

parttest::Series watched() { return parttest::watch::watched("ta-watch", TA_WATCH_PARTS); }

const parttest::Table kGh1("IVTAGH1KT1",
                           {
                               {.values = "IVTAGH1KT1", .code = 31, .at = kHalf},
                               {.values = "IVTAGH1KT1", .code = 41, .at = kLow},
                           },
                           watched());
const parttest::Table kGh6("IVTAGH6KT1",
                           {
                               {.values = "IVTAGH6KT1", .code = 31, .at = kHalf},
                               {.values = "IVTAGH6KT1", .code = 41, .at = kLow},
                           },
                           watched());
// IVTAGH5KT: the shaft ends of view 2 turned about the far end and back, the bolt circle of view 4
// turned hole by hole and back.
const parttest::Table kGh5("IVTAGH5KT",
                           {
                               {.values = "IVTAGH5KT", .code = 21, .at = kLow},
                               {.values = "IVTAGH5KT", .code = 41, .at = kLow},
                           },
                           watched());
PARTTEST_FAMILY_TABLE(IVTAGH1KT1_Watched, kGh1);
PARTTEST_FAMILY_TABLE(IVTAGH5KT_Watched, kGh5);
PARTTEST_FAMILY_TABLE(IVTAGH6KT1_Watched, kGh6);
// IVTAGH9KT's root opens no set and no bracket of its own: its views raise the view value and
// set the hidden-line mode themselves.
const parttest::Table kGh9("IVTAGH9KT",
                           {
                               {.values = "IVTAGH9KT", .code = 41, .at = parttest::Point{0, -150}},
                               {.values = "IVTAGH9KT", .code = 51, .at = parttest::Point{0, -150}},
                           },
                           parttest::withModeTwo(watched()));
PARTTEST_FAMILY_TABLE(IVTAGH9KT_Watched, kGh9);

TEST(IVTAGH1KT1_Watched, ViewValueBackAfterPlanAndEndViews) {
    for (int code : {31, 41}) EXPECT_NE(kGh1.result("IVTAGH1KT1", code).err.find(kBack), std::string::npos) << code;
}

TEST(IVTAGH6KT1_Watched, ViewValueBackAfterPlanAndEndViews) {
    for (int code : {31, 41}) EXPECT_NE(kGh6.result("IVTAGH6KT1", code).err.find(kBack), std::string::npos) << code;
}

// The view value raised by 2 for view 2 (the two shaft ends and their shafts at +1, the body at
// +2) and by 1 for view 4 (the outline and the hexagon at +1), each taken back.
TEST(IVTAGH5KT_Watched, ViewValueBackAfterSideAndEndViews) {
    const std::string& two = kGh5.result("IVTAGH5KT", 21).err;
    EXPECT_NE(two.find("silhouettes at view values +1 +1 +1 +1 +2\n"), std::string::npos) << two;
    EXPECT_NE(two.find(kBack), std::string::npos);
    const std::string& four = kGh5.result("IVTAGH5KT", 41).err;
    EXPECT_NE(four.find("silhouettes at view values +1 +1\n"), std::string::npos) << four;
    EXPECT_NE(four.find(kBack), std::string::npos);
}

// View 41 makes the flange's silhouette at +1, the housing's at +2 and the block's at +3; view 51
// the housing's at +1, the block's at +2, the flange's and the screw head's at +3. Both leave the
// view value and the hidden-line mode as they found them.
TEST(IVTAGH9KT_Watched, LayersOfTheEndViews) {
    const std::string& v41 = kGh9.result("IVTAGH9KT", 41).err;
    const std::string& v51 = kGh9.result("IVTAGH9KT", 51).err;
    EXPECT_NE(v41.find("silhouettes at view values +1 +2 +3\n"), std::string::npos) << v41;
    EXPECT_NE(v51.find("silhouettes at view values +1 +2 +3 +3\n"), std::string::npos) << v51;
    for (const std::string* err : {&v41, &v51}) EXPECT_NE(err->find(kBack), std::string::npos) << *err;
}

}  // namespace ivtagh_watch_test
