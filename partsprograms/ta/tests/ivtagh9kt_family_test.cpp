// IVTAGH9KT through the real part call: the root that writes its record first and then checks the
// dimension code, the series code and the view code; the six 2D views and the two models, each
// in both variants ("63" in PartTexts(94); view 51 has one routine for both); the values the views'
// formulas cannot take refused.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace {

using parttest::kNotServed;
using parttest::kRefused;

// The information entity V(12) = 150 below the reference point in views 21, 41, 51 and 71,
// V(27)/2 = 15 below in views 31 and 61, at it for any other code; the BOM point at (V(30),
// -V(23), 0).
const parttest::Point kLow{0, -150};
const parttest::Point kHalf{0, -15};
const parttest::Point kBom{100, -80, 0};

parttest::Row served(const char* values, int code, parttest::Point at, const char* label = "",
                     const std::string& changes = "") {
    return {.values = values, .label = label, .changes = changes, .code = code, .at = at};
}
parttest::Row refused(int code, const char* label, const std::string& changes, const std::string& fault) {
    return {.values = "IVTAGH9KT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = "IVTAGH9KT: " + fault};
}

const parttest::Table kTable(
    "IVTAGH9KT",
    {
        {.values = "IVTAGH9KT", .code = 12, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVTAGH9KT", .label = "z2", .changes = "T(1) = \"Z2\"", .code = 21, .status = 1, .at = kLow},
        {.values = "IVTAGH9KT", .label = "seriesE", .changes = "T(3) = \"E\"", .code = 31, .status = 2, .at = kHalf},
        served("IVTAGH9KT", 21, kLow),
        served("IVTAGH9KT-63", 21, kLow),
        refused(21, "cone0", "V(76) = 0",
                "IVTAGH9KT_VIEW2: the conical step's angle 0 degrees lies outside 0 to 180 degrees"),
    },
    parttest::withModeTwo(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVTAGH9KT, kTable);

}  // namespace
