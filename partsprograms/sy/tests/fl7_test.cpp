// IVSYFL7KT through the real part call: the flange drawn in 2D only, on its main set (flange 120
// and 10 thick, lugs ending in radius 10 on the circle 130 from 45 degrees, body 70 to the depth
// 60, arm plate to 35 with the arm 60 wide reaching 80, notched disc 110 with holes 9 on the circle
// 100 from +y, bore 20 at the depth 45) and on the same values with the flange 120.0001, which
// takes the front and rear views of every other size. View 1 writes the BOM point half S18 below
// the origin and answers 3. Through the watched parts library: the view value of each silhouette
// and after each view, and ELL_CENTER_LINES called directly.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "parttest/family_table.h"
#include "parttest/watch.h"

namespace fl7_test {

using nlohmann::json;
using parttest::kNotServed;
using parttest::Point;
using parttest::Row;

const Point kBelow{0, -60}, kAtO{0, 0}, kAbove{0, 60}, kBelowB{0, -60.00005};
// Front and rear: the main centre cross 0.55 S18 = 66 about O; the front view's arm reaches 80.
const parttest::Extents kFront{-66, -66, 80, 66}, kRear{-66, -66, 66, 66};
const double kCrossB = 0.55 * 120.0001;  // the flange 120.0001
const parttest::Extents kFrontB{-kCrossB, -kCrossB, 80, kCrossB}, kRearB{-kCrossB, -kCrossB, kCrossB, kCrossB};
// Top and bottom: from the lugs (-65) to the flange (60), the axis 0.05 S23 = 3 beyond the flange
// face and the body's end (60). Left: the axis from -3 to 63, the lugs' edges at -65 and 65.
const parttest::Extents kTop{-65, -63, 60, 3}, kBottom{-65, -3, 60, 63}, kLeft{-3, -65, 63, 65};
// Right: the bore's ellipse about (-45, 45 / sqrt 2 + 35 / sqrt 2) with its centre line along y
// reaching 1.3 of its half-axis 20 / sqrt 2 / 2 above it.
const double kBoreTop = std::sqrt(0.5 * 45 * 45) + std::sqrt(0.5 * 35 * 35) + 1.3 * std::sqrt(0.5 * 20 * 20) / 2;
const parttest::Extents kRight{-63, -65, 3, kBoreTop};

std::vector<Row> rows() {
    std::vector<Row> r;
    r.push_back({.values = "IVSYFL7KT", .code = 21, .at = kBelow, .extents = kFront});
    r.push_back({.values = "IVSYFL7KT", .code = 73, .at = kBelow, .extents = kRear});
    r.push_back({.values = "IVSYFL7KT-B", .code = 21, .at = kBelowB, .extents = kFrontB});
    r.push_back({.values = "IVSYFL7KT-B", .code = 73, .at = kBelowB, .extents = kRearB});
    for (int mode : {1, 3}) {
        r.push_back({.values = "IVSYFL7KT",
                     .code = 10 + mode,
                     .status = kNotServed,
                     .at = Point{0, -60, 0},
                     .bomPointFirst = true});
        r.push_back({.values = "IVSYFL7KT", .code = 30 + mode, .at = kAtO, .extents = kTop});
        r.push_back({.values = "IVSYFL7KT", .code = 40 + mode, .at = kBelow, .extents = kLeft});
        r.push_back({.values = "IVSYFL7KT", .code = 50 + mode, .at = kBelow, .extents = kRight});
        r.push_back({.values = "IVSYFL7KT", .code = 60 + mode, .at = kAbove, .extents = kBottom});
    }
    r.push_back({.values = "IVSYFL7KT", .code = 23, .at = kBelow, .extents = kFront});
    r.push_back({.values = "IVSYFL7KT", .code = 71, .at = kBelow, .extents = kRear});
    r.push_back({.values = "IVSYFL7KT", .code = 81, .status = kNotServed, .at = kAtO});
    r.push_back({.values = "IVSYFL7KT", .code = 22, .status = kNotServed});
    r.push_back({.values = "IVSYFL7KT", .code = 20, .status = kNotServed});
    // The arm's width V(28) + 50 keeps its 50 at every size: at a tenth the arm is wider than the
    // plate circle, refused before anything is drawn; ten times the size (where the nose ends inside
    // the circle) the cut-outs' fixed radius 36 refuses it.
    const std::vector<int> notLengths{18, 19, 21, 24, 26, 31, 34, 35, 37, 39, 40};
    r.push_back(parttest::scaledCopy({.values = "IVSYFL7KT",
                                      .code = 21,
                                      .status = parttest::kRefused,
                                      .fault = "IVSYFL7KT: IVSYFL7KT_VIEW2: the arm's half width (V(28) + 50)/2 = "
                                               "25.5 with V(28) = 1 must be at most the plate circle's radius "
                                               "V(36)/2 = 3.5"},
                                     {"tenth", 0.1}, notLengths));
    r.push_back(
        parttest::scaledCopy({.values = "IVSYFL7KT-B",
                              .code = 21,
                              .status = parttest::kRefused,
                              .fault = "IVSYFL7KT: IVSYFL7KT_VIEW2_B: the hole circle's radius S12/2 = 500 lies 464 "
                                       "from the cut-outs' centre at the fixed radius 36, not less than 2 x S41 = "
                                       "160, so the notches' arcs S41 and the cut-outs' do not meet"},
                             parttest::kTenfold, notLengths));
    // A plate circle of 66 leaves the arm's edge 13.7 from the middle, less than the nose's
    // flank of 14.1 across: the flank runs on past the circle to the edge's line, which closes the
    // nose back to the circle (the rule refused it in every view; the 2D routine failed with error
    // 86 there). 61 leaves the edge 5.5 from the middle under the nose. A plate 136 with the nose 37
    // has the flank cut the cap above the edge, the cap's arc standing out between.
    for (int code : {21, 31, 71})
        r.push_back({.values = "IVSYFL7KT",
                     .label = "smallplate",
                     .changes = "V(36) = 66",
                     .code = code,
                     .at = code == 31 ? kAtO : kBelow});
    r.push_back({.values = "IVSYFL7KT", .label = "plate61", .changes = "V(36) = 61", .code = 21, .at = kBelow});
    r.push_back(
        {.values = "IVSYFL7KT", .label = "cutcap", .changes = "V(36) = 136\nV(28) = 37", .code = 21, .at = kBelow});
    r.push_back({.values = "IVSYFL7KT", .label = "plate67", .changes = "V(36) = 67", .code = 21, .at = kBelow});
    // An arm as wide as the plate circle (half width 35) has its edges touch the circle: drawn in
    // every code, the edges running on to the circle; a wider one is refused.
    for (const auto& [values, at] : {std::pair{"IVSYFL7KT", kBelow}, std::pair{"IVSYFL7KT-B", kBelowB}})
        for (int code : {21, 41})
            r.push_back({.values = values, .label = "armatplate", .changes = "V(28) = 20", .code = code, .at = at});
    r.push_back({.values = "IVSYFL7KT",
                 .label = "armpastplate",
                 .changes = "V(28) = 20.002",
                 .code = 61,
                 .status = parttest::kRefused,
                 .fault = "IVSYFL7KT: IVSYFL7KT_VIEW2: the arm's half width (V(28) + 50)/2 = 35.001 with V(28) = "
                          "20.002 must be at most the plate circle's radius V(36)/2 = 35"});
    // A nose whose apex stays inside the plate circle (140, and 106.8 just past where it touches
    // it) stands out nowhere: the arm goes without it, the circle running on from its upper edge
    // (the rule refused it by name); at 106.7 the nose still stands out.
    for (const char* values : {"IVSYFL7KT", "IVSYFL7KT-B"})
        for (auto [label, changes] :
             {std::pair{"noNose", "V(36) = 140"}, {"noseTouching", "V(36) = 106.8"}, {"noseOut", "V(36) = 106.7"}})
            for (int code : {21, 31, 71})
                r.push_back({.values = values,
                             .label = label,
                             .changes = changes,
                             .code = code,
                             .at = code == 31                           ? kAtO
                                   : values == std::string("IVSYFL7KT") ? kBelow
                                                                        : kBelowB});
    // The cut-outs of flanges other than 120 lie about a centre at the fixed radius 36: the rear
    // view of the set scaled by ten or a tenth was refused by name (it failed in the 2D interface's
    // arc crossing); the arm's rules above now refuse both in every view first. A hole circle 110
    // across, 19 from that centre, is refused by the cut-outs' rule in every view (the side views
    // drew it).
    r.push_back(parttest::scaledCopy(
        {.values = "IVSYFL7KT-B",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVSYFL7KT: IVSYFL7KT_VIEW2_B: the hole circle's radius S12/2 = 500 lies 464 from the "
                  "cut-outs' centre at the fixed radius 36, not less than 2 x S41 = 160, so the notches' arcs "
                  "S41 and the cut-outs' do not meet"},
        parttest::kTenfold, notLengths));
    r.push_back(parttest::scaledCopy({.values = "IVSYFL7KT-B",
                                      .code = 73,
                                      .status = parttest::kRefused,
                                      .fault = "IVSYFL7KT: IVSYFL7KT_VIEW2_B: the arm's half width (V(28) + 50)/2 = "
                                               "25.5 with V(28) = 1 must be at most the plate circle's radius "
                                               "V(36)/2 = 3.5"},
                                     {"tenth", 0.1}, notLengths));
    for (int code : {31, 71})
        r.push_back({.values = "IVSYFL7KT-B",
                     .label = "holecircle110",
                     .changes = "V(12) = 110\nV(20) = 115",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = "IVSYFL7KT: IVSYFL7KT_VIEW2_B: the hole circle's radius S12/2 = 55 lies 19 from the "
                              "cut-outs' centre at the fixed radius 36, not less than 2 x S41 = 16, so the notches' "
                              "arcs S41 and the cut-outs' do not meet"});
    // Values a view or the model cannot take, refused naming the rule (they failed in a 2D routine
    // or left a piece out without naming a value).
    // The disc's shape is refused in the side views too, which do not draw it.
    for (int code : {21, 41})
        r.push_back({.values = "IVSYFL7KT",
                     .label = "wideholecircle",
                     .changes = "V(12) = 400",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = "IVSYFL7KT: the hole circle V(12) = 400 must be below V(20) + 2 V(38) = 134, where "
                              "the rear ears of radius V(38) about the holes meet the disc's rim"});
    // Holes on the disc's rim or past it, in the notches' mouths (each refused before by the hole
    // circle inside the rim): their notches' bottom arcs still end inside the rim, the rear ears
    // still meet it; 121 puts the arcs' ends past the rim: the flange 120's notches are then the
    // arcs' parts inside the rim, down to arcs that only just reach into it (every code refused
    // them), while the other sizes' cut-outs need the next notch's flank.
    for (int code : {21, 31, 71})
        for (auto [label, changes] : {std::pair{"holesonrim", "V(12) = 110"}, {"holespastrim", "V(12) = 120"}})
            r.push_back({.values = "IVSYFL7KT",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 31 ? kAtO : kBelow});
    for (int code : {21, 41, 71})
        for (auto [label, changes] : {std::pair{"notchpastrim", "V(12) = 121"}, {"notchjustin", "V(12) = 125.999"}})
            r.push_back({.values = "IVSYFL7KT", .label = label, .changes = changes, .code = code, .at = kBelow});
    // The arcs on the rim (126) or wholly beyond it leave the flange 120's disc whole, no notches,
    // the holes past its rim (every code refused them), while the rear ears still meet it.
    for (int code : {21, 31, 71})
        for (auto [label, changes] : {std::pair{"notchoutside", "V(12) = 126"}, {"notchesmiss", "V(12) = 130"}})
            r.push_back({.values = "IVSYFL7KT",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 31 ? kAtO : kBelow});
    r.push_back({.values = "IVSYFL7KT-B",
                 .label = "notchpastrim",
                 .changes = "V(12) = 121",
                 .code = 21,
                 .status = parttest::kRefused,
                 .fault = "IVSYFL7KT: the hole circle V(12) = 121 must be below 2 (sqrt((V(20)/2)^2 - V(41)^2/2) + "
                          "V(41)/sqrt 2) = 120.73, where the notches' bottom arcs of radius V(41) = 8 about the holes "
                          "end inside the disc's rim V(20) = 110 to meet the flanks the cut-outs join"});
    // The rear view's ears of radius V(38) about the holes end within a disc's rim of 440 (an arc
    // crossing failed, then every code refused it): the outline is the rim's whole circle, 220
    // about O; touching them (124) it draws too.
    r.push_back({.values = "IVSYFL7KT",
                 .label = "widedisc",
                 .changes = "V(20) = 440",
                 .code = 71,
                 .at = kBelow,
                 .extents = parttest::Extents{-220, -220, 220, 220}});
    r.push_back({.values = "IVSYFL7KT", .label = "disc124", .changes = "V(20) = 124", .code = 71, .at = kBelow});
    return r;
}

const parttest::Table kTable("IVSYFL7KT", rows());
PARTTEST_FAMILY_TABLE(IVSYFL7KT, kTable);

int holes(const parttest::Table& t, const char* values, int code) {
    int n = 0;
    for (double r : t.result(values, code).drawing.circleRadii()) n += std::fabs(r - 4.5) < 1e-6;
    return n;
}

// The flange 120 exactly draws the four holes 9 of IVSYFL7KT_VIEW2 and _VIEW7; 120.0001 the
// routines of every other size, which add the holes at the two cut-outs.
TEST(IVSYFL7KT, FlangeOf120ExactlyTakesItsOwnEndViews) {
    EXPECT_EQ(holes(kTable, "IVSYFL7KT", 21), 4);
    EXPECT_EQ(holes(kTable, "IVSYFL7KT", 73), 4);
    EXPECT_EQ(holes(kTable, "IVSYFL7KT-B", 21), 6);
    EXPECT_EQ(holes(kTable, "IVSYFL7KT-B", 73), 6);
}

// Holes past the rim far enough that the notches' bottom arcs would end outside it: each notch
// is the arc of radius 8 about its hole (on the circle 121) between its crossings with the rim 55,
// the disc's rim running on between the notches; the flanks and their fillets are gone.
TEST(IVSYFL7KT, NotchesPastTheRimAreTheirArcsInsideIt) {
    const auto& front = kTable.result("IVSYFL7KT", 21, "notchpastrim").drawing;
    int notches = 0, rims = 0;
    for (const json& a : front.of("ARC")) {
        const double radius = a["radius"], cx = a["center"][0], cy = a["center"][1];
        if (std::fabs(radius - 55) < 1e-6 && std::hypot(cx, cy) < 1e-6) ++rims;
        if (!(std::fabs(radius - 8) < 1e-6)) continue;
        ++notches;
        EXPECT_NEAR(std::hypot(cx, cy), 60.5, 1e-6);
        for (const char* end : {"start_angle", "end_angle"}) {
            const double t = a[end].get<double>() * std::numbers::pi / 180;
            EXPECT_NEAR(std::hypot(cx + radius * std::cos(t), cy + radius * std::sin(t)), 55, 1e-6) << end;
        }
    }
    EXPECT_EQ(notches, 4);
    EXPECT_EQ(rims, 4);
}

parttest::Series watched(bool records = true) {
    parttest::Series s = parttest::thisSeries();
    s.name = "sy-watch";
    s.library = SY_WATCH_PARTS;
    s.records = records;
    return s;
}

const parttest::Table kWatch("IVSYFL7KT",
                             {
                                 {.values = "IVSYFL7KT", .code = 21, .at = kBelow},
                                 {.values = "IVSYFL7KT-B", .code = 21, .at = kBelowB},
                                 {.values = "IVSYFL7KT", .code = 31, .at = kAtO},
                                 {.values = "IVSYFL7KT", .code = 41, .at = kBelow},
                                 {.values = "IVSYFL7KT", .code = 51, .at = kBelow},
                                 {.values = "IVSYFL7KT", .code = 61, .at = kAbove},
                                 {.values = "IVSYFL7KT", .code = 71, .at = kBelow},
                                 {.values = "IVSYFL7KT-B", .code = 71, .at = kBelowB},
                                 {.values = "IVSYFL7KT", .code = 81, .status = kNotServed, .at = kAtO},
                             },
                             watched());
PARTTEST_FAMILY_TABLE(IVSYFL7KT_Watched, kWatch);

std::string silhouettes(const char* values, int code) {
    const std::string& err = kWatch.result(values, code).err;
    const std::string head = "silhouettes at view values";
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}

// Each level in front of the one before: front view the flange, (the bosses,) the arm plate;
// top view the outline, then the bore; right view the arm plate, the bore, the main outline; rear
// view the flange only (the rear outline and the notches are no silhouettes). The root takes back
// all the routines added, in every view.
TEST(IVSYFL7KT_Watched, ViewLevelsAndTheViewValueBackAfterEveryView) {
    EXPECT_EQ(silhouettes("IVSYFL7KT", 21), " +1 +2");
    EXPECT_EQ(silhouettes("IVSYFL7KT-B", 21), " +1 +2 +2 +2 +2 +3");
    EXPECT_EQ(silhouettes("IVSYFL7KT", 31), " +1 +2");
    EXPECT_EQ(silhouettes("IVSYFL7KT", 41), " +1");
    EXPECT_EQ(silhouettes("IVSYFL7KT", 51), " +1 +2 +3");
    EXPECT_EQ(silhouettes("IVSYFL7KT", 61), " +1");
    EXPECT_EQ(silhouettes("IVSYFL7KT", 71), " +1");
    for (const auto& [values, code] : std::vector<std::pair<const char*, int>>{{"IVSYFL7KT", 21},
                                                                               {"IVSYFL7KT-B", 21},
                                                                               {"IVSYFL7KT", 31},
                                                                               {"IVSYFL7KT", 41},
                                                                               {"IVSYFL7KT", 51},
                                                                               {"IVSYFL7KT", 61},
                                                                               {"IVSYFL7KT", 71},
                                                                               {"IVSYFL7KT-B", 71},
                                                                               {"IVSYFL7KT", 81}})
        EXPECT_NE(kWatch.result(values, code).err.find(parttest::watch::kBack), std::string::npos)
            << values << " " << code;
}

// ELL_CENTER_LINES with D1 = D2 = 40: a circle of four quarter arcs, its silhouette, and the centre
// lines 0.65 x 40 = 26 about the centre, the one along y first.
const parttest::Table kEllipse("ELL_CENTER_LINES", {{.values = "ELL", .code = 21, .extents = {{-26, -26, 26, 26}}}},
                               watched(false));
PARTTEST_FAMILY_TABLE(IVSYFL7KT_Ellipse, kEllipse);

TEST(IVSYFL7KT_Ellipse, CircleOfFourQuartersWithTheCentreLineAlongYFirst) {
    const parttest::Result& r = kEllipse.result("ELL", 21);
    EXPECT_EQ(r.count("ARC"), 4) << r.report["entities"];
    EXPECT_EQ(r.drawing.arcsOfRadius(20), 4);
    const auto lines = r.drawing.of("LINE", false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(parttest::samePoint(lines[0]["start"], json::array({0, 26})) &&
                parttest::samePoint(lines[0]["end"], json::array({0, -26})))
        << lines[0];
    EXPECT_TRUE(parttest::samePoint(lines[1]["start"], json::array({-26, 0})) &&
                parttest::samePoint(lines[1]["end"], json::array({26, 0})))
        << lines[1];
}

}  // namespace fl7_test
