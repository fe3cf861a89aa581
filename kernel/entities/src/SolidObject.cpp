/*
 * Gives solids a placement, a local box, an optional extrusion or revolution feature, and a mesh
 * that is built on demand. CSGPolyhedron is the hook that makes the mesh; EnsurePolyhedron calls
 * it and keeps the result in m_mesh, which evaluation and WriterMesh then use. The active CSGRun,
 * if there is one, selects the algorithm and receives failures.
 */
#include "SolidObject.h"

#include <GL/gl.h>

#include "CCSGPolyhedron.h"
#include "CMat4.h"
#include "CSGRun.h"
#include "CSldInf.h"

namespace {

template <class T>
std::unique_ptr<T> copyOf(const std::unique_ptr<T>& p) {
    return p ? std::make_unique<T>(*p) : nullptr;
}

int csgAlgorithm() {
    const mriso::CSGRun* run = mriso::ActiveCSGRun();
    // Without an active run the answer is 1, so DrawDaten builds no mesh then.
    return run ? run->CSGAlg() : 1;
}

}  // namespace

SolidObject::SolidObject(int cadFlag, int id) : BasisPrimitiv(cadFlag, id) { setType(TYPE_SOLID); }

SolidObject::SolidObject(double x, double y, double z, int cadFlag, int id, int styleNumber)
    : BasisPrimitiv(x, y, z, cadFlag, id, styleNumber) {
    setType(TYPE_SOLID);
}

// Box and features are deep copies, and a missing box becomes a default one. The mesh is not taken
// over, so the copy builds its own when asked.
SolidObject::SolidObject(const SolidObject& other)
    : BasisPrimitiv(other), m_box(other.m_box ? std::make_unique<Bound>(*other.m_box) : std::make_unique<Bound>()),
      m_extrusion(copyOf(other.m_extrusion)), m_revolution(copyOf(other.m_revolution)) {}

SolidObject::~SolidObject() = default;

BasisPrimitiv* SolidObject::clone() const { return new SolidObject(*this); }

void SolidObject::DrawDaten() {
    PushPickNames();
    BasisPrimitiv::DrawDaten();
    if (csgAlgorithm() == 2 && !m_mesh) m_mesh.reset(CSGPolyhedron());
    PopPickNames();
}

void SolidObject::Transform(const CMat4& m) {
    BasisPrimitiv::Transform(m);
    // Only one feature is transformed; an extrusion takes precedence over a revolution.
    if (m_extrusion)
        m_extrusion->Transform(m);
    else if (m_revolution)
        m_revolution->Transform(m);
    m_transformed = true;
}

bool SolidObject::releasedByAbort() {
    mriso::CSGRun* run = mriso::ActiveCSGRun();
    if (!run || !run->CSGAborted()) return false;
    run->CSGValid(false);
    m_mesh.reset();
    return true;
}

void SolidObject::EvaluateCSG() {
    if (releasedByAbort()) return;
    // EnsurePolyhedron stands first in the condition, so the mesh is built even when no run is
    // active; only reporting the failure needs a run.
    if (mriso::CSGRun* run = mriso::ActiveCSGRun(); !EnsurePolyhedron() && run) run->CSGValid(false);
}

void SolidObject::DrawBox() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(m_placement);
    if (m_box) m_box->Draw();
    glPopMatrix();
}

// The base has no mesh to offer. An override returns a new object whose ownership passes to
// m_mesh.
CCSGPolyhedron* SolidObject::CSGPolyhedron() const { return nullptr; }

CompactMesh SolidObject::WriterMesh() {
    const CCSGPolyhedron* mesh = EnsurePolyhedron();
    return mesh ? CompactMesh::Of(*mesh) : CompactMesh();
}

void SolidObject::drawSldInf() {
    if (m_extrusion)
        m_extrusion->DrawProfile(PlacementMatrix());
    else if (m_revolution)
        m_revolution->DrawProfile(PlacementMatrix());
}

Bound SolidObject::TransformedBound() const {
    Bound placed;
    if (!m_box || m_box->MinX() > m_box->MaxX()) return placed;  // no box, or the empty one
    const Bound& b = *m_box;
    // The bits of i pick the corner: i = 5 (binary 101) takes MaxX, MinY, MaxZ. All eight are
    // placed because a rotation can make any of them extreme.
    for (int i = 0; i < 8; ++i)
        placed.Enclose(
            PlacePoint(i & 1 ? b.MaxX() : b.MinX(), i & 2 ? b.MaxY() : b.MinY(), i & 4 ? b.MaxZ() : b.MinZ()));
    return placed;
}

void SolidObject::RefreshPolyhedron() {
    if (m_mesh) m_mesh.reset(CSGPolyhedron());
}

void SolidObject::TransformPolyhedron() {
    // Writes the placement into the mesh vertices, so each further call applies it again.
    if (m_mesh) m_mesh->Transform(PlacementMatrix());
}

// The solid keeps ownership; the pointer goes stale once the mesh is dropped, replaced or
// refreshed. A null result is not remembered, so the next call tries again.
CCSGPolyhedron* SolidObject::EnsurePolyhedron() {
    if (!m_mesh) m_mesh.reset(CSGPolyhedron());
    return m_mesh.get();
}

void SolidObject::SetPolyhedron(std::unique_ptr<CCSGPolyhedron> mesh) { m_mesh = std::move(mesh); }

void SolidObject::DropPolyhedron() { m_mesh.reset(); }

void SolidObject::SetBox(const Bound& box) { m_box = std::make_unique<Bound>(box); }

void SolidObject::SetExtrusion(std::unique_ptr<CSldInfExtrusion> feature) { m_extrusion = std::move(feature); }

void SolidObject::SetRevolution(std::unique_ptr<CSldInfRevolution> feature) { m_revolution = std::move(feature); }

CMat4 SolidObject::PlacementMatrix() const { return CMat4(m_placement); }
