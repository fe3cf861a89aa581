// IVSYFL8KT: the root of the flange drawn in 2D only, on the flange families' root procedure. The
// information entity lies half S19 below O in views 2, 4, 5 and 7, at O in view 3 and S23 above
// it in view 6; view 1 writes the BOM point half S19 below the origin and answers PartStatus 3.
// The front view of the size S11 = 160 exactly has a routine of its own.
#include <cmath>
#include <cstdint>
#include <string>

#include "fl8.h"
#include "fl_draw.h"
#include "fl_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy {

namespace {

// What the values keep for the views to close: in every view the lug roots' circle between the
// flange's width and the lug circle's outer reach and the first lug between 0 and 90 degrees (the front view's shape,
// which is the flange's), and in the views that draw them the pieces of some size.
const ValueRule kFl8Rules[] = {
    {12, "the flange's width", '>', "0.001", InViews({2})},
    {14, "the flange holes", '>', "0", InViews({2, 7})},
    {15, "the foot's height", '>', "0.001", InViews({2})},
    {17, "the foot's width", '>', "0.001", InViews({2})},
    {18, "the lugs' end radius", '>', "0.001", InViews({2})},
    {19, "the hub", '>', "0", InViews({7})},
    {19, "the hub", '>', "0.001", InViews({2})},
    {20, "the bore", '>', "0", InViews({2, 7})},
    {26, "the threaded holes", '>', "0", InViews({7})},
    {29, "the oblique bores' diameter", '>', "0", InViews({3, 5})},
    {30, "the flange's rear face", '>', "0", InViews({3, 4, 5, 6})},
    {32, "the rear holes", '>', "0", InViews({2})},
    {34, "the first lug's angle", '>', "0.001", InViews({2})},
    // The flange's shape, in every view (a size the front view cannot draw is no flange).
    {34, "the first lug's angle", '<', "90"},
    // The lugs stand out of their roots' circle (as caps where it passes their ends): below, on the
    // lug circle the front view draws.
    {36, "the lug roots' circle", '>', "0.001", InViews({2})},
    {39, "the web's rising edge's start", '>', "0.001", InViews({2})},
    {42, "the web's rising edge", '>', "0.001", InViews({2})},
    {43, "the lug circle", '>', "0.001", InViews({2})},
};

// The size 160's front view joins the lug below to the foot and the lug above to the web: the
// foot's outline (its right side, then its bottom edge y = 10 - V(15), x from V(17) to 0) and the
// web's rising edge (from (0, V(39)) towards -x at V(42) degrees) each run on to their lug of
// radius V(18) about the lug circle V(43) (140 there drawn as 165) at V(34) - 90 and V(34) + 90
// degrees and round it (`fl8FootJoin`, `fl8WebJoin`); where no outline closes so, the flange's
// shape is refused in every view.
void checkFl8JoinedLugs(const Request& r) {
    const double lugs = r.V(43) == 140.0 ? 165.0 : r.V(43), R = r.V(18);
    const double y0 = 10 - r.V(15);
    if (fl8FootJoin(lugs, r.V(34), R, r.V(36), r.V(15), r.V(17)).kind == Fl8Join::None)
        Refuse("IVSYFL8KT",
               "the foot's bottom edge 10 - V(15) = " + Num(y0) + " across the foot's width V(17) = " + Num(r.V(17)) +
                   " must cross the lower lug's end of radius V(18) = " + Num(R) +
                   " on the lug circle V(43) = " + Num(lugs) + ", or hold the lug, or run into it down its right side");
    if (fl8WebJoin(lugs, r.V(34), R, r.V(36), r.V(19), r.V(39), r.V(42)).kind == Fl8Join::None)
        Refuse("IVSYFL8KT", "the web's rising edge V(42) = " + Num(r.V(42)) + " degrees from V(39) = " + Num(r.V(39)) +
                                " must meet the upper lug's end of radius V(18) = " + Num(R) +
                                ", its side or its root, or pass over it, on the lug circle V(43) = " + Num(lugs));
}

// The lugs of radius V(18) on the lug circle (140 drawn as 165 in the size 160's front view) stand
// out of their roots' circle V(36): the flange's shape, in every view.
void checkFl8LugsOutOfRoots(const Request& r) {
    const bool as165 = r.V(11) == 160.0 && r.V(43) == 140.0;
    const double lugs = as165 ? 165.0 : r.V(43), bound = lugs + 2 * r.V(18);
    if (!(r.V(36) < bound))
        Refuse("IVSYFL8KT", "the lug roots' circle V(36) = " + Num(r.V(36)) + " must be below V(43) + 2 V(18) = " +
                                Num(bound) + (as165 ? " (the lug circle 140 drawn as 165)" : ""));
}

bool fl8HandOver(const Request& r) {
    CheckValueRules("IVSYFL8KT", r.v, r.view, kFl8Rules);
    checkFl8LugsOutOfRoots(r);
    if (r.V(11) == 160.0) checkFl8JoinedLugs(r);
    const bool own = r.V(11) == 160.0;
    const double chamfer = own ? r.V(11) : r.V(43);
    if (r.view >= 2) refuseFl8FlangeSides(own, chamfer, r.V(12), r.V(36));
    Request c(r);
    int32_t O = r.point2d, W = r.width, F = r.font;
    double* VV = r.viewValueAdded;
    auto S = [&c](int32_t n) { return c.v.at(n); };
    switch (r.view) {
    case 2:
        if (r.V(11) == 160.0)
            IVSYFL8KT_VIEW2(&O, &W, &F, S(11), S(12), S(13), S(14), S(15), S(17), S(18), S(19), S(20), S(43), S(32),
                            S(34), S(35), S(36), S(38), S(39), S(42), VV);
        else
            IVSYFL8KT_VIEW2_B(&O, &W, &F, S(12), S(14), S(15), S(17), S(18), S(19), S(20), S(25), S(43), S(32), S(34),
                              S(36), S(38), S(39), S(42), VV);
        return true;
    case 3:
        IVSYFL8KT_VIEW3(&O, &W, &F, S(12), S(13), S(18), S(19), S(20), S(21), S(22), S(23), S(43), S(28), S(29), S(30),
                        S(32), S(34), S(36), S(39), S(41), S(42), VV, chamfer);
        return true;
    case 4:
        IVSYFL8KT_VIEW4(&O, &W, &F, S(12), S(13), S(18), S(19), S(20), S(21), S(22), S(23), S(43), S(30), S(32), S(34),
                        S(36), S(39), S(42), chamfer);
        return true;
    case 5:
        IVSYFL8KT_VIEW5(&O, &W, &F, S(12), S(13), S(15), S(18), S(19), S(20), S(21), S(22), S(23), S(43), S(28), S(29),
                        S(30), S(32), S(39), S(34), S(36), VV, chamfer);
        return true;
    case 6:
        IVSYFL8KT_VIEW6(&O, &W, &F, S(12), S(13), S(17), S(18), S(19), S(20), S(21), S(22), S(23), S(43), S(30), S(32),
                        S(34), S(36), chamfer);
        return true;
    case 7: IVSYFL8KT_VIEW7(&O, &W, &F, S(13), S(14), S(19), S(20), S(25), S(26), S(34), S(36), S(38), VV); return true;
    default: return false;
    }
}

const te::Family kFl8Family =
    FlFamily("IVSYFL8KT", 9, 43, {16, 24, 27, 31, 33, 37, 40}, FlHalfBelow<19>, FlTopBottom, FlBomAt<19>, fl8HandOver);

}  // namespace

}  // namespace tivrend::sy

void IVSYFL8KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl8Family, control, values, texts, status);
}
