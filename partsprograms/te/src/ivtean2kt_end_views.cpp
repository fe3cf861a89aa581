// IVTEAN2KT: the end views along the shaft axis, from the shaft side (4) and onto the flange (5),
// each as the plain and the _B routine. x runs across (+-V(67)/2), y up (-V(65) to V(66) - V(65)),
// the axis at REF.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "draw2d.h"
#include "ivtean2kt.h"
#include "ivtean_housing_models.h"
#include "ivtean_housing_views.h"
#include "ivtefu1kt_hub.h"
#include "te_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/math.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

struct SectionXY {
    double x, y;
};

// The outer end of a waist line seen end-on, from its inner end a to b on the side plane: b where
// b lies on the side face, else (b past the side face's end e) where the line crosses the chamfer
// from c to e.
SectionXY endViewWaistEnd(SectionXY a, SectionXY b, SectionXY c, SectionXY e, bool below) {
    if (below ? b.y >= e.y : b.y <= e.y) return b;
    const double dx = b.x - a.x, dy = b.y - a.y, ex = e.x - c.x, ey = e.y - c.y;
    const double det = dx * ey - dy * ex;
    if (det == 0) return b;
    const double s = ((c.x - a.x) * ey - (c.y - a.y) * ex) / det;
    if (!(s > 0 && s <= 1)) return b;
    return {a.x + s * dx, a.y + s * dy};
}

}  // namespace

Section section(int32_t R, const Values& V, const SectionShape& shape, double inner, double middleY) {
    Section s{};
    const double yl = shape.lower, yu = shape.upper;
    const double t31 = V(33) * TanDeg(V(31)), t41 = V(33) * TanDeg(V(41));
    s.top = at(R, 0, V(66) - V(65));
    s.axisLine = line(s.top, at(R, 0, -V(65)));
    const int32_t L1 = s.axisLine;
    s.middle = at(R, 0, middleY);
    const int32_t P5 = at(R, V(67) / 2, V(30) + V(29) / 2), P6 = at(R, V(67) / 2, V(30) - V(28) - V(27) / 2);
    const int32_t L2 = line(P5, mirror(P5, L1)), L3 = line(P6, mirror(P6, L1));
    s.P9 = at(R, shape.cornerX, shape.ridge ? shape.ridgeY : -V(65));
    // A recess top that cuts the chamfers ends at the ridge.
    s.P7 = shape.ridgeOnTop ? s.P9 : at(R, V(25) / 2, V(51) - V(65));
    s.P8 = shape.ridge ? s.P9 : at(R, V(24) / 2, -V(65));
    s.P10 = at(R, V(67) / 2, yl);
    s.P11 = at(R, V(67) / 2, yu);
    s.P12 = at(R, V(16) / 2, V(66) - V(65));
    s.M3 = mirror(s.P12, L1);
    s.M4 = mirror(s.P11, L1);
    s.M5 = mirror(s.P10, L1);
    // Lower chamfers that meet in the axis end the section in one point there.
    const bool apex = shape.ridgeOnTop && shape.cornerX == 0;
    s.M6 = apex ? s.P9 : mirror(s.P9, L1);
    s.M7 = shape.ridge ? s.M6 : mirror(s.P8, L1);
    s.M8 = shape.ridgeOnTop ? s.M6 : mirror(s.P7, L1);
    s.P13 = apex ? s.P9 : at(R, 0, V(51) - V(65));
    // The band edges and waist lines end on the side faces, or on a chamfer where the waist
    // reaches past the faces' ends.
    const SectionXY lowCorner{shape.cornerX, shape.ridge ? shape.ridgeY : -V(65)}, foot{V(67) / 2, yl};
    const SectionXY topCorner{V(16) / 2, V(66) - V(65)}, head{V(67) / 2, yu};
    auto onSection = [&](SectionXY a, SectionXY b) {
        return b.y < yl ? endViewWaistEnd(a, b, lowCorner, foot, true) : endViewWaistEnd(a, b, topCorner, head, false);
    };
    // A band's edge from a at the inner end to b on the side plane, and its mirror image about
    // the band's middle height y.
    auto band = [&](SectionXY a, SectionXY b, double y, int32_t axis, int32_t* edge, int32_t* mirrored) {
        const SectionXY c = onSection(a, b), d = onSection({a.x, 2 * y - a.y}, {b.x, 2 * y - b.y});
        *edge = at(R, c.x, c.y);
        *mirrored = c.y == b.y && d.y == 2 * y - b.y ? mirror(*edge, axis) : at(R, d.x, d.y);
    };
    // A point on a chamfer or past it: a band edge from there runs outside the section.
    const auto outside = [&](SectionXY p) {
        const auto past = [&](SectionXY c, SectionXY e, bool below) {
            if (!(std::min(c.x, e.x) < p.x && p.x < std::max(c.x, e.x))) return false;
            const double y = c.y + (e.y - c.y) * (p.x - c.x) / (e.x - c.x);
            return below ? p.y < y + kKernelTolerance : p.y > y - kKernelTolerance;
        };
        return past(lowCorner, foot, true) || past(topCorner, head, false);
    };
    const double bandHeights[4] = {V(30) - V(28) - V(27), V(30) - V(28), V(30), V(30) + V(29)};
    for (int i = 0; i < 4; ++i) s.bandOutside[i] = outside({inner / 2, bandHeights[i]});
    s.P14 = at(R, inner / 2, V(30) - V(28) - V(27));
    band({inner / 2, V(30) - V(28) - V(27)}, {V(67) / 2, V(30) - V(28) - V(27) - t31}, V(30) - V(28) - V(27) / 2, L3,
         &s.P15, &s.M10);
    s.M9 = mirror(s.P14, L3);
    s.P16 = at(R, inner / 2, V(30));
    band({inner / 2, V(30)}, {V(67) / 2, V(30) - t31}, V(30) + V(29) / 2, L2, &s.P17, &s.M12);
    s.M11 = mirror(s.P16, L2);
    s.M13 = mirror(s.P15, L1);
    s.M14 = mirror(s.P14, L1);
    s.M15 = mirror(s.M10, L1);
    s.M16 = mirror(s.M9, L1);
    s.M17 = mirror(s.P17, L1);
    s.M18 = mirror(s.P16, L1);
    s.M19 = mirror(s.M12, L1);
    s.M20 = mirror(s.M11, L1);
    const SectionXY upper = onSection({inner / 2, V(40)}, {V(67) / 2, V(40) + t41});
    const SectionXY lower = onSection({inner / 2, -V(39)}, {V(67) / 2, -V(39) - t41});
    s.waistX = inner / 2;
    s.waistTop = V(40);
    s.waistBottom = -V(39);
    s.upperEndX = upper.x;
    s.upperEndY = upper.y;
    s.lowerEndX = lower.x;
    s.lowerEndY = lower.y;
    s.P18 = at(R, inner / 2, V(40));
    s.P19 = at(R, upper.x, upper.y);
    s.M21 = mirror(s.P19, L1);
    s.M22 = mirror(s.P18, L1);
    s.P20 = at(R, inner / 2, -V(39));
    s.P21 = at(R, lower.x, lower.y);
    s.M23 = mirror(s.P21, L1);
    s.M24 = mirror(s.P20, L1);
    return s;
}

namespace {

// The section of the IVTEAN2KT views: the _B one with 45-degree corners like IVTEAN3KT's.
// A recess as wide as the faces or wider cuts into the lower chamfers: no bottom face is left.
SectionShape shapeOf(const Values& V, bool b) {
    SectionShape shape = b ? SectionShape{V(16) / 2, (V(67) - V(16)) / 2 - V(65), V(66) - V(65) - (V(67) - V(16)) / 2}
                           : SectionShape{V(16) / 2, V(66) / 2 - V(65) - V(19) / 2, V(66) / 2 - V(65) + V(19) / 2};
    double t = 0, z = 0;
    if (an2Ridge(V, b, &t, &z)) {
        shape.cornerX = z;
        shape.ridge = true;
        shape.ridgeY = t - V(65);
    }
    return shape;
}

}  // namespace

SectionLines sectionLines(const Section& s) {
    const auto face = [](int32_t a, int32_t b) { return a == b ? 0 : line(a, b); };
    return {face(s.P13, s.P7),  face(s.P7, s.P8),   face(s.P8, s.P9),  line(s.P9, s.P10), line(s.P10, s.P11),
            line(s.P11, s.P12), line(s.P12, s.top), line(s.M4, s.M3),  line(s.M5, s.M4),  face(s.M7, s.M6),
            line(s.M6, s.M5),   line(s.M3, s.top),  face(s.P13, s.M8), face(s.M8, s.M7)};
}

double recessTopFillet(const Values& V) { return V(25) > 0 ? V(46) : 0; }

namespace {

// Group 1: the section's outline with its fillets.
int32_t sectionOutline(const Section& s, const Values& V, bool b) {
    const int32_t g = openGroup();
    const auto [L8, L9, L10, L11, L12, L13, L14, L15, L16, L17, L18, L19, L20, L21] = sectionLines(s);
    // Where the recess cuts into the lower chamfers (no bottom face), its sides meet them sharp.
    if (!b) {
        fillet(L8, L9, recessTopFillet(V));
        if (L10 != 0) fillet(L9, L10, V(46));
    }
    const double corner = b ? V(50) : V(49);
    if (L10 != 0) fillet(L10, L11, corner);
    fillet(L13, L14, corner);
    fillet(L15, L19, corner);
    if (L17 != 0) fillet(L17, L18, corner);
    if (!b) {
        if (L17 != 0) fillet(L21, L17, V(46));
        fillet(L20, L21, recessTopFillet(V));
    }
    if (b || V(71) == 0.0) {
        fillet(L11, L12, V(52));
        fillet(L12, L13, V(52));
        fillet(L16, L15, V(52));
        fillet(L18, L16, V(52));
    }
    closeGroup(g);
    return g;
}

}  // namespace

std::pair<int32_t, int32_t> bandEdges(const Section& s) {
    const auto edge = [&](int i, int32_t a, int32_t b) { return s.bandOutside[i] ? 0 : line(a, b); };
    const int32_t first = edge(0, s.P15, s.P14);
    edge(1, s.M9, s.M10);
    edge(2, s.P17, s.P16);
    edge(3, s.M11, s.M12);
    const int32_t fifth = edge(0, s.M13, s.M14);
    edge(1, s.M16, s.M15);
    edge(2, s.M17, s.M18);
    edge(3, s.M20, s.M19);
    return {first, fifth};
}

WaistRadii fittedWaistRadii(const Section& s, double r, bool sides, double lowerSide, double upperSide) {
    // The fillet's run along each of its lines at a corner, its lines running (ax, ay) and
    // (bx, by) from it.
    const auto run = [&](double ax, double ay, double bx, double by) {
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        if (!(la > 0 && lb > 0)) return 0.0;
        const double angle = std::acos(std::clamp((ax * bx + ay * by) / la / lb, -1.0, 1.0));
        return r / std::tan(angle / 2);
    };
    const double inner = s.waistTop - s.waistBottom;
    const double ux = s.upperEndX - s.waistX, uy = s.upperEndY - s.waistTop, lu = std::hypot(ux, uy);
    const double lx = s.lowerEndX - s.waistX, ly = s.lowerEndY - s.waistBottom, ll = std::hypot(lx, ly);
    const double su = upperSide - s.upperEndY, sl = lowerSide - s.lowerEndY;
    const double tu = run(0, -inner, ux, uy), tl = run(0, inner, lx, ly);
    const double tus = sides ? run(-ux, -uy, 0, su) : 0, tls = sides ? run(-lx, -ly, 0, sl) : 0;
    double fu = 1, fl = 1, fus = 1, fls = 1;
    const auto fit = [](double need, double length, double* a, double* b) {
        if (!(need >= length) || !(need > 0)) return;
        const double f = 0.9 * length / need;
        *a = std::min(*a, f);
        *b = std::min(*b, f);
    };
    fit(tu + tl, inner, &fu, &fl);
    fit(tu + tus, lu, &fu, &fus);
    fit(tl + tls, ll, &fl, &fls);
    fit(tus, std::abs(su), &fus, &fus);
    fit(tls, std::abs(sl), &fls, &fls);
    const auto sized = [&](double f) { return r * f < 0.01 ? 0.0 : r * f; };
    return {sized(fl), sized(fu), sides ? sized(fls) : 0, sides ? sized(fus) : 0};
}

WaistPast waistPast(const Values& V, const SectionShape& shape, double inner) {
    WaistPast past;
    if (inner < V(67)) return past;
    const double t41 = V(33) * TanDeg(V(41));
    past.lower = -V(39) - t41 < shape.lower;
    past.upper = V(40) + t41 > shape.upper;
    return past;
}

void waistPastLines(const Section& s, const WaistPast& past) {
    if (past.lower) {
        line(s.P10, s.P21);
        line(s.M23, s.M5);
    }
    if (past.upper) {
        line(s.P19, s.P11);
        line(s.M4, s.M21);
    }
}

void waistFillets(const Waist& w, const int32_t (&sides)[4], const WaistRadii& r, bool atSides, WaistPast past) {
    fillet(w.lower, w.inner, r.lower);
    fillet(w.inner, w.upper, r.upper);
    fillet(w.lowerLeft, w.innerLeft, r.lower);
    fillet(w.innerLeft, w.upperLeft, r.upper);
    if (atSides) {
        if (!past.lower) fillet(sides[0], w.lower, r.lowerSide);
        if (!past.upper) fillet(w.upper, sides[1], r.upperSide);
        if (!past.lower) fillet(sides[2], w.lowerLeft, r.lowerSide);
        if (!past.upper) fillet(w.upperLeft, sides[3], r.upperSide);
    }
}

void centreLines(int32_t R, const Section& s, const Values& V, double across) {
    centreLine(R, 1.05 * across / 2, 0, 1);
    centreLine(s.middle, 0, 1.05 * V(66) / 2, 3);
}

namespace {}  // namespace

Boss bossConstruction(int32_t R, int32_t L1, const BossSize& b) {
    Boss o{};
    o.V1 = normalAt(R);
    const int32_t P22 = at(R, b.axisHalf, 0), L8 = line(P22, mirror(P22, L1));
    const int32_t C1 = circle(b.pocket / 2, o.V1);
    o.Q1 = at(R, b.flat / 2, b.across / 2);
    const int32_t Q2 = at(R, b.flat / 2, 0);
    o.Q3 = at(R, b.across / 2, b.flat / 2);
    const int32_t Q4 = at(R, 0, b.flat / 2);
    const int32_t L9 = line(o.Q3, Q4), L10 = line(o.Q1, Q2);
    o.X1 = crossing(L10, C1);
    o.X2 = crossing(L9, C1);
    const int32_t firsts[4] = {o.Q3, o.Q1, o.X2, o.X1};
    for (int i = 0; i < 4; ++i) o.N[1 + i] = mirror(firsts[i], L8);
    const int order[4] = {2, 1, 4, 3};
    for (int i = 0; i < 4; ++i) o.N[5 + i] = mirror(o.N[order[i]], L1);
    for (int i = 0; i < 4; ++i) o.N[9 + i] = mirror(firsts[i], L1);
    return o;
}

void boss(const Boss& o, const BossSize& b) {
    const int32_t* N = o.N;
    circle(b.bore / 2, o.V1);
    circle(b.pocket / 2, o.V1);
    const int32_t ends[4][2] = {{o.X2, o.X1}, {N[4], N[3]}, {N[8], N[7]}, {N[12], N[11]}};
    int32_t arcs[4];
    for (int i = 0; i < 4; ++i) arcs[i] = arc(b.pocket / 2, ends[i][0], ends[i][1], o.V1);
    const int32_t lines[4][2] = {{line(o.X1, o.Q1), line(o.Q3, o.X2)},
                                 {line(N[3], N[1]), line(N[2], N[4])},
                                 {line(N[7], N[5]), line(N[6], N[8])},
                                 {line(N[11], N[9]), line(N[10], N[12])}};
    for (int i = 0; i < 4; ++i) {
        fillet(arcs[i], lines[i][0], b.fillet);
        fillet(lines[i][1], arcs[i], b.fillet);
    }
    line(o.Q1, N[10]);
    line(N[9], N[6]);
    line(N[5], N[2]);
    line(N[1], o.Q3);
    const std::vector<int32_t> chamfers{line(o.Q3, o.Q1), line(N[10], N[9]), line(N[6], N[5]), line(N[2], N[1])};
    restyle(chamfers, 2, 1);
}

void pitchHoles(int32_t R, int32_t* width, int32_t* font, const PitchHoles& h, bool plainPiece) {
    const int n = static_cast<int>(std::trunc(h.count));
    double pitchDiameter = h.pitchDiameter, a = 360.0 / h.count, d = h.threadDiameter, selector = h.selector;
    double turn[6] = {0, 0, 0, 0, 0, 0};
    int32_t none = 0, ref = R;
    auto hole = [&] {
        if (plainPiece)
            PITCH_THREAD_VIEW(&ref, width, font, &pitchDiameter, &a, &d, &selector);
        else
            PITCH_THREAD_VIEW_B(&ref, width, font, &pitchDiameter, &a, &d, &selector);
    };
    hole();
    for (int i = 1; i <= n - 1; ++i) {
        turn[3] = a * i;
        REFPOS(&none, &none, &none, turn);
        hole();
        turn[3] = -(a * i);
        REFPOS(&none, &none, &none, turn);
    }
}

namespace {

// The shoulder's cross stands in front of the housing's face and would hide what lies behind its
// arms, V(21) and V(22) wide out to its circle V(20) and rounded by V(23) at their inner corners:
// the housing's section, the waist's lines ±V(26)/2, the base recess, the plug and the holes the
// view draws must lie clear of them.
void checkShoulderOnFace(const char* routine, const Values& V, FaceHoles holes) {
    const double r = V(20) / 2, u = V(21) / 2, w = V(22) / 2, f = std::max(0.0, V(23));
    // Whether the box [x0, x1] by [y0, y1] meets an arm (within the circle) or a rounded corner.
    const auto meets = [&](double x0, double x1, double y0, double y1) {
        const auto inStrip = [&](double a0, double a1, double b0, double b1, double half) {
            const double lo = std::max(a0, -half), hi = std::min(a1, half);
            if (lo > hi) return false;
            const double a = std::clamp(0.0, lo, hi), b = std::clamp(0.0, b0, b1);
            return std::hypot(a, b) < r;
        };
        if (inStrip(x0, x1, y0, y1, u) || inStrip(y0, y1, x0, x1, w)) return true;
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0}) {
                const double cx0 = std::min(sx * u, sx * (u + f)), cx1 = std::max(sx * u, sx * (u + f));
                const double cy0 = std::min(sy * w, sy * (w + f)), cy1 = std::max(sy * w, sy * (w + f));
                const double lx = std::max(x0, cx0), hx = std::min(x1, cx1), ly = std::max(y0, cy0),
                             hy = std::min(y1, cy1);
                if (lx <= hx && ly <= hy && std::hypot(std::clamp(0.0, lx, hx), std::clamp(0.0, ly, hy)) < r)
                    return true;
            }
        return false;
    };
    const double top = V(66) - V(65), base = -V(65), waist = V(26) / 2, side = V(67) / 2;
    std::string what;
    // Beyond the waist's lines and past the top face (its chamfers at 45 degrees from V(16)/2) or
    // the base: the section's own lines.
    if (meets(waist, 1e300, -1e300, 1e300) || meets(-1e300, -waist, -1e300, 1e300))
        what = "the waist's lines ±V(26)/2 = " + Num(waist);
    for (int i = 0; what.empty() && i <= 64; ++i) {
        const double x = std::min(waist, side) * i / 64, chamfer = std::max(0.0, x - V(16) / 2);
        if (meets(x, x, top - chamfer, 1e300) || meets(-x, -x, top - chamfer, 1e300))
            what =
                "the housing's top V(66) - V(65) = " + Num(top) + " and its chamfers from V(16)/2 = " + Num(V(16) / 2);
    }
    if (what.empty() && meets(-1e300, 1e300, -1e300, base)) what = "the housing's base -V(65) = " + Num(base);
    if (what.empty() && V(24) > 0 && V(51) > 0 && meets(-V(24) / 2, V(24) / 2, base, base + V(51)))
        what = "the base recess V(24) = " + Num(V(24)) + ", V(51) = " + Num(V(51)) + " deep";
    // The plug's outer circle, 1.15 V(55) across about (-V(54), V(53)).
    const double plug = 1.15 * V(55) / 2;
    for (int i = 0; what.empty() && i < 72; ++i) {
        const double a = i * 5 * kDegToRad, x = -V(54) + plug * std::cos(a), y = V(53) + plug * std::sin(a);
        if (meets(x, x, y, y) || meets(-V(54), -V(54), V(53), V(53)))
            what = "the plug V(55) = " + Num(V(55)) + " at (-V(54), V(53)) = (" + Num(-V(54)) + ", " + Num(V(53)) + ")";
    }
    // The side holes V(62) deep from the side faces and the base holes from the base, thread V(60).
    const double e = V(60) / 2, deep = V(62) + 0.25 * V(60);
    if (what.empty() && holes.side)
        for (double y : {V(56), -V(57)})
            if (meets(side - deep, side, y - e, y + e) || meets(-side, -side + deep, y - e, y + e))
                what = "the side holes at V(56) = " + Num(V(56)) + " and -V(57) = " + Num(-V(57)) +
                       ", V(62) = " + Num(V(62)) + " deep";
    if (what.empty() && holes.base &&
        (meets(V(71) / 2 - e, V(71) / 2 + e, base, base + deep) ||
         meets(-V(71) / 2 - e, -V(71) / 2 + e, base, base + deep)))
        what = "the base holes at ±V(71)/2 = " + Num(V(71) / 2) + ", V(62) = " + Num(V(62)) + " deep";
    if (!what.empty())
        Refuse(routine, "the shoulder V(20) = " + Num(V(20)) + ", its arms V(21) = " + Num(V(21)) +
                            " and V(22) = " + Num(V(22)) + " wide, past the boss V(17) = " + Num(V(17)) +
                            " stands in front of the housing's face: its arms must lie clear of " + what);
}

}  // namespace

void checkShaftPieceEnd(const char* routine, const Values& V, bool rectangle, FaceHoles holes) {
    // The shoulder with its inner rectangle stands in front of the boss: reaching past the boss's
    // flats or its corner chamfers, it hides what lies behind it. The hub pieces draw their
    // shoulder within the boss.
    if (!(V(18) < V(20) && (rectangle || V(20) <= V(17))))
        Refuse(routine, "the boss flats V(18) = " + Num(V(18)) + " must be narrower than the shoulder V(20) = " +
                            Num(V(20)) + (rectangle ? "" : ", and it no wider than the boss V(17) = " + Num(V(17))));
    // Between the flats the shoulder circle shows out to the boss's corner chamfers, which run
    // (V(17) + V(18))/(2 sqrt 2) from the axis: past them the chamfers would be drawn across it.
    const double chamfers = (V(17) + V(18)) / std::sqrt(2.0);
    if (!rectangle && !(V(20) <= chamfers))
        Refuse(routine, "the shoulder V(20) = " + Num(V(20)) +
                            " must lie within the boss's corner chamfers, (V(17) + V(18))/sqrt 2 = " + Num(chamfers) +
                            " across (V(17) = " + Num(V(17)) + ", V(18) = " + Num(V(18)) + ")");
    if (!rectangle) return;
    if (!(std::hypot(V(21), V(22)) < V(20)))
        Refuse(routine, "the shoulder's inner rectangle, V(21) = " + Num(V(21)) + " by V(22) = " + Num(V(22)) +
                            ", must lie inside the shoulder V(20) = " + Num(V(20)));
    if (V(20) > std::min(V(17), chamfers)) checkShoulderOnFace(routine, V, holes);
}

void checkShaftEndArc(const char* routine, const Values& V) {
    if (!(V(18) / 2 <= V(42)))
        Refuse(routine, "the shaft piece's end arc V(42) = " + Num(V(42)) +
                            " must reach the rib's corners: at least V(18)/2 = " + Num(V(18) / 2));
}

namespace {

constexpr ValueRule kAnDrawnRules[] = {
    {18, "the boss flats' width", '>', "0", InViews({2, 3, 4, 6})},
    {36, "the housing's length", '>', "0", InViews({2})},
    {32, "the flange's thickness", '>', "0", InViews({2})},
    {37, "the shaft end's distance from the flange face", '>', "0", InViews({3, 6})},
    {55, "the plug's thread", '>', "0", InViews({4})},
    {64, "the tapped holes' thread", '>', "0", InViews({4}), true},
    {67, "the housing's width", '>', "0", InViews({3, 4, 5, 6})},
    {68, "the shaft's diameter", '>', "0", InViews({4})},
    {69, "the tapped holes' pitch circle", '>', "0", InViews({4}), true},
};

}  // namespace

void checkAnDrawnSizes(const char* routine, int32_t view, const Values& V) {
    CheckValueRules(routine, V, view, kAnDrawnRules);
}

namespace {

void an2View4(int32_t* ref, int32_t* width, int32_t* font, const Values& V, bool b) {
    const char* routine = b ? "IVTEAN2KT_VIEW4_B" : "IVTEAN2KT_VIEW4";
    if (!b) checkShaftPieceEnd(routine, V, V(74) != 20.0, {sideHoles(V), false});
    // The hole pattern turns by 360/V(63): a count below 0 gives no pitch; no holes, holes of no
    // thread or on a pitch circle of none are not drawn.
    if (V(73) == 1.0 && V(63) < 0) Refuse(routine, "the hole count V(63) = " + Num(V(63)) + " is below 0");
    setDefaults(*font, *width);
    const int32_t R = *ref;
    const Section s = section(R, V, shapeOf(V, b), V(26), b ? V(17) / 2 - V(66) / 2 : V(66) / 2 - V(65));
    WaistPast past = waistPast(V, shapeOf(V, b), V(26));
    if (b) past.lower = false;  // no lower waist
    int32_t L4 = line(s.P10, b ? s.P15 : s.P21), L5 = line(s.P19, s.P11);
    int32_t L6 = line(s.M5, b ? s.M13 : s.M23), L7 = line(s.M21, s.M4);
    Boss o{};
    const BossSize size{V(17), V(18), V(68), V(20), V(50), V(67) / 2};
    if (b) o = bossConstruction(R, s.axisLine, size);
    const int32_t P22 = at(R, -V(54), V(53));
    const int32_t P23 = at(R, V(67) / 2, V(56)), P24 = at(R, V(67) / 2, -V(57));
    const int32_t P25 = at(R, V(67) / 2 - 0.52 * V(62), V(56)), P26 = at(R, V(67) / 2 - 0.52 * V(62), -V(57));
    const int32_t M25 = mirror(P23, s.axisLine), M26 = mirror(P24, s.axisLine);
    const int32_t M27 = mirror(P25, s.axisLine), M28 = mirror(P26, s.axisLine);

    const int32_t G1 = sectionOutline(s, V, b);
    const int32_t G2 = openGroup();
    const auto [L22, L26] = bandEdges(s);
    const int32_t L30 = line(s.P18, s.P19), L31 = line(s.M22, s.M21);
    if (b) {
        const int32_t up = line(s.P14, s.P18), upLeft = line(s.M14, s.M22);
        const double r = V(50) / 2;
        fillet(up, L30, r);
        fillet(upLeft, L31, r);
        if (!past.upper) {
            fillet(L30, L5, r);
            fillet(L31, L7, r);
        }
        // A band edge outside the section is not drawn, nor rounded.
        if (L22 != 0) {
            fillet(L4, L22, r);
            fillet(L22, up, r);
            fillet(L6, L26, r);
            fillet(L26, upLeft, r);
        }
        boss(o, size);
    } else {
        const int32_t L32 = line(s.P21, s.P20), L33 = line(s.M23, s.M24);
        const int32_t L34 = line(s.P20, s.P18), L35 = line(s.M24, s.M22);
        const SectionShape shape = shapeOf(V, b);
        waistFillets({L32, L34, L30, L33, L35, L31}, {L4, L5, L6, L7},
                     fittedWaistRadii(s, V(49), V(73) == 1.0, shape.lower, shape.upper), V(73) == 1.0, past);
    }
    waistPastLines(s, past);
    closeGroup(G2);
    if (!b) {
        double v17 = V(17), v18 = V(18), v20 = V(20), v21 = V(21), v22 = V(22), v23 = V(23), v26 = V(26);
        double v50 = V(50), v68 = V(68);
        int32_t at = R;
        if (V(74) == 20.0)
            IVTEFU1KT_VIEW4_PART1(&at, width, font, &v17, &v18, &v68, &v68, &v20, &v26, &v50);
        else
            IVTEAN2KT_VIEW4_PART1(&at, width, font, &v17, &v18, &v20, &v21, &v22, &v23, &v50, &v68);
    }
    std::vector<int32_t> groups{G1, G2};
    int32_t plug = 0, plugAt = P22;
    if (plugOffFace(V, an2Section(V))) {
        // A plug wholly off the face is none.
    } else if (b) {
        double core = 0.8 * V(55), nominal = V(55);
        int32_t mode = 2, lineWidth = 2;
        THREAD_END_VIEW(&plugAt, &core, &nominal, &mode, font, width, &lineWidth, &plug);
    } else {
        double d1 = 1.15 * V(55), d2 = 0.0001, across = 0.65 * V(55);
        int32_t noCentreLines = 0;
        HEX_END_VIEW_3CIR(&d1, &d2, &across, &plugAt, &noCentreLines, font, width, width, &plug);
    }
    if (plug != 0) groups.push_back(plug);
    if (sideHoles(V)) {
        const std::pair<int32_t, double> holes[4] = {{M25, 90.0}, {M26, 90.0}, {P23, 270.0}, {P24, 270.0}};
        for (auto [hole, turn] : holes) {
            int32_t w = 2, f = 4, at = hole, group = 0;
            double e = V(60), sc = 0.8 * V(60), k = V(61), l = V(62), alpha = 75.0, rotation = turn;
            HEX_SIDE_VIEW(&w, &f, &at, &e, &sc, &k, &l, &alpha, &rotation, &group);
            groups.push_back(group);
        }
    }
    if (V(73) == 1.0 && V(63) != 0 && V(64) != 0 && V(69) != 0)
        pitchHoles(R, width, font, {V(63), V(69), V(64), V(70)}, b);
    centreLines(R, s, V, b ? V(17) : V(67));
    if (sideHoles(V))
        for (int32_t axis : {M27, M28, P25, P26}) centreLine(axis, 1.3 * V(62) / 2, 0, 1);
    silhouette(G1);
    fixAll(groups);
}

}  // namespace

FlangePoints flangePoints(int32_t R, const Values& V, int32_t axis) {
    FlangePoints f{};
    f.P14 = at(R, 0, -V(15));
    f.P15 = at(R, V(13) / 2, -V(15));
    f.P16 = at(R, V(11) / 2, V(12) / 2 - V(14) / 2 - V(15));
    f.P17 = at(R, V(11) / 2, V(12) / 2 + V(14) / 2 - V(15));
    f.P18 = at(R, V(13) / 2, V(12) - V(15));
    f.P19 = at(R, 0, V(12) - V(15));
    f.M9 = mirror(f.P18, axis);
    f.M10 = mirror(f.P17, axis);
    f.M11 = mirror(f.P16, axis);
    f.M12 = mirror(f.P15, axis);
    return f;
}

void flangeLines(const FlangePoints& f) {
    const int32_t right[6] = {f.P14, f.P15, f.P16, f.P17, f.P18, f.P19};
    const int32_t left[6] = {f.P14, f.M12, f.M11, f.M10, f.M9, f.P19};
    for (const int32_t* side : {right, left})
        for (int i = 0; i < 5; ++i) line(side[i], side[i + 1]);
}

namespace {

void view5(int32_t* ref, int32_t* width, int32_t* font, const Values& V, bool b) {
    setDefaults(*font, *width);
    const int32_t R = *ref;
    const Section s = section(R, V, shapeOf(V, b), V(11), b ? V(17) / 2 - V(66) / 2 : V(66) / 2 - V(65));
    WaistPast past = waistPast(V, shapeOf(V, b), V(11));
    if (b) past.lower = false;  // no lower waist
    const int32_t L1 = s.axisLine;
    const FlangePoints f = flangePoints(R, V, L1);
    int32_t L4 = line(s.P10, s.P21), L5 = line(s.P20, s.P18), L6 = line(s.P19, s.P11);
    int32_t L7 = line(s.M5, s.M23), L8 = line(s.M24, s.M22), L9 = line(s.M21, s.M4);

    const int32_t G1 = sectionOutline(s, V, b);
    const int32_t G2 = openGroup();
    flangeLines(f);
    bandEdges(s);
    const int32_t L42 = line(s.P18, s.P19), L43 = line(s.M22, s.M21);
    if (b) {
        const double r = V(50) / 2;
        fillet(L5, L42, r);
        fillet(L8, L43, r);
        if (!past.upper) {
            fillet(L42, L6, r);
            fillet(L43, L9, r);
        }
    } else {
        const int32_t L44 = line(s.P21, s.P20), L45 = line(s.M23, s.M24);
        const SectionShape shape = shapeOf(V, b);
        waistFillets({L44, L5, L42, L45, L8, L43}, {L4, L6, L7, L9},
                     fittedWaistRadii(s, V(49), V(73) == 1.0, shape.lower, shape.upper), V(73) == 1.0, past);
    }
    waistPastLines(s, past);
    closeGroup(G2);
    centreLines(R, s, V, b ? V(17) : V(67));
    silhouette(G1);
    fixAll({G1, G2});
}

}  // namespace

void IVTEAN2KT_VIEW4(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    an2View4(ref, width, font, v, false);
}
void IVTEAN2KT_VIEW4_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    an2View4(ref, width, font, v, true);
}
void IVTEAN2KT_VIEW5(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    view5(ref, width, font, v, false);
}
void IVTEAN2KT_VIEW5_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    view5(ref, width, font, v, true);
}

}  // namespace tivrend::te
