// Entity classes of the STEP reader for the topology of a B-rep: vertices, edges, loops, faces,
// bounds, closed shells and manifold solids; and the predefined colours.
#pragma once
#include <memory>
#include <vector>

#include "CBRepNURBSCurve.h"
#include "PoleClosure.h"
#include "STEPReadEntity.h"
#include "STEPReadGeometry.h"

class CBRepNURBSTrimmedSurface;
class CBRepSimpleSolid;
class CStyleSurface;

class MRISO_API CSTEPVertexPoint : public CSTEPEntity {
public:
    CSTEPVertexPoint(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    const CBRepPoint& Point() const { return m_geometry->Point(); }

    int m_geometryNumber;
    CSTEPCartesianPoint* m_geometry = nullptr;
};

class MRISO_API CSTEPEllipse : public CSTEPPlacedEntity {
public:
    CSTEPEllipse(int number, std::string typeName, std::string parameters);
    // The full ellipse, semi_axis_1 along the placement's x.
    CBRepNURBSCurve BuildCurve() const;
    double SemiAxis1() const { return m_value[0]; }
    double SemiAxis2() const { return m_value[1]; }

protected:
    void CheckLengths() const override;
};

// A curve on surfaces (SURFACE_CURVE, SEAM_CURVE): the edges take its curve in space; its curves
// in the surfaces' parameters are not read.
class MRISO_API CSTEPSurfaceCurve : public CSTEPEntity {
public:
    CSTEPSurfaceCurve(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;

    int m_curveNumber;
    CSTEPEntity* m_curve = nullptr;
};

class MRISO_API CSTEPEdgeCurve : public CSTEPEntity {
public:
    CSTEPEdgeCurve(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    // The geometry trimmed at the vertices, reversed when same_sense is false.
    CBRepNURBSCurve BuildCurve() const;

    int m_startNumber, m_endNumber, m_geometryNumber;
    CSTEPVertexPoint* m_start = nullptr;
    CSTEPVertexPoint* m_end = nullptr;
    CSTEPEntity* m_geometry = nullptr;
    bool m_sameSense = true;
};

class MRISO_API CSTEPOrientedEdge : public CSTEPEntity {
public:
    CSTEPOrientedEdge(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;
    CBRepNURBSCurve BuildCurve() const;

    int m_startNumber, m_endNumber, m_elementNumber;
    CSTEPVertexPoint* m_start = nullptr;
    CSTEPVertexPoint* m_end = nullptr;
    CSTEPEntity* m_element = nullptr;
    bool m_orientation = true;
};

class MRISO_API CSTEPEdgeLoop : public CSTEPEntity {
public:
    CSTEPEdgeLoop(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;

    std::vector<int> m_edgeNumbers;
    std::vector<CSTEPOrientedEdge*> m_edges;
};

// A loop of a single vertex: the bound of a face without edges (a whole sphere).
class MRISO_API CSTEPVertexLoop : public CSTEPEntity {
public:
    CSTEPVertexLoop(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;

    int m_vertexNumber;
    CSTEPVertexPoint* m_vertex = nullptr;
};

// Bounded by an edge loop, or by a vertex loop, which adds no edges to the face.
class MRISO_API CSTEPFaceBound : public CSTEPEntity {
public:
    CSTEPFaceBound(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData& data) override;

    int m_boundNumber;
    CSTEPEdgeLoop* m_bound = nullptr;
    CSTEPVertexLoop* m_vertexLoop = nullptr;
    bool m_orientation = true;
};

class MRISO_API CSTEPFaceOuterBound : public CSTEPFaceBound {
public:
    using CSTEPFaceBound::CSTEPFaceBound;
};

class MRISO_API CSTEPAdvancedFace : public CSTEPEntity {
public:
    CSTEPAdvancedFace(int number, std::string typeName, std::string parameters);
    ~CSTEPAdvancedFace() override;
    void ResolveReferences(CSTEPData& data) override;
    // Converts the surface and the bounds into a trimmed NURBS surface.
    void Build(CSTEPData& data) override;
    // Null until Build succeeded; the face keeps it.
    CBRepNURBSTrimmedSurface* TrimmedSurface() const { return m_surface.get(); }

    std::vector<int> m_boundNumbers;
    int m_geometryNumber;
    std::vector<CSTEPEntity*> m_bounds;
    CSTEPEntity* m_geometry = nullptr;
    bool m_sameSense = true;

private:
    FaceSide faceSide(const CBRepNURBSSurface& surface, bool outerTurned) const;

    std::unique_ptr<CBRepNURBSTrimmedSurface> m_surface;
};

class MRISO_API CSTEPClosedShell : public CSTEPEntity {
public:
    CSTEPClosedShell(int number, std::string typeName, std::string parameters);
    ~CSTEPClosedShell() override;
    void ResolveReferences(CSTEPData& data) override;
    void Build(CSTEPData&) override { SetValid(true); }
    // Makes the shell's solid of copies of the trimmed surfaces of the faces that were built.
    void BuildSolid(CSTEPData& data) override;
    const std::vector<CBRepNURBSTrimmedSurface*>& Surfaces() const { return m_surfaces; }
    CBRepSimpleSolid* Solid() const { return m_solid.get(); }

    std::vector<int> m_faceNumbers;
    std::vector<CSTEPAdvancedFace*> m_faces;
    CStyleSurface* m_style = nullptr;  // set by the reader's colour pass, not owned

private:
    std::vector<CBRepNURBSTrimmedSurface*> m_surfaces;  // the faces' own
    std::unique_ptr<CBRepSimpleSolid> m_solid;
};

class MRISO_API CSTEPManifoldSolidBRep : public CSTEPEntity {
public:
    CSTEPManifoldSolidBRep(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData&) override { SetValid(true); }
    void Build(CSTEPData&) override { SetValid(true); }
    // The solid the record delivers (its outer shell's), or null.
    virtual CBRepSimpleSolid* Solid(const CSTEPData& data) const;

    int m_outerNumber;
};

class MRISO_API CSTEPDraughtingPreDefColour : public CSTEPEntity {
public:
    CSTEPDraughtingPreDefColour(int number, std::string typeName, std::string parameters);
    void ResolveReferences(CSTEPData&) override { SetValid(true); }
    void Build(CSTEPData&) override { SetValid(true); }

    std::string m_name;
    // An unknown name gives black.
    double m_red = 0.0, m_green = 0.0, m_blue = 0.0;
};
