/*
 * Checks the operations that make lines (between points, by length and direction, as chamfers, as
 * tangents) and the crossing point of two lines. Each test builds its sources in the construction
 * database through the fixture, passes their ids to an operation and reads the result's ends back
 * by id. A refused operation returns 0, and several tests compare the id counter around the call
 * to show that it used none.
 */
#include "kernel_fixture.h"

#include "Circle_Arc.h"
#include "Line.h"

namespace line_operations_test {

using LineOps = KernelTest;

void expectNear(const CVec3& a, const CVec3& b, double tol = 1e-6) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(LineOps, TwoPointsAndLookupFailures) {
    const int p = point(1, 2, 3);
    // The same point at both ends is accepted and gives a line of length 0.
    const int l = engine_->LIN_2_PNT(p, p, 0);
    EXPECT_EQ(entity<Line>(l)->Length(), 0);
    EXPECT_EQ(engine_->LIN_2_PNT(p, 77, 0), 0);
    EXPECT_TRUE(traced("LIN_2_PNT: entity 77 not found in TDB"));
    EXPECT_EQ(engine_->LIN_2_PNT(l, p, 0), 0);
    EXPECT_TRUE(traced("LIN_2_PNT: entity 2 is no point"));
    // The point took id 1 and the line id 2, so 3 shows that both refused calls left the counter
    // alone.
    EXPECT_EQ(nextId(), 3);
}

TEST_F(LineOps, PointLengthDirection) {
    const int p = point(1, 1, 1);
    // Only the way the direction points matters, not its length of 2: five units from z = 1 end at
    // 6, not at 11. A negative length runs the other way, to 1 - 5 = -4.
    const int d = engine_->DIR_COMPONENT(0, 0, 2, 0);
    const int l = engine_->LIN_PNT_LENGTH_DIR(p, 5, d, 0);
    expectNear(endPosition(l), CVec3(1, 1, 6));
    expectNear(endPosition(engine_->LIN_PNT_LENGTH_DIR(p, -5, d, 0)), CVec3(1, 1, -4));
    // A missing or zero direction makes nothing.
    const int zero = engine_->DIR_COMPONENT(0, 0, 0, 0);
    // Read after the zero direction is made, because that is an entity too and takes an id.
    const int before = nextId();
    EXPECT_EQ(engine_->LIN_PNT_LENGTH_DIR(p, 5, zero, 0), 0);
    EXPECT_EQ(engine_->LIN_PNT_LENGTH_DIR(p, 5, p, 0), 0);
    EXPECT_EQ(engine_->LIN_PNT_LENGTH_DIR(p, 5, 999, 0), 0);
    EXPECT_EQ(nextId(), before);
    EXPECT_TRUE(traced("LIN_PNT_LENGTH_DIR: direction " + std::to_string(zero) + " has length 0"));
    EXPECT_TRUE(traced("LIN_PNT_LENGTH_DIR: entity 999 is no direction"));
}

TEST_F(LineOps, Chamfer) {
    // The lines meet at (10,0,0). One unit back along the first gives (9,0,0), two units up the
    // second give (10,2,0), and the chamfer joins these points.
    const int a = line(CVec3(0, 0, 0), CVec3(10, 0, 0));
    const int b = line(CVec3(10, 0, 0), CVec3(10, 10, 0));
    const int c = engine_->LIN_CHAMFER_2_LIN(1, 2, a, b, 0);
    ASSERT_NE(c, 0);
    expectNear(position(c), CVec3(9, 0, 0));
    expectNear(endPosition(c), CVec3(10, 2, 0));
    // The source lines are changed in place: both are cut back to the ends of the chamfer.
    expectNear(endPosition(a), CVec3(9, 0, 0));
    expectNear(position(b), CVec3(10, 2, 0));
}

TEST_F(LineOps, ChamferRefusals) {
    // d1 is measured on the first line and d2 on the second. The first case asks for 11 on a line
    // only 10 long.
    struct Case {
        CVec3 b1, e1, b2, e2;
        double d1, d2;
        const char* trace;
    } cases[] = {
        {CVec3(0, 0, 0), CVec3(10, 0, 0), CVec3(10, 0, 0), CVec3(10, 10, 0), 11, 2,
         "LIN_CHAMFER_2_LIN: invalid line created, skipped"},
        {CVec3(0, 0, 0), CVec3(10, 0, 0), CVec3(0, 1, 0), CVec3(10, 1, 0), 1, 1,
         "LIN_CHAMFER_2_LIN: invalid line created, skipped"},  // parallel
        {CVec3(0, 0, 0), CVec3(10, 0, 0), CVec3(5, 1, 1), CVec3(5, 2, 1), 1, 1,
         "LIN_CHAMFER_2_LIN: unable to create line champfer"},  // skew
        // The chamfer would end beyond the second line (3 long): refused, the lines stay.
        {CVec3(0, 0, 0), CVec3(10, 0, 0), CVec3(10, 0, 0), CVec3(10, 3, 0), 1, 5,
         "LIN_CHAMFER_2_LIN: invalid line created, skipped"},
    };
    for (const Case& c : cases) {
        // Several cases expect the same text, so a trace left from an earlier round would satisfy
        // a later one.
        traces_.clear();
        const int a = line(c.b1, c.e1), b = line(c.b2, c.e2);
        const int before = nextId();
        EXPECT_EQ(engine_->LIN_CHAMFER_2_LIN(c.d1, c.d2, a, b, 0), 0) << c.trace;
        EXPECT_EQ(nextId(), before);
        EXPECT_TRUE(traced(c.trace)) << allTraces();
        // Exact comparison: a refused chamfer must not have trimmed either line.
        EXPECT_EQ(endPosition(a), c.e1);
        EXPECT_EQ(position(b), c.b2);
    }
}

TEST_F(LineOps, TangentFromAPoint) {
    for (bool sense : {true, false}) {
        const int arc = circle(CVec3(0, 0, 0), 1, sense);
        const int p = point(-2, 0, 0);
        const int l = engine_->LIN_TANGENTIAL_ARC(p, arc, 0);
        // From distance 2 a circle of radius 1 is touched at x = -1/2, y = +-sqrt(1 - 1/4). The
        // sense of the arc picks the side.
        expectNear(endPosition(l), CVec3(-0.5, sense ? std::sqrt(0.75) : -std::sqrt(0.75), 0));
    }
    const int arc = circle(CVec3(0, 0, 0), 1);
    // A point on the circle is the limiting case and still gives a line, of length 0; a point
    // inside has no tangent and gives 0.
    const int onCircle = point(1, 0, 0);
    EXPECT_NEAR(entity<Line>(engine_->LIN_TANGENTIAL_ARC(onCircle, arc, 0))->Length(), 0, 1e-6);
    const int inside = point(0.5, 0, 0);
    EXPECT_EQ(engine_->LIN_TANGENTIAL_ARC(inside, arc, 0), 0);
    const int above = point(-2, 0, 1);
    EXPECT_EQ(engine_->LIN_TANGENTIAL_ARC(above, arc, 0), 0);
    EXPECT_TRUE(traced("LIN_TANGENTIAL_ARC: source entities " + std::to_string(above) + " <Line> and " +
                       std::to_string(arc) + " <CircleArc> are not on the same plane"));
}

TEST_F(LineOps, TangentOfTwoCircles) {
    // Equal senses give the outer tangent along y = -1. Different senses give the one crossing
    // between the circles: (1 + 1) / 4 = 0.5 is the x of the first contact, and 4 - 0.5 = 3.5 that
    // of the second.
    struct Case {
        bool s1, s2;
        CVec3 from, to;
    } cases[] = {{true, true, CVec3(0, -1, 0), CVec3(4, -1, 0)},
                 {true, false, CVec3(0.5, -std::sqrt(0.75), 0), CVec3(3.5, std::sqrt(0.75), 0)}};
    for (const Case& c : cases) {
        const int a = circle(CVec3(0, 0, 0), 1, c.s1), b = circle(CVec3(4, 0, 0), 1, c.s2);
        const int l = engine_->LIN_TANGENTIAL_2_ARC(a, b, 0);
        expectNear(position(l), c.from);
        expectNear(endPosition(l), c.to);
    }
    // Opposite normals: the first arc's sense is restored afterwards.
    const int a = circle(CVec3(0, 0, 0), 1, true), b = circle(CVec3(4, 0, 0), 1, true, CVec3(0, 0, -1));
    EXPECT_NE(engine_->LIN_TANGENTIAL_2_ARC(a, b, 0), 0);
    EXPECT_TRUE(entity<Circle_Arc>(a)->Sense());
    const int near = circle(CVec3(1, 0, 0), 1);
    EXPECT_EQ(engine_->LIN_TANGENTIAL_2_ARC(a, near, 0), 0);
}

TEST_F(LineOps, CrossingOfTwoLinesSevenCases) {
    // The notes beside the cases tell in which coordinate plane the projected lines are parallel.
    // Directions (2,2,2) and (-1,1,1) give 2*1 - 2*1 = 0 in yz, so that plane cannot yield the
    // crossing. For two lines in the plane z = 3 only xy can.
    struct Case {
        CVec3 b1, e1, b2, e2;
        bool found;
        CVec3 crossing;
    } cases[] = {
        {CVec3(0, 0, 0), CVec3(2, 2, 2), CVec3(1, 0, 0), CVec3(0, 1, 1), true, CVec3(0.5, 0.5, 0.5)},  // yz small
        {CVec3(0, 0, 0), CVec3(1, 2, 3), CVec3(1, 0, 0), CVec3(0, 2, 3), true, CVec3(0.5, 1, 1.5)},    // all three
        {CVec3(0, 0, 3), CVec3(2, 2, 3), CVec3(2, 0, 3), CVec3(0, 2, 3), true, CVec3(1, 1, 3)},        // plane z = 3
        {CVec3(0, 5, 0), CVec3(2, 5, 2), CVec3(2, 5, 0), CVec3(0, 5, 2), true, CVec3(1, 5, 1)},        // plane y = 5
        {CVec3(7, 0, 0), CVec3(7, 2, 2), CVec3(7, 2, 0), CVec3(7, 0, 2), true, CVec3(7, 1, 1)},        // plane x = 7
        {CVec3(0, 0, 0), CVec3(1, 1, 2), CVec3(0, 0, 2), CVec3(1, 1, 0), true, CVec3(0.5, 0.5, 1)},    // xy small
        {CVec3(0, 0, 0), CVec3(2, 1, 2), CVec3(0, 2, 0), CVec3(2, 0, 2), true,
         CVec3(4. / 3, 2. / 3, 4. / 3)},                                                   // xz small
        {CVec3(0, 0, 0), CVec3(1, 0, 0), CVec3(0, 1, 0), CVec3(1, 1, 0), false, CVec3()},  // parallel
        {CVec3(0, 0, 0), CVec3(1, 0, 0), CVec3(0, 1, 1), CVec3(0, 2, 1), false, CVec3()},  // skew
    };
    for (const Case& c : cases) {
        const int a = line(c.b1, c.e1), b = line(c.b2, c.e2);
        const int before = nextId();
        const int p = engine_->SPNT_2_LINES(a, b, 0);
        if (!c.found) {
            EXPECT_EQ(p, 0);
            EXPECT_EQ(nextId(), before);
            continue;
        }
        // ASSERT leaves the test here, so the position of id 0 is not asked for; the message names
        // the case.
        ASSERT_NE(p, 0) << c.crossing.x << " " << c.crossing.y << " " << c.crossing.z;
        expectNear(position(p), c.crossing, 1e-9);
    }
}

}  // namespace line_operations_test
