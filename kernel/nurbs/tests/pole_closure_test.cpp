// Trim loops closed over the poles and apex lines of revolved surfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CBRepNURBSSurface.h"
#include "PoleClosure.h"

namespace pole_closure_test {

using Points = std::vector<CBRepPoint>;
const CBRepPoint kOrigin(0, 0, 0), kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// The sphere as the STEP reader builds it: u around z, v from the south pole (0) to the north (1).
CBRepNURBSSurface sphere(bool poleParameters = true) {
    // The arc starts at -z and turns through +x to +z, so v = 0 is the south pole, v = 0.5 the
    // equator and v = 1 the north pole.
    CBRepNURBSCurve meridian(kOrigin, -kZ, kX, 2.0, 0, 180, -1);
    CBRepNURBSSurface s(&meridian, kOrigin, kZ, 360);
    if (poleParameters) s.SetPoleParameters(0, 1);
    return s;
}

CBRepNURBSSurface cylinder() {
    // Parallel to the axis at distance 2, so no v line shrinks to a point.
    CBRepNURBSCurve line(kX * 2, kX * 2 + kZ * 5, -1);
    return CBRepNURBSSurface(&line, kOrigin, kZ, 360);
}

// A double cone: its generatrix crosses the axis at v = 0.25.
CBRepNURBSSurface doubleCone() {
    // Runs from (-1, 0, -2) to (3, 0, 6), so x = -1 + 4v, which is zero at v = 0.25, with the apex
    // at the origin.
    CBRepNURBSCurve line(kX * -1 - kZ * 2, kX * 3 + kZ * 6, -1);
    CBRepNURBSSurface s(&line, kOrigin, kZ, 360);
    s.SetApexParameter(0.25);
    return s;
}

// Returns steps + 1 points, both ends included. With 20 steps the equator's points lie 0.05 apart,
// wider than the 0.03 the test allows afterwards, so closing a loop must also refine the pieces it
// was given.
Points run(double u0, double v0, double u1, double v1, int steps = 20) {
    Points p;
    for (int i = 0; i <= steps; ++i) p.emplace_back(u0 + (u1 - u0) * i / steps, v0 + (v1 - v0) * i / steps, 0);
    return p;
}

TrimLoop loopOf(const std::vector<Points>& pieces) {
    TrimLoop loop;
    for (const Points& p : pieces) loop.emplace_back(p);
    return loop;
}

// One row of the table. When closes is false the test returns before reading area and the v range,
// so those rows hold zeros. The loops field counts the first loop too.
struct Case {
    std::string name;
    // A function instead of a surface, so that the surface is built when its test runs.
    CBRepNURBSSurface (*surface)();
    std::vector<Points> pieces;
    FaceSide side;
    bool closes;
    double area;      // signed, of the closed loop
    double vLo, vHi;  // its v range
    std::size_t loops = 1;
};

// The pointer in Case takes no arguments, and a default argument is not part of a function's type,
// so sphere itself would not fit.
CBRepNURBSSurface plainSphere() { return sphere(); }
CBRepNURBSSurface sphereWithoutPoleParameters() { return sphere(false); }

// GoogleTest finds this by the namespace of Case, so the two must stay together.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> cases() {
    // Walking towards greater u at v = 0.5, the left side is greater v: the closed loop covers v
    // from 0.5 to 1, with area 1 * 0.5, counter-clockwise and so positive. With the face on the
    // right it covers 0 to 0.5 clockwise, giving -0.5.
    const Points equator = run(0, 0.5, 1, 0.5), backwards = run(1, 0.5, 0, 0.5);
    return {
        {"EquatorFaceOnTheLeftTakesTheNorth", &plainSphere, {equator}, FaceSide::Left, true, 0.5, 0.5, 1},
        {"BackwardsEquatorTakesTheSouth", &plainSphere, {backwards}, FaceSide::Left, true, 0.5, 0, 0.5},
        {"FaceOnTheRightTakesTheOtherPole", &plainSphere, {equator}, FaceSide::Right, true, -0.5, 0, 0.5},
        {"UnknownSideLeavesAWindingLoop", &plainSphere, {equator}, FaceSide::Unknown, false, 0, 0, 0},
        {"PolesFoundFromTheGeometry", &sphereWithoutPoleParameters, {equator}, FaceSide::Left, true, 0.5, 0.5, 1},
        {"ApexLineInside", &doubleCone, {run(1, 0.75, 0, 0.75)}, FaceSide::Left, true, 0.5, 0.25, 0.75},
        {"NoLineOnTheFacesSide", &doubleCone, {run(0, 0.75, 1, 0.75)}, FaceSide::Left, false, 0, 0, 0},
        {"CylinderHasNoPole", &cylinder, {equator}, FaceSide::Left, false, 0, 0, 0},
        // Seam edges up to the pole, whose u the projection leaves arbitrary; the second seam edge
        // lies on the u = 0 copy of the seam.
        {"SeamEdgesToThePole",
         &plainSphere,
         {{{0.3, 1, 0}, {0, 0.95, 0}},
          run(0, 0.95, 0, 0.5),
          equator,
          run(0, 0.5, 0, 0.95),
          {{0, 0.95, 0}, {0.7, 1, 0}}},
         FaceSide::Left,
         true,
         0.5,
         0.5,
         1},
        // A circle through both poles: the half on the loop's right lies between its two meridians.
        {"MeridiansAcrossBothPoles",
         &plainSphere,
         {run(0.25, 0.02, 0.25, 0.98),
          {{0.25, 0.98, 0}, {0.9, 1, 0}, {0.75, 0.98, 0}},
          run(0.75, 0.98, 0.75, 0.02),
          {{0.75, 0.02, 0}, {0.1, 0, 0}, {0.25, 0.02, 0}}},
         FaceSide::Right,
         true,
         -0.5,
         0,
         1},
        // The half on its left lies across the seam: one loop on each side of it.
        {"AcrossTheSeamInTwoLoops",
         &plainSphere,
         {run(0.25, 0.02, 0.25, 0.98),
          {{0.25, 0.98, 0}, {0.9, 1, 0}, {0.75, 0.98, 0}},
          run(0.75, 0.98, 0.75, 0.02),
          {{0.75, 0.02, 0}, {0.1, 0, 0}, {0.25, 0.02, 0}}},
         FaceSide::Left,
         true,
         0.5,
         0,
         1,
         2},
    };
}

class PoleClosure : public ::testing::TestWithParam<Case> {};

TEST_P(PoleClosure, ClosesOverTheLineOnTheFacesSide) {
    const Case& c = GetParam();
    const CBRepNURBSSurface surface = c.surface();
    TrimLoop loop = loopOf(c.pieces);
    // The call edits the loop in place, so a copy is needed to show that a refused loop was left
    // alone.
    const TrimLoop before = loop;
    std::vector<TrimLoop> beyond;
    ASSERT_EQ(CloseOverDegenerateLines(loop, surface, c.side, &beyond), c.closes);
    if (!c.closes) {
        ASSERT_EQ(loop.size(), before.size());
        EXPECT_EQ(loop[0].ControlPointCount(), before[0].ControlPointCount());
        return;
    }
    // The first closed loop replaces the input and beyond receives the rest, hence the one added.
    ASSERT_EQ(beyond.size() + 1, c.loops);
    beyond.insert(beyond.begin(), loop);
    // The range starts inside out, so the first point sets both ends.
    double area = 0, vLo = 1, vHi = 0;
    for (const TrimLoop& l : beyond) {
        // However many pieces went in, each closed loop comes back as a single one.
        ASSERT_EQ(l.size(), 1u);
        Points points;
        l[0].CollectLoopPoints(points);
        ASSERT_GE(points.size(), 4u);
        // Compared exactly, not within a tolerance: the last point must repeat the first.
        EXPECT_EQ(points.front().X(), points.back().X());
        EXPECT_EQ(points.front().Y(), points.back().Y());
        // Summed over the loops: across the seam, u from 0 to 0.25 and from 0.75 to 1 give 0.25
        // each, 0.5 together.
        area += SignedArea(points);
        for (const CBRepPoint& p : points) {
            // A loop may not run past the seam, to u = 1.25 for example; it has to be split there.
            EXPECT_GE(p.X(), 0.0);
            EXPECT_LE(p.X(), 1.0);
            vLo = std::min(vLo, p.Y());
            vHi = std::max(vHi, p.Y());
        }
        // No long segments: GLU tessellates along them badly.
        for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LE((points[i] - points[i - 1]).Length(), 0.03);
    }
    EXPECT_NEAR(area, c.area, 1e-3);
    EXPECT_NEAR(vLo, c.vLo, 1e-6);
    EXPECT_NEAR(vHi, c.vHi, 1e-6);
}

// The same pieces as AcrossTheSeamInTwoLoops, but with no vector for the second loop. The call
// must then refuse and keep all four pieces instead of returning half the face.
TEST(PoleClosureAcrossTheSeam, NeedsRoomForTheSecondLoop) {
    TrimLoop loop = loopOf({run(0.25, 0.02, 0.25, 0.98),
                            {{0.25, 0.98, 0}, {0.9, 1, 0}, {0.75, 0.98, 0}},
                            run(0.75, 0.98, 0.75, 0.02),
                            {{0.75, 0.02, 0}, {0.1, 0, 0}, {0.25, 0.02, 0}}});
    EXPECT_FALSE(CloseOverDegenerateLines(loop, sphere(), FaceSide::Left));
    EXPECT_EQ(loop.size(), 4u);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Loops, PoleClosure, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// The vectors are compared exactly and in order, so the lines must come in ascending v. With true
// as second argument the sphere reports none, although its poles are set.
TEST(DegenerateLines, PolesApexAndNone) {
    EXPECT_EQ(DegenerateLines(sphere()), (std::vector<double>{0, 1}));
    EXPECT_EQ(DegenerateLines(sphere(false)), (std::vector<double>{0, 1}));
    EXPECT_TRUE(DegenerateLines(sphere(), true).empty());
    EXPECT_EQ(DegenerateLines(doubleCone()), (std::vector<double>{0.25}));
    EXPECT_TRUE(DegenerateLines(cylinder()).empty());
}

}  // namespace pole_closure_test
