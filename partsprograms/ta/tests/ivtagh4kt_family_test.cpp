// IVTAGH4KT through the real part call: IVTAGH2KT's views 2, 3, 5 and 6 with the first shaft end
// drawn with its shaft, the simplified model with the shaft's end component at x = 0; view 4, whose
// own body is not part of the library yet, refused.
#include <gtest/gtest.h>

#include <string>

#include "gh2_end_values.h"
#include "parttest/family_table.h"

namespace {

using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -100};
const parttest::Point kBom{10, -200, 0};

const parttest::Table kTable(
    "IVTAGH4KT",
    {
        {.values = "IVTAGH4KT", .code = 12, .status = kNotServed},
        // The shaft's end component (shaft, hub, two plates), IVTAGH2KT's turned one (three), the
        // housing's nine solids and the two plugs; the components' bores are mesh Booleans.
        {.values = "IVTAGH4KT",
         .code = 13,
         .at = kBom,
         .solids = 18,
         .styles = {{"solid_surface_deepskyblue4", 15}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
         .meshBooleans = true},
        {.values = "IVTAGH4KT", .code = 21, .at = kLow},
        {.values = "IVTAGH4KT", .code = 22, .status = kNotServed},
        {.values = "IVTAGH4KT", .code = 31, .at = kHalf},
        {.values = "IVTAGH4KT",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW4: the body of view 4 is not available yet; views 1, 2, 3, 5 and 6 are"},
        {.values = "IVTAGH4KT", .label = "ends", .changes = kEnds, .code = 51, .at = kLow, .extents = kEnd},
        {.values = "IVTAGH4KT", .code = 61, .at = kHalf},
        {.values = "IVTAGH4KT", .code = 71, .status = kNotServed, .at = kLow},
    });
PARTTEST_FAMILY_TABLE(IVTAGH4KT, kTable);

// The shaft: a rectangle V(16) = 100 high from the origin to x = V(102) = 20, its corners the
// ends of two lines each; the far shaft end (IVTAGH2KT's, turned about x = 400) has no shaft, its
// outline starting on its end face at x = 400 (y = +-V(33)/2 = 130).
TEST(IVTAGH4KT, FirstShaftEndWithItsShaft) {
    for (int code : {21, 31, 61}) {
        const parttest::Drawing& d = kTable.result("IVTAGH4KT", code).drawing;
        for (double x : {0.0, 20.0})
            for (double y : {50.0, -50.0}) EXPECT_EQ(d.lineEndsAt(x, y), 2) << code << ": " << x << " " << y;
        for (double y : {130.0, -130.0}) EXPECT_EQ(d.lineEndsAt(400, y), 2) << code << ": " << y;
        EXPECT_EQ(d.lineEndsAt(0, 130), 0) << code;
    }
}

}  // namespace
