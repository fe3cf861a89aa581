// IVSYSD2KT and IVSYSD2KTO: the roots of the SD2 families on the SD root, and their hand-over to
// the view routines, the 3D driver (code 11, with the motor code text that follows the values)
// and the wrapper (code 13). IVSYSD2KTO is IVSYSD2KT without the ring bolt; its screws' values V54
// to V56 are IVSYSD2KT's V60 to V62, and its model lands in IVSYSD2KT's 3D set.
#include <cstdint>
#include <string>

#include "ring_bolt_rules.h"
#include "root_frame.h"
#include "sd.h"
#include "sd_root.h"
#include "sd_routines.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::sd {

namespace {

// What the values keep for the views and models to close, each rule in the views whose drawing or
// building it concerns. The body's pieces of some size, the same values in both SD2 families:
const ValueRule kSd2BodyRules[] = {
    {11, "the width across the flats", '>', "0.001", InViews({1, 3, 6})},
    {11, "the width across the flats", '>', "0", InViews({4, 5})},
    {12, "the height", '>', "0", InViews({1})},
    {21, "the gusset's foot", '>', "0", InViews({5})},
    {22, "the gusset's depth below the axis", '>', "0", InViews({4, 5})},
    {23, "the hub's end", '>', "0", InViews({2, 3, 6, 7})},
    // The jaws' circle crosses the slots' sides: beyond the hub V(18) the jaws stand out of it,
    // inside it the slots' floors stand out as a cross on it, as large as the hub there are none;
    // every code builds the same. A circle within the slots' crossing square (V(17) sqrt 2 across)
    // meets no side: the views' corners on it and the model's hub face have no place.
    {19, "the jaws", '>', "1.41421356 V(17)"},
    {26, "the boss's foot", '>', "0.001", InViews({1})},
    {26, "the boss's foot", '>', "0", InViews({3})},
    {27, "the gusset's foot height", '>', "0", InViews({5})},
    {32, "the hub's end piece", '>', "0.001", InViews({1})},
    {33, "the neck", '>', "0.001", InViews({1})},
    {33, "the neck", '>', "0", InViews({3, 6})},
    {34, "the body's thickness", '>', "0.001", InViews({1})},
    {34, "the body's thickness", '>', "0", InViews({3, 6})},
    {35, "the bore", '>', "0.001", InViews({1})},
    {37, "the counterbored heads", '>', "0.001", InViews({1})},
    // Their rounding, a twentieth of them, laps a fifth of itself into the heads: a band the kernel keeps.
    {37, "the counterbored heads", '>', "0.1", InViews({1})},
    {37, "the counterbored heads", '>', "0", InViews({5})},
    {33, "the neck", '<', "V(11)", InViews({3, 6})},
};

// The ring bolt's pieces and relations, and the screw heads.
const RingBoltRules kSd2Ring({53, 54, 55, 56, 57, 58, 59, 60, 61}, kSdRingBoltViewsEveryCode);

// The bore V(35) is cut in the boss's top V(53): a bore as wide leaves the top no wall (0: no bore).
// Every code refuses the same. (A boss's foot no wider than its top leaves the coloured model's red
// ring in the bore no length: that model goes without it.)
const ValueRule kSd2BossFoot[] = {
    {35, "the bore in the boss's top", '<', "V(53)", 0, true},
};

// IVSYSD2KTO: the bore's thread seen end-on, the boss's top and the screw heads.
const ValueRule kSd2ORules[] = {
    {35, "the bore's thread", '>', "0", InViews({3})},
    {53, "the boss's top", '>', "0", InViews({3})},
    {54, "the screw heads' height", '>', "0.001", InViews({1})},
    {54, "the screw heads' height", '>', "0", InViews({2, 3, 6, 7})},
    {55, "the screw heads", '>', "0.001", InViews({1})},
    {55, "the screw heads", '>', "0", InViews({5})},
};

bool handOver2KT(const Request& r) {
    CheckValueRules("IVSYSD2KT", r.v, r.view, kSd2BodyRules);
    CheckValueRules("IVSYSD2KT", r.v, r.view, kSd2Ring.rules());
    kSd2Ring.checkRingStands("IVSYSD2KT", r.v);
    CheckValueRules("IVSYSD2KT", r.v, r.view, kSd2BossFoot);
    checkFootOnHub("IVSYSD2KT", r.v);
    const int32_t heads = frontHeadsMask(frontHeads(r.v, 37, 61), r.V(62));
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t R = k.R, W = k.W, F = k.F, view = r.view;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            std::string code = codeText(r, 63);
            int32_t P = Origin3d();
            IVSYSD2KT_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(22), V(23),
                             V(25), V(26), V(29), V(30), V(32), V(33), V(34), V(35), V(37), V(38), V(39), V(40), V(41),
                             V(42), V(43), V(44), V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(52), V(53), V(54),
                             V(55), V(56), V(58), V(59), V(60), V(61), V(62), code.data(), 3);
        } else {
            checkFixedModelSlots("IVSYSD2KT", r);
            int32_t P = Origin3d();
            IVSYSD2KT_VIEW13(&P, V(11), V(13), V(12), V(14), V(15), V(34), V(60), V(23), V(18), V(16), V(20), V(22),
                             V(28), V(26), V(25), V(30), V(29), V(24), V(57), V(56), V(53), V(58), V(59), V(19), V(32),
                             V(33), V(55), V(54));
        }
        return true;
    case 2:
        IVSYSD2KT_VIEW2(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                        V(30), V(32), V(33), V(34), V(38), V(40), V(47), V(48), V(49), V(53), V(54), V(55), V(56),
                        V(57), V(58), V(60), V(61), V(62), &heads);
        return true;
    case 3:
    case 6:
        IVSYSD2KT_VIEW36(&R, &W, &F, &view, V(11), V(17), V(18), V(20), V(21), V(23), V(24), V(25), V(26), V(28), V(29),
                         V(31), V(32), V(33), V(34), V(41), V(42), V(50), V(51), V(53), V(55), V(59), V(60), V(61),
                         &heads);
        return true;
    case 4:
    case 5:
        IVSYSD2KT_VIEW45(&R, &W, &F, &view, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21),
                         V(22), V(24), V(26), V(27), V(30), V(37), V(38), V(39), V(40), V(41), V(42), V(43), V(44),
                         V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(52), V(53), V(55), V(56), V(57), V(58),
                         V(59), V(61), V(62), &heads);
        return true;
    case 7:
        IVSYSD2KT_VIEW7(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                        V(30), V(32), V(33), V(34), V(39), V(40), V(47), V(48), V(49), V(53), V(54), V(55), V(56),
                        V(57), V(58), V(60), V(61), V(62), &heads);
        return true;
    default: return false;
    }
}

bool handOver2KTO(const Request& r) {
    CheckValueRules("IVSYSD2KTO", r.v, r.view, kSd2BodyRules);
    CheckValueRules("IVSYSD2KTO", r.v, r.view, kSd2ORules);
    CheckValueRules("IVSYSD2KTO", r.v, r.view, kSd2BossFoot);
    checkFootOnHub("IVSYSD2KTO", r.v);
    const int32_t heads = frontHeadsMask(frontHeads(r.v, 37, 55), r.V(56));
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t R = k.R, W = k.W, F = k.F, view = r.view;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            std::string code = codeText(r, 57);
            int32_t P = Origin3d();
            IVSYSD2KTO_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(22), V(23),
                              V(25), V(26), V(29), V(30), V(32), V(33), V(34), V(35), V(37), V(38), V(39), V(40), V(41),
                              V(42), V(43), V(44), V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(52), V(53), V(54),
                              V(55), V(56), code.data(), 3);
        } else {
            checkFixedModelSlots("IVSYSD2KTO", r);
            IVSYSD2KTO_VIEW13(V(11), V(13), V(12), V(14), V(15), V(34), V(54), V(23), V(18), V(16), V(20), V(22), V(28),
                              V(26), V(25), V(30), V(29), V(24), V(53), V(19), V(32), V(33));
        }
        return true;
    case 2:
        IVSYSD2KTO_VIEW2(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                         V(30), V(32), V(33), V(34), V(38), V(40), V(47), V(48), V(49), V(53), V(54), V(55), V(56),
                         &heads);
        return true;
    case 3:
    case 6:
        IVSYSD2KTO_VIEW36(&R, &W, &F, &view, V(11), V(17), V(18), V(20), V(21), V(23), V(24), V(25), V(26), V(28),
                          V(29), V(31), V(32), V(33), V(34), V(35), V(41), V(42), V(50), V(51), V(53), V(54), V(55),
                          &heads, bossStands(r.v));
        return true;
    case 4:
    case 5:
        IVSYSD2KTO_VIEW45(&R, &W, &F, &view, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20),
                          V(21), V(22), V(24), V(26), V(27), V(30), V(37), V(38), V(39), V(40), V(41), V(42), V(43),
                          V(44), V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(52), V(53), V(55), V(56), &heads);
        return true;
    case 7:
        IVSYSD2KTO_VIEW7(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                         V(30), V(32), V(33), V(34), V(39), V(40), V(47), V(48), V(49), V(53), V(54), V(55), V(56),
                         &heads);
        return true;
    default: return false;
    }
}

const te::Family kSd2Base = sdFamily("IVSYSD2KT ", 62, 36, 15, handOver2KT, true);
const te::Family kSd2O = sdFamily("IVSYSD2KTO", 56, 36, 15, handOver2KTO, true);

}  // namespace

}  // namespace tivrend::sy::sd

void IVSYSD2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd2Base, control, values, texts, status);
}
void IVSYSD2KTO(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd2O, control, values, texts, status);
}
