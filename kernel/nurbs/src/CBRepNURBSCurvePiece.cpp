// The trimmed piece of a curve, cut out by knot insertion: each end parameter is inserted until
// the curve passes through a control there, and the controls and knots between are kept.
#include <algorithm>
#include <cmath>

#include "CBRepNURBSCurve.h"
#include "KnotInsertion.h"

using mriso::HomCurve;
using mriso::join;
using mriso::piece;

namespace {
// Parameters no further apart than this count as equal; it is a distance in knot units, not in
// space.
constexpr double kSameParameter = 1e-6;

HomCurve toHom(int degree, const float* knots, int knotCount, const float* controls, int controlCount) {
    HomCurve c;
    c.p = degree;
    c.knots.assign(knots, knots + knotCount);
    c.controls.assign(controls, controls + 4 * controlCount);
    return c;
}
}  // namespace

// Turns a cut net back into a curve. The source is copied first so that its other attributes carry
// over; then the trim and closed flags are cleared, since the piece now ends where its own knots
// end, and the net is replaced.
class CNURBSCurveSplitter {
public:
    static CBRepNURBSCurve make(const CBRepNURBSCurve& source, const HomCurve& c) {
        CBRepNURBSCurve out;
        out = source;
        out.m_startTrimmed = out.m_endTrimmed = false;
        out.m_closed = false;
        out.setGeneral(c.p, std::vector<float>(c.knots.begin(), c.knots.end()),
                       std::vector<float>(c.controls.begin(), c.controls.end()));
        return out;
    }
};

CBRepNURBSCurve CBRepNURBSCurve::TrimmedPiece() const {
    if ((!m_startTrimmed && !m_endTrimmed) || !IsValid()) return *this;
    const int n = ControlPointCount() - 1;
    const HomCurve whole = toHom(m_degree, m_knots.data(), KnotCount(), m_controls.data(), n + 1);
    // The curve is defined between these two knots only. With degree 2, three controls and knots
    // 0,0,0,1,1,1 they are knots[2] = 0 and knots[3] = 1.
    const double lo = m_knots[m_degree], hi = m_knots[n + 1];
    auto clampToRange = [&](double u) { return std::clamp(u, lo, hi); };
    const double u0 = clampToRange(m_startTrimmed ? m_startParam : lo);
    const double u1 = clampToRange(m_endTrimmed ? m_endParam : hi);

    if (m_closed && RunsThroughEnds()) {
        // The tail up to the last knot comes before the head, which keeps the direction of travel.
        // An empty part is left out; if both are empty the trim spans the entire curve.
        const bool tail = hi - u0 > kSameParameter, head = u1 - lo > kSameParameter;
        if (tail && head) return CNURBSCurveSplitter::make(*this, join(piece(whole, u0, hi), piece(whole, lo, u1)));
        if (tail) return CNURBSCurveSplitter::make(*this, piece(whole, u0, hi));
        if (head) return CNURBSCurveSplitter::make(*this, piece(whole, lo, u1));
        return CNURBSCurveSplitter::make(*this, whole);
    }
    // Equal ends leave nothing to cut, so a curve between two coinciding points is returned.
    if (std::fabs(u1 - u0) <= kSameParameter) {
        CBRepNURBSCurve point(PointAt(float(u0)), PointAt(float(u1)), m_edgeNumber);
        return point;
    }
    if (u0 < u1) return CNURBSCurveSplitter::make(*this, piece(whole, u0, u1));
    // The cut needs ascending parameters, so a descending trim is cut the other way round and
    // reversed to start at u0 again.
    CBRepNURBSCurve reversed = CNURBSCurveSplitter::make(*this, piece(whole, u1, u0));
    reversed.Reverse();
    return reversed;
}
