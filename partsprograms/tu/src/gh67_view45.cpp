// The end flanges of views 4 and 5 of IVTUGH6KT and IVTUGH7KT, at either end of the unit: the
// five-sided outline from the end face to the inner face X = (a4 - a5)/2, the two lugs with their
// tangent lines, the inner lines at +-a10/2 closed by the convex end arc; with an end rectangle
// before the end face (_B, _D) and the two tapered bands of the smaller sizes (_C, _D).
#include <cmath>
#include <cstdint>

#include "draw2d.h"
#include "gh67_views_b.h"
#include "tivrend/constants.h"

namespace tivrend::tu {

using namespace draw2d;

namespace {

// The flange with its outline's end face at x0 (0 or, with the end rectangle, a17).
void endFlange(const char* routine, int32_t width, int32_t font, int32_t p, const ViewArgs& a, double x0) {
    const double X = (a(4) - a(5)) / 2, half = a(10) / 2;
    const double setBack = EndArcSetBack(routine, a(11), half);
    setDefaults(font, width);

    // The upper lug: the tangent from the outline's top (P4) meets the circle on its upper side
    // (clockwise as drawn), the one from the inner line (P5) on its lower side. A lug that covers
    // the top's start (on or inside its circle) leaves it no line: the lug's upper side is then
    // the tangent from the inner line's start on that side.
    const int32_t P1 = at(p, X - a(6), a(7));
    const int32_t away = normalAt(P1, -1), toward = normalAt(P1, 1);
    const int32_t P4 = at(p, a(8), a(14)), P5 = at(p, a(8), half);
    const int32_t upperFrom = LugCovers(a(8), a(14), X - a(6), a(7), a(6)) ? P5 : P4;
    const int32_t P6 = LugTangentPoint(upperFrom, a(6), away), P7 = LugTangentPoint(P5, a(6), toward);

    const int32_t P8 = at(p, X, half), P9 = at(p, a(8), -half), P10 = at(p, X, -half);
    const int32_t P11 = at(p, a(8) - setBack, 0), endNormal = normalAt(P11, 1);
    const int32_t P13 = at(p, X, 0), P14 = at(p, x0, a(14)), P15 = at(p, X, a(15) - a(13)), P16 = at(p, X, -a(12) / 2),
                  P17 = at(p, a(8), -a(9) / 2), P18 = at(p, x0, -a(9) / 2), P19 = at(p, 0, 0);
    // The lower lug: the tangent from the outline's lower edge (P17), and the mirror image of the
    // upper lug's inner tangent point for the inner line. A lug covering the edge's start takes the
    // tangent from the lower inner line's start (P9) on its lower side instead.
    const int32_t P20 = at(p, X - a(6), -a(7)), lowerNormal = normalAt(P20, 1);
    const int32_t lowerFrom = LugCovers(a(8), -a(9) / 2, X - a(6), -a(7), a(6)) ? P9 : P17;
    const int32_t P22 = LugTangentPoint(lowerFrom, a(6), lowerNormal);
    const int32_t M1 = mirror(P7, line(P19, P13));

    const int32_t outline = openGroup();
    closedLines({P18, P14, P15, P16, P17});
    closeGroup(outline);
    contourSilhouette(outline);

    const int32_t details = openGroup();
    setDefaultWidth(2);
    arc(a(6), P6, P7, away);
    line(upperFrom, P6);
    line(P5, P7);
    setDefaultWidth(1);
    line(P5, P8);
    line(P9, P10);
    setDefaultWidth(2);
    arc(a(11), P9, P5, endNormal);
    arc(a(6), P22, M1, lowerNormal);
    line(P9, M1);
    line(lowerFrom, P22);
    setDefaultWidth(1);
    closeGroup(details);
    fixAll({outline, details});
}

// The bands of diameter D and measure d from x0 to the inner face: the upper one from D/2 to
// (D + d)/2 with its outer edge in the group, the lower one from -D/2 to -1.6 D/2 with its edge
// line at -(D + d)/2 apart.
void bands(int32_t p, const ViewArgs& a, double x0, double D, double d, double* total) {
    const double X = (a(4) - a(5)) / 2;
    TaperedBand(p, x0, X, 2, D / 2 + d / 2, D / 2, std::nullopt, total);
    TaperedBand(p, x0, X, -2, -D / 2, -kSingle0p8 * D,  // 1.6 D/2 in single precision
                -D / 2 - d / 2, total);
}

}  // namespace

void IVTUGH6KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    endFlange("IVTUGH6KT_VIEW45", *width, *font, *point, a, 0);
}

void IVTUGH6KT_VIEW45_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    endFlange("IVTUGH6KT_VIEW45_B", *width, *font, *point, a, a(17));
    EndRectangle(*point, a(16), a(17));
}

void IVTUGH6KT_VIEW45_C(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    endFlange("IVTUGH6KT_VIEW45_C", *width, *font, *point, a, 0);
    bands(*point, a, 0, a(16), a(17), total);
}

void IVTUGH6KT_VIEW45_D(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    endFlange("IVTUGH6KT_VIEW45_D", *width, *font, *point, a, a(17));
    EndRectangle(*point, a(16), a(17));
    bands(*point, a, a(17), a(18), a(19), total);
}

}  // namespace tivrend::tu
