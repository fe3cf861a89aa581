// Packets: the data of point-based entities (points in global coordinates), and the
// operations that store, replace and read them. Reports go through TsKrnlReport.
#pragma once
#include "tessaron/internal/types.h"

// Characteristic-point selectors.
namespace tsel {
constexpr int Centre = 0, Start = 1, End = 2;
}

// Number of points in an entity's packet; error 42 and 0 for kinds without points.
int TsKrnlDefPntCnt(int32_t id, int32_t kind);
// Whether every coordinate of the points is a finite number.
bool TsKrnlFinitePoints(int count, const TsPoint* pts);
// Stores a new entity of kind 1..8 or 14 from `count` points with the current attributes.
// For LIN and VEC the marker becomes 1 when both points are equal. A point with a coordinate that
// is not finite is refused (error 5).
int TsKrnlPutPktent(int32_t* id, uint32_t flags, int32_t kind, int count, const TsPoint* pts, int32_t marker);
// Replaces the points of an entity; with marker 0 and a non-degenerate result the marker word stays.
// Points that are not finite are refused (error 5) and the entity keeps its points.
int TsKrnlModPktent(int32_t id, int32_t kind, int count, const TsPoint* pts, int32_t marker);
// Reads a packet of at most `count` points (fatal 38 when it cannot).
int TsKrnlGetpktENT(int32_t id, int count, TsPoint* pts);
// The characteristic point of a stored entity (error 30 for a selector the kind lacks).
int TsKrnlGetpkt(int selector, int32_t kind, int32_t id, TsPoint* out);
int TsKrnlPktPnt(int selector, int32_t kind, int count, const TsPoint* pts, TsPoint* out);
// The start (1) or end (2) point inside a packet; null and error 2 otherwise.
TsPoint* GET_PKT(int selector, int count, int32_t kind, TsPoint* pts);
