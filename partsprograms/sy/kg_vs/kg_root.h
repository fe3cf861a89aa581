// What the KG roots share: the hand-over to a family's view routines and 3D drivers, and the
// information offsets (the records on the bottom face below the origin; in the top and bottom
// views on the flange's edge).
#pragma once
#include <span>

#include "kg.h"
#include "sy_root.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::kg {

bool kgHandOver(const KgRoutines& family, const Request& r);
double kgBelowOrigin(const Request& r);
double kgFlangeEdge(const Request& r);
// Refuses values that break the family's own rules, then the rules every KG family shares.
void checkKgRules(const char* family, const Request& r, std::span<const ValueRule> own);

}  // namespace tivrend::sy::kg
