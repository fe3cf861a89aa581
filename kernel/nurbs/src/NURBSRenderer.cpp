/*
 * Keeps two GLU renderer pointers without owning them; the installed one wins, and installing null
 * falls back to the shared one.
 */
#include "NURBSRenderer.h"

namespace {
GLUnurbs* g_installed = nullptr;
GLUnurbs* g_shared = nullptr;
}  // namespace

GLUnurbs* NURBSRenderer() { return g_installed ? g_installed : g_shared; }

GLUnurbs* SharedNURBSRenderer() { return g_shared; }

void ShareNURBSRenderer(GLUnurbs* renderer) { g_shared = renderer; }

GLUnurbs* SetNURBSRenderer(GLUnurbs* renderer) {
    GLUnurbs* previous = g_installed;
    g_installed = renderer;
    return previous;
}
