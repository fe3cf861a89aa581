/*
 * Implements a straight segment stored as two end points. Moving and mirroring build a matrix and
 * hand it to Transform, which overwrites the stored ends, whereas drawing applies the placement on
 * the GL stack and leaves them alone. The geometric queries work on BeginPoint and EndPoint.
 */
#include "Line.h"

#include <GL/gl.h>

#include <cmath>

#include "CMat4.h"
#include "CMat4x3.h"
#include "EntityDrawing.h"
#include "EntityTransforms.h"

Line::Line() : BasisPrimitiv(0, 0, 0, 0, 0, 0) { setType(TYPE_LINE); }

Line::Line(double bx, double by, double bz, double ex, double ey, double ez, int cadFlag, int id, int styleNumber)
    : BasisPrimitiv(0, 0, 0, cadFlag, id, styleNumber), m_end(ex, ey, ez), m_begin(bx, by, bz) {
    setType(TYPE_LINE);
}

void Line::DrawDaten() {
    PushPickNames();
    mriso::beginCurveAttributes(Selected());
    BasisPrimitiv::DrawDaten();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(m_placement);
    glBegin(GL_LINE_STRIP);
    glVertex3d(m_begin.x, m_begin.y, m_begin.z);
    glVertex3d(m_end.x, m_end.y, m_end.z);
    glEnd();
    glPopMatrix();
    // Undoes the push made in beginCurveAttributes; without it each draw would leave an entry on
    // the attribute stack.
    glPopAttrib();
    PopPickNames();
}

void Line::Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) {
    CMat4 m;
    if (mriso::halfTurnMatrix(Id(), x1, y1, z1, x2, y2, z2, m)) Transform(m);
}

void Line::Move_ENT(double dx, double dy, double dz) { Transform(mriso::translationMatrix(dx, dy, dz)); }

void Line::Transform(const CMat4& m) {
    m_begin = m * m_begin;
    m_end = m * m_end;
}

void Line::ChangeOrientation() { std::swap(m_begin, m_end); }

double Line::Length() const { return Distance(m_begin, m_end); }

bool Line::ContainsPoint(const CVec3& p) const {
    const CVec3 b = BeginPoint(), e = EndPoint();
    // Ends are accepted first, since p - b or p - e would have no direction there.
    if (p.equals(b) || p.equals(e)) return true;
    if (p.distToLine(b, e) > 1e-6) return false;
    // Both directions are needed: on a segment from 0 to 10, the point 12 passes seen from the
    // begin but fails seen from the end.
    return (e - b).sameDir(p - b) && (b - e).sameDir(p - e);
}

// Returns 1 when the point lies on both segments, 2 when on just one, and 0 otherwise.
int Line::IntersectLine(const Line& other, CVec3& out) const {
    const CVec3 b1 = BeginPoint(), e1 = EndPoint(), b2 = other.BeginPoint(), e2 = other.EndPoint();
    const CVec3 d1 = e1 - b1, d2 = e2 - b2;
    const CVec3 n = d1 ^ d2;
    if (n.Length() < 0.001) return 0;
    // The plane through b1 with this normal contains this line and the common perpendicular, so
    // the other line meets it where the two come closest, even when they are skew.
    CVec3 m = d1 ^ n;
    m.Normalize();
    CVec3 start = b2;
    if (!start.linePlaneIntersect(d2, b1, m, &out)) return 0;
    const bool onThis = ContainsPoint(out), onOther = other.ContainsPoint(out);
    if (onThis && onOther) return 1;
    return onThis || onOther ? 2 : 0;
}

bool Line::IsParallel(const Line& other) const {
    // The product grows with both lengths, so the limit is no fixed angle: for two lines of length
    // 100 it means a sine below 1e-7.
    return ((EndPoint() - BeginPoint()) ^ (other.EndPoint() - other.BeginPoint())).Length() < 0.001;
}

// The transform t acts before the projection, and both ends finish with z = 0.
void Line::ToPlaneCoordinates(CMat4x3 t, CVec3 o, CVec3 u, CVec3 v) {
    m_begin = mriso::planeCoordinates(t * m_begin, o, u, v);
    m_end = mriso::planeCoordinates(t * m_end, o, u, v);
}
