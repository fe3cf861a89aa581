// Drawing and the debug dump of a surface.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>

#include "CBRepNURBSSurface.h"
#include "Diagnostics.h"
#include "NURBSRenderer.h"

// Passes the surface to GLU for rendering, plots its control points and dumps its data as text,
// all from the same knot vectors and flat array of homogeneous x, y, z, w controls.
void CBRepNURBSSurface::Draw() {
    GLUnurbs* renderer = NURBSRenderer();
    if (!renderer || !IsValid()) return;
    // U runs fastest: neighbours in u lie 4 floats apart, and with 3 controls in u the next v row
    // starts 12 floats on. GLU takes orders, hence degree + 1.
    gluNurbsSurface(renderer, UKnotCount(), m_uKnots.data(), VKnotCount(), m_vKnots.data(), 4, 4 * UControlCount(),
                    m_controls.data(), m_uDegree + 1, m_vDegree + 1, GL_MAP2_VERTEX_4);
}

void CBRepNURBSSurface::DrawControlPoints() const {
    glBegin(GL_POINTS);
    // Adding 3 to i, not subtracting it from the unsigned size, keeps an empty array from wrapping
    // round.
    for (std::size_t i = 0; i + 3 < m_controls.size(); i += 4) {
        const double w = m_controls[i + 3];
        // Stored coordinates are premultiplied by the weight: (2, 4, 6, 2) is drawn at (1, 2, 3).
        glVertex3d(m_controls[i] / w, m_controls[i + 1] / w, m_controls[i + 2] / w);
    }
    glEnd();
}

void CBRepNURBSSurface::DebugPrint() const {
    DebugOutput("\nCBRepNURBSSurface\n");
    DebugOutput("UDegree: %d  VDegree: %d\n", m_uDegree, m_vDegree);
    DebugOutput("U-Knots: ");
    for (float k : m_uKnots) DebugOutput("%g, ", k);
    DebugOutput("\nV-Knots: ");
    for (float k : m_vKnots) DebugOutput("%g, ", k);
    DebugOutput("\nControls:\n");
    for (std::size_t i = 0; i + 3 < m_controls.size(); i += 4) {
        const float* c = &m_controls[i];
        DebugOutput("homogen (%g, %g, %g, %g), inhomogen (%g, %g, %g)\n", c[0], c[1], c[2], c[3], c[0] / c[3],
                    c[1] / c[3], c[2] / c[3]);
    }
    DebugOutput("\n\n");
}
