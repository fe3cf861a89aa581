#include "meru/csgworker/neighbours.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace meru::csgworker {

namespace {

unsigned long long hashOf(const std::array<long long, 6>& key) {
    unsigned long long h = 1469598103934665603ull;
    for (long long v : key) {
        h ^= static_cast<unsigned long long>(v);
        h *= 1099511628211ull;
        h ^= h >> 29;
    }
    return h;
}

}  // namespace

// The corners of a fragment's edge on the grid, the lower first, so that both fragments see the edge alike.
EdgeNeighbours::Key EdgeNeighbours::KeyOf(const CCSGTriangle& t, int edge) const {
    auto cell = [&](double v) {
        const double c = std::floor(v / grain_);
        // Coordinates beyond the grid's reach (or NaN) get a cell no other corner has.
        return std::fabs(c) < 4e18 ? static_cast<long long>(c) : std::numeric_limits<long long>::min();
    };
    const CCSGPoint& p = t.V[edge];
    const CCSGPoint& q = t.V[(edge + 1) % 3];
    std::array<long long, 3> a{cell(p.x), cell(p.y), cell(p.z)}, b{cell(q.x), cell(q.y), cell(q.z)};
    if (b < a) std::swap(a, b);
    return {a[0], a[1], a[2], b[0], b[1], b[2]};
}

void EdgeNeighbours::AddEdges(std::span<CCSGTriangle* const> fragments, size_t fragment) {
    for (int e = 0; e < 3; ++e)
        edges_.push_back({hashOf(KeyOf(*fragments[fragment], e)), static_cast<int>(fragment), e});
}

void EdgeNeighbours::Pair(std::span<CCSGTriangle* const> fragments) {
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.hash < b.hash; });
    auto same = [&](const Edge& a, const Edge& b) {
        const CCSGTriangle& s = *fragments[static_cast<size_t>(a.fragment)];
        const CCSGTriangle& t = *fragments[static_cast<size_t>(b.fragment)];
        return s.operand == t.operand && KeyOf(s, a.edge) == KeyOf(t, b.edge);
    };
    // Each edge with its one equal edge, as positions in edges_; -1 for none or several.
    std::vector<int> match(edges_.size(), -1);
    constexpr size_t kLongestRun = 16;  // more edges of one hash: copies of one edge, left unlinked
    for (size_t run = 0; run < edges_.size();) {
        size_t end = run + 1;
        while (end < edges_.size() && edges_[end].hash == edges_[run].hash) ++end;
        for (size_t i = run; i < end && end - run <= kLongestRun; ++i) {
            int count = 0;
            for (size_t j = run; j < end; ++j)
                if (j != i && same(edges_[i], edges_[j])) {
                    match[i] = static_cast<int>(j);
                    ++count;
                }
            if (count != 1) match[i] = -1;
        }
        run = end;
    }
    first_.assign(fragments.size() + 1, 0);
    for (size_t i = 0; i < edges_.size(); ++i)
        if (match[i] >= 0) ++first_[static_cast<size_t>(edges_[i].fragment) + 1];
    for (size_t i = 0; i < fragments.size(); ++i) first_[i + 1] += first_[i];
    links_.resize(static_cast<size_t>(first_.back()));
    std::vector<int> next(first_.begin(), first_.end() - 1);
    for (size_t i = 0; i < edges_.size(); ++i)
        if (match[i] >= 0) {
            const Edge& m = edges_[static_cast<size_t>(match[i])];
            links_[static_cast<size_t>(next[static_cast<size_t>(edges_[i].fragment)]++)] = {m.fragment, edges_[i].edge};
        }
}

}  // namespace meru::csgworker
