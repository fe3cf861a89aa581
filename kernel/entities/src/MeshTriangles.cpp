#include "CCSGTriangle.h"
#include "PolygonTessellation.h"

namespace mriso {

// A solid appends the triangles of each of its faces in turn: the list grows as a vector does
// (reserving the exact sum each time would copy the whole list once per face).
void AppendMeshTriangles(const std::vector<TessTriangle>& triangles, std::vector<CCSGTriangle>& list) {
    for (const TessTriangle& t : triangles) list.emplace_back(CCSGPoint(t.a), CCSGPoint(t.b), CCSGPoint(t.c));
}

}  // namespace mriso
