#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SweepGeometry.h"

using mriso::SideQuad;

namespace sweep_geometry_test {

void expectNear(const CVec3& a, const CVec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
    EXPECT_NEAR(a.z, b.z, 1e-6);
}

// A unit square as a contour of four lines gives it: every corner twice in a row.
const std::vector<CVec3> kSquareLoop = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0},
                                        {1, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}};

TEST(SweepGeometry, ExtrusionFrameIsRefusedWithoutDirectionOrLength) {
    struct Case {
        CVec3 direction;
        double length;
        bool ok;
    } cases[] = {
        {{0, 0, 5}, 2, true},    {{0, 0, 0}, 2, false},   {{0, 0, 1e-12}, 2, false}, {{0, 0, 1}, 0, false},
        {{0, 0, 1}, NAN, false}, {{NAN, 0, 1}, 1, false}, {{0, 0, 1}, -1, true},
    };
    for (const auto& c : cases) {
        mriso::ExtrusionFrame f;
        EXPECT_EQ(mriso::MakeExtrusionFrame(c.direction, c.length, CVec3(0, 0, 1), f), c.ok)
            << c.direction << " " << c.length;
    }
}

// The loop the sides follow: tips that run straight back are left out (also a tip given twice),
// and a loop without one comes back as it is, its repeated corners kept.
TEST(SweepGeometry, SideLoopLeavesOutTipsThatRunStraightBack) {
    using Loop = std::vector<CVec3>;
    struct Case {
        const char* what;
        Loop loop, sides;
    } cases[] = {
        {"square", kSquareLoop, kSquareLoop},
        {"tip",
         {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 5, 0}, {2, 3, 0}, {0, 3, 0}},
         {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 3, 0}, {0, 3, 0}}},
        {"tip given twice",
         {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {4, 2, 0}, {4, 4, 0}, {4, 4, 0}, {4, 3, 0}, {0, 3, 0}},
         {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {4, 2, 0}, {4, 3, 0}, {0, 3, 0}}},
    };
    for (const auto& c : cases) {
        const Loop sides = mriso::SideLoop(c.loop);
        ASSERT_EQ(sides.size(), c.sides.size()) << c.what;
        for (size_t i = 0; i < sides.size(); ++i) EXPECT_EQ(sides[i], c.sides[i]) << c.what << " " << i;
    }
}

TEST(SweepGeometry, SquareExtrusionSides) {
    struct Case {
        CVec3 direction;
        CVec3 vector;
        bool reversed;
    } cases[] = {{{0, 0, 5}, {0, 0, 2}, false}, {{0, 0, -1}, {0, 0, -2}, true}, {{0, 0, 1}, {0, 0, 2}, false}};
    for (const auto& c : cases) {
        mriso::ExtrusionFrame f;
        ASSERT_TRUE(mriso::MakeExtrusionFrame(c.direction, 2, CVec3(0, 0, 1), f));
        expectNear(f.vector, c.vector);
        expectNear(f.unit, c.vector / 2);
        EXPECT_EQ(f.reversed, c.reversed);
        std::vector<SideQuad> sides;
        mriso::OuterExtrusionSides(kSquareLoop, f, sides);
        ASSERT_EQ(sides.size(), 8u);
        int degenerate = 0;
        for (size_t i = 0; i < sides.size(); ++i) {
            const SideQuad& q = sides[i];
            EXPECT_EQ(q.flip, c.reversed);
            EXPECT_EQ(q.corners[0], kSquareLoop[i]);
            EXPECT_EQ(q.corners[1], kSquareLoop[(i + 1) % 8]);
            expectNear(q.corners[2], kSquareLoop[(i + 1) % 8] + c.vector);
            expectNear(q.corners[3], kSquareLoop[i] + c.vector);
            if (q.corners[0] == q.corners[1]) ++degenerate;
        }
        EXPECT_EQ(degenerate, 4);
    }
}

TEST(SweepGeometry, HoleSidesFlipByLoopSenseAndReversal) {
    // The loop's own normal against the outer loop's, and the extrusion's sense.
    struct Case {
        CVec3 holeNormal;
        double length;
        bool flip;
    } cases[] = {
        {{0, 0, 3}, 1, false},    // same way, not reversed: the sides face into the hole as built
        {{0, 0, -3}, 1, true},    // opposite way, not reversed
        {{0, 0, 3}, -1, true},    // same way, reversed
        {{0, 0, -3}, -1, false},  // opposite way, reversed
    };
    const std::vector<CVec3> hole = {{0.25, 0.25, 0}, {0.75, 0.25, 0}, {0.75, 0.75, 0}};
    for (const auto& c : cases) {
        mriso::ExtrusionFrame f;
        ASSERT_TRUE(mriso::MakeExtrusionFrame(CVec3(0, 0, 1), c.length, CVec3(0, 0, 8), f));
        std::vector<SideQuad> sides;
        mriso::InnerExtrusionSides(hole, c.holeNormal, CVec3(0, 0, 8), f, sides);
        ASSERT_EQ(sides.size(), 3u);
        EXPECT_EQ(sides[0].flip, c.flip) << c.holeNormal << " " << c.length;
        expectNear(sides[2].corners[0], hole[2] + f.vector);
        expectNear(sides[2].corners[1], hole[0] + f.vector);
        EXPECT_EQ(sides[2].corners[2], hole[0]);
        EXPECT_EQ(sides[2].corners[3], hole[2]);
    }
}

TEST(SweepGeometry, RevolutionSegments) {
    struct Case {
        double angle;
        int slices;
        int segments;
    } cases[] = {{360, 20, 20},  {90, 20, 5},  {10, 20, 1}, {0, 20, 1},   {400, 20, 22},
                 {-360, 20, 20}, {-90, 20, 5}, {360, 0, 1}, {NAN, 20, 1}, {1e300, 20, 1000000}};
    for (const auto& c : cases) EXPECT_EQ(mriso::RevolutionSegments(c.angle, c.slices), c.segments) << c.angle;
}

TEST(SweepGeometry, RotationAboutAnAxisLine) {
    const auto r = mriso::AxisRotation(CVec3(1, 0, 0), CVec3(0, 0, 2), 90);
    expectNear(mriso::Rotated(r, CVec3(2, 0, 0)), CVec3(1, 1, 0));
    expectNear(mriso::Rotated(r, CVec3(1, 0, 7)), CVec3(1, 0, 7));  // on the axis
    const auto back = mriso::AxisRotation(CVec3(1, 0, 0), CVec3(0, 0, 2), -90);
    expectNear(mriso::Rotated(back, CVec3(1, 1, 0)), CVec3(2, 0, 0));
}

TEST(SweepGeometry, RevolutionSenseAndAxisCrossing) {
    // Profiles in the x-z plane turned about the z axis; the profile normal is +y or -y.
    const std::vector<CVec3> ring = {{1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}};
    const std::vector<CVec3> across = {{-1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {-1, 0, 1}};
    const std::vector<CVec3> touching = {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}};
    // As far on both sides: the side of the first point decides, wherever the rounding falls.
    const std::vector<CVec3> even = {{1, 0, 0}, {1, 0, 1}, {-1 - 1e-12, 0, 1}, {-1, 0, 0}};
    const std::vector<CVec3> evenBack = {{-1, 0, 0}, {-1, 0, 1}, {1 + 1e-12, 0, 1}, {1, 0, 0}};
    struct Case {
        const std::vector<CVec3>* loop;
        CVec3 normal;
        double angle;
        bool reversed;
        bool crossing;
    } cases[] = {
        {&ring, {0, 1, 0}, 18, true, false},  // +x sweeps towards +y, along the normal
        {&ring, {0, -1, 0}, 18, false, false},
        {&ring, {0, 1, 0}, -18, false, false},  // turning the other way
        {&across, {0, 1, 0}, 18, true, true},
        {&touching, {0, 1, 0}, 18, true, false},  // points on the axis are passed over
        {&even, {0, 1, 0}, 18, true, true},
        {&evenBack, {0, 1, 0}, 18, false, true},
    };
    for (const auto& c : cases) {
        const auto step = mriso::AxisRotation(CVec3(0, 0, 0), CVec3(0, 0, 1), c.angle);
        const auto s = mriso::AnalyseRevolution(*c.loop, c.normal, CVec3(0, 0, 0), CVec3(0, 0, 1), step);
        EXPECT_EQ(s.reversed, c.reversed) << c.normal << " " << c.angle;
        EXPECT_EQ(s.crossing, c.crossing) << c.normal << " " << c.angle;
    }
}

TEST(SweepGeometry, RevolutionSideRunsFromTheTurnedLoopBack) {
    const std::vector<CVec3> a = {{1, 0, 0}, {2, 0, 0}};
    const std::vector<CVec3> b = {{0, 1, 0}, {0, 2, 0}};
    const SideQuad q = mriso::RevolutionSide(a, b, 1, true);
    EXPECT_EQ(q.corners[0], b[1]);
    EXPECT_EQ(q.corners[1], b[0]);
    EXPECT_EQ(q.corners[2], a[0]);
    EXPECT_EQ(q.corners[3], a[1]);
    EXPECT_TRUE(q.flip);
}

// Profiles in the x-z plane about the z axis, turned by steps of 18 degrees: the points on sides
// that face away from the axis move out by 1 / cos 9 degrees, those on sides that face it stay, a
// point between the two is held twice. Either sense of either loop gives the same points.
TEST(SweepGeometry, EnclosingRevolutionLoopsWidenTheSidesThatFaceAway) {
    const double S = 1 / std::cos(9 * 3.141592653589793 / 180);
    using Loops = std::vector<std::vector<CVec3>>;
    auto reversed = [](std::vector<CVec3> loop) {
        std::reverse(loop.begin(), loop.end());
        return loop;
    };
    // Each corner twice in a row, as a contour of lines gives it.
    auto twice = [](const std::vector<CVec3>& loop) {
        std::vector<CVec3> doubled;
        for (const CVec3& p : loop) doubled.insert(doubled.end(), {p, p});
        return doubled;
    };
    const std::vector<CVec3> ring = {{1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}};
    const std::vector<CVec3> ringWide = {{1, 0, 0}, {2 * S, 0, 0}, {2 * S, 0, 1}, {1, 0, 1}};
    // The inner side x = 1 meets the slanted outer side at (1, 0, 1).
    const std::vector<CVec3> wedge = {{1, 0, 0}, {2, 0, 0}, {1, 0, 1}};
    const std::vector<CVec3> wedgeWide = {{1, 0, 0}, {2 * S, 0, 0}, {S, 0, 1}, {1, 0, 1}};
    // A hole's side at x = 2 faces away from the axis (the material lies nearer), the one at x = 3
    // faces it.
    const std::vector<CVec3> outer = {{1, 0, 0}, {4, 0, 0}, {4, 0, 3}, {1, 0, 3}};
    const std::vector<CVec3> hole = {{2, 0, 1}, {3, 0, 1}, {3, 0, 2}, {2, 0, 2}};
    const std::vector<CVec3> outerWide = {{1, 0, 0}, {4 * S, 0, 0}, {4 * S, 0, 3}, {1, 0, 3}};
    const std::vector<CVec3> holeWide = {{2 * S, 0, 1}, {3, 0, 1}, {3, 0, 2}, {2 * S, 0, 2}};
    struct Case {
        const char* name;
        Loops loops, widened;
    } cases[] = {
        {"ring", {ring}, {ringWide}},
        {"ring, other sense", {reversed(ring)}, {reversed(ringWide)}},
        {"ring, corners twice", {twice(ring)}, {ringWide}},
        {"wedge", {wedge}, {wedgeWide}},
        {"wedge, other sense", {reversed(wedge)}, {reversed(wedgeWide)}},
        {"wedge, corners twice", {twice(wedge)}, {wedgeWide}},
        {"hole", {outer, hole}, {outerWide, holeWide}},
        {"hole, same sense as the outer loop", {outer, reversed(hole)}, {outerWide, reversed(holeWide)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const CVec3& n : {CVec3(0, 1, 0), CVec3(0, -1, 0)}) {
            const Loops got = mriso::EnclosingRevolutionLoops(c.loops, n, CVec3(0, 0, 0), CVec3(0, 0, 2), 18);
            ASSERT_EQ(got.size(), c.widened.size());
            for (size_t l = 0; l < got.size(); ++l) {
                ASSERT_EQ(got[l].size(), c.widened[l].size()) << l;
                for (size_t i = 0; i < got[l].size(); ++i) expectNear(got[l][i], c.widened[l][i]);
            }
        }
    }
}

}  // namespace sweep_geometry_test
