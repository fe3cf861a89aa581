// A planar profile makes a solid only when its holes lie inside its outer loop and apart from each
// other, with a wall between any two loops: a hole that crosses or touches another loop, or a wall
// no thicker than the precision, gives faces that run into each other and a solid of no volume or
// of negative volume. So does a loop whose sides cross each other: the regions it runs round the
// other way come out inside out.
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

// The first of the loops (as for ProfileLoopFault) whose sides cross each other ("outer loop
// crosses itself", "hole 1 crosses itself"); empty when none does. A corner on another side is a
// touch, not a crossing.
MRISO_API std::string ProfileLoopCrossing(const std::vector<std::vector<CVec3>>& loops, const CVec3& normal);

}  // namespace mriso
