// The simplified model of IVTIGH1KT: the end assembly (plate with the flange holes at a flanged
// end, two crossed ribs under it, the end disc) and the housing (a 24-sided prism whose lower,
// upper and bossed end faces carry four blind bores each by the position code). Every solid is a
// straight extrusion of a planar face in "solid_surface_deepskyblue4", its points placed through a
// frame of its own.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "build3d.h"
#include "ivtigh1kt_models.h"
#include "mriso13584w/entrypoints.h"
#include "outline_slots.h"
#include "ti_root.h"
#include "ti_solids.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using build3d::SolidFrame;
using build3d::Vec;

constexpr double kSingle0p97 = 0.9700000286102295;  // 0.97
constexpr double kSingle0p1 = 0.10000000149011612;  // 0.1
constexpr double kHalfFacet = 9 * kDegToRad;        // half the kernel's 18-degree facet of a circle

}  // namespace

void CheckSimplifiedRibs(const RootRequest& r) {
    static const char* kName = "IVTIGH1KT_SOLID13_PART1";
    // The ribs are V30 thick and the end disc V47: both solids of their own.
    RequireThickness(kName, "the ribs' thickness V30", r.V(30), "distance of the shaft ends' tips V14", r.V(14));
    RequireThickness(kName, "the end disc's thickness V47", r.V(47), "distance of the shaft ends' tips V14", r.V(14));
}

int32_t IVTIGH1KT_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, double* a10, const char* code, int32_t codeLength,
                                int32_t* side, std::string* missing) {
    const std::string_view pos(code, static_cast<size_t>(codeLength));
    const bool flange = FlangedEnd(pos, *side);
    const double r = *a1 / 2, c = std::cos(kRad60) * r, s = std::sin(kRad60) * r;

    SolidFrame f1({1, 0, 0}, {0, 0, 1}, {0, 0, -*a6});
    const int32_t outer = CircleContour(f1, *a3);
    std::vector<int32_t> circles;
    for (auto [x, y] : {std::pair{c, s}, {-r, 0.0}, {c, -s}, {-c, s}, {-c, -s}, {r, 0.0}})
        circles.push_back(f1.circle(*a9, x, y));
    // The contours in the order of the angles 0, 180, 120, 60, 240 and 300 degrees.
    std::vector<int32_t> holes;
    for (size_t k : {5, 1, 3, 0, 4, 2}) holes.push_back(build3d::contour({circles[k]}));
    // Holes across the hub's rim notch the plate: they are bored out of the whole disc, each a
    // cylinder a tenth of the plate's depth beyond either face.
    const bool across = flange && HolesAcrossRim(*a1, *a9, *a3);
    const double depth = (*a5 - *a4) / 2 - *a6;
    const int32_t plateFace = build3d::surface(outer, flange && !across ? holes : std::vector<int32_t>{});
    int32_t plate = Extrude(f1, plateFace, -1, depth);
    if (across) {
        SolidFrame above({1, 0, 0}, {0, 0, 1}, {0, 0, -*a6 + depth / 10});
        std::vector<int32_t> bores;
        for (auto [x, y] : {std::pair{r, 0.0}, {c, s}, {-c, s}, {-r, 0.0}, {-c, -s}, {c, -s}})
            bores.push_back(Extrude(above, build3d::surface(CircleContour(above, *a9, x, y)), -1, 1.2 * depth));
        plate = BoredAcrossRim(plate, bores);
    }

    const double q = kSingle0p97 * *a3 / 2, top = *a5 / 2 - *a7, inner = *a4 / 2;
    const std::vector<std::pair<double, double>> rib = {{q, top},  {*a8 / 2, inner}, {-*a8 / 2, inner},
                                                        {-q, top}, {-q, inner + 1},  {q, inner + 1}};
    // The ribs run from their outer corners at the end disc's inner face, a5/2 - a7, down to the
    // housing's face a4/2 and back along an edge the fixed 1 above it. A disc that reaches that edge
    // or into the housing (a shaft end a7 as long as its run from the housing or longer) leaves them
    // no length: the model goes without them.
    // Their sides slant out from the fixed 0.97 a3 at the disc to the end face a8 at the housing: an
    // end face no wider leaves them no width (their outline crossed itself), and the model goes
    // without them too.
    std::vector<build3d::Built> solids = {{"plate", plate}};
    if (!(*a8 / 2 > q)) {
        build3d::optionalPiece("the ribs under the end disc",
                               "the end face V32 = " + Num(*a8) +
                                   " is not wider than their top, 0.97 V31 = " + Num(2 * q),
                               [] { return 0; });
    } else if (top > inner + 1) {
        SolidFrame f2({0, 1, 0}, {1, 0, 0}, {-*a10 / 2, 0, -*a5 / 2});
        solids.push_back({"first rib", Extrude(f2, PolygonFace(f2, rib), 1, *a10)});
        SolidFrame f3({-1, 0, 0}, {0, 1, 0}, {0, -*a10 / 2, -*a5 / 2});
        solids.push_back({"second rib", Extrude(f3, PolygonFace(f3, rib), 1, *a10)});
    } else {
        build3d::optionalPiece(
            "the ribs under the end disc",
            "the disc's inner face V14/2 - V47 = " + Num(top) +
                " does not lie beyond their edge the fixed 1 above the housing, V17/2 + 1 = " + Num(inner + 1),
            [] { return 0; });
    }

    // The end disc is the flange plate a2 at a flanged end (none where a2 is 0), the hub a3 at a
    // plain one.
    SolidFrame f4({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    if (!flange || *a2 > 0)
        solids.push_back({"end disc", Extrude(f4, build3d::surface(CircleContour(f4, flange ? *a2 : *a3)), -1, *a7)});
    return build3d::gatherBuilt("IVTIGH1KT_SOLID13_PART1", solids, missing);
}

int32_t IVTIGH1KT_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, const char* code, int32_t codeLength,
                          std::string* missing) {
    const std::string_view pos(code, static_cast<size_t>(codeLength));
    const double t = std::tan(kRad30), A1 = *a1, A2 = *a2, A3 = *a3, A4 = *a4, A5 = *a5, A6 = *a6, A7 = *a7, A8 = *a8,
                 A11 = *a11, A14 = *a14, A15 = std::max(*a15, *a11), A16 = *a16, A17 = *a17;
    // The body's lower edge lies A15 below the axis, on the underside where it would lie below it
    // (the feet then have no height); its upper edge A15 above the axis, on the top where it would
    // lie above it (the top bosses then have no height). An edge between the axis and the step A11
    // lies inside the housing's plate, whose outline runs along the step there: the edges lie on the
    // step's level, as the coloured model and the views have them.
    const double L15 = std::min(A15, A14), U15 = std::min(A15, A16 - A14);
    const double up = A16 - A14, rise = A16 - A14 - U15, drop = A14 - L15, second = A5 - A4;
    SolidFrame f5({1, 0, 0}, {0, 0, 1}, {0, 0, (*a12 - *a13) / 2 - *a12 / 2});
    // The outline; the checks before the model keep it simple for the values they know, any other
    // crossing is refused with the values that place its corners.
    std::vector<std::pair<double, double>> corners = {{-A4 - A3 / 2, up},
                                                      {-A4 + A3 / 2, up},
                                                      {-A4 + A3 / 2 + rise, U15},
                                                      {second - A3 / 2 - rise, U15},
                                                      {second - A3 / 2, up},
                                                      {second + A3 / 2, up},
                                                      {second + A3 / 2 + rise, U15},
                                                      {A2, U15},
                                                      {A2, -A11},
                                                      {A2 - *a9, -A11},
                                                      {A2 - *a9 - t * (L15 - A11), -L15},
                                                      {second + A8 / 2 + drop, -L15},
                                                      {second + A8 / 2, -A14},
                                                      {second - A8 / 2, -A14},
                                                      {second - A8 / 2 - drop, -L15},
                                                      {-A4 + A8 / 2 + drop, -L15},
                                                      {-A4 + A8 / 2, -A14},
                                                      {-A4 - A8 / 2, -A14},
                                                      {-A1, -A4 - A7 / 2},
                                                      {-A1, -A4 + A7 / 2},
                                                      {-A6, -A4 + A7 / 2 + (A1 - A6)},
                                                      {-A6, second - A7 / 2 - (A1 - A6)},
                                                      {-A1, second - A7 / 2},
                                                      {-A1, second + A7 / 2}};
    // The first row's top boss and foot (at -A4) and the left side's lower boss (at -A4 across
    // the axis) end at the left side -A1 and the underside -A14 where they would reach past them;
    // the upper left boss ends at the top.
    corners[0].first = std::max(corners[0].first, -A1);
    corners[17].first = std::max(corners[17].first, -A1);
    corners[18].second = std::max(corners[18].second, -A14);
    corners[23].second = std::min(corners[23].second, up);
    // An underside A14 at or above the step A11 (a flat underside, the feet of no height) leaves the
    // step beyond it: the right side runs down to the underside, the step's corners on that corner
    // (the ones left twice go below).
    const bool flatUnder = A14 <= A11;
    if (flatUnder) corners[8] = corners[9] = corners[10] = {A2, -A14};
    const auto xy = [&corners](size_t k) { return outline::Point{corners[k].first, corners[k].second}; };
    // Two top bosses, feet or left bosses so close that their sloped sides (corners k - 1 to k and
    // k + 1 to k + 2) cross before they reach the body's edge meet in a wedge there: both corners on
    // the edge give way to the crossing (the one left twice goes below).
    for (size_t k : {2, 14, 20})
        if (const auto x = outline::segmentCrossing(xy(k - 1), xy(k), xy(k + 1), xy(k + 2)))
            corners[k] = corners[k + 1] = {x->x, x->y};
    // A top at or below the upper left boss's start (corner 22) cuts the boss away: its slope from
    // the recess (corner 21) ends on the top where it crosses it, or the recess's side runs up to
    // the top where that lies at or below the recess's corner.
    if (corners[22].second >= up) {
        const double y21 = corners[21].second;
        corners[21] = y21 < up ? std::pair{corners[21].first - (up - y21), up} : std::pair{-A6, up};
        corners.erase(corners.begin() + 22, corners.begin() + 24);
    }
    // The second foot's outer slope (corners 12 to 11) reaching past the right side A2 ends on that
    // side, where it meets it below the step's face: the side runs down to the slope, and the step,
    // where the foot takes it whole (its face at or below the body's lower edge, its corners inside
    // the foot), goes; a step above the lower edge stays, the lower edge running on to the side.
    // The foot's bottom corner ends on the side as well.
    const double footTop = corners[11].first, footBottom = corners[12].first;
    const double meet = footBottom >= A2 ? -A14 : -A14 + (A2 - footBottom);
    const auto inFoot = [&](size_t k) {
        const double y = corners[k].second;
        return y >= -A14 && y <= -L15 && corners[k].first >= corners[13].first - (y + A14);
    };
    if (flatUnder) {
        // The feet have no height: a foot past the right side lies on the underside, which the
        // outline runs along.
    } else if (footTop > A2 && meet <= -A11 && A11 >= L15 && inFoot(9) && inFoot(10)) {
        corners[12] = {std::min(footBottom, A2), -A14};
        corners.erase(corners.begin() + 8, corners.begin() + 12);
        corners.insert(corners.begin() + 8, {A2, meet});
    } else if (footTop > A2 && A11 < L15) {
        corners[12] = {std::min(footBottom, A2), -A14};
        corners[11] = {A2, -L15};
        corners.insert(corners.begin() + 12, {A2, meet});
    } else if (const auto x = outline::segmentCrossing(xy(9), xy(10), xy(11), xy(12))) {
        // Where the body's lower edge A15 lies above the step A11 or close below it, the right foot's
        // outer slope (corners 11 to 12) runs into the step's slope (9 to 10) or its bottom (8 to 9):
        // the outline turns where they cross, the foot taking the step's corner.
        corners[10] = {x->x, x->y};
        corners.erase(corners.begin() + 11);
    } else if (const auto y = outline::segmentCrossing(xy(8), xy(9), xy(11), xy(12))) {
        corners[9] = {y->x, y->y};
        corners.erase(corners.begin() + 10, corners.begin() + 12);
    } else if (L15 > A11 && corners[10].first <= corners[14].first) {
        // The step's slope (corners 9 to 10) ending on the body's lower edge at or before the second
        // foot's inner top corner (a foot near the right side, a wide step) leaves the foot in the
        // step, apart from the body: the model goes without it, the lower edge running on from the
        // slope. (A slope ending inside the foot's top leaves the foot whole below the step.)
        build3d::optionalPiece("the second foot",
                               "its inner top corner V(24) - V(23) - V(39)/2 - (V(18) - V(65)) = " +
                                   Num(corners[14].first) + " lies at or past the step's slope's end " +
                                   "V(16) - V(69) - tan 30 (V(65) - V(64)) = " + Num(corners[10].first),
                               [] { return 0; });
        corners.erase(corners.begin() + 11, corners.begin() + 15);
    }
    // The second top boss's outer slope (corners 5 to 6) reaching past the right side ends on it, the
    // side running up to it.
    if (corners[6].first > A2 && corners[7].first == A2) {
        corners[6] = corners[5].first >= A2 ? std::pair{A2, up} : std::pair{A2, up - (A2 - corners[5].first)};
        corners[5].first = std::min(corners[5].first, A2);
        corners.erase(corners.begin() + 7);
    }
    // A crossing at a corner leaves that corner twice.
    for (size_t k = corners.size(); k-- > 1;)
        if (std::abs(corners[k].first - corners[k - 1].first) < 1e-9 &&
            std::abs(corners[k].second - corners[k - 1].second) < 1e-9)
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(k));
    // A foot or boss of no height (the body's edge A15 at or past the underside or the top) leaves
    // its corners on that edge; where a neighbour's slope reaches the edge beyond one of them, the
    // outline runs out to it and back along the same line. Such a corner bounds nothing: the edge
    // runs straight on, as the views draw it.
    for (bool again = true; again && corners.size() > 3;) {
        again = false;
        for (size_t k = 0; k < corners.size(); ++k) {
            const auto& [px, py] = corners[(k + corners.size() - 1) % corners.size()];
            const auto& [cx, cy] = corners[k];
            const auto& [nx, ny] = corners[(k + 1) % corners.size()];
            const double ax = cx - px, ay = cy - py, bx = nx - cx, by = ny - cy;
            if (std::abs(ax * by - ay * bx) < 1e-9 * (std::hypot(ax, ay) + std::hypot(bx, by)) &&
                ax * bx + ay * by < 0) {
                corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(k));
                again = true;
                break;
            }
        }
    }
    std::vector<outline::Point> points;
    for (const auto& [x, y] : corners) points.push_back({x, y});
    if (!outline::isSimple(points)) {
        const std::pair<int, double> placed[] = {{15, A1},   {16, A2}, {18, A14}, {19, A16}, {23, A4},
                                                 {24, A5},   {39, A8}, {55, A3},  {56, A7},  {64, A11},
                                                 {65, *a15}, {66, A6}, {69, *a9}};
        std::string values;
        for (const auto& [v, x] : placed)
            values.append(values.empty() ? "V" : ", V").append(std::to_string(v)).append(" = ").append(Num(x));
        Refuse("IVTIGH1KT_SOLID13", "the housing's outline crosses itself with " + values);
    }
    const int32_t face = PolygonFace(f5, corners);
    int32_t housing = Extrude(f5, face, 1, *a13);

    // The bores: a cylinder from A17 inside its face to just beyond it, along the frame's z axis
    // (sign 1) or against it.
    struct Bore {
        Vec x, z, origin;
        double sign, beyond;
    };
    const double z = *a18 / 2;
    // A bore as deep as the feet (or the top bosses) are high ends on the plane of the body's lower
    // (upper) edge, where the step's slope meets that plane: the kernel cannot close the edge where
    // the two touch, and such a bore runs on past the plane by the kernel's tolerance.
    const auto pastEdge = [](double depth, double height) {
        return std::abs(depth - height) < kKernelTolerance ? height + kKernelTolerance : depth;
    };
    const double dL = pastEdge(A17, drop), dU = pastEdge(A17, rise);
    const Vec along{0, 0, 1}, vertical{0, 1, 0}, normalX{1, 0, 0};
    Bore bores[12] = {
        {along, vertical, {-A4, dL - A14, -z}, -1, 0.5 + dL - A17},
        {along, vertical, {second, dL - A14, -z}, -1, 0.5 + dL - A17},
        {along, vertical, {-A4, dL - A14, z}, -1, 0.5 + dL - A17},
        {along, vertical, {second, dL - A14, z}, -1, 0.5 + dL - A17},
        {along, vertical, {-A4, up - dU, -z}, 1, 0.5 + dU - A17},
        {along, vertical, {second, up - dU, -z}, 1, 0.5 + dU - A17},
        {along, vertical, {-A4, up - dU, z}, 1, 0.5 + dU - A17},
        {along, vertical, {second, up - dU, z}, 1, 0.5 + dU - A17},
        {vertical, normalX, {A17 - A1, -A4, -z}, -1, 0.5},
        {vertical, normalX, {A17 - A1, second, -z}, -1, kSingle0p1},
        {vertical, normalX, {A17 - A1, -A4, z}, -1, kSingle0p1},
        {vertical, normalX, {A17 - A1, second, z}, -1, 0.5},
    };
    // The kernel facets a cylinder every 18 degrees from its frame's x axis. An end bore whose
    // cylinder runs into a lower or upper one of the same diameter (a deep end bore in a row near
    // the side), their axes crossing, would have their facets' edges meet edge on edge, which the
    // mesh Boolean leaves as slivers crossing themselves: the end bores' frames then turn by half a
    // facet about their axes, the same bores on other facets.
    const auto box = [r = *a10 / 2, &A17](const Bore& b) {
        const double o[3] = {b.origin.x, b.origin.y, b.origin.z}, d[3] = {b.z.x, b.z.y, b.z.z};
        std::array<double, 6> m{};
        for (int i = 0; i < 3; ++i) {
            const double e = o[i] + d[i] * b.sign * (A17 + b.beyond), across = d[i] != 0 ? 0 : r;
            m[i] = std::min(o[i], e) - across, m[i + 3] = std::max(o[i], e) + across;
        }
        return m;
    };
    const auto overlap = [&box](const Bore& p, const Bore& q) {
        const auto a = box(p), b = box(q);
        for (int i = 0; i < 3; ++i)
            if (!(a[i] < b[i + 3] && b[i] < a[i + 3])) return false;
        return true;
    };
    bool crossing = false;
    for (int k = 8; k < 12; ++k)
        for (int j = 0; j < 8; ++j) crossing = crossing || overlap(bores[k], bores[j]);
    if (crossing)
        for (int k = 8; k < 12; ++k) bores[k].x = {0, std::cos(kHalfFacet), std::sin(kHalfFacet)};
    int32_t cylinders[12]{};
    for (int k = 0; k < 12; ++k) {
        SolidFrame f(bores[k].x, bores[k].z, bores[k].origin);
        cylinders[k] = Extrude(f, build3d::surface(CircleContour(f, *a10)), bores[k].sign, A17 + bores[k].beyond);
    }
    int first = 0, count = 0;
    if (pos == " 8 ")
        count = 12;
    else if (OneOf(pos, {"1U ", "6U "}))
        count = 4;
    else if (OneOf(pos, {"1O ", "6O "}))
        first = 4, count = 4;
    else if (OneOf(pos, {"1L ", "6L "}))
        first = 8, count = 4;
    // The upper side pad's bores reaching the top that cuts the pad are left out, named.
    const std::string holesOff = UpperSidePadHolesOff(A14, A16, *a10, A5, A7);
    if (count > 0 && first + count > 8 && !holesOff.empty())
        build3d::optionalPiece("the upper side pad's tapped holes", holesOff, [] { return 0; });
    int32_t construction = 0;
    for (int k = first; k < first + count && housing != 0; ++k)
        if (holesOff.empty() || (k != 9 && k != 11)) housing = DIFFERENCE_SLD(&housing, &cylinders[k], &construction);
    return build3d::gatherBuilt("IVTIGH1KT_SOLID13", {{"housing", housing}}, missing);
}

}  // namespace tivrend::ti
