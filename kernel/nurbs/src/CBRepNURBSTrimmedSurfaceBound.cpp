// The box of a trimmed face: its edges, and where the surface bulges out past them (a torus, a
// sphere, a cylinder seen from the side), the surface's points inside the trim loops. The face is
// not changed once built, so its box and its box as last placed are found once.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "Bound.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CMat4.h"
#include "CVec3.h"

namespace {

constexpr int kInteriorSteps = 64;  // per direction over the loops' (u, v) extent

double diagonal(const Bound& b) { return std::hypot(b.MaxX() - b.MinX(), b.MaxY() - b.MinY(), b.MaxZ() - b.MinZ()); }

using Columns = std::array<double, kInteriorSteps + 1>;
using Insides = std::array<bool, kInteriorSteps + 1>;

// Which of the points (u[i], v0 + (v1 - v0) * j / kInteriorSteps), i, j = 0 .. kInteriorSteps, lie
// inside the outer loop and outside every hole: those with an odd number of their row's crossings
// with the loops past u[i] (the even-odd rule; u rises with i). Each side is held against the rows
// its extent in v reaches (one more each way for the rounding), not against every row, and each of
// its crossings is counted for the columns before it.
std::vector<Insides> insideRows(const std::vector<std::vector<CBRepPoint>>& loops, const Columns& u, double v0,
                                double v1) {
    // Per row, the crossings by the number of columns they lie past, each kept as odd or even.
    std::vector<std::array<bool, kInteriorSteps + 2>> past(kInteriorSteps + 1);
    for (auto& row : past) row.fill(false);
    // The row at v, or beyond the first or the last (any row where v is no number).
    const auto rowAt = [&](double v, int beyond) {
        const double j = std::floor((v - v0) / (v1 - v0) * kInteriorSteps);
        if (!(j == j)) return beyond;
        return static_cast<int>(std::clamp(j, -1.0, double(kInteriorSteps + 1)));
    };
    for (const std::vector<CBRepPoint>& loop : loops)
        for (std::size_t i = 0, k = loop.size() - 1; i < loop.size(); k = i++) {
            const CBRepPoint &a = loop[i], &b = loop[k];
            const int from = std::max(0, std::min(rowAt(a.Y(), -1), rowAt(b.Y(), -1)) - 1);
            const int to = std::min(kInteriorSteps,
                                    std::max(rowAt(a.Y(), kInteriorSteps + 1), rowAt(b.Y(), kInteriorSteps + 1)) + 1);
            for (int j = from; j <= to; ++j) {
                const double v = v0 + (v1 - v0) * j / kInteriorSteps;
                if ((a.Y() > v) != (b.Y() > v)) {
                    const double x = a.X() + (v - a.Y()) * (b.X() - a.X()) / (b.Y() - a.Y());
                    const auto columns = std::lower_bound(u.begin(), u.end(), x) - u.begin();
                    bool& odd = past[static_cast<std::size_t>(j)][static_cast<std::size_t>(columns)];
                    odd = !odd;
                }
            }
        }
    std::vector<Insides> inside(kInteriorSteps + 1);
    for (std::size_t j = 0; j < inside.size(); ++j) {
        bool odd = past[j][kInteriorSteps + 1];
        for (int i = kInteriorSteps; i >= 0; --i) {
            inside[j][static_cast<std::size_t>(i)] = odd;
            odd = odd != past[j][static_cast<std::size_t>(i)];
        }
    }
    return inside;
}

// The slack by which a point of the surface may lie past the edges' box and still be taken onto
// it: the single precision of the surface's evaluation.
double edgeSlack(const Bound& edges) { return 1e-6 * std::max(1.0, diagonal(edges)); }

// A point of the surface inside the loops, pulled back onto the edges' box where it lies past it
// by no more than the slack: only a real bulge grows the box.
void pastTheEdges(const Bound& edges, double slack, double* p) {
    const auto snap = [slack](double& x, double lo, double hi) {
        if (x < lo && x > lo - slack)
            x = lo;
        else if (x > hi && x < hi + slack)
            x = hi;
    };
    snap(p[0], edges.MinX(), edges.MaxX());
    snap(p[1], edges.MinY(), edges.MaxY());
    snap(p[2], edges.MinZ(), edges.MaxZ());
}

}  // namespace

void CBRepNURBSTrimmedSurface::encloseEdges(Bound& bound) const {
    for (const CBRepNURBSCurve& c : m_outerEdges) c.EncloseInto(bound);
    for (const SpaceLoop& loop : m_innerEdges)
        for (const CBRepNURBSCurve& c : loop) c.EncloseInto(bound);
}

const Bound& CBRepNURBSTrimmedSurface::surfaceBox() const {
    if (!m_surfaceBox) m_surface.EncloseInto(m_surfaceBox.emplace());
    return *m_surfaceBox;
}

template <typename Visit>
void CBRepNURBSTrimmedSurface::forInteriorPoints(const Bound& edges, Visit&& visit) const {
    if (m_surface.AnalyticKind() == CBRepNURBSSurface::KindPlane || !m_surface.IsValid()) return;
    const Bound& whole = surfaceBox();
    if (edges.Holds(whole, 1e-6 * diagonal(whole))) return;
    std::vector<std::vector<CBRepPoint>> loops;
    const auto addLoop = [&loops](const TrimLoop& loop) {
        std::vector<CBRepPoint> points;
        for (const CBRepNURBSTrimCurve& c : loop)
            for (int i = 0; i < c.ControlPointCount(); ++i) points.push_back(c.ControlPoint(i));
        if (points.size() > 2) loops.push_back(std::move(points));
    };
    addLoop(m_outerTrim);
    for (const TrimLoop& loop : m_innerTrims) addLoop(loop);
    if (loops.empty()) return;
    double u0 = loops[0][0].X(), u1 = u0, v0 = loops[0][0].Y(), v1 = v0;
    for (const auto& loop : loops)
        for (const CBRepPoint& p : loop) {
            u0 = std::min(u0, p.X()), u1 = std::max(u1, p.X());
            v0 = std::min(v0, p.Y()), v1 = std::max(v1, p.Y());
        }
    Columns u;
    for (int i = 0; i <= kInteriorSteps; ++i) u[static_cast<std::size_t>(i)] = u0 + (u1 - u0) * i / kInteriorSteps;
    const std::vector<Insides> inside = insideRows(loops, u, v0, v1);
    // The basis functions of each row's v, and of a column's u once a point of it lies inside.
    std::vector<CBRepNURBSSurface::ParameterBasis> rowBases;
    rowBases.reserve(kInteriorSteps + 1);
    for (int j = 0; j <= kInteriorSteps; ++j)
        rowBases.push_back(m_surface.VBasis(float(v0 + (v1 - v0) * j / kInteriorSteps)));
    for (std::size_t i = 0; i <= kInteriorSteps; ++i) {
        std::optional<CBRepNURBSSurface::ParameterBasis> column;
        for (std::size_t j = 0; j <= kInteriorSteps; ++j) {
            if (!inside[j][i]) continue;
            if (!column) column = m_surface.UBasis(float(u[i]));
            double p[3];
            m_surface.PointOfBases(p, *column, rowBases[j]);
            visit(p);
        }
    }
}

Bound CBRepNURBSTrimmedSurface::trimmedBox() const {
    Bound box, edges;
    encloseEdges(edges);
    box.Enclose(edges);
    const double slack = edgeSlack(edges);
    forInteriorPoints(edges, [&](double* p) {
        pastTheEdges(edges, slack, p);
        box.Enclose(p[0], p[1], p[2]);
    });
    return box;
}

Bound CBRepNURBSTrimmedSurface::placedTrimmedBox(const CMat4& m) const {
    Bound box;
    double columns[16];
    m.Copy(columns);
    for (const CBRepNURBSCurve& c : m_outerEdges) c.EnclosePlacedInto(columns, box);
    for (const SpaceLoop& loop : m_innerEdges)
        for (const CBRepNURBSCurve& c : loop) c.EnclosePlacedInto(columns, box);
    Bound edges;
    encloseEdges(edges);
    // The face's own box comes from the same points of the surface: when it is not known yet, it
    // is found in the same pass (an export asks for both, and the surface's points cost most).
    std::optional<Bound> own;
    if (!m_box) own.emplace().Enclose(edges);
    const double slack = edgeSlack(edges);
    forInteriorPoints(edges, [&](double* p) {
        pastTheEdges(edges, slack, p);
        if (own) own->Enclose(p[0], p[1], p[2]);
        box.Enclose(m * CVec3(p[0], p[1], p[2]));
    });
    if (own) m_box = own;
    return box;
}

void CBRepNURBSTrimmedSurface::EncloseInto(Bound& bound) const {
    if (!m_trimmed) {
        bound.Enclose(surfaceBox());
        return;
    }
    if (!m_box) m_box = trimmedBox();
    bound.Enclose(*m_box);
}

void CBRepNURBSTrimmedSurface::EnclosePlaced(const CMat4& m, Bound& bound) const {
    if (!m_trimmed) {
        CBRepSurface::EnclosePlaced(m, bound);
        return;
    }
    std::array<double, 16> columns;
    m.Copy(columns.data());
    if (!m_placedBox || std::memcmp(m_placedBox->placement.data(), columns.data(), sizeof columns) != 0)
        m_placedBox = PlacedBox{columns, placedTrimmedBox(m)};
    bound.Enclose(m_placedBox->box);
}
