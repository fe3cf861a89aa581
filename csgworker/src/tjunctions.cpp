#include "meru/csgworker/tjunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "meru/csgworker/boxgrid.h"

namespace meru::csgworker {

namespace {

// Relative to the result's extent; the cuts drop edges below 1e-6 (absolute).
constexpr double kRelativeTolerance = 1e-9;
constexpr double kSmallestTolerance = 1e-12;

using Corners = std::array<int, 3>;

struct Indexed {
    std::vector<CCSGPoint> points;
    std::vector<Corners> faces;
};

// The distinct points of the triangles, each corner an index into them.
Indexed indexCorners(const std::vector<CCSGTriangle>& triangles, Poller* poller) {
    struct PointHash {
        size_t operator()(const CCSGPoint& p) const {
            std::hash<double> h;
            return h(p.x) * 73856093u ^ h(p.y) * 19349663u ^ h(p.z) * 83492791u;
        }
    };
    Indexed m;
    std::unordered_map<CCSGPoint, int, PointHash> index;
    index.reserve(triangles.size() * 2);
    m.faces.reserve(triangles.size());
    for (const CCSGTriangle& t : triangles) {
        if (poller) poller->tick(1024);
        Corners f{};
        for (int k = 0; k < 3; ++k) {
            auto [it, added] = index.emplace(t.V[k], static_cast<int>(m.points.size()));
            if (added) m.points.push_back(t.V[k]);
            f[static_cast<size_t>(k)] = it->second;
        }
        m.faces.push_back(f);
    }
    return m;
}

std::vector<BoxGrid::Box> pointBoxes(const std::vector<CCSGPoint>& points) {
    std::vector<BoxGrid::Box> boxes;
    boxes.reserve(points.size());
    for (const CCSGPoint& p : points) boxes.push_back({p, p});
    return boxes;
}

// Each point is mapped to the first earlier point within the tolerance, if any.
std::vector<int> joinNearPoints(const std::vector<CCSGPoint>& points, BoxGrid& grid, double tol, int& joined) {
    std::vector<int> to(points.size());
    std::vector<int> near;
    const CCSGPoint d{tol, tol, tol};
    for (size_t i = 0; i < points.size(); ++i) {
        to[i] = static_cast<int>(i);
        grid.Query(points[i] - d, points[i] + d, near);
        for (int j : near) {
            if (static_cast<size_t>(j) >= i) break;
            if ((points[static_cast<size_t>(j)] - points[i]).Length() <= tol) {
                to[i] = to[static_cast<size_t>(j)];
                ++joined;
                break;
            }
        }
    }
    return to;
}

uint64_t edgeKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b);
}

// The points strictly inside each edge (within the tolerance), in order from the edge's lower
// index to its higher one. Edges without such points are left out.
using EdgeStops = std::unordered_map<uint64_t, std::vector<int>>;

EdgeStops findStops(const Indexed& m, const std::vector<bool>& used, BoxGrid& grid, double tol, Poller* poller) {
    EdgeStops stops;
    std::unordered_map<uint64_t, bool> seen;
    seen.reserve(m.faces.size() * 2);
    std::vector<int> near;
    std::vector<std::pair<double, int>> on;
    const CCSGPoint d{tol, tol, tol};
    for (const Corners& f : m.faces)
        for (int k = 0; k < 3; ++k) {
            if (poller) poller->tick(512);
            int a = f[static_cast<size_t>(k)], b = f[static_cast<size_t>((k + 1) % 3)];
            if (a > b) std::swap(a, b);
            if (!seen.emplace(edgeKey(a, b), true).second) continue;
            const CCSGPoint& p = m.points[static_cast<size_t>(a)];
            const CCSGPoint& q = m.points[static_cast<size_t>(b)];
            const CCSGPoint e = q - p;
            const double len2 = e.Dot(e);
            const CCSGPoint lo{std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)};
            const CCSGPoint hi{std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)};
            grid.Query(lo - d, hi + d, near);
            on.clear();
            for (int v : near) {
                if (v == a || v == b || !used[static_cast<size_t>(v)]) continue;
                const CCSGPoint w = m.points[static_cast<size_t>(v)] - p;
                const double s = w.Dot(e) / len2;
                if (s <= 0 || s >= 1) continue;
                if ((w - e * s).Length() <= tol) on.emplace_back(s, v);
            }
            if (on.empty()) continue;
            std::sort(on.begin(), on.end());
            std::vector<int>& list = stops[edgeKey(a, b)];
            for (const auto& [s, v] : on) list.push_back(v);
        }
    return stops;
}

// The corners of triangle f's boundary from corner k up to (not including) corner k + 1.
void appendSide(const Corners& f, int k, const EdgeStops& stops, std::vector<int>& ring) {
    const int a = f[static_cast<size_t>(k)], b = f[static_cast<size_t>((k + 1) % 3)];
    ring.push_back(a);
    auto it = stops.find(edgeKey(a, b));
    if (it == stops.end()) return;
    if (a < b)
        ring.insert(ring.end(), it->second.begin(), it->second.end());
    else
        ring.insert(ring.end(), it->second.rbegin(), it->second.rend());
}

CCSGTriangle makeTriangle(const CCSGPoint& p, const CCSGPoint& q, const CCSGPoint& r) {
    CCSGTriangle t(p, q, r);
    t.ComputeCentroid();
    t.ComputeBox();
    return t;
}

// Triangle f with its sides cut at their stops: a fan from the corner opposite the only cut side,
// or, when more sides are cut, from the triangle's centroid (a fan from a corner would give
// triangles without area along the cut sides that meet there).
void rebuild(const Corners& f, const Indexed& m, const EdgeStops& stops, std::vector<CCSGTriangle>& out,
             std::vector<int>& ring) {
    ring.clear();
    int cutSides = 0, cutSide = 0;
    for (int k = 0; k < 3; ++k) {
        const size_t before = ring.size();
        appendSide(f, k, stops, ring);
        if (ring.size() > before + 1) {
            ++cutSides;
            cutSide = k;
        }
    }
    auto point = [&](int i) -> const CCSGPoint& { return m.points[static_cast<size_t>(i)]; };
    if (cutSides == 0) {
        out.push_back(makeTriangle(point(f[0]), point(f[1]), point(f[2])));
        return;
    }
    const size_t n = ring.size();
    if (cutSides == 1) {
        // Rotate so that the cut side runs from ring[0] and the opposite corner is last.
        const int apex = f[static_cast<size_t>((cutSide + 2) % 3)];
        const size_t at = static_cast<size_t>(std::find(ring.begin(), ring.end(), apex) - ring.begin());
        for (size_t i = 1; i + 1 < n; ++i)
            out.push_back(makeTriangle(point(apex), point(ring[(at + i) % n]), point(ring[(at + i + 1) % n])));
        return;
    }
    const CCSGPoint centre = (point(f[0]) + point(f[1]) + point(f[2])) / 3.0;
    for (size_t i = 0; i < n; ++i) out.push_back(makeTriangle(centre, point(ring[i]), point(ring[(i + 1) % n])));
}

}  // namespace

double JunctionTolerance(const std::vector<CCSGTriangle>& triangles) {
    double extent = 0;
    for (const CCSGTriangle& t : triangles)
        for (const CCSGPoint& p : t.V) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    return std::max(kSmallestTolerance, kRelativeTolerance * extent);
}

JunctionStats CloseTJunctions(std::vector<CCSGTriangle>& triangles, double tolerance, Poller* poller) {
    JunctionStats stats;
    if (triangles.empty()) return stats;
    Indexed m = indexCorners(triangles, poller);
    BoxGrid grid(pointBoxes(m.points));
    const std::vector<int> to = joinNearPoints(m.points, grid, tolerance, stats.joined);

    std::vector<Corners> faces;
    faces.reserve(m.faces.size());
    std::vector<bool> used(m.points.size(), false);
    for (Corners f : m.faces) {
        for (int& c : f) c = to[static_cast<size_t>(c)];
        if (f[0] == f[1] || f[1] == f[2] || f[0] == f[2]) {
            ++stats.dropped;
            continue;
        }
        for (int c : f) used[static_cast<size_t>(c)] = true;
        faces.push_back(f);
    }
    m.faces.swap(faces);

    const EdgeStops stops = findStops(m, used, grid, tolerance, poller);
    stats.splitEdges = static_cast<int>(stops.size());
    if (stats.joined == 0 && stats.dropped == 0 && stops.empty()) return stats;
    std::vector<CCSGTriangle> out;
    out.reserve(m.faces.size() + stops.size() * 2);
    std::vector<int> ring;
    for (const Corners& f : m.faces) {
        if (poller) poller->tick(1024);
        rebuild(f, m, stops, out, ring);
    }
    triangles.swap(out);
    return stats;
}

}  // namespace meru::csgworker
