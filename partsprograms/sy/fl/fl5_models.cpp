// IVSYFL5KT1 and IVSYFL5KT2 3D models: the intermediate flange about the z axis through the
// origin, z = 0 the base plate's free face. The hub revolved from its profile in the plane x = 0,
// the base plate from a quarter of its outline turned three times, the top plate with its slots
// (IVSYFL5KT1) or as four overlapping sector plates, each with one U-notch (IVSYFL5KT2), and four
// ribs. Both families build into the 3D set "IVSYFL5KT1".
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "fl5.h"
#include "fl_drive.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::build3d;

struct Fl5Flange {
    double V11, V12, V13, V14, V15, V16, V17, V18, V19, V20, V21, V22, V23, V24, V25, V26, V27, V28, V29, V30, V32;
    bool notches;  // IVSYFL5KT2: the sector plates, and the hub's step to V26 at the top plate
};

int32_t fl5Arc3(int32_t a, int32_t b, int32_t c) {
    int32_t cad = 0;
    return ARC_3_PNT(&a, &b, &c, &cad);
}

int32_t fl5Hub(int32_t P, const Fl5Flange& f) {
    auto H = [P](double y, double z) { return at(P, {0, y, z}); };
    const double top = f.V23 - f.V16, end = f.V23 + f.V15;
    // A recess wider than the spigot at its mouth ends the spigot in the edge where the cone meets
    // its side (Fl5SpigotEnd).
    const bool edge = !(f.V25 < f.V12);
    std::vector<int32_t> points{H(f.V12 / 2, edge ? Fl5SpigotEnd(end, f.V12, f.V13, f.V25, f.V28) : end)};
    if (f.notches) points.push_back(H(f.V12 / 2, top));
    points.insert(points.end(), {H((f.notches ? f.V26 : f.V12) / 2, top), H(f.V24 / 2, f.V27), H(f.V24 / 2, f.V22),
                                 H(0, f.V22), H(0, end - f.V28), H(f.V13 / 2, end - f.V28)});
    if (!edge) points.push_back(H(f.V25 / 2, end));
    return revolve(polygonSurface(points), axis(P, {0, 0, 1}));
}

// The base plate: the square V19 with corners filleted V21 and the lobes of the circle V20; a
// circle past the square's corners is the plate alone, one inside the square leaves the filleted
// square.
int32_t basePlate(int32_t P, const Fl5Flange& f) {
    const int32_t Z0 = placement(P, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    if (!Fl5LobesCrossSides(f.V20, f.V19) && f.V20 > f.V19)
        return extrude(surface(build3d::contour({circle(f.V20 / 2, Z0, 0)})), {0, 0, 1}, f.V22);
    const double h = f.V19 / 2;
    const int32_t B1 = at(P, {-h, h, 0}), B2 = at(P, {0, h, 0}), B3 = at(P, {-h, 0, 0});
    if (!Fl5LobesCrossSides(f.V20, f.V19)) {
        const int32_t q0 = build3d::openGroup();
        const int32_t left = build3d::line(B3, B1), top = build3d::line(B1, B2);
        build3d::fillet(left, top, f.V21);
        closeGroup();
        const int32_t q1 = rotated(q0, P, 90, 0, 0), q2 = rotated(q1, P, 90, 0, 0), q3 = rotated(q2, P, 90, 0, 0);
        return extrude(surface(build3d::contour({q0, q1, q2, q3})), {0, 0, 1}, f.V22);
    }
    const int32_t K20 = circle(f.V20 / 2, Z0, 0);
    const int32_t B4 = build3d::crossing(K20, build3d::line(B1, B2)),
                  B5 = build3d::crossing(K20, build3d::line(B1, B3));
    const int32_t B6 = at(P, {0, f.V20 / 2, 0}), B7 = at(P, {-f.V20 / 2, 0, 0});
    const int32_t q0 = build3d::openGroup();
    const int32_t left = build3d::line(B5, B1), top = build3d::line(B1, B4);
    arc(f.V20 / 2, B7, B5, Z0, 0);
    arc(f.V20 / 2, B4, B6, Z0, 0);
    build3d::fillet(left, top, Fl5BaseFillet(f.V20, f.V19, f.V21));
    closeGroup();
    const int32_t q1 = rotated(q0, P, 90, 0, 0), q2 = rotated(q1, P, 90, 0, 0), q3 = rotated(q2, P, 90, 0, 0);
    return extrude(surface(build3d::contour({q0, q1, q2, q3})), {0, 0, 1}, f.V22);
}

// The top plate's frame: T0 on the axis at its lower face, the placement there, the circles V11
// and V12, the corner T1 of its top left quarter and the corner circle's crossings T4 (top edge),
// T5 (left edge) and T6 (T5 turned to the top edge right of the axis). On the round plate T3 and
// T5 are where the circle crosses the left axis, T4 and T6 where it crosses the upper one.
struct TopPlate {
    int32_t P, T0, Z1, K11, K12, T3, T4, T5, T6;
    double z;
    bool round, square;
    int32_t pt(double x, double y) const { return at(P, {x, y, z}); }
    TopPlate(int32_t p, const Fl5Flange& f)
        : P(p), z(f.V23 - f.V16), round(Fl5TopPlateRound(f.V11, f.V32)), square(Fl5TopPlateSquare(f.V11, f.V32)) {
        T0 = at(P, {0, 0, z});
        Z1 = placement(T0, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
        K11 = circle(f.V11 / 2, Z1, 0);
        K12 = circle(f.V12 / 2, Z1, 0);
        const double h = round ? f.V11 / 2 : f.V32 / 2;
        T3 = pt(-h, 0);
        if (round) {
            T4 = T6 = pt(0, h);
            T5 = T3;
            return;
        }
        const int32_t T1 = pt(-h, h), T2 = pt(0, h);
        T4 = square ? T1 : build3d::crossing(K11, build3d::line(T1, T2));
        T5 = square ? T1 : build3d::crossing(K11, build3d::line(T1, T3));
        T6 = rotated(T5, T0, -90, 0, 0);
    }
};

// The kernel builds an arc's faces from chords, one for each kArcChordDegrees of it (at least
// one, the rest of the angle dropped): where their count is odd the cut corner's arc runs as a
// chord across the diagonal, nearer the axis than the circle. Where a slot's end reaches past that
// chord the corner is built as two arcs that meet on the diagonal, the same circle, so that the
// slot stays inside the plate as it does on the circle.
constexpr double kArcChordDegrees = 18;

bool cornerInTwo(const Fl5Flange& f) {
    // The round plate's quarters, 90 degrees each, always meet the slots there.
    if (Fl5TopPlateRound(f.V11, f.V32)) return true;
    const double r = f.V11 / 2, h = f.V32 / 2, a = std::sqrt(std::max(0.0, r * r - h * h));
    const double half = 45 - std::atan2(a, h) * 180 / M_PI;  // half the corner arc's angle
    const int chords = std::max(1, static_cast<int>(2 * half / kArcChordDegrees));
    const double chord = r * std::cos(half / chords * M_PI / 180), tip = (f.V14 + f.V17) / 2;
    return chords % 2 == 1 && tip + 1e-3 * r >= chord;
}

// IVSYFL5KT1: the plate's outline, the square with its corners cut.
int32_t slottedOutline(const TopPlate& t, const Fl5Flange& f) {
    const double m = f.V11 / 2 / std::sqrt(2.0);
    const int32_t M = cornerInTwo(f) ? t.pt(-m, m) : 0;  // the corner arc's middle, made outside the group
    const int32_t g0 = build3d::openGroup();
    if (!t.round) build3d::line(t.T4, t.T6);
    if (t.square) {
        // The square alone: its four edges.
    } else if (M != 0) {
        arc(f.V11 / 2, M, t.T4, t.Z1, 0);  // the contour takes the group's elements last first
        arc(f.V11 / 2, t.T5, M, t.Z1, 0);
    } else {
        arc(f.V11 / 2, t.T5, t.T4, t.Z1, 0);
    }
    closeGroup();
    const int32_t g1 = rotated(g0, t.T0, 90, 0, 0), g2 = rotated(g1, t.T0, 90, 0, 0);
    const int32_t g3 = rotated(g2, t.T0, 90, 0, 0);
    return build3d::contour({g0, g1, g2, g3});
}

// The contour of an outline of lines and arcs through three points in the plate's coordinates.
int32_t outlineContour(const TopPlate& t, const std::vector<Fl5Segment>& loop) {
    // The points made before the group, which takes the outline's curves alone.
    std::vector<int32_t> points;
    for (const Fl5Segment& s : loop)
        points.insert(points.end(), {t.pt(s.a.x, s.a.y), s.arc ? t.pt(s.m.x, s.m.y) : 0, t.pt(s.b.x, s.b.y)});
    const int32_t g = build3d::openGroup();
    for (size_t i = 0; i < loop.size(); ++i) {
        const int32_t* p = &points[3 * i];
        if (loop[i].arc)
            fl5Arc3(p[0], p[1], p[2]);
        else
            build3d::line(p[0], p[2]);
    }
    closeGroup();
    return build3d::contour({g});
}

// IVSYFL5KT1's slots running out of the plate: through the corner arcs (one outline about the
// bore, or four pieces where they also reach the bore) or into the bore (one hole of both).
std::vector<int32_t> openSlottedPlates(const TopPlate& t, const Fl5Flange& f) {
    const Fl5SlotSizes sizes{f.V11, f.V12, f.V14, f.V17, f.V18, f.V32};
    const Fl5SlotEnds ends = Fl5SlotEndsOf(sizes);
    const auto loops = Fl5SlotLoops(sizes, false);
    std::vector<int32_t> plates;
    if (!ends.outerOpen) {
        const int32_t outer = slottedOutline(t, f);
        plates.push_back(extrude(surface(outer, {outlineContour(t, loops.front())}), {0, 0, 1}, f.V16));
    } else if (!ends.innerOnBore) {
        const int32_t outer = outlineContour(t, loops.front());
        plates.push_back(extrude(surface(outer, {build3d::contour({t.K12})}), {0, 0, 1}, f.V16));
    } else {
        for (const auto& loop : loops) plates.push_back(extrude(surface(outlineContour(t, loop)), {0, 0, 1}, f.V16));
    }
    return plates;
}

// IVSYFL5KT1: the square plate with its corners cut, the bore and four closed slots.
int32_t slottedPlate(const TopPlate& t, const Fl5Flange& f) {
    const int32_t outer = slottedOutline(t, f);
    const double w = f.V17 / 2, r18 = f.V18 / 2, r14 = f.V14 / 2;
    const int32_t S1 = t.pt(-w, r18), S2 = t.pt(0, r18 - w), S3 = t.pt(w, r18);
    const int32_t S5 = t.pt(w, r14), S6 = t.pt(0, r14 + w), S7 = t.pt(-w, r14);
    const int32_t s = build3d::openGroup();
    build3d::line(S3, S5);
    build3d::line(S7, S1);
    fl5Arc3(S1, S2, S3);
    fl5Arc3(S5, S6, S7);
    closeGroup();
    const int32_t slot = build3d::contour({s});
    rotate(slot, t.P, 45, 0, 0);
    const int32_t s1 = rotated(slot, t.T0, 90, 0, 0), s2 = rotated(s1, t.T0, 90, 0, 0);
    const int32_t s3 = rotated(s2, t.T0, 90, 0, 0);
    return extrude(surface(outer, {build3d::contour({t.K12}), slot, s1, s2, s3}), {0, 0, 1}, f.V16);
}

// IVSYFL5KT2: one sector plate with its U-notch, in the quadrant of the signs (sx, sy); the
// others are the top left one's mirror images, made from their own points, their arcs reversed
// with their sense.
int32_t sectorPlate(const TopPlate& t, const Fl5Flange& f, double sx, double sy) {
    const double c = std::sin(0.785398157), n = c * f.V14 / 2, w = f.V17 / 2, h = f.V32 / 2;
    auto pt = [&](double x, double y) { return t.pt(sx * x, sy * y); };
    const bool mirrored = sx * sy < 0;
    auto arcOf = [&](double r, int32_t a, int32_t b, int32_t sense) {
        return mirrored ? arc(r, b, a, t.Z1, sense) : arc(r, a, b, t.Z1, sense);
    };
    // On the round plate the sector is its quadrant: T3 = T5 and T4 = T6 on the axes.
    const double r = f.V11 / 2;
    const int32_t T3 = t.round ? pt(-r, 0) : pt(-h, 0), T1 = pt(-h, h);
    const int32_t T4 = t.round    ? pt(0, r)
                       : t.square ? T1
                                  : build3d::crossing(t.K11, build3d::line(T1, pt(0, h))),
                  T5 = t.round    ? T3
                       : t.square ? T1
                                  : build3d::crossing(t.K11, build3d::line(T1, T3));
    // T6: where the corner circle crosses the top edge right of the axis (T5 turned by -90
    // degrees in the top left sector); the square's corner there.
    const int32_t T6 = t.round ? T4 : t.square ? pt(h, h) : build3d::crossing(t.K11, build3d::line(pt(h, h), pt(0, h)));
    const int32_t N1 = pt(-n - w, n), N2 = pt(-n, n - w), N3 = pt(-n + w, n);
    const int32_t N4 = pt(-n + w, n + f.V11 / 2), N5 = pt(-n - w, n + f.V11 / 2);
    // A notch edge nearer the axis than the corner circle's crossing of the top edge (leg from the
    // axis) opens through the top edge instead of the corner arc.
    const double leg = t.round ? 0 : t.square ? h : std::sqrt(r * r - h * h);
    const bool innerOnArc = n - w > leg, outerOnArc = n + w >= leg;
    const int32_t N6 = innerOnArc ? build3d::crossing(t.K11, build3d::line(N4, N3)) : pt(-n + w, h),
                  N7 = Fl5NotchEndOpen(r, -n, n, w) && !t.square ? 0
                       : outerOnArc                              ? build3d::crossing(t.K11, build3d::line(N5, N1))
                                                                 : pt(-n - w, h);
    const int32_t N8 = build3d::crossing(t.K12, build3d::line(t.T0, T3)),
                  N9 = build3d::crossing(t.K12, build3d::line(t.T0, T6));
    // A round end whose outer point lies on or past the corner circle opens through it (no outer
    // side): the circle runs to where the end crosses it, N10, the end from there to N3.
    const bool endOpen = !t.square && Fl5NotchEndOpen(r, -n, n, w);
    const Fl5Point c10 = endOpen ? Fl5NotchEndCrossing(r, -n, n, w) : Fl5Point{0, 0},
                   m10 = endOpen ? Fl5NotchEndMiddle(r, -n, n, w) : Fl5Point{0, 0};
    const int32_t N10 = endOpen ? pt(c10.x, c10.y) : 0, M10 = endOpen ? pt(m10.x, m10.y) : 0;
    const int32_t s = build3d::openGroup();
    if (endOpen) {
        arcOf(f.V11 / 2, T5, N10, 0);
        fl5Arc3(N10, M10, N3);
    } else {
        if (!t.square) arcOf(f.V11 / 2, T5, outerOnArc ? N7 : T4, 0);
        if (!outerOnArc) build3d::line(T4, N7);
        build3d::line(N7, N1);
        fl5Arc3(N1, N2, N3);
    }
    build3d::line(N3, N6);
    if (innerOnArc) arcOf(f.V11 / 2, N6, T4, 0);
    if (!t.round) {
        build3d::line(innerOnArc ? T4 : N6, T6);
        build3d::line(T3, T5);
    }
    build3d::line(N8, T3);
    build3d::line(T6, N9);
    arcOf(f.V12 / 2, N9, N8, 1);
    closeGroup();
    return extrude(surface(build3d::contour({s})), {0, 0, 1}, f.V16);
}

// IVSYFL5KT2's sector plate where the bore V12 reaches into its notch: the notch cuts it in two,
// the outer piece (beside the notch's outer edge, out to the left edge) and the inner one (beside
// its inner edge, over to T6), each closed along the bore. The bore crosses a notch edge where it
// reaches past the edge's lower end, else the notch's round end. Built from the top left sector's
// coordinates, mirrored by the signs (sx, sy); its arcs through three points.
std::vector<int32_t> splitSectorPlate(const TopPlate& t, const Fl5Flange& f, double sx, double sy) {
    const double n = std::sin(0.785398157) * f.V14 / 2, w = f.V17 / 2, h = f.V32 / 2, r = f.V11 / 2, rb = f.V12 / 2;
    const double leg = t.round ? 0 : t.square ? h : std::sqrt(r * r - h * h);
    const bool innerOnArc = n - w > leg, outerOnArc = n + w >= leg;
    struct Pt {
        double x, y;
    };
    auto onCircle = [](double radius, double a) { return Pt{radius * std::cos(a), radius * std::sin(a)}; };
    auto angle = [](Pt p) { return std::atan2(p.y, p.x); };
    // Where the notch edge at x crosses the bore when the bore covers its lower end; else where the
    // bore crosses the round end (centre (-n, n), radius w) on the edge's side.
    const double d = n * std::sqrt(2.0), a = (rb * rb - w * w + d * d) / (2 * d),
                 e = std::sqrt(std::max(0.0, rb * rb - a * a));
    auto boreCrossing = [&](double x, double side, bool* onEdge) {
        *onEdge = x * x + n * n < rb * rb;
        if (*onEdge) return Pt{x, std::sqrt(rb * rb - x * x)};
        return Pt{-a / std::sqrt(2.0) + side * e / std::sqrt(2.0), a / std::sqrt(2.0) + side * e / std::sqrt(2.0)};
    };
    bool outerEdge = false, innerEdge = false;
    const Pt B1 = boreCrossing(-n - w, -1, &outerEdge), B3 = boreCrossing(-n + w, 1, &innerEdge);
    const Pt T6 = t.round ? Pt{0, r} : t.square ? Pt{h, h} : Pt{leg, h};
    const Pt N8{-rb, 0}, N9{rb * T6.x / std::hypot(T6.x, T6.y), rb * T6.y / std::hypot(T6.x, T6.y)};
    auto midOnBore = [&](Pt p, Pt q) { return onCircle(rb, (angle(p) + angle(q)) / 2); };
    // The round end's point halfway between its wall end (-n -+ w, n) and the crossing q.
    auto midOnEnd = [&](double side, Pt q) {
        const double a0 = side < 0 ? M_PI : 0, turned = std::atan2(q.y - n, q.x + n);
        const double a1 = side < 0 && turned < 0 ? turned + 2 * M_PI : turned;
        return Pt{-n + w * std::cos((a0 + a1) / 2), n + w * std::sin((a0 + a1) / 2)};
    };
    auto P = [&](Pt p) { return t.pt(sx * p.x, sy * p.y); };
    auto K11 = [&](Pt p) { return t.pt(sx * p.x, sy * p.y); };
    // The corner circle's crossings as the whole sector builds them.
    auto edgeCrossing = [&](double x) {
        const double y = std::sqrt(std::max(0.0, r * r - x * x));
        return Pt{x, y};
    };
    const Pt T3 = t.round ? Pt{-r, 0} : Pt{-h, 0},
             T4 = t.round    ? Pt{0, r}
                  : t.square ? Pt{-h, h}
                             : Pt{-leg, h},
             T5 = t.round    ? T3
                  : t.square ? Pt{-h, h}
                             : Pt{-h, leg};
    const Pt N6 = innerOnArc ? edgeCrossing(-n + w) : Pt{-n + w, h},
             N7 = outerOnArc ? edgeCrossing(-n - w) : Pt{-n - w, h};
    const Pt N1{-n - w, n}, N3{-n + w, n};
    auto arcOnK11 = [&](Pt p, Pt q) { return std::array<Pt, 3>{p, onCircle(r, (angle(p) + angle(q)) / 2), q}; };
    // A piece of the plate from its lines and arcs, their points made first, then its outline.
    auto piece = [&](const std::vector<std::pair<Pt, Pt>>& lines, const std::vector<std::array<Pt, 3>>& arcs) {
        std::vector<int32_t> ids;
        for (const auto& [p, q] : lines) ids.insert(ids.end(), {P(p), P(q)});
        for (const auto& c : arcs) ids.insert(ids.end(), {K11(c[0]), K11(c[1]), K11(c[2])});
        const int32_t g = build3d::openGroup();
        size_t i = 0;
        for (; i < 2 * lines.size(); i += 2) build3d::line(ids[i], ids[i + 1]);
        for (; i < ids.size(); i += 3) fl5Arc3(ids[i], ids[i + 1], ids[i + 2]);
        closeGroup();
        return extrude(surface(build3d::contour({g})), {0, 0, 1}, f.V16);
    };
    std::vector<int32_t> pieces;
    {
        // The outer piece: the left edge, the corner arc to the notch's outer edge, down it to the bore,
        // the bore to the axis.
        std::vector<std::array<Pt, 3>> arcs;
        std::vector<std::pair<Pt, Pt>> lines;
        if (!t.square) arcs.push_back(arcOnK11(T5, outerOnArc ? N7 : T4));
        if (!outerOnArc) lines.push_back({T4, N7});
        lines.push_back({N7, outerEdge ? B1 : N1});
        if (!outerEdge) arcs.push_back({N1, midOnEnd(-1, B1), B1});
        arcs.push_back({B1, midOnBore(B1, N8), N8});
        lines.push_back({N8, T3});
        if (!t.round) lines.push_back({T3, T5});
        pieces.push_back(piece(lines, arcs));
    }
    {
        // The inner piece: from the bore up the notch's inner edge, over the corner arc or the top
        // edge to T6, back to the bore.
        std::vector<std::array<Pt, 3>> arcs;
        std::vector<std::pair<Pt, Pt>> lines;
        arcs.push_back({N9, midOnBore(N9, B3), B3});
        if (!innerEdge) arcs.push_back({B3, midOnEnd(1, B3), N3});
        lines.push_back({innerEdge ? B3 : N3, N6});
        if (innerOnArc) arcs.push_back(arcOnK11(N6, T4));
        if (!t.round) lines.push_back({innerOnArc ? T4 : N6, T6});
        lines.push_back({T6, N9});
        pieces.push_back(piece(lines, arcs));
    }
    return pieces;
}

int32_t fl5Rib(int32_t P, const Fl5Flange& f) {
    const double top = f.V23 - f.V16, x = -f.V29;
    auto R = [&](double y, double z) { return at(P, {x, y, z}); };
    const int32_t s =
        polygonSurface({R(Fl5RibReach(f.V11, f.V32, f.V29, f.V30), top), R(std::max(f.V20, f.V19) / 2 - 1, f.V22),
                        R(f.V24 / 2 - 2, f.V22), R(f.V24 / 2 - 2, top)});
    return extrude(s, {-1, 0, 0}, f.V30);
}

int32_t fl5Model(int32_t P, const Fl5Flange& f, const std::string& style, std::string* missing) {
    surfaceStyle(style);
    std::vector<Built> solids{{"hub", fl5Hub(P, f)}, {"base plate", basePlate(P, f)}};
    const TopPlate t(P, f);
    if (f.notches) {
        const char* names[] = {"top left sector plate", "bottom left sector plate", "top right sector plate",
                               "bottom right sector plate"};
        const double signs[][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        if (Fl5BoreInNotches(f.V12, f.V14, f.V17)) {
            const char* halves[] = {"top left sector plate's inner piece", "bottom left sector plate's inner piece",
                                    "top right sector plate's inner piece", "bottom right sector plate's inner piece"};
            for (int i = 0; i < 4; ++i) {
                const std::vector<int32_t> two = splitSectorPlate(t, f, signs[i][0], signs[i][1]);
                solids.push_back({names[i], two[0]});
                solids.push_back({halves[i], two[1]});
            }
        } else {
            for (int i = 0; i < 4; ++i) solids.push_back({names[i], sectorPlate(t, f, signs[i][0], signs[i][1])});
        }
    } else if (const Fl5SlotEnds e = Fl5SlotEndsOf({f.V11, f.V12, f.V14, f.V17, f.V18, f.V32});
               e.outerOpen || e.innerOnBore) {
        const char* names[] = {"top plate", "second piece of the top plate", "third piece of the top plate",
                               "fourth piece of the top plate"};
        int i = 0;
        for (int32_t plate : openSlottedPlates(t, f)) solids.push_back({names[i++], plate});
    } else {
        solids.push_back({"top plate", slottedPlate(t, f)});
    }
    int32_t r = fl5Rib(P, f);
    solids.push_back({"rib", r});
    for (const char* name : {"second rib", "third rib", "fourth rib"}) {
        r = r != 0 ? rotated(r, P, 90, 0, 0) : 0;
        solids.push_back({name, r});
    }
    return gatherBuilt(f.notches ? "IVSYFL5KT2_SOLID1" : "IVSYFL5KT1_SOLID1", solids, missing);
}

// The top plate's circle cuts its square's corners, is the plate (no larger than the square) or
// leaves the square alone (reaching its corners).
void fl5CheckCorners(const char* model, const Fl5Flange& f) {
    if (!f.notches) return;
    // Each sector plate's notch runs along y from its end on the diagonal out to the corner circle
    // or the top edge: both its edges must lie between the axis and the square's left edge (on the
    // round plate the circle), where they bound the plate (otherwise the notch opens past the
    // plate's side and the plate is not built).
    const double n = std::sin(0.785398157) * f.V14 / 2, inner = n - f.V17 / 2, outer = n + f.V17 / 2;
    const bool round = Fl5TopPlateRound(f.V11, f.V32);
    const double to = round ? f.V11 / 2 : f.V32 / 2;
    if (!(inner > 0 && outer < to))
        Refuse(model, "the notches V(17) = " + Num(f.V17) + " ending on the circle V(14) = " + Num(f.V14) +
                          " must open through the top plate's edge: their edges at V(14)/2 sin 45 -+ V(17)/2 = " +
                          Num(inner) + " and " + Num(outer) + " from the axis must lie between 0 and " +
                          (round ? "the round plate's V(11)/2 = " : "the square's V(32)/2 = ") + Num(to));
}

void fl5Drive(int32_t P, const Fl5Flange& f) {
    fl5CheckCorners(f.notches ? "IVSYFL5KT2_SOLID1" : "IVSYFL5KT1_SOLID1", f);
    buildInSet("IVSYFL5KT1", [&](std::string* missing) { return fl5Model(P, f, BodyStyle(), missing); });
}

}  // namespace

void IVSYFL5KT1_VIEW1(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V21, double* V22, double* V23,
                      double* V24, double* V25, double* V27, double* V28, double* V29, double* V30, double* V32) {
    fl5Drive(*P, {*V11, *V12, *V13, *V14, *V15, *V16, *V17, *V18, *V19, *V20, *V21,
                  *V22, *V23, *V24, *V25, 0,    *V27, *V28, *V29, *V30, *V32, false});
}

void IVSYFL5KT2_VIEW1(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V19, double* V20, double* V21, double* V22, double* V23, double* V24,
                      double* V25, double* V26, double* V27, double* V28, double* V29, double* V30, double* V32) {
    fl5Drive(*P, {*V11, *V12, *V13, *V14, *V15, *V16, *V17, 0,    *V19, *V20, *V21,
                  *V22, *V23, *V24, *V25, *V26, *V27, *V28, *V29, *V30, *V32, true});
}

}  // namespace tivrend::sy
