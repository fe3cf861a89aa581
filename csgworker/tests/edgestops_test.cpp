#include "meru/csgworker/edgestops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "meru/csgworker/cracks.h"
#include "meru/csgworker/pointtree.h"

namespace meru::csgworker {
namespace {

// Points the way the closing pass meets them: two rims of a cut, whose points are many to a leaf
// of the tree and lie along curves; a grid with whole coordinates, where many points share a
// coordinate with an edge's ends on every axis and lie on the grid lines' edges exactly; and
// points at a little less and a little more than the tolerance beside a chord of the rim.
struct Cloud {
    std::vector<CCSGPoint> points;
    std::vector<std::pair<int, int>> edges;  // (lower, higher), ascending, each once
};

Cloud cloudOf(double tol) {
    Cloud c;
    auto& p = c.points;
    for (int i = 0; i < 240; ++i) {
        const double a = 2 * std::numbers::pi * i / 240;
        p.push_back({10 * std::cos(a), 10 * std::sin(a), i % 2 ? 0.0 : 5.0});
    }
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            for (int z = 0; z < 3; ++z) p.push_back({20.0 + x, y - 3.0, static_cast<double>(z)});
    const CCSGPoint a = p[0], b = p[4], side = (b - a).Cross({0, 0, 1}).Normalized();
    for (const double off : {0.5, 0.99, 1.01, 1.5})
        for (const double at : {0.2, 0.6}) p.push_back(a + (b - a) * at + side * (off * tol));
    const int n = static_cast<int>(p.size());
    std::set<std::pair<int, int>> edges;
    auto add = [&](int i, int j) {
        if (i != j) edges.insert({std::min(i, j), std::max(i, j)});
    };
    // Chords of the rims, short and long, a fan from one corner of the grid, the grid's lines
    // (through its points) and pairs at random.
    for (int i = 0; i < 240; i += 2) {
        add(i, (i + 2) % 240);
        add(i, (i + 4) % 240);
        add(i, (i + 120) % 240);
    }
    for (int i = 240; i < 348; ++i) add(240, i);
    for (int z = 0; z < 3; ++z) add(240 + z, 240 + 5 * 18 + 5 * 3 + z);
    add(240, 240 + 5 * 18);
    add(240, 240 + 5 * 3);
    double v = 0.3;
    auto next = [&] { return v = v * 3.97 * (1 - v); };
    for (int k = 0; k < 400; ++k) add(static_cast<int>(next() * n), static_cast<int>(next() * n));
    add(0, 4);
    c.edges.assign(edges.begin(), edges.end());
    return c;
}

Candidates candidatesOf(const Cloud& cloud) {
    Candidates c;
    c.of.assign(cloud.points.size(), -1);
    for (const auto& [a, b] : cloud.edges) c.of[static_cast<size_t>(a)] = c.of[static_cast<size_t>(b)] = 0;
    for (size_t i = 0; i < c.of.size(); ++i) {
        if (c.of[i] < 0) continue;
        c.of[i] = static_cast<int>(c.ids.size());
        c.ids.push_back(static_cast<int>(i));
        c.at.push_back(cloud.points[i]);
    }
    return c;
}

// Every end of an edge that lies strictly inside another within tol, looked at one by one.
EdgeStops stopsByLooking(const Cloud& cloud, const Candidates& c, double tol) {
    EdgeStops stops;
    stops.first.push_back(0);
    for (const auto& [a, b] : cloud.edges) {
        const CCSGPoint p = cloud.points[static_cast<size_t>(a)], e = cloud.points[static_cast<size_t>(b)] - p;
        std::vector<std::pair<double, int>> on;
        for (const int v : c.ids) {
            if (v == a || v == b) continue;
            const CCSGPoint w = cloud.points[static_cast<size_t>(v)] - p;
            const double s = w.Dot(e) / e.Dot(e);
            const CCSGPoint off = w - e * s;
            if (s > 0 && s < 1 && std::sqrt(off.Dot(off)) <= tol) on.emplace_back(s, v);
        }
        if (on.empty()) continue;
        std::sort(on.begin(), on.end());
        stops.keys.push_back(EdgeKey(a, b));
        for (const auto& [s, v] : on) stops.points.push_back(v);
        stops.first.push_back(static_cast<int>(stops.points.size()));
    }
    stops.byLower.assign(cloud.points.size() + 1, 0);
    for (const uint64_t key : stops.keys) ++stops.byLower[(key >> 32) + 1];
    for (size_t i = 1; i < stops.byLower.size(); ++i) stops.byLower[i] += stops.byLower[i - 1];
    return stops;
}

// The search finds some stops, and the same, in the same order, as looking at every end.
void expectStopsAsLooked(const Cloud& cloud, const Candidates& c, double tol) {
    const EdgeStops found = FindStops(cloud.edges, cloud.points, c, tol, nullptr);
    const EdgeStops looked = stopsByLooking(cloud, c, tol);
    EXPECT_FALSE(looked.empty()) << tol;
    EXPECT_EQ(found.keys, looked.keys) << tol;
    EXPECT_EQ(found.first, looked.first) << tol;
    EXPECT_EQ(found.points, looked.points) << tol;
    EXPECT_EQ(found.byLower, looked.byLower) << tol;
}

// The search finds the same stops, in the same order, as looking at every end: at no tolerance
// (the grid's points on its lines, exactly), at a tolerance far below the spacing, and at one that
// takes in many points of the rims.
TEST(EdgeStops, AreEveryEndStrictlyInsideWithinTheTolerance) {
    for (const double tol : {0.0, 1e-9, 1e-6, 0.3}) {
        const Cloud cloud = cloudOf(tol);
        const Candidates c = candidatesOf(cloud);
        expectStopsAsLooked(cloud, c, tol);
    }
}

// Sheets meeting along lines as the cuts leave them: each side of a crack runs from one of its
// ends to the other through points of its own, the two sides opposite ways. The cracks: one whose
// sides' points interleave, one where a point of each side lies one and a half tolerances from the
// other's along the line, one with a point a little off the line, forty from one corner (more
// edges there than the walk looks at), and a side with no other side against it (a gap, which
// does not close), and a crack one of whose edges is used three times.
struct Cracked {
    Cloud cloud;
    std::vector<int8_t> runs;
    std::vector<std::pair<int, int>> gap;  // the edges of the gap and of the crack that does not close
};

// How the sides run along each edge: the sides, and those running down.
struct SideUses {
    std::map<std::pair<int, int>, std::pair<uint32_t, uint32_t>> uses;
    void run(const std::vector<int>& side) {
        for (size_t i = 0; i + 1 < side.size(); ++i) {
            const int a = side[i], b = side[i + 1];
            auto& [sides, down] = uses[{std::min(a, b), std::max(a, b)}];
            ++sides;
            down += a > b;
        }
    }
    // The edges run along, in order, with their runs.
    void into(Cracked& c) const {
        for (const auto& [edge, use] : uses) {
            c.cloud.edges.push_back(edge);
            c.runs.push_back(RunOf(use.first, use.second));
        }
    }
};

Cracked crackedOf(double tol) {
    Cracked c;
    auto& p = c.cloud.points;
    SideUses uses;
    const auto run = [&](const std::vector<int>& side) { uses.run(side); };
    const auto point = [&](const CCSGPoint& x) {
        p.push_back(x);
        return static_cast<int>(p.size()) - 1;
    };
    // Points at the places along the line from `from` to `to`; the ends are given.
    const auto side = [&](int from, int to, std::vector<double> at) {
        std::vector<int> s{from};
        for (const double t : at)
            s.push_back(
                point(p[static_cast<size_t>(from)] + (p[static_cast<size_t>(to)] - p[static_cast<size_t>(from)]) * t));
        s.push_back(to);
        return s;
    };
    const auto crack = [&](const CCSGPoint& a, const CCSGPoint& b, std::vector<double> one, std::vector<double> other) {
        const int from = point(a), to = point(b);
        run(side(from, to, std::move(one)));
        std::vector<int> back = side(from, to, std::move(other));
        std::reverse(back.begin(), back.end());
        run(back);
    };
    const CCSGPoint d{10, 3, 1};
    crack({0, 0, 0}, d, {0.13, 0.4, 0.77}, {0.2, 0.55});
    const double apart = 1.5 * tol / d.Length();
    crack({0, 5, 0}, CCSGPoint{0, 5, 0} + d, {0.5}, {0.5 + apart});
    // A point of one side seven tenths of the tolerance off the line, the others on it.
    crack({0, 10, 0}, CCSGPoint{0, 10, 0} + d, {0.3, 0.7}, {0.5});
    p[p.size() - 2] = p[p.size() - 2] + CCSGPoint{0, 0, 0.7 * tol};
    const int corner = point({20, 0, 0});
    for (int i = 0; i < 40; ++i) {
        const double a = 2 * std::numbers::pi * i / 40;
        const int end = point(p[static_cast<size_t>(corner)] + CCSGPoint{5 * std::cos(a), 5 * std::sin(a), 0.5});
        run(side(corner, end, {0.3}));
        std::vector<int> back = side(corner, end, {0.6});
        std::reverse(back.begin(), back.end());
        run(back);
    }
    const int g0 = point({0, -5, 0}), g1 = point({3, -5, 1});
    const std::vector<int> gap = side(g0, g1, {0.5});
    run(gap);
    for (size_t i = 0; i + 1 < gap.size(); ++i)
        c.gap.emplace_back(std::min(gap[i], gap[i + 1]), std::max(gap[i], gap[i + 1]));
    // A crack one of whose edges a third face uses as well: it does not close, and its edges are
    // searched (among ends near them only, as the others closed).
    const int t0 = point({0, 15, 0}), t1 = point(CCSGPoint{0, 15, 0} + d);
    const std::vector<int> twice = side(t0, t1, {0.5});
    run(twice);
    std::vector<int> back = side(t0, t1, {0.25, 0.75});
    std::reverse(back.begin(), back.end());
    run(back);
    run({twice[0], twice[1]});
    for (size_t i = 0; i + 1 < twice.size(); ++i)
        c.gap.emplace_back(std::min(twice[i], twice[i + 1]), std::max(twice[i], twice[i + 1]));
    for (size_t i = 0; i + 1 < back.size(); ++i)
        c.gap.emplace_back(std::min(back[i], back[i + 1]), std::max(back[i], back[i + 1]));
    uses.into(c);
    return c;
}

// The edges of the cracks that close get their stops without searching, the same, in the same
// order, as looking at every end; the others are left to the search, which finds the same.
TEST(EdgeStops, AlongCracksAreTheEndsBetweenTheEdgesEnds) {
    const double tol = 1e-9;
    const Cracked cracked = crackedOf(tol);
    const Candidates c = candidatesOf(cracked.cloud);
    std::vector<std::pair<int, int>> foundOf(cracked.cloud.edges.size(), {0, 0});
    std::vector<int> found;
    std::vector<char> done(cracked.cloud.edges.size(), 0);
    StopsAlongCracks(cracked.cloud.edges, cracked.runs, c, tol, nullptr, foundOf, found, done);
    for (size_t k = 0; k < done.size(); ++k) {
        const bool inGap =
            std::find(cracked.gap.begin(), cracked.gap.end(), cracked.cloud.edges[k]) != cracked.gap.end();
        EXPECT_EQ(done[k] != 0, !inGap) << cracked.cloud.edges[k].first << " " << cracked.cloud.edges[k].second;
    }
    const EdgeStops withCracks = FindStops(cracked.cloud.edges, cracked.cloud.points, c, tol, nullptr, cracked.runs);
    const EdgeStops looked = stopsByLooking(cracked.cloud, c, tol);
    // Edges of both sides of every crack are cut, none of the gap.
    EXPECT_EQ(looked.size(), 2u + 3u + 2u + 3u + 2u * 40u + 3u);
    EXPECT_EQ(withCracks.keys, looked.keys);
    EXPECT_EQ(withCracks.first, looked.first);
    EXPECT_EQ(withCracks.points, looked.points);
    EXPECT_EQ(withCracks.byLower, looked.byLower);
}

// One crack along a line from (0,0,0) to d: a side through points at the given places along it
// (in the order given, which need not be theirs along the line), and a second side through its
// own points, run back the other way or, where `sameWay`, the same way.
Cracked ringOf(const std::vector<double>& one, const std::vector<double>& other, bool sameWay) {
    Cracked c;
    auto& p = c.cloud.points;
    const CCSGPoint d{10, 3, 1};
    p.push_back({0, 0, 0});
    p.push_back(d);
    const auto side = [&](const std::vector<double>& at) {
        std::vector<int> s{0};
        for (const double t : at) {
            p.push_back(d * t);
            s.push_back(static_cast<int>(p.size()) - 1);
        }
        s.push_back(1);
        return s;
    };
    std::vector<int> a = side(one), b = side(other);
    if (!sameWay) std::reverse(b.begin(), b.end());
    SideUses uses;
    uses.run(a);
    uses.run(b);
    uses.into(c);
    return c;
}

// A crack closes where its two sides run opposite ways, each through its points in their order
// along the line; then, as where it does not and its edges are searched, its edges' stops are
// those looking at every end finds.
TEST(EdgeStops, AlongARingAreTheOtherSidesEndsBetween) {
    const double tol = 1e-9;
    struct Case {
        std::vector<double> one, other;
        bool sameWay, closes;
    };
    const std::vector<Case> cases{
        {{0.13, 0.4, 0.77}, {0.2, 0.55}, false, true},  // the sides' points interleave
        {{0.2, 0.4, 0.6, 0.8}, {0.5}, false, true},     // one point against four
        {{0.5}, {0.5 + 1e-10}, false, true},            // within the tolerance along the line
        {{0.3, 0.6}, {0.45}, true, false},              // both sides run the same way
        {{0.6, 0.3}, {0.45}, false, false},             // a side turns back along the line
        {{0.3}, {0.3, 0.7}, false, false},              // a point of each side at one place, no stop
    };
    for (const Case& k : cases) {
        const Cracked cracked = ringOf(k.one, k.other, k.sameWay);
        const Candidates c = candidatesOf(cracked.cloud);
        const size_t edges = cracked.cloud.edges.size();
        std::vector<std::pair<int, int>> foundOf(edges, {0, 0});
        std::vector<int> found;
        std::vector<char> done(edges, 0);
        StopsAlongCracks(cracked.cloud.edges, cracked.runs, c, tol, nullptr, foundOf, found, done);
        const auto where = ::testing::Message()
                           << k.one.size() << " against " << k.other.size() << " closes " << k.closes;
        EXPECT_EQ(std::count(done.begin(), done.end(), 1), k.closes ? static_cast<long>(edges) : 0) << where;
        const EdgeStops stops = FindStops(cracked.cloud.edges, cracked.cloud.points, c, tol, nullptr, cracked.runs);
        const EdgeStops looked = stopsByLooking(cracked.cloud, c, tol);
        EXPECT_EQ(stops.keys, looked.keys) << where;
        EXPECT_EQ(stops.first, looked.first) << where;
        EXPECT_EQ(stops.points, looked.points) << where;
    }
}

// A rim of many points bunched at one corner of the points' box, far from its only other corner,
// with a stack of points at one place: nodes of the tree whose box is their parent's cut at the
// split hold their points loosely, and one held loosely at the rim parts nothing at that box's
// middle; the stack parts at nothing but its median.
Cloud bunchedCloud() {
    Cloud c;
    auto& p = c.points;
    constexpr int kRim = 1000;
    for (int i = 0; i < kRim; ++i) {
        const double a = 2 * std::numbers::pi * i / kRim;
        p.push_back({std::cos(a), std::sin(a), 0.0});
    }
    const int far = static_cast<int>(p.size());
    p.push_back({1000.0, 1000.0, 0.0});
    const int stack = static_cast<int>(p.size());
    for (int k = 0; k < 24; ++k) p.push_back({0.25, 0.5, 0.0});
    std::set<std::pair<int, int>> edges;
    auto add = [&](int i, int j) { edges.insert({std::min(i, j), std::max(i, j)}); };
    for (int i = 0; i < kRim; ++i) {
        add(i, (i + 1) % kRim);
        add(i, (i + 2) % kRim);
        if (i % 10 == 0) add(far, i);
        if (i % 50 == 0) {
            // A point on the chord, and one on the long edge from the far corner.
            const CCSGPoint& x = p[static_cast<size_t>(i)];
            p.push_back((x + p[static_cast<size_t>(i + 2)]) * 0.5);
            add(static_cast<int>(p.size()) - 1, i + 1);
            p.push_back(x + (p[static_cast<size_t>(far)] - x) * 0.25);
            add(static_cast<int>(p.size()) - 1, i + 1);
        }
    }
    for (int k = 0; k < 24; ++k) add(stack + k, kRim / 2);
    c.edges.assign(edges.begin(), edges.end());
    return c;
}

TEST(EdgeStops, AreEveryEndStrictlyInsideWherePointsBunchInAWideBox) {
    const Cloud cloud = bunchedCloud();
    const Candidates c = candidatesOf(cloud);
    for (const double tol : {0.0, 1e-9, 1e-3}) {
        expectStopsAsLooked(cloud, c, tol);
    }
}

// The search from two points of the tree that passes over them visits every other point within
// the tolerance, each once, and never the two ends, also where points share the ends' coordinates
// and where the two ends are one point.
TEST(EdgeStops, SearchBetweenTwoPointsVisitsEveryOtherNearPointOnce) {
    const Cloud cloud = cloudOf(1e-6);
    const PointTree tree(cloud.points);
    auto distance = [](const CCSGPoint& x, const CCSGPoint& p, const CCSGPoint& q) {
        const CCSGPoint e = q - p, w = x - p;
        const double len2 = e.Dot(e), t = len2 > 0 ? std::clamp(w.Dot(e) / len2, 0.0, 1.0) : 0.0;
        return (w - e * t).Length();
    };
    std::vector<std::pair<int, int>> segments = cloud.edges;
    segments.emplace_back(7, 7);
    for (const double tol : {0.0, 1e-6, 1.0}) {
        for (const auto& [a, b] : segments) {
            std::vector<int> visits(cloud.points.size(), 0);
            tree.OthersNearSegmentBetween(a, b, tol, [&](int i, const CCSGPoint& x) {
                ++visits[static_cast<size_t>(i)];
                EXPECT_EQ(x, cloud.points[static_cast<size_t>(i)]);
            });
            const CCSGPoint p = cloud.points[static_cast<size_t>(a)], q = cloud.points[static_cast<size_t>(b)];
            for (size_t i = 0; i < visits.size(); ++i) {
                const auto where = ::testing::Message() << a << " " << b << " point " << i << " tolerance " << tol;
                if (static_cast<int>(i) == a || static_cast<int>(i) == b)
                    ASSERT_EQ(visits[i], 0) << where;
                else if (distance(cloud.points[i], p, q) <= tol)
                    ASSERT_EQ(visits[i], 1) << where;
                else
                    ASSERT_LE(visits[i], 1) << where;
            }
        }
    }
}

}  // namespace
}  // namespace meru::csgworker
