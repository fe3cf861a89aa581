// IVTEAN2KT: the detailed model (housing with flange, waist plates, plug, inclined plates and,
// for V(75) = 6, four side-bolt lugs with their rings) with its add-on component, and the
// simplified model. x runs along the shaft axis from the shaft end, y up, z across.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "ivtean2kt.h"
#include "ivtean_housing_models.h"
#include "mriso13584w/entrypoints.h"
#include "te_addons.h"
#include "tivrend/angles.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/math.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using build3d::Built;
using build3d::mirrored;
using build3d::rotate;
using build3d::rotated;
using build3d::shifted;
using build3d::SolidFrame;
using build3d::styleField;
using build3d::Vec;

// The closed chain of lines through the points, in a group of its own.

// The base holes where their pads have no place (housing k with chamferHoles): off the bottom
// face, on the lower chamfers or under the base recess's top, across its edges, or on the bottom
// face with pads that would reach over the recess's side or past the base's corner. They are cut up into the housing,
// solids[0], from where they start, 1.3 V(60) deep as a pad's, their rings starting there; no pads.
void chamferBaseHoles(int32_t O, const Values& V, const HousingModel& k, const std::string& Sb, const std::string& Sr,
                      std::vector<Built>& solids) {
    const std::string because =
        k.apex    ? std::string("the lower chamfers meet above the base, leaving no bottom face")
        : k.ridge ? std::string("the base recess cuts into the lower chamfers, leaving no bottom face")
        : baseOnChamfer(V, k) || baseInRecess(V, k) ? std::string("the base holes lie off the bottom face")
        : baseAcrossEdge(V, k) ? std::string("the base holes lie across an edge of the bottom face")
                               : "their 1.3 V(60) = " + Num(1.3 * V(60)) + " at V(71)/2 = " + Num(V(71) / 2) +
                                     " would reach past the bottom face, from " +
                                     (V(25) > V(24) ? "the recess's overhanging top V(25)/2 = " + Num(V(25) / 2)
                                                    : "V(24)/2 = " + Num(V(24) / 2)) +
                                     " to " + Num(k.baseCorner);
    build3d::optionalPiece("the base pads", because, [] { return 0; });
    const double m = 1.3 * V(60), wx = V(36) - V(59) - V(58), y = baseHoleStart(V, k), z = V(71) / 2;
    const double depth = y + V(65) + m;
    auto at = [&](double px, double py, double pz) { return build3d::at(O, {px, py, pz}); };
    std::vector<double> xs{wx};
    if (V(58) != 0) xs.push_back(wx + V(58));
    int n = 0;
    for (double side : {z, -z})
        for (double x : xs) {
            int32_t P = at(x, -V(65), side), Py = at(x, -V(65) + 1, side), Px = at(x + 1, -V(65), side);
            const int32_t Q = A2P_3_PNT(&P, &Py, &Px, &cad);
            const int32_t face = build3d::surface(build3d::contour({build3d::circle(V(60) / 2, Q, 0)}));
            build3d::surfaceStyle(Sb);
            int32_t bore = build3d::extrude(face, {0, 1, 0}, depth);
            solids[0].id = DIFFERENCE_SLD(&solids[0].id, &bore, &cad);
            int32_t R = at(x, y, side);
            double d1 = V(60), d2 = 0.84 * V(60), angle = 45, length = m;
            const int32_t ring = SLD_RING_TRAPEZOID(&R, &d1, &d2, &length, &angle, Sr.data(), 40);
            rotate(ring, R, 0, 0, 90);
            rotate(ring, R, 0, 90, 0);
            solids.push_back({"base ring " + std::to_string(++n), ring});
        }
}

// The side holes' rows and the base pads where a row lies off the side faces (housing k with
// chamferHoles): a row on a face has its pads (the lug S5 at the upper row, moved) with their
// rings, both sides; a row off them has its holes cut into the housing, solids[0], from the
// chamfer, 1.3 V(60) deep as a pad's, their rings starting on the chamfer. The base pads are the
// upper lug turned down under the base, as in the rows' usual build.
void chamferRows(int32_t O, const Values& V, const HousingModel& k, int32_t S5, const std::string& Sb,
                 const std::string& Sr, std::vector<Built>& solids) {
    const double m = 1.3 * V(60), side = V(67) / 2, wx = V(36) - V(59) - V(58);
    auto at = [&](double x, double y, double z) { return build3d::at(O, {x, y, z}); };
    auto ring = [&](double y, double z) {
        int32_t P = at(wx, y, z);
        double d1 = V(60), d2 = 0.84 * V(60), angle = 45, length = m;
        const int32_t id = SLD_RING_TRAPEZOID(&P, &d1, &d2, &length, &angle, Sr.data(), 40);
        rotate(id, P, 0, 0, 90);
        return id;
    };
    build3d::surfaceStyle(Sb);
    const int32_t lugSolid = build3d::extrude(S5, {0, 0, -1}, m);
    const int32_t R1 = ring(V(56), side);
    const bool upperOn = onSideFace(V, k, V(56));
    const double rows[2] = {V(56), -V(57)};
    int group = 0;
    auto add = [&](const char* name, int32_t id) {
        solids.push_back({std::string(name) + " " + std::to_string(group), id});
    };
    std::vector<int32_t> far;
    for (double y : rows) {
        const double lift = y - V(56);
        if (onSideFace(V, k, y)) {
            const int32_t lug = lift == 0 ? lugSolid : shifted(lugSolid, {0, lift, 0});
            const int32_t r1 = lift == 0 ? R1 : shifted(R1, {0, lift, 0}), r2 = shifted(r1, {V(58), 0, 0});
            ++group;
            add("lug", lug);
            add("ring 1", r1);
            add("ring 2", r2);
            for (int32_t id : {lug, r1, r2}) far.push_back(shifted(id, {0, 0, m - V(67)}));
            continue;
        }
        build3d::optionalPiece(y > 0 ? "the upper side holes' pads" : "the lower side holes' pads",
                               "their holes lie off the side faces, on the chamfer", [] { return 0; });
        // Where the section there is no wider than the two holes' depths, the holes from both sides
        // meet: one bore runs across it (two that overlap along one axis left the housing open).
        const double z = sideHoleStart(V, k, y);
        const bool across = z <= m + kKernelTolerance;
        const double depth = across ? 2 * side : side - z + m;
        std::vector<double> xs{wx};
        if (V(58) != 0) xs.push_back(wx + V(58));
        for (double x : xs) {
            int32_t P = at(x, y, side), Pz = at(x, y, side - 1), Py = at(x, y + 1, side);
            const int32_t Q = A2P_3_PNT(&P, &Pz, &Py, &cad);
            const int32_t face = build3d::surface(build3d::contour({build3d::circle(V(60) / 2, Q, 0)}));
            build3d::surfaceStyle(Sb);
            int32_t bore = build3d::extrude(face, {0, 0, -1}, depth);
            int32_t farBore = across ? 0 : shifted(bore, {0, 0, depth - V(67)});
            // Through the waist plates too, where the holes lie on them.
            const bool throughPlates = holesOnWaistPlates(V, k) && y - V(60) / 2 < V(40) && y + V(60) / 2 > -V(39);
            for (Built& plate : solids) {
                if (!throughPlates || (plate.name != "waist plate 1" && plate.name != "waist plate 2")) continue;
                int32_t cut = shifted(plate.name == "waist plate 1" || across ? bore : farBore, {0, 0, 0});
                plate.id = DIFFERENCE_SLD(&plate.id, &cut, &cad);
            }
            solids[0].id = DIFFERENCE_SLD(&solids[0].id, &bore, &cad);
            if (!across) solids[0].id = DIFFERENCE_SLD(&solids[0].id, &farBore, &cad);
        }
        const int32_t r1 = ring(y, z), r2 = V(58) != 0 ? shifted(r1, {V(58), 0, 0}) : 0;
        ++group;
        add("ring 1", r1);
        if (r2 != 0) add("ring 2", r2);
        far.push_back(shifted(r1, {0, 0, m - 2 * z}));
        if (r2 != 0) far.push_back(shifted(r2, {0, 0, m - 2 * z}));
    }
    ++group;
    for (int32_t id : far) add("far side", id);
    if (!k.basePads) return;
    if (!basePadsFit(V, k)) {
        chamferBaseHoles(O, V, k, Sb, Sr, solids);
        return;
    }
    // The pads of the base: the upper side lug turned down about its hole row's axis point on
    // the face and moved under the base, then its mirror image across.
    int32_t W = at(wx, V(56), side), P42 = at(0, V(56), side);
    int32_t baseLug = lugSolid, baseRing = R1;
    if (upperOn) {
        baseLug = rotated(lugSolid, P42, 0, 90, 0);
        baseRing = rotated(R1, W, 0, 90, 0);
    } else {
        rotate(baseLug, P42, 0, 90, 0);
        rotate(baseRing, W, 0, 90, 0);
    }
    std::vector<int32_t> base{baseLug, baseRing};
    double dx = 0, dy = -V(56) - V(65), dz = -V(67) / 2 + V(71) / 2;
    for (int32_t id : base) SHIFT_DISPLACEMENT_ENT(&id, &dx, &dy, &dz);
    base.push_back(shifted(base[1], {V(58), 0, 0}));
    for (int i = 0; i < 3; ++i) base.push_back(shifted(base[static_cast<size_t>(i)], {0, 0, -V(71)}));
    ++group;
    for (int32_t id : base) add("base pad", id);
}

// The corners the model rounds by V(49) (the waist's inner corners, the top face's) need room on
// both their edges, which the side pads' notches may shorten. The waist's corners take radii that
// fit where an edge is too short for them (a shallow waist, a pad's notch over its edge): those on
// such an edge shrink until their fillets leave a tenth of it straight; a corner left under 0.01
// stays sharp. The top face's corners need their room: refused, naming the values, without it.
// The radii for the points of sideOutline (0: sharp), and the edge (from, to) that the top corner
// has no room on, if any.
struct CornerRadii {
    std::vector<double> radii;
    bool topFits = true;
    SidePoint from{}, to{};
    double need = 0, length = 0;
};

CornerRadii cornerRadii(const Values& V, const HousingModel& k) {
    CornerRadii out;
    std::vector<SidePoint> ring = sideOutline(V, k);
    const size_t n = ring.size();
    out.radii.assign(n, 0.0);
    if (!(k.cornerRadius > 0)) return out;
    const SidePoint last = ring.back();
    ring.push_back({last.y, -last.z, last.round});
    std::vector<double> need(ring.size(), 0.0), factor(ring.size(), 1.0);
    for (size_t i = 1; i + 1 < ring.size(); ++i) {
        if (!ring[i].round) continue;
        const double ay = ring[i - 1].y - ring[i].y, az = ring[i - 1].z - ring[i].z;
        const double cy = ring[i + 1].y - ring[i].y, cz = ring[i + 1].z - ring[i].z;
        const double angle =
            std::acos(std::clamp((ay * cy + az * cz) / std::hypot(ay, az) / std::hypot(cy, cz), -1.0, 1.0));
        need[i] = k.cornerRadius / std::tan(angle / 2);
    }
    need.back() = need[need.size() - 2];
    // The top face's corner (the outline's last point) and its mirror image across.
    const auto top = [&](size_t i) { return i + 2 >= ring.size(); };
    for (size_t i = 1; i < ring.size(); ++i) {
        const double length = std::hypot(ring[i].y - ring[i - 1].y, ring[i].z - ring[i - 1].z);
        if (need[i - 1] + need[i] < length || need[i - 1] + need[i] == 0) continue;
        if ((top(i - 1) && need[i - 1] > 0) || (top(i) && need[i] > 0)) {
            if (out.topFits) out = {out.radii, false, ring[i - 1], ring[i], need[i - 1] + need[i], length};
            continue;
        }
        const double f = 0.9 * length / (need[i - 1] + need[i]);
        factor[i - 1] = std::min(factor[i - 1], f);
        factor[i] = std::min(factor[i], f);
    }
    for (size_t i = 0; i < n; ++i) {
        if (!ring[i].round) continue;
        const double r = k.cornerRadius * factor[i];
        out.radii[i] = r < 0.01 ? 0.0 : r;
    }
    return out;
}

// The model's largest size, which its file's precision follows: the shaft end's distance from the
// flange face V(37) along the axis, or across it the flange (V(11) by V(12)) or the housing (V(67)
// by V(66)) where one of them is larger (a flange far wider than the housing is long left the
// housing's and the flange's plates flat, the kernel building neither, naming no value).
struct ModelSize {
    std::string name;
    double value;
};
ModelSize modelSize(const Values& V) {
    ModelSize largest{"shaft end to flange face V(37)", V(37)};
    const ModelSize across[] = {{"flange's width V(11)", V(11)},
                                {"flange's height V(12)", V(12)},
                                {"housing's height V(66)", V(66)},
                                {"housing's width V(67)", V(67)}};
    for (const ModelSize& s : across)
        if (s.value > largest.value) largest = s;
    return largest;
}

}  // namespace

int32_t housingModel(const char* routine, int32_t* P, const Values& V, const HousingModel& k, const std::string& Sb,
                     const std::string& Sa, const std::string& Sr, std::string* missing) {
    const bool lugs = k.lugs;
    const double g = V(67) / 2 - V(26) / 2;
    const double m = lugs ? 1.3 * V(60) : 0, s = std::sqrt(g * g + (V(36) - V(35)) * (V(36) - V(35)));
    const double ang1 = std::atan((V(36) - V(35)) / g) / kDegToRad, ang2 = std::atan(V(33) / g) / kDegToRad;
    const int32_t O = build3d::at(*P, {0, 0, 0});
    auto at = [&](double x, double y, double z) { return build3d::at(O, {x, y, z}); };
    const int32_t M = build3d::line(at(0, -V(65), 0), at(0, V(66) - V(65), 0));
    const double side = V(67) / 2;
    const std::vector<SidePoint> outline = sideOutline(V, k);
    std::vector<int32_t> half;
    for (const SidePoint& p : outline) half.push_back(at(0, p.y, p.z));
    std::vector<int32_t> section = half;
    for (auto p = half.rbegin(); p != half.rend(); ++p) section.push_back(mirrored(*p, M));
    // The base, from the recess's top corner out to the base's corner, with the base pads' notches,
    // then its mirror image across, run the other way.
    std::vector<int32_t> baseRight;
    for (const SidePoint& p : baseOutline(V, k)) baseRight.push_back(at(0, p.y, p.z));
    // Lower chamfers that meet in the axis end the section in one point there.
    if (!k.apex)
        for (auto p = baseRight.rbegin(); p != baseRight.rend(); ++p) section.push_back(mirrored(*p, M));
    section.insert(section.end(), baseRight.begin(), baseRight.end());
    const double fx = V(36) - V(32), e = (V(12) - V(14)) / 2;
    const std::vector<int32_t> flange{
        at(fx, -V(15), V(13) / 2),        at(fx, -V(15) + e, V(11) / 2),     at(fx, V(12) - V(15) - e, V(11) / 2),
        at(fx, V(12) - V(15), V(13) / 2), at(fx, V(12) - V(15), -V(13) / 2), at(fx, V(12) - V(15) - e, -V(11) / 2),
        at(fx, -V(15) + e, -V(11) / 2),   at(fx, -V(15), -V(13) / 2)};
    const double w1 = V(36) - V(35), w2 = V(36) - V(33);
    const int32_t N = build3d::line(at(w1, V(40), 0), at(w2, V(40), 0));
    const std::vector<int32_t> waist{at(w1, V(40), V(26) / 2), at(w1, V(40), side), at(w2, V(40), side),
                                     at(w2, V(40), V(26) / 2)};
    int32_t K = at(V(55) / 2, V(53), -V(54));
    std::vector<int32_t> lug;
    int32_t W = 0, Wz = 0, Wy = 0;
    if (lugs) {
        lug = {at(0, V(56) - m / 2, side), at(fx, V(56) - m / 2, side), at(fx, V(56) + m / 2, side),
               at(0, V(56) + m / 2, side)};
        const double wx = V(36) - V(59) - V(58);
        W = at(wx, V(56), side);
        Wz = at(wx, V(56), side - 1);
        Wy = at(wx, V(56) + 1, side);
    }
    int32_t Z = at(0, V(53), -V(54)), Zx = at(1, V(53), -V(54)), Zy = at(0, V(53) + 1, -V(54));
    const int32_t L = build3d::line(at(w1, V(30) - V(28), 0), at(w1, V(30), 0));
    const int32_t J1 = at(w1, V(30) - V(28) / 2, side);
    const std::vector<int32_t> plate{at(w1, V(30), side), at(w1, V(30), V(26) / 2), at(w1, V(30) - V(28), V(26) / 2),
                                     at(w1, V(30) - V(28), side)};
    const int32_t J3 = at(w2, V(30) - V(28) / 2, side), J2 = at(w1, V(30) - V(28) / 2, -side);
    const int32_t J4 = at(w2, V(30) - V(28) / 2, -side);

    // The housing's outline, its waist corners and top corners at the face rounded by
    // k.cornerRadius (none when 0).
    int32_t Gs = 0;
    if (k.cornerRadius > 0) {
        // Half of the section's points and their mirror images in reverse: the corner at
        // half[i] has its image at section[2n - 1 - i].
        const size_t n = half.size();
        const std::vector<double> fitted = cornerRadii(V, k).radii;
        std::vector<double> radii(section.size(), 0.0);
        for (size_t i = 1; i < n; ++i)
            if (outline[i].round) radii[i - 1] = radii[2 * n - 2 - i] = fitted[i];
        Gs = build3d::openGroup();
        build3d::filletCorners(build3d::closedLines(section), radii);
        build3d::closeGroup();
    } else {
        Gs = build3d::polygonGroup(section);
    }
    // A waist face in the side faces (V(26) = V(67)) leaves the waist plates and the inclined
    // plates between the two of no width: the housing goes without them. So too where the two
    // are no further apart than the model's file holds a solid's thickness (the plates came out
    // flat, and the model was not delivered).
    const ModelSize largest = modelSize(V);
    const bool waistDepth = std::fabs(g) > kThinnestSolidShare * largest.value;
    // Where a chamfer ends them or a side pad reaches into them, the plates are built along the
    // axis from their profile across it, at the band end nearer the housing face, each side's own.
    bool clippedPlates = false;
    const std::vector<std::vector<SidePoint>> platePieces = waistPlatePieces(V, k, &clippedPlates);
    const double plateFrom = std::min(w1, w2), plateRun = std::fabs(w2 - w1);
    const auto plateGroup = [&](const std::vector<SidePoint>& profile, double sign) {
        std::vector<int32_t> points;
        for (const SidePoint& p : profile) points.push_back(at(plateFrom, p.y, sign * p.z));
        return build3d::polygonGroup(points);
    };
    const bool platesLeft = clippedPlates && platePieces.empty();
    const int32_t Gf = build3d::polygonGroup(flange);
    const bool plainPlates = waistDepth && !clippedPlates;
    const int32_t Gw = plainPlates ? build3d::polygonGroup(waist) : 0;
    const int32_t Gw2 = plainPlates ? mirrored(Gw, N) : 0;
    std::vector<std::pair<int32_t, int32_t>> shapedPlates;
    if (waistDepth && clippedPlates)
        for (const std::vector<SidePoint>& piece : platePieces)
            shapedPlates.emplace_back(build3d::surface(build3d::contour({plateGroup(piece, 1)})),
                                      build3d::surface(build3d::contour({plateGroup(piece, -1)})));
    const int32_t Gl = lugs ? build3d::polygonGroup(lug) : 0;
    const int32_t Gp = waistDepth ? build3d::polygonGroup(plate) : 0, Gp2 = waistDepth ? mirrored(Gp, L) : 0;
    const int32_t Gp3 = waistDepth ? shifted(Gp, {V(35) - V(33), 0, 0}) : 0;
    const int32_t Gp4 = waistDepth ? shifted(Gp2, {V(35) - V(33), 0, 0}) : 0;
    int32_t bore1 = 0, bore2 = 0;
    if (lugs) {
        const int32_t Q1 = A2P_3_PNT(&W, &Wz, &Wy, &cad), Q2 = shifted(Q1, {V(58), 0, 0});
        bore1 = build3d::contour({build3d::circle(V(60) / 2, Q1, 0)});
        bore2 = build3d::contour({build3d::circle(V(60) / 2, Q2, 0)});
    }
    const int32_t Q3 = A2P_3_PNT(&Z, &Zx, &Zy, &cad);
    const int32_t plugContour = build3d::contour({build3d::circle(V(55) / 2, Q3, 0)});
    const bool plugOff = plugOffFace(V, k), ring = k.plugRing && !plugOff;
    const int32_t S1 =
        build3d::surface(build3d::contour({Gs}), ring ? std::vector<int32_t>{plugContour} : std::vector<int32_t>{});
    const int32_t S2 = build3d::surface(build3d::contour({Gf}));
    const int32_t S3 = Gw != 0 ? build3d::surface(build3d::contour({Gw})) : 0;
    const int32_t S4 = Gw2 != 0 ? build3d::surface(build3d::contour({Gw2})) : 0;
    const int32_t S5 = lugs ? build3d::surface(build3d::contour({Gl}), {bore1, bore2}) : 0;
    int32_t plates[4] = {0, 0, 0, 0};
    const int32_t plateGroups[4] = {Gp, Gp2, Gp3, Gp4};
    for (int i = 0; waistDepth && i < 4; ++i) plates[i] = build3d::surface(build3d::contour({plateGroups[i]}));
    auto solid = [&](int32_t surface, Vec d, double depth) {
        build3d::surfaceStyle(Sb);
        return build3d::extrude(surface, d, depth);
    };
    std::vector<Built> solids{{"housing", solid(S1, {1, 0, 0}, V(36) - V(32))},
                              {"flange", solid(S2, {1, 0, 0}, V(32))}};
    if (waistDepth && platesLeft) {
        build3d::optionalPiece("the waist plates",
                               "the waist's face V(26) = " + Num(V(26)) +
                                   " lies past the chamfers from -V(39) = " + Num(-V(39)) + " to V(40) = " + Num(V(40)),
                               [] { return 0; });
    } else if (waistDepth && clippedPlates) {
        for (const auto& [near, far] : shapedPlates) {
            solids.push_back({"waist plate 1", solid(near, {1, 0, 0}, plateRun)});
            solids.push_back({"waist plate 2", solid(far, {1, 0, 0}, plateRun)});
        }
    } else if (waistDepth) {
        solids.push_back({"waist plate 1", solid(S3, {0, -1, 0}, V(40) + V(39))});
        solids.push_back({"waist plate 2", solid(S4, {0, -1, 0}, V(40) + V(39))});
    } else {
        build3d::optionalPiece("the waist plates and the inclined plates",
                               "the waist's face V(26) = " + Num(V(26)) +
                                   (std::fabs(g) < kKernelTolerance
                                        ? " lies in the side faces V(67) = " + Num(V(67)) + ": no width"
                                        : ", V(67) = " + Num(V(67)) + ", leaves them " + Num(std::fabs(g)) +
                                              " thick, too thin for the model's file (the " + largest.name + " = " +
                                              Num(largest.value) + ")"),
                               [] { return 0; });
    }
    if (plugOff) {
        build3d::optionalPiece(k.plugRing ? "the plug ring" : "the plug", plugOffNote(V), [] { return 0; });
    } else if (ring) {
        double d1 = V(55), d2 = 0.84 * V(55), length = V(36) - V(32), angle = 45;
        solids.push_back({"plug ring", SLD_RING_TRAPEZOID(&Z, &d1, &d2, &length, &angle, Sr.data(), 40)});
    } else {
        build3d::surfaceStyle(Sa);
        double d = V(55), h = 0.65 * V(55), across = 0.5 * V(55), depth = 0.1 * V(55), edge = 0.1 * V(55);
        solids.push_back({"plug", SLD_SOCKET_HEAD(&K, &d, &h, &across, &depth, &edge)});
    }
    if (lugs && !(onSideFace(V, k, V(56)) && onSideFace(V, k, -V(57)))) {
        chamferRows(O, V, k, S5, Sb, Sr, solids);
    } else if (lugs) {
        const int32_t lugSolid = solid(S5, {0, 0, -1}, m);
        double d1 = V(60), d2 = 0.84 * V(60), angle = 45, length = m;
        const int32_t R1 = SLD_RING_TRAPEZOID(&W, &d1, &d2, &length, &angle, Sr.data(), 40);
        rotate(R1, W, 0, 0, 90);
        const int32_t R2 = shifted(R1, {V(58), 0, 0});
        const std::vector<int32_t> row{lugSolid, R1, R2};
        std::vector<int32_t> all = row;
        for (int32_t id : row) all.push_back(shifted(id, {0, -V(56) - V(57), 0}));
        std::vector<int32_t> far;
        for (int32_t id : row) far.push_back(shifted(id, {0, 0, m - V(67)}));
        for (int32_t id : far) all.push_back(id);
        for (int32_t id : far) all.push_back(shifted(id, {0, -V(56) - V(57), 0}));
        if (k.basePads && !basePadsFit(V, k)) {
            chamferBaseHoles(O, V, k, Sb, Sr, solids);
        } else if (k.basePads) {
            // The pads of the base: the upper side pad turned down about its hole row's axis
            // point on the face and moved under the base, then its mirror image across.
            int32_t P42 = at(0, V(56), side);
            std::vector<int32_t> base{rotated(lugSolid, P42, 0, 90, 0), rotated(R1, W, 0, 90, 0)};
            double dx = 0, dy = -V(56) - V(65), dz = -V(67) / 2 + V(71) / 2;
            for (int32_t id : base) SHIFT_DISPLACEMENT_ENT(&id, &dx, &dy, &dz);
            base.push_back(shifted(base[1], {V(58), 0, 0}));
            for (int i = 0; i < 3; ++i) base.push_back(shifted(base[static_cast<size_t>(i)], {0, 0, -V(71)}));
            all.insert(all.end(), base.begin(), base.end());
        }
        const char* names[3] = {"lug", "ring 1", "ring 2"};
        for (size_t i = 0; i < all.size(); ++i)
            solids.push_back({std::string(names[i % 3]) + " " + std::to_string(i / 3 + 1), all[i]});
    }
    if (!waistDepth) return build3d::gatherBuilt(routine, solids, missing);
    const int32_t B1 = solid(plates[0], {-1, 0, 0}, s);
    rotate(B1, J1, 0, 0, ang1 - 90);
    const int32_t B2 = solid(plates[1], {-1, 0, 0}, s);
    rotate(B2, J2, 0, 0, 90 - ang1);
    const int32_t B3 = solid(plates[2], {1, 0, 0}, V(33));
    rotate(B3, J3, 0, 0, 90 - ang2);
    const int32_t B4 = solid(plates[3], {1, 0, 0}, V(33));
    rotate(B4, J4, 0, 0, ang2 - 90);
    // Side pads at the plates' height give way to them too: each pad's box, each side, is cut out
    // of the plates on its side (plates 1 and 3 on +z, 2 and 4 on -z).
    int32_t B[4] = {B1, B2, B3, B4};
    for (double y : {V(56), -V(57)}) {
        if (!lugs || !onSideFace(V, k, y) || !(y - m / 2 < V(30) && y + m / 2 > V(30) - V(28))) continue;
        for (double sign : {1.0, -1.0}) {
            const int32_t pad = build3d::polygonGroup({at(0, y - m / 2, sign * side), at(fx, y - m / 2, sign * side),
                                                       at(fx, y + m / 2, sign * side), at(0, y + m / 2, sign * side)});
            build3d::surfaceStyle(Sb);
            const int32_t box = build3d::extrude(build3d::surface(build3d::contour({pad})), {0, 0, -sign}, m);
            for (int i : {sign > 0 ? 0 : 1, sign > 0 ? 2 : 3}) {
                int32_t cut = shifted(box, {0, 0, 0});
                B[i] = DIFFERENCE_SLD(&B[i], &cut, &cad);
            }
        }
    }
    // Where the gap between the bands reaches below the side faces' foot, the lower chamfer ends
    // the plates as it ends the waist plates (they stood out of it): what lies outside the section
    // below the chamfer, each side, is cut out of the plates on that side.
    const double chamfer = k.sideFoot + V(65), run = side - k.baseCorner;
    if (k.clipWaistPlates && V(30) - V(28) < k.sideFoot && chamfer > 0 && run > 0) {
        const double low = -V(65) - 1, wide = side + V(67), zLow = side - (k.sideFoot - low) * run / chamfer;
        for (double sign : {1.0, -1.0}) {
            const int32_t outside =
                build3d::polygonGroup({at(-1, k.sideFoot, sign * side), at(-1, k.sideFoot, sign * wide),
                                       at(-1, low, sign * wide), at(-1, low, sign * zLow)});
            build3d::surfaceStyle(Sb);
            const int32_t prism = build3d::extrude(build3d::surface(build3d::contour({outside})), {1, 0, 0}, V(36) + 2);
            // A plate wholly below the chamfer (the bands' gap far below the side faces' foot)
            // comes out empty: the housing goes without it.
            const std::string because = "the gap between the bands from V(30) - V(28) = " + Num(V(30) - V(28)) +
                                        " to V(30) = " + Num(V(30)) + " lies below the side faces' foot at " +
                                        Num(k.sideFoot) + ", outside the lower chamfer";
            for (int i : {sign > 0 ? 0 : 1, sign > 0 ? 2 : 3}) {
                B[i] = build3d::optionalPiece("inclined plate " + std::to_string(i + 1), because, [&] {
                    int32_t cut = shifted(prism, {0, 0, 0});
                    return DIFFERENCE_SLD(&B[i], &cut, &cad);
                });
            }
        }
    }
    solids.insert(solids.end(), {{"plate 1", B[0]}, {"plate 2", B[1]}, {"plate 3", B[2]}, {"plate 4", B[3]}});
    return build3d::gatherBuilt(routine, solids, missing);
}

namespace {

// The section's side faces start at the base or above it and run V(19) up from there to the top
// chamfer (which IVTEAN3KT makes of its own size); the waist cuts into them, its lower apex below
// its upper one, or into a chamfer where an apex lies past them: its corner on the waist's face
// must then lie inside the section, for its line to cross the chamfer.
void checkSideFaces(const char* routine, const Values& V, const HousingModel& k) {
    const double top = k.sideFoot + V(19);
    const std::string faces =
        "on the side faces, V(19) = " + Num(V(19)) + " high from " + Num(k.sideFoot) + " to " + Num(top) + ", ";
    if (!(k.sideFoot >= -V(65)))
        Refuse(routine, faces + "their lower end = " + Num(k.sideFoot) + " is below the base -V(65) = " + Num(-V(65)) +
                            ": the side faces and the chamfers above them must fit in the housing's "
                            "height V(66) = " +
                            Num(V(66)));
    // The section's outline and the views' band lines run along the side faces.
    RequireAbove(routine, "the side faces' height V(19)", V(19), kKernelTolerance);
    const WaistEnds e = waistEnds(V, k);
    const std::string waist = "the waist's lines from its face V(26)/2 = " + Num(V(26) / 2) + " at " +
                              Num(e.lowerCorner.y) + " and " + Num(e.upperCorner.y) + " (V(33), V(41)) to the apexes ";
    // A face out past the side faces puts the corner outside the section whatever the chamfer.
    const std::string corner = V(26) < V(67) ? ": the waist's corner must lie inside the housing's section"
                                             : ": the waist's corner must lie inside the housing's section, its face "
                                               "inside the side faces V(67)/2 = " +
                                                   Num(V(67) / 2);
    if (!e.lowerFits)
        Refuse(routine, waist + "-V(39) = " + Num(-V(39)) + ", below the side faces' foot " + Num(k.sideFoot) +
                            ", must cross the lower chamfer above the base -V(65) = " + Num(-V(65)) + corner);
    if (!e.upperFits)
        Refuse(routine, waist + "V(40) = " + Num(V(40)) + ", above the side faces' upper end " + Num(top) +
                            ", must cross the top chamfer below V(66) - V(65) = " + Num(V(66) - V(65)) + corner);
    // A waist standing out of the side faces past their end runs on over the chamfer there: it
    // must stay within the housing's height, and clear of the side holes' pads (a row off the side
    // faces has none: checkChamferHoles keeps its holes clear of the waist's end).
    const std::string out = ", standing out of the side faces (V(26) = " + Num(V(26)) +
                            " not under V(67) = " + Num(V(67)) + ") past their ";
    const double pad = k.lugs ? 1.3 * V(60) / 2 : 0;
    const auto clearOfPads = [&](double from, double to, const std::string& what) {
        for (double y : {V(56), -V(57)})
            if (k.lugs && onSideFace(V, k, y) && y - pad < to && y + pad > from)
                Refuse(routine, what + ", must stay clear of the side holes' pads, 1.3 V(60) = " + Num(2 * pad) +
                                    " square at V(56) = " + Num(V(56)) + " and -V(57) = " + Num(-V(57)));
    };
    if (e.lowerPast) {
        const std::string what = waist + "-V(39) = " + Num(-V(39)) + out + "foot " + Num(k.sideFoot);
        if (!(std::min(e.lower.y, e.lowerCorner.y) > -V(65)))
            Refuse(routine, what + ", must stay above the base -V(65) = " + Num(-V(65)));
        clearOfPads(e.lower.y, k.sideFoot, what);
    }
    if (e.upperPast) {
        const std::string what = waist + "V(40) = " + Num(V(40)) + out + "upper end " + Num(top);
        if (!(std::max(e.upper.y, e.upperCorner.y) < V(66) - V(65)))
            Refuse(routine, what + ", must stay below the housing's top V(66) - V(65) = " + Num(V(66) - V(65)));
        clearOfPads(top, e.upper.y, what);
    }
    if (!(e.lower.y < e.upper.y && e.lowerCorner.y < e.upperCorner.y))
        Refuse(routine, waist + "-V(39) = " + Num(-V(39)) + " and V(40) = " + Num(V(40)) +
                            " must leave the lower one below the upper one: the housing's section crosses itself");
}

// The rows of side holes, V(56) above and V(57) below the axis, have their axes on the side faces.
// Their pads, 1.3 V(60) square, may reach over the waist's edge or
// onto a chamfer (the section's notches follow them) but stay within the housing's height and
// half its width; where the waist lines lean out (V(41) below 0) they stay clear of the waist.
void checkSidePads(const char* routine, const Values& V, const HousingModel& k) {
    const double m = 1.3 * V(60), top = k.sideFoot + V(19), t = TanDeg(V(41));
    const struct {
        const char* name;
        double y;
    } rows[] = {{"the lower side holes at -V(57)", -V(57)}, {"the upper side holes at V(56)", V(56)}};
    for (const auto& row : rows) {
        const std::string hole = row.name + std::string(" = ") + Num(row.y) + " of thread V(60) = " + Num(V(60));
        if (k.chamferHoles && !onSideFace(V, k, row.y)) continue;  // checkChamferHoles holds it
        if (!(k.sideFoot <= row.y && row.y <= top))
            Refuse(routine, hole + " must have their axes on the side faces, from " + Num(k.sideFoot) + " to " +
                                Num(top) + " (V(19) = " + Num(V(19)) + " high), where the end views draw them");
        if (!(-V(65) < row.y - m / 2 && row.y + m / 2 < V(66) - V(65) && m < V(67) / 2))
            Refuse(routine, hole + ": their pads, 1.3 V(60) = " + Num(m) +
                                " square, must lie within the housing's height, from the base -V(65) = " + Num(-V(65)) +
                                " to V(66) - V(65) = " + Num(V(66) - V(65)) +
                                ", and half its width V(67) = " + Num(V(67)));
    }
    if (t < 0 && !(-V(57) + m / 2 <= -V(39) + t * V(33) && V(40) - t * V(33) <= V(56) - m / 2))
        Refuse(routine,
               "the side holes' pads, 1.3 V(60) = " + Num(m) + " square at -V(57) = " + Num(-V(57)) +
                   " and V(56) = " + Num(V(56)) + ", must stay clear of the waist from -V(39) = " + Num(-V(39)) +
                   " to V(40) = " + Num(V(40)) + " where its lines lean out, V(41) = " + Num(V(41)) + " below 0");
}

void checkRoundedCorners(const char* routine, const Values& V, const HousingModel& k) {
    const CornerRadii c = cornerRadii(V, k);
    if (c.topFits) return;
    Refuse(routine, "the housing's corners rounded by V(49) = " + Num(V(49)) + " need " + Num(c.need) +
                        " of the section's edge from (" + Num(c.from.y) + ", " + Num(c.from.z) + ") to (" +
                        Num(c.to.y) + ", " + Num(c.to.z) + "), " + Num(c.length) +
                        " long: the waist (V(39), V(40), V(26), V(33), V(41)) and the side holes' pads "
                        "(1.3 V(60) at V(56) and -V(57)) leave no room for them");
}

}  // namespace

void checkHousingModel(const char* routine, const Values& V, const HousingModel& k) {
    RequireAngleBetween(routine, "waist lines' angle V(41)", V(41), -90, 90);
    if (!(V(33) > 0))
        Refuse(routine, "the chamfers' run V(33) = " + Num(V(33)) +
                            " must be greater than 0 (the inclined plates 3 and 4 "
                            "are as thick as it)");
    checkSideFaces(routine, V, k);
    if (k.lugs) checkSidePads(routine, V, k);
    checkRoundedCorners(routine, V, k);
}

bool recessRidge(const Values& V, double c, double* t, double* z) {
    const double wall = V(24) / 2 - V(25) / 2;
    if (!(V(24) >= V(16) && wall > 0 && V(51) > 0 && c > 0)) return false;
    *t = (V(24) / 2 - V(16) / 2) / (wall / V(51) + (V(67) / 2 - V(16) / 2) / c);
    *z = V(24) / 2 - wall * *t / V(51);
    return *t <= V(51) && *t < c;
}

bool simplifiedRidge(const Values& V, double* t, double* z) { return recessRidge(V, (V(66) - V(19)) / 2, t, z); }

bool an2Ridge(const Values& V, bool b, double* t, double* z) {
    return !(V(24) < V(16)) && recessRidge(V, b ? (V(67) - V(16)) / 2 : (V(66) - V(19)) / 2, t, z);
}

void checkVariantRidge(const char* routine, const Values& V) {
    double t = 0, z = 0;
    if (!(V(16) > 0) || !an2Ridge(V, false, &t, &z) || an2Ridge(V, true, &t, &z)) return;
    Refuse(routine, "the base recess V(24) = " + Num(V(24)) + ", as wide as the faces V(16) = " + Num(V(16)) +
                        " or wider and narrowing to its top V(25) = " + Num(V(25)) +
                        ", must also meet the 45-degree lower chamfers of the V(74) = 40 views, (V(67) - V(16))/2 = " +
                        Num((V(67) - V(16)) / 2) + " high, within its depth V(51) = " + Num(V(51)) +
                        " and their height: else it leaves their section no base");
}

void checkFaceWidth(const char* routine, const Values& V, bool ridges) {
    double t = 0, z = 0;
    if (!(V(16) > 0 && (V(24) < V(16) || (ridges && simplifiedRidge(V, &t, &z)))))
        Refuse(routine,
               "the top and bottom faces' width V(16) = " + Num(V(16)) +
                   " must be greater than 0 and than the base recess V(24) = " + Num(V(24)) + " in the bottom face" +
                   (ridges && V(16) > 0 ? ", or the recess, narrowing to its top V(25) = " + Num(V(25)) +
                                              ", meet the lower chamfers (V(66) - V(19))/2 = " +
                                              Num((V(66) - V(19)) / 2) + " high within its depth V(51) = " + Num(V(51))
                                        : std::string()));
}

void checkWaistInHeight(const char* routine, const Values& V, const HousingModel& k) {
    const WaistEnds e = waistEnds(V, k);
    // A waist standing out of the side faces with an apex past a side face's end keeps that apex
    // on the side plane: its other apex must lie on the side face, or the waist stands beside the
    // chamfer clear of the housing (the section's outline ran back over the side face, and the
    // detailed model's housing was not built).
    const double foot = k.sideFoot, upper = k.sideFoot + V(19);
    if (e.lowerPast && !(V(40) > foot + kKernelTolerance))
        Refuse(routine, "the waist V(26) = " + Num(V(26)) + ", standing out of the side faces V(67) = " + Num(V(67)) +
                            " with its lower apex -V(39) = " + Num(-V(39)) + " below their foot " + Num(foot) +
                            ", must reach the side faces: its upper apex V(40) = " + Num(V(40)) +
                            " must lie above that foot");
    if (e.upperPast && !(-V(39) < upper - kKernelTolerance))
        Refuse(routine, "the waist V(26) = " + Num(V(26)) + ", standing out of the side faces V(67) = " + Num(V(67)) +
                            " with its upper apex V(40) = " + Num(V(40)) + " above their upper end " + Num(upper) +
                            ", must reach the side faces: its lower apex -V(39) = " + Num(-V(39)) +
                            " must lie below that end");
    // The side view draws the waist's lines from the apexes -V(39) and V(40) at the slope V(41) out
    // to the housing face and the flange: ending its face on a chamfer, they must stay within the
    // housing's height, or they stand out past its top or base.
    const double t = TanDeg(V(41)), rise = std::max({0.0, (V(36) - V(34)) * t, (V(34) - V(32)) * t});
    if (e.lowerFaceOnChamfer && !(-V(39) - rise >= -V(65)))
        Refuse(routine, "the waist's lower lines from the apex -V(39) = " + Num(-V(39)) + " at V(41) = " + Num(V(41)) +
                            " degrees reach " + Num(-V(39) - rise) +
                            " (V(32), V(34), V(36)): with the waist's face "
                            "ending on the lower chamfer they must stay within the base -V(65) = " +
                            Num(-V(65)));
    if (!e.upperFaceOnChamfer) return;
    // Upper lines past the top end on it (waistTopClip), from an apex below the top.
    const double reach = V(40) + rise, top = V(66) - V(65);
    if (!(reach <= top) && !(V(40) < top - kKernelTolerance))
        Refuse(routine, "the waist's upper lines from the apex V(40) = " + Num(V(40)) + " at V(41) = " + Num(V(41)) +
                            " degrees reach " + Num(reach) +
                            " (V(32), V(34), V(36)): with the waist's face ending on the top chamfer they end on the "
                            "housing's top V(66) - V(65) = " +
                            Num(top) + ", and the apex must lie below it");
}

namespace {

// Where the line from (ax, ay) to (x, y) leaves the housing across its top at `top`, the corner
// at cx rounded by R (its inside towards `in`, +1 or -1 along x): on the top, or on the arc.
void leaveAtTop(double ax, double ay, double x, double y, double top, double cx, double R, double in, double* ex,
                double* ey) {
    const double s = (top - ay) / (y - ay);
    *ex = ax + (x - ax) * s;
    *ey = top;
    if (!(R > 0) || !((*ex - cx) * in < R)) return;
    // The arc about (cx + in R, top - R): the line's last crossing of its circle.
    const double ox = cx + in * R, oy = top - R, dx = x - ax, dy = y - ay, fx = ax - ox, fy = ay - oy;
    const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - R * R;
    const double disc = B * B - 4 * A * C;
    if (!(disc >= 0) || !(A > 0)) return;
    const double u = (-B + std::sqrt(disc)) / (2 * A), px = ax + dx * u, py = ay + dy * u;
    if ((ox - px) * in >= 0 && py >= oy) {
        *ex = px;
        *ey = py;
    }
}

}  // namespace

WaistTopClip waistTopClip(const Values& V, double faceCorner, double flangeCorner) {
    const double t = TanDeg(V(41)), top = V(66) - V(65), apex = V(37) - V(34);
    WaistTopClip c;
    if (!(V(40) < top)) return c;
    const double face = V(37) - V(36), inner = V(37) - V(32);
    const double faceY = V(40) + (V(36) - V(34)) * t, flangeY = V(40) + (V(34) - V(32)) * t;
    c.face = faceY > top + kKernelTolerance;
    c.flange = flangeY > top + kKernelTolerance;
    if (c.face) leaveAtTop(apex, V(40), face, faceY, top, face, faceCorner, 1, &c.faceX, &c.faceY);
    if (c.flange) leaveAtTop(apex, V(40), inner, flangeY, top, inner, flangeCorner, -1, &c.flangeX, &c.flangeY);
    return c;
}

void checkHousingSection(const char* routine, const Values& V, const HousingModel& k) {
    // The output shaft runs from its end to the housing face, V(37) - V(36) along the axis: of no
    // length its pieces are not built, and the views' mirror lines along it have no direction; an
    // end inside the housing leaves the shaft and its pieces drawn over the housing, run backwards.
    if (!(V(37) - V(36) > kKernelTolerance))
        Refuse(routine, "the shaft's end V(37) = " + Num(V(37)) +
                            " must lie beyond the housing and flange's length V(36) = " + Num(V(36)) +
                            " by more than " + Num(kKernelTolerance) + ": the shaft leaves the housing at its face");
    checkFaceWidth(routine, V, k.recessRidges);
    checkHousingModel(routine, V, k);
}

void checkBandEnds(const char* routine, const Values& V, int32_t view) {
    if (view == 2 || view == 4 || view == 5) RequireAngleBetween(routine, "band ends' angle V(31)", V(31), -90, 90);
}

void checkHousingSolids(const char* routine, const Values& V, const HousingModel& k) {
    // The flange, from -V(15) to V(12) - V(15) about the axis, carries the housing, from its base
    // -V(65) to its top V(66) - V(65), on its inner face: the two must meet in height (both
    // sections hold the vertical through the axis), or the housing stands apart from the flange.
    const double flangeBottom = -V(15), flangeTop = V(12) - V(15), base = -V(65), top = V(66) - V(65);
    if (flangeTop < base || flangeBottom > top)
        Refuse(routine, "the flange from -V(15) = " + Num(flangeBottom) + " to V(12) - V(15) = " + Num(flangeTop) +
                            " must meet the housing from its base -V(65) = " + Num(base) +
                            " to its top V(66) - V(65) = " + Num(top) + ": else the housing stands apart from it");
    const std::pair<const char*, double> thicknesses[] = {
        {"the flange's width V(11)", V(11)},
        {"the waist's width V(26)", V(26)},
        {"the gap between the bands V(28)", V(28)},
        {"the flange's thickness V(32)", V(32)},
        {"the chamfers' run V(33)", V(33)},
        {"the housing's width V(67)", V(67)},
        // The housing prism runs from its face to the flange's inner face.
        {"the housing's length before the flange V(36) - V(32)", V(36) - V(32)}};
    const ModelSize largest = modelSize(V);
    for (const auto& [name, value] : thicknesses) RequireThickness(routine, name, value, largest.name, largest.value);
    RequireAbove(routine, "the flange's height V(12)", V(12), 0);
    // The simplified model holds the flange's and the housing's heights to the same (each code
    // refuses them alike).
    RequireThickness(routine, "the flange's height V(12)", V(12), largest.name, largest.value);
    RequireThickness(routine, "the housing's height V(66)", V(66), largest.name, largest.value);
    if (!k.lugs) return;
    // Each lug runs from the housing face to the flange's inner face V(36) - V(32) and carries two
    // bores V(58) apart (one where V(58) = 0), the first V(59) + V(58) before the flange face.
    RequireFeatureSize(routine, "the side holes' thread", 60, V(60), 0.5, "their radius");
    const double fx = V(36) - V(32), first = V(36) - V(59) - V(58), m = 1.3 * V(60);
    const std::vector<build3d::Planar> lug{{0, -m / 2}, {fx, -m / 2}, {fx, m / 2}, {0, m / 2}};
    std::vector<build3d::Planar> bores{{first, 0}};
    if (V(58) != 0) bores.push_back({first + V(58), 0});
    bool inside = true;
    for (const build3d::Planar& b : bores) inside = inside && build3d::circleInside(lug, b, V(60) / 2);
    // The base holes, V(60) about z = +-V(71)/2, on the bottom face between the base recess and the
    // base's corner k.baseCorner start on it: their pads where these fit there, else none. Holes
    // across an edge of the bottom face or off it: checkChamferHoles holds them.
    // A recess as wide as the bottom face or wider cuts into the lower chamfers (k.ridge): its sides
    // or its top meet them within its depth V(51).
    if (k.basePads && !k.ridge && !(V(24) / 2 < k.baseCorner && V(25) / 2 < k.baseCorner))
        Refuse(routine, "the base recess V(24) = " + Num(V(24)) + " wide (V(25) = " + Num(V(25)) +
                            " at its top) must lie within the bottom face, " + Num(k.baseCorner) +
                            " either side of the axis (V(67) + V(19) - V(66) - V(16)/2), or, wider, meet the "
                            "lower chamfers within its depth V(51) = " +
                            Num(V(51)) + " and their height " + Num(k.sideFoot + V(65)) +
                            ", by its sides narrowing to its top or by its top above where the chamfers cross: else "
                            "it leaves the housing no base at -V(65) = " +
                            Num(-V(65)));
    if (!inside || !build3d::holesApart(bores, V(60)))
        Refuse(routine, "the side holes of thread V(60) = " + Num(V(60)) + ", V(58) = " + Num(V(58)) +
                            " apart with the first V(59) + V(58) = " + Num(V(59) + V(58)) +
                            " before the flange face, must lie apart on their lugs, from the housing face to the "
                            "flange's inner face V(36) - V(32) = " +
                            Num(fx));
}

void checkShoulderCornerFillet(const char* routine, const Values& V, double code, double detail) {
    const bool plain = detail == 6.0 || detail == 9.0, holes = detail == 7.0;
    if (!(plain || holes) || !(code >= 50 || code == 10.0 || code == 30.0)) return;
    if (!(std::hypot(V(21), V(22)) < V(20))) return;  // a rectangle outside the shoulder: refused apart
    // The inner rectangle V(21) by V(22) rounds its corners by V(23) between the sides that run out
    // to the shoulder's circle: a fillet longer than the shorter side leaves the face's outline
    // turning back on itself (longer still, the kernel makes no fillet).
    const double r = V(20) / 2, sideU = std::sqrt(r * r - V(22) * V(22) / 4) - V(21) / 2,
                 sideW = std::sqrt(r * r - V(21) * V(21) / 4) - V(22) / 2, side = std::min(sideU, sideW);
    if (!(V(23) < side - kKernelTolerance))
        Refuse(routine, "the inner rectangle's corner fillet V(23) = " + Num(V(23)) +
                            " must be shorter than its sides out to the shoulder's circle V(20) = " + Num(V(20)) +
                            ", the shorter " + Num(side) + " long (V(21) = " + Num(V(21)) + ", V(22) = " + Num(V(22)) +
                            ")");
}

Request shoulderOnShaft(const Request& r) {
    // The shoulder stands V(38) from the flange face, between the shaft's end V(37) and the housing
    // face V(36): one placed at the shaft's end or beyond it is cut back to the shaft's end, where it
    // starts with the shaft shorter than the shoulder leaves none before it.
    Request q = r;
    if (r.V(38) > r.V(37) - kKernelTolerance) q.v.set(38, r.V(37));
    return q;
}

void checkShoulderOnShaft(const char* routine, const Values& V) {
    // The simplified model's shoulder disc and the views' shoulder run from V(38) to the housing
    // face V(36): there, it has no thickness.
    if (!(std::fabs(V(38) - V(36)) > kKernelTolerance))
        Refuse(routine, "the shoulder V(38) = " + Num(V(38)) +
                            " from the flange face must not lie at the housing face "
                            "V(36) = " +
                            Num(V(36)) + ": it would have no thickness");
}

void checkOutputComponent(const char* routine, const Values& V, double code, double detail) {
    const bool plain = detail == 6.0 || detail == 9.0, holes = detail == 7.0;
    if (!plain && !holes) return;
    const ModelSize size = modelSize(V);
    const std::string& largest = size.name;
    RequireThickness(routine, "the rib thickness V(18)", V(18), largest, size.value);
    if (holes || code >= 50 || code == 10.0 || code == 30.0)
        RequireThickness(routine, "the shaft's diameter V(68)", V(68), largest, size.value);
    // The detailed model's hole pattern holds at most kMaxPatternHoles holes.
    if (holes && std::trunc(V(63)) > kMaxPatternHoles)
        Refuse(routine, "the hole count V(63) = " + Num(V(63)) + " exceeds the shoulder's " +
                            std::to_string(kMaxPatternHoles) + " holes");
    if (code >= 50 || code == 10.0 || code == 30.0) {
        RequireThickness(routine, "the shoulder's inner rectangle's width V(21)", V(21), largest, size.value);
        RequireThickness(routine, "the shoulder's inner rectangle's height V(22)", V(22), largest, size.value);
        if (!(std::hypot(V(21), V(22)) < V(20)))
            Refuse(routine, "the shoulder's inner rectangle, V(21) = " + Num(V(21)) + " by V(22) = " + Num(V(22)) +
                                ", must lie inside the shoulder V(20) = " + Num(V(20)));
        checkShoulderCornerFillet(routine, V, code, detail);
    }
    if (holes && (code >= 50 || code == 10.0 || code == 30.0 || code == 20.0 || code == 40.0)) {
        RequireFeatureSize(routine, "the shoulder holes' thread diameter", 64, V(64), 0.5, "their radius");
        const double n = std::trunc(V(63));
        if (n >= 2 && !(V(69) * std::sin(180 / n * kDegToRad) > V(64)))
            Refuse(routine, "the shoulder holes of thread diameter V(64) = " + Num(V(64)) + ", V(63) = " + Num(V(63)) +
                                " on the pitch circle V(69) = " + Num(V(69)) + " must lie apart");
        // Holes across the shoulder's edge are notches, beyond it none; a hole whose edge runs along
        // the shoulder's edge from inside leaves a face of no width.
        if (std::fabs(V(69) + V(64) - V(20)) <= 2 * kKernelTolerance)
            Refuse(routine, "the shoulder holes of thread diameter V(64) = " + Num(V(64)) +
                                " on the pitch circle V(69) = " + Num(V(69)) +
                                " touch the shoulder's edge from inside: V(69) + V(64) = " + Num(V(69) + V(64)) +
                                " is the shoulder V(20) = " + Num(V(20)));
    }
}

int32_t outputComponent(int32_t* P0, const Values& V, double code, double detail, const std::string& Sb,
                        const std::string& Sr, std::string* missing) {
    const bool plain = detail == 6.0 || detail == 9.0, holes = detail == 7.0;
    if (!plain && !holes) return 0;
    AddOn a{};
    a.H = V(17), a.T = V(18), a.D = V(20), a.X0 = V(36), a.X1 = V(37), a.X2 = V(38), a.K = V(45);
    a.Sb = Sb, a.Sr = Sr;
    if (holes || code >= 50 || code == 10.0 || code == 30.0) a.N = V(63), a.Dh = V(64), a.Ds = V(68);
    if (code >= 50 || code == 10.0 || code == 30.0) {
        a.U = V(21), a.W = V(22), a.R = V(23), a.Dp = V(69), a.F = V(70);
        return plain ? IVTEAN2KT_SOLID11_PART6(P0, a, missing) : IVTEAN2KT_SOLID11_PART5(P0, a, missing);
    }
    if (code == 20.0 || code == 40.0) {
        if (holes) a.Dp = V(69), a.F = V(70);
        if (code == 20.0)
            return plain ? IVTEAN2KT_SOLID11_PART2(P0, a, missing) : IVTEAN2KT_SOLID11_PART1(P0, a, missing);
        return plain ? IVTEAN2KT_SOLID11_PART4(P0, a, missing) : IVTEAN2KT_SOLID11_PART3(P0, a, missing);
    }
    return 0;
}

HousingModel an2Section(const Values& V) {
    HousingModel k;
    k.sideFoot = -V(65) + (V(66) - V(19)) / 2;
    k.baseCorner = V(16) / 2;
    // A recess as wide as the bottom face or wider cuts into the lower chamfers: its sloping sides
    // meet them at the ridges, the housing's lowest edges, and no bottom face is left.
    k.recessRidges = true;
    double t = 0, z = 0;
    if (an2Ridge(V, false, &t, &z)) {
        k.ridge = true;
        k.ridgeY = -V(65) + t;
        k.ridgeZ = z;
    }
    return k;
}

HousingModel an2Housing(const Values& V, bool lugs) {
    HousingModel k = an2Section(V);
    k.lugs = lugs;
    k.plugRing = V(74) == 40.0;
    // The waist plates end on the chamfers where an apex lies past the side faces, as every view
    // cuts them there.
    k.clipWaistPlates = true;
    return k;
}

int32_t IVTEAN2KT_SOLID11(int32_t* P, const Values& V, const std::string& Sb, const std::string& Sa,
                          const std::string& Sr, std::string* missing) {
    return housingModel("IVTEAN2KT_SOLID11", P, V, an2Housing(V, true), Sb, Sa, Sr, missing);
}

int32_t IVTEAN2KT_SOLID11_ALT(int32_t* P, const Values& V, const std::string& Sb, const std::string& Sa,
                              const std::string& Sr, std::string* missing) {
    return housingModel("IVTEAN2KT_SOLID11_ALT", P, V, an2Housing(V, false), Sb, Sa, Sr, missing);
}

void IVTEAN2KT_VIEW11(int32_t* p3, const Values& V) {
    const std::string Sb = styleField("solid_surface_DeepSkyBlue4", 40);
    const std::string Sa = styleField("solid_surface_Azure3", 40), Sr = styleField("solid_surface_Red", 40);
    // The detail code picks the housing: with the side-bolt lugs (6) or without (7, 9); another
    // code would leave the model without its housing.
    if (!(V(75) == 6.0 || V(75) == 7.0 || V(75) == 9.0))
        Refuse("IVTEAN2KT_SOLID11", "the detail code V(75) = " + Num(V(75)) + " is none of 6, 7 and 9");
    if (V(75) == 6.0) checkHousingSection("IVTEAN2KT_SOLID11", V, an2Housing(V, true));
    if (V(75) == 7.0 || V(75) == 9.0) checkHousingSection("IVTEAN2KT_SOLID11_ALT", V, an2Housing(V, false));
    if (V(74) == 40.0) checkVariantRidge(V(75) == 6.0 ? "IVTEAN2KT_SOLID11" : "IVTEAN2KT_SOLID11_ALT", V);
    checkHousingSolids(V(75) == 6.0 ? "IVTEAN2KT_SOLID11" : "IVTEAN2KT_SOLID11_ALT", V, an2Housing(V, V(75) == 6.0));
    checkOutputComponent("IVTEAN2KT_SOLID11", V, V(74), V(75));
    RequireFeatureSize("IVTEAN2KT_SOLID11", "the plug's thread", 55, V(55), 0.1, "its head's rounded edge");
    build3d::buildInSet("IVTEAN2KT", [&](std::string* missing) {
        // Both identifiers belong to this request: nothing selected, nothing fixed.
        int32_t P0 = build3d::at(*p3, {0, 0, 0}), P1 = build3d::at(P0, {V(37) - V(36), 0, 0});
        int32_t addOn = outputComponent(&P0, V, V(74), V(75), Sb, Sr, missing), one = 1;
        if (addOn != 0) FIX_ENT(&one, &addOn);
        if (V(75) == 6.0) return IVTEAN2KT_SOLID11(&P1, V, Sb, Sa, Sr, missing);
        if (V(75) == 7.0 || V(75) == 9.0) return IVTEAN2KT_SOLID11_ALT(&P1, V, Sb, Sa, Sr, missing);
        return 0;
    });
}

namespace {

// Housing prism and flange of the simplified model, with the eight side-bolt bores for
// V(75) = 6.
int32_t simplifiedHousing(const Values& V, const SimplifiedModel& o, const std::string& style,
                          std::vector<Built>& made) {
    const double u = -V(65), c = (V(66) - V(19)) / 2;
    SolidFrame f1({0, 1, 0}, {1, 0, 0}, {V(37) - V(36), 0, 0});
    // A recess that cuts into the lower chamfers leaves no bottom face: its sloping sides run out
    // to where they meet the chamfers.
    double ridgeT = 0, ridgeZ = 0;
    const bool ridge = o.recessRidges && !(V(24) < V(16)) && simplifiedRidge(V, &ridgeT, &ridgeZ);
    // A recess of no width at the bottom face meets it in a line: the section's outline would
    // touch itself there, so the bottom face runs on whole and the recess, a wedge from that line
    // up to its top V(25), is cut out of the prism.
    const bool recess = V(24) != 0;
    std::vector<int32_t> q;
    if (ridge)
        q.push_back(f1.point(u + ridgeT, -ridgeZ));
    else
        q.insert(q.end(), {f1.point(u, -V(16) / 2), f1.point(u, -V(24) / 2)});
    q.insert(q.end(), {f1.point(u + V(51), -V(25) / 2), f1.point(u + V(51), V(25) / 2)});
    if (ridge)
        q.push_back(f1.point(u + ridgeT, ridgeZ));
    else
        q.insert(q.end(), {f1.point(u, V(24) / 2), f1.point(u, V(16) / 2)});
    if (!recess) q.erase(q.begin() + 1, q.begin() + 5);
    q.insert(q.end(),
             {f1.point(u + c, V(67) / 2), f1.point(u + V(66) - c, V(67) / 2), f1.point(u + V(66), V(16) / 2),
              f1.point(u + V(66), -V(16) / 2), f1.point(u + V(66) - c, -V(67) / 2), f1.point(u + c, -V(67) / 2)});
    const int32_t opening = build3d::contour({f1.circle(V(55), V(53), -V(54))});
    const std::vector<int32_t> holes =
        o.plugOpening && !o.plugOff ? std::vector<int32_t>{opening} : std::vector<int32_t>{};
    const int32_t s1 =
        !recess ? build3d::profile(q, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}}, holes)
        : ridge ? build3d::profile(
                      q, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 1}}, holes)
                : build3d::profile(q,
                                   {{1, 2},
                                    {2, 3},
                                    {3, 4},
                                    {4, 5},
                                    {5, 6},
                                    {6, 7},
                                    {7, 8},
                                    {8, 9},
                                    {9, 10},
                                    {10, 11},
                                    {11, 12},
                                    {12, 1}},
                                   holes);
    build3d::surfaceStyle(style);
    int32_t S1 = build3d::extrude(s1, f1.normal(1), V(36) - V(32));
    if (!recess && V(25) > 0 && V(51) > 0) {
        const int32_t w =
            build3d::profile({f1.point(u, 0), f1.point(u + V(51), -V(25) / 2), f1.point(u + V(51), V(25) / 2)},
                             {{1, 2}, {2, 3}, {3, 1}});
        build3d::surfaceStyle(style);
        int32_t wedge = build3d::extrude(w, f1.normal(1), V(36) - V(32));
        S1 = DIFFERENCE_SLD(&S1, &wedge, &cad);
    }
    const double v = -V(15), e = (V(12) - V(14)) / 2;
    SolidFrame f2({0, 1, 0}, {1, 0, 0}, {V(37), 0, 0});
    const std::vector<int32_t> r{
        f2.point(v + V(12), V(13) / 2), f2.point(v + V(12), -V(13) / 2),   f2.point(v + V(12) - e, -V(11) / 2),
        f2.point(v + e, -V(11) / 2),    f2.point(v, -V(13) / 2),           f2.point(v, V(13) / 2),
        f2.point(v + e, V(11) / 2),     f2.point(v + V(12) - e, V(11) / 2)};
    const int32_t s2 = build3d::profile(r, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}});
    build3d::surfaceStyle(style);
    const int32_t S2 = build3d::extrude(s2, f2.normal(-1), V(32) + kSingle0p1);
    if (!o.bores) {
        made.insert(made.end(), {{"housing", S1}, {"flange", S2}});
        return build3d::gatherBuilt(o.housing, {{"housing", S1}, {"flange", S2}}, nullptr);
    }
    const double x1 = V(37) - V(59), x2 = V(37) - V(59) - V(58);
    // Each bore runs V(61) in from where its row meets the prism's section: the side face, or a
    // chamfer (of c in height) for a row off the side faces.
    auto inset = [&](double y) {
        const double below = std::max(0.0, -V(65) + c - y), above = std::max(0.0, y - (V(66) - V(65) - c));
        const double off = std::max(below, above);
        return off > 0 ? off / c * (V(67) / 2 - V(16) / 2) : 0.0;
    };
    const double lower = inset(-V(57)), upper = inset(V(56)), z = V(67) / 2 - V(61);
    const Vec origins[8] = {{x1, -V(57), -z + lower}, {x2, -V(57), -z + lower}, {x1, V(56), -z + upper},
                            {x2, V(56), -z + upper},  {x1, -V(57), z - lower},  {x2, -V(57), z - lower},
                            {x2, V(56), z - upper},   {x1, V(56), z - upper}};
    const double reach[8] = {lower, lower, upper, upper, lower, lower, upper, upper};
    std::vector<int32_t> bores;
    for (int i = 0; i < 8; ++i) {
        SolidFrame f({1, 0, 0}, {0, 0, 1}, origins[i]);
        const int32_t s = build3d::surface(build3d::contour({f.circle(V(60), 0, 0)}));
        build3d::surfaceStyle(style);
        bores.push_back(build3d::extrude(s, f.normal(i < 4 ? -1 : 1), V(61) + kSingle0p1 + reach[i]));
    }
    for (int32_t bore : bores) {
        build3d::surfaceStyle(style);
        S1 = DIFFERENCE_SLD(&S1, &bore, &cad);
    }
    made.insert(made.end(), {{"flange", S2}, {"housing", S1}});
    return build3d::gatherBuilt(o.housing, {{"flange", S2}, {"housing", S1}}, nullptr);
}

// Shaft, shoulder and ribs of the simplified model.
int32_t simplifiedShaft(const Values& V, const SimplifiedModel& o, const std::string& style, std::vector<Built>& made) {
    const double hr = V(20) / 2, ht = V(18) / 2;
    if (!(ht <= hr))
        Refuse(o.shaft,
               "the rib thickness V(18) = " + Num(V(18)) + " is greater than the shoulder V(20) = " + Num(V(20)));
    const double r = V(69) / 2, h = std::sqrt(hr * hr - ht * ht), c30 = std::cos(kRad30), s30 = std::sin(kRad30);
    const bool holes = o.shaftHoles;
    SolidFrame f1({0, 1, 0}, {1, 0, 0}, {0, 0, 0});
    const int32_t shaft = build3d::surface(build3d::contour({f1.circle(holes ? V(68) : V(20), 0, 0)}));
    build3d::surfaceStyle(style);
    const int32_t T1 = build3d::extrude(shaft, f1.normal(1), V(37) - V(38) + kSingle0p1);
    SolidFrame f2({0, 1, 0}, {1, 0, 0}, {V(37) - V(38), 0, 0});
    const double at[6][2] = {
        {-c30 * r, -s30 * r}, {c30 * r, -s30 * r}, {c30 * r, s30 * r}, {-c30 * r, s30 * r}, {0, -r}, {0, r}};
    // The holes' contours only where the shoulder has holes: made without them, holes of no size
    // raised the kernel's message box on a sound model. Holes across the shoulder's edge (a circle
    // of 20 sides, 0.98769 of its radius at a side's middle) are cut out of it as notches; holes
    // beyond it cut nothing.
    const ShoulderHoles where = holes ? shoulderHoles(V) : ShoulderHoles::Inside;
    std::vector<int32_t> contours;
    if (holes && where == ShoulderHoles::Inside)
        for (const auto& p : at) contours.push_back(build3d::contour({f2.circle(V(64), p[0], p[1])}));
    if (holes && where == ShoulderHoles::Beyond)
        build3d::optionalPiece("the shoulder's six holes",
                               "V(64) = " + Num(V(64)) + " on their circle V(69) = " + Num(V(69)) +
                                   " lie beyond the shoulder V(20) = " + Num(V(20)),
                               [] { return 0; });
    const int32_t outer = build3d::contour({f2.circle(V(20), 0, 0)});
    const int32_t shoulder = build3d::surface(outer, contours);
    build3d::surfaceStyle(style);
    int32_t T2 = build3d::extrude(shoulder, f2.normal(1), V(38) - V(36));
    if (holes && where == ShoulderHoles::Across) {
        const double from = std::min(V(37) - V(38), V(37) - V(36)) - 1, through = std::fabs(V(38) - V(36)) + 2;
        SolidFrame f3({0, 1, 0}, {1, 0, 0}, {from, 0, 0});
        for (const auto& p : at) {
            int32_t cutter = build3d::extrude(build3d::surface(build3d::contour({f3.circle(V(64), p[0], p[1])})),
                                              f3.normal(1), through);
            T2 = T2 == 0 || cutter == 0 ? 0 : DIFFERENCE_SLD(&T2, &cutter, &cad);
        }
    }
    const double A = V(37) - V(36), B = V(37) - V(38) + V(45), w = V(17) / 2;
    // The rib runs from its start B on the shoulder to the housing face A, its two halves joined
    // by a step 0.2 in front of the face. Where it starts behind the step (B > A - 0.2), the chain
    // through the six points in that order runs back across the side at the face, a loop crossing
    // itself whose regions meet in single points; the same points are then joined round their
    // outline, one region from the step to B.
    const bool behindStep = B > A - kSingle0p2;
    auto rib = [&](Vec origin, Vec z) {
        SolidFrame f({1, 0, 0}, z, origin);
        const std::vector<int32_t> u{
            f.point(A, -w), f.point(B, -h), f.point(A - kSingle0p2, -h), f.point(A - kSingle0p2, h),
            f.point(B, h),  f.point(A, w)};
        const int32_t s = behindStep ? build3d::profile(u, {{1, 2}, {2, 5}, {5, 6}, {6, 4}, {4, 3}, {3, 1}})
                                     : build3d::profile(u, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}});
        build3d::surfaceStyle(style);
        return build3d::extrude(s, f.normal(1), V(18));
    };
    const int32_t T3 = rib({0, 0, -V(18) / 2}, {0, 0, 1}), T4 = rib({0, -V(18) / 2, 0}, {0, 1, 0});
    made.insert(made.end(), {{"shaft", T1}, {"shoulder", T2}, {"rib 1", T3}, {"rib 2", T4}});
    // Without the second rib it is made but left out of the group.
    std::vector<Built> group{{"shaft", T1}, {"shoulder", T2}, {"rib 1", T3}};
    if (o.secondRib) group.push_back({"rib 2", T4});
    return build3d::gatherBuilt(o.shaft, group, nullptr);
}

// The simplified model's solids before anything is built: each thick enough for the model's file,
// the base recess open at the bottom face, the side bores (two a row, V(58) apart, one where it is
// 0) apart, and the shoulder's six holes V(64) on their circle V(69), 60 degrees apart, clear of
// each other and inside the shoulder V(20) (a circle the kernel makes of 20 sides: 0.98769 of its
// radius at a side's middle).
void checkSimplifiedSolids(const Values& V, const SimplifiedModel& o) {
    const std::pair<const char*, double> housing[] = {{"the flange's width V(11)", V(11)},
                                                      {"the flange's height V(12)", V(12)},
                                                      {"the housing's height V(66)", V(66)},
                                                      {"the housing's width V(67)", V(67)}};
    const ModelSize largest = modelSize(V);
    for (const auto& [name, value] : housing) RequireThickness(o.housing, name, value, largest.name, largest.value);
    if (V(24) != 0)
        RequireAbove(o.housing, "the base recess V(24)", V(24), 0, ": its sides would meet on the bottom face");
    if (o.bores) {
        RequireFeatureSize(o.housing, "the side holes' thread", 60, V(60), 0.5, "their radius");
        if (V(58) != 0 && !(V(58) > V(60)))
            Refuse(o.housing, "the side holes of thread V(60) = " + Num(V(60)) + " must lie apart, V(58) = " +
                                  Num(V(58)) + " from each other in a row (or on one another where V(58) = 0)");
    }
    RequireThickness(o.shaft, "the rib thickness V(18)", V(18), largest.name, largest.value);
    if (o.shaftHoles) {
        RequireThickness(o.shaft, "the shaft's diameter V(68)", V(68), largest.name, largest.value);
        checkShoulderHoleCircle(o.shaft, V);
    }
}

}  // namespace

ShoulderHoles shoulderHoles(const Values& V) {
    if (V(69) + V(64) < 0.98769 * V(20)) return ShoulderHoles::Inside;
    return V(69) - V(64) < V(20) ? ShoulderHoles::Across : ShoulderHoles::Beyond;
}

void checkShoulderHoleCircle(const char* routine, const Values& V) {
    if (!(V(64) < V(69) / 2))
        Refuse(routine, "the shoulder's six holes V(64) = " + Num(V(64)) + " on their circle V(69) = " + Num(V(69)) +
                            " must lie apart: V(64) below V(69)/2 = " + Num(V(69) / 2));
    // A hole whose edge runs along the shoulder's edge from inside leaves a face of no width.
    if (std::fabs(V(69) + V(64) - V(20)) <= 2 * kKernelTolerance)
        Refuse(routine, "the shoulder's six holes V(64) = " + Num(V(64)) + " on their circle V(69) = " + Num(V(69)) +
                            " touch the shoulder's edge from inside: V(69) + V(64) = " + Num(V(69) + V(64)) +
                            " is the shoulder V(20) = " + Num(V(20)));
}

void simplifiedModel(int32_t* p3, const Values& V, const SimplifiedModel& o) {
    // The housing prism's bottom face carries the base recess.
    checkFaceWidth(o.housing, V, o.recessRidges);
    checkSimplifiedSolids(V, o);
    if (!o.plugOpening) RequireFeatureSize(o.driver, "the plug's thread", 55, V(55), 0.5, "its radius");
    // The detailed model rounds the plug's head by a tenth of its thread: one answer for a size.
    RequireFeatureSize(o.driver, "the plug's thread", 55, V(55), 0.1, "its head's rounded edge");
    if (o.shaftHoles) RequireFeatureSize(o.shaft, "the shoulder holes' thread", 64, V(64), 0.5, "their radius");
    const std::string style = styleField("solid_surface_deepskyblue4", 35);
    std::vector<Built> made;
    int32_t one = 1;
    int32_t g1 = simplifiedHousing(V, o, style, made);
    FIX_ENT(&one, &g1);
    int32_t g2 = simplifiedShaft(V, o, style, made);
    FIX_ENT(&one, &g2);
    if (o.plugOff) {
        build3d::optionalPiece(o.plugOpening ? "the plug's opening" : "the plug", plugOffNote(V), [] { return 0; });
    } else if (!o.plugOpening) {
        int32_t P = build3d::at(*p3, {V(37) - V(36) - 0.2 * V(55), V(53), -V(54)});
        build3d::surfaceStyle(styleField("solid_surface_Azure3", 20));
        double d = V(55), length = 0.65 * V(55);
        int32_t c = CYL_DIAMETER_GEN(&P, &d, &length);
        made.push_back({"plug", c});
        FIX_ENT(&one, &c);
    }
    CLEAR_TDB();
    std::string missing;
    for (const Built& b : made)
        if (b.id == 0)
            missing += std::string(missing.empty() ? "" : "; ") + o.driver + ": the " + b.name + " was not built";
    if (!missing.empty()) throw PartFault(missing);
}

void IVTEAN2KT_VIEW13(int32_t* p3, const Values& V) {
    SimplifiedModel o;
    o.driver = "IVTEAN2KT_VIEW13";
    o.housing = "IVTEAN2KT_SOLID13";
    o.shaft = "IVTEAN2KT_SOLID13_PART1";
    o.plugOpening = V(74) == 40.0;
    o.plugOff = plugOffFace(V, an2Section(V));
    o.bores = V(75) == 6.0;
    o.shaftHoles = V(75) == 7.0;
    o.secondRib = V(74) != 20.0;
    o.recessRidges = true;
    simplifiedModel(p3, V, o);
}

}  // namespace tivrend::te
