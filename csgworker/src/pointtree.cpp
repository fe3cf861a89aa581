#include "meru/csgworker/pointtree.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace meru::csgworker {

namespace {

constexpr int kPointLeafSize = 16;
constexpr int kMiddleDepth = 32;
constexpr int kTight = 256;
// Distances to the segment from a to b, or a little more.
class Chord {
public:
    Chord(const CCSGPoint& a, const CCSGPoint& b) : a_(a), d_(b - a) {
        const double dd = d_.Dot(d_);
        inverse_ = dd > 0 ? 1 / dd : 0;
    }
    // The square of x's distance.
    double distance2(const CCSGPoint& x) const {
        const CCSGPoint w = x - a_;
        const CCSGPoint off = w - d_ * std::clamp(w.Dot(d_) * inverse_, 0.0, 1.0);
        return off.Dot(off);
    }

private:
    CCSGPoint a_, d_;
    double inverse_;
};

}  // namespace

PointTree::PointTree(const std::vector<CCSGPoint>& points) {
    if (points.empty()) return;
    entries_.resize(points.size());
    entryOf_.resize(points.size());
    keys_.resize(points.size());
    points_ = points.data();
    order_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) order_[i] = &points[i];
    const Box box = boxOf(0, static_cast<int>(points.size()));
    extent_ = std::max(largest(box.lo), largest(box.hi));
    rounding_ = kRounding * extent_;
    nodes_.reserve(4 * points.size() / kPointLeafSize + 2);
    nodes_.emplace_back();
    build(0, 0, static_cast<int>(points.size()), 0, box, true, {-kHuge, -kHuge, -kHuge}, {kHuge, kHuge, kHuge});
    aside_ = {};
    order_ = {};
    points_ = nullptr;
    parents_.resize(nodes_.size());
    sides_.resize(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        parents_[i] = nodes_[i].parent;
        if (i == 0) continue;
        const Node& up = nodes_[static_cast<size_t>(parents_[i])];
        sides_[i] = {up.split, up.axis};
    }
}

PointTree::Box PointTree::boxOf(int begin, int end) const {
    Box box;
    for (int k = begin; k < end; ++k) box.add(*order_[static_cast<size_t>(k)]);
    return box;
}

// Parts order_[begin, end) into the points below split along the axis and the others; returns
// where the second part begins. The points go one way or the other without a branch (which would
// guess wrong for every other point): each is written to both parts' next places and only its own
// part's place moves on.
int PointTree::part(int begin, int end, double CCSGPoint::*along, double split) {
    const CCSGPoint** const first = order_.data() + begin;
    const size_t count = static_cast<size_t>(end - begin);
    if (aside_.size() < count) aside_.resize(count);
    const CCSGPoint** const aside = aside_.data();
    size_t low = 0;
    for (size_t i = 0; i < count; ++i) {
        const CCSGPoint* const e = first[i];
        first[low] = e;  // low <= i: point i is read already
        aside[i - low] = e;
        low += e->*along < split;
    }
    std::copy(aside, aside + (count - low), first + low);
    return begin + static_cast<int>(low);
}

namespace {

int widestOf(const CCSGPoint& lo, const CCSGPoint& hi) {
    const CCSGPoint size = hi - lo;
    return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
}

double CCSGPoint::*alongOf(int axis) { return axis == 0 ? &CCSGPoint::x : axis == 1 ? &CCSGPoint::y : &CCSGPoint::z; }

}  // namespace

// Fills node `at` with the points order_[begin, end), which the box holds (tightly or not), and
// makes its subtree; a node's children lie side by side. A node's box is the union of its children's.
// The boxes that choose the splits are the points' own below kTight points; above, where the points
// fill space more evenly, the parent's box cut at the split (saving a pass over the points).
void PointTree::build(int at, int begin, int end, int depth, Box box, bool tight, const Axes& below,
                      const Axes& above) {
    Node n;
    n.below = below;
    n.above = above;
    n.begin = begin;
    n.end = end;
    if (end - begin > kPointLeafSize) {
        // The middle of the widest side, so that boxes shrink and stray points get leaves of their own;
        // the median where that leaves a side empty or the tree grows deep.
        int axis = widestOf(box.lo, box.hi);
        int mid = begin;
        if (depth < kMiddleDepth) {
            n.split = (box.lo.*alongOf(axis) + box.hi.*alongOf(axis)) / 2;
            mid = part(begin, end, alongOf(axis), n.split);
            if (!tight && (mid == begin || mid == end)) {
                // The box held the points loosely: their own box's middle parts them.
                box = boxOf(begin, end);
                axis = widestOf(box.lo, box.hi);
                n.split = (box.lo.*alongOf(axis) + box.hi.*alongOf(axis)) / 2;
                mid = part(begin, end, alongOf(axis), n.split);
            }
        }
        double CCSGPoint::*const along = alongOf(axis);
        if (mid == begin || mid == end) {
            mid = begin + (end - begin) / 2;
            std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end,
                             [&](const CCSGPoint* a, const CCSGPoint* b) { return a->*along < b->*along; });
            n.split = order_[static_cast<size_t>(mid)]->*along;
        }
        const bool tightBelow = end - begin <= kTight;
        Box left = box, right = box;
        if (tightBelow) {
            left = boxOf(begin, mid);
            right = boxOf(mid, end);
        } else {
            left.hi.*along = n.split;
            right.lo.*along = n.split;
        }
        n.axis = axis;
        n.left = static_cast<int>(nodes_.size());
        nodes_.emplace_back().parent = at;
        nodes_.emplace_back().parent = at;
        // The left part's points lie at or below the split, the right part's at or above.
        Axes splitAbove = above, splitBelow = below;
        splitAbove[static_cast<size_t>(axis)] = n.split;
        splitBelow[static_cast<size_t>(axis)] = n.split;
        build(n.left, begin, mid, depth + 1, left, tightBelow, below, splitAbove);
        build(n.left + 1, mid, end, depth + 1, right, tightBelow, splitBelow, above);
        // The chord runs between the children's chords' first and last end along the axis.
        const Node& l = nodes_[static_cast<size_t>(n.left)];
        const Node& r = nodes_[static_cast<size_t>(n.left + 1)];
        n.from = n.to = l.from;
        for (const CCSGPoint* p : {&l.to, &r.from, &r.to}) widen(n, axis, *p);
        n.radius = innerRadius(n);
        for (size_t k = 0; k < 3; ++k) {
            n.lo[k] = std::min(l.lo[k], r.lo[k]);
            n.hi[k] = std::max(l.hi[k], r.hi[k]);
        }
    } else {
        // The leaf's own box; its points in order along the box's widest side (by insertion: they
        // are a few), as keys and indices first, then written out once.
        const Box own = tight ? box : boxOf(begin, end);
        n.lo = axes(own.lo);
        n.hi = axes(own.hi);
        n.axis = widestOf(own.lo, own.hi);
        const auto a = static_cast<size_t>(n.axis);
        std::pair<double, int> sorted[kPointLeafSize];
        const int count = end - begin;
        for (int k = 0; k < count; ++k) {
            const int id = static_cast<int>(order_[static_cast<size_t>(begin + k)] - points_);
            const std::pair<double, int> key{axes(points_[id])[a], id};
            int j = k;
            for (; j > 0 && sorted[j - 1].first > key.first; --j) sorted[j] = sorted[j - 1];
            sorted[j] = key;
        }
        for (int k = 0; k < count; ++k) {
            const auto [key, id] = sorted[k];
            const auto place = static_cast<size_t>(begin + k);
            entries_[place] = {points_[id], id, at};
            keys_[place] = key;
            entryOf_[static_cast<size_t>(id)] = begin + k;
        }
        // The chord from the first point along the axis to the last.
        n.from = entries_[static_cast<size_t>(begin)].p;
        n.to = entries_[static_cast<size_t>(end - 1)].p;
        n.radius = leafRadius(n);
    }
    n.parent = nodes_[static_cast<size_t>(at)].parent;
    nodes_[static_cast<size_t>(at)] = n;
}

// Moves an end of n's chord to p where p lies beyond it along the axis.
void PointTree::widen(Node& n, int axis, const CCSGPoint& p) {
    const auto a = static_cast<size_t>(axis);
    if (axes(p)[a] < axes(n.from)[a]) n.from = p;
    if (axes(p)[a] > axes(n.to)[a]) n.to = p;
}

// The largest distance of a leaf's points from its chord.
double PointTree::leafRadius(const Node& n) const {
    const Chord chord(n.from, n.to);
    double r2 = 0;
    for (int k = n.begin; k < n.end; ++k) r2 = std::max(r2, chord.distance2(entries_[static_cast<size_t>(k)].p));
    return std::sqrt(r2) + rounding_;
}

// A radius around n's chord that holds its children's points: a child's chord lies no farther from
// n's than its ends do.
double PointTree::innerRadius(const Node& n) const {
    const Chord chord(n.from, n.to);
    double r = 0;
    for (int c = n.left; c <= n.left + 1; ++c) {
        const Node& child = nodes_[static_cast<size_t>(c)];
        r = std::max(r, std::sqrt(std::max(chord.distance2(child.from), chord.distance2(child.to))) + child.radius);
    }
    return r + rounding_;
}

PointTree::Segment PointTree::segment(const CCSGPoint& p, const CCSGPoint& q, const Reach& r) {
    const CCSGPoint e = q - p;
    auto inverse = [](double v) { return v == 0 ? std::numeric_limits<double>::infinity() : 1.0 / v; };
    const double margin = r.margin;
    const double length2 = e.Dot(e);
    // Along an axis where the segment keeps its coordinate the box test has decided: the moved
    // p is put at infinity, so that the side's parameters are infinite, never 0 times infinity.
    auto lowSide = [&](double from, double v) { return v == 0 ? -kHuge : from + margin; };
    auto highSide = [&](double from, double v) { return v == 0 ? kHuge : from - margin; };
    return {{inverse(e.x), inverse(e.y), inverse(e.z)},
            {lowSide(p.x, e.x), lowSide(p.y, e.y), lowSide(p.z, e.z)},
            {highSide(p.x, e.x), highSide(p.y, e.y), highSide(p.z, e.z)},
            r.lo,
            r.hi,
            p,
            e,
            std::sqrt(length2),
            length2,
            1 / length2,
            margin + r.rounding};
}

}  // namespace meru::csgworker
