// IVSYAHKT through the real part call: the table of its codes (modes 1, 3 and 4) with the extents
// of its views, the types and texts that change the drawing, and, through the watched parts
// library, the view value of each piece and what the root leaves behind.
//
// The main set: disc 200 with flats at y = -/+90, hub 110, three lugs with holes 12 on the circle
// 160, pins 12 x 40 from x = 35; type 60, "Pos.1", K1 = K2 = '0'.
#include <gtest/gtest.h>

#include "../tests/sy_watch.h"
#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace ah_test {

using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kInfoA{0, -90};  // views 2, 4, 5, 7: -S/2
const parttest::Point kInfoB{0, -60};  // views 3 and 6: -L2
const parttest::Point kBom{0, -90, 0};

// The modes 1, 3 and 4; not 2.
parttest::Series modesOneThreeFour(parttest::Series s) {
    s.modeFour = true;
    return s;
}

// Front and rear views: the centre cross 0.55 x D1 and 0.55 x S either way; the lugs lie inside
// the disc.
const parttest::Extents kFront{-110, -99, 110, 99};
// The side views before their turn: the body from x = 0 to L2 = 60 with its centre line 3 either
// side, the pins to 75 with their centre lines 2 beyond. View 4: the lugs at -/+D1 cos(W1)/2 reach
// B sin(W1)/2 beyond it, over the flats; views 3 and 6 the disc D1.
const double kLugTop = 92.60254053909222;  // 100 cos 30 + 12 sin 30, with the angle factor of the pieces
const parttest::Extents kSide4{-3, -kLugTop, 77, kLugTop};
const parttest::Extents kSide3{-100, -77, 100, 3};  // turned by -90: (x, y) -> (y, -x)
const parttest::Extents kSide5{-77, -90, 3, 90};    // turned by 180
const parttest::Extents kSide6{-100, -3, 100, 77};  // turned by 90: (x, y) -> (-y, x)
// "Pos.2": views 3 and 6 end the body and the lugs above it at the third flat, y = E = 48.
const parttest::Extents kSide3Pos2{-100, -77, 48, 3};
const parttest::Extents kSide6Pos2{-100, -3, 48, 77};

parttest::Row refused(const char* label, const char* changes, int code, const char* fault) {
    return {.values = "IVSYAHKT", .label = label, .changes = changes, .code = code, .status = kRefused, .fault = fault};
}

parttest::Row view(const char* values, int code, parttest::Point at, std::optional<parttest::Extents> extents) {
    return {.values = values, .code = code, .at = at, .extents = extents};
}

const parttest::Table kTable(
    "IVSYAHKT",
    {
        // View 1 writes the BOM point only.
        {.values = "IVSYAHKT", .code = 11, .status = kNotServed, .at = kBom, .bomOnly = true},
        {.values = "IVSYAHKT", .code = 14, .status = kNotServed, .at = kBom, .bomOnly = true},
        view("IVSYAHKT", 21, kInfoA, kFront),
        view("IVSYAHKT", 23, kInfoA, kFront),
        // Mode 4: every view routine in line width 3 and type 5 (the outline's two arcs and the
        // lugs' three).
        {.values = "IVSYAHKT", .code = 24, .at = kInfoA, .counts = {{"ARC w3 f5", 5}}, .extents = kFront},
        view("IVSYAHKT", 31, kInfoB, kSide3),
        view("IVSYAHKT", 33, kInfoB, kSide3),
        view("IVSYAHKT", 34, kInfoB, kSide3),
        view("IVSYAHKT", 41, kInfoA, kSide4),
        view("IVSYAHKT", 43, kInfoA, kSide4),
        view("IVSYAHKT", 44, kInfoA, kSide4),
        view("IVSYAHKT", 51, kInfoA, kSide5),
        view("IVSYAHKT", 53, kInfoA, kSide5),
        view("IVSYAHKT", 54, kInfoA, kSide5),
        view("IVSYAHKT", 61, kInfoB, kSide6),
        view("IVSYAHKT", 63, kInfoB, kSide6),
        view("IVSYAHKT", 64, kInfoB, kSide6),
        view("IVSYAHKT", 71, kInfoA, kFront),
        view("IVSYAHKT", 73, kInfoA, kFront),
        view("IVSYAHKT", 74, kInfoA, kFront),
        {.values = "IVSYAHKT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},  // not moved
        {.values = "IVSYAHKT", .code = 22, .status = kNotServed},
        {.values = "IVSYAHKT", .code = 25, .status = kNotServed},
        // The third flat, the rim slot and the types 50, 80 and 90 in every view.
        view("IVSYAHKT-pos2", 21, kInfoA, kFront),
        view("IVSYAHKT-pos2", 31, kInfoB, kSide3Pos2),
        view("IVSYAHKT-pos2", 51, kInfoA, kSide5),
        view("IVSYAHKT-pos2", 61, kInfoB, kSide6Pos2),
        view("IVSYAHKT-pos2", 71, kInfoA, kFront),
        view("IVSYAHKT-K10", 21, kInfoA, kFront),
        view("IVSYAHKT-K10", 41, kInfoA, std::nullopt),
        view("IVSYAHKT-50", 21, kInfoA, kFront),
        view("IVSYAHKT-50", 31, kInfoB, std::nullopt),
        view("IVSYAHKT-50", 41, kInfoA, std::nullopt),
        view("IVSYAHKT-50", 51, kInfoA, std::nullopt),
        view("IVSYAHKT-50", 61, kInfoB, std::nullopt),
        view("IVSYAHKT-80", 21, kInfoA, std::nullopt),
        view("IVSYAHKT-80", 31, kInfoB, std::nullopt),
        view("IVSYAHKT-80", 41, kInfoA, std::nullopt),
        view("IVSYAHKT-80", 51, kInfoA, std::nullopt),
        view("IVSYAHKT-80", 61, kInfoB, std::nullopt),
        view("IVSYAHKT-90", 21, kInfoA, std::nullopt),
        view("IVSYAHKT-90", 31, kInfoB, std::nullopt),
        view("IVSYAHKT-90", 41, kInfoA, std::nullopt),
        view("IVSYAHKT-90", 51, kInfoA, std::nullopt),
        view("IVSYAHKT-90", 61, kInfoB, std::nullopt),
        // A type outside the tables draws the main view alone.
        {.values = "IVSYAHKT", .label = "typ85", .changes = "V(11) = 85", .code = 21, .at = kInfoA, .extents = kFront},
        // Flats at or past the disc's rim leave it round: the front and rear views draw its circle
        // whole (the rim slot ends on it, the third flat cuts it), the side views its full height
        // across them (every view refused them).
        {.values = "IVSYAHKT",
         .label = "noflats",
         .changes = "V(18) = 220",
         .code = 21,
         .at = parttest::Point{0, -100},
         .extents = parttest::Extents{-110, -110, 110, 110}},
        {.values = "IVSYAHKT",
         .label = "noflats",
         .changes = "V(18) = 200",
         .code = 41,
         .at = parttest::Point{0, -100}},
        {.values = "IVSYAHKT-pos2",
         .label = "noflats",
         .changes = "V(18) = 220",
         .code = 71,
         .at = parttest::Point{0, -100}},
        {.values = "IVSYAHKT-K10",
         .label = "noflats",
         .changes = "V(18) = 220",
         .code = 21,
         .at = parttest::Point{0, -100}},
        // A third flat past the hub's near side leaves the hub whole; past its far side it would cut
        // the hub away from the disc's centre.
        {.values = "IVSYAHKT", .label = "thirdflatpasthub", .changes = "V(25) = 60", .code = 21, .at = kInfoA},
        refused("thirdflat", "V(25) = -60", 21,
                "IVSYAHKT: IVSYAHKT_VIEW2: the third flat E = -60 must lie beyond the hub's far side -D2/2 = -55"),
        refused("outsidedisc", "V(25) = 120", 71,
                "IVSYAHKT: IVSYAHKT_VIEW7: the third flat E = 120 must cut the disc D1 = 200"),
        // A third flat on the disc's rim: views 2 and 7 refused it, the side views drew it (two answers).
        refused("flatonrim", "V(25) = 100", 21,
                "IVSYAHKT: IVSYAHKT_VIEW2: the third flat E = 100 must cut the disc D1 = 200"),
        refused("flatonrim", "V(25) = 100", 41,
                "IVSYAHKT: IVSYAHKT_VIEW2: the third flat E = 100 must cut the disc D1 = 200"),
        // Slots whose bottom D4 lies inside the hub are cut into its rim (every view refused them).
        {.values = "IVSYAHKT", .label = "slots", .changes = "V(17) = 80", .code = 21, .at = kInfoA, .extents = kFront},
        {.values = "IVSYAHKT", .label = "slots", .changes = "V(17) = 80", .code = 31, .at = kInfoB},
        refused("wideslots", "V(22) = 110", 21,
                "IVSYAHKT: IVSYAHKT_VIEW2: the hub slots V(22) = 110 must be narrower than the hub V(12) = 110: their "
                "sides start on its circle"),
        refused("wideslots", "V(22) = 110", 31,
                "IVSYAHKT: IVSYAHKT_VIEW2: the hub slots V(22) = 110 must be narrower than the hub V(12) = 110: their "
                "sides start on its circle"),
        refused("lugs", "V(19) = 200", 21,
                "IVSYAHKT: IVSYAHKT_VIEW2_B: the lugs B = 200 must be narrower than the disc D1 = 200"),
        // A hub of no diameter, fillets too small to draw: refused naming the rule (the views failed
        // in a 2D routine); fillets of 0 are none.
        refused("nohub", "V(12) = 0", 31, "IVSYAHKT: the hub V(12) = 0 must be above 0"),
        refused("tinyfillets", "V(28) = 0.001", 41, "IVSYAHKT: the fillets V(28) = 0.001 must be above 0.001"),
        {.values = "IVSYAHKT", .label = "nofillets", .changes = "V(28) = 0", .code = 41, .at = kInfoA},
    },
    modesOneThreeFour(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVSYAHKT, kTable);

// Sizes of 0 the views draw a line, circle or filleted outline of (the 2D interface failed on a
// fillet with a side of no length, naming no value): refused naming the rule.
const parttest::Table kRefusals("IVSYAHKT",
                                sytest::zeroSizeRows("IVSYAHKT", {{14, 31, "the disc's length"},
                                                                  {19, 41, "the lugs"},
                                                                  {22, 51, "the hub slots"},
                                                                  {22, 61, "the hub slots"}}),
                                modesOneThreeFour(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVSYAHKT_Refusals, kRefusals);

// The lug holes (radius D5/2) about the disc's centre, in degrees from +y towards -x: type 60
// draws them at 0, -(W1 + 90) and -(W1 + 90 + 2 W2) degrees from the first lug's (-x: 90);
// type 90 four at -(W1 + 90) and each W2 further; type 85 none.
TEST(IVSYAHKT, LugsOfTheFrontView) {
    const std::vector<double> sixty = kTable.result("IVSYAHKT", 21).drawing.circleAngles(6);
    EXPECT_TRUE(parttest::isRing(sixty, 90, 120, 3, 1e-6)) << testing::PrintToString(sixty);
    const std::vector<double> ninety = kTable.result("IVSYAHKT-90", 21).drawing.circleAngles(6);
    EXPECT_TRUE(parttest::isRing(ninety, -30, -60, 4, 1e-6)) << testing::PrintToString(ninety);
    EXPECT_TRUE(kTable.result("IVSYAHKT", 21, "typ85").drawing.circleAngles(6).empty());
    // Three lug ends of radius B/2 with full lugs; "Pos.2" leaves one of the four hub slots out.
    EXPECT_EQ(kTable.result("IVSYAHKT", 21).drawing.arcsOfRadius(12), 3);
}

const parttest::Table kWatch("IVSYAHKT",
                             {
                                 view("IVSYAHKT", 21, kInfoA, kFront),
                                 view("IVSYAHKT-K10", 21, kInfoA, kFront),
                                 view("IVSYAHKT", 41, kInfoA, kSide4),
                                 view("IVSYAHKT-50", 41, kInfoA, std::nullopt),
                                 view("IVSYAHKT", 51, kInfoA, kSide5),
                                 {.values = "IVSYAHKT", .code = 25, .status = kNotServed},
                                 refused("thirdflat", "V(25) = -60", 21,
                                         "IVSYAHKT: IVSYAHKT_VIEW2: the third flat E = -60 must lie beyond the hub's "
                                         "far side -D2/2 = -55"),
                             },
                             modesOneThreeFour(sywatch::watched()));
PARTTEST_FAMILY_TABLE(IVSYAHKT_Watched, kWatch);

std::string silhouettes(const char* values, int code) {
    const std::string& err = kWatch.result(values, code).err;
    const std::string head = "silhouettes at view values";
    const size_t at = err.find(head);
    return at == std::string::npos ? "(none reported)"
                                   : err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}

// View 2: the disc one step up, the lugs one more; a rim slot (K1 = '1') takes a step of its own
// between them. Side views: the pieces before the body, the body one step up, the pieces after
// it one more; type 50 two pins before and one after (view 4); type 60 in view 5 nothing before.
TEST(IVSYAHKT_Watched, ViewValueOfEachPiece) {
    EXPECT_EQ(silhouettes("IVSYAHKT", 21), " +1 +2 +2 +2");
    EXPECT_EQ(silhouettes("IVSYAHKT-K10", 21), " +1 +2 +2 +3 +3 +3");
    EXPECT_EQ(silhouettes("IVSYAHKT", 41), " +1 +1 +1 +1 +2 +2 +3 +3");
    EXPECT_EQ(silhouettes("IVSYAHKT-50", 41), " +1 +1 +2 +3");
    EXPECT_EQ(silhouettes("IVSYAHKT", 51), " +2 +2 +2 +3 +3 +3 +3");
    for (auto [values, code] : {std::pair{"IVSYAHKT", 21}, {"IVSYAHKT-K10", 21}, {"IVSYAHKT", 41}, {"IVSYAHKT", 25}})
        EXPECT_NE(kWatch.result(values, code).err.find(sywatch::kBack), std::string::npos) << values << " " << code;
    // A refused view too.
    EXPECT_NE(kWatch.result("IVSYAHKT", 21, "thirdflat").err.find(sywatch::kBack), std::string::npos);
}

}  // namespace ah_test
