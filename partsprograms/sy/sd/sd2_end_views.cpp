// The end views 4 and 5 of the SD2 families along the hub, in IVSYSD2KT's numbering: the body's
// chamfered outline with the boss, the hub's circle where it stands out at the sides, and in view
// 5 the holes, the gusset below the hub, two hexagon heads and, one view value higher, the jaws'
// end face. Drawn under the hidden-line mode 1.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "sd.h"
#include "sd_cross_face.h"
#include "sd_foot_fillets.h"
#include "sd_slotted_hub.h"
#include "sd_view_frame.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy::sd {

using namespace tivrend::draw2d;

void sd2End(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring, int32_t heads) {
    checkEndFace(routine, V(17), V(18), V(19), V(26));
    checkFootOnHub(routine, V);
    ViewFrame frame(W, F, 1);
    const double a = V(16) - V(15), top = V(12) - V(15);
    auto P = [&](double x, double y) { return at(R, x, y); };
    const int32_t p1 = P(0, a), N = normalAt(p1);
    const int32_t p3 = P(0, a + ringSeat(V)), p4 = P(0, -V(15)), L1 = line(p3, p4);
    // The vertical centre line runs from the base up to the boss's top, or the body's top where
    // the boss has no height.
    const bool boss = bossStands(V);
    const double rise = boss ? V(16) + V(30) : V(12);
    const int32_t p5 = P(0, rise / 2 - V(15));
    auto M1 = [&](int32_t p) { return mirror(p, L1); };
    const int32_t p6 = P(V(18) / 2, a), L2 = line(p6, M1(p6));
    auto M2 = [&](int32_t p) { return mirror(p, L2); };
    const int32_t p7 = P(V(13) / 2, -V(15)), p8 = P(V(11) / 2, V(12) / 2 - V(14) / 2 - V(15)),
                  p9 = P(V(11) / 2, V(12) / 2 + V(14) / 2 - V(15)), p10 = P(V(13) / 2, top), p11 = P(V(26) / 2, top),
                  p12 = P(V(53) / 2, a + V(30)), p13 = P(V(11) / 2, a), L3 = line(p13, p9);
    const int32_t p15 = P(V(50), a + V(49)), p17 = P(-V(51), a + V(49)), p19 = P(-V(42), a - V(48)),
                  p21 = P(V(41), a - V(48)), p23 = P(V(52), a + V(47)), p25 = P(V(52), a - V(40));
    const int32_t p29 = P(V(45), a + V(44)), p30 = P(-V(43), a - V(46));
    // The slots' sides reach the jaws' circle even where it stands out of the body (the 2D
    // interface takes no crossing beyond a line's end).
    const double reach = std::max({V(11), V(18), V(19)}) / 2;
    const int32_t L4 = line(P(0, a + V(17) / 2), P(reach, a + V(17) / 2));
    const int32_t L5 = line(P(V(17) / 2, a), P(V(17) / 2, std::max(top, a + std::max(V(18), V(19)) / 2)));
    const int32_t p39 = P(V(26) / 2, a), L6 = line(p39, p11);
    const int32_t p41 = P(V(21) / 2, a - V(22) + V(27)), p42 = P(V(21) / 2, a - V(22)), p43 = P(V(20) / 2, a - V(22)),
                  p44 = P(V(20) / 2, a), L7 = line(p43, p44);
    const int32_t p46 = P(V(52), a - V(39)), p48 = P(-V(52), a - V(38));
    const int32_t m2 = M1(p12), m3 = M1(p11), m4 = M1(p10), m5 = M1(p9), m6 = M1(p8), m7 = M1(p7);
    const int32_t h1 = M1(p23), h2 = M1(p25);
    const int32_t c1 = circle(V(18) / 2, N), c2 = circle(V(19) / 2, N);
    // The hub's circle beyond the body's sides, or the sides' points on the axis line.
    const bool hubOut = V(18) > V(11);
    int32_t q1 = p13, q2 = p13, q3 = 0, q4 = 0;
    if (hubOut) {
        q1 = crossing(c1, L3);
        q2 = M2(q1);
        q3 = M1(q1);
        q4 = M1(q2);
    } else {
        q3 = q4 = M1(p13);
    }
    int32_t t[17];
    t[1] = crossing(c1, L4), t[2] = crossing(c2, L4), t[3] = crossing(c2, L5), t[4] = crossing(c1, L5);
    for (int k = 1; k <= 4; ++k) t[k + 4] = M1(t[k]);
    t[9] = M2(t[8]), t[10] = M2(t[7]), t[11] = M2(t[6]), t[12] = M2(t[5]);
    for (int k = 1; k <= 4; ++k) t[k + 12] = M2(t[k]);
    const int32_t p40 = crossing(c1, L6), j1 = M1(p40), j2 = M1(p41), j3 = M1(p42), j4 = M1(p43);
    // A gusset narrower than the hub rounds its sides into the hub's circle. One as wide as the hub
    // or wider stands out beside it up to the axis, where its top meets the web; at the hub's end
    // its face rises from the lower slot's side, the edge running from its side to the hub's circle.
    const bool gussetOut = V(20) >= V(18);
    const int32_t p45 = gussetOut ? P(V(20) / 2, a - V(17) / 2) : crossing(L7, line(t[14], t[11])), j5 = M1(p45);
    const int32_t j6 = gussetOut ? M1(p44) : 0, j7 = gussetOut ? M1(p6) : 0;
    // IVSYSD2KTO keeps the hub's arcs beside the gusset out of the groups: only their fillets show.
    int32_t k1 = 0, k2 = 0;
    if (!ring && !gussetOut) {
        k1 = arc(V(18) / 2, p45, t[13], N);
        k2 = arc(V(18) / 2, t[12], j5, N);
    }
    // The holes' normals, made before the groups that draw their circles.
    // Each hole by the number of the head in it (as the models number them); only the heads that
    // stand on the plate are drawn, with their holes and centre lines.
    const std::pair<int32_t, int> atHead[] = {{p15, 7}, {p17, 8}, {h1, 9},  {h2, 10},  {p19, 3},
                                              {p21, 4}, {p25, 5}, {p23, 6}, {p46, 11}, {p48, 12}};
    auto stands = [&](int k) { return (k <= 10 || V(62) >= 60) && anyHeadStands(heads, {k}); };
    std::vector<int32_t> holes;
    for (auto [h, k] : atHead)
        if (stands(k)) holes.push_back(normalAt(h));

    const int32_t outline = openGroup();
    polygon({q4, m6, m7, p7, p8, q2});
    if (boss)
        polygon({q1, p9, p10, p11, p12, m2, m3, m4, m5, q3});
    else
        polygon({q1, p9, p10, m4, m5, q3});
    if (hubOut) {
        arc(V(18) / 2, q2, q1, N);
        arc(V(18) / 2, q3, q4, N);
    }
    closeGroup(outline);
    const int32_t edges = openGroup();
    if (boss) line(p11, m3);
    if (hubOut && (view == 4 || !ring)) {
        line(q2, q1);
        line(q3, q4);
    }
    if (view == 5) {
        for (int32_t n : holes) circle(V(61) / 2, n);
        line(p40, p11);
        line(m3, j1);
        if (ring && !gussetOut) {
            k1 = arc(V(18) / 2, p45, t[13], N);
            k2 = arc(V(18) / 2, t[12], j5, N);
        }
        const int32_t s1 = gussetOut ? line(j6, j4) : line(j5, j4);
        line(j4, j3);
        const int32_t s3 = line(j3, j2), s4 = line(j2, p41), s5 = line(p41, p42);
        line(p42, p43);
        const int32_t s7 = line(p43, gussetOut ? p44 : p45);
        const double foot = gussetFootFillet(V);
        fillet(s3, s4, foot);
        fillet(s4, s5, foot);
        if (gussetOut) {
            line(p45, t[13]);
            line(t[12], j5);
            if (V(20) > V(18)) {
                line(p44, p6);
                line(j7, j6);
            }
        } else {
            fillet(k2, s1, V(24));
            fillet(s7, k1, V(24));
        }
    }
    closeGroup(edges);
    std::vector<int32_t> groups{outline, edges};
    if (view == 5) {
        for (auto [x, k] : {std::pair{p29, 2}, {p30, 1}}) {
            if (!stands(k)) continue;
            double d1 = 1.25 * V(37), d2 = 0.0001, sw = 0.6 * V(37);
            int32_t none = 0, hex = 0, at0 = x;
            HEX_END_VIEW_3CIR(&d1, &d2, &sw, &at0, &none, &F, &W, &W, &hex);
            groups.push_back(hex);
        }
    } else {
        centreLine(R, 1.1 * V(11) / 2, 0, 1);
        centreLine(p5, 0, 1.05 * rise / 2, 3);
    }
    if (ring) {
        double a4 = V(53), a5 = V(55), a6 = V(56), a7 = V(57), a8 = V(58), a9 = V(59);
        int32_t at0 = p3;
        IVSYVS2KT_VIEW45(&at0, &W, &F, &a4, &a5, &a6, &a7, &a8, &a9);
    }
    silhouette(outline);
    fixAll(groups);
    frame.raise();
    if (view == 5) {
        // The jaws' end face; the jaws' tops each the short way round on their circle.
        const double r1 = V(18) / 2, r2 = V(19) / 2;
        const int32_t face = openGroup();
        const Jaws jaws = jawsAgainstHub(V(18), V(19));
        if (jaws == Jaws::kNone) {
            circle(r1, N);
        } else if (jaws == Jaws::kInside) {
            crossFace({t[1], t[2], t[3], t[4]}, {t[5], t[6], t[7], t[8]}, {t[12], t[11], t[10], t[9]},
                      {t[13], t[14], t[15], t[16]}, r1, r2, N);
        } else {
            arc(r1, t[1], t[5], N);
            line(t[5], t[6]);
            arc(r2, t[7], t[6], N);
            line(t[7], t[8]);
            arc(r1, t[8], t[9], N);
            line(t[9], t[10]);
            arc(r2, t[11], t[10], N);
            line(t[11], t[12]);
            arc(r1, t[12], t[13], N);
            line(t[13], t[14]);
            arc(r2, t[15], t[14], N);
            line(t[15], t[16]);
            arc(r1, t[16], t[4], N);
            line(t[4], t[3]);
            arc(r2, t[2], t[3], N);
            line(t[2], t[1]);
        }
        closeGroup(face);
        centreLine(p1, 1.1 * V(18) / 2, 0, 1);
        centreLine(p5, 0, 1.05 * rise / 2, 3);
        for (auto [hole, k] : {std::pair{p15, 7}, {p17, 8}, {p19, 3}, {p21, 4}, {p23, 6}, {p25, 5}, {h1, 9}, {h2, 10}})
            if (stands(k)) centreLine(hole, 1.3 * V(61) / 2, 1.3 * V(61) / 2, 2);
        for (auto [hole, k] : {std::pair{p46, 11}, {p48, 12}})
            if (stands(k)) centreLine(hole, 1.3 * V(61) / 2, 1.3 * V(61) / 2, 2);
        for (auto [x, k] : {std::pair{p29, 2}, {p30, 1}})
            if (stands(k)) centreLine(x, 1.6 * V(37) / 2, 1.6 * V(37) / 2, 2);
        silhouette(face);
        fix(face);
    }
    frame.finish();
}

}  // namespace tivrend::sy::sd
