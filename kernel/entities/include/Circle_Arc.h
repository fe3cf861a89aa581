// A circle or circular arc: a radius in the plane of a local frame (the placement's rotation),
// about the centre (the reference point), from a begin angle to an end angle in one of two senses.
// Begin 0 and end exactly 360 mark the full circle. Whether the sense flag TRUE runs
// counter-clockwise is the kernel-wide setting mriso::settings::senseEval (KernelSettings.h).
#pragma once
#include <vector>

#include "BasisPrimitiv.h"

class CMat4x3;

class MRISO_API Circle_Arc : public BasisPrimitiv {
public:
    Circle_Arc(double cx, double cy, double cz, double nx, double ny, double nz, double rx, double ry, double rz,
               double radius, double beginAngle, double endAngle, bool sense, int cadFlag, int id, int styleNumber);
    Circle_Arc(const Circle_Arc&) = default;
    Circle_Arc& operator=(const Circle_Arc&) = default;
    BasisPrimitiv* clone() const override { return new Circle_Arc(*this); }

    void DrawDaten() override;
    void Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) override;
    void Move_ENT(double dx, double dy, double dz) override;
    void Transform(const CMat4& m) override;
    void ChangeOrientation() override;
    CVec3 BeginPoint() const override;
    CVec3 EndPoint() const override;

    double BeginAngle() const { return m_beginAngle; }
    double EndAngle() const { return m_endAngle; }
    double Radius() const { return m_radius; }
    bool Sense() const { return m_sense; }
    void SetSense(bool sense) { m_sense = sense; }
    bool IsCounterClockwise() const;
    bool IsFullCircle() const { return m_beginAngle == 0 && m_endAngle == 360; }

    double CenterX(bool stored) const { return stored ? m_x : center().x; }
    double CenterY(bool stored) const { return stored ? m_y : center().y; }
    double CenterZ(bool stored) const { return stored ? m_z : center().z; }
    CVec3 Center() const { return center(); }  // world centre
    double BeginPointX(bool stored) const { return stored ? m_first.x : PointAtAngle(m_beginAngle).x; }
    double BeginPointY(bool stored) const { return stored ? m_first.y : PointAtAngle(m_beginAngle).y; }
    double BeginPointZ(bool stored) const { return stored ? m_first.z : PointAtAngle(m_beginAngle).z; }
    double EndPointX(bool stored) const { return stored ? m_second.x : PointAtAngle(m_endAngle).x; }
    double EndPointY(bool stored) const { return stored ? m_second.y : PointAtAngle(m_endAngle).y; }
    double EndPointZ(bool stored) const { return stored ? m_second.z : PointAtAngle(m_endAngle).z; }

    // translate(centre) times the placement, in the single precision of the matrix stack.
    CMat4 WorldMatrix() const;
    CVec3 PointAtAngle(double degrees) const;
    CVec3 Normal() const;
    CVec3 TangentAt(const CVec3& p) const;
    CVec3 DirectedTangentAt(const CVec3& p) const;
    double SweepAngle() const;
    bool ContainsPoint(const CVec3& p) const;
    // -1 off the plane, 0 no point, 1 tangent, 2 two points (full circle; the range is not tested).
    int IntersectLine(const CVec3& p1, const CVec3& p2, CVec3& out1, CVec3& out2) const;
    // -1 not coplanar, 0 apart or nested, 1 or 2 points on both arcs, -2 crossings on neither.
    int IntersectArc(const Circle_Arc& other, CVec3& out1, CVec3& out2) const;
    void SetEndPoints(double x1, double y1, double z1, double x2, double y2, double z2);
    void AppendPoints(std::vector<CBRepPoint>& points);
    void ToPlaneCoordinates(CMat4x3 t, CVec3 o, CVec3 u, CVec3 v);
    // Moves the arc by m; the stored centre and end points follow.
    void ApplyMatrix(const CMat4& m);

private:
    CVec3 center() const;
    CVec3 worldPoint(const CMat4& world, double radians) const;
    // Brings the stored angles into running order (changes them), as drawing does.
    void orderAngles();

    bool m_sense;
    double m_beginAngle;
    double m_endAngle;
    double m_radius;
    // The local x and y axes after construction, the begin and end points once they are set;
    // transforms carry them along as directions or as points accordingly.
    CVec3 m_first;
    CVec3 m_second;
    bool m_storesEnds = false;
};
