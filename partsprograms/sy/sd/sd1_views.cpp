// The 2D views of the SD1 families, in IVSYSD1KT's numbering of the values. Side views 2 and 7
// (7 drawn along -x), the views from above (3) and below (6) across the body's width, and the end
// views 4 and 5 along the hub. The outline is group 1 and a silhouette, the inner edges group 2;
// the screws (and in view 5 the jaws' end face) one view value higher.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "sd.h"
#include "sd_cross_face.h"
#include "sd_foot_fillets.h"
#include "sd_slotted_hub.h"
#include "sd_view_frame.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

using namespace tivrend::draw2d;

void sd1Side(const char* routine, int32_t R, int32_t W, int32_t F, int side, const Values& V, bool ring,
             int32_t heads) {
    checkSlots(routine, V(17), V(18));
    const double s = side, a = V(16) - V(15), top = V(12) - V(15);
    const double t1 = std::sqrt(V(18) * V(18) / 4 - V(17) * V(17) / 4), t2 = 0.7 * V(17) / 2 + 0.3 * t1;
    ViewFrame frame(W, F, 2);
    auto P = [&](double x, double y) { return at(R, s * x, y); };
    const int32_t E = P(0, a), E2 = P(V(23), a), M = line(E, E2), C = P(V(23) / 2, a);
    const int32_t F0 = P(V(23), a + V(18) / 2), F4 = P(V(25), a + V(18) / 2),
                  F8 = P(0.7 * V(24) + V(29) + V(26) / 2, top), FC = P(V(29) + V(26) / 2, top);
    const int32_t B1 = P(V(29) + V(51) / 2, a + V(30)), B0 = P(V(29), a + ringSeat(V)),
                  B2 = P(V(29) - V(51) / 2, a + V(30));
    const int32_t G1 = P(V(29) - V(26) / 2, top), G2 = P(0, top), G3 = P(0, -V(15)), G4 = P(V(32), -V(15)),
                  G5 = P(V(32), a - V(22)), G6 = P(V(28), a - V(18) / 2), G7 = P(V(23), a - V(18) / 2);
    const int32_t H0 = P(V(32), top), H1 = P(V(32), a + V(18) / 2);
    const int32_t H2 = P(V(32), a + V(17) / 2), H3 = P(V(23), a + V(17) / 2), H4 = P(V(32), a + t2),
                  H5 = P(V(23), a + t2), H6 = P(V(32), a + t1), H7 = P(V(23), a + t1);
    const int32_t H2m = mirror(H2, M), H3m = mirror(H3, M), H4m = mirror(H4, M), H5m = mirror(H5, M),
                  H6m = mirror(H6, M), H7m = mirror(H7, M);
    const int32_t K1 = line(H1, H0), K2 = line(H2, H0), K3 = line(H2m, G5);

    const int32_t outline = openGroup();
    line(F0, F4);
    const int32_t gusset = line(F4, F8), head = line(F8, FC);
    fillet(gusset, head, V(24));
    // A boss of no height leaves the body's top straight from the web to the plate's back.
    const bool boss = bossStands(V);
    if (boss)
        polygon({FC, B1, B2, G1, G2, G3, G4, G5, G6, G7, F0});
    else
        polygon({FC, G2, G3, G4, G5, G6, G7, F0});
    closeGroup(outline);
    const int32_t edges = openGroup();
    if (boss) line(FC, G1);
    line(H0, G5);
    const int32_t d = line(F4, H1), e = line(H3, H2), f = line(H3m, H2m);
    fillet(d, K1, V(24));
    fillet(e, K2, V(24));
    fillet(f, K3, V(24));
    restyle({line(H5, H4), line(H7, H6), line(H5m, H4m), line(H7m, H6m)}, 2, 1);
    closeGroup(edges);

    centreLine(C, 1.05 * V(23) / 2, 0, 1);
    sideViewFront(V, 0, R, side, B0, outline, edges, ring, W, F, frame, heads);
}

void sd1Plan(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring,
             bool bossStands, int32_t heads) {
    checkSlots(routine, V(17), V(18));
    const double t1 = std::sqrt(V(18) * V(18) / 4 - V(17) * V(17) / 4), t2 = 0.7 * V(17) / 2 + 0.3 * t1;
    ViewFrame frame(W, F, 2);
    auto P = [&](double x, double y) { return at(R, x, y); };
    const int32_t Q1 = P(V(23), 0), M = line(R, Q1), C = P(V(23) / 2, 0), N = P(V(29), 0), Nv = normalAt(N);
    // Each point of the upper half and its mirror image about the axis.
    struct Pair {
        int32_t p, m;
    };
    auto pair = [&](double x, double y) {
        const int32_t p = P(x, y);
        return Pair{p, mirror(p, M)};
    };
    const Pair J1 = pair(V(23), V(18) / 2), J2 = pair(V(32), V(18) / 2), J3 = pair(V(32), V(11) / 2),
               J4 = pair(0, V(11) / 2), K1 = pair(V(23), V(17) / 2), K2 = pair(V(32), V(17) / 2), K3 = pair(V(23), t2),
               K4 = pair(V(32), t2), K5 = pair(V(32), (V(11) + V(18)) / 4), U1 = pair(V(28), V(20) / 2),
               U2 = pair(V(32), V(20) / 2), U3 = pair(V(28), V(21) / 2), U4 = pair(V(32), V(21) / 2),
               T1 = pair(V(23), t1), T2 = pair(V(32), t1), B1 = pair(V(32), V(26) / 2),
               B2 = pair(V(29) + V(26) / 2 + V(24), V(26) / 2), B3 = pair(V(29) + V(26) / 2, V(26) / 2),
               B4 = pair(V(25), V(26) / 2);
    const int32_t P1 = line(K2.p, J3.p), P2 = line(J3.m, K2.m);

    const int32_t outline = openGroup();
    line(J1.m, J1.p);
    const int32_t l2 = line(J1.p, J2.p), l3 = line(J2.p, J3.p), l4 = line(J3.p, J4.p);
    line(J4.p, J4.m);
    const int32_t l6 = line(J4.m, J3.m), l7 = line(J3.m, J2.m), l8 = line(J2.m, J1.m);
    fillet(l2, l3, V(31));
    fillet(l3, l4, V(31));
    fillet(l6, l7, V(31));
    fillet(l7, l8, V(31));
    closeGroup(outline);

    const int32_t edges = openGroup();
    const int32_t k1 = line(K1.p, K2.p), k2 = line(K2.m, K1.m);
    fillet(k1, P1, V(31));
    fillet(P2, k2, V(31));
    restyle({line(K3.p, K4.p), line(K4.m, K3.m)}, 2, 1);
    if (view == 3) {
        restyle({line(T1.p, T2.p), line(T2.m, T1.m)}, 2, 1);
        if (bossStands) {
            restyle({circle(V(26) / 2, Nv)}, 2, 1);
            if (!ring) circle(V(51) / 2, Nv);
        }
        restyle({polygon({B3.m, B4.m, B4.p, B3.p})}, 2, 1);
        const int32_t f1 = line(K5.m, B1.m), f2 = line(B1.m, B2.m), f3 = line(B2.m, B2.p), f4 = line(B2.p, B1.p),
                      f5 = line(B1.p, K5.p);
        const double root = webRootFillet(V, (V(11) + V(18)) / 4 - V(26) / 2), end = bossFootFillet(V);
        fillet(f1, f2, root);
        fillet(f2, f3, end);
        fillet(f3, f4, end);
        fillet(f4, f5, root);
    } else {
        line(K5.m, K5.p);
        polygon({U2.m, U1.m, U1.p, U2.p});
        line(U3.p, U4.p);
        line(U4.m, U3.m);
    }
    closeGroup(edges);

    planViewFront(V, 0, R, view, N, C, {outline, edges}, ring, bossStands, W, F, frame, heads);
}

void checkGussetFilletsOnHub(const char* routine, const Values& V) {
    // Slots not within the hub are refused by their own rules first.
    if (!(V(17) >= 0 && V(17) < V(18))) return;
    const double t1 = std::sqrt(V(18) * V(18) / 4 - V(17) * V(17) / 4);
    if (V(20) / 2 < t1 && V(18) / 2 * (V(20) / 2 + V(24)) >= t1 * (V(18) / 2 + V(24)))
        Refuse(routine, "the fillets V(24) = " + Num(V(24)) + " must touch the hub V(18) = " + Num(V(18)) +
                            " between the gusset V(20) = " + Num(V(20)) + " and the slots V(17) = " + Num(V(17)));
}

namespace {

// The gusset's sides run down from the hub, where they meet its circle (between the slots) or the
// lower slot's edge, to V(22) below the axis: a gusset ending above that lies inside the hub, and its
// sides meet nothing.
void checkGussetBelowHub(const char* routine, const Values& V, double t1) {
    const bool onArc = V(20) / 2 < t1;
    const double meets = onArc ? std::sqrt(V(18) * V(18) / 4 - V(20) * V(20) / 4) : V(17) / 2;
    if (V(22) > meets) return;
    Refuse(routine, "the gusset's depth below the axis V(22) = " + Num(V(22)) + " must be more than " + Num(meets) +
                        (onArc ? ", where the gusset V(20) = " + Num(V(20)) + " meets the hub V(18) = " + Num(V(18))
                               : ", the lower slot's edge V(17)/2 (the gusset V(20) = " + Num(V(20)) +
                                     " is wider than the hub V(18) = " + Num(V(18)) + " leaves between the slots)"));
}

}  // namespace

void sd1End(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring, int32_t heads) {
    checkEndFace(routine, V(17), V(18), V(19), V(26));
    checkFootOnHub(routine, V);
    const double t1 = std::sqrt(V(18) * V(18) / 4 - V(17) * V(17) / 4);
    checkGussetBelowHub(routine, V, t1);
    ViewFrame frame(W, F, 2);
    const double top = V(12) - V(15);
    const int32_t A = at(R, 0, V(16) - V(15)), Wn = normalAt(A);
    auto P = [&](double x, double y) { return at(R, x, y); };
    auto PA = [&](double x, double y) { return at(A, x, y); };
    const int32_t E0 = PA(0, ringSeat(V)), E1 = P(0, -V(15)), Mv = line(E0, E1);
    // The vertical centre line runs from the base up to the boss's top, or the body's top where
    // the boss has no height.
    const bool boss = bossStands(V);
    const double rise = boss ? V(16) + V(30) : V(12);
    const int32_t C1 = P(0, -V(15) + rise / 2);
    const int32_t S1 = PA(V(11) / 2, 0), S1m = PA(-V(11) / 2, 0), Mh = line(S1, S1m);
    const int32_t O[6] = {P(V(13) / 2, -V(15)),
                          P(V(11) / 2, V(12) / 2 - V(14) / 2 - V(15)),
                          P(V(11) / 2, V(12) / 2 + V(14) / 2 - V(15)),
                          P(V(13) / 2, top),
                          P(V(26) / 2, top),
                          PA(V(51) / 2, V(30))};
    int32_t Om[6];
    for (int k = 0; k < 6; ++k) Om[k] = mirror(O[k], Mv);
    const int32_t H1 = PA(V(48), V(47)), H2 = PA(-V(49), V(47)), H3 = PA(-V(40), -V(46)), H4 = PA(V(39), -V(46)),
                  H5 = PA(V(50), V(45)), H5m = PA(-V(50), V(45)), H6 = PA(V(50), -V(38)), H6m = PA(-V(50), -V(38)),
                  H9 = PA(V(50), -V(37)), H10 = PA(-V(50), -V(36));
    const int32_t X1 = PA(V(43), V(42)), X2 = PA(-V(41), -V(44));
    const int32_t R1 = circle(V(18) / 2, Wn), R2 = circle(V(19) / 2, Wn);
    // The upper slot's side reaches the jaws' and the hub's circles even where they stand out of the
    // body (the 2D interface takes no crossing beyond a line's end).
    const int32_t Ly = line(PA(0, V(17) / 2), PA(std::max({V(11), V(18), V(19)}) / 2, V(17) / 2));
    const int32_t Lx = line(PA(V(17) / 2, 0), PA(V(17) / 2, std::max({top, V(18) / 2, V(19) / 2})));
    // The jaws' corners: on the slot lines at the hub (R1) and the jaws' circle (R2), in every
    // quadrant; m the mirror image about the vertical, y about the horizontal axis line.
    int32_t Q[4] = {crossing(R1, Ly), crossing(R2, Ly), crossing(R2, Lx), crossing(R1, Lx)};
    int32_t Qm[4], Qy[4], Qmy[4];
    for (int k = 0; k < 4; ++k) Qm[k] = mirror(Q[k], Mv);
    for (int k = 0; k < 4; ++k) Qy[k] = mirror(Q[k], Mh);
    for (int k = 0; k < 4; ++k) Qmy[k] = mirror(Qm[k], Mh);
    const int32_t Z1 = crossing(R1, line(PA(V(26) / 2, 0), O[4])), Z1m = mirror(Z1, Mv);
    const int32_t N1 = PA(V(21) / 2, V(27) - V(22)), N2 = PA(V(21) / 2, -V(22)), N3 = PA(V(20) / 2, -V(22));
    const int32_t N1m = mirror(N1, Mv), N2m = mirror(N2, Mv), N3m = mirror(N3, Mv);
    const int32_t arc1 = arc(V(18) / 2, Q[0], Z1, Wn), arc2 = arc(V(18) / 2, Z1m, Qm[0], Wn),
                  arc3 = arc(V(18) / 2, Qmy[0], Qy[0], Wn);
    const int32_t Ln = line(N3, PA(V(20) / 2, 0)), Lc = line(Qy[1], Qmy[1]);
    // The gusset meets the hub on its circle between the slots, or on the slot's lower edge when it
    // is wider than they leave the circle. Its fillet V(24) touches the circle R1 a distance
    // R1 (V(20)/2 + V(24))/(R1 + V(24)) from the axis line Mv: inside the slot's corner t1, or the
    // fillet finds no circle to round.
    const bool onArc = V(20) / 2 < t1;
    checkGussetFilletsOnHub(routine, V);
    const int32_t N5 = crossing(Ln, onArc ? arc3 : Lc), N5m = mirror(N5, Mv);
    const int32_t left = onArc ? arc(V(18) / 2, Qmy[0], N5m, Wn) : line(Qmy[1], N5m);
    const int32_t right = onArc ? arc(V(18) / 2, N5, Qy[0], Wn) : line(N5, Qy[1]);

    // The holes' normals, made before the groups that draw their circles.
    // Each hole by the number of the head in it (as the models number them); only the heads that
    // stand on the plate are drawn, with their holes and centre lines.
    const std::pair<int32_t, int> atHead[] = {{H1, 7}, {H2, 8}, {H5m, 9}, {H6m, 10}, {H3, 3},
                                              {H4, 4}, {H6, 5}, {H5, 6},  {H9, 11},  {H10, 12}};
    auto stands = [&](int k) { return (k <= 10 || V(60) >= 60) && anyHeadStands(heads, {k}); };
    std::vector<int32_t> holes;
    for (auto [h, k] : atHead)
        if (stands(k)) holes.push_back(normalAt(h));

    const int32_t outline = openGroup();
    if (boss)
        polygon({O[0], O[1], O[2], O[3], O[4], O[5], Om[5], Om[4], Om[3], Om[2], Om[1], Om[0], O[0]});
    else
        polygon({O[0], O[1], O[2], O[3], Om[3], Om[2], Om[1], Om[0], O[0]});
    closeGroup(outline);
    const int32_t edges = openGroup();
    if (boss) line(O[4], Om[4]);
    if (view == 5) {
        for (int32_t n : holes) circle(V(59) / 2, n);
        fillet(line(Z1, O[4]), arc1, V(24));
        fillet(line(Om[4], Z1m), arc2, V(24));
        const int32_t n1 = line(N5m, N3m);
        line(N3m, N2m);
        const int32_t n3 = line(N2m, N1m), n4 = line(N1m, N1), n5 = line(N1, N2);
        line(N2, N3);
        const int32_t n7 = line(N3, N5);
        const double foot = gussetFootFillet(V);
        fillet(n3, n4, foot);
        fillet(n4, n5, foot);
        fillet(left, n1, V(24));
        fillet(n7, right, V(24));
    }
    closeGroup(edges);
    std::vector<int32_t> groups{outline, edges};
    if (view == 5) {
        for (auto [x, k] : {std::pair{X1, 2}, {X2, 1}}) {
            if (!stands(k)) continue;
            double d1 = 1.25 * V(35), d2 = 0.0001, sw = V(35) / 2;
            int32_t none = 0, hex = 0, at0 = x;
            HEX_END_VIEW_3CIR(&d1, &d2, &sw, &at0, &none, &F, &W, &W, &hex);
            groups.push_back(hex);
        }
        for (auto [h, k] : {std::pair{H1, 7}, {H2, 8}, {H3, 3}, {H4, 4}, {H5, 6}, {H6, 5}, {H5m, 9}, {H6m, 10}})
            if (stands(k)) centreLine(h, 0.65 * V(59), 0.65 * V(59), 2);
        for (auto [h, k] : {std::pair{H9, 11}, {H10, 12}})
            if (stands(k)) centreLine(h, 0.65 * V(59), 0.65 * V(59), 2);
        for (auto [x, k] : {std::pair{X1, 2}, {X2, 1}})
            if (stands(k)) centreLine(x, 0.8 * V(35), 0.8 * V(35), 2);
    } else {
        centreLine(R, 1.05 * V(11) / 2, 0, 1);
    }
    if (ring) {
        double a4 = V(51), a5 = V(53), a6 = V(54), a7 = V(55), a8 = V(56), a9 = V(57);
        int32_t at0 = E0;
        IVSYVS2KT_VIEW45(&at0, &W, &F, &a4, &a5, &a6, &a7, &a8, &a9);
    }
    silhouette(outline);
    fixAll(groups);
    frame.raise();
    int32_t face = 0;
    if (view == 5) {
        // The jaws' end face: the hub's circle between the slots, the jaws' tops on their circle
        // (each the short way round, from the slot's side towards the next slot) and the slots'
        // sides between the two.
        const double r1 = V(18) / 2, r2 = V(19) / 2;
        face = openGroup();
        const Jaws jaws = jawsAgainstHub(V(18), V(19));
        if (jaws == Jaws::kNone) {
            circle(r1, Wn);
        } else if (jaws == Jaws::kInside) {
            crossFace({Q[0], Q[1], Q[2], Q[3]}, {Qm[0], Qm[1], Qm[2], Qm[3]}, {Qmy[0], Qmy[1], Qmy[2], Qmy[3]},
                      {Qy[0], Qy[1], Qy[2], Qy[3]}, r1, r2, Wn);
        } else {
            arc(r1, Q[0], Qm[0], Wn);
            line(Qm[0], Qm[1]);
            arc(r2, Qm[2], Qm[1], Wn);
            line(Qm[2], Qm[3]);
            arc(r1, Qm[3], Qmy[3], Wn);
            line(Qmy[3], Qmy[2]);
            arc(r2, Qmy[1], Qmy[2], Wn);
            line(Qmy[1], Qmy[0]);
            arc(r1, Qmy[0], Qy[0], Wn);
            line(Qy[0], Qy[1]);
            arc(r2, Qy[2], Qy[1], Wn);
            line(Qy[2], Qy[3]);
            arc(r1, Qy[3], Q[3], Wn);
            line(Q[3], Q[2]);
            arc(r2, Q[1], Q[2], Wn);
            line(Q[1], Q[0]);
        }
        closeGroup(face);
    }
    centreLine(C1, 0, 1.05 * rise / 2, 3);
    if (view == 5) {
        centreLine(A, 1.05 * V(11) / 2, 0, 1);
        silhouette(face);
        fix(face);
    }
    frame.finish();
}

}  // namespace tivrend::sy::sd
