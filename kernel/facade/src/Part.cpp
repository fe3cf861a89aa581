/*
 * Holds one part: the construction entities in m_tdb, the fixed ones in m_cad, an optional
 * imported solid and the placement applied to them all. Drawing multiplies the placement into the
 * OpenGL matrix, while the exports hand it down as an argument. The cad flag of the export methods
 * picks the database, and exportedImport decides for exports, bounds and counts alike whether the
 * imported solid belongs to it.
 */
#include "Part.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "CBRepSolid.h"
#include "CMRISO13584.h"
#include "CStyleSurface.h"
#include "GLMatrix.h"
#include "KernelShared.h"
#include "PartStyles.h"
#include "SolidObject.h"

namespace {
constexpr double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Part::Part()
    : m_tdb(std::make_unique<TDB>()), m_cad(std::make_unique<TDB>()), m_bound(std::make_unique<Bound>()),
      m_NURBSDeviation(theISOEngine ? theISOEngine->DefaultNURBSDeviation() : 0.1) {
    std::memcpy(m_placement, kIdentity, sizeof m_placement);
    mriso::buildPartStyles(*this);
}

Part::~Part() = default;

void Part::draw(bool tdb, bool cad, bool solid) {
    glGetError();
    // The renderer is shared, so the tolerance is set on each draw; otherwise the value left by
    // another part would apply.
    if (GLUnurbs* nurbs = mriso::KernelShared::nurbsRenderer())
        gluNurbsProperty(nurbs, GLU_PARAMETRIC_TOLERANCE, static_cast<float>(m_NURBSDeviation));
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(m_placement);
    if (tdb) m_tdb->draw();
    if (cad) m_cad->draw();
    if (solid && m_importedSolid) m_importedSolid->DrawDaten();
    glGetError();
    glPopMatrix();
}

void Part::updateBound() {
    Bound b = m_tdb->bound();
    b.Enclose(m_cad->bound());
    if (const auto* imported = dynamic_cast<const CBRepSolid*>(m_importedSolid.get()))
        b.Enclose(imported->PlacedBound());
    // The placement comes last, since the boxes joined above are all in the part's own
    // coordinates.
    b.Transform(m_placement);
    *m_bound = b;
}

void Part::drawSldInf(bool tdb, bool cad) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(m_placement);
    if (tdb) m_tdb->drawSldInf();
    if (cad) m_cad->drawSldInf();
    glPopMatrix();
}

void Part::updateVertexPoints() { m_tdb->updateVertexPoints(); }

// a turns about z, b about x and c about y. The present placement is multiplied in last, so
// successive calls build on one another, whereas setPlacement replaces it.
void Part::place(double x, double y, double z, double a, double b, double c, bool markTransformed) {
    mriso::GLMatrix m;
    m.translate(x, y, z);
    m.rotate(c, 0, 1, 0);
    m.rotate(b, 1, 0, 0);
    m.rotate(a, 0, 0, 1);
    m.multiply(m_placement);
    for (int i = 0; i < 16; ++i) m_placement[i] = m.data()[i];
    if (markTransformed) m_transformed = true;
}

void Part::setPlacement(const CMat4& m) { m.Copy(m_placement); }

CStyleSurface* Part::findSurfaceStyle(const char* name) const { return mriso::findStyleNoCase(*this, name); }

void Part::addSurfaceStyle(std::unique_ptr<CStyleSurface> style) { m_surfaceStyles.push_back(std::move(style)); }

void Part::evaluateCSG() {
    if (theISOEngine && theISOEngine->CSGAborted())
        theISOEngine->CSGValid(false);
    else
        m_cad->evaluateCSG();
}

// The counterpart of evaluateCSG for m_tdb; an abort already raised marks the result invalid and
// skips the evaluation.
void Part::evaluateCSGConstruction() {
    if (theISOEngine && theISOEngine->CSGAborted())
        theISOEngine->CSGValid(false);
    else
        m_tdb->evaluateCSG();
}

void Part::exportSAT(SATRecords& bodies, SATRecords& records, bool cad) {
    const CMat4 placement(m_placement);
    // m_tdb is passed false, the value with which a group leaves out its invisible entities; m_cad
    // is passed true.
    if (cad)
        m_cad->exportSAT(bodies, records, placement, true);
    else
        m_tdb->exportSAT(bodies, records, placement, false);
    // The solid of a STEP import belongs to the part's fixed entities, as in the STEP output.
    if (exportedImport(cad)) m_importedSolid->ExportSAT(bodies, records, placement);
}

void Part::exportVRML(std::ostream& out) {
    const CMat4 placement(m_placement);
    m_cad->exportVRML(out, placement);
    if (exportedImport(true)) m_importedSolid->ExportVRML(out, placement);
}

// Null for the construction database, for a missing import and for an import that is no
// SolidObject. A non-null result is what allows the callers to use m_importedSolid.
const SolidObject* Part::exportedImport(bool cad) const {
    return cad ? dynamic_cast<const SolidObject*>(m_importedSolid.get()) : nullptr;
}

Bound Part::exportBound(bool cad) const {
    Bound b = (cad ? m_cad : m_tdb)->bound();
    if (const auto* imported = dynamic_cast<const CBRepSolid*>(exportedImport(cad))) b.Enclose(imported->PlacedBound());
    // An empty bound is returned as it is, so that the caller can still recognise it as empty.
    if (!b.IsEmpty()) b.Transform(m_placement);
    return b;
}

double Part::exportShortestEdge(bool cad, double longerThan) const {
    const CMat4 placement(m_placement);
    double shortest = (cad ? m_cad : m_tdb)->shortestEdgeSTEP(placement, longerThan, cad);
    if (const SolidObject* imported = exportedImport(cad))
        shortest = std::min(shortest, imported->ShortestEdgeSTEP(placement, longerThan));
    return shortest;
}

int Part::exportedSolids(bool cad) const {
    return (cad ? m_cad : m_tdb)->rootGroup()->countSolids() + (exportedImport(cad) ? 1 : 0);
}

int Part::exportSTEP(std::ostream& out, int lastId, std::vector<int>& items, std::vector<int>& styledItems, bool cad) {
    int running = lastId;
    m_surfaceStyles.forEachMade([&](CStyleSurface& style) {
        if (!style.m_used) return;
        const int last = style.ExportSTEP(out, running, 0, styledItems);
        // A return of 0 or less leaves the number where it was, so the entities below continue
        // from the last style that moved it.
        if (last > 0) running = last;
    });
    const CMat4 placement(m_placement);
    running = cad ? m_cad->exportSTEP(out, placement, running, items, styledItems, true)
                  : m_tdb->exportSTEP(out, placement, running, items, styledItems, false);
    // The solid of a STEP import belongs to the part's fixed entities.
    if (exportedImport(cad)) running = m_importedSolid->ExportSTEP(out, placement, running + 1, items, styledItems);
    return running;
}
