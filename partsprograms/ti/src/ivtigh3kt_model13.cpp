// IVTIGH3KT_SOLID13 and its driver IVTIGH3KT_VIEW13: the simplified model, fourteen solids in
// "solid_surface_deepskyblue4", each a planar profile in a placement of its own swept into a
// solid: the square plate, the two ribs and lugs, the drum, the two gussets notched by their
// cutters, the shaft sector, the two bosses, the corner gusset, the foot plate (with four foot
// holes for "5, 6, 8") and the tapered block. The model frame: the output axis along z, the plate
// from z = 0 back to z = -V27 about the mid-plane ZM = -V27/2, y up, the tapered block's face at
// x = XF = V102 - V46.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "ivtigh3kt_draw.h"
#include "ivtigh3kt_models.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"

namespace tivrend::ti {

namespace {

using build3d::SolidFrame;
using build3d::Vec;

constexpr double kRad67p5 = 1.178097235970199;  // 67.5 degrees
constexpr double kRad45 = 0.7853981573134661;   // 45 degrees
const std::string kStyle = build3d::styleField("solid_surface_deepskyblue4", 35);

// The frame points of a profile, by number (index k holds point k + 1 of the table).
std::vector<int32_t> makePoints(SolidFrame& f, const std::vector<std::pair<double, double>>& table) {
    std::vector<int32_t> ids;
    for (auto [x, y] : table) ids.push_back(f.point(x, y));
    return ids;
}

// A curve of a profile: a line from point a to point b (1-based), or, with a centre c, the arc
// about it from a to b counter-clockwise about the frame's z axis.
struct Curve {
    int a, b, c = 0;
};

int32_t face(SolidFrame& f, const std::vector<std::pair<double, double>>& table, std::initializer_list<Curve> curves,
             std::vector<int32_t> holes = {}) {
    const std::vector<int32_t> p = makePoints(f, table);
    auto id = [&p](int k) { return p.at(static_cast<size_t>(k - 1)); };
    std::vector<int32_t> ids;
    for (const Curve& c : curves) {
        if (c.c == 0) {
            ids.push_back(build3d::line(id(c.a), id(c.b)));
        } else {
            const auto [cx, cy] = table.at(static_cast<size_t>(c.c - 1));
            ids.push_back(f.arc(cx, cy, id(c.a), id(c.b)));
        }
    }
    return build3d::surface(build3d::contour(ids), std::move(holes));
}

// The face extruded along the frame's z axis (sign 1) or against it (-1), in the model's style.
int32_t extrude(const SolidFrame& f, int32_t surface, double sign, double depth) {
    build3d::surfaceStyle(kStyle);
    return build3d::extrude(surface, f.normal(sign), depth);
}

// The face revolved by the angle about the axis through the frame points (ax, ay) and (bx, by).
int32_t revolve(SolidFrame& f, int32_t surface, double ax, double bx, double angle) {
    int32_t a = f.point(ax, 0), b = f.point(bx, 0), cad = 0;
    const int32_t axis = A1P_2_PNT(&a, &b, &cad);
    build3d::surfaceStyle(kStyle);
    return build3d::revolve(surface, axis, angle);
}

int32_t difference(int32_t a, int32_t b) {
    int32_t cad = 0;
    return DIFFERENCE_SLD(&a, &b, &cad);
}

}  // namespace

int32_t IVTIGH3KT_SOLID13(const Values& V, const char* variant, std::string* missing) {
    const double XF = V(102) - V(46), ZM = -V(27) / 2, set = kSingle0p1;
    const double lengthX = V(55) - V(26) + set;

    // Square plate: V45 square, corners rounded by V47/2, from z = 0 back by V27.
    const double h = V(45) / 2, r = V(47) / 2;
    SolidFrame f1({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    const int32_t plate =
        extrude(f1,
                face(f1,
                     {{h, h - r},
                      {h, -h + r},
                      {h - r, -h + r},
                      {-h + r, -h},
                      {-h, -h + r},
                      {-h + r, -h + r},
                      {-h, h - r},
                      {-h + r, h - r},
                      {h - r, h},
                      {h - r, h - r},
                      {h - r, -h},
                      {-h + r, h}},
                     {{1, 2}, {12, 9}, {5, 7}, {11, 2, 3}, {5, 4, 6}, {1, 9, 10}, {11, 4}, {12, 7, 8}}),
                -1, V(27));

    // Ribs and lugs in planes across x (frame x along y, frame y along z), extruded along +x.
    SolidFrame f2({0, 1, 0}, {1, 0, 0}, {XF - V(55), -V(101), ZM});
    const double s62 = V(11) / 2 - V(61) / 2 + V(62) / 2;
    const int32_t ribPlus = extrude(f2,
                                    face(f2,
                                         {{V(60) + V(62) / 2, V(11) / 2},
                                          {V(60) - V(62) / 2, V(11) / 2},
                                          {V(60) + V(61) / 2, 0},
                                          {V(60) - V(61) / 2, s62},
                                          {V(60) + V(61) / 2, s62},
                                          {V(60) - V(61) / 2, 0}},
                                         {{2, 1}, {4, 2}, {1, 5}, {6, 4}, {3, 6}, {5, 3}}),
                                    1, lengthX);
    SolidFrame f3({0, 1, 0}, {1, 0, 0}, {XF - V(55), -V(101), ZM});
    const int32_t ribMinus = extrude(f3,
                                     face(f3,
                                          {{-V(61) / 2 + V(62) / 2, -V(11) / 2},
                                           {0, -s62},
                                           {-V(61), -s62},
                                           {0, 0},
                                           {-V(61) / 2 - V(62) / 2, -V(11) / 2},
                                           {-V(61), 0}},
                                          {{2, 1}, {5, 3}, {4, 2}, {6, 4}, {1, 5}, {3, 6}}),
                                     1, lengthX);
    const double x0 = -V(12), x1 = -V(12) + V(106), y32 = V(32) / 2, y71 = V(71) / 2;
    SolidFrame f4({0, 1, 0}, {1, 0, 0}, {XF - V(55), 0, ZM});
    const int32_t lugPlus = extrude(f4,
                                    face(f4,
                                         {{x0 + 3, y32},
                                          {x1, y71},
                                          {x1 - 3, y32},
                                          {x0, y71},
                                          {x0 + 3, y32 - 3},
                                          {x1 - 3, y32 - 3},
                                          {x0, y32 - 3},
                                          {x1, y32 - 3}},
                                         {{1, 3}, {8, 2}, {1, 7, 5}, {4, 2}, {4, 7}, {8, 3, 6}}),
                                    1, lengthX);
    SolidFrame f5({0, 1, 0}, {1, 0, 0}, {XF - V(55), 0, ZM});
    const int32_t lugMinus = extrude(f5,
                                     face(f5,
                                          {{x1, -y32 + 3},
                                           {x0, -y32 + 3},
                                           {x1 - 3, -y32 + 3},
                                           {x0, -y71},
                                           {x0 + 3, -y32},
                                           {x1, -y71},
                                           {x1 - 3, -y32},
                                           {x0 + 3, -y32 + 3}},
                                          {{6, 1}, {4, 6}, {2, 5, 8}, {5, 7}, {2, 4}, {7, 1, 3}}),
                                     1, lengthX);

    // Drum: the half-section in the plane y = 0 (frame x along z, frame y the radius), revolved
    // about the output axis.
    const double c = V(77) - V(76), z0 = ZM - V(70) / 2, z1 = ZM + V(70) / 2, rc = V(46) - 1, rd = V(48) / 2;
    SolidFrame f6({0, 0, 1}, {0, 1, 0}, {0, 0, 0});
    const int32_t drumFace = face(f6,
                                  {{z0, rc},
                                   {0, rd},
                                   {z0 + c, V(22)},
                                   {z1, rd},
                                   {-V(27), 0},
                                   {z0, rd},
                                   {0, 0},
                                   {z1 - c, V(22)},
                                   {-V(27), rd},
                                   {z1, rc}},
                                  {{6, 1}, {1, 3}, {7, 5}, {2, 7}, {3, 8}, {9, 6}, {5, 9}, {10, 4}, {4, 2}, {8, 10}});
    const int32_t drum = revolve(f6, drumFace, 0, 5, 360.0);

    // Gussets hanging from y = V96 (frame x along z from the mid-plane, frame y along x), their
    // notch cutters (frame x along y, frame y along z from z = 0) extruded along -x.
    const double L = V(96) + V(101) - V(117), xi = XF - V(26), gussetDepth = V(95) + V(96) - V(113);
    SolidFrame f7({0, 0, 1}, {0, 1, 0}, {0, V(96), ZM});
    const int32_t gussetPlus =
        extrude(f7, face(f7, {{y71, xi}, {V(66) / 2, xi}, {y71, xi + L}}, {{1, 3}, {2, 1}, {3, 2}}), -1, gussetDepth);
    const double N = (V(74) / 2) / std::tan((45 - V(65) / 2) * kDegToRad), yc = V(107) - V(95);
    SolidFrame f8({0, 1, 0}, {1, 0, 0}, {xi + set, 0, 0});
    const int32_t cutterPlus =
        extrude(f8,
                face(f8, {{yc + V(74) / 2, ZM + V(66) / 2}, {yc, ZM + V(66) / 2 - N}, {yc - V(74) / 2, ZM + V(66) / 2}},
                     {{1, 3}, {2, 1}, {3, 2}}),
                -1, V(52));
    SolidFrame f9({0, 1, 0}, {1, 0, 0}, {xi + set, 0, 0});
    const int32_t cutterMinus =
        extrude(f9,
                face(f9, {{yc + V(74) / 2, ZM - V(66) / 2}, {yc, ZM - V(66) / 2 + N}, {yc - V(74) / 2, ZM - V(66) / 2}},
                     {{1, 3}, {2, 1}, {3, 2}}),
                -1, V(52));
    build3d::surfaceStyle(kStyle);
    const int32_t notchedPlus = difference(gussetPlus, cutterPlus);

    // Shaft sector: the half-section of the cylinder V31 about the input axis, revolved by 150
    // degrees from +y towards +z.
    const double XS = V(99) - V(46), a0 = XS - V(52), a1 = XS - V(26) + set, R31 = V(31) / 2;
    SolidFrame f10({1, 0, 0}, {0, 0, 1}, {0, -V(101), ZM});
    const int32_t sectorFace = face(f10, {{a0 + 3, R31 - 3}, {a0 + 3, R31}, {a0, 0}, {a1, R31}, {a0, R31 - 3}, {a1, 0}},
                                    {{3, 5}, {2, 4}, {2, 5, 1}, {6, 3}, {4, 6}});
    const int32_t sector = revolve(f10, sectorFace, -10, -4, 150.0);

    // The bosses, the corner gusset and the foot plate in planes across z (frame x, y = x, y).
    const double bossDepth = V(27) / 2 - V(28) / 2, YB = V(119) - V(95), XB = XF - V(78) - V(80);
    const double d58 = V(58) - V(57), h64 = V(64) / 2;
    SolidFrame f11({1, 0, 0}, {0, 0, 1}, {0, 0, ZM - V(28) / 2});
    const int32_t bossMinus = extrude(f11,
                                      face(f11,
                                           {{XB + d58, YB - h64},
                                            {XB + V(63) / 2 - h64, YB - d58 + V(63) / 2},
                                            {XB + V(63) / 2 - h64, YB + d58 - V(63) / 2},
                                            {xi, YB + h64},
                                            {xi, YB - h64},
                                            {XB + d58, YB + h64}},
                                           {{3, 2}, {4, 5}, {1, 3}, {6, 4}, {2, 6}, {5, 1}}),
                                      -1, bossDepth);
    SolidFrame f12({1, 0, 0}, {0, 0, 1}, {0, 0, ZM + V(28) / 2});
    const int32_t corner = extrude(
        f12, face(f12, {{xi, V(96)}, {xi + L, V(96)}, {xi, V(117) - V(101)}}, {{1, 3}, {2, 1}, {3, 2}}), -1, V(71));
    const double YC = -V(59) - V(101), XC = XF - V(58) + bossDepth;
    SolidFrame f13({1, 0, 0}, {0, 0, 1}, {0, 0, ZM + V(28) / 2});
    const int32_t bossPlus = extrude(f13,
                                     face(f13,
                                          {{XF - V(57), YC - h64},
                                           {XC, YC - d58 + h64},
                                           {xi, YC - h64},
                                           {xi, YC + h64},
                                           {XC, YC + d58 - h64},
                                           {XF - V(57), YC + h64}},
                                          {{3, 1}, {5, 2}, {4, 3}, {1, 5}, {6, 4}, {2, 6}}),
                                     1, bossDepth);

    const double D = V(95) - V(12), W0 = V(28) - V(29) - V(46) + set;
    const double W1 = V(120) - V(28) / 2 + V(29) / 2 - set, W2 = V(120) + V(28) / 2 - V(29) / 2 + set;
    const double RF = 3 / std::tan(kRad67p5), YR = V(60) - V(61) / 2 - V(101) - 1, xr = XS - V(26) + set;
    SolidFrame f14({1, 0, 0}, {0, 0, 1}, {0, 0, ZM + V(28) / 2});
    const int32_t footFace = face(f14,
                                  {{-V(46), -V(95)},
                                   {xr, -V(12)},
                                   {-V(45) / 2, V(97)},
                                   {W1 - D, -V(12)},
                                   {-V(45) / 2 + 3, YR - RF},
                                   {-V(45) / 2 + RF * std::cos(kRad45), YR + RF * std::sin(kRad45)},
                                   {W2 + D, -V(95)},
                                   {-V(46), V(97)},
                                   {W0 + D, -V(95)},
                                   {W1 - D, -V(95)},
                                   {W1, -V(95)},
                                   {RF - V(45) / 2 - YR + V(96), V(96)},
                                   {W0, -V(95)},
                                   {W2, -V(95)},
                                   {W0 + D, -V(12)},
                                   {xr, V(96)},
                                   {-V(45) / 2, YR - RF},
                                   {W2 + D, -V(12)}},
                                  {{8, 3},
                                   {11, 4, 10},
                                   {8, 1},
                                   {15, 13, 9},
                                   {15, 4},
                                   {6, 12},
                                   {18, 14, 7},
                                   {3, 17},
                                   {11, 14},
                                   {16, 12},
                                   {18, 2},
                                   {1, 13},
                                   {6, 17, 5},
                                   {2, 16}});
    int32_t foot = extrude(f14, footFace, -1, V(28));

    SolidFrame f15({0, 0, 1}, {0, 1, 0}, {0, V(96), ZM});
    const int32_t gussetMinus = extrude(
        f15, face(f15, {{-y71, xi + L}, {-V(66) / 2, xi}, {-y71, xi}}, {{1, 2}, {3, 1}, {2, 3}}), -1, gussetDepth);
    build3d::surfaceStyle(kStyle);
    const int32_t notchedMinus = difference(gussetMinus, cutterMinus);

    if (withFootHoles(variant)) {
        std::vector<int32_t> holes;
        for (auto [x, z] : {std::pair{-V(18) / 2, ZM - V(29) / 2},
                            {V(18) / 2, ZM - V(29) / 2},
                            {-V(18) / 2, ZM + V(29) / 2},
                            {V(18) / 2, ZM + V(29) / 2}}) {
            SolidFrame fh({0, 0, 1}, {0, 1, 0}, {x, V(115) - V(95), z});
            const int32_t circle = build3d::surface(build3d::contour({fh.circle(V(121), 0, 0)}));
            holes.push_back(extrude(fh, circle, -1, V(115) + 0.5));
        }
        for (int32_t hole : holes) foot = difference(foot, hole);
    }

    // Tapered block: V15 wide at its lower face y = -V12, widening along the flanks to V11 and
    // keeping it up to its top y = V13, its four corners rounded by 3; extruded along -x.
    const double T = (180 - V(16)) * kDegToRad, K = 3 / std::tan((135 - V(16) / 2) * kDegToRad);
    const double S = (V(11) / 2 - V(15) / 2) / std::tan(T), w11 = V(11) / 2, w15 = V(15) / 2;
    SolidFrame f20({0, 1, 0}, {1, 0, 0}, {XF, 0, ZM});
    const int32_t block = extrude(
        f20,
        face(f20,
             {{-V(12), w15 - K},
              {V(13), w11 - 3},
              {3 - V(12), K - w15},
              {V(13), -w11 + 3},
              {3 - V(12), w15 - K},
              {V(13) - 3, w11 - 3},
              {K * std::cos(T) - V(12), -K * std::sin(T) - w15},
              {V(13) - 3, -w11 + 3},
              {K * std::cos(T) - V(12), K * std::sin(T) + w15},
              {V(13) - 3, w11},
              {S - V(12), -w11},
              {V(13) - 3, -w11},
              {-V(12), K - w15},
              {S - V(12), w11}},
             {{2, 4}, {9, 1, 5}, {2, 10, 6}, {11, 12}, {14, 9}, {13, 7, 3}, {7, 11}, {12, 4, 8}, {14, 10}, {1, 13}}),
        -1, V(104) + V(26));

    return build3d::gatherBuilt("IVTIGH3KT_SOLID13",
                                {{"square plate", plate},
                                 {"+z rib", ribPlus},
                                 {"-z rib", ribMinus},
                                 {"+z lug", lugPlus},
                                 {"-z lug", lugMinus},
                                 {"drum", drum},
                                 {"notched +z gusset", notchedPlus},
                                 {"shaft sector", sector},
                                 {"-z boss", bossMinus},
                                 {"corner gusset", corner},
                                 {"+z boss", bossPlus},
                                 {"notched -z gusset", notchedMinus},
                                 {"foot plate", foot},
                                 {"tapered block", block}},
                                missing);
}

void IVTIGH3KT_VIEW13(const Values& V, const char* variant) {
    std::string missing;
    int32_t group = IVTIGH3KT_SOLID13(V, variant, &missing);
    int32_t one = 1;
    if (group != 0) FIX_ENT(&one, &group);
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

}  // namespace tivrend::ti
