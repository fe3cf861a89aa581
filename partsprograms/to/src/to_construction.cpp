#include "to_construction.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::to {

namespace {
constexpr const char* kSimplifiedStyle = "solid_surface_deepskyblue4";
constexpr size_t kSimplifiedStyleWidth = 35;
// The IVTOAN2 plate's bolt circle, the same for every size.
constexpr double kBoltCircle = 95;

int32_t contourOf(int32_t curve) { return build3d::contour({curve}); }

std::vector<int32_t> framePoints(build3d::SolidFrame& frame, const std::vector<UV>& profile) {
    std::vector<int32_t> ids;
    ids.reserve(profile.size());
    for (const UV& p : profile) ids.push_back(frame.point(p.u, p.v));
    return ids;
}

}  // namespace

namespace {

// The edge's height at x on the segment from a to b (a.u != b.u).
double heightAt(const UV& a, const UV& b, double x) { return a.v + (b.v - a.v) * (x - a.u) / (b.u - a.u); }

void addPoint(std::vector<UV>& out, UV p) {
    if (out.empty() || out.back().u != p.u || out.back().v != p.v) out.push_back(p);
}

std::vector<UV> cutNotch(const std::vector<UV>& edge, const EdgeNotch& n) {
    std::vector<UV> out;
    const auto inside = [&](double x) { return x > n.from && x < n.to; };
    for (size_t i = 0; i < edge.size(); ++i) {
        const UV& a = edge[i];
        if (a.u == n.from && a.v > n.floor) {
            addPoint(out, a);
            addPoint(out, {a.u, n.floor});
        } else if (a.u == n.to && a.v > n.floor) {
            addPoint(out, {a.u, n.floor});
            addPoint(out, a);
        } else if (!inside(a.u) || a.v <= n.floor) {
            addPoint(out, a);
        } else if (i == 0 || i + 1 == edge.size()) {
            addPoint(out, {a.u, n.floor});  // the edge's end within the notch: the notch runs past it
        }
        if (i + 1 == edge.size()) break;
        const UV& b = edge[i + 1];
        if (a.u == b.u) {
            // An upright side within the notch (a recess of the edge) that crosses its floor.
            if (inside(a.u) && (a.v - n.floor) * (b.v - n.floor) < 0) addPoint(out, {a.u, n.floor});
            continue;
        }
        // Where the segment crosses a side of the notch or its floor within it, in x order.
        std::vector<UV> cuts;
        for (double side : {n.from, n.to})
            if (side > a.u && side < b.u) {
                const double y = heightAt(a, b, side);
                if (y > n.floor) {
                    if (side == n.from) {
                        cuts.push_back({side, y});
                        cuts.push_back({side, n.floor});
                    } else {
                        cuts.push_back({side, n.floor});
                        cuts.push_back({side, y});
                    }
                }
            }
        if ((a.v - n.floor) * (b.v - n.floor) < 0) {
            const double x = a.u + (b.u - a.u) * (n.floor - a.v) / (b.v - a.v);
            if (inside(x)) cuts.push_back({x, n.floor});
        }
        std::stable_sort(cuts.begin(), cuts.end(), [](const UV& p, const UV& q) { return p.u < q.u; });
        for (const UV& p : cuts) addPoint(out, p);
    }
    return out;
}

bool samePoint(const UV& p, const UV& q) { return p.u == q.u && p.v == q.v; }

// An edge whose end leans back over the notch's near side (its first side running up to the left
// from edge[0] past the notch's `from` to edge[1]) and reaches that side at or above the notch's
// floor is parted by the notch: the corner left of it would stand apart. The corner goes with the
// notch: the end's side runs up to where it meets the notch (its floor, or its far side where it
// passes above the floor there) and the edge goes on along the notch from there. `cut` is the edge
// with the notch cut in; empty where the notch meets the corner otherwise than along the flat
// top, which is not taken away.
std::vector<UV> takeAwayPartedCorner(const std::vector<UV>& edge, const EdgeNotch& n, std::vector<UV> cut) {
    // A flat the edge starts with (IVTOAN1KT1's left part beyond its left end) runs on to the end.
    const size_t i = edge.size() > 1 && edge[1].u > edge[0].u && edge[1].v == edge[0].v ? 1 : 0;
    if (edge.size() < i + 3) return cut;
    const UV a = edge[i], b = edge[i + 1];
    if (!(b.u < n.from && n.from < a.u && b.v > a.v) || heightAt(a, b, n.from) < n.floor - kKernelTolerance) return cut;
    // The corner's loop in the cut edge: the corner, the top over the notch's near side, its floor.
    size_t j = 0;
    while (j < cut.size() && !samePoint(cut[j], b)) ++j;
    if (j + 3 >= cut.size() || cut[j + 1].u != n.from || !samePoint(cut[j + 2], {n.from, n.floor})) return {};
    std::vector<UV> out(cut.begin(), cut.begin() + static_cast<std::ptrdiff_t>(j));
    const double xFloor = a.v >= n.floor ? a.u : a.u + (b.u - a.u) * (n.floor - a.v) / (b.v - a.v);
    if (xFloor < n.to) {
        // The end's side meets the floor (the end itself where it stands above the floor), and the
        // floor runs on to the far side.
        if (!(cut[j + 3].v == n.floor && cut[j + 3].u >= xFloor)) return {};
        // The corner's floor from the notch's near side up to where the end's side meets it goes;
        // the floor before it, where a flat the edge starts with lies within the notch (a notch
        // running past the housing's left end over its left part), stays with that flat.
        while (!out.empty() && out.back().v == n.floor && out.back().u > n.from && !(out.back().u < xFloor))
            out.pop_back();
        if (out.empty() || out.back().v != n.floor) addPoint(out, {std::max(xFloor, n.from), n.floor});
        out.insert(out.end(), cut.begin() + static_cast<std::ptrdiff_t>(j + 3), cut.end());
        return out;
    }
    // The end's side passes above the floor at the notch's far side, and meets it there.
    const double y = heightAt(a, b, n.to);
    if (j + 4 >= cut.size() || !samePoint(cut[j + 3], {n.to, n.floor}) || cut[j + 4].u != n.to || !(cut[j + 4].v > y))
        return {};
    addPoint(out, {n.to, y});
    out.insert(out.end(), cut.begin() + static_cast<std::ptrdiff_t>(j + 4), cut.end());
    return out;
}

}  // namespace

std::vector<UV> NotchedUpperEdge(const std::vector<UV>& edge, const std::vector<EdgeNotch>& notches) {
    std::vector<UV> out = edge;
    for (const EdgeNotch& n : notches) {
        out = takeAwayPartedCorner(out, n, cutNotch(out, n));
        if (out.empty()) return out;
    }
    return out;
}

std::vector<UV> NotchedLowerEdge(const std::vector<UV>& edge, const std::vector<EdgeNotch>& notches) {
    std::vector<UV> flipped;
    for (const UV& p : edge) flipped.push_back({p.u, -p.v});
    std::vector<EdgeNotch> up;
    for (const EdgeNotch& n : notches) up.push_back({n.from, n.to, -n.floor});
    std::vector<UV> out;
    for (const UV& p : NotchedUpperEdge(flipped, up)) out.push_back({p.u, -p.v});
    return out;
}

void setSimplifiedStyle() { build3d::surfaceStyle(build3d::styleField(kSimplifiedStyle, kSimplifiedStyleWidth)); }

VariantCode::VariantCode(const char* text, int32_t length) : text_(3, ' ') {
    for (int32_t i = 0; i < 3 && i < length && text; ++i) text_[static_cast<size_t>(i)] = text[i];
}

bool VariantCode::is(const char* code) const {
    std::string padded(code);
    padded.resize(3, ' ');
    return text_ == padded;
}

bool VariantCode::isAnyOf(std::initializer_list<const char*> codes) const {
    for (const char* c : codes)
        if (is(c)) return true;
    return false;
}

std::vector<int32_t> RelativeModel::points(std::initializer_list<Vec> offsets) const {
    std::vector<int32_t> ids;
    ids.reserve(offsets.size());
    for (const Vec& o : offsets) ids.push_back(point(o.x, o.y, o.z));
    return ids;
}

int32_t RelativeModel::loopArea(const std::vector<int32_t>& points, const std::vector<int32_t>& holes) {
    return build3d::surface(build3d::contour({build3d::polygonGroup(points)}), contoursOf(holes));
}

int32_t RelativeModel::circle(Vec c, Vec n, Vec r, double radius, int32_t sense) const {
    return build3d::circle(radius, build3d::placement(p_, c, n, r), sense);
}

std::vector<int32_t> contoursOf(const std::vector<int32_t>& curves) {
    std::vector<int32_t> ids;
    ids.reserve(curves.size());
    for (int32_t c : curves) ids.push_back(contourOf(c));
    return ids;
}

int32_t circleArea(int32_t outer, const std::vector<int32_t>& holes) {
    return build3d::surface(contourOf(outer), contoursOf(holes));
}

int32_t extrudeAlong(int32_t area, int32_t direction, double length) {
    return SLD_EXTRUSION(&area, &direction, &length, &cad);
}

void setStyle(const char* text, int32_t length) { SET_SURFACE_STYLE(" ", 1, text, length); }

int32_t frameLoopArea(build3d::SolidFrame& frame, const std::vector<UV>& loop, const std::vector<int32_t>& holes) {
    return build3d::surface(build3d::contour(build3d::closedLines(framePoints(frame, loop))), contoursOf(holes));
}

int32_t extrudeSimplified(const build3d::SolidFrame& frame, int32_t area, double sign, double length) {
    int32_t dir = build3d::direction(frame.normal(sign));
    setSimplifiedStyle();
    return SLD_EXTRUSION(&area, &dir, &length, &cad);
}

int32_t differenceSimplified(int32_t solid, int32_t cutter) {
    setSimplifiedStyle();
    return DIFFERENCE_SLD(&solid, &cutter, &cad);
}

int32_t cutNotches(int32_t body, const std::vector<int32_t>& cutters) {
    for (int32_t cutter : cutters) {
        if (body == 0) return 0;
        body = DIFFERENCE_SLD(&body, &cutter, &cad);
    }
    return body;
}

namespace {

bool insertHolesMeet(const InsertHole& a, const InsertHole& b) { return std::hypot(a.x - b.x, a.z - b.z) < a.r + b.r; }

}  // namespace

bool InsertHolesMeet(const std::vector<InsertHole>& holes) {
    for (size_t i = 0; i < holes.size(); ++i)
        for (size_t j = i + 1; j < holes.size(); ++j)
            if (insertHolesMeet(holes[i], holes[j])) return true;
    return false;
}

int32_t HoledInsert(const RelativeModel& m, const std::vector<int32_t>& face, const std::vector<InsertHole>& holes,
                    double top, int32_t down, double depth) {
    // Each hole's slot: the holes it meets, directly or through a third.
    std::vector<size_t> slot(holes.size());
    for (size_t i = 0; i < holes.size(); ++i) slot[i] = i;
    for (size_t i = 0; i < holes.size(); ++i)
        for (size_t j = i + 1; j < holes.size(); ++j)
            if (insertHolesMeet(holes[i], holes[j])) {
                const size_t from = slot[j], to = slot[i];
                for (size_t& s : slot)
                    if (s == from) s = to;
            }
    std::vector<int32_t> apart;
    for (size_t i = 0; i < holes.size(); ++i)
        if (std::count(slot.begin(), slot.end(), slot[i]) == 1) apart.push_back(holes[i].circle);
    int32_t solid = extrudeAlong(RelativeModel::loopArea(face, apart), down, depth);
    for (size_t s = 0; s < holes.size(); ++s) {
        if (std::count(slot.begin(), slot.end(), s) < 2) continue;
        int32_t cutter = 0;
        for (size_t i = 0; i < holes.size(); ++i) {
            if (slot[i] != s) continue;
            // Each cylinder reaches 1 beyond both faces of the insert.
            int32_t cylinder = extrudeAlong(
                circleArea(m.circle({holes[i].x, top + 1, holes[i].z}, kAlongY, kAlongX, holes[i].r)), down, depth + 2);
            cutter = cutter == 0 ? cylinder : UNION_SLD(&cutter, &cylinder, &cad);
        }
        if (solid != 0 && cutter != 0) solid = DIFFERENCE_SLD(&solid, &cutter, &cad);
    }
    return solid;
}

void shift(int32_t entity, Vec d) { SHIFT_DISPLACEMENT_ENT(&entity, &d.x, &d.y, &d.z); }

int32_t sweptRib(std::vector<int32_t> path, int32_t area) {
    int32_t n = static_cast<int32_t>(path.size());
    int32_t polyline = PLN_PNT_LIST(&n, path.data(), &cad);
    double corner = 0.5;
    return SLD_PIPE(&polyline, &area, &corner, &cad);
}

int32_t redSleeve(int32_t point, double D, double L) {
    double inner = kSingle0p8 * D, angle = 45;
    return SLD_TAPER_RED(&point, &D, &inner, &L, &angle);
}

std::vector<int32_t> footSleevePair(const RelativeModel& m, Vec c1, Vec c2, double D, double L) {
    const int32_t p1 = m.point(c1.x, c1.y, c1.z), p2 = m.point(c2.x, c2.y, c2.z);
    const int32_t S1 = redSleeve(p1, D, L), S2 = redSleeve(p2, D, L);
    build3d::rotate(S1, p1, -90, 0, 0);
    build3d::rotate(S2, p1, -90, 0, 0);
    return {S1, S2};
}

std::vector<int32_t> flangeSleeves(const RelativeModel& m, Vec base, int32_t F, int32_t C, double D, int count,
                                   double L) {
    const int32_t at = m.point(base.x, base.y, base.z);
    std::vector<int32_t> T = {redSleeve(at, D, L)};
    build3d::rotate(T[0], at, 0, 0, 90);
    for (int i = 1; i < count; ++i) T.push_back(build3d::rotated(T.back(), F, 360.0 / count, 0, 0));
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) T.push_back(build3d::rotated(T[i], C, 0, 180, 0));
    return T;
}

void RequireLugFlankAngle(const char* routine, double degrees) {
    if (!(degrees >= 0 && degrees < 90))
        Refuse(routine, "the lugs' flank angle V(111) = " + Num(degrees) + " is not 0 to below 90");
}

double LugFlankCrossing(double y0, double w, double y1, double t, double R) {
    const double dy = y1 - y0, a = dy * dy + t * t, b = 2 * (y0 * dy + w * t), c = y0 * y0 + w * w - R * R;
    const double disc = b * b - 4 * a * c;
    if (!(a > 0 && disc >= 0)) return kLugFlankMisses;
    double u = (-b - std::sqrt(disc)) / (2 * a);
    if (u < 0) u = (-b + std::sqrt(disc)) / (2 * a);
    if (u < 0) return kLugFlankMisses;
    return std::atan2(w + u * t, y0 + u * dy) / kDegToRad;
}

std::string LugFlankFault(double degrees) {
    if (degrees == kLugFlankMisses) return ": they miss it";
    if (degrees < 0) return ": they cross the lug's middle before it (" + Num(degrees) + " degrees)";
    return " (" + Num(degrees) + " degrees)";
}

namespace {

// One flank of the views' lug outline, in the plane of the shaft's section: x across the lug
// (the flank at +x), y from the axis along the lug's middle.
struct Kt2Flank {
    double Ri, Ro;       // the lugs' and the shaft's radius
    double sx, sy;       // the corner on the lugs' circle
    double dx, dy;       // the unit direction of the flank from that corner
    double length = -1;  // to the shaft's circle (-1: it misses)
    bool lug = true;     // a lug stands out of the shaft; else a slot is cut into it

    Kt2Flank(double lugs, double shaft, double width, double degrees)
        : Ri(lugs / 2), Ro(shaft / 2), sx(width / 2), sy(std::sqrt(Ri * Ri - sx * sx)), lug(lugs > shaft) {
        const double h = lugs - shaft, t = h * std::tan(degrees * kDegToRad), n = std::hypot(h, t);
        dx = t / n, dy = -h / n;
        const double b = 2 * (sx * dx + sy * dy), c = sx * sx + sy * sy - Ro * Ro, disc = b * b - 4 * c;
        if (disc >= 0) {
            const double u0 = (-b - std::sqrt(disc)) / 2, u1 = (-b + std::sqrt(disc)) / 2;
            length = u0 >= 0 ? u0 : u1;
        }
    }
    // The centre of a rounding of radius r tangent to the flank and to the circle of radius R about
    // the axis, r off the flank towards the lug's middle or away from it, R - r from the axis where
    // `inside`, else R + r; of the two, the one whose tangent point on the flank lies nearest `near`
    // along it (its distance along the flank in *along). False where there is none.
    bool rounding(double r, double R, bool towardsMiddle, bool inside, double near, double* cx, double* cy,
                  double* along) const {
        double px = -dy, py = dx;  // a unit normal of the flank, turned to the side asked for
        if ((px < 0) != towardsMiddle) px = -px, py = -py;
        const double ox = sx + r * px, oy = sy + r * py, rho = inside ? R - r : R + r;
        const double b = 2 * (ox * dx + oy * dy), c = ox * ox + oy * oy - rho * rho, disc = b * b - 4 * c;
        if (!(rho > 0 && disc >= 0)) return false;
        const double u0 = (-b - std::sqrt(disc)) / 2, u1 = (-b + std::sqrt(disc)) / 2;
        *along = std::fabs(u0 - near) < std::fabs(u1 - near) ? u0 : u1;
        *cx = ox + *along * dx, *cy = oy + *along * dy;
        return true;
    }
    // Whether roundings of radius r fit: the one on the lugs' circle (a lug's convex tip corner, a
    // slot's concave bottom corner: its centre towards the middle) and the one on the shaft's (the
    // other way round) leave the flank a length between them, the first keeps to its side of the
    // lug's middle and the second within the lug's quarter.
    bool holds(double r) const {
        double tx = 0, ty = 0, tu = 0, rx = 0, ry = 0, ru = 0;
        if (!rounding(r, Ri, true, lug, 0, &tx, &ty, &tu) || !rounding(r, Ro, false, !lug, length, &rx, &ry, &ru))
            return false;
        return tu >= 0 && tu + 0.001 < ru && ru <= length && tx > 0 && std::atan2(rx, ry) < kQuarterTurn / 2;
    }
    static constexpr double kQuarterTurn = 1.5707963267948966;
};

}  // namespace

void RequireKt2LugFlanks(const char* routine, double lugs, double shaft, double width, double degrees) {
    if (lugs == shaft) return;  // lugs of no height are none
    RequireLugFlankAngle(routine, degrees);
    // The lugs' circle meets each flank's construction line, width/2 beside the axis and as long as
    // the shaft from it, within that line, or the flank has no start.
    const double reach = std::hypot(shaft, width / 2);
    if (!(width / 2 < lugs / 2 && lugs / 2 < reach))
        Refuse(routine, "the lugs V(107) = " + Num(lugs) + " must lie between V(110) = " + Num(width) + " and " +
                            Num(2 * reach) +
                            ": their circle meets the flanks' construction lines, V(110) apart and as "
                            "long as the shaft V(108) = " +
                            Num(shaft) + ", within them");
    const double yo = std::sqrt(lugs * lugs - width * width) / 2, t = (lugs - shaft) * std::tan(degrees * kDegToRad);
    const double flank = LugFlankCrossing(yo, width / 2, yo - (lugs - shaft), t, shaft / 2);
    if (!(flank >= 0 && flank < 45))
        Refuse(routine,
               "the lugs' flanks, V(110) = " + Num(width) + " apart at the lugs' diameter V(107) = " + Num(lugs) +
                   " and widening by V(111) = " + Num(degrees) + " degrees towards the shaft V(108) = " + Num(shaft) +
                   ", must meet the shaft's circle less than 45 degrees from the lug's middle" + LugFlankFault(flank));
}

double Kt2LugFilletRadius(double lugs, double shaft, double width, double degrees) {
    constexpr double kRadius = 2;
    const Kt2Flank flank(lugs, shaft, width, degrees);
    if (!(flank.length > 0)) return 0;
    if (flank.holds(kRadius)) return kRadius;
    double lo = 0, hi = kRadius;
    for (int i = 0; i < 50; ++i) {
        const double mid = (lo + hi) / 2;
        (flank.holds(mid) ? lo : hi) = mid;
    }
    const double r = lo / 2;
    return r < 0.01 ? 0 : r;
}

void RequireSleeveEnds(const char* model, const std::string& diameter, double D, const std::string& length, double L) {
    // SLD_TAPER_RED's ends: 45 degrees across the wall (D - 0.8 D)/2.
    const double ends = 2 * (D - kSingle0p8 * D) / 2;
    if (!(ends < L))
        Refuse(model, diameter + " = " + Num(D) + " must be below " + Num(L / (1 - kSingle0p8)) +
                          ": the sleeves' 45-degree ends, a tenth of it deep each, take " + Num(ends) + " of " +
                          length + " = " + Num(L));
}

void fixFlangeSleeves(const VariantCode& code, const std::vector<int32_t>& sleeves) {
    const auto half = static_cast<std::ptrdiff_t>(sleeves.size() / 2);
    auto fix = [](std::vector<int32_t> ids) {
        int32_t n = static_cast<int32_t>(ids.size());
        FIX_ENT(&n, ids.data());
    };
    if (code.isAnyOf({"7V", "7VH", "8"})) fix({sleeves.begin(), sleeves.begin() + half});
    if (code.isAnyOf({"7H", "7VH", "8"})) fix({sleeves.begin() + half, sleeves.end()});
}

void RequirePlateHoles(const char* model, double side, double corner, double bore, double hole) {
    const double h = side / 2, r = hole / 2, c = kBoltCircle / 2 * std::sin(kRad45);
    const double rounded = std::clamp(corner, 0.0, h);
    // A hole beyond the corner's straight sides lies within the corner's arc, or not at all.
    const bool inCorner = c <= h - rounded || std::sqrt(2.0) * (c - (h - rounded)) + r < rounded;
    if (!(c + r < h && inCorner))
        Refuse(model, "the plate holes V(43) = " + Num(hole) +
                          " across on the bolt circle of diameter 95 do not lie "
                          "inside the plate, V(36) = " +
                          Num(side) + " square with corners rounded to " + Num(rounded));
    if (!(bore / 2 + r < kBoltCircle / 2))
        Refuse(model, "the bore V(42) = " + Num(bore) + " meets the plate holes V(43) = " + Num(hole) +
                          " across on the bolt circle of diameter 95: V(42) + V(43) must stay below 95");
}

double PlateCornerRadius(double side, double cut) { return std::max(0.0, std::sqrt(2 * side * side) - cut); }

bool PlateIsDisc(double side, double cut) { return std::sqrt(2 * side * side) - cut >= side / 2 - kKernelTolerance; }

std::vector<UV> RightEndRise(double end, double setBack, double step, double upper) {
    const double start = end - setBack, rise = upper - step;
    if (!(rise > kKernelTolerance)) return {{end, step}};
    if (setBack - rise > kKernelTolerance) return {{start, step}, {start + rise, upper}, {end, upper}};
    return {{start, step}, {end, step + setBack}};
}

void RequireCornerStep(const char* model, double step) {
    if (!(step > 16))
        Refuse(model, "the right end's corner step V(42) = " + Num(step) +
                          " must be more than 16, where its 45-degree chamfer starts");
}

std::vector<UV> Kt1EdgeOverBosses(double xB, double xL, double end, double top, double boss, double width,
                                  double step) {
    const double d = top - step, x8 = -boss + width / 2 + d, x9 = boss - width / 2 - d;
    std::vector<UV> edge = {{xL, end}, {-boss - width / 2, top}, {-boss + width / 2, top}};
    if (xB < xL) edge.insert(edge.begin(), {xB, end});
    if (x8 < x9) {
        edge.insert(edge.end(), {{x8, step}, {x9, step}});
    } else {
        edge.push_back({0, top - (boss - width / 2)});
    }
    edge.insert(edge.end(), {{boss - width / 2, top}, {boss + width / 2, top}, {boss + width / 2 + d, step}});
    return edge;
}

double FootHoleDepthPastLeftFace(double depth, double face, double x, double r, double from, double to) {
    const bool over = std::max(x - r, std::min(from, to)) < std::min(x + r, std::max(from, to));
    if (!over || std::fabs(depth - face) > kKernelTolerance) return depth;
    return std::max(depth, face + kKernelTolerance);
}

std::vector<int32_t> An1HousingOutline(const RelativeModel& m, const std::vector<UV>& upper,
                                       const std::vector<UV>& lower, const An1FootNotches& notches, double z,
                                       const std::vector<UV>& upperTail) {
    const double nl = notches.left(), nr = notches.right();
    const double upperFloor = notches.top - notches.depth, lowerFloor = -notches.bottom + notches.depth;
    std::vector<UV> top = NotchedUpperEdge(upper, {{nl, nr, upperFloor}, {-nr, -nl, upperFloor}});
    top.insert(top.end(), upperTail.begin(), upperTail.end());
    const std::vector<UV> bottom = NotchedLowerEdge(lower, {{nl, nr, lowerFloor}, {-nr, -nl, lowerFloor}});
    std::vector<int32_t> points;
    for (const UV& p : top) points.push_back(m.point(p.u, p.v, z));
    for (auto p = bottom.rbegin(); p != bottom.rend(); ++p) points.push_back(m.point(p->u, p->v, z));
    return points;
}

}  // namespace tivrend::to
