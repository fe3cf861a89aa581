// Closedness of a triangle mesh as it stands: corners are one vertex only where their coordinates
// are equal, and every edge must be shared by exactly two triangles that run it in opposite
// directions.
#pragma once
#include <cstddef>

#include "meru/csgworker/polyhedron.h"

namespace meru::csgworker::testing {

struct Closedness {
    size_t vertices = 0;  // distinct corner points
    size_t edges = 0;     // distinct undirected edges
    size_t open = 0;      // directed edges used more than once or not once the other way
};

Closedness CheckClosed(const CCSGPolyhedron& mesh);

}  // namespace meru::csgworker::testing
