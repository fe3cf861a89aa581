// The side views 2 and 7 (7 drawn along -x) and the views from above (3) and below (6) of the SD3
// families, in IVSYSD3KT's numbering of the values: the plate V32 thick, the hub V30 long ending at
// x = V22 with the flats V17 of its jaws' slots, the neck and cheeks between plate and hub, the
// gusset below down to V21 under the axis and the web above up to the boss V25 at x = V27 with its
// top V28 above the axis. The outline is group 1 and a silhouette, the inner edges group 2; the
// screws one view value higher.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "sd.h"
#include "sd3.h"
#include "sd_small_routines.h"
#include "sd_view_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy::sd {

namespace {

using namespace tivrend::draw2d;

// The slots' flats seen from the side: h where the flats V17 meet the hub V18, k 70 per cent of the
// way from h out to the flat.
struct Flats {
    double h, k;
};
Flats flats(const char* routine, double V17, double V18) {
    checkSlots(routine, V17, V18);
    const double h = std::sqrt(V18 * V18 / 4 - V17 * V17 / 4);
    return {h, h + 0.7 * (V17 / 2 - h)};
}

// A screw seen from the side at S: along +x with its axis line reaching back over the plate, or
// along -x (side < 0).
void sd3Screw(int32_t S, int32_t W, int32_t F, int side, const Values& V) {
    int32_t p = S, w = W, f = F;
    double length = V(51), diameter = V(52), behind = V(32);
    if (side > 0)
        CYL_SIDE_VIEW_EXT(&p, &w, &f, &length, &diameter, &behind);
    else
        SIL_RECT_REAR_AXIS(&p, &w, &f, &length, &diameter, &behind);
}

}  // namespace

void sd3Side(const char* routine, int32_t R, int32_t W, int32_t F, int side, const Values& V, bool ring,
             int32_t heads) {
    const auto [h, k] = flats(routine, V(17), V(18));
    const double s = side, a = V(16) - V(15), top = V(12) - V(15), j = (V(18) / 2 + V(17) / 2) / 2;
    const double e = V(28) - (V(25) / 2 - V(44) / 2), end = V(22) - V(30);
    ViewFrame frame(W, F, 2);
    auto P = [&](double x, double y) { return at(R, s * x, y); };
    // The boss's flanks end on the top edge, on the hub's edge or e above the axis.
    const double flank = a + e < top ? top : e < V(18) / 2 ? a + V(18) / 2 : a + e;
    const int32_t p1 = P(0, a), p2 = P(V(22), a), p3 = P(V(22) / 2, a), p4 = P(V(22), a + V(18) / 2),
                  p5 = P(V(27) + V(25) / 2, flank), p6 = P(V(27) - V(25) / 2, flank),
                  p7 = P(V(27) + V(44) / 2, a + V(28)), p8 = P(V(27), a + V(28)), p9 = P(V(27) - V(44) / 2, a + V(28)),
                  p10 = P(V(54), top), p11 = P(0, top), p12 = P(0, -V(15)), p13 = P(V(32), -V(15)),
                  p14 = P(V(32), a - V(21)), p15 = P(V(22), a - V(18) / 2), p16 = P(V(24), a + V(18) / 2),
                  p17 = P(V(32), top), p18 = P(end, a + V(18) / 2), p19 = P(end, a + V(17) / 2),
                  p20 = P(V(22), a + V(17) / 2), p21 = P(end, a + k), p22 = P(V(22), a + k), p23 = P(end, a + h),
                  p24 = P(V(22), a + h), p25 = P(V(32), a - j), p26 = P(end, a - j), p27 = P(V(32), a + V(31) - j),
                  p28 = P(end, a + V(31) - j);
    const int32_t A = draw2d::line(p1, p2);
    const int32_t m19 = mirror(p19, A), m20 = mirror(p20, A), m21 = mirror(p21, A), m22 = mirror(p22, A),
                  m23 = mirror(p23, A), m24 = mirror(p24, A), m18 = mirror(p18, A);
    // Each row's two heads lie behind one another; the fifth screw is head 12 in view 2, head 11 in
    // view 7 (whose value the root hands over in the place of V55).
    std::vector<int32_t> screws;
    const std::pair<double, int32_t> rows[] = {
        {V(40), headBits({7, 8})}, {V(38), headBits({6, 9})}, {-V(35), headBits({5, 10})}, {-V(39), headBits({3, 4})}};
    for (const auto& [y, row] : rows)
        if (heads & row) screws.push_back(P(V(32), a + y));
    if (V(53) >= 60 && anyHeadStands(heads, {side > 0 ? 12 : 11})) screws.push_back(P(V(32), a - 0.99 * V(55)));

    const int32_t outline = draw2d::openGroup();
    polygon({p16, p5, p7, p9, p6, p10, p11, p12, p13});
    draw2d::line(p13, p14);
    draw2d::line(p14, p15);
    polygon({p15, p4, p16});
    closeGroup(outline);
    const int32_t edges = draw2d::openGroup();
    draw2d::line(p5, p6);
    draw2d::line(p14, p17);
    draw2d::line(p16, p18);
    draw2d::line(p17, p10);
    draw2d::line(p20, p19);
    draw2d::line(m20, m19);
    draw2d::line(p22, p21);
    draw2d::line(m22, m21);
    restyle({draw2d::line(p24, p23), draw2d::line(m24, m23)}, 2, 1);
    draw2d::line(p18, m18);
    draw2d::line(m18, p15);
    draw2d::line(p25, p26);
    draw2d::line(p27, p28);
    draw2d::line(p26, m18);
    closeGroup(edges);

    centreLine(p3, 1.05 * V(22) / 2, 0, 1);
    if (ring) {
        double a4 = V(44), a5 = V(45), a6 = V(46), a7 = V(47), a8 = V(48), a9 = V(49);
        int32_t at0 = p8;
        IVSYVS2KT_VIEW27(&at0, &W, &F, &a4, &a5, &a6, &a7, &a8, &a9);
    }
    silhouette(outline);
    fixAll({outline, edges});
    frame.raise();
    for (int32_t S : screws) sd3Screw(S, W, F, side, V);
    frame.finish();
}

void sd3Plan(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring,
             int32_t heads) {
    const auto [h, k] = flats(routine, V(17), V(18));
    const double end = V(22) - V(30), bossEnd = V(27) + V(25) / 2;
    const bool longWeb = V(24) > bossEnd;
    ViewFrame frame(W, F, 2);
    auto P = [&](double x, double y) { return at(R, x, y); };
    const int32_t u1 = P(V(22), 0), u2 = P(V(22) / 2, 0), u7 = P(V(27), 0);
    const int32_t B = draw2d::line(R, u1);
    auto M = [&](int32_t p) { return mirror(p, B); };
    const int32_t u3 = P(V(22), V(18) / 2), u4 = P(end, V(18) / 2), u5 = P(V(26), V(11) / 2), u6 = P(0, V(11) / 2);
    const int32_t m6 = M(u6), m5 = M(u5), m4 = M(u4), m3 = M(u3);
    const int32_t u9 = P(end, V(20) / 2), u10 = P(V(32), V(20) / 2), u11 = P(V(22), V(20) / 2);
    const int32_t m9 = M(u9), m10 = M(u10), m11 = M(u11);
    const int32_t u12 = P(V(32), V(11) / 2), m12 = M(u12), u13 = P(V(32), V(25) / 2), m13 = M(u13),
                  u14 = P(end, V(25) / 2), m14 = M(u14);
    const int32_t u15 = P(end, V(17) / 2), u16 = P(V(22), V(17) / 2), u17 = P(end, k), u18 = P(V(22), k),
                  u19 = P(end, h), u20 = P(V(22), h), u21 = P(V(32), V(52) / 2 + V(42)),
                  u22 = P(end, V(52) / 2 + V(42));
    const int32_t m15 = M(u15), m16 = M(u16), m17 = M(u17), m18 = M(u18), m19 = M(u19), m20 = M(u20), m21 = M(u21),
                  m22 = M(u22);
    const int32_t u23 = P(end, V(11) / 2), m23 = M(u23);
    const int32_t u24 = P(V(54), V(25) / 2), u25 = P(V(27) - V(25) / 2, V(25) / 2), u26 = P(bossEnd, V(25) / 2),
                  u27 = P(longWeb ? V(24) : bossEnd, V(25) / 2);
    const int32_t m24 = M(u24), m25 = M(u25), m26 = M(u26), m27 = M(u27);
    const int32_t Vz = normalAt(u7);
    // The plate's sides: construction lines that the fillets of view 6 are made against.
    const int32_t a = draw2d::line(u12, u6), b = draw2d::line(m6, m12);
    // The screws V43 either side of the middle each stand for the heads in their column (11 and 12
    // built from size 60 on), the others for one head each: view 6 sees heads 3 and 4, view 3 heads
    // 8 and 7.
    const std::pair<double, int32_t> columns[] = {{V(43), headBits({9, 10, 12})},
                                                  {-V(43), headBits({6, 5, 11})},
                                                  {view == 6 ? V(37) : V(42), headBits({view == 6 ? 3 : 8})},
                                                  {view == 6 ? -V(36) : -V(41), headBits({view == 6 ? 4 : 7})}};
    std::vector<int32_t> screws;
    for (const auto& [y, column] : columns)
        if (heads & column) screws.push_back(P(V(32), y));

    const int32_t outline = draw2d::openGroup();
    polygon({u3, u4, u5, u6, m6, m5, m4, m3, u3});
    closeGroup(outline);
    const int32_t edges = draw2d::openGroup();
    draw2d::line(u15, u16);
    draw2d::line(u17, u18);
    draw2d::line(m15, m16);
    draw2d::line(m17, m18);
    restyle({draw2d::line(u19, u20), draw2d::line(m19, m20)}, 2, 1);
    const int32_t l21 = draw2d::line(u21, u22), m21l = draw2d::line(m21, m22);
    if (view == 3) {
        circle(V(25) / 2, Vz);
        if (!ring) circle(V(44) / 2, Vz);
        draw2d::line(u13, u12);
        draw2d::line(m12, m13);
        draw2d::line(u14, u4);
        draw2d::line(m4, m14);
        restyle({l21, m21l}, 2, 1);
        draw2d::line(u23, u5);
        draw2d::line(m5, m23);
        draw2d::line(m24, m27);
        draw2d::line(u27, u24);
        draw2d::line(m26, u26);
        draw2d::line(u25, m25);
        if (longWeb) restyle({draw2d::line(m27, u27)}, 2, 1);
        restyle({draw2d::line(u24, m24)}, 2, 1);
    } else {
        const int32_t c = draw2d::line(m12, u12);
        draw2d::line(u9, u4);
        draw2d::line(m4, m9);
        draw2d::line(u10, u11);
        draw2d::line(m11, m10);
        draw2d::fillet(c, a, V(29));
        draw2d::fillet(b, c, V(29));
    }
    closeGroup(edges);
    std::vector<int32_t> groups{outline, edges};
    if (view == 3 && !ring) {
        double core = 0.8 * V(33), nominal = V(33);
        int32_t both = 2, thin = 2, thread = 0, at0 = u7;
        THREAD_END_VIEW(&at0, &core, &nominal, &both, &F, &W, &thin, &thread);
        groups.push_back(thread);
    }
    centreLine(u2, 1.05 * V(22) / 2, 0, 1);
    silhouette(outline);
    fixAll(groups);
    frame.raise();
    for (int32_t S : screws) sd3Screw(S, W, F, 1, V);
    if (view == 3 && ring) {
        double a4 = V(44), a5 = V(46), a6 = V(50);
        int32_t at0 = u7;
        IVSYVS2KT_VIEW3(&at0, &W, &F, &a4, &a5, &a6);
    }
    frame.finish();
}

}  // namespace tivrend::sy::sd
