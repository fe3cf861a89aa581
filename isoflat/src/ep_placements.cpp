// Axes, placements and the reference system.
//
// WAITS FOR KERNEL: CMRISO13584::A1P_GEN(int, int, int), A1P_2_PNT(int, int, int) and
// A2P_3_PNT(int, int, int, int). Each entry point calls its member as soon as the facade declares
// it; until then it returns 0 and traces "<name>: not available".
#include "forward.h"
#include "mriso13584w/entrypoints.h"

using isoflat::forward;
using isoflat::forwardVoid;
using isoflat::notAvailable;

int32_t A1P_GEN(int32_t* point, int32_t* direction, int32_t* cad) {
    return forward(0, "A1P_GEN", [&](auto& e) {
        if constexpr (requires { e.A1P_GEN(*point, *direction, *cad); })
            return e.A1P_GEN(*point, *direction, *cad);
        else
            return notAvailable("A1P_GEN", 0);
    });
}

int32_t A1P_2_PNT(int32_t* point1, int32_t* point2, int32_t* cad) {
    return forward(0, "A1P_2_PNT", [&](auto& e) {
        if constexpr (requires { e.A1P_2_PNT(*point1, *point2, *cad); })
            return e.A1P_2_PNT(*point1, *point2, *cad);
        else
            return notAvailable("A1P_2_PNT", 0);
    });
}

int32_t A2P_3_PNT(int32_t* centre, int32_t* axisPoint, int32_t* refPoint, int32_t* cad) {
    return forward(0, "A2P_3_PNT", [&](auto& e) {
        if constexpr (requires { e.A2P_3_PNT(*centre, *axisPoint, *refPoint, *cad); })
            return e.A2P_3_PNT(*centre, *axisPoint, *refPoint, *cad);
        else
            return notAvailable("A2P_3_PNT", 0);
    });
}

void REF_SYS_POSITION_RELATIVE(double* values) {
    forwardVoid("REF_SYS_POSITION_RELATIVE", [&](CMRISO13584& e) { e.REF_SYS_POSITION_RELATIVE(values); });
}
