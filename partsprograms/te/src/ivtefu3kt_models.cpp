// IVTEFU3KT: the detailed 3D model (housing sections, far-end section, foot plates with their
// raised edges, band bosses, two socket heads, ribs; for size 100 a side wall and a side block)
// with its output component, and the simplified 3D model (foot, housing sections, far-end section and side block;
// output shaft, flange and ribs; two plugs). x runs along the shaft axis from the shaft end to
// the far end at x = V(40), y up with the foot underside at y = -V(67), z across.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "ivtefu3kt.h"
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
using build3d::shifted;
using build3d::SolidFrame;
using build3d::styleField;

int32_t extruded(int32_t surface, const SolidFrame& f, double sign, double depth) {
    build3d::surfaceStyle(styleField("solid_surface_deepskyblue4", 35));
    return build3d::extrude(surface, f.normal(sign), depth);
}

// Foot plate, lower and upper housing sections, far-end octagon and the side block of size 100.
int32_t housing(const Values& V, std::string* missing) {
    const double u = -V(67), footEnd = V(40) - V(42) - V(71) - V(69);
    SolidFrame f1({0, 0, 1}, {0, 1, 0}, {0, -V(67), 0});
    const int32_t Q1 = f1.point(-V(11) / 2, V(40) - V(34)), Q2 = f1.point(V(11) / 2, V(40) - V(34));
    const double third = V(40) - V(42) - V(76), second = V(40) - V(42) - V(71), first = V(40) - V(42);
    const int32_t C1 = f1.circle(V(70), V(36) / 2, third);
    const int32_t Q3 = f1.point(V(11) / 2, footEnd);
    const int32_t C2 = f1.circle(V(70), -V(36) / 2, third), C3 = f1.circle(V(70), -V(36) / 2, second),
                  C4 = f1.circle(V(70), V(36) / 2, second), C5 = f1.circle(V(70), -V(36) / 2, first),
                  C6 = f1.circle(V(70), V(36) / 2, first);
    const int32_t Q4 = f1.point(-V(11) / 2, footEnd);
    // First holes notching the foot's far end are bored through it once it is built.
    const bool notched = notchesFootEnd(V);
    // Holes at the first's place (V(71) = 0, V(76) = 0) are the first.
    std::vector<std::pair<int32_t, double>> circles{{C6, first},  {C5, first}, {C3, second},
                                                    {C4, second}, {C2, third}, {C1, third}};
    if (V(75) < 80) circles.resize(4);
    std::vector<int32_t> holes;
    if (fu3FootHolesOffPlates(V))
        build3d::optionalPiece("the foot holes", fu3FootHolesOffPlatesNote(V), [] { return 0; });
    else
        for (const auto& [c, x] : circles)
            if (!(notched && x == first)) holes.push_back(build3d::contour({c}));
    const int32_t foot = build3d::profile({Q1, Q2, Q3, Q4}, {{1, 2}, {3, 4}, {2, 3}, {4, 1}}, holes);
    int32_t F1 = extruded(foot, f1, 1, V(64));
    if (notched) {
        SolidFrame below({0, 0, 1}, {0, 1, 0}, {0, -V(67) - 1, 0});
        for (double z : {V(36) / 2, -V(36) / 2}) {
            int32_t bore =
                extruded(build3d::surface(build3d::contour({below.circle(V(70), z, first)})), below, 1, V(64) + 2);
            F1 = F1 == 0 || bore == 0 ? 0 : DIFFERENCE_SLD(&F1, &bore, &cad);
        }
    }

    SolidFrame f2({0, 1, 0}, {1, 0, 0}, {V(40) - V(39), 0, 0});
    // Where the top cuts the boss edges off, both sections are rectangles the housing's width.
    const bool cut = topCutsBossEdges(V);
    const double v56 = sideFacesEnd(V);
    const int32_t lower = cut ? build3d::profile({f2.point(u + V(55), V(28) / 2), f2.point(u + V(55), -V(28) / 2),
                                                  f2.point(u + V(68), -V(28) / 2), f2.point(u + V(68), V(28) / 2)},
                                                 {{2, 1}, {3, 2}, {4, 3}, {1, 4}})
                              : build3d::profile({f2.point(u + V(55), V(28) / 2), f2.point(u + V(55), -V(28) / 2),
                                                  f2.point(u + v56, -V(28) / 2), f2.point(u + V(68), -V(17) / 2),
                                                  f2.point(u + V(68), V(17) / 2), f2.point(u + v56, V(28) / 2)},
                                                 {{3, 2}, {4, 3}, {2, 1}, {5, 4}, {6, 5}, {1, 6}});
    const int32_t F2 = extruded(lower, f2, 1, V(57));

    SolidFrame f3({0, 1, 0}, {1, 0, 0}, {V(40) - V(39) + V(57), 0, 0});
    const double t = u + V(43) - V(68) + v56;
    const int32_t upper = cut ? build3d::profile({f3.point(u + V(55), V(28) / 2), f3.point(u + V(55), -V(28) / 2),
                                                  f3.point(u + V(43), -V(28) / 2), f3.point(u + V(43), V(28) / 2)},
                                                 {{2, 1}, {3, 2}, {4, 3}, {1, 4}})
                              : build3d::profile({f3.point(t, -V(28) / 2), f3.point(u + V(55), V(28) / 2),
                                                  f3.point(u + V(43), -V(17) / 2), f3.point(u + V(43), V(17) / 2),
                                                  f3.point(u + V(55), -V(28) / 2), f3.point(t, V(28) / 2)},
                                                 {{4, 3}, {1, 5}, {6, 4}, {3, 1}, {2, 6}, {5, 2}});
    const int32_t F3 = extruded(upper, f3, 1, V(39) - V(34) - V(57));

    SolidFrame f4({0, 1, 0}, {1, 0, 0}, {V(40), 0, 0});
    const double v = -V(16), m = v + V(13) / 2, w = V(15) / 2;
    const int32_t farEnd =
        build3d::profile({f4.point(v, V(14) / 2), f4.point(m + w, V(12) / 2), f4.point(m - w, -V(12) / 2),
                          f4.point(v + V(13), V(14) / 2), f4.point(m + w, -V(12) / 2), f4.point(m - w, V(12) / 2),
                          f4.point(v, -V(14) / 2), f4.point(v + V(13), -V(14) / 2)},
                         {{2, 4}, {3, 7}, {1, 6}, {4, 8}, {5, 3}, {6, 2}, {7, 1}, {8, 5}});
    const int32_t F4 = extruded(farEnd, f4, -1, V(34) + kSingle0p1);

    // The side block belongs to size 100 alone: only there is it built (its outline too, which
    // other sizes' values need not make).
    std::vector<Built> solids{{"foot", F1}, {"lower section", F2}, {"upper section", F3}, {"far-end section", F4}};
    if (V(75) == 100.0) {
        SolidFrame f5({0, 1, 0}, {1, 0, 0}, {V(40) - V(38), 0, 0});
        const int32_t block =
            build3d::profile({f5.point(u + V(55), V(82)), f5.point(u + V(55), V(28) / 2), f5.point(u + V(80), V(82)),
                              f5.point(u + V(80) + V(82) - V(28) / 2, V(28) / 2)},
                             {{1, 2}, {3, 1}, {2, 4}, {4, 3}});
        solids.push_back({"side block", extruded(block, f5, 1, V(81))});
    }
    return build3d::gatherBuilt("IVTEFU3KT_SOLID13", solids, missing);
}

// Output shaft, flange with its hole pattern, and two crossed ribs.
int32_t outputSide(const Values& V, std::string* missing) {
    const double hr = V(22) / 2, hw = V(20) / 2;
    if (!(hw <= hr))
        Refuse("IVTEFU3KT_SOLID13_PART1",
               "V(20)/2 = " + Num(hw) + " is greater than the flange's V(22)/2 = " + Num(hr));
    // The pattern's angle for six or eight holes; any other count takes 0 on every call (the
    // angle before the first call), not the angle of the call before.
    const double alpha = V(65) == 6.0 ? 30.0 : V(65) == 8.0 ? 22.5 : 0.0;
    const bool eight = V(65) == 8.0, holes = V(73) == 1.0;
    const double r = V(72) / 2, c = std::cos(alpha * kDegToRad), s = std::sin(alpha * kDegToRad);
    // The shaft runs from its end into the flange by 0.1; one whose end lies at or behind the
    // flange's face has no length and is left out, the flange's face ending the part.
    std::vector<build3d::Built> pieces;
    if (fu3ShaftHasLength(V)) {
        SolidFrame f1({0, 1, 0}, {1, 0, 0}, {0, 0, 0});
        const int32_t shaft = build3d::surface(build3d::contour({f1.circle(holes ? V(21) : V(22), 0, 0)}));
        pieces.push_back({"shaft", extruded(shaft, f1, 1, V(40) - V(41) + kSingle0p1)});
    } else {
        build3d::optionalPiece("the output shaft", fu3NoShaftNote(V), [] { return 0; });
    }

    SolidFrame f2({0, 1, 0}, {1, 0, 0}, {V(40) - V(41), 0, 0});
    const double at[5][2] = {{r * c, -r * s}, {r * c, r * s}, {-r * c, -r * s}, {r * s, r * c}, {-r * c, r * s}};
    const int32_t outer = build3d::contour({f2.circle(V(22), 0, 0)});
    // A flange without holes makes none of their circles (their diameter V(66) is not used).
    std::vector<int32_t> pattern;
    if (holes) {
        std::vector<int32_t> H;
        for (const auto& p : at) H.push_back(build3d::contour({f2.circle(V(66), p[0], p[1])}));
        H.push_back(build3d::contour({f2.circle(V(66), r * s, -r * c)}));
        H.push_back(build3d::contour({f2.circle(V(66), eight ? -r * s : 0, eight ? -r * c : -r)}));
        H.push_back(build3d::contour({f2.circle(V(66), eight ? -r * s : 0, eight ? r * c : r)}));
        // H[0..7] are H1..H5, H6, H7, H8.
        pattern = {H[0], H[1], H[2], H[4], H[7], H[6]};
        if (eight) pattern.insert(pattern.end(), {H[3], H[5]});
    }
    const int32_t flange = build3d::surface(outer, pattern);
    const int32_t G2 = fu3Flanged(V) ? extruded(flange, f2, 1, V(41) - V(39)) : 0;

    const double A = V(40) - V(39), h = std::sqrt(hr * hr - hw * hw);
    // The rib runs from its start V(50) to the housing face A, its two halves joined by a step 0.2
    // in front of the face (ribs starting at or behind the face lie within the housing and are left
    // out). Starting within the step (V(50) > A - 0.2, as in IVTEAN2KT), the chain through the six
    // points in the listed order would cross itself: the same points are joined round their
    // outline, one region from the step to the face.
    const bool behindStep = V(50) > A - kSingle0p2;
    auto rib = [&](build3d::Vec origin, build3d::Vec z) {
        SolidFrame f({1, 0, 0}, z, origin);
        const std::vector<int32_t> u{f.point(A - kSingle0p2, h), f.point(V(50), h),           f.point(V(50), -h),
                                     f.point(A, -V(19) / 2),     f.point(A - kSingle0p2, -h), f.point(A, V(19) / 2)};
        const int32_t p = behindStep ? build3d::profile(u, {{4, 3}, {3, 2}, {2, 6}, {6, 1}, {1, 5}, {5, 4}})
                                     : build3d::profile(u, {{1, 2}, {4, 3}, {5, 1}, {6, 4}, {3, 5}, {2, 6}});
        return extruded(p, f, 1, V(20));
    };
    if (fu3Flanged(V))
        pieces.push_back({"flange", G2});
    else
        build3d::optionalPiece("the output flange", fu3NoFlangeNote(V), [] { return 0; });
    if (fu3RibsInFlange(V)) {
        build3d::optionalPiece("the ribs", fu3RibsInFlangeNote(V), [] { return 0; });
    } else if (fu3RibsAhead(V)) {
        const int32_t G3 = rib({0, 0, -V(20) / 2}, {0, 0, 1}), G4 = rib({0, -V(20) / 2, 0}, {0, 1, 0});
        pieces.insert(pieces.end(), {{"rib 1", G3}, {"rib 2", G4}});
    } else {
        build3d::optionalPiece("the ribs", fu3NoRibsNote(V), [] { return 0; });
    }
    return build3d::gatherBuilt("IVTEFU3KT_SOLID13_PART1", pieces, missing);
}

// The simplified model's solids before anything is built: the foot plate, V(11) wide from V(34)
// before the far end to V(69) beyond the second row of holes, holds its holes V(70) (V(36) apart
// across, rows V(42), V(42) + V(71) and for sizes from 80 V(42) + V(76) from the far end; holes at
// one place are one hole) inside it and apart; and each solid is thick enough for the model's file.
// What keeps the simplified model's foot holes from their plate: the first of their reach towards
// the far end against the far-end section, their reach the other way against the foot's end, or
// holes running into each other (holes reaching across past the foot's side are left out before,
// fu3FootHolesOffPlates).
std::string simplifiedFootHolesFault(const Values& V, const std::vector<double>& along, double top, double end) {
    const double r = V(70) / 2;
    double last = -HUGE_VAL, first = along.front();
    for (double x : along) {
        if (!(notchesFootEnd(V) && x == V(40) - V(42))) last = std::max(last, x);
        first = std::min(first, x);
    }
    if (!(last + r < top))
        return "they reach within " + Num(V(40) - last - r) +
               " of the far end, not short of the far-end section V(34) = " + Num(V(34));
    if (!(first - r > end))
        return "they reach " + Num(V(40) - V(42) - V(71) - first + r) +
               " beyond the second row, not short of the foot's end V(69) = " + Num(V(69));
    return "they run into each other (V(36) = " + Num(V(36)) + ", V(71) = " + Num(V(71)) +
           (V(75) >= 80 ? ", V(76) = " + Num(V(76)) : std::string()) + " against V(70) = " + Num(V(70)) + ")";
}

// The simplified model's foot holes, two rows V(36) apart across, inside its foot plate V(11)
// wide from V(34) before the far end to V(69) beyond the second row; the first row may notch
// the plate's far end.
void checkSimplifiedFootHoles(const char* routine, const Values& V) {
    const double top = V(40) - V(34), end = V(40) - V(42) - V(71) - V(69);
    const std::vector<build3d::Planar> plate{{-V(11) / 2, end}, {V(11) / 2, end}, {V(11) / 2, top}, {-V(11) / 2, top}};
    std::vector<double> across{-V(36) / 2}, along{V(40) - V(42)};
    if (V(36) != 0) across.push_back(V(36) / 2);
    if (V(71) != 0) along.push_back(V(40) - V(42) - V(71));
    if (V(75) >= 80 && V(76) != 0 && V(76) != V(71)) along.push_back(V(40) - V(42) - V(76));
    std::vector<build3d::Planar> centres;
    for (double x : across)
        for (double y : along) centres.push_back({x, y});
    RequireFeatureSize(routine, "the foot holes' diameter", 70, V(70), 0.5, "their radius");
    if (fu3FootHolesOffPlates(V)) return;  // left out
    bool inside = true;
    const bool notched = notchesFootEnd(V);
    for (const build3d::Planar& c : centres)
        inside = inside && ((notched && c.v == V(40) - V(42)) || build3d::circleInside(plate, c, V(70) / 2));
    if (!inside || !build3d::holesApart(centres, V(70)))
        Refuse(routine, "the foot holes V(70) = " + Num(V(70)) + ", V(36) = " + Num(V(36)) +
                            " apart across, V(42) = " + Num(V(42)) + " and V(42) + V(71) = " + Num(V(42) + V(71)) +
                            " from the far end, must lie apart inside the foot V(11) = " + Num(V(11)) +
                            " wide from V(34) = " + Num(V(34)) + " before the far end to V(69) = " + Num(V(69)) +
                            " beyond the second row: " + simplifiedFootHolesFault(V, along, top, end));
}

void checkSimplifiedModel(const Values& V) {
    const char* routine = "IVTEFU3KT_SOLID13";
    checkSimplifiedFootHoles(routine, V);
    const std::pair<const char*, double> thicknesses[] = {{"the rib thickness V(20)", V(20)},
                                                          {"the top step's distance V(57)", V(57)},
                                                          {"the foot's thickness V(64)", V(64)}};
    const Fu3ModelSize largest = fu3ModelSize(V, "shaft end to far end V(40)");
    for (const auto& [name, value] : thicknesses) RequireThickness(routine, name, value, largest.name, largest.value);
    // The far-end section's octagon crosses itself without a height.
    RequireAbove(routine, "the far-end section's height V(13)", V(13), 0);
    // The far-end section's and the housing sections' outlines close to a point at a width of 0.
    for (const auto& [name, value] :
         {std::pair{"the far-end section's width V(12)", V(12)}, std::pair{"the housing's width V(28)", V(28)}})
        if (value != 0) RequireThickness(routine, name, value, largest.name, largest.value);
    if (V(75) == 100.0) RequireThickness(routine, "the side block's length V(81)", V(81), largest.name, largest.value);
}

// A plug: a cylinder of diameter V(61) and length 0.65 V(61) along +x from the point.
int32_t plug(int32_t at, const Values& V) {
    build3d::surfaceStyle(styleField("solid_surface_Azure3", 20));
    double d = V(61), length = 0.65 * V(61);
    return CYL_DIAMETER_GEN(&at, &d, &length);
}

}  // namespace

namespace {

// The polygon (z, y) cut to the side of the line f(z, y) = 0 where f has the sign of inside.
std::vector<std::pair<double, double>> clipped(const std::vector<std::pair<double, double>>& polygon,
                                               const std::function<double(double, double)>& f, double inside) {
    std::vector<std::pair<double, double>> out;
    const auto keep = [&](std::pair<double, double> p) { return f(p.first, p.second) * inside >= 0; };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (keep(a)) out.push_back(a);
        if (keep(a) != keep(b)) {
            const double fa = f(a.first, a.second), fb = f(b.first, b.second), t = fa / (fa - fb);
            out.push_back({a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)});
        }
    }
    return out;
}

// The band boss's section (z across, y up) on the housing's middle: in to V(83)/2 from the side,
// from its foot up to the bands' top; where that top lies above the side face's upper end at the
// top's step, cut by the top chamfer's line and by the top (it may then keep only part of its
// width).
std::vector<std::pair<double, double>> bandBossSection(const Values& V) {
    const double half28 = V(28) / 2, half83 = V(83) / 2, yT = V(35) * TanDeg(V(46)) + V(45);
    const double stepCorner = V(43) + sideFacesEnd(V) - V(67) - V(68), stepTop = V(43) - V(67);
    const double bossFoot = -(V(29) + V(30) + V(31));
    std::vector<std::pair<double, double>> q{{half83, bossFoot}, {half28, bossFoot}, {half28, yT}, {half83, yT}};
    if (!(yT > stepCorner)) return q;
    const double cz = V(17) / 2 - half28, cy = stepTop - stepCorner;
    // A chamfer leaning out past the side (the top wider than the housing, V(17) > V(28)) runs
    // beyond the boss, which ends at the side: only the top cuts it.
    if (stepCorner < stepTop && cz < 0)
        q = clipped(
            q, [&](double z, double y) { return cz * (y - stepCorner) - cy * (z - half28); },
            cz * (bossFoot - stepCorner));
    return clipped(
        q, [&](double, double y) { return y - stepTop; }, bossFoot - stepTop);
}

// The detailed main model from the centre P1 of the housing's shaft-side face: 17 solids for
// size 100 (with the side wall and the side block), 15 otherwise.
int32_t mainModel(const char* routine, int32_t* P1, const Values& given, bool hundred, const std::string& Sb,
                  const std::string& Sa, std::string* missing) {
    // A boss's inner edge ahead of the face is taken at the face: its part ahead of it is left out,
    // the band bosses and their ribs starting at the face.
    if (fu3BossAhead(given))
        build3d::optionalPiece("the shaft-side boss's part ahead of the face", fu3BossAheadNote(given),
                               [] { return 0; });
    const Values V = fu3BossOnHousing(given);
    const double half28 = V(28) / 2, half83 = V(83) / 2;
    // The band bosses, the ribs and the side wall run across from the bands' notches V(83)/2 to
    // the housing's side V(28)/2: between equal widths there is no notch, and they have no width
    // (the ribs no run).
    const bool notch = std::fabs(half28 - half83) > kKernelTolerance;
    const double t33 = TanDeg(V(33)), yT = V(35) * TanDeg(V(46)) + V(45), yB = -V(29) - V(30) - V(32);
    const double xE = V(39) - V(34), xR = V(39) - V(38), xS = V(39) - V(35), xF = V(39) - V(42) - V(69) - V(71);
    const double foot = V(64) - V(67);
    const int32_t O = build3d::at(*P1, {0, 0, 0});
    auto at = [&](double x, double y, double z) { return build3d::at(O, {x, y, z}); };
    // The cross-sections at the face (A) and at the top's step (C), each mirrored across.
    // The bands' top ends on the side face, or across the top chamfer where it lies above the side
    // face's upper end y6.
    auto section = [&](double x, double y6, double y7) {
        const int32_t M = build3d::line(at(x, -V(67), 0), at(x, V(68) - V(67), 0));
        auto closed = [&](std::vector<int32_t> p) {
            for (size_t i = p.size(); i-- > 0;) p.push_back(mirrored(p[i], M));
            const int32_t r1 = at(x, -V(67), V(58) / 2), r2 = at(x, V(55) - V(67), V(58) / 2 - V(55));
            const int32_t r3 = mirrored(r2, M), r4 = mirrored(r1, M);
            p.insert(p.end(), {r4, r3, r2, r1});
            return p;
        };
        // Without a notch the side face runs straight up to its end and the chamfer.
        if (!notch) {
            std::vector<int32_t> p{at(x, -V(67), half28), at(x, y6, half28)};
            if (y6 < y7) p.push_back(at(x, y7, V(17) / 2));
            return closed(p);
        }
        std::vector<int32_t> p{at(x, -V(67), half28), at(x, yB - V(35) * t33, half28), at(x, yB, half83),
                               at(x, V(45), half83)};
        const BandTop b = bandTop(V, half83, y6, y7);
        // A notch running out through the top: its inner line ends on the top, or on the chamfer
        // and the chamfer runs on to the top's edge.
        if (b.throughTop) {
            p.back() = at(x, b.y, half83);
            if (b.y < y7) p.push_back(at(x, y7, V(17) / 2));
            for (size_t i = p.size(); i-- > 0;) p.push_back(mirrored(p[i], M));
            const int32_t r1 = at(x, -V(67), V(58) / 2), r2 = at(x, V(55) - V(67), V(58) / 2 - V(55));
            const int32_t r3 = mirrored(r2, M), r4 = mirrored(r1, M);
            p.insert(p.end(), {r4, r3, r2, r1});
            return p;
        }
        if (b.onChamfer)
            p.push_back(at(x, b.y, b.z));
        else
            p.insert(p.end(), {at(x, yT, half28), at(x, y6, half28)});
        // A top level with the side faces' end runs on across: it has no edge of its own; nor
        // does a top the bands' top ends on.
        if (y6 < y7 && !b.onTop) p.push_back(at(x, y7, V(17) / 2));
        for (size_t i = p.size(); i-- > 0;) p.push_back(mirrored(p[i], M));
        const int32_t r1 = at(x, -V(67), V(58) / 2), r2 = at(x, V(55) - V(67), V(58) / 2 - V(55));
        const int32_t r3 = mirrored(r2, M), r4 = mirrored(r1, M);
        p.insert(p.end(), {r4, r3, r2, r1});
        return p;
    };
    const double v56 = sideFacesEnd(V);
    const std::vector<int32_t> A = section(0, v56 - V(67), V(68) - V(67));
    const double e = V(13) / 2, w = V(15) / 2, v = -V(16);
    const std::vector<int32_t> E{at(xE, v, V(14) / 2),          at(xE, e - w + v, V(12) / 2),
                                 at(xE, e + w + v, V(12) / 2),  at(xE, V(13) + v, V(14) / 2),
                                 at(xE, V(13) + v, -V(14) / 2), at(xE, e + w + v, -V(12) / 2),
                                 at(xE, e - w + v, -V(12) / 2), at(xE, v, -V(14) / 2)};
    const int32_t M2 = build3d::line(at(0, foot, 0), at(xE, foot, 0));
    const std::vector<int32_t> F{at(0, foot, half28), at(0, foot, V(11) / 2), at(xE, foot, V(11) / 2),
                                 at(xE, foot, half28)};
    int32_t H0 = at(V(39) - V(42) - V(71), foot, V(36) / 2), H0a = at(V(39) - V(42) - V(71), foot - 1, V(36) / 2),
            H0b = at(V(39) - V(42) - V(71) + 1, foot, V(36) / 2);
    // The raised foot edge ahead of the foot, with the band along its slanted edge.
    const int32_t M3a = at(xF, -V(67), 0), M3 = build3d::line(M3a, at(xF, 0, 0));
    const double ca = std::cos(V(26) * kDegToRad), sa = std::sin(V(26) * kDegToRad);
    const double h = V(25) / 2, s1 = std::sin((90 - V(26)) * kDegToRad), c1 = std::cos((90 - V(26)) * kDegToRad);
    const int32_t T1 = at(xF, -V(67), V(23) / 2), T2 = at(xF, -V(67) + V(24) * sa, V(23) / 2 - V(24) * ca);
    const int32_t T3 = at(xF, -V(67), V(11) / 2), T4 = at(xF, foot, V(11) / 2);
    const int32_t T5 = build3d::at(T2, {0, h * s1, h * c1}), T6 = build3d::at(T1, {0, h * s1, h * c1});
    const int32_t T8 = build3d::crossing(build3d::line(T5, T6), build3d::line(at(xF, foot, 0), T4));
    const int32_t T9 = build3d::at(T2, {0, -h * s1, -h * c1}), T10 = build3d::at(T1, {0, -h * s1, -h * c1});
    const int32_t T11 = build3d::crossing(build3d::line(T9, T10), build3d::line(M3a, T3));
    const int32_t M4 = build3d::line(at(xR, yT, 0), at(xS, yT, 0));
    // The band bosses stand on the housing's middle, whose section is C's: where the bands' top
    // lies above its side face's upper end, a boss's top corner would stand out of the top
    // chamfer, so the boss is its section (in to V(83)/2, down to its foot) cut by the chamfer and
    // the top, run along the axis.
    const double stepCorner = V(43) + v56 - V(67) - V(68), stepTop = V(43) - V(67);
    const bool bossCut = yT > stepCorner;
    std::vector<int32_t> B;
    if (!bossCut) B = {at(xR, yT, half83), at(xR, yT, half28), at(xS, yT, half28), at(xS, yT, half83)};
    int32_t K1 = at(V(61) / 2, V(59), -V(60));
    int32_t K2 = at(V(39) - V(40) + V(62), topPlugSeat(V) - V(61) / 2, V(63));
    const std::vector<int32_t> C = section(V(57), stepCorner, stepTop);
    const int32_t M6 = build3d::line(at(xR, -V(30) - V(32), 0), at(xR, -V(32), 0));
    const double ym = -V(30) / 2 - V(32);
    const int32_t D0 = at(xR, ym, half28);
    const std::vector<int32_t> D{at(xR, -V(32), half28), at(xR, -V(32), half83), at(xR, -V(30) - V(32), half83),
                                 at(xR, -V(30) - V(32), half28)};
    const int32_t D5 = at(xS, ym, half28), D6 = at(xR, ym, -half28), D7 = at(xS, ym, -half28);

    const int32_t G1 = build3d::polygonGroup(A), G2 = build3d::polygonGroup(E);
    const int32_t G3 = build3d::polygonGroup(F), G3m = mirrored(G3, M2);
    const int32_t G4 = build3d::openGroup();
    {
        const std::vector<int32_t> edge = build3d::closedLines({T11, T3, T4, T8, T5, T9});
        build3d::fillet(edge[3], edge[4], V(27));
        build3d::fillet(edge[4], edge[5], V(27));
    }
    build3d::closeGroup();
    const int32_t G4m = mirrored(G4, M3);
    int32_t G5 = 0, G5m = 0;
    if (notch && bossCut) {
        // The boss's section (z across, y up), cut by the chamfer's line and by the top.
        const std::vector<std::pair<double, double>> q = bandBossSection(V);
        for (double side : {1.0, -1.0}) {
            std::vector<int32_t> points;
            for (auto [z, y] : q) points.push_back(at(xR, y, side * z));
            (side > 0 ? G5 : G5m) = build3d::polygonGroup(points);
        }
    } else if (notch) {
        G5 = build3d::polygonGroup(B);
        G5m = mirrored(G5, M4);
    }
    const int32_t G6 = build3d::polygonGroup(C);
    const int32_t G7 = notch ? build3d::polygonGroup(D) : 0, G7m = notch ? mirrored(G7, M6) : 0;
    const int32_t G7s = notch ? shifted(G7, {V(38) - V(35), 0, 0}) : 0,
                  G7sm = notch ? shifted(G7m, {V(38) - V(35), 0, 0}) : 0;
    int32_t G8 = 0, G9 = 0;
    if (hundred) {
        if (notch)
            G8 = build3d::polygonGroup({at(0, foot, half83), at(0, foot, half28), at(0, -V(30) - V(32), half28),
                                        at(0, -V(30) - V(32), half83)});
        // The side block's points before its group, which holds only its curves.
        const int32_t R1 = at(xR, foot, half83), R2 = at(xR, foot, V(82)), R3 = at(xR, V(80) - V(67), V(82)),
                      R4 = at(xR, V(80) - V(67) + (V(82) - half83) * TanDeg(V(79)), half83);
        G9 = build3d::openGroup();
        const std::vector<int32_t> block = build3d::closedLines({R1, R2, R3, R4});
        build3d::fillet(block[2], block[3], V(54));
        build3d::closeGroup();
    }
    const int32_t N0 = A2P_3_PNT(&H0, &H0a, &H0b, &cad);
    const int32_t N[6] = {N0,
                          shifted(N0, {V(71), 0, 0}),
                          shifted(N0, {0, 0, -V(36)}),
                          shifted(N0, {V(71), 0, -V(36)}),
                          shifted(N0, {V(76), 0, 0}),
                          shifted(N0, {V(76), 0, -V(36)})};
    auto area = [](int32_t group, std::vector<int32_t> holes = {}) {
        return build3d::surface(build3d::contour({group}), std::move(holes));
    };
    std::vector<int32_t> K;
    for (int32_t n : N) K.push_back(build3d::circle(V(70) / 2, n, 0));
    const int32_t a1 = area(G1), a2 = area(G2);
    const bool third = V(75) >= 80;
    // First holes notching the plates' far end are bored through them once they are built.
    const bool notched = notchesFootEnd(V);
    // Holes at the first's place (V(71) = 0, V(76) = V(71)) are the first.
    // K holds the second, first and third holes on each side in turn.
    const bool atFirst[6] = {notched && V(71) == 0,     notched,
                             notched && V(71) == 0,     notched,
                             notched && V(76) == V(71), notched && V(76) == V(71)};
    std::vector<int32_t> holesPlus, holesMinus;
    const bool beside = fu3FootHolesOffPlates(V);
    if (beside) build3d::optionalPiece("the foot holes", fu3FootHolesOffPlatesNote(V), [] { return 0; });
    // Holes reaching ahead of the face are bored through the foot edge and the plate once they are
    // built (footHoleOnEdge). Their centres along the axis, in K's order.
    const double second = V(39) - V(42) - V(71);
    const double along[6] = {second, V(39) - V(42), second, V(39) - V(42), second + V(76), second + V(76)};
    bool ahead[6];
    for (size_t i = 0; i < 6; ++i) ahead[i] = along[i] - V(70) / 2 < 0;
    for (size_t i = 0; i < (third ? 6u : 4u); ++i)
        if (!atFirst[i] && !beside && !ahead[i])
            (i == 0 || i == 1 || i == 4 ? holesPlus : holesMinus).push_back(build3d::contour({K[i]}));
    // A foot as wide as the housing leaves the plates beside it no width.
    const bool plates = std::fabs(V(11) / 2 - V(28) / 2) > kKernelTolerance;
    const int32_t a3 = plates ? area(G3, holesPlus) : 0, a3m = plates ? area(G3m, holesMinus) : 0;
    const int32_t a4 = area(G4), a4m = area(G4m), a5 = notch ? area(G5) : 0, a5m = notch ? area(G5m) : 0;
    const int32_t a6 = area(G6);
    const int32_t a7 = notch ? area(G7) : 0, a7m = notch ? area(G7m) : 0, a7s = notch ? area(G7s) : 0,
                  a7sm = notch ? area(G7sm) : 0;
    const int32_t a8 = hundred && notch ? area(G8) : 0, a9 = hundred ? area(G9) : 0;

    auto solid = [&](int32_t surface, build3d::Vec d, double depth) {
        build3d::surfaceStyle(Sb);
        return build3d::extrude(surface, d, depth);
    };
    const build3d::Vec xPlus{1, 0, 0}, yMinus{0, -1, 0}, xMinus{-1, 0, 0};
    // A foot starting at the housing face has no edge ahead of it.
    const double edgeRun = V(42) + V(69) + V(71) - V(39);
    const bool footEdges = std::fabs(edgeRun) > kKernelTolerance;
    std::vector<Built> solids{{"housing at the face", solid(a1, xPlus, V(57))},
                              {"far-end section", solid(a2, xPlus, V(34))},
                              {"foot plate 1", plates ? solid(a3, yMinus, V(64)) : 0},
                              {"foot plate 2", plates ? solid(a3m, yMinus, V(64)) : 0},
                              {"foot edge 1", footEdges ? solid(a4, xPlus, edgeRun) : 0},
                              {"foot edge 2", footEdges ? solid(a4m, xPlus, edgeRun) : 0},
                              {"band boss 1", !notch    ? 0
                                              : bossCut ? solid(a5, xPlus, xS - xR)
                                                        : solid(a5, yMinus, V(29) + V(30) + V(31) + yT)},
                              {"band boss 2", !notch    ? 0
                                              : bossCut ? solid(a5m, xPlus, xS - xR)
                                                        : solid(a5m, yMinus, V(29) + V(30) + V(31) + yT)}};
    if (notched)
        for (size_t i : {size_t{2}, size_t{3}}) {
            const int32_t n = shifted(N[i == 2 ? 1 : 3], {0, 1, 0});
            int32_t bore =
                solid(build3d::surface(build3d::contour({build3d::circle(V(70) / 2, n, 0)})), yMinus, V(64) + 2);
            Built& plate = solids[i];
            plate.id = plate.id == 0 || bore == 0 ? 0 : DIFFERENCE_SLD(&plate.id, &bore, &cad);
        }
    for (size_t i = 0; i < (third ? 6u : 4u); ++i) {
        if (atFirst[i] || beside || !ahead[i]) continue;
        const bool plus = i == 0 || i == 1 || i == 4;
        // The edge ahead of the face, and the plate behind it where the hole reaches back past it.
        for (size_t k : {plus ? size_t{4} : size_t{5}, plus ? size_t{2} : size_t{3}}) {
            if (k < 4 && !(along[i] + V(70) / 2 > 0)) continue;
            const int32_t n = shifted(N[i], {0, 1, 0});
            int32_t bore =
                solid(build3d::surface(build3d::contour({build3d::circle(V(70) / 2, n, 0)})), yMinus, V(64) + 2);
            Built& piece = solids[k];
            piece.id = piece.id == 0 || bore == 0 ? 0 : DIFFERENCE_SLD(&piece.id, &bore, &cad);
        }
    }
    if (!notch) {
        solids.erase(solids.begin() + 6, solids.begin() + 8);
        build3d::optionalPiece(hundred ? "the band bosses, the ribs and the side wall" : "the band bosses and the ribs",
                               "the housing V(28) = " + Num(V(28)) + " is as wide as at the bands' notches V(83) = " +
                                   Num(V(83)) + ": there is no notch, and they have no width across",
                               [] { return 0; });
    }
    if (!footEdges) {
        solids.erase(solids.begin() + 4, solids.begin() + 6);
        build3d::optionalPiece("the foot edges",
                               "the foot starts at the housing face, V(39) - V(42) - V(69) - V(71) = " + Num(xF) +
                                   ": they have no length ahead of it",
                               [] { return 0; });
    }
    if (!plates) {
        solids.erase(solids.begin() + 2, solids.begin() + 4);
        build3d::optionalPiece("the foot plates",
                               "the foot V(11) = " + Num(V(11)) + " is as wide as the housing V(28) = " + Num(V(28)) +
                                   ": they have no width beside it",
                               [] { return 0; });
    }
    double d = V(61), hh = 0.65 * V(61), across = 0.5 * V(61), depth = 0.1 * V(61), edge = 0.1 * V(61);
    build3d::surfaceStyle(Sa);
    // A face plug off the face, or wholly in the bands' notch, stands in the air: the model goes
    // without it.
    if (fu3FacePlugOffFace(V))
        build3d::optionalPiece("the face plug", fu3FacePlugOffFaceNote(V), [] { return 0; });
    else if (fu3FacePlugInNotch(V))
        build3d::optionalPiece("the face plug", fu3FacePlugInNotchNote(V), [] { return 0; });
    else
        solids.push_back({"socket head 1", SLD_SOCKET_HEAD(&K1, &d, &hh, &across, &depth, &edge)});
    build3d::surfaceStyle(Sa);
    // A top plug off the housing's top, or wholly in the bands' notch, stands in the air: the model
    // goes without it.
    if (fu3TopPlugOffTop(V)) {
        build3d::optionalPiece("the top plug", fu3TopPlugOffTopNote(V), [] { return 0; });
    } else if (fu3TopPlugInNotch(V)) {
        build3d::optionalPiece("the top plug", fu3TopPlugInNotchNote(V), [] { return 0; });
    } else {
        const int32_t S10 = SLD_SOCKET_HEAD(&K2, &d, &hh, &across, &depth, &edge);
        rotate(S10, K2, 270, 0, 0);
        solids.push_back({"socket head 2", S10});
    }
    solids.push_back({"housing middle", solid(a6, xPlus, V(39) - V(34) - V(57))});
    if (hundred) {
        // The boss's inner edge at the housing face leaves the side wall before the side block no
        // length.
        if (notch && V(39) - V(38) > kKernelTolerance)
            solids.push_back({"side wall", solid(a8, xPlus, V(39) - V(38))});
        else if (notch)
            build3d::optionalPiece("the side wall",
                                   "the shaft-side boss's inner edge V(38) = " + Num(V(38)) +
                                       " lies at the housing face V(39) = " + Num(V(39)) + ": it has no length",
                                   [] { return 0; });
        solids.push_back({"side block", solid(a9, xPlus, V(81))});
    }
    if (!notch) return build3d::gatherBuilt(routine, solids, missing);
    const double run = half28 - half83;
    const double Lr = std::sqrt(run * run + (V(39) - V(38)) * (V(39) - V(38)));
    const double phi1 = std::atan((V(39) - V(38)) / run) / kDegToRad;
    const double Ls = hundred ? V(35) - V(34) : V(35);
    const double phi2 = std::atan(Ls / run) / kDegToRad;
    const int32_t S14 = solid(a7, xMinus, Lr);
    rotate(S14, D0, 0, 0, phi1 - 90);
    const int32_t S15 = solid(a7m, xMinus, Lr);
    rotate(S15, D6, 0, 0, 90 - phi1);
    const int32_t S16 = solid(a7s, xPlus, Ls);
    rotate(S16, D5, 0, 0, 90 - phi2);
    const int32_t S17 = solid(a7sm, xPlus, Ls);
    rotate(S17, D7, 0, 0, phi2 - 90);
    solids.insert(solids.end(), {{"rib 1", S14}, {"rib 2", S15}, {"rib 3", S16}, {"rib 4", S17}});
    return build3d::gatherBuilt(routine, solids, missing);
}

}  // namespace

std::string fu3NoShaftNote(const Values& V) {
    const std::string where = V(40) > V(41) ? "within " + Num(kKernelTolerance) + " of" : "at or behind";
    return "its end V(40) = " + Num(V(40)) + " from the far end lies " + where +
           " the flange's face V(41) = " + Num(V(41)) + ": it has no length";
}

std::string fu3BossAheadNote(const Values& V) {
    return "the inner edge V(38) = " + Num(V(38)) +
           " from the far end lies ahead of the housing face V(39) = " + Num(V(39)) +
           ": the boss has no length on the housing, the band bosses starting at the face";
}

std::string fu3NoFlangeNote(const Values& V) {
    return "its face V(41) = " + Num(V(41)) +
           " from the far end lies at or behind the housing face V(39) = " + Num(V(39)) +
           ": it has no length, the shaft running on to the face";
}

std::string fu3NoRibsNote(const Values& V) {
    return "their start V(50) = " + Num(V(50)) +
           " lies at or behind the housing face V(40) - V(39) = " + Num(V(40) - V(39)) +
           ": they lie within the housing";
}

std::string fu3NoOutputNote(const Values& V) {
    return "the shaft's end V(40) = " + Num(V(40)) + " and the flange's face V(41) = " + Num(V(41)) +
           " from the far end lie at or behind the housing face V(39) = " + Num(V(39)) +
           ": shaft, flange and ribs lie within the housing";
}

std::string fu3RibsInFlangeNote(const Values& V) {
    return "the flange V(22) = " + Num(V(22)) +
           " holds their corners at the face, hypot(V(19), V(20)) = " + Num(std::hypot(V(19), V(20))) +
           " across, from their start V(50) = " + Num(V(50)) + " on it: they lie within the flange";
}

std::string fu3FootHolesOffPlatesNote(const Values& V) {
    const double in = std::abs(V(36) / 2) - V(70) / 2, out = std::abs(V(36) / 2) + V(70) / 2;
    const std::string hole = "V(70) = " + Num(V(70)) + " wide at V(36)/2 = " + Num(V(36) / 2) + " across";
    if (!(in < V(11) / 2 - kKernelTolerance) && !(in < V(28) / 2 - kKernelTolerance))
        return "they lie wholly beside the foot, " + hole + ", out from its side V(11)/2 = " + Num(V(11) / 2) +
               " and the housing V(28)/2 = " + Num(V(28) / 2);
    return "they do not lie on the foot plates between the housing V(28)/2 = " + Num(V(28) / 2) +
           " and the foot's side V(11)/2 = " + Num(V(11) / 2) + ": " + hole + ", they reach from " + Num(in) + " to " +
           Num(out);
}

BandTop bandTop(const Values& V, double inner, double corner, double top) {
    const double side = V(28) / 2, yT = V(45) + V(35) * TanDeg(V(46));
    const double edge = V(17) / 2;
    const double atInner = corner < top && inner > edge && inner <= side && side != edge
                               ? corner + (side - inner) / (side - edge) * (top - corner)
                               : top;
    // Past the housing's side (view 5's far-end section wider than the housing) the inner line is
    // the octagon's side, and stays at V(45).
    if (!(V(45) < atInner) && !(yT < V(45)))
        return {inner > side ? V(45) : atInner, inner, true, -V(29) - V(30) - V(32) < atInner, false, true};
    if (yT < corner) return {yT, side, false, true};
    if (!(corner < top)) {
        // The top runs level from the corner: the band's top crosses it s of the way out.
        if (!(V(45) < top)) return {top, side, true, false};
        const double s = (top - V(45)) / (yT - V(45));
        return {top, inner + s * (side - inner), true, s > 0 && s <= 1, true};
    }
    // The band's top from (inner, V(45)) by (az, ay), s of the way; the chamfer from (side, corner)
    // by (bz, by), u of the way.
    const double az = side - inner, ay = yT - V(45), bz = V(17) / 2 - side, by = top - corner;
    const double cz = side - inner, cy = corner - V(45), det = bz * ay - az * by;
    if (det == 0) return {yT, side, true, false};
    const double s = (bz * cy - cz * by) / det, u = (az * cy - ay * cz) / det;
    // An inner end past the housing's side (view 5's far-end section wider than the housing) runs
    // in from outside to the chamfer: past the side's line, or ahead of it where the chamfer leans
    // outwards.
    if (inner > side) return {corner + u * by, side + u * bz, true, s > 0 && u >= 0 && u < 1};
    // Its inner end lies inside the section: under the chamfer, or under the top inside its edge.
    const double over = inner > V(17) / 2 && bz != 0 ? corner + (inner - side) / bz * by : top;
    // A chamfer leaning outwards (V(17) > V(28)) meets it past the side's line.
    const bool fits = V(45) < over && s > 0 && (s <= 1 || bz > 0) && u >= 0 && u < 1;
    // Meeting the chamfer's line only past the top's edge, it rises through the level top inside
    // the edge first: the chamfer lies wholly in the notch, which runs out through the top outside
    // that crossing (acrossTop).
    if (!fits && V(45) < over && u >= 1 && ay > 0) {
        const double z = inner + (top - V(45)) / ay * az;
        if (z > inner && z <= std::min(V(17) / 2, side)) return {top, z, true, true, true, false, true};
    }
    return {corner + u * by, side + u * bz, true, fits};
}

void checkFootEdge(const char* routine, const Values& V) {
    RequireAngleBetween(routine, "slanted foot edge's angle V(26)", V(26), 0, 180);
}

void checkTapers(const char* routine, const Values& V) {
    RequireAngleBetween(routine, "far-end bosses' taper V(33)", V(33), -90, 90);
    RequireAngleBetween(routine, "camber V(46)", V(46), -90, 90);
}

namespace {

// A mark up the housing's side, from the foot underside to the top, as the messages name it.
struct Mark {
    std::string name;
    double y;
};

// The housing's cross-section at the face and at the top's step runs up the side, from the foot
// underside, past the bands' notch, to the top's corner, and in to the top: each mark above the ones
// before it on its line, or the outline crosses itself. Its recess in the underside, V(55) high under 45 degrees, lies
// inside the housing and narrows to a width. acrossTop: the section may have the bands' top
// cross its level top inside the edge (the step's, which the model alone builds).
void checkSection(const char* routine, const Values& V, const char* section, const Mark& corner, const Mark& top,
                  const std::vector<std::pair<const char*, double>>& inners, bool acrossTop) {
    const double yB = -V(29) - V(30) - V(32);
    const std::vector<Mark> marks{
        {"the foot underside -V(67)", -V(67)},
        {"the recess top V(55) - V(67)", V(55) - V(67)},
        {"the bands' foot -V(29) - V(30) - V(32) - V(35) tan V(33)", yB - V(35) * TanDeg(V(33))},
        {"the notch's lower corner -V(29) - V(30) - V(32)", yB},
        {"the notch's upper corner V(45)", V(45)},
        {"the bands' top V(45) + V(35) tan V(46)", V(45) + V(35) * TanDeg(V(46))},
        corner,
        top};
    // The notch's corners lie on its inner side, the bands' foot and top on the housing's side.
    // A recess of no height (V(55) = 0) is none.
    // The bands' top at or above the side face's upper end ends on the top chamfer instead. The
    // chamfer rises from the side face's upper end to the top (or runs level with it): above the
    // top, the side view would draw the chamfer's edge over the housing's top.
    const bool onChamfer = !(marks[5].y < corner.y);
    for (auto [low, high] : {std::pair{0, 1}, {0, 2}, {0, 3}, {2, 5}, {3, 4}, {5, 6}, {5, 7}, {6, 7}}) {
        const Mark &a = marks[static_cast<size_t>(low)], &b = marks[static_cast<size_t>(high)];
        if (onChamfer && low == 5) continue;
        if (!(a.y < b.y || (low == 0 && high == 1 && a.y == b.y) || (low == 6 && a.y == b.y)))
            Refuse(routine, std::string("in the housing's section ") + section + ", " + a.name + " = " + Num(a.y) +
                                " is not below " + b.name + " = " + Num(b.y));
    }
    if (onChamfer)
        for (const auto& [name, inner] : inners)
            if (const BandTop b = bandTop(V, inner, corner.y, top.y); !b.fits || (b.acrossTop && !acrossTop))
                Refuse(routine,
                       std::string("in the housing's section ") + section + ", the bands' top line from " + name +
                           " = " + Num(inner) + " at V(45) = " + Num(V(45)) + " to " + marks[5].name + " = " +
                           Num(marks[5].y) + ", above " + corner.name + " = " + Num(corner.y) +
                           (corner.y < top.y ? ", must start inside the section and cross the top chamfer below " +
                                                   top.name + " = " + Num(top.y) + " at V(17)/2 = " + Num(V(17) / 2)
                                             : std::string(", must start inside the section, below it")));
    const Fu3ModelSize largest = fu3ModelSize(V, "length V(40)");
    RequireThickness(routine, "the housing's width at the bands' notches V(83)", V(83), largest.name, largest.value);
    if (!(V(58) / 2 > V(55) && V(58) < V(28)))
        Refuse(routine, "the recess in the foot underside, V(58) = " + Num(V(58)) + " wide and V(55) = " + Num(V(55)) +
                            " high under 45 degrees, must be wider than 2 V(55) and narrower than "
                            "the housing V(28) = " +
                            Num(V(28)));
}

// The foot edge ahead of the foot: the band V(25) wide along its slanted edge (V(24) long at V(26)
// from V(23)/2 on the underside) must stand on it, its lower corner above the underside, and its
// lines must meet the underside and the foot's top V(64) - V(67) within the foot's width V(11)/2,
// where the edge's section closes.
void checkFootEdgeBand(const char* routine, const Values& V) {
    const double ca = std::cos(V(26) * kDegToRad), sa = std::sin(V(26) * kDegToRad);
    const double lowerY = -V(67) + V(24) * sa - V(25) / 2 * ca;
    const std::string band = "the slanted foot edge's band, V(25) = " + Num(V(25)) +
                             " wide along V(24) = " + Num(V(24)) + " at V(26) = " + Num(V(26)) + " degrees";
    if (!(V(24) * sa > 0 && lowerY > -V(67)))
        Refuse(routine, band + ", must stand on the edge: its lower corner, at " + Num(lowerY) +
                            ", lies on or below the foot underside -V(67) = " + Num(-V(67)));
    const double h = V(25) / 2, rise = V(64) - h * ca;
    const double lowerZ = V(23) / 2 - h / sa, upperZ = V(23) / 2 + h * sa - rise / sa * ca;
    if (!(lowerZ < V(11) / 2 && upperZ < V(11) / 2))
        Refuse(routine, band + " from V(23)/2 = " + Num(V(23) / 2) + ", must meet the underside and the foot's top " +
                            "within the foot's width V(11)/2 = " + Num(V(11) / 2) + ": its lines meet them at " +
                            Num(lowerZ) + " and " + Num(upperZ) + " across");
}

// The foot edge ahead of the face, in section: the band along its slanted edge runs from the
// underside up to the foot's top, and out from the band's corners (the farthest across of them)
// the edge is of the foot's thickness.
double footEdgeFullFrom(const Values& V) {
    const double ca = std::cos(V(26) * kDegToRad), sa = std::sin(V(26) * kDegToRad), h = V(25) / 2;
    const double s1 = std::sin((90 - V(26)) * kDegToRad), c1 = std::cos((90 - V(26)) * kDegToRad);
    const double z1 = V(23) / 2, y1 = -V(67), z2 = z1 - V(24) * ca, y2 = -V(67) + V(24) * sa;
    // Where the line through (z, y) running as the slanted edge does reaches the height `at`.
    const auto across = [&](double z, double y, double at) { return z + (at - y) / (y1 - y2) * (z1 - z2); };
    const double z5 = z2 + h * c1, y5 = y2 + h * s1, z9 = z2 - h * c1, y9 = y2 - h * s1;
    return std::max({z5, z9, across(z5, y5, V(64) - V(67)), across(z9, y9, -V(67))});
}

}  // namespace

// A foot hole reaching ahead of the face (its nearest point there) stands on the foot edge, and
// behind the face on the plate: both are bored through. It lies within the foot's end ahead of the
// face, out from the edge's band, and clear of the face itself (touching it the bore would meet the
// plate's end in a line); the plans' fillet at the foot end's corner every code checks apart
// (checkFootHolesAtCorner).
bool footHoleOnEdge(const Values& V, double x, double z) {
    const double r = V(70) / 2, xF = V(39) - V(42) - V(69) - V(71), xE = V(39) - V(34);
    if (!(x - r < 0 && xF < 0 && x - r > xF && x + r < xE)) return false;
    if (!(std::fabs(x - r) > kKernelTolerance && std::fabs(x + r) > kKernelTolerance)) return false;
    return z - r > footEdgeFullFrom(V) && z + r < V(11) / 2;
}

void checkFootHolesAtCorner(const char* routine, const Values& V) {
    if (fu3FootHolesOffPlates(V)) return;
    const double r = V(70) / 2, z = V(36) / 2, first = V(39) - V(42), second = first - V(71);
    const double xF = V(39) - V(42) - V(69) - V(71), f = V(51), fx = xF + f, fz = V(11) / 2 - f;
    std::vector<double> along{first, second};
    if (V(75) >= 80) along.push_back(second + V(76));
    for (double x : along)
        if (footHoleOnEdge(V, x, z) && x < fx && z > fz && !(std::hypot(x - fx, z - fz) + r < f))
            Refuse(routine, "the foot hole V(70) = " + Num(V(70)) + " across at V(36)/2 = " + Num(z) + " and " +
                                Num(x) +
                                " from the face, on the foot's edge ahead of it, must lie clear of the "
                                "fillet V(51) = " +
                                Num(f) + " at the foot end's corner (V(39) - V(42) - V(69) - V(71) = " + Num(xF) +
                                ", V(11)/2 = " + Num(V(11) / 2) + ")");
}

namespace {

// The foot plates beside the housing, from the face to the far-end section, hold the foot holes;
// ahead of the face the foot edge holds them (footHoleOnEdge).
void checkFootPlates(const char* routine, const Values& V) {
    RequireFeatureSize(routine, "the foot holes' diameter", 70, V(70), 0.5, "their radius");
    if (fu3FootHolesOffPlates(V)) return;  // left out
    const double xE = V(39) - V(34), first = V(39) - V(42), second = first - V(71), third = second + V(76);
    std::vector<build3d::Planar> centres{{first, V(36) / 2}, {second, V(36) / 2}};
    if (V(75) >= 80) centres.push_back({third, V(36) / 2});
    const std::vector<build3d::Planar> plate{{0, V(28) / 2}, {xE, V(28) / 2}, {xE, V(11) / 2}, {0, V(11) / 2}};
    const bool notched = notchesFootEnd(V);
    // Holes at one place (V(71) = 0) are one hole.
    std::vector<build3d::Planar> distinct;
    bool inside = true;
    for (const build3d::Planar& c : centres) {
        inside = inside && ((notched && c.u == first) || build3d::circleInside(plate, c, V(70) / 2) ||
                            footHoleOnEdge(V, c.u, c.v));
        if (std::none_of(distinct.begin(), distinct.end(), [&](build3d::Planar d) { return d.u == c.u; }))
            distinct.push_back(c);
    }
    if (!inside || !build3d::holesApart(distinct, V(70))) {
        // The first condition that fails, as the simplified check names it.
        const double r = V(70) / 2;
        double last = -HUGE_VAL, nearest = first;
        for (const build3d::Planar& c : centres) {
            if (!(notched && c.u == first)) last = std::max(last, c.u);
            nearest = std::min(nearest, c.u);
        }
        // Across they lie on the plates: holes that do not are left out (fu3FootHolesOffPlates).
        std::string fault;
        if (!(last + r < xE))
            fault = "they reach " + Num(last + r) + " from the face, not short of the far-end section at " + Num(xE);
        else if (!(nearest - r > 0))
            fault = "they reach " + Num(r - nearest) +
                    " ahead of the face, where the foot's edge holds them only from its end V(39) - V(42) - V(69) - "
                    "V(71) = " +
                    Num(V(39) - V(42) - V(69) - V(71)) + ", clear of the face, out from its band at " +
                    Num(footEdgeFullFrom(V)) + " across";
        else
            fault = "they run into each other";
        Refuse(routine, "the foot holes of diameter V(70) = " + Num(V(70)) + " at V(36)/2 = " + Num(V(36) / 2) +
                            " across and V(39) - V(42) = " + Num(first) + ", less V(71) = " + Num(V(71)) +
                            (V(75) >= 80 ? ", plus V(76) = " + Num(V(76)) : std::string()) +
                            " from the face must lie apart, inside the foot plates from the face to V(39) - V(34) = " +
                            Num(xE) + ", between the housing V(28)/2 = " + Num(V(28) / 2) +
                            " and the foot V(11)/2 = " + Num(V(11) / 2) + ": " + fault);
    }
}

// The housing's sections at the face and at the top's step.
void checkSections(const char* routine, const Values& V) {
    // The end views draw the face's section, the bands' top from V(83)/2 (view 4 and the size-100
    // view 5) or V(12)/2 (view 5); the model's bands start at V(83)/2 in both sections.
    // Side faces reaching the top end there: the top cuts the boss edges off. A notch running out
    // through the top builds in either section: at the step the band bosses are cut by the top,
    // and the side view draws the camber line only where it lies below the top.
    const bool cut = !(V(56) < V(68));
    const double v56 = sideFacesEnd(V);
    checkSection(routine, V, "at the face",
                 {cut ? "the top at the face V(68) - V(67)" : "the boss edges' end V(56) - V(67)", v56 - V(67)},
                 {"the top at the face V(68) - V(67)", V(68) - V(67)}, {{"V(83)/2", V(83) / 2}, {"V(12)/2", V(12) / 2}},
                 false);
    checkSection(routine, V, "at the top's step",
                 {cut ? "the top at the step V(43) - V(67)" : "the boss edges' end V(43) + V(56) - V(67) - V(68)",
                  V(43) + v56 - V(67) - V(68)},
                 {"the top at the step V(43) - V(67)", V(43) - V(67)}, {{"V(83)/2", V(83) / 2}}, true);
}

// The detailed model's solids before anything is built: the sections, the foot plates and edges,
// and each solid thick enough for the model's file.
void checkDetailedModel(const char* routine, const Values& V) {
    checkSections(routine, V);
    checkFootEdgeBand(routine, V);
    checkFootPlates(routine, V);
    checkFu3Thickness(routine, V);
}

}  // namespace

Fu3ModelSize fu3ModelSize(const Values& V, const char* lengthName) {
    Fu3ModelSize largest{lengthName, V(40)};
    const std::pair<const char*, double> across[] = {{"foot's width V(11)", V(11)},
                                                     {"far-end section's width V(12)", V(12)},
                                                     {"far-end section's height V(13)", V(13)},
                                                     {"housing's width V(28)", V(28)},
                                                     {"housing's height at the far end V(43)", V(43)},
                                                     {"axis height V(67)", V(67)},
                                                     {"housing's height at the face V(68)", V(68)}};
    for (const auto& [name, value] : across)
        if (value > largest.value) largest = {name, value};
    return largest;
}

void checkFu3Thickness(const char* routine, const Values& V) {
    const Fu3ModelSize largest = fu3ModelSize(V, "length V(40)");
    const double ribRun = V(75) == 100.0 ? V(35) - V(34) : V(35);
    const std::pair<const char*, double> thicknesses[] = {
        {"the boss flats' and ribs' thickness V(20)", V(20)},
        {"the far-end section's width V(12)", V(12)},
        {"the gap between the bands V(30)", V(30)},
        {"the far-end section's length V(34)", V(34)},
        {V(75) == 100.0 ? "the far-end ribs' run V(35) - V(34)" : "the far-end ribs' run V(35)", ribRun},
        {"the top's step V(57)", V(57)},
        {"the housing middle's length V(39) - V(34) - V(57)", V(39) - V(34) - V(57)},
        {"the foot's thickness V(64)", V(64)}};
    for (const auto& [name, value] : thicknesses) RequireThickness(routine, name, value, largest.name, largest.value);
    // The flange with holes sits on the output shaft V(21) (without them on one as wide as the
    // flange V(22)). A round bar is as thick as its radius (its volume over half its surface), on
    // the kernel's circle of 20 sides the radius at a side's middle.
    if (V(73) == 1.0)
        RequireThickness(routine, "the output shaft's radius at its sides' middles 0.98769 V(21)/2",
                         0.98769 * V(21) / 2, largest.name, largest.value);
    RequireAbove(routine, "the far-end section's height V(13)", V(13), 0);
}

void IVTEFU3KT_VIEW11(int32_t* p3, const Values& V) {
    const std::string Sb = styleField("solid_surface_DeepSkyBlue4", 40), Sa = styleField("solid_surface_Azure3", 40),
                      Sr = styleField("solid_surface_Red", 40);
    const bool hundred = V(75) == 100.0;
    const char* model = hundred ? "IVTEFU3KT_SOLID11" : "IVTEFU3KT_SOLID11_ALT";
    checkFootEdge(model, V);
    checkTapers(model, V);
    RequireFeatureSize(model, "the plugs' size", 61, V(61), 0.1, "their rounded edge");
    checkDetailedModel(model, V);
    checkSimplifiedFootHoles(model, V);  // the simplified model's foot, so that a size gets one answer
    if (V(73) == 1.0)
        RequireFeatureSize("IVTEFU3KT_SOLID11_PART1", "the flange holes' diameter", 66, V(66), 0.5, "their radius");
    build3d::buildInSet("IVTEFU3KT", [&](std::string* missing) {
        if (fu3OutputInHousing(V)) {
            build3d::optionalPiece("the output side", fu3NoOutputNote(V), [] { return 0; });
            int32_t P1 = build3d::at(*p3, {V(40) - V(39), 0, 0});
            return mainModel(model, &P1, V, hundred, Sb, Sa, missing);
        }
        // A shaft of no length leaves the flange's face ending the part: the component starts
        // there, its shaft (within the flange) and the flange from the face to the housing.
        const bool shaft = fu3ShaftHasLength(V);
        const double start = shaft ? 0 : V(40) - V(41);
        int32_t P0 = build3d::at(*p3, {start, 0, 0}), P1 = build3d::at(*p3, {V(40) - V(39), 0, 0});
        AddOn a{};
        // The ribs start at V(50) from the shaft's end, as the simplified model and the views start
        // them: the component starts them K beyond the flange's face V(40) - V(41).
        a.H = V(19), a.T = V(20), a.D = V(22), a.X0 = V(39), a.X1 = shaft ? V(40) : V(41), a.X2 = V(41),
        a.K = V(50) - (V(40) - V(41));
        if (!fu3RibsAhead(V))
            a.noRibs = fu3NoRibsNote(V);
        else if (fu3RibsInFlange(V))
            a.noRibs = fu3RibsInFlangeNote(V);
        a.Sb = Sb, a.Sr = Sr;
        int32_t component = 0, one = 1;
        if (V(73) == 1.0) {
            a.Ds = V(21), a.N = V(65), a.Dh = V(66), a.Dp = V(72), a.F = V(74);
            component = IVTEFU3KT_SOLID11_PART1(&P0, a, missing);
        } else {
            component = IVTEFU3KT_SOLID11_PART2(&P0, a, missing);
        }
        if (component != 0) FIX_ENT(&one, &component);
        return mainModel(model, &P1, V, hundred, Sb, Sa, missing);
    });
}

void IVTEFU3KT_VIEW13(int32_t* p3, const Values& V) {
    checkSimplifiedModel(V);
    RequireFeatureSize("IVTEFU3KT_SOLID13", "the plugs' size", 61, V(61), 0.5, "their radius");
    // The detailed model rounds the plugs' edges by a tenth of their size: one answer for a size.
    RequireFeatureSize("IVTEFU3KT_SOLID13", "the plugs' size", 61, V(61), 0.1, "their rounded edge");
    if (V(73) == 1.0)
        RequireFeatureSize("IVTEFU3KT_SOLID13_PART1", "the flange holes' diameter", 66, V(66), 0.5, "their radius");
    std::string missing;
    int32_t one = 1;
    int32_t g1 = housing(V, &missing);
    FIX_ENT(&one, &g1);
    if (fu3OutputInHousing(V)) {
        build3d::optionalPiece("the output side", fu3NoOutputNote(V), [] { return 0; });
    } else {
        int32_t g2 = outputSide(V, &missing);
        FIX_ENT(&one, &g2);
    }
    // The plug of the housing face stands 0.2 V(61) out of it, the one on the top 0.2 V(61) above
    // the top it stands on, turned to run down.
    // A face plug off the face stands in the air: the model goes without it.
    const bool faceOff = fu3FacePlugOffFace(V);
    int32_t c1 = 0;
    if (faceOff) {
        build3d::optionalPiece("the face plug", fu3FacePlugOffFaceNote(V), [] { return 0; });
    } else {
        c1 = plug(build3d::at(*p3, {V(40) - V(39) - 0.2 * V(61), V(59), -V(60)}), V);
        FIX_ENT(&one, &c1);
    }
    const bool topOff = fu3TopPlugOffTop(V);
    int32_t c2 = 0;
    if (topOff) {
        build3d::optionalPiece("the top plug", fu3TopPlugOffTopNote(V), [] { return 0; });
    } else {
        const int32_t K2 = build3d::at(*p3, {V(62), topPlugSeat(V) + 0.2 * V(61), V(63)});
        c2 = plug(K2, V);
        build3d::rotate(c2, K2, 270, 0, 0);
        FIX_ENT(&one, &c2);
    }
    CLEAR_TDB();
    for (auto [name, id] : {std::pair{"face plug", faceOff ? -1 : c1}, std::pair{"top plug", topOff ? -1 : c2}})
        if (id == 0)
            missing += std::string(missing.empty() ? "" : "; ") + "IVTEFU3KT_VIEW13: the " + name + " was not built";
    if (!missing.empty()) throw PartFault(missing);
}

namespace {

// The top of one section across the housing: level at `top` out to `flat`, then the chamfer down
// to `corner` at `outer`; a corner at or above the top makes it level out to `outer`.
struct TopSection {
    std::string name;
    double top, flat, corner, outer;
};

TopSection topSectionUnderPlug(const Values& v) {
    const double x = v(62) - (v(40) - v(39));
    const double v56 = sideFacesEnd(v);
    if (x < v(57))
        return {"the housing's top at the face V(68) - V(67)", v(68) - v(67), v(17) / 2, v56 - v(67), v(28) / 2};
    if (x < v(39) - v(34))
        return {"the housing's middle top V(43) - V(67)", v(43) - v(67), v(17) / 2, v(43) + v56 - v(67) - v(68),
                v(28) / 2};
    return {"the far-end section's top V(13) - V(16)", v(13) - v(16), v(14) / 2, v(13) / 2 + v(15) / 2 - v(16),
            v(12) / 2};
}

// The height of a section's top at z aside from the axis.
double topAt(const TopSection& t, double z) {
    z = std::fabs(z);
    if (!(t.corner < t.top) || z <= t.flat) return std::max(t.top, t.corner);
    return t.top + (t.corner - t.top) * (z - t.flat) / (t.outer - t.flat);
}

}  // namespace

double topPlugSeat(const Values& v) { return topAt(topSectionUnderPlug(v), v(63)); }

// Outside V(83)/2 the detailed model's face is cut by the bands' notch, from its floor (the bands'
// foot line from (V(83)/2, yB) to (V(28)/2, yB - V(35) tan V(33))) up to the bands' top line from
// (V(83)/2, V(45)), or open up to the top where that line runs out through the chamfer or the top
// (or there is none). A face plug V(61) across wholly within the notch touches nothing.
bool fu3FacePlugInNotch(const Values& v) {
    if (!(v(68) > v(67))) return false;
    const TopSection f{"", v(68) - v(67), v(17) / 2, sideFacesEnd(v) - v(67), v(28) / 2};
    const double half83 = v(83) / 2, half28 = v(28) / 2, r = v(61) / 2, z = std::fabs(v(60)), y = v(59);
    if (!(half83 < half28 && z - r >= half83 && r > kKernelTolerance)) return false;
    const double yB = -v(29) - v(30) - v(32), yT = v(45) + v(35) * TanDeg(v(46));
    const BandTop b = bandTop(v, half83, f.corner, f.top);
    // The signed distance of the plug's axis from the line through (z0, y0) and (z1, y1), above it
    // where positive.
    const auto above = [&](double z0, double y0, double z1, double y1) {
        const double dz = z1 - z0, dy = y1 - y0;
        return (dz * (y - y0) - dy * (z - z0)) / std::hypot(dz, dy);
    };
    const bool open = b.throughTop || ((b.onChamfer || b.onTop) && !(z - r < b.z));
    const bool overFloor = above(half83, yB, half28, yB - v(35) * TanDeg(v(33))) > r;
    const double bandEnd = b.onChamfer || b.onTop ? b.z : half28, bandTopEnd = b.onChamfer || b.onTop ? b.y : yT;
    return overFloor && (open || (bandEnd > half83 && -above(half83, v(45), bandEnd, bandTopEnd) > r));
}

std::string fu3FacePlugInNotchNote(const Values& v) {
    return "the face plug V(59) = " + Num(v(59)) + " above the axis and V(60) = " + Num(v(60)) +
           " aside, V(61) = " + Num(v(61)) +
           " across, lies wholly in the bands' notch outside V(83)/2 = " + Num(v(83) / 2) + ": it touches nothing";
}

// Whether the band boss's section stays below the height y across the strip from z0 to z1 (or
// does not reach into it): a plug whose underside lies at y there stands clear of it.
bool clearOfBandBoss(const Values& v, double z0, double z1, double y) {
    const std::vector<std::pair<double, double>> q = bandBossSection(v);
    if (q.empty()) return true;
    double top = -HUGE_VAL;
    for (size_t i = 0; i < q.size(); ++i) {
        const auto a = q[i], b = q[(i + 1) % q.size()];
        if (a.first >= z0 && a.first <= z1) top = std::max(top, a.second);
        // The edge's heights where it crosses the strip's sides.
        for (double z : {z0, z1})
            if ((a.first - z) * (b.first - z) < 0)
                top = std::max(top, a.second + (z - a.first) / (b.first - a.first) * (b.second - a.second));
    }
    return !(top >= y);
}

// The detailed housing's face and middle sections carry the bands' notch outside V(83)/2 as the
// face does. A top plug V(61) across over them, wholly outside V(83)/2 where the notch runs out
// through the top (or past where the bands' top crosses the chamfer or the top), clear along the
// axis of the band bosses (and of size 100's side block) and above the ribs under the notch,
// touches nothing.
bool fu3TopPlugInNotch(const Values& v) {
    if (fu3TopPlugOffTop(v)) return false;
    const double r = v(61) / 2, x = v(62) - (v(40) - v(39)), z = std::fabs(v(63)), half83 = v(83) / 2;
    if (!(r > kKernelTolerance && half83 < v(28) / 2 && z - r >= half83)) return false;
    if (!(x - r > 0 && x + r < v(39) - v(34))) return false;
    const double xR = std::max(0.0, v(39) - v(38)), xS = v(39) - v(35);
    const auto clear = [&](double a, double b) { return x + r < std::min(a, b) || x - r > std::max(a, b); };
    if (!clear(xR, xS) && !clearOfBandBoss(v, z - r, z + r, topPlugSeat(v) - r)) return false;
    if (sizeHundred(v) && !clear(xR, xR + v(81))) return false;
    if (!(topPlugSeat(v) - r > -v(32))) return false;
    const double v56 = sideFacesEnd(v);
    const auto open = [&](double corner, double top) {
        const BandTop b = bandTop(v, half83, corner, top);
        return b.throughTop || ((b.onChamfer || b.onTop) && !(z - r < b.z));
    };
    if (x - r <= v(57) && !open(v56 - v(67), v(68) - v(67))) return false;
    return !(x + r >= v(57) && !open(v(43) + v56 - v(67) - v(68), v(43) - v(67)));
}

std::string fu3TopPlugInNotchNote(const Values& v) {
    const double r = v(61) / 2, x = v(62) - (v(40) - v(39)), xR = std::max(0.0, v(39) - v(38)), xS = v(39) - v(35);
    const bool alongBosses = !(x + r < std::min(xR, xS) || x - r > std::max(xR, xS));
    return "the top plug at V(62) = " + Num(v(62)) + " along the axis and V(63) = " + Num(v(63)) +
           " aside, V(61) = " + Num(v(61)) +
           " across, lies wholly in the bands' notch outside V(83)/2 = " + Num(v(83) / 2) +
           ", open through the top V(45) = " + Num(v(45)) +
           (alongBosses ? " and above the band bosses V(38) to V(35) from the far end"
                        : " and clear of the band bosses V(38) to V(35) from the far end") +
           ": it touches nothing";
}

// The face plug stands on the housing's face, its axis V(59) above the shaft's and V(60) aside:
// above the face's top there, beside the housing V(28) or below its underside it touches nothing.
// A face whose top lies at or below the axis holds none above it.
bool fu3FacePlugOffFace(const Values& v) {
    const TopSection f{"", v(68) - v(67), v(17) / 2, sideFacesEnd(v) - v(67), v(28) / 2};
    return !(std::fabs(v(60)) < f.outer && v(59) < topAt(f, v(60)) && v(59) > -v(67));
}

std::string fu3FacePlugOffFaceNote(const Values& v) {
    const TopSection f{"", v(68) - v(67), v(17) / 2, sideFacesEnd(v) - v(67), v(28) / 2};
    return "the face plug V(59) = " + Num(v(59)) + " above the axis and V(60) = " + Num(v(60)) +
           " aside lies off the housing's face: below its top there, " + Num(topAt(f, v(60))) +
           " above the axis (V(68) - V(67) = " + Num(f.top) +
           " at the middle), above its underside -V(67) = " + Num(-v(67)) + " and within V(28)/2 = " + Num(f.outer) +
           " aside it would touch the face";
}

bool fu3TopPlugOffTop(const Values& v) {
    // The section under the plug reaches out to the housing's side V(28)/2 up to the far-end
    // section, to its own side V(12)/2 there (topSectionUnderPlug's outer edge).
    const double x = v(62) - (v(40) - v(39)), outer = x < v(39) - v(34) ? v(28) / 2 : v(12) / 2;
    return !(v(62) > v(40) - v(39) && v(62) < v(40) && std::fabs(v(63)) < outer);
}

std::string fu3TopPlugOffTopNote(const Values& v) {
    const double face = v(40) - v(39);
    if (!(v(62) > face && v(62) < v(40)))
        return "the top plug at V(62) = " + Num(v(62)) +
               " along the axis lies off the housing: only between its face V(40) - V(39) = " + Num(face) +
               " and its far end V(40) = " + Num(v(40)) + " would it stand on its top";
    const TopSection t = topSectionUnderPlug(v);
    return "the top plug V(63) = " + Num(v(63)) + " aside lies off " + t.name + ": only within " + Num(t.outer) +
           " of the axis would it stand on it";
}

// The first foot holes notching the foot's far end: each reaches into the foot and lies across
// between the housing, the far-end section and the recess (clear of the plans' fillets V(51)
// there) and the foot's side (clear of its fillet), so that the notch breaks the end's edge alone.
void checkFootEndNotch(const char* routine, const Values& V) {
    if (!notchesFootEnd(V)) return;
    const double r = V(70) / 2, z = std::abs(V(36) / 2);
    const double inner = std::max(V(28) / 2, std::max(V(12), V(58)) / 2 + V(51)), outer = V(11) / 2 - V(51);
    std::string fault;
    if (!(V(42) + r > V(34) + kKernelTolerance))
        fault = "they lie past the foot's end, V(42) + V(70)/2 = " + Num(V(42) + r) + " from the far end";
    else if (!(z - r > inner))
        fault = "they reach V(36)/2 - V(70)/2 = " + Num(z - r) + " across, not outside " + Num(inner) +
                " (the housing V(28)/2, the far-end section V(12)/2 and the recess V(58)/2 with the fillets V(51))";
    else if (!(z + r < outer))
        fault = "they reach V(36)/2 + V(70)/2 = " + Num(z + r) +
                " across, not inside the foot's side V(11)/2 = " + Num(V(11) / 2) +
                " less its fillet V(51) = " + Num(V(51));
    if (!fault.empty())
        Refuse(routine, "the first foot holes V(70) = " + Num(V(70)) + " at V(36)/2 = " + Num(V(36) / 2) +
                            " across and V(42) = " + Num(V(42)) +
                            " from the far end notch the foot's end at V(34) = " + Num(V(34)) + ": " + fault);
}

void checkFu3Shape(const char* routine, const Values& v) {
    checkSimplifiedFootHoles(routine, v);
    checkSections(routine, v);
    checkFootEdgeBand(routine, v);
    checkFootPlates(routine, v);
}

}  // namespace tivrend::te
