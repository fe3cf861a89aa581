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
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) {
        return a.hash != b.hash           ? a.hash < b.hash
               : a.fragment != b.fragment ? a.fragment < b.fragment
                                          : a.edge < b.edge;
    });
    std::vector<std::pair<int, EdgeNeighbours::Link>> found;  // (fragment, link), both ways
    auto same = [&](const Edge& a, const Edge& b) {
        return fragments[static_cast<size_t>(a.fragment)]->operand ==
                   fragments[static_cast<size_t>(b.fragment)]->operand &&
               KeyOf(*fragments[static_cast<size_t>(a.fragment)], a.edge) ==
                   KeyOf(*fragments[static_cast<size_t>(b.fragment)], b.edge);
    };
    for (size_t run = 0; run < edges_.size();) {
        size_t end = run + 1;
        while (end < edges_.size() && edges_[end].hash == edges_[run].hash) ++end;
        // Within a run of one hash, each edge against the others: exactly one equal edge links.
        for (size_t i = run; i < end; ++i) {
            int match = -1, count = 0;
            for (size_t j = run; j < end; ++j)
                if (j != i && same(edges_[i], edges_[j])) {
                    match = static_cast<int>(j);
                    ++count;
                }
            if (count == 1) {
                const Edge& m = edges_[static_cast<size_t>(match)];
                found.push_back({edges_[i].fragment, {m.fragment, edges_[i].edge}});
            }
        }
        run = end;
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.edge < b.second.edge;
    });
    first_.assign(fragments.size() + 1, 0);
    for (const auto& f : found) ++first_[static_cast<size_t>(f.first) + 1];
    for (size_t i = 0; i < fragments.size(); ++i) first_[i + 1] += first_[i];
    links_.resize(found.size());
    for (size_t k = 0; k < found.size(); ++k) links_[k] = found[k].second;
}

}  // namespace meru::csgworker
