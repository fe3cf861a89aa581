// ELLIPSE and SPLINE as chains of arcs and lines: the curve is sampled at seven points of a
// range; the range becomes one arc when the circle through its first, middle and last sample
// holds every sample within the tolerance, one line when its chord does, else it is halved, the
// first half first, so that the chain runs from the start of the curve to its end. A range whose
// samples all lie within the tolerance of its start is one line (a curve of no length, none). The
// halvings and the pieces of a curve are bounded: a curve that needs more is refused.
#include "tessaron/internal/dxf_curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tessaron/dxf_ocs.h"
#include "tessaron/internal/dissolve.h"

namespace tsdoc {
namespace {

using namespace ocs;

constexpr int kIntervals = 6;           // intervals of a range
constexpr int kMostHalvings = 24;       // halvings of a range at most; then its chord
constexpr double kLeastLength = 1e-10;  // the drawing's tolerance of lengths
constexpr double kTurn = 2 * std::numbers::pi;

// The chain being made and the pieces it may still take.
struct Chain {
    std::vector<CurvePiece>& out;
    size_t left;
    bool over = false;  // a piece more was asked for
    bool full() const { return over; }
    void push(const CurvePiece& p) {
        if (left == 0) {
            over = true;
            return;
        }
        out.push_back(p);
        --left;
    }
};

double chordGap(DxfPoint p, DxfPoint a, DxfPoint b) {
    const DxfPoint d = sub(b, a), v = sub(p, a);
    const double ld = length(d);
    return ld > kLeastLength ? length(cross(v, d)) / ld : length(v);
}

// The circle through three points; false when they lie on one line.
bool circleThrough(DxfPoint a, DxfPoint b, DxfPoint c, DxfPoint& centre, double& radius, DxfPoint& normal) {
    const DxfPoint u = sub(b, a), v = sub(c, a), w = cross(u, v);
    const double ww = dot(w, w);
    if (!(ww > 1e-24 * dot(u, u) * dot(v, v)) || !(ww > 0)) return false;
    const DxfPoint k = cross(sub(times(v, dot(u, u)), times(u, dot(v, v))), w);
    centre = add(a, times(k, 1 / (2 * ww)));
    radius = length(sub(a, centre));
    // b lies between a and c: the arc from a through b to c runs counter-clockwise about this.
    normal = times(cross(sub(b, a), sub(c, b)), 1 / length(cross(sub(b, a), sub(c, b))));
    return std::isfinite(radius);
}

template <class At>
void approximate(const At& at, double s, double e, double tol, Chain& chain, int depth = 0) {
    if (chain.full()) return;
    DxfPoint p[kIntervals + 1];
    for (int i = 0; i <= kIntervals; ++i) p[i] = at(i == kIntervals ? e : s + (e - s) * i / kIntervals);
    const DxfPoint &first = p[0], &last = p[kIntervals];
    bool near = true;
    for (int i = 1; i <= kIntervals && near; ++i) near = length(sub(p[i], first)) <= tol;
    if (near) {  // shorter than the tolerance
        if (length(sub(last, first)) > 0) chain.push({false, first, last, {}, {}, 0});
        return;
    }
    bool onChord = length(sub(last, first)) > kLeastLength;
    for (int i = 1; i < kIntervals && onChord; ++i) onChord = chordGap(p[i], first, last) <= tol;
    if (depth >= kMostHalvings || (onChord && chordGap(p[kIntervals / 2], first, last) < 0.1 * tol)) {
        chain.push({false, first, last, {}, {}, 0});
        return;
    }
    CurvePiece arc{true, first, last, {}, {}, 0};
    // An arc the drawing cannot hold (a radius beyond its coordinates, nearly straight) is none.
    if (circleThrough(first, p[kIntervals / 2], last, arc.centre, arc.radius, arc.normal) &&
        arc.radius <= kDxfMostCoordinate) {
        bool onCircle = true;
        for (int i = 1; i < kIntervals && onCircle; ++i) {
            const DxfPoint d = sub(p[i], arc.centre);
            onCircle = std::fabs(length(d) - arc.radius) <= tol && std::fabs(dot(d, arc.normal)) <= tol;
        }
        if (onCircle) {
            chain.push(arc);
            return;
        }
    }
    if (onChord) {
        chain.push({false, first, last, {}, {}, 0});
        return;
    }
    const double m = s + (e - s) * 0.5;
    approximate(at, s, m, tol, chain, depth + 1);
    approximate(at, m, e, tol, chain, depth + 1);
}

// The refusal of a curve whose chain would take more pieces than it may.
std::string tooManyPieces(const char* kind, size_t most) {
    std::string why = withArticle(kind);
    why += " needs more than ";
    why += std::to_string(most);
    why += " arcs and lines to keep within its tolerance";
    return why;
}

bool allFinite(DxfPoint p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

std::string withArticle(std::string_view kind) {
    std::string out = !kind.empty() && std::string_view("AEIOU").find(kind[0]) != std::string_view::npos ? "an " : "a ";
    out += kind;
    return out;
}

std::string beyondReachOf(std::string_view kind) {
    return withArticle(kind) + " has a coordinate beyond 1e12, more than a drawing holds";
}

bool withinReach(DxfPoint p) {
    return std::fabs(p.x) <= kDxfMostCoordinate && std::fabs(p.y) <= kDxfMostCoordinate &&
           std::fabs(p.z) <= kDxfMostCoordinate;
}

namespace {

// An angle in [0, 2 pi): a tiny negative one, which a turn added rounds to 2 pi, is 0.
double inTurn(double angle) {
    double r = std::fmod(angle, kTurn);
    if (r < 0) r += kTurn;
    return r < kTurn ? r : 0;
}

}  // namespace

void ellipseRange(double& start, double& end) {
    start = inTurn(start);
    end = inTurn(end);
    if (end <= start + kLeastLength) end += kTurn;
}

bool ellipsePieces(DxfPoint centre, DxfPoint major, double ratio, DxfPoint normal, double start, double end,
                   std::vector<CurvePiece>& out, bool& full, std::string& why, size_t most) {
    full = false;
    const double a = length(major);
    const DxfPoint n = axesOf(normal).z;
    if (!allFinite(centre) || !(a > kLeastLength) || !std::isfinite(a) || !(ratio > 0) || !std::isfinite(ratio) ||
        !std::isfinite(start) || !std::isfinite(end)) {
        why = "an ELLIPSE has no axes";
        return false;
    }
    if (!withinReach(centre) || !(a * std::max(ratio, 1.0) <= kDxfMostCoordinate)) {
        why = beyondReachOf("ELLIPSE");
        return false;
    }
    const DxfPoint minor = times(cross(n, major), ratio);
    ellipseRange(start, end);
    full = end - start >= kTurn - kLeastLength;
    auto at = [&](double t) { return add(centre, add(times(major, std::cos(t)), times(minor, std::sin(t)))); };
    const double b = a * ratio;
    const double tol = std::max(ellipseTolerance(std::max(a, b), std::min(a, b)), kLeastLength);
    // Axes equal, or within the tolerance for a whole ellipse: a circle (of the mean radius).
    if (std::fabs(ratio - 1) < kLeastLength || (full && std::fabs(a - b) / 2 <= tol)) {
        out.push_back({true, at(start), at(full ? start : end), centre, n, full ? (a + b) / 2 : a});
        return true;
    }
    Chain chain{out, most};
    // A whole ellipse in two halves: a range that ends where it starts would find a circle
    // through its first sample twice.
    const double middle = full ? start + std::numbers::pi : end;
    approximate(at, start, middle, tol, chain);
    if (full) approximate(at, middle, end, tol, chain);
    full = false;
    if (chain.full()) {
        why = tooManyPieces("ELLIPSE", most);
        return false;
    }
    return true;
}

namespace {

// The point of a (rational) B-spline at t of the knot span [knots[k], knots[k + 1]] (de Boor).
DxfPoint deBoor(int p, const std::vector<double>& knots, const std::vector<DxfPoint>& control,
                const std::vector<double>& weights, size_t k, double t, std::vector<double>& work) {
    work.resize(4 * (p + 1));
    for (int j = 0; j <= p; ++j) {
        const size_t i = k - p + j;
        const double w = weights.empty() ? 1.0 : weights[i];
        work[4 * j] = control[i].x * w, work[4 * j + 1] = control[i].y * w, work[4 * j + 2] = control[i].z * w;
        work[4 * j + 3] = w;
    }
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const size_t i = k - p + j;
            const double span = knots[i + p - r + 1] - knots[i];
            const double alpha = span > 0 ? (t - knots[i]) / span : 0;
            for (int c = 0; c < 4; ++c) work[4 * j + c] = (1 - alpha) * work[4 * (j - 1) + c] + alpha * work[4 * j + c];
        }
    const double w = work[4 * p + 3];
    return {work[4 * p] / w, work[4 * p + 1] / w, work[4 * p + 2] / w};
}

}  // namespace

namespace {

// Whether the points lie in one plane, within the tolerance: the plane of the first point, the
// one farthest from it and the one farthest from the line of those two.
bool inOnePlane(const std::vector<DxfPoint>& points, double tol) {
    const DxfPoint o = points[0];
    DxfPoint far = o;
    for (const DxfPoint& q : points)
        if (length(sub(q, o)) > length(sub(far, o))) far = q;
    const DxfPoint u = sub(far, o);
    DxfPoint n{0, 0, 0};
    for (const DxfPoint& q : points) {
        const DxfPoint w = cross(u, sub(q, o));
        if (length(w) > length(n)) n = w;
    }
    if (!(length(n) > 0)) return true;  // on one line
    n = times(n, 1 / length(n));
    return std::all_of(points.begin(), points.end(), [&](DxfPoint q) { return std::fabs(dot(sub(q, o), n)) <= tol; });
}

}  // namespace

bool splinePieces(int degree, const std::vector<double>& knots, const std::vector<DxfPoint>& control,
                  const std::vector<double>& weights, std::vector<CurvePiece>& out, std::string& why, bool& planar,
                  size_t most) {
    planar = true;
    const size_t n = control.size();
    if (degree < 1 || degree > 25 || n < static_cast<size_t>(degree) + 1) {
        why = "a SPLINE of degree " + std::to_string(degree) + " has " + std::to_string(n) + " control points";
        return false;
    }
    if (knots.size() != n + degree + 1) {
        why = "a SPLINE of " + std::to_string(n) + " control points and degree " + std::to_string(degree) + " has " +
              std::to_string(knots.size()) + " knots, not " + std::to_string(n + degree + 1);
        return false;
    }
    for (size_t i = 0; i < knots.size(); ++i)
        if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1])) {
            why = "the knots of a SPLINE do not rise";
            return false;
        }
    if (!(knots[n] > knots[degree])) {
        why = "the knots of a SPLINE leave its curve no span (knots " + std::to_string(degree + 1) + " to " +
              std::to_string(n + 1) + " are equal)";
        return false;
    }
    if (!weights.empty() && (weights.size() != n || std::any_of(weights.begin(), weights.end(), [](double w) {
                                 return !(w > 0) || !std::isfinite(w);
                             }))) {
        why = "a SPLINE has weights that are not one positive number for each control point";
        return false;
    }
    DxfPoint lo = control[0], hi = control[0];
    for (const DxfPoint& c : control) {
        if (!allFinite(c)) {
            why = "a SPLINE has a control point that is not a number";
            return false;
        }
        if (!withinReach(c)) {
            why = beyondReachOf("SPLINE");
            return false;
        }
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    if (!(length(sub(hi, lo)) > kLeastLength)) {
        why = "the control points of a SPLINE all coincide: it has no length";
        return false;
    }
    const double tol = std::max(length(sub(hi, lo)) / 1000, kLeastLength);
    planar = inOnePlane(control, tol);
    std::vector<double> work;
    Chain chain{out, most};
    // Span by span: inside one the curve is smooth, at a repeated knot it may turn a corner.
    for (size_t k = degree; k < n; ++k) {
        if (!(knots[k + 1] > knots[k])) continue;
        auto at = [&](double t) { return deBoor(degree, knots, control, weights, k, t, work); };
        approximate(at, knots[k], knots[k + 1], tol, chain);
    }
    if (chain.full()) {
        why = tooManyPieces("SPLINE", most);
        return false;
    }
    return true;
}

}  // namespace tsdoc
