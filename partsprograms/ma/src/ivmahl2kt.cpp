// IVMAHL2KT: the root's dispatch and the 2D views.
#include "ivmahl2kt.h"

#include <cmath>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

// The flat must cut the ball: its height above the far point between 0 and the diameter.
void checkFlat(const char* routine, double V11, double V12) {
    // Both comparisons are negated so that a NaN, which compares false with everything, is refused
    // too. Passing also proves V11 positive, since 0 < V12 < V11, so views 2 and 3 need no
    // separate check on the ball.
    if (!(V12 > 0) || !(V12 < V11))
        Refuse(routine, "the flat's height V(12) = " + Num(V12) + " must lie between 0 and the ball diameter V(11) = " +
                            Num(V11) + ": the flat misses the ball");
}

// The radius of the flat.
double flatRadius(double V11, double V12) { return std::sqrt(V11 / 2 * (V11 / 2) - (V11 / 2 - V12) * (V11 / 2 - V12)); }

void cross(int32_t at, double hx, double hy, int32_t mode) { centreLine(at, hx, hy, mode); }

bool ballKnobDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font;
    Values& v = r.v;
    // The ball (view 6), the stem's diameter (views 2, 3 and the model) and, in the model, the flat,
    // the stem's diameter and its length thicker than the kernel's tolerance.
    const bool model = r.view == 1;
    const char* routine = model         ? "IVMAHL2KT_SOLID1"
                          : r.view == 2 ? "IVMAHL2KT_VIEW2"
                          : r.view == 3 ? "IVMAHL2KT_VIEW3"
                                        : "IVMAHL2KT_VIEW6";
    if (r.view == 6) RequireAbove(routine, "the ball diameter V(11)", v(11), 0);
    // The view from below shows the ball alone, and refuses a flat that misses it as the others do.
    if (r.view == 6) checkFlat(routine, v(11), v(12));
    // The model's bound is doubled so that the stem's radius, half of V(13), is itself above the
    // tolerance.
    if (r.view != 6) RequireAbove(routine, "the stem diameter V(13)", v(13), model ? 2 * kKernelTolerance : 0);
    // The flat's upper bound is left to IVMAHL2KT_SOLID1, which refuses V(12) >= V(11) before it
    // builds.
    if (model) {
        RequireAbove(routine, "the flat's height V(12)", v(12), kKernelTolerance);
        RequireAbove(routine, "the stem length V(14)", v(14), kKernelTolerance);
    }
    switch (r.view) {
    case 1: {
        int32_t p = dm::Origin3d();
        IVMAHL2KT_VIEW1(&p, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15));
        return true;
    }
    // The sizes are all double*, so a swapped pair would still compile: V15 leads here, and V13
    // comes before V12 in view 3.
    case 2: IVMAHL2KT_VIEW2(&w, &f, &o, v.at(15), v.at(11), v.at(12), v.at(13), v.at(14)); return true;
    case 3: IVMAHL2KT_VIEW3(&w, &f, &o, v.at(11), v.at(13), v.at(12)); return true;
    case 6: IVMAHL2KT_VIEW6(&w, &f, &o, v.at(11)); return true;
    default: return false;
    }
}

}  // namespace

void IVMAHL2KT_VIEW2(int32_t* width, int32_t* font, int32_t* O, double* V15, double* V11, double* V12, double* V13,
                     double* V14) {
    checkFlat("IVMAHL2KT_VIEW2", *V11, *V12);
    setDefaults(*font, *width);
    const int32_t o = *O;
    // The ball hangs below the origin. With V11 = 40, V12 = 35, V14 = 25 and V15 = 60 its centre k
    // is at y = -40, its far point at -60, the flat at yc = -25 and the stem's end at -25 + 25 =
    // 0.
    const double yc = *V12 - *V15, r = *V11 / 2;
    const int32_t k = at(o, 0, r - *V15), n1 = normalAt(k), n2 = normalAt(k, -1.0);
    const int32_t m1 = at(o, -*V11, yc), m2 = at(o, *V11, yc);
    const int32_t ball = circle(r, n1);
    // Both lines lie on the flat and differ in direction alone, which selects the crossing: s1 is
    // the rim on the -x side, s2 on the +x side. Their ends at a full V11 from the axis lie
    // outside the ball, so the flat is cut on both sides.
    const int32_t s1 = crossing(line(m1, m2), ball), s2 = crossing(line(m2, m1), ball);
    const int32_t t1 = at(o, *V13 / 2, yc), t2 = at(o, *V13 / 2, yc + *V14), t3 = at(o, -*V13 / 2, yc + *V14),
                  t4 = at(o, -*V13 / 2, yc), m = at(o, 0, -*V15 / 2);

    const int32_t outline = openGroup();
    // The reversed normal n2 takes the arc from s2 through the far point to s1; n1 would draw the
    // cap that the flat removes.
    arc(r, s2, s1, n2);
    for (auto [a, b] : {std::pair{s2, t1}, {t1, t2}, {t2, t3}, {t3, t4}, {t4, s1}}) line(a, b);
    closeGroup(outline);
    silhouette(contour(outline));
    // The drawn edges are not the closed outline: the stem's end t2-t3 is left open, and t1-t4 is
    // added where the stem meets the flat.
    const int32_t edges = openGroup();
    arc(r, s2, s1, n2);
    for (auto [a, b] : {std::pair{s2, t1}, {t1, t2}, {t3, t4}, {t4, s1}, {t1, t4}}) line(a, b);
    closeGroup(edges);
    fix(edges);
    cross(k, r + 2, r + 2, 2);
    cross(m, 0, *V15 / 2 + 2, 3);
    setDefaults(*font, *width);
}

void IVMAHL2KT_VIEW3(int32_t* width, int32_t* font, int32_t* O, double* V11, double* V13, double* V12) {
    checkFlat("IVMAHL2KT_VIEW3", *V11, *V12);
    setDefaults(*font, *width);
    const int32_t a = at(*O, 0, 0), n = normalAt(a), b = at(*O, 0, 0);
    const int32_t outline = openGroup();
    circle(*V11 / 2, n);
    closeGroup(outline);
    silhouette(contour(outline));
    const int32_t inner = openGroup();
    circle(*V13 / 2, n);
    // With V11 = 40 and V12 = 35 the radius is sqrt(20 * 20 - 15 * 15) = 13.2; at V12 = V11 / 2
    // the circle coincides with the ball's outline.
    circle(flatRadius(*V11, *V12), n);
    closeGroup(inner);
    fixAll({outline, inner});
    cross(b, *V11 / 2 + 2, *V11 / 2 + 2, 2);
    setDefaults(*font, *width);
}

// V12 is not passed, so the flat cannot be checked here; ballKnobDispatch does it before the call.
void IVMAHL2KT_VIEW6(int32_t* width, int32_t* font, int32_t* O, double* V11) {
    setDefaults(*font, *width);
    const int32_t b = at(*O, 0, 0), n = normalAt(b);
    const int32_t outline = openGroup();
    circle(*V11 / 2, n);
    closeGroup(outline);
    silhouette(contour(outline));
    fix(outline);
    cross(b, *V11 / 2 + 2, *V11 / 2 + 2, 2);
    setDefaults(*font, *width);
}

}  // namespace tivrend::ma

void IVMAHL2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMAHL2KT", control, values, texts, status, nullptr, tivrend::ma::ballKnobDispatch);
}
