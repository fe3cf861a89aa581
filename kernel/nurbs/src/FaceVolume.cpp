#include "FaceVolume.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "CBRepNURBSSurface.h"
#include "CBRepNURBSTrimCurve.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CMat4.h"

namespace {
namespace facevolume {

// Gauss-Legendre with four nodes on [-1, 1]: exact for cubics, so for the flux of a plane or an
// extruded line, and close for the smooth flux within a knot span.
constexpr std::array<double, 4> kNodes{-0.8611363115940526, -0.3399810435848563, 0.3399810435848563,
                                       0.8611363115940526};
constexpr std::array<double, 4> kWeights{0.3478548451374538, 0.6521451548625461, 0.6521451548625461,
                                         0.3478548451374538};
// Points a curved trimming curve is sampled at per knot span (most trims are polylines already).
constexpr int kSamplesPerSpan = 16;

// The distinct knots strictly between low and high, with low and high at the ends.
std::vector<double> spans(const float* knots, int count, double low, double high) {
    std::vector<double> b{low};
    for (int i = 0; i < count; ++i)
        if (knots[i] > b.back() && knots[i] < high) b.push_back(knots[i]);
    b.push_back(high);
    return b;
}

class Flux {
public:
    Flux(const CBRepNURBSSurface& s, const CMat4& m, const CBRepPoint& centre)
        : s_(s), m_(m), centre_(centre), u_(spans(s.UKnots(), s.UKnotCount(), s.UMin(), s.UMax())) {}

    // (S - centre) . (S_u x S_v) / 3 at (u, v), S placed by m.
    double at(double u, double v) const {
        CBRepPoint p, du, dv;
        s_.PointAt(p, float(u), float(v));
        s_.DerivativeAt(du, float(u), float(v), 1, 0);
        s_.DerivativeAt(dv, float(u), float(v), 0, 1);
        const CBRepPoint q = m_ * p;
        return (q - centre_) * CrossProduct(m_ * (p + du) - q, m_ * (p + dv) - q) / 3;
    }

    // G(u, v): the integral of at(s, v) for s from the surface's first u to u, span by span.
    double along(double u, double v) const {
        double sum = 0;
        for (std::size_t k = 0; k + 1 < u_.size() && u_[k] < u; ++k) {
            const double a = u_[k], b = std::min(u_[k + 1], u), half = (b - a) / 2;
            for (std::size_t i = 0; i < kNodes.size(); ++i) sum += kWeights[i] * half * at(a + half * (1 + kNodes[i]), v);
        }
        return sum;
    }

    // The integral of G dv along the straight piece from a to b of the region's boundary (Green's
    // theorem: the flux over the region is the integral of G dv round its boundary).
    double boundary(const CBRepPoint& a, const CBRepPoint& b) const {
        const double dv = b.Y() - a.Y();
        if (dv == 0) return 0;
        double sum = 0;
        for (std::size_t i = 0; i < kNodes.size(); ++i) {
            const double t = (1 + kNodes[i]) / 2;
            sum += kWeights[i] / 2 * along(a.X() + t * (b.X() - a.X()), a.Y() + t * (b.Y() - a.Y()));
        }
        return sum * dv;
    }

private:
    const CBRepNURBSSurface& s_;
    const CMat4& m_;
    CBRepPoint centre_;
    std::vector<double> u_;
};

// The point of the trimming curve at t (de Boor on its homogeneous controls).
CBRepPoint trimPoint(const CBRepNURBSTrimCurve& c, double t) {
    const int p = c.Degree(), n = c.ControlPointCount();
    const float* knots = c.Knots();
    int span = p;
    while (span + 1 < n && t >= knots[span + 1]) ++span;
    std::array<double, 3> d[8];
    if (p > 7) return c.ControlPoint(span);
    for (int j = 0; j <= p; ++j) {
        const float* q = c.Controls() + 3 * (span - p + j);
        d[j] = {q[0], q[1], q[2]};
    }
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const double lo = knots[span - p + j], hi = knots[span + 1 + j - r];
            const double a = hi > lo ? (t - lo) / (hi - lo) : 0;
            for (int k = 0; k < 3; ++k) d[j][k] = (1 - a) * d[j - 1][k] + a * d[j][k];
        }
    return d[p][2] != 0 ? CBRepPoint(d[p][0] / d[p][2], d[p][1] / d[p][2], 0) : c.ControlPoint(span);
}

// The trimming curve as points in (u, v): its controls for a polyline, samples otherwise.
void trimPoints(const CBRepNURBSTrimCurve& c, std::vector<CBRepPoint>& points) {
    const int n = c.ControlPointCount();
    if (n == 0) return;
    if (c.IsPolyline() || c.Degree() <= 1 || c.KnotCount() != n + c.Degree() + 1) {
        for (int i = 0; i < n; ++i) points.push_back(c.ControlPoint(i));
        return;
    }
    const std::vector<double> b = spans(c.Knots(), c.KnotCount(), c.Knots()[c.Degree()], c.Knots()[n]);
    for (std::size_t k = 0; k + 1 < b.size(); ++k)
        for (int i = 0; i < kSamplesPerSpan; ++i)
            points.push_back(trimPoint(c, b[k] + (b[k + 1] - b[k]) * i / kSamplesPerSpan));
    points.push_back(trimPoint(c, b.back()));
}

std::vector<CBRepPoint> loopPoints(const TrimLoop& loop) {
    std::vector<CBRepPoint> points;
    for (const CBRepNURBSTrimCurve& c : loop) trimPoints(c, points);
    return points;
}

double loopFlux(const Flux& flux, const TrimLoop& loop) {
    const std::vector<CBRepPoint> points = loopPoints(loop);
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) sum += flux.boundary(points[i], points[(i + 1) % points.size()]);
    return sum;
}

// The area the loop winds about in (u, v), counter-clockwise positive.
double loopArea(const TrimLoop& loop) {
    const std::vector<CBRepPoint> points = loopPoints(loop);
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CBRepPoint& a = points[i];
        const CBRepPoint& b = points[(i + 1) % points.size()];
        twice += a.X() * b.Y() - b.X() * a.Y();
    }
    return twice / 2;
}

// A patch of one span, degree 1 both ways, of equal weights and with its four controls on a
// parallelogram (the planar faces of extrusions and revolutions): S is affine in (u, v), so the
// flux has one value over the whole patch.
bool affine(const CBRepNURBSSurface& s) {
    if (s.UDegree() != 1 || s.VDegree() != 1 || s.UControlCount() != 2 || s.VControlCount() != 2) return false;
    if (s.Weight(0, 0) != s.Weight(1, 0) || s.Weight(0, 0) != s.Weight(0, 1) || s.Weight(0, 0) != s.Weight(1, 1))
        return false;
    const CBRepPoint d = s.ControlPoint(0, 0) + s.ControlPoint(1, 1) - s.ControlPoint(1, 0) - s.ControlPoint(0, 1);
    const double size = (s.ControlPoint(1, 1) - s.ControlPoint(0, 0)).Length();
    return d.Length() <= 1e-6 * size;
}

}  // namespace facevolume
}  // namespace

double FaceVolume(const CBRepNURBSTrimmedSurface& face, const CMat4& m, const CBRepPoint& centre) {
    const CBRepNURBSSurface& s = face.Surface();
    if (!s.IsValid() || s.IsDegenerate()) return 0;
    const facevolume::Flux flux(s, m, centre);
    if (!face.IsTrimmed()) {
        // The parameter square counter-clockwise: G is 0 along u = UMin, dv 0 along the others.
        const std::vector<double> v = facevolume::spans(s.VKnots(), s.VKnotCount(), s.VMin(), s.VMax());
        double sum = 0;
        for (std::size_t k = 0; k + 1 < v.size(); ++k)
            sum += flux.boundary(CBRepPoint(s.UMax(), v[k], 0), CBRepPoint(s.UMax(), v[k + 1], 0));
        return sum;
    }
    if (facevolume::affine(s)) {
        double area = facevolume::loopArea(face.OuterTrimLoop());
        for (const TrimLoop& loop : face.InnerTrimLoops()) area += facevolume::loopArea(loop);
        return flux.at((s.UMin() + s.UMax()) / 2, (s.VMin() + s.VMax()) / 2) * area;
    }
    double sum = facevolume::loopFlux(flux, face.OuterTrimLoop());
    for (const TrimLoop& loop : face.InnerTrimLoops()) sum += facevolume::loopFlux(flux, loop);
    return sum;
}
