// The IVTOAN1 roots' drawing settings, watched through a parts library of the tests that follows
// the global view value: the view value at which each silhouette is made (counted from the value
// before the request) and the view value and hidden-line mode the request leaves behind, which
// must be those it found, in every view and for a mode the roots do not take.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace ivtoan1_frame_test {

using parttest::kNotServed;
using parttest::Point;

parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "to-watch";
    s.library = TO_WATCH_PARTS;
    return s;
}

const Point kBelow{0, -110}, kOrigin{0, 0};
const parttest::Table kWatch1("IVTOAN1KT1",
                              {
                                  {.values = "IVTOAN1KT1", .code = 21, .at = kBelow},
                                  {.values = "IVTOAN1KT1", .code = 31, .at = kOrigin},
                                  {.values = "IVTOAN1KT1", .code = 41, .at = kBelow},
                                  {.values = "IVTOAN1KT1", .code = 51, .at = kBelow},
                                  {.values = "IVTOAN1KT1", .code = 71, .at = kBelow},
                                  {.values = "IVTOAN1KT1", .code = 22, .status = kNotServed},
                              },
                              watched());
const parttest::Table kWatch3("IVTOAN1KT3",
                              {
                                  {.values = "IVTOAN1KT3", .code = 21, .at = kBelow},
                                  {.values = "IVTOAN1KT3", .code = 73, .at = kBelow},
                              },
                              watched());
PARTTEST_FAMILY_TABLE(IVTOAN1KT1_Watched, kWatch1);
PARTTEST_FAMILY_TABLE(IVTOAN1KT3_Watched, kWatch3);

const std::string kBack = "after the request: view value +0, hidden-line mode unchanged";

std::string silhouettes(const parttest::Table& t, int code) {
    const std::string& err = t.result(t.family(), code).err;
    const std::string head = "silhouettes at view values";
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}

// The root raises the view value by 1 for the part; views 4 and 5 once more between their own
// routine with the stubs and the arm (view 4: housing, two stubs, then the arm; view 5: the arm
// first). Views 2, 3 and 7 draw everything at +1.
TEST(IVTOAN1KT1_Watched, ViewValueOfEachSilhouetteAndBack) {
    EXPECT_EQ(silhouettes(kWatch1, 21), " +1 +1");
    EXPECT_EQ(silhouettes(kWatch1, 31), " +1 +1 +1 +1");
    EXPECT_EQ(silhouettes(kWatch1, 41), " +1 +1 +1 +2");
    EXPECT_EQ(silhouettes(kWatch1, 51), " +1 +2 +2 +2");
    EXPECT_EQ(silhouettes(kWatch1, 71), " +1 +1");
    for (int code : {21, 31, 41, 51, 71, 22})
        EXPECT_NE(kWatch1.result("IVTOAN1KT1", code).err.find(kBack), std::string::npos) << code;
}

// IVTOAN1KT3's views 2 and 7 draw the boss (and after it the arm) 0.1 above the housing and add
// the tenth to the root's total, which the close takes back.
TEST(IVTOAN1KT3_Watched, BossOneTenthAboveTheHousing) {
    EXPECT_EQ(silhouettes(kWatch3, 21), " +1 +1.1 +1.1");
    EXPECT_EQ(silhouettes(kWatch3, 73), " +1 +1.1 +1.1");
    for (int code : {21, 73}) EXPECT_NE(kWatch3.result("IVTOAN1KT3", code).err.find(kBack), std::string::npos) << code;
}

}  // namespace ivtoan1_frame_test
