// Placement records: construction from points, rotation, and transformation of points.
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/store.h"
#include "tessaron/internal/vec.h"

namespace {
using LD = long double;

TsPoint extendedSub(const TsPoint& a, const TsPoint& b) {
    TsPoint r;
    TsKrnlVsub(&a, &b, &r);
    return r;
}
TsPoint crs(const TsPoint& a, const TsPoint& b) {
    TsPoint r;
    TsKrnlVcrs(&a, &b, &r);
    return r;
}
// Expands along the first row, with the three points as the rows. Products are formed in long
// double, so the differences lose less to rounding before TsKrnlGcs2cs divides by the result.
LD det3(const TsPoint& a, const TsPoint& b, const TsPoint& c) {
    return static_cast<LD>(a.x) * (static_cast<LD>(b.y) * c.z - static_cast<LD>(b.z) * c.y) -
           static_cast<LD>(a.y) * (static_cast<LD>(b.x) * c.z - static_cast<LD>(b.z) * c.x) +
           static_cast<LD>(a.z) * (static_cast<LD>(b.x) * c.y - static_cast<LD>(b.y) * c.x);
}
}  // namespace

TsPlacement TsKrnlIdentity() {
    TsPlacement p;
    p.ax[0] = {1, 0, 0};
    p.ax[1] = {0, 1, 0};
    p.ax[2] = {0, 0, 1};
    p.org = {0, 0, 0};
    return p;
}

int TsKrnlCsIdent(TsPlacement* out) {
    if (!out) return -1;
    *out = TsKrnlIdentity();
    return 0;
}

// Reads both records as twelve consecutive doubles, three axes and then the origin, so it depends
// on that member order and on points holding just x, y, z. The origin counts too: unit axes with
// an origin of (5, 0, 0) are not the identity. A null record answers 0, like a mismatch.
int TsKrnlCsIsIdent(const TsPlacement* rec) {
    if (!rec) return 0;
    const TsPlacement id = TsKrnlIdentity();
    const double* a = &rec->ax[0].x;
    const double* b = &id.ax[0].x;
    for (int i = 0; i < 12; ++i)
        if (std::fabs(a[i] - b[i]) > tc::Tol) return 0;
    return 1;
}

// Computes origin + u*X + v*Y + w*Z for each point. The record's own org is not used: callers pass
// &pl->org for positions and null for directions, which must not be shifted.
int TsKrnlCs2gcs(const TsPlacement* pl, const TsPoint* origin, const TsPoint* pts, int count, TsPoint* out) {
    if (!pl || !pts || !out) return -1;
    TsPoint o = origin ? *origin : TsPoint{};
    for (int i = 0; i < count; ++i) {
        // The coordinates are copied before out[i] is written, so pts and out may be the same
        // array, as TsKrnlAcs2gcs and TsKrnlCsScalePnts pass them.
        LD u = pts[i].x, v = pts[i].y, w = pts[i].z;
        const TsPoint* a = pl->ax;
        out[i] = {static_cast<double>(o.x + u * a[0].x + v * a[1].x + w * a[2].x),
                  static_cast<double>(o.y + u * a[0].y + v * a[1].y + w * a[2].y),
                  static_cast<double>(o.z + u * a[0].z + v * a[1].z + w * a[2].z)};
    }
    return 0;
}

// Inverse of TsKrnlCs2gcs by Cramer's rule, so the axes need not be perpendicular or of unit
// length. With X = (2, 0, 0), unit Y and Z and no origin, the point (4, 3, 0) gives det = 2, u = 4
// / 2 = 2 and v = 6 / 2 = 3.
int TsKrnlGcs2cs(const TsPlacement* pl, const TsPoint* origin, const TsPoint* pts, int count, TsPoint* out) {
    if (!pl || !pts || !out) return -1;
    const TsPoint &X = pl->ax[0], &Y = pl->ax[1], &Z = pl->ax[2];
    LD det = det3(X, Y, Z);
    // Axes that lie in one plane have no inverse. The refusal comes before the loop, so out is
    // still untouched when -1 is returned.
    if (std::fabs(static_cast<double>(det)) <= tc::Tol) return -1;
    TsPoint o = origin ? *origin : TsPoint{};
    for (int i = 0; i < count; ++i) {
        TsPoint d = {pts[i].x - o.x, pts[i].y - o.y, pts[i].z - o.z};
        // Columns X, Y, Z: u = det[d Y Z] / det and so on, with the axes as the matrix's rows.
        LD u = det3(d, Y, Z) / det, v = det3(X, d, Z) / det, w = det3(X, Y, d) / det;
        out[i] = {static_cast<double>(u), static_cast<double>(v), static_cast<double>(w)};
    }
    return 0;
}

// Builds a placement from an origin and exactly two of the three axis points. No axis point at all
// answers 1, one or three answer -1, an axis point on the origin answers 1 and a direction pair
// refused by TsKrnlVpar answers 2.
int TsKrnlCs3Pnt(const TsPoint* o, const TsPoint* xp, const TsPoint* yp, const TsPoint* zp, const TsPoint* recOrigin,
                 TsPlacement* out) {
    if (!o || !out) return -1;
    int given = (xp ? 1 : 0) + (yp ? 1 : 0) + (zp ? 1 : 0);
    if (given == 0) return 1;
    if (given != 2) return -1;
    TsPoint dx, dy, dz, X, Y, Z;
    if (xp && !tg::unit(extendedSub(*xp, *o), &dx)) return 1;
    if (yp && !tg::unit(extendedSub(*yp, *o), &dy)) return 1;
    if (zp && !tg::unit(extendedSub(*zp, *o), &dz)) return 1;
    // One given direction is kept and the other is turned square to it: X wins over Y and Z, and Y
    // wins over Z. With xp towards (1, 0, 0) and yp towards (1, 1, 0), X stays, Z points along (0,
    // 0, 1) and Y becomes (0, 1, 0).
    if (xp && yp) {
        if (TsKrnlVpar(&dx, &dy) != 0) return 2;
        X = dx;
        Z = crs(dx, dy);
        Y = crs(Z, dx);
    } else if (xp && zp) {
        if (TsKrnlVpar(&dx, &dz) != 0) return 2;
        X = dx;
        Y = crs(dz, dx);
        Z = crs(dx, Y);
    } else {
        if (TsKrnlVpar(&dy, &dz) != 0) return 2;
        X = crs(dy, dz);
        Z = crs(X, dy);
        Y = dy;
    }
    TsPlacement r;
    // The cross product of two unit vectors is as long as the sine of their angle, about 0.707 at
    // 45 degrees, so the axes are normalised again. Working in r keeps out unchanged on failure.
    if (!tg::unit(X, &r.ax[0]) || !tg::unit(Y, &r.ax[1]) || !tg::unit(Z, &r.ax[2])) return 1;
    r.org = recOrigin ? *recOrigin : *o;
    *out = r;
    return 0;
}

// Builds a placement whose Z runs from o to zp. The X point is optional; without it an X is chosen
// from Z alone, so the same Z gives the same axes on each call.
int TsKrnlCsAxis(const TsPoint* o, const TsPoint* zp, const TsPoint* xp, const TsPoint* recOrigin, TsPlacement* out) {
    if (!o || !zp || !out) return -1;
    TsPoint Z, X, Y;
    if (!tg::unit(extendedSub(*zp, *o), &Z)) return 1;
    if (xp) {
        TsPoint Xd;
        if (!tg::unit(extendedSub(*xp, *o), &Xd)) return 1;
        if (TsKrnlVpar(&Xd, &Z) != 0) return 2;
        Y = crs(Z, Xd);
        X = Xd;
    } else {
        // Any vector not parallel to Z will do as a helper, and Z shifted by 1 in x usually is
        // one. For Z = (0, 0, 1) it is (1, 0, 1), which leads to Y = (0, 1, 0) and X = (1, 0, 0),
        // the identity axes.
        TsPoint H = {Z.x + 1, Z.y, Z.z};
        // Z = (1, 0, 0) gives the parallel helper (2, 0, 0), so y is shifted as well: (2, 1, 0)
        // leads to Y = (0, 0, 1) and X = (0, 1, 0).
        if (TsKrnlVpar(&H, &Z) != 0) H = {Z.x + 1, Z.y + 1, Z.z};
        Y = crs(Z, H);
        X = crs(Y, Z);
    }
    TsPlacement r;
    if (!tg::unit(X, &r.ax[0]) || !tg::unit(Y, &r.ax[1]) || !tg::unit(Z, &r.ax[2])) return 1;
    r.org = recOrigin ? *recOrigin : *o;
    *out = r;
    return 0;
}

int TsKrnlMatMul3(const double* a, const double* b, double* out) {
    if (!a || !b || !out) return -1;
    // The product is collected here first because out may be one of the factors: TsKrnlCsRot
    // passes the same array as b and out.
    LD r[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            LD s = 0;
            for (int k = 0; k < 3; ++k) s += static_cast<LD>(a[i * 3 + k]) * b[k * 3 + j];
            r[i * 3 + j] = s;
        }
    for (int i = 0; i < 9; ++i) out[i] = static_cast<double>(r[i]);
    return 0;
}

// Turns the base axes by three angles in degrees: a1 about Z, then a2 about the X so reached, then
// a3 about the Y so reached. Only the axes of out are written, so the caller looks after org, as
// FPSINI does. A null argument answers 1 here, not -1.
int TsKrnlCsRot(const TsPlacement* base, const double* a1, const double* a2, const double* a3, TsPlacement* out) {
    if (!base || !a1 || !a2 || !a3 || !out) return 1;
    TsPoint B[3];
    for (int i = 0; i < 3; ++i)
        if (!tg::unit(base->ax[i], &B[i])) return 1;
    double c1 = std::cos(tc::toRad(*a1)), s1 = std::sin(tc::toRad(*a1));
    double c2 = std::cos(tc::toRad(*a2)), s2 = std::sin(tc::toRad(*a2));
    double c3 = std::cos(tc::toRad(*a3)), s3 = std::sin(tc::toRad(*a3));
    TsPoint m1[3] = {{c1, s1, 0}, {-s1, c1, 0}, {0, 0, 1}};
    TsPoint m2[3] = {{1, 0, 0}, {0, c2, s2}, {0, -s2, c2}};
    TsPoint m3[3] = {{c3, 0, -s3}, {0, 1, 0}, {s3, 0, c3}};
    for (TsPoint* m : {m1, m2, m3})
        for (int i = 0; i < 3; ++i)
            if (!tg::unit(m[i], &m[i])) return 1;
    double r[9];
    // Axes are matrix rows, so a factor on the left turns about the current axes and the order of
    // the three products matters. From the identity, a1 = 90 gives X = (0, 1, 0) and Y = (-1, 0,
    // 0).
    TsKrnlMatMul3(&m1[0].x, &B[0].x, r);
    TsKrnlMatMul3(&m2[0].x, r, r);
    TsKrnlMatMul3(&m3[0].x, r, r);
    for (int i = 0; i < 3; ++i) out->ax[i] = {r[i * 3], r[i * 3 + 1], r[i * 3 + 2]};
    return 0;
}

double TsKrnlPolarRad(double u, double v) {
    if (std::fabs(u) + std::fabs(v) <= tc::Tol) return 0.0;
    double t = std::atan2(v, u);
    // Moves the lower half turn up, so (0, -1) gives 3/2 pi instead of -1/2 pi. An angle a
    // rounding error below zero stays there and does not jump to nearly a full turn.
    if (t < -tc::Tol) t += tc::TwoPi;
    return t;
}

// Angle in degrees of the point's x and y, measured in the placement if one is given. If the
// placement cannot be inverted, the angle of the untransformed point is still written and the
// error is returned with it.
int TsKrnlPntAngle(const TsPoint* p, const TsPlacement* pl, double* out) {
    if (!p || !out) return -1;
    TsPoint q = *p;
    int r = 0;
    if (pl) r = TsKrnlGcs2cs(pl, &pl->org, p, 1, &q);
    if (r != 0) q = *p;
    *out = tc::toDeg(TsKrnlPolarRad(q.x, q.y));
    return r;
}

// Spherical coordinates in degrees: a turns about z starting at x, b is measured down from z. So a
// = 0, b = 90, r = 2 gives (2, 0, 0), while b = 0 lies on the z axis whatever a is.
int TsKrnlPolarPnt(const double* a, const double* b, const double* r, const TsPoint* base, TsPoint* out) {
    if (!a || !b || !r || !out) return -1;
    double ra = tc::toRad(*a), rb = tc::toRad(*b);
    TsPoint p = {*r * std::cos(ra) * std::sin(rb), *r * std::sin(ra) * std::sin(rb), *r * std::cos(rb)};
    if (base) TsKrnlVadd(&p, base, &p);
    *out = p;
    return 0;
}

// Answers 0 when all points lie in the placement's xy plane within the tolerance, and 1 at the
// first that does not or when the placement has no inverse. A count of 0 answers 0.
int TsKrnlPntsInCs(int count, const TsPoint* pts, const TsPlacement* pl) {
    if (!pts || !pl) return -1;
    for (int i = 0; i < count; ++i) {
        TsPoint q;
        if (TsKrnlGcs2cs(pl, &pl->org, &pts[i], 1, &q) != 0) return 1;
        if (std::fabs(q.z) > tc::Tol) return 1;
    }
    return 0;
}

int TsKrnlCirInCs(const TsPoint* centre, const TsPoint* axisPoint, const TsPlacement* pl) {
    if (!centre || !axisPoint || !pl) return -1;
    TsPoint n, nl, cl;
    if (!tg::unit(extendedSub(*axisPoint, *centre), &n)) return 1;
    // The normal is a direction, so no origin is passed. With an origin of (5, 0, 0) the normal
    // (0, 0, 1) would otherwise become (-5, 0, 1) and fail the test against z. The centre below is
    // a position and does need the origin.
    if (TsKrnlGcs2cs(pl, nullptr, &n, 1, &nl) != 0) return 1;
    TsPoint z = {0, 0, 1};
    if (TsKrnlVpar(&nl, &z) != 2) return 1;
    if (TsKrnlGcs2cs(pl, &pl->org, centre, 1, &cl) != 0) return 1;
    return std::fabs(cl.z) <= tc::Tol ? 0 : 1;
}

int TsKrnlCsToPnts(const TsPlacement* rec, TsPoint* originOut, TsPoint* tips) {
    if (!rec || !tips) return -1;
    for (int i = 0; i < 3; ++i) TsKrnlVadd(&rec->ax[i], &rec->org, &tips[i]);
    if (originOut) *originOut = rec->org;
    return 0;
}

// Reverses TsKrnlCsToPnts. Without an origin the tips themselves become the axes and out->org
// keeps its former value. The axes are not normalised.
int TsKrnlPntsToCs(const TsPoint* origin, const TsPoint* tips, TsPlacement* out) {
    if (!tips || !out) return -1;
    TsPoint o = origin ? *origin : TsPoint{};
    for (int i = 0; i < 3; ++i) TsKrnlVsub(&tips[i], &o, &out->ax[i]);
    if (origin) out->org = *origin;
    return 0;
}

// Places first and scales afterwards, so the placement's origin is scaled too: x = 1 with an
// origin at x = 10 and scale 2 gives 22, not 12. Either step is left out when its pointer is null.
int TsKrnlCsScalePnts(const TsPlacement* pl, const double* scale, int count, TsPoint* pts) {
    if (!pts) return -1;
    if (pl && TsKrnlCs2gcs(pl, &pl->org, pts, count, pts) != 0) return 1;
    if (scale)
        for (int i = 0; i < count; ++i) TsKrnlVscl(scale, &pts[i], &pts[i]);
    return 0;
}

int TsKrnlAcs2gcs(int count, TsPoint* pts) {
    if (!pts) return -1;
    TsPlacement acs;
    int r = TsKrnlGetPlacement(0, &acs);
    if (r == 1) {
        TsKrnlReport(tl::Fatal, 47, "TsKrnlAcs2gcs");
        return 1;
    }
    // 2 means that no placement is active: the points already are global, and this counts as
    // success.
    if (r == 2) return 0;
    if (TsKrnlCs2gcs(&acs, &acs.org, pts, count, pts) != 0) {
        TsKrnlReport(tl::Error, 49, "TsKrnlAcs2gcs");
        return 1;
    }
    return 0;
}

int TsKrnlGcs2acs(int count, TsPoint* pts) {
    if (!pts) return -1;
    TsPlacement acs;
    int r = TsKrnlGetPlacement(0, &acs);
    if (r == 1) {
        TsKrnlReport(tl::Fatal, 47, "TsKrnlGcs2acs");
        return 1;
    }
    if (r == 2) return 0;
    // TsKrnlGcs2cs refuses flat axes before it writes, so the caller's points are unchanged after
    // this error.
    if (TsKrnlGcs2cs(&acs, &acs.org, pts, count, pts) != 0) {
        TsKrnlReport(tl::Error, 49, "TsKrnlGcs2acs");
        return 1;
    }
    return 0;
}

int TsKrnlActiveOrIdentity(TsPlacement* out) {
    if (!out) return -1;
    int r = TsKrnlGetPlacement(0, out);
    if (r == 2) *out = TsKrnlIdentity();
    return r == 1 ? 1 : 0;
}

int TsKrnlAcsDir(TsPoint* dir) {
    if (!dir) return -1;
    // A direction must not pick up the active origin. Mapping it together with the zero point and
    // subtracting the two images cancels the origin.
    TsPoint two[2] = {*dir, {0, 0, 0}};
    if (TsKrnlAcs2gcs(2, two) != 0) return 1;
    TsKrnlVsub(&two[0], &two[1], dir);
    return 0;
}
