#include "closedness.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

namespace meru::csgworker::testing {

namespace {

struct Hash {
    size_t operator()(const std::array<long long, 3>& k) const {
        return static_cast<size_t>(k[0] * 73856093LL ^ k[1] * 19349663LL ^ k[2] * 83492791LL);
    }
};

class PointGrid {
public:
    explicit PointGrid(double cell) : cell_(cell) {}
    std::array<long long, 3> key(const CCSGPoint& p) const {
        return {static_cast<long long>(std::floor(p.x / cell_)), static_cast<long long>(std::floor(p.y / cell_)),
                static_cast<long long>(std::floor(p.z / cell_))};
    }
    void add(const CCSGPoint& p, int index) { cells_[key(p)].push_back(index); }
    template <class F>
    void near(const CCSGPoint& lo, const CCSGPoint& hi, F&& f) const {
        auto a = key(lo), b = key(hi);
        for (long long i = a[0]; i <= b[0]; ++i)
            for (long long j = a[1]; j <= b[1]; ++j)
                for (long long k = a[2]; k <= b[2]; ++k) {
                    auto it = cells_.find({i, j, k});
                    if (it != cells_.end())
                        for (int v : it->second) f(v);
                }
    }

private:
    double cell_;
    std::unordered_map<std::array<long long, 3>, std::vector<int>, Hash> cells_;
};

}  // namespace

Closedness CheckClosed(const CCSGPolyhedron& mesh, double tol) {
    Closedness report;
    std::vector<CCSGPoint> points;
    PointGrid weld(tol * 4);
    std::vector<std::array<int, 3>> tris;
    CCSGPoint d{tol, tol, tol};
    for (const CCSGTriangle& t : mesh.triangles) {
        std::array<int, 3> f{};
        for (int k = 0; k < 3; ++k) {
            int found = -1;
            weld.near(t.V[k] - d, t.V[k] + d, [&](int v) {
                if (found < 0 && (points[static_cast<size_t>(v)] - t.V[k]).Length() <= tol) found = v;
            });
            if (found < 0) {
                found = static_cast<int>(points.size());
                points.push_back(t.V[k]);
                weld.add(t.V[k], found);
            }
            f[static_cast<size_t>(k)] = found;
        }
        tris.push_back(f);
    }
    report.vertices = points.size();

    double total = 0;
    for (const auto& f : tris)
        for (int k = 0; k < 3; ++k) total += (points[static_cast<size_t>(f[k])] - points[static_cast<size_t>(f[(k + 1) % 3])]).Length();
    PointGrid onEdges(std::max(tol * 4, total / std::max<size_t>(1, tris.size() * 3)));
    for (size_t v = 0; v < points.size(); ++v) onEdges.add(points[v], static_cast<int>(v));

    std::map<std::pair<int, int>, int> count;
    for (const auto& f : tris)
        for (int k = 0; k < 3; ++k) {
            int a = f[static_cast<size_t>(k)], b = f[static_cast<size_t>((k + 1) % 3)];
            if (a == b) continue;
            const CCSGPoint& p = points[static_cast<size_t>(a)];
            const CCSGPoint& q = points[static_cast<size_t>(b)];
            CCSGPoint e = q - p;
            double len2 = e.Dot(e);
            CCSGPoint lo{std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)};
            CCSGPoint hi{std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)};
            std::vector<std::pair<double, int>> stops{{0.0, a}, {1.0, b}};
            onEdges.near(lo - d, hi + d, [&](int v) {
                if (v == a || v == b) return;
                CCSGPoint w = points[static_cast<size_t>(v)] - p;
                double s = w.Dot(e) / len2;
                if (s <= 0 || s >= 1) return;
                if ((w - e * s).Length() <= tol) stops.emplace_back(s, v);
            });
            std::sort(stops.begin(), stops.end());
            for (size_t i = 0; i + 1 < stops.size(); ++i) {
                ++count[{stops[i].second, stops[i + 1].second}];
                ++report.pieces;
            }
        }
    for (const auto& [edge, n] : count) {
        auto it = count.find({edge.second, edge.first});
        int opposite = it == count.end() ? 0 : it->second;
        if (n > opposite) report.unmatched += static_cast<size_t>(n - opposite);
    }
    return report;
}

}  // namespace meru::csgworker::testing
