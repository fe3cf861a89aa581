#include "MeshStitch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "GridCell.h"

namespace mriso::mesh {

namespace {

using Corners = std::array<int, 3>;

struct IndexedMesh {
    std::vector<CVec3> points;
    std::vector<Corners> triangles;
    std::vector<int> faces;     // the face each triangle belongs to
    std::vector<double> snaps;  // per face: how far its boundary may lie from its neighbours'
    double snapOf(int face) const { return snaps[std::size_t(face)]; }
};

// Numbers filed by the grid cell of a point or by every cell a box touches.
class StitchGrid {
public:
    explicit StitchGrid(double cell) : m_cell(cell) {}
    GridCell key(const CVec3& p) const { return {coord(p.x), coord(p.y), coord(p.z)}; }
    void insert(int number, const CVec3& p) { m_cells[key(p)].push_back(number); }
    // Files the number in every cell of the box from a to b; false (nothing filed) when the box
    // spans more cells than a side should.
    bool insertBox(int number, const CVec3& a, const CVec3& b) {
        const GridCell lo = key(a), hi = key(b);
        if ((hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1) > kMostCells) return false;
        for (int64_t x = lo.x; x <= hi.x; ++x)
            for (int64_t y = lo.y; y <= hi.y; ++y)
                for (int64_t z = lo.z; z <= hi.z; ++z) m_cells[{x, y, z}].push_back(number);
        return true;
    }
    template <typename F>
    void forCell(const GridCell& k, F&& f) const {
        if (auto it = m_cells.find(k); it != m_cells.end())
            for (int n : it->second) f(n);
    }
    // Every number filed within one cell of the point.
    template <typename F>
    void forNear(const CVec3& p, F&& f) const {
        const GridCell k = key(p);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) forCell({k.x + dx, k.y + dy, k.z + dz}, f);
    }

private:
    static constexpr int64_t kMostCells = 4096;
    int64_t coord(double v) const {
        double c = std::floor(v / m_cell);
        if (!(c == c)) c = 0;
        return int64_t(std::clamp(c, -1e15, 1e15));
    }
    double m_cell;
    std::unordered_map<GridCell, std::vector<int>, GridCellHash> m_cells;
};

// How many times the weld distance a face's boundary may lie from a straight edge it shares.
constexpr double kStraightReach = 10;

uint64_t edgeKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

// Per side (two vertices in either order) the triangles on it and which of their sides it is.
using EdgeUses = std::unordered_map<uint64_t, std::vector<std::pair<int, int>>>;

EdgeUses edgeUses(const IndexedMesh& m) {
    EdgeUses uses;
    uses.reserve(m.triangles.size() * 2);
    for (int t = 0; t < int(m.triangles.size()); ++t)
        for (int k = 0; k < 3; ++k) uses[edgeKey(m.triangles[t][k], m.triangles[t][(k + 1) % 3])].push_back({t, k});
    return uses;
}

bool degenerate(const Corners& c) { return c[0] == c[1] || c[1] == c[2] || c[2] == c[0]; }

IndexedMesh weldCorners(const std::vector<std::vector<step::Triangle>>& faces, double weld) {
    IndexedMesh m;
    StitchGrid grid(weld);
    auto vertexOf = [&](const CVec3& p) {
        int found = -1;
        grid.forNear(p, [&](int n) {
            if (found < 0 && (m.points[std::size_t(n)] - p).Length() < weld) found = n;
        });
        if (found >= 0) return found;
        m.points.push_back(p);
        grid.insert(int(m.points.size()) - 1, p);
        return int(m.points.size()) - 1;
    };
    for (std::size_t f = 0; f < faces.size(); ++f)
        for (const step::Triangle& t : faces[f]) {
            const Corners c{vertexOf(t.p[0]), vertexOf(t.p[1]), vertexOf(t.p[2])};
            if (degenerate(c)) continue;
            m.triangles.push_back(c);
            m.faces.push_back(int(f));
        }
    return m;
}

// The sides with one triangle: (triangle, side).
std::vector<std::pair<int, int>> openSides(const EdgeUses& uses) {
    std::vector<std::pair<int, int>> open;
    for (const auto& [key, list] : uses)
        if (list.size() == 1) open.push_back(list.front());
    std::sort(open.begin(), open.end());
    return open;
}

// Each vertex on an open side, with the face of the first such side.
std::vector<int> boundaryFaces(const IndexedMesh& m, const std::vector<std::pair<int, int>>& open) {
    std::vector<int> face(m.points.size(), -1);
    for (auto [t, k] : open)
        for (int v : {m.triangles[t][k], m.triangles[t][(k + 1) % 3]})
            if (face[std::size_t(v)] < 0) face[std::size_t(v)] = m.faces[std::size_t(t)];
    return face;
}

// Keeps the triangles t for which keep(t) holds, in order.
template <typename Keep>
void keepTriangles(IndexedMesh& m, Keep&& keep) {
    std::size_t kept = 0;
    for (std::size_t t = 0; t < m.triangles.size(); ++t) {
        if (!keep(t)) continue;
        m.triangles[kept] = m.triangles[t];
        m.faces[kept++] = m.faces[t];
    }
    m.triangles.resize(kept);
    m.faces.resize(kept);
}

void dropDegenerate(IndexedMesh& m) {
    keepTriangles(m, [&](std::size_t t) { return !degenerate(m.triangles[t]); });
}

// Triangles on the same three vertices: a face meshed twice over a piece of it gives copies of
// one way round (one is kept), a fin gives pairs of both ways round (none is kept).
void dropRepeated(IndexedMesh& m) {
    std::unordered_map<uint64_t, std::vector<int>> byCorners;
    auto cornersKey = [](Corners c) {
        std::sort(c.begin(), c.end());
        return (uint64_t(uint32_t(c[0])) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(uint32_t(c[1])) << 21) ^
               (uint64_t(uint32_t(c[2])) << 42) ^ uint64_t(uint32_t(c[2]));
    };
    for (int t = 0; t < int(m.triangles.size()); ++t) byCorners[cornersKey(m.triangles[std::size_t(t)])].push_back(t);
    std::vector<bool> drop(m.triangles.size(), false);
    auto turn = [](const Corners& c, const Corners& d) {  // +1 the same way round, -1 the other, 0 other corners
        for (int r = 0; r < 3; ++r) {
            if (c[0] == d[r] && c[1] == d[(r + 1) % 3] && c[2] == d[(r + 2) % 3]) return 1;
            if (c[0] == d[r] && c[2] == d[(r + 1) % 3] && c[1] == d[(r + 2) % 3]) return -1;
        }
        return 0;
    };
    for (auto& [key, list] : byCorners) {
        if (list.size() < 2) continue;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (drop[std::size_t(list[i])]) continue;
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                if (drop[std::size_t(list[j])]) continue;
                const int way = turn(m.triangles[std::size_t(list[i])], m.triangles[std::size_t(list[j])]);
                if (way == 0) continue;
                drop[std::size_t(list[j])] = true;
                if (way < 0) {
                    drop[std::size_t(list[i])] = true;
                    break;
                }
            }
        }
    }
    keepTriangles(m, [&](std::size_t t) { return !drop[t]; });
}

std::pair<int, int> sideEnds(const IndexedMesh& m, std::pair<int, int> side) {
    const Corners& c = m.triangles[std::size_t(side.first)];
    return {c[side.second], c[(side.second + 1) % 3]};
}

// The boundary bends by less than this between two sides of one curved edge; more is a corner.
constexpr double kSmoothTurn = 0.5;

// How far the edge a face shares may lie from each of its open sides: the side's sagitta, taken
// as twice that of a circle through its neighbours along the boundary (its length times the turn
// at its ends over four), at least floor (a straight edge: the rounding of the faces' trims) and
// no more than its face's snap distance.
std::vector<double> sideReach(const IndexedMesh& m, const std::vector<std::pair<int, int>>& open, double floor) {
    std::unordered_map<uint64_t, std::vector<int>> atVertex;  // (vertex, face) -> open sides
    auto key = [](int v, int face) { return (uint64_t(uint32_t(v)) << 32) | uint32_t(face); };
    std::vector<CVec3> direction(open.size());
    for (int i = 0; i < int(open.size()); ++i) {
        const auto [a, b] = sideEnds(m, open[std::size_t(i)]);
        const int face = m.faces[std::size_t(open[std::size_t(i)].first)];
        atVertex[key(a, face)].push_back(i);
        atVertex[key(b, face)].push_back(i);
        const CVec3 d = m.points[std::size_t(b)] - m.points[std::size_t(a)];
        direction[std::size_t(i)] = d / std::max(d.Length(), 1e-300);
    }
    std::vector<double> reach(open.size(), floor);
    for (int i = 0; i < int(open.size()); ++i) {
        const auto [a, b] = sideEnds(m, open[std::size_t(i)]);
        const int face = m.faces[std::size_t(open[std::size_t(i)].first)];
        double turn = 0;
        for (int end : {a, b})
            for (int j : atVertex[key(end, face)]) {
                if (j == i) continue;
                const double c = std::abs(direction[std::size_t(i)] * direction[std::size_t(j)]);
                const double angle = std::acos(std::min(c, 1.0));
                if (angle < kSmoothTurn) turn = std::max(turn, angle);
            }
        const double length = (m.points[std::size_t(b)] - m.points[std::size_t(a)]).Length();
        reach[std::size_t(i)] = std::max({length * turn / 4, floor, m.snapOf(face)});
    }
    return reach;
}

// Joins each boundary vertex to the nearest boundary vertex of another face within the reach of
// either (the largest of their open sides'), or of its own face within floor.
bool snapBoundary(IndexedMesh& m, double snap, double floor) {
    const std::vector<std::pair<int, int>> open = openSides(edgeUses(m));
    const std::vector<int> face = boundaryFaces(m, open);
    const std::vector<double> sides = sideReach(m, open, floor);
    std::vector<double> reach(m.points.size(), 0);
    for (std::size_t i = 0; i < open.size(); ++i) {
        const auto [a, b] = sideEnds(m, open[i]);
        reach[std::size_t(a)] = std::max(reach[std::size_t(a)], sides[i]);
        reach[std::size_t(b)] = std::max(reach[std::size_t(b)], sides[i]);
    }
    StitchGrid grid(snap);
    for (int v = 0; v < int(m.points.size()); ++v)
        if (face[std::size_t(v)] >= 0) grid.insert(v, m.points[std::size_t(v)]);
    std::vector<int> target(m.points.size());
    std::iota(target.begin(), target.end(), 0);
    auto root = [&](int v) {
        while (target[std::size_t(v)] != v) v = target[std::size_t(v)];
        return v;
    };
    bool changed = false;
    for (int v = 0; v < int(m.points.size()); ++v) {
        if (face[std::size_t(v)] < 0) continue;
        int nearest = -1;
        double best = snap;
        grid.forNear(m.points[std::size_t(v)], [&](int w) {
            if (root(w) == root(v)) return;
            const double d = (m.points[std::size_t(w)] - m.points[std::size_t(v)]).Length();
            // Two vertices of one face's boundary only where a slit taken out leaves them.
            const double within = face[std::size_t(w)] == face[std::size_t(v)]
                                      ? floor
                                      : std::max(reach[std::size_t(v)], reach[std::size_t(w)]);
            if (d < best && d < within) best = d, nearest = w;
        });
        if (nearest < 0) continue;
        const int a = root(v), b = root(nearest);
        target[std::size_t(std::max(a, b))] = std::min(a, b);
        changed = true;
    }
    if (!changed) return false;
    for (Corners& c : m.triangles)
        for (int& v : c) v = root(v);
    dropDegenerate(m);
    return true;
}

// A triangle whose sides take the split vertices (per side, sorted along it): a fan from the
// corner opposite the one side cut, or from its centre when more are.
void cutTriangle(IndexedMesh& m, int t, std::array<std::vector<std::pair<double, int>>, 3>& cuts) {
    const Corners c = m.triangles[std::size_t(t)];
    const int face = m.faces[std::size_t(t)];
    std::vector<Corners> pieces;
    int sidesCut = 0, cutSide = 0;
    for (int k = 0; k < 3; ++k)
        if (!cuts[k].empty()) ++sidesCut, cutSide = k;
    std::vector<int> ring;
    for (int k = 0; k < 3; ++k) {
        if (sidesCut == 1 && k != cutSide) continue;
        if (sidesCut == 1 || ring.empty() || ring.back() != c[k]) ring.push_back(c[k]);
        for (auto [at, v] : cuts[k])
            if (ring.back() != v) ring.push_back(v);
        if (sidesCut == 1) ring.push_back(c[(k + 1) % 3]);
    }
    if (sidesCut == 1) {
        const int opposite = c[(cutSide + 2) % 3];
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) pieces.push_back({opposite, ring[i], ring[i + 1]});
    } else {
        const CVec3 centre =
            (m.points[std::size_t(c[0])] + m.points[std::size_t(c[1])] + m.points[std::size_t(c[2])]) / 3.0;
        m.points.push_back(centre);
        const int middle = int(m.points.size()) - 1;
        for (std::size_t i = 0; i < ring.size(); ++i) pieces.push_back({middle, ring[i], ring[(i + 1) % ring.size()]});
    }
    m.triangles[std::size_t(t)] = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        m.triangles.push_back(pieces[i]);
        m.faces.push_back(face);
    }
}

// Cuts every open side where a boundary vertex (not of its triangle) lies within snap of it.
bool splitOpenSides(IndexedMesh& m, double weld, double snap, double floor) {
    const std::vector<std::pair<int, int>> open = openSides(edgeUses(m));
    if (open.empty()) return false;
    const std::vector<int> face = boundaryFaces(m, open);
    const std::vector<double> reach = sideReach(m, open, floor);
    std::vector<double> lengths;
    lengths.reserve(open.size());
    auto ends = [&](std::pair<int, int> side) { return sideEnds(m, side); };
    for (auto side : open) {
        auto [a, b] = ends(side);
        lengths.push_back((m.points[std::size_t(b)] - m.points[std::size_t(a)]).Length());
    }
    std::nth_element(lengths.begin(), lengths.begin() + std::ptrdiff_t(lengths.size() / 2), lengths.end());
    StitchGrid grid(std::max(snap, lengths[lengths.size() / 2]));
    const CVec3 margin(snap, snap, snap);
    for (int i = 0; i < int(open.size()); ++i) {
        auto [a, b] = ends(open[std::size_t(i)]);
        const CVec3 &p = m.points[std::size_t(a)], &q = m.points[std::size_t(b)];
        const CVec3 lo(std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z));
        const CVec3 hi(std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z));
        grid.insertBox(i, lo - margin, hi + margin);
    }
    std::unordered_map<int, std::array<std::vector<std::pair<double, int>>, 3>> cuts;
    for (int v = 0; v < int(face.size()); ++v) {
        if (face[std::size_t(v)] < 0) continue;
        const CVec3& x = m.points[std::size_t(v)];
        grid.forCell(grid.key(x), [&](int i) {
            const auto [t, k] = open[std::size_t(i)];
            const Corners& c = m.triangles[std::size_t(t)];
            if (v == c[0] || v == c[1] || v == c[2]) return;
            const CVec3 &p = m.points[std::size_t(c[k])], &q = m.points[std::size_t(c[(k + 1) % 3])];
            const CVec3 d = q - p;
            const double at = ((x - p) * d) / (d * d);
            if (!(at > 0 && at < 1)) return;
            if ((x - (p + d * at)).Length() >= std::max(reach[std::size_t(i)], m.snapOf(face[std::size_t(v)]))) return;
            if ((x - p).Length() < weld || (x - q).Length() < weld) return;
            auto& list = cuts[t][std::size_t(k)];
            if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.second == v; }))
                list.push_back({at, v});
        });
    }
    for (auto& [t, sides] : cuts) {
        for (auto& list : sides) std::sort(list.begin(), list.end());
        cutTriangle(m, t, sides);
    }
    return !cuts.empty();
}

double inradius(const IndexedMesh& m, const Corners& c) {
    const CVec3 &a = m.points[std::size_t(c[0])], &b = m.points[std::size_t(c[1])], &d = m.points[std::size_t(c[2])];
    const double perimeter = (b - a).Length() + (d - b).Length() + (a - d).Length();
    return perimeter > 0 ? ((b - a) ^ (d - a)).Length() / perimeter : 0;
}

// Triangles thinner than the least inscribed circle a writer takes (a sliver along a crack
// closed, a corner of a face meshed finely): the shortest side's two vertices become one where
// that side is short against the others, else the longest side is turned in the quad it makes
// with the triangle beyond it. Rounds until none is left or none can be mended.
void dropSlivers(IndexedMesh& m, double least) {
    for (int round = 0; round < 8; ++round) {
        const EdgeUses uses = edgeUses(m);
        std::vector<int> target(m.points.size());
        std::iota(target.begin(), target.end(), 0);
        std::vector<bool> touched(m.triangles.size(), false);
        bool changed = false;
        for (int t = 0; t < int(m.triangles.size()); ++t) {
            if (touched[std::size_t(t)] || inradius(m, m.triangles[std::size_t(t)]) >= least) continue;
            const Corners c = m.triangles[std::size_t(t)];
            double length[3];
            for (int k = 0; k < 3; ++k)
                length[k] = (m.points[std::size_t(c[(k + 1) % 3])] - m.points[std::size_t(c[k])]).Length();
            const int shortest = int(std::min_element(length, length + 3) - length);
            const int longest = int(std::max_element(length, length + 3) - length);
            if (length[shortest] < 0.1 * length[longest] || length[longest] < 4 * least) {
                const int a = c[shortest], b = c[(shortest + 1) % 3];
                if (target[std::size_t(a)] != a || target[std::size_t(b)] != b) continue;
                target[std::size_t(b)] = a;
                for (const auto& [u, side] : uses.at(edgeKey(a, b))) touched[std::size_t(u)] = true;
                changed = true;
                continue;
            }
            const auto& across = uses.at(edgeKey(c[longest], c[(longest + 1) % 3]));
            if (across.size() != 2) continue;
            const auto [u, side] = across[0].first == t ? across[1] : across[0];
            if (touched[std::size_t(u)]) continue;
            const int a = c[longest], b = c[(longest + 1) % 3], apex = c[(longest + 2) % 3];
            const Corners& o = m.triangles[std::size_t(u)];
            if (o[std::size_t(side)] != b) continue;  // the neighbour runs the side the same way
            const int d = o[std::size_t((side + 2) % 3)];
            if (d == apex || uses.count(edgeKey(apex, d))) continue;
            m.triangles[std::size_t(t)] = {a, d, apex};
            m.triangles[std::size_t(u)] = {d, b, apex};
            touched[std::size_t(t)] = touched[std::size_t(u)] = true;
            changed = true;
        }
        if (!changed) return;
        for (Corners& c : m.triangles)
            for (int& v : c) v = target[std::size_t(v)];
        dropDegenerate(m);
        dropRepeated(m);
    }
}

double area(const IndexedMesh& m, const Corners& c) {
    const CVec3& a = m.points[std::size_t(c[0])];
    return ((m.points[std::size_t(c[1])] - a) ^ (m.points[std::size_t(c[2])] - a)).Length() / 2;
}

// Turns every triangle the way its neighbours across two-triangle sides run; each connected piece
// keeps the turn of the greater area as meshed.
void orient(IndexedMesh& m, const EdgeUses& uses) {
    const int n = int(m.triangles.size());
    std::vector<signed char> turn(std::size_t(n), -1);  // -1 not reached, 0 kept, 1 turned
    std::vector<int> piece;
    for (int start = 0; start < n; ++start) {
        if (turn[std::size_t(start)] >= 0) continue;
        piece.assign(1, start);
        turn[std::size_t(start)] = 0;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const int t = piece[i];
            const Corners& c = m.triangles[std::size_t(t)];
            for (int k = 0; k < 3; ++k) {
                const auto& list = uses.at(edgeKey(c[k], c[(k + 1) % 3]));
                if (list.size() != 2) continue;
                const auto [u, side] = list[0].first == t ? list[1] : list[0];
                if (turn[std::size_t(u)] >= 0) continue;
                // The neighbour runs the side the other way when both keep their turn.
                const bool sameWay = m.triangles[std::size_t(u)][std::size_t(side)] == c[k];
                turn[std::size_t(u)] =
                    static_cast<signed char>(sameWay ? 1 - turn[std::size_t(t)] : turn[std::size_t(t)]);
                piece.push_back(u);
            }
        }
        double kept = 0, turned = 0;
        for (int t : piece) (turn[std::size_t(t)] ? turned : kept) += area(m, m.triangles[std::size_t(t)]);
        const bool flipPiece = turned > kept;
        for (int t : piece)
            if ((turn[std::size_t(t)] == 1) != flipPiece)
                std::swap(m.triangles[std::size_t(t)][1], m.triangles[std::size_t(t)][2]);
    }
}

}  // namespace

StitchedShell StitchFaces(const std::vector<std::vector<step::Triangle>>& faces, const std::vector<double>& snaps,
                          double weld, double least) {
    IndexedMesh m = weldCorners(faces, weld);
    m.snaps = snaps;
    // A sliver as meshed (a strip along a seam, a fan at a pole) leaves a slit that the stitch
    // closes like any crack.
    keepTriangles(m, [&](std::size_t t) { return inradius(m, m.triangles[t]) >= least; });
    const double snap = snaps.empty() ? weld : *std::max_element(snaps.begin(), snaps.end());
    const double floor = kStraightReach * weld;
    dropRepeated(m);
    for (int round = 0; round < 4; ++round) {
        const bool snapped = snapBoundary(m, snap, floor);
        const bool split = splitOpenSides(m, weld, snap, floor);
        dropRepeated(m);
        if (!snapped && !split) break;
    }
    orient(m, edgeUses(m));
    dropSlivers(m, least);
    const EdgeUses uses = edgeUses(m);
    StitchedShell shell;
    for (const auto& [key, list] : uses) {
        if (list.size() == 1) ++shell.openEdges;
        if (list.size() > 2) ++shell.manifoldFaults;
    }
    shell.triangles.reserve(m.triangles.size());
    for (const Corners& c : m.triangles)
        shell.triangles.push_back(
            {{m.points[std::size_t(c[0])], m.points[std::size_t(c[1])], m.points[std::size_t(c[2])]}});
    return shell;
}

}  // namespace mriso::mesh
