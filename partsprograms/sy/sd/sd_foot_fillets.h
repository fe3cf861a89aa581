// The fillets V(24) of the SD1 and SD2 families (and their O variants), which round the boss's
// foot V(26) in the view from above (3) and the gusset's foot, V(21) wide and V(27) high, in the
// end view 5. A fillet takes as much of each line it meets as its radius (the corners are square):
// the foot's end and the gusset foot's top are rounded at both ends and keep at least twice the
// radius, the gusset foot's sides are rounded at their top and keep at least the radius. A larger
// radius draws fillets that cross each other or run past the line's far end.
#pragma once
#include <cstdint>

#include "tivrend/values.h"

namespace tivrend::sy::sd {

// Refuses, for the routine and before the view is drawn, fillets V(24) that the view's lines cannot
// take, naming the fillets and the line.
void checkFootFillets(const char* routine, const Values& V, int32_t view);

}  // namespace tivrend::sy::sd
