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
#include "meru/csgworker/openedges.h"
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
    // The index of p, whose hash is h, which is added as points.size() when it is new.
    int find(const CCSGPoint& p, size_t h, std::vector<CCSGPoint>& points) {
        for (size_t at = h & mask_;; at = (at + 1) & mask_) {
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

    // Asks for the slot of hash h ahead of its lookup.
    void prefetch(size_t h) const { __builtin_prefetch(slots_.data() + (h & mask_)); }
    static size_t hash(const CCSGPoint& p) {
        uint64_t h = bits(p.x) * 0x9e3779b97f4a7c15ull;
        h = (h ^ (h >> 29) ^ bits(p.y)) * 0xbf58476d1ce4e5b9ull;
        h = (h ^ (h >> 31) ^ bits(p.z)) * 0x94d049bb133111ebull;
        return static_cast<size_t>(h ^ (h >> 32));
    }

private:
    static uint64_t bits(double v) {
        v += 0.0;  // -0 and +0 are one coordinate
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }
    void resize(size_t expected) {
        size_t size = 16;
        while (size < 2 * expected) size *= 2;
        slots_.assign(size, -1);
        mask_ = size - 1;
    }
    // Out of line: seldom called, and find is then inlined at each corner.
    [[gnu::noinline]] void rehash(const std::vector<CCSGPoint>& points) {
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
    // The slots are random in a table larger than the cache: each triangle's are hashed and asked
    // for kAhead triangles before they are looked up, so that the wait for them overlaps. The
    // corners to hash, on two or three cache lines of the Boolean's large triangles, are asked for
    // kAhead triangles before that.
    constexpr size_t kAhead = 8;
    std::array<std::array<size_t, 3>, kAhead> ahead;
    const auto hashAhead = [&](size_t i) {
        if (i + kAhead < triangles.size()) {
            const auto* corners = reinterpret_cast<const char*>(triangles[i + kAhead]);
            for (const size_t at : {size_t{0}, size_t{64}, sizeof(CCSGPoint[3]) - 1}) __builtin_prefetch(corners + at);
        }
        if (i >= triangles.size()) return;
        std::array<size_t, 3>& h = ahead[i % kAhead];
        for (size_t k = 0; k < 3; ++k) {
            h[k] = PointIndex::hash(triangles[i][k]);
            index.prefetch(h[k]);
        }
    };
    for (size_t i = 0; i < kAhead; ++i) hashAhead(i);
    for (size_t i = 0; i < triangles.size(); ++i) {
        if (poller) poller->tick(1024);
        const std::array<size_t, 3> h = ahead[i % kAhead];
        hashAhead(i + kAhead);
        const CCSGPoint* v = triangles[i];
        m.faces.push_back(
            {index.find(v[0], h[0], m.points), index.find(v[1], h[1], m.points), index.find(v[2], h[2], m.points)});
    }
    return m;
}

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
// the table; the others are chained behind it. A slot holds, beside that point, a fingerprint of
// its cell rather than the cell, so that a lookup reads the slot alone: cells whose fingerprints
// meet in a slot (a chance of one in four billion per slot passed) share its chain, and a search
// then looks at more points, never at fewer.
class NearGrid {
public:
    static constexpr double kCellWidth = 256;  // in tolerances

    // The lowest cell within the reach around a point, its hash, and whether the reach stays in it.
    struct Around {
        std::array<int64_t, 3> lo;
        uint64_t hash;
        bool one;
    };

    // A tolerance far out of range (a caller's 0, a denormal, an infinite one) still gives cells a
    // search can walk: the search then looks at more points, never at fewer.
    NearGrid(size_t count, double tol)
        : inverse_(1 / (kCellWidth * tol > 1e-300 ? std::min(kCellWidth * tol, 1e300) : 1e-300)),
          reach_(tol > 0 ? std::min(2 * tol, 1e299) : 0) {
        size_t size = 16;
        while (2 * size < 3 * count) size *= 2;
        slots_.assign(size, kEmpty);
        mask_ = size - 1;
        next_.reserve(count);
    }
    Around around(const CCSGPoint& p) const {
        const Cell lo = lowest(p);
        return {lo, hash(lo), same(lo, highest(p))};
    }
    // Asks for the slot of a search's lowest cell ahead of the search.
    void prefetch(const Around& a) const { __builtin_prefetch(slots_.data() + slotOf(a.hash)); }
    // Calls visit(k) for every point k added so far that may lie within tol of p, whose cells
    // around are a.
    template <class Visit>
    void near(const CCSGPoint& p, const Around& a, Visit&& visit) {
        if (a.one) {  // mostly: the reach stays in p's cell
            searchedSlot_ = find(a.hash);
            searchedPrint_ = print(a.hash);
            for (int k = headOf(slots_[searchedSlot_]); k >= 0; k = next_[static_cast<size_t>(k)]) visit(k);
            return;
        }
        const Cell& lo = a.lo;
        const Cell hi = highest(p);
        // p's own cell, for add: where the reach stays in one cell it is that one.
        const Cell own{lo[0] == hi[0] ? lo[0] : index(p.x), lo[1] == hi[1] ? lo[1] : index(p.y),
                       lo[2] == hi[2] ? lo[2] : index(p.z)};
        for (int64_t x = lo[0]; x <= hi[0]; ++x)
            for (int64_t y = lo[1]; y <= hi[1]; ++y)
                for (int64_t z = lo[2]; z <= hi[2]; ++z) {
                    const Cell cell{x, y, z};
                    const uint64_t h = hash(cell);
                    const size_t slot = find(h);
                    if (same(cell, own)) {
                        searchedSlot_ = slot;
                        searchedPrint_ = print(h);
                    }
                    for (int k = headOf(slots_[slot]); k >= 0; k = next_[static_cast<size_t>(k)]) visit(k);
                }
    }
    // Adds the next of the points (0, 1, ...), the one searched around last.
    void add() {
        const int k = static_cast<int>(next_.size());
        uint64_t& slot = slots_[searchedSlot_];
        next_.push_back(headOf(slot));
        slot = uint64_t{searchedPrint_} << 32 | static_cast<uint32_t>(k);
    }

private:
    using Cell = std::array<int64_t, 3>;
    // A slot: the fingerprint of its cell in the high half, the cell's latest point in the low one.
    static constexpr uint64_t kEmpty = ~uint64_t{0};
    static int headOf(uint64_t slot) { return static_cast<int32_t>(static_cast<uint32_t>(slot)); }
    static uint32_t print(uint64_t h) { return static_cast<uint32_t>(h); }
    size_t slotOf(uint64_t h) const { return static_cast<size_t>(h >> 29) & mask_; }
    // Clamped so that a far or non-finite coordinate still falls into some cell. Any rounding of the
    // product, and the cut towards 0 (the cell at 0 is twice as wide), keep the cells in the
    // coordinates' order, which is all the search needs; so the cell of the search around a point
    // that stays in one cell is the point's own. The cells are moved by half their width: the round
    // coordinates of a part (its faces at whole numbers) then lie in a cell's middle rather than on
    // its border, where every search around them would look at two cells.
    int64_t index(double v) const {
        constexpr double kLimit = 4.5e15;
        double c = v * inverse_ + 0.5;
        c = c >= -kLimit ? std::min(c, kLimit) : -kLimit;
        return static_cast<int64_t>(c);
    }
    Cell cellOf(const CCSGPoint& p) const { return {index(p.x), index(p.y), index(p.z)}; }
    Cell lowest(const CCSGPoint& p) const { return cellOf({p.x - reach_, p.y - reach_, p.z - reach_}); }
    Cell highest(const CCSGPoint& p) const { return cellOf({p.x + reach_, p.y + reach_, p.z + reach_}); }
    // Compared as three numbers (the array's own comparison calls memcmp).
    static bool same(const Cell& a, const Cell& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }
    static uint64_t hash(const Cell& c) {
        return ((static_cast<uint64_t>(c[0]) * 0x9e3779b97f4a7c15ull ^ static_cast<uint64_t>(c[1])) *
                    0xbf58476d1ce4e5b9ull ^
                static_cast<uint64_t>(c[2])) *
               0x94d049bb133111ebull;
    }
    // The slot of the cell whose hash is h: the first one with its fingerprint, or the empty one
    // where it would go.
    size_t find(uint64_t h) const {
        const uint32_t p = print(h);
        for (size_t at = slotOf(h);; at = (at + 1) & mask_) {
            const uint64_t slot = slots_[at];
            if (slot == kEmpty || static_cast<uint32_t>(slot >> 32) == p) return at;
        }
    }
    double inverse_, reach_;       // of the cells' width; the search's reach around a point
    std::vector<uint64_t> slots_;  // kEmpty for an empty slot
    size_t mask_ = 0;
    std::vector<int> next_;       // per point, the point added before it to the same cell; -1 for none
    size_t searchedSlot_ = 0;     // the slot of the cell of the point searched around last, which
    uint32_t searchedPrint_ = 0;  // stays until the point is added, and the cell's fingerprint
};

// Whether two points whose squared distance is given lie within the tolerance, as the distance's
// own comparison with it says, but with no square root away from the tolerance's square: the
// bounds lie a million roundings on either side of it, for a tolerance whose square is a plain
// number; any other is compared as it is.
class WithinTolerance {
public:
    explicit WithinTolerance(double tol) : tol_(tol) {
        if (!(tol >= 1e-100 && tol <= 1e100)) return;
        below_ = tol * tol * (1 - 1e-12);
        above_ = tol * tol * (1 + 1e-12);
    }
    bool operator()(double squared) const {
        if (squared < below_) return true;
        if (squared > above_) return false;
        return std::sqrt(squared) <= tol_;
    }

private:
    double tol_;
    double below_ = -1, above_ = std::numeric_limits<double>::infinity();
};

// Maps each candidate to the first earlier candidate within the tolerance, if any; every other
// point to itself.
std::vector<int> joinNearPoints(const std::vector<CCSGPoint>& points, const Candidates& c, double tol, int& joined) {
    std::vector<int> to(points.size());
    for (size_t i = 0; i < points.size(); ++i) to[i] = static_cast<int>(i);
    NearGrid grid(c.at.size(), tol);
    const WithinTolerance within(tol);
    // The slots are random in a table larger than the cache: each point's is asked for kAhead
    // points before its search, so that the wait for them overlaps.
    constexpr size_t kAhead = 8;
    std::array<NearGrid::Around, kAhead> ahead;
    const auto aroundAhead = [&](size_t n) {
        if (n >= c.at.size()) return;
        ahead[n % kAhead] = grid.around(c.at[n]);
        grid.prefetch(ahead[n % kAhead]);
    };
    for (size_t n = 0; n < kAhead; ++n) aroundAhead(n);
    for (size_t n = 0; n < c.ids.size(); ++n) {
        const CCSGPoint& p = c.at[n];
        size_t first = n;
        grid.near(p, ahead[n % kAhead], [&](int j) {
            const size_t k = static_cast<size_t>(j);
            if (k >= first) return;
            const CCSGPoint d = c.at[k] - p;
            if (within(d.Dot(d))) first = k;
        });
        grid.add();
        aroundAhead(n + kAhead);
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
    Sides sides{};
    // Mostly no side's lower corner is the lower end of a cut edge: the three counts are read at
    // once, and only a face with a cut edge at a lower corner looks for its sides.
    const std::vector<int>& byLower = stops.byLower;
    if (byLower.empty()) return sides;
    int any = 0;
    for (size_t k = 0; k < 3; ++k) {
        const auto lo = static_cast<size_t>(std::min(f[k], f[(k + 1) % 3]));
        any |= byLower[lo + 1] - byLower[lo];
    }
    if (any == 0) return sides;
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
