// IVSYFL10KT: the root of the flange ring drawn in 2D only, on the flange families' root
// procedure. The information entity lies half S19 below R in views 2, 4, 5 and 7 and at R in views
// 3 and 6; view 1 writes the BOM point half S19 below the origin and answers PartStatus 3.
// Characters 8 and 9 of the designation B3 pick the routine of each view: "00" the first, "25"
// the second, anything else (also a designation shorter than 9 characters) the third. The top,
// left and bottom views are drawn under reference positions the root turns around the call.
#include <cstdint>

#include "fl10.h"
#include "fl10_frame.h"
#include "fl_root.h"
#include "root_frame.h"
#include "tivrend/checked.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy {

namespace {

constexpr int32_t kDesignation = 41;  // B3, after the values S11 to S38

enum class Variant { v00, v25, other };

Variant variantOf(const Request& r) {
    const char* b3 = PartTextAt(r.texts, kDesignation);
    if (b3[7] == '0' && b3[8] == '0') return Variant::v00;
    if (b3[7] == '2' && b3[8] == '5') return Variant::v25;
    return Variant::other;
}

// The turn of the reference position around the view routine (degrees about z, then x, then y).
struct Turn {
    double a, b, c;
};

Turn turnOf(int32_t view, Variant v) {
    switch (view) {
    case 3: return v == Variant::v00 ? Turn{90, 0, 0} : Turn{-90, 0, 180};
    case 4: return {0, 0, 180};
    case 6: return {90, 0, 180};
    default: return {0, 0, 0};
    }
}

void draw(const Request& r, Variant variant) {
    Request c(r);
    int32_t W = r.width, F = r.font, R = r.point2d;
    double* T = r.viewValueAdded;
    auto S = [&c](int32_t n) { return c.v.at(n); };
    const bool v00 = variant == Variant::v00, v25 = variant == Variant::v25;
    switch (r.view) {
    case 2:
        if (v00)
            IVSYFL10KT_VIEW2(&W, &F, &R, S(13), S(14), S(19), S(36), S(26), S(27), S(33), S(34), S(16), S(18), T);
        else if (v25)
            IVSYFL10KT_VIEW2_B(&W, &F, &R, S(19), S(21), S(27), S(13), S(14), S(26), S(12), S(33), S(36), S(34), S(16),
                               S(18), S(29), T);
        else
            IVSYFL10KT_VIEW2_C(&W, &F, &R, S(19), S(13), S(14), S(26), S(21), S(11), S(18), S(17), S(16), S(29), S(34),
                               S(36), T);
        return;
    case 3:
        if (v00)
            IVSYFL10KT_VIEW3(&W, &F, &R, S(13), S(19), S(22), S(24), S(23), S(32), T);
        else if (v25)
            IVSYFL10KT_VIEW3_B(&W, &F, &R, S(19), S(22), S(11), S(24), S(20), S(23), S(30), S(31), S(18), S(29), S(32),
                               T);
        else
            IVSYFL10KT_VIEW3_C(&W, &F, &R, S(19), S(22), S(11), S(24), S(21), S(13), S(16), S(23), S(18), S(17), S(29),
                               S(30), S(31), S(32), T);
        return;
    case 4:
    case 6:
        if (v00)
            IVSYFL10KT_VIEW46(&W, &F, &R, S(13), S(19), S(22), S(24), S(23), T);
        else if (v25)
            IVSYFL10KT_VIEW46_B(&W, &F, &R, S(19), S(22), S(11), S(24), S(20), S(23), T);
        else
            IVSYFL10KT_VIEW46_C(&W, &F, &R, S(19), S(22), S(11), S(24), S(21), S(13), S(16), S(23), T);
        return;
    case 5:
        if (v00)
            IVSYFL10KT_VIEW5(&W, &F, &R, S(13), S(19), S(22), S(24), S(23), S(30), S(16), T);
        else if (v25)
            IVSYFL10KT_VIEW5_B(&W, &F, &R, S(19), S(22), S(11), S(24), S(20), S(23), S(16), S(30), S(31), T);
        else
            IVSYFL10KT_VIEW5_C(&W, &F, &R, S(19), S(22), S(11), S(24), S(21), S(13), S(16), S(23), S(30), S(31), T);
        return;
    default:
        if (v00)
            IVSYFL10KT_VIEW7(&W, &F, &R, S(25), S(27), S(19), S(13), S(14), S(26), S(34), S(36), S(28), S(33), T);
        else if (v25)
            IVSYFL10KT_VIEW7_B(&W, &F, &R, S(19), S(21), S(13), S(14), S(26), S(28), S(34), S(35), S(36), S(33), T);
        else
            IVSYFL10KT_VIEW7_C(&W, &F, &R, S(19), S(21), S(13), S(14), S(26), S(28), S(34), S(35), S(36), S(33), S(29),
                               T);
        return;
    }
}

// What the values keep for the views to close, each rule in the views whose drawing it concerns:
// the pieces of some size.
const ValueRule kFl10Rules[] = {
    {14, "the holes", '>', "0", InViews({2, 7})}, {19, "the plate", '>', "0.001", InViews({2, 7})},
    {27, "the bore", '>', "0", InViews({2})},     {28, "the threaded holes", '>', "0", InViews({7})},
    {32, "the opening", '>', "0", InViews({3})},
};

// The views of "00" draw about fixed circles that meet the part's own only for some sizes: what
// each view needs, held in every view so that a size has one answer (the view's own rules first).
void refuseSizes00(const Request& r) {
    const double S13 = r.V(13), S19 = r.V(19);
    auto front = [&] {
        fl10::refuseFront00("IVSYFL10KT_VIEW2", S13);
        fl10::refusePlate00("IVSYFL10KT_VIEW2", S13, S19);
    };
    auto side = [&](const char* routine) {
        fl10::refuseSide00(routine, S13, r.V(22), r.V(24));
        fl10::refusePlate00(routine, S13, S19);
    };
    auto rear = [&] {
        fl10::refuseRear00("IVSYFL10KT_VIEW7", S13, r.V(25), r.V(27));
        fl10::refusePlate00("IVSYFL10KT_VIEW7", S13, S19);
        fl10::refuseThreads00("IVSYFL10KT_VIEW7", S19, r.V(26), r.V(28), r.V(36), r.V(33));
    };
    switch (r.view) {
    case 3: side("IVSYFL10KT_VIEW3"); break;
    case 4:
    case 6: side("IVSYFL10KT_VIEW46"); break;
    case 5: side("IVSYFL10KT_VIEW5"); break;
    case 7: rear(); break;
    default: break;
    }
    front();
    side("IVSYFL10KT_VIEW46");
    rear();
    // The front and rear views draw the plate as the ring between its rim and the bore.
    if (!(r.V(27) < S19))
        Refuse("IVSYFL10KT", "the bore S27 = " + Num(r.V(27)) + " must be below the plate S19 = " + Num(S19) +
                                 ", where the ring between them holds the pockets and lugs");
}

bool fl10HandOver(const Request& r) {
    CheckValueRules("IVSYFL10KT", r.v, r.view, kFl10Rules);
    if (r.view < 2 || r.view > 7) return false;
    const Variant variant = variantOf(r);
    if (variant == Variant::v00) refuseSizes00(r);
    const Turn t = turnOf(r.view, variant);
    const bool turned = t.a != 0 || t.b != 0 || t.c != 0;
    if (turned) TurnSystem(t.a, t.b, t.c);
    draw(r, variant);
    // Back in the opposite order, one angle a call: the turns about z and y of the bottom view
    // and of the top views of "25" and the others do not commute, and the three angles negated in
    // one call would leave the position turned by 180 degrees about z.
    if (t.c != 0) TurnSystem(0, 0, -t.c);
    if (t.b != 0) TurnSystem(0, -t.b, 0);
    if (t.a != 0) TurnSystem(-t.a, 0, 0);
    return true;
}

const te::Family kFl10Family =
    FlFamily("IVSYFL10KT", 10, 38, {15, 37, 38}, FlHalfBelow<19>, FlAtReference, FlBomAt<19>, fl10HandOver);

}  // namespace

}  // namespace tivrend::sy

void IVSYFL10KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl10Family, control, values, texts, status);
}
