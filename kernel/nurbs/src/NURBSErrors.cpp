/*
 * Turns a GLU error code into a logged warning that names the current curve, or the current face
 * when no curve is set.
 */
#include <GL/glu.h>

#include "CBRepNURBSCurve.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "Diagnostics.h"
#include "NURBSDrawState.h"
#include "NURBSErrors.h"

namespace mriso {

namespace nurbs {
CBRepNURBSTrimmedSurface* currentSurface = nullptr;
CBRepNURBSCurve* currentCurve = nullptr;
bool logRenderErrors = false;
bool importingSTEP = false;
}  // namespace nurbs

void ReportNURBSError(unsigned code) {
    const auto* bytes = gluErrorString(code);
    // gluErrorString gives null for a code it does not know; the empty text keeps %s valid.
    const char* text = bytes ? reinterpret_cast<const char*>(bytes) : "";
    const CBRepNURBSTrimmedSurface* face = nurbs::currentSurface;
    // A current curve alone is not enough: without a face nothing is logged.
    if (!nurbs::logRenderErrors || !face) return;
    if (const CBRepNURBSCurve* curve = nurbs::currentCurve)
        LogWarning("curve  : %6d %s", curve->SerialNumber(), text);
    else
        LogWarning("surface: %6d %6d %s", face->SerialNumber(), face->SourceId(), text);
}

}  // namespace mriso
