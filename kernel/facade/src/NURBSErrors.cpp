/*
 * Logs a GLU error against the NURBS curve being drawn, or against its surface if no curve is set.
 */
#include <GL/glu.h>

#include "CBRepNURBSCurve.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "NURBSErrors.h"

namespace mriso {

void ReportNURBSError(unsigned code) {
    const auto* bytes = gluErrorString(code);
    // gluErrorString gives null for an unknown code, which must not reach the %s below.
    const char* text = bytes ? reinterpret_cast<const char*>(bytes) : "";
    const CBRepNURBSTrimmedSurface* face = CMRISO13584::m_currentNURBSSurface;
    if (!CMRISO13584::m_logRenderErrors || !face) return;
    if (const CBRepNURBSCurve* curve = CMRISO13584::m_currentNURBSCurve)
        LogWarning("curve  : %6d %s", curve->SerialNumber(), text);
    else
        LogWarning("surface: %6d %6d %s", face->SerialNumber(), face->SourceId(), text);
}

}  // namespace mriso
