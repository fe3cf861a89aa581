// IVTIGH3KT through the real part call: the whole view codes, the records written before the two
// text conditions, the views built so far and the values they refuse. The main set: block 240
// wide at its top y = 120, 160 at its lower face y = -180, foot plate 300 wide, feet down to
// y = -220; square plate 200 long along the output axis.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace {

using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

// The information entity V(12) = 180 below the origin for 21, 41, 51 and 71, V(27)/2 = 100 for
// 31 and 61, unmoved for every other code; the BOM point at (0, -V(12), -V(27)/2).
const Point kShaftInfo{0, -180}, kOrigin{0, 0}, kBom{0, -180, -100};

// View 5 about (V(27)/2, 0) = (100, 0): the foot plate from x = 100 - 150 to 100 + 150, the
// underside y = -220; the vertical centre line from P24 = (0, (120 - 180)/2 = -30) reaches
// (180 + 120)/2 + 3 = 153 up to y = 123, 3 above the top.
const parttest::Extents kView5{-50, -220, 250, 123};

std::string notYet(const char* routine, const char* what) {
    return std::string("IVTIGH3KT: ") + routine + ": " + what + " of IVTIGH3KT is not built yet";
}

parttest::Row text(const char* label, const char* changes, int code, int status) {
    return {.values = "IVTIGH3KT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = status,
            .at = code == 51 ? kShaftInfo : kOrigin};
}

const parttest::Table
    kTable("IVTIGH3KT",
           {
               {.values = "IVTIGH3KT", .code = 51, .at = kShaftInfo, .extents = kView5},
               {.values = "IVTIGH3KT", .code = 41, .status = kRefused, .fault = notYet("IVTIGH3KT_VIEW4", "view 4")},
               // Codes the other TI roots would split into a view and a mode: not served, the
               // information entity unmoved; so is a code past the table.
               {.values = "IVTIGH3KT", .code = 23, .status = kNotServed, .at = kOrigin},
               {.values = "IVTIGH3KT", .code = 12, .status = kNotServed},
               {.values = "IVTIGH3KT", .code = 81, .status = kNotServed, .at = kOrigin},
               // The installation state must begin "Z1" (two bytes, case counts), the representation
               // with "S"; the state is tested first. Both after the records.
               text("z1", R"(T(1) = "Z1 mounted")", 51, 0),
               text("z2", R"(T(1) = "Z2")", 51, 1),
               text("lowerz1", R"(T(1) = "z1")", 51, 1),
               text("blankz1", R"(T(1) = " Z1")", 51, 1),
               text("m", R"(T(3) = "M")", 51, 2),
               text("both", "T(1) = \"Z2\"\nT(3) = \"M\"", 81, 1),
               // A taper angle of 0 or 180 degrees has a tangent that leaves the flanks' height undefined.
               {.values = "IVTIGH3KT",
                .label = "flat",
                .changes = "V(16) = 180",
                .code = 51,
                .status = kRefused,
                .fault = "IVTIGH3KT: IVTIGH3KT_VIEW5: the taper angle V16 = 180 is not between 0 and 180 degrees: the "
                         "flanks' height divides by its tangent"},
           },
           parttest::withModeTwo(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVTIGH3KT, kTable);

// Only 11 and 13 write the BOM point: 12, a model code of the other TI roots, gets the 2D
// information entity at the origin, then status 3.
TEST(IVTIGH3KT, CodeTwelveWritesTheInformationEntity) {
    const parttest::Result& r = kTable.result("IVTIGH3KT", 12);
    EXPECT_EQ(r.count("INFO"), 1) << r.written()["entities"];
    ASSERT_FALSE(r.written()["info"].empty());
    const auto& at = r.written()["info"][0]["point"];
    EXPECT_NEAR(at[0].get<double>(), 0, 1e-9);
    EXPECT_NEAR(at[1].get<double>(), 0, 1e-9);
    EXPECT_TRUE(r.report["model"]["bom_points"].empty());
}

}  // namespace
