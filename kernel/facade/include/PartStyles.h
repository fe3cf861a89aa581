// The surface styles of a new part.
#pragma once
#include "MRISOExport.h"

class Part;
class CStyleSurface;

namespace mriso {
// Makes the part's "solid_surface" (used) its current style; its list holds one style per named
// colour besides (SurfaceStyles).
void buildPartStyles(Part& part);
// The first style whose name equals the given one ignoring case, or null.
MRISO_API CStyleSurface* findStyleNoCase(const Part& part, const char* name);
}  // namespace mriso
