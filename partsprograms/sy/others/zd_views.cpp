// IVSYZDKT 2D views: the side view (views 2, 3 and 6, drawn alike) and the two end views (4 from
// the bar's free end, 5 from the stepped end). The axis is the x axis through the origin; the
// flats' ends are the crossings of construction lines at x = -B1/2 (and y = -B1/2) with the core
// circle D1 and the corner circle D2, so the views take e1 = sqrt(R² - w²) and e2 = sqrt(r² - w²)
// from the drawing itself. The lower half is drawn and mirrored about the axis.
#include <cmath>
#include <cstdint>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "zd.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;

// The crossings of every view: the flats must meet both circles (a round bar, the core reaching
// the corner circle, has none), and the construction line of length D1 must reach the corner circle
// where it rounds the corner.
void checkSection(const char* routine, double D1, double D2, double B1) {
    const double w = B1 / 2, r = D2 / 2;
    if (!(B1 > 0 && (B1 < D2 || zdRound(D1 / 2, r))))
        Refuse(routine, "the flats B1 = " + Num(B1) + " must be wider than 0 and below D2 = " + Num(D2));
    if (!zdCoreCovers(w, D1 / 2, r) && !zdSquareCorner(w, r) && !(std::sqrt(r * r - w * w) <= D1))
        Refuse(routine, "the corner circle D2 = " + Num(D2) + " reaches beyond D1 = " + Num(D1) +
                            " along the flats B1 = " + Num(B1));
}

// What every view starts with: the defaults, the centre C with the circles' normal Z, the line
// Lv up along x = -w and the circles K1 (core) and K2 (corners).
struct Section {
    int32_t C, Z, Lv, K1, K2;
    double w, R, r;
};

Section startSection(int32_t W, int32_t F, int32_t O, double D1, double D2, double B1) {
    setDefaults(F, W);
    Section s;
    s.w = B1 / 2;
    s.R = D1 / 2;
    s.r = D2 / 2;
    s.C = at(O, 0, 0);
    s.Z = normalAt(s.C);
    s.Lv = draw2d::line(at(O, -s.w, -D1), at(O, -s.w, 0));
    s.K1 = circle(s.R, s.Z);
    s.K2 = circle(s.r, s.Z);
    return s;
}

double yOf(int32_t point) {
    double x = 0, y = 0, z = 0;
    CARPNT(&point, &x, &y, &z);
    return y;
}

void fixGroups(std::vector<int32_t> groups) {
    int32_t n = static_cast<int32_t>(groups.size());
    FIXENT(&n, groups.data());
}

int32_t contourOf(std::vector<int32_t> ids) {
    int32_t n = static_cast<int32_t>(ids.size()), mode = kConstruction;
    return CTRGEN(&n, ids.data(), &mode);
}

// The section seen along the axis, one corner a quadrant: the groups G, N1, N2, N3 drawn with
// their outline as silhouette, not yet fixed.
std::vector<int32_t> endSection(const Section& s, int32_t O, double D1) {
    if (zdCoreCovers(s.w, s.R, s.r)) {  // the core covering the corners: its circle alone
        const int32_t G = draw2d::openGroup();
        circle(s.R, s.Z);
        closeGroup(G);
        silhouette(contourOf({G}));
        return {G};
    }
    const int32_t H2 = at(O, 0, -s.w), Lh = draw2d::line(at(O, -D1, -s.w), H2);
    const bool square = zdSquareCorner(s.w, s.r);
    const int32_t J1 = square ? at(O, -s.w, -s.w) : draw2d::crossing(s.Lv, s.K2);
    const int32_t J2 = square ? J1 : draw2d::crossing(Lh, s.K2);
    // Flats beyond the core run on to the axes, no core arc between them.
    const bool inside = zdCoreInside(s.w, s.R);
    const int32_t J3 = inside ? at(O, -s.w, 0) : draw2d::crossing(s.Lv, s.K1);
    const int32_t J4 = inside ? H2 : draw2d::crossing(Lh, s.K1);
    const int32_t T1 = at(O, 0, -s.R), T2 = at(O, -s.R, 0);
    const int32_t Mx = draw2d::line(s.C, at(O, -s.w, 0)), My = draw2d::line(s.C, H2);
    const int32_t G = draw2d::openGroup();
    draw2d::line(J1, J3);
    draw2d::line(J2, J4);
    if (!square) arc(s.r, J1, J2, s.Z);
    if (!inside) {
        arc(s.R, J4, T1, s.Z);
        arc(s.R, T2, J3, s.Z);
    }
    closeGroup(G);
    const int32_t N1 = mirror(G, Mx), N2 = mirror(G, My), N3 = mirror(N1, My);
    silhouette(contourOf({G, N1, N2, N3}));
    return {G, N1, N2, N3};
}

// The centre cross to the section's outer reach: the corner circle, or the square corner it passes.
void centreCross(const Section& s) {
    double r = zdCoreCovers(s.w, s.R, s.r) ? s.R : zdSquareCorner(s.w, s.r) ? std::sqrt(2.0) * s.w : s.r;
    int32_t c = s.C, mode = 2, font = kCentreFont, width = kCentreWidth;
    LIN_CENTER_CROSS(&c, &r, &r, &mode, &font, &width);
}

}  // namespace

void IVSYZDKT_VIEW236(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* B1, double* D3,
                      double* D4, double* L1, double* L2, double* L3) {
    checkSection("IVSYZDKT_VIEW236", *D1, *D2, *B1);
    const bool step = *D3 != 0.0;
    if (step && *D4 == 0.0) Refuse("IVSYZDKT_VIEW236", "the step D3 = " + Num(*D3) + " needs an end section D4");
    const int32_t O = *point, W = *width, F = *font;
    const Section s = startSection(W, F, O, *D1, *D2, *B1);
    // A square corner's edge lies on the flat's, drawn once. Flats beyond the core make the outline
    // themselves, and no core bulges between them. A round bar (the core covering the corners) shows
    // its outline alone.
    const bool round = zdCoreCovers(s.w, s.R, s.r);
    const bool square = zdSquareCorner(s.w, s.r), inside = !round && zdCoreInside(s.w, s.R);
    const double y1 = round || square ? -s.w : yOf(draw2d::crossing(s.Lv, s.K2));
    const double y2 = round || inside ? 0.0 : yOf(draw2d::crossing(s.Lv, s.K1)), out = inside ? s.w : s.R;
    const double xs = *L1 + *L2 - *L3, xe = *L1 + *L2;
    auto pt = [O](double x, double y) { return at(O, x, y); };
    const int32_t P1 = pt(0, -out), P2 = pt(*L1, -out), P3 = pt(0, -s.w), P4 = pt(*L1, -s.w);
    const int32_t P5 = pt(0, y1), P6 = pt(*L1, y1), P7 = pt(0, y2), P8 = pt(*L1, y2), P9 = pt(*L1, 0);
    const int32_t P10 = pt(*L1, -*D3 / 2), P11 = pt(xs, -*D3 / 2), P12 = pt(xs, -*D4 / 2);
    const int32_t P13 = pt(xe, -*D4 / 2), P14 = pt(xe, 0), P15 = pt(xs, 0);
    const int32_t P16 = pt(-3.0, 0), P17 = pt((step ? xe : *L1) + 3.0, 0);
    const int32_t A = draw2d::line(s.C, P9);

    const int32_t G1 = draw2d::openGroup();
    draw2d::line(P1, P2);
    draw2d::line(s.C, P1);
    if (step) {
        draw2d::line(P2, P10);
        draw2d::line(P10, P11);
        draw2d::line(P11, P12);
        draw2d::line(P12, P13);
        draw2d::line(P13, P14);
    } else {
        draw2d::line(P2, P9);
    }
    closeGroup(G1);
    const int32_t M1 = mirror(G1, A);
    silhouette(contourOf({G1, M1}));

    const int32_t G2 = draw2d::openGroup();
    if (!round && !inside) draw2d::line(P3, P4);
    if (!round && !square) draw2d::line(P5, P6);
    if (!round && !inside) {
        setDefaultWidth(2);
        draw2d::line(P7, P8);
        setDefaultWidth(W);
    }
    if (step) {
        draw2d::line(P10, P9);
        draw2d::line(P12, P15);
    }
    setDefaults(kCentreFont, kCentreWidth);
    draw2d::line(P16, P17);
    setDefaults(F, W);
    closeGroup(G2);
    const int32_t M2 = mirror(G2, A);
    fixGroups({G1, M1, G2, M2});
}

void IVSYZDKT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* B1) {
    checkSection("IVSYZDKT_VIEW4", *D1, *D2, *B1);
    const Section s = startSection(*width, *font, *point, *D1, *D2, *B1);
    fixGroups(endSection(s, *point, *D1));
    centreCross(s);
}

void IVSYZDKT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* B1, double* D3,
                    double* D4) {
    checkSection("IVSYZDKT_VIEW5", *D1, *D2, *B1);
    const bool step = *D3 != 0.0;
    if (step && !(*D3 > 0 && *D4 > 0))
        Refuse("IVSYZDKT_VIEW5",
               "the step D3 = " + Num(*D3) + " and the end section D4 = " + Num(*D4) + " must be greater than 0");
    const Section s = startSection(*width, *font, *point, *D1, *D2, *B1);
    std::vector<int32_t> groups = endSection(s, *point, *D1);
    if (step) {
        const int32_t G5 = draw2d::openGroup();
        circle(*D3 / 2, s.Z);
        circle(*D4 / 2, s.Z);
        closeGroup(G5);
        groups.push_back(G5);
    }
    fixGroups(groups);
    centreCross(s);
}

}  // namespace tivrend::sy
