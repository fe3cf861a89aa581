#include "meru/csgworker/openends.h"

#include <algorithm>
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

// The pairs of points (the lower index in the high half) run up more than once among the uses
// running up, `up`, found through an open-addressing table, with their uses counted there and among
// those running down, `down`.
std::vector<RepeatedEdge> runUpTwice(const std::vector<uint64_t>& up, const std::vector<uint64_t>& down) {
    size_t size = 16;
    while (size < 2 * up.size()) size *= 2;
    std::vector<uint64_t> table(size, 0);  // a pair is never 0: its higher index is above 0
    std::vector<uint64_t> again;           // each use after a pair's first
    for (const uint64_t pair : up) {
        size_t at = (pair * 0x9e3779b97f4a7c15ull) >> 32 & (size - 1);
        while (table[at] != 0 && table[at] != pair) at = (at + 1) & (size - 1);
        if (table[at] == pair) again.push_back(pair);
        table[at] = pair;
    }
    std::sort(again.begin(), again.end());
    std::vector<RepeatedEdge> twice;
    for (size_t i = 0; i < again.size(); ++i) {
        if (i > 0 && again[i] == again[i - 1]) {
            ++twice.back().up;
            continue;
        }
        twice.push_back({static_cast<int>(again[i] >> 32), static_cast<int>(again[i] & 0xffffffffu), 2, 0});
    }
    if (twice.empty()) return twice;
    const auto pairOf = [](const RepeatedEdge& e) { return uint64_t(uint32_t(e.lower)) << 32 | uint32_t(e.higher); };
    for (const uint64_t pair : down) {
        const auto at = std::lower_bound(twice.begin(), twice.end(), pair,
                                         [&](const RepeatedEdge& e, uint64_t p) { return pairOf(e) < p; });
        if (at != twice.end() && pairOf(*at) == pair) ++at->down;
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
    // The uses, either way, of the pairs whose bit was seen twice at their lower end, counted.
    std::vector<uint64_t> maybe[2];  // running up, running down
    for (const auto& f : faces) {
        const std::array<uint64_t, 3> mixed{MixIndex(f[0]), MixIndex(f[1]), MixIndex(f[2])};
        for (size_t k = 0; k < 3; ++k) {
            const size_t next = (k + 1) % 3;
            const auto a = static_cast<size_t>(f[k]), b = static_cast<size_t>(f[next]);
            const bool down = a > b;
            const size_t lower = down ? b : a, higher = down ? a : b;
            if ((lower < higher) & ((points[lower].twice & bitOf(down ? mixed[k] : mixed[next])) != 0))
                maybe[down].push_back(uint64_t{lower} << 32 | higher);
        }
    }
    ends.repeated = runUpTwice(maybe[0], maybe[1]);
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
