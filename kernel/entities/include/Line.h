// A straight segment from a begin point to an end point, with the segment geometry the
// intersection, fillet and pipe operations use.
#pragma once
#include "BasisPrimitiv.h"

class CMat4x3;

class MRISO_API Line : public BasisPrimitiv {
public:
    Line();
    Line(double bx, double by, double bz, double ex, double ey, double ez, int cadFlag, int id, int styleNumber);
    Line(const Line&) = default;
    BasisPrimitiv* clone() const override { return new Line(*this); }

    void DrawDaten() override;
    void Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) override;
    void Move_ENT(double dx, double dy, double dz) override;
    void Transform(const CMat4& m) override;
    void ChangeOrientation() override;
    double BeginX() const override { return m_begin.x; }
    double EndX() const override { return m_end.x; }
    double BeginY() const override { return m_begin.y; }
    double EndY() const override { return m_end.y; }
    double BeginZ() const override { return m_begin.z; }
    double EndZ() const override { return m_end.z; }
    CVec3 BeginPoint() const override { return m_begin; }
    CVec3 EndPoint() const override { return m_end; }

    void SetBegin(double x, double y, double z) { m_begin = CVec3(x, y, z); }
    void SetEnd(double x, double y, double z) { m_end = CVec3(x, y, z); }
    void SetPoints(const CVec3& begin, const CVec3& end) {
        m_begin = begin;
        m_end = end;
    }
    double Length() const;
    // True when p lies on the segment (end points within 0.001, the line within 1e-6).
    bool ContainsPoint(const CVec3& p) const;
    // 0: parallel or the crossing on neither segment; 1: on both; 2: on exactly one.
    int IntersectLine(const Line& other, CVec3& out) const;
    bool IsParallel(const Line& other) const;
    // Replaces the line by its coordinates in the plane of o, u and v (after t).
    void ToPlaneCoordinates(CMat4x3 t, CVec3 o, CVec3 u, CVec3 v);

private:
    CVec3 m_end;
    CVec3 m_begin;
};
