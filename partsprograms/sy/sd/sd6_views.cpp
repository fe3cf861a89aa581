// The 2D views of IVSYSD6KT: view 2 from the side of the cross bore (on the second reference
// point, the pin's axis), views 3 and 6 from above and below symmetric about the axis, the end
// views 4 and 5 along the axis. The corner table gives the turned cross bore's corners: the y
// values (view 2) and the x values (view 6) of the chord ends on the circles V17 and V16 and of
// the bore's bottom corners. The hidden-line mode 2 is the root's; each raise of the view value
// is added to the root's total.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "sd6.h"
#include "sd_link.h"
#include "sd_small_routines.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

using namespace tivrend::draw2d;
using tivrend::Num;
using tivrend::Refuse;

namespace {

void step(const double* inc, double* T) {
    *T += *inc;
    raiseLevel(1.0);
}

void sd6Centre(int32_t p, double hx, double hy, int32_t mode, int32_t cf, int32_t cw) {
    LIN_CENTER_CROSS(&p, &hx, &hy, &mode, &cf, &cw);
}

void rectOn(int32_t w, int32_t f, int32_t p, double B, double H) { SIL_RECT_CENTERED(&w, &f, &p, &B, &H); }

// Whether the screw head at z across stands on the plate's face, as the models build it: the first
// at V(27), the second at -V(26), V(28) below the axis, V(30) across.
bool sd6HeadStands(double V11, double V13, double V14, double V15, double V28, double V30, double z) {
    return tivrend::sy::sd::linkHeadStands(V11, V13, V14, V15, V28, z, V30);
}

// The y at x of the line through (x0, y0) and (x1, y1); the line must not run along y.
double yAt(const char* routine, double x0, double y0, double x1, double y1, double x) {
    if (!(x1 != x0)) Refuse(routine, "the cross bore's corner line at x = " + Num(x0) + " runs across the view");
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// Whether the pin's radius r16 and the end part's r17 are one: no step between them.
bool flushStep(double r16, double r17) { return std::fabs(r16 - r17) <= 1e-9 * std::fabs(r16); }

// The outline of views 3 and 6, one half (the line from the axis point `start` to the chain's
// first point, then the chain: head, pin, step, end face) and its mirror image about the axis, as
// one silhouette; the head's fillet M and the step's V20.
// A pin as wide as the end part (`flush`) has no step: its line runs on into the end part's.
std::vector<int32_t> halfAndMirror(int32_t start, const std::vector<int32_t>& p, double M, double V20, int32_t A,
                                   bool flush) {
    const int32_t g1 = openGroup();
    line(start, p[0]);
    const int32_t L0 = line(p[0], p[1]), L1 = line(p[1], p[2]);
    fillet(L0, L1, M);
    if (flush) {
        line(p[2], p[5]);
    } else {
        const int32_t L2 = line(p[2], p[3]), L3 = line(p[3], p[4]);
        line(p[4], p[5]);
        fillet(L2, L3, V20);
    }
    line(p[5], p[6]);
    closeGroup(g1);
    const int32_t g1m = mirror(g1, A);
    silhouette(contour(std::vector<int32_t>{g1, g1m}));
    return {g1, g1m};
}

}  // namespace

void IVSYSD6KT_VIEW2(int32_t* w, int32_t* cw, int32_t* f, int32_t* cf, int32_t* B, double* inc, double* T, double* V12,
                     double* V15, double* V18, double* V19, double* V20, double* V21, double* V25, double* V28,
                     double* V30, double* V29, double* M, double* r16, double* r17, double* c, double* V11, double* V13,
                     double* V14, double* V26, double* V27, double* V23) {
    const double ya1 = c[0], ya2 = c[1], yb1 = c[2], yb2 = c[3], yc1 = c[4];
    const double xs = *V19 - *V18, xr = *V19 - *V21;
    const double x13 = *V25 + (xr - *V25) * (-*r17 + yb2) / (yb2 - ya2);
    if (!(yb2 != ya2)) Refuse("IVSYSD6KT_VIEW2", "the cross bore's corner line runs along the pin");
    setDefaults(*f, *w);
    auto P = [B](double x, double y) { return at(*B, x, y); };
    const int32_t p6 = P(0, *V12 - *V15), p7 = P(*V25, *V12 - *V15), p8 = P(*V25, *r16), p9 = P(xs, *r16),
                  p10 = P(xs, *r17), p11 = P(*V19, *r17), p12 = P(*V19, -*r17), p13 = P(x13, -*r17),
                  p14 = P(*V25, -yb2), p15 = P(*V25, -*V15), p16 = P(0, -*V15), p17 = P(*V25, -yc1), p18 = P(xs, -yc1),
                  p19 = P(xs, -ya1), p20 = P(xr, -ya1), p21 = P(xr, -ya2), p22 = P(*V25, -yb1), p23 = P(*V19 / 2, 0),
                  p24 = P(*V25 + *V29 / 2, -*V28 - *V30 / 2), p25 = P(*V25 + *V29 / 2, -*V28);
    // The heads seen from the side, one behind the other: drawn while either stands.
    const bool heads = sd6HeadStands(*V11, *V13, *V14, *V15, *V28, *V30, *V27) ||
                       sd6HeadStands(*V11, *V13, *V14, *V15, *V28, *V30, -*V26);
    if (heads) rectOn(*w, *f, p24, *V29, *V30);
    step(inc, T);
    // Where the models leave out the ribs, the pin's lower side mirrors its upper one and the view
    // draws none of the ribs' lines.
    const bool ribs = tivrend::sy::sd::ribsStand(*V19, *V21, *V25, *V23, 2 * *r17);
    const int32_t q8 = P(*V25, -*r16), q9 = P(xs, -*r16), q10 = P(xs, -*r17);
    const int32_t g1 = openGroup();
    if (flushStep(*r16, *r17)) {
        const std::vector<int32_t> L = ribs ? closedLines({p6, p7, p8, p11, p12, p13, p14, p15, p16})
                                            : closedLines({p6, p7, p8, p11, p12, q8, p15, p16});
        fillet(L[0], L[1], *M);
    } else if (ribs) {
        const std::vector<int32_t> L = closedLines({p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16});
        fillet(L[0], L[1], *M);
        fillet(L[2], L[3], *V20);
    } else {
        const std::vector<int32_t> L = closedLines({p6, p7, p8, p9, p10, p11, p12, q10, q9, q8, p15, p16});
        fillet(L[0], L[1], *M);
        fillet(L[2], L[3], *V20);
        fillet(L[7], L[8], *V20);
    }
    closeGroup(g1);
    contourSilhouette(g1);
    const int32_t g2 = openGroup();
    line(p8, p15);
    if (ribs) {
        line(p10, p18);
        line(p17, p18);
        line(p19, p20);
        line(p20, p21);
        line(p20, p22);
        line(p21, p13);
    } else if (!flushStep(*r16, *r17)) {
        line(p10, q10);  // the step's edge across the end part
    }
    closeGroup(g2);
    fixAll({g1, g2});
    sd6Centre(p23, *V19 / 2 + 3, 0, 1, *cf, *cw);
    if (heads) sd6Centre(p25, *V29 / 2 + 3, 0, 1, *cf, *cw);
    step(inc, T);
}

void IVSYSD6KT_VIEW3(int32_t* w, int32_t* cw, int32_t* f, int32_t* cf, int32_t* B, double* V18, double* V19,
                     double* V20, double* V25, double* h, double* r16, double* r17, double* M) {
    setDefaults(*f, *w);
    auto P = [B](double x, double y) { return at(*B, x, y); };
    const double xs = *V19 - *V18;
    const int32_t p2 = P(0, *h), p3 = P(*V25, *h), p4 = P(*V25, *r16), p5 = P(xs, *r16), p6 = P(xs, *r17),
                  p7 = P(*V19, *r17), p8 = P(*V19, 0), p9 = P(0, 0), p10 = P(*V19 / 2, 0);
    const int32_t A = line(p8, p9), m1 = mirror(p6, A), m2 = mirror(p4, A);
    std::vector<int32_t> groups = halfAndMirror(p9, {p2, p3, p4, p5, p6, p7, p8}, *M, *V20, A, flushStep(*r16, *r17));
    const int32_t g2 = openGroup();
    line(p4, m2);
    line(p6, m1);
    closeGroup(g2);
    groups.push_back(g2);
    fixAll(groups);
    sd6Centre(p10, *V19 / 2 + 3, 0, 1, *cf, *cw);
}

void IVSYSD6KT_VIEW45(int32_t* w, int32_t* cw, int32_t* f, int32_t* cf, int32_t* B, int32_t* view, double* inc,
                      double* T, double* V13, double* V14, double* V15, double* V16, double* V17, double* V22,
                      double* V23, double* V24, double* V26, double* V27, double* V28, double* V30, double* h,
                      double* h12, double* S, double* V19, double* V21, double* V25) {
    setDefaults(*f, *w);
    auto P = [B](double x, double y) { return at(*B, x, y); };
    const double top = *V14 - *V15, low = top - *V13, xm = (*S + *h) / 2, ym = low - std::sqrt(*h * *h - xm * xm);
    const int32_t p3 = P(*h, top), p4 = P(0, top + *h), p5 = P(-*h, top), p6 = P(-*h, low), p7 = P(-xm, ym),
                  p8 = P(-*S, -*V15), p9 = P(*S, -*V15), p10 = P(xm, ym), p11 = P(*h, low), p12 = P(0, -*V15 + *h12);
    const bool five = *view == 5;
    // The cross bore's outline (V24 wide, V23 deep below B) turned about B by -V22 and +V22 degrees.
    std::vector<int32_t> d;
    int32_t p18 = 0, p19 = 0;
    if (five) {
        for (double turn : {-*V22, *V22}) {
            const double a = turn * tivrend::kDegToRad, c = std::cos(a), s = std::sin(a);
            for (auto [x, y] : {std::pair{-*V24 / 2, 0.0}, {*V24 / 2, 0.0}, {*V24 / 2, -*V23}, {-*V24 / 2, -*V23}})
                d.push_back(P(x * c - y * s, x * s + y * c));
        }
        p18 = P(-*V26, -*V28);
        p19 = P(*V27, -*V28);
    }
    // A base that cuts nothing leaves the lower half circle whole, through its lowest point; one at
    // or above the lower half circle's centre cuts the head's straight sides, as the models build it.
    const bool arcs = *V14 > *V13;
    const int32_t bottom = *S > 0 ? 0 : P(0, low - *h);
    const int32_t b1 = arcs ? 0 : P(-*h, -*V15), b2 = arcs ? 0 : P(*h, -*V15);
    const int32_t g = openGroup();
    arcThrough(p3, p4, p5);
    if (!arcs) {
        line(p5, b1);
        line(b1, b2);
        line(b2, p3);
    } else {
        line(p5, p6);
        if (*S > 0) {
            arcThrough(p6, p7, p8);
            line(p8, p9);
            arcThrough(p9, p10, p11);
        } else {
            arcThrough(p6, p7, bottom);
            arcThrough(bottom, p10, p11);
        }
        line(p11, p3);
    }
    closeGroup(g);
    contourSilhouette(g);
    fix(g);
    std::vector<int32_t> crossGroups;
    if (five) {
        int32_t lw = *cw, lf = *cf, two = 2, none = 0, one = 1, flag = 0, yes = 1;
        int32_t circles[3] = {}, contours[3] = {}, groups[3] = {};
        double d30 = *V30, d16 = *V16, d17 = *V17;
        int32_t at18 = p18, at19 = p19, at13 = *B;
        // The heads at -V(26) and V(27) where they stand on the plate's face, as the models build them.
        const bool heads[2] = {sd6HeadStands(2 * *h, *V13, *V14, *V15, *V28, *V30, -*V26),
                               sd6HeadStands(2 * *h, *V13, *V14, *V15, *V28, *V30, *V27)};
        if (heads[0])
            CIR_CENTER_LINES_GRP(&at18, w, f, &lw, &lf, &d30, &two, &flag, &circles[0], &contours[0], &groups[0]);
        if (heads[1])
            CIR_CENTER_LINES_GRP(&at19, w, f, &lw, &lf, &d30, &two, &flag, &circles[1], &contours[1], &groups[1]);
        CIR_CENTER_LINES_GRP(&at13, w, f, &lw, &lf, &d16, &none, &flag, &circles[2], &contours[2], &groups[2]);
        std::vector<int32_t> drawn;
        for (int i = 0; i < 3; ++i)
            if (circles[i] != 0) drawn.push_back(circles[i]);
        fixAll(drawn);
        step(inc, T);
        // The ribs, where the models build them.
        if (tivrend::sy::sd::ribsStand(*V19, *V21, *V25, *V23, *V17)) {
            int32_t *W = w, *F = f;
            SIL_QUAD_4PNT(W, F, &d[0], &d[1], &d[2], &d[3]);
            SIL_QUAD_4PNT(W, F, &d[4], &d[5], &d[6], &d[7]);
        }
        step(inc, T);
        int32_t circle17 = 0, contour17 = 0, group17 = 0;
        CIR_CENTER_LINES_GRP(&at13, w, f, &lw, &lf, &d17, &one, &yes, &circle17, &contour17, &group17);
        silhouette(contour17);
        fix(circle17);
        for (int i = 0; i < 2; ++i)
            if (heads[i]) crossGroups.push_back(groups[i]);
        crossGroups.push_back(group17);
    }
    sd6Centre(p12, 0, *h12 + 3, 3, *cf, *cw);
    if (five) {
        fixAll(crossGroups);
        step(inc, T);
    }
}

void IVSYSD6KT_VIEW6(int32_t* w, int32_t* cw, int32_t* f, int32_t* cf, int32_t* B, double* inc, double* T, double* V18,
                     double* V19, double* V20, double* V21, double* V25, double* V26, double* V27, double* V30,
                     double* V29, double* h, double* M, double* r16, double* r17, double* S, double* x, double* V13,
                     double* V14, double* V15, double* V28, double* V23) {
    const double xa1 = x[0], xa2 = x[1], xb1 = x[2], xb2 = x[3], xc2 = x[5];
    const double xs = *V19 - *V18, xr = *V19 - *V21;
    // Where the models leave out the ribs, the view draws none of their lines: the step's edge runs
    // across whole (and the ribs' corner line, of no length at the head's face, is not needed).
    const bool ribs = tivrend::sy::sd::ribsStand(*V19, *V21, *V25, *V23, 2 * *r17);
    const double y20 = ribs ? yAt("IVSYSD6KT_VIEW6", *V25, xb1, xr, xa1, xs) : 0;
    setDefaults(*f, *w);
    auto P = [B](double px, double py) { return at(*B, px, py); };
    const int32_t p8 = P(0, 0), p9 = P(0, *h), p10 = P(*V25, *h), p11 = P(*V25, *r16), p12 = P(xs, *r16),
                  p13 = P(xs, *r17), p14 = P(*V19, *r17), p15 = P(*V19, 0);
    const int32_t p16 = P(*V25, xb1), p17 = P(xr, xa1), p18 = P(*V25, xb2), p19 = P(xr, xa2), p20 = P(xs, y20),
                  p21 = P(xs, xc2), p22 = P(xs, xa2), p23 = P(*V25, xc2), p24 = P(*V25, -xb2), p25 = P(xr, -xa2),
                  p26 = P(*V25, -xb1), p27 = P(xr, -xa1), p28 = P(xs, -xa2), p29 = P(xs, -xc2), p30 = P(xs, -y20),
                  p31 = P(*V25, -xc2), p32 = P(*V25 + *V29 / 2, *V26 - *V30 / 2),
                  p33 = P(*V25 + *V29 / 2, -*V27 - *V30 / 2), p34 = P(*V19 / 2, 0), p35 = P(0, *S), p36 = P(*V25, *S),
                  p37 = P(0, -*S), p38 = P(*V25, -*S), p39 = P(*V25 + *V29 / 2, *V26), p40 = P(*V25 + *V29 / 2, -*V27);
    const int32_t A = line(p8, p15), m1 = mirror(p11, A), m2 = mirror(p13, A);
    std::vector<int32_t> groups =
        halfAndMirror(p8, {p9, p10, p11, p12, p13, p14, p15}, *M, *V20, A, flushStep(*r16, *r17));
    std::vector<std::pair<int32_t, int32_t>> plain{{p11, m1}};
    if (!flushStep(*r16, *r17)) plain.push_back({p13, m2});
    const int32_t g2 = openGroup();
    for (auto [a, b] : ribs ? std::vector<std::pair<int32_t, int32_t>>{{p11, m1},
                                                                       {p13, p20},
                                                                       {p16, p17},
                                                                       {p17, p19},
                                                                       {p18, p19},
                                                                       {p19, p22},
                                                                       {p21, p29},
                                                                       {p21, p23},
                                                                       {p24, p25},
                                                                       {p25, p27},
                                                                       {p25, p28},
                                                                       {p26, p27},
                                                                       {p29, p31},
                                                                       {p30, m2}}
                            : plain)
        line(a, b);
    if (*S > 0) {  // the base's edges; a head ending in its lower half circle has none
        line(p35, p36);
        line(p37, p38);
    }
    closeGroup(g2);
    groups.push_back(g2);
    fixAll(groups);
    sd6Centre(p34, *V19 / 2 + 3, 0, 1, *cf, *cw);
    step(inc, T);
    // The second head at V(26) and the first at -V(27) where they stand, as the models build them.
    const bool second = sd6HeadStands(2 * *h, *V13, *V14, *V15, *V28, *V30, -*V26),
               first = sd6HeadStands(2 * *h, *V13, *V14, *V15, *V28, *V30, *V27);
    if (second) rectOn(*w, *f, p32, *V29, *V30);
    if (first) rectOn(*w, *f, p33, *V29, *V30);
    if (second) sd6Centre(p39, *V29 / 2 + 3, 0, 1, *cf, *cw);
    if (first) sd6Centre(p40, *V29 / 2 + 3, 0, 1, *cf, *cw);
    step(inc, T);
}
