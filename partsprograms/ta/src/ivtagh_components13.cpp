// The simplified end components of the TA housings: a hub along the x axis (plain, revolved, or a
// flange with six bolt holes and a shaft cylinder) and two crossing rib plates; at the first end
// of IVTAGH2KT to IVTAGH5KT an off-axis bore is cut through the hub or flange and the first plate.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// The half-width of the hub's section at a rib face; a rib thicker than the hub has none. Every
// driver passes the hub's diameter as V(33) and the rib plates' thickness as V(30).
double ribHalfWidth(const char* model, double hub, double rib) {
    if (!(hub > 0)) Refuse(model, "the hub's diameter V(33) = " + Num(hub) + " must be greater than 0");
    RequireAbove(model, "the rib plates' thickness V(30)", rib, kKernelTolerance);
    if (rib > hub)
        Refuse(model, "the rib plates' thickness V(30) = " + Num(rib) +
                          " is greater than the hub's diameter V(33) = " + Num(hub));
    return std::sqrt(0.5 * 0.5 * hub * hub - 0.5 * 0.5 * rib * rib);
}

// The bore about the second shaft, of radius V(81), cut through the first end's hub or flange and
// its first rib plate: a cutter of no radius (the flanged end's, extruded, also one at the
// kernel's tolerance) cuts nothing and leaves no solid.
void requireBore(const char* model, double radius, int32_t position, double least) {
    if (position == 1) RequireAbove(model, "the bore's radius V(81)", radius, least);
}

// How far up (along y) the disc of the radius reaches at the height z across it: the kernel makes
// the disc of 20 sides with their corners on its circle, one every 18 degrees from the z axis, so
// that between the corners it reaches less far than the circle.
double facetedRim(double radius, double z) {
    constexpr int kSides = 20;
    double best = 0;
    for (int k = 0; k < kSides; ++k) {
        const double a0 = 2 * std::numbers::pi * k / kSides, a1 = 2 * std::numbers::pi * (k + 1) / kSides;
        const double z0 = radius * std::cos(a0), y0 = radius * std::sin(a0);
        const double z1 = radius * std::cos(a1), y1 = radius * std::sin(a1);
        if ((z - z0) * (z - z1) > 0 || z0 == z1) continue;
        best = std::max(best, y0 + (y1 - y0) * (z - z0) / (z1 - z0));
    }
    return best;
}

// How far beyond its centre (along y) the bore reaches at the height dz above its centre. A
// revolved cutter the kernel cuts with 20 sides about the circle, touching it at their middles,
// their corners one every 18 degrees from the z axis 1/cos(9 degrees) out, so that it reaches
// farther than the circle; an extruded one reaches as its circle does.
double boreFarSide(double radius, double dz, bool revolved) {
    if (revolved) return facetedRim(radius / std::cos(std::numbers::pi / 20), dz);
    return std::fabs(dz) < radius ? std::sqrt(radius * radius - dz * dz) : 0.0;
}

// The volume of the plate's end beyond a bore crossing the band from face to face: the plate from
// its start (half as wide as `startHalf`) out to its end (to `reach`) at the length, which may lie
// before the start (plates running on into the housing), beyond the cutter's 20 sides as the kernel
// cuts them, their corners at the radius `corners` one every 18 degrees from the z axis (about an
// extruded cutter on its circle, about a revolved one 1/cos(9 degrees) out). A chip between two
// corners where the plate's corner stands just past them may be thinner than any grid's cell: the
// volume is taken exactly, the plate's width beyond the sides being linear along the plate and
// their far side linear across it between the corners' heights.
double endBeyondSides(build3d::Planar centre, double corners, double thickness, double start, double startHalf,
                      double reach, double length) {
    const double t = 0.5 * thickness, span = std::fabs(length - start), rise = reach - startHalf;
    // The plate's section beyond the far side at y = a, along its length.
    auto section = [&](double a) {
        if (a >= reach) return 0.0;
        if (rise <= 0) return (reach - a) * span;
        if (a <= startHalf) return (0.5 * (reach + startHalf) - a) * span;
        return (reach - a) * (reach - a) / (2 * rise) * span;
    };
    auto farAt = [&](double z) { return centre.u + facetedRim(corners, z - centre.v); };
    std::vector<double> cuts{-t, t};
    for (int k = 0; k < 20; ++k) {
        const double z = centre.v + corners * std::cos(2 * std::numbers::pi * k / 20);
        if (z > -t && z < t) cuts.push_back(z);
    }
    std::sort(cuts.begin(), cuts.end());
    double volume = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        // Between two corners the far side is linear: split where it meets the plate's end and its
        // start, and each piece's section is a polynomial of at most second degree (Simpson exact).
        const double z0 = cuts[i], z1 = cuts[i + 1];
        if (!(z1 > z0)) continue;
        const double a0 = farAt(z0), a1 = farAt(z1);
        std::vector<double> at{z0, z1};
        for (double level : {reach, startHalf})
            if ((a0 - level) * (a1 - level) < 0) at.push_back(z0 + (z1 - z0) * (level - a0) / (a1 - a0));
        std::sort(at.begin(), at.end());
        for (size_t j = 0; j + 1 < at.size(); ++j) {
            const double u = at[j], v = at[j + 1];
            auto a = [&](double z) { return a0 + (a1 - a0) * (z - z0) / (z1 - z0); };
            volume += (v - u) / 6 * (section(a(u)) + 4 * section(a(0.5 * (u + v))) + section(a(v)));
        }
    }
    return volume;
}

// Where the bore's far side lies within the disc's circle across the plate but its 20 sides reach
// past the disc's, at the plate's face away from the bore's centre: says how far each reaches there.
std::string facetsPast(build3d::Planar centre, double radius, double disc, double t) {
    const double z = centre.v < 0 ? t : -t;
    return "the 20 sides of the circle of radius " + Num(disc) + " (to " + Num(facetedRim(disc, z)) +
           " at z = " + Num(z) + ", where the bore's 20 sides about its circle reach " +
           Num(centre.u + boreFarSide(radius, z - centre.v, true)) + ")";
}

// The first rib plate (in the band |z| <= thickness/2, from x = 0 to the length, out to y = +-reach)
// less the bore of the radius about (y, z) = centre. Where the bore holds the whole band from its
// centre line out to the plate's end, the plate goes from there on; it is cut there by a block
// first, since the bore's facets would leave the plate's outer corner standing out of it, a sliver.
// Where the bore crosses the band from face to face and leaves of the plate beyond it only what
// lies outside the hub's or flange's circle of the radius `disc` and above the height `holds` from
// which the housing's end face no longer holds it (the plate's end, which widens out to the
// reach), that end would stand apart from every piece: the plate goes without it, cut off
// alike, saying so where the cut plate is the one delivered (`delivered`: the first end's). The
// bore's far side is the cutter's as the kernel cuts it (`revolved`: boreFarSide), the disc's rim
// its 20 sides within the circle.
int32_t boredRibPlate(int32_t plate, int32_t cutter, build3d::Planar centre, double radius, double thickness,
                      double reach, double length, double start, double startHalf, double disc, double holds,
                      bool delivered, bool revolved) {
    const double end = centre.u < 0 ? -reach : reach, t = 0.5 * thickness, side = end < 0 ? -1 : 1;
    // A bore whose middle lies at or past the plate's end leaves nothing of the plate beyond it: it
    // bites the end.
    if (side * centre.u >= reach) return differenceStyled(plate, cutter);
    bool swallowed = true, apart = true, circleApart = true;
    for (double y : {centre.u, end})
        for (double z : {-t, t}) swallowed = swallowed && std::hypot(y - centre.u, z - centre.v) < radius;
    // Across the band's thickness the bore's far side must lie outside the disc's rim.
    constexpr int kSteps = 64;
    for (int k = 0; k <= kSteps && apart; ++k) {
        const double z = -t + thickness * k / kSteps, dz = z - centre.v;
        const double rim = std::max(facetedRim(disc, z), holds), far = boreFarSide(radius, dz, revolved);
        apart = side > 0 && far > 0 && centre.u + far >= rim;
        circleApart =
            circleApart && apart && std::fabs(dz) < radius && centre.u + std::sqrt(radius * radius - dz * dz) >= rim;
    }
    const bool endApart = !swallowed && apart;
    // A bore crossing the band from face to face so near the plate's end that it leaves of the end
    // beyond it a vanishing share of the plate (below 0.00001 of it) would leave that end a sliver in
    // the cut plate: it goes with the bore.
    const bool across = side > 0 && std::fabs(centre.v) + t < radius;
    const double beyond = !across ? 0.0
                                  : endBeyondSides(centre, revolved ? radius / std::cos(std::numbers::pi / 20) : radius,
                                                   thickness, start, startHalf, reach, length);
    const bool endSliver = !swallowed && !endApart && beyond > 0 &&
                           beyond < 1e-5 * thickness * std::fabs(length - start) * (startHalf + reach);
    if (!swallowed && !endApart && !endSliver) return differenceStyled(plate, cutter);
    const std::string crossing = "the bore of radius V(81) = " + Num(radius) + " about y = V(84) = " + Num(centre.u) +
                                 ", z = -V(85) = " + Num(centre.v) + " crosses the plate, V(30) = " + Num(thickness) +
                                 " thick";
    if ((endSliver || endApart) && delivered)
        build3d::optionalPiece("the first rib plate's end beyond the bore",
                               crossing + (endSliver ? ", so near its end " + Num(reach) +
                                                           " that the end beyond it (of volume " + Num(beyond) +
                                                           ") is a sliver"
                                                     : ": its end beyond, out to " + Num(reach) + ", lies outside " +
                                                           (circleApart ? "the circle of radius " + Num(disc)
                                                                        : facetsPast(centre, radius, disc, t)) +
                                                           " it stands on and above the housing's notch bottom "
                                                           "V(61) - V(62) = " +
                                                           Num(holds) + ", clear of every piece"),
                               [] { return 0; });
    Frame band(FrameKind::Plan, {0, 0, -t - 1});
    const double far = end + (end < 0 ? -1 : 1), past = std::max(length, start) + 1;
    auto C = points(band, {{-1, centre.u}, {past, centre.u}, {past, far}, {-1, far}});
    int32_t block = extrudeStyled(band, lines(C, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), {}, 1, thickness + 2);
    return differenceStyled(differenceStyled(plate, block), cutter);
}

// How far from the axis a rib plate reaches: out to its end or, where the hub's width w at its start
// lies farther out, to that (the plate's corner there, inside the bore's circle but outside its
// facets, was left a sliver where the bore was taken to bite the plate's end).
double PlateReach(double end, double w) { return std::max(end, w); }

// Refuses a flange whose six holes run into each other: four at the angle from the z axis and two
// on an axis of the flange, of the diameter on the circle, named by their values.
struct HoleValues {
    const char *diameter, *circle, *angle;  // their names, V(k)
};
void refuseTouchingHoles(const char* model, const std::vector<build3d::Planar>& centres, double diameter, double circle,
                         double angle, HoleValues names) {
    if (build3d::holesApart(centres, diameter)) return;
    Refuse(model, std::string("the holes ") + names.diameter + " = " + Num(diameter) + " on the circle " +
                      names.circle + " = " + Num(circle) + ", four of them " + names.angle + " = " + Num(angle) +
                      " degrees from the z axis, run into each other");
}

}  // namespace

bool SixFlangeHolesTouch(double circle, double diameter, double angle) {
    const double c = 0.5 * circle, s = std::sin(kDegToRad * angle) * c, k = std::cos(kDegToRad * angle) * c;
    const build3d::Planar centres[6] = {{-s, k}, {c, 0}, {s, -k}, {-c, 0}, {-s, -k}, {s, k}};
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            const double apart = std::hypot(centres[i].u - centres[j].u, centres[i].v - centres[j].v);
            if (apart > kKernelTolerance && std::fabs(apart - diameter) <= kKernelTolerance) return true;
        }
    return false;
}

std::string SixFlangeHolesTouchWhy(double circle, double diameter, double angle) {
    return "the simplified model's six flange holes V(99) = " + Num(diameter) +
           " on the circle V(98) = " + Num(circle) + ", two on its y axis and four V(101) = " + Num(angle) +
           " degrees from its z axis, touch each other: they must stand apart, run into each other or lie on one "
           "another";
}

namespace {

// A face revolved about the frame's local line v = 0 (through (-10, 0) and (-5, 0)).
int32_t revolveAboutU(const Frame& f, const std::vector<int32_t>& outline) {
    int32_t face = build3d::surface(build3d::contour(outline));
    int32_t a = f.point(-10, 0), b = f.point(-5, 0), cad = 0;
    int32_t axis = A1P_2_PNT(&a, &b, &cad);
    setStyle(kBlue, kFixedStyleWidth);
    return build3d::revolve(face, axis);
}

// Outline C of the hub components: the trapezoid from u = a5 (half-width w) to L (half-width
// half), without the rectangle a5 to L - 0.5, |v| < w that the hub covers. `made` is the order
// in which the six points are made, `order` the lines as the contour builder gets them.
std::vector<int32_t> openTrapezoid(const Frame& f, double a5, double L, double w, double half,
                                   std::initializer_list<int> made, Chain order) {
    const UV c[6] = {{L, half}, {a5, -w}, {a5, w}, {L - 0.5, w}, {L, -half}, {L - 0.5, -w}};
    std::vector<int32_t> pts(6);
    for (int k : made) pts[static_cast<size_t>(k - 1)] = f.point(c[k - 1].u, c[k - 1].v);
    return lines(pts, order);
}

const std::initializer_list<int> kMadeInOrder = {1, 2, 3, 4, 5, 6};
const Chain kOutlineC = {{3, 1}, {1, 5}, {4, 6}, {3, 4}, {5, 2}, {6, 2}};

// The end components' rib plates run from their start to the housing's face: starting on it they
// have no length, and the end goes without them, saying so.
bool RibPlatesOfNoLength(double start, double face) { return std::fabs(start - face) <= kKernelTolerance; }
void LeaveOutRibPlates(double start, double face, int32_t position) {
    build3d::optionalPiece(position == 1 ? "the first end component's rib plates"
                                         : "the second end component's rib plates",
                           "they run from their start V(71) = " + Num(start) + " to the shaft end's length (V(14) - " +
                               "V(79))/2 = " + Num(face) + ": rib plates of no length",
                           [] { return 0; });
}

// The hub's rib plates run from their start to 0.5 before the hub's end at the housing's base L.
bool ribPlatesFit(double start, double L) { return start < L - 0.5; }

}  // namespace

int32_t IVTAGH1KT1_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                                 std::string* missing) {
    const char* model = "IVTAGH1KT1_SOLID13_PART1";
    const double w = ribHalfWidth(model, *a1, *a6), L = *a2 - *a3;
    Frame axial(FrameKind::Axial, {0, 0, 0});
    int32_t hub = extrudeStyled(axial, {axial.circle(0.5 * *a1, 0, 0)}, {}, 1, *a2 - *a3);
    // Rib plates starting at or past their end 0.5 before the base are left out (the caller says
    // so): the hub reaches the housing on its own.
    if (!ribPlatesFit(*a5, L)) return gatherBuilt(model, {{"hub", hub}}, missing);
    Frame plan(FrameKind::Plan, {0, 0, -0.5 * *a6});
    auto T = points(plan, {{*a5, -w}, {L, 0.5 * *a4}, {*a5, w}, {L, -0.5 * *a4}});
    int32_t plate1 = extrudeStyled(plan, lines(T, {{1, 3}, {4, 1}, {3, 2}, {2, 4}}), {}, 1, *a6);
    Frame side(FrameKind::Side, {0, -0.5 * *a6, 0});
    int32_t plate2 =
        extrudeStyled(side, openTrapezoid(side, *a5, L, w, 0.5 * *a4, kMadeInOrder, kOutlineC), {}, 1, *a6);
    return gatherBuilt(model, {{"hub", hub}, {"rib plate 1", plate1}, {"rib plate 2", plate2}}, missing);
}

int32_t IVTAGH6KT1_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, double* a11, std::string* missing) {
    const char* model = "IVTAGH6KT1_SOLID13_PART1";
    const double w = ribHalfWidth(model, *a1, *a6), L = *a2 - *a3;
    // Rib plates starting at or past their end 0.5 before the base are left out (the caller says
    // so): the flange reaches the housing on its own.
    const bool plates = ribPlatesFit(*a5, L);
    Frame plan(FrameKind::Plan, {0, 0, -0.5 * *a6});
    int32_t plate1 = !plates ? 0
                             : extrudeStyled(plan,
                                             openTrapezoid(plan, *a5, L, w, 0.5 * *a4, {2, 4, 3, 6, 5, 1},
                                                           {{3, 4}, {4, 6}, {6, 2}, {1, 5}, {3, 1}, {5, 2}}),
                                             {}, 1, *a6);
    Frame side(FrameKind::Side, {0, -0.5 * *a6, 0});
    int32_t plate2 =
        !plates ? 0
                : extrudeStyled(side, openTrapezoid(side, *a5, L, w, 0.5 * *a4, kMadeInOrder, kOutlineC), {}, 1, *a6);
    // The flange with six holes on the bolt circle, four of them at the angle a9 from the z axis.
    Frame flangeFrame(FrameKind::Axial, {*a11, 0, 0});
    const double r = 0.5 * *a10, s = std::sin(kDegToRad * *a9) * 0.5 * *a7, k = std::cos(kDegToRad * *a9) * 0.5 * *a7;
    refuseTouchingHoles(model, {{s, k}, {s, -k}, {-s, k}, {0, 0.5 * *a7}, {-s, -k}, {0, -0.5 * *a7}}, *a10, *a7, *a9,
                        {"V(94)", "V(93)", "V(96)"});
    int32_t k1 = flangeFrame.circle(r, s, k), outer = flangeFrame.circle(0.5 * *a1, 0, 0);
    int32_t k2 = flangeFrame.circle(r, s, -k), k3 = flangeFrame.circle(r, -s, k);
    int32_t k4 = flangeFrame.circle(r, 0, 0.5 * *a7), k5 = flangeFrame.circle(r, -s, -k);
    int32_t k6 = flangeFrame.circle(r, 0, -0.5 * *a7);
    // A hole that reaches a side of the kernel's polygon of the rim (within the circle) is cut out
    // of the flange from 1 before its face to 1 past its end, a notch in that side.
    const build3d::Planar centres[] = {{s, k}, {-s, k}, {0, 0.5 * *a7}, {-s, -k}, {0, -0.5 * *a7}, {s, -k}};
    const int32_t ids[] = {k1, k3, k4, k5, k6, k2};
    std::vector<int32_t> inner;
    std::vector<build3d::Planar> notches;
    for (size_t i = 0; i < 6; ++i) {
        const double turn = std::atan2(centres[i].u, centres[i].v) / kDegToRad;
        if (HoleMeetsRimSides(0.5 * *a1, turn, 0.5 * *a7, r))
            notches.push_back(centres[i]);
        else
            inner.push_back(ids[i]);
    }
    const double depth = *a2 - *a3 - *a11;
    int32_t flange = extrudeStyled(flangeFrame, {outer}, inner, 1, depth);
    // A housing's base before the flange's start (depth below 0) takes the flange back from its
    // start to the base: the notches' cutters run from 1 before the nearer of the two to 1 past the
    // other.
    Frame cutFrame(FrameKind::Axial, {std::min(*a11, *a11 + depth) - 1, 0, 0});
    for (const build3d::Planar& c : notches)
        if (flange != 0)
            flange = differenceStyled(
                flange, extrudeStyled(cutFrame, {cutFrame.circle(r, c.u, c.v)}, {}, 1, std::fabs(depth) + 2));
    Frame axial(FrameKind::Axial, {0, 0, 0});
    int32_t shaft = extrudeStyled(axial, {axial.circle(0.5 * *a8, 0, 0)}, {}, 1, *a11 + 1);
    if (!plates) return gatherBuilt(model, {{"flange", flange}, {"shaft cylinder", shaft}}, missing);
    return gatherBuilt(
        model, {{"rib plate 1", plate1}, {"rib plate 2", plate2}, {"flange", flange}, {"shaft cylinder", shaft}},
        missing);
}

int32_t IVTAGH2KT_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, int32_t* position, std::string* missing, double housingHolds) {
    const char* model = "IVTAGH2KT_SOLID13_PART1";
    const double w = ribHalfWidth(model, *a1, *a8), L2 = 0.5 * *a2 - 0.5 * *a3;
    requireBore(model, *a5, *position, 0);
    const double half = 0.5 * *a7;
    const bool plates = !RibPlatesOfNoLength(*a9, L2);
    int32_t plate1 = 0, plate2 = 0;
    if (plates) {
        Frame plan(FrameKind::Plan, {0, 0, -0.5 * *a8});
        auto Q = points(plan, {{L2, half}, {*a9, w}, {*a9, -w}, {L2, -half}});
        plate1 = extrudeStyled(plan, lines(Q, {{1, 4}, {3, 4}, {2, 3}, {2, 1}}), {}, 1, *a8);
        Frame side(FrameKind::Side, {0, -0.5 * *a8, 0});
        auto Q2 = points(side, {{L2, half}, {*a9, w}, {*a9, -w}, {L2, -half}});
        plate2 = extrudeStyled(side, lines(Q2, {{3, 2}, {2, 1}, {4, 3}, {1, 4}}), {}, 1, *a8);
    } else {
        LeaveOutRibPlates(*a9, L2, *position);
    }
    // The hub: the rectangle from the axis to its radius revolved about the x axis.
    Frame hubFrame(FrameKind::Plan, {0, 0, 0});
    auto B = points(hubFrame, {{L2, 0.5 * *a1}, {0, 0}, {0, 0.5 * *a1}, {L2, 0}});
    int32_t hub = revolveAboutU(hubFrame, lines(B, {{2, 3}, {4, 2}, {3, 1}, {1, 4}}));
    // The bore cutter: radius a5 about the line y = a6, z = -a4, from x = -0.1 to L2 + 1.
    Frame cutFrame(FrameKind::Plan, {0, *a6, -*a4});
    auto K = points(cutFrame, {{L2 + 1, 0}, {-kSingle01, *a5}, {L2 + 1, *a5}, {-kSingle01, 0}});
    int32_t cutter = revolveAboutU(cutFrame, lines(K, {{3, 1}, {1, 4}, {2, 3}, {4, 2}}));
    int32_t cutHub = differenceStyled(hub, cutter);
    if (!plates)
        return gatherBuilt(model, {{*position == 1 ? "cut hub" : "hub", *position == 1 ? cutHub : hub}}, missing);
    int32_t cutPlate = boredRibPlate(plate1, cutter, {*a6, -*a4}, *a5, *a8, PlateReach(half, w), L2, *a9, w, 0.5 * *a1,
                                     housingHolds, *position == 1, true);
    if (*position == 1)
        return gatherBuilt(model, {{"rib plate 2", plate2}, {"cut hub", cutHub}, {"cut rib plate 1", cutPlate}},
                           missing);
    return gatherBuilt(model, {{"rib plate 2", plate2}, {"hub", hub}, {"rib plate 1", plate1}}, missing);
}

int32_t IVTAGH4KT_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                                int32_t* position, std::string* missing, double housingHolds) {
    const char* model = "IVTAGH4KT_SOLID13_PART1";
    const double w = ribHalfWidth(model, *a4, *a12), L5 = 0.5 * *a5 - 0.5 * *a6;
    // The flange with six holes: two on the y axis, four at the angle a11 from the z axis.
    Frame flangeFrame(FrameKind::Axial, {*a7, 0, 0});
    const double r = 0.5 * *a2, s = std::sin(kDegToRad * *a11) * 0.5 * *a3, k = std::cos(kDegToRad * *a11) * 0.5 * *a3;
    requireBore(model, *a9, *position, kKernelTolerance);
    RequireFeatureSize(model, "the flange's bolt holes' diameter", 99, *a2, 0.5, "their radius");
    if (!(0.5 * *a3 + 0.5 * *a2 < 0.5 * *a4))
        Refuse(model, "the flange's bolt holes of diameter V(99) = " + Num(*a2) + " on the circle V(98) = " + Num(*a3) +
                          " must lie inside the flange of diameter V(33) = " + Num(*a4));
    const std::vector<build3d::Planar> centres{{-s, k}, {0.5 * *a3, 0}, {s, -k}, {-0.5 * *a3, 0}, {-s, -k}, {s, k}};
    int32_t flange = 0;
    if (build3d::holesApart(centres, *a2)) {
        int32_t h1 = flangeFrame.circle(r, -s, k), h2 = flangeFrame.circle(r, 0.5 * *a3, 0);
        int32_t h3 = flangeFrame.circle(r, s, -k), h4 = flangeFrame.circle(r, -0.5 * *a3, 0);
        int32_t h5 = flangeFrame.circle(r, -s, -k), outer = flangeFrame.circle(0.5 * *a4, 0, 0);
        int32_t h6 = flangeFrame.circle(r, s, k);
        flange = extrudeStyled(flangeFrame, {outer}, {h4, h2, h6, h1, h3, h5}, 1, L5 - *a7 + kSingle01);
    } else {
        // Holes on one another are one hole; holes running into each other are cut out of the
        // disc one after the other, an opening of their joined outline. Two that touch would
        // leave the disc a seam of no width: every code refuses those (SixFlangeHolesTouch).
        if (SixFlangeHolesTouch(*a3, *a2, *a11)) Refuse(model, SixFlangeHolesTouchWhy(*a3, *a2, *a11));
        std::vector<build3d::Planar> distinct;
        for (const build3d::Planar& c : centres)
            if (std::none_of(distinct.begin(), distinct.end(), [&c](const build3d::Planar& d) {
                    return std::hypot(c.u - d.u, c.v - d.v) <= kKernelTolerance;
                }))
                distinct.push_back(c);
        const double depth = L5 - *a7 + kSingle01;
        if (build3d::holesApart(distinct, *a2)) {
            std::vector<int32_t> holes;
            for (const build3d::Planar& c : distinct) holes.push_back(flangeFrame.circle(r, c.u, c.v));
            flange = extrudeStyled(flangeFrame, {flangeFrame.circle(0.5 * *a4, 0, 0)}, holes, 1, depth);
        } else {
            flange = extrudeStyled(flangeFrame, {flangeFrame.circle(0.5 * *a4, 0, 0)}, {}, 1, depth);
            Frame holeFrame(FrameKind::Axial, {*a7 - 1, 0, 0});
            for (const build3d::Planar& c : distinct)
                flange = differenceStyled(flange,
                                          extrudeStyled(holeFrame, {holeFrame.circle(r, c.u, c.v)}, {}, 1, depth + 2));
        }
    }
    Frame axial(FrameKind::Axial, {0, 0, 0});
    int32_t shaft = extrudeStyled(axial, {axial.circle(0.5 * *a1, 0, 0)}, {}, 1, *a7 + kSingle01);
    // The rib plates: the trapezoid from x = a13 to L5 without the rectangle next to the flange.
    // Plates starting at or past that rectangle's end L5 - 0.2 (the shaft end shorter than their
    // start) leave it no length and would cross their own outline: they are the whole trapezoid
    // from L5 to a13, over the flange's end or into the housing, as the plain end's plates are.
    const UV e[6] = {{L5, -0.5 * *a14}, {L5 - kSingle02, w},  {*a13, -w},
                     {*a13, w},         {L5 - kSingle02, -w}, {L5, 0.5 * *a14}};
    // So they are where their end, V(29)/2 from the axis, lies within the hub's width w: the
    // rectangle's sides would cross the plates' slanting sides (the outline crossed itself and
    // the bored plate held a sliver).
    const bool whole = !(*a13 < L5 - kSingle02 - kKernelTolerance) || !(0.5 * *a14 > w + kKernelTolerance);
    const bool withPlates = !RibPlatesOfNoLength(*a13, L5);
    if (!withPlates) LeaveOutRibPlates(*a13, L5, *position);
    int32_t plates[2]{};
    for (int i = 0; i < 2 && withPlates; ++i) {
        Frame f = i == 0 ? Frame(FrameKind::Plan, {0, 0, -0.5 * *a12}) : Frame(FrameKind::Side, {0, -0.5 * *a12, 0});
        std::vector<int32_t> E;
        for (const UV& p : e) E.push_back(f.point(p.u, p.v));
        plates[i] = whole ? extrudeStyled(f, lines(E, {{1, 3}, {3, 4}, {4, 6}, {6, 1}}), {}, 1, *a12)
                          : extrudeStyled(f, lines(E, {{3, 5}, {6, 1}, {1, 3}, {5, 2}, {4, 6}, {2, 4}}), {}, 1, *a12);
    }
    // The bore runs 0.2 past the housing's face, and past the rib plates' start where they run on
    // into the housing (cut short of it, a plate's end stood beside the bore a step, with slivers
    // where the bore's faceted wall met it).
    Frame cutFrame(FrameKind::Axial, {0, *a10, -*a8});
    int32_t cutter = extrudeStyled(cutFrame, {cutFrame.circle(*a9, 0, 0)}, {}, 1,
                                   (withPlates ? std::max(L5, *a13) : L5) + kSingle02);
    int32_t cutFlange = differenceStyled(flange, cutter);
    if (!withPlates)
        return gatherBuilt(model,
                           {{"shaft cylinder", shaft},
                            {*position == 1 ? "cut flange" : "flange", *position == 1 ? cutFlange : flange}},
                           missing);
    int32_t cutPlate = boredRibPlate(plates[0], cutter, {*a10, -*a8}, *a9, *a12, PlateReach(0.5 * *a14, w), L5, *a13, w,
                                     0.5 * *a4, housingHolds, *position == 1, false);
    if (*position == 1)
        return gatherBuilt(model,
                           {{"shaft cylinder", shaft},
                            {"rib plate 2", plates[1]},
                            {"cut flange", cutFlange},
                            {"cut rib plate 1", cutPlate}},
                           missing);
    return gatherBuilt(
        model, {{"shaft cylinder", shaft}, {"rib plate 2", plates[1]}, {"flange", flange}, {"rib plate 1", plates[0]}},
        missing);
}

}  // namespace tivrend::ta
