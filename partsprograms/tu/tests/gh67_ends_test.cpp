// The end flanges of views 3 to 6 of IVTUGH6KT and IVTUGH7KT called directly, before the roots
// place them, through the watched parts library of the tests (gh67_watch_direct_b.cpp): their
// outlines, lugs, end arcs, end rectangles and bands as ezdxf reads them, the level total they
// leave, and the end arc that cannot reach the inner lines refused.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "parttest/family_table.h"

namespace gh67_ends_test {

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

const char* const kValues = "GH67-VIEWS";

// A line between the two points, either way round.
bool hasLine(const parttest::Drawing& d, double x0, double y0, double x1, double y1) {
    const nlohmann::json a = {x0, y0}, b = {x1, y1};
    for (const nlohmann::json& l : d.of("LINE"))
        if ((parttest::samePoint(l["start"], a) && parttest::samePoint(l["end"], b)) ||
            (parttest::samePoint(l["start"], b) && parttest::samePoint(l["end"], a)))
            return true;
    return false;
}
// The arcs of the radius about the centre.
int arcsAbout(const parttest::Drawing& d, double x, double y, double radius) {
    int n = 0;
    for (const nlohmann::json& a : d.of("ARC"))
        n += parttest::samePoint(a["center"], nlohmann::json{x, y}) &&
             std::abs(a["radius"].get<double>() - radius) < 1e-6;
    return n;
}

// The values give X = (300 - 200)/2 = 50, the lugs of radius 15 about (35, +-100), the step at
// x = 20, the edge at y = -130 (and 130), the inner lines at +-10 (views 4, 5, 6) or +-30 (view 3),
// the end rectangle 15 long and 190 high.
parttest::Row drawn(int code, std::map<std::string, int> counts) {
    return {.values = kValues, .code = code, .counts = std::move(counts)};
}
parttest::Row shortArc(const char* routine) {
    return {.values = kValues,
            .label = "shortarc",
            .changes = "V(63) = 9.99",
            .code = 21,
            .status = kRefused,
            .fault = std::string(routine) +
                     ": the end arc's radius V(63) = 9.99 is below half the distance of the inner "
                     "lines V(26)/2 = 10"};
}

// Views 4 and 5: the outline of five lines from the end face to the inner face (y from -150 at the
// inner face's lower corner to 120 at the end face); the lug arc, the end arc and the lower lug's
// arc, the four tangent and lug lines in width 2, the two inner lines; the end rectangle of four
// lines; the upper band of four lines, one in width 2, the lower band of four and its edge line
// apart.
const parttest::Table kView45("IVTUGH6KT_VIEW45",
                              {drawn(21, {{"ARC w2", 3}, {"LINE w1", 7}, {"LINE w2", 4}}),
                               drawn(23, {{"ARC w2", 3}, {"LINE w1", 7}, {"LINE w2", 4}}),
                               shortArc("IVTUGH6KT_VIEW45")},
                              direct());
// An end rectangle of no length (V(17) = 0) is left out: no degenerate outline to warn about.
parttest::Row noRectangle(std::map<std::string, int> counts) {
    return {.values = kValues, .label = "norect", .changes = "V(17) = 0", .code = 21, .counts = std::move(counts)};
}
const parttest::Table kView45B("IVTUGH6KT_VIEW45_B",
                               {drawn(21, {{"LINE w1", 11}, {"LINE w2", 4}}),
                                noRectangle({{"ARC w2", 3}, {"LINE w1", 7}, {"LINE w2", 4}})},
                               direct());
const parttest::Table kView45C("IVTUGH6KT_VIEW45_C", {drawn(21, {{"LINE w1", 14}, {"LINE w2", 6}})}, direct());
const parttest::Table kView45D("IVTUGH6KT_VIEW45_D", {drawn(21, {{"LINE w1", 18}, {"LINE w2", 6}})}, direct());
PARTTEST_FAMILY_TABLE(GH67_ENDS45_Plain, kView45);
PARTTEST_FAMILY_TABLE(GH67_ENDS45_Rectangle, kView45B);
PARTTEST_FAMILY_TABLE(GH67_ENDS45_Bands, kView45C);
PARTTEST_FAMILY_TABLE(GH67_ENDS45_Both, kView45D);

// Views 3 and 6: the half outline and its mirror image (eight lines, y = +-150 at the inner face);
// view 3 the tangent line, its mirror image and the face at xi in width 2 (_D only), the four
// inner lines; view 6 the lug arc, the end arc and the mirrored lug arc, four tangent lines in
// width 2 and the four inner lines; each band four lines, in view 3 one of them in width 2, in
// view 6 with its edge line apart.
const parttest::Table kView3D("IVTUGH6KT_VIEW3_D", {drawn(21, {{"LINE w1", 18}, {"LINE w2", 5}})}, direct());
const parttest::Table kView3E("IVTUGH6KT_VIEW3_E", {drawn(21, {{"LINE w1", 22}, {"LINE w2", 4}})}, direct());
const parttest::Table
    kView6B("IVTUGH6KT_VIEW6_B",
            {drawn(21, {{"ARC w2", 3}, {"LINE w1", 20}, {"LINE w2", 6}}), shortArc("IVTUGH6KT_VIEW6_B")}, direct());
const parttest::Table kView6C("IVTUGH6KT_VIEW6_C",
                              {drawn(21, {{"LINE w1", 24}, {"LINE w2", 6}}),
                               noRectangle({{"ARC w2", 3}, {"LINE w1", 20}, {"LINE w2", 6}})},
                              direct());
PARTTEST_FAMILY_TABLE(GH67_ENDS36_View3, kView3D);
PARTTEST_FAMILY_TABLE(GH67_ENDS36_View3Rectangle, kView3E);
PARTTEST_FAMILY_TABLE(GH67_ENDS36_View6, kView6B);
PARTTEST_FAMILY_TABLE(GH67_ENDS36_View6Rectangle, kView6C);

// The tangent from the outline's top (20, 120) to the lug circle about (35, 100), at the distance
// 25: it touches 9 along and 12 across the way from the centre, at (35 - 5.4 + 9.6, 100 + 7.2 +
// 7.2). The end arc of radius 12 through (20, +-10) has its centre sqrt(144 - 100) before x = 20
// and spans +-asin(10/12) = 56.44 degrees. The lower lug's arc is the upper one's circle mirrored.
TEST(GH67_ENDS45, LugsAndEndArc) {
    const parttest::Drawing& d = kView45.result(kValues, 21).drawing;
    EXPECT_TRUE(hasLine(d, 20, 120, 39.2, 114.4));
    const double setBack = std::sqrt(44.0), half = std::asin(10.0 / 12) * 180 / M_PI;
    ASSERT_EQ(arcsAbout(d, 20 - setBack, 0, 12), 1);
    for (const nlohmann::json& a : d.of("ARC"))
        if (std::abs(a["radius"].get<double>() - 12) < 1e-6) {
            EXPECT_NEAR(std::fmod(a["start_angle"].get<double>() + 360, 360), 360 - half, 1e-6);
            EXPECT_NEAR(a["end_angle"].get<double>(), half, 1e-6);
        }
    EXPECT_EQ(arcsAbout(d, 35, 100, 15), 1);
    EXPECT_EQ(arcsAbout(d, 35, -100, 15), 1);
}

// Placed under the reference position turned by 180 degrees about y, the flange is the exact
// mirror image about the y axis: every line turns up with x negated.
TEST(GH67_ENDS45, TurnedPlacementIsTheMirrorImage) {
    const parttest::Drawing& plain = kView45.result(kValues, 21).drawing;
    const parttest::Drawing& turned = kView45.result(kValues, 23).drawing;
    ASSERT_EQ(turned.of("LINE").size(), plain.of("LINE").size());
    for (const nlohmann::json& l : turned.of("LINE"))
        EXPECT_TRUE(
            hasLine(plain, -l["start"][0].get<double>(), l["start"][1], -l["end"][0].get<double>(), l["end"][1]))
            << l.dump();
    for (const nlohmann::json& a : turned.of("ARC"))
        EXPECT_EQ(arcsAbout(plain, -a["center"][0].get<double>(), a["center"][1], a["radius"]), 1) << a.dump();
}

// The end face at x = 0, or at x = 15 behind the end rectangle (y = +-95). The bands of D = 70 and
// d = 40 from x0 to X = 50, rising by 2: the upper one closed by its width-2 edge from (x0, 55) to
// (50, 57), the lower one reaching 1.6 D/2 (0.800000011920929 x 70 in single precision), its edge
// line at -55 apart. The bands raise the level total twice by 0.1.
TEST(GH67_ENDS45, EndFaceRectangleAndBands) {
    const double lower = 0.800000011920929 * 70;
    struct Case {
        const parttest::Table& table;
        double x0;
        bool bands;
        const char* total;
    };
    for (const Case& c : {Case{kView45, 0, false, "+0"}, Case{kView45B, 15, false, "+0"},
                          Case{kView45C, 0, true, "+0.2"}, Case{kView45D, 15, true, "+0.2"}}) {
        const parttest::Result& r = c.table.result(kValues, 21);
        SCOPED_TRACE(c.table.family());
        EXPECT_TRUE(hasLine(r.drawing, c.x0, -130, c.x0, 120));
        EXPECT_EQ(hasLine(r.drawing, 0, 95, 15, 95), c.x0 == 15);
        EXPECT_EQ(hasLine(r.drawing, 50, 57, c.x0, 55), c.bands);
        EXPECT_EQ(hasLine(r.drawing, c.x0, -35, c.x0, -lower), c.bands);
        EXPECT_EQ(hasLine(r.drawing, c.x0, -55, 50, -57), c.bands);
        EXPECT_EQ(levelTotal(r), c.total);
    }
}

// The tangent from the edge's corner (20, 130) to the lug circle about (35, 100), at the distance
// sqrt(1125), touches it at (44, 112), the mirror image below, in both views; _D closes the inner lines
// at xi = 15 with its width-2 face. The bands of D = 60, d = 40 reach from 1.5 D/2 = 45 to 50 (view
// 3, the edge (x0, 50)-(50, 52) in the group) or from 30 to 45 with the edge line at 50 apart (view
// 6). Every flange raises the level total twice by 0.1.
TEST(GH67_ENDS36, TangentsFacesAndBands) {
    struct Case {
        const parttest::Table& table;
        double x0;
        bool view3, face;
    };
    for (const Case& c : {Case{kView3D, 0, true, true}, Case{kView3E, 15, true, false}, Case{kView6B, 0, false, false},
                          Case{kView6C, 15, false, false}}) {
        const parttest::Result& r = c.table.result(kValues, 21);
        SCOPED_TRACE(c.table.family());
        EXPECT_TRUE(hasLine(r.drawing, 20, 130, 44, 112));
        EXPECT_TRUE(hasLine(r.drawing, 20, -130, 44, -112));
        EXPECT_EQ(hasLine(r.drawing, 15, -30, 15, 30), c.face);
        EXPECT_EQ(hasLine(r.drawing, 0, 95, 15, 95), c.x0 == 15);
        EXPECT_TRUE(hasLine(r.drawing, c.x0, 0, c.x0, -130));
        EXPECT_EQ(hasLine(r.drawing, c.x0, 45, c.x0, 50), c.view3);
        EXPECT_EQ(hasLine(r.drawing, c.x0, 30, c.x0, 45), !c.view3);
        EXPECT_TRUE(hasLine(r.drawing, c.x0, 50, 50, 52));
        EXPECT_TRUE(hasLine(r.drawing, c.x0, -50, 50, -52));
        EXPECT_EQ(levelTotal(r), "+0.2");
    }
}

// With V(17) = 0 the end face lies at the base point and the rectangle has no length: the flanges
// with the rectangle draw exactly what those without it draw.
TEST(GH67_ENDS45, NoRectangleOfNoLength) {
    EXPECT_EQ(kView45B.result(kValues, 21, "norect").drawing.entities(),
              kView45.result(kValues, 21).drawing.entities());
}
TEST(GH67_ENDS36, NoRectangleOfNoLength) {
    EXPECT_EQ(kView6C.result(kValues, 21, "norect").drawing.entities(), kView6B.result(kValues, 21).drawing.entities());
}

// View 6: the lug and its tangent lines mirrored about the axis, the end arc of radius 12 about
// (20 - sqrt 44, 0).
TEST(GH67_ENDS36, View6LugMirrored) {
    const parttest::Drawing& d = kView6B.result(kValues, 21).drawing;
    EXPECT_EQ(arcsAbout(d, 35, 100, 15), 1);
    EXPECT_EQ(arcsAbout(d, 35, -100, 15), 1);
    EXPECT_EQ(arcsAbout(d, 20 - std::sqrt(44.0), 0, 12), 1);
    for (const nlohmann::json& l : d.of("LINE"))
        EXPECT_TRUE(hasLine(d, l["start"][0], -l["start"][1].get<double>(), l["end"][0], -l["end"][1].get<double>()))
            << l.dump();
}

}  // namespace gh67_ends_test
