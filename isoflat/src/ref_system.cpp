/*
 * Turns components along a reference system's axes into one world vector, by summing its scaled
 * unit columns.
 */
#include "ref_system.h"

namespace isoflat {

namespace {

CVec3 unitColumn(const CMat4& m, int col) {
    CVec3 v(m.M(0, col), m.M(1, col), m.M(2, col));
    // Keeps a scaled matrix from stretching offsets: a column (0, 2, 0) counts as (0, 1, 0).
    v.Normalize();
    return v;
}

}  // namespace

CVec3 ToWorldDirection(const CMat4& refSystem, double a, double b, double c) {
    const CVec3 x = unitColumn(refSystem, 0);
    const CVec3 y = unitColumn(refSystem, 1);
    const CVec3 z = unitColumn(refSystem, 2);
    return (x * a + y * b) + z * c;
}

}  // namespace isoflat
