// The worker's triangle: vertices, derived geometry and the per-triangle state of the Boolean run.
#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "meru/csgworker/point.h"

namespace meru::csgworker {

inline constexpr double kLargest = std::numeric_limits<double>::max();

// Two of the result's points closer than this, relative to the size of their coordinates, are one
// point to the closing pass. A piece of a cut thinner than that is left out: the closing pass joins
// its corners or puts them into its neighbours' sides. Any thicker piece stays, however thin, since
// leaving it out would open the result.
inline constexpr double kJoinRelative = 1e-11;

// How far a face shared with the other operand is moved off it, along its normal, for the cut.
inline constexpr double kCoplanarShift = 0.000001;

// Where an edge meets the partner's plane.
enum EdgeCode : int { kAtStart = 0, kAtEnd = 1, kInsideEdge = 2, kNoMeeting = 3 };

// Class codes of the classification.
enum TriangleClass : int { kUndecided = 0, kAOutside = 1, kAInside = 2, kBOutside = 3, kBInside = 4 };

struct TriangleQuality {
    double a = 0, b = 0, c = 0, s = 0;
    double alpha[3] = {0, 0, 0};
    double r = 0, R = 0, ratio = 0;
};

struct SplitPieces;

class CCSGTriangle {
public:
    CCSGTriangle() = default;
    CCSGTriangle(const CCSGPoint& p, const CCSGPoint& q, const CCSGPoint& r);

    void ComputeNormal();
    void ComputeCentroid();
    void ComputeBox();
    // Normal, centroid and box from the current vertices.
    void Refresh();
    // Side lengths, angles and the ratio of inner to outer circle radius, from the vertices.
    TriangleQuality Quality() const;
    // Set and return the degenerate flag: for the pieces of a cut, one whose height over its longest
    // side is below kJoinRelative times its largest coordinate; for an operand's triangles, one
    // without area.
    bool TestDegenerate();
    bool TestWithoutArea();

    // Meeting of the line p1 + u (p2 - p1) with the plane of t; false when parallel.
    static bool IntersectEdge(const CCSGPoint& p1, const CCSGPoint& p2, const CCSGTriangle& t, double& u);
    void EdgeIntersections(const CCSGTriangle& t);
    // 0: no vertex below t's plane, 1: none above, 3: both sides.
    int SideOfPlane(const CCSGTriangle& t) const;
    void ParamsT(const CCSGPoint& linePoint, const CCSGPoint& lineDir);
    // Cuts by the current edge codes; returns the case result (0: not cut).
    int Split(SplitPieces& out) const;

    bool RayHits(const CCSGPoint& origin, const CCSGPoint& dir) const;

    void Flip();
    void ShiftAlongNormal();
    void ShiftAgainstNormal();
    void UndoShift();
    void ShiftCoplanar(int code);

    // Geometry.
    CCSGPoint V[3];
    CCSGPoint n;  // face normal (the per-vertex normals are always equal to it)
    CCSGPoint boxMin, boxMax, centroid;

    // Working state of the Boolean run: the wide fields first, the small ones packed at the end (a
    // run keeps hundreds of thousands of triangles).
    double edgeParam[3] = {0, 0, 0};
    double intervalMin = 0, intervalMax = 0;
    int partnerFirst = 0, partnerCount = 0;  // other operand's triangles whose boxes overlap, in the run's list
    int serial = 0;
    std::array<std::int8_t, 6> cellRange{};  // the grid cells the box touches: lowest i, j, k, highest i, j, k
    std::int8_t edgeCode[3] = {0, 0, 0};
    std::int8_t coplanar = 0;  // 1 same orientation, 2 opposite, 3 both
    std::int8_t shift = 0;     // 0 in place, 1 along the normal, 2 against it
    std::int8_t operand = 0;   // 1 A, 2 B
    std::int8_t cls = kUndecided;
    bool inComponent = false;
    bool classified = false;
    bool degenerate = false;
};

// The children of one cut, in order; count 0 with result 1 removes the triangle.
struct SplitPieces {
    int count = 0;
    std::array<CCSGTriangle, 3> child;
};

struct Line {
    bool found = false;
    CCSGPoint point, dir;
};

bool BoxesOverlap(const CCSGTriangle& t1, const CCSGTriangle& t2);
// Whether a side of p lies in q's plane, p's third corner off it, while q crosses p's plane: an
// edge of the other solid resting on q. Neither triangle crosses the other, and where q is flat
// on an axis their boxes only touch, yet q must be cut along that edge: the faces at a knife edge
// lie on either side of q, and q is inside the other solid on one side of it only.
bool KnifeEdgeOn(const CCSGTriangle& q, const CCSGTriangle& p);
// Farther apart than this, relative to their largest coordinate, two triangles cannot cut each
// other: the planes, lines and meeting points of a cut are off by a few roundings only.
inline constexpr double kApartRelative = 1e-8;
// The pairs the split tries: boxes that overlap, or that touch where one rests a knife edge on
// the other, and the triangles themselves no farther apart than a cut's rounding can bridge.
bool MayCutEachOther(const CCSGTriangle& a, const CCSGTriangle& b);
Line Intersection(const CCSGTriangle& q, const CCSGTriangle& p);
std::optional<double> ProjectOnLine(const CCSGPoint& x, const CCSGPoint& linePoint, const CCSGPoint& lineDir);

struct Point2 {
    double u = 0, v = 0;
};
bool PointInTriangle2D(Point2 p, Point2 a, Point2 b, Point2 c);
bool SegmentsCross2D(Point2 p0, Point2 p1, Point2 q0, Point2 q1);
// Overlap of two triangles whose planes coincide, in a's plane.
bool CoplanarOverlap(const CCSGTriangle& a, const CCSGTriangle& b);

// Whether two corners of q lie within the joining distance of the line common to q's and p's planes:
// p's plane then runs along that side of q, and cutting q by it would leave at most a piece thinner
// than the joining distance, whose corners the closing pass could not tell apart. Of a side facet
// made of two triangles, the second runs so along the sides the first has just cut.
bool SideAlongCutLine(const CCSGTriangle& q, const CCSGTriangle& p);

// The pair test of the split: piece q against partner p. Returns false when q stays as it is;
// true when q is replaced by out's children (possibly none).
bool CutByPartner(CCSGTriangle& q, CCSGTriangle& p, SplitPieces& out);

}  // namespace meru::csgworker
