// IVSYVS1KT top view (3) and bottom view (6), drawn from the origin O: 2D y is the part's -z, so
// the lug lies at negative y from above and at positive y from below. Both views share one set of
// points; the top view adds the boss, the web, the pad, the third large screw and the ring
// attachment, the bottom view the rib and the foot.
#include <cmath>
#include <cstdint>
#include <utility>

#include "draw2d.h"
#include "kg_view.h"
#include "tivrend/shared2d.h"
#include "vs.h"

namespace tivrend::sy::vs {

namespace {
using draw2d::mirror;
using kg::fillet;
}  // namespace

// Also handed the rib's end (RibEnd), which says whether there is a rib.
const std::initializer_list<int32_t> vs1::kView36Values{
    FlangeWidth, HousingHeight, BlockWidth, BlockEndWidth, RibWidth,     FootWidth,    RibBaseHeight,
    LugOuterZ,   TotalLength,   LugEndGap,  BossDiameter,  CornerRadius, BossPosition, WebEnd,
    PadEndGap,   HousingLength, PadWidth,   BigScrewSize,  BigScrew3Gap, BigScrew3Z,   BossHeight,
    RingValue1,  RingValue3,    RingValue7, RibEnd};

void IVSYVS1KT_VIEW36(int32_t* width, int32_t* font, int32_t* point, int32_t* view, const Values& V) {
    using namespace vs1;
    const int32_t O = *point, W = *width, F = *font;
    const bool top = *view == 3;
    kg::ViewFrame frame(W, F);
    const double tl = V(TotalLength), hl = V(HousingLength), bw = 0.5 * V(BlockWidth), fw = 0.5 * V(FlangeWidth);
    const double r = V(CornerRadius), lugEnd = tl - V(LugEndGap), bd = 0.5 * V(BossDiameter);
    const double bp = V(BossPosition), be = 0.5 * V(BlockEndWidth), ribStart = tl - V(RibBaseHeight);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t P1 = pt(tl, 0);
    const int32_t A = draw2d::line(O, P1);
    const int32_t P2 = pt(0.5 * tl, 0), P3 = pt(bp, 0), normal = draw2d::normalAt(P3);
    const int32_t P5 = pt(tl, bw), P6 = pt(lugEnd, bw), P7 = pt(lugEnd, V(LugOuterZ)), P8 = pt(hl, V(LugOuterZ));
    const int32_t P9 = pt(hl, bw), P10 = pt(hl, fw), P11 = pt(0, fw);
    const int32_t P12 = mirror(P11, A), P13 = mirror(P10, A), P14 = mirror(P9, A), P15 = mirror(P8, A);
    const int32_t P16 = mirror(P7, A), P17 = mirror(P6, A), P18 = mirror(P5, A);
    const int32_t P19 = pt(hl, fw - r), P20 = mirror(P19, A);
    const int32_t P21 = pt(hl, be), P22 = pt(tl, be), P23 = mirror(P21, A), P24 = mirror(P22, A);
    const int32_t P25 = pt(ribStart, 0.5 * V(RibWidth)), P26 = pt(hl, 0.5 * V(RibWidth));
    const int32_t P27 = pt(hl, 0.5 * V(FootWidth)), P28 = pt(ribStart, 0.5 * V(FootWidth));
    const int32_t P29 = mirror(P26, A), P30 = mirror(P25, A), P31 = mirror(P28, A), P32 = mirror(P27, A);
    const int32_t P33 = pt(hl, bd), P34 = pt(bp + bd + 0.5 * r, bd), P35 = pt(V(WebEnd), bd);
    const int32_t P36 = mirror(P33, A), P37 = mirror(P34, A), P38 = mirror(P35, A);
    const double padEnd = tl - V(PadEndGap);
    const int32_t P39 = pt(padEnd, bd), P40 = pt(padEnd, V(PadWidth)), P41 = pt(hl, V(PadWidth));
    const int32_t P42 = pt(tl - V(BigScrew3Gap), V(BigScrew3Z));
    const int32_t C1 = draw2d::line(P9, P10), C2 = draw2d::line(P13, P14), C3 = draw2d::line(P21, P10),
                  C4 = draw2d::line(P13, P23);

    // The outline: block end, housing, and the sides with the lug on the side it is seen on.
    const int32_t G1 = draw2d::openGroup();
    draw2d::line(P18, P5);
    const int32_t L1011 = draw2d::line(P10, P11);
    draw2d::line(P11, P12);
    const int32_t L1213 = draw2d::line(P12, P13);
    if (top) {
        const int32_t a = draw2d::line(P5, P9), b = draw2d::line(P9, P10), c = draw2d::line(P13, P15),
                      d = draw2d::line(P15, P16), e = draw2d::line(P16, P17);
        draw2d::line(P17, P18);
        fillet(a, b, r);
        fillet(b, L1011, r);
        fillet(L1213, c, r);
        fillet(c, d, r);
        fillet(d, e, r);
    } else {
        draw2d::line(P5, P6);
        const int32_t a = draw2d::line(P6, P7), b = draw2d::line(P7, P8), c = draw2d::line(P8, P10),
                      d = draw2d::line(P13, P14), e = draw2d::line(P14, P18);
        fillet(a, b, r);
        fillet(b, c, r);
        fillet(c, L1011, r);
        fillet(L1213, d, r);
        fillet(d, e, r);
    }
    draw2d::closeGroup(G1);

    // The inner lines: the block's end-face edges, then the lug's root and the boss and web from
    // above, or the lug's root, the front face, the rib and the foot from below.
    const int32_t G2 = draw2d::openGroup();
    const int32_t e1 = draw2d::line(P22, P21), e2 = draw2d::line(P23, P24);
    fillet(e1, C3, r);
    fillet(C4, e2, r);
    if (top) {
        fillet(C2, draw2d::line(P14, P17), r);
        if (vs1WithBoss(V)) draw2d::restyle({draw2d::circle(bd, normal)}, 2, 1);
        // The web seen from above, as the front view places it against the housing's face: from the
        // face to its end on the block's top, its sloped edge meeting the housing's top at P34;
        // hanging from the top beyond the face, to P34 alone; standing below the top, to its end,
        // with the housing's top edge across it; held by the housing, none.
        const WebSlope slope = webSlope(V(WebEnd), bp + bd + 0.7 * r, hl);
        if (slope == WebSlope::Inside) {
            draw2d::line(P20, P19);
        } else {
            const bool hangs = slope == WebSlope::FromFace;
            const int32_t a = draw2d::line(P20, P36), b = draw2d::line(P36, hangs ? P37 : P38);
            if (slope == WebSlope::UnderTop)
                draw2d::line(P36, P33);
            else
                draw2d::line(P37, P34);
            if (!hangs) draw2d::restyle({draw2d::line(P38, P35)}, 2, 1);
            const int32_t c = draw2d::line(hangs ? P34 : P35, P33), d = draw2d::line(P33, P19);
            fillet(a, b, r);
            fillet(c, d, r);
        }
    } else {
        fillet(draw2d::line(P6, P9), C1, r);
        draw2d::line(P19, P20);
        // The rib with its foot, where the models build it (vs1WithRib): from the face to
        // RibBaseHeight before the block's end.
        if (vs1WithRib(V)) {
            draw2d::polygon({P29, P30, P25, P26});
            draw2d::line(P28, P27);
            draw2d::line(P32, P31);
        }
    }
    draw2d::closeGroup(G2);
    draw2d::silhouette(G1);
    kg::fixAll({G1, G2});
    frame.raise();

    // The pad from above, unless it ends on the housing's front face (a pad of no length is none);
    // from below an empty group, never drawn.
    const int32_t G3 = draw2d::openGroup();
    const bool pad = top && std::fabs(padEnd - hl) > 1e-9 * std::fabs(hl);
    if (pad) {
        const int32_t a = draw2d::line(P39, P40), b = draw2d::line(P40, P41), c = draw2d::line(P41, P33),
                      d = draw2d::line(P33, P39);
        fillet(a, b, r);
        fillet(c, d, r);
    }
    draw2d::closeGroup(G3);
    int32_t H = 0;
    if (top) {
        int32_t zero = 0, w = W, f = F, p = P42, ring = P3;
        double D = 1.25 * V(BigScrewSize), d = 0.0001, s = 0.5 * V(BigScrewSize);
        HEX_END_VIEW_3CIR(&D, &d, &s, &p, &zero, &f, &w, &w, &H);
        double Dr = V(RingValue1), L = V(RingValue3), c = V(RingValue7);
        IVSYVS2KT_VIEW3(&ring, &w, &f, &Dr, &L, &c);
    }
    draw2d::centreLine(P2, 1.05 * tl / 2, 0.0, 1);
    if (top) {
        const double cross = 1.6 * V(BigScrewSize) / 2;
        draw2d::centreLine(P42, cross, cross, 2);
        if (pad) draw2d::silhouette(G3);
        kg::fixAll({G3, H});
    }
}

}  // namespace tivrend::sy::vs
