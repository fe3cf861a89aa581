// IVSYFL10KT side views of the other variants, the axis along -x from the front face at R: the
// outline as one closed polygon (the plate to -S22, the neck from S11 to 182 at -S24, the collar
// of radius 170 to -144, the spigot of radius 165 to -151), a line at 20 degrees from each end
// of the collar's shoulder to the back face, 182 + t from the axis with t = (S24 - S22) tan 20,
// and quadrilaterals behind the plate placed by fractions of S21. The left and bottom views (one
// routine under two reference positions) and the right view hold the quadrilaterals mirrored in
// y, except the slanted side of the one at the S16 end; the right view adds a box cut by the upper
// neck line, the top view a level with a box S17 high and a round opening. Four levels (five).
#include <cstdint>
#include <utility>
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

struct SideOther : Frame {
    double S19, S22, S11, S24, S21, S13, S16, S23;
    Side side;
    double S30 = 0, S31 = 0, S18 = 0, S17 = 0, S29 = 0, S32 = 0;

    void draw() const {
        defaultStyle();
        const double t = (S24 - S22) * fl10::kTan20;
        level();
        const bool right = side == Side::right;
        const double s = right ? -1 : 1;  // the quadrilaterals mirrored in the right view

        const int32_t P1 = P(0, S19 / 2), P2 = P(-S22, S19 / 2), P3 = P(-S22, S11 / 2), P4 = P(-S24, 182),
                      P5 = P(-S24, 170), P6 = P(-144, 170), P7 = P(-144, 165), P8 = P(-151, 165), P9 = P(-151, -165),
                      P10 = P(-144, -165), P11 = P(-144, -170), P12 = P(-S24, -170), P13 = P(-S24, -182),
                      P14 = P(-S22, -S11 / 2), P15 = P(-S22, -S19 / 2), P16 = P(0, -S19 / 2);
        const int32_t P17 = P(-S22, 182 + t), P18 = P(-S22, -182 - t), P19 = P(-S24, 5), P20 = P(-S22, 5),
                      P21 = P(-S24, -5), P22 = P(-S22, -5), P23 = P(-S24, S21 / 2 - 10), P24 = P(-S22, S13 / 2),
                      P25 = P(-S22, S16 - 10), P26 = P(-S24, S21 / 2 - 4), P27 = P(-S22, S16 - 4),
                      P28 = P(-S24, -S21 / 2 + 10), P29 = P(-S22, -S13 / 2), P30 = P(-S22, -S16 + 10),
                      P31 = P(-S24, -S21 / 2 + 4), P32 = P(-S22, -S16 + 4);
        // A quadrilateral from x = -S22 to -S23: (y0, y1) at the back face, (y3, y2) at -S23.
        auto quad = [&](double y0, double y1, double y2, double y3) {
            return std::vector<int32_t>{P(-S23, s * y3), P(-S22, s * y0), P(-S22, s * y1), P(-S23, s * y2)};
        };
        const double k35 = f32(0.35f) * S21, k55 = f32(0.55f) * S21, k73 = f32(0.73f) * S21, k96 = f32(0.96f) * S21,
                     k85 = f32(0.85f) * S21, k70 = f32(0.7f) * S21;
        const std::vector<int32_t> quadA = quad(-S21 / 4 - 8, -S21 / 8, -S21 / 8 + 3, -S21 / 4 - 8);
        const std::vector<int32_t> quadB = quad(k35 + 3, k55, k55, k35), quadC = quad(k73 + 8, k96, k96, k73);
        // Quadrilateral D at the S16 end, its slanted side not mirrored.
        const std::vector<int32_t> quadD = {P(-S23, s * (-S11 / 2 + 5)), P(-S22, s * (-S11 / 2 + 5)),
                                            P(-S22, s * (-S16 - 8)), P(-S23, right ? S16 + 5 : -S16 - 11)};
        // Quadrilateral E follows the neck line on its side from where its edge meets it.
        const int32_t neckStart = right ? P26 : P31, neckEnd = right ? P27 : P32;
        const int32_t E1 = P(-S23, s * -k85), E2 = P(-S22, s * -k85), E3 = P(-S22, s * -k70),
                      E4 = P(-S23, s * (-k70 + 3));
        const int32_t E5 = draw2d::crossing(draw2d::line(E3, E4), draw2d::line(neckStart, neckEnd));
        int32_t V1 = 0, V3 = 0, V5 = 0;
        if (right) {
            V1 = P(-S30, S16);
            V3 = P(-S30, S16 - S21 / 7);
            V5 = draw2d::crossing(draw2d::line(V3, P(-S22, S16 - S21 / 7 + 8)), draw2d::line(P26, P27));
        }
        const int32_t V2 = right ? P(-S22, S16) : 0;
        std::vector<int32_t> topBox;
        int32_t O = 0, ZO = 0;
        if (side == Side::top) {
            topBox = {P(-S22, S18), P(-S30, S18), P(-S30, S18 - S17), P(-S22, S18 - S17)};
            O = P(-S31, S29);
            ZO = normalAt(O);
        }

        const int32_t G1 = closedGroup(quadD);
        contourSilhouette(G1);

        level();
        const int32_t G2 = closedGroup({P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16});
        contourSilhouette(G2);
        const int32_t G3 = draw2d::openGroup();
        for (auto [a, b] :
             {std::pair{P3, P14}, {P4, P17}, {P5, P12}, {P7, P10}, {P19, P20}, {P23, P24}, {P23, P25}, {P26, P27}})
            draw2d::line(a, b);
        draw2d::closedLines(quadA);
        for (auto [a, b] : {std::pair{P21, P22}, {P28, P29}, {P28, P30}, {P31, P32}, {P13, P18}}) draw2d::line(a, b);
        closeGroup(G3);

        level();
        const int32_t G4 = closedGroup(quadB), G5 = closedGroup(quadC);
        contourSilhouette(G4);
        contourSilhouette(G5);
        std::vector<int32_t> groups{G1, G2, G3, G4, G5};
        if (right) {
            const int32_t box = linesGroup({{V1, V2}, {V1, V3}, {V2, P27}, {V3, V5}, {P27, V5}});
            contourSilhouette(box);
            groups.push_back(box);
        }

        level();
        const int32_t G6 = linesGroup({{E1, E2}, {E2, neckEnd}, {E4, E1}, {E4, E5}, {E5, neckEnd}});
        contourSilhouette(G6);
        groups.push_back(G6);

        std::vector<int32_t> opening;
        if (side == Side::top) opening = topOpening(groups, topBox, ZO, S32);
        fixAll(groups);
        if (side == Side::top) fixAll(opening);
        if (right) centreLine(P(-S31, S16 - 20), 0, 30, 3);
        axisLine(-75.5, 80);
        if (side == Side::top) centreLine(O, 39, 39, 2);
        defaultStyle();
    }
};

}  // namespace

void IVSYFL10KT_VIEW46_C(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                         double* S21, double* S13, double* S16, double* S23, double* VV) {
    SideOther{{*W, *F, *R, VV}, *S19, *S22, *S11, *S24, *S21, *S13, *S16, *S23, Side::left}.draw();
}

void IVSYFL10KT_VIEW5_C(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                        double* S21, double* S13, double* S16, double* S23, double* S30, double* S31, double* VV) {
    SideOther v{{*W, *F, *R, VV}, *S19, *S22, *S11, *S24, *S21, *S13, *S16, *S23, Side::right};
    v.S30 = *S30;
    v.S31 = *S31;
    v.draw();
}

void IVSYFL10KT_VIEW3_C(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                        double* S21, double* S13, double* S16, double* S23, double* S18, double* S17, double* S29,
                        double* S30, double* S31, double* S32, double* VV) {
    SideOther v{{*W, *F, *R, VV}, *S19, *S22, *S11, *S24, *S21, *S13, *S16, *S23, Side::top};
    v.S18 = *S18;
    v.S17 = *S17;
    v.S29 = *S29;
    v.S30 = *S30;
    v.S31 = *S31;
    v.S32 = *S32;
    v.draw();
}

}  // namespace tivrend::sy
