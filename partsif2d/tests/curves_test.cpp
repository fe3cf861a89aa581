// Circles, arcs, conics and fillets.
#include "session.h"
#include "tessaron/internal/construct.h"
#include "tessaron/internal/fillet.h"

namespace {

using Curves = Session;

// Tangency of a fillet arc packet: T1 and T2 on the arc, sweep below 180 degrees.
void expectArcShape(const TsPoint* pk, double r) {
    // An arc packet holds the centre, the start point, the end point and the centre plus the
    // normal. TsKrnlArcData gives the angles in degrees; both bounds on the sweep are strict, so
    // an empty arc and an exact half turn fail. The ASSERT leaves this helper alone, and the
    // calling test goes on.
    double rr, s, e;
    ASSERT_EQ(TsKrnlArcData(pk, &rr, &s, &e, nullptr), 0);
    EXPECT_NEAR(rr, r, 1e-9);
    EXPECT_LT(e - s, 180.0);
    EXPECT_GT(e - s, 0.0);
}

// The fillet touches a line: its centre lies r from the line and T on it.
void expectTouchesLine(const TsPoint* pk, const TsPoint& a, const TsPoint& b, const TsPoint& t, double r) {
    // The cross product over the length is the distance from the endless line through a and b, so
    // a and b must differ. A tangent point beyond the ends still passes, which a trimmed line
    // needs, and the absolute values leave the side open.
    double l = std::hypot(b.x - a.x, b.y - a.y);
    double dc = std::fabs((b.x - a.x) * (pk[0].y - a.y) - (b.y - a.y) * (pk[0].x - a.x)) / l;
    double dt = std::fabs((b.x - a.x) * (t.y - a.y) - (b.y - a.y) * (t.x - a.x)) / l;
    EXPECT_NEAR(dc, r, 1e-9);
    EXPECT_NEAR(dt, 0, 1e-9);
}

// The fillet touches a circle (centre c, radius R) at t.
void expectTouchesCircle(const TsPoint* pk, const TsPoint& c, double R, const TsPoint& t, double r) {
    EXPECT_NEAR(std::hypot(t.x - c.x, t.y - c.y), R, 1e-9);
    EXPECT_NEAR(std::hypot(t.x - pk[0].x, t.y - pk[0].y), r, 1e-9);
    // Lying on both circles would also hold where they merely cross; the cross product vanishes
    // only when the two radii at t share a line. It does so for a fillet outside the circle and
    // for one around it.
    double cr = (t.x - pk[0].x) * (c.y - pk[0].y) - (t.y - pk[0].y) * (c.x - pk[0].x);
    EXPECT_NEAR(cr, 0, 1e-9);  // centre, touching point and circle centre on one line
}

// Line a runs right into the corner and b runs up out of it, so the left turn puts the centre 2 to
// the left of both, at (-2, 2). The arc starts on a and ends on b.
TEST_F(Curves, CornerFillet) {
    int32_t a = lin(-10, 0, 0, 0), b = lin(0, 0, 0, 10), mode = 0;
    double r = 2;
    int32_t arc = ARCT2L(&a, &b, &r, &mode);
    ASSERT_GT(arc, 0);
    auto pk = points(arc, 4);
    expectNear(pk[0], {-2, 2, 0});
    expectNear(pk[1], {-2, 0, 0});
    expectNear(pk[2], {0, 2, 0});
    expectNear(pk[3], {-2, 2, 1});           // counter-clockwise
    expectNear(points(a, 2)[1], {0, 0, 0});  // ARCT2L leaves the lines as they are
    // ARCF2E works on the same two lines and shortens them to the tangent points, so it has to
    // come after the check that ARCT2L left them whole.
    ASSERT_GT(ARCF2E(&a, &b, &r, &mode), 0);
    expectNear(points(a, 2)[1], {-2, 0, 0});
    expectNear(points(b, 2)[0], {0, 2, 0});
}

TEST_F(Curves, FilletCasesTable) {
    std::vector<CallCase> cases = {
        {"r = 12: ARCT2L refuses, tangent point before the first line",
         [] {
             // The tangent points lie 12 from the corner. That is before a's start at x = -10 and
             // also past b's end at y = 10, yet the message carries 1, for the first line.
             int32_t a = lin(-10, 0, 0, 0), b = lin(0, 0, 0, 10), mode = 0;
             double r = 12;
             EXPECT_EQ(ARCT2L(&a, &b, &r, &mode), 0);
             EXPECT_EQ(TsKrnlPendingMessages().at(0).integer, 1);
         },
         {122}},
        {"r = 12: ARCF2E makes the fillet and moves the first line's end",
         [] {
             int32_t a = lin(-10, 0, 0, 0), b = lin(0, 0, 0, 10), mode = 0;
             double r = 12;
             int32_t arc = ARCF2E(&a, &b, &r, &mode);
             ASSERT_GT(arc, 0);
             // The tangent point is taken even though it lies beyond a's start at x = -10.
             expectNear(points(a, 2)[1], {-12, 0, 0});
             expectArcShape(points(arc, 4).data(), 12);
         },
         {}},
        {"reversed second line",
         [] {
             // Here b ends in the corner instead of starting there. The direction in which the
             // lines are drawn counts, so the same geometry as in the corner fillet is refused.
             int32_t a = lin(-10, 0, 0, 0), b = lin(0, 10, 0, 0), mode = 0;
             double r = 2;
             EXPECT_EQ(ARCT2L(&a, &b, &r, &mode), 0);
         },
         {123}},
        {"parallel lines",
         [] {
             int32_t a = lin(0, 0, 10, 0), b = lin(0, 5, 10, 5), mode = 0;
             double r = 2;
             EXPECT_EQ(ARCT2L(&a, &b, &r, &mode), 0);
         },
         {124}},
        {"circles of one sense, 10 apart, r = 2",
         [] {
             // With one sense the fillet lies outside both circles or around both. Outside, its
             // centre is 1 + 2 = 3 from each circle's centre, and 3 + 3 does not span the 10
             // between them; around both it is 1 + 1.
             int32_t a = put(tk::CIR, arcPk(0, 0, 1, 0, 0)), b = put(tk::CIR, arcPk(10, 0, 1, 0, 0)), mode = 0;
             double r = 2;
             EXPECT_EQ(ARCT2E(&a, &b, &r, &mode), 0);
         },
         {74}},
        {"second circle reversed, r = 2",
         [] {
             // With opposite senses the fillet encloses one circle and leaves the other outside.
             // The distances are then 2 - 1 and 2 + 1, together 4, still short of 10, and the
             // message differs from that of one sense.
             int32_t a = put(tk::CIR, arcPk(0, 0, 1, 0, 0)), b = put(tk::CIR, arcPk(10, 0, 1, 0, 0, true)), mode = 0;
             double r = 2;
             EXPECT_EQ(ARCT2E(&a, &b, &r, &mode), 0);
         },
         {89}},
        {"second circle reversed, r = 30: encloses the first, touches the second",
         [] {
             int32_t a = put(tk::CIR, arcPk(0, 0, 1, 0, 0)), b = put(tk::CIR, arcPk(10, 0, 1, 0, 0, true)), mode = 0;
             double r = 30;
             int32_t arc = ARCT2E(&a, &b, &r, &mode);
             ASSERT_GT(arc, 0);
             auto pk = points(arc, 4);
             // Enclosing the first circle gives 30 - 1 = 29, touching the second from outside 30 +
             // 1 = 31. The two distances tell which circle is enclosed, which the tangency checks
             // below cannot.
             EXPECT_NEAR(std::hypot(pk[0].x, pk[0].y), 29, 1e-9);
             EXPECT_NEAR(std::hypot(pk[0].x - 10, pk[0].y), 31, 1e-9);
             expectArcShape(pk.data(), 30);
             expectTouchesCircle(pk.data(), {0, 0, 0}, 1, pk[1], 30);
             expectTouchesCircle(pk.data(), {10, 0, 0}, 1, pk[2], 30);
         },
         {}},
        {"a point is no element of a fillet",
         [] {
             int32_t a = pnt(0, 0), b = lin(0, 0, 1, 1), mode = 0;
             double r = 1;
             EXPECT_EQ(ARCT2E(&a, &b, &r, &mode), 0);
         },
         {119}},
    };
    runCases(*this, cases);
}

// The kernel functions are called directly on point arrays, and the results are held against the
// properties of a fillet rather than against coordinates, so the tables can grow without working
// out centres by hand.
TEST_F(Curves, EveryFilletIsTangentAndBelowHalfATurn) {
    struct LineCircle {
        TsPoint a, b;
        double cx, cy, R, r;
        bool lineFirst;
    };
    // The line lies on the X axis in each row and cy shifts the circle. With cy = -0.5 and R = 1
    // the circle rises to y = 0.5, and r = 0.25 just fills that height; nextafter gives the next
    // double below 0.25, to try the other side of the rounding.
    const LineCircle lc[] = {
        {{-10, 0, 0}, {10, 0, 0}, 0, 3, 1, 3, true},     // circle on the far side, large fillet: encloses
        {{-10, 0, 0}, {10, 0, 0}, 0, -3, 1, 1.5, true},  // circle on the near side: outside
        {{-10, 0, 0}, {10, 0, 0}, 0, -3, 1, 1.5, false},
        {{-10, 0, 0}, {10, 0, 0}, 0, 0.5, 1, 0.2, true},  // the line crosses the circle
        {{-10, 0, 0}, {10, 0, 0}, 0, -0.5, 1, 0.2, false},
        // The fillet as wide as the cap the line cuts off (2r = R - cy): the inner candidate is a
        // half turn, so the fillet is the outer one, whichever way the rounding falls.
        {{-10, 0, 0}, {10, 0, 0}, 0, -0.5, 1, 0.25, true},
        {{-10, 0, 0}, {10, 0, 0}, 0, -0.5, 1, std::nextafter(0.25, 0.0), true},
        {{-10, 0, 0}, {10, 0, 0}, 0, 0.5, 1, 0.25, false},
        {{-10, 0, 0}, {10, 0, 0}, 0, 0.5, 1, std::nextafter(0.25, 0.0), false},
    };
    for (const auto& c : lc) {
        SCOPED_TRACE(c.cy);
        fresh();
        // The arrays are built anew for each row because Trim may move the line's ends. The checks
        // below therefore use c.a and c.b, not l.
        TsPoint l[2] = {c.a, c.b}, pk[4];
        auto cir = arcPk(c.cx, c.cy, c.R, 0, 0);
        int rc = c.lineFirst ? TsKrnlFla(tfm::Trim, l, tk::LIN, cir.data(), tk::CIR, c.r, pk, "ARCF2E")
                             : TsKrnlFla(tfm::Trim, cir.data(), tk::CIR, l, tk::LIN, c.r, pk, "ARCF2E");
        ASSERT_EQ(rc, 0) << TsKrnlPendingMessages().size();
        expectArcShape(pk, c.r);
        // pk[1] lies on the element passed first and pk[2] on the second, so the two swap with
        // lineFirst.
        const TsPoint& tl = c.lineFirst ? pk[1] : pk[2];
        const TsPoint& tcir = c.lineFirst ? pk[2] : pk[1];
        expectTouchesLine(pk, c.a, c.b, tl, c.r);
        expectTouchesCircle(pk, {c.cx, c.cy, 0}, c.R, tcir, c.r);
    }
    struct TwoCircles {
        double d, R1, R2, r;
        bool opposite;
    };
    // The rows cover circles apart, one inside the other (3 + 1 is less than 5) and crossing (1.5
    // is less than 1 + 1). In the first, 1 + 5 = 6 from each centre is enough to span 10.
    const TwoCircles cc[] = {{10, 1, 1, 5, false}, {10, 2, 1, 4, false},  {3, 5, 1, 2, false},
                             {10, 1, 1, 30, true}, {10, 1, 1, 20, false}, {1.5, 1, 1, 0.3, true}};
    for (const auto& c : cc) {
        // The trace packs distance and radius into one number: 10 and 5 show as 10005.
        SCOPED_TRACE(c.d * 1000 + c.r);
        fresh();
        auto a = arcPk(0, 0, c.R1, 0, 0), b = arcPk(c.d, 0, c.R2, 0, 0, c.opposite);
        TsPoint pk[4];
        ASSERT_EQ(TsKrnlF2a(tfm::Trim, a.data(), tk::CIR, b.data(), tk::CIR, c.r, pk, "ARCF2E"), 0)
            << (TsKrnlPendingMessages().empty() ? 0 : TsKrnlPendingMessages()[0].number);
        expectArcShape(pk, c.r);
        expectTouchesCircle(pk, {0, 0, 0}, c.R1, pk[1], c.r);
        expectTouchesCircle(pk, {c.d, 0, 0}, c.R2, pk[2], c.r);
    }
    // These are the turns from a to b. The tangent points lie r * tan(deg / 2) from the corner, at
    // 150 degrees about 1.5 * 3.73 = 5.6, within both lines of length 10, so Check has no cause to
    // refuse them.
    const double angles[] = {30, 60, 90, 120, 150};
    for (double deg : angles) {
        fresh();
        double k = deg * 0.017453292519943295;
        TsPoint a[2] = {{-10, 0, 0}, {0, 0, 0}}, b[2] = {{0, 0, 0}, {10 * std::cos(k), 10 * std::sin(k), 0}}, pk[4];
        // F2l gets a and b as arrays it could write to; the tangency is measured against these
        // copies.
        TsPoint a0[2] = {a[0], a[1]}, b0[2] = {b[0], b[1]};
        ASSERT_EQ(TsKrnlF2l(tfm::Check, a, b, 1.5, pk, "ARCT2L"), 0) << deg;
        expectArcShape(pk, 1.5);
        expectTouchesLine(pk, a0[0], a0[1], pk[1], 1.5);
        expectTouchesLine(pk, b0[0], b0[1], pk[2], 1.5);
    }
}

TEST_F(Curves, CircleArcAndConicEntryPointsTable) {
    std::vector<CallCase> cases = {
        {"ELL2HA with a < b equals the swapped ellipse on the turned system",
         [] {
             // The second system has its X axis along the first one's Y, so the half axes change
             // places and the angles drop by 90: 0 to 180 becomes -90 to 90. Both start at (5, 0),
             // which is point 3 of the packet.
             int32_t s = lcsAt(0, 0), t = lcsAt(0, 0, 0, 1), mode = 0;
             double a = 5, b = 10, s0 = 0, e0 = 180, a2 = 10, b2 = 5, s2 = -90, e2 = 90;
             auto p1 = points(ELL2HA(&a, &b, &s0, &e0, &s, &mode), 6);
             auto p2 = points(ELL2HA(&a2, &b2, &s2, &e2, &t, &mode), 6);
             for (int i = 0; i < 6; ++i) expectNear(p1[i], p2[i], 1e-9);
             expectNear(p1[3], {5, 0, 0}, 1e-9);
         },
         {}},
        {"ARCR2A 0 to 360 is marked; PNTI2E refuses it",
         [] {
             int32_t s = lcsAt(0, 0), mode = 0;
             double r = 2, a = 0, e = 360;
             int32_t arc = ARCR2A(&r, &a, &e, &s, &mode);
             ASSERT_GT(arc, 0);
             EXPECT_EQ(TsKrnlGetEntMark(arc), 1);
             // The line runs through the centre and would cut the arc, so the refusal comes from
             // the mark and not from a miss.
             int32_t l = lin(-5, 0, 5, 0);
             EXPECT_EQ(PNTI2E(&l, &arc, &mode), 0);
         },
         {121}},
        {"PARD2A with a start angle of 0",
         [] {
             int32_t s = lcsAt(0, 0), mode = 0;
             double f = 1, a = 0, e = 90;
             EXPECT_EQ(PARD2A(&f, &a, &e, &s, &mode), 0);
         },
         {135}},
        {"HYP2DA outside the branch",
         [] {
             int32_t s = lcsAt(0, 0), mode = 0;
             double a = 1, b = 1, st = 10, e = 180;
             EXPECT_EQ(HYP2DA(&a, &b, &st, &e, &s, &mode), 0);
         },
         {133}},
        {"ARC3PT with points on one line",
         [] {
             int32_t p[3] = {pnt(0, 0), pnt(1, 0), pnt(2, 0)}, mode = 0;
             EXPECT_EQ(ARC3PT(&p[0], &p[1], &p[2], &mode), 0);
         },
         {120}},
        {"ARC3PT with mode 2 before looking at its points",
         [] {
             // 77 stands for no entity made here. As 116 is the only message expected, the mode
             // must be checked before the points are looked up.
             int32_t bad = 77, mode = 2;
             EXPECT_EQ(ARC3PT(&bad, &bad, &bad, &mode), 0);
         },
         {116}},
        {"ARC3PT centre and normal",
         [] {
             // The way from (0, 0) over (1, 1) to (2, 0) is clockwise, so the normal points down
             // and the last point is the centre (1, 0) with z = -1.
             int32_t p[3] = {pnt(0, 0), pnt(1, 1), pnt(2, 0)}, mode = 0;
             auto pk = points(ARC3PT(&p[0], &p[1], &p[2], &mode), 4);
             expectNear(pk[0], {1, 0, 0});
             expectNear(pk[3], {1, 0, -1});
         },
         {}},
        {"ARCR3P with a radius below half the chord",
         [] {
             // The first two points are 2 apart, so no circle of radius below 1 passes through
             // both.
             int32_t p[3] = {pnt(0, 0), pnt(2, 0), pnt(1, 5)}, mode = 0;
             double r = 0.9;
             EXPECT_EQ(ARCR3P(&r, &p[0], &p[1], &p[2], &mode), 0);
         },
         {128}},
        {"CIRRVC with radius 0",
         [] {
             int32_t a = pnt(0, 0), b = pnt(0, 0, 1);
             int32_t v = VECGEN(&a, &b), mode = 0;
             double r = 0;
             EXPECT_EQ(CIRRVC(&r, &v, &mode), 0);
         },
         {117}},
        {"CIRRVC starts on the system's X axis",
         [] {
             // The circle is centred on the vector's foot (1, 1) and starts at x = 1 + 2 = 3.
             // Start and end are the same point, as in a whole circle.
             int32_t a = pnt(1, 1), b = pnt(1, 1, 1);
             int32_t v = VECGEN(&a, &b), mode = 0;
             double r = 2;
             auto pk = points(CIRRVC(&r, &v, &mode), 4);
             expectNear(pk[1], {3, 1, 0});
             expectNear(pk[2], {3, 1, 0});
         },
         {}},
        {"ARCR2P from the first point's direction to the second's",
         [] {
             // The points are 5 and 7 from the centre and give directions only; the radius stays
             // 2.
             int32_t c = pnt(0, 0), tip = pnt(0, 0, 1), p1 = pnt(5, 0), p2 = pnt(0, 7), mode = 0;
             int32_t v = VECGEN(&c, &tip);
             double r = 2;
             auto pk = points(ARCR2P(&r, &p1, &p2, &v, &mode), 4);
             expectNear(pk[1], {2, 0, 0}, 1e-12);
             expectNear(pk[2], {0, 2, 0}, 1e-12);
         },
         {}},
        {"ELL2HP angles from two points",
         [] {
             // Both points lie on the ellipse, at the ends of its half axes 2 and 1, so they come
             // back as the start (point 3) and the end (point 5).
             int32_t s = lcsAt(0, 0), p1 = pnt(2, 0), p2 = pnt(0, 1), mode = 0;
             double a = 2, b = 1;
             auto pk = points(ELL2HP(&a, &b, &p1, &p2, &s, &mode), 6);
             expectNear(pk[3], {2, 0, 0}, 1e-12);
             expectNear(pk[5], {0, 1, 0}, 1e-12);
         },
         {}},
    };
    runCases(*this, cases);
}

}  // namespace
