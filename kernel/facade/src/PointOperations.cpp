// Point and direction operations of the facade.
#include <cmath>
#include <limits>

#include "CMat4.h"
#include "Circle_Arc.h"
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "Line.h"
#include "Point.h"
#include "ReferenceEntities.h"

using mriso::CreateFrame;

int CMRISO13584::DIR_COMPONENT(double x, double y, double z, int cad) {
    CreateFrame f(*this);
    const int id = f.takeId();
    f.registerEntity(std::make_unique<Direction>(x, y, z, cad, id, f.curveStyle()), 0);  // always the TDB
    LogInfo("DIR_COMPONENT: new Direction %i with values <%g , %g , %g> created", id, x, y, z);
    return id;
}

namespace {

int pointAtEnd(CMRISO13584& engine, const char* op, int entityId, bool begin, int cad) {
    CreateFrame f(engine);
    BasisPrimitiv* source = f.find(entityId);
    if (!source) {
        LogError("%s: entity %i not found in TDB", op, entityId);
        return 0;
    }
    const CVec3 p = begin ? source->BeginPoint() : source->EndPoint();
    const int id = f.registerAfter(std::make_unique<Point>(p.x, p.y, p.z, cad, f.nextId(), 0), cad);
    LogInfo("%s: new point %i with values <%g , %g , %g> created (got it from %i <%s>)", op, id, p.x, p.y, p.z,
            entityId, source->TypeName());
    return id;
}

}  // namespace

int CMRISO13584::PNT_BEGIN_ENT(int entity, int cad) { return pointAtEnd(*this, "PNT_BEGIN_ENT", entity, true, cad); }

int CMRISO13584::PNT_END_ENT(int entity, int cad) { return pointAtEnd(*this, "PNT_END_ENT", entity, false, cad); }

int CMRISO13584::PNT_CENTRE_ARC(int arcId, int cad) {
    CreateFrame f(*this);
    const Circle_Arc* arc = f.findAs<Circle_Arc>(arcId, TYPE_CIRCLE_ARC);
    if (!arc) {
        LogError("PNT_CENTRE_ARC: entity %i not found in TDB or was no CircleArc", arcId);
        return 0;
    }
    const CVec3 c = arc->Center();
    const int id = f.registerAfter(std::make_unique<Point>(c.x, c.y, c.z, cad, f.nextId(), 0), cad);
    LogInfo("PNT_CENTRE_ARC: new Point %i with values <%g , %g , %g> created (from %i <CircleArc>)", id, c.x, c.y, c.z,
            arcId);
    return id;
}

int CMRISO13584::DIR_2_PNT(int first, int second, int cad) {
    CreateFrame f(*this);
    const Point* a = f.findAs<Point>(first, TYPE_POINT);
    const Point* b = f.findAs<Point>(second, TYPE_POINT);
    if (!a || !b) FatalError("DIR_2_PNT: invalid input!");
    const CVec3 d(b->BeginX() - a->BeginX(), b->BeginY() - a->BeginY(), b->BeginZ() - a->BeginZ());
    const int id = f.takeId();
    f.registerEntity(std::make_unique<Direction>(d.x, d.y, d.z, cad, id, f.curveStyle()), cad);
    LogInfo("DIR_2_PNT: new Direction %i with values <%g , %g , %g> created", id, d.x, d.y, d.z);
    return id;
}

int CMRISO13584::PNT_CARTESIAN_ABSOLUTE(double x, double y, double z, int cad) {
    CreateFrame f(*this);
    auto point = std::make_unique<Point>(x, y, z, cad, f.nextId(), 0);
    point->Transform(*m_refSystem);
    const int id = f.registerAfter(std::move(point), cad);
    LogInfo("PNT_CARTESIAN_ABSOLUTE: new Point %i with values <%g , %g , %g> created", id, x, y, z);
    return id;
}

int CMRISO13584::PNT_CARTESIAN_RELATIVE(int pointId, double dx, double dy, double dz, int cad) {
    CreateFrame f(*this);
    const Point* source = f.findAs<Point>(pointId, TYPE_POINT);
    if (!source) {
        LogError("PNT_CARTESIAN_RELATIVE: no point with identifier %i found in TDB", pointId);
        return 0;
    }
    const CVec3 p = CVec3(*source) + CVec3(dx, dy, dz);
    const int id = f.registerAfter(std::make_unique<Point>(p.x, p.y, p.z, cad, f.nextId(), 0), cad);
    LogInfo("PNT_CARTESIAN_RELATIVE: new Point %i with values <%g , %g , %g> created (using %i <Point>)", id, p.x, p.y,
            p.z, pointId);
    return id;
}

namespace {

int polarPoint(CMRISO13584& engine, const char* op, const CVec3& origin, double a, double b, double r, int cad) {
    CreateFrame f(engine);
    const int id = f.takeId();
    auto point = std::make_unique<Point>(a, b, r, cad, id, f.curveStyle(), origin);
    const CVec3 p(*point);
    f.registerEntity(std::move(point), cad);
    LogInfo("%s: new Point %i with values <%g , %g , %g> created from polar-coordinates [%g , %g , %g]", op, id, p.x,
            p.y, p.z, a, b, r);
    return id;
}

}  // namespace

int CMRISO13584::PNT_POLAR_ABSOLUTE(double a, double b, double r, int cad) {
    return polarPoint(*this, "PNT_POLAR_ABSOLUTE", CVec3(0, 0, 0), a, b, r, cad);
}

int CMRISO13584::PNT_POLAR_RELATIVE(int pointId, double a, double b, double r, int cad) {
    const Point* source = CreateFrame(*this).findAs<Point>(pointId, TYPE_POINT);
    if (!source) {
        LogError("PNT_POLAR_RELATIVE: no point with identifier %i found in TDB", pointId);
        return 0;
    }
    return polarPoint(*this, "PNT_POLAR_RELATIVE", CVec3(*source), a, b, r, cad);
}

namespace {

// The crossing of two lines: on both segments, or (with a trace) the crossing of the infinite
// lines. Parallel or degenerate lines have no crossing: false.
bool crossingOfLines(const Line& a, const Line& b, int first, int second, CVec3& out) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CVec3 p(nan, nan, nan);
    const int code = a.IntersectLine(b, p);
    if (code != 1) LogError("PNT_INTERSECTION_2_ENT: entities %i <Line> and %i <Line> do not intersect", first, second);
    if (std::isnan(p.x)) return false;
    out = p;
    return true;
}

bool crossingOfArcs(const Circle_Arc& a, const Circle_Arc& b, int first, int second, CVec3& out) {
    CVec3 s1, s2;
    switch (a.IntersectArc(b, s1, s2)) {
    case -1:
        LogError("PNT_INTERSECTION_2_ENT: circle arcs %i and %i don't lie on the same plane", first, second);
        return false;
    case 0: LogError("PNT_INTERSECTION_2_ENT: circle arcs %i and %i do not intersect", first, second); return false;
    case -2:
        LogError("PNT_INTERSECTION_2_ENT: CircleArcs %i and %i do not intersect within their parametric range", first,
                 second);
        return false;
    case 1: out = s1; return true;
    default: break;
    }
    const CVec3 c1 = a.Center(), c2 = b.Center();
    CVec3 n = a.Normal();
    if (!a.Sense()) n = -n;
    const CVec3 t = (c2 - c1) ^ n;
    out = (s1 - c1) * t >= 0 ? s1 : s2;
    return true;
}

bool crossingOfLineAndArc(const Line& line, const Circle_Arc& arc, const BasisPrimitiv& e1, const BasisPrimitiv& e2,
                          CVec3& out) {
    const CVec3 b = line.BeginPoint(), e = line.EndPoint(), c = arc.Center();
    const double r = arc.Radius();
    CVec3 s1, s2;
    const int code = arc.IntersectLine(b, e, s1, s2);
    if (code == -1 || code == 0) {
        LogError(code == -1 ? "PNT_INTERSECTION_2_ENT: entities %i <%s> and %i <%s> don't lie on the same plane"
                            : "PNT_INTERSECTION_2_ENT: entities %i <%s> and %i <%s> do not intersect",
                 e1.Id(), e1.TypeName(), e2.Id(), e2.TypeName());
        return false;
    }
    if (Distance(c, b) < r && Distance(c, e) < r) {
        LogError("PNT_INTERSECTION_2_ENT: Line %i does not intersect CircleArc %i", line.Id(), arc.Id());
        return false;
    }
    out = code == 1 || Distance(b, s2) > Distance(b, s1) ? s1 : s2;
    return true;
}

}  // namespace

int CMRISO13584::PNT_INTERSECTION_2_ENT(int first, int second, int cad) {
    CreateFrame f(*this);
    BasisPrimitiv* a = f.find(first);
    BasisPrimitiv* b = f.find(second);
    if (!a || !b) {
        LogError("PNT_INTERSECTION_2_ENT: unable to find specified source entities %i or %i in TDB", first, second);
        return 0;
    }
    auto curve = [](const BasisPrimitiv* e) { return e->Type() == TYPE_LINE || e->Type() == TYPE_CIRCLE_ARC; };
    if (!curve(a) || !curve(b)) {
        LogError("PNT_INTERSECTION_2_ENT: intersection of entities %i <%s> and %i <%s> not implemented", first,
                 a->TypeName(), second, b->TypeName());
        return 0;
    }
    CVec3 p;
    bool found;
    if (a->Type() == TYPE_LINE && b->Type() == TYPE_LINE)
        found = crossingOfLines(static_cast<Line&>(*a), static_cast<Line&>(*b), first, second, p);
    else if (a->Type() == TYPE_CIRCLE_ARC && b->Type() == TYPE_CIRCLE_ARC)
        found = crossingOfArcs(static_cast<Circle_Arc&>(*a), static_cast<Circle_Arc&>(*b), first, second, p);
    else if (a->Type() == TYPE_LINE)
        found = crossingOfLineAndArc(static_cast<Line&>(*a), static_cast<Circle_Arc&>(*b), *a, *b, p);
    else
        found = crossingOfLineAndArc(static_cast<Line&>(*b), static_cast<Circle_Arc&>(*a), *a, *b, p);
    if (!found) return 0;
    const int id = f.takeId();
    f.registerEntity(std::make_unique<Point>(p.x, p.y, p.z, cad, id, f.curveStyle()), cad);
    LogInfo(
        "PNT_INTERSECTION_2_ENT: new Point %i with values <%g , %g , %g> by intersecting of %i <%s> and %i <%s> "
        "created",
        id, p.x, p.y, p.z, first, a->TypeName(), second, b->TypeName());
    return id;
}
