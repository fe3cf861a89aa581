// A triangle mesh as the file writers take it: each distinct point once, each triangle three
// numbers of its corners (24 bytes a triangle where a solid's cached mesh keeps 320). Points are
// one when their coordinates are the same bits, so that every corner reads back exactly as it was
// added (0 and -0 stay apart).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CVec3.h"
#include "MRISOExport.h"

class CCSGPolyhedron;
class CCSGTriangle;

class MRISO_API CompactMesh {
public:
    using Corners = std::array<CVec3, 3>;

    // The corners of the mesh's triangles, in their order.
    static CompactMesh Of(const CCSGPolyhedron& mesh);

    void Reserve(std::size_t triangles);
    void Add(const CVec3& a, const CVec3& b, const CVec3& c);
    void Add(const CCSGTriangle& t);
    // Lets go of the table that finds the points already added (adding goes on with a new one).
    void Finish();

    std::size_t Size() const { return m_triangles.size(); }
    bool Empty() const { return m_triangles.empty(); }
    std::size_t PointCount() const { return m_points.size(); }
    Corners At(std::size_t i) const {
        const auto& t = m_triangles[i];
        return {m_points[t[0]], m_points[t[1]], m_points[t[2]]};
    }

private:
    std::uint32_t pointIndex(const CVec3& p);
    void grow();

    std::vector<CVec3> m_points;
    std::vector<std::array<std::uint32_t, 3>> m_triangles;
    // Open addressing: a point's number plus one, 0 for a free slot; a power of two long.
    std::vector<std::uint32_t> m_slots;
};
