#include "meru/csgworker/openends.h"

#include <cstdint>
#include <vector>

#include "meru/csgworker/edgestops.h"

namespace meru::csgworker {

namespace {

// An edge's use from a to b, as one number.
uint64_t directed(size_t a, size_t b) { return uint64_t{a} << 32 | b; }

// Per point: the balance of its edges out and in (each neighbour's mix added for an edge running
// out to it, taken off for one running in: 0 where every edge is matched by one running the other
// way), and two sets of the edges running up from it (to a higher index), a bit for a few of the
// higher ends each: the bits seen, and those seen twice. An edge used twice the same way with an end
// that balances is used twice the other way as well, so only the edges running up need looking at;
// they are kept beside the balance, which the same pass reads and writes, and only those whose bit
// was seen twice (mostly the edges of a fan's corner, which share the bits) are then gathered and
// counted, where a table of all the edges would take many times the cache for a pass that mostly
// finds nothing.
struct Point {
    uint64_t balance = 0;
    uint64_t seen = 0, twice = 0;
};

// The bit of an edge running up to a point, from the point's mix.
uint64_t bitOf(uint64_t mixed) { return uint64_t{1} << (mixed >> 58); }

// The edges (never 0) that are among `edges` more than once, found through an open-addressing table.
std::vector<uint64_t> twiceAmong(const std::vector<uint64_t>& edges) {
    size_t size = 16;
    while (size < 2 * edges.size()) size *= 2;
    std::vector<uint64_t> table(size, 0);
    std::vector<uint64_t> twice;
    for (const uint64_t edge : edges)
        for (size_t at = (edge * 0x9e3779b97f4a7c15ull) >> 32 & (size - 1);; at = (at + 1) & (size - 1)) {
            if (table[at] == 0) {
                table[at] = edge;
                break;
            }
            if (table[at] != edge) continue;
            twice.push_back(edge);
            break;
        }
    return twice;
}

}  // namespace

OpenEnds MarkOpenEnds(const std::vector<std::array<int, 3>>& faces, size_t pointCount) {
    OpenEnds ends;
    ends.of.assign(pointCount, -1);
    std::vector<Point> points(pointCount);
    for (const auto& f : faces) {
        const std::array<uint64_t, 3> mixed{MixIndex(f[0]), MixIndex(f[1]), MixIndex(f[2])};
        for (size_t k = 0; k < 3; ++k) {
            const size_t next = (k + 1) % 3;
            const auto a = static_cast<size_t>(f[k]), b = static_cast<size_t>(f[next]);
            if (a == b) ends.of[a] = 0;
            Point& from = points[a];
            from.balance += mixed[next];
            points[b].balance -= mixed[k];
            // Without a branch: which way an edge runs is not foreseen.
            const uint64_t bit = a < b ? bitOf(mixed[next]) : 0;
            from.twice |= from.seen & bit;
            from.seen |= bit;
        }
    }
    // The edges running up whose bit was seen twice, counted.
    std::vector<uint64_t> maybe;
    for (const auto& f : faces)
        for (size_t k = 0; k < 3; ++k) {
            const auto a = static_cast<size_t>(f[k]), b = static_cast<size_t>(f[(k + 1) % 3]);
            if ((a < b) & ((points[a].twice & bitOf(MixIndex(static_cast<int>(b)))) != 0))
                maybe.push_back(directed(a, b));
        }
    for (const uint64_t edge : twiceAmong(maybe)) {
        ends.of[edge >> 32] = 0;
        ends.of[edge & 0xffffffffu] = 0;
    }
    for (size_t p = 0; p < pointCount; ++p) {
        if (points[p].balance != 0) ends.of[p] = 0;
        ends.count += ends.of[p] == 0;
    }
    return ends;
}

}  // namespace meru::csgworker
