// IVSYDSKT side views (4, 5), looking along the arm, and top view (3): the hub with its spigot
// and end chamfers, the arm in front of the hub (4) or its section behind it (5), the arm from
// above with its cross bore (3), and the socket-head screws at the hub's far face for the two
// screw patterns the views know (six at 60 degrees, eight at 22.5 degrees; none otherwise). The
// side views lay their layers for hidden-line removal by raising the view value.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ds.h"
#include "ds_fork.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::sy::ds {

namespace {

void raise(double* added) {
    double k = kSingle0p1;
    DEFRVL(&k);
    if (added) *added += k;
}

int32_t centreLineBetween(int32_t a, int32_t b, int32_t W, int32_t F) {
    draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth);
    const int32_t l = draw2d::line(a, b);
    draw2d::setDefaults(F, W);
    return l;
}

// One socket-head screw seen from the side at P, along +x, or turned to point to -y (view 3).
void screwAt(int32_t W, int32_t F, int32_t P, const Values& v, int32_t view) {
    draw2d::setDefaults(F, W);
    const double hh = v.SCREW_HH, r = v.SCREW_HD / 2;
    const int32_t B1 = draw2d::at(P, 0, r), B2 = draw2d::at(P, hh, r), B3 = draw2d::at(P, hh, -r),
                  B4 = draw2d::at(P, 0, -r);
    const int32_t B5 = draw2d::at(P, -3, 0), B6 = draw2d::at(P, hh + 3, 0);
    const int32_t Gs = draw2d::openGroup();
    draw2d::closedLines({B1, B2, B3, B4});
    draw2d::closeGroup(Gs);
    const int32_t Gc = draw2d::openGroup();
    centreLineBetween(B5, B6, W, F);
    draw2d::closeGroup(Gc);
    if (view == 3 || view == 6) {
        double quarter = -90.0, zero = 0;
        int32_t gs = Gs, gc = Gc, p = P;
        ROTENT(&gs, &p, &quarter, &zero, &zero);
        ROTENT(&gc, &p, &quarter, &zero, &zero);
    }
    draw2d::contourSilhouette(Gs);
    draw2d::fixAll({Gs, Gc});
}

bool sixAt60(const Values& v) { return v.SCREW_W == 60.0 && v.SCREW_N == 6.0; }
bool eightAt22(const Values& v) { return v.SCREW_W == 22.5 && v.SCREW_N == 8.0; }

// The screws seen along the arm at the hub's far face.
// Whether the model's head at `angle` is the one a side view draws at the height `at` across the
// hub (r sin) or a top view at `at` along the arm (r cos): the heads that stand on no face are left
// out, as in the models.
bool seenFromSide(const Values& v, double angle, double at) {
    return std::abs(v.PCD / 2 * std::sin(angle * kDegToRad) - at) <= 1e-6 * std::max(1.0, v.PCD);
}
bool seenFromAbove(const Values& v, double angle, double at) {
    return std::abs(v.PCD / 2 * std::cos(angle * kDegToRad) - at) <= 1e-6 * std::max(1.0, v.PCD);
}

void sideScrews(int32_t W, int32_t F, int32_t O, const Values& v, int32_t view) {
    draw2d::setDefaults(F, W);
    const double a = v.SCREW_W * kDegToRad, x = v.HUB_L + v.SPIGOT_L, r = v.PCD / 2;
    const int32_t S0 = draw2d::at(O, x, 0), S1 = draw2d::at(O, x, r * std::sin(a)),
                  S2 = draw2d::at(O, x, -r * std::sin(a));
    const int32_t S3 = draw2d::at(O, x, -r * std::sin(3 * a)), S4 = draw2d::at(O, x, r * std::sin(3 * a));
    std::vector<std::pair<int32_t, double>> at;
    if (sixAt60(v))
        at = {{S0, 0.0}, {S1, r * std::sin(a)}, {S2, -r * std::sin(a)}};
    else if (eightAt22(v))
        at = {{S1, r * std::sin(a)}, {S2, -r * std::sin(a)}, {S3, -r * std::sin(3 * a)}, {S4, r * std::sin(3 * a)}};
    for (auto [s, y] : at)
        if (anyScrewHeadOnFace(v, seenFromSide, y)) screwAt(W, F, s, v, view);
}

// The screws seen from above at the hub's far face.
void topScrews(int32_t W, int32_t F, int32_t O, const Values& v, int32_t view) {
    draw2d::setDefaults(F, W);
    const double a = v.SCREW_W * kDegToRad, y = -(v.SPIGOT_L + v.HUB_L), r = v.PCD / 2;
    std::vector<double> xs;
    if (sixAt60(v))
        xs = {-r, -r * std::cos(a), r * std::cos(a), r};
    else if (eightAt22(v))
        xs = {-r * std::cos(a), -r * std::cos(3 * a), r * std::cos(3 * a), r * std::cos(a)};
    for (double x : xs)
        if (anyScrewHeadOnFace(v, seenFromAbove, x)) screwAt(W, F, draw2d::at(O, x, y), v, view);
}

// The rectangle of the arm's section A1 A2 A3 A4 with its four corners filleted: their group.
int32_t armSection(int32_t A1, int32_t A2, int32_t A3, int32_t A4, double r) {
    const std::vector<int32_t> l = draw2d::closedLines({A1, A2, A3, A4});
    std::vector<int32_t> ids = l;
    for (size_t i = 0; i < 4; ++i) ids.push_back(draw2d::fillet(l[i], l[(i + 1) % 4], r));
    return draw2d::gather(ids);
}

}  // namespace

void view45(int32_t W, int32_t F, int32_t O, const Values& v, int32_t view, double* added) {
    draw2d::setDefaults(F, W);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const double c = (v.HUB_L - v.HUB_LC) / 2, d = (v.HUB_D - v.HUB_DC) / 2, r = v.ARM_H / 16.5;
    const double sl = v.SPIGOT_L, sd = v.SPIGOT_D / 2, xm = sl + v.HUB_L / 2, t = v.ARM_T / 2, h = v.ARM_H / 2;
    const int32_t P0 = pt(0, 0), P1 = pt(0, sd), P2 = pt(sl, sd), P3 = pt(sl + c, sd + d);
    const int32_t P4 = pt(sl + c + v.HUB_LC, sd + d), P5 = pt(sl + v.HUB_L, sd), P6 = pt(sl + v.HUB_L, 0);
    const int32_t P7 = pt(sl, 0), P8 = pt(sl + c, sd + d - v.HUB_D / 2),
                  P9 = pt(sl + c + v.HUB_LC, sd + d - v.HUB_D / 2);
    const int32_t Z1 = pt(xm, v.HUB_D / 2 + 3), Z0 = pt(xm, 0);
    const int32_t A1 = pt(xm - t, h), A2 = pt(xm + t, h), A3 = pt(xm + t, -h), A4 = pt(xm - t, -h);
    const int32_t Z2 = pt(xm - t - 3, 0), Z3 = pt(xm + t + 3, 0);
    const int32_t A5 = pt(xm - t, v.ARM_HE / 2), A6 = pt(xm + t, v.ARM_HE / 2);
    const int32_t X = draw2d::line(P0, P6);

    if (view == 5) {
        raise(added);
        draw2d::fix(armSection(A1, A2, A3, A4, r));
    }
    raise(added);
    const int32_t L01 = draw2d::line(P0, P1), L12 = draw2d::line(P1, P2), L23 = draw2d::line(P2, P3),
                  L34 = draw2d::line(P3, P4);
    const int32_t L45 = draw2d::line(P4, P5), L56 = draw2d::line(P5, P6);
    const int32_t L27 = draw2d::line(P2, P7), L38 = draw2d::line(P3, P8), L49 = draw2d::line(P4, P9);
    const int32_t Lz = centreLineBetween(Z1, Z0, W, F);
    const int32_t G1 = draw2d::openGroup();
    draw2d::mirror(draw2d::gather({L01, L12, L23, L34, L45, L56}), X);
    draw2d::closeGroup(G1);
    draw2d::contourSilhouette(G1);
    const int32_t G2 = draw2d::openGroup();
    draw2d::mirror(draw2d::gather({L27, L38, L49, Lz}), X);
    if (view == 5) centreLineBetween(Z2, Z3, W, F);
    draw2d::closeGroup(G2);

    sideScrews(W, F, O, v, view);

    if (view == 4) {
        raise(added);
        const int32_t Le = draw2d::line(A5, A6), side2 = draw2d::line(A2, A3), side4 = draw2d::line(A4, A1);
        const int32_t f1 = draw2d::fillet(side4, Le, r), f2 = draw2d::fillet(Le, side2, r);
        const int32_t Lem = draw2d::mirror(Le, X), f1m = draw2d::mirror(f1, X), f2m = draw2d::mirror(f2, X);
        const int32_t S = armSection(A1, A2, A3, A4, r);
        draw2d::contourSilhouette(S);
        const int32_t Lc = centreLineBetween(Z2, Z3, W, F);
        draw2d::fix(S);
        draw2d::fixAll({Lc, Le, Lem});
        draw2d::fixAll({f1, f2, f1m, f2m});
    }
    draw2d::fixAll({G1, G2});
}

void view3(int32_t W, int32_t F, int32_t O, const Values& v) {
    draw2d::setDefaults(F, W);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const double c = (v.HUB_L - v.HUB_LC) / 2, d = (v.HUB_D - v.HUB_DC) / 2, r = v.ARM_H / 16.5;
    const double sl = v.SPIGOT_L, sd = v.SPIGOT_D / 2, hl = v.HUB_L, ym = -sl - hl / 2;
    const double x19 = topViewChamferStart(v);
    const int32_t T1 = pt(sd, 0), T2 = pt(sd, -sl), T3 = pt(sd + d, -sl - c), T4 = pt(sd + d, -sl - c - v.HUB_LC);
    const int32_t T5 = pt(sd, -sl - hl), T6 = pt(-v.WEB_X, -sl - hl), T7 = pt(-v.ARM_X, -sl - (hl + v.ARM_T) / 2);
    const int32_t T8 = pt(-v.ARM_L, -sl - (hl + v.ARM_T) / 2), T9 = pt(-v.ARM_L, -sl - (hl - v.ARM_T) / 2);
    const int32_t T10 = pt(-v.ARM_X, -sl - (hl - v.ARM_T) / 2), T11 = pt(-v.WEB_X, -sl), T12 = pt(-sd, -sl);
    const int32_t T13 = pt(-sd, 0), T14 = pt(-v.ARM_X, -sl - c), T15 = pt(-v.ARM_X, -sl - c - v.HUB_LC);
    const int32_t T16 = pt(-v.BORE_X, ym), T17 = pt(-v.ARM_L - 3, ym), T18 = pt(v.HUB_D / 2 + 3, ym);
    const int32_t T19 = pt(x19, -sl), T20 = pt(x19, -sl - hl);
    const int32_t T21 = pt(-v.BORE_X, ym + v.BORE_D / 2 + 3), T22 = pt(-v.BORE_X, ym - v.BORE_D / 2 - 3);
    const int32_t Vb = draw2d::normalAt(T16);

    // The open fork: the end face T8-T9 broken by the bore's inner half, from Pa to Pb.
    const bool open = openFork(v);
    const double cw = forkHalfWidth(v);
    const int32_t Pa = open ? pt(-v.ARM_L, ym - cw) : 0, Pb = open ? pt(-v.ARM_L, ym + cw) : 0;
    const int32_t G1 = draw2d::openGroup();
    if (open) {
        std::vector<int32_t> a;
        const int32_t chain[] = {Pb, T9, T10, T11, T12, T13, T1, T2, T3, T4, T5, T6, T7, T8, Pa};
        for (size_t k = 0; k + 1 < std::size(chain); ++k) a.push_back(draw2d::line(chain[k], chain[k + 1]));
        draw2d::arc(v.BORE_D / 2, Pa, Pb, Vb);
        draw2d::fillet(a[12], a[13], forkJawFillet(v));
        draw2d::fillet(a[0], a[1], forkJawFillet(v));
    } else {
        const std::vector<int32_t> l = draw2d::closedLines({T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13});
        draw2d::fillet(l[6], l[7], r);
        draw2d::fillet(l[7], l[8], r);
    }
    draw2d::closeGroup(G1);
    draw2d::contourSilhouette(G1);
    const int32_t G2 = draw2d::openGroup();
    draw2d::line(T2, T12);
    draw2d::line(T3, T14);
    draw2d::line(T4, T15);
    draw2d::line(T11, T19);
    draw2d::line(T19, T14);
    draw2d::line(T14, T15);
    draw2d::line(T15, T20);
    draw2d::line(T20, T6);
    const bool bore = !boreMissesArm(v);
    if (bore && !open) draw2d::circle(v.BORE_D / 2, Vb);
    draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth);
    draw2d::line(T17, T18);
    if (bore) draw2d::line(T21, T22);
    draw2d::setDefaults(F, W);
    draw2d::closeGroup(G2);
    draw2d::fixAll({G1, G2});
    topScrews(W, F, O, v, 3);
}

double topViewChamferStart(const Values& v) { return -v.ARM_X + 9.5 * v.ARM_X / (v.HUB_D - v.ARM_H); }

void checkTopViewChamfer(const Values& v) {
    // The top view's line from the near face down the flank's chamfer to the arm root starts on the
    // near face's edge, which ends at the spigot's edge SPIGOT_D/2 (the chamfer turns off there): a
    // start beyond it ran past the hub into the air. It moves towards the hub's far side as the arm's
    // height nears the hub's diameter (the rule that keeps it below comes first).
    const double x = topViewChamferStart(v), edge = v.SPIGOT_D / 2;
    if (x <= edge + 1e-9 * std::max(1.0, v.HUB_D)) return;
    const double limit = v.HUB_D - 9.5 * v.ARM_X / (v.ARM_X + edge);
    Refuse("IVSYDSKT", "the arm's height V(13) = " + Num(v.ARM_H) +
                           " must be at most V(16) - 9.5 V(20)/(V(20) + V(27)/2) = " + Num(limit) +
                           ": the top view's flank chamfer starts on the hub's near face, within the spigot's "
                           "edge V(27)/2 = " +
                           Num(edge));
}

}  // namespace tivrend::sy::ds
