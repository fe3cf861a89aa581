// Drawing of the feature descriptions: the profile outline and the swept outline of a revolution.
#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "CSldInf.h"
#include "EntityTransforms.h"

namespace {

// Degrees per radian: multiplying turns radians into degrees, dividing turns degrees into radians,
// so 60 / kDegrees is about 1.047.
constexpr double kDegrees = 180.0 / 3.141592653589793;

// Pushes the attributes that finishOutline pops, so the two must be called in pairs.
void beginOutline() {
    glPushAttrib(GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
}

void finishOutline() {
    glPopAttrib();
    // Empties the GL error queue, so that errors raised while drawing are not reported by a later
    // glGetError elsewhere.
    while (glGetError() != GL_NO_ERROR) {
    }
}

void strip(const std::vector<CVec3>& points, const CMat4& m) {
    glBegin(GL_LINE_STRIP);
    for (const CVec3& p : points) {
        const CVec3 q = m * p;
        glVertex3d(q.x, q.y, q.z);
    }
    glEnd();
}

CMat4 identityMatrix() {
    CMat4 m;
    m.identity();
    return m;
}

}  // namespace

void CSldInfSketched::DrawProfile(const CMat4& m) const {
    beginOutline();
    glDisable(GL_DEPTH_TEST);
    glColor3d(1, 0, 0);
    strip(m_outerPoints, m);
    for (const auto& hole : m_innerPoints) strip(hole, m);
    finishOutline();
}

void CSldInfRevolution::DrawSweep(const CMat4& m) const {
    beginOutline();
    const CVec3 p1 = m * m_axisPoint1, p2 = m * m_axisPoint2;
    CVec3 d = p2 - p1;
    d.Normalize();
    const CVec3 zAxis(0, 0, 1);
    const double theta = zAxis.calcAngleToVec3(d);
    CVec3 k(1, 0, 0);
    if (theta > 0) {
        // Turning by -theta about d x z equals turning by theta about z x d, the turn that carries
        // the z axis onto d. The product vanishes when d is parallel to z, hence the length test.
        k = d ^ zAxis;
        if (k.Length() > 1e-30)
            k.Normalize();
        else
            k = CVec3(1, 0, 0);  // d points down the z axis
    }
    const CMat4 frame = mriso::rotationMatrix(-theta * kDegrees, k);
    // Exact comparison: 359.999 is drawn as a partial turn.
    const bool fullTurn = std::fabs(m_angle) == 360;
    std::vector<CVec3> endOutline;
    for (const CVec3& p : m_outerPoints) {
        CVec3 h = m * p;
        const double s = h.distToLine(p1, p2);
        const CVec3 g = h.projectOnLine(p1, p2);
        // After a full turn the end outline would cover the profile, so the point opposite the
        // axis is taken. With the z axis, h = (3, 0, 5) and g = (0, 0, 5) give (-3, 0, 5).
        if (fullTurn) endOutline.push_back(h + (g - h) * 2);
        const CVec3 v = frame * CVec3(s, 0, 0);
        // A second point 60 degrees on from v. The cross product of both shows which way the
        // frame's angles run, and sign reverses the sweep when that is not about d.
        const CVec3 w = frame * CVec3(s * std::cos(60 / kDegrees), s * std::sin(60 / kDegrees), 0);
        CVec3 vw = v ^ w;
        const double sign = vw.Length() > 1e-30 && (vw / vw.Length()).equals(d) ? 1.0 : -1.0;
        double phi = 0;
        // A point on the axis has no radial direction to measure, so phi stays 0.
        if (s > 1e-10) {
            CVec3 radial = h - g, vn = v;
            radial.Normalize();
            vn.Normalize();
            phi = radial.calcAngleToVec3(vn);
            if (!std::isfinite(phi)) phi = 0;
        }
        const CMat4 turn = mriso::rotationMatrix(phi * kDegrees, zAxis);
        glBegin(GL_LINE_STRIP);
        CVec3 vertex;
        for (int step = 0; step <= 20; ++step) {
            const double alpha = step * m_angle * sign / 20 / kDegrees;
            vertex = g + frame * (turn * CVec3(s * std::cos(alpha), s * std::sin(alpha), 0));
            glVertex3d(vertex.x, vertex.y, vertex.z);
        }
        glEnd();
        // The last arc vertex is where the point ends up; a point within 0.001 of the axis stays
        // where it is.
        if (!fullTurn) endOutline.push_back(s > 0.001 ? vertex : h);
    }
    strip(m_outerPoints, m);
    // These points already include m, so they are drawn with the identity.
    strip(endOutline, identityMatrix());
    finishOutline();
}
