// The stencil passes of the image-based CSG display. Per batch of partial products: the scene's
// depth is saved; each partial product marks its accumulator bit where its target's surface
// survives every trimming primitive (parity counting against the target's depth); the scene's
// depth is restored; each target is drawn where its bit is set.
#include <GL/gl.h>

#include <vector>

#include "BasisPrimitiv.h"
#include "CCSGEngine.h"
#include "CCSGExpression.h"

namespace {

constexpr GLuint kParityBit = 1;

// The unit square in front of the identity view, with depths 0 (z = 0) to 1 (z = -1).
void pushUnitOrtho() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, 0, 1);
}

void popUnitOrtho() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// A rectangle over the whole viewport on the far plane.
void drawFullScreenRect() {
    pushUnitOrtho();
    glDisable(GL_LIGHTING);
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glVertex3f(0, 0, -1);
    glVertex3f(1, 0, -1);
    glVertex3f(1, 1, -1);
    glVertex3f(0, 1, -1);
    glEnd();
    glEnable(GL_LIGHTING);
    popUnitOrtho();
}

void cullHiddenSide(bool front) {
    glEnable(GL_CULL_FACE);
    glCullFace(front ? GL_BACK : GL_FRONT);
}

// The depth buffer of the viewport as the scene left it before a batch.
class SavedDepth {
public:
    SavedDepth(int width, int height) : m_width(width), m_height(height) {
        if (width <= 0 || height <= 0) return;
        m_depth.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, m_depth.data());
    }

    void restore() const {
        glStencilMask(0);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDisable(GL_STENCIL_TEST);
        if (m_depth.empty()) return;
        pushUnitOrtho();
        glRasterPos3f(0, 0, -0.5f);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glDrawPixels(m_width, m_height, GL_DEPTH_COMPONENT, GL_FLOAT, m_depth.data());
        popUnitOrtho();
    }

private:
    int m_width, m_height;
    std::vector<float> m_depth;
};

// The target's nearest surface in drawing order (odd-numbered fragments) into the cleared depth
// buffer; the parity bit counts its fragments.
void renderTargetDepths(const CCSGPartialProduct& product) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_ALWAYS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(kParityBit);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0, 0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawFullScreenRect();

    cullHiddenSide(product.Front());
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glStencilFunc(GL_EQUAL, 0, kParityBit);
    glStencilOp(GL_INCR, GL_INCR, GL_INCR);
    glEnable(GL_STENCIL_TEST);
    CCSGEngine::drawPrimitive(product.Target());
}

// Pushes the target's depth to far where it lies outside the trimming primitive (inside it when
// complemented): the parity of the trimming surfaces in front of the target tells.
void trimTarget(BasisPrimitiv* trimming, bool complement) {
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(kParityBit);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glStencilFunc(GL_ALWAYS, complement ? 1 : 0, 0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawFullScreenRect();

    glEnable(GL_DEPTH_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    CCSGEngine::drawPrimitive(trimming);
    glDisable(GL_POLYGON_OFFSET_POINT);
    glDisable(GL_POLYGON_OFFSET_LINE);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glStencilFunc(GL_EQUAL, 0, kParityBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    glDisable(GL_LIGHTING);
    drawFullScreenRect();
    glEnable(GL_LIGHTING);
}

// The accumulator bit: set where the target's depth survived, cleared elsewhere.
void setAccumulator(GLuint bit) {
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), 0);
    glStencilOp(GL_KEEP, GL_ZERO, GL_REPLACE);
    glStencilMask(bit);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    glDisable(GL_LIGHTING);
    drawFullScreenRect();
    glEnable(GL_LIGHTING);
}

}  // namespace

void CCSGEngine::markTargetAccumulator(const CCSGPartialProduct& product, int bit) {
    renderTargetDepths(product);
    const auto& trimming = product.Trimming();
    for (size_t j = 0; j < trimming.size(); ++j) trimTarget(trimming[j], product.Complements()[j]);
    setAccumulator(static_cast<GLuint>(bit));
}

void CCSGEngine::drawTarget(const CCSGPartialProduct& product, int bit) {
    cullHiddenSide(product.Front());
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, bit, static_cast<GLuint>(bit));
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    drawPrimitive(product.Target());
}

void CCSGEngine::drawStencil(const CCSGExpression& expression, int stencilBits) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_NORMALIZE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask((1u << stencilBits) - 1);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const int count = expression.Count();
    const auto& products = expression.Products();
    for (const auto& [first, last] : Batches(count, stencilBits)) {
        const SavedDepth scene(m_width, m_height);
        for (int i = first; i <= last; ++i) {
            progress(1, i + 1, count);
            markTargetAccumulator(*products[static_cast<size_t>(i)], 1 << (i - first + 1));
        }
        scene.restore();
        for (int i = first; i <= last; ++i) {
            progress(2, i + 1, count);
            drawTarget(*products[static_cast<size_t>(i)], 1 << (i - first + 1));
        }
    }
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    if (m_progress) m_progress(0, 0, 0);
}
