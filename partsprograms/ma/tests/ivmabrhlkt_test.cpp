// IVMABRHLKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its model, worked out from the values, and the facts checked by hand.
//
// The value set: the body on the y axis from y = -160 to 40 (40, 44 and 50 across, 36 under the
// bracket from y = -50 up); the bracket about (0, 0): walls 10 thick, 40 apart, up to y = 40,
// arcs of radius 30 and 40; the boss pads from 15 to 20 off the axis, 20 long.
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace ivmabrhlkt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kLower{0, -160};
const parttest::Point kAcross{0, -30};
const parttest::Point kBom{0, -160, 0};

// View 2: the body 50 wide at most, the centre line 3 beyond its ends. Views 3 and 6: the bracket's
// rectangle 50 by 60, the centre lines 3 beyond it. View 4: the centre line through the arcs'
// lowest inner point runs from -50 to 50; the axis from 3 below the lower end up to the walls' top.
const parttest::Extents kView2{-25, -163, 25, 43};
const parttest::Extents kAlong{-28, -33, 28, 33};
const parttest::Extents kView4{-50, -163, 50, 40};

const std::string kBlue = "solid_surface_deepskyblue4";
const Box kFork{-25, -40, -30, 25, 40, 30};
const Box kBoss{-10, -10, 15, 10, 10, 20};
const Box kBoss2{-10, -10, -20, 10, 10, -15};
const Box kBody{-22, -160, -22, 22, -35, 22};
const Box kPlainBody{-25, -160, -25, 25, -35, 25};
const Box kFullBoss{-25, -25, 15, 25, 25, 20};

const parttest::Table kTable(
    "IVMABRHLKT",
    {
        {.values = "IVMABRHLKT",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .styles = {{kBlue, 4}},
         .boxes = {kFork, kBoss, kBoss2, kBody}},
        {.values = "IVMABRHLKT", .code = 13, .at = kBom, .solids = 4, .boxes = {kFork, kBoss, kBoss2, kBody}},
        {.values = "IVMABRHLKT", .code = 21, .at = kLower, .extents = kView2},
        {.values = "IVMABRHLKT", .code = 22, .at = kLower, .extents = kView2},
        {.values = "IVMABRHLKT", .code = 31, .at = kAcross, .extents = kAlong},
        {.values = "IVMABRHLKT", .code = 41, .at = kLower, .extents = kView4},
        {.values = "IVMABRHLKT", .code = 61, .at = kAcross, .extents = kAlong},
        {.values = "IVMABRHLKT-plain", .code = 11, .at = kBom, .solids = 4, .boxes = {kFork, kBoss, kPlainBody}},
        {.values = "IVMABRHLKT-plain", .code = 21, .at = kLower, .extents = kView2},
        {.values = "IVMABRHLKT-plain", .code = 41, .at = kLower, .extents = kView4},
        // View 4's arcs must meet the walls and the side under the bracket: a body of no length, a side
        // four times as wide, arcs four times as large are refused by name (the view failed with an
        // error of the 2D interface); walls of no width still draw.
        // The boss between the walls: at the clear width the pads have no thickness, wider they would
        // stand inside the walls; every code goes without them (the model with a note), view 4's
        // wall runs straight past where they were and view 3 shows the walls' faces alone.
        {.values = "IVMABRHLKT", .label = "wideboss", .changes = "V(11) = 39", .code = 41, .at = kLower},
        {.values = "IVMABRHLKT",
         .label = "bossoverwalls",
         .changes = "V(11) = 40.5",
         .code = 41,
         .at = kLower,
         .extents = kView4},
        {.values = "IVMABRHLKT",
         .label = "bossoverwalls",
         .changes = "V(11) = 40.5",
         .code = 31,
         .at = kAcross,
         .extents = kAlong},
        {.values = "IVMABRHLKT",
         .label = "bossoverwalls",
         .changes = "V(11) = 40.5",
         .code = 11,
         .note = "left out the boss pads (the boss V(11) = 40.5 not narrower than the clear width V(12) = 40)",
         .at = kBom,
         .solids = 2,
         .boxes = {kFork, kBody}},
        {.values = "IVMABRHLKT",
         .label = "bossatwalls",
         .changes = "V(11) = 40",
         .code = 13,
         .note = "left out the boss pads (the boss V(11) = 40 not narrower than the clear width V(12) = 40)",
         .at = kBom,
         .solids = 2,
         .boxes = {kFork, kBody}},
        {.values = "IVMABRHLKT",
         .label = "nobody",
         .changes = "V(17) = 0",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVMABRHLKT: IVMABRHLKT_VIEW4: the inner arc V(13) = 30 about V(15) = 0 does not meet the wall's inner "
             "face V(12)/2 = 20 between y = -30 and -30 (V(16) = 40, V(17) = 0, V(25) = 110)"},
        {.values = "IVMABRHLKT",
         .label = "widewaist",
         .changes = "V(24) = 144",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVMABRHLKT: IVMABRHLKT_VIEW4: the outer arc V(13) + V(14) = 40 about V(15) = 0 does not meet the side "
             "under the bracket V(24)/2 = 72 between y = -50 and 0 (V(16) = 40, V(17) = 200, V(25) = 110)"},
        // Arcs so large that the outer one meets the walls' outer faces (at -sqrt(56.5^2 - 30^2) = -47.88)
        // below the inner arc's lowest point (-46.5): the walls run down to it, in the model (whose
        // bracket stood apart from the body: the kernel finds no crossing of a line wholly inside a
        // circle) and in view 4 (which ran the outer arc round to the walls' tops). Larger still,
        // the bracket's foot falls below the body's middle section.
        {.values = "IVMABRHLKT",
         .label = "deeparcs",
         .changes = "V(13) = 46.5",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {{-25, -56.5, -30, 25, 40, 30}, kBoss, kBoss2}},
        {.values = "IVMABRHLKT", .label = "deeparcs", .changes = "V(13) = 46.5", .code = 41, .at = kLower},
        {.values = "IVMABRHLKT",
         .label = "largearcs",
         .changes = "V(13) = 120",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVMABRHLKT: IVMABRHLKT_VIEW4: the body's sections from its lower end V(16) - V(17) = -160 up V(21) = "
             "20, V(22) = 30 and to the waist at -50 (V(25) = 110) must rise in that order, the middle section "
             "starting below the bracket's foot V(15) - V(13) - V(14) = -130"},
        {.values = "IVMABRHLKT", .label = "thinwalls", .changes = "V(14) = 0", .code = 41, .at = kLower},
        {.values = "IVMABRHLKT-plain", .code = 61, .at = kAcross, .extents = kAlong},
        {.values = "IVMABRHLKT-fullboss", .code = 11, .at = kBom, .solids = 4, .boxes = {kFork, kFullBoss}},
        {.values = "IVMABRHLKT-fullboss", .code = 31, .at = kAcross, .extents = kAlong},
        {.values = "IVMABRHLKT-fullboss",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVMABRHLKT: IVMABRHLKT_VIEW4: the boss extent V(23) = 0 with the waist V(24) = 36 leaves the boss of "
             "view 4 no height"},
        // View 1 in mode 2 after its record, mode 4 before any; views 5, 7 and 0 after theirs.
        {.values = "IVMABRHLKT", .code = 12, .status = kNotServed, .at = kBom, .bomPointFirst = true},
        {.values = "IVMABRHLKT", .code = 24, .status = kNotServed},
        {.values = "IVMABRHLKT", .code = 51, .status = kNotServed, .at = kLower},
        {.values = "IVMABRHLKT", .code = 72, .status = kNotServed, .at = kLower},
        {.values = "IVMABRHLKT", .code = 1, .status = kNotServed, .at = parttest::Point{0, 0}},
        // Walls further apart than the inner arc is wide: the fork's square roots have no value.
        {.values = "IVMABRHLKT",
         .label = "widewalls",
         .changes = "V(12) = 70",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRHLKT: IVMABRHLKT_VIEW1: half the clear width V(12)/2 = 35 is beyond the inner arc's radius "
                  "V(13) = 30: the legs never meet the fork's arcs"},
        // Every code refuses what the model or view 4 refuses: view 2 drew the fork, view 3 the body
        // whose sections cross, the model built the waist that view 4 cannot end its arc on.
        {.values = "IVMABRHLKT",
         .label = "widewalls",
         .changes = "V(12) = 70",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRHLKT: IVMABRHLKT_VIEW2: the inner arc V(13) = 30 about V(15) = 0 does not meet the wall's "
                  "inner face V(12)/2 = 35"},
        {.values = "IVMABRHLKT",
         .label = "highmiddle",
         .changes = "V(22) = 120",
         .code = 31,
         .status = kRefused,
         .fault = "IVMABRHLKT: IVMABRHLKT_VIEW3: the body's sections from its lower end V(16) - V(17) = -160 up V(21) "
                  "= 20, V(22) = 120 and to the waist at -50 (V(25) = 110) must rise in that order"},
        {.values = "IVMABRHLKT",
         .label = "widewaist",
         .changes = "V(24) = 144",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRHLKT: IVMABRHLKT_VIEW1: the outer arc V(13) + V(14) = 40 about V(15) = 0 does not meet the "
                  "side under the bracket V(24)/2 = 72"},
        // The model's solids the kernel cannot build and view 6's lower section of no width,
        // refused naming the values (the model built no solid or an open or flat one).
        {.values = "IVMABRHLKT",
         .label = "noclearwidth",
         .changes = "V(12) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRHLKT: IVMABRHLKT_VIEW1: the clear width V(12) = 0 must be above 0.002"},
        {.values = "IVMABRHLKT",
         .label = "highmiddle",
         .changes = "V(22) = 120",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRHLKT: IVMABRHLKT_VIEW1: the body's sections from its lower end V(16) - V(17) = -160 up V(21) "
                  "= 20, V(22) = 120 and to the waist at -50 (V(25) = 110) must rise in that order, the middle section "
                  "starting below the bracket's foot V(15) - V(13) - V(14) = -40"},
        // A waist starting above the bracket's foot (y = -10) lies behind the bracket: the middle
        // section runs up to the bracket in every code.
        {.values = "IVMABRHLKT",
         .label = "hiddenwaist",
         .changes = "V(25) = 150",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kFork, kBoss, kBoss2, kBody}},
        {.values = "IVMABRHLKT",
         .label = "hiddenwaist",
         .changes = "V(25) = 150",
         .code = 21,
         .at = kLower,
         .extents = kView2},
        {.values = "IVMABRHLKT",
         .label = "hiddenwaist",
         .changes = "V(25) = 150",
         .code = 41,
         .at = kLower,
         .extents = kView4},
        // A lower section running up past the middle section's start merges with it in one step: at
        // the middle section's start y = -130 where that is the wider, at the lower section's top
        // y = -127.5 where that is; refused where the merged step comes to the bracket's foot.
        {.values = "IVMABRHLKT",
         .label = "lowpast",
         .changes = "V(21) = 32.5",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kFork, kBoss, kBoss2, kBody}},
        {.values = "IVMABRHLKT", .label = "lowpast", .changes = "V(21) = 32.5", .code = 21, .at = kLower},
        {.values = "IVMABRHLKT", .label = "lowpast", .changes = "V(21) = 32.5", .code = 41, .at = kLower},
        {.values = "IVMABRHLKT",
         .label = "widelowpast",
         .changes = "V(19) = 50\nV(21) = 32.5",
         .code = 13,
         .at = kBom,
         .solids = 4,
         .boxes = {kFork, kBoss, kBoss2, {-25, -160, -25, 25, -35, 25}}},
        {.values = "IVMABRHLKT",
         .label = "widelowpast",
         .changes = "V(19) = 50\nV(21) = 32.5",
         .code = 21,
         .at = kLower},
        {.values = "IVMABRHLKT",
         .label = "widelowpast",
         .changes = "V(19) = 50\nV(21) = 32.5",
         .code = 41,
         .at = kLower},
        {.values = "IVMABRHLKT",
         .label = "flushlowpast",
         .changes = "V(19) = 44\nV(21) = 40",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kFork, kBoss, kBoss2, kBody}},
        {.values = "IVMABRHLKT",
         .label = "flushlowpast",
         .changes = "V(19) = 44\nV(21) = 40",
         .code = 21,
         .at = kLower},
        {.values = "IVMABRHLKT",
         .label = "lowtofoot",
         .changes = "V(19) = 50\nV(21) = 125",
         .code = 41,
         .status = kRefused,
         .fault = "IVMABRHLKT: IVMABRHLKT_VIEW4: the body's sections from its lower end V(16) - V(17) = -160 up V(21) "
                  "= 125, V(22) = 30 buried in the wider lower section up to V(21) = 125 and to the waist at -50"},
        {.values = "IVMABRHLKT",
         .label = "lowtofoot",
         .changes = "V(19) = 50\nV(21) = 125",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRHLKT: IVMABRHLKT_VIEW1: the body's sections from its lower end V(16) - V(17) = -160 up V(21) "
                  "= 125, V(22) = 30 buried"},
        {.values = "IVMABRHLKT",
         .label = "thinboss",
         .changes = "V(23) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVMABRHLKT: IVMABRHLKT_VIEW1: the boss extent V(23) = 0.001 must be above 0.002 (0: the plain form)"},
        {.values = "IVMABRHLKT",
         .label = "nolower",
         .changes = "V(19) = 0",
         .code = 61,
         .status = kRefused,
         .fault = "IVMABRHLKT: IVMABRHLKT_VIEW6: the lower section width V(19) = 0 must be above 0"},
    },
    parttest::withModeTwo(parttest::thisSeries()));

PARTTEST_FAMILY_TABLE(IVMABRHLKT, kTable);

// The plain form keeps the width 50 down to y = -60 and shows the circle of diameter 50 from
// below; the other narrows to 36 from y = -40 and has view 4's fillets of radius 3.
TEST(IVMABRHLKT, PlainForm) {
    const auto& v2 = kTable.result("IVMABRHLKT", 21).drawing;
    const auto& plain2 = kTable.result("IVMABRHLKT-plain", 21).drawing;
    EXPECT_EQ(plain2.lineEndsAt(25, -60), 2);
    EXPECT_EQ(v2.lineEndsAt(18, -40), 2);
    EXPECT_EQ(v2.lineEndsAt(18, -50), 2);
    EXPECT_EQ(kTable.result("IVMABRHLKT", 61).drawing.circleRadii(), (std::multiset<double>{20}));
    EXPECT_EQ(kTable.result("IVMABRHLKT-plain", 61).drawing.circleRadii(), (std::multiset<double>{20, 25}));
    EXPECT_EQ(kTable.result("IVMABRHLKT", 41).drawing.arcsOfRadius(3), 2);
    EXPECT_EQ(kTable.result("IVMABRHLKT-plain", 41).drawing.arcsOfRadius(3), 0);
}

// A hidden waist: view 2's middle section steps out to the bracket at its foot y = -40, view 4's
// meets the outer arc of radius 40 at x = 22; neither draws the side 18 off the axis.
TEST(IVMABRHLKT, HiddenWaist) {
    const auto& v2 = kTable.result("IVMABRHLKT", 21, "hiddenwaist").drawing;
    const auto& v4 = kTable.result("IVMABRHLKT", 41, "hiddenwaist").drawing;
    EXPECT_EQ(v2.lineEndsAt(22, -40), 2);
    EXPECT_EQ(v2.lineEndsAt(18, -40), 0);
    EXPECT_EQ(v4.lineEndsAt(22, -130), 3);
    EXPECT_EQ(v4.lineEndsAt(18, -10), 0);
}

// Merged lower sections: one step across the wider of the two, no edge where the buried one ended,
// and none at all where both are 44 wide.
TEST(IVMABRHLKT, LowerSectionPastMiddle) {
    for (int code : {21, 41}) {
        const auto& narrow = kTable.result("IVMABRHLKT", code, "lowpast").drawing;
        EXPECT_EQ(narrow.lineEndsAt(22, -130), 3) << code;
        EXPECT_EQ(narrow.lineEndsAt(20, -130), 2) << code;
        EXPECT_EQ(narrow.lineEndsAt(20, -127.5), 0) << code;
        const auto& wide = kTable.result("IVMABRHLKT", code, "widelowpast").drawing;
        EXPECT_EQ(wide.lineEndsAt(25, -127.5), 3) << code;
        EXPECT_EQ(wide.lineEndsAt(22, -127.5), 2) << code;
        EXPECT_EQ(wide.lineEndsAt(22, -130), 0) << code;
    }
    const auto& flush = kTable.result("IVMABRHLKT", 21, "flushlowpast").drawing;
    EXPECT_EQ(flush.lineEndsAt(22, -130), 2);
    EXPECT_EQ(flush.lineEndsAt(-22, -130), 2);
    EXPECT_EQ(flush.lineEndsAt(22, -120), 0);
}

// V(23) = 0: the boss in view 3 spans the bracket's full extent and has no sides.
TEST(IVMABRHLKT, FullBoss) {
    const auto& boss = kTable.result("IVMABRHLKT", 31).drawing;
    const auto& full = kTable.result("IVMABRHLKT-fullboss", 31).drawing;
    EXPECT_EQ(boss.of("LINE", true).size(), full.of("LINE", true).size() + 4);
    EXPECT_EQ(boss.horizontalAt(15), (std::pair<double, double>{-10, 10}));
    EXPECT_EQ(full.horizontalAt(15), (std::pair<double, double>{-25, 25}));
    EXPECT_EQ(kTable.result("IVMABRHLKT", 22).report["entities"], kTable.result("IVMABRHLKT", 21).report["entities"]);
}

// The model builds in the nine-character set "IVMABRHLK", in modes 1 and 3 alike.
TEST(IVMABRHLKT_Models, Sets) {
    EXPECT_EQ(kTable.result("IVMABRHLKT", 11).report["model"]["sets"], json::array({"IVMABRHLK"}));
    EXPECT_EQ(kTable.result("IVMABRHLKT", 13).report["model"]["sets"], json::array({"IVMABRHLK"}));
}

}  // namespace ivmabrhlkt_test
