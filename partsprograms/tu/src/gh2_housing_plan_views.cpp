// The housing of the IVTUGH2KT group from above (view 3) and from below (view 6), the output axis
// running up the drawing from the hub end face C and the input axis across it. Each outline is
// built as the half on one side of the input axis and mirrored about it; the bottom view adds the
// foot pads, the webs beside them and the bottom-face mounting holes seen end-on.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "tu_views.h"

namespace tivrend::tu {

std::vector<int32_t> chain(const std::vector<int32_t>& points) {
    std::vector<int32_t> lines;
    for (size_t i = 0; i + 1 < points.size(); ++i) lines.push_back(draw2d::line(points[i], points[i + 1]));
    return lines;
}

namespace {

using namespace draw2d;

// The half outline and the half details mirrored about the line: the outline a contour with its
// silhouette, the details with what is drawn unmirrored after them.
template <class Unmirrored>
void mirroredHalves(const std::vector<int32_t>& half, const std::vector<int32_t>& details, int32_t axis,
                    Unmirrored unmirrored) {
    const int32_t outline = openGroup();
    mirror(gather(half), axis);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t inside = openGroup();
    mirror(gather(details), axis);
    unmirrored();
    closeGroup(inside);
    fixAll({outline, inside});
}

// Whether the side face V(14) lies on the hub's side V(24)/2, which leaves the step between them
// no length.
bool flushWithHub(double sideFace, double hubDiameter) {
    return std::fabs(sideFace - hubDiameter / 2) <= kKernelTolerance;
}

void drawBottom(int32_t width, int32_t font, int32_t c, const HousingBottom& v) {
    const double a4 = *v.sideFace, a5 = *v.length, a6 = *v.hubProjection, a7 = *v.hubDiameter, a8 = *v.inputEnd,
                 a9 = *v.baseEnd, a10 = *v.inputWidth, a11 = *v.square, a12 = *v.pad, a13 = *v.web,
                 a14 = *v.inputFillet, a15 = *v.footSpacing, a16 = *v.fillet, a17 = *v.webEnd, a18 = *v.chamfer;
    const double m = -a5 / 2, xe = a8 - a9, yw = a13 - a12 - a6, xo = -(a12 + a15) / 2, xi = (a12 - a15) / 2;
    const double low = -a12 - a6, side = (a10 - a5) / 2;
    auto P = [c](double x, double y) { return at(c, x, y); };
    setDefaults(font, width);
    const int32_t start = P(-a4, m), end = P(a7 / 2, m), axis = line(start, end);
    // A side face flush with the hub runs straight on into it, as in the view from above.
    const bool flush = flushWithHub(a4, a7);
    std::vector<int32_t> corners{start};
    if (!flush) corners.insert(corners.end(), {P(-a4, -a6), P(-a7 / 2, -a6)});
    corners.insert(corners.end(),
                   {P(-a7 / 2, 0), P(xe, 0), P(xe, side), P(a11 / 2, side), P(a11 / 2, yw), P(a7 / 2, yw), end});
    std::vector<int32_t> half = chain(corners);
    const size_t inputSide = flush ? 2 : 4;  // the line from (xe, 0) to (xe, side)
    half.push_back(fillet(half[inputSide], half[inputSide + 1], a14));
    if (!flush) half.push_back(fillet(half[0], half[1], a16));

    std::vector<int32_t> d = chain({P(-a7 / 2, -a6), P(xo, -a6)});
    append(d, chain({P(a11 / 2, yw), P(-xo, yw)}));
    append(d, chain({P(a11 / 2, 0), P(a11 / 2, side)}));
    append(d, chain({P(-xi, yw), P(xi, yw)}));
    append(d, chain({P(xo, -a6), P(xo, m)}));
    append(d, chain({P(xo, -a6), P(xi, -a6)}));
    append(d, chain({P(-a11 / 2, 0), P(-a11 / 2, -a6)}));
    const std::vector<int32_t> left = chain({P(xi, -a6), P(xi, low), P(xo, low), P(xo, -a6)});
    append(d, left);
    d.push_back(fillet(left[0], left[1], a16));
    d.push_back(fillet(left[1], left[2], a16));
    const std::vector<int32_t> right = chain({P(-xi, -a6), P(-xo, -a6), P(-xo, low), P(-xi, low), P(-xi, -a6)});
    append(d, right);
    d.push_back(fillet(right[1], right[2], a16));
    d.push_back(fillet(right[2], right[3], a16));
    append(d, chain({P(xo, yw), P(-a17, yw), P(-a17, low), P(xo, low)}));
    append(d, chain({P(-a18, yw), P(-a18, low)}));

    const double up = m + a13 / 2, down = m - a13 / 2;
    const std::vector<int32_t> web = {P(xo, up), P(-a17, up), P(-a17, down), P(xo, down)};
    const std::vector<int32_t> cut = {P(-a18, up), P(-a18, down)};
    const std::vector<int32_t> axes = {P(-a4 - 3, m), P(a8 + 3, m), P(0, 3), P(0, -a5 - 3)};
    mirroredHalves(half, d, axis, [&] {
        chain(web);
        chain(cut);
        setDefaults(kCentreFont, kCentreWidth);
        line(axes[0], axes[1]);
        line(axes[2], axes[3]);
    });
}

std::vector<int32_t> bottomHoles(int32_t c, const HousingBottom& v) {
    const double m = -*v.length / 2, x = *v.footSpacing / 2, y = *v.footDistance / 2;
    return {at(c, -x, m + y), at(c, x, m + y), at(c, -x, m - y), at(c, x, m - y)};
}

}  // namespace

void FootHolesEndOn(const std::vector<int32_t>& points, bool tapped, double d) {
    int32_t both = 2, font = 1, width = 1, centreWidth = 2;
    std::vector<int32_t> groups(points.size());
    double core = 0.84f * d;
    for (size_t i = 0; i < points.size(); ++i) {
        int32_t p = points[i];
        if (tapped)
            THREAD_END_VIEW(&p, &core, &d, &both, &font, &width, &centreWidth, &groups[i]);
        else
            CIR_CENTER_LINES(&p, &d, &both, &font, &width, &groups[i]);
    }
    fixAll(groups);
}

void IVTUGH2KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, const HousingTop& v) {
    const double a4 = *v.sideFace, a5 = *v.length, a6 = *v.hubProjection, a7 = *v.hubDiameter, a8 = *v.outerDiameter,
                 a9 = *v.inputEnd, a10 = *v.outlineEnd, a11 = *v.fillet, a12 = *v.square, a13 = *v.innerDiameter;
    const double m = a5 / 2, h = 0.47f * a8, xe = a9 - a10, top = m + h;
    auto P = [point](double x, double y) { return at(*point, x, y); };
    setDefaults(*font, *width);
    const int32_t start = P(-a4, m), end = P(xe, m), axis = line(start, end);
    // A side face flush with the hub (V(14) = V(24)/2) runs straight on into it: no step between
    // them, and no corner to round.
    const bool flush = flushWithHub(a4, a7);
    std::vector<int32_t> corners{start};
    if (!flush) corners.insert(corners.end(), {P(-a4, a5 - a6), P(-a7 / 2, a5 - a6)});
    corners.insert(corners.end(), {P(-a7 / 2, a5), P(a7 / 2, a5), P(a7 / 2, top), P(xe, top), end});
    std::vector<int32_t> half = chain(corners);
    if (!flush) half.push_back(fillet(half[0], half[1], a11));

    std::vector<int32_t> d = chain({P(-a7 / 2, a5 - a6), P(-a7 / 2, top)});
    append(d, chain({P(a11 - a4, m), P(a11 - a4, top)}));
    append(d, chain({P(a11 - a4, top), P(xe, top)}));
    append(d, chain({P(-a12 / 2, a5), P(-a12 / 2, top)}));
    append(d, chain({P(a12 / 2, a5), P(a12 / 2, top)}));
    const double s = 0.32f * a12;
    setDefaultWidth(2);
    append(d, chain({P(-s, a5), P(-s, top)}));
    append(d, chain({P(s, a5), P(s, top)}));
    setDefaultWidth(1);
    append(d, chain({P(a11 - a4, m + 0.44f * a8), P(xe, m + 0.44f * a8)}));
    append(d, chain({P(a11 - a4, m + 0.32f * a8), P(xe, m + 0.32f * a8)}));
    append(d, chain({P(-a4, m + a13 / 2), P(a11 - a4, m + a13 / 2)}));

    const int32_t ends[2] = {P(0, -3), P(0, a5 + 3)};
    mirroredHalves(half, d, axis, [&] {
        setDefaults(kCentreFont, kCentreWidth);
        line(ends[0], ends[1]);
    });
}

void IVTUGH2KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const HousingBottom& v, double* code) {
    drawBottom(*width, *font, *point, v);
    const double m = *code;
    if (m == 62 || m == 8) FootHolesEndOn(bottomHoles(*point, v), true, *v.holeDiameter);
    if (m == 12) FootHolesEndOn(bottomHoles(*point, v), false, *v.holeDiameter);
}

void IVTUGH5KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const HousingBottom& v) {
    drawBottom(*width, *font, *point, v);
    FootHolesEndOn(bottomHoles(*point, v), false, *v.holeDiameter);
}

HousingTop HousingTopOf(Values& v) {
    return {v.at(14), v.at(34), v.at(36), v.at(24), v.at(46), v.at(16), v.at(28), v.at(48), v.at(23), v.at(37)};
}

HousingBottom HousingBottomOf(Values& v) {
    return {v.at(14), v.at(34), v.at(36), v.at(24), v.at(16), v.at(32), v.at(37), v.at(23), v.at(35),
            v.at(41), v.at(49), v.at(20), v.at(48), v.at(43), v.at(42), v.at(22), v.at(17)};
}

}  // namespace tivrend::tu
