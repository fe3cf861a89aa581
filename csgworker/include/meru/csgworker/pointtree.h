// A k-d tree over a set of points, to find those that lie near a segment without looking at
// every one: the tree adapts to points bunched on a few curves (the rims of a cut), where a
// uniform grid puts hundreds of them into each cell a long edge passes.
#pragma once
#include <vector>

#include "meru/csgworker/point.h"

namespace meru::csgworker {

class PointTree {
public:
    explicit PointTree(const std::vector<CCSGPoint>& points);

    // Calls visit(i) for every point i (an index into the points given) whose distance to the
    // segment from p to q may be tol or less: every such point, each once, and maybe a few more.
    template <class Visit>
    void NearSegment(const CCSGPoint& p, const CCSGPoint& q, double tol, Visit&& visit) const {
        if (!nodes_.empty()) walk(0, p, q - p, tol, visit);
    }

private:
    struct Node {
        CCSGPoint lo, hi;        // the box of the node's points
        int begin = 0, end = 0;  // the node's points: order_[begin, end)
        int left = -1;           // children left, left + 1; -1 for a leaf
    };
    void build(int at, int begin, int end);
    // Whether the segment p + t e (0 <= t <= 1) passes within tol of the node's box, axis by axis.
    static bool reaches(const Node& n, const CCSGPoint& p, const CCSGPoint& e, double tol);

    template <class Visit>
    void walk(int at, const CCSGPoint& p, const CCSGPoint& e, double tol, Visit& visit) const {
        const Node& n = nodes_[static_cast<size_t>(at)];
        if (!reaches(n, p, e, tol)) return;
        if (n.left < 0) {
            for (int k = n.begin; k < n.end; ++k) visit(order_[static_cast<size_t>(k)]);
            return;
        }
        walk(n.left, p, e, tol, visit);
        walk(n.left + 1, p, e, tol, visit);
    }

    const std::vector<CCSGPoint>& points_;
    std::vector<int> order_;
    std::vector<Node> nodes_;
};

}  // namespace meru::csgworker
