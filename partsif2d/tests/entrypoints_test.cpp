// The entry-point frame and the point, line, polygon and vector entry points.
#include "session.h"

namespace {

using Frame = Session;

TEST_F(Frame, OnlyLiveConstructionEntitiesCanBeReferredTo) {
    int32_t a = pnt(0, 0);
    int32_t drawn = pnt(1, 1, 0, 1);
    EXPECT_EQ(drawn, 0);  // mode 1 returns 0 although the point was stored
    // Ids run from 1 up to the entity count, so the count is the id of the entity stored last,
    // which mode 1 does not return.
    int32_t drawnId = TsKrnlEntCount(), mode = 0;
    EXPECT_EQ(LIN2PT(&a, &drawnId, &mode), 0);
    // Two messages are left: the first gives the reason, the second names the entry point.
    EXPECT_EQ(numbers(), (std::vector<int>{39, 56}));
    EXPECT_EQ(TsKrnlPendingMessages()[1].text, "  Error in LIN2PT");
}

// The mode is refused before anything is stored, so the entity count stays the same.
TEST_F(Frame, ModeOutsideZeroAndOneIsRefused) {
    int32_t a = pnt(0, 0), b = pnt(1, 0), mode = 2;
    int count = TsKrnlEntCount();
    EXPECT_EQ(LIN2PT(&a, &b, &mode), 0);
    EXPECT_EQ(numbers(), std::vector<int>{116});
    EXPECT_EQ(TsKrnlEntCount(), count);
}

TEST_F(Frame, WrongKindsReportTheirPositionAndName) {
    int32_t a = pnt(0, 0), l = lin(0, 0, 1, 0), mode = 0;
    EXPECT_EQ(LIN2PT(&a, &l, &mode), 0);
    const auto m = TsKrnlPendingMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].number, 119);
    // The position counts from 1: the line was passed as the second argument.
    EXPECT_EQ(m[0].integer, 2);
    EXPECT_EQ(m[0].arg, "LIN");
}

TEST_F(Frame, MissingArgumentsReport114) {
    int32_t a = pnt(0, 0), mode = 0;
    EXPECT_EQ(LIN2PT(&a, nullptr, &mode), 0);
    EXPECT_EQ(numbers(), std::vector<int>{114});
}

TEST_F(Frame, DegenerateLinesAreMarkedAndRefused) {
    int32_t p = pnt(2, 2), l = lin(p, p), other = lin(0, 0, 5, 5), mode = 0;
    // A line between a point and itself is stored and gets an id, but carries mark 1; entry points
    // that need a direction then refuse it with 121.
    ASSERT_GT(l, 0);
    EXPECT_EQ(TsKrnlGetEntMark(l), 1);
    EXPECT_EQ(PNTI2E(&l, &other, &mode), 0);
    EXPECT_EQ(numbers(), std::vector<int>{121});
}

// No entity exists, so id 1 refers to nothing, yet no further message appears: the pending error
// is tested before the arguments. For the same reason a test that goes on after an expected error
// has to clear the messages first.
TEST_F(Frame, AnErrorPendingMakesEveryEntryPointReturnAtOnce) {
    TsKrnlReport(tl::Error, 5, "X");
    int32_t mode = 0, id = 1, count = 3;
    double x[3] = {0, 1, 2}, v = 1;
    EXPECT_EQ(PNTCAB(&v, &v, &v, &mode), 0);
    EXPECT_EQ(PGNCAR(&count, x, x, x, &mode), 0);
    EXPECT_EQ(VECGEN(&id, &id), 0);
    EXPECT_EQ(PNTBEN(&id, &mode), 0);
    EXPECT_EQ(TsKrnlEntCount(), 0);
    EXPECT_EQ(numbers(), std::vector<int>{5});
}

TEST_F(Frame, PolygonOfThreeHundredPointsUsesABlockForTheCall) {
    std::vector<double> x(300), y(300), z(300, 0.0);
    for (int i = 0; i < 300; ++i) {
        x[i] = std::cos(i * 0.02);
        y[i] = std::sin(i * 0.02);
    }
    int32_t n = 300, mode = 0;
    int32_t big = PGNCAR(&n, x.data(), y.data(), z.data(), &mode);
    ASSERT_GT(big, 0);
    auto pts = points(big, 300);
    // A tolerance of 0 asks for the coordinates unchanged, whether the polygon has 300 points or
    // 200.
    for (int i = 0; i < 300; ++i) expectNear(pts[i], {x[i], y[i], 0}, 0);
    int32_t small = 200;
    auto in = points(PGNCAR(&small, x.data(), y.data(), z.data(), &mode), 200);
    for (int i = 0; i < 200; ++i) expectNear(in[i], pts[i], 0);
    // Makes the allocation for the next call fail. The polygon of 300 points needs one, so the
    // call returns 0 and leaves two messages.
    TsKrnlFailAllocation(1);
    EXPECT_EQ(PGNCAR(&n, x.data(), y.data(), z.data(), &mode), 0);
    EXPECT_EQ(numbers(), (std::vector<int>{101, 5}));
}

TEST_F(Frame, PolygonChecks) {
    int32_t one = 1, mode = 0, bad = 5;
    double v = 0;
    EXPECT_EQ(PGNCAR(&one, &v, &v, &v, &mode), 0);
    EXPECT_EQ(numbers(), std::vector<int>{153});
    // Without this the pending error 153 would make the next calls return at once.
    TsKrnlFreeMessages();
    int32_t ids[3] = {pnt(0, 0), pnt(1, 0), pnt(1, 1)}, three = 3;
    int32_t pg = PGNPTS(&three, ids, &mode);
    ASSERT_GT(pg, 0);
    expectNear(points(pg, 3)[2], {1, 1, 0});
    EXPECT_EQ(PGNPTS(&three, ids, &bad), 0);
    EXPECT_EQ(numbers(), std::vector<int>{116});
}

TEST_F(Frame, PointsInTheActiveLocalSystem) {
    TsPlacement p = TsKrnlIdentity();
    double a = 90, z = 0;
    // Turning by 90 degrees puts the local x axis along global y, and the origin then moves to
    // (10, 0, 0). Local (1, 0) therefore becomes (10, 1, 0).
    TsKrnlCsRot(&p, &a, &z, &z, &p);
    p.org = {10, 0, 0};
    TsKrnlSetPlacement(0, &p);
    expectNear(point(pnt(1, 0)), {10, 1, 0}, 1e-12);
    int32_t base = pnt(0, 0), mode = 0;
    double dx = 2, dy = 0, dz = 0;
    // The offsets follow the local axes as well: dx = 2 from the base at (10, 0, 0) leads to (10,
    // 2, 0).
    expectNear(point(PNTCRE(&base, &dx, &dy, &dz, &mode)), {10, 2, 0}, 1e-12);
    double a1 = 0, a2 = 90, d = 3;
    // Angles 0 and 90 with distance 3 point along the local x axis, which gives (10, 3, 0) in
    // global coordinates.
    expectNear(point(PNTPAB(&a1, &a2, &d, &mode)), {10, 3, 0}, 1e-12);
    expectNear(point(PNTPRE(&base, &a1, &a2, &d, &mode)), {10, 3, 0}, 1e-12);
}

TEST_F(Frame, CharacteristicPoints) {
    // The arc has centre (1, 1), radius 2 and runs from 0 to 90 degrees, so it ends at (1, 3).
    int32_t l = lin(0, 0, 4, 2), arc = put(tk::ARC, arcPk(1, 1, 2, 0, 90)), mode = 0;
    int32_t c = put(tk::CIR, arcPk(5, 5, 1, 0, 0));
    expectNear(point(PNTBEN(&l, &mode)), {0, 0, 0});
    expectNear(point(PNTEEN(&arc, &mode)), {1, 3, 0}, 1e-12);
    expectNear(point(PNTCEN(&c, &mode)), {5, 5, 0});
    expectNear(point(PNTCLN(&l, &mode)), {2, 1, 0});
    // A full circle has no begin point and is refused as a wrong kind.
    EXPECT_EQ(PNTBEN(&c, &mode), 0);
    EXPECT_EQ(numbers(), std::vector<int>{119});
}

TEST_F(Frame, VectorsAreAlwaysConstructionEntities) {
    int32_t a = pnt(0, 0), b = pnt(0, 2);
    int32_t v = VECGEN(&a, &b);
    ASSERT_GT(v, 0);
    int32_t p = pnt(1, 1), mode = 0;
    double len = 5;
    // The vector is 2 long, but just its direction counts: 5 units from (1, 1) along y give (1,
    // 6).
    expectNear(points(LINPLD(&p, &len, &v, &mode), 2)[1], {1, 6, 0});
    // A vector of length zero has no direction, so the line built on it fails with 55.
    int32_t dv = VECGEN(&a, &a);
    EXPECT_EQ(LINPLD(&p, &len, &dv, &mode), 0);
    EXPECT_EQ(numbers(), std::vector<int>{55});
}

TEST_F(Frame, FeetAndTouchingPoints) {
    int32_t l = lin(0, 0, 10, 0), c = put(tk::CIR, arcPk(5, 3, 1, 0, 0)), mode = 0;
    // The three points have a foot on the line, one at z = 1 outside the plane of the line, and
    // one whose foot x = 12 lies past the end at 10.
    int32_t p = pnt(4, 7), off = pnt(4, 7, 1), beyond = pnt(12, 3);
    expectNear(point(PNTPEN(&p, &l, &mode)), {4, 0, 0});
    // Of the circle's points, (5, 2) lies nearest to the line: centre y 3 minus radius 1.
    expectNear(point(PNTTCI(&c, &l, &mode)), {5, 2, 0}, 1e-12);
    EXPECT_EQ(PNTPEN(&beyond, &l, &mode), 0);
    EXPECT_EQ(numbers(), std::vector<int>{154});
    TsKrnlFreeMessages();
    EXPECT_EQ(PNTPEN(&off, &l, &mode), 0);
    EXPECT_EQ(numbers(), std::vector<int>{113});
}

TEST_F(Frame, TangentLines) {
    int32_t c1 = put(tk::CIR, arcPk(0, 0, 1, 0, 0)), c2 = put(tk::CIR, arcPk(10, 0, 1, 0, 0));
    int32_t p = pnt(5, 0), mode = 0;
    auto t = points(LINPTC(&p, &c1, &mode), 2);
    // For a unit circle and a point at distance 5, the touching point has x = 1 / 5 = 0.2 and y =
    // √(1 - 0.04) = √0.96. Of the two tangents the upper one is returned.
    expectNear(t[1], {0.2, std::sqrt(0.96), 0}, 1e-12);
    auto u = points(LINT2C(&c1, &c2, &mode), 2);
    expectNear(u[0], {0, -1, 0}, 1e-12);
    expectNear(u[1], {10, -1, 0}, 1e-12);
    int32_t inside = pnt(0.5, 0);
    // The point is 0.5 from the centre, inside radius 1, where no tangent exists.
    EXPECT_EQ(LINPTC(&inside, &c1, &mode), 0);
    EXPECT_EQ(numbers(), std::vector<int>{150});
}

// A point with a coordinate that is no finite number is never stored: the entry point that would
// make it fails with its error, stores nothing and leaves the entity it would move as it was.
TEST_F(Frame, PointsThatAreNotFiniteAreRefused) {
    const double inf = INFINITY, nan = NAN;
    struct Case {
        const char* name;
        std::function<int32_t(int32_t line)> call;  // gets a live line from (0, 0) to (1, 0)
    } cases[] = {
        {"PNTCAB",
         [&](int32_t) {
             double x = -inf, y = 1, z = 0;
             // Mode 1 returns 0 on success too, so the return value proves nothing here; the
             // message and the scan of stored entities below decide.
             int32_t mode = 1;
             return PNTCAB(&x, &y, &z, &mode);
         }},
        {"PNTCRE",
         [&](int32_t) {
             int32_t base = pnt(0, 0), mode = 0;
             double dx = 1, dy = nan, dz = 0;
             return PNTCRE(&base, &dx, &dy, &dz, &mode);
         }},
        {"PNTPAB",
         [&](int32_t) {
             double a1 = 30, a2 = 90, d = inf;
             int32_t mode = 0;
             return PNTPAB(&a1, &a2, &d, &mode);
         }},
        {"CIRRVC",
         [&](int32_t) {
             int32_t a = pnt(0, 0), b = pnt(0, 0, 1), v = VECGEN(&a, &b), mode = 1;
             double r = nan;
             return CIRRVC(&r, &v, &mode);
         }},
        {"MOVREL",
         [&](int32_t line) {
             double dx = inf, dy = 0, dz = 0;
             // MOVREL returns a status and not an id. Mapping 0 to the line's id makes a move that
             // went through fail the check for 0.
             return MOVREL(&line, &dx, &dy, &dz) == 0 ? line : 0;
         }},
    };
    for (const Case& c : cases) {
        // Starts each case without the error of the case before, which would otherwise make the
        // next call return at once.
        fresh();
        const int32_t line = lin(0, 0, 1, 0);
        EXPECT_EQ(c.call(line), 0) << c.name;
        bool named = false;
        for (const auto& m : TsKrnlPendingMessages()) named = named || m.text == std::string("  Error in ") + c.name;
        EXPECT_TRUE(named) << c.name;
        for (int32_t id = 1; id <= TsKrnlEntCount(); ++id) {
            const int32_t kind = TsKrnlGetEtyp(tf::AnyFlags, id);
            // Skips ids whose kind is outside the range PNT to PAR, as their points are not read
            // here.
            if (kind < tk::PNT || kind > tk::PAR) continue;
            for (const TsPoint& p : points(id, TsKrnlDefPntCnt(id, kind)))
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.name << ", " << id;
        }
        // Checked for every case, but it matters for MOVREL: a refused move must leave the end
        // point where it was.
        expectNear(points(line, 2)[1], {1, 0, 0});
    }
}

}  // namespace
