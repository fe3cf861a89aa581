// The 2D views of IVSYSD4KT: the side view 2 along the axis, the views 3 and 6 from above and
// below across the width, and the end views 4 and 5. The shaft end's outline joins the circle V17
// with the square V16 whose corners the circle V18 cuts: k = V16/2, t and u where the circles V17
// and V18 cross the square's sides, t2 = 0.7 k + 0.3 t the line between k and t.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "sd4.h"
#include "sd_link.h"
#include "sd_view_frame.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

namespace {

using namespace tivrend::draw2d;

// The radius of the two fillets on a step of the outline: the hub's shoulder takes both, so a step
// lower than two radii takes two that meet on its middle rather than one running past the other.
double stepFillet(double r, double step) { return std::min(r, std::fabs(step) / 2); }

// Whether the screw head at z across stands on the plate's face, as the models build it: the first
// at V(25), the second at -V(24), V(26) below the axis, V(28) across.
bool sd4HeadStands(double V11, double V13, double V14, double V15, double V26, double V28, double z) {
    return linkHeadStands(V11, V13, V14, V15, V26, z, V28);
}

struct Shaft {
    double k, t, u, t2;
    // The square as wide as the circle V17 or wider stands out of it: the shaft end is the square
    // with its corners cut by the circle V18 (t and t2 have no meaning).
    bool stands;
    // The circle V17 reaching the square's corners (V17 at least V16 sqrt 2) holds the whole square:
    // the shaft end is the circle V17 alone, without flats (t and t2 have no meaning).
    bool round = false;
};

// The shaft end's lengths; the square V16 must lie within the circle V18.
Shaft shaft(const char* routine, double V16, double V17, double V18) {
    if (!(V16 >= 0 && V17 > 0))
        Refuse(routine,
               "the shaft end V(17) = " + Num(V17) + " and its square V(16) = " + Num(V16) + " must be above 0");
    if (!(V18 >= V16))
        Refuse(routine,
               "the corners' circle V(18) = " + Num(V18) + " must not be smaller than the square V(16) = " + Num(V16));
    // A corners' circle reaching the square's corners cuts none: they stay whole (u = k).
    const double k = V16 / 2, u = std::min(std::sqrt(V18 * V18 / 4 - k * k), k);
    if (V16 >= V17) return {k, 0, u, 0, true};
    if (HubHoldsSquare(V16, V17)) return {k, 0, u, 0, false, true};
    const double t = std::sqrt(V17 * V17 / 4 - k * k);
    return {k, t, u, 0.7 * k + 0.3 * t, false};
}

void screwSide(int32_t at0, int32_t W, int32_t F, double length, double diameter, double behind) {
    int32_t p = at0, w = W, f = F;
    CYL_SIDE_VIEW_EXT(&p, &w, &f, &length, &diameter, &behind);
}

// The largest fillet between the circle V17 (radius hypot(k, t)) and a jaw's side from t out to u
// along the square's side at k: a larger one would touch the side past the jaw's end.
double jawFillet(double k, double t, double u) { return (u * u - t * t) / (2 * (std::hypot(k, t) - k)); }

// The shaft end's profile about A: the circle V17's arcs between the square's sides, the square's
// sides out to the circle V18 and its arcs across the corners; the fillets V20 where the circle
// V17 meets the sides (on jaws too short for them, half the largest that fits). Its points and normal are made at once
// (before any group is opened), the curves by draw().
struct ShaftProfile {
    int32_t VA;
    std::vector<int32_t> p;
    double r17, r18, r;
    bool wholeCorners;
    bool stands, round;
    ShaftProfile(int32_t A, const Shaft& s, double V17, double V18, double V20)
        : VA(normalAt(A)), r17(V17 / 2), r18(V18 / 2), r(V20), wholeCorners(s.u >= s.k), stands(s.stands),
          round(s.round) {
        const double k = s.k, t = s.t, u = s.u;
        if (round) return;
        if (!stands && u > t) r = std::min(r, jawFillet(k, t, u) / 2);
        if (stands) {  // the square's sides from u to -u, the circle V18's arcs across the corners
            for (auto [x, y] : std::vector<std::pair<double, double>>{
                     {u, k}, {-u, k}, {-k, u}, {-k, -u}, {-u, -k}, {u, -k}, {k, -u}, {k, u}})
                p.push_back(at(A, x, y));
            return;
        }
        for (auto [x, y] : GroovedShaftCorners(k, t, u)) p.push_back(at(A, x, y));
    }
    void draw() const {
        if (stands) {
            for (size_t i = 0; i < 8; i += 2) {
                draw2d::line(p[i], p[i + 1]);
                if (!wholeCorners) arc(r18, p[i + 1], p[(i + 2) % 8], VA);
            }
            return;
        }
        // Jaws as wide as the hub are none, and a hub reaching the square's corners holds it: the
        // shaft end is the circle V17.
        if (round || std::fabs(r18 - r17) <= 1e-9 * r17) {
            circle(r17, VA);
            return;
        }
        std::vector<int32_t> c(17);
        for (size_t i = 0; i < 16; ++i) {
            const int32_t from = p[i], to = p[(i + 1) % 16];
            const size_t kind = i % 4;  // 0 arc V17, 1 line, 2 arc V18, 3 line
            // Whole corners: the sides meet there and the circle V18 has no arc.
            if (kind == 2 && wholeCorners) continue;
            c[i + 1] = kind == 0 ? arc(r17, from, to, VA) : kind == 2 ? arc(r18, from, to, VA) : draw2d::line(from, to);
        }
        // Jaws' arcs inside the circle V17 make grooves: the sides turn back under the circle's arcs
        // in edges too sharp for a fillet, and the profile keeps its corners as the model does.
        if (r18 < r17) return;
        for (auto [a, b] : {std::pair{1, 2}, {4, 5}, {5, 6}, {8, 9}, {9, 10}, {12, 13}, {13, 14}, {16, 1}})
            draw2d::fillet(c[static_cast<size_t>(a)], c[static_cast<size_t>(b)], r);
    }
};

}  // namespace

}  // namespace tivrend::sy::sd

std::vector<std::pair<double, double>> GroovedShaftCorners(double k, double t, double u) {
    return {{t, k},   {-t, k}, {-u, k}, {-k, u}, {-k, t}, {-k, -t}, {-k, -u}, {-u, -k},
            {-t, -k}, {t, -k}, {u, -k}, {k, -u}, {k, -t}, {k, t},   {k, u},   {u, k}};
}

using namespace tivrend::draw2d;
using tivrend::Num;
using tivrend::Refuse;
using tivrend::sy::sd::ViewFrame;

void IVSYSD4KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V14, double* V15, double* V16,
                     double* V17, double* V19, double* V20, double* V21, double* V22, double* V26, double* V27,
                     double* V28, double* V11, double* V13, double* V24, double* V25) {
    const auto s = tivrend::sy::sd::shaft("IVSYSD4KT_VIEW2", *V16, *V17, std::max(*V16, *V17));
    const double r = *V20, xs = *V19 - *V21, top = *V12 - *V14;
    const int32_t E = at(*R, 0, *V15 - *V14);
    ViewFrame frame(*W, *F, 2);
    auto P = [E](double x, double y) { return at(E, x, y); };
    const int32_t E2 = P(*V19, 0), M = line(E, E2), C = P(*V19 / 2, 0);
    // The centre line, the silhouette and the groups fixed, then the screw drawn over the frame.
    auto finish = [&](int32_t outline, int32_t edges) {
        centreLine(C, 1.05 * *V19 / 2, 0, 1);
        silhouette(outline);
        fixAll({outline, edges});
        frame.raise();
        // The heads seen from the side, one behind the other: drawn while either stands.
        if (tivrend::sy::sd::sd4HeadStands(*V11, *V13, *V14, *V15, *V26, *V28, *V25) ||
            tivrend::sy::sd::sd4HeadStands(*V11, *V13, *V14, *V15, *V26, *V28, -*V24))
            tivrend::sy::sd::screwSide(P(*V22, -*V26), *W, *F, *V27, *V28, *V22);
        frame.finish();
    };
    if (s.stands) {
        // The square stands out of the neck's circle V17 from x = xs on: the outline steps out to
        // it there, below and (where the plate's top is lower) above; the shoulder's line at xs up
        // to the middle of the step at the top, as the jaws' shoulder line runs.
        const double a = *V15 - *V14, k = s.k;
        const int32_t Q1 = P(*V19, k), Q2 = P(xs, k), Q3 = at(*R, xs, top), Q4 = at(*R, 0, top), Q5 = at(*R, 0, -*V14),
                      Q6 = at(*R, *V22, -*V14), Q7 = P(*V22, -*V17 / 2), Q8 = P(xs, -*V17 / 2), Q9 = P(xs, -k),
                      Q10 = P(*V19, -k);
        const double rs = tivrend::sy::sd::stepFillet(r, a + k - top);
        const int32_t S1 = P(xs, -k), S2 = at(*R, xs, (top + a + k) / 2);
        const int32_t outline = openGroup();
        const std::vector<int32_t> o = closedLines({Q10, Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q9});
        fillet(o[1], o[2], rs);
        fillet(o[2], o[3], rs);
        fillet(o[5], o[6], r / 3);
        closeGroup(outline);
        const int32_t edges = openGroup();
        line(S1, S2);
        closeGroup(edges);
        finish(outline, edges);
        return;
    }
    const int32_t P1 = P(*V19, *V17 / 2), P2 = P(xs, *V17 / 2), P3 = at(*R, xs, top), P4 = at(*R, 0, top),
                  P5 = at(*R, 0, -*V14), P6 = at(*R, *V22, -*V14), P7 = P(*V22, -*V17 / 2), P8 = P(*V19, -*V17 / 2);
    const double rs = tivrend::sy::sd::stepFillet(r, *V15 - *V14 + *V17 / 2 - top);
    auto plainOutline = [&] {
        const int32_t outline = openGroup();
        const std::vector<int32_t> o = closedLines({P8, P1, P2, P3, P4, P5, P6, P7});
        fillet(o[1], o[2], rs);
        fillet(o[2], o[3], rs);
        fillet(o[5], o[6], r / 3);
        closeGroup(outline);
        return outline;
    };
    if (s.round) {
        // A round hub has no flats to show: the outline alone.
        const int32_t outline = plainOutline();
        const int32_t edges = openGroup();
        closeGroup(edges);
        finish(outline, edges);
        return;
    }
    const int32_t H1 = P(xs, s.k), H2 = P(*V19, s.k), H3 = P(xs, s.t2), H4 = P(*V19, s.t2), H5 = P(xs, s.t),
                  H6 = P(*V19, s.t);
    const int32_t H1m = mirror(H1, M), H2m = mirror(H2, M), H3m = mirror(H3, M), H4m = mirror(H4, M),
                  H5m = mirror(H5, M), H6m = mirror(H6, M);
    const int32_t K = P(xs, *V17 / 2 - r);
    const int32_t L1 = line(H1, H1m), L2 = line(H3, H3m), L3 = line(H5, H5m);
    const int32_t S1 = P(*V22, 2 * r - s.t), S2 = P(xs, 2 * r - s.t), L4 = line(S2, H3m);

    const int32_t outline = plainOutline();

    const int32_t edges = openGroup();
    const int32_t a = line(K, H1m), b = line(H2, H1), c = line(H4, H3), d = line(H3m, H4m), e = line(H1m, H2m),
                  f = line(H6, H5), g = line(H5m, H6m);
    restyle({f, g}, 2, 1);
    fillet(b, L1, r);
    fillet(c, L2, r);
    fillet(L2, d, r);
    fillet(a, e, r);
    restyle({fillet(f, L3, r), fillet(L3, g, r)}, 2, 1);
    line(P7, S1);
    const int32_t s12 = line(S1, S2);
    restyle({s12, fillet(s12, L4, r)}, 2, 1);
    closeGroup(edges);

    finish(outline, edges);
}

void IVSYSD4KT_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V16, double* V17,
                      double* V19, double* V20, double* V21, double* V22, double* V24, double* V25, double* V27,
                      double* V28, double* V13, double* V14, double* V15, double* V26) {
    const auto s = tivrend::sy::sd::shaft("IVSYSD4KT_VIEW36", *V16, *V17, std::max(*V16, *V17));
    const double r = *V20, xs = *V19 - *V21;
    setDefaults(*F, *W);
    auto P = [R](double x, double y) { return at(*R, x, y); };
    const int32_t X = P(*V19, 0), M = line(*R, X), C = P(*V19 / 2, 0);
    struct Pair {
        int32_t p, m;
    };
    auto pair = [&](double x, double y) {
        const int32_t p = P(x, y);
        return Pair{p, mirror(p, M)};
    };
    const Pair P1 = pair(*V19, *V17 / 2), P2 = pair(xs, *V17 / 2), P3 = pair(xs, *V11 / 2), P4 = pair(0, *V11 / 2);
    const int32_t S1 = P(*V22, *V25), S2 = P(*V22, -*V24);
    const Pair Q = pair(*V22, *V11 / 2), N = pair(xs, (*V17 / 2 + *V11 / 2) / 2);
    // The outline through the eight corners, its four step corners rounded to fit the step.
    auto steppedOutline = [&](const std::vector<int32_t>& corners, double step) {
        const int32_t outline = openGroup();
        const std::vector<int32_t> o = closedLines(corners);
        const double rs = tivrend::sy::sd::stepFillet(r, step);
        for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {5, 6}, {6, 7}}) fillet(o[a], o[b], rs);
        closeGroup(outline);
        return outline;
    };
    // View 6's screws, the centre line, the silhouette and the groups fixed.
    auto finish = [&](int32_t outline, int32_t edges) {
        if (*view == 6) {
            // The first head at V(25), the second at -V(24), where they stand.
            if (tivrend::sy::sd::sd4HeadStands(*V11, *V13, *V14, *V15, *V26, *V28, *V25))
                tivrend::sy::sd::screwSide(S1, *W, *F, *V27, *V28, *V22);
            if (tivrend::sy::sd::sd4HeadStands(*V11, *V13, *V14, *V15, *V26, *V28, -*V24))
                tivrend::sy::sd::screwSide(S2, *W, *F, *V27, *V28, *V22);
        }
        centreLine(C, 1.05 * *V19 / 2, 0, 1);
        silhouette(outline);
        fixAll({outline, edges});
    };
    if (s.stands) {
        // The square stands out of the circle V17: its sides are the outline from x = xs on, the
        // shoulder's line at xs out to the middle of the step, as between the hub and the plate.
        const Pair Q1 = pair(*V19, s.k), Q2 = pair(xs, s.k), X = pair(xs, (s.k + *V11 / 2) / 2);
        const int32_t outline = steppedOutline({Q1.m, Q1.p, Q2.p, P3.p, P4.p, P4.m, P3.m, Q2.m}, s.k - *V11 / 2);
        const int32_t edges = openGroup();
        line(X.p, X.m);
        if (*view == 6) line(Q.p, Q.m);
        closeGroup(edges);
        finish(outline, edges);
        return;
    }
    if (s.round) {
        // A round hub has no flats to show: the outline and the shoulder's line at xs (view 6 also
        // the plate's face).
        const int32_t outline = steppedOutline({P1.m, P1.p, P2.p, P3.p, P4.p, P4.m, P3.m, P2.m}, (*V17 - *V11) / 2);
        const int32_t edges = openGroup();
        line(N.p, N.m);
        if (*view == 6) line(Q.p, Q.m);
        closeGroup(edges);
        finish(outline, edges);
        return;
    }
    const Pair H1 = pair(xs, s.k), H2 = pair(*V19, s.k), H3 = pair(xs, s.t2), H4 = pair(*V19, s.t2), H5 = pair(xs, s.t),
               H6 = pair(*V19, s.t);
    const int32_t L3 = line(H5.p, H5.m), L2 = line(H3.p, H3.m), L1 = line(H1.p, H1.m);

    const int32_t outline = steppedOutline({P1.m, P1.p, P2.p, P3.p, P4.p, P4.m, P3.m, P2.m}, (*V17 - *V11) / 2);

    const int32_t edges = openGroup();
    const int32_t b = line(H2.p, H1.p), c = line(H4.p, H3.p), d = line(H3.m, H4.m), e = line(H1.m, H2.m),
                  f = line(H6.p, H5.p), g = line(H5.m, H6.m);
    restyle({f, g}, 2, 1);
    fillet(b, L1, r);
    fillet(c, L2, r);
    fillet(L2, d, r);
    fillet(L1, e, r);
    if (*view == 3) {
        line(N.p, N.m);
        restyle({fillet(f, L3, r), fillet(L3, g, r)}, 2, 1);
    } else {
        line(Q.p, Q.m);
        const int32_t n1 = line(N.m, H5.m), n2 = line(H5.p, N.p);
        restyle({fillet(f, n2, r), fillet(n1, g, r)}, 2, 1);
    }
    closeGroup(edges);
    finish(outline, edges);
}

void IVSYSD4KT_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V20, double* V24,
                      double* V25, double* V26, double* V28) {
    const char* routine = "IVSYSD4KT_VIEW45";
    const auto s = tivrend::sy::sd::shaft(routine, *V16, *V17, *V18);
    const double h = *V11 / 2, drop = *V14 - *V13;
    // A lower edge at or above the lower arcs' centre meets the straight sides: no lower arcs; one at
    // or beyond their lowest point cuts nothing: the plate ends in the lower half circle.
    const bool arcs = drop > 0, cut = drop < h;
    ViewFrame frame(*W, *F, 2);
    auto P = [R](double x, double y) { return at(*R, x, y); };
    const int32_t A = P(0, *V15 - *V14), B = P(0, -*V13), VR = normalAt(*R), VB = normalAt(B);
    const int32_t T1 = at(A, 0, *V17 / 2), T2 = P(0, -*V14), ML = line(T1, T2), T3 = P(0, *V12 / 2 - *V14);
    const int32_t U1 = P(h, -*V13), U2 = P(h, 0), U2m = mirror(U2, ML), U1m = mirror(U1, ML);
    const int32_t Y = P(!arcs ? h : cut ? std::sqrt(h * h - drop * drop) : 0, -*V14), Ym = mirror(Y, ML);
    const int32_t S1 = at(A, *V24, -*V26), S2 = at(A, -*V25, -*V26), VS1 = normalAt(S1), VS2 = normalAt(S2);

    auto outline = [&] {
        if (!cut) {
            line(U1, U2);
            arc(h, U2, U2m, VR);
            line(U2m, U1m);
            arc(h, U1m, U1, VB);
            return;
        }
        line(Ym, Y);
        if (!arcs) {
            line(Y, U2);
            arc(h, U2, U2m, VR);
            line(U2m, Ym);
            return;
        }
        arc(h, Y, U1, VB);
        line(U1, U2);
        arc(h, U2, U2m, VR);
        line(U2m, U1m);
        arc(h, U1m, Ym, VB);
    };
    const tivrend::sy::sd::ShaftProfile shaftEnd(A, s, *V17, *V18, *V20);
    auto profile = [&] { shaftEnd.draw(); };
    const bool five = *view == 5;
    const int32_t g1 = openGroup();
    five ? outline() : profile();
    closeGroup(g1);
    const int32_t g2 = openGroup();
    // The second head at V(24) (S1) and the first at -V(25) (S2), where they stand.
    const bool second = tivrend::sy::sd::sd4HeadStands(*V11, *V13, *V14, *V15, *V26, *V28, -*V24),
               first = tivrend::sy::sd::sd4HeadStands(*V11, *V13, *V14, *V15, *V26, *V28, *V25);
    if (five) {
        if (second) circle(*V28 / 2, VS1);
        if (first) circle(*V28 / 2, VS2);
    }
    closeGroup(g2);
    if (five) {
        centreLine(T3, 0, 1.05 * *V12 / 2, 3);
        if (second) centreLine(S1, 1.3 * *V28 / 2, 1.3 * *V28 / 2, 2);
        if (first) centreLine(S2, 1.3 * *V28 / 2, 1.3 * *V28 / 2, 2);
    } else {
        centreLine(*R, 1.05 * *V17 / 2, 1.05 * *V17 / 2, 2);
    }
    silhouette(g1);
    // View 4 leaves its empty second group as it is.
    five ? fixAll({g1, g2}) : fix(g1);
    frame.raise();
    const int32_t g3 = openGroup();
    five ? profile() : outline();
    closeGroup(g3);
    if (five) {
        centreLine(A, 1.05 * *V17 / 2, 1.05 * *V17 / 2, 2);
    } else {
        centreLine(*R, 1.05 * h, 0, 1);
        centreLine(T3, 0, 1.05 * *V12 / 2, 3);
    }
    silhouette(g3);
    fix(g3);
    frame.finish();
}
