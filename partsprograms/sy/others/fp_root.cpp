// IVSYFPKT: the root of the plate with two bars and its hand-over to the view routines and the
// 3D models. It draws the views 2, 5, 6 and 7; view 5 inside a quarter turn of the reference
// position and its turn back. The simplified model is built without a driver and without a set.
#include <cmath>
#include <cstdint>
#include <string>

#include "fp.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "sy_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

// What the values keep for the views and model to close, the part's shape in every code and the
// pieces of some size in the codes that draw or build them: the recess inside the plate and the window inside the
// recess, the arms' span inside the plate, the arms' outer width beyond the recess (view 7), the plate's edge radius
// below half its thickness, and the model's pieces of some size
// (a recess or arms of width 0 are none), the plate, its window and thickness of some size in the
// views that draw them, the holes along apart (at a pitch of 0 they are one), and the arms' end
// fillets, 0.6 V(22) each, on the arms' end with some straight end between them.
const ValueRule kFpRules[] = {
    {11, "the plate's width", '>', "0", InViews({2, 7})},
    {12, "the plate's length", '>', "0", InViews({2, 7})},
    {16, "the holes' pitch along", '>', "V(19)", InViews({1}), true},
    {25, "the plate's thickness", '>', "0", InViews({5})},
    // The bars stand V(26) - V(25) high on the plate (of no height they are left out): a total
    // height below the plate's thickness gives them none to stand.
    {26, "the total height", '>', "V(25) - 0.001"},
    {28, "the window's width", '>', "0", InViews({2, 7})},
    {31, "the window's length", '>', "0", InViews({2, 7})},
    {14, "the recess's width", '>', "0.001", InViews({1}), true},
    {14, "the recess's width", '>', "0.001", InViews({7})},
    {14, "the recess's width", '<', "V(11)"},
    {15, "the recess's length", '>', "0", InViews({1})},
    {15, "the recess's length", '<', "V(12)"},
    // The model's arms run along the length, V(18)/2 + V(22) either side of the plate's centre; past
    // the plate's ends they open there (refuseArmsThroughCorners).
    {19, "the holes", '>', "0", InViews({2, 7})},
    {19, "the holes", '>', "0.001", InViews({1})},
    {21, "the arms", '>', "0", InViews({7})},
    {21, "the arms", '>', "0.001", InViews({1}), true},
    // The model's arms and view 7's inside the plate's width.
    {21, "the arms", '<', "V(11)/2 - V(14)/2"},
    {32, "the arms' outer width", '<', "V(11)"},
    {24, "the plate's edge radius", '>', "0.001", InViews({1})},
    {25, "the plate's thickness", '>', "0.001", InViews({1})},
    {27, "the bars", '>', "0.001", InViews({1})},
    {30, "the bars' length", '>', "0.001", InViews({1})},
    // The bars run V(30) in from their outer end faces c -/+ V(29)/2; they stand on the plate, which
    // ends at c -/+ V(12)/2, while their inner ends lie over it (past it they stood in the air): every code.
    {29, "the bars' span, their inner ends over the plate,", '<', "V(12) + 2 V(30)"},
    {31, "the window's length", '>', "0.001", InViews({1})},
    {32, "the arms' outer width", '>', "0.001", InViews({7})},
    // View 7 rounds each arm's end by V(22) between its arc of radius V(21) about (V(14)/2 + V(21),
    // V(17)) and its flank at V(32)/2: the fillet meets both while the flank lies within V(21) + 2 V(22)
    // of the arc's centre (the 2D interface failed at V(32) = 120 on the main set).
    // Arms no wider than the recess's middle V(14) have no width: view 7 draws the middle alone.
    {32, "the arms' outer width", '<', "V(14) + 4 V(21) + 4 V(22)"},
    // A hole reaching past the plate's edge notches it, its centre on the plate or beyond its edge
    // (refuseHoleNotches); holes wholly beyond it bore nothing and are left out (fpHolesMissPlate).
};

// The recess's pieces keep clear of the four holes V(19) (a hole cutting into the recess's outline
// leaves the model's lower half without a face, and view 7 draws the recess through it): each clears
// them across, its outer sides inside the holes' pitch V(13) less a hole, or along, its ends inside
// V(16) less a hole. The recess's middle V(14) by V(15), the model's arms from V(14)/2 to V(14)/2 +
// V(21) across and V(18)/2 + V(22) either side along, and view 7's arms out to V(32)/2 across and
// over V(17) along; held in every code, so that a size has one answer.
void refuseRecessOnHoles(const Request& r) {
    struct Piece {
        const char *name, *across;
        double acrossValue;
        const char* along;
        double alongValue;
    };
    const double HW = r.V(13) - r.V(19), HL = r.V(16) - r.V(19);
    // View 7's arms no wider than the recess's middle are none: the middle's own check holds it.
    const bool planArms = FpPlanArms(r.V(14), r.V(32));
    const Piece pieces[] = {
        {"the recess's middle", "V(14)", r.V(14), "V(15)", r.V(15)},
        {"the model's arms", "V(14) + 2 V(21)", r.V(14) + 2 * r.V(21), "V(18) + 2 V(22)", r.V(18) + 2 * r.V(22)},
        {planArms ? "the arms of the plan from below" : "the recess's middle", planArms ? "V(32)" : "V(14)",
         planArms ? r.V(32) : r.V(14), planArms ? "V(17)" : "V(15)", planArms ? r.V(17) : r.V(15)},
    };
    for (const Piece& p : pieces)
        if (!(p.acrossValue < HW || p.alongValue < HL))
            Refuse("IVSYFPKT", std::string(p.name) + " reach the holes V(19) = " + Num(r.V(19)) + ": " + p.across +
                                   " = " + Num(p.acrossValue) + " must be below V(13) - V(19) = " + Num(HW) + ", or " +
                                   p.along + " = " + Num(p.alongValue) + " below V(16) - V(19) = " + Num(HL));
}

// Holes inside the plate clear its corners' arcs V(24); holes reaching past its edge notch either
// its sides or its ends, clear of the touching case (a sliver), of the corners' arcs and of each
// other: the views draw the notches' arcs in the outline, the model bores the holes through it.
void refuseHoleNotches(const Request& r) {
    const double PW = r.V(11), PL = r.V(12), HW = r.V(13), HL = r.V(16), HD = r.V(19), PR = r.V(24);
    const std::string holes = "the holes V(19) = " + Num(HD) + " at V(13) = " + Num(HW) + " by V(16) = " + Num(HL);
    const double dx = PW / 2 - HW / 2, dy = PL / 2 - HL / 2, rad = HD / 2;
    if (std::fabs(dx - rad) < kKernelTolerance || std::fabs(dy - rad) < kKernelTolerance)
        Refuse("IVSYFPKT", holes + " touch the plate's edge: (V(11) - V(13))/2 = " + Num(dx) +
                               " and (V(12) - V(16))/2 = " + Num(dy) + " must differ from V(19)/2 = " + Num(rad));
    // A centre beyond the edge by about the radius or more bores nothing: the holes are left out
    // before this (fpHolesMissPlate).
    const FpHoleNotch n = fpHoleNotch(PW, PL, HW, HL, HD, PR);
    if (!n.across && !n.along) {
        const double ex = HW / 2 - (PW / 2 - PR), ey = HL / 2 - (PL / 2 - PR);
        if (ex <= 0 || ey <= 0) return;
        const double reach = std::hypot(ex, ey) + rad;
        if (reach >= PR)
            Refuse("IVSYFPKT", holes + " reach " + Num(reach) + " from the centre of the plate's corner V(24) = " +
                                   Num(PR) + ": they must lie inside it");
        return;
    }
    if (n.across && rad > dy)
        Refuse("IVSYFPKT", holes + " notch both the plate's sides and its ends: (V(11) - V(13))/2 = " + Num(dx) +
                               " or (V(12) - V(16))/2 = " + Num(dy) + " must be above V(19)/2 = " + Num(rad));
    // Along the notched edge: the hole inside its straight part, clear of the other hole's notch.
    const double pitch = n.across ? HL : HW, edge = n.across ? PL : PW;
    const char* pitchName = n.across ? "V(16)" : "V(13)";
    const char* edgeName = n.across ? "V(12)" : "V(11)";
    if (!(pitch + HD < edge - 2 * PR - kKernelTolerance))
        Refuse("IVSYFPKT", holes + " notch the plate's " + (n.across ? "sides" : "ends") +
                               " into its corners' arcs: " + pitchName + " + V(19) = " + Num(pitch + HD) +
                               " must be below " + edgeName + " - 2 V(24) = " + Num(edge - 2 * PR));
    if (!(pitch > HD + kKernelTolerance))
        Refuse("IVSYFPKT", holes + " notch the plate's " + (n.across ? "sides" : "ends") + " into each other: " +
                               pitchName + " = " + Num(pitch) + " must be above V(19) = " + Num(HD));
}

// A window longer than the recess's middle V(15) runs through the lower half beyond its ends (the
// model cuts it through, view 7 draws the ends from the window's sides): by more than the kernel's
// tolerance (a sliver of the lower half is left), and narrower there than the recess's ends less
// their fillets V(20), which view 7 draws.
void refuseWindowPastRecess(const Request& r) {
    const double RL = r.V(15), WL = r.V(31), across = r.V(14) + 2 * r.V(21);
    // The model's window is V(31) square: wider than the recess's arms' outer sides it is cut
    // through the lower half too, by more than the kernel's tolerance (a sliver step is left).
    if (WL > across && WL < across + 2 * kKernelTolerance)
        Refuse("IVSYFPKT", "the window's length V(31) = " + Num(WL) + " must be at most V(14) + 2 V(21) = " +
                               Num(across) + " or above it by more than " + Num(2 * kKernelTolerance));
    // Wider than the arms, the window lies inside the plate's top layer, within V(24) of its edges,
    // and clear of the holes V(19) across or along (it would cut into them).
    if (WL > across) {
        const double inside = std::fmin(r.V(11), r.V(12)) - 2 * r.V(24);
        if (!(WL < inside - kKernelTolerance))
            Refuse("IVSYFPKT",
                   "the window's length V(31) = " + Num(WL) +
                       " must be below the plate's top layer, the smaller of V(11) and V(12) less 2 V(24) = " +
                       Num(inside));
        const double hw = r.V(13) - r.V(19), hl = r.V(16) - r.V(19);
        if (!(WL < hw - kKernelTolerance || WL < hl - kKernelTolerance))
            Refuse("IVSYFPKT", "the window's length V(31) = " + Num(WL) + " reaches the holes V(19) = " + Num(r.V(19)) +
                                   ": it must be below V(13) - V(19) = " + Num(hw) + " or V(16) - V(19) = " + Num(hl));
    }
    // Cut through the lower half, a window reaching the arms across ends clear of their ends,
    // V(18)/2 + V(22) either side, by more than the kernel's tolerance (a sliver is left, or the
    // cut's end lies on theirs and the lower half does not close).
    const double span = r.V(18) + 2 * r.V(22);
    if ((WL > RL || WL > across) && WL > r.V(14) && std::fabs(WL - span) <= 2 * kKernelTolerance)
        Refuse("IVSYFPKT", "the window's length V(31) = " + Num(WL) +
                               " must differ from the arms' span V(18) + 2 V(22) = " + Num(span) + " by more than " +
                               Num(2 * kKernelTolerance) +
                               ": cut through the lower half, the window would end on the arms' ends");
    if (!(WL > RL)) return;
    if (WL < RL + 2 * kKernelTolerance)
        Refuse("IVSYFPKT", "the window's length V(31) = " + Num(WL) + " must be at most the recess's length V(15) = " +
                               Num(RL) + " or above it by more than " + Num(2 * kKernelTolerance));
    const double xw = fpWindowHalfWidthAt(r.V(28), WL, r.V(23), RL / 2), room = r.V(14) / 2 - r.V(20);
    if (!(xw < room - kKernelTolerance))
        Refuse("IVSYFPKT", "the window V(28) = " + Num(r.V(28)) + " by V(31) = " + Num(WL) +
                               " passes the recess's ends V(15) = " + Num(RL) + ", " + Num(2 * xw) +
                               " wide there: that must be below V(14) - 2 V(20) = " + Num(2 * room) +
                               ", the ends and their fillets beside it");
}

// The model's arms running out through the plate's ends part its lower half beside them: their
// outer sides V(14)/2 + V(21) from the middle must cut the ends in their straight part, inside the
// plate's corners V(24) (every code, one answer for the size).
void refuseArmsThroughCorners(const Request& r) {
    if (!FpArmsThroughEnds(r.V(18), r.V(22), r.V(12))) return;
    const double across = r.V(14) + 2 * r.V(21), straight = r.V(11) - 2 * r.V(24);
    if (!(across < straight))
        Refuse("IVSYFPKT", "the model's arms, their span V(18) + 2 V(22) = " + Num(r.V(18) + 2 * r.V(22)) +
                               " running out through the plate's ends V(12) = " + Num(r.V(12)) +
                               ", V(14) + 2 V(21) = " + Num(across) +
                               " across, must cut them inside their corners: below V(11) - 2 V(24) = " + Num(straight));
}

bool fpHandOver(const Request& r) {
    CheckValueRules("IVSYFPKT", r.v, r.view, kFpRules);
    // The edge rounding lies in the plate's upper half; at half the thickness it takes all of it.
    if (!(r.V(24) <= r.V(25) / 2))
        Refuse("IVSYFPKT", "the plate's edge radius V(24) = " + Num(r.V(24)) + " must be at most V(25)/2 = " +
                               Num(r.V(25) / 2) + ": the rounded edge lies in the plate's upper half");
    const bool holes = !fpHolesMissPlate(r.V(11), r.V(12), r.V(13), r.V(16), r.V(19));
    if (holes) refuseRecessOnHoles(r);
    if (holes) refuseHoleNotches(r);
    refuseWindowPastRecess(r);
    refuseArmsThroughCorners(r);
    Request c = r;  // the routines take their values by address
    int32_t p = c.point2d, w = c.width, f = c.font;
    double *PW = c.v.at(11), *PL = c.v.at(12), *HW = c.v.at(13), *RW = c.v.at(14), *RL = c.v.at(15);
    double *HL = c.v.at(16), *PO = c.v.at(17), *HD = c.v.at(19), *RR = c.v.at(20), *AW = c.v.at(21);
    double *AR = c.v.at(22), *WR = c.v.at(23), *PR = c.v.at(24), *PT = c.v.at(25), *TH = c.v.at(26);
    double *BW = c.v.at(27), *WW = c.v.at(28), *BS = c.v.at(29), *BL = c.v.at(30), *WL = c.v.at(31);
    double* AO = c.v.at(32);
    switch (c.view) {
    case 1: {
        int32_t o3 = Origin3d();
        if (c.mode == 1)
            IVSYFPKT_VIEW11(&o3, {*PW, *PL, *HW, *RW, *RL, *HL, *PO, c.V(18), *HD, *AW, *AR, *WR, *PR, *PT, *TH, *BW,
                                  *BS, *BL, *WL});
        else {
            // The simplified model cuts its window V(28) wide through the plate (the detailed one
            // makes it square, V(31) both ways).
            RequireAbove("IVSYFPKT", "the window's width V(28)", *WW, 0.001);
            if (!(*WW < *PW))
                Refuse("IVSYFPKT", "the window's width V(28) = " + Num(*WW) + " must be below V(11) = " + Num(*PW));
            IVSYFPKT_SOLID13(&o3, BW, BL, BS, TH, PT, PW, PL, WW, WL);
        }
        return true;
    }
    case 2: IVSYFPKT_VIEW2(&w, &f, &p, BL, PL, BS, PW, BW, WW, WL, HW, HL, HD, PR, WR, TH, PT, PO); return true;
    case 5:
        turnZ(90.0);
        IVSYFPKT_VIEW5(&w, &f, &p, BL, BS, TH, PT, PL, HL, HD, PR, PO, holes);
        fpNotchEdges(p, r.width, r.font, 5, *PW, *PL, *HW, *HL, *HD, *PR, *PT, *TH, *PO);
        turnZ(-90.0);
        return true;
    case 6:
        IVSYFPKT_VIEW6(&w, &f, &p, BW, TH, PT, PW, HW, HD, holes);
        fpNotchEdges(p, r.width, r.font, 6, *PW, *PL, *HW, *HL, *HD, *PR, *PT, *TH, *PO);
        return true;
    case 7: IVSYFPKT_VIEW7(&w, &f, &p, PL, PW, PR, RL, RW, PO, AW, WL, WW, WR, AR, RR, AO, HW, HL, HD); return true;
    default: return false;
    }
}

// The 3D BOM point and the records of views 3 and 6 at the plate's bottom face; those of views
// 2, 4, 5 and 7 on the plate's edge.
double bottomFace(const Request& r) { return -r.V(26); }
double plateEdge(const Request& r) { return -0.5 * r.V(11); }

const Family kFpFamily{"IVSYFPKT  ", 33, {33}, below<plateEdge>, below<bottomFace>, bomAt<bottomFace>, fpHandOver};

}  // namespace

}  // namespace tivrend::sy

void IVSYFPKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFpFamily, control, values, texts, status);
}
