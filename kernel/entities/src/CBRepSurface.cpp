/*
 * Gives face types neutral defaults, such as no vertex points and an infinite shortest edge that
 * never wins a minimum, and sets the highlight material of selected faces.
 */
#include "CBRepSurface.h"

#include <GL/gl.h>

#include <limits>

#include "Bound.h"
#include "CMat4.h"
#include "CStyleSurface.h"

int CBRepSurface::ExportSTEP(std::ostream&, const CMat4&, int id, std::vector<int>&, std::vector<int>&, CStyleSurface*,
                             int*, std::vector<int>&, mriso::step::ShellTopology*) const {
    return id;
}

void CBRepSurface::PushAttributes() {
    glPushAttrib(GL_LIGHTING_BIT);
    if (m_selected) mriso::selectionStyle().SetGLMaterial();
}

void CBRepSurface::PopAttributes() { glPopAttrib(); }

void CBRepSurface::VertexPoints(std::vector<CBRepPoint>&) const {}

double CBRepSurface::ShortestEdge(const CMat4&, double) const { return std::numeric_limits<double>::infinity(); }

void CBRepSurface::EnclosePlaced(const CMat4& m, Bound& bound) const {
    Bound own;
    EncloseInto(own);
    // Transforming an empty box could turn its inverted limits into a real extent and inflate the
    // bound.
    if (own.IsEmpty()) return;
    double columns[16];
    m.Copy(columns);
    own.Transform(columns);
    bound.Enclose(own);
}
