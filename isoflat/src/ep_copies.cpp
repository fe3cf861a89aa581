// Copies, moves and rotations. Displacements come in the current reference system.
//
// WAITS FOR KERNEL: the facade members DUP_ENT(int, int), MIRROR_ENT(int, int),
// DUP_MIRROR_ENT(int, int, int), SHIFT_DISPLACEMENT_ENT(int, double, double, double),
// DUP_SHIFT_DISPLACEMENT_ENT(int, double, double, double, int), DUP_SHIFT_DIR_ENT(int, int,
// double, int), ROTATE_ENT(int, int, double, double, double), DUP_ROTATE_ENT(int, int, double,
// double, double, int), AXISROTATE_ENT(int, int, double, double, double, double).
// Each entry point calls its member as soon as the facade declares it (the `requires` test);
// until then it returns its result without a kernel object and traces "<name>: not available".
#include "forward.h"
#include "mriso13584w/entrypoints.h"
#include "ref_system.h"

using isoflat::forward;
using isoflat::forwardVoid;
using isoflat::notAvailable;
using isoflat::ToWorldDirection;

int32_t DUP_ENT(int32_t* entity, int32_t* cad) {
    return forward(0, "DUP_ENT", [&](auto& e) {
        if constexpr (requires { e.DUP_ENT(*entity, *cad); })
            return e.DUP_ENT(*entity, *cad);
        else
            return notAvailable("DUP_ENT", 0);
    });
}

void MIRROR_ENT(int32_t* entity, int32_t* line) {
    forwardVoid("MIRROR_ENT", [&](auto& e) {
        if constexpr (requires { e.MIRROR_ENT(*entity, *line); })
            e.MIRROR_ENT(*entity, *line);
        else
            notAvailable("MIRROR_ENT");
    });
}

int32_t DUP_MIRROR_ENT(int32_t* entity, int32_t* line, int32_t* cad) {
    return forward(0, "DUP_MIRROR_ENT", [&](auto& e) {
        if constexpr (requires { e.DUP_MIRROR_ENT(*entity, *line, *cad); })
            return e.DUP_MIRROR_ENT(*entity, *line, *cad);
        else
            return notAvailable("DUP_MIRROR_ENT", 0);
    });
}

void SHIFT_DISPLACEMENT_ENT(int32_t* entity, double* dx, double* dy, double* dz) {
    forwardVoid("SHIFT_DISPLACEMENT_ENT", [&](auto& e) {
        const CVec3 w = ToWorldDirection(e.RefSystem(), *dx, *dy, *dz);
        if constexpr (requires { e.SHIFT_DISPLACEMENT_ENT(*entity, w[0], w[1], w[2]); })
            e.SHIFT_DISPLACEMENT_ENT(*entity, w[0], w[1], w[2]);
        else
            notAvailable("SHIFT_DISPLACEMENT_ENT");
    });
}

int32_t DUP_SHIFT_DISPLACEMENT_ENT(int32_t* entity, double* dx, double* dy, double* dz, int32_t* cad) {
    return forward(0, "DUP_SHIFT_DISPLACEMENT_ENT", [&](auto& e) {
        const CVec3 w = ToWorldDirection(e.RefSystem(), *dx, *dy, *dz);
        if constexpr (requires { e.DUP_SHIFT_DISPLACEMENT_ENT(*entity, w[0], w[1], w[2], *cad); })
            return e.DUP_SHIFT_DISPLACEMENT_ENT(*entity, w[0], w[1], w[2], *cad);
        else
            return notAvailable("DUP_SHIFT_DISPLACEMENT_ENT", 0);
    });
}

int32_t DUP_SHIFT_DIR_ENT(int32_t* entity, int32_t* direction, double* length, int32_t* cad) {
    return forward(0, "DUP_SHIFT_DIR_ENT", [&](auto& e) {
        if constexpr (requires { e.DUP_SHIFT_DIR_ENT(*entity, *direction, *length, *cad); })
            return e.DUP_SHIFT_DIR_ENT(*entity, *direction, *length, *cad);
        else
            return notAvailable("DUP_SHIFT_DIR_ENT", 0);
    });
}

void ROTATE_ENT(int32_t* entity, int32_t* point, double* angle1, double* angle2, double* angle3) {
    forwardVoid("ROTATE_ENT", [&](auto& e) {
        if constexpr (requires { e.ROTATE_ENT(*entity, *point, *angle1, *angle2, *angle3); })
            e.ROTATE_ENT(*entity, *point, *angle1, *angle2, *angle3);
        else
            notAvailable("ROTATE_ENT");
    });
}

int32_t DUP_ROTATE_ENT(int32_t* entity, int32_t* point, double* angle1, double* angle2, double* angle3, int32_t* cad) {
    return forward(0, "DUP_ROTATE_ENT", [&](auto& e) {
        if constexpr (requires { e.DUP_ROTATE_ENT(*entity, *point, *angle1, *angle2, *angle3, *cad); })
            return e.DUP_ROTATE_ENT(*entity, *point, *angle1, *angle2, *angle3, *cad);
        else
            return notAvailable("DUP_ROTATE_ENT", 0);
    });
}

void AXISROTATE_ENT(int32_t* entity, int32_t* point, double* axisX, double* axisY, double* axisZ, double* angle) {
    forwardVoid("AXISROTATE_ENT", [&](auto& e) {
        if constexpr (requires { e.AXISROTATE_ENT(*entity, *point, *axisX, *axisY, *axisZ, *angle); })
            e.AXISROTATE_ENT(*entity, *point, *axisX, *axisY, *axisZ, *angle);
        else
            notAvailable("AXISROTATE_ENT");
    });
}
