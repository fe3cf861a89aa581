// IVSYFL7KT: the root of the flange drawn in 2D only, on the flange families' root procedure. The
// information entity lies half S18 below O in views 2, 4, 5 and 7, at O in view 3 and S23 above
// it in view 6; view 1 writes the BOM point half S18 below the origin and answers PartStatus 3.
// The front and rear views of the flange 120 exactly have routines of their own.
#include <cmath>
#include <cstdint>
#include <string>

#include "fl7.h"
#include "fl_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy {

namespace {

// What the values keep for the views to close: in the views that draw them the pieces of some size
// (rear ears ending within the disc's rim leave its outline a whole circle); the notches about the
// holes, in every view, below.
const ValueRule kFl7Rules[] = {
    {11, "the lugs' end radius", '>', "0.001", InViews({2})},
    {12, "the hole circle", '>', "0", InViews({2})},
    {12, "the hole circle", '>', "0.001", InViews({7})},
    {13, "the holes", '>', "0", InViews({2, 7})},
    {16, "the inclined bore", '>', "0", InViews({3, 5})},
    {18, "the flange", '>', "0", InViews({2, 7})},
    {20, "the notched disc", '>', "0.001", InViews({2, 7})},
    {25, "the lug centres' circle", '>', "0.001", InViews({2})},
    {27, "the threaded holes", '>', "0", InViews({7})},
    {30, "the bore ellipse", '>', "0", InViews({3, 5})},
    {32, "the bosses' radius", '>', "0", InViews({2})},
    {35, "the bore's inclination", '>', "0", InViews({3})},
    {38, "the rear ears", '>', "0.001", InViews({7})},
    {41, "the notch bottom radius", '>', "0", InViews({2, 7})},
    {42, "the arm's reach", '>', "0.001", InViews({2})},
};

// The notched disc V(20) holds a notch about each hole on the circle V(12): flanks at 45 degrees
// to the radial line from a bottom arc of V(41) about the hole out to the rim, and in the rear view
// an ear of radius V(38) about the hole. The holes may lie on the rim or past it, in the notches'
// mouths. Where the bottom arcs would end on the rim or past it (their ends lie V(41)/sqrt 2 inside
// the hole's radius and as far across), the flange 120's notches are the arcs' parts inside the rim,
// and arcs on the rim or wholly beyond it leave the disc whole; the other sizes' cut-outs join the
// next notch's second flank, and there the arcs end inside the rim. The ears still meet it: the
// disc's shape, checked in every view.
void checkFl7Notches(const Request& r) {
    const double rim = r.V(20) / 2, q = r.V(41) / std::sqrt(2.0);
    if (!(rim > q)) return;  // the rules of the views that draw the disc refuse it
    const double limit = 2 * (std::sqrt(rim * rim - q * q) + q);
    if (r.V(18) != 120.0 && !(r.V(12) < limit)) {
        Refuse("IVSYFL7KT", "the hole circle V(12) = " + Num(r.V(12)) +
                                " must be below 2 (sqrt((V(20)/2)^2 - V(41)^2/2) + V(41)/sqrt 2) = " + Num(limit) +
                                ", where the notches' bottom arcs of radius V(41) = " + Num(r.V(41)) +
                                " about the holes end inside the disc's rim V(20) = " + Num(r.V(20)) +
                                " to meet the flanks the cut-outs join (flange V(18) other than 120)");
    }
    if (r.V(38) > 0 && !(r.V(12) < r.V(20) + 2 * r.V(38)))
        Refuse("IVSYFL7KT", "the hole circle V(12) = " + Num(r.V(12)) +
                                " must be below V(20) + 2 V(38) = " + Num(r.V(20) + 2 * r.V(38)) +
                                ", where the rear ears of radius V(38) about the holes " + "meet the disc's rim");
}

bool fl7HandOver(const Request& r) {
    CheckValueRules("IVSYFL7KT", r.v, r.view, kFl7Rules);
    checkFl7Notches(r);
    Request c(r);
    int32_t O = r.point2d, W = r.width, F = r.font;
    double* VV = r.viewValueAdded;
    auto S = [&c](int32_t n) { return c.v.at(n); };
    const bool size120 = r.V(18) == 120.0;
    if (r.view >= 2) refuseFl7Shape(size120, r.V(12), r.V(28), r.V(36), r.V(41));
    switch (r.view) {
    case 2:
        (size120 ? IVSYFL7KT_VIEW2 : IVSYFL7KT_VIEW2_B)(&O, &W, &F, S(11), S(12), S(13), S(18), S(20), S(25), S(28),
                                                        S(32), S(34), S(36), S(40), S(41), S(42), VV);
        return true;
    case 3:
        IVSYFL7KT_VIEW3(&O, &W, &F, S(11), S(12), S(14), S(15), S(16), S(17), S(18), S(22), S(23), S(25), S(28), S(29),
                        S(30), S(32), S(33), S(34), S(35), S(36), S(40), VV);
        return true;
    case 4:
        IVSYFL7KT_VIEW4(&O, &W, &F, S(11), S(12), S(14), S(15), S(17), S(18), S(22), S(23), S(25), S(28), S(32), S(33),
                        S(34), S(35), S(36), S(40));
        return true;
    case 5:
        IVSYFL7KT_VIEW5(&O, &W, &F, S(12), S(13), S(14), S(15), S(16), S(17), S(18), S(22), S(23), S(25), S(28), S(29),
                        S(30), S(33), S(35), S(36), S(40), S(42), VV);
        return true;
    case 6:
        IVSYFL7KT_VIEW6(&O, &W, &F, S(11), S(12), S(14), S(15), S(17), S(18), S(22), S(23), S(25), S(28), S(32), S(33),
                        S(34), S(36), S(40));
        return true;
    case 7:
        (size120 ? IVSYFL7KT_VIEW7 : IVSYFL7KT_VIEW7_B)(&O, &W, &F, S(12), S(13), S(18), S(20), S(25), S(27), S(34),
                                                        S(36), S(38), S(40), S(41), VV);
        return true;
    default: return false;
    }
}

const te::Family kFl7Family =
    FlFamily("IVSYFL7KT", 9, 42, {19, 21, 24, 26, 31, 37, 39}, FlHalfBelow<18>, FlTopBottom, FlBomAt<18>, fl7HandOver);

}  // namespace

}  // namespace tivrend::sy

void IVSYFL7KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl7Family, control, values, texts, status);
}
