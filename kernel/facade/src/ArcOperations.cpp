// Circle, arc and polyline operations of the facade.
#include <cmath>
#include <vector>

#include "Circle_Arc.h"
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "PLine.h"
#include "Point.h"
#include "ReferenceEntities.h"

using mriso::CreateFrame;

namespace {

// Turns entities the caller names by id into circles, arcs and polylines, and returns the new
// entity's id, or 0 when the input is refused. Each operation looks its sources up through a
// CreateFrame, works out the geometry, builds the entity and hands it over to be registered. The
// arcs start as full circles from one of two helpers and are then cut to their end points.
// Refusals come before an entity is built, so a failed call registers nothing.
const char* trueFalse(bool b) { return b ? "True" : "False"; }

// The system supplies the whole position: its origin is the centre, its Z direction the axis and
// its X direction the zero of the 0 to 360 degree range.
std::unique_ptr<Circle_Arc> circleInSystem(const System& s, double radius, bool sense, int cad, int id, int style) {
    const CVec3 o = s.Origin(), z = s.ZDirection(), x = s.XDirection();
    return std::make_unique<Circle_Arc>(o.x, o.y, o.z, z.x, z.y, z.z, x.x, x.y, x.z, radius, 0, 360, sense, cad, id,
                                        style);
}

// Callers pass start minus centre as `ref`, so the angles count from the arc's start point. The
// sense is true until a caller changes it.
std::unique_ptr<Circle_Arc> arcAbout(const CVec3& c, const CVec3& n, const CVec3& ref, double radius, int cad, int id,
                                     int style) {
    return std::make_unique<Circle_Arc>(c.x, c.y, c.z, n.x, n.y, n.z, ref.x, ref.y, ref.z, radius, 0, 360, true, cad,
                                        id, style);
}

}  // namespace

int CMRISO13584::CIRCLE_RAD_A2P(double radius, int systemId, bool sense, int cad) {
    CreateFrame f(*this);
    const System* system = f.findAs<System>(systemId, TYPE_SYSTEM);
    if (!system) {
        LogError("CIRCLE_RAD_A2P: no system entity %i found in TDB", systemId);
        return 0;
    }
    auto arc = circleInSystem(*system, radius, sense, cad, f.nextId(), f.curveStyle());
    // The centre is read for the log now, because `arc` is null once it has been moved into
    // registerAfter.
    const CVec3 c(arc->CenterX(true), arc->CenterY(true), arc->CenterZ(true));
    const int id = f.registerAfter(std::move(arc), cad);
    LogInfo("CIRCLE_RAD_A2P: new CircleArc %i at <%g , %g , %g> with radius %g and sense %s using system %i created",
            id, c.x, c.y, c.z, radius, trueFalse(sense), systemId);
    return id;
}

int CMRISO13584::ARC_RAD_2_PNT_A2P(double radius, int first, int second, int systemId, bool sense, int cad) {
    CreateFrame f(*this);
    const Point* p1 = f.findAs<Point>(first, TYPE_POINT);
    if (!p1) {
        LogError("ARC_RAD_2_PNT_A2P: point %i not found in TDB", first);
        return 0;
    }
    const Point* p2 = f.findAs<Point>(second, TYPE_POINT);
    if (!p2) {
        LogError("ARC_RAD_2_PNT_A2P: point %i not found in TDB", second);
        return 0;
    }
    const System* system = f.findAs<System>(systemId, TYPE_SYSTEM);
    if (!system) {
        LogError("ARC_RAD_2_PNT_A2P: system %i not found in TDB", systemId);
        return 0;
    }
    auto arc = circleInSystem(*system, radius, sense, cad, f.nextId(), f.curveStyle());
    // System and radius alone fix the circle; the two points only say where the arc begins and
    // ends on it.
    arc->SetEndPoints(p1->BeginX(), p1->BeginY(), p1->BeginZ(), p2->BeginX(), p2->BeginY(), p2->BeginZ());
    const Circle_Arc& a = *arc;
    const CVec3 c(a.CenterX(true), a.CenterY(true), a.CenterZ(true));
    const CVec3 b(a.BeginPointX(true), a.BeginPointY(true), a.BeginPointZ(true));
    const CVec3 e(a.EndPointX(true), a.EndPointY(true), a.EndPointZ(true));
    // The log shows both the sense the arc holds after its end points were set and the one the
    // caller asked for.
    const bool stored = a.Sense();
    const int id = f.registerAfter(std::move(arc), cad);
    LogInfo(
        "ARC_RAD_2_PNT_A2P: new CircleArc %i at <%g , %g , %g> with radius %g, sense %s,SENSE %s, start <%g , %g , %g> "
        "and end <%g , %g , %g> (from %i <Point>, %i <Point> and %i <System>) created",
        id, c.x, c.y, c.z, radius, trueFalse(stored), sense ? "TRUE" : "FALSE", b.x, b.y, b.z, e.x, e.y, e.z, first,
        second, systemId);
    return id;
}

// The point `side` need not lie on the arc. With the two ends it fixes the plane, and it picks
// which of the two possible centres is used: the one on its own side of the chord.
int CMRISO13584::ARC_RAD_3_PNT(double radius, int start, int end, int side, int cad) {
    if (std::fabs(radius) < 0.001) {
        LogError("ARC_RAD_3_PNT: radius %g too small", radius);
        return 0;
    }
    CreateFrame f(*this);
    const Point* pa = f.findAs<Point>(start, TYPE_POINT);
    const Point* pb = f.findAs<Point>(end, TYPE_POINT);
    const Point* pc = f.findAs<Point>(side, TYPE_POINT);
    if (!pa || !pb || !pc) {
        LogError("ARC_RAD_3_PNT: some of the source points %i, %i or %i not found in TDB", start, end, side);
        return 0;
    }
    const CVec3 A(*pa), B(*pb), C(*pc);
    const CVec3 D = B - A;
    const double L = D.Length();
    if (L < 0.001) {
        LogError("ARC_RAD_3_PNT: points %i and %i are too close together", start, end);
        return 0;
    }
    // Colinear points span no plane: N below would vanish and P could not be normalized. The
    // length test comes first because this line needs two distinct points.
    if (C.distToLine(A, B) < 0.001) {
        LogError("ARC_RAD_3_PNT: points %i, %i and %i are colinear", start, end, side);
        return 0;
    }
    // Squared distance from the chord's midpoint to the centre, by Pythagoras. Radius 5 and chord
    // 8 give 25 - 16 = 9, so the centre lies 3 off the chord; radius 4 gives 0, a half circle
    // about the midpoint; radius 3 gives -7 and is refused.
    const double h2 = radius * radius - L * L / 4;
    if (h2 < 0) {
        LogError("ARC_RAD_3_PNT: radius %g is less than half the distance of points %i and %i", radius, start, end);
        return 0;
    }
    const CVec3 N = (A - C) ^ (B - C);
    // Lies in the plane of the points, square to the chord and towards C. For A (0,0,0), B
    // (8,0,0), C (4,1,0), N points along +z and P along +y, so radius 5 puts the centre at
    // (4,3,0).
    CVec3 P = N ^ D;
    P.Normalize();
    const CVec3 centre = A + D / 2 + P * std::sqrt(h2);
    const int id = f.takeId();
    auto arc = arcAbout(centre, N, A - centre, radius, cad, id, f.curveStyle());
    arc->SetEndPoints(A.x, A.y, A.z, B.x, B.y, B.z);
    const CVec3 b(arc->BeginPointX(true), arc->BeginPointY(true), arc->BeginPointZ(true));
    const CVec3 e(arc->EndPointX(true), arc->EndPointY(true), arc->EndPointZ(true));
    const bool sense = arc->Sense();
    f.registerEntity(std::move(arc), cad);
    LogInfo(
        "ARC_RAD_3_PNT: new CircleArc %i at <%g , %g , %g> with radius %g, sense %s, start <%g , %g , %g>, end <%g , "
        "%g "
        ", %g> created",
        id, centre.x, centre.y, centre.z, radius, trueFalse(sense), b.x, b.y, b.z, e.x, e.y, e.z);
    return id;
}

int CMRISO13584::ARC_3_PNT(int start, int intermediate, int end, int cad) {
    CreateFrame f(*this);
    const Point* ps = f.findAs<Point>(start, TYPE_POINT);
    const Point* pi = f.findAs<Point>(intermediate, TYPE_POINT);
    const Point* pe = f.findAs<Point>(end, TYPE_POINT);
    if (!ps || !pi || !pe) {
        LogError("ARC_3_PNT: some of the source points %i, %i or %i not found in TDB", start, intermediate, end);
        return 0;
    }
    const CVec3 S(*ps), I(*pi), E(*pe);
    // This also refuses an intermediate point that coincides with the start or the end, since its
    // distance to the line is then 0.
    if (I.distToLine(S, E) < 0.001) {
        LogError("ARC_3_PNT: points %i, %i and %i are colinear", start, intermediate, end);
        return 0;
    }
    const CVec3 U = S - I, V = E - I;
    CVec3 N = U ^ V;
    N.Normalize();
    CVec3 halfU = U / 2, offset;
    // Finds the circumcentre relative to I: the line from the middle of U, square to U within the
    // plane of the points, meets the plane that halves V at right angles. For S (0,0,0), I
    // (1,1,0), E (2,0,0) the offset is (0,-1,0), giving centre (1,0,0) and radius 1.
    if (!halfU.linePlaneIntersect(N ^ U, V / 2, V / 2, &offset)) {
        LogError("ARC_3_PNT: hmm... internal error");
        return 0;
    }
    const double radius = offset.Length();
    const CVec3 centre = I + offset;
    const int id = f.takeId();
    auto arc = arcAbout(centre, N, S - centre, radius, cad, id, f.curveStyle());
    arc->SetEndPoints(S.x, S.y, S.z, E.x, E.y, E.z);
    // Two arcs of the circle join S and E. If the one made with sense true misses the intermediate
    // point, the reversed sense selects the other.
    if (!arc->ContainsPoint(I)) arc->SetSense(false);
    const CVec3 b(arc->BeginPointX(true), arc->BeginPointY(true), arc->BeginPointZ(true));
    const CVec3 e(arc->EndPointX(true), arc->EndPointY(true), arc->EndPointZ(true));
    const bool sense = arc->Sense();
    f.registerEntity(std::move(arc), cad);
    LogInfo(
        "ARC_3_PNT: new CircleArc %i at <%g , %g , %g> with radius %g, sense %s, start <%g , %g , %g>, end <%g , %g , "
        "%g> (from stapnt %i, endpnt %i, intpnt %i) created",
        id, centre.x, centre.y, centre.z, radius, trueFalse(sense), b.x, b.y, b.z, e.x, e.y, e.z, start, end,
        intermediate);
    return id;
}

int CMRISO13584::PLN_PNT_LIST(int count, int* ids, int cad) {
    // A count of 0 passes, even with a null list, and makes a polyline without points. Negative
    // counts must stop here, before the cast to size_t below turns them into huge sizes.
    if (count < 0 || (count > 0 && !ids)) {
        LogError("PLN_PNT_LIST: invalid point list of %i points", count);
        return 0;
    }
    CreateFrame f(*this);
    std::vector<double> points;
    points.reserve(3 * static_cast<size_t>(count));
    bool failed = false;
    for (int i = 0; i < count; ++i) {
        const Point* p = f.findAs<Point>(ids[i], TYPE_POINT);
        if (!p) {
            LogWarning("PLN_PNT_LIST: point %i not found in TDB", ids[i]);
            failed = true;
            // The loop goes on after a missing point so that each one is logged. The polyline is
            // then refused as a whole, which keeps `count` equal to the number of coordinate
            // triples handed to PLine.
            continue;
        }
        points.insert(points.end(), {p->BeginX(), p->BeginY(), p->BeginZ()});
    }
    if (failed) return 0;
    const int id =
        f.registerAfter(std::make_unique<PLine>(count, std::move(points), cad, f.nextId(), f.curveStyle()), cad);
    LogInfo("PLN_PNT_LIST: new PolyLine %i from %i points created", id, count);
    return id;
}
