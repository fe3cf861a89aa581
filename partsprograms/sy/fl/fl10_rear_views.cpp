// IVSYFL10KT rear view of "00", along the axis from behind about R: the ring between the bore S27
// and the rim S19 with the cores of four threaded holes S28 on the circle S26 (from -S36, by S33),
// and one level in front eight lugs about holes S14 on the circle S13: seven whole (at 0, +-S34,
// +-2 S34, +-3 S34) and the eighth at the bottom cut by a flat 25 beside its axis. A lug's outline
// runs on the circle S25 between its bulge of radius 20 and its flanks of radius 30 about the hole,
// which end on the arc 134.5 about R; its inner details run on the circle S27.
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
using fldraw::turnInPlace;

struct Rear00 : Frame {
    double S25, S27, S19, S13, S14, S26, S34, S36, S28, S33;

    void draw() const {
        defaultStyle();
        level();
        const int32_t P1 = P(0, 0), V1 = normalAt(P1), V2 = normalAt(P1, -1), P4 = P(0, S13 / 2), V3 = normalAt(P4);
        const int32_t C1 = circle(20, V3), C3 = circle(30, V3), C6 = circle(28, V3);
        const int32_t C2 = circle(S25 / 2, V1), C4 = circle(135.5, V1), C5 = circle(134.5, V1),
                      C7 = circle(S27 / 2, V1);
        // Each crossing of a circle about the hole with one about R lies left of the lug's axis.
        const int32_t P6 = draw2d::crossing(C1, C2), P7 = draw2d::crossing(C3, C2), P8 = draw2d::crossing(C3, C4),
                      P9 = draw2d::crossing(C3, C5), P10 = draw2d::crossing(C6, C5);
        const int32_t A = draw2d::line(P1, P4);
        const int32_t M1 = mirror(P10, A), M2 = mirror(P9, A), M3 = mirror(P8, A), M4 = mirror(P7, A),
                      M5 = mirror(P6, A);
        const int32_t P11 = draw2d::crossing(C1, C7), P12 = draw2d::crossing(C3, C7);
        const int32_t M6 = mirror(P12, A), M7 = mirror(P11, A);
        const int32_t P13 = P(0, S26 / 2);
        const int32_t P14 = at(P4, 0, 15), P15 = at(P4, 0, -15), P16 = at(P4, 15, 0), P17 = at(P4, -15, 0);
        const int32_t L = draw2d::line(P(-25, 0), P(-25, S19 / 2));

        // Level 1: the ring with the four cores as holes; the thread's end view stays a construction.
        int32_t G1 = 0, both = 2, f = F, w = W, two = 2, top = P13;
        double core = 0.84 * S28, nominal = S28;
        THREAD_END_VIEW(&top, &core, &nominal, &both, &f, &w, &two, &G1);
        const int32_t C8 = circle(S19 / 2, V1);
        turnInPlace(P13, R, -S36);
        const int32_t C9 = circle(0.42 * S28, normalAt(P13));
        const std::vector<int32_t> cores = copiesOf(C9, R, S33, 3);
        const int32_t C10 = circle(S27 / 2, V1);
        std::vector<int32_t> ring{C8, C9, cores[0], cores[1], cores[2], C10}, contours;
        for (int32_t e : ring) contours.push_back(contour(e));
        silhouette(contours);

        level();
        const int32_t G2 = draw2d::openGroup();
        const int32_t E1 = arc(S25 / 2, P6, P7, V1);
        arc(134.5, P10, M1, V2);
        const int32_t E3 = arc(S25 / 2, M4, M5, V1);
        arc(30, P7, P8, V3);
        arc(30, M3, M4, V3);
        const int32_t E6 = arc(20, M5, P6, V3);
        arcThrough(P8, P9, P10);
        arcThrough(M1, M2, M3);
        draw2d::fillet(E3, E6, 2);
        draw2d::fillet(E6, E1, 2);
        closeGroup(G2);
        contourSilhouette(G2);

        const int32_t G3 = draw2d::openGroup();
        arc(S27 / 2, P11, P12, V1);
        arc(S27 / 2, M6, M7, V1);
        circle(S14 / 2, V3);
        arc(30, P12, P7, V3);
        arc(30, M4, M6, V3);
        centreStyle();
        draw2d::line(P14, P15);
        draw2d::line(P16, P17);
        defaultStyle();
        closeGroup(G3);

        // The whole lugs: three copies each way, each outline a silhouette right after its copy.
        std::vector<int32_t> lugs;
        for (double turn : {S34, -S34})
            for (int32_t g = G2, k = 0; k < 3; ++k) {
                lugs.push_back(g = fldraw::turned(g, R, turn));
                contourSilhouette(g);
            }
        std::vector<int32_t> details;
        for (double turn : {S34, -S34})
            for (int32_t g : copiesOf(G3, R, turn, 3)) details.push_back(g);

        const int32_t G4 = draw2d::openGroup();
        copiesOf(fldraw::turned(G1, R, -S36), R, S33, 3);
        closeGroup(G4);

        // The bottom lug, drawn at the top with its left side cut by the flat, then turned down.
        const int32_t E18 = arc(S25 / 2, P6, P7, V1), E19 = arc(30, P7, P8, V3);
        const int32_t P23 = draw2d::crossing(L, E18), P24 = draw2d::crossing(L, E19);
        const int32_t G5 = draw2d::openGroup();
        arc(134.5, P10, M1, V2);
        const int32_t E3b = arc(S25 / 2, M4, M5, V1);
        arc(30, M3, M4, V3);
        const int32_t E6b = arc(20, M5, P6, V3);
        arcThrough(P8, P9, P10);
        arcThrough(M1, M2, M3);
        const int32_t E1b = arc(S25 / 2, P6, P23, V1);
        arc(30, P24, P8, V3);
        draw2d::fillet(E3b, E6b, 2);
        draw2d::fillet(E6b, E1b, 2);
        draw2d::line(P23, P24);
        closeGroup(G5);
        turnInPlace(G5, R, 180);
        contourSilhouette(G5);
        const int32_t E20 = arc(S27 / 2, P11, P12, V1), P25 = draw2d::crossing(L, E20);
        const int32_t G6 = draw2d::openGroup();
        arc(S27 / 2, M6, M7, V1);
        circle(S14 / 2, V3);
        arc(30, M4, M6, V3);
        draw2d::line(P23, P25);
        centreStyle();
        draw2d::line(P14, P15);
        draw2d::line(P16, P17);
        defaultStyle();
        closeGroup(G6);
        turnInPlace(G6, R, 180);

        fixAll({G4, G5, G6});
        std::vector<int32_t> fixed{G2, G3};
        fixed.insert(fixed.end(), lugs.begin(), lugs.end());
        fixed.insert(fixed.end(), details.begin(), details.end());
        fixAll(fixed);
        fixAll(ring);
        centreLine(R, S19 / 2 + 5, S19 / 2 + 5, 2);
        defaultStyle();
    }
};

}  // namespace

void IVSYFL10KT_VIEW7(int32_t* W, int32_t* F, int32_t* R, double* S25, double* S27, double* S19, double* S13,
                      double* S14, double* S26, double* S34, double* S36, double* S28, double* S33, double* VV) {
    fl10::refuseRear00("IVSYFL10KT_VIEW7", *S13, *S25, *S27);
    fl10::refusePlate00("IVSYFL10KT_VIEW7", *S13, *S19, S26);
    Rear00{{*W, *F, *R, VV}, *S25, *S27, *S19, *S13, *S14, *S26, *S34, *S36, *S28, *S33}.draw();
}

}  // namespace tivrend::sy
