// IVSYKGKT3 front view (2), top and bottom views (3, 6) and side view from the front (5); the side
// view from the rear (4) is IVSYKGKT1's. The front view has no fillets and shows the web's edges
// in width 2; the top and bottom views fillet only the flange's front corners and the lower pad;
// the side view has two hexagon heads.
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "kg.h"
#include "kg_view.h"
#include "tivrend/values.h"

namespace tivrend::sy::kg {

namespace {

// The top and bottom views' outline: the flange from the rear face to its filleted front corners,
// straight on to the shaft end's shoulder. Q1 to Q8 as the views name them; the front face's
// lines that the corners are filleted against are those of `frontFace`.
struct PlanCorners {
    int32_t Q[9];  // Q1 to Q8 (Q[0] unused)
};

PlanCorners planCorners(int32_t O, const Values& V) {
    const double fw = V(FlangeWidth) * 0.5, hl = V(HousingLength), tl = V(TotalLength);
    const double s = tl - V(ShaftEndLength), half = V(ShaftDiameter) * 0.5;
    return {{0, draw2d::at(O, 0, fw), draw2d::at(O, hl, fw), draw2d::at(O, s, half), draw2d::at(O, tl, half),
             draw2d::at(O, tl, -half), draw2d::at(O, s, -half), draw2d::at(O, hl, -fw), draw2d::at(O, 0, -fw)}};
}

// The outline group (contour and silhouette) through the corners' fillet ends S1 and S2.
int32_t planOutlineGroup(const PlanCorners& c, int32_t S1, int32_t S2) {
    const int32_t g = draw2d::openGroup();
    chain({c.Q[1], S1, c.Q[3], c.Q[4], c.Q[5], c.Q[6], S2, c.Q[8]});
    draw2d::closeGroup(g);
    outline(g);
    return g;
}

// The pads' joint, the rib's sides and the foot, the slot's walls down to the origin's height.
Polylines kg3View5Details(const Values& V) {
    const double a = V(AxisHeight) - V(OriginHeight), pw = V(PadWidth) * 0.5, rw = V(RibWidth) * 0.5;
    const double fw = V(FootWidth) * 0.5, rib = V(RibBaseHeight) - V(OriginHeight);
    const double foot = V(FootHeight) - V(OriginHeight), t = V(HousingHeight) - V(OriginHeight), j = a + V(PadJoint);
    Polylines details;
    if (hasUpperPad(V)) details.push_back({{-pw, j}, {pw, j}});
    if (hasRib(V))
        details.push_back({{-rw, 0}, {-rw, rib}, {-fw, rib}, {-fw, foot}, {fw, foot}, {fw, rib}, {rw, rib}, {rw, 0}});
    details.push_back({{-pw, t}, {-pw, 0}});
    details.push_back({{pw, t}, {pw, 0}});
    return details;
}

}  // namespace

const std::initializer_list<int32_t> kKg3View2Values{
    OriginHeight,   HousingHeight,   PadRear,           PadTop,     PadLength,     PadJoint,      PadFront,
    AxisHeight,     ShaftDiameter,   TotalLength,       RibEnd,     HousingLength, RibBaseHeight, RingPosition,
    ShaftEndLength, PlateTop,        FlatDepth,         ScrewRow1,  ScrewRow2,     ScrewRow3,     ScrewRow4,
    WebTop,         WebDepth,        RingValue1,        RingValue2, RingValue3,    RingValue4,    RingValue5,
    RingValue6,     ScrewHeadHeight, ScrewHeadDiameter, RingFlag};
const std::initializer_list<int32_t> kKg3View3Values{
    FlangeWidth,     HousingLength,     TotalLength,  ShaftEndLength, ShaftDiameter, CornerRadius,
    PadWidth,        PadRear,           PadFront,     PadLength,      ScrewZ3,       ScrewZ1,
    ScrewZ2,         ScrewZ4,           RingPosition, RingValue1,     RingValue3,    RingValue7,
    ScrewHeadHeight, ScrewHeadDiameter, RingFlag,     PadTop,         PadJoint};
const std::initializer_list<int32_t> kKg3View5Values{
    FlangeWidth, OriginHeight,  FlangeThickness, HousingWidth,    HousingHeight, PadWidth,
    AxisHeight,  PadTop,        PadJoint,        RibWidth,        RibBaseHeight, FootWidth,
    FootHeight,  ShaftDiameter, BigScrew1Z,      BigScrew1Depth,  ScrewZ6,       ScrewRow4,
    ScrewZ4,     ScrewRow3,     ScrewRow2,       ScrewZ1,         ScrewRow1,     ScrewZ2,
    ScrewZ3,     ScrewZ5,       BigScrewSize,    BigScrew2Height, BigScrew2Z,    RingValue1,
    RingValue3,  RingValue4,    RingValue5,      RingValue6,      RingValue7,    ScrewHeadDiameter,
    RingFlag};
const std::initializer_list<int32_t> kKg3View6Values{
    FlangeWidth, HousingLength, TotalLength, ShaftEndLength, ShaftDiameter, CornerRadius,    ScrewZ5,          ScrewZ6,
    ScrewZ3,     ScrewZ4,       RibWidth,    RibEnd,         FootWidth,     ScrewHeadHeight, ScrewHeadDiameter};

void IVSYKGKT3_VIEW2(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    const int32_t O = *point, W = *width, F = *font;
    ViewFrame frame(W, F);
    const double a = V(AxisHeight) - V(OriginHeight), half = 0.5 * V(ShaftDiameter);
    const double top = V(HousingHeight) - V(OriginHeight), s = V(TotalLength) - V(ShaftEndLength);
    const double hl = V(HousingLength), tl = V(TotalLength), joint = a + V(PadJoint);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t Q1 = pt(0, top), Q2 = pt(V(PadRear), top), Q3 = pt(V(PadRear), a + V(PadTop));
    const int32_t Q4 = pt(V(PadRear) + V(PadLength), a + V(PadTop)), Q5 = pt(V(PadRear) + V(PadLength), joint);
    const int32_t Q6 = pt(V(PadFront), joint), Q7 = pt(V(PadFront), a + half), Q8 = pt(tl, a + half);
    const int32_t Q9 = pt(tl, a - half), Q10 = pt(V(RibEnd), a - half);
    const int32_t Q11 = pt(hl, V(RibBaseHeight) - V(OriginHeight)), Q12 = pt(hl, -V(OriginHeight));
    const int32_t Q13 = pt(0, -V(OriginHeight)), Q14 = pt(V(RingPosition), a + padsTop(V));
    const int32_t Q15 = pt(s, a + half), Q16 = pt(s, a - half), Q17 = pt(hl, a + V(PlateTop));
    const int32_t Q18 = pt(s, a + V(PlateTop)), Q19 = pt(hl, a - V(FlatDepth)), Q20 = pt(s, a - V(FlatDepth));
    const int32_t Q21 = pt(hl, top);
    // The pads' joint runs from the front face when it lies within the housing, else from the pads' rear.
    const int32_t Q22 = pt(V(AxisHeight) + V(PadJoint) <= V(HousingHeight) ? hl : V(PadRear), joint);
    const int32_t screws[4] = {pt(hl, a + V(ScrewRow1)), pt(hl, a + V(ScrewRow2)), pt(hl, a - V(ScrewRow3)),
                               pt(hl, a - V(ScrewRow4))};
    const int32_t Q27 = pt(0.5 * tl, a), Q28 = pt(hl, a + V(WebTop)), Q29 = pt(s, a + V(WebTop));
    const int32_t Q30 = pt(hl, a - V(WebDepth)), Q31 = pt(s, a - V(WebDepth));

    // Without an upper pad the outline runs up the pads' rear to the lower pad's top and along it.
    const bool upper = hasUpperPad(V);
    const int32_t rearAtJoint = upper ? 0 : pt(V(PadRear), joint);
    const int32_t G1 = draw2d::openGroup();
    // Without a rib the outline runs down the front face from the shaft's bottom.
    std::vector<int32_t> points = upper ? std::vector<int32_t>{Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q9, Q10, Q11, Q12, Q13}
                                        : std::vector<int32_t>{Q1, Q2, rearAtJoint, Q6, Q7, Q8, Q9, Q10, Q11, Q12, Q13};
    if (!hasRib(V)) std::erase(points, Q11);
    chain(points);
    draw2d::closeGroup(G1);
    outline(G1);
    const int32_t G2 = draw2d::openGroup();
    for (auto [from, to] :
         {std::pair{Q2, Q21}, {Q7, Q15}, {Q15, Q16}, {Q16, Q10}, {Q17, Q18}, {Q19, Q20}, {Q21, hasRib(V) ? Q11 : Q10}})
        draw2d::line(from, to);
    if (upper) draw2d::line(Q22, Q5);
    // Side plates standing above the housing's top show their rear edge above it and their front
    // end down to the shaft.
    if (V(PlateTop) > top - a) {
        draw2d::line(Q21, Q17);
        draw2d::line(Q18, Q15);
    }
    draw2d::setDefaultWidth(2);
    draw2d::line(Q28, Q29);
    draw2d::line(Q30, Q31);
    draw2d::setDefaultWidth(W);
    draw2d::closeGroup(G2);
    fixAll({G1, G2});

    frontViewFittings(frame, Q27, Q14, screws, W, F, V);
}

void IVSYKGKT3_VIEW3(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    const int32_t O = *point, W = *width, F = *font;
    ViewFrame frame(W, F);
    const double s = V(TotalLength) - V(ShaftEndLength), hl = V(HousingLength), pw = V(PadWidth) * 0.5;
    const double r = V(CornerRadius), rear = V(PadRear), front = V(PadFront), end = V(PadRear) + V(PadLength);
    const PlanCorners c = planCorners(O, V);
    const int32_t* Q = c.Q;
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t Q9 = pt(s, -pw), Q10 = pt(s, pw), Q11 = pt(hl, pw), Q12 = pt(hl, -pw), Q13 = pt(rear, pw);
    const int32_t Q14 = pt(front, pw), Q15 = pt(front, -pw), Q16 = pt(rear, -pw), Q17 = pt(end, pw);
    const int32_t Q18 = pt(end, -pw);
    const int32_t F1 = fillet(draw2d::line(Q[1], Q[2]), draw2d::line(Q[2], Q11), r);
    const int32_t F2 = fillet(draw2d::line(Q12, Q[7]), draw2d::line(Q[7], Q[8]), r);
    const int32_t G1 = planOutlineGroup(c, startOf(F1, Q[2]), endOf(F2, Q[7]));
    const int32_t E5 = draw2d::line(Q[1], Q[2]), E6 = draw2d::line(Q[7], Q[8]);

    const int32_t G2 = draw2d::openGroup();
    const int32_t E7 = draw2d::line(Q[2], Q11);
    fillet(E5, E7, r);
    draw2d::line(Q[3], Q10);
    draw2d::line(Q[6], Q9);
    const int32_t E8 = draw2d::line(Q12, Q[7]);
    fillet(E8, E6, r);
    topViewPads(V, E7, E8, Q13, Q14, Q15, Q16, Q17, Q18, r, false);
    draw2d::closeGroup(G2);
    fixAll({G1, G2});
    topViewFittings(frame, O, W, F, V);
}

void IVSYKGKT3_VIEW5(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    kgFrontSideView(*width, *font, *point, V, kg3View5Details, 2);
}

void IVSYKGKT3_VIEW6(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    const int32_t O = *point, W = *width, F = *font;
    ViewFrame frame(W, F);
    const double s = V(TotalLength) - V(ShaftEndLength), hl = V(HousingLength), rw = V(RibWidth) * 0.5;
    const double re = V(RibEnd), r = V(CornerRadius), fw = V(FootWidth) * 0.5;
    const PlanCorners c = planCorners(O, V);
    const int32_t* Q = c.Q;
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t Q9 = pt(s, -rw), Q10 = pt(s, rw), Q11 = pt(hl, rw), Q12 = pt(re, rw), Q13 = pt(re, -rw);
    const int32_t Q14 = pt(hl, -rw), Q15 = pt(hl, -fw), Q16 = pt(re, -fw), Q17 = pt(re, fw), Q18 = pt(hl, fw);
    const int32_t E3 = draw2d::line(Q[2], Q[7]);
    const int32_t F1 = fillet(draw2d::line(Q[1], Q[2]), E3, r);
    const int32_t F2 = fillet(E3, draw2d::line(Q[7], Q[8]), r);
    const int32_t G1 = planOutlineGroup(c, startOf(F1, Q[2]), endOf(F2, Q[7]));
    const int32_t E5 = draw2d::line(Q[1], Q[2]), E6 = draw2d::line(Q[7], Q[8]);

    const int32_t G2 = draw2d::openGroup();
    const int32_t E7 = draw2d::line(Q[2], Q[7]);
    fillet(E5, E7, r);
    // The shaft end's start runs down to the rib's sides, or across where there is no rib.
    if (hasRib(V)) {
        draw2d::line(Q[3], Q10);
        draw2d::line(Q[6], Q9);
    } else {
        draw2d::line(Q[3], Q[6]);
    }
    fillet(E7, E6, r);
    if (hasRib(V)) {
        chain({Q11, Q12, Q13, Q14}, false);
        draw2d::line(Q15, Q16);
        draw2d::line(Q17, Q18);
    }
    draw2d::closeGroup(G2);
    fixAll({G1, G2});

    bottomViewFittings(frame, O, W, F, V);
}

}  // namespace tivrend::sy::kg
