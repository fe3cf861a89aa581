// The fixed layer scheme of a drawing document, as the CAD systems without layer settings of their
// own take a drawing.
#pragma once
#include "tessaron/drawing_document.h"

namespace meru::parthost {

// Linetype names "CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT", the layers
// "TESSARON_SOLID" ... "TESSARON_CENTERLINE", every colour 6 and the flag word's layer mapping
// (0x10).
void SetFixedLayerScheme(DrawingDocument& document);

}  // namespace meru::parthost
