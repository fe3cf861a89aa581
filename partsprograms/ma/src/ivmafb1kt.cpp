// IVMAFB1KT: the root's dispatch and the 2D views.
#include "ivmafb1kt.h"

#include <algorithm>
#include <cmath>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "ma_shared.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

Hood hoodValues(const Values& v) {
    return {v(11), v(12), v(13), v(14),
            v(15), v(16), v(17), {"V(11)", "V(12)", "V(13)", "V(14)", "V(15)", "V(16)", "V(17)"}};
}

// The hood's shape as every code takes it: the rules of both models (mode 1 through the ring's
// corner, mode 3 about the centre V(16)), so that a size one code refuses is refused by all. The
// detailed model's walls (half the ring's width) and view 5's count of chords are their own.
void checkHoodSizes(const MotorRequest& r) {
    const char* routine = r.view == 1   ? (r.mode == 1 ? "IVMAFB1KT_SOLID11" : "IVMAFB1KT_SOLID13")
                          : r.view == 2 ? "IVMAFB1KT_VIEW2"
                                        : "IVMAFB1KT_VIEW45";
    const Values& v = r.v;
    // Each model meets its own rules first.
    const bool simplified = r.view == 1 && r.mode != 1;
    if (simplified) checkHoodSimplified(routine, v(11), v(16), v(13), v(14), v(17), v(12));
    if (r.view == 1 && r.mode == 1) CheckHoodModel(routine, hoodValues(v));
    CheckHoodShape(routine, hoodValues(v));
    if (!simplified) checkHoodSimplified(routine, v(11), v(16), v(13), v(14), v(17), v(12));
    if (r.view == 5) CheckChordPitch(routine, "V(17)", v(17), "V(18)", v(18));
}

bool hoodDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font, view = r.view;
    Values& v = r.v;
    if (r.view == 1 || r.view == 2 || r.view == 4 || r.view == 5) checkHoodSizes(r);
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t origin = dm::Origin3d();
            IVMAFB1KT_VIEW11(&origin, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17));
        } else {
            dm::Origin3d();
            IVMAFB1KT_SOLID13(v.at(11), v.at(16), v.at(13), v.at(14), v.at(17), v.at(12));
        }
        return true;
    case 2:
        IVMAFB1KT_VIEW2(&o, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17));
        return true;
    case 4:
    case 5: IVMAFB1KT_VIEW45(&o, &w, &f, &view, v.at(11), v.at(17), v.at(18)); return true;
    default: return false;
    }
}

}  // namespace

void IVMAFB1KT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V16, double* V17) {
    setDefaults(*font, *width);
    const double s = std::sin(kRad45), c = std::cos(kRad45);
    const int32_t o = *origin;
    const int32_t e = at(o, *V12, 0), mid = at(o, *V12 / 2, 0), t1 = at(o, 0, *V11 / 2), t2 = at(o, *V13, *V11 / 2),
                  r = at(o, *V13, *V16 / 2), n1 = at(o, *V12, *V17 / 2 - *V15), n2 = at(o, *V12 - *V15, *V17 / 2),
                  n3 = at(o, *V12 - *V15, *V17 / 2 - *V15), s1 = at(r, s * *V14 / 2, c * *V14 / 2),
                  s2 = at(n3, c * *V15, s * *V15);
    const int32_t axis = line(o, e);
    const int32_t t1m = mirror(t1, axis), t2m = mirror(t2, axis), s1m = mirror(s1, axis), n2m = mirror(n2, axis),
                  n1m = mirror(n1, axis), s2m = mirror(s2, axis);
    double radius = *V14;
    int32_t mode = kConstruction;
    // A ring of no width has sharp corners and no inner face.
    const bool ring = *V15 != 0;
    // A hood too long for the shoulder to reach the ring's corner runs on as a neck from where the
    // shoulder reaches the ring's diameter. The arc takes its centre on the side of its side point
    // and runs through the side point's direction: the side point is S1 where it lies so, on the
    // shoulder as the models build it; on a neck, or where S1 lies off the arc seen from its centre
    // or beyond the chord (the arc ran the long way round, or bulged in), it is halfway from the
    // centre to the chord's middle.
    const Hood hood{*V11, *V12, *V13, *V14, *V15, *V16, *V17, {}};
    const double neck = HoodNeckStart(hood);
    const auto [cu, cv] = HoodShoulderCentre(hood);
    const double endX = std::isnan(neck) ? *V12 - *V15 : neck;
    const double mu = (*V13 + endX) / 2 - cu, mv = (*V11 + *V17) / 4 - cv;
    const double su = *V13 + s * *V14 / 2 - cu, sv = *V16 / 2 + c * *V14 / 2 - cv, tu = *V13 - cu, tv = *V11 / 2 - cv;
    const bool sideOnArc = (su * mu + sv * mv) / std::hypot(su, sv) >= (tu * mu + tv * mv) / std::hypot(tu, tv) &&
                           (su - mu) * mu + (sv - mv) * mv < 0;
    int32_t x5 = n2, x5m = n2m, p1 = s1, p1m = s1m;
    if (!std::isnan(neck)) {
        x5 = at(o, neck, *V17 / 2);
        x5m = mirror(x5, axis);
    }
    if (!std::isnan(neck) || !sideOnArc) {
        p1 = at(o, cu + mu / 2, cv + mv / 2);
        p1m = mirror(p1, axis);
    }
    const int32_t outline = openGroup();
    line(t2, t1);
    line(t1, t1m);
    line(t1m, t2m);
    int32_t a = t2m, b = x5m, p = p1m;
    ARCR3P(&radius, &a, &b, &p, &mode);
    if (x5m != n2m) line(x5m, n2m);
    if (ring) arcThrough(n2m, s2m, n1m);
    line(n1m, n1);
    if (ring) arcThrough(n1, s2, n2);
    if (x5 != n2) line(n2, x5);
    a = x5, b = t2, p = p1;
    ARCR3P(&radius, &a, &b, &p, &mode);
    closeGroup(outline);
    const int32_t c0 = contour(outline);
    const int32_t edge = openGroup();
    if (ring) line(n2m, n2);
    closeGroup(edge);
    centreLine(mid, 1.1 * *V12 / 2, 0, 1);
    silhouette(c0);
    fixAll({outline, edge});
}

void IVMAFB1KT_VIEW45(int32_t* origin, int32_t* width, int32_t* font, int32_t* view, double* V11, double* V17,
                      double* V18) {
    setDefaults(*font, *width);
    // No chords for a pitch of 0 or less.
    const double q = *V18 > 0 ? (*V17 / 2) / *V18 : 0;
    const int32_t n = static_cast<int32_t>(std::min(q, 1e6));
    int32_t o = *origin;
    const int32_t v = normalAt(o);
    const int32_t a = at(o, 0, *V11 / 2), b = at(o, 0, -*V11 / 2), k = at(o, *V11 / 2, 0), d = at(o, *V17 / 2, 0),
                  f = at(o, 0, *V17 / 2);
    const int32_t ly = line(a, b), lx = line(mirror(k, ly), k);
    const int32_t fm = mirror(f, lx), dmr = mirror(d, ly);
    const int32_t outline = openGroup();
    circle(*V11 / 2, v);
    closeGroup(outline);
    const int32_t edge = openGroup();
    if (*view == 5) {
        circle(*V17 / 2, v);
        line(f, fm);
        line(dmr, d);
    }
    closeGroup(edge);
    centreLine(o, 1.1 * *V11 / 2, 1.1 * *V11 / 2, 2);
    if (*view == 5)
        for (int32_t i = 1; i <= n; ++i) IVMAFB1KT_VIEW45_PART1(&o, width, font, &i, V17, V18);
    silhouette(contour(outline));
    fixAll({outline, edge});
}

}  // namespace tivrend::ma

void IVMAFB1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMAFB1KT", control, values, texts, status, nullptr, tivrend::ma::hoodDispatch);
}
