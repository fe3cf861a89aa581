// Point projection onto a curve: Newton iteration on the parameter from the nearest of eleven
// samples spread evenly over the knot range (0, 0.1 ... 1 for the usual range), so that a curve
// whose knots run elsewhere (a file's arc-length knots) is searched all along, not at its start.
#include <cmath>
#include <limits>

#include "CBRepNURBSCurve.h"

namespace {
constexpr double kCurveZero = double(1e-5f);  // the tests of the iteration are single precision
constexpr int kCurveIterations = 100;
}  // namespace

CBRepNURBSCurve::Samples CBRepNURBSCurve::SamplePoints() const {
    Samples samples;
    for (int i = 0; i <= 10; ++i) samples[std::size_t(i)] = PointAt(SampleParameter(float(i) * 0.1f));
    return samples;
}

float CBRepNURBSCurve::SampleParameter(float share) const {
    const float a = FirstKnot(), b = LastKnot();
    if (a == 0.0f && b == 1.0f) return share;
    return a + (b - a) * share;
}

float CBRepNURBSCurve::NearestSample(const Samples& samples, const CBRepPoint& p) {
    float best = 0.0f;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i <= 10; ++i) {
        const double distance = (samples[std::size_t(i)] - p).Length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = float(i) * 0.1f;
        }
    }
    return best;
}

float CBRepNURBSCurve::NearestSampleParameter(const CBRepPoint& p) const {
    return SampleParameter(NearestSample(SamplePoints(), p));
}

bool CBRepNURBSCurve::ProjectPoint(const CBRepPoint& p, float& uOut, CBRepPoint& foot) const {
    return ProjectPointFrom(p, NearestSampleParameter(p), uOut, foot);
}

bool CBRepNURBSCurve::ProjectPointFrom(const CBRepPoint& p, float start, float& uOut, CBRepPoint& foot) const {
    float u = start;
    const float a = FirstKnot(), b = LastKnot();
    for (int iteration = 1;; ++iteration) {
        const CBRepPoint c = PointAt(u);
        CBRepPoint c1, c2;
        DerivativesAt(u, c1, c2);
        uOut = u;
        foot = c;
        const CBRepPoint r = c - p;
        const double distance = r.Length();
        if (distance == 0.0) return true;
        if (distance < kCurveZero && std::fabs(c1 * r) / (c1.Length() * distance) < kCurveZero) return true;

        float next = float(u - (c1 * r) / (c2 * r + c1 * c1));
        if (!m_closed) {
            next = std::fmin(std::fmax(next, a), b);
        } else if (next < a) {
            next = b - (a - next);
        } else if (next > b) {
            next = next - b + a;
        }
        if (std::fabs(double(next) - u) * c1.Length() < kCurveZero) return true;
        if (iteration > kCurveIterations) return false;
        u = next;
    }
}
