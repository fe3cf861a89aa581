#include "STEPReadFaceConversion.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "STEPEntityCast.h"
#include "STEPReadBSpline.h"
#include "STEPReadGeometry.h"
#include "STEPReadOffsetSurface.h"
#include "STEPReadParser.h"
#include "STEPReadSweptSurface.h"

namespace {

constexpr double kQuarterTurn = 1.57079632679489661923;

struct Frame {
    CBRepPoint L, x, y, z;
};

Frame frameOf(const CSTEPPlacedEntity& e) {
    Frame f;
    f.L = e.m_position->Location();
    e.m_position->PlacingFrame(f.x, f.y, f.z);
    return f;
}

constexpr double kPointOnAxis = 1e-9;

CBRepPoint fromAxis(const Frame& f, const CBRepPoint& p) {
    const CBRepPoint w = p - f.L;
    return w - f.z * (w * f.z);
}

void turnTo(Frame& f, CBRepPoint radial) {
    radial.Normalize();
    f.x = radial;
    f.y = CrossProduct(f.z, f.x);
}

// A face that goes all round a cylinder, a cone or a torus runs up and down its seam, one edge
// twice, along the axis (a line, a tube's circle). The surface is written as a B-spline surface
// that closes where its parameter starts; a seam elsewhere would cut it there twice. So the frame's
// reference direction is turned onto the seam; false when the loop has none.
bool turnOntoSeam(Frame& f, const SpaceLoop& outer) {
    for (std::size_t i = 0; i < outer.size(); ++i)
        for (std::size_t j = i + 1; j < outer.size(); ++j) {
            if (outer[i].EdgeNumber() <= 0 || outer[i].EdgeNumber() != outer[j].EdgeNumber()) continue;
            // one side of the axis, or on it at one end (a cone's seam up to its apex)
            const CBRepPoint a = fromAxis(f, outer[i].StartPoint()), b = fromAxis(f, outer[i].EndPoint());
            const CBRepPoint radial = a.Length() >= b.Length() ? a : b;
            if (!(radial.Length() > kPointOnAxis)) continue;
            const bool onAxis = std::min(a.Length(), b.Length()) <= kPointOnAxis;
            if (!onAxis && (CrossProduct(a, b).Length() > 1e-6 * a.Length() * b.Length() || a * b < 0)) continue;
            turnTo(f, radial);
            return true;
        }
    return false;
}

constexpr double kTurn = 4 * kQuarterTurn;
// The boundary's directions from the axis are followed in steps of a degree; a gap of three steps
// or less between them is none (the face goes all round).
constexpr double kDirectionStep = kQuarterTurn / 90;
constexpr double kAllRound = 3 * kDirectionStep;
constexpr int kEdgeSamples = 16;

double wrapped(double angle) { return angle - kTurn * std::floor((angle + 0.5 * kTurn) / kTurn); }

// The angles the face's edges pass, as they bound the face (a circle's edge holds its whole
// circle), a step apart at most; angleOf gives a point's angle, or none where it has none.
template <typename AngleOf>
std::vector<double> boundaryAngles(const SpaceLoop& outer, const AngleOf& angleOf) {
    std::vector<double> angles;
    for (const CBRepNURBSCurve& c : outer) {
        const CBRepNURBSCurve piece = c.TrimmedPiece();
        if (!piece.IsValid()) continue;
        const float t0 = piece.FirstKnot(), t1 = piece.LastKnot();
        std::optional<double> last;
        for (int i = 0; i <= kEdgeSamples; ++i) {
            const std::optional<double> a = angleOf(piece.PointAt(t0 + (t1 - t0) * float(i) / kEdgeSamples));
            if (!a) continue;
            if (last) {
                // between two samples the edge turns the shorter way round
                const double turn = wrapped(*a - *last);
                const int steps = int(std::ceil(std::fabs(turn) / kDirectionStep));
                for (int k = 1; k < steps; ++k) angles.push_back(wrapped(*last + turn * k / steps));
            }
            angles.push_back(*a);
            last = a;
        }
    }
    return angles;
}

// The directions from the axis (angles about it from the reference direction) the face's edges
// pass.
std::vector<double> boundaryDirections(const Frame& f, const SpaceLoop& outer) {
    return boundaryAngles(outer, [&](const CBRepPoint& p) -> std::optional<double> {
        const CBRepPoint w = fromAxis(f, p);
        if (!(w.Length() > kPointOnAxis)) return std::nullopt;
        return std::atan2(w * f.y, w * f.x);
    });
}

// The widest gap between the angles (at least two), as the angle it starts from and its width.
std::pair<double, double> widestGap(std::vector<double> angles) {
    std::sort(angles.begin(), angles.end());
    double widest = angles.front() + kTurn - angles.back(), from = angles.back();
    for (std::size_t i = 1; i < angles.size(); ++i)
        if (angles[i] - angles[i - 1] > widest) widest = angles[i] - angles[i - 1], from = angles[i - 1];
    return {from, widest};
}

// Where angle 0 lies in the gap that starts at `from`, counted from the gap's start.
double zeroInGap(double from) { return -from - kTurn * std::floor(-from / kTurn); }

// A face that does not go all round is kept clear of the surface's seam: where the seam crosses
// it, its trimming loop runs over the seam and encloses the rest of the surface instead. The
// reference direction is turned into the middle of the widest gap between the boundary's directions
// from the axis, unless it lies in that gap already.
void turnAwayFromFace(Frame& f, const SpaceLoop& outer) {
    const std::vector<double> angles = boundaryDirections(f, outer);
    if (angles.size() < 2) return;
    const auto [from, widest] = widestGap(angles);
    if (widest <= kAllRound) return;
    // the reference direction (angle 0) already in the gap
    const double zero = zeroInGap(from);
    if (zero > 0 && zero < widest) return;
    const double middle = from + 0.5 * widest;
    turnTo(f, f.x * std::cos(middle) + f.y * std::sin(middle));
}

std::vector<CBRepPoint> outerControlPoints(const SpaceLoop& outer) {
    std::vector<CBRepPoint> points;
    for (const CBRepNURBSCurve& c : outer) {
        std::vector<CBRepPoint> controls;
        c.ControlPoints(controls);
        points.insert(points.end(), controls.begin(), controls.end());
    }
    return points;
}

// The frame of a cylinder, a cone or a torus with its parameter's start on the face's seam or clear
// of the face.
Frame faceFrame(const CSTEPPlacedEntity& e, const SpaceLoop& outer) {
    Frame f = frameOf(e);
    if (!turnOntoSeam(f, outer)) turnAwayFromFace(f, outer);
    return f;
}

// The largest distance from the frame's origin of the boundary's projections onto its axis.
double axialExtent(const Frame& f, const std::vector<CBRepPoint>& points) {
    double h = 0.0;
    for (const CBRepPoint& p : points) {
        CBRepPoint foot;
        ProjectPointOnLine(f.L, f.z, p, foot);
        h = std::max(h, (foot - f.L).Length());
    }
    return h;
}

// Keeps the first point and each one farther than the tolerance from the last kept; drops a
// last point that closes onto the first.
void removeDuplicatePoints(std::vector<CBRepPoint>& points, double tolerance) {
    if (points.size() < 2) return;
    std::vector<CBRepPoint> kept{points.front()};
    for (size_t i = 1; i < points.size(); ++i)
        if ((points[i] - kept.back()).Length() > tolerance) kept.push_back(points[i]);
    if (kept.size() > 2 && (kept.back() - kept.front()).Length() < tolerance) kept.pop_back();
    points.swap(kept);
}

// Newell's normal of a closed polygon, unit length (zero for a degenerate one).
CBRepPoint polygonNormal(const std::vector<CBRepPoint>& points) {
    CBRepPoint n;
    for (size_t i = 0; i < points.size(); ++i) {
        const CBRepPoint& a = points[i];
        const CBRepPoint& b = points[(i + 1) % points.size()];
        n += CBRepPoint((a.Y() - b.Y()) * (a.Z() + b.Z()), (a.Z() - b.Z()) * (a.X() + b.X()),
                        (a.X() - b.X()) * (a.Y() + b.Y()));
    }
    n.Normalize();
    return n;
}

// Points along the loop: each curve's start and, on a curve that is not straight, kLoopSamples - 1
// more between its ends.
constexpr int kLoopSamples = 16;
std::vector<CBRepPoint> loopPoints(const SpaceLoop& outer) {
    std::vector<CBRepPoint> points;
    for (const CBRepNURBSCurve& c : outer) {
        const int n = c.Degree() > 1 ? kLoopSamples : 1;
        const float first = c.FirstKnot(), last = c.LastKnot();
        for (int i = 0; i < n; ++i) points.push_back(c.PointAt(first + (last - first) * float(i) / float(n)));
    }
    return points;
}

// The controls' polygon gives a plane face its normal where it lies along the plane's axis (to
// within about a degree). The controls of a curve may enclose as much as the rest of the loop (a
// half circle as a rational cubic, its controls on the three sides of the square it bites into):
// their polygon has no area and no normal, and the points along the loop give it instead.
constexpr double kAxisAgreement = 0.9998;

CBRepNURBSSurface plane(const CSTEPPlane& e, const SpaceLoop& outer) {
    std::vector<CBRepPoint> points = outerControlPoints(outer);
    removeDuplicatePoints(points, 1e-10);
    if (points.size() < 3) throw STEPParseError("plane face without boundary");
    CBRepPoint normal = polygonNormal(points);
    if (!(std::fabs(normal * frameOf(e).z) >= kAxisAgreement)) {
        std::vector<CBRepPoint> along = loopPoints(outer);
        removeDuplicatePoints(along, 1e-10);
        if (along.size() >= 3) normal = polygonNormal(along);
    }
    CBRepNURBSSurface surface = CBRepNURBSSurface::FittedPlanarPatch(points, normal);
    surface.SetKindPlane();
    return surface;
}

CBRepNURBSSurface cylinder(const CSTEPCylindricalSurface& e, const SpaceLoop& outer) {
    const Frame f = faceFrame(e, outer);
    const double R = e.Radius();
    const double h = axialExtent(f, outerControlPoints(outer));
    const CBRepPoint A = f.L + f.x * R - f.z * (1.1 * h);
    const CBRepPoint B = f.L + f.x * R + f.z * (1.1 * h);
    CBRepNURBSCurve generatrix(A, B, -1);
    CBRepNURBSSurface surface(&generatrix, f.L, f.z, 360.0);
    surface.SetKindCylinder(f.L, f.x, f.y, f.z, A, B, R);
    surface.Flip();
    return surface;
}

// The cone's generatrix reaches past the boundary by this part of the boundary's extent (or of its
// distance from the placement) along the axis.
constexpr double kConeMargin = 0.1;

CBRepNURBSSurface cone(const CSTEPConicalSurface& e, const SpaceLoop& outer, double angleFactor) {
    const Frame f = faceFrame(e, outer);
    const double R = e.Radius();
    // A semi-angle of a quarter turn or more opens no cone; one of 0 on a reference circle of
    // radius 0 closes it onto its axis.
    const double angle = e.SemiAngle() * angleFactor;
    if (!(std::fabs(angle) < kQuarterTurn) || (angle == 0 && R == 0))
        e.Refuse("semi-angle " + STEPValueText(e.SemiAngle()) + " with radius " + STEPValueText(R) + " opens no cone");
    const double t = std::tan(angle);
    // The generatrix from above the boundary's highest point along the axis to below its lowest,
    // on the boundary's nappe only: a cone placed far from its face would otherwise reach past the
    // apex onto the other nappe, where the face's edges find points as near as on their own.
    double s0 = 0, s1 = 0, mean = 0;
    const std::vector<CBRepPoint> boundary = outerControlPoints(outer);
    for (std::size_t i = 0; i < boundary.size(); ++i) {
        const double s = (boundary[i] - f.L) * f.z;
        s0 = i ? std::min(s0, s) : s;
        s1 = i ? std::max(s1, s) : s;
        mean += s / double(boundary.size());
    }
    const double margin = kConeMargin * std::max({s1 - s0, std::fabs(s0), std::fabs(s1), 1e-3});
    double low = s0 - margin, high = s1 + margin;
    // The nappe is the side of the apex the boundary lies on; a boundary that ends on the apex
    // (a seam run up to it) may reach a rounding past it.
    if (t != 0.0) {
        const double apex = -R / t;
        if (apex < mean)
            low = std::max(low, apex);
        else
            high = std::min(high, apex);
    }
    const auto onCone = [&](double s) { return f.L + f.z * s + f.x * (R + t * s); };
    const CBRepPoint A = onCone(high);
    const CBRepPoint B = onCone(low);
    CBRepNURBSCurve generatrix(A, B, -1);
    CBRepNURBSSurface surface(&generatrix, f.L, f.z, 360.0);
    surface.SetKindCone(f.L, f.x, f.y, f.z, A, B);
    if (t != 0.0) surface.SetApexParameter(LineParameter(A, B, f.L - f.z * (R / t)));
    return surface;
}

CBRepNURBSSurface sphere(const CSTEPSphericalSurface& e) {
    const Frame f = frameOf(e);
    const double R = e.Radius();
    CBRepNURBSCurve generatrix(f.L, -f.z, f.x, R, 0.0, 180.0, -1);
    CBRepNURBSSurface surface(&generatrix, f.L, f.z, 360.0);
    surface.SetKindSphere(f.L, f.x, f.y, f.z, R);
    surface.SetPoleParameters(0.0, 1.0);
    return surface;
}

// Where a closed curve's parameter starts, as an angle from its own start, so that a face bounded
// by points at the angles given is kept clear of it: in the middle of the angles' widest gap; 0
// where they go all round, run along the whole curve (a band between two circles of a torus's
// tube says nothing of the side the face lies on) or leave the start well clear.
double startInWidestGap(const std::vector<double>& angles) {
    if (angles.size() < 2) return 0.0;
    const auto [from, widest] = widestGap(angles);
    if (widest <= kAllRound || widest >= kTurn - kAllRound) return 0.0;
    const double zero = zeroInGap(from);
    if (zero > kAllRound && zero < widest - kAllRound) return 0.0;
    return wrapped(from + 0.5 * widest);
}

// Where the tube's circle starts, as an angle from the outer equator towards the axis: a face that
// goes round the tube in part is kept clear of the circle's seam as one that goes round the axis
// in part is kept clear of the turn's (a varistor's rim, from the outer equator up to the disc's
// face, began on the seam, and its trimming lost the hole of the wire through it); 0 where the
// face goes all round the tube, its loop runs along one of the tube's circles or the seam lies
// well clear of it.
double tubeStart(const Frame& f, double major, const SpaceLoop& outer) {
    return startInWidestGap(boundaryAngles(outer, [&](const CBRepPoint& p) -> std::optional<double> {
        return std::atan2((p - f.L) * f.z, fromAxis(f, p).Length() - major);
    }));
}

CBRepNURBSSurface torus(const CSTEPToroidalSurface& e, const SpaceLoop& outer) {
    const Frame f = faceFrame(e, outer);
    const double start = tubeStart(f, e.MajorRadius(), outer);
    const CBRepPoint x = f.x * std::cos(start) + f.z * std::sin(start);
    const CBRepPoint z = f.z * std::cos(start) - f.x * std::sin(start);
    CBRepNURBSCurve generatrix(f.L + f.x * e.MajorRadius(), x, z, e.MinorRadius(), 0.0, 360.0, -1);
    CBRepNURBSSurface surface(&generatrix, f.L, f.z, 360.0);
    surface.SetKindTorus(f.L, f.x, f.y, f.z, e.MajorRadius(), e.MinorRadius(), start);
    // The tube's circle closes on itself: a face may run across its start as across the turn's.
    surface.CloseWhereBordersMeet();
    return surface;
}

// A swept line reaches past the boundary by this part of the boundary's extent along it.
constexpr double kSweptMargin = 0.1;

// The segment of the line through a and b from parameter s0 to s1 (0 at a, 1 at b), widened by
// the margin, so that the surface swept from it holds the face's boundary.
CBRepNURBSCurve widenedSegment(const CBRepNURBSCurve& line, double s0, double s1) {
    const CBRepPoint a = line.FirstControlPoint(), b = line.LastControlPoint();
    const double margin = kSweptMargin * std::max(s1 - s0, 1e-3);
    return CBRepNURBSCurve(a + (b - a) * (s0 - margin), a + (b - a) * (s1 + margin), -1);
}

// A circle turned about an axis, started where the face's boundary leaves the widest gap about its
// centre, as a torus's tube is: a face across the circle's start (a valve's dome, its profile from
// 325 to 11 degrees of the circle) had its trimming loop run over the start and enclose the rest
// of the circle instead (the part's box 4.5 mm too wide). The curve runs as the file's does.
CBRepNURBSCurve revolvedCircle(const CSTEPCircle& circle, const SpaceLoop& outer, const CBRepNURBSCurve& curve) {
    const Frame c = frameOf(circle);
    const double start = startInWidestGap(boundaryAngles(outer, [&](const CBRepPoint& p) -> std::optional<double> {
        const CBRepPoint w = p - c.L;
        if (!(CBRepPoint(w * c.x, w * c.y, 0).Length() > kPointOnAxis)) return std::nullopt;
        return std::atan2(w * c.y, w * c.x);
    }));
    if (start == 0.0) return curve;
    const CBRepPoint x = c.x * std::cos(start) + c.y * std::sin(start);
    const CBRepPoint y = c.y * std::cos(start) - c.x * std::sin(start);
    return CBRepNURBSCurve(c.L, x, y, circle.Radius(), 0.0, 360.0, circle.Id());
}

// The swept curve of a surface of revolution; a circle is started clear of the face, a line is cut
// to the stretch that reaches the boundary's points turned about the axis (by their height along it, or, on a line
// across the axis, by their distance from it on the side of the line's point).
CBRepNURBSCurve revolvedCurve(const CSTEPSurfaceOfRevolution& e, const SpaceLoop& outer, const CBRepPoint& A,
                              const CBRepPoint& a) {
    CBRepNURBSCurve curve = e.SweptCurve();
    if (const auto* circle = STEPEntityAs<const CSTEPCircle>(e.m_curve)) return revolvedCircle(*circle, outer, curve);
    if (!STEPEntityAs<const CSTEPLine>(e.m_curve)) return curve;
    const std::vector<CBRepPoint> boundary = outerControlPoints(outer);
    const CBRepPoint P = curve.FirstControlPoint(), d = curve.LastControlPoint() - P;
    if (!(d.Length() > 0)) e.Refuse("its line has no direction");
    const double along = d * a;
    const CBRepPoint w0 = (P - A) - a * ((P - A) * a), dp = d - a * along;
    double s0 = 0, s1 = 0;
    bool first = true;
    for (const CBRepPoint& p : boundary) {
        double s;
        if (std::fabs(along) > 1e-3 * d.Length()) {
            s = ((p - A) * a - (P - A) * a) / along;
        } else {
            // |w0 + s dp| = distance of p from the axis, the root on the side of s = 0
            const CBRepPoint q = (p - A) - a * ((p - A) * a);
            const double qa = dp * dp, qb = 2 * (w0 * dp), qc = w0 * w0 - q * q;
            const double root = std::sqrt(std::max(0.0, qb * qb - 4 * qa * qc));
            const double r1 = (-qb + root) / (2 * qa), r2 = (-qb - root) / (2 * qa);
            s = -qb / (2 * qa) <= 0 ? r1 : r2;
        }
        s0 = first ? s : std::min(s0, s);
        s1 = first ? s : std::max(s1, s);
        first = false;
    }
    return widenedSegment(curve, s0, s1);
}

// Below this sine two directions are parallel, and a point this near a line lies on it.
constexpr double kParallelSine = 1e-9;
constexpr double kPointOnLine = 0.00001;

bool parallel(CBRepPoint d, const CBRepPoint& unit) {
    d.Normalize();
    return CrossProduct(d, unit).Length() < kParallelSine;
}

double distanceFromLine(const CBRepPoint& p, const CBRepPoint& A, const CBRepPoint& a) {
    const CBRepPoint w = p - A;
    return (w - a * (w * a)).Length();
}

std::string curveName(const CSTEPSweptSurface& e) {
    return "#" + std::to_string(e.m_curve->Id()) + " " + e.m_curve->TypeName();
}

// A curve that turns about an axis sweeps no area when it is a line on the axis or a circle about
// it in its own plane (the surface is the curve itself).
void refuseRevolutionWithoutArea(const CSTEPSurfaceOfRevolution& e, const CBRepPoint& A, const CBRepPoint& a) {
    if (const auto* line = STEPEntityAs<const CSTEPLine>(e.m_curve)) {
        const CBRepNURBSCurve c = line->BuildCurve();
        const CBRepPoint P = c.FirstControlPoint(), d = c.LastControlPoint() - P;
        if (d.Length() > 0 && parallel(d, a) && distanceFromLine(P, A, a) < kPointOnLine)
            e.Refuse("its line " + curveName(e) + " lies on its axis");
    } else if (const auto* circle = STEPEntityAs<const CSTEPCircle>(e.m_curve)) {
        const Frame f = frameOf(*circle);
        if (parallel(f.z, a) && distanceFromLine(f.L, A, a) < kPointOnLine)
            e.Refuse("its circle " + curveName(e) + " turns about its own axis");
    }
}

// The plane of a circle, an ellipse or a B-spline curve whose controls span one; false for a curve
// in no single plane (or on a line).
bool curvePlaneNormal(const CSTEPSweptSurface& e, CBRepPoint& normal) {
    if (const auto* placed = STEPEntityAs<const CSTEPPlacedEntity>(e.m_curve)) {
        normal = frameOf(*placed).z;
        return true;
    }
    const auto* spline = STEPEntityAs<const CSTEPBSplineCurve>(e.m_curve);
    if (!spline) return false;
    std::vector<CBRepPoint> controls;
    spline->BuildCurve().ControlPoints(controls);
    if (controls.size() < 3) return false;
    double size = 0;
    for (const CBRepPoint& c : controls) size = std::max(size, (c - controls.front()).Length());
    normal = CBRepPoint();
    for (size_t i = 1; i + 1 < controls.size() && normal.Length() == 0; ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            CBRepPoint n = CrossProduct(controls[i] - controls[0], controls[j] - controls[0]);
            if (n.Length() > 1e-6 * size * size) {
                n.Normalize();
                normal = n;
                break;
            }
        }
    if (normal.Length() == 0) return false;
    for (const CBRepPoint& c : controls)
        if (std::fabs((c - controls.front()) * normal) > kPointOnLine) return false;
    return true;
}

CBRepNURBSSurface revolution(const CSTEPSurfaceOfRevolution& e, const SpaceLoop& outer) {
    const CBRepPoint A = e.Axis().Location(), a = e.Axis().UnitAxis();
    refuseRevolutionWithoutArea(e, A, a);
    CBRepNURBSCurve curve = revolvedCurve(e, outer, A, a);
    return CBRepNURBSSurface(&curve, A, a, 360.0);
}

// The surface of linear extrusion from the curve moved to the lowest boundary point along the
// direction to the highest, with a margin: every point C(s) + v·V of the boundary has v between
// the boundary's and the curve's extremes along V (the curve lies in its controls' hull).
CBRepNURBSSurface extrusion(const CSTEPSurfaceOfLinearExtrusion& e, const SpaceLoop& outer) {
    const CBRepPoint V = e.UnitDirection();
    const std::vector<CBRepPoint> boundary = outerControlPoints(outer);
    if (boundary.empty()) e.Refuse("face without boundary");
    // A curve in a plane moved along that plane sweeps no solid's face: the surface folds onto
    // the plane.
    if (CBRepPoint normal; curvePlaneNormal(e, normal) && std::fabs(normal * V) < kParallelSine)
        e.Refuse("its extrusion direction lies in the plane of its curve " + curveName(e));
    CBRepNURBSCurve curve = e.SweptCurve();
    if (STEPEntityAs<const CSTEPLine>(e.m_curve)) {
        // the line's parameters of the boundary points p = P + s·d + v·V
        const CBRepPoint P = curve.FirstControlPoint(), d = curve.LastControlPoint() - P;
        const double dd = d * d, dv = d * V, det = dd - dv * dv;
        if (!(det > 1e-12 * dd)) e.Refuse("its line runs along the extrusion");
        double s0 = 0, s1 = 0;
        for (size_t i = 0; i < boundary.size(); ++i) {
            const CBRepPoint q = boundary[i] - P;
            const double s = (q * d - (q * V) * dv) / det;
            s0 = i ? std::min(s0, s) : s;
            s1 = i ? std::max(s1, s) : s;
        }
        curve = widenedSegment(curve, s0, s1);
    }
    std::vector<CBRepPoint> controls;
    curve.ControlPoints(controls);
    double b0 = boundary[0] * V, b1 = b0, c0 = controls.at(0) * V, c1 = c0;
    for (const CBRepPoint& p : boundary) b0 = std::min(b0, p * V), b1 = std::max(b1, p * V);
    for (const CBRepPoint& c : controls) c0 = std::min(c0, c * V), c1 = std::max(c1, c * V);
    const double v0 = b0 - c1, v1 = b1 - c0;
    const double margin = kSweptMargin * std::max(v1 - v0, 1e-3);
    const CBRepPoint start = V * (v0 - margin);
    curve.Translate(start.X(), start.Y(), start.Z());
    return CBRepNURBSSurface(&curve, V, v1 - v0 + 2 * margin);
}

}  // namespace

CBRepNURBSSurface ConvertFaceSurface(const CSTEPEntity& geometry, const SpaceLoop& outer, double angleFactor) {
    if (const auto* o = STEPEntityAs<const CSTEPOffsetSurface>(&geometry))
        return o->IsFreeForm() ? o->FreeFormSurface() : ConvertFaceSurface(o->Equivalent(), outer, angleFactor);
    if (const auto* p = STEPEntityAs<const CSTEPPlane>(&geometry)) return plane(*p, outer);
    if (const auto* c = STEPEntityAs<const CSTEPCylindricalSurface>(&geometry)) return cylinder(*c, outer);
    if (const auto* c = STEPEntityAs<const CSTEPConicalSurface>(&geometry)) return cone(*c, outer, angleFactor);
    if (const auto* s = STEPEntityAs<const CSTEPSphericalSurface>(&geometry)) return sphere(*s);
    if (const auto* t = STEPEntityAs<const CSTEPToroidalSurface>(&geometry)) return torus(*t, outer);
    if (const auto* r = STEPEntityAs<const CSTEPSurfaceOfRevolution>(&geometry)) return revolution(*r, outer);
    if (const auto* x = STEPEntityAs<const CSTEPSurfaceOfLinearExtrusion>(&geometry)) return extrusion(*x, outer);
    if (const auto* b = STEPEntityAs<const CSTEPBSplineSurface>(&geometry)) {
        // The closure words of a file are often unset (".U.") or false on a surface that closes
        // along a seam; the trimming of its faces needs to know the seam.
        CBRepNURBSSurface surface = b->BuildSurface();
        surface.CloseWhereBordersMeet();
        return surface;
    }
    throw STEPParseError("#" + std::to_string(geometry.Id()) + " " + geometry.TypeName() + ": no face surface");
}

bool FollowsStepNormal(const CSTEPEntity& geometry, const CBRepNURBSSurface& surface) {
    if (const auto* o = STEPEntityAs<const CSTEPOffsetSurface>(&geometry))
        return FollowsStepNormal(o->Equivalent(), surface);
    const auto* placed = STEPEntityAs<const CSTEPPlacedEntity>(&geometry);
    const bool outward = STEPEntityAs<const CSTEPSphericalSurface>(&geometry) ||
                         STEPEntityAs<const CSTEPCylindricalSurface>(&geometry) ||
                         STEPEntityAs<const CSTEPConicalSurface>(&geometry) ||
                         STEPEntityAs<const CSTEPToroidalSurface>(&geometry);
    // The kernel extrudes along u and runs the curve along v; the file runs its curve along u.
    if (STEPEntityAs<const CSTEPSurfaceOfLinearExtrusion>(&geometry)) return false;
    if (!placed || !outward || !surface.IsValid()) return true;
    // A point away from the poles, the apex and the borders; on a cone on the side of the
    // reference circle's nappe.
    const float u = float(surface.UMin() + 0.3 * (surface.UMax() - surface.UMin()));
    const float v = float(surface.VMin() + 0.25 * (surface.VMax() - surface.VMin()));
    CBRepPoint p, du, dv;
    surface.PointAt(p, u, v);
    surface.DerivativeAt(du, u, v, 1, 0);
    surface.DerivativeAt(dv, u, v, 0, 1);
    const Frame f = frameOf(*placed);
    CBRepPoint away;
    if (STEPEntityAs<const CSTEPSphericalSurface>(&geometry)) {
        away = p - f.L;
    } else {
        CBRepPoint onAxis;
        ProjectPointOnLine(f.L, f.z, p, onAxis);
        away = p - onAxis;
        if (const auto* t = STEPEntityAs<const CSTEPToroidalSurface>(&geometry)) {
            CBRepPoint radial = away;
            radial.Normalize();
            away = p - (f.L + radial * t->MajorRadius());
        }
    }
    return CrossProduct(du, dv) * away >= 0;
}
