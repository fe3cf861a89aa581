// Intersections of lines, circles and arcs. Each routine gives exactly one point and tells by
// its result whether the point lies on both elements.
#pragma once
#include "tessaron/internal/types.h"

// Two lines: 0 on both segments, 1 outside the first only, 2 outside the second only, 3 outside
// both (the crossing of the unbounded lines is given for 0-3), 4 parallel (error 3), 5 failure
// (errors 49 or 90).
int TsKrnlIntr2lin(const TsPoint* l1, const TsPoint* l2, TsPoint* out);
// A line and a circle or arc: 0 found, 1 not coplanar (33), 2 off the line (86), 3 off the arc
// (87), 4 off both, 5 no intersection (3) or split candidates (126), 6 failure.
int TsKrnlIntrLinarcN(const TsPoint* line, const TsPoint* cir, TsPoint* out);
// Two circles or arcs: 0 found, 1 not on the elements (82, 110, 111, 126), 2 not coplanar (62),
// 3 no system (59), 4 no intersection (3), 5 failure.
int TsKrnlIntr2arc(const TsPoint* c1, int32_t k1, const TsPoint* c2, int32_t k2, TsPoint* out);
int TsKrnlLinCrossX(double length, const TsPoint* a, const TsPoint* b, TsPoint* out);
// Readers for PNTI2E: 0 a point, 1 no point, 2 failure.
int TsKrnlPntI2Lin(int32_t id1, int32_t id2, TsPoint* out);
int TsKrnlPntILinArc(int32_t lineId, int32_t cirId, TsPoint* out);
int TsKrnlPntI2Arc(int32_t id1, int32_t k1, int32_t id2, int32_t k2, TsPoint* out);
