/*
 * Yields a polygon's plane as point and normal, leaving both arguments untouched when it returns
 * false.
 */
#include "CBRepPolygon.h"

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
