// IVTAW5KT: the side view, the hatched section and the end views of the stepped hollow shaft.
#include <cmath>
#include <vector>

#include "draw2d.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

// The form switch: exactly 1.0 selects the chamfer and the step down to the right end section.
bool stepped(double s) { return s == 1.0; }

// The upper outer profile P1 .. P13 (p[1] .. p[13]) from the left end face at x = -A4.
// The outer profile's corners; 5 to 7 are the recess's, none where the recess has no length (its
// end V(28) - V(17) on its start V(23)): the outline then runs on from corner 4 along the section.
struct Profile {
    int32_t p[14]{};
    bool recess = true;
};

// The chain of corners without the recess's where it has none.
std::vector<int> corners(const Profile& o, std::vector<int> chain) {
    if (!o.recess) std::erase_if(chain, [](int i) { return i >= 5 && i <= 7; });
    return chain;
}

Profile outerProfile(int32_t ref, const double* a /* a[4] .. a[16] */) {
    const double x0 = -a[4], t7 = std::tan(a[7] * kDegToRad), t16 = std::tan(a[16] * kDegToRad);
    const double r = a[5] / 2;
    const double xy[14][2] = {{0, 0},
                              {x0, 0},
                              {x0, r - a[6] * t7},
                              {x0 + a[6], r},
                              {x0 + a[8], r},
                              {x0 + a[8], a[9] / 2},
                              {x0 + a[10] - a[11], a[9] / 2},
                              {x0 + a[10] - a[11], r},
                              {x0 + a[10] - a[12], r},
                              {x0 + a[10], r - a[12] * t7},
                              {x0 + a[10], a[13] / 2},
                              {x0 + a[14] - a[15], a[13] / 2},
                              {x0 + a[14], a[13] / 2 - a[15] * t16},
                              {x0 + a[14], 0}};
    Profile o;
    for (int i = 1; i <= 13; ++i) o.p[i] = at(ref, xy[i][0], xy[i][1]);
    o.recess = std::fabs(xy[7][0] - xy[4][0]) > 1e-9;
    return o;
}

// Group 1: the upper outline in the form of the switch, gathered, with its mirror image about the
// axis; its contour made a drawn silhouette.
int32_t outerOutline(const Profile& o, int32_t axis, double form) {
    std::vector<int> chain = {1, 2, 3, 4, 5, 6, 7};
    if (stepped(form))
        chain.insert(chain.end(), {8, 9, 10, 11, 12, 13});
    else
        chain.insert(chain.end(), {11, 12, 13});
    chain = corners(o, chain);
    std::vector<int32_t> lines;
    for (size_t i = 0; i + 1 < chain.size(); ++i) lines.push_back(line(o.p[chain[i]], o.p[chain[i + 1]]));
    int32_t g1 = openGroup();
    mirror(gather(lines), axis);
    closeGroup(g1);
    contourSilhouette(g1);
    return g1;
}

// The ends of the centre line, 3 beyond both end faces.
CentreEnds steppedShaftCentreEnds(int32_t ref, const double* a) {
    return {at(ref, -a[4] - 3, 0), at(ref, -a[4] + a[14] + 3, 0)};
}

// The centre line in font 5 and width 2, then the defaults back.
void centreLineAcross(const CentreEnds& e, int32_t font, int32_t width) {
    setDefaults(kCentreFont, kCentreWidth);
    line(e.from, e.to);
    setDefaults(font, width);
}

}  // namespace

void IVTAW5KT_VIEW21(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17) {
    const double a[17] = {0, 0, 0, 0, *a4, *a5, *a6, *a7, *a8, *a9, *a10, *a11, *a12, *a13, *a14, *a15, *a16};
    setDefaults(*font, *width);
    at(*point, 0, 0);
    Profile o = outerProfile(*point, a);
    const double x0 = -a[4], r = a[5] / 2;
    // The lower ends of the edge lines P14 .. P19.
    const double lower[6][2] = {{x0 + a[14] - a[15], -a[13] / 2}, {x0 + a[10], -a[13] / 2}, {x0 + a[10] - a[12], -r},
                                {x0 + a[10] - a[11], -r},         {x0 + a[8], -r},          {x0 + a[6], -r}};
    int32_t q[20]{};
    for (int i = 0; i < 6; ++i) q[14 + i] = at(*point, lower[i][0], lower[i][1]);
    CentreEnds ends = steppedShaftCentreEnds(*point, a);
    int32_t axis = line(o.p[1], o.p[13]);
    int32_t g1 = outerOutline(o, axis, *a17);

    int32_t g2 = openGroup();
    line(o.p[3], q[19]);
    line(o.p[4], q[18]);
    if (o.recess) line(o.p[7], q[17]);
    if (stepped(*a17)) {
        line(o.p[8], q[16]);
        line(o.p[10], q[15]);
    }
    line(o.p[11], q[14]);
    centreLineAcross(ends, *font, *width);
    closeGroup(g2);
    fixAll({g1, g2});
}

void IVTAW5KT_VIEW22(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25) {
    const double a[17] = {0, 0, 0, 0, *a4, *a5, *a6, *a7, *a8, *a9, *a10, *a11, *a12, *a13, *a14, *a15, *a16};
    setDefaults(*font, *width);
    at(*point, 0, 0);
    Profile o = outerProfile(*point, a);
    const double x0 = -a[4], end = x0 + a[14], rb = *a17 / 2;
    // The upper bore profile P14 .. P21, right to left.
    const double bore[8][2] = {{end, rb + *a18 * std::tan(*a19 * kDegToRad)},
                               {end - *a18, rb},
                               {end - *a20, rb},
                               {end - *a20, *a21 / 2},
                               {x0 + *a22, *a21 / 2},
                               {x0 + *a22, rb},
                               {x0 + *a23, rb},
                               {x0, rb + *a23 * std::tan(*a24 * kDegToRad)}};
    int32_t b[22]{};
    for (int i = 0; i < 8; ++i) b[14 + i] = at(*point, bore[i][0], bore[i][1]);
    CentreEnds ends = steppedShaftCentreEnds(*point, a);
    int32_t axis = line(o.p[1], o.p[13]);
    int32_t m20 = mirror(b[20], axis), m19 = mirror(b[19], axis), m16 = mirror(b[16], axis);
    int32_t m15 = mirror(b[15], axis);

    int32_t g1 = outerOutline(o, axis, *a25);

    int32_t g2 = openGroup();
    for (int i = 14; i < 21; ++i) line(b[i], b[i + 1]);
    closeGroup(g2);
    int32_t g2m = mirror(g2, axis);

    int32_t g3 = openGroup();
    line(b[15], m15);
    line(m16, b[16]);
    line(b[19], m19);
    line(m20, b[20]);
    centreLineAcross(ends, *font, *width);
    closeGroup(g3);

    // The boundary of the upper cut face, always through the chamfer and the step.
    int32_t g4 = openGroup();
    std::vector<int32_t> chain;
    for (int i : corners(o, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) chain.push_back(o.p[i]);
    for (int i = 14; i <= 21; ++i) chain.push_back(b[i]);
    closedLines(chain);
    closeGroup(g4);
    int32_t g4m = mirror(g4, axis);

    int32_t system = LCSGEN(&b[18], &b[17], &o.p[4]);
    double hatch[3] = {45, (a[5] - *a17) / 2, 1};
    int32_t one = 1, mode = kConstruction;
    int32_t h1 = HATGEN(&one, &g4, hatch, &system, &mode);
    int32_t h2 = HATGEN(&one, &g4m, hatch, &system, &mode);
    fixAll({h1, h2});
    fixAll({g1, g2, g2m, g3});
}

void IVTAW5KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, int32_t* view,
                     double* a8) {
    setDefaults(*font, *width);
    at(*point, 0, 0);
    int32_t c = at(*point, 0, 0);
    int32_t n = normalAt(c);
    int32_t g = openGroup();
    // The outer circle and the bore's (none at a bore of 0).
    int32_t ring[2] = {circle(*a4 / 2, n), 0};
    int32_t circles = 1, drawn = kDrawn;
    if (*a5 != 0) ring[circles++] = circle(*a5 / 2, n);
    if (stepped(*a8) && *view == 5) circle(*a6 / 2, n);
    closeGroup(g);
    SILGEN(&circles, ring, &drawn);
    fix(g);
    centreLine(*point, *a4 / 2 + 3, *a4 / 2 + 3, 2);
}

}  // namespace tivrend::ta
