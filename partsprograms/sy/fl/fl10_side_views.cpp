// IVSYFL10KT side views of "00", the axis along -x from the front face at R: the plate to -S22,
// the neck with the pockets' bosses to -S24, the collar of radius 170 to -112 and the spigot of
// radius 165 to -119. The left and bottom views (one routine under two reference positions), the
// top and the right view share the outline, the neck lines and the bosses' edges at the heights
// where a boss of radius 30 about (0, S13/2) meets the collar circle 170 (x5, y5); the three
// rectangles behind the plate lie mirrored in y in the top and right views. The top view adds a
// box with a round opening, the right view a box with its centre line.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fl10.h"
#include "fl10_frame.h"
#include "fl_draw.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using fl10::Frame;

using fl10::Side;

struct Side00 : Frame {
    double S13, S19, S22, S24, S23;
    Side side;
    double S32 = 0, S30 = 0, S16 = 0;  // the top view's opening; the right view's box

    void draw() const {
        defaultStyle();
        level();
        // Where a boss meets the collar in the front view: the crossing on the right of the way
        // from R to the boss's centre. A boss that stays inside the collar (holes' circle up to
        // 280) meets it nowhere: its edges there are left out, the middle rectangle where the
        // crossing closes in on the boss's top (x5 = 0, y5 = the top); nor does one wholly beyond it
        // (holes' circle from 400).
        const double boss = S13 / 2 + 30, q = 0.4 * S13;
        const bool meetsCollar = boss > 170 && S13 / 2 - 30 < 170;
        double x5 = 0, y5 = boss;
        if (meetsCollar) {
            const int32_t P5 = draw2d::crossing(circle(170, normalAt(R)), circleAbout(30, P(0, S13 / 2), -1));
            const fldraw::Offset m = fldraw::offsetOf(P5, R);
            x5 = m.x;
            y5 = m.y;
        }
        const double s = side == Side::left ? 1 : -1;  // the rectangles mirrored in the top and right views

        const int32_t P1 = P(0, 0), P6 = P(0, S19 / 2), P7 = P(-S22, S19 / 2), P8 = P(-S22, S19 / 2 - 5),
                      P9 = P(-S24, boss), P10 = P(-S24, 170), P11 = P(-112, 170), P12 = P(-112, 165),
                      P13 = P(-119, 165), P14 = P(-119, 0), P15 = P(-112, -165), P16 = P(-S24, -170),
                      P17 = P(-S22, -(S19 / 2 - 5)), P18 = P(-S22, boss), P19 = P(-S24, -boss), P20 = P(-S22, -boss);
        const int32_t P33 = P(-S24, q), P34 = P(-S22, q + 8), P35 = P(-S24, q + 6), P36 = P(-S22, q + 14),
                      P37 = P(-S22, q), P38 = P(-S24, 0.35 * S13 - 10), P39 = P(-S22, 0.35 * S13 - 10),
                      P40 = P(-S24, q + 12), P41 = P(-S22, q + 12);
        const int32_t P42 = draw2d::crossing(draw2d::line(P35, P36), draw2d::line(P40, P41)), A = draw2d::line(P1, P14);
        auto rect = [&](double y0, double y1) {
            return std::vector<int32_t>{P(-S23, s * y0), P(-S22, s * y0), P(-S22, s * y1), P(-S23, s * y1)};
        };
        const std::vector<int32_t> lower = rect(-(S19 / 2 - 10), -boss), upper = rect(165, S19 / 2 - 10),
                                   middle = rect(-x5 - 26, -x5 + 8);
        std::vector<int32_t> box;
        int32_t O = 0, boxCentre = 0;
        if (side == Side::top) {
            box = {P(-92, -16), P(-S22, -16), P(-S22, -90), P(-92, -90)};
            O = P(-50, -51);
        } else if (side == Side::right) {
            box = {P(-S30, S16), P(-S22, S16), P(-S22, S16 - 32), P(-S30, S16 - 32)};
            boxCentre = P(-50, S16 - 14);
        }
        const int32_t ZO = O ? normalAt(O) : 0;

        // A rectangle of no width (S23 at the back face S22) or no height is no face: left out. The
        // lower one runs from 10 inside the rim down to the bosses' edge: bosses reaching that far
        // out leave it no room.
        auto face = [&](const std::vector<int32_t>& corners, double y0, double y1) {
            return S23 == S22 || y0 == y1 ? 0 : closedGroup(corners);
        };
        const int32_t G1 = boss < S19 / 2 - 10 ? face(lower, S19 / 2 - 10, boss) : 0;
        if (G1) contourSilhouette(G1);

        level();
        // Bosses whose edge lies past the back face's rim end (S13/2 + 30 above S19/2 - 5) stand out
        // of the neck's taper there: the outline runs down the back face to their edge and along it
        // to the collar, the taper hidden behind them.
        // Bosses reaching past the rim itself stand out of the plate: the outline steps out from
        // the back face's rim to them (no step where their edge lies at the rim).
        const bool bossesOut = boss > S19 / 2 - 5, atRim = std::abs(boss - S19 / 2) < 1e-6;
        const int32_t G2 = draw2d::openGroup();
        if (bossesOut && atRim)
            fldraw::path({P1, P6, P7, P9, P10, P11, P12, P13, P14});
        else if (bossesOut)
            fldraw::path({P1, P6, P7, P18, P9, P10, P11, P12, P13, P14});
        else
            fldraw::path({P1, P6, P7, P8, P9, P10, P11, P12, P13, P14});
        closeGroup(G2);
        const int32_t M1 = mirror(G2, A);
        silhouette(draw2d::contour({G2, M1}));
        const int32_t G3 = linesGroup({{P33, P34}, {P33, P37}, {P35, P36}, {P38, P39}, {P40, P42}});
        const int32_t M2 = mirror(G3, A);
        auto at2 = [&](double y) { return std::pair{P(-S24, y), P(-S22, y)}; };
        // The back face's edge along the neck: from the rim's end, or the whole bosses' height.
        std::vector<std::pair<int32_t, int32_t>> across{
            bossesOut ? std::pair{P18, P20} : std::pair{P8, P17}, {P10, P16}, {P12, P15}, at2(4), at2(-4)};
        if (!bossesOut) {
            across.insert(across.begin() + 1, {P9, P18});
            across.insert(across.begin() + 4, {P19, P20});
        }
        if (meetsCollar)
            for (double y : {y5, -y5, x5, -x5}) across.push_back(at2(y));
        const int32_t G4 = linesGroup(across);

        level();
        const int32_t G5 = face(upper, 165, S19 / 2 - 10), G6 = face(middle, 0, 34);
        std::vector<int32_t> front;
        for (int32_t g : {G5, G6})
            if (g) front.push_back(g);
        if (!box.empty()) front.push_back(closedGroup(box));
        for (int32_t g : front) contourSilhouette(g);

        int32_t opening = 0, C34 = 0;
        if (side == Side::top) {
            level();
            opening = circle(S32 / 2, ZO);
            C34 = circle(34, ZO);
            contourSilhouette(C34);
        }
        fixAll({G1, G2, M1, G3, M2, G4});
        if (!front.empty()) fixAll(front);
        axisLine(-59.5, 64.5);
        if (side == Side::top) {
            centreLine(O, 36, 36, 2);
            fixAll({opening, C34});
        }
        if (side == Side::right) centreLine(boxCentre, 0, 30, 3);
        defaultStyle();
    }
};

}  // namespace

void IVSYFL10KT_VIEW46(int32_t* W, int32_t* F, int32_t* R, double* S13, double* S19, double* S22, double* S24,
                       double* S23, double* VV) {
    fl10::refuseSide00("IVSYFL10KT_VIEW46", *S13, *S22, *S24);
    fl10::refusePlate00("IVSYFL10KT_VIEW46", *S13, *S19);
    Side00{{*W, *F, *R, VV}, *S13, *S19, *S22, *S24, *S23, Side::left}.draw();
}

void IVSYFL10KT_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* S13, double* S19, double* S22, double* S24,
                      double* S23, double* S32, double* VV) {
    fl10::refuseSide00("IVSYFL10KT_VIEW3", *S13, *S22, *S24);
    fl10::refusePlate00("IVSYFL10KT_VIEW3", *S13, *S19);
    Side00 v{{*W, *F, *R, VV}, *S13, *S19, *S22, *S24, *S23, Side::top};
    v.S32 = *S32;
    v.draw();
}

void IVSYFL10KT_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* S13, double* S19, double* S22, double* S24,
                      double* S23, double* S30, double* S16, double* VV) {
    fl10::refuseSide00("IVSYFL10KT_VIEW5", *S13, *S22, *S24);
    fl10::refusePlate00("IVSYFL10KT_VIEW5", *S13, *S19);
    Side00 v{{*W, *F, *R, VV}, *S13, *S19, *S22, *S24, *S23, Side::right};
    v.S30 = *S30;
    v.S16 = *S16;
    v.draw();
}

}  // namespace tivrend::sy
