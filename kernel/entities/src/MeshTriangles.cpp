#include "CCSGTriangle.h"
#include "PolygonTessellation.h"

namespace mriso {

void AppendMeshTriangles(const std::vector<TessTriangle>& triangles, std::vector<CCSGTriangle>& list) {
    list.reserve(list.size() + triangles.size());
    for (const TessTriangle& t : triangles) list.emplace_back(CCSGPoint(t.a), CCSGPoint(t.b), CCSGPoint(t.c));
}

}  // namespace mriso
