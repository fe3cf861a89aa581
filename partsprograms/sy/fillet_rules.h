// Fillets of a line: a fillet between square corners takes as much of each line it meets as its
// radius, so a line rounded at both ends keeps at least twice the radius and a line rounded at one
// end at least the radius. A larger radius draws fillets that cross each other or run past the
// line's far end (or, at some radii, fails in the 2D routine, naming no value).
#pragma once
#include <cstdint>

namespace tivrend::sy {

// Refuses for the routine fillets V(k) = r larger than `room` (within the numbers' rounding), the
// share of the line they may take, named as `roomName` ("V(26)/2"): "the fillets V(24) = 30 must be
// at most V(26)/2 = 20: <why>".
void requireFilletsWithin(const char* routine, int32_t k, double r, const char* roomName, double room, const char* why);

// A line of the length `length` filleted by `radius` where the view takes fillets up to the line's
// length: a radius of exactly its length lets the first fillet take the whole line and leaves the
// second none to round (the 2D routine fails). Refuses that coincidence for the routine, naming
// both ("V(64)", "V(23) + V(20) - V(32)"); other radii, and 0 (no fillets), pass.
void refuseFilletTakingLine(const char* routine, const char* radiusName, double radius, const char* lineName,
                            double length);

}  // namespace tivrend::sy
