#include "ProfileLoops.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "LoopCrossings.h"
#include "NearSides.h"

namespace mriso {

namespace {

struct Loop2 {
    std::vector<PlanePoint> corners;
    PlanePoint lo{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    PlanePoint hi{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
};

// The loops in coordinates of their plane.
std::vector<Loop2> flatten(const std::vector<std::vector<CVec3>>& loops, const CVec3& normal) {
    CVec3 n = normal;
    n.Normalize();
    const CVec3 other = std::fabs(n.x) < 0.6 ? CVec3(1, 0, 0) : CVec3(0, 1, 0);
    CVec3 u = other ^ n;
    u.Normalize();
    const CVec3 v = n ^ u;
    std::vector<Loop2> out(loops.size());
    for (size_t k = 0; k < loops.size(); ++k) {
        Loop2& l = out[k];
        for (const CVec3& p : loops[k]) {
            const PlanePoint q{p * u, p * v};
            l.corners.push_back(q);
            l.lo = {std::min(l.lo.x, q.x), std::min(l.lo.y, q.y)};
            l.hi = {std::max(l.hi.x, q.x), std::max(l.hi.y, q.y)};
        }
    }
    return out;
}

double cross(PlanePoint o, PlanePoint a, PlanePoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double pointToSide(PlanePoint p, PlanePoint a, PlanePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Distance between two sides, 0 when they cross.
double sideToSide(PlanePoint a0, PlanePoint a1, PlanePoint b0, PlanePoint b1) {
    const double d1 = cross(a0, a1, b0), d2 = cross(a0, a1, b1), d3 = cross(b0, b1, a0), d4 = cross(b0, b1, a1);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    return std::min(
        {pointToSide(a0, b0, b1), pointToSide(a1, b0, b1), pointToSide(b0, a0, a1), pointToSide(b1, a0, a1)});
}

// The distance between a side of loop a and a side of loop b no farther apart than `enough`, for
// the first such pair in the order of a's sides, then of b's; infinity when no two are as near.
double gap(const Loop2& a, const Loop2& b, double enough) {
    double width = std::numeric_limits<double>::infinity();
    SidePair first{a.corners.size(), 0};
    const size_t na = a.corners.size(), nb = b.corners.size();
    for (const SidePair& s : NearSides(a.corners, b.corners, enough)) {
        if (s > first) continue;
        const auto [i, j] = s;
        const double d = sideToSide(a.corners[i], a.corners[(i + 1) % na], b.corners[j], b.corners[(j + 1) % nb]);
        if (d <= enough) first = s, width = d;
    }
    return width;
}

// The corners without those that repeat the corner before (within the rounding of the part
// kSameCorner of the precision): a side of no length is no side of its own.
constexpr double kSameCorner = 1e-6;

std::vector<PlanePoint> distinctCorners(const std::vector<PlanePoint>& corners, double precision) {
    precision *= kSameCorner;
    std::vector<PlanePoint> out;
    for (const PlanePoint& p : corners)
        if (out.empty() || std::hypot(p.x - out.back().x, p.y - out.back().y) > precision) out.push_back(p);
    while (out.size() > 1 && std::hypot(out.front().x - out.back().x, out.front().y - out.back().y) <= precision)
        out.pop_back();
    return out;
}

// The narrowest wall within a loop: a stretch of one side, longer than the precision, that runs
// within the precision of another side not next to it, while the way between them along the loop
// is clearly longer than their distance. Infinity when there is none. A loop that only touches
// itself in a point (a corner on another side) has no such stretch, and neither has a spike that
// runs out and straight back along the same line (its two sides are neighbours): both enclose
// what they seem to, and their solids are sound.
double selfWidth(const Loop2& l, double precision) {
    const std::vector<PlanePoint> c = distinctCorners(l.corners, precision);
    const size_t n = c.size();
    if (n < 4) return std::numeric_limits<double>::infinity();
    std::vector<double> at(n + 1, 0), length(n);
    for (size_t i = 0; i < n; ++i) {
        length[i] = std::hypot(c[(i + 1) % n].x - c[i].x, c[(i + 1) % n].y - c[i].y);
        at[i + 1] = at[i] + length[i];
    }
    const double perimeter = at[n];
    double narrowest = std::numeric_limits<double>::infinity();
    // The stretch of side i beside side j.
    const auto wall = [&](size_t i, size_t j) {
        const PlanePoint a0 = c[i], a1 = c[(i + 1) % n];
        const double ux = (a1.x - a0.x) / length[i], uy = (a1.y - a0.y) / length[i];
        const PlanePoint b0 = c[j], b1 = c[(j + 1) % n];
        // A wall's two faces run against each other; a side running on in the same direction
        // (the next chord of an arc that leaves a line tangentially) continues the boundary.
        if ((b1.x - b0.x) * ux + (b1.y - b0.y) * uy >= 0) return;
        // The part of side i beside side j, by their projections onto side i.
        const double s0 = (b0.x - a0.x) * ux + (b0.y - a0.y) * uy, s1 = (b1.x - a0.x) * ux + (b1.y - a0.y) * uy;
        const double from = std::max(0.0, std::min(s0, s1)), to = std::min(length[i], std::max(s0, s1));
        if (to - from <= precision) return;
        const PlanePoint p{a0.x + from * ux, a0.y + from * uy}, q{a0.x + to * ux, a0.y + to * uy};
        const double d = std::max(pointToSide(p, b0, b1), pointToSide(q, b0, b1));
        if (d > precision) return;
        const double mid = at[i] + (from + to) / 2;
        double way = std::fabs(at[j] + length[j] / 2 - mid);
        way = std::min(way, perimeter - way);
        if (way > std::max(1.5 * d, precision)) narrowest = std::min(narrowest, d);
    };
    // Sides within the precision of each other are the only ones that can make such a wall.
    for (const auto& [i, j] : NearSides(c, precision)) {
        if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours
        wall(i, j);
        wall(j, i);
    }
    return narrowest;
}

bool inside(PlanePoint p, const Loop2& l) {
    bool in = false;
    const size_t n = l.corners.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const PlanePoint a = l.corners[i], b = l.corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool boxesApart(const Loop2& a, const Loop2& b, double by) {
    return a.lo.x - b.hi.x > by || b.lo.x - a.hi.x > by || a.lo.y - b.hi.y > by || b.lo.y - a.hi.y > by;
}

std::string name(size_t k) { return k == 0 ? "outer loop" : "hole " + std::to_string(k); }

std::string thinWall(size_t a, size_t b, double width, double precision) {
    if (width == 0) return name(a) + " and " + name(b) + " meet";
    char text[160];
    std::snprintf(text, sizeof text, "%s and %s are %g apart, not more than %g", name(a).c_str(), name(b).c_str(),
                  width, precision);
    return text;
}

// The precision of the loops: kProfileWallMinimum, or the part kProfileRelativePrecision of the
// largest coordinate in the loops' plane where that is more.
double precisionOf(const std::vector<Loop2>& loops) {
    double largest = 0;
    for (const Loop2& l : loops)
        if (!l.corners.empty())
            largest = std::max({largest, std::fabs(l.lo.x), std::fabs(l.lo.y), std::fabs(l.hi.x), std::fabs(l.hi.y)});
    return std::max(kProfileWallMinimum, kProfileRelativePrecision * largest);
}

// The corners of a loop without those that repeat the corner before, within the part kSameCorner
// of the precision (in space, as the sweep takes them).
std::vector<CVec3> distinctLoop(const std::vector<CVec3>& corners, double precision) {
    std::vector<CVec3> loop;
    for (const CVec3& p : corners)
        if (loop.empty() || (p - loop.back()).Length() > kSameCorner * precision) loop.push_back(p);
    while (loop.size() > 1 && (loop.front() - loop.back()).Length() <= kSameCorner * precision) loop.pop_back();
    return loop;
}

// The widest region of a loop (its distinct corners, and the meetings of its sides) that crosses
// itself which the loop runs round against its own sense (its signed area opposite to the whole
// loop's): swept, such a region comes out inside out. A region's width is twice its area over its
// perimeter; 0 when the loop does not cross itself, or crosses itself in a way the split does not
// resolve.
double reversedWidth(const std::vector<CVec3>& loop, const std::vector<SidesMeeting>& meetings, const CVec3& normal) {
    if (loop.size() < 4) return 0;
    const std::vector<std::vector<CVec3>> regions = SplitAtCrossings(loop, normal, meetings);
    if (regions.size() < 2) return 0;
    auto area = [&normal](const std::vector<CVec3>& l) {
        CVec3 sum(0, 0, 0);
        for (size_t i = 1; i + 1 < l.size(); ++i) sum += (l[i] - l[0]) ^ (l[i + 1] - l[0]);
        return 0.5 * (sum * normal);
    };
    const double whole = area(loop);
    double widest = 0;
    for (const auto& region : regions) {
        const double a = area(region);
        if (a * whole >= 0) continue;
        double perimeter = 0;
        for (size_t i = 0; i < region.size(); ++i) perimeter += (region[(i + 1) % region.size()] - region[i]).Length();
        if (perimeter > 0) widest = std::max(widest, 2 * std::fabs(a) / perimeter);
    }
    return widest;
}

// Two sides of a loop that the sweep cannot take: a crossing (an extrusion splits a loop of
// straight sides without holes into its regions before it comes here; any other loop that crosses
// itself would be swept whole), or two sides that run over each other the same way for more than
// the precision (the loop goes round what lies beside them twice). The faces over such a loop
// have a boundary that crosses itself: no reader takes them, and what the loop encloses is not
// told by it. Empty when there is none.
std::string tangle(const std::vector<CVec3>& loop, const std::vector<SidesMeeting>& meetings, double precision,
                   const std::string& name) {
    const size_t n = loop.size();
    char text[200];
    for (const SidesMeeting& m : meetings) {
        const CVec3 a0 = loop[m.first], a = loop[(m.first + 1) % n] - a0;
        const CVec3 b0 = loop[m.second], b = loop[(m.second + 1) % n] - b0;
        if (!m.touch) {
            std::snprintf(text, sizeof text, "%s crosses itself (its sides %zu and %zu)", name.c_str(), m.first + 1,
                          m.second + 1);
            return text;
        }
        if (!std::isnan(m.alongFirst) || a * b <= 0) continue;
        // Sides on one line, running the same way: the stretch they share.
        const double length = a.Length(), s0 = (b0 - a0) * a / length, s1 = (b0 + b - a0) * a / length;
        const double shared = std::min(length, std::max(s0, s1)) - std::max(0.0, std::min(s0, s1));
        if (shared <= precision) continue;
        std::snprintf(text, sizeof text, "%s runs twice the same way along %g of its sides %zu and %zu", name.c_str(),
                      shared, m.first + 1, m.second + 1);
        return text;
    }
    return {};
}

}  // namespace

std::string ProfileLoopFault(const std::vector<std::vector<CVec3>>& loops, const CVec3& normal) {
    const std::vector<Loop2> flat = flatten(loops, normal);
    const double precision = precisionOf(flat);
    for (size_t k = 0; k < flat.size(); ++k)
        if (const double width = selfWidth(flat[k], precision); width <= precision) {
            char text[160];
            std::snprintf(text, sizeof text, "%s is %g wide, not more than %g", name(k).c_str(), width, precision);
            return text;
        }
    CVec3 n = normal;
    n.Normalize();
    // Each loop's distinct corners and the meetings of their sides, found once for both checks.
    std::vector<std::vector<CVec3>> distinct(loops.size());
    std::vector<std::vector<SidesMeeting>> meetings(loops.size());
    for (size_t k = 0; k < loops.size(); ++k) {
        distinct[k] = distinctLoop(loops[k], precision);
        meetings[k] = MeetingSides(distinct[k], n);
        if (const double width = reversedWidth(distinct[k], meetings[k], n); width > precision) {
            char text[200];
            std::snprintf(text, sizeof text, "%s crosses itself: a part of it %g wide runs round the other way",
                          name(k).c_str(), width);
            return text;
        }
    }
    for (size_t k = 0; k < loops.size(); ++k)
        if (std::string fault = tangle(distinct[k], meetings[k], precision, name(k)); !fault.empty()) return fault;
    for (size_t k = 1; k < flat.size(); ++k) {
        if (flat[k].corners.empty()) continue;
        const double width = gap(flat[k], flat[0], precision);
        if (width <= precision) return thinWall(0, k, width, precision);
        if (!inside(flat[k].corners[0], flat[0])) return name(k) + " lies outside the outer loop";
    }
    for (size_t a = 1; a < flat.size(); ++a)
        for (size_t b = a + 1; b < flat.size(); ++b) {
            if (flat[a].corners.empty() || flat[b].corners.empty()) continue;
            if (boxesApart(flat[a], flat[b], precision)) continue;
            const double width = gap(flat[a], flat[b], precision);
            if (width <= precision) return thinWall(a, b, width, precision);
            if (inside(flat[a].corners[0], flat[b])) return name(a) + " lies inside " + name(b);
            if (inside(flat[b].corners[0], flat[a])) return name(b) + " lies inside " + name(a);
        }
    return {};
}

}  // namespace mriso
