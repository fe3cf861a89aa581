// IVMAHL2KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its model, worked out from the values, and the facts checked by hand.
//
// The value set: the ball 40 across with its centre at y = -30, flattened at y = -20 (the flat
// sqrt(300) in radius), the stem 12 across from the flat to the origin.
#include <gtest/gtest.h>

#include <cmath>

#include "parttest/family_table.h"

namespace ivmahl2kt_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kInfo{0, -50};
const parttest::Point kInfo36{0, -20};
const parttest::Point kBom{0, -50, 0};

// View 2: the centre cross of the ball 22 either side of (0, -30), the vertical centre line from
// -52 to 2. Views 3 and 6: the ball's circle and the centre cross 22 either side.
const parttest::Extents kSide{-22, -52, 22, 2};
const parttest::Extents kEnd{-22, -22, 22, 22};

const std::string kGray = "solid_surface_darkslategray";
const std::string kStem = "solid_surface_gray";
// After the half turn: the cap (more than half the ball, so its box is the sphere's across) from
// the apex at y = -50 to the flat at -20, the stem from the flat to the origin.
const Box kBall{-20, -50, -20, 20, -20, 20};
const Box kStemBox{-6, -20, -6, 6, 0, 6};

std::vector<parttest::Row> rows() {
    return {
        {.values = "IVMAHL2KT",
         .code = 11,
         .at = kBom,
         .solids = 2,
         .styles = {{kGray, 1}, {kStem, 1}},
         .boxes = {kBall, kStemBox}},
        {.values = "IVMAHL2KT", .code = 13, .at = kBom, .solids = 2, .boxes = {kBall, kStemBox}},
        {.values = "IVMAHL2KT", .code = 21, .at = kInfo, .extents = kSide},
        {.values = "IVMAHL2KT", .code = 31, .at = kInfo36, .extents = kEnd},
        {.values = "IVMAHL2KT", .code = 61, .at = kInfo36, .extents = kEnd},
        // Mode 2 before any record; views 4 and 8 after theirs.
        {.values = "IVMAHL2KT", .code = 12, .status = kNotServed},
        {.values = "IVMAHL2KT", .code = 43, .status = kNotServed, .at = kInfo},
        {.values = "IVMAHL2KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        // A flat above the ball: the flat's line misses the ball's circle.
        {.values = "IVMAHL2KT",
         .label = "flatabove",
         .changes = "V(12) = 41",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAHL2KT: IVMAHL2KT_VIEW2: the flat's height V(12) = 41 must lie between 0 and the ball diameter "
                  "V(11) = 40: the flat misses the ball"},
        // The view from below shows the ball alone; it refuses that size too (it drew it).
        {.values = "IVMAHL2KT",
         .label = "flatabove",
         .changes = "V(12) = 41",
         .code = 61,
         .status = kRefused,
         .fault = "IVMAHL2KT: IVMAHL2KT_VIEW6: the flat's height V(12) = 41 must lie between 0 and the ball diameter "
                  "V(11) = 40: the flat misses the ball"},
        // A ball or stem of no diameter in the views that draw them (the 2D interface failed), a stem
        // shorter than the kernel's tolerance in the model (flat).
        {.values = "IVMAHL2KT",
         .label = "noball",
         .changes = "V(11) = 0",
         .code = 61,
         .status = kRefused,
         .fault = "IVMAHL2KT: IVMAHL2KT_VIEW6: the ball diameter V(11) = 0 must be above 0"},
        {.values = "IVMAHL2KT",
         .label = "nostem",
         .changes = "V(13) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAHL2KT: IVMAHL2KT_VIEW2: the stem diameter V(13) = 0 must be above 0"},
        {.values = "IVMAHL2KT",
         .label = "shortstem",
         .changes = "V(14) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAHL2KT: IVMAHL2KT_SOLID1: the stem length V(14) = 0.001 must be above 0.001"},
    };
}

const parttest::Table kTable("IVMAHL2KT", rows());
// The same rows under a part name that goes on after the family's code.
const parttest::Table kLonger("IVMAHL2KT-B40", {{.values = "IVMAHL2KT", .code = 21, .at = kInfo, .extents = kSide}});

PARTTEST_FAMILY_TABLE(IVMAHL2KT, kTable);
PARTTEST_FAMILY_TABLE(IVMAHL2KT_Longer, kLonger);

// A name that goes on after "IVMAHL2KT" draws the same part.
TEST(IVMAHL2KT, LongerNameDrawsTheSamePart) {
    EXPECT_EQ(kLonger.result("IVMAHL2KT", 21).report["entities"], kTable.result("IVMAHL2KT", 21).report["entities"]);
}

// View 2: the flat from -rc to rc at y = -20 with the stem's foot on it (the stem's end is the
// outline's, drawn as its silhouette), the ball's arc of radius 20; view 3: the ball, the stem and the flat's circle.
TEST(IVMAHL2KT, FlatAndStem) {
    const double rc = std::sqrt(300.0);
    const auto& v2 = kTable.result("IVMAHL2KT", 21).drawing;
    EXPECT_EQ(v2.arcsOfRadius(20), 1);
    EXPECT_EQ(v2.lineEndsAt(rc, -20), 1);
    EXPECT_EQ(v2.lineEndsAt(-rc, -20), 1);
    const auto flat = v2.horizontalAt(-20);
    EXPECT_NEAR(flat.first, -rc, 1e-6);
    EXPECT_NEAR(flat.second, rc, 1e-6);
    const auto radii = kTable.result("IVMAHL2KT", 31).drawing.circleRadii();
    ASSERT_EQ(radii.size(), 3u);
    EXPECT_DOUBLE_EQ(*radii.begin(), 6);
    EXPECT_NEAR(*std::next(radii.begin()), rc, 1e-6);
}

}  // namespace ivmahl2kt_test
