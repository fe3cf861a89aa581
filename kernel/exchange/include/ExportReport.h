// What the writers met during one model-file export of the facade, for the facade to hand on to
// its caller. The facade resets it when an export starts.
#pragma once
#include "MRISOExport.h"

namespace mriso::exchange {

struct ExportReport {
    int solidsLeftOut = 0;  // solids that could not be written (an edge on more than two triangles ...)
};

MRISO_API ExportReport& CurrentReport();

}  // namespace mriso::exchange
