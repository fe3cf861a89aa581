/*
 * Keeps a sketched feature's profile in two forms, outline points and cloned contours, and copies
 * or moves them. Move, Mirror and Transform change only the contours, MapOutline only the points,
 * and moveProfile shifts both. A caller that needs the two forms to stay aligned must therefore
 * apply the same matrix through both Transform and MapOutline.
 */
#include "CSldInf.h"

#include "Contur.h"

namespace {

// A null contour gives a null copy, so a profile without an outer contour can be copied too.
std::unique_ptr<Contur> cloneContur(const Contur* c) {
    return c ? std::unique_ptr<Contur>(static_cast<Contur*>(c->clone())) : nullptr;
}

}  // namespace

// Contours are held by unique_ptr, so they are cloned one by one; the copy can then be moved
// without disturbing the original.
CSldInfSketched::CSldInfSketched(const CSldInfSketched& other)
    : CSldInf(other), m_isTool(other.m_isTool), m_operation(other.m_operation), m_outerPoints(other.m_outerPoints),
      m_innerPoints(other.m_innerPoints), m_outerContour(cloneContur(other.m_outerContour.get())) {
    for (const auto& c : other.m_innerContours) m_innerContours.push_back(cloneContur(c.get()));
}

CSldInfSketched::~CSldInfSketched() = default;

void CSldInfSketched::Move(double dx, double dy, double dz) {
    if (m_outerContour) m_outerContour->Move_ENT(dx, dy, dz);
    for (auto& c : m_innerContours) c->Move_ENT(dx, dy, dz);
}

void CSldInfSketched::Mirror(double x1, double y1, double z1, double x2, double y2, double z2) {
    if (m_outerContour) m_outerContour->Mirror_ENT(x1, y1, z1, x2, y2, z2);
    for (auto& c : m_innerContours) c->Mirror_ENT(x1, y1, z1, x2, y2, z2);
}

void CSldInfSketched::Transform(const CMat4& m) {
    if (m_outerContour) m_outerContour->Transform(m);
    for (auto& c : m_innerContours) c->Transform(m);
}

void CSldInfSketched::MapOutline(const CMat4& m) {
    for (CVec3& p : m_outerPoints) p = m * p;
    for (auto& list : m_innerPoints)
        for (CVec3& p : list) p = m * p;
}

// The points and the contour copies together, by the same offset.
void CSldInfSketched::moveProfile(const CVec3& d) {
    for (CVec3& p : m_outerPoints) p += d;
    for (auto& list : m_innerPoints)
        for (CVec3& p : list) p += d;
    Move(d.x, d.y, d.z);
}
