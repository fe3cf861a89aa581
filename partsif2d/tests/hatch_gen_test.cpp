// Hatch generation: scan lines from the reference point, holes, the box of the outline, the
// lines' attributes, and a seeded comparison with shapely.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

#include "hatch_fixture.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "tessaron/internal/hatch.h"

namespace {

// Each test builds contours and a hatch through the entry points, runs GEN_HATCH, and reads the
// result back as drawn lines with marker 99. Tests that loop over cases call fresh() before
// building each one, so that a case is judged by its own lines and messages. Most expectations are
// worked out by hand on a square of side 10; the last test writes its random cases and the
// generated lines to a JSON file for a python script to judge.
class HatchGen : public Session {};

// The y of each hatch line (angle 0) with its x range, sorted by y.
std::vector<std::array<double, 3>> rows() {
    // Drawn lines come in identifier order and may run either way, so the x ends are put in
    // ascending order and the rows sorted by y, then by left end. Pieces of one scan line thus
    // stand left to right.
    std::vector<std::array<double, 3>> out;
    for (const auto& l : drawnLines(99)) out.push_back({l.a.y, std::min(l.a.x, l.b.x), std::max(l.a.x, l.b.x)});
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<double> ys() {
    std::vector<double> out;
    for (const auto& r : rows()) out.push_back(r[0]);
    return out;
}

void expectYs(const std::vector<double>& want) {
    // The size check guards the indexing below; a failed ASSERT leaves only this helper, and the
    // calling test goes on.
    auto got = ys();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9);
}

TEST_F(HatchGen, ScanLinesStartAtTheReferencePoint) {
    struct Case {
        const char* what;
        double spacing, ry;
        // Expected heights are ry plus or minus whole spacings that fall inside the square. From
        // ry 20 with spacing 3, the heights 17, 14 and 11 miss it and 8, 5 and 2 hit.
        std::vector<double> lines;
    } cases[] = {
        {"reference (0, 1), spacing 2", 2, 1, {1, 3, 5, 7, 9}},
        {"reference (0, 0): the bottom edge gives no line, y = 10 is not scanned", 2, 0, {2, 4, 6, 8}},
        {"reference (0, 0.5), spacing 3", 3, 0.5, {0.5, 3.5, 6.5, 9.5}},
        {"reference (0, 20): the downward pass alone", 3, 20, {2, 5, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        hatchOf({contourOf(square(0, 0, 10, 10))}, 0, c.spacing, 0, c.ry);
        ASSERT_EQ(GEN_HATCH(), 0);
        expectYs(c.lines);
        for (const auto& r : rows()) {
            EXPECT_NEAR(r[1], 0, 1e-9);
            EXPECT_NEAR(r[2], 10, 1e-9);
        }
        EXPECT_TRUE(numbers().empty());
    }
}

TEST_F(HatchGen, TheHatchIsReplacedByItsLinesWithTheirOwnAttributes) {
    // Colour 5 and width 3 differ from the 1 expected of the lines, which shows that these are not
    // taken over from the hatch, whereas hide mode and level are.
    int32_t colour = 5, width = 3, hide = 2, zero = 0;
    COLENT(&zero, nullptr, &colour);
    WIDENT(&zero, nullptr, &width);
    HIDENT(&zero, nullptr, &hide);
    double lvl = 2;
    DEFRVL(&lvl);
    // Mode 0 alone would give no lines, as a later test checks; the FIXENT call is what makes this
    // hatch count as drawn.
    int32_t h = hatchOf({contourOf(square(0, 0, 10, 10))}, 0, 2, 0, 1, 0);
    int32_t count = 1;
    FIXENT(&count, &h);
    ASSERT_EQ(GEN_HATCH(), 0);
    auto lines = drawnLines(99);
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& l : lines) {
        EXPECT_EQ(l.e.attr.colour, 1);
        EXPECT_EQ(l.e.attr.width, 1);
        EXPECT_EQ(l.e.attr.font, 1);
        EXPECT_EQ(l.e.attr.hide, 2);
        EXPECT_DOUBLE_EQ(l.e.attr.level, 2);
    }
    EXPECT_EQ(TsKrnlGetEtyp(tf::Drawn, h), 0) << "the hatch is no longer drawn";
}

TEST_F(HatchGen, HolesStayUnhatchedAlsoWhereTheyOverlap) {
    // Two overlapping square holes: x 2..5 and 4..7, y 2..8. A circle hole at (5, 12) in a taller outline.
    hatchOf({contourOf(square(0, 0, 10, 16)), contourOf(square(2, 2, 5, 8)), contourOf(square(4, 2, 7, 8)),
             circleContour(5, 12, 2)},
            0, 2, 0, 1);
    ASSERT_EQ(GEN_HATCH(), 0);
    // At y 3 the holes 2..5 and 4..7 act as one gap 2..7; counting crossings by parity would
    // wrongly hatch 4..5. At y 11 and 13 the scan line is 1 from the circle's centre, so half the
    // chord is the root of 4 - 1. Rows 9 and 15 pass clear of all holes.
    std::vector<std::array<double, 3>> want = {{1, 0, 10},
                                               {3, 0, 2},
                                               {3, 7, 10},
                                               {5, 0, 2},
                                               {5, 7, 10},
                                               {7, 0, 2},
                                               {7, 7, 10},
                                               {9, 0, 10},
                                               {11, 0, 5 - std::sqrt(3.0)},
                                               {11, 5 + std::sqrt(3.0), 10},
                                               {13, 0, 5 - std::sqrt(3.0)},
                                               {13, 5 + std::sqrt(3.0), 10},
                                               {15, 0, 10}};
    auto got = rows();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << i;
}

TEST_F(HatchGen, TheBoxCoversTheOutlineWhateverItsFirstPoint) {
    // The outline begins at its top-right corner and runs clockwise; a diamond too.
    Outline cw = {{10, 10}, {10, 0}, {0, 0}, {0, 10}};
    hatchOf({contourOf(cw)}, 0, 2, 0, 1);
    ASSERT_EQ(GEN_HATCH(), 0);
    expectYs({1, 3, 5, 7, 9});
    fresh();
    hatchOf({contourOf({{10, 5}, {5, 10}, {0, 5}, {5, 0}})}, 0, 1, 0, 0.5);
    ASSERT_EQ(GEN_HATCH(), 0);
    auto r = rows();
    // The diamond spans y 0..10, so heights 0.5 to 9.5 in steps of 1 give ten lines. At y 0.5 it
    // is 1 wide, from x 4.5 to 5.5.
    ASSERT_EQ(r.size(), 10u);
    EXPECT_NEAR(r.front()[1], 4.5, 1e-9);
    EXPECT_NEAR(r.back()[0], 9.5, 1e-9);
}

TEST_F(HatchGen, ABoundaryInAnyOrderAndDirectionIsHatchedTheSame) {
    // The edges are given as top, bottom, left, right. Walking round from the bottom edge, the
    // right and left edges run backwards, so the chain needs both reordering and reversal.
    int32_t ids[4] = {lin(10, 10, 0, 10), lin(0, 0, 10, 0), lin(0, 0, 0, 10), lin(10, 10, 10, 0)};
    int32_t n = 4, mode = 0;
    int32_t c = CTRGEN(&n, ids, &mode);
    ASSERT_NE(c, 0);
    hatchOf({c}, 0, 2, 0, 1);
    ASSERT_EQ(GEN_HATCH(), 0);
    expectYs({1, 3, 5, 7, 9});
    for (const auto& r : rows()) {
        EXPECT_NEAR(r[1], 0, 1e-9);
        EXPECT_NEAR(r[2], 10, 1e-9);
    }
}

TEST_F(HatchGen, AnAngledHatchRunsAlongItsAngle) {
    hatchOf({contourOf(square(0, 0, 10, 10))}, 45, 1, 5, 5);
    ASSERT_EQ(GEN_HATCH(), 0);
    auto lines = drawnLines(99);
    // Without this check the loop below would pass on an empty result.
    ASSERT_FALSE(lines.empty());
    for (const auto& l : lines) EXPECT_NEAR(std::fabs(l.b.y - l.a.y), std::fabs(l.b.x - l.a.x), 1e-9);
}

TEST_F(HatchGen, AConstructionHatchOrNoHatchGivesNoLines) {
    hatchOf({contourOf(square(0, 0, 10, 10))}, 0, 2, 0, 1, 0);
    ASSERT_EQ(GEN_HATCH(), 0);
    EXPECT_TRUE(drawnLines(99).empty());
}

TEST_F(HatchGen, ASpacingOfZeroOrBelowIsRefused) {
    // The value 1e-11 is positive yet refused, so the limit is a small tolerance and not zero
    // itself.
    for (double spacing : {0.0, -1.0, 1e-11}) {
        fresh();
        int32_t c = contourOf(square(0, 0, 10, 10));
        EXPECT_EQ(hatchOf({c}, 0, spacing, 0, 1), 0);
        // A drawn hatch also returns 0 when it succeeds, so message 142 is what tells the refusal
        // apart.
        EXPECT_EQ(numbers(), std::vector<int>{142});
        EXPECT_EQ(GEN_HATCH(), 0);
        EXPECT_TRUE(drawnLines(99).empty());
    }
}

TEST_F(HatchGen, AHatchOverAnOpenChainIsNeverBuilt) {
    // The left side from (0, 10) back to (0, 0) is left out.
    int32_t ids[3] = {lin(0, 0, 10, 0), lin(10, 0, 10, 10), lin(10, 10, 0, 10)};
    int32_t n = 3, mode = 0;
    int32_t c = CTRGEN(&n, ids, &mode);
    EXPECT_EQ(c, 0);
    auto n97 = numbers();
    EXPECT_FALSE(n97.empty());
    // The number of messages is left open, but all must be 97; all_of holds for an empty list,
    // hence the check before it.
    EXPECT_TRUE(std::all_of(n97.begin(), n97.end(), [](int m) { return m == 97; }));
}

// Seeded random outlines (star-shaped) with polygonal holes, random angle, spacing and
// reference point; shapely intersects the same scan lines with the polygon minus its holes.
Outline randomPolygon(std::mt19937& rng, double cx, double cy, double r0, double r1, int n) {
    // Jitter stays below 0.8 of a sector, so the angles keep increasing and the vertices go round
    // the centre once, in order.
    std::uniform_real_distribution<double> jitter(0, 0.8 * tc::TwoPi / n), rad(r0, r1);
    std::vector<double> a;
    // All angles are drawn before any radius; changing the order of draws changes every seeded
    // case.
    for (int i = 0; i < n; ++i) a.push_back(tc::TwoPi * i / n + jitter(rng));
    Outline o;
    for (double t : a) {
        double r = rad(rng);
        o.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return o;
}

TEST_F(HatchGen, AgreesWithShapelyOnRandomOutlines) {
    auto folder = meru::fs::RunFolder::create("hatchgen");
    ASSERT_TRUE(folder);
    auto path = *folder / "cases.json";
    std::ofstream f(path);
    // Seventeen significant digits let a double survive the trip through text unchanged.
    f.precision(17);
    std::mt19937 rng(20261214);
    std::uniform_real_distribution<double> u(0, 1);
    f << "[";
    for (int k = 0; k < 40; ++k) {
        fresh();
        double cx = 20 * u(rng) - 10, cy = 20 * u(rng) - 10;
        Outline outer = randomPolygon(rng, cx, cy, 5, 10, 5 + k % 8);
        std::vector<Outline> holes;
        for (int h = 0; h < k % 4; ++h) {
            // A hole's centre lies up to 3 from the outline's centre and its radius reaches 2, so
            // holes may overlap each other or cross an outline edge.
            double hr = 3 * u(rng), ht = tc::TwoPi * u(rng);
            holes.push_back(randomPolygon(rng, cx + hr * std::cos(ht), cy + hr * std::sin(ht), 0.5, 2, 3 + h));
        }
        double angle = 360 * u(rng) - 180, spacing = 0.2 + u(rng), rx = 30 * u(rng) - 15, ry = 30 * u(rng) - 15;
        std::vector<int32_t> loops = {contourOf(outer)};
        for (const auto& h : holes) loops.push_back(contourOf(h));
        // Zero is the normal return for a drawn hatch; the empty message list below confirms that
        // it was accepted.
        ASSERT_EQ(hatchOf(loops, angle, spacing, rx, ry), 0);
        ASSERT_EQ(GEN_HATCH(), 0);
        ASSERT_TRUE(numbers().empty());
        f << (k ? ",\n" : "") << "{\"outer\":";
        writeOutline(f, outer);
        f << ",\"holes\":[";
        for (size_t h = 0; h < holes.size(); ++h) {
            f << (h ? "," : "");
            writeOutline(f, holes[h]);
        }
        f << "],\"angle\":" << angle << ",\"spacing\":" << spacing << ",\"ref\":[" << rx << "," << ry
          << "],\"lines\":[";
        auto lines = drawnLines(99);
        for (size_t i = 0; i < lines.size(); ++i)
            f << (i ? "," : "") << "[" << lines[i].a.x << "," << lines[i].a.y << "," << lines[i].b.x << ","
              << lines[i].b.y << "]";
        f << "]}";
    }
    f << "]\n";
    // Closing flushes the buffered text, so the script reads a complete file.
    f.close();
    auto r = meru::testing::runPython(
        {(meru::testing::sourceDir() / "partsif2d/tests/check_hatch_shapely.py").string(), path.string()});
    EXPECT_TRUE(r.status.exitedWith(0)) << r.out << r.err;
    std::printf("%s", r.out.c_str());
}

}  // namespace
