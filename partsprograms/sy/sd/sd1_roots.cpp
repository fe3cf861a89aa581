// IVSYSD1KT and IVSYSD1KTO: the roots of the SD1 families on the SD root, and their hand-over to
// the view routines, the 3D driver (code 11) and the wrapper (code 13). IVSYSD1KTO is IVSYSD1KT
// without the ring bolt; its screws' values V52 to V54 are IVSYSD1KT's V58 to V60, and its model
// lands in IVSYSD1KT's 3D set.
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
// building it concerns. The body's pieces of some size, the same values in both SD1 families:
const ValueRule kSd1BodyRules[] = {
    {11, "the width across the flats", '>', "0.001", InViews({1})},
    {11, "the width across the flats", '>', "0", InViews({3, 4, 5, 6})},
    {12, "the height", '>', "0", InViews({1})},
    {15, "the base below the origin", '>', "0.001", InViews({1}), true},
    {21, "the gusset's foot", '>', "0", InViews({5})},
    {22, "the gusset's depth below the axis", '>', "0.001", InViews({4, 5})},
    {23, "the hub's end", '>', "0", InViews({2, 3, 6, 7})},
    // The jaws' circle crosses the slots' sides: beyond the hub V(18) the jaws stand out of it,
    // inside it the slots' floors stand out as a cross on it, as large as the hub there are none;
    // every code builds the same. A circle within the slots' crossing square (V(17) sqrt 2 across)
    // meets no side: the views' corners on it and the model's hub face have no place.
    {19, "the jaws", '>', "1.41421356 V(17)"},
    {26, "the boss's foot", '>', "0.001", InViews({1})},
    {26, "the boss's foot", '>', "0", InViews({3})},
    {27, "the gusset's foot height", '>', "0", InViews({5})},
    {29, "the boss's axis", '>', "0", InViews({3})},
    {32, "the body's thickness", '>', "0.001", InViews({1})},
    {32, "the body's thickness", '>', "0", InViews({3, 6})},
    {33, "the bore", '>', "0.001", InViews({1})},
    {35, "the counterbored heads", '>', "0.001", InViews({1})},
    // Their rounding, a twentieth of them, laps a fifth of itself into the heads: a band the kernel keeps.
    {35, "the counterbored heads", '>', "0.1", InViews({1})},
    {35, "the counterbored heads", '>', "0", InViews({5})},
};

// The ring bolt's pieces and relations, and the screw heads.
const RingBoltRules kSd1Ring({51, 52, 53, 54, 55, 56, 57, 58, 59}, kSdRingBoltViewsEveryCode);

// The bore V(33) is cut in the boss's top V(51): a bore as wide leaves the top no wall (0: no bore).
// Every code refuses the same. (A boss's foot no wider than its top leaves the coloured model's red
// ring in the bore no length: that model goes without it.)
const ValueRule kSd1BossFoot[] = {
    {33, "the bore in the boss's top", '<', "V(51)", 0, true},
};

// IVSYSD1KTO: the bore's thread seen end-on, the boss's top and the screw heads.
const ValueRule kSd1ORules[] = {
    {33, "the bore's thread", '>', "0", InViews({3})},
    {51, "the boss's top", '>', "0", InViews({3})},
    {52, "the screw heads' height", '>', "0.001", InViews({1})},
    {52, "the screw heads' height", '>', "0", InViews({2, 3, 6, 7})},
    {53, "the screw heads", '>', "0.001", InViews({1})},
    {53, "the screw heads", '>', "0", InViews({5})},
};

bool handOver1KT(const Request& r) {
    CheckValueRules("IVSYSD1KT", r.v, r.view, kSd1BodyRules);
    CheckValueRules("IVSYSD1KT", r.v, r.view, kSd1Ring.rules());
    kSd1Ring.checkRingStands("IVSYSD1KT", r.v);
    CheckValueRules("IVSYSD1KT", r.v, r.view, kSd1BossFoot);
    checkFootOnHub("IVSYSD1KT", r.v);
    checkGussetFilletsOnHub("IVSYSD1KT", r.v);
    const int32_t heads = frontHeadsMask(frontHeads(r.v, 35, 59), r.V(60));
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t R = k.R, W = k.W, F = k.F, view = r.view;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD1KT_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(22), V(23),
                             V(25), V(26), V(28), V(29), V(30), V(32), V(33), V(35), V(36), V(37), V(38), V(39), V(40),
                             V(41), V(42), V(43), V(44), V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(52), V(53),
                             V(54), V(56), V(57), V(58), V(59), V(60));
        } else {
            checkFixedModelSlots("IVSYSD1KT", r);
            int32_t P = Origin3d();
            IVSYSD1KT_VIEW13(&P, V(11), V(13), V(12), V(14), V(15), V(32), V(58), V(23), V(18), V(16), V(20), V(22),
                             V(28), V(26), V(25), V(30), V(29), V(24), V(55), V(54), V(51), V(56), V(57), V(19), V(53),
                             V(52));
        }
        return true;
    case 2:
        IVSYSD1KT_VIEW2(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                        V(30), V(32), V(36), V(38), V(45), V(46), V(47), V(51), V(52), V(53), V(54), V(55), V(56),
                        V(58), V(59), V(60), &heads);
        return true;
    case 3:
    case 6:
        IVSYSD1KT_VIEW36(&R, &W, &F, &view, V(11), V(17), V(18), V(20), V(21), V(23), V(24), V(25), V(26), V(28), V(29),
                         V(31), V(32), V(39), V(40), V(48), V(49), V(51), V(53), V(57), V(58), V(59), &heads);
        return true;
    case 4:
    case 5:
        IVSYSD1KT_VIEW45(&R, &W, &F, &view, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21),
                         V(22), V(24), V(26), V(27), V(30), V(35), V(36), V(37), V(38), V(39), V(40), V(41), V(42),
                         V(43), V(44), V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(53), V(54), V(55), V(56),
                         V(57), V(59), V(60), &heads);
        return true;
    case 7:
        IVSYSD1KT_VIEW7(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                        V(30), V(32), V(37), V(38), V(45), V(46), V(47), V(51), V(52), V(53), V(54), V(55), V(56),
                        V(58), V(59), V(60), &heads);
        return true;
    default: return false;
    }
}

bool handOver1KTO(const Request& r) {
    CheckValueRules("IVSYSD1KTO", r.v, r.view, kSd1BodyRules);
    CheckValueRules("IVSYSD1KTO", r.v, r.view, kSd1ORules);
    CheckValueRules("IVSYSD1KTO", r.v, r.view, kSd1BossFoot);
    checkFootOnHub("IVSYSD1KTO", r.v);
    checkGussetFilletsOnHub("IVSYSD1KTO", r.v);
    const int32_t heads = frontHeadsMask(frontHeads(r.v, 35, 53), r.V(54));
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t R = k.R, W = k.W, F = k.F, view = r.view;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD1KTO_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(22), V(23),
                              V(25), V(26), V(28), V(29), V(30), V(32), V(33), V(35), V(36), V(37), V(38), V(39), V(40),
                              V(41), V(42), V(43), V(44), V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(52), V(53),
                              V(54));
        } else {
            checkFixedModelSlots("IVSYSD1KTO", r);
            IVSYSD1KTO_VIEW13(V(11), V(13), V(12), V(14), V(15), V(32), V(52), V(23), V(18), V(16), V(20), V(22), V(28),
                              V(26), V(25), V(30), V(29), V(24), V(51), V(19));
        }
        return true;
    case 2:
        IVSYSD1KTO_VIEW2(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                         V(30), V(32), V(36), V(38), V(45), V(46), V(47), V(51), V(52), V(53), V(54), &heads);
        return true;
    case 3:
    case 6:
        IVSYSD1KTO_VIEW36(&R, &W, &F, &view, V(11), V(17), V(18), V(20), V(21), V(23), V(24), V(25), V(26), V(28),
                          V(29), V(31), V(32), V(33), V(39), V(40), V(48), V(49), V(51), V(52), V(53), &heads,
                          bossStands(r.v));
        return true;
    case 4:
    case 5:
        IVSYSD1KTO_VIEW45(&R, &W, &F, &view, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20),
                          V(21), V(22), V(24), V(26), V(27), V(30), V(35), V(36), V(37), V(38), V(39), V(40), V(41),
                          V(42), V(43), V(44), V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(53), V(54), &heads);
        return true;
    case 7:
        IVSYSD1KTO_VIEW7(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                         V(30), V(32), V(37), V(38), V(45), V(46), V(47), V(51), V(52), V(53), V(54), &heads);
        return true;
    default: return false;
    }
}

const te::Family kSd1Base = sdFamily("IVSYSD1KT ", 60, 34, 15, handOver1KT);
const te::Family kSd1O = sdFamily("IVSYSD1KTO", 54, 34, 15, handOver1KTO);

}  // namespace

}  // namespace tivrend::sy::sd

void IVSYSD1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd1Base, control, values, texts, status);
}
void IVSYSD1KTO(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd1O, control, values, texts, status);
}
