// IVSYSD8KT1 to IVSYSD8KT5: the roots of the five SD8 families and their hand-over to the view
// routines and 3D drivers. All five set the hidden-line mode 2 and raise the view value while the
// part is drawn; a view drawn by two routines draws the second one view value higher. Views 7 and
// any other are not served.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "sd8.h"
#include "sd_slotted_hub.h"
#include "sy_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

// What every hand-over starts from: a copy of the request whose values the routines take by
// address, and the width, font and reference point of the 2D routines.
struct Sd8Call {
    Request c;
    int32_t W, F, R;
    explicit Sd8Call(const Request& r) : c(r), W(r.width), F(r.font), R(r.point2d) {}
    double* V(int32_t k) { return c.v.at(k); }
};

// What each family's values keep for its views and model to close, each rule in the views whose
// drawing or building it concerns: the slots inside the hub and the jaws' circle wider than the
// slots, crossing their sides (beyond the hub the jaws stand out of it, inside it the slots' floors
// stand out as a cross; the end views and the models build the same, so all codes answer alike),
// the model's plate, cylinder, hub, ribs and screw heads of some size (a plate's straight part or
// back edge of 0 is none) and its tab's root wider than a point (the tab would hang on an edge), and the sizes whose
// filleted outline or lines the views draw of some size (the end views' plate straight part, back edge and tab end; the
// slots, the cylinder's length and the front face's distance from the end).
const ValueRule kSd8Rules1[] = {
    {11, "the plate's straight part", '>', "0.001", InViews({1}), true},
    {11, "the plate's straight part", '>', "0", InViews({4, 5})},
    {12, "the plate's length", '>', "0.001", InViews({1})},
    {17, "the cylinder", '>', "0", InViews({4, 5})},
    {17, "the cylinder", '>', "0.001", InViews({1})},
    {19, "the cylinder's length", '>', "0.001", InViews({1})},
    // The plate runs from the front face to the end, X - U thick: a front face at or past the end
    // leaves it none (the fixed-colour model lost it, naming no value); every code refuses the same,
    // as IVSYSD8KT3's.
    {18, "the front face's distance from the end", '<', "V(20)"},
    {24, "the tab's end", '>', "0", InViews({4, 5})},
    {25, "the tab's root", '>', "0.001", InViews({1})},
    {27, "the screw heads' height", '>', "0", InViews({2, 6})},
    {27, "the screw heads' height", '>', "0.001", InViews({1})},
    {28, "the screw heads", '>', "0", InViews({5})},
    {28, "the screw heads", '>', "0.001", InViews({1})},
};

// The cylinder runs its length V(kLC) back from the end face; the plate's front face lies V(kU)
// before that face. A shorter cylinder would stand in front of the plate, apart from it: every code
// refuses the same.
void checkCylinderReachesPlate(const char* routine, const Request& r, int32_t kLC, int32_t kU) {
    if (!(r.V(kLC) >= r.V(kU)))
        Refuse(routine, "the cylinder's length V(" + std::to_string(kLC) + ") = " + Num(r.V(kLC)) +
                            " must reach back to the plate's front face, V(" + std::to_string(kU) + ") = " +
                            Num(r.V(kU)) + " before the end face: the cylinder would stand apart from the plate");
}

// Whether the two heads, V(kDH) across, V(kAS) apart and V(kYS) below the axis, stand on the plate's
// front face (with the tab's end, root and end widths V(tab[0]), V(tab[1]), V(tab[2]) where the
// family has one), as the coloured model decides it: the front and bottom views draw them only then.
int32_t headsOnFace(const Request& r, int32_t kAS, int32_t kYS, int32_t kDH, std::vector<int32_t> tab) {
    const double t[3] = {tab.empty() ? 0 : r.V(tab[0]), tab.empty() ? 0 : r.V(tab[1]), tab.empty() ? 0 : r.V(tab[2])};
    return sd8HeadsStand(r.V(12), r.V(16), r.V(11), r.V(14), r.V(13), tab.empty() ? nullptr : t, r.V(kYS), r.V(kAS),
                         r.V(kDH))
               ? 1
               : 0;
}

bool sd8HandOver1(const Request& r) {
    CheckValueRules("IVSYSD8KT1", r.v, r.view, kSd8Rules1);
    checkCylinderReachesPlate("IVSYSD8KT1", r, 19, 18);
    const int32_t heads = headsOnFace(r, 21, 22, 28, {26, 24, 25});
    Sd8Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD8KT1_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22),
                              V(24), V(25), V(26), V(27), V(28));
        } else {
            IVSYSD8KT1_VIEW13(V(17), V(16), V(11), V(14), V(20), V(27), V(19), V(12), V(26), V(24), V(25), V(13),
                              V(18));
        }
        return true;
    case 2:
        IVSYSD8KT1_VIEW2(W, F, R, V(12), V(16), V(20), V(19), V(17), V(18), V(22), V(27), V(28), &heads);
        return true;
    case 3: IVSYSD8KT1_VIEW3(W, F, R, V(11), V(20), V(18), V(17), V(19)); return true;
    case 4:
        IVSYSD8KT1_VIEW45(W, F, R, V(17));
        RaiseViewValue(r);
        IVSYSD8KT1_VIEW4(W, F, R, V(12), V(16), V(11), V(14), V(13), V(25), V(24), V(26), V(15), V(17));
        return true;
    case 5:
        IVSYSD8KT1_VIEW5(W, F, R, V(12), V(16), V(11), V(14), V(13), V(25), V(24), V(26), V(15), V(17), V(21), V(22),
                         V(28));
        RaiseViewValue(r);
        IVSYSD8KT1_VIEW45(W, F, R, V(17));
        return true;
    case 6: IVSYSD8KT1_VIEW6(W, F, R, V(11), V(20), V(18), V(17), V(21), V(27), V(28), &heads); return true;
    default: return false;
    }
}

const ValueRule kSd8Rules2[] = {
    {11, "the plate's straight part", '>', "0.001", InViews({1}), true},
    {11, "the plate's straight part", '>', "0", InViews({4, 5})},
    {12, "the plate's length", '>', "0", InViews({4, 5})},
    {12, "the plate's length", '>', "0.001", InViews({1})},
    {13, "the plate's back edge", '>', "0.001", InViews({1}), true},
    {13, "the plate's back edge", '>', "0", InViews({4, 5})},
    {17, "the cylinder", '>', "0", InViews({5})},
    {17, "the cylinder", '>', "0.001", InViews({1})},
    {18, "the cylinder's length", '>', "0.001", InViews({1})},
    {18, "the cylinder's length", '>', "0", InViews({2})},
    // The plate is the overall length less the cylinder's, X - LC thick: a cylinder as long as the
    // part leaves it no thickness (the fixed-colour model lost it naming no value); every code
    // refuses the same.
    {18, "the cylinder's length", '<', "V(19)"},
    {19, "the overall length", '>', "0", InViews({2})},
    {24, "the ribs", '>', "0.001", InViews({1})},
    {26, "the screw heads' height", '>', "0", InViews({2, 6})},
    {26, "the screw heads' height", '>', "0.001", InViews({1})},
    {27, "the screw heads", '>', "0", InViews({5})},
    {27, "the screw heads", '>', "0.001", InViews({1})},
};

// The front view rounds both ends of the front face's edge from the plate's top V(12) - V(16) to the
// cylinder's top V(17)/2 (up or down) by V(15), shrunk to half the edge where it is shorter than the
// two: an edge of no length leaves the outline a corner it cannot draw; every code refuses the same.
void checkFrontEdge(const Request& r) {
    const double top = r.V(12) - r.V(16), cylinder = r.V(17) / 2, edge = std::fabs(top - cylinder);
    if (!(edge > kKernelTolerance))
        Refuse("IVSYSD8KT2", "the front face's edge from the plate's top V(12) - V(16) = " + Num(top) +
                                 " to the cylinder's top V(17)/2 = " + Num(cylinder) + " must have a length");
}

bool sd8HandOver2(const Request& r) {
    CheckValueRules("IVSYSD8KT2", r.v, r.view, kSd8Rules2);
    checkFrontEdge(r);
    const int32_t heads = headsOnFace(r, 20, 21, 27, {});
    Sd8Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD8KT2_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22),
                              V(23), V(24), V(26), V(27), V(28));
        } else {
            IVSYSD8KT2_VIEW13(V(17), V(16), V(11), V(14), V(19), V(26), V(12), V(18), V(13), V(24), V(23), V(22),
                              V(28));
        }
        return true;
    case 2:
        IVSYSD8KT2_VIEW2(W, F, R, V(12), V(16), V(19), V(18), V(17), V(28), V(23), V(22), V(15), V(21), V(26), V(27),
                         &heads);
        return true;
    case 3: IVSYSD8KT2_VIEW3(W, F, R, V(11), V(19), V(18), V(17)); return true;
    case 4: IVSYSD8KT2_VIEW4(W, F, R, V(12), V(16), V(11), V(14), V(13), V(15)); return true;
    case 5:
        // Ribs within the plate (their tips at its face or behind it) are none: the plate alone.
        if (sd8RibsStand(r.V(18), r.V(28)))
            IVSYSD8KT2_VIEW5(W, F, R, V(12), V(16), V(11), V(14), V(13), V(15), V(20), V(21), V(27), V(23), V(22),
                             V(24));
        else
            IVSYSD8KT5_VIEW5(W, F, R, V(12), V(16), V(11), V(14), V(13), V(15), V(20), V(21), V(27));
        RaiseViewValue(r);
        IVSYSD8KT1_VIEW45(W, F, R, V(17));
        return true;
    case 6:
        IVSYSD8KT2_VIEW6(W, F, R, V(11), V(19), V(18), V(17), V(23), V(22), V(28), V(24), V(20), V(26), V(27), &heads);
        return true;
    default: return false;
    }
}

const ValueRule kSd8Rules3[] = {
    {11, "the plate's straight part", '>', "0.001", InViews({1}), true},
    {11, "the plate's straight part", '>', "0", InViews({4, 5})},
    {12, "the plate's length", '>', "0.001", InViews({1})},
    {17, "the slots", '>', "0.001", InViews({4, 5})},
    {17, "the slots", '>', "0", InViews({2, 3, 6})},
    {18, "the hub", '>', "0.001", InViews({1, 4, 5})},
    {17, "the slots", '<', "V(18)"},
    {19, "the jaws", '>', "V(17)"},
    {20, "the front face's distance from the end", '>', "0", InViews({2})},
    // The plate runs from the front face to the end, X - U thick: a front face at or past the end
    // leaves it none (the fixed-colour model lost it, naming no value); every code refuses the same.
    {20, "the front face's distance from the end", '<', "V(22)"},
    {21, "the cylinder's length", '>', "0.001", InViews({1})},
    {21, "the cylinder's length", '>', "0", InViews({2, 3, 6})},
    {22, "the overall length", '>', "0", InViews({3, 6})},
    {26, "the tab's end", '>', "0", InViews({4, 5})},
    {27, "the tab's root", '>', "0.001", InViews({1})},
    {29, "the screw heads' height", '>', "0", InViews({2, 6})},
    {29, "the screw heads' height", '>', "0.001", InViews({1})},
    {30, "the screw heads", '>', "0", InViews({5})},
    {30, "the screw heads", '>', "0.001", InViews({1})},
};

bool sd8HandOver3(const Request& r) {
    CheckValueRules("IVSYSD8KT3", r.v, r.view, kSd8Rules3);
    checkCylinderReachesPlate("IVSYSD8KT3", r, 21, 20);
    sd::RequireCrossOfSlots("IVSYSD8KT3", r.v, 17, 18, 19);
    const int32_t heads = headsOnFace(r, 23, 24, 30, {28, 26, 27});
    Sd8Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD8KT3_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22),
                              V(23), V(24), V(26), V(27), V(28), V(29), V(30));
        } else {
            IVSYSD8KT3_VIEW13(V(18), V(16), V(11), V(14), V(22), V(29), V(21), V(12), V(28), V(26), V(27), V(13), V(20),
                              V(19));
        }
        return true;
    case 2:
        IVSYSD8KT3_VIEW2(W, F, R, V(12), V(16), V(22), V(21), V(18), V(20), V(15), V(17), V(24), V(29), V(30), &heads);
        return true;
    case 3: IVSYSD8KT3_VIEW36(W, F, R, V(11), V(22), V(21), V(18), V(15), V(17)); return true;
    case 4:
        sd8JawedEnd(W, F, R, V(18), V(17), V(19));
        RaiseViewValue(r);
        IVSYSD8KT3_VIEW4(W, F, R, V(12), V(16), V(11), V(14), V(13), V(27), V(26), V(28), V(15), V(18));
        return true;
    case 5:
        IVSYSD8KT1_VIEW5(W, F, R, V(12), V(16), V(11), V(14), V(13), V(27), V(26), V(28), V(15), V(18), V(23), V(24),
                         V(30));
        RaiseViewValue(r);
        sd8JawedEnd(W, F, R, V(18), V(17), V(19));
        return true;
    case 6:
        IVSYSD8KT3_VIEW36(W, F, R, V(11), V(22), V(21), V(18), V(15), V(17));
        RaiseViewValue(r);
        IVSYSD8KT3_VIEW6(W, F, R, V(11), V(22), V(20), V(23), V(29), V(30), &heads);
        return true;
    default: return false;
    }
}

const ValueRule kSd8Rules4[] = {
    {11, "the plate's straight part", '>', "0.001", InViews({1}), true},
    {11, "the plate's straight part", '>', "0", InViews({4, 5})},
    {12, "the plate's length", '>', "0", InViews({4, 5})},
    {12, "the plate's length", '>', "0.001", InViews({1})},
    {13, "the plate's back edge", '>', "0.001", InViews({1}), true},
    {13, "the plate's back edge", '>', "0", InViews({4, 5})},
    {17, "the slots", '>', "0.001", InViews({4, 5})},
    {17, "the slots", '>', "0", InViews({2, 3, 6})},
    {18, "the hub", '>', "0.001", InViews({1, 4, 5})},
    {17, "the slots", '<', "V(18)"},
    {19, "the jaws", '>', "V(17)"},
    {20, "the cylinder's length", '>', "0.001", InViews({1})},
    {20, "the cylinder's length", '>', "0", InViews({2, 3, 6})},
    // The plate X - LC thick, as IVSYSD8KT2's.
    {20, "the cylinder's length", '<', "V(21)"},
    {21, "the overall length", '>', "0", InViews({2})},
    {26, "the ribs", '>', "0.001", InViews({1})},
    {28, "the screw heads' height", '>', "0", InViews({2, 6})},
    {28, "the screw heads' height", '>', "0.001", InViews({1})},
    {29, "the screw heads", '>', "0", InViews({5})},
    {29, "the screw heads", '>', "0.001", InViews({1})},
};

bool sd8HandOver4(const Request& r) {
    CheckValueRules("IVSYSD8KT4", r.v, r.view, kSd8Rules4);
    sd::RequireCrossOfSlots("IVSYSD8KT4", r.v, 17, 18, 19);
    const int32_t heads = headsOnFace(r, 22, 23, 29, {});
    Sd8Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD8KT4_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22),
                              V(23), V(24), V(25), V(26), V(28), V(29), V(30));
        } else {
            IVSYSD8KT4_VIEW13(V(18), V(16), V(11), V(14), V(21), V(28), V(12), V(20), V(13), V(26), V(25), V(24), V(30),
                              V(19));
        }
        return true;
    case 2:
        IVSYSD8KT4_VIEW2(W, F, R, V(12), V(16), V(21), V(20), V(18), V(30), V(25), V(24), V(23), V(17), V(15), V(28),
                         V(29), &heads);
        return true;
    case 3: IVSYSD8KT4_VIEW3(W, F, R, V(11), V(21), V(20), V(18), V(17), V(15)); return true;
    case 4:
        sd8JawedEnd(W, F, R, V(18), V(17), V(19));
        RaiseViewValue(r);
        IVSYSD8KT2_VIEW4(W, F, R, V(12), V(16), V(11), V(14), V(13), V(15));
        return true;
    case 5:
        if (sd8RibsStand(r.V(20), r.V(30)))
            IVSYSD8KT2_VIEW5(W, F, R, V(12), V(16), V(11), V(14), V(13), V(15), V(22), V(23), V(29), V(25), V(24),
                             V(26));
        else
            IVSYSD8KT5_VIEW5(W, F, R, V(12), V(16), V(11), V(14), V(13), V(15), V(22), V(23), V(29));
        RaiseViewValue(r);
        sd8JawedEnd(W, F, R, V(18), V(17), V(19));
        return true;
    case 6:
        IVSYSD8KT4_VIEW6(W, F, R, V(11), V(21), V(20), V(18), V(25), V(24), V(30), V(26), V(22), V(17), V(15), V(28),
                         V(29), &heads);
        return true;
    default: return false;
    }
}

const ValueRule kSd8Rules5[] = {
    {11, "the plate's straight part", '>', "0.001", InViews({1}), true},
    {11, "the plate's straight part", '>', "0", InViews({4, 5})},
    {12, "the plate's length", '>', "0", InViews({4, 5})},
    {12, "the plate's length", '>', "0.001", InViews({1})},
    {13, "the plate's back edge", '>', "0.001", InViews({1}), true},
    {13, "the plate's back edge", '>', "0", InViews({4, 5})},
    {17, "the slots", '>', "0.001", InViews({4, 5})},
    {17, "the slots", '>', "0", InViews({2, 3, 6})},
    {18, "the hub", '>', "0.001", InViews({1, 4, 5})},
    {17, "the slots", '<', "V(18)"},
    {19, "the jaws", '>', "V(17)"},
    {20, "the front face's distance from the end", '>', "0", InViews({2})},
    // The plate runs from the front face to the end, X - U thick: a front face at or past the end
    // leaves it none (the fixed-colour model lost it, naming no value); every code refuses the same.
    {20, "the front face's distance from the end", '<', "V(22)"},
    {21, "the cylinder's length", '>', "0.001", InViews({1})},
    {21, "the cylinder's length", '>', "0", InViews({2, 3, 6})},
    {22, "the overall length", '>', "0", InViews({3, 6})},
    {26, "the screw heads' height", '>', "0", InViews({2, 6})},
    {26, "the screw heads' height", '>', "0.001", InViews({1})},
    {27, "the screw heads", '>', "0", InViews({5})},
    {27, "the screw heads", '>', "0.001", InViews({1})},
};

bool sd8HandOver5(const Request& r) {
    CheckValueRules("IVSYSD8KT5", r.v, r.view, kSd8Rules5);
    checkCylinderReachesPlate("IVSYSD8KT5", r, 21, 20);
    sd::RequireCrossOfSlots("IVSYSD8KT5", r.v, 17, 18, 19);
    const int32_t heads = headsOnFace(r, 23, 24, 27, {});
    Sd8Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD8KT5_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22),
                              V(23), V(24), V(26), V(27));
        } else {
            IVSYSD8KT5_VIEW13(V(18), V(16), V(11), V(14), V(22), V(26), V(21), V(12), V(20), V(19), V(13));
        }
        return true;
    case 2:
        IVSYSD8KT3_VIEW2(W, F, R, V(12), V(16), V(22), V(21), V(18), V(20), V(15), V(17), V(24), V(26), V(27), &heads);
        return true;
    case 3: IVSYSD8KT3_VIEW36(W, F, R, V(11), V(22), V(21), V(18), V(15), V(17)); return true;
    case 4:
        sd8JawedEnd(W, F, R, V(18), V(17), V(19));
        RaiseViewValue(r);
        IVSYSD8KT2_VIEW4(W, F, R, V(12), V(16), V(11), V(14), V(13), V(15));
        return true;
    case 5:
        IVSYSD8KT5_VIEW5(W, F, R, V(12), V(16), V(11), V(14), V(13), V(15), V(23), V(24), V(27));
        RaiseViewValue(r);
        sd8JawedEnd(W, F, R, V(18), V(17), V(19));
        return true;
    case 6:
        IVSYSD8KT3_VIEW36(W, F, R, V(11), V(22), V(21), V(18), V(15), V(17));
        RaiseViewValue(r);
        IVSYSD8KT3_VIEW6(W, F, R, V(11), V(22), V(20), V(23), V(26), V(27), &heads);
        return true;
    default: return false;
    }
}

// The information point: at the tab's end (KT1 V26 - V16, KT3 V28 - V16) or at the back edge
// (-V16) for the 3D model and views 2, 4, 5 and 7; half the plate's width below the axis for
// views 3 and 6.
double tabEnd1(const Request& r) { return r.V(26) - r.V(16); }
double tabEnd3(const Request& r) { return r.V(28) - r.V(16); }
double backEdge(const Request& r) { return -r.V(16); }
double halfWidth(const Request& r) { return -0.5 * r.V(11); }

constexpr auto kHidden = HiddenLineSetUp::beforeReferencePoint;
const Family kSd8Family1{"IVSYSD8KT1",   28,           {23},   below<tabEnd1>, below<halfWidth>,
                         bomAt<tabEnd1>, sd8HandOver1, kHidden};
const Family kSd8Family2{"IVSYSD8KT2",    28,           {25},   below<backEdge>, below<halfWidth>,
                         bomAt<backEdge>, sd8HandOver2, kHidden};
const Family kSd8Family3{"IVSYSD8KT3",   30,           {25},   below<tabEnd3>, below<halfWidth>,
                         bomAt<tabEnd3>, sd8HandOver3, kHidden};
const Family kSd8Family4{"IVSYSD8KT4",    30,           {27},   below<backEdge>, below<halfWidth>,
                         bomAt<backEdge>, sd8HandOver4, kHidden};
const Family kSd8Family5{"IVSYSD8KT5",    27,           {25},   below<backEdge>, below<halfWidth>,
                         bomAt<backEdge>, sd8HandOver5, kHidden};

}  // namespace

}  // namespace tivrend::sy

void IVSYSD8KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kSd8Family1, control, values, texts, status);
}
void IVSYSD8KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kSd8Family2, control, values, texts, status);
}
void IVSYSD8KT3(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kSd8Family3, control, values, texts, status);
}
void IVSYSD8KT4(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kSd8Family4, control, values, texts, status);
}
void IVSYSD8KT5(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kSd8Family5, control, values, texts, status);
}
