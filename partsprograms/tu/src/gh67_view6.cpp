// View 6 of IVTUGH6KT and IVTUGH7KT, the main part drawn last: the outline with its two filleted
// left corners (a silhouette), the two vertical bands symmetric about the vertical centre line,
// the middle band with the stepped end faces of its left and right parts, the centre lines, three
// details standing on the bottom edge and three hanging from the top edge. IVTUGH7KT adds four
// threaded holes or four plain circles on the bands' axes by its arrangement code. A body's
// underside beside the feet below the feet's underside stands in front of all of them beside the
// right foot.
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

void drawView6(const char* routine, int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    RequireFlankAngle(routine, a(21));
    const int32_t w = *width, f = *font, p = *point;
    setDefaults(f, w);
    auto P = [&](double dx, double dy) { return at(p, dx, dy); };
    // The left step x = -a9 with the chamfer lines out to the middle band's end x = -a11: a step at
    // or beyond the band's end (no chamfer) stands at the band's end.
    const double a9 = std::min(a(9), a(11));
    const double yT = -a(5), yB = -a(5) - a(6), yU = -a(5) - a(6) / 2 + a(10) / 2, yL = -a(5) - a(6) / 2 - a(10) / 2;
    const double xE = -a(8) - a(12) / 2 - a(13) + a(14), xR = a(12) / 2 + a(13) + a(16) - a(18),
                 xS = a(12) / 2 + a(13) / 2 - a(14) / 2 + a(16), xC = a(12) / 2 + a(13) - a(16) - a(19),
                 xM = a(4) + a9 / 2 - a(11) / 2 - a(17);
    const double bandL = -a(8) - a(12) / 2, bandR = -a(8) + a(12) / 2, xStep = a(4) - a(17);
    const int32_t P1 = P(0, 0), P2 = P(a(4), yT), P3 = P(a(4), yB), P4 = P(-a(7), yB), P5 = P(-a(7), yT),
                  P6 = P(-a(8), yT), P7 = P(-a9, yT), P8 = P(-a9, yU), P9 = P(-a9, yL), P10 = P(-a9, yB),
                  P11 = P(-a(8), yB), P12 = P(-a9, -a(5) - 2), P13 = P(-a(11), yU), P14 = P(-a(11), yL),
                  P15 = P(-a9, -a(5) - a(6) + 2), P16 = P(xE, yU), P17 = P(xE, yL), P18 = P(-(a9 + a(11)) / 2, yU),
                  P19 = P(-(a9 + a(11)) / 2, yL), P20 = P(0, -a(15));
    const int32_t P21 = P(bandR, yT), P22 = P(bandL, yT), P23 = P(bandL, yB), P24 = P(bandR, yB),
                  P25 = P(-a(8), -a(5) + 3), P26 = P(-a(8), -a(5) - a(6) - 3);
    const int32_t P27 = P(a(16), yT), P28 = P(xStep, yT), P29 = P(xStep, yB), P30 = P(a(16), yB), P31 = P(xR, yT),
                  P32 = P(xR, yB), P33 = P(xStep, yU), P34 = P(xS, yU), P35 = P(xStep, yL), P36 = P(xS, yL),
                  P37 = P(xM, yU), P38 = P(xM, yL), P39 = P(xR, yU), P40 = P(xR, yL), P41 = P(-xC, yU), P42 = P(xC, yU),
                  P43 = P(-xC, yL), P44 = P(xC, yL);
    int32_t P45 = P(-a(20), yT), P46 = P(0, yT), P47 = P(a(20), yT), P48 = P(-a(20), yB), P49 = P(0, yB),
            P50 = P(a(20), yB);
    const int32_t P51 = P(-a(7) - 3, -a(15) / 2), P52 = P(a(4) + 3, -a(15) / 2), P53 = P(0, 3), P54 = P(0, -a(15) - 3);

    // Construction lines: the mirror line, the right part's step (whose fillets nothing uses), the
    // fillet partners of the steps and the left band with its centre line.
    const int32_t L1 = line(P1, P20);
    const int32_t L2 = line(P27, P28), L3 = line(P28, P29), L4 = line(P29, P30);
    const int32_t L5 = line(P6, P7), L6 = line(P10, P11);
    fillet(L2, L3, 2);
    fillet(L3, L4, 2);
    const int32_t L7 = line(P32, P30);
    const std::vector<int32_t> band = closedLines({P21, P22, P23, P24});
    std::vector<int32_t> bandMembers = band;
    for (size_t i = 0; i < band.size(); ++i) bandMembers.push_back(fillet(band[i], band[(i + 1) % band.size()], 2));
    setDefaults(kCentreFont, kCentreWidth);
    bandMembers.push_back(line(P25, P26));

    const int32_t outline = openGroup();
    setDefaults(f, 1);
    line(P2, P3);
    const int32_t L14 = line(P3, P4), L15 = line(P4, P5), L16 = line(P5, P2);
    fillet(L14, L15, 2);
    fillet(L15, L16, 2);
    closeGroup(outline);
    contourSilhouette(outline);

    const int32_t details = openGroup();
    mirror(gather(bandMembers), L1);
    line(P41, P42);
    setDefaultWidth(2);
    line(P41, P43);
    line(P42, P44);
    setDefaultWidth(1);
    line(P43, P44);
    const int32_t L21 = line(P7, P8), L22 = line(P9, P10);
    fillet(L5, L21, 2);
    fillet(L22, L6, 2);
    line(P12, P13);
    line(P13, P14);
    line(P13, P16);
    line(P14, P15);
    line(P14, P17);
    setDefaultWidth(2);
    line(P16, P17);
    line(P18, P19);
    setDefaultWidth(1);
    const int32_t L30 = line(P27, P31);
    line(P28, P29);
    const int32_t L32 = line(P31, P39);
    line(P33, P34);
    setDefaultWidth(2);
    line(P34, P36);
    setDefaultWidth(1);
    line(P35, P36);
    line(P37, P38);
    const int32_t L37 = line(P40, P32);
    fillet(L30, L32, 2);
    fillet(L37, L7, 2);
    setDefaults(kCentreFont, kCentreWidth);
    line(P51, P52);
    line(P53, P54);
    closeGroup(details);
    fixAll({outline, details});

    // The details on the bottom edge stand upward; those on the top edge hang under the half turn.
    int32_t ww = w, ff = f;
    auto details3 = [&](int32_t* at1, int32_t* at2, int32_t* at3) {
        for (int32_t* q : {at1, at2, at3})
            IVTUGH6KT_VIEW3_PART1(&ww, &ff, q, a.a[22 - 4], a.a[6 - 4], a.a[10 - 4], a.a[21 - 4], a.a[23 - 4]);
    };
    details3(&P48, &P49, &P50);
    TurnSystem(180, 0, 0);
    details3(&P45, &P46, &P47);
    TurnSystem(-180, 0, 0);
}

// The body's underside beside the feet -underside (V(54)) below the feet's underside -a13: the
// body's part beside the right bottom foot reaching down to it, seen from below one level in front
// of the rest. Its underside runs from x18 - (V(54) - a13), where the 45-degree face in under the
// foot from the foot's outer corner x18 = a16 + a12/2 reaches it, to the chamfer (a11 - V(52))/2
// before the right part's side a4 - a17, over the housing's width; the edge between the underside
// and the chamfer is the line across. Less than the kernel's tolerance below the feet it has no
// thickness, as in the models, and nothing is drawn.
void drawBelowFeet(int32_t width, int32_t font, int32_t point, const ViewArgs& a, double wall, double underside,
                   double* total) {
    const double below = underside - a(13);
    if (!(below > kKernelTolerance)) return;
    const double yT = -a(5), yB = -a(5) - a(6), xR = a(4) - a(17), xL = a(16) + a(12) / 2 - below;
    const double xC = xR - std::max(a(11) / 2 - wall / 2, 0.0);
    *total += kSingle0p1;
    raiseLevel(kSingle0p1);
    auto P = [&](double dx, double dy) { return at(point, dx, dy); };
    const std::vector<int32_t> corners = {P(xL, yT), P(xR, yT), P(xR, yB), P(xL, yB)};
    const int32_t P1 = P(xC, yT), P2 = P(xC, yB);
    setDefaults(font, width);
    const int32_t part = openGroup();
    closedLines(corners);
    closeGroup(part);
    contourSilhouette(part);
    if (xC > xL + kKernelTolerance && xC < xR - kKernelTolerance) fix(line(P1, P2));
    fix(part);
}

}  // namespace

void IVTUGH6KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    drawView6("IVTUGH6KT_VIEW6", width, font, point, a);
    drawBelowFeet(*width, *font, *point, a, a(25), a(24), total);
}

void IVTUGH7KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, std::string_view code,
                     double* total) {
    drawView6("IVTUGH7KT_VIEW6", width, font, point, a);
    const std::string_view c = code.substr(0, 2);
    const double half = a(25) / 2;
    const std::vector<int32_t> holes = {at(*point, -a(8), -a(15) / 2 + half), at(*point, -a(8), -a(15) / 2 - half),
                                        at(*point, a(8), -a(15) / 2 + half), at(*point, a(8), -a(15) / 2 - half)};
    if (c == " 8" || c == "6U") FootHolesEndOn(holes, true, a(24));
    if (c == "1U") FootHolesEndOn(holes, false, a(24));
    drawBelowFeet(*width, *font, *point, a, a(27), a(26), total);
}

}  // namespace tivrend::tu
