#include "meru/csgworker/openends.h"

#include <cstdint>
#include <vector>

#include "meru/csgworker/edgestops.h"

namespace meru::csgworker {

namespace {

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

// The uses of each pair of points among `uses` (as useOf: the lower index, the higher one and a
// last bit set for a use running down), counted in an open-addressing table; those run up more
// than once.
std::vector<RepeatedEdge> runUpTwice(const std::vector<uint64_t>& uses) {
    struct Slot {
        uint64_t pair = 0;  // never 0 itself: the higher index is above 0
        int up = 0, down = 0;
    };
    size_t size = 16;
    while (size < 2 * uses.size()) size *= 2;
    std::vector<Slot> table(size);
    for (const uint64_t use : uses) {
        const uint64_t pair = use >> 1;
        size_t at = (pair * 0x9e3779b97f4a7c15ull) >> 32 & (size - 1);
        while (table[at].pair != 0 && table[at].pair != pair) at = (at + 1) & (size - 1);
        table[at].pair = pair;
        (use & 1 ? table[at].down : table[at].up) += 1;
    }
    std::vector<RepeatedEdge> twice;
    for (const Slot& s : table)
        if (s.up > 1)
            twice.push_back({static_cast<int>(s.pair >> 32), static_cast<int>(s.pair & 0xffffffffu), s.up, s.down});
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
    // The uses, either way, of the pairs whose bit was seen twice at their lower end, counted.
    std::vector<uint64_t> maybe;
    for (const auto& f : faces) {
        const std::array<uint64_t, 3> mixed{MixIndex(f[0]), MixIndex(f[1]), MixIndex(f[2])};
        for (size_t k = 0; k < 3; ++k) {
            const size_t next = (k + 1) % 3;
            const auto a = static_cast<size_t>(f[k]), b = static_cast<size_t>(f[next]);
            const bool down = a > b;
            const size_t lower = down ? b : a, higher = down ? a : b;
            if ((lower < higher) & ((points[lower].twice & bitOf(down ? mixed[k] : mixed[next])) != 0))
                maybe.push_back(uint64_t{lower} << 33 | uint64_t{higher} << 1 | down);
        }
    }
    ends.repeated = runUpTwice(maybe);
    for (const RepeatedEdge& e : ends.repeated) {
        ends.of[static_cast<size_t>(e.lower)] = 0;
        ends.of[static_cast<size_t>(e.higher)] = 0;
    }
    for (size_t p = 0; p < pointCount; ++p) {
        if (points[p].balance != 0) ends.of[p] = 0;
        ends.count += ends.of[p] == 0;
    }
    return ends;
}

}  // namespace meru::csgworker
