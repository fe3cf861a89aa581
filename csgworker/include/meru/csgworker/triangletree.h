// A tree over a set of triangles, to find those that may come within a margin of a query triangle
// in steps that grow with how many do, not with how many share its box or the cells it passes
// through. Each node keeps the box around its triangles on the coordinate axes and one turned with
// them (along their longest edge and the mean of their normals): the sides of a cylinder placed off
// the axes have boxes far larger than themselves, and long thin triangles fill every cell of a grid
// coarse enough to hold them, but a run of them side by side lies in a thin turned box, which a
// triangle that crosses the run elsewhere passes by.
#pragma once
#include <vector>

#include "meru/csgworker/point.h"

namespace meru::csgworker {

class TriangleTree {
public:
    // The triangles corners[i] (three corners each); margin, how near a query triangle they are
    // still found, must be well above the rounding of the coordinates (a few units in the last
    // place of the largest).
    TriangleTree(const std::vector<const CCSGPoint*>& corners, double margin);

    // Every triangle within margin of v, and some farther, each once, in no set order. A triangle
    // with a corner that is not finite is found by every query, and a query with one finds every
    // triangle.
    void Query(const CCSGPoint v[3], std::vector<int>& out);

    size_t Size() const { return corners_.size(); }

private:
    struct Node {
        CCSGPoint min, max;  // on the coordinate axes
        CCSGPoint axis[3];   // the turned box's axes, orthonormal to rounding
        double lo[3] = {}, hi[3] = {};
        bool turned = false;  // false: the turned box is not tested
        int right = -1;       // -1 for a leaf; the left child follows its parent
        int begin = 0, end = 0;
    };

    int Build(int begin, int end, const std::vector<CCSGPoint>& centroids);
    void Bound(Node& node) const;
    bool NearTurned(const CCSGPoint v[3], const Node& node) const;

    std::vector<const CCSGPoint*> corners_;
    std::vector<int> order_;  // the finite triangles, each leaf's a run of them
    // One of order_'s triangles: its box, its unit normal and its corners' extent along it.
    struct Entry {
        CCSGPoint min, max, normal;
        double lo = 0, hi = 0;
    };
    std::vector<Entry> entries_;
    std::vector<int> unbounded_;  // those with a corner that is not finite
    std::vector<Node> nodes_;
    double margin_ = 0;
    std::vector<int> stack_;
};

}  // namespace meru::csgworker
