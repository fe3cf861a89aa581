// The trimmed piece of a curve, cut out by knot insertion: each end parameter is inserted until
// the curve passes through a control there, and the controls and knots between are kept.
#include <algorithm>
#include <cmath>

#include "CBRepNURBSCurve.h"

namespace {
constexpr double kSameParameter = 1e-6;

// A curve in double precision while knots are inserted.
struct HomCurve {
    int p = 0;
    std::vector<double> knots;
    std::vector<double> controls;  // four per control
    int last() const { return int(controls.size() / 4) - 1; }
};

HomCurve toHom(int degree, const float* knots, int knotCount, const float* controls, int controlCount) {
    HomCurve c;
    c.p = degree;
    c.knots.assign(knots, knots + knotCount);
    c.controls.assign(controls, controls + 4 * controlCount);
    return c;
}

// Snaps u to an existing knot within the tolerance so that no sliver span appears.
double snapToKnot(const HomCurve& c, double u) {
    for (double k : c.knots)
        if (std::fabs(k - u) < kSameParameter) return k;
    return u;
}

int multiplicity(const HomCurve& c, double u) { return int(std::count(c.knots.begin(), c.knots.end(), u)); }

// Boehm's insertion of one knot.
void insertKnot(HomCurve& c, double u) {
    const int n = c.last();
    int k = c.p;
    while (k < n && c.knots[k + 1] <= u) ++k;
    std::vector<double> q(c.controls.size() + 4);
    for (int i = 0; i <= n + 1; ++i) {
        for (int v = 0; v < 4; ++v) {
            double value;
            if (i <= k - c.p) {
                value = c.controls[4 * i + v];
            } else if (i >= k + 1) {
                value = c.controls[4 * (i - 1) + v];
            } else {
                const double alpha = (u - c.knots[i]) / (c.knots[i + c.p] - c.knots[i]);
                value = alpha * c.controls[4 * i + v] + (1 - alpha) * c.controls[4 * (i - 1) + v];
            }
            q[4 * i + v] = value;
        }
    }
    c.controls = std::move(q);
    c.knots.insert(c.knots.begin() + k + 1, u);
}

void raiseToDegree(HomCurve& c, double u) {
    for (int s = multiplicity(c, u); s < c.p; ++s) insertKnot(c, u);
}

// The piece over [a, b], a < b, both within the curve's range.
HomCurve piece(HomCurve c, double a, double b) {
    a = snapToKnot(c, a);
    b = snapToKnot(c, b);
    raiseToDegree(c, a);
    raiseToDegree(c, b);
    const int lastA = int(std::find(c.knots.rbegin(), c.knots.rend(), a).base() - c.knots.begin()) - 1;
    const int firstB = int(std::find(c.knots.begin(), c.knots.end(), b) - c.knots.begin());
    const int firstControl = lastA - c.p, lastControl = firstB - 1;
    HomCurve out;
    out.p = c.p;
    out.knots.assign(c.p + 1, a);
    out.knots.insert(out.knots.end(), c.knots.begin() + lastA + 1, c.knots.begin() + firstB);
    out.knots.insert(out.knots.end(), c.p + 1, b);
    out.controls.assign(c.controls.begin() + 4 * firstControl, c.controls.begin() + 4 * (lastControl + 1));
    return out;
}

// Joins two pieces that meet at a point: the second one's knots follow the first one's, its
// homogeneous controls scaled so that its first weight is the first piece's last weight.
HomCurve join(HomCurve first, const HomCurve& second) {
    const double shift = first.knots.back() - second.knots.front();
    const double scale = first.controls.back() / second.controls[3];
    first.knots.pop_back();
    for (std::size_t i = second.p + 1; i < second.knots.size(); ++i) first.knots.push_back(second.knots[i] + shift);
    for (std::size_t i = 4; i < second.controls.size(); ++i) first.controls.push_back(second.controls[i] * scale);
    return first;
}
}  // namespace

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
    const double lo = m_knots[m_degree], hi = m_knots[n + 1];
    auto clampToRange = [&](double u) { return std::clamp(u, lo, hi); };
    const double u0 = clampToRange(m_startTrimmed ? m_startParam : lo);
    const double u1 = clampToRange(m_endTrimmed ? m_endParam : hi);

    if (m_closed && m_startTrimmed && m_endTrimmed && u0 >= u1) {
        const bool tail = hi - u0 > kSameParameter, head = u1 - lo > kSameParameter;
        if (tail && head) return CNURBSCurveSplitter::make(*this, join(piece(whole, u0, hi), piece(whole, lo, u1)));
        if (tail) return CNURBSCurveSplitter::make(*this, piece(whole, u0, hi));
        if (head) return CNURBSCurveSplitter::make(*this, piece(whole, lo, u1));
        return CNURBSCurveSplitter::make(*this, whole);
    }
    if (std::fabs(u1 - u0) <= kSameParameter) {
        CBRepNURBSCurve point(PointAt(float(u0)), PointAt(float(u1)), m_edgeNumber);
        return point;
    }
    if (u0 < u1) return CNURBSCurveSplitter::make(*this, piece(whole, u0, u1));
    CBRepNURBSCurve reversed = CNURBSCurveSplitter::make(*this, piece(whole, u1, u0));
    reversed.Reverse();
    return reversed;
}
