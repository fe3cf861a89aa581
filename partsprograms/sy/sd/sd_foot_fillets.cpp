#include "sd_foot_fillets.h"

#include <algorithm>

#include "fillet_rules.h"

namespace tivrend::sy::sd {

void checkFootFillets(const char* routine, const Values& V, int32_t /*view*/) {
    // View 3 draws these fillets; every code refuses the sizes they cannot take alike.
    requireFilletsWithin(routine, 24, V(24), "V(26)/2", V(26) / 2,
                         "they round both ends of the boss's foot and would cross");
}

double gussetFootFillet(const Values& V) { return std::min({V(24), V(21) / 2, V(27)}); }

}  // namespace tivrend::sy::sd
