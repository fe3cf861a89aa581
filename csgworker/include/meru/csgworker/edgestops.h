// The points that lie on the open edges of a set of faces: the stops at which the closing pass
// cuts each edge so that it meets the edges running the other way.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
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
    bool searched = false;     // some edges' stops were searched for, not found along their cracks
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

// Whether a point lies strictly inside the segment from p to p + e within tol, and where along it.
class StopTest {
public:
    StopTest(const CCSGPoint& p, const CCSGPoint& e, double tol)
        : p_(p), e_(e), len2_(e.Dot(e)), far2_(4 * tol * tol), farLine_(far2_ * len2_),
          screen_(64 * std::numeric_limits<double>::epsilon() * len2_), tol_(tol) {}
    // True when x is a stop, with s its place from 0 at p to 1 at p + e.
    bool operator()(const CCSGPoint& x, double& s) const {
        const CCSGPoint w = x - p_;
        const double along = w.Dot(e_);
        const double ww = w.Dot(w);
        // The same tests as the parameter's and the distance's below, without their division and
        // root for the many points that lie off the segment, and without a branch that guesses
        // wrong half the time: the square of the distance from the line times len2 is
        // w.w len2 - along^2, off by less than 16 roundings of w.w len2, and a point the exact
        // tests keep lies within tol and 5 roundings of |w| of the line; the screen allows 64
        // roundings. All three below 0 (the signs of the differences are exact): along > 0,
        // along < len2, and the point near the line.
        const double worst =
            std::max(std::max(-along, along - len2_), ww * len2_ - along * along - (farLine_ + screen_ * ww));
        if (!(worst < 0)) return false;
        s = along / len2_;
        if (s <= 0 || s >= 1) return false;
        const CCSGPoint off = w - e_ * s;
        const double off2 = off.Dot(off);
        return off2 <= far2_ && std::sqrt(off2) <= tol_;  // beyond far2 the distance is above tol
    }

private:
    CCSGPoint p_, e_;
    double len2_, far2_, farLine_, screen_, tol_;
};

// The stops of each open edge (given once as (lower index, higher index), ascending): the ends of
// open edges (c) other than its own that lie strictly inside it within tol, in order along it.
// runs, where given, tells per edge how the faces use it (see StopsAlongCracks): the edges of the
// cracks that close are then cut without searching.
EdgeStops FindStops(const std::vector<std::pair<int, int>>& open, const std::vector<CCSGPoint>& points,
                    const Candidates& c, double tol, Poller* poller, const std::vector<int8_t>& runs = {});

}  // namespace meru::csgworker
