// The 2D views of IVSYSD5KT: the side view 2 along the part, the views 3 and 6 from above and
// below across its width, and the end views 4 (the boss's side) and 5 (the pins' side). Views 2, 4
// and 5 draw in hidden-line mode 2 one view value up, the second layer one more; views 3 and 6
// change neither. The crossings the views need of the circles and the base line are worked out
// here and refused where they do not exist.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draw2d.h"
#include "sd5.h"
#include "sd_link.h"
#include "sd_view_frame.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

using namespace tivrend::draw2d;
using tivrend::Num;
using tivrend::Refuse;
using tivrend::sy::sd::ViewFrame;

namespace {

// Whether the pin (the screw head of the models) at z across stands on the plate's face, as the
// models build it: the first at V(23), the second at -V(22), V(24) below the origin (not below the
// boss's axis V(15) - V(14)), V(26) across.
bool sd5HeadStands(double V11, double V13, double V14, double V24, double V26, double z) {
    return tivrend::sy::sd::linkHeadStands(V11, V13, V14, V14, V24, z, V26);
}

// A fillet of the radius between two lines; none where the radius is 0 (a sharp corner).
void filletIf(int32_t a, int32_t b, double r) {
    if (r != 0) fillet(a, b, r);
}

// Whether the base line y = -V14 lies at or above the centre of the body's lower arcs (0, -V13):
// it then cuts the straight sides and the body has no lower arcs.
bool baseCutsSides(double V13, double V14) { return !(V14 > V13); }

// Half the chord at which the base line y = -V14 cuts the body's lower arcs (radius V11/2 about
// (0, -V13)); 0 where it lies at or beyond their lowest point and cuts nothing (the body ends in
// the lower half circle), V11/2 where it cuts the straight sides.
double baseHalf(double V11, double V13, double V14) {
    const double h = V11 / 2, d = V14 - V13;
    if (baseCutsSides(V13, V14)) return h;
    return d < h ? std::sqrt(h * h - d * d) : 0;
}

// The crossing of the circle of radius a about the origin with the circle of radius b about
// (0, -c): its y and the half-chord x. The values are named as the messages name them; the circles
// meet where b lies between |c - a| and c + a.
struct Crossing {
    double x, y;
};
struct Radius {
    const char* name;
    double value;
};
Crossing circlesCross(const char* routine, Radius a, Radius b, Radius c) {
    const double y =
        c.value != 0 ? (b.value * b.value - a.value * a.value - c.value * c.value) / (2 * c.value) : 2 * a.value + 1;
    if (!(std::fabs(y) <= a.value))
        Refuse(routine, std::string("the circle of radius ") + a.name + " = " + Num(a.value) +
                            " about the origin and the arc of radius " + b.name + " = " + Num(b.value) + " about " +
                            c.name + " = " + Num(c.value) + " below it do not meet: " + b.name + " must lie between |" +
                            c.name + " - " + a.name + "| and " + c.name + " + " + a.name);
    return {std::sqrt(a.value * a.value - y * y), y};
}

// With the base cutting the straight sides the boss's circle crosses, in the view from below, those
// sides (x = V(11)/2 down to the base) or the base itself; it meets neither where it lies within
// them or takes in the whole lower part.
Crossing bottomCrossing(const char* routine, double V11, double V13, double V14, double V16) {
    if (!baseCutsSides(V13, V14))
        return circlesCross(routine, {"V(16)/2", V16 / 2}, {"V(11)/2", V11 / 2}, {"V(13)", V13});
    const double h = V11 / 2, d = V16 / 2, corner = std::hypot(h, V14);
    if (!(std::min(h, V14) <= d && d <= corner))
        Refuse(routine, "the circle of radius V(16)/2 = " + Num(d) +
                            " about the origin must meet the body's sides V(11)/2 = " + Num(h) +
                            " or its base V(14) = " + Num(V14) +
                            " above the lower arcs' centre: V(16)/2 must lie between the smaller of them and " +
                            "their corner's distance " + Num(corner));
    return d >= h ? Crossing{h, -std::sqrt(std::max(d * d - h * h, 0.0))}
                  : Crossing{std::sqrt(d * d - V14 * V14), -V14};
}

// The outline of view 3 whose step from the body's side h to the boss's d at x = xb is no longer
// than its fillets r: on each side an arc of radius r tangent to the body's side and one tangent to
// the boss's, tangent to each other on the step's middle, each spanning half of w = sqrt(4 r s - s²)
// along x (s the step). The arcs reach no further than the body's and the boss's lengths. Its
// points and the arcs' normals are made before the outline's group is opened (`make`), its curves
// inside it (`draw`).
struct BlendedSteps {
    // The chain's points and arc centres: per side the body's end, the tangent points, the middle
    // and the boss's end; the arcs' centres' normals.
    struct Arc {
        int32_t a, b, normal;
    };
    std::vector<int32_t> lines;  // pairs of points of the chain's lines
    std::vector<Arc> arcs;
    double r;

    template <class Point>
    static BlendedSteps make(Point P, double xb, double h, double d, double V17, double V19, double r) {
        const double s = std::fabs(d - h), sign = d > h ? 1 : -1, w = std::sqrt(4 * r * s - s * s);
        if (!(w / 2 < xb && w / 2 < V19))
            Refuse("IVSYSD5KT_VIEW3",
                   "the fillets V(18) = " + Num(r) + " blend over " + Num(w / 2) +
                       " each way from the step between the body and the boss |V(11) - V(16)|/2 = " + Num(s) +
                       ": that must be shorter than the body's length V(17) - V(19) = " + Num(xb) +
                       " and the boss's V(19) = " + Num(V19));
        BlendedSteps b{{}, {}, r};
        const double x1 = xb - w / 2, x2 = xb + w / 2, ym = (h + d) / 2;
        // The arc between two points about a centre (less than half a turn), counter-clockwise.
        auto arcAbout = [&](double ax, double ay, double bx, double by, double cx, double cy) {
            const bool ccw = (ax - cx) * (by - cy) - (ay - cy) * (bx - cx) > 0;
            const int32_t pa = P(ax, ay), pb = P(bx, by), n = normalAt(P(cx, cy));
            b.arcs.push_back(ccw ? Arc{pa, pb, n} : Arc{pb, pa, n});
        };
        for (const double y : {1.0, -1.0}) {
            const int32_t body = P(0, y * h), t1 = P(x1, y * h), t2 = P(x2, y * d), boss = P(V17, y * d);
            b.lines.insert(b.lines.end(), {body, t1, t2, boss});
            arcAbout(x1, y * h, xb, y * ym, x1, y * (h + sign * r));
            arcAbout(xb, y * ym, x2, y * d, x2, y * (d - sign * r));
        }
        // The ends: the boss's across and the body's back.
        b.lines.insert(b.lines.end(), {b.lines[3], b.lines[7], b.lines[0], b.lines[4]});
        return b;
    }
    void draw() const {
        for (size_t k = 0; k + 1 < lines.size(); k += 2) line(lines[k], lines[k + 1]);
        for (const Arc& a : arcs) arc(r, a.a, a.b, a.normal);
    }
};

// The view frame of views 2, 4 and 5: hidden-line mode 2 and one view value up from the start.
struct RaisedFrame {
    ViewFrame frame;
    RaisedFrame(int32_t W, int32_t F) : frame(W, F, 2) { frame.raise(); }
    void finish() {
        raiseLevel(-1.0);
        frame.finish();
    }
};

}  // namespace

void tivrend::sy::sd::checkSd5Crossings(const char* routine, double V11, double V12, double V13, double V14,
                                        double V16) {
    // The side view draws the edge where the boss's circle crosses the body's lower arcs (view 6's
    // lines across at x1) at the crossing's height, from the body's top down: a top below it would
    // put the edge above the outline.
    const double y = bottomCrossing(routine, V11, V13, V14, V16).y;
    if (!(V12 - V14 >= y))
        Refuse(routine, "the body's top in the side view V(12) - V(14) = " + Num(V12 - V14) +
                            " must not lie below the edge at " + Num(y) + " where the boss's circle V(16)/2 = " +
                            Num(V16 / 2) + " about the origin crosses the body's lower part (V(11), V(13), V(14))");
}

void IVSYSD5KT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* V16, double* V12, double* V14, double* V17,
                     double* V19, double* V20, double* V18, double* V13, double* V24, double* V26, double* V25,
                     double* V15, double* V11, double* V22, double* V23) {
    const char* routine = "IVSYSD5KT_VIEW2";
    // The step from the body's top V(12) to the boss's top, up or down: its two fillets share it. A
    // boss level with the body has no step: the top runs on straight to the boss's end.
    const double rise = (*V15 + *V16 / 2) - *V12;
    const bool level = rise == 0;
    const double r = std::min(*V18, std::fabs(rise));
    const Crossing I = bottomCrossing(routine, *V11, *V13, *V14, *V16);
    RaisedFrame frame(*W, *F);
    auto P = [R](double x, double y) { return at(*R, x, y); };
    const double xb = *V17 - *V19, top = *V12 - *V14, axis = *V15 - *V14;
    const int32_t T3 = P(0, top), T4 = P(xb, top), T5 = P(xb, axis + *V16 / 2), T6 = P(*V17, axis + *V16 / 2),
                  T7 = P(*V17, axis - *V16 / 2), T8 = P(*V20, axis - *V16 / 2), T9 = P(*V20, -*V14), T10 = P(0, -*V14);
    const int32_t T13 = P(*V20, *V26 / 2 - *V24), T14 = P(*V20 + *V25, *V26 / 2 - *V24),
                  T15 = P(*V20 + *V25, -*V26 / 2 - *V24), T16 = P(*V20, -*V26 / 2 - *V24);
    const int32_t T17 = P(*V17 - *V19 / 2, axis), T18 = P(xb / 2, 0), T19 = P(xb, I.y), T20 = P(*V20, I.y),
                  T21 = P(xb, std::min(top, axis + *V16 / 2) + r / 2);

    const int32_t g1 = openGroup();
    const std::vector<int32_t> L =
        level ? closedLines({T3, T6, T7, T8, T9, T10}) : closedLines({T3, T4, T5, T6, T7, T8, T9, T10});
    const size_t foot = level ? 2 : 4;  // the line T7-T8 along the boss's lower side
    if (!level) {
        filletIf(L[0], L[1], r / 2);
        filletIf(L[1], L[2], r / 2);
    }
    filletIf(L[foot], L[foot + 1], *V18);
    filletIf(L[foot + 1], L[foot + 2], *V18);
    closeGroup(g1);
    contourSilhouette(g1);
    raiseLevel(1.0);
    // The pins seen from the side, one behind the other: drawn while either stands.
    const bool pins =
        sd5HeadStands(*V11, *V13, *V14, *V24, *V26, *V23) || sd5HeadStands(*V11, *V13, *V14, *V24, *V26, -*V22);
    const int32_t g2 = openGroup();
    if (pins) closedLines({T13, T14, T15, T16});
    closeGroup(g2);
    if (pins) silhouette(g2);
    const int32_t g3 = openGroup();
    setDefaultWidth(2);
    line(T19, T20);
    setDefaultWidth(*W);
    // The lower part's front face below the crossing, down to the pins' top (without pins to the
    // boss's lower edge, where the outline takes it on).
    line(T20, pins ? T13 : T8);
    line(T21, T19);
    closeGroup(g3);
    fixAll(pins ? std::vector<int32_t>{g1, g2, g3} : std::vector<int32_t>{g1, g3});
    centreLine(T17, *V19 / 2, 0, 1);
    centreLine(T18, xb / 2, 0, 1);
    frame.finish();
}

void IVSYSD5KT_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V17, double* V19, double* V16,
                     double* V18) {
    setDefaults(*F, *W);
    auto P = [R](double x, double y) { return at(*R, x, y); };
    const double xb = *V17 - *V19, h = *V11 / 2, d = *V16 / 2;
    const int32_t U2 = P(0, h), U3 = P(xb, h), U4 = P(xb, d), U5 = P(*V17, d), U6 = P(*V17, -d), U7 = P(xb, -d),
                  U8 = P(xb, -h), U9 = P(0, -h), U10 = P(xb, h + 2), U11 = P(xb, -h - 2), U12 = P(*V17 / 2, 0);
    // A step no longer than its fillets: they blend into each other, tangent at its middle.
    const bool flush = std::fabs(h - d) <= 1e-9 * std::fabs(h),
               blend = !flush && *V18 != 0 && !(*V18 < std::fabs(h - d));
    std::optional<BlendedSteps> blended;
    if (blend) blended = BlendedSteps::make(P, xb, h, d, *V17, *V19, *V18);
    const int32_t g1 = openGroup();
    // A boss as wide as the body runs on in line with its sides: no step, only the end's fillets.
    if (flush) {
        const std::vector<int32_t> L = closedLines({U2, U5, U6, U9});
        for (auto [a, b] : {std::pair{0, 1}, {1, 2}}) filletIf(L[a], L[b], *V18);
    } else {
        // The step between body and boss carries a fillet at each of its ends.
        if (blended) {
            blended->draw();
        } else {
            const std::vector<int32_t> L = closedLines({U2, U3, U4, U5, U6, U7, U8, U9});
            for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {4, 5}, {5, 6}}) filletIf(L[a], L[b], *V18);
        }
    }
    closeGroup(g1);
    contourSilhouette(g1);
    const int32_t g2 = openGroup();
    line(U10, U11);
    closeGroup(g2);
    fixAll({g1, g2});
    centreLine(U12, *V17 / 2 + 2, 0, 1);
}

void IVSYSD5KT_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* V16, double* V11, double* V13, double* V14,
                     double* V15) {
    const double h = *V11 / 2, x = baseHalf(*V11, *V13, *V14);
    const bool sides = baseCutsSides(*V13, *V14);
    RaisedFrame frame(*W, *F);
    auto P = [R](double dx, double dy) { return at(*R, dx, dy); };
    const int32_t E3 = P(0, -*V13), E7 = P(-h, -*V13), E8 = P(h, -*V13), E9 = P(-h, 0), E10 = P(h, 0),
                  E11 = P(0, *V15 - *V14);
    const int32_t VR = normalAt(*R), V3 = normalAt(E3), V11v = normalAt(E11);
    const int32_t I1 = x > 0 ? P(-x, -*V14) : 0, I2 = x > 0 ? P(x, -*V14) : 0;
    const int32_t g1 = openGroup();
    circle(*V16 / 2, V11v);
    closeGroup(g1);
    contourSilhouette(g1);
    raiseLevel(1.0);
    const int32_t g2 = openGroup();
    if (sides) {  // the straight sides end on the base
        arc(h, E10, E9, VR);
        line(I1, I2);
        line(I1, E9);
        line(I2, E10);
    } else {
        if (x > 0) {
            arc(h, E7, I1, V3);
            arc(h, I2, E8, V3);
        } else {
            arc(h, E7, E8, V3);
        }
        arc(h, E10, E9, VR);
        if (x > 0) line(I1, I2);
        line(E7, E9);
        line(E8, E10);
    }
    closeGroup(g2);
    silhouette(g2);
    fixAll({g1, g2});
    // The boss's centre lines through its centre on the axis, as view 5 draws them.
    centreLine(E11, *V16 / 2 + 2, *V16 / 2 + 4, 2);
    frame.finish();
}

void IVSYSD5KT_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* V16, double* V11, double* V13, double* V22,
                     double* V24, double* V26, double* V23, double* V15, double* V14) {
    const double h = *V11 / 2, x = baseHalf(*V11, *V13, *V14);
    const bool sides = baseCutsSides(*V13, *V14);
    RaisedFrame frame(*W, *F);
    auto P = [R](double dx, double dy) { return at(*R, dx, dy); };
    const int32_t F3 = P(0, -*V13), F5 = P(-*V22, -*V24), F7 = P(*V23, -*V24), F11 = P(-h, -*V13), F12 = P(-h, 0),
                  F13 = P(h, -*V13), F14 = P(h, 0), F15 = P(0, *V15 - *V14);
    const int32_t VR = normalAt(*R), V3 = normalAt(F3), V5 = normalAt(F5), V7 = normalAt(F7), V15v = normalAt(F15);
    const int32_t I1 = x > 0 ? P(-x, -*V14) : 0, I2 = x > 0 ? P(x, -*V14) : 0;
    const int32_t g1 = openGroup();
    arc(h, F14, F12, VR);
    if (sides) {  // the straight sides end on the base
        line(I1, I2);
        line(I1, F12);
        line(I2, F14);
    } else if (x > 0) {
        arc(h, F11, I1, V3);
        arc(h, I2, F13, V3);
        line(I1, I2);
    } else {
        arc(h, F11, F13, V3);
    }
    if (!sides) {
        line(F11, F12);
        line(F13, F14);
    }
    closeGroup(g1);
    silhouette(g1);
    raiseLevel(1.0);
    // The boss on its axis V(15) above the base, where the side view, view 4 and the models have it.
    const int32_t g2 = openGroup();
    circle(*V16 / 2, V15v);
    closeGroup(g2);
    contourSilhouette(g2);
    // The pins at -V(22) and V(23) where they stand.
    const bool second = sd5HeadStands(*V11, *V13, *V14, *V24, *V26, -*V22),
               first = sd5HeadStands(*V11, *V13, *V14, *V24, *V26, *V23);
    std::vector<int32_t> pins;
    if (second) pins.push_back(circle(*V26 / 2, V5));
    if (first) pins.push_back(circle(*V26 / 2, V7));
    fixAll({g2, g1});
    if (!pins.empty()) fixAll(pins);
    centreLine(F15, *V16 / 2 + 2, *V16 / 2 + 2, 2);
    if (second) centreLine(F5, *V26 / 2 + 2, *V26 / 2 + 2, 2);
    if (first) centreLine(F7, *V26 / 2 + 2, *V26 / 2 + 2, 2);
    frame.finish();
}

void IVSYSD5KT_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* V16, double* V13, double* V11, double* V14,
                     double* V17, double* V19, double* V20, double* V22, double* V26, double* V25, double* V23,
                     double* V18, double* V24) {
    const char* routine = "IVSYSD5KT_VIEW6";
    const double x1 = bottomCrossing(routine, *V11, *V13, *V14, *V16).x, x2 = baseHalf(*V11, *V13, *V14);
    setDefaults(*F, *W);
    auto P = [R](double dx, double dy) { return at(*R, dx, dy); };
    const double xb = *V17 - *V19, d = *V16 / 2, p = *V26 / 2, xp = *V20 + *V25;
    const int32_t G7 = P(xb, d), G8 = P(*V17, d), G9 = P(*V17, -d), G10 = P(xb, -d);
    const std::vector<int32_t> pin1{P(*V20, *V22 + p), P(xp, *V22 + p), P(xp, *V22 - p), P(*V20, *V22 - p)},
        pin2{P(*V20, -*V23 + p), P(xp, -*V23 + p), P(xp, -*V23 - p), P(*V20, -*V23 - p)};
    const int32_t G19 = P(0, x1), G20 = P(xb, x1), G21 = P(xb, -x1), G22 = P(0, -x1), G23 = P(*V20, x1),
                  G24 = P(*V20, -x1), G25 = P(0, x2), G26 = P(*V20, x2), G27 = P(0, -x2), G28 = P(*V20, -x2),
                  G29 = P(xb - *V18, x1), G30 = P(xb - *V18, -x1), G31 = P(*V17 / 2, 0), G32 = P(xp / 2, *V22),
                  G33 = P(xp / 2, -*V23);
    const int32_t g1 = openGroup();
    const int32_t L1 = line(G7, G8), L2 = line(G8, G9), L3 = line(G9, G10), L4 = line(G10, G21), L5 = line(G19, G20),
                  L6 = line(G20, G7), L7 = line(G21, G22);
    line(G22, G19);
    (void)L2;
    filletIf(L5, L6, *V18);
    filletIf(L6, L1, *V18);
    filletIf(L3, L4, *V18);
    filletIf(L4, L7, *V18);
    closeGroup(g1);
    contourSilhouette(g1);
    // The second pin at V(22) and the first at -V(23) where they stand.
    const bool second = sd5HeadStands(*V11, *V13, *V14, *V24, *V26, -*V22),
               first = sd5HeadStands(*V11, *V13, *V14, *V24, *V26, *V23);
    const int32_t g2 = openGroup();
    if (second) closedLines(pin1);
    if (first) closedLines(pin2);
    line(G23, G24);
    setDefaultWidth(2);
    line(G24, G30);
    setDefaultWidth(1);
    // The base's edges; a body ending in its lower half circle has none, and those of a base
    // cutting the straight sides lie on the outline where the boss's circle crosses the sides.
    if (x2 > 0 && !(baseCutsSides(*V13, *V14) && x1 == x2)) {
        line(G25, G26);
        line(G27, G28);
    }
    setDefaultWidth(2);
    line(G29, G23);
    closeGroup(g2);
    fixAll({g1, g2});
    centreLine(G31, *V17 / 2 + 2, 0, 1);
    if (second) centreLine(G32, (*V20 + *V26) / 2 + 2, 0, 1);
    if (first) centreLine(G33, (*V20 + *V26) / 2 + 2, 0, 1);
}
