// Copies, moves and rotations. Displacements come in the current reference system.
#include "forward.h"
#include "mriso13584w/entrypoints.h"
#include "ref_system.h"

using isoflat::forward;
using isoflat::forwardVoid;
using isoflat::ToWorldDirection;

int32_t DUP_ENT(int32_t* entity, int32_t* cad) {
    return forward(0, "DUP_ENT", [&](CMRISO13584& e) { return e.DUP_ENT(*entity, *cad); });
}

// Changes the given entity itself and so returns no id. Its DUP_ twin below leaves the source
// alone and returns the id of the copy.
void MIRROR_ENT(int32_t* entity, int32_t* line) {
    forwardVoid("MIRROR_ENT", [&](CMRISO13584& e) { e.MIRROR_ENT(*entity, *line); });
}

int32_t DUP_MIRROR_ENT(int32_t* entity, int32_t* line, int32_t* cad) {
    return forward(0, "DUP_MIRROR_ENT", [&](CMRISO13584& e) { return e.DUP_MIRROR_ENT(*entity, *line, *cad); });
}

void SHIFT_DISPLACEMENT_ENT(int32_t* entity, double* dx, double* dy, double* dz) {
    forwardVoid("SHIFT_DISPLACEMENT_ENT", [&](CMRISO13584& e) {
        // Only the directions of the reference system's axes count here, not its origin: with its
        // X axis along world Y, a displacement of (5, 0, 0) reaches the kernel as (0, 5, 0).
        const CVec3 w = ToWorldDirection(e.RefSystem(), *dx, *dy, *dz);
        e.SHIFT_DISPLACEMENT_ENT(*entity, w[0], w[1], w[2]);
    });
}

int32_t DUP_SHIFT_DISPLACEMENT_ENT(int32_t* entity, double* dx, double* dy, double* dz, int32_t* cad) {
    return forward(0, "DUP_SHIFT_DISPLACEMENT_ENT", [&](CMRISO13584& e) {
        const CVec3 w = ToWorldDirection(e.RefSystem(), *dx, *dy, *dz);
        return e.DUP_SHIFT_DISPLACEMENT_ENT(*entity, w[0], w[1], w[2], *cad);
    });
}

// The direction is an entity id, so there are no components to convert here; DIR_COMPONENT has
// already turned its own into world coordinates. The length alone sets the distance: length 3
// along a direction built from (0, 0, 2) shifts by 3, not 6.
int32_t DUP_SHIFT_DIR_ENT(int32_t* entity, int32_t* direction, double* length, int32_t* cad) {
    return forward(0, "DUP_SHIFT_DIR_ENT",
                   [&](CMRISO13584& e) { return e.DUP_SHIFT_DIR_ENT(*entity, *direction, *length, *cad); });
}

// Angles are in degrees. With angle1 at 90 and the others 0, the point (1, 1, 0) turns about the
// origin to (-1, 1, 0).
void ROTATE_ENT(int32_t* entity, int32_t* point, double* angle1, double* angle2, double* angle3) {
    forwardVoid("ROTATE_ENT", [&](CMRISO13584& e) { e.ROTATE_ENT(*entity, *point, *angle1, *angle2, *angle3); });
}

int32_t DUP_ROTATE_ENT(int32_t* entity, int32_t* point, double* angle1, double* angle2, double* angle3, int32_t* cad) {
    return forward(0, "DUP_ROTATE_ENT",
                   [&](CMRISO13584& e) { return e.DUP_ROTATE_ENT(*entity, *point, *angle1, *angle2, *angle3, *cad); });
}

void AXISROTATE_ENT(int32_t* entity, int32_t* point, double* axisX, double* axisY, double* axisZ, double* angle) {
    forwardVoid("AXISROTATE_ENT",
                [&](CMRISO13584& e) { e.AXISROTATE_ENT(*entity, *point, *axisX, *axisY, *axisZ, *angle); });
}
