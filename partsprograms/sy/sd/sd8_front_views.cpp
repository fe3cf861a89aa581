// SD8 front views (view 2): the plate and its cylinder from the side, x along the axis from the
// plate's back face to the cylinder's end, y up from the back edge (y = -E) to the front edge
// (y = L - E). Drawn under hidden lines: the outline's silhouette hides what lies behind it, the
// screw head comes last, one view value higher.
#include <algorithm>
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

// The end of every front view: both groups fixed, then one view value higher the screw head
// standing on the front face at `screw`, and the hidden-line frame closed.
void finishFrontView(sd8::HiddenView& frame, int32_t G1, int32_t G2, int32_t screw, int32_t W, int32_t F, double KH,
                     double DH, bool heads) {
    fixAll({G1, G2});
    frame.raise();
    if (heads) CYL_SIDE_VIEW(&screw, &W, &F, &KH, &DH);  // where the models build the heads
    frame.finish();
}

// The outline's corners of the rib families' front view, where the cylinder begins at the front
// face: P1 to P6 (P6 on the cylinder's lower edge at x = 0), and the rib's slanted edge from its
// tip point P7 `tipHeight` above the back edge to its lower end P8 at the front face, with P9
// where it meets the cylinder's lower edge.
// Ribs within the plate (their tips at its face or behind it) are none: P8 and P9 are then the
// cylinder's lower edge at the face, where the outline turns down the face, and P7 is not made.
struct RibFront {
    int32_t P1, P2, P3, P4, P5, P6, P7, P8, P9;
    bool ribs;
};
RibFront ribFront(int32_t R, double L, double E, double X, double LC, double D, double JR, double VR, double WR,
                  double tipHeight) {
    const double top = L - E, face = X - LC, r = D / 2, a = WR * kDegToRad;
    RibFront f{};
    f.P1 = at(R, 0, top), f.P2 = at(R, face, top), f.P3 = at(R, face, r), f.P4 = at(R, X, r);
    f.P5 = at(R, X, -r), f.P6 = at(R, 0, -r);
    f.ribs = sd8RibsStand(LC, JR);
    if (!f.ribs) {
        f.P8 = f.P9 = at(R, face, -r);
        return f;
    }
    f.P7 = at(R, X - JR, tipHeight - E);
    f.P8 = at(R, face, -(std::cos(a) * VR));
    f.P9 = draw2d::crossing(draw2d::line(f.P5, f.P6), draw2d::line(f.P7, f.P8));
    return f;
}

}  // namespace

void IVSYSD8KT1_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* X, double* LC, double* D,
                      double* U, double* YS, double* KH, double* DH, const int32_t* heads) {
    const int32_t O = *R;
    const double top = *L - *E, inner = *X - *LC, face = *X - *U, r = *D / 2;
    setDefaults(*F, *W);
    sd8::HiddenView frame;
    const int32_t P1 = at(O, 0, top), P2 = at(O, inner, top), P3 = at(O, inner, r), P4 = at(O, *X, r),
                  P5 = at(O, *X, -r), P6 = at(O, face, -r), P7 = at(O, face, -*E), P8 = at(O, 0, -*E);
    const int32_t P9 = at(O, face, top), P10 = at(O, face, 24), P11 = at(O, inner, 24), P12 = at(O, inner, -24),
                  P13 = at(O, face, -24), P14 = at(O, face, -*YS), P15 = at(O, -3, 0), P16 = at(O, *X + 3, 0);

    const int32_t G1 = draw2d::openGroup();
    draw2d::closedLines({P1, P2, P3, P4, P5, P6, P7, P8});
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = draw2d::openGroup();
    draw2d::line(P2, P9);
    draw2d::line(P9, P10);
    setDefaultWidth(2);
    draw2d::line(P10, P11);
    draw2d::line(P11, P12);
    draw2d::line(P12, P13);
    setDefaultWidth(1);
    draw2d::line(P13, P6);
    sd8::centreLines({{P15, P16}});
    closeGroup(G2);
    finishFrontView(frame, G1, G2, P14, *W, *F, *KH, *DH, *heads != 0);
}

void IVSYSD8KT2_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* X, double* LC, double* D,
                      double* JR, double* VR, double* WR, double* RF, double* YS, double* KH, double* DH,
                      const int32_t* heads) {
    const int32_t O = *R;
    const double top = *L - *E, face = *X - *LC;
    // The face's edge from the plate's top to the cylinder's is rounded at both ends: an edge shorter
    // than the two fillets holds them shrunk to half its length, meeting in its middle.
    const double rf = std::min(*RF, 0.5 * std::fabs(top - *D / 2));
    setDefaults(*F, *W);
    sd8::HiddenView frame;
    const RibFront rib = ribFront(O, *L, *E, *X, *LC, *D, *JR, *VR, *WR, 34);
    const int32_t P1 = rib.P1, P2 = rib.P2, P3 = rib.P3, P4 = rib.P4, P5 = rib.P5;
    const int32_t P10 = at(O, face, -*E), P11 = at(O, 0, -*E), P12 = at(O, face, top - rf), P13 = at(O, face, 34 - *E),
                  P14 = at(O, face, -*YS), P15 = at(O, -3, 0), P16 = at(O, *X + 3, 0);

    const int32_t G1 = draw2d::openGroup();
    const int32_t E1 = draw2d::line(P1, P2), E2 = draw2d::line(P2, P3), E3 = draw2d::line(P3, P4);
    draw2d::line(P4, P5);
    draw2d::line(P5, rib.P9);
    draw2d::line(rib.P8, P10);
    if (rib.ribs) draw2d::line(rib.P9, rib.P8);
    draw2d::line(P10, P11);
    draw2d::line(P11, P1);
    draw2d::fillet(E1, E2, rf);
    draw2d::fillet(E2, E3, rf);
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = draw2d::openGroup();
    if (rib.ribs) draw2d::line(rib.P7, rib.P9);
    draw2d::line(P12, rib.P8);
    setDefaultWidth(2);
    if (rib.ribs) draw2d::line(P13, rib.P7);
    sd8::centreLines({{P15, P16}});
    closeGroup(G2);
    finishFrontView(frame, G1, G2, P14, *W, *F, *KH, *DH, *heads != 0);
}

void IVSYSD8KT3_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* X, double* LC, double* D,
                      double* U, double* RF, double* S, double* YS, double* KH, double* DH, const int32_t* heads) {
    const int32_t O = *R;
    const double top = *L - *E, inner = *X - *LC, face = *X - *U, r = *D / 2, rf = *RF;
    const double s = *S / 2, s93 = *S * 0.9300000071525574 * 0.5, s69 = *S * 0.6899999976158142 * 0.5;
    setDefaults(*F, *W);
    sd8::HiddenView frame;
    const int32_t P1 = at(O, 0, top), P2 = at(O, inner, top), P3 = at(O, inner, r), P4 = at(O, *X, r),
                  P5 = at(O, *X, -r), P6 = at(O, face, -r), P7 = at(O, face, -*E), P8 = at(O, 0, -*E);
    const int32_t P9 = at(O, *X, -s), P10 = at(O, inner, -s), P11 = at(O, inner, 0), P12 = at(O, inner, s),
                  P13 = at(O, *X, s), P14 = at(O, face, -s);
    const int32_t P15 = at(O, *X, -s93), P16 = at(O, inner, -s93), P17 = at(O, *X, s93), P18 = at(O, inner, s93);
    const int32_t P19 = at(O, *X, -s69), P20 = at(O, inner, -s69), P21 = at(O, *X, s69), P22 = at(O, inner, s69);
    const int32_t P23 = at(O, face, -*YS), P24 = at(O, -3, 0), P25 = at(O, *X + 3, 0);

    const int32_t G1 = draw2d::openGroup();
    const std::vector<int32_t> e = draw2d::closedLines({P1, P2, P3, P4, P5, P6, P7, P8});
    draw2d::fillet(e[1], e[2], rf);
    draw2d::fillet(e[4], e[5], rf);
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = draw2d::openGroup();
    const int32_t I1 = draw2d::line(P9, P10), I2 = draw2d::line(P10, P11), I3 = draw2d::line(P11, P12),
                  I4 = draw2d::line(P12, P13);
    draw2d::fillet(I1, I2, rf);
    draw2d::fillet(I3, I4, rf);
    draw2d::line(P14, P7);
    const int32_t J1 = draw2d::line(P15, P16), J2 = draw2d::line(P16, P11), J3 = draw2d::line(P17, P18),
                  J4 = draw2d::line(P18, P11);
    setDefaultWidth(2);
    const int32_t J5 = draw2d::line(P19, P20);
    setDefaultWidth(1);
    const int32_t J6 = draw2d::line(P20, P11);
    setDefaultWidth(2);
    const int32_t J7 = draw2d::line(P21, P22);
    setDefaultWidth(1);
    const int32_t J8 = draw2d::line(P22, P11);
    draw2d::fillet(J1, J2, rf);
    setDefaultWidth(2);
    draw2d::fillet(J5, J6, rf);
    setDefaultWidth(1);
    draw2d::fillet(J3, J4, rf);
    setDefaultWidth(2);
    draw2d::fillet(J7, J8, rf);
    sd8::centreLines({{P24, P25}});
    closeGroup(G2);
    finishFrontView(frame, G1, G2, P23, *W, *F, *KH, *DH, *heads != 0);
}

void IVSYSD8KT4_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* X, double* LC, double* D,
                      double* JR, double* VR, double* WR, double* YS, double* S, double* RF, double* KH, double* DH,
                      const int32_t* heads) {
    const int32_t O = *R;
    const double face = *X - *LC;
    setDefaults(*F, *W);
    sd8::HiddenView frame;
    const RibFront rib = ribFront(O, *L, *E, *X, *LC, *D, *JR, *VR, *WR, 27);
    const int32_t P1 = rib.P1, P2 = rib.P2, P3 = rib.P3, P4 = rib.P4, P5 = rib.P5;
    const int32_t P10 = at(O, face, -*E), P11 = at(O, 0, -*E), P13 = at(O, face, 27 - *E), P14 = at(O, face, -*YS),
                  P15 = at(O, -3, 0), P16 = at(O, *X + 3, 0);
    const int32_t CL = draw2d::line(P15, P16);
    const sd8::JawContours jaws = sd8::jawContours(O, face, *X, *S, *RF);

    const int32_t G1 = draw2d::openGroup();
    for (auto [a, b] : {std::pair{P1, P2},
                        {P2, P3},
                        {P3, P4},
                        {P4, P5},
                        {P5, rib.P9},
                        {rib.P8, P10},
                        {rib.P9, rib.P8},
                        {P10, P11},
                        {P11, P1}})
        if (a != b) draw2d::line(a, b);
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = draw2d::openGroup();
    mirror(draw2d::gather(jaws.members), CL);
    draw2d::line(P2, rib.P8);
    if (rib.ribs) draw2d::line(rib.P7, rib.P9);
    setDefaultWidth(2);
    if (rib.ribs) draw2d::line(P13, rib.P7);
    sd8::centreLines({{P15, P16}});
    sd8::jawEndLines(jaws, *F);
    closeGroup(G2);
    finishFrontView(frame, G1, G2, P14, *W, *F, *KH, *DH, *heads != 0);
}

}  // namespace tivrend::sy
