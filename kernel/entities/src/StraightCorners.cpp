#include "StraightCorners.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace mriso {
namespace {

// A loop's corners without repeats: a contour of lines gives each corner twice in a row, and the
// last may repeat the first.
std::vector<CVec3> cornersOf(const std::vector<CVec3>& loop) {
    std::vector<CVec3> c;
    c.reserve(loop.size());
    for (const CVec3& p : loop)
        if (c.empty() || c.back() != p) c.push_back(p);
    while (c.size() > 1 && c.back() == c.front()) c.pop_back();
    return c;
}

// Where p lies along the segment from u to v (0 at u, 1 at v), or a value outside (0, 1) when it
// lies off the segment (beyond a billionth of its length) or at one of its ends.
double alongSegment(const CVec3& p, const CVec3& u, const CVec3& v) {
    const CVec3 d = v - u, w = p - u;
    const double dd = d * d;
    if (dd == 0) return -1;
    const double t = (w * d) / dd;
    const CVec3 off = w - d * t;
    return off * off <= 1e-18 * dd ? t : -1;
}

bool strictlyInside(double t) { return t > 0 && t < 1; }

// Whether a loop has a corner on the straight line between its neighbours, read on the loops as
// they come (repeated corners skipped) without copying them: most faces have none.
bool hasStraightCorner(const std::vector<std::vector<CVec3>>& loops) {
    for (const auto& loop : loops) {
        const size_t n = loop.size();
        const auto other = [&](size_t i, size_t step) {
            size_t k = (i + step) % n;
            for (size_t seen = 1; seen < n && loop[k] == loop[i]; ++seen) k = (k + step) % n;
            return k;
        };
        for (size_t i = 0; i < n; ++i) {
            if (loop[i] == loop[(i + n - 1) % n]) continue;  // a repeat: its first one is judged
            const size_t before = other(i, n - 1), after = other(i, 1);
            if (before != after && strictlyInside(alongSegment(loop[i], loop[before], loop[after]))) return true;
        }
    }
    return false;
}

struct Key {
    double x, y, z;
    bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        size_t h = 0;
        for (double v : {k.x, k.y, k.z}) {
            uint64_t bits;
            const double positive = v + 0.0;  // -0 and 0 alike
            std::memcpy(&bits, &positive, sizeof bits);
            h = h * 1000003u ^ static_cast<size_t>(bits ^ (bits >> 29));
        }
        return h;
    }
};

Key keyOf(const CVec3& p) { return {p.x, p.y, p.z}; }

// The loops' corners, each found by its coordinates (a corner two loops share, or one loop twice,
// is left alone: its neighbours are not one pair).
class LoopCorners {
public:
    explicit LoopCorners(std::vector<std::vector<CVec3>> loops) : loops_(std::move(loops)) {
        for (size_t l = 0; l < loops_.size(); ++l)
            for (size_t i = 0; i < loops_[l].size(); ++i) {
                auto [it, fresh] = where_.try_emplace(keyOf(loops_[l][i]), Where{l, i, false});
                if (!fresh) it->second.shared = true;
            }
    }

    // The corners strictly between u and v, in order from u, when one way round their loop from
    // u to v runs only over corners on the segment uv; none otherwise (a diagonal, a loop edge).
    std::vector<CVec3> between(const CVec3& u, const CVec3& v) const {
        const Where* a = find(u);
        const Where* b = find(v);
        if (!a || !b || a->loop != b->loop) return {};
        for (int step : {1, -1}) {
            std::vector<CVec3> chain = walk(*a, b->index, step, u, v);
            if (!chain.empty()) return chain;
        }
        return {};
    }

private:
    struct Where {
        size_t loop, index;
        bool shared;
    };

    const Where* find(const CVec3& p) const {
        auto it = where_.find(keyOf(p));
        return it == where_.end() || it->second.shared ? nullptr : &it->second;
    }

    std::vector<CVec3> walk(const Where& from, size_t to, int step, const CVec3& u, const CVec3& v) const {
        const std::vector<CVec3>& loop = loops_[from.loop];
        const size_t n = loop.size();
        std::vector<CVec3> chain;
        double last = 0;
        for (size_t k = (from.index + n + step) % n; k != to; k = (k + n + step) % n) {
            const double t = alongSegment(loop[k], u, v);
            if (!strictlyInside(t) || t <= last) return {};
            chain.push_back(loop[k]);
            last = t;
        }
        return chain;
    }

    std::vector<std::vector<CVec3>> loops_;
    std::unordered_map<Key, Where, KeyHash> where_;
};

CVec3& cornerOf(TessTriangle& t, int i) { return i == 0 ? t.a : i == 1 ? t.b : t.c; }

const CVec3& cornerOf(const TessTriangle& t, int i) { return i == 0 ? t.a : i == 1 ? t.b : t.c; }

constexpr int kFlatRounds = 16;

// The corner of a triangle that lies strictly inside the side between the other two (a triangle of
// no area), or -1.
int middleCorner(const TessTriangle& t) {
    for (int i = 0; i < 3; ++i)
        if (strictlyInside(alongSegment(cornerOf(t, i), cornerOf(t, (i + 1) % 3), cornerOf(t, (i + 2) % 3)))) return i;
    return -1;
}

struct EdgeKey {
    Key from, to;
    bool operator==(const EdgeKey& o) const { return from == o.from && to == o.to; }
};

struct EdgeKeyHash {
    size_t operator()(const EdgeKey& e) const { return KeyHash()(e.from) * 31u ^ KeyHash()(e.to); }
};

// The triangles by their sides, each side from corner to corner in the triangle's sense.
class TriangleSides {
public:
    explicit TriangleSides(const std::vector<TessTriangle>& triangles) {
        for (size_t t = 0; t < triangles.size(); ++t) add(triangles[t], t);
    }
    void add(const TessTriangle& t, size_t index) {
        for (int i = 0; i < 3; ++i) sides_[side(t, i)] = index;
    }
    void remove(const TessTriangle& t) {
        for (int i = 0; i < 3; ++i) sides_.erase(side(t, i));
    }
    // The triangle with the side from u to v.
    const size_t* find(const CVec3& u, const CVec3& v) const {
        auto it = sides_.find({keyOf(u), keyOf(v)});
        return it == sides_.end() ? nullptr : &it->second;
    }

private:
    static EdgeKey side(const TessTriangle& t, int i) {
        return {keyOf(cornerOf(t, i)), keyOf(cornerOf(t, (i + 1) % 3))};
    }
    std::unordered_map<EdgeKey, size_t, EdgeKeyHash> sides_;
};

// Takes the flat triangle `flat` out, splitting its neighbour across the side its middle corner
// lies on; false where it has none (the side is an edge of the face).
bool splitAcross(std::vector<TessTriangle>& triangles, std::vector<bool>& gone, TriangleSides& sides, size_t flat,
                 int middle) {
    const TessTriangle d = triangles[flat];
    const CVec3 c = cornerOf(d, middle), x = cornerOf(d, (middle + 1) % 3), y = cornerOf(d, (middle + 2) % 3);
    const size_t* found = sides.find(y, x);
    if (!found || *found == flat || gone[*found]) return false;
    const size_t n = *found;
    const TessTriangle across = triangles[n];
    int k = 0;
    while (cornerOf(across, k) != y) ++k;
    const CVec3 w = cornerOf(across, (k + 2) % 3);
    sides.remove(d);
    sides.remove(across);
    gone[flat] = true;
    triangles[n] = {y, c, w};
    triangles.push_back({c, x, w});
    gone.push_back(false);
    sides.add(triangles[n], n);
    sides.add(triangles.back(), triangles.size() - 1);
    return true;
}

// Replaces the triangle that has the edge u->v by the fan from its third corner over the chain.
void splitEdge(std::vector<TessTriangle>& pieces, const CVec3& u, const CVec3& v, const std::vector<CVec3>& chain) {
    for (size_t p = 0; p < pieces.size(); ++p)
        for (int i = 0; i < 3; ++i) {
            if (cornerOf(pieces[p], i) != u || cornerOf(pieces[p], (i + 1) % 3) != v) continue;
            const CVec3 w = cornerOf(pieces[p], (i + 2) % 3);
            CVec3 from = u;
            pieces[p] = {from, chain.front(), w};
            for (size_t k = 0; k < chain.size(); ++k) {
                from = chain[k];
                pieces.push_back({from, k + 1 < chain.size() ? chain[k + 1] : v, w});
            }
            return;
        }
}

}  // namespace

void SplitAcrossFlatTriangles(std::vector<TessTriangle>& triangles) {
    if (std::none_of(triangles.begin(), triangles.end(), [](const TessTriangle& t) { return middleCorner(t) >= 0; }))
        return;
    TriangleSides sides(triangles);
    std::vector<bool> gone(triangles.size());
    // A split may leave a flat piece where the neighbour was flat too: rounds until none changes (a
    // few at most; the bound keeps pieces that would split each other back and forth from going on).
    bool changed = true;
    for (int round = 0; changed && round < kFlatRounds; ++round) {
        changed = false;
        for (size_t t = 0; t < triangles.size(); ++t)
            if (const int m = gone[t] ? -1 : middleCorner(triangles[t]); m >= 0)
                changed = splitAcross(triangles, gone, sides, t, m) || changed;
    }
    size_t kept = 0;
    for (size_t t = 0; t < triangles.size(); ++t)
        if (!gone[t]) triangles[kept++] = triangles[t];
    triangles.resize(kept);
}

void RestoreStraightCorners(const std::vector<std::vector<CVec3>>& loops, std::vector<TessTriangle>& triangles) {
    if (!hasStraightCorner(loops)) return;
    std::vector<std::vector<CVec3>> corners;
    corners.reserve(loops.size());
    for (const auto& loop : loops) corners.push_back(cornersOf(loop));
    const LoopCorners index(std::move(corners));
    const size_t count = triangles.size();
    for (size_t t = 0; t < count; ++t) {
        const TessTriangle original = triangles[t];
        std::vector<TessTriangle> pieces{original};
        const CVec3 c[3] = {original.a, original.b, original.c};
        for (int i = 0; i < 3; ++i) {
            const std::vector<CVec3> chain = index.between(c[i], c[(i + 1) % 3]);
            if (!chain.empty()) splitEdge(pieces, c[i], c[(i + 1) % 3], chain);
        }
        if (pieces.size() == 1) continue;
        triangles[t] = pieces.front();
        triangles.insert(triangles.end(), pieces.begin() + 1, pieces.end());
    }
}

}  // namespace mriso
