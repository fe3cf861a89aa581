// An off-screen render test that draws NURBS faces through a GLU renderer of its own, set as the
// kernel's renderer for the test: it fills, samples like the facade (parametric error 0.1) and
// records GLU's NURBS errors.
#pragma once
#include <GL/gl.h>
#include <GL/glu.h>

#include <string>
#include <vector>

#include "NURBSRenderer.h"
#include "meru/testing/support.h"

namespace kerneltest {

class NurbsRenderTest : public meru::testing::OffscreenGLTest {
protected:
    void SetUp() override {
        OffscreenGLTest::SetUp();
        errors().clear();
        renderer_ = gluNewNurbsRenderer();
        ASSERT_NE(renderer_, nullptr);
        gluNurbsCallback(renderer_, GLU_NURBS_ERROR, reinterpret_cast<_GLUfuncptr>(&record));
        gluNurbsProperty(renderer_, GLU_DISPLAY_MODE, GLU_FILL);
        gluNurbsProperty(renderer_, GLU_SAMPLING_METHOD, GLU_PARAMETRIC_ERROR);
        gluNurbsProperty(renderer_, GLU_PARAMETRIC_TOLERANCE, 0.1f);
        previous_ = SetNURBSRenderer(renderer_);
    }
    void TearDown() override {
        SetNURBSRenderer(previous_);
        if (renderer_) gluDeleteNurbsRenderer(renderer_);
        OffscreenGLTest::TearDown();
    }
    // Samples by the length of the edges on screen instead, at most `pixels` long.
    void sampleByPathLength(float pixels) {
        gluNurbsProperty(renderer_, GLU_SAMPLING_METHOD, GLU_PATH_LENGTH);
        gluNurbsProperty(renderer_, GLU_SAMPLING_TOLERANCE, pixels);
    }
    // The NURBS errors GLU reported since the test began (or since the caller cleared them).
    static std::vector<std::string>& errors() {
        static std::vector<std::string> list;
        return list;
    }

private:
    static void GLAPIENTRY record(GLenum code) {
        errors().push_back(reinterpret_cast<const char*>(gluErrorString(code)));
    }

    GLUnurbs* renderer_ = nullptr;
    GLUnurbs* previous_ = nullptr;
};

}  // namespace kerneltest
