// Imported faces measured one by one: the area of the triangles GLU tessellates each face of a
// STEP file into, against the exact area OpenCASCADE computes for the same face of the same file,
// within 0.5 %, and its centre of area against OpenCASCADE's. A face drawn without its holes, an empty seam
// face or a trim of zero area shows here, where counting drawn pixels does not. The files are our
// own exact output of each solid kind and OpenCASCADE's fixtures; the sum of the faces is also
// held against the solid's surface area worked out by hand.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "CBRepSimpleSolid.h"
#include "NURBSRenderer.h"
#include "exchange_fixture.h"
#include "glu_tessellation.h"
#include "meru/offscreen_gl.h"
#include "occt_fixtures.h"
#include "solid_models.h"
#include "step_test_support.h"

namespace {

constexpr double kShare = 0.005;  // allowed deviation of a face's area
// The files hold five decimals: a sliver's area (a face of a mesh) is known to about this share of
// the model's size (OpenCASCADE's area of such a face differs from that of its three corners).
constexpr double kResolution = 1e-5;

struct ExactFace {
    double area;
    CBRepPoint centre;
};

// OpenCASCADE's faces of the file; empty when it cannot read it.
std::vector<ExactFace> OcctFaces(const std::string& file) {
    std::vector<ExactFace> faces;
    const auto run = meru::process::run(meru::testing::binDir() / "meru_occtfixture", {"--faces", file}, {},
                                        std::chrono::minutes(2));
    if (!run.status.exitedWith(0)) return faces;
    std::istringstream lines(run.out);
    double a, x, y, z;
    while (lines >> a >> x >> y >> z) faces.push_back({a, CBRepPoint(x, y, z)});
    return faces;
}

bool OcctMissing() { return !std::filesystem::exists(meru::testing::binDir() / "meru_occtfixture"); }

class FaceAreas : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        gl_ = meru::gl::OffscreenGL::create(64, 64, &error);
        ASSERT_TRUE(gl_) << "off-screen OpenGL: " << error;
        renderer_ = gluNewNurbsRenderer();
        ASSERT_NE(renderer_, nullptr);
        gluNurbsProperty(renderer_, GLU_NURBS_MODE, GLU_NURBS_TESSELLATOR);
        tessellation_.listenTo(renderer_);
        previous_ = SetNURBSRenderer(renderer_);
        theISOEngine->RegenDisplayLists(true);  // every draw tessellates anew
    }
    void TearDown() override {
        if (theISOEngine) theISOEngine->RegenDisplayLists(false);
        SetNURBSRenderer(previous_);
        if (renderer_) gluDeleteNurbsRenderer(renderer_);
        gl_.reset();
        ExchangeTest::TearDown();
    }

    // The tessellated faces of every solid the facade imports from the file, placed; sampled in
    // object space with the given chord error.
    std::vector<ExactFace> importedFaces(const std::string& file, double chord) {
        gluNurbsProperty(renderer_, GLU_SAMPLING_METHOD, GLU_OBJECT_PARAMETRIC_ERROR);
        gluNurbsProperty(renderer_, GLU_PARAMETRIC_TOLERANCE, float(chord));
        std::vector<ExactFace> faces;
        CMRISO13584 reader;
        EXPECT_TRUE(reader.ImportSTEP(file.c_str()));
        for (const auto& part : reader.m_parts) {
            const auto* solid = dynamic_cast<const CBRepSimpleSolid*>(part->m_importedSolid.get());
            if (!solid) continue;
            tessellation_.placement = CMat4(solid->PlacementArray());
            for (const auto& face : solid->NURBSFaces()) {
                tessellation_.clear();
                face->Draw();
                faces.push_back({tessellation_.area, tessellation_.centre()});
            }
        }
        return faces;
    }

    // Each exact face against the imported face of the same place in the shell (OpenCASCADE keeps
    // the file's order): the same area and the same centre of area, the latter within 0.5 % of the
    // model's size; the imported faces' sum against the area worked out by hand.
    void compare(const std::string& file, double handArea) {
        const std::vector<ExactFace> exact = OcctFaces(file);
        ASSERT_FALSE(exact.empty()) << "OpenCASCADE read no face";
        double size = 0;
        for (const ExactFace& f : exact) size = std::max(size, std::sqrt(f.area));
        tessellation_.errors.clear();
        std::vector<ExactFace> imported = importedFaces(file, 1e-4 * size);
        EXPECT_TRUE(tessellation_.errors.empty()) << tessellation_.errors.front();
        ASSERT_EQ(imported.size(), exact.size());
        double sum = 0;
        for (const ExactFace& f : imported) sum += f.area;
        EXPECT_NEAR(sum, handArea, kShare * handArea) << "all faces";
        for (size_t i = 0; i < exact.size(); ++i) {
            const CBRepPoint& c = exact[i].centre;
            SCOPED_TRACE("face " + std::to_string(i) + " of area " + std::to_string(exact[i].area) + " centred at (" +
                         std::to_string(c.X()) + ", " + std::to_string(c.Y()) + ", " + std::to_string(c.Z()) + ")");
            EXPECT_NEAR(imported[i].area, exact[i].area, std::max(kShare * exact[i].area, kResolution * size));
            EXPECT_LT((imported[i].centre - c).Length(), kShare * size);
        }
    }

    std::unique_ptr<meru::gl::OffscreenGL> gl_;
    GLUnurbs* renderer_ = nullptr;
    GLUnurbs* previous_ = nullptr;
    Tessellation tessellation_;
};

// The solid kinds beside those of the model files: a whole torus, and a pipe (a circle swept
// along a path with one bend: two extrusions and a quarter torus between them).
std::vector<SolidModel> MoreSolidModels() {
    return {
        {"Torus", [](CMRISO13584& e, Part&) { RevolveCircle(e, 360); }, 2 * kPi * kPi * 3},
        {"Pipe",
         [](CMRISO13584& e, Part&) {
             auto point = [&](double x, double y, double z) { return e.PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); };
             int circle = e.CIRCLE_RAD_A2P(1, e.A2P_3_PNT(point(0, 0, 0), point(1, 0, 0), point(0, 1, 0), 0), true, 0);
             const int profile = e.APS_GEN(e.CTR_GEN(1, &circle, 0, true), 0, nullptr, 0);
             int path[3] = {point(0, 0, 0), point(10, 0, 0), point(10, 10, 0)};
             e.SLD_PIPE(e.PLN_PNT_LIST(3, path, 0), profile, 3, 1);
         },
         kPi * (2 * 7 + kPi * 3 / 2)},
    };
}

// The surface area of each solid kind: sides, ends and holes from the sizes of solid_models.h.
double HandArea(const std::string& name) {
    const double r = 2, R = kConeBase, h = 10;  // the cone's top and base radii and height
    const std::map<std::string, double> areas = {
        {"Block", 2 * (4 * 5 + 5 * 6 + 4 * 6)},
        {"Cylinder", 2 * kPi * 25 + 2 * kPi * 5 * 10},
        {"Cone", kPi * (R + r) * std::sqrt(h * h + (R - r) * (R - r)) + kPi * (R * R + r * r)},
        {"Sphere", 4 * kPi * 25},
        {"ExtrusionWithHole", 2 * (80 - 12) + 3 * 2 * (10 + 8) + 3 * 2 * (4 + 3)},
        // Outer and inner sides, top and bottom rings (three quarters each), two square ends.
        {"Revolution270", 0.75 * (2 * kPi * 2 + 2 * kPi * 1 + 2 * kPi * 3) + 2},
        {"Revolution360", 2 * kPi * 2 + 2 * 4 * kPi},
        {"Revolution270Back", 0.75 * (2 * kPi * 2 + 2 * 4 * kPi) + 2 * 2},
        {"TorusPart270", 0.75 * 4 * kPi * kPi * 3 + 2 * kPi},
        // Block 10 x 8 x 4 through which a cylinder of radius 2 is taken.
        {"BlockMinusCylinder", 2 * (80 - 4 * kPi) + 4 * 2 * (10 + 8) + 2 * kPi * 2 * 4},
        {"Torus", 4 * kPi * kPi * 3},
        // Two straight pieces of 10 - 3 (the bend of radius 3 takes 3 of each), a quarter of a
        // torus with radii 3 and 1, two end discs.
        {"Pipe", 2 * 2 * kPi * 7 + kPi * kPi * 3 + 2 * kPi},
    };
    return areas.at(name);
}

class OwnFaceAreas : public FaceAreas, public ::testing::WithParamInterface<SolidModel> {};

TEST_P(OwnFaceAreas, EveryFaceComesBackWithItsArea) {
    if (OcctMissing()) GTEST_SKIP() << "meru_occtfixture not built";
    GetParam().build(*engine_, part());
    engine_->SurfaceModel(1);
    exportSTEP(1);
    compare(path("out.stp"), HandArea(GetParam().name));
}

std::vector<SolidModel> AllSolidModels() {
    std::vector<SolidModel> all = SolidModels();
    for (SolidModel& m : MoreSolidModels()) all.push_back(m);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Kinds, OwnFaceAreas, ::testing::ValuesIn(AllSolidModels()),
                         [](const auto& info) { return std::string(info.param.name); });

struct FixtureRow {
    const char* file;
    double area;  // worked out from the sizes in tools/occtfixture
};

// Box 40 x 30 x 20 with a hole of radius 6 through it and a pocket of radius 3 and depth 10 from
// the top.
constexpr double kBoxHoles = 2 * (40 * 30 + 40 * 20 + 30 * 20) - 2 * kPi * 36 + 2 * kPi * 6 * 20 + 2 * kPi * 3 * 10;

class OcctFaceAreas : public FaceAreas, public ::testing::WithParamInterface<FixtureRow> {};

TEST_P(OcctFaceAreas, EveryFaceComesBackWithItsArea) {
    const OcctFixtureSet* set = OcctFixtures();
    if (!set) GTEST_SKIP() << "meru_occtfixture not built";
    ASSERT_TRUE(set->error.empty()) << set->error;
    compare(set->path(GetParam().file), GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, OcctFaceAreas,
    ::testing::Values(FixtureRow{"box_holes.step", kBoxHoles}, FixtureRow{"rational_box_holes.step", kBoxHoles},
                      // Radii 10 and 4, height 15; radius 8 to the apex, height 12.
                      FixtureRow{"cone.step", kPi * 14 * std::sqrt(15 * 15 + 6 * 6) + kPi*(100 + 16)},
                      FixtureRow{"cone_apex.step", kPi * 8 * std::sqrt(12 * 12 + 8 * 8) + kPi * 64},
                      FixtureRow{"cylinder.step", 2 * kPi * 49 + 2 * kPi * 7 * 18},
                      FixtureRow{"rational_cylinder.step", 2 * kPi * 81 + 2 * kPi * 9 * 14},
                      FixtureRow{"sphere.step", 4 * kPi * 144}, FixtureRow{"torus.step", 4 * kPi* kPi * 20 * 5},
                      FixtureRow{"bspline_box.step", 2 * (10 * 20 + 20 * 30 + 10 * 30)},
                      FixtureRow{"rational_sphere.step", 4 * kPi * 36},
                      FixtureRow{"rational_torus.step", 4 * kPi* kPi * 12 * 4}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

}  // namespace
