// Surfaces and solids.
#include "forward.h"
#include "mriso13584w/entrypoints.h"

using isoflat::forward;
using isoflat::forwardSolid;

// Uses forward and not forwardSolid, since a surface is no solid and its failure is not noted
// among the refused ones. The count covers the inner contours only: an outer contour with one hole
// passes 1.
int32_t APS_GEN(int32_t* outer, int32_t* count, int32_t* inner, int32_t* cad) {
    return forward(0, "APS_GEN", [&](CMRISO13584& e) { return e.APS_GEN(*outer, *count, inner, *cad); });
}

// forwardSolid returns the new id, and on an id of 0 from an existing kernel object it notes this
// name as refused. The string thus serves both the log and the build notes, and must match the
// entry point.
int32_t SPH_GEN(double* radius, int32_t* centre, int32_t* cad) {
    return forwardSolid("SPH_GEN", [&](CMRISO13584& e) { return e.SPH_GEN(*radius, *centre, *cad); });
}

int32_t CYL_GEN(double* radius, double* height, int32_t* axis, int32_t* cad) {
    return forwardSolid("CYL_GEN", [&](CMRISO13584& e) { return e.CYL_GEN(*radius, *height, *axis, *cad); });
}

// The half angle comes first and the radius last, whereas CYL_GEN starts with its radius. All
// three are double pointers, so a wrong order would compile.
int32_t CON_GEN(double* halfAngle, double* height, double* radius, int32_t* axis, int32_t* cad) {
    return forwardSolid("CON_GEN",
                        [&](CMRISO13584& e) { return e.CON_GEN(*halfAngle, *height, *radius, *axis, *cad); });
}

int32_t BLK_GEN(double* size1, double* size2, double* size3, int32_t* placement, int32_t* cad) {
    return forwardSolid("BLK_GEN", [&](CMRISO13584& e) { return e.BLK_GEN(*size1, *size2, *size3, *placement, *cad); });
}

// Surface and direction are both entity ids, so the direction needs no conversion here; the depth
// is the only measure.
int32_t SLD_EXTRUSION(int32_t* surface, int32_t* direction, double* depth, int32_t* cad) {
    return forwardSolid("SLD_EXTRUSION",
                        [&](CMRISO13584& e) { return e.SLD_EXTRUSION(*surface, *direction, *depth, *cad); });
}

int32_t SLD_REVOLUTION(int32_t* surface, double* angle, int32_t* axis, int32_t* cad) {
    return forwardSolid("SLD_REVOLUTION",
                        [&](CMRISO13584& e) { return e.SLD_REVOLUTION(*surface, *angle, *axis, *cad); });
}

int32_t SLD_PIPE(int32_t* polyline, int32_t* surface, double* radius, int32_t* cad) {
    return forwardSolid("SLD_PIPE", [&](CMRISO13584& e) { return e.SLD_PIPE(*polyline, *surface, *radius, *cad); });
}

int32_t UNION_SLD(int32_t* solid1, int32_t* solid2, int32_t* cad) {
    return forwardSolid("UNION_SLD", [&](CMRISO13584& e) { return e.UNION_SLD(*solid1, *solid2, *cad); });
}

int32_t INTERSECTION_SLD(int32_t* solid1, int32_t* solid2, int32_t* cad) {
    return forwardSolid("INTERSECTION_SLD", [&](CMRISO13584& e) { return e.INTERSECTION_SLD(*solid1, *solid2, *cad); });
}

// Unlike a union or an intersection, a difference changes when its solids are swapped, so solid1
// must stay first even though a swap would compile.
int32_t DIFFERENCE_SLD(int32_t* solid1, int32_t* solid2, int32_t* cad) {
    return forwardSolid("DIFFERENCE_SLD", [&](CMRISO13584& e) { return e.DIFFERENCE_SLD(*solid1, *solid2, *cad); });
}
