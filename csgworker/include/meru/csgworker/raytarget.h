// A triangle reduced to what the ray test needs, for the classification's inner loop.
#pragma once
#include "meru/csgworker/point.h"

namespace meru::csgworker {

struct RayTarget {
    CCSGPoint V[3];
    CCSGPoint n;   // face normal
    int drop = 0;  // axis left out when the meeting point is tested in the plane
};

// The axis where the normal's magnitude is largest (the first of equal ones).
int DropAxis(const CCSGPoint& n);
// True when the ray from origin along dir crosses the inside of the triangle; a ray through an
// edge or a vertex (within 1e-10 in the triangle's parameters) misses.
bool RayCrosses(const RayTarget& t, const CCSGPoint& origin, const CCSGPoint& dir);

}  // namespace meru::csgworker
