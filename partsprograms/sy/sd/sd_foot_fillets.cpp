#include "sd_foot_fillets.h"

#include "fillet_rules.h"

namespace tivrend::sy::sd {

void checkFootFillets(const char* routine, const Values& V, int32_t /*view*/) {
    // Views 3 and 5 draw these fillets; every code refuses the sizes they cannot take alike.
    requireFilletsWithin(routine, 24, V(24), "V(26)/2", V(26) / 2,
                         "they round both ends of the boss's foot and would cross");
    requireFilletsWithin(routine, 24, V(24), "V(21)/2", V(21) / 2,
                         "they round both ends of the gusset foot's top and would cross");
    requireFilletsWithin(routine, 24, V(24), "V(27)", V(27),
                         "they round the gusset foot's sides, V(27) high, and would run past their end");
}

}  // namespace tivrend::sy::sd
