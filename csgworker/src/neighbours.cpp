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

// The corners get their numbers in the order the fragments list them, through a table of the cells
// met so far (open addressing on the cell's hash); each corner's fragments follow in that order.
void Neighbours::NumberCorners() {
    size_t size = 16;
    while (size < 2 * corners_.size()) size *= 2;
    struct Slot {
        unsigned long long hash;
        int corner = -1;
    };
    std::vector<Slot, LargeAllocator<Slot>> table(size);
    Array<int> cornerOf(corners_.size());
    std::vector<const Corner*> firstOf;  // per corner, its first entry
    for (size_t e = 0; e < corners_.size(); ++e) {
        const Corner& c = corners_[e];
        size_t at = static_cast<size_t>(c.hash) & (size - 1);
        for (;; at = (at + 1) & (size - 1)) {
            Slot& slot = table[at];
            if (slot.corner < 0) {
                slot = {c.hash, static_cast<int>(firstOf.size())};
                firstOf.push_back(&c);
                break;
            }
            const Corner& seen = *firstOf[static_cast<size_t>(slot.corner)];
            if (slot.hash == c.hash && seen.operand == c.operand && seen.cell == c.cell) break;
        }
        cornerOf[e] = table[at].corner;
        cornerId_[static_cast<size_t>(c.fragment) * 3 + static_cast<size_t>(c.index)] = cornerOf[e];
    }
    // Fragments by corner: a count, its running sum, then each entry at its corner's next place.
    memberFirst_.assign(firstOf.size() + 1, 0);
    for (int corner : cornerOf) ++memberFirst_[static_cast<size_t>(corner) + 1];
    for (size_t k = 1; k < memberFirst_.size(); ++k) memberFirst_[k] += memberFirst_[k - 1];
    members_.resize(corners_.size());
    Array<int> next(memberFirst_.begin(), memberFirst_.end() - 1);
    for (size_t e = 0; e < corners_.size(); ++e)
        members_[static_cast<size_t>(next[static_cast<size_t>(cornerOf[e])]++)] = corners_[e].fragment;
    corners_ = {};
}

// Each edge is listed at its lower corner with its other corner; an edge of exactly two fragments is
// a run of two equal other corners in that list, and copies of one edge link nothing.
void Neighbours::PairEdges() {
    struct Edge {
        int other;  // the higher corner
        int slot;   // fragment * 3 + edge
    };
    const size_t corners = Corners();
    Array<int> first(corners + 1, 0);
    auto ends = [&](size_t slot, int& lo, int& hi) {
        const size_t f = slot / 3, k = slot % 3;
        const int a = cornerId_[slot], b = cornerId_[f * 3 + (k + 1) % 3];
        lo = std::min(a, b);
        hi = std::max(a, b);
        return lo >= 0 && lo != hi;
    };
    int lo = 0, hi = 0;
    for (size_t slot = 0; slot < cornerId_.size(); ++slot)
        if (ends(slot, lo, hi)) ++first[static_cast<size_t>(lo) + 1];
    for (size_t c = 1; c <= corners; ++c) first[c] += first[c - 1];
    Array<Edge> edges(static_cast<size_t>(first[corners]));
    Array<int> next(first.begin(), first.end() - 1);
    for (size_t slot = 0; slot < cornerId_.size(); ++slot)
        if (ends(slot, lo, hi))
            edges[static_cast<size_t>(next[static_cast<size_t>(lo)]++)] = {hi, static_cast<int>(slot)};
    for (size_t c = 0; c < corners; ++c) {
        Edge* const begin = edges.data() + first[c];
        Edge* const end = edges.data() + first[c + 1];
        std::sort(begin, end, [](const Edge& a, const Edge& b) { return a.other < b.other; });
        for (Edge* run = begin; run != end;) {
            Edge* stop = run + 1;
            while (stop != end && stop->other == run->other) ++stop;
            if (stop - run == 2) {
                across_[static_cast<size_t>(run[0].slot)] = run[1].slot / 3;
                across_[static_cast<size_t>(run[1].slot)] = run[0].slot / 3;
            }
            run = stop;
        }
    }
}

}  // namespace meru::csgworker
