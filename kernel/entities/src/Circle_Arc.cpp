/*
 * Describes a circular arc by a centre, a placement matrix, a radius and two angles in degrees,
 * and derives points, tangents, intersections and polygons from them. A point at angle a is (r cos
 * a, r sin a, 0) in the arc's own plane, carried to world coordinates by WorldMatrix. The sense
 * flag, read through a global setting, decides whether the arc runs with rising or falling angles.
 * m_first and m_second begin as axis directions and become end points once SetEndPoints or
 * ToPlaneCoordinates sets m_storesEnds, which changes how ApplyMatrix treats them.
 */
#include "Circle_Arc.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ArcAngles.h"
#include "CMat4.h"
#include "CMat4x3.h"
#include "EntityDrawing.h"
#include "EntityTransforms.h"
#include "GLMatrix.h"
#include "KernelSettings.h"

namespace {
constexpr int kDrawSegments = 50;

}  // namespace

Circle_Arc::Circle_Arc(double cx, double cy, double cz, double nx, double ny, double nz, double rx, double ry,
                       double rz, double radius, double beginAngle, double endAngle, bool sense, int cadFlag, int id,
                       int styleNumber)
    : BasisPrimitiv(cx, cy, cz, cadFlag, id, styleNumber), m_sense(sense), m_beginAngle(beginAngle),
      m_endAngle(endAngle), m_radius(radius) {
    setType(TYPE_CIRCLE_ARC);
    const CVec3 n(nx, ny, nz), r(rx, ry, rz);
    // Local x, y and z axes. With n = (0, 0, 1) and r = (0, 1, 0) the y axis is (-1, 0, 0), so
    // angle 0 points along +y and angle 90 along -x. r should be perpendicular to n, since it is
    // not made so here.
    const CVec3 axes[3] = {UnitOf(r), UnitOf(n ^ r), UnitOf(n)};
    m_first = axes[0];
    m_second = axes[1];
    // Column-major, as glMultMatrixd expects: each axis fills one column.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) m_placement[4 * c + row] = axes[c][row];
}

// The setting is read at each call, so changing it reverses the direction of existing arcs as
// well.
bool Circle_Arc::IsCounterClockwise() const {
    return mriso::settings::senseEval == SENSE_TRUE_IS_CCW ? m_sense : !m_sense;
}

CMat4 Circle_Arc::WorldMatrix() const {
    mriso::GLMatrix m;
    m.translate(m_x, m_y, m_z);
    m.multiply(m_placement);
    return m.toCMat4();
}

CVec3 Circle_Arc::center() const { return WorldMatrix() * CVec3(0, 0, 0); }

CVec3 Circle_Arc::worldPoint(const CMat4& world, double a) const {
    return world * CVec3(m_radius * std::cos(a), m_radius * std::sin(a), 0);
}

CVec3 Circle_Arc::PointAtAngle(double degrees) const {
    return worldPoint(WorldMatrix(), degrees / 180 * std::numbers::pi);
}

CVec3 Circle_Arc::BeginPoint() const { return PointAtAngle(m_beginAngle); }

// An arc within 0.001 degrees of a full turn returns its begin point itself, so it closes without
// a rounding gap.
CVec3 Circle_Arc::EndPoint() const {
    if (std::fabs(m_endAngle - m_beginAngle) > 360 - 0.001) return BeginPoint();
    return PointAtAngle(m_endAngle);
}

// Derived from transformed points, so it follows the placement. Seen from its tip, angles rise
// counterclockwise.
CVec3 Circle_Arc::Normal() const {
    const CVec3 c = center();
    return UnitOf((PointAtAngle(0) - c) ^ (PointAtAngle(90) - c));
}

// Points along falling angles and is as long as p is far from the centre: centre 0, normal +z and
// p = (1, 0, 0) give (0, -1, 0). DirectedTangentAt negates it for counterclockwise arcs.
CVec3 Circle_Arc::TangentAt(const CVec3& p) const { return (p - CVec3(m_x, m_y, m_z)) ^ Normal(); }

CVec3 Circle_Arc::DirectedTangentAt(const CVec3& p) const {
    const CVec3 t = TangentAt(p);
    return IsCounterClockwise() ? -t : t;
}

// Adds whole turns until the difference along the running direction is not negative:
// counterclockwise from 350 to 10 becomes 350 to 370, a sweep of 20. Equal angles count as a full
// circle, not as an empty arc.
double Circle_Arc::SweepAngle() const {
    double b = m_beginAngle, e = m_endAngle;
    if (IsCounterClockwise()) {
        while (e < b) e += 360;
        return e - b == 0 ? 360 : e - b;
    }
    while (b < e) b += 360;
    return b - e == 0 ? 360 : b - e;
}

// Tests the plane and the angle but not the distance from the centre, so p must already lie on the
// circle, as the points computed in IntersectArc do.
bool Circle_Arc::ContainsPoint(const CVec3& p) const {
    const CVec3 p0 = PointAtAngle(0), n = Normal();
    if (std::fabs(p.distToPlane(p0, n)) > 0.001) return false;
    const CVec3 c = center(), p90 = PointAtAngle(90);
    double alpha = (p0 - c).calcAngleToVec3(p - c) * 180 / std::numbers::pi;
    // The angle to the 0 direction alone cannot tell the two halves apart. At 270 degrees alpha is
    // first 90; the angle to the 90 direction is 180, so alpha becomes 360 - 90 = 270.
    if ((p90 - c).calcAngleToVec3(p - c) * 180 / std::numbers::pi > 90) alpha = 360 - alpha;
    double b = m_beginAngle, e = m_endAngle;
    while (b < 0) b += 360;
    while (e < 0) e += 360;
    if (IsCounterClockwise()) {
        if (b > e) e += 360;
    } else {
        if (b < e) b += 360;
        // From here on b to e is a rising interval for both senses. Clockwise from 10 to 350
        // becomes 350 to 370, and a point at 5 degrees is raised to 365 and lies inside.
        std::swap(b, e);
    }
    while (b > 360) {
        b -= 360;
        e -= 360;
    }
    // Equal angles mean the full circle, as in SweepAngle.
    if (b == e) e += 360;
    while (alpha < b) alpha += 360;
    return alpha <= e;
}

// Treats the line as endless and the arc as its full circle. Returns -1 if the line is not in the
// arc's plane, else the number of points. out1 comes first in the direction from p1 to p2, and
// out2 is written only when the result is 2.
int Circle_Arc::IntersectLine(const CVec3& p1, const CVec3& p2, CVec3& out1, CVec3& out2) const {
    const CVec3 c = center(), n = Normal();
    if (std::fabs(p1.distToPlane(c, n)) > 0.001 || std::fabs(p2.distToPlane(c, n)) > 0.001) return -1;
    CVec3 centre = c;
    const CVec3 foot = centre.projectOnLine(p1, p2);
    const double d = c.distToLine(p1, p2), r = m_radius;
    if (d > r + 0.001) return 0;
    double h;
    // Within 0.001 of the radius the line counts as touching, which also keeps the root's argument
    // positive. Otherwise h is half the chord: r = 5 and d = 3 give h = 4.
    if (d > r - 0.001)
        h = 0;
    else
        h = d >= 0.001 ? std::sqrt(r * r - d * d) : r;
    const CVec3 u = UnitOf(p2 - p1) * h;
    out1 = foot - u;
    if (h == 0) return 1;
    out2 = foot + u;
    return 2;
}

// Returns -1 when the arcs are not in one plane, 0 when the circles do not meet or are concentric,
// and -2 when the circles cross but at no point that both arcs contain. Otherwise it returns the
// number of points written.
int Circle_Arc::IntersectArc(const Circle_Arc& other, CVec3& out1, CVec3& out2) const {
    const CVec3 c1 = center(), c2 = other.center(), n = Normal();
    const double r1 = m_radius, r2 = other.m_radius;
    for (const CVec3& p : {c2, other.BeginPoint(), other.EndPoint()})
        if (std::fabs(p.distToPlane(c1, n)) > 0.001) return -1;
    const double q = Distance(c1, c2);
    if (q - r1 - r2 > 0.001) return 0;
    if (std::fabs(r1 - r2) - q > 0.001) return 0;
    if (q == 0) return 0;  // concentric circles of equal radius: no crossing point to name
    // Law of cosines for the angle at c1 between the centre line and a crossing point. With r1 =
    // r2 = 5 and q = 6 the cosine is 36 / 60 = 0.6, so the points lie 3 along the centre line and
    // 4 to either side.
    const double gamma = std::acos((r1 * r1 + q * q - r2 * r2) / (2 * r1 * q));
    const CVec3 c = UnitOf(c2 - c1) * r1;
    if (q - r1 - r2 < -0.001 && std::fabs(r1 - r2) - q < -0.001) {
        const double degrees = gamma * 180 / std::numbers::pi;
        const CVec3 pa = c1 + mriso::rotationMatrix(degrees, n) * c;
        const CVec3 pb = c1 + mriso::rotationMatrix(-degrees, n) * c;
        const bool aCounts = ContainsPoint(pa) && other.ContainsPoint(pa);
        const bool bCounts = ContainsPoint(pb) && other.ContainsPoint(pb);
        if (aCounts && bCounts) {
            out1 = pa;
            out2 = pb;
            return 2;
        }
        if (aCounts || bCounts) {
            out1 = aCounts ? pa : pb;
            return 1;
        }
        return -2;
    }
    out1 = c1 + c;
    return 1;
}

// Takes only the angles from the given points; centre, radius and sense stay. The stored ends are
// recomputed on the circle, so a point off it is replaced by the one at the same angle.
void Circle_Arc::SetEndPoints(double x1, double y1, double z1, double x2, double y2, double z2) {
    // The transpose of a pure rotation is its inverse, so with the shift by minus the centre it
    // takes world points to local ones. A scaled placement would break this.
    double transposed[16];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) transposed[4 * c + r] = m_placement[4 * r + c];
    mriso::GLMatrix toLocal;
    toLocal.load(transposed);
    toLocal.translate(-m_x, -m_y, -m_z);
    const double* m = toLocal.data();
    auto angleOf = [&](double x, double y, double z) {
        const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
        const double lx = (m[0] * x + m[4] * y + m[8] * z + m[12]) / w;
        const double ly = (m[1] * x + m[5] * y + m[9] * z + m[13]) / w;
        return mriso::arcDegrees(std::atan2(ly, lx));
    };
    m_beginAngle = angleOf(x1, y1, z1);
    m_endAngle = angleOf(x2, y2, z2);
    const CMat4 world = WorldMatrix();
    m_first = worldPoint(world, mriso::arcRadians(m_beginAngle));
    m_second = worldPoint(world, mriso::arcRadians(m_endAngle));
    m_storesEnds = true;
}

// Changes the stored angles so that they run in the arc's direction: counterclockwise 350 to 10
// becomes 350 to 370. At most one turn is added, and the end points stay the same.
void Circle_Arc::orderAngles() {
    if (IsCounterClockwise()) {
        if (m_beginAngle > m_endAngle) m_endAngle += 360;
    } else {
        if (m_beginAngle < m_endAngle) m_beginAngle += 360;
    }
}

void Circle_Arc::DrawDaten() {
    PushPickNames();
    mriso::beginCurveAttributes(Selected());
    BasisPrimitiv::DrawDaten();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(m_x, m_y, m_z);
    glMultMatrixd(m_placement);
    ApplyCurveStyle();
    double from = 0, step = 360.0 / kDrawSegments;
    if (!IsFullCircle()) {
        orderAngles();
        from = std::min(m_beginAngle, m_endAngle);
        step = std::fabs(m_beginAngle - m_endAngle) / kDrawSegments;
    }
    glBegin(GL_LINE_STRIP);
    // One vertex more than there are segments, so the strip reaches the far end, or the start
    // again for a full circle.
    for (int i = 0; i <= kDrawSegments; ++i) {
        const double a = mriso::arcRadians(from + i * step);
        glVertex3d(m_radius * std::cos(a), m_radius * std::sin(a), 0);
    }
    glEnd();
    glPopMatrix();
    glPopAttrib();
    PopPickNames();
}

// Counterclockwise points go to the end of the list, clockwise ones to its front one by one.
// Either way the arc's own points run from begin to end, but a clockwise arc lands before points
// already in the list.
void Circle_Arc::AppendPoints(std::vector<CBRepPoint>& points) {
    const int n = mriso::settings::circleArcSlices;
    const CMat4 world = WorldMatrix();
    std::vector<double> angles;
    if (IsFullCircle()) {
        // The last point is the first one again: the polygon closes exactly.
        for (int i = 0; i < n; ++i) angles.push_back(i * 360.0 / n);
        angles.push_back(0.0);
    } else {
        orderAngles();
        const double lo = std::min(m_beginAngle, m_endAngle), hi = std::max(m_beginAngle, m_endAngle);
        // Slices in proportion to the sweep, rounded down but at least one: 36 per circle give 9
        // for 90 degrees, hence 10 points.
        const int k = std::max(1, static_cast<int>(n * (hi - lo) / 360));
        for (int i = 0; i <= k; ++i) angles.push_back(lo + i * (hi - lo) / k);
    }
    const bool ccw = IsCounterClockwise();
    for (double a : angles) {
        const CBRepPoint p(worldPoint(world, mriso::arcRadians(a)));
        if (ccw)
            points.push_back(p);
        else
            points.insert(points.begin(), p);
    }
}

// Every transform moves the centre itself and turns the placement by the matrix's linear part, so
// that the stored centre and end points keep naming the arc's place: world = translate(m c) R P
// equals m translate(c) P. Radius, angles and sense stay.
void Circle_Arc::Transform(const CMat4& m) { ApplyMatrix(m); }

void Circle_Arc::Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) {
    CMat4 halfTurn;
    // When no half turn can be built from the two points, the arc stays as it is.
    if (mriso::halfTurnMatrix(Id(), x1, y1, z1, x2, y2, z2, halfTurn)) ApplyMatrix(halfTurn);
}

void Circle_Arc::Move_ENT(double dx, double dy, double dz) { ApplyMatrix(mriso::translationMatrix(dx, dy, dz)); }

void Circle_Arc::ApplyMatrix(const CMat4& m) {
    const CVec3 c = m * CVec3(m_x, m_y, m_z);
    setReferencePoint(c.x, c.y, c.z);
    CMat4 rotation = m;
    // The centre has already received the shift; leaving it in would put it into the placement a
    // second time.
    rotation.M(0, 3) = rotation.M(1, 3) = rotation.M(2, 3) = 0;
    (CMat4(m_placement) * rotation).Copy(m_placement);
    // End points must move with the arc, whereas a shift must not reach axis directions.
    if (m_storesEnds) {
        m_first = m * m_first;
        m_second = m * m_second;
    } else {
        m_first = m ^ m_first;
        m_second = m ^ m_second;
    }
}

// The same points, run through backwards: counterclockwise 0 to 90 becomes clockwise 90 to 0.
// Swapping the angles without the sense would select the other 270 degrees.
void Circle_Arc::ChangeOrientation() {
    std::swap(m_beginAngle, m_endAngle);
    std::swap(m_first, m_second);
    m_sense = !m_sense;
}

void Circle_Arc::ToPlaneCoordinates(CMat4x3 t, CVec3 o, CVec3 u, CVec3 v) {
    // All three are computed before setReferencePoint, because they depend on the old centre.
    const CVec3 b = t * PointAtAngle(m_beginAngle), e = t * PointAtAngle(m_endAngle), c = t * center();
    m_first = mriso::planeCoordinates(b, o, u, v);
    m_second = mriso::planeCoordinates(e, o, u, v);
    m_storesEnds = true;
    const CVec3 pc = mriso::planeCoordinates(c, o, u, v);
    setReferencePoint(pc.x, pc.y, pc.z);
}
