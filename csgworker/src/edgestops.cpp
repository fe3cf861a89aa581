#include "meru/csgworker/edgestops.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "meru/csgworker/cracks.h"
#include "meru/csgworker/pointtree.h"

namespace meru::csgworker {

namespace {

// The stops of the edges not done, searched in a tree over the ends c (every end of an open edge
// that can be one of their stops). The tree is made after the joins: the points joined to others
// are no longer looked at. The edges are searched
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

// The boxes of the edges not done, grown by twice the tolerance: no end outside them can be a stop
// of theirs. Looked up by the box around them all and, where that holds most ends, by a coarse grid
// whose cells are marked where a box reaches.
class EdgeBoxes {
public:
    EdgeBoxes(const std::vector<std::pair<int, int>>& open, const std::vector<char>& done,
              const std::vector<CCSGPoint>& points, double tol) {
        const CCSGPoint margin{2 * tol, 2 * tol, 2 * tol};
        for (size_t k = 0; k < open.size(); ++k) {
            if (done[k]) continue;
            const CCSGPoint& a = points[static_cast<size_t>(open[k].first)];
            const CCSGPoint& b = points[static_cast<size_t>(open[k].second)];
            const CCSGPoint boxLo = CCSGPoint{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - margin;
            const CCSGPoint boxHi = CCSGPoint{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + margin;
            boxes_.emplace_back(boxLo, boxHi);
            lo_ = {std::min(lo_.x, boxLo.x), std::min(lo_.y, boxLo.y), std::min(lo_.z, boxLo.z)};
            hi_ = {std::max(hi_.x, boxHi.x), std::max(hi_.y, boxHi.y), std::max(hi_.z, boxHi.z)};
        }
    }
    // Whether x lies in the box around them all; a point with a coordinate that is not a number is
    // kept, the search decides on it.
    bool inBox(const CCSGPoint& x) const {
        return !(x.x < lo_.x || x.x > hi_.x || x.y < lo_.y || x.y > hi_.y || x.z < lo_.z || x.z > hi_.z);
    }
    // Marks the grid's cells: each box adds one to its cells by its eight corners in a table of
    // differences, which running sums along the three axes turn into counts per cell.
    void markCells() {
        const CCSGPoint size = hi_ - lo_;
        scale_ = {size.x > 0 ? kCells / size.x : 0, size.y > 0 ? kCells / size.y : 0, size.z > 0 ? kCells / size.z : 0};
        constexpr int n = kCells + 1;
        std::vector<int> count(static_cast<size_t>(n * n * n), 0);
        for (const auto& [boxLo, boxHi] : boxes_) {
            const Cell from = cellOf(boxLo), to = cellOf(boxHi);
            for (int corner = 0; corner < 8; ++corner) {
                const int x = corner & 1 ? to[0] + 1 : from[0], y = corner & 2 ? to[1] + 1 : from[1];
                const int z = corner & 4 ? to[2] + 1 : from[2];
                count[static_cast<size_t>((x * n + y) * n + z)] +=
                    std::popcount(static_cast<unsigned>(corner)) % 2 ? -1 : 1;
            }
        }
        // Along an axis of stride s, each cell adds the one before it where it is not first on its row.
        for (const int stride : {n * n, n, 1})
            for (int row = 0; row < n * n * n; row += n * stride)
                for (int i = row + stride; i < row + n * stride; ++i)
                    count[static_cast<size_t>(i)] += count[static_cast<size_t>(i - stride)];
        marked_.resize(static_cast<size_t>(kCells * kCells * kCells));
        for (int x = 0; x < kCells; ++x)
            for (int y = 0; y < kCells; ++y)
                for (int z = 0; z < kCells; ++z)
                    marked_[static_cast<size_t>((x * kCells + y) * kCells + z)] =
                        count[static_cast<size_t>((x * n + y) * n + z)] > 0;
    }
    // Whether x, in the box around them all, lies in a marked cell.
    bool inCells(const CCSGPoint& x) const {
        if (!(x.x >= lo_.x && x.y >= lo_.y && x.z >= lo_.z)) return true;
        const Cell c = cellOf(x);
        return marked_[static_cast<size_t>((c[0] * kCells + c[1]) * kCells + c[2])] != 0;
    }

private:
    static constexpr int kCells = 32;  // along each axis
    static constexpr double kHuge = std::numeric_limits<double>::infinity();
    using Cell = std::array<int, 3>;
    // The same rounding for the boxes' corners and the points keeps the cells in order.
    int index(double v, double lo, double scale) const {
        const double at = (v - lo) * scale;
        return at >= kCells ? kCells - 1 : at > 0 ? static_cast<int>(at) : 0;
    }
    Cell cellOf(const CCSGPoint& p) const {
        return {index(p.x, lo_.x, scale_.x), index(p.y, lo_.y, scale_.y), index(p.z, lo_.z, scale_.z)};
    }
    std::vector<std::pair<CCSGPoint, CCSGPoint>> boxes_;
    CCSGPoint lo_{kHuge, kHuge, kHuge}, hi_{-kHuge, -kHuge, -kHuge}, scale_;
    std::vector<char> marked_;
};

// The ends of open edges that may be stops of the edges not done. Where the cracks closed around
// most of the result, the search's tree is made over far fewer points.
Candidates candidatesNear(const std::vector<std::pair<int, int>>& open, const std::vector<char>& done,
                          const std::vector<CCSGPoint>& points, const Candidates& c, double tol) {
    EdgeBoxes boxes(open, done, points, tol);
    std::vector<int> inside;
    for (size_t i = 0; i < c.ids.size(); ++i)
        if (boxes.inBox(c.at[i])) inside.push_back(static_cast<int>(i));
    if (2 * inside.size() > c.ids.size()) {
        boxes.markCells();
        std::erase_if(inside, [&](int i) { return !boxes.inCells(c.at[static_cast<size_t>(i)]); });
    }
    Candidates near;
    near.of.assign(c.of.size(), -1);
    near.ids.reserve(inside.size());
    near.at.reserve(inside.size());
    for (const int i : inside) {
        near.of[static_cast<size_t>(c.ids[static_cast<size_t>(i)])] = static_cast<int>(near.ids.size());
        near.ids.push_back(c.ids[static_cast<size_t>(i)]);
        near.at.push_back(c.at[static_cast<size_t>(i)]);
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
    // Gathered in the edges' order, which is the keys' (the edges are ascending), into arrays made
    // at their size (counted first) and filled in place.
    EdgeStops stops;
    stops.searched = left > 0;
    size_t cut = 0, total = 0;
    for (const auto& [from, count] : foundOf) {
        cut += count != 0;
        total += static_cast<size_t>(count);
    }
    stops.keys.resize(cut);
    stops.first.resize(cut + 1);
    stops.points.resize(total);
    uint64_t* keyAt = stops.keys.data();
    int* firstAt = stops.first.data();
    int* pointAt = stops.points.data();
    *firstAt = 0;
    for (size_t k = 0; k < open.size(); ++k) {
        const auto [from, count] = foundOf[k];
        if (count == 0) continue;
        *keyAt++ = EdgeKey(open[k].first, open[k].second);
        pointAt = std::copy_n(found.data() + from, count, pointAt);
        *++firstAt = static_cast<int>(pointAt - stops.points.data());
    }
    stops.byLower.assign(points.size() + 1, 0);
    for (uint64_t key : stops.keys) ++stops.byLower[(key >> 32) + 1];
    for (size_t i = 1; i < stops.byLower.size(); ++i) stops.byLower[i] += stops.byLower[i - 1];
    return stops;
}

}  // namespace meru::csgworker
