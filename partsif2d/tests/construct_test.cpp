// Construction geometry: the worked examples of arcs, conics, tangents and chamfers.
#include "session.h"
#include "tessaron/internal/construct.h"

namespace {

using Construct = Session;
// With the identity placement, expected points can be written directly in XY coordinates.
const TsPlacement kXY = TsKrnlIdentity();

// Takes degrees and converts them with pi / 180; polar(2, 90) gives (0, 2, 0) up to rounding,
// hence the tolerances where it is used.
TsPoint polar(double r, double deg) {
    const double k = 0.017453292519943295;
    return {r * std::cos(deg * k), r * std::sin(deg * k), 0};
}

TEST(Arcs, ThroughThreePoints) {
    // The three points lie at distance 1 from (1, 0), which gives the expected centre and radius.
    // Going over the top from (0, 0) to (2, 0) is clockwise, so the axis point pk[3] lies below
    // the centre.
    TsPoint p[3] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, c, pk[4];
    double r;
    ASSERT_EQ(TsKrnlArcThru3(p, &c, &r, nullptr, pk), 0);
    expectNear(c, {1, 0, 0});
    EXPECT_NEAR(r, 1, 1e-12);
    expectNear(pk[3], {1, 0, -1});  // clockwise seen from +Z
    // Three points on one line have no circle through them.
    TsPoint line[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_NE(TsKrnlArcThru3(line, &c, &r, nullptr, pk), 0);
}

TEST(Arcs, RadiusThroughTwoPointsOnTheSideOfAThird) {
    struct Case {
        TsPoint p3;
        TsPoint through;
    };
    // Half the chord is 1, so the centre lies sqrt(100 - 1) = 9.949874 above it, on the side of
    // the third point. That point also picks the arc: 20 gives the one through 9.949874 + 10 =
    // 19.949874, and 0.1 the one through 9.949874 - 10 = -0.050126.
    const Case cases[] = {{{1, 20, 0}, {1, 19.949874371066, 0}}, {{1, 0.1, 0}, {1, -0.050125628934, 0}}};
    for (const auto& c : cases) {
        TsPoint pk[4] = {{}, {0, 0, 0}, {2, 0, 0}, c.p3};
        double r = 10;
        ASSERT_EQ(TsKrnlArcR3p(&r, pk), 0);
        expectNear(pk[0], {1, 9.949874371066, 0}, 1e-9);
        double rr, s, e;
        TsPlacement pl;
        ASSERT_EQ(TsKrnlArcData(pk, &rr, &s, &e, &pl), 0);
        EXPECT_EQ(TsKrnlPntOnArc(&pl, &c.through, s, e, rr), 0);
    }
    TsPoint pk[4] = {{}, {0, 0, 0}, {2, 0, 0}, {1, 5, 0}};
    // Two points 2 apart need a radius of at least 1, so 0.9 cannot reach both.
    double small = 0.9;
    EXPECT_EQ(TsKrnlArcR3p(&small, pk), 1);
    // (3, 0) is on the line of the chord and therefore on neither side of it.
    TsPoint onChord[4] = {{}, {0, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    double r = 10;
    EXPECT_EQ(TsKrnlArcR3p(&r, onChord), -1);
}

TEST(Arcs, RadiusAndAnglesAcrossZero) {
    // 350 and -10 name the same direction, so both must give the same end points and a sweep of 20
    // degrees across zero.
    for (double start : {350.0, -10.0}) {
        double r = 2, e = 10;
        TsPoint pk[4];
        ASSERT_EQ(TsKrnlArcRad(&r, &kXY, &start, &e, pk), 0);
        expectNear(pk[1], polar(2, 350), 1e-12);
        expectNear(pk[2], polar(2, 10), 1e-12);
        double rr, s, en;
        TsKrnlArcData(pk, &rr, &s, &en, nullptr);
        EXPECT_NEAR(en - s, 20, 1e-9);
    }
    // Equal start and end angles mean a full circle, not an empty arc; reading it back gives an
    // end angle of 360.
    double r = 1, s = 0, e = 0;
    TsPoint pk[4];
    ASSERT_EQ(TsKrnlArcRad(&r, &kXY, &s, &e, pk), 0);
    expectNear(pk[1], pk[2]);
    double rr, a, b;
    TsKrnlArcData(pk, &rr, &a, &b, nullptr);
    EXPECT_EQ(b, 360);
}

TEST(Arcs, ArcThroughThreeSamplePoints) {
    TsPoint flat[4] = {{0, 0, 0}, {1, 1e-12, 0}, {2, 0, 0}};
    double r;
    EXPECT_EQ(TsKrnlArc3Pnt(flat, 0.01, &r), 2);
    // The middle point is 1e-4 off the chord, less than a tenth of 0.01, which is 1e-3, so the
    // points still count as straight.
    TsPoint nearlyFlat[4] = {{0, 0, 0}, {1, 1e-4, 0}, {2, 0, 0}};
    EXPECT_EQ(TsKrnlArc3Pnt(nearlyFlat, 0.01, &r), 2);  // below a tenth of the tolerance
    // Three points go in and the array is overwritten: the centre comes back in [0] and the last
    // sample point in [2]. The fourth element is room for the result.
    TsPoint curved[4] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    ASSERT_EQ(TsKrnlArc3Pnt(curved, 0.01, &r), 0);
    EXPECT_NEAR(r, 1, 1e-12);
    expectNear(curved[0], {0, 0, 0}, 1e-12);
    expectNear(curved[2], {-1, 0, 0}, 1e-12);
    TsPoint local[2];
    // 0 and a quarter turn pick the ends of the half axes 2 and 1.
    double angles[2] = {0, 1.5707963267948966};
    ASSERT_EQ(TsKrnlConPtCalcEll(2, 1, 2, angles, local), 0);
    expectNear(local[0], {2, 0, 0}, 1e-12);
    expectNear(local[1], {0, 1, 0}, 1e-12);
    // A parabola has no finite point in the direction 0 from its focus, hence the -1.
    double zero = 0;
    EXPECT_EQ(TsKrnlConPtCalcPar(1, 1, &zero, local), -1);
}

TEST(Arcs, TwoCirclesInALocalFrame) {
    struct Case {
        double r1, r2, d;
        int rc;
        TsPoint first, second;
    };
    // Two unit circles 1 apart meet at x = 0.5, where y is plus or minus sqrt(1 - 0.25).
    const double h = std::sqrt(0.75);
    // Circle 1 is centred on the origin and circle 2 on (d, 0). Touching circles return the same
    // point twice: with radii 1 and 3 and d = 2, (-1, 0) is 1 from the first centre and 3 from the
    // second.
    const Case cases[] = {
        {1, 3, 2, 0, {-1, 0, 0}, {-1, 0, 0}},  // circle 1 inside circle 2, touching
        {3, 1, 2, 0, {3, 0, 0}, {3, 0, 0}},    // circle 2 inside circle 1, touching
        {1, 1, 2, 0, {1, 0, 0}, {1, 0, 0}},    // touching from outside
        {1, 1, 1, 0, {0.5, h, 0}, {0.5, -h, 0}},
        {1, 1, 3, 2, {}, {}},
        {2, 2, 0, 2, {}, {}},  // concentric
        {1, 5, 2, 2, {}, {}},  // one inside the other
    };
    for (const auto& c : cases) {
        TsPoint out[2];
        ASSERT_EQ(TsKrnlIntrCirLoc(c.r1, c.r2, c.d, out), c.rc) << c.r1 << " " << c.r2 << " " << c.d;
        // With a return of 2 there is no intersection, so the points are not looked at.
        if (c.rc == 0) {
            expectNear(out[0], c.first, 1e-12);
            expectNear(out[1], c.second, 1e-12);
        }
    }
}

TEST(Conics, HyperbolaAnglesAtTheAsymptote) {
    struct Case {
        double s, e;
        int rc;
    };
    // With half axes 1 and 1 the asymptotes run at 45 and 315 degrees, and both angles must lie
    // strictly between them. So 46 and 314 pass while 45 and 315 do not; -10 is the same direction
    // as 350 and fails too. The pair 300, 100 shows that the start may be the larger angle.
    const Case cases[] = {{45, 200, 1}, {46, 200, 0}, {46, 314, 0}, {46, 315, 1}, {-10, 200, 1}, {300, 100, 0}};
    for (const auto& c : cases) {
        TsPoint pk[4];
        EXPECT_EQ(TsKrnlHypPnts(1, 1, &kXY, c.s, c.e, pk), c.rc) << c.s << " " << c.e;
    }
    TsPoint pk[4];
    ASSERT_EQ(TsKrnlHypPnts(1, 1, &kXY, 180, 180.5, pk), 0);
    expectNear(pk[2], {1, 0, 0}, 1e-12);  // the vertex at 180 degrees about the focus
}

TEST(Conics, ParabolaPointsAtInfinity) {
    TsPoint pk[4];
    // 0 and 360 are the same direction, along the open side of the parabola, where the curve runs
    // to infinity.
    EXPECT_EQ(TsKrnlParPnts(1, &kXY, 360, 90, pk), -1);
    EXPECT_EQ(TsKrnlParPnts(1, &kXY, 0, 90, pk), -1);
    // The focus is at (1, 0). At 90 degrees the curve is 2 away from it, giving (1, 2), and at 180
    // degrees it is 1 away, giving the vertex (0, 0).
    ASSERT_EQ(TsKrnlParPnts(1, &kXY, 90, 180, pk), 0);
    expectNear(pk[2], {1, 2, 0}, 1e-12);
    expectNear(pk[3], {0, 0, 0}, 1e-12);
}

TEST(Conics, EllipsePointsAndAngles) {
    TsPoint pk[6];
    ASSERT_EQ(TsKrnlEllPnts(2, 1, &kXY, 0, 360, pk), 0);
    expectNear(pk[3], {2, 0, 0}, 1e-12);
    // This is 135 degrees in radians. The polar radius about the centre is sqrt(1 / (1 - 0.75 *
    // 0.5)) = sqrt(1.6), so the expected point is about (-0.894, 0.894).
    const double t = 2.356194490192345;
    double rho = std::sqrt(1 / (1 - 0.75 * std::cos(t) * std::cos(t)));
    expectNear(pk[4], {rho * std::cos(t), rho * std::sin(t), 0}, 1e-12);
    // The first half axis must not be shorter than the second.
    EXPECT_EQ(TsKrnlEllPnts(1, 2, &kXY, 0, 360, pk), -1);
    // Coinciding end points stand for the whole ellipse, so the angles must be 360 apart.
    TsPoint two[2] = {{2, 0, 0}, {2, 0, 0}};
    double s, e;
    ASSERT_EQ(TsKrnlEllAngles(two, 2, 1, nullptr, &s, &e), 0);
    EXPECT_NEAR(e - s, 360, 1e-12);
    double a, b;
    // Round trip: the axes and angles that went into the points must be recovered from them.
    ASSERT_EQ(TsKrnlEllPnts(2, 1, &kXY, 30, 120, pk), 0);
    ASSERT_EQ(TsKrnlEllData(pk, &a, &b, &s, &e, nullptr), 0);
    EXPECT_NEAR(a, 2, 1e-12);
    EXPECT_NEAR(b, 1, 1e-12);
    EXPECT_NEAR(s, 30, 1e-9);
    EXPECT_NEAR(e, 120, 1e-9);
}

TEST_F(Construct, TangentsFromAPointAndBetweenCircles) {
    auto unit = arcPk(0, 0, 1, 0, 0);
    // The given point goes in as l[0] and the point of contact comes back in l[1]. Its x is r * r
    // / distance = 1 / 5 = 0.2, and y follows from the unit circle.
    TsPoint l[2] = {{5, 0, 0}, {}};
    ASSERT_EQ(TsKrnlLinptc(unit.data(), tk::CIR, l), 0);
    expectNear(l[1], {0.2, std::sqrt(1 - 0.04), 0}, 1e-12);  // left of centre -> point
    // A point on the circle itself is refused with message 150.
    TsPoint on[2] = {{1, 0, 0}, {}};
    EXPECT_EQ(TsKrnlLinptc(unit.data(), tk::CIR, on), 1);
    EXPECT_EQ(numbers(), std::vector<int>{150});
    TsKrnlFreeMessages();

    struct Case {
        std::vector<TsPoint> c2;
        TsPoint t1, t2;
    };
    const double y = std::sqrt(1 - 0.04);
    // The cases differ only in the last argument of arcPk, which selects the outer or the inner
    // tangent. For the inner one the radii add up, (1 + 1) / 10 = 0.2, which puts the contacts at
    // x = 0.2 and 10 - 0.2 = 9.8 on opposite sides.
    const Case cases[] = {
        {arcPk(10, 0, 1, 0, 0), {0, -1, 0}, {10, -1, 0}},          // outer, equal radii: below
        {arcPk(10, 0, 1, 0, 0, true), {0.2, -y, 0}, {9.8, y, 0}},  // inner: crossing between
    };
    for (const auto& c : cases) {
        TsPoint t[2];
        ASSERT_EQ(TsKrnlLint2c(unit.data(), tk::CIR, c.c2.data(), tk::CIR, t), 0);
        expectNear(t[0], c.t1, 1e-12);
        expectNear(t[1], c.t2, 1e-12);
    }
    // With unequal radii the tangent is slanted, so the checks use its properties instead of fixed
    // points: each contact lies on its circle, and the first one is below the axis.
    auto big = arcPk(0, 0, 2, 0, 0);
    TsPoint t[2];
    ASSERT_EQ(TsKrnlLint2c(big.data(), tk::CIR, arcPk(10, 0, 1, 0, 0).data(), tk::CIR, t), 0);
    EXPECT_LT(t[0].y, 0);
    EXPECT_NEAR(std::hypot(t[0].x, t[0].y), 2, 1e-12);
    EXPECT_NEAR(std::hypot(t[1].x - 10, t[1].y), 1, 1e-12);
    // The tangent is perpendicular to both radii.
    TsPoint d{t[1].x - t[0].x, t[1].y - t[0].y, 0};
    EXPECT_NEAR(d.x * t[0].x + d.y * t[0].y, 0, 1e-9);
}

TEST_F(Construct, FeetOnLinesAndArcs) {
    TsPoint line[2] = {{0, 0, 0}, {10, 0, 0}}, foot;
    // The foot of beyond would be at x = 12, past the line's end at 10, which gives 2; off has z =
    // 1 and gives 3.
    TsPoint p{4, 3, 0}, beyond{12, 1, 0}, off{4, 3, 1};
    EXPECT_EQ(TsKrnlFootPnt(&p, tk::LIN, line, &foot), 0);
    expectNear(foot, {4, 0, 0});
    EXPECT_EQ(TsKrnlFootPnt(&beyond, tk::LIN, line, &foot), 2);
    EXPECT_EQ(TsKrnlFootPnt(&off, tk::LIN, line, &foot), 3);
    auto arc = arcPk(0, 0, 2, 0, 90);
    // q lies at 45 degrees, inside the arc from 0 to 90, so its foot is (2 cos 45, 2 sin 45). The
    // point below lies at -45 degrees, outside the arc.
    TsPoint q{3, 3, 0}, below{3, -3, 0};
    EXPECT_EQ(TsKrnlFootPnt(&q, tk::ARC, arc.data(), &foot), 0);
    expectNear(foot, {std::sqrt(2.0), std::sqrt(2.0), 0}, 1e-12);
    EXPECT_EQ(TsKrnlFootPnt(&below, tk::ARC, arc.data(), &foot), 2);
}

TEST_F(Construct, ChamferOfTwoLines) {
    // The lines meet at the origin. The first is cut back by 2 and the second by 3, and the
    // changed ends are written into the input arrays.
    TsPoint a[2] = {{-10, 0, 0}, {0, 0, 0}}, b[2] = {{0, 0, 0}, {0, 10, 0}};
    ASSERT_EQ(TsKrnlLinc2l(a, b, 2, 3, "LINC2L"), 0);
    expectNear(a[1], {-2, 0, 0});
    expectNear(b[0], {0, 3, 0});
    TsPoint c[2] = {{-10, 0, 0}, {0, 0, 0}}, d[2] = {{0, 0, 0}, {0, 10, 0}};
    // A cut of 20 is longer than the line's 10, so there is nothing left to shorten.
    EXPECT_EQ(TsKrnlLinc2l(c, d, 20, 3, "LINC2L"), 1);
    EXPECT_EQ(numbers(), std::vector<int>{147});
}

}  // namespace
