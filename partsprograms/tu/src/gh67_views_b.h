// The drawing steps that the end flanges of the IVTUGH6KT and IVTUGH7KT views share (views 3 to 6):
// the lug's tangent points, the convex end arc's centre, the end rectangle and the tapered bands
// that each end flange of the smaller sizes draws over what lies behind it.
#pragma once
#include <cstdint>
#include <optional>

#include "gh67_views.h"

namespace tivrend::tu {

// The end of the tangent from the point to the circle of the radius about the normal's begin: the
// tangent point on the circle's counterclockwise side about the normal.
int32_t LugTangentPoint(int32_t from, double radius, int32_t normal);

// Whether the lug circle of the radius about (cx, cy) covers the start (x, y) of a tangent: on or
// inside the circle no tangent leaves it. A lug covering the flange's edge start takes the inner
// line's tangent on that side instead (views 4 to 6, view 3's bodies from size 30 on); view 3's
// single tangent of the smaller sizes is then left out.
bool LugCovers(double x, double y, double cx, double cy, double radius);

// The distance of the end arc's centre before the face x of the inner lines at +-half: the arc of
// the radius through both line ends. A radius below half reaches neither end; the part is refused,
// naming the routine and the values every end flange takes them from, V(63) and V(26).
double EndArcSetBack(const char* routine, double radius, double half);

// The end rectangle `height` high from the base point to x = length before the outline's end face,
// a silhouette fixed by itself. A rectangle of no length or no height has no area to show: it is
// left out (the outline is then that of the flange without it).
void EndRectangle(int32_t point, double height, double length);

// One tapered band of an end flange, drawn in front of what is drawn before it: the view level and
// the caller's level total both raised by the same 0.1 first. Its group runs from (x0, from) to
// (x0, to), on to (xIn, to + rise), back to (xIn, from + rise) and closes at (x0, from), the
// closing side in width 2; the contour of the group is its silhouette. With an edge, the closing
// side stays in width 1 and the line from (x0, edge) to (xIn, edge + rise) stands by itself in
// width 2. rise is 2 above the axis and -2 below it.
void TaperedBand(int32_t point, double x0, double xIn, double rise, double from, double to, std::optional<double> edge,
                 double* total);

}  // namespace tivrend::tu
