// IVTAGH5KT through the real part call: IVTAGH2KT's bodies of views 3 and 6 between two shaft ends
// that both carry the shaft, the simplified model with the shaft's end component on both sides
// and the bolted housing; the views whose own bodies are not part of the library yet refused.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parttest/family_table.h"

namespace {

using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -100};
const parttest::Point kBom{10, -200, 0};

std::string notYet(const std::string& routine, int view) {
    return "IVTAGH5KT: " + routine + ": the body of view " + std::to_string(view) +
           " is not available yet; views 1, 3 and 6 are";
}

const parttest::Table kTable(
    "IVTAGH5KT",
    {
        {.values = "IVTAGH5KT", .code = 12, .status = kNotServed},
        // The shaft's end component (four solids) on both sides, the bolted housing's nine solids
        // and the two plugs; bores and holes are mesh Booleans.
        {.values = "IVTAGH5KT",
         .code = 13,
         .at = kBom,
         .solids = 19,
         .styles = {{"solid_surface_deepskyblue4", 16}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
         .meshBooleans = true},
        {.values = "IVTAGH5KT", .code = 21, .status = kRefused, .fault = notYet("IVTAGH3KT_VIEW2", 2)},
        {.values = "IVTAGH5KT", .code = 33, .at = kHalf},
        {.values = "IVTAGH5KT", .code = 41, .status = kRefused, .fault = notYet("IVTAGH5KT_VIEW4", 4)},
        {.values = "IVTAGH5KT", .code = 51, .status = kRefused, .fault = notYet("IVTAGH5KT_VIEW5", 5)},
        {.values = "IVTAGH5KT", .code = 61, .at = kHalf},
        {.values = "IVTAGH5KT", .code = 71, .status = kNotServed, .at = kLow},
    });
PARTTEST_FAMILY_TABLE(IVTAGH5KT, kTable);

// Both shaft ends carry the shaft, V(16) = 100 high and V(102) = 20 long: from x = 0 to 20 and,
// turned about x = 400, from 400 back to 380 (view 6; in view 3 the body's boss, V(22) = 100 high out to
// x = V(14) - V(97) = 390, meets the far shaft's corners and the hidden-line pass trims a line there).
TEST(IVTAGH5KT, ShaftsAtBothEnds) {
    for (auto [code, xs] : {std::pair{33, std::vector<double>{0, 20}}, {61, std::vector<double>{0, 20, 380, 400}}}) {
        const parttest::Drawing& d = kTable.result("IVTAGH5KT", code).drawing;
        for (double x : xs)
            for (double y : {50.0, -50.0}) EXPECT_EQ(d.lineEndsAt(x, y), 2) << code << ": " << x << " " << y;
    }
}

}  // namespace
