// View 4 of IVTUGH6KT and IVTUGH7KT, the main part drawn last: the upright outline whose top edge
// carries the trapezoid (a silhouette), the full-width cross line, the two bands mirrored about the
// horizontal centre line with the cross lines between them, the centre lines, five details
// pointing inward from each side edge and, for the sizes of 30 and more, the two cylinders on the
// top edge. IVTUGH7KT adds four threaded holes or four plain circles in two rows by its
// arrangement code, before the cylinders.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "draw2d.h"
#include "gh67_views.h"
#include "root_frame.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

namespace tivrend::tu {

using namespace draw2d;

namespace {

// The view's points that the later stages use.
struct View4Points {
    int32_t P33, P34;
    int32_t right[5], left[5];
};

// underside: the body's underside beside the feet V(54); below the feet's underside -a5 it is the
// body's bottom seen from the end, and the feet's underside the line across it.
View4Points drawView4(const char* routine, int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a,
                      double underside) {
    RequireFlankAngle(routine, a(24));
    const int32_t w = *width, f = *font, p = *point;
    setDefaults(f, w);
    auto P = [&](double dx, double dy) { return at(p, dx, dy); };
    const double xR = -a(4), xL = -a(4) - a(7), xM = -a(4) - a(7) / 2, yB = -a(5), yT = -a(5) + a(6), yP = -a(5) + a(9);
    const double xI = xM + a(8) / 2, xO = xM - a(8) / 2, below = -a(17) - a(18);
    const double bottom = std::min(yB, -underside);
    const int32_t P1 = P(0, 0), P2 = P(xR, yT), P3 = P(xR - 2, yT), P4 = P(xI, yP), P5 = P(xO, yP), P6 = P(xL + 2, yT),
                  P7 = P(xL, yT), P8 = P(xL, bottom), P9 = P(xR, bottom), P10 = P(xR, -a(5) + a(10)),
                  P11 = P(xL, -a(5) + a(10)), P12 = P(xR, a(11) + a(12) / 2), P13 = P(xL, a(11) + a(12) / 2),
                  P14 = P(xL, a(11) - a(12) / 2), P15 = P(xR, a(11) - a(12) / 2), P16 = P(xR + 2, a(11)),
                  P17 = P(xL - 4, a(11)), P18 = P(xL, 0);
    // The cross line at the lower chamfers' top, (a14 - a20)/2 above the line at -a19: chamfers of
    // no size (an inner wall a20 at or beyond the chamfer size a14) put it on that line.
    const double wall = std::min(a(20), a(14)), y29 = a(14) / 2 - a(19) - wall / 2;
    const double y19 = a(11) - a(12) / 2 - a(13) + a(14), y23 = -a(12) / 2 - a(13) + a(14) - a(16);
    const int32_t P19 = P(xI, y19), P20 = P(xO, y19), P21 = P(xI, 1.5 * a(15) - 1), P22 = P(xO, 1.5 * a(15) - 1),
                  P23 = P(xI, y23), P24 = P(xO, y23), P25 = P(xI, a(15) / 2 + below - 1),
                  P26 = P(xO, a(15) / 2 + below - 1), P27 = P(xI, -a(19)), P28 = P(xO, -a(19)), P29 = P(xI, y29),
                  P30 = P(xO, y29), P31 = P(xI, below - 1.5 * a(21) + 1), P32 = P(xO, below - 1.5 * a(21) + 1);
    const bool feetAcross = bottom < yB - kKernelTolerance;
    const int32_t P50 = feetAcross ? P(xR, yB) : 0, P51 = feetAcross ? P(xL, yB) : 0;
    View4Points v{};
    v.P33 = P(-a(22) / 2 + a(23) / 2, yT);
    v.P34 = P(-a(22) / 2 - a(23) / 2, yT);
    const double rows[5] = {a(15), 0, -a(17), below, below - a(21)};
    for (int i = 0; i < 5; ++i) v.right[i] = P(xR, rows[i]);
    for (int i = 0; i < 5; ++i) v.left[i] = i == 1 ? P18 : P(xL, rows[i]);
    const int32_t P44 = P(3, 0), P45 = P(-a(22) - 3, 0), P46 = P(-a(22) / 2, -a(5) + a(9) + 3),
                  P47 = P(-a(22) / 2, bottom - 3), P48 = P(xI, yT), P49 = P(xO, yT);

    // Construction lines: the mirror line, the upper band with its centre line, the cross line
    // between the bands and the two lines rising from it.
    const int32_t L1 = line(P1, P18);
    std::vector<int32_t> band = closedLines({P12, P13, P14, P15});
    for (size_t i = 0; i < 4; ++i) band.push_back(fillet(band[i], band[(i + 1) % 4], 2));
    setDefaults(kCentreFont, kCentreWidth);
    band.push_back(line(P16, P17));
    setDefaults(f, 2);
    const int32_t L7 = line(P19, P20);
    setDefaultWidth(1);
    const int32_t L8 = line(P19, P21), L9 = line(P20, P22);

    // The outline; the radius-2 fillets at the top corners take the whole of the 2 long top segments.
    const int32_t outline = openGroup();
    setDefaults(f, 1);
    const std::vector<int32_t> edges = closedLines({P2, P3, P4, P5, P6, P7, P8, P9});
    fillet(edges[7], edges[0], 2);
    fillet(edges[4], edges[5], 2);
    closeGroup(outline);
    contourSilhouette(outline);

    const int32_t details = openGroup();
    mirror(gather(band), L1);
    mirror(gather({L7, L8, L9}), L1);
    line(P10, P11);
    if (feetAcross) line(P50, P51);
    setDefaultWidth(2);
    line(P48, P49);
    line(P23, P24);
    setDefaultWidth(1);
    line(P23, P25);
    line(P24, P26);
    line(P27, P28);
    line(P27, P31);
    line(P28, P32);
    setDefaultWidth(2);
    line(P29, P30);
    setDefaults(kCentreFont, kCentreWidth);
    line(P44, P45);
    line(P46, P47);
    setDefaults(1, 1);
    const int32_t L29 = line(P5, P49), L30 = line(P49, P6);
    fillet(L29, L30, 1);
    const int32_t L31 = line(P4, P48), L32 = line(P48, P3);
    fillet(L31, L32, 1);
    closeGroup(details);
    fixAll({outline, details});

    // The details of the side edges point into the outline: from the right edge under a quarter
    // turn to the left, from the left edge under one to the right; the middle ones 2 wider.
    int32_t ww = w, ff = f;
    auto sideDetails = [&](int32_t* points, double turn) {
        TurnSystem(turn, 0, 0);
        for (int i = 0; i < 5; ++i) {
            double B = i == 1 || i == 3 ? a(15) + 2 : a(15);
            IVTUGH6KT_VIEW3_PART1(&ww, &ff, &points[i], a.a[25 - 4], a.a[7 - 4], a.a[8 - 4], a.a[24 - 4], &B);
        }
        TurnSystem(-turn, 0, 0);
    };
    sideDetails(v.right, 90);
    sideDetails(v.left, -90);
    return v;
}

// The cylinders of the sizes of 30 and more, standing on the top edge under a quarter turn; the
// view level and the caller's level total raised by the same 0.1.
void cylinders(int32_t width, int32_t font, View4Points& v, double* length, double* diameter, double size,
               double* total) {
    if (size < 30) return;
    *total += kSingle0p1;
    raiseLevel(kSingle0p1);
    TurnSystem(90, 0, 0);
    CYL_SIDE_VIEW(&v.P33, &width, &font, length, diameter);
    CYL_SIDE_VIEW(&v.P34, &width, &font, length, diameter);
    TurnSystem(-90, 0, 0);
}

}  // namespace

void IVTUGH6KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    View4Points v = drawView4("IVTUGH6KT_VIEW4", width, font, point, a, a(29));
    cylinders(*width, *font, v, a.a[26 - 4], a.a[27 - 4], a(28), total);
}

void IVTUGH7KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, std::string_view code,
                     double* size, double* total) {
    View4Points v = drawView4("IVTUGH7KT_VIEW4", width, font, point, a, a(30));
    const std::string_view c = code.substr(0, 2);
    const double x = -a(22) / 2, half = a(27) / 2;
    const std::vector<int32_t> holes = {at(*point, x - half, a(11)), at(*point, x + half, a(11)),
                                        at(*point, x - half, -a(16)), at(*point, x + half, -a(16))};
    if (c == " 8" || c == "6L") FootHolesEndOn(holes, true, a(26));
    if (c == "1L") FootHolesEndOn(holes, false, a(26));
    cylinders(*width, *font, v, a.a[28 - 4], a.a[29 - 4], *size, total);
}

}  // namespace tivrend::tu
