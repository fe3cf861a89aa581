// IVSYVS1KT front view (2), rear view (7) and side views (4, 5), drawn from the block's centre R.
// The rear view is the front view with x negated, its lug replaced by two lines; the side views
// see the part's -z along x, the lug at negative x, and only view 5 draws the block, the screws,
// the lug, the web and the rib.
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "kg_view.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"
#include "vs.h"

namespace tivrend::sy::vs {

namespace {

using draw2d::mirror;
using draw2d::polygon;

// The ring attachment seen from the front or the rear, standing at p.
void vs1RingFromFront(int32_t p, int32_t W, int32_t F, const Values& V) {
    using namespace vs1;
    int32_t at = p, w = W, f = F;
    double b = V(RingValue1), d = V(RingValue2), D = V(RingValue3), h = V(RingValue4), c = V(RingValue5),
           H = V(RingValue6);
    IVSYVS2KT_VIEW27(&at, &w, &f, &b, &d, &D, &h, &c, &H);
}

// The lug's corners seen from the front, P28 to P35.
template <class Point>
std::vector<int32_t> lugCorners(Point pt, const Values& V) {
    using namespace vs1;
    const double half = 0.5 * V(BlockHeight), tl = V(TotalLength), hl = V(HousingLength);
    const double yl = -half + V(LugBottom), lugMid = yl + 0.5 * V(LugHeight), lugEnd = tl - V(LugEndGap);
    const double top = lugMid + 0.5 * V(LugTopHeight), bottom = lugMid - 0.5 * V(LugTopHeight);
    return {pt(hl, yl),      pt(lugEnd, yl), pt(hl, yl + V(LugHeight)), pt(lugEnd, yl + V(LugHeight)), pt(hl, top),
            pt(lugEnd, top), pt(hl, bottom), pt(lugEnd, bottom)};
}

// Seen from the rear: the pad's end and the line below the block's side zone.
std::vector<int32_t> hiddenPadEnds(int32_t R, const Values& V) {
    using namespace vs1;
    const double half = 0.5 * V(BlockHeight), side = 0.5 * V(BlockSideHeight), tl = V(TotalLength),
                 hl = V(HousingLength), pad = V(PadEndGap) - tl;
    return {draw2d::at(R, pad, half), draw2d::at(R, pad, side), draw2d::at(R, -hl, side - hl),
            draw2d::at(R, -tl, side - hl)};
}

// The front view (sign 1) or the rear view (sign -1): every x offset times the sign.
void frontOrRear(int32_t W, int32_t F, int32_t R, const Values& V, double sign) {
    using namespace vs1;
    kg::ViewFrame frame(W, F);
    const double yb = -0.5 * V(BlockHeight) - V(BlockBase), yt = yb + V(HousingHeight);
    const double half = 0.5 * V(BlockHeight);
    const double side = 0.5 * V(BlockSideHeight), tl = V(TotalLength), hl = V(HousingLength);
    const double bp = V(BossPosition), top = yb + V(BossHeight);
    auto pt = [R, sign](double x, double y) { return draw2d::at(R, sign * x, y); };
    const int32_t P1 = pt(tl, 0);
    const int32_t A = draw2d::line(R, P1);
    const int32_t P2 = pt(0.5 * tl, V(OriginOffset) - V(AxisDepth)), P3 = pt(tl, half), P4 = pt(V(WebEnd), half);
    const int32_t P5 = pt(bp + 0.5 * V(BossDiameter) + 0.7 * V(CornerRadius), yt);
    const int32_t P6 = pt(bp + 0.5 * V(BossDiameter), yt), P7 = pt(bp + 0.5 * V(RingValue1), top);
    const int32_t P8 = pt(bp, top), P9 = pt(bp - 0.5 * V(RingValue1), top), P10 = pt(bp - 0.5 * V(BossDiameter), yt);
    const int32_t P11 = pt(0, yt), P12 = pt(0, yb), P13 = pt(hl, yb), P14 = pt(hl, yb + V(RibBaseHeight));
    // Without a rib the outline runs down the housing's face to the block's bottom.
    const int32_t P15 = pt(vs1WithRib(V) ? V(RibEnd) : hl, -half), P16 = pt(tl, -half);
    const int32_t screws[4] = {pt(hl, V(ScrewRow1)), pt(hl, V(ScrewRow2)), pt(hl, -V(ScrewRow3)),
                               pt(hl, -V(ScrewRow4))};
    const int32_t P21 = pt(hl, yt), P22 = pt(hl, side), P23 = pt(tl, side);
    const int32_t P24 = mirror(P22, A), P25 = mirror(P23, A), P26 = pt(hl, half), P27 = mirror(P26, A);
    // The web's sloped edge runs from the block's top at V(34) up to the housing's top beside the
    // boss. Where one of its ends lies within the housing's face, the web stands out of the face only
    // on one side of the edge's crossing there: ending on the block's top at or before the face, above
    // the crossing (the outline turns up the face to it); rising to the top within the housing, below
    // it (the outline runs up the face from it to the housing's corner).
    const double webEnd = V(WebEnd), slopeTop = bp + 0.5 * V(BossDiameter) + 0.7 * V(CornerRadius);
    const WebSlope slope = webSlope(webEnd, slopeTop, hl);
    const int32_t crossing = slope == WebSlope::FromFace || slope == WebSlope::UnderTop
                                 ? pt(hl, half + (hl - webEnd) / (slopeTop - webEnd) * (yt - half))
                                 : 0;

    // The outline from the block's end over the web to the boss's foot.
    std::vector<int32_t> run;
    switch (slope) {
    case WebSlope::FromFace: run = {P3, P26, crossing, P5, P6}; break;
    case WebSlope::UnderTop: run = {P3, P4, crossing, P21, P6}; break;
    case WebSlope::Inside: run = {P3, P26, P21, P6}; break;
    case WebSlope::Out: run = {P3, P4, P5, P6}; break;
    }
    const int32_t G1 = draw2d::openGroup();
    for (size_t k = 1; k < run.size(); ++k) draw2d::line(run[k - 1], run[k]);
    // Without a boss the housing's top runs on from the web to its rear corner.
    const bool boss = vs1WithBoss(V);
    if (boss)
        polygon({P6, P7, P9, P10, P11, P12, P13, P14, P15, P16, P3});
    else
        polygon({P6, P11, P12, P13, P14, P15, P16, P3});
    draw2d::closeGroup(G1);
    // The lug's corners (from the front) or the hidden pad's ends (from the rear) are made before
    // the group that draws them, so that they stay construction points.
    const std::vector<int32_t> Q = sign > 0 ? lugCorners(pt, V) : hiddenPadEnds(R, V);
    const int32_t G2 = draw2d::openGroup();
    for (auto [from, to] : {std::pair{P14, P21}, {P6, P10}, {P22, P23}, {P25, P24}, {P3, P26}, {P15, P27}})
        if (boss || from != P6) draw2d::line(from, to);
    if (sign > 0) {
        // The lug, seen from the front only: P28 to P35.
        polygon({Q[0], Q[1], Q[3], Q[2]});
        draw2d::line(Q[5], Q[4]);
        draw2d::line(Q[6], Q[7]);
    } else {
        // Seen from the rear the lug is hidden: the pad's end and a line below the block's side zone.
        draw2d::line(Q[0], Q[1]);
        draw2d::line(Q[2], Q[3]);
    }
    draw2d::closeGroup(G2);
    draw2d::centreLine(P2, 1.05 * tl / 2, 0.0, 1);
    vs1RingFromFront(P8, W, F, V);
    draw2d::silhouette(G1);
    kg::fixAll({G1, G2});
    frame.raise();
    for (int row = 1; row <= 4; ++row) {
        // A row none of whose heads stands on the housing's front face is not drawn.
        if (!rowOnHousingFace(V, row)) continue;
        int32_t p = screws[row - 1], w = W, f = F;
        double length = V(ScrewHeadHeight), diameter = V(ScrewHeadDiameter);
        if (sign > 0)
            CYL_SIDE_VIEW(&p, &w, &f, &length, &diameter);
        else
            CYL_SIDE_VIEW_NEG(&p, &w, &f, &length, &diameter);
    }
}

}  // namespace

const std::initializer_list<int32_t> vs1::kView2Values{
    HousingHeight, BlockHeight,  BlockSideHeight, BlockBase,       RibBaseHeight,     LugBottom,
    LugHeight,     LugTopHeight, TotalLength,     RibEnd,          LugEndGap,         BossDiameter,
    CornerRadius,  BossPosition, WebEnd,          HousingLength,   ScrewRow1,         ScrewRow4,
    ScrewRow2,     ScrewRow3,    BossHeight,      RingValue1,      RingValue2,        RingValue3,
    RingValue4,    RingValue5,   RingValue6,      ScrewHeadHeight, ScrewHeadDiameter, OriginOffset,
    AxisDepth};
const std::initializer_list<int32_t> vs1::kView7Values{
    HousingHeight, BlockHeight, BlockSideHeight, BlockBase,         RibBaseHeight, LugHeight,
    LugTopHeight,  TotalLength, RibEnd,          BossDiameter,      CornerRadius,  BossPosition,
    WebEnd,        PadEndGap,   HousingLength,   ScrewRow1,         ScrewRow4,     ScrewRow2,
    ScrewRow3,     BossHeight,  RingValue1,      RingValue2,        RingValue3,    RingValue4,
    RingValue5,    RingValue6,  ScrewHeadHeight, ScrewHeadDiameter, OriginOffset,  AxisDepth};
// Also handed the rib's run along the block (HousingLength, RibEnd, TotalLength), which says
// whether there is a rib.
const std::initializer_list<int32_t> vs1::kView45Values{
    FlangeWidth,    HousingHeight, HousingWidth,  FlangeThickness, BlockHeight,   BlockSideHeight, BlockWidth,
    BlockEndWidth,  BlockBase,     RibWidth,      FootWidth,       RibBaseHeight, FootHeight,      LugBottom,
    LugHeight,      LugTopHeight,  LugOuterZ,     BossDiameter,    CornerRadius,  ScrewZ1,         ScrewZ2,
    ScrewZ3,        ScrewZ4,       BigScrew2Z,    ScrewRow1,       ScrewRow4,     ScrewRow2,       ScrewRow3,
    BigScrew1Depth, BigScrew1Z,    ScrewZ5,       ScrewZ6,         BigScrewSize,  BigScrew2Height, BossHeight,
    RingValue1,     RingValue3,    RingValue4,    RingValue5,      RingValue6,    RingValue7,      ScrewHeadDiameter,
    OriginOffset,   AxisDepth,     HousingLength, RibEnd,          TotalLength};

void IVSYVS1KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    frontOrRear(*width, *font, *point, V, 1.0);
}

void IVSYVS1KT_VIEW7(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    frontOrRear(*width, *font, *point, V, -1.0);
}

void IVSYVS1KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, int32_t* view, const Values& V) {
    using namespace vs1;
    const int32_t R = *point, W = *width, F = *font;
    const bool five = *view == 5;
    draw2d::setDefaults(F, W);
    const double yb = -0.5 * V(BlockHeight) - V(BlockBase), yt = yb + V(HousingHeight);
    const double yl = -0.5 * V(BlockHeight) + V(LugBottom), half = 0.5 * V(BlockHeight);
    const double fw = 0.5 * V(FlangeWidth), hw = 0.5 * V(HousingWidth), mid = yb + 0.5 * V(HousingHeight);
    const double lugMid = yl + 0.5 * V(LugHeight), rib = yb + V(RibBaseHeight);
    const double shd = V(ScrewHeadDiameter), big = V(BigScrewSize);
    auto pt = [R](double x, double y) { return draw2d::at(R, x, y); };
    const int32_t P1 = pt(0, yb + V(BossHeight)), P2 = pt(0, yb), P3 = pt(0, yb + 0.5 * V(BossHeight));
    const int32_t A = draw2d::line(P1, P2);
    const int32_t P4 = pt(fw, 0), P5 = mirror(P4, A);
    const int32_t B = draw2d::line(P4, P5);
    const int32_t P6 = pt(hw, yb), P7 = pt(fw, mid - 0.5 * V(FlangeThickness));
    const int32_t P8 = pt(fw, mid + 0.5 * V(FlangeThickness)), P9 = pt(hw, yt);
    const int32_t P10 = pt(0.5 * V(BossDiameter), yt), P11 = pt(0.5 * V(RingValue1), yb + V(BossHeight));
    const int32_t P12 = mirror(P11, A), P13 = mirror(P10, A), P14 = mirror(P9, A), P15 = mirror(P8, A);
    const int32_t P16 = mirror(P7, A), P17 = mirror(P6, A);
    const int32_t P18 = pt(-V(BigScrew1Z), -V(BigScrew1Depth));
    const int32_t P19 = pt(V(BigScrew2Z), -half + V(BigScrew2Height));
    const int32_t P20 = pt(0.5 * V(BlockEndWidth), -half), P21 = pt(0.5 * V(BlockWidth), -0.5 * V(BlockSideHeight));
    const int32_t P22 = mirror(P21, B), P23 = mirror(P20, B);
    const int32_t P24 = mirror(P23, A), P25 = mirror(P22, A), P26 = mirror(P21, A), P27 = mirror(P20, A);
    const double kx[8] = {-V(ScrewZ1), -V(ScrewZ3), -V(ScrewZ3), -V(ScrewZ5),
                          V(ScrewZ6),  V(ScrewZ4),  V(ScrewZ4),  V(ScrewZ2)};
    const double ky[8] = {V(ScrewRow1),  V(ScrewRow2),  -V(ScrewRow3), -V(ScrewRow4),
                          -V(ScrewRow4), -V(ScrewRow3), V(ScrewRow2),  V(ScrewRow1)};
    // Only the heads standing on the housing's front face.
    const Outline face = housingFace(V);
    std::vector<int32_t> K, axes;
    for (int i = 0; i < 8; ++i) {
        if (!onOutline(face, ky[i], -kx[i], 0.5 * shd)) continue;
        K.push_back(pt(kx[i], ky[i]));
        axes.push_back(draw2d::normalAt(K.back()));
    }
    const int32_t P44 = pt(-0.5 * V(BlockWidth), yl + V(LugHeight));
    const int32_t P45 = pt(-V(LugOuterZ), lugMid + 0.5 * V(LugTopHeight));
    const int32_t P46 = pt(-V(LugOuterZ), lugMid - 0.5 * V(LugTopHeight)), P47 = pt(-0.5 * V(BlockWidth), yl);
    const int32_t P48 = pt(0.5 * V(RibWidth), -half), P49 = pt(0.5 * V(RibWidth), rib);
    const int32_t P50 = pt(0.5 * V(FootWidth), rib), P51 = pt(0.5 * V(FootWidth), rib + V(FootHeight));
    const int32_t P52 = pt(0.25 * V(FootWidth) + 0.25 * V(RibWidth), -half - 0.5 * V(BlockBase));
    const int32_t P53 = pt(0.5 * V(BossDiameter), half);
    const int32_t P54 = mirror(P51, A), P55 = mirror(P50, A), P56 = mirror(P49, A), P57 = mirror(P48, A);
    const int32_t P58 = mirror(P52, A), P59 = mirror(P53, A);
    const int32_t C1 = draw2d::line(P27, P57), C2 = draw2d::line(P48, P20);

    const int32_t G1 = draw2d::openGroup();
    // Without a boss the housing's top runs straight across.
    const bool boss = vs1WithBoss(V);
    // The rib under the block with its foot, seen end-on, where the models build it (vs1WithRib).
    const bool withRib = vs1WithRib(V);
    if (boss)
        polygon({P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16, P17, P6});
    else
        polygon({P6, P7, P8, P9, P14, P15, P16, P17, P6});
    draw2d::closeGroup(G1);
    const int32_t G2 = draw2d::openGroup();
    if (boss) draw2d::line(P10, P13);
    if (five) {
        polygon({P20, P21, P22, P23, P24, P25, P26, P27, P20});
        for (int32_t a : axes) draw2d::circle(0.5 * shd, a);
        polygon({P44, P45, P46, P47});
        draw2d::line(P10, P53);
        draw2d::line(P13, P59);
        if (withRib) {
            const int32_t L1 = draw2d::line(P57, P56), L2 = draw2d::line(P56, P55), L3 = draw2d::line(P50, P49);
            draw2d::restyle({L2, L3}, 2, 1);
            const int32_t L4 = draw2d::line(P55, P54), L5 = draw2d::line(P54, P51), L6 = draw2d::line(P51, P50),
                          L7 = draw2d::line(P49, P48);
            kg::fillet(C1, L1, V(CornerRadius));
            kg::fillet(L4, L5, V(CornerRadius));
            kg::fillet(L5, L6, V(CornerRadius));
            kg::fillet(L7, C2, V(CornerRadius));
        }
    }
    draw2d::closeGroup(G2);
    int32_t heads[2] = {0, 0};
    if (five) {
        int32_t zero = 0, w = W, f = F;
        double D = 1.25 * big, d = 0.0001, s = 0.5 * big;
        int32_t at18 = P18, at19 = P19;
        HEX_END_VIEW_3CIR(&D, &d, &s, &at18, &zero, &f, &w, &w, &heads[0]);
        HEX_END_VIEW_3CIR(&D, &d, &s, &at19, &zero, &f, &w, &w, &heads[1]);
    }
    draw2d::centreLine(P3, 0.0, 1.05 * V(BossHeight) / 2, 3);
    draw2d::centreLine(pt(0, V(OriginOffset) - V(AxisDepth)), 1.05 * fw, 0.0, 1);
    if (five) {
        for (int32_t k : K) draw2d::centreLine(k, 1.3 * shd / 2, 1.3 * shd / 2, 2);
        for (int32_t p : {P18, P19}) draw2d::centreLine(p, 1.6 * big / 2, 1.6 * big / 2, 2);
        if (withRib)
            for (int32_t p : {P52, P58}) draw2d::centreLine(p, 0.0, 1.05 * V(BlockBase) / 2, 3);
    }
    {
        int32_t at = P1, w = W, f = F;
        double b = V(RingValue1), D = V(RingValue3), e = V(RingValue4), h = V(RingValue5), H = V(RingValue6),
               wv = V(RingValue7);
        IVSYVS2KT_VIEW45(&at, &w, &f, &b, &D, &e, &h, &H, &wv);
    }
    draw2d::silhouette(G1);
    if (five)
        kg::fixAll({G1, G2, heads[0], heads[1]});
    else
        kg::fixAll({G1, G2});
}

namespace vs1 {

WebSlope webSlope(double webEnd, double slopeTop, double hl) {
    const bool endWithin = webEnd < hl - kKernelTolerance, topWithin = slopeTop < hl - kKernelTolerance;
    if (topWithin) return endWithin ? WebSlope::Inside : WebSlope::UnderTop;
    return endWithin ? WebSlope::FromFace : WebSlope::Out;
}

}  // namespace vs1

}  // namespace tivrend::sy::vs
