#include "tu_simplified3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "cad_flag.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tu_models.h"
#include "tu_views.h"

namespace tivrend::tu::simplified {

namespace {
constexpr Vec kAlongX{1, 0, 0}, kAlongY{0, 1, 0}, kAlongZ{0, 0, 1};
}  // namespace

const std::string kStyle = build3d::styleField("solid_surface_deepskyblue4", 35);

SolidFrame modelFrame(Vec origin) { return SolidFrame(kAlongX, kAlongZ, origin); }
SolidFrame sideFrame(Vec origin) { return SolidFrame(kAlongY, kAlongX, origin); }
SolidFrame lugFrame(Vec origin) { return SolidFrame(kAlongZ, kAlongY, origin); }

int32_t extrude(SolidFrame& f, int32_t area, double sign, double length, const std::string& style) {
    build3d::surfaceStyle(style);
    return build3d::extrude(area, f.normal(sign), length);
}

int32_t outline(SolidFrame& f, const std::vector<std::pair<double, double>>& corners, std::vector<int32_t> holes) {
    std::vector<int32_t> points;
    for (auto [x, y] : corners) points.push_back(f.point(x, y));
    return build3d::surface(build3d::contour({build3d::polygonGroup(points)}), std::move(holes));
}

int32_t circleContour(SolidFrame& f, double d, double cx, double cy) { return build3d::contour({f.circle(d, cx, cy)}); }

int32_t hole(SolidFrame f, double d, double depth, double sign) {
    return extrude(f, build3d::surface(circleContour(f, d)), sign, depth + kBeyond);
}

int32_t cut(int32_t solid, int32_t tool) {
    build3d::surfaceStyle(kStyle);
    int32_t cad = 0;
    return DIFFERENCE_SLD(&solid, &tool, &cad);
}

bool oneOf(std::string_view text, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (text == c) return true;
    return false;
}

int32_t gatherAll(const char* model, const std::vector<build3d::Built>& solids) {
    std::string missing;
    const int32_t group = build3d::gatherBuilt(model, solids, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

namespace {

using Corner = std::pair<double, double>;

double signedArea(const std::vector<Corner>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Corner &u = p[i], &w = p[(i + 1) % p.size()];
        a += u.first * w.second - w.first * u.second;
    }
    return a / 2;
}

// Where the sides ab and cd meet: their crossing, or where they come nearest (the end of one
// that touches the other).
Corner meeting(Corner a, Corner b, Corner c, Corner d) {
    const double rx = b.first - a.first, ry = b.second - a.second, sx = d.first - c.first, sy = d.second - c.second;
    const double den = rx * sy - ry * sx;
    if (std::fabs(den) > 1e-12 * std::max(1.0, std::hypot(rx, ry) * std::hypot(sx, sy))) {
        const double t = std::clamp(((c.first - a.first) * sy - (c.second - a.second) * sx) / den, 0.0, 1.0);
        return {a.first + t * rx, a.second + t * ry};
    }
    const build3d::Planar A{a.first, a.second}, B{b.first, b.second};
    Corner best = c;
    for (Corner q : {c, d})
        if (build3d::distanceToSide(A, B, {q.first, q.second}) <
            build3d::distanceToSide(A, B, {best.first, best.second}))
            best = q;
    return best;
}

// Whether two sides of the closed outline that do not follow each other meet (sides of no
// length left out first, so that their neighbours follow each other).
bool crossesItself(const std::vector<Corner>& outline) {
    std::vector<Corner> p;
    for (const Corner& q : outline)
        if (p.empty() || std::hypot(q.first - p.back().first, q.second - p.back().second) > kKernelTolerance)
            p.push_back(q);
    while (p.size() > 1 &&
           std::hypot(p.front().first - p.back().first, p.front().second - p.back().second) <= kKernelTolerance)
        p.pop_back();
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            const Corner a = p[i], b = p[(i + 1) % n], c = p[j], d = p[(j + 1) % n];
            if (build3d::sidesApart({a.first, a.second}, {b.first, b.second}, {c.first, c.second},
                                    {d.first, d.second}) <= kKernelTolerance)
                return true;
        }
    return false;
}

}  // namespace

void WithoutBackLoops(std::vector<Corner>& p, std::vector<double>& r, double sense) {
    const double area = signedArea(p);
    const double whole = sense == 0 ? area : std::copysign(std::fabs(area), sense);
    for (int pass = 0; pass < 8 && p.size() >= 4; ++pass) {
        const size_t n = p.size();
        bool split = false;
        for (size_t i = 0; i < n && !split; ++i)
            for (size_t j = i + 2; j < n && !split; ++j) {
                if (i == 0 && j == n - 1) continue;
                const Corner a = p[i], b = p[(i + 1) % n], c = p[j], d = p[(j + 1) % n];
                if (build3d::sidesApart({a.first, a.second}, {b.first, b.second}, {c.first, c.second},
                                        {d.first, d.second}) > kKernelTolerance)
                    continue;
                const Corner x = meeting(a, b, c, d);
                std::vector<Corner> inner{x}, outer;
                std::vector<double> innerR{0}, outerR;
                for (size_t k = i + 1; k <= j; ++k) {
                    inner.push_back(p[k]);
                    innerR.push_back(r[k]);
                }
                for (size_t k = 0; k <= i; ++k) {
                    outer.push_back(p[k]);
                    outerR.push_back(r[k]);
                }
                outer.push_back(x);
                outerR.push_back(0);
                for (size_t k = j + 1; k < n; ++k) {
                    outer.push_back(p[k]);
                    outerR.push_back(r[k]);
                }
                const double ai = signedArea(inner), ao = signedArea(outer);
                auto noPlate = [&](double area) {
                    return area * whole <= 0 || std::fabs(area) <= 1e-6 * std::fabs(whole);
                };
                // A loop that still crosses itself holds pieces turning both ways: its area is what
                // is left of one after the other, and tells nothing of whether it holds plate (a
                // notch running through a plate past its far edge). Such a loop is never left out,
                // unless it bounds next to nothing; another crossing may split the outline instead.
                auto mayDrop = [&](const std::vector<Corner>& loop, double area) {
                    return std::fabs(area) <= 1e-6 * std::fabs(whole) || !crossesItself(loop);
                };
                if (noPlate(ai) && !noPlate(ao)) {
                    if (!mayDrop(inner, ai)) continue;
                    p = outer;
                    r = outerR;
                } else if (noPlate(ao) && !noPlate(ai)) {
                    if (!mayDrop(outer, ao)) continue;
                    p = inner;
                    r = innerR;
                } else {
                    return;
                }
                split = true;
            }
        if (!split) return;
    }
}

namespace {

bool samePoint(Corner a, Corner b) { return std::hypot(a.first - b.first, a.second - b.second) <= kKernelTolerance; }

// Where along the side ab the point lies (0 at a, 1 at b).
double alongSide(Corner a, Corner b, Corner q) {
    const double dx = b.first - a.first, dy = b.second - a.second, l2 = dx * dx + dy * dy;
    return l2 > 0 ? ((q.first - a.first) * dx + (q.second - a.second) * dy) / l2 : 0;
}

// The crossing of the insides of the sides ab and cd, when they cross at one point.
std::optional<Corner> sidesCrossAt(Corner a, Corner b, Corner c, Corner d) {
    const double rx = b.first - a.first, ry = b.second - a.second, sx = d.first - c.first, sy = d.second - c.second;
    const double den = rx * sy - ry * sx;
    if (std::fabs(den) <= 1e-12 * std::max(1.0, std::hypot(rx, ry) * std::hypot(sx, sy))) return std::nullopt;
    const double t = ((c.first - a.first) * sy - (c.second - a.second) * sx) / den,
                 u = ((c.first - a.first) * ry - (c.second - a.second) * rx) / den;
    if (t <= 0 || t >= 1 || u <= 0 || u >= 1) return std::nullopt;
    return Corner{a.first + t * rx, a.second + t * ry};
}

// The outline with the corners of other sides that lie on a side, and the points where two sides
// cross, put into the sides they lie on (radius 0).
PlateLoop plateWithMeetings(const std::vector<Corner>& p, const std::vector<double>& r) {
    const size_t n = p.size();
    std::vector<std::vector<std::pair<double, Corner>>> extra(n);
    for (size_t i = 0; i < n; ++i) {
        const Corner a = p[i], b = p[(i + 1) % n];
        for (size_t j = 0; j < n; ++j) {
            if (j == i || j == (i + 1) % n) continue;
            const Corner q = p[j];
            if (!samePoint(q, a) && !samePoint(q, b) &&
                build3d::distanceToSide({a.first, a.second}, {b.first, b.second}, {q.first, q.second}) <=
                    kKernelTolerance)
                extra[i].push_back({alongSide(a, b, q), q});
        }
        for (size_t j = 0; j < n; ++j) {
            if (j == i || (j + 1) % n == i || j == (i + 1) % n) continue;
            if (const auto x = sidesCrossAt(a, b, p[j], p[(j + 1) % n]); x && !samePoint(*x, a) && !samePoint(*x, b))
                extra[i].push_back({alongSide(a, b, *x), *x});
        }
    }
    PlateLoop out;
    for (size_t i = 0; i < n; ++i) {
        out.corners.push_back(p[i]);
        out.r.push_back(r[i]);
        std::sort(extra[i].begin(), extra[i].end(), [](const auto& u, const auto& w) { return u.first < w.first; });
        for (const auto& [t, q] : extra[i])
            if (!samePoint(q, out.corners.back())) {
                out.corners.push_back(q);
                out.r.push_back(0);
            }
    }
    return out;
}

// The loop without corners of radius 0 where it goes straight on or turns right back (a strip
// out and back along one line), and without corners repeated.
void plateWithoutStraightCorners(PlateLoop& l) {
    for (bool changed = true; changed && l.corners.size() >= 3;) {
        changed = false;
        const size_t n = l.corners.size();
        for (size_t i = 0; i < n; ++i) {
            const Corner u = l.corners[(i + n - 1) % n], q = l.corners[i], w = l.corners[(i + 1) % n];
            const bool repeated = samePoint(u, q);
            // On the line through its neighbours: straight on, or out and back.
            const double dx = w.first - u.first, dy = w.second - u.second, l2 = std::hypot(dx, dy);
            const double off = l2 > 0 ? std::fabs(dx * (q.second - u.second) - dy * (q.first - u.first)) / l2
                                      : std::hypot(q.first - u.first, q.second - u.second);
            const bool onLine = l.r[i] == 0 && off <= kKernelTolerance;
            if (repeated || onLine) {
                l.corners.erase(l.corners.begin() + static_cast<std::ptrdiff_t>(i));
                l.r.erase(l.r.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
}

// The loop cut at each point it passes twice into loops that pass no point twice.
void plateCutAtRepeats(const PlateLoop& l, std::vector<PlateLoop>& out) {
    const size_t n = l.corners.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (samePoint(l.corners[i], l.corners[j])) {
                PlateLoop inner, outer;
                for (size_t k = i; k < j; ++k) {
                    inner.corners.push_back(l.corners[k]);
                    inner.r.push_back(k == i ? 0 : l.r[k]);
                }
                for (size_t k = 0; k < n; ++k)
                    if (k < i || k >= j) {
                        outer.corners.push_back(l.corners[k]);
                        outer.r.push_back(k == j ? 0 : l.r[k]);
                    }
                plateCutAtRepeats(inner, out);
                plateCutAtRepeats(outer, out);
                return;
            }
    out.push_back(l);
}

// How often the closed outline winds round the point (counterclockwise positive).
int windingAt(const std::vector<Corner>& p, Corner q) {
    int w = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Corner a = p[i], b = p[(i + 1) % p.size()];
        const double side = (b.first - a.first) * (q.second - a.second) - (q.first - a.first) * (b.second - a.second);
        if (a.second <= q.second && b.second > q.second && side > 0) ++w;
        if (a.second > q.second && b.second <= q.second && side < 0) --w;
    }
    return w;
}

// A point just inside the simple loop: beside the middle of its longest side, on the side the
// loop turns to, a hundredth of the loop's narrowest extent at that side in.
Corner insideLoop(const std::vector<Corner>& l) {
    const double turn = signedArea(l) > 0 ? 1 : -1;
    size_t best = 0;
    double longest = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        const Corner a = l[i], b = l[(i + 1) % l.size()];
        if (const double len = std::hypot(b.first - a.first, b.second - a.second); len > longest) {
            longest = len;
            best = i;
        }
    }
    const Corner a = l[best], b = l[(best + 1) % l.size()];
    const double nx = -(b.second - a.second) / longest * turn, ny = (b.first - a.first) / longest * turn;
    // How far the loop reaches from that side: twice its area over the side's length, at most.
    const double depth = 2 * std::fabs(signedArea(l)) / longest;
    const double in = 0.01 * std::min(depth, longest);
    return {(a.first + b.first) / 2 + in * nx, (a.second + b.second) / 2 + in * ny};
}

}  // namespace

std::vector<PlateLoop> SplitPlate(const std::vector<Corner>& corners, const std::vector<double>& r, double sense,
                                  const std::vector<Notch>& notches) {
    std::vector<XY> whole;
    for (auto [x, y] : corners) whole.push_back({x, y});
    if (!OutlineFault(whole)) return {};
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (auto [x, y] : corners) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    const double box = (x1 - x0) * (y1 - y0);
    std::vector<PlateLoop> loops, plates;
    double gaps = 0;  // the largest gap between pieces
    plateCutAtRepeats(plateWithMeetings(corners, r), loops);
    for (PlateLoop& l : loops) {
        plateWithoutStraightCorners(l);
        if (l.corners.size() < 3) continue;
        const double a = signedArea(l.corners);
        if (std::fabs(a) <= 1e-6 * box) continue;
        // A loop the other way round inside a notch is where the outline runs into the notch: no
        // plate. Elsewhere the outline turns over, which no split mends.
        if (a * sense < 0) {
            const auto inNotch = [&](const Notch& k) {
                for (auto [x, y] : l.corners)
                    if (x < k.x0 - kKernelTolerance || x > k.x1 + kKernelTolerance || y < k.y0 - kKernelTolerance ||
                        y > k.y1 + kKernelTolerance)
                        return false;
                return true;
            };
            if (std::any_of(notches.begin(), notches.end(), inNotch)) continue;
            // Two pieces whose facing edges have passed each other (a step below the edge it
            // should join) leave a gap between them that the outline runs round once the other
            // way: no plate either, the pieces stand apart (a gap is small beside the plates).
            if (windingAt(corners, insideLoop(l.corners)) == (sense > 0 ? -1 : 1)) {
                gaps = std::max(gaps, std::fabs(a));
                continue;
            }
            return {};
        }
        // A plate piece is no sliver (a gap or a notch's loop may be one): it is more than ten kernel
        // tolerances across (twice its area over its longest side), however small beside the plate.
        double longest = 0;
        for (size_t i = 0; i < l.corners.size(); ++i) {
            const Corner u = l.corners[i], w = l.corners[(i + 1) % l.corners.size()];
            longest = std::max(longest, std::hypot(w.first - u.first, w.second - u.second));
        }
        if (2 * std::fabs(a) <= 10 * kKernelTolerance * longest) return {};
        std::vector<XY> points;
        for (auto [x, y] : l.corners) points.push_back({x, y});
        if (OutlineFault(points)) return {};
        plates.push_back(std::move(l));
    }
    if (plates.size() < 2) return {};
    double largest = 0;
    for (const PlateLoop& u : plates) largest = std::max(largest, std::fabs(signedArea(u.corners)));
    if (gaps > 0.1 * largest) return {};
    // Plates apart: no plate's corner lies inside another plate.
    for (const PlateLoop& u : plates)
        for (const PlateLoop& w : plates) {
            if (&u == &w) continue;
            std::vector<build3d::Planar> outline;
            for (auto [x, y] : w.corners) outline.push_back({x, y});
            for (auto [x, y] : u.corners)
                if (build3d::polygonInOutline(outline, {{x, y}}, kKernelTolerance)) return {};
        }
    return plates;
}

void DropSpikes(std::vector<std::pair<double, double>>& outline) {
    for (size_t i = 0; outline.size() > 3 && i < outline.size();) {
        const auto p = outline[(i + outline.size() - 1) % outline.size()], c = outline[i],
                   n = outline[(i + 1) % outline.size()];
        const double ux = c.first - p.first, uy = c.second - p.second, vx = n.first - c.first, vy = n.second - c.second;
        const double cross = ux * vy - uy * vx, dot = ux * vx + uy * vy;
        if (dot < 0 && std::fabs(cross) <= kKernelTolerance * std::hypot(ux, uy) * std::hypot(vx, vy)) {
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
}

void MergeOverlaps(std::vector<std::pair<double, double>>& outline) {
    std::vector<XY> points;
    for (auto [x, y] : outline) points.push_back({x, y});
    const auto merged = MergedOutline(points);
    if (!merged) return;
    outline.clear();
    for (XY q : *merged) outline.push_back({q.x, q.y});
}

void RequireOutline(const char* routine, const std::string& piece,
                    const std::vector<std::pair<double, double>>& corners) {
    std::vector<XY> points;
    for (auto [x, y] : corners) points.push_back({x, y});
    if (const auto fault = OutlineFault(points)) Refuse(routine, piece + " cannot be built: its outline " + *fault);
}

std::string PieceOf(const Values& args, const std::vector<int32_t>& elements, const std::string& piece,
                    std::initializer_list<int32_t> ks) {
    return SizedBy(ByValueNumber(args, elements), piece, ks);
}

int32_t extrudeAlong(int32_t area, int32_t direction, double depth) {
    return SLD_EXTRUSION(&area, &direction, &depth, &cad);
}

int32_t copyAlong(int32_t entity, int32_t direction, double distance) {
    return DUP_SHIFT_DIR_ENT(&entity, &direction, &distance, &cad);
}

std::optional<int32_t> CircleOrSquare(SolidFrame& f, double side, double diameter) {
    const double h = side / 2, r = diameter / 2;
    const double c = r > h ? std::sqrt(r * r - h * h) : 0;
    if (!(2 * c > kKernelTolerance)) return build3d::surface(build3d::contour({f.circle(diameter, 0, 0)}));
    if (h - c > kKernelTolerance) return std::nullopt;
    const int32_t p1 = f.point(h, h), p2 = f.point(-h, h), p3 = f.point(-h, -h), p4 = f.point(h, -h);
    return build3d::surface(
        build3d::contour({build3d::line(p1, p2), build3d::line(p2, p3), build3d::line(p3, p4), build3d::line(p4, p1)}));
}

}  // namespace tivrend::tu::simplified
