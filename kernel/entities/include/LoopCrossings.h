// A closed chain of straight sides that crosses itself encloses several regions; sweeping it as
// one loop would run the regions the chain goes round the other way inside out. Cut at its
// crossings, the chain falls into simple loops, one per region, each swept on its own.
#pragma once
#include <vector>

#include "CVec3.h"
#include "MRISOExport.h"

namespace mriso {

// The simple loops of the closed polygon (corners in order, the first not repeated) in the plane
// with the given normal: each loop closes where the chain comes back to a crossing it passed
// before. The loops hold their corners and the crossing points. A polygon that does not cross
// itself, or crosses itself in a way this does not resolve (loops that cross each other, a
// corner on another side, sides that overlap), comes back whole as the only loop.
MRISO_API std::vector<std::vector<CVec3>> SplitAtCrossings(const std::vector<CVec3>& corners, const CVec3& normal);

}  // namespace mriso
