// The housing of IVTUGH6KT and IVTUGH7KT from above (view 3): the outline between the left and
// the right end with its two left corners rounded, as a silhouette; the cross lines of the top
// block and of the right-hand part, whose ends run into the long edges in arcs of radius 2; the
// inner lines; from size 30 on eight circles; the centre lines; the widening details on both long
// edges (the upper ones under a half turn); last, one level in front, the hexagon in its circle.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "draw2d.h"
#include "gh67_views.h"
#include "root_frame.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::tu {

using namespace draw2d;

namespace {

// The hexagon's width across flats over the diameter of its circle.
constexpr double kHexagonFlats = static_cast<double>(0.65f);

}  // namespace

void IVTUGH6KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    RequireFlankAngle("IVTUGH6KT_VIEW3", a(32));
    const int32_t w = *width, f = *font, base = *point;
    setDefaults(f, w);
    auto Q = [&](double dx, double dy) { return at(base, dx, dy); };
    const double m = a(5) / 2, y1 = m - a(6) / 2, y2 = m + a(6) / 2, lo = m - a(13) / 2, hi = m + a(13) / 2;
    const double S = a(35);
    const double xBlock = a(7) - a(10) - a(9), xBlockRight = a(7) - a(10), xRight = a(7) - a(12);

    // The outline's corners, the ends of the cross lines and of the inner lines.
    const int32_t P2 = Q(-a(4), y1), P3 = Q(-a(4), y2), P4 = Q(a(7), y2), P5 = Q(a(7), y1), P6 = Q(-a(8), y1),
                  P7 = Q(xBlock, y1), P8 = Q(xBlock, y2), P9 = Q(-a(8), y2), P10 = Q(a(11), y1),
                  P11 = Q(xBlockRight, y1), P12 = Q(xBlockRight, y2), P13 = Q(a(11), y2), P14 = Q(xRight, y1),
                  P15 = Q(xRight, y2);
    const double xInner = xBlockRight - (a(9) + a(14)) / 2, xInner2 = xBlockRight - (a(9) - a(14)) / 2,
                 xStep = xBlockRight + a(15) - a(16) - a(17), xEnd = xRight + a(19) - a(18);
    const int32_t P16 = Q(xBlock, lo), P17 = Q(xBlockRight, lo), P18 = Q(xBlock, hi), P19 = Q(xBlockRight, hi),
                  P20 = Q(xInner, lo), P21 = Q(xInner, hi), P22 = Q(xInner2, lo), P23 = Q(xInner2, hi),
                  P24 = Q(xStep, lo), P26 = Q(xRight, lo), P25 = Q(xStep, hi), P27 = Q(xRight, hi), P28 = Q(xEnd, lo),
                  P29 = Q(xEnd, hi);
    // The circles' centres with their normals: four at m -+ a21/2, four at m -+ a25/2.
    int32_t normals[8] = {};
    const double cx[8] = {-a(20), a(23), -a(20), a(23), -a(24), a(26), -a(24), a(26)};
    const double cy[8] = {m - a(21) / 2, m - a(21) / 2, m + a(21) / 2, m + a(21) / 2,
                          m - a(25) / 2, m - a(25) / 2, m + a(25) / 2, m + a(25) / 2};
    for (int k = 0; k < 8; ++k) normals[k] = normalAt(Q(cx[k], cy[k]), 1.0);
    const int32_t P38 = Q(-a(27), m + a(21) / 2);
    const int32_t P39 = Q(-a(28), y1), P40 = Q(-a(29), y1), P41 = Q(a(30), y1), P42 = Q(-a(28), y2),
                  P43 = Q(-a(29), y2), P44 = Q(a(30), y2);
    const int32_t P45 = Q(-a(4) - 3, m), P46 = Q(a(7) + 3, m), P47 = Q(0, a(5) + 3), P48 = Q(0, -3);
    const int32_t P49 = Q(a(7), m - a(25) / 2 + a(31)), P50 = Q(xRight, m - a(25) / 2 + a(31)),
                  P51 = Q(a(7), m + a(25) / 2 - a(31)), P52 = Q(xRight, m + a(25) / 2 - a(31));
    // The stretches of the long edges that the cross lines' fillets run into; never drawn. A detail
    // standing at a cross line's place leaves its stretch no direction: it is taken 2 long from the
    // side the set has it on (the block's lines round into it inside the block, the right-hand
    // part's line from the left).
    auto stretchEnd = [&](int32_t end, double x, double corner, double y, double side) {
        return std::fabs(x - corner) > kKernelTolerance ? end : Q(corner + 2 * side, y);
    };
    const int32_t e67 = line(stretchEnd(P6, -a(8), xBlock, y1, 1), P7),
                  e89 = line(P8, stretchEnd(P9, -a(8), xBlock, y2, 1)),
                  e1011 = line(stretchEnd(P10, a(11), xBlockRight, y1, -1), P11),
                  e1014 = line(stretchEnd(P10, a(11), xRight, y1, -1), P14),
                  e1213 = line(P12, stretchEnd(P13, a(11), xBlockRight, y2, -1)),
                  e1513 = line(P15, stretchEnd(P13, a(11), xRight, y2, -1));

    const int32_t G1 = openGroup();
    const int32_t left = line(P2, P3), top = line(P3, P4);
    line(P4, P5);
    const int32_t bottom = line(P5, P2);
    fillet(bottom, left, 2);
    fillet(left, top, 2);
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    auto crossLine = [](int32_t into, int32_t from, int32_t to, int32_t out) {
        const int32_t cross = line(from, to);
        fillet(into, cross, 2);
        fillet(cross, out, 2);
    };
    crossLine(e67, P7, P8, e89);
    crossLine(e1011, P11, P12, e1213);
    crossLine(e1014, P14, P15, e1513);
    line(P16, P17);
    line(P18, P19);
    setDefaultWidth(2);
    line(P20, P21);
    line(P22, P23);
    setDefaultWidth(1);
    line(P24, P26);
    setDefaultWidth(2);
    line(P24, P25);
    setDefaultWidth(1);
    line(P25, P27);
    line(P28, P29);
    if (S >= 30)
        for (int32_t n : normals) circle(a(22) / 2, n);
    setDefaults(kCentreFont, kCentreWidth);
    line(P45, P46);
    line(P47, P48);
    setDefaults(f, 1);
    line(P49, P50);
    line(P51, P52);
    closeGroup(G2);
    fixAll({G1, G2});

    // The details on the lower edge standing up, on the upper edge hanging down.
    double W = a(31), D1 = a(6), D2 = a(13), angle = a(32), B = a(34);
    int32_t dw = w, df = f;
    auto details = [&](std::initializer_list<int32_t> points) {
        for (int32_t p : points) IVTUGH6KT_VIEW3_PART1(&dw, &df, &p, &W, &D1, &D2, &angle, &B);
    };
    details({P6, P39, P40, P41});
    if (S != 20) details({P10});
    TurnSystem(180, 0, 0);
    details({P9, P42, P43, P44});
    if (S != 20) details({P13});
    TurnSystem(-180, 0, 0);

    *total += kSingle0p1;
    raiseLevel(kSingle0p1);
    double D = a(33), none = 0, flats = kHexagonFlats * a(33);
    int32_t p38 = P38, withLines = 1, lineWidth = 2;
    HEX_END_VIEW(&D, &none, &flats, &p38, &withLines, &df, &dw, &lineWidth);
}

}  // namespace tivrend::tu
