/*
 * Collects the faults of exported solids, both as counts by kind and as a list.
 */
#include "ExportReport.h"

namespace mriso::exchange {

// All callers share this one object, so its counts carry over until they are reset.
ExportReport& CurrentReport() {
    static ExportReport report;
    return report;
}

void ExportReport::Note(SolidFault::Kind kind, double volume, double whole, int side) {
    switch (kind) {
    case SolidFault::Kind::Empty: ++emptySolids; break;
    case SolidFault::Kind::Flat: ++flatSolids; break;
    case SolidFault::Kind::Open: ++solidsLeftOut; break;
    case SolidFault::Kind::InsideOut: ++insideOutSolids; break;
    case SolidFault::Kind::Sliver: ++slivers; break;
    case SolidFault::Kind::FoldsBack: ++foldedSolids; break;
    case SolidFault::Kind::PastBox: ++pastBox; break;
    }
    // The entity must be set before the call, as it is stored with the fault.
    faults.push_back({entity, kind, volume, whole, side});
}

}  // namespace mriso::exchange
