// The 3D view's picture rendered off-screen: a block on the gradient background, with the axis
// triad in the lower left corner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "CMRISO13584.h"
#include "meru/png.h"
#include "meru/testing/support.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/view3d_render.h"
#include "meru/viewer/viewer_ui.h"
#include "model_fixture.h"

namespace meru::viewer {
namespace {

class View3DRender : public meru::testing::OffscreenGLTest, protected testing::DocumentFixture<> {
protected:
    void SetUp() override {
        width_ = height_ = kSize;
        OffscreenGLTest::SetUp();
    }
    // The colour at window pixel (x, y) counted from the lower left, as GL counts.
    std::array<int, 3> pixel(int x, int y) {
        const size_t i = 4 * (size_t(kSize - 1 - y) * kSize + size_t(x));
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    void render(View3DCore& view) {
        RenderView3D(view);
        glFinish();
        pixels = gl_->readPixels();
    }
    // A block of 2 x 2 x 2 about the origin in the CAD database, fitted into the scene.
    void block(CMRISO13584& k) {
        ASSERT_NE(testing::AddBlock(k, -1, -1, -1, 2, 1), 0);
        k.UpdateBoundingBox();
    }

    static constexpr int kSize = 200;
    std::vector<uint8_t> pixels;
};

MATCHER_P2(ColourNear, expected, tolerance, "") {
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(arg[i] - expected[i]) > tolerance) return false;
    return true;
}

TEST_F(View3DRender, GradientCornersTriadAndBlock) {
    block(*doc.m_MRISO);
    View3DCore view(&doc, &host);
    view.OnSize(kSize, kSize);
    render(view);
    meru::png::write(meru::testing::outputDir("render") / "view3d_block.png", kSize, kSize, pixels.data());

    const int last = kSize - 1;
    const struct {
        int x, y;
        std::array<int, 3> colour;
    } corners[] = {
        {0, 0, {76, 119, 220}}, {last, 0, {66, 99, 170}}, {last, last, {96, 129, 250}}, {0, last, {136, 169, 255}}};
    for (const auto& c : corners) EXPECT_THAT(pixel(c.x, c.y), ColourNear(c.colour, 2)) << c.x << "," << c.y;

    // The triad's axes from (41, 41): x to the right in red, y up in green (the front view).
    EXPECT_EQ(pixel(41 + 20, 41), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(41, 41 + 20), (std::array<int, 3>{0, 255, 0}));
    // The letter X beside the tip of the x axis, its strokes crossing at 35 pixels.
    EXPECT_EQ(pixel(41 + 35, 41), (std::array<int, 3>{255, 0, 0}));

    // The block's front face in the middle, lit straight from the eye: far brighter than the
    // background around it.
    const auto face = pixel(kSize / 2, kSize / 2), around = pixel(kSize / 2, 10);
    EXPECT_GT(face[0] + face[1] + face[2], 600);
    EXPECT_LT(around[0] + around[1] + around[2], 500);

    // Top view: the y axis points at the viewer, the z axis down the window.
    view.OnCommand(cmd::ViewTop);
    render(view);
    EXPECT_EQ(pixel(41, 41 - 20), (std::array<int, 3>{0, 0, 255}));
}

}  // namespace
}  // namespace meru::viewer
