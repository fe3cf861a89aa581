// The coloured models of the link-plate families IVSYSD4KT to IVSYSD7KT and their driver. The
// plate's outline, the hub's half section revolved about its axis, the jaws between the slots'
// sides and the circles D and DJ (turned three times by 90 degrees), the neck (IVSYSD4KT: the
// plate's upper half circle merged with the hub's lower half, extruded to the hub; IVSYSD6KT and
// IVSYSD7KT: a cylinder revolved), the screw heads on the front face and the ribs below the hub,
// turned by WR each way. The crossings the outline, the neck and the jaws meet at are made as the
// points they are, so that no crossing of the kernel has to pick one of two.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "sd4.h"
#include "sd_link.h"
#include "sd_slotted_hub.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

std::string LinkName(int32_t key, const char* symbol) {
    return key != 0 ? "V(" + std::to_string(key) + ")" : std::string(symbol);
}

namespace {

using namespace tivrend::build3d;

// The planar surface bounded by the curves that `draw` makes inside one group.
template <class Draw>
int32_t face(Draw draw) {
    const int32_t group = build3d::openGroup();
    draw();
    closeGroup();
    return surface(build3d::contour({group}));
}

}  // namespace

void checkSd4Neck(const char* model, const Link& l) {
    const LinkKeys& k = l.keys;
    const std::string B = LinkName(k.B, "B"), LF = LinkName(k.LF, "LF"), D = LinkName(k.D, "D");
    // IVSYSD4KT's neck: the plate's upper half circle B/2, its sides down (or up) to where they meet
    // the hub circle D about the axis YH = A - LF, and the hub's lower arc between them. With the
    // meeting points above the half circle's centre the hub's arc cuts the half circle: the section
    // crosses itself and the kernel does not build the neck. A plate wider than the hub steps in to
    // it, one as wide runs its sides into the hub's circle where it is widest: the hub's circle must
    // reach below the half circle's centre.
    const double YH = l.A - l.LF, meet = YH - std::sqrt(std::max(l.D * l.D - l.B * l.B, 0.0)) / 2;
    if (l.B >= l.D && !(YH < l.D / 2))
        Refuse(model, "the hub " + D + " = " + Num(l.D) + " about the axis " + LinkName(l.keys.A, "A") + " - " + LF +
                          " = " + Num(YH) + " must reach below the plate's half circle's centre, the plate " + B +
                          " = " + Num(l.B) + " being wider: the axis must lie below " + D + "/2 = " + Num(l.D / 2));
    // With the meeting points at or above it the neck is the plate's circle above where the hub's
    // circle crosses it and the hub's lower arc: a lens, which the kernel builds while the hub's
    // lowest point lies below half the plate's radius (higher, the circles cross too flat).
    if (l.B < l.D && meet >= 0 && !(YH - l.D / 2 < l.B / 4))
        Refuse(model, "the neck's sides " + B + " = " + Num(l.B) + " apart meet the hub " + D + " = " + Num(l.D) +
                          " about the axis " + LinkName(l.keys.A, "A") + " - " + LF + " = " + Num(YH) + " at " +
                          Num(meet) + ", above the plate's half circle's centre: the hub's lowest point " +
                          LinkName(l.keys.A, "A") + " - " + LF + " - " + D + "/2 = " + Num(YH - l.D / 2) +
                          " must then lie below " + B + "/4 = " + Num(l.B / 4) +
                          ", or the neck between the two circles is too thin a lens to build");
}

namespace {

void checkLink(const char* model, const Link& l) {
    const LinkKeys& k = l.keys;
    const std::string B = LinkName(k.B, "B"), LF = LinkName(k.LF, "LF"), S = LinkName(k.S, "S"), D = LinkName(k.D, "D"),
                      DJ = LinkName(k.DJ, "DJ"), X = LinkName(k.X, "X"), LJ = LinkName(k.LJ, "LJ"),
                      T = LinkName(k.T, "T");
    // A lower edge at or beyond the lower half circle's lowest point cuts nothing: the plate ends in
    // that half circle.
    if (!(l.B > 0 && 0 < l.LF))
        Refuse(model, "the lower edge " + LF + " = " + Num(l.LF) + " must lie below the upper half circle's centre" +
                          " on a plate " + B + " = " + Num(l.B) + " wide");
    const bool jaws = l.kind == Link::kSD4 || l.kind == Link::kSD7;
    // IVSYSD4KT's jaws' circle may lie inside the hub: the jaws are then grooves along its corners.
    // IVSYSD7KT's square section may be wider than the hub: it stands out of it as a step, its
    // corners cut where the jaws' circle crosses its sides.
    // IVSYSD4KT's slots as wide as the hub or wider leave it the square S with its corners cut.
    const bool step = (l.kind == Link::kSD7 || l.kind == Link::kSD4) && l.S >= l.D;
    // IVSYSD7KT's jaws' circle within the hub cuts the jaws away: the hub stays round.
    if (jaws && !step && !(l.S >= 0 && l.S < l.D && (l.kind == Link::kSD4 ? l.S < l.DJ : l.DJ > 0)))
        Refuse(model, "the slots " + S + " = " + Num(l.S) + " must be narrower than the hub " + D + " = " + Num(l.D) +
                          (l.kind == Link::kSD4 ? " and the jaws " + DJ + " = " + Num(l.DJ)
                                                : ", the jaws " + DJ + " = " + Num(l.DJ) + " above 0"));
    // A corners' circle within the hub leaves it round, however wide the square section (IVSYSD7KT's
    // within the square section's sides, past the hub, leaves the collar DJ).
    if (step && l.kind == Link::kSD4 && l.DJ > l.D && !(l.S < l.DJ))
        Refuse(model, "the square section " + S + " = " + Num(l.S) + " standing out of the hub " + D + " = " +
                          Num(l.D) + " must be narrower than the jaws' circle " + DJ + " = " + Num(l.DJ));
    if (l.kind == Link::kSD4) checkSd4Neck(model, l);
    // IVSYSD6KT's neck runs from the plate's face to the hub: the hub stands in front of the plate.
    // IVSYSD5KT's hub sits on the plate's face without one, and the neck of IVSYSD4KT and IVSYSD7KT
    // is left out where the hub reaches the plate: those hubs may reach back into the plate, as the
    // views draw it, and must reach out in front of it.
    const bool neck = l.kind == Link::kSD6;
    if (!(l.LJ > 0 && l.T > 0 && l.D > 0 && (neck ? l.X - l.LJ > l.T - 1e-9 : l.X > l.T)))
        Refuse(model, neck ? "the hub from " + X + " - " + LJ + " = " + Num(l.X - l.LJ) + " to " + X + " = " +
                                 Num(l.X) + " must stand in front of the plate " + T + " = " + Num(l.T)
                           : "the hub from " + X + " - " + LJ + " = " + Num(l.X - l.LJ) + " to " + X + " = " +
                                 Num(l.X) + " must reach out in front of the plate " + T + " = " + Num(l.T));
}

bool sameCircle(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// IVSYSD4KT's hub with its jaws' circle DJ inside the hub D, in the plane x = X - LJ about the axis:
// the end views' profile, the circle D's arcs bulging past the square S's sides, the sides in to
// the circle DJ and its arcs across the square's corners (the grooves' floors), counterclockwise
// from the top.
int32_t groovedHubFace(int32_t P0, const Link& l) {
    const double YH = l.A - l.LF, XJ = l.X - l.LJ, k = l.S / 2, t = std::sqrt(l.D * l.D / 4 - k * k),
                 u = std::sqrt(l.DJ * l.DJ / 4 - k * k);
    const int32_t PH = placement(P0, {XJ, YH, 0}, {1, 0, 0}, {0, 1, 0});
    std::vector<int32_t> p;
    for (auto [y, z] : GroovedShaftCorners(k, t, u)) p.push_back(at(P0, {XJ, YH + y, z}));
    return hubEndFace(p, PH, l.D, l.DJ);
}

// IVSYSD7KT's square section wider than the hub, in the plane x = X - LJ about the axis: the
// square S with its corners cut straight where the jaws' circle DJ crosses its sides (none where
// the circle reaches the corners).
int32_t steppedHubFace(int32_t P0, const Link& l) {
    const double YH = l.A - l.LF, XJ = l.X - l.LJ, k = l.S / 2, out = std::min(std::sqrt(l.DJ * l.DJ / 4 - k * k), k);
    std::vector<int32_t> p;
    for (auto [y, z] :
         {std::pair{k, out}, {out, k}, {-out, k}, {-k, out}, {-k, -out}, {-out, -k}, {out, -k}, {k, -out}})
        p.push_back(at(P0, {XJ, YH + y, z}));
    if (out >= k) p = {p[0], p[2], p[4], p[6]};
    return face([&] { build3d::closedLines(p); });
}

// The plate's outline in the plane x, cut straight across at `cut` below the origin (LC < cut <
// LC + B/2: across the lower half circle, beyond it none; 0 < cut <= LC: across the straight sides; -B/2 < cut <= 0:
// across the upper half circle, a segment of it), counterclockwise seen from +x.
int32_t linkSectionFace(int32_t P0, double x, double B, double LC, double cut) {
    const double h = B / 2;
    auto Q = [P0, x](double y, double z) { return at(P0, {x, y, z}); };
    const int32_t PA = placement(P0, {x, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                  PB = placement(P0, {x, -LC, 0}, {1, 0, 0}, {0, 1, 0});
    return face([&] {
        if (cut <= 0) {
            const double w = std::sqrt(std::max(h * h - cut * cut, 0.0));
            // The arc in two halves over the top: a contour of three corners.
            const int32_t A = Q(-cut, w), C = Q(-cut, -w), top = Q(h, 0);
            arc(h, A, top, PA, 0);
            arc(h, top, C, PA, 0);
            build3d::line(C, A);
            return;
        }
        const int32_t S1 = Q(0, h), S2 = Q(0, -h);
        if (cut <= LC) {
            const int32_t E1 = Q(-cut, h), E2 = Q(-cut, -h);
            build3d::line(E1, S1);
            arc(h, S1, S2, PA, 0);
            build3d::line(S2, E2);
            build3d::line(E2, E1);
            return;
        }
        const int32_t C1 = Q(-LC, h), C2 = Q(-LC, -h);
        build3d::line(C1, S1);
        arc(h, S1, S2, PA, 0);
        build3d::line(S2, C2);
        if (!(cut - LC < h)) {  // a cut at or beyond the lower half circle's end cuts nothing
            arc(h, C2, C1, PB, 0);
            return;
        }
        // (The cut's ends made here only: a point the contour does not pass leaves it open.)
        const double w = std::sqrt(h * h - (cut - LC) * (cut - LC));
        const int32_t E1 = Q(-cut, w), E2 = Q(-cut, -w);
        arc(h, C2, E2, PB, 0);
        build3d::line(E2, E1);
        arc(h, E1, C1, PB, 0);
    });
}

int32_t linkModel(const char* model, int32_t P, const Link& l, const char* style1, const char* style2,
                  std::string* missing) {
    const double YH = l.A - l.LF, XJ = l.X - l.LJ, T = l.T;
    const int32_t P0 = at(P, {0, 0, 0});
    auto Q = [P0](double x, double y, double z) { return at(P0, {x, y, z}); };
    const int32_t PA = placement(P0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                  PB = placement(P0, {0, -l.LC, 0}, {1, 0, 0}, {0, 1, 0});

    // The plate's outline: the lower edge meets the lower half circle at z = +-w, or, at or above
    // that circle's centre, the straight sides.
    const bool lowerArcs = l.LF > l.LC, lowerCut = l.LF - l.LC < l.B / 2;
    const double w = !lowerArcs ? l.B / 2 : lowerCut ? std::sqrt(l.B * l.B / 4 - (l.LF - l.LC) * (l.LF - l.LC)) : 0;
    const int32_t O1 = Q(0, -l.LC, l.B / 2), O2 = Q(0, 0, l.B / 2), O3 = Q(0, 0, -l.B / 2), O4 = Q(0, -l.LC, -l.B / 2),
                  O8 = Q(0, -l.LF, w), O9 = Q(0, -l.LF, -w);
    const int32_t HU1 = Q(XJ, YH, 0), HU2 = Q(XJ, YH, l.D / 2), HU3 = Q(l.X, YH, l.D / 2), HU4 = Q(l.X, YH, 0);
    const bool jaws = l.kind == Link::kSD4 || l.kind == Link::kSD7, ribs = l.kind == Link::kSD6 || l.kind == Link::kSD7;
    const bool ribsBuilt = ribs && ribsHaveLength(l.X, l.JR, T) && ribsStandOut(l.VR, l.D);
    const double r = l.kind == Link::kSD6 ? l.DN : l.D;
    const int32_t NK1 = Q(T, YH, 0);
    // A hub standing on the plate's face (X - LJ = T) has a neck of no length: it is left out, as is
    // the neck of IVSYSD4KT and IVSYSD7KT where the hub reaches back into the plate.
    const bool neckBuilt = std::fabs(XJ - T) > 1e-9 * std::max(1.0, std::fabs(l.X)) &&
                           !((l.kind == Link::kSD4 || l.kind == Link::kSD7) && XJ < T);

    const int32_t plateFace = face([&] {
        if (!lowerArcs) {
            build3d::line(O8, O2);
            arc(l.B / 2, O2, O3, PA, 0);
            build3d::line(O3, O9);
            build3d::line(O9, O8);
            return;
        }
        build3d::line(O1, O2);
        arc(l.B / 2, O2, O3, PA, 0);
        build3d::line(O3, O4);
        if (!lowerCut) {  // the lower edge cuts nothing: the lower half circle closes the outline
            arc(l.B / 2, O4, O1, PB, 0);
            return;
        }
        arc(l.B / 2, O4, O9, PB, 0);
        build3d::line(O9, O8);
        arc(l.B / 2, O8, O1, PB, 0);
    });
    // IVSYSD5KT's body above the plate, from its face to the hub: the plate's outline cut straight
    // across at the hub's lowest point (the side view's lower edge along the hub) where that lies
    // above the plate's lower edge, as wide as the plate (the view from above).
    const double cut = std::min(l.LF, l.D / 2 - YH);
    const bool upperBuilt = l.kind == Link::kSD5 && XJ - T > 1e-9 * std::max(1.0, std::fabs(l.X));
    const int32_t upperFace = upperBuilt ? linkSectionFace(P0, T, l.B, l.LC, cut) : 0;
    // IVSYSD4KT's jaws' circle inside the hub makes grooves along the hub's corners: the hub is the
    // end views' profile extruded; as wide as the hub, the jaws are none.
    // IVSYSD4KT's hub reaching the square's corners (D at least S sqrt 2) holds the whole square and
    // what the jaws' circle leaves of it: the hub is round, without jaws or grooves.
    const bool coversSquare = l.kind == Link::kSD4 && HubHoldsSquare(l.S, l.D);
    const bool sd4 = l.kind == Link::kSD4, grooved = sd4 && !coversSquare && l.DJ < l.D && !sameCircle(l.DJ, l.D),
               roundHub = l.kind == Link::kSD7 && l.DJ <= l.D,
               stepped = (l.kind == Link::kSD7 && l.S >= l.D && !roundHub) || (sd4 && l.S >= l.D),
               jawsBuilt =
                   jaws && !stepped && !roundHub && !coversSquare && !(sd4 && (grooved || sameCircle(l.DJ, l.D)));
    // IVSYSD7KT's corners' circle within the square section's sides (past the hub) cuts it down to
    // the collar DJ.
    const bool collar = l.kind == Link::kSD7 && stepped && l.DJ <= l.S;
    const int32_t hubFace = grooved  ? groovedHubFace(P0, l)
                            : collar ? face([&] {
                                  build3d::closedLines({HU1, Q(XJ, YH, l.DJ / 2), Q(l.X, YH, l.DJ / 2), HU4});
                              })
                            : stepped
                                ? steppedHubFace(P0, l)
                                : face([&] {
                                      const std::vector<int32_t> sides = build3d::closedLines({HU1, HU2, HU3, HU4});
                                      if (l.kind == Link::kSD5) build3d::fillet(sides[0], sides[1], l.RF);
                                  });
    int32_t jawFace = 0, neckFace = 0, ribFace = 0;
    if (jawsBuilt) {
        // The jaw between the slot sides at S/2 and the circles D and DJ, in the plane x = XJ.
        // IVSYSD4KT's corners' circle reaching the square's corners cuts none: the jaw keeps the
        // corner whole.
        const double in = std::sqrt(l.D * l.D / 4 - l.S * l.S / 4), out = std::sqrt(l.DJ * l.DJ / 4 - l.S * l.S / 4);
        const bool whole = sd4 && out >= l.S / 2;
        const int32_t K1 = Q(XJ, YH + l.S / 2, in), K2 = Q(XJ, YH + l.S / 2, whole ? l.S / 2 : out),
                      K3 = whole ? 0 : Q(XJ, YH + out, l.S / 2), K4 = Q(XJ, YH + in, l.S / 2);
        jawFace = face([&] {
            build3d::closedLines(whole ? std::vector<int32_t>{K1, K2, K4} : std::vector<int32_t>{K1, K2, K3, K4});
        });
    }
    const bool lens = l.kind == Link::kSD4 && l.B < l.D && YH >= std::sqrt(l.D * l.D - l.B * l.B) / 2;
    if (lens) {
        // The plate's sides would meet the hub's circle above the half circle's centre: the neck is
        // the plate's circle from where the hub's circle crosses it over the top, and the hub's lower
        // arc back between the crossings (at y = yc, z = +-zc).
        const double yc = (l.B * l.B / 4 - l.D * l.D / 4 + YH * YH) / (2 * YH),
                     zc = std::sqrt(std::max(l.B * l.B / 4 - yc * yc, 0.0));
        const int32_t PC = placement(P0, {T, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                      PD = placement(P0, {T, YH, 0}, {1, 0, 0}, {0, 1, 0});
        const int32_t NC3 = Q(T, yc, -zc), NC4 = Q(T, yc, zc);
        neckFace = face([&] {
            arc(l.B / 2, NC4, NC3, PC, 0);
            arc(l.D / 2, NC3, NC4, PD, 0);
        });
    } else if (l.kind == Link::kSD4 && l.B < l.D) {
        // The plate's sides meet the hub circle's lower half at y = YH - h.
        const double h = std::sqrt(l.D * l.D / 4 - l.B * l.B / 4);
        const int32_t PC = placement(P0, {T, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                      PD = placement(P0, {T, YH, 0}, {1, 0, 0}, {0, 1, 0});
        const int32_t NP3 = Q(T, 0, -l.B / 2), NP4 = Q(T, 0, l.B / 2), NP9 = Q(T, YH - h, -l.B / 2),
                      NP10 = Q(T, YH - h, l.B / 2);
        neckFace = face([&] {
            arc(l.B / 2, NP4, NP3, PC, 0);
            build3d::line(NP3, NP9);
            arc(l.D / 2, NP9, NP10, PD, 0);
            build3d::line(NP10, NP4);
        });
    } else if (l.kind == Link::kSD4) {
        // A plate wider than the hub: its half circle's ends step in to the hub's lower arc, at the
        // axis YH below the half circle's centre (down the plate's sides first), or where the hub's
        // circle crosses the centre's line when the axis lies above it.
        const int32_t PC = placement(P0, {T, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                      PD = placement(P0, {T, YH, 0}, {1, 0, 0}, {0, 1, 0});
        const double y = std::min(YH, 0.0), z = YH < 0 ? l.D / 2 : std::sqrt(l.D * l.D / 4 - YH * YH);
        const int32_t NP3 = Q(T, 0, -l.B / 2), NP4 = Q(T, 0, l.B / 2), NS3 = Q(T, y, -l.B / 2), NS4 = Q(T, y, l.B / 2),
                      NH3 = Q(T, y, -z), NH4 = Q(T, y, z);
        // A plate as wide as the hub meets its circle where it is widest, at the axis: no step in.
        const bool step = !(sameCircle(l.B, l.D) && YH <= 0);
        neckFace = face([&] {
            arc(l.B / 2, NP4, NP3, PC, 0);
            if (YH < 0) build3d::line(NP3, NS3);
            if (step) build3d::line(NS3, NH3);
            arc(l.D / 2, step ? NH3 : NS3, step ? NH4 : NS4, PD, 0);
            if (step) build3d::line(NH4, NS4);
            if (YH < 0) build3d::line(NS4, NP4);
        });
    } else if (ribs && neckBuilt) {
        // The neck's half section; IVSYSD6KT rounds its end edge NK3 by RF, the fillet from the
        // top line to the end line.
        const int32_t NK2 = Q(T, YH, r / 2), NK3 = Q(XJ, YH, r / 2), NK4 = Q(XJ, YH, 0);
        neckFace = face([&] {
            const std::vector<int32_t> sides = build3d::closedLines({NK1, NK2, NK3, NK4});
            if (l.kind == Link::kSD6 && l.RF > 0) build3d::fillet(sides[1], sides[2], l.RF);
        });
    }
    // The heads' depth YS is taken below the axis; IVSYSD5KT's pins' below the origin, whatever the
    // boss's height.
    const bool belowOrigin = l.kind == Link::kSD5;
    const double YP = belowOrigin ? 0 : YH;
    const int32_t HD1 = Q(T, YP - l.YS, l.Z1), HD2 = Q(T, YP - l.YS, -l.Z2);
    if (ribsBuilt) {
        const int32_t R1 = Q(T, YH - l.D / 2 + l.D / 100, l.TR / 2), R2 = Q(T, YH - l.VR, l.TR / 2),
                      R3 = Q(l.X - l.JR, YH - l.D / 2 + l.D / 100, l.TR / 2);
        ribFace = face([&] { build3d::closedLines({R1, R2, R3}); });
    }

    const int32_t AH = axis(HU1, {1, 0, 0});
    std::vector<Built> solids;
    auto add = [&solids](const char* name, int32_t id) {
        solids.push_back({name, id});
        return id;
    };
    surfaceStyle(style1);
    add("plate", extrude(plateFace, {1, 0, 0}, T));
    if (upperBuilt) {
        surfaceStyle(style1);
        add("upper part", extrude(upperFace, {1, 0, 0}, XJ - T));
    } else if (l.kind == Link::kSD5) {
        build3d::optionalPiece("the body's upper part",
                               "the boss reaches back to the plate: V(17) - V(19) = " + Num(XJ) +
                                   " is not in front of its face V(20) = " + Num(T),
                               [] { return 0; });
    }
    surfaceStyle(style1);
    add("hub", (grooved || stepped) && !collar ? extrude(hubFace, {1, 0, 0}, l.LJ) : revolve(hubFace, AH));
    if (jawsBuilt) {
        surfaceStyle(style1);
        int32_t jaw = add("jaw 1", extrude(jawFace, {1, 0, 0}, l.LJ));
        for (const char* name : {"jaw 2", "jaw 3", "jaw 4"}) jaw = add(name, rotated(jaw, HU1, 0, 90, 0));
    } else if (jaws) {
        const std::string why =
            coversSquare
                ? "the hub " + LinkName(l.keys.D, "D") + " = " + Num(l.D) +
                      (CornersStandOut(l.S, l.D) > 1e-6 * l.D ? " reaches within " + LinkName(l.keys.D, "D") +
                                                                    "/1000 = " + Num(l.D / 1000) + " of the corners"
                                                              : " reaches past the corners") +
                      " of the square " + LinkName(l.keys.S, "S") + " = " + Num(l.S) + ": the hub is round"
            : collar ? "the square section " + LinkName(l.keys.S, "S") + " = " + Num(l.S) + " stands out of the hub " +
                           LinkName(l.keys.D, "D") + " = " + Num(l.D) + ": the corners' circle " +
                           LinkName(l.keys.DJ, "DJ") + " = " + Num(l.DJ) +
                           " lies within its sides: the hub is that circle's collar"
            : stepped ? (sd4 ? "the slots " : "the square section ") + LinkName(l.keys.S, "S") + " = " + Num(l.S) +
                            (sd4 ? " stand" : " stands") + " out of the hub " + LinkName(l.keys.D, "D") + " = " +
                            Num(l.D) + ": the hub is the square with its corners cut"
                      : "the jaws' circle " + LinkName(l.keys.DJ, "DJ") + " = " + Num(l.DJ) +
                            (grooved || roundHub ? " lies inside the hub " : " is the hub ") + LinkName(l.keys.D, "D") +
                            " = " + Num(l.D) +
                            (grooved    ? ": they are grooves in it"
                             : roundHub ? ": the hub stays round"
                                        : "");
        build3d::optionalPiece("the jaws", why, [] { return 0; });
    }
    if (l.kind != Link::kSD5 && !neckBuilt) {
        build3d::optionalPiece("the neck",
                               XJ < T ? "the hub reaches back into the plate: " + LinkName(l.keys.X, "X") + " - " +
                                            LinkName(l.keys.LJ, "LJ") + " = " + Num(XJ) + " is below " +
                                            LinkName(l.keys.T, "T") + " = " + Num(T)
                                      : "the hub stands on the plate's face X - LJ = " + Num(XJ) + " = T",
                               [] { return 0; });
    } else if (l.kind == Link::kSD4) {
        surfaceStyle(style1);
        add("neck", extrude(neckFace, {1, 0, 0}, l.X - l.LJ - T));
    } else if (ribs) {
        surfaceStyle(style1);
        add("neck", revolve(neckFace, axis(NK1, {1, 0, 0})));
    }
    // A head that does not reach onto the plate's face would stand in the air: the model goes without it.
    const bool onPlate[2] = {linkHeadStands(l.B, l.LC, l.LF, YP + l.LF, l.YS, l.Z1, l.DH),
                             linkHeadStands(l.B, l.LC, l.LF, YP + l.LF, l.YS, -l.Z2, l.DH)};
    for (int i = 0; i < 2; ++i) {
        if (onPlate[i]) continue;
        build3d::optionalPiece("a screw head",
                               "its place " + LinkName(l.keys.YS, "YS") + " = " + Num(l.YS) +
                                   (belowOrigin ? " below the origin, " : " below the axis, ") +
                                   (i == 0 ? LinkName(l.keys.Z1, "Z1") + " = " + Num(l.Z1)
                                           : LinkName(l.keys.Z2, "Z2") + " = " + Num(l.Z2)) +
                                   " across, does not reach onto the plate's front face",
                               [] { return 0; });
    }
    for (int32_t H : {onPlate[0] ? HD1 : 0, onPlate[1] ? HD2 : 0}) {
        if (H == 0) continue;
        surfaceStyle(style2);
        int32_t at0 = H;
        double DH = l.DH, KH = l.KH, s = l.DH / 2, t = l.KH / 2, e = 0.05 * l.DH;
        const int32_t head = SLD_SOCKET_HEAD(&at0, &DH, &KH, &s, &t, &e);
        rotate(head, H, 180, 0, 0);
        add("screw head", head);
    }
    if (ribsBuilt) {
        surfaceStyle(style1);
        const int32_t rib = add("rib 1", extrude(ribFace, {0, 0, -1}, l.TR));
        rotate(rib, NK1, 0, l.WR, 0);
        add("rib 2", rotated(rib, NK1, 0, -2 * l.WR, 0));
    } else if (ribs) {
        build3d::optionalPiece("the ribs",
                               ribsHaveLength(l.X, l.JR, T) ? ribsWithin(l.keys.VR, l.VR, l.keys.D, l.D)
                                                            : ribsLeftOut(l.X, l.JR, T),
                               [] { return 0; });
    }
    return gatherBuilt(model, solids, missing);
}

}  // namespace

bool onLinkPlate(const Link& l, double y, double z, double reach) {
    const double e = 1e-6 * std::max(1.0, l.B / 2) + reach, r = l.B / 2;
    if (y < -l.LF - e) return false;
    if (y > 0) return y * y + z * z <= (r + e) * (r + e);
    if (y >= -l.LC || l.LF <= l.LC) return std::fabs(z) <= r + e;
    return (y + l.LC) * (y + l.LC) + z * z <= (r + e) * (r + e);
}

bool ribsStandOut(double reach, double D) { return reach > D / 2 + 1e-9 * std::max(1.0, D); }

std::string ribsWithin(int32_t kReach, double reach, int32_t kD, double D) {
    return "their reach " + LinkName(kReach, "VR") + " = " + Num(reach) + " below the axis lies within the " +
           LinkName(kD, "D") + "/2 = " + Num(D / 2);
}

bool linkHeadStands(double B, double LC, double LF, double A, double YS, double z, double DH) {
    const Link l{.kind = Link::kSD4,
                 .B = B,
                 .LC = LC,
                 .LF = LF,
                 .A = A,
                 .D = 0,
                 .X = 0,
                 .LJ = 0,
                 .T = 0,
                 .Z1 = 0,
                 .Z2 = 0,
                 .YS = YS,
                 .KH = 0,
                 .DH = DH};
    return onLinkPlate(l, A - LF - YS, z, DH / 2);
}

bool ribsStand(double X, double JR, double T, double reach, double D) {
    return ribsHaveLength(X, JR, T) && ribsStandOut(reach, D);
}

bool ribsHaveLength(double X, double JR, double T) {
    return std::fabs(X - JR - T) > 1e-9 * std::max(1.0, std::fabs(X));
}

std::string ribsLeftOut(double X, double JR, double T) {
    return "the plate's face T = " + Num(T) + " lies at their end X - JR = " + Num(X - JR);
}

void linkDriver(const char* model, const char* setName, int32_t origin, const Link& l) {
    checkLink(model, l);
    const std::string s1 = styleField("solid_surface_DeepSkyBlue4", 40), s2 = styleField("solid_surface_Azure3", 40);
    buildInSet(setName, [&](std::string* missing) {
        const int32_t P = at(origin, {0, 0, 0});
        return linkModel(model, P, l, s1.c_str(), s2.c_str(), missing);
    });
}

}  // namespace tivrend::sy::sd
