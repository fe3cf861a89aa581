// IVSYFPKT 2D views: the plan from the bars' side (2) and from below with the recess (7), built
// as their left half and mirrored about the centre line; the side view along the length (5),
// built up to the plate's centre and mirrored there; the end view across the width (6). Hidden
// edges in line type 4 and width 3, centre lines in type 5 and width 2, which the routines leave
// set when they return.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fp.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

void hidden() { draw2d::setDefaults(4, 3); }
void centre() { draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth); }

// A centre cross at p, hx and hy either way.
void cross(int32_t p, double hx, double hy) { draw2d::centreLine(p, hx, hy, 2); }

// The half outline x <= 0 of a rectangle from y0 to y1, w wide, its two corners filleted r: the
// points are made first, the lines in a new group.
int32_t halfRectangle(int32_t O, double w, double y0, double y1, double r) {
    const int32_t a = draw2d::at(O, 0, y0), b = draw2d::at(O, -w / 2, y0), c = draw2d::at(O, -w / 2, y1),
                  d = draw2d::at(O, 0, y1);
    const int32_t g = draw2d::openGroup();
    const int32_t l1 = draw2d::line(a, b), l2 = draw2d::line(b, c), l3 = draw2d::line(c, d);
    draw2d::fillet(l1, l2, r);
    draw2d::fillet(l2, l3, r);
    draw2d::closeGroup(g);
    return g;
}

// The plate's half outline x <= 0 with the notches its holes (at -HW/2, c -/+ HL/2) cut into its
// side or its ends: the arcs of the holes inside the plate take the place of the edge between the
// notch's ends. Without notches the rectangle's half outline.
int32_t notchedHalfPlate(int32_t O, double c, double PW, double PL, double PR, double HW, double HL, double HD) {
    const FpHoleNotch n = fpHoleNotch(PW, PL, HW, HL, HD, PR);
    const double pw = PW / 2, y0 = c - PL / 2, y1 = c + PL / 2, hw = HW / 2, r = HD / 2, e = n.half;
    const double yl = c - HL / 2, yu = c + HL / 2;
    if (!n.across && !n.along) return halfRectangle(O, PW, y0, y1, PR);
    auto p = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t a = p(0, y0), b = p(-pw, y0), cc = p(-pw, y1), d = p(0, y1);
    if (n.across) {
        const int32_t L1 = p(-pw, yl - e), L2 = p(-hw + r, yl), L3 = p(-pw, yl + e);
        const int32_t U1 = p(-pw, yu - e), U2 = p(-hw + r, yu), U3 = p(-pw, yu + e);
        const int32_t g = draw2d::openGroup();
        const int32_t l1 = draw2d::line(a, b), l2 = draw2d::line(b, L1);
        draw2d::arcThrough(L1, L2, L3);
        draw2d::line(L3, U1);
        draw2d::arcThrough(U1, U2, U3);
        const int32_t l3 = draw2d::line(U3, cc), l4 = draw2d::line(cc, d);
        draw2d::fillet(l1, l2, PR);
        draw2d::fillet(l3, l4, PR);
        draw2d::closeGroup(g);
        return g;
    }
    const int32_t L1 = p(-hw + e, y0), L2 = p(-hw, yl + r), L3 = p(-hw - e, y0);
    const int32_t U1 = p(-hw - e, y1), U2 = p(-hw, yu - r), U3 = p(-hw + e, y1);
    const int32_t g = draw2d::openGroup();
    draw2d::line(a, L1);
    draw2d::arcThrough(L1, L2, L3);
    const int32_t l1 = draw2d::line(L3, b), l2 = draw2d::line(b, cc), l3 = draw2d::line(cc, U1);
    draw2d::arcThrough(U1, U2, U3);
    draw2d::line(U3, d);
    draw2d::fillet(l1, l2, PR);
    draw2d::fillet(l2, l3, PR);
    draw2d::closeGroup(g);
    return g;
}

// The plate's and the window's half outlines mirrored about the axis, one silhouette of both:
// {plate, its mirror, window, its mirror}.
std::vector<int32_t> plateWithWindow(int32_t O, int32_t axis, double c, double PW, double PL, double PR, double WW,
                                     double WL, double WR, double HW, double HL, double HD) {
    const int32_t G1 = notchedHalfPlate(O, c, PW, PL, PR, HW, HL, HD);
    const int32_t M1 = draw2d::mirror(G1, axis);
    const int32_t K1 = draw2d::contour({G1, M1});
    const int32_t G3 = halfRectangle(O, WW, c + WL / 2, c - WL / 2, WR);
    const int32_t M3 = draw2d::mirror(G3, axis);
    const int32_t K2 = draw2d::contour({G3, M3});
    draw2d::silhouette({K1, K2});
    return {G1, M1, G3, M3};
}

struct Holes {
    int32_t H1, H2, H3, H4, n1, n2;
};
Holes holes(int32_t O, double c, double HW, double HL) {
    Holes h;
    h.H1 = draw2d::at(O, -HW / 2, c - HL / 2);
    h.H2 = draw2d::at(O, -HW / 2, c + HL / 2);
    h.H3 = draw2d::at(O, HW / 2, c - HL / 2);
    h.H4 = draw2d::at(O, HW / 2, c + HL / 2);
    h.n1 = draw2d::normalAt(h.H1);
    h.n2 = draw2d::normalAt(h.H2);
    return h;
}

// The crosses of the four holes (where they bore the plate) and of the plate's centre, 3 beyond
// hole and plate.
void crosses(const Holes& h, int32_t C0, double HD, double PW, double PL, bool holes) {
    const double r = HD / 2 + 3;
    if (holes) cross(h.H1, r, r);
    if (holes) cross(h.H2, r, r);
    cross(C0, PW / 2 + 3, PL / 2 + 3);
    if (holes) cross(h.H3, r, r);
    if (holes) cross(h.H4, r, r);
}

}  // namespace

void IVSYFPKT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* BarLength, double* PlateLength,
                    double* BarSpan, double* PlateWidth, double* BarWidth, double* WindowWidth, double* WindowLength,
                    double* HolePitchW, double* HolePitchL, double* HoleDia, double* PlateRadius, double* WindowRadius,
                    double* TotalHeight, double* PlateThickness, double* PlateOffset) {
    const int32_t O = *point;
    draw2d::setDefaults(*font, *width);
    const double c = *PlateOffset / 2, PL = *PlateLength, BS = *BarSpan, BL = *BarLength, bw = *BarWidth / 2;
    const Holes h = holes(O, c, *HolePitchW, *HolePitchL);
    const int32_t C0 = draw2d::at(O, 0, c);
    const int32_t axis = draw2d::line(draw2d::at(O, 0, c - PL / 2), draw2d::at(O, 0, c + PL / 2));
    const std::vector<int32_t> plate =
        plateWithWindow(O, axis, c, *PlateWidth, PL, *PlateRadius, *WindowWidth, *WindowLength, *WindowRadius,
                        *HolePitchW, *HolePitchL, *HoleDia);
    const FpHoleNotch notch = fpHoleNotch(*PlateWidth, PL, *HolePitchW, *HolePitchL, *HoleDia, *PlateRadius);
    const bool bored = !fpHolesMissPlate(*PlateWidth, PL, *HolePitchW, *HolePitchL, *HoleDia);
    // else the outline draws the holes' arcs
    const bool wholeHoles = bored && !notch.across && !notch.along;

    const double yb[2] = {c + BS / 2, c - BS / 2}, dl[2] = {-BL, BL};
    const bool bars = *TotalHeight > *PlateThickness;
    int32_t B[8];
    for (int i = 0; i < 2; ++i) {
        B[4 * i] = draw2d::at(O, 0, yb[i]);
        B[4 * i + 1] = draw2d::at(O, -bw, yb[i]);
        B[4 * i + 2] = draw2d::at(O, -bw, yb[i] + dl[i]);
        B[4 * i + 3] = draw2d::at(O, 0, yb[i] + dl[i]);
    }
    const int32_t G2 = draw2d::openGroup();
    if (bars)
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k) draw2d::line(B[4 * i + k], B[4 * i + k + 1]);
    if (wholeHoles) {
        draw2d::circle(*HoleDia / 2, h.n1);
        draw2d::circle(*HoleDia / 2, h.n2);
    }
    draw2d::closeGroup(G2);
    const int32_t M2 = draw2d::mirror(G2, axis);
    draw2d::fixAll({plate[0], plate[1], G2, plate[2], plate[3], M2});
    crosses(h, C0, *HoleDia, *PlateWidth, PL, bored);
}

void IVSYFPKT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* BarLength, double* BarSpan,
                    double* TotalHeight, double* PlateThickness, double* PlateLength, double* HolePitchL,
                    double* HoleDia, double* PlateRadius, double* PlateOffset, bool holes) {
    const int32_t O = *point;
    draw2d::setDefaults(*font, *width);
    const double c = *PlateOffset / 2, TH = *TotalHeight, h = *PlateThickness - TH, e = TH - *PlateThickness;
    const double xb = c - *BarSpan / 2, xh = c - *HolePitchL / 2, r = *HoleDia / 2;
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t P1 = pt(c, h), P2 = pt(c - *PlateLength / 2, h), P3 = pt(c - *PlateLength / 2, -TH), P4 = pt(c, -TH);
    const int32_t P5 = pt(xb - e, h), P6 = pt(xb, 0), P7 = pt(xb + *BarLength, 0), P8 = pt(xb + *BarLength + e, h);
    const int32_t P9 = pt(xh - r, h), P10 = pt(xh - r, -TH), P11 = pt(xh + r, -TH), P12 = pt(xh + r, h);
    const int32_t P13 = pt(xh, h + 3), P14 = pt(xh, -TH - 3);
    const int32_t axis = draw2d::line(P1, P4);

    const int32_t G1 = draw2d::openGroup();
    draw2d::line(P1, P8);
    draw2d::line(P8, P7);
    draw2d::line(P7, P6);
    draw2d::line(P6, P5);
    const int32_t l52 = draw2d::line(P5, P2), l23 = draw2d::line(P2, P3);
    draw2d::line(P3, P4);
    draw2d::fillet(l52, l23, *PlateRadius);
    draw2d::closeGroup(G1);
    const int32_t M1 = draw2d::mirror(G1, axis);
    draw2d::silhouette(draw2d::contour({G1, M1}));

    const int32_t G2 = draw2d::openGroup();
    draw2d::line(P5, P8);
    hidden();
    // A hole notching the plate's end shows no edge beyond that end.
    if (holes && *HolePitchL / 2 + r < *PlateLength / 2) draw2d::line(P9, P10);
    if (holes) draw2d::line(P11, P12);
    centre();
    if (holes) draw2d::line(P13, P14);
    draw2d::closeGroup(G2);
    const int32_t M2 = draw2d::mirror(G2, axis);
    draw2d::fixAll({G1, M1, G2, M2});
}

void IVSYFPKT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* BarWidth, double* TotalHeight,
                    double* PlateThickness, double* PlateWidth, double* HolePitchW, double* HoleDia, bool holes) {
    const int32_t O = *point;
    draw2d::setDefaults(*font, *width);
    const double TH = *TotalHeight, h = *PlateThickness - TH, bw = *BarWidth / 2, pw = *PlateWidth / 2;
    const double hw = *HolePitchW / 2, r = *HoleDia / 2;
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t Q1 = pt(bw, 0), Q2 = pt(bw, h), Q3 = pt(pw, h), Q4 = pt(pw, -TH), Q5 = pt(-pw, -TH);
    const int32_t Q6 = pt(-pw, h), Q7 = pt(-bw, h), Q8 = pt(-bw, 0);
    const int32_t R1 = pt(-hw - r, h), R2 = pt(-hw - r, -TH), R3 = pt(-hw + r, -TH), R4 = pt(-hw + r, h);
    const int32_t R5 = pt(hw - r, h), R6 = pt(hw - r, -TH), R7 = pt(hw + r, -TH), R8 = pt(hw + r, h);
    const int32_t R9 = pt(hw, h + 3), R10 = pt(hw, -TH - 3), R11 = pt(-hw, -TH - 3), R12 = pt(-hw, h + 3);

    const int32_t G1 = draw2d::openGroup();
    draw2d::line(Q1, Q2);
    draw2d::line(Q2, Q3);
    draw2d::line(Q3, Q4);
    draw2d::line(Q4, Q5);
    draw2d::line(Q5, Q6);
    draw2d::line(Q6, Q7);
    draw2d::line(Q8, Q1);
    draw2d::line(Q7, Q8);
    draw2d::closeGroup(G1);
    draw2d::contourSilhouette(G1);

    const int32_t G2 = draw2d::openGroup();
    draw2d::line(Q7, Q2);
    hidden();
    // A hole notching the plate's side shows no edge beyond that side.
    const bool outerEdges = holes && hw + r < pw;
    if (outerEdges) draw2d::line(R1, R2);
    if (holes) draw2d::line(R3, R4);
    if (holes) draw2d::line(R5, R6);
    if (outerEdges) draw2d::line(R7, R8);
    centre();
    if (holes) draw2d::line(R9, R10);
    if (holes) draw2d::line(R11, R12);
    draw2d::closeGroup(G2);
    draw2d::fixAll({G1, G2});
}

void IVSYFPKT_VIEW7(int32_t* width, int32_t* font, int32_t* point, double* PlateLength, double* PlateWidth,
                    double* PlateRadius, double* RecessLength, double* RecessWidth, double* PlateOffset,
                    double* ArmWidth, double* WindowLength, double* WindowWidth, double* WindowRadius,
                    double* ArmRadius, double* RecessRadius, double* ArmOuterWidth, double* HolePitchW,
                    double* HolePitchL, double* HoleDia) {
    const int32_t O = *point;
    draw2d::setDefaults(*font, *width);
    const double c = *PlateOffset / 2, PL = *PlateLength, PO = *PlateOffset, aw = *ArmWidth;
    const double a = *RecessWidth / 2, b = *RecessLength / 2, ao = *ArmOuterWidth / 2;
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t C0 = pt(0, c);
    const Holes h = holes(O, c, *HolePitchW, *HolePitchL);
    const int32_t axis = draw2d::line(pt(0, c - PL / 2), pt(0, c + PL / 2));
    const std::vector<int32_t> plate =
        plateWithWindow(O, axis, c, *PlateWidth, PL, *PlateRadius, *WindowWidth, *WindowLength, *WindowRadius,
                        *HolePitchW, *HolePitchL, *HoleDia);
    const FpHoleNotch notch = fpHoleNotch(*PlateWidth, PL, *HolePitchW, *HolePitchL, *HoleDia, *PlateRadius);
    const bool bored = !fpHolesMissPlate(*PlateWidth, PL, *HolePitchW, *HolePitchL, *HoleDia);
    // else the outline draws the holes' arcs
    const bool wholeHoles = bored && !notch.across && !notch.along;

    // A window longer than the recess's middle opens its ends between the window's sides: they run
    // from the window's outline out to the arms.
    const double xw =
        *WindowLength > *RecessLength ? fpWindowHalfWidthAt(*WindowWidth, *WindowLength, *WindowRadius, b) : 0.0;
    const int32_t E1 = pt(-xw, c + b), E2 = pt(-a, c + b), E3 = pt(-a, PO), E4 = pt(-a - aw, PO - aw);
    const int32_t E5 = pt(-a - aw / 1.5, PO - 0.5 * aw), E6 = pt(-ao, PO - aw), E7 = pt(-ao, aw);
    const int32_t E8 = pt(-a - aw, aw), E9 = pt(-a, 0), E10 = pt(-a - 0.5 * aw, aw - aw / 1.5);
    const int32_t E11 = pt(-a, c - b), E12 = pt(-xw, c - b);
    double radius = aw;
    int32_t constr = draw2d::kConstruction;
    const int32_t G3 = draw2d::openGroup();
    if (FpPlanArms(*RecessWidth, *ArmOuterWidth)) {
        const int32_t L1 = draw2d::line(E1, E2), L2 = draw2d::line(E2, E3);
        draw2d::fillet(L1, L2, *RecessRadius);
        int32_t p3 = E3, p4 = E4, p5 = E5;
        const int32_t U1 = ARCR3P(&radius, &p3, &p4, &p5, &constr);
        const int32_t L3 = draw2d::line(E6, E7);
        draw2d::fillet(U1, L3, *ArmRadius);
        int32_t p8 = E8, p9 = E9, p10 = E10;
        const int32_t U2 = ARCR3P(&radius, &p8, &p9, &p10, &constr);
        draw2d::fillet(L3, U2, *ArmRadius);
        const int32_t L4 = draw2d::line(E9, E11), L5 = draw2d::line(E11, E12);
        draw2d::fillet(L4, L5, *RecessRadius);
    } else {
        // Arms whose outer flanks lie within the recess's middle have no width: the recess is its
        // middle alone, its side running straight from end to end.
        const int32_t L1 = draw2d::line(E1, E2), L2 = draw2d::line(E2, E11), L5 = draw2d::line(E11, E12);
        draw2d::fillet(L1, L2, *RecessRadius);
        draw2d::fillet(L2, L5, *RecessRadius);
    }
    if (wholeHoles) {
        draw2d::circle(*HoleDia / 2, h.n1);
        draw2d::circle(*HoleDia / 2, h.n2);
    }
    draw2d::closeGroup(G3);
    const int32_t M3 = draw2d::mirror(G3, axis);
    draw2d::fixAll({plate[0], plate[1], plate[2], plate[3], G3, M3});
    crosses(h, C0, *HoleDia, *PlateWidth, PL, bored);
}

double fpWindowHalfWidthAt(double WW, double WL, double WR, double y) {
    const double straight = WL / 2 - WR, past = std::fabs(y) - straight;
    if (past <= 0) return WW / 2;
    return WW / 2 - WR + std::sqrt(std::max(0.0, WR * WR - past * past));
}

bool fpHolesMissPlate(double PW, double PL, double HW, double HL, double HD) {
    const double r = HD / 2, dx = PW / 2 - HW / 2, dy = PL / 2 - HL / 2;
    return dx + r < kKernelTolerance || dy + r < kKernelTolerance;
}

FpHoleNotch fpHoleNotch(double PW, double PL, double HW, double HL, double HD, double PR) {
    const double r = HD / 2, dx = PW / 2 - HW / 2, dy = PL / 2 - HL / 2;
    FpHoleNotch n;
    if (fpHolesMissPlate(PW, PL, HW, HL, HD)) return n;
    n.across = r > dx;
    n.along = !n.across && r > dy;
    const double depth = n.across ? dx : dy;
    if (n.across || n.along) {
        n.half = std::sqrt(std::max(0.0, r * r - depth * depth));
        n.halfTop = std::sqrt(std::max(0.0, r * r - (depth - PR) * (depth - PR)));
    }
    return n;
}

void fpNotchEdges(int32_t point, int32_t width, int32_t font, int view, double PW, double PL, double HW, double HL,
                  double HD, double PR, double PT, double TH, double PO) {
    const FpHoleNotch n = fpHoleNotch(PW, PL, HW, HL, HD, PR);
    if (!(view == 5 ? n.across : n.along)) return;
    // Each notch's ends run up the face from the bottom to the rounded edge, then across that edge
    // to the top face: view 5 sees the side's notches at c -/+ HL/2, view 6 the end's at -/+ HW/2.
    const double h = PT - TH, mid = view == 5 ? PO / 2 : 0.0, pitch = view == 5 ? HL / 2 : HW / 2;
    // A notch that does not reach the top face ends on the rounded edge, where the hole's reach into
    // the plate meets it.
    const double depth = view == 5 ? PW / 2 - HW / 2 : PL / 2 - HL / 2, reach = HD / 2 + depth;
    const double top =
        n.halfTop > 0 || reach >= PR ? h : h - PR + std::sqrt(std::max(0.0, PR * PR - (PR - reach) * (PR - reach)));
    std::vector<int32_t> ends;  // per edge: its bottom, its bend, its top
    for (double at : {mid - pitch, mid + pitch})
        for (double side : {-1.0, 1.0}) {
            ends.push_back(draw2d::at(point, at + side * n.half, -TH));
            ends.push_back(draw2d::at(point, at + side * n.half, h - PR));
            ends.push_back(draw2d::at(point, at + side * n.halfTop, top));
        }
    draw2d::setDefaults(font, width);
    const int32_t g = draw2d::openGroup();
    for (size_t i = 0; i < ends.size(); i += 3) {
        draw2d::line(ends[i], ends[i + 1]);
        if (PR > 0) draw2d::line(ends[i + 1], ends[i + 2]);
    }
    draw2d::closeGroup(g);
    draw2d::fix(g);
    centre();  // the view routines leave the centre lines' style set
}

}  // namespace tivrend::sy
