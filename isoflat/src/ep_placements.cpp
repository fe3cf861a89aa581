// Axes, placements and the reference system.
#include "forward.h"
#include "mriso13584w/entrypoints.h"

using isoflat::forward;
using isoflat::forwardVoid;

int32_t A1P_GEN(int32_t* point, int32_t* direction, int32_t* cad) {
    return forward(0, "A1P_GEN", [&](CMRISO13584& e) { return e.A1P_GEN(*point, *direction, *cad); });
}

int32_t A1P_2_PNT(int32_t* point1, int32_t* point2, int32_t* cad) {
    return forward(0, "A1P_2_PNT", [&](CMRISO13584& e) { return e.A1P_2_PNT(*point1, *point2, *cad); });
}

// The three points have different roles but the same type, so their order must be kept: centre,
// axis point, reference point.
int32_t A2P_3_PNT(int32_t* centre, int32_t* axisPoint, int32_t* refPoint, int32_t* cad) {
    return forward(0, "A2P_3_PNT", [&](CMRISO13584& e) { return e.A2P_3_PNT(*centre, *axisPoint, *refPoint, *cad); });
}

// No count comes with the values, so the array must be as long as the kernel reads. Entry points
// that convert offsets ask for the reference system at each call and so follow a change from then
// on.
void REF_SYS_POSITION_RELATIVE(double* values) {
    forwardVoid("REF_SYS_POSITION_RELATIVE", [&](CMRISO13584& e) { e.REF_SYS_POSITION_RELATIVE(values); });
}
