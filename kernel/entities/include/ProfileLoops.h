// A planar profile makes a solid only when its holes lie inside its outer loop and apart from each
// other, with a wall between any two loops, and no loop crosses itself: a hole that crosses or
// touches another loop, a wall no thicker than the precision, or a loop that crosses itself and so
// runs round a part of its region the other way, gives faces that run into each other and a solid
// of no volume or of negative volume. So does a loop that crosses itself in a way that cannot be
// split into regions, or that runs twice the same way along a stretch of its sides (going round
// what lies beside them twice): the faces over it have a boundary that crosses itself.
#pragma once
#include <string>
#include <vector>

#include "CVec3.h"
#include "MRISOExport.h"

namespace mriso {

// Walls this thin or thinner are refused: kProfileWallMinimum, or on a larger profile the part
// kProfileRelativePrecision of its largest coordinate.
constexpr double kProfileWallMinimum = 0.001;
constexpr double kProfileRelativePrecision = 1e-6;

// The loops (outer first, then the holes; corners in order, the first not repeated) in the plane
// with the given normal. Empty when they make a solid; otherwise what is wrong, naming the loops
// ("outer loop", "hole 2", holes counted from 1).
MRISO_API std::string ProfileLoopFault(const std::vector<std::vector<CVec3>>& loops, const CVec3& normal);

}  // namespace mriso
