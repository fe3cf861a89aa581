// Trimming curves from edges, loop orientation and the repairs of the trim loops of STEP faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CBRepNURBSTrimmedSurface.h"
#include "CMRISO13584.h"
#include "Diagnostics.h"

namespace trim_loop_test {

using Points = std::vector<CBRepPoint>;

// The control points go in with v running fastest (p00, p01, p10, p11), while the arguments run
// along u first. Each digit pair in a name is the corner's (u, v), so p10 sits at u = 1, v = 0.
// Swapping the middle two in the list would exchange u and v in the tests that use this patch.
CBRepNURBSSurface patch(CBRepPoint p00, CBRepPoint p10, CBRepPoint p01, CBRepPoint p11) {
    return CBRepNURBSSurface(1, 1, {p00, p01, p10, p11}, {0, 0, 1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, false, false);
}

// Radius 2, height 4, a full turn about z. The tests expect u as the fraction of the turn and v =
// z / 4, so (0, 2, 1) lies at (0.25, 0.25). The seam at x = 2 has both u = 0 and u = 1, which the
// contour repairs below depend on.
CBRepNURBSSurface cylinder() {
    CBRepNURBSCurve line(CBRepPoint(2, 0, 0), CBRepPoint(2, 0, 4), -1);
    return CBRepNURBSSurface(&line, CBRepPoint(0, 0, 0), CBRepPoint(0, 0, 1), 360);
}

Points controls(const CBRepNURBSTrimCurve& c) {
    Points p;
    for (int i = 0; i < c.ControlPointCount(); ++i) p.push_back(c.ControlPoint(i));
    return p;
}

// Compares u and v, held in X and Y; Z is not checked. Points found by sampling a curved surface
// are given a looser tolerance by the caller.
void expectPoint(const CBRepPoint& p, double u, double v, double tolerance = 1e-6) {
    EXPECT_NEAR(p.X(), u, tolerance);
    EXPECT_NEAR(p.Y(), v, tolerance);
}

TEST(TrimCurve, ExactOnBilinearPatch) {
    // The patch is 2 by 3, so a point's parameters are x / 2 and y / 3: (1, 1.5) gives (0.5, 0.5).
    // A straight edge therefore stays a line with two control points instead of being sampled.
    const CBRepNURBSSurface s =
        patch(CBRepPoint(0, 0, 0), CBRepPoint(2, 0, 0), CBRepPoint(0, 3, 0), CBRepPoint(2, 3, 0));
    const CBRepNURBSTrimCurve t(CBRepNURBSCurve(CBRepPoint(1, 1.5, 0), CBRepPoint(2, 3, 0), 4), s);
    EXPECT_FALSE(t.IsPolyline());
    ASSERT_EQ(t.ControlPointCount(), 2);
    expectPoint(t.FirstControlPoint(), 0.5, 0.5);
    expectPoint(t.LastControlPoint(), 1, 1);
    EXPECT_EQ(std::vector<float>(t.Knots(), t.Knots() + 4), (std::vector<float>{0, 0, 1, 1}));
    EXPECT_EQ(t.EdgeNumber(), 4);
}

// A curved edge of a planar face becomes a polyline that follows the edge (GLU would draw the exact
// curve with a few fixed steps per span); a control point beyond the patch keeps its sign.
TEST(TrimCurve, OnBilinearPatchCurvesAreFinePolylinesAndBeyondKeepsItsSign) {
    const CBRepNURBSSurface s =
        patch(CBRepPoint(0, 0, 0), CBRepPoint(4, 0, 0), CBRepPoint(0, 4, 0), CBRepPoint(4, 4, 0));
    // Divided by the patch size 4, the centre (2, 2) becomes (0.5, 0.5) and the radius 1.5 becomes
    // 0.375, so the circle starts and ends at u = 0.5 + 0.375 = 0.875.
    const CBRepNURBSTrimCurve circle(
        CBRepNURBSCurve(CBRepPoint(2, 2, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 1.5, 0.0, 360.0, -1), s);
    EXPECT_TRUE(circle.IsPolyline());
    EXPECT_GT(circle.ControlPointCount(), 64);
    double worst = 0;
    for (int i = 0; i < circle.ControlPointCount(); ++i) {
        const CBRepPoint p = circle.ControlPoint(i);
        // The last point has no successor and is paired with itself, so its middle is the point
        // again and the index stays in range.
        const CBRepPoint q = i + 1 < circle.ControlPointCount() ? circle.ControlPoint(i + 1) : p;
        const CBRepPoint mid = (p + q) * 0.5;  // a chord's middle: the farthest from the circle
        // The factor 4 turns parameter distances back into model units, so the error is measured
        // against the radius 1.5.
        worst = std::max({worst, std::fabs(4 * (p - CBRepPoint(0.5, 0.5, 0)).Length() - 1.5),
                          std::fabs(4 * (mid - CBRepPoint(0.5, 0.5, 0)).Length() - 1.5)});
    }
    // Stricter than the count above: with n equal chords the middle lies 1.5 * (1 - cos(pi / n))
    // inside the circle, about 0.0018 for n = 65, and 1e-3 needs about 87.
    EXPECT_LT(worst, 1e-3);
    expectPoint(circle.FirstControlPoint(), 0.875, 0.5, 1e-6);
    expectPoint(circle.LastControlPoint(), 0.875, 0.5, 1e-6);
    const CBRepNURBSTrimCurve beyond(CBRepNURBSCurve(CBRepPoint(-2, 1, 0), CBRepPoint(2, -1, 0), -1), s);
    EXPECT_FALSE(beyond.IsPolyline());
    expectPoint(beyond.FirstControlPoint(), -0.5, 0.25);
    expectPoint(beyond.LastControlPoint(), 0.5, -0.25);
}

TEST(TrimCurve, SampledEdgeDropsRepeatedEnds) {
    const CBRepNURBSSurface s = cylinder();
    const CBRepNURBSCurve generator(CBRepPoint(0, 2, 0), CBRepPoint(0, 2, 4), -1);  // at a quarter turn
    const CBRepNURBSTrimCurve t(generator, s);
    EXPECT_TRUE(t.IsPolyline());
    // 0, the multiples 0 .. 20 of the step, 1; the repeated first and last are dropped.
    ASSERT_EQ(t.ControlPointCount(), 21);
    expectPoint(t.FirstControlPoint(), 0.25, 0, 1e-4);
    expectPoint(t.LastControlPoint(), 0.25, 1, 1e-4);
}

TEST(TrimCurve, ZeroLengthTrimmedRunIsItsSinglePoint) {
    const CBRepNURBSSurface s = cylinder();
    CBRepNURBSCurve generator(CBRepPoint(0, 2, 0), CBRepPoint(0, 2, 4), -1);
    // Start and end are trimmed to the same place, a quarter of the way up the generator. The
    // curve must keep one point there, not become empty or fall back to the whole generator.
    generator.SetStartPoint(CBRepPoint(0, 2, 1));
    generator.SetEndPoint(CBRepPoint(0, 2, 1));
    const CBRepNURBSTrimCurve t(generator, s);
    ASSERT_EQ(t.ControlPointCount(), 1);
    expectPoint(t.FirstControlPoint(), 0.25, 0.25, 1e-4);
}

TEST(TrimCurve, PolylineKnotsAndReverse) {
    CBRepNURBSTrimCurve t(Points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // Four points give six knots, with the inner ones spaced evenly by point index. The comparison
    // is exact, so the thirds are computed as double and then narrowed to float.
    EXPECT_EQ(std::vector<float>(t.Knots(), t.Knots() + t.KnotCount()),
              (std::vector<float>{0, 0, float(1.0 / 3), float(2.0 / 3), 1, 1}));
    // Reversing swaps the points, but the knots must still rise from 0 to 1.
    t.Reverse();
    EXPECT_FLOAT_EQ(t.Knots()[0], 0);
    EXPECT_FLOAT_EQ(t.Knots()[5], 1);
    expectPoint(t.FirstControlPoint(), 0, 1);
    expectPoint(t.LastControlPoint(), 0, 0);
}

TEST(LoopOrientation, TrimLoops) {
    const Points square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    const Points reversed(square.rbegin(), square.rend());
    EXPECT_TRUE(IsTrimLoopCounterClockwise({CBRepNURBSTrimCurve(square)}));
    EXPECT_FALSE(IsTrimLoopCounterClockwise({CBRepNURBSTrimCurve(reversed)}));
    // A single point encloses no area and counts as not counter-clockwise.
    EXPECT_FALSE(IsTrimLoopCounterClockwise({CBRepNURBSTrimCurve(Points{{0, 0, 0}})}));
    TrimLoop segments;
    // The square already repeats its first corner, so the loop stops one short and yields four
    // segments, the last one closing it.
    for (std::size_t i = 0; i + 1 < square.size(); ++i) segments.emplace_back(square[i], square[i + 1], 1);
    EXPECT_TRUE(IsTrimLoopCounterClockwise(segments));
}

SpaceLoop spaceSquare(bool counterClockwise) {
    Points p{{0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 5}};
    // Corner 0 stays first and the others are taken backwards. The braced list copies the corners
    // before the assignment replaces them, so reading p on the right is sound.
    if (!counterClockwise) p = {p[0], p[3], p[2], p[1]};
    SpaceLoop loop;
    // Here the first corner is not repeated; the modulo makes the last edge return to it.
    for (std::size_t i = 0; i < p.size(); ++i) loop.emplace_back(p[i], p[(i + 1) % p.size()], -1);
    return loop;
}

TEST(LoopOrientation, SpaceLoopsAboutANormal) {
    // The same loop changes sense when the normal is flipped, and the length of the normal has no
    // influence, hence the (0, 0, -3).
    const struct {
        bool counterClockwise;
        CBRepPoint normal;
        bool expected;
    } cases[] = {
        {true, {0, 0, 1}, true}, {true, {0, 0, -3}, false}, {false, {0, 0, 1}, false}, {false, {0, 0, -1}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsLoopCounterClockwise(spaceSquare(c.counterClockwise), c.normal), c.expected)
            << c.counterClockwise << " " << c.normal.Z();
}

TEST(LoopOrientation, PositiveSideIgnoresPointsOnTheAxis) {
    // A triangle in the xz plane whose two corners touch the z axis: only the corner at x = 1 counts.
    const Points p{{0, 0, 0}, {1, 0, 1}, {0, 0, 2}};
    SpaceLoop profile;
    for (std::size_t i = 0; i < p.size(); ++i) profile.emplace_back(p[i], p[(i + 1) % p.size()], -1);
    const CBRepPoint axisPoint(0, 0, 0), axis(0, 0, 1);
    // The expected side agrees with normal x axis: (0, 1, 0) x (0, 0, 1) = (1, 0, 0), towards the
    // corner at x = 1. Turning the normal round puts that corner on the negative side.
    EXPECT_TRUE(IsLoopOnPositiveSide(profile, CBRepPoint(0, 1, 0), axisPoint, axis));
    EXPECT_FALSE(IsLoopOnPositiveSide(profile, CBRepPoint(0, -1, 0), axisPoint, axis));
}

// A polyline through the corners with `steps` segments per side.
CBRepNURBSTrimCurve path(const Points& corners, int steps) {
    // Needs at least one corner. Inner corners are shared by two sides but stored once because i
    // starts at 1, so the count is (corners - 1) * steps + 1: five corners with 3 steps give 13
    // points.
    Points points{corners[0]};
    for (std::size_t c = 0; c + 1 < corners.size(); ++c)
        for (int i = 1; i <= steps; ++i)
            points.push_back(corners[c] + (corners[c + 1] - corners[c]) * (double(i) / steps));
    return CBRepNURBSTrimCurve(points);
}

// Joins the control points curve after curve without merging, so a point shared by two
// neighbouring curves appears twice.
Points loopPoints(const TrimLoop& loop) {
    Points p;
    for (const CBRepNURBSTrimCurve& c : loop) {
        const Points more = controls(c);
        p.insert(p.end(), more.begin(), more.end());
    }
    return p;
}

// Gives the repairs one surface closed in u, the cylinder, and one that is open, a unit square
// whose parameters equal its x and y. Traces are gathered in one string so that a test can search
// it for part of a message.
class ContourCorrection : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = mriso::SetTraceRecorder([this](std::string_view t) { traces_ += std::string(t) + "\n"; });
    }
    // The recorder holds a pointer to this fixture, so it must be replaced before the fixture is
    // destroyed; otherwise a later trace would write to a dead string.
    void TearDown() override { mriso::SetTraceRecorder(std::move(previous_)); }

    CBRepNURBSTrimmedSurface face_{cylinder(), -1};
    CBRepNURBSTrimmedSurface flatFace_{
        patch(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), CBRepPoint(1, 1, 0)), -1};
    std::string traces_;
    meru::trace::Recorder previous_;
};

TEST_F(ContourCorrection, BandBetweenTwoCirclesBecomesOneRectangle) {
    TrimLoop outer{path({{0, 0.2, 0}, {1, 0.2, 0}}, 4)};
    std::vector<TrimLoop> inner{{path({{1, 0.7, 0}, {0, 0.7, 0}}, 4)}};
    ASSERT_EQ(face_.CorrectContour(outer, inner), 1);
    EXPECT_TRUE(inner.empty());
    // Fourteen segments: six along the bottom (five zigzag points between the corners), one up the
    // side at u = 1, six along the top and one down at u = 0. That is why index 7 starts at the
    // upper right corner.
    ASSERT_EQ(outer.size(), 14u);
    expectPoint(outer[0].FirstControlPoint(), 0, 0.2);
    expectPoint(outer[2].FirstControlPoint(), 2.0 / 6, 0.201);  // second zigzag point, moved inwards
    expectPoint(outer[7].FirstControlPoint(), 1, 0.7);
    expectPoint(outer[13].LastControlPoint(), 0, 0.2);
    EXPECT_FALSE(outer[0].IsPolyline());
    EXPECT_TRUE(IsTrimLoopCounterClockwise(outer));
}

TEST_F(ContourCorrection, BandCases) {
    struct Case {
        double vLow;
        bool lowForward;
        double vHigh;
        bool highForward;
        int result;
        // With the face on the left of its boundary, a forward line has it above and a backward
        // line below. Backward at 0.3 and forward at 0.6 thus point away from each other, and the
        // band between them is expected. If one of the lines lies on a border of v, nothing is
        // left beyond it, and the band on the far side of the other line is taken.
        double b, t;  // band when rebuilt
    } cases[] = {
        {0.2, true, 0.7, false, 1, 0.2, 0.7},     // the two lines run against each other
        {0.2, true, 0.7, true, 0, 0, 0},          // same direction: not correctable
        {0.0005, false, 0.6, true, 1, 0.6, 1.0},  // lower line on VMin: the band above the upper one
        {0.3, false, 0.9995, true, 1, 0.0, 0.3},  // upper line on VMax: the band below the lower one
        {0.3, false, 0.6, true, 1, 0.3, 0.6},
    };
    for (const Case& c : cases) {
        auto line = [](double v, bool forward) {
            return forward ? path({{0, v, 0}, {1, v, 0}}, 3) : path({{1, v, 0}, {0, v, 0}}, 3);
        };
        TrimLoop outer{line(c.vLow, c.lowForward)};
        std::vector<TrimLoop> inner{{line(c.vHigh, c.highForward)}};
        // The fixture collects traces for the whole test, so they are cleared to make sure a
        // message found below comes from this case.
        traces_.clear();
        EXPECT_EQ(face_.CorrectContour(outer, inner), c.result) << c.vLow << " " << c.vHigh;
        if (c.result == 1) {
            expectPoint(outer[0].FirstControlPoint(), 0, c.b);
            expectPoint(outer[7].FirstControlPoint(), 1, c.t);
        } else {
            EXPECT_EQ(inner.size(), 1u);
            EXPECT_EQ(loopPoints(outer).size(), 4u);
            EXPECT_NE(traces_.find("could not correct contour"), std::string::npos) << traces_;
        }
    }
}

TEST_F(ContourCorrection, LoopsLeftAlone) {
    // Outer points not on one v line.
    TrimLoop outer{path({{0, 0.2, 0}, {1, 0.2002, 0}}, 2)};
    std::vector<TrimLoop> inner{{path({{1, 0.7, 0}, {0, 0.7, 0}}, 2)}};
    EXPECT_EQ(face_.CorrectContour(outer, inner), 0);
    EXPECT_EQ(inner.size(), 1u);
    EXPECT_EQ(loopPoints(outer).size(), 3u);
    // Two inner loops.
    std::vector<TrimLoop> two{{path({{1, 0.7, 0}, {0, 0.7, 0}}, 2)}, {path({{1, 0.8, 0}, {0, 0.8, 0}}, 2)}};
    TrimLoop band{path({{0, 0.2, 0}, {1, 0.2, 0}}, 2)};
    EXPECT_EQ(face_.CorrectContour(band, two), 0);
    EXPECT_EQ(two.size(), 2u);
    // A square strictly inside a surface that is not closed.
    TrimLoop square{path({{0.2, 0.2, 0}, {0.8, 0.2, 0}, {0.8, 0.8, 0}, {0.2, 0.8, 0}, {0.2, 0.2, 0}}, 3)};
    std::vector<TrimLoop> none;
    EXPECT_EQ(flatFace_.CorrectContour(square, none), 0);
    EXPECT_EQ(square.size(), 1u);
    EXPECT_EQ(loopPoints(square).size(), 13u);
}

TEST_F(ContourCorrection, LoopAlongBothSeamCopiesBecomesFullRectangle) {
    TrimLoop outer{path({{0, 0.2, 0}, {1, 0.2, 0}}, 5), path({{1, 0.2, 0}, {1, 0.8, 0}}, 5),
                   path({{1, 0.8, 0}, {0, 0.8, 0}}, 5), path({{0, 0.8, 0}, {0, 0.2, 0}}, 5)};
    std::vector<TrimLoop> inner;
    // The result is 0 although the outer loop is rebuilt, so 0 alone does not mean that the loop
    // was left as it was.
    EXPECT_EQ(face_.CorrectContour(outer, inner), 0);
    // Fifty segments for each of the four sides, so the corners start at 0, 50, 100 and 150.
    ASSERT_EQ(outer.size(), 200u);
    expectPoint(outer[0].FirstControlPoint(), 0, 0.2);
    expectPoint(outer[50].FirstControlPoint(), 1, 0.2);
    expectPoint(outer[100].FirstControlPoint(), 1, 0.8);
    expectPoint(outer[150].FirstControlPoint(), 0, 0.8);
    EXPECT_TRUE(IsTrimLoopCounterClockwise(outer));
    EXPECT_NE(traces_.find("rectangle can be built"), std::string::npos);
}

TEST_F(ContourCorrection, PolylineLoopSettlesSeamPointsAndDropsDuplicates) {
    // Seven points go in and six come out. The third lies on the seam at u = 0, but its
    // predecessor is at 0.98; left there, the polyline would run back across the whole width of
    // the face. The fourth and fifth are 0.00005 apart and merge.
    TrimLoop loop{CBRepNURBSTrimCurve(Points{
        {0.5, 0.3, 0}, {0.98, 0.3, 0}, {0, 0.5, 0}, {0.5, 0.5, 0}, {0.5, 0.50005, 0}, {0.2, 0.4, 0}, {0.5, 0.3, 0}})};
    face_.MakePolylineLoop(loop);
    ASSERT_EQ(loop.size(), 1u);
    const Points p = controls(loop[0]);
    ASSERT_EQ(p.size(), 6u);
    expectPoint(p[2], 1, 0.5);        // the seam point after a point near UMax goes to UMax
    expectPoint(p[3], 0.5, 0.50005);  // of the two close points the first is dropped
    expectPoint(p[5], 0.5, 0.3);      // the last point equal to the first stays
}

TEST_F(ContourCorrection, OutermostLoopBecomesOuter) {
    TrimLoop outer{path({{0.4, 0.4, 0}, {0.6, 0.4, 0}, {0.6, 0.6, 0}, {0.4, 0.4, 0}}, 1)};
    std::vector<TrimLoop> inner{{path({{0.1, 0.1, 0}, {0.9, 0.1, 0}, {0.9, 0.9, 0}, {0.1, 0.9, 0}, {0.1, 0.1, 0}}, 1)}};
    // The two loops change places: the small triangle passed as outer ends up in the slot of the
    // larger square.
    flatFace_.SelectOuterLoop(outer, inner);
    expectPoint(outer[0].FirstControlPoint(), 0.1, 0.1);
    expectPoint(inner[0][0].FirstControlPoint(), 0.4, 0.4);
}

TEST(ContourHelpers, ZigzagAndSameLine) {
    Points points;
    // Five points divide the way from 0 to 6 into six steps of 1, without the end points. The
    // second and fourth are shifted by the offset, the first is not.
    CBRepNURBSTrimmedSurface::AddZigzagPoints(points, CBRepPoint(0, 0, 0), CBRepPoint(6, 0, 0), CBRepPoint(0, 1, 0), 5);
    ASSERT_EQ(points.size(), 5u);
    expectPoint(points[0], 1, 0);
    expectPoint(points[1], 2, 1);
    expectPoint(points[3], 4, 1);
    const CBRepNURBSSurface s = cylinder();
    // The two v values lie 0.00005 inside opposite borders and are expected to match, whereas 0.3
    // and 0.3002 are not.
    EXPECT_TRUE(CBRepNURBSTrimmedSurface::IsSameV(CBRepPoint(0.1, 0.00005, 0), CBRepPoint(0.7, 0.99995, 0), s));
    EXPECT_FALSE(CBRepNURBSTrimmedSurface::IsSameV(CBRepPoint(0.1, 0.3, 0), CBRepPoint(0.7, 0.3002, 0), s));
    // u = 1 and u = 0 are the same seam line on the closed cylinder; the differing v plays no
    // part.
    EXPECT_TRUE(CBRepNURBSTrimmedSurface::IsSameU(CBRepPoint(1, 0.3, 0), CBRepPoint(0, 0.8, 0), s));
}

}  // namespace trim_loop_test
