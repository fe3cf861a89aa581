#include "meru/csgworker/neighbours.h"

#include <algorithm>
#include <cmath>

namespace meru::csgworker {

namespace {

template <size_t N>
unsigned long long hashOf(const std::array<long long, N>& key, int operand) {
    unsigned long long h = 1469598103934665603ull ^ static_cast<unsigned long long>(operand);
    for (long long v : key) {
        h ^= static_cast<unsigned long long>(v);
        h *= 1099511628211ull;
        h ^= h >> 29;
    }
    return h;
}

}  // namespace

// False for a corner beyond the grid's reach or not a number: such a fragment is left unlinked.
bool Neighbours::CellOf(const CCSGPoint& p, Cell& cell) const {
    for (int a = 0; a < 3; ++a) {
        const double c = std::floor(p[a] * perGrain_);
        if (!(std::fabs(c) < 4e18)) return false;
        cell[static_cast<size_t>(a)] = static_cast<long long>(c);
    }
    return true;
}

void Neighbours::Add(const CCSGTriangle& t, size_t fragment) {
    Cell cell[3];
    for (int k = 0; k < 3; ++k)
        if (!CellOf(t.V[k], cell[k])) return;
    for (int k = 0; k < 3; ++k)
        corners_.push_back({hashOf(cell[k], t.operand), cell[k], t.operand, static_cast<int>(fragment), k});
}

void Neighbours::NumberCorners() {
    std::sort(corners_.begin(), corners_.end(), [](const Corner& a, const Corner& b) {
        if (a.hash != b.hash) return a.hash < b.hash;
        if (a.operand != b.operand) return a.operand < b.operand;
        return a.cell != b.cell ? a.cell < b.cell : a.fragment < b.fragment;
    });
    memberFirst_.assign(1, 0);
    members_.resize(corners_.size());
    for (size_t i = 0; i < corners_.size(); ++i) {
        const Corner& c = corners_[i];
        if (i > 0 && (c.operand != corners_[i - 1].operand || c.cell != corners_[i - 1].cell))
            memberFirst_.push_back(static_cast<int>(i));
        cornerId_[static_cast<size_t>(c.fragment) * 3 + static_cast<size_t>(c.index)] =
            static_cast<int>(memberFirst_.size()) - 1;
        members_[i] = c.fragment;
    }
    memberFirst_.push_back(static_cast<int>(corners_.size()));
    corners_ = {};
}

void Neighbours::PairEdges() {
    struct Edge {
        unsigned long long ends;  // the corners' numbers, the lower one first
        int slot;                 // fragment * 3 + edge
    };
    Array<Edge> edges;
    edges.reserve(cornerId_.size());
    for (size_t f = 0; f * 3 < cornerId_.size(); ++f)
        for (size_t k = 0; k < 3; ++k) {
            const int a = cornerId_[f * 3 + k], b = cornerId_[f * 3 + (k + 1) % 3];
            if (a < 0 || b < 0 || a == b) continue;
            const auto lo = static_cast<unsigned long long>(std::min(a, b));
            const auto hi = static_cast<unsigned long long>(std::max(a, b));
            edges.push_back({lo << 32 | hi, static_cast<int>(f * 3 + k)});
        }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.ends < b.ends; });
    // An edge of exactly two fragments links them; copies of one edge link nothing.
    for (size_t run = 0; run < edges.size();) {
        size_t end = run + 1;
        while (end < edges.size() && edges[end].ends == edges[run].ends) ++end;
        if (end - run == 2) {
            const int a = edges[run].slot, b = edges[run + 1].slot;
            across_[static_cast<size_t>(a)] = b / 3;
            across_[static_cast<size_t>(b)] = a / 3;
        }
        run = end;
    }
}

}  // namespace meru::csgworker
