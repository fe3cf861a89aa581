// Drawing and the debug dump of a curve.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>

#include "CBRepNURBSCurve.h"
#include "Diagnostics.h"
#include "NURBSDrawState.h"
#include "NURBSRenderer.h"

// Samples the curve every 0.01 in parameter, then adds the point at u1 separately, so the strip
// ends exactly there however the additions round. From 0 to 0.025 the vertices lie at 0, 0.01,
// 0.02 and 0.025. If u0 is not below u1, only the end vertex is sent and no line appears.
void CBRepNURBSCurve::drawStrip(float u0, float u1) const {
    glBegin(GL_LINE_STRIP);
    for (float u = u0; u < u1; u += 0.01f) {
        const CBRepPoint p = PointAt(u);
        glVertex3d(p.X(), p.Y(), p.Z());
    }
    const CBRepPoint end = PointAt(u1);
    glVertex3d(end.X(), end.Y(), end.Z());
    glEnd();
}

// An untrimmed curve goes to GLU as a whole; a trimmed one is evaluated here, because the GLU call
// below covers the full knot range.
void CBRepNURBSCurve::Draw() {
    if (!IsValid()) return;
    glPushAttrib(GL_CURRENT_BIT);
    if (!m_startTrimmed && !m_endTrimmed) {
        if (GLUnurbs* renderer = NURBSRenderer()) {
            mriso::nurbs::currentCurve = this;
            gluBeginCurve(renderer);
            // The stride is four floats and the order is degree + 1. GL_MAP1_VERTEX_4 takes the
            // controls premultiplied by their weights, just as they are stored.
            gluNurbsCurve(renderer, KnotCount(), m_knots.data(), 4, m_controls.data(), m_degree + 1, GL_MAP1_VERTEX_4);
            gluEndCurve(renderer);
            mriso::nurbs::currentCurve = nullptr;
        }
    } else {
        const float u0 = m_startTrimmed ? m_startParam : FirstKnot();
        const float u1 = m_endTrimmed ? m_endParam : LastKnot();
        // A piece across the seam takes two strips: on knots 0 to 1, start 0.8 and end 0.3 give
        // 0.8 to 1, then 0 to 0.3.
        if (RunsThroughEnds()) {
            drawStrip(u0, LastKnot());
            drawStrip(FirstKnot(), u1);
        } else {
            drawStrip(u0, u1);
        }
    }
    glPopAttrib();
}

void CBRepNURBSCurve::DebugPrint() const {
    char line[1024];
    std::snprintf(line, sizeof line, "**** Curve %d: degree %d, %d controls, %d knots\n", m_serial, m_degree,
                  ControlPointCount(), KnotCount());
    DebugOutput("%s", line);
    DebugOutput("%s", "Controls:\n");
    for (int i = 0; i < ControlPointCount(); ++i) {
        // Printed both as stored and divided by the weight.
        const float* c = &m_controls[4 * i];
        const CBRepPoint p = ControlPoint(i);
        std::snprintf(line, sizeof line, "homogen (%g, %g, %g, %g), inhomogen (%g, %g, %g)\n", c[0], c[1], c[2], c[3],
                      p.X(), p.Y(), p.Z());
        DebugOutput("%s", line);
    }
    DebugOutput("%s", "Knots: ");
    for (float k : m_knots) {
        std::snprintf(line, sizeof line, "%g, ", k);
        DebugOutput("%s", line);
    }
    DebugOutput("%s", "\n");
    std::snprintf(line, sizeof line, "start: %d\t%.6f\t(%.6f,%.6f,%.6f)\n", int(m_startTrimmed), m_startParam,
                  m_startPoint.X(), m_startPoint.Y(), m_startPoint.Z());
    DebugOutput("%s", line);
    std::snprintf(line, sizeof line, "end  : %d\t%.6f\t(%.6f,%.6f,%.6f)\n", int(m_endTrimmed), m_endParam,
                  m_endPoint.X(), m_endPoint.Y(), m_endPoint.Z());
    DebugOutput("%s", line);
}
