// Debugging aids of the curve: eleven samples at u = 0, 0.1, ... 1 with their first and second
// derivatives, drawn as points and short direction lines, and the control points. Nothing in the
// kernel calls them; they are for looking at a curve while working on it.
#include <GL/gl.h>

#include "CBRepNURBSCurve.h"

namespace {
constexpr int kDebugSamples = 11;

float sampleParameter(int i) { return static_cast<float>(i) / (kDebugSamples - 1); }

void vertex(const CBRepPoint& p) { glVertex3d(p.X(), p.Y(), p.Z()); }

// Lines from each sample to the sample plus the normalised direction.
void drawDirections(const std::vector<CBRepPoint>& samples, const std::vector<CBRepPoint>& directions) {
    for (size_t i = 0; i < samples.size() && i < directions.size(); ++i) {
        CBRepPoint d = directions[i];
        d.Normalize();
        vertex(samples[i]);
        vertex(samples[i] + d);
    }
}
}  // namespace

void CBRepNURBSCurve::SampleDebugPoints() {
    m_debugPoints.clear();
    for (int i = 0; i < kDebugSamples; ++i) m_debugPoints.push_back(PointAt(sampleParameter(i)));
}

void CBRepNURBSCurve::SampleDebugDerivatives() {
    m_debugFirst.clear();
    m_debugSecond.clear();
    for (int i = 0; i < kDebugSamples; ++i) {
        m_debugFirst.push_back(DerivativeAt(sampleParameter(i), 1));
        m_debugSecond.push_back(DerivativeAt(sampleParameter(i), 2));
    }
}

void CBRepNURBSCurve::DrawDebugPoints() const {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    glColor3f(1, 0, 0);
    glPointSize(5);
    glBegin(GL_POINTS);
    for (const CBRepPoint& p : m_debugPoints) vertex(p);
    glEnd();
    glPopAttrib();
}

void CBRepNURBSCurve::DrawDebugDerivatives() const {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glLineWidth(1);
    glBegin(GL_LINES);
    glColor3f(1, 0, 1);
    drawDirections(m_debugPoints, m_debugFirst);
    glColor3f(0, 1, 1);
    drawDirections(m_debugPoints, m_debugSecond);
    glEnd();
    glPopAttrib();
}

void CBRepNURBSCurve::DrawControlPoints() const {
    glBegin(GL_POINTS);
    for (int i = 0; i < ControlPointCount(); ++i) vertex(ControlPoint(i));
    glEnd();
}
