// The points that lie on the open edges of a set of faces: the stops at which the closing pass
// cuts each edge so that it meets the edges running the other way.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "meru/csgworker/point.h"
#include "meru/csgworker/poller.h"

namespace meru::csgworker {

// An edge between two points, whichever way it runs: the lower index in the high half.
inline uint64_t EdgeKey(int a, int b) {
    const auto lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
    return static_cast<uint64_t>(lo) << 32 | hi;
}

// A point's index mixed: not linear, so that the mixes of a few points seldom add up to 0 or to
// one another's sum (the balance of a point's edges out and in).
inline uint64_t MixIndex(int i) {
    const uint64_t h = static_cast<uint64_t>(i) * 0x9e3779b97f4a7c15ull;
    return (h ^ (h >> 29)) * 0xbf58476d1ce4e5b9ull;
}

// The ends of the open edges, ascending.
struct Candidates {
    std::vector<int> ids;
    std::vector<CCSGPoint> at;  // the points of ids, in their order
    std::vector<int> of;        // per point, its place in ids; -1 for a point that ends no open edge
};

// The points strictly inside each cut edge (within the tolerance), in order from the edge's
// lower index to its higher one; edges without such points are left out.
struct EdgeStops {
    std::vector<uint64_t> keys;  // ascending
    std::vector<int> first;      // per key, its first point in points; one more at the end
    std::vector<int> points;
    std::vector<int> byLower;  // per point, its first key as the edge's lower end; one more at the end
    static constexpr std::ptrdiff_t kFew = 8;

    size_t size() const { return keys.size(); }
    bool empty() const { return keys.empty(); }
    // The range of the edge's points, empty when the edge is not cut.
    std::pair<const int*, const int*> of(int a, int b) const {
        const auto lo = static_cast<size_t>(std::min(a, b));
        if (lo + 1 >= byLower.size()) return {nullptr, nullptr};
        // Mostly a point ends no cut edge or a few, looked at in turn; a corner of a fan ends
        // thousands: searched by halves.
        const uint64_t key = EdgeKey(a, b);
        const auto begin = keys.begin() + byLower[lo], end = keys.begin() + byLower[lo + 1];
        auto at = begin;
        if (end - begin > kFew)
            at = std::lower_bound(begin, end, key);
        else
            while (at != end && *at < key) ++at;
        if (at == end || *at != key) return {nullptr, nullptr};
        const auto k = static_cast<size_t>(at - keys.begin());
        return {points.data() + first[k], points.data() + first[k + 1]};
    }
};

// The stops of each open edge (given once as (lower index, higher index), ascending): the ends of
// open edges (c) other than its own that lie strictly inside it within tol, in order along it.
EdgeStops FindStops(const std::vector<std::pair<int, int>>& open, const std::vector<CCSGPoint>& points,
                    const Candidates& c, double tol, Poller* poller);

}  // namespace meru::csgworker
