// A bounding-volume tree over the ray-test triangles of one operand: a ray visits only the
// triangles whose (slightly widened) boxes it passes, instead of every triangle of its cells.
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "meru/csgworker/largepages.h"
#include "meru/csgworker/raytarget.h"

namespace meru::csgworker {

class RayTree {
public:
    // Indexes the targets (kept by the caller, unchanged while the tree is used). Every box is
    // widened by margin, so that rounding never hides a triangle that RayCrosses accepts.
    void Build(const std::vector<RayTarget>& targets, double margin);

    // Calls f(index) once for every target with a (widened) box of it that meets the ray from
    // origin along dir, the part in front of the origin. Every target that RayCrosses accepts is
    // among them.
    template <class F>
    void ForEachNear(const CCSGPoint& origin, const CCSGPoint& dir, F&& f) {
        Visit(origin, dir, HUGE_VAL, 0, [&](size_t target) {
            f(target);
            return false;
        });
    }

    // True when test(index) is true for a target with a box that comes within grow of the segment
    // from p to q; the search stops at the first.
    template <class Test>
    bool AnyNearSegment(const CCSGPoint& p, const CCSGPoint& q, double grow, Test&& test) {
        return Visit(p, q - p, 1, grow, test);
    }

private:
    // Boxes in single precision, rounded outwards: a node of 32 bytes, two to a cache line.
    struct Node {
        float lo[3], hi[3];
        int first;  // leaf: first entry of leafTarget_; inner node: index of the left child (right follows)
        int count;  // boxes of a leaf; 0 for an inner node
    };
    struct Box;
    void BuildNode(int self, Box* boxes, int first, int count);
    // Calls stop(index) for the targets whose boxes, widened by grow, meet the ray's part from
    // origin to origin + reach dir, each once, until one returns true; returns whether one did.
    template <class Stop>
    bool Visit(const CCSGPoint& origin, const CCSGPoint& dir, double reach, double grow, Stop&& stop);
    bool Meets(const Node& node, const double origin[3], const double inverse[3], const double dir[3], double reach,
               double grow) const;

    std::vector<Node, LargeAllocator<Node>> nodes_;
    std::vector<int, LargeAllocator<int>>
        leafTarget_;              // per box, leaf by leaf, its target (a sliced triangle has several boxes)
    std::vector<unsigned> seen_;  // per target, the stamp of the last query that reported it
    unsigned stamp_ = 0;
};

template <class Stop>
bool RayTree::Visit(const CCSGPoint& origin, const CCSGPoint& dir, double reach, double grow, Stop&& stop) {
    if (nodes_.empty()) return false;
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    const double o[3] = {origin.x, origin.y, origin.z}, d[3] = {dir.x, dir.y, dir.z};
    const double inverse[3] = {1 / d[0], 1 / d[1], 1 / d[2]};
    int stack[128];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--top])];
        if (!Meets(node, o, inverse, d, reach, grow)) continue;
        if (node.count > 0) {
            for (int e = node.first; e < node.first + node.count; ++e) {
                const auto target = static_cast<size_t>(leafTarget_[static_cast<size_t>(e)]);
                if (seen_[target] == stamp_) continue;
                seen_[target] = stamp_;
                if (stop(target)) return true;
            }
        } else {
            stack[top++] = node.first + 1;
            stack[top++] = node.first;
        }
    }
    return false;
}

inline bool RayTree::Meets(const Node& node, const double o[3], const double inverse[3], const double d[3],
                           double reach, double grow) const {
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
    return true;
}

}  // namespace meru::csgworker
