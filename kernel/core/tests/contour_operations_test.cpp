/*
 * Tests contours, axes, systems and planar surfaces made through the engine's calls. The fixture
 * puts a recording sink in place of the message sink, so the notices meant for the user can be
 * compared as texts. Three results are told apart for a contour: the id returned, the LastConturOk
 * flag and the notices shown; a contour may be created although the flag is false. The tests of
 * axes and surfaces also check that a refused call uses up no id.
 */
#include <gtest/gtest.h>

#include "Contur.h"
#include "ObjectGroup.h"
#include "Surface.h"
#include "kernel_fixture.h"

namespace {

// Contour operations with the message boxes recorded.
class ContourOps : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        previousSink_ = mriso::SetMessageSink(&sink_);
    }
    // The old sink goes back before the fixture is destroyed, since the global setting would
    // otherwise point to a sink_ that no longer exists.
    void TearDown() override {
        mriso::SetMessageSink(previousSink_);
        KernelTest::TearDown();
    }
    // Gives the texts in the order shown, and checks on the way that each box has the caption
    // "Error".
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const auto& m : sink_.messages) {
            EXPECT_EQ(m.caption, "Error");
            texts.push_back(m.text);
        }
        return texts;
    }
    // The ids are taken by value, so CTR_GEN gets a writable array that belongs to this call
    // alone.
    int contour(std::vector<int> ids) { return engine_->CTR_GEN(static_cast<int>(ids.size()), ids.data(), 0, true); }

    meru::ui::RecordingSink sink_;
    meru::ui::Sink* previousSink_ = nullptr;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(ContourOps, RectangleInAnyOrderAndDirection) {
    const int a = line({0, 0, 0}, {4, 0, 0});
    // Going round from a, the lines b, c and d each run against the direction of the loop, and the
    // call below also mixes their order, so the contour has to sort and turn them itself.
    const int b = line({4, 2, 0}, {4, 0, 0});
    const int c = line({0, 2, 0}, {4, 2, 0});
    const int d = line({0, 0, 0}, {0, 2, 0});
    const int expected = nextId();
    const int id = contour({c, a, d, b});
    EXPECT_EQ(id, expected);
    EXPECT_TRUE(engine_->LastConturOk());
    EXPECT_TRUE(boxes().empty());
    auto* ctr = entity<Contur>(id);
    ASSERT_NE(ctr, nullptr);
    EXPECT_EQ(ctr->SegmentCount(), 4);
    EXPECT_TRUE(ctr->IsClosed());
    // The sources stay as they were.
    EXPECT_EQ(position(b), CVec3(4, 2, 0));
    EXPECT_EQ(endPosition(b), CVec3(4, 0, 0));
    EXPECT_TRUE(traced("CTR_GEN: new Contur " + std::to_string(id) + " created"));
}

TEST_F(ContourOps, SmallGapIsSnappedSilently) {
    const int a = line({0, 0, 0}, {4, 0, 0});
    const int b = line({4, 0, 0}, {4, 2, 0});
    // Ends 0.01 away from the start of a. The trace mentions the open contour, but the gap is
    // closed by moving a line end: no box appears and the flag stays true.
    const int c = line({4, 2, 0}, {0.01, 0, 0});
    const int id = contour({a, b, c});
    ASSERT_NE(id, 0);
    EXPECT_TRUE(traced("CTR_GEN: contur " + std::to_string(id) + " is not closed"));
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(engine_->LastConturOk());
}

// Two half circles 2000 across whose ends miss each other by 0.0015, as the ends of arcs through
// computed crossings of large circles do: within the fraction of its size a contour that far out
// closes at, so it closes without a notice. Ten times smaller, the same gap is open.
TEST_F(ContourOps, GapThatScalesWithTheContourCloses) {
    struct Case {
        double radius;
        bool closed;
    } cases[] = {{1000, true}, {100, false}};
    // Relative to the width the gap is 0.0015 / 2000 = 7.5e-7 in the first case and 0.0015 / 200 =
    // 7.5e-6 in the second; only the first is small enough to close.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        // The sink collects over the whole test, so each case must start with an empty list.
        sink_.messages.clear();
        const double r = c.radius, gap = 0.0015;
        const int upper = engine_->ARC_3_PNT(point(r, 0, 0), point(0, r, 0), point(-r, 0, 0), 0);
        // The lower half is moved up by the gap as a whole, so both of its ends miss the upper
        // half by the same amount.
        const int lower = engine_->ARC_3_PNT(point(-r, gap, 0), point(0, gap - r, 0), point(r, gap, 0), 0);
        ASSERT_NE(upper, 0);
        ASSERT_NE(lower, 0);
        ASSERT_NE(contour({upper, lower}), 0);
        EXPECT_EQ(engine_->LastConturOk(), c.closed);
        EXPECT_EQ(boxes(), c.closed ? Texts{} : Texts{"Contour not closed"});
    }
}

TEST_F(ContourOps, NoticesThroughTheSink) {
    struct Case {
        const char* name;
        int lines;  // 0: no usable ids, 1: an open polyline, 2: two planes
        bool created;
        Texts notices;
    } cases[] = {{"open", 1, true, {"Contour not closed"}},
                 {"two planes", 2, false, {"Contour is not planar"}},
                 {"nothing usable", 0, false, {"Contour not closed", "Contour is not planar"}}};
    for (const auto& k : cases) {
        sink_.messages.clear();
        std::vector<int> ids;
        if (k.lines == 1) {
            // Snapping moves Lines only: an open polyline stays open.
            int pts[] = {point(0, 0, 0), point(4, 0, 0), point(4, 2, 0)};
            ids = {engine_->PLN_PNT_LIST(3, pts, 0)};
        }
        // The four lines meet end to end, but the corner (0, 2, 3) lies outside the plane z = 0 of
        // the other three. So only the planarity notice is expected, not the one for an open
        // contour.
        if (k.lines == 2)
            ids = {line({0, 0, 0}, {4, 0, 0}), line({4, 0, 0}, {4, 2, 0}), line({4, 2, 0}, {0, 2, 3}),
                   line({0, 2, 3}, {0, 0, 0})};
        if (k.lines == 0) ids = {4711};
        const int before = nextId();
        const int id = contour(ids);
        // CTR_GEN uses up one id even when it returns 0, unlike the refused calls in the tests
        // below.
        EXPECT_EQ(nextId(), before + 1) << k.name;
        EXPECT_EQ(id, k.created ? before : 0) << k.name;
        EXPECT_FALSE(engine_->LastConturOk()) << k.name;
        EXPECT_EQ(boxes(), k.notices) << k.name;
    }
}

// The three lines form a closed triangle without the system, so the contour is made with 3
// segments and no box appears; only the flag tells the caller that an entity was left out.
TEST_F(ContourOps, UnsupportedEntityClearsTheFlagAndIsLeftOut) {
    const int a = line({0, 0, 0}, {4, 0, 0});
    const int b = line({4, 0, 0}, {0, 3, 0});
    const int c = line({0, 3, 0}, {0, 0, 0});
    const int sys = system({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const int id = contour({a, sys, b, c});
    ASSERT_NE(id, 0);
    EXPECT_FALSE(engine_->LastConturOk());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(entity<Contur>(id)->SegmentCount(), 3);
}

TEST_F(ContourOps, AxesAndSystems) {
    const int p1 = point(1, 1, 1), p2 = point(1, 1, 4);
    const int axis = engine_->A1P_2_PNT(p1, p2, 0);
    auto* a = entity<SAxis>(axis);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(CVec3(a->LocationX(), a->LocationY(), a->LocationZ()), CVec3(1, 1, 1));
    // The axis is the plain difference of the two points, (0, 0, 3), and is not normalised.
    EXPECT_EQ(CVec3(a->AxisX(), a->AxisY(), a->AxisZ()), CVec3(0, 0, 3));

    // Z is z - c = (0, 0, 2). From r - c = (3, 0, 5) the part along Z is removed, which leaves X =
    // (3, 0, 0), and Y is Z cross X = (0, 6, 0). None of them is normalised.
    const int c = point(0, 0, 0), z = point(0, 0, 2), r = point(3, 0, 5);
    const int sys = engine_->A2P_3_PNT(c, z, r, 0);
    auto* s = entity<System>(sys);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(CVec3(s->XDirectionX(), s->XDirectionY(), s->XDirectionZ()), CVec3(3, 0, 0));
    EXPECT_EQ(CVec3(s->YDirectionX(), s->YDirectionY(), s->YDirectionZ()), CVec3(0, 6, 0));
    EXPECT_EQ(CVec3(s->ZDirectionX(), s->ZDirectionY(), s->ZDirectionZ()), CVec3(0, 0, 2));

    const int dir = engine_->DIR_2_PNT(p1, p2, 0);
    const int axis2 = engine_->A1P_GEN(p1, dir, 0);
    ASSERT_NE(axis2, 0);
    // p2 exists but is a point; the second argument must be a direction entity such as the one
    // DIR_2_PNT made.
    EXPECT_EQ(engine_->A1P_GEN(p1, p2, 0), 0);
    EXPECT_TRUE(traced("A1P_GEN: entity " + std::to_string(p2) + " is no direction"));
}

TEST_F(ContourOps, DegenerateAxesAndSystemsAreRefused) {
    // same gives a direction of length zero, and onAxis lies on the line through p and q, so no X
    // direction can be derived from it.
    const int p = point(1, 2, 3), same = point(1, 2, 3), q = point(1, 2, 5), onAxis = point(1, 2, 9);
    const int before = nextId();
    EXPECT_EQ(engine_->A1P_2_PNT(p, same, 0), 0);
    EXPECT_EQ(engine_->A2P_3_PNT(p, same, q, 0), 0);
    EXPECT_EQ(engine_->A2P_3_PNT(p, q, onAxis, 0), 0);
    EXPECT_EQ(engine_->A1P_2_PNT(p, 4711, 0), 0);
    EXPECT_TRUE(traced("A1P_2_PNT: point 4711 not found in TDB"));
    EXPECT_EQ(nextId(), before);
}

TEST_F(ContourOps, PlanarSurfaceFromOuterAndInnerContours) {
    auto rectangle = [&](double x0, double y0, double size) {
        const int p[4] = {point(x0, y0, 0), point(x0 + size, y0, 0), point(x0 + size, y0 + size, 0),
                          point(x0, y0 + size, 0)};
        std::vector<int> lines;
        // The remainder joins the last corner to the first, so the four lines form a closed loop.
        for (int i = 0; i < 4; ++i) lines.push_back(engine_->LIN_2_PNT(p[i], p[(i + 1) % 4], 0));
        return contour(lines);
    };
    const int outer = rectangle(0, 0, 10);
    const int hole = rectangle(4, 4, 2);
    const int notAContour = line({0, 0, 0}, {1, 1, 0});
    // A value set here so that the check of StyleNumber below shows a new surface taking over the
    // part's current fill-area style.
    part().m_fillAreaStyle = 7;
    struct Case {
        int outer;
        std::vector<int> inner;
        int cad;
        bool made;
    };
    // One inner id that is no contour refuses the whole surface rather than being left out, while
    // an empty inner list is accepted.
    const Case cases[] = {
        {outer, {hole}, 0, true},    {outer, {}, 1, true}, {outer, {hole, notAContour}, 0, false},
        {notAContour, {}, 0, false}, {9999, {}, 0, false},
    };
    for (const Case& c : cases) {
        const int ids = nextId();
        std::vector<int> inner = c.inner;
        const int id = engine_->APS_GEN(c.outer, static_cast<int>(inner.size()), inner.data(), c.cad);
        SCOPED_TRACE(testing::Message() << c.outer << " " << inner.size() << " " << c.cad);
        if (!c.made) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(nextId(), ids);  // no id used
            continue;
        }
        EXPECT_EQ(id, ids);
        // The cad argument decides where the surface is stored: in m_cad when it is 1, in m_tdb
        // when it is 0.
        auto* s = dynamic_cast<Surface*>((c.cad ? part().m_cad : part().m_tdb)->findEntity(id));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->InnerContourCount(), static_cast<int>(inner.size()));
        EXPECT_EQ(s->StyleNumber(), 7);
        EXPECT_TRUE(traced("APS_GEN: new Surface " + std::to_string(id) + " from outer-contur " +
                           std::to_string(outer) + " and " + std::to_string(inner.size()) +
                           " inner-contur(s) created"));
    }
    EXPECT_TRUE(traced("APS_GEN: contur " + std::to_string(notAContour) + " not found in TDB"));
    // A negative count is refused, and so is a null list with a count above zero.
    EXPECT_EQ(engine_->APS_GEN(outer, -1, nullptr, 0), 0);
    EXPECT_EQ(engine_->APS_GEN(outer, 2, nullptr, 0), 0);
}
