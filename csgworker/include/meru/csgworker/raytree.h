// A bounding-volume tree over the ray-test triangles of one operand: a ray visits only the
// triangles whose (slightly widened) bounds it passes, instead of every triangle of its cells.
#pragma once
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "meru/csgworker/largepages.h"
#include "meru/csgworker/raytarget.h"

namespace meru::csgworker {

class RayTree {
public:
    // Indexes the targets (kept by the caller, unchanged while the tree is used). Every bound is
    // widened by margin, so that rounding never hides a triangle that RayCrosses accepts.
    void Build(std::span<const RayTarget> targets, double margin);

    // Calls f(index) once for every target in a node whose (widened) bounds meet the ray from
    // origin along dir, the part in front of the origin. Every target that RayCrosses accepts is
    // among them.
    template <class F>
    void ForEachNear(const CCSGPoint& origin, const CCSGPoint& dir, F&& f) {
        Visit(origin, dir, HUGE_VAL, 0, [&](size_t target) {
            f(target);
            return false;
        });
    }

    // True when test(index) is true for a target in a node whose bounds come within grow of the
    // segment from p to q; the search stops at the first.
    template <class Test>
    bool AnyNearSegment(const CCSGPoint& p, const CCSGPoint& q, double grow, Test&& test) {
        return Visit(p, q - p, 1, grow, test);
    }

    // The same, passing over the nodes whose targets all lie parallel to the unit normal: their
    // normals within 0.01 of it (or of its opposite), which the test is to take as parallel.
    template <class Test>
    bool AnyNearSegmentOffPlane(const CCSGPoint& p, const CCSGPoint& q, double grow, const CCSGPoint& normal,
                                Test&& test) {
        return Visit(p, q - p, 1, grow, test, &normal);
    }

private:
    // Each node is bounded twice, both in single precision rounded outwards: by its box, and by two
    // slabs across the plane and across the longest edge of its longest triangle. The slabs hold
    // the long thin triangles of a fan (a cylinder's cap) tight, which no box does: a node of
    // neighbouring slivers is a thin wedge, whose box spans most of the cap.
    struct Node {
        float lo[3], hi[3];
        int first;  // leaf: first entry of leafTarget_; inner node: index of the left child (right follows)
        int count;  // targets of a leaf; 0 for an inner node
        float axis[2][3];
        float from[2], to[2];  // the slabs along axis; infinite when the node has no usable axis
        bool flat;             // every target's normal within 0.005 of the first axis (or its opposite)
    };
    struct Item;
    void BuildNode(int self, Item* items, int first, int count);
    void FrameNode(Node& node, const Item* items, int count) const;
    // Calls stop(index) for the targets in the nodes whose bounds, widened by grow, meet the
    // ray's part from origin to origin + reach dir, each once, until one returns true; returns
    // whether one did.
    template <class Stop>
    bool Visit(const CCSGPoint& origin, const CCSGPoint& dir, double reach, double grow, Stop&& stop,
               const CCSGPoint* offPlane = nullptr);
    static bool Meets(const Node& node, const double origin[3], const double inverse[3], const double dir[3],
                      double reach, double grow);

    std::span<const RayTarget> targets_;
    double margin_ = 0;
    std::vector<Node, LargeAllocator<Node>> nodes_;
    std::vector<int, LargeAllocator<int>> leafTarget_;  // the targets, leaf by leaf
};

// Normals within 0.005 of one another: 1 - cos 0.005 is 1.25e-5. Two such steps stay within 0.01.
inline constexpr double kFlatDot = 1 - 1.25e-5;

template <class Stop>
bool RayTree::Visit(const CCSGPoint& origin, const CCSGPoint& dir, double reach, double grow, Stop&& stop,
                    const CCSGPoint* offPlane) {
    if (nodes_.empty()) return false;
    const double o[3] = {origin.x, origin.y, origin.z}, d[3] = {dir.x, dir.y, dir.z};
    const double inverse[3] = {1 / d[0], 1 / d[1], 1 / d[2]};
    int stack[128];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--top])];
        if (offPlane && node.flat &&
            std::fabs(offPlane->x * node.axis[0][0] + offPlane->y * node.axis[0][1] + offPlane->z * node.axis[0][2]) >
                kFlatDot)
            continue;
        if (!Meets(node, o, inverse, d, reach, grow)) continue;
        if (node.count > 0) {
            for (int e = node.first; e < node.first + node.count; ++e)
                if (stop(static_cast<size_t>(leafTarget_[static_cast<size_t>(e)]))) return true;
        } else {
            stack[top++] = node.first + 1;
            stack[top++] = node.first;
        }
    }
    return false;
}

// The box gives the ray's part inside it; the slabs are then tested against that part's ends.
inline bool RayTree::Meets(const Node& node, const double o[3], const double inverse[3], const double d[3],
                           double reach, double grow) {
    double near = 0, far = reach;  // the ray's part in front of the origin, up to reach
    for (int a = 0; a < 3; ++a) {
        const double lo = node.lo[a] - grow, hi = node.hi[a] + grow;
        if (d[a] == 0) {
            if (o[a] < lo || o[a] > hi) return false;
            continue;
        }
        double t0 = (lo - o[a]) * inverse[a], t1 = (hi - o[a]) * inverse[a];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (!(near <= far)) return false;
    }
    for (int k = 0; k < 2; ++k) {
        const float* a = node.axis[k];
        const double at = o[0] * a[0] + o[1] * a[1] + o[2] * a[2];
        const double along = d[0] * a[0] + d[1] * a[1] + d[2] * a[2];
        const double p = at + along * near, q = at + along * far;
        // The axes are of unit length within 1e-6: the widening along them is grow at most 2 grow.
        if (std::max(p, q) < node.from[k] - 2 * grow || std::min(p, q) > node.to[k] + 2 * grow) return false;
    }
    return true;
}

}  // namespace meru::csgworker
