// IVTEFU1KT: the 3D drivers, the detailed model (the hub with its ribs, and the housing with
// foot, end section, side ribs and screw plug) and the simplified model of five solids. x runs
// along the axis from the hub's free end, y up (the foot underside at y = -V(61)), z across.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "ivtefu1kt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/math.h"
#include "tivrend/shared3d.h"

namespace tivrend::te {

std::string footHolesLeftOutNote(const Values& V) {
    const std::string hole = "V(64) = " + Num(V(64)) + " wide at V(37)/2 = " + Num(V(37) / 2) + " across";
    if (!(V(37) / 2 - V(64) / 2 < V(11) / 2 - kKernelTolerance))
        return "they lie wholly beside the foot, " + hole + ", out from its side V(11)/2 = " + Num(V(11) / 2);
    return "they reach in under the housing's wall V(66)/2 = " + Num(V(66) / 2) + ", " + hole + " from " +
           Num(V(37) / 2 - V(64) / 2) + ": under the wall a hole has no mouth on the foot";
}

namespace {

std::vector<build3d::Planar> housingFace(const Values& V) {
    const double side = V(66) / 2, top = V(17) / 2, bevel = V(18) - V(61), height = V(62) - V(61);
    if (sideRunsToTop(V)) return {{-side, -V(61)}, {side, -V(61)}, {top, height}, {-top, height}};
    return {{-side, -V(61)}, {side, -V(61)}, {side, bevel}, {top, height}, {-top, height}, {-side, bevel}};
}

}  // namespace

bool fu1PlugOffFace(const Values& V) {
    return build3d::HoleMeetsOutline(housingFace(V), {-V(59), V(58)}, V(68) / 2) == build3d::HoleIn::Clear;
}

std::string fu1PlugOffFaceNote(const Values& V) {
    const std::string bevels = V(18) < V(62) ? ", its bevels from V(18) - V(61) = " + Num(V(18) - V(61)) +
                                                   " to the top V(17) = " + Num(V(17)) + " wide at"
                                             : " up to its top at";
    return "it stands wholly off the housing's face, V(68) = " + Num(V(68)) + " across at V(59) = " + Num(V(59)) +
           " to the side and V(58) = " + Num(V(58)) + " up, clear of the face V(66) = " + Num(V(66)) + " wide" +
           bevels + " V(62) - V(61) = " + Num(V(62) - V(61));
}

std::string hubRibsOffNote(const Values& V) {
    if (hubRibsInCollar(V))
        return "V(20) = " + Num(V(20)) + " thick, their reach V(19) = " + Num(V(19)) +
               " lies within the collar V(23) = " + Num(V(23)) + ", their corners at " + Num(std::hypot(V(19), V(20))) +
               " across";
    return "they start V(50) = " + Num(V(50)) + " after the collar's start V(42) = " + Num(V(42)) +
           " from the far end, at or behind the housing face V(40) = " + Num(V(40)) + " from it";
}

namespace {

using build3d::Built;
using build3d::mirrored;
using build3d::rotate;
using build3d::rotated;
using build3d::shifted;
using build3d::styleField;
using build3d::Vec;

double toDegrees(double radians) { return radians / kDegToRad; }

int32_t surfaceOf(int32_t group, std::vector<int32_t> holes = {}) {
    return build3d::surface(build3d::contour({group}), std::move(holes));
}

}  // namespace

// The hub with its ribs at the hub's free end A: the body of revolution and four ribs (two when
// V(67) = 20), each tilted so that its outer edge rises from the collar to V(19)/2 at the face.
// Without its ribs (hubRibs) the hub is its body alone, and without its collar (hubCollar) the
// body is the cone up to the face.
int32_t IVTEFU1KT_SOLID11_PART1(int32_t* A, const Values& V, const std::string& style, std::string* missing) {
    const double hc = V(23) / 2, hr = V(20) / 2, face = V(41) - V(40);
    const bool coneless = hubCollar(V) && !(V(42) < V(41));
    if (!(hr <= hc))
        Refuse("IVTEFU1KT_SOLID11_PART1", "the rib thickness V(20) = " + Num(V(20)) +
                                              " is greater than the collar diameter V(23) = " + Num(V(23)));
    if (!hubRibs(V)) {
        auto at = [&](double x, double y) { return build3d::at(*A, {x, y, 0}); };
        std::vector<int32_t> outline{at(0, 0), at(face, 0)};
        if (hubCollar(V))
            for (const int32_t p : {at(face, hc), at(V(41) - V(42), hc), at(V(41) - V(42), V(22) / 2)})
                outline.push_back(p);
        else
            outline.push_back(at(face, hubConeEnd(V) / 2));
        // A collar starting at the hub's end leaves the cone no length: the collar's end is the hub's.
        if (coneless)
            outline.pop_back();
        else
            outline.push_back(at(0, V(21) / 2));
        const int32_t S1 = surfaceOf(build3d::polygonGroup(outline)), X1 = build3d::axis(outline[0], {1, 0, 0});
        build3d::surfaceStyle(style);
        const std::vector<Built> solids{{"hub body", build3d::revolve(S1, X1)}};
        build3d::optionalPiece("the hub's ribs", hubRibsOffNote(V), [] { return 0; });
        return build3d::gatherBuilt("IVTEFU1KT_SOLID11_PART1", solids, missing);
    }
    const double s = std::sqrt(hc * hc - hr * hr), h = hc - (hc - s);
    const double x0 = V(41) - V(42) + V(50), dx = V(42) - V(40) - V(50), dy = V(19) / 2 - hc + (hc - s);
    auto at = [&](double x, double y, double z) { return build3d::at(*A, {x, y, z}); };
    const int32_t P1 = at(0, 0, 0), P2 = at(V(41) - V(40), 0, 0), P3 = at(V(41) - V(40), hc, 0);
    const int32_t P4 = at(V(41) - V(42), hc, 0), P5 = at(V(41) - V(42), V(22) / 2, 0), P6 = at(0, V(21) / 2, 0);
    const int32_t P7 = at(x0, h, 0), P8 = at(x0, h, -hr), P9 = at(x0, h - V(20), -V(20) * 2.9 / 2);
    const int32_t P10 = at(x0, h - V(20), V(20) * 2.9 / 2), P11 = at(x0, h, hr);
    // A collar starting at the hub's end leaves the cone no length: the collar's end is the hub's.
    const int32_t G1 =
        coneless ? build3d::polygonGroup({P1, P2, P3, P4}) : build3d::polygonGroup({P1, P2, P3, P4, P5, P6});
    const int32_t G2 = build3d::polygonGroup({P8, P9, P10, P11});
    const int32_t S1 = surfaceOf(G1), S2 = surfaceOf(G2);
    const int32_t X1 = build3d::axis(P1, {1, 0, 0});
    build3d::surfaceStyle(style);
    const int32_t B1 = build3d::revolve(S1, X1);
    build3d::surfaceStyle(style);
    const int32_t B2 = build3d::extrude(S2, {1, 0, 0}, std::sqrt(dx * dx + dy * dy));
    rotate(B2, P7, toDegrees(std::atan(dy / dx)), 0, 0);
    std::vector<Built> solids{{"hub body", B1}, {"rib 1", B2}};
    if (twoRibs(V)) {
        solids.push_back({"rib 2", rotated(B2, P1, 0, 180, 0)});
    } else {
        int32_t rib = B2;
        for (const char* name : {"rib 2", "rib 3", "rib 4"}) {
            rib = rotated(rib, P1, 0, 90, 0);
            solids.push_back({name, rib});
        }
    }
    return build3d::gatherBuilt("IVTEFU1KT_SOLID11_PART1", solids, missing);
}

// Where the foot's pieces lie along the axis from the housing face and across: the foot ends from
// `front` to the face, the strips and edge bands from the face to `body`, the bands from `band`
// across.
struct FootPieces {
    double front, body, band, edge;
};

// The corners of a foot strip (from the face to the end section, between the housing's rounded
// edge and the edge band) that the hole at `centre` reaches across both sides of and passes within
// its facets' depth of, taken out of it: the hole is a polygon of 20 sides with its corners on the
// circle, r (1 - cos 9 degrees) inside it between them, and the corner beyond it a chip no thicker
// than that, standing free of the strip (a thicker one, which the edge band and the foot end
// beside it hold, is kept). Each cutter stands from 1 above the foot's top to 1 below its underside.
void takeStripCorners(int32_t origin, const Values& V, build3d::Planar centre, size_t side, const FootPieces& f,
                      const std::string& style, Built& strip) {
    const double z0 = side == 0 ? f.edge : -f.band, z1 = side == 0 ? f.band : -f.edge, top = V(60) - V(61) + 1;
    const double r = V(64) / 2, facets = r * (1 - std::cos(std::numbers::pi / 20));
    const std::vector<build3d::Planar> outline{{0, z0}, {f.body, z0}, {f.body, z1}, {0, z1}};
    for (const std::vector<build3d::Planar>& cutter : build3d::BoreCornerCutters(outline, centre, r)) {
        if (strip.id == 0) return;
        // The corner the cutter takes, the nearest to its first point (beyond the corner).
        const auto distance = [](build3d::Planar a, build3d::Planar b) { return std::hypot(a.u - b.u, a.v - b.v); };
        const build3d::Planar corner =
            *std::ranges::min_element(outline, {}, [&](build3d::Planar q) { return distance(q, cutter.front()); });
        if (!(distance(corner, centre) - r < facets)) continue;
        std::vector<int32_t> points;
        for (build3d::Planar q : cutter) points.push_back(build3d::at(origin, {q.u, top, q.v}));
        build3d::surfaceStyle(style);
        int32_t taker = build3d::extrude(surfaceOf(build3d::polygonGroup(points)), {0, -1, 0}, V(60) + 2);
        strip.id = taker == 0 ? 0 : DIFFERENCE_SLD(&strip.id, &taker, &cad);
    }
}

// The foot holes not inside their strips, bored V(60) down through each foot piece they cross: the
// strip, the edge band beside it, the foot end ahead of the face (solids 2 to 7 in their order),
// and the housing body's foot under its rounded edge (solid 0) where they cut into that edge, a
// strip's corner the hole cuts off as a chip thinner than its facets first.
void boreFootHoles(int32_t origin, const Values& V, const int32_t (&Y)[4], const double (&x)[4],
                   const bool (&inStrip)[4], const FootPieces& f, const std::string& style,
                   std::vector<Built>& solids) {
    const double r = V(64) / 2, c = V(37) / 2;
    if (footHolesLeftOut(V)) {
        build3d::optionalPiece("the foot holes", footHolesLeftOutNote(V), [] { return 0; });
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (inStrip[i] || (i % 2 == 1 && V(65) == 0)) continue;  // holes at one place are one hole
        const size_t side = i < 2 ? 0 : 1;
        const bool alongBody = x[i] + r > 0 && x[i] - r < f.body, ahead = x[i] - r < 0;
        const bool pieces[4] = {alongBody, alongBody && c + r > f.band, ahead, alongBody && c - r < f.edge};
        const size_t index[4] = {2 + side, 4 + side, 6 + side, 0};
        for (int k = 0; k < 4; ++k) {
            if (!pieces[k] || solids[index[k]].id == 0) continue;
            Built& piece = solids[index[k]];
            if (k == 0) takeStripCorners(origin, V, {x[i], side == 0 ? c : -c}, side, f, style, piece);
            if (piece.id == 0) continue;
            build3d::surfaceStyle(style);
            int32_t bore =
                build3d::extrude(build3d::surface(build3d::contour({build3d::circle(r, Y[i], 0)})), {0, -1, 0}, V(60));
            piece.id = DIFFERENCE_SLD(&piece.id, &bore, &cad);
        }
    }
}

// The housing at the housing face A: body with the side waist, end section, foot strips with
// their holes, foot edge bands, foot ends with the slanted bands, the screw plug (second style)
// and the side ribs across the waist.
int32_t IVTEFU1KT_SOLID11(int32_t* A, const Values& V, const std::string& style, const std::string& plugStyle,
                          std::string* missing) {
    const double a27 = V(27) * kDegToRad, b27 = (90 - V(27)) * kDegToRad;
    const double footTop = V(60) - V(61), front = -(V(63) + V(65) + V(43) - V(40)), body = V(40) - V(35);
    const double upper = V(45) + TanDeg(V(46)) * V(36), side = V(66) / 2 - V(29) / 2;
    auto at = [&](double x, double y, double z) { return build3d::at(*A, {x, y, z}); };
    at(0, 0, 0);
    const int32_t P2 = at(0, -V(61), 0), P3 = at(0, V(62) - V(61), 0);
    const int32_t L1 = build3d::line(P2, P3);
    // The housing section: one half from the foot underside to the top, then its mirror image.
    std::vector<int32_t> half{at(0, -V(61), V(66) / 2 + V(54)),
                              at(0, footTop, V(66) / 2 + V(54)),
                              at(0, footTop, V(66) / 2),
                              at(0, V(33) - V(31) - V(30) - TanDeg(V(34)) * V(36), V(66) / 2),
                              at(0, V(33) - V(31) - V(30), V(29) / 2),
                              at(0, V(45), V(29) / 2),
                              at(0, upper, V(66) / 2),
                              at(0, V(62) - V(61) - (V(62) - V(18)), V(66) / 2),
                              at(0, V(62) - V(61), V(17) / 2)};
    if (sideRunsToTop(V)) half.erase(half.end() - 2);
    std::vector<int32_t> section = half;
    for (auto p = half.rbegin(); p != half.rend(); ++p) section.push_back(mirrored(*p, L1));
    const int32_t P22 = at(0, -V(61), V(57) / 2), P23 = at(0, V(56) - V(61), V(57) / 2 - V(56));
    const int32_t P24 = mirrored(P23, L1), P25 = mirrored(P22, L1);
    for (int32_t p : {P25, P24, P23, P22}) section.push_back(p);
    const double top = V(13) - V(16) - (V(13) / 2 - V(15) / 2), band = V(13) / 2 - V(15) / 2 - V(16);
    const int32_t P26 = at(body, -V(16), V(14) / 2), P27 = at(body, band, V(12) / 2), P28 = at(body, top, V(12) / 2);
    const int32_t P29 = at(body, V(13) - V(16), V(14) / 2), P30 = at(body, V(13) - V(16), -V(14) / 2);
    const int32_t P31 = at(body, top, -V(12) / 2), P32 = at(body, band, -V(12) / 2), P33 = at(body, -V(16), -V(14) / 2);
    const int32_t L2 = build3d::line(at(0, footTop, 0), at(body, footTop, 0));
    const int32_t P36 = at(0, footTop, V(66) / 2 + V(54)), P37 = at(0, footTop, V(11) / 2 - V(54));
    const int32_t P38 = at(body, footTop, V(11) / 2 - V(54)), P39 = at(body, footTop, V(66) / 2 + V(54));
    const double hole = V(40) - V(43) - V(65);
    // The first foot hole: its system's axis points down, its x axis along the unit's axis.
    int32_t P40 = at(hole, footTop, V(37) / 2), P41 = at(hole, footTop - 1, V(37) / 2);
    int32_t P42 = at(hole + 1, footTop, V(37) / 2);
    const int32_t P43 = at(0, -V(61), V(11) / 2), P44 = at(0, footTop, V(11) / 2);
    const int32_t P45 = at(0, footTop, V(11) / 2 - V(54)), P46 = at(0, -V(61), V(11) / 2 - V(54));
    // The foot end: outboard of the slanted band whose lower end lies at z = V(24)/2.
    const int32_t P47 = at(front, -V(61), 0), L3 = build3d::line(P47, at(front, 0, 0));
    const int32_t P49 = at(front, -V(61), V(11) / 2), P50 = at(front, footTop, V(11) / 2);
    const double bandY = std::sin(a27) * V(25) - V(61), bandZ = V(24) / 2 - std::cos(a27) * V(25);
    const double ey = std::sin(b27) * V(26) / 2, ez = std::cos(b27) * V(26) / 2;
    const int32_t P51 = at(front, bandY + ey, bandZ + ez), P52 = at(front, ey - V(61), V(24) / 2 + ez);
    const int32_t P54 = build3d::crossing(build3d::line(P51, P52), build3d::line(at(front, footTop, 0), P50));
    const int32_t P55 = at(front, bandY - ey, bandZ - ez), P56 = at(front, -V(61) - ey, V(24) / 2 - ez);
    const int32_t P57 = build3d::crossing(build3d::line(P55, P56), build3d::line(P47, P49));
    const int32_t P58 = at(V(68) / 2, V(58), -V(59));
    // The side ribs across the waist, between x = V(40) - V(39) and V(40) - V(36).
    const double r1 = V(40) - V(39), r2 = V(40) - V(39) + V(39) - V(36);
    const int32_t L8 = build3d::line(at(r1, upper, 0), at(r2, upper, 0));
    const int32_t P61 = at(r1, upper, V(29) / 2), P62 = at(r1, upper, V(66) / 2);
    const int32_t P63 = at(r2, upper, V(66) / 2), P64 = at(r2, upper, V(29) / 2);
    const int32_t L9 = build3d::line(at(r1, V(33) - V(31), 0), at(r1, V(33), 0));
    const double mid = V(33) - V(31) / 2;
    const int32_t P67 = at(r1, mid, V(66) / 2), P68 = at(r1, mid + V(31) / 2, V(66) / 2);
    const int32_t P69 = at(r1, mid + V(31) / 2, V(66) / 2 - side), P70 = at(r1, mid - V(31) / 2, V(66) / 2 - side);
    const int32_t P71 = at(r1, mid - V(31) / 2, V(66) / 2), P72 = at(r2, mid, V(66) / 2);
    const int32_t P73 = at(r1, mid, V(66) / 2 - V(66)), P74 = at(r2, mid, V(66) / 2 - V(66));

    const int32_t G1 = build3d::polygonGroup(section),
                  G2 = build3d::polygonGroup({P26, P27, P28, P29, P30, P31, P32, P33});
    const int32_t G3 = build3d::polygonGroup({P36, P37, P38, P39}), G4 = mirrored(G3, L2);
    const int32_t G5 = build3d::polygonGroup({P43, P44, P45, P46}), G6 = mirrored(G5, L1);
    const int32_t G7 = build3d::openGroup();
    build3d::line(P57, P49);
    build3d::line(P49, P50);
    build3d::line(P50, P54);
    const int32_t up = build3d::line(P54, P51), across = build3d::line(P51, P55), down = build3d::line(P55, P57);
    build3d::fillet(up, across, V(28));
    build3d::fillet(across, down, V(28));
    build3d::closeGroup();
    const int32_t G8 = mirrored(G7, L3);
    // A waist as wide as the housing (V(29) = V(66)) leaves the side ribs and their blocks no
    // room across it: they have no profiles, and the model goes without them.
    const bool waist = side > kKernelTolerance;
    const int32_t G9 = waist ? build3d::polygonGroup({P61, P62, P63, P64}) : 0, G10 = waist ? mirrored(G9, L8) : 0;
    const int32_t G11 = waist ? build3d::polygonGroup({P68, P69, P70, P71}) : 0, G12 = waist ? mirrored(G11, L9) : 0;
    const int32_t G13 = waist ? shifted(G11, {V(39) - V(36), 0, 0}) : 0,
                  G14 = waist ? shifted(G12, {V(39) - V(36), 0, 0}) : 0;
    const int32_t Y1 = A2P_3_PNT(&P40, &P41, &P42, &cad);
    const int32_t Y[4] = {Y1, shifted(Y1, {V(65), 0, 0}), shifted(Y1, {0, 0, -V(37)}), shifted(Y1, {V(65), 0, -V(37)})};
    int32_t K[4];
    for (int i = 0; i < 4; ++i) K[i] = build3d::contour({build3d::circle(V(64) / 2, Y[i], 0)});

    // A hole inside its strip is one of the strip's contours; one reaching out of it (ahead of the
    // face, into the edge band) is bored through the foot's pieces it crosses once they are built.
    const double c = V(37) / 2, r = V(64) / 2, inner = V(66) / 2 + V(54), outer = V(11) / 2 - V(54);
    const std::vector<build3d::Planar> strip{{0, inner}, {body, inner}, {body, outer}, {0, outer}};
    const double holeX[4] = {hole, hole + V(65), hole, hole + V(65)};
    bool inStrip[4];
    for (int i = 0; i < 4; ++i) inStrip[i] = !footHolesLeftOut(V) && build3d::circleInside(strip, {holeX[i], c}, r);
    auto stripHoles = [&](int first) {
        std::vector<int32_t> holes;
        for (int i = first; i < first + 2; ++i)
            if (inStrip[i]) holes.push_back(K[i]);
        return holes;
    };
    const int32_t S1 = surfaceOf(G1), S2 = surfaceOf(G2), S3 = surfaceOf(G3, stripHoles(0));
    const int32_t S4 = surfaceOf(G4, stripHoles(2)), S5 = surfaceOf(G5), S6 = surfaceOf(G6), S7 = surfaceOf(G7);
    const int32_t S8 = surfaceOf(G8), S9 = waist ? surfaceOf(G9) : 0, S10 = waist ? surfaceOf(G10) : 0,
                  S11 = waist ? surfaceOf(G11) : 0;
    const int32_t S12 = waist ? surfaceOf(G12) : 0, S13 = waist ? surfaceOf(G13) : 0, S14 = waist ? surfaceOf(G14) : 0;
    const Vec D1{1, 0, 0}, D2{0, -1, 0}, D3{-1, 0, 0};
    auto solid = [&](const std::string& s, int32_t surface, Vec d, double depth) {
        build3d::surfaceStyle(s);
        return build3d::extrude(surface, d, depth);
    };
    std::vector<Built> solids;
    solids.push_back({"housing body", solid(style, S1, D1, body)});
    solids.push_back({"end section", solid(style, S2, D1, V(35))});
    solids.push_back({"foot strip 1", solid(style, S3, D2, V(60))});
    solids.push_back({"foot strip 2", solid(style, S4, D2, V(60))});
    solids.push_back({"foot edge band 1", solid(style, S5, D1, body)});
    solids.push_back({"foot edge band 2", solid(style, S6, D1, body)});
    // A foot that starts at the housing face (V(63) + V(65) + V(43) = V(40)) has no ends ahead of it.
    const bool footEnds = std::fabs(front) > kKernelTolerance;
    solids.push_back({"foot end 1", footEnds ? solid(style, S7, D1, -front) : 0});
    solids.push_back({"foot end 2", footEnds ? solid(style, S8, D1, -front) : 0});
    boreFootHoles(*A, V, Y, holeX, inStrip, {front, body, outer, inner}, style, solids);
    if (!footEnds) {
        build3d::optionalPiece("the foot ends",
                               "V(63) + V(65) + V(43) = " + Num(V(63) + V(65) + V(43)) +
                                   " is the housing's length V(40) = " + Num(V(40)) +
                                   ": the foot starts at the housing face",
                               [] { return 0; });
        solids.erase(solids.begin() + 6, solids.begin() + 8);
    }
    // A screw plug wholly off the housing's face stands in the air: the model goes without it.
    if (fu1PlugOffFace(V)) {
        build3d::optionalPiece("the screw plug", fu1PlugOffFaceNote(V), [] { return 0; });
    } else {
        build3d::surfaceStyle(plugStyle);
        double d = V(68), hh = V(68) * 0.65, sf = V(68) / 2, t = V(68) * 0.1, rr = V(68) * 0.1;
        int32_t plugAt = P58;
        solids.push_back({"screw plug", SLD_SOCKET_HEAD(&plugAt, &d, &hh, &sf, &t, &rr)});
    }
    if (!waist) {
        build3d::optionalPiece("the side ribs and their blocks",
                               "the waist V(29) = " + Num(V(29)) + " is as wide as the housing V(66) = " + Num(V(66)),
                               [] { return 0; });
        return build3d::gatherBuilt("IVTEFU1KT_SOLID11", solids, missing);
    }
    const double blockDepth = TanDeg(V(46)) * V(36) + V(45) + V(31) + V(30) + V(30);
    solids.push_back({"side rib block 1", solid(style, S9, D2, blockDepth)});
    solids.push_back({"side rib block 2", solid(style, S10, D2, blockDepth)});
    const double run = V(40) - V(39), slant = toDegrees(std::atan(run / side));
    const double farSlant = toDegrees(std::atan(V(36) / side));
    const int32_t B12 = solid(style, S11, D3, std::sqrt(side * side + run * run));
    rotate(B12, P67, 0, 0, slant - 90);
    const int32_t B13 = solid(style, S12, D3, std::sqrt(side * side + run * run));
    rotate(B13, P73, 0, 0, 90 - slant);
    const int32_t B14 = solid(style, S13, D1, V(36));
    rotate(B14, P72, 0, 0, 90 - farSlant);
    const int32_t B15 = solid(style, S14, D1, V(36));
    rotate(B15, P74, 0, 0, farSlant - 90);
    solids.push_back({"side rib 1", B12});
    solids.push_back({"side rib 2", B13});
    solids.push_back({"side rib 3", B14});
    solids.push_back({"side rib 4", B15});
    return build3d::gatherBuilt("IVTEFU1KT_SOLID11", solids, missing);
}

// Slanted bands parallel to the foot's top (V(27) of 0 or 180 degrees) meet it nowhere.
void checkSlantedBands(const char* routine, const Values& V) {
    RequireAngleBetween(routine, "slanted bands' angle V(27)", V(27), 0, 180);
}

// The waist's flanks fall at V(34) and rise at V(46) from the waist's edges to the housing side,
// V(36) further on, and must end there above the foot's top and below the bevels: a steeper flank
// crosses the foot or the bevels.
void checkWaistFlanks(const char* routine, const Values& V) {
    const double waistFoot = V(33) - V(31) - V(30), flankEnd = waistFoot - TanDeg(V(34)) * V(36);
    if (!(V(34) < 90 && flankEnd > V(60) - V(61)))
        Refuse(routine, "the waist's lower flank at V(34) = " + Num(V(34)) +
                            " degrees does not end above the foot's top V(60) - V(61) = " + Num(V(60) - V(61)) +
                            ": it falls from the waist's lower edge V(33) - V(31) - V(30) = " + Num(waistFoot) +
                            " over V(36) = " + Num(V(36)));
    const double upperEnd = V(45) + TanDeg(V(46)) * V(36);
    // Without bevels (the root hands them over starting at the top) the flank must end below the top.
    const std::string below = V(18) < V(62) ? "the bevels V(18) - V(61) = " : "the top V(62) - V(61) = ";
    if (!(V(46) < 90 && upperEnd < V(18) - V(61)))
        Refuse(routine, "the waist's upper flank at V(46) = " + Num(V(46)) + " degrees does not end below " + below +
                            Num(V(18) - V(61)) + ": it rises from the waist's upper edge V(45) = " + Num(V(45)) +
                            " over V(36) = " + Num(V(36)));
}

namespace {

// The housing's top above the waist's upper flank: below it the waist would cut through the top.
void checkHousingTop(const char* routine, const Values& V) {
    const double upperEnd = V(45) + TanDeg(V(46)) * V(36);
    if (!(V(62) - V(61) > upperEnd))
        Refuse(routine,
               "the housing's top V(62) - V(61) = " + Num(V(62) - V(61)) +
                   " must lie above the waist's upper flank, which ends at V(45) + V(36) tan V(46) = " + Num(upperEnd));
}

// The housing's section up its side: the top above the waist's upper flank, and the recess in the
// foot underside, V(56) high under 45 degrees, narrowing to a width.
void checkFu1Section(const char* routine, const Values& V) {
    checkHousingTop(routine, V);
    if (!(V(57) / 2 > V(56)))
        Refuse(routine, "the recess in the foot underside, V(57) = " + Num(V(57)) + " wide and V(56) = " + Num(V(56)) +
                            " high under 45 degrees, must be wider than 2 V(56)");
    RequireThickness(routine, "the housing's width V(66)", V(66), "overall length V(41)", V(41));
}

// The slanted bands' two corners across their width V(26) are rounded by V(28): two fillets side
// by side, below half the width each (a band of no width has none). The models and every view
// hold them so, that a size gets one answer in every code.
void checkBandFillets(const char* routine, const Values& V) {
    if (V(26) != 0 && !(V(28) < V(26) / 2))
        Refuse(routine, "the bands' fillets V(28) = " + Num(V(28)) + " must be below V(26)/2 = " + Num(V(26) / 2) +
                            ": the slanted bands' two corners across their width are rounded by them");
}

// The foot ends ahead of the foot: the slanted band V(26) wide, V(25) long at V(27) from V(24)/2 on
// the underside, must stand on it (its lower corner above the underside), hold its rounded corners
// V(28) (a band of no width has none) and meet the underside inside the foot V(11)/2.
void checkFootEnds(const char* routine, const Values& V) {
    const double s = std::sin(V(27) * kDegToRad), c = std::cos(V(27) * kDegToRad);
    const double ey = c * V(26) / 2, ez = s * V(26) / 2;
    const double lowerY = s * V(25) - ey, meets = V(24) / 2 - ez - c * ey / s;
    const std::string band = "the slanted band, V(26) = " + Num(V(26)) + " wide along V(25) = " + Num(V(25)) +
                             " at V(27) = " + Num(V(27)) + " degrees from V(24)/2 = " + Num(V(24) / 2);
    if (!(lowerY > 0))
        Refuse(routine,
               band + ", must stand on the foot's end: its lower corner lies " + Num(lowerY) + " above the underside");
    checkBandFillets(routine, V);
    if (!(meets < V(11) / 2))
        Refuse(routine, band + ", meets the underside at " + Num(meets) +
                            " across, outside the foot V(11)/2 = " + Num(V(11) / 2));
}

// The foot holes lie in the foot beside the housing: from the foot's start V(63) ahead of the first
// one to the end section, from the housing's wall out to the foot's side (ahead of the face in the
// foot ends, across the edge bands, into the housing's edge rounded by V(54): the model bores them
// through each piece; holes reaching under the wall are left out, footHolesLeftOut). A hole
// reaching into the foot may notch its side or its far end, its centre inside the foot or past
// the edge, clear of the corners the plans round by V(51) (and of the end section above the far
// end); one inside keeps within their rounding. A hole beside the foot, or touching its edge, cuts
// no notch.
void checkFootStrips(const char* routine, const Values& V) {
    RequireFeatureSize(routine, "the foot holes' diameter", 64, V(64), 0.5, "their radius");
    const double body = V(40) - V(35), second = V(40) - V(43), first = second - V(65), start = first - V(63);
    const double outer = V(11) / 2, f = std::max(V(51), 0.0), r = V(64) / 2;
    std::vector<build3d::Planar> centres{{first, V(37) / 2}};
    if (V(65) != 0) centres.push_back({second, V(37) / 2});  // holes at one place are one hole
    // What a hole at c lacks to lie in the foot, "" where it does.
    // Holes beside the foot or under the housing's wall (from inside V(66)/2) are left out.
    auto outOfFoot = [&](build3d::Planar c) -> std::string {
        if (footHolesLeftOut(V)) return "";
        if (!(c.u - r >= start))
            return "must lie in the foot from its start V(63) = " + Num(V(63)) + " before the first, at " + Num(start);
        if (!(c.u - r < body - kKernelTolerance))
            return "must reach into the foot before its end section V(40) - V(35) = " + Num(body);
        const std::string corners = "the foot's corners rounded by V(51) = " + Num(V(51));
        // Nearer a corner than V(51), the plans round it by less, to fit the room left.
        if (c.v + r > outer)
            return c.u - r > start + kKernelTolerance && c.u + r < body - kKernelTolerance
                       ? ""
                       : "notch the foot's side V(11)/2 = " + Num(outer) + " and must lie between its start at " +
                             Num(start) + " and its end at V(40) - V(35) = " + Num(body);
        // A notch in the far end, beside the end section V(12) wide that the plans draw over it.
        if (c.u + r > body)
            return c.v + r < outer - kKernelTolerance && c.v - r >= V(12) / 2
                       ? ""
                       : "notch the foot's far end V(40) - V(35) = " + Num(body) +
                             " and must lie beside the end section V(12) = " + Num(V(12)) + ", from " + Num(V(12) / 2) +
                             " to the foot's side V(11)/2 = " + Num(outer) + " across";
        if (!(c.v > outer - f)) return "";
        const double cornerU = c.u < start + f ? start + f : c.u > body - f ? body - f : c.u;
        return c.u == cornerU || std::hypot(c.u - cornerU, c.v - (outer - f)) + r <= f ? ""
                                                                                       : "must keep within " + corners;
    };
    const std::string holes = "the foot holes of diameter V(64) = " + Num(V(64)) + " at V(37)/2 = " + Num(V(37) / 2) +
                              " across, V(40) - V(43) = " + Num(second) + " and V(65) = " + Num(V(65)) +
                              " before it from the face, ";
    for (const build3d::Planar& c : centres) {
        const std::string lack = outOfFoot(c);
        if (!lack.empty()) Refuse(routine, holes + lack);
    }
    if (!build3d::holesApart(centres, V(64))) Refuse(routine, holes + "must lie apart");
}

// The hub runs from its free end to the housing face, and its collar starts on it, V(42) from the
// far end (one starting at or before the hub's end starts there, the root hands over V(42) = V(41)).
// A collar starting inside the housing is buried in it (hubCollar).
void checkCollarStart(const char* routine, const Values& V) {
    if (!(V(41) - V(40) > kKernelTolerance))
        Refuse(routine, "the housing's length V(40) = " + Num(V(40)) +
                            " must be less than the overall length V(41) = " + Num(V(41)) +
                            ": the hub runs from its free end to the housing face");
}

// The hub's ribs start V(50) after the collar's start and run to the housing face, narrowing by
// 2 V(50) from the collar's edge: the narrowing must leave them some width. Ribs starting at the
// face or behind it are none (hubRibs).
void checkRibStart(const char* routine, const Values& V) {
    if (hubRibs(V) && !(2 * V(50) < V(23) / 2))
        Refuse(routine, "the ribs' start V(50) = " + Num(V(50)) +
                            " after the collar's start must be less than V(23)/4 = " + Num(V(23) / 4) +
                            ": the ribs narrow by 2 V(50) from the collar's edge");
}

// The hub's ribs, V(20) thick, rise from the collar's edge V(23)/2 to their reach V(19)/2 at the
// housing face (the side views' rib edges, the hub-end view's ribs cut by the collar's circle): a
// collar as wide as their reach or wider leaves them no rise, one no wider than they are thick
// no arcs between them. Ribs wholly within the collar are buried in it (hubRibsInCollar).
void checkRibReach(const char* routine, const Values& V) {
    if (hubRibsInCollar(V)) return;  // buried in the collar: left out
    if (!(V(20) < V(23) && V(23) < V(19)))
        Refuse(routine, "the rib thickness V(20) = " + Num(V(20)) +
                            " must be less than the collar's diameter V(23) = " + Num(V(23)) +
                            ", and it less than the ribs' reach V(19) = " + Num(V(19)) +
                            ": the ribs rise from the collar's edge to their reach" +
                            (V(20) < V(23) ? " (within the collar, their corners at the square root of V(19)^2 + "
                                             "V(20)^2 = " +
                                                 Num(std::hypot(V(19), V(20))) + " across would stand out of it)"
                                           : std::string()));
}

// The part's shape the detailed model builds and the views draw: the waist's flanks under the
// housing's top, the foot holes in their strips, the hub's collar on the hub, its ribs rising from
// its edge.
void checkPartShape(const char* routine, const Values& V) {
    checkBandFillets(routine, V);
    checkWaistFlanks(routine, V);
    checkHousingTop(routine, V);
    checkRibReach(routine, V);
    checkFootStrips(routine, V);
    checkCollarStart(routine, V);
    checkRibStart(routine, V);
}

// The simplified model's solids before anything is built: the hub's collar in place, its ribs
// narrowing from the housing face to 2 V(50) inside the collar's edge (V(50) after its start), the
// foot plate, V(63) and V(43) beyond the two rows of its four holes, with the holes inside it and
// apart, and each solid thick enough for the model's file.
void checkSimplifiedModel(const Values& V) {
    const char* routine = "IVTEFU1KT_SOLID13";
    checkCollarStart(routine, V);
    checkRibStart(routine, V);
    RequireFeatureSize(routine, "the foot holes' diameter", 64, V(64), 0.5, "their radius");
    const double r = V(64) / 2;
    if (!((V(37) / 2 - r < V(11) / 2 - kKernelTolerance || footHolesLeftOut(V)) && r < V(37) / 2 && r < V(43) &&
          r < V(63) && (V(65) == 0 || V(64) < V(65))))
        Refuse(routine, "the foot holes of diameter V(64) = " + Num(V(64)) + ", V(37) = " + Num(V(37)) +
                            " apart across and V(65) = " + Num(V(65)) + " along, must lie apart inside the foot " +
                            "plate V(11) = " + Num(V(11)) + " wide, which reaches V(63) = " + Num(V(63)) +
                            " and V(43) = " + Num(V(43)) + " beyond the two rows of holes");
    const std::pair<const char*, double> thicknesses[] = {{"the foot's width V(11)", V(11)},
                                                          {"the housing's length V(40)", V(40)},
                                                          {"the foot's thickness V(60)", V(60)}};
    for (const auto& [name, value] : thicknesses) RequireThickness(routine, name, value, "overall length V(41)", V(41));
    // The hub's cone may run to a point (V(22) = 0) and the housing's block to its middle ridge
    // (V(66) = 0); other sizes make solids of their own (the collar's V(23) is held by the ribs'
    // rule).
    const std::pair<const char*, double> orNone[] = {{"the hub's diameter at the collar's start V(22)", V(22)},
                                                     {"the housing's width V(66)", V(66)}};
    for (const auto& [name, value] : orNone)
        if (value != 0) RequireThickness(routine, name, value, "overall length V(41)", V(41));
}

// Values that leave the detailed model's solids without a shape, refused before anything is
// built: the slanted bands and the waist's flanks as the views check them; foot edge bands of no
// width have no volume. The foot holes are checked by the part's shape, on all its values.
void checkDetailedModel(const Values& V) {
    const char* routine = "IVTEFU1KT_SOLID11";
    checkSlantedBands(routine, V);
    if (!(V(54) > 0)) Refuse(routine, "the foot edge bands' width V(54) = " + Num(V(54)) + " must be greater than 0");
    RequireFeatureSize(routine, "the screw plug's head", 68, V(68), 0.1, "its rounded edge");
    checkWaistFlanks(routine, V);
    checkRibReach(routine, V);
    checkFu1Section(routine, V);
    checkFootEnds(routine, V);
    checkCollarStart("IVTEFU1KT_SOLID11_PART1", V);
    checkRibStart("IVTEFU1KT_SOLID11_PART1", V);
    const std::pair<const char*, double> thicknesses[] = {{"the hub's diameter at the collar's start V(22)", V(22)},
                                                          {"the waist's width V(29)", V(29)},
                                                          {"the side ribs' height V(31)", V(31)},
                                                          {"the end section's width V(12)", V(12)},
                                                          {"the end section's length V(35)", V(35)},
                                                          {"the far side ribs' run V(36)", V(36)},
                                                          {"the foot edge bands' width V(54)", V(54)},
                                                          {"the foot's thickness V(60)", V(60)}};
    for (const auto& [name, value] : thicknesses) RequireThickness(routine, name, value, "overall length V(41)", V(41));
    RequireAbove(routine, "the end section's height V(13)", V(13), 0);
}

// The hub's ribs (where it has them), V(20) thick (their section V(20) high, V(20) to 2.9 V(20)
// wide), at least a thousandth of the overall length V(41): the model's file holds a part to a few
// ten-thousandths of its size, and thinner ribs came out flat there and were left out of it.
void checkRibThickness(const char* routine, const Values& V) {
    if (hubRibs(V) && !(V(20) >= 0.001 * V(41)))
        Refuse(routine, "the ribs' thickness V(20) = " + Num(V(20)) +
                            " must be at least a thousandth of the overall length V(41) = " + Num(V(41)) +
                            ": thinner ribs are flat at the precision of the model's file");
}

}  // namespace

void IVTEFU1KT_VIEW11(int32_t* p3, const Values& V) {
    checkDetailedModel(V);
    checkRibThickness("IVTEFU1KT_SOLID11_PART1", V);
    const std::string style = styleField("solid_surface_DeepSkyBlue4", 40);
    const std::string plug = styleField("solid_surface_Azure3", 40);
    build3d::buildInSet("IVTEFU1KT", [&](std::string* missing) {
        int32_t P1 = build3d::at(*p3, {0, 0, 0}), P2 = build3d::at(P1, {V(41) - V(40), 0, 0});
        int32_t hub = IVTEFU1KT_SOLID11_PART1(&P1, V, style, missing), one = 1;
        if (hub != 0) FIX_ENT(&one, &hub);
        return IVTEFU1KT_SOLID11(&P2, V, style, plug, missing);
    });
}

void IVTEFU1KT_VIEW13(const Values& V) {
    checkRibThickness("IVTEFU1KT_SOLID13", V);
    checkSimplifiedModel(V);
    const std::string style = styleField("solid_surface_DeepSkyBlue4", 35);
    const double face = V(41) - V(40), ribStart = V(41) - V(42) + V(50);
    const double footStart = V(41) - V(43) - V(65) - V(63);
    std::vector<Built> solids;
    auto fixed = [&](const char* name, int32_t solid) {
        int32_t one = 1;
        if (solid != 0) FIX_ENT(&one, &solid);
        solids.push_back({name, solid});
    };
    {
        build3d::SolidFrame f({0, 1, 0}, {1, 0, 0}, {face, 0, 0});
        const std::vector<int32_t> p{f.point(V(60) - V(61), V(66) / 2),  f.point(V(60) - V(61), -V(66) / 2),
                                     f.point(V(62) - V(61), V(17) / 2),  f.point(V(18) - V(61), V(66) / 2),
                                     f.point(V(62) - V(61), -V(17) / 2), f.point(V(18) - V(61), -V(66) / 2)};
        const int32_t s = build3d::profile(p, {{4, 3}, {2, 1}, {1, 4}, {6, 2}, {5, 6}, {3, 5}});
        build3d::surfaceStyle(style);
        fixed("housing block", build3d::extrude(s, f.normal(1), V(40)));
    }
    {
        build3d::SolidFrame f({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
        // A collar buried in the housing leaves the hub a cylinder V(22) across up to the face; one
        // starting at the hub's end (the root hands over V(42) = V(41)) leaves the cylinder before it
        // no length, and the hub is the collar alone (with a collar narrower than V(22) the end
        // face's two lines ran back over each other).
        const bool coneless = hubCollar(V) && !(V(42) < V(41));
        const double d = coneless ? V(23) : V(22);
        const int32_t s =
            hubCollar(V) && !coneless
                ? build3d::profile({f.point(0, V(22) / 2), f.point(face, V(23) / 2), f.point(0, 0),
                                    f.point(V(41) - V(42), V(23) / 2), f.point(V(41) - V(42), V(22) / 2),
                                    f.point(face, 0)},
                                   {{3, 1}, {5, 4}, {2, 6}, {1, 5}, {4, 2}, {6, 3}})
                : build3d::profile({f.point(0, d / 2), f.point(face, d / 2), f.point(0, 0), f.point(face, 0)},
                                   {{3, 1}, {1, 2}, {2, 4}, {4, 3}});
        double x1 = -12.1, x2 = 30.1, zero = 0;
        int32_t a = PNT_CARTESIAN_ABSOLUTE(&x1, &zero, &zero, &cad),
                b = PNT_CARTESIAN_ABSOLUTE(&x2, &zero, &zero, &cad);
        const int32_t axis = A1P_2_PNT(&a, &b, &cad);
        build3d::surfaceStyle(style);
        fixed("hub", build3d::revolve(s, axis));
    }
    if (!hubRibs(V)) {
        build3d::optionalPiece("the hub's ribs", hubRibsOffNote(V), [] { return 0; });
    } else {
        build3d::SolidFrame f({1, 0, 0}, {0, 0, 1}, {0, 0, V(20) / 2});
        const std::vector<int32_t> p{f.point(ribStart, V(50) * 2 - V(23) / 2), f.point(face, V(19) / 2),
                                     f.point(ribStart, V(23) / 2 - V(50) * 2), f.point(face, -V(19) / 2)};
        const int32_t s = build3d::profile(p, {{2, 4}, {1, 3}, {3, 2}, {4, 1}});
        build3d::surfaceStyle(style);
        fixed("vertical rib plate", build3d::extrude(s, f.normal(-1), V(20)));
    }
    if (hubRibs(V) && !twoRibs(V)) {
        build3d::SolidFrame f({0, 0, 1}, {0, 1, 0}, {0, V(20) / 2, 0});
        const std::vector<int32_t> p{f.point(V(23) / 2 - V(50) * 2, ribStart), f.point(V(50) * 2 - V(23) / 2, ribStart),
                                     f.point(-V(19) / 2, face), f.point(V(19) / 2, face)};
        const int32_t s = build3d::profile(p, {{2, 1}, {4, 3}, {3, 2}, {1, 4}});
        build3d::surfaceStyle(style);
        fixed("horizontal rib plate", build3d::extrude(s, f.normal(-1), V(20)));
    }
    {
        build3d::SolidFrame f({0, 0, 1}, {0, 1, 0}, {0, -V(61), 0});
        const std::vector<int32_t> p{f.point(-V(11) / 2, V(41)), f.point(V(11) / 2, V(41)),
                                     f.point(-V(11) / 2, footStart), f.point(V(11) / 2, footStart)};
        const double first = V(41) - V(43), second = V(41) - V(43) - V(65);
        const Vec centres[4] = {
            {V(37) / 2, first, 0}, {-V(37) / 2, second, 0}, {-V(37) / 2, first, 0}, {V(37) / 2, second, 0}};
        int32_t circles[4];
        for (int i = 0; i < 4; ++i) circles[i] = f.circle(V(64), centres[i].x, centres[i].y);
        // Holes that notch the plate's sides are bored through it once it is built.
        const bool notched = !(V(37) / 2 + V(64) / 2 < V(11) / 2), leftOut = footHolesLeftOut(V);
        std::vector<int32_t> holes;
        if (!notched && !leftOut)
            for (int i : {0, 2, 1, 3}) holes.push_back(build3d::contour({circles[i]}));
        const int32_t s = build3d::profile(p, {{2, 1}, {3, 4}, {4, 2}, {1, 3}}, holes);
        build3d::surfaceStyle(style);
        int32_t plate = build3d::extrude(s, f.normal(1), V(60));
        if (leftOut)
            build3d::optionalPiece("the foot holes", footHolesLeftOutNote(V), [] { return 0; });
        else if (notched)
            for (int i : {0, 2, 1, 3}) {
                if (i % 2 == 1 && V(65) == 0) continue;  // holes at one place are one hole
                build3d::surfaceStyle(style);
                int32_t bore = build3d::extrude(build3d::surface(build3d::contour({circles[i]})), f.normal(1), V(60));
                plate = DIFFERENCE_SLD(&plate, &bore, &cad);
            }
        fixed("foot plate", plate);
    }
    CLEAR_TDB();
    std::string missing;
    for (const Built& b : solids)
        if (b.id == 0)
            missing += std::string(missing.empty() ? "" : "; ") + "IVTEFU1KT_VIEW13: the " + b.name + " was not built";
    if (!missing.empty()) throw PartFault(missing);
}

void checkFu1Shape(const char* routine, const Values& v) { checkPartShape(routine, v); }

void checkFu1FootHoles(const char* routine, const Values& v) { checkFootStrips(routine, v); }

}  // namespace tivrend::te
