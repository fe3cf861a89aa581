// A triangle reduced to what the ray test needs, for the classification's inner loop.
#pragma once
#include "meru/csgworker/point.h"

namespace meru::csgworker {

struct RayTarget {
    CCSGPoint V[3];
    CCSGPoint n;   // face normal
    int drop = 0;  // axis left out when the meeting point is tested in the plane
};

// How far from a surface triangle a point still counts as on it: within `inPlace` for a triangle
// in its place, within `moved` for one that the cut used moved off a face it shares with the other
// operand (flagged coplanar), whose cut edges lie that far off it.
struct NearBand {
    double inPlace = 0, moved = 0;
    double Widest() const { return inPlace > moved ? inPlace : moved; }
};

// The axis where the normal's magnitude is largest (the first of equal ones).
int DropAxis(const CCSGPoint& n);
// True when the ray from origin along dir crosses the inside of the triangle; a ray through an
// edge or a vertex (within 1e-10 in the triangle's parameters) misses.
bool RayCrosses(const RayTarget& t, const CCSGPoint& origin, const CCSGPoint& dir);
// True when the segment from p to q may meet the triangle (n of unit length) elsewhere than at its
// ends: it crosses the plane at a point within tol of the triangle, or lies in the plane within
// tol and its part farther than 2 tol from its ends comes within tol of the triangle. Meeting the
// triangle at an end only, or NaN input, gives true only in the second case.
bool SegmentMeets(const RayTarget& t, const CCSGPoint& p, const CCSGPoint& q, double tol);
// True when the point lies within tol of the triangle's plane and, seen along the normal, of the
// triangle (n of unit length); NaN input gives true.
bool PointNear(const RayTarget& t, const CCSGPoint& p, double tol);

}  // namespace meru::csgworker
