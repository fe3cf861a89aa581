#include "meru/csgworker/pointtree.h"

#include <algorithm>
#include <limits>

namespace meru::csgworker {

namespace {

constexpr int kLeafSize = 8;
constexpr int kMiddleDepth = 32;

}  // namespace

PointTree::PointTree(const std::vector<CCSGPoint>& points) {
    if (points.empty()) return;
    entries_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) entries_[i] = {points[i], static_cast<int>(i)};
    nodes_.reserve(4 * points.size() / kLeafSize + 2);
    nodes_.emplace_back();
    build(0, 0, static_cast<int>(points.size()), 0);
}

// Fills node `at` with entries_[begin, end) and makes its subtree; a node's children lie side by
// side.
void PointTree::build(int at, int begin, int end, int depth) {
    Node n;
    const auto first = entries_.begin() + begin, last = entries_.begin() + end;
    CCSGPoint lo = first->p, hi = first->p;
    n.begin = begin;
    n.end = end;
    for (auto e = first; e != last; ++e) {
        const CCSGPoint& v = e->p;
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    n.lo = axes(lo);
    n.hi = axes(hi);
    if (end - begin > kLeafSize) {
        const CCSGPoint size = hi - lo;
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        // The middle of the widest side, so that boxes shrink and stray points get leaves of their own;
        // the median where that leaves a side empty or the tree grows deep.
        double CCSGPoint::*const along = axis == 0 ? &CCSGPoint::x : axis == 1 ? &CCSGPoint::y : &CCSGPoint::z;
        auto mid = first;
        if (depth < kMiddleDepth) {
            n.split = (lo.*along + hi.*along) / 2;
            mid = std::partition(first, last, [&](const Entry& e) { return e.p.*along < n.split; });
        }
        if (mid == first || mid == last) {
            mid = first + (end - begin) / 2;
            std::nth_element(first, mid, last, [&](const Entry& a, const Entry& b) { return a.p.*along < b.p.*along; });
            n.split = mid->p.*along;
        }
        n.axis = axis;
        n.left = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
        nodes_.emplace_back();
        nodes_[static_cast<size_t>(at)] = n;
        build(n.left, begin, static_cast<int>(mid - entries_.begin()), depth + 1);
        build(n.left + 1, static_cast<int>(mid - entries_.begin()), end, depth + 1);
        return;
    }
    nodes_[static_cast<size_t>(at)] = n;
}

PointTree::Segment PointTree::segment(const CCSGPoint& p, const CCSGPoint& q, double tol) {
    const CCSGPoint e = q - p;
    auto inverse = [](double v) { return v == 0 ? std::numeric_limits<double>::infinity() : 1.0 / v; };
    // Twice the tolerance: the boxes' test must not drop a point on the limit by a rounding.
    const double margin = 2 * tol;
    const Axes lo{std::min(p.x, q.x) - margin, std::min(p.y, q.y) - margin, std::min(p.z, q.z) - margin};
    const Axes hi{std::max(p.x, q.x) + margin, std::max(p.y, q.y) + margin, std::max(p.z, q.z) + margin};
    return {{inverse(e.x), inverse(e.y), inverse(e.z)},
            {p.x + margin, p.y + margin, p.z + margin},
            {p.x - margin, p.y - margin, p.z - margin},
            lo,
            hi};
}

}  // namespace meru::csgworker
