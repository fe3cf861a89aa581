#include "meru/csgworker/tjunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "meru/csgworker/pointtree.h"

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

uint64_t directedKey(int a, int b) {
    return static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b);
}

uint64_t edgeKey(int a, int b) { return a < b ? directedKey(a, b) : directedKey(b, a); }

// The edges not matched one to one by an edge running the other way, each once as (lower index,
// higher index). Only these can hold a junction or end at a point made twice.
std::vector<std::pair<int, int>> openEdges(const std::vector<Corners>& faces, Poller* poller) {
    std::unordered_map<uint64_t, int> count;
    count.reserve(faces.size() * 3);
    for (const Corners& f : faces)
        for (int k = 0; k < 3; ++k)
            ++count[directedKey(f[static_cast<size_t>(k)], f[static_cast<size_t>((k + 1) % 3)])];
    std::vector<std::pair<int, int>> open;
    for (const auto& [key, n] : count) {
        if (poller) poller->tick(1024);
        const int a = static_cast<int>(key >> 32), b = static_cast<int>(key & 0xffffffffu);
        auto back = count.find(directedKey(b, a));
        const int m = back == count.end() ? 0 : back->second;
        if ((n != 1 || m != 1) && (a < b || m == 0)) open.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::sort(open.begin(), open.end());
    return open;
}

// The ends of the open edges, ascending, and a tree over them.
struct Candidates {
    std::vector<int> ids;
    std::vector<CCSGPoint> at;  // the points of ids, in their order
    std::unique_ptr<PointTree> tree;
};

Candidates candidatesOf(const std::vector<std::pair<int, int>>& open, const std::vector<CCSGPoint>& points) {
    Candidates c;
    c.ids.reserve(2 * open.size());
    for (const auto& [a, b] : open) {
        c.ids.push_back(a);
        c.ids.push_back(b);
    }
    std::sort(c.ids.begin(), c.ids.end());
    c.ids.erase(std::unique(c.ids.begin(), c.ids.end()), c.ids.end());
    c.at.reserve(c.ids.size());
    for (int i : c.ids) c.at.push_back(points[static_cast<size_t>(i)]);
    c.tree = std::make_unique<PointTree>(c.at);
    return c;
}

// Maps each candidate to the first earlier candidate within the tolerance, if any; every other
// point to itself.
std::vector<int> joinNearPoints(const std::vector<CCSGPoint>& points, const Candidates& c, double tol, int& joined) {
    std::vector<int> to(points.size());
    for (size_t i = 0; i < points.size(); ++i) to[i] = static_cast<int>(i);
    for (size_t n = 0; n < c.ids.size(); ++n) {
        const CCSGPoint& p = c.at[n];
        size_t first = n;
        c.tree->NearSegment(p, p, tol, [&](int j) {
            const size_t k = static_cast<size_t>(j);
            if (k < first && (c.at[k] - p).Length() <= tol) first = k;
        });
        if (first == n) continue;
        to[static_cast<size_t>(c.ids[n])] = to[static_cast<size_t>(c.ids[first])];
        ++joined;
    }
    return to;
}

// The points strictly inside each edge (within the tolerance), in order from the edge's lower
// index to its higher one. Edges without such points are left out.
using EdgeStops = std::unordered_map<uint64_t, std::vector<int>>;

EdgeStops findStops(const std::vector<std::pair<int, int>>& open, const std::vector<CCSGPoint>& points,
                    const Candidates& c, double tol, Poller* poller) {
    EdgeStops stops;
    std::vector<std::pair<double, int>> on;
    for (const auto& [a, b] : open) {
        if (poller) poller->tick(512);
        const CCSGPoint& p = points[static_cast<size_t>(a)];
        const CCSGPoint& q = points[static_cast<size_t>(b)];
        const CCSGPoint e = q - p;
        const double len2 = e.Dot(e);
        on.clear();
        c.tree->NearSegment(p, q, tol, [&](int j) {
            const int v = c.ids[static_cast<size_t>(j)];
            if (v == a || v == b) return;
            const CCSGPoint w = points[static_cast<size_t>(v)] - p;
            const double s = w.Dot(e) / len2;
            if (s <= 0 || s >= 1) return;
            if ((w - e * s).Length() <= tol) on.emplace_back(s, v);
        });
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
    std::vector<std::pair<int, int>> open = openEdges(m.faces, poller);
    if (open.empty()) return stats;

    Candidates ends = candidatesOf(open, m.points);
    const std::vector<int> to = joinNearPoints(m.points, ends, tolerance, stats.joined);
    // The faces that stay, each with the triangle it came from; a face whose corners were joined
    // is made anew even where no edge of it is cut.
    std::vector<Corners> faces;
    std::vector<size_t> from;
    std::vector<char> moved;
    faces.reserve(m.faces.size());
    from.reserve(m.faces.size());
    moved.reserve(m.faces.size());
    for (size_t i = 0; i < m.faces.size(); ++i) {
        Corners f = m.faces[i];
        bool joined = false;
        for (int& c : f) {
            joined |= to[static_cast<size_t>(c)] != c;
            c = to[static_cast<size_t>(c)];
        }
        if (f[0] == f[1] || f[1] == f[2] || f[0] == f[2]) {
            ++stats.dropped;
            continue;
        }
        faces.push_back(f);
        from.push_back(i);
        moved.push_back(joined);
    }

    if (stats.joined > 0) {
        open = openEdges(faces, poller);
        ends = candidatesOf(open, m.points);
    }
    const EdgeStops stops = findStops(open, m.points, ends, tolerance, poller);
    stats.splitEdges = static_cast<int>(stops.size());
    if (stats.joined == 0 && stats.dropped == 0 && stops.empty()) return stats;
    // Only the triangles with a cut side or a joined corner change: the first piece takes the
    // triangle's place, the others go after the last triangle; the dropped ones leave.
    auto cut = [&](const Corners& f) {
        for (int k = 0; k < 3; ++k)
            if (stops.count(edgeKey(f[static_cast<size_t>(k)], f[static_cast<size_t>((k + 1) % 3)]))) return true;
        return false;
    };
    std::vector<char> kept(triangles.size(), 0);
    std::vector<CCSGTriangle> pieces, added;
    std::vector<int> ring;
    for (size_t k = 0; k < faces.size(); ++k) {
        if (poller) poller->tick(1024);
        kept[from[k]] = 1;
        if (!moved[k] && (stops.empty() || !cut(faces[k]))) continue;
        pieces.clear();
        rebuild(faces[k], m, stops, pieces, ring);
        triangles[from[k]] = pieces.front();
        added.insert(added.end(), pieces.begin() + 1, pieces.end());
    }
    if (stats.dropped > 0) {
        size_t n = 0;
        for (size_t i = 0; i < triangles.size(); ++i)
            if (kept[i]) triangles[n++] = triangles[i];
        triangles.resize(n);
    }
    triangles.insert(triangles.end(), added.begin(), added.end());
    return stats;
}

}  // namespace meru::csgworker
