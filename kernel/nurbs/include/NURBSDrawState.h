// What the NURBS drawing keeps while it runs: the face and the curve being drawn (the render-error
// routine names them), whether render errors are logged, and whether a STEP import is building
// the faces (its trimming curves are kept as the file gives them). The facade's statics of the
// same meaning (m_currentNURBSSurface, m_logRenderErrors, m_importingSTEP ...) refer to these.
#pragma once
#include "MRISOExport.h"

class CBRepNURBSTrimmedSurface;
class CBRepNURBSCurve;

namespace mriso::nurbs {

MRISO_API extern CBRepNURBSTrimmedSurface* currentSurface;
MRISO_API extern CBRepNURBSCurve* currentCurve;
MRISO_API extern bool logRenderErrors;
MRISO_API extern bool importingSTEP;

}  // namespace mriso::nurbs
