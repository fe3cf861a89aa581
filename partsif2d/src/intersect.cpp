// Intersections of lines, circles and arcs, with the fixed choice rules between candidates.
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/construct.h"
#include "tessaron/internal/intersect.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"

using namespace tg;

// Finds intersections by moving the problem into a local frame where one line, or the line between
// two centres, is the x axis, solving it there and mapping the candidates back. The geometric
// functions return detailed codes and report messages, and may fill the output point even when the
// code is not 0. TsKrnlPntI2Lin, TsKrnlPntILinArc and TsKrnlPntI2Arc read the points of stored
// entities and reduce those codes to 0 for found, 1 for no valid point and 2 for unusable input.
int TsKrnlLinCrossX(double length, const TsPoint* a, const TsPoint* b, TsPoint* out) {
    if (!a || !b || !out) return -1;
    double dy = b->y - a->y;
    if (std::fabs(dy) < tc::Tol) return 4;
    // Goes along the line from a to y = 0. For a = (2, -1) and b = (4, 3) this is 2 + 1 * 2 / 4 =
    // 2.5.
    double x = a->x - a->y * (b->x - a->x) / dy;
    *out = {x, 0, 0};
    // Bit 1 says the crossing lies outside 0 to length, bit 2 that both ends of the second segment
    // are on the same side. The point is set in either case, and 3 means both.
    int bits = 0;
    if (x < -tc::Tol || x > length + tc::Tol) bits |= 1;
    if ((a->y < -tc::Tol && b->y < -tc::Tol) || (a->y > tc::Tol && b->y > tc::Tol)) bits |= 2;
    return bits;
}

int TsKrnlIntr2lin(const TsPoint* l1, const TsPoint* l2, TsPoint* out) {
    if (!l1 || !l2 || !out) return -1;
    TsPlacement F;
    // The frame needs a point off the first line. If the first end of l2 lies on that line, the
    // second end is tried.
    if (TsKrnlCs3Pnt(&l1[0], &l1[1], &l2[0], nullptr, nullptr, &F) != 0 &&
        TsKrnlCs3Pnt(&l1[0], &l1[1], &l2[1], nullptr, nullptr, &F) != 0) {
        TsKrnlReport(tl::Error, 49, "TsKrnlIntr2lin");
        return 5;
    }
    TsPoint q[2] = {local(F, l2[0]), local(F, l2[1])};
    // In this frame z is the distance from the plane, so a larger value at either end means the
    // lines are not coplanar.
    if (std::fabs(q[0].z) > tc::Tol || std::fabs(q[1].z) > tc::Tol) {
        TsKrnlReport(tl::Error, 90, "TsKrnlIntr2lin");
        return 5;
    }
    TsPoint x;
    int rc = TsKrnlLinCrossX(dist(l1[0], l1[1]), &q[0], &q[1], &x);
    // Only parallel lines are an error here: a crossing outside a segment is the caller's to judge.
    if (rc == 4) TsKrnlReport(tl::Error, 3, "TsKrnlIntr2lin");
    if (rc < 4) *out = global(F, x);
    return rc;
}

int TsKrnlIntrLinarcN(const TsPoint* line, const TsPoint* cir, TsPoint* out) {
    if (!line || !cir || !out) return -1;
    static const char* kName = "TsKrnlIntrLinarcN";
    double r, s, e;
    TsPlacement pl;
    if (TsKrnlArcData(cir, &r, &s, &e, &pl) != 0) return 6;
    if (TsKrnlPntsInCs(2, line, &pl) != 0) {
        TsKrnlReport(tl::Error, 33, kName);
        return 1;
    }
    TsPlacement F;
    // The frame starts at the line's first point, with x along the line and z along the circle's
    // normal. The line becomes y = 0, and c.y is the distance of the centre from it.
    TsPoint zp = add(line[0], pl.ax[2]);
    if (TsKrnlCsAxis(&line[0], &zp, &line[1], nullptr, &F) != 0) return 6;
    double L = dist(line[0], line[1]);
    TsPoint c = local(F, cir[0]);
    // The line touches the circle when it does so within the tolerance both as the square b and as
    // the distance beyond the circle: the square alone takes a line for touching a small circle
    // that it crosses or misses by more than the tolerance, and the point it touches at then lies
    // off the circle.
    const double b = r * r - c.y * c.y, beyond = std::fabs(c.y) - r;
    const bool touches = std::fabs(b) < tc::Tol && std::fabs(beyond) <= tc::Tol;
    // Past this test either the line touches or b is not negative, so the square roots below are
    // defined.
    if (!touches && beyond > 0) {
        TsKrnlReport(tl::Error, 3, kName);
        return 5;
    }
    double x1 = c.x, x2 = c.x;
    if (!touches) {
        // Half the chord lies on each side of the centre's foot. With r = 5 and c = (10, 3), b is
        // 16 and the crossings are at 6 and 14.
        x1 = c.x - std::sqrt(b);
        x2 = c.x + std::sqrt(b);
        // A first crossing behind the line's start is replaced by the second: with c.x = 2 the
        // values -2 and 6 both become 6.
        if (x1 < -tc::Tol) x1 = x2;
    }
    TsPoint cand[2] = {global(F, {x1, 0, 0}), global(F, {x2, 0, 0})};
    // In lb a set bit means the candidate is off the line segment, in ab that it is off the arc;
    // bit 1 stands for the first candidate, bit 2 for the second.
    int lb = ((x1 < -tc::Tol || x1 > L + tc::Tol) ? 1 : 0) | ((x2 < -tc::Tol || x2 > L + tc::Tol) ? 2 : 0);
    int ab =
        (TsKrnlPntOnArc(&pl, &cand[0], s, e, r) != 0 ? 1 : 0) | (TsKrnlPntOnArc(&pl, &cand[1], s, e, r) != 0 ? 2 : 0);
    int rc = 0, pick = 0;
    // The first candidate is on the segment. If it is off the arc, the second is taken, provided
    // that one is on the segment too.
    if (lb == 0 || lb == 2) {
        if (ab == 1) {
            if (lb == 0) {
                pick = 1;
            } else {
                TsKrnlReport(tl::Error, 126, kName);
                rc = 5;
            }
        } else if (ab == 3) {
            TsKrnlReport(tl::Error, 87, kName);
            rc = 3;
        }
    } else {
        TsKrnlReport(tl::Error, 86, kName);
        rc = 2;
        if (ab == 3) {
            TsKrnlReport(tl::Error, 87, kName);
            rc = 4;
        }
    }
    *out = cand[pick];
    return rc;
}

int TsKrnlIntr2arc(const TsPoint* c1, int32_t k1, const TsPoint* c2, int32_t k2, TsPoint* out) {
    if (!c1 || !c2 || !out) return -1;
    static const char* kName = "TsKrnlIntr2arc";
    double r1, s1, e1, r2, s2, e2;
    TsPlacement p1, p2;
    if (TsKrnlArcData(c1, &r1, &s1, &e1, &p1) != 0 || TsKrnlArcData(c2, &r2, &s2, &e2, &p2) != 0) return 5;
    if (TsKrnlCirInCs(&c2[0], &c2[3], &p1) != 0) {
        TsKrnlReport(tl::Error, 62, kName);
        return 2;
    }
    // Equal centres must be caught before the frame is built, as its x axis runs from one centre
    // to the other.
    if (eq(c1[0], c2[0])) {  // concentric circles never meet in a point
        TsKrnlReport(tl::Error, 3, kName);
        return 4;
    }
    TsPlacement F;
    TsPoint zp = add(c1[0], p1.ax[2]);
    if (TsKrnlCsAxis(&c1[0], &zp, &c2[0], nullptr, &F) != 0) {
        TsKrnlReport(tl::Error, 59, kName);
        return 3;
    }
    double d = local(F, c2[0]).x;
    TsPoint cand[2];
    int m = TsKrnlIntrCirLoc(r1, r2, d, cand);
    if (m == 2) {
        TsKrnlReport(tl::Error, 3, kName);
        return 4;
    }
    if (m != 0 || !toGlobal(F, cand, 2)) return 5;
    // A set bit marks a candidate that is off the arc, so 3 means that neither lies on it.
    int b1 = (TsKrnlPntOnArc(&p1, &cand[0], s1, e1, r1) != 0 ? 1 : 0) |
             (TsKrnlPntOnArc(&p1, &cand[1], s1, e1, r1) != 0 ? 2 : 0);
    int b2 = (TsKrnlPntOnArc(&p2, &cand[0], s2, e2, r2) != 0 ? 1 : 0) |
             (TsKrnlPntOnArc(&p2, &cand[1], s2, e2, r2) != 0 ? 2 : 0);
    int err1 = k1 == tk::ARC ? 82 : 110, err2 = k2 == tk::ARC ? 82 : 111;
    int rc = 0, pick = 0;
    if (b1 == 3) {
        TsKrnlReport(tl::Error, err1, kName);
        if (b2 == 3) TsKrnlReport(tl::Error, err2, kName);
        rc = 1;
    } else if (b2 == 3) {
        TsKrnlReport(tl::Error, err2, kName);
        rc = 1;
    } else if ((b1 == 1 && b2 == 2) || (b1 == 2 && b2 == 1)) {
        TsKrnlReport(tl::Error, 126, kName);
        rc = 1;
    } else if (b1 == 1 || b2 == 1) {
        pick = 1;
    } else if (b1 == 0 && b2 == 0) {
        // The candidate on the right of C1 -> C2 seen from the side the first normal points to.
        TsPoint right = cross(sub(c2[0], c1[0]), p1.ax[2]);
        pick = dot(sub(cand[0], c1[0]), right) > -tc::Tol ? 0 : 1;
    }
    *out = cand[pick];
    return rc;
}

int TsKrnlPntI2Lin(int32_t id1, int32_t id2, TsPoint* out) {
    TsPoint a[2], b[2];
    if (TsKrnlGetpktENT(id1, 2, a) != 0 || TsKrnlGetpktENT(id2, 2, b) != 0) return 2;
    int rc = TsKrnlIntr2lin(a, b, out);
    // Codes 0 to 3 all count as found, so the crossing may lie outside either segment.
    if (rc >= 0 && rc <= 3) return 0;
    return rc == 5 ? 2 : 1;
}

int TsKrnlPntILinArc(int32_t lineId, int32_t cirId, TsPoint* out) {
    TsPoint l[2], c[4];
    if (TsKrnlGetpktENT(lineId, 2, l) != 0 || TsKrnlGetpktENT(cirId, 4, c) != 0) return 2;
    // Unlike for two lines, a point off the segment or the arc is not accepted here; just code 0
    // passes.
    int rc = TsKrnlIntrLinarcN(l, c, out);
    return rc == 0 ? 0 : rc == 6 ? 2 : 1;
}

int TsKrnlPntI2Arc(int32_t id1, int32_t k1, int32_t id2, int32_t k2, TsPoint* out) {
    TsPoint a[4], b[4];
    if (TsKrnlGetpktENT(id1, 4, a) != 0 || TsKrnlGetpktENT(id2, 4, b) != 0) return 2;
    int rc = TsKrnlIntr2arc(a, k1, b, k2, out);
    return rc == 0 ? 0 : rc == 5 ? 2 : 1;
}
