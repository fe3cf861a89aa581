// IVTIGH3KT through the real part call: the whole view codes, the records written before the two
// text conditions, the views built so far and the values they refuse. The main set: block 240
// wide at its top y = 120, 160 at its lower face y = -180, foot plate 300 wide, feet down to
// y = -220; square plate 100 long along the output axis.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace {

using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

// The information entity V(12) = 180 below the origin for 21, 41, 51 and 71, V(27)/2 = 100 for
// 31 and 61, unmoved for every other code; the BOM point at (0, -V(12), -V(27)/2).
const Point kShaftInfo{0, -180}, kOrigin{0, 0}, kBom{0, -180, -50};

// Views 4 and 5 about (-+V(27)/2, 0) = (-+50, 0): the foot plate 150 each side, the underside
// y = -220; the vertical centre line from (0, (120 - 180)/2 = -30) reaches (180 + 120)/2 + 3 = 153
// up to y = 123, 3 above the top; in view 4 the drum reaches y = V(48)/2 = 140.
const parttest::Extents kView4{-200, -220, 100, 140}, kView5{-100, -220, 200, 123};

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
               {.values = "IVTIGH3KT", .code = 41, .at = kShaftInfo, .extents = kView4},
               {.values = "IVTIGH3KT", .code = 21, .status = kRefused, .fault = notYet("IVTIGH3KT_VIEW2", "view 2")},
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
               {.values = "IVTIGH3KT",
                .label = "flat",
                .changes = "V(16) = 0",
                .code = 41,
                .status = kRefused,
                .fault = "IVTIGH3KT: IVTIGH3KT_VIEW4: the taper angle V16 = 0 is not between 0 and 180 degrees: the "
                         "flanks' height divides by its tangent"},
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

// View 4 through a parts library of the tests that follows the global view value: the block at
// +1, the ribs at +2 and +3 after the notch's raise, the shaft sector at +5 after the screw heads',
// the lug at +6 and the feet with the drum at +7; the view value and the hidden-line mode back as
// the request found them, a refused view included (the root itself sets neither).
parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "ti-watch";
    s.library = TI_WATCH_PARTS;
    return s;
}

const parttest::Table kWatched("IVTIGH3KT",
                               {
                                   {.values = "IVTIGH3KT", .code = 41, .at = kShaftInfo},
                                   {.values = "IVTIGH3KT",
                                    .label = "flat",
                                    .changes = "V(16) = 0",
                                    .code = 41,
                                    .status = kRefused,
                                    .fault = "IVTIGH3KT: IVTIGH3KT_VIEW4: the taper angle V16 = 0"},
                               },
                               watched());
PARTTEST_FAMILY_TABLE(IVTIGH3KT_Watched, kWatched);

TEST(IVTIGH3KT_Watched, ViewFourLevelsAndSettingsBack) {
    const std::string back = "after the request: view value +0, hidden-line mode unchanged";
    const std::string& err = kWatched.result("IVTIGH3KT", 41).err;
    EXPECT_NE(err.find("silhouettes at view values +1 +2 +3 +5 +6 +7\n"), std::string::npos) << err;
    EXPECT_NE(err.find(back), std::string::npos) << err;
    EXPECT_NE(kWatched.result("IVTIGH3KT", 41, "flat").err.find(back), std::string::npos);
}

}  // namespace
