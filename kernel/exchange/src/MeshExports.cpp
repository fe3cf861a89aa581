// The file output of triangle meshes and of the solids that are written as their mesh.
#include <ostream>

#include "CBRepSimpleSolid.h"
#include "CCSGPolyhedron.h"
#include "CCSGTriangle.h"
#include "CMat4.h"
#include "CSG_Tree.h"
#include "CStyleSurface.h"
#include "CompactMesh.h"
#include "ExchangeText.h"
#include "ExportReport.h"
#include "FaceShells.h"
#include "SATMesh.h"
#include "STEPWriteFacedSolid.h"
#include "STEPWriteSolids.h"
#include "SolidObject.h"
#include "VRMLWriter.h"

namespace {

mriso::step::Triangle corners(const CCSGTriangle& t) {
    return {{CVec3(t.Vertex(0)), CVec3(t.Vertex(1)), CVec3(t.Vertex(2))}};
}

mriso::step::Triangle placedCorners(const CCSGTriangle& t, const CMat4& placement) {
    mriso::step::Triangle p = corners(t);
    for (CVec3& v : p.p) v = placement * v;
    return p;
}

// The radius of the triangle's inscribed circle: twice its area over its perimeter.
double inradius(const mriso::step::Triangle& t) {
    const double perimeter = (t.p[1] - t.p[0]).Length() + (t.p[2] - t.p[1]).Length() + (t.p[0] - t.p[2]).Length();
    const double doubleArea = ((t.p[1] - t.p[0]) ^ (t.p[2] - t.p[0])).Length();
    return perimeter > 0 ? doubleArea / perimeter : 0;
}

}  // namespace

std::vector<mriso::step::Triangle> mriso::step::PlacedTriangles(const CCSGPolyhedron& mesh, const CMat4& placement) {
    std::vector<mriso::step::Triangle> out;
    out.reserve(mesh.Triangles().size());
    for (const CCSGTriangle& t : mesh.Triangles()) out.push_back(placedCorners(t, placement));
    return out;
}

int CCSGTriangle::ExportSTEP(std::ostream& out, int a, std::vector<int>& faceIds, CStyleSurface* style, int& faceId,
                             std::vector<int>& styledItems) {
    UpdateCentroid();
    UpdateNormal();
    return mriso::step::WriteTriangle(out, corners(*this), a, faceIds, style, faceId, styledItems);
}

int CCSGPolyhedron::ExportSTEP(std::ostream& out, const CMat4& placement, int last, std::vector<int>& shapeItems,
                               CStyleSurface* style, std::vector<int>& styledItems) {
    RemoveDegenerate();
    return mriso::step::WriteMesh(out, mriso::step::PlacedTriangles(*this, placement), last, shapeItems, style,
                                  styledItems);
}

namespace {

CCSGPolyhedron* nonEmpty(CCSGPolyhedron* mesh) { return mesh && !mesh->Triangles().empty() ? mesh : nullptr; }

// The slots of every entity written as one mesh with one style (solids, CSG trees): a missing or
// empty mesh writes nothing, STEP then returns the id it was given, and the export's report counts
// the solid as empty (the mesh writer counts a mesh left without triangles, or without volume).
int writeSTEP(CCSGPolyhedron* mesh, CStyleSurface* style, std::ostream& out, const CMat4& placement, int id,
              std::vector<int>& items, std::vector<int>& styledItems) {
    if (!nonEmpty(mesh)) {
        mriso::exchange::CurrentReport().Note(mriso::exchange::SolidFault::Kind::Empty);
        return id;
    }
    return mesh->ExportSTEP(out, placement, id, items, style, styledItems);
}

// The inscribed circle's radius as the mesh's triangles measure it (CCSGTriangle::UpdateQuality).
double measuredInradius(const CompactMesh::Corners& c) {
    CCSGTriangle t{CCSGPoint(c[0]), CCSGPoint(c[1]), CCSGPoint(c[2])};
    t.UpdateQuality();
    return t.Inradius();
}

// The mesh as one body, its corners placed by the body. The mesh is let go of before the body is
// built: its triangles go on in the body's own list.
void writeSAT(CompactMesh mesh, const CStyleSurface* style, SATRecords& bodies, SATRecords& records,
              const CMat4& placement) {
    if (mesh.Empty()) return;
    std::vector<mriso::sat::MeshTriangle> triangles;
    triangles.reserve(mesh.Size());
    for (std::size_t i = 0; i < mesh.Size(); ++i) {
        const CompactMesh::Corners c = mesh.At(i);
        triangles.push_back({{c[0], c[1], c[2]}, measuredInradius(c)});
    }
    mesh = {};
    const float* d = style ? style->Front().diffuse : nullptr;
    mriso::sat::AddBody(triangles, placement, d ? d[0] : 0.f, d ? d[1] : 0.f, d ? d[2] : 0.f, bodies, records);
}

void writeVRML(const CompactMesh& mesh, CStyleSurface* style, std::ostream& out, const CMat4& placement) {
    if (mesh.Empty()) return;
    ++mriso::exchange::CurrentReport().shapes;
    out << "Shape {" << mriso::text::kLineEnd;
    if (style) style->ExportVRML(out);
    mriso::vrml::WriteMesh(out, mesh.Size(), [&](std::size_t i) {
        const CompactMesh::Corners c = mesh.At(i);
        return mriso::step::Triangle{{placement * c[0], placement * c[1], placement * c[2]}};
    });
    out << "}" << mriso::text::kLineEnd;
}

CompactMesh compactOf(const CCSGPolyhedron* mesh) { return mesh ? CompactMesh::Of(*mesh) : CompactMesh(); }

}  // namespace

int SolidObject::ExportSTEP(std::ostream& out, const CMat4& placement, int id, std::vector<int>& items,
                            std::vector<int>& styledItems) {
    return writeSTEP(EnsurePolyhedron(), Style(), out, placement, id, items, styledItems);
}

void SolidObject::ExportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement) {
    writeSAT(WriterMesh(), Style(), bodies, records, placement);
}

void SolidObject::ExportVRML(std::ostream& out, const CMat4& placement) {
    writeVRML(WriterMesh(), Style(), out, placement);
}

// A tree is written as the mesh of its as-built root, evaluated first when not cached (which runs
// the mesh Booleans on the spot); a tree without result is left out.
int CSG_Tree::ExportSTEP(std::ostream& out, const CMat4& placement, int id, std::vector<int>& items,
                         std::vector<int>& styledItems) {
    return writeSTEP(ResultMesh(), Style(), out, placement, id, items, styledItems);
}

void CSG_Tree::ExportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement) {
    writeSAT(compactOf(ResultMesh()), Style(), bodies, records, placement);
}

void CSG_Tree::ExportVRML(std::ostream& out, const CMat4& placement) {
    writeVRML(compactOf(ResultMesh()), Style(), out, placement);
}

// A solid read face by face has no planar faces to make its mesh from: its faces' triangles,
// stitched into one closed mesh per boundary, are written instead, in one shape (VRML) or as one
// body with a shell per boundary (SAT); the outer shell's triangles face out of the solid, each
// void's into its void.
void CBRepSimpleSolid::ExportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement) {
    if (!mriso::mesh::MeshedFromFaces(*this)) return SolidObject::ExportSAT(bodies, records, placement);
    CMat4 identity;
    identity.identity();
    std::vector<mriso::sat::MeshTriangle> triangles;
    int shell = 0;
    for (mriso::mesh::StitchedShell& s : mriso::mesh::FaceShells(*this, identity)) {
        for (const mriso::step::Triangle& t : s.triangles) {
            triangles.push_back({{t.p[0], t.p[1], t.p[2]}, inradius(t), shell});
        }
        ++shell;
    }
    if (triangles.empty()) return;
    const CStyleSurface* style = Style();
    const float* d = style ? style->Front().diffuse : nullptr;
    mriso::sat::AddBody(triangles, placement, d ? d[0] : 0.f, d ? d[1] : 0.f, d ? d[2] : 0.f, bodies, records);
}

void CBRepSimpleSolid::ExportVRML(std::ostream& out, const CMat4& placement) {
    if (!mriso::mesh::MeshedFromFaces(*this)) return SolidObject::ExportVRML(out, placement);
    std::vector<mriso::step::Triangle> triangles;
    for (mriso::mesh::StitchedShell& s : mriso::mesh::FaceShells(*this, placement))
        triangles.insert(triangles.end(), s.triangles.begin(), s.triangles.end());
    if (triangles.empty()) return;
    ++mriso::exchange::CurrentReport().shapes;
    mriso::vrml::WriteShape(out, triangles, Style());
}
