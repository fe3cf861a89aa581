// IVSYZDKT through the real part call: the table of its codes and switches with the extents of
// its views and the boxes of its models, the values outside the family refused by name, and the
// facts of the root frame and of the family checked by hand.
//
// The main set: bar 0..80 (core D1 40, flats B1 36, corner circle D2 50), step 80..95 (D3 30),
// end section 95..110 (D4 20); e1 = sqrt(20² - 18²) = 8.718, e2 = sqrt(25² - 18²) = 17.349.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace zd_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

// Every information record lies half the core diameter below the axis.
const parttest::Point kInfo{0, -20};
const parttest::Point kBom{0, -20, 0};
const std::string kStyle = "solid_surface_deepskyblue4";

// Side view: the centre line from -3 to 3 beyond the end, the core's outline at +-20. End views:
// the centre cross of half-length r = 25 and the corner arcs inside it.
const parttest::Extents kSide{-3, -20, 113, 20};
const parttest::Extents kSideNoStep{-3, -20, 83, 20};
const parttest::Extents kEnd{-25, -25, 25, 25};
// A corner circle past the flats' corner: the section square, its cross to the corner 18 sqrt(2).
const double kCornerReach = 18 * std::sqrt(2.0);
const parttest::Extents kSquareEnd{-kCornerReach, -kCornerReach, kCornerReach, kCornerReach};

const double e1 = std::sqrt(20.0 * 20.0 - 18.0 * 18.0), e2 = std::sqrt(25.0 * 25.0 - 18.0 * 18.0);
const Box kCore{0, -20, -20, 80, 20, 20};
const Box kCorner{0, e1, e1, 80, 18, 18};          // the prism between the flats y = 18 and z = 18
const Box kCornerTurned{0, -18, e1, 80, -e1, 18};  // turned 90 degrees about x
const Box kStep{80, -15, -15, 110, 15, 15};
const Box kEndCylinder{65, -10, -10, 110, 10, 10};  // from 110 back by L2 + L3 = 45
const Box kStepCylinder{65, -15, -15, 95, 15, 15};  // from 95 back by L2 = 30
const Box kWhole{0, -20, -20, 110, 20, 20};
const Box kBar{0, -20, -20, 80, 20, 20};

parttest::Row side(const char* values, int code, parttest::Extents extents) {
    return {.values = values, .code = code, .at = kInfo, .extents = extents};
}

const parttest::Table kTable(
    "IVSYZDKT",
    {
        {.values = "IVSYZDKT",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .styles = {{kStyle, 6}},
         .boxes = {kCore, kCorner, kCornerTurned, kStep},
         .whole = kWhole},
        {.values = "IVSYZDKT",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .styles = {{kStyle, 3}},
         .boxes = {kEndCylinder, kStepCylinder, kBar},
         .whole = kWhole},
        side("IVSYZDKT", 21, kSide),
        side("IVSYZDKT", 23, kSide),
        side("IVSYZDKT", 31, kSide),
        side("IVSYZDKT", 33, kSide),
        side("IVSYZDKT", 61, kSide),
        side("IVSYZDKT", 63, kSide),
        side("IVSYZDKT", 41, kEnd),
        side("IVSYZDKT", 43, kEnd),
        side("IVSYZDKT", 51, kEnd),
        side("IVSYZDKT", 53, kEnd),
        {.values = "IVSYZDKT", .code = 71, .status = kNotServed, .at = kInfo},
        {.values = "IVSYZDKT", .code = 91, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVSYZDKT", .code = 12, .status = kNotServed},
        {.values = "IVSYZDKT", .code = 22, .status = kNotServed},
        // D3 = 0: the bar alone, the side view ending at L1.
        {.values = "IVSYZDKT-nostep", .code = 11, .at = kBom, .solids = 5, .whole = kCore},
        {.values = "IVSYZDKT-nostep", .code = 13, .at = kBom, .solids = 1, .boxes = {kBar}, .whole = kBar},
        side("IVSYZDKT-nostep", 21, kSideNoStep),
        side("IVSYZDKT-nostep", 51, kEnd),
        // D4 = 0: no end section; the simplified model's step cylinder and bar alone (its end
        // cylinder was not built).
        {.values = "IVSYZDKT",
         .label = "noend",
         .changes = "V(15) = 0",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .boxes = {kStepCylinder, kBar}},
        // Mode 3 ignores B1: flats of 30 change nothing of its bar.
        {.values = "IVSYZDKT",
         .label = "narrowflats",
         .changes = "V(12) = 30",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .boxes = {kBar},
         .whole = kWhole},
        // A corner circle past the flats' corner (B1 sqrt(2) <= D2) leaves the corners square: the
        // detailed model builds them as the views draw them (it refused both naming D2/sqrt(5),
        // while the views drew the flats running out to the corner circle).
        {.values = "IVSYZDKT",
         .label = "flatsinsidecorner",
         .changes = "V(12) = 34",
         .code = 11,
         .at = kBom,
         .solids = 6},
        // Narrower flats whose square the core covers (B1 sqrt(2) <= D1): the bar is round (the
        // detailed model built prisms inside the core, the end views flats running into it).
        {.values = "IVSYZDKT",
         .label = "squareincore",
         .changes = "V(12) = 20",
         .code = 11,
         .note = "left out the corner prisms (the core circle V(13) = 40 covers the corners of the flats V(12) = "
                 "20: the bar is round)",
         .at = kBom,
         .solids = 2},
        {.values = "IVSYZDKT",
         .label = "squareincore",
         .changes = "V(12) = 20",
         .code = 41,
         .at = kInfo,
         .counts = {{"CIRCLE", 1}, {"ARC", 0}},
         .extents = parttest::Extents{-20, -20, 20, 20}},
        {.values = "IVSYZDKT",
         .label = "widecorner",
         .changes = "V(11) = 87",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .boxes = {kCore, kCorner, kCornerTurned, kStep}},
        {.values = "IVSYZDKT",
         .label = "widecorner",
         .changes = "V(11) = 87",
         .code = 41,
         .at = kInfo,
         .extents = kSquareEnd},
        // Values outside the family.
        // Flats as wide as the core circle or wider (refused in every code: the end views' outline arcs
        // between them had no length, error 97 in SORT_EL) leave the core inside the rounded square:
        // the flats run on to the axes, the side view's outline on the flats.
        {.values = "IVSYZDKT",
         .label = "flatsascore",
         .changes = "V(12) = 40",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYZDKT",
         .label = "flatswiderthancore",
         .changes = "V(12) = 44",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .boxes = {kCore, Box{0, 0, 0, 80, 22, 22}, kStep}},
        {.values = "IVSYZDKT",
         .label = "flatswiderthancore",
         .changes = "V(12) = 44",
         .code = 21,
         .at = kInfo,
         .extents = parttest::Extents{-3, -22, 113, 22}},
        {.values = "IVSYZDKT",
         .label = "flatswiderthancore",
         .changes = "V(12) = 44",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        // Flats as wide as the corner circle or wider cut none of it: the bar is round, the corner
        // circle, in every view and the detailed model (every code refused them).
        {.values = "IVSYZDKT",
         .label = "flatsascorner",
         .changes = "V(12) = 50",
         .code = 21,
         .at = kInfo,
         .extents = parttest::Extents{-3, -25, 113, 25}},
        {.values = "IVSYZDKT",
         .label = "flatsascorner",
         .changes = "V(12) = 50",
         .code = 11,
         .note = "left out the corner prisms (the flats V(12) = 50 cut nothing of the corner circle V(11) = 50: the "
                 "bar is round)",
         .at = kBom,
         .solids = 2},
        {.values = "IVSYZDKT",
         .label = "flatswiderthancorner",
         .changes = "V(12) = 60",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        // The corners stand out of the core only below the corner circle (a core of 160 left the
        // detailed model's four corner prisms not built, naming no value; then every code refused
        // it): at or beyond it the core covers them and the bar is round, its circle the end views'
        // outline and the side view's; both models build the core alone. Just inside it builds the
        // corners.
        {.values = "IVSYZDKT",
         .label = "widecore",
         .changes = "V(13) = 160",
         .code = 11,
         .note = "left out the corner prisms (the core circle V(13) = 160 reaches the corner circle V(11) = 50: the "
                 "bar is round)",
         .at = parttest::Point{0, -80, 0},
         .solids = 2,
         .boxes = {Box{0, -80, -80, 80, 80, 80}, kStep}},
        {.values = "IVSYZDKT",
         .label = "roundbar",
         .changes = "V(13) = 55",
         .code = 21,
         .at = parttest::Point{0, -27.5},
         .counts = {{"LINE f1", 18}},
         .extents = parttest::Extents{-3, -27.5, 113, 27.5}},
        {.values = "IVSYZDKT",
         .label = "roundbar",
         .changes = "V(13) = 55",
         .code = 41,
         .at = parttest::Point{0, -27.5},
         .counts = {{"CIRCLE", 1}, {"ARC", 0}},
         .extents = parttest::Extents{-27.5, -27.5, 27.5, 27.5}},
        {.values = "IVSYZDKT",
         .label = "core49",
         .changes = "V(13) = 49",
         .code = 11,
         .at = parttest::Point{0, -24.5, 0}},
        // Square corners (D2 past B1 sqrt(2) = 50.91) that the core reaches cover the bar as well:
        // round in every view and in the detailed model (it built prisms outside the flats, and a
        // hair inside the corners its prisms came out flat, failing the part). Corners standing out
        // by a sliver (a thousandth of the bar's size) are left out with a note; beyond it built.
        {.values = "IVSYZDKT",
         .label = "corecoverssquare",
         .changes = "V(11) = 60\nV(13) = 51",
         .code = 11,
         .note = "left out the corner prisms (the core circle V(13) = 51 covers the corners of the flats V(12) = "
                 "36: the bar is round)",
         .at = parttest::Point{0, -25.5, 0},
         .solids = 2},
        {.values = "IVSYZDKT",
         .label = "corecoverssquare",
         .changes = "V(11) = 60\nV(13) = 51",
         .code = 51,
         .at = parttest::Point{0, -25.5},
         .counts = {{"CIRCLE", 3}, {"ARC", 0}},
         .extents = parttest::Extents{-25.5, -25.5, 25.5, 25.5}},
        {.values = "IVSYZDKT",
         .label = "cornersliver",
         .changes = "V(11) = 60\nV(13) = 50.9",
         .code = 11,
         .note = "left out the corner prisms (the core circle V(13) = 50.9 lies 0.00584412 inside the corners: "
                 "the bar is round)",
         .at = parttest::Point{0, -25.45, 0},
         .solids = 2},
        {.values = "IVSYZDKT",
         .label = "cornerstandsout",
         .changes = "V(11) = 60\nV(13) = 50.6",
         .code = 11,
         .at = parttest::Point{0, -25.3, 0},
         .solids = 6},
        {.values = "IVSYZDKT",
         .label = "cornerbeyondcore",
         .changes = "V(11) = 60",
         .code = 13,
         .at = kBom,
         .solids = 3},
        {.values = "IVSYZDKT",
         .label = "cornerinsidecore",
         .changes = "V(11) = 38\nV(12) = 30",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .boxes = {kCore}},
        {.values = "IVSYZDKT",
         .label = "noendsection",
         .changes = "V(15) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVSYZDKT: IVSYZDKT_VIEW5: the step D3 = 30 and the end section D4 = 0 must be greater than 0"},
        // An end section thinner than the kernel's precision is refused naming it, not built as a
        // solid that is not valid; an end section longer than the step and its end section together
        // too (the step was not built).
        {.values = "IVSYZDKT",
         .label = "endsectionbelowprecision",
         .changes = "V(15) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYZDKT: the end section V(15) = 0.001 must be above 0.001"},
        // The end section within the step's length, in every code (the views drew what both models
        // refused); as long as it, the step has no length and the end section runs from the bar's end.
        {.values = "IVSYZDKT",
         .label = "longendsection",
         .changes = "V(18) = 60",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYZDKT: the end section's length V(18) = 60 must be at most the step's length V(17) = 30"},
        {.values = "IVSYZDKT",
         .label = "longendsection",
         .changes = "V(18) = 60",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYZDKT: the end section's length V(18) = 60 must be at most the step's length V(17) = 30"},
        {.values = "IVSYZDKT",
         .label = "nosteplength",
         .changes = "V(18) = 30",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .boxes = {kCore, kCorner, kCornerTurned, Box{80, -10, -10, 110, 10, 10}}},
        {.values = "IVSYZDKT", .label = "nosteplength", .changes = "V(18) = 30", .code = 13, .at = kBom, .solids = 3},
        {.values = "IVSYZDKT",
         .label = "nosteplength",
         .changes = "V(18) = 30",
         .code = 21,
         .at = kInfo,
         .extents = kSide},
    });
PARTTEST_FAMILY_TABLE(IVSYZDKT, kTable);

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The frame's records: the BOM record of the 3D BOM point and the 2D information entity.
TEST(IVSYZDKT, RecordsOfTheFrame) {
    const json& bom = kTable.result("IVSYZDKT", 11).report["model"]["bom_points"][0];
    std::vector<std::string> fields;
    for (const json& f : bom["fields"]) fields.push_back(trimmed(f.get<std::string>()));
    EXPECT_EQ(fields,
              (std::vector<std::string>{"TVL", "Tivrend Ivelt GmbH", "TVL-ZD-40x80", "IVSYZDKT 40x80",
                                        "Bar with rounded square", "Step 30", "12.5 kg", "", "1", "ZDKT", "", ""}));
    EXPECT_EQ(bom["number"], 1);
    EXPECT_EQ(bom["params"], json::parse(R"([{"name": "stl_weight", "value": "12.5"}])"));
    const json& info = kTable.result("IVSYZDKT", 21).report["info"][0];
    EXPECT_EQ(info["texts"], json::array({"TVLIVSYZDKT 40x80", "H:Tivrend Ivelt GmbH", "A:IVSYZDKT 40x80"}));
    ASSERT_EQ(info["entries"].size(), 1u);
    EXPECT_EQ(info["entries"][0]["text"], "Bar with rounded square [TVL-ZD-40x80]|Step 30|12.5 kg");
    EXPECT_EQ(info["params"], json::parse(R"([{"a": 1, "b": 1, "name": "stl_weight", "value": "12.5"}])"));
}

// A blank order code takes the first 30 characters of BOM text 3; a blank weight gives no
// stl_weight parameter and a blank BOM string 7.
TEST(IVSYZDKT, BlankOrderCodeAndWeight) {
    const std::string first30 = "IVSYZDKT 40x80 without step, b";
    const json& bom = kTable.result("IVSYZDKT-nostep", 11).report["model"]["bom_points"][0];
    EXPECT_EQ(trimmed(bom["fields"][2]), first30);
    EXPECT_EQ(trimmed(bom["fields"][6]), "");
    EXPECT_TRUE(bom["params"].empty());
    const json& info = kTable.result("IVSYZDKT-nostep", 21).report["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Bar [" + first30 + "]|No step|");
    EXPECT_TRUE(info["params"].empty());
}

// Views 2, 3 and 6 draw the same, whatever the mode digit.
TEST(IVSYZDKT, SideViewsDrawAlike) {
    const json& front = kTable.result("IVSYZDKT", 21).report["entities"];
    for (int code : {23, 31, 33, 61, 63}) EXPECT_EQ(kTable.result("IVSYZDKT", code).report["entities"], front) << code;
}

// The flats' lines of the side view lie at the crossings of x = -w with the two circles, over
// the bar's whole length, above and below the axis.
TEST(IVSYZDKT, SideViewLinesAtTheCrossings) {
    const parttest::Drawing& d = kTable.result("IVSYZDKT", 21).drawing;
    for (double y : {18.0, e1, e2, 20.0}) {
        EXPECT_EQ(d.horizontalAt(y), (std::pair{0.0, 80.0})) << y;
        EXPECT_EQ(d.horizontalAt(-y), (std::pair{0.0, 80.0})) << -y;
    }
}

}  // namespace zd_test
