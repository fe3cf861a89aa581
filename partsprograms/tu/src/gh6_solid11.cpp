// The detailed models of the gear units IVTUGH6KT and IVTUGH7KT. The housing: a body of one side
// profile swept through the housing's width (z from 0 to -d9), the octagonal block at its +x end,
// the foot plates in the body's recesses (two under it, two at its side x = -d3), their holes and
// red taper parts by the arrangement code, a socket-head screw and small discs on the top pad, six
// webs in the middle plane and 26 ribs from the webs to the faces. The end flange: a round plate
// on the housing's end face with four inclined ribs, the top one and the plate cut flush with the
// housing's top; the full variant adds six bolt holes with red taper bolts and a collar.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "fu_base_notch.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"
#include "tu_models.h"
#include "tu_simplified3d.h"
#include "tu_views.h"

namespace tivrend::tu {

namespace {

using build3d::Built;
using build3d::Vec;
using simplified::oneOf;

constexpr double k15 = 0.26179938577115536;
constexpr double k25 = 0.43633230961859226;
constexpr double kTaperCore = 0.8399999737739563;    // 0.84
constexpr double kThinPlate = 0.009999999776482582;  // 0.01

// A red taper part of diameter D and length L along +x from the point; none for a part of no size.
int32_t taper(int32_t point, double D, double L) {
    double d = kTaperCore * D, angle = 45;
    return SLD_TAPER_RED(&point, &D, &d, &L, &angle);
}

// A copy of the solid moved along the direction by the distance; a copy shorter than 0.001 is not
// made by the kernel, so such values are refused before anything is built.
int32_t copyTowards(int32_t solid, Vec direction, double distance) {
    int32_t d = build3d::direction(direction);
    return DUP_SHIFT_DIR_ENT(&solid, &d, &distance, &cad);
}

// The surface inside the closed polygon through the points, with hole contours.
int32_t polygonArea(const std::vector<int32_t>& points, std::vector<int32_t> holes = {}) {
    return build3d::surface(build3d::contour({build3d::polygonGroup(points)}), std::move(holes));
}

// A plate in its plane, (u, v) along two world axes: the corners (a foot's) and the hole discs.
struct FootFace {
    std::vector<build3d::Planar> corners;
    std::vector<fu::Disc> holes;
    Vec origin, uAxis, vAxis;  // the world point of (0, 0) and the axes of u and v
};

// The bottom foot about x = V(35) in the plane y = -V(11), (u, v) = (x, z); the lower side foot
// about y = -V(32) in the plane x = -V(13), (u, v) = (y, z). Each has its two holes V(92) apart
// about the middle of the width, V(89) from the middle.
FootFace bottomFootFace(const Values& d) {
    const double zc = -d(9) / 2, x18 = d(18) + d(19) / 2, x18i = d(18) - d(19) / 2;
    return {{{x18, 0}, {x18i, 0}, {x18i, -d(9)}, {x18, -d(9)}},
            {{{d(5), zc - d(8) / 2}, d(6) / 2}, {{d(5), zc + d(8) / 2}, d(6) / 2}},
            {0, -d(1), 0},
            {1, 0, 0},
            {0, 0, 1}};
}
FootFace sideFootFace(const Values& d) {
    const double zc = -d(9) / 2, lo = -d(15) - d(16) / 2, hi = -d(15) + d(16) / 2;
    return {{{lo, 0}, {hi, 0}, {hi, -d(9)}, {lo, -d(9)}},
            {{{-d(5), zc + d(8) / 2}, d(6) / 2}, {{-d(5), zc - d(8) / 2}, d(6) / 2}},
            {-d(3), 0, 0},
            {0, 1, 0},
            {0, 0, 1}};
}

// Whether a hole crosses the foot's edge: the foot is then built notched.
bool footNotched(const FootFace& f) {
    const fu::Cut cut = fu::CutDiscs(fu::LinesThrough(f.corners), f.holes);
    return cut.crossed[0] || cut.crossed[1];
}

// The plate's face inside the outline with its holes: those that reach over its edges notch it (its
// outline runs along their arcs there), those inside it are holes in it.
int32_t notchedFace(int32_t P0, const FootFace& f, const fu::Loop& outline) {
    auto pt = [&](build3d::Planar q) {
        return build3d::at(P0, {f.origin.x + q.u * f.uAxis.x + q.v * f.vAxis.x,
                                f.origin.y + q.u * f.uAxis.y + q.v * f.vAxis.y,
                                f.origin.z + q.u * f.uAxis.z + q.v * f.vAxis.z});
    };
    // The frame of a circle about c in the plane: its x along u, its y along v.
    const Vec n{f.uAxis.y * f.vAxis.z - f.uAxis.z * f.vAxis.y, f.uAxis.z * f.vAxis.x - f.uAxis.x * f.vAxis.z,
                f.uAxis.x * f.vAxis.y - f.uAxis.y * f.vAxis.x};
    auto frame = [&](build3d::Planar c) {
        int32_t centre = pt(c), axis = build3d::shifted(centre, n), ref = build3d::shifted(centre, f.uAxis);
        return A2P_3_PNT(&centre, &axis, &ref, &cad);
    };
    const fu::Cut cut = fu::CutDiscs(outline, f.holes);
    std::vector<int32_t> holes;
    for (size_t k = 0; k < f.holes.size(); ++k)
        if (!cut.crossed[k] && fu::Inside(outline, f.holes[k].c))
            holes.push_back(build3d::contour({build3d::circle(f.holes[k].r, frame(f.holes[k].c), 0)}));
    const fu::Loop& loop = cut.loops.at(0);
    std::vector<int32_t> corners, frames;
    for (const fu::Edge& e : loop) {
        corners.push_back(pt(e.a));
        frames.push_back(e.r > 0 ? frame(e.c) : 0);
    }
    const int32_t group = build3d::openGroup();
    for (size_t i = 0; i < loop.size(); ++i) {
        const int32_t from = corners[i], to = corners[(i + 1) % corners.size()];
        if (loop[i].r <= 0)
            build3d::line(from, to);
        else
            build3d::arc(loop[i].r, from, to, frames[i], loop[i].ccw ? 1 : 0);
    }
    build3d::closeGroup();
    return build3d::surface(build3d::contour({group}), holes);
}
int32_t notchedFoot(int32_t P0, const FootFace& f) { return notchedFace(P0, f, fu::LinesThrough(f.corners)); }

// The walls V(53) - V(52) thick: they may have none, and the body's outline then runs straight where
// they would have slanted or stepped (the webs and ribs of the walls' thickness are left out). The
// foot plates of IVTUGH6KT take the walls' thickness: with none they have none either, and the body
// fills their recesses of no depth (the model goes without them); plates that carry holes keep the
// walls' rule.
bool plainWalls(const Values& d) { return !(d(33) - d(32) > 0) && (d(7) >= kThinPlate || !(d(6) > 0)); }
double wallOf(const Values& d) { return plainWalls(d) ? 0.0 : d(33) - d(32); }
// The foot plates' thickness: V(91), or the walls' where that is thinner than 0.01.
double plateOf(const Values& d) { return d(7) >= kThinPlate ? d(7) : wallOf(d); }
// Foot plates of no thickness (IVTUGH6KT's with walls of none) are not built.
bool footPlates(const Values& d) { return plateOf(d) >= kThinPlate; }

// The inner wall x = -V(52) lies V(13) - V(52) inside the side face, and the body's underside between
// the bottom feet as far above their underside. An inner wall at the side face or beyond it leaves
// neither: the wall runs in the side face, the underside between the feet on the feet's level, and
// the walls keep their thickness V(53) - V(52) (the webs and ribs on them move with the wall).
Values wallInsideSide(const Values& given) {
    Values d = given;
    const double beyond = given(32) - given(3);
    if (beyond > 0) {
        d.set(32, given(3));
        d.set(33, given(33) - beyond);
    }
    return d;
}

// The inner wall as the messages name it: V(52), or where that lies beyond the side face, the side
// face V(13) that the wall runs in.
std::string innerWallOf(const Values& given) {
    if (given(32) > given(3))
        return "at the side face V(13) = " + Num(given(3)) + ", V(52) = " + Num(given(32)) + " lying beyond it,";
    return "V(52) = " + Num(given(32));
}

// The body's lower corner rises at 45 degrees from the left bottom foot's outer edge to the inner
// wall x = -V(52); a wall at or over that edge leaves no room for it. Then the foot's outer face
// goes on up to where the lower side foot's underside, slanting out from the wall to the side
// face, passes over it; where that underside passes below the foot plate's recess, the recess's
// top runs out to it and the plate's outer end stands out below the slant. A foot reaching out to
// the side face or past it has no outer face inside the body: the recess's top runs out to the
// side face.
bool wallOverFoot(const Values& d) { return d(32) <= d(17) + d(19) / 2 + kKernelTolerance; }
// Where the lower side foot's underside lies at or below the left bottom foot plate's top, the two
// plates' recesses run into each other and the body's corner between them has no room: the
// bottom recess's top runs straight out to the side recess's inner side, and the plates stand in
// the one notch (overlapping where they cross).
bool recessesMeet(const Values& d) {
    const double t = plateOf(d);
    return -d(15) - d(16) / 2 < -d(1) + t + kKernelTolerance;
}
// With walls of no thickness the lower side foot's underside runs level from the inner wall to the
// side face: the corner's 45-degree edge from the left bottom foot's outer edge reaches it at or
// before the inner wall where the wall's corner V(52) - V(11) - V(34) - V(36)/2 is not below it.
bool cornerMeetsSideFoot(const Values& d) {
    return plainWalls(d) && !wallOverFoot(d) && !recessesMeet(d) &&
           d(32) - d(1) - d(17) - d(19) / 2 >= -d(15) - d(16) / 2 - kKernelTolerance;
}
// With the inner wall x = -V(52) inside the lower side foot plate's inner face -V(13) + t, the
// corner's 45-degree edge from the left bottom foot's outer edge reaches that face first: where it
// does so between the plate's underside and top, the height it reaches it at.
std::optional<double> cornerMeetsSidePlate(const Values& d) {
    const double t = plateOf(d), face = -d(3) + t, low = -d(15) - d(16) / 2, high = -d(15) + d(16) / 2;
    if (plainWalls(d) || wallOverFoot(d) || recessesMeet(d) || !footPlates(d)) return std::nullopt;
    if (!(-d(32) < face - kKernelTolerance)) return std::nullopt;
    const double y = -d(1) + (-d(17) - d(19) / 2 - face);
    if (!(y > low + kKernelTolerance && y < high - kKernelTolerance)) return std::nullopt;
    return y;
}
bool footPastSide(const Values& d) { return d(17) + d(19) / 2 >= d(3) - kKernelTolerance; }
std::vector<std::pair<double, double>> lowerCorner(const Values& d) {
    const double Dw = wallOf(d), low = -d(15) - d(16) / 2, t = plateOf(d);
    const double x17o = -d(17) - d(19) / 2, recess = -d(1) + t;
    if (footPastSide(d)) return {{-d(3), recess}};
    const double meets = low - Dw + Dw * (d(17) + d(19) / 2 - d(32)) / (d(3) - d(32));
    if (meets > recess + kKernelTolerance) return {{x17o, recess}, {x17o, meets}};
    return {{-d(32) - (d(3) - d(32)) * (recess - low + Dw) / Dw, recess}};
}

// The body's inner wall x = -d32 with its walls d33 - d32 thick (d: the values with the wall moved
// into the side face, given: as entered). Over the left bottom foot (see lowerCorner) the foot lies
// inside the side face, and the lower side foot's underside meets the foot plate's recess outside
// its inner edge.
void checkInnerWall(const char* routine, const Values& d, const Values& given) {
    const double wall = d(32);
    if (!(d(33) > wall) && !plainWalls(d))
        Refuse(routine, "the walls V(53) - V(52) = " + Num(d(33) - wall) +
                            " must be thicker than 0 (V(53) = " + Num(given(33)) + ", V(52) = " + Num(given(32)) +
                            "): the foot plates, V(91) = " + Num(d(7)) +
                            " below 0.01, take the walls' thickness and carry the holes V(90) = " + Num(d(6)));
    const double t = plateOf(d);
    const std::string recess = std::string("the foot plate's recess -V(11) + ") +
                               (d(7) >= kThinPlate ? "V(91)" : "V(53) - V(52)") + " = " + Num(-d(1) + t);
    const double inner = -d(17) + d(19) / 2;
    if (recessesMeet(d)) {
        // The bottom recess's top runs out to the side recess's inner side -V(13) + t: that side
        // must lie outside the bottom foot's inner edge, and the recess's top below the side
        // foot's top.
        const std::string side = "the lower side foot's recess reaches in to -V(13) + " +
                                 std::string(d(7) >= kThinPlate ? "V(91)" : "V(53) - V(52)") + " = " + Num(-d(3) + t) +
                                 ", where it meets " + recess;
        if (!(-d(3) + t < inner - kKernelTolerance))
            Refuse(routine,
                   side + ": it must lie outside the left bottom foot's inner edge -V(34) + V(36)/2 = " + Num(inner));
        const double high = -d(15) + d(16) / 2;
        if (!(-d(1) + t < high - kKernelTolerance))
            Refuse(routine,
                   side + ": the recess must lie below the lower side foot's top -V(32) + V(33)/2 = " + Num(high));
        return;
    }
    if (!wallOverFoot(d) || footPastSide(d)) return;
    const double x = lowerCorner(d).back().first;
    if (!(x < inner - kKernelTolerance))
        Refuse(routine, "the lower side foot's underside, slanting from the inner wall " + innerWallOf(given) +
                            " (V(53) = " + Num(given(33)) + ") out to the side face V(13) = " + Num(d(3)) + ", meets " +
                            recess + " at x = " + Num(x) +
                            ", not outside the left bottom foot's inner edge -V(34) + V(36)/2 = " + Num(inner));
}

}  // namespace

int32_t IVTUGH6KT_SOLID11_SUB1(int32_t* origin, int32_t* q, double* x, double* y, double* z, double* w, double* h,
                               double* d) {
    const bool up = *q == 1 || *q == 3, front = *q == 1 || *q == 2;
    const double y2 = up ? *y + *h : *y - *h, z2 = front ? *z + *d : *z - *d;
    const int32_t N1 = build3d::at(*origin, {*x + *w / 2, *y, *z}), N4 = build3d::at(*origin, {*x - *w / 2, *y, *z}),
                  N2 = build3d::at(*origin, {*x + *w, y2, z2}), N3 = build3d::at(*origin, {*x - *w, y2, z2});
    const int32_t rib = build3d::extrude(polygonArea({N1, N2, N3, N4}), {0, up ? 1.0 : -1.0, 0}, std::fabs(*h));
    return build3d::gather({rib});
}

int32_t IVTUGH6KT_SOLID11_SUB2(int32_t* point, double* D) {
    const int32_t p = build3d::at(*point, {0, 0, 0});
    const int32_t Q = build3d::placement(p, {-*D / 4, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const int32_t disc =
        build3d::extrude(build3d::surface(build3d::contour({build3d::circle(*D / 2, Q, 1)})), {1, 0, 0}, *D / 4);
    return build3d::gather({disc});
}

namespace {

// Whether the top edge, less 0.9, is not above the upper side foot's recess bottom: the recess that
// stops 0.9 below it has no height. The body then runs from the foot plate's top at the side face
// straight down to the top pad's left side at the top edge, as views 2 and 7 draw the housing from
// the upper boss's top to the top block; the recess ends where that line crosses the plate's inner
// face, and the plate stands on up to its top.
bool topBelowUpperFoot(const Values& d) {
    const double top = d(23) - d(1);
    return top <= d(14) + d(16) / 2 && !(top - 0.9f > d(14) - d(16) / 2);
}

// The upper side foot's recess stops 0.9 below a top edge that is not above the foot (at the foot's
// top where that leaves it no height).
double upperRecessTop(const Values& d) {
    const double top = d(23) - d(1);
    if (topBelowUpperFoot(d)) return d(14) + d(16) / 2;
    return top <= d(14) + d(16) / 2 ? top - 0.9f : d(14) + d(16) / 2;
}

// Over a top edge below the upper side foot, the body's line from the plate's top at the side face
// down to the top pad's left side at the top edge, at x.
double lineToPad(const Values& d, double x) {
    const double from = d(14) + d(16) / 2, to = d(23) - d(1), x0 = -d(3), x1 = d(4) - d(27) - d(26);
    return from + (to - from) * (x - x0) / (x1 - x0);
}

// The top pad, a pocket V(41) - V(42) deep in the top edge, reaching left over the upper side foot
// plate's inner face -V(13) + t below that plate's recess top: the pocket and the recess run into
// each other, and the body steps from the recess's inner side straight to the pad's floor (the body
// over the plate, left of the pad, is cut away with the pocket). The plate stands on up to its own
// top, as it does over a top edge below it.
bool padOverUpperFoot(const Values& d) {
    const double t = plateOf(d), pad = d(24) - d(1);
    return d(4) - d(27) - d(26) < -d(3) + t + kKernelTolerance && pad < upperRecessTop(d) - kKernelTolerance;
}

// The top pad's pocket reaching left past the side face x = -V(13) with its floor not below the
// upper side foot's recess top: the pocket takes the body's corner above its floor away, and the
// side face rises straight to the floor.
bool padPastSideFace(const Values& d) {
    const double pad = d(24) - d(1), top = d(23) - d(1);
    return d(4) - d(27) - d(26) < -d(3) + kKernelTolerance && top > pad && !padOverUpperFoot(d) &&
           !topBelowUpperFoot(d) && !(pad < upperRecessTop(d) - kKernelTolerance);
}

// The body's recess between the side feet: in from the lower foot's top by the wall V53 - V52
// while it rises V13 - V52, up the wall's inner face, and out to the upper foot's bottom at 45
// degrees. In a gap too small for both slopes they meet: the recess is their notch.
std::vector<std::pair<double, double>> sideRecess(const Values& d) {
    const double x = -d(3), Dw = wallOf(d), rise = d(3) - d(32);
    const double lower = -d(15) + d(16) / 2, upper = d(14) - d(16) / 2, gap = upper - lower;
    if (rise + Dw <= gap) return {{x + Dw, d(3) - d(32) - d(15) + d(16) / 2}, {x + Dw, upper - Dw}};
    const double s = gap / (rise + Dw);
    return {{x + Dw * s, lower + rise * s}};
}

// Whether the top edge V(41) - V(11) lies above the right part's step V(48), so that the 45-degree
// chamfer from the top pad's right corner runs down to the step.
bool chamferToStep(const Values& d) { return d(23) - d(1) > d(29) + kKernelTolerance; }

// Between the bottom feet the body's underside rises to the inner edge V(13) - V(52) above it, in
// from each foot's inner edge by the wall V(53) - V(52): feet closer than twice the wall leave the
// edge no length.
bool bottomSlantsMeet(const Values& d) {
    const double Dw = wallOf(d);
    return Dw > 0 && d(18) - d(19) / 2 - Dw < -d(17) + d(19) / 2 + Dw + kKernelTolerance;
}

// The outline without the corners that repeat the one before them.
void dropRepeats(std::vector<std::pair<double, double>>& outline) {
    outline.erase(std::unique(outline.begin(), outline.end(),
                              [](auto a, auto b) {
                                  return std::hypot(a.first - b.first, a.second - b.second) <= kKernelTolerance;
                              }),
                  outline.end());
}

// The body's underside beside the feet -V(54) (handed over after V(84), with V(56) and V(52) as
// entered) below the feet's underside: the body's part beside the right bottom foot reaches down
// to it, as the simplified body's does, from the foot's outer corner at 45 degrees in under the
// foot, along -V(54) and up the chamfer (V(56) - V(52))/2 to the right part's side. Less than the
// kernel's tolerance below the feet it has no thickness and is left out.
double belowFeet(const Values& d) { return d(53) - d(1); }
bool bodyBelowFeet(const Values& d) { return belowFeet(d) > kKernelTolerance; }

// The body's side profile B1 to B30 (plane z = 0), in the order of its contour.
std::vector<std::pair<double, double>> detailedBodyOutline(const Values& d) {
    const double Dw = wallOf(d), t = plateOf(d), yo = -(d(13) + d(52));
    const double top = d(23) - d(1), yL = upperRecessTop(d);
    const double tau = std::tan(kRad45), pad = d(24) - d(1), inner = d(3) - d(32) - d(1);
    const double x18 = d(18) + d(19) / 2, x18i = d(18) - d(19) / 2, x17 = -d(17) + d(19) / 2, x17o = -d(17) - d(19) / 2,
                 xr = d(4) - d(34), xp = d(4) - d(27);
    std::vector<std::pair<double, double>> outline = {{xp - d(29) + top, d(29)},
                                                      {xr, d(29)},
                                                      {xr, yo},
                                                      {x18 + (d(1) + yo) / tau, yo},
                                                      {x18, -d(1)},
                                                      {x18, -d(1) + t},
                                                      {x18i, -d(1) + t},
                                                      {x18i, -d(1)},
                                                      {x18i - Dw, inner},
                                                      {x17 + Dw, inner},
                                                      {x17, -d(1)},
                                                      {x17, -d(1) + t}};
    // Feet whose inner edges' slants meet below the inner edge V(13) - V(52) leave that edge no
    // length: the slants meet in a point.
    if (bottomSlantsMeet(d)) {
        outline.erase(outline.begin() + 8, outline.begin() + 10);
        outline.insert(outline.begin() + 8, {(x18i + x17) / 2, -d(1) + (d(3) - d(32)) * (x18i - x17) / (2 * Dw)});
    }
    // The part below the feet replaces the right part's corner over the 45-degree edge down to the
    // right foot: that edge and the octagon's underside lie inside the body.
    if (bodyBelowFeet(d)) {
        const double chamfer = std::max(d(54) / 2 - d(55) / 2, 0.0), low = -d(53);
        std::vector<std::pair<double, double>> part = {
            {xr, low + chamfer}, {xr - chamfer, low}, {x18 - belowFeet(d), low}};
        dropRepeats(part);
        outline.erase(outline.begin() + 2, outline.begin() + 4);
        outline.insert(outline.begin() + 2, part.begin(), part.end());
    }
    if (recessesMeet(d)) {
        outline.push_back({-d(3) + t, -d(1) + t});
    } else {
        if (wallOverFoot(d)) {
            for (const auto& corner : lowerCorner(d)) outline.push_back(corner);
        } else if (cornerMeetsSideFoot(d)) {
            // The corner's 45-degree edge meets the lower side foot's underside before the inner
            // wall: the body's outline runs from there along the underside to the plate's recess.
            const double low = -d(15) - d(16) / 2;
            outline.insert(outline.end(), {{x17o, -d(1) + t}, {x17o, -d(1)}, {x17o - (low + d(1)), low}});
        } else if (const auto meets = cornerMeetsSidePlate(d)) {
            // The corner's 45-degree edge reaches the lower side foot plate's inner face before the
            // inner wall: the body's outline runs from there up that face, and the plate's lower end
            // stands out below the edge.
            outline.insert(outline.end(), {{x17o, -d(1) + t}, {x17o, -d(1)}, {-d(3) + t, *meets}});
        } else {
            outline.insert(outline.end(), {{x17o, -d(1) + t},
                                           {x17o, -d(1)},
                                           {-d(32), d(32) - d(1) - d(17) - d(19) / 2},
                                           {-d(32), -d(15) - d(16) / 2 - Dw}});
        }
        if (!cornerMeetsSidePlate(d)) {
            if (!cornerMeetsSideFoot(d)) outline.push_back({-d(3), -d(15) - d(16) / 2});
            outline.push_back({-d(3) + t, -d(15) - d(16) / 2});
        }
    }
    outline.insert(outline.end(), {{-d(3) + t, -d(15) + d(16) / 2}, {-d(3), -d(15) + d(16) / 2}});
    for (const auto& corner : sideRecess(d)) outline.push_back(corner);
    outline.insert(outline.end(), {{-d(3), d(14) - d(16) / 2}, {-d(3) + t, d(14) - d(16) / 2}});
    if (padOverUpperFoot(d))
        outline.push_back({-d(3) + t, pad});
    else if (topBelowUpperFoot(d))
        outline.insert(outline.end(), {{-d(3) + t, lineToPad(d, -d(3) + t)}, {xp - d(26), top}, {xp - d(26), pad}});
    else if (padPastSideFace(d))
        outline.insert(outline.end(), {{-d(3) + t, yL}, {-d(3), yL}, {-d(3), pad}});
    else
        outline.insert(outline.end(), {{-d(3) + t, yL}, {-d(3), yL}, {xp - d(26), top}, {xp - d(26), pad}});
    outline.insert(outline.end(), {{xp, pad}, {xp, top}});
    // A top edge not above the right part's step V(48) leaves the 45-degree chamfer from the top
    // pad's right corner down to the step no size: the pad's right side rises (or falls) straight
    // to the step.
    if (!chamferToStep(d)) {
        outline.front() = {xp, d(29)};
        outline.pop_back();
        if (std::fabs(pad - d(29)) <= kKernelTolerance) outline.pop_back();
    }
    // Walls of no thickness run the foot plates' recesses' inner sides on up as the pocket's sides:
    // the corners between lie on one line.
    // Plates of no thickness leave their recesses' corners on the outline twice.
    if (plainWalls(d)) {
        if (!footPlates(d)) dropRepeats(outline);
        simplified::DropSpikes(outline);
    }
    // An inner wall in the side face leaves the recess between the side feet no rise: its slope in
    // from the lower foot's top runs along that top, back over the plate's recess corner.
    if (!(d(32) < d(3))) {
        simplified::DropSpikes(outline);
        dropRepeats(outline);
        simplified::DropSpikes(outline);
    }
    // Pieces standing out past each other overlap: the body is the area they cover together.
    simplified::MergeOverlaps(outline);
    return outline;
}

// Web W5 on the right part's step V(48) up to V(47), its left side on the body: on the 45-degree
// chamfer from the top pad's right corner, and where V(47) lies above the top edge, on up the pad's
// side x = V(14) - V(46) (as far as the body goes there), not out over the pad.
// The web W5 lies between the top pad's 45-degree chamfer and the right part's side with its
// 45-degree corner above V(50), both falling at 45 degrees: where the chamfer reaches the step, a
// chamfer at or past that side (V14 - V46 + V41 - V11 >= V14 - V57 + V50) leaves the web no width.
// A web top V(47) at or below that corner has its right side rise straight to the top.
bool upperRightWebHasWidth(const Values& d) {
    const double top = d(23) - d(1);
    if (!chamferToStep(d) || top < d(28)) return true;
    return d(4) - d(34) + std::min(d(28), d(31)) - (d(4) - d(27) + top) > kKernelTolerance;
}
// The web rises from the step V(48) to its top V(47): at or below the step it has no height.
bool upperRightWebHasHeight(const Values& d) { return d(28) > d(29) + kKernelTolerance; }

std::vector<std::pair<double, double>> upperRightWeb(const Values& d) {
    const double tau = std::tan(kRad45), top = d(23) - d(1), xr = d(4) - d(34), xp = d(4) - d(27);
    std::vector<std::pair<double, double>> web = {{chamferToStep(d) ? xp - d(29) + top : xp, d(29)}, {xr, d(29)}};
    if (d(28) > d(31) + kKernelTolerance)
        web.insert(web.end(), {{xr, d(31)}, {xr - (d(28) - d(31)) * tau, d(28)}});
    else
        web.push_back({xr, d(28)});
    if (top >= d(28)) {
        web.push_back({xp + (top - d(28)) * tau, d(28)});
    } else {
        web.push_back({xp, d(28)});
        if (chamferToStep(d)) web.push_back({xp, top});
    }
    return web;
}

// The body's highest point over x from a to b: the top of its outline there.
double bodyTopOver(const std::vector<std::pair<double, double>>& outline, double a, double b) {
    double top = -HUGE_VAL;
    for (size_t i = 0; i < outline.size(); ++i) {
        auto [x1, y1] = outline[i];
        auto [x2, y2] = outline[(i + 1) % outline.size()];
        if (std::max(x1, x2) < a || std::min(x1, x2) > b) continue;
        if (x1 == x2) {
            top = std::max({top, y1, y2});
            continue;
        }
        for (double x :
             {std::clamp(x1, std::min(a, b), std::max(a, b)), std::clamp(x2, std::min(a, b), std::max(a, b))})
            top = std::max(top, y1 + (y2 - y1) * (std::clamp(x, std::min(x1, x2), std::max(x1, x2)) - x1) / (x2 - x1));
    }
    return top;
}

// Whether a piece on the top pad, the given size across, at spread/2 either side of the housing's
// middle along z lies wholly past the housing's ends, the width apart: it stands on nothing there.
bool pastHousingEnds(double spread, double across, double width) { return spread / 2 - across / 2 >= width / 2; }

}  // namespace

double Gh6EndPlatesTopOver(const Values& d, double a, double b) {
    const double r = d(56) / 2, near = a <= 0 && b >= 0 ? 0.0 : std::min(std::fabs(a), std::fabs(b));
    if (!(near < r)) return -HUGE_VAL;
    return std::min(d(23) - d(1), std::sqrt(r * r - near * near));
}

Gh6TopPieces Gh6TopPiecesKept(const Values& given) {
    const Values d = wallInsideSide(given);
    const std::vector<std::pair<double, double>> outline = detailedBodyOutline(d);
    const double pad = d(24) - d(1), xp = d(4) - d(27), w = d(22);
    auto onPad = [&](double x, double r) { return bodyTopOver(outline, x - r, x + r) >= pad - kKernelTolerance; };
    Gh6TopPieces kept;
    kept.screw = onPad(-d(50), d(51) / 2) && !pastHousingEnds(d(45), d(51), d(9));
    const double pairs[] = {-d(49), -d(46), d(47), d(48)}, spreads[] = {d(45), d(44), d(44), d(45)};
    for (size_t i = 0; i < 4; ++i) kept.discs[i] = onPad(pairs[i], 4) && !pastHousingEnds(spreads[i], 8, d(9));
    const double upperXs[] = {d(43), d(42), -d(39), -d(40), -d(41)};
    const double webLeft = std::min(xp - d(26), xp - d(26) / 2 - d(25) / 2),
                 webRight = std::max(xp, xp - d(26) / 2 + d(25) / 2), ribFoot = pad - (d(2) - d(24));
    for (size_t i = 0; i < 5; ++i) {
        const double x = upperXs[i], under = bodyTopOver(outline, x - w, x + w);
        const bool atWeb = x + w / 2 >= webLeft - kKernelTolerance && x - w / 2 <= webRight + kKernelTolerance;
        kept.upper[i] = atWeb || under >= ribFoot - kKernelTolerance ||
                        ribFoot <= Gh6EndPlatesTopOver(d, x - w, x + w) + kKernelTolerance;
    }
    return kept;
}

void RefuseGh6Solid11Size(const Values& given) {
    const char* routine = "IVTUGH6KT_SOLID11";
    const Values d = wallInsideSide(given);
    for (auto [what, distance] : {std::pair{"bottom feet's spacing V(34) + V(35)", d(18) + d(17)},
                                  std::pair{"side feet's spacing V(31) + V(32)", d(15) + d(14)}})
        if (!(distance >= 0.001))
            Refuse(routine,
                   std::string("the ") + what + " = " + Num(distance) + " is below 0.001: the second foot is not made");
    checkInnerWall(routine, d, given);
    // Between the side feet the side face's recess needs a gap V31 + V32 - V33 (see sideRecess).
    const double gap = d(14) + d(15) - d(16);
    if (!(gap > 0))
        Refuse(routine, "the side feet about V(31) = " + Num(d(14)) + " and -V(32) = " + Num(-d(15)) +
                            ", V(33) = " + Num(d(16)) + " wide, must leave a gap V(31) + V(32) - V(33) = " + Num(gap) +
                            " between them");
    // Solids a value alone makes thick: thinner than the model's file holds, they come out flat (the
    // ribs and the screw at 0 with the kernel's message that their outline is not planar).
    for (auto [name, value] : {std::pair{"the housing's width V(21)", d(9)},
                               {"the side feet's height V(33)", d(16)},
                               {"the bottom feet's width V(36)", d(19)},
                               {"the webs' thickness V(37)", d(20)},
                               {"the ribs' width V(40)", d(22)},
                               {"the octagonal block's depth V(57)", d(34)},
                               {"the screw's size V(78)", d(51)}})
        RequireThickness(routine, name, value, "top of the boss V(12)", d(2));
    // The recess's top must stay above its bottom, or the body's outline runs back over itself (a
    // fixed step, which a small housing cannot hold).
    if (topBelowUpperFoot(d) && !padOverUpperFoot(d)) {
        // The body's line from the upper side foot's top down to the top pad must pass the foot
        // plate's inner face above the recess's bottom, or the plate stands on nothing of the body.
        const double x = -d(3) + plateOf(d), at = lineToPad(d, x);
        const std::string line =
            "the top edge V(41) - V(11) = " + Num(d(23) - d(1)) +
            ", less 0.9, is not above the upper side foot's recess bottom V(31) - V(33)/2 = " + Num(d(14) - d(16) / 2) +
            ": the body runs from the foot's top V(31) + V(33)/2 = " + Num(d(14) + d(16) / 2) +
            " down to the top pad's left side V(14) - V(46) - V(45) = " + Num(d(4) - d(27) - d(26));
        if (!(d(4) - d(27) - d(26) > x + kKernelTolerance && at > d(14) - d(16) / 2 + kKernelTolerance))
            Refuse(routine, line + ", and must pass the foot plate's inner face -V(13) + " +
                                (d(7) >= kThinPlate ? "V(91)" : "V(53) - V(52)") + " = " + Num(x) +
                                " above the recess's bottom" +
                                (d(4) - d(27) - d(26) > x ? ": it passes at y = " + Num(at) : std::string()));
    }
    // A top pad that reaches over the upper side foot plate takes the body away above its floor: the
    // plate's recess keeps its bottom and inner side only while the floor lies above that bottom
    // (the plate would otherwise stand on nothing of the body).
    if (padOverUpperFoot(d) && !(d(24) - d(1) > d(14) - d(16) / 2 + kKernelTolerance))
        Refuse(routine, "the top pad V(42) - V(11) = " + Num(d(24) - d(1)) +
                            ", from V(14) - V(46) - V(45) = " + Num(d(4) - d(27) - d(26)) +
                            " over the upper side foot plate, must lie above the plate's recess bottom V(31) - "
                            "V(33)/2 = " +
                            Num(d(14) - d(16) / 2));
    // The right part's side x = V(14) - V(57) runs down to the octagon's lower edge -(V(25) + V(84)),
    // or with the body below the feet to -V(54) (less its chamfer): with the right bottom foot's
    // outer edge at or past that side and its inner edge inside it, the side runs down across the
    // foot's recess where that end lies below the recess's top, and the body's corner beyond it is
    // joined to the rest only through the foot.
    const std::vector<std::pair<double, double>> body = detailedBodyOutline(d);
    const double x18 = d(18) + d(19) / 2, xr = d(4) - d(34);
    if (x18 > xr - kKernelTolerance && d(18) - d(19) / 2 < xr + kKernelTolerance) {
        std::vector<XY> corners;
        for (auto [x, y] : body) corners.push_back({x, y});
        if (OutlineFault(corners))
            Refuse(routine,
                   "the right bottom foot's outer edge V(35) + V(36)/2 = " + Num(x18) +
                       " must lie inside the right part's side V(14) - V(57) = " + Num(xr) +
                       (bodyBelowFeet(d) ? ", which runs down to the body's part below the feet -V(54) = " + Num(-d(53))
                                         : ", which runs down to the octagon's lower edge -(V(25) + V(84)) = " +
                                               Num(-(d(13) + d(52)))) +
                       ": it would cross the foot's recess from V(35) - V(36)/2 = " + Num(d(18) - d(19) / 2) +
                       " up to the foot plate's top -V(11) + " + (d(7) >= kThinPlate ? "V(91)" : "V(53) - V(52)") +
                       " = " + Num(-d(1) + plateOf(d)));
    }
    // The walls V53 - V52 thick set the recesses and the lower edges in from the faces: walls too thick
    // for the housing run its profile over itself (the body was not built).
    simplified::RequireOutline(
        routine,
        simplified::PieceOf(given, kGh6Solid11Elements, "the body", {11, 13, 14, 21, 25, 31, 32, 33, 34, 35, 36, 41,
                                                                     42, 45, 46, 48, 52, 53, 54, 56, 57, 84, 91}),
        body);
}

bool Gh7FootHolesBeside(double offset, double diameter, double middle, double width) {
    return !(std::fabs(offset - middle) < diameter / 2 + width / 2);
}

bool Gh7FootHolesPastEnds(double apart, double diameter, double width) { return apart / 2 - diameter / 2 >= width / 2; }

bool Gh67FlangeHolesBeyondRim(double circle, double diameter, double plate) {
    return circle / 2 - diameter / 2 >= plate / 2;
}

namespace {
std::string rimTouched(double circle, double diameter, double plate) {
    return "the rim of the plate of diameter V(29) = " + Num(plate) +
           ": their wall to it, (V(29) - V(15) - V(18))/2 = " + Num((plate - circle - diameter) / 2) +
           ", must be at least V(29)/2000 = " + Num(plate * kFlangeRimWallShare) +
           " (or the holes reach across the rim), or the model's faceted rim and holes run into each other";
}
}  // namespace

std::string Gh67FullPlateOut(double collar, double depth, double plate) {
    const double thickness = depth - collar, thinnest = kThinnestSolidShare * plate;
    if (thickness > thinnest) return {};
    return "its thickness (V(20) - V(21))/2 - V(17) = " + Num(thickness) + ", the collar V(17) = " + Num(collar) +
           " against the housing face (V(20) - V(21))/2 = " + Num(depth) + " behind the flange's end, is not above " +
           Num(thinnest) + ", the thinnest solid a model whose plate's diameter V(29) = " + Num(plate) + " holds";
}

void RefuseGh67FlangeHolesOnRim(const char* routine, double circle, double diameter, double plate) {
    for (int i = 0; i < 6; ++i)
        if (Gh67FlangeHoleOnPlate(std::cos(i * 60 * kDegToRad) * circle / 2, std::sin(i * 60 * kDegToRad) * circle / 2,
                                  diameter, plate) == FlangeHole::touching)
            Refuse(routine, "the holes V(18) = " + Num(diameter) + " on the circle V(15) = " + Num(circle) + " touch " +
                                rimTouched(circle, diameter, plate));
}

FlangeHole Gh67FlangeHoleOnPlate(double u, double v, double diameter, double plate) {
    const double d = std::hypot(u, v), r = diameter / 2, wall = plate / 2 - d - r;
    if (d - r >= plate / 2) return FlangeHole::outside;
    if (wall > -kKernelTolerance && wall < plate * kFlangeRimWallShare) return FlangeHole::touching;
    // The hole's reach across the rim's side nearest it, whose middle lies cos 9 degrees of the
    // plate's radius off the axis.
    const double angle = std::atan2(v, u) / kDegToRad, off = std::fabs(std::remainder(angle - 9, 18.0));
    const double reach = d * std::cos(off * kDegToRad) + r, side = std::cos(9 * kDegToRad) * plate / 2;
    return reach < side - kKernelTolerance ? FlangeHole::inside : FlangeHole::across;
}

void RefuseGh6FootHoles(const Values& d, std::string_view code) {
    // The holes V(90) bored V(89) from the middle into the bottom foot about x = V(35), V(36) wide,
    // and into the lower side foot about y = -V(32), V(33) wide.
    const bool holes = oneOf(code, {"6L ", "1L ", " 8 ", "1U ", "6U "}) && d(6) > 0;
    if (!holes) return;
    const char* routine = "IVTUGH6KT_SOLID11";
    const double reach = d(6) / 2;
    // The two holes of a foot lie V(92) apart about the middle of the housing's width V(21), which
    // the feet span: a hole over a foot's end leaves the foot out as well. Holes wholly beyond the
    // ends bore nothing: the feet go without them.
    if (Gh7FootHolesPastEnds(d(8), d(6), d(9))) return;
    if (!(d(8) / 2 + reach < d(9) / 2))
        Refuse(routine, "the foot holes V(90) = " + Num(d(6)) + " V(92) = " + Num(d(8)) +
                            " apart must lie inside the feet across the housing's width V(21) = " + Num(d(9)) +
                            ": V(92)/2 + V(90)/2 below V(21)/2 (or V(92)/2 - V(90)/2 at V(21)/2 or beyond, where "
                            "they lie past the feet's ends and the feet go without them)");
    // A hole over the foot's side edge notches the foot; one beside the foot would bore nothing and
    // leave its taper part in the air, and one touching the edge would leave a sliver.
    auto requireOnFoot = [&](const FootFace& f, const std::string& foot) {
        const fu::Cut cut = fu::CutDiscs(fu::LinesThrough(f.corners), f.holes);
        const std::string holes = "the foot holes V(90) = " + Num(d(6)) + " at V(89) = " + Num(d(5));
        if (cut.touching)
            Refuse(routine, holes + " touch an edge or a corner of " + foot +
                                ": the foot would keep a sliver or an edge of no length there");
        if (cut.loops.size() != 1) Refuse(routine, holes + " cut " + foot + " apart");
    };
    // Holes wholly beside their foot bore nothing: the model goes without them (and their taper
    // parts), and views 2 and 7 draw nothing of them.
    if (oneOf(code, {" 8 ", "1U ", "6U "}) && !Gh7FootHolesBeside(d(5), d(6), d(18), d(19)))
        requireOnFoot(bottomFootFace(d), "the bottom foot about V(35) = " + Num(d(18)) + ", V(36) = " + Num(d(19)) +
                                             " wide and V(21) = " + Num(d(9)) + " long");
    if (oneOf(code, {" 8 ", "1L ", "6L "}) && !Gh7FootHolesBeside(d(5), d(6), d(15), d(16)))
        requireOnFoot(sideFootFace(d), "the side foot about V(32) = " + Num(d(15)) + ", V(33) = " + Num(d(16)) +
                                           " wide and V(21) = " + Num(d(9)) + " long");
}

int32_t IVTUGH6KT_SOLID11(int32_t* origin, const Values& given, const std::string& style1, const std::string& style2,
                          std::string_view code) {
    const char* routine = "IVTUGH6KT_SOLID11";
    RefuseGh6Solid11Size(given);
    const Values d = wallInsideSide(given);
    RefuseGh6FootHoles(d, code);
    const bool holesA = oneOf(code, {"6L ", "1L ", " 8 ", "1U ", "6U "}), holesB = oneOf(code, {" 8 ", "1U ", "6U "}),
               holesS = oneOf(code, {" 8 ", "1L ", "6L "}), tapersB = oneOf(code, {" 8 ", "6U "}),
               tapersS = oneOf(code, {" 8 ", "6L "});
    // Holes and taper parts of no size are left out (IVTUGH6KT passes their sizes as 0).
    // Holes V(92) apart so far that they lie wholly past the feet's ends bore nothing: the model goes
    // without them and their taper parts, and views 2 and 7 draw nothing of them.
    const bool pastEnds = holesA && d(6) > 0 && Gh7FootHolesPastEnds(d(8), d(6), d(9));
    if (pastEnds)
        build3d::optionalPiece("the feet's holes and taper parts",
                               "the foot holes V(90) = " + Num(d(6)) + " V(92) = " + Num(d(8)) +
                                   " apart lie past the feet's ends across the housing's width V(21) = " + Num(d(9)) +
                                   ": V(92)/2 - V(90)/2 is not below V(21)/2",
                               [] { return 0; });
    const bool holes = holesA && d(6) > 0 && !pastEnds, tapers = d(6) > 0 && d(7) > 0;
    // Holes wholly beside their foot (V(89) off the foot about V(35), or V(32)) bore nothing: the
    // model goes without them and their taper parts.
    const bool bottomBeside = holes && holesB && Gh7FootHolesBeside(d(5), d(6), d(18), d(19)),
               sideBeside = holes && holesS && Gh7FootHolesBeside(d(5), d(6), d(15), d(16));
    const std::string holeSize = "the foot holes V(90) = " + Num(d(6)) + " at V(89) = " + Num(d(5));
    if (bottomBeside)
        build3d::optionalPiece("the bottom feet's holes and taper parts",
                               holeSize + " lie beside the bottom foot about V(35) = " + Num(d(18)) +
                                   ", V(36) = " + Num(d(19)) + " wide: |V(89) - V(35)| is not below V(36)/2 + V(90)/2",
                               [] { return 0; });
    if (sideBeside)
        build3d::optionalPiece("the side feet's holes and taper parts",
                               holeSize + " lie beside the side foot about V(32) = " + Num(d(15)) +
                                   ", V(33) = " + Num(d(16)) + " wide: |V(89) - V(32)| is not below V(33)/2 + V(90)/2",
                               [] { return 0; });
    // The second foot of each pair is the first one's copy, its holes with it, while its taper parts
    // stand V(89) from the middle the other way: with the feet of a pair at different distances
    // from it, a taper part wholly beside its foot would stand apart, and the model goes without
    // those two.
    const bool leftTapersBeside = Gh7FootHolesBeside(d(5), d(6), d(17), d(19)),
               upperTapersBeside = Gh7FootHolesBeside(d(5), d(6), d(14), d(16));
    if (tapersB && tapers && holes && !bottomBeside && leftTapersBeside)
        build3d::optionalPiece("the left bottom foot's taper parts",
                               "at x = -V(89) = " + Num(-d(5)) +
                                   " they lie beside the left bottom foot about -V(34) = " + Num(-d(17)) +
                                   ", V(36) = " + Num(d(19)) + " wide: |V(89) - V(34)| is not below V(36)/2 + V(90)/2",
                               [] { return 0; });
    if (tapersS && tapers && holes && !sideBeside && upperTapersBeside)
        build3d::optionalPiece("the upper side foot's taper parts",
                               "at y = V(89) = " + Num(d(5)) +
                                   " they lie beside the upper side foot about V(31) = " + Num(d(14)) +
                                   ", V(33) = " + Num(d(16)) + " wide: |V(89) - V(31)| is not below V(33)/2 + V(90)/2",
                               [] { return 0; });
    const double zc = -d(9) / 2, Dw = wallOf(d), t = plateOf(d), yo = -(d(13) + d(52));
    const double yL = upperRecessTop(d);
    const double pad = d(24) - d(1), inner = d(3) - d(32) - d(1);
    const int32_t P0 = build3d::at(*origin, {0, 0, 0});
    auto pt = [&](double x, double y, double z = 0) { return build3d::at(P0, {x, y, z}); };

    const double x18 = d(18) + d(19) / 2, x18i = d(18) - d(19) / 2, x17 = -d(17) + d(19) / 2, x17o = -d(17) - d(19) / 2,
                 xr = d(4) - d(34), xp = d(4) - d(27);
    const int32_t octagon =
        polygonArea({pt(d(4), yo + d(10), zc - d(11) / 2), pt(d(4), yo + d(10) / 2 + d(12) / 2, -d(9)),
                     pt(d(4), yo + d(10) / 2 - d(12) / 2, -d(9)), pt(d(4), yo, zc - d(11) / 2),
                     pt(d(4), yo, zc + d(11) / 2), pt(d(4), yo + d(10) / 2 - d(12) / 2, 0),
                     pt(d(4), yo + d(10) / 2 + d(12) / 2, 0), pt(d(4), yo + d(10), zc + d(11) / 2)});
    const std::vector<std::pair<double, double>> outline = detailedBodyOutline(d);
    std::vector<int32_t> bodyCorners;
    for (auto [x, y] : outline) bodyCorners.push_back(pt(x, y));
    const int32_t body = polygonArea(bodyCorners);
    // The hole circles of the first foot of each pair: the bottom ones about the axis -y, the side
    // ones about -x.
    std::vector<int32_t> bottomHoles, sideHoles;
    if (holes) {
        for (double dz : {-d(8) / 2, d(8) / 2})
            if (!bottomBeside)
                bottomHoles.push_back(build3d::contour({build3d::circle(
                    d(6) / 2, build3d::placement(P0, {d(5), -d(1), zc + dz}, {0, -1, 0}, {1, 0, 0}), 0)}));
        for (double dz : {d(8) / 2, -d(8) / 2})
            if (!sideBeside)
                sideHoles.push_back(build3d::contour({build3d::circle(
                    d(6) / 2, build3d::placement(P0, {-d(3), -d(5), zc + dz}, {-1, 0, 0}, {0, 1, 0}), 0)}));
    }
    // Holes that reach over a foot's edge notch the foot.
    const FootFace bottomFace = bottomFootFace(d), sideFace = sideFootFace(d);
    const int32_t bottomFoot =
        holesB && holes && !bottomBeside && footNotched(bottomFace)
            ? notchedFoot(P0, bottomFace)
            : polygonArea({pt(x18, -d(1)), pt(x18i, -d(1)), pt(x18i, -d(1), -d(9)), pt(x18, -d(1), -d(9))},
                          holesB && holes ? bottomHoles : std::vector<int32_t>{});
    const int32_t sideFoot =
        holesS && holes && !sideBeside && footNotched(sideFace)
            ? notchedFoot(P0, sideFace)
            : polygonArea({pt(-d(3), -d(15) - d(16) / 2), pt(-d(3), -d(15) + d(16) / 2),
                           pt(-d(3), -d(15) + d(16) / 2, -d(9)), pt(-d(3), -d(15) - d(16) / 2, -d(9))},
                          holesS && holes ? sideHoles : std::vector<int32_t>{});
    const double zw = zc - d(20) / 2;
    // The side web W2 rises to the upper recess's top, or to the top pad's floor where that reaches
    // over the upper side foot.
    const double webTop = padOverUpperFoot(d) ? pad : yL;
    const std::vector<std::pair<double, double>> sideWeb =
        !padOverUpperFoot(d) && topBelowUpperFoot(d)
            ? std::vector<std::pair<double, double>>{{-d(3) + Dw, -d(15) + d(16) / 2},
                                                     {-d(3) + Dw, lineToPad(d, -d(3) + Dw)},
                                                     {-d(3), webTop},
                                                     {-d(3), -d(15) + d(16) / 2}}
            : std::vector<std::pair<double, double>>{
                  {-d(3) + Dw, -d(15) + d(16) / 2}, {-d(3) + Dw, webTop}, {-d(3), webTop}, {-d(3), -d(15) + d(16) / 2}};
    const std::vector<std::vector<std::pair<double, double>>> webs = {
        {{xp - d(26), pad},
         {xp - d(26) / 2 - d(25) / 2, d(2) - d(1)},
         {xp - d(26) / 2 + d(25) / 2, d(2) - d(1)},
         {xp, pad}},
        sideWeb,
        {{x18i, inner}, {x17, inner}, {x17, d(3) - d(33) - d(1)}, {x18i, d(3) - d(33) - d(1)}},
        {{-d(32), -d(15) - d(16) / 2},
         {-d(32), d(32) - d(1) - d(17) - d(19) / 2},
         {x17o, inner},
         {x17o, d(3) - d(33) - d(1)},
         {-(d(32) + d(33)) / 2, d(3) - d(33) - d(1)},
         {-d(33), d(3) - d(1) - (d(32) + d(33)) / 2},
         {-d(33), -d(15) - d(16) / 2}},
        upperRightWeb(d),
        {{xr, yo}, {x18, yo}, {x18, yo - Dw}, {xr - Dw / 2, yo - Dw}, {xr, yo - Dw / 2}},
    };
    // The lower corner's web W4 stands on the corner's 45-degree edge up to the inner wall: with the
    // wall over the foot there is no such edge, and the model goes without the web.
    // Its top is the lower side foot's underside: one not above the web's corner points (where it
    // meets the inner wall and the side wall) leaves it no height there, and the model goes
    // without it too.
    const double cornerTop = -d(15) - d(16) / 2, wallPoint = d(32) - d(1) - d(17) - d(19) / 2,
                 sidePoint = d(3) - d(1) - (d(32) + d(33)) / 2;
    const bool cornerWall = !wallOverFoot(d) && !recessesMeet(d),
               cornerWeb = cornerWall && cornerTop > std::max(wallPoint, sidePoint) + kKernelTolerance;
    // Walls of no thickness leave the webs and ribs of their thickness none.
    const bool walls = !plainWalls(d);
    const std::string noWalls = "the walls V(53) - V(52) = " + Num(d(33) - d(32)) + " have no thickness";
    if (!walls)
        build3d::optionalPiece(
            "the side, inner edge's, lower corner's and lower right webs and the lower and side ribs", noWalls,
            [] { return 0; });
    else if (recessesMeet(d))
        build3d::optionalPiece("the lower corner's web",
                               "the lower side foot's underside -V(32) - V(33)/2 = " + Num(cornerTop) +
                                   " is not above the left bottom foot plate's top -V(11) + " +
                                   (d(7) >= kThinPlate ? "V(91)" : "V(53) - V(52)") + " = " + Num(-d(1) + t) +
                                   ": the plates' recesses run into each other and the corner between them is left out",
                               [] { return 0; });
    else if (!cornerWall)
        build3d::optionalPiece("the lower corner's web",
                               "the inner wall " + innerWallOf(given) +
                                   " lies over the left bottom foot's outer edge V(34) + V(36)/2 = " +
                                   Num(d(17) + d(19) / 2) + ": the corner has no 45-degree edge",
                               [] { return 0; });
    else if (!cornerWeb)
        build3d::optionalPiece("the lower corner's web",
                               "its top, the lower side foot's underside -V(32) - V(33)/2 = " + Num(cornerTop) +
                                   ", is not above its corners at V(52) - V(11) - V(34) - V(36)/2 = " + Num(wallPoint) +
                                   " and V(13) - V(11) - (V(52) + V(53))/2 = " + Num(sidePoint),
                               [] { return 0; });
    const bool rightWebHigh = upperRightWebHasHeight(d), rightWeb = rightWebHigh && upperRightWebHasWidth(d);
    if (!rightWebHigh)
        build3d::optionalPiece("the upper right web",
                               "its top V(47) = " + Num(d(28)) + " is not above the right part's step V(48) = " +
                                   Num(d(29)) + ": the web between them has no height",
                               [] { return 0; });
    else if (!rightWeb)
        build3d::optionalPiece("the upper right web",
                               "the top pad's chamfer from (V(14) - V(46), V(41) - V(11)) = (" + Num(d(4) - d(27)) +
                                   ", " + Num(d(23) - d(1)) +
                                   ") reaches the right part's side V(14) - V(57) = " + Num(d(4) - d(34)) +
                                   " with its corner at V(50) = " + Num(d(31)) + ": the web between them has no width",
                               [] { return 0; });
    std::vector<int32_t> webAreas;
    for (const auto& w : webs) {
        if (!walls && (&w == &webs[1] || &w == &webs[2] || &w == &webs[3] || &w == &webs[5])) continue;
        if (!cornerWeb && &w == &webs[3]) continue;
        if (!rightWeb && &w == &webs[4]) continue;
        std::vector<int32_t> points;
        for (auto [x, y] : w) points.push_back(pt(x, y, zw));
        webAreas.push_back(polygonArea(points));
    }

    // Each piece named with the values it is built from, for the message of a piece the kernel did
    // not build.
    const Values V = ByValueNumber(given, kGh6Solid11Elements);
    const std::initializer_list<int32_t> kBottomFoot = {11, 21, 34, 35, 36, 52, 53, 89, 90, 91, 92},
                                         kSideFoot = {13, 21, 31, 32, 33, 52, 53, 89, 90, 91, 92},
                                         kTaper = {11, 13, 89, 90, 91, 92}, kDisc = {11, 42, 71, 72, 73, 74, 75, 76};
    std::vector<Built> solids;
    auto add = [&](const char* name, std::initializer_list<int32_t> ks, int32_t id) {
        solids.push_back({SizedBy(V, name, ks), id});
    };
    build3d::surfaceStyle(style1);
    add("octagonal block", {14, 21, 22, 23, 24, 25, 57, 84}, build3d::extrude(octagon, {-1, 0, 0}, d(34)));
    add("body", {11, 13, 14, 21, 25, 31, 32, 33, 34, 35, 36, 41, 42, 45, 46, 48, 52, 53, 54, 56, 57, 84, 91},
        build3d::extrude(body, {0, 0, -1}, d(9)));
    if (belowFeet(d) > 0 && !bodyBelowFeet(d))
        build3d::optionalPiece("the body's part below the feet",
                               "the underside beside the feet -V(54) = " + Num(-d(53)) + " lies V(54) - V(11) = " +
                                   Num(belowFeet(d)) + " below the feet's underside -V(11) = " + Num(-d(1)) +
                                   ", within the kernel's tolerance: it has no thickness",
                               [] { return 0; });
    if (footPlates(d)) {
        const int32_t foot = build3d::extrude(bottomFoot, {0, 1, 0}, t);
        add("right bottom foot", kBottomFoot, foot);
        add("left bottom foot", kBottomFoot, copyTowards(foot, {-1, 0, 0}, d(18) + d(17)));
        const int32_t side = build3d::extrude(sideFoot, {1, 0, 0}, t);
        add("lower side foot", kSideFoot, side);
        add("upper side foot", kSideFoot, copyTowards(side, {0, 1, 0}, d(15) + d(14)));
    } else {
        build3d::optionalPiece("the foot plates", noWalls + ": the body fills their recesses of no depth",
                               [] { return 0; });
    }
    if (tapersB && tapers && !pastEnds && !bottomBeside)
        for (auto [p, second] : {std::pair{Vec{d(5), -d(1), zc - d(8) / 2}, false},
                                 {Vec{d(5), -d(1), zc + d(8) / 2}, false},
                                 {Vec{-d(5), -d(1), zc - d(8) / 2}, true},
                                 {Vec{-d(5), -d(1), zc + d(8) / 2}, true}}) {
            if (second && leftTapersBeside) continue;
            const int32_t at = pt(p.x, p.y, p.z), part = taper(at, d(6), d(7));
            build3d::rotate(part, at, 90, 0, 0);
            add("taper part in a bottom foot", kTaper, part);
        }
    if (tapersS && tapers && !pastEnds && !sideBeside)
        for (auto [p, second] : {std::pair{Vec{-d(3), -d(5), zc + d(8) / 2}, false},
                                 {Vec{-d(3), -d(5), zc - d(8) / 2}, false},
                                 {Vec{-d(3), d(5), zc + d(8) / 2}, true},
                                 {Vec{-d(3), d(5), zc - d(8) / 2}, true}}) {
            if (second && upperTapersBeside) continue;
            add("taper part in a side foot", kTaper, taper(pt(p.x, p.y, p.z), d(6), d(7)));
        }
    build3d::surfaceStyle(style2);
    // The screw and the discs stand on the top pad's level: one whose foot the body does not reach
    // up to that level stands on nothing and is left out. So it is beside a pad that rises above
    // the top edge V(41) - V(11), and right of the pad where the chamfer from its corner falls
    // below it.
    const bool padRaised = pad > d(23) - d(1) + kKernelTolerance;
    const Gh6TopPieces kept = Gh6TopPiecesKept(given);
    // A piece V(71)/2 or V(72)/2 from the middle along z wholly past the housing's ends V(21) apart
    // stands on nothing either: it is left out too, and views 2 and 7 draw nothing of it.
    auto pastEndsWhy = [&](const std::string& at, double spread, const char* name, const char* side) {
        return at + " lies " + name + "/2 = " + Num(spread / 2) + " " + side +
               " the middle, past the housing's ends V(21)/2 = " + Num(d(9) / 2) + " from it";
    };
    auto besidePad = [&](const std::string& at) {
        const std::string beside = at + " lies beside the top pad from V(14) - V(46) - V(45) = " + Num(xp - d(26)) +
                                   " to V(14) - V(46) = " + Num(xp);
        if (padRaised)
            return beside + ", which rises to V(42) - V(11) = " + Num(pad) +
                   " above the top edge V(41) - V(11) = " + Num(d(23) - d(1));
        return beside + ", where the body stays below the pad's level V(42) - V(11) = " + Num(pad);
    };
    if (kept.screw) {
        int32_t S0 = pt(-d(50), pad, zc - d(45) / 2);
        double D = d(51), H = 0.7f * d(51), S = 0.5 * d(51), T = 0.15f * d(51), R = 0.1f * d(51);
        const int32_t screw = SLD_SOCKET_HEAD(&S0, &D, &H, &S, &T, &R);
        build3d::rotate(screw, S0, 270, 0, 0);
        add("screw", {11, 21, 42, 72, 77, 78}, screw);
    } else {
        const std::string head = "its head V(78) = " + Num(d(51)) + " across at x = -V(77) = " + Num(-d(50));
        build3d::optionalPiece("the screw",
                               pastHousingEnds(d(45), d(51), d(9)) ? pastEndsWhy(head, d(45), "V(72)", "before")
                                                                   : besidePad(head),
                               [] { return 0; });
    }
    const std::pair<double, double> pairs[] = {{-d(49), d(45)}, {-d(46), d(44)}, {d(47), d(44)}, {d(48), d(45)}};
    const double use[] = {d(49), d(46), d(47), d(48)};
    const char* const placed[] = {"-V(76)", "-V(73)", "V(74)", "V(75)"};
    for (int i = 0; i < 4; ++i) {
        if (!(use[i] > 0)) continue;
        if (!kept.discs[i]) {
            const std::string at = std::string("8 across at x = ") + placed[i] + " = " + Num(pairs[i].first);
            build3d::optionalPiece(
                "disc pair " + std::to_string(i + 1),
                pastHousingEnds(pairs[i].second, 8, d(9))
                    ? pastEndsWhy(at, pairs[i].second, i == 1 || i == 2 ? "V(71)" : "V(72)", "either side of")
                    : besidePad(at),
                [] { return 0; });
            continue;
        }
        for (double dz : {pairs[i].second / 2, -pairs[i].second / 2}) {
            int32_t U = pt(pairs[i].first, pad, zc + dz);
            double D = 8;
            const int32_t disc = IVTUGH6KT_SOLID11_SUB2(&U, &D);
            build3d::rotate(disc, U, 270, 0, 0);
            add("disc", kDisc, disc);
        }
    }
    build3d::surfaceStyle(style1);
    for (int32_t w : webAreas)
        add("web", {11, 12, 13, 14, 21, 25, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 45, 46, 47, 48, 50, 52, 53, 57, 84},
            build3d::extrude(w, {0, 0, 1}, d(20)));

    double w = d(22), depth = (d(9) - d(20)) / 2;
    auto rib = [&](int32_t q, double x, double y, double z, double h, bool turn) {
        int32_t quadrant = q;
        double rx = x, ry = y, rz = z, rh = h;
        int32_t P = P0;
        const int32_t r = IVTUGH6KT_SOLID11_SUB1(&P, &quadrant, &rx, &ry, &rz, &w, &rh, &depth);
        if (turn) build3d::rotate(r, pt(x, y, z), 270, 0, 0);
        add("rib", {11, 12, 13, 21, 37, 38, 40, 42, 52, 53, 58, 59, 60, 61, 66, 67, 68, 69, 70}, r);
    };
    const double upperXs[] = {d(43), d(42), -d(39), -d(40), -d(41)}, lowerXs[] = {d(21), 0, -d(21)};
    const std::pair<double, double> sideRibs[] = {
        {-d(3), d(35)}, {-d(3), 0}, {-d(3), -d(36)}, {-d(33), -d(36) - d(37)}, {-d(33), -d(36) - d(37) - d(38)}};
    // An upper rib stands against web W1 from the top pad's level up to the boss top, its edge
    // V(40) wide there, and reaches down V(12) - V(42) below that level, V(40) to each side, at the
    // housing's faces, where the end flanges' plates stand up to the top edge. One beside the web
    // whose foot stays above the body and above the plates under it (their top edge, or their rim
    // where that is lower) stands on nothing and is left out.
    const char* const upperNames[] = {"V(70)", "V(69)", "-V(66)", "-V(67)", "-V(68)"};
    const double webLeft = std::min(xp - d(26), xp - d(26) / 2 - d(25) / 2),
                 webRight = std::max(xp, xp - d(26) / 2 + d(25) / 2), ribFoot = pad - (d(2) - d(24)),
                 topEdge = d(23) - d(1);
    // The end plates under a rib: up to their top edge, or lower where their rim V(29) runs below it.
    auto platesUnder = [&](double x) {
        const double top = Gh6EndPlatesTopOver(d, x - w, x + w);
        if (top >= topEdge) return "the end plates' top edge V(41) - V(11) = " + Num(topEdge);
        const std::string rim = "the end plates' rim V(29)/2 = " + Num(d(56) / 2);
        return top > -HUGE_VAL ? rim + ", at " + Num(top) + " under them" : rim + ", beside them";
    };
    bool upperKept[5];
    for (int i = 0; i < 5; ++i) {
        const double x = upperXs[i], under = bodyTopOver(outline, x - w, x + w);
        upperKept[i] = kept.upper[i];
        if (!upperKept[i])
            build3d::optionalPiece(
                std::string("the upper ribs at x = ") + upperNames[i] + " = " + Num(x),
                "their edge V(40) = " + Num(w) + " wide lies beside web W1 from " + Num(webLeft) + " to " +
                    Num(webRight) + ", and their foot V(42) - V(11) - (V(12) - V(42)) = " + Num(ribFoot) +
                    " stays above the body's top " + Num(under) + " under them and " + platesUnder(x),
                [] { return 0; });
    }
    for (auto [q, z] : {std::pair{2, zc + d(20) / 2}, std::pair{4, zc - d(20) / 2}})
        for (int i = 0; i < 5; ++i)
            if (upperKept[i]) rib(q, upperXs[i], d(2) - d(1), z, d(2) - d(24), false);
    for (auto [q, z] : {std::pair{1, zc + d(20) / 2}, std::pair{3, zc - d(20) / 2}})
        for (double x : lowerXs)
            if (walls) rib(q, x, d(3) - d(33) - d(1), z, Dw, false);
    // The two side ribs at x = -V(53) stand on the lower corner's web. Where the plates' recesses
    // meet, the body's corner is filled down to the bottom recess's top and the web is gone: a rib
    // whose top lies at or below that level and that reaches neither foot plate stands on nothing
    // and is left out with the web.
    const char* const sideRibNames[] = {"", "", "", "-V(59) - V(60)", "-V(59) - V(60) - V(61)"};
    bool sideKept[5] = {true, true, true, true, true};
    if (walls && recessesMeet(d))
        for (int i = 3; i < 5; ++i) {
            const double y = sideRibs[i].second, xEnd = -d(33) + 2 * Dw, recessTop = -d(1) + t;
            const bool belowBody = y + w <= recessTop + kKernelTolerance;
            const bool onBottomPlate = xEnd >= x17o - kKernelTolerance && y + w >= -d(1) - kKernelTolerance;
            // The rib widens from V(40)/2 to each side at -V(53) to V(40) a wall's thickness on.
            const double reach = std::min(-d(3) + t, xEnd) + d(33),
                         half = w / 2 + w / 2 * std::clamp(reach / Dw, 0.0, 1.0);
            const bool onSidePlate = reach >= -kKernelTolerance && y - half <= -d(15) + d(16) / 2 + kKernelTolerance &&
                                     y + half >= -d(15) - d(16) / 2 - kKernelTolerance;
            if (!belowBody || onBottomPlate || onSidePlate) continue;
            sideKept[i] = false;
            build3d::optionalPiece(
                std::string("the side ribs at y = ") + sideRibNames[i] + " = " + Num(y),
                std::string("their top ") + sideRibNames[i] + " + V(40) = " + Num(y + w) +
                    " is not above the left bottom foot plate's top -V(11) + " +
                    (d(7) >= kThinPlate ? "V(91)" : "V(53) - V(52)") + " = " + Num(recessTop) +
                    ", and from -V(53) = " + Num(-d(33)) + " to -V(53) + 2 (V(53) - V(52)) = " + Num(xEnd) +
                    " they reach neither foot plate: they stand on the lower corner's web, which is left out",
                [] { return 0; });
        }
    for (auto [q, z] : {std::pair{1, zc + d(20) / 2}, std::pair{3, zc - d(20) / 2}})
        for (int i = 0; i < 5; ++i)
            if (walls && sideKept[i]) rib(q, sideRibs[i].first, sideRibs[i].second, z, Dw, true);
    return simplified::gatherAll(routine, solids);
}

namespace {

// The full flange's plate face, the circle V(29) about the axis, where some of its six holes V(18)
// on the circle V(15) (at 60-degree steps from +x) cross its rim: the rim runs along their arcs
// there and those inside it are holes of the face, so that the plate is one sweep (the holes'
// cylinders cut out of the swept round plate came out flat or open in the kernel's difference
// where the holes are centred on the rim, V(15) = V(29)). The rim is twenty arcs of 18 degrees from
// +x, faceted by the kernel as the round plate is (a corner on +x), each arc a hole cuts short with
// a side of its own: the holes inside the round plate's facets (`inside`) stay inside them. None
// (0) where a hole touches the rim or passes through a joint of the arcs, where the holes cut the
// plate apart, or where a hole inside the rim reaches past its facets: the holes are then cut out
// of the round plate.
int32_t notchedPlate(int32_t O, const Values& c, const bool (&inside)[6]) {
    const double R = c(6) / 2, on = c(3) / 2, step = std::numbers::pi / 3, facet = std::numbers::pi / 10;
    FootFace f{{}, {}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 6; ++i) f.holes.push_back({{on * std::cos(i * step), on * std::sin(i * step)}, c(7) / 2});
    fu::Loop rim;
    for (int i = 0; i < 20; ++i)
        rim.push_back({{R * std::cos(i * facet), R * std::sin(i * facet)},
                       {R * std::cos((i + 1) * facet), R * std::sin((i + 1) * facet)},
                       R,
                       {0, 0},
                       true});
    const fu::Cut cut = fu::CutDiscs(rim, f.holes);
    if (cut.touching || cut.loops.size() != 1) return 0;
    for (size_t k = 0; k < f.holes.size(); ++k)
        if (!cut.crossed[k] && fu::Inside(rim, f.holes[k].c) && !inside[k]) return 0;
    return notchedFace(O, f, rim);
}

}  // namespace

int32_t IVTUGH6KT_SOLID11_PART1(int32_t* origin, const Values& c, std::string_view code, int32_t copy,
                                const std::string& style) {
    if (copy != 1 && copy != 2) return 0;
    const bool full = copy == 1 ? oneOf(code, {"7VH", " 8 ", "7V "}) : oneOf(code, {"7VH", " 8 ", "7H "});
    if (full)
        RequireThickness("IVTUGH6KT_SOLID11_PART1", "the collar's depth V(17)", c(4), "flange's diameter V(29)", c(6));
    const double T0 = (c(2) - c(5)) / 2, T = full ? T0 - c(4) : T0, zr = full ? -c(11) + c(4) : -c(11);
    const double s = std::sin(k15) * c(6), L = (T0 - c(11)) / std::cos(k25);
    const std::string plateOut = full ? Gh67FullPlateOut(c(4), T0, c(6)) : std::string();
    const bool plated = plateOut.empty(), bored = full && plated;
    const int32_t O = *origin;
    auto pt = [&](double x, double y, double z) { return build3d::at(O, {x, y, z}); };
    const int32_t M1 = pt(c(3) / 2, 0, 0);
    const double r0 = std::cos(k15) * c(6) / 2;
    const int32_t R0 = pt(0, r0, zr);
    // The cut reaches past the plate on both sides: its side faces flush with the plate's rim would
    // touch the rim's cylinder along the line through the axis, where a cut starting at V(28) = 0 has
    // its edge, and the kernel's difference comes out flat.
    // Its front lies 1 before the plate's face; a full flange whose ribs' top section stands further
    // out (V(17) - V(62) above 0) would keep the rib's front beyond the cut as a sliver in the air,
    // so there the front moves 1 past that section along the cut's slant. A full flange without its
    // plate is cut as a plain one: from 1 before the flange's end to the housing face V(17) behind it.
    const double shift = plated ? 0 : c(4), depth = plated ? T : T0, zc = zr - shift;
    const double slant = (c(8) - (c(9) - c(10))) / (1 + depth);
    double front = 1, atFront = c(8);
    if (zc > 0 && c(8) + slant * zc < c(6)) {
        front = zc + 1;
        atFront = c(8) + slant * zc;
    }
    const int32_t cut =
        build3d::extrude(polygonArea({pt(-c(6), atFront, front + shift), pt(-c(6), c(9) - c(10), -depth + shift),
                                      pt(-c(6), c(9) - c(10), -2 * depth + shift), pt(-c(6), c(6), -2 * depth + shift),
                                      pt(-c(6), c(6), front + shift)}),
                         {1, 0, 0}, 2 * c(6));
    const int32_t ribArea =
        polygonArea({pt(s / 2, r0, zr), pt(1.5 * s, r0 - s, zr), pt(-1.5 * s, r0 - s, zr), pt(-s / 2, r0, zr)});
    const int32_t Q0 = build3d::placement(O, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});

    // The six bolt holes and their bolts at 60-degree steps from +x (the full variant's only). A bolt
    // is a red taper part as long as the plate is thick, 45 degrees off its diameter V(18) at both
    // ends to 0.84 V(18): a plate no thicker than the two ends together leaves it no profile, and the
    // model goes without the bolts, saying so (the holes stay).
    // Holes on a circle so wide that they lie wholly outside the plate bore nothing: the flange goes
    // without them and their bolts, saying so.
    const bool beyond = bored && c(7) > 0 && Gh67FlangeHolesBeyondRim(c(3), c(7), c(6));
    if (beyond)
        build3d::optionalPiece(copy == 1 ? "the first flange's bolt holes and bolts"
                                         : "the second flange's bolt holes and bolts",
                               "the holes V(18) = " + Num(c(7)) + " on the circle V(15) = " + Num(c(3)) +
                                   " lie outside the plate V(29) = " + Num(c(6)) + ": V(15) - V(18) reaches V(29)",
                               [] { return 0; });
    const double boltEnds = (1 - kTaperCore) * c(7);
    const bool boltsOut = bored && !beyond && !(T > boltEnds + kKernelTolerance);
    if (boltsOut)
        build3d::optionalPiece(copy == 1 ? "the first flange's bolts" : "the second flange's bolts",
                               "the plate (V(20) - V(21))/2 - V(17) = " + Num(T) +
                                   " thick is no thicker than their 45-degree ends, 0.16 V(18) = " + Num(boltEnds),
                               [] { return 0; });
    // Holes across the plate's rim notch it: they are cut out of the plate, their bolts standing in
    // the notches. Holes whose centres lie on the rim or beyond hold a bolt only by a sliver of the
    // plate: the flange goes without the bolts, saying so (the notches stay).
    const bool boltsOff = bored && !beyond && !boltsOut && !(c(3) < c(6));
    if (boltsOff)
        build3d::optionalPiece(copy == 1 ? "the first flange's bolts" : "the second flange's bolts",
                               "the holes V(18) = " + Num(c(7)) + " on the circle V(15) = " + Num(c(3)) +
                                   " have their centres on or outside the plate's rim V(29) = " + Num(c(6)),
                               [] { return 0; });
    // The cut takes the plate away above its slanted edge, from atFront at z = front down to
    // V(41) - V(11) at z = -depth: a bolt whose hole lies wholly above that edge through the plate's
    // thickness would stand in the air, and the flange goes without it, saying so (its hole is cut
    // away with the plate).
    bool boltOverCut[6] = {};
    if (bored && !beyond && !boltsOut && !boltsOff) {
        const auto edgeAt = [&](double z) {
            return atFront + (c(9) - c(10) - atFront) * (front - z) / (front + depth);
        };
        const double edge = std::max(edgeAt(0), edgeAt(-T));
        std::string over;
        for (int i = 0; i < 6; ++i) {
            boltOverCut[i] = std::sin(i * 60 * kDegToRad) * c(3) / 2 - c(7) / 2 >= edge - kKernelTolerance;
            if (boltOverCut[i]) over += (over.empty() ? "" : ", ") + Num(i * 60);
        }
        if (!over.empty())
            build3d::optionalPiece(copy == 1 ? "the first flange's bolts above its cut"
                                             : "the second flange's bolts above its cut",
                                   "the holes V(18) = " + Num(c(7)) + " on the circle V(15) = " + Num(c(3)) + " at " +
                                       over + " degrees lie above the plate's cut edge, " + Num(edge) +
                                       " high at most: the plate is cut away about them",
                                   [] { return 0; });
    }
    std::vector<int32_t> holes, bolts, notches;
    if (bored && !beyond) RefuseGh67FlangeHolesOnRim("IVTUGH6KT_SOLID11_PART1", c(3), c(7), c(6));
    int32_t notched = 0;
    if (bored && !beyond) {
        bool inside[6];
        for (int i = 0; i < 6; ++i)
            inside[i] =
                Gh67FlangeHoleOnPlate(std::cos(i * 60 * kDegToRad) * c(3) / 2, std::sin(i * 60 * kDegToRad) * c(3) / 2,
                                      c(7), c(6)) == FlangeHole::inside;
        const bool across = !std::all_of(inside, inside + 6, [](bool in) { return in; });
        if (across) notched = notchedPlate(O, c, inside);
        // Otherwise the holes inside the plate are holes of its face, and those across its rim are
        // cut out of it, each from just before its face.
        int32_t hole =
            notched != 0 ? 0
                         : build3d::circle(c(7) / 2, build3d::placement(O, {c(3) / 2, 0, 0}, {0, 0, 1}, {1, 0, 0}), 0);
        int32_t tool =
            !across || notched != 0
                ? 0
                : build3d::circle(c(7) / 2,
                                  build3d::placement(O, {c(3) / 2, 0, simplified::kBeyond}, {0, 0, 1}, {1, 0, 0}), 0);
        int32_t boltAt = M1;
        for (int i = 0; i < 6; ++i) {
            if (i > 0) {
                if (hole != 0) hole = build3d::rotated(hole, O, 60, 0, 0);
                if (tool != 0) tool = build3d::rotated(tool, O, 60, 0, 0);
                boltAt = build3d::rotated(boltAt, O, 60, 0, 0);
            }
            if (hole != 0 && inside[i])
                holes.push_back(build3d::contour({hole}));
            else if (tool != 0)
                notches.push_back(build3d::extrude(build3d::surface(build3d::contour({tool})), {0, 0, -1},
                                                   T + 2 * simplified::kBeyond));
            if (boltsOut || boltsOff) continue;
            if (boltOverCut[i]) continue;
            const int32_t bolt = taper(boltAt, c(7), T);
            build3d::rotate(bolt, boltAt, 0, 0, 90);
            bolts.push_back(bolt);
        }
    }
    if (!plated)
        build3d::optionalPiece(copy == 1 ? "the first flange's plate, bolt holes and bolts"
                                         : "the second flange's plate, bolt holes and bolts",
                               plateOut, [] { return 0; });
    const int32_t plate = !plated ? 0
                          : notched != 0
                              ? notched
                              : build3d::surface(build3d::contour({build3d::circle(c(6) / 2, Q0, 0)}), holes);
    build3d::surfaceStyle(style);
    int32_t E1 = plated ? build3d::extrude(plate, {0, 0, -1}, T) : 0;
    // The ribs run from their top section V(62) behind the flange's front back to the housing face:
    // a section at or past that face leaves them no length before it, and the flange goes without
    // them, saying so.
    const bool ribs = c(11) < T0;
    int32_t E2 = 0, E3 = 0, E4 = 0, E5 = 0;
    int32_t X = cut;
    if (ribs) {
        E2 = build3d::extrude(ribArea, {0, 0, -1}, L);
        build3d::rotate(E2, R0, 0, 25, 0);
        E3 = build3d::rotated(E2, O, 90, 0, 0);
        E4 = build3d::rotated(E3, O, 90, 0, 0);
        E5 = build3d::rotated(E4, O, 90, 0, 0);
        // The housing's top edge may reach so low that the cut takes the whole top rib: the flange
        // then goes without it, and the model says so.
        const std::string cutAway = "cut away above the top edge V(41) - V(11) = " + Num(c(9) - c(10));
        E2 = build3d::optionalPiece(copy == 1 ? "the first flange's top rib" : "the second flange's top rib", cutAway,
                                    [&] { return DIFFERENCE_SLD(&E2, &X, &cad); });
    } else {
        build3d::optionalPiece(copy == 1 ? "the first flange's ribs" : "the second flange's ribs",
                               "their top section V(62) = " + Num(c(11)) +
                                   " behind the flange's front lies at or past the housing face (V(20) - V(21))/2 = " +
                                   Num(T0) + ": nothing of them lies before it",
                               [] { return 0; });
    }
    for (int32_t notch : notches) E1 = DIFFERENCE_SLD(&E1, &notch, &cad);
    if (plated) E1 = DIFFERENCE_SLD(&E1, &X, &cad);
    // Each piece named with the values it is built from.
    const Values V = ByValueNumber(c, kGh6Solid11Part1Elements);
    const std::initializer_list<int32_t> kRib = {11, 17, 20, 21, 28, 29, 41, 62};
    std::vector<Built> solids;
    for (int32_t b : bolts) solids.push_back({SizedBy(V, "bolt", {15, 17, 18, 20, 21}), b});
    if (plated) solids.push_back({SizedBy(V, "plate", {11, 15, 17, 18, 20, 21, 28, 29, 41}), E1});
    if (ribs)
        solids.insert(solids.end(), {{SizedBy(V, "top rib", kRib), E2},
                                     {SizedBy(V, "second rib", kRib), E3},
                                     {SizedBy(V, "third rib", kRib), E4},
                                     {SizedBy(V, "fourth rib", kRib), E5}});
    // Without the plate the collar stands on the housing face.
    if (full) {
        const int32_t at = plated ? Q0 : build3d::placement(O, {0, 0, -T}, {0, 0, 1}, {1, 0, 0});
        const int32_t collar = build3d::surface(build3d::contour({build3d::circle(c(1) / 2, at, 0)}));
        solids.push_back({SizedBy(V, "collar", {16, 17}), build3d::extrude(collar, {0, 0, 1}, plated ? c(4) : T0)});
    }
    return simplified::gatherAll("IVTUGH6KT_SOLID11_PART1", solids);
}

}  // namespace tivrend::tu
