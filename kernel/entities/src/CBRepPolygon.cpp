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
