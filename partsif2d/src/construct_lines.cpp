// Feet of perpendiculars, tangents from a point and between circles, and chamfers.
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/construct.h"
#include "tessaron/internal/intersect.h"
#include "tessaron/internal/messages.h"

using namespace tg;

namespace {

bool circleData(const TsPoint* c, double* r, double* s, double* e, TsPlacement* pl) {
    return TsKrnlArcData(c, r, s, e, pl) == 0;
}

// Touching point of the tangent from (d, 0) to a circle of radius r about the origin.
bool tanPnt(double r, double d, TsPoint* out) {
    // The point has to lie outside the circle by more than the tolerance. The result is the
    // touching point with positive y: r = 3 and d = 5 give (1.8, 2.4).
    if (r <= tc::Tol || r - tc::Tol >= d) return false;
    double x = r * r / d;
    double h2 = r * r - r * r * r * r / (d * d);
    // Close to the circle, rounding can push the square slightly below 0; that counts as 0.
    if (h2 < 0) {
        if (h2 <= -tc::Tol) return false;
        h2 = 0;
    }
    *out = {x, std::sqrt(h2), 0};
    return true;
}

bool sqrtArg(double v, double* out) {
    if (v < 0) return false;
    *out = std::sqrt(v);
    return true;
}

// Touching points of the common tangent in the frame of the first circle (second at (d, 0)).
bool tan2Cir(bool inner, double r1, double r2, double d, TsPoint* t1, TsPoint* t2) {
    double y1, y2;
    // An inner tangent crosses the centre line between the circles, o from the first centre and m
    // from the second, in the ratio of the radii. Radii 2 and 1 at distance 6 give o = 4, m = 2,
    // x1 = 1 and x2 = 5.5, with the touching points on opposite sides of the line.
    if (inner || std::fabs(r1 - r2) + tc::Tol >= d) {
        double h = r1 + r2;
        if (!(h < d) || !(h > tc::Tol)) return false;
        double o = r1 * d / h, m = d * r2 / h;
        if (std::fabs(o) <= tc::Tol || std::fabs(m) <= tc::Tol) return false;
        double x1 = r1 * r1 / o, x2 = d - r2 * r2 / m;
        if (!sqrtArg(r1 * r1 - x1 * x1, &y1) || !sqrtArg(r2 * r2 - (x2 - d) * (x2 - d), &y2)) return false;
        *t1 = {x1, -y1, 0};
        *t2 = {x2, y2, 0};
        return true;
    }
    // Outer tangents of unequal circles meet on the centre line at d + l; l is negative when the
    // second circle is larger. Radii 2 and 1 at distance 6 give l = 6. Equal radii would divide by
    // 0, and their tangents are parallel, so they are handled below.
    if (std::fabs(r1 - r2) >= tc::Tol) {
        double l = r2 * d / (r1 - r2);
        if (std::fabs(d + l) <= tc::Tol || std::fabs(l) <= tc::Tol) return false;
        double x1 = r1 * r1 / (d + l), x2 = d + r2 * r2 / l;
        if (!sqrtArg(r1 * r1 - x1 * x1, &y1) || !sqrtArg(r2 * r2 - (x2 - d) * (x2 - d), &y2)) return false;
        *t1 = {x1, -y1, 0};
        *t2 = {x2, -y2, 0};
        return true;
    }
    *t1 = {0, -r1, 0};
    *t2 = {d, -r2, 0};
    return true;
}

}  // namespace

// Result 3 means that the point is off the element's plane. For a line, 2 means that the foot lies
// beyond its ends, but out is still written; for an arc, 2 leaves out untouched.
int TsKrnlFootPnt(const TsPoint* p, int32_t kind, const TsPoint* el, TsPoint* out) {
    if (!p || !el || !out) return -1;
    if (kind == tk::LIN) {
        const TsPoint &A = el[0], &B = el[1];
        TsPlacement S;
        // A line alone fixes no plane, so a helper point beside B supplies one. The first helper
        // fails for a line along global Y, where it falls on the line itself; the second is then
        // off it.
        TsPoint y1 = add(B, {0, 10, 0}), y2 = add(B, {10, 10, 0});
        if (TsKrnlCs3Pnt(&A, &B, &y1, nullptr, nullptr, &S) != 0 &&
            TsKrnlCs3Pnt(&A, &B, &y2, nullptr, nullptr, &S) != 0)
            return 1;
        TsPoint q = local(S, *p);
        if (std::fabs(q.z) > 3e-10) return 3;
        *out = global(S, {q.x, 0, 0});
        double l = dist(A, B);
        return (q.x < -tc::Tol || q.x > l + tc::Tol) ? 2 : 0;
    }
    if (kind == tk::CIR || kind == tk::ARC) {
        double r, s, e;
        TsPlacement pl;
        if (!circleData(el, &r, &s, &e, &pl)) return 1;
        TsPoint q = local(pl, *p);
        if (std::fabs(q.z) > tc::Tol) return 3;
        double t = TsKrnlPolarRad(q.x, q.y);
        // Both ends of the arc are excluded.
        if (kind == tk::ARC && !(t > tc::toRad(s) && t < tc::toRad(e))) return 2;
        *out = global(pl, {r * std::cos(t), r * std::sin(t), 0});
        return 0;
    }
    return 1;
}

// Drops the centre onto the line, then carries that foot along its ray from the centre to the
// circle. A foot beyond the line's ends already stops here with 2.
int TsKrnlTouchPnt(const TsPoint* cir, int32_t kind, const TsPoint* line, TsPoint* out) {
    if (!cir || !line || !out) return -1;
    TsPoint F;
    if (int r = TsKrnlFootPnt(&cir[0], tk::LIN, line, &F); r != 0) return r;
    return TsKrnlFootPnt(&F, kind, cir, out);
}

// pts[0] is the given point and pts[1] receives the touching point. Of the two tangents it takes
// the one that, run from the point, continues in the circle's counterclockwise sense, so reversing
// the axis point cir[3] selects the other.
int TsKrnlLinptc(const TsPoint* cir, int32_t kind, TsPoint* pts) {
    if (!cir || !pts) return -1;
    double r, s, e;
    TsPlacement pl;
    if (!circleData(cir, &r, &s, &e, &pl)) return 2;
    const TsPoint P = pts[0];
    double d;
    if (TsKrnlVdst(&P, &cir[0], &d) != 0 || r + tc::Tol > d) {
        TsKrnlReport(tl::Error, 150, "LINPTC");
        return 1;
    }
    if (std::fabs(local(pl, P).z) > tc::Tol) {
        TsKrnlReport(tl::Error, 149, "LINPTC");
        return 1;
    }
    TsPlacement S;
    // X runs from the centre to P, which puts P at (d, 0) as tanPnt expects.
    if (TsKrnlCsAxis(&cir[0], &cir[3], &P, nullptr, &S) != 0) return 2;
    TsPoint t;
    if (!tanPnt(r, d, &t)) {
        TsKrnlReport(tl::Error, 150, "LINPTC");
        return 1;
    }
    t = global(S, t);
    // s and e count from the arc's own X axis, so the test needs pl and not S.
    if (kind == tk::ARC && TsKrnlPntOnArc(&pl, &t, s, e, r) != 0) {
        TsKrnlReport(tl::Error, 152, "LINPTC");
        return 1;
    }
    pts[1] = t;
    return 0;
}

// The line from out[0] to out[1] follows the sense of both circles, each taken counterclockwise
// about its own axis. out is written only after both arc tests pass.
int TsKrnlLint2c(const TsPoint* c1, int32_t k1, const TsPoint* c2, int32_t k2, TsPoint* out) {
    if (!c1 || !c2 || !out) return -1;
    double r1, s1, e1, r2, s2, e2;
    TsPlacement p1, p2;
    if (!circleData(c1, &r1, &s1, &e1, &p1) || !circleData(c2, &r2, &s2, &e2, &p2)) return 2;
    TsPlacement S;
    if (TsKrnlCsAxis(&c1[0], &c1[3], &c2[0], nullptr, &S) != 0) {
        TsKrnlReport(tl::Error, 151, "LINT2C");
        return 2;
    }
    double d = local(S, c2[0]).x;
    TsPoint n1 = sub(c1[3], c1[0]), n2 = sub(c2[3], c2[0]);
    // Opposite axes mean opposite senses, which only an inner tangent can join.
    bool inner = eq(n2, mul(-1, n1));
    TsPoint t1, t2;
    if (!tan2Cir(inner, r1, r2, d, &t1, &t2)) {
        TsKrnlReport(tl::Error, 63, "LINT2C");
        return 1;
    }
    t1 = global(S, t1);
    t2 = global(S, t2);
    if (k1 == tk::ARC && TsKrnlPntOnArc(&p1, &t1, s1, e1, r1) != 0) return 1;
    if (k2 == tk::ARC && TsKrnlPntOnArc(&p2, &t2, s2, e2, r2) != 0) return 1;
    out[0] = t1;
    out[1] = t2;
    return 0;
}

// Keeps the far ends l1[0] and l2[1] and moves the ends at the corner, l1[1] and l2[0]. Neither
// line changes unless every check passes.
int TsKrnlLinc2l(TsPoint* l1, TsPoint* l2, double d1, double d2, const char* name) {
    if (!l1 || !l2) return -1;
    TsPoint S;
    int rc = TsKrnlIntr2lin(l1, l2, &S);
    if (rc == 5) return 2;
    if (rc >= 1 && rc <= 4) {
        // The crossing routine leaves codes 1-3 to its callers; the chamfer needs a real corner.
        if (rc <= 3) TsKrnlReport(tl::Error, 3, "TsKrnlIntr2lin");
        TsKrnlReport(tl::Error, 145, name);
        return 1;
    }
    // These are the lengths available from the corner to the far ends. A chamfer distance may use
    // up a whole length but not exceed it: 12 on a length of 10 reports 147.
    double a = dist(S, l1[0]), b = dist(S, l2[1]);
    if (a <= tc::Tol) {
        TsKrnlReport(tl::Error, 146, name, 1);
        return 1;
    }
    if (b <= tc::Tol) {
        TsKrnlReport(tl::Error, 146, name, 2);
        return 1;
    }
    if (a < d1 - tc::Tol) {
        TsKrnlReport(tl::Error, 147, name, 1);
        return 1;
    }
    if (b < d2 - tc::Tol) {
        TsKrnlReport(tl::Error, 147, name, 2);
        return 1;
    }
    TsPoint u1, u2;
    // The directions point away from the corner. Lines (0, 0) to (10, 0) and (10, 0) to (10, 8)
    // with distances 2 and 3 are cut at (8, 0) and (10, 3).
    if (!unit(sub(l1[0], S), &u1) || !unit(sub(l2[1], S), &u2)) return 2;
    l1[1] = add(S, mul(d1, u1));
    l2[0] = add(S, mul(d2, u2));
    return 0;
}
