/*
 * Holds what the solid primitives share: a shape in local coordinates and a matrix, m_placement,
 * that puts it in place. Drawing multiplies that matrix onto the modelview stack and then, by the
 * current surface model, calls the derived class's drawParametric or draws the NURBS faces. A
 * derived constructor sets the placement first, then builds its sweep from a profile and calls
 * localiseOutline last.
 */
#include "PrimitiveSolid.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <type_traits>

#include "CBRepContur.h"
#include "CBRepHolePolygon.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CMat4.h"
#include "CSldInf.h"
#include "Contur.h"
#include "EngineContext.h"

namespace mriso {

void QuadricDeleter::operator()(GLUquadric* q) const { gluDeleteQuadric(q); }

// The settings stay with the quadric, so drawing code just passes it on. The result is empty when
// GLU cannot make one.
Quadric newQuadric() {
    Quadric q(gluNewQuadric());
    if (q) {
        gluQuadricNormals(q.get(), GLU_SMOOTH);
        gluQuadricTexture(q.get(), GL_FALSE);
        gluQuadricOrientation(q.get(), GLU_OUTSIDE);
        gluQuadricDrawStyle(q.get(), GLU_FILL);
    }
    return q;
}

}  // namespace mriso

PrimitiveSolid::PrimitiveSolid(double x, double y, double z, int cadFlag, int id, int styleNumber)
    : SolidObject(x, y, z, cadFlag, id, styleNumber) {}

PrimitiveSolid::PrimitiveSolid(const PrimitiveSolid& other) : SolidObject(other) {
    for (const auto& face : other.m_faces) {
        // Only NURBS faces are kept; a clone of any other kind is dropped.
        auto* copy = face->Clone();
        // Owns the clone until the cast has decided, so that a dropped one is deleted.
        std::unique_ptr<std::remove_pointer_t<decltype(copy)>> owner(copy);
        if (auto* nurbs = dynamic_cast<CBRepNURBSTrimmedSurface*>(copy)) {
            owner.release();
            m_faces.emplace_back(nurbs);
        }
    }
}

PrimitiveSolid::~PrimitiveSolid() = default;

void PrimitiveSolid::DrawDaten() {
    PushPickNames();
    SolidObject::DrawDaten();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Changes the modelview matrix for all that drawParametric does; the pop below also takes back
    // any shift left there.
    glMultMatrixd(m_placement);
    if (usesCurveStyle()) ApplyCurveStyle();
    switch (CurrentSurfaceModel()) {
    case 0: drawParametric(); break;
    case 1:
        for (auto& face : m_faces) face->Draw();
        break;
    default: break;
    }
    glPopMatrix();
    PopPickNames();
}

void PrimitiveSolid::Transform(const CMat4& m) {
    SolidObject::Transform(m);
    DropPolyhedron();
}

// Takes over a face made with new.
void PrimitiveSolid::addFace(CBRepNURBSTrimmedSurface* face) { m_faces.emplace_back(face); }

std::unique_ptr<CBRepHolePolygon> PrimitiveSolid::profileFace(std::vector<std::unique_ptr<BasisPrimitiv>> segments,
                                                              std::unique_ptr<Contur>& contour) {
    contour = std::make_unique<Contur>();
    // Segments go in at the front: add the last first.
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) contour->AddSegment(it->get());
    contour->ComputeBounds();
    CBRepContur loop(contour.get());
    auto face = std::make_unique<CBRepHolePolygon>();
    face->SetOuterContour(&loop);
    return face;
}

// The matrix is stored by columns, as GL reads it, with 0, 0, 0, 1 as its last row. t.y, for
// instance, lands in m_placement[4 * 3 + 1], element 13.
void PrimitiveSolid::setPlacementColumns(const CVec3& x, const CVec3& y, const CVec3& z, const CVec3& t) {
    const CVec3* columns[4] = {&x, &y, &z, &t};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) m_placement[4 * c + r] = (*columns[c])[r];
        m_placement[4 * c + 3] = c == 3 ? 1.0 : 0.0;
    }
}

// Outlines are built from placed points, so the inverse placement brings them back to local
// coordinates. Both the placement and the extrusion or revolution must be set before the call.
void PrimitiveSolid::localiseOutline() {
    const CMat4 toLocal = PlacementMatrix().generalInverse();
    if (CSldInfSketched* f = Extrusion()) f->MapOutline(toLocal);
    if (CSldInfSketched* f = Revolution()) f->MapOutline(toLocal);
}

// A wire sphere of radius 1 about the current modelview origin, with a quadric made and deleted on
// each call.
void DrawSphere() {
    GLUquadric* q = gluNewQuadric();
    if (!q) return;
    gluQuadricNormals(q, GLU_SMOOTH);
    gluQuadricTexture(q, GL_FALSE);
    gluQuadricOrientation(q, GLU_OUTSIDE);
    gluQuadricDrawStyle(q, GLU_LINE);
    gluSphere(q, 1, 20, 20);
    gluDeleteQuadric(q);
}
