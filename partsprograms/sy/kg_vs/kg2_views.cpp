// IVSYKGKT2 front view (2), top and bottom views (3, 6) and side view from the front (5); the side
// view from the rear (4) is IVSYKGKT1's. The front view shows the flattened shaft piece behind the
// shaft end and the web's edges; the top and bottom views have no fillets at the side plates' step.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "kg.h"
#include "kg_view.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::sy::kg {

namespace {

// The pads' joint, the rib's sides down to the bottom face and the pad's sides down to the
// origin's height.
Polylines kg2View5Details(const Values& V) {
    const double a = V(AxisHeight) - V(OriginHeight), pw = V(PadWidth) * 0.5, rw = V(RibWidth) * 0.5;
    const double t = V(HousingHeight) - V(OriginHeight), b = -V(OriginHeight), j = a + V(PadJoint);
    Polylines details;
    if (hasUpperPad(V)) details.push_back({{-pw, j}, {pw, j}});
    if (hasRib(V)) {
        details.push_back({{-rw, 0}, {-rw, b}});
        details.push_back({{rw, b}, {rw, 0}});
    }
    details.push_back({{-pw, t}, {-pw, 0}});
    details.push_back({{pw, t}, {pw, 0}});
    return details;
}

}  // namespace

const std::initializer_list<int32_t> kKg2View2Values{
    OriginHeight,   HousingHeight,   PadRear,           PadTop,     PadLength,     PadJoint,     PadFront,
    AxisHeight,     ShaftDiameter,   TotalLength,       RibEnd,     HousingLength, RingPosition, CornerRadius,
    ShaftEndLength, PlateTop,        FlatDepth,         ScrewRow1,  ScrewRow2,     ScrewRow3,    ScrewRow4,
    WebTop,         WebDepth,        RingValue1,        RingValue2, RingValue3,    RingValue4,   RingValue5,
    RingValue6,     ScrewHeadHeight, ScrewHeadDiameter, RingFlag};
const std::initializer_list<int32_t> kKg2View3Values{
    FlangeWidth,  HousingLength,   TotalLength,       ShaftEndLength, PlateEndWidth, ShaftDiameter,
    CornerRadius, PadWidth,        PadRear,           PadFront,       PadLength,     ScrewZ3,
    ScrewZ1,      ScrewZ2,         ScrewZ4,           RingPosition,   RingValue1,    RingValue3,
    RingValue7,   ScrewHeadHeight, ScrewHeadDiameter, RingFlag,       PadTop,        PadJoint};
const std::initializer_list<int32_t> kKg2View5Values{
    FlangeWidth, OriginHeight, FlangeThickness,   HousingWidth,  HousingHeight, PadWidth,       AxisHeight,
    PadTop,      PadJoint,     RibWidth,          ShaftDiameter, BigScrew1Z,    BigScrew1Depth, ScrewZ6,
    ScrewRow4,   ScrewZ4,      ScrewRow3,         ScrewRow2,     ScrewZ1,       ScrewRow1,      ScrewZ2,
    ScrewZ3,     ScrewZ5,      BigScrewSize,      RingValue1,    RingValue3,    RingValue4,     RingValue5,
    RingValue6,  RingValue7,   ScrewHeadDiameter, RingFlag};
const std::initializer_list<int32_t> kKg2View6Values{
    FlangeWidth, HousingLength, TotalLength, ShaftEndLength, PlateEndWidth, ShaftDiameter,   CornerRadius,     ScrewZ5,
    ScrewZ6,     ScrewZ3,       ScrewZ4,     RibWidth,       RibEnd,        ScrewHeadHeight, ScrewHeadDiameter};

void IVSYKGKT2_VIEW2(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    const int32_t O = *point, W = *width, F = *font;
    ViewFrame frame(W, F);
    const double a = V(AxisHeight) - V(OriginHeight), half = 0.5 * V(ShaftDiameter), r = V(CornerRadius);
    const double top = V(HousingHeight) - V(OriginHeight), s = V(TotalLength) - V(ShaftEndLength);
    const double hl = V(HousingLength), tl = V(TotalLength);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t Q1 = pt(0, top), Q2 = pt(V(PadRear), top), Q3 = pt(V(PadRear), a + V(PadTop));
    const int32_t Q4 = pt(V(PadRear) + V(PadLength), a + V(PadTop)),
                  Q5 = pt(V(PadRear) + V(PadLength), a + V(PadJoint));
    const int32_t Q6 = pt(V(PadFront), a + V(PadJoint)), Q7 = pt(V(PadFront), a + half), Q8 = pt(tl, a + half);
    const int32_t Q9 = pt(tl, a - half), Q10 = pt(V(RibEnd), a - half), Q11 = pt(hl, -V(OriginHeight));
    const int32_t Q12 = pt(0, -V(OriginHeight)), Q13 = pt(V(RingPosition), a + padsTop(V));
    const int32_t Q14 = pt(V(PadRear), a + V(PadJoint)), Q15 = pt(s, a + half), Q16 = pt(s, a - half);
    const int32_t Q17 = pt(hl, a + V(PlateTop)), Q18 = pt(s, a + V(PlateTop)), Q19 = pt(hl, a - V(FlatDepth));
    const int32_t Q20 = pt(s, a - V(FlatDepth)), Q21 = pt(hl, top);
    const int32_t screws[4] = {pt(hl, a + V(ScrewRow1)), pt(hl, a + V(ScrewRow2)), pt(hl, a - V(ScrewRow3)),
                               pt(hl, a - V(ScrewRow4))};
    const int32_t Q26 = pt(0.5 * tl, a), Q27 = pt(hl, a + V(WebTop)), Q28 = pt(s, a + V(WebTop));
    const int32_t Q29 = pt(hl, a - V(WebDepth)), Q30 = pt(s, a - V(WebDepth));
    // The pads' height above the housing's top, the upper pad's above the joint, the joint's above the top.
    const double Hp = V(AxisHeight) + padsTop(V) - V(HousingHeight), Hu = V(PadTop) - V(PadJoint);
    const double Hj = V(AxisHeight) + V(PadJoint) - V(HousingHeight);

    // Without an upper pad the outline runs up the pads' rear to the lower pad's top and along it.
    const bool upper = hasUpperPad(V);
    const int32_t G1 = draw2d::openGroup();
    const std::vector<int32_t> L = upper ? chain({Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q9, Q10, Q11, Q12})
                                         : chain({Q1, Q2, Q14, Q6, Q7, Q8, Q9, Q10, Q11, Q12});
    const int32_t F1 = fillet(L[0], L[1], Hp < r ? Hp : r);
    const int32_t F2 = upper && Hu >= r ? fillet(L[3], L[4], r) : 0;
    draw2d::closeGroup(G1);
    outline(G1);
    const int32_t E = endOf(F2, Q5), B = startOf(F1, Q2);
    // The joint runs from the pads' rear above the housing's top, from its fillet at the top, and
    // from the housing's front face where it lies within the housing.
    const int32_t S = !upper    ? 0
                      : Hj <= 0 ? pt(hl, a + V(PadJoint))
                      : Hj < r  ? draw2d::crossing(F1, draw2d::line(pt(0, a + V(PadJoint)), E))
                                : Q14;

    const int32_t G2 = draw2d::openGroup();
    const std::vector<int32_t> D = chain({Q7, Q15, Q18, Q17, Q21, B}, false);
    // Without a rib the front face's line below the flat ends at the shaft's bottom, where the
    // outline takes it over (a flat at the shaft's bottom leaves the line as it is).
    const int32_t faceEnd = !hasRib(V) && V(FlatDepth) < half ? Q10 : Q11;
    const std::vector<int32_t> Dl = chain({Q10, Q16, Q20, Q19, faceEnd}, false);
    if (upper) draw2d::line(S, E);
    std::vector<int32_t> f;
    // The plates' top meets the housing's front face and top in a step of `step` (the plates may
    // stand above the housing), rounded at both ends: a step lower than both fillets is rounded by
    // half its height at each end, a flush top not at all.
    const double step = std::fabs(top - (a + V(PlateTop)));
    for (size_t i = 0; i + 1 < D.size(); ++i)
        f.push_back(fillet(D[i], D[i + 1], i == 2 || i == 3 ? std::min(r, step / 2) : r));
    for (size_t i = 0; i + 1 < Dl.size(); ++i) f.push_back(fillet(Dl[i], Dl[i + 1], r));
    draw2d::closeGroup(G2);
    // The tangent edges where the side plates meet the shaft and the housing, and the web's edges.
    const int32_t N1 = startOf(f[1], Q18), N2 = startOf(f[5], Q20), N3 = endOf(f[2], Q17), N4 = endOf(f[6], Q19);
    const int32_t G3 = draw2d::openGroup();
    draw2d::setDefaultWidth(2);
    draw2d::line(N1, N2);
    draw2d::line(N3, N4);
    draw2d::line(Q27, Q28);
    draw2d::line(Q29, Q30);
    draw2d::setDefaultWidth(W);
    draw2d::closeGroup(G3);
    fixAll({G1, G2, G3});

    frontViewFittings(frame, Q26, Q13, screws, W, F, V);
}

void IVSYKGKT2_VIEW3(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    const int32_t O = *point, W = *width, F = *font;
    ViewFrame frame(W, F);
    const double s = V(TotalLength) - V(ShaftEndLength), hl = V(HousingLength), pw = V(PadWidth) * 0.5;
    const double r = V(CornerRadius), rear = V(PadRear), front = V(PadFront), end = V(PadRear) + V(PadLength);
    int32_t G1 = 0;
    const PlanOutline p = planOutline(O, V, topFrontFace, false, &G1);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t T11 = pt(s, -pw), T12 = pt(s, pw), T13 = pt(hl, pw), T14 = pt(hl, -pw), T15 = pt(rear, pw);
    const int32_t T16 = pt(front, pw), T17 = pt(front, -pw), T18 = pt(rear, -pw), T19 = pt(end, pw), T20 = pt(end, -pw);
    const int32_t E5 = draw2d::line(p.T[1], p.T[2]), E6 = draw2d::line(p.T[9], p.T[10]), E7 = draw2d::line(T16, T15),
                  E8 = draw2d::line(T17, T18);

    const int32_t G2 = draw2d::openGroup();
    const int32_t G1l = draw2d::line(p.T[2], T13);
    fillet(E5, G1l, r);
    fillet(draw2d::line(p.Q1, T12), E7, r);
    fillet(draw2d::line(p.Q2, T11), E8, r);
    const int32_t G4 = draw2d::line(T14, p.T[9]);
    fillet(G4, E6, r);
    topViewPads(V, G1l, G4, T15, T16, T17, T18, T19, T20, r);
    draw2d::closeGroup(G2);
    fixAll({G1, G2});
    topViewFittings(frame, O, W, F, V);
}

void IVSYKGKT2_VIEW5(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    kgFrontSideView(*width, *font, *point, V, kg2View5Details, V(BigScrew1Z) != 0.0 ? 1 : 0);
}

void IVSYKGKT2_VIEW6(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    const int32_t O = *point, W = *width, F = *font;
    ViewFrame frame(W, F);
    const double s = V(TotalLength) - V(ShaftEndLength), hl = V(HousingLength), rw = V(RibWidth) * 0.5;
    const double re = V(RibEnd), r = V(CornerRadius);
    int32_t G1 = 0;
    const PlanOutline p = planOutline(O, V, bottomFrontFace, false, &G1);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t U11 = pt(s, -rw), U12 = pt(s, rw), U13 = pt(hl, rw), U14 = pt(re, rw), U15 = pt(re, -rw);
    const int32_t U16 = pt(hl, -rw);
    const int32_t E5 = draw2d::line(p.T[1], p.T[2]), E6 = draw2d::line(p.T[9], p.T[10]);

    const int32_t G2 = draw2d::openGroup();
    const int32_t front = draw2d::line(p.T[2], p.T[9]);
    fillet(E5, front, r);
    fillet(front, E6, r);
    // The shaft end's start runs down to the rib's sides, rounded into them, or across where there
    // is no rib.
    if (hasRib(V)) {
        fillet(draw2d::line(p.Q1, U12), draw2d::line(U14, U13), r);
        fillet(draw2d::line(p.Q2, U11), draw2d::line(U15, U16), r);
        chain({U13, U14, U15, U16}, false);
    } else {
        draw2d::line(p.Q1, p.Q2);
    }
    draw2d::closeGroup(G2);
    fixAll({G1, G2});

    bottomViewFittings(frame, O, W, F, V);
}

}  // namespace tivrend::sy::kg
