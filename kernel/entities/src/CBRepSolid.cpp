/*
 * Keeps a solid's placement matrix, feature description and cached mesh in step: each move first
 * updates the placement, then the feature if there is one, then the mesh. Also yields the placed
 * bounds, from the faces where a subclass supplies them. The composed solid draws its members and
 * gathers their bounds.
 */
#include "CBRepSolid.h"

#include "Bound.h"
#include "CCSGPolyhedron.h"
#include "CMat4.h"
#include "CSldInf.h"
#include "EntityTransforms.h"

namespace {

// Null when the solid has neither description; an extrusion wins over a revolution.
CSldInfSketched* featureOf(SolidObject& s) {
    if (s.Extrusion()) return s.Extrusion();
    return s.Revolution();
}

}  // namespace

CBRepSolid::CBRepSolid() : SolidObject(-1, -1) { setType(TYPE_BREP_SOLID); }

CBRepSolid::CBRepSolid(int cadFlag, int id) : SolidObject(cadFlag, id) { setType(TYPE_BREP_SOLID); }

void CBRepSolid::DrawDaten() { SolidObject::DrawDaten(); }

void CBRepSolid::placeBy(const CMat4& m, bool doublePrecision) {
    const CMat4 placed = doublePrecision ? Multiply(m, PlacementMatrix()) : PlacementMatrix() * m;
    placed.Copy(m_placement);
}

void CBRepSolid::Move_ENT(double dx, double dy, double dz) {
    placeBy(mriso::translationMatrix(dx, dy, dz), false);
    if (CSldInfSketched* f = featureOf(*this)) f->Move(dx, dy, dz);
    // Comes last because the mesh has the placement baked into its triangles.
    RefreshPolyhedron();
}

// The half turn about the line goes into the placement as for every other entity, so that the
// drawn solid and its mesh follow the feature description.
void CBRepSolid::Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) {
    CMat4 m;
    // Leaves before anything is changed if no half-turn matrix can be made.
    if (!mriso::halfTurnMatrix(m_id, x1, y1, z1, x2, y2, z2, m)) return;
    placeBy(m, false);
    if (CSldInfSketched* f = featureOf(*this)) f->Mirror(x1, y1, z1, x2, y2, z2);
    RefreshPolyhedron();
}

// A cached mesh is already placed: it takes the new transform only.
void CBRepSolid::Transform(const CMat4& m) {
    placeBy(m, true);
    if (CSldInfSketched* f = featureOf(*this)) f->Transform(m);
    if (CCSGPolyhedron* mesh = Polyhedron()) mesh->Transform(m);
    Transformed(true);
}

void CBRepSolid::EncloseInto(Bound&) const {}

// Adds nothing, so PlacedBound sees an untouched Bound, whose minimum lies above its maximum, and
// falls back to the box.
void CBRepSolid::EnclosePlacedFaces(Bound&) const {}

Bound CBRepSolid::PlacedBound() const {
    Bound faces;
    EnclosePlacedFaces(faces);
    return faces.MinX() > faces.MaxX() ? TransformedBound() : faces;  // without faces, the placed box
}

CBRepComposedSolid::CBRepComposedSolid() { setType(TYPE_BREP_COMPOSED_SOLID); }

CBRepComposedSolid::CBRepComposedSolid(const CBRepComposedSolid& other) : CBRepSolid(other) {}

void CBRepComposedSolid::DrawDaten() {
    PushPickNames();
    SolidObject::DrawDaten();
    // Drawn while this solid's pick names are pushed, so a member's own names nest inside them.
    for (CBRepSolid* s : m_solids) s->DrawDaten();
    PopPickNames();
}

void CBRepComposedSolid::EncloseInto(Bound& box) const {
    for (const CBRepSolid* s : m_solids) s->EncloseInto(box);
}

Bound CBRepComposedSolid::PlacedBound() const {
    Bound box;
    for (const CBRepSolid* s : m_solids) box.Enclose(s->PlacedBound());
    return box;
}
