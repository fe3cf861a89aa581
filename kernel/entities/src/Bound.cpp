/*
 * Keeps an axis-aligned box as six numbers, the three minima before the three maxima, so that axis
 * i uses slots i and i + 3. A new box is inverted and grows through Enclose, while Intersect can
 * turn it back into an inverted one.
 */
#include "Bound.h"

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>

#include "CBRepPoint.h"
#include "CMat4.h"
#include "CVec3.h"

Bound::Bound() : m_v{DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX} {}

Bound::Bound(double minX, double minY, double minZ, double maxX, double maxY, double maxZ)
    : m_v{minX, minY, minZ, maxX, maxY, maxZ} {}

Bound::Bound(const CVec3& min, const CVec3& max) : m_v{min.x, min.y, min.z, max.x, max.y, max.z} {}

void Bound::Enclose(double x, double y, double z) {
    const double p[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        if (p[i] < m_v[i]) m_v[i] = p[i];
        // Not an else branch: the first point put into an inverted box has to set both limits.
        if (p[i] > m_v[i + 3]) m_v[i + 3] = p[i];
    }
}

void Bound::Enclose(const CVec3& p) { Enclose(p.x, p.y, p.z); }

void Bound::Enclose(const Bound& b) {
    for (int i = 0; i < 3; ++i) {
        m_v[i] = std::min(m_v[i], b.m_v[i]);
        m_v[i + 3] = std::max(m_v[i + 3], b.m_v[i + 3]);
    }
}

// Boxes that only touch still meet: [0, 2] and [2, 5] on one axis leave [2, 2]. The axes are
// tested before a limit is changed.
void Bound::Intersect(const Bound& b) {
    for (int i = 0; i < 3; ++i) {
        if (m_v[i + 3] < b.m_v[i] || m_v[i] > b.m_v[i + 3]) {
            *this = Bound();
            return;
        }
    }
    for (int i = 0; i < 3; ++i) {
        m_v[i] = std::max(m_v[i], b.m_v[i]);
        m_v[i + 3] = std::min(m_v[i + 3], b.m_v[i + 3]);
    }
}

// A flat box counts as empty too, such as one around a face with z = 0 throughout; Transform skips
// only inverted boxes.
bool Bound::IsEmpty() const { return !(m_v[0] < m_v[3]) || !(m_v[1] < m_v[4]) || !(m_v[2] < m_v[5]); }

bool Bound::Holds(const Bound& inner, double tolerance) const {
    return MinX() <= inner.MinX() + tolerance && MinY() <= inner.MinY() + tolerance &&
           MinZ() <= inner.MinZ() + tolerance && MaxX() >= inner.MaxX() - tolerance &&
           MaxY() >= inner.MaxY() - tolerance && MaxZ() >= inner.MaxZ() - tolerance;
}

void Bound::Transform(const double* m) {
    // An empty box stays empty (its corners are not points).
    if (m_v[0] > m_v[3] || m_v[1] > m_v[4] || m_v[2] > m_v[5]) return;
    const CMat4 matrix(m);
    Bound result;
    // Bits 0, 1 and 2 choose the maximum in x, y and z, so corner 5 is (max x, min y, max z). All
    // eight are needed, since a rotation can make a different corner the extreme.
    for (int corner = 0; corner < 8; ++corner) {
        const CVec3 p((corner & 1) ? m_v[3] : m_v[0], (corner & 2) ? m_v[4] : m_v[1], (corner & 4) ? m_v[5] : m_v[2]);
        result.Enclose(matrix * p);
    }
    *this = result;
}

void Bound::Draw() const {
    const double x0 = m_v[0], y0 = m_v[1], z0 = m_v[2], x1 = m_v[3], y1 = m_v[4], z1 = m_v[5];
    for (double z : {z0, z1}) {
        glBegin(GL_LINE_LOOP);
        glVertex3d(x0, y0, z);
        glVertex3d(x1, y0, z);
        glVertex3d(x1, y1, z);
        glVertex3d(x0, y1, z);
        glEnd();
    }
    glBegin(GL_LINES);
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (const auto& c : corners) {
        glVertex3d(c[0], c[1], z0);
        glVertex3d(c[0], c[1], z1);
    }
    glEnd();
}

// A point of the B-rep widens the box to hold it.
void CBRepPoint::EncloseInto(Bound& bound) const { bound.Enclose(m_x, m_y, m_z); }
