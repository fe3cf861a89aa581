// OpenCASCADE reads the STEP files as they stand: no fail messages, every solid valid, its
// volume as written and positive (its faces outward), and under AP214 the style's colour on
// every face.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>

#include "CBRepSimpleSolid.h"
#include "CCSGPolyhedron.h"
#include "Primitives.h"

#include "exchange_fixture.h"
#include "solid_models.h"

namespace occt_test {

struct OcctCase {
    const char* name;
    int protocol;
};

void PrintTo(const OcctCase& c, std::ostream* out) { *out << c.name; }

class OcctMeshes : public ExchangeTest, public ::testing::WithParamInterface<OcctCase> {};

TEST_P(OcctMeshes, MeshSolidsLoadCleanAndKeepTheirVolume) {
    const Mesh tetra = Tetrahedron(10);
    const Mesh box = Box(CVec3(20, 0, 0), CVec3(30, 5, 2));
    CStyleSurface* red = style("solid_surface_red");
    addMesh(tetra);
    addMesh(box, red);
    exportSTEP(GetParam().protocol);
    const OcctReport r = ReadWithOcct(path("out.stp"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.loadFails, 0) << r.output;
    EXPECT_EQ(r.transferFails, 0) << r.output;
    ASSERT_EQ(r.solids.size(), 2u) << r.output;
    // Each written solid is found by its volume.
    const Mesh* meshes[2] = {&box, &tetra};
    const CStyleSurface* styles[2] = {red, part().m_surfaceStyle};
    for (int i = 0; i < 2; ++i) {
        const double volume = MeshVolume(*meshes[i]);
        auto it = std::find_if(r.solids.begin(), r.solids.end(),
                               [&](const OcctSolid& s) { return std::fabs(s.volume - volume) < volume * 0.005; });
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

}  // namespace occt_test

namespace occt_test {

class OcctSolids : public ExchangeTest, public ::testing::WithParamInterface<SolidModel> {};

// Every solid kind in both surface models and both protocols: OpenCASCADE reads one valid solid of
// the expected volume (the mesh's volume under surface model 0), coloured under AP214.
TEST_P(OcctSolids, ReadBackInBothSurfaceModelsAndProtocols) {
    GetParam().build(*engine_, part());
    BasisPrimitiv* entity = part().m_cad->rootGroup()->entityAt(0);
    ASSERT_NE(entity, nullptr);
    const double meshVolume = WrittenMeshVolume(*entity);
    ASSERT_FALSE(std::isnan(meshVolume));
    // A swept solid without NURBS faces is written as its mesh under either surface model; a
    // tree always is, and its mesh must hold the exact volume.
    auto* swept = dynamic_cast<CBRepSimpleSolid*>(entity);
    const bool exact = !swept || !swept->NURBSFaces().empty();
    const CStyleSurface* style = entity->Style();
    ASSERT_NE(style, nullptr);
    for (int model : {0, 1})
        for (int protocol : {0, 1}) {
            SCOPED_TRACE("surface model " + std::to_string(model) + ", protocol " + std::to_string(protocol));
            engine_->SurfaceModel(model);
            const std::string text = exportSTEP(protocol);
            EXPECT_TRUE(StepProblems(text).empty()) << ::testing::PrintToString(StepProblems(text));
            const OcctReport r = ReadWithOcct(path("out.stp"));
            ASSERT_EQ(r.exitCode, 0) << r.output;
            EXPECT_EQ(r.loadFails, 0) << r.output;
            EXPECT_EQ(r.transferFails, 0) << r.output;
            ASSERT_EQ(r.solids.size(), 1u) << r.output;
            const OcctSolid& s = r.solids[0];
            EXPECT_TRUE(s.valid) << r.output;
            const double expected = model == 1 && exact ? GetParam().volume : meshVolume;
            EXPECT_NEAR(s.volume, expected, expected * 0.005) << r.output;  // signed: outward faces
            EXPECT_EQ(s.coloured, protocol != 0) << r.output;
            if (s.coloured) {
                EXPECT_NEAR(s.r, style->Front().diffuse[0], 1e-5);
                EXPECT_NEAR(s.g, style->Front().diffuse[1], 1e-5);
                EXPECT_NEAR(s.b, style->Front().diffuse[2], 1e-5);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OcctSolids, ::testing::ValuesIn(SolidModels()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace occt_test

namespace occt_test {

using OcctExact = ExchangeTest;

// A circle turned a full turn about an axis beside it: one face closed both ways (a torus), whose
// seams close on themselves; OpenCASCADE reads it as a valid solid of the torus's volume.
TEST_F(OcctExact, FullTurnOfACircleIsAClosedTorus) {
    RevolveCircle(*engine_, 360);
    engine_->SurfaceModel(1);
    exportSTEP(0);
    const OcctReport r = ReadWithOcct(path("out.stp"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(r.solids.size(), 1u) << r.output;
    EXPECT_TRUE(r.solids[0].valid) << r.output;
    EXPECT_EQ(r.solids[0].faces, 1) << r.output;
    const double torus = 2 * kPi * kPi * 3;
    EXPECT_NEAR(r.solids[0].volume, torus, torus * 1e-4) << r.output;
}

// The exchange text of an ellipse of n points (half-axes a and b) about x = 400 - a, turned by 90
// degrees about the y axis: its shortest sides, at the ends of the long axis, are b 2 pi / n long.
std::string revolvedEllipse(int n, double a, double b) {
    std::string t = "CSG\n1\n1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n2\nsolid_surface\n0 0 1\n";
    char line[96];
    for (int i = 0; i <= n; ++i) {
        const double angle = 2 * kPi * (i % n) / n;
        std::snprintf(line, sizeof line, "P %.9f %.9f 0\n", 400 - a + a * std::cos(angle), b * std::sin(angle));
        t += line;
    }
    return t + "EOC\n0\n0 -1 0\n0 1 0\n90\n\n99999\n";
}

// A fine profile turned far from its axis has sides barely longer than the precision of the
// model's size (0.0049 against 0.004): their surfaces collapsed in the file, the faces did not
// close and the solid was written as its mesh. The precision now stays under a quarter of the
// shortest side, and OpenCASCADE reads the turned faces as one valid solid of the turned volume.
// Sides of four times the precision and more keep the precision of the size.
TEST_F(OcctExact, FineRevolutionIsWrittenAsItsFacesUnderAPrecisionOfItsSides) {
    const struct Case {
        int points;
        double a, b;
        double precision;
    } cases[] = {
        {200, 0.3125, 0.15625, 0.0049 / 4},  // sides from 0.0049
        {100, 1.25, 0.625, 0.004},           // sides from 0.039
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        ASSERT_TRUE(meru::fs::writeFileAtomic(path("in.vef"), revolvedEllipse(c.points, c.a, c.b)));
        ASSERT_TRUE(engine_->ImportCAD(path("in.vef").c_str()));
        engine_->SurfaceModel(1);
        const std::string text = exportSTEP(0);
        std::smatch declared;
        ASSERT_TRUE(std::regex_search(text, declared, std::regex("LENGTH_MEASURE\\(([0-9.E+-]+)\\)")));
        EXPECT_NEAR(std::stod(declared[1]), c.precision, c.precision * 0.01);
        const OcctReport r = ReadWithOcct(path("out.stp"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        ASSERT_EQ(r.solids.size(), 1u) << r.output;
        EXPECT_TRUE(r.solids[0].valid) << r.output;
        EXPECT_EQ(r.solids[0].faces, c.points + 2) << r.output;
        // Pappus: the section's area times the path of its centre (the polygon's area is a
        // little less than the ellipse's).
        const double volume = kPi * c.a * c.b * (400 - c.a) * kPi / 2;
        EXPECT_NEAR(r.solids[0].volume, volume, volume * 1e-3) << r.output;
    }
}

}  // namespace occt_test
