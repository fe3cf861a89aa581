// The steps the end flanges of the IVTUGH6KT and IVTUGH7KT views share: the lug's tangent points,
// the end arc's centre, the end rectangle and the tapered bands.
#include <cmath>
#include <cstdint>
#include <optional>

#include "draw2d.h"
#include "gh67_views_b.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::tu {

using namespace draw2d;

// The direction of `normal` picks which of the two tangents comes back: callers pass the same lug
// centre with a normal of -1 or 1. A start inside the circle has no tangent, so it must be ruled
// out beforehand, as with LugCovers.
int32_t LugTangentPoint(int32_t from, double radius, int32_t normal) {
    int32_t lug = circle(radius, normal), mode = kConstruction;
    int32_t tangent = LINPTC(&from, &lug, &mode);
    return PNTEEN(&tangent, &mode);
}

// The negated comparison counts a point on the circle, or a NaN, as covered: (6, 2) against centre
// (10, 5) and radius 5 is exactly 5 away, so true.
bool LugCovers(double x, double y, double cx, double cy, double radius) {
    return !(std::hypot(x - cx, y - cy) > radius);
}

// Pythagoras on half the chord: radius 50 and half 30 give 40. Equal values give 0, the centre
// lying on the chord; a NaN is refused too.
double EndArcSetBack(const char* routine, double radius, double half) {
    if (!(radius >= half))
        Refuse(routine, "the end arc's radius V(63) = " + Num(radius) +
                            " is below half the distance of the inner lines V(26)/2 = " + Num(half) +
                            ": the arc cannot reach their ends");
    return std::sqrt(radius * radius - half * half);
}

void EndRectangle(int32_t point, double height, double length) {
    // A zero side would make corners coincide and leave lines without length.
    if (length == 0 || height == 0) return;
    const int32_t r1 = at(point, 0, height / 2), r2 = at(point, length, height / 2),
                  r3 = at(point, length, -height / 2), r4 = at(point, 0, -height / 2);
    const int32_t rectangle = openGroup();
    setDefaultWidth(1);
    closedLines({r1, r2, r3, r4});
    closeGroup(rectangle);
    contourSilhouette(rectangle);
    fix(rectangle);
}

// `rise` shifts both edges at xIn: from 35, to 30 and rise 2 end at 37 and 32. The opposite band
// takes all of these negated.
void TaperedBand(int32_t point, double x0, double xIn, double rise, double from, double to, std::optional<double> edge,
                 double* total) {
    *total += kSingle0p1;
    raiseLevel(kSingle0p1);
    const int32_t b1 = at(point, x0, from), b2 = at(point, x0, to), b3 = at(point, xIn, to + rise),
                  b4 = at(point, xIn, from + rise);
    const int32_t e1 = edge ? at(point, x0, *edge) : 0, e2 = edge ? at(point, xIn, *edge + rise) : 0;
    const int32_t band = openGroup();
    setDefaultWidth(1);
    line(b1, b2);
    line(b2, b3);
    line(b3, b4);
    // Without a separate edge, the line b4-b1 is itself the drawn edge, hence the heavier width.
    if (!edge) setDefaultWidth(2);
    line(b4, b1);
    setDefaultWidth(1);
    closeGroup(band);
    contourSilhouette(band);
    // Drawn after the group is closed, the edge stays out of the band's contour and needs its own
    // fix.
    if (edge) {
        setDefaultWidth(2);
        const int32_t apart = line(e1, e2);
        setDefaultWidth(1);
        fix(apart);
    }
    fix(band);
}

}  // namespace tivrend::tu
