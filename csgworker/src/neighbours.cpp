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

bool Neighbours::SameCorner(const Corner& a, const Corner& b) const {
    const CCSGTriangle& s = *fragments_[static_cast<size_t>(a.fragment)];
    const CCSGTriangle& t = *fragments_[static_cast<size_t>(b.fragment)];
    if (s.operand != t.operand) return false;
    const CCSGPoint& p = s.V[a.index];
    const CCSGPoint& q = t.V[b.index];
    if (p.x == q.x && p.y == q.y && p.z == q.z) return true;
    Cell x{}, y{};
    return CellOf(p, x) && CellOf(q, y) && x == y;
}

void Neighbours::Add(const CCSGTriangle& t, size_t fragment) {
    Cell cell[3];
    for (int k = 0; k < 3; ++k)
        if (!CellOf(t.V[k], cell[k])) return;
    for (int k = 0; k < 3; ++k) corners_.push_back({hashOf(cell[k], t.operand), static_cast<int>(fragment), k});
}

// The corners get their numbers in the order the fragments list them, through a table of the cells
// met so far (open addressing on the cell's hash, at most half full: it doubles as the corners come);
// each corner's fragments follow in that order.
void Neighbours::NumberCorners() {
    struct Slot {
        unsigned check = 0;  // the hash's high half
        int corner = -1;
    };
    // Most corners are shared by several fragments: the table starts at half the entries.
    size_t size = 16;
    while (size < corners_.size() / 2) size *= 2;
    Array<Slot> table(size);
    auto place = [&](unsigned long long hash, int corner) {
        size_t at = static_cast<size_t>(hash) & (size - 1);
        while (table[at].corner >= 0) at = (at + 1) & (size - 1);
        table[at] = {static_cast<unsigned>(hash >> 32), corner};
    };
    Array<int> cornerOf(corners_.size()), firstOf;  // per corner, its first entry
    firstOf.reserve(corners_.size() / 4);
    for (size_t e = 0; e < corners_.size(); ++e) {
        const Corner& c = corners_[e];
        const auto check = static_cast<unsigned>(c.hash >> 32);
        size_t at = static_cast<size_t>(c.hash) & (size - 1);
        for (;; at = (at + 1) & (size - 1)) {
            const Slot& slot = table[at];
            if (slot.corner < 0) break;
            if (slot.check == check &&
                SameCorner(corners_[static_cast<size_t>(firstOf[static_cast<size_t>(slot.corner)])], c))
                break;
        }
        int corner = table[at].corner;
        if (corner < 0) {
            corner = static_cast<int>(firstOf.size());
            firstOf.push_back(static_cast<int>(e));
            if (2 * firstOf.size() > size) {
                size *= 2;
                table.assign(size, Slot{});
                for (size_t k = 0; k < firstOf.size(); ++k)
                    place(corners_[static_cast<size_t>(firstOf[k])].hash, static_cast<int>(k));
            } else {
                place(c.hash, corner);
            }
        }
        cornerOf[e] = corner;
        cornerId_[static_cast<size_t>(c.fragment) * 3 + static_cast<size_t>(c.index)] = corner;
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

// Each edge is listed at its lower corner with its other corner; at each corner, the entries of one
// other corner are counted: an edge of exactly two fragments links them, and copies of one edge
// link nothing.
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
    // Per other corner: the lower corner that counts it now, how often it came, its first two slots.
    struct Tally {
        int at = -1, count = 0, slot[2] = {0, 0};
    };
    Array<Tally> tally(corners);
    for (size_t c = 0; c < corners; ++c) {
        const Edge* const begin = edges.data() + first[c];
        const Edge* const end = edges.data() + first[c + 1];
        for (const Edge* e = begin; e != end; ++e) {
            Tally& t = tally[static_cast<size_t>(e->other)];
            if (t.at != static_cast<int>(c)) t = {static_cast<int>(c), 0, {0, 0}};
            if (t.count < 2) t.slot[t.count] = e->slot;
            ++t.count;
        }
        for (const Edge* e = begin; e != end; ++e) {
            Tally& t = tally[static_cast<size_t>(e->other)];
            if (t.count != 2) continue;
            across_[static_cast<size_t>(t.slot[0])] = t.slot[1] / 3;
            across_[static_cast<size_t>(t.slot[1])] = t.slot[0] / 3;
            t.count = 0;  // linked once
        }
    }
}

}  // namespace meru::csgworker
