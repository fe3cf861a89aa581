// The image-based CSG display: draws the result of a CSG tree's Boolean operations directly in
// the OpenGL frame buffer (stencil and depth-buffer passes over the partial products of the
// tree's normalised form), without computing the result's geometry.
//
// One display serves the process; the first kernel facade creates it and the last one destroys
// it. The host sets it up through the facade (CSGDrawMode, WinWidth, WinHeight,
// ProgressCallback); a CSG tree's DrawDaten makes its expression the current one and calls
// DrawCSGExpression() for draw variants 0 and 1. The free functions below reach the process-wide
// display and do nothing (GetCSGDrawMode gives 3) while no facade exists.
//
// Drawing needs a current OpenGL context whose model-view matrix holds the tree's placement and
// whose viewport is the size last set. Stencil bit 0 is the parity bit; every further stencil bit
// is the accumulator of one partial product of the current batch, so a frame buffer with s
// stencil bits draws s - 1 partial products per batch (one depth-buffer copy each). With fewer
// than 2 stencil bits the stencil variant draws the primitives plainly (variant 1) instead.
#pragma once
#include <utility>
#include <vector>

#include "MRISOExport.h"

class BasisPrimitiv;
class CCSGExpression;
class CCSGPartialProduct;

// Progress of a stencil frame: (1, i, n) and (2, i, n) for the i-th of n partial products in the
// first and the second pass of its batch, (0, 0, 0) when the frame is finished.
using CSGProgressCallback = void (*)(int phase, int step, int count);

class MRISO_API CCSGEngine {
public:
    enum DrawVariant : int { STENCIL = 0, PRIMITIVES = 1, BOXES = 2, WIREFRAME = 3 };

    // No expression, no callback, draw variant 3 (wireframe), viewport 0 x 0.
    CCSGEngine();
    ~CCSGEngine();
    CCSGEngine(const CCSGEngine&) = delete;
    CCSGEngine& operator=(const CCSGEngine&) = delete;

    // The process-wide display, or null while no facade exists.
    static CCSGEngine* Current();
    static void SetCurrent(CCSGEngine* engine);

    void SetExpression(const CCSGExpression* expression) { m_expression = expression; }
    const CCSGExpression* Expression() const { return m_expression; }
    void SetDrawMode(int variant) { m_drawMode = variant; }
    int DrawMode() const { return m_drawMode; }
    void SetWindowWidth(int width) { m_width = width; }
    void SetWindowHeight(int height) { m_height = height; }
    int WindowWidth() const { return m_width; }
    int WindowHeight() const { return m_height; }
    void SetProgressCallback(CSGProgressCallback callback) { m_progress = callback; }

    // Draws the current expression in the current draw variant (0 stencil, 1 plain primitives;
    // 2, 3 and any other value draw nothing here). The surface model is switched to planar faces
    // meanwhile; the host's OpenGL state is restored afterwards and the stencil test left off.
    void Draw();

    // The batches of a stencil frame as (first, last) partial-product indices: s - 1 partial
    // products per batch for s stencil bits; none for fewer than 2 bits or no partial products.
    static std::vector<std::pair<int, int>> Batches(int count, int stencilBits);

    // One primitive of a pass, in its own placement under the tree's, with its pick names and
    // material.
    static void drawPrimitive(BasisPrimitiv* primitive);

private:
    void drawStencil(const CCSGExpression& expression, int stencilBits);
    void drawPrimitives(const CCSGExpression& expression);
    void markTargetAccumulator(const CCSGPartialProduct& product, int bit);
    void drawTarget(const CCSGPartialProduct& product, int bit);
    void progress(int phase, int step, int count) const;

    const CCSGExpression* m_expression = nullptr;
    int m_drawMode = WIREFRAME;
    int m_width = 0;
    int m_height = 0;
    CSGProgressCallback m_progress = nullptr;
    bool m_warnedStencil = false;
};

// The process-wide display's settings and drawing (see above).
MRISO_API void SetCSGExpression(const CCSGExpression* expression);
MRISO_API void DrawCSGExpression();
MRISO_API int GetCSGDrawMode();
MRISO_API void SetCSGDrawMode(int variant);
MRISO_API void SetCSGWindowWidth(int width);
MRISO_API void SetCSGWindowHeight(int height);
MRISO_API void SetCSGProgressCallback(CSGProgressCallback callback);
