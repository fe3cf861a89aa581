/*
 * Checks the geometry of arcs, lines, polylines, points and reference entities: sweeps,
 * containment, intersection codes, transforms and clones. Arcs depend on a static setting that
 * decides which sense is clockwise, so their fixture puts it back around each test. An arc answers
 * in two ways, with live points computed from its placement and angles and with stored values read
 * through the getters called with true, and the transform tests require both to agree once the end
 * points are set. Points and directions react differently to a transform: locations move,
 * directions only turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "CMRISO13584.h"
#include "CMat4.h"
#include "CMat4x3.h"
#include "Circle_Arc.h"
#include "Diagnostics.h"
#include "Line.h"
#include "PLine.h"
#include "Point.h"
#include "ReferenceEntities.h"

namespace curves_test {

// Compares each coordinate on its own; a tolerance of 0 asks for equal values.
void expectNear(const CVec3& a, const CVec3& b, double tol = 1e-6) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Arcs in the x-y plane about the origin; the sense evaluation is reset around each test.
class Arcs : public ::testing::Test {
protected:
    // The setting is static and outlives a test, so a test that changes it would otherwise alter
    // the arcs of the next one.
    void SetUp() override { CMRISO13584::m_SenseEval = SENSE_TRUE_IS_CW; }
    void TearDown() override { CMRISO13584::m_SenseEval = SENSE_TRUE_IS_CW; }
    // The normal is +z and the local x axis is +x, so angle 0 points along +x and 90 along +y.
    static Circle_Arc arc(double r, double begin, double end, bool sense, const CVec3& c = CVec3()) {
        return Circle_Arc(c.x, c.y, c.z, 0, 0, 1, 1, 0, 0, r, begin, end, sense, 0, 1, 0);
    }
};

TEST_F(Arcs, SweepAnglesInBothSenses) {
    // Equal angles mean a full circle, not an empty arc. From 350 to 10 the counter-clockwise way
    // crosses zero and sweeps 20 degrees, the clockwise way the other 340.
    struct Case {
        double begin, end;
        bool counterClockwise;
        double sweep;
    } cases[] = {{10, 10, true, 360},   {10, 10, false, 360}, {350, 10, true, 20},
                 {350, 10, false, 340}, {0, 90, true, 90},    {0, 90, false, 270}};
    for (const Case& c : cases) {
        // Under the start setting TRUE is clockwise.
        EXPECT_DOUBLE_EQ(arc(1, c.begin, c.end, !c.counterClockwise).SweepAngle(), c.sweep) << c.begin << " " << c.end;
    }
    // With the setting reversed, the same TRUE arc from 350 to 10 takes the short way.
    CMRISO13584::m_SenseEval = SENSE_TRUE_IS_CCW;
    EXPECT_DOUBLE_EQ(arc(1, 350, 10, true).SweepAngle(), 20);
}

TEST_F(Arcs, PointsAndEndPoints) {
    const Circle_Arc a = arc(2, 0, 90, true, CVec3(1, 1, 0));
    expectNear(a.BeginPoint(), CVec3(3, 1, 0));
    expectNear(a.EndPoint(), CVec3(1, 3, 0));
    expectNear(a.Normal(), CVec3(0, 0, 1));
    // An arc this close to a full turn is closed: its end point equals its begin point exactly.
    // Computed from the angle, the two would lie about 0.00002 apart.
    const Circle_Arc full = arc(2, 0, 359.9995, true);
    expectNear(full.EndPoint(), full.BeginPoint(), 0);
    EXPECT_EQ(a.CenterX(true), 1);
    expectNear(a.Center(), CVec3(1, 1, 0));
}

TEST_F(Arcs, ContainsPoint) {
    const Circle_Arc ccwQuarter = arc(1, 0, 90, false);  // FALSE is counter-clockwise here
    // (h, h) lies on the unit circle at 45 degrees and (-h, -h) at 225.
    const double h = std::sqrt(0.5);
    EXPECT_TRUE(ccwQuarter.ContainsPoint(CVec3(h, h, 0)));
    EXPECT_FALSE(ccwQuarter.ContainsPoint(CVec3(-h, -h, 0)));
    EXPECT_FALSE(ccwQuarter.ContainsPoint(CVec3(h, h, -0.01)));  // below the plane
    // Clockwise from 0 to 90 runs through 270, so this arc holds the 225 degree point and leaves
    // out the one at 45.
    const Circle_Arc cwQuarter = arc(1, 0, 90, true);            // the long way round
    EXPECT_FALSE(cwQuarter.ContainsPoint(CVec3(h, h, 0)));
    EXPECT_TRUE(cwQuarter.ContainsPoint(CVec3(-h, -h, 0)));
    EXPECT_TRUE(arc(1, 0, 360, true).ContainsPoint(CVec3(0, -1, 0)));
}

TEST_F(Arcs, LineIntersectionCodes) {
    const Circle_Arc c = arc(2, 0, 360, true);
    struct Case {
        CVec3 p1, p2;
        int code;
        CVec3 out1, out2;
    } cases[] = {
        {CVec3(-5, 0, 0), CVec3(5, 0, 0), 2, CVec3(-2, 0, 0), CVec3(2, 0, 0)},         // through the centre
        {CVec3(-5, 2.0005, 0), CVec3(5, 2.0005, 0), 1, CVec3(0, 2.0005, 0), CVec3()},  // within the tolerance: tangent
        {CVec3(-5, 2.002, 0), CVec3(5, 2.002, 0), 0, CVec3(), CVec3()},
        {CVec3(-5, 0, 1), CVec3(5, 0, 0), -1, CVec3(), CVec3()},
        {CVec3(-5, 1, 0), CVec3(5, 1, 0), 2, CVec3(-std::sqrt(3.0), 1, 0), CVec3(std::sqrt(3.0), 1, 0)},
    };
    for (const Case& k : cases) {
        CVec3 o1, o2;
        EXPECT_EQ(c.IntersectLine(k.p1, k.p2, o1, o2), k.code);
        // The outputs are compared only as far as the code says they are filled.
        if (k.code >= 1) expectNear(o1, k.out1);
        if (k.code == 2) expectNear(o2, k.out2);
    }
}

TEST_F(Arcs, ArcIntersectionCodes) {
    CVec3 o1, o2;
    // Touching circles: the touching point even outside both arcs.
    EXPECT_EQ(arc(1, 90, 180, false).IntersectArc(arc(1, 90, 180, false, CVec3(2, 0, 0)), o1, o2), 1);
    expectNear(o1, CVec3(1, 0, 0));
    // Full circles crossing at (1, +-sqrt 3).
    EXPECT_EQ(arc(2, 0, 360, true).IntersectArc(arc(2, 0, 360, true, CVec3(2, 0, 0)), o1, o2), 2);
    // The order of the two crossings is left open: either may come first, as long as they are
    // mirror images in y.
    EXPECT_NEAR(std::fabs(o1.y), std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(o2.y, -o1.y, 1e-6);
    // Counter-clockwise upper halves: only the upper crossing counts.
    EXPECT_EQ(arc(2, 0, 180, false).IntersectArc(arc(2, 0, 180, false, CVec3(2, 0, 0)), o1, o2), 1);
    expectNear(o1, CVec3(1, std::sqrt(3.0), 0));
    // Lower arcs that miss both crossings, and arcs that end on the lower crossing.
    EXPECT_EQ(arc(2, 270, 290, false).IntersectArc(arc(2, 250, 270, false, CVec3(2, 0, 0)), o1, o2), -2);
    // The lower crossing lies at 300 degrees on the first circle and at 240 on the second, and an
    // arc's end points belong to it. The arcs before stop at 290 and start at 250, so the circles
    // cross but the arcs do not, which gives -2.
    EXPECT_EQ(arc(2, 270, 300, false).IntersectArc(arc(2, 240, 270, false, CVec3(2, 0, 0)), o1, o2), 1);
    expectNear(o1, CVec3(1, -std::sqrt(3.0), 0));
    // A result of 0 is for circles without separate common points: apart, nested or identical.
    EXPECT_EQ(arc(1, 0, 360, true).IntersectArc(arc(1, 0, 360, true, CVec3(5, 0, 0)), o1, o2), 0);
    EXPECT_EQ(arc(3, 0, 360, true).IntersectArc(arc(1, 0, 360, true), o1, o2), 0);  // nested
    EXPECT_EQ(arc(1, 0, 360, true).IntersectArc(arc(1, 0, 360, true), o1, o2), 0);  // the same circle
    // This circle stands in the plane x = 0, so the two arcs have no common plane.
    const Circle_Arc upright(0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 360, true, 0, 2, 0);
    EXPECT_EQ(arc(1, 0, 360, true).IntersectArc(upright, o1, o2), -1);
}

TEST_F(Arcs, DrawingOrderRewritesTheStoredAngles) {
    Circle_Arc cw = arc(1, 10, 350, true);
    std::vector<CBRepPoint> points;
    // Listing the points changes the arc itself: for a clockwise arc the begin angle is raised by
    // 360 when it is below the end angle, so 10 to 350 becomes 370 down to 350, a run of 20
    // degrees.
    cw.AppendPoints(points);
    EXPECT_EQ(cw.BeginAngle(), 370);
    EXPECT_EQ(cw.EndAngle(), 350);
    ASSERT_GE(points.size(), 2u);
    // Clockwise arcs list their points from the begin point to the end point.
    expectNear(CVec3(points.front()), cw.PointAtAngle(370), 1e-4);
    expectNear(CVec3(points.back()), cw.PointAtAngle(350), 1e-4);

    Circle_Arc full = arc(1, 0, 360, true);
    std::vector<CBRepPoint> ring;
    full.AppendPoints(ring);
    // The ring is closed by repeating its first point, so 21 points make 20 segments.
    ASSERT_EQ(ring.size(), 21u);
    expectNear(CVec3(ring.front()), CVec3(ring.back()), 1e-5);  // 360 degrees by 3.14159
}

TEST_F(Arcs, ChangeOrientationTwiceRestores) {
    Circle_Arc a = arc(1, 20, 80, true);
    // Swapping the angles and flipping the sense keeps the curve and reverses its direction:
    // clockwise from 20 to 80 and counter-clockwise from 80 to 20 both cover the same 300 degrees.
    a.ChangeOrientation();
    EXPECT_EQ(a.BeginAngle(), 80);
    EXPECT_FALSE(a.Sense());
    a.ChangeOrientation();
    EXPECT_EQ(a.BeginAngle(), 20);
    EXPECT_EQ(a.EndAngle(), 80);
    EXPECT_TRUE(a.Sense());
}

TEST_F(Arcs, TransformsMoveTheWholeArc) {
    Circle_Arc a = arc(1, 0, 90, false, CVec3(1, 0, 0));
    CMat4 t;
    t.identity();
    // The translation sits in the last column, so M(0, 3) is the shift along x.
    t.M(0, 3) = 5;
    a.Transform(t);
    expectNear(a.Center(), CVec3(6, 0, 0));
    EXPECT_EQ(a.CenterX(true), 6);  // the stored centre follows
    a.Move_ENT(0, 1, 0);
    expectNear(a.Center(), CVec3(6, 1, 0));
    // The six numbers are two points on an axis, and the mirror is a half turn about it, not a
    // reflection in a plane.
    a.Mirror_ENT(0, 0, 0, 0, 0, 1);  // half turn about z
    expectNear(a.Center(), CVec3(-6, -1, 0), 1e-5);
}

// The stored centre and end points follow every transform, as the live ones do: an arc of radius 2
// about (10, 0, 0) from (12, 0, 0) to (10, 2, 0).
TEST_F(Arcs, StoredCentreAndEndsFollowTransforms) {
    // Takes the 16 values row by row and relies on the matrix storing them in that order from M(0,
    // 0) on.
    auto matrix = [](std::initializer_list<double> rows) {
        CMat4 m;
        std::copy(rows.begin(), rows.end(), &m.M(0, 0));
        return m;
    };
    struct Case {
        const char* name;
        std::function<void(Circle_Arc&)> apply;
        CVec3 centre, begin, end, normal;
    } cases[] = {
        {"move", [](Circle_Arc& a) { a.Move_ENT(1, 2, 3); }, {11, 2, 3}, {13, 2, 3}, {11, 4, 3}, {0, 0, 1}},
        // A half turn about the y axis: the arc lies mirrored at x = 0 and runs the other way round +z.
        {"mirror",
         [](Circle_Arc& a) { a.Mirror_ENT(0, 0, 0, 0, 1, 0); },
         {-10, 0, 0},
         {-12, 0, 0},
         {-10, 2, 0},
         {0, 0, -1}},
        {"turn",
         [&](Circle_Arc& a) {
             // A quarter turn about z takes (x, y) to (-y, x), so the begin point (12, 0) lands on
             // (0, 12).
             a.Transform(matrix({0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
         },
         {0, 10, 0},
         {0, 12, 0},
         {-2, 10, 0},
         {0, 0, 1}},
        {"scale about (5, 0, 0)",
         [&](Circle_Arc& a) {
             // x becomes 2x - 5, so the centre goes from 10 to 15 and the begin point from 12 to
             // 19; the radius doubles to 4.
             a.Transform(matrix({2, 0, 0, -5, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}));
         },
         {15, 0, 0},
         {19, 0, 0},
         {15, 4, 0},
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Circle_Arc a = arc(2, 0, 0, true, CVec3(10, 0, 0));
        // Replaces the two zero angles given above with the ones that belong to these points, 0
        // and 90 degrees.
        a.SetEndPoints(12, 0, 0, 10, 2, 0);
        c.apply(a);
        expectNear(CVec3(a.CenterX(true), a.CenterY(true), a.CenterZ(true)), c.centre);
        expectNear(CVec3(a.BeginPointX(true), a.BeginPointY(true), a.BeginPointZ(true)), c.begin);
        expectNear(CVec3(a.EndPointX(true), a.EndPointY(true), a.EndPointZ(true)), c.end);
        expectNear(a.Center(), c.centre);
        expectNear(a.BeginPoint(), c.begin);
        expectNear(a.EndPoint(), c.end);
        expectNear(a.Normal(), c.normal);
        // The sense stays as it was even after the mirror, because the normal turns to -z instead.
        EXPECT_TRUE(a.Sense());
        // The moved arc is trimmed from its own points as before: ends swapped, angles swapped.
        a.SetEndPoints(c.end.x, c.end.y, c.end.z, c.begin.x, c.begin.y, c.begin.z);
        // Angles are measured from the arc's own local axis, which moved along with it, so every
        // case gives the same 90 and 0.
        EXPECT_NEAR(a.BeginAngle(), 90, 1e-6);
        EXPECT_NEAR(a.EndAngle(), 0, 1e-6);
        expectNear(a.BeginPoint(), c.end);
    }
    // Before its ends are set the arc stores its local axes: they turn but do not move.
    Circle_Arc fresh = arc(1, 0, 90, true, CVec3(10, 0, 0));
    // The turn takes the stored axes (1, 0, 0) and (0, 1, 0) to (0, 1, 0) and (-1, 0, 0) without
    // the shift of 7. The live begin point is a location and gets both: (11, 0, 0) goes to (0, 11,
    // 0) and then to (7, 11, 0).
    fresh.Transform(matrix({0, -1, 0, 7, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    expectNear(CVec3(fresh.BeginPointX(true), fresh.BeginPointY(true), fresh.BeginPointZ(true)), CVec3(0, 1, 0));
    expectNear(CVec3(fresh.EndPointX(true), fresh.EndPointY(true), fresh.EndPointZ(true)), CVec3(-1, 0, 0));
    expectNear(fresh.BeginPoint(), CVec3(7, 11, 0));
}

TEST_F(Arcs, PlaneCoordinatesOfAnUprightPlane) {
    // A profile in the x-z plane: its plane is upright to the x-y plane.
    Circle_Arc a(2, 0, 3, 0, 1, 0, 1, 0, 0, 1, 0, 90, false, 0, 1, 0);
    CMat4x3 t;
    t.identity();
    // The three vectors are the plane's origin and its two axes. With z as the second axis, the
    // centre (2, 0, 3) gets the plane coordinates 2 and 3.
    a.ToPlaneCoordinates(t, CVec3(0, 0, 0), CVec3(1, 0, 0), CVec3(0, 0, 1));
    EXPECT_NEAR(a.CenterX(true), 2, 1e-6);
    EXPECT_NEAR(a.CenterY(true), 3, 1e-6);
    EXPECT_TRUE(std::isfinite(a.BeginPointX(true)));

    Line l(1, 0, 2, 4, 0, 6, 0, 1, 0);
    l.ToPlaneCoordinates(t, CVec3(0, 0, 0), CVec3(1, 0, 0), CVec3(0, 0, 1));
    expectNear(l.BeginPoint(), CVec3(1, 2, 0));
    expectNear(l.EndPoint(), CVec3(4, 6, 0));
    Line flat(1, 2, 0, 3, 4, 0, 0, 2, 0);
    // The origin is subtracted first, so (1, 2) seen from (1, 1) becomes (0, 1).
    flat.ToPlaneCoordinates(t, CVec3(1, 1, 0), CVec3(1, 0, 0), CVec3(0, 1, 0));
    expectNear(flat.BeginPoint(), CVec3(0, 1, 0));
}

TEST(Lines, ContainsAndIntersect) {
    const Line l(0, 0, 0, 10, 0, 0, 0, 1, 0);
    EXPECT_TRUE(l.ContainsPoint(CVec3(5, 0, 0)));
    // Beside the middle of the line even 0.00001 is too far, while an end point accepts a wider
    // distance, about 0.0007 in the next check.
    EXPECT_FALSE(l.ContainsPoint(CVec3(5, 1e-5, 0)));
    EXPECT_TRUE(l.ContainsPoint(CVec3(10.0005, 0.0005, 0)));  // near an end point
    EXPECT_FALSE(l.ContainsPoint(CVec3(11, 0, 0)));

    // Code 1 means the crossing lies on both lines, 2 that it lies on this line but beyond the
    // ends of the other, and 0 that it is on neither. The point is written even with 0, as for
    // (20, 0, 0).
    struct Case {
        Line other;
        int code;
        CVec3 out;
    } cases[] = {{Line(5, -1, 0, 5, 1, 0, 0, 2, 0), 1, CVec3(5, 0, 0)},
                 {Line(5, 1, 0, 5, 2, 0, 0, 2, 0), 2, CVec3(5, 0, 0)},
                 {Line(20, 1, 0, 20, 2, 0, 0, 2, 0), 0, CVec3(20, 0, 0)}};
    for (const Case& c : cases) {
        CVec3 out;
        EXPECT_EQ(l.IntersectLine(c.other, out), c.code);
        expectNear(out, c.out);
    }
    // Parallel lines also give 0 but leave the output alone, so the code by itself does not tell
    // whether the point was set.
    CVec3 untouched(7, 7, 7);
    EXPECT_EQ(l.IntersectLine(Line(0, 1, 0, 10, 1, 0, 0, 3, 0), untouched), 0);
    EXPECT_EQ(untouched, CVec3(7, 7, 7));
    EXPECT_TRUE(l.IsParallel(Line(0, 1, 0, 10, 1, 0, 0, 3, 0)));
}

TEST(Lines, TransformsMoveOnlyThePoints) {
    Line l(0, 0, 0, 1, 0, 0, 0, 1, 0);
    l.Move_ENT(0.1, 0, 0);
    EXPECT_EQ(l.BeginX(), 0.1);
    // A line keeps its placement and moves only its end points, whereas the point below shifts its
    // placement as well; element 12 is the shift along x.
    EXPECT_EQ(l.PlacementArray()[12], 0.0);
    EXPECT_EQ(l.PlacePoint(0, 0, 0), CVec3(0, 0, 0));
    Point p(0, 0, 0, 0, 2, 0);
    p.Move_ENT(1, 0, 0);
    EXPECT_EQ(p.BeginPoint(), CVec3(1, 0, 0));
    EXPECT_EQ(p.EndPoint(), CVec3(1, 0, 0));
    EXPECT_EQ(p.PlacementArray()[12], 1.0);
    l.ChangeOrientation();
    EXPECT_EQ(l.EndPoint(), CVec3(0.1, 0, 0));
}

TEST(Lines, Polylines) {
    PLine pl(3, std::vector<double>{0, 0, 0, 1, 0, 0, 1, 1, 0}, 0, 1, 0);
    // An index outside 0 to 2 gives 0.0 rather than reading past the points.
    EXPECT_EQ(pl.PointX(-1), 0.0);
    EXPECT_EQ(pl.PointX(3), 0.0);
    EXPECT_EQ(pl.EndPoint(), CVec3(1, 1, 0));
    pl.ChangeOrientation();
    EXPECT_EQ(pl.BeginPoint(), CVec3(1, 1, 0));
    pl.ChangeOrientation();
    EXPECT_EQ(pl.BeginPoint(), CVec3(0, 0, 0));
    // The polyline owns this array from the next line on, so it must not be deleted here.
    double* raw = new double[3]{5, 6, 7};
    PLine one(1, raw, 0, 2, 0);  // takes the array over
    EXPECT_EQ(one.BeginPoint(), one.EndPoint());
    std::unique_ptr<BasisPrimitiv> copy(pl.clone());
    EXPECT_EQ(copy->Type(), TYPE_PLINE);
}

TEST(Lines, PolarPointWithoutAngles) {
    // With both angles zero the distance 4 runs along z from the reference point (1, 2, 3), which
    // gives z = 3 + 4 = 7.
    Point p(0, 0, 4, 0, 1, 0, CVec3(1, 2, 3));
    EXPECT_EQ(p.BeginPoint(), CVec3(1, 2, 7));
}

TEST(ReferenceEntities, DirectionsKeepTheirComponents) {
    Direction d(1, 2, 3, 0, 1, 0);
    // A direction has no location, so neither this move nor the pure translation below may change
    // it.
    d.Move_ENT(5, 5, 5);
    EXPECT_EQ(d.Components(), CVec3(1, 2, 3));
    CMat4 t;
    t.identity();
    t.M(1, 3) = 4;
    d.Transform(t);
    EXPECT_EQ(d.Components(), CVec3(1, 2, 3));
    std::unique_ptr<BasisPrimitiv> c(d.clone());
    ASSERT_NE(dynamic_cast<Direction*>(c.get()), nullptr);
    EXPECT_EQ(static_cast<Direction&>(*c).Components(), CVec3(1, 2, 3));
}

TEST(ReferenceEntities, MirrorOfASystemAboutZ) {
    System s(1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0);
    // The axis runs through both points and need not have unit length; here they are 5 apart.
    s.Mirror_ENT(0, 0, 0, 0, 0, 5);
    // An exact half turn: the directions stay on the axes.
    EXPECT_EQ(s.XDirection(), CVec3(-1, 0, 0));
    EXPECT_EQ(s.ZDirection(), CVec3(0, 0, 1));
    expectNear(s.Origin(), CVec3(-1, 0, 0), 1e-12);
    EXPECT_EQ(s.EndPoint(), s.BeginPoint());
}

TEST(ReferenceEntities, AxesTransformAndClone) {
    // The axis vector keeps its length of 2; it is not scaled to a unit vector by cloning or by a
    // transform.
    SAxis a(1, 1, 1, 0, 0, 2, 0, 1, 0);
    std::unique_ptr<BasisPrimitiv> c(a.clone());
    auto* copy = dynamic_cast<SAxis*>(c.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->AxisZ(), 2);
    EXPECT_EQ(copy->LocationX(), 1);
    CMat4 t;
    t.identity();
    t.M(0, 3) = 3;
    a.Transform(t);
    // The translation reaches the location, 1 + 3 = 4, but not the axis vector.
    EXPECT_EQ(a.LocationX(), 4);
    EXPECT_EQ(a.AxisZ(), 2);
    a.Mirror_ENT(0, 0, 0, 1, 0, 0);  // about x
    EXPECT_NEAR(a.AxisZ(), -2, 1e-5);
}

TEST(ReferenceEntities, MirrorLineOfTwoEqualPointsChangesNothing) {
    std::vector<std::string> traces;
    // Setting a recorder hands back the previous one. It has to be put back before this test ends,
    // because the new one writes into a local vector.
    auto previous = mriso::SetTraceRecorder([&](std::string_view t) { traces.emplace_back(t); });
    System s(1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 4, 0);
    // Two equal points define no axis, so each call leaves its entity as it is and writes one
    // trace.
    s.Mirror_ENT(1, 1, 1, 1, 1, 1);
    Direction d(1, 0, 0, 0, 5, 0);
    d.Mirror_ENT(0, 0, 0, 0, 0, 0);
    mriso::SetTraceRecorder(std::move(previous));
    EXPECT_EQ(s.Origin(), CVec3(1, 2, 3));
    EXPECT_EQ(s.XDirection(), CVec3(1, 0, 0));
    EXPECT_EQ(d.Components(), CVec3(1, 0, 0));
    EXPECT_EQ(traces.size(), 2u);
}

}  // namespace curves_test
