// Contour lists: loops of element identifiers with their kinds and the elements' points, built
// from identifiers, groups, contours, silhouettes and hatches; closure check with chaining and
// orientation, planarity, reversal. A list owns everything it holds (containers), so it is
// released on every path when it goes out of scope.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "tessaron/internal/types.h"

// One loop: element identifiers and their kinds, in loop order.
struct TsLoop {
    std::vector<int32_t> ids;
    std::vector<int32_t> kinds;
    int count() const { return static_cast<int>(ids.size()); }
};

struct TsCtrList {
    std::vector<TsLoop> loops;
    std::vector<TsPoint> pool;   // the points of all elements, element after element in loop order
    std::vector<int32_t> first;  // per element over all loops: its first point in the pool
    std::vector<int32_t> npts;   // per element: its number of points
    int elements() const;
    TsPoint* pts(int element) { return pool.data() + first[element]; }
};

// Kind filter: word 0 flag bits (0x1 groups, 0x2 contours, 0x4 silhouettes, 0x8 hatches are
// replaced by their members; 0x10 drops marked entities); word kind + 1: 0 not allowed,
// 1 taken, 2 dropped.
using TsKindFilter = std::array<int32_t, 19>;
TsKindFilter TsKrnlFilter(int32_t bits, std::initializer_list<int32_t> taken,
                          std::initializer_list<int32_t> dropped = {});

// Expands identifiers into `loop` (appending). 0; -1 not found or failure; or the first kind
// that is not allowed. Any nonzero result adds error 5 under TsKrnlGetEtyp_LST.
int TsKrnlGetEtyp_LST(uint32_t mask, const TsKindFilter& filter, const int32_t* ids, int count, TsLoop& loop);
int TsKrnlEntInGroup(int32_t group, int* count);
// Each identifier one loop (PGN, CIR, ELL alone; CTR and GRP expanded). 0, -1, -2 not found
// (56 under name), or a refused kind (118 under name).
int TsKrnlIdsToCtr(const int32_t* ids, int count, TsCtrList& list, const char* name);
// Reads the points of every element; 1 on failure (points released).
int TsKrnlReadDpnt(TsCtrList& list);
// 0 every loop closed (chained and oriented), 1 a loop not closed (error 97), 2 failure.
int TsKrnlCheckCtr(TsCtrList& list);
int SORT_EL(int firstIndex, int loopNo, TsCtrList& list, std::vector<int>& inversions);
int INV_ELEM(TsCtrList& list, const std::vector<int>& inversions);
// Reverses one element's points in place; 1 for a kind without reversal.
int TsKrnlInvPoints(int32_t kind, int count, TsPoint* pts);
int TsKrnlCtrFindElem(const TsCtrList& list, int index, int* loop, int* position);
// The placement of the first circle or arc; 2 when there is none; 1 after error 49.
int TsKrnlMakeCs(TsCtrList& list, TsPlacement* out);
// 0 planar, 1 usable but not planar (warning recorded), 2 failure.
int TsKrnlCtrPlanar(TsCtrList& list);
int TsKrnlPntsPlanar(int count, const TsPoint* pts, TsPlacement* out);
int TsKrnlReadSilDat(int32_t id, TsCtrList& list);
int TsKrnlReadHatDat(int32_t id, TsCtrList& list, std::vector<unsigned char>& packet);
// Reverses the stored entities of one loop.
int TsKrnlInvdir(const TsLoop& loop);
void TsKrnlFreeCtrPnts(TsCtrList& list);
