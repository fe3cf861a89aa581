// IVSYVS1KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, a collar wider than the ring drawn and built, and the facts checked
// by hand (the 2D set's name, the simplified model's seven entries, the third screw's turn).
//
// The main set: housing x 0..100, 160 high, flange +-70, its bottom face 70 below the block's
// centre, which lies 10 below the placement origin (so at y = -80 and y = -10 in the drawings and
// the model); block x 100..220, y -40..40 from its centre; boss 40 at x = 90 with the ring
// attachment from 105 to 145 above the block's centre.
#include <gtest/gtest.h>

#include <string>

#include "../tests/sy_edges.h"
#include "../tests/sy_watch.h"
#include "parttest/family_table.h"

namespace vs1_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

const Point kA{0, -80}, kB{0, -70}, kBom{0, -80, 0};
const std::string kBody = "solid_surface_deepskyblue4", kFittings = "solid_surface_azure3";

// Front view: the axis line 1.05 x 110 about x = 110 at the block's centre (y = -10), the bottom
// face at -80, the ring's vertical centre line up to 1.05 x 20 above its middle (y = 95 + 20 + 21).
// Side views: the horizontal axis line +-1.05 x 70, the vertical one 1.05 x 87.5 about the boss's
// half height (y = -10 - 70 + 87.5), the ring's centre line up to 136. Top and bottom views: the
// flange +-70, the axis line from -5.5 to 225.5.
const parttest::Extents kFront{-5.5, -80, 225.5, 136};
// The rear view's line at 0.5 x BlockSideHeight - HousingLength lies 5 below the housing.
const parttest::Extents kRear{-225.5, -85, 5.5, 136};
const parttest::Extents kSide{-73.5, -84.375, 73.5, 136};
const parttest::Extents kPlan{-5.5, -70, 225.5, 70};

// The profile solids, 10 below their values: housing, block, lug, rib (its upper corners inside
// the block), web (from 1 below the block's top), boss (a cone from 40 to 24 over 15).
const Box kHousing{0, -80, -70, 100, 80, 70};
const Box kHousingLong{0, -80, -70, 108, 80, 70};
const Box kBlock{100, -50, -45, 220, 30, 45};
const Box kLug{100, -30, 45, 200, 10, 60};
const Box kRib{100, -60, -10, 160, -30, 10};
const Box kWeb{100, 29, -20, 180, 80, 20};
const Box kBoss{70, 80, -20, 110, 95, 20};
// The block, lug, rib and web with the housing's face at 145 (the web's profile from 55, inside it).
const Box kBlockShort{145, -50, -45, 220, 30, 45}, kLugShort{145, -30, 45, 200, 10, 60};
const Box kRibShort{145, -60, -10, 160, -30, 10}, kWebFromHousing{55, 29, -20, 180, 80, 20};
// The third large screw's disc, turned by 270 degrees: along +y from 20 (its point) to 20 + 13 - 2.
const Box kScrew3Disc{190, 20, -25, 210, 31, -5};
// Ring attachment: ring 32 across from the boss top (95) to 40 above it.
const Box kWhole{0, -80, -70, 220, 135, 70};

// Kernel solids: the six profile solids, the ring 2, each of the 11 socket heads 4.
const parttest::Table kTable(
    "IVSYVS1KT",
    sytest::joined(
        {
            {.values = "IVSYVS1KT",
             .code = 11,
             .at = kBom,
             .solids = 6 + 2 + 44,
             .styles = {{kBody, 6}, {kFittings, 46}},
             .boxes = {kHousing, kBlock, kLug, kRib, kWeb, kBoss, kScrew3Disc},
             .whole = kWhole},
            {.values = "IVSYVS1KT",
             .code = 13,
             .at = kBom,
             .solids = 8,
             .styles = {{kBody, 6}, {kFittings, 2}},
             .boxes = {kHousingLong, kBlock, kLug, kRib, kWeb, kBoss},
             .whole = kWhole},
            {.values = "IVSYVS1KT", .code = 21, .at = kA, .extents = kFront},
            {.values = "IVSYVS1KT", .code = 23, .at = kA, .extents = kFront},
            {.values = "IVSYVS1KT", .code = 31, .at = kB, .extents = kPlan},
            {.values = "IVSYVS1KT", .code = 33, .at = kB, .extents = kPlan},
            {.values = "IVSYVS1KT", .code = 41, .at = kA, .extents = kSide},
            {.values = "IVSYVS1KT", .code = 43, .at = kA, .extents = kSide},
            {.values = "IVSYVS1KT", .code = 51, .at = kA, .extents = kSide},
            {.values = "IVSYVS1KT", .code = 53, .at = kA, .extents = kSide},
            {.values = "IVSYVS1KT", .code = 61, .at = kB, .extents = kPlan},
            {.values = "IVSYVS1KT", .code = 63, .at = kB, .extents = kPlan},
            {.values = "IVSYVS1KT", .code = 71, .at = kA, .extents = kRear},
            {.values = "IVSYVS1KT", .code = 73, .at = kA, .extents = kRear},
            {.values = "IVSYVS1KT", .code = 81, .status = kNotServed, .at = Point{0, 0}},
            {.values = "IVSYVS1KT", .code = 12, .status = kNotServed},
            {.values = "IVSYVS1KT", .code = 22, .status = kNotServed},
            // A pad that ends on the housing's front face (220 - 120 = 100) has no length: the top
            // view draws none (its fillets failed in a 2D routine on lines of no length).
            {.values = "IVSYVS1KT", .label = "nopad", .changes = "V(35) = 120", .code = 31, .at = kB},
            // A lug whose outer face lies in the block's side has no thickness: both models go
            // without it, naming the value (its flat profile raised a kernel message box and the
            // lug was not built); the views draw its lines on the block's side.
            {.values = "IVSYVS1KT",
             .label = "flatlug",
             .changes = "V(27) = 45\nV(28) = 260",
             .code = 11,
             .note = "left out the lug (V(27) = V(17)/2: no thickness)",
             .at = kBom,
             .solids = 5 + 2 + 44},
            {.values = "IVSYVS1KT",
             .label = "flatlug",
             .changes = "V(27) = 45\nV(28) = 260",
             .code = 13,
             .note = "left out the lug (V(27) = V(17)/2: no thickness)",
             .at = kBom,
             .solids = 7},
            {.values = "IVSYVS1KT", .label = "flatlug", .changes = "V(27) = 45\nV(28) = 260", .code = 51, .at = kA},
            // The rib from the housing's face V(36) = 100 to V(29): ending at the face it has no length
            // (the models failed "the rib was not built", naming no value, while the views drew it);
            // ending before it, it lies within the housing (the side view's outline ran into the
            // housing to its end). The models go without it, naming it; the side views run the
            // outline down the face. Behind the housing's rear face every code refuses it.
            {.values = "IVSYVS1KT",
             .label = "flatrib",
             .changes = "V(29) = 100",
             .code = 11,
             .note = "left out the rib (V(29) - V(36) = 0: a rib of no length)",
             .at = kBom,
             .solids = 5 + 2 + 44},
            {.values = "IVSYVS1KT",
             .label = "flatrib",
             .changes = "V(29) = 100",
             .code = 13,
             .note = "left out the rib (V(29) - V(36) = 0: a rib of no length)",
             .at = kBom,
             .solids = 7},
            {.values = "IVSYVS1KT",
             .label = "ribinside",
             .changes = "V(29) = 80",
             .code = 11,
             .note = "left out the rib (V(29) - V(36) = -20: the rib lies within the housing)",
             .at = kBom,
             .solids = 5 + 2 + 44},
            {.values = "IVSYVS1KT", .label = "ribinside", .changes = "V(29) = 80", .code = 21, .at = kA},
            // The bottom and end views draw no rib and no foot under it where the models have none
            // (they drew them whatever V(29) was).
            {.values = "IVSYVS1KT",
             .label = "flatrib",
             .changes = "V(29) = 100",
             .code = 51,
             .at = kA,
             .extents = kSide},
            {.values = "IVSYVS1KT",
             .label = "flatrib",
             .changes = "V(29) = 100",
             .code = 61,
             .at = kB,
             .extents = kPlan},
            {.values = "IVSYVS1KT", .label = "ribinside", .changes = "V(29) = 80", .code = 51, .at = kA},
            {.values = "IVSYVS1KT", .label = "ribinside", .changes = "V(29) = 80", .code = 61, .at = kB},
            {.values = "IVSYVS1KT",
             .label = "shortlug",
             .changes = "V(36) = 199",
             .code = 11,
             .note = "left out the rib (V(29) - V(36) = -39: the rib lies within the housing)",
             .at = kBom},
            {.values = "IVSYVS1KT",
             .label = "ribbehind",
             .changes = "V(29) = -5",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYVS1KT: the rib's end V(29) = -5 must not lie behind the housing's rear face (x = 0): a "
                      "rib ending before the housing's face V(36) = 100 lies within the housing"},
            {.values = "IVSYVS1KT",
             .label = "flatboss",
             .changes = "V(57) = 160",
             .code = 11,
             .note = "left out the boss (its height V(57) - V(12) = 0: none)",
             .at = kBom,
             .solids = 5 + 2 + 44},
            {.values = "IVSYVS1KT",
             .label = "flatboss",
             .changes = "V(57) = 160",
             .code = 13,
             .note = "left out the boss (its height V(57) - V(12) = 0: none)",
             .at = kBom,
             .solids = 7},
            // The web stands from the block's top V(19) + V(15) = 110 up to the housing's top: flush it
            // is a line in the views and 1.0 high in the models (from inside the block); a block rising
            // above the housing is refused in every code (the views drew the web upside down, the
            // models' web came out of no height at 109, naming no value).
            // The housing's top 40 above the axis leaves row 1, 70 above it, in the air: the detailed
            // model goes without its two heads, and the front view without the row.
            {.values = "IVSYVS1KT",
             .label = "flushblock",
             .changes = "V(12) = 110",
             .code = 11,
             .note = "left out a screw head (its row V(43) = 70 above the axis, V(39) = 45 across, does not reach "
                     "onto the housing's front face); left out a screw head (its row V(43) = 70 above the axis, "
                     "V(38) = 45 across, does not reach onto the housing's front face)",
             .at = kBom,
             .solids = 44},
            {.values = "IVSYVS1KT", .label = "flushblock", .changes = "V(12) = 110", .code = 21, .at = kA},
            // The ring's lowest point, its top V(63) = 40 less the ring V(60), must reach the collar's top
            // V(61) = 18 or the base cone's top, the ring's top less its wire 8 and its hole V(59) = 12: a
            // ring 16.5 across would stand 3.5 above the cone in the air, refused in every code; one 22.5
            // across reaches into the collar and builds.
            {.values = "IVSYVS1KT", .label = "ringoncollar", .changes = "V(60) = 22.5", .code = 11, .at = kBom},
            {.values = "IVSYVS1KT", .label = "ringoncollar", .changes = "V(60) = 22.5", .code = 21, .at = kA},
            {.values = "IVSYVS1KT",
             .label = "ringabovecollar",
             .changes = "V(60) = 16.5",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYVS1KT: the ring's lowest point, its top V(63) less the ring V(60) = 23.5, must reach the "
                      "collar's top V(61) = 18 or the base cone's top V(63) - 2 V(64) - V(59) = 20: the ring would "
                      "stand in the air"},
            {.values = "IVSYVS1KT",
             .label = "ringabovecollar",
             .changes = "V(60) = 16.5",
             .code = 41,
             .status = kRefused,
             .fault = "IVSYVS1KT: the ring's lowest point, its top V(63) less the ring V(60) = 23.5, must reach the "
                      "collar's top V(61) = 18 or the base cone's top V(63) - 2 V(64) - V(59) = 20: the ring would "
                      "stand in the air"},
            {.values = "IVSYVS1KT",
             .label = "blockabovehousing",
             .changes = "V(12) = 109",
             .code = 13,
             .status = kRefused,
             .fault = "IVSYVS1KT: the block's top V(19) + V(15) = 110 must not rise above the housing's top V(12) = "
                      "109: the web stands between them"},
            {.values = "IVSYVS1KT",
             .label = "blockabovehousing",
             .changes = "V(12) = 100",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYVS1KT: the block's top V(19) + V(15) = 110 must not rise above the housing's top V(12) = "
                      "100: the web stands between them"},
            // A web ending on the block's top before the housing's face V(36) = 100 stands out of the
            // face above its sloped edge's crossing: the models build that part, the front view turns
            // its outline up the face (the detailed model's web was not built).
            {.values = "IVSYVS1KT", .label = "webinhousing", .changes = "V(34) = 90", .code = 11, .at = kBom},
            {.values = "IVSYVS1KT", .label = "webinhousing", .changes = "V(34) = 90", .code = 13, .at = kBom},
            {.values = "IVSYVS1KT", .label = "webinhousing", .changes = "V(34) = 90", .code = 21, .at = kA},
            {.values = "IVSYVS1KT", .label = "webinhousing", .changes = "V(34) = 90", .code = 31, .at = kB},
            // A web whose sloped edge rises to the housing's top within the face V(36) = 145 stands out
            // of the face below the edge's crossing: the models build it from inside the housing (their
            // webs' profiles crossed themselves: "the web was not built"), the front view runs its
            // outline up the face to the housing's corner, the top view draws the web from the face.
            {.values = "IVSYVS1KT",
             .label = "webunderface",
             .changes = "V(36) = 145",
             .code = 11,
             .at = kBom,
             .solids = 6 + 2 + 44,
             .boxes = {{0, -80, -70, 145, 80, 70}, kBlockShort, kLugShort, kRibShort, kWebFromHousing, kBoss}},
            {.values = "IVSYVS1KT",
             .label = "webunderface",
             .changes = "V(36) = 145",
             .code = 13,
             .at = kBom,
             .solids = 8,
             .boxes = {{0, -80, -70, 153, 80, 70}, kBlockShort, kLugShort, kRibShort, kWebFromHousing, kBoss}},
            {.values = "IVSYVS1KT", .label = "webunderface", .changes = "V(36) = 145", .code = 21, .at = kA},
            {.values = "IVSYVS1KT", .label = "webunderface", .changes = "V(36) = 145", .code = 31, .at = kB},
            // A collar wider than the ring is the ring's foot, in the side views too (every code
            // refused it, once).
            {.values = "IVSYVS1KT", .label = "widecollar", .changes = "V(58) = 40", .code = 51, .at = kA},
        },
        // Sets the views and models cannot take, refused by name before anything is drawn or built
        // (each failed in a 2D routine or the kernel, naming no value), and nearby sets that draw.
        syedges::edgeRows(
            "IVSYVS1KT",
            {
                {"noflange", "V(11) = 0", 31, "IVSYVS1KT: the flange's width V(11) = 0 must be above 0"},
                // The lug's outer face a fillet's radius inside the flange's edge (70 - 65 = 5):
                // the corner's fillet took the whole line (error 123 in the 2D routine).
                {"lugatfillet", "V(27) = 65", 31,
                 "IVSYVS1KT: the fillets V(32) = 5 must differ from V(11)/2 - V(27) = 5: the first would take "
                 "that whole line"},
                {"lugatfillet", "V(27) = 65", 61,
                 "IVSYVS1KT: the fillets V(32) = 5 must differ from V(11)/2 - V(27) = 5: the first would take "
                 "that whole line"},
                {"lugatfillet", "V(27) = 65", 11,
                 "IVSYVS1KT: the fillets V(32) = 5 must differ from V(11)/2 - V(27) = 5: the first would take "
                 "that whole line"},
                {"lug64", "V(27) = 64", 31, "", kB},
                // The lug's outer face a fillet's radius past the flange's edge (75 - 70 = 5): the same.
                {"lugpastfillet", "V(27) = 75", 61,
                 "IVSYVS1KT: the fillets V(32) = 5 must differ from V(27) - V(11)/2 = 5: the first would take "
                 "that whole line"},
                {"lug76", "V(27) = 76", 61, "", kB},
                {"nolength", "V(28) = 0", 21, "IVSYVS1KT: the overall length V(28) = 0 must be above 0"},
                // A lug ending on the housing's face has no length (the detailed model's lug was not
                // built); 1 long it builds, and a block shorter than the lug's end gap too.
                {"luginhousing", "V(36) = 200", 11,
                 "IVSYVS1KT: the lug's end V(28) - V(30) = 200 must differ from the housing's face V(36) = 200 by "
                 "more than 0.001: a lug of no length is not built"},
                {"luginhousing", "V(36) = 200", 31,
                 "IVSYVS1KT: the lug's end V(28) - V(30) = 200 must differ from the housing's face V(36) = 200 by "
                 "more than 0.001: a lug of no length is not built"},
                {"shortblock", "V(28) = 110", 11, "", kBom},
                {"widecollar", "V(58) = 96", 31, "", kB},
                // A neck ending below the ring's foot reaches up to it (refused in every code, once).
                {"highring", "V(63) = 160", 21, "", kA},
                // The boss of no height (its top on the housing's top; it was "not built"): every code
                // goes without it, the ring standing on the housing's top (the models: the rows above).
                {"flatboss", "V(57) = 160", 21, "", kA},
                {"flatboss", "V(57) = 160", 31, "", kB},
                {"flatboss", "V(57) = 160", 41, "", kA},
                {"flatboss", "V(57) = 160", 71, "", kA},
                {"lowboss", "V(57) = 161", 13, "", kBom},
                {"sunkboss", "V(57) = 150", 11, "", kBom},
                {"thickwire", "V(64) = 16", 11, "IVSYVS1KT: the ring's half wire V(64) = 16 must be below V(60)/4 = 8"},
                {"wireovertop", "V(59) = 24\nV(60) = 36\nV(64) = 8.5", 11,
                 "IVSYVS1KT: the ring's half wire V(64) = 8.5 must be below V(63)/2 - V(59)/2 = 8"},
                {"noheads", "V(65) = 0", 71, "IVSYVS1KT: the screw heads' height V(65) = 0 must be above 0"},
            })));
PARTTEST_FAMILY_TABLE(IVSYVS1KT, kTable);

// The 2D set bears the series' name without the digit, also when nothing is drawn; the 3D set the
// family's.
TEST(IVSYVS1KT, SetNames) {
    EXPECT_EQ(kTable.result("IVSYVS1KT", 22).report["sets"], json::array({"IVSYVSKT  "}));
    EXPECT_TRUE(kTable.result("IVSYVS1KT", 22).report["entities"].empty());
    EXPECT_EQ(kTable.result("IVSYVS1KT", 21).report["sets"], json::array({"IVSYVSKT  "}));
    EXPECT_EQ(kTable.result("IVSYVS1KT", 13).report["model"]["sets"], json::array({"IVSYVS1KT"}));
}

// The rear view is the front view mirrored, but for the lug: two lines in its place.
TEST(IVSYVS1KT, RearViewMirrorsTheFrontWithoutTheLug) {
    const parttest::Drawing& front = kTable.result("IVSYVS1KT", 21).drawing;
    const parttest::Drawing& rear = kTable.result("IVSYVS1KT", 71).drawing;
    EXPECT_EQ(front.lineEndsAt(200, 0), 1);  // the lug's outer face ends at LugEndGap
    EXPECT_EQ(rear.lineEndsAt(-200, 0), 0);
    // The pad's end at x = 30 - 220 from the block's top, and the line at 25 - 100 from the
    // front face to the end face.
    EXPECT_EQ(rear.lineEndsAt(-190, 30), 1);
    EXPECT_EQ(rear.lineEndsAt(-190, 15), 1);
    EXPECT_EQ(rear.lineEndsAt(-100, -85), 1);
    EXPECT_EQ(rear.lineEndsAt(-220, -85), 1);
}

// A rib ending within the housing: the side view's outline runs down the housing's face to the
// block's bottom, not into the housing to the rib's end.
TEST(IVSYVS1KT, RibWithinTheHousingLeavesTheOutlineOnTheFace) {
    const parttest::Drawing& d = kTable.result("IVSYVS1KT", 21, "ribinside").drawing;
    EXPECT_EQ(d.lineEndsAt(80, -50), 0);
    EXPECT_EQ(d.lineEndsAt(100, -50), 2);
}

// Without a rib the bottom view draws no rib's end and no foot (the rib's corner at 200, 10 and the
// foot's at 200, 20), the end view no foot (its corners beside the rib at 10 and 20 across, 60 below
// R) and none of the foot's two centre lines.
TEST(IVSYVS1KT, NoRibDrawsNoRibFromBelowOrTheEnd) {
    const parttest::Drawing& below = kTable.result("IVSYVS1KT", 61).drawing;
    const parttest::Drawing& end = kTable.result("IVSYVS1KT", 51).drawing;
    EXPECT_EQ(below.lineEndsAt(200, 10), 2);
    EXPECT_EQ(below.lineEndsAt(200, 20), 1);
    EXPECT_EQ(end.lineEndsAt(20, -60), 2);
    for (const char* label : {"flatrib", "ribinside"}) {
        const parttest::Drawing& noRibBelow = kTable.result("IVSYVS1KT", 61, label).drawing;
        const parttest::Drawing& noRibEnd = kTable.result("IVSYVS1KT", 51, label).drawing;
        EXPECT_EQ(noRibBelow.lineEndsAt(200, 10) + noRibBelow.lineEndsAt(200, 20), 0) << label;
        EXPECT_EQ(noRibEnd.lineEndsAt(20, -60) + noRibEnd.lineEndsAt(-20, -60), 0) << label;
        EXPECT_EQ(end.of("LINE", false).size() - noRibEnd.of("LINE", false).size(), 2u) << label;
    }
}

// The view routines set the hidden-line mode and raise the view value themselves, and put both
// back: the front view's outline and ring at the value found, its screw heads one above; the top
// view's outline at the value found, its ring and pad one above.
const parttest::Table kWatch("IVSYVS1KT",
                             {
                                 {.values = "IVSYVS1KT", .code = 11, .at = kBom},
                                 {.values = "IVSYVS1KT", .code = 13, .at = kBom},
                                 {.values = "IVSYVS1KT", .code = 21, .at = kA},
                                 {.values = "IVSYVS1KT", .code = 31, .at = kB},
                                 {.values = "IVSYVS1KT", .code = 41, .at = kA},
                             },
                             sywatch::watched());
PARTTEST_FAMILY_TABLE(IVSYVS1KT_Watched, kWatch);

TEST(IVSYVS1KT_Watched, ViewsRaiseAndLowerTheViewValue) {
    using sywatch::silhouettes;
    EXPECT_EQ(silhouettes(kWatch, 21), " +0 +0 +1 +1 +1 +1");  // ring, outline; four screw heads
    EXPECT_EQ(silhouettes(kWatch, 31), " +0 +1 +1");           // outline; ring, pad
    EXPECT_EQ(silhouettes(kWatch, 41), " +0 +0");              // the side view leaves the view value alone
    for (int code : {21, 31, 41})
        EXPECT_NE(kWatch.result("IVSYVS1KT", code).err.find(sywatch::kBack), std::string::npos) << code;
}

// The model's group gathers the six profile solids and the ring attachment in mode 3, and adds
// three large and eight small socket heads in mode 1.
TEST(IVSYVS1KT_Watched, ModelGroupEntries) {
    EXPECT_EQ(sywatch::modelGroupEntries(kWatch, "IVSYVS1KT", 13), 7);
    EXPECT_EQ(sywatch::modelGroupEntries(kWatch, "IVSYVS1KT", 11), 18);
}

}  // namespace vs1_test
