/*
 * Exercises Contur, which keeps its segments in a list with the newest in front and joins them end
 * to end. The tests fill it through AddSegment with free-standing segments, or through
 * InsertSegment with ids looked up in the part's database. IsClosed chains the list on demand, so
 * it may reorder and turn segments; checks of insertion order therefore stand before it and checks
 * of the chain after it. Planarity, bounds and copying are then tested on closed loops. The last
 * test compares SortSegments with chainByNearestEnd, a plain walk that serves as the reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "CMRISO13584.h"
#include "Circle_Arc.h"
#include "Contur.h"
#include "Diagnostics.h"
#include "Line.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "Point.h"
#include "kernel_fixture.h"

namespace contur_test {

// Each coordinate is checked on its own, so a failure names the axis. A tolerance of 0 demands
// equal values, and a NaN coordinate fails under any tolerance.
void expectNear(const CVec3& a, const CVec3& b, double tol = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

Line seg(const CVec3& b, const CVec3& e, int id = 0) { return Line(b.x, b.y, b.z, e.x, e.y, e.z, 0, id, 0); }

// An arc about c of radius r in the x-y plane from angle a to b (counter-clockwise).
Circle_Arc arc(const CVec3& c, double r, double a, double b) {
    // The plane has the normal +z and the reference axis +x, and the angles are in degrees: 0 to
    // 180 is the upper half circle from (r, 0) to (-r, 0), relative to c.
    return Circle_Arc(c.x, c.y, c.z, 0, 0, 1, 1, 0, 0, r, a, b, false, 0, 0, 0);
}

class ConturTest : public KernelTest {};

// Chaining as a walk over every segment left: the nearest begin or end, strictly nearer to win
// (the earlier segment, and a begin before an end, on a tie); only NaN distances leave the list.
void chainByNearestEnd(std::vector<std::unique_ptr<BasisPrimitiv>>& s) {
    // The segment in front never moves. The bound is written as q + 1 < size() because size() - 1
    // would wrap around on an empty list.
    for (size_t q = 0; q + 1 < s.size(); ++q) {
        const CVec3 p = s[q]->EndPoint();
        double best = std::numeric_limits<double>::max();
        // Index 0 can mean "none found", since the candidates start at q + 1.
        size_t found = 0;
        bool reverse = false;
        for (size_t k = q + 1; k < s.size(); ++k)
            for (bool end : {false, true})
                if (const double d = Distance(p, end ? s[k]->EndPoint() : s[k]->BeginPoint()); d < best)
                    best = d, found = k, reverse = end;
        // No distance compared below best, as happens when the end point is NaN: the list stays as
        // it is and the walk goes on from the next segment.
        if (found == 0) continue;
        // Moves the winner directly behind q and keeps the others in their order, which later ties
        // depend on: with q = 0 and found = 3, a b c d becomes a d b c. A swap would give a d c b.
        std::rotate(s.begin() + long(q + 1), s.begin() + long(found), s.begin() + long(found + 1));
        if (reverse) s[q + 1]->ChangeOrientation();
    }
}

// The list starts as c, b, a. Segment c ends at (0,0,0), where a begins; a ends at (1,0,0), where
// b ends, so b is turned and then runs to (0,1,0), the begin of c. The chain is c, a, b with one
// reversal.
TEST_F(ConturTest, TriangleChainsFromLastInsertedAndReversesOthers) {
    const int a = line({0, 0, 0}, {1, 0, 0});
    const int b = line({0, 1, 0}, {1, 0, 0});  // runs against the chain
    const int c = line({0, 1, 0}, {0, 0, 0});
    Contur contur(0, 99, 0);
    for (int id : {a, b, c}) contur.InsertSegment(id, *part().m_tdb);
    ASSERT_EQ(contur.SegmentCount(), 3);
    EXPECT_EQ(contur.SegmentAt(0)->Id(), c);
    EXPECT_EQ(contur.SegmentAt(2)->Id(), a);
    // Drops the traces of the insertions, so that the count below covers the chaining alone.
    traces_.clear();
    EXPECT_TRUE(contur.IsClosed());
    EXPECT_TRUE(contur.IsChained());
    EXPECT_EQ(contur.SegmentAt(0)->Id(), c);
    EXPECT_EQ(contur.SegmentAt(1)->Id(), a);
    EXPECT_EQ(contur.SegmentAt(2)->Id(), b);
    expectNear(contur.SegmentAt(2)->BeginPoint(), CVec3(1, 0, 0));
    int reversed = 0;
    for (const auto& t : traces_) reversed += t.find("changing orientation of segment-entity") != std::string::npos;
    EXPECT_EQ(reversed, 1) << allTraces();
    EXPECT_TRUE(traced("Contur 99: BEGIN SEGMENT DUMP")) << allTraces();
    EXPECT_TRUE(contur.IsPlanar());
    EXPECT_DOUBLE_EQ(contur.BeginX(), 0);
    EXPECT_DOUBLE_EQ(contur.EndY(), 1);
}

// The gap between the last end and the first begin may be as large as 0.001 and the loop still
// counts as closed; 0.002 is too much. Snapping closes the loop in each of the three cases.
TEST_F(ConturTest, GapToleranceAndSnapping) {
    struct Case {
        double gap;
        bool closed;
    } cases[] = {{0.0005, true}, {0.001, true}, {0.002, false}};
    for (const auto& k : cases) {
        Contur contur;
        Line l1 = seg({0, 0, 0}, {10, 0, 0});
        Line l2 = seg({10, 0, 0}, {0, k.gap, 0});
        // l2 goes in first so that l1 stands in front; the gap then lies at the closing joint,
        // from the end of l2 back to the begin of l1.
        contur.AddSegment(&l2);
        contur.AddSegment(&l1);
        EXPECT_EQ(contur.IsClosed(), k.closed) << k.gap;
        contur.SnapSegmentEnds();
        EXPECT_TRUE(contur.IsClosed()) << k.gap;
        // Tolerance 0: snapping has to make the two points equal, not merely bring them within the
        // closing tolerance.
        expectNear(contur.SegmentAt(1)->EndPoint(), contur.SegmentAt(0)->BeginPoint(), 0);
    }
}

TEST_F(ConturTest, SnappingMovesLinesNeverArcs) {
    // A half circle from (1,0) to (-1,0) and a line back that starts 0.01 off the arc's end.
    Circle_Arc half = arc({0, 0, 0}, 1, 0, 180);
    const CVec3 arcEnd = half.EndPoint();
    const CVec3 arcBegin = half.BeginPoint();
    // The offset of 0.01 is ten times the largest gap that GapToleranceAndSnapping accepts, so the
    // loop is open until the line's begin is moved onto the arc's end.
    Line back = seg(arcEnd + CVec3(0, 0.01, 0), arcBegin);
    Contur contur;
    contur.AddSegment(&back);
    contur.AddSegment(&half);
    EXPECT_FALSE(contur.IsClosed());
    contur.SnapSegmentEnds();
    EXPECT_TRUE(contur.IsClosed());
    expectNear(contur.SegmentAt(0)->EndPoint(), arcEnd);  // the arc stayed
    expectNear(contur.SegmentAt(1)->BeginPoint(), arcEnd);

    // Two arcs with a gap stay open.
    Circle_Arc upper = arc({0, 0, 0}, 1, 0, 180);
    // The centre is raised by 0.01, so this arc begins at (-1, 0.01, 0) while the upper one ends
    // at (-1, 0, 0). With no line at the joint there is nothing that snapping may move.
    Circle_Arc lower = arc({0, 0.01, 0}, 1, 180, 360 - 1e-9);
    Contur arcs;
    arcs.AddSegment(&lower);
    arcs.AddSegment(&upper);
    arcs.SnapSegmentEnds();
    EXPECT_FALSE(arcs.IsClosed());
}

// The length limit is 0.001 and belongs to the accepted side: 0.0009 is skipped, 0.001 is kept. An
// unknown id leaves a warning and adds nothing, so one segment remains out of three calls.
TEST_F(ConturTest, ShortLinesSkippedAndUnknownIdsWarned) {
    const int tiny = line({0, 0, 0}, {0.0009, 0, 0});
    const int ok = line({0, 0, 0}, {0.001, 0, 0});
    Contur contur(0, 7, 0);
    contur.InsertSegment(tiny, *part().m_tdb);
    contur.InsertSegment(ok, *part().m_tdb);
    contur.InsertSegment(4711, *part().m_tdb);
    EXPECT_EQ(contur.SegmentCount(), 1);
    EXPECT_TRUE(traced("Contur 7: entity " + std::to_string(tiny) + " <Line>: segment too short -> skipping it"));
    EXPECT_TRUE(traced("Contur 7: segment-entity 4711 not found in TDB"));
}

TEST_F(ConturTest, GroupInsertsEntitiesInIndexOrderThenChildGroups) {
    // The points stay outside the group: a Point would be a segment too.
    const int p0 = point(0, 0, 0), p1 = point(1, 0, 0), p2 = point(1, 1, 0);
    const int group = engine_->CREATE_GRP();
    const int a = engine_->LIN_2_PNT(p0, p1, 0);
    const int b = engine_->LIN_2_PNT(p1, p2, 0);
    engine_->CREATE_GRP();
    const int c = engine_->LIN_2_PNT(p2, p0, 0);
    engine_->CLOSE_GRP();
    engine_->CLOSE_GRP();
    ObjectGroup* g = part().m_tdb->findGroup(group);
    ASSERT_NE(g, nullptr);
    Contur contur(0, 5, 0);
    contur.InsertSegment(group, *part().m_tdb);
    ASSERT_EQ(contur.SegmentCount(), 3);
    // The last inserted stands first: the child group's line.
    EXPECT_EQ(contur.SegmentAt(0)->Id(), c);
    // Has to be read before IsClosed: chaining turns the order c, b, a into c, a, b, and the
    // group's first entity would no longer stand last.
    EXPECT_EQ(contur.SegmentAt(2)->Id(), g->entityAt(0)->Id());
    EXPECT_TRUE(contur.IsClosed());
    (void)a;
    (void)b;
}

// An unknown id and an unsupported entity both return false, but only the latter clears
// LastConturOk. The unsupported one is tried last, because the flag must still be true when the
// unknown id is checked.
TEST_F(ConturTest, CheckConturSegmentClearsTheFlagOnUnsupportedEntities) {
    const int l = line({0, 0, 0}, {1, 0, 0});
    const int sys = system({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    engine_->LastConturOk(true);
    EXPECT_TRUE(CheckConturSegment(l, part().m_tdb.get()));
    EXPECT_TRUE(engine_->LastConturOk());
    EXPECT_FALSE(CheckConturSegment(4711, part().m_tdb.get()));
    EXPECT_TRUE(engine_->LastConturOk());
    EXPECT_FALSE(CheckConturSegment(sys, part().m_tdb.get()));
    EXPECT_FALSE(engine_->LastConturOk());
}

// An empty contour is neither closed nor planar, and sorting or snapping it has no effect: it does
// not even count as chained afterwards.
TEST_F(ConturTest, EmptyPointsCopiesAndBoundsFarFromTheOrigin) {
    Contur empty;
    EXPECT_FALSE(empty.IsClosed());
    EXPECT_FALSE(empty.IsPlanar());
    empty.SortSegments();
    empty.SnapSegmentEnds();
    EXPECT_FALSE(empty.IsChained());

    // A square far out: bounds seeded with the empty box see it.
    const double o = 2e6;
    Line s1 = seg({o, o, -o}, {o + 1, o, -o}), s2 = seg({o + 1, o, -o}, {o + 1, o + 1, -o});
    Line s3 = seg({o + 1, o + 1, -o}, {o, o + 1, -o}), s4 = seg({o, o + 1, -o}, {o, o, -o});
    Point p(o, o, -o, 0, 0, 0);
    Contur square;
    // Added back to front, so the list reads s1, s2, p, s3, s4. The point lies on the corner where
    // the loop starts and ends, so it must not keep the square from closing or being planar.
    for (BasisPrimitiv* s : std::initializer_list<BasisPrimitiv*>{&s4, &s3, &p, &s2, &s1}) square.AddSegment(s);
    EXPECT_TRUE(square.IsClosed());
    EXPECT_DOUBLE_EQ(square.BeginX(), o);
    // EndX is the upper bound of the box, not the x of the chain's end, which is back at o.
    EXPECT_DOUBLE_EQ(square.EndX(), o + 1);
    EXPECT_DOUBLE_EQ(square.BeginZ(), -o);
    EXPECT_DOUBLE_EQ(square.EndZ(), -o);
    EXPECT_TRUE(square.IsPlanar());

    // The copy owns segments of its own, hence the differing pointers, and takes over the chained
    // state and the bounds without being sorted again.
    Contur copy(square);
    ASSERT_EQ(copy.SegmentCount(), square.SegmentCount());
    EXPECT_TRUE(copy.IsChained());
    for (int i = 0; i < copy.SegmentCount(); ++i) {
        EXPECT_NE(copy.SegmentAt(i), square.SegmentAt(i));
        EXPECT_EQ(copy.SegmentAt(i)->Type(), square.SegmentAt(i)->Type());
        expectNear(copy.SegmentAt(i)->BeginPoint(), square.SegmentAt(i)->BeginPoint());
    }
    EXPECT_DOUBLE_EQ(copy.EndY(), o + 1);
}

// Three corners lie in z = 0 and (1, 1, 0.5) does not, so the ends meet but no single plane holds
// the loop.
TEST_F(ConturTest, PlanarityRejectsATwistedLoop) {
    Line a = seg({0, 0, 0}, {1, 0, 0}), b = seg({1, 0, 0}, {1, 1, 0.5}), c = seg({1, 1, 0.5}, {0, 1, 0}),
         d = seg({0, 1, 0}, {0, 0, 0});
    Contur contur;
    for (Line* l : {&d, &c, &b, &a}) contur.AddSegment(l);
    EXPECT_TRUE(contur.IsClosed());
    EXPECT_FALSE(contur.IsPlanar());
}

TEST_F(ConturTest, ChangeOrientationThenChainingReversesTheOrder) {
    Line a = seg({0, 0, 0}, {1, 0, 0}, 1), b = seg({1, 0, 0}, {0, 1, 0}, 2), c = seg({0, 1, 0}, {0, 0, 0}, 3);
    Contur contur;
    for (Line* l : {&c, &b, &a}) contur.AddSegment(l);
    contur.SortSegments();
    // Invalidates the chain, which IsClosed then builds anew from the same front segment. Segment
    // 1 now runs from (1,0,0) to the origin, where segment 3 follows, and then segment 2: the
    // order 1, 2, 3 becomes 1, 3, 2.
    contur.ChangeOrientation();
    EXPECT_FALSE(contur.IsChained());
    EXPECT_TRUE(contur.IsClosed());
    EXPECT_EQ(contur.SegmentAt(0)->Id(), 1);
    EXPECT_EQ(contur.SegmentAt(1)->Id(), 3);
    EXPECT_EQ(contur.SegmentAt(2)->Id(), 2);
    expectNear(contur.SegmentAt(0)->BeginPoint(), CVec3(1, 0, 0));
}

TEST_F(ConturTest, ChainingFindsTheNearestEndAsAWalkOverAllWould) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<std::pair<CVec3, CVec3>> lines;  // in list order
        int arcs = 0;                                // half circles of radius 1 about (0, 0) put first
    };
    // The cases aim at ties and odd numbers. For "equally near ends", the walk stands at (1,0,0)
    // and four ends are 0.5 away; the end of the second line is met first, so that line wins and
    // is turned. Minus zero equals zero although its bits differ, and 1e-200 squared is 0 in
    // double, so ends with different coordinates can still be at distance 0.
    std::vector<Case> cases = {
        {"square in order",
         {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}, {{1, 1, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 0}}}},
        {"square shuffled, two turned",
         {{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}, {{1, 1, 0}, {1, 0, 0}}, {{1, 1, 0}, {0, 1, 0}}}},
        {"two ends on one point: the earlier wins",
         {{{0, 0, 0}, {1, 0, 0}}, {{2, 2, 0}, {1, 0, 0}}, {{1, 0, 0}, {3, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}}},
        {"a segment with both ends on the point",
         {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}}},
        {"minus zero and zero", {{{1, 0, 0}, {0, -0.0, 0}}, {{1, 1, 0}, {1, 0, 0}}, {{0, 0, -0.0}, {1, 1, 0}}}},
        {"gaps: no end on the point",
         {{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 1e-4, 0}}, {{1, 1e-4, 0}, {1, 1, 0}}, {{1, 1, 1e-4}, {0, 1, 0}}}},
        {"equally near ends off the point",
         {{{0, 0, 0}, {1, 0, 0}}, {{1, 1, 0}, {1, 0.5, 0}}, {{1, 0.5, 0}, {1, -0.5, 0}}, {{1.5, 0, 0}, {2, 0, 0}}}},
        {"coordinates too small to square",
         {{{0, 0, 0}, {1e-200, 0, 0}}, {{5, 5, 0}, {0, 0, 0}}, {{0, 0, 0}, {5, 5, 0}}, {{0, 1e-170, 0}, {0, 0, 0}}}},
        {"not a number", {{{0, 0, 0}, {nan, 0, 0}}, {{1, 1, 0}, {0, 0, 0}}, {{nan, 1, 0}, {1, 1, 0}}}},
        {"lines and arcs", {{{1, 0, 0}, {1, -1, 0}}, {{-1, -1, 0}, {-1, 0, 0}}, {{1, -1, 0}, {-1, -1, 0}}}, 1},
    };
    // A many-sided polygon, its sides shuffled and every third one turned, a point repeated.
    Case many{"many sides", {}};
    std::vector<CVec3> corners;
    // 300 steps of 0.021 radians make 6.3, just over a full turn; the last corner, at 6.279, still
    // lies short of the first.
    for (int i = 0; i < 300; ++i) corners.push_back({std::cos(i * 0.021), std::sin(i * 0.021), 0});
    // Corner 7 now has four side ends on it, so the choice there rests on list order.
    corners.push_back(corners[7]);
    for (size_t i = 0; i < corners.size(); ++i) {
        const CVec3 &a = corners[i], &b = corners[(i + 1) % corners.size()];
        many.lines.push_back(i % 3 ? std::make_pair(a, b) : std::make_pair(b, a));
    }
    // A shuffle with computed indices instead of random ones: the remainder lies in 0 to i, and
    // the order is the same on every run.
    for (size_t i = many.lines.size() - 1; i > 0; --i) std::swap(many.lines[i], many.lines[(i * 7919) % (i + 1)]);
    cases.push_back(many);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Contur contur;
        std::vector<Line> lines;
        lines.reserve(c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i)
            lines.push_back(seg(c.lines[i].first, c.lines[i].second, int(i) + 1));
        // Adding puts a segment in front, so going backwards gives the list the order written in
        // the case. The arcs follow and thus end up before the lines.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) contur.AddSegment(&*it);
        for (int k = 0; k < c.arcs; ++k) {
            Circle_Arc half = arc({0, 0, 0}, 1, 0, 180);
            half.SetId(100 + k);
            contur.AddSegment(&half);
        }
        std::vector<std::unique_ptr<BasisPrimitiv>> expected;
        // Cloned before SortSegments runs, so both chainings start from the same order, and the
        // reference walk turns its own segments only.
        for (int i = 0; i < contur.SegmentCount(); ++i) expected.emplace_back(contur.SegmentAt(i)->clone());
        chainByNearestEnd(expected);
        contur.SortSegments();
        ASSERT_EQ(contur.SegmentCount(), int(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            const BasisPrimitiv& s = *contur.SegmentAt(int(i));
            EXPECT_EQ(s.Id(), expected[i]->Id()) << i;
            const CVec3 b = s.BeginPoint(), e = expected[i]->BeginPoint();
            // Compared exactly, without tolerance. The begin point reveals a wrongly turned
            // segment that the id alone would not, and two NaN x values count as a match because
            // NaN is unequal to itself.
            EXPECT_TRUE((b.x == e.x || (b.x != b.x && e.x != e.x)) && b.y == e.y && b.z == e.z) << i;
        }
    }
}

}  // namespace contur_test
