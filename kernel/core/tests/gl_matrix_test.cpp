// The matrix calculator against Mesa's model-view stack in an off-screen context, and its precision.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CVec3.h"
#include "GLMatrix.h"
#include "meru/testing/support.h"

namespace {

// One call on either matrix. Translate reads a, b, c as offsets; Rotate reads a as degrees and b,
// c, d as the axis; Multiply and Load read only m, which must hold 16 values because both sides
// receive a bare pointer.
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
// The bottom row is 0.01, 0.02, 0.03, 1.04, so a product that takes 0, 0, 0, 1 for granted goes
// wrong here. kPlacement is the plain case: perpendicular unit columns and an offset.
const std::vector<double> kOdd = {1.1, 0.2, 0.3, 0.01, -0.4, 0.9, 0.7, 0.02, 0.3, -0.6, 1.3, 0.03, 5.5, 6.6, 7.7, 1.04};

// Later steps multiply on the right, so a point meets the last one first: the mirror line moves
// (1, 2, 3) to the origin, makes the half turn and moves back. The axes (-2, 0, 0) and (1e-5,
// 1e-5, 0) need normalising before use.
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
    // The GL matrix outlives a case, so it is reset here; the calculator gets a new object per
    // case, which must start as the identity for the two to match.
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

// Mesa computes in single precision; the calculator in double, so they agree to float precision.
TEST_F(GLMatrixAgainstMesa, AgreesToSinglePrecision) {
    for (const Case& c : kCases) {
        runOnGL(c);
        float mesa[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, mesa);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const mriso::GLMatrix ours = runOnCalculator(c);
        // Float rounding grows with the numbers, so the tolerance follows the largest element:
        // 4e-7 up to 1, 1.32e-6 for an offset of 3.3.
        double scale = 1;
        for (int i = 0; i < 16; ++i) scale = std::max(scale, std::fabs(ours.data()[i]));
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(mesa[i], ours.data()[i], 4e-7 * scale) << c.name << " element " << i;
    }
}

// Large parts keep their detail: a point a thousand millimetres out comes back where it was after
// turns that cancel, and whole quarter turns land exactly on the axes.
TEST(GLMatrix, KeepsDoublePrecisionAndExactQuarterTurns) {
    mriso::GLMatrix m;
    // The four calls multiply to the identity. The point first goes to (0.0001, 2000.0002,
    // -3999.9997), where neighbouring floats lie over 1e-4 apart in y and z, so single precision
    // would lose the small digits.
    m.translate(1000, -2000, 3000);
    m.rotate(33.3, 1, 2, 3);
    m.rotate(-33.3, 1, 2, 3);
    m.translate(-1000, 2000, -3000);
    const CVec3 p = m.toCMat4() * CVec3(1000.0001, 0.0002, -999.9997);
    EXPECT_NEAR(p.x, 1000.0001, 1e-10);
    EXPECT_NEAR(p.y, 0.0002, 1e-10);
    EXPECT_NEAR(p.z, -999.9997, 1e-10);

    struct Turn {
        double degrees, x, y, z;
        CVec3 expected;  // (1000, 0, 0) turned
    };
    // Angles beyond a half turn count as their remainder: -270 about z equals 90, and 450 about -z
    // equals -90 about z, giving (0, -1000, 0).
    const Turn turns[] = {
        {90, 0, 0, 1, CVec3(0, 1000, 0)},  {-270, 0, 0, 1, CVec3(0, 1000, 0)},  {180, 0, 1, 0, CVec3(-1000, 0, 0)},
        {90, 0, -1, 0, CVec3(0, 0, 1000)}, {450, 0, 0, -1, CVec3(0, -1000, 0)}, {180, 1, 1, 0, CVec3(0, 1000, 0)},
    };
    for (const Turn& t : turns) {
        mriso::GLMatrix r;
        r.rotate(t.degrees, t.x, t.y, t.z);
        const CVec3 q = r.toCMat4() * CVec3(1000, 0, 0);
        // Doubles near 1000 are about 1.1e-13 apart, so 1e-12 allows a few roundings. A
        // single-precision cosine of 90 degrees, some 4e-8 off zero, would miss by about 4e-5.
        EXPECT_NEAR(q.x, t.expected.x, 1e-12) << t.degrees;
        EXPECT_NEAR(q.y, t.expected.y, 1e-12) << t.degrees;
        EXPECT_NEAR(q.z, t.expected.z, 1e-12) << t.degrees;
    }
}

}  // namespace
