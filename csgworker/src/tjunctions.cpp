#include "meru/csgworker/tjunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

#include "meru/csgworker/closegaps.h"
#include "meru/csgworker/cracks.h"
#include "meru/csgworker/edgestops.h"
#include "meru/csgworker/openends.h"

namespace meru::csgworker {

namespace {

constexpr double kSmallestTolerance = 1e-12;

using Corners = std::array<int, 3>;

struct Indexed {
    std::vector<CCSGPoint> points;
    std::vector<Corners> faces;
};

// An open-addressing table from a point's coordinates to its index among the distinct points.
class PointIndex {
public:
    // Room for `expected` points; the table doubles when it gets half full.
    explicit PointIndex(size_t expected) { resize(expected); }
    // The index of p, which is added as points.size() when it is new.
    int find(const CCSGPoint& p, std::vector<CCSGPoint>& points) {
        for (size_t at = hash(p) & mask_;; at = (at + 1) & mask_) {
            int& slot = slots_[at];
            if (slot < 0) {
                slot = static_cast<int>(points.size());
                points.push_back(p);
                if (2 * points.size() > slots_.size()) rehash(points);
                return static_cast<int>(points.size() - 1);
            }
            if (points[static_cast<size_t>(slot)] == p) return slot;
        }
    }

private:
    static uint64_t bits(double v) {
        v += 0.0;  // -0 and +0 are one coordinate
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }
    static size_t hash(const CCSGPoint& p) {
        uint64_t h = bits(p.x) * 0x9e3779b97f4a7c15ull;
        h = (h ^ (h >> 29) ^ bits(p.y)) * 0xbf58476d1ce4e5b9ull;
        h = (h ^ (h >> 31) ^ bits(p.z)) * 0x94d049bb133111ebull;
        return static_cast<size_t>(h ^ (h >> 32));
    }
    void resize(size_t expected) {
        size_t size = 16;
        while (size < 2 * expected) size *= 2;
        slots_.assign(size, -1);
        mask_ = size - 1;
    }
    void rehash(const std::vector<CCSGPoint>& points) {
        resize(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            size_t at = hash(points[i]) & mask_;
            while (slots_[at] >= 0) at = (at + 1) & mask_;
            slots_[at] = static_cast<int>(i);
        }
    }
    std::vector<int> slots_;
    size_t mask_ = 0;
};

// The distinct points of the triangles in the order they first appear, each corner an index into
// them.
Indexed indexCorners(const std::vector<const CCSGPoint*>& triangles, Poller* poller) {
    Indexed m;
    // The Boolean's pieces share most corners: about one and a half distinct points per triangle.
    PointIndex index(3 * triangles.size() / 2);
    m.points.reserve(3 * triangles.size());
    m.faces.reserve(triangles.size());
    for (const CCSGPoint* v : triangles) {
        if (poller) poller->tick(1024);
        m.faces.push_back({index.find(v[0], m.points), index.find(v[1], m.points), index.find(v[2], m.points)});
    }
    return m;
}

// The edges not matched one to one by an edge running the other way, each once as (lower index,
// higher index), ascending. Only these can hold a junction or end at a point made twice. The
// arrays are kept for the next search.
class OpenEdges {
public:
    // The faces' edges are counted by their lower end as the faces are made (after startCount, one
    // count per face), then found among them.
    void startCount(size_t pointCount) { first_.assign(pointCount + 1, 0); }
    void count(const Corners& f) {
        for (size_t k = 0; k < 3; ++k) ++first_[static_cast<size_t>(std::min(f[k], f[(k + 1) % 3])) + 1];
    }
    // runs: per open edge, how the faces use it (RunOf).
    void find(const std::vector<Corners>& faces, Poller* poller, std::vector<std::pair<int, int>>& open,
              std::vector<int8_t>& runs) {
        // The directed edges grouped by their lower end (a counting sort): each higher end, twice
        // and one more where the edge runs downwards.
        const size_t pointCount = first_.size() - 1;
        for (size_t i = 1; i < first_.size(); ++i) first_[i] += first_[i - 1];
        fill_.assign(first_.begin(), first_.end() - 1);
        upper_.resize(first_.back());
        for (const Corners& f : faces)
            for (size_t k = 0; k < 3; ++k) {
                const int a = f[k], b = f[(k + 1) % 3];
                upper_[fill_[static_cast<size_t>(std::min(a, b))]++] =
                    2 * static_cast<uint32_t>(std::max(a, b)) + (a > b);
            }
        open.clear();
        runs.clear();
        for (size_t lo = 0; lo < pointCount; ++lo) {
            if (poller) poller->tick(1024);
            uint32_t* const begin = upper_.data() + first_[lo];
            uint32_t* const end = upper_.data() + first_[lo + 1];
            if (end - begin > kFew) {
                tallied(static_cast<int>(lo), begin, end, pointCount, open, runs);
                continue;
            }
            if (end - begin == 1) {  // an edge on its own: open, such as most sides of a cut's pieces
                open.emplace_back(static_cast<int>(lo), static_cast<int>(*begin >> 1));
                runs.push_back(RunOf(1, *begin & 1));
                continue;
            }
            sortFew(begin, end);
            for (const uint32_t* i = begin; i != end;) {
                // Mostly the edge once each way and no more: 2 hi, 2 hi + 1.
                if (end - i >= 2 && (i[0] & 1) == 0 && i[1] == i[0] + 1 && (end - i == 2 || i[2] != i[1])) {
                    i += 2;
                    continue;
                }
                const uint32_t hi = *i >> 1;
                uint32_t sides = 0, down = 0;
                for (; i != end && *i >> 1 == hi; ++i) {
                    ++sides;
                    down += *i & 1;
                }
                if (sides == 2 && down == 1) continue;
                open.emplace_back(static_cast<int>(lo), static_cast<int>(hi));
                runs.push_back(RunOf(sides, down));
            }
        }
    }

    // Sets ends[p] to 0 for every point p that ends an edge the search above would find open; leaves
    // the others (-1) as they are. Returns the number of points marked.
    size_t mark(const std::vector<Corners>& faces, size_t pointCount, Poller* poller, std::vector<int>& ends) {
        // Per point, a mix of each neighbour's index added for an edge running out to it and taken
        // off for one running in: where every edge is matched by one running the other way, the
        // balance is 0; where it is not, the point ends an open edge. An edge from a point to itself
        // is open at once.
        balance_.assign(pointCount, 0);
        for (const Corners& f : faces) {
            const std::array<uint64_t, 3> mixed{MixIndex(f[0]), MixIndex(f[1]), MixIndex(f[2])};
            for (size_t k = 0; k < 3; ++k) {
                const size_t next = (k + 1) % 3;
                const auto a = static_cast<size_t>(f[k]), b = static_cast<size_t>(f[next]);
                if (a == b) ends[a] = 0;
                balance_[a] += mixed[next];
                balance_[b] -= mixed[k];
            }
        }
        size_t marked = 0;
        for (size_t p = 0; p < pointCount; ++p) {
            if (poller) poller->tick(1024);
            if (balance_[p] != 0) ends[p] = 0;
            marked += ends[p] == 0;
        }
        if (marked == pointCount) return marked;
        // A balance of 0 is taken for every edge matched as often one way as the other (a sum of
        // mixes that comes to 0 by chance is not looked for). It also comes from edges matched twice
        // or more each way: an edge used more than once the same way is open, and its ends with it.
        const auto markEnd = [&](size_t p) {
            marked += ends[p] < 0;
            ends[p] = 0;
        };
        repeated(faces, pointCount - marked, ends, markEnd);
        return marked;
    }

private:
    // Calls twice(a) and twice(b) for every edge a to b that more than one face runs along, of those
    // with an end not yet marked 0 (`unmarked` points), once for each use after the first. The
    // edges are kept in an open-addressing table that doubles when it gets half full.
    template <class Twice>
    void repeated(const std::vector<Corners>& faces, size_t unmarked, const std::vector<int>& ends, Twice&& twice) {
        // A point is mostly the end of some six edges each way.
        size_t size = 64;
        while (size < 2 * std::min(3 * faces.size(), 12 * unmarked)) size *= 2;
        edges_.assign(size, 0);
        size_t held = 0;
        for (const Corners& f : faces)
            for (size_t k = 0; k < 3; ++k) {
                const auto a = static_cast<size_t>(f[k]), b = static_cast<size_t>(f[(k + 1) % 3]);
                if (ends[a] >= 0 && ends[b] >= 0) continue;
                if (!addEdge(uint64_t{1} << 63 | uint64_t{a} << 32 | b)) {
                    twice(a);
                    twice(b);
                } else if (2 * ++held > edges_.size()) {
                    growEdges();
                }
            }
    }
    // False where the edge (its key, never 0) is in the table already.
    bool addEdge(uint64_t key) {
        const size_t mask = edges_.size() - 1;
        for (size_t at = (key * 0x9e3779b97f4a7c15ull) >> 32 & mask;; at = (at + 1) & mask) {
            if (edges_[at] == key) return false;
            if (edges_[at] != 0) continue;
            edges_[at] = key;
            return true;
        }
    }
    void growEdges() {
        std::vector<uint64_t> held = std::move(edges_);
        edges_.assign(2 * held.size(), 0);
        for (const uint64_t key : held)
            if (key != 0) addEdge(key);
    }
    // A point ends a few edges, sorted by insertion.
    static constexpr std::ptrdiff_t kFew = 16;
    static void sortFew(uint32_t* begin, uint32_t* end) {
        for (uint32_t* i = begin + (begin != end); i < end; ++i) {
            const uint32_t v = *i;
            uint32_t* j = i;
            for (; j != begin && j[-1] > v; --j) *j = j[-1];
            *j = v;
        }
    }
    // A fan's corner ends many: each higher end's edges are tallied (the sides in the low half, the
    // downward ones in the high half), then read and cleared in a second pass; the few open ones
    // are put in order.
    void tallied(int lo, const uint32_t* begin, const uint32_t* end, size_t pointCount,
                 std::vector<std::pair<int, int>>& open, std::vector<int8_t>& runs) {
        tally(begin, end, pointCount);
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
    // Per other end, the number of edges between the two in the low half and of those running in in
    // the high half; an edge matched once each way tallies kOnceEachWay.
    static constexpr uint64_t kOnceEachWay = 2 + (uint64_t{1} << 32);
    void tally(const uint32_t* begin, const uint32_t* end, size_t pointCount) {
        if (tally_.size() != pointCount) tally_.assign(pointCount, 0);
        for (const uint32_t* i = begin; i != end; ++i) tally_[*i >> 1] += 1 + (static_cast<uint64_t>(*i & 1) << 32);
    }
    std::vector<uint64_t> tally_;  // zero between the fans
    std::vector<std::pair<uint32_t, int8_t>> fanOpen_;
    std::vector<uint64_t> balance_, edges_;
    std::vector<uint32_t> first_, fill_, upper_;
};

// The points marked 0 in `of` (the others -1), `count` of them: counted as they were marked, so
// that the arrays are made at their size in one pass.
Candidates candidatesOf(std::vector<int> of, size_t count, const std::vector<CCSGPoint>& points) {
    Candidates c;
    c.of = std::move(of);
    c.ids.resize(count);
    c.at.resize(count);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (c.of[i] != 0) continue;
        c.of[i] = static_cast<int>(k);
        c.ids[k] = static_cast<int>(i);
        c.at[k++] = points[i];
    }
    return c;
}

// The ends of the open edges, in the order of their indices.
Candidates endsOf(const std::vector<std::pair<int, int>>& open, const std::vector<CCSGPoint>& points) {
    std::vector<int> marks(points.size(), -1);
    size_t count = 0;
    for (const auto& [a, b] : open)
        for (const int end : {a, b}) {
            int& at = marks[static_cast<size_t>(end)];
            count += at < 0;
            at = 0;
        }
    return candidatesOf(std::move(marks), count, points);
}

// Cells of a uniform grid, some hundred tolerances wide, to find a point's near-duplicates: the
// tolerance is far below the spacing of the result's points, so a cell holds one point or two, and
// the reach around a point mostly stays in its cell. Only the latest point of each cell is kept in
// the table; the others are chained behind it.
class NearGrid {
public:
    static constexpr double kCellWidth = 256;  // in tolerances

    // A tolerance far out of range (a caller's 0, a denormal, an infinite one) still gives cells a
    // search can walk: the search then looks at more points, never at fewer.
    NearGrid(const std::vector<CCSGPoint>& points, double tol)
        : points_(points), inverse_(1 / (kCellWidth * tol > 1e-300 ? std::min(kCellWidth * tol, 1e300) : 1e-300)),
          reach_(tol > 0 ? std::min(2 * tol, 1e299) : 0) {
        size_t size = 16;
        while (2 * size < 3 * points.size()) size *= 2;
        slots_.assign(size, -1);
        mask_ = size - 1;
        next_.reserve(points.size());
        cells_.reserve(points.size());
    }
    // Calls visit(k) for every point k added so far that may lie within tol of p.
    template <class Visit>
    void near(const CCSGPoint& p, Visit&& visit) {
        const Cell lo = cellOf({p.x - reach_, p.y - reach_, p.z - reach_});
        const Cell hi = cellOf({p.x + reach_, p.y + reach_, p.z + reach_});
        if (same(lo, hi)) {  // mostly: the reach stays in p's cell
            searched_ = lo;
            searchedSlot_ = find(lo);
            for (int k = slots_[searchedSlot_]; k >= 0; k = next_[static_cast<size_t>(k)]) visit(k);
            return;
        }
        // p's own cell, for add: where the reach stays in one cell it is that one.
        searched_ = {lo[0] == hi[0] ? lo[0] : index(p.x), lo[1] == hi[1] ? lo[1] : index(p.y),
                     lo[2] == hi[2] ? lo[2] : index(p.z)};
        for (int64_t x = lo[0]; x <= hi[0]; ++x)
            for (int64_t y = lo[1]; y <= hi[1]; ++y)
                for (int64_t z = lo[2]; z <= hi[2]; ++z) {
                    const Cell cell{x, y, z};
                    const size_t slot = find(cell);
                    if (same(cell, searched_)) searchedSlot_ = slot;
                    for (int k = slots_[slot]; k >= 0; k = next_[static_cast<size_t>(k)]) visit(k);
                }
    }
    // Adds the next of the points (0, 1, ...), the one searched around last.
    void add() {
        const int k = static_cast<int>(next_.size());
        int& head = slots_[searchedSlot_];
        cells_.push_back(searched_);
        next_.push_back(head);
        head = k;
    }

private:
    using Cell = std::array<int64_t, 3>;
    // Clamped so that a far or non-finite coordinate still falls into some cell. Any rounding of the
    // product, and the cut towards 0 (the cell at 0 is twice as wide), keep the cells in the
    // coordinates' order, which is all the search needs. The cells are moved by half their width:
    // the round coordinates of a part (its faces at whole numbers) then lie in a cell's middle
    // rather than on its border, where every search around them would look at two cells.
    int64_t index(double v) const {
        constexpr double kLimit = 4.5e15;
        double c = v * inverse_ + 0.5;
        c = c >= -kLimit ? std::min(c, kLimit) : -kLimit;
        return static_cast<int64_t>(c);
    }
    Cell cellOf(const CCSGPoint& p) const { return {index(p.x), index(p.y), index(p.z)}; }
    // Compared as three numbers (the array's own comparison calls memcmp).
    static bool same(const Cell& a, const Cell& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }
    static size_t hash(const Cell& c) {
        const uint64_t h = ((static_cast<uint64_t>(c[0]) * 0x9e3779b97f4a7c15ull ^ static_cast<uint64_t>(c[1])) *
                                0xbf58476d1ce4e5b9ull ^
                            static_cast<uint64_t>(c[2])) *
                           0x94d049bb133111ebull;
        return static_cast<size_t>(h >> 29);
    }
    // The slot of cell c: the one holding it, or the empty one where it would go.
    size_t find(const Cell& c) const {
        for (size_t at = hash(c) & mask_;; at = (at + 1) & mask_) {
            const int k = slots_[at];
            if (k < 0 || same(cells_[static_cast<size_t>(k)], c)) return at;
        }
    }
    const std::vector<CCSGPoint>& points_;
    double inverse_, reach_;  // of the cells' width; the search's reach around a point
    std::vector<int> slots_;  // per slot, the latest point of its cell; -1 for an empty slot
    size_t mask_ = 0;
    std::vector<int> next_;    // per point, the point added before it to the same cell; -1 for none
    std::vector<Cell> cells_;  // per point added, its cell
    Cell searched_{};          // the cell of the point searched around last
    size_t searchedSlot_ = 0;  // and its slot, which stays until the point is added
};

// Maps each candidate to the first earlier candidate within the tolerance, if any; every other
// point to itself.
std::vector<int> joinNearPoints(const std::vector<CCSGPoint>& points, const Candidates& c, double tol, int& joined) {
    std::vector<int> to(points.size());
    for (size_t i = 0; i < points.size(); ++i) to[i] = static_cast<int>(i);
    NearGrid grid(c.at, tol);
    for (size_t n = 0; n < c.ids.size(); ++n) {
        const CCSGPoint& p = c.at[n];
        size_t first = n;
        grid.near(p, [&](int j) {
            const size_t k = static_cast<size_t>(j);
            if (k < first && (c.at[k] - p).Length() <= tol) first = k;
        });
        grid.add();
        if (first == n) continue;
        to[static_cast<size_t>(c.ids[n])] = to[static_cast<size_t>(c.ids[first])];
        ++joined;
    }
    return to;
}

// The faces at their corners joined (`to`), in place; the faces left without area go, the others are
// counted into openEdges where given. Per face left, from: its place before; moved: whether a corner
// of it was joined. Returns the number of faces that went.
int joinCorners(std::vector<Corners>& faces, const std::vector<int>& to, std::vector<int>& from,
                std::vector<char>& moved, OpenEdges* openEdges) {
    from.resize(faces.size());
    moved.resize(faces.size());
    size_t left = 0;
    for (size_t i = 0; i < faces.size(); ++i) {
        Corners f = faces[i];
        bool joined = false;
        for (int& c : f) {
            joined |= to[static_cast<size_t>(c)] != c;
            c = to[static_cast<size_t>(c)];
        }
        if (f[0] == f[1] || f[1] == f[2] || f[0] == f[2]) continue;
        faces[left] = f;
        from[left] = static_cast<int>(i);
        moved[left++] = joined;
        if (openEdges) openEdges->count(f);
    }
    const size_t gone = faces.size() - left;
    faces.resize(left);
    from.resize(left);
    moved.resize(left);
    return static_cast<int>(gone);
}

// The stops of each side of triangle f, from corner k to corner k + 1 (empty ranges where a side
// is not cut).
using Sides = std::array<std::pair<const int*, const int*>, 3>;
Sides sidesOf(const Corners& f, const EdgeStops& stops) {
    Sides sides;
    for (size_t k = 0; k < 3; ++k) sides[k] = stops.of(f[k], f[(k + 1) % 3]);
    return sides;
}

// The corners of triangle f's boundary from corner k up to (not including) corner k + 1.
void appendSide(const Corners& f, size_t k, const Sides& sides, std::vector<int>& ring) {
    const int a = f[k], b = f[(k + 1) % 3];
    ring.push_back(a);
    const auto [begin, end] = sides[k];
    if (a < b)
        ring.insert(ring.end(), begin, end);
    else
        ring.insert(ring.end(), std::reverse_iterator(end), std::reverse_iterator(begin));
}

// A point within the tolerance of two sides next to their common corner is a stop on both: the ring
// runs out to the corner and back (x, corner, x), and the two faces over it would lie back to back.
// The spike is left out; the neighbours along it meet each other there.
void dropSpikes(std::vector<int>& ring) {
    size_t m = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        if (m >= 2 && ring[m - 2] == ring[i]) {
            --m;
            continue;
        }
        ring[m++] = ring[i];
    }
    ring.resize(m);
    while (ring.size() >= 3) {
        const size_t n = ring.size();
        if (ring[n - 2] == ring[0]) {
            ring.resize(n - 2);  // the spike at the last point
        } else if (ring[n - 1] == ring[1]) {
            ring.erase(ring.begin(), ring.begin() + 2);  // the spike at the first point
        } else {
            break;
        }
    }
}

// Triangle f with one side cut, from corner k to corner k + 1: a fan from the opposite corner over
// the side's stops. False when that corner is itself one of the stops (it lies within the
// tolerance of the side: a fan from it would give pieces with that corner twice).
bool fanOverSide(const Corners& f, size_t k, const Sides& sides, std::vector<Corners>& out) {
    const int a = f[k], b = f[(k + 1) % 3], apex = f[(k + 2) % 3];
    const auto [begin, end] = sides[k];
    if (std::find(begin, end, apex) != end) return false;
    int last = a;
    const auto piece = [&](int next) {
        out.push_back({apex, last, next});
        last = next;
    };
    if (a < b)
        for (const int* s = begin; s != end; ++s) piece(*s);
    else
        for (const int* s = end; s != begin;) piece(*--s);
    piece(b);
    return true;
}

// Triangle f with its sides cut at their stops: a fan from the corner opposite the only cut side,
// or, when more sides are cut or that corner is a stop as well, from the triangle's centroid, added
// to the points (a fan from a corner would give triangles without area along the cut sides that
// meet there). False where the pieces' boundary is not the cut sides' (spikes left out).
bool rebuild(const Corners& f, std::vector<CCSGPoint>& points, const Sides& sides, std::vector<Corners>& out,
             std::vector<int>& ring) {
    int cutSides = 0;
    size_t cutSide = 0;
    for (size_t k = 0; k < 3; ++k) {
        if (!sides[k].first) continue;
        ++cutSides;
        cutSide = k;
    }
    if (cutSides == 0) {
        out.push_back(f);
        return true;
    }
    if (cutSides == 1 && fanOverSide(f, cutSide, sides, out)) return true;
    ring.clear();
    for (size_t k = 0; k < 3; ++k) appendSide(f, k, sides, ring);
    const size_t whole = ring.size();
    dropSpikes(ring);
    if (ring.size() < 3) return false;
    auto point = [&](int i) { return points[static_cast<size_t>(i)]; };
    const int centre = static_cast<int>(points.size());
    points.push_back((point(f[0]) + point(f[1]) + point(f[2])) / 3.0);
    for (size_t i = 0; i < ring.size(); ++i) out.push_back({centre, ring[i], ring[(i + 1) % ring.size()]});
    return ring.size() == whole;
}

// Two pieces over the same three corners in opposite turns cover the same ground facing both ways
// and bound nothing. Where the apexes of a thin fan lie a little apart, the pieces cut at each
// other's apexes can make such a pair, whose sides are then used twice each way. Both go: each of
// their sides loses one use each way, so the rest is as closed as before. Only the pieces made anew
// are looked at, as they are made, and of them only those whose corners share a bit of a small
// table with another's: pairs are rare, and the table stays in the cache.
class BackToBack {
public:
    // For about `expected` faces in all: the table has some sixteen bits for each (few faces share a bit).
    explicit BackToBack(size_t expected) {
        while (shift_ > 32 && (size_t{1} << (64 - shift_)) < 16 * expected) --shift_;
        const size_t bits = size_t{1} << (64 - shift_);
        seen_.assign(bits / 64, 0);
        twice_.assign(bits / 64, 0);
        made_.reserve(expected);
    }
    // Face i of the result, made anew.
    void add(const Corners& f, size_t i) {
        const size_t b = bitOf(f);
        made_.push_back(uint64_t{b} << 32 | i);
        const uint64_t m = 1ull << (b & 63);
        if (seen_[b >> 6] & m) {
            twice_[b >> 6] |= m;
            any_ = true;
        }
        seen_[b >> 6] |= m;
    }
    // Takes the pairs out of out; returns their number.
    int drop(ClosedFaces& out) const;

private:
    // The corners' bit, whatever their order: of their sum and of their bits' sum without carries.
    size_t bitOf(const Corners& f) const {
        const auto sum = static_cast<uint32_t>(f[0]) + static_cast<uint32_t>(f[1]) + static_cast<uint32_t>(f[2]);
        const auto odd = static_cast<uint32_t>(f[0] ^ f[1] ^ f[2]);
        return static_cast<size_t>(((uint64_t{sum} << 32 | odd) * 0x9e3779b97f4a7c15ull) >> shift_);
    }
    int shift_ = 64 - 6;
    std::vector<uint64_t> seen_, twice_;
    // The pieces made anew, each with its bit in the high half and its place in the low one: read
    // again below rather than the faces.
    std::vector<uint64_t> made_;
    bool any_ = false;
};

int BackToBack::drop(ClosedFaces& out) const {
    if (!any_) return 0;
    // The pieces that may have a twin, each as one number that sorts them by their corners (the
    // lowest first, then the others ascending), then by whether they ran so, then by their place.
    using Piece = unsigned __int128;
    constexpr int kTurn = 31, kKey = 32;
    std::vector<Piece> maybe;
    for (const uint64_t piece : made_) {
        const size_t b = piece >> 32, i = piece & 0xffffffffu;
        if (!(twice_[b >> 6] >> (b & 63) & 1)) continue;
        const Corners& f = out.faces[i];
        const size_t low = f[0] < f[1] ? (f[0] < f[2] ? 0 : 2) : (f[1] < f[2] ? 1 : 2);
        const auto u = static_cast<uint32_t>(f[(low + 1) % 3]), v = static_cast<uint32_t>(f[(low + 2) % 3]);
        const Piece key = (Piece{static_cast<uint32_t>(f[low])} << 64) | (Piece{std::min(u, v)} << 32) | std::max(u, v);
        maybe.push_back(key << kKey | Piece{u < v} << kTurn | i);
    }
    std::sort(maybe.begin(), maybe.end());
    const auto keyOf = [](Piece p) { return p >> kKey; };
    const auto turnOf = [](Piece p) { return (p >> kTurn & 1) != 0; };
    const auto faceOf = [](Piece p) { return static_cast<size_t>(p & ((Piece{1} << kTurn) - 1)); };
    std::vector<char> gone;
    int pairs = 0;
    for (size_t run = 0; run < maybe.size();) {
        size_t end = run + 1;
        while (end < maybe.size() && keyOf(maybe[end]) == keyOf(maybe[run])) ++end;
        size_t forward = run;
        while (forward < end && !turnOf(maybe[forward])) ++forward;
        for (size_t k = 0; k < std::min(forward - run, end - forward); ++k) {
            if (gone.empty()) gone.assign(out.faces.size(), 0);
            gone[faceOf(maybe[run + k])] = gone[faceOf(maybe[forward + k])] = 1;
            ++pairs;
        }
        run = end;
    }
    if (pairs == 0) return 0;
    size_t to = 0;
    for (size_t i = 0; i < out.faces.size(); ++i) {
        if (gone[i]) continue;
        out.faces[to] = out.faces[i];
        out.kept[to++] = out.kept[i];
    }
    out.faces.resize(to);
    out.kept.resize(to);
    return pairs;
}

// Relative to the extent (the largest coordinate, whatever its sign), as the cuts' thinnest pieces
// are.
double toleranceOf(double extent) { return std::max(kSmallestTolerance, kJoinRelative * extent); }

}  // namespace

double JunctionTolerance(const std::vector<const CCSGPoint*>& triangles) {
    double extent = 0;
    for (const CCSGPoint* v : triangles)
        for (int k = 0; k < 3; ++k)
            extent = std::max({extent, std::fabs(v[k].x), std::fabs(v[k].y), std::fabs(v[k].z)});
    return toleranceOf(extent);
}

double JunctionTolerance(const std::vector<CCSGTriangle>& triangles) {
    std::vector<const CCSGPoint*> corners;
    corners.reserve(triangles.size());
    for (const CCSGTriangle& t : triangles) corners.push_back(t.V);
    return JunctionTolerance(corners);
}

namespace {

// JunctionTolerance of the triangles, from their distinct points: the same largest coordinate,
// from about half as many.
double pointsTolerance(const std::vector<CCSGPoint>& points) {
    double extent = 0;
    for (const CCSGPoint& p : points) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    return toleranceOf(extent);
}

// Whether point c is among the ends.
bool isEnd(const Candidates& ends, int c) { return ends.of[static_cast<size_t>(c)] >= 0; }

// The faces with a corner among `ends`, counted into openEdges; near: per face, whether it is one.
std::vector<Corners> facesAround(const std::vector<Corners>& faces, const Candidates& ends, OpenEdges& openEdges,
                                 std::vector<char>& near) {
    openEdges.startCount(ends.of.size());
    near.resize(faces.size());
    std::vector<Corners> around;
    for (size_t k = 0; k < faces.size(); ++k) {
        const Corners& f = faces[k];
        near[k] = isEnd(ends, f[0]) || isEnd(ends, f[1]) || isEnd(ends, f[2]);
        if (!near[k]) continue;
        around.emplace_back(f);
        openEdges.count(f);
    }
    return around;
}

// Takes out the open edges (and their runs) between two points not among `ends`, found open among
// the faces around the ends only for lack of their match among the faces away from them.
void dropMatched(const Candidates& ends, std::vector<std::pair<int, int>>& open, std::vector<int8_t>& runs) {
    size_t kept = 0;
    for (size_t e = 0; e < open.size(); ++e) {
        if (!isEnd(ends, open[e].first) && !isEnd(ends, open[e].second)) continue;
        open[kept] = open[e];
        runs[kept++] = runs[e];
    }
    open.resize(kept);
    runs.resize(kept);
}

// One round over the triangles' distinct points and faces; given: the ends of their open edges
// where the caller has marked them already (the first piece of a face made anew is then told by
// the face's place, MadeInPlaceOf).
JunctionStats closeIndexed(Indexed m, double tolerance, ClosedFaces& out, Poller* poller, OpenEnds* given = nullptr) {
    JunctionStats stats;
    out = {};
    // Only the ends of the open edges are needed here, not the edges.
    std::vector<Corners> faces = std::move(m.faces);
    OpenEdges openEdges;
    std::vector<int> marks;
    size_t marked = 0;
    if (given) {
        marks = std::move(given->of);
        marked = given->count;
    } else {
        marks.assign(m.points.size(), -1);
        marked = openEdges.mark(faces, m.points.size(), poller, marks);
    }
    auto unchanged = [&] {
        out.points = std::move(m.points);
        out.faces = std::move(faces);
        out.kept.resize(out.faces.size());
        for (size_t i = 0; i < out.kept.size(); ++i) out.kept[i] = static_cast<int>(i);
        return stats;
    };
    if (marked == 0) {
        stats.balanced = true;
        return unchanged();
    }

    Candidates ends = candidatesOf(std::move(marks), marked, m.points);
    std::vector<int> to = joinNearPoints(m.points, ends, tolerance, stats.joined);
    // The faces that stay; a face whose corners were joined is made anew even where no edge of it
    // is cut. The pass's arrays are let go as soon as they are done with, so that the later ones
    // take their memory rather than fresh pages.
    std::vector<int> from;
    std::vector<char> moved;
    // Where few points are marked (as in a second round), only the faces around them (`around`) are
    // searched for open edges: the joins move marked points only, onto marked ones, so a face with
    // no corner marked stays as it is, and its sides, matched one to one before, are matched as well
    // after the joins and are not cut. Those faces are counted as they are gathered, the others as
    // they are joined.
    // A round given the open ends is a second one, over the faces around them: those it is given
    // may all have a corner marked.
    const bool fewMarked = given || 8 * marked < m.points.size();
    if (!fewMarked) openEdges.startCount(m.points.size());
    stats.dropped = joinCorners(faces, to, from, moved, fewMarked ? nullptr : &openEdges);
    to = {};
    std::vector<Corners> around;
    std::vector<char> near;
    if (fewMarked) around = facesAround(faces, ends, openEdges, near);

    // After the joins the open edges and their ends are found.
    std::vector<std::pair<int, int>> open;
    std::vector<int8_t> runs;
    openEdges.find(fewMarked ? around : faces, poller, open, runs);
    if (fewMarked) {
        around = {};
        dropMatched(ends, open, runs);
    }
    ends = endsOf(open, m.points);
    const EdgeStops stops = FindStops(open, m.points, ends, tolerance, poller, runs);
    stats.splitEdges = static_cast<int>(stops.size());
    // Where every open edge lay in a crack that closes, each piece of it runs once each way after
    // the cuts, as every other edge does already; the pieces keep that while their boundaries are
    // the cut sides. Joined faces left without area and pairs back to back take as much out as in.
    stats.balanced = !stops.searched;
    if (stats.joined == 0 && stats.dropped == 0 && stops.empty()) return unchanged();
    ends = {};
    open = {};
    runs = {};
    // Only the faces with a cut side or a joined corner change: the first piece takes the face's
    // place, the others go after the last face in the same order.
    out.faces.reserve(faces.size() + faces.size() / 2);
    out.kept.reserve(out.faces.capacity());
    std::vector<Corners> pieces, extra;
    std::vector<int> ring;
    // The result mostly has about twice as many faces as there are left.
    BackToBack backToBack(2 * faces.size());
    for (size_t k = 0; k < faces.size(); ++k) {
        if (poller) poller->tick(1024);
        const Sides sides = !fewMarked || near[k] ? sidesOf(faces[k], stops) : Sides{};
        if (!moved[k] && !sides[0].first && !sides[1].first && !sides[2].first) {
            out.faces.push_back(faces[k]);
            out.kept.push_back(from[k]);
            continue;
        }
        pieces.clear();
        stats.balanced &= rebuild(faces[k], m.points, sides, pieces, ring);
        if (pieces.empty()) continue;
        backToBack.add(pieces.front(), out.faces.size());
        out.faces.push_back(pieces.front());
        out.kept.push_back(given ? MadeInPlaceOf(from[k]) : -1);
        extra.insert(extra.end(), pieces.begin() + 1, pieces.end());
    }
    for (size_t j = 0, first = out.faces.size(); j < extra.size(); ++j) backToBack.add(extra[j], first + j);
    out.faces.insert(out.faces.end(), extra.begin(), extra.end());
    out.kept.resize(out.faces.size(), -1);
    out.points = std::move(m.points);
    stats.backToBack = backToBack.drop(out);
    return stats;
}

// A round over faces already given over distinct points, the ends of whose open edges are marked
// (CloseRound).
JunctionStats closeFaces(std::vector<CCSGPoint> points, std::vector<Corners> faces, OpenEnds ends, double tolerance,
                         ClosedFaces& out, Poller* poller) {
    return closeIndexed({std::move(points), std::move(faces)}, tolerance, out, poller, &ends);
}

// The first round and, where it leaves edges open, the second: points a little more than the
// tolerance apart may leave a few.
JunctionStats closeRounds(Indexed m, double tolerance, ClosedFaces& out, Poller* poller) {
    JunctionStats stats = closeIndexed(std::move(m), tolerance, out, poller);
    CloseGaps(out, tolerance, poller, closeFaces, stats);
    return stats;
}

}  // namespace

JunctionStats CloseTJunctions(const std::vector<const CCSGPoint*>& triangles, double tolerance, ClosedFaces& out,
                              Poller* poller) {
    return closeRounds(indexCorners(triangles, poller), tolerance, out, poller);
}

JunctionStats CloseTJunctions(const std::vector<const CCSGPoint*>& triangles, ClosedFaces& out, Poller* poller) {
    Indexed m = indexCorners(triangles, poller);
    const double tolerance = pointsTolerance(m.points);
    return closeRounds(std::move(m), tolerance, out, poller);
}

JunctionStats CloseTJunctions(std::vector<CCSGTriangle>& triangles, double tolerance, Poller* poller) {
    std::vector<const CCSGPoint*> corners;
    corners.reserve(triangles.size());
    for (const CCSGTriangle& t : triangles) corners.push_back(t.V);
    ClosedFaces closed;
    const JunctionStats stats = CloseTJunctions(corners, tolerance, closed, poller);
    if (stats.joined == 0 && stats.dropped == 0 && stats.splitEdges == 0 && !stats.secondRound) return stats;
    // The faces that stay keep their triangles, in order; the others are made from their corners.
    std::vector<CCSGTriangle> result;
    result.reserve(closed.faces.size());
    for (size_t i = 0; i < closed.faces.size(); ++i) {
        const int kept = closed.kept[i];
        result.push_back(kept >= 0 ? std::move(triangles[static_cast<size_t>(kept)])
                                   : MakeResultTriangle(closed.faces[i], closed.points));
    }
    triangles = std::move(result);
    return stats;
}

CCSGTriangle MakeResultTriangle(const std::array<int, 3>& corners, const std::vector<CCSGPoint>& points) {
    CCSGTriangle t(points[static_cast<size_t>(corners[0])], points[static_cast<size_t>(corners[1])],
                   points[static_cast<size_t>(corners[2])]);
    t.ComputeCentroid();
    t.ComputeBox();
    return t;
}

}  // namespace meru::csgworker
