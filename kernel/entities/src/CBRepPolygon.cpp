#include "CBRepPolygon.h"

CBRepPolygon::CBRepPolygon(const CBRepPolygon& other)
    : CBRepSurface(other), m_normal(other.m_normal ? std::make_unique<CBRepPoint>(*other.m_normal) : nullptr) {}

CBRepPolygon& CBRepPolygon::operator=(const CBRepPolygon& other) {
    if (this != &other) {
        CBRepSurface::operator=(other);
        m_normal = other.m_normal ? std::make_unique<CBRepPoint>(*other.m_normal) : nullptr;
    }
    return *this;
}

CBRepPolygon::~CBRepPolygon() = default;

bool CBRepPolygon::PlaneParams(CBRepPoint& point, CBRepPoint& normal) {
    const CBRepPoint* p = planePoint();
    if (!p) return false;
    UpdateNormal();
    if (!m_normal || !(m_normal->Length() > 1e-10)) return false;
    point = *p;
    normal = *m_normal;
    return true;
}
