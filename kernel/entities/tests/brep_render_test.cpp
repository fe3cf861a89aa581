// An extrusion with a hole and a revolution drawn off-screen with their planar faces and with their
// NURBS faces; the pictures are written for review.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CBRepSimpleSolid.h"
#include "CCSGEngine.h"
#include "CMRISO13584.h"
#include "meru/testing/support.h"
#include "solid_fixture.h"

using namespace solidtest;

namespace {

class BRepRender : public meru::testing::OffscreenGLTest {
protected:
    void SetUp() override {
        OffscreenGLTest::SetUp();
        engine_ = std::make_unique<CMRISO13584>();
        orthoView(3, 20);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_NORMALIZE);
        glEnable(GL_AUTO_NORMAL);  // the NURBS surfaces get their normals from the evaluators
        const GLfloat light[4] = {0.3f, 0.5f, 1, 0};
        glLightfv(GL_LIGHT0, GL_POSITION, light);
    }
    void TearDown() override {
        engine_.reset();
        OffscreenGLTest::TearDown();
    }
    void draw(CBRepSimpleSolid& solid, int surfaceModel, double tilt) {
        engine_->SurfaceModel(surfaceModel);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glRotated(tilt, 1, 0, 0);
        solid.DrawDaten();
        glFinish();
        pixels_ = gl_->readPixels();
    }
    // Brightness at model coordinates (x, y) of the untilted view.
    int at(double x, double y) {
        const std::vector<uint8_t>& rgba = pixels_;
        const int px = int((x + 3) / 6 * width_), py = int((y + 3) / 6 * height_);
        const uint8_t* p = &rgba[4 * ((height_ - 1 - py) * width_ + px)];
        return p[0] + p[1] + p[2];
    }

    // The box outline of the solid drawn with the CSG draw variant given, seen from above.
    void drawBox(CBRepSimpleSolid& solid, int variant) {
        engine_->CSGDrawMode(variant);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glColor3f(1, 1, 1);
        solid.DrawBox();
        glFinish();
        pixels_ = gl_->readPixels();
        glEnable(GL_LIGHTING);
    }
    // Whether anything is drawn within two pixels of (x, y).
    bool drawnNear(double x, double y) {
        const double pixel = 6.0 / width_;
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
                if (at(x + i * pixel, y + j * pixel) > 0) return true;
        return false;
    }

    // A circle as a contour of its own, about the axis from the centre towards `axisPoint`.
    int circleContour(const CVec3& centre, const CVec3& axisPoint, const CVec3& refPoint, double r) {
        auto point = [&](const CVec3& p) { return engine_->PNT_CARTESIAN_ABSOLUTE(p.x, p.y, p.z, 0); };
        const int system = engine_->A2P_3_PNT(point(centre), point(axisPoint), point(refPoint), 0);
        int circle = engine_->CIRCLE_RAD_A2P(r, system, true, 0);
        return engine_->CTR_GEN(1, &circle, 0, true);
    }
    CBRepSimpleSolid& solid(int id) {
        return dynamic_cast<CBRepSimpleSolid&>(*engine_->CurrentPart()->m_tdb->findEntity(id));
    }
    // The pixels at the points (x, y) that lie inside the circle about (cx, cy) between the radii.
    std::vector<int> ring(double cx, double cy, double r0, double r1, int steps = 360) {
        std::vector<int> found;
        for (double r = r0; r <= r1; r += (r1 - r0) / 4)
            for (int k = 0; k < steps; ++k) {
                const double a = 2 * std::numbers::pi * k / steps;
                found.push_back(at(cx + r * std::cos(a), cy + r * std::sin(a)));
            }
        return found;
    }

    std::unique_ptr<CMRISO13584> engine_;
    std::vector<uint8_t> pixels_;  // of the last drawing
};

int darkest(const std::vector<int>& v) { return *std::min_element(v.begin(), v.end()); }
int brightest(const std::vector<int>& v) { return *std::max_element(v.begin(), v.end()); }

TEST_F(BRepRender, ExtrusionWithAHoleAndARevolution) {
    const int plate = PolygonSurface(*engine_, {{{-2, -1.5, 0}, {2, -1.5, 0}, {2, 1.5, 0}, {-2, 1.5, 0}},
                                                {{-1, -0.5, 0}, {-1, 0.5, 0}, {0, 0.5, 0}, {0, -0.5, 0}}});
    const int ring = PolygonSurface(*engine_, {{{1, 0, -0.5}, {2, 0, -0.5}, {2, 0, 0.5}, {1, 0, 0.5}}});
    const int up = engine_->DIR_COMPONENT(0, 0, 1, 0);
    const int axis = engine_->A1P_GEN(engine_->PNT_CARTESIAN_ABSOLUTE(0, 0, 0, 0), up, 0);
    TDB& tdb = *engine_->CurrentPart()->m_tdb;
    auto& extrusion = dynamic_cast<CBRepSimpleSolid&>(*tdb.findEntity(engine_->SLD_EXTRUSION(plate, up, 1, 0)));
    auto& revolution = dynamic_cast<CBRepSimpleSolid&>(*tdb.findEntity(engine_->SLD_REVOLUTION(ring, 270, axis, 0)));
    for (int model : {0, 1}) {
        SCOPED_TRACE(model);
        const std::string suffix = model == 0 ? "_planar" : "_nurbs";
        draw(extrusion, model, 0);
        EXPECT_EQ(at(-0.5, 0), 0);  // through the hole
        EXPECT_GT(at(1, 0), 0);     // the plate
        EXPECT_EQ(at(2.5, 0), 0);   // beside it
        draw(extrusion, model, -35);
        savePng("extrusion_with_hole" + suffix);
        draw(revolution, model, 0);
        EXPECT_EQ(at(0, 0), 0);         // the ring's middle
        EXPECT_GT(at(1.5, 0), 0);       // the ring
        EXPECT_EQ(at(1.06, -1.06), 0);  // the missing quarter
        draw(revolution, model, -35);
        savePng("revolution_three_quarters" + suffix);
    }
}

// A quarter ring revolved about z: its box outline spans the square 0..2 with the corner (2, 2),
// its swept outline runs along the arc through (1.41, 1.41) instead. Draw variant 2 (boxes) draws
// the box; any other variant the sweep.
TEST_F(BRepRender, BoxVariantDrawsTheLocalBoxOfARevolution) {
    const int ring = PolygonSurface(*engine_, {{{1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}}});
    const int up = engine_->DIR_COMPONENT(0, 0, 1, 0);
    const int axis = engine_->A1P_GEN(engine_->PNT_CARTESIAN_ABSOLUTE(0, 0, 0, 0), up, 0);
    CBRepSimpleSolid& quarter = solid(engine_->SLD_REVOLUTION(ring, 90, axis, 0));
    const double s = std::sqrt(2.0);
    drawBox(quarter, CCSGEngine::BOXES);
    savePng("revolution_box_variant2");
    EXPECT_TRUE(drawnNear(2, 2));
    EXPECT_TRUE(drawnNear(0, 2));
    EXPECT_FALSE(drawnNear(s, s));
    for (int variant : {CCSGEngine::STENCIL, CCSGEngine::PRIMITIVES, CCSGEngine::WIREFRAME}) {
        SCOPED_TRACE(variant);
        drawBox(quarter, variant);
        EXPECT_TRUE(drawnNear(s, s));
        EXPECT_FALSE(drawnNear(2, 2));
    }
    savePng("revolution_box_sweep");
}

// A flange: a disc with four round holes, extruded towards the viewer. Its exact front face covers
// the disc up to the rim (the side faces' circle), shows the background through the holes only,
// and is shaded as its planar face is.
TEST_F(BRepRender, FlangeFrontFaceWithHolesCoversTheDisc) {
    const double r = 2.5, hole = 0.4, pitch = 1.5;
    std::vector<int> holes;
    const CVec3 centres[] = {{pitch, 0, 0}, {0, pitch, 0}, {-pitch, 0, 0}, {0, -pitch, 0}};
    for (const CVec3& c : centres) holes.push_back(circleContour(c, c + CVec3(0, 0, 1), c + CVec3(1, 0, 0), hole));
    const int outer = circleContour({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, r);
    const int face = engine_->APS_GEN(outer, static_cast<int>(holes.size()), holes.data(), 0);
    const int up = engine_->DIR_COMPONENT(0, 0, 1, 0);
    CBRepSimpleSolid& flange = solid(engine_->SLD_EXTRUSION(face, up, 0.5, 0));
    draw(flange, 0, 0);
    const int planar = at(0, 0);
    draw(flange, 1, 0);
    savePng("flange_front_nurbs");
    EXPECT_NEAR(at(0, 0), planar, 3);                                                // the planar face's shade
    for (const CVec3& c : centres) EXPECT_EQ(at(c.x, c.y), 0) << c.x << " " << c.y;  // through a hole
    // Between the holes and up to the rim the face is drawn, one shade throughout.
    std::vector<int> face1 = ring(0, 0, 0.2, 0.9), face2 = ring(0, 0, 2.05, 0.98 * r);
    face1.insert(face1.end(), face2.begin(), face2.end());
    EXPECT_GE(darkest(face1), planar - 3);
    EXPECT_LE(brightest(face1), planar + 3);
}

// A round profile revolved by 270 degrees, seen along its start cap's normal: the exact cap meets
// its side all round the rim (no background, no inside of the tube seen past a coarse cap) and is
// shaded as its planar cap is.
TEST_F(BRepRender, RevolvedCapMeetsItsSide) {
    const double r = 1, d = 1.8;
    const int profile = circleContour({d, 0, 0}, {d, -1, 0}, {d + 1, 0, 0}, r);
    const int face = engine_->APS_GEN(profile, 0, nullptr, 0);
    const int up = engine_->DIR_COMPONENT(0, 0, 1, 0);
    const int axis = engine_->A1P_GEN(engine_->PNT_CARTESIAN_ABSOLUTE(0, 0, 0, 0), up, 0);
    CBRepSimpleSolid& tube = solid(engine_->SLD_REVOLUTION(face, 270, axis, 0));
    // Seen from -y: the start cap lies in y = 0, nothing in front of it.
    draw(tube, 0, -90);
    const int planar = at(d, 0);
    EXPECT_GT(planar, 0);
    draw(tube, 1, -90);
    savePng("revolved_cap_nurbs");
    const std::vector<int> cap = ring(d, 0, 0.9 * r, 0.97 * r);
    EXPECT_GE(darkest(cap), planar - 3);
    EXPECT_LE(brightest(cap), planar + 3);
    EXPECT_NEAR(at(d, 0), planar, 3);
}

}  // namespace
