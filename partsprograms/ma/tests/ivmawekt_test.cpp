// IVMAWEKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its model, worked out from the values, and the facts checked by hand.
//
// The value set: the hub 20 across from x = 0 to 30, the collar 40 across from -20 to 0, the tab
// 12 wide from x = 5 to 25 reaching 24 from the axis; without the tab (V17 = 0) the same hub and
// collar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "parttest/family_table.h"

namespace ivmawekt_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kInfo{0, -20};
const parttest::Point kBom{0, -20, 0};

// Side views: the outline from -20 to 30 within y = +-20, the centre line 1.1 * 25 either side of
// x = 5; with the tab, view 3 shows it below the axis down to -24 and view 6 above it. View 7: the
// plain view turned by a half turn. End views: the collar circle and the centre lines 22 either
// side; view 5 with the tab reaches out to 10 - 34 = -24.
const parttest::Extents kSide{-22.5, -20, 32.5, 20};
const parttest::Extents kSide3{-22.5, -24, 32.5, 20};
const parttest::Extents kSide6{-22.5, -20, 32.5, 24};
const parttest::Extents kSide7{-32.5, -20, 22.5, 20};
const parttest::Extents kEnd{-22, -22, 22, 22};
const parttest::Extents kEndTab{-24, -22, 22, 22};

const std::string kAzure = "solid_surface_azure3";
const Box kHub{0, -10, -10, 30, 10, 10};
const Box kCollar{-20, -20, -20, 0, 20, 20};
const Box kTab{5, -6, 0, 25, 6, 24};

const parttest::Table kTable(
    "IVMAWEKT",
    {
        {.values = "IVMAWEKT",
         .code = 11,
         .at = kBom,
         .solids = 3,
         .styles = {{kAzure, 3}},
         .boxes = {kHub, kCollar, kTab}},
        {.values = "IVMAWEKT", .code = 13, .at = kBom, .solids = 3, .boxes = {kHub, kCollar, kTab}},
        {.values = "IVMAWEKT", .code = 21, .at = kInfo, .extents = kSide},
        {.values = "IVMAWEKT", .code = 31, .at = kInfo, .extents = kSide3},
        {.values = "IVMAWEKT", .code = 61, .at = kInfo, .extents = kSide6},
        {.values = "IVMAWEKT", .code = 41, .at = kInfo, .extents = kEnd},
        {.values = "IVMAWEKT", .code = 51, .at = kInfo, .extents = kEndTab},
        {.values = "IVMAWEKT", .code = 71, .at = kInfo, .extents = kSide7},
        {.values = "IVMAWEKT-notab", .code = 11, .at = kBom, .solids = 2, .boxes = {kHub, kCollar}},
        {.values = "IVMAWEKT-notab", .code = 21, .at = kInfo, .extents = kSide},
        {.values = "IVMAWEKT-notab", .code = 31, .at = kInfo, .extents = kSide},
        {.values = "IVMAWEKT-notab", .code = 61, .at = kInfo, .extents = kSide},
        {.values = "IVMAWEKT-notab", .code = 51, .at = kInfo, .extents = kEnd},
        {.values = "IVMAWEKT-notab", .code = 71, .at = kInfo, .extents = kSide7},
        // Modes 2 and 4 before any record; view 8 after its record, in the system not moved.
        {.values = "IVMAWEKT", .code = 12, .status = kNotServed},
        {.values = "IVMAWEKT", .code = 24, .status = kNotServed},
        {.values = "IVMAWEKT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        // A tab wider than the hub stands on it with its foot on the axis: in the end view its
        // edges run past the hub circle to the foot, seen beside the hub; from above the hub's
        // edges end where the tab's round ends cross them (refused in every code).
        {.values = "IVMAWEKT",
         .label = "widetab",
         .changes = "V(17) = 25\nV(18) = 24",
         .code = 11,
         .at = kBom,
         .solids = 3,
         .boxes = {kHub, kCollar, Box{0, -12, 0, 25, 12, 24}}},
        {.values = "IVMAWEKT", .label = "widetab", .changes = "V(17) = 25\nV(18) = 24", .code = 21, .at = kInfo},
        {.values = "IVMAWEKT", .label = "widetab", .changes = "V(17) = 25\nV(18) = 24", .code = 31, .at = kInfo},
        {.values = "IVMAWEKT", .label = "widetab", .changes = "V(17) = 25\nV(18) = 24", .code = 51, .at = kInfo},
        // A hub halved under the tab 12 wide.
        {.values = "IVMAWEKT", .label = "thinhub", .changes = "V(11) = 10", .code = 51, .at = kInfo},
        {.values = "IVMAWEKT", .label = "thinhub", .changes = "V(11) = 10", .code = 11, .at = kBom, .solids = 3},
        // The tab's edges must still cross the collar circle, where the end view's outline leaves it.
        {.values = "IVMAWEKT", .label = "collartab", .changes = "V(17) = 45\nV(18) = 39.99", .code = 51, .at = kInfo},
        {.values = "IVMAWEKT",
         .label = "widecollartab",
         .changes = "V(17) = 45\nV(18) = 40",
         .code = 51,
         .status = kRefused,
         .fault = "IVMAWEKT: the tab's width V(18) = 40 must be 0 (no tab) or above 0.002 and below the larger "
                  "of the hub's diameter V(11) = 20 and the collar's V(12) = 40: the end view's outline leaves "
                  "that circle at the tab's edges"},
        {.values = "IVMAWEKT",
         .label = "widecollartab",
         .changes = "V(17) = 45\nV(18) = 40",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAWEKT: IVMAWEKT_VIEW1: the tab's width V(18) = 40 must be 0 (no tab)"},
        // A hub so wide that the tab's outer edge (V16 - V11/2 = 15.75) lies inside it where its
        // sides leave it (17.24 from the axis): the tab is buried in the hub, and every code goes
        // without it, the model with a note; running on past the hub's length into the collar it
        // is refused by name. At V(11) = 34 (17, against 15.91) it draws.
        {.values = "IVMAWEKT",
         .label = "tabinsidehub",
         .changes = "V(11) = 36.5",
         .code = 11,
         .note = "left out the tab (its outer edge V(16) - V(11)/2 = 15.75 lies within the hub V(11) = 36.5 "
                 "where its sides V(18) = 12 leave it: it is buried in the hub)",
         .at = kBom,
         .solids = 2},
        {.values = "IVMAWEKT", .label = "tabinsidehub", .changes = "V(11) = 36.5", .code = 21, .at = kInfo},
        {.values = "IVMAWEKT", .label = "tabinsidehub", .changes = "V(11) = 36.5", .code = 51, .at = kInfo},
        {.values = "IVMAWEKT",
         .label = "tabinsidehubpast",
         .changes = "V(11) = 36.5\nV(14) = 15",
         .code = 31,
         .status = kRefused,
         .fault = "IVMAWEKT: the tab's outer edge V(16) - V(11)/2 = 15.75 must lie beyond where its sides "
                  "V(18) = 12 leave the hub V(11) = 36.5, 17.2355 from the axis: within it the tab lies inside "
                  "the hub, and there runs past the hub's length V(15) = 30 (from V(14) = 15 over V(17) = 20)"},
        {.values = "IVMAWEKT", .label = "widehub", .changes = "V(11) = 34", .code = 51, .at = kInfo},
        // An overall length equal to the hub's leaves the collar no length: every code goes
        // without it (the model the hub and the tab, the end views the hub's circle); a length
        // below the hub's is refused.
        {.values = "IVMAWEKT",
         .label = "nocollar",
         .changes = "V(15) = 50",
         .code = 11,
         .note = "left out the collar (the overall length V(13) = 50 is the hub's length V(15) = 50: it has no "
                 "length)",
         .at = kBom,
         .solids = 2,
         .boxes = {{0, -10, -10, 50, 10, 10}, {25, -6, 0, 45, 6, 24}}},
        {.values = "IVMAWEKT", .label = "nocollar", .changes = "V(15) = 50", .code = 31, .at = kInfo},
        {.values = "IVMAWEKT",
         .label = "nocollar",
         .changes = "V(15) = 50",
         .code = 51,
         .at = kInfo,
         .extents = parttest::Extents{-24, -11, 11, 11}},
        {.values = "IVMAWEKT-notab",
         .label = "nocollar",
         .changes = "V(13) = 30",
         .code = 41,
         .at = kInfo,
         .extents = parttest::Extents{-11, -11, 11, 11}},
        {.values = "IVMAWEKT-notab",
         .label = "collarbelowhub",
         .changes = "V(13) = 29.99",
         .code = 71,
         .status = kRefused,
         .fault = "IVMAWEKT: the overall length V(13) = 29.99 must reach the hub's length V(15) = 30: the "
                  "collar is the rest"},
        // A tab 0.001 wide has ends of no size: the kernel raised "Contour is not planar" and built no tab.
        {.values = "IVMAWEKT",
         .label = "thintab",
         .changes = "V(18) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAWEKT: IVMAWEKT_VIEW1: the tab's width V(18) = 0.001 must be 0 (no tab) or above 0.002"},
    });

PARTTEST_FAMILY_TABLE(IVMAWEKT, kTable);

// A tab buried in the hub: the side view draws the plain hub and collar, the end view their two
// circles, neither an arc of the tab.
TEST(IVMAWEKT, BuriedTab) {
    EXPECT_EQ(kTable.result("IVMAWEKT", 51, "tabinsidehub").drawing.circleRadii(), (std::multiset<double>{18.25, 20}));
    for (int code : {21, 51}) EXPECT_EQ(kTable.result("IVMAWEKT", code, "tabinsidehub").count("ARC"), 0) << code;
}

bool sameLine(const nlohmann::json& a, const nlohmann::json& b, double sign) {
    auto turned = [sign](const nlohmann::json& p) {
        return nlohmann::json::array({sign * p[0].get<double>(), sign * p[1].get<double>()});
    };
    return a["linetype"] == b["linetype"] &&
           ((parttest::samePoint(a["start"], turned(b["start"])) && parttest::samePoint(a["end"], turned(b["end"]))) ||
            (parttest::samePoint(a["start"], turned(b["end"])) && parttest::samePoint(a["end"], turned(b["start"]))));
}

// Every line of `a` is a line of `b` (turned by a half turn for sign -1), and as many.
bool sameLines(const parttest::Drawing& a, const parttest::Drawing& b, double sign) {
    const auto la = a.of("LINE"), lb = b.of("LINE");
    if (la.size() != lb.size()) return false;
    for (const auto& l : la)
        if (std::none_of(lb.begin(), lb.end(), [&](const auto& m) { return sameLine(l, m, sign); })) return false;
    return true;
}

// Without the tab the views 2, 3 and 6 are one plain side view, and view 7 is it turned by a half
// turn: the hub's end face at x = -30 instead of 30.
TEST(IVMAWEKT, PlainSideViews) {
    const auto& v2 = kTable.result("IVMAWEKT-notab", 21).drawing;
    EXPECT_TRUE(sameLines(kTable.result("IVMAWEKT-notab", 31).drawing, v2, 1));
    EXPECT_TRUE(sameLines(kTable.result("IVMAWEKT-notab", 61).drawing, v2, 1));
    const auto& v7 = kTable.result("IVMAWEKT-notab", 71).drawing;
    EXPECT_TRUE(sameLines(v7, v2, -1));
    EXPECT_EQ(v2.lineEndsAt(30, 10), 2);
    EXPECT_EQ(v7.lineEndsAt(-30, 10), 2);
}

// With the tab, view 2 shows it from above inside the hub, from x = 5 to 25 with round ends of
// radius 6; view 5 breaks the collar circle where the tab's edges leave it at
// x = -sqrt(400 - 36) and closes the tab at x = -24.
TEST(IVMAWEKT, TabViews) {
    const auto& v2 = kTable.result("IVMAWEKT", 21).drawing;
    EXPECT_EQ(v2.arcsOfRadius(6), 2);
    const auto& v5 = kTable.result("IVMAWEKT", 51).drawing;
    EXPECT_EQ(v5.arcsOfRadius(20), 1);
    EXPECT_EQ(v5.circleRadii(), (std::multiset<double>{10}));
    const double c = std::sqrt(400.0 - 36.0), h = std::sqrt(100.0 - 36.0);
    for (double y : {6.0, -6.0}) {
        EXPECT_EQ(v5.lineEndsAt(-24, y), 2) << y;
        EXPECT_EQ(v5.lineEndsAt(-c, y), 2) << y;
        EXPECT_EQ(v5.lineEndsAt(-h, y), 1) << y;
    }
}

// A tab 24 wide on the hub 20 across, from x = 0 to 25: view 5 runs its edges from the collar's
// crossings x = -16 to its foot on the axis and along it to the hub circle; view 2 ends the hub's
// edges where the tab's round ends (centres 12 and 13) cross them, 12 -+ sqrt(44) along.
TEST(IVMAWEKT, WideTab) {
    const auto& v5 = kTable.result("IVMAWEKT", 51, "widetab").drawing;
    for (double y : {12.0, -12.0}) {
        EXPECT_EQ(v5.lineEndsAt(-16, y), 2) << y;
        EXPECT_EQ(v5.lineEndsAt(0, y), 2) << y;
        EXPECT_EQ(v5.lineEndsAt(0, y * 10 / 12), 1) << y;
    }
    const auto& v2 = kTable.result("IVMAWEKT", 21, "widetab").drawing;
    EXPECT_EQ(v2.arcsOfRadius(12), 6);
    const double c = std::sqrt(44.0);
    for (double x : {12 - c, 13 + c})
        for (double y : {10.0, -10.0}) EXPECT_EQ(v2.lineEndsAt(x, y, 1e-6), 1) << x << " " << y;
}

}  // namespace ivmawekt_test
