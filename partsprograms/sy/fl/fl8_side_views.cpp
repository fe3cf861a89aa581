// IVSYFL8KT side views: top (3), left (4), right (5) and bottom (6), in a frame whose x axis is the
// part's axis, turned on the sheet by -90, 0, 180 and 90 degrees about O with the reference
// position. The hub runs from 0 to S21, the lug plate to S30, the square flange to S23. Each view
// draws the flange's outline and edges, the hub and lug plate (the right view: the lug plate, its
// oblique bore, and the hub one level in front), the top view's oblique bores one level in front,
// and the axis line reaching 0.05 S23 beyond both ends.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fl7.h"
#include "fl8.h"
#include "fl_draw.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using namespace tivrend::sy::fldraw;

struct Fl8Side {
    int32_t O, W, F;
    double S12, S13, S15, S17, S18, S19, S20, S21, S22, S23, S43, S28, S29, S30, S32, S34, S36, S39, S41, S42;
    double* VV;
    int view;
    double chamfer;

    double turn() const { return view == 3 ? -90.0 : view == 5 ? 180.0 : view == 6 ? 90.0 : 0.0; }
    double a() const { return std::cos(S34 * kRad) * S43 / 2; }
    double b() const { return std::sin(S34 * kRad) * S43 / 2; }
    double h() const { return a() + S18; }
    double c() const { return std::sqrt(S13 * S13 * 0.125); }
    // The lug plate's upper edge: h for the flange 120 exactly and always in the bottom view.
    double upper() const {
        if (view == 6 || S12 == 120.0) return h();
        return S39 + 2 * S32 * std::tan(S42 * kRad);
    }
    int32_t P(double x, double y) const { return at(O, x, y); }
    void ellipse(int32_t E, double D1, double D2) const {
        int32_t w = W, f = F, e = E, two = kCentreWidth, five = kCentreFont;
        ELL_CENTER_LINES(&w, &f, &e, &D1, &D2, &two, &five);
    }

    void draw() const {
        setDefaults(F, W);
        if (turn() != 0) TurnSystem(turn(), 0, 0);
        double x = 0, y = 0, z = 0;
        int32_t o = O;
        CARPNT(&o, &x, &y, &z);
        flange();
        if (view == 5) {
            rightPlate();
        } else {
            hubAndPlate();
            if (view == 3) {
                nextLevel(VV);
                const int32_t E1 = P(S28, S41), E2 = P(S28, -S41);
                ellipse(E2, 1.4 * S29, 1.5 * S29);
                ellipse(E1, 1.2 * S29, 1.5 * S29);
            }
        }
        int32_t Z = P(S23 / 2, 0), one = 1, five = kCentreFont, two = kCentreWidth;
        double hx = 0.55 * S23, hy = 0;
        LIN_CENTER_CROSS(&Z, &hx, &hy, &one, &five, &two);
        if (turn() != 0) TurnSystem(-turn(), 0, 0);
    }

    // The flange's outline from -S36/2 to S36/2 (a polygon and its mirror about the axis), and its
    // edges at S12/2, S12 - S36/2 and S36/4 on both sides. Bulges within the sides leave the
    // outline at S12/2 and the one edge where the chamfers start; a round flange has no edge.
    void flange() const {
        const Fl8Flange shape = fl8FlangeShape(chamfer, S12, S36);
        const double top = shape == Fl8Flange::Plain ? S12 / 2 : S36 / 2;
        const int32_t P1 = P(S30, 0), P2 = P(S30, top), P3 = P(S23, top), P4 = P(S23, 0);
        std::vector<double> edges;
        if (shape == Fl8Flange::Bulged) edges = {S12 / 2, S12 - S36 / 2, S36 / 4};
        if (shape == Fl8Flange::Plain && fl8ChamferStart(chamfer, S12) < S12 / 2)
            edges = {fl8ChamferStart(chamfer, S12)};
        std::vector<std::pair<int32_t, int32_t>> ends;
        for (double y : edges) ends.push_back({P(S30, y), P(S23, y)});
        const int32_t A = draw2d::line(O, P1);
        const int32_t G1 = draw2d::openGroup();
        mirror(polygon({P1, P2, P3, P4}), A);
        closeGroup(G1);
        silhouette(G1);
        const int32_t G2 = draw2d::openGroup();
        for (auto [from, to] : ends) draw2d::line(from, to);
        closeGroup(G2);
        const int32_t G2m = mirror(G2, A);
        fixAll({G1, G2, G2m});
    }
    // Views 3, 4 and 6: the hub and the lug plate as one outline, the plate's rear side, its
    // edges and the holes behind it.
    void hubAndPlate() const {
        const double yT = upper(), s = std::sqrt(S32 * S32 * 0.5), yQ9 = view == 6 ? -S17 : -a();
        const int32_t Q1 = P(0, S19 / 2), Q2 = P(S21, S19 / 2), Q3 = P(S21, yT), Q4 = P(S30, yT), Q5 = P(S30, -h()),
                      Q6 = P(S21, -h()), Q7 = P(S21, -S19 / 2), Q8 = P(0, -S19 / 2);
        const int32_t Q9 = P(S21, yQ9), Q10 = P(S30, yQ9), Q11 = P(S21, -S20 / 2), Q12 = P(S30, -S20 / 2);
        const int32_t Q13 = P(S21, -b() + S18), Q14 = P(S30, -b() + S18), Q15 = P(S21, b() - S18),
                      Q16 = P(S30, b() - S18);
        const int32_t Q17 = P(S21, c() - s), Q18 = P(S22, c() - s), Q19 = P(S21, c() + s), Q20 = P(S22, c() + s);
        const int32_t Q21 = P(S21, -c() - S32), Q22 = P(S22, -c() - S32), Q23 = P(S22, -S20 / 2);
        const int32_t G3 = draw2d::openGroup();
        polygon({Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q1});
        closeGroup(G3);
        silhouette(G3);
        const int32_t G4 = draw2d::openGroup();
        const int32_t edges[][2] = {{Q3, Q6},   {Q9, Q10},  {Q11, Q12}, {Q13, Q14}, {Q15, Q16},
                                    {Q17, Q18}, {Q18, Q20}, {Q20, Q19}, {Q21, Q22}, {Q22, Q23}};
        for (auto [from, to] : edges) draw2d::line(from, to);
        closeGroup(G4);
        fixAll({G3, G4});
    }
    // View 5: the oblique bore on the flange's level, the lug plate with its edges, and the hub one
    // level in front.
    void rightPlate() const {
        ellipse(P(S28, S39 - S29 / 2), 0.75 * S29, 1.5 * S29);
        const double c1 = c() + S32;
        const int32_t R1 = P(S21, h()), R2 = P(S30, h()), R3 = P(S30, -h()), R4 = P(S21, -h());
        const int32_t R5 = P(S21, 10 - S15), R6 = P(S30, 10 - S15), R7 = P(S21, 10), R8 = P(S30, 10);
        const int32_t R9 = P(S21, S20 / 2), R10 = P(S30, S20 / 2), R11 = P(S21, S39), R12 = P(S30, S39);
        const int32_t R13 = P(S21, S39 + 1), R14 = P(S30, S39 + 1), R15 = P(S21, c1), R16 = P(S22, c1),
                      R17 = P(S22, S20 / 2);
        const int32_t G3 = draw2d::openGroup();
        draw2d::closedLines({R1, R4, R3, R2});
        closeGroup(G3);
        silhouette(G3);
        const int32_t G4 = draw2d::openGroup();
        const int32_t edges[][2] = {{R1, R4},   {R5, R6},   {R7, R8},   {R9, R10},
                                    {R11, R12}, {R13, R14}, {R15, R16}, {R16, R17}};
        for (auto [from, to] : edges) draw2d::line(from, to);
        closeGroup(G4);
        fixAll({G3, G4});
        nextLevel(VV);
        const int32_t H1 = P(0, S19 / 2), H2 = P(S21, S19 / 2), H3 = P(S21, -S19 / 2), H4 = P(0, -S19 / 2);
        const int32_t G5 = draw2d::openGroup();
        draw2d::closedLines({H1, H2, H3, H4});
        closeGroup(G5);
        silhouette(G5);
        fix(G5);
    }
};

}  // namespace

void IVSYFL8KT_VIEW3(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S18, double* S19,
                     double* S20, double* S21, double* S22, double* S23, double* S43, double* S28, double* S29,
                     double* S30, double* S32, double* S34, double* S36, double* S39, double* S41, double* S42,
                     double* VV, double chamfer) {
    Fl8Side{*O,   *W,   *F,   *S12, *S13, 0,    0,    *S18, *S19, *S20, *S21, *S22, *S23,
            *S43, *S28, *S29, *S30, *S32, *S34, *S36, *S39, *S41, *S42, VV,   3,    chamfer}
        .draw();
}

void IVSYFL8KT_VIEW4(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S18, double* S19,
                     double* S20, double* S21, double* S22, double* S23, double* S43, double* S30, double* S32,
                     double* S34, double* S36, double* S39, double* S42, double chamfer) {
    Fl8Side{*O,   *W, *F, *S12, *S13, 0,    0,    *S18, *S19, *S20, *S21,    *S22, *S23,
            *S43, 0,  0,  *S30, *S32, *S34, *S36, *S39, 0,    *S42, nullptr, 4,    chamfer}
        .draw();
}

void IVSYFL8KT_VIEW5(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S15, double* S18,
                     double* S19, double* S20, double* S21, double* S22, double* S23, double* S43, double* S28,
                     double* S29, double* S30, double* S32, double* S39, double* S34, double* S36, double* VV,
                     double chamfer) {
    Fl8Side{*O,   *W,   *F,   *S12, *S13, *S15, 0,    *S18, *S19, *S20, *S21, *S22, *S23,
            *S43, *S28, *S29, *S30, *S32, *S34, *S36, *S39, 0,    0,    VV,   5,    chamfer}
        .draw();
}

void IVSYFL8KT_VIEW6(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S17, double* S18,
                     double* S19, double* S20, double* S21, double* S22, double* S23, double* S43, double* S30,
                     double* S32, double* S34, double* S36, double chamfer) {
    Fl8Side{*O,   *W, *F, *S12, *S13, 0,    *S17, *S18, *S19, *S20, *S21,    *S22, *S23,
            *S43, 0,  0,  *S30, *S32, *S34, *S36, 0,    0,    0,    nullptr, 6,    chamfer}
        .draw();
}

}  // namespace tivrend::sy
