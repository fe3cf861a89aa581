// IVTAGH1KT1: the end detail that views 2, 3 and 6 share, the twin bodies of views 3 and 6 and
// the collar of view 3; the second form of the twins and the end piece of IVTAGH6KT1; the shaft
// end of IVTAGH2KT, the same detail with its outline and end face.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtagh1kt1_calls.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

// A tangent from (x, y) needs the point outside the circle of radius r about (cx, cy), as the
// interface takes it (more than 1e-10 beyond the radius).
void needOutside(const char* routine, const char* what, double x, double y, double cx, double cy, double r) {
    if (std::hypot(x - cx, y - cy) > r + 1e-10) return;
    Refuse(routine, "the tangent start " + std::string(what) + " (" + Num(x) + ", " + Num(y) +
                        ") lies inside the lug circle of radius A6 = " + Num(r) + " about (" + Num(cx) + ", " +
                        Num(cy) + ")");
}

// The end face of a shaft end (IVTAGH2KT): its full height and the radius of its shoulders; with
// a shaft (IVTAGH4KT: its length along x from the reference point and its diameter), the closed
// outline starts at the shaft's end and the shaft is drawn as an outline of its own.
struct EndFace {
    double height, fillet;
    double shaftLength = 0, shaftDiameter = 0;
    bool shaft = false;
    // A lug covering the step's start P5 takes the tangent from the stub's start P6 on its outer
    // side instead (the end flanges of IVTUGH6KT and IVTUGH7KT); otherwise such a lug is refused.
    bool coveredStepTakesStub = false;
};

// The shaft of a shaft end: a rectangle from the reference point to x = length, centred on the
// axis, in a group of its own with its silhouette.
void shaftOutline(int32_t p, double length, double diameter) {
    const int32_t s1 = at(p, 0, diameter / 2), s2 = at(p, length, diameter / 2), s3 = at(p, length, -diameter / 2),
                  s4 = at(p, 0, -diameter / 2);
    const int32_t g3 = openGroup();
    for (auto [a, b] : {std::pair{s1, s2}, {s2, s3}, {s3, s4}, {s4, s1}}) line(a, b);
    closeGroup(g3);
    contourSilhouette(g3);
    fix(g3);
}

// A shaft end whose step A8 lies on its end face or beyond it, inside the housing: both models build the
// end component's disc, A9 across, from the reference point to the face and bury the rib plates
// (the stub, its convex end and the lug) in the housing. The closed outline steps down at the face
// instead of slanting back to it (it crossed itself) and nothing of the rib plates is drawn: group
// 1 holds the outline, group 2 stays empty.
void discToFace(int32_t width, int32_t font, int32_t point, double face, double a9, const EndFace& end) {
    setDefaults(font, width);
    const int32_t p = point;
    const double x15 = end.shaft ? end.shaftLength : 0;
    int32_t p1 = at(p, 0, 0), p14 = at(p, face, 0);
    int32_t start = end.shaft ? at(p, x15, 0) : p1;
    int32_t p15 = at(p, x15, -a9 / 2), p16 = at(p, face, -a9 / 2);
    int32_t axis = line(p1, p14);
    std::vector<int32_t> lower = {line(start, p15), line(p15, p16), line(p16, p14)};
    int32_t g1 = openGroup();
    mirror(gather(lower), axis);
    closeGroup(g1);
    contourSilhouette(g1);
    int32_t g2 = openGroup();
    closeGroup(g2);
    fixAll({g1, g2});
    if (end.shaft) shaftOutline(p, end.shaftLength, end.shaftDiameter);
}

// The stub with its convex end and the lug with its tangents, symmetric about the axis, from the
// reference point to the far end; A6 .. A11 as both routines number them. With an end face the
// closed outline of the shaft end (from the step at A8 slanting to the face) is drawn as a
// silhouette in group 1 and the stub's lines run on to the face with filleted shoulders; without
// it group 1 stays empty. A step on the end face or beyond it draws the disc alone (discToFace).
void stubWithLug(const char* routine, const char* stubHeight, int32_t width, int32_t font, int32_t point, double farEnd,
                 double r, double cy, double x8, double a9, double a10, double a11, const EndFace* face) {
    const double cx = farEnd - r, half = a10 / 2;
    if (a11 < half)
        Refuse(routine, "the convex end's radius A11 = " + Num(a11) + " does not reach half the " + stubHeight +
                            " A10/2 = " + Num(half));
    const bool stepCovered = face && face->coveredStepTakesStub && !(std::hypot(x8 - cx, a9 / 2 - cy) > r + 1e-10);
    if (!stepCovered) needOutside(routine, "P5", x8, a9 / 2, cx, cy, r);
    needOutside(routine, "P6", x8, half, cx, cy, r);
    if (face && x8 >= farEnd - kKernelTolerance) {
        discToFace(width, font, point, farEnd, a9, *face);
        return;
    }

    setDefaults(font, width);
    const int32_t p = point;
    int32_t p1 = at(p, 0, 0), p2 = at(p, cx, cy);
    int32_t below = normalAt(p2, -1), above = normalAt(p2, 1);
    int32_t p5 = at(p, x8, a9 / 2), p6 = at(p, x8, half);
    if (stepCovered) p5 = p6;
    int32_t lugBelow = circle(r, below);
    int32_t t1 = endOf(tangentFrom(p5, lugBelow));
    int32_t lugAbove = circle(r, above);
    int32_t t2 = endOf(tangentFrom(p6, lugAbove));
    int32_t p9 = at(p, farEnd, half), p10 = at(p, x8, -half), p11 = at(p, farEnd, -half);
    int32_t p12 = at(p, x8 - std::sqrt(a11 * a11 - half * half), 0);
    int32_t n12 = normalAt(p12);
    int32_t p14 = at(p, farEnd, 0);
    int32_t p15 = 0, p16 = 0, p17 = 0, p18 = 0, start = p1;
    if (face) {
        const double x15 = face->shaft ? face->shaftLength : 0;
        p15 = at(p, x15, -a9 / 2);
        if (face->shaft) start = at(p, x15, 0);
        p16 = at(p, x8, -a9 / 2);
        p17 = at(p, farEnd, -face->height / 2);
        p18 = at(p, farEnd, face->height / 2);
    }
    int32_t axis = line(p1, p14);

    int32_t g1 = 0;
    // A shaft reaching the step or past it leaves the outline no step: it runs from the shaft's
    // end down to the slant from the step to the face, along it and up the face.
    const bool pastStep = face && face->shaft && face->shaftLength >= x8;
    if (face) {
        std::vector<int32_t> lower;
        if (pastStep) {
            const double share = (face->shaftLength - x8) / (farEnd - x8);
            const int32_t slant = at(p, face->shaftLength, -a9 / 2 + share * (a9 - face->height) / 2);
            lower = {line(start, slant), line(slant, p17), line(p17, p14)};
        } else {
            lower = {line(start, p15), line(p15, p16), line(p16, p17), line(p17, p14)};
        }
        g1 = openGroup();
        mirror(gather(lower), axis);
        closeGroup(g1);
        contourSilhouette(g1);
    } else {
        g1 = openGroup();
        closeGroup(g1);
    }
    int32_t g2 = openGroup();
    setDefaultWidth(2);
    int32_t lugArc = arc(r, t1, t2, below);
    int32_t outer = face ? line(p5, t1) : tangentFrom(p5, lugBelow);
    int32_t inner = face ? line(p6, t2) : tangentFrom(p6, lugAbove);
    setDefaultWidth(1);
    int32_t top = line(p6, p9), topFace = face ? line(p9, p18) : 0;
    int32_t bottom = line(p10, p11), bottomFace = face ? line(p11, p17) : 0;
    setDefaultWidth(2);
    arc(a11, p10, p6, n12);
    setDefaultWidth(1);
    for (int32_t e : {outer, inner, lugArc}) mirror(e, axis);
    if (face) {
        fillet(bottom, bottomFace, face->fillet);
        fillet(top, topFace, face->fillet);
    }
    closeGroup(g2);
    fixAll({g1, g2});
    if (face && face->shaft) shaftOutline(p, face->shaftLength, face->shaftDiameter);
}

}  // namespace

void IVTAGH1KT1_VIEW236(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                        double* a8, double* a9, double* a10, double* a11) {
    // The stub, the lug and its tangents are the hub's rib plates seen from the side: a hub
    // without them (gh1::RibPlatesOmitted) draws none of them.
    if (gh1::RibPlatesOmitted()) return;
    stubWithLug("IVTAGH1KT1_VIEW236", "stub diameter", *width, *font, *point, *a4 - *a5, *a6, *a7, *a8, *a9, *a10, *a11,
                nullptr);
}

void IVTAGH2KT_VIEW236(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                       double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
    const EndFace face{*a12, *a13};
    stubWithLug("IVTAGH2KT_VIEW236", "shoulder height", *width, *font, *point, (*a4 - *a5) / 2, *a6, *a7, *a8, *a9,
                *a10, *a11, &face);
}

void IVTAGH4KT_VIEW236(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                       double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                       double* a15) {
    const EndFace face{*a12, *a13, *a15, *a14, true};
    stubWithLug("IVTAGH4KT_VIEW236", "shoulder height", *width, *font, *point, (*a4 - *a5) / 2, *a6, *a7, *a8, *a9,
                *a10, *a11, &face);
}

void ShaftEndOverLug(int32_t width, int32_t font, int32_t point, const std::array<double, 10>& a,
                     std::optional<std::pair<double, double>> shaft) {
    EndFace face{a[8], a[9]};
    if (shaft) face = {a[8], a[9], shaft->second, shaft->first, true};
    face.coveredStepTakesStub = true;
    stubWithLug(shaft ? "IVTAGH4KT_VIEW236" : "IVTAGH2KT_VIEW236", "shoulder height", width, font, point,
                (a[0] - a[1]) / 2, a[2], a[3], a[4], a[5], a[6], a[7], &face);
}

namespace {

// The shared outline of the twins: the points P1 .. P12 and the upper half's eight lines and
// three fillets.
struct TwinBody {
    int32_t p[13]{};
    int32_t start = 0;       // where the outline starts on the axis: P1, or P0 of the second form
    bool flushBase = false;  // the rib plates' edge P4 on the ribs' edge P5: the base edge has no length
    int32_t baseFoot = 0;    // the base on the axis, where a hub within the housing starts the outline
    std::vector<int32_t> outline;
};

// The second form (IVTAGH6KT1) starts the outline at x = A9 and keeps P4 at the height A8/2.
// A hub without its rib plates (gh1::RibPlatesOmitted) runs its edge on to the base, where P3 and
// P4 stand on one point.
TwinBody twinPoints(int32_t ref, const double* a /* a[4] .. a[15] */, bool second) {
    const bool plates = !gh1::RibPlatesOmitted();
    const double xy[13][2] = {{0, 0},
                              {0, 0},
                              {second ? a[9] : 0, a[4] / 2},
                              {plates ? a[5] : a[6] - a[7], a[4] / 2},
                              {a[6] - a[7], !plates  ? a[4] / 2
                                            : second ? a[8] / 2
                                                     : a[4] / 2 + (a[8] - a[9]) / 2},
                              {a[6] - a[7], a[10] / 2},
                              {a[6], a[10] / 2},
                              {a[6], a[11] / 2},
                              {a[6] + a[12], a[11] / 2},
                              {a[6] + a[12], 0},
                              {a[6], 0},
                              {a[6], a[15] / 2},
                              {a[6] + a[12], a[15] / 2}};
    TwinBody b;
    for (int i = 1; i <= 12; ++i) b.p[i] = at(ref, xy[i][0], xy[i][1]);
    b.start = b.p[1];
    b.flushBase = plates && std::fabs(xy[4][1] - xy[5][1]) <= kKernelTolerance;
    // A hub within the housing (its base behind the hub's start): the outline runs up the base
    // from the axis to the ribs' edge P5, the hub hidden behind it.
    if (gh1::HubWithinHousingDrawn()) b.baseFoot = at(ref, a[6] - a[7], 0);
    return b;
}

// The centre line starts 3 before the hub's start, or before the base of a housing the hub lies
// within.
double centreStart(const double* a) { return gh1::HubWithinHousingDrawn() ? std::min(0.0, a[6] - a[7]) - 3 : -3; }

// P0 of the second form, made after the routine's own points.
void secondFormStart(TwinBody& b, int32_t ref, const double* a, bool second) {
    if (second) b.start = at(ref, a[9], 0);
}

void twinOutline(TwinBody& b, double r13, double r14) {
    // Without the rib plates the hub's edge P2-P3 meets the base's step P4-P5 at the corner P3 = P4.
    // With the plates' edge on the ribs' edge (flushBase) the base edge P4-P5 has no length: it is
    // left out with both its fillets, the plates' edge meeting the ribs' edge at the corner P4 = P5.
    if (b.baseFoot != 0) {
        const int32_t up = line(b.baseFoot, b.p[5]), top = line(b.p[5], b.p[6]), step = line(b.p[6], b.p[7]);
        b.outline = {up, top, step, line(b.p[7], b.p[8]), line(b.p[8], b.p[9])};
        b.outline.push_back(fillet(up, top, r14));
        b.outline.push_back(fillet(top, step, r14));
        return;
    }
    const bool plates = !gh1::RibPlatesOmitted();
    std::vector<int32_t> l{line(b.start, b.p[2])};
    for (int i = 2; i < 9; ++i)
        l.push_back((i == 3 && !plates) || (i == 4 && b.flushBase) ? 0 : line(b.p[i], b.p[i + 1]));
    for (int32_t e : l)
        if (e != 0) b.outline.push_back(e);
    if (!b.flushBase) {
        b.outline.push_back(fillet(plates ? l[2] : l[1], l[3], r13));
        b.outline.push_back(fillet(l[3], l[4], r14));
    }
    b.outline.push_back(fillet(l[4], l[5], r14));
}

// Steps 5 to 8 of the twins: the outline and the details each with its mirror image, the centre
// line, the hexagon of view 6 (diameter hexD about hexAt when hexAt is set), both groups drawn.
void twinGroups(const TwinBody& b, int32_t axis, const std::vector<int32_t>& details, int32_t centreFrom,
                int32_t centreTo, int32_t font, int32_t width, double hexD, int32_t hexAt) {
    int32_t g1 = openGroup();
    mirror(gather(b.outline), axis);
    closeGroup(g1);
    contourSilhouette(g1);
    int32_t g2 = openGroup();
    mirror(gather(details), axis);
    setDefaults(kCentreFont, kCentreWidth);
    line(centreFrom, centreTo);
    closeGroup(g2);
    if (hexAt != 0) {
        double zero = 0, across = 0.65 * hexD;
        int32_t lines = 1, centreWidth = kCentreWidth;
        HEX_END_VIEW(&hexD, &zero, &across, &hexAt, &lines, &font, &width, &centreWidth);
    }
    fixAll({g1, g2});
}

void drawView3(int32_t* width, int32_t* font, int32_t ref, const double* a, bool second) {
    setDefaults(*font, *width);
    TwinBody b = twinPoints(ref, a, second);
    const double end = a[6] + a[12], back = a[6] - a[7], xr = end - a[18];
    // The collar's end xs may stand on the pocket wall: its step along the wall then has no length,
    // and the step and its fillet are left out, the collar's edge meeting the wall at a corner.
    double xs = end - a[21] + (a[22] - a[23]) / 2;
    if (std::fabs(xs - back) <= kKernelTolerance) xs = back;
    const double xy[33][2] = {{0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {back, a[17] / 2},
                              {xr, a[16] / 2},
                              {end - a[19], a[16] / 2},
                              {a[6], a[17] / 2},
                              {xr, a[16] / 2},
                              {xr, 0},
                              {back, a[4] / 2},
                              {back, a[20] / 2},
                              {xr, a[20] / 2},
                              {xr, a[20] / 2},
                              {a[6], a[20] / 2},
                              {xs, a[24] / 2},
                              {back, a[24] / 2},
                              {xr, a[24] / 2},
                              {xs, a[25] / 2},
                              {xr, a[25] / 2},
                              {centreStart(a), 0},
                              {end + 3, 0},
                              {xs, 0},
                              {xr, a[16] - a[10] / 2}};
    int32_t p[33]{};
    for (int i = 1; i <= 12; ++i) p[i] = b.p[i];
    for (int i = 13; i <= 32; ++i) p[i] = at(ref, xy[i][0], xy[i][1]);
    secondFormStart(b, ref, a, second);
    int32_t axis = line(p[1], p[9]);
    twinOutline(b, a[13], a[14]);

    std::vector<int32_t> d;
    auto L = [&](int i, int j) {
        d.push_back(lineOrNone(p[i], p[j]));
        return d.back();
    };
    auto F = [&](int32_t e, int32_t f) { d.push_back(filletOrNone(e, f, a[13])); };
    int32_t l1 = L(4, 13);
    L(7, 10);
    L(11, 12);
    int32_t l4 = L(13, 14);
    L(14, 15);
    int32_t l6 = L(15, 16), l7 = L(16, 7);
    F(l1, l4);
    F(l6, l7);
    int32_t l8 = L(17, 15), l9 = L(18, 17), l10 = L(18, 22);
    F(l9, l8);
    int32_t l11 = L(19, 20), l12 = L(20, 21), l13 = L(21, 32);
    F(l11, l12);
    int32_t l14 = L(22, 23), l15 = L(23, 7);
    F(l10, l14);
    F(l14, l15);
    int32_t l16 = L(24, 25), l17 = L(24, 26);
    L(24, 31);
    int32_t l19 = L(25, 13);
    F(l16, l19);
    int32_t l20 = L(26, 22);
    F(l17, l20);
    int32_t l21 = L(27, 28), l22 = L(28, 22);
    F(l21, l22);
    F(l12, l13);
    twinGroups(b, axis, d, p[29], p[30], *font, *width, 0, 0);
}

// View 6 goes without the second plug's head where the models go without the plug.
thread_local bool plugLeftOut = false;

void drawView6(int32_t* width, int32_t* font, int32_t ref, const double* a, bool second) {
    setDefaults(*font, *width);
    TwinBody b = twinPoints(ref, a, second);
    const double m = a[6] - (a[7] - a[16]) / 2, n = a[6] - a[7] + (a[7] - a[16]) / 2;
    const double yq = a[19] / 2 - (a[18] - a[19]) / 2, back = a[6] - a[7];
    // The lug's left edge V(76) before the foot lines' right end m stands on the housing, which
    // begins at its rear edge V(14) - V(64): an edge reaching past it ends there (its lines drawn
    // on would cross the housing's edge out into the air), where its line up to the foot's outer
    // side V(15)/2 lies on that edge, which the outline draws and rounds at the corner.
    const bool onRear = m - a[17] < back;
    const double left = onRear ? back : m - a[17], outer = onRear ? a[18] / 2 : a[10] / 2;
    const double xy[29][2] = {{0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {left, outer},
                              {left, a[18] / 2},
                              {left, a[19] / 2},
                              {m - a[20], a[10] / 2},
                              {m - a[20], a[18] / 2},
                              {m - a[20], a[19] / 2},
                              {back, a[19] / 2},
                              {a[6], a[19] / 2},
                              {n, yq},
                              {m, yq},
                              {back, 0},
                              {n, 0},
                              {m, 0},
                              {centreStart(a), 0},
                              {a[6] + a[12] + 3, 0},
                              {a[6] + a[12] - a[21], a[22]}};
    int32_t p[29]{};
    for (int i = 1; i <= 12; ++i) p[i] = b.p[i];
    for (int i = 13; i <= 28; ++i) p[i] = at(ref, xy[i][0], xy[i][1]);
    secondFormStart(b, ref, a, second);
    int32_t axis = line(p[1], p[9]);
    twinOutline(b, a[13], a[14]);

    std::vector<int32_t> d;
    auto L = [&](int i, int j) {
        d.push_back(lineOrNone(p[i], p[j]));
        return d.back();
    };
    const int pairs[14][2] = {{7, 10},  {11, 12}, {13, 14}, {14, 15}, {14, 17}, {14, 19}, {15, 18},
                              {15, 21}, {16, 17}, {17, 18}, {17, 20}, {18, 22}, {19, 4},  {20, 7}};
    int32_t l[14];
    for (int i = 0; i < 14; ++i) l[i] = L(pairs[i][0], pairs[i][1]);
    d.push_back(filletAtCorner(p[14], p[19], p[4], l[5], l[12], a[13]));
    d.push_back(filletAtCorner(p[17], p[20], p[7], l[10], l[13], a[13]));
    L(23, 19);
    L(24, 21);
    L(25, 22);
    twinGroups(b, axis, d, p[26], p[27], *font, *width, a[23], plugLeftOut ? 0 : p[28]);
}

}  // namespace

gh1::SideView6WithoutPlug::SideView6WithoutPlug(bool on) : before_(plugLeftOut) { plugLeftOut = plugLeftOut || on; }
gh1::SideView6WithoutPlug::~SideView6WithoutPlug() { plugLeftOut = before_; }

void IVTAGH1KT1_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25) {
    const double a[26] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12,
                          *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25};
    drawView3(width, font, *point, a, false);
}

void IVTAGH6KT1_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25) {
    const double a[26] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12,
                          *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25};
    drawView3(width, font, *point, a, true);
}

void IVTAGH1KT1_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23) {
    const double a[24] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11,
                          *a12, *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23};
    drawView6(width, font, *point, a, false);
}

void IVTAGH6KT1_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23) {
    const double a[24] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11,
                          *a12, *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23};
    drawView6(width, font, *point, a, true);
}

void IVTAGH6KT1_VIEW236(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5) {
    // The shaft piece of a hub within the housing lies hidden in it.
    if (gh1::HubWithinHousingDrawn()) return;
    setDefaults(*font, *width);
    const int32_t ref = *point;
    at(ref, 0, 0);
    const std::vector<int32_t> corners{at(ref, 0, *a4 / 2), at(ref, *a5, *a4 / 2), at(ref, *a5, -*a4 / 2),
                                       at(ref, 0, -*a4 / 2)};
    int32_t g = openGroup();
    closedLines(corners);
    closeGroup(g);
    contourSilhouette(g);
    fix(g);
}

void IVTAGH1KT1_VIEW3_SIL(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11) {
    setDefaults(*font, *width);
    const double x0 = *a4 + *a5 - *a6, x1 = x0 + (*a8 - *a7) / 2, x2 = *a4 + *a5 - *a9 + (*a10 - *a11) / 2;
    const int32_t ref = *point;
    at(ref, 0, 0);
    int32_t q2 = at(ref, x0, *a7 / 2), q3 = at(ref, x1, *a8 / 2), q4 = at(ref, x2, *a8 / 2);
    int32_t q5 = at(ref, x2, -*a8 / 2), q6 = at(ref, x1, -*a8 / 2), q7 = at(ref, x0, -*a7 / 2);
    int32_t q8 = at(ref, x2, *a7 / 2), q9 = at(ref, x2, -*a7 / 2);
    int32_t g1 = openGroup();
    closedLines({q2, q3, q4, q5, q6, q7});
    closeGroup(g1);
    contourSilhouette(g1);
    int32_t g2 = openGroup();
    line(q2, q8);
    line(q7, q9);
    closeGroup(g2);
    fixAll({g1, g2});
}

}  // namespace tivrend::ta
