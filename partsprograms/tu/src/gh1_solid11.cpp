// The detailed model of IVTUGH1KT (view code 11): a middle block between a top and a bottom
// plate (octagons, or squares with round corners in the variant "04") with spigots, a front
// plate on the +x side, a side block with its bore on the -x side, ribs, two levels of foot
// plates with wedges and blocks, twelve lugs, and red taper parts where the arrangement code asks.
// Every point is an offset (x, y, z) from P1 at the given point; the housing spans
// -a28 <= z <= 0 about its middle plane zM = -a28/2.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/math.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"
#include "tu_models.h"
#include "tu_simplified3d.h"
#include "tu_views.h"

namespace tivrend::tu {

namespace {

using build3d::Built;
using build3d::Vec;
using simplified::copyAlong;
using simplified::extrudeAlong;
using simplified::oneOf;

constexpr double kQuarter = 0.7853981573134661;  // 45 degrees held in radians
// A wedge no wider than this share of the model's largest coordinate at its thinnest comes out a
// sliver in the model's file (which holds nothing thinner than twice a hundred-thousandth of it).
constexpr double kWedgeShare = 2 * kThinnestSolidShare;

int32_t contourOf(int32_t curves) {
    int32_t one = 1;
    return CTR_GEN(&one, &curves, &cad);
}
// The closed chain of lines through the points with fillets at the corners (radius 0: none), in
// a group: the group.
int32_t filletedOutline(const std::vector<int32_t>& points, const std::vector<double>& radii) {
    const int32_t group = build3d::openGroup();
    build3d::filletCorners(build3d::closedLines(points), radii);
    build3d::closeGroup();
    return group;
}
// The radii of a chain of n points: r at the listed corners (0-based point indices).
std::vector<double> cornersOf(size_t n, double r, std::initializer_list<size_t> at) {
    std::vector<double> radii(n, 0.0);
    for (size_t i : at) radii[(i + n - 1) % n] = r;
    return radii;
}

// Where the plates' corner cuts meet the square's sides, from its middle: the chamfers stand
// V(27) - V(25)/sqrt 2 from the corners either way round (as the views and the simplified model
// draw them), so a circle V(25) beyond the square's corners mirrors the cut about them.
double gh1CutEnd(const Values& a) {
    const double h = a(18) / 2, s16 = std::sin(kQuarter) * a(16);
    return s16 <= 2 * h ? s16 - h : 3 * h - s16;
}

void checkGh1Shift(const char* what, double distance) {
    if (!(distance >= 0.001))
        Refuse("IVTUGH1KT_SOLID11", std::string("the ") + what + " " + Num(distance) +
                                        " is below 0.001, so the copy it places would not be made");
}

// Whether the four holes at 45 degrees on the bolt circle a9 (diameter a11) lie inside the plates,
// clear of their edges: octagons, or in the variant "04" squares with round corners.
bool holesInsidePlates(const Values& a, bool v04) {
    const double circle = a(16), h = a(18) / 2, k = std::cos(kQuarter) * a(9) / 2, r = a(11) / 2;
    if (v04) {
        const double round = 3 * (circle - a(18)) / 8, c = h - round;
        return k + r < h && (k <= c || std::hypot(k - c, k - c) + r < round);
    }
    const double cut = gh1CutEnd(a);
    return build3d::circleInside(
        {{cut, h}, {h, cut}, {h, -cut}, {cut, -h}, {-cut, -h}, {-h, -cut}, {-h, cut}, {-cut, h}}, {k, k}, r);
}

// The centres of the plate holes on the bolt circle a9, H1 and its quarter turns about the z axis.
std::vector<build3d::Planar> gh1HoleCentres(const Values& a) {
    const double k = std::cos(kQuarter) * a(9) / 2, l = std::sin(kQuarter) * a(9) / 2;
    return {{k, l}, {-l, k}, {-k, -l}, {l, -k}};
}

std::vector<build3d::Planar> planarOf(const std::vector<std::pair<double, double>>& corners) {
    std::vector<build3d::Planar> p;
    for (auto [x, y] : corners) p.push_back({x, y});
    return p;
}

}  // namespace

bool Gh1HolesAcrossCuts(const std::vector<build3d::Planar>& centres, double half, double cut, double diameter) {
    const double h = half, r = diameter / 2;
    const std::vector<build3d::Planar> square{{h, h}, {h, -h}, {-h, -h}, {-h, h}};
    const std::vector<build3d::Planar> octagon{{cut, h},   {h, cut},   {h, -cut}, {cut, -h},
                                               {-cut, -h}, {-h, -cut}, {-h, cut}, {-cut, h}};
    // A hole crossing one edge and touching another would leave a wall of no width there.
    auto touchesAnEdge = [&](const std::vector<build3d::Planar>& outline, build3d::Planar c) {
        for (size_t i = 0; i < outline.size(); ++i)
            if (std::fabs(build3d::distanceToSide(outline[i], outline[(i + 1) % outline.size()], c) - r) <=
                kKernelTolerance)
                return true;
        return false;
    };
    if (!build3d::holesApart(centres, diameter)) return false;
    for (const build3d::Planar& c : centres) {
        const build3d::HoleIn cuts = build3d::HoleMeetsOutline(octagon, c, r);
        // A hole wholly beyond a cut, its centre inside the square, lies in the corner the foot
        // plates fill (and may run over the square's sides beside it).
        const bool centreInSquare = std::fabs(c.u) < h - kKernelTolerance && std::fabs(c.v) < h - kKernelTolerance;
        if (cuts == build3d::HoleIn::Clear && centreInSquare && !touchesAnEdge(square, c)) continue;
        if (cuts != build3d::HoleIn::Across || touchesAnEdge(octagon, c)) return false;
    }
    return true;
}

namespace {

bool gh1HolesNotchPlates(const Values& a, bool v04);

// The plates' corners are cut at 45 degrees, V(27) - V(25)/sqrt 2 from the corners either way
// round (the foot outlines follow the cuts in both variants): a cut reaching the middle of the
// square's sides leaves the plate no sides, one of no length no cut. The cuts touch the circle a16
// when its corners lie outside it; a circle beyond them mirrors the cut about the corners. The
// variant "04" rounds the corners by 3 (a16 - a18)/8, which must not be negative. The plates' holes
// lie inside them.
void checkGh1Plate(const Values& a, bool v04) {
    const double circle = a(16), side = a(18), cut = gh1CutEnd(a);
    if (!(cut > 0 && cut < side / 2))
        Refuse(
            "IVTUGH1KT_SOLID11",
            "the plates' corner cuts |V(27) - V(25)/sqrt 2| = " + Num(std::fabs(side - std::sin(kQuarter) * circle)) +
                " from the corners must be shorter than half the square V(27)/2 = " + Num(side / 2) +
                " and above 0: V(25) = " + Num(circle) + " between V(27)/sqrt 2 = " + Num(side / std::sqrt(2.0)) +
                " and 3 V(27)/sqrt 2 = " + Num(3 * side / std::sqrt(2.0)) + ", other than V(27) sqrt 2 = " +
                Num(side * std::sqrt(2.0)) + " (V(27) = " + Num(side) + ", the plates' square)");
    if (v04 && circle < side)
        Refuse("IVTUGH1KT_SOLID11",
               "in the variant 04 the plates' corner radius 3 (V(25) - V(27))/8 = " + Num(3 * (circle - side) / 8) +
                   " is negative (V(25) = " + Num(circle) + ", V(27) = " + Num(side) + ")");
    if (!holesInsidePlates(a, v04) && !gh1HolesNotchPlates(a, v04))
        Refuse("IVTUGH1KT_SOLID11", "the plates' holes V(20) = " + Num(a(11)) + " on the bolt circle V(18) = " +
                                        Num(a(9)) + " do not lie inside the plates (V(27) = " + Num(side) +
                                        " square, corners cut or rounded by V(25) = " + Num(circle) +
                                        "): they must lie apart, each inside the plates, across their edges touching "
                                        "none, or beyond a corner cut about a centre inside the square");
}

// G2 stands 1 above the plates' corner cut beside the square's side and reaches the plate across
// the cut: beside the side it joins the corner it fills from its step up to the side's end. A cut
// less than 2 short of the side's end keeps half of what is left for that join, so that the plate
// beyond the step stays one piece with the corner (1 above it, the join would have no height).
double gh1StepAt(const Values& a) {
    const double h = a(18) / 2, cut = gh1CutEnd(a);
    return cut + std::min(1.0, (h - cut) / 2);
}

// The foot plates G2, G3 and G4 round some corners by the radius 1 and set G2's step 1 above the
// plates' corner cut, whatever the size: each line at such a corner runs the way the outline goes,
// or the outline runs back over itself. A line shorter than its fillets take shrinks them to share
// it (gh1FeetOutlines). The edge beside the corner cut may run either way (the cut ends beyond it
// for a circle V(25) close to the square's side), and so may G3's and G4's lower edge at -V(66): a
// slanted edge ending inside their inner edge V(67)/2 sets the top of the leg beside the lugs past
// that edge, and the outline stays one loop. Their side from -V(66) up to the square's side runs
// back for a lower edge V(66) inside V(27)/2: the strip under the square has no height there and
// is left out of the outline with the loop it runs back through (the legs reach into the square,
// the corner beyond the cut stays filled from -V(66) up).
void checkGh1FootFillets(const Values& a) {
    // The lugs of groups A and C stand in notches of the foot plates from their inner edges to their
    // outer ones: a lug needs a width there.
    if (!(a(49) - a(48) > kKernelTolerance))
        Refuse("IVTUGH1KT_SOLID11", "the lugs' inner edges x = +-V(57) = +-" + Num(a(48)) +
                                        " must lie inside their outer edges x = +-V(58) = +-" + Num(a(49)) +
                                        ": the lugs and the foot plates' notches for them need a width");
    const double h = a(18) / 2, cut = gh1CutEnd(a);
    // The slanted line of G3 (G4 mirrors it) leaves the corner P77 (V(74) - V(75) - V(57), -V(66))
    // for (-V(57), -V(13)), after the line along -x: the fillet there takes tan(turn/2).
    const double dx = a(66) - a(65), dy = a(57) - a(4), slant = std::hypot(dx, dy);
    const double corner = slant - dx > 0 ? std::fabs(dy) / (slant - dx) : HUGE_VAL;
    struct Run {
        const char* what;
        double run, needed;
    };
    const Run runs[] = {
        {"V(73) - (V(25) sin 45 - V(27)/2 + 1), G2's side down to its step", a(64) - gh1StepAt(a), 1},
        {"V(58) - V(27)/2, G2's step", a(49) - h, 2},
        {"|V(25) sin 45 - V(27)/2 - V(67)/2|, G3's and G4's edge beside the corner cut", std::fabs(cut - a(58) / 2), 1},
        {"the slanted edge of G3 and G4 from (V(74) - V(75) - V(57), -V(66)) to (-V(57), -V(13))", slant, corner},
    };
    for (const Run& r : runs)
        if (!(r.run > kKernelTolerance) && r.needed > 0)
            Refuse("IVTUGH1KT_SOLID11", std::string("the foot plates' outline runs back over itself: ") + r.what +
                                            " = " + Num(r.run) +
                                            " must be above 0.001, the line running the way the outline goes");
    // G4 holds the lugs C1 and C4 from above, between their edges V(57) and V(58), from their top
    // down to the lower edge -V(66), where it joins the rest of the plate beside the slanted edge's
    // upper end. That end at or past the lugs' outer edge cuts the strip above the lugs off the
    // plate, and the lugs and the strip stand apart from the rest.
    const double slantEnd = a(48) + a(66) - a(65), lugTop = a(5) - 2 * a(4) - a(64);
    if (!(a(49) - slantEnd > kKernelTolerance) && -a(57) - lugTop > kKernelTolerance)
        Refuse("IVTUGH1KT_SOLID11",
               "the foot plate G4's slanted edge ends at x = V(57) + V(75) - V(74) = " + Num(slantEnd) +
                   ", not inside the lugs' outer edges V(58) = " + Num(a(49)) +
                   ", with the lugs' top V(14) - 2 V(13) - V(73) = " + Num(lugTop) +
                   " below the plate's lower edge -V(66) = " + Num(-a(57)) +
                   ": the lugs C1 and C4 and the plate's strip above them would stand apart from the plate");
    // G2 holds the upper lugs between V(57) and V(58) from below, from their foot V(73) up beside
    // its slanted edge, which leaves the plate's top edge V(27)/2 at the same x. That edge at or
    // past the lugs' outer edge runs across the plate's outer side below the lugs' foot: the strip
    // under the lugs is cut off the plate, and the lugs with it stand apart from the rest.
    if (!(a(49) - slantEnd > kKernelTolerance) && a(64) - h > kKernelTolerance)
        Refuse("IVTUGH1KT_SOLID11",
               "the foot plate G2's slanted edge starts at x = V(57) + V(75) - V(74) = " + Num(slantEnd) +
                   ", not inside the lugs' outer edges V(58) = " + Num(a(49)) +
                   ", with the lugs' foot V(73) = " + Num(a(64)) + " above the plate's top edge V(27)/2 = " + Num(h) +
                   ": the upper lugs and the plate's strip below them would stand apart from the plate");
}

// The radii at the corners of the closed outline (r, one a corner) with the fillets that do not fit
// shrunk: where the fillets at a line's ends take more than its length, each shrinks by the share
// that leaves a little straight line between them; one shrunk to nothing leaves its corner sharp.
void fitFootFillets(const std::vector<std::pair<double, double>>& p, std::vector<double>& r) {
    const size_t n = p.size();
    if (n < 3 || r.size() != n) return;
    auto takes = [&](size_t i) {
        const auto &a = p[(i + n - 1) % n], &b = p[i], &c = p[(i + 1) % n];
        const double ux = b.first - a.first, uy = b.second - a.second, wx = c.first - b.first, wy = c.second - b.second;
        if (r[i] <= 0 || std::hypot(ux, uy) == 0 || std::hypot(wx, wy) == 0) return 0.0;
        return FilletTakes(ux, uy, wx, wy, r[i]);
    };
    std::vector<double> taken(n), scale(n, 1.0);
    for (size_t i = 0; i < n; ++i) taken[i] = takes(i);
    for (size_t s = 0; s < n; ++s) {
        const size_t e = (s + 1) % n;
        const double both = taken[s] + taken[e];
        const double length = std::hypot(p[e].first - p[s].first, p[e].second - p[s].second);
        if (both <= length + 1e-9 * std::max(1.0, length)) continue;
        const double share = 0.98 * length / both;
        scale[s] = std::min(scale[s], share);
        scale[e] = std::min(scale[e], share);
    }
    for (size_t i = 0; i < n; ++i) {
        if (scale[i] >= 1) continue;
        r[i] *= scale[i];
        if (r[i] < 10 * kKernelTolerance) r[i] = 0;
    }
}

// The foot outlines G1 to G4 in the plane z = zT, before G2 to G4 round their corners.
struct GH1Feet {
    std::vector<std::pair<double, double>> g[4];
    std::vector<double> r[4];  // the fillet radius at each corner, 0 for none
    // Where the notches of two lugs meet, a plate falls into pieces: g and r hold the largest, these
    // the others.
    std::vector<simplified::PlateLoop> more[4];
    std::vector<std::pair<double, double>> raw[4];  // the outlines as the values place their corners
};
// The values that place each corner of the foot outlines G1 to G4 as gh1FeetOutlines lists them
// (the corner cut's end by V(25) and V(27), the lugs' ends by V(13), V(14) and V(73)).
using Gh1Placed = std::vector<std::vector<int>>;
const Gh1Placed kGh1FootPlaced[4] = {
    {{11, 73},
     {59, 45, 49},
     {58, 14, 13},
     {58, 73},
     {57, 73},
     {57, 14, 13},
     {74, 75, 57, 27},
     {25, 27},
     {25, 27},
     {27, 75},
     {11, 74},
     {14, 13, 73, 11, 74},
     {14, 13, 73, 11}},
    {{57, 14, 13}, {57, 73}, {58, 73}, {58, 25, 27}, {27, 25}, {27, 25}, {25, 27}, {74, 75, 57, 27}},
    {{11, 74},
     {27, 75},
     {27, 25},
     {25, 27},
     {67, 27},
     {67, 66},
     {74, 75, 57, 66},
     {57, 13},
     {57, 14, 13, 73},
     {58, 14, 13, 73},
     {58, 13},
     {59, 14, 13, 45, 49},
     {59, 45, 49},
     {11, 73},
     {14, 13, 73, 11},
     {14, 13, 73, 11, 74}},
    {{27, 25},
     {27, 52, 49},
     {60, 52, 49},
     {60, 49},
     {58, 49},
     {58, 14, 13, 73},
     {57, 14, 13, 73},
     {57, 13},
     {74, 75, 57, 66},
     {67, 66},
     {67, 27},
     {25, 27}}};
GH1Feet gh1FeetOutlines(const Values& a) {
    const double h = a(18) / 2, s16 = gh1CutEnd(a) + h;
    GH1Feet feet;
    const double lug = a(5) - a(4) - a(64) - a(2), inner = a(65) - a(66) - a(48);
    feet.g[0] = {{-a(2), a(64)},
                 {-a(50), a(36) - a(40)},
                 {-a(49), a(5) - a(4)},
                 {-a(49), a(64)},
                 {-a(48), a(64)},
                 {-a(48), a(5) - a(4)},
                 {inner, h},
                 {h - s16, h},
                 {-h, s16 - h},
                 {-h, a(66)},
                 {-a(2), a(65)},
                 {lug, a(65)},
                 {lug, a(64)}};
    const double step = gh1StepAt(a);
    feet.g[1] = {{a(48), a(5) - a(4)}, {a(48), a(64)}, {a(49), a(64)}, {a(49), step}, {h, step},
                 {h, s16 - h},         {s16 - h, h},   {-inner, h}};
    const double low = a(5) - 2 * a(4) - a(64);
    feet.g[2] = {
        {-a(2), -a(65)},         {-h, -a(66)},         {-h, h - s16},   {h - s16, -h},
        {-a(58) / 2, -h},        {-a(58) / 2, -a(57)}, {inner, -a(57)}, {-a(48), -a(4)},
        {-a(48), low},           {-a(49), low},        {-a(49), -a(4)}, {-a(50), a(5) - 2 * a(4) - a(36) + a(40)},
        {-a(50), a(40) - a(36)}, {-a(2), -a(64)},      {lug, -a(64)},   {lug, -a(65)}};
    feet.g[3] = {{h, h - s16},     {h, a(43) - a(40)},  {a(51), a(43) - a(40)}, {a(51), -a(40)},
                 {a(49), -a(40)},  {a(49), low},        {a(48), low},           {a(48), -a(4)},
                 {-inner, -a(57)}, {a(58) / 2, -a(57)}, {a(58) / 2, -h},        {s16 - h, -h}};
    const std::initializer_list<size_t> rounded[4] = {{}, {3, 4}, {4, 5, 6}, {8, 9, 10}};
    for (size_t k = 0; k < 4; ++k) feet.raw[k] = feet.g[k];
    for (size_t k = 0; k < 4; ++k) {
        feet.r[k].assign(feet.g[k].size(), 0.0);
        for (size_t i : rounded[k]) feet.r[k][i] = 1;
        // Every foot outline runs clockwise in the plane of the plates: a lug deeper than the plate
        // beside it runs its notch through the plate, and the loop it leaves beyond the plate's edge
        // turns the other way however large it is.
        simplified::WithoutBackLoops(feet.g[k], feet.r[k], -1);
        // Only notches that stand (lugs of some depth V(14) - V(13) - V(73), group B's between V(74)
        // and V(73)) cut a plate apart where they meet.
        if (!(a(5) - a(4) - a(64) > kKernelTolerance && a(64) - a(65) > kKernelTolerance)) continue;
        // Every foot outline runs clockwise in the plane of the plates; the notches are the lugs'
        // places (groups A and C in the bands a48 .. a49 either side, B from -a2 to its end).
        const double top = a(5) - a(4);
        const std::vector<simplified::Notch> notches = {{-a(49), -a(48), a(64), top}, {a(48), a(49), a(64), top},
                                                        {-a(49), -a(48), -a(4), low}, {a(48), a(49), -a(4), low},
                                                        {-a(2), lug, a(65), a(64)},   {-a(2), lug, -a(64), -a(65)}};
        std::vector<simplified::PlateLoop> pieces = simplified::SplitPlate(feet.g[k], feet.r[k], -1, notches);
        if (pieces.empty()) continue;
        auto area = [](const std::vector<std::pair<double, double>>& c) {
            double twice = 0;
            for (size_t i = 0; i < c.size(); ++i) {
                const auto &u = c[i], &w = c[(i + 1) % c.size()];
                twice += u.first * w.second - w.first * u.second;
            }
            return std::fabs(twice);
        };
        std::sort(pieces.begin(), pieces.end(),
                  [&](const auto& u, const auto& w) { return area(u.corners) > area(w.corners); });
        feet.g[k] = pieces[0].corners;
        feet.r[k] = pieces[0].r;
        feet.more[k].assign(pieces.begin() + 1, pieces.end());
    }
    for (size_t k = 0; k < 4; ++k) {
        fitFootFillets(feet.g[k], feet.r[k]);
        for (auto& piece : feet.more[k]) fitFootFillets(piece.corners, piece.r);
    }
    return feet;
}

// Every foot outline: G1 to G4 and the pieces the lugs' notches cut them into.
std::vector<std::vector<std::pair<double, double>>> gh1FootPieces(const GH1Feet& feet) {
    std::vector<std::vector<std::pair<double, double>>> outlines(std::begin(feet.g), std::end(feet.g));
    for (const auto& pieces : feet.more)
        for (const auto& piece : pieces) outlines.push_back(piece.corners);
    return outlines;
}

// Plate holes across the octagon's corner cuts notch the plates: the foot plates fill the square's
// corners beyond the cuts (at the plates' top face in the family's sets), and each hole is bored
// on through the foot plates it runs into; a hole wholly beyond a cut bores the foot plates alone.
// A hole must stay inside the square and clear of the foot plates' edges where it crosses them
// (touching one would leave a wall of no width).
bool gh1HolesNotchPlates(const Values& a, bool v04) {
    if (v04) return false;
    const double r = a(11) / 2;
    const std::vector<build3d::Planar> centres = gh1HoleCentres(a);
    if (!Gh1HolesAcrossCuts(centres, a(18) / 2, gh1CutEnd(a), a(11))) return false;
    for (const auto& piece : gh1FootPieces(gh1FeetOutlines(a)))
        for (const build3d::Planar& c : centres)
            if (build3d::HoleMeetsOutline(planarOf(piece), c, r) == build3d::HoleIn::Touching) return false;
    return true;
}

// The wedges R1 and R2 are triangles in the plane of the upper foot plates' underside; how wide
// each is at its thinnest (twice its area over its longest side).
double gh1WedgeThickness(const Values& a, size_t which) {
    const double lug = a(5) - a(4) - a(64) - a(2);
    const std::pair<double, double> t[2][3] = {{{-a(50), a(40) - a(36)}, {-a(2), -a(64)}, {lug, -a(64)}},
                                               {{lug, -a(65)}, {-a(2), -a(65)}, {-a(18) / 2, -a(66)}}};
    const auto& [p, q, r] = t[which];
    const double area2 =
        std::fabs((q.first - p.first) * (r.second - p.second) - (r.first - p.first) * (q.second - p.second));
    const double longest = std::max({std::hypot(q.first - p.first, q.second - p.second),
                                     std::hypot(r.first - q.first, r.second - q.second),
                                     std::hypot(p.first - r.first, p.second - r.second)});
    return longest > 0 ? area2 / longest : 0;
}
// The model's largest coordinate: its left end, its foot face, its top face or its depth.
double gh1Reach(const Values& a) { return std::max({a(2), a(3), a(4), a(5) - a(4), a(28) + 2 * a(12)}); }

using Outline2 = std::vector<std::pair<double, double>>;
// Block B3 between the foot plates G3 and G4: from its bottom -V(43), V(57) either side, its sides
// slant to V(67)/2 at -V(66) and rise to the square's side. A level -V(66) at or below the bottom
// sets the slanted parts below it, where they run back over the block: the block is then the part
// between its bottom and the square, V(67)/2 either side.
Outline2 gh1B3Outline(const Values& a) {
    const double h = a(18) / 2;
    if (a(57) >= a(34) - kKernelTolerance && a(48) >= a(58) / 2 - kKernelTolerance)
        return {{a(58) / 2, -a(34)}, {-a(58) / 2, -a(34)}, {-a(58) / 2, -h}, {a(58) / 2, -h}};
    return {{a(48), -a(34)},  {-a(48), -a(34)}, {-a(58) / 2, -a(57)},
            {-a(58) / 2, -h}, {a(58) / 2, -h},  {a(58) / 2, -a(57)}};
}
// How far from the mid plane the blocks B3 and B6 reach on one side (above it or below it): to
// V(17)/2, or, where the foot plates there stand beyond the housing's faces V(37)/2 and that falls
// short of the plates' face nearer the mid plane, on up to that face. Beyond the housing the
// blocks alone carry those plates.
double gh1BlocksReach(const Values& a, bool above) {
    const double plates = above ? a(29) / 2 + a(27) - a(23) : a(29) / 2;
    const bool beyond = plates > a(28) / 2 + kKernelTolerance;
    return beyond && a(8) / 2 < plates ? plates : a(8) / 2;
}
// Whether two sides share a point: they cross, or an end of one lies within the kernel's
// tolerance of the other.
bool sidesMeet(std::pair<double, double> u, std::pair<double, double> v, std::pair<double, double> s,
               std::pair<double, double> t) {
    auto distance = [](std::pair<double, double> o, std::pair<double, double> a, std::pair<double, double> b) {
        const double dx = b.first - a.first, dy = b.second - a.second, l2 = dx * dx + dy * dy;
        const double f =
            l2 > 0 ? std::clamp(((o.first - a.first) * dx + (o.second - a.second) * dy) / l2, 0.0, 1.0) : 0.0;
        return std::hypot(o.first - a.first - f * dx, o.second - a.second - f * dy);
    };
    auto cross = [](std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> o) {
        return (b.first - a.first) * (o.second - a.second) - (b.second - a.second) * (o.first - a.first);
    };
    const double d1 = cross(u, v, s), d2 = cross(u, v, t), d3 = cross(s, t, u), d4 = cross(s, t, v);
    if (((d1 < 0 && d2 > 0) || (d1 > 0 && d2 < 0)) && ((d3 < 0 && d4 > 0) || (d3 > 0 && d4 < 0))) return true;
    return std::min({distance(s, u, v), distance(t, u, v), distance(u, s, t), distance(v, s, t)}) <= kKernelTolerance;
}

// Whether two closed outlines in one plane share a point: an edge of one meets an edge of the
// other, or one lies within the other (at the kernel's tolerance).
bool outlinesMeet(const Outline2& p, const Outline2& q) {
    auto within = [](const Outline2& outline, std::pair<double, double> o) {
        bool in = false;
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const auto& [xi, yi] = outline[i];
            const auto& [xj, yj] = outline[j];
            if ((yi > o.second) != (yj > o.second) && o.first < xi + (o.second - yi) * (xj - xi) / (yj - yi)) in = !in;
        }
        return in;
    };
    if (p.empty() || q.empty()) return false;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = 0; j < q.size(); ++j)
            if (sidesMeet(p[i], p[(i + 1) % p.size()], q[j], q[(j + 1) % q.size()])) return true;
    return within(p, q.front()) || within(q, p.front());
}

// A foot outline that the lugs' notches do not cut into pieces and that the loops it runs back
// through do not explain (it is the outline the values place) fails where two of its sides meet or
// where it turns back on itself: the values that place those sides' corners are the ones to name.
void requireGh1FootNamed(const GH1Feet& feet, size_t k) {
    const auto& p = feet.raw[k];
    const size_t n = p.size();
    if (!feet.more[k].empty() || feet.g[k] != p || n != kGh1FootPlaced[k].size()) return;
    std::vector<XY> points;
    for (auto [x, y] : p) points.push_back({x, y});
    if (!OutlineFault(points)) return;
    auto meet = [&](size_t i, size_t j) { return sidesMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]); };
    auto placedBy = [&](std::initializer_list<size_t> corners) {
        std::vector<int> ks;
        for (size_t c : corners)
            for (int kv : kGh1FootPlaced[k][c % n])
                if (std::find(ks.begin(), ks.end(), kv) == ks.end()) ks.push_back(kv);
        std::sort(ks.begin(), ks.end());
        std::string names;
        for (size_t i = 0; i < ks.size(); ++i) {
            if (i > 0) names += i + 1 == ks.size() ? " and " : ", ";
            names += "V(" + std::to_string(ks[i]) + ")";
        }
        return names;
    };
    auto side = [&](size_t i) {
        // (+ 0.0: a corner at -0 is written as 0.)
        const auto &u = p[i], &w = p[(i + 1) % n];
        return "side from (" + Num(u.first + 0.0) + ", " + Num(u.second + 0.0) + ") to (" + Num(w.first + 0.0) + ", " +
               Num(w.second + 0.0) + "), placed by " + placedBy({i, i + 1});
    };
    const std::string plate = "the foot plate G" + std::to_string(k + 1) + "'s ";
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (!meet(i, j)) continue;
            Refuse("IVTUGH1KT_SOLID11",
                   plate + side(i) + ", meets its " + side(j) + ": the outline crosses itself and bounds no plate");
        }
}

void checkGh1Solid11Domain(const Values& a, bool v04) {
    checkGh1Plate(a, v04);
    checkGh1FootFillets(a);
    // Solids a value alone makes thick: thinner than the model's file holds, they come out flat (the
    // ribs at 0 with the kernel's message that their outline is not planar).
    for (auto [name, value] : {std::pair{"the ribs' width V(30)", a(21)},
                               {"the spigots' height V(21)", a(12)},
                               {"the front plate's thickness V(51)", a(42)},
                               {"block B4's height V(54)", a(45)},
                               {"block B4's width V(56)", a(47)},
                               {"block B5's depth V(68)", a(59)},
                               {"block B1's depth V(70)", a(61)}})
        RequireThickness("IVTUGH1KT_SOLID11", name, value, "depth with its spigots V(37) + 2 V(21)", a(28) + 2 * a(12));
    checkGh1Shift("rib spacing V(28)", a(19));
    checkGh1Shift("rib spacing V(29)", a(20));
    checkGh1Shift("rib spacing V(31)", a(22));
    checkGh1Shift("foot plate level distance V(38) + V(36)", a(29) + a(27));
    checkGh1Shift("block distance V(17)/2 + V(64)", a(8) / 2 + a(55));
    checkGh1Shift("block distance V(69) + (V(16) - V(69))/2", a(60) + (a(7) - a(60)) / 2);
    checkGh1Shift("block distance V(55) - V(53)", a(46) - a(44));
    if (a(29) / 2 - a(54) > 0) checkGh1Shift("wedge distance V(38)/2 + V(63)", a(29) / 2 + a(54));
    if (a(2) == a(50))
        Refuse("IVTUGH1KT_SOLID11", "the foot edge V(11) = " + Num(a(2)) +
                                        " equals the housing face V(59): "
                                        "block B2's slanted edge has no run");
    RequireGh1FeetOutlines(a);
}

}  // namespace

void RequireGh1Plates(const Values& a, std::string_view variant) { checkGh1Plate(a, variant == "04"); }

void RefuseGh1Solid11Size(const Values& a, std::string_view variant) { checkGh1Solid11Domain(a, variant == "04"); }

// The foot outlines bound faces: an outline whose two loops both hold plate (a cone's end V(75)
// above the plates' top) leaves the kernel no face.
void RequireGh1FeetOutlines(const Values& a) {
    // The plates' sides running the way the outline goes first, as the detailed model checks them.
    checkGh1FootFillets(a);
    const Values V = Gh1Solid11Values(a);
    const GH1Feet feet = gh1FeetOutlines(a);
    for (size_t k = 0; k < 4; ++k) requireGh1FootNamed(feet, k);
    std::vector<std::vector<std::pair<double, double>>> outlines(std::begin(feet.g), std::end(feet.g));
    for (const auto& pieces : feet.more)
        for (const auto& piece : pieces) outlines.push_back(piece.corners);
    for (const auto& g : outlines)
        simplified::RequireOutline("IVTUGH1KT_SOLID11",
                                   SizedBy(V, "the foot plate", {11, 13, 14, 25, 27, 32, 36, 37, 38, 45, 49,
                                                                 52, 57, 58, 59, 60, 66, 67, 73, 74, 75}),
                                   g);
}

// One lug: a rectangle in the plane through R = point + (x, y, z) normal to y, extruded along -y
// by the depth and turned about the z line through R; mode 1 with a hole of diameter d, mode 2
// also with a red taper part in it.
int32_t IVTUGH1KT_SOLID11_SUB1(int32_t* point, int32_t* mode, double* turn, double* x, double* y, double* z, double* e1,
                               double* e2, double* e3, double* e4, double* depth, double* d) {
    const int32_t down = build3d::direction({0, -1, 0});
    const Vec r{*x, *y, *z};
    const int32_t R = build3d::at(*point, r);
    auto around = [&](double dx, double dz) { return build3d::at(*point, {r.x + dx, r.y, r.z + dz}); };
    const int32_t rect =
        build3d::polygonGroup({around(*e1, -*e3), around(-*e2, -*e3), around(-*e2, *e4), around(*e1, *e4)});
    const int32_t outer = contourOf(rect);
    const int32_t place = build3d::placement(*point, r, {0, 1, 0}, {1, 0, 0});
    // A hole inside the lug is a hole of its face; one over the lug's edge notches it, bored
    // through the lug from beyond both its faces. The lug spans -e2..e1 and -e3..e4 about the hole
    // (either way round).
    auto holds = [&](double from, double to) {
        return std::min(from, to) < -*d / 2 - kKernelTolerance && std::max(from, to) > *d / 2 + kKernelTolerance;
    };
    const bool inside = holds(-*e2, *e1) && holds(-*e3, *e4);
    std::vector<int32_t> holes;
    if (*mode > 0 && inside) holes.push_back(build3d::contour({build3d::circle(*d / 2, place, 0)}));
    int32_t solid = extrudeAlong(build3d::surface(outer, holes), down, *depth);
    if (*mode > 0 && !inside) {
        const int32_t above = build3d::placement(*point, {r.x, r.y + simplified::kBeyond, r.z}, {0, 1, 0}, {1, 0, 0});
        int32_t bore = extrudeAlong(build3d::surface(build3d::contour({build3d::circle(*d / 2, above, 0)})), down,
                                    *depth + 2 * simplified::kBeyond);
        solid = DIFFERENCE_SLD(&solid, &bore, &cad);
    }
    build3d::rotate(solid, R, *turn, 0, 0);
    std::vector<Built> parts{{"lug", solid}};
    if (*mode == 2) {
        // The taper part fills the hole through the lug's depth; a lug standing the other way (a
        // negative depth) has it start at the lug's far face, so that it runs back to R.
        double inner = kRedRingInner * *d, angle = 45, length = std::fabs(*depth);
        int32_t at = *depth < 0 ? build3d::at(*point, {r.x - length, r.y, r.z}) : R;
        const int32_t taper = SLD_TAPER_RED(&at, d, &inner, &length, &angle);
        build3d::rotate(taper, R, *turn >= 90 ? *turn - 90 : *turn + 270, 0, 0);
        parts.push_back({"taper part", taper});
    }
    return simplified::gatherAll("IVTUGH1KT_SOLID11_SUB1", parts);
}

// One rib (kind 2 as the model passes it): on a face (side 1 up, 2 down: a bar along x turned
// about z; sides 3 and 4: a slanted plate in the plane z + width/2, extruded down by the width).
int32_t IVTUGH1KT_SOLID11_SUB2(int32_t* point, int32_t* side, int32_t* kind, double* x, double* y, double* z,
                               double* length, double* width, double* height, double* turn, double* slant, double*) {
    const int32_t dir = build3d::direction({0, 0, *side == 1 ? 1.0 : -1.0});
    const int32_t R = build3d::at(*point, {*x, *y, *z});
    auto at = [&](double px, double py, double pz) { return build3d::at(*point, {px, py, pz}); };
    const bool two = *kind == 2;
    std::vector<int32_t> corners;
    double depth = *height;
    if (*side == 1 || *side == 2) {
        const double x0 = two ? *x : *x - *length / 2, x1 = two ? *x + *length : *x + *length / 2;
        corners = {at(x1, *y + *width / 2, *z), at(x1, *y - *width / 2, *z), at(x0, *y - *width / 2, *z),
                   at(x0, *y + *width / 2, *z)};
    } else {
        const double zp = *z + *width / 2, yp = *side == 4 ? *y + *height : *y - *height;
        if (two)
            corners = {at(*x - *length, *y, zp), at(*x - *length + *slant, yp, zp), at(*x, yp, zp), at(*x, *y, zp)};
        else
            corners = {at(*x + *length / 2, *y, zp), at(*x + *length / 2 - *slant, yp, zp),
                       at(*x - *length / 2, yp, zp), at(*x - *length / 2, *y, zp)};
        depth = *width;
    }
    const int32_t solid = extrudeAlong(build3d::polygonSurface(corners), dir, depth);
    build3d::rotate(solid, R, *turn, 0, 0);
    return simplified::gatherAll("IVTUGH1KT_SOLID11_SUB2", {{"rib", solid}});
}

int32_t IVTUGH1KT_SOLID11(int32_t* point, const Values& a, const std::string& style1, const std::string& style2,
                          std::string_view variant, std::string_view position) {
    const bool v04 = variant == "04";
    checkGh1Solid11Domain(a, v04);
    const int32_t D1 = build3d::direction({0, 0, -1}), D2 = build3d::direction({0, 1, 0}),
                  D3 = build3d::direction({1, 0, 0}), D4 = build3d::direction({0, -1, 0}),
                  D5 = build3d::direction({0, 0, 1}), D6 = build3d::direction({-1, 0, 0});
    const double zM = -a(28) / 2, zT = zM + a(29) / 2 + a(27), xS = (a(18) - a(58)) / 2 - a(50);
    const double c = std::cos(kQuarter), s = std::sin(kQuarter), h = a(18) / 2, cut = gh1CutEnd(a);
    const int32_t P1 = build3d::at(*point, {0, 0, 0}), PM = build3d::at(*point, {0, 0, zM});
    auto P = [&](double x, double y, double z) { return build3d::at(P1, {x, y, z}); };

    // The front plate, the middle block, the top plate and the side block.
    std::vector<int32_t> front{P(a(3), a(36) - a(40), zM + a(35) / 2), P(a(3), a(38) - a(40), zM + a(35) / 2),
                               P(a(3), -a(40), zM + a(37) / 2)};
    if (v04)
        for (auto [y, z] : {std::pair{-a(40), a(68) / 2},
                            {a(69) - a(40), a(67) / 2},
                            {a(69) - a(40), -a(67) / 2},
                            {-a(40), -a(68) / 2}})
            front.push_back(P(a(3), y, zM + z));
    for (auto [y, z] : {std::pair{-a(40), -a(37) / 2}, {a(38) - a(40), -a(35) / 2}, {a(36) - a(40), -a(35) / 2}})
        front.push_back(P(a(3), y, zM + z));
    const std::vector<double> frontRadii =
        v04 ? cornersOf(10, a(39), {2, 3, 4, 5, 7, 9, 0}) : cornersOf(6, a(39), {2, 3, 5, 0});
    const std::vector<int32_t> middle{P(a(3) - a(42), a(30), zM + a(26) / 2), P(a(3) - a(42), -a(31), zM + a(26) / 2),
                                      P(xS, -a(31), zM + a(26) / 2), P(xS, a(30), zM + a(26) / 2)};
    std::vector<int32_t> plate;
    if (v04)
        plate = {P(h, h, 0), P(h, -h, 0), P(-h, -h, 0), P(-h, h, 0)};
    else
        plate = {P(cut, h, 0),   P(h, cut, 0),   P(h, -cut, 0), P(cut, -h, 0),
                 P(-cut, -h, 0), P(-h, -cut, 0), P(-h, cut, 0), P(-cut, h, 0)};
    // The plate holes on the bolt circle, each with the points above and beside it, turned by
    // quarter turns about the z axis.
    int32_t H[4][3] = {
        {P(c * a(9) / 2, s * a(9) / 2, 0), P(c * a(9) / 2, s * a(9) / 2, 1), P(c * a(9) / 2, s * a(9) / 2 + 1, 0)}};
    for (int k = 1; k < 4; ++k)
        for (int j = 0; j < 3; ++j) H[k][j] = build3d::rotated(H[k - 1][j], P1, 90, 0, 0);
    const std::vector<int32_t> sideBlock{P(xS, a(30), zM + a(26) / 2), P(xS, -a(31), zM + a(26) / 2),
                                         P(xS, -a(31), zM - a(26) / 2), P(xS, a(30), zM - a(26) / 2)};

    // The foot outlines at z = zT.
    auto T = [&](double x, double y) { return P(x, y, zT); };
    const GH1Feet feet = gh1FeetOutlines(a);
    const double lug = a(5) - a(4) - a(64) - a(2), inner = a(65) - a(66) - a(48);
    std::vector<int32_t> G[4];
    for (int k = 0; k < 4; ++k)
        for (auto [x, y] : feet.g[k]) G[k].push_back(T(x, y));
    const std::vector<int32_t>&G1 = G[0], &G2 = G[1], &G3 = G[2], &G4 = G[3];
    const double zW = zM + a(29) / 2, zB = zM + a(26) / 2, zH = zM + a(8) / 2;
    const std::vector<int32_t> R1{P(-a(50), a(40) - a(36), zW), P(-a(2), -a(64), zW), P(lug, -a(64), zW)};
    const std::vector<int32_t> R2{P(lug, -a(65), zW), P(-a(2), -a(65), zW), P(-h, -a(66), zW)};
    const double xB1 = -(a(2) + 2 * a(50)) / 3;
    const std::vector<int32_t> B1{P(-a(50), a(62), zB), P(xB1, a(62), zB), P(xB1, a(65), zB), P(-a(50), a(65), zB)};
    const double yB2 = (a(36) - a(40)) - (a(53) - a(50)) * (a(36) - a(40) - a(64)) / (a(2) - a(50));
    const std::vector<int32_t> B2{P(-a(50), a(65), zW), P(-a(53), a(65), zW), P(-a(53), yB2, zW),
                                  P(-a(50), a(36) - a(40), zW)};
    const std::vector<int32_t> B3 = [&] {
        std::vector<int32_t> corners;
        for (auto [x, y] : gh1B3Outline(a)) corners.push_back(P(x, y, zH));
        return corners;
    }();
    const double z4 = zM + a(7) / 2, x4 = a(3) - a(42);
    const std::vector<int32_t> B4{P(x4 - a(47), a(46) - a(40), z4), P(x4, a(46) - a(40), z4),
                                  P(x4, a(45) + a(46) - a(40), z4), P(x4 - a(47), a(45) + a(46) - a(40), z4)};
    const double z5 = zM + a(59) / 2;
    // Block B5 runs from x = V(60) to the middle section's end V(12) - V(51): where the two meet it
    // has no width, and the model goes without it.
    // So does it where its lower edge y = -V(43) meets its upper one V(52) - V(49): it has no height.
    const bool b5Narrow = !(std::fabs(x4 - a(51)) > kKernelTolerance),
               b5Low = !(std::fabs(a(43) - a(40) + a(34)) > kKernelTolerance), b5Flat = b5Narrow || b5Low;
    // Block B2 runs from the housing face V(59) to x = -V(62): where the two meet it has no width,
    // and the model goes without it.
    const bool b2Flat = !(std::fabs(a(53) - a(50)) > kKernelTolerance);
    const std::vector<int32_t> B5{P(a(51), -a(34), z5), P(x4, -a(34), z5), P(x4, a(43) - a(40), z5),
                                  P(a(51), a(43) - a(40), z5)};
    const std::vector<int32_t> B6{P(inner, h, zH), P(-inner, h, zH), P(a(48), a(24), zH), P(-a(48), a(24), zH)};
    // Block B6 stands from the centre section's side V(27)/2 to the top face between the lugs V(33):
    // where the two meet it has no height, and the model goes without it.
    const bool b6Flat = !(std::fabs(a(24) - h) > kKernelTolerance);

    // The profiles, the circles and the planar areas.
    const int32_t F = filletedOutline(front, frontRadii);
    const int32_t M = build3d::polygonGroup(middle);
    const int32_t Tp =
        v04 ? filletedOutline(plate, std::vector<double>(4, 3 * (a(16) - a(18)) / 8)) : build3d::polygonGroup(plate);
    const int32_t S = build3d::polygonGroup(sideBlock);
    // Each corner's radius in the order filletedOutline takes them: the corner after each line.
    auto lineRadii = [](const std::vector<double>& atCorner) {
        std::vector<double> radii(atCorner.size(), 0.0);
        for (size_t i = 0; i < atCorner.size(); ++i) radii[(i + atCorner.size() - 1) % atCorner.size()] = atCorner[i];
        return radii;
    };
    const int32_t g1 = build3d::polygonGroup(G1), g2 = filletedOutline(G2, lineRadii(feet.r[1]));
    const int32_t g3 = filletedOutline(G3, lineRadii(feet.r[2]));
    const int32_t g4 = filletedOutline(G4, lineRadii(feet.r[3]));
    // A wedge's triangle of next to no area is not made (the kernel finds no plane in it).
    bool wedgeThin[2];
    for (size_t i : {0u, 1u}) wedgeThin[i] = gh1WedgeThickness(a, i) <= kWedgeShare * gh1Reach(a);
    std::vector<int32_t> blocks;
    for (const auto* outline : {&R1, &R2, &B1, &B2, &B3, &B4, &B5, &B6})
        blocks.push_back(outline == &R1 && wedgeThin[0]   ? 0
                         : outline == &R2 && wedgeThin[1] ? 0
                         : outline == &B2 && b2Flat       ? 0
                         : outline == &B5 && b5Flat       ? 0
                         : outline == &B6 && b6Flat       ? 0
                                                          : build3d::polygonGroup(*outline));
    int32_t holeCircles[4];
    for (int k = 0; k < 4; ++k) {
        int32_t pl = A2P_3_PNT(&H[k][0], &H[k][1], &H[k][2], &cad);
        holeCircles[k] = build3d::circle(a(11) / 2, pl, 0);
    }
    const int32_t spigotCircle = build3d::circle(a(10) / 2, build3d::placement(P1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}), 0);
    const int32_t boreCircle =
        build3d::circle(a(32) / 2, build3d::placement(P1, {xS, -a(33), zM}, {1, 0, 0}, {0, 1, 0}), 0);

    const int32_t cF = contourOf(F), cM = contourOf(M), cT = contourOf(Tp), cSpigot = contourOf(spigotCircle);
    const int32_t cS = contourOf(S), cG1 = contourOf(g1), cG2 = contourOf(g2), cG3 = contourOf(g3), cG4 = contourOf(g4);
    std::vector<int32_t> cBlocks;
    for (int32_t b : blocks) cBlocks.push_back(b != 0 ? contourOf(b) : 0);
    std::vector<int32_t> cHoles;
    for (int32_t circle : holeCircles) cHoles.push_back(contourOf(circle));
    const int32_t cBore = contourOf(boreCircle);
    int32_t boreCopyFrom = cBore;
    const int32_t cBoreCopy = DUP_ENT(&boreCopyFrom, &cad);

    const int32_t sF = build3d::surface(cF), sM = build3d::surface(cM);
    build3d::surface(cT);
    // Holes across the corner cuts are bored through the plates and the foot plates beyond the cuts
    // once they are solids; holes inside the plates are holes of their faces.
    const bool notched = !holesInsidePlates(a, v04);
    const std::vector<int32_t> faceHoles = notched ? std::vector<int32_t>{} : cHoles;
    const int32_t sTop = build3d::surface(cT, faceHoles), sBottom = build3d::surface(cT, faceHoles);
    const int32_t sSpigot = build3d::surface(cSpigot), sS = build3d::surface(cS, {cBore});
    const int32_t sBore = build3d::surface(cBoreCopy);
    const int32_t sG[4] = {build3d::surface(cG1), build3d::surface(cG2), build3d::surface(cG3), build3d::surface(cG4)};
    std::vector<int32_t> sBlocks;
    for (int32_t cb : cBlocks) sBlocks.push_back(cb != 0 ? build3d::surface(cb) : 0);

    // Each piece named with the values it is built from, for the message of a piece the kernel did
    // not build; a lug or rib its own routine could not build is named so too.
    const Values V = Gh1Solid11Values(a);
    auto sized = [&](const char* name, std::initializer_list<int32_t> ks) { return SizedBy(V, name, ks); };
    auto named = [&](const char* name, std::initializer_list<int32_t> ks, const std::function<int32_t()>& build) {
        try {
            return build();
        } catch (const PartFault& f) {
            throw PartFault("IVTUGH1KT_SOLID11: the " + sized(name, ks) + " was not built (" + f.what() + ")");
        }
    };
    const std::initializer_list<int32_t> kPlate = {18, 20, 25, 27, 35, 37}, kTaper = {18, 20, 81},
                                         kSpigot = {19, 21, 37}, kFoot = {11, 13, 14, 25, 27, 32, 36, 37, 38, 45, 49,
                                                                          52, 57, 58, 59, 60, 66, 67, 73, 74, 75},
                                         kWedge = {11, 13, 14, 27, 37, 38, 45, 49, 59, 63, 73, 74, 75},
                                         kB3 = {17, 27, 37, 43, 57, 64, 66, 67}, kB6 = {17, 27, 33, 37, 57, 64, 74, 75},
                                         kB4 = {12, 16, 37, 49, 51, 53, 54, 55, 56, 69},
                                         kRib = {12, 27, 28, 29, 30, 31, 33, 34, 35,
                                                 37, 39, 40, 51, 58, 59, 60, 65, 72},
                                         kLug = {11, 13, 14, 17, 20, 22, 23, 32, 36, 37, 38, 57, 58, 63, 73, 74};
    std::vector<Built> list;
    build3d::surfaceStyle(style1);
    const double plateDepth = (a(28) - a(26)) / 2;
    list.push_back(
        {sized("front plate", {12, 37, 44, 45, 46, 47, 48, 49, 51, 76, 77, 78}), extrudeAlong(sF, D6, a(42))});
    list.push_back(
        {sized("middle block", {12, 27, 35, 37, 39, 40, 51, 59, 67}), extrudeAlong(sM, D1, a(28) - 2 * plateDepth)});
    // A plate hole bored through a solid from the level top down by the depth, about each centre.
    const std::vector<build3d::Planar> holeCentres = gh1HoleCentres(a);
    auto bored = [&](int32_t solid, const std::vector<build3d::Planar>& centres, double top, double depth) {
        for (const build3d::Planar& c : centres) {
            const int32_t at = build3d::placement(P1, {c.u, c.v, top + simplified::kBeyond}, {0, 0, 1}, {1, 0, 0});
            int32_t bore = extrudeAlong(build3d::surface(build3d::contour({build3d::circle(a(11) / 2, at, 0)})), D1,
                                        depth + 2 * simplified::kBeyond);
            solid = DIFFERENCE_SLD(&solid, &bore, &cad);
        }
        return solid;
    };
    auto holesAcross = [&](const std::vector<std::pair<double, double>>& outline) {
        std::vector<build3d::Planar> across;
        if (!notched) return across;
        for (const build3d::Planar& c : holeCentres)
            if (const build3d::HoleIn in = build3d::HoleMeetsOutline(planarOf(outline), c, a(11) / 2);
                in == build3d::HoleIn::Across || in == build3d::HoleIn::Inside)
                across.push_back(c);
        return across;
    };
    // The core block as thick as the housing leaves the plates beside it no depth: the model goes
    // without them, the core's faces lying in the housing's.
    if (plateDepth <= kWedgeShare * gh1Reach(a)) {
        build3d::optionalPiece("the top and bottom plates", "their depth (V(37) - V(35))/2 = " + Num(plateDepth),
                               [] { return 0; });
    } else {
        int32_t top = extrudeAlong(sTop, D1, plateDepth);
        if (notched) top = named("top plate", kPlate, [&] { return bored(top, holeCentres, 0, plateDepth); });
        list.push_back({sized("top plate", kPlate), top});
        int32_t bottom = extrudeAlong(sBottom, D1, plateDepth);
        if (notched) bottom = named("bottom plate", kPlate, [&] { return bored(bottom, holeCentres, 0, plateDepth); });
        build3d::rotate(bottom, PM, 0, 180, 0);
        list.push_back({sized("bottom plate", kPlate), bottom});
    }

    double K = kRedRingInner * a(11), d = a(11), length = a(70), angle = 45;
    auto plateTaper = [&](int32_t at) {
        const int32_t taper = SLD_TAPER_RED(&at, &d, &K, &length, &angle);
        build3d::rotate(taper, at, 0, 0, 90);
        return taper;
    };
    if (oneOf(position, {"7VH", "7V ", " 8 "}))
        for (auto& hole : H) list.push_back({sized("top plate taper part", kTaper), plateTaper(hole[0])});
    if (oneOf(position, {"7VH", "7H ", " 8 "}))
        for (auto& hole : H) {
            const int32_t taper = plateTaper(hole[0]);
            build3d::rotate(taper, PM, 0, 180, 0);
            list.push_back({sized("bottom plate taper part", kTaper), taper});
        }

    build3d::surfaceStyle(style1);
    const int32_t spigot = extrudeAlong(sSpigot, D5, a(12));
    list.push_back({sized("spigot", kSpigot), spigot});
    list.push_back({sized("lower spigot", kSpigot), build3d::rotated(spigot, PM, 0, 180, 0)});
    list.push_back(
        {sized("side block", {27, 35, 37, 39, 40, 41, 42, 59, 67}), extrudeAlong(sS, D6, (a(18) - a(58)) / 2)});
    build3d::surfaceStyle(style2);
    list.push_back({sized("bore disc", {27, 37, 41, 42, 59, 67}), extrudeAlong(sBore, D6, (a(18) - a(58)) / 2)});

    // The ribs and their copies.
    build3d::surfaceStyle(style1);
    const double rise = a(25) - a(26) / 2;
    struct Rib {
        int32_t side;
        double x, y, z, length, height, turn, slant;
        int32_t along, back;
        double spacing;
        bool stacked;
    };
    const Rib ribs[] = {
        {1, 0, h, zB, a(24) - h, rise, 90, 0, D3, D6, a(19), false},
        {2, 0, h, zM - a(26) / 2, a(24) - h, rise, 90, 0, D3, D6, a(19), false},
        {1, -h, 0, zB, a(50) - h, rise, 180, 0, D2, D4, a(20), false},
        {2, -h, 0, zM - a(26) / 2, a(50) - h, rise, 180, 0, D2, D4, a(20), false},
        {1, 0, -h, zB, a(56) - h, rise, 270, 0, D3, D6, a(19), false},
        {2, 0, -h, zM - a(26) / 2, a(56) - h, rise, 270, 0, D3, D6, a(19), false},
        {4, x4, a(30), zM, a(50) + x4, a(24) - a(30), 0, a(50) - a(49), D1, D5, a(22), true},
        {3, a(51), -a(31), zM, a(51) + a(50), a(63) - a(31), 0, a(50) - a(49), D1, D5, a(22), true},
    };
    // The ribs of each row stand as high as its faces lie apart: where they lie at one level the
    // row has no height, and the model goes without it.
    const char* const heights[] = {"V(34) - V(35)/2", "V(34) - V(35)/2", "V(34) - V(35)/2", "V(34) - V(35)/2",
                                   "V(34) - V(35)/2", "V(34) - V(35)/2", "V(33) - V(39)",   "V(72) - V(40)"};
    // The ribs on the faces run from the centre section's sides V(27)/2 to the faces: a face at a side
    // leaves them no length, and the model goes without them.
    const char* const lengths[] = {"V(33) - V(27)/2", "V(33) - V(27)/2", "V(59) - V(27)/2",
                                   "V(59) - V(27)/2", "V(65) - V(27)/2", "V(65) - V(27)/2"};
    for (size_t i = 0; i < std::size(ribs); ++i) {
        Rib r = ribs[i];
        if (i < std::size(lengths) && std::fabs(r.length) <= kWedgeShare * gh1Reach(a)) {
            build3d::optionalPiece("a row of ribs and their copies",
                                   std::string("their length ") + lengths[i] + " = " + Num(r.length), [] { return 0; });
            continue;
        }
        if (std::fabs(r.height) <= kWedgeShare * gh1Reach(a)) {
            build3d::optionalPiece("a row of ribs and their copies",
                                   std::string("their height ") + heights[i] + " = " + Num(r.height), [] { return 0; });
            continue;
        }
        int32_t kind = 2, at = P1;
        double width = a(21), spare = 0;
        const int32_t rib = named("rib", kRib, [&] {
            return IVTUGH1KT_SOLID11_SUB2(&at, &r.side, &kind, &r.x, &r.y, &r.z, &r.length, &width, &r.height, &r.turn,
                                          &r.slant, &spare);
        });
        list.push_back({sized("rib", kRib), rib});
        if (r.stacked && i == 7) {
            // The -y horizontal ribs' copies V(31) and 2 V(31) below and above the mid plane stand on
            // what they meet: the middle block (V(35)/2 either side), the copy nearer the mid plane, or
            // where its outline crosses theirs, block B3, a wedge, a foot plate or block B5. A copy
            // that meets none of them would stand in the air, and the model goes without it.
            const double yp = r.y - r.height;
            const Outline2 profile{{r.x - r.length, r.y}, {r.x - r.length + r.slant, yp}, {r.x, yp}, {r.x, r.y}};
            struct Holder {
                Outline2 outline;
                double lo, hi;  // above the mid plane; the one below is its mirror image
                double loBelow, hiBelow;
            };
            const double lugRun = a(5) - a(4) - a(64) - a(2), x5 = a(3) - a(42);
            std::vector<Holder> holders{
                {gh1B3Outline(a), a(55), gh1BlocksReach(a, true), -gh1BlocksReach(a, false), -a(55)}};
            if (a(29) / 2 - a(54) > 0)
                for (size_t k : {0u, 1u})
                    if (!wedgeThin[k])
                        holders.push_back({k == 0 ? Outline2{{-a(50), a(40) - a(36)}, {-a(2), -a(64)}, {lugRun, -a(64)}}
                                                  : Outline2{{lugRun, -a(65)}, {-a(2), -a(65)}, {-h, -a(66)}},
                                           a(54), a(29) / 2, -a(29) / 2, -a(54)});
            const double footLo = a(29) / 2 + a(27) - a(23), footHi = a(29) / 2 + a(27);
            for (size_t k = 0; k < 4; ++k) {
                holders.push_back({feet.g[k], footLo, footHi, -a(29) / 2 - a(23), -a(29) / 2});
                for (const auto& piece : feet.more[k])
                    holders.push_back({piece.corners, footLo, footHi, -a(29) / 2 - a(23), -a(29) / 2});
            }
            if (!b5Flat)
                holders.push_back({{{a(51), -a(34)}, {x5, -a(34)}, {x5, a(43) - a(40)}, {a(51), a(43) - a(40)}},
                                   -a(59) / 2,
                                   a(59) / 2,
                                   -a(59) / 2,
                                   a(59) / 2});
            auto apart = [](double lo1, double hi1, double lo2, double hi2) {
                return lo1 > hi2 + kKernelTolerance || lo2 > hi1 + kKernelTolerance;
            };
            // held[0]: the copies below the mid plane, held[1] those above; inner one first.
            bool held[2][2];
            for (size_t up : {0u, 1u})
                for (size_t k : {0u, 1u}) {
                    const double at0 = (k + 1.0) * r.spacing, lo = at0 - width / 2, hi = at0 + width / 2;
                    bool on = !apart(lo, hi, -a(26) / 2, a(26) / 2) ||
                              (r.spacing <= width + kKernelTolerance && (k == 0 || held[up][0]));
                    for (const Holder& holder : holders)
                        if (!on && !apart(lo, hi, up ? holder.lo : -holder.hiBelow, up ? holder.hi : -holder.loBelow))
                            on = outlinesMeet(profile, holder.outline);
                    held[up][k] = on;
                }
            for (size_t k : {0u, 1u}) {
                if (held[0][k] && held[1][k]) continue;
                const std::string where = held[0][k]   ? " above the mid plane"
                                          : held[1][k] ? " below the mid plane"
                                                       : "";
                build3d::optionalPiece(
                    std::string(k == 0 ? "the inner copies of" : "the outer copies of") + " the -y horizontal ribs" +
                        where,
                    std::string("they stand ") +
                        (k == 0 ? "V(31) = " + Num(r.spacing) : "2 V(31) = " + Num(2 * r.spacing)) +
                        " from the mid plane, V(30) = " + Num(width) +
                        " wide, and meet neither the middle block V(35)/2 = " + Num(a(26) / 2) +
                        " nor the copies nearer the mid plane, block B3, the wedges, the foot plates or block B5",
                    [] { return 0; });
            }
            for (size_t up : {0u, 1u}) {
                const int32_t way = up ? r.back : r.along;
                if (held[up][0]) {
                    const int32_t c = copyAlong(rib, way, r.spacing);
                    list.push_back({sized("rib copy", kRib), c});
                    if (held[up][1]) list.push_back({sized("rib copy", kRib), copyAlong(c, way, r.spacing)});
                } else if (held[up][1]) {
                    list.push_back({sized("rib copy", kRib), copyAlong(rib, way, 2 * r.spacing)});
                }
            }
        } else if (r.stacked) {
            // The horizontal ribs' copies V(31) and 2 V(31) above and below the mid plane stand on the
            // middle block (V(35)/2 either side), the blocks B3 and B6 (V(17)/2) and, on the +y side,
            // the end flange (V(44)/2): a copy beyond them all would stand in the air, and the model
            // goes without it.
            const double reach = i == 6 ? std::max({a(26), a(8), a(35)}) / 2 : std::max(a(26), a(8)) / 2;
            auto meets = [&](double offset) { return offset - width / 2 <= reach + kKernelTolerance; };
            const bool inner = meets(r.spacing), outer = meets(2 * r.spacing);
            if (!outer)
                build3d::optionalPiece(
                    std::string(inner ? "the outer copies of " : "the copies of ") +
                        (i == 6 ? "the +y horizontal ribs" : "the -y horizontal ribs"),
                    std::string("they stand ") +
                        (inner ? "2 V(31) = " + Num(2 * r.spacing) : "V(31) = " + Num(r.spacing)) +
                        " from the mid plane, beyond the middle block V(35)/2 = " + Num(a(26) / 2) +
                        " and blocks B3 and B6 V(17)/2 = " + Num(a(8) / 2) +
                        (i == 6 ? ", and the end flange V(44)/2 = " + Num(a(35) / 2) : std::string()),
                    [] { return 0; });
            if (inner) {
                const int32_t c1 = copyAlong(rib, r.along, r.spacing);
                list.push_back({sized("rib copy", kRib), c1});
                if (outer) list.push_back({sized("rib copy", kRib), copyAlong(c1, r.along, r.spacing)});
                const int32_t c3 = copyAlong(rib, r.back, r.spacing);
                list.push_back({sized("rib copy", kRib), c3});
                if (outer) list.push_back({sized("rib copy", kRib), copyAlong(c3, r.back, r.spacing)});
            }
        } else {
            list.push_back({sized("rib copy", kRib), copyAlong(rib, r.along, r.spacing)});
            list.push_back({sized("rib copy", kRib), copyAlong(rib, r.back, r.spacing)});
        }
    }

    // The lugs: group A on the +y face, B on the -x side, C on the -y face.
    const int32_t modeA = position == " 8 " ? 2 : 0;
    const int32_t modeB = oneOf(position, {"1L ", "6L ", " 8 "}) ? 2 : 1;
    const int32_t modeC = oneOf(position, {"1U ", "6U ", " 8 "}) ? 2 : 1;
    const double upper3 = zH - (zT - a(23)), upper4 = zT - zH;
    const double lower3 = a(29) / 2 + a(27) - a(8) / 2, lower4 = a(8) / 2 - a(29) / 2 - a(27) + a(23);
    const double half = (a(64) - a(65)) / 2, yB = (a(64) + a(65)) / 2, zL = zM - a(8) / 2;
    struct Lug {
        int32_t mode;
        double turn, x, y, z, e1, e2, e3, e4;
    };
    const Lug lugs[] = {
        {modeA, 0, a(14), a(5) - a(4), zH, a(49) - a(14), a(14) - a(48), upper3, upper4},
        {modeA, 0, -a(13), a(5) - a(4), zH, a(13) - a(48), a(49) - a(13), upper3, upper4},
        {modeA, 0, -a(13), a(5) - a(4), zL, a(13) - a(48), a(49) - a(13), lower3, lower4},
        {modeA, 0, a(14), a(5) - a(4), zL, a(49) - a(14), a(14) - a(48), lower3, lower4},
        {modeB, 90, -a(2), yB, zH, half, half, a(8) / 2 - a(29) / 2, upper4},
        {modeB, 90, -a(2), -yB, zH, half, half, a(8) / 2 - a(54), upper4},
        {modeB, 90, -a(2), yB, zL, half, half, a(29) / 2 - a(8) / 2, a(8) / 2 - a(29) / 2 - a(27)},
        {modeB, 90, -a(2), -yB, zL, half, half, a(54) - a(8) / 2, a(8) / 2 - a(29) / 2 - a(27)},
        {modeC, 180, a(14), -a(4), zH, a(14) - a(48), a(49) - a(14), upper3, upper4},
        {modeC, 180, -a(13), -a(4), zH, a(49) - a(13), a(13) - a(48), upper3, upper4},
        {modeC, 180, -a(13), -a(4), zL, a(49) - a(13), a(13) - a(48), lower3, lower4},
        {modeC, 180, a(14), -a(4), zL, a(14) - a(48), a(49) - a(14), lower3, lower4},
    };
    // The lugs stand from the flange ring's edge V(73) to the top face V(14) - V(13): at one level
    // they have no depth, and the model goes without them.
    const double lugDepth = a(5) - a(4) - a(64);
    if (std::fabs(lugDepth) <= kWedgeShare * gh1Reach(a))
        build3d::optionalPiece("the twelve lugs",
                               "the flange ring's edge V(73) = " + Num(a(64)) +
                                   " lies at the top face V(14) - V(13) = " + Num(a(5) - a(4)),
                               [] { return 0; });
    else {
        // A taper part's 45-degree ends take (1 - 0.84) V(20) of its length: a lug no deeper leaves
        // it no length, and the lugs keep their holes without the taper parts.
        const double ends = (1 - kRedRingInner) * a(11);
        const bool tapersFit = std::fabs(lugDepth) > ends + kKernelTolerance;
        const bool tapered = modeA == 2 || modeB == 2 || modeC == 2;
        if (tapered && !tapersFit)
            build3d::optionalPiece("the lugs' taper parts",
                                   "the lugs' depth V(14) - V(13) - V(73) = " + Num(lugDepth) +
                                       " is not above their ends (1 - 0.84) V(20) = " + Num(ends),
                                   [] { return 0; });
        // A lug's hole lies V(17)/2 from the mid plane, at x = V(23) or -V(22) (group B: at the lug's
        // middle): one wholly off its lug (or only touching it) bores nothing, and its taper part
        // would stand in the air beside the lug, or in a foot plate with no hole. The lug goes
        // without both, with a note.
        static const char* const kLugNames[] = {"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "C1", "C2", "C3", "C4"};
        auto holeOff = [&](const Lug& l) {
            const double x0 = std::min(-l.e2, l.e1), x1 = std::max(-l.e2, l.e1);
            const double z0 = std::min(-l.e3, l.e4), z1 = std::max(-l.e3, l.e4);
            const double du = std::max({x0, 0.0, -x1}), dv = std::max({z0, 0.0, -z1});
            return std::hypot(du, dv) > a(11) / 2 - kKernelTolerance;
        };
        std::string offLugs;
        size_t off = 0;
        for (size_t i = 0; i < std::size(lugs); ++i)
            if (lugs[i].mode > 0 && holeOff(lugs[i])) {
                offLugs += (off++ == 0 ? "" : ", ") + std::string(kLugNames[i]);
            }
        if (off > 0)
            build3d::optionalPiece(
                off == std::size(lugs) ? std::string("the twelve lugs' holes and taper parts")
                                       : "the holes and taper parts of the lugs " + offLugs,
                "the holes V(20) = " + Num(a(11)) + " at V(17)/2 = " + Num(a(8) / 2) +
                    " from the mid plane and x = V(23) = " + Num(a(14)) + " or -V(22) = " + Num(-a(13)) +
                    " lie off those lugs (groups A and C span V(38)/2 + V(36) - V(32) = " +
                    Num(a(29) / 2 + a(27) - a(23)) + " to V(38)/2 + V(36) = " + Num(a(29) / 2 + a(27)) +
                    " from it and V(57) = " + Num(a(48)) + " to V(58) = " + Num(a(49)) +
                    " from the axis, group B from V(38)/2 = " + Num(a(29) / 2) + " or V(63) = " + Num(a(54)) + ")",
                [] { return 0; });
        for (Lug l : lugs) {
            if (l.mode > 0 && holeOff(l)) l.mode = 0;
            if (!tapersFit && l.mode == 2) l.mode = 1;
            build3d::surfaceStyle(style1);
            int32_t at = *point;
            double depth = lugDepth, d11 = a(11);
            list.push_back({sized("lug", kLug), named("lug", kLug, [&] {
                                return IVTUGH1KT_SOLID11_SUB1(&at, &l.mode, &l.turn, &l.x, &l.y, &l.z, &l.e1, &l.e2,
                                                              &l.e3, &l.e4, &depth, &d11);
                            })});
        }
    }

    // The foot plates and their lower copies, the wedges and the blocks.
    build3d::surfaceStyle(style1);
    for (size_t k = 0; k < 4; ++k) {
        int32_t foot = extrudeAlong(sG[k], D1, a(23));
        if (const auto across = holesAcross(feet.g[k]); !across.empty())
            foot = named("foot plate", kFoot, [&] { return bored(foot, across, zT, a(23)); });
        list.push_back({sized("foot plate", kFoot), foot});
        list.push_back({sized("lower foot plate", kFoot), copyAlong(foot, D1, a(29) + a(27))});
    }
    // The pieces a plate falls into where two lugs' notches meet, each built as its plate.
    for (const auto& pieces : feet.more)
        for (const auto& piece : pieces) {
            std::vector<int32_t> corners;
            for (auto [x, y] : piece.corners) corners.push_back(T(x, y));
            const int32_t profile = filletedOutline(corners, lineRadii(piece.r));
            int32_t foot = extrudeAlong(build3d::surface(contourOf(profile)), D1, a(23));
            if (const auto across = holesAcross(piece.corners); !across.empty())
                foot = named("foot plate piece", kFoot, [&] { return bored(foot, across, zT, a(23)); });
            list.push_back({sized("foot plate piece", kFoot), foot});
            list.push_back({sized("lower foot plate piece", kFoot), copyAlong(foot, D1, a(29) + a(27))});
        }
    const double wedge = a(29) / 2 - a(54);
    if (wedge > 0)
        for (size_t i : {0u, 1u}) {
            const double thinnest = gh1WedgeThickness(a, i);
            if (wedgeThin[i]) {
                // A wedge whose triangle has next to no area (its base, the lugs' depth V(14) -
                // V(13) - V(73), or its rise V(74) - V(75) next to 0) would be a sliver.
                const std::string rise = i == 0 ? "V(49) - V(45) + V(73) = " + Num(a(40) - a(36) + a(64))
                                                : "V(74) - V(75) = " + Num(a(65) - a(66));
                build3d::optionalPiece(
                    i == 0 ? "the wedges below the flange ring's edge V(73)" : "the wedges below the cone's edge V(74)",
                    "their triangle, V(14) - V(13) - V(73) = " + Num(a(5) - a(4) - a(64)) + " long and " + rise +
                        " high, is " + Num(thinnest) + " across at its thinnest",
                    [] { return 0; });
                continue;
            }
            const int32_t w = extrudeAlong(sBlocks[i], D1, wedge);
            list.push_back({sized("wedge", kWedge), w});
            list.push_back({sized("lower wedge", kWedge), copyAlong(w, D1, 2 * a(54) + wedge)});
        }
    list.push_back({sized("block B1", {11, 35, 37, 59, 70, 71, 74}), extrudeAlong(sBlocks[2], D1, a(61))});
    if (b2Flat)
        build3d::optionalPiece("block B2", "its width V(62) - V(59) = " + Num(a(53) - a(50)), [] { return 0; });
    else
        list.push_back({sized("block B2", {11, 37, 38, 45, 49, 59, 62, 73, 74}), extrudeAlong(sBlocks[3], D1, a(29))});
    // Blocks B3 and B6 and their lower copies: V(64) to V(17)/2 from the mid plane, or on to the foot
    // plates they alone carry beyond the housing's faces.
    const double reachUp = gh1BlocksReach(a, true), reachDown = gh1BlocksReach(a, false);
    const bool stretched = reachUp != a(8) / 2 || reachDown != a(8) / 2;
    auto slab = [&](const Outline2& outline, double top, double depth) {
        std::vector<int32_t> corners;
        for (auto [x, y] : outline) corners.push_back(P(x, y, top));
        return extrudeAlong(build3d::surface(contourOf(build3d::polygonGroup(corners))), D1, depth);
    };
    auto blockPair = [&](int32_t upper, const Outline2& outline, const std::string& name,
                         std::initializer_list<int32_t> ks) {
        if (!stretched) {
            const int32_t b = extrudeAlong(upper, D1, a(8) / 2 - a(55));
            list.push_back({sized(name.c_str(), ks), b});
            list.push_back(
                {sized(("lower " + name).c_str(), ks), copyAlong(b, D1, (a(8) - 2 * a(55)) / 2 + 2 * a(55))});
            return;
        }
        list.push_back({sized(name.c_str(), ks), slab(outline, zM + reachUp, reachUp - a(55))});
        list.push_back({sized(("lower " + name).c_str(), ks), slab(outline, zM - a(55), reachDown - a(55))});
    };
    blockPair(sBlocks[4], gh1B3Outline(a), "block B3", kB3);
    if (b6Flat)
        build3d::optionalPiece("block B6", "its height V(33) - V(27)/2 = " + Num(a(24) - h), [] { return 0; });
    else
        blockPair(sBlocks[7], {{inner, h}, {-inner, h}, {a(48), a(24)}, {-a(48), a(24)}}, "block B6", kB6);
    // The blocks B4 stand before the end flange's inner face, beside the middle block: a pair wholly
    // above or below both (the flange from -V(49) to V(45) - V(49), the block from -V(40) to V(39))
    // would stand in the air, and the model goes without it.
    const double supportLo = std::min(-a(40), -a(31)), supportHi = std::max(a(36) - a(40), a(30));
    auto b4Stands = [&](double from) {
        return from <= supportHi + kKernelTolerance && from + a(45) >= supportLo - kKernelTolerance;
    };
    const int32_t b4 = extrudeAlong(sBlocks[5], D1, (a(7) - a(60)) / 2);
    const bool b4First = b4Stands(a(46) - a(40)), b4Second = b4Stands(a(44) - a(40));
    for (auto [stands, name, from, k] : {std::tuple{b4First, "the first pair of blocks B4", a(46) - a(40), "V(55)"},
                                         {b4Second, "the second pair of blocks B4", a(44) - a(40), "V(53)"}})
        if (!stands)
            build3d::optionalPiece(name,
                                   std::string("from y = ") + k + " - V(49) = " + Num(from) + " to " +
                                       Num(from + a(45)) +
                                       ", they lie beyond the end flange and the middle block (y = " + Num(supportLo) +
                                       " to " + Num(supportHi) + ")",
                                   [] { return 0; });
    if (b4First) {
        list.push_back({sized("block B4", kB4), b4});
        list.push_back({sized("lower block B4", kB4), copyAlong(b4, D1, a(60) + (a(7) - a(60)) / 2)});
    }
    if (b4Second) {
        const int32_t b4side = copyAlong(b4, D4, a(46) - a(44));
        list.push_back({sized("second block B4", kB4), b4side});
        list.push_back({sized("lower second block B4", kB4), copyAlong(b4side, D1, a(60) + (a(7) - a(60)) / 2)});
    }
    if (b5Flat)
        build3d::optionalPiece("block B5",
                               b5Narrow ? "its width V(12) - V(51) - V(60) = " + Num(x4 - a(51))
                                        : "its height V(52) - V(49) + V(43) = " + Num(a(43) - a(40) + a(34)),
                               [] { return 0; });
    else
        list.push_back({sized("block B5", {12, 37, 43, 49, 51, 52, 60, 68}), extrudeAlong(sBlocks[6], D1, a(59))});
    build3d::surfaceStyle(style1);
    return simplified::gatherAll("IVTUGH1KT_SOLID11", list);
}

}  // namespace tivrend::tu
