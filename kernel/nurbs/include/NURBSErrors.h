// The error routine of the shared NURBS renderer: while render errors are logged, a warning
// naming the trim curve or the face being drawn and GLU's text of the error.
#pragma once
#include "MRISOExport.h"

namespace mriso {

MRISO_API void ReportNURBSError(unsigned code);

}  // namespace mriso
