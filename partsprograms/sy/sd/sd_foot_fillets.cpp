/*
 * Limits the fillet radius V(24) to what the edges can hold.
 */
#include "sd_foot_fillets.h"

#include <algorithm>

namespace tivrend::sy::sd {

double bossFootFillet(const Values& V) { return std::min(V(24), V(26) / 2); }

// A negative face gives radius 0.
double webRootFillet(const Values& V, double face) { return std::max(0.0, std::min(V(24), face)); }

double gussetFootFillet(const Values& V) { return std::min({V(24), V(21) / 2, V(27)}); }

}  // namespace tivrend::sy::sd
