#include "meru/csgworker/openedges.h"

#include <algorithm>

#include "meru/csgworker/cracks.h"
#include "meru/csgworker/edgestops.h"
#include "meru/csgworker/smallsort.h"

namespace meru::csgworker {

namespace {

// A point ends a few edges, sorted by a network; a fan's corner ends more, tallied.
constexpr size_t kFew = kSortFewMax;

// Per other end, the number of edges between the two in the low half and of those running in in
// the high half; an edge matched once each way tallies kOnceEachWay.
constexpr uint64_t kOnceEachWay = 2 + (uint64_t{1} << 32);

}  // namespace

void OpenEdges::find(const std::vector<Face>& faces, Poller* poller, std::vector<std::pair<int, int>>& open,
                     std::vector<int8_t>& runs) {
    scatter(faces);
    const size_t pointCount = first_.size() - 2;
    open.clear();
    runs.clear();
    // At most one open edge for each directed one: the arrays are never moved as they grow.
    open.reserve(first_.back());
    runs.reserve(first_.back());
    for (const uint32_t* at = lowerEnds_.get(); at != lowerEnds_.get() + listed_; ++at) {
        const uint32_t lo = *at;
        if (poller) poller->tick(1024);
        uint32_t* const begin = upper_.get() + first_[lo + 1];
        const size_t n = first_[lo + 2] - first_[lo + 1];
        if (n == 1) {  // an edge on its own: open, such as most sides of a cut's pieces
            open.emplace_back(static_cast<int>(lo), static_cast<int>(*begin >> 1));
            runs.push_back(RunOf(1, *begin & 1));
        } else if (n == 2) {
            fewOf<2>(static_cast<int>(lo), begin, n, open, runs);
        } else if (n <= 4) {
            fewOf<4>(static_cast<int>(lo), begin, n, open, runs);
        } else if (n <= 8) {
            fewOf<8>(static_cast<int>(lo), begin, n, open, runs);
        } else if (n <= kFew) {
            fewOf<kFew>(static_cast<int>(lo), begin, n, open, runs);
        } else {
            tallied(static_cast<int>(lo), begin, begin + n, pointCount, open, runs);
        }
    }
}

// The directed edges grouped by their lower end (a counting sort, each point's edges put from its
// group's end down, which leaves first_ at the groups' starts): each higher end, twice and one more
// where the edge runs downwards. Point lo's edges are then upper_[first_[lo + 1], first_[lo + 2]).
void OpenEdges::scatter(const std::vector<Face>& faces) {
    const size_t pointCount = first_.size() - 2;
    // The points with edges are listed as the counts are summed: half the points have none, and a
    // branch on each would go wrong about as often as not.
    uint32_t* const lowerEnds = lowerEnds_.atLeast(pointCount + 1);
    size_t listed = 0;
    for (size_t i = 1; i <= pointCount; ++i) {
        lowerEnds[listed] = static_cast<uint32_t>(i - 1);
        listed += first_[i] != 0;
        first_[i] += first_[i - 1];
    }
    listed_ = listed;
    const size_t total = first_[pointCount];
    first_[pointCount + 1] = static_cast<uint32_t>(total);
    // Room for a whole network's values read from the last group: kFew more, set.
    uint32_t* const upper = upper_.atLeast(total + kFew);
    uint32_t* const first = first_.data() + 1;
    for (const Face& f : faces)
        for (size_t k = 0; k < 3; ++k) {
            // The ends swapped by bits where the edge runs downwards: a compiler would branch.
            const auto a = static_cast<uint32_t>(f[k]), b = static_cast<uint32_t>(f[(k + 1) % 3]);
            const uint32_t down = a > b, swap = (a ^ b) & (0u - down);
            upper[--first[a ^ swap]] = 2 * (b ^ swap) + down;
        }
    std::fill(upper + total, upper + total + kFew, 0);
}

// A point's few edges (2 to N), put in order by a network for N.
template <size_t N>
void OpenEdges::fewOf(int lo, const uint32_t* begin, size_t n, std::vector<std::pair<int, int>>& open,
                      std::vector<int8_t>& runs) {
    // The values from n on are the largest, which no edge has (a point's index is below 2^31 - 1):
    // they stay at the end, and a run of one higher end stops before them.
    std::array<uint32_t, N + 2> v;
    for (size_t k = 0; k < N; ++k) v[k] = begin[k] | (0u - static_cast<uint32_t>(k >= n));
    v[N] = v[N + 1] = ~0u;
    SortFew<N>(v);
    for (size_t i = 0; i < n;) {
        const uint32_t x = v[i];
        // Mostly the edge once each way and no more: 2 hi, 2 hi + 1.
        if ((x & 1) == 0 && v[i + 1] == x + 1 && v[i + 2] >> 1 != x >> 1) {
            i += 2;
            continue;
        }
        const uint32_t hi = x >> 1;
        uint32_t sides = 0, down = 0;
        for (; v[i] >> 1 == hi; ++i) {
            ++sides;
            down += v[i] & 1;
        }
        open.emplace_back(lo, static_cast<int>(hi));
        runs.push_back(RunOf(sides, down));
    }
}

// A fan's corner ends many: each higher end's edges are tallied (the sides in the low half, the
// downward ones in the high half), then read and cleared in a second pass; the few open ones are
// put in order.
void OpenEdges::tallied(int lo, const uint32_t* begin, const uint32_t* end, size_t pointCount,
                        std::vector<std::pair<int, int>>& open, std::vector<int8_t>& runs) {
    if (tally_.size() != pointCount) tally_.assign(pointCount, 0);
    for (const uint32_t* i = begin; i != end; ++i) tally_[*i >> 1] += 1 + (static_cast<uint64_t>(*i & 1) << 32);
    // The open ones as (higher end, run), put in order.
    std::vector<std::pair<uint32_t, int8_t>>& few = fanOpen_;
    few.clear();
    for (const uint32_t* i = begin; i != end; ++i) {
        const uint32_t hi = *i >> 1;
        const uint64_t tally = tally_[hi];
        if (tally == 0) continue;  // read already
        tally_[hi] = 0;
        if (tally != kOnceEachWay)
            few.emplace_back(hi, RunOf(static_cast<uint32_t>(tally), static_cast<uint32_t>(tally >> 32)));
    }
    std::sort(few.begin(), few.end());
    for (const auto& [hi, run] : few) {
        open.emplace_back(lo, static_cast<int>(hi));
        runs.push_back(run);
    }
}

size_t OpenEdges::mark(const std::vector<Face>& faces, size_t pointCount, Poller* poller, std::vector<int>& ends) {
    // Per point, a mix of each neighbour's index added for an edge running out to it and taken off
    // for one running in: where every edge is matched by one running the other way, the balance is
    // 0; where it is not, the point ends an open edge. A face's corner has one side running out, to
    // the next corner, and one running in, from the one before: both go in at once. An edge from a
    // point to itself is open at once.
    balance_.assign(pointCount, 0);
    for (const Face& f : faces) {
        const std::array<uint64_t, 3> mixed{MixIndex(f[0]), MixIndex(f[1]), MixIndex(f[2])};
        for (size_t k = 0; k < 3; ++k) {
            const size_t next = (k + 1) % 3, before = (k + 2) % 3;
            const auto a = static_cast<size_t>(f[k]);
            if (f[k] == f[next]) ends[a] = 0;
            balance_[a] += mixed[next] - mixed[before];
        }
    }
    size_t marked = 0;
    for (size_t p = 0; p < pointCount; ++p) {
        if (poller) poller->tick(1024);
        if (balance_[p] != 0) ends[p] = 0;
        marked += ends[p] == 0;
    }
    if (marked == pointCount) return marked;
    // A balance of 0 is taken for every edge matched as often one way as the other (a sum of mixes
    // that comes to 0 by chance is not looked for). It also comes from edges matched twice or more
    // each way: an edge used more than once the same way is open, and its ends with it.
    const auto markEnd = [&](size_t p) {
        marked += ends[p] < 0;
        ends[p] = 0;
    };
    repeated(faces, pointCount - marked, ends, markEnd);
    return marked;
}

// Calls twice(a) and twice(b) for every edge a to b that more than one face runs along, of those
// with an end not yet marked 0 (`unmarked` points), once for each use after the first. A face is
// passed over after one look at its corners' marks together. The edges are kept in an
// open-addressing table that doubles when it gets half full.
template <class Twice>
void OpenEdges::repeated(const std::vector<Face>& faces, size_t unmarked, const std::vector<int>& ends, Twice&& twice) {
    // A point is mostly the end of some six edges each way.
    size_t size = 64;
    while (size < 2 * std::min(3 * faces.size(), 12 * unmarked)) size *= 2;
    edges_.assign(size, 0);
    size_t held = 0;
    for (const Face& f : faces) {
        // The marks are 0 or -1: a corner is not marked where their bits together are.
        const std::array<int, 3> marks{ends[static_cast<size_t>(f[0])], ends[static_cast<size_t>(f[1])],
                                       ends[static_cast<size_t>(f[2])]};
        if ((marks[0] | marks[1] | marks[2]) == 0) continue;
        for (size_t k = 0; k < 3; ++k) {
            const size_t next = (k + 1) % 3;
            if ((marks[k] | marks[next]) == 0) continue;
            const auto a = static_cast<size_t>(f[k]), b = static_cast<size_t>(f[next]);
            if (!addEdge(uint64_t{1} << 63 | uint64_t{a} << 32 | b)) {
                twice(a);
                twice(b);
            } else if (2 * ++held > edges_.size()) {
                growEdges();
            }
        }
    }
}

// False where the edge (its key, never 0) is in the table already.
bool OpenEdges::addEdge(uint64_t key) {
    const size_t mask = edges_.size() - 1;
    for (size_t at = (key * 0x9e3779b97f4a7c15ull) >> 32 & mask;; at = (at + 1) & mask) {
        if (edges_[at] == key) return false;
        if (edges_[at] != 0) continue;
        edges_[at] = key;
        return true;
    }
}

void OpenEdges::growEdges() {
    std::vector<uint64_t> held = std::move(edges_);
    edges_.assign(2 * held.size(), 0);
    for (const uint64_t key : held)
        if (key != 0) addEdge(key);
}

}  // namespace meru::csgworker
