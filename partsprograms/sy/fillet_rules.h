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

}  // namespace tivrend::sy
