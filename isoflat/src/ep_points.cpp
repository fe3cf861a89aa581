// Points, directions and distances.
#include <limits>

#include "forward.h"
#include "mriso13584w/entrypoints.h"
#include "ref_system.h"

using isoflat::forward;
using isoflat::forwardVoid;
using isoflat::ToWorldDirection;

// The coordinates go to the kernel as given; only the offsets of PNT_CARTESIAN_RELATIVE and the
// components of DIR_COMPONENT are converted in this file.
int32_t PNT_CARTESIAN_ABSOLUTE(double* x, double* y, double* z, int32_t* cad) {
    return forward(0, "PNT_CARTESIAN_ABSOLUTE",
                   [&](CMRISO13584& e) { return e.PNT_CARTESIAN_ABSOLUTE(*x, *y, *z, *cad); });
}

int32_t PNT_CARTESIAN_RELATIVE(int32_t* point, double* dx, double* dy, double* dz, int32_t* cad) {
    return forward(0, "PNT_CARTESIAN_RELATIVE", [&](CMRISO13584& e) {
        // Only the offset is converted; the base point is an id and needs none. With the reference
        // system's Z axis along world X, an offset of (0, 0, 4) becomes (4, 0, 0).
        const CVec3 w = ToWorldDirection(e.RefSystem(), *dx, *dy, *dz);
        return e.PNT_CARTESIAN_RELATIVE(*point, w[0], w[1], w[2], *cad);
    });
}

int32_t PNT_POLAR_ABSOLUTE(double* angle1, double* angle2, double* distance, int32_t* cad) {
    return forward(0, "PNT_POLAR_ABSOLUTE",
                   [&](CMRISO13584& e) { return e.PNT_POLAR_ABSOLUTE(*angle1, *angle2, *distance, *cad); });
}

int32_t PNT_POLAR_RELATIVE(int32_t* point, double* angle1, double* angle2, double* distance, int32_t* cad) {
    return forward(0, "PNT_POLAR_RELATIVE",
                   [&](CMRISO13584& e) { return e.PNT_POLAR_RELATIVE(*point, *angle1, *angle2, *distance, *cad); });
}

int32_t PNT_INTERSECTION_2_ENT(int32_t* entity1, int32_t* entity2, int32_t* cad) {
    return forward(0, "PNT_INTERSECTION_2_ENT",
                   [&](CMRISO13584& e) { return e.PNT_INTERSECTION_2_ENT(*entity1, *entity2, *cad); });
}

int32_t PNT_BEGIN_ENT(int32_t* entity, int32_t* cad) {
    return forward(0, "PNT_BEGIN_ENT", [&](CMRISO13584& e) { return e.PNT_BEGIN_ENT(*entity, *cad); });
}

int32_t PNT_END_ENT(int32_t* entity, int32_t* cad) {
    return forward(0, "PNT_END_ENT", [&](CMRISO13584& e) { return e.PNT_END_ENT(*entity, *cad); });
}

int32_t PNT_CENTRE_ARC(int32_t* arc, int32_t* cad) {
    return forward(0, "PNT_CENTRE_ARC", [&](CMRISO13584& e) { return e.PNT_CENTRE_ARC(*arc, *cad); });
}

void PNT_RETRIEVE_COORDINATE(int32_t* point, double* x, double* y, double* z) {
    // The largest double stands for a coordinate that was not retrieved, since 0 would be a valid
    // one.
    constexpr double kNone = std::numeric_limits<double>::max();
    // Filled before the call so that the three outputs are written in every case: without a kernel
    // object the caller gets kNone in each, not its own old values.
    double xyz[3] = {kNone, kNone, kNone};
    forwardVoid("PNT_RETRIEVE_COORDINATE", [&](CMRISO13584& e) {
        // The kernel method wants an address for a count; the value is not used afterwards.
        int count = 0;
        e.PNT_RETRIEVE_COORDINATE(*point, xyz, &count);
    });
    *x = xyz[0];
    *y = xyz[1];
    *z = xyz[2];
}

int32_t DIR_COMPONENT(double* a, double* b, double* c, int32_t* cad) {
    return forward(0, "DIR_COMPONENT", [&](CMRISO13584& e) {
        // The axes are normalised but the result is not: in an unturned reference system (0, 0, 2)
        // reaches the kernel as (0, 0, 2).
        const CVec3 w = ToWorldDirection(e.RefSystem(), *a, *b, *c);
        return e.DIR_COMPONENT(w[0], w[1], w[2], *cad);
    });
}

int32_t DIR_2_PNT(int32_t* point1, int32_t* point2, int32_t* cad) {
    return forward(0, "DIR_2_PNT", [&](CMRISO13584& e) { return e.DIR_2_PNT(*point1, *point2, *cad); });
}

double DISTANCE_2_PNT(int32_t* point1, int32_t* point2) {
    // The fallback must be 0.0 and not 0, because its type sets the result type of forward: with
    // an int the distance 2.5 would be cut to 2. A result of 0 can mean coinciding points as well
    // as a failed call.
    return forward(0.0, "DISTANCE_2_PNT", [&](CMRISO13584& e) { return e.DISTANCE_2_PNT(*point1, *point2); });
}
