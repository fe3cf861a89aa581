// An extrusion with a hole and a revolution drawn off-screen with their planar faces and with their
// NURBS faces; the pictures are written for review.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "CBRepSimpleSolid.h"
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
    }
    // Brightness at model coordinates (x, y) of the untilted view.
    int at(double x, double y) {
        const auto c = colourAt(x, y);
        return c[0] + c[1] + c[2];
    }

    std::unique_ptr<CMRISO13584> engine_;
};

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
        EXPECT_EQ(at(0, 0), 0);     // the ring's middle
        EXPECT_GT(at(1.5, 0), 0);   // the ring
        EXPECT_EQ(at(1.06, -1.06), 0);  // the missing quarter
        draw(revolution, model, -35);
        savePng("revolution_three_quarters" + suffix);
    }
}

}  // namespace
