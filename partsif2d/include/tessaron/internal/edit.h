// Transformations of stored entities: copies (TsKrnlDupmod) and changes in place (TsKrnlModent)
// of every kind, and the placements made from elements for mirrors and reference positions.
#pragma once
#include <cstdint>

#include "tessaron/internal/types.h"

struct TsLoop;

// Transformation kinds.
namespace tt {
constexpr int Move = 0;          // by a vector (one point: the displacement)
constexpr int Rotate = 1;        // by a placement record (see MODPKT)
constexpr int MirrorLine = 2;    // across a line (two points)
constexpr int MirrorRecord = 3;  // in the XY plane of a placement record
}  // namespace tt

// Transforms points in place. `vec` holds the displacement (type 0) or the line's two points
// (type 2); `pl` the record (types 1 and 3). Error 1 for a wrong combination.
int MODPKT(int type, const TsPoint* vec, const TsPlacement* pl, int count, TsPoint* pts);
// Stores a transformed copy of entity `id`; 0 and its identifier, 1 on failure.
int TsKrnlDupmod(int type, int32_t id, uint32_t flags, int32_t group, double level, int32_t* newId, const TsPoint* vec,
                 const TsPlacement* pl);
// Transforms entity `id` in place; 0, 1 on failure.
int TsKrnlModent(int type, int32_t id, const TsPoint* vec, const TsPlacement* pl);
// A placement from one, two or three elements: 0; -1 unreadable; 1 wrong count; 2 no plane (59);
// 3 kinds that do not fit (58).
int MAT_FROM_ELEM(const TsLoop& loop, TsPlacement* out);
// The reference position from a point and two directions (points, lines or vectors); 1 on failure.
int TsKrnlPv2mat(const TsLoop& loop, TsPlacement* out);
