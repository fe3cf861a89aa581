#include "CBRepNURBSCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ArcAngles.h"
#include "Bound.h"
#include "CNURBS.h"
#include "Diagnostics.h"
#include "KnotInsertion.h"
#include "NURBSEnclosure.h"
#include "NURBSKnots.h"

int CBRepNURBSCurve::m_counter = 0;

namespace {
constexpr double kFullTurn = 6.283185307179586;
constexpr double kPointTolerance = 0.00001;
constexpr double kTrimTolerance = 0.0001;

// The homogeneous controls mapped by the column-major matrix m (in and out may be the same).
void transformControls(const float* in, std::size_t count, const double* m, float* out) {
    for (std::size_t i = 0; i + 3 < count; i += 4) {
        const double X = in[i], Y = in[i + 1], Z = in[i + 2], W = in[i + 3];
        for (int r = 0; r < 4; ++r) out[i + r] = float(m[r] * X + m[4 + r] * Y + m[8 + r] * Z + m[12 + r] * W);
    }
}

void appendControl(std::vector<float>& controls, const CBRepPoint& p, double w) {
    controls.push_back(float(p.X() * w));
    controls.push_back(float(p.Y() * w));
    controls.push_back(float(p.Z() * w));
    controls.push_back(float(w));
}
}  // namespace

void CBRepNURBSCurve::takeSerial() { m_serial = ++m_counter; }

void CBRepNURBSCurve::setGeneral(int degree, std::vector<float> knots, std::vector<float> controls) {
    m_degree = degree;
    m_knots = std::move(knots);
    m_controls = std::move(controls);
}

CBRepNURBSCurve::CBRepNURBSCurve() { takeSerial(); }

CBRepNURBSCurve::CBRepNURBSCurve(const CBRepPoint& a, const CBRepPoint& b, int edgeNumber) : m_edgeNumber(edgeNumber) {
    takeSerial();
    std::vector<float> controls;
    appendControl(controls, a, 1.0);
    appendControl(controls, b, 1.0);
    setGeneral(1, {0.0f, 0.0f, 1.0f, 1.0f}, std::move(controls));
}

CBRepNURBSCurve::CBRepNURBSCurve(int degree, const std::vector<CBRepPoint>& points, const std::vector<double>& knots,
                                 const std::vector<double>& weights, int edgeNumber)
    : m_edgeNumber(edgeNumber) {
    takeSerial();
    std::vector<float> k(knots.begin(), knots.end());
    bool usable = weights.size() == points.size() && IsUsableKnotVector(k, degree, int(points.size()));
    std::vector<float> controls;
    for (std::size_t i = 0; usable && i < points.size(); ++i) {
        const double w = weights[i];
        usable = std::isfinite(w) && w > 0 && std::isfinite(points[i].X()) && std::isfinite(points[i].Y()) &&
                 std::isfinite(points[i].Z());
        appendControl(controls, points[i], w);
    }
    if (!usable) {
        LogWarning("NURBS curve %d (edge %d) refused: degree %d, %zu controls, %zu knots, %zu weights", m_serial,
                   edgeNumber, degree, points.size(), knots.size(), weights.size());
        return;
    }
    // Knots that run past the ends of the curve's range (a periodic curve) are clamped: the curve
    // then starts and ends at its first and last knot, as everything here takes it.
    mriso::ClampDirection(degree, k, controls, int(points.size()), 1, 1, 0);
    setGeneral(degree, std::move(k), std::move(controls));
    // A curve that ends where it starts is closed: an edge on it may run round through its ends.
    m_closed = ControlPointCount() > 2 && (FirstControlPoint() - LastControlPoint()).Length() < kTrimTolerance;
}

CBRepNURBSCurve::CBRepNURBSCurve(const CBRepPoint& a, const CBRepPoint& b, const CBRepPoint& c, const CBRepPoint& d,
                                 int edgeNumber)
    : m_edgeNumber(edgeNumber) {
    takeSerial();
    std::vector<float> controls;
    for (const CBRepPoint* p : {&a, &b, &c, &d}) appendControl(controls, *p, 1.0);
    setGeneral(3, {0, 0, 0, 0, 1, 1, 1, 1}, std::move(controls));
}

CBRepNURBSCurve::CBRepNURBSCurve(const CBRepPoint& centre, const CBRepPoint& dir1, const CBRepPoint& dir2, double a,
                                 double b, int edgeNumber)
    : m_closed(true), m_edgeNumber(edgeNumber) {
    takeSerial();
    CBRepPoint e1 = dir1, e2 = dir2;
    e1.Normalize();
    e2.Normalize();
    const CBRepPoint d1 = e1 * a, d2 = e2 * b;
    const double h = std::cos(M_PI / 4);
    const CBRepPoint points[9] = {centre + d1,      centre + d1 + d2, centre + d2,      centre - d1 + d2, centre - d1,
                                  centre - d1 - d2, centre - d2,      centre + d1 - d2, centre + d1};
    std::vector<float> controls;
    for (int i = 0; i < 9; ++i) appendControl(controls, points[i], i % 2 ? h : 1.0);
    setGeneral(2, {0, 0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1, 1}, std::move(controls));
}

CBRepNURBSCurve::CBRepNURBSCurve(const CBRepPoint& centre, const CBRepPoint& xDir, const CBRepPoint& yDir,
                                 double radius, double startAngle, double endAngle, int edgeNumber)
    : m_edgeNumber(edgeNumber), m_circle(true), m_radius(radius), m_centre(centre) {
    takeSerial();
    const double t0 = mriso::arcRadians(startAngle);
    const double t1 = mriso::arcRadians(endAngle);
    // A full circle (either way) is turned by exactly one turn and ends on its first control.
    const bool fullCircle = std::fabs(std::fabs(t1 - t0) - 2 * mriso::kArcPi) < 0.0001;
    const double sweep = fullCircle ? std::copysign(kFullTurn, t1 - t0) : t1 - t0;
    m_closed = std::fabs(sweep - kFullTurn) < 0.0001;
    const int k = ArcSegmentCount(std::fabs(sweep));
    const double d = sweep / k, e = d / 2;
    const double h = std::cos(e), middleRadius = radius / std::cos(e);
    auto onCircle = [&](double r, double t) { return centre + xDir * (r * std::cos(t)) + yDir * (r * std::sin(t)); };
    std::vector<float> controls;
    appendControl(controls, onCircle(radius, t0), 1.0);
    for (int j = 0; j < k; ++j) {
        appendControl(controls, onCircle(middleRadius, t0 + (j + 0.5) * d), h);
        appendControl(controls, onCircle(radius, t0 + (j + 1) * d), 1.0);
    }
    if (fullCircle) std::copy_n(controls.begin(), 4, controls.end() - 4);
    setGeneral(2, ArcKnots(k), std::move(controls));
}

CBRepNURBSCurve::CBRepNURBSCurve(const CBRepNURBSCurve& a, const CBRepNURBSCurve& b) {
    takeSerial();
    std::vector<float> controls(a.m_controls.begin(),
                                a.m_controls.end() - std::min<std::size_t>(4, a.m_controls.size()));
    controls.insert(controls.end(), b.m_controls.begin(), b.m_controls.end());
    const int n = int(controls.size() / 4);
    if (n < 2) return;
    setGeneral(1, UniformPolylineKnots(n), std::move(controls));
}

CBRepNURBSCurve::CBRepNURBSCurve(const CBRepNURBSCurve& other) : CBRepNURBSCurve() { *this = other; }

CBRepNURBSCurve& CBRepNURBSCurve::operator=(const CBRepNURBSCurve& other) {
    if (this == &other) return *this;
    const int serial = m_serial;
    m_degree = other.m_degree;
    m_knots = other.m_knots;
    m_controls = other.m_controls;
    m_closed = other.m_closed;
    m_startTrimmed = other.m_startTrimmed;
    m_endTrimmed = other.m_endTrimmed;
    m_startParam = other.m_startParam;
    m_endParam = other.m_endParam;
    m_startPoint = other.m_startPoint;
    m_endPoint = other.m_endPoint;
    m_edgeNumber = other.m_edgeNumber;
    m_circle = other.m_circle;
    m_radius = other.m_radius;
    m_centre = other.m_centre;
    m_serial = serial;
    return *this;
}

CBRepNURBSCurve::~CBRepNURBSCurve() = default;

bool CBRepNURBSCurve::IsValid() const {
    return !m_controls.empty() && m_knots.size() == m_controls.size() / 4 + m_degree + 1;
}

CBRepPoint CBRepNURBSCurve::ControlPoint(int i) const {
    const float* c = &m_controls[4 * i];
    return CBRepPoint(c[0] / double(c[3]), c[1] / double(c[3]), c[2] / double(c[3]));
}

CBRepPoint CBRepNURBSCurve::FirstControlPoint() const { return m_controls.empty() ? CBRepPoint() : ControlPoint(0); }

CBRepPoint CBRepNURBSCurve::LastControlPoint() const {
    return m_controls.empty() ? CBRepPoint() : ControlPoint(ControlPointCount() - 1);
}

float CBRepNURBSCurve::FirstKnot() const { return m_knots.empty() ? 0.0f : m_knots.front(); }
float CBRepNURBSCurve::LastKnot() const { return m_knots.empty() ? 0.0f : m_knots.back(); }

CBRepPoint CBRepNURBSCurve::StartPoint() const { return m_startTrimmed ? m_startPoint : FirstControlPoint(); }
CBRepPoint CBRepNURBSCurve::EndPoint() const { return m_endTrimmed ? m_endPoint : LastControlPoint(); }

namespace {

// The curve's parameter and point nearest to a trim point p: the projection from the nearest of
// its eleven samples, or, where that fails or stops short of p, the nearest of the projections from
// each knot span's middle, or, where those stop short of p too, from each sample of the spans
// nearer to p than its neighbours.
// - Near the end of a curve that slows down to it (a file's B-spline with its last controls close
//   together) Newton's step from the end sample runs past the end and stops there: the edge was
//   trimmed to a sliver at the curve's end.
// - On a curve of many spans that winds back past p (a logo's outline) the nearest sample lies on
//   another turn, Newton's steps settle on a point of it level with p, and the edge ended 0.4 mm
//   off its vertex.
// - A span may itself loop back across its own path (the last span of a toroid winding's outline,
//   a degree-6 piece that runs 0.25 mm out and back): its middle leads Newton's steps to another
//   pass or to the curve's end, and both ends of an edge on the loop were trimmed to the end.
void trimParameter(const CBRepNURBSCurve& curve, const CBRepPoint& p, float& u, CBRepPoint& foot) {
    const bool found = curve.ProjectPoint(p, u, foot);
    if (found && (foot - p).Length() < kTrimTolerance) return;
    double nearest = (foot - p).Length();
    const auto projectFrom = [&](float start) {
        float startU = 0;
        CBRepPoint startFoot;
        curve.ProjectPointFrom(p, start, startU, startFoot);
        if (const double d = (startFoot - p).Length(); d < nearest) nearest = d, u = startU, foot = startFoot;
    };
    for (int i = 0; i + 1 < curve.KnotCount(); ++i) {
        const float a = curve.Knot(i), b = curve.Knot(i + 1);
        if (b > a) projectFrom(a + (b - a) / 2);
    }
    if (nearest < kTrimTolerance) return;
    // Samples per span: enough that a span's piece of degree p turns by less than a sample's
    // spacing between them.
    const int perSpan = 2 * (curve.Degree() + 1);
    double before = -1, here = -1;
    float hereU = 0;
    for (int i = 0; i + 1 < curve.KnotCount(); ++i) {
        const float a = curve.Knot(i), b = curve.Knot(i + 1);
        if (!(b > a)) continue;
        for (int k = 0; k < perSpan; ++k) {
            const float s = a + (b - a) * float(k) / float(perSpan);
            const double d = (curve.PointAt(s) - p).Length();
            if (here >= 0 && here <= d && (before < 0 || here <= before)) projectFrom(hereU);
            before = here, here = d, hereU = s;
        }
    }
    const double last = (curve.PointAt(curve.LastKnot()) - p).Length();
    if (here >= 0 && here <= last && (before < 0 || here <= before)) projectFrom(hereU);
}

}  // namespace

void CBRepNURBSCurve::SetStartPoint(const CBRepPoint& p) {
    const CBRepPoint first = FirstControlPoint();
    if ((first - p).Length() >= kTrimTolerance) {
        trimParameter(*this, p, m_startParam, m_startPoint);
    } else {
        m_startParam = FirstKnot();
        m_startPoint = first;
    }
    m_startTrimmed = true;
}

void CBRepNURBSCurve::SetEndPoint(const CBRepPoint& p) {
    const CBRepPoint last = LastControlPoint();
    if ((last - p).Length() >= kTrimTolerance) {
        trimParameter(*this, p, m_endParam, m_endPoint);
    } else {
        m_endParam = LastKnot();
        m_endPoint = last;
    }
    m_endTrimmed = true;
}

CBRepPoint CBRepNURBSCurve::PointAt(float u) const {
    CBRepPoint c;
    if (IsValid()) CNURBS::CurvePoint(KnotCount() - m_degree - 2, m_degree, m_knots.data(), m_controls.data(), u, c);
    return c;
}

CBRepPoint CBRepNURBSCurve::DerivativeAt(float u, int order) const {
    if (!IsValid() || order < 0 || order > 2) return CBRepPoint();
    float hom[3 * 4], rat[3 * 4];
    CNURBS::CurveDerivatives(KnotCount() - m_degree - 2, m_degree, m_knots.data(), m_controls.data(), u, 2, hom);
    CNURBS::RationalCurveDerivatives(hom, 2, rat);
    return CBRepPoint(rat[4 * order], rat[4 * order + 1], rat[4 * order + 2]);
}

void CBRepNURBSCurve::DerivativesAt(float u, CBRepPoint& first, CBRepPoint& second) const {
    if (!IsValid()) {
        first = second = CBRepPoint();
        return;
    }
    float hom[3 * 4], rat[3 * 4];
    CNURBS::CurveDerivatives(KnotCount() - m_degree - 2, m_degree, m_knots.data(), m_controls.data(), u, 2, hom);
    CNURBS::RationalCurveDerivatives(hom, 2, rat);
    first = CBRepPoint(rat[4], rat[5], rat[6]);
    second = CBRepPoint(rat[8], rat[9], rat[10]);
}

void CBRepNURBSCurve::Reverse() {
    // A parameter u maps to L - u with L the last knot before the turn (the knots of a file's
    // curve need not start at 0).
    const float last = LastKnot();
    if (!m_knots.empty()) {
        ReverseKnots(m_knots);
        const int n = ControlPointCount();
        for (int i = 0; i < n / 2; ++i)
            for (int c = 0; c < 4; ++c) std::swap(m_controls[4 * i + c], m_controls[4 * (n - 1 - i) + c]);
    }
    std::swap(m_startTrimmed, m_endTrimmed);
    std::swap(m_startPoint, m_endPoint);
    const float oldStart = m_startParam;
    m_startParam = last - m_endParam;
    m_endParam = last - oldStart;
}

void CBRepNURBSCurve::Translate(double dx, double dy, double dz) {
    for (std::size_t i = 0; i < m_controls.size(); i += 4) {
        const double w = m_controls[i + 3];
        m_controls[i] = float((m_controls[i] / w + dx) * w);
        m_controls[i + 1] = float((m_controls[i + 1] / w + dy) * w);
        m_controls[i + 2] = float((m_controls[i + 2] / w + dz) * w);
    }
    if (m_startTrimmed) m_startPoint.Translate(dx, dy, dz);
    if (m_endTrimmed) m_endPoint.Translate(dx, dy, dz);
    if (m_circle) m_centre.Translate(dx, dy, dz);
}

void CBRepNURBSCurve::Transform(double* const m) {
    transformControls(m_controls.data(), m_controls.size(), m, m_controls.data());
    if (m_startTrimmed) m_startPoint.Transform(m);
    if (m_endTrimmed) m_endPoint.Transform(m);
    if (m_circle) m_centre.Transform(m);
}

void CBRepNURBSCurve::EnclosePlacedInto(double* const m, Bound& bound) const {
    if (m_startTrimmed || m_endTrimmed) {
        CBRepNURBSCurve placed = *this;
        placed.Transform(m);
        placed.EncloseInto(bound);
        return;
    }
    // The controls alone are mapped (on the stack for the short curves of polygon edges).
    std::array<float, 64> local;
    std::vector<float> heap(m_controls.size() > local.size() ? m_controls.size() : 0);
    float* placed = heap.empty() ? local.data() : heap.data();
    transformControls(m_controls.data(), m_controls.size(), m, placed);
    mriso::EncloseNet({placed, ControlPointCount(), 1, m_degree, 0, m_knots.data(), KnotCount(), nullptr, 0}, bound);
}

// The extent of the curve between its trims: a piecewise Bézier curve (arcs) encloses its
// subdivided pieces' controls, any other the controls themselves (the control polygon holds the
// curve).
void CBRepNURBSCurve::EncloseInto(Bound& bound) const {
    if (m_startTrimmed || m_endTrimmed) {
        const CBRepNURBSCurve piece = TrimmedPiece();
        if (!piece.m_startTrimmed && !piece.m_endTrimmed) {
            piece.EncloseInto(bound);
            return;
        }
    }
    mriso::EncloseNet({m_controls.data(), ControlPointCount(), 1, m_degree, 0, m_knots.data(), KnotCount(), nullptr, 0},
                      bound);
}

bool CBRepNURBSCurve::RunsThroughEnds() const {
    return m_startTrimmed && m_endTrimmed && (m_startParam > m_endParam || (m_closed && m_startParam == m_endParam));
}

bool CBRepNURBSCurve::IsPoint() const {
    const int n = ControlPointCount();
    if (n == 0) return true;
    CBRepPoint centroid;
    for (int i = 0; i < n; ++i) centroid += ControlPoint(i);
    centroid /= n;
    for (int i = 0; i < n; ++i)
        if ((ControlPoint(i) - centroid).Length() > kPointTolerance) return false;
    return true;
}

void CBRepNURBSCurve::ControlPoints(std::vector<CBRepPoint>& points) const {
    for (int i = 0; i < ControlPointCount(); ++i) points.push_back(ControlPoint(i));
}

void CBRepNURBSCurve::VertexPoints(std::vector<CBRepPoint>& points) const {
    points.push_back(StartPoint());
    points.push_back(EndPoint());
    if (!m_circle) return;
    points.push_back(m_centre);
    for (int i = 0; i < ControlPointCount(); ++i)
        if (std::fabs(Weight(i) - 1.0) < 1e-10) points.push_back(ControlPoint(i));
}

void CBRepNURBSCurve::CollectLoopPoints(std::vector<CBRepPoint>& points) const {
    if (m_degree != 1 && m_degree != 2) return;
    const int step = m_degree;
    for (int i = 0; i < ControlPointCount(); i += step) points.push_back(ControlPoint(i));
}
