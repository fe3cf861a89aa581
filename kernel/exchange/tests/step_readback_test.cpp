// Our own STEP output read back: each solid kind (exact faces and mesh) written through the facade,
// imported by the kernel's reader as a single-part file, and its box compared with the one
// OpenCASCADE reads from the same file; the imported faces draw off-screen without GLU errors and
// the exact sphere's faces cover it. The colours do not come back: the writer styles the faces,
// the reader takes colours from styled solids only.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <filesystem>

#include "CBRepSimpleSolid.h"
#include "NURBSRenderer.h"
#include "exchange_fixture.h"
#include "glu_tessellation.h"
#include "meru/offscreen_gl.h"
#include "meru/png.h"
#include "solid_models.h"
#include "step_test_support.h"

namespace step_readback_test {

struct OcctBox {
    bool read = false;
    double box[6] = {};
};

OcctBox OcctBoxOf(const std::string& file) {
    OcctBox r;
    const auto run =
        meru::process::run(meru::testing::binDir() / "meru_occtfixture", {"--read", file}, {}, std::chrono::minutes(2));
    if (!run.status.exitedWith(0)) return r;
    std::istringstream line(run.out);
    int solids = 0;
    line >> solids;
    for (double& v : r.box) line >> v;
    r.read = !line.fail();
    return r;
}

class StepReadBack : public ExchangeTest, public ::testing::WithParamInterface<SolidModel> {};

TEST_P(StepReadBack, OwnOutputImportsWithOpenCascadesBox) {
    if (!std::filesystem::exists(meru::testing::binDir() / "meru_occtfixture"))
        GTEST_SKIP() << "meru_occtfixture not built";
    GetParam().build(*engine_, part());
    for (int model : {0, 1}) {
        SCOPED_TRACE("surface model " + std::to_string(model));
        engine_->SurfaceModel(model);
        exportSTEP(1);
        const OcctBox expected = OcctBoxOf(path("out.stp"));
        ASSERT_TRUE(expected.read);

        CMRISO13584 reader;
        ASSERT_TRUE(reader.ImportSTEP(path("out.stp").c_str()));
        int solids = 0;
        const Bound box = ImportedBox(reader, solids);
        EXPECT_EQ(solids, 1);
        const double got[6] = {box.MinX(), box.MinY(), box.MinZ(), box.MaxX(), box.MaxY(), box.MaxZ()};
        double size = 0;
        for (int k = 0; k < 3; ++k) size = std::max(size, expected.box[k + 3] - expected.box[k]);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], expected.box[k], 1e-3 * size) << "coordinate " << k;
    }
}

class ReadBackDrawing : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        gl_ = meru::gl::OffscreenGL::create(256, 256, &error);
        ASSERT_TRUE(gl_) << "off-screen OpenGL: " << error;
        renderer_ = gluNewNurbsRenderer();
        ASSERT_NE(renderer_, nullptr);
        gluNurbsProperty(renderer_, GLU_SAMPLING_METHOD, GLU_PARAMETRIC_ERROR);
        gluNurbsProperty(renderer_, GLU_PARAMETRIC_TOLERANCE, 0.1f);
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

    // The faces of the imported solids with their placements.
    static std::vector<std::pair<CMat4, CBRepNURBSTrimmedSurface*>> faces(CMRISO13584& engine) {
        std::vector<std::pair<CMat4, CBRepNURBSTrimmedSurface*>> all;
        for (const auto& part : engine.m_parts)
            if (const auto* solid = dynamic_cast<const CBRepSimpleSolid*>(part->m_importedSolid.get()))
                for (const auto& face : solid->NURBSFaces())
                    all.emplace_back(CMat4(solid->PlacementArray()),
                                     dynamic_cast<CBRepNURBSTrimmedSurface*>(face.get()));
        return all;
    }

    // Draws the faces lit, seen along (1, 1, 1) and fitted to the view; returns the pixels drawn.
    int draw(CMRISO13584& engine, const Bound& box, const std::string& name) {
        gluNurbsProperty(renderer_, GLU_NURBS_MODE, GLU_NURBS_RENDERER);
        gluNurbsProperty(renderer_, GLU_DISPLAY_MODE, GLU_FILL);
        const double r = std::max({box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ()});
        glViewport(0, 0, gl_->width(), gl_->height());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-r, r, -r, r, -4 * r, 4 * r);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        lookAlongDiagonal(box);
        for (auto& [placement, face] : faces(engine)) {
            double m[16];
            placement.Copy(m);
            glPushMatrix();
            glMultMatrixd(m);
            face->Draw();
            glPopMatrix();
        }
        glFinish();
        const std::vector<uint8_t> rgba = gl_->readPixels();
        meru::png::write(meru::testing::outputDir("render") / (name + ".png"), gl_->width(), gl_->height(),
                         rgba.data());
        int drawn = 0;
        for (size_t i = 0; i < rgba.size(); i += 4) drawn += rgba[i] || rgba[i + 1] || rgba[i + 2];
        return drawn;
    }

    // The area of the triangles GLU tessellates the faces into.
    double tessellatedArea(CMRISO13584& engine) {
        gluNurbsProperty(renderer_, GLU_NURBS_MODE, GLU_NURBS_TESSELLATOR);
        tessellation_.clear();
        for (auto& [placement, face] : faces(engine)) face->Draw();
        return tessellation_.area;
    }

    std::unique_ptr<meru::gl::OffscreenGL> gl_;
    GLUnurbs* renderer_ = nullptr;
    GLUnurbs* previous_ = nullptr;
    Tessellation tessellation_;
};

class StepReadBackRender : public ReadBackDrawing, public ::testing::WithParamInterface<SolidModel> {};

TEST_P(StepReadBackRender, FacesDrawWithoutGluErrors) {
    GetParam().build(*engine_, part());
    for (int model : {0, 1}) {
        SCOPED_TRACE("surface model " + std::to_string(model));
        engine_->SurfaceModel(model);
        exportSTEP(1);
        CMRISO13584 reader;
        ASSERT_TRUE(reader.ImportSTEP(path("out.stp").c_str()));
        int solids = 0;
        const Bound box = ImportedBox(reader, solids);
        tessellation_.errors.clear();
        const std::string name = "step_own_" + std::string(GetParam().name) + "_" + std::to_string(model);
        EXPECT_GT(draw(reader, box, name), 256 * 256 / 50);
        const double area = tessellatedArea(reader);
        EXPECT_GT(area, 0.0);
        EXPECT_TRUE(tessellation_.errors.empty()) << tessellation_.errors.front();
        // The exact sphere (radius 5): its two faces together cover it once.
        if (std::string(GetParam().name) == "Sphere" && model == 1) {
            EXPECT_NEAR(area, 4 * kPi * 25, 0.01 * 4 * kPi * 25);
        }
    }
}

// A sphere cut in halves by a circle through its poles: the half at +x lies across the seam of the
// sphere's parameters, and is drawn from two trimming loops.
TEST_F(ReadBackDrawing, HalvesThroughThePolesCoverTheSphere) {
    const std::string records =
        "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(1.,0.,0.));"
        "#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);#5=SPHERICAL_SURFACE('',#4,3.);#6=DIRECTION('',(0.,1.,0.));\n"
        "#7=AXIS2_PLACEMENT_3D('',#1,#3,#6);#8=CIRCLE('',#7,3.);#9=CARTESIAN_POINT('',(0.,3.,0.));"
        "#10=VERTEX_POINT('',#9);#11=EDGE_CURVE('',#10,#10,#8,.T.);\n"
        "#12=ORIENTED_EDGE('',*,*,#11,.T.);#13=EDGE_LOOP('',(#12));#14=FACE_OUTER_BOUND('',#13,.T.);"
        "#15=ADVANCED_FACE('',(#14),#5,.T.);\n"
        "#16=ORIENTED_EDGE('',*,*,#11,.F.);#17=EDGE_LOOP('',(#16));#18=FACE_OUTER_BOUND('',#17,.T.);"
        "#19=ADVANCED_FACE('',(#18),#5,.T.);\n"
        "#20=CLOSED_SHELL('',(#15,#19));#21=MANIFOLD_SOLID_BREP('',#20);\n";
    ASSERT_TRUE(meru::fs::writeFileAtomic(path("halves.stp"), StepFile(records)));
    CMRISO13584 reader;
    ASSERT_TRUE(reader.ImportSTEP(path("halves.stp").c_str()));
    int solids = 0;
    const Bound box = ImportedBox(reader, solids);
    ASSERT_EQ(solids, 1);
    const double got[6] = {box.MinX(), box.MinY(), box.MinZ(), box.MaxX(), box.MaxY(), box.MaxZ()};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], k < 3 ? -3 : 3, 1e-2) << k;
    tessellation_.errors.clear();
    EXPECT_GT(draw(reader, box, "step_sphere_halves"), 256 * 256 / 50);
    EXPECT_NEAR(tessellatedArea(reader), 4 * kPi * 9, 0.01 * 4 * kPi * 9);
    EXPECT_TRUE(tessellation_.errors.empty()) << tessellation_.errors.front();
}

// FreeCAD's revolved and extruded B-spline profiles: their swept surfaces, converted to NURBS
// surfaces, draw trimmed without GLU errors, each face of the solid drawn.
TEST_F(ReadBackDrawing, FreeCADSweptSurfacesDraw) {
    for (const char* name : {"revolved_bspline", "extruded_bspline"}) {
        SCOPED_TRACE(name);
        const auto file =
            meru::testing::sourceDir() / "kernel/exchange/tests/data/freecad" / (name + std::string(".step"));
        CMRISO13584 reader;
        ASSERT_TRUE(reader.ImportSTEP(file.c_str())) << reader.LastSTEPRefusal();
        int solids = 0;
        const Bound box = ImportedBox(reader, solids);
        ASSERT_EQ(solids, 1);
        tessellation_.errors.clear();
        EXPECT_GT(draw(reader, box, std::string("step_freecad_") + name), 256 * 256 / 20);
        EXPECT_GT(tessellatedArea(reader), 0.0);
        EXPECT_TRUE(tessellation_.errors.empty()) << tessellation_.errors.front();
    }
}

// The faces' area as OpenCASCADE measures it (meru_occtfixture --faces); negative when not read.
double OcctFaceArea(const std::filesystem::path& file) {
    const auto run = meru::process::run(meru::testing::binDir() / "meru_occtfixture", {"--faces", file.string()}, {},
                                        std::chrono::minutes(2));
    if (!run.status.exitedWith(0)) return -1;
    std::istringstream lines(run.out);
    double area = 0;
    for (std::string line; std::getline(lines, line);) area += std::stod(line);
    return area;
}

// The constructs beyond plain solids (a solid's voids, an assembly's placed solids, faces on offset
// surfaces, edges on hyperbolas and parabolas) draw trimmed without GLU errors and cover the area
// of their faces.
TEST_F(ReadBackDrawing, ConstructsDrawTheirWholeArea) {
    if (!std::filesystem::exists(meru::testing::binDir() / "meru_occtfixture"))
        GTEST_SKIP() << "meru_occtfixture not built";
    // OpenCASCADE's area of each file, but where it reads the file wrong (exact: 2 pi 5 9 + 2 pi 5²).
    const std::pair<const char*, double> files[] = {
        {"voids", 0},       {"assembly_nested", 0}, {"offset_faces", 0},
        {"offset_cone", 0}, {"conics", 0},          {"offset_bspline", 2 * kPi * 5 * 9 + 2 * kPi * 25}};
    for (const auto& [name, exactArea] : files) {
        SCOPED_TRACE(name);
        const auto file =
            meru::testing::sourceDir() / "kernel/exchange/tests/data/constructs" / (name + std::string(".step"));
        CMRISO13584 reader;
        ASSERT_TRUE(reader.ImportSTEP(file.c_str())) << reader.LastSTEPRefusal();
        int solids = 0;
        const Bound box = ImportedBox(reader, solids);
        tessellation_.errors.clear();
        // The solids stand apart in their box: a small share of the picture.
        EXPECT_GT(draw(reader, box, std::string("step_construct_") + name), 256 * 256 / 200);
        const double area = exactArea > 0 ? exactArea : OcctFaceArea(file);
        ASSERT_GT(area, 0);
        EXPECT_NEAR(tessellatedArea(reader), area, 0.01 * area);
        EXPECT_TRUE(tessellation_.errors.empty()) << tessellation_.errors.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepReadBackRender, ::testing::ValuesIn(SolidModels()),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Kinds, StepReadBack, ::testing::ValuesIn(SolidModels()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace step_readback_test
