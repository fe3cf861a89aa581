// Geometric closedness of a triangle soup: after welding vertices within a tolerance and
// splitting edges at the vertices that lie on them, every directed edge piece must be matched
// by as many pieces running the other way.
#pragma once
#include <cstddef>

#include "meru/csgworker/polyhedron.h"

namespace meru::csgworker::testing {

struct Closedness {
    size_t vertices = 0;    // after welding
    size_t pieces = 0;      // directed edge pieces
    size_t unmatched = 0;   // pieces without an opposite partner
};

Closedness CheckClosed(const CCSGPolyhedron& mesh, double tolerance);

}  // namespace meru::csgworker::testing
