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

// Generation of the hatch lines (end of a part session with hatching asked for).
struct TsIntr;

// Box of the first loop's elements in the hatch frame: smallest x, y and largest x, y.
struct TsHatBox {
    double x0 = 1.7976931348623157e308, y0 = 1.7976931348623157e308;
    double x1 = -1.7976931348623157e308, y1 = -1.7976931348623157e308;
};
void HAT_BOX_ADD(double x, double y, TsHatBox& box);
void HAT_BOX(const TsCtrList& list, TsHatBox& box);
// The attributes and entry of the lines of one hatch.
TsEntry TsKrnlHatchLineEntry(const TsEntry& hatch);
// Hatches one scan line (p1 -> p2 in the hatch frame): stores the pieces inside the boundary as
// lines. 0, or 1 after error 5 under HAT_LINES.
int HAT_LINES(TsCtrList& list, std::vector<TsIntr>& crossings, const TsPlacement& frame, const TsPoint& p1,
              const TsPoint& p2, const TsEntry& lineEntry);
// Replaces every drawn hatch by its lines. `dissolve` (may be null) is run first so that the
// members are lines, circles and arcs. 0, or 1 after error 5 under GEN_HATCH.
int GEN_HATCH(int (*dissolve)() = nullptr);
