#include "CMRISO13584.h"

void PlaceEntity(CMRISO13584* engine, int id, double x, double y, double z, double a, double b, double c) {
    if (!engine) return;
    engine->SHIFT_DISPLACEMENT_ENT(id, x, y, z);
    const int pivot = engine->PNT_CARTESIAN_ABSOLUTE(x, y, z, 0);
    engine->ROTATE_ENT(id, pivot, c, 0, 0);
    engine->ROTATE_ENT(id, pivot, 0, 0, b);
    engine->ROTATE_ENT(id, pivot, 0, a, 0);
}
