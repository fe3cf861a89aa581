#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "CCSGPolyhedron.h"
#include "CCSGTriangle.h"
#include "CompactMesh.h"

namespace compact_mesh_test {

bool sameBits(const CVec3& a, const CVec3& b) {
    return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
           std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
           std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
}

// Every corner reads back as the bits it was added with; a point is shared only by the same bits
// (0 and -0, or two values a rounding apart, stay two points).
TEST(CompactMesh, CornersReadBackBitForBitAndOnlyEqualBitsShareAPoint) {
    const double near1 = std::nextafter(1.0, 2.0);
    struct Case {
        const char* what;
        std::vector<CompactMesh::Corners> triangles;
        std::size_t points;
    } cases[] = {
        {"two triangles on a side", {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, {{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}}, 4},
        {"zero and minus zero", {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, {{{-0.0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}}, 4},
        {"a rounding apart", {{{{1, 1, 1}, {2, 0, 0}, {0, 2, 0}}}, {{{near1, 1, 1}, {2, 0, 0}, {0, 2, 0}}}}, 4},
        {"a corner twice in one triangle", {{{{3, 3, 3}, {3, 3, 3}, {4, 4, 4}}}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompactMesh mesh;
        for (const auto& t : c.triangles) mesh.Add(t[0], t[1], t[2]);
        mesh.Finish();
        ASSERT_EQ(mesh.Size(), c.triangles.size());
        EXPECT_EQ(mesh.PointCount(), c.points);
        for (std::size_t i = 0; i < mesh.Size(); ++i)
            for (int k = 0; k < 3; ++k) EXPECT_TRUE(sameBits(mesh.At(i)[k], c.triangles[i][k])) << i << " " << k;
    }
}

// A strip of many triangles (the point table grows many times over, and again after Finish):
// each point is kept once and the triangles keep their order.
TEST(CompactMesh, AStripGrowingPastItsTableKeepsEachPointOnce) {
    constexpr int kSteps = 5000;
    std::vector<CCSGTriangle> strip;
    for (int i = 0; i < kSteps; ++i) {
        const double x = 0.1 * i, next = 0.1 * (i + 1);
        strip.emplace_back(CCSGPoint(x, 0, 0), CCSGPoint(next, 0, 0), CCSGPoint(x, 1, 0));
        strip.emplace_back(CCSGPoint(next, 0, 0), CCSGPoint(next, 1, 0), CCSGPoint(x, 1, 0));
    }
    CompactMesh mesh = CompactMesh::Of(CCSGPolyhedron(strip));
    EXPECT_EQ(mesh.PointCount(), 2u * (kSteps + 1));
    mesh.Add(CVec3(0, 0, 0), CVec3(0, 1, 0), CVec3(-1, 0, 0));  // two known points, one new
    EXPECT_EQ(mesh.PointCount(), 2u * (kSteps + 1) + 1);
    ASSERT_EQ(mesh.Size(), strip.size() + 1);
    for (std::size_t i = 0; i < strip.size(); ++i)
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(sameBits(mesh.At(i)[k], CVec3(strip[i].Vertex(k)))) << i;
}

}  // namespace compact_mesh_test
