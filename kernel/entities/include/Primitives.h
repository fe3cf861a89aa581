// The primitive solids of the ISO solid operations. Each keeps its defining parameters and a
// placement of its local shape:
//   Sphere    centred at the origin;
//   Cylinder  axis +z from z = 0 to z = h;
//   Conus     axis +z from the base at z = -h (radius r2) to the top at z = 0 (radius r1);
//   Block     the unit cube, the placement's columns carrying the edge lengths.
#pragma once
#include <limits>

#include "PrimitiveSolid.h"

class MRISO_API Sphere : public PrimitiveSolid {
public:
    Sphere(double x, double y, double z, double radius, int slices, int stacks, int cadFlag, int id, int styleNumber);
    Sphere(const Sphere& other);
    BasisPrimitiv* clone() const override { return new Sphere(*this); }
    CCSGPolyhedron* CSGPolyhedron() const override;
    // Surface model 1: one spherical surface bounded twice by a great circle; model 0: the mesh.
    int ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                   std::vector<int>& styledItems) override;
    // Its one edge is closed.
    double ShortestEdgeSTEP(const CMat4&, double) const override { return std::numeric_limits<double>::infinity(); }

    double Radius() const { return m_r; }
    int Slices() const { return m_slices; }
    int Stacks() const { return m_stacks; }

protected:
    void drawParametric() override;

private:
    mriso::Quadric m_quadric;
    double m_r;
    int m_slices, m_stacks;
};

// A cylinder or cone about the placement's z axis, drawn in model 0 by a GLU side and two discs.
class MRISO_API AxialPrimitive : public PrimitiveSolid {
public:
    double Height() const { return m_h; }
    int Slices() const { return m_slices; }
    int Stacks() const { return m_stacks; }
    const CVec3& Axis() const { return m_axis; }

protected:
    // The axis (dx, dy, dz) gives the placement's z column; the placement's origin is (px, py, pz).
    AxialPrimitive(double px, double py, double pz, double dx, double dy, double dz, double height, int slices,
                   int stacks, int cadFlag, int id, int styleNumber);
    AxialPrimitive(const AxialPrimitive& other);
    bool usesCurveStyle() const override { return true; }
    // The side from the bottom radius at z = 0 to the top radius at z = h, and the two discs.
    void drawSideAndDiscs(double bottomRadius, double topRadius);

private:
    mriso::Quadric m_side, m_top, m_bottom;
    double m_h;
    int m_slices, m_stacks;
    CVec3 m_axis;  // unit
};

class MRISO_API Cylinder : public AxialPrimitive {
public:
    Cylinder(double px, double py, double pz, double dx, double dy, double dz, double radius, double height, int slices,
             int stacks, int cadFlag, int id, int styleNumber);
    BasisPrimitiv* clone() const override { return new Cylinder(*this); }
    CCSGPolyhedron* CSGPolyhedron() const override;

    double Radius() const { return m_r; }

protected:
    void drawParametric() override;

private:
    double m_r;
};

class MRISO_API Conus : public AxialPrimitive {
public:
    // halfAngle in degrees; radius is r1, the radius at the axis location (the top).
    Conus(double px, double py, double pz, double dx, double dy, double dz, double halfAngle, double height,
          double radius, int slices, int stacks, int cadFlag, int id, int styleNumber);
    BasisPrimitiv* clone() const override { return new Conus(*this); }
    CCSGPolyhedron* CSGPolyhedron() const override;

    double TopRadius() const { return m_r1; }
    double BaseRadius() const { return m_r2; }

protected:
    void drawParametric() override;

private:
    double m_r1, m_r2;
};

class MRISO_API Block : public PrimitiveSolid {
public:
    Block(double x, double y, double z, double a1x, double a1y, double a1z, double a2x, double a2y, double a2z,
          double a3x, double a3y, double a3z, double l1, double l2, double l3, int cadFlag, int id, int styleNumber);
    Block(const Block& other);
    BasisPrimitiv* clone() const override { return new Block(*this); }
    CCSGPolyhedron* CSGPolyhedron() const override;

    double Length1() const { return m_l1; }
    double Length2() const { return m_l2; }
    double Length3() const { return m_l3; }
    const CVec3& ThirdAxis() const { return m_axis3; }

protected:
    void drawParametric() override;

private:
    double m_l1, m_l2, m_l3;
    CVec3 m_axis3;  // as given
};
