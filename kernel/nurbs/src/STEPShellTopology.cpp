/*
 * Remembers the ids of vertices and edges already filed, so that a point or curve met again gets
 * the same ids. Points match by distance; curves match by their end vertices and three samples,
 * or, when closed, by where the samples fall around the filed curve. Vertex ids must therefore be
 * settled before edges are compared. A filed edge stays open until UseEdge matches it once, and
 * the shell is closed when no edge is open.
 */
#include "STEPShellTopology.h"

#include <algorithm>
#include <cmath>

namespace mriso::step {

std::optional<ShellTopology::Vertex> ShellTopology::FindVertex(const CBRepPoint& p) const {
    for (const Entry& e : m_vertices)
        if (near(e.point, p)) return e.ids;
    return std::nullopt;
}

void ShellTopology::AddVertex(const CBRepPoint& p, int pointId, int vertexId) {
    m_vertices.push_back({p, {pointId, vertexId}});
}

// Gives the place of p on the curve as a fraction from 0 up to 1, or nothing if the nearest place
// found is beyond the tolerance.
std::optional<double> ShellTopology::onClosedCurve(const Curve& curve, const CBRepPoint& p) const {
    constexpr int kSamples = 64;
    int best = 0;
    double bestDistance = -1;
    for (int i = 0; i < kSamples; ++i) {
        const double d = (curve.at(double(i) / kSamples) - p).Length();
        if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    // Golden-section search between the neighbours of the nearest sample (across the seam).
    double lo = double(best - 1) / kSamples, hi = double(best + 1) / kSamples;
    // The bracket may leave the range: with best = 0, lo is -1/64, which is read at 63/64.
    auto distance = [&](double f) { return (curve.at(f - std::floor(f)) - p).Length(); };
    const double g = 0.6180339887498949;
    double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    double da = distance(a), db = distance(b);
    // The golden ratio lets one inner point be reused, so each step evaluates the curve once.
    // Sixty steps shrink the bracket of 1/32 to about 1e-14.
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
std::optional<bool> ShellTopology::sameClosedCurve(const Curve& written, const Curve& c) const {
    if (!written.at || !c.at || written.startVertex != written.endVertex || c.startVertex != written.startVertex ||
        c.endVertex != written.startVertex)
        return std::nullopt;
    double f[3];
    for (int k = 0; k < 3; ++k) {
        const auto on = onClosedCurve(written, c.samples[k]);
        if (!on) return std::nullopt;
        f[k] = *on;
    }
    // The samples follow each other around the written curve forwards or backwards.
    const double step = f[1] - f[0] - std::floor(f[1] - f[0]);
    // From 0.9 to 0.15 the step is 0.25, forwards; from 0.15 to 0.9 it is 0.75, backwards. The
    // first two samples must thus lie less than half a turn apart.
    return step < 0.5;
}

std::optional<ShellTopology::Use> ShellTopology::UseEdge(const Curve& c) {
    for (Edge& e : m_edges) {
        if (!e.open) continue;
        const Curve& w = e.curve;
        // This tests whether there is a match; a match in the backward sense holds false and still
        // counts.
        if (const auto closedSense = sameClosedCurve(w, c)) {
            e.open = false;
            return Use{e.edgeId, *closedSense};
        }
        // The samples tell apart edges sharing both vertices, such as the two halves of a circle.
        const bool same = w.startVertex == c.startVertex && w.endVertex == c.endVertex &&
                          near(w.samples[0], c.samples[0]) && near(w.samples[1], c.samples[1]) &&
                          near(w.samples[2], c.samples[2]);
        const bool reversed = w.startVertex == c.endVertex && w.endVertex == c.startVertex &&
                              near(w.samples[0], c.samples[2]) && near(w.samples[1], c.samples[1]) &&
                              near(w.samples[2], c.samples[0]);
        if (!same && !reversed) continue;
        e.open = false;
        return Use{e.edgeId, same};
    }
    return std::nullopt;
}

void ShellTopology::AddEdge(const Curve& curve, int edgeId) { m_edges.push_back({curve, edgeId, true}); }

// With no edges filed this is true.
bool ShellTopology::Closed() const {
    return std::none_of(m_edges.begin(), m_edges.end(), [](const Edge& e) { return e.open; });
}

}  // namespace mriso::step
