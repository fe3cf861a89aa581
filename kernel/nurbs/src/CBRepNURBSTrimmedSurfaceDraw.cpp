// Drawing of a face through a cached display list of the engine's display-list set in use.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "Bound.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "Diagnostics.h"
#include "EngineContext.h"
#include "FaceMesh.h"
#include "NURBSDrawState.h"
#include "NURBSRenderer.h"
#include "PickHandles.h"

namespace {
// A loop without a drawable curve (a face whose edges all missed the surface) is left out: GLU
// reports an empty trimming loop as an error.
void drawLoop(GLUnurbs* renderer, TrimLoop& loop) {
    const bool drawable =
        std::any_of(loop.begin(), loop.end(), [](const CBRepNURBSTrimCurve& c) { return c.ControlPointCount() >= 2; });
    if (!drawable) return;
    gluBeginTrim(renderer);
    for (CBRepNURBSTrimCurve& c : loop) c.Draw();
    gluEndTrim(renderer);
}
}  // namespace

void CBRepNURBSTrimmedSurface::Draw() {
    try {
        const mriso::EngineContext* engine = mriso::ActiveEngineContext();
        const bool other = engine && engine->UseOtherDisplayLists();
        unsigned& list = other ? m_otherDisplayList : m_displayList;
        const bool regenerate = engine && (other ? engine->RegenOtherDisplayLists() : engine->RegenDisplayLists());
        PushHighlight();
        if (list != 0 && !regenerate) {
            glCallList(list);
        } else {
            if (list != 0) glDeleteLists(list, 1);
            list = glGenLists(1);
            glNewList(list, GL_COMPILE_AND_EXECUTE);
            drawFace();
            glEndList();
        }
        PopHighlight();
    } catch (...) {
    }
}

void CBRepNURBSTrimmedSurface::drawTrimmedSurface(GLUnurbs* renderer) {
    m_surface.Draw();
    if (!m_trimmed) return;
    drawLoop(renderer, m_outerTrim);
    for (TrimLoop& loop : m_innerTrims) drawLoop(renderer, loop);
}

FaceMesh CBRepNURBSTrimmedSurface::Mesh(double chordShare) {
    Bound box;
    EncloseInto(box);
    const double chord = box.IsEmpty()
                             ? FaceChord(1, 1, 1)
                             : FaceChord(box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ());
    return TessellateFace([this] { drawTrimmedSurface(NURBSRenderer()); }, chord * chordShare);
}

void CBRepNURBSTrimmedSurface::drawFace() {
    glPushName(1);
    glPushName(3);
    glPushName(3);
    glPushName(mriso::PickHandles::handleOf(this));
    mriso::nurbs::currentSurface = this;
    if (mriso::nurbs::logRenderErrors) LogInfo("surface: %6d %6d", m_serial, m_sourceId);
    glPushAttrib(GL_POLYGON_BIT);
    glDisable(GL_CULL_FACE);
    GLUnurbs* renderer = NURBSRenderer();
    if (renderer && renderer == SharedNURBSRenderer()) {
        // The kernel's own drawing: the face's triangles, the same at every view.
        DrawFaceMesh(Mesh());
    } else if (renderer) {
        // A host's or a test's renderer takes the surface and its loops as they are.
        gluBeginSurface(renderer);
        drawTrimmedSurface(renderer);
        try {
            gluEndSurface(renderer);
        } catch (...) {
            if (mriso::nurbs::logRenderErrors) LogWarning("exception caught");
        }
    }
    glPopAttrib();
    mriso::nurbs::currentSurface = nullptr;
    for (int i = 0; i < 4; ++i) glPopName();
}
