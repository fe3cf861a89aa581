/*
 * Keeps one set of process-wide modelling resources alive for as long as it has users. The first
 * acquire builds the NURBS renderer, the set of deleted primitives and the CSG engine, and hands
 * raw pointers to them to the code that uses them. The release that brings the count back to zero
 * tears them down.
 */
#include "KernelShared.h"

#include <GL/glu.h>

#include <memory>
#include <set>

#include "CCSGEngine.h"
#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "NURBSErrors.h"
#include "NURBSRenderer.h"
#include "PickHandles.h"

namespace mriso {
namespace {

int g_users = 0;
GLUnurbs* g_nurbs = nullptr;
std::unique_ptr<std::set<SolidObject*>> g_deletedPrims;
std::unique_ptr<CCSGEngine> g_csgEngine;

void GLAPIENTRY nurbsError(GLenum code) { ReportNURBSError(code); }

}  // namespace

void KernelShared::acquire() {
    if (g_users++ > 0) return;
    g_nurbs = gluNewNurbsRenderer();
    // GLU returns null when it cannot make a renderer; then no callback is set and null is shared.
    if (g_nurbs) gluNurbsCallback(g_nurbs, GLU_ERROR, reinterpret_cast<_GLUfuncptr>(nurbsError));
    ShareNURBSRenderer(g_nurbs);
    g_deletedPrims = std::make_unique<std::set<SolidObject*>>();
    CMRISO13584::m_deletedPrims = g_deletedPrims.get();
    g_csgEngine = std::make_unique<CCSGEngine>();
    CCSGEngine::SetCurrent(g_csgEngine.get());
}

void KernelShared::release() {
    if (g_users == 0 || --g_users > 0) return;
    ShareNURBSRenderer(nullptr);
    if (g_nurbs) gluDeleteNurbsRenderer(g_nurbs);
    g_nurbs = nullptr;
    CMRISO13584::m_deletedPrims = nullptr;
    g_deletedPrims.reset();
    g_csgEngine.reset();
    // The scene's objects and the display lists naming them are gone with the last facade.
    PickHandles::clear();
}

int KernelShared::users() { return g_users; }

GLUnurbs* KernelShared::nurbsRenderer() { return g_nurbs; }

}  // namespace mriso
