// IVSYFL1KT 2D views. The side views (2, and 3 with the claw ring turned by 30 degrees) build the
// upper half of the outline from the front face (x = 0) back to the claws and mirror it about the
// axis; the end views draw the largest circle with the holes on the pitch circle V30 and either
// six 20-degree sectors of the hub end (view 4) or the front ring's four ribs and four lobes
// (view 5).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fl.h"
#include "fl6.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;

constexpr double kPi = 3.1415927410125732;  // pi in single precision

double sinDeg(double a) { return std::sin(a * kDegToRad); }
double cosDeg(double a) { return std::cos(a * kDegToRad); }

struct Fl1Side {
    double V11, V15, V16, V17, V18, V21, V22, V23, V24, V27, V28, V29, V31, V32;
};

// The angle in degrees that the gap width V18 spans on a circle of diameter D.
double gapAngle(double V18, double D) { return V18 * 360 / (kPi * D); }

void sideView(int32_t R, int32_t W, int32_t F, const Fl1Side& v, bool turned) {
    setDefaults(F, W);
    const double aC = gapAngle(v.V18, v.V28) / 2, aB = gapAngle(v.V18, v.V17) / 2;
    const double base = turned ? 30 : 60;
    const double y6 = turned ? v.V28 / 2 * sinDeg(90 - aC) : v.V28 / 2;
    const double yA = v.V17 / 2 * sinDeg(base + aB), yB = v.V28 / 2 * sinDeg(base - aC);
    const double yC = v.V28 / 2 * sinDeg(base + aC);
    const double xC = -v.V22, xE = -v.V22 - v.V31;
    auto P = [R](double x, double y) { return at(R, x, y); };
    const int32_t P1 = P(xE, 0), L1 = draw2d::line(R, P1), P2 = P(-(v.V22 + v.V31) / 2, 0);
    std::vector<int32_t> upper{P(0, v.V11 / 2),
                               P(v.V32 / 2 - v.V22, v.V27 / 2),
                               P(xC, v.V27 / 2),
                               P(xC, y6),
                               P(xE, y6),
                               P(xE, yA),
                               P(xC, yA),
                               P(xC, yB),
                               P(xE, yB),
                               P(xE, v.V18 / 2),
                               turned ? P(xE, v.V24 / 2) : P(xC, v.V18 / 2)};
    // Pn of the outline is n - 2 of `outline`: P3 .. P13, then P14 .. P24 their mirror images.
    std::vector<int32_t> outline = upper;
    for (auto it = upper.rbegin(); it != upper.rend(); ++it) outline.push_back(mirror(*it, L1));
    auto Pn = [&outline](int n) { return outline.at(static_cast<size_t>(n - 3)); };
    const int32_t P3 = Pn(3), P4 = Pn(4);
    const int32_t L2 = draw2d::line(P(-v.V23, 0), P(-v.V23, v.V27 / 2)), L3 = draw2d::line(P3, P4);
    const int32_t P27 = draw2d::crossing(L2, L3), P28 = mirror(P27, L1);
    const int32_t P29 = P(0, v.V15 / 2), P30 = P(-v.V23, v.V15 / 2), P31 = P(-v.V23, v.V11 / 2), P32 = P(xC, yC),
                  P33 = P(xE, yC);
    const int32_t P34 = mirror(P29, L1), P35 = mirror(P30, L1), P36 = mirror(P31, L1), P37 = mirror(P32, L1),
                  P38 = mirror(P33, L1);
    const int32_t L4 = draw2d::line(P31, P27), L5 = draw2d::line(P28, P36);
    const int32_t P39 = P(0, v.V29 / 2), P40 = P(-v.V23, v.V29 / 2), P41 = P(xC, v.V21 / 2);
    const int32_t P42 = mirror(P39, L1), P43 = mirror(P40, L1), P44 = mirror(P41, L1);

    const int32_t G1 = draw2d::openGroup();
    std::vector<int32_t> ring = outline;
    ring.push_back(P3);
    int32_t n = static_cast<int32_t>(ring.size()), constr = kConstruction;
    PGNPTS(&n, ring.data(), &constr);
    closeGroup(G1);

    const int32_t G2 = draw2d::openGroup();
    draw2d::line(P4, Pn(23));
    draw2d::line(Pn(6), Pn(9));
    if (turned) {
        draw2d::line(Pn(10), Pn(17));
    } else {
        draw2d::line(Pn(10), Pn(13));
        draw2d::line(Pn(14), Pn(17));
    }
    draw2d::line(Pn(18), Pn(21));
    draw2d::line(P27, P28);
    draw2d::line(P29, P30);
    draw2d::line(P34, P35);
    const int32_t L14 = draw2d::line(P3, P31), L15 = draw2d::line(P36, Pn(24));
    draw2d::line(P32, P33);
    draw2d::line(P37, P38);
    draw2d::fillet(L14, L4, v.V16);
    draw2d::fillet(L5, L15, v.V16);
    const int32_t S1 = polygon({P39, P40, P41}), S2 = polygon({P42, P43, P44});
    restyle({S1, S2}, 2, 4);
    closeGroup(G2);

    centreLine(P2, 1.05 * (v.V22 + v.V31) / 2, 0, 1);
    silhouette(G1);
    fixAll({G1, G2});
}

// Draws `draw` turned by k * step degrees about the drawing normal for k = 1 .. count - 1, each
// turn taken back before the next (the first, unturned, is the caller's).
template <class Draw>
void turnedCopies(int32_t count, double step, Draw draw) {
    for (int32_t k = 1; k <= count - 1; ++k) {
        TurnSystem(step * k, 0, 0);
        draw();
        TurnSystem(-step * k, 0, 0);
    }
}

// The holes are V34 on the pitch circle: 360 / V34 degrees apart, the count truncated.
void checkFl1HoleCount(const char* routine, double V34) {
    if (!(V34 > 0)) Refuse(routine, "the hole count V34 = " + Num(V34) + " must be above 0 (360 / V34 is the pitch)");
}

// The flange's rim V27 notched by the holes V33 on V30 that reach past it, as the group of the
// rim: for each of the n holes, 360 / V34 degrees apart and the first on the vertical or (V35 = 1)
// half a pitch from it, the hole's arc within the flange between its crossings with the rim, then
// the rim's arc on to the next hole. Such holes are drawn with the rim alone.
bool fl1RimNotched(double V27, double V30, double V33) { return Fl6NotchOf(V27, V30, V33).cuts; }
int32_t fl1NotchedRim(int32_t R, double V27, double V30, double V33, double V34, double V35) {
    const double p = 360 / V34;
    const NotchedRim rim = NotchedRimPoints(R, V27, V30, V33, static_cast<int32_t>(V34), V35 == 1.0 ? p / 2 : 0, p);
    const int32_t g = draw2d::openGroup();
    NotchedRimArcs(rim);
    closeGroup(g);
    return g;
}

}  // namespace

NotchedRim NotchedRimPoints(int32_t R, double rim, double circle, double hole, int32_t n, double first, double pitch) {
    NotchedRim r;
    r.radius = rim / 2;
    const double alpha = Fl6NotchOf(rim, circle, hole).alpha * kDegToRad;
    for (int32_t k = 0; k < n; ++k) {
        const double a = first + k * pitch;
        TurnSystem(a, 0, 0);
        r.cw.push_back(at(R, r.radius * std::sin(alpha), r.radius * std::cos(alpha)));
        r.in.push_back(at(R, 0, circle / 2 - hole / 2));
        r.ccw.push_back(at(R, -r.radius * std::sin(alpha), r.radius * std::cos(alpha)));
        TurnSystem(-a, 0, 0);
    }
    r.normal = normalAt(R);
    return r;
}

std::vector<int32_t> NotchedRimArcs(const NotchedRim& rim) {
    std::vector<int32_t> arcs;
    for (size_t k = 0; k < rim.cw.size(); ++k) {
        arcs.push_back(arcThrough(rim.cw[k], rim.in[k], rim.ccw[k]));
        arcs.push_back(arc(rim.radius, rim.ccw[k], rim.cw[(k + 1) % rim.cw.size()], rim.normal));
    }
    return arcs;
}

void IVSYFL1KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V15, double* V16, double* V17,
                     double* V18, double* V21, double* V22, double* V23, double* V27, double* V28, double* V29,
                     double* V31, double* V32) {
    sideView(*R, *W, *F, {*V11, *V15, *V16, *V17, *V18, *V21, *V22, *V23, 0, *V27, *V28, *V29, *V31, *V32}, false);
}

void IVSYFL1KT_VIEW3(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V15, double* V16, double* V17,
                     double* V18, double* V21, double* V22, double* V23, double* V24, double* V27, double* V28,
                     double* V29, double* V31, double* V32) {
    sideView(*R, *W, *F, {*V11, *V15, *V16, *V17, *V18, *V21, *V22, *V23, *V24, *V27, *V28, *V29, *V31, *V32}, true);
}

void IVSYFL1KT_VIEW4_PART1(int32_t* R, int32_t* W, int32_t* F, double* phi, double* beta, double* V17, double* V18,
                           double* V20, double* V24, double* V25, double* V26, double* V28, double* V29, double* V36) {
    setDefaults(*F, *W);
    const double c = cosDeg(*phi / 2), s = sinDeg(*phi / 2);
    const int32_t O = *R, N1 = normalAt(O);
    auto P = [O](double x, double y) { return at(O, x, y); };
    // The sector's middle line, along which the gap's sides run in from 0.7 V(20), or from 0.7 V(28)
    // where that lies within the claws (the sides must cross the claws' arc).
    const double reach = 0.7 * *V20 > *V28 / 2 ? 0.7 * *V20 : 0.7 * *V28;
    const int32_t P1 = P(-s * reach, c * reach), L1 = draw2d::line(O, P1);
    const int32_t P2 = P(-s * *V25 / 2, c * *V25 / 2), N2 = normalAt(P2);
    const int32_t P3 = P(0, *V29 / 2), P4 = P(0, *V17 / 2), P5 = P(0, *V28 / 2), P6 = P(0, *V20 / 2);
    const int32_t P7 = mirror(P3, L1), P8 = mirror(P4, L1), P9 = mirror(P5, L1), P10 = mirror(P6, L1);
    // A gap bottom within the hub bore leaves the flange's bore round: the sector shows the claws'
    // gap alone, its sides from the bore out to the claws' arc.
    const bool bottom = *V20 > *V17;
    const int32_t K1 = arc(*V29 / 2, P3, P7, N1), K2 = arc(*V17 / 2, P4, P8, N1), K3 = arc(*V28 / 2, P5, P9, N1),
                  K4 = bottom ? arc(*V20 / 2, P6, P10, N1) : 0;
    // The spoke's side, a line through x = -V(24)/2 made long enough to reach the front ring's bore
    // where that lies past the gap bottom (the spoke then runs on behind the gap bottom's arc).
    const int32_t L2 = draw2d::line(P(-*V24 / 2, std::max(*V20, *V29) / 2), P(-*V24 / 2, 0));
    // The spokes run from the hub bore out to the front ring's bore: a front ring's bore within the
    // hub bore leaves them nothing to show from the claws' side (the front ring seen through the bore).
    // A spoke wider than the sector's chord on the hub bore (V24/2 at or past V17/2 sin phi) crosses
    // the bore beside the sector: its side enters the sector across the line at phi (the next spoke's
    // middle), and where that lies at or past the front ring's bore the sector shows no spoke side.
    const double side = *V24 / 2, sinPhi = sinDeg(*phi), cosPhi = cosDeg(*phi);
    const bool onBore = side < *V17 / 2 * sinPhi;
    const bool spokes = *V29 > *V17 && (onBore || side < *V29 / 2 * sinPhi);
    const int32_t LP = spokes && !onBore ? draw2d::line(O, P(-sinPhi * *V29 / 2, cosPhi * *V29 / 2)) : 0;
    const int32_t P11 = spokes ? draw2d::crossing(L2, onBore ? K2 : LP) : 0,
                  P12 = spokes ? draw2d::crossing(L2, K1) : 0, P13 = spokes ? mirror(P11, L1) : 0,
                  P14 = spokes ? mirror(P12, L1) : 0;
    const double gx = c * *V18 / 2, gy = s * *V18 / 2;
    const int32_t L3 = draw2d::line(at(P1, gx, gy), P(gx, gy));
    // A gap wider than the sector's chord on the hub bore (V18/2 at or past V17/2 sin phi/2) leaves
    // none of the bore beside it: its side enters the sector across the vertical, where it meets the
    // side of the gap before it.
    const bool gapOnBore = *V18 / 2 < *V17 / 2 * s;
    const int32_t L0 = gapOnBore ? 0 : draw2d::line(O, P5);
    const int32_t P15 = draw2d::crossing(L3, gapOnBore ? K2 : L0), P16 = draw2d::crossing(L3, K3),
                  P17 = bottom ? draw2d::crossing(L3, K4) : P16;
    const int32_t P18 = mirror(P17, L1), P19 = mirror(P16, L1), P20 = mirror(P15, L1);
    const double half = (*phi - *beta) / 2;
    const int32_t P21 = P(-sinDeg(half) * *V25 / 2, cosDeg(half) * *V25 / 2), P22 = mirror(P21, L1);
    const int32_t P23 = at(P2, s * 0.7 * *V36, -c * 0.7 * *V36), P24 = at(P2, -s * 0.7 * *V36, c * 0.7 * *V36);

    const int32_t G1 = draw2d::openGroup();
    circle(*V36 / 2, N2);
    arc(*V29 / 2, P3, P7, N1);
    if (spokes) {
        draw2d::line(P11, P12);
        draw2d::line(P13, P14);
    }
    const int32_t M1 = gapOnBore ? arc(*V17 / 2, P4, P15, N1) : 0, M2 = gapOnBore ? arc(*V17 / 2, P20, P8, N1) : 0;
    arc(*V28 / 2, P5, P16, N1);
    arc(*V28 / 2, P19, P9, N1);
    const int32_t M3 = bottom ? arc(*V20 / 2, P17, P18, N1) : 0, M4 = draw2d::line(P15, P17),
                  M5 = draw2d::line(P18, P20);
    if (gapOnBore) draw2d::fillet(M1, M4, *V26);
    if (bottom) {
        draw2d::fillet(M4, M3, *V26);
        draw2d::fillet(M3, M5, *V26);
    }
    if (gapOnBore) draw2d::fillet(M5, M2, *V26);
    const int32_t pitch = arc(*V25 / 2, P21, P22, N1), radial = draw2d::line(P24, P23);
    restyle({pitch, radial}, kCentreWidth, kCentreFont);
    closeGroup(G1);
    fix(G1);
}

void IVSYFL1KT_VIEW4(int32_t* R, int32_t* W, int32_t* F, double* V17, double* V18, double* V20, double* V24,
                     double* V25, double* V26, double* V27, double* V28, double* V29, double* V30, double* V33,
                     double* V34, double* V35, double* V36) {
    checkFl1HoleCount("IVSYFL1KT_VIEW4", *V34);
    setDefaults(*F, *W);
    const auto n = static_cast<int32_t>(*V34);
    const int32_t N1 = normalAt(*R);
    const bool rimNotched = fl1RimNotched(*V27, *V30, *V33);
    int32_t G1 = 0;
    if (rimNotched) {
        G1 = fl1NotchedRim(*R, *V27, *V30, *V33, *V34, *V35);
    } else {
        G1 = draw2d::openGroup();
        circle(*V27 / 2, N1);
        closeGroup(G1);
    }
    const int32_t G2 = draw2d::openGroup();
    circle(*V29 / 2, N1);
    closeGroup(G2);
    double phi = 20, beta = 20;
    auto sector = [&] { IVSYFL1KT_VIEW4_PART1(R, W, F, &phi, &beta, V17, V18, V20, V24, V25, V26, V28, V29, V36); };
    sector();
    turnedCopies(6, 20, sector);
    double pitch = 360 / *V34, span = 18;
    auto hole = [&] { PITCH_HOLE_VIEW_B(R, W, F, V30, &pitch, V33, V35, &span); };
    if (!rimNotched && !Fl1HolesPastRim(*V27, *V30, *V33)) {
        hole();
        turnedCopies(n, pitch, hole);
    }
    centreLine(*R, 1.05 * *V27 / 2, 1.05 * *V27 / 2, 2);
    silhouette({G1, G2});
    fix(G1);
}

void IVSYFL1KT_VIEW5(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V16, double* V23, double* V27, double* V29, double* V30, double* V32,
                     double* V33, double* V34, double* V35) {
    checkFl1HoleCount("IVSYFL1KT_VIEW5", *V34);
    setDefaults(*F, *W);
    const auto n = static_cast<int32_t>(*V34);
    const double rho1 = *V27 / 2 - (*V27 / 2 - *V11 / 2) * (*V32 / 2) / (*V32 / 2 + *V23);
    const int32_t O = *R, N1 = normalAt(O);
    auto P = [O](double x, double y) { return at(O, x, y); };
    const int32_t L1 = draw2d::line(P(0, *V27 / 2), P(0, -*V27 / 2));
    const int32_t P1 = P(*V27 / 2, 0), L2 = draw2d::line(P1, mirror(P1, L1));
    const int32_t C1 = circle(rho1, N1), C2 = circle(*V11 / 2, N1), C3 = circle(*V12 / 2, N1);
    // The crossings of a vertical line x = a and a horizontal line y = b with the circles Ca and
    // Cb (4 points), then their mirror images about L2 and L1 in the order of the view (16).
    auto mirrored16 = [&](double a, double b, int32_t Ca, int32_t Cb) {
        const int32_t vertical = draw2d::line(P(a, *V27 / 2), P(a, 0)),
                      horizontal = draw2d::line(P(*V27 / 2, b), P(0, b));
        std::vector<int32_t> q{draw2d::crossing(vertical, Ca), draw2d::crossing(vertical, Cb),
                               draw2d::crossing(horizontal, Ca), draw2d::crossing(horizontal, Cb)};
        for (int i : {2, 3, 0, 1}) q.push_back(mirror(q[static_cast<size_t>(i)], L2));
        for (int i : {6, 7, 4, 5, 2, 3, 0, 1}) q.push_back(mirror(q[static_cast<size_t>(i)], L1));
        return q;  // q[k - 1] is Qk (Tk)
    };
    const std::vector<int32_t> Q = mirrored16(*V15 / 2, *V15 / 2, C1, C2);
    // A chord circle V12 no smaller than the front ring V11 leaves the ring round, without notches.
    const bool notched = *V12 < *V11;
    const std::vector<int32_t> T = notched ? mirrored16(*V13 / 2, *V14 / 2, C2, C3) : std::vector<int32_t>{};
    auto t = [&T](int k) { return T.at(static_cast<size_t>(k - 1)); };

    const bool rimNotched = fl1RimNotched(*V27, *V30, *V33);
    int32_t G1 = 0;
    if (rimNotched) {
        G1 = fl1NotchedRim(O, *V27, *V30, *V33, *V34, *V35);
    } else {
        G1 = draw2d::openGroup();
        circle(*V27 / 2, N1);
        closeGroup(G1);
    }
    const int32_t G2 = draw2d::openGroup();
    circle(*V29 / 2, N1);
    closeGroup(G2);
    const int32_t G3 = draw2d::openGroup();
    circle(rho1, N1);
    for (size_t k = 0; k < 16; k += 2) draw2d::line(Q[k], Q[k + 1]);
    const double r11 = *V11 / 2, r12 = *V12 / 2;
    if (!notched) circle(r11, N1);
    const std::vector<int32_t> chain =
        !notched
            ? std::vector<int32_t>{}
            : std::vector<int32_t>{arc(r11, t(1), t(15), N1),  draw2d::line(t(15), t(16)), arc(r12, t(16), t(14), N1),
                                   draw2d::line(t(14), t(13)), arc(r11, t(13), t(11), N1), draw2d::line(t(11), t(12)),
                                   arc(r12, t(12), t(10), N1), draw2d::line(t(10), t(9)),  arc(r11, t(9), t(7), N1),
                                   draw2d::line(t(7), t(8)),   arc(r12, t(8), t(6), N1),   draw2d::line(t(6), t(5)),
                                   arc(r11, t(5), t(3), N1),   draw2d::line(t(3), t(4)),   arc(r12, t(4), t(2), N1),
                                   draw2d::line(t(2), t(1))};
    for (size_t k = 0; k < chain.size(); ++k) draw2d::fillet(chain[k], chain[(k + 1) % chain.size()], *V16);
    closeGroup(G3);

    double pitch = 360 / *V34;
    auto hole = [&] { PITCH_HOLE_VIEW(R, W, F, V30, &pitch, V33, V35); };
    if (!rimNotched && !Fl1HolesPastRim(*V27, *V30, *V33)) {
        hole();
        turnedCopies(n, pitch, hole);
    }
    centreLine(O, 1.05 * *V27 / 2, 1.05 * *V27 / 2, 2);
    silhouette({G1, G2});
    fixAll({G1, G2, G3});
}

}  // namespace tivrend::sy
