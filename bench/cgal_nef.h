// CGAL's Nef-polyhedron Boolean on triangle soups, conversions included: the exact reference for
// the worker's whole run.
#pragma once
#include "cgal_boolean.h"

namespace meru::bench {

// operation: 1 union, 2 intersection, 3 difference a minus b; the soups are welded at equal
// coordinates. The result is converted back to a triangle mesh; its triangle count and volume are
// given, not its triangles.
meru::cgalcheck::CgalResult NefBoolean(int operation, const meru::cgalcheck::Soup& a, const meru::cgalcheck::Soup& b);

}  // namespace meru::bench
