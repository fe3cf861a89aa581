// Offsets, displacements and direction components come in the current reference system; the
// kernel takes them in world coordinates.
#pragma once
#include "CMat4.h"
#include "CVec3.h"

namespace isoflat {

// a·X + b·Y + c·Z with X, Y, Z the normalised first three columns of the reference-system matrix
// (its translation does not apply to directions and offsets).
CVec3 ToWorldDirection(const CMat4& refSystem, double a, double b, double c);

}  // namespace isoflat
