// IVSYFL9KT: the root of the flange drawn in 2D only, on the flange families' root procedure. The
// information entity lies half V19 below R in views 2, 4, 5 and 7 and at R in views 3 and 6; view 1
// writes the BOM point half V19 below the origin and answers PartStatus 3. V11 = 338 exactly takes
// the second routines of views 2 to 6; the rear view serves every size.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fl9.h"
#include "fl_draw.h"
#include "fl_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy {

namespace {

// The front view's hub section: the square V12 whose corners are cut by chamfer lines touching the
// circle V11 at 45 degrees (none from sqrt(2) V12 on: the corners stay square), between flats that
// the hub circle V37 meets short of the corners, or the square alone, or the circle alone where
// it holds the square. The size 338's notches run from the hub circle to the flats beside the
// chamfers: there each chamfer must meet its flats beyond the hub circle. Every other size needs
// chamfers that leave the flats some length. The hub's shape, refused in every view before
// anything is drawn.
void refuseHubChamfer(const Request& r, const char* routine, bool notches) {
    const double half = r.V(12) / 2, onFlat = std::sqrt(std::max(0.0, r.V(37) * r.V(37) / 4 - half * half));
    if (!notches) {
        if (fl9ChamferStart(r.V(11), r.V(12)) > 0 || fl9HubShape(r.V(11), r.V(12), r.V(37)) == Fl9Hub::Round) return;
        Refuse(routine, "the hub's across-corner size V11 = " + Num(r.V(11)) + " must be above 0.7071 V12 = " +
                            Num(std::sqrt(0.5) * r.V(12)) + ", where its chamfers leave the flats some length");
    }
    if (!(onFlat < half))
        Refuse(routine, "the hub circle V37 = " + Num(r.V(37)) + " must be below 1.4142 V12 = " +
                            Num(std::sqrt(2.0) * r.V(12)) + ", where it meets the flats V12 short of their corners");
    const double lo = std::sqrt(2.0) * (half + onFlat);
    if (!(r.V(11) > lo))
        Refuse(routine, "the hub's across-corner size V11 = " + Num(r.V(11)) + " must be above " + Num(lo) +
                            ", where its chamfers meet the flats V12 = " + Num(r.V(12)) +
                            " beyond the hub circle V37 = " + Num(r.V(37)));
}

// The bosses V33 about the circle V13 stand out of the hub circle V37: their half circles (from -45
// to 135 degrees about their centres) reach past it, each end inside it cut where the half circle
// leaves it (a cap). A boss wholly within the hub has no outline of its own. Every view refuses it.
void refuseBossesInHub(const Request& r, const char* routine) {
    const double c = r.V(13) / 2, b = r.V(35) * fldraw::kRad, rho = r.V(37) / 2;
    const auto reaches = [&](double a) {
        return std::hypot(c * std::cos(b) + r.V(33) * std::cos(a), c * std::sin(b) + r.V(33) * std::sin(a)) >
               rho + 1e-6 * r.V(33);
    };
    // The half circle's farthest point from the axis: towards the boss's direction where the half
    // circle holds it, else one of its ends.
    bool out = reaches(-45 * fldraw::kRad) || reaches(135 * fldraw::kRad);
    if (std::fabs(std::remainder(r.V(35) - 45, 360.0)) <= 90) out = out || reaches(b);
    if (!out)
        Refuse(routine, "the bosses V(33) = " + Num(r.V(33)) + " on the circle V(13) = " + Num(r.V(13)) +
                            " must reach out of the hub circle V(37)/2 = " + Num(rho) +
                            ": their half circles lie within it");
}

// What the values keep for the views to close, each rule in the views whose drawing it concerns:
// the pieces of some size.
const ValueRule kFl9Rules[] = {
    {14, "the through holes", '>', "0", InViews({2, 7})},
    {18, "the counterbores", '>', "0", InViews({2})},
    {19, "the plate", '>', "0", InViews({7})},
    {19, "the plate", '>', "0.001", InViews({2})},
    {20, "the bore", '>', "0", InViews({2, 7})},
    {26, "the threaded holes", '>', "0", InViews({7})},
    {27, "the lug", '>', "0", InViews({2})},
    {30, "the lug's hole", '>', "0", InViews({3, 5})},
    {31, "the bosses' end", '>', "0", InViews({3, 4, 5, 6})},
    {33, "the bosses' radius", '>', "0", InViews({2})},
    {37, "the hub circle", '>', "0", InViews({7})},
    {37, "the hub circle", '>', "0.001", InViews({2})},
};

bool fl9HandOver(const Request& r) {
    CheckValueRules("IVSYFL9KT", r.v, r.view, kFl9Rules);
    Request c(r);
    int32_t R = r.point2d, W = r.width, F = r.font;
    double* T = r.viewValueAdded;
    auto V = [&c](int32_t n) { return c.v.at(n); };
    const bool second = r.V(11) == 338.0;
    refuseHubChamfer(r, second ? "IVSYFL9KT_VIEW2_B" : "IVSYFL9KT_VIEW2", second);
    refuseBossesInHub(r, second ? "IVSYFL9KT_VIEW2_B" : "IVSYFL9KT_VIEW2");
    // The size 338's notches run from the hub circle to the flats, which must cut it.
    if (second && !(r.V(12) < r.V(37)))
        Refuse("IVSYFL9KT_VIEW2_B", "the flats V(12) = " + Num(r.V(12)) + " must be below V(37) = " + Num(r.V(37)) +
                                        ", where the notches of the size 338 run from the hub circle to the flats");
    // A notch circle of the size 338 ends on the flats or the chamfers, or stands clear of the hub
    // section (then it is the rim's notch or a pocket alone); one that cuts only the hub circle or
    // both a chamfer and the flats beyond it has no edge to end on.
    if (second && fl9NotchEnd(r.V(11), r.V(12), r.V(18), r.V(25), r.V(37)) == Fl9NotchEnd::None)
        Refuse("IVSYFL9KT_VIEW2_B",
               "the notches V(18) = " + Num(r.V(18)) + " about the circle V(25) = " + Num(r.V(25)) +
                   " must end on the flats V(12) = " + Num(r.V(12)) + " or the chamfers on V(11) = " + Num(r.V(11)) +
                   ", or stand clear of the hub, where the notches of the size 338 end");
    switch (r.view) {
    case 2:
        if (second)
            IVSYFL9KT_VIEW2_B(&R, &W, &F, V(11), V(12), V(13), V(15), V(16), V(17), V(18), V(19), V(20), V(25), V(27),
                              V(33), V(34), V(35), V(36), V(37), V(40), T);
        else
            IVSYFL9KT_VIEW2(&R, &W, &F, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(25),
                            V(27), V(33), V(34), V(35), V(36), V(37), V(39), V(40), T);
        return true;
    case 3:
        if (second)
            IVSYFL9KT_VIEW3_B(&R, &W, &F, V(11), V(12), V(13), V(16), V(17), V(20), V(19), V(21), V(22), V(23), V(27),
                              V(29), V(30), V(31), V(33), V(34), V(35), V(36), T);
        else
            IVSYFL9KT_VIEW3(&R, &W, &F, V(12), V(13), V(16), V(18), V(19), V(21), V(22), V(23), V(25), V(27), V(29),
                            V(30), V(31), V(33), V(34), V(35), V(36), V(37), T, r.V(11));
        return true;
    case 4:
        if (second)
            IVSYFL9KT_VIEW4_B(&R, &W, &F, V(11), V(12), V(13), V(16), V(20), V(19), V(21), V(22), V(23), V(27), V(29),
                              V(31), V(33), V(34), V(35), V(36), V(37));
        else
            IVSYFL9KT_VIEW4(&R, &W, &F, V(12), V(13), V(16), V(18), V(19), V(21), V(22), V(23), V(25), V(27), V(31),
                            V(33), V(34), V(35), V(36), V(37), r.V(11));
        return true;
    case 5:
        if (second)
            IVSYFL9KT_VIEW5_B(&R, &W, &F, V(11), V(12), V(13), V(15), V(16), V(20), V(19), V(21), V(22), V(23), V(27),
                              V(29), V(30), V(31), V(33), V(34), V(35), V(36), V(37), T);
        else
            IVSYFL9KT_VIEW5(&R, &W, &F, V(12), V(13), V(15), V(16), V(18), V(19), V(21), V(22), V(23), V(25), V(27),
                            V(29), V(30), V(31), V(33), V(34), V(35), V(36), V(37), V(40), T, r.V(11));
        return true;
    case 6:
        if (second)
            IVSYFL9KT_VIEW6_B(&R, &W, &F, V(11), V(12), V(13), V(16), V(17), V(20), V(19), V(21), V(22), V(23), V(29),
                              V(33), V(34), V(35), V(36));
        else
            IVSYFL9KT_VIEW6(&R, &W, &F, V(12), V(13), V(17), V(18), V(19), V(21), V(22), V(23), V(25), V(31), V(33),
                            V(35), V(37), r.V(11));
        return true;
    case 7: IVSYFL9KT_VIEW7(&R, &W, &F, V(13), V(14), V(19), V(20), V(25), V(26), V(35), V(37), V(39), T); return true;
    default: return false;
    }
}

const te::Family kFl9Family =
    FlFamily("IVSYFL9KT", 9, 40, {24, 28, 32, 38}, FlHalfBelow<19>, FlAtReference, FlBomAt<19>, fl9HandOver);

}  // namespace

}  // namespace tivrend::sy

void IVSYFL9KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl9Family, control, values, texts, status);
}
