// Arcs of a given radius tangent to two elements (lines, circles, arcs). Mode 0 constructs and
// checks that the tangent points lie on the elements; mode 1 constructs and trims the elements
// to the tangent points. The arc packet (centre, tangent point on the first element, tangent
// point on the second, axis point) always sweeps less than 180 degrees. Results: 0 success,
// a positive code after the routine's own report, -1 an internal failure.
#pragma once
#include <cstdint>

#include "tessaron/internal/types.h"

namespace tfm {
constexpr int Check = 0, Trim = 1;
}

// Readers over stored entities (they write the trimmed elements back in mode 1).
int TsKrnlF2lN(int mode, int32_t line1, int32_t line2, double r, TsPoint* out4, const char* name);
int TsKrnlFlaN(int mode, int32_t id1, int32_t k1, int32_t id2, int32_t k2, double r, TsPoint* out4, const char* name);
int TsKrnlF2aN(int mode, int32_t id1, int32_t k1, int32_t id2, int32_t k2, double r, TsPoint* out4, const char* name);

// The constructions over points; in mode 1 with result 0 they move the elements' points.
int TsKrnlF2l(int mode, TsPoint* l1, TsPoint* l2, double r, TsPoint* out4, const char* name);
int TsKrnlFla(int mode, TsPoint* e1, int32_t k1, TsPoint* e2, int32_t k2, double r, TsPoint* out4, const char* name);
int TsKrnlF2a(int mode, TsPoint* c1, int32_t k1, TsPoint* c2, int32_t k2, double r, TsPoint* out4, const char* name);
