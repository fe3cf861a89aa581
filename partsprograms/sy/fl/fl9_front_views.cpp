// IVSYFL9KT front (2) and rear (7) views, along the axis. Front: the plate's rim (with four
// counterbores for every size but 338); one level in front four bosses reaching into the hub
// circle, the tab and the triangular lug; in front of all the hub section (the circle V37 joined
// with the square V12 chamfered on the circle V11), the holes with centre lines turned by V39 (or,
// for V11 = 338, four notches into the rim), the bore and the main cross. The pieces repeat by
// quarter turns about R, each copy made from the one before. Rear: the FL8 flanges' rear view.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fl8.h"
#include "fl9.h"
#include "fl_draw.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using namespace tivrend::sy::fldraw;

struct Fl9Front {
    int32_t R, W, F;
    double V11, V12, V13, V14, V15, V16, V17, V18, V19, V20, V25, V27, V33, V34, V35, V36, V37, V39, V40;
    double* T;
    bool notches;  // V11 = 338: notches into the rim instead of the counterbores and holes

    double c() const { return std::sqrt(V25 * V25 / 8); }

    void draw() const {
        setDefaults(F, W);
        silCircle(W, F, R, V19);
        if (!notches)
            for (auto [sx, sy] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}})
                silCircle(W, F, at(R, sx * c(), sy * c()), 2 * V18);
        nextLevel(T);
        bossesTabAndLug();
        nextLevel(T);
        hubAndHoles();
        silCircle(W, F, R, V20);
        cross(R, 0.55 * V19);
    }

    // The boss at V35 (its outer half circle about B0 from B2 to B1, its sides down to the hub
    // circle) and three copies; the tab; the lug; the bosses' crosses turned by V35.
    void bossesTabAndLug() const {
        const double r13 = V13 / 2, s = std::sqrt(V33 * V33 / 2), b = V35 * kRad, a = V36 * kRad;
        const double bx = r13 * std::cos(b), by = r13 * std::sin(b);
        const int32_t Z0 = normalAt(R), B0 = at(R, bx, by), B0z = at(R, bx, by, 1), ZB = vector(B0, B0z);
        const int32_t B1 = at(R, bx - s, by + s), B2 = at(R, bx + s, by - s);
        const int32_t T1 = at(R, V17, V40), T2 = at(R, V17 / 2, V40), T3 = at(R, V17, V40 - V15),
                      T4 = at(R, 0, V40 - V15);
        const double u1x = -V34 * std::cos(a), u1y = V34 * std::sin(a);
        const double u2x = u1x + V16 * std::sin(a), u2y = u1y + V16 * std::cos(a);
        const double u3x = u2x - V27 * std::cos(a), u3y = u2y + V27 * std::sin(a);
        const int32_t U3 = at(R, u3x, u3y), U4 = at(R, u2x + 1.5 * V27 * std::cos(a), u2y - 1.5 * V27 * std::sin(a));
        const int32_t U5 = at(R, u3x - V27 * std::sin(a), u3y - V27 * std::cos(a));
        const int32_t CH = circle(V37 / 2, Z0), B3 = foot(B1, CH), B4 = foot(B2, CH);
        // An end of the half circle inside the hub circle is cut where the half circle leaves it,
        // the boss standing out of the hub as a cap closed by its chord there.
        const Fl9BossCut cut = fl9BossCut(V13, V33, V35, V37);
        const int32_t E1 = cut.end ? at(R, bx + V33 * std::cos(cut.endAngle), by + V33 * std::sin(cut.endAngle)) : B1;
        const int32_t E2 =
            cut.start ? at(R, bx + V33 * std::cos(cut.startAngle), by + V33 * std::sin(cut.startAngle)) : B2;
        const int32_t G1 = draw2d::openGroup();
        if (!cut.end) draw2d::line(B3, B1);
        arc(V33, E2, E1, ZB);
        if (!cut.start) draw2d::line(B2, B4);
        draw2d::line(cut.start ? E2 : B4, cut.end ? E1 : B3);
        closeGroup(G1);
        std::vector<int32_t> groups = fourOf(G1, R);
        const int32_t G2 = draw2d::openGroup();
        draw2d::line(T1, T2);
        draw2d::line(T2, T4);
        draw2d::line(T4, T3);
        draw2d::line(T3, T1);
        closeGroup(G2);
        const int32_t G3 = draw2d::openGroup();
        draw2d::line(U3, U5);
        draw2d::line(U5, U4);
        draw2d::line(U4, U3);
        closeGroup(G3);
        groups.push_back(G2);
        groups.push_back(G3);
        for (int32_t g : groups) silhouette(g);
        fixAll(groups);
        TurnSystem(V35, 0, 0);
        int32_t p = B0z;
        cross(p, 1.2 * V18);
        for (int i = 0; i < 3; ++i) cross(p = turned(p, R, 90), 1.2 * V18);
        TurnSystem(-V35, 0, 0);
    }

    // A quarter of the hub section in the first quadrant (hub circle, flat, chamfer, flat, hub
    // circle; the flats and chamfer alone where the hub circle lies within the flats) and three copies, their contour a
    // silhouette; then the holes or the notches. An across-corner size V11 of sqrt(2) V12 or more cuts no chamfer: the
    // flats meet at the corner.
    void hubAndHoles() const {
        const int32_t LY = draw2d::line(at(R, 0, V12 / 2), at(R, V19 / 2, V12 / 2));
        const int32_t LX = draw2d::line(at(R, V12 / 2, 0), at(R, V12 / 2, V12 / 2));
        const int32_t Z = normalAt(R), CH3 = circle(V37 / 2, Z);
        const bool chamfered = V11 < std::sqrt(2.0) * V12;
        // A hub circle within the flats (V37 <= V12) leaves the chamfered square alone; one past the
        // chamfers' start holds the square, the section round (never for the notches of 338).
        const Fl9Hub shape = fl9HubShape(V11, V12, V37);
        const bool plain = shape == Fl9Hub::Plain, round = shape == Fl9Hub::Round;
        int32_t X1 = at(R, V12 / 2, V12 / 2), X3 = X1;
        if (chamfered && !round) {
            const double k = std::sqrt(V11 * V11 / 8), q = V11 / 4;
            const int32_t K0 = at(R, k, k), K1 = at(R, k - q, k + q), K2 = at(R, k + q, k - q);
            X1 = draw2d::crossing(draw2d::line(K0, K1), LY);
            X3 = draw2d::crossing(draw2d::line(K0, K2), LX);
        }
        const int32_t X2 = plain || round ? 0 : draw2d::crossing(CH3, LY),
                      X4 = plain || round ? 0 : draw2d::crossing(CH3, LX);
        const int32_t Y0 = plain ? at(R, 0, V12 / 2) : at(R, 0, V37 / 2),
                      Y1 = plain ? at(R, V12 / 2, 0) : at(R, V37 / 2, 0);
        int32_t CO = 0, COr = 0;
        if (notches) {
            CO = circle(V19 / 2, Z);
            COr = circle(V19 / 2, normalAt(R, -1));
        }
        const int32_t G4 = draw2d::openGroup();
        if (round) {
            arc(V37 / 2, Y1, Y0, Z);
        } else if (plain) {
            draw2d::line(Y0, X1);
            if (chamfered) draw2d::line(X1, X3);
            draw2d::line(X3, Y1);
        } else {
            arc(V37 / 2, X2, Y0, Z);
            draw2d::line(X2, X1);
            if (chamfered) draw2d::line(X1, X3);
            arc(V37 / 2, Y1, X4, Z);
            draw2d::line(X3, X4);
        }
        closeGroup(G4);
        std::vector<int32_t> ids = fourOf(G4, R);
        const int32_t K = draw2d::contour(ids);
        std::vector<int32_t> pieces;
        if (notches) {
            pieces = notchesInTheRim(CO, COr, Z, X1, X2, X3, X4);
        } else {
            const int32_t H1 = at(R, c(), c());
            TurnSystem(V39, 0, 0);
            int32_t h = H1, both = 2, f = F, w = W, G5 = 0;
            double d = V14;
            CIR_CENTER_LINES(&h, &d, &both, &f, &w, &G5);
            pieces = fourOf(G5, R);
            TurnSystem(-V39, 0, 0);
        }
        silhouette(K);
        if (notches)
            for (int32_t g : pieces) silhouette(g);
        ids.insert(ids.end(), pieces.begin(), pieces.end());
        fixAll(ids);
    }

    // The notch at 45 degrees: the circle V18 about (c, c) between the rim and the two flats, its
    // crossings with the rim from both sides of the normal, the chord between the flats. One that
    // misses the flats but cuts the chamfer ends on the chamfer, its chord along it. A circle that stays
    // within the rim (V25 / 2 + V18 up to V19 / 2) cuts no notch but a pocket in the plate's face:
    // its arc from flat to flat (or chamfer end to end) closed by the chord. One clear of the
    // hub section is the rim's notch alone, or a whole pocket circle within the rim.
    std::vector<int32_t> notchesInTheRim(int32_t CO, int32_t COr, int32_t Z, int32_t X1, int32_t X2, int32_t X3,
                                         int32_t X4) const {
        const int32_t N0 = at(R, c(), c()), ZN = normalAt(N0), CN = circle(V18, ZN);
        const Fl9NotchEnd end = fl9NotchEnd(V11, V12, V18, V25, V37);
        const bool throughRim = V25 / 2 + V18 > V19 / 2, onFlats = end == Fl9NotchEnd::Flats,
                   onChamfer = end == Fl9NotchEnd::Chamfer;
        const int32_t N1 = throughRim ? draw2d::crossing(CO, CN) : 0, N2 = throughRim ? draw2d::crossing(COr, CN) : 0;
        int32_t N3 = onFlats ? draw2d::crossing(draw2d::line(X1, X2), CN) : 0,
                N4 = onFlats ? draw2d::crossing(draw2d::line(X3, X4), CN) : 0;
        if (onChamfer) {
            // The crossings with the chamfer, either side of its middle point (k, k).
            const double k = std::sqrt(V11 * V11 / 8), u = fl9NotchChamferHalf(V11, V18, V25) / std::sqrt(2.0);
            N3 = at(R, k - u, k + u);
            N4 = at(R, k + u, k - u);
        }
        // The whole pocket's halves meet at points made outside the group (not drawn).
        const bool whole = !throughRim && end == Fl9NotchEnd::Clear;
        const int32_t P1 = whole ? at(N0, V18, 0) : 0, P2 = whole ? at(N0, -V18, 0) : 0;
        const int32_t G5 = draw2d::openGroup();
        if (throughRim && onFlats) {
            arc(V18, N2, N3, ZN);
            draw2d::line(N3, N4);
            arc(V18, N4, N1, ZN);
            arc(V19 / 2, N1, N2, Z);
        } else if (throughRim && onChamfer) {
            arc(V18, N2, N3, ZN);
            draw2d::line(N3, N4);
            arc(V18, N4, N1, ZN);
            arc(V19 / 2, N1, N2, Z);
        } else if (onChamfer || onFlats) {
            draw2d::line(N3, N4);
            arc(V18, N4, N3, ZN);
        } else if (throughRim) {
            arc(V18, N2, N1, ZN);
            arc(V19 / 2, N1, N2, Z);
        } else {
            arc(V18, P1, P2, ZN);
            arc(V18, P2, P1, ZN);
        }
        closeGroup(G5);
        return fourOf(G5, R);
    }
};

}  // namespace

Fl9NotchEnd fl9NotchEnd(double V11, double V12, double V18, double V25, double V37) {
    const double c = std::sqrt(V25 * V25 / 8), k = std::sqrt(V11 * V11 / 8), h = V12 / 2, r = V18;
    const bool chamfered = k < h;
    // The flat towards +y ends at the chamfer (or the corner); the circle's crossing nearer the axis
    // must lie on it.
    if (c - h < r && c - std::sqrt(r * r - (c - h) * (c - h)) <= (chamfered ? 2 * k - h : h)) return Fl9NotchEnd::Flats;
    if (chamfered && fl9NotchChamferHalf(V11, V18, V25) > 0 &&
        fl9NotchChamferHalf(V11, V18, V25) <= std::sqrt(2.0) * (h - k))
        return Fl9NotchEnd::Chamfer;
    // Clear of the square where its edge nearest the point (the chamfer, or the corner) lies beyond
    // the circle, and of the hub circle as a whole.
    if (std::sqrt(2.0) * (c - (chamfered ? k : h)) >= r && std::sqrt(2.0) * c - r >= V37 / 2) return Fl9NotchEnd::Clear;
    return Fl9NotchEnd::None;
}

double fl9NotchChamferHalf(double V11, double V18, double V25) {
    const double d = std::sqrt(2.0) * (std::sqrt(V25 * V25 / 8) - std::sqrt(V11 * V11 / 8));
    return d < V18 ? std::sqrt(V18 * V18 - d * d) : 0.0;
}

double fl9ChamferStart(double V11, double V12) { return std::min(V11 * std::sqrt(0.5) - V12 / 2, V12 / 2); }

Fl9Hub fl9HubShape(double V11, double V12, double V37) {
    const double half = V12 / 2, r = V37 / 2;
    if (r <= half) return Fl9Hub::Plain;
    const double start = fl9ChamferStart(V11, V12);
    if (start <= 0) return Fl9Hub::Round;  // the chamfered square lies within the flats' half width
    return std::hypot(start, half) < r ? Fl9Hub::Round : Fl9Hub::Bulged;
}

void IVSYFL9KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V16, double* V17, double* V18, double* V19, double* V20, double* V25,
                     double* V27, double* V33, double* V34, double* V35, double* V36, double* V37, double* V39,
                     double* V40, double* T) {
    if (*V13 == 140.0) *V13 = 165.0;
    Fl9Front{*R,   *W,   *F,   *V11, *V12, *V13, *V14, *V15, *V16, *V17, *V18, *V19,
             *V20, *V25, *V27, *V33, *V34, *V35, *V36, *V37, *V39, *V40, T,    false}
        .draw();
}

void IVSYFL9KT_VIEW2_B(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V15,
                       double* V16, double* V17, double* V18, double* V19, double* V20, double* V25, double* V27,
                       double* V33, double* V34, double* V35, double* V36, double* V37, double* V40, double* T) {
    if (*V13 == 140.0) *V13 = 165.0;
    Fl9Front{*R,   *W,   *F,   *V11, *V12, *V13, 0.0,  *V15, *V16, *V17, *V18, *V19,
             *V20, *V25, *V27, *V33, *V34, *V35, *V36, *V37, 0.0,  *V40, T,    true}
        .draw();
}

void IVSYFL9KT_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V13, double* V14, double* V19, double* V20,
                     double* V25, double* V26, double* V35, double* V37, double* V39, double* T) {
    FlRear v{*R, *W, *F, {*V19, *V20}, *V25, *V14, *V39, *V13, *V26, *V35, 0.55 * *V19};
    if (*V37 <= 260.0) v.circles.push_back(*V37);
    FlRearView(v, T);
}

Fl9BossCut fl9BossCut(double V13, double V33, double V35, double V37) {
    const double r13 = V13 / 2, s = std::sqrt(V33 * V33 / 2), b = V35 * kRad, rho = V37 / 2;
    const double bx = r13 * std::cos(b), by = r13 * std::sin(b);
    Fl9BossCut cut;
    cut.end = std::hypot(bx - s, by + s) < rho;
    cut.start = std::hypot(bx + s, by - s) < rho;
    if (cut.start || cut.end) {
        const double phi = std::acos(std::clamp((rho * rho - r13 * r13 - V33 * V33) / (2 * r13 * V33), -1.0, 1.0));
        cut.startAngle = b - phi;
        cut.endAngle = b + phi;
    }
    return cut;
}

}  // namespace tivrend::sy
