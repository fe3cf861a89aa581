// IVMASHKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its model, worked out from the values, and the facts checked by hand.
//
// The value set: the cylinder 60 across from x = 0 to 30, the dome of radius 50 rising 10 over its
// end (apex at x = 40), the tabs 30 wide from x = -4 to 0 between sqrt(559) and 28 from the axis.
#include <gtest/gtest.h>

#include <cmath>

#include "parttest/family_table.h"

namespace ivmashkt_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kInfo{0, -30};
const parttest::Point kBom{0, -30, 0};

// View 2: the centre line 1.1 * 44 / 2 either side of x = 18 (the part from -4 to 40), the
// cylinder within y = +-30; with the half-sphere dome (V16 = 30) the part reaches x = 60 and the
// centre line 1.1 * 32 either side of x = 28. Views 4 and 5: the centre lines 1.05 * 30.
const parttest::Extents kSide{-6.2, -30, 42.2, 30};
const parttest::Extents kSideHalf{-7.2, -30, 63.2, 30};
const parttest::Extents kEnd{-31.5, -31.5, 31.5, 31.5};
// Without the tabs the part runs from x = 0 to 40: the centre line 1.1 * 40 / 2 either side of 20.
const parttest::Extents kSideNoTabs{-2, -30, 42, 30};

const double kReach = std::sqrt(559.0);  // where the tabs' sides meet the circle 56 across
const std::string kBlue = "solid_surface_deepskyblue4";
const std::vector<Box> kTabs{{-4, kReach, -15, 0, 28, 15},
                             {-4, -15, kReach, 0, 15, 28},
                             {-4, -28, -15, 0, -kReach, 15},
                             {-4, -15, -28, 0, 15, -kReach}};
std::vector<Box> withBody(Box body) {
    std::vector<Box> boxes{body};
    boxes.insert(boxes.end(), kTabs.begin(), kTabs.end());
    return boxes;
}

const parttest::Table kTable(
    "IVMASHKT",
    {
        {.values = "IVMASHKT",
         .code = 11,
         .at = kBom,
         .solids = 5,
         .styles = {{kBlue, 5}},
         .boxes = withBody({0, -30, -30, 40, 30, 30})},
        {.values = "IVMASHKT", .code = 13, .at = kBom, .solids = 5, .boxes = withBody({0, -30, -30, 40, 30, 30})},
        {.values = "IVMASHKT", .code = 21, .at = kInfo, .extents = kSide},
        {.values = "IVMASHKT", .code = 41, .at = kInfo, .extents = kEnd},
        {.values = "IVMASHKT", .code = 51, .at = kInfo, .extents = kEnd},
        // The half-sphere dome: h = V11/2 = 30.
        {.values = "IVMASHKT",
         .label = "halfsphere",
         .changes = "V(16) = 30",
         .code = 11,
         .at = kBom,
         .solids = 5,
         .boxes = withBody({0, -30, -30, 60, 30, 30})},
        {.values = "IVMASHKT",
         .label = "halfsphere",
         .changes = "V(16) = 30",
         .code = 21,
         .at = kInfo,
         .extents = kSideHalf},
        // Mode 2 before any record; views 3 and 8 after theirs.
        {.values = "IVMASHKT", .code = 12, .status = kNotServed},
        {.values = "IVMASHKT", .code = 31, .status = kNotServed, .at = kInfo},
        {.values = "IVMASHKT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        // A dome narrower than the cylinder, a tab as wide as its circle: the square roots of h and
        // q have no real value.
        {.values = "IVMASHKT",
         .label = "narrowdome",
         .changes = "V(16) = 29",
         .code = 21,
         .status = kRefused,
         .fault = "IVMASHKT: IVMASHKT_VIEW2: the dome radius V(16) = 29 is below V(11)/2 = 30: the dome cannot close "
                  "the cylinder"},
        // The end views, which draw no dome, refuse it too (they drew the size).
        {.values = "IVMASHKT",
         .label = "narrowdome",
         .changes = "V(16) = 29",
         .code = 41,
         .status = kRefused,
         .fault = "IVMASHKT: IVMASHKT_VIEW45: the dome radius V(16) = 29 is below V(11)/2 = 30: the dome cannot "
                  "close the cylinder"},
        {.values = "IVMASHKT",
         .label = "narrowdome",
         .changes = "V(16) = 29",
         .code = 11,
         .status = kRefused,
         .fault = "IVMASHKT: IVMASHKT_SOLID1: the dome radius V(16) = 29 is below V(11)/2 = 30"},
        {.values = "IVMASHKT",
         .label = "widetab",
         .changes = "V(13) = 56",
         .code = 41,
         .status = kRefused,
         .fault = "IVMASHKT: IVMASHKT_VIEW45: the tab width V(13) = 56 is not below the tab circle V(12) = 56: the "
                  "tab's sides miss the circle"},
        {.values = "IVMASHKT",
         .label = "widetab",
         .changes = "V(13) = 56",
         .code = 13,
         .status = kRefused,
         .fault = "IVMASHKT: IVMASHKT_SOLID1: the tab width V(13) = 56 is not below the tab circle V(12) = 56"},
        // Tabs on a circle so wide that their inner chord (sqrt(34^2 - 15^2) = 30.51 at V(12) = 68)
        // passes the cylinder's rim at 30 would stand beside the cylinder: every code leaves them
        // out, the model with a note; at V(12) = 66 (29.39) they still stand on the rim.
        {.values = "IVMASHKT",
         .label = "tabsoffrim",
         .changes = "V(12) = 68",
         .code = 11,
         .note = "left out the four tabs (their inner chord sqrt((V(12)/2)^2 - (V(13)/2)^2) = 30.5123 lies beyond the "
                 "cylinder's radius V(11)/2 = 30: they would stand apart from its end face)",
         .at = kBom,
         .solids = 1,
         .boxes = {{0, -30, -30, 40, 30, 30}}},
        {.values = "IVMASHKT",
         .label = "tabsoffrim",
         .changes = "V(12) = 68",
         .code = 21,
         .at = kInfo,
         .extents = kSideNoTabs},
        {.values = "IVMASHKT",
         .label = "tabsoffrim",
         .changes = "V(12) = 68",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVMASHKT", .label = "tabsonrim", .changes = "V(12) = 66", .code = 11, .at = kBom, .solids = 5},
        // Tabs 0.001 thick came out flat and were left out without a word; tabs of no thickness are
        // no tabs: the body alone, with the note that names them (it was delivered without a word).
        {.values = "IVMASHKT",
         .label = "thintabs",
         .changes = "V(14) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVMASHKT: IVMASHKT_SOLID1: the tabs' thickness V(14) = 0.001 must be above 0.001 (0: no tabs)"},
        {.values = "IVMASHKT",
         .label = "notabs",
         .changes = "V(14) = 0",
         .code = 11,
         .note = "left out the four tabs (V(14) = 0: no tabs)",
         .at = kBom,
         .solids = 1,
         .boxes = {{0, -30, -30, 40, 30, 30}}},
        // A cylinder of no diameter: nothing to draw.
        {.values = "IVMASHKT",
         .label = "nocylinder",
         .changes = "V(11) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMASHKT: the cylinder's diameter V(11) = 0 must be above 0.002"},
    });

PARTTEST_FAMILY_TABLE(IVMASHKT, kTable);

// View 4 draws the cylinder's circle and the tabs' four outer arcs on the circle 56 across, each
// from side to side of its tab; view 5 the circle alone.
TEST(IVMASHKT, EndViews) {
    const auto& v4 = kTable.result("IVMASHKT", 41).drawing;
    EXPECT_EQ(v4.circleRadii(), (std::multiset<double>{30}));
    EXPECT_EQ(v4.arcsOfRadius(28), 4);
    const auto& v5 = kTable.result("IVMASHKT", 51).drawing;
    EXPECT_EQ(v5.circleRadii(), (std::multiset<double>{30}));
    EXPECT_EQ(v5.arcsOfRadius(28), 0);
}

// Tabs left out: view 2 draws the cylinder from its end face at x = 0, view 4 no tab arcs.
TEST(IVMASHKT, TabsOffTheRim) {
    const auto& side = kTable.result("IVMASHKT", 21, "tabsoffrim").drawing;
    EXPECT_EQ(side.lineEndsAt(-4, 15), 0);
    EXPECT_EQ(side.lineEndsAt(0, 30), 2);
    EXPECT_EQ(kTable.result("IVMASHKT", 41, "tabsoffrim").drawing.arcsOfRadius(34), 0);
}

// The side view: the tabs seen edge-on from sqrt(559) to 28, the side tab face-on at x = -4 from
// y = -15 to 15; the dome an arc through (30, +-30) and its apex (40, 0), radius 50; with V16 = 30
// a half sphere of radius 30 to x = 60.
TEST(IVMASHKT, SideView) {
    const auto& d = kTable.result("IVMASHKT", 21).drawing;
    EXPECT_EQ(d.horizontalAt(28), (std::pair<double, double>{-4, 0}));
    EXPECT_GE(d.lineEndsAt(-4, kReach), 1);
    EXPECT_GE(d.lineEndsAt(-4, 15), 1);
    EXPECT_EQ(d.arcsOfRadius(50), 1);
    EXPECT_EQ(kTable.result("IVMASHKT", 21, "halfsphere").drawing.arcsOfRadius(30), 1);
}

}  // namespace ivmashkt_test
