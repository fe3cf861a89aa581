// The planar face base: the face normal and the operations that move and reorient the loops.
#pragma once
#include <optional>

#include "CBRepPoint.h"
#include "CBRepSurface.h"

class MRISO_API CBRepPolygon : public CBRepSurface {
public:
    CBRepPolygon() = default;
    CBRepPolygon(const CBRepPolygon& other) = default;
    CBRepPolygon& operator=(const CBRepPolygon& other) = default;
    ~CBRepPolygon() override;

    virtual void Translate(double dx, double dy, double dz) = 0;
    // 16 doubles in OpenGL column-major order, applied to every point.
    virtual void Transform(double* m) = 0;
    // Reverses the orientation of the loops; the stored normal stays until UpdateNormal.
    virtual void Flip() = 0;
    virtual void UpdateNormal() = 0;

    // The first point of the face and its normal, the normal updated first; false without a
    // point or with a normal of no length.
    bool PlaneParams(CBRepPoint& point, CBRepPoint& normal) override;
    // A plane has no axis and no radius.
    bool AxisParams(CBRepPoint&, CBRepPoint&) const override { return false; }
    bool Radius(double&) const override { return false; }

    // The face normal, not normalised; null until UpdateNormal has run.
    const CBRepPoint* Normal() const { return m_normal ? &*m_normal : nullptr; }

protected:
    // The point that places the plane; null when the face has too few points for a plane.
    virtual const CBRepPoint* planePoint() const = 0;
    void setNormal(const CBRepPoint& n) { m_normal = n; }
    void clearNormal() { m_normal.reset(); }

private:
    std::optional<CBRepPoint> m_normal;
};
