// IVSYSD6KT: the root on the SD root (values 11 to 30, information offset V14, set name of 9
// characters) in the modes 1, 3 and 4 (2D defaults width 3 and font 5), with the hidden-line mode
// 2 set before the reference point and the view value its view routines add taken back at the
// close. It makes the second reference point R2 on the pin's axis, the head fillet M, the half
// width S of the head's bottom flat and, for views 2 and 6, the corner table of the turned cross
// bore, then hands over.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "root_frame.h"
#include "sd6.h"
#include "sd_link.h"
#include "sd_root.h"
#include "sd_small_routines.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::sd {

namespace {

// What the values keep for the views and model to close, each rule in the views whose drawing or
// building it concerns: the pin narrower than the head, and the pieces of some size.
const ValueRule kSd6Rules[] = {
    // The base V(14) lies below the head's upper half circle's centre. Below the centre of its lower
    // half circle (radius V(11)/2 about V(13)) it cuts that circle and leaves a flat, at or beyond
    // its lowest point it cuts nothing and the head ends in the half circle, at or above its centre
    // it cuts the straight sides (the models and the end views alike).
    {14, "the base", '>', "0"},
    {16, "the pin", '>', "0", InViews({5})},
    {16, "the pin", '>', "0.001", InViews({1})},
    {17, "the end part", '>', "0", InViews({5})},
    {17, "the end part", '>', "0.001", InViews({1})},
    {18, "the end part's length", '>', "0.001", InViews({1})},
    {19, "the overall length", '>', "0", InViews({3, 6})},
    {24, "the cross bore", '>', "0.001", InViews({1})},
    {25, "the head's thickness", '>', "0.001", InViews({1})},
    {25, "the head's thickness", '>', "0", InViews({2, 3, 6})},
    {29, "the recess", '>', "0.001", InViews({1})},
    {30, "the recess's height", '>', "0", InViews({5})},
    {30, "the recess's height", '>', "0.001", InViews({1})},
};

bool sd6HandOver(const Request& r) {
    if (r.view == 1 && r.mode == 4) return false;
    CheckValueRules("IVSYSD6KT", r.v, r.view, kSd6Rules);
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t w = k.W, f = k.F, R = k.R, cw = 2, cf = 5, view = r.view, none = 0;
    double y2 = r.V(15) - r.V(14), zero = 0, inc = 1.0;
    int32_t R2 = PNTCAB(&zero, &y2, &zero, &none);
    double* T = r.viewValueAdded;
    double h = r.V(11) / 2, h12 = r.V(12) / 2, r16 = r.V(16) / 2, r17 = r.V(17) / 2;
    // A pin as wide as the head or wider leaves the head's fillet onto it no size: none.
    double M = std::max(0.0, h - r16 < r.V(20) ? h - r16 : r.V(20));
    // The base's half width where it cuts the lower half circle; none: no cut. At or above the
    // circle's centre the base runs across the straight sides.
    const double drop = r.V(14) - r.V(13);
    double S = drop <= 0 ? h : drop < h ? std::sqrt(h * h - drop * drop) : 0;
    // ya1, ya2, yb1, yb2, yc1, yc2, then xa1, xa2, xb1, xb2, xc1, xc2.
    double c[12] = {};
    if (r.view == 2 || r.view == 6) {
        double theta = r.V(22) + 90, width = r.V(24), depth = r.V(23);
        CHORD_ENDS_ROT_XY(&r17, &width, &theta, &c[6], &c[7], &c[0], &c[1]);
        CORNER_PAIR_ROT_XY(&depth, &width, &theta, &c[8], &c[9], &c[2], &c[3]);
        CHORD_ENDS_ROT_XY(&r16, &width, &theta, &c[10], &c[11], &c[4], &c[5]);
    }
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD6KT_VIEW11(&P, V(11), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22), V(23),
                             V(24), V(25), V(26), V(27), V(28), V(29), V(30));
        } else {
            IVSYSD6KT_VIEW13(V(17), V(15), V(14), V(11), V(13), V(19), V(25), V(29), V(16), V(23), V(24), V(22), V(18),
                             V(21));
        }
        return true;
    case 2:
        IVSYSD6KT_VIEW2(&w, &cw, &f, &cf, &R2, &inc, T, V(12), V(15), V(18), V(19), V(20), V(21), V(25), V(28), V(30),
                        V(29), &M, &r16, &r17, c, V(11), V(13), V(14), V(26), V(27), V(23));
        return true;
    case 3: IVSYSD6KT_VIEW3(&w, &cw, &f, &cf, &R, V(18), V(19), V(20), V(25), &h, &r16, &r17, &M); return true;
    case 4:
    case 5:
        IVSYSD6KT_VIEW45(&w, &cw, &f, &cf, &R2, &view, &inc, T, V(13), V(14), V(15), V(16), V(17), V(22), V(23), V(24),
                         V(26), V(27), V(28), V(30), &h, &h12, &S, V(19), V(21), V(25));
        return true;
    case 6:
        IVSYSD6KT_VIEW6(&w, &cw, &f, &cf, &R, &inc, T, V(18), V(19), V(20), V(21), V(25), V(26), V(27), V(30), V(29),
                        &h, &M, &r16, &r17, &S, c + 6, V(13), V(14), V(15), V(28), V(23));
        return true;
    default: return false;
    }
}

te::Family family() {
    te::Family f = sdFamily("IVSYSD6KT", 30, 0, 14, sd6HandOver, false, 9);
    f.hiddenLines = te::HiddenLineSetUp::modeBeforeReferencePoint;
    f.modeFour = true;
    return f;
}
const te::Family kSd6Family = family();

}  // namespace

}  // namespace tivrend::sy::sd

using tivrend::sy::sd::Link;
using tivrend::sy::sd::LinkFixed;

void IVSYSD6KT_VIEW11(int32_t* P, double* V11, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V20, double* V21, double* V22, double* V23, double* V24,
                      double* V25, double* V26, double* V27, double* V28, double* V29, double* V30) {
    const Link l{.kind = Link::kSD6,
                 .B = *V11,
                 .LC = *V13,
                 .LF = *V14,
                 .A = *V15,
                 .D = *V17,
                 .X = *V19,
                 .LJ = *V18,
                 .RF = *V20,
                 .DN = *V16,
                 .JR = *V21,
                 .WR = *V22,
                 .VR = *V23,
                 .TR = *V24,
                 .T = *V25,
                 .Z1 = *V27,
                 .Z2 = *V26,
                 .YS = *V28,
                 .KH = *V29,
                 .DH = *V30,
                 .keys = {.D = 17, .YS = 28, .Z1 = 27, .Z2 = 26, .VR = 23}};
    tivrend::sy::sd::linkDriver("IVSYSD6KT_SOLID11", "IVSYSD6KT", *P, l);
}

void IVSYSD6KT_VIEW13(double* V17, double* V15, double* V14, double* V11, double* V13, double* V19, double* V25,
                      double* V29, double* V16, double* V23, double* V24, double* V22, double* V18, double* V21) {
    const LinkFixed f{.kind = Link::kSD6,
                      .D1 = *V17,
                      .D2 = *V16,
                      .YA = *V15,
                      .F = *V14,
                      .W = *V11,
                      .A = *V13,
                      .X = *V19,
                      .T = *V25,
                      .KH = *V29,
                      .LC1 = *V18,
                      .HR = *V23,
                      .TR = *V24,
                      .WR = *V22,
                      .XR = *V21,
                      .keys = {.D = 17, .VR = 23}};
    tivrend::sy::sd::linkFixedWrapper("IVSYSD6KT_SOLID13", f);
}

void IVSYSD6KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd6Family, control, values, texts, status);
}
