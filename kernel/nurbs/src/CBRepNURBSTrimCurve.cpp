#include "CBRepNURBSTrimCurve.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Bound.h"
#include "CBRepNURBSCurve.h"
#include "CBRepNURBSSurface.h"
#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "NURBSKnots.h"
#include "NURBSRenderer.h"

int CBRepNURBSTrimCurve::m_counter = 0;

namespace {
constexpr double kDuplicate = 0.00001;
// An edge point lies on the surface when its foot is this near, or nearer than this share of the
// surface's size: files hold their points to five decimals and a model's points are single
// precision, so the edges of a large part stray from their faces by more than the absolute bound.
constexpr double kHit = 0.0001;
constexpr double kHitShare = 1e-5;

bool isBilinearPatch(const CBRepNURBSSurface& s) {
    return s.UDegree() == 1 && s.VDegree() == 1 && s.UKnotCount() == 4 && s.VKnotCount() == 4 && s.IsValid();
}

// A point of the edge with its image in the surface's (u, v) square.
struct Sample {
    float t;
    CBRepPoint uv;
    CBRepPoint x;  // the edge's point
};

double hitTolerance(const CBRepNURBSSurface& surface) {
    Bound box;
    for (int j = 0; j < surface.VControlCount(); ++j)
        for (int i = 0; i < surface.UControlCount(); ++i) {
            const CBRepPoint p = surface.ControlPoint(i, j);
            box.Enclose(p.X(), p.Y(), p.Z());
        }
    if (box.MinX() > box.MaxX()) return kHit;
    return std::max(kHit,
                    kHitShare * std::hypot(box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ()));
}

// The image of the edge point at t when its inversion onto the surface hits it.
bool invert(const CBRepNURBSCurve& curve, const CBRepNURBSSurface& surface, double hit, float t, Sample& sample) {
    const CBRepPoint x = curve.PointAt(t);
    CBRepPoint uv, onSurface;
    surface.ProjectPoint(x, uv, onSurface);
    sample = {t, CBRepPoint(uv.X(), uv.Y(), 0), x};
    return (x - onSurface).Length() < hit;
}

// Between two samples whose straight join in (u, v) strays from the edge by more than this share
// of the edge's size, the edge is sampled again in the middle (a circle bounding a planar face
// would otherwise be drawn as the 20-gon of its steps, 1.6 % short of its area). So also where
// their chord in space strays: a face is drawn up to the chords between its trimming points, even
// where the join in (u, v) runs along the edge (a circle on an isoline of a ring or a band).
constexpr double kStraySharePerEdge = 2e-4;
constexpr int kMaxRefinements = 4;

// Appends the samples that the edge needs strictly between a and b.
void refine(const CBRepNURBSCurve& curve, const CBRepNURBSSurface& surface, double hit, const Sample& a,
            const Sample& b, double tolerance, int depth, std::vector<CBRepPoint>& kept) {
    if (depth >= kMaxRefinements) return;
    // A join across the seam of a closed surface is no piece of the edge's image.
    if (std::fabs(a.uv.X() - b.uv.X()) > 0.5 * (surface.UMax() - surface.UMin()) ||
        std::fabs(a.uv.Y() - b.uv.Y()) > 0.5 * (surface.VMax() - surface.VMin()))
        return;
    const float t = 0.5f * (a.t + b.t);
    if (!(t > a.t && t < b.t)) return;
    const CBRepPoint uv(0.5 * (a.uv.X() + b.uv.X()), 0.5 * (a.uv.Y() + b.uv.Y()), 0);
    CBRepPoint onJoin;
    surface.PointAt(onJoin, float(uv.X()), float(uv.Y()));
    const CBRepPoint x = curve.PointAt(t);
    CBRepPoint onChord = a.x;
    if ((b.x - a.x).Length() > kDuplicate) ProjectPointOnLine(a.x, b.x - a.x, x, onChord);
    const bool joinFollows = (onJoin - x).Length() <= tolerance;
    if (joinFollows && (onChord - x).Length() <= tolerance) return;
    // Where the join follows the edge, its middle is the edge point's image.
    Sample middle{t, uv, x};
    if (!joinFollows && !invert(curve, surface, hit, t, middle)) return;
    refine(curve, surface, hit, a, middle, tolerance, depth + 1, kept);
    kept.push_back(middle.uv);
    refine(curve, surface, hit, middle, b, tolerance, depth + 1, kept);
}

double sizeOf(const CBRepNURBSCurve& curve) {
    Bound box;
    curve.EncloseInto(box);
    return std::hypot(box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ());
}

// The samples of one run over [a, b] whose inversion onto the surface hits the edge point, with
// the refinements between them.
void sampleRun(const CBRepNURBSCurve& curve, const CBRepNURBSSurface& surface, float a, float b,
               std::vector<CBRepPoint>& kept) {
    std::vector<Sample> hits;
    const double hit = hitTolerance(surface);
    auto sample = [&](float t) {
        Sample s;
        if (invert(curve, surface, hit, t, s)) hits.push_back(s);
    };
    const float h = (b - a) / 20.0f;
    sample(a);
    if (h > 0.0f && std::isfinite(h)) {  // a run of zero length is its single point
        const float first = std::ceil(a / h), last = std::floor(b / h);
        if (last - first < 1000.0f) {  // else a step lost in the magnitude of the parameters
            for (float t = first; t <= last; t += 1.0f) sample(t * h);
            sample(b);
        }
    }
    const double tolerance = kStraySharePerEdge * sizeOf(curve);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (i > 0) refine(curve, surface, hit, hits[i - 1], hits[i], tolerance, 0, kept);
        kept.push_back(hits[i].uv);
    }
}

// The (u, v) of a point of a bilinear patch's plane: its signed coordinates along the patch's
// first two sides (a point beyond a side gets a parameter outside [0, 1], never a mirrored one).
struct PatchFrame {
    CBRepPoint origin, du, dv;
    bool valid() const { return du.Length() > kDuplicate && dv.Length() > kDuplicate; }
    CBRepPoint uv(const CBRepPoint& x) const {
        // Solves x - origin = u du + v dv in the least-squares sense (the sides need not be square).
        const CBRepPoint d = x - origin;
        const double a = du * du, b = du * dv, c = dv * dv, p = d * du, q = d * dv;
        const double det = a * c - b * b;
        return CBRepPoint((p * c - q * b) / det, (q * a - p * b) / det, 0);
    }
};

PatchFrame frameOf(const CBRepNURBSSurface& s) {
    const CBRepPoint p00 = s.ControlPoint(0, 0);
    return {p00, s.ControlPoint(1, 0) - p00, s.ControlPoint(0, 1) - p00};
}

// Largest distance of a curved edge's polyline from the edge, as a share of the patch's side:
// fine enough that a planar face meets the GLU-tessellated faces along the same edge.
constexpr double kChordShare = 1e-4;
constexpr int kMaxBisections = 10;

// Adds the polyline points of the curve over (a, b] where the midpoint of each piece lies within
// the tolerance of its chord (the start point is already in).
void bisect(const CBRepNURBSCurve& curve, float a, const CBRepPoint& pa, float b, const CBRepPoint& pb,
            double tolerance, int depth, std::vector<CBRepPoint>& points) {
    const float m = 0.5f * (a + b);
    const CBRepPoint pm = curve.PointAt(m);
    CBRepPoint onChord;
    ProjectPointOnLine(pa, pb - pa, pm, onChord);
    const bool flat =
        (pb - pa).Length() <= kDuplicate ? (pm - pa).Length() <= tolerance : (pm - onChord).Length() <= tolerance;
    if (depth >= kMaxBisections || (flat && depth >= 1) || (flat && curve.Degree() == 1)) {
        points.push_back(pb);
        return;
    }
    bisect(curve, a, pa, m, pm, tolerance, depth + 1, points);
    bisect(curve, m, pm, b, pb, tolerance, depth + 1, points);
}

// The points of a curved edge, each knot span bisected until its pieces follow the curve.
std::vector<CBRepPoint> curvePolyline(const CBRepNURBSCurve& curve, double tolerance) {
    std::vector<float> breaks(curve.Knots(), curve.Knots() + curve.KnotCount());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    const float first = curve.FirstKnot(), last = curve.LastKnot();
    std::vector<CBRepPoint> points{curve.PointAt(first)};
    float a = first;
    for (float k : breaks) {
        if (!(k > a) || k > last) continue;
        bisect(curve, a, points.back(), k, curve.PointAt(k), tolerance, 0, points);
        a = k;
    }
    return points;
}

}  // namespace

void CBRepNURBSTrimCurve::takeSerial() { m_serial = ++m_counter; }

CBRepNURBSTrimCurve::CBRepNURBSTrimCurve() { takeSerial(); }

CBRepNURBSTrimCurve::CBRepNURBSTrimCurve(const std::vector<CBRepPoint>& points) {
    takeSerial();
    setPolyline(points);
}

void CBRepNURBSTrimCurve::setPolyline(const std::vector<CBRepPoint>& points) {
    m_polyline = 1;
    m_degree = 1;
    m_controls.clear();
    for (const CBRepPoint& p : points) m_controls.insert(m_controls.end(), {float(p.X()), float(p.Y()), 1.0f});
    m_knots = UniformPolylineKnots(int(points.size()));
}

CBRepNURBSTrimCurve::CBRepNURBSTrimCurve(const CBRepNURBSCurve& curve, const CBRepNURBSSurface& surface)
    : m_edgeNumber(curve.EdgeNumber()) {
    takeSerial();
    if (!CMRISO13584::m_importingSTEP && !curve.IsStartTrimmed() && !curve.IsEndTrimmed() && isBilinearPatch(surface))
        exactOnPatch(curve, surface);
    else
        setPolyline(SampleEdge(curve, surface));
}

void CBRepNURBSTrimCurve::exactOnPatch(const CBRepNURBSCurve& curve, const CBRepNURBSSurface& surface) {
    m_polyline = 0;
    const PatchFrame frame = frameOf(surface);
    if (!frame.valid()) return;
    if (curve.Degree() > 1) {
        // GLU draws a curved trimming curve with a few fixed steps per span (a circle becomes an
        // octagon that misses the exact side faces along it): the face gets a fine polyline.
        const double side = std::min(frame.du.Length(), frame.dv.Length());
        std::vector<CBRepPoint> uv;
        for (const CBRepPoint& x : curvePolyline(curve, kChordShare * side)) uv.push_back(frame.uv(x));
        setPolyline(uv);
        return;
    }
    m_degree = curve.Degree();
    m_knots.assign(curve.Knots(), curve.Knots() + curve.KnotCount());
    for (int i = 0; i < curve.ControlPointCount(); ++i) {
        const CBRepPoint uv = frame.uv(curve.ControlPoint(i));
        const double w = curve.Weight(i);
        m_controls.insert(m_controls.end(), {float(uv.X() * w), float(uv.Y() * w), float(w)});
    }
}

std::vector<CBRepPoint> CBRepNURBSTrimCurve::SampleEdge(const CBRepNURBSCurve& curve,
                                                        const CBRepNURBSSurface& surface) {
    const float u0 = curve.IsStartTrimmed() ? curve.StartParameter() : curve.FirstKnot();
    const float u1 = curve.IsEndTrimmed() ? curve.EndParameter() : curve.LastKnot();
    std::vector<CBRepPoint> kept;
    if (curve.RunsThroughEnds()) {
        std::vector<CBRepPoint> second;
        sampleRun(curve, surface, u0, curve.LastKnot(), kept);
        sampleRun(curve, surface, curve.FirstKnot(), u1, second);
        if (!kept.empty() && !second.empty() && (kept.back() - second.front()).Length() < kDuplicate) kept.pop_back();
        kept.insert(kept.end(), second.begin(), second.end());
        return kept;
    }
    sampleRun(curve, surface, u0, u1, kept);
    if (kept.size() > 2 && (kept[0] - kept[1]).Length() < kDuplicate) kept.erase(kept.begin());
    if (kept.size() > 2 && (kept[kept.size() - 1] - kept[kept.size() - 2]).Length() < kDuplicate) kept.pop_back();
    return kept;
}

CBRepNURBSTrimCurve::CBRepNURBSTrimCurve(const CBRepPoint& a, const CBRepPoint& b, int polyline)
    : m_polyline(polyline), m_degree(1) {
    takeSerial();
    m_knots = {0.0f, 0.0f, 1.0f, 1.0f};
    m_controls = {float(a.X()), float(a.Y()), 1.0f, float(b.X()), float(b.Y()), 1.0f};
}

CBRepNURBSTrimCurve::CBRepNURBSTrimCurve(const CBRepNURBSTrimCurve& a, const CBRepNURBSTrimCurve& b) : m_degree(1) {
    takeSerial();
    m_controls.assign(a.m_controls.begin(), a.m_controls.end() - std::min<std::size_t>(3, a.m_controls.size()));
    m_controls.insert(m_controls.end(), b.m_controls.begin(), b.m_controls.end());
    m_knots = UniformPolylineKnots(ControlPointCount());
}

CBRepNURBSTrimCurve::CBRepNURBSTrimCurve(const CBRepNURBSTrimCurve& other) : m_edgeNumber(other.m_edgeNumber) {
    takeSerial();
    *this = other;
}

CBRepNURBSTrimCurve::CBRepNURBSTrimCurve(CBRepNURBSTrimCurve&& other) noexcept
    : m_polyline(other.m_polyline), m_degree(other.m_degree), m_knots(std::move(other.m_knots)),
      m_controls(std::move(other.m_controls)), m_edgeNumber(other.m_edgeNumber) {
    takeSerial();
}

CBRepNURBSTrimCurve& CBRepNURBSTrimCurve::operator=(const CBRepNURBSTrimCurve& other) {
    if (this == &other) return *this;
    m_polyline = other.m_polyline;
    m_degree = other.m_degree;
    m_knots = other.m_knots;
    m_controls = other.m_controls;
    return *this;
}

CBRepNURBSTrimCurve::~CBRepNURBSTrimCurve() = default;

void CBRepNURBSTrimCurve::Draw() {
    GLUnurbs* renderer = NURBSRenderer();
    if (!renderer || ControlPointCount() < 2) return;
    if (m_polyline)
        gluPwlCurve(renderer, ControlPointCount(), m_controls.data(), 3, GLU_MAP1_TRIM_3);
    else if (KnotCount() == ControlPointCount() + m_degree + 1)
        gluNurbsCurve(renderer, KnotCount(), m_knots.data(), 3, m_controls.data(), m_degree + 1, GLU_MAP1_TRIM_3);
}

void CBRepNURBSTrimCurve::Reverse() {
    ReverseKnots(m_knots);
    const int n = ControlPointCount();
    for (int i = 0; i < n / 2; ++i)
        for (int c = 0; c < 3; ++c) std::swap(m_controls[3 * i + c], m_controls[3 * (n - 1 - i) + c]);
}

CBRepPoint CBRepNURBSTrimCurve::ControlPoint(int i) const {
    const float* c = &m_controls[3 * i];
    return CBRepPoint(c[0] / double(c[2]), c[1] / double(c[2]), 0);
}

CBRepPoint CBRepNURBSTrimCurve::FirstControlPoint() const {
    return m_controls.empty() ? CBRepPoint(0, 0, 0) : ControlPoint(0);
}

CBRepPoint CBRepNURBSTrimCurve::LastControlPoint() const {
    return m_controls.empty() ? CBRepPoint(0, 0, 0) : ControlPoint(ControlPointCount() - 1);
}

void CBRepNURBSTrimCurve::SetControlPoint(int i, const CBRepPoint& p) {
    float* c = &m_controls[3 * i];
    c[0] = float(p.X());
    c[1] = float(p.Y());
    c[2] = 1.0f;
}

void CBRepNURBSTrimCurve::CollectLoopPoints(std::vector<CBRepPoint>& points) const {
    int step = 0;
    if (m_polyline || m_degree == 1)
        step = 1;
    else if (m_degree == 2)
        step = 2;
    if (step == 0) return;
    for (int i = 0; i < ControlPointCount(); i += step) points.push_back(ControlPoint(i));
}

void CBRepNURBSTrimCurve::MirrorU() {
    for (std::size_t i = 0; i + 2 < m_controls.size(); i += 3) m_controls[i] = m_controls[i + 2] - m_controls[i];
}

void CBRepNURBSTrimCurve::SwapUV() {
    for (std::size_t i = 0; i + 2 < m_controls.size(); i += 3) std::swap(m_controls[i], m_controls[i + 1]);
}

void CBRepNURBSTrimCurve::DebugPrint() const {
    DebugOutput("\nCBRepNURBSTrimCurve: %d\n", m_serial);
    DebugOutput(m_polyline ? "  (piecewise linear)\n" : "  (NURBS)\n");
    DebugOutput("Degree: %d\n", m_degree);
    DebugOutput("Knots: %d\n", KnotCount());
    for (float k : m_knots) DebugOutput("[%.3f] ", k);
    DebugOutput("Controls: %d\n", ControlPointCount());
    for (int i = 0; i < ControlPointCount(); ++i) {
        const float* c = &m_controls[3 * i];
        DebugOutput("homogen (%.3f, %.3f| %.3f), inhomogen (%.3f, %.3f)\n", c[0], c[1], c[2], c[0] / c[2], c[1] / c[2]);
    }
    DebugOutput("\n\n");
}
