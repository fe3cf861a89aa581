// The matrix calculator against Mesa's model-view stack in an off-screen context.
#include <GL/gl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GLMatrix.h"
#include "meru/testing/support.h"

namespace {

struct Step {
    enum Kind { Translate, Rotate, Multiply, Load } kind;
    double a, b, c, d;
    std::vector<double> m;  // column-major, for Multiply and Load
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

const std::vector<double> kPlacement = {0.36, 0.48, -0.8, 0, -0.8, 0.6, 0, 0, 0.48, 0.64, 0.6, 0, 12.5, -3.25, 0.1, 1};
const std::vector<double> kOdd = {1.1, 0.2, 0.3, 0.01, -0.4, 0.9, 0.7, 0.02, 0.3, -0.6, 1.3, 0.03, 5.5, 6.6, 7.7, 1.04};

const std::vector<Case> kCases = {
    {"translate", {{Step::Translate, 1.1, 2.2, 3.3, 0, {}}}},
    {"translate tenth", {{Step::Translate, 0.1, 0, 0, 0, {}}}},
    {"rotate z", {{Step::Rotate, 30, 0, 0, 1, {}}}},
    {"rotate -z", {{Step::Rotate, 30, 0, 0, -1, {}}}},
    {"rotate y", {{Step::Rotate, -45, 0, 1, 0, {}}}},
    {"rotate x", {{Step::Rotate, 17.3, 1, 0, 0, {}}}},
    {"rotate -x", {{Step::Rotate, 17.3, -2, 0, 0, {}}}},
    {"rotate general", {{Step::Rotate, 33, 1, 2, 3, {}}}},
    {"half turn", {{Step::Rotate, 180, 0.3, -0.2, 0.9, {}}}},
    {"tiny axis", {{Step::Rotate, 45, 1e-5, 1e-5, 0, {}}}},
    {"zero angle", {{Step::Rotate, 0, 1, 1, 1, {}}}},
    {"mirror line",
     {{Step::Translate, 1, 2, 3, 0, {}}, {Step::Rotate, 180, 4, -1, 2, {}}, {Step::Translate, -1, -2, -3, 0, {}}}},
    {"placement",
     {{Step::Translate, 10, -20, 5.5, 0, {}},
      {Step::Rotate, 12.5, 0, 1, 0, {}},
      {Step::Rotate, -70, 1, 0, 0, {}},
      {Step::Rotate, 123.4, 0, 0, 1, {}},
      {Step::Multiply, 0, 0, 0, 0, kPlacement}}},
    {"after a general product",
     {{Step::Multiply, 0, 0, 0, 0, kOdd},
      {Step::Rotate, 40, 0, 0, 1, {}},
      {Step::Rotate, 25, 1, 1, 0, {}},
      {Step::Translate, 1.5, 2.5, 3.5, 0, {}}}},
    {"loaded then moved",
     {{Step::Load, 0, 0, 0, 0, kPlacement},
      {Step::Translate, 3, 4, 5, 0, {}},
      {Step::Rotate, 90, 0, 1, 0, {}},
      {Step::Rotate, 15, 0, 0, 1, {}},
      {Step::Rotate, 7, 1, 2, 2, {}}}},
};

void runOnGL(const Case& c) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (const Step& s : c.steps) {
        switch (s.kind) {
        case Step::Translate: glTranslated(s.a, s.b, s.c); break;
        case Step::Rotate: glRotated(s.a, s.b, s.c, s.d); break;
        case Step::Multiply: glMultMatrixd(s.m.data()); break;
        case Step::Load: glLoadMatrixd(s.m.data()); break;
        }
    }
}

mriso::GLMatrix runOnCalculator(const Case& c) {
    mriso::GLMatrix m;
    for (const Step& s : c.steps) {
        switch (s.kind) {
        case Step::Translate: m.translate(s.a, s.b, s.c); break;
        case Step::Rotate: m.rotate(s.a, s.b, s.c, s.d); break;
        case Step::Multiply: m.multiply(s.m.data()); break;
        case Step::Load: m.load(s.m.data()); break;
        }
    }
    return m;
}

class GLMatrixAgainstMesa : public meru::testing::OffscreenGLTest {};

TEST_F(GLMatrixAgainstMesa, BitForBit) {
    for (const Case& c : kCases) {
        runOnGL(c);
        float mesa[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, mesa);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const mriso::GLMatrix ours = runOnCalculator(c);
        for (int i = 0; i < 16; ++i) {
            uint32_t a, b;
            std::memcpy(&a, &mesa[i], 4);
            std::memcpy(&b, &ours.floats()[i], 4);
            EXPECT_EQ(a, b) << c.name << " element " << i << ": mesa " << mesa[i] << " ours " << ours.floats()[i];
        }
    }
}

}  // namespace
