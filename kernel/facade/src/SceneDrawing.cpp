// Scene services of the facade: drawing the model, the display settings and the CSG dump.
#include <GL/gl.h>
#include <GL/glu.h>

#include <sstream>

#include "CMRISO13584.h"
#include "CSG_Tree.h"
#include "DebugFiles.h"
#include "KernelShared.h"
#include "Part.h"

namespace {

// The parts a scene service works on: all of them, or only the current (last) one.
template <typename F>
void forParts(const std::vector<std::unique_ptr<Part>>& parts, bool currentOnly, F&& f) {
    if (parts.empty()) return;
    if (currentOnly) {
        f(*parts.back());
        return;
    }
    for (const auto& part : parts) f(*part);
}

void setUpNURBSRenderer(double tolerance) {
    GLUnurbs* nurbs = mriso::KernelShared::nurbsRenderer();
    if (!nurbs) return;
    gluNurbsProperty(nurbs, GLU_DISPLAY_MODE, GLU_FILL);
    gluNurbsProperty(nurbs, GLU_SAMPLING_METHOD, GLU_PARAMETRIC_ERROR);
    gluNurbsProperty(nurbs, GLU_PARAMETRIC_TOLERANCE, static_cast<float>(tolerance));
}

}  // namespace

void CMRISO13584::Draw(bool currentOnly) {
    glGetError();
    setUpNURBSRenderer(m_DefaultNURBSDeviation);
    // The picking handles of faces and points are not renewed here: NURBS faces keep theirs in
    // display lists that outlive a drawing.
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_AUTO_NORMAL);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glScaled(m_sceneScale[0], m_sceneScale[1], m_sceneScale[2]);
    glTranslated(m_sceneTranslation[0], m_sceneTranslation[1], m_sceneTranslation[2]);
    forParts(m_parts, currentOnly, [this](Part& p) { p.draw(m_TDBDraw, m_CADDraw, true); });
    if (m_drawSldContours) forParts(m_parts, currentOnly, [this](Part& p) { p.drawSldInf(m_TDBDraw, m_CADDraw); });
    glPopAttrib();
    glGetError();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    m_logRenderErrors = false;
    if (m_UseOtherDisplayLists)
        m_RegenOtherDisplayLists = false;
    else
        m_RegenDisplayLists = false;
}

void CMRISO13584::DrawCallback() {
    if (theISOEngine) theISOEngine->Draw(false);
}

void CMRISO13584::UpdateVertexPoints(bool currentOnly) {
    forParts(m_parts, currentOnly, [](Part& p) { p.updateVertexPoints(); });
}

void CMRISO13584::setWireframeColor(double r, double g, double b) {
    m_wireRed = r;
    m_wireGreen = g;
    m_wireBlue = b;
}

void CMRISO13584::setupSegments(unsigned rotation, unsigned circleArc, unsigned boundary) {
    m_Rotation_slices = static_cast<int>(rotation);
    m_Circlearc_slices = static_cast<int>(circleArc);
    m_Boundary_slices = static_cast<int>(boundary);
}

void CMRISO13584::CurrentPartNURBSDeviation(double deviation) {
    if (Part* part = CurrentPart()) part->NURBSDeviation(deviation);
}

void CMRISO13584::DumpCSGTrees() {
    CSG_Tree::SetDumpNumber(1);
    std::ostringstream out;
    for (const auto& part : m_parts) part->dumpCSGTrees(out);
    mriso::WriteDebugFile("csgdump.txt", out.str());
}
