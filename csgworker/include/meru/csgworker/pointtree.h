// A k-d tree over a set of points, to find those that lie near a segment without looking at
// every one: the tree adapts to points bunched on a few curves (the rims of a cut), where a
// uniform grid puts hundreds of them into each cell a long edge passes.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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
        Reach r = reachOf(p, q, tol);
        r.rounding = kRounding * std::max({extent_, largest(p), largest(q)});
        const Segment s = segment(p, q, r);
        below(start(s), s, visit);
    }

    // The same for the segment between the points a and b of the tree. Their leaves are known, so
    // the walk goes up from them: only the subtrees beside their paths are tested.
    template <class Visit>
    void NearSegmentBetween(int a, int b, double tol, Visit&& visit) const {
        const int ka = entryOf_[static_cast<size_t>(a)], kb = entryOf_[static_cast<size_t>(b)];
        visitEntry(ka, visit);
        if (kb != ka) visitEntry(kb, visit);
        OthersNearSegmentBetween(a, b, tol, visit);
    }
    // The same but for a and b themselves.
    template <class Visit>
    void OthersNearSegmentBetween(int a, int b, double tol, Visit&& visit) const {
        const int ka = entryOf_[static_cast<size_t>(a)], kb = entryOf_[static_cast<size_t>(b)];
        const Entry& ea = entries_[static_cast<size_t>(ka)];
        const Entry& eb = entries_[static_cast<size_t>(kb)];
        const int la = ea.leaf, lb = eb.leaf;
        const Reach r = reachOf(ea.p, eb.p, tol);
        const size_t axis = static_cast<size_t>(nodes_[static_cast<size_t>(la)].axis);
        if (la == lb) {
            visitAround(la, std::min(ka, kb), std::max(ka, kb), r.lo[axis], r.hi[axis], visit);
        } else {
            visitAround(la, ka, ka, r.lo[axis], r.hi[axis], visit);
            const size_t axisB = static_cast<size_t>(nodes_[static_cast<size_t>(lb)].axis);
            visitAround(lb, kb, kb, r.lo[axisB], r.hi[axisB], visit);
        }
        // Mostly the two ends share a leaf whose part of space holds the segment's grown box: no
        // other point lies there.
        if (la == lb && holds(la, r)) return;
        const Segment s = segment(ea.p, eb.p, r);
        // The lowest node over both leaves: a node's parent comes before it, so the later of the
        // two is never above the other.
        int meet = la;
        for (int other = lb; meet != other;) {
            if (meet > other) std::swap(meet, other);
            other = parent(other);
        }
        for (int leaf : {la, lb})
            for (int at = leaf; at != meet && parent(at) != meet; at = parent(at)) across(at, s, visit);
        // Up to the deepest node whose part of space holds the segment's box.
        for (int at = meet; at != 0 && !holds(at, r); at = parent(at)) across(at, s, visit);
    }

    // Point i's place in the tree's order: points near each other in space are mostly near in it.
    int Place(int i) const { return entryOf_[static_cast<size_t>(i)]; }
    // Point i as the tree holds it.
    const CCSGPoint& Point(int i) const { return entries_[static_cast<size_t>(entryOf_[static_cast<size_t>(i)])].p; }

private:
    // Coordinates by axis: the searches index them by an axis known only at run time.
    using Axes = std::array<double, 3>;
    static Axes axes(const CCSGPoint& p) { return {p.x, p.y, p.z}; }
    struct Node {
        Axes lo{}, hi{};         // the box of the node's points
        CCSGPoint from, to;      // the chord: two of the node's points far apart along the box's widest side
        double radius = 0;       // every point of the node lies within it of the chord
        int begin = 0, end = 0;  // the node's points: entries_[begin, end)
        int left = -1;           // children left, left + 1; -1 for a leaf
        int axis = 0;            // the children part along it: left at or below split, right at or above
        int parent = -1;         // -1 for the root
        double split = 0;
        // The node's part of space, open: the box of the points a search may find below it,
        // bounded by the splits of the nodes above (infinite at the root).
        Axes above{}, below{};
    };
    // A query segment's box grown by the margin, and the margin and rounding the tests allow.
    struct Reach {
        Axes lo, hi;
        double margin, rounding;
    };
    Reach reachOf(const CCSGPoint& p, const CCSGPoint& q, double tol) const {
        // Twice the tolerance: the boxes' test must not drop a point on the limit by a rounding.
        // None for a tolerance that no distance meets.
        const double margin = tol > 0 ? 2 * tol : 0;
        return {{std::min(p.x, q.x) - margin, std::min(p.y, q.y) - margin, std::min(p.z, q.z) - margin},
                {std::max(p.x, q.x) + margin, std::max(p.y, q.y) + margin, std::max(p.z, q.z) + margin},
                margin,
                rounding_};
    }
    // Whether node `at`'s part of space holds the box: no point outside its subtree lies in the box.
    bool holds(int at, const Reach& r) const {
        const Node& n = nodes_[static_cast<size_t>(at)];
        return r.lo[0] > n.below[0] && r.lo[1] > n.below[1] && r.lo[2] > n.below[2] && r.hi[0] < n.above[0] &&
               r.hi[1] < n.above[1] && r.hi[2] < n.above[2];
    }
    // A query segment p + t e (0 <= t <= 1): the reciprocals of e's components (infinite where a
    // component is 0), p moved by the margin down and up (a box's sides are met at
    // (side - from) * inverse; infinite where the component is 0), and the segment's box grown by the margin; for the
    // chords' test, p and e, e's length, its square and the square's reciprocal, and the reach (the margin and the
    // rounding of the projections).
    struct Segment {
        Axes inverse, fromLo, fromHi;
        Axes lo, hi;
        CCSGPoint p, e;
        double length, length2, inverse2, reach;
    };
    // r: the segment's grown box, margin and rounding (above the rounding of a projection among the
    // points and p and q).
    static Segment segment(const CCSGPoint& p, const CCSGPoint& q, const Reach& r);
    // A distance or a projection among points no farther than X from the origin is off by a few
    // roundings of X at most; this is far above that.
    static constexpr double kRounding = 64 * std::numeric_limits<double>::epsilon();
    static double largest(const CCSGPoint& p) { return std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}); }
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
    static constexpr double kHuge = std::numeric_limits<double>::infinity();
    // The box of a set of points: empty (lo above hi) until a point is added.
    struct Box {
        CCSGPoint lo{kHuge, kHuge, kHuge}, hi{-kHuge, -kHuge, -kHuge};
        // The box's side first, as the comparisons are made in one instruction each.
        void add(const CCSGPoint& p) {
            lo = {lower(lo.x, p.x), lower(lo.y, p.y), lower(lo.z, p.z)};
            hi = {higher(hi.x, p.x), higher(hi.y, p.y), higher(hi.z, p.z)};
        }
        static double lower(double side, double v) { return side < v ? side : v; }
        static double higher(double side, double v) { return side > v ? side : v; }
    };
    void build(int at, int begin, int end, int depth, Box box, bool tight, const Axes& below, const Axes& above);
    Box boxOf(int begin, int end) const;
    int part(int begin, int end, double CCSGPoint::*along, double split);
    static void widen(Node& n, int axis, const CCSGPoint& p);
    double leafRadius(const Node& n) const;
    double innerRadius(const Node& n) const;
    // Whether the segment passes within tol of the node's box, axis by axis.
    static bool reaches(const Node& n, const Segment& s) {
        // Most nodes lie apart from the segment's box, which is cheaper to test than its line.
        for (size_t a = 0; a < 3; ++a)
            if (n.hi[a] < s.lo[a] || n.lo[a] > s.hi[a]) return false;
        // Where a component is 0 (in every one where p and q are one point) the box test has
        // decided: its infinite reciprocal and the moved p at infinity give no bound.
        double t0 = 0, t1 = 1;
        for (size_t a = 0; a < 3; ++a) {
            const double s0 = (n.lo[a] - s.fromLo[a]) * s.inverse[a], s1 = (n.hi[a] - s.fromHi[a]) * s.inverse[a];
            t0 = std::max(t0, std::min(s0, s1));
            t1 = std::min(t1, std::max(s0, s1));
        }
        return t0 <= t1 && !apart(n, s);
    }

    int parent(int at) const { return parents_[static_cast<size_t>(at)]; }
    // A leaf's points are in order along its axis: only those within the box's extent on it are
    // visited.
    template <class Visit>
    void visitLeaf(const Node& n, const Axes& lo, const Axes& hi, Visit& visit) const {
        const auto axis = static_cast<size_t>(n.axis);
        const double from = lo[axis], to = hi[axis];
        int k = n.begin;
        while (k < n.end && keys_[static_cast<size_t>(k)] < from) ++k;
        for (; k < n.end && keys_[static_cast<size_t>(k)] <= to; ++k) visitEntry(k, visit);
    }
    // The same in the leaf `at` of the query's ends, which lie at first and last (one place for one
    // end): the points between them, and those on either side out to from and to along the axis.
    // The ends themselves are passed over.
    template <class Visit>
    void visitAround(int at, int first, int last, double from, double to, Visit& visit) const {
        const Node& n = nodes_[static_cast<size_t>(at)];
        for (int k = first - 1; k >= n.begin && keys_[static_cast<size_t>(k)] >= from; --k) visitEntry(k, visit);
        for (int k = first + 1; k < last; ++k) visitEntry(k, visit);
        for (int k = last + 1; k < n.end && keys_[static_cast<size_t>(k)] <= to; ++k) visitEntry(k, visit);
    }
    template <class Visit>
    void visitEntry(int k, Visit& visit) const {
        const Entry& e = entries_[static_cast<size_t>(k)];
        visit(e.id, e.p);
    }
    // Visits the points beside node `at` that the segment may reach: none where the segment's grown
    // box keeps to at's side of the parent's split.
    template <class Visit>
    void across(int at, const Segment& s, Visit& visit) const {
        const Side& side = sides_[static_cast<size_t>(at)];
        const auto axis = static_cast<size_t>(side.axis);
        // A left child's number is odd (the root's children are 1 and 2, and each pair follows).
        const bool left = (at & 1) != 0;
        const double keptTo = left ? side.split - s.hi[axis] : s.lo[axis] - side.split;
        if (keptTo > 0) return;
        below(left ? at + 1 : at - 1, s, visit);
    }
    // Visits the points of the subtree at `at` that the segment may reach.
    template <class Visit>
    void below(int at, const Segment& s, Visit& visit) const {
        int stack[64];
        int depth = 0;
        stack[depth++] = at;
        while (depth > 0) {
            const Node& n = nodes_[static_cast<size_t>(stack[--depth])];
            if (!reaches(n, s)) continue;
            if (n.left < 0) {
                visitLeaf(n, s.lo, s.hi, visit);
                continue;
            }
            stack[depth++] = n.left + 1;
            stack[depth++] = n.left;
        }
    }

    // Whether the node's points lie farther than the reach from the segment, as told by the chord
    // and the radius on two axes: along the segment, and across it towards the chord's middle.
    // Both project the segment and the chord's ends; the test holds whatever way the axis was
    // rounded, and the reach covers the rounding of the projections.
    static bool apart(const Node& n, const Segment& s) {
        const CCSGPoint w0 = n.from - s.p, w1 = n.to - s.p;
        const double reach = n.radius + s.reach;
        const double a0 = w0.Dot(s.e), a1 = w1.Dot(s.e), along = reach * s.length;
        if (std::min(a0, a1) > s.length2 + along || std::max(a0, a1) < -along) return true;
        const CCSGPoint middle = (w0 + w1) * 0.5;
        const CCSGPoint across = middle - s.e * ((a0 + a1) * 0.5 * s.inverse2);
        const double gap = std::min(w0.Dot(across), w1.Dot(across)) - std::max(0.0, s.e.Dot(across));
        return gap > 0 && gap * gap > reach * reach * across.Dot(across);
    }

    struct Entry {
        CCSGPoint p;
        int id;
        int leaf = -1;
    };
    std::vector<Entry> entries_;  // the points, in the order of the nodes
    std::vector<Node> nodes_;
    // While the tree is made: the points given, and in the order of the nodes, and those parted
    // above a split.
    const CCSGPoint* points_ = nullptr;
    std::vector<const CCSGPoint*> order_, aside_;
    std::vector<int> parents_;  // per node, its parent's: the walks up read only these
    // Per node, its parent's split, for the walks up.
    struct Side {
        double split = 0;
        int axis = 0;
    };
    std::vector<Side> sides_;
    std::vector<double> keys_;  // per entry, its coordinate along its leaf's axis
    std::vector<int> entryOf_;  // per point, its place in entries_
    double extent_ = 0;         // the points' largest coordinate
    double rounding_ = 0;       // above the rounding of a distance or a projection among the points
};

}  // namespace meru::csgworker
