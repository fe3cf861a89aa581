#include "PolygonTessellation.h"

#if __has_include("CCSGTriangle.h")
#include "CCSGTriangle.h"
#define MRISO_HAVE_MESH_TRIANGLES 1
#endif

namespace mriso {

void AppendMeshTriangles(const std::vector<TessTriangle>& triangles, std::vector<CCSGTriangle>& list) {
#ifdef MRISO_HAVE_MESH_TRIANGLES
    list.reserve(list.size() + triangles.size());
    for (const TessTriangle& t : triangles) list.emplace_back(CCSGPoint(t.a), CCSGPoint(t.b), CCSGPoint(t.c));
#else
    (void)triangles;
    (void)list;
#endif
}

}  // namespace mriso
