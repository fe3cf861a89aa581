#include "CBRepPoint.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "CVec3.h"
#include "Diagnostics.h"
#include "PickHandles.h"

int CBRepPoint::m_counter = 0;

CBRepPoint::CBRepPoint(const CVec3& v) : m_serial(++m_counter), m_x(v.x), m_y(v.y), m_z(v.z) {}

void CBRepPoint::Normal(double nx, double ny, double nz) {
    m_nx = nx;
    m_ny = ny;
    m_nz = nz;
    m_hasNormal = true;
}

void CBRepPoint::Normalize() {
    const double l = Length();
    if (std::fabs(l) > 1e-30) {
        m_x /= l;
        m_y /= l;
        m_z /= l;
    }
}

void CBRepPoint::Transform(double* const m) {
    const double x = m_x, y = m_y, z = m_z;
    const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
    m_x = (m[0] * x + m[4] * y + m[8] * z + m[12]) / w;
    m_y = (m[1] * x + m[5] * y + m[9] * z + m[13]) / w;
    m_z = (m[2] * x + m[6] * y + m[10] * z + m[14]) / w;
}

double CBRepPoint::operator[](int i) const {
    switch (i) {
    case 0: return m_x;
    case 1: return m_y;
    case 2: return m_z;
    default: return 0.0;
    }
}

void CBRepPoint::Draw(void* owner) {
    glPushName(1);
    glPushName(4);
    glPushName(mriso::PickHandles::handleOf(this));
    glPushName(mriso::PickHandles::handleOf(owner));
    if (m_selected)
        glColor3d(1, 1, 0);
    else
        glColor3d(1, 0, 0);
    glBegin(GL_POINTS);
    glVertex3d(m_x, m_y, m_z);
    glEnd();
    for (int i = 0; i < 4; ++i) glPopName();
}

void CBRepPoint::DebugPrint() const { DebugOutput("(%.6f,%.6f,%.6f)", m_x, m_y, m_z); }

CBRepPoint* NewCrossProduct(const CBRepPoint& a, const CBRepPoint& b) {
    return new CBRepPoint(a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(), a.X() * b.Y() - a.Y() * b.X());
}

CBRepPoint CrossProduct(CBRepPoint a, CBRepPoint b) {
    return CBRepPoint(a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(), a.X() * b.Y() - a.Y() * b.X());
}

double DotProduct(const CBRepPoint& a, const CBRepPoint& b) { return a * b; }

void ProjectPointOnLine(const CBRepPoint& q, const CBRepPoint& d, const CBRepPoint& p, CBRepPoint& result) {
    const double s = d * d;
    if (std::fabs(s) >= 1e-30) {
        const double t = (d * (p - q)) / s;
        result = q + d * t;
    } else {
        result = CBRepPoint(0, 0, 0);
    }
}

double LineParameter(const CBRepPoint& a, const CBRepPoint& b, const CBRepPoint& p) {
    const CBRepPoint d = b - a;
    const double s = d * d;
    if (std::fabs(s) < 1e-30) return DBL_MAX;
    return (d * (p - a)) / s;
}

void ProjectPointOnLineUnchecked(const CBRepPoint& p, const CBRepPoint& d, const CBRepPoint& q, CBRepPoint& result) {
    const double t = ((p - q) * d) / (d * d);
    result = q + d * t;
}
