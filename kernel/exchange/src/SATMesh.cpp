/*
 * Turns a triangle list into one body and its mesh records, ready to be numbered and written. The
 * triangles are welded into a topology first; edges are taken from it, then vertices, then faces,
 * since vertices and pieces refer back to edges by index. A solid with an edge on more than two
 * triangles gives no records, only a count. Finished records go to the caller's two lists, which
 * own them from then on.
 */
#include "SATMesh.h"

#include <algorithm>
#include <array>
#include <memory>

#include "Diagnostics.h"
#include "ExportReport.h"
#include "LargePages.h"
#include "MeshTopology.h"
#include "SATRecords.h"

namespace mriso::sat {

namespace {

// Keeps a reference to the caller's triangles, so it must not outlive them. The topology is worked
// out once, in the constructor, and every later step only reads it.
class BodyBuilder {
public:
    BodyBuilder(const std::vector<MeshTriangle>& triangles) : m_input(triangles), m_topology(topologyOf(triangles)) {}

    MeshResult build(const CMat4& placement, double red, double green, double blue, SATRecords& bodies,
                     SATRecords& records, int* nonManifoldEdges);
    // The flags follow the topology's triangle order and do not depend on build having succeeded.
    std::vector<bool> folded() const {
        std::vector<bool> out;
        for (const mesh::TriangleSides& t : m_topology.Triangles()) out.push_back(t.folded);
        return out;
    }

private:
    // Static because it runs in the initializer list, before m_topology exists.
    static mesh::Topology topologyOf(const std::vector<MeshTriangle>& triangles) {
        std::vector<std::array<CVec3, 3>> corners;
        std::vector<bool> usable;
        ReserveLarge(corners, triangles.size());
        usable.reserve(triangles.size());
        for (const MeshTriangle& t : triangles) {
            corners.push_back({t.p[0], t.p[1], t.p[2]});
            // A triangle that is too thin is flagged, not dropped, so index i means the same
            // triangle in m_input and in the topology; takeFaces relies on that.
            usable.push_back(t.inradius >= kMinInradius);
        }
        return mesh::Topology(corners, usable, kWeldTolerance);
    }
    int takeEdges(CACISMeshRecords& out) const;
    void takeVertices(CACISMeshRecords& out) const;
    void takeFaces(CACISMeshRecords& out) const;

    const std::vector<MeshTriangle>& m_input;  // the caller's, for the boundary of each triangle
    mesh::Topology m_topology;
};

// Pieces joining the same two vertices, taken from the last piece back: one alone is a single
// piece's edge, two make a pair's edge (led by the later piece), more make a non-manifold edge
// (counted, and then nothing is taken).
int BodyBuilder::takeEdges(CACISMeshRecords& out) const {
    const mesh::PieceGroups groups = m_topology.Groups();
    int nonManifold = 0;
    std::size_t pairs = 0;
    for (const std::span<const int> group : groups) {
        if (group.size() > 2) ++nonManifold;
        if (group.size() == 2) ++pairs;
    }
    // Leaves before out is touched, so a refused solid has no half-filled edge list.
    if (nonManifold) return nonManifold;
    out.m_edges.resize(groups.size());
    // Pairs fill the front of m_edges and singles follow: groups of sizes 1, 2, 1, 2 go to places
    // 2, 0, 3, 1. The record numbering tells the two kinds apart by comparing an edge's index with
    // m_pairs alone.
    std::size_t pair = 0, single = pairs;
    for (const std::span<const int> group : groups)
        out.m_edges[group.size() == 2 ? pair++ : single++] =
            group.size() == 2 ? CACISMeshRecords::Edge{group[1], group[0]} : CACISMeshRecords::Edge{group[0], -1};
    out.m_pairs = int(pairs);
    return 0;
}

// A welded vertex's position: the mean of the one corner point it stands for (a zero of either
// sign comes out as 0, as a sum from 0 has it). Its edge is the first edge that meets it.
void BodyBuilder::takeVertices(CACISMeshRecords& out) const {
    ReserveLarge(out.m_points, m_topology.Vertices().size());
    for (const CVec3& p : m_topology.Vertices()) out.m_points.push_back((CVec3() + p) / 1.0);
    // -1 marks a vertex that no edge has met yet; the test below keeps the first edge found, so
    // the edges must be complete by now.
    out.m_vertexEdge.assign(out.m_points.size(), -1);
    for (std::size_t e = 0; e < out.m_edges.size(); ++e) {
        const mesh::Piece& lead = m_topology.Pieces()[std::size_t(out.m_edges[e].leading)];
        for (int v : {lead.first, lead.second})
            if (out.m_vertexEdge[std::size_t(v)] < 0) out.m_vertexEdge[std::size_t(v)] = int(e);
    }
}

// One face per active triangle, its loop the triangle's pieces in order. The faces of each
// boundary are chained into a shell of their own, the shells in boundary order.
void BodyBuilder::takeFaces(CACISMeshRecords& out) const {
    const auto& triangles = m_topology.Triangles();
    std::vector<int> faceOf(triangles.size(), -1);
    std::vector<int> first, last;  // each boundary's first and last face so far
    ReserveLarge(out.m_faces, std::size_t(std::count_if(triangles.begin(), triangles.end(),
                                                        [](const mesh::TriangleSides& t) { return t.active; })));
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const mesh::TriangleSides& t = triangles[i];
        if (!t.active) continue;
        // A negative boundary number counts as boundary 0. The number is used as an index, so a
        // first triangle in boundary 3 grows both lists to four entries, with -1 in the three
        // still unused.
        const std::size_t s = std::size_t(std::max(m_input[i].shell, 0));
        if (s >= first.size()) first.resize(s + 1, -1), last.resize(s + 1, -1);
        const int f = int(out.m_faces.size());
        // The loop is a half-open range of pieces, from the first side's first to one past the
        // third side's last; it holds the whole loop because the sides' pieces follow one another.
        out.m_faces.push_back(
            {{t.vertex[0], t.vertex[1], t.vertex[2]}, *t.pieces[0].begin(), *t.pieces[2].end(), int(s), -1});
        if (first[s] < 0) first[s] = f;
        // Only the previous face of the same boundary is linked, so faces of different boundaries
        // may alternate in the input without mixing their chains.
        if (last[s] >= 0) out.m_faces[std::size_t(last[s])].next = f;
        last[s] = f;
        faceOf[i] = f;
    }
    // Closes the gaps left by boundaries without a face: with faces in boundaries 0 and 2 only,
    // chain is 0, -1, 1.
    std::vector<int> chain(first.size(), -1);
    for (std::size_t s = 0; s < first.size(); ++s)
        if (first[s] >= 0) chain[s] = int(out.m_shellFaces.size()), out.m_shellFaces.push_back(first[s]);
    // From here on a face's shell is an index into m_shellFaces, no longer the input's boundary
    // number.
    for (CACISMeshRecords::Face& f : out.m_faces) f.shell = chain[std::size_t(f.shell)];

    ReserveLarge(out.m_pieces, m_topology.Pieces().size());
    // Edge and leading are placeholders until the loop below fills them in from m_edges.
    for (const mesh::Piece& p : m_topology.Pieces())
        out.m_pieces.push_back({p.first, p.second, faceOf[std::size_t(p.triangle)], -1, false});
    for (std::size_t e = 0; e < out.m_edges.size(); ++e) {
        const CACISMeshRecords::Edge& edge = out.m_edges[e];
        out.m_pieces[std::size_t(edge.leading)].edge = int(e);
        out.m_pieces[std::size_t(edge.leading)].leading = true;
        if (edge.other >= 0) out.m_pieces[std::size_t(edge.other)].edge = int(e);
    }
}

MeshResult BodyBuilder::build(const CMat4& placement, double red, double green, double blue, SATRecords& bodies,
                              SATRecords& records, int* nonManifoldEdges) {
    // Set before any return, so the caller reads 0 for every result but NonManifold.
    if (nonManifoldEdges) *nonManifoldEdges = 0;
    if (!m_topology.AnyActive()) return MeshResult::Empty;
    auto mesh = std::make_unique<CACISMeshRecords>();
    if (const int count = takeEdges(*mesh)) {
        if (nonManifoldEdges) *nonManifoldEdges = count;
        return MeshResult::NonManifold;
    }
    // Needs the edges from takeEdges, as does takeFaces.
    takeVertices(*mesh);
    takeFaces(*mesh);
    mesh->m_colour = {red, green, blue};
    mesh->m_transform = placement;
    auto body = std::make_unique<CACISBody>(*mesh);
    // A plain pointer, read for the body's index when the mesh is written, so the body must still
    // exist then.
    mesh->m_body = body.get();
    // Room is made in both lists before either pointer is released: a failed allocation here still
    // frees both objects, and the push_backs after it need no memory, so the lists never end up
    // with one without the other.
    bodies.reserve(bodies.size() + 1);
    records.reserve(records.size() + 1);
    bodies.push_back(body.release());
    records.push_back(mesh.release());
    return MeshResult::Written;
}

}  // namespace

MeshResult BuildBody(const std::vector<MeshTriangle>& triangles, const CMat4& placement, double red, double green,
                     double blue, SATRecords& bodies, SATRecords& records, int* nonManifoldEdges,
                     std::vector<bool>* folded) {
    BodyBuilder builder(triangles);
    const MeshResult result = builder.build(placement, red, green, blue, bodies, records, nonManifoldEdges);
    // Filled in for every result, also when no body was made.
    if (folded) *folded = builder.folded();
    return result;
}

void AddBody(const std::vector<MeshTriangle>& triangles, const CMat4& placement, double red, double green, double blue,
             SATRecords& bodies, SATRecords& records, std::vector<bool>* folded) {
    int edges = 0;
    // Only a non-manifold solid is logged and noted in the report; an empty one adds nothing and
    // passes silently.
    if (BuildBody(triangles, placement, red, green, blue, bodies, records, &edges, folded) == MeshResult::NonManifold) {
        LogWarning("ExportSAT: a solid with %d edges on more than two triangles is left out", edges);
        exchange::CurrentReport().Note(exchange::SolidFault::Kind::Open);
    }
}

}  // namespace mriso::sat
