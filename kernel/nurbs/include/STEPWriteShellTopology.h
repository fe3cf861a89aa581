// The vertices and edges that the faces of one solid have written to a STEP file, so that the
// next face refers to them instead of writing its own: a closed shell is a solid only when each
// edge is one EDGE_CURVE used by two faces in opposite senses.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Bound.h"
#include "CBRepPoint.h"
#include "ChainedIndex.h"
#include "GridCell.h"
#include "MRISOExport.h"

namespace mriso::step {

class MRISO_API ShellTopology {
public:
    // Points closer than tolerance are one vertex.
    explicit ShellTopology(double tolerance);

    struct Vertex {
        int pointId;   // its CARTESIAN_POINT
        int vertexId;  // its VERTEX_POINT
    };
    // The vertex written at p, if any: the first one written within the tolerance.
    std::optional<Vertex> FindVertex(const CBRepPoint& p) const;
    void AddVertex(const CBRepPoint& p, int pointId, int vertexId);

    // An edge between two vertices, told apart from other edges between them by three points of
    // its curve, at a quarter, half and three quarters of its parameter range. A closed edge
    // (one vertex) is found by its vertex and the points of its curve, however its parameters run:
    // at gives the placed curve's point at a fraction of its parameter range.
    struct Curve {
        int startVertex, endVertex;
        CBRepPoint samples[3];
        std::function<CBRepPoint(double)> at;
    };
    struct Use {
        int edgeId;      // its EDGE_CURVE
        bool sameSense;  // the edge runs as the curve asked for
    };
    // The edge written along the curve (in either direction) and used by one face so far; the
    // second use closes it, so that a third face gets an edge of its own.
    std::optional<Use> UseEdge(const Curve& curve);
    void AddEdge(const Curve& curve, int edgeId);
    // Whether every edge written is used by two faces: the faces close into a shell. Where points
    // of the solid lie closer than the tolerance (a wall thinner than it), they become one vertex,
    // edges collapse or meet three faces, and some edge is left with one.
    bool Closed() const;

    double Tolerance() const { return m_tolerance; }
    // The box of every vertex and edge sample written: points on the shell as a reader meets it,
    // so that the solid's box holds it.
    const Bound& Reach() const { return m_reach; }

private:
    // Points as their three coordinates: a vertex and an edge's samples take no more than they need.
    struct Coordinates {
        double x, y, z;
    };
    struct Entry {
        Coordinates point;
        GridCell cell;  // the cell it is filed in, when it is
        Vertex ids;
    };
    struct Edge {
        int startVertex, endVertex;
        Coordinates samples[3];
        int edgeId;
        int closedAt;  // its curve's points (m_closedCurves), -1 for an open curve
        bool open;
    };
    struct PairHash {
        std::size_t operator()(uint64_t pair) const { return std::size_t(pair * 0x9E3779B97F4A7C15ull); }
    };
    static Coordinates coordinates(const CBRepPoint& p) { return {p.X(), p.Y(), p.Z()}; }
    // The distance as CBRepPoint::Length measures it.
    static double distance(const Coordinates& a, const Coordinates& b) {
        const double x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
        return std::sqrt(x * x + y * y + z * z);
    }
    bool near(const Coordinates& a, const Coordinates& b) const { return distance(a, b) <= m_tolerance; }
    // p's coordinates in cells, when the grid can file it (finite, not so far out that a cell is
    // lost in the rounding).
    bool inGrid(const Coordinates& p, double t[3]) const;
    std::optional<Vertex> findInGrid(const Coordinates& p, const double t[3]) const;
    // The fraction of the closed curve's parameter range nearest to p, if p lies on the curve.
    std::optional<double> onClosedCurve(const std::function<CBRepPoint(double)>& at, const CBRepPoint& p) const;
    std::optional<bool> sameClosedCurve(const Edge& written, const Curve& c) const;

    double m_tolerance;
    Bound m_reach;
    // The vertex grid: cubes four times the reach of near() along each axis; 0 for none (every
    // search reads all vertices).
    double m_cell = 0;
    std::vector<Entry> m_vertices;
    // The vertices by their grid cell, in the order written.
    ChainedIndex<GridCell, GridCellHash> m_cells;
    std::vector<Edge> m_edges;
    std::vector<std::function<CBRepPoint(double)>> m_closedCurves;
    // The edges by the two vertices they join (either way round), in the order written.
    ChainedIndex<uint64_t, PairHash> m_edgesByVertices;
};

}  // namespace mriso::step
