// IVTIGH2KT's foot holes against the foot's edges: the holes V21 across stand V17/2 either side of
// the foot's middle, the foot V25 wide. Each code (the side views, the view from below, the plan's
// foot outline and both models) takes one answer from here.
#pragma once

#include <algorithm>

namespace tivrend::ti {

enum class FootHolePlace {
    Inside,  // wholly inside the foot: drilled through it
    Across,  // across the foot's edge: opened there as a notch
    Beyond,  // wholly past the edge (or touching it from outside): the foot has no hole there
};

struct FootHoleReach {
    FootHolePlace place;
    // The radius the models cut with: the hole's own, or where it crosses the edge by less than
    // kFootHoleTouch, so much larger that it crosses by that (a notch the kernel can build).
    double cutRadius;
};

// A hole reaching within this of the foot's edge, from inside or outside, is taken as touching it.
inline constexpr double kFootHoleTouch = 0.01;

inline FootHoleReach FootHoleReachOf(double v25, double v17, double v21) {
    const double edge = v25 / 2, centre = v17 / 2, radius = v21 / 2;
    if (centre - radius >= edge - kFootHoleTouch) return {FootHolePlace::Beyond, radius};
    if (centre + radius < edge - kFootHoleTouch) return {FootHolePlace::Inside, radius};
    return {FootHolePlace::Across, std::max(radius, edge + kFootHoleTouch - centre)};
}

// Whether the views draw the holes open at the foot's edge: they reach past it. (A hole reaching
// to the edge from inside, which the models open by kFootHoleTouch, they draw whole.)
inline bool FootHoleDrawnOpen(double v25, double v17, double v21) {
    return FootHoleReachOf(v25, v17, v21).place == FootHolePlace::Across && v17 / 2 + v21 / 2 > v25 / 2;
}

// Whether a foot's holes reach across both of the foot's edges (on one another about its middle,
// V17 = 0, or nearly so): they would cut the foot apart.
inline bool FootHolesCutFootApart(double v25, double v17, double v21) {
    return !(v21 / 2 - v17 / 2 < v25 / 2 - kFootHoleTouch);
}

// The foot holes as the plan views' foot outline takes them: V21 across, V17 apart, at x = -V23
// and V24 - V23 (none where V21 is 0).
struct FootHolesAt {
    double v17 = 0, v21 = 0, v23 = 0, v24 = 0;
};

}  // namespace tivrend::ti
