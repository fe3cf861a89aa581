// The stencil passes of the image-based CSG display. Per batch of partial products: the scene's
// depth is saved; each partial product marks its accumulator bit where its target's surface
// survives every trimming primitive (parity counting against the target's depth); the scene's
// depth is restored; each target is drawn where its bit is set.
//
// Every pass of a partial product is held to the screen rectangle where its target can survive
// (the projection of the target's box cut down in space by the boxes of the primitives it must lie
// in), and each pass of a complemented primitive to the projection of the part of that box it
// shares with it; a complemented primitive whose box misses it has no pass at all (the target
// lies outside it everywhere). Outside those rectangles the passes would only confirm what the
// accumulator bit already holds.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "BasisPrimitiv.h"
#include "Bound.h"
#include "CCSGEngine.h"
#include "CCSGExpression.h"
#include "SolidObject.h"

namespace {

constexpr GLuint kParityBit = 1;

// Pixels x0 <= x < x1, y0 <= y < y1.
struct ScreenRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    ScreenRect operator&(const ScreenRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    ScreenRect operator|(const ScreenRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

// The host's scissor box while a frame is drawn; every pass stays inside it, as it would without
// the rectangles below.
std::optional<ScreenRect> g_hostScissor;

void scissor(const ScreenRect& r) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
}

// Back to the host's scissor state.
void endScissor() {
    if (g_hostScissor)
        scissor(*g_hostScissor);
    else
        glDisable(GL_SCISSOR_TEST);
}

// A primitive's placed box in the tree's coordinates.
struct Box3 {
    double lo[3], hi[3];
};

// None for a primitive that is not a solid or has no box, or one that is not finite.
std::optional<Box3> placedBox(BasisPrimitiv* primitive) {
    const auto* solid = dynamic_cast<const SolidObject*>(primitive);
    if (!solid) return std::nullopt;
    const Bound b = solid->TransformedBound();
    if (b.IsEmpty() || !std::isfinite(b.MinX() + b.MinY() + b.MinZ() + b.MaxX() + b.MaxY() + b.MaxZ()))
        return std::nullopt;
    return Box3{{b.MinX(), b.MinY(), b.MinZ()}, {b.MaxX(), b.MaxY(), b.MaxZ()}};
}

// The part two boxes share, widened by a millionth of their size so that boxes that touch, or
// miss each other by rounding, still share a thin one; none when they stay farther apart.
std::optional<Box3> shared(const Box3& a, const Box3& b) {
    double size = 0;
    for (int i = 0; i < 3; ++i)
        size = std::max({size, a.hi[i] - a.lo[i], b.hi[i] - b.lo[i], std::fabs(a.lo[i]), std::fabs(a.hi[i])});
    const double gap = 1e-6 * size;
    Box3 c;
    for (int i = 0; i < 3; ++i) {
        c.lo[i] = std::max(a.lo[i], b.lo[i]) - gap;
        c.hi[i] = std::min(a.hi[i], b.hi[i]) + gap;
        if (c.lo[i] > c.hi[i]) return std::nullopt;
    }
    return c;
}

// Where the primitives of the current view fall on the screen.
class ScreenBoxes {
public:
    ScreenBoxes() {
        GLdouble modelView[16], projection[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                double sum = 0;
                for (int k = 0; k < 4; ++k) sum += projection[k * 4 + r] * modelView[c * 4 + k];
                m_matrix[c * 4 + r] = sum;
            }
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        for (int i = 0; i < 4; ++i) m_viewport[i] = viewport[i];
        m_full = {viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3]};
        if (g_hostScissor) m_full = m_full & *g_hostScissor;
    }

    const ScreenRect& full() const { return m_full; }

    // The pixels that the box's projection can cover, widened by two pixels against rounding; the
    // whole viewport for a box with a corner behind the eye.
    ScreenRect of(const Box3& box) const {
        double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
        for (int i = 0; i < 8; ++i) {
            const double p[3] = {i & 1 ? box.hi[0] : box.lo[0], i & 2 ? box.hi[1] : box.lo[1],
                                 i & 4 ? box.hi[2] : box.lo[2]};
            double clip[4];
            for (int r = 0; r < 4; ++r)
                clip[r] = m_matrix[r] * p[0] + m_matrix[4 + r] * p[1] + m_matrix[8 + r] * p[2] + m_matrix[12 + r];
            if (!(clip[3] > 0)) return m_full;
            for (int a = 0; a < 2; ++a) {
                const double window = m_viewport[a] + (clip[a] / clip[3] + 1) / 2 * m_viewport[a + 2];
                lo[a] = std::min(lo[a], window);
                hi[a] = std::max(hi[a], window);
            }
        }
        if (!std::isfinite(lo[0] + lo[1] + hi[0] + hi[1])) return m_full;
        const double limit = 1e7;  // keeps the conversion to int defined
        auto pixel = [&](double v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
        return m_full & ScreenRect{pixel(std::floor(lo[0])) - 2, pixel(std::floor(lo[1])) - 2,
                                   pixel(std::ceil(hi[0])) + 2, pixel(std::ceil(hi[1])) + 2};
    }

private:
    double m_matrix[16];
    double m_viewport[4];
    ScreenRect m_full;
};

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

// The depth buffer in a rectangle as the scene left it before a batch.
class SavedDepth {
public:
    explicit SavedDepth(const ScreenRect& rect) : m_rect(rect) {
        if (rect.empty()) return;
        m_depth.resize(static_cast<size_t>(rect.x1 - rect.x0) * static_cast<size_t>(rect.y1 - rect.y0));
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     m_depth.data());
    }

    void restore() const {
        glStencilMask(0);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDisable(GL_STENCIL_TEST);
        endScissor();
        if (m_depth.empty()) return;
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        pushUnitOrtho();
        glRasterPos3f(0, 0, -0.5f);  // the viewport's corner
        // An empty bitmap moves the raster position by whole pixels, where a position in the
        // unit square could round to the pixel beside.
        glBitmap(0, 0, 0, 0, static_cast<GLfloat>(m_rect.x0 - viewport[0]),
                 static_cast<GLfloat>(m_rect.y0 - viewport[1]), nullptr);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glDrawPixels(m_rect.x1 - m_rect.x0, m_rect.y1 - m_rect.y0, GL_DEPTH_COMPONENT, GL_FLOAT, m_depth.data());
        popUnitOrtho();
    }

private:
    ScreenRect m_rect;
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

// The rectangles of one partial product: where its target can survive, and per trimming
// primitive where its pass can change that (empty: the pass is left out).
struct ProductRects {
    ScreenRect target;
    std::vector<ScreenRect> trimming;
};

ProductRects productRects(const CCSGPartialProduct& product, const ScreenBoxes& screen) {
    ProductRects r;
    const auto& trimming = product.Trimming();
    const auto& complements = product.Complements();
    // Outside a primitive it must lie in, the target is trimmed away anyway.
    std::optional<Box3> region = placedBox(product.Target());
    for (size_t j = 0; j < trimming.size(); ++j) {
        if (complements[j]) continue;
        const std::optional<Box3> box = placedBox(trimming[j]);
        if (!box) continue;
        region = region ? shared(*region, *box) : box;
        if (!region) return r;  // boxes apart: nothing survives
    }
    r.target = region ? screen.of(*region) : screen.full();
    if (r.target.empty()) return r;
    // Outside a complemented primitive the parity stays odd and its pass changes nothing.
    for (size_t j = 0; j < trimming.size(); ++j) {
        if (!complements[j]) {
            r.trimming.push_back(r.target);
            continue;
        }
        const std::optional<Box3> box = placedBox(trimming[j]);
        if (!box) {
            r.trimming.push_back(r.target);
        } else if (!region) {
            r.trimming.push_back(r.target & screen.of(*box));
        } else {
            const std::optional<Box3> common = shared(*region, *box);
            r.trimming.push_back(common ? r.target & screen.of(*common) : ScreenRect{});
        }
    }
    return r;
}

}  // namespace

void CCSGEngine::markTargetAccumulator(const CCSGPartialProduct& product, int bit) {
    const ProductRects rects = productRects(product, ScreenBoxes());
    if (rects.target.empty()) return;
    scissor(rects.target);
    renderTargetDepths(product);
    const auto& trimming = product.Trimming();
    for (size_t j = 0; j < trimming.size(); ++j) {
        if (rects.trimming[j].empty()) continue;
        scissor(rects.trimming[j]);
        trimTarget(trimming[j], product.Complements()[j]);
    }
    scissor(rects.target);
    setAccumulator(static_cast<GLuint>(bit));
    endScissor();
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
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    g_hostScissor.reset();
    if (glIsEnabled(GL_SCISSOR_TEST)) {
        GLint box[4];
        glGetIntegerv(GL_SCISSOR_BOX, box);
        g_hostScissor = ScreenRect{box[0], box[1], box[0] + box[2], box[1] + box[3]};
    }
    const ScreenBoxes screen;
    glStencilMask((1u << stencilBits) - 1);
    glClearStencil(0);
    scissor(screen.full());
    glClear(GL_STENCIL_BUFFER_BIT);
    const int count = expression.Count();
    const auto& products = expression.Products();
    std::vector<ProductRects> rects;
    rects.reserve(products.size());
    for (const auto& product : products) rects.push_back(productRects(*product, screen));
    bool cleared = true;
    for (const auto& [first, last] : Batches(count, stencilBits)) {
        // Each accumulator bit is written only inside its product's rectangle: the bits start clear.
        if (!cleared) {
            glStencilMask((1u << stencilBits) - 2);
            scissor(screen.full());
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        cleared = false;
        ScreenRect touched;
        for (int i = first; i <= last; ++i) touched = touched | rects[static_cast<size_t>(i)].target;
        endScissor();
        const SavedDepth scene(touched);
        for (int i = first; i <= last; ++i) {
            progress(1, i + 1, count);
            if (!rects[static_cast<size_t>(i)].target.empty())
                markTargetAccumulator(*products[static_cast<size_t>(i)], 1 << (i - first + 1));
        }
        scene.restore();
        for (int i = first; i <= last; ++i) {
            progress(2, i + 1, count);
            if (!rects[static_cast<size_t>(i)].target.empty())
                drawTarget(*products[static_cast<size_t>(i)], 1 << (i - first + 1));
        }
    }
    endScissor();
    g_hostScissor.reset();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    if (m_progress) m_progress(0, 0, 0);
}
