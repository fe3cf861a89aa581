// The IVTIGH2KT root's view levels, watched through a parts library of the tests that follows the
// global view value: in the views 3, 5, 6 and 7 the root raises the view value once between its
// routines, so that the silhouettes after the raise lie one level higher; the view value and the
// hidden-line mode are back as the request found them after every path.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace ivtigh2kt_watch_test {

const parttest::Point kFrontInfo{0, -120}, kSideInfo{0, -160};

parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "ti-watch";
    s.library = TI_WATCH_PARTS;
    return s;
}

const parttest::Table kWatched("IVTIGH2KT",
                               {
                                   {.values = "IVTIGH2KT", .code = 31, .at = kSideInfo},
                                   {.values = "IVTIGH2KT", .code = 41, .at = kFrontInfo},
                                   {.values = "IVTIGH2KT", .code = 51, .at = kFrontInfo},
                                   {.values = "IVTIGH2KT", .code = 71, .at = kFrontInfo},
                                   {.values = "IVTIGH2KT",
                                    .label = "noholes",
                                    .changes = "V(30) = 0.9",
                                    .code = 71,
                                    .status = parttest::kRefused,
                                    .fault = "IVTIGH2KT: IVTIGH2KT_VIEW27_B: the hole count V30 = 0.9",
                                    .at = kFrontInfo},
                               },
                               watched());
PARTTEST_FAMILY_TABLE(IVTIGH2KT_Watched, kWatched);

// " 8 ": view 3 draws the foot outline with its two pocket rectangles, raises, then the housing
// outline with its two; view 4 the side outline and its two pockets without a raise; view 5 the
// same outline, raises, then the body along its axis; view 7 the front outline, raises, then the hexagon
// end view's silhouette circle.
TEST(IVTIGH2KT_Watched, ViewLevelsAndBackOnEveryPath) {
    const std::string back = "after the request: view value +0, hidden-line mode unchanged";
    struct Case {
        int code;
        const char* levels;
    } cases[] = {{31, "+1 +1 +1 +2 +2 +2"}, {41, "+1 +1 +1"}, {51, "+1 +1 +1 +2"}, {71, "+1 +2"}};
    for (const Case& c : cases) {
        const std::string& err = kWatched.result("IVTIGH2KT", c.code).err;
        EXPECT_NE(err.find(std::string("silhouettes at view values ") + c.levels + "\n"), std::string::npos)
            << c.code << err;
        EXPECT_NE(err.find(back), std::string::npos) << c.code;
    }
    EXPECT_NE(kWatched.result("IVTIGH2KT", 71, "noholes").err.find(back), std::string::npos);
}

}  // namespace ivtigh2kt_watch_test
