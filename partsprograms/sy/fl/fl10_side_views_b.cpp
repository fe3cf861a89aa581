// IVSYFL10KT side views of "25", the axis along -x from the front face at R: the plate to -S22,
// the tapered neck from S11 at the back face to 182 at -S24, the collar of radius 170 to -143 and
// the spigot of radius 165 to -150. Heights in the neck are fractions of 182 (0.7, 0.45, 0.33,
// 0.12, single-precision). The left and bottom views (one routine under two reference positions)
// and the right view share the outline and the neck lines; the rectangles behind the plate lie
// mirrored in y from one to the other, and the quadrilateral cut off by a neck line reaches -177
// in the left view and 187 in the right one. The right view adds a box with its centre line, the
// top view a level with a box 80 high and a round opening.
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fl10.h"
#include "fl10_frame.h"
#include "fl_draw.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using fl10::f32;
using fl10::Frame;

using fl10::Side;

struct Side25 : Frame {
    double S19, S22, S11, S24, S20, S23;
    Side side;
    double S16 = 0, S30 = 0, S31 = 0, S18 = 0, S29 = 0, S32 = 0;

    void draw() const {
        defaultStyle();
        level();
        const double h7 = f32(0.7f) * 182, h45 = f32(0.45f) * 182, h33 = f32(0.33f) * 182, h12 = f32(0.12f) * 182;
        const bool right = side == Side::right;
        const double s = right ? -1 : 1;  // the rectangles mirrored in the right view
        const double m = right ? 1 : -1;  // the side of the cut quadrilateral

        const int32_t P1 = P(0, 0), P2 = P(0, S19 / 2), P3 = P(-S22, S19 / 2), P4 = P(-S22, S11 / 2), P5 = P(-S24, 182),
                      P6 = P(-S24, 170), P7 = P(-143, 170), P8 = P(-143, 165), P9 = P(-150, 165), P10 = P(-150, 0),
                      A = draw2d::line(P1, P10);
        const int32_t P11 = P(-143, -165), P12 = P(-S24, -170), P13 = P(-S22, -S11 / 2), P14 = P(-S24, S20 / 2),
                      P15 = P(-S22, S20 / 2), P16 = P(-S24, h7), P17 = P(-S22, h7), P18 = P(-S22, h7 + 22),
                      P19 = P(-S24, h7 + 6), P20 = P(-S22, h7 + 28), P21 = P(-S22, 182);
        auto rect = [&](double y0, double y1) {
            return std::vector<int32_t>{P(-S23, s * y0), P(-S22, s * y0), P(-S22, s * y1), P(-S23, s * y1)};
        };
        const std::vector<int32_t> rect1 = rect(h45, h7), rect2 = rect(-h33, -h12), near = rect(-176, -S19 / 2 + 10),
                                   far = rect(176, S19 / 2 - 10);
        // The quadrilateral cut off where the neck line meets x = -S23.
        const int32_t Q1 = P(-S23, right ? 187 : -177), Q2 = P(-S22, right ? 187 : -177);
        const int32_t N1 = P(-S24, m * (h7 + 6)), N2 = P(-S22, m * (h7 + 28));
        const int32_t Q3 = draw2d::crossing(draw2d::line(N1, N2), draw2d::line(Q1, P(-S23, m * h33)));
        std::vector<int32_t> box;
        if (right) box = {P(-S30, S16), P(-S22, S16), P(-S30, S16 - 23), P(-S22, S16 - 23)};
        std::vector<int32_t> topBox;
        int32_t O = 0, ZO = 0;
        if (side == Side::top) {
            topBox = {P(-S22, S18), P(-S30, S18), P(-S30, S18 - 80), P(-S22, S18 - 80)};
            O = P(-S31, S29);
            ZO = normalAt(O);
        }

        const int32_t G1 = closedGroup(near);
        contourSilhouette(G1);

        level();
        const int32_t G2 = draw2d::openGroup();
        fldraw::path({P1, P2, P3, P4, P5, P6, P7, P8, P9, P10});
        closeGroup(G2);
        const int32_t M1 = mirror(G2, A);
        silhouette(draw2d::contour({G2, M1}));
        const int32_t G3 = linesGroup({{P5, P21}, {P14, P15}, {P16, P17}, {P16, P18}, {P19, P20}});
        const int32_t M2 = mirror(G3, A);
        const int32_t G4 = draw2d::openGroup();
        draw2d::line(P4, P13);
        draw2d::line(P6, P12);
        draw2d::line(P8, P11);
        draw2d::closedLines(rect1);
        draw2d::closedLines(rect2);
        if (right) {
            draw2d::line(box[0], box[1]);
            draw2d::line(box[0], box[2]);
            draw2d::line(box[1], box[3]);
            draw2d::line(box[2], box[3]);
        }
        closeGroup(G4);

        level();
        const int32_t G5 = linesGroup({{Q1, Q2}, {N2, Q3}, {Q2, N2}, {Q3, Q1}});
        contourSilhouette(G5);
        const int32_t G6 = closedGroup(far);
        contourSilhouette(G6);

        std::vector<int32_t> groups{G1, G2, M1, G3, M2, G4, G5, G6};
        std::vector<int32_t> opening;
        if (side == Side::top) opening = topOpening(groups, topBox, ZO, S32);
        fixAll(groups);
        if (side == Side::top) fixAll(opening);
        if (right) centreLine(P(-S31, S16 - 10), 0, 20, 3);
        axisLine(-75, 80);
        if (side == Side::top) centreLine(O, S18 / 2 + 2, S18 / 2 + 2, 2);
        defaultStyle();
    }
};

}  // namespace

void IVSYFL10KT_VIEW46_B(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                         double* S20, double* S23, double* VV) {
    Side25{{*W, *F, *R, VV}, *S19, *S22, *S11, *S24, *S20, *S23, Side::left}.draw();
}

void IVSYFL10KT_VIEW5_B(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                        double* S20, double* S23, double* S16, double* S30, double* S31, double* VV) {
    Side25 v{{*W, *F, *R, VV}, *S19, *S22, *S11, *S24, *S20, *S23, Side::right};
    v.S16 = *S16;
    v.S30 = *S30;
    v.S31 = *S31;
    v.draw();
}

void IVSYFL10KT_VIEW3_B(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                        double* S20, double* S23, double* S30, double* S31, double* S18, double* S29, double* S32,
                        double* VV) {
    Side25 v{{*W, *F, *R, VV}, *S19, *S22, *S11, *S24, *S20, *S23, Side::top};
    v.S30 = *S30;
    v.S31 = *S31;
    v.S18 = *S18;
    v.S29 = *S29;
    v.S32 = *S32;
    v.draw();
}

}  // namespace tivrend::sy
