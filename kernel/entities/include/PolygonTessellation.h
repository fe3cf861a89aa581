// Triangulation of planar loops by the GLU polygon tessellator (odd winding rule). It needs no
// rendering context. The planar faces build their triangles and their drawing on it.
#pragma once
#include <cstddef>
#include <vector>

#include "CVec3.h"
#include "MRISOExport.h"

class CBRepPoint;
class CCSGTriangle;

namespace mriso {

struct TessTriangle {
    CVec3 a, b, c;
};

// Appends the triangles of one primitive announced by the tessellator: GL_TRIANGLES (a trailing
// incomplete triple is dropped), GL_TRIANGLE_STRIP (odd triangles swapped to keep the winding) or
// GL_TRIANGLE_FAN. Any other primitive gives nothing.
MRISO_API void AppendPrimitiveTriangles(unsigned primitive, const std::vector<CVec3>& vertices,
                                        std::vector<TessTriangle>& out);

// The triangles of the area inside an odd number of the loops, in the loops' plane.
MRISO_API std::vector<TessTriangle> TessellateLoops(const std::vector<std::vector<CVec3>>& loops);

// The corners of a loop of n points (point(i) the i-th) that differ from the one before them, the
// first compared with the last. A loop of n such corners without collinear sides makes n - 2
// triangles.
template <typename PointAt>
std::size_t DistinctCorners(std::size_t n, PointAt&& point) {
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = point(i);
        const auto& q = point(i == 0 ? n - 1 : i - 1);
        if (p.X() != q.X() || p.Y() != q.Y() || p.Z() != q.Z()) ++distinct;
    }
    return distinct;
}

// Appends the triangles as mesh triangles, in order.
MRISO_API void AppendMeshTriangles(const std::vector<TessTriangle>& triangles, std::vector<CCSGTriangle>& list);

// Draws the loops' area as OpenGL triangles with the face normal, each point with its own
// normal when it carries one. Tessellator errors are traced.
MRISO_API void DrawTessellatedLoops(const std::vector<std::vector<const CBRepPoint*>>& loops, const CBRepPoint& normal);

}  // namespace mriso
