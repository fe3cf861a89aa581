// A closed chain of straight sides that crosses itself encloses several regions; sweeping it as
// one loop would run the regions the chain goes round the other way inside out. Cut at its
// crossings, the chain falls into simple loops, one per region, each swept on its own.
#pragma once
#include <cstddef>
#include <vector>

#include "CVec3.h"
#include "MRISOExport.h"

namespace mriso {

// The simple loops of the closed polygon (corners in order, the first not repeated) in the plane
// with the given normal: each loop closes where the chain comes back to a crossing it passed
// before, or to a corner of its own that lies on another side (where the chain touches itself).
// The loops hold their corners and the crossing points. A polygon that does not cross itself, or
// crosses itself in a way this does not resolve (loops that cross each other, corners that meet,
// a corner on two sides, sides that overlap), comes back whole as the only loop.
MRISO_API std::vector<std::vector<CVec3>> SplitAtCrossings(const std::vector<CVec3>& corners, const CVec3& normal);

// Two sides of a closed polygon that meet (side i runs from corner i to the next): they cross,
// each at a fraction of its length, or touch (a corner on the other side, overlapping sides).
struct SidesMeeting {
    std::size_t first, second;       // first < second, never neighbours
    double alongFirst, alongSecond;  // of a crossing or a touch; NaN for overlapping sides
    bool touch;
};

// The meetings of the polygon's sides in the order of (first, second). Only sides whose extents
// in the plane overlap are compared; everyPair compares every two (the check of that).
MRISO_API std::vector<SidesMeeting> MeetingSides(const std::vector<CVec3>& corners, const CVec3& normal,
                                                 bool everyPair = false);

// SplitAtCrossings with the meetings of the polygon's sides as MeetingSides finds them.
MRISO_API std::vector<std::vector<CVec3>> SplitAtCrossings(const std::vector<CVec3>& corners, const CVec3& normal,
                                                           const std::vector<SidesMeeting>& meetings);

}  // namespace mriso
