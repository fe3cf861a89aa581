// The file output of triangle meshes and of the solids that are written as their mesh.
#include <ostream>

#include "CBRepSimpleSolid.h"
#include "CCSGPolyhedron.h"
#include "CCSGTriangle.h"
#include "CMat4.h"
#include "CSG_Tree.h"
#include "CStyleSurface.h"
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

void CCSGPolyhedron::ExportVRML(std::ostream& out, const CMat4& placement) const {
    mriso::vrml::WriteMesh(out, m_triangles.size(),
                           [&](std::size_t i) { return placedCorners(m_triangles[i], placement); });
}

void CCSGPolyhedron::ExportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement, float red, float green,
                               float blue) {
    std::vector<mriso::sat::MeshTriangle> triangles;
    triangles.reserve(m_triangles.size());
    for (CCSGTriangle& t : m_triangles) {
        t.UpdateQuality();
        const auto c = corners(t);
        triangles.push_back({{c.p[0], c.p[1], c.p[2]}, t.Inradius()});
    }
    std::vector<bool> folded;
    mriso::sat::AddBody(triangles, placement, red, green, blue, bodies, records, &folded);
    for (std::size_t i = 0; i < m_triangles.size(); ++i) m_triangles[i].SetFolded(folded[i]);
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

void writeSAT(CCSGPolyhedron* mesh, const CStyleSurface* style, SATRecords& bodies, SATRecords& records,
              const CMat4& placement) {
    mesh = nonEmpty(mesh);
    if (!mesh) return;
    const float* d = style ? style->Front().diffuse : nullptr;
    mesh->ExportSAT(bodies, records, placement, d ? d[0] : 0.f, d ? d[1] : 0.f, d ? d[2] : 0.f);
}

void writeVRML(CCSGPolyhedron* mesh, CStyleSurface* style, std::ostream& out, const CMat4& placement) {
    mesh = nonEmpty(mesh);
    if (!mesh) return;
    ++mriso::exchange::CurrentReport().shapes;
    out << "Shape {" << mriso::text::kLineEnd;
    if (style) style->ExportVRML(out);
    mesh->ExportVRML(out, placement);
    out << "}" << mriso::text::kLineEnd;
}

}  // namespace

int SolidObject::ExportSTEP(std::ostream& out, const CMat4& placement, int id, std::vector<int>& items,
                            std::vector<int>& styledItems) {
    return writeSTEP(EnsurePolyhedron(), Style(), out, placement, id, items, styledItems);
}

void SolidObject::ExportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement) {
    writeSAT(EnsurePolyhedron(), Style(), bodies, records, placement);
}

void SolidObject::ExportVRML(std::ostream& out, const CMat4& placement) {
    writeVRML(EnsurePolyhedron(), Style(), out, placement);
}

// A tree is written as the mesh of its as-built root, evaluated first when not cached (which runs
// the mesh Booleans on the spot); a tree without result is left out.
int CSG_Tree::ExportSTEP(std::ostream& out, const CMat4& placement, int id, std::vector<int>& items,
                         std::vector<int>& styledItems) {
    return writeSTEP(ResultMesh(), Style(), out, placement, id, items, styledItems);
}

void CSG_Tree::ExportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement) {
    writeSAT(ResultMesh(), Style(), bodies, records, placement);
}

void CSG_Tree::ExportVRML(std::ostream& out, const CMat4& placement) {
    writeVRML(ResultMesh(), Style(), out, placement);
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
