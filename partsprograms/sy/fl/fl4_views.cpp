// IVSYFL4KT 2D views: the flange V11 with four open U-slots on the diagonals (width V17, their
// semicircular ends centred on the circle V14), seen from the claws (view 4) and from the square
// hub (view 5), and the side view. The end views build one quarter about the 45-degree diagonal
// and mirror it about the axes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "fl.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;

const double fl4C45 = std::sin(0.7853981573134661);  // 45 degrees in single-precision radians
double s(double D) { return std::sqrt(D / 2 * (D / 2) * 0.5); }

// The slotted outline's construction: the centre R0 with its normals, the slot's flank lines and
// their ends on the flange circle and the slot end, the mirror lines along the axes.
struct Slotted {
    int32_t R0, N1, N2, NQ, A, B, E1, E2, E3, E4, My, Mx;
    double V11, V13, V17;
    int32_t P(double x, double y) const { return at(R0, x, y); }
    // A point `r` out on the diagonal, moved by d across it (towards +y for d > 0).
    int32_t diagonal(double r, double d) const { return P(r * fl4C45 - d * fl4C45, r * fl4C45 + d * fl4C45); }

    Slotted(int32_t R, double v11, double V14, double v17)
        : V11(v11), V13(0), V17(v17), slots(!Fl4SlotsPastRim(v11, V14, v17)) {
        R0 = at(R, 0, 0);
        N1 = normalAt(R0);
        N2 = normalAt(R0, -1.0);
        A = P(0, V11 / 2);
        const int32_t D = draw2d::line(R0, P((V14 - V17) / 2 * fl4C45, (V14 - V17) / 2 * fl4C45));
        B = mirror(A, D);
        const int32_t F1 = diagonal(V11 / 2 + 1, V17 / 2), F3 = diagonal(V14 / 2 - 1, V17 / 2);
        const int32_t F2 = mirror(F1, D), F4 = mirror(F3, D);
        const int32_t Q = P(V14 / 2 * fl4C45, V14 / 2 * fl4C45);
        NQ = normalAt(Q);
        const int32_t C1 = circle(V11 / 2, N1);
        C2 = circle(V17 / 2, NQ);
        K1 = draw2d::line(F1, F3);
        K2 = draw2d::line(F4, F2);
        notch = Fl4SlotNotch(V11, V14, V17).notch;
        if (!slots) {
            // Slots beyond the rim: the plain flange circle.
            E1 = E2 = E3 = E4 = 0;
        } else if (notch) {
            // The slot's end crosses the rim itself: a round notch between the two crossings (the
            // crossing of the end circle with the rim lies right of the way from the first circle's
            // centre to the second's).
            E1 = E3 = draw2d::crossing(C2, C1);
            E2 = E4 = draw2d::crossing(C1, C2);
        } else {
            E1 = draw2d::crossing(C1, K1);
            E2 = draw2d::crossing(C1, K2);
            E3 = draw2d::crossing(C2, K1);
            E4 = draw2d::crossing(C2, K2);
        }
        My = draw2d::line(R0, A);
        Mx = draw2d::line(R0, B);
        flangeCircle = C1;
    }
    int32_t flangeCircle = 0, C2 = 0, K1 = 0, K2 = 0;
    bool notch = false, slots = true;
    // The diagonal centre line's outer end, 3 beyond the U-slots' ends' circle V14, or beyond the
    // flange where the slots lie past its rim.
    int32_t centreLineEnd(double V14) const { return diagonal((slots ? V14 : V11) / 2 + 3, 0); }
    // The U-slots opening into the notches or reaching into the thin ring; none past the rim.
    Fl4Opening opening(double V14, double V20, double V25) const {
        return slots ? Fl4SlotOpening(V14, V17, V20, V25) : Fl4Opening{};
    }

    // One quarter of the outline: the flange arcs either side of the slot, its end and flanks.
    std::vector<int32_t> quarter() const {
        if (!slots) return {arc(V11 / 2, A, B, N2)};
        if (notch) return {arc(V11 / 2, A, E1, N2), arc(V11 / 2, E2, B, N2), arc(V17 / 2, E3, E4, NQ)};
        return {arc(V11 / 2, A, E1, N2), arc(V11 / 2, E2, B, N2), arc(V17 / 2, E3, E4, NQ), draw2d::line(E1, E3),
                draw2d::line(E4, E2)};
    }
    // The quarter of U-slots opening into the notches, the thin ring of radius `ring` closing them:
    // the slot's end from its flanks to the ring's circle, or its flanks to that circle, and the
    // ring's arc across the slot.
    // The ring's circle crosses the slot's end (C2) or its flanks (K1, K2) at Xp on the side
    // towards +y and at Xm; each point is the kernel's crossing, on both curves.
    struct RingEnds {
        int32_t Xp = 0, Xm = 0;
    };
    RingEnds ringEnds(const Fl4Opening& op, double ring) const {
        if (!op.ringCut) return {};
        const int32_t C = circle(ring, N1);
        if (op.ringOnArc) return {draw2d::crossing(C2, C), draw2d::crossing(C, C2)};
        return {draw2d::crossing(C, K1), draw2d::crossing(C, K2)};
    }
    std::vector<int32_t> quarter(const Fl4Opening& op, double ring, const RingEnds& x) const {
        if (!op.ringCut) return quarter();
        const int32_t Xp = x.Xp, Xm = x.Xm;
        std::vector<int32_t> q{arc(V11 / 2, A, E1, N2), arc(V11 / 2, E2, B, N2), arc(ring, Xp, Xm, N2)};
        // Round ends notching the rim have no flanks.
        if (op.ringOnArc && notch)
            q.insert(q.end(), {arc(V17 / 2, E3, Xp, NQ), arc(V17 / 2, Xm, E4, NQ)});
        else if (op.ringOnArc)
            q.insert(q.end(),
                     {draw2d::line(E1, E3), draw2d::line(E4, E2), arc(V17 / 2, E3, Xp, NQ), arc(V17 / 2, Xm, E4, NQ)});
        else
            q.insert(q.end(), {draw2d::line(E1, Xp), draw2d::line(Xm, E2)});
        return q;
    }
    // A group of the quarter's entities and its three mirror images about the axes.
    void mirrored(const std::vector<int32_t>& entities) const {
        const int32_t H1 = draw2d::gather(entities), H2 = mirror(H1, My);
        mirror(H1, Mx);
        mirror(H2, Mx);
    }
    // The outline group G1, its contour drawn as a silhouette with the bore V13 (0: the bore lies
    // hidden behind the plate).
    int32_t outline(const std::vector<int32_t>& entities, double bore) const {
        const int32_t G1 = draw2d::openGroup();
        mirrored(entities);
        closeGroup(G1);
        const int32_t K = contour(G1);
        if (bore > 0)
            silhouette({K, circle(bore / 2, N1)});
        else
            silhouette({K});
        return G1;
    }
};

void finish(const Slotted& o, int32_t G1, int32_t G2, int32_t W, int32_t F) {
    fixAll({G1, G2});
    centreLine(o.R0, o.V11 / 2 + 3, o.V11 / 2 + 3, 2);
    setDefaults(F, W);
}

}  // namespace

void IVSYFL4KT_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V12, double* V24, double* V13,
                     double* V21, double* V14, double* V17, double* V20, double* V25, double* V28) {
    setDefaults(*F, *W);
    const Slotted o(*R, *V11, *V14, *V17);
    const double g = *V20 / 2;
    const int32_t T2 = o.diagonal(*V25 / 2, -g), T3 = o.diagonal(*V25 / 2, g);
    const int32_t X12 = o.P(*V12 / 2, 0), X24 = o.P(*V24 / 2, 0), Y24 = o.P(0, *V24 / 2), Y12 = o.P(0, *V12 / 2);
    const int32_t H = o.P(*V21 / 2 * fl4C45, *V21 / 2 * fl4C45), NH = normalAt(H);
    const int32_t Z1 = o.centreLineEnd(*V14), Z2 = o.diagonal((*V21 - *V28) / 2 - 3, 0);
    const int32_t C3 = circle(*V24 / 2, o.N1), C4 = circle(*V12 / 2, o.N1);
    // The notches' sides as construction lines from the axis out, so that they reach the claws' inner
    // circle V24 and the circle V12 however near the bore V13 comes to V24.
    // Claws reaching past the notches' ends V25 take the sides drawn on beyond them, the claws' flanks
    // seen whole and the notches' ends between them.
    const bool past = !(*V12 < *V25);
    const double far = std::max(*V12, *V25) / 2 + 1;
    // Notches that do not reach out of the plate's hole are none (the claws, wider than the hole,
    // reach past them): the claws' flanks start on the hole.
    const bool notches = *V25 > *V24;
    const int32_t K3 = notches ? draw2d::line(T3, o.diagonal(0, g)) : 0,
                  K4 = notches ? draw2d::line(o.diagonal(0, -g), T2) : 0;
    const int32_t L3 = past ? draw2d::line(o.diagonal(far, g), o.diagonal(0, g)) : K3,
                  L4 = past ? draw2d::line(o.diagonal(0, -g), o.diagonal(far, -g)) : K4;
    const int32_t U1 = draw2d::crossing(C3, notches ? K3 : L3), U2 = draw2d::crossing(C4, L3),
                  U3 = draw2d::crossing(C3, notches ? K4 : L4), U4 = draw2d::crossing(C4, L4);
    // U-slots opening into the notches: the notch's flanks run out to where the slot's end meets
    // them (or to its corners, the end line from there to the slot's end), the slot's end in front
    // of the thin ring from there to the ring's circle, the ring's arc across the slot the outline.
    const Fl4Opening op = o.opening(*V14, *V20, *V25);
    const Slotted::RingEnds x = o.ringEnds(op, Fl4RingRadius(*V25));
    std::vector<int32_t> outer = o.quarter(op, Fl4RingRadius(*V25), x);
    int32_t plusEnd = T3, minusEnd = T2;
    std::vector<int32_t> opening;
    // A slot's end reaching into the ring but not into the notch: its arc in front of the ring.
    if (op.ringCut && !op.open) {
        if (op.ringOnArc)
            opening = {arc(*V17 / 2, x.Xp, x.Xm, o.NQ)};
        else
            opening = {draw2d::line(x.Xp, o.E3), draw2d::line(o.E4, x.Xm), arc(*V17 / 2, o.E3, o.E4, o.NQ)};
    }
    if (op.open) {
        // Where the slot's end meets the notch's flanks (their lines from the axis out) or its end
        // line (from the diagonal out to the notch's corners).
        const int32_t Mp = op.onFlank ? draw2d::crossing(draw2d::line(o.diagonal(0, g), o.diagonal(*V14 / 2, g)), o.C2)
                                      : draw2d::crossing(draw2d::line(o.diagonal(*V25 / 2, 0), T3), o.C2);
        const int32_t Mm = op.onFlank
                               ? draw2d::crossing(draw2d::line(o.diagonal(0, -g), o.diagonal(*V14 / 2, -g)), o.C2)
                               : draw2d::crossing(draw2d::line(o.diagonal(*V25 / 2, 0), T2), o.C2);
        const int32_t Xp = x.Xp, Xm = x.Xm;
        if (op.ringOnArc) {
            opening = {arc(*V17 / 2, Xp, Mp, o.NQ), arc(*V17 / 2, Mm, Xm, o.NQ)};
        } else {
            opening = {draw2d::line(Xp, o.E3), draw2d::line(o.E4, Xm), arc(*V17 / 2, o.E3, Mp, o.NQ),
                       arc(*V17 / 2, Mm, o.E4, o.NQ)};
        }
        if (op.onFlank) {
            plusEnd = Mp;
            minusEnd = Mm;
        } else {
            opening.push_back(draw2d::line(Mp, T3));
            opening.push_back(draw2d::line(Mm, T2));
        }
    }
    // Claws reaching past where the notch's flank ends take the flank on to their circle.
    const double flankEnd = op.open && op.onFlank ? op.meetAlong : *V25 / 2;
    const bool claws = past && (!op.open || std::sqrt(*V12 / 2 * (*V12 / 2) - g * g) > flankEnd);
    // Claws reaching past where the plain slot's round end leaves their gap stand over the end: the
    // outline runs from the slot's flank (or its end) along the claws' arc to their flank, in along
    // it to the slot's end, round the end across the gap and out the same way on the other side; the
    // claws' arcs and flanks end there.
    bool clawsPast = false;
    const bool over = Fl4ClawsOverSlotEnds(*V11, *V12, *V14, *V17, *V20, *V25, &clawsPast);
    int32_t clawPlus = U2, clawMinus = U4, flankPlus = U2, flankMinus = U4;
    if (over) {
        const double w = *V17 / 2, c = *V14 / 2;
        const int32_t Gp = draw2d::crossing(draw2d::line(o.diagonal(0, g), o.diagonal(*V14 / 2, g)), o.C2),
                      Gm = draw2d::crossing(draw2d::line(o.diagonal(0, -g), o.diagonal(*V14 / 2, -g)), o.C2);
        std::vector<int32_t> q{arc(*V11 / 2, o.A, o.E1, o.N2), arc(*V11 / 2, o.E2, o.B, o.N2)};
        if (*V12 / 2 < std::hypot(c, w)) {
            // The claws' arc crosses the slot's round end.
            clawPlus = draw2d::crossing(o.C2, C4);
            clawMinus = draw2d::crossing(C4, o.C2);
            q.insert(q.end(), {draw2d::line(o.E1, o.E3), arc(*V17 / 2, o.E3, clawPlus, o.NQ),
                               arc(*V17 / 2, clawMinus, o.E4, o.NQ), draw2d::line(o.E4, o.E2)});
        } else {
            // The claws' arc crosses the slot's flanks.
            clawPlus = draw2d::crossing(C4, o.K1);
            clawMinus = draw2d::crossing(C4, o.K2);
            q.insert(q.end(), {draw2d::line(o.E1, clawPlus), draw2d::line(clawMinus, o.E2)});
        }
        q.insert(q.end(), {arc(*V12 / 2, clawPlus, U2, o.N2), draw2d::line(U2, Gp), arc(*V17 / 2, Gp, Gm, o.NQ),
                           draw2d::line(Gm, U4), arc(*V12 / 2, U4, clawMinus, o.N2)});
        outer = q;
        flankPlus = Gp;
        flankMinus = Gm;
    }
    std::vector<int32_t> inner{arc(*V12 / 2, X12, clawMinus, o.N1), arc(*V12 / 2, clawPlus, Y12, o.N1),
                               arc(*V24 / 2, X24, U3, o.N1), arc(*V24 / 2, U1, Y24, o.N1)};
    // Without notches the plate's hole is seen across the claws' gap.
    if (!notches)
        inner.push_back(arc(*V24 / 2, U3, U1, o.N1));
    else if (!op.open)
        inner.push_back(draw2d::line(T2, T3));
    inner.push_back(draw2d::line(claws ? flankPlus : plusEnd, U1));
    inner.push_back(circle(*V28 / 2, NH));
    inner.insert(inner.end(), opening.begin(), opening.end());
    setDefaults(kCentreFont, kCentreWidth);
    inner.push_back(draw2d::line(Z1, Z2));
    setDefaults(*F, *W);
    inner.push_back(draw2d::line(U3, claws ? flankMinus : minusEnd));
    // A hub bore wider than the plate's hole lies behind the plate and the claws: its edge is seen
    // only across the notches, where it crosses them before their ends V25.
    const bool boreBehind = *V13 > *V24;
    if (boreBehind && notches && std::sqrt(*V13 / 2 * (*V13 / 2) - g * g) < *V25 / 2) {
        const int32_t C5 = circle(*V13 / 2, o.N1);
        inner.push_back(arc(*V13 / 2, draw2d::crossing(C5, K4), draw2d::crossing(C5, K3), o.N1));
    }
    const int32_t G1 = o.outline(outer, boreBehind ? 0 : *V13);
    const int32_t G2 = draw2d::openGroup();
    o.mirrored(inner);
    if (!boreBehind) circle(*V13 / 2, o.N1);
    setDefaults(kCentreFont, kCentreWidth);
    circle(*V21 / 2, o.N1);
    if (o.slots) circle(*V14 / 2, o.N1);
    closeGroup(G2);
    finish(o, G1, G2, *W, *F);
}

void IVSYFL4KT_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V21, double* V14,
                     double* V17, double* V28, double* V18, double* V19, double* V22) {
    // Without the notches' width and reach the view knows of no slots opening into them.
    double none = 0;
    Fl4View5(W, F, R, V11, V13, V21, V14, V17, V28, V18, V19, V22, V17, &none, V13);
}

void Fl4View5(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V21, double* V14, double* V17,
              double* V28, double* V18, double* V19, double* V22, double* V20, double* V25, double* V24) {
    setDefaults(*F, *W);
    const Slotted o(*R, *V11, *V14, *V17);
    const int32_t Z1 = o.centreLineEnd(*V14), Z2 = o.diagonal((*V21 - *V28) / 2 - 3, 0);
    const double h = *V18 / 2, r = *V19 / 2;
    const int32_t W1 = o.P(h, 0), W2 = o.P(h, h), W3 = o.P(0, h), W4 = o.P(r, *V11 / 2), W5 = o.P(r, h), W6 = o.P(h, r),
                  W7 = o.P(*V11 / 2, r);
    const int32_t W8 = draw2d::crossing(o.flangeCircle, draw2d::line(W4, W5)),
                  W9 = draw2d::crossing(o.flangeCircle, draw2d::line(W6, W7));
    // U-slots reaching into the thin ring end on it, flush with the plate's face on this side, as
    // the notches do.
    const Fl4Opening op = o.opening(*V14, *V20, *V25);
    // A hub whose corner stands over a plain slot's round end hides it: the plate's outline runs
    // along the slot to the hub's outline, round the hub's corner across the slot and back out.
    const Fl4HubOverSlot over = Fl4HubOverSlotEnd(*V11, *V14, *V17, *V18, *V22);
    std::vector<int32_t> outer;
    if (over.covers && !op.ringCut && !o.notch) {
        // The crossings are the kernel's, on both curves: towards +y the slot's round end (its circle,
        // the crossing right of the way from its centre in to the corner's) or its flank with the
        // hub's corner circle or its top side (seen from its far end, beyond the axis), and their
        // mirror image about the diagonal.
        const double rc = std::clamp(*V22, 0.0, h);
        const int32_t corner = o.P(h - rc, h - rc), NF = normalAt(corner, -1.0);
        const int32_t CF = over.onFillet ? circle(rc, normalAt(corner)) : 0,
                      TL = over.onFillet ? 0 : draw2d::line(o.P(-h, h), o.P(h, h));
        const int32_t Xp = over.onEnd ? (over.onFillet ? draw2d::crossing(o.C2, CF) : draw2d::crossing(o.C2, TL))
                                      : (over.onFillet ? draw2d::crossing(CF, o.K1) : draw2d::crossing(TL, o.K1));
        const int32_t Xm = mirror(Xp, draw2d::line(o.R0, o.diagonal(1, 0)));
        outer = {arc(*V11 / 2, o.A, o.E1, o.N2), arc(*V11 / 2, o.E2, o.B, o.N2)};
        if (over.onEnd)
            outer.insert(outer.end(), {draw2d::line(o.E1, o.E3), arc(*V17 / 2, o.E3, Xp, o.NQ),
                                       arc(*V17 / 2, Xm, o.E4, o.NQ), draw2d::line(o.E4, o.E2)});
        else
            outer.insert(outer.end(), {draw2d::line(o.E1, Xp), draw2d::line(Xm, o.E2)});
        if (over.onFillet) {
            outer.push_back(arc(rc, Xp, Xm, NF));
        } else if (rc > 0) {
            const int32_t T1 = o.P(h - rc, h), T2 = o.P(h, h - rc);
            outer.insert(outer.end(), {draw2d::line(Xp, T1), arc(rc, T1, T2, NF), draw2d::line(T2, Xm)});
        } else {
            outer.insert(outer.end(), {draw2d::line(Xp, corner), draw2d::line(corner, Xm)});
        }
    } else {
        outer = o.quarter(op, Fl4RingRadius(*V25), o.ringEnds(op, Fl4RingRadius(*V25)));
    }
    const int32_t top = draw2d::line(W3, W2), side = draw2d::line(W2, W1);
    std::vector<int32_t> hub{top, side, draw2d::fillet(top, side, *V22), draw2d::line(W5, W8), draw2d::line(W6, W9)};
    // A hub bore wider than the plate's hole V24 shows the plate's face through it: the hole's arcs
    // and the notches' flanks V20 out to the bore's edge, or to their ends V25 inside it.
    if (*V13 > *V24) {
        const double g = *V20 / 2;
        const int32_t C3 = circle(*V24 / 2, o.N1), C5 = circle(*V13 / 2, o.N1);
        if (*V25 > *V24) {
            const int32_t T2 = o.diagonal(*V25 / 2, -g), T3 = o.diagonal(*V25 / 2, g);
            const int32_t K3 = draw2d::line(T3, o.diagonal(0, g)), K4 = draw2d::line(o.diagonal(0, -g), T2);
            const int32_t U1 = draw2d::crossing(C3, K3), U3 = draw2d::crossing(C3, K4);
            hub.insert(hub.end(),
                       {arc(*V24 / 2, o.P(*V24 / 2, 0), U3, o.N1), arc(*V24 / 2, U1, o.P(0, *V24 / 2), o.N1)});
            if (std::sqrt(*V13 / 2 * (*V13 / 2) - g * g) < *V25 / 2)
                hub.insert(hub.end(),
                           {draw2d::line(U3, draw2d::crossing(C5, K4)), draw2d::line(U1, draw2d::crossing(C5, K3))});
            else
                hub.insert(hub.end(), {draw2d::line(U3, T2), draw2d::line(U1, T3), draw2d::line(T2, T3)});
        } else {
            hub.push_back(arc(*V24 / 2, o.P(*V24 / 2, 0), o.P(0, *V24 / 2), o.N1));
        }
    }
    setDefaults(kCentreFont, kCentreWidth);
    hub.push_back(draw2d::line(Z1, Z2));
    setDefaults(*F, *W);
    const int32_t G1 = o.outline(outer, *V13);
    const int32_t G2 = draw2d::openGroup();
    o.mirrored(hub);
    circle(*V13 / 2, o.N1);
    setDefaults(kCentreFont, kCentreWidth);
    if (o.slots) circle(*V14 / 2, o.N1);
    closeGroup(G2);
    finish(o, G1, G2, *W, *F);
}

void IVSYFL4KT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* V18, double* V27, double* V26, double* V15,
                     double* V16, double* V11, double* V12, double* V24, double* V20, double* V23, double* V19,
                     double* V17) {
    Fl4View2(W, F, R, V18, V27, V26, V15, V16, V11, V12, V24, V20, V23, V19, V17, true);
}

void Fl4View2(int32_t* W, int32_t* F, int32_t* R, double* V18, double* V27, double* V26, double* V15, double* V16,
              double* V11, double* V12, double* V24, double* V20, double* V23, double* V19, double* V17, bool slots) {
    setDefaults(*F, *W);
    const double xF = -*V26 + *V15 + *V16, xH = -*V26 + *V15, end = -*V26;
    const int32_t R0 = at(*R, 0, 0);
    auto P = [R0](double x, double y) { return at(R0, x, y); };
    const double gap = s(*V20);
    const int32_t P1 = R0, P2 = P(0, *V18 / 2), P3 = P(-*V27, *V18 / 2), P4 = P(xF, *V11 / 2), P5 = P(xH, *V11 / 2),
                  P6 = P(xH, *V12 / 2), P7 = P(end, *V12 / 2), P8 = P(end, s(*V24) + gap), P9 = P(xH, s(*V24) + gap),
                  P10 = P(xH, s(*V12) - gap), P11 = P(end, s(*V12) - gap), P12 = P(end, 0), P13 = P(xH, 0),
                  P14 = P(xF, 0), P15 = P(xF, *V18 / 2), P16 = P(xF, *V19 / 2), P17 = P(-*V27, *V19 / 2),
                  P18 = P(-*V27, 0), P19 = P(xH, s(*V12) + gap), P20 = P(end, s(*V12) + gap),
                  P21 = P(xH, s(*V11) - s(*V17)), P22 = P(xF, s(*V11) - s(*V17)), P23 = P(xH, s(*V11) + s(*V17)),
                  P24 = P(xF, s(*V11) + s(*V17)), P25 = P(0, *V19 / 2);
    const int32_t M = draw2d::line(P1, P12);
    std::vector<int32_t> outline{draw2d::line(P1, P2), draw2d::line(P2, P3), draw2d::line(P3, P4),
                                 draw2d::line(P4, P5), draw2d::line(P5, P6), draw2d::line(P6, P7)};
    // The claws' band seen between the notch's edges, from the hole's arc plus half a notch to the
    // claws' arc less half a notch, on the diagonal; a notch at least as wide as half the ring
    // (V(20) >= (V(12) - V(24))/2, within the rounding of the flange's size) leaves no band between
    // its edges, and the claws' end runs whole.
    const bool band = s(*V12) - gap - (s(*V24) + gap) > 1e-9 * *V11;
    if (band)
        outline.insert(outline.end(), {draw2d::line(P7, P8), draw2d::line(P8, P9), draw2d::line(P9, P10),
                                       draw2d::line(P10, P11), draw2d::line(P11, P12)});
    else
        outline.push_back(draw2d::line(P7, P12));
    outline.push_back(draw2d::fillet(outline[1], outline[2], *V23));
    int32_t L3 = outline[1], constr = kConstruction;
    const int32_t P26 = PNTEEN(&L3, &constr);
    std::vector<int32_t> inner;
    if (band)
        inner = {draw2d::line(P9, P6), draw2d::line(P13, P10)};
    else
        inner = {draw2d::line(P13, P6)};
    for (const auto& [from, to] : {std::pair{P14, P4}, {P15, P26}, {P16, P17}, {P17, P18}})
        inner.push_back(draw2d::line(from, to));
    setDefaultWidth(2);
    inner.push_back(draw2d::line(P17, P25));
    setDefaultWidth(*W);
    inner.push_back(draw2d::line(P19, P20));
    // The U-slots' flanks where they leave the rim; slots beyond the rim show none.
    if (slots) {
        inner.push_back(draw2d::line(P21, P22));
        inner.push_back(draw2d::line(P23, P24));
    }

    const int32_t G1 = draw2d::openGroup();
    mirror(draw2d::gather(outline), M);
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = draw2d::openGroup();
    mirror(draw2d::gather(inner), M);
    closeGroup(G2);
    fixAll({G1, G2});
}

}  // namespace tivrend::sy
