// The fillets V(24) of the SD1 and SD2 families (and their O variants): they round the boss's
// foot V(26) at both ends of its end in the view from above (3), and the gusset's foot, V(21) wide
// and V(27) high, at both ends of its top and at the top of its sides in the end view 5.
#pragma once
#include <cstdint>

#include "tivrend/values.h"

namespace tivrend::sy::sd {

// Refuses, for the routine and before any code draws or builds, fillets V(24) that the views cannot
// take, naming the fillets and the line (the view is not read).
void checkFootFillets(const char* routine, const Values& V, int32_t view);

// The radius of the fillets V(24) on the gusset foot in view 5: its top, V(21) wide, takes two and
// its sides, V(27) high, one at their top; larger fillets meet on the top's middle or take the
// whole sides.
double gussetFootFillet(const Values& V);

}  // namespace tivrend::sy::sd
