#include "meru/png.h"
#include "meru/process.h"
#include "meru/testing/support.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

using meru::testing::OffscreenGLTest;

TEST_F(OffscreenGLTest, HasDepthAndStencil) {
    EXPECT_GE(gl_->depthBits(), 24);
    EXPECT_GE(gl_->stencilBits(), 8);
}

// A red square drawn through a stencil mask of a smaller centred square; blue behind it in depth.
TEST_F(OffscreenGLTest, StencilMaskedDrawingWithDepth) {
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glRectf(-0.5f, -0.5f, 0.5f, 0.5f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    glStencilFunc(GL_EQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_DEPTH_TEST);
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);  // near
    glVertex3f(-0.9f, -0.9f, 0.5f);
    glVertex3f(0.0f, -0.9f, 0.5f);
    glVertex3f(0.0f, 0.9f, 0.5f);
    glVertex3f(-0.9f, 0.9f, 0.5f);
    glEnd();
    glColor3f(0, 0, 1);
    glRectf(-0.9f, -0.9f, 0.9f, 0.9f);  // z = 0, farther
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glFinish();

    auto px = gl_->readPixels();
    auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * width_ + x) * 4]; };
    // Outside the mask: background.
    EXPECT_EQ(at(10, 10)[0], 0);
    EXPECT_EQ(at(10, 10)[2], 0);
    // Inside the mask: glOrtho maps eye z = 0.5 nearer than z = 0, so the red quad wins on the
    // left half and the blue one shows on the right.
    const uint8_t* left = at(width_ / 2 - 20, height_ / 2);
    const uint8_t* right = at(width_ / 2 + 20, height_ / 2);
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[2], 0);
    EXPECT_EQ(right[2], 255);
    EXPECT_EQ(right[0], 0);
    EXPECT_EQ(at(width_ / 2, 5)[2], 0);  // above the mask
    auto file = savePng("stencil-mask");
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(meru::png::read(file, w, h, back));
    EXPECT_EQ(w, width_);
    EXPECT_EQ(back, px);
}

// A context let go (another window-system binding may then be current) is made current again and
// draws on: what it drew before is still in its buffer.
TEST_F(OffscreenGLTest, AReleasedContextIsMadeCurrentAgain) {
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    gl_->release();
    EXPECT_EQ(glGetString(GL_VENDOR), nullptr) << "no context is current";
    ASSERT_TRUE(gl_->makeCurrent());
    glColor3f(1, 0, 0);
    glRectf(-1, -1, 0, 1);  // the left half red
    glFinish();
    const auto px = gl_->readPixels();
    const uint8_t* left = &px[(static_cast<size_t>(height_ / 2) * width_ + 5) * 4];
    const uint8_t* right = &px[(static_cast<size_t>(height_ / 2) * width_ + width_ - 5) * 4];
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[1], 0);
    EXPECT_EQ(right[0], 0);
    EXPECT_EQ(right[1], 255);
}

// The software renderer crashes where its allocations fail: under a limit of the address space a
// context is made with as many rendering threads as fit, and where not even the renderer fits
// the program is told so instead of crashing.
TEST(OffscreenGLLimit, UnderAnAddressSpaceLimitAContextFitsOrIsRefused) {
    if (meru::testing::addressSanitized()) GTEST_SKIP() << "the address sanitizer cannot start under the limit";
    const auto child = meru::testing::binDir() / "platform_test_child";
    for (long kilobytes : {1000000L, 2000000L}) {
        auto r = meru::testing::runUnderAddressSpaceLimit(kilobytes, child, {"offscreen-gl"});
        EXPECT_TRUE(r.status.exitedWith(0))
            << kilobytes << ": " << int(r.status.state) << " " << r.status.code << " " << r.err;
    }
    auto r = meru::testing::runUnderAddressSpaceLimit(250000, child, {"offscreen-gl"});
    EXPECT_TRUE(r.status.exitedWith(1)) << int(r.status.state) << " " << r.status.code << " " << r.err;
    EXPECT_NE(r.err.find("not enough address space for an off-screen OpenGL context"), std::string::npos) << r.err;
}
