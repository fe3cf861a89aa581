#include "SATMesh.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "Diagnostics.h"
#include "ExportReport.h"
#include "MeshTopology.h"
#include "SATRecords.h"

namespace mriso::sat {

namespace {

class BodyBuilder {
public:
    BodyBuilder(const std::vector<MeshTriangle>& triangles) : m_input(triangles), m_topology(topologyOf(triangles)) {}

    MeshResult build(const CMat4& placement, double red, double green, double blue, SATRecords& bodies,
                     SATRecords& records, int* nonManifoldEdges);
    std::vector<bool> folded() const {
        std::vector<bool> out;
        for (const mesh::TriangleSides& t : m_topology.Triangles()) out.push_back(t.folded);
        return out;
    }

private:
    static mesh::Topology topologyOf(const std::vector<MeshTriangle>& triangles) {
        std::vector<std::array<CVec3, 3>> corners;
        std::vector<bool> usable;
        corners.reserve(triangles.size());
        usable.reserve(triangles.size());
        for (const MeshTriangle& t : triangles) {
            corners.push_back({t.p[0], t.p[1], t.p[2]});
            usable.push_back(t.inradius >= kMinInradius);
        }
        return mesh::Topology(corners, usable, kWeldTolerance);
    }
    void takeTopology();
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
    CACISFace* faceRecords(const mesh::TriangleSides& t);
    CACISLump* lumpRecords();
    void bodyRecords(const CMat4& placement, double red, double green, double blue);
    // A welded vertex's position: the mean of the one corner point it stands for (a zero of either
    // sign comes out as 0, as a sum from 0 has it).
    CVec3 position(int number) const { return (CVec3() + m_topology.Vertices()[std::size_t(number)]) / 1.0; }

    const std::vector<MeshTriangle>& m_input;  // the caller's, for the boundary of each triangle
    mesh::Topology m_topology;
    std::vector<CACISVertex*> m_vertices;  // the record of each welded vertex
    std::vector<CSATEdge> m_pieces;        // the topology's side pieces
    std::vector<std::pair<CSATEdge*, CSATEdge*>> m_pairs;
    std::vector<CSATEdge*> m_singles;
    std::vector<CACISFace*> m_faces;
    std::vector<std::unique_ptr<CACISGeneric>> m_created;
};

// The side pieces as the SAT working type.
void BodyBuilder::takeTopology() {
    m_pieces.reserve(m_topology.Pieces().size());
    for (const mesh::Piece& piece : m_topology.Pieces()) m_pieces.emplace_back(piece.first, piece.second);
}

// Pieces joining the same two vertices, taken from the last piece back: one alone stays a single
// piece, two make a pair, more make a non-manifold edge (counted).
int BodyBuilder::pairPieces() {
    int nonManifold = 0;
    for (const std::span<const int> group : m_topology.Groups()) {
        if (group.size() == 1)
            m_singles.push_back(&m_pieces[std::size_t(group[0])]);
        else if (group.size() == 2)
            m_pairs.emplace_back(&m_pieces[std::size_t(group[1])], &m_pieces[std::size_t(group[0])]);
        else
            ++nonManifold;
    }
    return nonManifold;
}

void BodyBuilder::vertexRecords() {
    m_vertices.reserve(m_topology.Vertices().size());
    for (int v = 0; v < int(m_topology.Vertices().size()); ++v) {
        const CVec3 p = position(v);
        m_vertices.push_back(make<CACISVertex>(make<CACISPoint>(p.x, p.y, p.z)));
    }
}

// The curve, the edge and the first piece's forward coedge of a pair or a single piece.
CACISEdge* BodyBuilder::edgeRecords(CSATEdge& piece) {
    const CVec3& a = position(piece.m_first);
    CVec3 direction = position(piece.m_second) - a;
    direction = direction / direction.Length();
    CACISVertex* start = m_vertices[std::size_t(piece.m_first)];
    CACISVertex* end = m_vertices[std::size_t(piece.m_second)];
    CACISEdge* edge = make<CACISEdge>(make<CACISStraightCurve>(a, direction), start, end);
    piece.m_coedge = make<CACISCoedge>(edge, true);
    edge->m_coedge = piece.m_coedge;
    if (!start->m_edge) start->m_edge = edge;
    if (!end->m_edge) end->m_edge = edge;
    return edge;
}

CACISFace* BodyBuilder::faceRecords(const mesh::TriangleSides& t) {
    const CVec3& w0 = position(t.vertex[0]);
    const CVec3& w1 = position(t.vertex[1]);
    const CVec3& w2 = position(t.vertex[2]);
    const CVec3 c = (w0 + w1 + w2) / 3.0;
    CVec3 n = (w1 - w0) ^ (w2 - w0);
    n = n / n.Length();
    CACISPlaneSurface* surface = make<CACISPlaneSurface>(c, n, w0 - c);
    CACISLoop* loop = make<CACISLoop>(m_pieces[std::size_t(t.pieces[0].front())].m_coedge);
    CACISFace* face = make<CACISFace>(surface, loop);
    loop->m_face = face;
    std::vector<CACISCoedge*> ring;
    for (const mesh::PieceRun& side : t.pieces)
        for (int piece : side) ring.push_back(m_pieces[std::size_t(piece)].m_coedge);
    for (std::size_t k = 0; k < ring.size(); ++k) {
        ring[k]->m_next = ring[(k + 1) % ring.size()];
        ring[k]->m_previous = ring[(k + ring.size() - 1) % ring.size()];
        ring[k]->m_loop = loop;
    }
    return face;
}

// The faces of each boundary chained into a shell of their own, the shells into the lump's list in
// boundary order.
CACISLump* BodyBuilder::lumpRecords() {
    std::vector<CACISShell*> shells;
    std::vector<CACISFace*> last;
    const auto& triangles = m_topology.Triangles();
    for (std::size_t i = 0, k = 0; i < triangles.size(); ++i) {
        if (!triangles[i].active) continue;
        const std::size_t s = std::size_t(std::max(m_input[i].shell, 0));
        if (s >= shells.size()) shells.resize(s + 1, nullptr), last.resize(s + 1, nullptr);
        if (!shells[s]) shells[s] = make<CACISShell>(m_faces[k]);
        if (last[s]) last[s]->m_next = m_faces[k];
        m_faces[k]->m_shell = shells[s];
        last[s] = m_faces[k++];
    }
    std::erase(shells, nullptr);
    CACISLump* lump = make<CACISLump>(shells.front());
    for (std::size_t s = 0; s < shells.size(); ++s) {
        shells[s]->m_lump = lump;
        shells[s]->m_next = s + 1 < shells.size() ? shells[s + 1] : nullptr;
    }
    return lump;
}

void BodyBuilder::bodyRecords(const CMat4& placement, double red, double green, double blue) {
    CACISLump* lump = lumpRecords();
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
    if (!m_topology.AnyActive()) return MeshResult::Empty;
    takeTopology();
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
    const auto& triangles = m_topology.Triangles();
    for (std::size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i].active) m_faces.push_back(faceRecords(triangles[i]));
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

void AddBody(const std::vector<MeshTriangle>& triangles, const CMat4& placement, double red, double green, double blue,
             SATRecords& bodies, SATRecords& records, std::vector<bool>* folded) {
    int edges = 0;
    if (BuildBody(triangles, placement, red, green, blue, bodies, records, &edges, folded) == MeshResult::NonManifold) {
        LogWarning("ExportSAT: a solid with %d edges on more than two triangles is left out", edges);
        exchange::CurrentReport().Note(exchange::SolidFault::Kind::Open);
    }
}

}  // namespace mriso::sat
