/*
 * Wraps the kernel's entry points, which take their arguments by address and answer with integer
 * ids, in functions that take plain values. Points become lines and arcs, these a contour, that a
 * surface, and a surface becomes a solid by extrusion or revolution; several builders collect
 * their curves in an open group and pass on only the group's id. An id of 0 stands for something
 * not made, and it is dropped or reported before ids are gathered. Beside this, tests in plain
 * plane coordinates decide how holes and polygons lie in an outline without calling the kernel.
 * buildInSet encloses a whole model and raises its fault last.
 */
#include "build3d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "mriso13584w/build_notes.h"
#include "mriso13584w/entrypoints.h"
#include "outline_ring.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::build3d {

namespace {
// The calls take this argument by address, so it has to be a variable; no function here assigns to
// it.
int32_t cad = 0;
int32_t count(const std::vector<int32_t>& ids) { return static_cast<int32_t>(ids.size()); }
// The ids without the 0 of a curve not made (a fillet of radius 0).
std::vector<int32_t> made(std::vector<int32_t> ids) {
    std::erase(ids, 0);
    return ids;
}
}  // namespace

int32_t at(int32_t p, Vec o) { return PNT_CARTESIAN_RELATIVE(&p, &o.x, &o.y, &o.z, &cad); }

int32_t direction(Vec d) { return DIR_COMPONENT(&d.x, &d.y, &d.z, &cad); }

int32_t axis(int32_t p, Vec d) {
    int32_t dir = direction(d);
    return A1P_GEN(&p, &dir, &cad);
}

// Both normal and ref are directions counted from o, not points: with o = (0, 0, 5) and normal =
// (0, 0, 1) the point on the axis lies 6 above p. They must not be parallel, as the three points
// would then lie on one line.
int32_t placement(int32_t p, Vec o, Vec normal, Vec ref) {
    int32_t centre = at(p, o);
    int32_t onAxis = at(p, {o.x + normal.x, o.y + normal.y, o.z + normal.z});
    int32_t towardsRef = at(p, {o.x + ref.x, o.y + ref.y, o.z + ref.z});
    return A2P_3_PNT(&centre, &onAxis, &towardsRef, &cad);
}

int32_t line(int32_t a, int32_t b) { return LIN_2_PNT(&a, &b, &cad); }

int32_t circle(double radius, int32_t pl, int32_t sense) { return CIRCLE_RAD_A2P(&radius, &pl, &sense, &cad); }

int32_t arc(double radius, int32_t from, int32_t to, int32_t pl, int32_t sense) {
    return ARC_RAD_2_PNT_A2P(&radius, &from, &to, &pl, &sense, &cad);
}

// The zeros go before the curves are counted, so n agrees with the array handed over and a list
// may include the result of a fillet of radius 0.
int32_t contour(std::vector<int32_t> curves) {
    curves = made(std::move(curves));
    int32_t n = count(curves);
    return CTR_GEN(&n, curves.data(), &cad);
}

// A radius of 0 is no fillet: the two curves keep the corner they meet in, and no arc is made.
int32_t fillet(int32_t first, int32_t second, double radius) {
    if (radius == 0) return 0;
    return ARC_FILLET_2_ENT(&first, &second, &radius, &cad);
}

std::vector<int32_t> closedLines(const std::vector<int32_t>& points) { return ClosedRing(points, line); }

void filletCorners(const std::vector<int32_t>& lines, const std::vector<double>& radii) {
    FilletRing(lines, radii, fillet);
}

// The contour is made from the group's id alone, so the lines and their fillet arcs must all be
// made while the group is open.
int32_t filletedSurface(const std::vector<int32_t>& points, const std::vector<double>& radii) {
    int32_t group = openGroup();
    filletCorners(closedLines(points), radii);
    closeGroup();
    return surface(contour({group}));
}

int32_t surface(int32_t outer, std::vector<int32_t> holes) {
    int32_t n = count(holes);
    return APS_GEN(&outer, &n, holes.empty() ? nullptr : holes.data(), &cad);
}

int32_t extrude(int32_t s, Vec d, double depth) {
    int32_t dir = direction(d);
    return SLD_EXTRUSION(&s, &dir, &depth, &cad);
}

int32_t revolve(int32_t s, int32_t ax, double angle) { return SLD_REVOLUTION(&s, &angle, &ax, &cad); }

// An empty list is passed on as it is; gatherBuilt tests for that case before it calls this.
int32_t gather(std::vector<int32_t> ids) {
    int32_t n = count(ids);
    return GATHER_ENT_GRP(&n, ids.data());
}

int32_t openGroup() { return CREATE_GRP(); }

void closeGroup() { CLOSE_GRP(); }

// The ids of the lines are dropped here: the caller reaches them through the group, which is why
// they are made before it is closed.
int32_t polygonGroup(const std::vector<int32_t>& points) {
    int32_t group = openGroup();
    closedLines(points);
    closeGroup();
    return group;
}

int32_t polygonSurface(const std::vector<int32_t>& points) { return surface(contour({polygonGroup(points)})); }

int32_t mirrored(int32_t entity, int32_t l) { return DUP_MIRROR_ENT(&entity, &l, &cad); }
int32_t shifted(int32_t entity, Vec d) { return DUP_SHIFT_DISPLACEMENT_ENT(&entity, &d.x, &d.y, &d.z, &cad); }
int32_t rotated(int32_t entity, int32_t point, double a, double b, double c) {
    return DUP_ROTATE_ENT(&entity, &point, &a, &b, &c, &cad);
}
// Turns the entity itself and answers no id, unlike rotated, which leaves the entity and answers
// the id of a turned copy.
void rotate(int32_t entity, int32_t point, double a, double b, double c) { ROTATE_ENT(&entity, &point, &a, &b, &c); }
int32_t crossing(int32_t a, int32_t b) { return PNT_INTERSECTION_2_ENT(&a, &b, &cad); }

// Measures the centre against the endless line through each edge, which suits a convex outline; at
// a notch such a line can refuse a circle that would fit. The corners may run either way round. In
// a square of side 10 with the centre in the middle, each distance is 5, so a radius of 4.9 passes
// and 5 does not.
bool circleInside(const std::vector<Planar>& corners, Planar centre, double radius) {
    const size_t n = corners.size();
    double twiceArea = 0;
    for (size_t i = 0; i < n; ++i) {
        const Planar a = corners[i], b = corners[(i + 1) % n];
        twiceArea += a.u * b.v - b.u * a.v;
    }
    // With fewer than three corners or no area there is no inner side to measure from.
    if (n < 3 || twiceArea == 0) return false;
    const double sense = twiceArea > 0 ? 1 : -1;
    for (size_t i = 0; i < n; ++i) {
        const Planar a = corners[i], b = corners[(i + 1) % n];
        const double du = b.u - a.u, dv = b.v - a.v, length = std::hypot(du, dv);
        // A corner given twice makes an edge of no length, which bounds nothing and would divide
        // by zero below.
        if (length == 0) continue;
        // The centre's distance from the edge, positive on the outline's inner side.
        const double inside = sense * (du * (centre.v - a.v) - dv * (centre.u - a.u)) / length;
        if (inside <= radius) return false;
    }
    return true;
}

namespace {

// Whether the point lies inside the closed outline: the sides a ray from it along +u crosses are odd.
bool insideOutline(const std::vector<Planar>& corners, Planar p) {
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Planar a = corners[j], b = corners[i];
        // A side counts only if one end is above the ray and the other is not. A corner at the
        // ray's height is thus not counted twice where the outline passes through it, and a level
        // side is skipped, so the division never meets a zero difference.
        if ((a.v > p.v) != (b.v > p.v) && p.u < a.u + (p.v - a.v) * (b.u - a.u) / (b.v - a.v)) inside = !inside;
    }
    return inside;
}

}  // namespace

// The foot of the perpendicular is held between the ends by clamping t: from (0, 0) to (10, 0) the
// point (13, 4) gives t = 1.3, cut to 1, and a distance of 5 to the end. A side of no length
// counts as its point a.
double distanceToSide(Planar a, Planar b, Planar p) {
    const double du = b.u - a.u, dv = b.v - a.v, length2 = du * du + dv * dv;
    const double t = length2 > 0 ? std::clamp(((p.u - a.u) * du + (p.v - a.v) * dv) / length2, 0.0, 1.0) : 0;
    return std::hypot(a.u + t * du - p.u, a.v + t * dv - p.v);
}

namespace {

// Twice the signed area of the triangle: positive where b lies to the left of the line from o to
// a, 0 where the three are in line.
double turn(Planar o, Planar a, Planar b) { return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u); }

}  // namespace

// Sides that properly cross are 0 apart. Otherwise the shortest distance starts at an end of one
// of them, so four distances are enough; sides that only touch or overlap in line fail the strict
// signs but get their 0 from these.
double sidesApart(Planar a, Planar b, Planar c, Planar d) {
    const double c1 = turn(a, b, c), c2 = turn(a, b, d), c3 = turn(c, d, a), c4 = turn(c, d, b);
    if (((c1 > 0 && c2 < 0) || (c1 < 0 && c2 > 0)) && ((c3 > 0 && c4 < 0) || (c3 < 0 && c4 > 0))) return 0;
    return std::min(
        {distanceToSide(c, d, a), distanceToSide(c, d, b), distanceToSide(a, b, c), distanceToSide(a, b, d)});
}

// Works for outlines with notches too. Distance alone is not enough, since a circle far outside
// also keeps clear of the sides, hence the closing test of the centre. The negated comparison
// refuses a distance that is not a number.
bool circleInOutline(const std::vector<Planar>& corners, Planar centre, double radius, double clearance) {
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
        if (!(distanceToSide(corners[j], corners[i], centre) >= radius + clearance)) return false;
    return insideOutline(corners, centre);
}

// Corners inside are not enough where the outline has a notch, as a side between them may run
// across it; so each inner side is also measured against each outline side. Crossing sides measure
// 0, which a positive clearance refuses.
bool polygonInOutline(const std::vector<Planar>& corners, const std::vector<Planar>& inner, double clearance) {
    if (inner.empty()) return false;
    for (size_t k = 0, l = inner.size() - 1; k < inner.size(); l = k++) {
        if (!insideOutline(corners, inner[k])) return false;
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
            if (!(sidesApart(corners[j], corners[i], inner[l], inner[k]) >= clearance)) return false;
    }
    return true;
}

// Holes that just touch are refused: with a diameter of 10, centres 10 apart fail. One centre or
// none passes.
bool holesApart(const std::vector<Planar>& centres, double diameter) {
    for (size_t i = 0; i < centres.size(); ++i)
        for (size_t k = i + 1; k < centres.size(); ++k)
            if (!(std::hypot(centres[i].u - centres[k].u, centres[i].v - centres[k].v) > diameter)) return false;
    return true;
}

bool TouchesFromWithin(HoleIn meets, const std::vector<Planar>& outline, Planar centre) {
    return meets == HoleIn::Touching && circleInOutline(outline, centre, 0, 0);
}

// The order of the tests matters, each relying on those before it. For a square from 0 to 10 and a
// radius of 3, the centre (5, 5) is Inside, (1, 5) is Across, (-4, 5) is Clear, and (3, 5),
// exactly one radius from a side, falls through to Touching.
HoleIn HoleMeetsOutline(const std::vector<Planar>& outline, Planar centre, double radius) {
    if (circleInOutline(outline, centre, radius, kKernelTolerance)) return HoleIn::Inside;
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < outline.size(); ++i)
        nearest = std::min(nearest, distanceToSide(outline[i], outline[(i + 1) % outline.size()], centre));
    // A circle that covers all corners crosses no side, however near the sides are; it is kept out
    // of Across and ends as Touching.
    const bool swallows = std::all_of(outline.begin(), outline.end(), [&](Planar c) {
        return std::hypot(c.u - centre.u, c.v - centre.v) < radius + kKernelTolerance;
    });
    if (nearest < radius - kKernelTolerance && !swallows) return HoleIn::Across;
    if (!circleInOutline(outline, centre, 0, 0) && nearest > radius + kKernelTolerance) return HoleIn::Clear;
    return HoleIn::Touching;
}

std::string styleField(std::string_view name, size_t width) {
    std::string s(name);
    s.resize(width, ' ');
    return s;
}

void surfaceStyle(std::string_view name) { SET_SURFACE_STYLE(" ", 1, name.data(), static_cast<int32_t>(name.size())); }

// A piece with id 0 does not stop the others: it is named in missing, if the caller gave one, and
// the rest are gathered. The answer is 0 when nothing was built.
int32_t gatherBuilt(const char* model, const std::vector<Built>& solids, std::string* missing) {
    std::vector<int32_t> ids;
    for (const Built& s : solids) {
        if (s.id != 0)
            ids.push_back(s.id);
        else if (missing)
            *missing += std::string(missing->empty() ? "" : "; ") + model + ": the " + s.name + " was not built";
    }
    if (ids.empty()) return 0;
    return gather(ids);
}

// The end call must follow the begin call on every path, so an exception from build closes the
// piece before it travels on.
int32_t optionalPiece(std::string_view piece, std::string_view because, const std::function<int32_t()>& build) {
    const std::string text = std::string(piece) + " (" + std::string(because) + ")";
    OPTIONAL_PIECE_BEGIN(text.data(), static_cast<int32_t>(text.size()));
    int32_t id = 0;
    try {
        id = build();
        if (id == 0) OPTIONAL_PIECE_LEFT_OUT();
    } catch (...) {
        OPTIONAL_PIECE_END();
        throw;
    }
    OPTIONAL_PIECE_END();
    return id;
}

void partsListPointOnly() { PARTS_LIST_POINT_ONLY(); }

// The fault for missing pieces is thrown only after the set is closed and CLEAR_TDB has run, so
// the pieces that were built are already fixed in the set.
void buildInSet(const char* setName, const std::function<int32_t(std::string* missing)>& model) {
    OPEN_SET(setName, static_cast<int32_t>(std::strlen(setName)));
    std::string missing;
    int32_t group = model(&missing);
    int32_t one = 1;
    if (group != 0) FIX_ENT(&one, &group);
    CLOSE_SET();
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

// Fills in the x axis, the z axis and the origin; elements 4 to 6, between the two axes, are not
// set before MATRIX_FROM_AXES is called. z_ is normalized apart, so normal() answers a unit
// direction whatever the length of z.
SolidFrame::SolidFrame(Vec x, Vec z, Vec origin) {
    m_[0] = x.x, m_[1] = x.y, m_[2] = x.z;
    m_[8] = z.x, m_[9] = z.y, m_[10] = z.z;
    m_[12] = origin.x, m_[13] = origin.y, m_[14] = origin.z;
    MATRIX_FROM_AXES(m_);
    z_ = z;
    VEC_NORMALIZE(&z_.x, &z_.y, &z_.z);
}

// The coordinates come in by value, so the transformation overwrites only this function's copies.
int32_t SolidFrame::point(double x, double y, double z) {
    PNT_TRANSFORM_MATRIX(&x, &y, &z, m_);
    return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
}

Vec SolidFrame::normal(double sign) const { return {sign * z_.x, sign * z_.y, sign * z_.z}; }

// Both helper points are offset in the frame's own coordinates, so the placement follows the
// frame's z and x directions wherever the frame lies.
int32_t SolidFrame::placementAt(double cx, double cy, int32_t* centre) {
    *centre = point(cx, cy);
    int32_t onAxis = point(cx, cy, 1), ref = point(cx + 1, cy);
    return A2P_3_PNT(centre, &onAxis, &ref, &cad);
}

int32_t SolidFrame::circle(double diameter, double cx, double cy, int32_t sense) {
    int32_t centre = 0;
    int32_t pl = placementAt(cx, cy, &centre);
    return build3d::circle(diameter / 2, pl, sense);
}

// The radius is the distance from the centre to the start point; the end point does not enter into
// it and should lie equally far away.
int32_t SolidFrame::arc(double cx, double cy, int32_t from, int32_t to, int32_t sense) {
    int32_t centre = 0;
    int32_t pl = placementAt(cx, cy, &centre);
    return build3d::arc(DISTANCE_2_PNT(&centre, &from), from, to, pl, sense);
}

// The pairs are point numbers counted from 1, so {1, 2} joins points[0] and points[1]; a number
// outside the list is not checked.
int32_t profile(const std::vector<int32_t>& points, std::initializer_list<std::pair<int, int>> lines,
                std::vector<int32_t> holes) {
    std::vector<int32_t> curves;
    for (auto [a, b] : lines)
        curves.push_back(line(points[static_cast<size_t>(a - 1)], points[static_cast<size_t>(b - 1)]));
    return surface(contour(curves), std::move(holes));
}

// Answers one four-sided cutter for each convex corner whose two edges the bore crosses, covering
// the material left between bore and corner. The list is empty if no corner qualifies.
std::vector<std::vector<Planar>> BoreCornerCutters(const std::vector<Planar>& outline, Planar centre, double radius) {
    std::vector<std::vector<Planar>> cutters;
    const size_t n = outline.size();
    if (n < 3 || !(radius > 0)) return cutters;
    double area = 0;
    for (size_t i = 0; i < n; ++i)
        area += outline[i].u * outline[(i + 1) % n].v - outline[(i + 1) % n].u * outline[i].v;
    const double sense = area > 0 ? 1 : -1;
    // The unit vector along the edge from a to b, its length, and the signed distance of the
    // centre from its line (positive inside the outline).
    struct Edge {
        double du, dv, length, inside;
    };
    auto edge = [&](Planar a, Planar b) {
        const double length = std::hypot(b.u - a.u, b.v - a.v);
        Edge e{(b.u - a.u) / length, (b.v - a.v) / length, length, 0};
        e.inside = sense * (e.du * (centre.v - a.v) - e.dv * (centre.u - a.u));
        return e;
    };
    for (size_t i = 0; i < n; ++i) {
        const Planar c = outline[i], a = outline[(i + n - 1) % n], b = outline[(i + 1) % n];
        // A neighbour this close gives no reliable edge direction, and edge() divides by the
        // length.
        if (!(std::hypot(a.u - c.u, a.v - c.v) > kKernelTolerance &&
              std::hypot(b.u - c.u, b.v - c.v) > kKernelTolerance))
            continue;
        const Edge e1 = edge(c, b);
        Edge e2 = edge(c, a);
        e2.inside = -e2.inside;  // the edge runs back against the outline's sense
        // Only a convex corner, the centre clear inside both edges' lines.
        const double turn = sense * (e2.du * e1.dv - e2.dv * e1.du);
        if (!(turn < 0) || !(e1.inside > kKernelTolerance && e2.inside > kKernelTolerance)) continue;
        // The bore's reach along an edge from the corner: [from, to], where it crosses the edge.
        struct Reach {
            bool across;
            double middle;
        };
        auto reach = [&](const Edge& e) {
            const double h = e.inside;
            // A bore that only touches the edge's line does not cross it. Past this test h is
            // below the radius, so the square root has a positive argument.
            if (!(h < radius - kKernelTolerance)) return Reach{false, 0};
            const double along = (centre.u - c.u) * e.du + (centre.v - c.v) * e.dv;
            const double half = std::sqrt(radius * radius - h * h);
            // A negative start means that the bore takes in the corner itself, so the reach begins
            // at the corner.
            const double from = std::max(along - half, 0.0), to = along + half;
            // A reach from before the corner's far neighbour; one past it takes more than the corner.
            if (!(to > kKernelTolerance && to < e.length - kKernelTolerance && from < to)) return Reach{false, 0};
            return Reach{true, 0.5 * (from + to)};
        };
        const Reach r1 = reach(e1), r2 = reach(e2);
        if (!r1.across || !r2.across) continue;
        // The inward normals of the two edges; the cutter's corners on them lie a little outside.
        const Planar n1{-sense * e1.dv, sense * e1.du}, n2{sense * e2.dv, -sense * e2.du};
        // For the corner (0, 0) of a square of side 10, a bore of radius 5 at (4, 4) reaches from
        // 1 to 7 on both edges, middle 4. Then out = 0.5 and beyond = 1.25, and the cutter is
        // (-1.25, -1.25), (4, -0.5), (4, 4), (-0.5, 4).
        const double out = std::min(0.5, 0.25 * std::min(e1.inside, e2.inside)), beyond = std::max(1.0, 0.25 * radius);
        const Planar q{c.u + r1.middle * e1.du - out * n1.u, c.v + r1.middle * e1.dv - out * n1.v};
        const Planar s{c.u + r2.middle * e2.du - out * n2.u, c.v + r2.middle * e2.dv - out * n2.v};
        const Planar p{c.u - beyond * (e1.du + e2.du), c.v - beyond * (e1.dv + e2.dv)};
        cutters.push_back({p, q, centre, s});
    }
    return cutters;
}

}  // namespace tivrend::build3d
