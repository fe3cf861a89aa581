// Fillets: arcs of a radius tangent to two lines, a line and a circle, or two circles.
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/construct.h"
#include "tessaron/internal/fillet.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"

using namespace tg;

namespace {

// Builds the arc of radius r that touches two elements, each a line or a circle, and can trim them
// to the touching points. The three solvers take point packets and move the problem into a flat
// local frame, where the centre and touching points come from closed formulas; arcPacket then
// returns the result to global coordinates. Where two arcs are weighed, the one with the smaller
// sweep wins if its touching points lie on both elements. Packet point 1 belongs to the first
// element and point 2 to the second. The N variants run the same solvers on packets read from the
// store.
struct Fillet {
    TsPoint F, T1, T2;  // local
};

// The arc packet from a construction in `frame`: centre, T1, T2, axis point; false when the
// three points lie on one line.
bool arcPacket(const TsPlacement& frame, const Fillet& f, TsPoint* out) {
    TsPoint p[3] = {f.F, f.T1, f.T2};
    if (!toGlobal(frame, p, 3)) return false;
    TsPlacement s;
    if (TsKrnlCs3Pnt(&p[0], &p[1], &p[2], nullptr, nullptr, &s) != 0) return false;
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
    out[3] = add(p[0], s.ax[2]);
    return true;
}

// A packet that can't be read gets a huge sweep, so it loses the comparison with a readable arc.
double sweepOf(const TsPoint* pk) {
    double r, s, e;
    return TsKrnlArcData(pk, &r, &s, &e, nullptr) == 0 ? e - s : 1e300;
}

// A full circle has no ends, so any kind but an arc accepts the point untested. An arc packet that
// can't be read counts as a miss.
bool onArc(const TsPoint* c, int32_t kind, const TsPoint& p) {
    if (kind != tk::ARC) return true;
    double r, s, e;
    TsPlacement pl;
    return TsKrnlArcData(c, &r, &s, &e, &pl) == 0 && TsKrnlPntOnArc(&pl, &p, s, e, r) == 0;
}

// F + r * unit(to - F): the touching point toward `to`.
bool toward(const TsPoint& F, const TsPoint& to, double r, TsPoint* out) {
    // For an arc lying inside a circle the touching point is on the side of F away from the
    // circle's centre C; callers then pass F + (F - C) as `to`.
    TsPoint u;
    if (!unit(sub(to, F), &u)) return false;
    *out = add(F, mul(r, u));
    return true;
}

// A negative value means no centre meets both distance conditions, which callers report as a
// failed fillet.
bool sqrtOf(double v, double* out) {
    if (v < 0) return false;
    *out = std::sqrt(v);
    return true;
}

// The turned frame shared by the line-circle and circle-circle constructions: origin `o`, X
// toward `xp`, Z against the circle's normal `n`.
bool turnedFrame(const TsPoint& o, const TsPoint& n, const TsPoint& xp, TsPlacement* out) {
    TsPoint zp = add(o, n);
    TsPlacement f;
    if (TsKrnlCsAxis(&o, &zp, &xp, nullptr, &f) != 0) return false;
    double a1 = 0, a2 = 180, a3 = 0;
    if (TsKrnlCsRot(&f, &a1, &a2, &a3, &f) != 0) return false;
    *out = f;
    return true;
}

}  // namespace

// Works in the frame of P[0], P[1] and Q[1]: X runs along P, and the centre is placed at y = r, on
// the side of P where Q ends. All four points must lie in one plane.
int TsKrnlF2l(int mode, TsPoint* P, TsPoint* Q, double r, TsPoint* out, const char* name) {
    if (!P || !Q || !out) return -1;
    TsPlacement f;
    if (TsKrnlCs3Pnt(&P[0], &P[1], &Q[1], nullptr, nullptr, &f) != 0) {
        TsKrnlReport(tl::Error, 123, name);
        return 1;
    }
    TsPoint q0 = local(f, Q[0]), q1 = local(f, Q[1]);
    if (std::fabs(q0.z) > tc::Tol) {
        TsKrnlReport(tl::Error, 33, name);
        return 2;
    }
    double L1 = dist(P[0], P[1]);
    TsPoint d;
    Fillet fl;
    // d.y is the sine of the angle between the lines and the divisor in the next step, so nearly
    // parallel lines are refused here.
    bool ok = r > 0 && unit(sub(q1, q0), &d) && std::fabs(d.y) >= 2e-10;
    if (ok) {
        // T2 is the point of Q at height r - r * d.x, and F lies r from it, square to Q. For P
        // from (0,0) to (10,0), Q from (10,0) to (10,10) and r = 2, d is (0,1), which gives F =
        // (8,2), T1 = (8,0) and T2 = (10,2).
        fl.F = {q0.x - r * d.y + d.x * (r - r * d.x - q0.y) / d.y, r, 0};
        fl.T1 = {fl.F.x, 0, 0};
        fl.T2 = add(fl.F, {r * d.y, -r * d.x, 0});
        ok = arcPacket(f, fl, out);
    }
    if (!ok) {
        TsKrnlReport(tl::Error, 124, name);
        return 3;
    }
    if (mode == tfm::Check) {
        if (fl.T1.x < -tc::Tol || fl.T1.x > L1 + tc::Tol) {
            TsKrnlReport(tl::Error, 122, name, 1);
            return 4;
        }
        if (fl.T2.y < q0.y - tc::Tol) {
            TsKrnlReport(tl::Error, 122, name, 2);
            return 5;
        }
    } else {
        // Every mode but Check trims the caller's points: P now ends where the fillet starts and Q
        // starts where it ends.
        P[1] = out[1];
        Q[0] = out[2];
    }
    return 0;
}

int TsKrnlFla(int mode, TsPoint* e1, int32_t k1, TsPoint* e2, int32_t k2, double r, TsPoint* out, const char* name) {
    if (!e1 || !e2 || !out) return -1;
    // When k1 isn't a line, e2 is taken as the line without a look at k2, so the caller must pass
    // a line as one of the two.
    const bool lineFirst = k1 == tk::LIN;
    TsPoint* line = lineFirst ? e1 : e2;
    TsPoint* cir = lineFirst ? e2 : e1;
    const int32_t ck = lineFirst ? k2 : k1;
    double R, s, e;
    TsPlacement cpl;
    if (TsKrnlArcData(cir, &R, &s, &e, &cpl) != 0) return -1;
    if (TsKrnlPntsInCs(2, line, &cpl) != 0) {
        TsKrnlReport(tl::Error, 33, name);
        return 2;
    }
    TsPlacement f;
    if (!turnedFrame(line[0], cpl.ax[2], line[1], &f)) {
        TsKrnlReport(tl::Error, 49, name);
        return 1;
    }
    const double L = dist(line[0], line[1]);
    // The line is now y = 0 from x = 0 to L. cy is the circle centre's signed distance from it,
    // and a fillet centre has y = r or y = -r.
    const TsPoint C = local(f, cir[0]);
    const double cx = C.x, cy = C.y;
    // Solutions come in mirrored pairs about x = cx. The sign picks one by element order, so that
    // swapping line and circle gives the mirrored fillet.
    const double side = lineFirst ? 1 : -1;

    auto lineOk = [&](const Fillet& x) { return x.T1.x >= -tc::Tol && x.T1.x <= L + tc::Tol; };
    auto cirOk = [&](const Fillet& x) { return onArc(cir, ck, global(f, x.T2)); };
    // Builds a candidate: T1 the line's tangent point, T2 the circle's (reordered for the packet).
    auto build = [&](double fx, double fy, int kind, Fillet* x) {
        x->F = {fx, fy, 0};
        x->T1 = {fx, 0, 0};
        // F lies R + r from C when outside, R - r when inside and r - R when enclosing. In the
        // last case the touching point is still toward C, but beyond it.
        if (kind == 1) return toward(x->F, C, r, &x->T2);                        // outside
        if (kind == 2) return toward(x->F, add(x->F, sub(x->F, C)), r, &x->T2);  // inside
        return toward(x->F, C, r, &x->T2);                                       // enclosing
    };
    auto packet = [&](const Fillet& x, TsPoint* pk) {
        Fillet o = x;
        // Candidates keep the line's point in T1. The swap restores element order, which the
        // trimming and the direction of the arc rely on.
        if (!lineFirst) std::swap(o.T1, o.T2);
        return arcPacket(f, o, pk);
    };
    auto fail77 = [&] {
        TsKrnlReport(tl::Error, 77, name);
        return 1;
    };

    Fillet chosen;
    bool checks = false;
    int lineErr = 78, cirErr = 79;
    double g;
    // The inner candidate's centre lies sqrt(innerReach) along the line from the circle's.
    const double innerReach = (R - r) * (R - r) - (r + cy) * (r + cy);
    // The circle is clear of the line on the negative side, and the fillet is wide enough to
    // surround it. With R = 1 and cy = -3, r must exceed 2; r = 3 gives g = sqrt(4 - 0) = 2.
    if (cy < -(R + tc::Tol) && r > (R - cy) / 2) {
        if (!sqrtOf((r - R) * (r - R) - (r + cy) * (r + cy), &g) || !build(cx - side * g, -r, 3, &chosen))
            return fail77();
        // An enclosing fillet must touch within both elements in every mode, not just in Check.
        checks = true;
        if (!lineFirst) lineErr = 81, cirErr = 80;
    } else if (cy <= -R || r <= (cy - R) / 2) {
        // The circle lies on the negative side, or the fillet can't span the gap to it. With R = 1
        // and cy = 5 the gap is 4, so r must be more than 2.
        TsKrnlReport(tl::Error, 91, name);
        return 1;
    } else if (cy >= R || r >= (R - cy) / 2 || !(innerReach > 0)) {
        // Where the inner candidate would be a half turn (2r as deep as the cap the line cuts off,
        // to the rounding), only the outer fillet is one.
        if (!sqrtOf((R + r) * (R + r) - (cy - r) * (cy - r), &g) || !build(cx - side * g, r, 1, &chosen))
            return fail77();
        checks = mode == tfm::Check;
        if (!lineFirst) lineErr = 80, cirErr = 81;
    } else {
        // The line cuts the circle, and both an outer fillet V at y = r and an inner fillet W at y
        // = -r exist, on opposite sides of x = cx.
        Fillet V, W;
        double gv, gw;
        if (!sqrtOf((R + r) * (R + r) - (cy - r) * (cy - r), &gv) || !build(cx - side * gv, r, 1, &V) ||
            !sqrtOf(innerReach, &gw) || !build(cx + side * gw, -r, 2, &W))
            return fail77();
        TsPoint pv[4], pw[4];
        if (!packet(V, pv) || !packet(W, pw)) return fail77();
        const bool lv = lineOk(V), cv = cirOk(V), lw = lineOk(W), cw = cirOk(W);
        const bool vOk = lv && cv, wOk = lw && cw;
        // The smaller sweep is preferred, but a candidate whose touching points miss an element
        // gives way to one that fits. Equal sweeps leave the choice to the next step.
        const double sv = sweepOf(pv), sw = sweepOf(pw);
        const Fillet* pick = nullptr;
        if (sv < sw)
            pick = vOk ? &V : wOk ? &W : nullptr;
        else if (sw < sv)
            pick = wOk ? &W : vOk ? &V : nullptr;
        if (!pick) {
            if (mode == tfm::Check) return fail77();
            // Outside Check mode a choice is still made: for nearly equal sweeps a fitting
            // candidate goes first, then V; otherwise the smaller sweep decides even if its points
            // lie beyond the elements.
            if (std::fabs(sv - sw) < tc::Tol && (vOk || wOk || !(lv || cv || lw || cw)))
                pick = vOk ? &V : wOk ? &W : &V;
            else if (sv != sw)
                pick = sv < sw ? &V : &W;
            else
                return fail77();
        }
        chosen = *pick;
    }
    if (checks) {
        // Both tests run before returning, so a fillet that misses both elements yields two
        // messages.
        bool bad = false;
        if (!lineOk(chosen)) {
            TsKrnlReport(tl::Error, lineErr, name);
            bad = true;
        }
        if (!cirOk(chosen)) {
            TsKrnlReport(tl::Error, cirErr, name);
            bad = true;
        }
        if (bad) return 1;
    }
    if (!packet(chosen, out)) return fail77();
    if (mode == tfm::Trim) {
        if (lineFirst) {
            // The first element gets a new end and the second a new start. In an arc packet these
            // are points 2 and 1, in a line points 1 and 0. A full circle is left whole.
            e1[1] = out[1];
            if (k2 == tk::ARC) e2[1] = out[2];
        } else {
            if (k1 == tk::ARC) e1[2] = out[1];
            e2[0] = out[2];
        }
    }
    return 0;
}

int TsKrnlF2a(int mode, TsPoint* c1, int32_t k1, TsPoint* c2, int32_t k2, double r, TsPoint* out, const char* name) {
    if (!c1 || !c2 || !out) return -1;
    double R1, s1, e1, R2, s2, e2;
    TsPlacement p1, p2;
    if (TsKrnlArcData(c1, &R1, &s1, &e1, &p1) != 0 || TsKrnlArcData(c2, &R2, &s2, &e2, &p2) != 0) {
        TsKrnlReport(tl::Error, 5, "TsKrnlF2a");
        return -1;
    }
    if (TsKrnlCirInCs(&c2[0], &c2[3], &p1) != 0) {
        TsKrnlReport(tl::Error, 33, name);
        return 2;
    }
    TsPlacement f;
    if (!turnedFrame(c1[0], p1.ax[2], c2[0], &f)) {
        TsKrnlReport(tl::Error, 125, "TsKrnlF2a");
        return 1;
    }
    // The first centre is the origin and the second lies on X, so each case below finds F by
    // intersecting two circles about (0,0) and (d,0).
    const double d = local(f, c2[0]).x;
    const TsPoint C1{0, 0, 0}, C2{d, 0, 0};
    const double Rmax = std::max(R1, R2), Rmin = std::min(R1, R2);
    auto report = [&](int n, int rc) {
        TsKrnlReport(tl::Error, n, name);
        return rc;
    };
    auto tangentsOnArcs = [&](const Fillet& x) {
        return onArc(c1, k1, global(f, x.T1)) && onArc(c2, k2, global(f, x.T2));
    };
    Fillet chosen;
    bool single = true;
    TsPoint n2 = sub(c2[3], c2[0]);
    // With opposed axes the fillet touches one circle from outside and has the other on its inner
    // side or around it. With equal axes it treats both circles alike.
    if (eq(n2, mul(-1, p1.ax[2]))) {
        const double P = (R1 * R1 - R2 * R2 + d * d) / (2 * (R1 + R2));
        // For a small circle overlapping or inside the large one, 2H is the widest gap between
        // them along X and 2J the narrowest, negative when they cross. With R1 = 5, R2 = 2 and d =
        // 4, H is 3.5 and J is -0.5.
        const double H = (d + Rmax - Rmin) / 2, J = (Rmax - d - Rmin) / 2;
        double y;
        if (r >= P && d > R1 + R2 - tc::Tol) {
            // Puts F at r - R1 from C1 and r + R2 from C2. With R1 = R2 = 1, d = 4 and r = 5, P is
            // 4 and x is (16 - 20) / 8 = -0.5, giving distances 4 and 6.
            double x = (d * d + R1 * R1 - R2 * R2 - 2 * r * (R1 + R2)) / (2 * d);
            chosen.F = {x, 0, 0};
            if (!sqrtOf((r - R1) * (r - R1) - x * x, &y)) return report(75, 2);
            chosen.F.y = -y;
            if (!toward(chosen.F, C1, r, &chosen.T1) || !toward(chosen.F, C2, r, &chosen.T2)) return report(75, 2);
        } else if (J + tc::Tol <= r && r <= H - tc::Tol && d <= R1 + R2 - tc::Tol) {
            bool ok;
            if (R1 >= R2) {
                double x = (d * d + (R1 - r) * (R1 - r) - (r + R2) * (r + R2)) / (2 * d);
                // The root can dip just below zero by rounding near the limits of r, hence fabs.
                // The larger circle surrounds the fillet, so its touching point faces away from
                // its centre.
                chosen.F = {x, std::sqrt(std::fabs((R1 - r) * (R1 - r) - x * x)), 0};
                ok = toward(chosen.F, add(chosen.F, sub(chosen.F, C1)), r, &chosen.T1) &&
                     toward(chosen.F, C2, r, &chosen.T2);
            } else {
                double x = (d * d + (R1 + r) * (R1 + r) - (R2 - r) * (R2 - r)) / (2 * d);
                chosen.F = {x, -std::sqrt(std::fabs((R1 + r) * (R1 + r) - x * x)), 0};
                ok = toward(chosen.F, C1, r, &chosen.T1) &&
                     toward(chosen.F, add(chosen.F, sub(chosen.F, C2)), r, &chosen.T2);
            }
            if (!ok) return report(75, 2);
        } else {
            if (r < P || r < J) return report(89, 3);
            return report(r <= H ? 75 : 89, 3);
        }
    } else {
        // 2M is the full width of the two circles along X, so a fillet around both needs r above
        // M. When one circle lies in the other, r between N and M fits inside the larger while
        // surrounding the smaller.
        const double M = (d + R1 + R2) / 2, N = (R1 + R2 - d) / 2;
        auto outside = [&](Fillet* x) {
            // With R1 = R2 = 3, d = 8 and r = 2, o is 4 and F is (4,3), 5 from both centres; T1 is
            // then 3/5 of F, (2.4,1.8).
            double o = ((r + R1) * (r + R1) - (r + R2) * (r + R2) + d * d) / (2 * d);
            x->F = {o, std::sqrt(std::fabs((r + R1) * (r + R1) - o * o)), 0};
            x->T1 = mul(R1 / (r + R1), x->F);
            x->T2 = add(C2, mul(R2 / (r + R2), sub(x->F, C2)));
            return r > 0;
        };
        if (r <= M && d < 2 * r + R1 + R2 + tc::Tol && d > std::fabs(R1 - R2) - tc::Tol) {
            if (!outside(&chosen)) return report(74, 2);
        } else if (N + tc::Tol <= r && r <= M - tc::Tol && d + Rmin + tc::Tol <= Rmax) {
            double x = ((R1 - r) * (R1 - r) - (r - R2) * (r - R2) + d * d) / (2 * d);
            chosen.F = {x, std::sqrt(std::fabs((R1 - r) * (R1 - r) - x * x)), 0};
            bool ok = R1 >= R2 ? toward(chosen.F, add(chosen.F, sub(chosen.F, C1)), r, &chosen.T1) &&
                                     toward(chosen.F, C2, r, &chosen.T2)
                               : toward(chosen.F, C1, r, &chosen.T1) &&
                                     toward(chosen.F, add(chosen.F, sub(chosen.F, C2)), r, &chosen.T2);
            if (!ok) return report(74, 1);
        } else if (r > M && d > std::fabs(R1 - R2) - tc::Tol) {
            Fillet G, K;
            double x = (d * d + R1 * R1 - R2 * R2 - 2 * r * (R1 - R2)) / (2 * d), y;
            if (!sqrtOf((r - R1) * (r - R1) - x * x, &y)) return report(76, 2);
            // G surrounds both circles, so its touching points lie on their far sides, R1 and R2
            // beyond the centres. K is the fillet outside both.
            G.F = {x, -y, 0};
            TsPoint u1, u2;
            if (!unit(sub(C1, G.F), &u1) || !unit(sub(C2, G.F), &u2)) return report(76, 2);
            G.T1 = add(C1, mul(R1, u1));
            G.T2 = add(C2, mul(R2, u2));
            K = G;
            if (d < 2 * r + R1 + R2 + tc::Tol && !outside(&K)) K = G;
            TsPoint pg[4], pk[4];
            if (!arcPacket(f, G, pg) || !arcPacket(f, K, pk)) return report(74, 1);
            const bool gOk = tangentsOnArcs(G), kOk = tangentsOnArcs(K);
            const double sg = sweepOf(pg), sk = sweepOf(pk);
            // A tie goes to K. If neither candidate touches within both arcs, Trim still takes the
            // smaller one, while other modes report 74.
            const bool kSmaller = sk <= sg;
            const Fillet& small = kSmaller ? K : G;
            const Fillet& other = kSmaller ? G : K;
            const bool smallOk = kSmaller ? kOk : gOk, otherOk = kSmaller ? gOk : kOk;
            if (smallOk)
                chosen = small;
            else if (otherOk)
                chosen = other;
            else if (mode == tfm::Trim)
                chosen = small;
            else
                return report(74, 1);
            // Both touching points were already weighed in the choice, so the test below is
            // skipped.
            single = false;
        } else {
            return report(r >= N ? 74 : 89, 1);
        }
    }
    if (!arcPacket(f, chosen, out)) {
        TsKrnlReport(tl::Error, 5, "TsKrnlF2a");
        return -1;
    }
    if (single && mode == tfm::Check) {
        // A miss is only reported here: the result stays 0 and `out` holds the packet.
        if (!onArc(c1, k1, out[1])) TsKrnlReport(tl::Error, 82, name);
        if (!onArc(c2, k2, out[2])) TsKrnlReport(tl::Error, 83, name);
    }
    if (mode == tfm::Trim) {
        if (k1 == tk::ARC) c1[2] = out[1];
        if (k2 == tk::ARC) c2[1] = out[2];
    }
    return 0;
}

namespace {

int countOf(int32_t kind) { return kind == tk::LIN ? 2 : 4; }

// Reads both elements, runs `fn`, and writes the trimmed elements back in mode 1.
template <class Fn>
int withElements(int mode, int32_t id1, int32_t k1, int32_t id2, int32_t k2, const char* readerName, Fn&& fn) {
    // Room for the larger packet; a line fills just the first two points.
    TsPoint a[4], b[4];
    if (TsKrnlGetpktENT(id1, countOf(k1), a) != 0 || TsKrnlGetpktENT(id2, countOf(k2), b) != 0) {
        TsKrnlReport(tl::Error, 5, readerName);
        return -1;
    }
    int rc = fn(a, b);
    // The solver changes these local copies only. The store is written after a success in Trim
    // mode, so a failed fillet leaves both entities as they were.
    if (rc != 0 || mode != tfm::Trim) return rc;
    if (TsKrnlModPktent(id1, k1, countOf(k1), a, 0) != 0 || TsKrnlModPktent(id2, k2, countOf(k2), b, 0) != 0) {
        TsKrnlReport(tl::Error, 5, readerName);
        return -1;
    }
    return 0;
}

}  // namespace

int TsKrnlF2lN(int mode, int32_t line1, int32_t line2, double r, TsPoint* out, const char* name) {
    return withElements(mode, line1, tk::LIN, line2, tk::LIN, "TsKrnlF2lN",
                        [&](TsPoint* a, TsPoint* b) { return TsKrnlF2l(mode, a, b, r, out, name); });
}

int TsKrnlFlaN(int mode, int32_t id1, int32_t k1, int32_t id2, int32_t k2, double r, TsPoint* out, const char* name) {
    return withElements(mode, id1, k1, id2, k2, "TsKrnlFlaN",
                        [&](TsPoint* a, TsPoint* b) { return TsKrnlFla(mode, a, k1, b, k2, r, out, name); });
}

int TsKrnlF2aN(int mode, int32_t id1, int32_t k1, int32_t id2, int32_t k2, double r, TsPoint* out, const char* name) {
    return withElements(mode, id1, k1, id2, k2, "TsKrnlF2a",
                        [&](TsPoint* a, TsPoint* b) { return TsKrnlF2a(mode, a, k1, b, k2, r, out, name); });
}
