// IVSYSD4KT: the root on the SD root (values 11 to 28 without 23, information offset V14, no view
// 7), its hand-over to the view routines, the 3D driver (code 11) and the wrapper (code 13).
#include <cstdint>

#include "root_frame.h"
#include "sd4.h"
#include "sd_link.h"
#include "sd_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::sd {

namespace {

// What the values keep for the views and model to close, each rule in the views whose drawing or
// building it concerns: the pieces of some size.
const ValueRule kSd4Rules[] = {
    // The jaws' circle V(18) cuts the square's sides beyond the slots' middle: outside the hub V(17)
    // the jaws stand out of it, inside it they are grooves along its corners (as wide as the hub,
    // none); every code builds the same. A circle within the square cuts none of its sides, while
    // the side views 2, 3 and 6 (which do not take V(18)) draw the square's sides at V(16)/2: a
    // square standing out of the hub would be a cylinder V(18) drawn V(16) wide, and grooves down
    // to it would cut the hub's arcs off its middle, leaving them standing apart.
    {18, "the jaws' circle, cutting the square's sides that the side views draw at V(16)/2,", '>', "V(16)"},
    // The lower edge V(14) lies below the upper half circle's centre and cuts the plate's sides
    // (above the lower half circle's centre V(13)) or its lower half circle (radius V(11)/2 about
    // V(13)); at or beyond that circle's lowest point it cuts nothing and the plate ends in the half
    // circle (the models and the end views alike).
    {14, "the lower edge", '>', "0"},
    // Slots V(16) as wide as the hub V(17) or wider leave no jaws: the hub is the square with its
    // corners cut by the jaws' circle, standing out of the neck (the models and the views alike).
    // A plate narrower than a thousandth of its lower edge's depth is flat at the precision of the
    // model's file (it was not built, naming no value) and leaves the end views' arcs no room.
    {11, "the plate, flat in the model's file below a thousandth of the lower edge's depth,", '>', "0.001 V(14)"},
    {16, "the slots", '>', "0", InViews({2, 3, 4, 5, 6})},
    // A hub reaching the square's corners (V(17) at least V(16) sqrt 2) holds the whole square: it is
    // round, without jaws or flats, in the models and every view alike.
    {19, "the hub's end face", '>', "0", InViews({2, 3, 6})},
    // The hub may reach back into the plate V(22) thick (the coloured model then leaves its neck
    // out); it reaches out in front of it in every code.
    {19, "the hub's end face", '>', "V(22)"},
    {21, "the hub's length", '>', "0.001", InViews({1})},
    {21, "the hub's length", '>', "0", InViews({2, 3, 6})},
    {22, "the plate's thickness", '>', "0.001", InViews({1})},
    {22, "the plate's thickness", '>', "0", InViews({2})},
    {27, "the screw heads' height", '>', "0", InViews({2, 6})},
    {27, "the screw heads' height", '>', "0.001", InViews({1})},
    {28, "the screw heads", '>', "0", InViews({5})},
    {28, "the screw heads", '>', "0.001", InViews({1})},
};

bool sd4HandOver(const Request& r) {
    CheckValueRules("IVSYSD4KT", r.v, r.view, kSd4Rules);
    // The coloured model's neck, which the views do not draw, limits the size in every code.
    Link neck{.kind = Link::kSD4,
              .B = r.V(11),
              .LC = 0,
              .LF = r.V(14),
              .A = r.V(15),
              .D = r.V(17),
              .X = 0,
              .LJ = 0,
              .T = 0,
              .Z1 = 0,
              .Z2 = 0,
              .YS = 0,
              .KH = 0,
              .DH = 0};
    neck.keys = {.B = 11, .LF = 14, .D = 17, .A = 15};
    checkSd4Neck("IVSYSD4KT", neck);
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t R = k.R, W = k.W, F = k.F, view = r.view;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD4KT_VIEW11(&P, V(11), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(21), V(22), V(24), V(25),
                             V(26), V(27), V(28));
        } else {
            IVSYSD4KT_VIEW13(V(17), V(18), V(15), V(14), V(11), V(13), V(19), V(22), V(27));
        }
        return true;
    case 2:
        IVSYSD4KT_VIEW2(&R, &W, &F, V(12), V(14), V(15), V(16), V(17), V(19), V(20), V(21), V(22), V(26), V(27), V(28),
                        V(11), V(13), V(24), V(25));
        return true;
    case 3:
    case 6:
        IVSYSD4KT_VIEW36(&R, &W, &F, &view, V(11), V(16), V(17), V(19), V(20), V(21), V(22), V(24), V(25), V(27), V(28),
                         V(13), V(14), V(15), V(26));
        return true;
    case 4:
    case 5:
        IVSYSD4KT_VIEW45(&R, &W, &F, &view, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(20), V(24), V(25),
                         V(26), V(28));
        return true;
    default: return false;
    }
}

const te::Family kSd4Family = sdFamily("IVSYSD4KT ", 28, 23, 14, sd4HandOver);

}  // namespace

}  // namespace tivrend::sy::sd

using tivrend::sy::sd::Link;
using tivrend::sy::sd::LinkFixed;

void IVSYSD4KT_VIEW11(int32_t* P, double* V11, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V21, double* V22, double* V24, double* V25, double* V26,
                      double* V27, double* V28) {
    const Link l{.kind = Link::kSD4,
                 .B = *V11,
                 .LC = *V13,
                 .LF = *V14,
                 .A = *V15,
                 .S = *V16,
                 .D = *V17,
                 .DJ = *V18,
                 .X = *V19,
                 .LJ = *V21,
                 .T = *V22,
                 .Z1 = *V25,
                 .Z2 = *V24,
                 .YS = *V26,
                 .KH = *V27,
                 .DH = *V28,
                 .keys = {.S = 16, .D = 17, .DJ = 18, .X = 19, .LJ = 21, .T = 22, .YS = 26, .Z1 = 25, .Z2 = 24}};
    tivrend::sy::sd::linkDriver("IVSYSD4KT_SOLID11", "IVSYSD4KT", *P, l);
}

void IVSYSD4KT_VIEW13(double* V17, double* V18, double* V15, double* V14, double* V11, double* V13, double* V19,
                      double* V22, double* V27) {
    const LinkFixed f{.kind = Link::kSD4,
                      .D = *V17,
                      .DJ = *V18,
                      .YA = *V15,
                      .F = *V14,
                      .W = *V11,
                      .A = *V13,
                      .X = *V19,
                      .T = *V22,
                      .KH = *V27};
    tivrend::sy::sd::linkFixedWrapper("IVSYSD4KT_SOLID13", f);
}

void IVSYSD4KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd4Family, control, values, texts, status);
}
