// IVMABRZKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: a cylinder 100 across from x = 0 to 150, the joint at x = 60; the lug 20 thick
// from x = 60 down to y = -80, flat to x = 90, back up to the cylinder at x = 120.
#include <gtest/gtest.h>

#include <cmath>

#include "parttest/family_table.h"

namespace ivmabrzkt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelow{0, -50};
const parttest::Point kBom{0, -50, 0};

// Views 2, 3 and 6: the cylinder within y = +-50, the axis line 1.05 * 75 either side of x = 75;
// view 2 with the lug down to y = -80. View 4: the circle of radius 50 and the horizontal centre
// line 52.5 either side; with the lug down to -80 and the vertical centre line 1.05 * 65 either
// side of y = -15; without it the cross 52.5 either way.
const parttest::Extents kSide{75 - 78.75, -50, 75 + 78.75, 50};
const parttest::Extents kSideLug{75 - 78.75, -80, 75 + 78.75, 50};
const parttest::Extents kEndLug{-52.5, -15 - 68.25, 52.5, -15 + 68.25};
const parttest::Extents kEnd{-52.5, -52.5, 52.5, 52.5};

const parttest::Point kWideBelow{0, -200};
const std::string kBuriedNote =
    "left out the lug (its bottom corners, V(13) = 40 deep and V(15) = 20 thick, lie 41.2311 from the axis, inside "
    "the cylinder V(19) = 100: it is buried in it)";

const std::string kBlue = "solid_surface_deepskyblue4";
const Box kStart{0, -50, -50, 60, 50, 50};
const Box kRest{60, -50, -50, 150, 50, 50};
const Box kLug{60, -80, -10, 120, -49, 10};
const Box kCylinder{0, -50, -50, 150, 50, 50};
const Box kPlate{60, -80, -10, 120, -20, 10};

const parttest::Table kTable(
    "IVMABRZKT",
    {
        {.values = "IVMABRZKT",
         .code = 11,
         .at = kBom,
         .solids = 3,
         .styles = {{kBlue, 3}},
         .boxes = {kStart, kRest, kLug}},
        {.values = "IVMABRZKT",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .styles = {{kBlue, 2}},
         .boxes = {kCylinder, kPlate}},
        {.values = "IVMABRZKT", .code = 21, .at = kBelow, .extents = kSideLug},
        {.values = "IVMABRZKT", .code = 23, .at = kBelow, .extents = kSideLug},
        {.values = "IVMABRZKT", .code = 31, .at = kBelow, .extents = kSide},
        {.values = "IVMABRZKT", .code = 41, .at = kBelow, .extents = kEndLug},
        {.values = "IVMABRZKT", .code = 61, .at = kBelow, .extents = kSide},
        // Without the lug: the plain cylinder in views 2, 4 and 6 and in the mode-1 model; the
        // mode-3 model keeps its plate (V(13) is not 0), and drops it with V(13) = 0.
        {.values = "IVMABRZKT-nolug", .code = 11, .at = kBom, .solids = 2, .boxes = {kStart, kRest}},
        {.values = "IVMABRZKT-nolug", .code = 13, .at = kBom, .solids = 2, .boxes = {kCylinder, kPlate}},
        {.values = "IVMABRZKT-nolug", .code = 21, .at = kBelow, .extents = kSide},
        {.values = "IVMABRZKT-nolug", .code = 41, .at = kBelow, .extents = kEnd},
        {.values = "IVMABRZKT-nolug", .code = 61, .at = kBelow, .extents = kSide},
        {.values = "IVMABRZKT",
         .label = "flat",
         .changes = "V(13) = 0",
         .code = 13,
         .at = kBom,
         .solids = 1,
         .boxes = {kCylinder}},
        {.values = "IVMABRZKT", .label = "almost", .changes = "V(17) = 0.999", .code = 11, .at = kBom, .solids = 2},
        // Mode 2 before any record; views 5, 7 and 0 after theirs.
        {.values = "IVMABRZKT", .code = 12, .status = kNotServed},
        {.values = "IVMABRZKT", .code = 53, .status = kNotServed, .at = kBelow},
        {.values = "IVMABRZKT", .code = 71, .status = kNotServed, .at = kBelow},
        {.values = "IVMABRZKT", .code = 1, .status = kNotServed, .at = parttest::Point{0, 0}},
        // A cylinder of no length in the side views, a lug flush with the cylinder (its bottom
        // corners just outside it), a lug thinner than the kernel's tolerance in the model (flat).
        {.values = "IVMABRZKT",
         .label = "nolength",
         .changes = "V(18) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRZKT: IVMABRZKT_VIEW2: the cylinder length V(18) = 0 must be above 0"},
        {.values = "IVMABRZKT",
         .label = "flushlug",
         .changes = "V(13) = 50  # the cylinder's radius",
         .code = 31,
         .status = kRefused,
         .fault = "IVMABRZKT: IVMABRZKT_VIEW36: the lug V(15) = 20 thick and V(13) = 50 deep must be narrower than the "
                  "cylinder V(19) = 100 and hang below it, or lie inside it: its bottom corners 50.9902 from the axis"},
        // A lug within a wide cylinder (view 4's 2D interface failed on it, then every code refused
        // it) or no deeper than half the cylinder: buried in the cylinder, every code goes without
        // it, the models with a note.
        {.values = "IVMABRZKT", .label = "widecylinder", .changes = "V(19) = 400", .code = 41, .at = kWideBelow},
        {.values = "IVMABRZKT",
         .label = "buriedlug",
         .changes = "V(13) = 40",
         .code = 11,
         .note = kBuriedNote,
         .at = kBom,
         .solids = 2,
         .boxes = {kStart, kRest}},
        {.values = "IVMABRZKT",
         .label = "buriedlug",
         .changes = "V(13) = 40",
         .code = 13,
         .note = kBuriedNote,
         .at = kBom,
         .solids = 1,
         .boxes = {kCylinder}},
        {.values = "IVMABRZKT",
         .label = "buriedlug",
         .changes = "V(13) = 40",
         .code = 21,
         .at = kBelow,
         .extents = kSide},
        {.values = "IVMABRZKT",
         .label = "buriedlug",
         .changes = "V(13) = 40",
         .code = 41,
         .at = kBelow,
         .extents = kEnd},
        {.values = "IVMABRZKT",
         .label = "buriedlug",
         .changes = "V(13) = 40",
         .code = 61,
         .at = kBelow,
         .extents = kSide},
        {.values = "IVMABRZKT",
         .label = "thinlug",
         .changes = "V(15) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRZKT: IVMABRZKT_SOLID11: the lug thickness V(15) = 0.001 must be above 0.001"},
        {.values = "IVMABRZKT",
         .label = "nodiameter",
         .changes = "V(19) = 0",
         .code = 31,
         .status = parttest::kRefused,
         .fault = "IVMABRZKT: IVMABRZKT_VIEW36: the cylinder diameter V(19) = 0 must be above 0"},
        // Mode 3's plate (for V(13) not 0) keeps the lug's rules: a plate of no thickness or a
        // top edge V(16) of a thousandth failed in the kernel, one of 0 ran its outline back over
        // itself (a torn face); in a cylinder wider than the lug is deep it was drawn from
        // y = -320 out below the cylinder.
        {.values = "IVMABRZKT",
         .label = "flatlug",
         .changes = "V(15) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVMABRZKT: IVMABRZKT_SOLID13: the lug thickness V(15) = 0 must be above 0.001"},
        {.values = "IVMABRZKT",
         .label = "notop",
         .changes = "V(16) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVMABRZKT: IVMABRZKT_SOLID13: the lug's length at the cylinder V(16) = 0 must be above 0.001"},
        {.values = "IVMABRZKT",
         .label = "shorttop",
         .changes = "V(16) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVMABRZKT: IVMABRZKT_SOLID13: the lug's length at the cylinder V(16) = 0.001 must be above 0.001"},
        {.values = "IVMABRZKT",
         .label = "widecylinder",
         .changes = "V(19) = 400",
         .code = 13,
         .note =
             "left out the lug (its bottom corners, V(13) = 80 deep and V(15) = 20 thick, lie 80.6226 from the axis, "
             "inside the cylinder V(19) = 400: it is buried in it)",
         .at = parttest::Point{0, -200, 0},
         .solids = 1},
        // A top edge shorter than the bottom's 30: the plate from x = 60 to 90.
        {.values = "IVMABRZKT",
         .label = "narrowtop",
         .changes = "V(16) = 10",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .boxes = {kCylinder, {60, -80, -10, 90, -20, 10}}},
    });

PARTTEST_FAMILY_TABLE(IVMABRZKT, kTable);

// View 3 never shows the lug; view 6 shows it from below (the line where its flat ends at x = 90
// and its four-sided outline, x = 60 to 120, y = +-10) only with the lug.
TEST(IVMABRZKT, LugFromBelow) {
    const auto& v3 = kTable.result("IVMABRZKT", 31);
    const auto& v6 = kTable.result("IVMABRZKT", 61);
    EXPECT_EQ(v3.report["entities"], kTable.result("IVMABRZKT-nolug", 61).report["entities"]);
    EXPECT_EQ(v6.drawing.lineEndsAt(90, 10), 1);
    EXPECT_EQ(v6.drawing.lineEndsAt(120, -10), 2);
    EXPECT_EQ(v3.drawing.lineEndsAt(90, 10), 0);
}

// View 4 with the lug: the cylinder's outline as the long arc over the top between the lug's
// sides at x = +-10, y = -sqrt(50^2 - 10^2), and the short arc between them inside the lug.
TEST(IVMABRZKT, EndViewLug) {
    const auto& d = kTable.result("IVMABRZKT", 41).drawing;
    const double y = -std::sqrt(2500.0 - 100.0);
    EXPECT_EQ(d.arcsOfRadius(50), 2);
    EXPECT_EQ(d.lineEndsAt(10, y), 1);
    EXPECT_EQ(d.lineEndsAt(-10, -80), 2);
}

// Mode 1 builds in the set "IVMABRZKT"; mode 3 opens none.
TEST(IVMABRZKT_Models, Sets) {
    EXPECT_EQ(kTable.result("IVMABRZKT", 11).report["model"]["sets"], json::array({"IVMABRZKT"}));
    EXPECT_EQ(kTable.result("IVMABRZKT", 13).report["model"]["sets"], json::array());
}

}  // namespace ivmabrzkt_test
