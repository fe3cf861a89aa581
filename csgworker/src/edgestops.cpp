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
    if (left > 0) searchStops(open, c, tol, poller, done, left, foundOf, found);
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
