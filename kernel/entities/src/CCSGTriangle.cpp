/*
 * Computes what the mesh code needs of a triangle from its three vertices: normal, centroid, box,
 * side lengths, angles and a shape measure. The Update functions each derive one group from
 * m_vertex alone and store it, so a group is as recent as its last update. The constructor from
 * points and Transform bring just the normal up to date; Refresh recomputes all the groups. Each
 * constructor also draws a serial number of its own.
 */
#include "CCSGTriangle.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>

#include "CBRepPoint.h"
#include "CMat4.h"
#include "CVec3.h"
#include "EntityMaterial.h"
#include "PickHandles.h"

namespace {

int nextSerial() {
    static int counter = 0;
    return counter++;
}

// std::fmin and std::fmax return the other operand when one is NaN, so a NaN coordinate does not
// spread into the box.
CCSGPoint minOf(const CCSGPoint& a, const CCSGPoint& b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
}
CCSGPoint maxOf(const CCSGPoint& a, const CCSGPoint& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
}

constexpr double kMinRatio = 1e-30;
constexpr double kMinNormal = 1e-10;

}  // namespace

// The two conversions between the mesh vertex and the kernel vector.
CCSGPoint::CCSGPoint(const CVec3& v) : x(v.x), y(v.y), z(v.z) {}

CVec3::CVec3(const CCSGPoint& p) : x(p.x), y(p.y), z(p.z) {}

CCSGTriangle::CCSGTriangle() : m_serial(nextSerial()) {}

CCSGTriangle::CCSGTriangle(const CCSGPoint& p0, const CCSGPoint& p1, const CCSGPoint& p2)
    : m_serial(nextSerial()), m_vertex{p0, p1, p2} {
    UpdateNormal();
}

// The new serial is drawn after the assignment, so the copy ends up with its own number whatever
// the assignment does to m_serial.
CCSGTriangle::CCSGTriangle(const CCSGTriangle& other) {
    *this = other;
    m_serial = nextSerial();
}

void CCSGTriangle::UpdateNormal() {
    const CCSGPoint n = (m_vertex[1] - m_vertex[0]).Cross(m_vertex[2] - m_vertex[0]).Normalized();
    m_normal[0] = m_normal[1] = m_normal[2] = n;
}

void CCSGTriangle::UpdateCentroid() { m_centroid = (m_vertex[0] + m_vertex[1] + m_vertex[2]) / 3; }

void CCSGTriangle::UpdateBox() {
    // Starts inside out, so that the first vertex replaces both corners; the upper one needs
    // -DBL_MAX, as DBL_MIN is a tiny positive number.
    m_boxMin = CCSGPoint(DBL_MAX, DBL_MAX, DBL_MAX);
    m_boxMax = CCSGPoint(-DBL_MAX, -DBL_MAX, -DBL_MAX);
    for (const CCSGPoint& v : m_vertex) {
        m_boxMin = minOf(m_boxMin, v);
        m_boxMax = maxOf(m_boxMax, v);
    }
}

// Side a lies opposite vertex 0, b opposite 1 and c opposite 2. For (0,0,0), (3,0,0), (0,4,0): a =
// 5, b = 4, c = 3, s = 6, Alpha = acos(0), area 6, circumradius 60 / 24 = 2.5, inradius 1, ratio
// 0.4. An equilateral triangle reaches the largest ratio, 0.5.
void CCSGTriangle::UpdateQuality() {
    m_degenerate = false;
    double* q = m_quality;
    const double a = (m_vertex[2] - m_vertex[1]).Length();
    const double b = (m_vertex[0] - m_vertex[2]).Length();
    const double c = (m_vertex[1] - m_vertex[0]).Length();
    const double s = (a + b + c) * 0.5;
    q[SideA] = a;
    q[SideB] = b;
    q[SideC] = c;
    q[SemiPerimeter] = s;
    q[Alpha] = std::acos((b * b + c * c - a * a) / (2 * b * c));
    q[Beta] = std::acos((a * a + c * c - b * b) / (2 * c * a));
    q[Gamma] = std::acos((a * a + b * b - c * c) / (2 * a * b));
    // The area from the cross product of the two sides at the corner facing the longest one: Heron's
    // formula loses a needle's area (s less its longest side rounds to 0) and took it for a
    // triangle of none, whose removal opened a closed mesh.
    const int apex = a >= b && a >= c ? 0 : (b >= c ? 1 : 2);
    const CCSGPoint& o = m_vertex[apex];
    const double area = (m_vertex[(apex + 1) % 3] - o).Cross(m_vertex[(apex + 2) % 3] - o).Length() / 2;
    // Without area the infinite circumradius makes the ratio 0, which is below kMinRatio, instead
    // of dividing by zero.
    q[Circumradius] = area > 0 ? a * b * c / (4 * area) : HUGE_VAL;
    q[Inradius_] = area / s;
    q[Ratio] = q[Inradius_] / q[Circumradius];
    // A NaN ratio fails the comparison and counts as degenerate.
    m_degenerate = !(q[Ratio] >= kMinRatio) || a < kShortestSide || b < kShortestSide || c < kShortestSide;
}

void CCSGTriangle::Refresh() {
    UpdateCentroid();
    UpdateNormal();
    UpdateQuality();
    UpdateBox();
    m_degenerate = false;
}

// Centroid, box and side values stay those of the old position until they are updated.
void CCSGTriangle::Transform(const CMat4& m) {
    for (CCSGPoint& v : m_vertex) v = CCSGPoint(m * CVec3(v.x, v.y, v.z));
    UpdateNormal();
}

// On false, for a normal too short or NaN, point and normal are left untouched.
bool CCSGTriangle::PlaneParams(CBRepPoint& point, CBRepPoint& normal) {
    UpdateNormal();
    const CCSGPoint& n = m_normal[0];
    if (!(n.Length() > kMinNormal)) return false;
    point.X(m_vertex[0].x);
    point.Y(m_vertex[0].y);
    point.Z(m_vertex[0].z);
    normal.X(n.x);
    normal.Y(n.y);
    normal.Z(n.z);
    return true;
}

void CCSGTriangle::Draw() const {
    glPushAttrib(GL_LIGHTING_BIT);
    if (m_selected) mriso::applyEntityMaterial(true, nullptr);
    // Names must be pushed before glBegin, and the four pushed here match the four popped after
    // glEnd.
    glPushName(1);
    glPushName(3);
    glPushName(7);
    glPushName(mriso::PickHandles::handleOf(this));
    glBegin(GL_POLYGON);
    for (int i = 0; i < 3; ++i) {
        glNormal3d(m_normal[i].x, m_normal[i].y, m_normal[i].z);
        glVertex3d(m_vertex[i].x, m_vertex[i].y, m_vertex[i].z);
    }
    glEnd();
    for (int i = 0; i < 4; ++i) glPopName();
    glPopAttrib();
}
