// Storing hatches and the member copies that hatches, silhouettes and contours own.
#pragma once
#include <cstdint>
#include <vector>

#include "tessaron/internal/types.h"

struct TsCtrList;

// Member flag word for a composite stored with `flags`: (flags AND 0x6) OR 0x10.
inline uint32_t TsMemberFlags(uint32_t flags) { return (flags & 0x6u) | tf::Member; }
// Stores member copies of the list's elements (points as they stand in the list, attributes 0);
// their identifiers, a 0 after each loop, are appended to `ids` when given. 0, or 1 at the first
// failure (fatal 38 or 35 under DUP_ENT).
int DUP_ENT(TsCtrList& list, uint32_t flags, std::vector<int32_t>* ids);
// Stores a hatch over the (read, closed, planar) list: angle and spacing, the local system's
// record, member identifiers. The hatch's identifier, or -1.
int32_t TsKrnlGenHatch(const double* params, int32_t lcs, TsCtrList& list, uint32_t flags);
