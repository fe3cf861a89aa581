// A k-d tree over a set of points, to find those that lie near a segment without looking at
// every one: the tree adapts to points bunched on a few curves (the rims of a cut), where a
// uniform grid puts hundreds of them into each cell a long edge passes.
#pragma once
#include <algorithm>
#include <array>
#include <vector>

#include "meru/csgworker/point.h"

namespace meru::csgworker {

class PointTree {
public:
    explicit PointTree(const std::vector<CCSGPoint>& points);

    // Calls visit(i, point) for every point i (an index into the points given) whose distance to
    // the segment from p to q may be tol or less: every such point, each once, and maybe a few more.
    template <class Visit>
    void NearSegment(const CCSGPoint& p, const CCSGPoint& q, double tol, Visit&& visit) const {
        if (nodes_.empty()) return;
        const Segment s = segment(p, q, tol);
        int stack[64];
        int depth = 0;
        stack[depth++] = start(s);
        while (depth > 0) {
            const Node& n = nodes_[static_cast<size_t>(stack[--depth])];
            if (!reaches(n, s)) continue;
            if (n.left < 0) {
                for (int k = n.begin; k < n.end; ++k) {
                    const Entry& e = entries_[static_cast<size_t>(k)];
                    visit(e.id, e.p);
                }
                continue;
            }
            stack[depth++] = n.left + 1;
            stack[depth++] = n.left;
        }
    }

private:
    // Coordinates by axis: the searches index them by an axis known only at run time.
    using Axes = std::array<double, 3>;
    static Axes axes(const CCSGPoint& p) { return {p.x, p.y, p.z}; }
    struct Node {
        Axes lo{}, hi{};         // the box of the node's points
        int begin = 0, end = 0;  // the node's points: entries_[begin, end)
        int left = -1;           // children left, left + 1; -1 for a leaf
        int axis = 0;            // the children part along it: left at or below split, right at or above
        double split = 0;
    };
    // A query segment p + t e (0 <= t <= 1): the reciprocals of e's components (infinite where a
    // component is 0), p moved by the margin down and up (a box's sides are met at
    // (side - from) * inverse), and the segment's box grown by the margin.
    struct Segment {
        Axes inverse, fromLo, fromHi;
        Axes lo, hi;
    };
    static Segment segment(const CCSGPoint& p, const CCSGPoint& q, double tol);
    // The deepest node whose part of space holds the segment's box: no point outside it lies there.
    int start(const Segment& s) const {
        int at = 0;
        for (;;) {
            const Node& n = nodes_[static_cast<size_t>(at)];
            if (n.left < 0) return at;
            if (s.hi[static_cast<size_t>(n.axis)] < n.split)
                at = n.left;
            else if (s.lo[static_cast<size_t>(n.axis)] > n.split)
                at = n.left + 1;
            else
                return at;
        }
    }
    void build(int at, int begin, int end, int depth);
    // Whether the segment passes within tol of the node's box, axis by axis.
    static bool reaches(const Node& n, const Segment& s) {
        // Most nodes lie apart from the segment's box, which is cheaper to test than its line.
        for (size_t a = 0; a < 3; ++a)
            if (n.hi[a] < s.lo[a] || n.lo[a] > s.hi[a]) return false;
        // Where a component is 0 (in every one where p and q are one point) the box test has
        // decided: its infinite reciprocal gives no bound inside the grown sides; p on a grown side
        // (twice the tolerance off the box) may give a NaN, which the comparisons pass over or
        // which empties the range.
        double t0 = 0, t1 = 1;
        for (size_t a = 0; a < 3; ++a) {
            const double s0 = (n.lo[a] - s.fromLo[a]) * s.inverse[a], s1 = (n.hi[a] - s.fromHi[a]) * s.inverse[a];
            t0 = std::max(t0, std::min(s0, s1));
            t1 = std::min(t1, std::max(s0, s1));
        }
        return t0 <= t1;
    }

    struct Entry {
        CCSGPoint p;
        int id;
    };
    std::vector<Entry> entries_;  // the points, in the order of the nodes
    std::vector<Node> nodes_;
};

}  // namespace meru::csgworker
