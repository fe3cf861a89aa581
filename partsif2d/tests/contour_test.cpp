// Contour lists: chaining and orientation, open loops, single elements, planarity.
#include "session.h"
#include "tessaron/internal/contour.h"

namespace {

using Contours = Session;

// ids and kinds run in parallel, so both are filled before TsKrnlReadDpnt, which gets nothing but
// the list. Its result is checked with EXPECT, as ASSERT cannot be used in a function that returns
// a value.
TsCtrList oneLoop(std::vector<int32_t> ids) {
    TsCtrList list;
    list.loops.resize(1);
    for (int32_t id : ids) {
        list.loops[0].ids.push_back(id);
        list.loops[0].kinds.push_back(TsKrnlGetEtyp(tf::AnyFlags, id));
    }
    EXPECT_EQ(TsKrnlReadDpnt(list), 0);
    return list;
}

// Chaining follows the end of the element before: bottom ends at (1, 0), where right starts. Right
// ends at (1, 1), which is top's end, so top is turned; it then arrives at (0, 1), left's end, and
// left is turned to finish at (0, 0).
TEST_F(Contours, TheSquareChainsBottomRightTopLeft) {
    int32_t bottom = lin(0, 0, 1, 0), top = lin(0, 1, 1, 1), left = lin(0, 0, 0, 1), right = lin(1, 0, 1, 1);
    TsCtrList list = oneLoop({bottom, top, left, right});
    ASSERT_EQ(TsKrnlCheckCtr(list), 0);
    EXPECT_EQ(list.loops[0].ids, (std::vector<int32_t>{bottom, right, top, left}));
    expectNear(list.pts(2)[0], {1, 1, 0});     // top reversed
    expectNear(list.pts(3)[0], {0, 1, 0});     // left reversed
    expectNear(list.pts(1)[0], {1, 0, 0});     // right as drawn
    expectNear(points(top, 2)[0], {0, 1, 0});  // the stored entities stay
}

// The three lines form a U with its gap between (0, 1) and (1, 1). The second order begins with
// the middle line, so a chain has to be looked for on both sides of it.
TEST_F(Contours, OpenLoopsAreNotClosed) {
    int32_t left = lin(0, 1, 0, 0), bottom = lin(0, 0, 1, 0), right = lin(1, 0, 1, 1);
    for (auto order : {std::vector<int32_t>{left, bottom, right}, std::vector<int32_t>{bottom, left, right}}) {
        // Each order must leave exactly one 97; one still pending from the first pass would spoil
        // the comparison in the second.
        TsKrnlFreeMessages();
        TsCtrList list = oneLoop(order);
        EXPECT_EQ(TsKrnlCheckCtr(list), 1);
        EXPECT_EQ(list.loops[0].ids, order);  // the order given is restored
        EXPECT_EQ(numbers(), std::vector<int>{97});
    }
}

TEST_F(Contours, SingleElements) {
    struct Case {
        int32_t id;
        int rc;
    };
    // Circle and arc get the same packet, 0 to 0 degrees, yet the circle counts as closed (0) and
    // the arc as open (1): the kind decides.
    int32_t circle = put(tk::CIR, arcPk(0, 0, 1, 0, 0));
    int32_t fullArc = put(tk::ARC, arcPk(0, 0, 1, 0, 0));
    int32_t x[4] = {0, 1, 1, 0};
    double xs[4] = {0, 1, 1, 0}, ys[4] = {0, 0, 1, 0}, zs[4] = {0, 0, 0, 0};
    int32_t n = 4, mode = 0;
    // The fourth point repeats the first, (0, 0), which closes the polygon.
    int32_t closedPgn = PGNCAR(&n, xs, ys, zs, &mode);
    (void)x;
    for (const Case& c : {Case{circle, 0}, Case{fullArc, 1}, Case{closedPgn, 0}, Case{lin(0, 0, 1, 1), 1}}) {
        TsCtrList list = oneLoop({c.id});
        EXPECT_EQ(TsKrnlCheckCtr(list), c.rc) << c.id;
    }
}

TEST_F(Contours, APolygonOnOneLineIsNotAPlane) {
    // The points run along the X axis from 0 to 3, so they span no plane and give no normal.
    double xs[4] = {0, 1, 2, 3}, zero[4] = {0, 0, 0, 0};
    int32_t n = 4, mode = 0;
    TsCtrList list = oneLoop({PGNCAR(&n, xs, zero, zero, &mode)});
    EXPECT_EQ(TsKrnlCtrPlanar(list), 1);
    EXPECT_EQ(numbers(), std::vector<int>{102});
}

TEST_F(Contours, ContourEntryPointsTable) {
    std::vector<CallCase> cases = {
        {"CTRGEN of the square",
         [] {
             int32_t ids[4] = {lin(0, 0, 1, 0), lin(0, 1, 1, 1), lin(0, 0, 0, 1), lin(1, 0, 1, 1)}, n = 4, mode = 0;
             int32_t c = CTRGEN(&n, ids, &mode);
             ASSERT_GT(c, 0);
             EXPECT_EQ(TsKrnlReadRecordSize(c), 20);  // four members and the 0
         },
         {}},
        {"CTRGEN of the open U",
         [] {
             // TsKrnlCheckCtr alone leaves one 97 for this U; through CTRGEN two are expected.
             int32_t ids[3] = {lin(0, 1, 0, 0), lin(0, 0, 1, 0), lin(1, 0, 1, 1)}, n = 3, mode = 0;
             EXPECT_EQ(CTRGEN(&n, ids, &mode), 0);
         },
         {97, 97}},
        {"CTRGEN with fewer than 4 points",
         [] {
             // The third point repeats the first, so this polygon is refused for its count
             // although it is closed.
             double xs[3] = {0, 1, 0}, ys[3] = {0, 1, 0}, zs[3] = {0, 0, 0};
             int32_t n3 = 3, mode = 0;
             int32_t pg = PGNCAR(&n3, xs, ys, zs, &mode), one = 1;
             EXPECT_EQ(CTRGEN(&one, &pg, &mode), 0);
         },
         {68}},
        {"CTRGEN of a point",
         [] {
             int32_t p = pnt(0, 0), one = 1, mode = 0;
             EXPECT_EQ(CTRGEN(&one, &p, &mode), 0);
         },
         {5, 118}},
        {"SILGEN over a group drops its points",
         [] {
             int32_t g = 0;
             GRPBGN(&g);
             lin(0, 0, 1, 0);
             lin(1, 0, 1, 1);
             lin(1, 1, 0, 0);
             GRPEND(&g);
             int32_t one = 1, mode = 0;
             int32_t s = SILGEN(&one, &g, &mode);
             ASSERT_GT(s, 0);
             TsCtrList list;
             EXPECT_EQ(TsKrnlReadSilDat(s, list), 1);  // a construction silhouette has no drawn members
         },
         {105}},
        {"INVDIR of a contour reverses its members",
         [] {
             int32_t ids[3] = {lin(0, 0, 1, 0), lin(1, 0, 1, 1), lin(1, 1, 0, 0)}, n = 3, mode = 0;
             int32_t c = CTRGEN(&n, ids, &mode);
             // The member is looked up before INVDIR, so the check follows the same entity even if
             // its place in the contour changes. Unlike chaining, INVDIR turns the stored line.
             int32_t first = firstMember(c);
             EXPECT_EQ(INVDIR(&c), 0);
             expectNear(points(first, 2)[0], {1, 0, 0});
         },
         {}},
    };
    runCases(*this, cases);
}

}  // namespace
