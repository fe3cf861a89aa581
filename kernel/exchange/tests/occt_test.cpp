// OpenCASCADE reads the STEP files: no fail messages, every solid valid (mesh faces sewn first),
// volumes as written, and under AP214 the style's colour on every face.
#include <algorithm>

#include "exchange_fixture.h"

namespace {

struct OcctCase {
    const char* name;
    int protocol;
};

class OcctMeshes : public ExchangeTest, public ::testing::WithParamInterface<OcctCase> {};

TEST_P(OcctMeshes, MeshSolidsLoadCleanAndKeepTheirVolume) {
    const Mesh tetra = Tetrahedron(10);
    const Mesh box = Box(CVec3(20, 0, 0), CVec3(30, 5, 2));
    CStyleSurface* red = style("solid_surface_red");
    addMesh(tetra);
    addMesh(box, red);
    exportSTEP(GetParam().protocol);
    const OcctReport r = ReadWithOcct(path("out.stp"), true);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.loadFails, 0) << r.output;
    EXPECT_EQ(r.transferFails, 0) << r.output;
    ASSERT_EQ(r.solids.size(), 2u) << r.output;
    // Sewing gives the shells in an order of its own: each written solid is found by its volume.
    const Mesh* meshes[2] = {&box, &tetra};
    const CStyleSurface* styles[2] = {red, part().m_surfaceStyle};
    for (int i = 0; i < 2; ++i) {
        const double volume = MeshVolume(*meshes[i]);
        auto it = std::find_if(r.solids.begin(), r.solids.end(),
                               [&](const OcctSolid& s) { return std::fabs(std::fabs(s.volume) - volume) < volume * 0.005; });
        ASSERT_NE(it, r.solids.end()) << "no solid of volume " << volume << "\n" << r.output;
        EXPECT_TRUE(it->valid) << i;
        EXPECT_EQ(it->faces, int(meshes[i]->size()));
        EXPECT_EQ(it->coloured, GetParam().protocol != 0) << i;
        if (it->coloured) {
            EXPECT_NEAR(it->r, styles[i]->Front().diffuse[0], 1e-5);
            EXPECT_NEAR(it->g, styles[i]->Front().diffuse[1], 1e-5);
            EXPECT_NEAR(it->b, styles[i]->Front().diffuse[2], 1e-5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Protocols, OcctMeshes,
                         ::testing::Values(OcctCase{"AP203", 0}, OcctCase{"AP214", 1}, OcctCase{"AP214v2", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
