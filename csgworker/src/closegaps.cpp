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

// The uses (useOf) of the edges of the faces made anew whose square is at most `bound`, sorted.
// All uses of a pair are as long, so a pair's edges are all in or all out. Such edges are few.
// (Kept out of line: inlined, its loop takes more instructions.)
[[gnu::noinline]] std::vector<uint64_t> shortMadeEdges(const ClosedFaces& out, double bound) {
    std::vector<uint64_t> edges;
    const auto edge = [&](int a, int b) { edges.push_back(useOf(a, b)); };
    for (size_t i = 0; i < out.faces.size(); ++i) {
        if (out.kept[i] >= 0) continue;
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
    const std::vector<uint64_t> edges = shortMadeEdges(out, longest * longest);
    return std::adjacent_find(edges.begin(), edges.end()) != edges.end();
}

// Per point, the point it is moved to: the higher end of each edge no longer than `longest` used
// more than once each way (among those run up more than once, `repeated`) goes onto the lower one
// (and on, where that one moves too).
std::vector<int> collapseShortEdges(const ClosedFaces& out, const std::vector<RepeatedEdge>& repeated, double longest) {
    std::vector<int> to(out.points.size());
    for (size_t i = 0; i < to.size(); ++i) to[i] = static_cast<int>(i);
    const auto root = [&](int p) {
        while (to[static_cast<size_t>(p)] != p) p = to[static_cast<size_t>(p)];
        return p;
    };
    for (const RepeatedEdge& e : repeated) {
        if (e.down != e.up) continue;
        const CCSGPoint d = out.points[static_cast<size_t>(e.lower)] - out.points[static_cast<size_t>(e.higher)];
        if (!(d.Length() <= longest)) continue;
        const int ra = root(e.lower), rb = root(e.higher);
        to[static_cast<size_t>(std::max(ra, rb))] = std::min(ra, rb);
    }
    for (int& p : to) p = root(p);
    return to;
}

// The uses (useOf) of the edges of face f with both ends marked in `in`, added to edges.
void usesAmong(const std::array<int, 3>& f, const std::vector<char>& in, std::vector<uint64_t>& edges) {
    for (size_t k = 0; k < 3; ++k) {
        const int a = f[k], b = f[(k + 1) % 3];
        if (in[static_cast<size_t>(a)] && in[static_cast<size_t>(b)]) edges.push_back(useOf(a, b));
    }
}

// The pairs of points whose uses (useOf) are not one each way.
size_t openPairs(std::vector<uint64_t> edges) {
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

// The faces of the first round's result with its points moved (`to`): those left, at their moved
// corners, in their order (those without area go), kept -1 where a corner moved; same: per face,
// the face of the first round's result it repeats, -1 where a corner moved. The points are not
// copied.
struct Collapsed {
    ClosedFaces out;
    std::vector<int> same;
    std::vector<int> changed;  // the places of the faces with a corner moved or without area
};

Collapsed collapsed(const ClosedFaces& first, const std::vector<int>& to) {
    Collapsed c;
    c.out.faces.reserve(first.faces.size());
    c.out.kept.reserve(first.faces.size());
    c.same.reserve(first.faces.size());
    for (size_t i = 0; i < first.faces.size(); ++i) {
        std::array<int, 3> f = first.faces[i];
        bool moved = false;
        for (int& p : f) {
            moved |= to[static_cast<size_t>(p)] != p;
            p = to[static_cast<size_t>(p)];
        }
        const bool flat = f[0] == f[1] || f[1] == f[2] || f[2] == f[0];
        if (moved || flat) c.changed.push_back(static_cast<int>(i));
        if (flat) continue;
        c.out.faces.push_back(f);
        c.out.kept.push_back(moved ? -1 : first.kept[i]);
        c.same.push_back(moved ? -1 : static_cast<int>(i));
    }
    return c;
}

// The ends of the open edges of c.out, from those of first (`ends`): only the corners of the faces
// that changed, where they were and where they are, can mark otherwise, and their marks are worked
// out from the faces around them, all of which are looked at.
OpenEnds endsAfterMoving(OpenEnds ends, const ClosedFaces& first, const Collapsed& c, const std::vector<int>& to) {
    std::vector<char> changed(to.size(), 0);
    std::vector<int> points;
    const auto change = [&](int p) {
        if (changed[static_cast<size_t>(p)]) return;
        changed[static_cast<size_t>(p)] = 1;
        points.push_back(p);
    };
    for (const int i : c.changed)
        for (const int p : first.faces[static_cast<size_t>(i)]) {
            change(p);
            change(to[static_cast<size_t>(p)]);
        }
    std::vector<std::array<int, 3>> around;
    for (const auto& f : c.out.faces)
        if (changed[static_cast<size_t>(f[0])] | changed[static_cast<size_t>(f[1])] |
            changed[static_cast<size_t>(f[2])])
            around.push_back(f);
    const OpenEnds near = MarkOpenEnds(around, to.size());
    for (const int p : points) {
        int& mark = ends.of[static_cast<size_t>(p)];
        ends.count -= mark == 0;
        mark = near.of[static_cast<size_t>(p)];
        ends.count += mark == 0;
    }
    ends.repeated.clear();
    return ends;
}

// In out.kept, a face that goes, for a moment.
constexpr int kGone = -2;

// Whether no point is moved.
bool nothingMoved(const std::vector<int>& to) {
    for (size_t i = 0; i < to.size(); ++i)
        if (to[i] != static_cast<int>(i)) return false;
    return true;
}

// The faces of out with a corner among the ends of its open edges, and their corners: the only
// faces a second round can change (the joins move marked points only, onto marked ones). A face
// over a point twice, which the round leaves out, has it go over a copy without such faces
// (flatFace).
struct Around {
    bool flatFace = false;
    std::vector<int> faces;   // their places in out, ascending
    std::vector<int> points;  // their corners, in the order the faces of out first use them
    OpenEnds ends;            // of out's points
};

Around aroundOpenEnds(const ClosedFaces& out, OpenEnds ends) {
    Around a;
    a.ends = std::move(ends);
    if (a.ends.count == 0) return a;
    const auto marked = [&](int c) { return a.ends.of[static_cast<size_t>(c)] == 0; };
    std::vector<char> corner(out.points.size(), 0);
    size_t corners = 0;
    for (size_t i = 0; i < out.faces.size(); ++i) {
        const auto& f = out.faces[i];
        if (f[0] == f[1] || f[1] == f[2] || f[2] == f[0]) {
            a.flatFace = true;
            return a;
        }
        if (!marked(f[0]) && !marked(f[1]) && !marked(f[2])) continue;
        a.faces.push_back(static_cast<int>(i));
        for (const int c : f) {
            corners += corner[static_cast<size_t>(c)] == 0;
            corner[static_cast<size_t>(c)] = 1;
        }
    }
    // The round over the whole result numbers the points in the order the faces first use them; the
    // corners keep that order among themselves.
    a.points.reserve(corners);
    for (size_t i = 0; i < out.faces.size() && a.points.size() < corners; ++i)
        for (const int c : out.faces[i]) {
            if (corner[static_cast<size_t>(c)] != 1) continue;
            corner[static_cast<size_t>(c)] = 2;
            a.points.push_back(c);
        }
    return a;
}

// The second round over the faces around the open ends only, as the round over the whole result
// runs it: the corners numbered in the same order, the same ends marked. out: the first round's
// result (first) with its short edges drawn together, same: per face of out, the face of first it
// repeats, -1 where a corner moved (empty where out is first). Where the round leaves fewer edges
// open than first has, the faces it makes take the places in out of those they are made from, the
// further pieces go after the last face, and true is returned.
bool closeAround(const ClosedFaces& first, ClosedFaces& out, const std::vector<int>& same, const Around& around,
                 double tolerance, Poller* poller, CloseRound round) {
    const size_t count = around.points.size();
    std::vector<int> local(out.points.size(), -1);  // per point of out, its number in the round
    std::vector<CCSGPoint> points(count);
    OpenEnds ends;
    ends.of.resize(count);
    ends.count = around.ends.count;
    for (size_t j = 0; j < count; ++j) {
        const auto p = static_cast<size_t>(around.points[j]);
        local[p] = static_cast<int>(j);
        points[j] = out.points[p];
        ends.of[j] = around.ends.of[p];
    }
    std::vector<std::array<int, 3>> faces;
    faces.reserve(around.faces.size());
    for (const int i : around.faces) {
        std::array<int, 3> f = out.faces[static_cast<size_t>(i)];
        for (int& c : f) c = local[static_cast<size_t>(c)];
        faces.push_back(f);
    }
    ClosedFaces again;
    if (!faces.empty()) {
        const JunctionStats s =
            round(std::move(points), std::move(faces), std::move(ends), kGapBand * tolerance, again, poller);
        if (same.empty() && s.joined == 0 && s.dropped == 0 && s.splitEdges == 0) return false;  // as it was
    }
    // again's faces over out's points: its own points first, then the centres it adds.
    const size_t firstAdded = out.points.size();
    const auto toOut = [&](std::array<int, 3> f) {
        for (int& c : f) {
            const auto j = static_cast<size_t>(c);
            c = j < count ? around.points[j] : static_cast<int>(firstAdded + j - count);
        }
        return f;
    };
    // Per face around, the face of again in its place (-1 where it went) and whether it stays.
    std::vector<int> placed(around.faces.size(), -1);
    std::vector<char> stays(around.faces.size(), 0);
    for (size_t j = 0; j < again.kept.size(); ++j) {
        const int k = again.kept[j];
        if (k == -1) continue;
        const int face = k >= 0 ? k : MadeInPlaceOf(k);
        placed[static_cast<size_t>(face)] = static_cast<int>(j);
        stays[static_cast<size_t>(face)] = k >= 0;
    }
    // The edges among the corners of the faces that went or were made, before and after: every
    // other edge is used alike in both.
    std::vector<char> in(firstAdded + std::max(again.points.size(), count) - count, 0);
    const auto mark = [&](const std::array<int, 3>& f) {
        for (const int c : f) in[static_cast<size_t>(c)] = 1;
    };
    for (size_t a = 0; a < around.faces.size(); ++a)
        if (!stays[a]) mark(out.faces[static_cast<size_t>(around.faces[a])]);
    for (size_t j = 0; j < again.faces.size(); ++j)
        if (again.kept[j] < 0) mark(toOut(again.faces[j]));
    if (!same.empty()) {
        // The faces with a corner moved, as they were and as they are, and those that went with it.
        std::vector<char> repeated(first.faces.size(), 0);
        for (size_t i = 0; i < out.faces.size(); ++i) {
            if (same[i] >= 0) {
                repeated[static_cast<size_t>(same[i])] = 1;
                continue;
            }
            mark(out.faces[i]);
        }
        for (size_t i = 0; i < first.faces.size(); ++i)
            if (!repeated[i]) mark(first.faces[i]);
    }
    // Those of the faces not around, which stay, are gathered once where no point moved.
    const auto gather = [&](const std::array<int, 3>& f, std::vector<uint64_t>& edges) {
        if (in[static_cast<size_t>(f[0])] + in[static_cast<size_t>(f[1])] + in[static_cast<size_t>(f[2])] >= 2)
            usesAmong(f, in, edges);
    };
    std::vector<uint64_t> before, after;
    for (size_t i = 0, a = 0; i < out.faces.size(); ++i) {
        const bool isAround = a < around.faces.size() && around.faces[a] == static_cast<int>(i);
        a += isAround;
        if (!isAround)
            gather(out.faces[i], after);
        else if (same.empty())
            gather(out.faces[i], before);
    }
    if (same.empty())
        before.insert(before.end(), after.begin(), after.end());
    else
        for (const auto& f : first.faces) gather(f, before);
    for (const auto& f : again.faces) gather(toOut(f), after);
    if (openPairs(std::move(after)) >= openPairs(std::move(before))) return false;

    // The faces made take the places of those they are made from; a face made anew is no longer
    // the triangle it was kept from.
    bool gone = false;
    for (size_t a = 0; a < around.faces.size(); ++a) {
        const auto i = static_cast<size_t>(around.faces[a]);
        if (placed[a] < 0) {
            out.kept[i] = kGone;
            gone = true;
            continue;
        }
        out.faces[i] = toOut(again.faces[static_cast<size_t>(placed[a])]);
        if (!stays[a]) out.kept[i] = -1;
    }
    if (gone) {
        size_t to = 0;
        for (size_t i = 0; i < out.faces.size(); ++i) {
            if (out.kept[i] == kGone) continue;
            out.faces[to] = out.faces[i];
            out.kept[to++] = out.kept[i];
        }
        out.faces.resize(to);
        out.kept.resize(to);
    }
    for (size_t j = 0; j < again.faces.size(); ++j) {
        if (again.kept[j] != -1) continue;
        out.faces.push_back(toOut(again.faces[j]));
        out.kept.push_back(-1);
    }
    out.points.insert(out.points.end(), again.points.begin() + static_cast<std::ptrdiff_t>(count), again.points.end());
    return true;
}

}  // namespace

// The faces kept from the triangles were matched before the pass; an edge used twice each way by a
// kept face and a made one is not looked for, nor a long one, which a second round would not mend.
bool HasOpenEdges(const ClosedFaces& out, double tolerance, bool balanced) {
    return (!balanced && unbalanced(out)) || shortEdgeUsedTwice(out, kShortEdge * tolerance);
}

void CloseGaps(ClosedFaces& out, double tolerance, Poller* poller, CloseRound round, JunctionStats& stats) {
    if (!HasOpenEdges(out, tolerance, stats.balanced)) return;
    OpenEnds ends = MarkOpenEnds(out.faces, out.points.size());
    const std::vector<int> to = collapseShortEdges(out, ends.repeated, kShortEdge * tolerance);
    if (nothingMoved(to)) {
        Around around = aroundOpenEnds(out, std::move(ends));
        if (!around.flatFace) {
            if (!around.faces.empty()) stats.secondRound |= closeAround(out, out, {}, around, tolerance, poller, round);
            return;
        }
        ends = std::move(around.ends);
    }
    // The round goes over a copy with the points moved and the faces without area left out; the
    // points are lent to it.
    Collapsed c = collapsed(out, to);
    c.out.points = std::move(out.points);
    Around around = aroundOpenEnds(c.out, endsAfterMoving(std::move(ends), out, c, to));
    if (closeAround(out, c.out, c.same, around, tolerance, poller, round)) {
        out = std::move(c.out);
        stats.secondRound = true;
        return;
    }
    out.points = std::move(c.out.points);
}

}  // namespace meru::csgworker
