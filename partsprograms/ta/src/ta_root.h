// The roots of the TA gear-unit families run on the shared root frame. The GH roots take modes 1
// and 3 and bracket their views with hidden-line mode 2 and a raised view value; the W roots take
// modes 1, 2 and 3 without the bracket and write the information entity for view 1 in mode 2.
// Each family's row stands in the table kTaRoots (ta_root.cpp).
#pragma once
#include <cstdint>
#include <string_view>

#include "root_frame.h"

namespace tivrend::ta {

// The row of the family's root; a programming error (PartFault) when the table has none.
const RootRow& TaRoot(std::string_view family);

// The root of the family: the frame with its row and the family's prepare and dispatch steps.
void RunTaRoot(std::string_view family, int32_t* control, double* values, char* texts, int32_t* status,
               void (*prepare)(RootRequest&), bool (*dispatch)(RootRequest&));

}  // namespace tivrend::ta
