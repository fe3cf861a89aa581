// The simplified model of IVTIGH2KT: the side component (plate with six holes and a notch, rib
// bar, lug, end discs) and the foot-mounted housing (foot plate, 30-sided prism with its bore and
// the cylinder in it, blind bores in the bossed end face by the position code). Every solid is a
// straight extrusion of a planar face, its points placed through a frame of its own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "build3d.h"
#include "ivtigh2kt_foot_holes.h"
#include "ivtigh2kt_models.h"
#include "mriso13584w/entrypoints.h"
#include "outline_slots.h"
#include "ti_root.h"
#include "ti_solids.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using build3d::SolidFrame;
using build3d::Vec;

constexpr double kSingle0p3 = 0.30000001192092896;  // 0.3
constexpr double kSingle0p6 = 0.6000000238418579;   // 0.6

const std::string& lightGrey() {
    static const std::string style = build3d::styleField("solid_surface_lightgrey", 35);
    return style;
}

// The solid minus the cutter, the model's style set just before.
int32_t difference(int32_t solid, int32_t cutter) {
    build3d::surfaceStyle(SimplifiedStyle());
    int32_t construction = 0;
    return DIFFERENCE_SLD(&solid, &cutter, &construction);
}

// A piece's name with the values that size it, for the message when the kernel does not build it.
std::string sizedBy(const char* piece, std::initializer_list<std::pair<int, double>> sizes) {
    std::string text = std::string(piece) + " (from ";
    const char* separator = "";
    for (const auto& [k, x] : sizes) {
        text.append(separator).append("V(" + std::to_string(k) + ") = ").append(Num(x));
        separator = ", ";
    }
    return text + ")";
}
// A face's outline must not cross itself: refused naming the values that place its corners.
void requireSimple(const char* name, const char* what, const std::vector<std::pair<double, double>>& corners,
                   std::initializer_list<std::pair<int, double>> placed) {
    std::vector<outline::Point> points;
    for (const auto& [x, y] : corners) points.push_back({x, y});
    if (outline::isSimple(points)) return;
    std::string values;
    for (const auto& [v, x] : placed)
        values.append(values.empty() ? "V" : ", V").append(std::to_string(v)).append(" = ").append(Num(x));
    Refuse(name, std::string("the ") + what + "'s outline crosses itself with " + values);
}
// The notch cuts the side plate (a3 across) off below its flat, a4 wide at y = a12 - a11, whose
// sides run out to the chord a13 of the circle a14. Where that chord passes inside the plate, the
// notch goes on straight down from the chord's ends past the plate's rim, so that nothing of the
// plate is left beyond the chord apart from the rest. A chord as wide as its circle lies on the axis
// level; a wider one stays there, its ends a13 apart. A flat or chord of no width has one corner.
std::vector<std::pair<double, double>> notchOutline(double a3, double a4, double a11, double a12, double a13,
                                                    double a14) {
    const double y = a12 - a11, R14 = a14 / 2, rim = a3 / 2;
    double cx = std::abs(a13) / 2, cy = 0;
    if (std::abs(a13) < a14) {
        const double phi = std::asin(a13 / a14) / kDegToRad * kDegToRad;
        cx = R14 * std::sin(phi);
        cy = -R14 * std::cos(phi);
    }
    std::vector<std::pair<double, double>> corners = {{-a4 / 2, y}, {-cx, cy}};
    if (-cy < rim) corners.insert(corners.end(), {{-cx, -1.5 * rim}, {cx, -1.5 * rim}});
    if (cx != 0) corners.push_back({cx, cy});
    if (a4 != 0) corners.push_back({a4 / 2, y});
    return corners;
}
// The refusals of the side component, made by the driver before it builds anything too: the notch's
// outline must not cross itself. (A circle V37 narrower than the plate holds the chord inside it, and
// the notch goes on straight down from the chord's ends past the rim.)
void checkNotch(const char* name, double a3, double a4, double a11, double a12, double a13, double a14) {
    requireSimple(name, "notch", notchOutline(a3, a4, a11, a12, a13, a14),
                  {{37, a14}, {38, a3}, {41, a11}, {42, a12}, {43, a4}, {45, a13}});
}
void checkSideComponent(const char* name, double a3, double a4, double a5, double a11, double a12, double a13,
                        double a14) {
    if (!(a5 <= a3)) Refuse(name, "the rib bar V36 = " + Num(a5) + " is wider than the plate V38 = " + Num(a3));
    RequireFlatInPlate(name, "the notch's flat at y = V42 - V41 = " + Num(a12 - a11) + ", V43 = " + Num(a4) + " wide, ",
                       a4 / 2, a12 - a11, a3 / 2, 0);
    checkNotch(name, a3, a4, a11, a12, a13, a14);
}
// The rib bar's profile runs from its end face, the fixed 0.5 out from the side component's plane,
// to the depth (V14 - V31)/2 - V72 across the plate: no deeper than 0.5 it turns back on itself
// (a hundredth of the main set: a bar three times its volume).
void checkRibBar(const char* name, double a15, double a16, double a10) {
    const double depth = (a15 - a16) / 2 - a10;
    if (!(depth > 0.5))
        Refuse(name, "the rib bar's depth (V14 - V31)/2 - V72 = " + Num(depth) + " (V14 = " + Num(a15) +
                         ", V31 = " + Num(a16) + ", V72 = " + Num(a10) +
                         ") must be more than the fixed 0.5 at which its profile starts");
}
// The foot plate's first edge is divided at +-V51/2: a plate no wider at the feet (V25) has no face
// there. (Its feet's holes V21, V17 apart, open as notches where they cross its edges, and are left
// out wholly past them; holes across both edges the root refuses.)
void checkFootPlate(const char* name, double a26, double a27) {
    if (!(a26 > a27))
        Refuse(name, "the foot plate's width at the feet V25 = " + Num(a26) +
                         " must be greater than V51 = " + Num(a27) + ", where its first edge is divided");
}
// The foot plate seen from below: two pads a26 wide, from y1 to y2 and from y3 to y4, joined by a
// waist a29 wide from -a28/2 to a28/2, its first edge divided at +-a27/2. A pad ending short of
// the waist joins it by a slanting side; a wider pad reaching into the waist steps out from it,
// and a waist running on past a pad's outer end carries the plate's end (the pad is a step on
// the waist's side). A waist at least as wide as the pads keeps the slanting sides.
std::vector<std::pair<double, double>> footPlateOutline(double a26, double a27, double a28, double a29, double y1,
                                                        double y2, double y3, double y4) {
    const double w = a28 / 2, p = a26 / 2, q = a29 / 2;
    const bool waistStep = a26 > a29 && (y2 >= -w || y3 <= w);
    std::vector<std::pair<double, double>> right;  // the +x side, from the first pad's end up
    if (!waistStep) {
        right = {{p, y1}, {p, y2}, {q, -w}, {q, w}, {p, y3}, {p, y4}};
    } else {
        if (y1 > -w) right.insert(right.end(), {{q, -w}, {q, y1}});
        right.insert(right.end(), {{p, y1}, {p, y2}});
        right.insert(right.end(), {{q, y2 < -w ? -w : y2}, {q, y3 > w ? w : y3}});
        right.insert(right.end(), {{p, y3}, {p, y4}});
        if (y4 < w) right.insert(right.end(), {{q, y4}, {q, w}});
    }
    // The first edge, across the plate's end, divided at +-a27/2 where those lie on it.
    const double end = right.front().first;
    std::vector<std::pair<double, double>> corners;
    if (a27 / 2 < end)
        corners.insert(corners.end(), {{-a27 / 2, right.front().second}, {a27 / 2, right.front().second}});
    corners.insert(corners.end(), right.begin(), right.end());
    for (auto k = right.rbegin(); k != right.rend(); ++k) corners.push_back({-k->first, k->second});
    return corners;
}
// The foot holes across the plate's edge (at -+hz, at the feet's places along the bore) cut out of
// the plate V22 thick from the underside -a6 as notches; holes wholly past the edge are left out,
// named. Inside holes are the plate face's own.
int32_t notchFootPlate(int32_t plate, const FootHoleReach& reach, double hz, std::pair<double, double> feet, double a6,
                       double a24, double a25, double a26) {
    if (reach.place == FootHolePlace::Beyond)
        build3d::optionalPiece("the foot holes",
                               "V(17)/2 - V(21)/2 = " + Num(hz - reach.cutRadius) +
                                   " at or past the foot plate's edge V(25)/2 = " + Num(a26 / 2) +
                                   ": they lie wholly beside it",
                               [] { return 0; });
    if (reach.place != FootHolePlace::Across) return plate;
    // The cutters from half the plate's thickness below its underside to as far above its top.
    SolidFrame c({0, 0, 1}, {0, 1, 0}, {0, -a6 - a25 / 2, -a24 / 2});
    for (double y : {feet.first, feet.second})
        for (double x : {hz, -hz}) {
            const int32_t cutter =
                Extrude(c, build3d::surface(CircleContour(c, 2 * reach.cutRadius, x, y)), 1, 2 * a25);
            plate = plate && cutter ? difference(plate, cutter) : 0;
        }
    return plate;
}
// Corners where the outline runs back along its own line (a shoulder on the level of the step it
// meets, the step's corner then lying on that line behind the shoulder's end) bound nothing: they
// are dropped, the outline running straight on to the next corner.
void dropReversals(std::vector<std::pair<double, double>>& corners) {
    for (bool dropped = true; dropped && corners.size() > 3;) {
        dropped = false;
        for (std::size_t k = 0; k < corners.size() && corners.size() > 3; ++k) {
            const auto [ax, ay] = corners[(k + corners.size() - 1) % corners.size()];
            const auto [bx, by] = corners[k];
            const auto [cx, cy] = corners[(k + 1) % corners.size()];
            const double ux = bx - ax, uy = by - ay, wx = cx - bx, wy = cy - by;
            const double longer = std::max(std::hypot(ux, uy), std::hypot(wx, wy));
            if (std::fabs(ux * wy - uy * wx) <= kKernelTolerance * longer && ux * wx + uy * wy < 0) {
                corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(k));
                dropped = true;
            }
        }
    }
}
double flankTangent(const char* name, double a13) {
    const double t = std::tan(a13 * kDegToRad);
    if (!std::isfinite(t) || std::abs(t) < 1e-9)
        Refuse(name, "the flank angle V85 = " + Num(a13) + " has a tangent of 0: the flanks divide by it");
    return t;
}

// The housing's side ends on a lower lug on the end face standing wholly below the underside's
// slant, which rises from the first foot's outer end (xf, -a6) at the tangent t: from the lug's
// last corner the underside runs level in to the slant (that corner cut back to the underside -a6
// where it lies below it), so that the housing carries the lug. False where the lug does not
// stand below the slant that way (the outline is left as it is).
bool carryLowerLug(std::vector<std::pair<double, double>>& corners, double xf, double a6, double t) {
    const auto [x0, y0] = corners[corners.size() - 2];
    auto [x1, y1] = corners.back();
    if (y1 < -a6) {
        if (!(y0 > -a6)) return false;
        x1 = x0 + (x1 - x0) * (y0 + a6) / (y0 - y1);
        y1 = -a6;
        corners.back() = {x1, y1};
    }
    const double level = xf - (y1 + a6) * t;
    if (!(level > x1 + kKernelTolerance)) return false;
    if (level < xf - kKernelTolerance) corners.push_back({level, y1});
    return true;
}

}  // namespace

void CheckSimplifiedNotch(const char* name, const RootRequest& r) {
    checkNotch(name, r.V(38), r.V(43), r.V(41), r.V(42), r.V(45), r.V(37));
}

void CheckSimplifiedFootPlate(const char* name, const RootRequest& r) {
    const double first = -r.V(23), second = r.V(24) - r.V(23);
    // (The feet V48 about -V23 and V47 about V24 - V23 beside the waist V58 where the plate narrows.)
    requireSimple(name, "simplified model's foot plate",
                  footPlateOutline(r.V(25), r.V(51), r.V(58), r.V(50), first - r.V(48) / 2, first + r.V(48) / 2,
                                   second - r.V(47) / 2, second + r.V(47) / 2),
                  {{23, r.V(23)},
                   {24, r.V(24)},
                   {25, r.V(25)},
                   {47, r.V(47)},
                   {48, r.V(48)},
                   {50, r.V(50)},
                   {51, r.V(51)},
                   {58, r.V(58)}});
}

int32_t IVTIGH2KT_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                                double* a15, double* a16, double* a17, std::string_view code, int32_t* side,
                                std::string* missing) {
    static const char* kName = "IVTIGH2KT_SOLID13_PART1";
    checkSideComponent(kName, *a3, *a4, *a5, *a11, *a12, *a13, *a14);
    checkRibBar(kName, *a15, *a16, *a10);
    // The plate's six holes V20 on the circle V11, 60 degrees (V11/2) apart.
    RequirePlateHoleRing(kName, *a6, *a1, *a3);
    // The plate reaches from V13 behind the end face to the band, the fixed 0.1 beyond it.
    RequireThickness(kName, "the plate's thickness 0.1 + (V14 - V31)/2 - V13", kSingle0p1 + (*a15 - *a16) / 2 - *a9,
                     "middle band V14", *a15);
    const bool flange = FlangedEnd(code, *side);
    const double r = *a1 / 2, s = std::sqrt((*a3 / 2) * (*a3 / 2) - (*a5 / 2) * (*a5 / 2)), d = (*a15 - *a16) / 2;

    // The plate, always with its six holes; the contours in the order 180, 0, 120, 60, 240, 300.
    // Holes inside its rim are holes of its face; across the rim they are cut out of it as
    // notches; wholly outside it there are none.
    SolidFrame f1({1, 0, 0}, {0, 0, 1}, {0, 0, -*a9});
    const double thickness = kSingle0p1 - *a9 + d;
    const int32_t outer = CircleContour(f1, *a3);
    const bool inside = r + *a6 / 2 < *a3 / 2, across = !inside && r - *a6 / 2 < *a3 / 2;
    int32_t circles[6]{};
    const double angles[6] = {60, 0, 180, 240, 300, 120};
    if (inside)
        for (int k = 0; k < 6; ++k)
            circles[k] = f1.circle(*a6, r * std::cos(angles[k] * kDegToRad), r * std::sin(angles[k] * kDegToRad));
    std::vector<int32_t> holes;
    if (inside)
        for (int k : {2, 1, 5, 0, 3, 4}) holes.push_back(build3d::contour({circles[k]}));
    int32_t plate = Extrude(f1, build3d::surface(outer, holes), -1, thickness);
    if (across) {
        // The cutters from half the plate's thickness before its face to as far behind it.
        SolidFrame c1({1, 0, 0}, {0, 0, 1}, {0, 0, -*a9 + thickness / 2});
        for (int k : {2, 1, 5, 0, 3, 4}) {
            const int32_t cutter = Extrude(c1,
                                           build3d::surface(CircleContour(c1, *a6, r * std::cos(angles[k] * kDegToRad),
                                                                          r * std::sin(angles[k] * kDegToRad))),
                                           -1, 2 * thickness);
            plate = plate && cutter ? difference(plate, cutter) : 0;
        }
    }

    // The rib bar across the plate, its middle edge from -a7 to a8 once both ends face the same way.
    const double e1 = *side == 1 ? *a7 : *a8, e2 = *side == 1 ? *a8 : *a7;
    SolidFrame f2({0, 0, 1}, {0, 1, 0}, {0, *a5 / 2, -d});
    const int32_t bar =
        Extrude(f2, PolygonFace(f2, {{d - *a10, -s}, {0, -e1}, {0, e2}, {d - *a10, s}, {0.5, s}, {0.5, -s}}), -1, *a5);
    SolidFrame f3({0, 1, 0}, {1, 0, 0}, {-*a5 / 2, 0, -d});
    // The lug runs from the plate's circle, s out at the bar's width V36/2, to the vertical edges'
    // end V56: an end on that circle leaves it no height. Within a thousandth of the circle's
    // radius it may come out flat, and the side component goes without it (named).
    // Within the kernel's tolerance its outline is no triangle, and nothing is made of it.
    const auto buildLug = [&] {
        if (std::abs(*a17 - s) <= kKernelTolerance) return 0;
        return Extrude(f3, PolygonFace(f3, {{s, 0}, {s, d - *a10}, {*a17, 0}}), 1, *a5);
    };
    const bool lugOnCircle = std::abs(*a17 - s) <= 1e-3 * (*a3 / 2);
    const int32_t lug = lugOnCircle
                            ? build3d::optionalPiece("the lug of side " + std::to_string(*side),
                                                     "V(56) = " + Num(*a17) + " on the plate's circle V(38) at " +
                                                         Num(s) + " across the bar's width V(36): it has no height",
                                                     buildLug)
                            : buildLug();

    SolidFrame f4({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    // No small end disc where its diameter a2 is 0.
    const int32_t smallDisc = *a2 > 0 ? Extrude(f4, build3d::surface(CircleContour(f4, *a2)), -1, *a9 + kSingle0p2) : 0;
    // The large end disc only at a plain end, where the group takes it.
    const int32_t largeDisc = flange ? 0 : Extrude(f4, build3d::surface(CircleContour(f4, *a3)), -1, *a9 + 0.5);

    SolidFrame f5({1, 0, 0}, {0, 0, 1}, {0, 0, kSingle0p3});
    const int32_t notch =
        Extrude(f5, PolygonFace(f5, notchOutline(*a3, *a4, *a11, *a12, *a13, *a14)), -1, kSingle0p6 + d);
    const int32_t cutPlate = plate && notch ? difference(plate, notch) : 0;
    std::vector<build3d::Built> solids = {{"rib bar", bar}};
    if (!lugOnCircle || lug != 0) solids.push_back({"lug", lug});
    if (*a2 > 0) solids.push_back({"small end disc", smallDisc});
    solids.push_back({sizedBy("plate", {{11, *a1},
                                        {13, *a9},
                                        {14, *a15},
                                        {20, *a6},
                                        {31, *a16},
                                        {37, *a14},
                                        {38, *a3},
                                        {41, *a11},
                                        {42, *a12},
                                        {43, *a4},
                                        {45, *a13}}),
                      cutPlate});
    if (!flange) solids.push_back({"large end disc", largeDisc && notch ? difference(largeDisc, notch) : 0});
    return build3d::gatherBuilt(kName, solids, missing);
}

int32_t IVTIGH2KT_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, std::string_view code, std::string* missing,
                          std::vector<std::pair<double, double>>* section, bool upperBoresCut) {
    static const char* kName = "IVTIGH2KT_SOLID13";
    const double T = flankTangent(kName, *a13);
    checkFootPlate(kName, *a26, *a27);
    const double A1 = *a1, A2 = *a2, A3 = *a3, A4 = *a4, A6 = *a6, A8 = *a8, A9 = *a9, A10 = *a10, A11 = *a11,
                 A12 = *a12, A14 = *a14, A15 = *a15, A16 = *a16, A24 = *a24, A25 = *a25, A26 = *a26, A28 = *a28,
                 A29 = *a29;
    const double under = -*a17 - *a18, rise = (A6 - *a17 - *a18) / T, foot2 = A11 - A12;

    SolidFrame g1({0, 0, 1}, {0, 1, 0}, {0, -A6, -A24 / 2});
    const std::vector<std::pair<double, double>> plateCorners =
        footPlateOutline(A26, *a27, A28, A29, -A12 - A14 / 2, -A12 + A14 / 2, foot2 - A15 / 2, foot2 + A15 / 2);
    requireSimple(kName, "foot plate", plateCorners,
                  {{23, A12}, {24, A11}, {25, A26}, {47, A15}, {48, A14}, {50, A29}, {51, *a27}, {58, A28}});
    const int32_t plateOutline = build3d::contour(build3d::closedLines([&] {
        std::vector<int32_t> points;
        for (auto [x, y] : plateCorners) points.push_back(g1.point(x, y));
        return points;
    }()));
    // Each foot, V48 and V47 long, holds its two holes V21 across.
    if (!(*a23 < A14 && *a23 < A15))
        Refuse(kName, "the foot holes V21 = " + Num(*a23) + " must be narrower than the feet they go through, V48 = " +
                          Num(A14) + " and V47 = " + Num(A15) + " long");
    // A foot's two holes lie V17 apart (at V17 = 0 on one another: one hole).
    if (*a22 > 0 && !(*a23 < *a22))
        Refuse(kName, "the foot holes V21 = " + Num(*a23) + " must be narrower than their distance V17 = " + Num(*a22) +
                          ": the two holes of a foot meet");
    RequireThickness(kName, "the housing's thickness across the band V31", *a21, "middle band V14", A24);
    const double hz = *a22 / 2;
    const FootHoleReach reach = FootHoleReachOf(A26, *a22, *a23);
    std::vector<int32_t> footHoles;
    if (reach.place == FootHolePlace::Inside) {
        const int32_t h1 = g1.circle(*a23, hz, -A12), h2 = g1.circle(*a23, hz, foot2), h3 = g1.circle(*a23, -hz, foot2),
                      h4 = g1.circle(*a23, -hz, -A12);
        for (int32_t c : {h1, h2, h4, h3}) footHoles.push_back(build3d::contour({c}));
    }
    int32_t footPlate = Extrude(g1, build3d::surface(plateOutline, footHoles), 1, A25);
    footPlate = notchFootPlate(footPlate, reach, hz, {-A12, foot2}, A6, A24, A25, A26);

    const bool drilled = OneOf(code, {"6L ", " 8 "});
    std::vector<Vec> bores;  // the bores' inner ends
    if (drilled) {
        // The four bores V95 across lie V27 above and V28 below the axis, V94 apart across the band
        // (at V94 = 0 in pairs on one another).
        if (!(*a30 < A9 + A10) || (*a31 > 0 && !(*a30 < *a31)))
            Refuse(kName, "the bores V95 = " + Num(*a30) + " must be narrower than their distances V27 + V28 = " +
                              Num(A9 + A10) + " and V94 = " + Num(*a31) + ": neighbouring bores meet");
        const double x = *a32 - A1, zm = -A24 / 2, dz = *a31 / 2;
        // Upper bores wholly at or above the top, where the upper pad ends, bore nothing: left out,
        // as are those wholly above where the left chamfer ends on the end face.
        const bool upperAbove = !(A9 - *a30 / 2 < *a5 - A6) || upperBoresCut;
        for (Vec origin : {Vec{x, A9, zm - dz}, Vec{x, -A10, zm + dz}, Vec{x, -A10, zm - dz}, Vec{x, A9, zm + dz}}) {
            if (upperAbove && origin.y == A9) continue;
            bores.push_back(origin);
        }
    }

    SolidFrame g2({1, 0, 0}, {0, 0, 1}, {0, 0, *a21 / 2 - A24 / 2});
    const int32_t cylinder = Extrude(g2, build3d::surface(CircleContour(g2, *a33, 0, -*a34)), -1, *a21, lightGrey());
    // The top face A4 wide between 45-degree chamfers down to the upper part's sides A3: as wide as
    // those or wider, it has none.
    const double topFace = std::fmin(A4, A3);
    const bool chamfers = topFace < A3;
    const double slant = (A1 - A16) / T, top = *a5 - A6, sideTop = top - (A3 - topFace) / 2;
    std::vector<std::pair<double, double>> corners = {{foot2 - A15 / 2, -A6},
                                                      {foot2 - A15 / 2, A25 - A6},
                                                      {foot2 + A15 / 2, A25 - A6},
                                                      {foot2 + A15 / 2, -A6},
                                                      {foot2 + A15 / 2 + rise + 0.5, under},
                                                      {A2, under},
                                                      {A2, *a19 + under},
                                                      {A2 - *a20 + *a36 - *a37, *a19 + under},
                                                      {A2 - *a37, *a35}};
    // The shoulder steps in from the end face to A2 - a20 + a36 - a37 and on to the step's corner
    // A2 - a37: a shoulder corner at or past the end face leaves the shoulder no length, and the
    // step from it meets the end face first, which ends there.
    if (const double x8 = corners[7].first, x9 = corners[8].first; x8 > A2 - kKernelTolerance && x9 < A2) {
        const double y = corners[7].second + (corners[8].second - corners[7].second) * (x8 - A2) / (x8 - x9);
        if (y > under + kKernelTolerance) corners.erase(corners.begin() + 6), corners[6] = {A2, y};
    }
    // From the shaft end's level V80 the outline slants down to the upper part's side V63/2 at its
    // top level V55. A shaft end at or above that level, its corner V82 inside the side, steps
    // instead: along V80 to the side and up it (the edge ran back across the side).
    if (*a35 >= *a7 && A2 - *a36 < A3 / 2 && *a35 < sideTop)
        corners.push_back({A3 / 2, *a35});
    else
        corners.insert(corners.end(), {{A2 - *a36, *a35}, {A3 / 2, *a7}});
    // Top corners below the top level V55 leave the upper part no side on the right: the edge from
    // the shaft end and the chamfer end where they meet (on the left the side drops to the corner).
    bool cutSide = false;
    if (chamfers && sideTop < *a7) {
        const auto [cx, cy] = corners[corners.size() - 2];
        const auto [ex, ey] = corners.back();
        const double ax = topFace / 2, ay = top, bx = A3 / 2 - ax, by = sideTop - ay, dx = ex - cx, dy = ey - cy,
                     det = bx * dy - by * dx;
        if (std::fabs(det) > 1e-12 * std::max(1.0, std::hypot(bx, by) * std::hypot(dx, dy))) {
            const double s = ((cx - ax) * dy - (cy - ay) * dx) / det, u = ((cx - ax) * by - (cy - ay) * bx) / det;
            // (A chamfer ending on that edge, the side rising straight up under its corner, ends
            // the edge there too; a chamfer through the shaft end's corner ends on that corner.)
            if (s > 1e-9 && s < 1 + 1e-9 && u > -1e-9 && u < 1 - 1e-9) {
                if (u > 1e-9)
                    corners.back() = {ax + s * bx, ay + s * by};
                else
                    corners.pop_back();
                cutSide = true;
            }
        }
    }
    if (chamfers && !cutSide) corners.push_back({A3 / 2, sideTop});
    // The upper part's side comes down to the top level V55 and the outline runs out from there to
    // the end face -A1 at the upper lug's top. A side on the end face itself with that top above the
    // level would run back up it: the side runs on straight down the end face instead.
    double upperLugTop = std::fmin(A9 + A8 / 2, top);
    // A side at or outside the end face, its corner below the top level: the chamfer runs down only
    // to where it meets the line out to the lug's top or the end face below it, and ends there, the
    // side and the chamfer's foot left out (the root refuses a chamfer meeting neither).
    // With no lugs (A16 = A1) the end face runs on straight down to the lower lug's top: a chamfer
    // ending there leaves the upper lug's foot out too.
    std::optional<Gh2ChamferCut> leftCut;
    const bool noFlanks = !(A16 < A1);
    const double lowerLugTop = -A10 + A8 / 2;
    if (chamfers && sideTop < *a7 && A3 / 2 > A1 - kKernelTolerance) {
        std::vector<std::pair<double, double>> face = {{-A3 / 2, *a7}, {-A1, upperLugTop}, {-A1, A9 - A8 / 2}};
        if (noFlanks && lowerLugTop < A9 - A8 / 2) face.push_back({-A1, lowerLugTop});
        leftCut = Gh2LeftChamferCut(topFace, A3, top, face);
    }
    const bool footCut = leftCut && leftCut->segment == 2;
    const std::size_t topRight = corners.size();
    if (leftCut && leftCut->segment >= 1) {
        corners.insert(corners.end(), {{topFace / 2, top}, {-topFace / 2, top}});
        upperLugTop = leftCut->y;
    } else if (leftCut) {
        corners.insert(corners.end(), {{topFace / 2, top}, {-topFace / 2, top}, {leftCut->x, leftCut->y}});
    } else if (chamfers) {
        corners.insert(corners.end(), {{topFace / 2, top}, {-topFace / 2, top}, {-A3 / 2, sideTop}});
    } else {
        corners.insert(corners.end(), {{A3 / 2, top}, {-A3 / 2, top}});
    }
    if (!leftCut && !(std::fabs(A3 / 2 - A1) <= kKernelTolerance && upperLugTop > *a7))
        corners.push_back({-A3 / 2, *a7});
    // The two lugs at the -x end slope back from -A1 to -A16 on the sides facing each other; lugs
    // so close that these sides meet before -A16 leave a wedge between them ending where they meet.
    // An inner left edge on the end face (A16 = A1) gives the lugs no flanks: the side runs
    // straight along the end face, down to the underside's slant (the lower lug's corner left out
    // where that slant starts on it).
    const double lugGap = (A9 + A10 - A8) / 2, slantStart = -A6 + (A16 - A12 - A14 / 2) / T;
    const bool lugs = slant > 0;
    const std::size_t endFace = corners.size();
    // The upper lug reaching past the top is cut there: it ends on the top face.
    corners.push_back({-A1, upperLugTop});
    if (!footCut) corners.push_back({-A1, A9 - A8 / 2});
    if (lugGap > 0 && lugGap < slant)
        corners.push_back({-A1 + lugGap * T, (A9 - A10) / 2});
    else if (lugs)
        corners.insert(corners.end(), {{-A16, A9 - A8 / 2 - slant}, {-A16, -A10 + A8 / 2 + slant}});
    const std::size_t lowerLug = corners.size();
    corners.push_back({-A1, -A10 + A8 / 2});
    if (lugs || std::fabs(slantStart + A10 + A8 / 2) > kKernelTolerance) corners.push_back({-A1, -A10 - A8 / 2});
    if (lugs) corners.push_back({-A16, -A10 - A8 / 2 - slant});
    // A first foot reaching out past the inner left edge V49 leaves no room for the slant: the side
    // runs straight down that edge onto the foot's top and the foot stands out beyond it.
    // The underside's slant rises from the first foot's outer end to the inner left edge; where it
    // reaches the end face's side above the lower lug's corner (a first foot far out towards a short
    // end), the side ends on the slant there and the lug's lower part is left out.
    // A lower lug reaching down past the foot's top stands in the foot: the side ends where it
    // crosses the foot's top, the lug's part below it left out. A foot ending on the inner left edge
    // leaves the slant no length: the side runs down that edge onto the foot's top as well.
    if (-A12 - A14 / 2 < -A16 + kKernelTolerance && -A16 < -A12 + A14 / 2) {
        const double footTop = A25 - A6;
        for (std::size_t k = endFace + 1; k < corners.size(); ++k) {
            if (!(corners[k].second < footTop - kKernelTolerance)) continue;
            const std::pair<double, double> a = corners[k - 1], b = corners[k];
            corners.resize(k);
            if (a.second > footTop + kKernelTolerance) {
                const double u = (a.second - footTop) / (a.second - b.second);
                corners.push_back({a.first + u * (b.first - a.first), footTop});
            }
            break;
        }
        if (std::fabs(corners.back().first + A16) > kKernelTolerance ||
            std::fabs(corners.back().second - footTop) > kKernelTolerance)
            corners.push_back({-A16, footTop});
    } else {
        const double xf = -A12 - A14 / 2;
        auto above = [&](std::pair<double, double> q) { return q.second - (-A6 + (xf - q.first) / T); };
        bool cut = false;
        for (std::size_t k = endFace + 1; k < corners.size() && !cut; ++k) {
            const double fb = above(corners[k]);
            if (fb >= -kKernelTolerance) continue;
            // corners[k] lies below the slant, the corner before it on or above it: the side ends
            // where it crosses the slant. A lower lug wholly below the slant (its upper corner on it
            // or below it) hangs from the housing: with flanks its inner side rises along the inner
            // left edge -A16 to the slant. On the end face itself (no flanks), or with the flanks'
            // inner corner between the lugs below the slant too (the side rising along -A16 would
            // run back over it), the underside runs level in to the slant from the lug's lowest
            // corner. A side crossing the slant higher up is refused: its outline stays crossed.
            const double fa = above(corners[k - 1]);
            const bool lowerLugBelow =
                lugs ? k + 1 == lowerLug
                     : k + 1 == lowerLug || k == lowerLug || (k - 1 == lowerLug && !(fa > kKernelTolerance));
            if (lowerLugBelow) {
                cut = carryLowerLug(corners, xf, A6, T);
                break;
            }
            if (fa < -kKernelTolerance || k - 1 < lowerLug) break;
            const std::pair<double, double> a = corners[k - 1], b = corners[k];
            corners.resize(k);
            if (fa > kKernelTolerance) {
                const double u = fa / (fa - fb);
                corners.push_back({a.first + u * (b.first - a.first), a.second + u * (b.second - a.second)});
            }
            cut = true;
        }
        if (!cut) corners.push_back({-A16, slantStart});
        corners.insert(corners.end(), {{xf, -A6}, {xf, A25 - A6}});
    }
    corners.insert(corners.end(), {{-A12 + A14 / 2, A25 - A6}, {-A12 + A14 / 2, -A6}});
    // An upper part's side inside the end face, its chamfer or side coming down across the upper
    // lug's slant (or any other side of the left end), runs back across it: what lies beyond the
    // crossing stands apart from the housing, and the outline turns where the two first cross from
    // the first foot up, the corners between left out, as in the front views.
    if (!leftCut) {
        std::vector<Gh2ChainCorner> left;
        for (std::size_t k = corners.size(); k-- > topRight;) left.push_back({0, corners[k].first, corners[k].second});
        Gh2TurnAtCrossings(left, false, [](double, double) { return 0; });
        corners.resize(topRight);
        for (auto k = left.rbegin(); k != left.rend(); ++k) corners.push_back({k->x, k->y});
    }
    // Between the feet the underside rises by its flanks to `under`; feet so close that the flanks
    // meet below it leave a wedge between them ending where they meet.
    const double footGap = (foot2 - A15 / 2 - (-A12 + A14 / 2)) / 2;
    if (footGap > 0 && footGap < rise)
        corners.push_back({-A12 + A14 / 2 + footGap, -A6 + footGap * T});
    else
        corners.insert(corners.end(), {{-A12 + A14 / 2 + rise, under}, {foot2 - A15 / 2 - rise, under}});
    dropReversals(corners);
    requireSimple(kName, "housing", corners,
                  {{15, A1}, {16, A2},  {18, A6},   {19, *a5},  {22, A25},  {23, A12},  {24, A11},  {26, *a17},
                   {27, A9}, {28, A10}, {32, *a19}, {35, *a18}, {47, A15},  {48, A14},  {49, A16},  {55, *a7},
                   {62, A4}, {63, A3},  {65, A8},   {80, *a35}, {81, *a20}, {82, *a36}, {83, *a37}, {85, *a13}});
    if (section) *section = corners;
    const int32_t face = PolygonFace(g2, corners);
    int32_t housing = Extrude(g2, face, -1, *a21);
    if (housing && cylinder) {
        int32_t construction = 0, cut = cylinder;
        housing = DIFFERENCE_SLD(&housing, &cut, &construction);
    }
    // A bore ending on a side of the section that runs across it (its depth V98 reaching just to the
    // upper part's side beside the upper lug) opens there into the notch beside that side: its end
    // is taken a half of the kernel's tolerance past that side, as the kernel joins no faces meeting
    // on one plane.
    for (Vec origin : bores) {
        double past = 0;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const auto [x1, y1] = corners[k];
            const auto [x2, y2] = corners[(k + 1) % corners.size()];
            if (std::fabs(x1 - origin.x) <= kKernelTolerance && std::fabs(x2 - origin.x) <= kKernelTolerance &&
                std::fmax(y1, y2) > origin.y - *a30 / 2 && std::fmin(y1, y2) < origin.y + *a30 / 2)
                past = 0.5 * kKernelTolerance;
        }
        SolidFrame e({0, 1, 0}, {1, 0, 0}, {origin.x + past, origin.y, origin.z});
        const int32_t bore = Extrude(e, build3d::surface(CircleContour(e, *a30)), -1, *a32 + 0.5 + past);
        housing = housing && bore ? difference(housing, bore) : 0;
    }
    return build3d::gatherBuilt(
        kName,
        {{sizedBy("foot plate", {{17, *a22},
                                 {21, *a23},
                                 {22, A25},
                                 {23, A12},
                                 {24, A11},
                                 {25, A26},
                                 {47, A15},
                                 {48, A14},
                                 {50, A29},
                                 {51, *a27},
                                 {58, A28}}),
          footPlate},
         {sizedBy("housing", {{15, A1},   {16, A2},  {18, A6},  {19, *a5},  {22, A25},  {23, A12}, {24, A11},
                              {26, *a17}, {27, A9},  {28, A10}, {32, *a19}, {35, *a18}, {47, A15}, {48, A14},
                              {49, A16},  {55, *a7}, {62, A4},  {63, A3},   {65, A8},   {85, *a13}}),
          housing},
         {"cylinder", cylinder}},
        missing);
}

namespace {

// Why the simplified model's screw head, V86 across about (-V87, -V88), stands apart from the
// housing prism's section and the foot plate (empty when one of them holds it).
std::string screwApartFromSection(const RootRequest& r, const std::vector<std::pair<double, double>>& section) {
    const double cx = -r.V(87), cy = -r.V(88), radius = r.V(86) / 2;
    const double footStart = -r.V(23) - r.V(48) / 2, footEnd = r.V(24) - r.V(23) + r.V(47) / 2;
    const std::vector<std::pair<double, double>> footPlate = {
        {footStart, -r.V(18)}, {footEnd, -r.V(18)}, {footEnd, r.V(22) - r.V(18)}, {footStart, r.V(22) - r.V(18)}};
    if (section.empty() || DiscMeetsOutline(cx, cy, radius, section) || DiscMeetsOutline(cx, cy, radius, footPlate))
        return {};
    return "V(86) = " + Num(r.V(86)) + " across at x = -V(87) = " + Num(cx) + ", y = -V(88) = " + Num(cy) +
           " misses the simplified housing's section and the foot plate from -V(23) - V(48)/2 = " + Num(footStart) +
           " to V(24) - V(23) + V(47)/2 = " + Num(footEnd) + ", V(22) = " + Num(r.V(22)) +
           " above the underside -V(18) = " + Num(-r.V(18)) + ": it stands apart";
}
}  // namespace

void IVTIGH2KT_VIEW13(int32_t point, RootRequest& r, std::string_view pos3) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    checkSideComponent("IVTIGH2KT_SOLID13_PART1", r.V(38), r.V(43), r.V(36), r.V(41), r.V(42), r.V(45), r.V(37));
    checkRibBar("IVTIGH2KT_SOLID13_PART1", r.V(14), r.V(31), r.V(72));
    flankTangent("IVTIGH2KT_SOLID13", r.V(85));
    CheckFootPlate("IVTIGH2KT_SOLID13", r);
    build3d::buildInSet("IVTIGH2KT", [&](std::string* missing) {
        const int32_t middle = build3d::at(point, {0, 0, -r.V(14) / 2});
        const int32_t hexagon =
            build3d::at(point, {-r.V(87), -r.V(88), -(r.V(14) + r.V(31)) / 2 - kSingle0p2 * r.V(86)});
        int32_t one = 1;
        for (int32_t side : {1, 2}) {
            int32_t end =
                IVTIGH2KT_SOLID13_PART1(v(11), v(12), v(38), v(43), v(36), v(20), v(39), v(52), v(13), v(72), v(41),
                                        v(42), v(45), v(37), v(14), v(31), v(56), pos3, &side, missing);
            if (end == 0) continue;
            if (side == 2) build3d::rotate(end, middle, 0, 0, 180);
            FIX_ENT(&one, &end);
        }
        double v49 = Gh2InnerLeftEdge(r);
        std::vector<std::pair<double, double>> section;
        int32_t housing = IVTIGH2KT_SOLID13(v(15), v(16), v(63), v(62), v(19), v(18), v(55), v(65), v(27), v(28), v(24),
                                            v(23), v(85), v(48), v(47), &v49, v(26), v(35), v(32), v(81), v(31), v(17),
                                            v(21), v(14), v(22), v(25), v(51), v(58), v(50), v(95), v(94), v(98), v(40),
                                            v(41), v(80), v(82), v(83), pos3, missing, &section, Gh2UpperHolesCut(r));
        if (housing != 0) FIX_ENT(&one, &housing);
        // The screw the coloured model goes without, standing apart from its housing, is left out
        // here too, named.
        if (const std::string apart = Gh2ScrewApart(r.v); !apart.empty()) {
            build3d::optionalPiece("the screw", apart, [] { return 0; });
            return 0;
        }
        // Its head here reaches into the housing prism by half its size from the back face, so the
        // prism's section holds it where the head's circle meets it; the foot plate under the feet,
        // from the first foot's outer end to the second's, V22 high from the underside, holds it too.
        // A head that misses both stands apart in this model alone (the coloured model's ribs and
        // blocks beside the feet hold it there): left out, named.
        if (const std::string apart = screwApartFromSection(r, section); !apart.empty()) {
            build3d::optionalPiece("the screw", apart, [] { return 0; });
            return 0;
        }
        build3d::surfaceStyle(build3d::styleField("solid_surface_lightgray", 35));
        int32_t p = hexagon;
        double length = 0.7 * r.V(86);
        const int32_t cylinder = CYL_DIAMETER_GEN(&p, v(86), &length);
        build3d::rotate(cylinder, hexagon, 0, 0, 270);
        return cylinder;
    });
}

void CheckFootPlate(const char* name, const RootRequest& r) { checkFootPlate(name, r.V(25), r.V(51)); }

}  // namespace tivrend::ti
