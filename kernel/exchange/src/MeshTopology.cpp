#include "MeshTopology.h"

#include "ChainedIndex.h"
#include "GridCell.h"
#include "LargePages.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mriso::mesh {

namespace {

using CellKey = GridCell;
using CellHash = GridCellHash;

// CVec3::Length inline, the same value bit for bit: the tree walk and the weld call it for every
// box and every neighbour, where the call took a tenth of a large mesh's whole export.
double vectorLength(const CVec3& v) { return std::sqrt(v * v); }

// Vertex numbers filed by the grid cell of their position, so that "the first vertex within the
// tolerance" and "every vertex near this side" look at a few cells instead of the whole table: one
// flat table of the cells filed (open addressing, at most half full), each the head of a list of
// its vertices through one number a vertex. The order within a cell is none that weld relies on.
class VertexGrid {
public:
    explicit VertexGrid(double cell) : m_cell(cell) {}
    CellKey key(const CVec3& p) const { return {coord(p.x), coord(p.y), coord(p.z)}; }
    void insert(int number, const CellKey& k) {
        if (2 * (m_filed + 1) > m_slots.size()) grow();
        if (std::size_t(number) >= m_next.size()) m_next.resize(std::size_t(number) + 1, -1);
        Slot& slot = m_slots[find(k)];
        if (!slot.filed) {
            slot = {k, -1, true};
            ++m_filed;
        }
        m_next[std::size_t(number)] = slot.head;
        slot.head = number;
    }
    void move(int number, const CellKey& from, const CellKey& to) {
        if (from == to) return;
        Slot& slot = m_slots[find(from)];
        for (int* at = &slot.head; *at >= 0; at = &m_next[std::size_t(*at)])
            if (*at == number) {
                *at = m_next[std::size_t(number)];
                break;
            }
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
        if (m_slots.empty()) return;
        for (int n = m_slots[find(k)].head; n >= 0; n = m_next[std::size_t(n)]) f(n);
    }

private:
    // A cell once filed keeps its slot when its vertices move away, so that the cells filed after
    // it along its run of slots are still found.
    struct Slot {
        CellKey key{};
        int head = -1;
        bool filed = false;
    };
    int64_t coord(double v) const {
        double c = std::floor(v / m_cell);
        if (!(c == c)) c = 0;
        return int64_t(std::clamp(c, -1e15, 1e15));
    }
    std::size_t find(const CellKey& k) const {
        uint64_t h = uint64_t(CellHash()(k));
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = std::size_t(h) & mask;; at = (at + 1) & mask)
            if (!m_slots[at].filed || m_slots[at].key == k) return at;
    }
    void grow() {
        const std::size_t size = m_slots.empty() ? 64 : 2 * m_slots.size();
        std::vector<Slot> old;
        ReserveLarge(old, size);  // looked up at random: on large pages where it is large
        old.resize(size);
        old.swap(m_slots);
        for (const Slot& s : old)
            if (s.filed) m_slots[find(s.key)] = s;
    }
    double m_cell;
    std::vector<Slot> m_slots;
    std::vector<int> m_next;
    std::size_t m_filed = 0;
};

// The vertices in a tree of boxes halved along their longest side, each box held as the sphere
// around it, so that "every vertex near this side" visits the boxes that the side passes near
// rather than the cells along it: a cap's long chords pass near a few vertices at their ends only.
class VertexTree {
public:
    explicit VertexTree(const std::vector<CVec3>& positions) : m_positions(positions) {
        for (int n = 0; n < int(positions.size()); ++n) {
            const CVec3& p = positions[std::size_t(n)];
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;  // near no side
            m_order.push_back(n);
            m_scale = std::max({m_scale, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        }
        if (m_order.empty()) return;
        m_nodes.resize(1);
        build(0, 0, int(m_order.size()));
    }
    // Calls f once for every vertex within reach of the segment from a to b (and for some others
    // near it); reach is widened by far more than the rounding of the distances.
    template <typename F>
    void forNear(const CVec3& a, const CVec3& b, double reach, F&& f) const {
        if (m_nodes.empty()) return;
        const double widened = reach + 1e-9 * (1 + m_scale);
        int stack[128], depth = 0;
        stack[depth++] = 0;
        while (depth > 0) {
            const Node& node = m_nodes[std::size_t(stack[--depth])];
            if (!(segmentDistance(node.centre, a, b) <= node.radius + widened)) continue;
            if (node.left < 0) {
                for (int k = node.begin; k < node.end; ++k) f(m_order[std::size_t(k)]);
            } else {
                stack[depth++] = node.left;
                stack[depth++] = node.left + 1;
            }
        }
    }

private:
    struct Node {
        CVec3 centre;
        double radius = 0;
        int begin = 0, end = 0, left = -1;  // children left and left + 1
    };
    static double segmentDistance(const CVec3& c, const CVec3& a, const CVec3& b) {
        const CVec3 d = b - a;
        const double dd = d * d;
        const double s = dd > 0 ? std::clamp((d * (c - a)) / dd, 0.0, 1.0) : 0.0;
        return vectorLength(c - (a + d * s));
    }
    // Fills node `at` with m_order[begin, end), its two children (side by side) after it. The
    // depth stays below 64: each half holds at most half the vertices, plus one.
    void build(int at, int begin, int end) {
        CVec3 lo = m_positions[std::size_t(m_order[std::size_t(begin)])], hi = lo;
        for (int k = begin; k < end; ++k) {
            const CVec3& p = m_positions[std::size_t(m_order[std::size_t(k)])];
            lo = CVec3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
            hi = CVec3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
        }
        Node node;
        node.centre = (lo + hi) * 0.5;
        node.radius = (hi - lo).Length() * 0.5 * (1 + 1e-12);
        node.begin = begin, node.end = end;
        if (end - begin > kLeafSize) {
            const CVec3 size = hi - lo;
            const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
            auto coordinate = [&](int n) {
                const CVec3& p = m_positions[std::size_t(n)];
                return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
            };
            const int middle = begin + (end - begin) / 2;
            std::nth_element(m_order.begin() + begin, m_order.begin() + middle, m_order.begin() + end,
                             [&](int u, int v) { return coordinate(u) < coordinate(v); });
            node.left = int(m_nodes.size());
            m_nodes.resize(m_nodes.size() + 2);
            build(node.left, begin, middle);
            build(node.left + 1, middle, end);
        }
        m_nodes[std::size_t(at)] = node;
    }
    static constexpr int kLeafSize = 8;
    const std::vector<CVec3>& m_positions;
    std::vector<int> m_order;
    std::vector<Node> m_nodes;
    double m_scale = 0;
};

// Takes out the spurs at a triangle's corners: where the vertex before a corner is also the one
// after it (a corner that rounding has pushed across a neighbour's side), the boundary runs there
// and straight back. The two pieces are each other's partner, so what is left is the face's loop.
void trimSpurs(const std::vector<std::pair<double, int>>& points, SideRun* sides[3]) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (int k = 0; k < 3; ++k) {
            SideRun& in = *sides[k];
            SideRun& out = *sides[(k + 1) % 3];
            if (in.size() < 2 || out.size() < 2 ||
                points[std::size_t(in.end - 2)].second != points[std::size_t(out.begin + 1)].second)
                continue;
            --in.end;
            ++out.begin;
            trimmed = true;
        }
    }
}

}  // namespace

Topology::Topology(const std::vector<std::array<CVec3, 3>>& corners, const std::vector<bool>& usable,
                   double weldTolerance)
    : m_tolerance(weldTolerance) {
    ReserveLarge(m_triangles, corners.size());
    m_triangles.resize(corners.size());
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
    std::vector<double> lengths;
    ReserveLarge(lengths, 3 * std::size_t(std::count_if(m_triangles.begin(), m_triangles.end(),
                                                        [](const TriangleSides& t) { return t.active; })));
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (m_triangles[i].active)
            for (int k = 0; k < 3; ++k) lengths.push_back((corners[i][(k + 1) % 3] - corners[i][k]).Length());
    // Cells no smaller than the tolerance: a point's neighbours within it lie in the 27 cells
    // around. Cells as short as the short sides hold a few corners each, where the mean side (long
    // chords of a cap among the short sides of a fine profile) would gather thousands in one.
    double shortSide = 1.0;
    if (!lengths.empty()) {
        auto at = lengths.begin() + std::ptrdiff_t(lengths.size() / 10);
        std::nth_element(lengths.begin(), at, lengths.end(),
                         [](double a, double b) { return a < b || (a == a && b != b); });
        if (std::isfinite(*at)) shortSide = *at;
    }
    const double cell = std::max({shortSide, 1e-5, m_tolerance});
    VertexGrid grid(cell);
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
                if ((found < 0 || n < found) && vectorLength(m_positions[n] - q) < m_tolerance) found = n;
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
    const VertexTree tree(m_positions);
    m_splitPoints.clear();
    ReserveLarge(m_splitPoints, 6 * m_triangles.size());  // the two ends of every side
    ReserveLarge(m_sides, 3 * m_triangles.size());
    m_sides.assign(3 * m_triangles.size(), {});
    for (std::size_t i = 0; i < m_triangles.size(); ++i) {
        const TriangleSides& w = m_triangles[i];
        if (!w.active) continue;
        for (int s = 0; s < 3; ++s) {
            const int A = w.vertex[s];
            const int B = w.vertex[(s + 1) % 3];
            SideRun& side = m_sides[3 * i + std::size_t(s)];
            side.begin = int(m_splitPoints.size());
            m_splitPoints.push_back({0.0, A});
            m_splitPoints.push_back({1.0, B});
            const CVec3 a = m_positions[A];
            const CVec3 d = m_positions[B] - a;
            const double dd = d * d;
            if (dd >= 1e-30) {
                // A vertex that cuts the side lies within the tolerance of it: the tree offers
                // every such vertex once, each is tested as it stands.
                tree.forNear(a, m_positions[B], m_tolerance, [&](int X) {
                    if (X == A || X == B) return;
                    const CVec3& x = m_positions[X];
                    const CVec3 foot = a + d * ((d * (x - a)) / dd);
                    if (vectorLength(x - foot) >= m_tolerance) return;
                    const double t = (d * (foot - a)) / dd;
                    if (t > 1e-6 && t < 0.999999) m_splitPoints.emplace_back(t, X);
                });
                std::sort(m_splitPoints.begin() + side.begin, m_splitPoints.end());
            }
            side.end = int(m_splitPoints.size());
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
        SideRun* sides[3] = {&m_sides[3 * i], &m_sides[3 * i + 1], &m_sides[3 * i + 2]};
        trimSpurs(m_splitPoints, sides);
        numbers.clear();
        for (const SideRun* side : sides)
            for (int k = side->begin; k + 1 < side->end; ++k) numbers.push_back(m_splitPoints[std::size_t(k)].second);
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
    std::size_t count = 0;  // at most one piece a side point but the last of each side
    for (std::size_t i = 0; i < m_triangles.size(); ++i)
        if (m_triangles[i].active)
            for (std::size_t s = 0; s < 3; ++s) count += std::size_t(std::max(0, m_sides[3 * i + s].size() - 1));
    ReserveLarge(m_pieces, count);
    for (std::size_t i = 0; i < m_triangles.size(); ++i) {
        TriangleSides& w = m_triangles[i];
        if (!w.active) continue;
        SideRun* sides[3] = {&m_sides[3 * i], &m_sides[3 * i + 1], &m_sides[3 * i + 2]};
        trimSpurs(m_splitPoints, sides);
        for (int s = 0; s < 3; ++s) {
            const int first = int(m_pieces.size());
            for (int k = sides[s]->begin; k + 1 < sides[s]->end; ++k)
                m_pieces.push_back(
                    {m_splitPoints[std::size_t(k)].second, m_splitPoints[std::size_t(k + 1)].second, int(i)});
            w.pieces[s] = PieceRun(first, int(m_pieces.size()));
        }
    }
    m_splitPoints = {};
    m_sides = {};
}

PieceGroups Topology::Groups() const {
    struct PairHash {
        std::size_t operator()(uint64_t pair) const { return std::size_t(pair * 0x9E3779B97F4A7C15ull); }
    };
    const auto key = [this](int j) {
        const auto [a, b] = std::minmax(m_pieces[std::size_t(j)].first, m_pieces[std::size_t(j)].second);
        return uint64_t(uint32_t(a)) << 32 | uint32_t(b);
    };
    const int count = int(m_pieces.size());
    ChainedIndex<uint64_t, PairHash> index;
    index.Reserve(std::size_t(count) / 2 + 1, std::size_t(count));  // most pieces pair up
    for (int j = 0; j < count; ++j) index.Add(key(j), j, key);
    // From the last piece back, each piece not yet grouped is the last of its group.
    PieceGroups groups;
    ReserveLarge(groups.m_pieces, m_pieces.size());
    std::vector<std::size_t> starts;
    std::vector<bool> grouped(m_pieces.size(), false);
    for (int j = count - 1; j >= 0; --j) {
        if (grouped[std::size_t(j)]) continue;
        starts.push_back(groups.m_pieces.size());
        index.ForEach(key(j), key, [&](int item) {
            groups.m_pieces.push_back(item);
            grouped[std::size_t(item)] = true;
            return true;
        });
    }
    starts.push_back(groups.m_pieces.size());
    groups.m_groups.reserve(starts.size() - 1);
    for (std::size_t g = 0; g + 1 < starts.size(); ++g)
        groups.m_groups.emplace_back(groups.m_pieces.data() + starts[g], starts[g + 1] - starts[g]);
    return groups;
}

}  // namespace mriso::mesh
