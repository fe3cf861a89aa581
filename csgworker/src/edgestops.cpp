#include "meru/csgworker/edgestops.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "meru/csgworker/pointtree.h"

namespace meru::csgworker {

// The tree is made over the ends of the open edges alone, after the joins: the points joined to
// others are no longer looked at. The edges are searched in the tree's order of their lower ends,
// so that the walks go through the tree's memory once rather than at random; their stops are
// then gathered in the edges' order.
EdgeStops FindStops(const std::vector<std::pair<int, int>>& open, const std::vector<CCSGPoint>& points,
                    const Candidates& c, double tol, Poller* poller) {
    const PointTree tree(c.at);
    // The edges by the place of their lower end in the tree (a counting sort).
    std::vector<int> order(open.size());
    {
        std::vector<int> start(c.ids.size() + 1, 0);
        for (const auto& e : open) ++start[static_cast<size_t>(tree.Place(c.of[static_cast<size_t>(e.first)])) + 1];
        for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
        for (size_t k = 0; k < open.size(); ++k)
            order[static_cast<size_t>(
                start[static_cast<size_t>(tree.Place(c.of[static_cast<size_t>(open[k].first)]))]++)] =
                static_cast<int>(k);
    }
    // Per edge, its first stop in found and their count.
    std::vector<std::pair<int, int>> foundOf(open.size(), {0, 0});
    std::vector<int> found;
    found.reserve(open.size() / 2);
    const double far2 = 4 * tol * tol;  // beyond it the distance is above tol whatever the rounding
    std::vector<std::pair<double, int>> on;
    for (const int k : order) {
        if (poller) poller->tick(512);
        const auto [a, b] = open[static_cast<size_t>(k)];
        const int ta = c.of[static_cast<size_t>(a)], tb = c.of[static_cast<size_t>(b)];
        const CCSGPoint& p = tree.Point(ta);
        const CCSGPoint& q = tree.Point(tb);
        const CCSGPoint e = q - p;
        const double len2 = e.Dot(e);
        on.clear();
        // The same tests as the parameter's and the distance's below, without their division and root
        // for the many points that lie off the segment, and without a branch that guesses wrong
        // half the time: the square of the distance from the line times len2 is w.w len2 - along^2,
        // off by less than 16 roundings of w.w len2, and a point the exact tests keep lies within
        // tol and 5 roundings of |w| of the line; the screen allows 64 roundings.
        const double screen = 64 * std::numeric_limits<double>::epsilon() * len2;
        const double farLine = far2 * len2;
        const auto near = [&on, &c, p, e, len2, farLine, screen, far2, tol](int j, const CCSGPoint& x) {
            const CCSGPoint w = x - p;
            const double along = w.Dot(e);
            const double ww = w.Dot(w);
            // All three below 0 (the signs of the differences are exact): along > 0, along < len2,
            // and the point near the line.
            const double worst =
                std::max(std::max(-along, along - len2), ww * len2 - along * along - (farLine + screen * ww));
            if (!(worst < 0)) return;
            const double s = along / len2;
            if (s <= 0 || s >= 1) return;
            const CCSGPoint off = w - e * s;
            const double off2 = off.Dot(off);
            if (!(off2 <= far2) || !(std::sqrt(off2) <= tol)) return;
            on.emplace_back(s, c.ids[static_cast<size_t>(j)]);  // the edge's own ends are not visited
        };
        tree.OthersNearSegmentBetween(ta, tb, tol, near);
        if (on.empty()) continue;
        std::sort(on.begin(), on.end());
        foundOf[static_cast<size_t>(k)] = {static_cast<int>(found.size()), static_cast<int>(on.size())};
        for (const auto& [s, v] : on) found.push_back(v);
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
