// Faces drawn off-screen through a GLU NURBS renderer of the test's own.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CBRepNURBSTrimmedSurface.h"
#include "CMRISO13584.h"
#include "NURBSRenderer.h"
#include "meru/testing/support.h"

namespace {

std::vector<std::string> g_errors;

void GLAPIENTRY recordError(GLenum code) {
    g_errors.push_back(reinterpret_cast<const char*>(gluErrorString(code)));
}

class FaceRender : public meru::testing::OffscreenGLTest {
protected:
    void SetUp() override {
        OffscreenGLTest::SetUp();
        g_errors.clear();
        renderer_ = gluNewNurbsRenderer();
        ASSERT_NE(renderer_, nullptr);
        gluNurbsCallback(renderer_, GLU_NURBS_ERROR, reinterpret_cast<_GLUfuncptr>(recordError));
        gluNurbsProperty(renderer_, GLU_DISPLAY_MODE, GLU_FILL);
        gluNurbsProperty(renderer_, GLU_SAMPLING_METHOD, GLU_PARAMETRIC_ERROR);
        gluNurbsProperty(renderer_, GLU_PARAMETRIC_TOLERANCE, 0.1f);  // the facade's settings
        previous_ = SetNURBSRenderer(renderer_);
        glViewport(0, 0, width_, height_);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1.5, 1.5, -1.5, 1.5, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3f(1, 1, 1);
    }
    void TearDown() override {
        SetNURBSRenderer(previous_);
        if (renderer_) gluDeleteNurbsRenderer(renderer_);
        OffscreenGLTest::TearDown();
    }
    // Brightness of the pixel at model coordinates (x, y).
    int at(double x, double y) {
        glFinish();
        const std::vector<uint8_t> rgba = gl_->readPixels();
        const int px = int((x + 1.5) / 3 * width_), py = int((y + 1.5) / 3 * height_);
        return rgba[4 * ((height_ - 1 - py) * width_ + px)];
    }

    GLUnurbs* renderer_ = nullptr;
    GLUnurbs* previous_ = nullptr;
};

SpaceLoop square(double h, bool counterClockwise) {
    std::vector<CBRepPoint> c{{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    if (!counterClockwise) std::swap(c[1], c[3]);
    SpaceLoop loop;
    for (std::size_t i = 0; i < c.size(); ++i) loop.emplace_back(c[i], c[(i + 1) % c.size()], -1);
    return loop;
}

TEST_F(FaceRender, HoleShowsTheBackground) {
    const std::vector<CBRepPoint> outline{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // The hole is given counter-clockwise, the outer loop clockwise: the face orients both.
    CBRepNURBSTrimmedSurface face(outline, CBRepPoint(0, 0, 1), square(1, false), {square(0.4, true)});
    EXPECT_TRUE(IsTrimLoopCounterClockwise(face.OuterTrimLoop()));
    EXPECT_FALSE(IsTrimLoopCounterClockwise(face.InnerTrimLoops()[0]));
    EXPECT_TRUE(IsLoopCounterClockwise(face.OuterEdges(), CBRepPoint(0, 0, 1)));
    EXPECT_FALSE(IsLoopCounterClockwise(face.InnerLoops()[0], CBRepPoint(0, 0, 1)));
    face.Draw();
    savePng("nurbs_face_with_hole");
    EXPECT_EQ(at(0, 0), 0);        // the hole
    EXPECT_EQ(at(-0.7, 0.1), 255);  // the face
    EXPECT_EQ(at(0.8, -0.8), 255);
    EXPECT_EQ(at(1.3, 0), 0);       // outside
    EXPECT_TRUE(g_errors.empty()) << g_errors.front();

    glClear(GL_COLOR_BUFFER_BIT);
    face.Draw();  // replays the display list
    EXPECT_NE(face.DisplayList(), 0u);
    EXPECT_EQ(at(0, 0), 0);
    EXPECT_EQ(at(-0.7, 0.1), 255);
}

TEST_F(FaceRender, DiscIsCutByItsCircle) {
    // Mesa samples trimming curves on a flat patch coarsely under the parametric-error method (the
    // circle comes out as its inscribed square); sampled by path length the circle shows.
    gluNurbsProperty(renderer_, GLU_SAMPLING_METHOD, GLU_PATH_LENGTH);
    gluNurbsProperty(renderer_, GLU_SAMPLING_TOLERANCE, 5.0f);
    CBRepNURBSTrimmedSurface disc(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 1.2);
    disc.Draw();
    savePng("nurbs_disc");
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_EQ(at(0.75, 0.75), 255);  // inside the circle, outside its inscribed square
    EXPECT_EQ(at(0.95, 0.95), 0);    // inside the square patch, outside the circle
    EXPECT_TRUE(g_errors.empty()) << g_errors.front();
}

TEST_F(FaceRender, FaceWhoseEdgesMissTheSurfaceDrawsWithoutErrors) {
    const CBRepNURBSSurface plane(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 1);
    CMRISO13584::m_importingSTEP = true;
    SpaceLoop far{CBRepNURBSCurve(CBRepPoint(0, 0, 5), CBRepPoint(1, 0, 5), -1)};  // off the plane
    CBRepNURBSTrimmedSurface face(plane, far, {}, 3);
    CMRISO13584::m_importingSTEP = false;
    face.Draw();
    EXPECT_TRUE(g_errors.empty()) << g_errors.front();
}

TEST_F(FaceRender, OneDisplayListPerSetReplayedUntilRegenerated) {
    CMRISO13584 engine;
    CBRepNURBSTrimmedSurface disc(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 1.2);
    disc.Draw();
    const unsigned first = disc.DisplayList();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(disc.OtherDisplayList(), 0u);
    engine.UseOtherDisplayLists(true);
    disc.Draw();
    const unsigned other = disc.OtherDisplayList();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, first);
    disc.Draw();
    EXPECT_EQ(disc.OtherDisplayList(), other);  // replayed
    engine.UseOtherDisplayLists(false);
    disc.Draw();
    EXPECT_EQ(disc.DisplayList(), first);
    EXPECT_EQ(at(0, 0), 255);
    const CBRepNURBSTrimmedSurface copy(disc);
    EXPECT_EQ(copy.SerialNumber(), disc.SerialNumber());
    EXPECT_TRUE(g_errors.empty()) << g_errors.front();
}

}  // namespace
