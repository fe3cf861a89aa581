// Lines, arcs, polylines and contours.
#include "forward.h"
#include "info_bodies.h"
#include "mriso13584w/entrypoints.h"

using isoflat::forward;
using isoflat::forwardVoid;

// An id of 0 means no line: it comes back without a kernel object or when the kernel throws. The
// arguments are read inside the call, so without a kernel object none of the addresses is touched.
int32_t LIN_2_PNT(int32_t* point1, int32_t* point2, int32_t* cad) {
    return forward(0, "LIN_2_PNT", [&](CMRISO13584& e) { return e.LIN_2_PNT(*point1, *point2, *cad); });
}

int32_t LIN_CHAMFER_2_LIN(double* distance1, double* distance2, int32_t* line1, int32_t* line2, int32_t* cad) {
    return forward(0, "LIN_CHAMFER_2_LIN",
                   [&](CMRISO13584& e) { return e.LIN_CHAMFER_2_LIN(*distance1, *distance2, *line1, *line2, *cad); });
}

// The point comes first and the arc second. Both are int32_t pointers, so swapped arguments would
// still compile.
int32_t LIN_TANGENTIAL_ARC(int32_t* point, int32_t* arc, int32_t* cad) {
    return forward(0, "LIN_TANGENTIAL_ARC", [&](CMRISO13584& e) { return e.LIN_TANGENTIAL_ARC(*point, *arc, *cad); });
}

int32_t LIN_TANGENTIAL_2_ARC(int32_t* arc1, int32_t* arc2, int32_t* cad) {
    return forward(0, "LIN_TANGENTIAL_2_ARC",
                   [&](CMRISO13584& e) { return e.LIN_TANGENTIAL_2_ARC(*arc1, *arc2, *cad); });
}

// The direction is an entity id, such as DIR_2_PNT or DIR_COMPONENT returns, so no
// reference-system conversion is needed here.
int32_t LIN_PNT_LENGTH_DIR(int32_t* point, double* length, int32_t* direction, int32_t* cad) {
    return forward(0, "LIN_PNT_LENGTH_DIR",
                   [&](CMRISO13584& e) { return e.LIN_PNT_LENGTH_DIR(*point, *length, *direction, *cad); });
}

// The sense flag arrives as an integer and the kernel takes a bool: 0 becomes false, and 1 or -1
// alike become true.
int32_t CIRCLE_RAD_A2P(double* radius, int32_t* placement, int32_t* sense, int32_t* cad) {
    return forward(0, "CIRCLE_RAD_A2P",
                   [&](CMRISO13584& e) { return e.CIRCLE_RAD_A2P(*radius, *placement, *sense != 0, *cad); });
}

int32_t ARC_RAD_2_PNT_A2P(double* radius, int32_t* start, int32_t* end, int32_t* placement, int32_t* sense,
                          int32_t* cad) {
    return forward(0, "ARC_RAD_2_PNT_A2P", [&](CMRISO13584& e) {
        return e.ARC_RAD_2_PNT_A2P(*radius, *start, *end, *placement, *sense != 0, *cad);
    });
}

int32_t ARC_FILLET_2_ENT(int32_t* entity1, int32_t* entity2, double* radius, int32_t* cad) {
    return forward(0, "ARC_FILLET_2_ENT",
                   [&](CMRISO13584& e) { return e.ARC_FILLET_2_ENT(*entity1, *entity2, *radius, *cad); });
}

// The points pass in the order the parts programs give them.
int32_t ARC_3_PNT(int32_t* point1, int32_t* point2, int32_t* point3, int32_t* cad) {
    return forward(0, "ARC_3_PNT", [&](CMRISO13584& e) { return e.ARC_3_PNT(*point1, *point2, *point3, *cad); });
}

int32_t ARC_RAD_3_PNT(double* radius, int32_t* point1, int32_t* point2, int32_t* point3, int32_t* cad) {
    return forward(0, "ARC_RAD_3_PNT",
                   [&](CMRISO13584& e) { return e.ARC_RAD_3_PNT(*radius, *point1, *point2, *point3, *cad); });
}

void ARC_RETRIEVE_SENSE(int32_t* arc, int32_t* sense) {
    // forwardVoid has no result to fall back on and would leave *sense unwritten without a kernel
    // object, so -1 is stored here to tell that case apart.
    if (!theISOEngine) {
        *sense = -1;
        return;
    }
    forwardVoid("ARC_RETRIEVE_SENSE", [&](CMRISO13584& e) { e.ARC_RETRIEVE_SENSE(*arc, sense); });
}

// The count is read here but the list passes on as an address, so it must hold at least that many
// point ids.
int32_t PLN_PNT_LIST(int32_t* count, int32_t* points, int32_t* cad) {
    return forward(0, "PLN_PNT_LIST", [&](CMRISO13584& e) { return e.PLN_PNT_LIST(*count, points, *cad); });
}

// Goes through CtrGen, which adds the kernel's chain-arranging flag. Unlike in the forward() calls
// above, *count and *cad are read before the check for a kernel object, so both addresses must be
// valid even without one.
int32_t CTR_GEN(int32_t* count, int32_t* curves, int32_t* cad) {
    return isoflat::CtrGen(theISOEngine, *count, curves, *cad);
}

void CHG_ORIENTATION_ENT(int32_t* entity) {
    forwardVoid("CHG_ORIENTATION_ENT", [&](CMRISO13584& e) { e.CHG_ORIENTATION_ENT(*entity); });
}
