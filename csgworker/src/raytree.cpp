#include "meru/csgworker/raytree.h"

#include <algorithm>
#include <cmath>

namespace meru::csgworker {

namespace {

constexpr int kRayLeafSize = 8;

float below(double v) {
    float f = static_cast<float>(v);
    return static_cast<double>(f) > v ? std::nextafter(f, -HUGE_VALF) : f;
}

float above(double v) {
    float f = static_cast<float>(v);
    return static_cast<double>(f) < v ? std::nextafter(f, HUGE_VALF) : f;
}

}  // namespace

// A target of the tree under construction: its box in single precision rounded outwards and the
// length of its longest edge; the items are reordered in place, leaf by leaf.
struct RayTree::Item {
    float lo[3], hi[3];
    int target;
    double longest;
    float Centre(int axis) const { return (lo[axis] + hi[axis]) / 2; }
};

void RayTree::Build(std::span<const RayTarget> targets, double margin) {
    targets_ = targets;
    margin_ = margin;
    nodes_.clear();
    leafTarget_.clear();
    if (targets.empty()) return;
    std::vector<Item, LargeAllocator<Item>> items(targets.size());
    for (size_t n = 0; n < targets.size(); ++n) {
        const RayTarget& t = targets[n];
        Item& item = items[n];
        for (int a = 0; a < 3; ++a) {
            item.lo[a] = below(std::min({t.V[0][a], t.V[1][a], t.V[2][a]}) - margin);
            item.hi[a] = above(std::max({t.V[0][a], t.V[1][a], t.V[2][a]}) + margin);
        }
        item.target = static_cast<int>(n);
        item.longest = 0;
        for (int k = 0; k < 3; ++k) item.longest = std::max(item.longest, (t.V[(k + 1) % 3] - t.V[k]).Length());
    }
    // Every leaf holds two targets or more (one alone is the root): the nodes fit, unmoved.
    nodes_.reserve(items.size() + 1);
    nodes_.resize(1);
    BuildNode(0, items.data(), 0, static_cast<int>(items.size()));
    leafTarget_.resize(items.size());
    for (size_t n = 0; n < items.size(); ++n) leafTarget_[n] = items[n].target;
}

void RayTree::BuildNode(int self, Item* items, int first, int count) {
    float lo[3], hi[3], clo[3], chi[3];
    for (int a = 0; a < 3; ++a) {
        lo[a] = clo[a] = HUGE_VALF;
        hi[a] = chi[a] = -HUGE_VALF;
    }
    Item* const begin = items + first;
    for (const Item* b = begin; b != begin + count; ++b)
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], b->lo[a]);
            hi[a] = std::max(hi[a], b->hi[a]);
            clo[a] = std::min(clo[a], b->Centre(a));
            chi[a] = std::max(chi[a], b->Centre(a));
        }
    Node node{};
    std::copy(lo, lo + 3, node.lo);
    std::copy(hi, hi + 3, node.hi);
    FrameNode(node, begin, count);
    if (count <= kRayLeafSize) {
        node.first = first;
        node.count = count;
        nodes_[static_cast<size_t>(self)] = node;
        return;
    }
    // Halves by count along the widest spread of the box centres: depth log2(n) whatever the shape.
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (chi[a] - clo[a] > chi[axis] - clo[axis]) axis = a;
    const int half = count / 2;
    std::nth_element(begin, begin + half, begin + count, [axis](const Item& p, const Item& q) {
        const float cp = p.Centre(axis), cq = q.Centre(axis);
        return cp != cq ? cp < cq : p.target < q.target;
    });
    node.first = static_cast<int>(nodes_.size());
    node.count = 0;
    nodes_[static_cast<size_t>(self)] = node;
    nodes_.resize(nodes_.size() + 2);
    BuildNode(node.first, items, first, half);
    BuildNode(node.first + 1, items, first + half, count - half);
}

// The slabs of the node's longest triangle: its normal, and the direction in its plane across its
// longest edge. They hold every vertex of the node, widened by the margin; a node without a usable
// triangle (no area, or NaN) gets slabs that exclude nothing.
void RayTree::FrameNode(Node& node, const Item* items, int count) const {
    node.flat = false;
    for (int k = 0; k < 2; ++k) {
        node.from[k] = -HUGE_VALF;
        node.to[k] = HUGE_VALF;
        std::fill(node.axis[k], node.axis[k] + 3, 0.0f);
    }
    const Item* longest =
        std::max_element(items, items + count, [](const Item& p, const Item& q) { return p.longest < q.longest; });
    const RayTarget& t = targets_[static_cast<size_t>(longest->target)];
    int edge = 0;
    for (int k = 1; k < 3; ++k)
        if ((t.V[(k + 1) % 3] - t.V[k]).Length() > (t.V[(edge + 1) % 3] - t.V[edge]).Length()) edge = k;
    const CCSGPoint normal = (t.V[1] - t.V[0]).Cross(t.V[2] - t.V[0]).Normalized();
    const CCSGPoint across = normal.Cross(t.V[(edge + 1) % 3] - t.V[edge]).Normalized();
    const CCSGPoint axes[2] = {normal, across};
    for (int k = 0; k < 2; ++k) {
        // The axis as stored, single precision: the slab is measured along it.
        const CCSGPoint a{static_cast<float>(axes[k].x), static_cast<float>(axes[k].y), static_cast<float>(axes[k].z)};
        if (!(std::fabs(a.Length() - 1) < 1e-6)) return;  // no area, or NaN
        double from = HUGE_VAL, to = -HUGE_VAL;
        for (const Item* i = items; i != items + count; ++i)
            for (const CCSGPoint& v : targets_[static_cast<size_t>(i->target)].V) {
                from = std::min(from, v.Dot(a));
                to = std::max(to, v.Dot(a));
            }
        if (!(from <= to)) return;
        for (int c = 0; c < 3; ++c) node.axis[k][c] = static_cast<float>(a[c]);
        node.from[k] = below(from - 2 * margin_);
        node.to[k] = above(to + 2 * margin_);
    }
    const CCSGPoint first{node.axis[0][0], node.axis[0][1], node.axis[0][2]};
    node.flat = std::all_of(items, items + count, [&](const Item& i) {
        return std::fabs(targets_[static_cast<size_t>(i.target)].n.Dot(first)) > kFlatDot;
    });
}

}  // namespace meru::csgworker
