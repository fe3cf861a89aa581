// IVTEFU3KT: the end views along the shaft axis, from the shaft end (4) and from the far end (5,
// with its size-100 form). x runs across the unit, y up, the axis at REF; the foot underside lies
// at y = -V(67).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtean_housing_views.h"
#include "ivtefu3kt.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/math.h"
#include "tivrend/shared2d.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

// The housing section seen end-on with its foot, the foot holes, the bands and the cambered top;
// the bands' and the top's inner ends at x = +-inner. A name with m is the image in the band's
// mid-line, with a trailing underscore the image in the vertical axis MV.
struct EndSection {
    int32_t MV, BA, BB, M1, C2, O[8], O_[8], H, H_, Hc[4], Hc_[4];
    int32_t L1, L2, L1m, L2m, U1, U2, U1m, U2m, L1_, L2_, L1m_, L2m_, U1_, U2_, U1m_, U2m_;
    int32_t T1, T2, T1_, T2_, K1, K1_;
    // The line the bands' top ends on at T2: up the side face to O6, up the top chamfer to O7,
    // or along the top to M1; the fillet's radius at T2 (none on the top, met in a thin edge).
    int32_t T2end, T2end_;
    double T2fillet;
    bool throughTop;  // the notch runs out through the top: no bands' top line T1-T2
};

EndSection endSection(int32_t P, const Values& V) {
    EndSection e{};
    e.M1 = at(P, 0, V(68) - V(67));
    const int32_t M2 = at(P, 0, -V(67));
    e.MV = line(e.M1, M2);
    e.C2 = at(P, 0, V(68) / 2 - V(67));
    const int32_t A1 = at(P, V(28) / 2, V(31) / 2 - V(32)), A3 = at(P, V(28) / 2, -V(32) - V(30) - V(29) / 2);
    e.BA = line(A1, mirror(A1, e.MV));
    e.BB = line(A3, mirror(A3, e.MV));
    const double ox[8] = {0, V(58) / 2 - V(55), V(58) / 2, V(11) / 2, V(11) / 2, V(28) / 2, V(28) / 2, V(17) / 2};
    const double oy[8] = {
        0, V(55) - V(67), -V(67), -V(67), V(64) - V(67), V(64) - V(67), sideFacesEnd(V) - V(67), V(68) - V(67)};
    for (int i = 1; i <= 7; ++i) e.O[i] = at(P, ox[i], oy[i]);
    for (int i = 7; i >= 1; --i) e.O_[i] = mirror(e.O[i], e.MV);
    e.H = at(P, V(36) / 2, V(64) / 2 - V(67));
    e.H_ = mirror(e.H, e.MV);
    return e;
}

// The hole corners, the band ends and the top's end, made after what a view places between.
void endSectionRest(EndSection& e, int32_t P, const Values& V, double inner) {
    const double hx[4] = {-V(70) / 2, V(70) / 2, -V(70) / 2, V(70) / 2},
                 hy[4] = {V(64) / 2, V(64) / 2, -V(64) / 2, -V(64) / 2};
    for (int i = 0; i < 4; ++i) e.Hc[i] = at(e.H, hx[i], hy[i]);
    for (int i = 0; i < 4; ++i) e.Hc_[i] = mirror(e.Hc[i], e.MV);
    const int32_t BA = e.BA, BB = e.BB;
    const double taper = V(35) * TanDeg(V(33)), lower = -V(32) - V(30) - V(29);
    e.L1 = at(P, inner, lower);
    e.L2 = at(P, V(28) / 2, lower - taper);
    e.L1m = mirror(e.L1, BB);
    e.L2m = mirror(e.L2, BB);
    e.U1 = at(P, inner, -V(32));
    e.U2 = at(P, V(28) / 2, -V(32) - taper);
    e.U1m = mirror(e.U1, BA);
    e.U2m = mirror(e.U2, BA);
    e.L2_ = mirror(e.L2, e.MV);
    e.L1_ = mirror(e.L1, e.MV);
    e.L2m_ = mirror(e.L2m, e.MV);
    e.L1m_ = mirror(e.L1m, e.MV);
    e.U2_ = mirror(e.U2, e.MV);
    e.U1_ = mirror(e.U1, e.MV);
    e.U2m_ = mirror(e.U2m, e.MV);
    e.U1m_ = mirror(e.U1m, e.MV);
    const BandTop b = bandTop(V, inner, sideFacesEnd(V) - V(67), V(68) - V(67));
    // A notch running out through the top has no bands' top: its inner line ends on the top.
    e.throughTop = b.throughTop;
    e.T1 = at(P, inner, b.throughTop ? b.y : V(45));
    e.T2 = b.onChamfer ? at(P, b.z, b.y) : at(P, V(28) / 2, V(45) + V(35) * TanDeg(V(46)));
    // A bands' top ending on the top itself (past its edge, or where the top cuts the boss edges
    // off) meets it in a thin edge, too sharp to round; the top runs on to the middle.
    e.T2end = b.onTop ? e.M1 : b.onChamfer ? e.O[7] : e.O[6];
    e.T2end_ = b.onTop ? e.M1 : b.onChamfer ? e.O_[7] : e.O_[6];
    e.T2fillet = b.onTop ? 0 : V(51);
    // The fillet at T2 touches the bands' top and the line it ends on r / tan(a/2) from T2, a the
    // angle between them: where either is shorter, the fillet would run past its end (over the
    // side face's end onto the chamfer), and the corner stays sharp, as the models build it.
    const double t2z = b.onChamfer ? b.z : V(28) / 2, t2y = b.onChamfer ? b.y : V(45) + V(35) * TanDeg(V(46));
    const double endZ = b.onChamfer ? V(17) / 2 : V(28) / 2,
                 endY = b.onChamfer ? V(68) - V(67) : sideFacesEnd(V) - V(67);
    const double az = inner - t2z, ay = V(45) - t2y, bz = endZ - t2z, by = endY - t2y;
    const double la = std::hypot(az, ay), lb = std::hypot(bz, by);
    if (e.T2fillet > 0 && la > 0 && lb > 0) {
        const double half = std::acos(std::clamp((az * bz + ay * by) / (la * lb), -1.0, 1.0)) / 2;
        const double reach = e.T2fillet / std::tan(half);
        if (!(reach < la && reach < lb)) e.T2fillet = 0;
    }
    e.T2_ = mirror(e.T2, e.MV);
    e.T1_ = mirror(e.T1, e.MV);
    e.K1 = at(P, V(28) / 2, V(18) - V(67));
    e.K1_ = mirror(e.K1, e.MV);
}

// Group A: the outline with the recess of the foot underside.
int32_t fu3Outline(const EndSection& e, const Values& V) {
    const int32_t g = openGroup();
    polygon({e.O_[3], e.O_[2], e.O_[1], e.O[1], e.O[2], e.O[3]});
    // The top runs from the side faces' ends O6 over the chamfers O6-O7 to the middle, or straight
    // on where it cuts the boss edges off.
    const bool cut = topCutsBossEdges(V);
    const auto topSide = [&](int32_t end, int32_t edge) { line(end, cut ? e.M1 : edge); };
    // The foot as wide as the housing (V(11) = V(28)): its side runs straight on up the housing's.
    if (std::fabs(V(11) - V(28)) <= kKernelTolerance) {
        line(e.O[3], e.O[6]);
        topSide(e.O[6], e.O[7]);
        if (!cut) line(e.O[7], e.M1);
        topSide(e.O_[6], e.O_[7]);
        line(e.O_[3], e.O_[6]);
        if (!cut) line(e.O_[7], e.M1);
        closeGroup(g);
        return g;
    }
    const int32_t a1 = line(e.O[3], e.O[4]), a2 = line(e.O[4], e.O[5]), a3 = line(e.O[5], e.O[6]);
    topSide(e.O[6], e.O[7]);
    if (!cut) line(e.O[7], e.M1);
    topSide(e.O_[6], e.O_[7]);
    const int32_t a7 = line(e.O_[5], e.O_[6]), a8 = line(e.O_[4], e.O_[5]), a9 = line(e.O_[3], e.O_[4]);
    if (!cut) line(e.O_[7], e.M1);
    fillet(a1, a2, V(51));
    fillet(a2, a3, V(51));
    fillet(a8, a7, V(51));
    fillet(a9, a8, V(51));
    closeGroup(g);
    return g;
}

void footHoleLines(const EndSection& e, const Values& V) {
    if (fu3FootHolesOffPlates(V)) return;  // left out
    restyle({line(e.Hc[1], e.Hc[3]), line(e.Hc[0], e.Hc[2]), line(e.Hc_[0], e.Hc_[2]), line(e.Hc_[1], e.Hc_[3])}, 3, 4);
}

// The pieces of the line from A to B (their places (ax, ay) and (bx, by) about P) outside the
// circle of radius rf about P: the line itself where it does not run into the circle.
std::vector<std::pair<int32_t, int32_t>> outsideFlange(int32_t P, int32_t A, int32_t B, double ax, double ay, double bx,
                                                       double by, double rf) {
    // The line's points A + t (B - A) within the circle: t from t0 to t1.
    const double dx = bx - ax, dy = by - ay, qa = dx * dx + dy * dy, qb = ax * dx + ay * dy;
    const double disc = qb * qb - qa * (ax * ax + ay * ay - rf * rf);
    const double root = disc > 0 ? std::sqrt(disc) : 0;
    const double t0 = (-qb - root) / qa, t1 = (-qb + root) / qa;
    if (!(disc > 0) || t1 <= kKernelTolerance || t0 >= 1 - kKernelTolerance) return {{A, B}};
    std::vector<std::pair<int32_t, int32_t>> pieces;
    if (t0 > kKernelTolerance) pieces.push_back({A, at(P, ax + t0 * dx, ay + t0 * dy)});
    if (t1 < 1 - kKernelTolerance) pieces.push_back({at(P, ax + t1 * dx, ay + t1 * dy), B});
    return pieces;
}

// What the output flange ahead of the housing hides in the shaft-end view: the disc of radius rf
// about P (rf = 0 where the view has no flange). A line is drawn as its pieces outside it, their
// points made first (clip, before the group that draws them: a point made inside a group would be
// drawn with it); draw returns the pieces that end at the line's start and end (0 where that end
// lies under the disc).
struct FlangeDisc {
    int32_t P;
    double rf;
    struct Clipped {
        int32_t A, B;
        std::vector<std::pair<int32_t, int32_t>> pieces;
    };
    struct Drawn {
        int32_t atStart = 0, atEnd = 0;
    };
    Clipped clip(int32_t A, int32_t B) const {
        if (rf <= 0) return {A, B, {{A, B}}};
        const auto [ax, ay] = offsetFrom(A, P);
        const auto [bx, by] = offsetFrom(B, P);
        return {A, B, outsideFlange(P, A, B, ax, ay, bx, by, rf)};
    }
    static Drawn draw(const Clipped& c) {
        Drawn d;
        for (auto [a, b] : c.pieces) {
            const int32_t l = line(a, b);
            if (a == c.A) d.atStart = l;
            if (b == c.B) d.atEnd = l;
        }
        return d;
    }
};

// The face plug as the hexagon end view draws it (three circles of diameters D2, the hexagon's
// corners and D1 about (zx, zy) from P, the hexagon S across flats, corner up) where the flange's
// disc covers part of it: each circle as its arc outside the disc, each hexagon side as its pieces
// outside it, one group.
int32_t plugOutsideDisc(const FlangeDisc& disc, double zx, double zy, double D1, double D2, double S) {
    const double R = (S / 2) / kHalfSqrt3, d = std::hypot(zx, zy), rf = disc.rf;
    // Points and the circles' normal first, outside the group.
    const int32_t normal = normalAt(at(disc.P, zx, zy));
    std::vector<std::array<int32_t, 3>> arcs;
    std::vector<double> circles;
    for (double radius : {D2 / 2, R, D1 / 2}) {
        if (d - radius >= rf || radius >= d + rf) {
            circles.push_back(radius);
        } else if (d + radius > rf) {
            // The circle meets the disc's edge at +-c about the direction from Z back to P.
            const double c = std::acos(std::clamp((d * d + radius * radius - rf * rf) / (2 * d * radius), -1.0, 1.0));
            const double away = std::atan2(zy, zx), reach = std::numbers::pi - c;
            auto on = [&](double t) { return at(disc.P, zx + radius * std::cos(t), zy + radius * std::sin(t)); };
            arcs.push_back({on(away - reach), on(away), on(away + reach)});
        }  // else wholly under the disc
    }
    const double corner[6][2] = {{0, R},  {-R * kHalfSqrt3, R / 2}, {-R * kHalfSqrt3, -R / 2},
                                 {0, -R}, {R * kHalfSqrt3, -R / 2}, {R * kHalfSqrt3, R / 2}};
    int32_t h[6];
    for (int i = 0; i < 6; ++i) h[i] = at(disc.P, zx + corner[i][0], zy + corner[i][1]);
    std::vector<FlangeDisc::Clipped> sides;
    for (int i = 0; i < 6; ++i) sides.push_back(disc.clip(h[i], h[(i + 1) % 6]));
    const int32_t g = openGroup();
    for (double radius : circles) circle(radius, normal);
    for (const auto& a : arcs) arcThrough(a[0], a[1], a[2]);
    for (const auto& side : sides) FlangeDisc::draw(side);
    closeGroup(g);
    return g;
}

// The band edges but the outer ones of the lower band's right end and of the top, each drawn by
// `draw` (from, to).
template <typename Draw>
void bandLines(const EndSection& e, Draw draw) {
    draw(e.L1m, e.L2m);
    draw(e.U2, e.U1);
    draw(e.U1m, e.U2m);
    draw(e.L2_, e.L1_);
    draw(e.L1m_, e.L2m_);
    draw(e.U2_, e.U1_);
    draw(e.U1m_, e.U2m_);
}

void centreLines(int32_t P, const EndSection& e, const Values& V) {
    centreLine(P, 1.05 * V(28) / 2, 0, 1);
    centreLine(e.C2, 0, 1.05 * V(68) / 2, 3);
    if (fu3FootHolesOffPlates(V)) return;  // the foot holes left out
    centreLine(e.H, 0, 1.3 * V(64) / 2, 3);
    centreLine(e.H_, 0, 1.3 * V(64) / 2, 3);
}

// The size-100 boss on the side at x = sign (inner .. V(82)): a two-line group whose contour
// with the other two lines is a drawn silhouette one level up.
int32_t sizeHundredBoss(int32_t P, const Values& V, double sign, double inner) {
    const double foot = V(64) - V(67), top = V(80) - V(67);
    const int32_t W1 = at(P, sign * inner, foot), W2 = at(P, sign * V(82), foot), W3 = at(P, sign * V(82), top),
                  W4 = at(P, sign * inner, top + (V(82) - inner) * TanDeg(V(79)));
    raiseLevel(1);
    const int32_t g = openGroup();
    int32_t edges[4] = {line(W4, W3), line(W3, W2), 0, 0};
    closeGroup(g);
    edges[2] = line(W2, W1);
    edges[3] = line(W1, W4);
    int32_t four = 4, constr = kConstruction;
    silhouette(CTRGEN(&four, edges, &constr));
    return g;
}

// The octagonal boss about the shaft end, its edge lines filleted to the flange circle.
struct ShaftBoss {
    int32_t S1, S4, S6, S7, S1_, S4_, S6_, S7_, S1h, S4h, S6h, S7h, S1_h, S4_h, S6_h, S7_h;
    int32_t R[8];
    int32_t up, down;
    // The boss's flats and the edges between them, each as the pieces left outside the flange's
    // circle: the flange ahead of the boss hides what lies within it.
    std::vector<std::pair<int32_t, int32_t>> edges[8];
};

ShaftBoss shaftBoss(int32_t P, const Values& V, int32_t MV, int32_t MH) {
    ShaftBoss b{};
    b.up = normalAt(P, 1);
    b.down = normalAt(P, -1);
    const double rf = V(22) / 2, c45 = std::cos(45 * kDegToRad) * rf;
    b.S1 = at(P, V(20) / 2, V(19) / 2);
    const int32_t S2 = at(P, V(20) / 2, 0), S3 = at(P, c45, c45);
    b.S4 = at(P, V(19) / 2, V(20) / 2);
    const int32_t S5 = at(P, 0, V(20) / 2);
    const int32_t CS = circle(rf, b.up);
    b.S6 = crossing(line(b.S1, S2), CS);
    b.S7 = crossing(line(b.S4, S5), CS);
    b.S1_ = mirror(b.S1, MV);
    b.S6_ = mirror(b.S6, MV);
    const int32_t S3_ = mirror(S3, MV);
    b.S7_ = mirror(b.S7, MV);
    b.S4_ = mirror(b.S4, MV);
    b.S4_h = mirror(b.S4_, MH);
    b.S7_h = mirror(b.S7_, MH);
    const int32_t S3_h = mirror(S3_, MH);
    b.S6_h = mirror(b.S6_, MH);
    b.S1_h = mirror(b.S1_, MH);
    b.S1h = mirror(b.S1, MH);
    b.S6h = mirror(b.S6, MH);
    const int32_t S3h = mirror(S3, MH);
    b.S7h = mirror(b.S7, MH);
    b.S4h = mirror(b.S4, MH);
    b.R[0] = arc(rf, b.S6, S3, b.down);
    b.R[1] = arc(rf, b.S7, S3, b.up);
    b.R[2] = arc(rf, b.S7h, S3h, b.down);
    b.R[3] = arc(rf, b.S6h, S3h, b.up);
    b.R[4] = arc(rf, b.S6_h, S3_h, b.down);
    b.R[5] = arc(rf, b.S7_h, S3_h, b.up);
    b.R[6] = arc(rf, b.S7_, S3_, b.down);
    b.R[7] = arc(rf, b.S6_, S3_, b.up);
    // The flats V(20) long at V(19)/2 about the axis, then the edges between them.
    const double a = V(20) / 2, c = V(19) / 2;
    b.edges[0] = outsideFlange(P, b.S1_, b.S1, -a, c, a, c, rf);
    b.edges[1] = outsideFlange(P, b.S4, b.S4h, c, a, c, -a, rf);
    b.edges[2] = outsideFlange(P, b.S4_h, b.S4_, -c, -a, -c, a, rf);
    b.edges[3] = outsideFlange(P, b.S1h, b.S1_h, a, -c, -a, -c, rf);
    b.edges[4] = outsideFlange(P, b.S1, b.S4, a, c, c, a, rf);
    b.edges[5] = outsideFlange(P, b.S4h, b.S1h, c, -a, a, -c, rf);
    b.edges[6] = outsideFlange(P, b.S1_h, b.S4_h, -a, -c, -c, -a, rf);
    b.edges[7] = outsideFlange(P, b.S4_, b.S1_, -c, a, -a, c, rf);
    return b;
}

// Where the flange buries the boss, its flats' lines never reach the flange's circle: only the
// normals of the circles about the shaft end are made.
ShaftBoss buriedShaftBoss(int32_t P) {
    ShaftBoss b{};
    b.up = normalAt(P, 1);
    b.down = normalAt(P, -1);
    return b;
}

void drawShaftBoss(const ShaftBoss& b, const Values& V) {
    auto edge = [](const std::vector<std::pair<int32_t, int32_t>>& pieces) {
        for (auto [A, B] : pieces) restyle({line(A, B)}, 2, 1);
    };
    edge(b.edges[0]);
    const int32_t k1 = line(b.S1, b.S6), k8 = line(b.S1_, b.S6_);
    edge(b.edges[1]);
    const int32_t k2 = line(b.S4, b.S7), k3 = line(b.S4h, b.S7h);
    edge(b.edges[2]);
    const int32_t k7 = line(b.S4_, b.S7_), k6 = line(b.S4_h, b.S7_h);
    edge(b.edges[3]);
    const int32_t k5 = line(b.S1_h, b.S6_h), k4 = line(b.S1h, b.S6h);
    for (int i = 4; i < 8; ++i) edge(b.edges[i]);
    const int32_t k[8] = {k1, k2, k3, k4, k5, k6, k7, k8};
    for (int i = 0; i < 8; ++i) fillet(k[i], b.R[i], V(54));
}

}  // namespace

void IVTEFU3KT_VIEW4(int32_t* ref, int32_t* width, int32_t* font, const Values& V) {
    // The flange holes are 360/V(65) apart: a count of 0 or less gives no pitch.
    const bool flangeHoles = V(73) == 1.0;
    if (flangeHoles && !(V(65) > 0))
        Refuse("IVTEFU3KT_VIEW4", "the hole count V(65) = " + Num(V(65)) + " is not above 0");
    setDefaults(*font, *width);
    HiddenLines hidden;
    double level = 0;
    const int32_t P = *ref;
    EndSection e = endSection(P, V);
    endSectionRest(e, P, V, V(83) / 2);
    // The foot's slanted edge with the band along it, on both sides.
    const int32_t F0 = at(P, V(23) / 2, -V(67));
    const double ca = std::cos(V(26) * kDegToRad), sa = std::sin(V(26) * kDegToRad);
    const int32_t F1 = at(F0, -V(24) * ca, V(24) * sa), LF0 = line(F0, F1);
    const int32_t F2 = at(P, 0, V(64) - V(67)), LFT = line(e.Hc[0], F2);
    const double bx = V(25) / 2 * std::cos((90 - V(26)) * kDegToRad),
                 by = V(25) / 2 * std::sin((90 - V(26)) * kDegToRad);
    const int32_t F3 = at(F1, bx, by), F4 = at(F0, bx, by), LF34 = line(F3, F4);
    const int32_t F5 = crossing(LFT, LF34);
    const int32_t F3m = mirror(F3, LF0), F4m = mirror(F4, LF0), LF34m = line(F3m, F4m);
    const int32_t LO3 = line(e.O[3], e.O_[3]), F6 = crossing(LO3, LF34m);
    const int32_t F5_ = mirror(F5, e.MV), F3_ = mirror(F3, e.MV), F3m_ = mirror(F3m, e.MV), F6_ = mirror(F6, e.MV);
    const int32_t Q0 = at(P, V(28) / 2, 0), MH = line(Q0, mirror(Q0, e.MV));
    const int32_t Z = at(P, -V(60), V(59));
    const ShaftBoss boss = fu3RibsInFlange(V) ? buriedShaftBoss(P) : shaftBoss(P, V, e.MV, MH);
    const int32_t LT2 = line(e.T2, e.T2end), LT2_ = line(e.T2_, e.T2end_);

    const bool hundred = V(75) == 100.0;
    int32_t D = 0;
    if (hundred) {
        D = sizeHundredBoss(P, V, 1, V(83) / 2);
        level += 1;
    }
    level += 1;
    raiseLevel(1);
    const int32_t A = fu3Outline(e, V);
    // The output flange ahead of the housing hides the housing's lines within its circle.
    const FlangeDisc disc{P, V(22) / 2};
    const FlangeDisc::Clipped cLeft = disc.clip(e.L1_, e.T1_), cRight = disc.clip(hundred ? e.L1m : e.L1, e.T1);
    const FlangeDisc::Clipped cEnd = disc.clip(e.L2, e.L1);
    std::vector<FlangeDisc::Clipped> cBands;
    bandLines(e, [&](int32_t a, int32_t b) { cBands.push_back(disc.clip(a, b)); });
    const FlangeDisc::Clipped cTop = disc.clip(e.T1, e.T2), cTop_ = disc.clip(e.T1_, e.T2_);
    const FlangeDisc::Clipped cFeet = disc.clip(e.O[6], e.O_[6]), cStep = disc.clip(e.K1, e.K1_);
    const int32_t B = openGroup();
    const int32_t eLeft = FlangeDisc::draw(cLeft).atEnd;
    footHoleLines(e, V);
    const int32_t eRight = FlangeDisc::draw(cRight).atEnd;
    if (!hundred) FlangeDisc::draw(cEnd);
    for (const auto& c : cBands) FlangeDisc::draw(c);
    FlangeDisc::Drawn top, top_;
    if (!e.throughTop) top = FlangeDisc::draw(cTop), top_ = FlangeDisc::draw(cTop_);
    // A corner under the flange is hidden with its fillet (a line's end there is 0: none).
    if (!e.throughTop) {
        fillet(eRight, top.atStart, V(51));
        fillet(eLeft, top_.atStart, V(51));
    }
    // The foot edge's top runs in from the holes' inner edges, or where they are left out (beside
    // the foot) from the housing's side, the foot's top beyond drawn by the outline.
    const bool beside = fu3FootHolesOffPlates(V);
    for (auto [Fa, Fb, Fc, Fd, Hcorner] : {std::tuple{F5, F3, F3m, F6, beside ? e.O[5] : e.Hc[0]},
                                           std::tuple{F5_, F3_, F3m_, F6_, beside ? e.O_[5] : e.Hc_[0]}}) {
        line(Hcorner, Fa);
        // A band of no width (V(25) = 0) is none: the edge runs on without its corners' fillets.
        const int32_t s1 = line(Fa, Fb), s2 = line(Fb, Fc), s3 = line(Fc, Fd);
        const double bandFillet = V(25) > 0 ? V(27) : 0;
        fillet(s1, s2, bandFillet);
        fillet(s2, s3, bandFillet);
    }
    // Ribs starting at or behind the face lie within the housing, ribs within the flange in it: no
    // boss stands ahead of the face beside the flange.
    if (fu3RibsShown(V)) drawShaftBoss(boss, V);
    // The output side within the housing shows neither the flange's nor the shaft's circle.
    const bool output = !fu3OutputInHousing(V);
    if (output) circle(V(22) / 2, boss.up);
    // A shaft of no diameter or of no length has no end circle.
    if (output && V(21) != 0 && fu3ShaftHasLength(V)) circle(V(21) / 2, boss.up);
    if (!e.throughTop) {
        fillet(top.atEnd, LT2, e.T2fillet);
        fillet(top_.atEnd, LT2_, e.T2fillet);
    }
    if (!topCutsBossEdges(V)) FlangeDisc::draw(cFeet);  // the chamfers' feet, unless the top runs there
    FlangeDisc::draw(cStep);
    closeGroup(B);

    int32_t C = 0, plugAt = Z, noCentreLines = 0;
    double d1 = 1.25 * V(61), d2 = 0.0001, across = 0.65 * V(61);
    // A face plug off the face, or wholly in the bands' notch, is left out, as the models leave it.
    // The flange ahead of the face hides the plug where it covers it.
    const double plugReach = std::hypot(V(60), V(59)) - std::max(d1 / 2, (across / 2) / kHalfSqrt3);
    if (!fu3FacePlugOffFace(V) && !fu3FacePlugInNotch(V)) {
        if (plugReach < disc.rf - kKernelTolerance)
            C = plugOutsideDisc(disc, -V(60), V(59), d1, d2, across);
        else
            HEX_END_VIEW_3CIR(&d1, &d2, &across, &plugAt, &noCentreLines, font, width, width, &C);
    }
    if (flangeHoles) pitchHoles(P, width, font, {V(65), V(72), V(66), V(74)}, true);
    centreLines(P, e, V);
    silhouette(A);
    std::vector<int32_t> groups{A, B};
    if (C != 0) groups.push_back(C);
    if (hundred) groups.push_back(D);
    fixAll(groups);
    hidden.restore();
    raiseLevel(-level);
}

namespace {

void farEndView(int32_t* ref, int32_t* width, int32_t* font, const Values& V, bool variant) {
    setDefaults(*font, *width);
    std::optional<HiddenLines> hidden;
    if (variant) hidden.emplace();
    const int32_t P = *ref;
    const double inner = variant ? V(83) / 2 : V(12) / 2;
    EndSection e = endSection(P, V);
    const double side = V(13) / 2 - V(15) / 2;
    const int32_t G0 = at(P, 0, -V(16)), G1 = at(P, V(14) / 2, -V(16)), G2 = at(P, V(12) / 2, -V(16) + side),
                  G3 = at(P, V(12) / 2, V(13) - V(16) - side), G4 = at(P, V(14) / 2, V(13) - V(16)),
                  G5 = at(P, 0, V(13) - V(16));
    const int32_t G4_ = mirror(G4, e.MV), G3_ = mirror(G3, e.MV), G2_ = mirror(G2, e.MV), G1_ = mirror(G1, e.MV);
    endSectionRest(e, P, V, inner);
    const int32_t LT2_ = line(e.T2_, e.T2end_);
    const int32_t LG1_ = variant ? 0 : line(G2_, e.T1_), LG1 = variant ? 0 : line(G2, e.T1);
    const int32_t LT2 = line(e.T2, e.T2end);

    double level = 0;
    int32_t D = 0;
    const bool hundred = variant && V(75) == 100.0;
    if (hundred) {
        D = sizeHundredBoss(P, V, -1, V(12) / 2);
        level += 1;
    }
    if (variant) {
        level += 1;
        raiseLevel(1);
    }
    // First holes notching the foot's far end open its end face: the notches' sides run up it.
    std::vector<std::pair<int32_t, int32_t>> notchSides;
    if (notchesFootEnd(V)) {
        const double half = footEndNotch(V).half;
        for (double z : {V(36) / 2 - half, V(36) / 2 + half, -V(36) / 2 + half, -V(36) / 2 - half})
            notchSides.push_back({at(P, z, -V(67)), at(P, z, V(64) - V(67))});
    }
    const int32_t A = fu3Outline(e, V);
    const int32_t B = openGroup();
    for (const auto& [bottom, top] : notchSides) line(bottom, top);
    const int32_t octagon[11] = {G5, G4, G3, G2, G1, G0, G1_, G2_, G3_, G4_, G5};
    for (int i = 5; i > 0; --i) line(octagon[i], octagon[i - 1]);
    for (int i = 5; i < 10; ++i) line(octagon[i], octagon[i + 1]);
    footHoleLines(e, V);
    line(e.L2, e.L1);
    bandLines(e, [](int32_t a, int32_t b) { line(a, b); });
    const int32_t top = e.throughTop ? 0 : line(e.T1, e.T2), top_ = e.throughTop ? 0 : line(e.T1_, e.T2_);
    if (!topCutsBossEdges(V)) line(e.O[6], e.O_[6]);  // the chamfers' feet, unless the top runs there
    line(e.K1, e.K1_);
    if (e.throughTop) {
        if (variant) line(e.L1_, e.T1_), line(e.L1, e.T1);
    } else if (variant) {
        const int32_t left = line(e.L1_, e.T1_), right = line(e.L1, e.T1);
        fillet(right, top, V(51));
        fillet(top, LT2, e.T2fillet);
        fillet(left, top_, V(51));
        fillet(top_, LT2_, e.T2fillet);
    } else {
        fillet(LG1, top, V(51));
        fillet(top, LT2, e.T2fillet);
        fillet(LG1_, top_, V(51));
        fillet(top_, LT2_, e.T2fillet);
    }
    closeGroup(B);
    centreLines(P, e, V);
    silhouette(A);
    std::vector<int32_t> groups{A, B};
    if (hundred) groups.push_back(D);
    fixAll(groups);
    if (hidden) {
        hidden->restore();
        raiseLevel(-level);
    }
}

}  // namespace

void IVTEFU3KT_VIEW5(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    farEndView(ref, width, font, v, false);
}
void IVTEFU3KT_VIEW5_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    farEndView(ref, width, font, v, true);
}

}  // namespace tivrend::te
