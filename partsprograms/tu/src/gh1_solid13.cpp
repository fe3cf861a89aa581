// The simplified model of IVTUGH1KT (view code 13): eleven solids. The output shaft stands on
// z = 0 along the z axis; the housing's mid plane is zm = a18/2 + a19; the foot face lies at
// y = -a13, the top face at y = a14 - a13, the left end face at x = -a1 and the right one at
// x = a2. The mounting position picks the blind holes of the housing plates and the through
// holes of the centre-section halves.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "tu_models.h"
#include "tu_simplified3d.h"

namespace tivrend::tu {

namespace {

using namespace simplified;

constexpr double k105 = 1.0499999523162842;        // 1.05
constexpr double k095 = 0.949999988079071;         // 0.95
constexpr double kQuarterPi = 0.7853981852531433;  // 0.78539816
const std::string kMarker = build3d::styleField("solid_surface_azure3", 35);

// The 25-sided outline of a housing plate as seen along the output shaft; the plates differ in
// point 18 only (its y).
std::vector<std::pair<double, double>> plateOutline(const Values& a, double y18) {
    const double top = a(14) - a(13);
    return {
        {-a(5), k105 * a(10)}, {-a(6), top},        {-a(8), top},       {-a(8), a(20)},         {a(8), a(20)},
        {a(8), top},           {a(6), top},         {a(6), a(20)},      {a(2) - a(3), a(20)},   {a(2) - a(3), -a(21)},
        {a(23), -a(21)},       {a(23), -a(13)},     {a(8), -a(13)},     {a(8), -a(22)},         {-a(8), -a(22)},
        {-a(8), -a(13)},       {-a(6), -a(13)},     {-a(5), y18},       {-a(5), -k105 * a(10)}, {-a(1), -a(10)},
        {-a(1), -a(11)},       {-a(4) / 2, -a(12)}, {-a(4) / 2, a(12)}, {-a(1), a(11)},         {-a(1), a(10)}};
}

// The octagon of a centre-section half: the square of side a4 with its corners cut at 45
// degrees by lines that touch the circle of diameter a24; with four holes on the bolt circle.
// Whether the centre sections' holes lie inside the octagon (holes of its faces) rather than across
// its corner cuts (bored through the halves once they are solids).
bool holesInsideOctagon(const Values& a, double u);

int32_t centreSection(SolidFrame& f, const Values& a, double u, bool holes) {
    const double h = a(4) / 2;
    std::vector<int32_t> inner;
    if (holes && a(27) != 0 && holesInsideOctagon(a, u)) {
        const double k = (a(26) / 2) * std::sin(kQuarterPi);
        for (auto [x, y] : {std::pair{k, k}, {-k, -k}, {k, -k}, {-k, k}})
            inner.push_back(circleContour(f, a(27), x, y));
    }
    return outline(f, {{u, h}, {h, u}, {h, -u}, {u, -h}, {-u, -h}, {-h, -u}, {-h, u}, {-u, h}}, inner);
}

double octagonInset(const Values& a) {
    const double d = std::sqrt(a(4) * a(4) / 2) - a(24) / 2;
    return a(4) / 2 - std::sqrt(2 * d * d);
}

std::vector<build3d::Planar> centreHoles(const Values& a) {
    const double k = (a(26) / 2) * std::sin(kQuarterPi);
    return {{k, k}, {-k, -k}, {k, -k}, {-k, k}};
}

bool holesInsideOctagon(const Values& a, double u) {
    const double h = a(4) / 2;
    const std::vector<build3d::Planar> octagon{{u, h}, {h, u}, {h, -u}, {u, -h}, {-u, -h}, {-h, -u}, {-h, u}, {-u, h}};
    return build3d::circleInside(octagon, centreHoles(a)[0], a(27) / 2);
}

// Holes across the octagon's corner cuts notch the centre-section halves: they must lie apart,
// inside the square and across the cuts, clear of touching them.
bool holesNotchOctagon(const Values& a, double u) { return Gh1HolesAcrossCuts(centreHoles(a), a(4) / 2, u, a(27)); }

using Corners = std::vector<std::pair<double, double>>;

// Where the core block's slanted line from (-1.05 a5, -0.95 a30) to (-a6, -a22) meets the line
// x = -a5 (its y there).
double coreCrossing(const Values& a) {
    const double x3 = -k105 * a(5), y3 = -k095 * a(30), x4 = -a(6), y4 = -a(22);
    return y3 + (-a(5) - x3) / (x4 - x3) * (y4 - y3);
}
Corners coreCorners(const Values& a) {
    const double inner = a(2) - a(3);
    return {{-a(6), -a(22)}, {inner, -a(22)}, {inner, a(20)}, {-a(6), a(20)},          {-a(5), k105 * a(10)},
            {-a(32), a(10)}, {-a(32), a(11)}, {-a(5), a(11)}, {-a(5), coreCrossing(a)}};
}
// The core block's outline as built: where its edge at x = -a6 lies left of the flange ring's face
// x = -a5 (V(58) > V(59)), Q falls below the bottom face y = -a22 and the outline runs back through a
// small triangle below it, which is no part of the block and is left out.
Corners coreOutline(const Values& a) {
    Corners c = coreCorners(a);
    std::vector<double> r(c.size(), 0.0);
    WithoutBackLoops(c, r);
    return c;
}
Corners blockOutline(const Values& a) {
    const double sx = a(31) + a(29) / 2, sy = a(28) + a(29) / 2;
    return {{sx, -a(30)}, {-sx, -a(30)}, {-sx, -sy}, {-a(5), -sy}, {-a(5), sy}, {-sx, sy}, {-sx, a(20)}, {sx, a(20)}};
}
Corners flangeOutline(const Values& a) {
    return {{a(40) - a(21), -a(39) / 2}, {a(37) - a(21), -a(39) / 2}, {-a(21), -a(38) / 2},
            {-a(21), a(38) / 2},         {a(37) - a(21), a(39) / 2},  {a(40) - a(21), a(39) / 2}};
}
Corners rectOutline(const Values& a) {
    const double inner = a(2) - a(3);
    return {{inner - a(45), a(42) - a(21)},
            {inner - a(45), a(43) - a(21) + a(44)},
            {inner, a(43) - a(21) + a(44)},
            {inner, a(42) - a(21)}};
}
Corners padOutline(const Values& a) { return {{-a(5), a(11)}, {-a(5), a(49)}, {-a(5) - 3, a(49)}, {-a(5) - 3, a(11)}}; }
Corners octagonOutline(const Values& a) {
    const double h = a(4) / 2, u = octagonInset(a);
    return {{u, h}, {h, u}, {h, -u}, {u, -h}, {-u, -h}, {-h, -u}, {-h, u}, {-u, h}};
}

// The pieces' outlines and the sizes that alone make them thick; the holes (of no size: none) big
// enough for the kernel, and the centre sections' holes inside the octagon and apart (on a bolt
// circle of no size they are one).
void checkGh1Solid13Pieces(const Values& a) {
    const char* routine = "IVTUGH1KT_SOLID13";
    const auto& E = kGh1Solid13Elements;
    RequireOutline(
        routine,
        PieceOf(a, E, "the lower housing plate", {11, 12, 51, 27, 59, 58, 57, 73, 74, 75, 13, 14, 33, 49, 72, 60, 40}),
        plateOutline(a, -a(33)));
    RequireOutline(
        routine,
        PieceOf(a, E, "the upper housing plate", {11, 12, 51, 27, 59, 58, 57, 73, 74, 75, 13, 14, 33, 49, 72, 60, 65}),
        plateOutline(a, -a(30)));
    RequireOutline(routine, PieceOf(a, E, "the eight-sided block", {28, 30, 29, 65, 33, 59}), blockOutline(a));
    RequireOutline(routine, PieceOf(a, E, "the end flange", {45, 49, 44, 47, 46}), flangeOutline(a));
    RequireOutline(routine, PieceOf(a, E, "the rectangular block", {12, 51, 56, 53, 49, 55, 54}), rectOutline(a));
    RequireOutline(routine, PieceOf(a, E, "the pad", {59, 74, 71}), padOutline(a));
    RequireOutline(routine, PieceOf(a, E, "the core block", {59, 58, 72, 65, 12, 51, 33, 73, 74, 62}), coreOutline(a));
    const double reach = a(1) + a(2);
    for (auto [name, value] : {std::pair{"the housing plates' thickness V(36)", a(16)},
                               {"the output shaft's diameter V(19)", a(25)},
                               {"the output shaft's length 2 V(21) + V(37)", 2 * a(19) + a(18)},
                               {"the marker disc's diameter V(41)", a(35)},
                               {"the eight-sided block's depth 2 V(34)", 2 * a(36)},
                               {"the end flange's depth V(51)", a(3)},
                               {"the rectangular block's width V(56)", a(45)},
                               {"the rectangular block's depth V(68)", a(41)},
                               {"the pad's depth V(70)", a(50)},
                               {"the core block's depth V(35)", a(51)},
                               {"the centre-section halves' depth V(37)/2 + V(21)", a(18) / 2 + a(19)}})
        RequireThickness(routine, name, value, "length V(11) + V(12)", reach);
    // The end flange's outer part of no width is none (the flange ends in its point); narrower than
    // the model holds, it is a sliver.
    if (a(39) != 0) RequireThickness(routine, "the end flange's width V(44)", a(39), "length V(11) + V(12)", reach);
    if (a(9) != 0) RequireFeatureSize(routine, "the housing plates' holes", 24, a(9), 0.5, "their radius");
    if (a(27) == 0) return;
    RequireFeatureSize(routine, "the centre sections' holes", 20, a(27), 0.5, "their radius");
    const double k = (a(26) / 2) * std::sin(kQuarterPi);
    std::vector<build3d::Planar> octagon;
    for (auto [x, y] : octagonOutline(a)) octagon.push_back({x, y});
    const std::vector<build3d::Planar> centres{{k, k}, {-k, -k}, {k, -k}, {-k, k}};
    const bool inside =
        build3d::circleInside(octagon, centres[0], a(27) / 2) && (k == 0 || build3d::holesApart(centres, a(27)));
    if (!inside && !holesNotchOctagon(a, octagonInset(a)))
        Refuse(routine,
               "the centre sections' holes V(20) = " + Num(a(27)) + " on the bolt circle V(18) = " + Num(a(26)) +
                   " must lie apart inside the octagon of V(27) = " + Num(a(4)) + " and V(25) = " + Num(a(24)));
}

// A housing plate's hole as the plate's plane shows it: the middle of its mouth in the face, the
// direction it runs in, and what the message calls it.
struct PlateHole {
    std::string name;
    build3d::Planar mouth, inward;
};

// The holes the mounting position bores into each housing plate, at the same height in the plate:
// in the left end face along +x, in the top face along -y (" 8 " only), in the foot face along +y.
std::vector<PlateHole> plateHoles(const Values& a, std::string_view position) {
    const double top = a(14) - a(13);
    std::vector<PlateHole> holes;
    if (oneOf(position, {" 8 ", "1L ", "6L "}))
        for (auto [name, y] : {std::pair{"y = V(17)/2", a(17) / 2}, {"y = -V(17)/2", -a(17) / 2}})
            holes.push_back({std::string("the end face's hole at ") + name + " = " + Num(y), {-a(1), y}, {1, 0}});
    for (auto [face, y, down, bored] : {std::tuple{"top", top, -1.0, position == " 8 "},
                                        {"foot", -a(13), 1.0, oneOf(position, {" 8 ", "1U ", "6U "})}})
        if (bored)
            for (auto [name, x] : {std::pair{"x = -V(22)", -a(7)}, {"x = V(23)", a(48)}})
                holes.push_back(
                    {std::string("the ") + face + " face's hole at " + name + " = " + Num(x), {x, y}, {0, down}});
    return holes;
}

// The hole's outline in the plate's plane: its diameter across, from `from` along its axis (0 at
// its mouth) to its depth.
std::vector<build3d::Planar> holeOutline(const PlateHole& h, double radius, double from, double depth) {
    const build3d::Planar u = h.inward, v{-u.v, u.u};
    auto at = [&](double along, double across) {
        return build3d::Planar{h.mouth.u + along * u.u + across * v.u, h.mouth.v + along * u.v + across * v.v};
    };
    return {at(from, -radius), at(depth, -radius), at(depth, radius), at(from, radius)};
}

// How far the plate runs on beyond a hole's face (the lower plate's corner V(40) or its bottom face
// V(72) below the foot face V(13), the flange ring's inner face V(59) beyond the left end face
// V(11)): the hole's cut starts that much farther out, so that the hole opens on the plate's edge
// there rather than as a void inside the plate.
double beyondFace(const std::vector<std::pair<double, double>>& plate, const PlateHole& h) {
    double far = 0;
    for (auto [x, y] : plate) far = std::max(far, (h.mouth.u - x) * h.inward.u + (h.mouth.v - y) * h.inward.v);
    return far;
}

// Whether the hole's outline (a rectangle in the plate's plane, as the cut makes it) meets the
// plate's outline soundly where it is not inside: clear of it, or crossing its edges at two points
// only (one notch), every corner of either outline clear of the other's sides.
bool notchesSoundly(const std::vector<build3d::Planar>& outline, const std::vector<build3d::Planar>& hole) {
    int crossings = 0;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        for (size_t k = 0, l = hole.size() - 1; k < hole.size(); l = k++) {
            const build3d::Planar a = outline[j], b = outline[i], c = hole[l], d = hole[k];
            if (!(build3d::distanceToSide(a, b, c) >= kKernelTolerance) ||
                !(build3d::distanceToSide(c, d, a) >= kKernelTolerance))
                return false;
            crossings += build3d::sidesApart(a, b, c, d) == 0 ? 1 : 0;
        }
    return crossings == 0 || crossings == 2;
}

// Whether a housing plate's hole of the radius r, as the cut makes it, sits soundly in the plate of
// the outline (corners as the plate's): a top or foot face hole inside the plate bores it; one that
// runs out across the plate's edges (the recess beside the face, the slanting edges beyond it)
// notches it, one beside the plate bores nothing. A hole whose sides touch the plate's, or that
// crosses its edges more than once in and out (it might cut the plate apart), does not. A hole
// whose face the plate runs on beyond is cut from beyond the plate: it must cross the plate's
// edges there soundly. An end face hole is checked so only there: elsewhere it enters the end face.
bool holeSitsSoundly(const std::vector<std::pair<double, double>>& corners, const PlateHole& h, double r,
                     double depth) {
    std::vector<build3d::Planar> outline;
    for (auto [x, y] : corners) outline.push_back({x, y});
    // Each hole's side walls start on the face it enters: the outline tested starts a little inside.
    const double mouth = std::min(depth / 2, 2 * kKernelTolerance);
    const double more = beyondFace(corners, h);
    return !(h.inward.u == 0 || more > 0) ||
           (more == 0 && build3d::polygonInOutline(outline, holeOutline(h, r, mouth, depth), kKernelTolerance)) ||
           notchesSoundly(outline, holeOutline(h, r, -kBeyond - more, depth));
}

// A hole whose side lies within a hair of a plate's edge (a side on the lugs' inner edge V(57), where
// the hole's place and size meet it exactly) is cut a hair narrower, or else a hair wider, so that
// it stays inside the edge or crosses it cleanly; any other hole is cut as it is. 0 where neither
// sits soundly.
constexpr double kHair = 0.01;
double cutRadius(const std::vector<std::pair<double, double>>& corners, const PlateHole& h, double r, double depth) {
    for (double cut : {r, r - kHair, r + kHair})
        if (holeSitsSoundly(corners, h, cut, depth)) return cut;
    return 0;
}

// The housing plates' holes (of no size or no depth: none) each inside both plates (the end face's
// may notch them), clear of their sides but for the face it enters, and clear of each other: holes that run into each
// other meet along a curve the kernel does not always cut, and a hole that leaves its plate cuts away a piece of it or
// nothing at all.
void checkGh1Solid13Holes(const Values& a, std::string_view position) {
    const char* routine = "IVTUGH1KT_SOLID13";
    if (a(9) == 0 || a(47) == 0) return;
    if (!(a(47) > 2 * kKernelTolerance))
        Refuse(routine, "the housing plates' holes' depth V(81) = " + Num(a(47)) + " must be more than " +
                            Num(2 * kKernelTolerance) +
                            ", twice the kernel's tolerance (holes of no depth, V(81) = 0, are none)");
    const auto& E = kGh1Solid13Elements;
    const std::string holes = "the housing plates' holes V(24) = " + Num(a(9)) + ", V(81) = " + Num(a(47)) + " deep: ";
    const std::vector<PlateHole> bored = plateHoles(a, position);
    const double r = a(9) / 2;
    for (auto [plate, y18] : {std::pair{PieceOf(a, E, "the lower housing plate",
                                                {11, 12, 51, 27, 59, 58, 57, 73, 74, 75, 13, 14, 33, 49, 72, 60, 40}),
                                        -a(33)},
                              {PieceOf(a, E, "the upper housing plate",
                                       {11, 12, 51, 27, 59, 58, 57, 73, 74, 75, 13, 14, 33, 49, 72, 60, 65}),
                               -a(30)}}) {
        const auto corners = plateOutline(a, y18);
        for (const PlateHole& h : bored)
            if (cutRadius(corners, h, r, a(47)) == 0)
                Refuse(routine, holes + h.name + " touches the edges of " + plate +
                                    " or crosses them more than once in and out: it must lie inside the plate, " +
                                    "across one stretch of its edges or clear of it, each by " + Num(kKernelTolerance));
    }
    // Across the plates: each plate lies between V(38)/2 + V(32) - V(36) and V(38)/2 + V(32) from the
    // mid plane, its holes' axes V(17)/2 from it. A hole wider than its place in the plate breaks out
    // of the plate's face as a groove, one beside the plate bores nothing; a side on a face leaves
    // the plate unclosed.
    const double outerFace = a(15) / 2 + a(46), innerFace = outerFace - a(16), axis = a(17) / 2;
    bool sideOnFace = false;
    for (double side : {axis - r, axis + r})
        for (double face : {innerFace, outerFace}) sideOnFace = sideOnFace || std::fabs(side - face) < kKernelTolerance;
    if (!bored.empty() && sideOnFace)
        Refuse(routine,
               holes + "their sides V(17)/2 -+ V(24)/2 = " + Num(axis - r) + " and " + Num(axis + r) +
                   " from the mid plane must lie off the plates' faces V(38)/2 + V(32) - V(36) = " + Num(innerFace) +
                   " and V(38)/2 + V(32) = " + Num(outerFace) + " (V(36) = " + Num(a(16)) + ", V(38) = " + Num(a(15)) +
                   ", V(32) = " + Num(a(46)) + "): a side on a face leaves the plate unclosed");
    // The holes as the kernel cuts them, from kBeyond outside their faces: all at one height in the
    // plate and of one diameter, two meet where their outlines in the plate's plane do.
    auto box = [&](const PlateHole& h) {
        const auto corners = holeOutline(h, r, -kBeyond, a(47));
        std::array<double, 4> b{corners[0].u, corners[0].v, corners[0].u, corners[0].v};
        for (const build3d::Planar& c : corners)
            b = {std::min(b[0], c.u), std::min(b[1], c.v), std::max(b[2], c.u), std::max(b[3], c.v)};
        return b;
    };
    for (size_t i = 0; i < bored.size(); ++i)
        for (size_t k = i + 1; k < bored.size(); ++k) {
            const auto p = box(bored[i]), q = box(bored[k]);
            const bool apart = q[0] - p[2] >= kKernelTolerance || p[0] - q[2] >= kKernelTolerance ||
                               q[1] - p[3] >= kKernelTolerance || p[1] - q[3] >= kKernelTolerance;
            if (!apart) Refuse(routine, holes + bored[i].name + " runs into " + bored[k].name);
        }
}

// Lugs whose outer edges -V(58) stand beyond the flange ring's inner face -V(59) (their inner edges
// -V(57) inside it) turn the plates' outline back from the foot face's corner (-V(58), -V(13)) to
// the plate's corner (-V(59), y) on the ring's face, which runs on up to the ring's edge -1.05 V(73)
// and out to the left end face: a corner below the foot face sets the face's line across the foot
// face, one above the ring's edge the line out to the end face across the line back from the foot
// (the end face beyond the lugs). With the ring's edge above the foot face, only a corner between
// the two leaves an outline that does not run back over itself.
void checkPlateCornerPastLugs(const Values& a) {
    const double tol = kKernelTolerance, edge = -k105 * a(10);
    if (!(a(6) > a(5) + tol && a(8) < a(5) - tol && edge > -a(13) + tol)) return;
    for (auto [plate, named, y] : {std::tuple{"lower", "V(40)", -a(33)}, {"upper", "V(65)", -a(30)}}) {
        const bool below = y<-a(13) - tol, above = y> edge + tol && a(1) > a(6) + tol;
        if (!below && !above) continue;
        Refuse("IVTUGH1KT_SOLID13", std::string("the lugs' outer edges x = -V(58) = ") + Num(-a(6)) +
                                        " stand beyond the flange ring's inner face x = -V(59) = " + Num(-a(5)) +
                                        ": the " + plate + " housing plate's corner there at y = -" + named + " = " +
                                        Num(y) + " must lie between the foot face -V(13) = " + Num(-a(13)) +
                                        " and the ring's edge -1.05 V(73) = " + Num(edge) +
                                        ", or the plate's outline runs back over itself");
    }
}

void checkGh1Solid13Domain(const Values& a) {
    const char* routine = "IVTUGH1KT_SOLID13";
    checkPlateCornerPastLugs(a);
    const double u = octagonInset(a);
    if (!(u > 0))
        Refuse(routine, "the centre section's octagon has no sides: V(27) = " + Num(a(4)) +
                            " and V(25) = " + Num(a(24)) + " give the inset " + Num(u));
    if (a(6) == k105 * a(5))
        Refuse(routine, "the core block's corner lines are parallel: V(58) = " + Num(a(6)) + " is 1.05 V(59)");
}

}  // namespace

void RefuseGh1Solid13Size(const Values& a, std::string_view position) {
    checkGh1Solid13Domain(a);
    checkGh1Solid13Pieces(a);
    checkGh1Solid13Holes(a, position);
}

int32_t IVTUGH1KT_SOLID13(const Values& a, std::string_view position) {
    RefuseGh1Solid13Size(a, position);
    const double zm = a(18) / 2 + a(19), u = octagonInset(a);

    SolidFrame shaftFrame = modelFrame({0, 0, 0});
    const int32_t B1 = extrude(shaftFrame, build3d::surface(circleContour(shaftFrame, a(25))), 1, 2 * a(19) + a(18));
    SolidFrame lowerFrame = modelFrame({0, 0, zm - a(15) / 2 - a(46)});
    const int32_t B2 = extrude(lowerFrame, outline(lowerFrame, plateOutline(a, -a(33))), 1, a(16));
    SolidFrame upperFrame = modelFrame({0, 0, zm + a(15) / 2 + a(46)});
    const int32_t B3 = extrude(upperFrame, outline(upperFrame, plateOutline(a, -a(30))), -1, a(16));
    SolidFrame marker = sideFrame({-a(5) - kBeyond, -a(34), zm});
    const int32_t B4 = extrude(marker, build3d::surface(circleContour(marker, a(35))), 1, 1, kMarker);

    SolidFrame block = modelFrame({0, 0, zm - a(36)});
    const int32_t B5 = extrude(block, outline(block, blockOutline(a)), 1, 2 * a(36));
    SolidFrame flange = sideFrame({a(2), 0, zm});
    const int32_t B6 = extrude(flange, outline(flange, flangeOutline(a)), -1, a(3));
    const double inner = a(2) - a(3);
    SolidFrame rect = modelFrame({0, 0, zm - a(41) / 2});
    const int32_t B7 = extrude(rect, outline(rect, rectOutline(a)), 1, a(41));

    // Each plate with the holes of the position, bored from their bottoms out through their faces
    // (holes of no size, V(24) = 0, or no depth, V(81) = 0, are not made).
    const std::vector<PlateHole> holes = a(9) != 0 && a(47) != 0 ? plateHoles(a, position) : std::vector<PlateHole>{};
    auto drilled = [&](int32_t plate, double z, double y18) {
        for (const PlateHole& h : holes) {
            const Vec bottom{h.mouth.u + a(47) * h.inward.u, h.mouth.v + a(47) * h.inward.v, z};
            const bool alongX = h.inward.u != 0;
            const double r = cutRadius(plateOutline(a, y18), h, a(9) / 2, a(47));
            plate = cut(plate, hole(alongX ? sideFrame(bottom) : lugFrame(bottom), 2 * r,
                                    a(47) + beyondFace(plateOutline(a, y18), h), -(alongX ? h.inward.u : h.inward.v)));
        }
        return plate;
    };
    const int32_t lowerPlate = drilled(B2, zm - a(17) / 2, -a(33));
    const int32_t upperPlate = drilled(B3, zm + a(17) / 2, -a(30));

    SolidFrame pad = modelFrame({0, 0, zm + a(51) / 2});
    const int32_t B20 = extrude(pad, outline(pad, padOutline(a)), -1, a(50));
    SolidFrame core = modelFrame({0, 0, zm - a(51) / 2});
    std::vector<int32_t> corePoints;
    if (const Corners c = coreOutline(a); c == coreCorners(a)) {
        const int32_t q1 = core.point(-a(5), a(11)), q2 = core.point(-a(5), -a(22));
        const int32_t q3 = core.point(-k105 * a(5), -k095 * a(30)), q4 = core.point(-a(6), -a(22));
        const int32_t Q = build3d::crossing(build3d::line(q1, q2), build3d::line(q3, q4));
        corePoints = {core.point(-a(6), -a(22)), core.point(inner, -a(22)),       core.point(inner, a(20)),
                      core.point(-a(6), a(20)),  core.point(-a(5), k105 * a(10)), core.point(-a(32), a(10)),
                      core.point(-a(32), a(11)), core.point(-a(5), a(11)),        Q};
    } else {
        for (auto [x, y] : c) corePoints.push_back(core.point(x, y));
    }
    const int32_t B21 = extrude(core, build3d::polygonSurface(corePoints), 1, a(51));

    SolidFrame lowerHalf = modelFrame({0, 0, a(19)});
    const bool lowerHoles = oneOf(position, {"7VH", " 8 ", "7H "}), upperHoles = oneOf(position, {"7VH", " 8 ", "7V "});
    int32_t B22 = extrude(lowerHalf, centreSection(lowerHalf, a, u, lowerHoles), 1, a(18) / 2 + a(19));
    SolidFrame upperHalf = modelFrame({0, 0, a(19) + a(18)});
    int32_t B23 = extrude(upperHalf, centreSection(upperHalf, a, u, upperHoles), -1, a(18) / 2 + a(19));
    // Holes across the corner cuts, bored through a half from beyond its outer face to beyond the
    // middle plane.
    const bool notched = a(27) != 0 && !holesInsideOctagon(a, u);
    // A hole wholly beyond a cut, in the corner the detailed model's foot plates fill, bores nothing here.
    std::vector<build3d::Planar> octagon;
    for (auto [x, y] : octagonOutline(a)) octagon.push_back({x, y});
    auto notch = [&](int32_t half, double from, double sign) {
        for (const build3d::Planar& c : centreHoles(a)) {
            if (build3d::HoleMeetsOutline(octagon, c, a(27) / 2) != build3d::HoleIn::Across) continue;
            SolidFrame at = modelFrame({0, 0, from - sign * kBeyond});
            half = cut(half, extrude(at, build3d::surface(circleContour(at, a(27), c.u, c.v)), sign,
                                     a(18) / 2 + a(19) + 2 * kBeyond));
        }
        return half;
    };
    if (notched && lowerHoles) B22 = notch(B22, a(19), 1);
    if (notched && upperHoles) B23 = notch(B23, a(19) + a(18), -1);

    return gatherAll("IVTUGH1KT_SOLID13", {{"output shaft", B1},
                                           {"marker disc", B4},
                                           {"eight-sided block", B5},
                                           {"end flange", B6},
                                           {"rectangular block", B7},
                                           {"lower housing plate", lowerPlate},
                                           {"upper housing plate", upperPlate},
                                           {"pad", B20},
                                           {"core block", B21},
                                           {"lower centre-section half", B22},
                                           {"upper centre-section half", B23}});
}

}  // namespace tivrend::tu
