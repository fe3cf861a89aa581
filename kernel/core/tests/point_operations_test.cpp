/*
 * Checks the operations that make points and directions: from coordinates, relative to another
 * point, from ends and centres, and by intersection. Sources are made first and passed by id, and
 * the result is read back through the fixture. The engine keeps the reference system between
 * calls, so setting it affects the points made after it. Failed point operations return 0 without
 * using an id, whereas a direction between unsuitable entities ends the process.
 */
#include "kernel_fixture.h"

#include "Circle_Arc.h"
#include "Line.h"
#include "Point.h"

namespace point_operations_test {

using PointOps = KernelTest;

// Lives in this file's own namespace, so the helper of the same name for the line tests does not
// clash when both are linked together.
void expectNear(const CVec3& a, const CVec3& b, double tol = 1e-6) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(PointOps, IdsFollowOneAnotherAndFailedLookupsUseNone) {
    EXPECT_EQ(point(1, 2, 3), 1);
    EXPECT_EQ(point(4, 5, 6), 2);
    // Each case uses its own unknown id, so its trace cannot be mistaken for that of another case.
    // Entity 1 serves as an existing source of the wrong type.
    struct Failing {
        const char* trace;
        std::function<int(CMRISO13584&)> op;
    } cases[] = {
        {"PNT_BEGIN_ENT: entity 99 not found in TDB", [](CMRISO13584& e) { return e.PNT_BEGIN_ENT(99, 0); }},
        {"PNT_END_ENT: entity 98 not found in TDB", [](CMRISO13584& e) { return e.PNT_END_ENT(98, 0); }},
        {"PNT_CENTRE_ARC: entity 1 not found in TDB or was no CircleArc",
         [](CMRISO13584& e) { return e.PNT_CENTRE_ARC(1, 0); }},
        {"PNT_CARTESIAN_RELATIVE: no point with identifier 97 found in TDB",
         [](CMRISO13584& e) { return e.PNT_CARTESIAN_RELATIVE(97, 1, 1, 1, 0); }},
        {"PNT_POLAR_RELATIVE: no point with identifier 96 found in TDB",
         [](CMRISO13584& e) { return e.PNT_POLAR_RELATIVE(96, 1, 1, 1, 0); }},
        {"PNT_INTERSECTION_2_ENT: unable to find specified source entities 1 or 95 in TDB",
         [](CMRISO13584& e) { return e.PNT_INTERSECTION_2_ENT(1, 95, 0); }},
        {"PNT_INTERSECTION_2_ENT: intersection of entities 1 <Point> and 2 <Point> not implemented",
         [](CMRISO13584& e) { return e.PNT_INTERSECTION_2_ENT(1, 2, 0); }},
    };
    for (const Failing& c : cases) {
        EXPECT_EQ(c.op(*engine_), 0) << c.trace;
        EXPECT_TRUE(traced(c.trace)) << c.trace << "\n" << allTraces();
        // Points 1 and 2 are the only entities so far, so the counter has to stay at 3 after each
        // failure.
        EXPECT_EQ(nextId(), 3) << c.trace;
    }
    // A point counts as its own beginning: the result is a new point with the same coordinates.
    EXPECT_EQ(engine_->PNT_BEGIN_ENT(1, 0), 3);
    EXPECT_TRUE(traced("PNT_BEGIN_ENT: new point 3 with values <1 , 2 , 3> created (got it from 1 <Point>)"));
}

TEST_F(PointOps, CadDatabaseEntitiesAreNotSources) {
    // The last argument puts the point into the CAD database only, while the operations look up
    // their sources in the construction database.
    const int fixed = point(1, 1, 1, 1);
    EXPECT_NE(part().m_cad->findEntity(fixed), nullptr);
    EXPECT_EQ(engine_->PNT_BEGIN_ENT(fixed, 0), 0);
    EXPECT_TRUE(traced("PNT_BEGIN_ENT: entity 1 not found in TDB"));
}

TEST_F(PointOps, DirectionsAlwaysInTheConstructionDatabase) {
    const int d = engine_->DIR_COMPONENT(1, 2, 3, 1);
    const auto* dir = entity<Direction>(d);
    ASSERT_NE(dir, nullptr);
    // The flag is merely recorded: entity() searches the construction database and found the
    // direction there.
    EXPECT_EQ(dir->CadFlag(), 1);
    EXPECT_EQ(dir->Components(), CVec3(1, 2, 3));
    const int a = point(1, 1, 1), b = point(4, 5, 1);
    // End minus start, not normalised: (4-1, 5-1, 1-1) = (3,4,0).
    const int d2 = engine_->DIR_2_PNT(a, b, 0);
    EXPECT_EQ(entity<Direction>(d2)->Components(), CVec3(3, 4, 0));
    EXPECT_TRUE(traced("DIR_2_PNT: new Direction 4 with values <3 , 4 , 0> created"));
}

TEST_F(PointOps, ReferenceSystemAppliesToCartesianNotPolarOrigin) {
    expectNear(position(point(1, 2, 3)), CVec3(1, 2, 3));
    // The fourth value shifts x: 1 + 10 = 11. The trace still shows the coordinates as they were
    // passed.
    double v[6] = {0, 0, 0, 10, 0, 0};
    engine_->REF_SYS_POSITION_RELATIVE(v);
    const int moved = point(1, 2, 3);
    expectNear(position(moved), CVec3(11, 2, 3));
    EXPECT_TRUE(traced("PNT_CARTESIAN_ABSOLUTE: new Point 2 with values <1 , 2 , 3> created"));
    // The shift is left out here; with it x would be 11.
    expectNear(position(engine_->PNT_POLAR_ABSOLUTE(0, 90, 1, 0)), CVec3(1, 0, 0));
    // The relative point takes no reference system.
    expectNear(position(engine_->PNT_CARTESIAN_RELATIVE(moved, 1, 1, 1, 0)), CVec3(12, 3, 4));
}

TEST_F(PointOps, PolarPoints) {
    // Angles in degrees: a turns from x towards y, b opens from the z axis. With b = 0 the point
    // lies on z and a has no effect; with a = b = 90 and r = 2 it is (0,2,0).
    struct Case {
        double a, b, r;
        CVec3 expected;
    } cases[] = {{90, 90, 2, CVec3(0, 2, 0)},
                 {45, 0, 5, CVec3(0, 0, 5)},
                 {0, 0, 3, CVec3(0, 0, 3)},
                 {180, 90, 1, CVec3(-1, 0, 0)}};
    for (const Case& c : cases) expectNear(position(engine_->PNT_POLAR_ABSOLUTE(c.a, c.b, c.r, 0)), c.expected, 1e-12);
    const int origin = point(1, 1, 1);
    expectNear(position(engine_->PNT_POLAR_RELATIVE(origin, 90, 90, 2, 0)), CVec3(1, 3, 1), 1e-12);
    double v[6] = {90, 0, 0, 5, 5, 5};  // axes turned about z, origin not used by polar points
    engine_->REF_SYS_POSITION_RELATIVE(v);
    // The turn by 90 takes (1,0,0) to (0,1,0).
    expectNear(position(engine_->PNT_POLAR_ABSOLUTE(0, 90, 1, 0)), CVec3(0, 1, 0));
}

TEST_F(PointOps, CentreOfArc) {
    const int c = circle(CVec3(1, 2, 3), 4);
    const int p = engine_->PNT_CENTRE_ARC(c, 0);
    expectNear(position(p), CVec3(1, 2, 3));
    const int l = line(CVec3(0, 0, 0), CVec3(1, 0, 0));
    EXPECT_EQ(engine_->PNT_CENTRE_ARC(l, 0), 0);
    EXPECT_TRUE(traced("PNT_CENTRE_ARC: entity " + std::to_string(l) + " not found in TDB or was no CircleArc"));
}

TEST_F(PointOps, IntersectionsOfLinesAndCircles) {
    const int circ = circle(CVec3(0, 0, 0), 2);
    // The circle is crossed at x = -2 and x = 2. The result is the crossing nearest the start of
    // the line, so the reversed line gives the other one; the order of the arguments does not
    // matter.
    const int l = line(CVec3(-5, 0, 0), CVec3(5, 0, 0));
    const int reversed = line(CVec3(5, 0, 0), CVec3(-5, 0, 0));
    // Both ends lie within the circle, so the segment never reaches it, although its extension
    // would.
    const int inside = line(CVec3(-1, 0, 0), CVec3(1, 0, 0));
    const int tangent = line(CVec3(-3, 2, 0), CVec3(3, 2, 0));
    expectNear(position(engine_->PNT_INTERSECTION_2_ENT(l, circ, 0)), CVec3(-2, 0, 0));
    expectNear(position(engine_->PNT_INTERSECTION_2_ENT(circ, l, 0)), CVec3(-2, 0, 0));
    expectNear(position(engine_->PNT_INTERSECTION_2_ENT(reversed, circ, 0)), CVec3(2, 0, 0));
    expectNear(position(engine_->PNT_INTERSECTION_2_ENT(tangent, circ, 0)), CVec3(0, 2, 0));
    const int before = nextId();
    EXPECT_EQ(engine_->PNT_INTERSECTION_2_ENT(inside, circ, 0), 0);
    EXPECT_EQ(nextId(), before);
    EXPECT_TRUE(traced("PNT_INTERSECTION_2_ENT: Line " + std::to_string(inside) + " does not intersect CircleArc " +
                       std::to_string(circ)));
}

TEST_F(PointOps, IntersectionOfTwoCirclesBySense) {
    for (bool sense : {true, false}) {
        const int a = circle(CVec3(0, 0, 0), 2, sense);
        const int b = circle(CVec3(2, 0, 0), 2);
        const CVec3 p = position(engine_->PNT_INTERSECTION_2_ENT(a, b, 0));
        // The circles cross at x = 1, y = +-sqrt(4 - 1). The sense of the first circle picks the
        // sign; the second keeps its sense in both rounds.
        expectNear(p, CVec3(1, sense ? -std::sqrt(3.0) : std::sqrt(3.0), 0));
    }
    const int far1 = circle(CVec3(0, 0, 0), 1), far2 = circle(CVec3(5, 0, 0), 1);
    EXPECT_EQ(engine_->PNT_INTERSECTION_2_ENT(far1, far2, 0), 0);
    EXPECT_TRUE(traced("PNT_INTERSECTION_2_ENT: circle arcs " + std::to_string(far1) + " and " + std::to_string(far2) +
                       " do not intersect"));
    // Shares its centre with far1 but stands in the yz plane, so it is refused for its plane and
    // not for its distance.
    const int tilted = circle(CVec3(0, 0, 0), 1, true, CVec3(1, 0, 0));
    EXPECT_EQ(engine_->PNT_INTERSECTION_2_ENT(far1, tilted, 0), 0);
    EXPECT_TRUE(traced("PNT_INTERSECTION_2_ENT: circle arcs " + std::to_string(far1) + " and " +
                       std::to_string(tilted) + " don't lie on the same plane"));
}

TEST_F(PointOps, IntersectionOfTwoLines) {
    const int a = line(CVec3(0, 0, 0), CVec3(4, 0, 0));
    const int b = line(CVec3(2, -1, 0), CVec3(2, 1, 0));
    expectNear(position(engine_->PNT_INTERSECTION_2_ENT(a, b, 0)), CVec3(2, 0, 0));
    // Off the segments: the crossing of the infinite lines, with the trace.
    const int c = line(CVec3(10, -1, 0), CVec3(10, 1, 0));
    // The first line ends at x = 4, yet the point at 10 is made. This differs from a line and a
    // circle, where missing the segment gives 0.
    expectNear(position(engine_->PNT_INTERSECTION_2_ENT(a, c, 0)), CVec3(10, 0, 0));
    EXPECT_TRUE(traced("PNT_INTERSECTION_2_ENT: entities " + std::to_string(a) + " <Line> and " + std::to_string(c) +
                       " <Line> do not intersect"));
    // Parallel lines have no crossing: nothing is made (no point at the origin).
    const int d = line(CVec3(0, 1, 0), CVec3(4, 1, 0));
    const int before = nextId();
    EXPECT_EQ(engine_->PNT_INTERSECTION_2_ENT(a, d, 0), 0);
    EXPECT_EQ(nextId(), before);
}

using PointOpsDeathTest = PointOps;

// GoogleTest runs suites whose names end in DeathTest before the others.
TEST_F(PointOpsDeathTest, DirectionOfNonPointsIsFatal) {
    // This style starts the test program anew for the child process, so the point and the line are
    // built again there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int p = point(0, 0, 0);
    const int l = line(CVec3(0, 0, 0), CVec3(1, 0, 0));
    // The child has to end with code 1 and write the message to stderr; the test process itself
    // goes on.
    EXPECT_EXIT(engine_->DIR_2_PNT(p, l, 0), ::testing::ExitedWithCode(1), "DIR_2_PNT: invalid input!");
}

}  // namespace point_operations_test
