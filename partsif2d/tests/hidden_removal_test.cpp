// Hidden-line removal: lines, circles and arcs behind silhouettes of a higher level, holes,
// corners, silhouettes kept for later parts, and a seeded comparison with shapely.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>

#include "hatch_fixture.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "tessaron/internal/hidden_removal.h"

namespace {

class Hidden : public Session {
public:
    void TearDown() override {
        sil_adm(tso::FreeAll, nullptr, 0);
        Session::TearDown();
    }
    static void level(double to) {
        TsAttr a;
        TsKrnlGetCurAttr(&a);
        double by = to - a.level;
        DEFRVL(&by);
    }
    static void mode(int32_t m) {
        int32_t zero = 0;
        HIDENT(&zero, nullptr, &m);
    }
    // A drawn silhouette over the loops at `lvl`; the level goes back to 0 afterwards.
    static void silhouette(std::vector<int32_t> loops, double lvl = 1) {
        level(lvl);
        int32_t n = static_cast<int32_t>(loops.size()), drawn = 1;
        EXPECT_EQ(SILGEN(&n, loops.data(), &drawn), 0);
        level(0);
    }
    static int32_t drawnLine(double x1, double y1, double x2, double y2) { return lin(pnt(x1, y1), pnt(x2, y2), 1); }
    static int32_t drawnArc(std::vector<TsPoint> pk, int32_t kind = tk::ARC) {
        return put(kind, std::move(pk), tf::Drawn);
    }
};

// Drawn lines as (x1, y1, x2, y2, font), sorted.
std::vector<std::array<double, 5>> pieces() {
    std::vector<std::array<double, 5>> out;
    for (const auto& l : drawnLines()) out.push_back({l.a.x, l.a.y, l.b.x, l.b.y, double(l.e.attr.font)});
    std::sort(out.begin(), out.end());
    return out;
}

void expectPieces(const std::vector<std::array<double, 5>>& want) {
    auto got = pieces();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        for (int k = 0; k < 5; ++k) EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << "piece " << i << " value " << k;
}

struct DrawnArc {
    int32_t kind, font;
    TsPoint c, s, e;
};

std::vector<DrawnArc> drawnArcs() {
    std::vector<DrawnArc> out;
    TsEntry e;
    for (int32_t id = TsKrnlFindEnt(0, tf::Drawn, &e); id; id = TsKrnlFindEnt(id, tf::Drawn, &e)) {
        if (e.kind != tk::ARC && e.kind != tk::CIR) continue;
        auto p = Session::points(id, 4);
        out.push_back({e.kind, e.attr.font, p[0], p[1], p[2]});
    }
    return out;
}

TEST_F(Hidden, ALineBehindASquareIsCutOrDashed) {
    struct Case {
        const char* what;
        int32_t mode;
        double lineLevel;
        std::vector<std::array<double, 5>> want;
    } cases[] = {
        {"mode 2: the two pieces outside", 2, 0, {{-5, 5, 0, 5, 1}, {10, 5, 15, 5, 1}}},
        {"mode 1: three pieces, the middle one dashed", 1, 0, {{-5, 5, 0, 5, 1}, {0, 5, 10, 5, 4}, {10, 5, 15, 5, 1}}},
        {"equal level: no cut", 2, 1, {{-5, 5, 15, 5, 1}}},
        {"mode 0: not hidden by its own part", 0, 0, {{-5, 5, 15, 5, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        mode(c.mode);
        level(c.lineLevel);
        drawnLine(-5, 5, 15, 5);
        mode(0);
        silhouette({contourOf(square(0, 0, 10, 10))});
        EXPECT_EQ(TsKrnlHide(0, nullptr), 0);
        expectPieces(c.want);
        EXPECT_TRUE(numbers().empty());
    }
}

TEST_F(Hidden, CornersEdgesAndHoles) {
    struct Case {
        const char* what;
        std::array<double, 4> line;
        bool hole;
        std::vector<std::array<double, 5>> want;
    } cases[] = {
        {"touching a corner only: not cut", {5, 15, 15, 5}, false, {{5, 15, 15, 5, 1}}},
        {"crossing at a corner, ending inside: cut once", {15, 15, 5, 5}, false, {{15, 15, 10, 10, 1}}},
        {"through two corners", {-5, -5, 15, 15}, false, {{-5, -5, 0, 0, 1}, {10, 10, 15, 15, 1}}},
        {"ending inside: the part inside is hidden", {-5, 5, 5, 5}, false, {{-5, 5, 0, 5, 1}}},
        {"on an edge: disappears", {2, 0, 8, 0}, false, {}},
        {"along an edge line beyond it: stays", {12, 0, 20, 0}, false, {{12, 0, 20, 0, 1}}},
        {"a hole shows the piece inside it",
         {-5, 5, 15, 5},
         true,
         {{-5, 5, 0, 5, 1}, {4, 5, 6, 5, 1}, {10, 5, 15, 5, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        mode(2);
        drawnLine(c.line[0], c.line[1], c.line[2], c.line[3]);
        mode(0);
        std::vector<int32_t> loops = {contourOf(square(0, 0, 10, 10))};
        if (c.hole) loops.push_back(contourOf(square(4, 4, 6, 6)));
        silhouette(loops);
        EXPECT_EQ(TsKrnlHide(0, nullptr), 0);
        expectPieces(c.want);
    }
}

// A line along the top edge's line, starting just past a corner rounded by a fillet far smaller
// than the line: the fillet ends tangent to the line, so just before its end it lies on the line
// within the tolerance; the crossing there is judged by the fillet's start (the outline only
// touches the line), not reported as an error.
TEST_F(Hidden, ALineBesideATinyFilletEndingOnIt) {
    for (double r : {0.001, 1e-6}) {
        SCOPED_TRACE(r);
        fresh();
        mode(2);
        drawnLine(10 + r, 10, 100, 10);
        mode(0);
        std::vector<int32_t> ids = {lin(0, 0, 10, 0), lin(10, 0, 10, 10 - r),
                                    put(tk::ARC, arcPk(10 - r, 10 - r, r, 0, 90)), lin(10 - r, 10, 0, 10),
                                    lin(0, 10, 0, 0)};
        int32_t n = static_cast<int32_t>(ids.size()), ctrMode = 0;
        silhouette({CTRGEN(&n, ids.data(), &ctrMode)});
        EXPECT_EQ(TsKrnlHide(0, nullptr), 0);
        expectPieces({{10 + r, 10, 100, 10, 1}});
        EXPECT_TRUE(numbers().empty());
    }
}

TEST_F(Hidden, ACircleInsideIsDroppedOrDashed) {
    for (int32_t m : {2, 1}) {
        fresh();
        mode(m);
        drawnArc(arcPk(5, 5, 2, 0, 0), tk::CIR);
        mode(0);
        silhouette({contourOf(square(0, 0, 10, 10))});
        EXPECT_EQ(TsKrnlHide(0, nullptr), 0);
        auto arcs = drawnArcs();
        if (m == 2) {
            EXPECT_TRUE(arcs.empty());
        } else {
            ASSERT_EQ(arcs.size(), 1u);
            EXPECT_EQ(arcs[0].kind, tk::CIR);
            EXPECT_EQ(arcs[0].font, 4);
        }
    }
}

TEST_F(Hidden, ACircleCrossedTwiceKeepsItsVisibleArcs) {
    mode(2);
    drawnArc(arcPk(10, 5, 3, 0, 0), tk::CIR);
    mode(0);
    silhouette({contourOf(square(0, 0, 10, 10))});
    EXPECT_EQ(TsKrnlHide(0, nullptr), 0);
    auto arcs = drawnArcs();
    ASSERT_EQ(arcs.size(), 2u) << "split at the circle's start point, which is visible";
    double sweep = 0;
    for (const auto& a : arcs) {
        EXPECT_EQ(a.kind, tk::ARC);
        double s = std::atan2(a.s.y - 5, a.s.x - 10), e = std::atan2(a.e.y - 5, a.e.x - 10);
        double d = e - s;
        while (d < 0) d += tc::TwoPi;
        sweep += d;
        EXPECT_GE(a.s.x, 10 - 1e-9);
        EXPECT_GE(a.e.x, 10 - 1e-9);
    }
    EXPECT_NEAR(sweep, tc::Pi, 1e-9);
    std::vector<std::pair<double, double>> ends;
    for (const auto& a : arcs) ends.push_back({a.e.x, a.e.y}), ends.push_back({a.s.x, a.s.y});
    std::sort(ends.begin(), ends.end());
    // The crossings (10, 2) and (10, 8), and the start point (13, 5) twice.
    std::vector<std::pair<double, double>> want = {{10, 2}, {10, 8}, {13, 5}, {13, 5}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(ends[i].first, want[i].first, 1e-9);
        EXPECT_NEAR(ends[i].second, want[i].second, 1e-9);
    }
}

// A circle inside a half disc that touches its arc from within, away from the arc's ends, and
// crosses its straight side: the touching point is no crossing, whichever way the loop runs, and
// the circle's part beyond the straight side stays.
TEST_F(Hidden, ACircleTouchingAnArcFromWithinIsCutOnlyWhereItCrosses) {
    for (bool cw : {false, true}) {
        SCOPED_TRACE(cw ? "clockwise" : "anticlockwise");
        fresh();
        mode(2);
        drawnArc(arcPk(4, 0, 6, 0, 0), tk::CIR);
        mode(0);
        std::vector<int32_t> ids = {put(tk::ARC, cw ? arcPk(0, 0, 10, 90, -90, true) : arcPk(0, 0, 10, -90, 90)),
                                    cw ? lin(0, -10, 0, 10) : lin(0, 10, 0, -10)};
        int32_t n = static_cast<int32_t>(ids.size()), ctrMode = 0;
        silhouette({CTRGEN(&n, ids.data(), &ctrMode)});
        EXPECT_EQ(TsKrnlHide(0, nullptr), 0);
        EXPECT_TRUE(numbers().empty());
        auto arcs = drawnArcs();
        ASSERT_EQ(arcs.size(), 1u);
        for (const TsPoint& p : {arcs[0].s, arcs[0].e}) {
            EXPECT_NEAR(p.x, 0, 1e-9);
            EXPECT_NEAR(std::fabs(p.y), std::sqrt(20.0), 1e-9);
        }
    }
}

TEST_F(Hidden, ACircularSilhouetteHidesLinesAndCircles) {
    mode(2);
    drawnLine(-10, 0, 10, 0);
    drawnArc(arcPk(5, 20, 5, 0, 0), tk::CIR);  // crosses the second silhouette below
    mode(0);
    silhouette({circleContour(0, 0, 5)});
    silhouette({circleContour(0, 20, 5)});
    EXPECT_EQ(TsKrnlHide(0, nullptr), 0);
    expectPieces({{-10, 0, -5, 0, 1}, {5, 0, 10, 0, 1}});
    // Outside the circle about (0, 20) lies the part of the circle about (5, 20) from -120 to 120 degrees.
    double sweep = 0;
    for (const auto& a : drawnArcs()) {
        double s = std::atan2(a.s.y - 20, a.s.x - 5), e = std::atan2(a.e.y - 20, a.e.x - 5);
        double d = e - s;
        while (d < 0) d += tc::TwoPi;
        sweep += d;
        EXPECT_GE(std::hypot(a.s.x, a.s.y - 20), 5 - 1e-9);
    }
    EXPECT_NEAR(sweep, 4 * tc::Pi / 3, 1e-9);
    EXPECT_TRUE(numbers().empty());
}

// A line on a silhouette's edge and a circle on a circular silhouette's outline are removed
// whole, without a message; a line inside the circle beside them is cut as usual.
TEST_F(Hidden, EntitiesOnAnOutlineAreRemoved) {
    mode(2);
    drawnLine(0, 0, 10, 0);
    drawnArc(arcPk(0, 30, 5, 0, 0), tk::CIR);
    drawnLine(-10, 30, 10, 30);
    mode(0);
    silhouette({contourOf(square(0, 0, 10, 10))});
    silhouette({circleContour(0, 30, 5)});
    EXPECT_EQ(TsKrnlHide(0, nullptr), 0);
    EXPECT_TRUE(drawnArcs().empty());
    expectPieces({{-10, 30, -5, 30, 1}, {5, 30, 10, 30, 1}});
    EXPECT_TRUE(numbers().empty());
}

TEST_F(Hidden, AnArcOffThePlaneReportsAndStaysUncut) {
    mode(2);
    int32_t a = drawnArc({{5, 5, 0}, {5, 7, 0}, {5, 3, 0}, {6, 5, 0}});
    mode(0);
    silhouette({contourOf(square(0, 0, 10, 10))});
    EXPECT_EQ(TsKrnlHide(0, nullptr), 1);
    auto n = numbers();
    EXPECT_NE(std::find(n.begin(), n.end(), 109), n.end());
    EXPECT_EQ(TsKrnlGetEtyp(tf::Drawn, a), tk::ARC);
}

TEST_F(Hidden, SilhouettesOfAnEarlierPartHideTheNextOne) {
    struct Case {
        uint32_t flags;
        std::vector<std::array<double, 5>> want;
    } cases[] = {
        {0x2, {{-5, 5, 0, 5, 1}, {0, 5, 10, 5, 4}, {10, 5, 15, 5, 1}}},
        {0x12, {{-5, 5, 0, 5, 1}, {10, 5, 15, 5, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        sil_adm(tso::FreeAll, nullptr, 0);
        fresh();
        silhouette({contourOf(square(0, 0, 10, 10))});
        EXPECT_EQ(TsKrnlHide(c.flags, nullptr), 0);
        EXPECT_EQ(sil_adm(tso::Count, nullptr, 0), 1);
        fresh();
        drawnLine(-5, 5, 15, 5);  // mode 0, level 0, continuous
        EXPECT_EQ(TsKrnlHide(c.flags, nullptr), 0);
        expectPieces(c.want);
    }
}

TEST_F(Hidden, KeptSilhouettesFollowThePartPlacement) {
    TsPlacement pl = TsKrnlIdentity();
    pl.org = {100, 0, 0};
    silhouette({contourOf(square(0, 0, 10, 10))});
    EXPECT_EQ(TsKrnlHide(0x2, &pl), 0);
    fresh();
    drawnLine(90, 5, 115, 5);  // in its own frame at origin (100, 0): x 90..115 is world 190..215
    TsPlacement pl2 = TsKrnlIdentity();
    pl2.org = {0, 0, 0};
    EXPECT_EQ(TsKrnlHide(0x12, &pl2), 0);
    expectPieces({{90, 5, 100, 5, 1}, {110, 5, 115, 5, 1}});
}

// Parts of a group at one place keep the same silhouette again and again: one record of the store
// stands for all its copies, and a line of a later part is covered by each copy. Behind a
// silhouette whose second loop lies outside its first (it uncovers what it runs round) and two
// copies of one over both, the line is hidden where the two copies outnumber that loop; a line on
// the copies' outline is removed, also where hidden pieces are dashed.
TEST_F(Hidden, CopiesOfAKeptSilhouetteHideAsOftenAsTheyWereKept) {
    struct Part {
        std::vector<Outline> loops;
        int storeAfter;
    } parts[] = {
        {{square(0, 0, 10, 10), square(20, 0, 30, 10)}, 1},
        {{square(15, 0, 35, 10)}, 2},
        {{square(15, 0, 35, 10)}, 2},
        {{square(15, 0, 35, 10)}, 2},
        {{square(100, 0, 110, 10)}, 3},
        {{square(15, 0, 35, 10)}, 3},
    };
    struct Case {
        uint32_t flags;
        std::vector<std::array<double, 5>> want;
    } cases[] = {
        {0x12, {{-5, 5, 0, 5, 1}, {10, 5, 15, 5, 1}, {35, 5, 40, 5, 1}}},
        {0x2, {{-5, 5, 0, 5, 1}, {0, 5, 10, 5, 4}, {10, 5, 15, 5, 1}, {15, 5, 35, 5, 4}, {35, 5, 40, 5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        sil_adm(tso::FreeAll, nullptr, 0);
        for (const Part& p : parts) {
            fresh();
            std::vector<int32_t> loops;
            for (const Outline& o : p.loops) loops.push_back(contourOf(o));
            silhouette(loops);
            ASSERT_EQ(TsKrnlHide(c.flags, nullptr), 0);
            EXPECT_EQ(sil_adm(tso::Count, nullptr, 0), p.storeAfter);
        }
        fresh();
        drawnLine(-5, 5, 40, 5);
        drawnLine(15, 0, 35, 0);
        EXPECT_EQ(TsKrnlHide(c.flags, nullptr), 0);
        expectPieces(c.want);
        EXPECT_TRUE(numbers().empty());
    }
}

// One record in the place of several silhouettes is cut once and its crossings counted as often;
// a cut that reports something is made again for every copy, so that each report is made as
// often as before; after a failure no further copy is cut.
TEST_F(Hidden, OneCutStandsForEveryCopy) {
    TsSilRecord record;
    record.copies = 3;
    struct Case {
        const char* what;
        bool reports;
        int result;
        bool stopAtFailure;
        size_t entries, cuts;
        int32_t count;
    } cases[] = {
        {"quiet cut: once, counted three times", false, thr::Ok, true, 1, 1, 3},
        {"reporting cut: once a copy", true, thr::Ok, true, 3, 3, 1},
        {"failed cut: no further copy", true, thr::Failed, true, 1, 1, 1},
        {"failed cut where every copy is cut", true, thr::Failed, false, 3, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TsIntr> list{{1, 0.5}};
        size_t cuts = 0;
        const long reports = TsKrnlReportCount();
        const int r = TsKrnlCutEveryCopy(record, list, c.stopAtFailure, [&] {
            ++cuts;
            list.push_back({1, 2.5});
            if (c.reports) TsKrnlReport(tl::Warning, 1, "cut");
            return c.result;
        });
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(cuts, c.cuts);
        EXPECT_EQ(TsKrnlReportCount() - reports, c.reports ? long(c.cuts) : 0L);
        ASSERT_EQ(list.size(), c.entries + 1);
        EXPECT_EQ(list[0].count, 1) << "entries before the cut stay as they were";
        for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i].count, c.count);
    }
}

// A new record joins the earlier record of the same silhouette (never the first) and the joined
// record moves to the new one's place: the records stay in the order of their newest copies.
TEST_F(Hidden, CopiesJoinTheRecordOfTheirSilhouette) {
    const auto record = [](double x, int copies = 1) {
        TsSilSlot slot{std::make_unique<TsSilRecord>()};
        slot.record->list.loops.push_back({{1}, {tk::LIN}});
        slot.record->list.pool = {{x, 0, 0}, {x + 1, 0, 0}};
        slot.record->list.first = {0};
        slot.record->list.npts = {2};
        slot.record->copies = copies;
        return slot;
    };
    std::vector<TsSilSlot> store;
    for (double x : {1, 2, 3, 2, 1, 4, 2}) store.push_back(record(x));
    store.push_back(record(3, 2));
    EXPECT_TRUE(TsKrnlJoinCopies(store, 3));
    std::vector<std::pair<double, int>> got;
    for (const TsSilSlot& s : store)
        if (s.record) got.push_back({s.record->list.pool[0].x, s.record->copies});
    EXPECT_EQ(got, (std::vector<std::pair<double, int>>{{1, 1}, {1, 1}, {4, 1}, {2, 3}, {3, 3}}));
    std::vector<TsSilSlot> different;
    for (double x : {1, 2, 3}) different.push_back(record(x));
    EXPECT_FALSE(TsKrnlJoinCopies(different, 1));
}

// A group's parts in a row, each keeping a square of its own size: a later part's line across the
// row is hidden behind every square, one across a part of it behind those it crosses, and a square
// taken out of the store hides no more; the squares near each part are those it finds.
TEST_F(Hidden, KeptSilhouettesInARowHideWhatTheyCover) {
    const int parts = 40;
    auto side = [](int i) { return 1.0 + (i * 7) % 30; };
    auto place = [](double x) {
        TsPlacement pl = TsKrnlIdentity();
        pl.org = {x, 0, 0};
        return pl;
    };
    for (int i = 0; i < parts; ++i) {
        fresh();
        silhouette({contourOf(square(0, 0, side(i), side(i)))});
        drawnLine(-1, 0.5, -0.5, 0.5);  // a part draws beside its square, within reach of the one before
        const TsPlacement pl = place(40.0 * i);
        ASSERT_EQ(TsKrnlHide(0x2, &pl), 0);
    }
    // The pieces of a line at y 0.5 from x0 to x1 in the world behind the squares but `removed`.
    auto expected = [&](double x0, double x1, int removed) {
        std::vector<std::array<double, 5>> want;
        double at = x0;
        for (int i = 0; i < parts; ++i) {
            const double lo = std::max(x0, 40.0 * i), hi = std::min(x1, 40.0 * i + side(i));
            if (i == removed || hi <= lo) continue;
            if (lo > at) want.push_back({at, 0.5, lo, 0.5, 1});
            want.push_back({lo, 0.5, hi, 0.5, 4});
            at = hi;
        }
        if (x1 > at) want.push_back({at, 0.5, x1, 0.5, 1});
        return want;
    };
    struct Line {
        double x0, x1;
    } lines[] = {{-10, 1700}, {795, 845}, {1000, 1010}, {1238, 1250}, {1575, 1590}};
    for (int removed : {-1, 20}) {
        SCOPED_TRACE(removed);
        if (removed >= 0) {
            ASSERT_EQ(sil_adm(tso::Remove, nullptr, removed + 1), 0);
        }
        for (const Line& l : lines) {
            SCOPED_TRACE(l.x0);
            fresh();
            drawnLine(l.x0 - 5, 0.5, l.x1 - 5, 0.5);  // drawn in the frame of a part placed at x 5
            const TsPlacement pl = place(5);
            ASSERT_EQ(TsKrnlHide(0x2, &pl), 0);
            auto want = expected(l.x0, l.x1, removed);
            for (auto& w : want) w[0] -= 5, w[2] -= 5;
            expectPieces(want);
        }
    }
}

TEST_F(Hidden, TheSilhouetteStoreIsKeptOrFreedByTheFlags) {
    struct Case {
        uint32_t flags;
        int kept;
    } cases[] = {{0x1, 1}, {0x2, 1}, {0x3, 1}, {0x6, 0}, {0x4, 0}, {0x0, 0}, {0x20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        sil_adm(tso::FreeAll, nullptr, 0);
        fresh();
        silhouette({contourOf(square(0, 0, 10, 10))});
        EXPECT_EQ(TsKrnlHide(c.flags, nullptr), 0);
        EXPECT_EQ(sil_adm(tso::Count, nullptr, 0), c.kept);
    }
}

TEST_F(Hidden, TheStoreRefusesBadOperations) {
    TsSilRecord* r = nullptr;
    EXPECT_EQ(sil_adm(tso::Append, &r, 0), 1);
    EXPECT_NE(r, nullptr);
    EXPECT_EQ(sil_adm(tso::Get, &r, 2), -1);
    EXPECT_EQ(sil_adm(9, nullptr, 0), -1);
    EXPECT_EQ(numbers(), (std::vector<int>{43, 42}));
    EXPECT_EQ(sil_adm(tso::Remove, nullptr, 1), 0);
    EXPECT_EQ(sil_adm(tso::Count, nullptr, 0), 0);
}

// Random outlines with holes as silhouettes, random lines of mode 2: the visible pieces are the
// line minus the polygon with holes (shapely).
Outline randomOutline(std::mt19937& rng, double cx, double cy, double r0, double r1, int n) {
    std::uniform_real_distribution<double> jitter(0, 0.8 * tc::TwoPi / n), rad(r0, r1);
    Outline o;
    for (int i = 0; i < n; ++i) {
        double t = tc::TwoPi * i / n + jitter(rng), r = rad(rng);
        o.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return o;
}

TEST_F(Hidden, AgreesWithShapelyOnRandomOutlines) {
    auto folder = meru::fs::RunFolder::create("hidden");
    ASSERT_TRUE(folder);
    auto path = *folder / "cases.json";
    std::ofstream f(path);
    f.precision(17);
    std::mt19937 rng(17171717);
    std::uniform_real_distribution<double> u(0, 1);
    f << "[";
    for (int k = 0; k < 30; ++k) {
        fresh();
        Outline outer = randomOutline(rng, 0, 0, 5, 10, 5 + k % 8);
        std::vector<Outline> holes;
        for (int h = 0; h < k % 4; ++h) {
            double hr = 3 * u(rng), ht = tc::TwoPi * u(rng);
            holes.push_back(randomOutline(rng, hr * std::cos(ht), hr * std::sin(ht), 0.5, 2, 3 + h));
        }
        mode(2);
        std::map<int32_t, std::array<double, 4>> lines;  // by sequence number
        for (int i = 0; i < 12; ++i) {
            std::array<double, 4> l = {30 * u(rng) - 15, 30 * u(rng) - 15, 30 * u(rng) - 15, 30 * u(rng) - 15};
            int32_t id = drawnLine(l[0], l[1], l[2], l[3]);
            (void)id;
        }
        for (const auto& l : drawnLines()) lines[l.e.seq] = {l.a.x, l.a.y, l.b.x, l.b.y};
        mode(0);
        std::vector<int32_t> loops = {contourOf(outer)};
        for (const auto& h : holes) loops.push_back(contourOf(h));
        silhouette(loops);
        ASSERT_EQ(TsKrnlHide(0, nullptr), 0);
        ASSERT_TRUE(numbers().empty());
        std::map<int32_t, std::vector<std::array<double, 4>>> got;
        for (const auto& l : drawnLines()) got[l.e.seq].push_back({l.a.x, l.a.y, l.b.x, l.b.y});
        f << (k ? ",\n" : "") << "{\"outer\":";
        writeOutline(f, outer);
        f << ",\"holes\":[";
        for (size_t h = 0; h < holes.size(); ++h) {
            f << (h ? "," : "");
            writeOutline(f, holes[h]);
        }
        f << "],\"lines\":[";
        bool firstLine = true;
        for (const auto& [seq, l] : lines) {
            f << (firstLine ? "" : ",") << "{\"line\":[" << l[0] << "," << l[1] << "," << l[2] << "," << l[3]
              << "],\"pieces\":[";
            firstLine = false;
            const auto& ps = got[seq];
            for (size_t i = 0; i < ps.size(); ++i)
                f << (i ? "," : "") << "[" << ps[i][0] << "," << ps[i][1] << "," << ps[i][2] << "," << ps[i][3] << "]";
            f << "]}";
        }
        f << "]}";
    }
    f << "]\n";
    f.close();
    auto r = meru::testing::runPython(
        {(meru::testing::sourceDir() / "partsif2d/tests/check_hidden_shapely.py").string(), path.string()});
    EXPECT_TRUE(r.status.exitedWith(0)) << r.out << r.err;
    std::printf("%s", r.out.c_str());
}

}  // namespace
