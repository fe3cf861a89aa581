// The frame of a STEP physical file written by the kernel: the header section and the records
// that follow the solids (units, contexts, product structure), for AP203 (protocol 0) and AP214
// (protocols 1 and 2, which differ in the schema version only).
#pragma once
#include <ctime>
#include <iosfwd>
#include <vector>

#include "MRISOExport.h"

namespace mriso::step {

// "ISO-10303-21;" up to "DATA;". A protocol outside 0..2 writes no FILE_SCHEMA line.
MRISO_API void WriteHeader(std::ostream& out, int protocol, const std::tm& utc);

// The distance accuracy a file of the protocol declares for a model of the usual size.
MRISO_API double DefaultPrecision(int protocol);

// The records numbered from last + 3, then "ENDSEC;" and "END-ISO-10303-21;". The shape items
// are the MANIFOLD_SOLID_BREP ids, the styled items the STYLED_ITEM ids (AP214 only); without
// shape items the shape representation and its definition are left out, without styled items
// the presentation (their ids stay unused). The declared distance accuracy is precision, the
// protocol's own text where it is 0 or the protocol's value. A protocol outside 0..2 writes nothing.
MRISO_API void WriteClosing(std::ostream& out, int protocol, int last, const std::vector<int>& shapeItems,
                            const std::vector<int>& styledItems, const std::tm& utc, double precision = 0);

}  // namespace mriso::step
