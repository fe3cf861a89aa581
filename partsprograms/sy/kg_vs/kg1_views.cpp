// IVSYKGKT1 front view (2) and side views (4 from the rear, 5 from the front): the housing's
// octagonal section with the pads on top, the shaft, the screw heads of the front face and, when
// RingFlag is not 0, the ring attachment on the upper pad.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "kg.h"
#include "kg_view.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::sy::kg {

namespace {

double axisY(const Values& V) { return V(AxisHeight) - V(OriginHeight); }

// The points of the side views' outline and the shaft centre A, the ring's foot R and the centre
// C of the vertical centre line.
struct SideOutline {
    std::vector<int32_t> H;  // H1 to H12
    int32_t A, R, C;
};

SideOutline sideOutline(int32_t O, const Values& V) {
    const double a = axisY(V), t = V(HousingHeight) - V(OriginHeight), b = -V(OriginHeight);
    const double f1 = V(HousingHeight) * 0.5 + V(FlangeThickness) * 0.5 - V(OriginHeight);
    const double f2 = V(HousingHeight) * 0.5 - V(FlangeThickness) * 0.5 - V(OriginHeight);
    const double fw = V(FlangeWidth) * 0.5, hw = V(HousingWidth) * 0.5, pw = V(PadWidth) * 0.5;
    const double top = a + V(PadTop);
    SideOutline s;
    s.H = {draw2d::at(O, -fw, f1), draw2d::at(O, -hw, t), draw2d::at(O, -pw, t), draw2d::at(O, -pw, top),
           draw2d::at(O, pw, top), draw2d::at(O, pw, t),  draw2d::at(O, hw, t),  draw2d::at(O, fw, f1),
           draw2d::at(O, fw, f2),  draw2d::at(O, hw, b),  draw2d::at(O, -hw, b), draw2d::at(O, -fw, f2)};
    s.A = draw2d::at(O, 0, a);
    s.R = draw2d::at(O, 0, top);
    s.C = draw2d::at(O, 0, (V(AxisHeight) + V(PadTop)) * 0.5 - V(OriginHeight));
    return s;
}

// The housing's outline group (contour and silhouette) and the detail group that starts with the
// top edge behind the upper pad; the detail group is left open.
int32_t outlineGroup(const SideOutline& s) {
    const int32_t g = draw2d::openGroup();
    chain(s.H);
    draw2d::closeGroup(g);
    outline(g);
    return g;
}

void shaftCircle(const SideOutline& s, const Values& V) {
    int32_t k0 = draw2d::circle(V(ShaftDiameter) * 0.5, draw2d::normalAt(s.A));
    draw2d::silhouette(k0);
    fixAll({k0});
}

void sideCentreLines(const SideOutline& s, const Values& V) {
    centreLine(s.A, V(ShaftDiameter) * 0.5 + 3.0, 0.0, 1);
    centreLine(s.C, 0.0, (V(AxisHeight) + V(PadTop)) * 0.5 + 3.0, 3);
}

void ringSideView(const SideOutline& s, int32_t W, int32_t F, const Values& V) {
    if (V(RingFlag) == 0.0) return;
    int32_t r = s.R, w = W, f = F;
    double b = V(RingValue1), D = V(RingValue3), e = V(RingValue4), h = V(RingValue5), H = V(RingValue6),
           wd = V(RingValue7);
    IVSYVS2KT_VIEW45(&r, &w, &f, &b, &D, &e, &h, &H, &wd);
}

}  // namespace

const std::initializer_list<int32_t> kView2Values{
    OriginHeight, HousingHeight,   PadRear,           PadTop,     PadLength,     PadJoint,      PadFront,
    AxisHeight,   ShaftDiameter,   TotalLength,       RibEnd,     HousingLength, RibBaseHeight, RingPosition,
    CornerRadius, PadWidth,        ShaftEndLength,    PlateTop,   FlatDepth,     ScrewRow1,     ScrewRow2,
    ScrewRow3,    ScrewRow4,       RingValue1,        RingValue2, RingValue3,    RingValue4,    RingValue5,
    RingValue6,   ScrewHeadHeight, ScrewHeadDiameter, RingFlag};
const std::initializer_list<int32_t> kView4Values{
    FlangeWidth,   OriginHeight, FlangeThickness, HousingWidth, HousingHeight, PadWidth,   AxisHeight, PadTop,
    ShaftDiameter, RingValue1,   RingValue3,      RingValue4,   RingValue5,    RingValue6, RingValue7, RingFlag};
const std::initializer_list<int32_t> kView5Values{
    FlangeWidth, OriginHeight,   FlangeThickness, HousingWidth,  HousingHeight, PadWidth,          AxisHeight,
    PadTop,      PadJoint,       RibWidth,        RibBaseHeight, FootWidth,     FootHeight,        ShaftDiameter,
    BigScrew1Z,  BigScrew1Depth, ScrewZ6,         ScrewRow4,     ScrewZ4,       ScrewRow3,         ScrewRow2,
    ScrewZ1,     ScrewRow1,      ScrewZ2,         ScrewZ3,       ScrewZ5,       BigScrewSize,      RingValue1,
    RingValue3,  RingValue4,     RingValue5,      RingValue6,    RingValue7,    ScrewHeadDiameter, RingFlag};

void IVSYKGKT1_VIEW2(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    const int32_t O = *point, W = *width, F = *font;
    ViewFrame frame(W, F);
    const double a = axisY(V), half = V(ShaftDiameter) * 0.5, pw = V(PadWidth) * 0.5;
    // The pads' sides cut flats on the shaft, their edges k above the axis; pads wider than the shaft
    // cut none, and the shaft end's start runs up to the shaft's top.
    const bool flats = pw <= half;
    const double k = flats ? std::sqrt(half * half - pw * pw) : half, s = V(TotalLength) - V(ShaftEndLength);
    const double top = V(HousingHeight) - V(OriginHeight), r = V(CornerRadius), hl = V(HousingLength);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t A1 = pt(0, top), A2 = pt(V(PadRear), top), A3 = pt(V(PadRear), a + V(PadTop));
    const int32_t A4 = pt(V(PadRear) + V(PadLength), a + V(PadTop)),
                  A5 = pt(V(PadRear) + V(PadLength), a + V(PadJoint));
    const int32_t A6 = pt(V(PadFront), a + V(PadJoint)), A7 = pt(V(PadFront), a + half);
    const int32_t A8 = pt(V(TotalLength), a + half), A9 = pt(V(TotalLength), a - half);
    const int32_t A10 = pt(V(RibEnd), a - half), A11 = pt(hl, V(RibBaseHeight) - V(OriginHeight));
    const int32_t A12 = pt(hl, -V(OriginHeight)), A13 = pt(0, -V(OriginHeight));
    const int32_t R = pt(V(RingPosition), a + padsTop(V)), B1 = pt(V(PadRear), a + V(PadJoint));
    const int32_t B2 = pt(V(PadFront), a + k), B3 = pt(s, a + k), B4 = pt(s, a - half);
    const int32_t B5 = pt(hl, a + V(PlateTop)), B6 = pt(s, a + V(PlateTop)), B7 = pt(hl, a - V(FlatDepth));
    const int32_t B8 = pt(s, a - V(FlatDepth)), B9 = pt(hl, top);
    const int32_t S[4] = {pt(hl, a + V(ScrewRow1)), pt(hl, a + V(ScrewRow2)), pt(hl, a - V(ScrewRow3)),
                          pt(hl, a - V(ScrewRow4))};
    const int32_t C = pt(V(TotalLength) * 0.5, a);

    // Without an upper pad the outline runs up the pads' rear to the lower pad's top and along it.
    const bool upper = hasUpperPad(V), padFillet = upper && !(V(PadTop) - V(PadJoint) < r);
    const int32_t G1 = draw2d::openGroup();
    // Without a rib the outline runs down the front face from the shaft's bottom.
    std::vector<int32_t> points = upper ? std::vector<int32_t>{A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13}
                                        : std::vector<int32_t>{A1, A2, B1, A6, A7, A8, A9, A10, A11, A12, A13};
    if (!hasRib(V)) std::erase(points, A11);
    const std::vector<int32_t> L = chain(points);
    // The pads' rear stands Hp above the housing's top: a fillet wider than that would leave the
    // rear's line (IVSYKGKT2's front view rounds it by Hp too).
    const double Hp = a + padsTop(V) - top;
    const int32_t F1 = fillet(L[0], L[1], Hp < r ? Hp : r);
    const int32_t F2 = padFillet ? fillet(L[3], L[4], r) : 0;
    draw2d::closeGroup(G1);
    outline(G1);
    const int32_t E = startOf(F1, A2), Q = endOf(F2, A5);

    const int32_t G2 = draw2d::openGroup();
    draw2d::line(E, B9);
    if (flats) draw2d::line(A7, B2);
    if (upper) draw2d::line(B1, Q);
    const int32_t l23 = flats ? draw2d::line(B2, B3) : 0, l34 = draw2d::line(B3, B4), l4a = draw2d::line(B4, A10);
    draw2d::line(B5, B6);
    draw2d::line(B7, B8);
    draw2d::line(B9, hasRib(V) ? A11 : A10);
    // Side plates standing above the housing's top show their rear edge above it and their front
    // end down to the shaft end's line.
    if (V(PlateTop) > top - a) {
        draw2d::line(B9, B5);
        draw2d::line(B6, B3);
    }
    if (flats) fillet(l23, l34, r);
    fillet(l34, l4a, r);
    draw2d::closeGroup(G2);
    fixAll({G1, G2});

    frontViewFittings(frame, C, R, S, W, F, V);
}

void IVSYKGKT1_VIEW4(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    ViewFrame frame(*width, *font);
    const SideOutline s = sideOutline(*point, V);
    frame.raise();
    shaftCircle(s, V);
    frame.raise();
    const int32_t G1 = outlineGroup(s);
    const int32_t G2 = draw2d::openGroup();
    draw2d::line(s.H[2], s.H[5]);
    draw2d::closeGroup(G2);
    fixAll({G1, G2});
    ringSideView(s, *width, *font, V);
    sideCentreLines(s, V);
}

void kgFrontSideView(int32_t W, int32_t F, int32_t O, const Values& V, Polylines (*details)(const Values& V),
                     int bigScrews) {
    ViewFrame frame(W, F);
    const SideOutline s = sideOutline(O, V);
    const double a = axisY(V);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    std::vector<int32_t> big;
    if (bigScrews > 0) big.push_back(pt(-V(BigScrew1Z), a - V(BigScrew1Depth)));
    if (bigScrews > 1) big.push_back(pt(V(BigScrew2Z), a + V(BigScrew2Height)));
    // Rows 4, 3, 2, 1, 2, 3 from -z round; the rows 2 at the x of the rows 3.
    // Only the heads standing on the housing's front face.
    std::vector<int32_t> S;
    for (auto [x, y] : {std::pair{-V(ScrewZ5), a - V(ScrewRow4)},
                        {V(ScrewZ6), a - V(ScrewRow4)},
                        {V(ScrewZ4), a - V(ScrewRow3)},
                        {V(ScrewZ4), a + V(ScrewRow2)},
                        {V(ScrewZ1), a + V(ScrewRow1)},
                        {-V(ScrewZ2), a + V(ScrewRow1)},
                        {-V(ScrewZ3), a + V(ScrewRow2)},
                        {-V(ScrewZ3), a - V(ScrewRow3)}})
        if (onHousingFace(V, y, -x)) S.push_back(pt(x, y));

    std::vector<std::vector<int32_t>> detailPoints;
    for (const auto& polyline : details(V)) {
        detailPoints.emplace_back();
        for (const auto& xy : polyline) detailPoints.back().push_back(pt(xy[0], xy[1]));
    }

    const int32_t G1 = outlineGroup(s);
    const int32_t G2 = draw2d::openGroup();
    for (const auto& points : detailPoints) chain(points, false);
    draw2d::closeGroup(G2);
    fixAll({G1, G2});
    ringSideView(s, W, F, V);

    frame.raise();
    const double head = V(ScrewHeadDiameter);
    for (int32_t screw : S) {
        int32_t p = screw, w = W, f = F;
        double d = head;
        SIL_CIRCLE(&w, &f, &p, &d);
    }
    for (int32_t screw : S) centreLine(screw, head * 0.5 + 3.0, head * 0.5 + 3.0, 2);
    for (int32_t G : big) {
        int32_t p = G, w = W, f = F, corner = 1;
        double DA = 1.25 * V(BigScrewSize), DB = 0.0, across = 0.5 * V(BigScrewSize), DC = 0.0;
        HEX_END_VIEW_4CIR(&w, &f, &p, &DA, &DB, &across, &DC, &corner);
        centreLine(G, 0.625 * V(BigScrewSize) + 3.0, 0.625 * V(BigScrewSize) + 3.0, 2);
    }
    frame.raise();
    shaftCircle(s, V);
    sideCentreLines(s, V);
}

namespace {

// The top edge behind the upper pad, the pads' joint, the rib's sides and the foot.
Polylines kg1View5Details(const Values& V) {
    const double a = axisY(V), pw = V(PadWidth) * 0.5, rw = V(RibWidth) * 0.5, fw = V(FootWidth) * 0.5;
    const double rib = V(RibBaseHeight) - V(OriginHeight), foot = V(FootHeight) - V(OriginHeight);
    const double t = V(HousingHeight) - V(OriginHeight), j = a + V(PadJoint);
    Polylines details{{{-pw, t}, {pw, t}}};
    if (hasUpperPad(V)) details.push_back({{-pw, j}, {pw, j}});
    if (hasRib(V))
        details.push_back({{-rw, 0}, {-rw, rib}, {-fw, rib}, {-fw, foot}, {fw, foot}, {fw, rib}, {rw, rib}, {rw, 0}});
    return details;
}

}  // namespace

void IVSYKGKT1_VIEW5(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    kgFrontSideView(*width, *font, *point, V, kg1View5Details, 1);
}

}  // namespace tivrend::sy::kg
