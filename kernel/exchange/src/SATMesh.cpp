#include "SATMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "Diagnostics.h"
#include "ExportReport.h"
#include "SATRecords.h"

void CSATVertex::AddPoint(const CVec3& p) {
    m_points.push_back(p);
    UpdatePosition();
}

void CSATVertex::UpdatePosition() {
    CVec3 sum;
    for (const CVec3& p : m_points) sum += p;
    m_position = sum / double(m_points.size());
}

namespace mriso::sat {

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
    void reset(double cell) {
        m_cell = cell;
        m_cells.clear();
    }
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
    double cell() const { return m_cell; }

private:
    int64_t coord(double v) const {
        double c = std::floor(v / m_cell);
        if (!(c == c)) c = 0;
        return int64_t(std::clamp(c, -1e15, 1e15));
    }
    double m_cell = 1;
    std::unordered_map<CellKey, std::vector<int>, CellHash> m_cells;
};

// The working fields of one triangle.
struct TriangleWork {
    bool active = false;
    bool folded = false;
    int vertex[3] = {-1, -1, -1};
    std::vector<std::pair<double, int>> splits[3];
    std::vector<CSATEdge*> pieces[3];
};

class BodyBuilder {
public:
    BodyBuilder(const std::vector<MeshTriangle>& triangles) : m_triangles(triangles), m_work(triangles.size()) {}

    MeshResult build(const CMat4& placement, double red, double green, double blue, SATRecords& bodies,
                     SATRecords& records, int* nonManifoldEdges);
    std::vector<bool> folded() const {
        std::vector<bool> out;
        for (const TriangleWork& w : m_work) out.push_back(w.folded);
        return out;
    }

private:
    void weld();
    void split();
    bool markFolded();
    void cutPieces();
    int pairPieces();
    template <typename T, typename... Args>
    T* make(Args&&... args) {
        auto r = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = r.get();
        m_created.push_back(std::move(r));
        return raw;
    }
    CACISEdge* edgeRecords(CSATEdge& piece);
    void vertexRecords();
    CACISFace* faceRecords(const TriangleWork& w);
    void bodyRecords(const CMat4& placement, double red, double green, double blue);
    const CVec3& position(int number) const { return m_vertices[number]->m_position; }

    const std::vector<MeshTriangle>& m_triangles;
    std::vector<TriangleWork> m_work;
    std::vector<std::unique_ptr<CSATVertex>> m_vertices;
    std::vector<std::unique_ptr<CSATEdge>> m_pieces;
    std::vector<std::pair<CSATEdge*, CSATEdge*>> m_pairs;
    std::vector<CSATEdge*> m_singles;
    std::vector<CACISFace*> m_faces;
    std::vector<std::unique_ptr<CACISGeneric>> m_created;
    VertexGrid m_grid;
};

void BodyBuilder::weld() {
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < m_triangles.size(); ++i)
        if (m_work[i].active)
            for (int k = 0; k < 3; ++k, ++count) sum += (m_triangles[i].p[(k + 1) % 3] - m_triangles[i].p[k]).Length();
    m_grid.reset(std::max(count ? sum / count : 1.0, 1e-5));
    m_vertices.clear();
    for (std::size_t i = 0; i < m_triangles.size(); ++i) {
        if (!m_work[i].active) continue;
        for (int k = 0; k < 3; ++k) {
            const CVec3& q = m_triangles[i].p[k];
            const CellKey key = m_grid.key(q);
            int found = -1;
            m_grid.forNeighbours(key, [&](int n) {
                if ((found < 0 || n < found) && (position(n) - q).Length() < kWeldTolerance) found = n;
            });
            if (found < 0) {
                found = int(m_vertices.size());
                m_vertices.push_back(std::make_unique<CSATVertex>(found));
                m_vertices.back()->AddPoint(q);
                m_grid.insert(found, key);
            } else {
                const CellKey before = m_grid.key(position(found));
                m_vertices[found]->AddPoint(q);
                m_grid.move(found, before, m_grid.key(position(found)));
            }
            m_work[i].vertex[k] = found;
        }
    }
}

void BodyBuilder::split() {
    const double step = m_grid.cell() * 0.5;
    std::vector<CellKey> cells;
    for (std::size_t i = 0; i < m_triangles.size(); ++i) {
        TriangleWork& w = m_work[i];
        if (!w.active) continue;
        for (int s = 0; s < 3; ++s) {
            const int A = w.vertex[s];
            const int B = w.vertex[(s + 1) % 3];
            auto& list = w.splits[s];
            list.assign({{0.0, A}, {1.0, B}});
            const CVec3 a = position(A);
            const CVec3 d = position(B) - a;
            const double dd = d * d;
            auto test = [&](int X) {
                if (X == A || X == B || !(dd >= 1e-30)) return;
                const CVec3& x = position(X);
                const CVec3 foot = a + d * ((d * (x - a)) / dd);
                if ((x - foot).Length() >= kWeldTolerance) return;
                const double t = (d * (foot - a)) / dd;
                if (t > 1e-6 && t < 0.999999) list.emplace_back(t, X);
            };
            // Cells along the side, sampled at half a cell; a full scan when that is cheaper.
            const double samples = std::ceil(std::sqrt(dd) / step);
            if (!(samples * 27 < double(m_vertices.size()))) {
                for (int X = 0; X < int(m_vertices.size()); ++X) test(X);
            } else {
                cells.clear();
                const int n = int(samples);
                for (int k = 0; k <= n; ++k) {
                    const CellKey c = m_grid.key(a + d * (n ? double(k) / n : 0.0));
                    for (int64_t dx = -1; dx <= 1; ++dx)
                        for (int64_t dy = -1; dy <= 1; ++dy)
                            for (int64_t dz = -1; dz <= 1; ++dz) cells.push_back({c.x + dx, c.y + dy, c.z + dz});
                }
                std::sort(cells.begin(), cells.end());
                cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
                for (const CellKey& c : cells) m_grid.forCell(c, test);
            }
            std::sort(list.begin(), list.end());
        }
    }
}

// A triangle whose boundary passes one vertex twice is folded and left out.
bool BodyBuilder::markFolded() {
    bool any = false;
    std::vector<int> numbers;
    for (TriangleWork& w : m_work) {
        if (!w.active) continue;
        numbers.clear();
        for (const auto& list : w.splits)
            for (std::size_t k = 0; k + 1 < list.size(); ++k) numbers.push_back(list[k].second);
        std::sort(numbers.begin(), numbers.end());
        if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) {
            w.active = false;
            w.folded = true;
            any = true;
        }
    }
    return any;
}

void BodyBuilder::cutPieces() {
    for (TriangleWork& w : m_work) {
        if (!w.active) continue;
        for (int s = 0; s < 3; ++s)
            for (std::size_t k = 0; k + 1 < w.splits[s].size(); ++k) {
                m_pieces.push_back(std::make_unique<CSATEdge>(w.splits[s][k].second, w.splits[s][k + 1].second));
                w.pieces[s].push_back(m_pieces.back().get());
            }
    }
}

// Pieces joining the same two vertices, taken from the last piece back: one alone stays a single
// piece, two make a pair, more make a non-manifold edge (counted).
int BodyBuilder::pairPieces() {
    struct PairHash {
        std::size_t operator()(const std::pair<int, int>& p) const {
            return std::size_t(uint64_t(uint32_t(p.first)) << 32 | uint32_t(p.second)) * 0x9E3779B97F4A7C15ull;
        }
    };
    auto key = [](const CSATEdge& e) { return std::minmax(e.m_first, e.m_second); };
    std::unordered_map<std::pair<int, int>, std::vector<int>, PairHash> groups;
    for (int j = 0; j < int(m_pieces.size()); ++j) groups[key(*m_pieces[j])].push_back(j);
    int nonManifold = 0;
    std::vector<bool> done(m_pieces.size(), false);
    for (int j = int(m_pieces.size()) - 1; j >= 0; --j) {
        if (done[j]) continue;
        const auto& group = groups[key(*m_pieces[j])];
        for (int g : group) done[g] = true;
        if (group.size() == 1)
            m_singles.push_back(m_pieces[j].get());
        else if (group.size() == 2)
            m_pairs.emplace_back(m_pieces[j].get(), m_pieces[group[0]].get());
        else
            ++nonManifold;
    }
    return nonManifold;
}

void BodyBuilder::vertexRecords() {
    for (auto& v : m_vertices) {
        CACISPoint* point = make<CACISPoint>(v->m_position.x, v->m_position.y, v->m_position.z);
        v->m_record = make<CACISVertex>(point);
    }
}

// The curve, the edge and the first piece's forward coedge of a pair or a single piece.
CACISEdge* BodyBuilder::edgeRecords(CSATEdge& piece) {
    const CVec3& a = position(piece.m_first);
    CVec3 direction = position(piece.m_second) - a;
    direction = direction / direction.Length();
    CACISVertex* start = m_vertices[piece.m_first]->m_record;
    CACISVertex* end = m_vertices[piece.m_second]->m_record;
    CACISEdge* edge = make<CACISEdge>(make<CACISStraightCurve>(a, direction), start, end);
    piece.m_coedge = make<CACISCoedge>(edge, true);
    edge->m_coedge = piece.m_coedge;
    if (!start->m_edge) start->m_edge = edge;
    if (!end->m_edge) end->m_edge = edge;
    return edge;
}

CACISFace* BodyBuilder::faceRecords(const TriangleWork& w) {
    const CVec3& w0 = position(w.vertex[0]);
    const CVec3& w1 = position(w.vertex[1]);
    const CVec3& w2 = position(w.vertex[2]);
    const CVec3 c = (w0 + w1 + w2) / 3.0;
    CVec3 n = (w1 - w0) ^ (w2 - w0);
    n = n / n.Length();
    CACISPlaneSurface* surface = make<CACISPlaneSurface>(c, n, w0 - c);
    CACISLoop* loop = make<CACISLoop>(w.pieces[0].front()->m_coedge);
    CACISFace* face = make<CACISFace>(surface, loop);
    loop->m_face = face;
    std::vector<CACISCoedge*> ring;
    for (const auto& side : w.pieces)
        for (CSATEdge* piece : side) ring.push_back(piece->m_coedge);
    for (std::size_t k = 0; k < ring.size(); ++k) {
        ring[k]->m_next = ring[(k + 1) % ring.size()];
        ring[k]->m_previous = ring[(k + ring.size() - 1) % ring.size()];
        ring[k]->m_loop = loop;
    }
    return face;
}

void BodyBuilder::bodyRecords(const CMat4& placement, double red, double green, double blue) {
    CACISShell* shell = make<CACISShell>(m_faces.front());
    for (std::size_t k = 0; k < m_faces.size(); ++k) {
        m_faces[k]->m_shell = shell;
        m_faces[k]->m_next = k + 1 < m_faces.size() ? m_faces[k + 1] : nullptr;
    }
    CACISLump* lump = make<CACISLump>(shell);
    shell->m_lump = lump;
    CACISTransform* transform = make<CACISTransform>(placement);
    CACISRgbColorStAttribut* attribute = make<CACISRgbColorStAttribut>(red, green, blue);
    CACISBody* body = make<CACISBody>(lump);
    body->m_attribute = attribute;
    body->m_transform = transform;
    lump->m_body = body;
    attribute->m_owner = body;
}

MeshResult BodyBuilder::build(const CMat4& placement, double red, double green, double blue, SATRecords& bodies,
                              SATRecords& records, int* nonManifoldEdges) {
    if (nonManifoldEdges) *nonManifoldEdges = 0;
    for (std::size_t i = 0; i < m_triangles.size(); ++i) m_work[i].active = m_triangles[i].inradius >= kMinInradius;
    weld();
    split();
    if (markFolded()) {
        weld();
        split();
    }
    if (std::none_of(m_work.begin(), m_work.end(), [](const TriangleWork& w) { return w.active; }))
        return MeshResult::Empty;
    cutPieces();
    if (const int count = pairPieces()) {
        if (nonManifoldEdges) *nonManifoldEdges = count;
        return MeshResult::NonManifold;
    }
    vertexRecords();
    for (auto& [first, second] : m_pairs) {
        CACISEdge* edge = edgeRecords(*first);
        second->m_coedge = make<CACISCoedge>(edge, second->m_first == first->m_first);
        first->m_coedge->m_partner = second->m_coedge;
        second->m_coedge->m_partner = first->m_coedge;
    }
    for (CSATEdge* single : m_singles) edgeRecords(*single);
    for (const TriangleWork& w : m_work)
        if (w.active) m_faces.push_back(faceRecords(w));
    bodyRecords(placement, red, green, blue);

    std::reverse(m_created.begin(), m_created.end());
    bodies.reserve(bodies.size() + 1);
    records.reserve(records.size() + m_created.size() - 1);
    bodies.push_back(m_created.front().release());
    for (std::size_t k = 1; k < m_created.size(); ++k) records.push_back(m_created[k].release());
    return MeshResult::Written;
}

}  // namespace

MeshResult BuildBody(const std::vector<MeshTriangle>& triangles, const CMat4& placement, double red, double green,
                     double blue, SATRecords& bodies, SATRecords& records, int* nonManifoldEdges,
                     std::vector<bool>* folded) {
    BodyBuilder builder(triangles);
    const MeshResult result = builder.build(placement, red, green, blue, bodies, records, nonManifoldEdges);
    if (folded) *folded = builder.folded();
    return result;
}

void AddBody(const std::vector<MeshTriangle>& triangles, const CMat4& placement, double red, double green,
             double blue, SATRecords& bodies, SATRecords& records, std::vector<bool>* folded) {
    int edges = 0;
    if (BuildBody(triangles, placement, red, green, blue, bodies, records, &edges, folded) == MeshResult::NonManifold) {
        LogWarning("ExportSAT: a solid with %d edges on more than two triangles is left out", edges);
        ++exchange::CurrentReport().solidsLeftOut;
    }
}

}  // namespace mriso::sat
