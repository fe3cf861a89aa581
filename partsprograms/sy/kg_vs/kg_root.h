// What the KG roots share: the hand-over to a family's view routines and 3D drivers, and the
// information offsets (the records on the bottom face below the origin; in the top and bottom
// views on the flange's edge).
#pragma once
#include "kg.h"
#include "sy_root.h"

namespace tivrend::sy::kg {

bool kgHandOver(const KgRoutines& family, const Request& r);
double kgBelowOrigin(const Request& r);
double kgFlangeEdge(const Request& r);

}  // namespace tivrend::sy::kg
