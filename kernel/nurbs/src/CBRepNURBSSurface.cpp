/*
 * Builds, alters and queries NURBS surfaces held as two float knot vectors and one array of
 * controls (wx, wy, wz, w), in which the u index runs fastest. A surface comes from extruding or
 * revolving a curve, from a general net, or from a bilinear patch laid over an outline. Beside the
 * net it carries descriptive data such as kind, axis, radii and poles, which the setters record
 * and the queries return. The normal and centre of a bilinear patch are derived from the net, so
 * UpdateDerivedData has to run after the controls change. A refused net leaves the surface empty,
 * which is why methods that index controls test IsValid first.
 */
#include "CBRepNURBSSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "Bound.h"
#include "CBRepHolePolygon.h"
#include "CMat4.h"
#include "CVec3.h"
#include "Diagnostics.h"
#include "KnotInsertion.h"
#include "NURBSEnclosure.h"
#include "NURBSKnots.h"

// Shared by all surfaces and incremented before use, so the first serial is 1.
int CBRepNURBSSurface::m_counter = 0;

namespace {
constexpr double kSpanPi = 3.14159;  // the span count of a revolution is taken with this value
constexpr double kDegenerateTolerance = 0.00001;

void putControl(std::vector<float>& controls, int index, const CBRepPoint& p, double w) {
    float* c = &controls[4 * index];
    c[0] = float(p.X() * w);
    c[1] = float(p.Y() * w);
    c[2] = float(p.Z() * w);
    c[3] = float(w);
}

// True when every point lies within 0.00001 of the points' centroid.
bool collapses(const std::vector<CBRepPoint>& points) {
    // An empty set counts as collapsed, and the return keeps the centroid from dividing by zero.
    if (points.empty()) return true;
    CBRepPoint centroid;
    for (const CBRepPoint& p : points) centroid += p;
    centroid /= double(points.size());
    for (const CBRepPoint& p : points)
        if ((p - centroid).Length() > kDegenerateTolerance) return false;
    return true;
}
}  // namespace

void CBRepNURBSSurface::takeSerial() { m_serial = ++m_counter; }

CBRepNURBSSurface::CBRepNURBSSurface() { takeSerial(); }

// Extrudes the curve: v follows the curve with its degree and knots, while u runs linearly from
// the curve to its shifted copy. Each curve control thus yields a row of two controls. The
// direction is normalised, so length alone sets the height.
CBRepNURBSSurface::CBRepNURBSSurface(CBRepNURBSCurve* curve, const CBRepPoint& direction, double length)
    : m_sourceCurve(curve) {
    takeSerial();
    m_arcExtrusion = curve->IsCircle();
    m_arcRadius = curve->Radius();
    m_arcCentre = curve->IsCircle() ? curve->Centre() : CBRepPoint(0, 0, 0);
    m_hasAxis = true;
    m_axisPoint = m_arcCentre;
    m_axisDirection = direction;
    const CBRepPoint t = NormalisedOf(direction) * length;

    m_vDegree = curve->Degree();
    m_vKnots.assign(curve->Knots(), curve->Knots() + curve->KnotCount());
    m_uDegree = 1;
    m_uKnots = {0.0f, 0.0f, 1.0f, 1.0f};
    const int n = curve->ControlPointCount();
    m_controls.assign(8 * std::size_t(n), 0.0f);
    for (int j = 0; j < n; ++j) {
        const float* c = curve->Controls() + 4 * j;
        const double w = c[3];
        // The near border takes the curve's floats unchanged, so it coincides with the curve
        // exactly.
        for (int v = 0; v < 4; ++v) m_controls[4 * (2 * j) + v] = c[v];
        // The shift applies to the Cartesian point, so the weight is divided out and multiplied in
        // again. With weight 0.5 a stored x of 1 means 2; shifted by 3 it is 5 and is stored as
        // 2.5.
        putControl(m_controls, 2 * j + 1, CBRepPoint(c[0] / w + t.X(), c[1] / w + t.Y(), c[2] / w + t.Z()), w);
    }
    UpdateDerivedData();
    m_axisDirection.Normalize();
}

// Revolves the curve about the line through A along a, by an angle in degrees whose sign gives the
// sense of rotation. u runs around the axis in quadratic rational arcs and v along the curve.
CBRepNURBSSurface::CBRepNURBSSurface(CBRepNURBSCurve* curve, const CBRepPoint& A, const CBRepPoint& a, double angle)
    : m_sourceCurve(curve) {
    takeSerial();
    m_hasAxis = true;
    m_vDegree = curve->Degree();
    m_vKnots.assign(curve->Knots(), curve->Knots() + curve->KnotCount());
    m_closedU = std::fabs(angle - 360) < 1e-6;
    // The controls are turned by the exact angle, so that the surface ends where the end face of
    // a revolved solid lies, and a full turn (either way) ends on the very controls it starts
    // from: its seam closes.
    const bool fullTurn = std::fabs(std::fabs(angle) - 360) < 1e-6;
    const int spans = ArcSegmentCount(std::fabs(angle * kSpanPi / 180));
    m_uDegree = 2;
    m_uKnots = ArcKnots(spans);
    const double theta = fullTurn ? std::copysign(2 * std::numbers::pi, angle) : angle * std::numbers::pi / 180;
    // Each span turns by delta, and the cosine of half of it is the weight an arc's middle control
    // needs for a true circle: about 0.7071 for 90 degrees. Neighbouring spans share a control, so
    // four spans need nine controls per row.
    const double delta = theta / spans, cw = std::cos(delta / 2);
    const int nu = 2 * spans + 1, nv = curve->ControlPointCount();
    m_controls.assign(4 * std::size_t(nu) * nv, 0.0f);
    for (int j = 0; j < nv; ++j) {
        const float* c = curve->Controls() + 4 * j;
        const double w = c[3];
        const CBRepPoint P(c[0] / w, c[1] / w, c[2] / w);
        CBRepPoint G;
        ProjectPointOnLine(A, a, P, G);
        CBRepPoint h = P - G;
        // The middle control lies where the tangents at the span's ends meet, further out than the
        // circle: for radius 1 and 90 degrees at about 1.4142.
        const double r = h.Length(), rm = r / cw;
        h.Normalize();
        // h points from the axis to the control and b is perpendicular to both, in the direction a
        // positive angle turns about a.
        const CBRepPoint b = NormalisedOf(CrossProduct(a, h));
        for (int v = 0; v < 4; ++v) m_controls[4 * (j * nu) + v] = c[v];
        // Controls with even index 2i lie on the circle at i * delta; those with odd index 2i - 1
        // lie halfway in angle between them. Control 0 is the curve's own control, copied above.
        for (int i = 1; i <= spans; ++i) {
            const CBRepPoint Q = G + h * (r * std::cos(i * delta)) + b * (r * std::sin(i * delta));
            if (fullTurn && i == spans)
                for (int v = 0; v < 4; ++v) m_controls[4 * (j * nu + 2 * i) + v] = c[v];
            else
                putControl(m_controls, j * nu + 2 * i, Q, w);
            const CBRepPoint M = G + h * (rm * std::cos((i - 0.5) * delta)) + b * (rm * std::sin((i - 0.5) * delta));
            // The weight is the product of the curve's and the arc's, which lets a rational
            // profile be revolved too.
            putControl(m_controls, j * nu + 2 * i - 1, M, w * cw);
        }
    }
    // A straight profile may sweep a simple shape: perpendicular to the axis it gives a plane,
    // parallel to it a cylinder. dot is the cosine of the angle between the two.
    if (curve->ControlPointCount() == 2 && curve->Degree() == 1) {
        const CBRepPoint F = curve->FirstControlPoint(), E = curve->LastControlPoint();
        const CBRepPoint e = NormalisedOf(F - E), n = NormalisedOf(a);
        const double dot = e * n;
        if (std::fabs(dot) < 1e-5) {
            m_planarRevolution = true;
            m_planarNormal = n;
        }
        // Near parallel the cosine hardly changes, so this tolerance admits an angle of about 0.26
        // degrees.
        if (std::fabs(1 - std::fabs(dot)) < 1e-5) {
            m_cylindricalRevolution = true;
            CBRepPoint foot;
            ProjectPointOnLine(A, a, F, foot);
            m_cylinderRadius = (F - foot).Length();
        }
    }
    m_axisPoint = A;
    m_axisDirection = NormalisedOf(a);
    UpdateDerivedData();
}

// Takes a general net whose points and weights run fastest in v, and stores it with u fastest.
// With nu = 3 and nv = 2, the point i = 1, j = 0 is read from points[2] and stored as control 1.
CBRepNURBSSurface::CBRepNURBSSurface(int p, int q, const std::vector<CBRepPoint>& points,
                                     const std::vector<double>& uKnots, const std::vector<double>& vKnots,
                                     const std::vector<double>& weights, bool closedU, bool closedV)
    : m_closedU(closedU), m_closedV(closedV) {
    takeSerial();
    std::vector<float> U(uKnots.begin(), uKnots.end()), V(vKnots.begin(), vKnots.end());
    // A knot vector has as many entries as controls plus degree plus one, so the control counts
    // follow from it. They are tested for being positive before their product is compared with the
    // number of points.
    const long nu = long(U.size()) - p - 1, nv = long(V.size()) - q - 1;
    bool usable = nu > 0 && nv > 0 && points.size() == std::size_t(nu * nv) && weights.size() == points.size() &&
                  IsUsableKnotVector(U, p, int(nu)) && IsUsableKnotVector(V, q, int(nv));
    std::vector<float> controls(usable ? 4 * points.size() : 0);
    for (long i = 0; usable && i < nu; ++i) {
        for (long j = 0; usable && j < nv; ++j) {
            const CBRepPoint& point = points[i * nv + j];
            const double w = weights[i * nv + j];
            // Weights must be positive because ControlPoint divides by them.
            usable = std::isfinite(w) && w > 0 && std::isfinite(point.X()) && std::isfinite(point.Y()) &&
                     std::isfinite(point.Z());
            putControl(controls, int(j * nu + i), point, w);
        }
    }
    if (!usable) {
        // Nothing is thrown. The knots and controls stay empty, so the caller learns of the
        // refusal through IsValid.
        LogWarning("NURBS surface %d refused: degrees %d %d, %zu controls, %zu and %zu knots, %zu weights", m_serial, p,
                   q, points.size(), uKnots.size(), vKnots.size(), weights.size());
        return;
    }
    // Knot vectors that run past the ends of the range (a periodic surface) are clamped.
    const int clampedU = mriso::ClampDirection(p, U, controls, int(nu), int(nv), 1, int(nu));
    // Clamping in u may change the number of controls per row, so the v pass takes its row length
    // and stride from the first result.
    mriso::ClampDirection(q, V, controls, int(nv), clampedU, clampedU, 1);
    m_uDegree = p;
    m_vDegree = q;
    m_uKnots = std::move(U);
    m_vKnots = std::move(V);
    m_controls = std::move(controls);
}

// Lays a square patch around C that reaches s to each side along x and y, so its sides are 2s long
// when x and y are perpendicular.
CBRepNURBSSurface::CBRepNURBSSurface(const CBRepPoint& C, const CBRepPoint& x, const CBRepPoint& y, double s) {
    takeSerial();
    const CBRepPoint e = NormalisedOf(x) * s, d = NormalisedOf(y) * s, k = NormalisedOf(CrossProduct(x, y));
    m_uDegree = m_vDegree = 1;
    m_uKnots = m_vKnots = {0.0f, 0.0f, 1.0f, 1.0f};
    m_controls.assign(16, 0.0f);
    // u runs against x and v against y. The two reversals cancel in the cross product, so the
    // normal points along x cross y.
    putControl(m_controls, 0, C + e + d, 1.0);
    putControl(m_controls, 1, C - e + d, 1.0);
    putControl(m_controls, 2, C + e - d, 1.0);
    putControl(m_controls, 3, C - e - d, 1.0);
    UpdateDerivedData();
    if (!(m_patchNormal * k >= 0)) Flip();
    m_hasAxis = true;
    m_axisPoint = C;
    m_axisDirection = k;
}

namespace {
// The centroid of the outline and the unit direction from it to the outline's farthest point, at
// that distance.
void outlineFrame(const std::vector<CBRepPoint>& outline, CBRepPoint& centre, CBRepPoint& towardsFarthest,
                  double& distance) {
    // The outline must not be empty, since the centroid divides by its size and front() needs an
    // element; both callers return early in that case.
    centre = CBRepPoint();
    for (const CBRepPoint& p : outline) centre += p;
    centre /= double(outline.size());
    // Starting below zero lets the first point win even at distance 0. Among equally distant
    // points the first is kept.
    distance = -1;
    CBRepPoint farthest = outline.front();
    for (const CBRepPoint& p : outline) {
        const double d = (p - centre).Length();
        if (d > distance) {
            distance = d;
            farthest = p;
        }
    }
    towardsFarthest = NormalisedOf(farthest - centre);
}
}  // namespace

// Spans a rectangle in the plane of g and f, with the limits measured from centre. u runs from
// gHigh to gLow and v from fHigh to fLow; if the resulting normal opposes the wanted one, the
// patch is flipped.
CBRepNURBSSurface CBRepNURBSSurface::planarPatch(const CBRepPoint& centre, const CBRepPoint& g, const CBRepPoint& f,
                                                 double gLow, double gHigh, double fLow, double fHigh,
                                                 const CBRepPoint& normal) {
    CBRepNURBSSurface s;
    s.m_uDegree = s.m_vDegree = 1;
    s.m_uKnots = s.m_vKnots = {0.0f, 0.0f, 1.0f, 1.0f};
    s.m_controls.assign(16, 0.0f);
    putControl(s.m_controls, 0, centre + g * gHigh + f * fHigh, 1.0);
    putControl(s.m_controls, 1, centre + g * gLow + f * fHigh, 1.0);
    putControl(s.m_controls, 2, centre + g * gHigh + f * fLow, 1.0);
    putControl(s.m_controls, 3, centre + g * gLow + f * fLow, 1.0);
    s.UpdateDerivedData();
    if (!(s.m_patchNormal * normal >= 0)) s.Flip();
    return s;
}

// Covers the outline with a square about its centroid. No point is further away than m, so a half
// side of 1.414 m holds the outline with room to spare: 14.14 for a farthest point at 10.
CBRepNURBSSurface CBRepNURBSSurface::PlanarPatch(const std::vector<CBRepPoint>& outline, const CBRepPoint& normal) {
    if (outline.empty()) return CBRepNURBSSurface();
    CBRepPoint I, g;
    double m = 0;
    outlineFrame(outline, I, g, m);
    const CBRepPoint n = NormalisedOf(normal), f = NormalisedOf(CrossProduct(n, g));
    const double size = std::sqrt(2.0) * m;
    return planarPatch(I, g, f, -size, size, -size, size, n);
}

// Measures the outline along g and f and lays a rectangle around it, so a long narrow outline gets
// a narrow patch, unlike the square of PlanarPatch.
CBRepNURBSSurface CBRepNURBSSurface::FittedPlanarPatch(const std::vector<CBRepPoint>& outline,
                                                       const CBRepPoint& normal) {
    if (outline.empty()) return CBRepNURBSSurface();
    constexpr double kMargin = 0.005;  // of the outline's extent, on each side
    CBRepPoint I, g;
    double m = 0;
    outlineFrame(outline, I, g, m);
    const CBRepPoint n = NormalisedOf(normal), f = NormalisedOf(CrossProduct(n, g));
    double gLow = 0, gHigh = 0, fLow = 0, fHigh = 0;
    for (const CBRepPoint& p : outline) {
        const CBRepPoint d = p - I;
        gLow = std::min(gLow, d * g), gHigh = std::max(gHigh, d * g);
        fLow = std::min(fLow, d * f), fHigh = std::max(fHigh, d * f);
    }
    // An outline whose points lie on one line has no extent along f; the lower bound, scaled by m,
    // still gives it a margin there.
    const double gMargin = kMargin * (gHigh - gLow), fMargin = kMargin * std::max(fHigh - fLow, 1e-6 * m);
    return planarPatch(I, g, f, gLow - gMargin, gHigh + gMargin, fLow - fMargin, fHigh + fMargin, n);
}

// Without a polygon or an outer contour the surface stays empty.
CBRepNURBSSurface::CBRepNURBSSurface(CBRepHolePolygon* polygon)
    : CBRepNURBSSurface(polygon && polygon->OuterContour()
                            ? PlanarPatch(polygon->OuterContour()->Points(), polygon->PlaneNormal())
                            : CBRepNURBSSurface()) {}

// The copy gets a serial of its own. Assignment transfers the net, the flags and the source curve;
// the patch, kind and axis data are added here. A new member has to be listed in one of the two to
// reach a copy.
CBRepNURBSSurface::CBRepNURBSSurface(const CBRepNURBSSurface& other) : CBRepNURBSSurface() {
    const int serial = m_serial;
    *this = other;
    m_serial = serial;
    m_patchNormal = other.m_patchNormal;
    m_patchCentre = other.m_patchCentre;
    m_kind = other.m_kind;
    for (int i = 0; i < 6; ++i) m_K[i] = other.m_K[i];
    m_R = other.m_R;
    m_tubeRadius = other.m_tubeRadius;
    m_tubeDistance = other.m_tubeDistance;
    m_tubeStart = other.m_tubeStart;
    m_hasAxis = other.m_hasAxis;
    m_axisPoint = other.m_axisPoint;
    m_axisDirection = other.m_axisDirection;
}

CBRepNURBSSurface& CBRepNURBSSurface::operator=(const CBRepNURBSSurface& o) {
    if (this == &o) return *this;
    m_sourceCurve = o.m_sourceCurve;
    m_uDegree = o.m_uDegree;
    m_vDegree = o.m_vDegree;
    m_uKnots = o.m_uKnots;
    m_vKnots = o.m_vKnots;
    m_controls = o.m_controls;
    m_closedU = o.m_closedU;
    m_closedV = o.m_closedV;
    m_hasApex = o.m_hasApex;
    m_hasPoles = o.m_hasPoles;
    m_apexParameter = o.m_apexParameter;
    m_firstPole = o.m_firstPole;
    m_secondPole = o.m_secondPole;
    m_planarRevolution = o.m_planarRevolution;
    m_planarNormal = o.m_planarNormal;
    m_cylindricalRevolution = o.m_cylindricalRevolution;
    m_cylinderRadius = o.m_cylinderRadius;
    m_arcExtrusion = o.m_arcExtrusion;
    m_arcRadius = o.m_arcRadius;
    m_arcCentre = o.m_arcCentre;
    return *this;
}

CBRepNURBSSurface::~CBRepNURBSSurface() = default;

// The float array must hold exactly four values for each control of the grid; indexing by row and
// column relies on this.
bool CBRepNURBSSurface::IsValid() const {
    return !m_controls.empty() && UControlCount() > 0 && VControlCount() > 0 &&
           m_controls.size() == 4 * std::size_t(UControlCount()) * VControlCount();
}

// Returns the Cartesian point, divided by its weight in double precision. The indices are not
// checked. With three controls per row, i = 1 and j = 2 give control 7, which starts at float 28.
CBRepPoint CBRepNURBSSurface::ControlPoint(int i, int j) const {
    const float* c = &m_controls[4 * (j * UControlCount() + i)];
    return CBRepPoint(c[0] / double(c[3]), c[1] / double(c[3]), c[2] / double(c[3]));
}

// Entries from count onwards keep their former values, so a reader should use only those belonging
// to the current kind.
void CBRepNURBSSurface::setKind(int kind, const CBRepPoint* points, int count) {
    m_kind = kind;
    for (int i = 0; i < count; ++i) m_K[i] = points[i];
}

// A plane stores no frame of its own; its normal is taken from the net, hence the update.
void CBRepNURBSSurface::SetKindPlane() {
    m_kind = KindPlane;
    UpdateDerivedData();
}

// The order of the frame is binding: Flip negates entries 2 and 3 as y and axis.
void CBRepNURBSSurface::SetKindCylinder(const CBRepPoint& o, const CBRepPoint& x, const CBRepPoint& y,
                                        const CBRepPoint& axis, const CBRepPoint& s, const CBRepPoint& e, double r) {
    const CBRepPoint k[6] = {o, x, y, axis, s, e};
    setKind(KindCylinder, k, 6);
    m_R = r;
}

void CBRepNURBSSurface::SetKindCone(const CBRepPoint& o, const CBRepPoint& x, const CBRepPoint& y,
                                    const CBRepPoint& axis, const CBRepPoint& s, const CBRepPoint& e) {
    const CBRepPoint k[6] = {o, x, y, axis, s, e};
    setKind(KindCone, k, 6);
}

void CBRepNURBSSurface::SetKindSphere(const CBRepPoint& c, const CBRepPoint& x, const CBRepPoint& y,
                                      const CBRepPoint& axis, double r) {
    const CBRepPoint k[4] = {c, x, y, axis};
    setKind(KindSphere, k, 4);
    m_R = r;
}

void CBRepNURBSSurface::SetKindTorus(const CBRepPoint& c, const CBRepPoint& x, const CBRepPoint& y,
                                     const CBRepPoint& axis, double distance, double tubeRadius, double tubeStart) {
    const CBRepPoint k[4] = {c, x, y, axis};
    setKind(KindTorus, k, 4);
    m_tubeDistance = distance;
    m_tubeRadius = tubeRadius;
    m_tubeStart = tubeStart;
}

void CBRepNURBSSurface::SetApexParameter(double v) {
    m_hasApex = true;
    m_apexParameter = v;
}

void CBRepNURBSSurface::SetPoleParameters(double first, double second) {
    m_hasPoles = true;
    m_firstPole = first;
    m_secondPole = second;
}

// Turns the surface over by reversing u: knots and controls are both mirrored, so the shape stays
// and the normal changes sides.
void CBRepNURBSSurface::Flip() {
    if (m_kind == KindCylinder) {
        // Negating y and the axis together keeps the handedness of the frame. The other curved
        // kinds have no such adjustment here and fall back to a free surface.
        m_K[2] = -m_K[2];
        m_K[3] = -m_K[3];
    } else if (m_kind != KindFree && m_kind != KindPlane) {
        m_kind = KindFree;
    }
    if (!m_uKnots.empty()) {
        const float last = m_uKnots.back();
        std::vector<float> knots(m_uKnots.size());
        // Mirroring keeps the knots ascending and makes them start at 0: 0,0,1,3,3 becomes
        // 0,0,2,3,3, and 2,2,5,5 becomes 0,0,3,3.
        for (std::size_t i = 0; i < knots.size(); ++i) knots[i] = last - m_uKnots[knots.size() - 1 - i];
        m_uKnots = std::move(knots);
    }
    if (IsValid()) {
        // Each row is swapped end for end, weights included. With five controls 0 changes with 4
        // and 1 with 3, while the middle one stays.
        const int nu = UControlCount(), nv = VControlCount();
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu / 2; ++i)
                for (int v = 0; v < 4; ++v)
                    std::swap(m_controls[4 * (j * nu + i) + v], m_controls[4 * (j * nu + nu - 1 - i) + v]);
    }
    UpdateDerivedData();
}

// Only a bilinear patch of a single span gets a normal and a centre. The centre is the midpoint of
// a diagonal. Other surfaces get zero vectors, which GetPlane takes as having no plane.
void CBRepNURBSSurface::UpdateDerivedData() {
    if (m_uDegree == 1 && m_vDegree == 1 && m_uKnots.size() == 4 && m_vKnots.size() == 4 && IsValid()) {
        const CBRepPoint P0 = ControlPoint(0, 0), P1 = ControlPoint(1, 0), P2 = ControlPoint(0, 1);
        m_patchNormal = NormalisedOf(CrossProduct(P1 - P0, P2 - P0));
        m_patchCentre = (P1 + P2) * 0.5;
    } else {
        m_patchNormal = CBRepPoint(0, 0, 0);
        m_patchCentre = CBRepPoint(0, 0, 0);
    }
}

// Refreshes the derived data first, as the constructor from a general net does not compute it. A
// planar revolution is quadratic in u and so has no patch normal; its stored normal is used
// instead.
bool CBRepNURBSSurface::GetPlane(CBRepPoint& point, CBRepPoint& normal) {
    UpdateDerivedData();
    if (IsValid()) point = ControlPoint(0, 0);
    if (m_planarRevolution) {
        normal = m_planarNormal;
        return true;
    }
    normal = m_patchNormal;
    return m_patchNormal.Length() > 1e-10;
}

// Without an axis both arguments are left untouched.
bool CBRepNURBSSurface::GetAxis(CBRepPoint& point, CBRepPoint& direction) const {
    if (m_hasAxis) {
        point = m_axisPoint;
        direction = m_axisDirection;
    }
    return m_hasAxis;
}

bool CBRepNURBSSurface::GetRadius(double& radius) const {
    if (m_cylindricalRevolution) {
        radius = m_cylinderRadius;
        return true;
    }
    if (m_arcExtrusion) {
        radius = m_arcRadius;
        return true;
    }
    return false;
}

// Appends to the list without clearing it, so corners of several surfaces can be gathered. The
// order is u first, then v.
void CBRepNURBSSurface::CornerPoints(std::vector<CBRepPoint>& points) const {
    if (!IsValid()) return;
    const int nu = UControlCount(), nv = VControlCount();
    points.push_back(ControlPoint(0, 0));
    points.push_back(ControlPoint(nu - 1, 0));
    points.push_back(ControlPoint(0, nv - 1));
    points.push_back(ControlPoint(nu - 1, nv - 1));
}

// The outer knots bound the parameter range only if the vector is clamped; an empty surface
// reports 0 for all four limits.
double CBRepNURBSSurface::UMin() const { return m_uKnots.empty() ? 0.0 : m_uKnots.front(); }
double CBRepNURBSSurface::UMax() const { return m_uKnots.empty() ? 0.0 : m_uKnots.back(); }
double CBRepNURBSSurface::VMin() const { return m_vKnots.empty() ? 0.0 : m_vKnots.front(); }
double CBRepNURBSSurface::VMax() const { return m_vKnots.empty() ? 0.0 : m_vKnots.back(); }

// Compares the two opposite borders, u at its limits or, with inV, v at its limits, at nine
// parameters including both ends. One pair too far apart is enough to refuse.
bool CBRepNURBSSurface::BordersMeet(bool inV) const {
    if (!IsValid()) return false;
    constexpr int kSamples = 8;
    constexpr double kSamePoint = 1e-5;  // share of the control net's size (float evaluation)
    Bound box;
    EncloseInto(box);
    const double size = std::hypot(box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ());
    // The added 1 keeps the tolerance above zero for tiny surfaces; a net of size 100 gets about
    // 0.00101.
    const double tolerance = kSamePoint * (1.0 + size);
    const double lo = inV ? VMin() : UMin(), hi = inV ? VMax() : UMax();
    const double alongLo = inV ? UMin() : VMin(), alongHi = inV ? UMax() : VMax();
    for (int j = 0; j <= kSamples; ++j) {
        const float t = float(alongLo + (alongHi - alongLo) * j / kSamples);
        CBRepPoint a, b;
        PointAt(a, inV ? t : float(lo), inV ? float(lo) : t);
        PointAt(b, inV ? t : float(hi), inV ? float(hi) : t);
        if ((a - b).Length() > tolerance) return false;
    }
    return true;
}

// Flags are only ever set here, never cleared, and a direction already marked closed is not
// sampled again.
void CBRepNURBSSurface::CloseWhereBordersMeet() {
    m_closedU = m_closedU || BordersMeet(false);
    m_closedV = m_closedV || BordersMeet(true);
}

// Moves the controls themselves and encloses the moved net, rather than turning a finished box,
// which would come out larger. Each point is divided by its weight for the matrix and multiplied
// by it again afterwards.
void CBRepNURBSSurface::EnclosePlaced(const CMat4& m, Bound& bound) const {
    std::vector<float> placed(m_controls.size());
    for (std::size_t i = 0; i + 3 < m_controls.size(); i += 4) {
        const double w = m_controls[i + 3];
        const CVec3 p = m * CVec3(m_controls[i] / w, m_controls[i + 1] / w, m_controls[i + 2] / w);
        placed[i] = float(p.x * w), placed[i + 1] = float(p.y * w), placed[i + 2] = float(p.z * w);
        placed[i + 3] = m_controls[i + 3];
    }
    // Without a usable grid the net cannot be evaluated, so just the points are enclosed; an empty
    // surface leaves the bound as it was.
    if (!IsValid()) {
        for (std::size_t i = 0; i + 3 < placed.size(); i += 4)
            bound.Enclose(placed[i] / placed[i + 3], placed[i + 1] / placed[i + 3], placed[i + 2] / placed[i + 3]);
        return;
    }
    mriso::EncloseNet({placed.data(), UControlCount(), VControlCount(), m_uDegree, m_vDegree, m_uKnots.data(),
                       UKnotCount(), m_vKnots.data(), VKnotCount()},
                      bound);
}

// Does the same for the unplaced surface, straight from the stored controls.
void CBRepNURBSSurface::EncloseInto(Bound& bound) const {
    if (!IsValid()) {
        for (std::size_t i = 0; i + 3 < m_controls.size(); i += 4) {
            const double w = m_controls[i + 3];
            bound.Enclose(m_controls[i] / w, m_controls[i + 1] / w, m_controls[i + 2] / w);
        }
        return;
    }
    mriso::EncloseNet({m_controls.data(), UControlCount(), VControlCount(), m_uDegree, m_vDegree, m_uKnots.data(),
                       UKnotCount(), m_vKnots.data(), VKnotCount()},
                      bound);
}

// A surface is degenerate if all its rows or all its columns shrink to points, which leaves a
// curve at most. A single collapsed row, as at the tip of a cone, is not enough. An invalid
// surface counts as degenerate too.
bool CBRepNURBSSurface::IsDegenerate() const {
    if (!IsValid()) return true;
    const int nu = UControlCount(), nv = VControlCount();
    bool rows = true, columns = true;
    std::vector<CBRepPoint> line;
    // Each loop ends at the first line that has some extent, since that settles its direction.
    for (int j = 0; j < nv && rows; ++j) {
        line.clear();
        for (int i = 0; i < nu; ++i) line.push_back(ControlPoint(i, j));
        rows = collapses(line);
    }
    for (int i = 0; i < nu && columns; ++i) {
        line.clear();
        for (int j = 0; j < nv; ++j) line.push_back(ControlPoint(i, j));
        columns = collapses(line);
    }
    return rows || columns;
}
