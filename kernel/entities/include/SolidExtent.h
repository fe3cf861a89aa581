// The extent of a solid as its model file holds it, in the part's coordinates (before the part's
// own placement): the box a host reports for the solid and the one its written faces must keep to.
#pragma once
#include "Bound.h"
#include "MRISOExport.h"

class BasisPrimitiv;

namespace mriso {

// A primitive's exact faces under its placement (its placed local box, which the file's precision
// follows, is widened by a turn by up to 41 % of a cylinder's radius), a CSG tree's result mesh
// (its bound holds every operand, those cut away too), the placed bound of every other solid (a
// B-rep solid's faces already); the empty box for an entity that is no solid.
MRISO_API Bound SolidExtent(BasisPrimitiv& e);

}  // namespace mriso
