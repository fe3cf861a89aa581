// Ellipses, hyperbolas and parabolas: points from parameters and angles, and the inverses.
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/construct.h"

using namespace tg;

namespace {

// Curve points in the conic's own system at polar angle t (radians); false at infinity.
bool ellPoint(double a, double b, double t, TsPoint* out) {
    // t is the true polar angle about the centre, not the ellipse parameter, and a is the larger
    // half axis. For a = 5, b = 3, e2 is 0.64; t = 0 gives rho 5 and a right angle gives 3.
    double e2 = std::fabs(a * a - b * b) / (a * a);
    double c = std::cos(t);
    double den = 1 - e2 * c * c;
    if (std::fabs(den) <= tc::Tol) return false;
    double rho = std::sqrt(std::fabs(b * b / den));
    *out = {rho * c, rho * std::sin(t), 0};
    return true;
}

bool hypPoint(double a, double b, double t, TsPoint* out) {
    // Polar form about the focus at (c, 0). For a = 3, b = 4, c is 5; t = pi gives den 8 and rho
    // 2, which is the vertex (3, 0). The denominator vanishes along an asymptote's direction.
    double c = std::sqrt(a * a + b * b);
    double den = a - c * std::cos(t);
    if (std::fabs(den) <= tc::Tol) return false;
    double rho = b * b / den;
    *out = {c + rho * std::cos(t), rho * std::sin(t), 0};
    return true;
}

bool parPoint(double f, double t, TsPoint* out) {
    // Polar form about the focus (f, 0) with the vertex at the origin. At t = pi, rho is f; at t =
    // 0 the ray runs along the axis and never meets the curve.
    double den = 1 - std::cos(t);
    if (std::fabs(den) <= tc::Tol) return false;
    double rho = 2 * f / den;
    *out = {f + rho * std::cos(t), rho * std::sin(t), 0};
    return true;
}

// Start and end in radians: each brought into range once, the end after the start.
void spanOnce(double sDeg, double eDeg, double* s, double* e) {
    *s = once(tc::toRad(sDeg));
    *e = once(tc::toRad(eDeg));
    if (*s > *e) *e += tc::TwoPi;
    if (*s >= tc::TwoPi && *e > tc::TwoPi) {
        *s -= tc::TwoPi;
        *e -= tc::TwoPi;
    }
}

// The system of a hyperbola or parabola: X along `axis`, origin `origin`.
bool conicSystem(const TsPoint& origin, const TsPoint& towards, TsPlacement* pl) {
    // The data fix only X, so the plane comes from a helper direction, X plus global Y. For an X
    // within the global XY plane, Z is then global Z or its opposite; focusAngles may still turn
    // it over.
    TsPoint X, aux, Z;
    if (!unit(sub(towards, origin), &X)) return false;
    TsPoint h = add(X, {0, 1, 0});
    // An X along global Y makes the helper parallel to X or zero, which would leave no cross
    // product; adding global X gets out of that.
    if (!unit(h, &aux) || TsKrnlVpar(&aux, &X) != 0) {
        TsPoint h2 = add(h, {1, 0, 0});
        if (!unit(h2, &aux)) return false;
    }
    if (!unit(cross(X, aux), &Z)) return false;
    pl->ax[0] = X;
    pl->ax[1] = cross(Z, X);
    pl->ax[2] = Z;
    pl->org = origin;
    return true;
}

// Angles of start and end about the focus; start > end swaps the sense (Y and Z negated).
void focusAngles(const TsPoint& ls, const TsPoint& le, double fx, double* s, double* e, TsPlacement* pl) {
    double a = tc::toDeg(TsKrnlPolarRad(ls.x - fx, ls.y));
    double b = tc::toDeg(TsKrnlPolarRad(le.x - fx, le.y));
    // Negating both Y and Z keeps the system right-handed and turns an angle t into 360 - t. So
    // 200 and 100 become 160 and 260, and the start point stays the start.
    if (a > b) {
        a = 360 - a;
        b = 360 - b;
        pl->ax[1] = mul(-1, pl->ax[1]);
        pl->ax[2] = mul(-1, pl->ax[2]);
    }
    *s = a;
    *e = b;
}

}  // namespace

// Writes centre, major end, minor end, start, a point between and the end, in the order
// TsKrnlEllData expects. An a smaller than b is refused.
int TsKrnlEllPnts(double a, double b, const TsPlacement* pl, double s, double e, TsPoint* out) {
    if (!pl || !out) return -1;
    if (a <= tc::Tol || b <= tc::Tol || a < b) return -1;
    double rs, re;
    spanOnce(s, e, &rs, &re);
    double mid = (rs + re) / 2;
    // For a full ellipse start and end coincide, and the mean of equal angles would be the start
    // itself. TsKrnlEllData tells a full ellipse by a middle point that differs from the start,
    // hence the fixed angle of 135 degrees.
    if (std::fabs(re - rs) < tc::Tol || std::fabs(re - rs - tc::TwoPi) < tc::Tol) mid = 2.356194490192345;
    TsPoint p[6] = {{0, 0, 0}, {a, 0, 0}, {0, b, 0}};
    if (!ellPoint(a, b, rs, &p[3]) || !ellPoint(a, b, mid, &p[4]) || !ellPoint(a, b, re, &p[5])) return -1;
    if (!toGlobal(*pl, p, 6)) return -1;
    for (int i = 0; i < 6; ++i) out[i] = p[i];
    return 0;
}

// Takes two points, already local when pl is null, and returns their polar angles in degrees.
int TsKrnlEllAngles(const TsPoint* pts, double a, double b, const TsPlacement* pl, double* s, double* e) {
    if (!pts || !s || !e) return -1;
    if (a <= tc::Tol) return -1;
    double ang[2];
    for (int i = 0; i < 2; ++i) {
        TsPoint q = pl ? local(*pl, pts[i]) : pts[i];
        // y is recomputed from x, so a point slightly off the curve gets the angle of the curve
        // point; the absolute value covers an x just beyond a. With a = 5, b = 3, x = 3 and a
        // negative q.y, y is -2.4.
        double y = b * std::sqrt(std::fabs(1 - q.x * q.x / (a * a)));
        if (q.y < 0) y = -y;
        ang[i] = tc::toDeg(TsKrnlPolarRad(q.x, y));
    }
    // Only coinciding angles gain a turn, standing for the full ellipse; an end angle below the
    // start is returned as it is.
    if (std::fabs(ang[1] - ang[0]) < tc::Tol) ang[1] += 360;
    *s = ang[0];
    *e = ang[1];
    return 0;
}

// Writes centre, vertex, start and end. The angles are taken about the focus; 1 means that an
// angle does not reach this branch.
int TsKrnlHypPnts(double a, double b, const TsPlacement* pl, double s, double e, TsPoint* out) {
    if (!pl || !out) return -1;
    if (a <= tc::Tol || b <= tc::Tol) return -1;
    // Half the opening between the asymptotes: about 53.13 degrees for a = 3, b = 4, so angles
    // between 53.13 and 306.87 meet the curve.
    double th = std::atan2(b, a);
    double rs = tc::toRad(s), re = tc::toRad(e);
    while (rs < -tc::Tol) rs += tc::TwoPi;
    while (re < -tc::Tol) re += tc::TwoPi;
    if (re < rs) re += tc::TwoPi;
    if (rs >= tc::TwoPi && re > tc::TwoPi) {
        rs -= tc::TwoPi;
        re -= tc::TwoPi;
    }
    bool sOk = th < rs && rs < tc::TwoPi - th;
    // The end may have gained a turn above, so its range is also tested one turn on: 260 to 100
    // has become 260 to 460.
    bool eOk = (th < re && re < tc::TwoPi - th) || (th + tc::TwoPi < re && re < 2 * tc::TwoPi - th);
    if (!sOk || !eOk) return 1;
    TsPoint p[4] = {{0, 0, 0}, {a, 0, 0}};
    if (!hypPoint(a, b, rs, &p[2]) || !hypPoint(a, b, re, &p[3])) return -1;
    if (!toGlobal(*pl, p, 4)) return -1;
    for (int i = 0; i < 4; ++i) out[i] = p[i];
    return 0;
}

// Writes vertex, focus, start and end. A start or end along the axis, at 0 or 360 degrees, has no
// curve point and gives -1.
int TsKrnlParPnts(double f, const TsPlacement* pl, double s, double e, TsPoint* out) {
    if (!pl || !out) return -1;
    double rs, re;
    spanOnce(s, e, &rs, &re);
    TsPoint p[4] = {{0, 0, 0}, {f, 0, 0}};
    if (!parPoint(f, rs, &p[2]) || !parPoint(f, re, &p[3])) return -1;
    if (!toGlobal(*pl, p, 4)) return -1;
    for (int i = 0; i < 4; ++i) out[i] = p[i];
    return 0;
}

int TsKrnlEllData(const TsPoint* pk, double* a, double* b, double* s, double* e, TsPlacement* pl) {
    if (!pk) return -1;
    TsPlacement S;
    if (TsKrnlCs3Pnt(&pk[0], &pk[1], &pk[2], nullptr, nullptr, &S) != 0) return 1;
    TsPoint l[6] = {pk[0], pk[1], pk[2], pk[3], pk[4], pk[5]};
    if (!toLocal(S, l, 6)) return 1;
    double as = tc::toDeg(TsKrnlPolarRad(l[3].x, l[3].y));
    double ae = tc::toDeg(TsKrnlPolarRad(l[5].x, l[5].y));
    // Equal angles are ambiguous, so the middle point decides: distinct from the start it means a
    // full turn, otherwise the span stays empty. Unequal angles such as 300 and 30 become 300 and
    // 390.
    if (std::fabs(ae - as) >= tc::Tol) {
        if (as > ae) ae += 360;
    } else if (!eq(pk[3], pk[4])) {
        ae += 360;
    }
    if (a) *a = l[1].x;
    if (b) *b = l[2].y;
    if (s) *s = as;
    if (e) *e = ae;
    if (pl) *pl = S;
    return 0;
}

int TsKrnlHypData(const TsPoint* pk, double* a, double* b, double* s, double* e, TsPlacement* pl) {
    if (!pk) return -1;
    TsPlacement S;
    if (!conicSystem(pk[0], pk[1], &S)) return 1;
    TsPoint v = local(S, pk[1]), ls = local(S, pk[2]), le = local(S, pk[3]);
    double av = v.x;
    // b follows from any curve point except the vertex, where den is 0, so the end point is used
    // if the start is the vertex.
    TsPoint from = eq(pk[2], pk[1]) ? le : ls;
    double den = from.x * from.x - av * av;
    if (!(den > 0)) return 1;
    // The hyperbola equation solved for b. With av = 3 and the point (5, 16/3), den is 16 and bv
    // is 4.
    double bv = std::sqrt(from.y * from.y * av * av / den);
    double c = std::sqrt(av * av + bv * bv);
    double as, ae;
    // This may turn S over, so S is copied to pl only afterwards; ls and le were made local before
    // the turn.
    focusAngles(ls, le, c, &as, &ae, &S);
    if (a) *a = av;
    if (b) *b = bv;
    if (s) *s = as;
    if (e) *e = ae;
    if (pl) *pl = S;
    return 0;
}

int TsKrnlParData(const TsPoint* pk, double* f, double* s, double* e, TsPlacement* pl) {
    if (!pk) return -1;
    TsPlacement S;
    if (!conicSystem(pk[0], pk[1], &S)) return 1;
    double fv = local(S, pk[1]).x;
    double as, ae;
    // Both points are made local before the call can change S.
    focusAngles(local(S, pk[2]), local(S, pk[3]), fv, &as, &ae, &S);
    if (f) *f = fv;
    if (s) *s = as;
    if (e) *e = ae;
    if (pl) *pl = S;
    return 0;
}

// Angles are in radians and the points stay in the ellipse's own system. A failure part way leaves
// the earlier points written.
int TsKrnlConPtCalcEll(double a, double b, int count, const double* angles, TsPoint* out) {
    if (!angles || !out || count < 1 || a <= tc::Tol || b <= tc::Tol) return -1;
    for (int i = 0; i < count; ++i)
        if (!ellPoint(a, b, angles[i], &out[i])) return -1;
    return 0;
}

int TsKrnlConPtCalcHyp(double a, double b, int count, const double* angles, TsPoint* out) {
    if (!angles || !out || count < 1) return -1;
    for (int i = 0; i < count; ++i)
        if (!hypPoint(a, b, angles[i], &out[i])) return -1;
    return 0;
}

// A count of 0 succeeds here, while the ellipse and hyperbola versions answer -1.
int TsKrnlConPtCalcPar(double f, int count, const double* angles, TsPoint* out) {
    if (!angles || !out) return -1;
    for (int i = 0; i < count; ++i)
        if (!parPoint(f, angles[i], &out[i])) return -1;
    return 0;
}
