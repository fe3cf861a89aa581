// The kernel's table of named colours; a row's index is its colour index. A row with an empty
// name ends the table.
#pragma once
#include "CStyleSurface.h"
#include "MRISOExport.h"

namespace mriso {
constexpr int kColourCount = 442;
MRISO_API extern const ColourRow kColourTable[kColourCount + 1];
}  // namespace mriso
