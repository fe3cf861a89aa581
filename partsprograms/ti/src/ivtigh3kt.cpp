// IVTIGH3KT: the root of the gear unit with the square housing plate, the drum and the tapered
// end plate. It takes the view code whole (11, 13 the models; 21, 31, 41, 51, 61, 71 the views),
// writes its records first and draws only for the installation state "Z1" (else status 1) and the
// representation "S" (else status 2). The root leaves the hidden-line mode and the view value to
// the views. VARIANT, the first 7 characters of PartTexts(124), adds the foot holes when it is
// exactly "5, 6, 8".
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "draw2d.h"
#include "ivtigh3kt_draw.h"
#include "ivtigh3kt_model_step.h"
#include "ivtigh3kt_models.h"
#include "ivtigh3kt_views.h"
#include "ti_constants.h"
#include "ti_root.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

// What the values keep for the views to close, each rule in the views whose drawing it concerns;
// the part's shape (the ellipses' ends, the feet below the axis, the outline's step) holds in every
// code, so that a size gets one answer.
const ValueRule kGh3Rules[] = {
    {18, "the feet's distance", '>', "0", InViews({2, 7})},
    {41, "the plugs' hexagon sockets across flats", '>', "0", InViews({2, 7})},
    // The ribs and lugs run from their set-back V55 on into the tapered plate, V26 thick: one at
    // or within the plate's inner face leaves them no length (the models) and the views' step
    // standing inside the plate.
    {55, "the ribs' and lugs' set-back from the far end, outside the tapered plate,", '>', "V(26)"},
};

// The feet stand V95 - V12 below the tapered plate's lower edge -V12, the housing's underside, and
// round the arches between them by that height: feet of no height (V95 = V12) leave the arches
// without roundings, the underside running straight on (in every code), and an underside above that
// edge would set the plate below the feet the housing stands on.
void checkFeetUnderside(const RootRequest& r) {
    if (!(r.V(95) >= r.V(12)))
        Refuse("IVTIGH3KT",
               "the feet's underside below the output axis, the feet standing V(95) - V(12) below the "
               "tapered plate's lower edge and rounding the arches by that height, V(95) = " +
                   Num(r.V(95)) + " must be at or above V(12) = " + Num(r.V(12)));
}

const ValueRule kGh3RulesAfterFeet[] = {
    // The near end's top meets the plate's side below its rounded corner.
    {97, "the near end's top", '<', "V(45)/2", InViews({2, 7}), false, 47},
    {48, "the drum", '>', "0", InViews({3, 6})},
    {11, "the block's width at its top", '>', "0", InViews({4, 5})},
    {31, "the shaft sector", '>', "0", InViews({4})},
    {103, "the screw heads", '>', "0", InViews({4})},
    {109, "the screws' distance", '>', "0", InViews({4})},
    {121, "the foot holes", '>', "0", InViews({6})},
    // The drum's edges, the gussets' and lugs' inner faces at -+V71/2; the outer side plates between
    // them and the collars V70 are (V71 - V70)/2 thick, and the coloured model goes without them
    // where the collars reach that far or further.
    {71, "the drum's edges across", '>', "0"},
    {29, "the foot holes' distance across", '<', "V(28)"},
    // The square plate's sides lie inside the near end x = -V46: a plate reaching past it leaves the
    // side plates' and the foot plate's outlines crossing themselves at the near end (the models),
    // and views 2 and 7 draw the near end's top standing out beside the plate.
    {45, "the square plate's side, within the near end,", '<', "2 V(46)"},
};

// What the models' solids need besides: sizes at the kernel's tolerance build no solid or a flat
// one. These hold in both models (the simplified one reads these values as the coloured one does).
const ValueRule kGh3ModelRules[] = {
    {22, "the drum's waist", '>', "0.001"},
    {27, "the square plate's length along the output axis", '>', "0.001"},
    {45, "the square plate's side", '>', "0.001"},
    {48, "the drum", '>', "0.001", 0, true},
    {61, "the ribs' height at their root", '>', "0.001"},
    {70, "the drum's width", '>', "0"},
    {71, "the drum's edges across", '>', "0.001"},
};

// What the coloured model's solids need besides (the simplified model draws on other values).
const ValueRule kGh3DetailedRules[] = {
    {26, "the tapered plate's thickness", '>', "0.001"},
    {41, "the plugs' hexagon sockets across flats", '>', "0.001"},
    // The blocks on the frame are V87 deep: at the kernel's tolerance the left one is not built.
    {87, "the bosses' depth", '>', "0.001", 0, true},
    // Heads whose sockets (half the head high) are 0.005 deep or less come out flat.
    {104, "the socket screws' heads' height", '>', "0.01"},
    {115, "the foot pads' height", '>', "0.001"},
};

bool gh3Dispatch(RootRequest& r) {
    if (ShortText(r, 1, 2) != "Z1") {
        r.refusal = 1;
        return true;
    }
    if (ShortText(r, 3, 1) != "S") {
        r.refusal = 2;
        return true;
    }
    // VARIANT, the first 7 characters of PartTexts(124), blank-padded.
    const std::string variant(ShortText(r, 124, 7));
    CheckValueRules("IVTIGH3KT", r.v, r.view, kGh3Rules);
    checkFeetUnderside(r);
    CheckValueRules("IVTIGH3KT", r.v, r.view, kGh3RulesAfterFeet);
    // View 4 and the coloured model draw the gussets' notch, views 2 and 7 its slanted ends: ends
    // that cross are refused in every code, so that a size gets one answer (the models refuse a slant
    // outside 0 to 90 degrees first).
    if (r.V(65) > 0 && r.V(65) < 90) CheckNotchEnds("IVTIGH3KT", r.V(65), r.V(66), r.V(67), r.V(74));
    if (r.code == 11 || r.code == 13) CheckValueRules("IVTIGH3KT", r.v, r.view, kGh3ModelRules);
    if (r.code == 11) CheckValueRules("IVTIGH3KT", r.v, r.view, kGh3DetailedRules);
    // The models' solids round their corners by the fixed 3: the rooms that takes, in every code, so
    // that a size gets one answer (the views drew shaft sectors the models refused).
    if (r.code > 13) CheckRoundedCorners("IVTIGH3KT", r.v);
    // The bosses stand between the square plate and the foot plate, (V27 - V28)/2 deep on either
    // side (a foot plate deeper than the plate turns them inwards): a foot plate exactly as deep as
    // the plate leaves them no depth, and one all but as deep leaves them thinner than the model's
    // file holds (the models could not build them while the views drew them), in every code so that
    // a size has one answer.
    if (const double depth = std::abs(r.V(27) - r.V(28)) / 2, thinnest = kThinnestSolidShare * r.V(102);
        !(depth > thinnest))
        Refuse("IVTIGH3KT",
               "the foot plate V(28) = " + Num(r.V(28)) + " must differ in depth from the square plate V(27) = " +
                   Num(r.V(27)) + ": the bosses between them, (V(27) - V(28))/2 = " + Num(depth) +
                   " deep, must be deeper than " + Num(thinnest) +
                   ", the thinnest the model's file holds for the housing's length V(102) = " + Num(r.V(102)));
    // The foot cross member stands between the feet's inner faces, 2 V29 - V28 deep (the coloured
    // model; below V28/2 it spans the same faces the other way): one of no depth, the faces in one
    // plane, the model goes without; one deeper but no deeper than the model's file holds comes out
    // flat, and every code refuses it so that a size has one answer.
    if (const double depth = 2 * r.V(29) - r.V(28), thinnest = kThinnestSolidShare * r.V(102);
        std::abs(depth) > kKernelTolerance && !(std::abs(depth) > thinnest))
        Refuse("IVTIGH3KT",
               "the foot cross member between the feet, 2 V(29) - V(28) = " + Num(depth) + " deep (V(29) = " +
                   Num(r.V(29)) + ", V(28) = " + Num(r.V(28)) + "), must be deeper than " + Num(thinnest) +
                   ", the thinnest the model's file holds for the housing's length V(102) = " + Num(r.V(102)));
    // The foot walls run along the feet's undersides to their far ends, the tapered plate's inner
    // face (the -z wall's lower edge) and V99 - V46 - V26 (the +z wall and the top of both), and stand
    // on the far foot V120 beside its slot: a foot reaching those ends has the walls (the coloured
    // model's side plates, the simplified model's foot plate) end over it, standing on it; one that
    // starts, V120 - (V28 - V29)/2, at or beyond an end leaves that wall nothing to stand on.
    const double farStart = r.V(120) - (r.V(28) - r.V(29)) / 2;
    const double wallsEnd = std::min(r.V(102), r.V(99)) - r.V(46) - r.V(26);
    if (!(farStart < wallsEnd))
        Refuse("IVTIGH3KT", "the far foot, starting at V(120) - (V(28) - V(29))/2 = " + Num(farStart) +
                                ", must start before the foot walls' far end min(V(102), V(99)) - V(46) - V(26) = " +
                                Num(wallsEnd) + ": the walls stand on it");
    // Views 3 and 6 run the housing's outline from its step at the far end along the front face past
    // the bosses' 45-degree corner cut, from XR - V58 + (V27 - V28)/2 to XR - V58 with XR = V102 - V46,
    // and along the foot plate's face to the drum's edge V48/2: a drum whose edge lies past the cut's
    // nearer end takes in what lies over its width, from the step on where it reaches that far. One
    // reaching the tapered plate's inner face XR - V26 would run into the plate: refused in every
    // code, so that a size has one answer.
    if (const double xr = r.V(102) - r.V(46), x8 = xr - r.V(58), e = (r.V(27) - r.V(28)) / 2, xd = r.V(48) / 2;
        xd > std::min(x8, x8 + e) && !(xd < xr - r.V(26)))
        Refuse("IVTIGH3KT", "the drum's edge V(48)/2 = " + Num(xd) +
                                ", past the bosses' 45-degree corner cut, must lie before the tapered plate's inner "
                                "face V(102) - V(46) - V(26) = " +
                                Num(xr - r.V(26)) + ": the drum would run into the plate");
    // View 3 runs the outline down the far block's step at XR - V55 to the sector's side V31/2 from
    // the axis and along it, and back along the foot plate's face (V27 - V28)/2 from the edge from
    // the bosses' corner cut at XR - V58: with the sector's side on that face (V31 = V28) and the
    // step on the cut's end (V55 = V58) the outline passes that corner twice and the view cannot
    // close it (error 97 in SORT_EL): refused in every code, so that a size has one answer.
    if (r.V(31) == r.V(28) && r.V(55) == r.V(58))
        Refuse("IVTIGH3KT", "the shaft sector's width V(31) = " + Num(r.V(31)) + " on the foot plate's depth V(28) = " +
                                Num(r.V(28)) + " and the ribs' setback V(55) = " + Num(r.V(55)) +
                                " on the bosses' corner cut V(58) = " + Num(r.V(58)) +
                                " put the sector's corner on the cut's end: the outline of view 3 would pass it twice");
    // The near arch, between the near foot's end V28 - V29 - V46 and the far foot's start
    // V120 - (V28 - V29)/2, rounds its two corners by V95 - V12 from 0.1 clear of each foot: roundings
    // that do not fit meet before the arch top and its outline crosses itself (the coloured model's
    // side plates, the simplified model's foot plate), in every code so that a size has one answer.
    {
        const double nearEnd = r.V(28) - r.V(29) - r.V(46), farStart = r.V(120) - (r.V(28) - r.V(29)) / 2;
        const double span = farStart - nearEnd - 2 * kSingle0p1, radius = r.V(95) - r.V(12);
        if (!(2 * radius < span))
            Refuse("IVTIGH3KT",
                   "the near arch, from the near foot's end V(28) - V(29) - V(46) = " + Num(nearEnd) +
                       " to the far foot's start V(120) - (V(28) - V(29))/2 = " + Num(farStart) +
                       ", 0.1 clear of each, must be wider than its two roundings of radius V(95) - V(12) = " +
                       Num(radius) + ": they meet before the arch top");
    }
    // The socket screws' lower row, V107 - V95 above the output axis, sits in the tapered plate's
    // inner face, from its lower edge -V12 to its top V13, and the gussets' notch about it: a row off
    // that face leaves the screws standing in the air beside the housing (the models and the views 2,
    // 4, 5 and 7 drew them so), in every code. Every code goes without an upper row off that face.
    if (const double y = r.V(107) - r.V(95); !(y > -r.V(12) && y < r.V(13)))
        Refuse("IVTIGH3KT",
               "the lower screw row V(107) - V(95) = " + Num(y) +
                   " must lie on the tapered plate's inner face, between its lower edge -V(12) = " + Num(-r.V(12)) +
                   " and its top V(13) = " + Num(r.V(13)) + ": the screws would stand off the housing");
    // View 3's outline steps down at the ellipses' centre V52 from the far end onto the plate's face,
    // or onto the bosses' 45-degree corner cut where it starts there or beyond, and runs on along
    // the bottom: a step at or beyond the cut's end V58 (beyond its start V58 - (V27 - V28)/2 when a
    // foot plate deeper than the plate turns the cut inwards) crosses the bottom line, and views 2
    // and 7 run the bosses' top edges from the step past their corner cut, in every code.
    if (const double e = (r.V(27) - r.V(28)) / 2, limit = std::max(r.V(58), r.V(58) - e); !(r.V(52) < limit))
        Refuse("IVTIGH3KT",
               "the sector's ellipses' centre from the far end V(52) = " + Num(r.V(52)) +
                   " must be below the bosses' corner cut's end max(V(58), V(58) - V(27)/2 + V(28)/2) = " + Num(limit));
    // The drum's collars narrow at their walls from their rim V77 to the waist V76: a rim at or below
    // the waist is the waist itself, the collars' walls standing straight, in every code.
    *r.v.at(77) = std::max(r.V(77), r.V(76));
    auto v = [&r](int32_t k) { return r.v.at(k); };
    // The views draw the foot holes only where the pads hold them, as the models build them.
    const char* drawn = FootHolesVariant(r.v, variant.data());
    // A boss that would meet no part of the housing is drawn in no view, as the models go without it.
    const BossesStand bosses = BossesMeetHousing(r.v);
    switch (r.code) {
    case 11: IVTIGH3KT_VIEW11(r.v, variant.data()); return true;
    case 13: IVTIGH3KT_VIEW13(r.v, variant.data()); return true;
    case 21:
        IVTIGH3KT_VIEW2(&r.width, &r.font, &r.origin, v(46), v(95), v(97), v(45), v(47), v(49), v(48), v(31), v(96),
                        v(102), v(55), v(101), v(60), v(61), v(26), v(50), v(13), v(12), v(18), v(39), v(62), v(107),
                        v(74), v(66), v(67), v(65), v(51), v(27), v(52), v(106), v(54), v(59), v(63), v(57), v(58),
                        v(64), v(56), v(108), v(104), v(103), v(41), v(42), drawn, v(121), v(122), v(123),
                        bosses.plus && BossHolesFit(r.v).plus, bosses.plus);
        return true;
    case 31:
        IVTIGH3KT_VIEW3(&r.width, &r.font, &r.origin, v(46), v(102), v(27), v(11), v(55), v(31), v(52), v(28), v(58),
                        v(48), v(14), v(22), v(69), v(87), v(82), v(83), v(45), v(77), v(75), v(84), v(85), v(90),
                        v(26), v(91), v(93), v(92), v(89), v(88), v(104), v(103), v(109), bosses.plus, bosses.minus);
        return true;
    case 41: {
        int32_t p41 = draw2d::at(r.origin, -r.V(27) / 2, 0);
        IVTIGH3KT_VIEW4(&r.width, &r.font, &p41, v(11), v(13), v(12), v(15), v(16), v(28), v(95), v(14), v(109), v(108),
                        v(103), v(107), v(74), v(67), v(66), v(65), v(101), v(117), v(71), v(77), v(72), v(61), v(62),
                        v(60), v(31), v(32), v(106), v(48), v(27), v(97), v(69), v(70), v(118), v(68), v(110), v(116),
                        v(111), v(115), v(114), v(112), v(113), v(73), v(75), v(76));
        return true;
    }
    case 51: {
        int32_t p51 = draw2d::at(r.origin, r.V(27) / 2, 0);
        IVTIGH3KT_VIEW5(&r.width, &r.font, &p51, v(11), v(13), v(12), v(15), v(16), v(28), v(95), v(14), v(109), v(108),
                        v(107));
        return true;
    }
    case 61:
        IVTIGH3KT_VIEW6(&r.width, &r.font, &r.origin, v(46), v(102), v(27), v(11), v(25), v(31), v(24), v(28), v(48),
                        v(14), v(22), v(58), v(45), v(39), v(120), v(23), v(33), v(26), v(32), v(68), v(21), v(29),
                        v(84), v(19), v(41), v(121), v(18), drawn, bosses.plus, bosses.minus);
        return true;
    case 71:
        IVTIGH3KT_VIEW7(&r.width, &r.font, &r.origin, v(46), v(95), v(97), v(45), v(47), v(49), v(48), v(31), v(96),
                        v(102), v(55), v(101), v(60), v(61), v(26), v(50), v(13), v(12), v(18), v(39), v(62), v(107),
                        v(74), v(66), v(67), v(65), v(51), v(27), v(52), v(106), v(54), v(63), v(57), v(58), v(64),
                        v(108), v(104), v(103), v(41), v(72), v(78), v(79), v(119), v(80), v(42), drawn, v(121), v(122),
                        v(123), bosses.minus && BossHolesFit(r.v).minusPlug, bosses.minus);
        return true;
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ti

void IVTIGH3KT(TIVREND_FAMILY_ROOT_ARGS) {
    (void)textLength;
    tivrend::ti::RunTiRoot("IVTIGH3KT", control, values, texts, status, nullptr, tivrend::ti::gh3Dispatch);
}
