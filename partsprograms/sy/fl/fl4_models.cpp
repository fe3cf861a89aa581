// IVSYFL4KT 3D models along the x axis, the hub's end face at x = 0: the flange plate between
// X0 = -(V26 - V15) and X1 = X0 + V16 with four U-slots on the diagonals and a hole with four
// notches, the square hub, four claws behind the plate, four gussets between hub and plate trimmed
// to the flange circle and a thin ring; the driver adds four socket heads in the U-slots. The
// fixed-colour model: the hub, a cross of four ribs, the plate with a plain hole and a closed claw
// ring.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "fl.h"
#include "fl_drive.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

Fl4Notch Fl4SlotNotch(double V11, double V14, double V17) {
    const double R = V11 / 2, c = V14 / 2, w = V17 / 2;
    if (!(c > 0) || c * c + w * w < R * R || Fl4SlotsPastRim(V11, V14, V17)) return {};
    const double along = (c * c + R * R - w * w) / (2 * c);
    return {true, along, std::sqrt(std::max(0.0, R * R - along * along))};
}

Fl4Opening Fl4SlotOpening(double V14, double V17, double V20, double V25) {
    const double c = V14 / 2, w = V17 / 2, g = V20 / 2, n = V25 / 2, rho = Fl4RingRadius(V25);
    Fl4Opening o;
    if (!(c - w < rho)) return o;
    o.ringCut = true;
    if (c - w < n && w > g) {
        o.open = true;
        const double flank = c - std::sqrt(w * w - g * g);
        o.onFlank = flank <= n;
        o.meetAlong = o.onFlank ? flank : n;
        o.meetAcross = o.onFlank ? g : std::sqrt(std::max(0.0, w * w - (n - c) * (n - c)));
    }
    o.ringOnArc = rho * rho < c * c + w * w;
    o.ringAlong = o.ringOnArc ? (c * c + rho * rho - w * w) / (2 * c) : std::sqrt(std::max(0.0, rho * rho - w * w));
    o.ringAcross = o.ringOnArc ? std::sqrt(std::max(0.0, rho * rho - o.ringAlong * o.ringAlong)) : w;
    return o;
}

bool Fl4ClawsOverSlotEnds(double V11, double V12, double V14, double V17, double V20, double V25, bool* past) {
    const double c = V14 / 2, w = V17 / 2, g = V20 / 2;
    *past = false;
    if (!(w > g) || Fl4SlotsPastRim(V11, V14, V17)) return false;
    const double reach = 2 * std::hypot(c - std::sqrt(w * w - g * g), g);
    *past = V12 > reach * (1 + 1e-12);
    return *past && V12 < V11 && !Fl4SlotNotch(V11, V14, V17).notch && !Fl4SlotOpening(V14, V17, V20, V25).ringCut;
}

Fl4HubOverSlot Fl4HubOverSlotEnd(double V11, double V14, double V17, double V18, double V22) {
    const double c = V14 / 2, w = V17 / 2, s = V18 / 2, r = std::clamp(V22, 0.0, s), k = std::sqrt(0.5);
    const double p = std::sqrt(std::max(0.0, V11 / 2 * (V11 / 2) - w * w));
    // Within the hub: inside its square, and within the rounding about the corner's centre.
    auto inside = [&](double a, double d) {
        const double x = (a - d) * k, y = (a + d) * k;
        if (std::max(std::fabs(x), std::fabs(y)) > s) return false;
        return x <= s - r || y <= s - r || std::hypot(x - (s - r), y - (s - r)) <= r;
    };
    // The slot's side towards +y from its tip (t = 0) round its end (t = 1) and out along its flank
    // to the rim (t = 2).
    auto side = [&](double t) {
        if (t <= 1) {
            const double phi = M_PI * (1 - t / 2);
            return std::pair{c + w * std::cos(phi), w * std::sin(phi)};
        }
        return std::pair{c + (t - 1) * (p - c), w};
    };
    Fl4HubOverSlot h;
    if (!(c - w > 0) || !(p > c) || !inside(c - w, 0) || inside(p, w)) return h;
    double lo = 0, hi = 2;
    for (int i = 0; i < 200 && hi - lo > 1e-15; ++i) {
        const double mid = (lo + hi) / 2;
        (inside(side(mid).first, side(mid).second) ? lo : hi) = mid;
    }
    const auto [a, d] = side((lo + hi) / 2);
    h.covers = true;
    h.onEnd = (lo + hi) / 2 < 1;
    h.along = a;
    h.across = d;
    const double x = (a - d) * k;
    h.onFillet = r > 0 && x > s - r;
    return h;
}

double Fl4SlotEndsFromHub(double V11, double V14, double V17, double V18, double V20, double V22, double V25) {
    const double c = V14 / 2, w = V17 / 2, s = V18 / 2, r = std::min(V22, s);
    // How far a point (along, across) lies outside the hub: its distance from the square of half
    // side s - r less r, the square seen along the diagonal.
    const double k = std::sqrt(0.5);
    auto outside = [&](double a, double d) {
        const double x = std::fabs((a - d) * k), y = std::fabs((a + d) * k);
        return std::hypot(std::max(0.0, x - (s - r)), std::max(0.0, y - (s - r))) - r;
    };
    const Fl4Notch rim = Fl4SlotNotch(V11, V14, V17);
    const Fl4Opening op = Fl4SlotOpening(V14, V17, V20, V25);
    const double p = rim.notch ? rim.along : std::sqrt(std::max(0.0, V11 / 2 * (V11 / 2) - w * w));
    double least = outside(p, rim.notch ? rim.across : w);
    constexpr int kSteps = 2000;
    auto walk = [&](auto point) {
        for (int i = 0; i <= kSteps; ++i) {
            const auto [a, d] = point(static_cast<double>(i) / kSteps);
            least = std::min(least, outside(a, d));
        }
    };
    // The slot's flank from the rim in to its round end, or to the ring's circle.
    const double flankEnd = op.ringCut && !op.ringOnArc ? op.ringAlong : c;
    if (!rim.notch) walk([&](double t) { return std::pair{p + (flankEnd - p) * t, w}; });
    // The round end from its flank (or the rim) on to the tip or to the ring's circle.
    const double first = rim.notch ? std::atan2(rim.across, rim.along - c) : M_PI / 2;
    const double last = !op.ringCut ? M_PI : op.ringOnArc ? std::atan2(op.ringAcross, op.ringAlong - c) : first;
    walk([&](double t) {
        const double phi = first + (last - first) * t;
        return std::pair{c + w * std::cos(phi), w * std::sin(phi)};
    });
    // The ring's arc across the slot.
    if (op.ringCut) {
        const double rho = Fl4RingRadius(V25), end = std::atan2(op.ringAcross, op.ringAlong);
        walk([&](double t) { return std::pair{rho * std::cos(end * t), rho * std::sin(end * t)}; });
    }
    return least;
}

namespace {

using namespace tivrend::build3d;

struct Fl4Coloured {
    double V11, V12, V13, V14, V15, V16, V17, V18, V19, V20, V22, V24, V25, V26, V28;
};

// U-slots whose round ends lie beyond the rim cut nothing: the model names them left out.
void fl4SlotsLeftOut(double V11, double V14, double V17) {
    optionalPiece("the U-slots",
                  "their round ends from V(14) - V(17) = " + Num(V14 - V17) +
                      " lie beyond the flange V(11) = " + Num(V11),
                  [] { return 0; });
}

int32_t fl4ColouredModel(int32_t O, const Fl4Coloured& v, const std::string& style, std::string* missing) {
    // The slots' and notches' flanks are lines across the flange circle V11 and the hole V24.
    if (!(v.V17 < v.V11))
        Refuse("IVSYFL4KT_SOLID11",
               "the U-slots' width V17 = " + Num(v.V17) + " must be below the flange V11 = " + Num(v.V11));
    if (!(v.V20 < v.V24))
        Refuse("IVSYFL4KT_SOLID11",
               "the notches' width V20 = " + Num(v.V20) + " must be below the hole V24 = " + Num(v.V24));
    const double X0 = -(v.V26 - v.V15), X1 = X0 + v.V16;
    const double e = std::sqrt(v.V11 / 2 * (v.V11 / 2) + v.V19 / 2 * (v.V19 / 2)) - v.V11 / 2;
    // The gussets' trim ring reaches 1 beyond their outer corners (radius V11/2 + e) at any size:
    // the Boolean meshes a removed revolution so that it encloses the true ring. The thin ring's
    // width is a fixed 0.05, too thin for a model whose largest coordinate (the flange's radius or
    // the overall length) is large.
    constexpr double kThinRing = 0.05;
    if (v.V11 / 2 >= v.V26)
        RequireFixedThickness("IVSYFL4KT_SOLID11", "the thin ring's fixed width", kThinRing, "the flange V11", v.V11,
                              v.V11 / 2);
    else
        RequireFixedThickness("IVSYFL4KT_SOLID11", "the thin ring's fixed width", kThinRing, "the overall length V26",
                              v.V26);
    auto P = [O](double x, double y, double z) { return at(O, {x, y, z}); };
    const int32_t P1 = P(X0, 0, 0);
    const int32_t P4 = P(X0, v.V11 / 2, -v.V17 / 2), P5 = P(X0, v.V14 / 2, -v.V17 / 2),
                  P6 = P(X0, v.V11 / 2, v.V17 / 2), P7 = P(X0, v.V14 / 2, v.V17 / 2);
    const int32_t P11 = P(X0, v.V25 / 2, -v.V20 / 2), P12 = P(X0, v.V13 / 2, -v.V20 / 2),
                  P13 = P(X0, v.V25 / 2, v.V20 / 2), P14 = P(X0, v.V13 / 2, v.V20 / 2), P15 = P(X0, v.V11 / 2 + 1, 0);
    const int32_t P16 = P(0, v.V18 / 2, -v.V18 / 2), P17 = P(0, -v.V18 / 2, -v.V18 / 2),
                  P18 = P(0, -v.V18 / 2, v.V18 / 2), P19 = P(0, v.V18 / 2, v.V18 / 2);
    const int32_t P22 = P(X1, v.V18 / 2, -v.V19 / 2), P23 = P(-v.V28, v.V18 / 2, -v.V19 / 2),
                  P24 = P(X1, v.V11 / 2, -v.V19 / 2);
    const int32_t P25 = P(X1 - 0.5, v.V11 / 2, 0), P26 = P(X1 + (v.V26 - v.V15 - v.V28) * 0.25, v.V11 / 2, 0),
                  P27 = P(X1 - 0.5, v.V11 / 2 + e + 1, 0), P28 = P(X1, 0, 0);
    const int32_t Y1 = placement(O, {X0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const int32_t C1 = circle(v.V11 / 2, Y1, 0), C2 = circle(v.V24 / 2, Y1, 0);
    // U-slots whose round ends reach past the flanks' crossing with the rim notch it: the end's arc
    // runs between its two crossings with the rim.
    const Fl4Notch notch = Fl4SlotNotch(v.V11, v.V14, v.V17);
    const bool slots = !Fl4SlotsPastRim(v.V11, v.V14, v.V17);
    const int32_t Q1 = notch.notch ? P(X0, notch.along, -notch.across)
                       : slots     ? build3d::crossing(C1, build3d::line(P4, P5))
                                   : 0,
                  Q2 = notch.notch ? P(X0, notch.along, notch.across)
                       : slots     ? build3d::crossing(C1, build3d::line(P6, P7))
                                   : 0;
    const int32_t Y2 = placement(O, {X0, v.V14 / 2, 0}, {1, 0, 0}, {0, 0, 1});
    // The claws' flanks run along the notches' sides from the hole V24 out to the claws' circle V12;
    // claws reaching past the notches' ends V25 take the sides drawn on from the axis out beyond it.
    // Notches that do not reach out of the hole are none, and the claws' flanks start on the hole.
    const bool past = !(v.V12 < v.V25), notches = v.V25 > v.V24;
    const double far = std::max(v.V12, v.V25) / 2 + 1;
    const int32_t S3 = past ? build3d::line(P(X0, far, -v.V20 / 2), P12) : 0;
    const int32_t S4 = past ? build3d::line(P(X0, far, v.V20 / 2), P14) : 0;
    const int32_t L3 = notches ? build3d::line(P11, P12) : S3, L4 = notches ? build3d::line(P13, P14) : S4;
    const int32_t Q3 = build3d::crossing(C2, L3), Q4 = build3d::crossing(C2, L4);
    const int32_t L5 = build3d::line(P1, P15), M1 = rotated(L5, P1, 0, -45, 0);
    const int32_t Q5 = build3d::crossing(C1, M1), Q6 = build3d::crossing(C2, M1);
    const int32_t M2 = rotated(L5, P1, 0, 45, 0), Q7 = build3d::crossing(C1, M2), Q8 = build3d::crossing(C2, M2);
    const int32_t Y3 = placement(O, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const int32_t C3 = circle(v.V13 / 2, Y3, 0), C4 = circle(v.V12 / 2, Y1, 0);
    const int32_t Q9 = build3d::crossing(C4, past ? S3 : L3);
    const int32_t M3 = rotated(L4, P1, 0, -90, 0);
    const int32_t Q10 = build3d::crossing(C4, past && notches ? rotated(S4, P1, 0, -90, 0) : M3),
                  Q11 = build3d::crossing(C2, M3);

    auto quarters = [O](int32_t first) {
        std::vector<int32_t> g{first};
        for (int i = 0; i < 3; ++i) g.push_back(rotated(g.back(), O, 0, 90, 0));
        return g;
    };
    const int32_t G1 = build3d::openGroup();
    if (!slots) {
        arc(v.V11 / 2, Q7, Q5, Y1, 0);
    } else {
        arc(v.V11 / 2, Q7, Q2, Y1, 0);
        if (notch.notch) {
            arc(v.V17 / 2, Q2, Q1, Y2, 1);
        } else {
            build3d::line(Q2, P7);
            arc(v.V17 / 2, P7, P5, Y2, 1);
            build3d::line(P5, Q1);
        }
        arc(v.V11 / 2, Q1, Q5, Y1, 0);
    }
    closeGroup();
    const std::vector<int32_t> outline = quarters(G1);
    // Without notches the plate's hole is its circle.
    std::vector<int32_t> hole{C2};
    if (notches) {
        const int32_t G2 = build3d::openGroup();
        arc(v.V24 / 2, Q4, Q8, Y1, 1);
        build3d::line(Q3, P11);
        build3d::line(P11, P13);
        build3d::line(P13, Q4);
        arc(v.V24 / 2, Q6, Q3, Y1, 1);
        closeGroup();
        hole = quarters(G2);
    }
    const int32_t G3 = build3d::openGroup();
    build3d::filletCorners(build3d::closedLines({P16, P17, P18, P19}), {v.V22, v.V22, v.V22, v.V22});
    closeGroup();
    const int32_t G4 = build3d::openGroup();
    build3d::line(Q3, Q9);
    build3d::line(Q10, Q11);
    arc(v.V12 / 2, Q9, Q10, Y1, 0);
    arc(v.V24 / 2, Q11, Q3, Y1, 1);
    closeGroup();
    // The gussets' profile and their cutter's, made only where the gussets have a length (one
    // ending on the plate's face X1 is a triangle of no area, a contour the kernel cannot place).
    const bool gussets = -v.V28 > X1;
    const int32_t G5 = gussets ? polygonGroup({P22, P23, P24}) : 0, G6 = gussets ? polygonGroup({P25, P26, P27}) : 0;
    // U-slots opening into the notches cut the plate into four quarters: the first between the
    // slots along +y and +z (before the turn by 45 degrees), from the rim along the +y slot's flank
    // and round end into its notch, in to the hole, along the hole and out through the +z slot's
    // notch and slot, the mirror image of the +y slot's other side turned by 90 degrees.
    const Fl4Opening opening = slots ? Fl4SlotOpening(v.V14, v.V17, v.V20, v.V25) : Fl4Opening{};
    int32_t quarter = 0;
    if (opening.open) {
        const int32_t Mp = P(X0, opening.meetAlong, opening.meetAcross),
                      Mm = P(X0, opening.meetAlong, -opening.meetAcross);
        const int32_t Gm = build3d::openGroup();
        build3d::line(Q3, opening.onFlank ? Mm : P11);
        if (!opening.onFlank) build3d::line(P11, Mm);
        arc(v.V17 / 2, Mm, P5, Y2, 1);
        build3d::line(P5, Q1);
        closeGroup();
        const int32_t Gmr = rotated(Gm, O, 0, 90, 0);
        const int32_t Q1r = rotated(Q1, O, 0, 90, 0), Q3r = rotated(Q3, O, 0, 90, 0);
        const int32_t Gp = build3d::openGroup();
        arc(v.V11 / 2, Q1r, Q2, Y1, 0);
        build3d::line(Q2, P7);
        arc(v.V17 / 2, P7, Mp, Y2, 1);
        if (!opening.onFlank) build3d::line(Mp, P13);
        build3d::line(opening.onFlank ? Mp : P13, Q4);
        arc(v.V24 / 2, Q4, Q3r, Y1, 1);
        closeGroup();
        const int32_t K = build3d::contour({Gp, Gmr});
        rotate(K, O, 0, 45, 0);
        quarter = surface(K);
    }
    int32_t F1 = 0;
    if (!opening.open) {
        const int32_t K1 = build3d::contour(outline), K2 = build3d::contour(hole);
        rotate(K1, O, 0, 45, 0);
        rotate(K2, O, 0, 45, 0);
        F1 = surface(K1, {K2});
    }
    const int32_t F2 = surface(build3d::contour({G3}), {build3d::contour({C3})});
    const int32_t F3 = surface(build3d::contour({G4})), F4 = gussets ? surface(build3d::contour({G5})) : 0,
                  F5 = gussets ? surface(build3d::contour({G6})) : 0;
    const int32_t X = axis(O, {1, 0, 0});
    surfaceStyle(style);
    std::vector<Built> solids;
    if (opening.open) {
        int32_t q = extrude(quarter, {1, 0, 0}, v.V16);
        for (const char* name :
             {"plate's first quarter", "plate's second quarter", "plate's third quarter", "plate's fourth quarter"}) {
            solids.push_back({name, q});
            q = q != 0 ? rotated(q, O, 0, 90, 0) : 0;
        }
    } else {
        solids.push_back({"plate", extrude(F1, {1, 0, 0}, v.V16)});
    }
    if (!slots) fl4SlotsLeftOut(v.V11, v.V14, v.V17);
    solids.push_back({"hub", extrude(F2, {-1, 0, 0}, v.V26 - v.V15 - v.V16)});
    auto four = [&](const char* name, int32_t first) {
        solids.push_back({name, first});
        for (int i = 1; i < 4; ++i) solids.push_back({name, rotated(solids.back().id, O, 0, 90, 0)});
    };
    const int32_t claw = extrude(F3, {-1, 0, 0}, v.V15);
    rotate(claw, P1, 0, 45, 0);
    four("claw", claw);
    // The gussets run from the plate's face X1 forward to -V28 on the hub: where that lies on or
    // behind the plate they have no length, and the model goes without them.
    if (gussets) {
        int32_t slab = extrude(F4, {0, 0, 1}, v.V19), cutter = revolve(F5, X), cad = 0;
        // The kernel meshes a revolution in slices of 18 degrees, from its profile's plane: one of the
        // mesh's edges would run through the slab's outer edge where it touches the flange circle, a
        // Boolean of touching edges (its mesh did not close at some flanges, 191.5). Turned by half a
        // slice, the ring's faces meet that edge in their middles.
        rotate(cutter, O, 0, 9, 0);
        four("gusset", slab && cutter ? DIFFERENCE_SLD(&slab, &cutter, &cad) : 0);
    } else {
        optionalPiece("the gussets",
                      "V(28) = " + Num(v.V28) + " is not below V(26) - V(15) - V(16) = " + Num(v.V26 - v.V15 - v.V16),
                      [] { return 0; });
    }
    // The thin ring runs from the hub bore V13 out to 1.05 V25: one of no width is none.
    int32_t at28 = P28;
    double outer = v.V25 * 1.0499999523162842, inner = v.V13, width = kThinRing;
    if (outer - inner > 0.002) {
        const int32_t ring = SLD_RING_RECT(&at28, &outer, &inner, &width);
        rotate(ring, P28, 90, 0, 0);
        solids.push_back({"thin ring", ring});
    } else {
        optionalPiece("the thin ring",
                      "1.05 V(25) = " + Num(outer) + " reaches no farther than the hub bore V(13) = " + Num(inner),
                      [] { return 0; });
    }
    return gatherBuilt("IVSYFL4KT_SOLID11", solids, missing);
}

struct Fl4Fixed {
    double V11, V12, V15, V16, V27, V22, V24, V13, V14, V17, V18, V26, V19, V21, V28;
};

// An element of a fixed-colour outline: a line from a to b, or an arc about c from a to b.
struct Piece {
    bool isArc;
    double cx, cy, ax, ay, bx, by;
};
Piece Line(double ax, double ay, double bx, double by) { return {false, 0, 0, ax, ay, bx, by}; }
Piece Arc(double cx, double cy, double ax, double ay, double bx, double by) { return {true, cx, cy, ax, ay, bx, by}; }

// The solid of the outline with the hole of diameter `hole` about the frame's origin, extruded by
// the depth along the frame's z axis (sign -1: its opposite); the frame's z along +x at ox.
int32_t plateSolid(double ox, const std::vector<Piece>& outline, double hole, double depth, double sign,
                   int32_t* centre = nullptr) {
    SolidFrame f({0, 1, 0}, {1, 0, 0}, {ox, 0, 0});
    std::vector<int32_t> curves;
    for (const Piece& p : outline) {
        const int32_t a = f.point(p.ax, p.ay), b = f.point(p.bx, p.by);
        curves.push_back(p.isArc ? f.arc(p.cx, p.cy, a, b) : build3d::line(a, b));
    }
    if (centre) *centre = f.point(0, 0);
    // A hole of 0 is none.
    const int32_t s = hole > 0 ? surface(build3d::contour(curves), {build3d::contour({f.circle(hole, 0, 0)})})
                               : surface(build3d::contour(curves));
    surfaceStyle(FixedStyle());
    return extrude(s, f.normal(sign), depth);
}

// The claw ring of the fixed-colour model, in front of the plate.
int32_t fl4FixedRingSolid(const Fl4Fixed& v) {
    SolidFrame ringFrame({0, 1, 0}, {1, 0, 0}, {-v.V26, 0, 0});
    const int32_t ringFace =
        surface(build3d::contour({ringFrame.circle(v.V12, 0, 0)}), {build3d::contour({ringFrame.circle(v.V24, 0, 0)})});
    surfaceStyle(FixedStyle());
    return extrude(ringFace, ringFrame.normal(1), v.V15);
}

// The claw ring stands on the plate's claw side only where the plate reaches in over it: inside a
// plate's hole V21 - V28 wider than the claws V12 it would stand apart from the rest, held by
// nothing, and the model goes without it (0 back).
int32_t fl4FixedRing(const Fl4Fixed& v) {
    const double hole = v.V21 - v.V28;
    if (hole > v.V12)
        return optionalPiece("the claw ring",
                             "the plate's hole V(21) - V(28) = " + Num(hole) +
                                 " is wider than the claws V(12) = " + Num(v.V12) + ": it would stand apart in it",
                             [] { return 0; });
    return fl4FixedRingSolid(v);
}

// The fixed-colour model's group of its solids, the claw ring among them where it is built.
int32_t fl4FixedGroup(std::vector<Built> solids, int32_t ring) {
    if (ring != 0) solids.push_back({"claw ring", ring});
    std::string missing;
    const int32_t group = gatherBuilt("IVSYFL4KT_SOLID13", solids, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

// The plate whose hole V21 - V28 reaches past the U-slots' inner ends: the slots cut it into four
// quarters, each between two neighbouring slots from the flange's circle to the hole. The hole
// crosses a slot's wall where it holds the wall's end at the slot's round end, else the round end.
int32_t fl4FixedWithQuarters(const Fl4Fixed& v, int32_t hub, const std::vector<Built>& cross, double hole) {
    const double w = v.V17 / 2, c = v.V14 / 2, p = std::sqrt(v.V11 / 2 * (v.V11 / 2) - w * w), R = hole / 2;
    const bool onWall = R * R >= w * w + c * c;
    const double ay = onWall ? std::sqrt(R * R - w * w) : (R * R - w * w + c * c) / (2 * c);
    const double ax = onWall ? w : std::sqrt(std::max(0.0, R * R - ay * ay));
    const Fl4Notch notch = Fl4SlotNotch(v.V11, v.V14, v.V17);
    // The quarter between the slot along +y and the one along +x (before the plate's turn by 45).
    std::vector<Piece> quarter;
    if (notch.notch) {
        // Round ends notching the rim (the hole inside the flange: inside the ends' circles too).
        const double a = notch.along, h = notch.across;
        quarter = {Arc(0, 0, a, h, h, a), Arc(0, 0, ay, ax, ax, ay), Arc(0, c, ax, ay, h, a), Arc(c, 0, a, h, ay, ax)};
    } else {
        quarter = {Arc(0, 0, p, w, w, p), Arc(0, 0, ay, ax, ax, ay)};
    }
    if (notch.notch) {
    } else if (onWall) {
        quarter.insert(quarter.end(), {Line(w, p, ax, ay), Line(ay, ax, p, w)});
    } else {
        quarter.insert(quarter.end(),
                       {Line(w, p, w, c), Arc(0, c, ax, ay, w, c), Line(c, w, p, w), Arc(c, 0, c, w, ay, ax)});
    }
    const double X1 = -v.V26 + v.V15 + v.V16;
    int32_t C = 0;
    const int32_t first = plateSolid(X1, quarter, 0, v.V16, -1, &C);
    std::vector<Built> solids{{"hub", hub}};
    solids.insert(solids.end(), cross.begin(), cross.end());
    const size_t quarters = solids.size();
    solids.push_back({"plate's first quarter", first});
    const char* names[] = {"plate's second quarter", "plate's third quarter", "plate's fourth quarter"};
    int32_t q = first;
    for (const char* name : names) {
        q = q != 0 ? rotated(q, C, 0, 90, 0) : 0;
        solids.push_back({name, q});
    }
    for (size_t i = quarters; i < solids.size(); ++i)
        if (solids[i].id != 0) rotate(solids[i].id, C, 0, 45, 0);
    return fl4FixedGroup(solids, fl4FixedRing(v));
}

int32_t fl4FixedModel(const Fl4Fixed& v) {
    if (!(v.V17 < v.V11 && v.V19 < v.V11))
        Refuse("IVSYFL4KT_SOLID13", "the U-slots V17 = " + Num(v.V17) + " and the ribs V19 = " + Num(v.V19) +
                                        " must be narrower than the flange V11 = " + Num(v.V11));
    // The U-slots' round ends (radius V17/2) are arcs of some size; the plate's hole V21 - V28
    // lies inside the slots' inner ends, V14/2 - V17/2 from the axis.
    if (!(v.V17 > 0.002))
        Refuse("IVSYFL4KT_SOLID13",
               "the U-slots V(17) = " + Num(v.V17) + " must be above 0.002 (their round ends' radius above 0.001)");
    const double hole = v.V21 - v.V28;
    if (!(hole > 0.001))
        Refuse("IVSYFL4KT_SOLID13", "the plate's hole V(21) - V(28) = " + Num(hole) + " must lie above 0.001");

    // The hub's walls stand round its bore.
    if (!(v.V18 > v.V13))
        Refuse("IVSYFL4KT_SOLID13",
               "the square hub V(18) = " + Num(v.V18) + " must be above the hub bore V(13) = " + Num(v.V13));
    const double X1 = -v.V26 + v.V15 + v.V16;
    double s = v.V18 / 2, r = v.V22;
    // A corner radius of 0 is none: the hub is the sharp square.
    const std::vector<Piece> hubOutline =
        r == 0 ? std::vector<Piece>{Line(-s, s, s, s), Line(s, s, s, -s), Line(s, -s, -s, -s), Line(-s, -s, -s, s)}
               : std::vector<Piece>{Line(-s + r, s, s - r, s),
                                    Line(-s, s - r, -s, -s + r),
                                    Arc(s - r, s - r, s, s - r, s - r, s),
                                    Arc(-s + r, s - r, -s + r, s, -s, s - r),
                                    Line(s, -s + r, s, s - r),
                                    Arc(-s + r, -s + r, -s, -s + r, -s + r, -s),
                                    Line(-s + r, -s, s - r, -s),
                                    Arc(s - r, -s + r, s - r, -s, s, -s + r)};
    const int32_t hub = plateSolid(0, hubOutline, v.V13, v.V26 - v.V16 - v.V15, -1);
    const double t = v.V19 / 2, q = std::sqrt(v.V11 / 2 * (v.V11 / 2) - t * t);
    // The rib cross's inner corners between its arms are cut at 45 degrees, (V18 + V19)/sqrt 8 from
    // the axis, inside the hub. A hub bore reaching past them leaves the cross's middle no outline
    // round it: the cross is then its four arms alone, each from within the hub's wall, halfway
    // between the bore and the hub's side, out to the flange circle.
    const double ribLength = v.V26 - v.V27 - v.V16 - v.V15;
    std::vector<Built> cross;
    if (v.V18 + v.V19 > std::sqrt(2.0) * v.V13) {
        cross.push_back(
            {"rib cross",
             plateSolid(-v.V27,
                        {Line(s, -t, t, -s), Line(q, -t, s, -t), Line(-q, t, -s, t), Line(-s, -t, -q, -t),
                         Line(t, -s, t, -q), Arc(0, 0, q, -t, q, t), Line(s, t, q, t), Line(-t, s, -t, q),
                         Line(-t, -s, -s, -t), Arc(0, 0, -q, t, -q, -t), Line(t, s, s, t), Line(-s, t, -t, s),
                         Arc(0, 0, t, q, -t, q), Line(-t, -q, -t, -s), Arc(0, 0, -t, -q, t, -q), Line(t, q, t, s)},
                        v.V13, ribLength, -1)});
    } else {
        const double e = (v.V13 / 2 + s) / 2;
        cross = {{"rib cross's arm on +y",
                  plateSolid(-v.V27, {Line(e, -t, q, -t), Arc(0, 0, q, -t, q, t), Line(q, t, e, t), Line(e, t, e, -t)},
                             0, ribLength, -1)},
                 {"rib cross's arm on -y",
                  plateSolid(-v.V27,
                             {Line(-e, t, -q, t), Arc(0, 0, -q, t, -q, -t), Line(-q, -t, -e, -t), Line(-e, -t, -e, t)},
                             0, ribLength, -1)},
                 {"rib cross's arm on +z",
                  plateSolid(-v.V27, {Line(t, e, t, q), Arc(0, 0, t, q, -t, q), Line(-t, q, -t, e), Line(-t, e, t, e)},
                             0, ribLength, -1)},
                 {"rib cross's arm on -z",
                  plateSolid(-v.V27,
                             {Line(-t, -e, -t, -q), Arc(0, 0, -t, -q, t, -q), Line(t, -q, t, -e), Line(t, -e, -t, -e)},
                             0, ribLength, -1)}};
    }
    const double w = v.V17 / 2, c = v.V14 / 2, p = std::sqrt(v.V11 / 2 * (v.V11 / 2) - w * w);
    int32_t C = 0;
    // A hole on the slots' inner ends leaves the quarters meeting at the ends' tips, each whole.
    if (hole >= v.V14 - v.V17) return fl4FixedWithQuarters(v, hub, cross, hole);
    const Fl4Notch notch = Fl4SlotNotch(v.V11, v.V14, v.V17);
    const double a = notch.along, h = notch.across, R = v.V11 / 2;
    const bool slots = !Fl4SlotsPastRim(v.V11, v.V14, v.V17);
    if (!slots) fl4SlotsLeftOut(v.V11, v.V14, v.V17);
    const int32_t plate =
        !slots
            ? plateSolid(
                  X1, {Arc(0, 0, R, 0, 0, R), Arc(0, 0, 0, R, -R, 0), Arc(0, 0, -R, 0, 0, -R), Arc(0, 0, 0, -R, R, 0)},
                  hole, v.V16, -1, &C)
        : notch.notch
            // The round ends notch the rim: each end's arc between its crossings with the rim, the rim's
            // arcs between the notches.
            ? plateSolid(X1,
                         {Arc(0, -c, h, -a, -h, -a), Arc(0, 0, -a, -h, -h, -a), Arc(-c, 0, -a, -h, -a, h),
                          Arc(0, 0, -h, a, -a, h), Arc(0, c, -h, a, h, a), Arc(0, 0, a, h, h, a),
                          Arc(c, 0, a, h, a, -h), Arc(0, 0, h, -a, a, -h)},
                         hole, v.V16, -1, &C)
            : plateSolid(X1,
                         {Line(-w, -c, -w, -p), Line(w, p, w, c), Arc(0, -c, w, -c, -w, -c), Arc(0, 0, w, -p, p, -w),
                          Arc(0, c, -w, c, w, c), Arc(-c, 0, -c, -w, -c, w), Line(w, -c, w, -p), Line(c, w, p, w),
                          Arc(0, 0, -p, -w, -w, -p), Line(-p, -w, -c, -w), Arc(c, 0, c, w, c, -w),
                          Arc(0, 0, p, w, w, p), Line(-p, w, -c, w), Line(c, -w, p, -w), Arc(0, 0, -w, p, -p, w),
                          Line(-w, p, -w, c)},
                         hole, v.V16, -1, &C);
    const int32_t ring = fl4FixedRing(v);
    rotate(plate, C, 0, 45, 0);
    std::vector<Built> solids{{"hub", hub}};
    solids.insert(solids.end(), cross.begin(), cross.end());
    solids.push_back({"plate", plate});
    return fl4FixedGroup(solids, ring);
}

// Whether a screw head of diameter d on the bolt circle `bolt`, standing in its U-slot within the
// plate's thickness, meets the body: the plate round the slot, the thin ring in the plate's face,
// or, against its faces, the hub and the gussets in front of the plate or the claws behind it (their
// outlines seen along the axis). A head narrower than the slot, clear of its round end, touches
// nothing. Points of the head's disc are tried against each outline, its edge counting as within.
bool fl4HeadMeetsBody(const Fl4Coloured& v, double d, double bolt) {
    const double R = v.V11 / 2, c = v.V14 / 2, w = v.V17 / 2, g = v.V20 / 2, n = v.V25 / 2, s = v.V18 / 2;
    const double eps = 1e-9 * v.V11, ring = Fl4RingRadius(v.V25);
    const double X1 = -v.V26 + v.V15 + v.V16;
    const bool gussets = -v.V28 > X1;
    constexpr double kDiagonal = 0.7071067811865476;
    // Along and across the diagonal k (45 + 90 k degrees) of the point (y, z).
    auto frame = [&](double y, double z, int k) {
        const double uy = (k == 0 || k == 3 ? 1 : -1) * kDiagonal, uz = (k < 2 ? 1 : -1) * kDiagonal;
        return std::pair{y * uy + z * uz, std::fabs(-y * uz + z * uy)};
    };
    auto inBody = [&](double y, double z) {
        const double rho = std::hypot(y, z);
        bool plate = rho <= R + eps && rho >= v.V24 / 2 - eps, claws = rho >= v.V24 / 2 - eps && rho <= v.V12 / 2 + eps;
        for (int k = 0; k < 4; ++k) {
            const auto [along, across] = frame(y, z, k);
            const bool slot = (along >= c && across < w - eps) || std::hypot(along - c, across) < w - eps;
            const bool notch = along > 0 && along < n - eps && across < g - eps;
            if (slot || notch) plate = false;
            if (along > 0 && across < g - eps) claws = false;
        }
        const bool thinRing = rho >= v.V13 / 2 - eps && rho <= ring + eps;
        const double qy = std::fabs(y) - (s - v.V22), qz = std::fabs(z) - (s - v.V22);
        const bool hub = rho >= v.V13 / 2 - eps && std::max(std::fabs(y), std::fabs(z)) <= s + eps &&
                         (qy <= 0 || qz <= 0 || std::hypot(qy, qz) <= v.V22 + eps);
        const bool gusset =
            gussets && ((std::fabs(z) <= v.V19 / 2 + eps && std::fabs(y) >= s - eps && std::fabs(y) <= R + eps) ||
                        (std::fabs(y) <= v.V19 / 2 + eps && std::fabs(z) >= s - eps && std::fabs(z) <= R + eps));
        return plate || claws || thinRing || hub || gusset;
    };
    const double a = bolt / 2, r = d / 2;
    // The head on the first diagonal; the others are its copies turned by 90 degrees.
    const double cy = a * kDiagonal, cz = a * kDiagonal;
    if (inBody(cy, cz)) return true;
    constexpr int kSteps = 720;
    for (double share : {0.25, 0.5, 0.75, 1.0})
        for (int i = 0; i < kSteps; ++i) {
            const double t = 2 * 3.141592653589793 * i / kSteps;
            if (inBody(cy + share * r * std::cos(t), cz + share * r * std::sin(t))) return true;
        }
    return false;
}

}  // namespace

void IVSYFL4KT_VIEW11(int32_t* O, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V21, double* V22, double* V24,
                      double* V25, double* V26, double* V27, double* V28) {
    const Fl4Coloured v{*V11, *V12, *V13, *V14, *V15, *V16, *V17, *V18, *V19, *V20, *V22, *V24, *V25, *V26, *V28};
    const int32_t P = *O;
    const double X1 = -*V26 + *V15 + *V16, d = *V27, k = *V16, radius = *V21 / 2;
    RequireSocketBelowRounding("IVSYFL4KT_SOLID11", "V(27)", d, "V(16)", k);
    DriveFlange(
        "IVSYFL4KT",
        [&] {
            // Heads that meet nothing in their U-slots would stand apart in them: the model goes
            // without them.
            if (!fl4HeadMeetsBody(v, d, *V21)) {
                optionalPiece("the screw heads",
                              "V(27) = " + Num(d) + " in the U-slots V(17) = " + Num(*V17) +
                                  " on the bolt circle V(21) = " + Num(*V21) +
                                  " meet nothing: they would stand apart in them",
                              [] { return 0; });
                return SocketHeads{{}, d, k, d * 0.5, k * 0.5, d * kSingle0p1};
            }
            SocketHeads h{{at(P, {X1, radius, 0})}, d, k, d * 0.5, k * 0.5, d * kSingle0p1};
            rotate(h.points[0], P, 0, 45, 0);
            for (int i = 0; i < 3; ++i) h.points.push_back(rotated(h.points.back(), P, 0, 90, 0));
            return h;
        },
        [&](std::string* missing) { return fl4ColouredModel(P, v, BodyStyle(), missing); });
}

void IVSYFL4KT_VIEW13(double* V11, double* V12, double* V15, double* V16, double* V27, double* V22, double* V24,
                      double* V13, double* V14, double* V17, double* V18, double* V26, double* V19, double* V21,
                      double* V28) {
    // The rib cross runs from -V27 back to the plate's front face, V26 - V15 - V16 from the origin:
    // of no length it is not built.
    if (!(*V26 - *V15 - *V16 > *V27))
        Refuse("IVSYFL4KT_SOLID13", "the overall length V(26) = " + Num(*V26) +
                                        " must be above V(27) + V(16) + V(15) = " + Num(*V27 + *V16 + *V15) +
                                        ": the rib cross runs from -V(27) to the plate");
    FixInOpenSet(
        fl4FixedModel({*V11, *V12, *V15, *V16, *V27, *V22, *V24, *V13, *V14, *V17, *V18, *V26, *V19, *V21, *V28}));
}

}  // namespace tivrend::sy
