// The planar face base: the face normal and the operations that move and reorient the loops.
#pragma once
#include <memory>

#include "CBRepPoint.h"
#include "CBRepSurface.h"

class MRISO_API CBRepPolygon : public CBRepSurface {
public:
    CBRepPolygon() = default;
    CBRepPolygon(const CBRepPolygon& other);
    CBRepPolygon& operator=(const CBRepPolygon& other);
    ~CBRepPolygon() override;

    virtual void Translate(double dx, double dy, double dz) = 0;
    // 16 doubles in OpenGL column-major order, applied to every point.
    virtual void Transform(double* m) = 0;
    // Reverses the orientation of the loops; the stored normal stays until UpdateNormal.
    virtual void Flip() = 0;
    virtual void UpdateNormal() = 0;

    // The face normal, not normalised; null until UpdateNormal has run.
    const CBRepPoint* Normal() const { return m_normal.get(); }

protected:
    void setNormal(const CBRepPoint& n) { m_normal = std::make_unique<CBRepPoint>(n); }
    void clearNormal() { m_normal.reset(); }

private:
    std::unique_ptr<CBRepPoint> m_normal;
};
