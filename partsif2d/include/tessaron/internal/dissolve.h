// Dissolving: polygons become their edges, conics chains of arcs and lines within a tolerance
// of the curve, and member lists of contours, silhouettes and hatches name only lines, circles
// and arcs. Pieces are new entities with a copy of the dissolved entity's entry.
#pragma once
#include <cstdint>
#include <vector>

#include "tessaron/internal/types.h"

using TsIdList = std::vector<int32_t>;

// Dissolves every drawn entity: 0 when all succeeded, else 1 after error 5.
int TsKrnlModDbEnt();
// Number of pieces listed (made, without a list), or -1.
int DISSOLVE_PGN(int32_t id, TsIdList* list);
// 0 success, 1 failure.
int DISSOLVE_ELL(int32_t id, TsIdList* list);
int DISSOLVE_HYP(int32_t id, TsIdList* list);
int DISSOLVE_PAR(int32_t id, TsIdList* list);
int TsKrnlDissolveSil(int32_t id, const TsEntry& entry);
int TsKrnlDissolveHat(int32_t id, const TsEntry& entry);
int DISS_ELEM(const std::vector<int32_t>& members, TsIdList* out, bool* changed);

// Conic tolerances.
inline double ellipseTolerance(double a, double b) { return b * b / (500.0 * a); }
