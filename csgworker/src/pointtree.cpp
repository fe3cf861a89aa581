#include "meru/csgworker/pointtree.h"

#include <algorithm>

namespace meru::csgworker {

namespace {

constexpr int kLeafSize = 8;

}  // namespace

PointTree::PointTree(const std::vector<CCSGPoint>& points) : points_(points) {
    if (points.empty()) return;
    order_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) order_[i] = static_cast<int>(i);
    nodes_.reserve(4 * points.size() / kLeafSize + 2);
    nodes_.emplace_back();
    build(0, 0, static_cast<int>(points.size()));
}

// Fills node `at` with order_[begin, end) and makes its subtree; a node's children lie side by side.
void PointTree::build(int at, int begin, int end) {
    Node n;
    n.lo = n.hi = points_[static_cast<size_t>(order_[static_cast<size_t>(begin)])];
    n.begin = begin;
    n.end = end;
    for (int k = begin; k < end; ++k) {
        const CCSGPoint& v = points_[static_cast<size_t>(order_[static_cast<size_t>(k)])];
        n.lo = {std::min(n.lo.x, v.x), std::min(n.lo.y, v.y), std::min(n.lo.z, v.z)};
        n.hi = {std::max(n.hi.x, v.x), std::max(n.hi.y, v.y), std::max(n.hi.z, v.z)};
    }
    if (end - begin > kLeafSize) {
        // Split at the median of the widest side.
        const CCSGPoint size = n.hi - n.lo;
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        const int mid = begin + (end - begin) / 2;
        std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end, [&](int a, int b) {
            return points_[static_cast<size_t>(a)][axis] < points_[static_cast<size_t>(b)][axis];
        });
        n.left = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
        nodes_.emplace_back();
        nodes_[static_cast<size_t>(at)] = n;
        build(n.left, begin, mid);
        build(n.left + 1, mid, end);
        return;
    }
    nodes_[static_cast<size_t>(at)] = n;
}

PointTree::Segment PointTree::segment(const CCSGPoint& p, const CCSGPoint& q, double tol) {
    const CCSGPoint e = q - p;
    auto inverse = [](double v) { return v == 0 ? 0.0 : 1.0 / v; };
    // Twice the tolerance: the boxes' test must not drop a point on the limit by a rounding.
    return {p, e, {inverse(e.x), inverse(e.y), inverse(e.z)}, 2 * tol};
}

}  // namespace meru::csgworker
