// Which sides of closed polygons in a plane come near each other. Comparing every two sides costs
// the square of their number, and so does comparing those whose extents along an axis overlap
// where many sides run across one another's extents (the teeth of a star or a gear, the windings
// of a spiral). The sides are held in a tree of runs of neighbouring sides along the loop, each
// run in a box turned to the line from its first corner to its last, and only runs whose boxes
// come near each other are looked into: about n log n for the profiles parts are made of.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "MRISOExport.h"

namespace mriso {

struct PlanePoint {
    double x, y;
};

// Side i of a loop runs from corner i to corner i + 1, the last back to the first.
using SidePair = std::pair<std::size_t, std::size_t>;

// The pairs of sides (i, j), i < j, of the closed loop whose extents along x and along y each come
// within `reach` of the other's, neighbours included, in no particular order: every two sides no
// farther apart than `reach` are among them, and most others are not. With a corner that is not
// at a finite place, every pair.
MRISO_API std::vector<SidePair> NearSides(const std::vector<PlanePoint>& loop, double reach);

// The same for side i of loop a and side j of loop b.
MRISO_API std::vector<SidePair> NearSides(const std::vector<PlanePoint>& a, const std::vector<PlanePoint>& b,
                                          double reach);

}  // namespace mriso
