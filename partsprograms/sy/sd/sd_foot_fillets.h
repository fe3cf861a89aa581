// The fillets V(24) of the SD1 and SD2 families (and their O variants): they round the boss's
// foot V(26) at both ends of its end in the view from above (3), and the gusset's foot, V(21) wide
// and V(27) high, at both ends of its top and at the top of its sides in the end view 5.
#pragma once
#include <cstdint>

#include "tivrend/values.h"

namespace tivrend::sy::sd {

// The radius of the fillets V(24) at both ends of the boss's foot's end, V(26) across, in the view
// from above: at most half of it (larger fillets would cross).
double bossFootFillet(const Values& V);

// The radius of the fillets V(24) at the web's root on the body's face in the view from above: at
// most the face's line beside the web, `face` long.
double webRootFillet(const Values& V, double face);

// The radius of the fillets V(24) on the gusset foot in view 5: its top, V(21) wide, takes two and
// its sides, V(27) high, one at their top; larger fillets meet on the top's middle or take the
// whole sides.
double gussetFootFillet(const Values& V);

}  // namespace tivrend::sy::sd
