// The topology of a mesh for the exchange writers: a long side is cut at every vertex that lies on
// it (within the tolerance), however many vertices the mesh has and however far apart the side's
// ends are, and at no vertex that lies beside it.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <vector>

#include "MeshTopology.h"

namespace mesh_topology_test {

using mriso::mesh::Topology;

// A cap triangle over the x axis from 0 to length, and below it a row of small triangles whose
// top corners lie on that side (the cuts) or just below it, beyond the tolerance (no cuts).
struct Row {
    std::vector<std::array<CVec3, 3>> corners;
    std::set<double> cuts;
};

Row row(int teeth, double length, double tolerance, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(0.1, 0.9);
    Row r;
    r.corners.push_back({CVec3(0, 0, 0), CVec3(length, 0, 0), CVec3(length / 2, length / 3, 0)});
    const double step = length / teeth;
    for (int k = 0; k < teeth; ++k) {
        const double x = step * (k + jitter(random));
        const bool beside = k % 3 == 2;
        // Half the tolerance off the side still cuts it; three tolerances off does not.
        const double y = beside ? -3 * tolerance : (k % 2 ? 0.5 : -0.5) * tolerance;
        if (!beside) r.cuts.insert(x);
        r.corners.push_back({CVec3(x - step / 4, -step, 0), CVec3(x + step / 4, -step, 0), CVec3(x, y, 0)});
    }
    return r;
}

TEST(MeshTopology, LongSideIsCutAtEveryVertexOnItAndNoOtherAtAnySize) {
    const double tolerance = 1e-6;
    for (int teeth : {5, 200, 5000}) {
        SCOPED_TRACE(teeth);
        const Row r = row(teeth, 200.0, tolerance, 131u + unsigned(teeth));
        const Topology topology(r.corners, std::vector<bool>(r.corners.size(), true), tolerance);
        const auto& cap = topology.Triangles()[0];
        ASSERT_TRUE(cap.active);
        std::vector<double> along;
        for (int piece : cap.pieces[0]) along.push_back(topology.Vertices()[topology.Pieces()[piece].second].x);
        ASSERT_EQ(along.size(), r.cuts.size() + 1);
        auto cut = r.cuts.begin();
        for (size_t k = 0; k + 1 < along.size(); ++k, ++cut) EXPECT_NEAR(along[k], *cut, 1e-9);
        EXPECT_DOUBLE_EQ(along.back(), 200.0);
        // The other two sides of the cap pass no vertex.
        EXPECT_EQ(cap.pieces[1].size(), 1u);
        EXPECT_EQ(cap.pieces[2].size(), 1u);
    }
}

}  // namespace mesh_topology_test
