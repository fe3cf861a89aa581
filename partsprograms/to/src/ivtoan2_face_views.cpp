// The IVTOAN2 gear units end-on: the two faces of views 2 and 7 inside the same rectangle with
// filleted corners (view 2 the square plate, the collar, thirteen pin holes and four threaded
// holes on the circle of radius 47.5; view 7 the inner frame, the pads, the boss and the heads),
// and the hub with the side component's arm of views 4 and 5.
#include <cmath>
#include <vector>

#include "draw2d.h"
#include "ivtoan2_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "to_construction.h"
#include "to_models.h"
#include "to_view_details.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

// A point with its normal (made before any group is open: a vector cannot be a group's member).
struct Centre {
    int32_t P, N;
};
Centre centreAt(int32_t Q, double x, double y) {
    const int32_t P = at(Q, x, y);
    return {P, normalAt(P)};
}
int32_t circleAt(Centre c, double diameter) { return circle(diameter / 2, c.N); }

// The closed rectangle through the four corners, its corners filleted by r.
void roundedRectangle(int32_t a, int32_t b, int32_t c, int32_t d, double r) {
    const std::vector<int32_t> L = closedLines({a, b, c, d});
    filletCorners(L, {r, r, r, r});
}

void socketHead(double d, double across, int32_t P, int32_t f, int32_t w) {
    int32_t p = P, flag = 1, font = f, width = w, centreWidth = 2;
    IVTOAN1KT3_VIEW3_PART1(&d, &d, &across, &p, &flag, &font, &width, &centreWidth);
}

}  // namespace

void IVTOAN2KT1_VIEW2(const An2Args& a) {
    const int32_t w = a.w, f = a.f, Q = a.Q;
    setDefaults(f, w);
    const double YT = a(11) + a(5) + a(6) + a(7), YB = -a(10) - a(11) - a(9);
    const double Y1 = a(5) + a(6) + a(7), Y2 = -a(10) - a(5), half = a(12) / 2;
    const double h = 0.5 * 95.0 * std::sin(kRad45);
    const Centre P1 = centreAt(Q, 0, 0);
    const int32_t P3 = at(Q, -a(4), YT), P4 = at(Q, a(8), YT), P5 = at(Q, a(8), YB), P6 = at(Q, -a(4), YB);
    const int32_t P7 = at(Q, -half, half), P8 = at(Q, half, half), P9 = at(Q, half, -half), P10 = at(Q, -half, -half);
    const std::vector<std::pair<double, double>> holes = {{-a(21), Y1},
                                                          {-a(18) / 2, Y1},
                                                          {a(18) / 2, Y1},
                                                          {a(16) - a(21), Y1},
                                                          {a(16) - a(21), a(5) + a(6)},
                                                          {a(19), -a(5)},
                                                          {a(19), Y2},
                                                          {a(20) / 2, Y2},
                                                          {-a(20) / 2, Y2},
                                                          {-a(21), Y2},
                                                          {-a(21), Y2 + a(22)},
                                                          {-a(21), Y2 + a(22) + a(24)},
                                                          {-a(21), Y2 + a(22) + a(24) + a(23)}};
    // A pin hole clear of the face's flat (its outline pulled in by the rounded edge a27, its
    // corners turned about the core a26 + a27 inside it) has no pin: the model leaves that pin out.
    const An2Housing housing{a(11), a(10), a(9), a(5), a(6), a(7), a(27), a(8), a(4), a(26)};
    std::vector<Centre> H;
    for (auto [x, y] : holes)
        if (housing.discOnFace(x, y, a(17) / 2, true)) H.push_back(centreAt(Q, x, y));
    std::vector<int32_t> T;
    for (auto [x, y] : {std::pair{-h, h}, {h, h}, {h, -h}, {-h, -h}}) T.push_back(at(Q, x, y));
    const int32_t P41 = at(Q, 0, a(5) / 2);

    const int32_t G1 = openGroup();
    roundedRectangle(P3, P4, P5, P6, a(11));
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    circleAt(P1, a(14));
    circleAt(P1, a(15));
    // The square's corners: a radius of 0 or less (V36 sqrt 2 <= V40) leaves them sharp, one of half
    // the side or more the disc of diameter V36.
    if (PlateIsDisc(a(12), a(13)))
        circleAt(P1, a(12));
    else
        roundedRectangle(P7, P8, P9, P10, PlateCornerRadius(a(12), a(13)));
    for (Centre h : H) circleAt(h, a(17));
    setDefaults(kCentreFont, kCentreWidth);
    line(P7, P9);
    line(P8, P10);
    circle(47.5, P1.N);
    setDefaults(f, w);
    closeGroup(G2);
    fixAll({G1, G2});

    std::vector<int32_t> threads;
    for (int32_t p : T) {
        double dn = a(25), dc = kSingle0p8 * a(25);
        int32_t point = p, mode = 0, font = f, width = w, lineWidth = 2, group = 0;
        THREAD_END_VIEW(&point, &dn, &dc, &mode, &font, &width, &lineWidth, &group);
        threads.push_back(group);
    }
    fixAll(threads);

    for (Centre h : H) centreLine(h.P, a(17), a(17), 2);
    centreLine(P41, 0, 3 * a(23), 3);
    centreLine(P1.P, half + 2, 0, 1);
    setDefaults(f, w);
}

void IVTOAN2KT1_VIEW7(const An2Args& a) {
    const int32_t w = a.w, f = a.f, Q = a.Q;
    setDefaults(f, w);
    const double YT = a(4) + a(5) + a(6) + a(7), YB = -a(10) - a(7) - a(9), in = a(11);
    const int32_t P2 = at(Q, -a(22), YT), P3 = at(Q, a(8), YT), P4 = at(Q, a(8), YB), P5 = at(Q, -a(22), YB);
    const int32_t P6 = at(Q, in - a(22), YT - in), P7 = at(Q, a(8) - in, YT - in);
    const int32_t P8 = at(Q, a(8) - in, YB + in), P9 = at(Q, in - a(22), YB + in);
    const Centre P10 = centreAt(Q, -a(13), a(14)), P12 = centreAt(Q, a(16), a(14));
    const Centre P14 = centreAt(Q, a(16), a(14) - a(17)), P16 = centreAt(Q, -a(13), a(14) - a(17));
    // The pads the model builds: those that overlap the bottom face's flat at their places there,
    // (V88, V121), (-V89, V121), (-V89, -V92) and (V88, -V92) (a26 = V92), this view turned
    // about y; a pad under the rounded edge the model leaves out, and so does the view.
    const An2Housing housing{a(7), a(10), a(9), a(4), a(5), a(6), a(12), a(22), a(8), a(11)};
    std::vector<Centre> pads;
    const std::pair<Centre, std::pair<double, double>> padPlaces[] = {
        {P10, {a(13), a(14)}}, {P12, {-a(16), a(14)}}, {P14, {-a(16), -a(26)}}, {P16, {a(13), -a(26)}}};
    for (const auto& [c, place] : padPlaces)
        if (housing.discOnFace(place.first, place.second, a(15) / 2, false)) pads.push_back(c);
    const Centre P18 = centreAt(Q, 0, a(18));
    const int32_t P20 = at(Q, 0, -a(20));
    const Centre P21 = centreAt(Q, a(8) * 0.5, a(18));
    const int32_t P23 = at(Q, a(8) * 3.0 * 0.25, a(18));

    const int32_t G1 = openGroup();
    roundedRectangle(P2, P3, P4, P5, a(7));
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    roundedRectangle(P6, P7, P8, P9, a(12));
    for (Centre c : pads) circleAt(c, a(15));
    circleAt(P18, a(19));
    circleAt(P21, a(21));
    closeGroup(G2);
    fixAll({G1, G2});

    {
        int32_t width = w, font = f, p = P21.P;
        double d = a(21), gap = a(23), angle = 45.0;
        IVTOAN2KT1_VIEW7_PART1(&width, &font, &p, &d, &gap, &angle);
    }
    socketHead(a(21), a(24), P23, f, w);
    socketHead(a(15), a(25), P20, f, w);

    centreLine(P18.P, a(19) / 2 + 2, a(19) / 2 + 2, 2);
    centreLine(P21.P, a(21) / 2 + 2, a(21) / 2 + 2, 2);
    for (Centre c : pads) centreLine(c.P, a(15) / 2 + 2, a(15) / 2 + 2, 2);
    setDefaults(f, w);
}

void IVTOAN2KT1_VIEW45(const An2Args& a) {
    const int32_t w = a.w, f = a.f, Q = a.Q;
    setDefaults(f, w);
    int32_t constr = kConstruction;
    auto begin = [&](int32_t e) { return PNTBEN(&e, &constr); };
    auto end = [&](int32_t e) { return PNTEEN(&e, &constr); };
    auto tangent = [&](int32_t c1, int32_t c2) { return LINT2C(&c1, &c2, &constr); };
    auto touching = [&](int32_t p, int32_t c) { return LINPTC(&p, &c, &constr); };

    const double x10 = -a(10), x11 = -a(10) - a(11), x12 = x11 - a(12), R = a(4) / 2;
    const Centre hub = centreAt(Q, 0, 0), boss = centreAt(Q, -a(7), a(8));
    const int32_t P1 = hub.P, N1 = hub.N, P3 = boss.P, N2 = boss.N;
    const int32_t C1 = circle(R, N1), C2 = circle(a(9) / 2, N2);
    const int32_t T1 = tangent(C1, C2), A = begin(T1), B = end(T1);
    const int32_t T2 = tangent(C2, C1), C = begin(T2), D = end(T2);
    const int32_t P7 = at(Q, x11, -R);
    const int32_t P8 = end(touching(P7, C1));
    const int32_t P9 = at(Q, x11, R), P10 = at(Q, 0, R);
    const int32_t P11 = crossing(line(C, D), line(P9, P10));
    const int32_t P12 = at(Q, x10, -R), P13 = at(Q, x10, R);
    // The domed foot's lower part, a(14) across, ends in a dome of its radius; where it is no longer
    // than that radius, the dome's cap alone hangs below the upper part. A foot whose bottom a(15)
    // lies within the foot plate is none; one ending within the upper part's height a(12) is that
    // part alone, ended flat at its bottom.
    const bool foot = An2FootBelowPlate(a(15) + x11);
    const double rho = a(14) / 2, lower = a(15) + x12;
    const bool dome = An2FootLowerPart(lower), capOnly = dome && An2DomeCapOnly(rho, lower);
    const double side = capOnly ? An2DomeCapRadius(rho, lower) : rho, xu = dome ? x12 : -a(15);
    const int32_t P14 = at(Q, x11, -a(13) / 2), P15 = at(Q, xu, -a(13) / 2), P16 = at(Q, x12, -side);
    const int32_t P17 = at(Q, -a(15), -rho), P18 = at(Q, -a(15), rho);
    const int32_t P19 = at(Q, x12, side), P20 = at(Q, xu, a(13) / 2), P21 = at(Q, x11, a(13) / 2);
    const int32_t domeBottom = capOnly ? at(Q, -a(15), 0) : 0;
    const int32_t P22 = at(Q, x10, a(16) / 2), P23 = at(Q, 0, a(16) / 2);
    const int32_t P24 = at(Q, x10, -a(16) / 2), P25 = at(Q, 0, -a(16) / 2);
    const int32_t P26 = crossing(line(P22, P23), C1), P27 = crossing(line(P24, P25), C1);
    const int32_t P28 = at(Q, x12 - 5, 0);
    const int32_t C3 = circle(R, N1);

    const int32_t G1 = openGroup();
    tangent(C3, C2);
    arc(R, P8, A, N1);
    arc(a(9) / 2, B, C, N2);
    const int32_t toP11 = line(C, P11);
    touching(P7, C1);
    if (foot) line(P7, P14);
    const int32_t top = line(P11, P9);
    fillet(toP11, top, 2.0);
    if (!foot) {
        line(P7, P9);
    } else if (!dome) {
        LinesThrough({P14, P15, P20, P21, P9});
    } else if (capOnly) {
        LinesThrough({P14, P15, P16});
        arcThrough(P16, domeBottom, P19);
        LinesThrough({P19, P20, P21, P9});
    } else {
        const std::vector<int32_t> L = LinesThrough({P14, P15, P16, P17, P18, P19, P20, P21, P9});
        fillet(L[2], L[3], a(14) / 2);
        fillet(L[3], L[4], a(14) / 2);
    }
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    arc(R, A, P8, N1);
    circleAt(hub, a(5));
    circleAt(hub, a(6));
    arc(a(9) / 2, C, B, N2);
    for (auto [p, q] : {std::pair{P9, P13}, {P12, P13}, {P14, P21}, {P16, P19}, {P22, P26}, {P24, P27}})
        if ((p != P14 || foot) && (p != P16 || dome)) line(p, q);
    closeGroup(G2);
    fixAll({G1, G2});

    centreLine(P3, a(9) / 2 + 2, a(9) / 2 + 2, 2);
    centreLine(P1, R + 2, R + 2, 3);
    centreLine(P28, a(15) / 2 + 10, 0, 1);
    setDefaults(f, w);
}

}  // namespace tivrend::to
