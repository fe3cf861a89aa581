#include "NURBSRenderer.h"

#include "KernelShared.h"

namespace {
GLUnurbs* g_installed = nullptr;
}

GLUnurbs* NURBSRenderer() { return g_installed ? g_installed : mriso::KernelShared::nurbsRenderer(); }

GLUnurbs* SetNURBSRenderer(GLUnurbs* renderer) {
    GLUnurbs* previous = g_installed;
    g_installed = renderer;
    return previous;
}
