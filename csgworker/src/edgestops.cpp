#include "meru/csgworker/edgestops.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "meru/csgworker/cracks.h"
#include "meru/csgworker/pointtree.h"

namespace meru::csgworker {

namespace {

// The stops of the edges not done, searched in a tree over every end of an open edge. The tree is
// made after the joins: the points joined to others are no longer looked at. The edges are searched
// in the tree's order of their lower ends, so that the walks go through the tree's memory once
// rather than at random.
void searchStops(const std::vector<std::pair<int, int>>& open, const Candidates& c, double tol, Poller* poller,
                 const std::vector<char>& done, size_t left, std::vector<std::pair<int, int>>& foundOf,
                 std::vector<int>& found) {
    const PointTree tree(c.at);
    // The edges by the place of their lower end in the tree (a counting sort).
    std::vector<int> order(left);
    {
        std::vector<int> start(c.ids.size() + 1, 0);
        const auto placeOf = [&](size_t k) {
            return static_cast<size_t>(tree.Place(c.of[static_cast<size_t>(open[k].first)]));
        };
        for (size_t k = 0; k < open.size(); ++k)
            if (!done[k]) ++start[placeOf(k) + 1];
        for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
        for (size_t k = 0; k < open.size(); ++k)
            if (!done[k]) order[static_cast<size_t>(start[placeOf(k)]++)] = static_cast<int>(k);
    }
    std::vector<std::pair<double, int>> on;
    for (const int k : order) {
        if (poller) poller->tick(512);
        const auto [a, b] = open[static_cast<size_t>(k)];
        const int ta = c.of[static_cast<size_t>(a)], tb = c.of[static_cast<size_t>(b)];
        const CCSGPoint& p = tree.Point(ta);
        const StopTest stop(p, tree.Point(tb) - p, tol);
        on.clear();
        tree.OthersNearSegmentBetween(ta, tb, tol, [&](int j, const CCSGPoint& x) {
            double s;
            if (stop(x, s)) on.emplace_back(s, c.ids[static_cast<size_t>(j)]);  // not the edge's own ends
        });
        if (on.empty()) continue;
        std::sort(on.begin(), on.end());
        foundOf[static_cast<size_t>(k)] = {static_cast<int>(found.size()), static_cast<int>(on.size())};
        for (const auto& [s, v] : on) found.push_back(v);
    }
}

// The ends of open edges within the box of the edges not done, grown by twice the tolerance: no
// other end can be a stop of theirs. Where the cracks closed around most of the result, the
// search's tree is made over far fewer points.
Candidates candidatesNear(const std::vector<std::pair<int, int>>& open, const std::vector<char>& done,
                          const std::vector<CCSGPoint>& points, const Candidates& c, double tol) {
    constexpr double kHuge = std::numeric_limits<double>::infinity();
    CCSGPoint lo{kHuge, kHuge, kHuge}, hi{-kHuge, -kHuge, -kHuge};
    for (size_t k = 0; k < open.size(); ++k) {
        if (done[k]) continue;
        for (const int end : {open[k].first, open[k].second}) {
            const CCSGPoint& x = points[static_cast<size_t>(end)];
            lo = {std::min(lo.x, x.x), std::min(lo.y, x.y), std::min(lo.z, x.z)};
            hi = {std::max(hi.x, x.x), std::max(hi.y, x.y), std::max(hi.z, x.z)};
        }
    }
    const double margin = 2 * tol;
    lo = lo - CCSGPoint{margin, margin, margin};
    hi = hi + CCSGPoint{margin, margin, margin};
    Candidates near;
    near.of.assign(c.of.size(), -1);
    for (size_t i = 0; i < c.ids.size(); ++i) {
        const CCSGPoint& x = c.at[i];
        // A point with a coordinate that is not a number is kept: the search decides on it as before.
        if (x.x < lo.x || x.x > hi.x || x.y < lo.y || x.y > hi.y || x.z < lo.z || x.z > hi.z) continue;
        near.of[static_cast<size_t>(c.ids[i])] = static_cast<int>(near.ids.size());
        near.ids.push_back(c.ids[i]);
        near.at.push_back(x);
    }
    return near;
}

}  // namespace

// The stops are gathered in the edges' order.
EdgeStops FindStops(const std::vector<std::pair<int, int>>& open, const std::vector<CCSGPoint>& points,
                    const Candidates& c, double tol, Poller* poller, const std::vector<int8_t>& runs) {
    // Per edge, its first stop in found and their count.
    std::vector<std::pair<int, int>> foundOf(open.size(), {0, 0});
    std::vector<int> found;
    found.reserve(open.size() / 2);
    std::vector<char> done(open.size(), 0);
    if (!runs.empty()) StopsAlongCracks(open, runs, c, tol, poller, foundOf, found, done);
    const auto left = static_cast<size_t>(std::count(done.begin(), done.end(), 0));
    if (left == open.size()) {
        searchStops(open, c, tol, poller, done, left, foundOf, found);
    } else if (left > 0) {
        const Candidates near = candidatesNear(open, done, points, c, tol);
        searchStops(open, near, tol, poller, done, left, foundOf, found);
    }
    // Gathered in the edges' order, which is the keys' (the edges are ascending).
    EdgeStops stops;
    stops.points.reserve(found.size());
    stops.first.push_back(0);
    for (size_t k = 0; k < open.size(); ++k) {
        const auto [from, count] = foundOf[k];
        if (count == 0) continue;
        stops.keys.push_back(EdgeKey(open[k].first, open[k].second));
        stops.points.insert(stops.points.end(), found.begin() + from, found.begin() + from + count);
        stops.first.push_back(static_cast<int>(stops.points.size()));
    }
    stops.byLower.assign(points.size() + 1, 0);
    for (uint64_t key : stops.keys) ++stops.byLower[(key >> 32) + 1];
    for (size_t i = 1; i < stops.byLower.size(); ++i) stops.byLower[i] += stops.byLower[i - 1];
    return stops;
}

}  // namespace meru::csgworker
