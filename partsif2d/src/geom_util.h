// Small value helpers over TsPoint for the geometry sources (doubles; the vector family of
// vec.h is used where extended precision matters).
#pragma once
#include <cmath>

#include "tessaron/internal/vec.h"

namespace tg {
inline TsPoint add(const TsPoint& a, const TsPoint& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline TsPoint sub(const TsPoint& a, const TsPoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline TsPoint mul(double f, const TsPoint& a) { return {f * a.x, f * a.y, f * a.z}; }
inline double dot(const TsPoint& a, const TsPoint& b) {
    double r;
    TsKrnlVdot(&a, &b, &r);
    return r;
}
inline TsPoint cross(const TsPoint& a, const TsPoint& b) {
    TsPoint r;
    TsKrnlVcrs(&a, &b, &r);
    return r;
}
inline double len(const TsPoint& a) {
    double r;
    TsKrnlVlen(&a, &r);
    return r;
}
inline double dist(const TsPoint& a, const TsPoint& b) {
    double r;
    TsKrnlVdst(&a, &b, &r);
    return r;
}
inline bool unit(const TsPoint& a, TsPoint* out) { return TsKrnlVunt(&a, out) == 0; }
inline bool eq(const TsPoint& a, const TsPoint& b) { return TsKrnlVequ(&a, &b) == 0; }
// Local to global and back with the record's own origin.
inline bool toGlobal(const TsPlacement& pl, TsPoint* pts, int n) {
    return TsKrnlCs2gcs(&pl, &pl.org, pts, n, pts) == 0;
}
inline bool toLocal(const TsPlacement& pl, TsPoint* pts, int n) { return TsKrnlGcs2cs(&pl, &pl.org, pts, n, pts) == 0; }
inline TsPoint global(const TsPlacement& pl, TsPoint p) {
    toGlobal(pl, &p, 1);
    return p;
}
inline TsPoint local(const TsPlacement& pl, TsPoint p) {
    toLocal(pl, &p, 1);
    return p;
}
// Brings an angle in radians into range once: one full turn added below -1e-10.
inline double once(double t) { return t < -tc::Tol ? t + tc::TwoPi : t; }
}  // namespace tg
