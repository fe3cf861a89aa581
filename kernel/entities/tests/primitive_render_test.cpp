// The primitives drawn off-screen in both surface models: from their parameters (GLU quadrics,
// polygons) and from their exact NURBS faces. Each picture is written for review.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMRISO13584.h"
#include "CSldInf.h"
#include "Primitives.h"
#include "meru/testing/support.h"
#include "nurbs_render_fixture.h"

namespace {

class PrimitiveRender : public kerneltest::NurbsRenderTest {
protected:
    void SetUp() override {
        NurbsRenderTest::SetUp();
        if (HasFatalFailure()) return;
        sampleByPathLength(2.0f);
        engine_ = std::make_unique<CMRISO13584>();
    }
    void TearDown() override {
        engine_.reset();
        NurbsRenderTest::TearDown();
    }

    // A lit view from above and in front, model coordinates -3 to 3.
    void beginView() {
        orthoView(3, 20);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        const GLfloat light[4] = {0.3f, 0.5f, 1.0f, 0.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        glEnable(GL_NORMALIZE);
        glEnable(GL_AUTO_NORMAL);  // normals of the NURBS faces
        glEnable(GL_COLOR_MATERIAL);
        glColor3f(0.8f, 0.8f, 0.8f);
        glRotated(-60, 1, 0, 0);
        glRotated(-30, 0, 0, 1);
    }

    // Pixels that are not background.
    int covered() { return drawnPixels(); }

    // The model x and y range of the pixels drawn in the plain view of orthoView.
    struct Extent {
        double x0, y0, x1, y1;
    };
    Extent drawnExtent() {
        glFinish();
        const std::vector<uint8_t> rgba = gl_->readPixels();  // top row first
        int left = width_, right = -1, top = height_, bottom = -1;
        for (int row = 0; row < height_; ++row)
            for (int col = 0; col < width_; ++col) {
                const uint8_t* p = &rgba[4 * (row * width_ + col)];
                if (p[0] + p[1] + p[2] == 0) continue;
                left = std::min(left, col);
                right = std::max(right, col);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        const double pixel = 2 * viewHalf_ / width_;
        auto x = [&](int col) { return -viewHalf_ + (col + 0.5) * pixel; };
        auto y = [&](int row) { return viewHalf_ - (row + 0.5) * pixel; };
        return {x(left), y(bottom), x(right), y(top)};
    }

    std::unique_ptr<CMRISO13584> engine_;
};

TEST_F(PrimitiveRender, BothSurfaceModelsDrawTheSameSolid) {
    const struct {
        const char* name;
        std::function<PrimitiveSolid*()> make;
    } cases[] = {
        {"sphere", [] { return new Sphere(0, 0, 0, 1.5, 20, 20, 0, 1, 0); }},
        {"cylinder", [] { return new Cylinder(0, 0, -1, 0, 0, 1, 1, 2, 20, 20, 0, 2, 0); }},
        {"cone", [] { return new Conus(0, 0, 1, 0, 0, 1, 20, 2, 0.5, 20, 20, 0, 3, 0); }},
        {"block", [] { return new Block(-1, -0.5, -0.75, 1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 1, 1.5, 0, 4, 0); }},
        {"tilted_cylinder", [] { return new Cylinder(-1, -1, 0, 1, 1, 1, 0.7, 2.5, 20, 20, 0, 5, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<PrimitiveSolid> solid(c.make());
        int pixels[2] = {0, 0};
        for (int model = 0; model < 2; ++model) {
            engine_->SurfaceModel(model);
            beginView();
            solid->DrawDaten();
            pixels[model] = covered();
            savePng(std::string("primitive_") + c.name + "_model" + std::to_string(model));
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
        EXPECT_GT(pixels[0], width_ * height_ / 20);
        EXPECT_NEAR(pixels[1], pixels[0], pixels[0] * 0.1) << "model 0 " << pixels[0] << ", model 1 " << pixels[1];
        EXPECT_TRUE(errors().empty()) << errors().front();
    }
    // Any other surface model draws nothing.
    Sphere sphere(0, 0, 0, 1, 20, 20, 0, 1, 0);
    engine_->SurfaceModel(2);
    beginView();
    sphere.DrawDaten();
    EXPECT_EQ(covered(), 0);
}

// A cylinder standing at (2, 1, 0), seen from above: its placement turns the local x axis to
// (1, -1, 0) / sqrt 2. The profile, the sweep and the box each lie where the solid is, placed once.
TEST_F(PrimitiveRender, ProfileSweepAndBox) {
    Cylinder cylinder(2, 1, 0, 0, 0, 1, 1, 2, 20, 20, 0, 1, 0);
    const double s = std::sqrt(0.5), q = std::sqrt(2.0);
    const struct {
        const char* name;
        std::function<void()> draw;
        Extent expected;
    } cases[] = {
        {"profile", [&] { cylinder.drawSldInf(); }, {2, 1 - s, 2 + s, 1}},
        {"sweep", [&] { cylinder.Revolution()->DrawSweep(cylinder.PlacementMatrix()); }, {1, 0, 3, 2}},
        {"box", [&] { cylinder.DrawBox(); }, {2 - q, 1 - q, 2 + q, 1 + q}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        orthoView(4, 20);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3f(1, 1, 1);
        c.draw();
        const Extent e = drawnExtent();
        const double pixel = 8.0 / width_;
        EXPECT_NEAR(e.x0, c.expected.x0, 2 * pixel);
        EXPECT_NEAR(e.y0, c.expected.y0, 2 * pixel);
        EXPECT_NEAR(e.x1, c.expected.x1, 2 * pixel);
        EXPECT_NEAR(e.y1, c.expected.y1, 2 * pixel);
        savePng(std::string("primitive_cylinder_") + c.name);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    beginView();
    DrawSphere();
    EXPECT_GT(covered(), 200);
    savePng("draw_sphere_wireframe");
}

}  // namespace
