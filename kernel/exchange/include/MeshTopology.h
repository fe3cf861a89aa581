// The topology of a triangle mesh as the exchange writers need it: corners that coincide welded
// into shared vertices, triangle sides cut where another vertex lies on them (a mesh Boolean
// leaves such T-junctions), and the pieces of all sides grouped by the two vertices they join,
// so that neighbouring triangles can share one edge.
#pragma once
#include <array>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "CVec3.h"
#include "MRISOExport.h"

namespace mriso::mesh {

// One piece of one triangle side, from vertex first to vertex second (in the triangle's order).
struct Piece {
    int first;
    int second;
    int triangle;
};

// Pieces numbered one after another.
using PieceRun = std::ranges::iota_view<int, int>;

struct TriangleSides {
    bool active = false;  // takes part in the topology
    bool folded = false;  // left out: its boundary passes one vertex twice
    int vertex[3] = {-1, -1, -1};
    PieceRun pieces[3];  // piece numbers of side k (corner k to corner k + 1), in order
};

// The run of one triangle side's points in the topology's table of them: (t, vertex) from its
// start (t 0) to its end (t 1), the vertices that cut it between.
struct SideRun {
    int begin = 0, end = 0;
    int size() const { return end - begin; }
};

// Groups of piece numbers, each a span of one flat table: a group a few bytes where a list a group
// took a list's head and an allocation.
class MRISO_API PieceGroups {
public:
    auto begin() const { return m_groups.begin(); }
    auto end() const { return m_groups.end(); }
    std::size_t size() const { return m_groups.size(); }

private:
    friend class Topology;
    std::vector<int> m_pieces;
    std::vector<std::span<const int>> m_groups;
};

class MRISO_API Topology {
public:
    // usable[i] false leaves triangle i out from the start. Corners closer than weldTolerance are
    // one vertex; vertices closer than weldTolerance to a side cut it.
    Topology(const std::vector<std::array<CVec3, 3>>& corners, const std::vector<bool>& usable, double weldTolerance);

    const std::vector<CVec3>& Vertices() const { return m_positions; }
    const std::vector<Piece>& Pieces() const { return m_pieces; }
    const std::vector<TriangleSides>& Triangles() const { return m_triangles; }
    bool AnyActive() const;

    // The pieces grouped by the two vertices they join (in either direction), each group in
    // piece order; groups ordered by their last piece, last first.
    PieceGroups Groups() const;

private:
    void weld(const std::vector<std::array<CVec3, 3>>& corners);
    void split();
    bool markFolded();
    void cutPieces();

    double m_tolerance;
    std::vector<TriangleSides> m_triangles;
    std::vector<CVec3> m_positions;  // mean of the corners welded into each vertex
    std::vector<CVec3> m_sums;
    std::vector<int> m_counts;
    std::vector<std::pair<double, int>> m_splitPoints;  // the sides' points, side after side
    std::vector<SideRun> m_sides;                       // three a triangle
    std::vector<Piece> m_pieces;
};

}  // namespace mriso::mesh
