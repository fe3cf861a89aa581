/*
 * Draws and repositions three reference entities that keep a base point in their BasisPrimitiv
 * part and their own geometry beside it. Direction stores its far end as an absolute point, while
 * SAxis and System store vectors relative to the base point, so edits treat them differently. The
 * Mirror_ENT methods share one pattern: mriso::mirrorRotation fills a matrix, points turn about
 * the first given point, and vectors turn without an offset.
 */
#include "ReferenceEntities.h"

#include <GL/gl.h>

#include "CMat4.h"
#include "EntityTransforms.h"

namespace {
// The rotation part of a 4x4 matrix applied to a vector (no translation, no divide).
CVec3 rotate(const CMat4& m, const CVec3& v) {
    return CVec3(m.M(0, 0) * v.x + m.M(0, 1) * v.y + m.M(0, 2) * v.z,
                 m.M(1, 0) * v.x + m.M(1, 1) * v.y + m.M(1, 2) * v.z,
                 m.M(2, 0) * v.x + m.M(2, 1) * v.y + m.M(2, 2) * v.z);
}
}  // namespace

// ---- Direction ----

Direction::Direction(double dx, double dy, double dz, int cadFlag, int id, int styleNumber)
    : BasisPrimitiv(0, 0, 0, cadFlag, id, styleNumber), m_tip(dx, dy, dz) {
    setType(TYPE_DIRECTION);
}

void Direction::DrawDaten() {
    PushPickNames();
    BasisPrimitiv::DrawDaten();
    PopPickNames();
}

void Direction::Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) {
    const CVec3 p1(x1, y1, z1);
    CMat4 m;
    // On false the entity stays exactly as it was, since nothing has been written yet.
    if (!mriso::mirrorRotation(Id(), p1, CVec3(x2, y2, z2), m)) return;
    const CVec3 origin = p1 + rotate(m, CVec3(m_x, m_y, m_z) - p1);
    // Components() is read before the base point changes; the tip is then rebuilt from the turned
    // origin.
    const CVec3 components = rotate(m, Components());
    setReferencePoint(origin.x, origin.y, origin.z);
    m_tip = origin + components;
}

void Direction::Move_ENT(double dx, double dy, double dz) {
    const CVec3 d(dx, dy, dz);
    setReferencePoint(m_x + dx, m_y + dy, m_z + dz);
    // The tip is absolute, so it needs the same shift as the base point to keep direction and
    // length.
    m_tip += d;
}

void Direction::Transform(const CMat4& m) {
    const CVec3 origin = m * CVec3(m_x, m_y, m_z);
    m_tip = m * m_tip;
    setReferencePoint(origin.x, origin.y, origin.z);
}

// ---- SAxis ----

SAxis::SAxis(double x, double y, double z, double dx, double dy, double dz, int cadFlag, int id, int styleNumber)
    : BasisPrimitiv(x, y, z, cadFlag, id, styleNumber), m_axis(dx, dy, dz) {
    setType(TYPE_SAXIS);
}

void SAxis::DrawDaten() {
    PushPickNames();
    BasisPrimitiv::DrawDaten();
    PopPickNames();
}

void SAxis::Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) {
    const CVec3 p1(x1, y1, z1);
    CMat4 m;
    if (!mriso::mirrorRotation(Id(), p1, CVec3(x2, y2, z2), m)) return;
    const CVec3 location = p1 + rotate(m, CVec3(m_x, m_y, m_z) - p1);
    m_axis = rotate(m, m_axis);
    setReferencePoint(location.x, location.y, location.z);
}

void SAxis::Transform(const CMat4& m) {
    const CVec3 location(m_x, m_y, m_z);
    const CVec3 moved = m * location;
    // Transforms the axis's far end and subtracts the moved base, so a translation cancels out:
    // base (1,0,0) with axis (0,0,1), shifted by 5 in x, gives (6,0,1) - (6,0,0) = (0,0,1). A
    // scale in m does change the axis length.
    m_axis = m * (location + m_axis) - moved;
    setReferencePoint(moved.x, moved.y, moved.z);
}

// ---- System ----

System::System(double ox, double oy, double oz, double xx, double xy, double xz, double yx, double yy, double yz,
               double zx, double zy, double zz, int cadFlag, int id, int styleNumber)
    : BasisPrimitiv(ox, oy, oz, cadFlag, id, styleNumber), m_dir{CVec3(xx, xy, xz), CVec3(yx, yy, yz),
                                                                 CVec3(zx, zy, zz)} {
    setType(TYPE_SYSTEM);
}

void System::DrawDaten() {
    PushPickNames();
    BasisPrimitiv::DrawDaten();
    // With lighting on, the glColor values would not show directly. The push saves the current
    // colour and the lighting state, so glPopAttrib restores both for whatever is drawn next.
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT);
    glDisable(GL_LIGHTING);
    const CVec3 o = Origin();
    const float colours[3][4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    glBegin(GL_LINES);
    for (int i = 0; i < 3; ++i) {
        glColor4fv(colours[i]);
        const CVec3 tip = o + m_dir[i];
        glVertex3d(o.x, o.y, o.z);
        glVertex3d(tip.x, tip.y, tip.z);
    }
    glEnd();
    glPopAttrib();
    PopPickNames();
}

void System::Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) {
    const CVec3 p1(x1, y1, z1);
    CMat4 m;
    if (!mriso::mirrorRotation(Id(), p1, CVec3(x2, y2, z2), m)) return;
    const CVec3 origin = p1 + rotate(m, Origin() - p1);
    for (CVec3& d : m_dir) d = rotate(m, d);
    setReferencePoint(origin.x, origin.y, origin.z);
}

void System::Transform(const CMat4& m) {
    const CVec3 origin = Origin();
    const CVec3 moved = m * origin;
    // Both base points are fixed before the loop, so the three directions are measured from the
    // same old and new origin.
    for (CVec3& d : m_dir) d = m * (origin + d) - moved;
    setReferencePoint(moved.x, moved.y, moved.z);
}
