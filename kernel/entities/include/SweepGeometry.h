// The geometry of sweeping a planar profile, apart from the face classes: the frame of an
// extrusion, the side quadrilaterals of its loops, and for a revolution the number of angular
// segments, the rotations about the axis and the sense in which the profile sweeps. The B-rep
// solids build their faces from these; each quadrilateral says whether the face must be flipped
// so that its normal points out of the solid.
#pragma once
#include <array>
#include <vector>

#include "CVec3.h"
#include "MRISOExport.h"

namespace mriso {

struct SideQuad {
    std::array<CVec3, 4> corners;
    bool flip = false;
};

using ColumnMatrix = std::array<double, 16>;  // OpenGL column-major

// Directions, axes and sweep lengths shorter than this are refused.
constexpr double kSweepMinimum = 1e-10;

struct ExtrusionFrame {
    CVec3 vector;           // the profile is moved by this
    CVec3 unit;             // vector / length
    bool reversed = false;  // the profile normal points against the vector
};

// False when the direction or the length is (nearly) zero or not finite.
MRISO_API bool MakeExtrusionFrame(const CVec3& direction, double length, const CVec3& profileNormal,
                                  ExtrusionFrame& frame);
// Whether an inner loop runs the same way as the outer loop: their unit normals equal within 0.001
// per component.
MRISO_API bool RunsLikeOuter(const CVec3& loopNormal, const CVec3& outerNormal);
// Sides of the outer loop: (Pi, Pi+1, Pi+1 + V, Pi + V), flipped when reversed.
MRISO_API void OuterExtrusionSides(const std::vector<CVec3>& loop, const ExtrusionFrame& frame,
                                   std::vector<SideQuad>& out);
// Sides of an inner loop: (Pi + V, Pi+1 + V, Pi+1, Pi), flipped when the loop's unit normal equals
// the outer loop's (0.001 per component) exactly when the extrusion is reversed.
MRISO_API void InnerExtrusionSides(const std::vector<CVec3>& loop, const CVec3& loopNormal, const CVec3& outerNormal,
                                   const ExtrusionFrame& frame, std::vector<SideQuad>& out);

// The loop as its swept sides follow it: a tip where the loop runs straight back along itself is
// left out, as the end faces leave it out (it holds no area), so that the sides there do not cover
// each other with edges no end face meets. Any other loop comes back as it is.
MRISO_API std::vector<CVec3> SideLoop(const std::vector<CVec3>& loop);

// Angular segments of a revolution: slices * |angle| / 360 truncated, at least 1 (a turn the other
// way is as fine as one the usual way).
MRISO_API int RevolutionSegments(double angle, int slices);
// The loops of a revolution's profile (outer first, then the holes, in the plane with normal n)
// made wide enough that the mesh of segments turned by stepDegrees each holds the whole true
// surface: a flat side between two turned copies of a point runs inside the circle the point
// sweeps, closest at half the step, by the factor cos(step / 2). So every point on a side that
// faces away from the axis moves out along its radius by 1 / cos(step / 2); points on sides that
// face the axis stay, as the mesh of such a side already lies beyond the true one. A point between a
// side that faces away and one that faces the axis is held twice, as it is and moved out, joined
// along its radius. Corners held twice in a row come back once. The mesh of the widened loops is
// what a Boolean removes when the true solid is to be removed entirely.
MRISO_API std::vector<std::vector<CVec3>> EnclosingRevolutionLoops(const std::vector<std::vector<CVec3>>& loops,
                                                                   const CVec3& n, const CVec3& o, const CVec3& a,
                                                                   double stepDegrees);
// Rotation by degrees about the line through o with direction a, in the precision of the OpenGL
// matrix stack.
MRISO_API ColumnMatrix AxisRotation(const CVec3& o, const CVec3& a, double degrees);
MRISO_API CVec3 Rotated(const ColumnMatrix& m, const CVec3& p);

struct RevolutionSense {
    bool reversed = false;  // the profile normal points where the farthest point sweeps
    bool crossing = false;  // the outer loop lies on both sides of the axis or sweeps both ways
};
// firstStep is the rotation of the first angular segment. Points on the axis within the profile's
// precision (kProfileWallMinimum, or kProfileRelativePrecision of its largest coordinate) count on
// neither side.
MRISO_API RevolutionSense AnalyseRevolution(const std::vector<CVec3>& outer, const CVec3& profileNormal, const CVec3& o,
                                            const CVec3& a, const ColumnMatrix& firstStep);
// Side of segment j for loop point i, from the loop turned to the segment's two ends:
// (R(j+1)Pi, R(j+1)Pi+1, R(j)Pi+1, R(j)Pi), flipped when flip is set: when the sweep is reversed,
// or not reversed for a hole that runs the same way as the outer loop.
MRISO_API SideQuad RevolutionSide(const std::vector<CVec3>& atStart, const std::vector<CVec3>& atEnd, size_t i,
                                  bool flip);
// Plane normal of a flat revolved side from the edge ends' distances d1, d2 from the axis, the
// loop's orientation about the profile normal and its side of the axis.
MRISO_API CVec3 FlatSideNormal(double d1, double d2, bool counterClockwise, bool positiveSide, bool innerLoop,
                               const CVec3& axisUnit);

}  // namespace mriso
