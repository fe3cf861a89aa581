// IVSYSD7KT: the root on the SD root (values 11 to 32 without 27, information offset V14, no view
// 7), its hand-over to the five view routines (width, font and point first), the 3D driver (code
// 11) and the wrapper (code 13).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "root_frame.h"
#include "sd7.h"
#include "sd_link.h"
#include "sd_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

namespace {

// What the values keep for the views and model to close, each rule in the views whose drawing or
// building it concerns: the corners' circle beyond the shaft and the square section (the end views
// draw the square about the shaft's axis, wherever V(15) puts it), the
// body shorter than the shaft beyond the square section, and the model's pieces of some size.
const ValueRule kSd7Rules[] = {
    // The base line V(14) lies below the body's upper half circle's centre. Below the centre of the
    // lower arcs (radius V(11)/2 about V(13)) it cuts them, at or beyond their lowest point it cuts
    // nothing and the body ends in the lower half circle, above their centre it cuts the straight
    // sides (the models and the end views alike).
    {14, "the base", '>', "0"},
    // The shaft V(17) about its axis must reach into the body below its top half circle: above it the
    // shaft, its neck and its square section stand apart from the body.
    {15, "the shaft's axis", '<', "V(14) + V(11)/2 + V(17)/2"},
    {16, "the square section", '>', "0", InViews({2, 3, 4, 5, 6})},
    {17, "the shaft", '>', "0.001", InViews({2, 3, 4, 5, 6})},
    {19, "the square section's length", '>', "0.001", InViews({1})},
    {19, "the square section's length", '>', "0", InViews({2, 3, 6})},
    {20, "the overall length", '>', "0", InViews({3, 6})},
    {25, "the arms", '>', "0.001", InViews({1})},
    {26, "the body's length", '>', "0.001", InViews({1})},
    {26, "the body's length", '>', "0", InViews({2})},
    {31, "the rectangles' length", '>', "0.001", InViews({1})},
    {32, "the rectangles' height", '>', "0", InViews({5})},
    {32, "the rectangles' height", '>', "0.001", InViews({1})},
    // In the model the rectangles are the screw heads, V(32) across and V(31) high: their rounding
    // V(32)/20 laps a fifth of itself into them, a band above the kernel's tolerance; their socket
    // V(31)/2 deeper than the rounding (else a head has no socket layer, a piece fewer).
    {32, "the rectangles' height", '>', "0.1", InViews({1})},
    {31, "the rectangles' length", '>', "0.1 V(32)", InViews({1})},
};

// The square section may reach back into the body (the models leave the neck out there), but not
// past its back face: behind it the views draw the shaft's square section without its outline.
void checkSquareStart(const Request& r) {
    if (r.V(19) > r.V(20) + 1e-9 * std::max(1.0, std::fabs(r.V(20))))
        Refuse("IVSYSD7KT", "the square section's length V(19) = " + Num(r.V(19)) +
                                " must not be above the overall length V(20) = " + Num(r.V(20)));
}

bool sd7HandOver(const Request& r) {
    CheckValueRules("IVSYSD7KT", r.v, r.view, kSd7Rules);
    checkSquareStart(r);
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD7KT_VIEW11(&P, V(11), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(22), V(23), V(24),
                             V(25), V(26), V(28), V(29), V(30), V(31), V(32));
        } else {
            IVSYSD7KT_VIEW13(V(17), V(15), V(14), V(11), V(13), V(20), V(26), V(31), V(24), V(25), V(23), V(22), V(18));
        }
        return true;
    case 2:
        IVSYSD7KT_VIEW2(W, F, R, V(14), V(12), V(26), V(15), V(17), V(20), V(16), V(18), V(19), V(21), V(30), V(32),
                        V(31), V(22), V(24), V(25), V(23), V(11), V(13), V(28), V(29));
        return true;
    case 3: IVSYSD7KT_VIEW3(W, F, R, V(17), V(11), V(26), V(20), V(16), V(19), V(21), V(18)); return true;
    case 4: IVSYSD7KT_VIEW4(W, F, R, V(11), V(13), V(28), V(14), V(15), V(30), V(29), V(17), V(16), V(18)); return true;
    case 5:
        IVSYSD7KT_VIEW5(W, F, R, V(11), V(13), V(28), V(14), V(15), V(30), V(32), V(29), V(23), V(17), V(16), V(18),
                        V(25), V(24), V(20), V(22), V(26));
        return true;
    case 6:
        IVSYSD7KT_VIEW6(W, F, R, V(17), V(11), V(26), V(20), V(16), V(19), V(28), V(32), V(31), V(21), V(29), V(18),
                        V(22), V(24), V(23), V(25), V(13), V(14), V(15), V(30));
        return true;
    default: return false;
    }
}

const te::Family kSd7Family = sdFamily("IVSYSD7KT ", 32, 27, 14, sd7HandOver);

}  // namespace

}  // namespace tivrend::sy::sd

using tivrend::sy::sd::Link;
using tivrend::sy::sd::LinkFixed;

void IVSYSD7KT_VIEW11(int32_t* P, double* V11, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V20, double* V22, double* V23, double* V24, double* V25,
                      double* V26, double* V28, double* V29, double* V30, double* V31, double* V32) {
    const Link l{.kind = Link::kSD7,
                 .B = *V11,
                 .LC = *V13,
                 .LF = *V14,
                 .A = *V15,
                 .S = *V16,
                 .D = *V17,
                 .DJ = *V18,
                 .X = *V20,
                 .LJ = *V19,
                 .JR = *V22,
                 .WR = *V23,
                 .VR = *V24,
                 .TR = *V25,
                 .T = *V26,
                 .Z1 = *V29,
                 .Z2 = *V28,
                 .YS = *V30,
                 .KH = *V31,
                 .DH = *V32,
                 .keys = {.B = 11,
                          .LC = 13,
                          .LF = 14,
                          .S = 16,
                          .D = 17,
                          .DJ = 18,
                          .X = 20,
                          .LJ = 19,
                          .T = 26,
                          .YS = 30,
                          .Z1 = 29,
                          .Z2 = 28,
                          .VR = 24}};
    tivrend::sy::sd::linkDriver("IVSYSD7KT_SOLID11", "IVSYSD7KT", *P, l);
}

void IVSYSD7KT_VIEW13(double* V17, double* V15, double* V14, double* V11, double* V13, double* V20, double* V26,
                      double* V31, double* V24, double* V25, double* V23, double* V22, double* V18) {
    const LinkFixed f{.kind = Link::kSD7,
                      .D = *V17,
                      .DJ = *V18,
                      .YA = *V15,
                      .F = *V14,
                      .W = *V11,
                      .A = *V13,
                      .X = *V20,
                      .T = *V26,
                      .KH = *V31,
                      .HR = *V24,
                      .TR = *V25,
                      .WR = *V23,
                      .XR = *V22,
                      .keys = {.D = 17, .DJ = 18, .F = 14, .A = 13, .W = 11, .TR = 25, .VR = 24}};
    tivrend::sy::sd::linkFixedWrapper("IVSYSD7KT_SOLID13", f);
}

void IVSYSD7KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd7Family, control, values, texts, status);
}
