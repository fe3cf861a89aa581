// The search for coplanar, overlapping pairs of an A and a B triangle.
#pragma once
#include <vector>

#include "meru/csgworker/poller.h"
#include "meru/csgworker/triangle.h"

namespace meru::csgworker {

// Sets the coplanar flags of every pair (a, b) whose planes coincide (unit normals with
// |1 - |na.nb|| < 0.0001 and plane offsets within 0.0001) and whose triangles overlap in that
// plane: 1 for the same orientation, 2 for the opposite. Returns the number of such pairs.
// Only pairs with nearly parallel normals and close offsets are looked at, through an index over
// B; the outcome is that of testing every pair.
int FindCoplanarTriangles(const std::vector<CCSGTriangle*>& a, const std::vector<CCSGTriangle*>& b, Poller& poller);

// The test for one pair; sets the flags and returns true when the pair is coplanar and overlaps.
bool MarkIfCoplanar(CCSGTriangle& a, CCSGTriangle& b);

}  // namespace meru::csgworker
