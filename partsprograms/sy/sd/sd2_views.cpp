// The side views 2 and 7 (7 drawn along -x) and the views from above (3) and below (6) of the SD2
// families, in IVSYSD2KT's numbering of the values: the body, the neck of the hub (V33) from the
// body's face to the hub's end piece (V18, V32 long), the gusset below and the web above it up to
// the boss. The outline is group 1 and a silhouette, the inner edges group 2; the screws one view
// value higher.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "sd.h"
#include "sd_foot_fillets.h"
#include "sd_view_frame.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy::sd {

using namespace tivrend::draw2d;

// Draws view 2 with side = 1 and view 7 with side = -1. The sign enters only through s in P, which
// turns x round and leaves y alone, so one set of points serves both views.
void sd2Side(const char* routine, int32_t R, int32_t W, int32_t F, int side, const Values& V, bool ring,
             int32_t heads) {
    // Has to come before h below, whose square root has no real value once V(17) exceeds V(18).
    checkSlots(routine, V(17), V(18));
    const double s = side, a = V(16) - V(15), top = V(12) - V(15);
    // h is the height above the axis where a slot's side, V(17)/2 off centre, meets the hub's
    // circle, and k lies 70% of the way from h to V(17)/2. With V(18) = 50 and V(17) = 30, h =
    // sqrt(625 - 225) = 20 and k = 20 + 0.7 (15 - 20) = 16.5.
    const double h = std::sqrt(V(18) * V(18) / 4 - V(17) * V(17) / 4), k = h + 0.7 * (V(17) / 2 - h);
    const double end = V(23) - V(32);
    ViewFrame frame(W, F, 2);
    auto P = [&](double x, double y) { return at(R, s * x, y); };
    const int32_t p1 = P(0, a), p2 = P(V(23), a), p3 = P(V(23) / 2, a), p4 = P(V(23), a + V(18) / 2),
                  p5 = P(V(25), a + V(18) / 2), p6 = P(V(29) + V(26) / 2 + V(24), top), p7 = P(V(29) + V(26) / 2, top),
                  p8 = P(V(29) + V(53) / 2, a + V(30)), p9 = P(V(29), a + ringSeat(V)),
                  p10 = P(V(29) - V(53) / 2, a + V(30)), p11 = P(V(29) - V(26) / 2, top), p12 = P(0, top),
                  p13 = P(0, -V(15)), p14 = P(V(34), -V(15)), p15 = P(V(34), a - V(22)), p16 = P(V(28), a - V(18) / 2),
                  p17 = P(V(23), a - V(18) / 2), p18 = P(V(34), top), p19 = P(end, a + V(18) / 2),
                  p20 = P(end, a + V(17) / 2), p21 = P(V(23), a + V(17) / 2), p22 = P(end, a + k),
                  p23 = P(V(23), a + k), p24 = P(end, a + h), p25 = P(V(23), a + h), p26 = P(V(34), a - V(33) / 2),
                  p27 = P(end, a - V(33) / 2);
    const int32_t A = line(p1, p2);
    // The slot lines and the end piece's edge are computed above the axis only; their lower ends
    // are reflections in A, the hub's axis.
    const int32_t m1 = mirror(p20, A), m2 = mirror(p21, A), m3 = mirror(p22, A), m4 = mirror(p23, A),
                  m5 = mirror(p24, A), m6 = mirror(p25, A), m7 = mirror(p19, A);

    const int32_t outline = openGroup();
    line(p4, p5);
    const int32_t l2 = line(p5, p6), l3 = line(p6, p7);
    // The web's top edge has a corner to round only while the body's top is higher than the hub's:
    // with V(16) = 50 and V(18) = 80 that takes V(12) above 90.
    if (V(12) > V(16) + V(18) / 2) fillet(l2, l3, V(24));
    // A boss of no height leaves the body's top straight from the web to the plate's back.
    const bool boss = bossStands(V);
    // Both polygons run from p7 round the back and the gusset to p4, where the first line of the
    // group began, and so close the outline.
    if (boss)
        polygon({p7, p8, p10, p11, p12, p13, p14, p15, p16, p17, p4});
    else
        polygon({p7, p12, p13, p14, p15, p16, p17, p4});
    closeGroup(outline);
    const int32_t edges = openGroup();
    if (boss) line(p7, p11);
    line(p18, p15);
    line(p5, p19);
    line(p21, p20);
    line(m2, m1);
    restyle({line(p23, p22), line(p25, p24), line(m4, m3), line(m6, m5)}, 2, 1);
    line(p19, m7);
    line(m7, p16);
    line(p26, p27);
    closeGroup(edges);

    // Centred on the hub's length and 5% longer: for V(23) = 100 it runs from x = -2.5 to 102.5.
    centreLine(p3, 1.05 * V(23) / 2, 0, 1);
    sideViewFront(V, 2, R, side, p9, outline, edges, ring, W, F, frame, heads);
}

// The caller decides whether the boss stands; the parameter hides the function bossStands that
// sd2Side calls, so that function cannot be called by its plain name in here.
void sd2Plan(const char*, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring, bool bossStands,
             int32_t heads) {
    const double end = V(23) - V(32);
    ViewFrame frame(W, F, 2);
    auto P = [&](double x, double y) { return at(R, x, y); };
    const int32_t p1 = P(V(23), 0), p2 = P(V(23) / 2, 0), p3 = P(V(23), V(18) / 2), p4 = P(end, V(18) / 2),
                  p5 = P(end, V(33) / 2), p6 = P(V(34), V(33) / 2), p7 = P(V(34), V(11) / 2), p8 = P(0, V(11) / 2),
                  p9 = P(V(29), 0), p11 = P(V(28), V(20) / 2), p12 = P(V(34), V(20) / 2), p13 = P(V(28), V(21) / 2),
                  p14 = P(V(34), V(21) / 2), p15 = P(end, V(20) / 2), p16 = P(V(34), V(26) / 2),
                  p17 = P(V(29) + V(26) / 2 + V(24) / 2, V(26) / 2), p18 = P(V(29) + V(26) / 2 - V(24) / 2, V(26) / 2),
                  p19 = P(V(25), V(26) / 2), p20 = P(end, V(26) / 2);
    // The points above have y >= 0 for values that are not negative; the other half comes from
    // reflection in this axis through R.
    const int32_t A = line(R, p1);
    auto M = [&](int32_t p) { return mirror(p, A); };
    const int32_t m1 = M(p8), m2 = M(p7), m3 = M(p6), m4 = M(p5), m5 = M(p4), m6 = M(p3);
    const int32_t m7 = M(p12), m8 = M(p11), m9 = M(p13), m10 = M(p14), m11 = M(p15);
    const int32_t m12 = M(p16), m13 = M(p17), m14 = M(p18), m15 = M(p19), m16 = M(p20);
    const int32_t N = normalAt(p9);
    const bool narrowHub = V(33) < V(11);
    // The rounding of the plate's front corners may not use more of the face than the neck leaves
    // free. With V(11) = 100, V(33) = 90 and V(31) = 8, 45 + 8 passes 50, so r = 5; with V(33) =
    // 80 it stays 8.
    const double r = V(33) / 2 + V(31) <= V(11) / 2 ? V(31) : V(11) / 2 - V(33) / 2;
    const int32_t e2 = line(p7, p8), e3 = line(m1, m2);
    line(m2, p7);

    const int32_t outline = openGroup();
    line(m6, p3);
    line(p3, p4);
    line(p4, p5);
    const int32_t c = line(p6, p7);
    line(p8, m1);
    const int32_t d = line(m2, m3);
    line(m4, m5);
    line(m5, m6);
    if (narrowHub) {
        const int32_t n1 = line(p7, p8), n2 = line(m1, m2);
        line(p5, p6);
        line(m3, m4);
        fillet(c, n1, r);
        fillet(n2, d, r);
    } else {
        line(p5, p8);
        line(m1, m4);
    }
    closeGroup(outline);

    const int32_t edges = openGroup();
    // From above the web and the boss interrupt the inner edges, from below the gusset does.
    if (view == 3) {
        line(p20, p5);
        line(m4, m16);
        if (bossStands) {
            restyle({circle(V(26) / 2, N)}, 2, 1);
            if (!ring) circle(V(53) / 2, N);
        }
        restyle({polygon({m14, m15, p19, p18})}, 2, 1);
        const int32_t g1 = line(m12, m13), g2 = line(m13, p17), g3 = line(p17, p16);
        // The end piece's edge crosses the web's width only where the web's top edge meets the hub
        // before it: with end = 80 it is drawn for V(25) = 70 and left out for 85.
        if (end > V(25)) line(p20, m16);
        int32_t b1 = 0, b2 = 0;
        if (narrowHub) {
            b1 = line(m3, m12);
            b2 = line(p16, p6);
        } else {
            b1 = line(m2, m12);
            b2 = line(p16, p7);
            fillet(b2, e2, V(31));
            fillet(e3, b1, V(31));
        }
        // The second argument is the length of b1 and of b2, the face left on either side of the
        // web: (80 - 50) / 2 = 15 for V(33) = 80 and V(26) = 50. From here to the end of the
        // block, end is a fillet radius and hides the x of the end piece's edge.
        const double root = webRootFillet(V, ((narrowHub ? V(33) : V(11)) - V(26)) / 2), end = bossFootFillet(V);
        fillet(b1, g1, root);
        fillet(g1, g2, end);
        fillet(g2, g3, end);
        fillet(g3, b2, root);
    } else {
        line(p15, p5);
        line(m4, m11);
        // Left open at the plate's face, which the line between m3 and p6 or b3 supplies.
        polygon({m7, m8, p11, p12});
        line(p13, p14);
        line(m10, m9);
        if (narrowHub) {
            line(m3, p6);
        } else {
            const int32_t b3 = line(m2, p7);
            fillet(b3, e2, V(31));
            fillet(e3, b3, V(31));
        }
    }
    closeGroup(edges);

    planViewFront(V, 2, R, view, p9, p2, {outline, edges}, ring, bossStands, W, F, frame, heads);
}

}  // namespace tivrend::sy::sd
