/*
 * Holds a solid as two face sets in local coordinates, planar and NURBS, and applies the placement
 * matrix when faces are drawn or meshed. Drawing and vertex points use the set chosen by the
 * current surface model, while CSG and writer meshes are built from the planar faces alone. A
 * solid made of several others also keeps a component for each source; these get the same moves as
 * the solid, and feature drawing and export go through them instead of the solid's own
 * description.
 */
#include "CBRepSimpleSolid.h"

#include <GL/gl.h>

#include <algorithm>
#include <ostream>
#include <utility>

#include "CBRepSimplePolygon.h"
#include "CBRepSurface.h"
#include "CCSGEngine.h"
#include "CCSGPolyhedron.h"
#include "CMat4.h"
#include "CSGRun.h"
#include "CSldInf.h"
#include "EngineContext.h"

int CBRepSimpleSolid::m_counter = 0;

namespace {

// Appends deep copies and does not clear the target, so a caller that replaces faces must empty it
// first.
void cloneFaces(const CBRepSimpleSolid::Faces& from, CBRepSimpleSolid::Faces& to) {
    for (const auto& f : from) to.emplace_back(f->Clone());
}

}  // namespace

CBRepSimpleSolid::CBRepSimpleSolid() : CBRepSolid(0, 0), m_serial(++m_counter), m_noFeature(true) {
    setType(TYPE_BREP_SIMPLE_SOLID);
}

CBRepSimpleSolid::CBRepSimpleSolid(const CBRepSimpleSolid& other) : CBRepSolid(other), m_serial(++m_counter) {
    copyContents(other);
}

CBRepSimpleSolid& CBRepSimpleSolid::operator=(const CBRepSimpleSolid& other) {
    // Without this test a self-assignment would clear the face lists below before copyContents
    // could clone from them.
    if (this == &other) return *this;
    BasisPrimitiv::operator=(other);
    SetBox(other.Box() ? *other.Box() : Bound());
    SetExtrusion(other.Extrusion() ? std::make_unique<CSldInfExtrusion>(*other.Extrusion()) : nullptr);
    SetRevolution(other.Revolution() ? std::make_unique<CSldInfRevolution>(*other.Revolution()) : nullptr);
    DropPolyhedron();
    m_serial = other.m_serial;
    m_planarFaces.clear();
    m_nurbsFaces.clear();
    m_voids.clear();
    m_components.clear();
    copyContents(other);
    return *this;
}

// Faces and components are cloned, but m_turn is a shared pointer to constant data, so both solids
// can use one sweep record.
void CBRepSimpleSolid::copyContents(const CBRepSimpleSolid& other) {
    m_noFeature = other.m_noFeature;
    m_refused = other.m_refused;
    m_turn = other.m_turn;
    cloneFaces(other.m_planarFaces, m_planarFaces);
    cloneFaces(other.m_nurbsFaces, m_nurbsFaces);
    m_voids = other.m_voids;
    for (const auto& c : other.m_components) m_components.emplace_back(static_cast<SolidObject*>(c->clone()));
}

CBRepSimpleSolid::CBRepSimpleSolid(std::vector<CBRepSimpleSolid*> solids, int cadFlag, int id)
    : CBRepSolid(cadFlag, id), m_serial(++m_counter) {
    setType(TYPE_BREP_SIMPLE_SOLID);
    for (const CBRepSimpleSolid* s : solids) {
        cloneFaces(s->m_planarFaces, m_planarFaces);
        cloneFaces(s->m_nurbsFaces, m_nurbsFaces);
        // Copying into a SolidObject keeps just that base part of the source, so a component has
        // no faces of its own. m_turn is not set here either, so CSGRemovedPolyhedron falls back
        // to CSGPolyhedron.
        m_components.push_back(std::make_unique<SolidObject>(*s));
    }
    UpdateBound();
}

CBRepSimpleSolid::~CBRepSimpleSolid() = default;

// Takes ownership of the face. The box is left as it was, so call UpdateBound once the faces are
// in.
void CBRepSimpleSolid::AddSurface(CBRepSurface* face) { m_planarFaces.emplace_back(face); }

void CBRepSimpleSolid::AddNURBSSurface(CBRepSurface* face) { m_nurbsFaces.emplace_back(face); }

void CBRepSimpleSolid::UpdateBound() {
    Bound box;
    EncloseInto(box);
    SetBox(box);
}

void CBRepSimpleSolid::EncloseInto(Bound& box) const {
    for (const auto& f : m_planarFaces) f->EncloseInto(box);
    for (const auto& f : m_nurbsFaces) f->EncloseInto(box);
}

// Feeds CBRepSolid::PlacedBound: the faces are enclosed one by one after placing, which can give a
// tighter box than placing the local box of the whole solid.
void CBRepSimpleSolid::EnclosePlacedFaces(Bound& box) const {
    const CMat4 placement = PlacementMatrix();
    for (const auto& f : m_planarFaces) f->EnclosePlaced(placement, box);
    for (const auto& f : m_nurbsFaces) f->EnclosePlaced(placement, box);
}

const CBRepSimpleSolid::Faces* CBRepSimpleSolid::drawnFaces() const {
    switch (CurrentSurfaceModel()) {
    case 0: return &m_planarFaces;
    case 1: return &m_nurbsFaces;
    default: return nullptr;
    }
}

void CBRepSimpleSolid::DrawDaten() {
    PushPickNames();
    BasisPrimitiv::DrawDaten();
    if (const mriso::CSGRun* run = mriso::ActiveCSGRun(); run && run->CSGAlg() == 2) EnsurePolyhedron();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // OpenGL reads the sixteen doubles column by column, so m_placement has to keep that layout.
    // The push and pop around it confine the placement to this solid's faces.
    glMultMatrixd(m_placement);
    if (const Faces* faces = drawnFaces())
        for (const auto& f : *faces) f->Draw();
    glPopMatrix();
    PopPickNames();
}

void CBRepSimpleSolid::EvaluateCSG() { releasedByAbort(); }

// The box draw variant shows every solid's local box; otherwise a revolution shows its sweep.
void CBRepSimpleSolid::DrawBox() {
    if (GetCSGDrawMode() == CCSGEngine::BOXES || Extrusion())
        SolidObject::DrawBox();
    else if (Revolution())
        Revolution()->DrawSweep(PlacementMatrix());
}

void CBRepSimpleSolid::drawSldInf() {
    if (m_components.empty()) {
        SolidObject::drawSldInf();
        return;
    }
    for (const auto& c : m_components) c->drawSldInf();
}

namespace {

// Places a face's triangle and measures it: false for one without area (as RemoveDegenerate
// finds them), which the mesh leaves out.
bool placedWithArea(CCSGTriangle& t, const CMat4& placement) {
    t.Transform(placement);
    t.UpdateQuality();
    return !t.IsDegenerate();
}

}  // namespace

CCSGPolyhedron* CBRepSimpleSolid::CSGPolyhedron() const {
    // The mesh is made in a table of the size its faces expect (their count for the faces of a
    // sweep), each face tessellated once: one grown as it fills holds up to twice the triangles,
    // three times while it moves. A table left too large by far (faces of repeated or collinear
    // points, triangles without area) is given back; one too small grows.
    std::vector<CCSGTriangle> triangles;
    triangles.reserve(expectedTriangles());
    for (const auto& f : m_planarFaces) f->Triangles(triangles);
    const CMat4 placement = PlacementMatrix();
    std::erase_if(triangles, [&](CCSGTriangle& t) { return !placedWithArea(t, placement); });
    // More than a quarter of slack is given back: with 1000 triangles a capacity of 1200 is kept
    // (200 against 250), one of 1300 is shrunk.
    if (triangles.capacity() - triangles.size() > triangles.size() / 4) triangles.shrink_to_fit();
    return new CCSGPolyhedron(std::move(triangles));
}

// A cached mesh is already placed and is converted as it is. Otherwise one face at a time passes
// through a small buffer, so the full triangle list does not stand in memory beside the compact
// mesh.
CompactMesh CBRepSimpleSolid::WriterMesh() {
    if (const CCSGPolyhedron* mesh = Polyhedron()) return CompactMesh::Of(*mesh);
    CompactMesh mesh;
    mesh.Reserve(expectedTriangles());
    const CMat4 placement = PlacementMatrix();
    std::vector<CCSGTriangle> face;
    for (const auto& f : m_planarFaces) {
        face.clear();
        f->Triangles(face);
        for (CCSGTriangle& t : face)
            if (placedWithArea(t, placement)) mesh.Add(t);
    }
    mesh.Finish();
    return mesh;
}

std::size_t CBRepSimpleSolid::expectedTriangles() const {
    std::size_t expected = 0;
    for (const auto& f : m_planarFaces) expected += f->ExpectedTriangles();
    return expected;
}

void CBRepSimpleSolid::UpdateVertexPoints() {
    BasisPrimitiv::UpdateVertexPoints();
    const Faces* faces = drawnFaces();
    if (!faces) return;
    const CMat4 placement = PlacementMatrix();
    std::vector<CBRepPoint> points;
    for (const auto& f : *faces) {
        // A face may leave the list untouched, as the default VertexPoints does; without clearing,
        // the previous face's points would be added again.
        points.clear();
        f->VertexPoints(points);
        for (const auto& p : points) vertexPoints().push_back(placement * p);
    }
}

void CBRepSimpleSolid::Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) {
    CBRepSolid::Mirror_ENT(x1, y1, z1, x2, y2, z2);
    // Components carry their own feature description, which drawSldInf and the exports read, so
    // they must follow each move of the solid.
    for (auto& c : m_components) c->Mirror_ENT(x1, y1, z1, x2, y2, z2);
}

void CBRepSimpleSolid::Move_ENT(double dx, double dy, double dz) {
    CBRepSolid::Move_ENT(dx, dy, dz);
    for (auto& c : m_components) c->Move_ENT(dx, dy, dz);
}

void CBRepSimpleSolid::Transform(const CMat4& m) {
    CBRepSolid::Transform(m);
    for (auto& c : m_components) c->Transform(m);
}

void CBRepSimpleSolid::_exportProE(std::ostream& out, bool operand, int operation) {
    if (m_noFeature) {
        out << 3 << std::endl << m_planarFaces.size() << std::endl;
        for (const auto& f : m_planarFaces)
            if (const auto* p = dynamic_cast<const CBRepSimplePolygon*>(f.get())) p->_exportProE(out);
        return;
    }
    if (m_components.empty()) {
        SolidObject::_exportProE(out, operand, operation);
        return;
    }
    for (auto& c : m_components) c->_exportProE(out, operand, operation);
}

void CBRepSimpleSolid::_exportSldWorks(std::ostream& out) {
    if (m_noFeature) return;
    if (m_components.empty()) {
        SolidObject::_exportSldWorks(out);
        return;
    }
    for (size_t i = 0; i < m_components.size(); ++i) {
        // Precedes each component but the last: three components give 10, first, 10, second,
        // third. A single one is written without it.
        if (i + 1 < m_components.size()) out << 10 << std::endl;
        m_components[i]->_exportSldWorks(out);
    }
}

void CBRepSimpleSolid::_exportCadBas(std::ostream& out, int& number, CMat4 m) {
    if (m_components.empty()) {
        SolidObject::_exportCadBas(out, number, m);
        return;
    }
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (i + 1 < m_components.size()) out << 10 << std::endl;
        // number goes by reference, so a component sees what the one before left in it, while m is
        // a fresh copy for each.
        m_components[i]->_exportCadBas(out, number, m);
    }
}
