// Stores of compound entities (groups, texts, silhouettes, contours), attribute access and
// making entities drawn. Reports go through TsKrnlReport under the names given.
#pragma once
#include <cstdint>

#include "tessaron/internal/types.h"

struct TsCtrList;

// Stores a new group (flag word 0xc) and makes the listed entities its members.
// Result: the group's identifier; -1 store failure, -2 an unknown, drawn or member entity
// (error 39), -3 a vector or local system (error 2), -4 an open group (error 67).
int32_t TsKrnlGenGroup(int count, const int32_t* ids);
// Stores a text entity from a text packet; the identifier for a construction text, 0 for a
// drawn one; -1 attributes (fatal 45), -2 store (fatal 35).
int32_t TsKrnlGenText(const void* packet, int32_t packetLen, uint32_t flags);
// Stores a silhouette over member copies of the list's elements.
int32_t TsKrnlGenSil(TsCtrList* list, int32_t marker, uint32_t flags);
// Stores a contour over member copies of the list's one loop; -1 on failure.
int32_t TsKrnlGenContour(TsCtrList* list, uint32_t flags);

// One value of the current attribute block (index 7 into `dval`).
int TsKrnlGlobalAtt(int index, int32_t* ival, double* dval);
int TsKrnlSet_ATTR(int index, int32_t ival, double dval);
int TsKrnlModAttr(int index, int32_t ival, double dval, int count, const int32_t* ids);
// Makes each listed entity drawn (BOM points only while the BOM-point flag is set).
int TsKrnlFixEntity(int count, const int32_t* ids);
// The BOM-point flag (initially 1).
int TsKrnlBomPointFlag();
void TsKrnlSetBomPointFlag(int value);
