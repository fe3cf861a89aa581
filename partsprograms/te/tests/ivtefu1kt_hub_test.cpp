// The ribbed-hub pieces drawn on their own through the part call: a small parts library of the
// tests hands each piece its arguments from the value file (the part name picks the piece). Each
// row: no 2D message, a clean ezdxf audit, the lines, arcs and circles drawn and the extents of
// the values; the tests below check what the switches change in the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtefu1kt_hub_test {

using nlohmann::json;

// The pieces write no information record of their own.
parttest::Series hubParts() {
    parttest::Series s = parttest::thisSeries();
    s.library = TEST_PARTS_LIBRARY;
    s.records = false;
    return s;
}

std::map<std::string, int> drawn(int lines, int arcs, int circles) {
    return {{"LINE", lines}, {"ARC", arcs}, {"CIRCLE", circles}};
}

// The four-rib piece: ribs to +-100, 160 long. The flag 1 adds the line across the ribs' start.
const parttest::Extents kFourRibs{0, -100, 160, 100};
const parttest::Table
    kFourRibsTable("HUB236",
                   {
                       {.values = "HUB236", .code = 21, .counts = drawn(20, 3, 0), .extents = kFourRibs},
                       {.values = "HUB236",
                        .label = "flag1",
                        .changes = "V(11) = 1",
                        .code = 21,
                        .counts = drawn(21, 3, 0),
                        .extents = kFourRibs},
                       {.values = "HUB236",
                        .label = "flag2",
                        .changes = "V(11) = 2",
                        .code = 21,
                        .counts = drawn(20, 3, 0),
                        .extents = kFourRibs},
                   },
                   hubParts());
PARTTEST_FAMILY_TABLE(HUB_four_ribs, kFourRibsTable);

// The two-rib side view: the collar corner at (80, +-70); the fillet switch 7 or 8 leaves it sharp.
const parttest::Table kTwoRibsSideTable(
    "HUB2",
    {
        {.values = "HUB2", .code = 21, .counts = drawn(15, 3, 0), .extents = kFourRibs},
        {.values = "HUB2", .label = "switch1", .changes = "V(22) = 1", .code = 21, .counts = drawn(15, 3, 0)},
        {.values = "HUB2", .label = "switch0", .changes = "V(22) = 0", .code = 21, .counts = drawn(15, 3, 0)},
        {.values = "HUB2",
         .label = "switch7",
         .changes = "V(22) = 7",
         .code = 21,
         .counts = drawn(15, 1, 0),
         .extents = kFourRibs},
        {.values = "HUB2",
         .label = "switch8",
         .changes = "V(22) = 8",
         .code = 21,
         .counts = drawn(15, 1, 0),
         .extents = kFourRibs},
        {.values = "HUB2",
         .label = "switch7p000001",
         .changes = "V(22) = 7.000001",
         .code = 21,
         .counts = drawn(15, 3, 0),
         .extents = kFourRibs},
    },
    hubParts());
PARTTEST_FAMILY_TABLE(HUB_two_ribs_side, kTwoRibsSideTable);

// The two-rib top view: the collar's sloped edge ends at the far face 80 tan 6 degrees higher
// (with the series' single-precision degree).
const double kSlope = 70 + 80 * std::tan(6 * 0.01745329238474369);
const parttest::Extents kTop{0, -kSlope, 160, kSlope};
const parttest::Table kTwoRibsTopTable(
    "HUB36",
    {
        {.values = "HUB36", .code = 21, .counts = drawn(11, 5, 0), .extents = kTop},
        {.values = "HUB36", .label = "switch1", .changes = "V(24) = 1", .code = 21, .counts = drawn(11, 5, 0)},
        {.values = "HUB36",
         .label = "switch7",
         .changes = "V(24) = 7",
         .code = 21,
         .counts = drawn(11, 3, 0),
         .extents = kTop},
        {.values = "HUB36",
         .label = "switch8",
         .changes = "V(24) = 8",
         .code = 21,
         .counts = drawn(11, 3, 0),
         .extents = kTop},
        {.values = "HUB36",
         .label = "switch6p9999",
         .changes = "V(24) = 6.9999",
         .code = 21,
         .counts = drawn(11, 5, 0)},
    },
    hubParts());
PARTTEST_FAMILY_TABLE(HUB_two_ribs_top, kTwoRibsTopTable);

// The end view: hub at R, collar and, only when it is larger than the hub, the collar's start.
const parttest::Extents kEnd{-90, -100, 90, 100};
const parttest::Table kEndTable(
    "HUB4",
    {
        {.values = "HUB4", .code = 21, .counts = drawn(10, 6, 3), .extents = kEnd},
        {.values = "HUB4", .label = "start100", .changes = "V(14) = 100", .code = 21, .counts = drawn(10, 6, 3)},
        {.values = "HUB4",
         .label = "start80",
         .changes = "V(14) = 80",
         .code = 21,
         .counts = drawn(10, 6, 2),
         .extents = kEnd},
        {.values = "HUB4",
         .label = "start60",
         .changes = "V(14) = 60",
         .code = 21,
         .counts = drawn(10, 6, 2),
         .extents = kEnd},
    },
    hubParts());
PARTTEST_FAMILY_TABLE(HUB_end_view, kEndTable);

// The flag 1 adds exactly the line across the ribs' start (x = 180 - 100 + 30) at the collar's
// radius; 0 and 2 draw the same piece.
TEST(HUB_four_ribs, FlagOneAddsOnlyTheLineAcrossTheRibsStart) {
    const parttest::Drawing& without = kFourRibsTable.result("HUB236", 21).drawing;
    const auto added = kFourRibsTable.result("HUB236", 21, "flag1").drawing.linesNotIn(without);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(parttest::samePoint(added[0]["start"], json{110, -70})) << added[0].dump();
    EXPECT_TRUE(parttest::samePoint(added[0]["end"], json{110, 70})) << added[0].dump();
    EXPECT_TRUE(kFourRibsTable.result("HUB236", 21, "flag2").drawing.linesNotIn(without).empty());
}

// The fillet switch 7 or 8 leaves the collar corners sharp: two outline lines meet at each corner
// and no fillet of radius 5 is drawn; any other switch rounds both corners.
TEST(HUB_two_ribs, SwitchDecidesTheFillets) {
    struct Case {
        const parttest::Table& table;
        const char* values;
        const char* label;
        bool sharp;
    } cases[] = {
        {kTwoRibsSideTable, "HUB2", "switch1", false}, {kTwoRibsSideTable, "HUB2", "switch7", true},
        {kTwoRibsSideTable, "HUB2", "switch8", true},  {kTwoRibsSideTable, "HUB2", "switch0", false},
        {kTwoRibsTopTable, "HUB36", "switch1", false}, {kTwoRibsTopTable, "HUB36", "switch7", true},
        {kTwoRibsTopTable, "HUB36", "switch8", true},  {kTwoRibsTopTable, "HUB36", "switch6p9999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.values) + " " + c.label);
        const parttest::Drawing& d = c.table.result(c.values, 21, c.label).drawing;
        EXPECT_EQ(d.arcsOfRadius(5), c.sharp ? 0 : 2);
        for (double y : {70.0, -70.0}) EXPECT_EQ(d.lineEndsAt(80, y), c.sharp ? 2 : 0) << "corner y " << y;
    }
}

// Three circles about R with the collar start larger than the hub, two with an equal diameter.
TEST(HUB_end_view, CollarStartCircleOnlyWhenLarger) {
    for (auto [label, radii] :
         {std::pair{"start100", std::vector<double>{40, 50, 70}}, std::pair{"start80", std::vector<double>{40, 70}}}) {
        const parttest::Drawing& d = kEndTable.result("HUB4", 21, label).drawing;
        std::vector<double> found;
        for (const json& c : d.of("CIRCLE")) {
            EXPECT_TRUE(parttest::samePoint(c["center"], json{0, 0}));
            found.push_back(c["radius"]);
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, radii) << label;
    }
}

// The stepped hub of the side view (IVTE_VIEW7_PART1), which no family's view places: selector 7
// adds the line across the shoulder and draws the four outline edges at the shoulder in width 2;
// any other selector leaves them in the caller's width. The rib edges, their fillets and the
// arc at the ribs' start are wide either way.
const parttest::Table kSteppedHubTable(
    "VIEW7",
    {
        {.values = "IVTE-view7", .code = 21, .counts = {{"LINE", 21}, {"ARC", 3}, {"LINE w2", 8}, {"ARC w2", 3}}},
        {.values = "IVTE-view7",
         .label = "selector6",
         .changes = "V(11) = 6",
         .code = 21,
         .counts = {{"LINE", 20}, {"ARC", 3}, {"LINE w2", 4}, {"ARC w2", 3}}},
    },
    hubParts());
PARTTEST_FAMILY_TABLE(HUB_stepped, kSteppedHubTable);

// The shoulder line of selector 7 runs across at x = 20 between the shoulder's corners (+-70).
TEST(HUB_stepped, ShoulderLineOnlyForSelectorSeven) {
    const parttest::Drawing& seven = kSteppedHubTable.result("IVTE-view7", 21).drawing;
    const parttest::Drawing& six = kSteppedHubTable.result("IVTE-view7", 21, "selector6").drawing;
    EXPECT_EQ(seven.lineEndsAt(20, 70) - six.lineEndsAt(20, 70), 1);
    EXPECT_EQ(seven.lineEndsAt(20, -70) - six.lineEndsAt(20, -70), 1);
}

}  // namespace ivtefu1kt_hub_test
