// Circles and arcs: from radius and angles, through three points, of a radius through two
// points, and their inverse.
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/construct.h"
#include "tessaron/internal/messages.h"

using namespace tg;

// Writes four points: centre, start, end and the centre plus the placement's Z. TsKrnlArcData
// reads the same layout back. Nothing is stored in out unless the turn to global succeeds.
int TsKrnlArcRad(const double* r, const TsPlacement* pl, const double* s, const double* e, TsPoint* out) {
    if (!r || !pl || !s || !e || !out) return -1;
    // The negated test refuses NaN as well as zero and negative radii.
    if (!(*r > 0)) return -1;
    double a = once(tc::toRad(*s)), b = once(tc::toRad(*e));
    // Keeps the end from lying before the start: 350 and 10 degrees become 350 and 370. Equal
    // angles stay equal.
    if (a > b) b += tc::TwoPi;
    if (a >= tc::TwoPi && b > tc::TwoPi) {
        a -= tc::TwoPi;
        b -= tc::TwoPi;
    }
    TsPoint pts[3] = {{0, 0, 0}, {*r * std::cos(a), *r * std::sin(a), 0}, {*r * std::cos(b), *r * std::sin(b), 0}};
    if (!toGlobal(*pl, pts, 3)) return 1;
    out[0] = pts[0];
    out[1] = pts[1];
    out[2] = pts[2];
    out[3] = add(pts[0], pl->ax[2]);
    return 0;
}

// In the frame S, p[0] is the origin, p[1] lies on X at d and p[2] lies on the positive Y side, so
// the arc from p[0] through p[1] to p[2] runs counterclockwise about S's Z.
int TsKrnlArcThru3(const TsPoint* p, TsPoint* centre, double* radius, TsPlacement* pl, TsPoint* out) {
    if (!p || !out) return -1;
    TsPlacement S;
    if (TsKrnlCs3Pnt(&p[0], &p[1], &p[2], nullptr, nullptr, &S) != 0) return 1;
    TsPoint q[3] = {p[0], p[1], p[2]};
    if (!toLocal(S, q, 3)) return 1;
    double d = q[1].x, x3 = q[2].x, y3 = q[2].y;
    TsPoint u;
    // u.y shrinks towards 0 as p[2] nears the line through the other two; the centre formula below
    // divides by y3.
    if (!unit(sub(q[2], q[1]), &u) || std::fabs(u.y) < tc::Tol) return 1;
    // The point equidistant from all three. With (0, 0), (4, 0) and (0, 2) it is (2, 1), and the
    // radius is the root of 5.
    TsPoint C = global(S, {d / 2, (x3 * x3 - d * x3 + y3 * y3) / (2 * y3), 0});
    double r = dist(C, p[0]);
    TsPlacement own;
    if (!unit(sub(p[0], C), &own.ax[0])) return 1;
    // The returned placement keeps S's Z but has X running from the centre to p[0], so the start
    // lies at angle 0.
    own.ax[2] = S.ax[2];
    own.ax[1] = cross(own.ax[2], own.ax[0]);
    own.org = C;
    // Both ends are copied before out[0] is written, so out may be the same array as p.
    TsPoint end = p[2], start = p[0];
    out[0] = C;
    out[1] = start;
    out[2] = end;
    out[3] = add(C, S.ax[2]);
    if (centre) *centre = C;
    if (radius) *radius = r;
    if (pl) *pl = own;
    return 0;
}

// Circle r1 is about the origin, circle r2 about (d, 0). A touching pair gives the same point
// twice; 2 means concentric, apart or one inside the other.
int TsKrnlIntrCirLoc(double r1, double r2, double d, TsPoint* out) {
    if (!out) return -1;
    if (std::fabs(r1 - r2) - tc::Tol > d || d < tc::Tol || d > r1 + r2 + tc::Tol) return 2;
    if (std::fabs(d - (r1 + r2)) < tc::Tol || r2 + d - r1 < tc::Tol) {
        out[0] = out[1] = {r1, 0, 0};
        return 0;
    }
    if (d + r1 - r2 < tc::Tol) {
        out[0] = out[1] = {-r1, 0, 0};
        return 0;
    }
    // x is where the common chord cuts the centre line. Radii 4 and 3 at distance 5 give x = 3.2
    // and h = 2.4.
    double x = (r1 * r1 - r2 * r2) / (2 * d) + d / 2;
    double h2 = r1 * r1 - x * x;
    if (h2 < 0) return -1;
    double h = std::sqrt(h2);
    // The point with positive y comes first; TsKrnlArcR3p relies on that order.
    out[0] = {x, h, 0};
    out[1] = {x, -h, 0};
    return 0;
}

// Reads pts[1] to pts[3] and overwrites all four. P1 and P2 are the arc's ends, while P3 only
// picks the side of the centre and which of the two arcs is kept.
int TsKrnlArcR3p(const double* r, TsPoint* pts) {
    if (!r || !pts) return -1;
    TsPoint P1 = pts[1], P2 = pts[2], P3 = pts[3];
    TsPlacement S;
    if (TsKrnlCs3Pnt(&P1, &P2, &P3, nullptr, nullptr, &S) != 0) return -1;
    double d = local(S, P2).x;
    TsPoint m[2];
    if (TsKrnlIntrCirLoc(*r, *r, d, m) != 0) return 1;
    TsPoint C = global(S, m[0]);
    TsPoint axisPt = add(C, S.ax[2]);
    TsPlacement own;
    if (TsKrnlCsAxis(&C, &axisPt, &P1, nullptr, &own) != 0) return 1;
    TsPoint l2 = local(own, P2), l3 = local(own, P3);
    double a2 = TsKrnlPolarRad(l2.x, l2.y), a3 = TsKrnlPolarRad(l3.x, l3.y);
    TsPoint start = P1, end = P2;
    // P1 is at angle 0 here. If P3 lies beyond P2, the arc must run from P2 to P1 to pass P3's
    // direction. With r = 5, P1 (0, 0), P2 (6, 0) and P3 (3, 10), a2 is about 74 and a3 about 217
    // degrees, so the ends swap.
    if (a3 > a2) std::swap(start, end);
    pts[0] = C;
    pts[1] = start;
    pts[2] = end;
    pts[3] = axisPt;
    return 0;
}

// X is laid through the start point, so an arc built from 30 to 90 degrees comes back as 0 to 60
// in its own placement.
int TsKrnlArcData(const TsPoint* pk, double* r, double* s, double* e, TsPlacement* pl) {
    if (!pk) return -1;
    TsPlacement own;
    if (TsKrnlCsAxis(&pk[0], &pk[3], &pk[1], nullptr, &own) != 0) return -1;
    double rad = dist(pk[0], pk[1]);
    if (rad <= tc::Tol) return 1;
    TsPoint ls = local(own, pk[1]), le = local(own, pk[2]);
    double a = TsKrnlPolarRad(ls.x, ls.y), b = TsKrnlPolarRad(le.x, le.y);
    if (b < a) b += tc::TwoPi;
    if (a >= tc::TwoPi && b > tc::TwoPi) {
        a -= tc::TwoPi;
        b -= tc::TwoPi;
    }
    a = tc::toDeg(a);
    b = tc::toDeg(b);
    // Coinciding ends mean a full circle, not an empty arc.
    if (std::fabs(b - a) < tc::Tol) b = 360.0;
    if (r) *r = rad;
    if (s) *s = a;
    if (e) *e = b;
    if (pl) *pl = own;
    return 0;
}

int TsKrnlPntOnArc(const TsPlacement* pl, const TsPoint* p, double s, double e, double r) {
    if (!pl || !p) return -1;
    TsPoint q = local(*pl, *p);
    // With equal angles the direction test is skipped and the radius alone decides.
    if (std::fabs(e - s) > tc::Tol) {
        double c = tc::toDeg(TsKrnlPolarRad(q.x, q.y));
        if (c < s && std::fabs(c - s) > tc::Tol) return 2;
        if (c > e && std::fabs(c - e) > tc::Tol) return 2;
    }
    if (std::fabs(len(q) - r) > tc::Tol) return 2;
    return 0;
}

int TsKrnlPntInArcpl(const TsPoint* vec, int count, const TsPoint* pts) {
    if (!vec || !pts) return -1;
    TsPlacement S;
    if (TsKrnlCsAxis(&vec[0], &vec[1], nullptr, nullptr, &S) != 0) {
        TsKrnlReport(tl::Error, 49, "TsKrnlPntInArcpl");
        return 1;
    }
    for (int i = 0; i < count; ++i)
        if (std::fabs(local(S, pts[i]).z) > 2e-10) return 1;
    return 0;
}

// Works in place: three points on the arc go in, then centre, start, end and axis point come out,
// so p needs room for four.
int TsKrnlArc3Pnt(TsPoint* p, double tol, double* r) {
    if (!p || !r) return -1;
    TsPoint dir;
    if (!unit(sub(p[2], p[0]), &dir)) return 2;
    double h = len(cross(sub(p[1], p[0]), dir));
    // h is the middle point's distance from the chord. With tol 1, a rise of 0.05 counts as
    // straight and gives 2.
    if (h <= tc::Tol || h < 0.1 * tol) return 2;
    TsPlacement S;
    int rc = TsKrnlCs3Pnt(&p[0], &p[1], &p[2], nullptr, nullptr, &S);
    if (rc == 2) return 2;
    if (rc != 0) return 1;
    TsPoint l1 = local(S, p[1]), l2 = local(S, p[2]);
    TsPoint u;
    if (!unit(sub(l2, l1), &u) || std::fabs(u.y) <= tc::Tol) return 1;
    double x1 = l1.x, x2 = l2.x, y2 = l2.y;
    TsPoint C = global(S, {x1 / 2, (x2 * x2 - x1 * x2 + y2 * y2) / (2 * y2), 0});
    *r = dist(C, p[0]);
    TsPoint P0 = p[0], P2 = p[2];
    p[0] = C;
    p[1] = P0;
    p[2] = P2;
    p[3] = add(C, S.ax[2]);
    return 0;
}
