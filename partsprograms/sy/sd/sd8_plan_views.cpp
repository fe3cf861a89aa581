// SD8 top (3) and bottom (6) views: the plate and its cylinder seen across, x along the axis
// from the plate's back face to the cylinder's end, y across the plate, symmetric about y = 0.
// The bottom views add the screw heads standing on the front face and, in the rib families, the
// ribs under the cylinder.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "sd8.h"
#include "sd8_draw.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;

// The plan outline: the plate up to its front face at x = Lf and the cylinder D on to X, in one
// group with its silhouette; with the axis ends Z1 = (-3, 0) and Z2 = (X + 3, 0).
struct Plan {
    int32_t P[9];  // P1 to P8 (P[0] unused)
    int32_t Z1, Z2, G1;
};
Plan planPoints(int32_t R, double B, double Lf, double X, double D) {
    Plan p{};
    const double b = B / 2, r = D / 2;
    const double xy[8][2] = {{0, b}, {Lf, b}, {Lf, r}, {X, r}, {X, -r}, {Lf, -r}, {Lf, -b}, {0, -b}};
    for (int i = 0; i < 8; ++i) p.P[i + 1] = at(R, xy[i][0], xy[i][1]);
    p.Z1 = at(R, -3, 0);
    p.Z2 = at(R, X + 3, 0);
    return p;
}
void planOutline(Plan& p) {
    p.G1 = draw2d::openGroup();
    draw2d::closedLines(std::vector<int32_t>(p.P + 1, p.P + 9));
    closeGroup(p.G1);
    contourSilhouette(p.G1);
}

// The detail group: the members made before it (mirrored about the axis line CL, when given),
// the face line `face`, the axis centre line; both groups fixed.
void planDetails(const Plan& p, std::vector<std::vector<int32_t>> mirrored, int32_t CL,
                 std::pair<int32_t, int32_t> face) {
    const int32_t G2 = draw2d::openGroup();
    for (const auto& members : mirrored) mirror(draw2d::gather(members), CL);
    draw2d::line(face.first, face.second);
    sd8::centreLines({{p.Z1, p.Z2}});
    closeGroup(G2);
    fixAll({p.G1, G2});
}

void screwHeads(int32_t S1, int32_t S2, int32_t W, int32_t F, double KH, double DH, const int32_t* heads) {
    if (*heads == 0) return;  // the models leave them out too
    for (int32_t s : {S1, S2}) CYL_SIDE_VIEW(&s, &W, &F, &KH, &DH);
}

// A rib seen from below: from the front face at y = u = sin(WR) VR slanting at 45 degrees to its
// tip at X - JR, its other edge v = cos(WR) TR further out, the lines at the tip thin.
// Ribs within the plate are none: no lines.
std::vector<int32_t> ribLines(int32_t R, double Lf, double X, double LC, double VR, double WR, double JR, double TR) {
    if (!sd8RibsStand(LC, JR)) return {};
    const double a = WR * kDegToRad, u = std::sin(a) * VR, v = std::cos(a) * TR, drop = LC - JR;
    const int32_t T1 = at(R, Lf, u), T2 = at(R, X - JR, u - drop), T3 = at(R, Lf, u + v),
                  T4 = at(R, X - JR, u - drop + v), T5 = at(R, Lf, u - drop);
    const int32_t R1 = draw2d::line(T1, T2);
    setDefaultWidth(2);
    const int32_t R2 = draw2d::line(T2, T5);
    setDefaultWidth(1);
    const int32_t R3 = draw2d::line(T3, T4);
    setDefaultWidth(2);
    const int32_t R4 = draw2d::line(T4, T2);
    return {R1, R2, R3, R4};
}

}  // namespace

void IVSYSD8KT1_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* U, double* D, double* LC) {
    setDefaults(*F, *W);
    const double Lf = *X - *U, inner = *X - *LC;
    Plan p = planPoints(*R, *B, Lf, *X, *D);
    const int32_t P9 = at(*R, Lf, 21), P10 = at(*R, inner, 21), P11 = at(*R, inner, -21), P12 = at(*R, Lf, -21);
    planOutline(p);
    const int32_t G2 = draw2d::openGroup();
    draw2d::line(p.P[2], P9);
    setDefaultWidth(2);
    draw2d::line(P9, P10);
    draw2d::line(P10, P11);
    draw2d::line(P11, P12);
    setDefaultWidth(1);
    draw2d::line(P12, p.P[7]);
    sd8::centreLines({{p.Z1, p.Z2}});
    closeGroup(G2);
    fixAll({p.G1, G2});
}

void IVSYSD8KT1_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* U, double* D, double* AS,
                      double* KH, double* DH, const int32_t* heads) {
    setDefaults(*F, *W);
    const double Lf = *X - *U;
    Plan p = planPoints(*R, *B, Lf, *X, *D);
    const int32_t S1 = at(*R, Lf, *AS / 2), S2 = at(*R, Lf, -(*AS / 2));
    planOutline(p);
    planDetails(p, {}, 0, {p.P[2], p.P[7]});
    screwHeads(S1, S2, *W, *F, *KH, *DH, heads);
}

void IVSYSD8KT2_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* LC, double* D) {
    setDefaults(*F, *W);
    Plan p = planPoints(*R, *B, *X - *LC, *X, *D);
    planOutline(p);
    planDetails(p, {}, 0, {p.P[3], p.P[6]});
}

void IVSYSD8KT2_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* LC, double* D, double* VR,
                      double* WR, double* JR, double* TR, double* AS, double* KH, double* DH, const int32_t* heads) {
    setDefaults(*F, *W);
    const double Lf = *X - *LC;
    Plan p = planPoints(*R, *B, Lf, *X, *D);
    const int32_t CL = draw2d::line(p.Z1, p.Z2);
    const std::vector<int32_t> rib = ribLines(*R, Lf, *X, *LC, *VR, *WR, *JR, *TR);
    const int32_t S1 = at(*R, Lf, *AS / 2), S2 = at(*R, Lf, -(*AS / 2));
    setDefaultWidth(1);
    planOutline(p);
    planDetails(p, rib.empty() ? std::vector<std::vector<int32_t>>{} : std::vector<std::vector<int32_t>>{rib}, CL,
                {p.P[3], p.P[6]});
    screwHeads(S1, S2, *W, *F, *KH, *DH, heads);
}

void IVSYSD8KT3_VIEW36(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* LC, double* D, double* RF,
                       double* S) {
    setDefaults(*F, *W);
    const int32_t O = *R;
    const double Li = *X - *LC, rf = *RF, b = *B / 2, r = *D / 2;
    const double s = *S / 2, s93 = *S * 0.9300000071525574 * 0.5, s69 = *S * 0.6899999976158142 * 0.5;
    const int32_t P0 = at(O, 0, 0), Q1 = at(O, 0, b), Q2 = at(O, Li, b), Q3 = at(O, Li, r), Q4 = at(O, *X, r),
                  Q5 = at(O, *X, 0), Q6 = at(O, Li, 0), Q7 = at(O, Li, s), Q8 = at(O, *X, s), Q9 = at(O, Li, s93),
                  Q10 = at(O, *X, s93), Q11 = at(O, Li, s69), Q12 = at(O, *X, s69), Z1 = at(O, -3, 0),
                  Z2 = at(O, *X + 3, 0);
    // The upper half of the outline, the cylinder's root filleted.
    const int32_t M = draw2d::line(P0, Q5);
    std::vector<int32_t> upper = {draw2d::line(P0, Q1), draw2d::line(Q1, Q2), draw2d::line(Q2, Q3),
                                  draw2d::line(Q3, Q4), draw2d::line(Q4, Q5)};
    upper.push_back(draw2d::fillet(upper[2], upper[3], rf));
    // The jaws' contours turning with a fillet into the face line.
    const int32_t I0 = draw2d::line(Q2, Q6), I1 = draw2d::line(Q6, Q7), I2 = draw2d::line(Q6, Q9),
                  I3 = draw2d::line(Q6, Q11), I4 = draw2d::line(Q7, Q8), I5 = draw2d::line(Q9, Q10);
    setDefaultWidth(2);
    const int32_t I6 = draw2d::line(Q11, Q12), f36 = draw2d::fillet(I3, I6, rf);
    setDefaultWidth(1);
    const int32_t f14 = draw2d::fillet(I1, I4, rf), f25 = draw2d::fillet(I2, I5, rf);

    const int32_t G1 = draw2d::openGroup();
    mirror(draw2d::gather(upper), M);
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = draw2d::openGroup();
    mirror(draw2d::gather({I0, I1, I2, I3, I4, I5, I6, f36, f14, f25}), M);
    sd8::centreLines({{Z1, Z2}});
    closeGroup(G2);
    fixAll({G1, G2});
}

void IVSYSD8KT3_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* U, double* AS, double* KH,
                      double* DH, const int32_t* heads) {
    setDefaults(*F, *W);
    const int32_t O = *R;
    const double Lf = *X - *U, b = *B / 2;
    const int32_t P1 = at(O, 0, b), P2 = at(O, Lf, b), P3 = at(O, Lf, -b), P4 = at(O, 0, -b);
    const int32_t S1 = at(O, Lf, *AS / 2), S2 = at(O, Lf, -(*AS / 2)), Z1 = at(O, -3, 0), Z3 = at(O, Lf, 0);
    const int32_t G1 = draw2d::openGroup();
    draw2d::closedLines({P1, P2, P3, P4});
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = draw2d::openGroup();
    sd8::centreLines({{Z1, Z3}});
    closeGroup(G2);
    fixAll({G1, G2});
    screwHeads(S1, S2, *W, *F, *KH, *DH, heads);
}

void IVSYSD8KT4_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* LC, double* D, double* S,
                      double* RF) {
    setDefaults(*F, *W);
    const double Lf = *X - *LC;
    Plan p = planPoints(*R, *B, Lf, *X, *D);
    const int32_t CL = draw2d::line(p.Z1, p.Z2);
    const sd8::JawContours jaws = sd8::jawContours(*R, Lf, *X, *S, *RF);
    planOutline(p);
    const int32_t G2 = draw2d::openGroup();
    mirror(draw2d::gather(jaws.members), CL);
    draw2d::line(p.P[3], p.P[6]);
    sd8::centreLines({{p.Z1, p.Z2}});
    sd8::jawEndLines(jaws, *F);
    closeGroup(G2);
    fixAll({p.G1, G2});
}

void IVSYSD8KT4_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* LC, double* D, double* VR,
                      double* WR, double* JR, double* TR, double* AS, double* S, double* RF, double* KH, double* DH,
                      const int32_t* heads) {
    setDefaults(*F, *W);
    sd8::HiddenView frame;
    const double Lf = *X - *LC;
    Plan p = planPoints(*R, *B, Lf, *X, *D);
    const int32_t CL = draw2d::line(p.Z1, p.Z2);
    const std::vector<int32_t> rib = ribLines(*R, Lf, *X, *LC, *VR, *WR, *JR, *TR);
    const int32_t S1 = at(*R, Lf, *AS / 2), S2 = at(*R, Lf, -(*AS / 2));
    setDefaultWidth(1);
    const sd8::JawContours jaws = sd8::jawContours(*R, Lf, *X, *S, *RF);
    planOutline(p);
    const int32_t G2 = draw2d::openGroup();
    if (!rib.empty()) mirror(draw2d::gather(rib), CL);
    mirror(draw2d::gather(jaws.members), CL);
    draw2d::line(p.P[3], p.P[6]);
    sd8::centreLines({{p.Z1, p.Z2}});
    sd8::jawEndLines(jaws, *F);
    closeGroup(G2);
    fixAll({p.G1, G2});
    frame.raise();
    screwHeads(S1, S2, *W, *F, *KH, *DH, heads);
    frame.finish();
}

}  // namespace tivrend::sy
