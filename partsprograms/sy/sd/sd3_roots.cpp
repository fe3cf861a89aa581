// IVSYSD3KT and IVSYSD3KTO: the roots of the SD3 families on the SD root, their hand-over to the
// view routines, the 3D driver (code 11, with the motor code text that follows the values) and the
// wrapper (code 13), and those routines by their names, which gather the values they receive in
// IVSYSD3KT's numbering. IVSYSD3KTO is IVSYSD3KT without the ring bolt; its model lands in
// IVSYSD3KT's 3D set.
#include <cstdint>
#include <string>

#include "ring_bolt_rules.h"
#include "root_frame.h"
#include "sd.h"
#include "sd3.h"
#include "sd_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::sd {

namespace {

// What the values keep for the views and models to close, each rule in the views whose drawing or
// building it concerns. The body's pieces of some size, the same values in both SD3 families:
const ValueRule kSd3BodyRules[] = {
    {11, "the width across the flats", '>', "0.001", InViews({1})},
    {11, "the width across the flats", '>', "0", InViews({6})},
    {12, "the height", '>', "0", InViews({1})},
    {16, "the axis above the base", '>', "0.001", InViews({1})},
    {20, "the gusset", '>', "0.001", InViews({1})},
    {22, "the hub's end", '>', "0", InViews({2, 3, 6, 7})},
    // The jaws' circle crosses the slots' sides: beyond the hub V(18) the jaws stand out of it,
    // inside it the slots' floors stand out as a cross on it, as large as the hub there are none;
    // every code builds the same. A circle within the slots' crossing square (V(17) sqrt 2 across)
    // meets no side: the views' corners on it and the model's hub face have no place.
    {19, "the jaws", '>', "1.41421356 V(17)"},
    // The slots lie within the hub, the gusset below it narrower than the hub's chord beside the
    // lower slot and reaching down past the hub's circle: the end views draw the gusset's sides
    // meeting that circle; every code refuses the same.
    {17, "the slots", '<', "V(18)"},
    {20, "the gusset", '<', "leg(V(18), V(17))"},
    {21, "the gusset's depth below the axis", '>', "leg(V(18)/2, V(20)/2)"},
    {25, "the web", '>', "0.001", InViews({1})},
    {25, "the web", '>', "0", InViews({3})},
    {30, "the hub's length", '>', "0.001", InViews({1})},
    {31, "the neck", '>', "0.001", InViews({1})},
    {32, "the plate's thickness", '>', "0.001", InViews({1})},
    {32, "the plate's thickness", '>', "0", InViews({6})},
    {33, "the bore", '>', "0.001", InViews({1})},
};

// The ring bolt's pieces and relations, and the screw heads.
const RingBoltRules kSd3Ring({44, 45, 46, 47, 48, 49, 50, 51, 52}, kSdRingBoltViewsEveryCode);

// The bore V(33) is cut in the boss's top V(44): a bore as wide leaves the top no wall (0: no bore).
// The coloured model's red ring sits in the bore at the boss's top, as long as the boss's flank on the web
// runs, (foot - top)/2: a foot no wider than the top leaves it no length, and its inner face, a
// fifth of that, needs a band the kernel keeps in a model reaching out to the hub's end V(22).
// Every code refuses the same.
const ValueRule kSd3BossFoot[] = {{33, "the bore in the boss's top", '<', "V(44)", 0, true},
                                  {25, "the web", '>', "V(44) + 0.01 + 0.0002 V(22)"}};

// IVSYSD3KTO: the bore seen end-on, the boss's top and the screw heads.
const ValueRule kSd3ORules[] = {
    {33, "the bore", '>', "0", InViews({3})},
    {44, "the boss's top", '>', "0", InViews({3})},
    {45, "the screw heads' height", '>', "0.001", InViews({1})},
    {45, "the screw heads' height", '>', "0", InViews({2, 3, 6, 7})},
    {46, "the screw heads", '>', "0.001", InViews({1})},
    // The heads' rounding V(46)/20 laps a fifth of itself into their layers, a band above the
    // kernel's tolerance; their socket V(45)/2 deeper than the rounding.
    {46, "the screw heads", '>', "0.1", InViews({1})},
    {45, "the screw heads' height", '>', "0.1 V(46)", InViews({1})},
    {46, "the screw heads", '>', "0", InViews({5})},
};

// IVSYSD3KTO's values with its screw heads' values in IVSYSD3KT's places, as its routines hand
// them on: V46 (the heads) as V52, V49 and V50 (the fifth screws) as V55 and V56.
Values sd3OValues(const Values& v) {
    Values k = v;
    k.set(52, v(46));
    k.set(55, v(49));
    k.set(56, v(50));
    return k;
}

bool handOver3KT(const Request& r) {
    CheckValueRules("IVSYSD3KT", r.v, r.view, kSd3BodyRules);
    CheckValueRules("IVSYSD3KT", r.v, r.view, kSd3Ring.rules());
    kSd3Ring.checkRingStands("IVSYSD3KT", r.v);
    CheckValueRules("IVSYSD3KT", r.v, r.view, kSd3BossFoot);
    const int32_t heads = frontHeadsMask(sd3FrontHeads(r.v), r.V(53));
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t R = k.R, W = k.W, F = k.F, view = r.view;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            std::string code = codeText(r, 57);
            int32_t P = Origin3d();
            IVSYSD3KT_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(22), V(24),
                             V(25), V(26), V(27), V(28), V(30), V(31), V(32), V(33), V(35), V(36), V(37), V(38), V(39),
                             V(40), V(41), V(42), V(43), V(44), V(45), V(46), V(47), V(49), V(50), V(51), V(52), V(53),
                             V(54), V(55), V(56), code.data(), 3);
        } else {
            int32_t P = Origin3d();
            IVSYSD3KT_VIEW13(&P, V(11), V(13), V(12), V(14), V(15), V(32), V(51), V(22), V(18), V(16), V(20), V(21),
                             V(26), V(25), V(24), V(28), V(27), V(48), V(47), V(44), V(49), V(50), V(19), V(46), V(45),
                             V(31));
        }
        return true;
    case 2:
    case 7: {
        auto routine = r.view == 2 ? IVSYSD3KT_VIEW2 : IVSYSD3KT_VIEW7;
        routine(&R, &W, &F, V(11), V(12), V(15), V(16), V(17), V(18), V(21), V(22), V(24), V(25), V(27), V(28), V(30),
                V(31), V(32), V(35), V(38), V(39), V(40), V(44), V(45), V(46), V(47), V(48), V(49), V(51), V(52), V(53),
                V(54), r.view == 2 ? V(55) : V(56), &heads);
        return true;
    }
    case 3:
    case 6:
        IVSYSD3KT_VIEW36(&R, &W, &F, &view, V(11), V(17), V(18), V(20), V(22), V(24), V(25), V(26), V(27), V(28), V(29),
                         V(30), V(32), V(36), V(37), V(41), V(42), V(43), V(44), V(46), V(50), V(51), V(52), V(54),
                         &heads);
        return true;
    case 4:
    case 5:
        IVSYSD3KT_VIEW45(&R, &W, &F, &view, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21),
                         V(23), V(25), V(28), V(35), V(36), V(37), V(38), V(39), V(40), V(41), V(42), V(43), V(44),
                         V(46), V(47), V(48), V(49), V(50), V(52), V(53), V(55), V(56), &heads);
        return true;
    default: return false;
    }
}

bool handOver3KTO(const Request& r) {
    CheckValueRules("IVSYSD3KTO", r.v, r.view, kSd3BodyRules);
    CheckValueRules("IVSYSD3KTO", r.v, r.view, kSd3ORules);
    CheckValueRules("IVSYSD3KTO", r.v, r.view, kSd3BossFoot);
    const int32_t heads = frontHeadsMask(sd3FrontHeads(sd3OValues(r.v)), r.V(47));
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t R = k.R, W = k.W, F = k.F, view = r.view;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            std::string code = codeText(r, 51);
            int32_t P = Origin3d();
            IVSYSD3KTO_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(22), V(24),
                              V(25), V(26), V(27), V(28), V(30), V(31), V(32), V(33), V(35), V(36), V(37), V(38), V(39),
                              V(40), V(41), V(42), V(43), V(44), V(45), V(46), V(47), V(48), V(49), V(50), code.data(),
                              3);
        } else {
            IVSYSD3KTO_VIEW13(V(11), V(13), V(12), V(14), V(15), V(32), V(45), V(22), V(18), V(16), V(20), V(21), V(26),
                              V(25), V(24), V(28), V(27), V(44), V(19), V(31));
        }
        return true;
    case 2:
    case 7: {
        auto routine = r.view == 2 ? IVSYSD3KTO_VIEW2 : IVSYSD3KTO_VIEW7;
        routine(&R, &W, &F, V(11), V(12), V(15), V(16), V(17), V(18), V(21), V(22), V(24), V(25), V(27), V(28), V(30),
                V(31), V(32), V(35), V(38), V(39), V(40), V(44), V(45), V(46), V(47), V(48),
                r.view == 2 ? V(49) : V(50), &heads);
        return true;
    }
    case 3:
    case 6:
        IVSYSD3KTO_VIEW36(&R, &W, &F, &view, V(11), V(17), V(18), V(20), V(22), V(24), V(25), V(26), V(27), V(28),
                          V(29), V(30), V(32), V(33), V(36), V(37), V(41), V(42), V(43), V(44), V(45), V(46), V(48),
                          &heads);
        return true;
    case 4:
    case 5:
        IVSYSD3KTO_VIEW45(&R, &W, &F, &view, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20),
                          V(21), V(23), V(25), V(28), V(35), V(36), V(37), V(38), V(39), V(40), V(41), V(42), V(43),
                          V(44), V(46), V(47), V(49), V(50), &heads);
        return true;
    default: return false;
    }
}

const te::Family kSd3Base = sdFamily("IVSYSD3KT ", 56, 34, 15, handOver3KT, true);
const te::Family kSd3O = sdFamily("IVSYSD3KTO", 50, 34, 15, handOver3KTO, true);

}  // namespace

}  // namespace tivrend::sy::sd

using tivrend::Values;
namespace sd = tivrend::sy::sd;

// The views' routines. The side views' fifth screw lies V55 below the axis in IVSYSD3KT's
// numbering: view 7 hands its own value over in that place.
void IVSYSD3KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V15, double* V16,
                     double* V17, double* V18, double* V21, double* V22, double* V24, double* V25, double* V27,
                     double* V28, double* V30, double* V31, double* V32, double* V35, double* V38, double* V39,
                     double* V40, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                     double* V51, double* V52, double* V53, double* V54, double* V55, const int32_t* heads) {
    const Values V{{11, V11}, {12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {21, V21}, {22, V22},
                   {24, V24}, {25, V25}, {27, V27}, {28, V28}, {30, V30}, {31, V31}, {32, V32}, {35, V35},
                   {38, V38}, {39, V39}, {40, V40}, {44, V44}, {45, V45}, {46, V46}, {47, V47}, {48, V48},
                   {49, V49}, {51, V51}, {52, V52}, {53, V53}, {54, V54}, {55, V55}};
    sd::sd3Side("IVSYSD3KT_VIEW2", *R, *W, *F, 1, V, true, *heads);
}

void IVSYSD3KT_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V15, double* V16,
                     double* V17, double* V18, double* V21, double* V22, double* V24, double* V25, double* V27,
                     double* V28, double* V30, double* V31, double* V32, double* V35, double* V38, double* V39,
                     double* V40, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                     double* V51, double* V52, double* V53, double* V54, double* V56, const int32_t* heads) {
    const Values V{{11, V11}, {12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {21, V21}, {22, V22},
                   {24, V24}, {25, V25}, {27, V27}, {28, V28}, {30, V30}, {31, V31}, {32, V32}, {35, V35},
                   {38, V38}, {39, V39}, {40, V40}, {44, V44}, {45, V45}, {46, V46}, {47, V47}, {48, V48},
                   {49, V49}, {51, V51}, {52, V52}, {53, V53}, {54, V54}, {55, V56}};
    sd::sd3Side("IVSYSD3KT_VIEW7", *R, *W, *F, -1, V, true, *heads);
}

void IVSYSD3KT_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                      double* V20, double* V22, double* V24, double* V25, double* V26, double* V27, double* V28,
                      double* V29, double* V30, double* V32, double* V36, double* V37, double* V41, double* V42,
                      double* V43, double* V44, double* V46, double* V50, double* V51, double* V52, double* V54,
                      const int32_t* heads) {
    (void)V28;
    const Values V{{11, V11}, {17, V17}, {18, V18}, {20, V20}, {22, V22}, {24, V24}, {25, V25}, {26, V26},
                   {27, V27}, {29, V29}, {30, V30}, {32, V32}, {36, V36}, {37, V37}, {41, V41}, {42, V42},
                   {43, V43}, {44, V44}, {46, V46}, {50, V50}, {51, V51}, {52, V52}, {54, V54}};
    sd::sd3Plan("IVSYSD3KT_VIEW36", *R, *W, *F, *view, V, true, *heads);
}

void IVSYSD3KT_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                      double* V21, double* V23, double* V25, double* V28, double* V35, double* V36, double* V37,
                      double* V38, double* V39, double* V40, double* V41, double* V42, double* V43, double* V44,
                      double* V46, double* V47, double* V48, double* V49, double* V50, double* V52, double* V53,
                      double* V55, double* V56, const int32_t* heads) {
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {19, V19},
                   {20, V20}, {21, V21}, {23, V23}, {25, V25}, {28, V28}, {35, V35}, {36, V36}, {37, V37}, {38, V38},
                   {39, V39}, {40, V40}, {41, V41}, {42, V42}, {43, V43}, {44, V44}, {46, V46}, {47, V47}, {48, V48},
                   {49, V49}, {50, V50}, {52, V52}, {53, V53}, {55, V55}, {56, V56}};
    sd::sd3End("IVSYSD3KT_VIEW45", *R, *W, *F, *view, V, true, *heads);
}

void IVSYSD3KT_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V22, double* V24, double* V25,
                      double* V26, double* V27, double* V28, double* V30, double* V31, double* V32, double* V33,
                      double* V35, double* V36, double* V37, double* V38, double* V39, double* V40, double* V41,
                      double* V42, double* V43, double* V44, double* V45, double* V46, double* V47, double* V49,
                      double* V50, double* V51, double* V52, double* V53, double* V54, double* V55, double* V56,
                      char* code, int32_t codeLength) {
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {19, V19},
                   {20, V20}, {22, V22}, {24, V24}, {25, V25}, {26, V26}, {27, V27}, {28, V28}, {30, V30}, {31, V31},
                   {32, V32}, {33, V33}, {35, V35}, {36, V36}, {37, V37}, {38, V38}, {39, V39}, {40, V40}, {41, V41},
                   {42, V42}, {43, V43}, {44, V44}, {45, V45}, {46, V46}, {47, V47}, {49, V49}, {50, V50}, {51, V51},
                   {52, V52}, {53, V53}, {54, V54}, {55, V55}, {56, V56}};
    sd::sd3ColouredDriver("IVSYSD3KT_SOLID11", *P, V, std::string(code, static_cast<size_t>(codeLength)), true);
}

void IVSYSD3KT_VIEW13(int32_t* P, double* V11, double* V13, double* V12, double* V14, double* V15, double* V32,
                      double* V51, double* V22, double* V18, double* V16, double* V20, double* V21, double* V26,
                      double* V25, double* V24, double* V28, double* V27, double* V48, double* V47, double* V44,
                      double* V49, double* V50, double* V19, double* V46, double* V45, double* V31) {
    (void)V21, (void)V26, (void)V48;
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {18, V18}, {19, V19},
                   {20, V20}, {22, V22}, {24, V24}, {25, V25}, {27, V27}, {28, V28}, {31, V31}, {32, V32},
                   {44, V44}, {45, V45}, {46, V46}, {47, V47}, {49, V49}, {50, V50}, {51, V51}};
    sd::sd3FixedWrapper("IVSYSD3KT_SOLID13", *P, V, true);
}

void IVSYSD3KTO_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V15, double* V16,
                      double* V17, double* V18, double* V21, double* V22, double* V24, double* V25, double* V27,
                      double* V28, double* V30, double* V31, double* V32, double* V35, double* V38, double* V39,
                      double* V40, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                      const int32_t* heads) {
    const Values V{{11, V11}, {12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {21, V21}, {22, V22}, {24, V24},
                   {25, V25}, {27, V27}, {28, V28}, {30, V30}, {31, V31}, {32, V32}, {35, V35}, {38, V38}, {39, V39},
                   {40, V40}, {44, V44}, {51, V45}, {52, V46}, {53, V47}, {54, V48}, {55, V49}};
    sd::sd3Side("IVSYSD3KTO_VIEW2", *R, *W, *F, 1, V, false, *heads);
}

void IVSYSD3KTO_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V15, double* V16,
                      double* V17, double* V18, double* V21, double* V22, double* V24, double* V25, double* V27,
                      double* V28, double* V30, double* V31, double* V32, double* V35, double* V38, double* V39,
                      double* V40, double* V44, double* V45, double* V46, double* V47, double* V48, double* V50,
                      const int32_t* heads) {
    const Values V{{11, V11}, {12, V12}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {21, V21}, {22, V22}, {24, V24},
                   {25, V25}, {27, V27}, {28, V28}, {30, V30}, {31, V31}, {32, V32}, {35, V35}, {38, V38}, {39, V39},
                   {40, V40}, {44, V44}, {51, V45}, {52, V46}, {53, V47}, {54, V48}, {55, V50}};
    sd::sd3Side("IVSYSD3KTO_VIEW7", *R, *W, *F, -1, V, false, *heads);
}

void IVSYSD3KTO_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                       double* V20, double* V22, double* V24, double* V25, double* V26, double* V27, double* V28,
                       double* V29, double* V30, double* V32, double* V33, double* V36, double* V37, double* V41,
                       double* V42, double* V43, double* V44, double* V45, double* V46, double* V48,
                       const int32_t* heads) {
    (void)V28;
    const Values V{{11, V11}, {17, V17}, {18, V18}, {20, V20}, {22, V22}, {24, V24}, {25, V25}, {26, V26},
                   {27, V27}, {29, V29}, {30, V30}, {32, V32}, {33, V33}, {36, V36}, {37, V37}, {41, V41},
                   {42, V42}, {43, V43}, {44, V44}, {51, V45}, {52, V46}, {54, V48}};
    sd::sd3Plan("IVSYSD3KTO_VIEW36", *R, *W, *F, *view, V, false, *heads);
}

void IVSYSD3KTO_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                       double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                       double* V21, double* V23, double* V25, double* V28, double* V35, double* V36, double* V37,
                       double* V38, double* V39, double* V40, double* V41, double* V42, double* V43, double* V44,
                       double* V46, double* V47, double* V49, double* V50, const int32_t* heads) {
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17},
                   {18, V18}, {19, V19}, {20, V20}, {21, V21}, {23, V23}, {25, V25}, {28, V28},
                   {35, V35}, {36, V36}, {37, V37}, {38, V38}, {39, V39}, {40, V40}, {41, V41},
                   {42, V42}, {43, V43}, {44, V44}, {52, V46}, {53, V47}, {55, V49}, {56, V50}};
    sd::sd3End("IVSYSD3KTO_VIEW45", *R, *W, *F, *view, V, false, *heads);
}

void IVSYSD3KTO_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                       double* V17, double* V18, double* V19, double* V20, double* V22, double* V24, double* V25,
                       double* V26, double* V27, double* V28, double* V30, double* V31, double* V32, double* V33,
                       double* V35, double* V36, double* V37, double* V38, double* V39, double* V40, double* V41,
                       double* V42, double* V43, double* V44, double* V45, double* V46, double* V47, double* V48,
                       double* V49, double* V50, char* code, int32_t codeLength) {
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {17, V17}, {18, V18}, {19, V19},
                   {20, V20}, {22, V22}, {24, V24}, {25, V25}, {26, V26}, {27, V27}, {28, V28}, {30, V30}, {31, V31},
                   {32, V32}, {33, V33}, {35, V35}, {36, V36}, {37, V37}, {38, V38}, {39, V39}, {40, V40}, {41, V41},
                   {42, V42}, {43, V43}, {44, V44}, {51, V45}, {52, V46}, {53, V47}, {54, V48}, {55, V49}, {56, V50}};
    sd::sd3ColouredDriver("IVSYSD3KTO_SOLID11", *P, V, std::string(code, static_cast<size_t>(codeLength)), false);
}

void IVSYSD3KTO_VIEW13(double* V11, double* V13, double* V12, double* V14, double* V15, double* V32, double* V45,
                       double* V22, double* V18, double* V16, double* V20, double* V21, double* V26, double* V25,
                       double* V24, double* V28, double* V27, double* V44, double* V19, double* V31) {
    (void)V21, (void)V26, (void)V44;
    const Values V{{11, V11}, {12, V12}, {13, V13}, {14, V14}, {15, V15}, {16, V16}, {18, V18}, {19, V19}, {20, V20},
                   {22, V22}, {24, V24}, {25, V25}, {27, V27}, {28, V28}, {31, V31}, {32, V32}, {51, V45}};
    sd::sd3FixedWrapper("IVSYSD3KTO_SOLID13", 0, V, false);
}

void IVSYSD3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(sd::kSd3Base, control, values, texts, status);
}
void IVSYSD3KTO(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(sd::kSd3O, control, values, texts, status);
}
