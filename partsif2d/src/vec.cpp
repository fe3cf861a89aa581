// Vector operations in extended precision.
#include <cmath>

#include "tessaron/internal/vec.h"

namespace {
using LD = long double;
// Intermediate results stay in long double and are rounded to double once, in dbl(). Since ld()
// copies the operands before a result is written, out may be the same point as an input.
struct V {
    LD x, y, z;
};
V ld(const TsPoint& p) { return {p.x, p.y, p.z}; }
TsPoint dbl(const V& v) { return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)}; }
LD extLen(const V& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
V extCross(const V& a, const V& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
}  // namespace

// Copies in ascending order, so dst must not begin inside src behind its first point. A count of 0
// or less copies nothing and returns 0, whereas TsKrnlVpack returns -1 for it.
int TsKrnlVcpy(int count, const TsPoint* src, TsPoint* dst) {
    if (!src || !dst) return -1;
    for (int i = 0; i < count; ++i) dst[i] = src[i];
    return 0;
}

int TsKrnlVadd(const TsPoint* a, const TsPoint* b, TsPoint* out) {
    if (!a || !b || !out) return -1;
    V va = ld(*a), vb = ld(*b);
    *out = dbl({va.x + vb.x, va.y + vb.y, va.z + vb.z});
    return 0;
}

int TsKrnlVsub(const TsPoint* a, const TsPoint* b, TsPoint* out) {
    if (!a || !b || !out) return -1;
    V va = ld(*a), vb = ld(*b);
    *out = dbl({va.x - vb.x, va.y - vb.y, va.z - vb.z});
    return 0;
}

int TsKrnlVcrs(const TsPoint* a, const TsPoint* b, TsPoint* out) {
    if (!a || !b || !out) return -1;
    *out = dbl(extCross(ld(*a), ld(*b)));
    return 0;
}

int TsKrnlVdot(const TsPoint* a, const TsPoint* b, double* out) {
    if (!a || !b || !out) return -1;
    V va = ld(*a), vb = ld(*b);
    *out = static_cast<double>(va.x * vb.x + va.y * vb.y + va.z * vb.z);
    return 0;
}

// The length is written even when the return is 3, which marks a length within tc::Tol.
int TsKrnlVlen(const TsPoint* a, double* out) {
    if (!a || !out) return -1;
    LD l = extLen(ld(*a));
    *out = static_cast<double>(l);
    return l <= tc::Tol ? 3 : 0;
}

// A vector no longer than tc::Tol gives 3 and leaves *out unwritten, which also rules out a
// division by zero.
int TsKrnlVunt(const TsPoint* a, TsPoint* out) {
    if (!a || !out) return -1;
    V v = ld(*a);
    LD l = extLen(v);
    if (l <= tc::Tol) return 3;
    *out = dbl({v.x / l, v.y / l, v.z / l});
    return 0;
}

int TsKrnlVscl(const double* factor, const TsPoint* a, TsPoint* out) {
    if (!factor || !a || !out) return -1;
    LD f = *factor;
    V v = ld(*a);
    *out = dbl({f * v.x, f * v.y, f * v.z});
    return 0;
}

int TsKrnlVdst(const TsPoint* p, const TsPoint* q, double* out) {
    if (!p || !q || !out) return -1;
    V a = ld(*p), b = ld(*q);
    LD l = extLen({a.x - b.x, a.y - b.y, a.z - b.z});
    *out = static_cast<double>(l);
    return l <= tc::Tol ? 3 : 0;
}

// Compares axis by axis: points that differ by tc::Tol on all three axes still count as equal,
// although they are about 1.73 times tc::Tol apart. Returns 0 for equal and 1 for different.
int TsKrnlVequ(const TsPoint* p, const TsPoint* q) {
    if (!p || !q) return -1;
    return (std::fabs(p->x - q->x) <= tc::Tol && std::fabs(p->y - q->y) <= tc::Tol && std::fabs(p->z - q->z) <= tc::Tol)
               ? 0
               : 1;
}

// The length of the cross product is |a| |b| sin(angle), so opposite directions count as parallel
// too: (1, 0, 0) and (-3, 0, 0) give 0 and the result is 2. The result 3 means that one vector is
// too short to have a direction.
int TsKrnlVpar(const TsPoint* a, const TsPoint* b) {
    if (!a || !b) return -1;
    V va = ld(*a), vb = ld(*b);
    if (extLen(va) <= tc::Tol || extLen(vb) <= tc::Tol) return 3;
    return extLen(extCross(va, vb)) < tc::Tol ? 2 : 0;
}

int TsKrnlVpack(int count, const double* x, const double* y, const double* z, TsPoint* out) {
    if (!x || !y || !z || !out || count <= 0) return -1;
    for (int i = 0; i < count; ++i) out[i] = {x[i], y[i], z[i]};
    return 0;
}

int TsKrnlDcpy(int count, const double* src, double* dst) {
    if (!src || !dst) return -1;
    for (int i = 0; i < count; ++i) dst[i] = src[i];
    return 0;
}

int TsKrnlFillInt(int count, int32_t value, int32_t* dst) {
    if (!dst || count <= 0) return -1;
    for (int i = 0; i < count; ++i) dst[i] = value;
    return 0;
}
