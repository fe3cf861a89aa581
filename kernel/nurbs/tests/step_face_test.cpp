// Faces built from boundary loops in space, as the STEP reader builds them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "CBRepNURBSTrimmedSurface.h"
#include "CMRISO13584.h"
#include "CMat4.h"

namespace step_face_test {

const CBRepPoint kO(0, 0, 0), kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// While set, edges are projected by sampling, as during a STEP import.
class ImportingSTEP : public ::testing::Test {
protected:
    void SetUp() override { CMRISO13584::m_importingSTEP = true; }
    void TearDown() override { CMRISO13584::m_importingSTEP = false; }
};

CBRepNURBSSurface stepCylinder(double r, double h) {
    CBRepNURBSCurve line(kX * r, kX * r + kZ * h, -1);
    CBRepNURBSSurface s;
    s = CBRepNURBSSurface(&line, kO, kZ, 360);
    s.SetKindCylinder(kO, kX, kY, kZ, line.FirstControlPoint(), line.LastControlPoint(), r);
    s.Flip();
    return s;
}

TEST_F(ImportingSTEP, CylinderBandBetweenTwoCircles) {
    const CBRepNURBSSurface cylinder = stepCylinder(2, 3);
    SpaceLoop bottom{CBRepNURBSCurve(kO, kX, kY, 2, 0, 360, 11)};
    SpaceLoop top{CBRepNURBSCurve(kZ * 3, kX, kY, 2, 0, 360, 12)};
    bottom[0].Reverse();  // on the flipped cylinder the bottom circle then runs in +u, the top one in -u
    const CBRepNURBSTrimmedSurface face(cylinder, bottom, {top}, 40);
    EXPECT_TRUE(face.IsTrimmed());
    EXPECT_EQ(face.SourceId(), 40);
    EXPECT_EQ(face.OuterTrimLoop().size(), 14u);  // the band rectangle
    EXPECT_TRUE(face.InnerTrimLoops().empty());
    EXPECT_EQ(face.InnerLoops().size(), 1u);  // the edges in space stay
    EXPECT_TRUE(IsTrimLoopCounterClockwise(face.OuterTrimLoop()));
    EXPECT_EQ(face.OuterTrimLoop()[0].EdgeNumber(), -1);
}

TEST_F(ImportingSTEP, PlanarFaceLoopsBecomeOrientedPolylines) {
    CBRepNURBSSurface plane(CBRepPoint(0, 0, 0), kX, kY, 4);
    plane.SetKindPlane();
    auto squareLoop = [](double h, bool ccw) {
        std::vector<CBRepPoint> c{{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
        if (!ccw) std::swap(c[1], c[3]);
        SpaceLoop loop;
        for (std::size_t i = 0; i < 4; ++i) loop.emplace_back(c[i], c[(i + 1) % 4], int(i));
        return loop;
    };
    // The file calls the small square outer and the large one inner: the large one becomes outer.
    const CBRepNURBSTrimmedSurface face(plane, squareLoop(1, false), {squareLoop(3, true)}, 7);
    ASSERT_EQ(face.OuterTrimLoop().size(), 1u);
    ASSERT_EQ(face.InnerTrimLoops().size(), 1u);
    EXPECT_TRUE(face.OuterTrimLoop()[0].IsPolyline());
    EXPECT_TRUE(IsTrimLoopCounterClockwise(face.OuterTrimLoop()));
    EXPECT_FALSE(IsTrimLoopCounterClockwise(face.InnerTrimLoops()[0]));
    // The outer trim loop is the large square: its points reach the corners (u, v) of 1/8 and 7/8.
    const CBRepNURBSTrimCurve& outer = face.OuterTrimLoop()[0];
    double uMin = 1, uMax = 0;
    for (int i = 0; i < outer.ControlPointCount(); ++i) {
        uMin = std::min(uMin, outer.ControlPoint(i).X());
        uMax = std::max(uMax, outer.ControlPoint(i).X());
    }
    EXPECT_NEAR(uMin, 0.125, 1e-4);
    EXPECT_NEAR(uMax, 0.875, 1e-4);
}

// The area enclosed by a trim loop's points in (u, v).
double loopArea(const TrimLoop& loop) {
    std::vector<CBRepPoint> p;
    for (const CBRepNURBSTrimCurve& c : loop)
        for (int i = 0; i < c.ControlPointCount(); ++i) p.push_back(c.ControlPoint(i));
    double area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const CBRepPoint& a = p[i];
        const CBRepPoint& b = p[(i + 1) % p.size()];
        area += a.X() * b.Y() - b.X() * a.Y();
    }
    return area / 2;
}

// The area in space of the whole parameter square of a bilinear patch.
double patchArea(const CBRepNURBSSurface& s) {
    return CrossProduct(s.ControlPoint(1, 0) - s.ControlPoint(0, 0), s.ControlPoint(0, 1) - s.ControlPoint(0, 0))
        .Length();
}

// A circle of radius 2 bounding a planar face: its edge sampled in 20 steps alone is a 20-gon,
// 1.6 % short of the disc (pi r^2 = 12.566); the samples between follow the circle.
TEST_F(ImportingSTEP, CircleBoundingAPlanarFaceKeepsItsArea) {
    CBRepNURBSSurface plane(kO, kX, kY, 4);
    plane.SetKindPlane();
    const CBRepNURBSTrimmedSurface disc(plane, {CBRepNURBSCurve(kO, kX, kY, 2, 0, 360, 1)}, {}, 1);
    EXPECT_NEAR(loopArea(disc.OuterTrimLoop()) * patchArea(disc.Surface()), 4 * M_PI, 0.002 * 4 * M_PI);
}

// A sliver of a mesh (corners from a written block minus cylinder: area 0.0016261, 1.9 long):
// on a square patch about it the sliver was a strip too thin for GLU to draw, and on a patch
// fitted to it the single-precision corners are not quite square, which threw the parameters
// of points far along the sliver off by more than the patch when taken side by side.
TEST_F(ImportingSTEP, SliverFaceProjectsOntoItsFittedPatch) {
    const std::vector<CBRepPoint> c{{6.97538, 4.27379, 0}, {7.98358, 2.70991, 0}, {6.99885, 4.24061, 0}};
    CBRepNURBSSurface patch = CBRepNURBSSurface::FittedPlanarPatch(c, kZ);
    patch.SetKindPlane();
    for (std::size_t i = 0; i < 3; ++i) {
        for (const CBRepPoint& p : {c[i], (c[i] + c[(i + 1) % 3]) * 0.5}) {
            CBRepPoint uv, foot, back;
            EXPECT_TRUE(patch.ProjectPoint(p, uv, foot)) << i;
            patch.PointAt(back, float(uv.X()), float(uv.Y()));
            EXPECT_LT((back - p).Length(), 1e-5) << i;
        }
    }
    SpaceLoop loop;
    for (std::size_t i = 0; i < 3; ++i) loop.emplace_back(c[i], c[(i + 1) % 3], int(i));
    const CBRepNURBSTrimmedSurface face(patch, loop, {}, 1);
    EXPECT_NEAR(loopArea(face.OuterTrimLoop()) * patchArea(face.Surface()), 0.0016261, 0.005 * 0.0016261);
    EXPECT_GT(loopArea(face.OuterTrimLoop()), 0.1);  // a good share of the square
}

// A closed circle as some CAD systems write it: a periodic B-spline whose knots run past both ends
// of its range, here radius 9 about (0, y, 0) in the x-z plane over 0 .. 2 pi (three arcs).
const double kThird = 2 * M_PI / 3;
const std::vector<double> kPeriodicKnots{-kThird,    0,          0,          kThird,     kThird,
                                         2 * kThird, 2 * kThird, 3 * kThird, 3 * kThird, 4 * kThird};
const std::vector<double> kPeriodicWeights{1, 0.5, 1, 0.5, 1, 0.5, 1};

std::vector<CBRepPoint> periodicCircle(double y) {
    const double s = 9 * std::sqrt(3.0);
    return {{0, y, 9}, {s, y, 9}, {s / 2, y, -4.5}, {0, y, -18}, {-s / 2, y, -4.5}, {-s, y, 9}, {0, y, 9}};
}

void expectOnCircle(const CBRepPoint& p, double y) {
    EXPECT_NEAR(p.Y(), y, 1e-5);
    EXPECT_NEAR((p - CBRepPoint(0, y, 0)).Length(), 9, 1e-4);
}

TEST(PeriodicKnots, CurveIsClampedToItsRange) {
    const CBRepNURBSCurve circle(2, periodicCircle(14), kPeriodicKnots, kPeriodicWeights, 5);
    ASSERT_TRUE(circle.IsValid());
    EXPECT_NEAR(circle.FirstKnot(), 0, 1e-6);
    EXPECT_NEAR(circle.LastKnot(), 2 * M_PI, 1e-5);
    EXPECT_LT((circle.PointAt(circle.FirstKnot()) - CBRepPoint(0, 14, 9)).Length(), 1e-5);
    EXPECT_LT((circle.PointAt(circle.LastKnot()) - CBRepPoint(0, 14, 9)).Length(), 1e-5);
    for (int k = 0; k <= 12; ++k) expectOnCircle(circle.PointAt(float(2 * M_PI * k / 12)), 14);
}

// The wall of a cylinder of radius 9 and height 14 on the same circles, written open in u: its
// range is 0 .. 2 pi, and it closes along its seam at u = 0 and 2 pi (not along v).
TEST(PeriodicKnots, SurfaceIsClampedAndClosesAlongItsSeam) {
    std::vector<CBRepPoint> points;
    std::vector<double> weights;
    const std::vector<CBRepPoint> bottom = periodicCircle(0), top = periodicCircle(14);
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        points.insert(points.end(), {bottom[i], top[i]});
        weights.insert(weights.end(), 2, kPeriodicWeights[i]);
    }
    CBRepNURBSSurface wall(2, 1, points, kPeriodicKnots, {0, 0, 14, 14}, weights, false, false);
    ASSERT_TRUE(wall.IsValid());
    EXPECT_NEAR(wall.UMin(), 0, 1e-6);
    EXPECT_NEAR(wall.UMax(), 2 * M_PI, 1e-5);
    for (int k = 0; k <= 12; ++k) {
        CBRepPoint p;
        wall.PointAt(p, float(2 * M_PI * k / 12), 7);
        expectOnCircle(p, 7);
    }
    EXPECT_TRUE(wall.BordersMeet(false));
    EXPECT_FALSE(wall.BordersMeet(true));
    EXPECT_FALSE(wall.IsClosedU());
    wall.CloseWhereBordersMeet();
    EXPECT_TRUE(wall.IsClosedU());
    EXPECT_FALSE(wall.IsClosedV());
}

TEST(OutlineFace, ClockwiseOutlineIsReversedCurveByCurve) {
    const std::vector<CBRepPoint> c{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};  // clockwise about +z
    SpaceLoop loop;
    for (std::size_t i = 0; i < 4; ++i) loop.emplace_back(c[i], c[(i + 1) % 4], -1);
    const CBRepNURBSTrimmedSurface face(c, kZ, loop, {});
    ASSERT_EQ(face.OuterEdges().size(), 4u);
    EXPECT_TRUE(IsLoopCounterClockwise(face.OuterEdges(), kZ));
    // The first edge is the old last one reversed: it starts at the old end point of the last curve.
    EXPECT_NEAR((face.OuterEdges()[0].StartPoint() - c[0]).Length(), 0, 1e-6);
    EXPECT_NEAR((face.OuterEdges()[0].EndPoint() - c[3]).Length(), 0, 1e-6);
    std::ostringstream out;
    std::vector<int> items, faces, styled;
    CMat4 m;
    m.identity();
    int faceId = 0;
    const int last = face.ExportSTEP(out, m, 1, items, faces, nullptr, &faceId, styled);
    EXPECT_EQ(last, faceId);
    // Surface: 4 points and the surface (ids 1..5); then the first CARTESIAN_POINT of the loop.
    EXPECT_NE(out.str().find("#6=CARTESIAN_POINT('',(0.,0.,0.));"), std::string::npos) << out.str();
    // A second face continues after the first one's result.
    std::ostringstream second;
    const int next = face.ExportSTEP(second, m, last + 1, items, faces, nullptr, &faceId, styled);
    EXPECT_NE(second.str().find("#" + std::to_string(last + 1) + "=CARTESIAN_POINT"), std::string::npos);
    EXPECT_EQ(next, faceId);
    EXPECT_EQ(faces.size(), 2u);
}

}  // namespace step_face_test
