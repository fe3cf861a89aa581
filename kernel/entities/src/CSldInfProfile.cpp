// Construction of the feature descriptions from a profile face.
#include "CBRepHolePolygon.h"
#include "CSldInf.h"
#include "Contur.h"
#include "ReferenceEntities.h"

namespace {

// Copies the points by value, so the result does not depend on the loop's lifetime.
std::vector<CVec3> loopPoints(const CBRepContur& loop) {
    std::vector<CVec3> points;
    points.reserve(static_cast<size_t>(loop.PointCount()));
    for (int i = 0; i < loop.PointCount(); ++i) points.emplace_back(*loop.PointAt(i));
    return points;
}

// A loop need not have a source contour; the result is then null.
std::unique_ptr<Contur> sourceCopy(const CBRepContur& loop) {
    const Contur* source = loop.Source();
    return source ? std::unique_ptr<Contur>(static_cast<Contur*>(source->clone())) : nullptr;
}

}  // namespace

CSldInfSketched::CSldInfSketched(const CBRepHolePolygon* profile) {
    if (!profile) return;
    if (const CBRepContur* outer = profile->OuterContour()) {
        m_outerPoints = loopPoints(*outer);
        m_outerContour = sourceCopy(*outer);
    }
    for (int i = 0; i < profile->InnerContourCount(); ++i) {
        const CBRepContur& inner = *profile->InnerContour(i);
        m_innerPoints.push_back(loopPoints(inner));
        // Only existing copies are stored, because Move, Mirror and Transform dereference each
        // inner contour unchecked. As a result m_innerContours can be shorter than m_innerPoints,
        // and equal indices need not mean the same hole.
        if (auto copy = sourceCopy(inner)) m_innerContours.push_back(std::move(copy));
    }
}

// Shifts the finished profile by half the offset along the unit direction: offset 10 along (0, 0,
// 2) moves it by (0, 0, 5).
CSldInfSketched::CSldInfSketched(const CBRepHolePolygon* profile, const CVec3& direction, double offset)
    : CSldInfSketched(profile) {
    CVec3 d = direction;
    d.Normalize();
    moveProfile(d * (offset * 0.5));
}

// Without an offset of its own the length serves as one, so a length of 10 shifts the profile by 5
// along the direction.
CSldInfExtrusion::CSldInfExtrusion(const CBRepHolePolygon* profile, const Direction& direction, double length)
    : CSldInfExtrusion(profile, direction, length, length) {}

CSldInfExtrusion::CSldInfExtrusion(const CBRepHolePolygon* profile, const Direction& direction, double length,
                                   double offset)
    : CSldInfSketched(profile, direction.Components(), offset), m_direction(direction.Components()), m_length(length) {}

// The axis is kept as two points, the location and the location plus the axis direction, which
// must not be zero for them to define a line. The angle is in degrees.
CSldInfRevolution::CSldInfRevolution(const CBRepHolePolygon* profile, const SAxis& axis, double angle)
    : CSldInfSketched(profile), m_axisPoint1(axis.LocationX(), axis.LocationY(), axis.LocationZ()),
      m_axisPoint2(axis.LocationX() + axis.AxisX(), axis.LocationY() + axis.AxisY(), axis.LocationZ() + axis.AxisZ()),
      m_angle(angle) {}
