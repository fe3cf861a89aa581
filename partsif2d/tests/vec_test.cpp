// Vectors, placement records and packets.
#include "session.h"

namespace {

using Vectors = Session;

TEST(Placements, RotationByNinetyAboutZ) {
    TsPlacement id = TsKrnlIdentity(), out = id;
    double a1 = 90, a2 = 0, a3 = 0;
    ASSERT_EQ(TsKrnlCsRot(&id, &a1, &a2, &a3, &out), 0);
    // ax[0] is the image of x and ax[1] that of y, so a quarter turn gives (0, 1, 0) and (-1, 0,
    // 0). The first of the three angles is the one about z.
    expectNear(out.ax[0], {0, 1, 0}, 1e-15);
    expectNear(out.ax[1], {-1, 0, 0}, 1e-15);
    expectNear(out.ax[2], {0, 0, 1}, 1e-15);
}

TEST(Placements, RightHandedSystemsFromOneAxis) {
    struct Case {
        TsPoint z;
        TsPoint x, y;  // expected, or all zero for "any right-handed system"
    };
    // For the axis -z with x kept, y has to be (0, -1, 0), because x cross y must give z again.
    // The axis (0, 3, 4) has length 5 and checks that the result is normalised.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
        {{-1, 0, 0}, {}, {}},  // Z + (1, 0, 0) is zero: the second auxiliary vector is used
        {{0, 3, 4}, {}, {}},
    };
    TsPoint o{};
    for (const auto& c : cases) {
        TsPlacement p;
        ASSERT_EQ(TsKrnlCsAxis(&o, &c.z, nullptr, nullptr, &p), 0);
        TsPoint xy;
        TsKrnlVcrs(&p.ax[0], &p.ax[1], &xy);
        expectNear(xy, p.ax[2], 1e-12);
        double l, d;
        TsKrnlVdot(&p.ax[0], &p.ax[1], &d);
        EXPECT_NEAR(d, 0, 1e-12);
        TsKrnlVlen(&p.ax[0], &l);
        EXPECT_NEAR(l, 1, 1e-12);
        // An all-zero x marks a case where the choice of x is left open; only the checks above
        // apply to it.
        if (c.x.x != 0 || c.x.y != 0 || c.x.z != 0) {
            expectNear(p.ax[0], c.x, 1e-12);
            expectNear(p.ax[1], c.y, 1e-12);
        }
    }
}

TEST(Placements, ThreePointsOnOneLineGiveNoSystem) {
    TsPoint o{}, x{1, 0, 0}, y{2, 0, 0};
    TsPlacement p;
    EXPECT_EQ(TsKrnlCs3Pnt(&o, &x, &y, nullptr, nullptr, &p), 2);
    EXPECT_EQ(TsKrnlCs3Pnt(&o, &x, nullptr, nullptr, nullptr, &p), -1);
}

TEST(Placements, PolarAngleNearTheXAxis) {
    struct Case {
        TsPoint p;
        double deg;
    };
    // The offset of 1e-12 is about 5.7e-11 degrees, well inside the tolerance of 1e-9. On the
    // negative x axis both signs must therefore give 180, never -180.
    const Case cases[] = {
        {{1, -1e-12, 0}, -1e-12 * 180 / 3.141592653589793},  // stays negative, not 360
        {{-1, 1e-12, 0}, 180},
        {{-1, -1e-12, 0}, 180},
        {{0, -1, 0}, 270},
        {{0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        double a;
        TsKrnlPntAngle(&c.p, nullptr, &a);
        EXPECT_NEAR(a, c.deg, 1e-9) << c.p.x << "," << c.p.y;
    }
}

TEST(Placements, CoplanarAxesCannotBeInverted) {
    TsPlacement p = TsKrnlIdentity();
    // The third axis is now the sum of the other two, so the determinant is 0 and no inverse
    // exists.
    p.ax[2] = {1, 1, 0};
    TsPoint q{1, 2, 3}, out;
    EXPECT_EQ(TsKrnlGcs2cs(&p, &p.org, &q, 1, &out), -1);
}

TEST(Placements, LocalAndGlobalRoundTrip) {
    // z and x are points, not directions: seen from o they give the axis (0, 0, 1) and the
    // reference (1, 1, 0), which is not of unit length.
    TsPoint o{1, 2, 3}, z{1, 2, 4}, x{2, 3, 3};
    TsPlacement p;
    ASSERT_EQ(TsKrnlCsAxis(&o, &z, &x, nullptr, &p), 0);
    TsPoint q{5, -7, 11}, l, g;
    TsKrnlGcs2cs(&p, &p.org, &q, 1, &l);
    TsKrnlCs2gcs(&p, &p.org, &l, 1, &g);
    expectNear(g, q, 1e-12);
}

TEST(VectorOps, DegenerateVectors) {
    // A length of 1e-11 counts as zero. TsKrnlVunt then leaves its output alone, which the 9s
    // reveal, while TsKrnlVlen still writes the length beside its status 3. For TsKrnlVpar, 2
    // means parallel and 3 a vector without direction.
    TsPoint tiny{1e-11, 0, 0}, out{9, 9, 9}, a{1, 0, 0}, b{2, 0, 0};
    EXPECT_EQ(TsKrnlVunt(&tiny, &out), 3);
    EXPECT_EQ(out.x, 9);
    EXPECT_EQ(TsKrnlVpar(&a, &b), 2);
    EXPECT_EQ(TsKrnlVpar(&a, &tiny), 3);
    double l;
    EXPECT_EQ(TsKrnlVlen(&tiny, &l), 3);
    EXPECT_EQ(l, 1e-11);
}

TEST_F(Vectors, ReplacingTheEndsOfADegenerateLineKeepsItsMarker) {
    int32_t p = pnt(1, 1);
    int32_t l = lin(p, p);
    EXPECT_EQ(TsKrnlGetEntMark(l), 1);
    // Sound ends do not clear the marker, whereas coincident ends set it on a line that was sound.
    // A marker of 1 therefore does not prove that the line is degenerate now.
    TsPoint two[2] = {{0, 0, 0}, {1, 0, 0}};
    ASSERT_EQ(TsKrnlModPktent(l, tk::LIN, 2, two, 0), 0);
    EXPECT_EQ(TsKrnlGetEntMark(l), 1);
    expectNear(points(l, 2)[1], {1, 0, 0});
    int32_t good = lin(0, 0, 2, 0);
    TsPoint same[2] = {{3, 3, 0}, {3, 3, 0}};
    ASSERT_EQ(TsKrnlModPktent(good, tk::LIN, 2, same, 0), 0);
    EXPECT_EQ(TsKrnlGetEntMark(good), 1);
}

TEST_F(Vectors, CharacteristicPointsByKindAndSelector) {
    // The ellipse's packet holds six points and its end is the last, (-2, 0, 0).
    int32_t ell = put(tk::ELL, {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 0, 0}, {0, 1, 0}, {-2, 0, 0}});
    int32_t arc = put(tk::ARC, arcPk(1, 1, 1, 0, 90));
    TsPoint out;
    EXPECT_EQ(TsKrnlGetpkt(tsel::End, tk::ELL, ell, &out), 0);
    expectNear(out, {-2, 0, 0});
    EXPECT_EQ(TsKrnlGetpkt(tsel::Centre, tk::ARC, arc, &out), 0);
    expectNear(out, {1, 1, 0});
    // An ellipse has no centre selector, and the next call names a kind the selector does not
    // serve. Each failure reports 30 once; the two successful calls report nothing.
    EXPECT_EQ(TsKrnlGetpkt(tsel::Centre, tk::ELL, ell, &out), 1);
    EXPECT_EQ(TsKrnlGetpkt(tsel::End, tk::INF, ell, &out), 1);
    EXPECT_EQ(numbers(), (std::vector<int>{30, 30}));
}

TEST_F(Vectors, OffsetsUnderALocalSystemAreDirections) {
    TsPlacement p = TsKrnlIdentity();
    double a = 90, z = 0;
    TsKrnlCsRot(&p, &a, &z, &z, &p);
    p.org = {10, 0, 0};
    TsKrnlSetPlacement(0, &p);
    // The same (1, 0, 0) is converted twice: as a direction it is only turned, to (0, 1, 0), while
    // as a point it also takes the origin and becomes (10, 1, 0).
    TsPoint d{1, 0, 0};
    ASSERT_EQ(TsKrnlAcsDir(&d), 0);
    expectNear(d, {0, 1, 0}, 1e-12);
    TsPoint q{1, 0, 0};
    TsKrnlAcs2gcs(1, &q);
    expectNear(q, {10, 1, 0}, 1e-12);
    TsKrnlGcs2acs(1, &q);
    expectNear(q, {1, 0, 0}, 1e-12);
}

}  // namespace
