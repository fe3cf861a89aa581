// IVTEFU1KT: the family's root and its hand-over to the view routines and 3D drivers, each with
// the values the family hands it.
#include <cstdint>
#include <string>

#include "ivtefu1kt.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "te_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::te {

namespace {

// The side view is also handed the foot's width and the holes' spacing across (V(11), V(37)),
// where the holes notch the foot's sides.
Values view2Values(const Values& v) {
    return v.only({{11, 11}, {13, 13}, {15, 16}, {18, 23}, {25, 25}, {27, 27}, {30, 50}, {52, 54}, {60, 67}});
}
Values view3Values(const Values& v) {
    return v.only({{11, 12}, {14, 14}, {17, 17}, {19, 23}, {35, 35}, {37, 37}, {40, 43}, {47, 51}, {54, 54}, {63, 67}});
}
// The view from the hub end is also handed the hub's lengths (V(40) to V(42), V(50)), which say
// whether the hub has its ribs and its collar.
Values view4Values(const Values& v) {
    return v.only({{11, 11}, {17, 34}, {36, 37}, {40, 42}, {45, 46}, {50, 50}, {54, 62}, {64, 64}, {66, 66}, {68, 68}});
}
// The view from the far end is also handed the end section's length and the second holes' place
// (V(35), V(43)), where those holes notch the foot's far end.
Values view5Values(const Values& v) {
    return v.only({{11, 18}, {30, 37}, {43, 43}, {45, 46}, {54, 54}, {56, 57}, {60, 62}, {64, 64}, {66, 66}});
}
Values view6Values(const Values& v) {
    return v.only(
        {{11, 12}, {14, 14}, {19, 23}, {25, 25}, {27, 27}, {35, 35}, {37, 37}, {40, 43}, {47, 51}, {57, 57}, {63, 67}});
}
Values fu1Model11Values(const Values& v) {
    return v.only({{11, 31}, {33, 37}, {39, 43}, {45, 46}, {50, 50}, {54, 54}, {56, 68}});
}
Values fu1Model13Values(const Values& v) {
    return v.only({{11, 11}, {17, 20}, {22, 23}, {37, 37}, {40, 43}, {50, 50}, {60, 67}});
}

constexpr ValueRule kFu1DrawnRules[] = {
    {11, "the foot's width", '>', "0", InViews({3, 4, 5, 6})},
    {17, "the housing top's width", '>', "0", InViews({3, 4, 5})},
    {20, "the rib thickness", '>', "0", InViews({2, 3, 6})},
    {21, "the hub's diameter", '>', "0", InViews({4})},
    {22, "the hub's diameter at the collar's start", '>', "0", InViews({4})},
    {25, "the slanted bands' length", '>', "0", InViews({4})},
    {36, "the far bosses' and ribs' distance from the far end", '>', "0", InViews({2})},
    {40, "the housing's length", '>', "0", InViews({2})},
    {60, "the foot's thickness", '>', "0", InViews({2, 4, 5})},
    {62, "the housing's height", '>', "0", InViews({4, 5})},
    {64, "the foot holes' diameter", '>', "0", InViews({3, 6})},
    {66, "the housing's width", '>', "0", InViews({3, 4, 5})},
    {68, "the screw plug's head", '>', "0", InViews({4})},
    // The slanted bands (0: none) are rounded at both their corners across them.
    {28, "the bands' fillets", '<', "V(26)/2", InViews({4}), false, 26},
};

// The sizes the views draw, and the hub's: in the side views and plans an arc of the radius V(47)
// joins the ribs' sides at their start.
void fu1CheckDrawnSizes(const char* routine, int32_t view, const Values& v) {
    CheckValueRules(routine, v, view, kFu1DrawnRules);
    if ((view == 2 || view == 3 || view == 6) && hubRibs(v) && !(v(47) >= v(20) / 2))
        Refuse(routine, "the arc at the ribs' start V(47) = " + Num(v(47)) +
                            " must be at least half the rib thickness V(20)/2 = " + Num(v(20) / 2));
}

bool fu1HandOverAt(const Request& r);

// A collar starting at or before the hub's free end (V(42) at or over the overall length V(41))
// is cut where the hub begins: it starts at the hub's end, and the hub's cone has no length.
// Every code takes the collar's start as V(41) there.
// A top V(62) at or below the bevels' start V(18) and at least as wide as the housing V(66) leaves
// the bevels nothing to slant over: the housing is a block V(66) wide up to its top. Every code
// takes the top as V(66) wide and the bevels' start as the top's height there (the end views'
// outline ran out along the top's level and back, or crossed itself round a lip above the side).
bool fu1HandOver(const Request& request) {
    Request r = request;
    if (!(r.V(42) < r.V(41))) r.v.set(42, r.V(41));
    if (!(r.V(62) > r.V(18)) && !(r.V(17) < r.V(66))) {
        r.v.set(17, r.V(66));
        r.v.set(18, r.V(62));
    }
    return fu1HandOverAt(r);
}

bool fu1HandOverAt(const Request& r) {
    int32_t p = r.point2d, w = r.width, f = r.font;
    double one = 1.0;
    if (r.view != 1) {
        const std::string routine = "IVTEFU1KT_VIEW" + std::to_string(r.view);
        fu1CheckDrawnSizes(routine.c_str(), r.view, r.v);
        checkFu1Shape(routine.c_str(), r.v);
    } else if (r.mode != 1) {
        checkFu1Shape("IVTEFU1KT_SOLID13", r.v);  // the simplified model is handed its own values alone
    } else {
        checkFu1FootHoles("IVTEFU1KT_SOLID11", r.v);  // the plans' rounded foot corners among them
    }
    switch (r.view) {
    case 1: {
        int32_t p3 = Origin3d();
        if (r.mode == 1)
            IVTEFU1KT_VIEW11(&p3, fu1Model11Values(r.v));
        else
            IVTEFU1KT_VIEW13(fu1Model13Values(r.v));
        return true;
    }
    case 2:
        checkWaistFlanks("IVTEFU1KT_VIEW2", r.v);
        IVTEFU1KT_VIEW2(&p, &w, &f, view2Values(r.v), &one);
        return true;
    case 3: IVTEFU1KT_VIEW3(&p, &w, &f, view3Values(r.v), &one); return true;
    case 4:
        checkSlantedBands("IVTEFU1KT_VIEW4", r.v);
        checkWaistFlanks("IVTEFU1KT_VIEW4", r.v);
        if (twoRibs(r.v))
            IVTEFU1KT_VIEW4_B(&p, &w, &f, view4Values(r.v));
        else
            IVTEFU1KT_VIEW4(&p, &w, &f, view4Values(r.v));
        return true;
    case 5:
        checkWaistFlanks("IVTEFU1KT_VIEW5", r.v);
        IVTEFU1KT_VIEW5(&p, &w, &f, view5Values(r.v));
        return true;
    case 6: IVTEFU1KT_VIEW6(&p, &w, &f, view6Values(r.v), &one); return true;
    default: return false;
    }
}

double centreHeight(const Request& r) { return r.V(61); }
double halfFootWidth(const Request& r) { return 0.5 * r.V(11); }
Offset3d fu1BomBelowAxis(const Request& r) { return {0, -r.V(61), 0}; }

const Family kFu1Family{"IVTEFU1KT ", 68, {}, centreHeight, halfFootWidth, fu1BomBelowAxis, fu1HandOver};

}  // namespace

}  // namespace tivrend::te

void IVTEFU1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::te::kFu1Family, control, values, texts, status);
}
