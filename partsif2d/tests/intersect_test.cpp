// Intersections: result codes, chosen points and error numbers of the choice tables.
#include "session.h"
#include "tessaron/internal/intersect.h"

namespace {

using Intersect = Session;

// Codes 0 to 3 tell where the crossing of the extended lines lies: 1 is beyond the first segment,
// 2 beyond the second, 3 beyond both. The point is delivered for all four; 4 and 5 give none to
// compare.
TEST_F(Intersect, TwoLines) {
    struct Case {
        TsPoint a0, a1, b0, b1;
        int rc;
        TsPoint at;
        std::vector<int> msgs;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, 0, {5, 0, 0}, {}},
        {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 5, 0}, 0, {10, 0, 0}, {}},  // at an end point
        {{0, 0, 0}, {4, 0, 0}, {5, -5, 0}, {5, 5, 0}, 1, {5, 0, 0}, {}},     // beyond the first
        {{0, 0, 0}, {10, 0, 0}, {5, 1, 0}, {5, 5, 0}, 2, {5, 0, 0}, {}},     // beyond the second
        {{0, 0, 0}, {4, 0, 0}, {5, 1, 0}, {5, 5, 0}, 3, {5, 0, 0}, {}},
        {{0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, 4, {}, {3}},    // parallel
        {{0, 0, 0}, {10, 0, 0}, {12, 0, 0}, {15, 0, 0}, 5, {}, {49}},  // on one straight line
    };
    for (const auto& c : cases) {
        // Messages pile up until freed, so each row starts with an empty list.
        TsKrnlFreeMessages();
        TsPoint l1[2] = {c.a0, c.a1}, l2[2] = {c.b0, c.b1}, out{};
        EXPECT_EQ(TsKrnlIntr2lin(l1, l2, &out), c.rc);
        if (c.rc < 4) expectNear(out, c.at);
        EXPECT_EQ(numbers(), c.msgs);
    }
    TsKrnlFreeMessages();
    // At y = 0 this line has z = 1.5 and passes above the first one without meeting it. The code 5
    // is shared with lines on one straight line; only the number, 90 instead of 49, tells them
    // apart.
    TsPoint l1[2] = {{0, 0, 0}, {10, 0, 0}}, skew[2] = {{5, 1, 0}, {5, -1, 3}}, out;
    EXPECT_EQ(TsKrnlIntr2lin(l1, skew, &out), 5);
    EXPECT_EQ(numbers(), std::vector<int>{90});
}

// Code 2 with 86 means the segment ends before the crossing, 3 with 87 that the crossing is off
// the arc, 4 both. Code 5 covers two outcomes: a miss (3), and two crossings of which neither lies
// on both pieces (126). For the arc 0 to 90, x = -0.866 is on the segment but off the arc, and x =
// 0.866 is on the arc but past the segment's end.
TEST_F(Intersect, LineAndCircleOrArc) {
    struct Case {
        TsPoint a, b;
        std::vector<TsPoint> cir;
        int rc;
        TsPoint at;
        std::vector<int> msgs;
    };
    // Equal start and end angles stand for the full circle.
    const auto circle = arcPk(0, 0, 1, 0, 0);
    const auto upper = arcPk(0, 0, 1, 0, 180);
    const auto left = arcPk(0, 0, 1, 90, 270);
    // At this height the half chord is sqrt(2 * 0.08 * 5e-10), about 8.9e-6. That is far above the
    // 1e-12 allowed in the comparison, so a result treated as tangent, with x = 0, would fail. At
    // 5e-11 inside, the last row does expect the tangent point.
    const double kIn = 0.08 - 5e-10;
    const Case cases[] = {
        {{-5, 0, 0}, {5, 0, 0}, circle, 0, {-1, 0, 0}, {}},     // nearer crossing first
        {{0, 0, 0}, {5, 0, 0}, circle, 0, {1, 0, 0}, {}},       // starting inside: the one ahead
        {{-5, 1, 0}, {5, 1, 0}, circle, 0, {0, 1, 0}, {}},      // tangent
        {{-5, 0, 0}, {-3, 0, 0}, circle, 2, {-1, 0, 0}, {86}},  // ends before the circle
        {{-5, 2, 0}, {5, 2, 0}, circle, 5, {}, {3}},            // misses
        {{-5, 0.5, 0}, {5, 0.5, 0}, left, 0, {-std::sqrt(0.75), 0.5, 0}, {}},
        {{5, 0.5, 0}, {-5, 0.5, 0}, left, 0, {-std::sqrt(0.75), 0.5, 0}, {}},  // second candidate
        {{-5, -0.5, 0}, {5, -0.5, 0}, upper, 3, {-std::sqrt(0.75), -0.5, 0}, {87}},
        {{-5, -0.5, 0}, {-3, -0.5, 0}, upper, 4, {-std::sqrt(0.75), -0.5, 0}, {86, 87}},
        {{-5, 0.5, 0}, {0, 0.5, 0}, arcPk(0, 0, 1, 0, 90), 5, {-std::sqrt(0.75), 0.5, 0}, {126}},
        // Near a small circle the distance decides, not its square: 5e-10 inside the circle 0.08 the
        // line crosses it (the square 8e-11 is below the tolerance), 5e-10 outside it misses.
        {{-5, kIn, 0}, {5, kIn, 0}, arcPk(0, 0, 0.08, 0, 0), 0, {-std::sqrt(0.0064 - kIn * kIn), kIn, 0}, {}},
        {{-5, 0.08 + 5e-10, 0}, {5, 0.08 + 5e-10, 0}, arcPk(0, 0, 0.08, 0, 0), 5, {}, {3}},
        {{-5, 0.08 - 5e-11, 0}, {5, 0.08 - 5e-11, 0}, arcPk(0, 0, 0.08, 0, 0), 0, {0, 0.08 - 5e-11, 0}, {}},
    };
    for (const auto& c : cases) {
        TsKrnlFreeMessages();
        TsPoint l[2] = {c.a, c.b}, out{};
        EXPECT_EQ(TsKrnlIntrLinarcN(l, c.cir.data(), &out), c.rc) << c.a.x << "," << c.a.y;
        // The message decides here, not the code, because code 5 with 126 still delivers a point
        // while code 5 with 3 has none.
        if (c.msgs != std::vector<int>{3}) expectNear(out, c.at, 1e-12);
        EXPECT_EQ(numbers(), c.msgs);
    }
    TsKrnlFreeMessages();
    // The line climbs from z = 0 to z = 1 and so leaves the plane of the circle.
    TsPoint tilted[2] = {{-5, 0, 0}, {5, 0, 1}}, out;
    EXPECT_EQ(TsKrnlIntrLinarcN(tilted, circle.data(), &out), 1);
    EXPECT_EQ(numbers(), std::vector<int>{33});
}

TEST_F(Intersect, TwoCirclesOrArcs) {
    // Unit circles with centres 1 apart cross at x = 0.5, y = h or -h. Seen from the first centre
    // these are at 60 and 300 degrees, from the second at 120 and 240, which tells which arc holds
    // which crossing. An arc from 180 to 270 on the first circle holds neither and gives 82; with
    // 0 to 180 on the first and 180 to 360 on the second, each holds a different one and the pair
    // gives 126.
    const double h = std::sqrt(0.75);
    struct Case {
        std::vector<TsPoint> c1;
        int k1;
        std::vector<TsPoint> c2;
        int k2;
        int rc;
        TsPoint at;
        std::vector<int> msgs;
    };
    const Case cases[] = {
        // Two full circles: the crossing on the right of C1 -> C2 seen from +Z.
        {arcPk(0, 0, 1, 0, 0), tk::CIR, arcPk(1, 0, 1, 0, 0), tk::CIR, 0, {0.5, -h, 0}, {}},
        {arcPk(0, 0, 1, 0, 180), tk::ARC, arcPk(1, 0, 1, 0, 0), tk::CIR, 0, {0.5, h, 0}, {}},
        {arcPk(0, 0, 1, 180, 360), tk::ARC, arcPk(1, 0, 1, 0, 0), tk::CIR, 0, {0.5, -h, 0}, {}},
        {arcPk(0, 0, 1, 180, 270), tk::ARC, arcPk(1, 0, 1, 0, 0), tk::CIR, 1, {0.5, h, 0}, {82}},
        {arcPk(0, 0, 1, 0, 0), tk::CIR, arcPk(1, 0, 1, 0, 30), tk::ARC, 1, {0.5, h, 0}, {82}},
        {arcPk(0, 0, 1, 0, 180), tk::ARC, arcPk(1, 0, 1, 180, 360), tk::ARC, 1, {0.5, h, 0}, {126}},
        {arcPk(0, 0, 1, 180, 270), tk::ARC, arcPk(1, 0, 1, 0, 30), tk::ARC, 1, {0.5, h, 0}, {82, 82}},
        {arcPk(0, 0, 1, 0, 0), tk::CIR, arcPk(0, 0, 2, 0, 0), tk::CIR, 4, {}, {3}},  // concentric
    };
    for (const auto& c : cases) {
        TsKrnlFreeMessages();
        TsPoint out{};
        EXPECT_EQ(TsKrnlIntr2arc(c.c1.data(), c.k1, c.c2.data(), c.k2, &out), c.rc);
        // Code 1 still delivers a point: the upper crossing, although two full circles choose the
        // lower one.
        if (c.rc < 2) expectNear(out, c.at, 1e-12);
        EXPECT_EQ(numbers(), c.msgs);
    }
    auto tilted = arcPk(1, 0, 1, 0, 0);
    // Moving these two points takes the second circle out of the plane z = 0, which gives code 2.
    tilted[3] = {1, 1, 0};
    tilted[1] = {1, 0, 1};
    TsPoint out;
    EXPECT_EQ(TsKrnlIntr2arc(arcPk(0, 0, 1, 0, 0).data(), tk::CIR, tilted.data(), tk::CIR, &out), 2);
}

TEST_F(Intersect, PNTI2EGivesTheCrossingBeyondASegmentWithoutAMessage) {
    // The same segments as the row with code 3 in TwoLines: the crossing (5, 0) is beyond both,
    // yet it is stored as a point.
    int32_t a = lin(0, 0, 4, 0), b = lin(5, 1, 5, 5), mode = 0;
    int32_t p = PNTI2E(&a, &b, &mode);
    ASSERT_GT(p, 0);
    expectNear(point(p), {5, 0, 0});
    EXPECT_TRUE(numbers().empty());
    // Parallel to the first line. Number 3 is recorded twice here, while TsKrnlIntr2lin called
    // directly leaves it once.
    int32_t c = lin(0, 1, 4, 1);
    EXPECT_EQ(PNTI2E(&a, &c, &mode), 0);
    EXPECT_EQ(numbers(), (std::vector<int>{3, 3}));
}

TEST_F(Intersect, PNTI2EOfALineAndACircleInEitherOrder) {
    int32_t l = lin(-5, 0, 5, 0), c = put(tk::CIR, arcPk(0, 0, 1, 0, 0)), mode = 0;
    // The line starts at x = -5 in both calls, so the nearer crossing stays (-1, 0) whichever
    // entity is named first.
    int32_t p1 = PNTI2E(&l, &c, &mode), p2 = PNTI2E(&c, &l, &mode);
    expectNear(point(p1), {-1, 0, 0});
    expectNear(point(p2), {-1, 0, 0});
}

TEST_F(Intersect, LINC2LRefusesACornerBeyondASegment) {
    // The extended lines meet at (0, 0), 4 past the end of the first and 1 before the start of the
    // second.
    int32_t a = lin(-10, 0, -4, 0), b = lin(0, 1, 0, 10), mode = 0;
    double d1 = 1, d2 = 1;
    EXPECT_EQ(LINC2L(&d1, &d2, &a, &b, &mode), 0);
    EXPECT_EQ(numbers(), (std::vector<int>{3, 145}));
    expectNear(points(a, 2)[1], {-4, 0, 0});  // unchanged
}

TEST_F(Intersect, LINC2LShortensBothLinesAndStoresTheChamfer) {
    // The lines share the corner (0, 0). The first distance is cut from the first line, whose end
    // moves to (-2, 0), the second from the other, whose start moves to (0, 3). The chamfer runs
    // from the first line to the second, and the far ends are not touched.
    int32_t a = lin(-10, 0, 0, 0), b = lin(0, 0, 0, 10), mode = 0;
    double d1 = 2, d2 = 3;
    int32_t c = LINC2L(&d1, &d2, &a, &b, &mode);
    ASSERT_GT(c, 0);
    auto pc = points(c, 2);
    expectNear(pc[0], {-2, 0, 0});
    expectNear(pc[1], {0, 3, 0});
    expectNear(points(a, 2)[1], {-2, 0, 0});
    expectNear(points(b, 2)[0], {0, 3, 0});
}

}  // namespace
