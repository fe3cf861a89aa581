/*
 * Draws a CSG expression with OpenGL, by stencil passes or by drawing its primitives plainly, and
 * offers free functions that forward to the engine registered as current. With no current engine
 * the setters and the draw call do nothing, so SetCurrent must come before any setting that is to
 * stick. Draw brackets its work with saved attribute state and a planar surface model, both put
 * back before it returns.
 */
#include "CCSGEngine.h"

#include <GL/gl.h>

#include <algorithm>

#include "BasisPrimitiv.h"
#include "CCSGExpression.h"
#include "Diagnostics.h"
#include "EngineContext.h"

namespace {

// Not owned; the destructor clears it when the dying engine is the current one, so that the
// forwarders find null instead of a dangling pointer.
CCSGEngine* g_current = nullptr;

// Primitives are drawn from their parameters (planar faces) while the display runs.
class PlanarSurfaceModel {
public:
    PlanarSurfaceModel() {
        if (mriso::EngineContext* engine = mriso::ActiveEngineContext()) {
            m_saved = engine->SurfaceModel();
            engine->SurfaceModel(0);
        }
    }
    // Looks the context up again, so the one active at construction must still be active for its
    // own value to come back.
    ~PlanarSurfaceModel() {
        if (mriso::EngineContext* engine = mriso::ActiveEngineContext()) engine->SurfaceModel(m_saved);
    }
    PlanarSurfaceModel(const PlanarSurfaceModel&) = delete;
    PlanarSurfaceModel& operator=(const PlanarSurfaceModel&) = delete;

private:
    int m_saved = 0;
};

}  // namespace

CCSGEngine::CCSGEngine() = default;

CCSGEngine::~CCSGEngine() {
    if (g_current == this) g_current = nullptr;
}

CCSGEngine* CCSGEngine::Current() { return g_current; }

void CCSGEngine::SetCurrent(CCSGEngine* engine) { g_current = engine; }

// Splits the products into inclusive index ranges of stencilBits - 1 each, since the lowest bit is
// taken by the parity count. For count 5 and 4 bits perBatch is 3, which gives (0, 2) and (3, 4).
std::vector<std::pair<int, int>> CCSGEngine::Batches(int count, int stencilBits) {
    std::vector<std::pair<int, int>> batches;
    if (stencilBits < 2) return batches;
    const int perBatch = stencilBits - 1;
    for (int first = 0; first < count; first += perBatch)
        batches.emplace_back(first, std::min(first + perBatch, count) - 1);
    return batches;
}

void CCSGEngine::drawPrimitive(BasisPrimitiv* primitive) {
    if (!primitive) return;
    glPushMatrix();
    primitive->DrawDaten();
    glPopMatrix();
}

void CCSGEngine::progress(int phase, int step, int count) const {
    if (m_progress) m_progress(phase, step, count);
}

void CCSGEngine::Draw() {
    if (!m_expression) return;
    PlanarSurfaceModel planar;
    // The passes change much of the fixed-function state; the host gets its own back.
    glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_COLOR_BUFFER_BIT |
                 GL_LIGHTING_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT | GL_SCISSOR_BIT);
    if (m_drawMode == STENCIL) {
        GLint stencilBits = 0;
        glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
        if (stencilBits >= 2) {
            // With at most 31 bits the highest accumulator bit is 1 << 30, which fits an int, and
            // the mask shift 1u << stencilBits stays defined.
            drawStencil(*m_expression, std::min<int>(stencilBits, 31));
        } else {
            // With one stencil bit or none no batch could hold a partial product.
            if (!m_warnedStencil)
                LogWarning("DrawCSGExpression: %d stencil bits, the primitives are drawn plainly", stencilBits);
            m_warnedStencil = true;
            drawPrimitives(*m_expression);
        }
    } else if (m_drawMode == PRIMITIVES) {
        drawPrimitives(*m_expression);
    }
    glPopAttrib();
    // Comes after the pop, so the stencil test is off on return whatever the host had set.
    glDisable(GL_STENCIL_TEST);
}

void CCSGEngine::drawPrimitives(const CCSGExpression& expression) {
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // A product of three primitives has three partial products, each naming all three, so every
    // primitive is drawn three times; GL_LESS rejects the repeats at equal depth.
    for (const auto& product : expression.Products()) {
        drawPrimitive(product->Target());
        for (BasisPrimitiv* trimming : product->Trimming()) drawPrimitive(trimming);
    }
    glPopMatrix();
}

void SetCSGExpression(const CCSGExpression* expression) {
    if (CCSGEngine* engine = CCSGEngine::Current()) engine->SetExpression(expression);
}

void DrawCSGExpression() {
    if (CCSGEngine* engine = CCSGEngine::Current()) engine->Draw();
}

int GetCSGDrawMode() {
    const CCSGEngine* engine = CCSGEngine::Current();
    return engine ? engine->DrawMode() : CCSGEngine::WIREFRAME;
}

void SetCSGDrawMode(int variant) {
    if (CCSGEngine* engine = CCSGEngine::Current()) engine->SetDrawMode(variant);
}

void SetCSGWindowWidth(int width) {
    if (CCSGEngine* engine = CCSGEngine::Current()) engine->SetWindowWidth(width);
}

void SetCSGWindowHeight(int height) {
    if (CCSGEngine* engine = CCSGEngine::Current()) engine->SetWindowHeight(height);
}

void SetCSGProgressCallback(CSGProgressCallback callback) {
    if (CCSGEngine* engine = CCSGEngine::Current()) engine->SetProgressCallback(callback);
}
