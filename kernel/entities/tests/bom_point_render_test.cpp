// A BOM point drawn off-screen: a white origin with red, green and blue axes, unless the facade
// serves the plastics designer.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CMRISO13584.h"
#include "InfoPoints.h"
#include "meru/testing/support.h"

namespace {

class BomPointRender : public meru::testing::OffscreenGLTest {
protected:
    void SetUp() override {
        OffscreenGLTest::SetUp();
        engine_ = std::make_unique<CMRISO13584>();
        orthoView(2, 5);
        glRotated(20, 1, 1, 0);  // the z axis shows too
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        engine_.reset();
        OffscreenGLTest::TearDown();
    }
    // Counts of mostly red, green, blue and white pixels.
    std::vector<int> colours() {
        glFinish();
        const std::vector<uint8_t> rgba = gl_->readPixels();
        std::vector<int> n(4, 0);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
            if (r > 200 && g > 200 && b > 200)
                ++n[3];
            else if (r > 150 && g < 80 && b < 80)
                ++n[0];
            else if (g > 150 && r < 80 && b < 80)
                ++n[1];
            else if (b > 150 && r < 80 && g < 80)
                ++n[2];
        }
        return n;
    }
    std::unique_ptr<CMRISO13584> engine_;
};

TEST_F(BomPointRender, OriginAndThreeAxes) {
    Position frame(CVec3(0, 0, 0), CVec3(1, 0, 0), CVec3(0, 1, 0));
    BOMPoint bom(&frame, 1, 1, 5);
    bom.DrawDaten();
    savePng("bom-point");
    for (int count : colours()) EXPECT_GT(count, 0);

    glClear(GL_COLOR_BUFFER_BIT);
    engine_->UsedByPlastor(true);
    bom.DrawDaten();
    EXPECT_EQ(colours(), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
