// The base of every solid: a box in local coordinates, the feature description of how the solid
// was made, and a cached triangle mesh of its surface for the mesh Booleans and mesh exports.
#pragma once
#include <limits>
#include <memory>

#include "BasisPrimitiv.h"
#include "Bound.h"
#include "CompactMesh.h"
#include "MRISOExport.h"

class CCSGPolyhedron;
class CSldInfExtrusion;
class CSldInfRevolution;

class MRISO_API SolidObject : public BasisPrimitiv {
public:
    SolidObject(int cadFlag, int id);
    SolidObject(double x, double y, double z, int cadFlag, int id, int styleNumber);
    // Deep copies of box and features; the copy builds its own mesh when needed.
    SolidObject(const SolidObject& other);
    SolidObject& operator=(const SolidObject&) = delete;
    ~SolidObject() override;

    BasisPrimitiv* clone() const override;
    // Pick names and material; builds the mesh while the mesh Booleans are the CSG method.
    void DrawDaten() override;
    // The base transform, then the feature description's; marks the solid transformed.
    void Transform(const CMat4& m) override;
    // Record 1 for the extrusion, record 2 for the revolution (each when present); SolidWorks writes
    // them without the tool and operation lines; CADBAS frames them in BODY( ... END_BODY(.
    void _exportProE(std::ostream& out, bool tool, int operation) override;
    void _exportSldWorks(std::ostream& out) override;
    void _exportCadBas(std::ostream& out, int& counter, CMat4 m) override;
    // Makes sure of the mesh; an aborted run releases it. A solid without mesh clears CSGValid.
    void EvaluateCSG() override;
    // The mesh-based file output: the cached mesh (built first when missing) with the solid's
    // style; nothing for a solid without mesh triangles (STEP returns the id it was given).
    int ExportSTEP(std::ostream& out, const CMat4& placement, int id, std::vector<int>& items,
                   std::vector<int>& styledItems) override;
    void ExportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement) override;
    void ExportVRML(std::ostream& out, const CMat4& placement) override;
    // The shortest edge (CBRepSurface::ShortestEdge) of the faces ExportSTEP writes under the
    // placement; infinite for a solid written as its mesh.
    virtual double ShortestEdgeSTEP(const CMat4&, double) const { return std::numeric_limits<double>::infinity(); }

    virtual void DrawBox();
    // A new mesh of the surface in world coordinates, owned by the caller; null without geometry.
    virtual CCSGPolyhedron* CSGPolyhedron() const;
    // The mesh for a Boolean that removes the solid: it must hold the whole true surface, so that
    // nothing of what the solid covers stays behind. The plain mesh where it already does.
    virtual CCSGPolyhedron* CSGRemovedPolyhedron() const { return CSGPolyhedron(); }
    // The mesh the file writers take, the same triangles as the cached mesh: its corners when it is
    // cached (built first when missing); a solid whose faces mesh themselves makes it from them
    // without caching a mesh.
    virtual CompactMesh WriterMesh();
    virtual void drawSldInf();

    // The local box placed; the empty box for a solid without one.
    Bound TransformedBound() const;
    // The box of the solid where it lies (the scene's and the reports' box): the placed local box
    // here; solids with faces enclose their placed faces.
    virtual Bound PlacedBound() const { return TransformedBound(); }
    // Replaces a cached mesh by a fresh one.
    void RefreshPolyhedron();
    // Transforms a cached mesh by the placement.
    void TransformPolyhedron();

    // The cached mesh or null; EnsurePolyhedron builds it first when missing (still null for a
    // solid without geometry).
    CCSGPolyhedron* Polyhedron() const { return m_mesh.get(); }
    CCSGPolyhedron* EnsurePolyhedron();
    void SetPolyhedron(std::unique_ptr<CCSGPolyhedron> mesh);
    void DropPolyhedron();

    const Bound* Box() const { return m_box.get(); }
    void SetBox(const Bound& box);
    CSldInfExtrusion* Extrusion() const { return m_extrusion.get(); }
    CSldInfRevolution* Revolution() const { return m_revolution.get(); }
    void SetExtrusion(std::unique_ptr<CSldInfExtrusion> feature);
    void SetRevolution(std::unique_ptr<CSldInfRevolution> feature);

    bool Transformed() const { return m_transformed; }
    void Transformed(bool on) { m_transformed = on; }

    // The placement as a matrix.
    CMat4 PlacementMatrix() const;

protected:
    // In an aborted run: releases the mesh, clears CSGValid and returns true.
    bool releasedByAbort();

    bool m_transformed = false;
    std::unique_ptr<Bound> m_box;
    std::unique_ptr<CSldInfExtrusion> m_extrusion;
    std::unique_ptr<CSldInfRevolution> m_revolution;
    std::unique_ptr<CCSGPolyhedron> m_mesh;
};
