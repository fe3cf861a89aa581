// Closing of a face's trim loop over the degenerate lines of its surface: parameter lines along
// which the surface point does not move (the poles of a sphere, a surface of revolution meeting
// its axis, the apex of a cone). The image of such a point in the parameter square is a whole
// line, so edges that reach it project with an arbitrary parameter there, and a boundary that goes
// once around a closed surface (a hemisphere's equator) encloses nothing in the square until it is
// closed along the line on the face's side.
#pragma once
#include <vector>

#include "MRISOExport.h"
#include "TrimLoops.h"

class CBRepNURBSSurface;

// Where the face lies, seen along its trim loops' direction in (u, v).
enum class FaceSide { Unknown, Left, Right };

// The parameter lines of constant v (or, when `alongU`, of constant u) along which the surface is
// one point: its pole and apex parameters and its degenerate borders, ascending.
MRISO_API std::vector<double> DegenerateLines(const CBRepNURBSSurface& surface, bool alongU = false);

// Rebuilds a loop that touches a degenerate line or winds once around the closed direction as one
// closed polyline in the parameter square: the pieces between the line's touches are joined along
// the line, a winding loop is cut at the seam and closed over the nearest degenerate line on the
// face's side. A face that lies across the seam (a half sphere between two meridians through the
// seam) needs a second loop for its part beyond the seam: it goes to `beyondSeam` (same turning
// sense as `loop`); without `beyondSeam` such a loop is not closed. False (loop unchanged) when the
// loop is none of these or cannot be closed so.
MRISO_API bool CloseOverDegenerateLines(TrimLoop& loop, const CBRepNURBSSurface& surface, FaceSide side,
                                        std::vector<TrimLoop>* beyondSeam = nullptr);
