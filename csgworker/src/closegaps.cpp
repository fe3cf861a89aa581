#include "meru/csgworker/closegaps.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "meru/csgworker/edgestops.h"

namespace meru::csgworker {

namespace {

// An edge's use from a to b: its lower point, its higher point, and a last bit set where it runs
// down. Sorted, the uses of a pair of points follow each other, those running up first.
uint64_t useOf(int a, int b) {
    const auto lo = static_cast<uint64_t>(std::min(a, b)), hi = static_cast<uint64_t>(std::max(a, b));
    return lo << 33 | hi << 1 | (a > b);
}

// The high half of a point's mixed index.
uint32_t mixed32(int i) { return static_cast<uint32_t>(MixIndex(i) >> 32); }

// Per point, a mix of each neighbour's index added for an edge running out to it and taken off for
// one running in: a point whose balance is not 0 ends an open edge. In 32 bits, a sum that comes
// to 0 by chance is one in four billion. Each point's own mix is worked out once and kept beside its
// balance, so that a face reads and writes one place per corner.
bool unbalanced(const ClosedFaces& out) {
    struct Balance {
        uint32_t mixed, sum;
    };
    const size_t count = out.points.size();
    const auto at = std::make_unique_for_overwrite<Balance[]>(count);
    for (size_t i = 0; i < count; ++i) at[i] = {mixed32(static_cast<int>(i)), 0};
    for (const auto& f : out.faces) {
        Balance& a = at[static_cast<size_t>(f[0])];
        Balance& b = at[static_cast<size_t>(f[1])];
        Balance& c = at[static_cast<size_t>(f[2])];
        // a -> b -> c -> a: each corner gains the next one's mix and loses the one before's.
        a.sum += b.mixed - c.mixed;
        b.sum += c.mixed - a.mixed;
        c.sum += a.mixed - b.mixed;
    }
    for (size_t i = 0; i < count; ++i)
        if (at[i].sum != 0) return true;
    return false;
}

// The uses (useOf) of the edges of the faces (or of those made anew only, kMadeOnly) whose square is
// at most `bound`, sorted. All uses of a pair are as long, so a pair's edges are all in or all out. Such edges are few.
// (Kept out of line: inlined, its loop takes more instructions.)
template <bool kMadeOnly>
[[gnu::noinline]] std::vector<uint64_t> shortEdges(const ClosedFaces& out, double bound) {
    std::vector<uint64_t> edges;
    const auto edge = [&](int a, int b) { edges.push_back(useOf(a, b)); };
    for (size_t i = 0; i < out.faces.size(); ++i) {
        if (kMadeOnly && out.kept[i] >= 0) continue;
        const auto& f = out.faces[i];
        const CCSGPoint& p0 = out.points[static_cast<size_t>(f[0])];
        const CCSGPoint& p1 = out.points[static_cast<size_t>(f[1])];
        const CCSGPoint& p2 = out.points[static_cast<size_t>(f[2])];
        // A side's square is at least its step along x (or y) squared: mostly every side is long on
        // one of them.
        const double x01 = p0.x - p1.x, x12 = p1.x - p2.x, x20 = p2.x - p0.x;
        if ((x01 * x01 > bound) & (x12 * x12 > bound) & (x20 * x20 > bound)) continue;
        const double y01 = p0.y - p1.y, y12 = p1.y - p2.y, y20 = p2.y - p0.y;
        if ((y01 * y01 > bound) & (y12 * y12 > bound) & (y20 * y20 > bound)) continue;
        const CCSGPoint d01 = p0 - p1, d12 = p1 - p2, d20 = p2 - p0;
        const bool short01 = d01.Dot(d01) <= bound, short12 = d12.Dot(d12) <= bound, short20 = d20.Dot(d20) <= bound;
        if (!(short01 || short12 || short20)) continue;  // mostly
        if (short01) edge(f[0], f[1]);
        if (short12) edge(f[1], f[2]);
        if (short20) edge(f[2], f[0]);
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

// An edge no longer than `longest` used twice the same way (and so twice the other way too where
// the balance holds) by the faces made anew.
bool shortEdgeUsedTwice(const ClosedFaces& out, double longest) {
    const std::vector<uint64_t> edges = shortEdges<true>(out, longest * longest);
    return std::adjacent_find(edges.begin(), edges.end()) != edges.end();
}

// Per point, the point it is moved to: the higher end of each edge no longer than `longest` used
// more than once each way goes onto the lower one (and on, where that one moves too). The edges
// are gathered with a hair to spare and measured as they are drawn together.
std::vector<int> collapseShortEdges(const ClosedFaces& out, double longest) {
    std::vector<int> to(out.points.size());
    for (size_t i = 0; i < to.size(); ++i) to[i] = static_cast<int>(i);
    const auto root = [&](int p) {
        while (to[static_cast<size_t>(p)] != p) p = to[static_cast<size_t>(p)];
        return p;
    };
    const std::vector<uint64_t> edges = shortEdges<false>(out, longest * longest * (1 + 1e-9));
    for (size_t at = 0; at < edges.size();) {
        const uint64_t pair = edges[at] >> 1;
        size_t up = 0, down = 0;
        for (; at < edges.size() && edges[at] >> 1 == pair; ++at) (edges[at] & 1 ? down : up) += 1;
        if (!(up > 1 && down == up)) continue;
        const auto a = static_cast<int>(pair >> 32), b = static_cast<int>(pair & 0xffffffffu);
        const CCSGPoint d = out.points[static_cast<size_t>(a)] - out.points[static_cast<size_t>(b)];
        if (!(d.Length() <= longest)) continue;
        const int ra = root(a), rb = root(b);
        to[static_cast<size_t>(std::max(ra, rb))] = std::min(ra, rb);
    }
    for (int& p : to) p = root(p);
    return to;
}

// The second round's faces: the first round's at their moved corners, over its points numbered
// again in the order the faces first use them (as the first round numbers the triangles' corners);
// the points no face uses are left out.
struct Renumbered {
    std::vector<CCSGPoint> points;
    std::vector<std::array<int, 3>> faces;
    std::vector<int> place;   // per point of out, its number here; -1 where no face uses it
    std::vector<int> source;  // per point here, its number in out
    std::vector<int> same;    // per face, the face of out it repeats; -1 where a corner moved
};

Renumbered renumber(const ClosedFaces& out, const std::vector<int>& to) {
    Renumbered r;
    r.place.assign(out.points.size(), -1);
    r.faces.reserve(out.faces.size());
    r.same.reserve(out.faces.size());
    for (size_t i = 0; i < out.faces.size(); ++i) {
        std::array<int, 3> f = out.faces[i];
        bool moved = false;
        for (int& c : f) {
            moved |= to[static_cast<size_t>(c)] != c;
            c = to[static_cast<size_t>(c)];
        }
        if (f[0] == f[1] || f[1] == f[2] || f[2] == f[0]) continue;
        for (int& c : f) {
            int& at = r.place[static_cast<size_t>(c)];
            if (at < 0) {
                at = static_cast<int>(r.points.size());
                r.points.push_back(out.points[static_cast<size_t>(c)]);
                r.source.push_back(c);
            }
            c = at;
        }
        r.faces.push_back(f);
        r.same.push_back(moved ? -1 : static_cast<int>(i));
    }
    return r;
}

// The pairs of points, both marked in `in`, whose edges among the faces are not matched one to one.
size_t openAmong(const std::vector<std::array<int, 3>>& faces, const std::vector<char>& in) {
    std::vector<uint64_t> edges;  // as useOf
    for (const auto& f : faces)
        for (size_t k = 0; k < 3; ++k) {
            const int a = f[k], b = f[(k + 1) % 3];
            if (in[static_cast<size_t>(a)] && in[static_cast<size_t>(b)]) edges.push_back(useOf(a, b));
        }
    std::sort(edges.begin(), edges.end());
    size_t open = 0;
    for (size_t i = 0; i < edges.size();) {
        size_t j = i + 1;
        while (j < edges.size() && edges[j] >> 1 == edges[i] >> 1) ++j;
        open += !(j - i == 2 && (edges[i] & 1) == 0 && (edges[i + 1] & 1) == 1);
        i = j;
    }
    return open;
}

// Whether `again`, the second round over r, leaves fewer edges open than out. Only the faces the
// round made or let go differ: an edge with an end that no such face has is used alike in both, so
// the edges among those faces' corners (the same points in both) are all that are counted.
bool fewerOpen(const ClosedFaces& out, const ClosedFaces& again, const Renumbered& r) {
    std::vector<char> repeated(out.faces.size(), 0), inOut(out.points.size(), 0), inAgain(again.points.size(), 0);
    for (size_t j = 0; j < again.faces.size(); ++j) {
        const int k = again.kept[j];
        const int same = k >= 0 ? r.same[static_cast<size_t>(k)] : -1;
        if (same >= 0) {
            repeated[static_cast<size_t>(same)] = 1;
            continue;
        }
        for (int c : again.faces[j]) inAgain[static_cast<size_t>(c)] = 1;
    }
    for (size_t i = 0; i < out.faces.size(); ++i)
        if (!repeated[i])
            for (int c : out.faces[i]) inOut[static_cast<size_t>(c)] = 1;
    for (size_t p = 0; p < out.points.size(); ++p)
        if (inOut[p] && r.place[p] >= 0) inAgain[static_cast<size_t>(r.place[p])] = 1;
    for (size_t q = 0; q < r.source.size(); ++q)
        if (inAgain[q]) inOut[static_cast<size_t>(r.source[q])] = 1;
    return openAmong(again.faces, inAgain) < openAmong(out.faces, inOut);
}

}  // namespace

// The faces kept from the triangles were matched before the pass; an edge used twice each way by a
// kept face and a made one is not looked for, nor a long one, which a second round would not mend.
bool HasOpenEdges(const ClosedFaces& out, double tolerance, bool balanced) {
    return (!balanced && unbalanced(out)) || shortEdgeUsedTwice(out, kShortEdge * tolerance);
}

void CloseGaps(ClosedFaces& out, double tolerance, Poller* poller, CloseRound round, JunctionStats& stats) {
    if (!HasOpenEdges(out, tolerance, stats.balanced)) return;
    const std::vector<int> to = collapseShortEdges(out, kShortEdge * tolerance);
    Renumbered r = renumber(out, to);
    ClosedFaces again;
    OpenEnds ends = MarkOpenEnds(r.faces, r.points.size());
    round(std::move(r.points), std::move(r.faces), std::move(ends), kGapBand * tolerance, again, poller);
    // A round that leaves as many edges open is let go: the first one's faces lie nearer the cuts.
    if (!fewerOpen(out, again, r)) return;
    // A face with a corner moved is no longer the triangle it was kept from.
    for (int& k : again.kept) {
        if (k < 0) continue;
        const int same = r.same[static_cast<size_t>(k)];
        k = same >= 0 ? out.kept[static_cast<size_t>(same)] : -1;
    }
    out = std::move(again);
    stats.secondRound = true;
}

}  // namespace meru::csgworker
