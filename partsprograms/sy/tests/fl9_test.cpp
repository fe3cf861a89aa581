// IVSYFL9KT through the real part call, in every view: the plate 480
// with counterbored holes, bosses on the circle 370, the hub 260 with flats 250 chamfered on 330
// (the main set); the size 338 exactly (notches into the rim instead of the counterbores), the
// same values with 338.0001, and the hub circle 260.0001, which the rear view leaves out. View 1
// writes the BOM point half V19 below the origin and answers 3. Through the watched parts library:
// the view levels.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "parttest/family_table.h"
#include "parttest/watch.h"

namespace fl9_test {

using nlohmann::json;
using parttest::kNotServed;
using parttest::Point;
using parttest::Row;

const Point kBelow{0, -240}, kAtR{0, 0};
// Front and rear: the main cross 0.55 V19 = 264 beyond the rim 240.
const parttest::Extents kEnd{-264, -264, 264, 264};
// Top (both routines) and left: the plate +-240 across, the axis line 0.05 V23 = 10 beyond 0 and
// the hub's end 200; the first top view in a frame turned by -90 degrees, the one of 338 along -y.
const parttest::Extents kTop{-240, -210, 240, 10}, kLeft{-10, -240, 210, 240};
// Right (under a half turn) and bottom (under a quarter turn) views.
const parttest::Extents kRight{-210, -240, 10, 240}, kBottom{-240, -10, 240, 210};

std::vector<Row> rows() {
    std::vector<Row> r;
    for (const char* values : {"IVSYFL9KT", "IVSYFL9KT-338", "IVSYFL9KT-338B", "IVSYFL9KT-H"})
        for (int code : {21, 71}) r.push_back({.values = values, .code = code, .at = kBelow, .extents = kEnd});
    r.push_back({.values = "IVSYFL9KT",
                 .label = "V13of140",
                 .changes = "V(13) = 140\nV(37) = 100\nV(12) = 90\nV(11) = 120\nV(20) = 60",
                 .code = 21,
                 .at = kBelow,
                 .extents = kEnd});
    for (int mode : {1, 3})
        r.push_back({.values = "IVSYFL9KT",
                     .code = 10 + mode,
                     .status = kNotServed,
                     .at = Point{0, -240, 0},
                     .bomPointFirst = true});
    r.push_back({.values = "IVSYFL9KT", .code = 23, .at = kBelow, .extents = kEnd});
    r.push_back({.values = "IVSYFL9KT", .code = 73, .at = kBelow, .extents = kEnd});
    for (int mode : {1, 3}) {
        r.push_back({.values = "IVSYFL9KT", .code = 30 + mode, .at = kAtR, .extents = kTop});
        r.push_back({.values = "IVSYFL9KT", .code = 40 + mode, .at = kBelow, .extents = kLeft});
        r.push_back({.values = "IVSYFL9KT", .code = 50 + mode, .at = kBelow, .extents = kRight});
        r.push_back({.values = "IVSYFL9KT", .code = 60 + mode, .at = kAtR, .extents = kBottom});
    }
    r.push_back({.values = "IVSYFL9KT-338", .code = 31, .at = kAtR, .extents = kTop});
    r.push_back({.values = "IVSYFL9KT-338", .code = 41, .at = kBelow, .extents = kLeft});
    r.push_back({.values = "IVSYFL9KT-338", .code = 51, .at = kBelow, .extents = kRight});
    r.push_back({.values = "IVSYFL9KT-338", .code = 61, .at = kAtR, .extents = kBottom});
    r.push_back({.values = "IVSYFL9KT", .code = 81, .status = kNotServed, .at = kAtR});
    r.push_back({.values = "IVSYFL9KT", .code = 12, .status = kNotServed});
    r.push_back({.values = "IVSYFL9KT", .code = 22, .status = kNotServed});
    // The hub's across-corner size V11 is no chamfer: its chamfers meet the flats beyond the hub
    // circle for V11 above 227.274; from 353.553 on they cut nothing and the corners stay square (354
    // was refused in every view); below, the hub circle holds the square (see below).
    for (const char* v : {"353", "354", "500"})
        r.push_back({.values = "IVSYFL9KT",
                     .label = std::string("corners") + v,
                     .changes = std::string("V(11) = ") + v,
                     .code = 21,
                     .at = kBelow,
                     .extents = kEnd});
    // Flats of 143 (the hub circle 260 past their corners, error 86 in the 2D interface once the
    // corners stayed square) and an across-corner size of 225 or 0 (the chamfers start within the
    // hub circle) leave the hub round, each refused before; chamfers that leave flats wider than the
    // hub circle no length are refused in every view.
    for (auto [label, changes] :
         {std::pair{"narrowflats", "V(12) = 143"}, {"corners225", "V(11) = 225"}, {"corners0", "V(11) = 0"}})
        for (int code : {21, 41})
            r.push_back({.values = "IVSYFL9KT", .label = label, .changes = changes, .code = code, .at = kBelow});
    for (int code : {21, 41})
        r.push_back({.values = "IVSYFL9KT",
                     .label = "shortflats",
                     .changes = "V(12) = 268.5\nV(11) = 180",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = "IVSYFL9KT: IVSYFL9KT_VIEW2: the hub's across-corner size V11 = 180 must be above 0.7071 "
                              "V12 = 189.858, where its chamfers leave the flats some length"});
    // Values a view or the model cannot take, refused naming the rule (they failed in a 2D routine
    // or left a piece out without naming a value).
    r.push_back({.values = "IVSYFL9KT",
                 .label = "thinhub",
                 .changes = "V(37) = 0.001",
                 .code = 21,
                 .status = parttest::kRefused,
                 .fault = "IVSYFL9KT: the hub circle V(37) = 0.001 must be above 0.001"});
    // Flats wider than the hub circle leave the chamfered square alone (refused before: the circle
    // meets them nowhere, error 3 in the 2D interface), its side views' outline at the flats with
    // one edge where the chamfers start; the size 338's notches, which run from the hub circle to
    // the flats, still need the flats to cut it.
    for (int code : {21, 41})
        r.push_back(
            {.values = "IVSYFL9KT", .label = "wideflats", .changes = "V(12) = 268.5", .code = code, .at = kBelow});
    for (int code : {21, 41})
        r.push_back({.values = "IVSYFL9KT-338",
                     .label = "wideflats",
                     .changes = "V(12) = 268.5",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = "IVSYFL9KT: IVSYFL9KT_VIEW2_B: the flats V(12) = 268.5 must be below V(37) = 260, where "
                              "the notches of the size 338 run from the hub circle to the flats"});
    // Bosses on a circle 200 across stand within the hub circle 260 (error 5 in the 2D interface's
    // hidden lines, naming no value): refused naming the rule in every view.
    for (int code : {21, 41})
        r.push_back({.values = "IVSYFL9KT",
                     .label = "bossesinhub",
                     .changes = "V(13) = 200",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = "IVSYFL9KT: IVSYFL9KT_VIEW2: the bosses V(33) = 25 on the circle V(13) = 200 must reach "
                              "out of the hub circle V(37)/2 = 130: their half circles lie within it"});
    // Bosses whose half circles' ends lie inside the hub circle stand out of it as caps, cut where
    // the half circle leaves the hub circle and closed by the chord there (each refused before):
    // the inner end cut (hub circle 340), both ends (bosses on 300 too).
    for (int code : {21, 41, 71})
        for (auto [label, changes] : {std::pair{"bossonecut", "V(37) = 340"}, {"bosscaps", "V(13) = 300\nV(37) = 340"}})
            r.push_back({.values = "IVSYFL9KT", .label = label, .changes = changes, .code = code, .at = kBelow});
    // The size 338's notch circles that stay within the rim or miss the flats (errors 3 and 86 in
    // the 2D interface before, naming no value): a pocket cut by the flats; the rim's notch alone,
    // its circle in the corner the chamfer cuts off or clear of the square; a whole pocket circle;
    // a notch and a pocket ending on the chamfers.
    // The information entity lies half the plate V19 below R.
    struct Notch {
        const char* label;
        const char* changes;
        double plate;
    };
    for (auto [label, changes, plate] :
         {Notch{"pocketonflats", "V(19) = 600", 600}, Notch{"rimnotchincorner", "V(18) = 35", 480},
          Notch{"rimnotchonly", "V(18) = 20\nV(25) = 460", 480},
          Notch{"wholepocket", "V(18) = 20\nV(19) = 700\nV(25) = 460", 700},
          Notch{"notchonchamfer", "V(18) = 41.5", 480}, Notch{"pocketonchamfer", "V(18) = 41.5\nV(19) = 600", 600}})
        r.push_back(
            {.values = "IVSYFL9KT-338", .label = label, .changes = changes, .code = 21, .at = Point{0, -plate / 2}});
    r.push_back({.values = "IVSYFL9KT",
                 .label = "flats259",
                 .changes = "V(12) = 259",
                 .code = 21,
                 .at = kBelow,
                 .extents = kEnd});
    return r;
}

const parttest::Table kTable("IVSYFL9KT", rows());
PARTTEST_FAMILY_TABLE(IVSYFL9KT, kTable);

// The distances from R of the centres of the arcs of the radius, to 1e-4.
std::set<double> arcCentres(const parttest::Result& r, double radius) {
    std::set<double> out;
    for (const json& a : r.drawing.of("ARC"))
        if (std::fabs(a["radius"].get<double>() - radius) < 1e-6)
            out.insert(std::round(std::hypot(a["center"][0].get<double>(), a["center"][1].get<double>()) * 1e4) / 1e4);
    return out;
}

// V11 = 338 exactly draws the notches of radius V18 = 45 about the points at radius 210, each
// closed by an arc of the rim 240, and no holes; 338.0001 the holes V14 = 22 (with counterbores 90
// at the same places, partly behind the hub section) and no arc of the rim.
TEST(IVSYFL9KT, SizeOf338ExactlyTakesTheFrontViewWithNotches) {
    const parttest::Result &second = kTable.result("IVSYFL9KT-338", 21), &first = kTable.result("IVSYFL9KT-338B", 21);
    EXPECT_EQ(arcCentres(second, 45), std::set<double>{210.0});
    EXPECT_EQ(second.drawing.arcsOfRadius(240), 4);
    EXPECT_EQ(second.drawing.circleRadii().count(11), 0u);
    EXPECT_EQ(first.drawing.arcsOfRadius(240), 0);
    EXPECT_EQ(first.drawing.circleRadii().count(11), 4u);
}

// The bosses' rounded ends (radius V33 = 25) lie on the circle V13 = 370; V13 = 140 exactly puts
// them on 165 (with a hub section small enough to leave them in sight: circle 100, flats 90,
// chamfers on 120, bore 60).
TEST(IVSYFL9KT, BossesOfTheFrontViewOnTheCircle165ForV13Of140) {
    EXPECT_EQ(arcCentres(kTable.result("IVSYFL9KT", 21), 25), std::set<double>{185.0});
    EXPECT_EQ(arcCentres(kTable.result("IVSYFL9KT", 21, "V13of140"), 25), std::set<double>{82.5});
}

// Rear view: the hub circle 260 drawn up to V37 = 260 and left out at 260.0001; the threaded holes
// M20 with their three-quarter arcs of 0.85 x 20 / 2, the through holes 22.
TEST(IVSYFL9KT, RearViewHubCircleUpTo260) {
    EXPECT_EQ(kTable.result("IVSYFL9KT", 71).drawing.circleRadii().count(130), 1u);
    EXPECT_EQ(kTable.result("IVSYFL9KT-H", 71).drawing.circleRadii().count(130.00005), 0u);
    EXPECT_EQ(kTable.result("IVSYFL9KT-H", 71).drawing.circleRadii().count(130), 0u);
    EXPECT_EQ(kTable.result("IVSYFL9KT", 71).drawing.arcsOfRadius(0.85 * 10), 4);
    EXPECT_EQ(kTable.result("IVSYFL9KT", 71).drawing.circleRadii().count(11), 4u);
}

// The lug's hole V30 = 16 at the depth V29 = 60: its centre lines reach 1.3 of each half-axis, so
// the ellipse is 0.7 V30 across by V30 along the axis in the first top view (about yl = -200 cos 110
// across the axis), V30 across by 1.5 V30 along it in the one of 338, and 0.5 V30 across by V30
// along it in the right view (under the half turn about (-60, 200 sin 110)); the right view of 338,
// unturned, draws it 0.7 V30 across by 1.4 V30 along the axis at the same place.
TEST(IVSYFL9KT, LugHoleEllipses) {
    const double yl = -200 * std::cos(110 * 0.01745329238474369), la = 200 * std::sin(110 * 0.01745329238474369);
    const std::tuple<const char*, int, double, double, double, double> cases[] = {
        {"IVSYFL9KT", 31, yl, -60, 0.7 * 16, 16.0},
        {"IVSYFL9KT-338", 31, yl, -60, 16.0, 1.5 * 16},
        {"IVSYFL9KT", 51, -60, la, 16.0, 0.5 * 16},
        {"IVSYFL9KT-338", 51, -60, la, 1.4 * 16, 0.7 * 16},
    };
    for (const auto& [values, code, cx, cy, wide, high] : cases) {
        double dx = 0, dy = 0;
        for (const json& l : kTable.result(values, code).drawing.of("LINE", false)) {
            const double x0 = l["start"][0], y0 = l["start"][1], x1 = l["end"][0], y1 = l["end"][1];
            if (std::fabs((x0 + x1) / 2 - cx) > 1e-6 || std::fabs((y0 + y1) / 2 - cy) > 1e-6) continue;
            dx = std::max(dx, std::fabs(x1 - x0));
            dy = std::max(dy, std::fabs(y1 - y0));
        }
        EXPECT_NEAR(dx, 1.3 * wide, 1e-6) << values << " " << code;
        EXPECT_NEAR(dy, 1.3 * high, 1e-6) << values << " " << code;
    }
}

parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "sy-watch";
    s.library = SY_WATCH_PARTS;
    return s;
}

const parttest::Table kWatch("IVSYFL9KT",
                             {
                                 {.values = "IVSYFL9KT", .code = 21, .at = kBelow},
                                 {.values = "IVSYFL9KT-338", .code = 21, .at = kBelow},
                                 {.values = "IVSYFL9KT", .code = 31, .at = kAtR},
                                 {.values = "IVSYFL9KT", .code = 41, .at = kBelow},
                                 {.values = "IVSYFL9KT", .code = 51, .at = kBelow},
                                 {.values = "IVSYFL9KT-338", .code = 41, .at = kBelow},
                                 {.values = "IVSYFL9KT-338", .code = 51, .at = kBelow},
                                 {.values = "IVSYFL9KT-338", .code = 61, .at = kAtR},
                                 {.values = "IVSYFL9KT", .code = 61, .at = kAtR},
                                 {.values = "IVSYFL9KT", .code = 71, .at = kBelow},
                             },
                             watched());
PARTTEST_FAMILY_TABLE(IVSYFL9KT_Watched, kWatch);

std::string silhouettes(const char* values, int code) {
    const std::string& err = kWatch.result(values, code).err;
    const std::string head = "silhouettes at view values";
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}

// Front: the rim (and four counterbores), then four bosses, the tab and the lug, then the hub
// section's contour (and four notches) and the bore, the view value 2 higher; top: the hub and the
// plate's outline, then the lug's hole; left: one level; right: as the top view (of the side views
// only the top and right views raise the view value); bottom: one level; rear: the plate, the
// bore and the hub, then the four through holes. The root takes back what the routines added.
TEST(IVSYFL9KT_Watched, ViewLevelsAndTheViewValueBack) {
    EXPECT_EQ(silhouettes("IVSYFL9KT", 21), " +1 +1 +1 +1 +1 +2 +2 +2 +2 +2 +2 +3 +3");
    EXPECT_EQ(silhouettes("IVSYFL9KT-338", 21), " +1 +2 +2 +2 +2 +2 +2 +3 +3 +3 +3 +3 +3");
    EXPECT_EQ(silhouettes("IVSYFL9KT", 31), " +1 +1 +2");
    EXPECT_EQ(silhouettes("IVSYFL9KT", 41), " +1 +1");
    EXPECT_EQ(silhouettes("IVSYFL9KT", 51), " +1 +1 +2");
    EXPECT_EQ(silhouettes("IVSYFL9KT-338", 41), " +1");
    EXPECT_EQ(silhouettes("IVSYFL9KT-338", 51), " +1 +1 +2");
    EXPECT_EQ(silhouettes("IVSYFL9KT-338", 61), " +1");
    EXPECT_EQ(silhouettes("IVSYFL9KT", 61), " +1 +1");
    EXPECT_EQ(silhouettes("IVSYFL9KT", 71), " +1 +1 +1 +2 +2 +2 +2");
    for (const Row& row : kWatch.rows())
        EXPECT_NE(kWatch.result(row.values, row.code).err.find(parttest::watch::kBack), std::string::npos)
            << row.values << " " << row.code;
}

}  // namespace fl9_test
