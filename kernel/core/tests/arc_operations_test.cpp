/*
 * Tests circles, arcs and polylines made through the engine's calls. A call returns the new
 * entity's id, or 0 when it refuses its input; nextId() taken before and after shows that a
 * refusal used up no id. The expected trace texts contain entity ids, so the order in which a test
 * creates its entities matters.
 */
#include "kernel_fixture.h"

#include "CBRepPoint.h"
#include "Circle_Arc.h"
#include "PLine.h"

namespace arc_operations_test {

using ArcOps = KernelTest;

void expectNear(const CVec3& a, const CVec3& b, double tol = 1e-5) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// A zero or negative radius is accepted and kept as given, sign included.
TEST_F(ArcOps, CircleInASystem) {
    const int s = system(CVec3(1, 2, 3), CVec3(1, 0, 0), CVec3(0, 0, 1));
    for (double r : {2.0, 0.0, -1.5}) {
        const int c = engine_->CIRCLE_RAD_A2P(r, s, false, 0);
        ASSERT_NE(c, 0);
        EXPECT_EQ(entity<Circle_Arc>(c)->Radius(), r);
        EXPECT_TRUE(entity<Circle_Arc>(c)->IsFullCircle());
    }
    // This is the message of the loop's first pass: the system took id 1 and the circle of radius
    // 2 took id 2.
    EXPECT_TRUE(
        traced("CIRCLE_RAD_A2P: new CircleArc 2 at <1 , 2 , 3> with radius 2 and sense False using system 1 created"));
    // A point's id given in place of the system's: the entity exists but is of the wrong kind, and
    // is refused like a missing one.
    const int p = point(0, 0, 0);
    const int before = nextId();
    EXPECT_EQ(engine_->CIRCLE_RAD_A2P(1, p, true, 0), 0);
    EXPECT_EQ(nextId(), before);
    EXPECT_TRUE(traced("CIRCLE_RAD_A2P: no system entity " + std::to_string(p) + " found in TDB"));
}

TEST_F(ArcOps, ArcBetweenTwoDirections) {
    const int s = system(CVec3(0, 0, 0), CVec3(1, 0, 0), CVec3(0, 0, 1));
    // Only the directions from the centre count. Seen in the system's plane, b is (0, 0.5), which
    // is 90 degrees, so the arc of radius 2 ends at (0, 2, 0); a likewise gives (2, 0, 0).
    const int a = point(5, 0, 0), b = point(0, 0.5, 7);  // off the circle and off its plane
    const int arc = engine_->ARC_RAD_2_PNT_A2P(2, a, b, s, true, 0);
    const Circle_Arc* c = entity<Circle_Arc>(arc);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->BeginAngle(), 0, 1e-9);
    EXPECT_EQ(c->EndAngle(), 90);  // a direction on an axis is a whole quarter turn
    expectNear(CVec3(c->BeginPointX(true), c->BeginPointY(true), c->BeginPointZ(true)), CVec3(2, 0, 0));
    expectNear(CVec3(c->EndPointX(true), c->EndPointY(true), c->EndPointZ(true)), CVec3(0, 2, 0));
    // The same point twice is no error here: the arc is made with equal begin and end angles.
    const int same = engine_->ARC_RAD_2_PNT_A2P(2, a, a, s, true, 0);
    EXPECT_EQ(entity<Circle_Arc>(same)->BeginAngle(), entity<Circle_Arc>(same)->EndAngle());
    EXPECT_EQ(engine_->ARC_RAD_2_PNT_A2P(2, a, s, s, true, 0), 0);
    EXPECT_TRUE(traced("ARC_RAD_2_PNT_A2P: point " + std::to_string(s) + " not found in TDB"));
    EXPECT_EQ(engine_->ARC_RAD_2_PNT_A2P(2, a, b, a, true, 0), 0);
    EXPECT_TRUE(traced("ARC_RAD_2_PNT_A2P: system " + std::to_string(a) + " not found in TDB"));
}

// The lower limit applies to the size of the radius, whatever its sign: 0.0009 and -0.0009 are
// both refused, 5 and -5 both accepted.
TEST_F(ArcOps, RadiusAndThreePointsTolerances) {
    const int a = point(0, 0, 0), b = point(2, 0, 0), side = point(1, 1, 0);
    struct Case {
        double r;
        int start, end, sidePoint;
        bool made;
    } cases[] = {
        {0.0009, a, b, side, false}, {-0.0009, a, b, side, false}, {5, a, b, side, true}, {-5, a, b, side, true}};
    for (const Case& c : cases)
        EXPECT_EQ(engine_->ARC_RAD_3_PNT(c.r, c.start, c.end, c.sidePoint, 0) != 0, c.made) << c.r;
    EXPECT_TRUE(traced("ARC_RAD_3_PNT: radius 0.0009 too small"));

    // Start and end exactly 0.001 apart pass the distance test (the line through them is then
    // degenerate, so the side point counts as on it); a side point 0.001 from the line is accepted.
    const int near = point(0.001, 0, 0);
    EXPECT_EQ(engine_->ARC_RAD_3_PNT(1, a, near, side, 0), 0);
    EXPECT_TRUE(traced("ARC_RAD_3_PNT: points 1, " + std::to_string(near) + " and 3 are colinear"));
    const int close = point(1, 0.001, 0);
    EXPECT_NE(engine_->ARC_RAD_3_PNT(5, a, b, close, 0), 0);
    // Just under the limit of 0.001, so the distance test refuses the pair before the colinear
    // test is reached; the trace text checked below tells the two refusals apart.
    const int tooClose = point(0.0009, 0, 0);
    EXPECT_EQ(engine_->ARC_RAD_3_PNT(1, a, tooClose, side, 0), 0);
    // A side point 0.0009 from the line counts as lying on it, where 0.001 was enough above.
    const int onLine = point(1, 0.0009, 0);
    EXPECT_EQ(engine_->ARC_RAD_3_PNT(1, a, b, onLine, 0), 0);
    EXPECT_TRUE(traced("ARC_RAD_3_PNT: points 1 and " + std::to_string(tooClose) + " are too close together"));
}

// The chord is 2 long, so with radius 5 the centre lies sqrt(25 - 1), about 4.899, from its middle
// (1, 0, 0), towards the side point at positive y. A negative radius gives the same centre and
// keeps its sign.
TEST_F(ArcOps, RadiusAndThreePointsCentreOnTheSidePointsSide) {
    const int a = point(0, 0, 0), b = point(2, 0, 0), side = point(1, 1, 0);
    for (double r : {5.0, -5.0}) {
        const Circle_Arc* arc = entity<Circle_Arc>(engine_->ARC_RAD_3_PNT(r, a, b, side, 0));
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->Radius(), r);
        expectNear(arc->Center(), CVec3(1, std::sqrt(24.0), 0), 1e-6);
    }
    // A radius below half the chord has no centre: nothing is made.
    const int before = nextId();
    EXPECT_EQ(engine_->ARC_RAD_3_PNT(0.9, a, b, side, 0), 0);
    EXPECT_EQ(nextId(), before);
}

TEST_F(ArcOps, RadiusAndThreePointsArcBySenseEvaluation) {
    const int a = point(0, 0, 0), b = point(2, 0, 0), side = point(1, 1, 0);
    // The circle crosses the line x = 1 at y = 9.899 and y = -0.101. Each of the two possible arcs
    // holds just one of these points, so testing both shows which arc was made.
    const double top = std::sqrt(24.0) + 5, bottom = std::sqrt(24.0) - 5;
    // TRUE read as clockwise: the longer arc, bulging to the side point's side.
    const Circle_Arc* longer = entity<Circle_Arc>(engine_->ARC_RAD_3_PNT(5, a, b, side, 0));
    EXPECT_TRUE(longer->ContainsPoint(CVec3(1, top, 0)));
    EXPECT_FALSE(longer->ContainsPoint(CVec3(1, bottom, 0)));
    expectNear(longer->BeginPoint(), CVec3(0, 0, 0));
    expectNear(longer->EndPoint(), CVec3(2, 0, 0));
    // With the sense read the other way the same input gives the short arc, which dips just below
    // the chord, away from the side point.
    CMRISO13584::SET_SENSE_EVALUATION(false);
    const Circle_Arc* shorter = entity<Circle_Arc>(engine_->ARC_RAD_3_PNT(5, a, b, side, 0));
    EXPECT_FALSE(shorter->ContainsPoint(CVec3(1, top, 0)));
    EXPECT_TRUE(shorter->ContainsPoint(CVec3(1, bottom, 0)));
}

TEST_F(ArcOps, ThreePointArcRunsThroughTheIntermediatePoint) {
    // The intermediate point alone decides the arc, so both settings of the sense evaluation must
    // give the same centre, normal and half circle.
    for (bool ccw : {false, true}) {
        CMRISO13584::SET_SENSE_EVALUATION(!ccw);
        const int s = point(1, 0, 0), i = point(0, 1, 0), e = point(-1, 0, 0);
        const Circle_Arc* arc = entity<Circle_Arc>(engine_->ARC_3_PNT(s, i, e, 0));
        ASSERT_NE(arc, nullptr);
        expectNear(arc->Center(), CVec3(0, 0, 0), 1e-9);
        EXPECT_NEAR(arc->Radius(), 1, 1e-12);
        expectNear(arc->Normal(), CVec3(0, 0, -1), 1e-6);
        EXPECT_TRUE(arc->ContainsPoint(CVec3(0, 1, 0)));
        EXPECT_FALSE(arc->ContainsPoint(CVec3(0, -1, 0)));
    }
    // Half circles on the diagonals, their ends and middle as a slot's end gives them: the middle
    // lies opposite the arc's point 90 degrees on, where the rounded cosine of the two passed -1
    // (at 315 degrees) and the arc ran round the other half.
    for (double t : {45.0, 135.0, 225.0, 315.0}) {
        SCOPED_TRACE(t);
        const double c = std::cos(t * M_PI / 180), n = std::sin(t * M_PI / 180);
        // Turns a point given along and across the diagonal by t degrees about the z axis, at
        // height 78.
        const auto at = [&](double along, double across) {
            return point(along * c - across * n, along * n + across * c, 78);
        };
        // The centre lies 53.25 along the diagonal and the radius is 7, so the middle of the
        // wanted half is at 60.25 and that of the other half at 46.25. The three points may be
        // created in any order, since no id is checked here.
        const Circle_Arc* arc = entity<Circle_Arc>(engine_->ARC_3_PNT(at(53.25, -7), at(60.25, 0), at(53.25, 7), 0));
        ASSERT_NE(arc, nullptr);
        EXPECT_TRUE(arc->ContainsPoint(CVec3(60.25 * c, 60.25 * n, 78)));
        EXPECT_FALSE(arc->ContainsPoint(CVec3(46.25 * c, 46.25 * n, 78)));
        // Its polygon, which a profile takes, runs out to the middle too.
        std::vector<CBRepPoint> polygon;
        const_cast<Circle_Arc*>(arc)->AppendPoints(polygon);
        double reach = 0;
        for (const CBRepPoint& p : polygon) reach = std::max(reach, std::hypot(p.X(), p.Y()));
        // The middle is the arc's farthest point from the origin. A polygon round the other half
        // would reach only its ends, at about 53.71, and the tight tolerance asks for a vertex
        // practically at the middle.
        EXPECT_NEAR(reach, 60.25, 1e-9);
    }
    const int s = point(1, 0, 0), e = point(-1, 0, 0);
    // With the start repeated as the intermediate point, the three points always lie on one line.
    EXPECT_EQ(engine_->ARC_3_PNT(s, s, e, 0), 0);
    EXPECT_TRUE(traced("ARC_3_PNT: points " + std::to_string(s) + ", " + std::to_string(s) + " and " +
                       std::to_string(e) + " are colinear"));
}

TEST_F(ArcOps, PolylineThroughPoints) {
    const int a = point(0, 0, 0), b = point(1, 0, 0), c = point(1, 1, 0);
    // The first point is repeated to close the line and still counts as a point of its own, so the
    // count below is 4.
    int ids[] = {a, b, c, a};
    const PLine* pl = entity<PLine>(engine_->PLN_PNT_LIST(4, ids, 0));
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(pl->PointCount(), 4);
    EXPECT_EQ(pl->PointY(2), 1);
    // One point, or none with a null list, still makes a polyline.
    EXPECT_EQ(entity<PLine>(engine_->PLN_PNT_LIST(1, ids, 0))->PointCount(), 1);
    EXPECT_EQ(entity<PLine>(engine_->PLN_PNT_LIST(0, nullptr, 0))->PointCount(), 0);

    const int before = nextId();
    // Both unknown ids must be traced, so the search may not stop at the first one.
    int bad[] = {a, 55, b, 66};
    EXPECT_EQ(engine_->PLN_PNT_LIST(4, bad, 0), 0);
    EXPECT_TRUE(traced("PLN_PNT_LIST: point 55 not found in TDB"));
    EXPECT_TRUE(traced("PLN_PNT_LIST: point 66 not found in TDB"));
    EXPECT_EQ(engine_->PLN_PNT_LIST(-3, ids, 0), 0);
    EXPECT_EQ(nextId(), before);
}

}  // namespace arc_operations_test
