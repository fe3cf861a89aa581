// IVTAGH3KT through the real part call: the shaft ends and the bodies of views 3 and 6 that it
// draws with IVTAGH2KT's routines, both models with the bolted housing, and the views whose own
// bodies are not part of the library yet refused.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace {

using parttest::kNotServed;
using parttest::kRefused;

// The information entity V(17) = 200 below the origin in views 2, 4, 5 and 7, V(36)/2 = 100 below
// in views 3 and 6; the BOM point at ((V(14) - V(63))/2, -V(17), 0).
const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -100};
const parttest::Point kBom{10, -200, 0};
// Views 3 and 6: the centre line from -3 to V(14) + 3, the shaft ends' faces at y = +-V(29)/2.
const parttest::Extents kSide{-3, -200, 403, 200};

std::string notYet(int view) {
    return "IVTAGH3KT: IVTAGH3KT_VIEW" + std::to_string(view) + ": the body of view " + std::to_string(view) +
           " is not available yet; views 1, 3 and 6 are";
}

const parttest::Table kTable(
    "IVTAGH3KT",
    {
        {.values = "IVTAGH3KT", .code = 12, .status = kNotServed},
        // The end components (three solids each), the housing's nine and the two plugs; its holes
        // are mesh Booleans.
        {.values = "IVTAGH3KT",
         .code = 13,
         .at = kBom,
         .solids = 17,
         .styles = {{"solid_surface_deepskyblue4", 14}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
         .meshBooleans = true},
        {.values = "IVTAGH3KT", .code = 21, .status = kRefused, .fault = notYet(2)},
        {.values = "IVTAGH3KT", .code = 22, .status = kNotServed},
        {.values = "IVTAGH3KT", .code = 31, .at = kHalf, .counts = {{"CIRCLE", 0}}, .extents = kSide},
        {.values = "IVTAGH3KT", .code = 41, .status = kRefused, .fault = notYet(4)},
        {.values = "IVTAGH3KT", .code = 51, .status = kRefused, .fault = notYet(5)},
        {.values = "IVTAGH3KT", .code = 63, .at = kHalf, .counts = {{"CIRCLE", 1}}, .extents = kSide},
        {.values = "IVTAGH3KT", .code = 71, .status = kNotServed, .at = kLow},
    });
PARTTEST_FAMILY_TABLE(IVTAGH3KT, kTable);

// Code 31 draws IVTAGH2KT's body of view 3 (on to the boss's end x = V(14) - V(97) = 390, V(22) =
// 100 high) between the two shaft ends (faces at x = 0 and 400 from y = -130 to 130).
TEST(IVTAGH3KT, ViewThreeIsTheBodyOfIVTAGH2KT) {
    const parttest::Drawing& d = kTable.result("IVTAGH3KT", 31).drawing;
    for (double y : {50.0, -50.0}) EXPECT_EQ(d.lineEndsAt(390, y), 2) << y;
    for (double x : {0.0, 400.0})
        for (double y : {130.0, -130.0}) EXPECT_EQ(d.lineEndsAt(x, y), 2) << x << " " << y;
}

TEST(IVTAGH3KT, InformationTexts) {
    const auto& info = kTable.result("IVTAGH3KT", 31).report["info"][0];
    EXPECT_EQ(info["texts"][0], "TVLIVTAGH3KT 260x400");
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit GH3 [GH3KT-400]|Bolted housing|44.0 kg");
    EXPECT_EQ(kTable.result("IVTAGH3KT", 13).report["model"]["sets"], nlohmann::json::array({"IVTAGH3KT"}));
}

}  // namespace
