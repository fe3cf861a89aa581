// Scene services of the facade: selection of entities, faces, mesh triangles and vertex points,
// and the geometry of picked faces. Faces and points come back from a pick as the object that
// the picking names handed out, with the face kind telling its class.
#include <cmath>

#include "CBRepHolePolygon.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepPoint.h"
#include "CBRepSimplePolygon.h"
#include "CCSGPolyhedron.h"
#include "CCSGTriangle.h"
#include "CMRISO13584.h"
#include "CSG_Tree.h"
#include "Diagnostics.h"
#include "Part.h"

namespace {

enum FaceKind : int { NURBS_FACE = 3, HOLE_POLYGON = 5, SIMPLE_POLYGON = 6, MESH_TRIANGLE = 7 };

// The face of kinds 3, 5 and 6 (each named by its own class's address); null for other kinds.
CBRepSurface* bRepFace(int kind, void* face) {
    if (!face) return nullptr;
    switch (kind) {
    case NURBS_FACE: return static_cast<CBRepNURBSTrimmedSurface*>(face);
    case HOLE_POLYGON: return static_cast<CBRepHolePolygon*>(face);
    case SIMPLE_POLYGON: return static_cast<CBRepSimplePolygon*>(face);
    default: return nullptr;
    }
}

CCSGTriangle* meshTriangle(int kind, void* face) {
    return kind == MESH_TRIANGLE ? static_cast<CCSGTriangle*>(face) : nullptr;
}

TDB& partDB(const CMRISO13584& engine) { return *engine.CurrentPart()->m_tdb; }

void selectSubtree(const ObjectGroup& group, bool flag) {
    group.forEachEntity([flag](BasisPrimitiv& e) { e.Select(flag); });
}

void toggleSubtree(const ObjectGroup& group) {
    group.forEachEntity([](BasisPrimitiv& e) { e.Select(!e.Selected()); });
}

void copyOut(const CBRepPoint& a, const CBRepPoint& b, double& ax, double& ay, double& az, double& bx, double& by,
             double& bz) {
    ax = a.X(), ay = a.Y(), az = a.Z();
    bx = b.X(), by = b.Y(), bz = b.Z();
}

// Every triangle of the mesh in the plane through p with unit normal n, either way round.
void selectInPlane(CCSGPolyhedron& mesh, const CBRepPoint& p, const CBRepPoint& n, bool flag) {
    constexpr double kTolerance = 1e-6;
    const double offset = n * p;
    for (CCSGTriangle& t : mesh.Triangles()) {
        CBRepPoint q, m;
        if (!t.PlaneParams(q, m)) continue;
        if (std::fabs(1 - std::fabs(n * m)) < kTolerance && std::fabs(n * q - offset) < kTolerance) t.Select(flag);
    }
}

}  // namespace

void CMRISO13584::SelectEntity(int id, bool flag) {
    TDB& tdb = partDB(*this);
    if (const ObjectGroup* group = tdb.findGroup(id))
        selectSubtree(*group, flag);
    else if (BasisPrimitiv* e = tdb.findEntity(id))
        e->Select(flag);
    else
        LogError("SelectEntity: entity %i not found in TDB", id);
}

void CMRISO13584::ToggleEntitySelection(int id) {
    TDB& tdb = partDB(*this);
    if (BasisPrimitiv* e = tdb.findEntity(id))
        e->Select(!e->Selected());
    else if (const ObjectGroup* group = tdb.findGroup(id))
        toggleSubtree(*group);
    else
        LogError("ToggleEntitySelection: entity %i not found in TDB", id);
}

void CMRISO13584::SelectAll(bool flag) { selectSubtree(*partDB(*this).rootGroup(), flag); }

void CMRISO13584::ToggleAll(bool) { toggleSubtree(*partDB(*this).rootGroup()); }

void CMRISO13584::SelectFace(int kind, void* face, bool flag) {
    if (CBRepSurface* f = bRepFace(kind, face))
        f->Select(flag);
    else if (CCSGTriangle* t = meshTriangle(kind, face))
        t->Select(flag);
}

void CMRISO13584::SelectCoplanarFaces(int kind, void* face, int id, bool flag) {
    if (kind != MESH_TRIANGLE) {
        SelectFace(kind, face, flag);
        return;
    }
    CCSGTriangle* t = meshTriangle(kind, face);
    auto* tree = dynamic_cast<CSG_Tree*>(partDB(*this).findEntity(id));
    if (!t || !tree) return;
    CBRepPoint p, n;
    if (!t->PlaneParams(p, n)) return;
    n.Normalize();
    if (tree->AsBuiltRoot() && tree->AsBuiltRoot()->Mesh()) selectInPlane(*tree->AsBuiltRoot()->Mesh(), p, n, flag);
}

bool CMRISO13584::PlaneParams(int kind, void* face, double& px, double& py, double& pz, double& nx, double& ny,
                              double& nz) {
    CBRepPoint p, n;
    bool ok = false;
    if (CBRepSurface* f = bRepFace(kind, face))
        ok = f->PlaneParams(p, n);
    else if (CCSGTriangle* t = meshTriangle(kind, face))
        ok = t->PlaneParams(p, n);
    copyOut(p, n, px, py, pz, nx, ny, nz);
    return ok;
}

bool CMRISO13584::AxisParams(int kind, void* face, double& px, double& py, double& pz, double& dx, double& dy,
                             double& dz) {
    CBRepPoint p, d;
    if (kind == NURBS_FACE && face) {
        const bool ok = bRepFace(kind, face)->AxisParams(p, d);
        copyOut(p, d, px, py, pz, dx, dy, dz);
        return ok;
    }
    if (kind == 0) copyOut(p, d, px, py, pz, dx, dy, dz);
    return false;
}

bool CMRISO13584::Radius(int kind, void* face, double& r) {
    return kind == NURBS_FACE && face && bRepFace(kind, face)->Radius(r);
}

void CMRISO13584::SelectPoint(void* point, bool flag) {
    if (point) static_cast<CBRepPoint*>(point)->Select(flag);
}

bool CMRISO13584::PointCoords(void* point, double& x, double& y, double& z) {
    if (!point) return false;
    const auto* p = static_cast<const CBRepPoint*>(point);
    x = p->X(), y = p->Y(), z = p->Z();
    return true;
}
