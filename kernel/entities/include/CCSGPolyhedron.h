// A triangle mesh: the surface of a solid or the result of a mesh Boolean. The primitive solids are
// tessellated by the named constructors below, in world coordinates.
#pragma once
#include <iosfwd>
#include <list>
#include <string>
#include <vector>

#include "BasisPrimitiv.h"
#include "CCSGTriangle.h"
#include "MRISOExport.h"

class MRISO_API CCSGPolyhedron {
public:
    CCSGPolyhedron() = default;
    explicit CCSGPolyhedron(const std::list<CCSGTriangle>& triangles);
    explicit CCSGPolyhedron(const std::vector<CCSGTriangle>& triangles);
    // Takes the triangles over as they are (a mesh just made is not copied).
    explicit CCSGPolyhedron(std::vector<CCSGTriangle>&& triangles);
    CCSGPolyhedron(const CCSGPolyhedron&) = default;
    CCSGPolyhedron& operator=(const CCSGPolyhedron&) = default;
    CCSGPolyhedron(CCSGPolyhedron&&) = default;
    CCSGPolyhedron& operator=(CCSGPolyhedron&&) = default;
    virtual ~CCSGPolyhedron() = default;

    // Tessellations of the primitive solids, in world coordinates, with outward triangles. The
    // resolution is read from the facade's slice counts when they run.
    static CCSGPolyhedron MakeSphere(const CCSGPoint& centre, double radius);
    static CCSGPolyhedron MakeCylinder(const CCSGPoint& base, const CCSGPoint& top, double radius, double height);
    static CCSGPolyhedron MakeFrustum(const CCSGPoint& base, const CCSGPoint& top, double baseRadius, double topRadius,
                                      double height);
    static CCSGPolyhedron MakeBox(const CCSGPoint& origin, const CCSGPoint& xCorner, const CCSGPoint& zCorner,
                                  double lx, double ly, double lz);
    static CCSGPolyhedron MakeWedge(const CCSGPoint& origin, const CCSGPoint& xCorner, const CCSGPoint& zCorner,
                                    double lx, double ly, double lz, double lxTop);
    static CCSGPolyhedron MakeTorus(const CCSGPoint& centre, const CCSGPoint& axisPoint, double ringRadius,
                                    double tubeRadius, int steps, int tubeSteps);

    std::vector<CCSGTriangle>& Triangles() { return m_triangles; }
    const std::vector<CCSGTriangle>& Triangles() const { return m_triangles; }

    void Draw() const;
    void Transform(const CMat4& m);
    // Erases the triangles that UpdateQuality marks degenerate, keeping the order of the others. The
    // ends of a side too short are joined first, in every triangle, and the triangle beyond a needle's
    // long side is split at the needle's middle corner, so that a closed mesh stays closed.
    void RemoveDegenerate();
    void Refresh();
    // Divides the corner triangle into n x n triangles projected onto the sphere (centre, radius),
    // with the unit directions from the centre as vertex normals.
    void AddSphericalPatch(const CCSGTriangle& corners, int n, const CCSGPoint& centre, double radius);
    // The frustum of a cone from the base towards the top point: the top centre lies at the height
    // along that direction. A zero radius leaves out its cap (a cone's apex).
    void AddFrustum(const CCSGPoint& base, const CCSGPoint& top, double baseRadius, double topRadius, double height);
    // The box spanned from the origin along X and Z (the y axis completes them), the top face lxTop
    // long in x; negative lengths are turned so that the triangles face outward.
    void AddWedge(const CCSGPoint& origin, const CCSGPoint& xCorner, const CCSGPoint& zCorner, double lx, double ly,
                  double lz, double lxTop);
    void AddTorus(const CCSGPoint& centre, const CCSGPoint& axisPoint, double ringRadius, double tubeRadius, int steps,
                  int tubeSteps);

    // STEP output (the solids call it once they have a mesh with triangles): drops the degenerate
    // triangles from the mesh first and returns the id of the MANIFOLD_SOLID_BREP (last when no
    // triangle is left). SAT and VRML write a solid's CompactMesh.
    int ExportSTEP(std::ostream& out, const CMat4& placement, int last, std::vector<int>& shapeItems,
                   CStyleSurface* style, std::vector<int>& styledItems);

private:
    void JoinShortSides();
    void SplitBeyondNeedles();
    std::vector<CCSGTriangle> m_triangles;
};

// The mesh text: the triangle count on a line, then per triangle three vertex lines and an empty
// line. Coordinates carry 17 significant digits so that the worker sees the exact points.
MRISO_API std::ostream& operator<<(std::ostream& out, const CCSGPolyhedron& mesh);
// Reads the mesh text (any white space between numbers). The mesh is emptied first; a missing,
// negative or malformed count or a short text sets failbit and leaves the mesh empty.
MRISO_API std::istream& operator>>(std::istream& in, CCSGPolyhedron& mesh);
// The same read with the reason of a failure ("" on success).
MRISO_API bool ReadPolyhedronText(std::istream& in, CCSGPolyhedron& mesh, std::string& error);
