// IVSYSD5KT: the root on the SD root (values 11 to 26 without 21, information offset V14, no view
// 7), its hand-over to the five view routines (width, font and point first), the 3D driver (code
// 11) and the wrapper (code 13).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "root_frame.h"
#include "sd5.h"
#include "sd_link.h"
#include "sd_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

namespace {

// What the values keep for the views and model to close, each rule in the views whose drawing or
// building it concerns: the pieces of some size.
const ValueRule kSd5Rules[] = {
    // The base line V(14) lies below the centre of the body's upper half circle: below the lower
    // arcs' centre V(13) it cuts those arcs (at or beyond their lowest point nothing, the body
    // ending in the lower half circle), at or above it the straight sides (the models and the end
    // views alike). Every code refuses the same.
    {14, "the base", '>', "0"},
    {11, "the width", '>', "0", InViews({3})},
    {16, "the boss", '>', "0", InViews({3, 4, 5})},
    {16, "the boss", '>', "0.001", InViews({1})},
    {19, "the boss's length", '>', "0.001", InViews({1})},
    {19, "the boss's length", '>', "0", InViews({2, 3, 6})},
    {20, "the plate", '>', "0.001", InViews({1})},
    {25, "the pins' length", '>', "0.001", InViews({1})},
    {20, "the plate", '>', "0", InViews({2})},
    {26, "the pins", '>', "0", InViews({5})},
    {26, "the pins", '>', "0.001", InViews({1})},
};

bool sd5HandOver(const Request& r) {
    CheckValueRules("IVSYSD5KT", r.v, r.view, kSd5Rules);
    checkSd5Crossings("IVSYSD5KT", r.V(11), r.V(12), r.V(13), r.V(14), r.V(16));
    // The body runs from the plate's face to the boss as the plate's outline cut across at the
    // boss's lowest point, and meets the boss's back face within its fillet V(18): a body whose top
    // reaches no higher than that face's lowest point would leave the boss standing apart from it.
    const double backFace = r.V(15) - r.V(14) - std::max(r.V(16) / 2 - r.V(18), 0.0);
    if (!(backFace < r.V(11) / 2))
        Refuse("IVSYSD5KT",
               "the boss's back face within its fillet, V(15) - V(14) - (V(16)/2 - V(18)) = " + Num(backFace) +
                   " at its lowest, must lie below the body's top V(11)/2 = " + Num(r.V(11) / 2));
    // In front of the plate's face the body's upper part is the plate's outline above the boss's
    // lowest point. A segment of the top half circle, it is thinnest at its ends: one within a
    // thousandth of the body's top is no profile to the kernel, and one within a ten-thousandth of
    // the model's size holds too little volume for the model's file, which writes it flat (the
    // boss, without it, would stand apart from the plate).
    const double lowest = r.V(15) - r.V(14) - r.V(16) / 2, front = r.V(17) - r.V(19) - r.V(20);
    if (front > 1e-9 * std::max(1.0, std::fabs(r.V(17)))) {
        const double height = r.V(11) / 2 - lowest, yS = r.V(15) - r.V(14);
        const double size =
            std::max({r.V(17), r.V(20) + r.V(25), r.V(11), r.V(16),
                      std::max(r.V(11) / 2, yS + r.V(16) / 2) + std::max(r.V(14), r.V(24) + r.V(26) / 2)});
        const double least = std::max(kKernelTolerance, 1e-4 * size);
        if (!(height > least))
            Refuse("IVSYSD5KT",
                   "the body's upper part, from the plate's face to the boss, above the boss's lowest "
                   "point V(15) - V(14) - V(16)/2 = " +
                       Num(lowest) + ", reaches V(11)/2 - that = " + Num(height) + " high: it must be more than " +
                       Num(least) + " (a thousandth, and a ten-thousandth of the model's size " + Num(size) +
                       ", or the model's file holds it flat)");
    }
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD5KT_VIEW11(&P, V(11), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(22), V(23), V(24),
                             V(25), V(26));
        } else {
            IVSYSD5KT_VIEW13(V(16), V(15), V(14), V(11), V(13), V(17), V(20), V(25), V(19));
        }
        return true;
    case 2:
        IVSYSD5KT_VIEW2(W, F, R, V(16), V(12), V(14), V(17), V(19), V(20), V(18), V(13), V(24), V(26), V(25), V(15),
                        V(11), V(22), V(23));
        return true;
    case 3: IVSYSD5KT_VIEW3(W, F, R, V(11), V(17), V(19), V(16), V(18)); return true;
    case 4: IVSYSD5KT_VIEW4(W, F, R, V(16), V(11), V(13), V(14), V(15)); return true;
    case 5: IVSYSD5KT_VIEW5(W, F, R, V(16), V(11), V(13), V(22), V(24), V(26), V(23), V(15), V(14)); return true;
    case 6:
        IVSYSD5KT_VIEW6(W, F, R, V(16), V(13), V(11), V(14), V(17), V(19), V(20), V(22), V(26), V(25), V(23), V(18),
                        V(24));
        return true;
    default: return false;
    }
}

const te::Family kSd5Family = sdFamily("IVSYSD5KT ", 26, 21, 14, sd5HandOver);

}  // namespace

}  // namespace tivrend::sy::sd

using tivrend::sy::sd::Link;
using tivrend::sy::sd::LinkFixed;

void IVSYSD5KT_VIEW11(int32_t* P, double* V11, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V20, double* V22, double* V23, double* V24, double* V25,
                      double* V26) {
    const Link l{.kind = Link::kSD5,
                 .B = *V11,
                 .LC = *V13,
                 .LF = *V14,
                 .A = *V15,
                 .D = *V16,
                 .X = *V17,
                 .LJ = *V19,
                 .RF = *V18,
                 .T = *V20,
                 .Z1 = *V23,
                 .Z2 = *V22,
                 .YS = *V24,
                 .KH = *V25,
                 .DH = *V26,
                 .keys = {.YS = 24, .Z1 = 23, .Z2 = 22}};
    tivrend::sy::sd::linkDriver("IVSYSD5KT_SOLID11", "IVSYSD5KT", *P, l);
}

void IVSYSD5KT_VIEW13(double* V16, double* V15, double* V14, double* V11, double* V13, double* V17, double* V20,
                      double* V25, double* V19) {
    const LinkFixed f{.kind = Link::kSD5,
                      .D1 = *V16,
                      .YA = *V15,
                      .F = *V14,
                      .W = *V11,
                      .A = *V13,
                      .X = *V17,
                      .T = *V20,
                      .KH = *V25,
                      .LC1 = *V19};
    tivrend::sy::sd::linkFixedWrapper("IVSYSD5KT_SOLID13", f);
}

void IVSYSD5KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd5Family, control, values, texts, status);
}
