#include "MeshTopology.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_map>

namespace mriso::mesh {

namespace {

struct CellKey {
    int64_t x, y, z;
    bool operator==(const CellKey& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator<(const CellKey& o) const { return std::tie(x, y, z) < std::tie(o.x, o.y, o.z); }
};

struct CellHash {
    std::size_t operator()(const CellKey& k) const {
        uint64_t h = uint64_t(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= uint64_t(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= uint64_t(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return std::size_t(h);
    }
};

// Vertex numbers filed by the grid cell of their position, so that "the first vertex within the
// tolerance" and "every vertex near this side" look at a few cells instead of the whole table.
class VertexGrid {
public:
    explicit VertexGrid(double cell) : m_cell(cell) {}
    CellKey key(const CVec3& p) const { return {coord(p.x), coord(p.y), coord(p.z)}; }
    void insert(int number, const CellKey& k) { m_cells[k].push_back(number); }
    void move(int number, const CellKey& from, const CellKey& to) {
        if (from == to) return;
        auto& list = m_cells[from];
        list.erase(std::find(list.begin(), list.end(), number));
        insert(number, to);
    }
    // Calls f for every vertex number filed in the 27 cells around k.
    template <typename F>
    void forNeighbours(const CellKey& k, F&& f) const {
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) forCell({k.x + dx, k.y + dy, k.z + dz}, f);
    }
    template <typename F>
    void forCell(const CellKey& k, F&& f) const {
        auto it = m_cells.find(k);
        if (it != m_cells.end())
            for (int n : it->second) f(n);
    }

private:
    int64_t coord(double v) const {
        double c = std::floor(v / m_cell);
        if (!(c == c)) c = 0;
        return int64_t(std::clamp(c, -1e15, 1e15));
    }
    double m_cell;
    std::unordered_map<CellKey, std::vector<int>, CellHash> m_cells;
};

using SideSplits = std::vector<std::pair<double, int>>;

// Takes out the spurs at a triangle's corners: where the vertex before a corner is also the one
// after it (a corner that rounding has pushed across a neighbour's side), the boundary runs there
// and straight back. The two pieces are each other's partner, so what is left is the face's loop.
void trimSpurs(SideSplits* sides[3]) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (int k = 0; k < 3; ++k) {
            SideSplits& in = *sides[k];
            SideSplits& out = *sides[(k + 1) % 3];
            if (in.size() < 2 || out.size() < 2 || in[in.size() - 2].second != out[1].second) continue;
            in.pop_back();
            out.erase(out.begin());
            trimmed = true;
        }
    }
}

}  // namespace

Topology::Topology(const std::vector<std::array<CVec3, 3>>& corners, const std::vector<bool>& usable,
                   double weldTolerance)
    : m_tolerance(weldTolerance), m_triangles(corners.size()) {
    for (std::size_t i = 0; i < corners.size(); ++i) m_triangles[i].active = i < usable.size() && usable[i];
    weld(corners);
    split();
    if (markFolded()) {
        weld(corners);
        split();
    }
    cutPieces();
}

bool Topology::AnyActive() const {
    return std::any_of(m_triangles.begin(), m_triangles.end(), [](const TriangleSides& t) { return t.active; });
}

void Topology::weld(const std::vector<std::array<CVec3, 3>>& corners) {
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (m_triangles[i].active)
            for (int k = 0; k < 3; ++k, ++count) sum += (corners[i][(k + 1) % 3] - corners[i][k]).Length();
    // Cells no smaller than the tolerance: a point's neighbours within it lie in the 27 cells around.
    m_cell = std::max({count ? sum / count : 1.0, 1e-5, m_tolerance});
    VertexGrid grid(m_cell);
    m_positions.clear();
    m_sums.clear();
    m_counts.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (!m_triangles[i].active) continue;
        for (int k = 0; k < 3; ++k) {
            const CVec3& q = corners[i][k];
            const CellKey key = grid.key(q);
            int found = -1;
            grid.forNeighbours(key, [&](int n) {
                if ((found < 0 || n < found) && (m_positions[n] - q).Length() < m_tolerance) found = n;
            });
            if (found < 0) {
                found = int(m_positions.size());
                m_positions.push_back(q);
                m_sums.push_back(q);
                m_counts.push_back(1);
                grid.insert(found, key);
            } else {
                const CellKey before = grid.key(m_positions[found]);
                m_sums[found] += q;
                m_positions[found] = m_sums[found] / double(++m_counts[found]);
                grid.move(found, before, grid.key(m_positions[found]));
            }
            m_triangles[i].vertex[k] = found;
        }
    }
}

void Topology::split() {
    VertexGrid grid(m_cell);
    for (int n = 0; n < int(m_positions.size()); ++n) grid.insert(n, grid.key(m_positions[n]));
    const double step = m_cell * 0.5;
    m_splits.assign(3 * m_triangles.size(), {});
    std::vector<CellKey> cells;
    for (std::size_t i = 0; i < m_triangles.size(); ++i) {
        const TriangleSides& w = m_triangles[i];
        if (!w.active) continue;
        for (int s = 0; s < 3; ++s) {
            const int A = w.vertex[s];
            const int B = w.vertex[(s + 1) % 3];
            auto& list = m_splits[3 * i + s];
            list.assign({{0.0, A}, {1.0, B}});
            const CVec3 a = m_positions[A];
            const CVec3 d = m_positions[B] - a;
            const double dd = d * d;
            auto test = [&](int X) {
                if (X == A || X == B || !(dd >= 1e-30)) return;
                const CVec3& x = m_positions[X];
                const CVec3 foot = a + d * ((d * (x - a)) / dd);
                if ((x - foot).Length() >= m_tolerance) return;
                const double t = (d * (foot - a)) / dd;
                if (t > 1e-6 && t < 0.999999) list.emplace_back(t, X);
            };
            // The cells of the side's box widened by the tolerance, or of its length sampled at half
            // a cell when that box is larger; a full scan when that is cheaper.
            const double samples = std::ceil(std::sqrt(dd) / step);
            const CVec3 b = m_positions[B];
            const CellKey lo = grid.key(CVec3(std::min(a.x, b.x) - m_tolerance, std::min(a.y, b.y) - m_tolerance,
                                              std::min(a.z, b.z) - m_tolerance));
            const CellKey hi = grid.key(CVec3(std::max(a.x, b.x) + m_tolerance, std::max(a.y, b.y) + m_tolerance,
                                              std::max(a.z, b.z) + m_tolerance));
            const double boxCells = double(hi.x - lo.x + 1) * double(hi.y - lo.y + 1) * double(hi.z - lo.z + 1);
            if (!(samples * 27 < double(m_positions.size()))) {
                for (int X = 0; X < int(m_positions.size()); ++X) test(X);
            } else if (boxCells <= 27 * (samples + 1)) {
                for (int64_t x = lo.x; x <= hi.x; ++x)
                    for (int64_t y = lo.y; y <= hi.y; ++y)
                        for (int64_t z = lo.z; z <= hi.z; ++z) grid.forCell({x, y, z}, test);
            } else {
                cells.clear();
                const int n = int(samples);
                for (int k = 0; k <= n; ++k) {
                    const CellKey c = grid.key(a + d * (n ? double(k) / n : 0.0));
                    for (int64_t dx = -1; dx <= 1; ++dx)
                        for (int64_t dy = -1; dy <= 1; ++dy)
                            for (int64_t dz = -1; dz <= 1; ++dz) cells.push_back({c.x + dx, c.y + dy, c.z + dz});
                }
                std::sort(cells.begin(), cells.end());
                cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
                for (const CellKey& c : cells) grid.forCell(c, test);
            }
            std::sort(list.begin(), list.end());
        }
    }
}

// A triangle whose boundary, its spurs taken out, passes one vertex twice or fewer than three is
// folded and left out.
bool Topology::markFolded() {
    bool any = false;
    std::vector<int> numbers;
    for (std::size_t i = 0; i < m_triangles.size(); ++i) {
        TriangleSides& w = m_triangles[i];
        if (!w.active) continue;
        SideSplits* sides[3] = {&m_splits[3 * i], &m_splits[3 * i + 1], &m_splits[3 * i + 2]};
        trimSpurs(sides);
        numbers.clear();
        for (int s = 0; s < 3; ++s) {
            const auto& list = m_splits[3 * i + s];
            for (std::size_t k = 0; k + 1 < list.size(); ++k) numbers.push_back(list[k].second);
        }
        std::sort(numbers.begin(), numbers.end());
        if (numbers.size() < 3 || std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) {
            w.active = false;
            w.folded = true;
            any = true;
        }
    }
    return any;
}

void Topology::cutPieces() {
    m_pieces.clear();
    for (std::size_t i = 0; i < m_triangles.size(); ++i) {
        TriangleSides& w = m_triangles[i];
        if (!w.active) continue;
        SideSplits* sides[3] = {&m_splits[3 * i], &m_splits[3 * i + 1], &m_splits[3 * i + 2]};
        trimSpurs(sides);
        for (int s = 0; s < 3; ++s) {
            const auto& list = m_splits[3 * i + s];
            for (std::size_t k = 0; k + 1 < list.size(); ++k) {
                w.pieces[s].push_back(int(m_pieces.size()));
                m_pieces.push_back({list[k].second, list[k + 1].second, int(i)});
            }
        }
    }
    m_splits.clear();
}

std::vector<std::vector<int>> Topology::Groups() const {
    struct PairHash {
        std::size_t operator()(const std::pair<int, int>& p) const {
            return std::size_t(uint64_t(uint32_t(p.first)) << 32 | uint32_t(p.second)) * 0x9E3779B97F4A7C15ull;
        }
    };
    auto key = [](const Piece& e) { return std::minmax(e.first, e.second); };
    std::unordered_map<std::pair<int, int>, int, PairHash> groupOf;
    std::vector<std::vector<int>> byFirst;
    for (int j = 0; j < int(m_pieces.size()); ++j) {
        auto [it, added] = groupOf.try_emplace(key(m_pieces[j]), int(byFirst.size()));
        if (added) byFirst.emplace_back();
        byFirst[it->second].push_back(j);
    }
    std::sort(byFirst.begin(), byFirst.end(), [](const auto& a, const auto& b) { return a.back() > b.back(); });
    return byFirst;
}

}  // namespace mriso::mesh
