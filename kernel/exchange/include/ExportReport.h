// What the writers met during one model-file export of the facade, for the facade to hand on to
// its caller. The facade resets it when an export starts.
#pragma once
#include "MRISOExport.h"

namespace mriso::exchange {

struct ExportReport {
    int solidsLeftOut = 0;  // solids (or pieces of a mesh solid) that could not be written: an edge on
                            // more than two triangles, a mesh piece that does not close ...
    int emptySolids = 0;    // solids with nothing left (a Boolean result), written as nothing
    int flatSolids = 0;     // solids (or pieces of a mesh solid) without volume, left out
    int stepSolids = 0;     // MANIFOLD_SOLID_BREPs written: a mesh solid in pieces writes one a piece
    // The distance within which the solids of a STEP file treat points as one, declared by the
    // file: the protocol's value for the model's size, raised where a solid's size needs a coarser one.
    double stepPrecision = 0;
};

MRISO_API ExportReport& CurrentReport();

}  // namespace mriso::exchange
