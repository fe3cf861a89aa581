// IVTAGH1KT1 through the real part call: the GH root takes modes 1 and 3, draws views 2 to 6 with
// the family's routines and builds the simplified model; the detailed model is refused while its
// housing builder is missing. The facts of the root checked by hand.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace {

using nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;

// The information entity V(17) = 200 below the origin in views 2, 4, 5 and 7, V(36)/2 = 100 below
// in views 3 and 6; the BOM point at (V(14) - V(64), -V(17), 0).
const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -100};
const parttest::Point kBom{100, -200, 0};

// The simplified model: the hub (x = 0 to 100) with its plates, the housing's five solids, the two
// plugs of diameter 24 and length 16.8: the first along x from (95.2, 120, -40), the second turned
// to run along y from (380, -204.8, 60).
const parttest::Box kPlugAlongX{95.2, 108, -52, 112, 132, -28};
const parttest::Box kPlugAlongY{368, -204.8, 48, 392, -188, 72};
const parttest::Box kWhole{0, -204.8, -120, 440, 230, 120};
const parttest::Extents kView2{-3, -200, 440, 230.5};

const parttest::Table kTable("IVTAGH1KT1", {
    {.values = "IVTAGH1KT1", .code = 11, .status = kRefused,
     .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW11: the detailed model (view code 11) is not available; view code 13 "
              "builds the simplified one"},
    {.values = "IVTAGH1KT1", .code = 12, .status = kNotServed},
    {.values = "IVTAGH1KT1", .code = 13, .at = kBom, .solids = 10,
     .styles = {{"solid_surface_deepskyblue4", 7}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
     .boxes = {kPlugAlongX, kPlugAlongY, {0, -50, -50, 100, 50, 50}, {400, 50, -50, 440, 150, 50}}, .whole = kWhole},
    {.values = "IVTAGH1KT1", .code = 21, .at = kLow, .extents = kView2},
    {.values = "IVTAGH1KT1", .code = 22, .status = kNotServed},
    {.values = "IVTAGH1KT1", .code = 23, .at = kLow, .extents = kView2},
    {.values = "IVTAGH1KT1", .code = 31, .at = kHalf, .counts = {{"CIRCLE", 0}}},
    {.values = "IVTAGH1KT1", .code = 41, .at = kLow, .counts = {{"CIRCLE", 2}}},
    {.values = "IVTAGH1KT1", .code = 51, .at = kLow, .counts = {{"CIRCLE", 1}}, .extents = {{-123, -203, 123, 233}}},
    {.values = "IVTAGH1KT1", .code = 61, .at = kHalf, .counts = {{"CIRCLE", 1}}},
    {.values = "IVTAGH1KT1", .code = 71, .status = kNotServed, .at = kLow},
    {.values = "IVTAGH1KT1", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
});
PARTTEST_FAMILY_TABLE(IVTAGH1KT1, kTable);

TEST(IVTAGH1KT1, CodesTwentyOneAndTwentyThreeDrawTheSame) {
    const parttest::Result& a = kTable.result("IVTAGH1KT1", 21);
    const parttest::Result& b = kTable.result("IVTAGH1KT1", 23);
    EXPECT_EQ(a.report["entities"], b.report["entities"]);
    EXPECT_EQ(a.drawing.entities(), b.drawing.entities());
}

// A blank order code takes the first 30 characters of the second description, in both records.
TEST(IVTAGH1KT1, BlankOrderCodeFromTheSecondDescription) {
    const json& bom = kTable.result("IVTAGH1KT1", 13).report["model"]["bom_points"][0];
    EXPECT_EQ(bom["fields"][2], "IVTAGH1KT1 240x440");
    EXPECT_EQ(bom["fields"][6], "12.5 kg");
    const json& info = kTable.result("IVTAGH1KT1", 21).report["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit GH1 [IVTAGH1KT1 240x440]|Shaft-mounted, ribbed|12.5 kg");
    EXPECT_EQ(info["texts"][0], "TVLIVTAGH1KT1 240x440");
}

// The 2D set keeps its ten characters, the 3D set is "IVTAGH1KT".
TEST(IVTAGH1KT1, SetNames) {
    EXPECT_EQ(kTable.result("IVTAGH1KT1", 21).report["sets"], json::array({"IVTAGH1KT1"}));
    EXPECT_EQ(kTable.result("IVTAGH1KT1", 13).report["model"]["sets"], json::array({"IVTAGH1KT"}));
}

}  // namespace
