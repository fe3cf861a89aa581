// The reference entities: a free direction, a located axis and a coordinate system. They draw
// nothing but their picking names (the system draws its three axes) and export nothing.
#pragma once
#include "BasisPrimitiv.h"

// A direction is held as two points, the base position m_x, m_y, m_z and the tip. The vector is
// never stored: it is taken as their difference on each call, so whatever changes one point
// without the other changes the direction.
class MRISO_API Direction : public BasisPrimitiv {
public:
    Direction(double dx, double dy, double dz, int cadFlag, int id, int styleNumber);
    Direction(const Direction&) = default;
    BasisPrimitiv* clone() const override { return new Direction(*this); }
    void DrawDaten() override;
    void Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) override;
    // The tip is a point and not a vector, so a move concerns it as well as the base: shifting
    // only m_x by 2 would lower DX() by 2.
    void Move_ENT(double dx, double dy, double dz) override;
    void Transform(const CMat4& m) override;

    // With the base at (1, 2, 3) and the tip at (1, 2, 8) the components are (0, 0, 5) and
    // Length() is 5.
    double DX() const { return m_tip.x - m_x; }
    double DY() const { return m_tip.y - m_y; }
    double DZ() const { return m_tip.z - m_z; }
    CVec3 Components() const { return CVec3(DX(), DY(), DZ()); }
    double Length() const { return Components().Length(); }

private:
    CVec3 m_tip;
};

// The location is the inherited base position and the axis a separate vector, read back without
// subtracting the location. There is no own Move_ENT here, as a translation leaves such a vector
// unchanged.
class MRISO_API SAxis : public BasisPrimitiv {
public:
    SAxis(double x, double y, double z, double dx, double dy, double dz, int cadFlag, int id, int styleNumber);
    SAxis(const SAxis&) = default;
    BasisPrimitiv* clone() const override { return new SAxis(*this); }
    void DrawDaten() override;
    void Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) override;
    void Transform(const CMat4& m) override;

    double LocationX() const { return m_x; }
    double LocationY() const { return m_y; }
    double LocationZ() const { return m_z; }
    double AxisX() const { return m_axis.x; }
    double AxisY() const { return m_axis.y; }
    double AxisZ() const { return m_axis.z; }

private:
    CVec3 m_axis;
};

// The origin is the inherited base position; the three directions are vectors beside it, not
// points.
class MRISO_API System : public BasisPrimitiv {
public:
    System(double ox, double oy, double oz, double xx, double xy, double xz, double yx, double yy, double yz, double zx,
           double zy, double zz, int cadFlag, int id, int styleNumber);
    System(const System&) = default;
    BasisPrimitiv* clone() const override { return new System(*this); }
    void DrawDaten() override;
    void Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) override;
    void Transform(const CMat4& m) override;

    double XDirectionX() const { return m_dir[0].x; }
    double XDirectionY() const { return m_dir[0].y; }
    double XDirectionZ() const { return m_dir[0].z; }
    double YDirectionX() const { return m_dir[1].x; }
    double YDirectionY() const { return m_dir[1].y; }
    double YDirectionZ() const { return m_dir[1].z; }
    double ZDirectionX() const { return m_dir[2].x; }
    double ZDirectionY() const { return m_dir[2].y; }
    double ZDirectionZ() const { return m_dir[2].z; }
    const CVec3& XDirection() const { return m_dir[0]; }
    const CVec3& YDirection() const { return m_dir[1]; }
    const CVec3& ZDirection() const { return m_dir[2]; }
    // Built anew from the base position on each call, so a kept result does not follow later
    // transforms, whereas the direction getters above return references that live only as long as
    // the system.
    CVec3 Origin() const { return CVec3(m_x, m_y, m_z); }

private:
    // In the order x, y, z; the getters rely on these indices.
    CVec3 m_dir[3];
};
