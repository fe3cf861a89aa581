#include "sd_foot_fillets.h"

#include <cmath>
#include <string>

namespace tivrend::sy::sd {

namespace {

// The radius r may take `share` of the line: refused beyond it (within the numbers' rounding).
void requireFilletWithin(const char* routine, double r, const char* line, double share, const char* why) {
    if (r <= share + 1e-9 * std::fabs(share)) return;
    Refuse(routine, "the fillets V(24) = " + Num(r) + " must be at most " + line + " = " + Num(share) + ": " + why);
}

}  // namespace

void checkFootFillets(const char* routine, const Values& V, int32_t view) {
    if (view == 3)
        requireFilletWithin(routine, V(24), "V(26)/2", V(26) / 2,
                            "they round both ends of the boss's foot and would cross");
    if (view == 5) {
        requireFilletWithin(routine, V(24), "V(21)/2", V(21) / 2,
                            "they round both ends of the gusset foot's top and would cross");
        requireFilletWithin(routine, V(24), "V(27)", V(27),
                            "they round the gusset foot's sides, V(27) high, and would run past their end");
    }
}

}  // namespace tivrend::sy::sd
