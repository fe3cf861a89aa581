// The ribbed-housing roots' drawing settings, watched through a parts library of the tests that
// follows the global view value: after the plan view (31) and the end view (41) the view value and
// the hidden-line mode are those the request found.
#include <gtest/gtest.h>

#include <string>

#include "parttest/watch.h"

namespace {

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
PARTTEST_FAMILY_TABLE(IVTAGH1KT1_Watched, kGh1);
PARTTEST_FAMILY_TABLE(IVTAGH6KT1_Watched, kGh6);

TEST(IVTAGH1KT1_Watched, ViewValueBackAfterPlanAndEndViews) {
    for (int code : {31, 41}) EXPECT_NE(kGh1.result("IVTAGH1KT1", code).err.find(kBack), std::string::npos) << code;
}

TEST(IVTAGH6KT1_Watched, ViewValueBackAfterPlanAndEndViews) {
    for (int code : {31, 41}) EXPECT_NE(kGh6.result("IVTAGH6KT1", code).err.find(kBack), std::string::npos) << code;
}

}  // namespace
