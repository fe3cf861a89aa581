// Views 4, 5 and 6 of IVTUGH6KT and IVTUGH7KT, their main routines called directly before the
// roots place them, through the watched parts library of the tests (gh67_watch_direct_b.cpp): the
// cylinders of the sizes of 30 and more with the level total they raise, the fillets, the details
// on the edges, the holes of IVTUGH7KT by its code and a flank angle that has no flank refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "parttest/family_table.h"

namespace gh67_views_b_test {

using parttest::kRefused;

parttest::Series direct() {
    parttest::Series s = parttest::thisSeries();
    s.name = "tu-gh67";
    s.library = GH67_WATCH_PARTS_B;
    s.records = false;
    return s;
}

std::string levelTotal(const parttest::Result& r) {
    const std::string head = "running view value ";
    const size_t at = r.err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return r.err.substr(at + head.size(), r.err.find('\n', at) - at - head.size());
}

bool hasLine(const parttest::Drawing& d, double x0, double y0, double x1, double y1) {
    const nlohmann::json a = {x0, y0}, b = {x1, y1};
    for (const nlohmann::json& l : d.of("LINE"))
        if ((parttest::samePoint(l["start"], a) && parttest::samePoint(l["end"], b)) ||
            (parttest::samePoint(l["start"], b) && parttest::samePoint(l["end"], a)))
            return true;
    return false;
}
// The arcs or circles of the radius about the centre.
int about(const parttest::Drawing& d, const char* type, double x, double y, double radius) {
    int n = 0;
    for (const nlohmann::json& a : d.of(type))
        n += parttest::samePoint(a["center"], nlohmann::json{x, y}) &&
             std::abs(a["radius"].get<double>() - radius) < 1e-6;
    return n;
}

const char* const kValues = "GH67-VIEWS";

parttest::Row drawn(parttest::Extents extents, const char* label = "", const char* changes = "") {
    return {.values = kValues, .label = label, .changes = changes, .code = 21, .extents = extents};
}
parttest::Row noFlank(const char* routine, const char* angle) {
    return {.values = kValues,
            .label = "noflank",
            .changes = std::string("V(39) = ") + angle,
            .code = 21,
            .status = kRefused,
            .fault = std::string(routine) + ": the flank angle V(39) = " + angle +
                     " must lie strictly between 0 and 180 degrees"};
}

// View 5 reaches from the horizontal centre line's ends (-3 and 300 + 3) and from 3 above the boss
// top (-150 + 300) to 3 below the lower edge (-150); the cylinders (to y = 80 + 40) stay inside.
const parttest::Extents kView5Extents{-3, -153, 303, 153};
const parttest::Table kView5("IVTUGH6KT_VIEW5",
                             {drawn(kView5Extents), drawn(kView5Extents, "S2999", "V(87) = 29.99"),
                              drawn(kView5Extents, "S30", "V(87) = 30")},
                             direct());
PARTTEST_FAMILY_TABLE(GH67_VIEW5, kView5);

// Size 29.99 draws no cylinders and leaves the level total; 30 draws the two of length 40 and
// diameter 16 standing on the top edge (y = 80) at x = 150 -+ 40, their axes 1.3 x 20 long each
// way from their middles, and raises the total by 0.1: ten lines more, nothing else.
TEST(GH67_VIEW5, CylindersFromSizeThirty) {
    const parttest::Result& below = kView5.result(kValues, 21, "S2999");
    const parttest::Result& at30 = kView5.result(kValues, 21, "S30");
    EXPECT_EQ(levelTotal(below), "+0");
    EXPECT_EQ(levelTotal(at30), "+0.1");
    EXPECT_EQ(at30.drawing.linesNotIn(below.drawing).size(), 10u);
    EXPECT_TRUE(below.drawing.linesNotIn(at30.drawing).empty());
    for (double x : {110.0, 190.0}) {
        EXPECT_TRUE(hasLine(at30.drawing, x - 8, 80, x - 8, 120)) << x;
        EXPECT_TRUE(hasLine(at30.drawing, x + 8, 120, x + 8, 80)) << x;
        EXPECT_TRUE(hasLine(at30.drawing, x, 74, x, 126)) << x;
        EXPECT_FALSE(hasLine(below.drawing, x, 74, x, 126)) << x;
    }
}

// The body from x = 50 to 250, y = -150 to 80: its corners filleted by 2, the upper ones into the
// boss flanks at (52, 80) and (248, 80). The lines at -135, -145 and 80 are filleted by 2 into the
// side edges, so they span 52 to 248; the guide lines on the side edges that the fillets trim
// (ending 2 above -135) are not drawn.
TEST(GH67_VIEW5, FilletsAtTheBodyEdges) {
    const parttest::Drawing& d = kView5.result(kValues, 21).drawing;
    EXPECT_EQ(d.arcsOfRadius(2), 10);
    for (double x : {52.0, 248.0}) {
        EXPECT_EQ(about(d, "ARC", x, 78, 2), 2) << x;
        EXPECT_EQ(about(d, "ARC", x, -148, 2), 1) << x;
        EXPECT_EQ(about(d, "ARC", x, -133, 2), 1) << x;
        EXPECT_EQ(about(d, "ARC", x, -143, 2), 1) << x;
    }
    EXPECT_EQ(d.horizontalAt(-135), std::make_pair(52.0, 248.0));
    EXPECT_EQ(d.horizontalAt(-145), std::make_pair(52.0, 248.0));
    EXPECT_EQ(d.lineEndsAt(50, -133), 0);
    EXPECT_EQ(d.lineEndsAt(250, -143), 0);
}

// View 6 from 3 beyond the left and right edges (-200, 250) and from 3 above the base point to 3
// below the view's height 300.
const parttest::Extents kView6Extents{-203, -303, 253, 3};
const parttest::Table kView6("IVTUGH6KT_VIEW6", {drawn(kView6Extents), noFlank("IVTUGH6KT_VIEW6", "180")}, direct());
const parttest::Table kView6L("IVTUGH7KT_VIEW6-1L", {drawn(kView6Extents)}, direct());
const parttest::Table kView6T("IVTUGH7KT_VIEW6-8", {drawn(kView6Extents)}, direct());
const parttest::Table kView6U("IVTUGH7KT_VIEW6-1U", {drawn(kView6Extents)}, direct());
PARTTEST_FAMILY_TABLE(GH67_VIEW6_GH6, kView6);
PARTTEST_FAMILY_TABLE(GH67_VIEW6_GH7Plain, kView6L);
PARTTEST_FAMILY_TABLE(GH67_VIEW6_GH7Threaded, kView6T);
PARTTEST_FAMILY_TABLE(GH67_VIEW6_GH7Circles, kView6U);

// The four holes of M14 on the bands' axes x = -+115, 120 apart about y = -150: threaded (three
// quarters of the circle 14 and the core 0.84 x 14, in single precision) or plain circles of 14.
void expectHoles(const parttest::Drawing& d, const std::vector<std::pair<double, double>>& centres, bool threaded,
                 bool plain) {
    const double core = 0.8399999737739563 * 7;
    for (auto [x, y] : centres) {
        EXPECT_EQ(about(d, "ARC", x, y, 7), threaded ? 1 : 0) << x << " " << y;
        EXPECT_EQ(about(d, "CIRCLE", x, y, core), threaded ? 1 : 0) << x << " " << y;
        EXPECT_EQ(about(d, "CIRCLE", x, y, 7), plain ? 1 : 0) << x << " " << y;
    }
}

// IVTUGH7KT's view 6 with "1L " draws exactly what IVTUGH6KT's draws; " 8 " adds the threaded
// holes, "1U " the plain ones.
TEST(GH67_VIEW6, HolesByTheCode) {
    const parttest::Drawing& gh6 = kView6.result(kValues, 21).drawing;
    EXPECT_EQ(kView6L.result(kValues, 21).drawing.entities(), gh6.entities());
    const std::vector<std::pair<double, double>> holes = {{-115, -90}, {-115, -210}, {115, -90}, {115, -210}};
    expectHoles(gh6, holes, false, false);
    expectHoles(kView6T.result(kValues, 21).drawing, holes, true, false);
    expectHoles(kView6U.result(kValues, 21).drawing, holes, false, true);
}

// The details at x = -40, 0 and 40, 90 high ((200 - 20)/2): on the bottom edge (-250) they stand
// upward, their centre lines from -253 to -160 + 3; on the top edge (-50) they hang, from -47 to
// -140 - 3.
TEST(GH67_VIEW6, DetailsStandAndHang) {
    const parttest::Drawing& d = kView6.result(kValues, 21).drawing;
    for (double x : {-40.0, 0.0, 40.0}) {
        EXPECT_TRUE(hasLine(d, x, -253, x, -157)) << x;
        EXPECT_TRUE(hasLine(d, x, -47, x, -143)) << x;
    }
}

// View 4 from 3 right of the base point to 3 beyond x = -300, from 3 below the bottom edge (-150)
// to 3 above the trapezoid's top (150).
const parttest::Extents kView4Extents{-303, -153, 3, 153};
const parttest::Table kView4("IVTUGH6KT_VIEW4",
                             {drawn(kView4Extents), drawn(kView4Extents, "S2999", "V(87) = 29.99"),
                              drawn(kView4Extents, "S30", "V(87) = 30"), noFlank("IVTUGH6KT_VIEW4", "0")},
                             direct());
const parttest::Table kView4U("IVTUGH7KT_VIEW4-1U", {drawn(kView4Extents)}, direct());
const parttest::Table kView4T("IVTUGH7KT_VIEW4-6L", {drawn(kView4Extents)}, direct());
const parttest::Table kView4L("IVTUGH7KT_VIEW4-1L", {drawn(kView4Extents)}, direct());
PARTTEST_FAMILY_TABLE(GH67_VIEW4_GH6, kView4);
PARTTEST_FAMILY_TABLE(GH67_VIEW4_GH7Plain, kView4U);
PARTTEST_FAMILY_TABLE(GH67_VIEW4_GH7Threaded, kView4T);
PARTTEST_FAMILY_TABLE(GH67_VIEW4_GH7Circles, kView4L);

// IVTUGH7KT's view 4 with "1U " draws exactly what IVTUGH6KT's draws; "6L " the threaded holes,
// "1L " the plain ones, 120 apart about x = -150 in the rows y = 70 and y = -70.
TEST(GH67_VIEW4, HolesByTheCode) {
    const parttest::Drawing& gh6 = kView4.result(kValues, 21).drawing;
    EXPECT_EQ(kView4U.result(kValues, 21).drawing.entities(), gh6.entities());
    const std::vector<std::pair<double, double>> holes = {{-210, 70}, {-90, 70}, {-210, -70}, {-90, -70}};
    expectHoles(gh6, holes, false, false);
    expectHoles(kView4T.result(kValues, 21).drawing, holes, true, false);
    expectHoles(kView4L.result(kValues, 21).drawing, holes, false, true);
}

// The cylinders at x = -150 -+ 40 on the top edge (80) from size 30 on, with the level total raised
// by 0.1.
TEST(GH67_VIEW4, CylindersFromSizeThirty) {
    const parttest::Result& below = kView4.result(kValues, 21, "S2999");
    const parttest::Result& at30 = kView4.result(kValues, 21, "S30");
    EXPECT_EQ(levelTotal(below), "+0");
    EXPECT_EQ(levelTotal(at30), "+0.1");
    EXPECT_EQ(at30.drawing.linesNotIn(below.drawing).size(), 10u);
    for (double x : {-110.0, -190.0}) {
        EXPECT_TRUE(hasLine(at30.drawing, x, 74, x, 126)) << x;
        EXPECT_FALSE(hasLine(below.drawing, x, 74, x, 126)) << x;
    }
}

// The details of the right edge (x = -50) point 90 into the outline; their top lines end at
// y -+ B/2 on x = -140: B = 50 at y = 50 (ends 25 and 75), B = 52 for the middle one at y = 0
// (ends -+26). On the left edge (-250) the middle one ends at (-160, -+26).
TEST(GH67_VIEW4, MiddleDetailsTwoWider) {
    const parttest::Drawing& d = kView4.result(kValues, 21).drawing;
    for (double y : {26.0, -26.0, 25.0, 75.0}) EXPECT_EQ(d.lineEndsAt(-140, y), 1) << y;
    for (double y : {26.0, -26.0}) EXPECT_EQ(d.lineEndsAt(-160, y), 1) << y;
}

}  // namespace gh67_views_b_test
