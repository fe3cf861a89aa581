// The partners of one triangle in a box tree, to find in their order the few that may cut a fragment
// of it. The cuts make long thin fragments whose boxes meet the boxes of many partners far from the
// fragment itself, so the search tests the fragment's triangle against the partners' boxes, and then
// against the partners themselves (a fragment along a circle of walls passes the boxes of many), each
// widened by how far the rounding of the planes, the line and the meeting points of a cut can move
// the meeting of the two.
#pragma once
#include <span>
#include <vector>

#include "meru/csgworker/triangle.h"

namespace meru::csgworker {

// True when the triangle comes within margin of the box (a box widened by margin on every side
// meets it); never false for NaN input.
bool TriangleNearBox(const CCSGPoint v[3], const CCSGPoint& min, const CCSGPoint& max, double margin);

// Three orthonormal axes (to rounding) and the extent of a set of points along each, as the place
// of its middle and its half size: a box that turns with a run of walls around a circle, which a
// box along the coordinate axes does not.
struct OrientedBox {
    CCSGPoint axis[3];
    double centre[3] = {}, half[3] = {};
    bool valid = false;  // false: the box holds everything
};

// The same test for one triangle against many boxes: its separating axes and its extent along
// each are worked out once.
class NearBoxTest {
public:
    NearBoxTest() = default;
    explicit NearBoxTest(const CCSGPoint v[3]);
    bool operator()(const CCSGPoint& min, const CCSGPoint& max, double margin) const;
    // A quicker test on fewer axes (the box's, the triangle's normal and the normals of its edges in
    // its plane): false only when the box stays farther than margin.
    bool MayMeetBox(const CCSGPoint& min, const CCSGPoint& max, double margin) const;
    // The same against an oriented box, on the triangle's edge normals and normal; slop covers the
    // box's axes' departure from square.
    bool MayMeetOriented(const OrientedBox& box, double margin, double slop) const;
    // False when some axes show that the triangle stays farther than margin from the triangle p;
    // never false for NaN input.
    bool NearTriangle(const CCSGPoint p[3], double margin) const;

private:
    // The box's centre c and half sizes h grown by the margin; true when the box's own axes show the
    // triangle farther than the margin.
    bool ApartOnBoxAxes(const CCSGPoint& min, const CCSGPoint& max, double margin, CCSGPoint& c, double h[3]) const;
    // The triangle's normal and the nine crossings of an edge with a box axis.
    CCSGPoint axis_[10], size_[10];  // size_: the magnitudes of axis_'s components
    // The vertices, and the normals of the edges in the plane with the triangle's extent along each.
    CCSGPoint v_[3], across_[3], acrossSize_[3];
    double acrossLo_[3] = {}, acrossHi_[3] = {}, acrossLength_[3] = {};
    double lo_[13] = {}, hi_[13] = {};  // along the box axes, then along axis_
    bool always_ = true;                // NaN input
};

// How far the plane through one of the triangle's vertices, with its normal as computed, may pass
// from a point of the triangle, for coordinates of at most scale in size.
double PlaneSlack(const CCSGTriangle& t, double scale);

class PartnerTree {
public:
    // The partners of t in their order (coplanar ones left out, as no cut uses them); scale bounds
    // the size of every coordinate of the run.
    void Build(const CCSGTriangle& t, std::span<CCSGTriangle* const> partners, double scale);

    // Starts a search for the partners after position `after` in the list that may cut the fragment
    // of t (CutByPartner true); the others cannot.
    void Start(const CCSGTriangle& fragment, int after);
    // The next of them in the list's order; -1 when there is none.
    int Next();

private:
    // The partners in their order, a tree over runs of them: each node keeps the box around its
    // partners' boxes and an oriented box around their corners, so that the search passes over
    // runs far from the fragment.
    struct Entry {
        CCSGPoint min, max;
        double slack;  // PlaneSlack
        double sine;   // |t.n x p.n|
        int position;
        const CCSGTriangle* partner;
    };
    struct Node {
        CCSGPoint min, max;
        OrientedBox turned;  // on the first partner's normal and longest edge
        double slack, sine;  // the largest slack and the smallest sine below
        int last;            // the largest position below
        int left = -1, right = -1;
        int begin = 0, end = 0;  // a leaf's entries
    };

    int BuildNode(int begin, int end);
    OrientedBox TurnedBox(int begin, int end) const;
    // How near the fragment a partner of the sine and slack must come to cut it; infinite when the
    // angle is too small to bound it.
    double Reach(double sine, double slack) const;

    CCSGPoint normal_;  // t's
    double scale_ = 0;
    std::vector<Entry> entries_;
    std::vector<Node> nodes_;
    // The search: the fragment, its slack, a bound on how far its normal is from t's, the position
    // after which it looks, the nodes left and the rest of the leaf it is in.
    const CCSGTriangle* fragment_ = nullptr;
    NearBoxTest near_;
    double fragmentSlack_ = 0, turn_ = 0;
    int after_ = -1;
    bool unsearched_ = false;  // one leaf: every partner after after_
    std::vector<int> stack_;
    int next_ = 0, end_ = 0;
};

}  // namespace meru::csgworker
