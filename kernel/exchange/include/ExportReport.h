// What the writers met during one model-file export of the facade, for the facade to hand on to
// its caller. The facade resets it when an export starts.
#pragma once
#include "MRISOExport.h"

namespace mriso::exchange {

struct ExportReport {
    int solidsLeftOut = 0;  // solids that could not be written (an edge on more than two triangles ...)
    int emptySolids = 0;    // solids without volume (a Boolean result with nothing left), written as nothing
    // The distance within which the solids of a STEP file treat points as one, declared by the
    // file: the protocol's value for the model's size, raised where a solid's size needs a coarser one.
    double stepPrecision = 0;
};

MRISO_API ExportReport& CurrentReport();

}  // namespace mriso::exchange
