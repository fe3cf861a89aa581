// IVSYFL1KT to IVSYFL4KT: the roots of the four flange families and their hand-over to the view
// routines and 3D drivers. IVSYFL1KT, IVSYFL2KT and IVSYFL4KT only hand over; IVSYFL3KT sets
// the hidden-line mode 2 after its reference point, takes the modes 1 to 4, draws the bolt
// circles and centre-line crosses of its end views itself and picks the flange of its other side
// by V11: the circular flange with four arms for exactly 50, the square flange otherwise.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "fl.h"
#include "fl6.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "sy_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/flange_rules.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy {

namespace {

// What every hand-over starts from: a copy of the request whose values the routines take by
// address, and the width, font and reference point of the 2D routines.
struct FlCall {
    Request c;
    int32_t W, F, R, M;
    explicit FlCall(const Request& r) : c(r), W(r.width), F(r.font), R(r.point2d), M(r.mode) {}
    double* V(int32_t k) { return c.v.at(k); }
};

// Holes of the diameter d on the circle dp reaching the rim df exactly: drawn touching it, they are
// built 0.01 inside it (a cut tangent to the rim's cylinder leaves the kernel an edge of no width).
bool holesTouchRim(double df, double dp, double d) {
    const double R = df / 2;
    return std::fabs(dp / 2 + d / 2 - R) <= 1e-9 * std::max(1.0, R);
}
constexpr double kTouchSettle = 0.02;

// What IVSYFL1KT's values keep for its views and model to close: the front ring's bore inside the
// ring in every code (a bore past the lobes' chord parts the ring into its four lobes, and must
// cut each lobe's corner once; a chord circle no smaller than the ring leaves it round), a rule of
// one construction's own room in the views whose drawing or building it concerns (a rule where a
// view draws without it would refuse a sound drawing). The model needs its pieces of some size,
// the claws within the flange's rim and the flange holes
// between the gaps and the flange's rim. View 4 draws a 20-degree sector of the hub: its gap
// crosses the hub bore's arc within it and its gap bottom lies outside the bore (a spoke wider than
// the sector enters it across its side); view 5 draws the front ring inside the flange with the lobes' chord across the
// slots.
const ValueRule kFl1Rules[] = {
    {11, "the front ring", '<', "V(27)", InViews({5})},
    // The slots' sides reach the lobes' chord circle: in every code, as the slots meeting inside it
    // (the side views, view 4 and the fixed-colour model drew what view 5 and the coloured model refused).
    {12, "the lobes' chord", '>', "V(13)"},
    {12, "the lobes' chord", '>', "V(14)"},
    {13, "the slot across y", '>', "0.001", InViews({1})},
    {14, "the slot across z", '>', "0.001", InViews({1})},
    {15, "the rib", '>', "0.001", InViews({1})},
    {17, "the hub bore", '>', "0.001", InViews({4})},
    {17, "the hub bore", '>', "0", InViews({2, 3})},
    {18, "the gap", '>', "0.001", InViews({1})},
    {20, "the gap bottom", '<', "V(27)", InViews({1})},
    {23, "the front ring's depth", '>', "0.001", InViews({1})},
    {23, "the front ring's depth", '>', "0", InViews({2, 3})},
    {24, "the spoke", '>', "0.001", InViews({1})},
    {25, "the screw circle", '>', "0", InViews({4})},
    {27, "the flange", '>', "0", InViews({2, 3})},
    {28, "the claws", '>', "0", InViews({2, 3})},
    // The claws stand on the flange's back face, within its rim (seen from them in view 4, built
    // past the neck's width up to the rim): every code.
    {28, "the claws", '<', "V(27)"},
    {29, "the front ring's bore", '>', "0.001", InViews({1})},
    {29, "the front ring's bore", '>', "0", InViews({4, 5})},
    {29, "the front ring's bore", '<', "V(11)"},
    // The flange holes clear the gaps out to the gap bottom V(20): the part's, in every code (the
    // views drew holes across the gaps that the models refused).
    {30, "the flange holes' circle", '>', "V(20) + V(33)"},
    {30, "the flange holes' circle", '>', "0", InViews({4, 5})},
    {31, "the claws' length", '>', "0.001", InViews({1})},
    {32, "the flange's length", '>', "0.001", InViews({1})},
    {33, "the flange holes", '>', "0.001", InViews({1})},
    {33, "the flange holes", '>', "0", InViews({4, 5})},
    {36, "the screw heads", '>', "0.001", InViews({1})},
    {36, "the screw heads", '>', "0", InViews({4})},
    // The spokes run from the hub bore out to their height V(21) at the claw face: in every code
    // (the models refused a bore past it, the side and front views drew it). A bore out to the gap
    // bottom V(20) or past it leaves the flange's bore round (the models without the gaps, view 4
    // with the claws' gaps alone); the flange holes then clear the bore.
    {17, "the hub bore", '<', "V(21)"},
    {30, "the flange holes' circle", '>', "V(17) + V(33)"},
    // The claws run from the hub bore V(17) out: claws no wider than it have no face (model 11 built
    // none, model 13 and view 4 refused them, the side views drew them): every code.
    {28, "the claws", '>', "V(17)"},
    // A bore of no size is named as such.
    {17, "the hub bore", '>', "0.001", InViews({1, 5})},
    // The coloured model's screw heads V(36) on the circle V(25) stand in the flange's length: a
    // circle past V(27) + V(36) sets them beside the flange's rim, in the air (every code).
    {25, "the screw circle, the screw heads V(36) in the flange,", '<', "V(27) + V(36)"},
    // The coloured model's ribs run from the front ring's rim, 1 inside it at the front face, out to
    // the flange's neck V(27)/2 - V(32)/2 behind the ring: a ring reaching the neck leaves them no
    // profile (they crossed themselves and were not built). Every code, one answer.
    {11, "the front ring, the ribs from its rim out to the flange's neck,", '<', "V(27) - V(32) + 2"},
};

// The gap-bottom fillets V(26) fit the gap V(18): two of half its width meet in its middle, a half
// circle; in every code (view 4 drew the fillets the models refused). Wider ones are shrunk to
// that (fl1GapFillet); a gap of no width has no room for any.
void checkFl1GapFillets(const Request& r) {
    if (!(r.V(18) > 0) && r.V(26) > r.V(18) / 2)
        Refuse("IVSYFL1KT",
               "the gap-bottom fillets V(26) = " + Num(r.V(26)) + " must be at most V(18)/2 = " + Num(r.V(18) / 2));
}

// The gaps V(18): the models' six, 60 degrees apart, leave the hub bore's arc V(17) between them
// (V(18) below V(17) sin 30 degrees); view 4 draws one on the middle of each 20-degree sector, its
// sides crossing the claws' arc V(28) and the gap bottom's arc V(20) within the sector (V(18) below
// sin 10 degrees of each), reaching in across the sector's side where it leaves no bore beside it.
// A size either cannot take is refused in every code, one answer for the size.
void checkFl1Gaps(const Request& r) {
    if (!(r.V(18) < r.V(17) / 2))
        Refuse("IVSYFL1KT", "the gap V(18) = " + Num(r.V(18)) + " must be below 0.5 V(17) = " + Num(r.V(17) / 2) +
                                ", where the six gaps 60 degrees apart leave the hub bore between them");
    const double s = std::sin(10 * kDegToRad);
    for (int k : {28, 20})
        if ((k == 28 || r.V(20) > r.V(17)) && !(r.V(18) / 2 < r.V(k) / 2 * s))
            Refuse("IVSYFL1KT", "the gap V(18) = " + Num(r.V(18)) + " must be below sin 10 degrees V(" +
                                    std::to_string(k) + ") = " + Num(r.V(k) * s) + ", where view 4's gap crosses " +
                                    (k == 28 ? "the claws' arc" : "the gap bottom's arc") +
                                    " within its 20-degree sector");
}

// Claws whose face V(22) lies behind the flange's back V(23) + V(32) hang on the spokes alone. With
// the front ring's bore V(29) within the hub bore V(17) a spoke's outer edge, from V(29) at the
// front ring's back to V(21) at the claw face, rises past the hub bore only at
// V(23) + (V(22) - V(23)) (V(17) - V(29))/(V(21) - V(29)) from the front face, where the spoke
// begins: there it must still lie in the flange, or the spokes and claws stand apart from the
// rest (in every code, one answer for the size).
void checkFl1SpokesReachFlange(const Request& r) {
    const double back = r.V(23) + r.V(32);
    if (!(r.V(22) > back) || r.V(29) > r.V(17) || !(r.V(21) > r.V(29))) return;
    const double start = r.V(23) + (r.V(22) - r.V(23)) * (r.V(17) - r.V(29)) / (r.V(21) - r.V(29));
    if (!(start < back))
        Refuse("IVSYFL1KT", "the spokes, rising from the front ring's bore V(29) = " + Num(r.V(29)) +
                                " to V(21) = " + Num(r.V(21)) + " at the claw face V(22) = " + Num(r.V(22)) +
                                ", pass the hub bore V(17) = " + Num(r.V(17)) + " at " + Num(start) +
                                " from the front face: that must be before the flange's back V(23) + V(32) = " +
                                Num(back) + ", or the claws behind it stand apart");
}

// The flange holes V(33) on V(30) lie inside the flange's rim V(27), notch it (views 4 and 5 draw
// the rim notched, the models cut them from the flange and its step) or lie wholly past it and are
// none (Fl1HolesPastRim); holes touching it are built a hair inside it (holesTouchRim). Notches
// meeting along the rim part it, between the models' four holes 90 degrees apart or the views'
// V(34): every code.
void checkFl1HolesInRim(const Request& r) {
    RefuseNotchesMeeting("IVSYFL1KT",
                         "the flange holes V(33) = " + Num(r.V(33)) + " on the circle V(30) = " + Num(r.V(30)),
                         "the flange's rim V(27) = " + Num(r.V(27)), r.V(27), r.V(30), r.V(33), std::max(4.0, r.V(34)));
}

bool fl1HandOver(const Request& r) {
    CheckValueRules("IVSYFL1KT", r.v, r.view, kFl1Rules);
    checkFl1HolesInRim(r);
    checkFl1GapFillets(r);
    checkFl1Gaps(r);
    checkFl1SpokesReachFlange(r);
    FlCall k(r);
    // The lobes' fillets V(16) the sides, arcs and notches have no room for are shrunk to fit, the
    // same radius in every view and (halved) in the model.
    *k.V(16) = Fl1LobeFillet(r.V(11), r.V(12), r.V(13), r.V(14), r.V(16));
    // The gap-bottom fillets V(26) past half the gap V(18) are shrunk to it: the gap ends in a half
    // circle, in view 4 and the models alike.
    *k.V(26) = std::min(r.V(26), r.V(18) / 2);
    if (r.view == 1 && holesTouchRim(r.V(27), r.V(30), r.V(33))) *k.V(33) = r.V(33) - kTouchSettle;
    Fl1CheckNotchChord("IVSYFL1KT", r.V(11), r.V(12), r.V(13), r.V(14), *k.V(16), r.V(29));
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYFL1KT_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(20), V(21), V(22), V(23),
                             V(24), V(25), V(26), V(27), V(28), V(29), V(30), V(31), V(32), V(33), V(36));
        } else {
            IVSYFL1KT_VIEW13(V(27), V(28), V(22), V(23), V(31), V(32), V(21), V(15), V(17), V(29), V(30), V(33), V(11),
                             V(24));
        }
        return true;
    case 2:
        IVSYFL1KT_VIEW2(R, W, F, V(11), V(15), V(16), V(17), V(18), V(21), V(22), V(23), V(27), V(28), V(29), V(31),
                        V(32));
        return true;
    case 3:
        IVSYFL1KT_VIEW3(R, W, F, V(11), V(15), V(16), V(17), V(18), V(21), V(22), V(23), V(24), V(27), V(28), V(29),
                        V(31), V(32));
        return true;
    case 4:
        IVSYFL1KT_VIEW4(R, W, F, V(17), V(18), V(20), V(24), V(25), V(26), V(27), V(28), V(29), V(30), V(33), V(34),
                        V(35), V(36));
        return true;
    case 5:
        IVSYFL1KT_VIEW5(R, W, F, V(11), V(12), V(13), V(14), V(15), V(16), V(23), V(27), V(29), V(30), V(32), V(33),
                        V(34), V(35));
        return true;
    default: return false;
    }
}

// The side view (2) and the rear end view (5) draw the taper at V(32) as a run times its
// tangent: endless at 90 degrees.
void checkFl2Taper(const char* routine, const Request& r) {
    RequireAngleBetween(routine, "taper angle V(32)", r.V(32), -90, 90);
}

// What IVSYFL2KT's values keep for its views and model to close, each rule in the views whose
// drawing or building it concerns, the part's shape (the front bore in the front cylinder, the
// disc's back face behind its thickness) in every code: the pieces of some size (a front bore, coned stage or front
// cylinder of length 0 is none), the models' front bore inside the front cylinder and the disc
// behind the front face (else the body's outline folds over itself).
const ValueRule kFl2Rules[] = {
    // The coloured model's screw heads V(22) on the circle V(27) stand on the disc's front face
    // inside its rim chamfer V(11)/2 - V(28), where the end view draws their holes: every code.
    {27, "the screw circle, the heads V(22) reaching onto the disc's front face inside its rim,", '<',
     "V(11) - 2 V(28) + V(22)"},
    {11, "the disc", '>', "0", InViews({4})},
    {11, "the disc", '>', "0.001", InViews({5})},
    {12, "the rear hub", '>', "0", InViews({4, 5})},
    {12, "the rear hub", '>', "0.001", InViews({1})},
    {13, "the front bore", '>', "0", InViews({4, 5})},
    {13, "the front bore", '>', "0.001", InViews({1}), true},
    {13, "the front bore", '<', "V(19)"},
    {14, "the hole circle", '>', "0", InViews({4, 5})},
    {15, "the rear hub's length", '>', "0.001", InViews({1})},
    {17, "the holes", '>', "0", InViews({4, 5})},
    {17, "the holes", '>', "0.001", InViews({1})},
    {19, "the front cylinder", '>', "0", InViews({5})},
    {19, "the front cylinder", '>', "0.001", InViews({1})},
    {20, "the ribs", '>', "0.001", InViews({1})},
    {21, "the disc's bore", '>', "0.001", InViews({1})},
    {22, "the screw heads", '>', "0", InViews({4})},
    {22, "the screw heads", '>', "0.001", InViews({1})},
    {23, "the small ribs' foot", '>', "0", InViews({4})},
    {24, "the disc's back face", '>', "V(16)"},
    {26, "the small ribs", '>', "0.001", InViews({1})},
    {27, "the screw circle", '>', "0", InViews({4})},
    {28, "the coned stage", '>', "0.001", InViews({1}), true},
    {29, "the front cylinder's length", '>', "0.001", InViews({1}), true},
    // The holes V(17) on their circle go through the disc outside its bore V(21): holes reaching past
    // the rim V(11) notch it, holes wholly past it are none (the taper to the rim then a cylinder).
    {14, "the hole circle", '>', "V(21) + V(17)"},
};

// The small ribs run from their foot V(23) to V(30), out or in: with both on one circle they have
// no height and are none (the models leave them out by name, view 4 draws none).
void fl2CheckSmallRibs(const Request& r) {
    // Their foot runs from 1.2 V(25) to their end V(24) + V(15) - V(31): the same depth leaves it
    // no length.
    const double start = 1.2 * r.V(25), end = r.V(24) + r.V(15) - r.V(31);
    if (!(std::fabs(start - end) >= 0.001))
        Refuse("IVSYFL2KT", "the small ribs' foot from 1.2 V(25) = " + Num(start) +
                                " must differ from their end V(24) + V(15) - V(31) = " + Num(end) +
                                " by 0.001 at least: a foot between them has no length");
    // A front bore at the disc's back face or past it runs on into the rear hub, and the small ribs
    // start behind it: both stay inside the part.
    if (r.V(25) >= r.V(24) && !(start < r.V(24) + r.V(15)))
        Refuse("IVSYFL2KT", "the front bore's depth V(25) = " + Num(r.V(25)) +
                                ", at or past the disc's back face V(24) = " + Num(r.V(24)) +
                                ", must keep the small ribs' start 1.2 V(25) = " + Num(start) +
                                " inside the rear hub's end V(24) + V(15) = " + Num(r.V(24) + r.V(15)));
}

// Holes V(17) on V(14) that notch the rim V(11) cross it at two points alpha degrees either side
// of each, not meeting the next hole's notch along it, for the views' V(18) holes and the
// simplified model's four (holes touching the rim are built a hair inside it, holesTouchRim).
void fl2CheckNotches(const Request& r) {
    RefuseNotchesMeeting("IVSYFL2KT", "the holes V(17) = " + Num(r.V(17)) + " on the circle V(14) = " + Num(r.V(14)),
                         "the disc's rim V(11) = " + Num(r.V(11)), r.V(11), r.V(14), r.V(17), std::max(4.0, r.V(18)));
}

bool fl2HandOver(const Request& r) {
    CheckValueRules("IVSYFL2KT", r.v, r.view, kFl2Rules);
    fl2CheckNotches(r);
    fl2CheckSmallRibs(r);
    // The coned stage and rim chamfer V(28) runs into the disc's thickness V(16), at most to its
    // back face, in the models and in the views that draw it: every code.
    if (!(r.V(28) >= 0 && r.V(28) <= r.V(16)))
        Refuse("IVSYFL2KT", "the coned stage and rim chamfer V(28) = " + Num(r.V(28)) +
                                " must lie from 0 to the disc's thickness V(16) = " + Num(r.V(16)));
    // The front body's slope, and the ribs along it, run from the front cylinder's end to the disc's
    // front face: a cylinder reaching that face leaves neither and stands on it (Fl2CheckFront).
    Fl2CheckFront("IVSYFL2KT", r.V(29), r.V(24), r.V(16), r.V(15), r.V(19), r.V(12), r.V(14), r.V(17), r.V(11),
                  r.V(28));
    Fl2CheckChamber("IVSYFL2KT", r.V(24), r.V(25), r.V(16), Fl2FrontReach(r.V(29), r.V(24), r.V(16)), r.V(19), r.V(12),
                    r.V(27), r.V(22), r.V(13));
    FlCall k(r);
    if (r.view == 1 && holesTouchRim(r.V(11), r.V(14), r.V(17))) *k.V(17) = r.V(17) - kTouchSettle;
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYFL2KT_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22),
                             V(23), V(24), V(25), V(26), V(27), V(28), V(29), V(30), V(31));
        } else {
            IVSYFL2KT_VIEW13(V(11), V(12), V(24), V(25), V(15), V(16), V(23), V(20), V(21), V(13), V(14), V(17), V(26),
                             V(28), V(29), V(19), V(31), V(27), V(30), V(22));
        }
        return true;
    case 2:
        checkFl2Taper("IVSYFL2KT_VIEW2", r);
        IVSYFL2KT_VIEW2(R, W, F, V(11), V(24), V(12), V(23), V(25), V(29), V(28), V(31), V(15), V(16), V(19), V(13),
                        V(14), V(30), V(32));
        return true;
    case 4:
        // Small ribs wholly within the disc's bore V(21) are taken by it: the models name them, view
        // 4 draws none.
        IVSYFL2KT_VIEW4(R, W, F, V(11), V(12), V(23), V(13), V(14), V(27), V(22), V(30), V(26), V(17), V(18),
                        !Fl2SmallRibsWithinBore(r.V(30), r.V(23), r.V(21)));
        return true;
    case 5:
        checkFl2Taper("IVSYFL2KT_VIEW5", r);
        IVSYFL2KT_VIEW5(R, W, F, V(11), V(12), V(19), V(13), V(14), V(20), V(25), V(28), V(29), V(17), V(18), V(32),
                        Fl2WithRibs(r.V(29), r.V(24), r.V(16)));
        return true;
    default: return false;
    }
}

// IVSYFL3KT's own pieces of its end views: the bolt circle V19 and the thread circle V12 (circles
// in width 2 and font 5, of which only the circle is drawn), the cross 3 beyond the diameter V21
// and the flange of the other side by V11.
struct Fl3Ends {
    FlCall& k;
    int32_t circleOf(double* D) {
        int32_t two = 2, five = 5, none = 0, circle = 0, contour = 0, group = 0;
        CIR_CENTER_LINES_GRP(&k.R, &two, &five, &two, &five, D, &two, &none, &circle, &contour, &group);
        return circle;
    }
    void fix(int32_t id) {
        int32_t one = 1;
        FIXENT(&one, &id);
    }
    void boltCircle() { fix(circleOf(k.V(19))); }
    void cross() {
        double T = *k.V(21) / 2 + 3;
        int32_t two = 2, five = 5;
        LIN_CENTER_CROSS(&k.R, &T, &T, &two, &five, &two);
    }
    void flange() {
        if (*k.V(11) == 50.0) {
            // Holes wholly off the arms are none: no threads, whatever the mode.
            int32_t mode = Fl3HolesOffArms(*k.V(11), *k.V(12), *k.V(14), *k.V(21)) ? 2 : k.M;
            ArmFlangeEndView(&k.W, &k.F, &k.R, k.V(21), k.V(22), k.V(11), k.V(12), k.V(14), k.V(27), &mode, true);
            cross();
        } else {
            IVTUGH4KT_VIEW2_B(&k.W, &k.F, &k.R, k.V(11), k.V(22), k.V(21), k.V(23), k.V(27), k.V(14), k.V(12), &k.M);
            const int32_t thread = circleOf(k.V(12));
            cross();
            fix(thread);
        }
    }
};

// What IVSYFL3KT's values keep for its views and model to close, each rule in the views whose
// drawing or building it concerns: the pieces of some size (a body lower than half the bore
// step's level leaves the bore's tube standing above its upper face, a sound model).
const ValueRule kFl3Rules[] = {
    {11, "the bore", '>', "0.001", InViews({1, 2, 7})},
    {14, "the tapped holes", '>', "0", InViews({2, 7})},
    {14, "the tapped holes", '>', "0.001", InViews({1})},
    {15, "the thread length", '>', "0.001", InViews({1})},
    {17, "the flange body", '>', "0.001", InViews({2, 7})},
    {19, "the bolt circle", '>', "0.001", InViews({2, 7})},
    {20, "the screws", '>', "0", InViews({2})},
    {20, "the screws", '>', "0.001", InViews({1})},
    {22, "the arms", '>', "0", InViews({2, 7})},
    {24, "the body's height", '>', "0.001", InViews({1})},
    {25, "the bore step", '>', "0", InViews({4})},
    {26, "the arms' base", '>', "0.001", InViews({1})},
    {28, "the screw heads' height", '>', "0", InViews({4})},
    {28, "the screw heads' height", '>', "0.001", InViews({1})},
};

// The end views' flanges in the room their outlines need (the lug flange by V(17), V(19), V(18)
// and V(27) checked by every code in fl3HandOver), the flange with four arms (V(11) = 50) by V(21), V(22), V(11) and
// V(27), the square flange by V(11), V(22), V(21), V(23) and V(27), in every code: a flange the end views cannot
// draw is refused by the model and the side view as well. In mode 1, which draws them (the side view hidden), the
// tapped holes V(14) on the circle V(12) within the arms or the square, in every view alike (the models check them
// as they build them).
void checkFl3Views(const Request& r) {
    const bool view2d = r.view != 1;
    const TappedHoleKeys holes{.circle = 12, .thread = 14};
    if (r.V(11) == 50.0) {
        // The end views draw the circle V(11) whole across the arms' roots: the holes' circles
        // simply cross it (their centres beyond the bore 47 the arms stand on, in every code).
        const ArmFlangeKeys arms{.outer = 21, .width = 22, .inner = 11, .fillet = 27};
        RequireArmFlanks("IVSYFL3KT", r.v, arms);
        if (view2d && r.mode == 1 && !Fl3HolesOffArms(r.V(11), r.V(12), r.V(14), r.V(21)))
            RequireArmHoles("IVSYFL3KT", r.v, arms,
                            {.circle = 12, .thread = 14, .acrossCircle = true, .acrossEnd = true});
    } else {
        const SquareFlangeKeys square{.circle = 11, .straight = 22, .side = 21, .angle = 23, .fillet = 27};
        RequireSquareFlanks("IVSYFL3KT", r.v, square);
        if (view2d && r.mode == 1) RequireSquareHoles("IVSYFL3KT", r.v, square, holes);
    }
}

// The arms' two layers, which the models build and the side view draws, each of some height in
// every code: on the flange with four arms (V(11) = 50) the inner one V(25) - V(13) - V(26) - V(15)
// and the outer one V(15), on the square flange V(24) and V(25) - V(13) - V(24) (the models
// refused a layer of no height, the views drew it folded).
void checkFl3Layers(const Request& r) {
    const bool arms = r.V(11) == 50.0;
    const double inner = arms ? r.V(25) - r.V(13) - r.V(26) - r.V(15) : r.V(24);
    const double outer = arms ? r.V(15) : r.V(25) - r.V(13) - r.V(24);
    if (!(inner > 0))
        Refuse("IVSYFL3KT", std::string("the arms' inner layer ") + (arms ? "V(25) - V(13) - V(26) - V(15)" : "V(24)") +
                                " = " + Num(inner) + " must be greater than 0");
    if (!(outer > 0))
        Refuse("IVSYFL3KT", std::string("the arms' outer layer ") + (arms ? "V(15)" : "V(25) - V(13) - V(24)") + " = " +
                                Num(outer) + " must be greater than 0");
}

// The flange with four arms stands them on the bore 47 (the models' own size): the tapped holes
// V(14) on the circle V(12) lie in the arms, their centres beyond that bore and their edges clear
// of the body's bore beside them (a hole reaching the arm's inner edge notches it), in every code.
void checkFl3ArmBore(const Request& r) {
    constexpr double kArmBore = 47;
    if (r.V(11) != 50.0 || Fl3HolesOffArms(r.V(11), r.V(12), r.V(14), r.V(21))) return;
    const double bore = Fl3HoleBore(50, r.V(25), r.V(13), r.V(15), r.V(24));
    if (!(r.V(12) > kArmBore && r.V(12) - r.V(14) > bore))
        Refuse("IVSYFL3KT", "the tapped holes V(14) = " + Num(r.V(14)) + " on the circle V(12) = " + Num(r.V(12)) +
                                " must have their centres beyond the bore " + Num(kArmBore) +
                                " the arms stand on and their edges beyond the bore " + Num(bore) +
                                " beside them: V(12) - V(14) = " + Num(r.V(12) - r.V(14)) + " must be above it");
}

// The bore V(11) runs from the body's upper face to the bore step, where the models step in to
// their fixed bore below it (40 with the arms, 42 on the square flange): wider than that, narrower
// than the flange body, in every code (the views drew a bore the models refused).
void checkFl3Bore(const Request& r) {
    const double below = r.V(11) == 50.0 ? 40 : 42;
    if (!(r.V(11) > below && r.V(11) < r.V(17)))
        Refuse("IVSYFL3KT", "the bore V(11) = " + Num(r.V(11)) + " must lie between the bore " + Num(below) +
                                " below its step and the flange body V(17) = " + Num(r.V(17)));
}

// The coloured model's screws stand on the bolt circle V(19) at 45 degrees to the axes on the
// face z = V(24), their axes through the body's face beside the bore V(11), their heads V(20) on
// the outline (Fl3DiagonalReach). A head whose axis lies past it still stands on the face while
// its inner side reaches in over the edge; heads wholly past it reach onto no part, and the model
// goes without them (the views draw their lugs on the bolt circle): every code, one answer.
void checkFl3Screws(const Request& r) {
    if (!(r.V(19) > r.V(11)))
        Refuse("IVSYFL3KT", "the bolt circle V(19) = " + Num(r.V(19)) + " must be above the bore V(11) = " +
                                Num(r.V(11)) + ", where the screws stand on the body's face beside it");
}

bool fl3HandOver(const Request& r) {
    CheckValueRules("IVSYFL3KT", r.v, r.view, kFl3Rules);
    checkFl3Bore(r);
    checkFl3Layers(r);
    checkFl3ArmBore(r);
    // The end views' lug flange and the models' lugs, the part's outline, in every code.
    RequireLugFlanks(
        "IVSYFL3KT", r.v,
        {.body = 17, .lugCircle = 19, .lugRadius = 18, .fillet = 27, .bodyInside = true, .lugsInBody = true});
    Fl3CheckLugs("IVSYFL3KT", r.V(16), r.V(17), r.V(18));
    checkFl3Screws(r);
    checkFl3Views(r);
    FlCall k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    Fl3Ends ends{k};
    switch (r.view) {
    case 1: {
        int32_t P = Origin3d();
        if (r.mode <= 2)
            IVSYFL3KT_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22),
                             V(24), V(25), V(26), V(28), &k.M);
        else
            IVSYFL3KT_VIEW13(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(21), V(22), V(24), V(25),
                             V(26), V(28), &k.M);
        return true;
    }
    case 2:
        IVTUGH4KT_VIEW2(W, F, R, V(17), V(19), V(18), V(27), V(20), V(11));
        RaiseViewValue(r);
        ends.boltCircle();
        ends.flange();
        return true;
    case 4:
        FlangeSideView(W, F, R, V(25), V(11), V(13), V(21), V(26), V(17), V(24), V(22), V(20), V(28), V(19), V(15),
                       V(14), V(23), r.viewValueAdded, !Fl3HolesOffArms(r.V(11), r.V(12), r.V(14), r.V(21)));
        return true;
    case 7:
        ends.flange();
        RaiseViewValue(r);
        IVSYFL3KT_VIEW7(W, F, R, V(17), V(19), V(18), V(27), V(11));
        ends.boltCircle();
        return true;
    default: return false;
    }
}

// What IVSYFL4KT's values keep for its views and model to close, each rule in the views whose
// drawing or building it concerns: the model's pieces of some size, the claws beyond the plate's
// hole and clear of the screw holes, the notches out of the hole, the hub bore in the square
// hub, and notches narrow enough to cross the hole's arc between the claws (half their
// width below V(24)/2 at 45 degrees), the claws, the bore and the U-slots' rules in every code (the
// part's shape, whichever view shows it); the U-slots cutting into the flange (round ends reaching
// past the rim notch it) and the end views' square hub's corners inside it.
const ValueRule kFl4Rules[] = {
    // Claws no thicker than nothing cannot exist: refused in every code.
    {12, "the claws' outer diameter", '>', "V(24)"},
    {12, "the claws' outer diameter", '>', "0", InViews({2})},
    // The claws may reach past the notches' ends V(25) (their flanks run on along the notches'
    // sides) and over the screw holes V(28) on the bolt circle V(21), which the claws' end view
    // draws whole, as it draws them past the U-slots' flanks; they stay inside the U-slots' ends
    // (fl4CheckSlotsInSight).
    // Notches that do not reach out of the plate's hole V(24) are none: the hole is plain.
    {13, "the hub bore", '>', "0.001", InViews({1})},
    {13, "the hub bore", '>', "0", InViews({4, 5})},
    // A bore wider than the plate's hole V(24) ends on the plate's face: seen from the claws its edge
    // shows across the notches alone, from the hub the plate's hole shows through it.
    // The U-slots' flanks run in from the flange's rim to their round ends; ends reaching past the
    // flanks' crossing with the rim (leg(V(11), V(17)) across) notch the rim, and ends beyond the rim
    // (V(14) - V(17) not below V(11)) cut nothing: the models go without the slots, naming them, and
    // the views draw the plain flange.
    {17, "the U-slots", '<', "V(11)"},
    // The screws on the bolt circle: nearer the axis than the U-slots' inner ends their heads sit
    // sunk in the plate, their holes V(28) drawn in it; past the rim the coloured model goes
    // without heads that meet nothing. The screw holes reach into the flange, and the simplified
    // model's plate hole V(21) - V(28) has some size and lies inside the flange: every code.
    {21, "the bolt circle, the simplified model's plate hole V(21) - V(28) of some size,", '>', "V(28) + 0.001"},
    {21, "the bolt circle, the screw holes reaching into the flange,", '<', "V(11) + V(28)"},
    {14, "the U-slots' ends", '>', "0", InViews({4, 5})},
    {15, "the claws' length", '>', "0.001", InViews({1})},
    {16, "the plate's thickness", '>', "0.001", InViews({1})},
    {17, "the U-slots", '>', "0", InViews({1, 4, 5})},
    {18, "the square hub", '>', "0", InViews({5})},
    {18, "the square hub", '>', "V(13)"},
    {18, "the square hub", '<', "V(11)/1.4143"},
    // The simplified model's rib cross round the square hub cuts its inner corners at 45 degrees,
    // (V(18) + V(19))/sqrt 8 from the axis; a hub bore past them leaves the cross its four arms.
    {19, "the gussets", '>', "0.001", InViews({1})},
    {20, "the notches", '>', "0.001", InViews({1})},
    {20, "the notches", '<', "V(24)/1.4143", InViews({1, 4})},
    {21, "the bolt circle", '>', "0", InViews({4})},
    {26, "the overall length", '>', "0", InViews({2})},
    // The hub runs from its end face back to the plate, in front of the claws, and the side view's
    // gussets and the simplified model's rib cross from -V(27) to the plate: the part's length, in
    // every code (the coloured model goes without its gussets ending on the hub at -V(28) where they
    // have no length).
    {26, "the overall length", '>', "V(16) + V(15)"},
    {26, "the overall length", '>', "V(27) + V(16) + V(15)"},
    {27, "the screw heads", '>', "0.001", InViews({1})},
    {27, "the hub's length", '>', "0", InViews({2})},
    {28, "the screw holes", '>', "0", InViews({4})},
};

// U-slots whose round ends notch the flange's rim end on it before the lines at 45 degrees
// between them, where the neighbouring notches would meet: every code, the part's outline.
void fl4CheckNotches(const Request& r) {
    const Fl4Notch n = Fl4SlotNotch(r.V(11), r.V(14), r.V(17));
    if (n.notch && !(n.across < n.along))
        Refuse("IVSYFL4KT", "the U-slots V(17) = " + Num(r.V(17)) + " with their round ends on the circle V(14) = " +
                                Num(r.V(14)) + " notch the flange's rim V(11) = " + Num(r.V(11)) + " " + Num(n.across) +
                                " either side of their axes, " + Num(n.along) +
                                " out: the notches must end on the rim before the lines at 45 degrees between them");
}

// U-slots whose round ends reach in past the notches' ends open into the notches, the plate
// falling into four quarters between the slots: the slot wider than the notch (its end's arc meets
// the notch's flanks), its flanks starting inside the rim, the arc meeting the notch outside the
// plate's hole, and the thin ring 1.05 V(25) that closes the opening behind the plate reaching past
// the notches' corners, inside the flange. An end just touching the notch's end would meet it at a
// point. Every code, the part's outline.
void fl4CheckOpening(const Request& r) {
    if (Fl4SlotsPastRim(r.V(11), r.V(14), r.V(17))) return;
    const double tip = r.V(14) - r.V(17);
    const std::string slots = "the U-slots V(17) = " + Num(r.V(17)) + " with their ends V(14) - V(17) = " + Num(tip);
    if (std::fabs(tip - r.V(25)) <= 1e-9 * r.V(11))
        Refuse("IVSYFL4KT", slots + " must not end on the notches' ends V(25) = " + Num(r.V(25)) +
                                ": they would touch them at a point");
    // Without notches beyond the plate's hole the slots' round ends stay outside it (an end on the
    // hole's circle would touch it at a point).
    if (!(r.V(25) > r.V(24)) && !(tip > r.V(24)))
        Refuse("IVSYFL4KT", slots + " must lie outside the plate's hole V(24) = " + Num(r.V(24)) +
                                ", the notches' ends V(25) = " + Num(r.V(25)) + " not reaching out of it");
    if (!(tip < r.V(25))) return;
    const std::string into = slots + " inside the notches' ends V(25) = " + Num(r.V(25)) + " open into the notches";
    if (!(r.V(17) > r.V(20)))
        Refuse("IVSYFL4KT", into + ": they must be wider than the notches V(20) = " + Num(r.V(20)));
    if (Fl4SlotNotch(r.V(11), r.V(14), r.V(17)).notch)
        Refuse("IVSYFL4KT", into + ": their flanks must start inside the flange's rim V(11) = " + Num(r.V(11)));
    const Fl4Opening o = Fl4SlotOpening(r.V(14), r.V(17), r.V(20), r.V(25));
    const double h = r.V(24) / 2, g = r.V(20) / 2, rho = Fl4RingRadius(r.V(25)), n = r.V(25) / 2;
    if (!(o.meetAlong * o.meetAlong + g * g > h * h + 1e-9 * r.V(11)))
        Refuse("IVSYFL4KT", into + ": their ends must meet the notches' flanks outside the plate's hole V(24) = " +
                                Num(r.V(24)) + ", not " + Num(2 * std::hypot(o.meetAlong, g)) + " across");
    if (!(n * n + g * g < rho * rho))
        Refuse("IVSYFL4KT", into + ": the thin ring 1.05 V(25) = " + Num(2 * rho) +
                                " that closes them behind the plate must reach past the notches' corners " +
                                Num(2 * std::hypot(n, g)) + " across (V(20) = " + Num(r.V(20)) + ")");
}

// The thin ring 1.05 V(25) at the plate's face closes the end of a U-slot reaching into it in
// the end views: it lies inside the flange. Every code.
void fl4CheckRingInFlange(const Request& r) {
    if (Fl4SlotsPastRim(r.V(11), r.V(14), r.V(17))) return;
    const double rho = Fl4RingRadius(r.V(25));
    if (r.V(14) - r.V(17) < 2 * rho && !(rho < r.V(11) / 2))
        Refuse("IVSYFL4KT", "the thin ring 1.05 V(25) = " + Num(2 * rho) +
                                ", closing the U-slots' ends V(14) - V(17) = " + Num(r.V(14) - r.V(17)) +
                                " reaching into it, must lie inside the flange V(11) = " + Num(r.V(11)));
}

// The end views draw the U-slots whole: seen from the claws, the claws in front of the plate stay
// inside the slots' ends where these leave the claws' gaps V(20); seen from the hub, the square
// hub's rounded corner stays clear of them. Every code, one answer for the size.
void fl4CheckSlotsInSight(const Request& r) {
    if (Fl4SlotsPastRim(r.V(11), r.V(14), r.V(17))) return;
    const double c = r.V(14) / 2, w = r.V(17) / 2, g = r.V(20) / 2;
    // Claws past that point stand over plain slots' ends within the flange, view 4 drawing the ends
    // beside them and across their gaps; over slots notching the rim or reaching into the thin ring
    // or the notches, or past the rim, they are refused.
    bool past = false;
    if (!Fl4ClawsOverSlotEnds(r.V(11), r.V(12), r.V(14), r.V(17), r.V(20), r.V(25), &past) && past) {
        const double reach = 2 * std::hypot(c - std::sqrt(w * w - g * g), g);
        Refuse("IVSYFL4KT", "the claws' outer diameter V(12) = " + Num(r.V(12)) +
                                ", in front of the plate seen from the claws, must be at most " + Num(reach) +
                                ", where the U-slots V(17) = " + Num(r.V(17)) + " ending on V(14) = " + Num(r.V(14)) +
                                " leave the claws' gaps V(20) = " + Num(r.V(20)) +
                                ", or below the flange V(11) = " + Num(r.V(11)) +
                                " over plain U-slots (not notching the rim, clear of the thin ring 1.05 V(25) = " +
                                Num(2 * Fl4RingRadius(r.V(25))) + ")");
    }
    // A hub standing over a plain slot's round end hides it, the view drawing the outline round the
    // hub's corner; over a slot reaching into the thin ring or notching the rim it is refused.
    const bool plain = !Fl4SlotOpening(r.V(14), r.V(17), r.V(20), r.V(25)).ringCut &&
                       !Fl4SlotNotch(r.V(11), r.V(14), r.V(17)).notch &&
                       Fl4HubOverSlotEnd(r.V(11), r.V(14), r.V(17), r.V(18), r.V(22)).covers;
    if (!plain && Fl4SlotEndsFromHub(r.V(11), r.V(14), r.V(17), r.V(18), r.V(20), r.V(22), r.V(25)) < -1e-9 * r.V(11))
        Refuse("IVSYFL4KT", "the square hub V(18) = " + Num(r.V(18)) + " with its corners rounded by V(22) = " +
                                Num(r.V(22)) + ", in front of the plate seen from the hub, must stay clear of the " +
                                "U-slots V(17) = " + Num(r.V(17)) + " ending on V(14) = " + Num(r.V(14)));
}

bool fl4HandOver(const Request& r) {
    CheckValueRules("IVSYFL4KT", r.v, r.view, kFl4Rules);
    fl4CheckNotches(r);
    fl4CheckOpening(r);
    fl4CheckRingInFlange(r);
    fl4CheckSlotsInSight(r);
    FlCall k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t *W = &k.W, *F = &k.F, *R = &k.R;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYFL4KT_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22),
                             V(24), V(25), V(26), V(27), V(28));
        } else {
            IVSYFL4KT_VIEW13(V(11), V(12), V(15), V(16), V(27), V(22), V(24), V(13), V(14), V(17), V(18), V(26), V(19),
                             V(21), V(28));
        }
        return true;
    case 2:
        Fl4View2(W, F, R, V(18), V(27), V(26), V(15), V(16), V(11), V(12), V(24), V(20), V(23), V(19), V(17),
                 !Fl4SlotsPastRim(r.V(11), r.V(14), r.V(17)));
        return true;
    case 4: IVSYFL4KT_VIEW4(W, F, R, V(11), V(12), V(24), V(13), V(21), V(14), V(17), V(20), V(25), V(28)); return true;
    case 5:
        Fl4View5(W, F, R, V(11), V(13), V(21), V(14), V(17), V(28), V(18), V(19), V(22), V(20), V(25), V(24));
        return true;
    default: return false;
    }
}

// The information point lies half the largest diameter below the axis, in every view and for
// the BOM point of the model.
double halfV27(const Request& r) { return -0.5 * r.V(27); }
double halfV11(const Request& r) { return -0.5 * r.V(11); }
double halfV21(const Request& r) { return -0.5 * r.V(21); }

using HL = HiddenLineSetUp;
const Family kFl1Family{"IVSYFL1KT ", 36, {19}, below<halfV27>, below<halfV27>, bomAt<halfV27>, fl1HandOver};
const Family kFl2Family{"IVSYFL2KT",    32,          {},       below<halfV11>, below<halfV11>,
                        bomAt<halfV11>, fl2HandOver, HL::none, false,          9};
const Family kFl3Family{
    "IVSYFL3KT ", 28, {}, below<halfV21>, below<halfV21>, bomAt<halfV21>, fl3HandOver, HL::afterReferencePoint, true};
// IVSYFL4KT opens and closes its 2D set under the name of IVSYFL1KT.
const Family kFl4Family{"IVSYFL1KT ", 28, {}, below<halfV11>, below<halfV11>, bomAt<halfV11>, fl4HandOver};

}  // namespace

void RefuseNotchesMeeting(const char* family, const std::string& holes, const std::string& rimNamed, double rim,
                          double circle, double hole, double count) {
    const Fl6Notch notch = Fl6NotchOf(rim, circle, hole);
    if (notch.cuts && !(2 * notch.alpha < 360 / count))
        Refuse(family, holes + " notch " + rimNamed + " " + Num(2 * notch.alpha) +
                           " degrees wide: the notches must end on the rim between " + Num(count) + " holes, " +
                           Num(360 / count) + " degrees apart");
}

}  // namespace tivrend::sy

void IVSYFL1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl1Family, control, values, texts, status);
}
void IVSYFL2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl2Family, control, values, texts, status);
}
void IVSYFL3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl3Family, control, values, texts, status);
}
void IVSYFL4KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl4Family, control, values, texts, status);
}
