// The profile outline and the swept outline of a revolution, drawn off-screen and written for review.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "CSldInf.h"
#include "meru/testing/support.h"

namespace {

// A revolution of a 2 x 3 rectangle in the x-z plane about the z axis.
struct SweptRectangle : CSldInfRevolution {
    explicit SweptRectangle(double angle) {
        m_outerPoints = {CVec3(2, 0, 0), CVec3(4, 0, 0), CVec3(4, 0, 3), CVec3(2, 0, 3), CVec3(2, 0, 0)};
        m_axisPoint1 = CVec3(0, 0, 0);
        m_axisPoint2 = CVec3(0, 0, 1);
        m_angle = angle;
    }
};

class FeatureRender : public meru::testing::OffscreenGLTest {
protected:
    void SetUp() override {
        OffscreenGLTest::SetUp();
        orthoView(6, 20);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3f(1, 1, 1);
        identity_.identity();
    }
    // Whether anything is drawn near model point (x, y) seen from above.
    bool litNear(double x, double y) {
        glFinish();
        const std::vector<uint8_t> rgba = gl_->readPixels();
        const int px = int((x + 6) / 12 * width_), py = int((y + 6) / 12 * height_);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const size_t i = 4 * size_t((height_ - 1 - (py + dy)) * width_ + px + dx);
                if (rgba[i] + rgba[i + 1] + rgba[i + 2] > 0) return true;
            }
        return false;
    }
    CMat4 identity_;
};

TEST_F(FeatureRender, ProfileInRed) {
    SweptRectangle feature(360);
    glRotated(-60, 1, 0, 0);  // tilted so that the x-z profile shows as an area
    feature.DrawProfile(identity_);
    savePng("feature-profile");
    glFinish();
    const std::vector<uint8_t> rgba = gl_->readPixels();
    bool red = false;
    for (size_t i = 0; i < rgba.size(); i += 4) red = red || (rgba[i] == 255 && rgba[i + 1] == 0 && rgba[i + 2] == 0);
    EXPECT_TRUE(red);
}

TEST_F(FeatureRender, SweepOfAQuarterAndAFullTurn) {
    SweptRectangle quarter(90);
    quarter.DrawSweep(identity_);
    savePng("feature-sweep-90");
    EXPECT_TRUE(litNear(3, 0));                    // the profile
    EXPECT_TRUE(litNear(0, 3) || litNear(0, -3));  // the profile turned by a quarter
    EXPECT_FALSE(litNear(-3, 0));                  // nothing on the far side

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SweptRectangle full(360);
    full.DrawSweep(identity_);
    savePng("feature-sweep-360");
    EXPECT_TRUE(litNear(3, 0));
    EXPECT_TRUE(litNear(-3, 0));  // the profile mirrored across the axis
    EXPECT_TRUE(litNear(0, 4) && litNear(0, -2));
}

}  // namespace
