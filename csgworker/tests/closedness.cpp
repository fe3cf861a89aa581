/*
 * Numbers the distinct corners, tallies directed edges by those numbers, then looks up each one's
 * reverse; an empty mesh reports zeros.
 */
#include "closedness.h"

#include <map>
#include <tuple>
#include <utility>

namespace meru::csgworker::testing {

namespace {

using Key = std::tuple<double, double, double>;

Key key(const CCSGPoint& p) { return {p.x, p.y, p.z}; }

}  // namespace

Closedness CheckClosed(const CCSGPolyhedron& mesh) {
    Closedness report;
    std::map<Key, int> index;
    std::map<std::pair<int, int>, int> directed;
    for (const CCSGTriangle& t : mesh.triangles) {
        int v[3];
        for (int k = 0; k < 3; ++k) v[k] = index.emplace(key(t.V[k]), static_cast<int>(index.size())).first->second;
        for (int k = 0; k < 3; ++k) ++directed[{v[k], v[(k + 1) % 3]}];
    }
    report.vertices = index.size();
    for (const auto& [edge, n] : directed) {
        auto back = directed.find({edge.second, edge.first});
        const int m = back == directed.end() ? 0 : back->second;
        // Counted from the ascending direction, or from the only one present.
        if (edge.first < edge.second || m == 0) ++report.edges;
        // Two uses one way and one back add 2, one per direction; a lone edge adds 1.
        if (n != 1 || m != 1) ++report.open;
    }
    return report;
}

}  // namespace meru::csgworker::testing
