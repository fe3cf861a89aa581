#include "STEPWriteShellTopology.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace mriso::step {

namespace {

// near() reads a difference below this as no difference at all (its square underflows): the grid
// reaches at least so far.
constexpr double kUnderflowReach = 1e-150;
// A search looks in the grid when p lies within this many cells of the origin, where dividing by
// the cell is exact to far less than a tenth of a cell; points are filed up to twice as far, so
// that every point near such a p is filed. Others read every vertex.
constexpr double kSearchedCells = 1099511627776.0;  // 2^40
constexpr double kFiledCells = 2 * kSearchedCells;

}  // namespace

ShellTopology::ShellTopology(double tolerance) : m_tolerance(tolerance) {
    // A point within the tolerance of p differs from it by at most a quarter cell along each axis
    // (a little more with rounding), so that the cells within 0.3 of p's hold all of them.
    const double cell = 4 * std::max(tolerance, kUnderflowReach);
    if (tolerance >= 0 && std::isfinite(cell)) m_cell = cell;
}

bool ShellTopology::inGrid(const Coordinates& p, double t[3]) const {
    if (m_cell <= 0) return false;
    t[0] = p.x / m_cell, t[1] = p.y / m_cell, t[2] = p.z / m_cell;
    return std::fabs(t[0]) <= kFiledCells && std::fabs(t[1]) <= kFiledCells && std::fabs(t[2]) <= kFiledCells;
}

// The vertex of the lowest number within the tolerance among those filed in the cells around p:
// the one the reading of every vertex in order finds first.
std::optional<ShellTopology::Vertex> ShellTopology::findInGrid(const Coordinates& p, const double t[3]) const {
    int64_t lo[3], hi[3];
    for (int k = 0; k < 3; ++k) lo[k] = int64_t(std::floor(t[k] - 0.3)), hi[k] = int64_t(std::floor(t[k] + 0.3));
    const auto cellOfVertex = [this](int n) { return m_vertices[std::size_t(n)].cell; };
    int found = -1;
    for (int64_t x = lo[0]; x <= hi[0]; ++x)
        for (int64_t y = lo[1]; y <= hi[1]; ++y)
            for (int64_t z = lo[2]; z <= hi[2]; ++z)
                m_cells.ForEach({x, y, z}, cellOfVertex, [&](int n) {
                    if (found >= 0 && n >= found) return false;
                    if (near(m_vertices[std::size_t(n)].point, p)) found = n;
                    return true;
                });
    if (found < 0) return std::nullopt;
    return m_vertices[std::size_t(found)].ids;
}

std::optional<ShellTopology::Vertex> ShellTopology::FindVertex(const CBRepPoint& point) const {
    const Coordinates p = coordinates(point);
    double t[3];
    if (inGrid(p, t) && std::fabs(t[0]) <= kSearchedCells && std::fabs(t[1]) <= kSearchedCells &&
        std::fabs(t[2]) <= kSearchedCells)
        return findInGrid(p, t);
    for (const Entry& e : m_vertices)
        if (near(e.point, p)) return e.ids;
    return std::nullopt;
}

void ShellTopology::AddVertex(const CBRepPoint& point, int pointId, int vertexId) {
    const Coordinates p = coordinates(point);
    double t[3];
    const int number = int(m_vertices.size());
    const bool filed = inGrid(p, t);
    const GridCell cell =
        filed ? GridCell{int64_t(std::floor(t[0])), int64_t(std::floor(t[1])), int64_t(std::floor(t[2]))} : GridCell{};
    m_vertices.push_back({p, cell, {pointId, vertexId}});
    m_reach.Enclose(p.x, p.y, p.z);
    if (filed) m_cells.Add(cell, number, [this](int n) { return m_vertices[std::size_t(n)].cell; });
}

std::optional<double> ShellTopology::onClosedCurve(const std::function<CBRepPoint(double)>& at,
                                                   const CBRepPoint& p) const {
    constexpr int kSamples = 64;
    int best = 0;
    double bestDistance = -1;
    for (int i = 0; i < kSamples; ++i) {
        const double d = (at(double(i) / kSamples) - p).Length();
        if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    // Golden-section search between the neighbours of the nearest sample (across the seam).
    double lo = double(best - 1) / kSamples, hi = double(best + 1) / kSamples;
    auto distance = [&](double f) { return (at(f - std::floor(f)) - p).Length(); };
    const double g = 0.6180339887498949;
    double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    double da = distance(a), db = distance(b);
    for (int k = 0; k < 60; ++k) {
        if (da < db) {
            hi = b, b = a, db = da, a = hi - g * (hi - lo), da = distance(a);
        } else {
            lo = a, a = b, da = db, b = lo + g * (hi - lo), db = distance(b);
        }
    }
    const double f = (lo + hi) / 2;
    if (distance(f) > m_tolerance) return std::nullopt;
    return f - std::floor(f);
}

// Whether the closed curve c runs along the written one, and in which sense.
std::optional<bool> ShellTopology::sameClosedCurve(const Edge& written, const Curve& c) const {
    if (written.closedAt < 0 || !c.at || written.startVertex != written.endVertex ||
        c.startVertex != written.startVertex || c.endVertex != written.startVertex)
        return std::nullopt;
    double f[3];
    for (int k = 0; k < 3; ++k) {
        const auto on = onClosedCurve(m_closedCurves[std::size_t(written.closedAt)], c.samples[k]);
        if (!on) return std::nullopt;
        f[k] = *on;
    }
    // The samples follow each other around the written curve forwards or backwards.
    const double step = f[1] - f[0] - std::floor(f[1] - f[0]);
    return step < 0.5;
}

namespace {

// The two vertices of an edge either way round: an edge along a curve, forwards, backwards or
// closed, joins the curve's two vertices.
uint64_t vertexPair(int start, int end) {
    const auto [a, b] = std::minmax(start, end);
    return uint64_t(uint32_t(a)) << 32 | uint32_t(b);
}

}  // namespace

std::optional<ShellTopology::Use> ShellTopology::UseEdge(const Curve& c) {
    const Coordinates s[3] = {coordinates(c.samples[0]), coordinates(c.samples[1]), coordinates(c.samples[2])};
    std::optional<Use> use;
    m_edgesByVertices.ForEach(
        vertexPair(c.startVertex, c.endVertex),
        [this](int n) { return vertexPair(m_edges[std::size_t(n)].startVertex, m_edges[std::size_t(n)].endVertex); },
        [&](int index) {
            Edge& e = m_edges[std::size_t(index)];
            if (!e.open) return true;
            if (const auto closedSense = sameClosedCurve(e, c)) {
                e.open = false;
                use = Use{e.edgeId, *closedSense};
                return false;
            }
            const bool same = e.startVertex == c.startVertex && e.endVertex == c.endVertex &&
                              near(e.samples[0], s[0]) && near(e.samples[1], s[1]) && near(e.samples[2], s[2]);
            const bool reversed = e.startVertex == c.endVertex && e.endVertex == c.startVertex &&
                                  near(e.samples[0], s[2]) && near(e.samples[1], s[1]) && near(e.samples[2], s[0]);
            if (!same && !reversed) return true;
            e.open = false;
            use = Use{e.edgeId, same};
            return false;
        });
    return use;
}

void ShellTopology::AddEdge(const Curve& curve, int edgeId) {
    const int number = int(m_edges.size());
    for (const CBRepPoint& p : curve.samples) m_reach.Enclose(p.X(), p.Y(), p.Z());
    int closedAt = -1;
    if (curve.at) {
        closedAt = int(m_closedCurves.size());
        m_closedCurves.push_back(curve.at);
    }
    m_edges.push_back({curve.startVertex,
                       curve.endVertex,
                       {coordinates(curve.samples[0]), coordinates(curve.samples[1]), coordinates(curve.samples[2])},
                       edgeId,
                       closedAt,
                       true});
    m_edgesByVertices.Add(vertexPair(curve.startVertex, curve.endVertex), number, [this](int n) {
        return vertexPair(m_edges[std::size_t(n)].startVertex, m_edges[std::size_t(n)].endVertex);
    });
}

bool ShellTopology::Closed() const {
    return std::none_of(m_edges.begin(), m_edges.end(), [](const Edge& e) { return e.open; });
}

}  // namespace mriso::step
