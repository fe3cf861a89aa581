// IVSYFL10KT rear views of "25" and of the other variants, along the axis from behind about R:
// the ring between the bore S21 and the rim S19 with eight holes S14 on the circle S13 (at k S34)
// as holes; eight ribs 40 wide from the bore out to the circle 155 (at -k S34), joined by arcs
// of 155; the cores of eight threaded holes S28 on the circle S26 (at -S36 - k S33) and, one
// level in front, their thread end views (at -S36 + k S33) and seven slots 10 wide from 140 (at
// -S35/2 - k S35, the eighth place left empty). The other variants make the slots reach 217
// instead of 172, draw the circles 217, 225 and 175 instead of 172 and 175, and add a box at
// the rim, -S29 from the vertical axis, with its centre line.
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fl10.h"
#include "fl10_frame.h"
#include "fl_draw.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using fl10::Frame;
using fldraw::copiesOf;
using fldraw::turned;
using fldraw::turnInPlace;

struct RearRibs : Frame {
    double S19, S21, S13, S14, S26, S28, S34, S35, S36, S33;
    bool other;
    double S29 = 0;

    void draw() const {
        defaultStyle();
        level();
        const double slotEnd = other ? 217 : 172;
        const int32_t P1 = P(0, 0), V1 = normalAt(P1), P3 = P(0, S13 / 2), V2 = normalAt(P3);
        const int32_t L1 = draw2d::line(P(-20, S19 / 2), P(-20, 0)), L2 = draw2d::line(P(20, S19 / 2), P(20, 0));
        const int32_t C1 = circle(155, V1), P9 = draw2d::crossing(C1, L1), P10 = draw2d::crossing(C1, L2);
        const int32_t P17 = P(0, S26 / 2), V3 = normalAt(P17);
        const int32_t C2 = circle(S21 / 2, V1), P19 = draw2d::crossing(C2, L1), P20 = draw2d::crossing(C2, L2);
        const int32_t T1 = turned(P9, R, -S34);
        const int32_t P21 = at(P3, 0, S14), P22 = at(P3, 0, -S14), P23 = at(P3, S14, 0), P24 = at(P3, -S14, 0);
        const int32_t P25 = at(P17, 0, S28), P26 = at(P17, 0, -S28), P27 = at(P17, S28, 0), P28 = at(P17, -S28, 0);
        const int32_t P11 = P(-5, slotEnd), P12 = P(-5, 140), P13 = P(5, slotEnd), P14 = P(5, 140);
        int32_t U2 = 0, U4 = 0, U5 = 0, U6 = 0, X1 = 0, X2 = 0;
        if (other) {
            const int32_t U1 = P(-S29 - 50, S19 / 2), U3 = P(-S29 + 50, S19 / 2), C217 = circle(217, V1);
            U2 = P(-S29 - 50, 175);
            U4 = P(-S29 + 50, 175);
            U5 = draw2d::crossing(C217, draw2d::line(U1, U2));
            U6 = draw2d::crossing(C217, draw2d::line(U3, U4));
            X1 = P(-S29, 222);
            X2 = P(-S29, 155);
        }

        // Level 1.
        int32_t G1 = 0, both = 2, f = F, w = W, two = 2;
        double core = 0.84 * S28, nominal = S28;
        int32_t top = P17;
        THREAD_END_VIEW(&top, &core, &nominal, &both, &f, &w, &two, &G1);
        const int32_t C3 = circle(S19 / 2, V1), C4 = circle(S21 / 2, V1), C5 = circle(S14 / 2, V2);
        const std::vector<int32_t> holes = copiesOf(C5, R, S34, 7);
        std::vector<int32_t> contours{contour(C3), contour(C4), contour(C5)};
        for (int32_t h : holes) contours.push_back(contour(h));
        silhouette(contours);
        std::vector<int32_t> circles{C3, C4, C5};
        circles.insert(circles.end(), holes.begin(), holes.end());
        circles.push_back(circle(slotEnd, V1));
        circles.push_back(circle(other ? 225 : 175, V1));

        const int32_t C8 = circle(0.42 * S28, V3);
        const int32_t C175 = other ? circle(175, V1) : 0;
        centreStyle();
        const int32_t cross1 = draw2d::line(P25, P26), cross2 = draw2d::line(P27, P28);
        defaultStyle();
        const int32_t G2 = draw2d::gather({C8, cross1, cross2});
        turnInPlace(G2, R, -S36);
        const std::vector<int32_t> cores = copiesOf(G2, R, -S33, 7);

        const int32_t G3 = draw2d::openGroup();
        draw2d::line(P9, P19);
        draw2d::line(P10, P20);
        arc(155, T1, P10, V1);
        centreStyle();
        draw2d::line(P21, P22);
        draw2d::line(P23, P24);
        defaultStyle();
        closeGroup(G3);
        const std::vector<int32_t> ribs = copiesOf(G3, R, -S34, 7);

        // Level 2: seven slots, each a silhouette right after it is made; the box; the threads.
        level();
        const int32_t G4 = draw2d::openGroup();
        draw2d::closedLines({P11, P12, P14, P13});
        closeGroup(G4);
        turnInPlace(G4, R, -S35 / 2);
        contourSilhouette(G4);
        std::vector<int32_t> fixed{G4};
        for (int32_t g = G4, k = 0; k < 6; ++k) {
            fixed.push_back(g = turned(g, R, -S35));
            contourSilhouette(g);
        }
        fixed.push_back(G3);
        fixed.insert(fixed.end(), ribs.begin(), ribs.end());
        fixed.push_back(G2);
        fixed.insert(fixed.end(), cores.begin(), cores.end());
        if (other) {
            const int32_t box = draw2d::openGroup();
            draw2d::line(U5, U2);
            draw2d::line(U2, U4);
            draw2d::line(U4, U6);
            centreStyle();
            draw2d::line(X1, X2);
            defaultStyle();
            closeGroup(box);
            fixed.push_back(box);
        }
        const int32_t threads = draw2d::openGroup();
        copiesOf(turned(G1, R, -S36), R, S33, 7);
        closeGroup(threads);

        fixAll(fixed);
        fixAll({threads});
        fixAll(circles);
        if (other) fixAll({C175});
        centreLine(R, S19 / 2 + 5, S19 / 2 + 5, 2);
        defaultStyle();
    }
};

}  // namespace

void IVSYFL10KT_VIEW7_B(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S21, double* S13, double* S14,
                        double* S26, double* S28, double* S34, double* S35, double* S36, double* S33, double* VV) {
    RearRibs{{*W, *F, *R, VV}, *S19, *S21, *S13, *S14, *S26, *S28, *S34, *S35, *S36, *S33, false}.draw();
}

void IVSYFL10KT_VIEW7_C(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S21, double* S13, double* S14,
                        double* S26, double* S28, double* S34, double* S35, double* S36, double* S33, double* S29,
                        double* VV) {
    RearRibs v{{*W, *F, *R, VV}, *S19, *S21, *S13, *S14, *S26, *S28, *S34, *S35, *S36, *S33, true};
    v.S29 = *S29;
    v.draw();
}

}  // namespace tivrend::sy
