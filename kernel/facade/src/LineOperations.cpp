// Line operations of the facade.
#include <cfloat>
#include <cmath>

#include "Circle_Arc.h"
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "EntityTransforms.h"
#include "Line.h"
#include "Point.h"
#include "ReferenceEntities.h"

using mriso::CreateFrame;

namespace {

// 180 / pi: asin and acos give radians, while rotated() takes degrees.
constexpr double kRadToDeg = 57.29577951308232;

// Looks up a point source, tracing "<op>: entity %i not found in TDB" or "... is no point".
const Point* linePointSource(const CreateFrame& f, const char* op, int id) {
    const BasisPrimitiv* e = f.find(id);
    if (!e) {
        LogError("%s: entity %i not found in TDB", op, id);
        return nullptr;
    }
    // The type tag is tested before the static_cast below, which checks nothing itself.
    if (e->Type() != TYPE_POINT) {
        LogError("%s: entity %i is no point", op, id);
        return nullptr;
    }
    return static_cast<const Point*>(e);
}

std::unique_ptr<Line> newLine(const CVec3& b, const CVec3& e, int cad, int id, int style) {
    return std::make_unique<Line>(b.x, b.y, b.z, e.x, e.y, e.z, cad, id, style);
}

CVec3 rotated(const CVec3& axis, double degrees, const CVec3& v) { return mriso::rotationMatrix(degrees, axis) * v; }

}  // namespace

// Joins two points. The sources are looked up one after the other, so the trace names the first
// that fails, and nothing is registered before both are found. Like the other operations here, it
// returns the new entity's id, or 0 on failure.
int CMRISO13584::LIN_2_PNT(int first, int second, int cad) {
    CreateFrame f(*this);
    const Point* a = linePointSource(f, "LIN_2_PNT", first);
    if (!a) return 0;
    const Point* b = linePointSource(f, "LIN_2_PNT", second);
    if (!b) return 0;
    const CVec3 p(*a), q(*b);
    const int id = f.registerAfter(newLine(p, q, cad, f.nextId(), f.curveStyle()), cad);
    LogInfo(
        "LIN_2_PNT: new Line %i from <%g , %g , %g> to <%g , %g , %g> created (connecting %i <Point> and %i <Point>)",
        id, p.x, p.y, p.z, q.x, q.y, q.z, first, second);
    return id;
}

// The direction gives only the heading, since its own length is divided out: direction (0, 3, 4)
// with length 10 is scaled by 10 / 5 = 2, so the line ends at the point plus (0, 6, 8). A negative
// length runs the line the opposite way.
int CMRISO13584::LIN_PNT_LENGTH_DIR(int pointId, double length, int directionId, int cad) {
    CreateFrame f(*this);
    const Point* point = linePointSource(f, "LIN_PNT_LENGTH_DIR", pointId);
    if (!point) return 0;
    const Direction* direction = f.findAs<Direction>(directionId, TYPE_DIRECTION);
    if (!direction) {
        LogError("LIN_PNT_LENGTH_DIR: entity %i is no direction", directionId);
        return 0;
    }
    const CVec3 d = direction->Components();
    // A zero vector has no heading, and its length is the divisor below.
    if (d.Length() == 0) {
        LogError("LIN_PNT_LENGTH_DIR: direction %i has length 0", directionId);
        return 0;
    }
    const CVec3 p(*point);
    const CVec3 e = p + d * (length / d.Length());
    const int id = f.registerAfter(newLine(p, e, cad, f.nextId(), f.curveStyle()), cad);
    LogInfo("LIN_PNT_LENGTH_DIR: new Line %i from <%g , %g , %g> to <%g , %g , %g> created ", id, p.x, p.y, p.z, e.x,
            e.y, e.z);
    return id;
}

namespace {

// The corner parameters s (first line P + s a) and t (second line Q + t b), solved in the xy, yz
// and xz projections in turn. False when a projection shows that the lines do not meet.
bool chamferCorner(const CVec3& P, const CVec3& a, const CVec3& Q, const CVec3& b, double& s, double& t) {
    // Both lines meet where s a - t b = e; any two coordinates of that equation give s and t.
    const CVec3 e = Q - P;
    s = t = 0;
    struct Projection {
        int i, j, k;  // solve in i and j; check k
    };
    const Projection projections[] = {{0, 1, 2}, {1, 2, 0}, {0, 2, 1}};
    for (const Projection& pr : projections) {
        const int i = pr.i, j = pr.j, k = pr.k;
        const double D = a[j] * b[i] - b[j] * a[i];
        // D is 0 when the lines look parallel in this projection or one shrinks to a point, so it
        // decides nothing. If that holds in all three, s and t stay 0 and the result is true; the
        // caller's range test then turns away a positive d1.
        if (D == 0) continue;
        t = (e[j] * a[i] - e[i] * a[j]) / D;
        // A non-zero D means a[i] and a[j] are not both 0, so the fallback does not divide by
        // zero.
        s = a[i] != 0 ? (b[i] * t + e[i]) / a[i] : (b[j] * t + e[j]) / a[j];
        // Skew lines can cross in a projection and still pass each other along k; 0.001 is the gap
        // allowed there, in model units.
        if (std::fabs(a[k] * s + P[k] - Q[k] - b[k] * t) > 0.001) return false;
    }
    return true;
}

}  // namespace

// Cuts the corner between the first line's end and the second line's begin, so the order of the
// arguments matters. With lines (0,0,0)-(10,0,0) and (10,0,0)-(10,10,0), d1 = 2 and d2 = 3, the
// corner has s = 1 and t = 0; the chamfer runs from (8,0,0) to (10,3,0).
int CMRISO13584::LIN_CHAMFER_2_LIN(double d1, double d2, int first, int second, int cad) {
    CreateFrame f(*this);
    for (int id : {first, second}) {
        const BasisPrimitiv* e = f.find(id);
        if (!e) {
            LogError("LIN_CHAMFER_2_LIN: entity %i not found in TDB", id);
            return 0;
        }
        if (e->Type() != TYPE_LINE) {
            LogError("LIN_CHAMFER_2_LIN: entity %i is no line", id);
            return 0;
        }
    }
    // The loop above has found both ids and checked their type, so neither the dereference nor the
    // cast needs another test.
    Line& l1 = static_cast<Line&>(*f.find(first));
    Line& l2 = static_cast<Line&>(*f.find(second));
    const CVec3 P = l1.BeginPoint(), a = l1.EndPoint() - P, Q = l2.BeginPoint(), b = l2.EndPoint() - Q;
    double s, t;
    if (!chamferCorner(P, a, Q, b, s, t)) {
        LogWarning("LIN_CHAMFER_2_LIN: unable to create line champfer");
        return 0;
    }
    // s and t are fractions of the lines, so distances are divided by these lengths. The test
    // below rejects lb == 0 before it divides by lb.
    const double la = a.Length(), lb = b.Length();
    // The chamfer must start on the first line and end on the second.
    if (la * s - d1 < 0 || s > 1 || t < 0 || lb == 0 || t + d2 / lb > 1) {
        LogWarning("LIN_CHAMFER_2_LIN: invalid line created, skipped");
        return 0;
    }
    const CVec3 e1 = P + a * (s - d1 / la);
    const CVec3 e2 = Q + b * (t + d2 / lb);
    const int id = f.registerAfter(newLine(e1, e2, cad, f.nextId(), 0), cad);
    // The source lines are trimmed in place, after every check has passed; a refused chamfer
    // leaves them unchanged.
    l1.SetEnd(e1.x, e1.y, e1.z);
    l2.SetBegin(e2.x, e2.y, e2.z);
    LogInfo("LIN_CHAMFER_2_LIN: new Line %i from <%g , %g , %g> to <%g , %g , %g> created", id, e1.x, e1.y, e1.z, e2.x,
            e2.y, e2.z);
    return id;
}

int CMRISO13584::LIN_TANGENTIAL_ARC(int pointId, int arcId, int cad) {
    CreateFrame f(*this);
    const Point* point = f.findAs<Point>(pointId, TYPE_POINT);
    const Circle_Arc* arc = f.findAs<Circle_Arc>(arcId, TYPE_CIRCLE_ARC);
    if (!point || !arc) {
        LogError("LIN_TANGENTIAL_ARC: source entities %i or %i: invalid entity-types or undefined entities", pointId,
                 arcId);
        return 0;
    }
    const CVec3 P(*point), C = arc->Center(), n = arc->Normal();
    const double R = arc->Radius(), d = Distance(P, C);
    // Inside the circle there is no tangent, and R / d above 1 would make asin return NaN.
    if (d < R) {
        LogError("LIN_TANGENTIAL_ARC: distance from point %i to arc %i is less than arcs radius", pointId, arcId);
        return 0;
    }
    if (std::fabs(P.distToPlane(C, n)) > 0.001) {
        LogError("LIN_TANGENTIAL_ARC: source entities %i <Line> and %i <CircleArc> are not on the same plane", pointId,
                 arcId);
        return 0;
    }
    const double alpha = std::asin(R / d) * kRadToDeg;
    // A point outside the circle has two tangents; the arc's sense turns the axis round and so
    // picks one of them.
    const CVec3 axis = arc->Sense() ? n : -n;
    CVec3 u = C - P;
    u.Normalize();
    // u points from P to C, and the radius to the tangent point stands at alpha + 90 degrees from
    // it. With d = 5 and R = 3, alpha is about 36.87 and the turn 126.87, which puts T at 4 =
    // sqrt(25 - 9) from P.
    const CVec3 T = C + rotated(axis, alpha + 90, u * R);
    const int id = f.takeId();
    f.registerEntity(newLine(P, T, cad, id, f.curveStyle()), cad);
    LogInfo(
        "LIN_TANGENTIAL_ARC: new Line %i from <%g , %g , %g> to <%g , %g , %g> created (connecting Point %i and "
        "CircleArc %i)",
        id, P.x, P.y, P.z, T.x, T.y, T.z, pointId, arcId);
    return id;
}

int CMRISO13584::LIN_TANGENTIAL_2_ARC(int first, int second, int cad) {
    CreateFrame f(*this);
    // Not const, unlike arc2: its sense may be switched for the calculation and is put back before
    // returning.
    Circle_Arc* arc1 = f.findAs<Circle_Arc>(first, TYPE_CIRCLE_ARC);
    const Circle_Arc* arc2 = f.findAs<Circle_Arc>(second, TYPE_CIRCLE_ARC);
    if (!arc1 || !arc2) {
        LogError("LIN_TANGENTIAL_2_ARC: source entities %i or %i: invalid entity-types or undefined entities", first,
                 second);
        return 0;
    }
    const CVec3 C1 = arc1->Center(), C2 = arc2->Center();
    CVec3 N1 = arc1->Normal(), N2 = arc2->Normal();
    const double R1 = arc1->Radius(), R2 = arc2->Radius(), D = Distance(C1, C2);
    // Overlapping circles have no inner tangent; the limit also keeps the asin and acos arguments
    // below within range.
    if (D < R1 + R2) {
        LogError("LIN_TANGENTIAL_2_ARC: distance from arc1 %i to arc2 %i is less than the arcs radii", first, second);
        return 0;
    }
    if (std::fabs(C1.distToPlane(C2, N2)) > 0.001) {
        LogError("LIN_TANGENTIAL_2_ARC: source entities %i <CircleArc1> and %i <CircleArc2> are not on the same plane",
                 first, second);
        return 0;
    }
    CVec3 u1 = C2 - C1, u2 = C1 - C2;
    u1.Normalize();
    u2.Normalize();
    u1 *= R1;
    u2 *= R2;
    const bool aligned = N1.calcAngleToVec3(N2) == 0.0;
    const bool originalSense = arc1->Sense();
    // Reversing the normal and the sense together describes the same direction of travel, so the
    // two senses can be compared as if the normals agreed.
    if (!aligned) {
        N1 = -N1;
        arc1->SetSense(!originalSense);
    }
    const bool s1 = arc1->Sense(), s2 = arc2->Sense();
    if (!s1) N1 = -N1;
    if (!s2) N2 = -N2;
    double theta1, theta2;
    // Equal senses give an outer tangent, with both contacts on one side of the line of centres.
    // With R1 = 3, R2 = 1 and D = 4, alpha is 30, so aligned arcs get theta1 = -60 and theta2 =
    // 120.
    if (s1 == s2) {
        const double big = R2 > R1 ? R2 : R1, small = R2 > R1 ? R1 : R2;
        const double alpha = std::asin((big - small) / D) * kRadToDeg;
        theta1 = R1 < R2 ? -alpha - 90 : alpha - 90;
        theta2 = R1 < R2 ? 90 - alpha : 90 + alpha;
        if (!aligned) {
            theta1 = -theta1;
            theta2 = -theta2;
        }
    } else {
        // Different senses give an inner tangent, which crosses the line of centres. N1 and N2 now
        // point opposite ways, so angles of opposite sign turn both radii the same way. With R1 =
        // R2 = 1 and D = 4, beta is 60.
        const double beta = std::acos((R1 + R2) / D) * kRadToDeg;
        theta1 = aligned ? -beta : beta;
        theta2 = aligned ? beta : -beta;
    }
    const CVec3 T1 = C1 + rotated(N1, theta1, u1);
    const CVec3 T2 = C2 + rotated(N2, theta2, u2);
    const int id = f.takeId();
    f.registerEntity(newLine(T1, T2, cad, id, f.curveStyle()), cad);
    // The source arc must leave with the sense it came with; there is no return between the switch
    // and this line.
    arc1->SetSense(originalSense);
    LogInfo(
        "LIN_TANGENTIAL_2_ARC: new Line %i from <%g , %g , %g> to <%g , %g , %g> created (connecting CircleArc1 %i and "
        "CircleArc2 %i)",
        id, T1.x, T1.y, T1.z, T2.x, T2.y, T2.z, first, second);
    return id;
}

namespace {

struct Projection {
    // The determinant of the two lines in one coordinate plane; near 0 they look parallel there. s
    // and t keep their defaults unless the projection is solved.
    double D;
    double s = DBL_MIN;
    double t = DBL_MAX;
    bool solved() const { return D < -1e-10 || D > 1e-10; }
    bool small() const { return D > -1e-10 && D < 1e-10; }
};

bool agree(double a, double b) { return std::fabs(a - b) <= 1e-10; }

}  // namespace

// Makes a point where two lines meet, treating them as unbounded: s is not held to 0..1, so the
// point may lie beyond the drawn ends. The lines are solved in each coordinate plane, and the
// cases below decide which results count.
int CMRISO13584::SPNT_2_LINES(int first, int second, int cad) {
    CreateFrame f(*this);
    const Line* l1 = f.findAs<Line>(first, TYPE_LINE);
    const Line* l2 = f.findAs<Line>(second, TYPE_LINE);
    if (!l1 || !l2) {
        LogError("SPNT_2_LINES: source entities %i or %i: invalid entity-types or undefined entities", first, second);
        return 0;
    }
    const CVec3 P = l1->BeginPoint(), a = l1->EndPoint() - P, Q = l2->BeginPoint(), b = l2->EndPoint() - Q, e = Q - P;
    Projection xy{b.y * a.x - b.x * a.y}, xz{b.z * a.x - b.x * a.z}, yz{b.z * a.y - b.y * a.z};
    if (xy.solved()) {
        xy.s = (e.x * b.y - e.y * b.x) / xy.D;
        xy.t = (e.x * a.y - e.y * a.x) / xy.D;
    }
    if (xz.solved()) {
        xz.s = (e.x * b.z - e.z * b.x) / xz.D;
        xz.t = (e.x * a.z - e.z * a.x) / xz.D;
    }
    if (yz.solved()) {
        yz.s = (e.y * b.z - e.z * b.y) / yz.D;
        yz.t = (e.y * a.z - e.z * a.y) / yz.D;
    }
    const CVec3 B1 = l1->BeginPoint(), E1 = l1->EndPoint(), B2 = l2->BeginPoint(), E2 = l2->EndPoint();
    // True when all four end points have exactly the same coordinate k, so both lines lie in one
    // plane across that axis.
    auto same = [&](int k) { return B1[k] == E1[k] && B1[k] == B2[k] && B1[k] == E2[k]; };
    bool found = false;
    double s = 0;
    // A later case that holds overwrites the parameter of an earlier one.
    auto take = [&](bool holds, double parameter) {
        if (holds) {
            found = true;
            s = parameter;
        }
    };
    take(xy.solved() && xz.solved() && yz.solved() && agree(xy.s, xz.s) && agree(xy.s, yz.s) && agree(xz.s, yz.s) &&
             agree(xy.t, xz.t) && agree(xy.t, yz.t) && agree(xz.t, yz.t),
         xy.s);
    // In a plane of constant z, xy alone can be solved, and same(2) rules out lines that cross in
    // xy at different heights. For (0,0,0)-(4,4,0) and (0,4,0)-(4,0,0), xy.D is -32 and s is 0.5,
    // giving (2,2,0).
    take(xy.D != 0 && xz.small() && yz.small() && same(2), xy.s);
    take(xz.D != 0 && xy.small() && yz.small() && same(1), xz.s);
    take(yz.D != 0 && xy.small() && xz.small() && same(0), yz.s);
    // With one projection degenerate, the other two must agree on both parameters; otherwise the
    // lines pass each other.
    take(xy.small() && xz.D != 0 && yz.D != 0 && agree(yz.s, xz.s) && agree(yz.t, xz.t), xz.s);
    take(xz.small() && xy.D != 0 && yz.D != 0 && agree(yz.s, xy.s) && agree(yz.t, xy.t), yz.s);
    take(yz.small() && xy.D != 0 && xz.D != 0 && agree(xz.s, xy.s) && agree(xz.t, xy.t), xy.s);
    // Parallel lines end here too, as their determinants are 0; unlike a bad source, this leaves
    // no trace.
    if (!found) return 0;
    const CVec3 p = P + a * s;
    const int id = f.registerAfter(std::make_unique<Point>(p.x, p.y, p.z, cad, f.nextId(), f.curveStyle()), cad);
    LogInfo("SPNT_2_LINES: new Point %i on <%g , %g , %g> created", id, p.x, p.y, p.z);
    return id;
}
