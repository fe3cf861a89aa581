// IVTEFU3KT: the simplified 3D model (foot, housing sections, far-end section and side block;
// output shaft, flange and ribs; two plugs). x runs along the shaft axis from the shaft end to
// the far end at x = V(40), y up with the foot underside at y = -V(67), z across.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "ivtefu3kt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"

namespace tivrend::te {

namespace {

using build3d::Built;
using build3d::SolidFrame;
using build3d::styleField;

constexpr double kTenth = 0.10000000149011612, kFifth = 0.20000000298023224;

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
    std::vector<int32_t> holes;
    for (int32_t c : {C6, C5, C3, C4, C2, C1})
        holes.push_back(build3d::contour({c}));
    if (V(75) < 80) holes.resize(4);
    const int32_t foot =
        build3d::profile({Q1, Q2, Q3, Q4}, {{1, 2}, {3, 4}, {2, 3}, {4, 1}}, holes);
    const int32_t F1 = extruded(foot, f1, 1, V(64));

    SolidFrame f2({0, 1, 0}, {1, 0, 0}, {V(40) - V(39), 0, 0});
    const int32_t lower = build3d::profile(
        {f2.point(u + V(55), V(28) / 2), f2.point(u + V(55), -V(28) / 2),
         f2.point(u + V(56), -V(28) / 2), f2.point(u + V(68), -V(17) / 2),
         f2.point(u + V(68), V(17) / 2), f2.point(u + V(56), V(28) / 2)},
        {{3, 2}, {4, 3}, {2, 1}, {5, 4}, {6, 5}, {1, 6}});
    const int32_t F2 = extruded(lower, f2, 1, V(57));

    SolidFrame f3({0, 1, 0}, {1, 0, 0}, {V(40) - V(39) + V(57), 0, 0});
    const double t = u + V(43) - V(68) + V(56);
    const int32_t upper = build3d::profile(
        {f3.point(t, -V(28) / 2), f3.point(u + V(55), V(28) / 2), f3.point(u + V(43), -V(17) / 2),
         f3.point(u + V(43), V(17) / 2), f3.point(u + V(55), -V(28) / 2), f3.point(t, V(28) / 2)},
        {{4, 3}, {1, 5}, {6, 4}, {3, 1}, {2, 6}, {5, 2}});
    const int32_t F3 = extruded(upper, f3, 1, V(39) - V(34) - V(57));

    SolidFrame f4({0, 1, 0}, {1, 0, 0}, {V(40), 0, 0});
    const double v = -V(16), m = v + V(13) / 2, w = V(15) / 2;
    const int32_t farEnd = build3d::profile(
        {f4.point(v, V(14) / 2), f4.point(m + w, V(12) / 2), f4.point(m - w, -V(12) / 2),
         f4.point(v + V(13), V(14) / 2), f4.point(m + w, -V(12) / 2), f4.point(m - w, V(12) / 2),
         f4.point(v, -V(14) / 2), f4.point(v + V(13), -V(14) / 2)},
        {{2, 4}, {3, 7}, {1, 6}, {4, 8}, {5, 3}, {6, 2}, {7, 1}, {8, 5}});
    const int32_t F4 = extruded(farEnd, f4, -1, V(34) + kTenth);

    SolidFrame f5({0, 1, 0}, {1, 0, 0}, {V(40) - V(38), 0, 0});
    const int32_t block = build3d::profile(
        {f5.point(u + V(55), V(82)), f5.point(u + V(55), V(28) / 2), f5.point(u + V(80), V(82)),
         f5.point(u + V(80) + V(82) - V(28) / 2, V(28) / 2)},
        {{1, 2}, {3, 1}, {2, 4}, {4, 3}});
    const int32_t F5 = extruded(block, f5, 1, V(81));
    // The side block is made for every size and gathered for size 100 only.
    std::vector<Built> solids{{"foot", F1}, {"lower section", F2}, {"upper section", F3},
                              {"far-end section", F4}};
    if (V(75) == 100.0) solids.push_back({"side block", F5});
    return build3d::gatherBuilt("IVTEFU3KT_SOLID13", solids, missing);
}

// Output shaft, flange with its hole pattern, and two crossed ribs.
int32_t outputSide(const Values& V, std::string* missing) {
    const double hr = V(22) / 2, hw = V(20) / 2;
    if (!(hw <= hr))
        Refuse("IVTEFU3KT_SOLID13_PART1", "V(20)/2 = " + Num(hw) +
                                              " is greater than the flange's V(22)/2 = " + Num(hr));
    // The pattern's angle for six or eight holes; any other count takes 0 on every call (the
    // angle before the first call), not the angle of the call before.
    const double alpha = V(65) == 6.0 ? 30.0 : V(65) == 8.0 ? 22.5 : 0.0;
    const bool eight = V(65) == 8.0, holes = V(73) == 1.0;
    const double r = V(72) / 2, c = std::cos(alpha * kDegToRad), s = std::sin(alpha * kDegToRad);
    SolidFrame f1({0, 1, 0}, {1, 0, 0}, {0, 0, 0});
    const int32_t shaft = build3d::surface(build3d::contour({f1.circle(holes ? V(21) : V(22), 0, 0)}));
    const int32_t G1 = extruded(shaft, f1, 1, V(40) - V(41) + kTenth);

    SolidFrame f2({0, 1, 0}, {1, 0, 0}, {V(40) - V(41), 0, 0});
    const double at[5][2] = {{r * c, -r * s}, {r * c, r * s}, {-r * c, -r * s}, {r * s, r * c}, {-r * c, r * s}};
    std::vector<int32_t> H;
    for (const auto& p : at)
        H.push_back(build3d::contour({f2.circle(V(66), p[0], p[1])}));
    const int32_t outer = build3d::contour({f2.circle(V(22), 0, 0)});
    H.push_back(build3d::contour({f2.circle(V(66), r * s, -r * c)}));
    H.push_back(build3d::contour({f2.circle(V(66), eight ? -r * s : 0, eight ? -r * c : -r)}));
    H.push_back(build3d::contour({f2.circle(V(66), eight ? -r * s : 0, eight ? r * c : r)}));
    // H[0..7] are H1..H5, H6, H7, H8.
    std::vector<int32_t> pattern;
    if (holes) {
        pattern = {H[0], H[1], H[2], H[4], H[7], H[6]};
        if (eight) pattern.insert(pattern.end(), {H[3], H[5]});
    }
    const int32_t flange = build3d::surface(outer, pattern);
    const int32_t G2 = extruded(flange, f2, 1, V(41) - V(39));

    const double A = V(40) - V(39), h = std::sqrt(hr * hr - hw * hw);
    auto rib = [&](build3d::Vec origin, build3d::Vec z) {
        SolidFrame f({1, 0, 0}, z, origin);
        const int32_t p = build3d::profile({f.point(A - kFifth, h), f.point(V(50), h), f.point(V(50), -h),
                                            f.point(A, -V(19) / 2), f.point(A - kFifth, -h),
                                            f.point(A, V(19) / 2)},
                                           {{1, 2}, {4, 3}, {5, 1}, {6, 4}, {3, 5}, {2, 6}});
        return extruded(p, f, 1, V(20));
    };
    const int32_t G3 = rib({0, 0, -V(20) / 2}, {0, 0, 1}), G4 = rib({0, -V(20) / 2, 0}, {0, 1, 0});
    return build3d::gatherBuilt("IVTEFU3KT_SOLID13_PART1",
                                {{"shaft", G1}, {"flange", G2}, {"rib 1", G3}, {"rib 2", G4}}, missing);
}

// A plug: a cylinder of diameter V(61) and length 0.65 V(61) along +x from the point.
int32_t plug(int32_t at, const Values& V) {
    build3d::surfaceStyle(styleField("solid_surface_Azure3", 20));
    double d = V(61), length = 0.65 * V(61);
    return CYL_DIAMETER_GEN(&at, &d, &length);
}

} // namespace

void IVTEFU3KT_VIEW13(int32_t* p3, const Values& V) {
    std::string missing;
    int32_t one = 1;
    int32_t g1 = housing(V, &missing);
    FIX_ENT(&one, &g1);
    int32_t g2 = outputSide(V, &missing);
    FIX_ENT(&one, &g2);
    // The plug of the housing face stands 0.2 V(61) out of it, the one on the top 0.2 V(61) above
    // the top at the face, turned to run down.
    int32_t c1 = plug(build3d::at(*p3, {V(40) - V(39) - 0.2 * V(61), V(59), -V(60)}), V);
    FIX_ENT(&one, &c1);
    const int32_t K2 = build3d::at(*p3, {V(62), V(68) - V(67) + 0.2 * V(61), V(63)});
    int32_t c2 = plug(K2, V);
    build3d::rotate(c2, K2, 270, 0, 0);
    FIX_ENT(&one, &c2);
    CLEAR_TDB();
    for (auto [name, id] : {std::pair{"face plug", c1}, std::pair{"top plug", c2}})
        if (id == 0)
            missing += std::string(missing.empty() ? "" : "; ") + "IVTEFU3KT_VIEW13: the " + name + " was not built";
    if (!missing.empty()) throw PartFault(missing);
}

} // namespace tivrend::te
