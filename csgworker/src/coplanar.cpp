/*
 * Finds pairs of triangles, one from each of two lists, that lie in one plane and overlap, and
 * flags both. The second list is indexed by quantized unit normal and then by plane offset, so
 * each triangle of the first meets a few candidates instead of the whole list. The index only
 * narrows the choice: MarkIfCoplanar makes the exact tests and sets the flags.
 */
#include "meru/csgworker/coplanar.h"

#include <algorithm>
#include <cmath>

namespace meru::csgworker {

namespace {

constexpr double kParallelNormals = 0.0001;
constexpr double kSamePlane = 0.0001;
// Normals that pass the parallel test differ by less than sqrt(2 * 0.0001) = 0.01415 in length,
// so on each axis by less than one index cell of this size.
constexpr double kNormalCell = 0.02;

struct Entry {
    int key;
    double offset;
    int index;
    bool operator<(const Entry& o) const { return key != o.key ? key < o.key : offset < o.offset; }
};

int cellOf(double c) { return static_cast<int>(std::floor((c + 1) / kNormalCell)) + 1; }  // 1 .. 102
// Neighbour lookups reach cells 0 to 103, still below 128, so no two cells share a key: 51, 101,
// 51 gives 848563.
int keyOf(int i, int j, int k) { return (i * 128 + j) * 128 + k; }

}  // namespace

bool MarkIfCoplanar(CCSGTriangle& a, CCSGTriangle& b) {
    CCSGPoint na = (a.V[1] - a.V[0]).Cross(a.V[2] - a.V[0]).Normalized();
    CCSGPoint nb = (b.V[1] - b.V[0]).Cross(b.V[2] - b.V[0]).Normalized();
    double d = na.Dot(nb);
    // Written as a negated "less than" so that a NaN is rejected too.
    if (!(std::fabs(1 - std::fabs(d)) < kParallelNormals)) return false;
    double g = -na.Dot(a.V[0]);
    double h = -nb.Dot(b.V[0]);
    // An opposite normal negates the offset: g = 5 matches h = -5.
    if (!(std::fabs(d > 0 ? g - h : g + h) < kSamePlane)) return false;
    if (!CoplanarOverlap(a, b)) return false;
    // The bits accumulate over calls, so a triangle with partners of both orientations ends up
    // with 3.
    int flag = d > 0 ? 1 : 2;
    a.coplanar |= flag;
    b.coplanar |= flag;
    return true;
}

int FindCoplanarTriangles(const std::vector<CCSGTriangle*>& a, const std::vector<CCSGTriangle*>& b, Poller& poller) {
    std::vector<Entry> index;
    index.reserve(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        const CCSGTriangle& t = *b[i];
        CCSGPoint n = (t.V[1] - t.V[0]).Cross(t.V[2] - t.V[0]).Normalized();
        // A NaN would make the cast in cellOf undefined and break the ordering std::sort relies
        // on.
        if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z)) continue;
        index.push_back({keyOf(cellOf(n.x), cellOf(n.y), cellOf(n.z)), -n.Dot(t.V[0]), static_cast<int>(i)});
    }
    std::sort(index.begin(), index.end());

    int found = 0;
    std::vector<int> candidates;
    for (CCSGTriangle* ta : a) {
        poller.tick(256);
        CCSGPoint n = (ta->V[1] - ta->V[0]).Cross(ta->V[2] - ta->V[0]).Normalized();
        if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z)) continue;
        double g = -n.Dot(ta->V[0]);
        candidates.clear();
        for (double sign : {1.0, -1.0}) {
            // Same orientation: offsets agree; opposite: they are of opposite sign.
            double target = sign * g;
            int ci = cellOf(sign * n.x), cj = cellOf(sign * n.y), ck = cellOf(sign * n.z);
            for (int i = ci - 1; i <= ci + 1; ++i)
                for (int j = cj - 1; j <= cj + 1; ++j)
                    for (int k = ck - 1; k <= ck + 1; ++k) {
                        int key = keyOf(i, j, k);
                        // The window is twice the tolerance, so rounding loses no pair that the
                        // exact test would accept.
                        auto it = std::lower_bound(index.begin(), index.end(), Entry{key, target - 2 * kSamePlane, 0});
                        for (; it != index.end() && it->key == key && it->offset <= target + 2 * kSamePlane; ++it)
                            candidates.push_back(it->index);
                    }
        }
        // Candidates arrive in cell order; sorting restores the order of b.
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (int i : candidates) found += MarkIfCoplanar(*ta, *b[static_cast<size_t>(i)]) ? 1 : 0;
    }
    return found;
}

}  // namespace meru::csgworker
