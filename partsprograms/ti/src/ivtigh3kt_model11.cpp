// IVTIGH3KT_SOLID11 and its driver IVTIGH3KT_VIEW11: the coloured model, 40 solids in
// "solid_surface_DeepSkyBlue4" of which 34 are gathered (the notched gussets and the left block as
// the differences in place of their operands; 36 where the arches cut the foot walls through), and the loose small
// parts the driver places: the four socket screws at the tapered plate, the two boss plugs and the drain plug, and for
// "5, 6, 8" the four red sleeves in the foot pads' holes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "ivtigh3kt_draw.h"
#include "ivtigh3kt_model_step.h"
#include "ivtigh3kt_models.h"
#include "ivtigh3kt_views.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "ti_constants.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"

namespace tivrend::ti {

namespace {

using build3d::SolidFrame;
using build3d::Vec;

// A constant of the model held in single precision.
constexpr double single(float x) { return static_cast<double>(x); }

// The frame's profile swept along or against its z axis.
struct Step {
    const ModelSteps& step;
    int32_t operator()(SolidFrame& f, const ProfilePoints& points, std::initializer_list<Curve> curves, double sign,
                       double depth, std::vector<int32_t> holes = {}) const {
        return step.extrude(f, ProfileFace(f, points, curves, std::move(holes)), sign, depth);
    }
};

// A frame whose profile plane is the model's xy plane at the height z.
SolidFrame across(double z) { return SolidFrame({1, 0, 0}, {0, 0, 1}, {0, 0, z}); }
// A frame whose profile plane lies across x at the point, local x along y and local y along z.
SolidFrame alongX(Vec origin) { return SolidFrame({0, 1, 0}, {1, 0, 0}, origin); }

int32_t NotchCutter(const Step& sweep, const Values& V, double side) {
    const double XF = V(102) - V(46), ZM = -V(27) / 2, yc = V(107) - V(95);
    const NotchEnds ends = NotchEndsOf(V(65), V(66), V(67), V(74));
    const double NT = ends.run;
    const double z66 = ZM + side * V(66) / 2, z67 = ZM + side * V(67) / 2;
    SolidFrame f = alongX({XF - V(26) + kSingle0p1, 0, 0});
    if (ends.meet)
        return sweep(f, {{V(74) / 2 + yc, z66}, {-V(74) / 2 + yc, z66}, {yc, z66 - side * ends.depth}},
                     {{1, 2}, {2, 3}, {3, 1}}, -1, V(52) - V(26) + kSingle0p1);
    return sweep(
        f, {{V(74) / 2 + yc, z66}, {V(74) / 2 + yc - NT, z67}, {-V(74) / 2 + yc, z66}, {-V(74) / 2 + yc + NT, z67}},
        {{1, 3}, {2, 1}, {3, 4}, {4, 2}}, -1, V(52) - V(26) + kSingle0p1);
}

// The foot wall's solids: one, or two where the arches cut it through (the part under the near foot
// then stands apart from the rest, each on the side plate).
struct FootWallSolids {
    int32_t wall = 0, nearFoot = 0;
    bool cut = false;
};

// A foot wall (its points as FootWall numbers them) whose end, from x = xe on the arches' level up
// to the top's end xr, meets the far foot: the far arch and the level go, the end rising from the
// far leg's foot where only its lower point xe lies on or before the leg, else standing at xr, on
// the leg or over the slot (the wall then ends over the foot beside the slot's near side). The
// curves left without length drop out of the contour.
void EndOverFarFoot(const Values& V, ProfilePoints& points, double top, double xe, double xr) {
    auto at = [&points](int k) -> std::pair<double, double>& { return points.at(static_cast<size_t>(k - 1)); };
    if (FarFootEndAt(V, std::min(xe, xr)) == FarFootEnd::pastLeg) return;
    std::pair<double, double> end = at(8);
    if (const FarFootEnd meet = FarFootEndAt(V, xr); meet == FarFootEnd::onLeg) {
        end = at(8) = {xr, -V(95)};
    } else if (meet == FarFootEnd::overSlot) {
        end = at(8) = at(15) = at(5) = {xr, top};
    }
    at(12) = at(13) = at(17) = end;
}

// The foot wall cut through by arches rising to or past its top, -V12 not below top + 1: the part
// under the near foot, from the near end to where the near arch's rounding reaches the top, and the
// part under the far foot (the slot about its hole and the bridge over it) between the two arches'
// roundings, ended at x = xe where the far arch's rounding or the far foot runs past the wall's end.
FootWallSolids CutFootWall(const Step& sweep, const Values& V, SolidFrame& f, double side, double xe) {
    const double s = kSingle0p1, w = V(28) - V(29), h = w / 2, xl = w - V(46);
    const double top = -V(59) - V(101), y0 = top + 1, yb = -V(95), r = V(95) - V(12);
    // How far each rounding's point on the wall's top lies from its centre's x.
    const double d = std::sqrt(std::max(0.0, r * r - (y0 - yb) * (y0 - yb)));
    const double x1 = -V(12) + xl + V(95) + s, x3 = V(12) - h - V(95) + V(120) - s;
    const double x17 = -V(12) + h + V(95) + V(120) + s;
    FootWallSolids out{.cut = true};
    out.nearFoot = sweep(f, {{xl, yb}, {xl + s, yb}, {x1 - d, y0}, {xl, y0}, {x1, yb}},
                         {{1, 2}, {3, 2, 5}, {3, 4}, {4, 1}}, -side, w);
    const ProfilePoints slot = {
        {V(120) - h - s, yb}, {V(120) - h, yb}, {V(120) - h, top}, {V(120) + h, top}, {V(120) + h, yb},
        {V(120) + h + s, yb}, {x3, yb},         {x3 + d, y0},      {x17, yb}};
    const FarFootEnd meet = FarFootEndAt(V, xe);
    if (meet == FarFootEnd::pastLeg && x17 - d <= xe) {
        ProfilePoints points = slot;
        points.push_back({x17 - d, y0});
        out.wall = sweep(f, points, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {10, 6, 9}, {10, 8}, {1, 8, 7}}, -side, w);
    } else {
        ProfilePoints points = slot;
        points.push_back({xe, yb + std::sqrt(std::max(0.0, r * r - (x17 - xe) * (x17 - xe)))});
        points.push_back({xe, y0});
        // An end on the far foot: the rounding goes, the end rising from the leg or over the slot.
        if (meet == FarFootEnd::onLeg) points[5] = points[8] = points[9] = {xe, yb};
        if (meet == FarFootEnd::overSlot) points[3] = points[4] = points[5] = points[8] = points[9] = {xe, top};
        out.wall = sweep(f, points, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {10, 6, 9}, {10, 11}, {11, 8}, {1, 8, 7}},
                         -side, w);
    }
    return out;
}

// The foot wall at the frame face z = ZM + side V28/2, extruded inward by V28 - V29; its right end
// rises from x = xe on the arches' level to the top's end V99 - V46 - V26 + 0.1.
FootWallSolids FootWall(const Step& sweep, const Values& V, double side, double xe) {
    const double ZM = -V(27) / 2, s = kSingle0p1, w = V(28) - V(29), h = w / 2;
    const double xl = w - V(46), top = -V(59) - V(101), xr = V(99) - V(46) - V(26) + s;
    SolidFrame f = across(ZM + side * V(28) / 2);
    if (-V(12) >= top + 1) return CutFootWall(sweep, V, f, side, xe);
    ProfilePoints points = {{-V(12) + xl + V(95) + s, -V(95)},
                            {xl, top + 1},
                            {V(12) - h - V(95) + V(120) - s, -V(95)},
                            {-h + V(120), -V(95)},
                            {h + V(120), top},
                            {-h + V(120) - s, -V(95)},
                            {xl + s, -V(95)},
                            {h + V(120) + s, -V(95)},
                            {-V(12) + xl + V(95) + s, -V(12)},
                            {xr, top + 1},
                            {-h + V(120), top},
                            FarArchTop(-V(12) + h + V(95) + V(120) + s, -V(95), V(95) - V(12), xe),
                            {xe, -V(12)},
                            {V(12) - h - V(95) + V(120) - s, -V(12)},
                            {h + V(120), -V(95)},
                            {xl, -V(95)},
                            {-V(12) + h + V(95) + V(120) + s, -V(95)}};
    EndOverFarFoot(V, points, top, xe, xr);
    return {sweep(f, points,
                  {{6, 4},
                   {9, 7, 1},
                   {2, 10},
                   {12, 13},
                   {11, 4},
                   {2, 16},
                   {15, 8},
                   {10, 13},
                   {11, 5},
                   {9, 14},
                   {6, 14, 3},
                   {12, 8, 17},
                   {16, 7},
                   {5, 15}},
                  -side, w)};
}

// The outer side plate at the frame face z = ZM + side V28/2, extruded inward by (V71 - V70)/2.
int32_t SidePlate(const Step& sweep, const Values& V, double side) {
    const double ZM = -V(27) / 2, s = kSingle0p1, w = V(28) - V(29), h = w / 2, xl = w - V(46);
    const double FTL = 3 / std::tan(kRad67p5), FTS = FTL * std::sin(kRad45), FTC = FTL * std::cos(kRad45);
    const double xg = -V(45) / 2 - V(60) + V(61) / 2 + V(96) + V(101), yr = V(60) - V(61) / 2 - V(101);
    const double xr = V(99) - V(46) - V(26) + s, pad = -V(95) + V(115);
    SolidFrame f = across(ZM + side * V(28) / 2);
    ProfilePoints points = {{xg + FTL + 1, V(96) - 3},
                            {-V(46), V(97)},
                            {-V(12) + xl + V(95) + s, -V(95)},
                            {V(12) - h - V(95) + V(120) - s, -V(95)},
                            {xl, pad},
                            {-h + V(120), -V(95)},
                            {-h + V(120) - s, -V(95)},
                            {h + V(120), pad},
                            {xl + s, -V(95)},
                            {h + V(120) + s, -V(95)},
                            {xg + FTL + 1, V(96)},
                            {-V(12) + xl + V(95) + s, -V(12)},
                            {-V(46), pad},
                            {xr, V(96)},
                            {-h + V(120), pad},
                            {-V(45) / 2, yr - FTL - 1},
                            {xg - FTC + 1, V(96) - FTS},
                            FarArchTop(-V(12) + h + V(95) + V(120) + s, -V(95), V(95) - V(12), xr),
                            {xr, -V(12)},
                            {-V(45) / 2, V(97)},
                            {-V(45) / 2 + FTC, yr + FTS - 1},
                            {V(12) - h - V(95) + V(120) - s, -V(12)},
                            {h + V(120), -V(95)},
                            {xl, -V(95)},
                            {-V(12) + h + V(95) + V(120) + s, -V(95)},
                            {-V(45) / 2 + 3, yr - FTL - 1}};
    // An end on the far foot: the far arch and the level go, the end standing on the leg or over
    // the foot's slot at the pads' top (the curves left without length drop out).
    auto at = [&points](int k) -> std::pair<double, double>& { return points.at(static_cast<size_t>(k - 1)); };
    if (const FarFootEnd meet = FarFootEndAt(V, xr); meet == FarFootEnd::onLeg)
        at(10) = at(18) = at(19) = at(25) = {xr, -V(95)};
    else if (meet == FarFootEnd::overSlot)
        at(8) = at(10) = at(18) = at(19) = at(23) = at(25) = {xr, pad};
    return sweep(f, points, {{7, 6},  {12, 9, 3}, {14, 11},   {13, 5},      {11, 17, 1}, {21, 16, 26}, {18, 19},
                             {15, 6}, {19, 14},   {2, 20},    {5, 24},      {23, 10},    {21, 17},     {2, 13},
                             {15, 8}, {12, 22},   {7, 22, 4}, {18, 10, 25}, {24, 9},     {8, 23},      {20, 16}},
                 -side, (V(71) - V(70)) / 2);
}

int32_t FootPad(const Step& sweep, const Values& V, Vec origin, const char* variant) {
    const double w = V(28) - V(29), far = V(18) - V(46) - V(120);
    SolidFrame f({0, 0, 1}, {0, 1, 0}, origin);
    std::vector<int32_t> holes;
    if (withFootHoles(variant)) holes.push_back(CircleContour(f, V(121), 0, 0));
    return sweep(f, {{0, 0}, {w / 2, w / 2}, {-w / 2, w / 2}, {w / 2, far}, {-w / 2, far}},
                 {{2, 4}, {5, 3}, {3, 2}, {4, 5}}, 1, V(115), holes);
}

// The red sleeves in the foot holes, which the coloured model alone builds.
void checkFootSleeves(const char* routine, const Values& V, const char* variant) {
    if (!withFootHoles(variant)) return;
    // The red sleeves in the holes narrow from V121 to 0.8 V121: a wall of a tenth of V121.
    const double size = std::max({V(46), V(102) - V(46), V(95), V(96)});
    RequireThickness(routine, "the foot sleeves' wall V121/10", V(121) / 10,
                     "largest extent from the output axis (V46, V102 - V46, V95 or V96)", size);
    // Both their 45-degree ends take that tenth of V121 of their length, the holes' drilled depth
    // V123: a depth above 0 but no more than V121/5 leaves the kernel no sleeve to build.
    if (V(123) != 0)
        RequireAbove(routine, "the foot holes' drilled depth V123", V(123), V(121) / 5,
                     " (V121/5, the sleeves' two 45-degree ends)");
}

int32_t CornerBlock(const Step& sweep, const Values& V, double z, double sign) {
    const double base = -V(95) + V(115), top = -V(95) + V(118);
    SolidFrame f = across(z);
    return sweep(f, {{-V(46), base}, {-V(45) / 2 - 1, top - 3}, {-V(45) / 2, top + 3}, {-V(45) / 2, base}},
                 {{2, 1}, {3, 2}, {4, 1}, {3, 4}}, sign, (V(28) - V(29)) / 2);
}

// How far along z a fixed gusset reaches, from its profile's corners and its sweep of 5 along the
// frame's z axis: the square plate holds it only where that span meets the plate's, from the back
// face -V27 to the front face 0 (a small gusset at the front, or one behind a thin plate, stood
// in the air).
bool FixedGussetOnPlate(const Values& V, int which) {
    const double GS = std::sqrt(2 * std::pow(V(117) - V(96) - V(101), 2)), GH = GS * std::sqrt(3.0) / 2;
    const double a = single(0.629802f), b = single(0.776756f), c = single(0.613438f), d = single(0.497382f);
    // The frame's x axis and normal, its y axis their cross product (normal x x-axis); z parts.
    const double side = which == 1 ? 1 : -1, xz = -side * b, nz = -d, yz = -side * a * c;
    const double z0 = which == 1 ? single(16.5f) : single(-81.5f), sweepZ = (which == 1 ? 1 : -1) * 5 * nz;
    double low = z0, high = z0;
    for (const auto& [u, v] : {std::pair{GS / 2 + 4, GH}, std::pair{GS + 2.5, 0.0}}) {
        const double z = z0 + u * xz + v * yz;
        low = std::min(low, z);
        high = std::max(high, z);
    }
    low = std::min(low, low + sweepZ);
    high = std::max(high, high + sweepZ);
    return low < 0 && high > -V(27);
}

int32_t FixedGusset(const Step& sweep, const Values& V, int which) {
    const double GS = std::sqrt(2 * std::pow(V(117) - V(96) - V(101), 2)), GH = GS * std::sqrt(3.0) / 2;
    const double a = single(0.629802f), b = single(0.776756f), c = single(0.613438f), d = single(0.497382f);
    if (which == 1) {
        SolidFrame f({-a, 0, -b}, {c, -c, -d}, {single(91.9f), 50, single(16.5f)});
        return sweep(f, {{0, 0}, {GS / 2 + 4, GH}, {GS + 2.5, 0}}, {{2, 1}, {3, 2}, {1, 3}}, 1, 5);
    }
    SolidFrame f({-a, 0, b}, {-c, c, -d}, {single(91.9f), 50, single(-81.5f)});
    return sweep(f, {{0, 0}, {GS + 2.5, 0}, {GS / 2 + 4, GH}}, {{2, 1}, {3, 2}, {1, 3}}, -1, 5);
}

// The loose parts' sizes the driver fixes. The model's file holds a part to a hundred-thousandth
// of its largest coordinate (from the output axis: the near end V46, the far end V102 - V46, the
// underside V95, the top V96), and a layer about twice that thin (its rim counts as well) has no
// volume there: the plugs' heads keep a layer of 0.1 behind their sockets (1.9 deep in heads 2
// high) and lose it beyond 4000.
void checkLooseParts(const char* routine, const Values& V) {
    constexpr double kFileShare = 1e-5, kLayer = 0.1;
    const double size = std::max({V(46), V(102) - V(46), V(95), V(96)}), largest = kLayer / (2.5 * kFileShare);
    if (!(size <= largest))
        Refuse(routine, "the housing's extent from the output axis, the largest of V46 = " + Num(V(46)) +
                            ", V102 - V46 = " + Num(V(102) - V(46)) + ", V95 = " + Num(V(95)) +
                            " and V96 = " + Num(V(96)) + ", must be at most " + Num(largest) +
                            ": the model's file holds the part to a hundred-thousandth of it, and the plugs' heads "
                            "keep a layer of the fixed 0.1 behind their sockets that must stay thicker than about "
                            "twice that");
    // The plugs' heads grow with their sockets and reach past the housing by their radius.
    RequireFixedThickness(routine, "the plugs' heads' fixed layer behind their sockets", kLayer,
                          "the plugs' hexagon sockets V41", V(41), size + PlugHead(kPlugHead, V(41)) / 2);
    // The socket screws' hexagon sockets, V103/2 across flats, keep their corners (V103/(2 sqrt 3)
    // from the axis) inside the heads' fixed rounding of 0.2, clear of it by 0.004 (closer, the
    // kernel builds no head).
    constexpr double kScrewEdge = 0.2, kScrewClear = 0.004;
    RequireAbove(routine, "the socket screws' heads V103", V(103),
                 (kScrewEdge + kScrewClear) / (0.5 - 0.5 / std::sqrt(3.0)),
                 ": their hexagon sockets, half as wide across flats, must keep their corners 0.004 inside the "
                 "heads' fixed rounding of 0.2");
}

}  // namespace

double PlugHead(double fixed, double socket) {
    return std::max(fixed, 2 * (socket / std::sqrt(3.0) / (1 - kPlugHeadRim) + kPlugHeadEdge));
}

namespace {

std::string footPadsExtent(const Values& V) {
    return "the foot pads, from their holes' centre back to V18 - V46 - V120 = " + Num(V(18) - V(46) - V(120)) +
           " and on to (V28 - V29)/2 = " + Num((V(28) - V(29)) / 2);
}

// The foot cross member is 2 V29 - V28 deep and rises from the pads' height V115 to the upper step
// V118: one of no depth (the feet's inner faces in one plane) or of no height (the step on the pads'
// level) the model goes without, and with it the drain plug screwed into its underside.
bool footCrossStands(const Values& V) {
    return std::abs(2 * V(29) - V(28)) > kKernelTolerance && std::abs(V(118) - V(115)) > kKernelTolerance;
}

std::string footCrossOffNote(const Values& V) {
    return std::abs(2 * V(29) - V(28)) > kKernelTolerance
               ? "V(118) - V(115) = " + Num(V(118) - V(115)) + " (V(118) = " + Num(V(118)) +
                     ", V(115) = " + Num(V(115)) + "): it has no height"
               : "2 V(29) - V(28) = " + Num(2 * V(29) - V(28)) + " (V(29) = " + Num(V(29)) + ", V(28) = " + Num(V(28)) +
                     "): it has no depth";
}

}  // namespace

bool FootPadsStand(const Values& V) {
    // Shorter than the model's file holds, they would come out flat.
    const double length = (V(28) - V(29)) / 2 - (V(18) - V(46) - V(120));
    return length > std::max(kKernelTolerance, kThinnestSolidShare * V(102));
}

bool FootPadsHoldHoles(const Values& V) {
    const double half = (V(28) - V(29)) / 2, far = V(18) - V(46) - V(120);
    return build3d::circleInside({{-half, far}, {half, far}, {half, half}, {-half, half}}, {0, 0}, V(121) / 2);
}

const char* FootHolesVariant(const Values& V, const char* variant) {
    static constexpr char kSolidPads[] = "       ";
    return withFootHoles(variant) && !FootPadsHoldHoles(V) ? kSolidPads : variant;
}

void NoteFootHolesLeftOut(const Values& V, const char* variant) {
    if (withFootHoles(variant) && !FootPadsHoldHoles(V))
        build3d::optionalPiece("the foot holes",
                               "V(121) = " + Num(V(121)) + ": " + footPadsExtent(V) +
                                   ", do not hold them clear of their edges",
                               [] { return 0; });
}

namespace {

// The bosses' faces where they stand out of the tapered plate, in the frame's faces z = ZM -+ V28/2
// (x, y as the model's).
// Their outlines: from the plate's inner face xi along the straight part to the slanted sides,
// which end in a point where they meet before the end (the +z boss V64, the -z boss V63 below
// twice the corner cut V58 - V57).
std::vector<build3d::Planar> plusBossOutline(const Values& V) {
    const double XF = V(102) - V(46), xi = XF - V(26), h64 = V(64) / 2, d = V(57) - V(58);
    const double yc = -V(59) - V(101), xn = XF + V(27) / 2 - V(28) / 2 - V(58);
    return {{xi, yc - h64},     {XF - V(57), yc - h64}, {xn, yc - d - h64},
            {xn, yc + d + h64}, {XF - V(57), yc + h64}, {xi, yc + h64}};
}

std::vector<build3d::Planar> plusBossCorners(const Values& V) { return MeetSlantedSides(plusBossOutline(V), 2); }

std::vector<build3d::Planar> minusBossOutline(const Values& V) {
    const double XF = V(102) - V(46), xi = XF - V(26), h64 = V(64) / 2, d = V(57) - V(58);
    const double yb = V(119) - V(95), xb = XF - V(78) - V(80), xe = xb + V(63) / 2 - h64;
    return {{xi, yb + h64},           {xi, yb - h64},           {xb - d, yb - h64},
            {xe, yb - d - V(63) / 2}, {xe, yb + d + V(63) / 2}, {xb - d, yb + h64}};
}

std::vector<build3d::Planar> minusBossCorners(const Values& V) { return MeetSlantedSides(minusBossOutline(V), 3); }

std::vector<build3d::Planar> plusBossFace(const Values& V) {
    return BossFace(plusBossCorners(V), V(102) - V(46) - V(26));
}

std::vector<build3d::Planar> minusBossFace(const Values& V) {
    return BossFace(minusBossCorners(V), V(102) - V(46) - V(26));
}

// The x range of the part of a convex outline between v = lo and v = hi (the outline taken as the
// hull of its corners: its corners in the band and its chords' crossings of the band's edges hold
// that part's corners); empty (first above second) where none of it lies there.
std::pair<double, double> xRangeInBand(const std::vector<build3d::Planar>& corners, double lo, double hi) {
    double from = std::numeric_limits<double>::infinity(), to = -from;
    const auto take = [&](double u) {
        from = std::min(from, u);
        to = std::max(to, u);
    };
    for (const build3d::Planar& p : corners)
        if (p.v >= lo && p.v <= hi) take(p.u);
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = i + 1; j < corners.size(); ++j) {
            const build3d::Planar a = corners[i], b = corners[j];
            for (double y : {lo, hi})
                if ((a.v - y) * (b.v - y) < 0) take(a.u + (b.u - a.u) * (y - a.v) / (b.v - a.v));
        }
    return {from, to};
}

// Whether a boss's face meets the housing. A face wholly inside the tapered plate (its corners all
// at or past the plate's inner face) has the boss stand in the plate. Else the boss meets the
// plate's inner face and the frame's face above the arch tops -V12; below them the far foot's leg
// and the far arch's rounding of radius D = V95 - V12 about (W2 + D, -V95), W2 = V120 +
// (V28 - V29)/2 + 0.1, and the gusset on its side, hanging from V96 down to V113 - V95 beside the
// plate's inner face. The far arch's opening below the arch tops (past the rounding, down to the
// undersides -V95 and on below them) is convex, and so is the boss's outline taken whole: the boss
// lies in that opening exactly when every corner of its outline within the band -V95 .. -V12 (its
// own corners and its chords' crossings of the band's edges) lies in the opening and none lies
// above the band. The gusset is a right triangle across z, from V71/2 to V66/2 off the mid-plane
// at the plate's face and V96 + V101 - V117 along x, swept along y; the boss is its face swept from
// V28/2 to V27/2 off the mid-plane. Running back from the plate, the gusset shares a solid with
// the boss exactly when the x ranges of its part within the boss's span across z and of the face's
// part within its height overlap (its inner face V71/2 flush with the boss's end, as the main
// sizes have it, holds the boss as the frame's face does); running on into the plate, it hangs
// below the plate from x = xi on and meets the boss's end there where their spans across z and
// along y overlap.
bool bossMeetsHousing(const Values& V, const std::vector<build3d::Planar>& face) {
    if (face.empty()) return true;
    const double top = -V(12), bottom = -V(95), D = V(95) - V(12), tol = kKernelTolerance;
    const double cx = V(120) + (V(28) - V(29)) / 2 + kSingle0p1 + D;
    const auto inOpening = [&](build3d::Planar p) {
        if (p.u >= cx) return true;
        const double t = p.v - bottom, du = cx - p.u;
        return du * du + t * t <= (D + tol) * (D + tol);
    };
    std::vector<build3d::Planar> band;
    for (const build3d::Planar& p : face) {
        if (p.v > top + tol) return true;
        if (p.v >= bottom) band.push_back(p);
    }
    for (size_t i = 0; i < face.size(); ++i)
        for (size_t j = i + 1; j < face.size(); ++j) {
            const build3d::Planar a = face[i], b = face[j];
            for (double y : {top, bottom})
                if ((a.v - y) * (b.v - y) < 0) band.push_back({a.u + (b.u - a.u) * (y - a.v) / (b.v - a.v), y});
        }
    if (!std::all_of(band.begin(), band.end(), inOpening)) return true;
    const double xi = V(102) - V(46) - V(26), L = V(96) + V(101) - V(117);
    if (!(std::abs(L) > tol)) return false;
    const auto overlap = [](double a0, double a1, double b0, double b1) {
        return std::min(std::max(a0, a1), std::max(b0, b1)) - std::max(std::min(a0, a1), std::min(b0, b1));
    };
    const double sOverlap = overlap(V(71) / 2, V(66) / 2, V(27) / 2, V(28) / 2);
    if (L > 0) {
        // A gusset running into the plate hangs below it from x = xi on: the boss's end on the
        // plate's face meets the gusset's face there.
        double from = std::numeric_limits<double>::infinity(), to = -from;
        for (const build3d::Planar& p : face)
            if (std::abs(p.u - xi) <= tol) from = std::min(from, p.v), to = std::max(to, p.v);
        return sOverlap > tol && overlap(from, to, V(113) - V(95), V(96)) > tol;
    }
    const auto [gFrom, gTo] = xRangeInBand({{xi, V(71) / 2}, {xi, V(66) / 2}, {xi + L, V(71) / 2}},
                                           std::min(V(27), V(28)) / 2 - tol, std::max(V(27), V(28)) / 2 + tol);
    const auto [bFrom, bTo] = xRangeInBand(face, V(113) - V(95) - tol, V(96) + tol);
    return std::min(gTo, bTo) - std::max(gFrom, bFrom) > tol;
}

// The lower tie bar's section where the drum's waist lies past the arch tops, the bar running from
// them (y = top) away from the axis to y = end over its dovetail: the dovetail footHalf either side
// at its foot, narrowing at 45 degrees to the arch tops. At every height the section is as wide as
// the wider of the two; its outline runs up the +z side and back down the -z side.
ProfilePoints BarOverDovetail(double top, double end, double half, double foot, double footHalf) {
    const double low = std::min(end, foot);
    // The half-width just above the height y (above) or just below it.
    const auto width = [&](double y, bool above) {
        double w = 0;
        if (above ? y >= end : y > end) w = half;
        if (above ? y >= foot : y > foot) w = std::max(w, footHalf - (y - foot));
        return w;
    };
    std::vector<double> levels = {low, end, foot, foot + footHalf - half, top};
    std::erase_if(levels, [&](double y) { return y < low || y > top; });
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    ProfilePoints side;
    const auto add = [&side](double y, double w) {
        if (!side.empty() && side.back() == std::pair{y, w}) return;
        // A corner on the straight run between its neighbours is no corner.
        if (side.size() >= 2) {
            const auto [ay, aw] = side[side.size() - 2];
            const auto [by, bw] = side.back();
            if (std::abs((by - ay) * (w - aw) - (bw - aw) * (y - ay)) <= kKernelTolerance * kKernelTolerance)
                side.pop_back();
        }
        side.push_back({y, w});
    };
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) add(levels[i], width(levels[i], false));
        if (i + 1 < levels.size()) add(levels[i], width(levels[i], true));
    }
    ProfilePoints outline = side;
    for (auto it = side.rbegin(); it != side.rend(); ++it) outline.push_back({it->first, -it->second});
    return outline;
}

}  // namespace

BossesStand BossesMeetHousing(const Values& V) {
    return {bossMeetsHousing(V, plusBossFace(V)), bossMeetsHousing(V, minusBossFace(V))};
}

std::string BossOffNote(const Values& V, bool plus) {
    const std::string place =
        plus ? "its face about y = -V(59) - V(101) = " + Num(-V(59) - V(101)) + " (V(64) = " + Num(V(64)) +
                   ", V(57) = " + Num(V(57)) + ", V(58) = " + Num(V(58)) + ")"
             : "its face about y = V(119) - V(95) = " + Num(V(119) - V(95)) + " (V(64) = " + Num(V(64)) +
                   ", V(63) = " + Num(V(63)) + ", V(57) = " + Num(V(57)) + ", V(58) = " + Num(V(58)) + ")";
    return place + " lies wholly below the arch tops -V(12) = " + Num(-V(12)) +
           ", in the far arch's opening past the far foot V(120) + (V(28) - V(29))/2 + 0.1 = " +
           Num(V(120) + (V(28) - V(29)) / 2 + kSingle0p1) +
           " and its rounding of radius V(95) - V(12) = " + Num(V(95) - V(12)) +
           ", beside no gusset (from V(113) - V(95) = " + Num(V(113) - V(95)) + " up, V(71)/2 = " + Num(V(71) / 2) +
           " to V(66)/2 = " + Num(V(66) / 2) +
           " off the mid-plane, V(96) + V(101) - V(117) = " + Num(V(96) + V(101) - V(117)) +
           " along): it would meet no part of the housing";
}

BossHoles BossHolesFit(const Values& V) {
    // A hole touching the face's edge within the kernel's tolerance leaves the boss unbuilt: it needs
    // that much clearance as well.
    const double radius = kBossHole / 2 + kKernelTolerance;
    const double XF = V(102) - V(46), yc = -V(59) - V(101), yb = V(119) - V(95);
    const bool plus = build3d::circleInside(plusBossFace(V), {XF - V(56), yc}, radius);
    const std::vector<build3d::Planar> minusFace = minusBossFace(V);
    const bool minus = build3d::circleInside(minusFace, {XF - V(78), yb}, radius);
    // The -z plug is set at x = XF - V56, like the +z one: it needs a seat of 13 on that boss too.
    return {plus, minus, minus && build3d::circleInside(minusFace, {XF - V(56), yb}, radius)};
}

std::string BossHoleLeftOut(const Values& V, bool plus) {
    const double XF = V(102) - V(46);
    if (!plus && !BossHolesFit(V).minus)
        return "its hole at x = XF - V78 = " + Num(XF - V(78)) + " (V64 = " + Num(V(64)) + ", V63 = " + Num(V(63)) +
               ") does not fit inside the boss's face";
    if (!plus)
        return "its plug's seat of 13 at x = XF - V56 = " + Num(XF - V(56)) +
               " (its hole at x = XF - V78 = " + Num(XF - V(78)) + ", V64 = " + Num(V(64)) + ", V63 = " + Num(V(63)) +
               ") does not fit inside the boss's face";
    const std::vector<build3d::Planar> corners = plusBossCorners(V);
    const std::string meet =
        corners.size() == 6 ? std::string() : ", its slanted sides meeting at x = " + Num(corners[2].u) + " before";
    return "its hole at x = XF - V56 = " + Num(XF - V(56)) + " (V64 = " + Num(V(64)) +
           ", the boss from the tapered plate's inner face x = XF - V26 = " + Num(XF - V(26)) +
           " back to XF - V57 = " + Num(XF - V(57)) + meet +
           ", narrowing to XF + V27/2 - V28/2 - V58 = " + Num(XF + V(27) / 2 - V(28) / 2 - V(58)) +
           ") does not fit inside the boss's face";
}

int32_t IVTIGH3KT_SOLID11(const Values& V, const char* variant, std::string* missing) {
    const ModelSteps step("solid_surface_DeepSkyBlue4");
    const Step sweep{step};
    const double XF = V(102) - V(46), ZM = -V(27) / 2, xi = XF - V(26), s = kSingle0p1;
    const double FTL = 3 / std::tan(kRad67p5), FTS = FTL * std::sin(kRad45), FTC = FTL * std::cos(kRad45);
    const double yr = V(60) - V(61) / 2 - V(101), zf = ZM + V(28) / 2;

    const bool gussets = GussetsHaveLength(V);
    const int32_t gussetPlus = gussets ? Gusset(step, V, 1) : 0, gussetMinus = gussets ? Gusset(step, V, -1) : 0;
    // Notch ends V66 and V67 within the kernel's tolerance of each other cut nothing: the cutters,
    // (V66 - V67)/2 wide, would have no width.
    // The cutters run from the sectors' start XF - V52 to the plate's inner face: from a start at
    // that face or inside the plate they reach no gusset, which is left whole.
    const bool sectors = SectorsStandOut(V);
    const bool notched = std::fabs(V(66) - V(67)) / 2 > kKernelTolerance && sectors;
    if (!sectors && gussets)
        build3d::optionalPiece("the gussets' notches",
                               "the cutters' start V(52) = " + Num(V(52)) +
                                   " from the far end not beyond the tapered plate's inner face V(26) = " + Num(V(26)) +
                                   ": they reach no gusset",
                               [] { return 0; });
    const int32_t notchedPlus = notched && gussets ? step.difference(gussetPlus, NotchCutter(sweep, V, 1)) : gussetPlus;
    const int32_t notchedMinus =
        notched && gussets ? step.difference(gussetMinus, NotchCutter(sweep, V, -1)) : gussetMinus;
    const int32_t sectorUp = sectors ? ShaftSector(step, V, XF, 150.0) : 0;
    const int32_t sectorDown = sectors ? ShaftSector(step, V, XF, -150.0) : 0;
    const int32_t plate = TaperedBlockSolid(step, V, V(26));
    const int32_t square = SquarePlate(step, V);
    const int32_t ribPlus = RibPlus(step, V), ribMinus = RibMinus(step, V);

    SolidFrame fArm = across(zf);
    const int32_t arm = sweep(fArm, {{xi, V(96)}, {V(22) + V(83) - V(96), V(22)}, {xi, V(22)}, {V(83), V(96)}},
                              {{1, 3}, {4, 1}, {2, 4}, {3, 2}}, -1, V(71));
    const FootWallSolids wallPlus = FootWall(sweep, V, 1, V(99) - V(46) - V(26) + s);
    const FootWallSolids wallMinus = FootWall(sweep, V, -1, xi + s);
    const int32_t lugPlus = LugPlus(step, V), lugMinus = LugMinus(step, V);

    // The floor bar is as high as the drum's collars' walls are long, V77 - V76: collars whose rim
    // lies on the waist have none, and the model goes without it. It runs from V23 to the tapered
    // plate's inner face: starting there or past it, it has no length, and the model goes without it
    // too.
    SolidFrame fFloor = across(zf);
    const double wall = V(77) - V(76), under = -V(12) + wall;
    const bool walls = wall > kKernelTolerance, along = xi - V(23) > kKernelTolerance;
    const int32_t floor =
        walls && along ? sweep(fFloor, {{xi, -V(12)}, {V(23), -V(12)}, {xi, under}, {V(23) - wall, under}},
                               {{1, 2}, {3, 1}, {4, 3}, {2, 4}}, -1, V(27))
        : walls        ? build3d::optionalPiece("the floor bar",
                                                "its left end V(23) = " + Num(V(23)) +
                                                    " not before the tapered plate's inner face V(102) - V(46) - V(26) = " +
                                                    Num(xi) + ": it has no length",
                                                [] { return 0; })
                       : build3d::optionalPiece("the floor bar",
                                                "the drum's collars' rim V(77) not above their waist V(76) = " + Num(V(76)) +
                                                    ": it has no height",
                                                [] { return 0; });

    const double xc = -V(45) / 2 - V(60) + V(61) / 2 + V(96) + V(101) - FTC + 1;
    SolidFrame fCut = across(zf);
    // The left block ends 2 below the edges V75 - V101: at or below the waist level it has no height,
    // and the model goes without it.
    const bool blockStands = leftBlockStands(V(75), V(76));
    const int32_t blockCutter =
        !blockStands
            ? 0
            : sweep(fCut, {{xc, V(96) - FTS}, {-V(45) / 2 + FTC, V(96) - FTS}, {-V(45) / 2 + FTC, yr + FTS - 1}},
                    {{2, 3}, {2, 1}, {3, 1}}, -1, V(28));
    const double y1 = 2 * V(76) - V(77) - V(101), z1 = -V(76) + V(77) - V(87) / 2, y3 = V(75) - V(101) - 2;
    SolidFrame fBody = alongX({0, 0, ZM});
    // Its lower corners are chamfered by the collars' walls V77 - V76: square without them. Chamfers
    // that take its whole width V87 or more meet in the middle, V87/2 below the waist level.
    const double yw = V(76) - V(101);
    const int32_t blockBody =
        !blockStands ? 0
        : walls && !(2 * wall < V(87))
            ? sweep(fBody, {{yw - V(87) / 2, 0}, {yw, -V(87) / 2}, {y3, -V(87) / 2}, {y3, V(87) / 2}, {yw, V(87) / 2}},
                    {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}, -1, V(45) / 2 - 2)
        : walls ? sweep(fBody,
                        {{y1, z1},
                         {y1, -z1},
                         {y3, -V(87) / 2},
                         {V(76) - V(101), V(87) / 2},
                         {V(76) - V(101), -V(87) / 2},
                         {y3, V(87) / 2}},
                        {{2, 1}, {4, 2}, {1, 5}, {6, 4}, {3, 6}, {5, 3}}, -1, V(45) / 2 - 2)
                : sweep(fBody, {{y1, V(87) / 2}, {y1, -V(87) / 2}, {y3, -V(87) / 2}, {y3, V(87) / 2}},
                        {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, -1, V(45) / 2 - 2);
    const int32_t block =
        blockStands ? step.difference(blockBody, blockCutter)
                    : build3d::optionalPiece("the left block", leftBlockOffNote(V(75), V(76)), [] { return 0; });

    // The left plate rises from the ribs' root level yr, past the 3 fillet there, to the near end's
    // top V97: a root at or above that top leaves it no height (its outline crossed itself), and the
    // model goes without it.
    SolidFrame fLeft = across(zf);
    const bool leftPlateStands = yr + FTS + 1 < V(97);
    const int32_t leftPlate =
        leftPlateStands ? sweep(fLeft,
                                {{-V(45) / 2, yr - FTL - 1},
                                 {-V(45) / 2 + FTC + 2, V(97)},
                                 {-V(45) / 2, V(97)},
                                 {-V(45) / 2 + FTC, yr + FTS - 1},
                                 {-V(45) / 2 + FTC + 2, yr + FTS + 1},
                                 {-V(45) / 2 + 3, yr - FTL - 1}},
                                {{5, 2}, {4, 5}, {4, 1, 6}, {2, 3}, {3, 1}}, -1, V(28))
                        : build3d::optionalPiece("the left plate",
                                                 "the ribs' root level V(60) - V(61)/2 - V(101) = " + Num(yr) +
                                                     ", past its fillet to " + Num(yr + FTS + 1) +
                                                     ", does not lie below the near end's top V(97) = " + Num(V(97)),
                                                 [] { return 0; });

    SolidFrame fCross = across(ZM - V(28) / 2 + V(29));
    const double pad = -V(95) + V(115);
    // Its lower corner at the square plate's side is chamfered by V116 - V115: a chamfer of no size
    // (V116 not above V115) leaves the corner square, and the model says so.
    // It is 2 V29 - V28 deep: one of no depth (the feet's inner faces in one plane) the model goes
    // without (the root refuses one deeper but thinner than the model's file holds). It rises from
    // the pads' height V115 to the upper step V118: one of no height (the step on the pads' level)
    // the model goes without too, its profile flat.
    const bool crossStands = footCrossStands(V);
    const bool chamfered = V(116) - V(115) > kKernelTolerance;
    if (crossStands && !chamfered)
        build3d::optionalPiece("the foot cross member's chamfer",
                               "V(116) - V(115) = " + Num(V(116) - V(115)) + ": it has no size, the corner is square",
                               [] { return 0; });
    const int32_t cross =
        !crossStands ? build3d::optionalPiece("the foot cross member", footCrossOffNote(V), [] { return 0; })
        : chamfered  ? sweep(fCross,
                             {{0, pad},
                              {0, -V(95) + V(118)},
                              {-V(45) / 2 - V(115) + V(116), pad},
                              {-V(45) / 2, -V(95) + V(116)},
                              {-V(45) / 2, -V(95) + V(118)}},
                             {{4, 5}, {4, 3}, {1, 2}, {5, 2}, {3, 1}}, -1, 2 * V(29) - V(28))
                     : sweep(fCross, {{0, pad}, {0, -V(95) + V(118)}, {-V(45) / 2, pad}, {-V(45) / 2, -V(95) + V(118)}},
                             {{3, 4}, {1, 2}, {4, 2}, {3, 1}}, -1, 2 * V(29) - V(28));
    // The pads run from the near end (and V18 on) to just past their holes' centres: holes at or
    // beyond that end leave them no length, and the model goes without them (the foot walls stand
    // on the same undersides).
    const bool padsStand = FootPadsStand(V);
    std::vector<int32_t> pads(4, 0);
    if (padsStand) {
        pads.clear();
        for (auto [x, z] : {std::pair{V(120) - V(18), ZM + V(29) / 2},
                            {V(120) - V(18), ZM - V(29) / 2},
                            {V(120), ZM + V(29) / 2},
                            {V(120), ZM - V(29) / 2}})
            pads.push_back(FootPad(sweep, V, {x, -V(95), z}, variant));
    } else {
        build3d::optionalPiece("the foot pads",
                               footPadsExtent(V) + ": they have no length, their holes' centres past the feet's ends",
                               [] { return 0; });
    }

    // The outer side plates fill the span from the collars V70 out to the drum's edges V71: where
    // the collars reach that far or further there is none (named, not built).
    const double sideThickness = (V(71) - V(70)) / 2;
    const bool sidePlates = sideThickness > 0;
    int32_t sidePlus = 0, sideMinus = 0;
    if (sidePlates) {
        RequireThickness("IVTIGH3KT_SOLID11", "the outer side plates' thickness (V71 - V70)/2", sideThickness,
                         "largest extent from the output axis (V46, V102 - V46, V95 or V96)",
                         std::max({V(46), V(102) - V(46), V(95), V(96)}));
        sidePlus = SidePlate(sweep, V, 1);
        sideMinus = SidePlate(sweep, V, -1);
    } else {
        build3d::optionalPiece("the outer side plates",
                               "(V(71) - V(70))/2 = " + Num(sideThickness) + " thick: the collars V(70) = " +
                                   Num(V(70)) + " reach the drum's edges V(71) = " + Num(V(71)),
                               [] { return 0; });
    }
    const int32_t corner1 = CornerBlock(sweep, V, ZM - V(28) / 2 + V(29), 1);
    const int32_t corner2 = CornerBlock(sweep, V, ZM + V(28) / 2 - V(29), -1);
    const int32_t cornerGusset = gussets ? CornerGusset(step, V) : 0;
    // The fixed gussets are sqrt 2 (V117 - V96 - V101) long: none without the gussets' length.
    // A fixed gusset whose span along z misses the square plate's is left out.
    const bool onPlate1 = FixedGussetOnPlate(V, 1), onPlate2 = FixedGussetOnPlate(V, 2);
    const auto fixedGusset = [&](int which, bool onPlate) {
        if (!gussets) return 0;
        if (onPlate) return FixedGusset(sweep, V, which);
        return build3d::optionalPiece(
            which == 1 ? "the first fixed gusset" : "the second fixed gusset",
            "sqrt 2 (V(117) - V(96) - V(101)) = " + Num(std::sqrt(2.0) * std::fabs(V(117) - V(96) - V(101))) +
                " long, it does not reach the square plate between its back face z = -V(27) = " + Num(-V(27)) +
                " and its front face z = 0",
            [] { return 0; });
    };
    const int32_t fixed1 = fixedGusset(1, onPlate1), fixed2 = fixedGusset(2, onPlate2);

    const double dov = V(12) + V(68) / 2 - V(95) + V(113), foot = -V(95) + V(113);
    // The tie bar's and the ring segment's dovetail, V68 wide at the foot V95 - V113 below the axis,
    // narrows at 45 degrees to the arch tops V12, where it is 2 dov wide: a dovetail whose flanks
    // meet at or before the arch tops has no neck and is not there; both pieces go without it and
    // the model says so.
    const bool dovetail = dov > 0;
    if (!dovetail)
        build3d::optionalPiece("the tie bar's and the ring segment's dovetail",
                               "its flanks meet before the arch tops: V(12) + V(68)/2 - V(95) + V(113) = " + Num(dov),
                               [] { return 0; });
    SolidFrame fLower = alongX({0, 0, ZM});
    // The bar runs from the arch tops to 1 inside the drum's waist -V22. Where the waist lies past
    // the arch tops the bar runs away from the axis, over the dovetail where there is one; a bar
    // ending on the arch tops without a dovetail has no length and the model goes without it.
    const double barEnd = -V(22) + 1;
    const bool barPast = !(barEnd > -V(12));
    const bool barStands = dovetail || std::abs(barEnd + V(12)) > kKernelTolerance;
    if (!barStands)
        build3d::optionalPiece("the lower tie bar",
                               "it runs from the arch tops -V(12) = " + Num(-V(12)) +
                                   " to -V(22) + 1 = " + Num(barEnd) + ": it has no length",
                               [] { return 0; });
    const auto lowerTieBar = [&]() -> int32_t {
        if (!barStands) return 0;
        if (dovetail && barPast) {
            const ProfilePoints section = BarOverDovetail(-V(12), barEnd, V(69) / 2, foot, V(68) / 2);
            const int32_t face = ProfileFace(fLower, section, PolygonCurves(static_cast<int>(section.size())));
            return step.extrude(fLower, face, 1, xi);
        }
        if (dovetail)
            return sweep(fLower,
                         {{-V(12), dov},
                          {-V(12), -V(69) / 2},
                          {foot, V(68) / 2},
                          {barEnd, -V(69) / 2},
                          {foot, -V(68) / 2},
                          {-V(12), V(69) / 2},
                          {barEnd, V(69) / 2},
                          {-V(12), -dov}},
                         {{4, 2}, {1, 6}, {8, 5}, {7, 4}, {3, 1}, {2, 8}, {6, 7}, {5, 3}}, 1, xi);
        return sweep(fLower, {{-V(12), -V(69) / 2}, {barEnd, -V(69) / 2}, {barEnd, V(69) / 2}, {-V(12), V(69) / 2}},
                     {{2, 1}, {3, 2}, {4, 3}, {1, 4}}, 1, xi);
    };
    const int32_t lowerTie = lowerTieBar();
    const int32_t drum = Drum(step, V);
    const double inner = V(87) / 2 + V(76) - V(77);
    SolidFrame fUpper = alongX({0, 0, ZM});
    // The upper tie bar's notch, V87 wide at the rim V46 - 1, narrows by the collars' walls V77 - V76
    // each side down to the waist V22: walls that take its whole width or more meet before the waist,
    // in the middle, (V87/2)/(V77 - V76) of the way down, the notch a V.
    const double wallRun = V(77) - V(76);
    // The notch's walls run from the waist (V22, inner) to the rim (V46 - 1, V87/2), the bar's edges at
    // -+V71/2 out to V48/2 and on to the rim's corners: a notch that reaches the edges there (wider
    // than the bar at its waist, or the walls meeting the edges before V48/2) cuts the bar's arms off
    // where the walls cross the edges, and one as wide as the bar at its waist leaves the bar's base
    // alone, V22 - 1 to V22.
    const double barHalf = V(71) / 2, rim = V(46) - 1, edgeEnd = V(48) / 2;
    const auto notchAt = [&](double x) { return inner + (V(87) / 2 - inner) * (x - V(22)) / (rim - V(22)); };
    const bool armsCut =
        !(inner < barHalf) || (V(22) < edgeEnd && edgeEnd < rim && V(87) / 2 > inner && !(notchAt(edgeEnd) < barHalf));
    const auto cutTie = [&] {
        if (!(inner < barHalf))
            return sweep(fUpper, {{V(22) - 1, -barHalf}, {V(22) - 1, barHalf}, {V(22), barHalf}, {V(22), -barHalf}},
                         {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, 1, xi);
        const double xc = V(22) + (barHalf - inner) * (rim - V(22)) / (V(87) / 2 - inner);
        if (inner > 0)
            return sweep(fUpper,
                         {{V(22) - 1, -barHalf},
                          {V(22) - 1, barHalf},
                          {xc, barHalf},
                          {V(22), inner},
                          {V(22), -inner},
                          {xc, -barHalf}},
                         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}}, 1, xi);
        const double apex = rim - (rim - V(22)) * (V(87) / 2) / wallRun;
        return sweep(fUpper, {{V(22) - 1, -barHalf}, {V(22) - 1, barHalf}, {xc, barHalf}, {apex, 0}, {xc, -barHalf}},
                     {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}, 1, xi);
    };
    const int32_t upperTie = armsCut ? cutTie()
                             : !(inner > 0)
                                 ? sweep(fUpper,
                                         {{V(46) - 1, V(87) / 2},
                                          {V(48) / 2, -V(71) / 2},
                                          {V(48) / 2, V(71) / 2},
                                          {V(22) - 1, -V(71) / 2},
                                          {V(46) - 1 - (V(46) - 1 - V(22)) * (V(87) / 2) / wallRun, 0},
                                          {V(22) - 1, V(71) / 2},
                                          {V(46) - 1, -V(87) / 2}},
                                         {{4, 6}, {5, 7}, {3, 1}, {2, 4}, {6, 3}, {7, 2}, {1, 5}}, 1, xi)
                                 : sweep(fUpper,
                                         {{V(46) - 1, V(87) / 2},
                                          {V(48) / 2, -V(71) / 2},
                                          {V(48) / 2, V(71) / 2},
                                          {V(22) - 1, -V(71) / 2},
                                          {V(22), -inner},
                                          {V(22), inner},
                                          {V(22) - 1, V(71) / 2},
                                          {V(46) - 1, -V(87) / 2}},
                                         {{4, 7}, {5, 8}, {3, 1}, {2, 4}, {6, 5}, {7, 3}, {8, 2}, {1, 6}}, 1, xi);

    const double yc = -V(59) - V(101), h64 = V(64) / 2, bossDepth = V(27) / 2 - V(28) / 2;
    const double xn = XF + V(27) / 2 - V(28) / 2 - V(58), d = V(57) - V(58);
    // A boss that cannot hold its hole of 13 clear of its edges goes without it (and its plug).
    const BossHoles fit = BossHolesFit(V);
    auto bossHole = [&fit](SolidFrame& f, bool plus, double x, double y) {
        if (plus ? fit.plus : fit.minus) return std::vector<int32_t>{CircleContour(f, kBossHole, x, y)};
        return std::vector<int32_t>{};
    };
    SolidFrame fBossPlus = across(zf);
    // A boss whose straight part ends inside the tapered plate stands out from the plate's face
    // along its slanted sides alone.
    const std::optional<ProfilePoints> cutPlus = CutBossProfile(plusBossOutline(V), xi);
    // A boss that would meet no part of the housing is not built (the driver names it). One whose
    // slanted sides meet before its end stands out along its face up to the point where they meet.
    const std::vector<build3d::Planar> meetPlus = MeetingFace(plusBossCorners(V), xi);
    const BossesStand stand = BossesMeetHousing(V);
    const int32_t bossPlus =
        !stand.plus ? 0
        : !meetPlus.empty()
            ? step.extrude(fBossPlus, BossSurface(fBossPlus, meetPlus, bossHole(fBossPlus, true, XF - V(56), yc)), 1,
                           bossDepth)
        : cutPlus ? sweep(fBossPlus, *cutPlus, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, 1, bossDepth,
                          bossHole(fBossPlus, true, XF - V(56), yc))
                  : sweep(fBossPlus,
                          {{xi, yc - h64},
                           {XF - V(56), yc},
                           {xi, yc + h64},
                           {xn, yc - d - h64},
                           {XF - V(57), yc + h64},
                           {XF - V(57), yc - h64},
                           {xn, yc + d + h64}},
                          {{3, 1}, {6, 4}, {5, 3}, {7, 5}, {1, 6}, {4, 7}}, 1, bossDepth,
                          bossHole(fBossPlus, true, XF - V(56), yc));
    const double yb = V(119) - V(95), xb = XF - V(78) - V(80);
    SolidFrame fBossMinus = across(ZM - V(28) / 2);
    const std::optional<ProfilePoints> cutMinus = CutBossProfile(minusBossOutline(V), xi);
    const std::vector<build3d::Planar> meetMinus = MeetingFace(minusBossCorners(V), xi);
    const int32_t bossMinus =
        !stand.minus ? 0
        : !meetMinus.empty()
            ? step.extrude(fBossMinus, BossSurface(fBossMinus, meetMinus, bossHole(fBossMinus, false, XF - V(78), yb)),
                           -1, bossDepth)
        : cutMinus ? sweep(fBossMinus, *cutMinus, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, -1, bossDepth,
                           bossHole(fBossMinus, false, XF - V(78), yb))
                   : sweep(fBossMinus,
                           {{xb + V(63) / 2 - h64, -d - V(63) / 2 + yb},
                            {xi, h64 + yb},
                            {xi, -h64 + yb},
                            {xb - d, h64 + yb},
                            {xb - d, -h64 + yb},
                            {xb + V(63) / 2 - h64, d + V(63) / 2 + yb},
                            {XF - V(78), yb}},
                           {{2, 3}, {5, 1}, {4, 2}, {6, 4}, {3, 5}, {1, 6}}, -1, bossDepth,
                           bossHole(fBossMinus, false, XF - V(78), yb));

    const double ridge = V(95) - V(113), flank = V(12) + V(68) / 2 - V(95) + V(113), half = V(28) / 2;
    SolidFrame fRing({0, 0, 1}, {0, 1, 0}, {0, 0, 0});
    // A dovetail whose 45-degree flanks meet the arch tops V12 past the ring's sides cuts them
    // below the top, at V12 - (flank - V28/2): the ring keeps no top face there.
    const double cut = V(12) - (flank - half);
    const int32_t ringFace =
        flank <= 0     ? ProfileFace(fRing, {{ZM - half, 0}, {ZM + half, 0}, {ZM + half, V(12)}, {ZM - half, V(12)}},
                                     {{1, 2}, {2, 3}, {3, 4}, {4, 1}})
        : flank < half ? ProfileFace(fRing,
                                     {{ZM - half, V(12)},
                                      {ZM + flank, V(12)},
                                      {ZM - flank, V(12)},
                                      {ZM + half, V(12)},
                                      {ZM - V(68) / 2, ridge},
                                      {ZM - half, 0},
                                      {ZM + V(68) / 2, ridge},
                                      {ZM + half, 0}},
                                     {{1, 3}, {6, 1}, {2, 4}, {3, 5}, {7, 2}, {5, 7}, {6, 8}, {8, 4}})
                       : ProfileFace(fRing,
                                     {{ZM - half, cut},
                                      {ZM - V(68) / 2, ridge},
                                      {ZM - half, 0},
                                      {ZM + V(68) / 2, ridge},
                                      {ZM + half, 0},
                                      {ZM + half, cut}},
                                     {{3, 1}, {1, 2}, {2, 4}, {4, 6}, {6, 5}, {5, 3}});
    const int32_t ring = step.revolve(fRing, ringFace, -2, 5, -135.0);

    // The values each piece is built from, named where the kernel does not build it.
    const auto kWallValues = {12, 26, 27, 28, 29, 46, 59, 95, 99, 101, 102, 120};
    const auto kPadValues = {18, 28, 29, 46, 95, 115, 120, 121};
    const auto kSidePlateValues = {12, 26, 27, 28, 29, 45, 46, 60, 61, 70, 71, 95, 96, 97, 99, 101, 115, 120};
    std::vector<build3d::Built> solids = {
        {"notched +z gusset", notchedPlus},
        {"notched -z gusset", notchedMinus},
        {SizedBy(V, "+z rib", {11, 26, 27, 46, 55, 60, 61, 62, 101, 102}), ribPlus},
        {SizedBy(V, "-z rib", {11, 26, 27, 46, 55, 60, 61, 62, 101, 102}), ribMinus},
        {SizedBy(V, "upper arm", {22, 26, 27, 28, 46, 71, 83, 96, 102}), arm},
        {SizedBy(V, "+z foot wall", kWallValues), wallPlus.wall},
        {SizedBy(V, "-z foot wall", kWallValues), wallMinus.wall},
        {"+z lug", lugPlus},
        {"-z lug", lugMinus},
        {SizedBy(V, "floor bar", {12, 23, 26, 27, 28, 46, 76, 77, 102}), floor},
        {"upper shaft sector", sectorUp},
        {"left block", block},
        {"left plate", leftPlate},
        {SizedBy(V, "foot cross member", {28, 29, 45, 95, 115, 116, 118}), cross},
        {SizedBy(V, "foot pad 1", kPadValues), pads[0]},
        {SizedBy(V, "foot pad 2", kPadValues), pads[1]},
        {SizedBy(V, "foot pad 3", kPadValues), pads[2]},
        {SizedBy(V, "foot pad 4", kPadValues), pads[3]},
        {SizedBy(V, "+z outer side plate", kSidePlateValues), sidePlus},
        {SizedBy(V, "-z outer side plate", kSidePlateValues), sideMinus},
        {"corner block 1", corner1},
        {"corner block 2", corner2},
        {SizedBy(V, "corner gusset", {26, 27, 28, 46, 71, 96, 101, 102, 117}), cornerGusset},
        {"fixed gusset 1", fixed1},
        {"fixed gusset 2", fixed2},
        {SizedBy(V, "tapered plate", {11, 12, 13, 15, 16, 26, 27, 46, 102}), plate},
        {SizedBy(V, "square plate", {27, 45, 47}), square},
        {"lower tie bar", lowerTie},
        {SizedBy(V, "drum", {22, 27, 46, 48, 70, 76, 77}), drum},
        {"upper tie bar", upperTie},
        {"+z boss", bossPlus},
        {"-z boss", bossMinus},
        {SizedBy(V, "ring segment", {12, 27, 28, 68, 95, 113}), ring},
        {"lower shaft sector", sectorDown}};
    for (const auto& [name, wall] : {std::pair{"+z foot wall under the near foot", wallPlus},
                                     std::pair{"-z foot wall under the near foot", wallMinus}})
        if (wall.cut) solids.push_back({SizedBy(V, name, kWallValues), wall.nearFoot});
    if (!sectors) std::erase_if(solids, [](const build3d::Built& b) { return b.name.ends_with("shaft sector"); });
    if (!padsStand) std::erase_if(solids, [](const build3d::Built& b) { return b.name.starts_with("foot pad"); });
    if (!crossStands) std::erase_if(solids, [](const build3d::Built& b) { return b.name.starts_with("foot cross"); });
    if (!blockStands) std::erase_if(solids, [](const build3d::Built& b) { return b.name == "left block"; });
    if (!leftPlateStands) std::erase_if(solids, [](const build3d::Built& b) { return b.name == "left plate"; });
    if (!stand.plus) std::erase_if(solids, [](const build3d::Built& b) { return b.name == "+z boss"; });
    if (!stand.minus) std::erase_if(solids, [](const build3d::Built& b) { return b.name == "-z boss"; });
    if (!barStands) std::erase_if(solids, [](const build3d::Built& b) { return b.name == "lower tie bar"; });
    if (!onPlate1) std::erase_if(solids, [](const build3d::Built& b) { return b.name == "fixed gusset 1"; });
    if (!onPlate2) std::erase_if(solids, [](const build3d::Built& b) { return b.name == "fixed gusset 2"; });
    if (!walls || !along)
        std::erase_if(solids, [](const build3d::Built& b) { return b.name.starts_with("floor bar"); });
    if (!gussets)
        std::erase_if(solids, [](const build3d::Built& b) {
            return b.name.starts_with("notched") || b.name.starts_with("corner gusset") ||
                   b.name.starts_with("fixed gusset");
        });
    if (!sidePlates)
        std::erase_if(solids,
                      [](const build3d::Built& b) { return b.name.find("outer side plate") != std::string::npos; });
    return build3d::gatherBuilt("IVTIGH3KT_SOLID11", solids, missing);
}

void IVTIGH3KT_VIEW11(const Values& V, const char* variant) {
    CheckTaperAngle("IVTIGH3KT_VIEW11", V(16));
    CheckNotchSlant("IVTIGH3KT_VIEW11", V(65));
    CheckNotchEnds("IVTIGH3KT_VIEW11", V(65), V(66), V(67), V(74));
    CheckRoundedCorners("IVTIGH3KT_VIEW11", V);
    NoteFootHolesLeftOut(V, variant);
    variant = FootHolesVariant(V, variant);
    checkFootSleeves("IVTIGH3KT_VIEW11", V, variant);
    checkLooseParts("IVTIGH3KT_VIEW11", V);
    const double XF = V(102) - V(46), xs = XF - V(26), xg = XF - V(56), zs = V(109) / 2, zp = V(29) / 2;
    const double zm = -V(27) / 2, zb = (V(27) - V(28)) / 2, y8 = V(108) - V(95), y7 = V(107) - V(95);
    double zero = 0;
    const int32_t o = Origin3d();
    const Vec places[] = {
        {xs, y8, zm + zs},
        {xs, y8, zm - zs},
        {xs, y7, zm + zs},
        {xs, y7, zm - zs},
        {xg, -V(101) - V(59), -zb},
        {xg, V(119) - V(95), -V(27) + zb},
        {-V(19), V(115) - V(95), zm},
        // The sleeves stand in the foot pads' holes, V18 apart from x = V120 - V18 to V120 (-+V18/2
        // when the pads are centred on the housing's middle).
        {V(120) - V(18), -V(95), zm + zp},
        {V(120) - V(18), -V(95), zm - zp},
        {V(120), -V(95), zm + zp},
        {V(120), -V(95), zm - zp},
    };
    std::vector<int32_t> p;
    for (const Vec& v : places) p.push_back(build3d::at(o, v));

    // The socket screws at the tapered plate and the three plugs, turned into their faces.
    build3d::surfaceStyle(build3d::styleField("solid_surface_LightGray", 23));
    const double plugTurn = kSingle0p8, less = 2.0 - kSingle0p1;
    struct Head {
        double D, H, S, T, R, a1, a2, a3;
    };
    const Head heads[] = {
        {V(103), V(104), V(103) / 2, V(104) / 2, 0.2, 0, 0, 0},
        {V(103), V(104), V(103) / 2, V(104) / 2, 0.2, 0, 0, 0},
        {V(103), V(104), V(103) / 2, V(104) / 2, 0.2, 0, 0, 0},
        {V(103), V(104), V(103) / 2, V(104) / 2, 0.2, 0, 0, 0},
        {PlugHead(kPlugHead, V(41)), 2.0, V(41), 1.9, kPlugHeadEdge, 0, 0, 90},
        {PlugHead(kPlugHead, V(41)), 2.0, V(41), less, kPlugHeadEdge, 0, 0, -90},
        {PlugHead(kPlugHead * plugTurn, V(41) * plugTurn), 2.0, V(41) * plugTurn, less, kPlugHeadEdge, 90, 0, 0},
    };
    // A plug whose boss holds no hole is left out with it, the model naming why.
    // A boss that meets no part of the housing is left out with its hole and plug.
    const BossHoles fit = BossHolesFit(V);
    const BossesStand stand = BossesMeetHousing(V);
    if (!stand.plus)
        build3d::optionalPiece("the +z boss, its hole of 13 and its plug", BossOffNote(V, true), [] { return 0; });
    else if (!fit.plus)
        build3d::optionalPiece("the +z boss's hole of 13 and its plug", BossHoleLeftOut(V, true), [] { return 0; });
    if (!stand.minus)
        build3d::optionalPiece("the -z boss, its hole of 13 and its plug", BossOffNote(V, false), [] { return 0; });
    else if (!fit.minusPlug)
        build3d::optionalPiece(fit.minus ? "the -z boss's plug" : "the -z boss's hole of 13 and its plug",
                               BossHoleLeftOut(V, false), [] { return 0; });
    const bool plusPlug = stand.plus && fit.plus, minusPlug = stand.minus && fit.minusPlug;
    // The upper row's two screws off the tapered plate's inner face are left out, named.
    const bool upper = upperScrewsOnPlate(V(108), V(95), V(12), V(13));
    if (!upper)
        build3d::optionalPiece("the upper socket screws", upperScrewsOffNote(V(108), V(95), V(12), V(13)),
                               [] { return 0; });
    // The drain plug is screwed into the foot cross member's underside: without the member it would
    // stand apart, and the model goes without it too.
    const bool drain = footCrossStands(V);
    if (!drain)
        build3d::optionalPiece("the drain plug", "the foot cross member it screws into is left out", [] { return 0; });
    std::vector<int32_t> parts;
    for (size_t k = 0; k < 7; ++k) {
        if ((k == 4 && !plusPlug) || (k == 5 && !minusPlug) || (k < 2 && !upper) || (k == 6 && !drain)) continue;
        Head h = heads[k];
        int32_t at = p[k];
        int32_t part = SLD_SOCKET_HEAD(&at, &h.D, &h.H, &h.S, &h.T, &h.R);
        if (k >= 4) ROTATE_ENT(&part, &at, &h.a1, &h.a2, &h.a3);
        parts.push_back(part);
    }
    int32_t count = static_cast<int32_t>(parts.size());
    FIX_ENT(&count, parts.data());

    if (withFootHoles(variant)) {
        std::vector<int32_t> sleeves;
        double d1 = V(121), d2 = V(121) * kSingle0p8, length = V(123), angle = 45.0, turn = 90.0;
        for (size_t k = 7; k < 11; ++k) {
            int32_t at = p[k];
            int32_t sleeve = SLD_TAPER_RED(&at, &d1, &d2, &length, &angle);
            ROTATE_ENT(&sleeve, &at, &turn, &zero, &zero);
            sleeves.push_back(sleeve);
        }
        int32_t four = 4;
        FIX_ENT(&four, sleeves.data());
    }

    std::string missing;
    int32_t group = IVTIGH3KT_SOLID11(V, variant, &missing);
    int32_t one = 1;
    if (group != 0) FIX_ENT(&one, &group);
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

}  // namespace tivrend::ti
