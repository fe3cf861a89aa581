// The IVTIGH1KT root's drawing settings, watched through a parts library of the tests that
// follows the global view value: the housing's silhouette at +1 (in view 7 the plug's too), the
// four ribs' at +3 after the end face's raise, and the view value and hidden-line mode back as the request found them
// after every path, a refused part included.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace ivtigh1kt_watch_test {

const parttest::Point kFrontInfo{0, -100};

parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "ti-watch";
    s.library = TI_WATCH_PARTS;
    return s;
}

const parttest::Table kWatched("IVTIGH1KT",
                               {
                                   {.values = "IVTIGH1KT", .code = 21, .at = kFrontInfo},
                                   {.values = "IVTIGH1KT", .code = 71, .at = kFrontInfo},
                                   {.values = "IVTIGH1KT",
                                    .label = "noaxis",
                                    .changes = "V(66) = 0",
                                    .code = 21,
                                    .status = parttest::kRefused,
                                    .fault = "IVTIGH1KT: IVTIGH1KT_VIEW27_C: V66 = 0",
                                    .at = kFrontInfo},
                               },
                               watched());
PARTTEST_FAMILY_TABLE(IVTIGH1KT_Watched, kWatched);

TEST(IVTIGH1KT_Watched, ViewValueAndHiddenLinesBackOnEveryPath) {
    const std::string back = "after the request: view value +0, hidden-line mode unchanged";
    struct Case {
        int code;
        const char* levels;
    } cases[] = {{21, "+1 +3 +3 +3 +3"}, {71, "+1 +1 +3 +3 +3 +3"}};
    for (const Case& c : cases) {
        const std::string& err = kWatched.result("IVTIGH1KT", c.code).err;
        EXPECT_NE(err.find(std::string("silhouettes at view values ") + c.levels + "\n"), std::string::npos)
            << c.code << err;
        EXPECT_NE(err.find(back), std::string::npos) << c.code;
    }
    EXPECT_NE(kWatched.result("IVTIGH1KT", 21, "noaxis").err.find(back), std::string::npos);
}

}  // namespace ivtigh1kt_watch_test
