// Surfaces and solids.
//
// WAITS FOR KERNEL: the facade members APS_GEN(int, int, int*, int), SPH_GEN(double, int, int),
// CYL_GEN(double, double, int, int), CON_GEN(double, double, double, int, int), BLK_GEN(double,
// double, double, int, int), SLD_EXTRUSION(int, int, double, int), SLD_REVOLUTION(int, double,
// int, int), SLD_PIPE(int, int, double, int), UNION_SLD(int, int, int), INTERSECTION_SLD(int, int,
// int), DIFFERENCE_SLD(int, int, int).
// Each entry point calls its member as soon as the facade declares it (the `requires` test);
// until then it returns its result without a kernel object and traces "<name>: not available".
#include "forward.h"
#include "mriso13584w/entrypoints.h"

using isoflat::forward;
using isoflat::notAvailable;

int32_t APS_GEN(int32_t* outer, int32_t* count, int32_t* inner, int32_t* cad) {
    return forward(0, "APS_GEN", [&](auto& e) {
        if constexpr (requires { e.APS_GEN(*outer, *count, inner, *cad); })
            return e.APS_GEN(*outer, *count, inner, *cad);
        else
            return notAvailable("APS_GEN", 0);
    });
}

int32_t SPH_GEN(double* radius, int32_t* centre, int32_t* cad) {
    return forward(0, "SPH_GEN", [&](auto& e) {
        if constexpr (requires { e.SPH_GEN(*radius, *centre, *cad); })
            return e.SPH_GEN(*radius, *centre, *cad);
        else
            return notAvailable("SPH_GEN", 0);
    });
}

int32_t CYL_GEN(double* radius, double* height, int32_t* axis, int32_t* cad) {
    return forward(0, "CYL_GEN", [&](auto& e) {
        if constexpr (requires { e.CYL_GEN(*radius, *height, *axis, *cad); })
            return e.CYL_GEN(*radius, *height, *axis, *cad);
        else
            return notAvailable("CYL_GEN", 0);
    });
}

int32_t CON_GEN(double* halfAngle, double* height, double* radius, int32_t* axis, int32_t* cad) {
    return forward(0, "CON_GEN", [&](auto& e) {
        if constexpr (requires { e.CON_GEN(*halfAngle, *height, *radius, *axis, *cad); })
            return e.CON_GEN(*halfAngle, *height, *radius, *axis, *cad);
        else
            return notAvailable("CON_GEN", 0);
    });
}

int32_t BLK_GEN(double* size1, double* size2, double* size3, int32_t* placement, int32_t* cad) {
    return forward(0, "BLK_GEN", [&](auto& e) {
        if constexpr (requires { e.BLK_GEN(*size1, *size2, *size3, *placement, *cad); })
            return e.BLK_GEN(*size1, *size2, *size3, *placement, *cad);
        else
            return notAvailable("BLK_GEN", 0);
    });
}

int32_t SLD_EXTRUSION(int32_t* surface, int32_t* direction, double* depth, int32_t* cad) {
    return forward(0, "SLD_EXTRUSION", [&](auto& e) {
        if constexpr (requires { e.SLD_EXTRUSION(*surface, *direction, *depth, *cad); })
            return e.SLD_EXTRUSION(*surface, *direction, *depth, *cad);
        else
            return notAvailable("SLD_EXTRUSION", 0);
    });
}

int32_t SLD_REVOLUTION(int32_t* surface, double* angle, int32_t* axis, int32_t* cad) {
    return forward(0, "SLD_REVOLUTION", [&](auto& e) {
        if constexpr (requires { e.SLD_REVOLUTION(*surface, *angle, *axis, *cad); })
            return e.SLD_REVOLUTION(*surface, *angle, *axis, *cad);
        else
            return notAvailable("SLD_REVOLUTION", 0);
    });
}

int32_t SLD_PIPE(int32_t* surface, int32_t* polyline, double* radius, int32_t* cad) {
    return forward(0, "SLD_PIPE", [&](auto& e) {
        if constexpr (requires { e.SLD_PIPE(*surface, *polyline, *radius, *cad); })
            return e.SLD_PIPE(*surface, *polyline, *radius, *cad);
        else
            return notAvailable("SLD_PIPE", 0);
    });
}

int32_t UNION_SLD(int32_t* solid1, int32_t* solid2, int32_t* cad) {
    return forward(0, "UNION_SLD", [&](auto& e) {
        if constexpr (requires { e.UNION_SLD(*solid1, *solid2, *cad); })
            return e.UNION_SLD(*solid1, *solid2, *cad);
        else
            return notAvailable("UNION_SLD", 0);
    });
}

int32_t INTERSECTION_SLD(int32_t* solid1, int32_t* solid2, int32_t* cad) {
    return forward(0, "INTERSECTION_SLD", [&](auto& e) {
        if constexpr (requires { e.INTERSECTION_SLD(*solid1, *solid2, *cad); })
            return e.INTERSECTION_SLD(*solid1, *solid2, *cad);
        else
            return notAvailable("INTERSECTION_SLD", 0);
    });
}

int32_t DIFFERENCE_SLD(int32_t* solid1, int32_t* solid2, int32_t* cad) {
    return forward(0, "DIFFERENCE_SLD", [&](auto& e) {
        if constexpr (requires { e.DIFFERENCE_SLD(*solid1, *solid2, *cad); })
            return e.DIFFERENCE_SLD(*solid1, *solid2, *cad);
        else
            return notAvailable("DIFFERENCE_SLD", 0);
    });
}
