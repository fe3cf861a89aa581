#include "meru/csgworker/raytree.h"

#include <algorithm>
#include <cmath>

namespace meru::csgworker {

namespace {
constexpr int kLeafSize = 4;
}

namespace {

constexpr int kMaxSlices = 16;

struct Slice {
    double lo[3], hi[3];
};

// The box of the triangle's part between the planes x[axis] = from and x[axis] = to.
void sliceBox(const RayTarget& t, int axis, double from, double to, Slice& p) {
    for (int a = 0; a < 3; ++a) {
        p.lo[a] = HUGE_VAL;
        p.hi[a] = -HUGE_VAL;
    }
    auto take = [&](const CCSGPoint& x) {
        for (int a = 0; a < 3; ++a) {
            p.lo[a] = std::min(p.lo[a], x[a]);
            p.hi[a] = std::max(p.hi[a], x[a]);
        }
    };
    for (int i = 0; i < 3; ++i) {
        const CCSGPoint& u = t.V[i];
        const CCSGPoint& v = t.V[(i + 1) % 3];
        if (u[axis] >= from && u[axis] <= to) take(u);
        for (double plane : {from, to})
            if ((u[axis] - plane) * (v[axis] - plane) < 0)
                take(u + (v - u) * ((plane - u[axis]) / (v[axis] - u[axis])));
    }
}

float below(double v) {
    float f = static_cast<float>(v);
    return static_cast<double>(f) > v ? std::nextafter(f, -HUGE_VALF) : f;
}

float above(double v) {
    float f = static_cast<float>(v);
    return static_cast<double>(f) < v ? std::nextafter(f, HUGE_VALF) : f;
}

}  // namespace

// A box of the tree under construction, in single precision rounded outwards; the boxes are
// reordered in place, leaf by leaf.
struct RayTree::Box {
    float lo[3], hi[3];
    int target;
    float Centre(int axis) const { return (lo[axis] + hi[axis]) / 2; }
};

namespace {

// A triangle whose box is far larger than itself (a long sliver lying across the axes, as in the
// fan of a cylinder's cap) is entered as slices along its longest axis, so that a ray passing
// near it does not meet its whole box.
template <class Box>
void addSlices(const RayTarget& t, int index, double margin, std::vector<Box, LargeAllocator<Box>>& out) {
    double lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
        lo[a] = std::min({t.V[0][a], t.V[1][a], t.V[2][a]});
        hi[a] = std::max({t.V[0][a], t.V[1][a], t.V[2][a]});
    }
    const double d[3] = {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
    const double surface = 2 * (d[0] * d[1] + d[1] * d[2] + d[2] * d[0]);
    const double area = (t.V[1] - t.V[0]).Cross(t.V[2] - t.V[0]).Length() / 2;
    int slices = 1;
    if (area > 0 && surface > 8 * area)
        slices = static_cast<int>(std::min<double>(kMaxSlices, std::ceil(surface / (8 * area))));
    const int axis = d[0] >= d[1] && d[0] >= d[2] ? 0 : d[1] >= d[2] ? 1 : 2;
    for (int s = 0; s < slices; ++s) {
        Slice p{};
        if (slices == 1) {
            std::copy(lo, lo + 3, p.lo);
            std::copy(hi, hi + 3, p.hi);
        } else {
            const double from = s == 0 ? lo[axis] : lo[axis] + d[axis] * s / slices;
            const double to = s == slices - 1 ? hi[axis] : lo[axis] + d[axis] * (s + 1) / slices;
            sliceBox(t, axis, from, to, p);
            if (!(p.lo[0] <= p.hi[0])) continue;  // a slice the rounding left empty: its neighbours cover it
        }
        Box& b = out.emplace_back();
        for (int a = 0; a < 3; ++a) {
            b.lo[a] = below(p.lo[a] - margin);
            b.hi[a] = above(p.hi[a] + margin);
        }
        b.target = index;
    }
}

}  // namespace

void RayTree::Build(const std::vector<RayTarget>& targets, double margin) {
    nodes_.clear();
    leafTarget_.clear();
    seen_.assign(targets.size(), 0);
    stamp_ = 0;
    if (targets.empty()) return;
    std::vector<Box, LargeAllocator<Box>> boxes;
    boxes.reserve(targets.size());
    for (size_t n = 0; n < targets.size(); ++n) addSlices(targets[n], static_cast<int>(n), margin, boxes);
    // Every leaf holds two boxes or more (one box alone is the root): the nodes fit, unmoved.
    nodes_.reserve(boxes.size() + 1);
    nodes_.resize(1);
    BuildNode(0, boxes.data(), 0, static_cast<int>(boxes.size()));
    leafTarget_.resize(boxes.size());
    for (size_t n = 0; n < boxes.size(); ++n) leafTarget_[n] = boxes[n].target;
}

void RayTree::BuildNode(int self, Box* boxes, int first, int count) {
    float lo[3], hi[3], clo[3], chi[3];
    for (int a = 0; a < 3; ++a) {
        lo[a] = clo[a] = HUGE_VALF;
        hi[a] = chi[a] = -HUGE_VALF;
    }
    Box* const begin = boxes + first;
    for (const Box* b = begin; b != begin + count; ++b)
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], b->lo[a]);
            hi[a] = std::max(hi[a], b->hi[a]);
            clo[a] = std::min(clo[a], b->Centre(a));
            chi[a] = std::max(chi[a], b->Centre(a));
        }
    Node node{};
    std::copy(lo, lo + 3, node.lo);
    std::copy(hi, hi + 3, node.hi);
    if (count <= kLeafSize) {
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
    std::nth_element(begin, begin + half, begin + count, [axis](const Box& p, const Box& q) {
        const float cp = p.Centre(axis), cq = q.Centre(axis);
        return cp != cq ? cp < cq : p.target < q.target;
    });
    node.first = static_cast<int>(nodes_.size());
    node.count = 0;
    nodes_[static_cast<size_t>(self)] = node;
    nodes_.resize(nodes_.size() + 2);
    BuildNode(node.first, boxes, first, half);
    BuildNode(node.first + 1, boxes, first + half, count - half);
}

}  // namespace meru::csgworker
