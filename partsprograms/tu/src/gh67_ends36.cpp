// The end flanges of views 3 and 6 of IVTUGH6KT and IVTUGH7KT for the sizes below 30, from a base
// point on the flange's axis: the outline symmetric about the axis (a half outline and its mirror
// image), the details in front of it and two tapered bands. The view-3 flanges draw one tangent
// line to the lug and its mirror image; the view-6 flanges the whole lug, mirrored, and the inner
// lines closed by the convex end arc. _E and _C put the outline's end face at x0 = a17 behind an
// end rectangle.
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "gh67_views_b.h"

namespace tivrend::tu {

using namespace draw2d;

namespace {

// The outline from the end face at x0 over the edge at -edge/2 to the step at x = step, slanting
// to -face/2 at the inner face X and along that face to the axis, with its mirror image about the
// axis: contour and silhouette of the group, which is returned (not fixed). The axis is made
// first and returned in `axis`.
int32_t mirroredOutline(int32_t p, double x0, double step, double edge, double X, double face, int32_t& axis) {
    const int32_t end = x0 == 0 ? p : at(p, x0, 0), onAxis = at(p, X, 0);
    const int32_t q1 = at(p, x0, -edge / 2), q2 = at(p, step, -edge / 2), q3 = at(p, X, -face / 2);
    axis = line(p, onAxis);
    const std::vector<int32_t> half = {line(end, q1), line(q1, q2), line(q2, q3), line(q3, onAxis)};
    const int32_t outline = openGroup();
    mirror(gather(half), axis);
    closeGroup(outline);
    contourSilhouette(outline);
    return outline;
}

// View 3: the outline to the inner face's diameter a11; the tangent line from the edge's corner
// at (a8, a9/2) to the upper side of the lug (clockwise as drawn) and its mirror image; the inner
// lines at +-a10/2 from xi to the inner face, with the face between them at xi in width 2 when
// `face` is set.
void view3(int32_t width, int32_t font, int32_t p, const ViewArgs& a, double x0, double xi, bool face) {
    setDefaults(font, width);
    const double X = (a(4) - a(5)) / 2, half = a(10) / 2;
    const int32_t P1 = at(p, X - a(6), a(7)), away = normalAt(P1, -1);
    const int32_t P3 = at(p, a(8), a(9) / 2), P4 = at(p, xi, half), P6 = at(p, X, half), P7 = at(p, xi, -half),
                  P8 = at(p, X, -half), P12 = at(p, X, -a(11) / 2), P13 = at(p, X, a(11) / 2);
    // A lug covering the edge's corner leaves its tangent no start: the line is left out.
    const bool tangentShown = !LugCovers(a(8), a(9) / 2, X - a(6), a(7), a(6));
    const int32_t P5 = tangentShown ? LugTangentPoint(P3, a(6), away) : 0;
    int32_t axis = 0;
    const int32_t outline = mirroredOutline(p, x0, a(8), a(9), X, a(11), axis);

    const int32_t details = openGroup();
    setDefaultWidth(2);
    const int32_t tangent = tangentShown ? line(P3, P5) : 0;
    setDefaultWidth(1);
    line(P4, P6);
    line(P6, P13);
    line(P7, P8);
    line(P8, P12);
    if (face) {
        setDefaultWidth(2);
        line(P7, P4);
        setDefaultWidth(1);
    }
    if (tangentShown) mirror(tangent, axis);
    closeGroup(details);
    fixAll({outline, details});
}

// View 6: the outline to the inner face's diameter a12; the lug of radius a6 with the tangent
// lines from (a8, a9/2) and from the inner line's end (a8, a10/2), mirrored; the inner lines at
// +-a10/2 from a8 to the inner face and on along it to the outline, closed by the end arc of
// radius a11 through their ends at a8.
void view6(const char* routine, int32_t width, int32_t font, int32_t p, const ViewArgs& a, double x0) {
    const double X = (a(4) - a(5)) / 2, half = a(10) / 2;
    const double setBack = EndArcSetBack(routine, a(11), half);
    setDefaults(font, width);
    const int32_t P1 = at(p, X - a(6), a(7)), away = normalAt(P1, -1), toward = normalAt(P1, 1);
    const int32_t P4 = at(p, a(8), a(9) / 2), P5 = at(p, a(8), half), P8 = at(p, X, half), P9 = at(p, a(8), -half),
                  P10 = at(p, X, -half), P11 = at(p, a(8) - setBack, 0), endNormal = normalAt(P11, 1),
                  P16 = at(p, X, -a(12) / 2), P17 = at(p, X, a(12) / 2);
    // A lug covering the edge's start P4 takes the tangent from the inner line's start P5 on its
    // upper side instead.
    const int32_t outerFrom = LugCovers(a(8), a(9) / 2, X - a(6), a(7), a(6)) ? P5 : P4;
    const int32_t P6 = LugTangentPoint(outerFrom, a(6), away), P7 = LugTangentPoint(P5, a(6), toward);
    int32_t axis = 0;
    const int32_t outline = mirroredOutline(p, x0, a(8), a(9), X, a(12), axis);

    const int32_t details = openGroup();
    setDefaultWidth(2);
    const int32_t lug = arc(a(6), P6, P7, away), outer = line(outerFrom, P6), inner = line(P5, P7);
    setDefaultWidth(1);
    line(P5, P8);
    line(P8, P17);
    line(P9, P10);
    line(P10, P16);
    setDefaultWidth(2);
    arc(a(11), P9, P5, endNormal);
    setDefaultWidth(1);
    for (int32_t e : {outer, inner, lug}) mirror(e, axis);
    closeGroup(details);
    fixAll({outline, details});
}

// The bands of view 3 reach from 1.5 D/2 to (D + d)/2, their edge at (D + d)/2 in the group; those
// of view 6 from D/2 to 1.5 D/2, with the edge line at (D + d)/2 apart.
void bands3(int32_t p, const ViewArgs& a, double x0, double D, double d, double* total) {
    const double X = (a(4) - a(5)) / 2;
    TaperedBand(p, x0, X, 2, (D + d) / 2, 1.5 * D / 2, std::nullopt, total);
    TaperedBand(p, x0, X, -2, -(D + d) / 2, -1.5 * D / 2, std::nullopt, total);
}
void bands6(int32_t p, const ViewArgs& a, double x0, double D, double d, double* total) {
    const double X = (a(4) - a(5)) / 2;
    TaperedBand(p, x0, X, 2, D / 2, 1.5 * D / 2, (D + d) / 2, total);
    TaperedBand(p, x0, X, -2, -D / 2, -1.5 * D / 2, -(D + d) / 2, total);
}

}  // namespace

void IVTUGH6KT_VIEW3_D(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    view3(*width, *font, *point, a, 0, a(12), true);
    bands3(*point, a, 0, a(10), a(13), total);
}

void IVTUGH6KT_VIEW3_E(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    view3(*width, *font, *point, a, a(13), a(13), false);
    EndRectangle(*point, a(12), a(13));
    bands3(*point, a, a(13), a(10), a(14), total);
}

void IVTUGH6KT_VIEW6_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    view6("IVTUGH6KT_VIEW6_B", *width, *font, *point, a, 0);
    bands6(*point, a, 0, a(13), a(14), total);
}

void IVTUGH6KT_VIEW6_C(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total) {
    view6("IVTUGH6KT_VIEW6_C", *width, *font, *point, a, a(14));
    EndRectangle(*point, a(13), a(14));
    bands6(*point, a, a(14), a(15), a(16), total);
}

}  // namespace tivrend::tu
