// The outline the views 2 and 7 of IVTIGH3KT share.
#include "ivtigh3kt_front.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtigh3kt_draw.h"

namespace tivrend::ti {

using namespace draw2d;

HousingFront MakeHousingFront(const char* routine, int32_t base, const Values& V) {
    // A drum no wider than the square plate stands inside it, seen along the axis; a wider one
    // crosses the plate's sides or its rounded corners, or hides the corners (PlateFace).
    (void)routine;
    HousingFront f;
    int32_t* p = f.p;
    auto P = [base](double x, double y) { return at(base, x, y); };
    p[1] = P(-V(46), -V(95));
    p[2] = P(-V(46), V(97));
    p[3] = P(-V(45) / 2, V(97));
    p[4] = P(-V(45) / 2, V(45) / 2);
    p[5] = P(V(45) / 2, V(45) / 2);
    // The diagonal from the output axis towards (-V49, V49) gives where the plate's corner, rounded by
    // V47/2, meets it: one ending short of the corner (V45/2 along each axis) is taken on to it.
    const double reach = std::max(V(49), V(45) / 2);
    p[6] = P(-reach, reach);
    p[7] = P(0, 0);
    f.n7 = normalAt(p[7]);
    // The diagonal meets the corner's fillet; without one (V47 = 0) the corner itself.
    const int32_t cornerArc = fillet(line(p[3], p[4]), line(p[4], p[5]), V(47) / 2);
    f.x1 = cornerArc == 0 ? p[4] : crossing(cornerArc, line(p[7], p[6]));
    const auto [x1, y1] = offsetOf(f.x1, base);

    const double XR = V(102) - V(46), XS = XR - V(26), XL = XR - V(55), YR = V(60) - V(101);
    const double R = V(95) - V(12), HM = (V(18) + V(39)) / 2, HN = (V(39) - V(18)) / 2;
    p[8] = P(x1 + V(96) - y1, V(96));
    p[9] = P(XL, V(96));
    p[10] = P(XL, YR + V(61) / 2);
    // The step's floor, at the ribs' top, runs from the step XL to the chamfer's foot XS - V50: a
    // step nearer the plate than the chamfer is wide cuts the chamfer, the outline running down the
    // step to the 45-degree chamfer and on up it, the floor left out (P11 then where the step cuts
    // the chamfer).
    const double cut = XL - (XS - V(50));
    f.floor = !(cut > 0);
    p[11] = f.floor ? P(XS - V(50), YR + V(61) / 2) : P(XL, YR + V(61) / 2 + cut);
    p[12] = P(XS, YR + V(61) / 2 + V(50));
    p[13] = P(XS, V(13));
    p[14] = P(XR, V(13));
    p[15] = P(XR, -V(12));
    p[16] = P(HM + R, -V(12));
    p[17] = P(HM, -V(95));
    p[18] = P(HM - V(39), -V(95));
    p[19] = P(HM - V(39) - R, -V(12));
    p[20] = P(HN + R, -V(12));
    p[21] = P(HN, -V(95));
    p[22] = P(HM + R, -V(95));
    f.n22 = normalAt(p[22]);
    p[23] = P(HM - V(39) - R, -V(95));
    f.n23 = normalAt(p[23]);
    p[24] = P(HN + R, -V(95));
    f.n24 = normalAt(p[24]);
    p[25] = P(-V(45) / 2, V(45) / 2);
    p[26] = P(0, V(45) / 2);
    p[27] = P(-V(45) / 2, 0);
    p[28] = P(-V(48) / 2, 0);
    p[29] = P(0, V(48) / 2);
    // The drum's crossings with the square's sides, where it crosses them outside the corners'
    // rounding (PlateFace draws the other drums without them).
    const double hs = V(45) / 2, rs = V(47) / 2, rd = V(48) / 2;
    if (V(48) > V(45) && (rs == 0 ? rd < hs * std::sqrt(2.0) : rd * rd < hs * hs + (hs - rs) * (hs - rs))) {
        const int32_t drum = circle(V(48) / 2, f.n7);
        f.x2 = crossing(drum, line(p[25], p[27]));
        f.x3 = crossing(drum, line(p[25], p[26]));
    }
    f.ay = line(p[26], p[7]);
    f.ax = line(p[27], p[7]);
    return f;
}

int32_t FootProfile(const HousingFront& f, const Values& V) {
    const int32_t* p = f.p;
    const double R = V(95) - V(12);
    const int32_t g = openGroup();
    lines({{p[1], p[2]}, {p[2], p[3]}, {p[3], f.x1}, {f.x1, p[8]}, {p[8], p[9]}, {p[9], f.floor ? p[10] : p[11]}});
    if (f.floor) line(p[10], p[11]);
    lines({{p[11], p[12]},
           {p[12], p[13]},
           {p[13], p[14]},
           {p[14], p[15]},
           {p[15], p[16]},
           {p[17], p[18]},
           {p[19], p[20]},
           {p[21], p[1]}});
    // Feet of no height (V95 = V12) leave the arches no roundings: the underside runs straight on.
    if (R > 0) {
        arc(R, p[16], p[17], f.n22);
        arc(R, p[18], p[19], f.n23);
        arc(R, p[20], p[21], f.n24);
    }
    closeGroup(g);
    return g;
}

namespace {

// The plate's face from one quarter of it, mirrored about both axes, as one group.
int32_t fourQuarters(const HousingFront& f, std::vector<int32_t> quarter) {
    const int32_t g = openGroup();
    const int32_t q = gather(std::move(quarter));
    const int32_t q1 = mirror(q, f.ay);
    mirror(q, f.ax);
    mirror(q1, f.ax);
    closeGroup(g);
    return g;
}

}  // namespace

int32_t PlateFace(const HousingFront& f, const Values& V) {
    const int32_t* p = f.p;
    if (!(V(48) > V(45))) {
        // The drum inside the square: the plate's face alone.
        const int32_t la = line(p[25], p[27]), lb = line(p[26], p[25]);
        const int32_t corner = fillet(lb, la, V(47) / 2);
        return fourQuarters(f, {la, lb, corner});
    }
    // A drum crossing the plate's rounded corner rather than its sides (its crossing with the side
    // x = -V45/2 at or beyond the rounding's start, V45/2 - V47/2 from the axis) runs into that
    // rounding: the outline follows the drum to where it meets the rounding, the rounding between
    // those two points, and the drum on.
    // A drum reaching the rounding's far point, (V45/2 - V47/2) sqrt 2 + V47/2 from the axis, or
    // beyond hides the corner whole: the outline is the drum's.
    const double h = V(45) / 2, r = V(47) / 2, R = V(48) / 2, d = (h - r) * std::sqrt(2.0);
    if (!(R < d + r)) {
        return fourQuarters(f, {arc(R, p[29], p[28], f.n7)});
    }
    if (r > 0 && !(R * R < h * h + (h - r) * (h - r))) {
        const double a = (R * R - r * r + d * d) / (2 * d);
        const double b = std::sqrt(std::max(0.0, R * R - a * a)), s = 1 / std::sqrt(2.0);
        const int32_t upper = at(p[7], (b - a) * s, (a + b) * s), lower = at(p[7], -(a + b) * s, (a - b) * s);
        const int32_t centre = at(p[7], -h + r, h - r);
        const int32_t r5 = arc(R, p[29], upper, f.n7);
        const int32_t corner = arc(r, upper, lower, normalAt(centre));
        const int32_t r6 = arc(R, lower, p[28], f.n7);
        return fourQuarters(f, {r5, corner, r6});
    }
    const int32_t r5 = arc(V(48) / 2, p[29], f.x3, f.n7);
    const int32_t r6 = arc(V(48) / 2, f.x2, p[28], f.n7);
    const int32_t la = line(p[25], f.x2);
    const int32_t lb = line(f.x3, p[25]);
    const int32_t corner = fillet(lb, la, V(47) / 2);
    return fourQuarters(f, {r5, r6, la, lb, corner});
}

}  // namespace tivrend::ti
