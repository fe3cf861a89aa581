// IVTAW4KT1 and IVTAW5KT1 through the real part call: modes 1, 2 and 3, view 1 with the BOM point
// only, the side views of their own (view code 21), the first TA part's section (22) and end views
// (4 and 5); the facts of the side views checked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "parttest/family_table.h"

namespace ivtaw_kt1_family_test {

using nlohmann::json;
using parttest::kNotServed;

// IVTAW4KT1: diameter 80, chamfers 3 at 45 degrees, length 200, the left end from x = -V(28) =
// -40 to 0, the right end from V(29) = 120 to 160. The records V(25)/2 = 39 below the origin, the
// BOM point at (0, -39, 0).
const parttest::Point kW4Info{0, -39};
const parttest::Point kW4Bom{0, -39, 0};
// The side view: centre lines from -43 and to 163, the shaft +-40 high; eight lines a group and
// their mirror images, the two chamfer edges, two centre lines.
const parttest::Extents kW4Side{-43, -40, 163, 40};
const std::map<std::string, int> kW4SideCounts{{"LINE w1 f1", 18}, {"LINE w2 f5", 2}, {"POINT", 0}};
// The end view as IVTAW4KT's (the same values).
const std::map<std::string, int> kW4EndCounts{{"CIRCLE", 2}, {"ARC", 2}, {"LINE f1", 3}, {"LINE f5", 2}};
const parttest::Extents kW4End{-43, -43, 43, 43};

const parttest::Table kW4Table(
    "IVTAW4KT1",
    {
        {.values = "IVTAW4KT1", .code = 11, .at = kW4Bom, .bomOnly = true},
        {.values = "IVTAW4KT1", .code = 12, .status = kNotServed, .at = kW4Bom, .bomOnly = true},
        {.values = "IVTAW4KT1", .code = 13, .at = kW4Bom, .bomOnly = true},
        {.values = "IVTAW4KT1", .code = 21, .at = kW4Info, .counts = kW4SideCounts, .extents = kW4Side},
        {.values = "IVTAW4KT1", .code = 22, .at = kW4Info, .extents = kW4Side},
        {.values = "IVTAW4KT1", .code = 23, .status = kNotServed, .at = kW4Info},
        {.values = "IVTAW4KT1", .code = 31, .status = kNotServed, .at = kW4Info},
        {.values = "IVTAW4KT1", .code = 41, .at = kW4Info, .counts = kW4EndCounts, .extents = kW4End},
        {.values = "IVTAW4KT1", .code = 42, .at = kW4Info, .counts = kW4EndCounts, .extents = kW4End},
        {.values = "IVTAW4KT1", .code = 43, .at = kW4Info, .counts = kW4EndCounts, .extents = kW4End},
        {.values = "IVTAW4KT1", .code = 51, .status = kNotServed, .at = kW4Info},
        {.values = "IVTAW4KT1", .code = 71, .status = kNotServed, .at = kW4Info},
        {.values = "IVTAW4KT1", .code = 44, .status = kNotServed},
        // The section without grooves (V(14) = 0 is none; it failed), and a bore wider
        // than the end faces refused in the end view naming it (it failed).
        {.values = "IVTAW4KT1",
         .label = "nogrooves",
         .changes = "V(14) = 0",
         .code = 22,
         .at = kW4Info,
         .counts = {{"LINE w1 f1", 50}},
         .extents = kW4Side},
        // A keyway lying inside the bore cuts nothing: the side view and the BOM point of view 1
        // draw as the end view does, the plain bore; one whose bottom lies on the bore's edge is
        // refused alike in every code, the BOM point of view 1 too (it was written).
        {.values = "IVTAW4KT1",
         .label = "shallowkeyway",
         .changes = "V(17) = 46.3",
         .code = 21,
         .at = kW4Info,
         .counts = kW4SideCounts,
         .extents = kW4Side},
        {.values = "IVTAW4KT1",
         .label = "shallowkeyway",
         .changes = "V(17) = 46.3",
         .code = 11,
         .at = kW4Bom,
         .bomOnly = true},
        {.values = "IVTAW4KT1",
         .label = "keywayonbore",
         .changes = "V(17) = 49",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT1: IVTAW4KT1_VIEW1: the keyway's bottom V(17) - V(18)/2 = 24 must lie beyond the "
                  "bore's edge"},
        // Without a model the keyway may slit the wall open: in the relief groove alone, the
        // ends holding the strip beyond its bottom (every code draws it; they refused it), or
        // over the whole length with its bottom past the outside, the end view's outline
        // running round the slit. Between, the strip beyond the bottom would be cut off the
        // shaft: refused alike in every code, and drawn just past the outside.
        {.values = "IVTAW4KT1",
         .label = "grooveslit",
         .changes = "V(16) = 32\nV(17) = 61",
         .code = 22,
         .at = kW4Info,
         .extents = kW4Side},
        {.values = "IVTAW4KT1",
         .label = "grooveslit",
         .changes = "V(16) = 32\nV(17) = 61",
         .code = 41,
         .at = kW4Info,
         .extents = kW4End},
        {.values = "IVTAW4KT1",
         .label = "grooveslit",
         .changes = "V(16) = 32\nV(17) = 61",
         .code = 11,
         .at = kW4Bom,
         .bomOnly = true},
        {.values = "IVTAW4KT1",
         .label = "slitthrough",
         .changes = "V(17) = 65.002",
         .code = 41,
         .at = kW4Info,
         .counts = {{"CIRCLE", 0}, {"ARC", 4}, {"LINE f1", 2}, {"LINE f5", 2}},
         .extents = kW4End},
        {.values = "IVTAW4KT1", .label = "slitthrough", .changes = "V(17) = 65.002", .code = 22, .at = kW4Info},
        // The keyway slitting a step wider than the shaft as well: its circle broken between the
        // keyway's sides, which run on out to it.
        {.values = "IVTAW4KT1",
         .label = "raisedslit",
         .changes = "V(25) = 90\nV(17) = 72",
         .code = 41,
         .at = parttest::Point{0, -45},
         .counts = {{"CIRCLE", 0}, {"ARC", 5}, {"LINE f1", 4}, {"LINE f5", 2}}},
        // Slit at the ends, the keyway closed in the step wider than the shaft: seen on the
        // step's face in the end view, its bottom ending at the step's faces in the section.
        {.values = "IVTAW4KT1",
         .label = "raisedholds",
         .changes = "V(25) = 90\nV(17) = 67",
         .code = 41,
         .at = parttest::Point{0, -45},
         .counts = {{"CIRCLE", 1}, {"ARC", 4}, {"LINE f1", 5}, {"LINE f5", 2}}},
        {.values = "IVTAW4KT1",
         .label = "raisedholds",
         .changes = "V(25) = 90\nV(17) = 67",
         .code = 22,
         .at = parttest::Point{0, -45}},
        // The bore's mouth chamfer ends on the end face: past the end chamfer's circle the two
        // crossed in the section (the end view drew the mouth outside the face), and a mouth
        // narrowed to no radius failed in the end view (error 117) while the section drew it.
        // Every code refuses both by name; just inside the end face it draws.
        {.values = "IVTAW4KT1",
         .label = "mouthpastface",
         .changes = "V(27) = 14.5",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT1: IVTAW4KT_VIEW22: the bore's mouth V(18)/2 + tan V(23) x V(22) = 26.1547 must lie "
                  "inside the end faces' radius V(20)/2 - tan V(26) x V(27) = 25.5 by more than 0.001"},
        {.values = "IVTAW4KT1",
         .label = "mouthpastface",
         .changes = "V(27) = 14.5",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT1: IVTAW4KT1_VIEW1: the bore's mouth"},
        {.values = "IVTAW4KT1", .label = "mouthonface", .changes = "V(27) = 13.8", .code = 22, .at = kW4Info},
        {.values = "IVTAW4KT1",
         .label = "mouthclosed",
         .changes = "V(23) = -80\nV(22) = 10",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT1: IVTAW4KT_VIEW4: the bore's mouth V(18)/2 + tan V(23) x V(22) = -31.7128 must be above "
                  "0.001"},
        {.values = "IVTAW4KT1",
         .label = "mouthclosed",
         .changes = "V(23) = -80\nV(22) = 10",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT1: IVTAW4KT_VIEW22: the bore's mouth"},
        {.values = "IVTAW4KT1",
         .label = "mouthnarrow",
         .changes = "V(23) = -80\nV(22) = 4.4",
         .code = 41,
         .at = kW4Info},
        {.values = "IVTAW4KT1",
         .label = "stripcutoff",
         .changes = "V(17) = 64.5",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT1: IVTAW4KT1_VIEW21: the keyway's bottom V(17) - V(18)/2 = 39.5 with its corners "
                  "V(16)/2 = 7 either side, 40.1155 from the axis, must lie inside the shaft's outside V(20)/2 "
                  "= 40 at the ends, or the bottom past it by more than 0.001"},
        {.values = "IVTAW4KT1",
         .label = "stripcutoff",
         .changes = "V(17) = 64.5",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT1: IVTAW4KT1_VIEW1: the keyway's bottom V(17) - V(18)/2 = 39.5"},
        {.values = "IVTAW4KT1",
         .label = "widebore",
         .changes = "V(18) = 200",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT1: IVTAW4KT_VIEW4: the bore V(18) = 200 must be smaller than the end faces' "
                  "diameter V(20) - 2 tan V(26) x V(27) = 74"},
    },
    parttest::withModeTwo(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVTAW4KT1, kW4Table);

// IVTAW5KT1: the left end from -V(20) = -40 (diameter 100, chamfer 2 at 45 degrees), the right
// part from V(33) = 60: the taper V(29) = 2 long before the shoulder at -40 + V(28) = 110, then
// diameter 90 to the end at V(13) - 40 = 210 with its chamfer 2 at 45 degrees. The records V(24)/2
// = 48 below the origin.
const parttest::Point kW5Info{0, -48};
const parttest::Point kW5Bom{0, -48, 0};
const parttest::Extents kW5Side{-43, -50, 213, 50};
const parttest::Extents kW5End{-53, -53, 53, 53};

const parttest::Table
    kW5Table("IVTAW5KT1",
             {
                 {.values = "IVTAW5KT1", .code = 11, .at = kW5Bom, .bomOnly = true},
                 {.values = "IVTAW5KT1", .code = 12, .status = kNotServed, .at = kW5Bom, .bomOnly = true},
                 {.values = "IVTAW5KT1", .code = 13, .at = kW5Bom, .bomOnly = true},
                 // Four lines and seven (the shouldered form) a side and their mirror images, four edges.
                 {.values = "IVTAW5KT1",
                  .code = 21,
                  .at = kW5Info,
                  .counts = {{"LINE w1 f1", 26}, {"LINE w2 f5", 2}},
                  .extents = kW5Side},
                 {.values = "IVTAW5KT1", .code = 22, .at = kW5Info, .extents = kW5Side},
                 // At 90 degrees the bore chamfer's depth is unbounded: refused, not hatched.
                 {.values = "IVTAW5KT1",
                  .label = "rightangle",
                  .changes = "V(32) = 90",
                  .code = 22,
                  .status = parttest::kRefused,
                  .fault = "IVTAW5KT1: IVTAW5KT_VIEW22: the bore chamfer angle at the second end V(32) = 90 must lie "
                           "strictly between -90 and 90 degrees"},
                 {.values = "IVTAW5KT1", .code = 23, .status = kNotServed, .at = kW5Info},
                 {.values = "IVTAW5KT1",
                  .code = 41,
                  .at = kW5Info,
                  .counts = {{"CIRCLE", 2}, {"LINE f5", 2}},
                  .extents = kW5End},
                 {.values = "IVTAW5KT1", .code = 42, .at = kW5Info, .counts = {{"CIRCLE", 2}}},
                 {.values = "IVTAW5KT1", .code = 43, .at = kW5Info, .counts = {{"CIRCLE", 2}}},
                 {.values = "IVTAW5KT1",
                  .code = 51,
                  .at = kW5Info,
                  .counts = {{"CIRCLE", 3}, {"LINE f5", 2}},
                  .extents = kW5End},
                 {.values = "IVTAW5KT1", .code = 52, .at = kW5Info, .counts = {{"CIRCLE", 3}}},
                 {.values = "IVTAW5KT1", .code = 53, .at = kW5Info, .counts = {{"CIRCLE", 3}}},
                 {.values = "IVTAW5KT1", .code = 61, .status = kNotServed, .at = kW5Info},
                 // A shaft of length 0 is refused naming it (its axis had no length: the 2D
                 // interface failed); a bore of 0 is none in the end view (it failed).
                 {.values = "IVTAW5KT1",
                  .label = "noshaft",
                  .changes = "V(13) = 0",
                  .code = 21,
                  .status = parttest::kRefused,
                  .fault = "IVTAW5KT1: IVTAW5KT1_VIEW21: the overall length V(13) = 0 must be above 0"},
                 // A first section narrower than the bore's first end leaves the end face no wall:
                 // the section refused it, and every code refuses it alike, the BOM point of view 1
                 // too.
                 {.values = "IVTAW5KT1",
                  .label = "firstendwall",
                  .changes = "V(18) = 60",
                  .code = 21,
                  .status = parttest::kRefused,
                  .fault = "IVTAW5KT1: IVTAW5KT1_VIEW21: the first end's bore edge V(14)/2 + V(21) tan V(22) = 31.1547 "
                           "must lie below its outer edge V(18)/2 - V(26) tan V(25) = 28"},
                 {.values = "IVTAW5KT1",
                  .label = "firstendwall",
                  .changes = "V(18) = 60",
                  .code = 11,
                  .status = parttest::kRefused,
                  .fault = "IVTAW5KT1: IVTAW5KT1_VIEW1: the first end's bore edge"},
                 // An enlarged bore as wide as the first section runs through the recess, and one
                 // wider than the recess cuts the wall away there: the bored section failed in the
                 // 2D interface or drew the bore across the outline; every code refuses it alike.
                 // Just inside the narrowest section over it (the second, V(16) = 90) it draws.
                 {.values = "IVTAW5KT1",
                  .label = "borethroughrecess",
                  .changes = "V(19) = 100",
                  .code = 22,
                  .status = parttest::kRefused,
                  .fault = "IVTAW5KT1: IVTAW5KT_VIEW22: the enlarged bore V(19) = 100 must lie below the recess's "
                           "diameter V(24) = 96"},
                 {.values = "IVTAW5KT1",
                  .label = "borethroughrecess",
                  .changes = "V(19) = 100",
                  .code = 11,
                  .status = parttest::kRefused,
                  .fault = "IVTAW5KT1: IVTAW5KT1_VIEW1: the enlarged bore V(19) = 100 must lie below the recess's"},
                 {.values = "IVTAW5KT1",
                  .label = "borebelowsections",
                  .changes = "V(19) = 89.9",
                  .code = 22,
                  .at = kW5Info,
                  .extents = kW5Side},
                 {.values = "IVTAW5KT1",
                  .label = "nobore",
                  .changes = "V(14) = 0",
                  .code = 51,
                  .at = kW5Info,
                  .counts = {{"CIRCLE", 2}, {"LINE f5", 2}},
                  .extents = kW5End},
                 // Any other value than 1 exactly: the right part straight from (60, 50) to the chamfer; four
                 // lines a side, two edges; view 5 without the right part's circle.
                 {.values = "IVTAW5KT1",
                  .label = "plain",
                  .changes = "V(11) = 0.9999",
                  .code = 21,
                  .at = kW5Info,
                  .counts = {{"LINE w1 f1", 18}, {"LINE w2 f5", 2}},
                  .extents = kW5Side},
                 {.values = "IVTAW5KT1",
                  .label = "plain",
                  .changes = "V(11) = 0.9999",
                  .code = 52,
                  .at = kW5Info,
                  .counts = {{"CIRCLE", 2}}},
             },
             parttest::withModeTwo(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVTAW5KT1, kW5Table);

// The left chamfer from (-40, 40 - 3 tan 45) to x = -40 + 3 = -37 on the outer line, where its
// edge line starts; the right one from x = 160 - 3 = 157; the face of the hub at x = 0 and x = 120.
TEST(IVTAW4KT1, SideViewChamfersAndFaces) {
    const parttest::Drawing& d = kW4Table.result("IVTAW4KT1", 21).drawing;
    const double t = std::tan(45 * 0.01745329238474369);
    for (double y : {40.0, -40.0}) {
        EXPECT_EQ(d.lineEndsAt(-37, y), 3) << y;
        EXPECT_EQ(d.lineEndsAt(157, y), 3) << y;
    }
    EXPECT_EQ(d.lineEndsAt(-40, 40 - 3 * t), 2);
    EXPECT_EQ(d.lineEndsAt(160, -(40 - 3 * t)), 2);
    EXPECT_EQ(d.horizontalAt(40), (std::pair<double, double>{-37, 157}));
}

// View code 22 draws the section from the point V(28) = 40 left of the origin: the key's edges
// (y = -7) run over the whole length from -40 to 160.
TEST(IVTAW4KT1, SectionFromThePointLeftOfTheOrigin) {
    EXPECT_EQ(kW4Table.result("IVTAW4KT1", 22).drawing.horizontalAt(-7), (std::pair<double, double>{-40, 160}));
}

// The keyway slitting the groove's wall (V(24) = 40 to V(13) - V(19) = 160 from the section's
// point 40 left of the origin): the strip beyond its bottom 36 from the axis runs inside the
// groove's circle V(25)/2 = 39, sqrt(39^2 - 36^2) = 15 either side of the middle, and the keyway's
// sides (+-16) cross the groove's ends beside it.
TEST(IVTAW4KT1, SectionShowsTheGrooveSlitByTheKeyway) {
    const parttest::Drawing& d = kW4Table.result("IVTAW4KT1", 22, "grooveslit").drawing;
    for (double y : {15.0, -15.0}) {
        EXPECT_EQ(d.horizontalAt(y), (std::pair<double, double>{0, 120})) << y;
        EXPECT_EQ(d.lineEndsAt(0, y), 2) << y;
        EXPECT_EQ(d.lineEndsAt(120, y), 2) << y;
    }
}

// The keyway slit at the ends and closed in the raised step (V(24) = 40 to V(13) - V(19) = 160
// from the section's point): its bottom ends across it at the step's faces.
TEST(IVTAW4KT1, SectionEndsTheKeywaysBottomAtTheRaisedStep) {
    const parttest::Drawing& d = kW4Table.result("IVTAW4KT1", 22, "raisedholds").drawing;
    for (double x : {0.0, 120.0})
        for (double y : {7.0, -7.0}) EXPECT_EQ(d.lineEndsAt(x, y), 1) << x << " " << y;
}

// The slit through the outside: the outline's arc of the outside from one side of the keyway to
// the other, the sides from the bore out to it, no bottom.
TEST(IVTAW4KT1, EndViewRunsRoundTheSlit) {
    const parttest::Drawing& d = kW4Table.result("IVTAW4KT1", 41, "slitthrough").drawing;
    EXPECT_EQ(d.arcsOfRadius(40), 1);
    const double x = -std::sqrt(40 * 40 - 7 * 7);
    EXPECT_EQ(d.lineEndsAt(x, 7, 1e-4), 1);
    EXPECT_EQ(d.lineEndsAt(x, -7, 1e-4), 1);
    EXPECT_EQ(d.lineEndsAt(-40.002, 7, 1e-4), 0);
}

// Codes 11 and 13: the BOM point with its records and no model.
TEST(IVTAW4KT1, ViewOneWritesTheBomPointOnly) {
    for (int code : {11, 13}) {
        const json& model = kW4Table.result("IVTAW4KT1", code).report["model"];
        EXPECT_TRUE(model["solids"].empty()) << code;
        EXPECT_TRUE(model["sets"].empty()) << code;
        EXPECT_EQ(model["bom_points"][0]["fields"][6], "12 kg") << code;
    }
    EXPECT_EQ(kW4Table.result("IVTAW4KT1", 21).report["sets"], json::array({"IVTAW4KT1"}));
}

// The shouldered form: the taper from (108, 50) to (110, 50 - 2 tan 45), the shoulder down to the
// radius 45 and its edge; the right chamfer from x = 210 - 2 = 208. A blank order code takes
// description 2.
TEST(IVTAW5KT1, SideViewShoulder) {
    const parttest::Drawing& d = kW5Table.result("IVTAW5KT1", 21).drawing;
    const double t = std::tan(45 * 0.01745329238474369);
    EXPECT_EQ(d.lineEndsAt(108, 50), 3);
    EXPECT_EQ(d.lineEndsAt(110, 50 - 2 * t), 2);
    EXPECT_EQ(d.lineEndsAt(110, 45), 3);
    EXPECT_EQ(d.lineEndsAt(208, -45), 3);
    EXPECT_EQ(d.horizontalAt(45), (std::pair<double, double>{110, 208}));
    const json& bom = kW5Table.result("IVTAW5KT1", 11).report["model"]["bom_points"][0];
    EXPECT_EQ(bom["fields"][2], "IVTAW5KT1 100x250");
}

}  // namespace ivtaw_kt1_family_test
