// IVSYKGKT1 top view (3, 2D y = -z) and bottom view (6, 2D y = +z): the flange with its rounded
// front corners, the side plates narrowing towards the shaft end and the shaft end itself; the top
// view adds the pads and the ring attachment, the bottom view the rib and the foot.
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

namespace {}  // namespace

double plateStepFillets(const Values& V) {
    const double pe = V(PlateEndWidth) / 2, sh = V(ShaftDiameter) / 2, rf = V(CornerRadius);
    if (pe == sh || rf == 0) return rf;  // no step, or no fillets
    const double s = V(TotalLength) - V(ShaftEndLength), dx = s - V(HousingLength) + rf;
    const double dy = pe - V(FlangeWidth) / 2, step = std::fabs(pe - sh), down = sh < pe ? -1.0 : 1.0;
    // The turn from the plate side (dx, dy) to the step (0, down), then a right angle to the shaft.
    const double turn = std::acos(std::clamp(dy * down / std::hypot(dx, dy), -1.0, 1.0));
    const double share = std::tan(turn / 2) + 1;
    return rf * share < step ? rf : step / share;
}

// The outline of the top and bottom views of both families: the flange fillets against the front
// face lines (made by `frontFace`, outside any group) and the outline group drawn with its
// silhouette; the side plates' step to the shaft filleted (IVSYKGKT1) or not.
PlanOutline planOutline(int32_t O, const Values& V, FrontFace frontFace, bool stepFillets, int32_t* outlineGroup) {
    const double s = V(TotalLength) - V(ShaftEndLength), fw = V(FlangeWidth) * 0.5, pe = V(PlateEndWidth) * 0.5;
    const double sh = V(ShaftDiameter) * 0.5, hl = V(HousingLength), tl = V(TotalLength), r = V(CornerRadius);
    PlanOutline p;
    p.T[0] = 0;
    p.T[1] = draw2d::at(O, 0, fw);
    p.T[2] = draw2d::at(O, hl, fw);
    p.T[3] = draw2d::at(O, s, pe);
    p.T[4] = draw2d::at(O, s, sh);
    p.T[5] = draw2d::at(O, tl, sh);
    p.T[6] = draw2d::at(O, tl, -sh);
    p.T[7] = draw2d::at(O, s, -sh);
    p.T[8] = draw2d::at(O, s, -pe);
    p.T[9] = draw2d::at(O, hl, -fw);
    p.T[10] = draw2d::at(O, 0, -fw);
    const int32_t side1 = draw2d::line(p.T[1], p.T[2]), side2 = draw2d::line(p.T[9], p.T[10]);
    int32_t L2 = 0;
    const int32_t L = frontFace(p, O, V, &L2);
    const int32_t E1 = startOf(fillet(side1, L, r), p.T[2]), E2 = endOf(fillet(L2, side2, r), p.T[9]);

    const bool straight = V(ShaftDiameter) == V(PlateEndWidth);
    int32_t f1 = 0, f4 = 0;
    const int32_t G = draw2d::openGroup();
    draw2d::line(p.T[1], E1);
    if (straight) {
        draw2d::line(E1, p.T[4]);
        draw2d::line(p.T[4], p.T[5]);
        draw2d::line(p.T[6], p.T[7]);
        draw2d::line(p.T[7], E2);
        p.Q1 = p.T[4];
        p.Q2 = p.T[7];
    } else {
        const int32_t a = draw2d::line(E1, p.T[3]), b = draw2d::line(p.T[3], p.T[4]), c = draw2d::line(p.T[4], p.T[5]);
        const int32_t d = draw2d::line(p.T[6], p.T[7]), e = draw2d::line(p.T[7], p.T[8]), f = draw2d::line(p.T[8], E2);
        p.Q1 = p.T[3];
        p.Q2 = p.T[8];
        if (stepFillets) {
            const double rs = plateStepFillets(V);
            f1 = fillet(a, b, rs);
            fillet(b, c, rs);
            fillet(d, e, rs);
            f4 = fillet(e, f, rs);
        }
    }
    draw2d::line(p.T[5], p.T[6]);
    draw2d::line(E2, p.T[10]);
    draw2d::line(p.T[10], p.T[1]);
    draw2d::closeGroup(G);
    // The fillets' ends are points: made outside the group, which becomes a contour.
    if (!straight && stepFillets) {
        p.Q1 = endOf(f1, p.T[3]);
        p.Q2 = startOf(f4, p.T[8]);
    }
    outline(G);
    *outlineGroup = G;
    return p;
}

// The front face of the top view: from the flange corners in to the pads' sides.
int32_t topFrontFace(const PlanOutline& p, int32_t O, const Values& V, int32_t* second) {
    const double hl = V(HousingLength), pw = V(PadWidth) * 0.5;
    *second = draw2d::line(draw2d::at(O, hl, -pw), p.T[9]);
    return draw2d::line(p.T[2], draw2d::at(O, hl, pw));
}

int32_t bottomFrontFace(const PlanOutline& p, int32_t, const Values&, int32_t* second) {
    *second = draw2d::line(p.T[2], p.T[9]);
    return *second;
}

void screwHeads(const std::vector<int32_t>& at, int32_t W, int32_t F, const Values& V) {
    for (int32_t screw : at) {
        int32_t p = screw, w = W, f = F;
        double length = V(ScrewHeadHeight), diameter = V(ScrewHeadDiameter);
        CYL_SIDE_VIEW(&p, &w, &f, &length, &diameter);
    }
}

const std::initializer_list<int32_t> kView3Values{
    FlangeWidth,  HousingLength,   TotalLength,       ShaftEndLength, PlateEndWidth, ShaftDiameter,
    CornerRadius, PadWidth,        PadRear,           PadFront,       PadLength,     ScrewZ3,
    ScrewZ1,      ScrewZ2,         ScrewZ4,           RingPosition,   RingValue1,    RingValue3,
    RingValue7,   ScrewHeadHeight, ScrewHeadDiameter, RingFlag,       PadTop,        PadJoint};
const std::initializer_list<int32_t> kView6Values{FlangeWidth,   HousingLength, TotalLength,     ShaftEndLength,
                                                  PlateEndWidth, ShaftDiameter, CornerRadius,    ScrewZ5,
                                                  ScrewZ6,       ScrewZ3,       ScrewZ4,         RibWidth,
                                                  RibEnd,        FootWidth,     ScrewHeadHeight, ScrewHeadDiameter};

void IVSYKGKT1_VIEW3(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    const int32_t O = *point, W = *width, F = *font;
    ViewFrame frame(W, F);
    const double s = V(TotalLength) - V(ShaftEndLength), hl = V(HousingLength), pw = V(PadWidth) * 0.5;
    const double r = V(CornerRadius), rear = V(PadRear), front = V(PadFront), end = V(PadRear) + V(PadLength);
    int32_t G1 = 0;
    const PlanOutline p = planOutline(O, V, topFrontFace, true, &G1);
    const int32_t N1 = draw2d::line(p.T[1], p.T[2]), N2 = draw2d::line(p.T[9], p.T[10]);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    // The plates' front ends run in to the pads' flats on the shaft, or to the shaft's sides where the
    // pads are wider than the shaft and cut none.
    const double flat = std::min(pw, V(ShaftDiameter) * 0.5);
    const int32_t U1 = pt(s, -flat), U2 = pt(s, flat), U3 = pt(hl, pw), U4 = pt(hl, -pw), U5 = pt(rear, pw);
    const int32_t U6 = pt(front, pw), U7 = pt(front, -pw), U8 = pt(rear, -pw), U9 = pt(end, pw), U10 = pt(end, -pw);

    const int32_t G2 = draw2d::openGroup();
    const int32_t M1 = draw2d::line(p.T[2], U3);
    fillet(N1, M1, r);
    draw2d::line(p.Q1, U2);
    draw2d::line(p.Q2, U1);
    const int32_t M2 = draw2d::line(U4, p.T[9]);
    fillet(M2, N2, r);
    topViewPads(V, M1, M2, U5, U6, U7, U8, U9, U10, r);
    draw2d::closeGroup(G2);
    fixAll({G1, G2});
    topViewFittings(frame, O, W, F, V);
}

void IVSYKGKT1_VIEW6(int32_t* width, int32_t* font, int32_t* point, const Values& V) {
    const int32_t O = *point, W = *width, F = *font;
    ViewFrame frame(W, F);
    const double s = V(TotalLength) - V(ShaftEndLength), hl = V(HousingLength), rw = V(RibWidth) * 0.5;
    const double fw = V(FootWidth) * 0.5, re = V(RibEnd), r = V(CornerRadius);
    int32_t G1 = 0;
    const PlanOutline p = planOutline(O, V, bottomFrontFace, true, &G1);
    const int32_t N1 = draw2d::line(p.T[1], p.T[2]), N2 = draw2d::line(p.T[9], p.T[10]);
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t W1 = pt(s, -rw), W2 = pt(s, rw), W3 = pt(hl, rw), W4 = pt(re, rw), W5 = pt(re, -rw);
    const int32_t W6 = pt(hl, -rw), W7 = pt(hl, -fw), W8 = pt(re, -fw), W9 = pt(re, fw), W10 = pt(hl, fw);

    const int32_t G2 = draw2d::openGroup();
    const int32_t M = draw2d::line(p.T[2], p.T[9]);
    fillet(N1, M, r);
    // The shaft end's start runs down to the rib's sides, or across where there is no rib.
    if (hasRib(V)) {
        draw2d::line(p.Q1, W2);
        draw2d::line(p.Q2, W1);
    } else {
        draw2d::line(p.Q1, p.Q2);
    }
    fillet(M, N2, r);
    if (hasRib(V)) {
        chain({W3, W4, W5, W6}, false);
        draw2d::line(W7, W8);
        draw2d::line(W9, W10);
    }
    draw2d::closeGroup(G2);
    fixAll({G1, G2});

    bottomViewFittings(frame, O, W, F, V);
}

}  // namespace tivrend::sy::kg
