// The pieces of views 2, 3, 4 and 6 that the second-hub GH families share (IVTAGH1KT2,
// IVTAGH7KT2, IVTAGH6KT2, IVTAGH8KT2): the shaft end with its lug, tangents and collar lines in
// five forms, the hub end-on with its slots (and the flange's threaded holes), and the four
// mirrored profiles of view 4.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtagh1kt1_calls.h"
#include "ivtagh_kt_views.h"
#include "root_frame.h"
#include "ta_bolt_circle.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

// cos of 45.017453292384744 taken in radians, as the routines hold it; c45 is sin 45 degrees with
// the single-precision degree.
constexpr double kSlant = 0.5103916657015559;
constexpr double kHalfSlantInverse = 0.9796398209456024;  // 1 / (2 kSlant)
constexpr double kSin45 = 0.7071067768845224;

// The five forms of the shaft end: where the collar lines start (x of P8 and P11), whether the
// inner tangent and the convex end are drawn (then A16 selects the inner tangent's end), and
// whether the outer tangent is drawn once outside the group.
struct ShaftEndForm {
    double collarStart = 0;
    bool inner = true;
    bool outerAlone = false;
    double selector = 0;
};

int32_t touching(int32_t tangentLine) {
    int32_t mode = kConstruction;
    return PNTEEN(&tangentLine, &mode);
}

// a[k] is Ak (4 .. 15).
void shaftEnd(const char* routine, int32_t* width, int32_t* font, int32_t ref, const double* a,
              const ShaftEndForm& form) {
    // A hub within the housing (gh1::HubWithinHousingDrawn) has its shaft end, collar and all,
    // hidden in it behind the base.
    if (gh1::HubWithinHousingDrawn()) return;
    const double half = a[10] / 2;
    // Without the hub's rib plates (gh1::RibPlatesOmitted) neither the lug's tangents nor the stub
    // with its convex end are drawn: the collar lines stand alone.
    const bool plates = !gh1::RibPlatesOmitted();
    if (plates && a[11] < half)
        Refuse(routine, "the convex end's radius A11 = " + Num(a[11]) + " does not reach half the stub diameter " +
                            "A10/2 = " + Num(half));
    const double face = a[4] - a[5], h = kHalfSlantInverse * (a[13] - a[14]);
    // The tangents to the lug start at the hub's top edge and at the stub's: outside the lug.
    for (const auto& [y, name] : {std::pair{a[9] / 2, "V(33)/2"}, std::pair{half, "V(30)/2"}})
        if (plates && !(std::hypot(a[8] - (face - a[6]), y - a[7]) > a[6]))
            Refuse(routine, "the lug's radius V(75) = " + Num(a[6]) + " about (V(14) - V(64) - V(75), V(74)) = (" +
                                Num(face - a[6]) + ", " + Num(a[7]) + ") must leave the point (V(72), " + name +
                                ") = (" + Num(a[8]) + ", " + Num(y) + ") outside the lug (its tangent starts there)");
    const double y9 = a[12] / 2 + h, y12 = y9 + kSlant * a[13];
    setDefaults(*font, *width);
    int32_t p0 = at(ref, 0, 0);
    int32_t p1 = at(ref, face - a[6], a[7]);
    int32_t up = normalAt(p1, 1), down = normalAt(p1, -1);
    int32_t p2 = at(ref, a[8], a[9] / 2), p3 = at(ref, a[8], half), p4 = at(ref, face, half);
    int32_t p5 = at(ref, a[8], -half);
    int32_t p6 = at(ref, plates ? a[8] - std::sqrt(a[11] * a[11] - half * half) : a[8], 0);
    int32_t back = normalAt(p6, -1);
    int32_t p7 = at(ref, face, 0);
    int32_t p8 = at(ref, form.collarStart, a[12] / 2), p9 = at(ref, face, y9), p10 = at(ref, face, y9 + a[15]);
    int32_t p11 = at(ref, form.collarStart, a[12] / 2 + kSlant * a[13]), p12 = at(ref, face, y12);
    int32_t p13 = at(ref, face, y9 + a[13]), p14 = at(ref, face, y12 + a[13]);

    int32_t c1 = circle(a[6], up);
    int32_t axis = line(p0, p7);
    int32_t c2 = circle(a[6], down);
    setDefaultWidth(2);
    int32_t t1 = plates ? tangentFrom(p2, c2) : 0, t2 = plates ? tangentFrom(p3, c1) : 0;
    int32_t s1 = line(p9, p13), s2 = line(p12, p14);
    int32_t b1 = line(p8, p9), b2 = line(p11, p12);
    int32_t q1 = plates ? crossing(t1, b2) : 0;
    int32_t q2 = 0;
    if (form.inner && plates) q2 = form.selector == 10 ? crossing(t2, b1) : touching(t2);

    int32_t e = openGroup();
    closeGroup(e);
    int32_t g = openGroup();
    if (form.inner && plates) {
        setDefaultWidth(1);
        line(p3, p4);
    }
    setDefaultWidth(2);
    if (!form.outerAlone && plates) line(p2, q1);
    if (form.inner && plates) {
        line(p3, q2);
        if (form.selector == 50) line(q2, p10);
        arc(a[11], p3, p5, back);
    }
    setDefaultWidth(1);
    int32_t g6 = line(p8, p9), g7 = line(p11, p12);
    fillet(g6, s1, a[15]);
    fillet(g7, s2, a[15]);
    closeGroup(g);
    int32_t m = mirror(g, axis);
    if (form.outerAlone && plates) {
        int32_t outer = line(p2, q1);
        setWidth({outer}, 2);
        fix(outer);
    }
    fixAll({e, g, m});
}

// a[k] = Ak of the routines' common arguments A4 .. A15.
std::vector<double> common(std::initializer_list<double*> args) {
    std::vector<double> a(4, 0.0);
    for (double* p : args) a.push_back(*p);
    return a;
}

// The hub end-on with its slots (both VIEW4 forms): the top slot from yT down to yB.
void hubEndView(int32_t* width, int32_t* font, int32_t ref, double d, double a5, double a6, double a8, double a9,
                double a10, double a11, double yT, double yB, int32_t* normal, const BoltCircle* bolts = nullptr) {
    const double r = d / 2;
    setDefaults(*font, *width);
    int32_t k0 = at(ref, 0, 0);
    int32_t u = normalAt(k0);
    *normal = u;
    const int32_t system =
        bolts != nullptr && RimGapHalfAngle(bolts->rim, bolts->pitch, bolts->nominal) > 0 ? SystemAt(ref) : 0;
    // A hub without its rib plates (gh1::RibPlatesOmitted) shows its circle alone: no flats, slots,
    // bridges or plates' arc.
    if (gh1::RibPlatesOmitted()) {
        gh1::DrawHubCircleAlone(r, u, system, bolts);
        return;
    }
    // A flat that starts outside the circle and ends short of it by r is taken on to the circle's
    // centre line, where it has met the circle (as the first hub's end view).
    const double sideEnd = std::max((d - a5) / 2, 0.0), topEnd = std::min(yB, 0.0);
    // The flats V(30) apart meet the circle at +-s. One that starts within the circle and ends
    // short of its far side by r (the top slot of a hub whose plates fall towards their far end,
    // V(29) below V(16)), or starts beyond that side, meets it nowhere: the view leaves those
    // flats out, the slot's end and the bridges to it standing as they are.
    const double s = std::sqrt(std::max(r * r - a6 * a6 / 4, 0.0));
    const bool sideFlats = -a5 / 2 <= -s || (-a5 / 2 <= s && s <= sideEnd);
    const bool topFlats = yT >= s || (-s <= yT && topEnd <= -s);
    int32_t k1 = at(ref, -a5 / 2, -a6 / 2), k2 = at(ref, sideEnd, -a6 / 2);
    int32_t c = circle(r, u);
    int32_t d1 = sideFlats ? crossing(c, line(k1, k2)) : 0;
    int32_t k3 = at(ref, -a5 / 2, a6 / 2), k4 = at(ref, sideEnd, a6 / 2);
    int32_t d2 = sideFlats ? crossing(c, line(k3, k4)) : 0;
    int32_t k5 = at(ref, -a6 / 2, yT), k6 = at(ref, -a6 / 2, topEnd);
    int32_t d3 = topFlats ? crossing(c, line(k5, k6)) : 0;
    int32_t k7 = at(ref, a6 / 2, yT), k8 = at(ref, a6 / 2, topEnd);
    int32_t d4 = topFlats ? crossing(c, line(k7, k8)) : 0;
    int32_t k9 = at(ref, -r, 0), k10 = at(ref, r, 0), k11 = at(ref, 0, r), k12 = at(ref, 0, -r);
    int32_t xh = line(k9, k10), yv = line(k11, k12);
    int32_t k13 = mirror(k1, yv);
    int32_t k14 = at(ref, a11 / 2, kSin45 * a10 + a9 - a8);
    int32_t k15 = mirror(k14, yv);
    int32_t k16 = mirror(k15, xh);
    int32_t k17 = at(ref, -a11 / 2 - 5, 0), k18 = at(ref, -a11 / 2 - 5, -a8);
    int32_t w = arcThrough(k14, k15, k16);
    int32_t d5 = crossing(line(k17, k18), w);

    int32_t e1 = sideFlats ? line(k1, d1) : 0;
    setDefaultWidth(2);
    int32_t e2 = line(k1, k3);
    setDefaultWidth(1);
    int32_t e3 = sideFlats ? line(k3, d2) : 0, e4 = topFlats ? line(k5, d3) : 0;
    setDefaultWidth(2);
    int32_t e5 = line(k5, k7);
    setDefaultWidth(1);
    int32_t e6 = topFlats ? line(k7, d4) : 0;

    int32_t e = openGroup();
    closeGroup(e);
    int32_t g = openGroup();
    int32_t ga = gather({e1, e2, e3});
    gather({e4, e5, e6});
    mirror(ga, yv);
    // The flange's rim is broken where its bolt holes open it.
    if (bolts != nullptr)
        DrawRim(system, u, *bolts);
    else
        circle(r, u);
    setDefaultWidth(2);
    int32_t bridge = line(k3, k5);
    line(k1, k15);
    line(k13, k14);
    setDefaultWidth(1);
    mirror(bridge, yv);
    arcThrough(k14, k15, d5);
    closeGroup(g);
    fixAll({e, g});
}

}  // namespace

void IVTAGH1KT2_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16) {
    const std::vector<double> a = common({a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15});
    shaftEnd("IVTAGH1KT2_VIEW3", width, font, *point, a.data(), {.selector = *a16});
}

void IVTAGH1KT2_VIEW2_B(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                        double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                        double* a15, double* a16) {
    const std::vector<double> a = common({a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15});
    shaftEnd("IVTAGH1KT2_VIEW2_B", width, font, *point, a.data(), {.outerAlone = true, .selector = *a16});
}

void IVTAGH6KT2_VIEW23(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                       double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                       double* a15, double* a16, double* a17) {
    const std::vector<double> a = common({a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15});
    shaftEnd("IVTAGH6KT2_VIEW23", width, font, *point, a.data(), {.collarStart = *a17, .selector = *a16});
}

void IVTAGH1KT2_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15) {
    const std::vector<double> a = common({a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15});
    shaftEnd("IVTAGH1KT2_VIEW6", width, font, *point, a.data(), {.inner = false});
}

void IVTAGH6KT2_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16) {
    const std::vector<double> a = common({a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15});
    shaftEnd("IVTAGH6KT2_VIEW6", width, font, *point, a.data(), {.collarStart = *a16, .inner = false});
}

void CheckHubEndArc(const char* routine, int a11Value, double a8, double a9, double a10, double a11) {
    // Without the rib plates view 4 draws no plates' arc.
    if (gh1::RibPlatesOmitted()) return;
    if (!(a11 > 0))
        Refuse(routine,
               "the plates' arc's width V(" + std::to_string(a11Value) + ") = " + Num(a11) + " must be greater than 0");
    // The arc W about the reference point through (+-A11/2, yK) and the line x = -(A11/2 + 5)
    // from the axis down to -A8: they cross at the depth h below the axis.
    const double yK = kSin45 * a10 + a9 - a8, x = a11 / 2 + 5, radius = std::hypot(a11 / 2, yK);
    const double h = std::sqrt(radius * radius - x * x);
    if (std::isfinite(h) && h <= a8) return;
    const std::string v = "V(" + std::to_string(a11Value) + ")";
    Refuse(routine, "the line the fixed 5 left of the plates' arc end, at -" + v + "/2 - 5 = " + Num(-x) +
                        ", must cross that arc, of radius " + Num(radius) + " through the ends (+-" + v + "/2, " +
                        "c45 x V(90) + V(46) - V(17)) = (+-" + Num(a11 / 2) + ", " + Num(yK) +
                        "), between the axis and V(17) = " + Num(a8) + " below it");
}

void IVTAGH1KT2_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11) {
    int32_t normal = 0;
    hubEndView(width, font, *point, *a4, *a5, *a6, *a8, *a9, *a10, *a11, (*a4 + *a5 - *a7) / 2, (*a5 - *a7) / 2,
               &normal);
}

void IVTAGH6KT2_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15) {
    CheckHoleCount("IVTAGH6KT2_VIEW4", "V(95)", *a14, kMaxFlangeHoles, "flange");
    int32_t normal = 0;
    const BoltCircle bolts{*a7, *a12, *a13, *a14, *a15, *a4};
    hubEndView(width, font, *point, *a4, *a5, *a6, *a8, *a9, *a10, *a11, *a5 / 2, (*a5 - *a4) / 2, &normal, &bolts);
    DrawBoltCircle(*point, normal, font, width, bolts);
}

void IVTAGH1KT2_VIEW4_B(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                        double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
    auto s = [](double v) { return std::sqrt(v * v * 0.5); };
    const double y0 = *a6 - *a5, s7 = s(*a7), s8 = s(*a8), s11 = s(*a11), s12 = s(*a12);
    setDefaults(*font, *width);
    const int32_t ref = *point;
    const double xy[13][2] = {{0, 0},
                              {*a4, y0},
                              {*a4 - s7, y0 + s7},
                              {*a4 - s7, y0 + s7 + *a7},
                              {*a4 - s7 + s8, y0 + s7 + s8},
                              {*a4 + s8, y0 + s8},
                              {*a4 - *a7 - s7 + s8, y0 + s7 + s8},
                              {*a10, y0},
                              {*a10 - s11, y0 + s11},
                              {*a10 - s11 + s12, y0 + s11 + s12},
                              {*a10 + s12, y0 + s12},
                              {0, -*a5},
                              {*a5, 0}};
    int32_t r[13];
    for (int i = 0; i < 13; ++i) r[i] = at(ref, xy[i][0], xy[i][1]);
    // The fillet of A9 is what joins R2-R3 and R6-R4; at a radius of 0 the corner is sharp, both
    // lines running to where they cross (x of R2, y of R4).
    if (*a9 == 0) r[3] = r[6] = at(ref, xy[2][0], xy[4][1]);
    const int32_t ly = line(r[0], r[11]), lx = line(r[0], r[12]);
    // The profile R1 .. R6 with the fillet of A9 at its inner corner; `closed` adds the edge R5-R1.
    auto profile = [&](bool closed) {
        int32_t g = openGroup();
        line(r[1], r[2]);
        int32_t l23 = line(r[2], r[3]);
        line(r[4], r[5]);
        if (closed) line(r[5], r[1]);
        int32_t l64 = line(r[6], r[4]);
        fillet(l23, l64, *a9);
        closeGroup(g);
        return g;
    };
    // The copies of an entity mirrored about y, about x, and about both.
    struct Four {
        int32_t self, y, x, yx;
    };
    auto four = [&](int32_t e) {
        Four f{e, mirror(e, ly), 0, 0};
        f.x = mirror(e, lx);
        f.yx = mirror(f.y, lx);
        return f;
    };
    int32_t k = contour(profile(true));
    silhouette(k);
    int32_t ky = mirror(k, ly);
    silhouette(ky);
    int32_t kx = mirror(k, lx);
    silhouette(kx);
    silhouette(mirror(ky, lx));
    const Four h2 = four(profile(false));
    // The first groove R7 .. R10, A11 deep and A12 wide: none when either is 0, as in the end view.
    if (!(*a11 > 0 && *a12 > 0)) {
        fixAll({h2.self, h2.y, h2.x, h2.yx});
        return;
    }
    int32_t h3 = openGroup();
    setDefaultWidth(2);
    int32_t l78 = line(r[7], r[8]), l89 = line(r[8], r[9]), l910 = line(r[9], r[10]);
    fillet(l78, l89, *a13);
    fillet(l89, l910, *a13);
    closeGroup(h3);
    const Four f3 = four(h3);
    fixAll({h2.self, f3.self, h2.y, f3.y, h2.x, f3.x, h2.yx, f3.yx});
}

}  // namespace tivrend::ta
