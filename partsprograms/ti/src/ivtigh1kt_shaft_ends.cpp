// IVTIGH1KT_VIEW3456 and IVTIGH1KT_VIEW3456_B: a shaft end with the housing boss around it seen
// from the side, along +x from the outer face to the housing face X0 = (V14 - V25)/2, with or
// without the flange plate V12 by V13 at the outer face; the upper half built and mirrored about
// the axis. IVTIGH1KT_VIEW346: the four tapped holes of a housing face seen end-on.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtigh1kt_views.h"
#include "tessaron/entrypoints.h"
#include "ti_constants.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using namespace draw2d;

struct ShaftEnd {
    double V14, V25, V46, V45, V47, V31, V30, V44, V32, RF, V13;
    double V12;  // the flange plate's diameter (flanged shaft end only)
};

// The end point of the tangent from the point to the circle, and its height.
struct Tangent {
    int32_t end;
    double y;
};
Tangent tangentEnd(int32_t from, int32_t circle) {
    int32_t construction = kConstruction, p = from, c = circle;
    int32_t tangent = LINPTC(&p, &c, &construction);
    int32_t end = PNTEEN(&tangent, &construction);
    double x = 0, y = 0, z = 0;
    CARPNT(&end, &x, &y, &z);
    return {end, y};
}

// The end of the flats V30 apart at x = V47: an arc of radius V44 through their ends (V47, -+V30/2),
// bulging towards the housing face. A radius short of V30/2 cannot span them: the end is then the
// cutter's, a quarter arc of radius V44 from each flat's end, tangent to it, and a straight line
// between the two arcs V44 on (at V44 = V30/2 the two arcs make the half circle the single arc
// becomes there); with no radius, the straight line from one flat's end to the other. Its points
// are made before the group it is drawn in opens.
struct FlatsEnd {
    int32_t lower, upper, tipLower = 0, tipUpper = 0, centre = 0, centreLower = 0, centreUpper = 0;
    double radius = 0;
    bool corners = false;
};
template <typename Place>
FlatsEnd flatsEndPoints(Place P, const ShaftEnd& v, int32_t lower, int32_t upper) {
    const double half = v.V30 / 2;
    FlatsEnd e{lower, upper};
    e.radius = v.V44;
    if (!(v.V44 < half)) {
        e.centre = normalAt(P(v.V47 - std::sqrt(v.V44 * v.V44 - half * half), 0));
    } else if (v.V44 > 0) {
        const double inner = half - v.V44, tip = v.V47 + v.V44;
        e.corners = true;
        e.tipLower = P(tip, -inner);
        e.tipUpper = P(tip, inner);
        e.centreLower = normalAt(P(v.V47, -inner));
        e.centreUpper = normalAt(P(v.V47, inner));
    }
    return e;
}
void drawFlatsEnd(const FlatsEnd& e) {
    if (e.centre != 0) {
        arc(e.radius, e.lower, e.upper, e.centre);
    } else if (!e.corners) {
        line(e.lower, e.upper);
    } else {
        arc(e.radius, e.lower, e.tipLower, e.centreLower);
        line(e.tipLower, e.tipUpper);
        arc(e.radius, e.tipUpper, e.upper, e.centreUpper);
    }
}

void drawShaftEnd(const char* routine, int32_t width, int32_t font, int32_t ref, const ShaftEnd& v, bool flanged) {
    setDefaults(font, width);
    // The plain shaft end places its points from (-V13, 0) with V13 added to each x: the same places.
    const int32_t o = flanged ? ref : at(ref, -v.V13, 0);
    const double dx = flanged ? 0 : v.V13, x0 = (v.V14 - v.V25) / 2, start = flanged ? v.V13 : 0;
    auto P = [o, dx](double x, double y) { return at(o, x + dx, y); };
    // The key circle, 0.7 V46 in radius about (x0 - V46, V45), takes tangents from the shaft end's
    // corners (V47, V31/2) and (V47, V30/2): each must lie outside it.
    const double kx = x0 - v.V46, keyRadius = kSingle0p7 * v.V46;
    for (const double y : {v.V31 / 2, v.V30 / 2})
        if (!(std::hypot(v.V47 - kx, y - v.V45) > keyRadius))
            Refuse(routine, "the key circle of radius 0.7 V46 = " + Num(keyRadius) +
                                " about ((V14 - V25)/2 - V46, V45) = (" + Num(kx) + ", " + Num(v.V45) +
                                ") must leave the shaft end's corners (V47, V31/2) and (V47, "
                                "V30/2) outside it (V47 = " +
                                Num(v.V47) + ", V31 = " + Num(v.V31) + ", V30 = " + Num(v.V30) + ")");
    const int32_t p2 = P(x0 - v.V46, v.V45);
    const int32_t down = normalAt(p2, -1.0), up = normalAt(p2, 1.0);
    const int32_t p5 = P(v.V47, v.V31 / 2), p6 = P(v.V47, v.V30 / 2);
    const int32_t c1 = circle(kSingle0p7 * v.V46, down), c2 = circle(kSingle0p7 * v.V46, up);
    const Tangent e1 = tangentEnd(p5, c1), e2 = tangentEnd(p6, c2);
    const int32_t p1 = P(0, 0), p7 = P(x0, v.V30 / 2), p8 = P(v.V47, -v.V30 / 2), p9 = P(x0, -v.V30 / 2),
                  p12 = P(x0, 0), p13 = P(start, -v.V31 / 2), p14 = P(v.V47, -v.V31 / 2), p15 = P(x0, -v.V32 / 2),
                  p16 = P(x0, v.V32 / 2), p17 = P(start, 0), p18 = P(start, e1.y - 1), p19 = P(start, e2.y - 1),
                  p20 = P(x0, e1.y + 2), p21 = P(x0, e2.y + 2);
    const int32_t p22 = flanged ? P(0, v.V12 / 2) : 0, p23 = flanged ? P(v.V13, v.V12 / 2) : 0,
                  p24 = flanged ? P(v.V13, -v.V12 / 2) : 0, p25 = flanged ? P(0, -v.V12 / 2) : 0;
    const FlatsEnd flatsEnd = flatsEndPoints(P, v, p8, p6);
    const int32_t axis = line(flanged ? p1 : o, p12);
    const int32_t l2 = line(p17, p13), l3 = line(p13, p14), l4 = line(p14, p15), l5 = line(p15, p12);

    const int32_t outline = openGroup();
    mirror(gather({l2, l3, l4, l5}), axis);
    closeGroup(outline);
    contourSilhouette(outline);

    const int32_t details = openGroup();
    setDefaultWidth(2);
    const int32_t t1 = line(p5, e1.end), t2 = line(p6, e2.end);
    setDefaultWidth(1);
    const int32_t l8 = line(p6, p7), l9 = line(p7, p16), l10 = line(p8, p9), l11 = line(p9, p15);
    setDefaultWidth(2);
    drawFlatsEnd(flatsEnd);
    setDefaultWidth(1);
    mirror(t1, axis);
    mirror(t2, axis);
    fillet(l10, l11, v.RF);
    fillet(l8, l9, v.RF);
    const int32_t backs[4] = {line(p18, e1.end), line(e1.end, p20), line(p19, e2.end), line(e2.end, p21)};
    for (int32_t b : backs) mirror(b, axis);
    closeGroup(details);
    fixAll({outline, details});

    if (!flanged) return;
    const int32_t plate = openGroup();
    closedLines({p22, p23, p24, p25});
    closeGroup(plate);
    contourSilhouette(plate);
    fix(plate);
}

}  // namespace

void IVTIGH1KT_VIEW3456(int32_t* width, int32_t* font, int32_t* point, double* v14, double* v25, double* v46,
                        double* v45, double* v47, double* v31, double* v30, double* v44, double* v32, double* rf,
                        double* v12, double* v13) {
    drawShaftEnd("IVTIGH1KT_VIEW3456", *width, *font, *point,
                 {*v14, *v25, *v46, *v45, *v47, *v31, *v30, *v44, *v32, *rf, *v13, *v12}, true);
}

void IVTIGH1KT_VIEW3456_B(int32_t* width, int32_t* font, int32_t* point, double* v14, double* v25, double* v46,
                          double* v45, double* v47, double* v31, double* v30, double* v44, double* v32, double* rf,
                          double* v13) {
    drawShaftEnd("IVTIGH1KT_VIEW3456_B", *width, *font, *point,
                 {*v14, *v25, *v46, *v45, *v47, *v31, *v30, *v44, *v32, *rf, *v13, 0.0}, false);
}

namespace {

// The tapped holes end-on at the points, fixed together.
void threadEnds(int32_t width, int32_t font, const std::vector<int32_t>& holes, double* v21) {
    setDefaults(font, width);
    std::vector<int32_t> groups(holes.size());
    for (size_t k = 0; k < holes.size(); ++k) {
        int32_t p = holes[k], mode = 2, holeFont = 1, holeWidth = 1, lineWidth = 2;
        double core = 0.8 * *v21;
        THREAD_END_VIEW(&p, &core, v21, &mode, &holeFont, &holeWidth, &lineWidth, &groups[k]);
    }
    int32_t count = static_cast<int32_t>(groups.size());
    FIXENT(&count, groups.data());
}

}  // namespace

void IVTIGH1KT_VIEW346(int32_t* width, int32_t* font, int32_t* point, double* sx, double* sy, double* v21) {
    const int32_t o = *point;
    const double x = *sx / 2, y = *sy / 2;
    threadEnds(*width, *font, {at(o, -x, -y), at(o, -x, y), at(o, x, y), at(o, x, -y)}, v21);
}

void IVTIGH1KT_VIEW346_LOWER(int32_t* width, int32_t* font, int32_t* point, double* sx, double* sy, double* v21) {
    const int32_t o = *point;
    const double x = *sx / 2, y = *sy / 2;
    threadEnds(*width, *font, {at(o, -x, -y), at(o, x, -y)}, v21);
}

}  // namespace tivrend::ti
