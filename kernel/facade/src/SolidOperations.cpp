// Solid operations of the facade: primitive solids, sweeps of planar surfaces, Booleans, and the
// distance of two points.
#include <cmath>
#include <cstring>

#include "CBRepHolePolygon.h"
#include "CBRepSimpleSolid.h"
#include "CSG_Tree.h"
#include "CStyleSurface.h"
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "ObjectGroup.h"
#include "Point.h"
#include "Primitives.h"
#include "Surface.h"

using mriso::CreateFrame;

namespace {

// Both a current part and its m_tdb must exist before a CreateFrame is made or m_tdb is
// dereferenced here. An operation that finds either missing returns its zero value without a
// trace.
bool hasConstructionDatabase(const CMRISO13584& e) { return e.CurrentPart() && e.CurrentPart()->m_tdb; }

// The source of the given type, or null after the operation's trace for a missing id or an entity
// of another type.
template <class T>
const T* source(const CreateFrame& f, int id, int type, const std::string& missing, const std::string& wrongType) {
    const BasisPrimitiv* e = f.find(id);
    if (!e) {
        // The message serves as the format string, with the id as its one argument, so every text
        // handed in must hold exactly one %i.
        LogError(missing.c_str(), id);
        return nullptr;
    }
    // The type tag and the C++ class must both match. An entity with the right tag but another
    // class ends up null too and is traced as the wrong type, so callers can use the pointer
    // without a further check.
    const T* t = e->Type() == type ? dynamic_cast<const T*>(e) : nullptr;
    if (!t) LogError(wrongType.c_str(), id);
    return t;
}

// Registers a swept solid, or traces the operation's failure when the sweep was refused.
int registerSweep(CreateFrame& f, const char* op, std::unique_ptr<CBRepSimpleSolid> solid, int cad) {
    // Refused() has to be asked while this function still owns the solid. A refused one is
    // destroyed on return and never registered, and the caller gets 0.
    if (solid->Refused()) {
        LogError("%s: unable to create new extrusion solid", op);
        return 0;
    }
    return f.registerAfter(std::move(solid), cad);
}

}  // namespace

namespace {

int solidStyle(CreateFrame& f) { return f.part().m_fillAreaStyle; }

// Registers a primitive solid and traces its creation.
template <class T, class... Args>
int makePrimitive(CreateFrame& f, int cad, Args&&... args) {
    // Every primitive class used here must accept cad, the new id and the part's fill area style,
    // in this order, after the arguments of its own shape.
    return f.registerAfter(std::make_unique<T>(std::forward<Args>(args)..., cad, f.nextId(), solidStyle(f)), cad);
}

}  // namespace

int CMRISO13584::SPH_GEN(double radius, int point, int cad) {
    if (!hasConstructionDatabase(*this)) return 0;
    CreateFrame f(*this);
    const auto* p =
        source<Point>(f, point, TYPE_POINT, "SPH_GEN: point %i not found in TDB", "SPH_GEN: entity %i is no point");
    // No trace is needed here, since source() has already written the one that fits the case.
    if (!p) return 0;
    const CVec3 c = p->BeginPoint();
    const int slices = getslices_rotation();
    // The one rotation slice count serves for both subdivision arguments of the sphere.
    const int id = makePrimitive<Sphere>(f, cad, c.x, c.y, c.z, radius, slices, slices);
    LogInfo("SPH_GEN: new Sphere %i at <%g , %g , %g> with radius %g created", id, c.x, c.y, c.z, radius);
    return id;
}

int CMRISO13584::CYL_GEN(double radius, double height, int axis, int cad) {
    if (!hasConstructionDatabase(*this)) return 0;
    CreateFrame f(*this);
    const auto* a = source<SAxis>(f, axis, TYPE_SAXIS, "CYL_GEN: single axis %i not found in TDB",
                                  "CYL_GEN: entity %i is no single axis");
    if (!a) return 0;
    const int slices = getslices_rotation();
    // The axis goes in as six numbers, location before direction, followed by radius and height.
    // CYL_GEN takes the two sizes in the same order.
    const int id = makePrimitive<Cylinder>(f, cad, a->LocationX(), a->LocationY(), a->LocationZ(), a->AxisX(),
                                           a->AxisY(), a->AxisZ(), radius, height, slices, slices);
    LogInfo("CYL_GEN: new Cylinder %i with height %g, radius %g and axis %i created", id, height, radius, axis);
    return id;
}

int CMRISO13584::CON_GEN(double angle, double height, double topRadius, int axis, int cad) {
    // Written as a negated range so that NaN is refused as well, because every comparison with NaN
    // is false. The limits 0 and 90 pass, while -1 or 90.5 return 0 without a trace.
    if (!(angle >= 0 && angle <= 90)) return 0;
    if (!hasConstructionDatabase(*this)) return 0;
    CreateFrame f(*this);
    const auto* a = source<SAxis>(f, axis, TYPE_SAXIS, "CON_GEN: single axis %i not found in TDB",
                                  "CON_GEN: entity %i is no single axis");
    if (!a) return 0;
    const int slices = getslices_rotation();
    const int id = makePrimitive<Conus>(f, cad, a->LocationX(), a->LocationY(), a->LocationZ(), a->AxisX(), a->AxisY(),
                                        a->AxisZ(), angle, height, topRadius, slices, slices);
    LogInfo("CON_GEN: new Conus %i with angle %g and height %g created", id, angle, height);
    return id;
}

int CMRISO13584::BLK_GEN(double width, double height, double depth, int system, int cad) {
    if (!hasConstructionDatabase(*this)) return 0;
    CreateFrame f(*this);
    const auto* s = source<System>(f, system, TYPE_SYSTEM, "BLK_GEN: system %i not found in TDB",
                                   "BLK_GEN: system %i not found in TDB");
    if (!s) return 0;
    // The block takes its position and orientation from the system as twelve numbers: the origin,
    // then the x, y and z directions. The three sizes follow them.
    const CVec3 o = s->Origin(), x = s->XDirection(), y = s->YDirection(), z = s->ZDirection();
    const int id =
        makePrimitive<Block>(f, cad, o.x, o.y, o.z, x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z, width, height, depth);
    LogInfo("BLK_GEN: new Block %i of width %g, height %g and depth %g created", id, width, height, depth);
    return id;
}

int CMRISO13584::SLD_EXTRUSION(int surface, int direction, double depth, int cad) {
    if (!hasConstructionDatabase(*this)) return 0;
    CreateFrame f(*this);
    const std::string op = "SLD_EXTRUSION: ";
    // The joined messages are temporaries that live until the end of this full expression, which
    // is long enough for source() to use their c_str().
    const auto* s =
        source<Surface>(f, surface, TYPE_SURFACE, op + "surface %i not found in TDB", op + "entity %i is no surface");
    if (!s) return 0;
    const auto* d = source<Direction>(f, direction, TYPE_DIRECTION, op + "direction %i not found in TDB",
                                      op + "entity %i is no direction");
    if (!d) return 0;
    // The profile is built on a raw pointer into this object, so it is kept in a local declared
    // before the profile. Locals are destroyed in reverse order, which makes the profile go first.
    const auto placed = s->Placed();
    CBRepHolePolygon profile(placed.get());
    const int id = registerSweep(
        f, "SLD_EXTRUSION", std::make_unique<CBRepSimpleSolid>(&profile, *d, depth, cad, f.nextId(), true, true), cad);
    // A refused sweep has been traced by registerSweep, so the creation line is written only for a
    // real id.
    if (id)
        LogInfo("SLD_EXTRUSION: new ExtrusionSolid %i width depth %g from %i <Surface> and %i <Direction> created", id,
                depth, surface, direction);
    return id;
}

namespace {

// SLD_REVOLUTION and SLD_THREAD: the thread carries a named property.
int revolve(CMRISO13584& engine, const char* name, int surface, double angle, int axis, int cad,
            const std::string* property) {
    // The name given by the caller only prefixes the traces. What makes a thread differ is the
    // property pointer: null for a revolution, non-null for a thread even when its text is empty.
    if (!hasConstructionDatabase(engine)) return 0;
    CreateFrame f(engine);
    const std::string op = std::string(name) + ": ";
    const auto* s =
        source<Surface>(f, surface, TYPE_SURFACE, op + "surface %i not found in TDB", op + "entity %i is not surface");
    if (!s) return 0;
    const auto* a =
        source<SAxis>(f, axis, TYPE_SAXIS, op + "single axis %i not found in TDB", op + "entity %i is no single axis");
    if (!a) return 0;
    // Exceeding a full turn only warns, and the angle goes on unchanged. With 400 or -400 the line
    // is written, with exactly 360 it is not.
    if (std::fabs(angle) > 360) LogWarning("%s: angle %g greater than 360 degrees", name, angle);
    const auto placed = s->Placed();
    CBRepHolePolygon profile(placed.get());
    auto solid = std::make_unique<CBRepSimpleSolid>(&profile, *a, angle, cad, f.nextId(), true, true);
    // The property is set before the solid is moved into registerSweep. A refused solid is passed
    // over, so the part does not collect a property that no solid refers to.
    if (property && !solid->Refused()) {
        // The part owns the property and the solid gets only a raw pointer. The list holds
        // unique_ptrs, so the property stays at its address when the list grows.
        f.part().m_properties.push_back(std::make_unique<CPropSurface>(property->c_str()));
        solid->SetProperty(f.part().m_properties.back().get());
    }
    const int id = registerSweep(f, name, std::move(solid), cad);
    if (id)
        LogInfo("%s: new Revolution Solid %i from %i <Surface> with angle %g around %i <SingleAxis> created", name, id,
                surface, angle, axis);
    return id;
}

}  // namespace

int CMRISO13584::SLD_REVOLUTION(int surface, double angle, int axis, int cad) {
    return revolve(*this, "SLD_REVOLUTION", surface, angle, axis, cad, nullptr);
}

int CMRISO13584::SLD_THREAD(int surface, double angle, int axis, int textLength, char* text, int cad) {
    // The text need not be null-terminated: strnlen stops at textLength or at the first null
    // character, whichever comes first. "M8x1" with length 2 gives "M8", and "M8" with length 10
    // also gives "M8". Testing for a positive length first keeps a negative one from turning into
    // a huge size_t.
    const std::string name =
        text && textLength > 0 ? std::string(text, strnlen(text, static_cast<size_t>(textLength))) : std::string();
    return revolve(*this, "SLD_THREAD", surface, angle, axis, cad, &name);
}

namespace {

const char* booleanName(int kind) {
    switch (kind) {
    case 0: return "INTERSECTION";
    case 1: return "DIFFERENCE";
    // Any kind other than 0 and 1 is named UNION. The name is for the trace only;
    // CSG_Tree::Combine receives the number itself.
    default: return "UNION";
    }
}

}  // namespace

namespace {

// An operand id names an entity of the construction database, or a group whose entities are joined
// by unions, two at a time from the first, into one tree.
BasisPrimitiv* booleanOperand(CMRISO13584& engine, int id) {
    // No check is made here, because BOOL_SLD has tested for the part and its m_tdb before it asks
    // for operands.
    TDB& tdb = *engine.CurrentPart()->m_tdb;
    // Entities are looked up before groups, so an id that names both stands for the entity.
    if (BasisPrimitiv* e = tdb.findEntity(id)) return e;
    const ObjectGroup* group = tdb.findGroup(id);
    if (!group) return nullptr;
    // The ids are gathered before the first union, because each BOOL_SLD registers a new entity
    // and the group should not be walked while that happens.
    std::vector<int> ids;
    group->forEachEntity([&](const BasisPrimitiv& e) { ids.push_back(e.Id()); });
    if (ids.empty()) return nullptr;
    // With the ids 5, 6, 7, the first pass joins 5 and 6 into, say, 20 and leaves 20, 7; the
    // second joins 20 and 7. A group of n entities takes n - 1 unions, and a single entity is
    // returned as it is.
    while (ids.size() > 1) {
        const int joined = engine.BOOL_SLD(ids[0], ids[1], 0, 2);
        if (!joined) return nullptr;
        ids.erase(ids.begin());
        ids[0] = joined;
    }
    return tdb.findEntity(ids[0]);
}

}  // namespace

int CMRISO13584::BOOL_SLD(int first, int second, int cad, int kind) {
    if (!hasConstructionDatabase(*this)) return 0;
    // Both operands are resolved before this call opens its CreateFrame. A group operand calls
    // BOOL_SLD again, and that inner call has then finished with its own frame.
    BasisPrimitiv* a = booleanOperand(*this, first);
    BasisPrimitiv* b = booleanOperand(*this, second);
    if (!a || !b) {
        LogError("BOOL_SLD: solid entities %i or %i not found in TDB", first, second);
        return 0;
    }
    CreateFrame f(*this);
    auto tree = CSG_Tree::Combine(kind, *a, *b, cad, f.nextId(), f.part().m_fillAreaStyle);
    // The move in the next statement empties the unique_ptr but leaves the tree at its address, so
    // this reference still reaches it for DumpTrees().
    const CSG_Tree& made = *tree;
    const int id = f.registerAfter(std::move(tree), cad);
    // The ids are those the caller passed, whereas the type names come from the resolved operands.
    // For a group the line shows the group's id with the type of the tree it was joined into.
    LogInfo("BOOL_SLD: new CsgTree %i = %s( %i <%s>, %i <%s> )", id, booleanName(kind), first, a->TypeName(), second,
            b->TypeName());
    made.DumpTrees();
    return id;
}

// The kind codes are fixed by these three wrappers: 0 intersects, 1 subtracts, 2 unites. Operand
// order is passed on unchanged.
int CMRISO13584::UNION_SLD(int first, int second, int cad) { return BOOL_SLD(first, second, cad, 2); }

int CMRISO13584::INTERSECTION_SLD(int first, int second, int cad) { return BOOL_SLD(first, second, cad, 0); }

int CMRISO13584::DIFFERENCE_SLD(int first, int second, int cad) { return BOOL_SLD(first, second, cad, 1); }

// The result 0.0 also stands for a missing database or point, so only the trace tells a failed
// lookup from two points that coincide.
double CMRISO13584::DISTANCE_2_PNT(int point1, int point2) {
    if (!hasConstructionDatabase(*this)) return 0.0;
    CreateFrame f(*this);
    const BasisPrimitiv* p[2] = {f.findAs<Point>(point1, TYPE_POINT), f.findAs<Point>(point2, TYPE_POINT)};
    // Kept in step with p, so that the loop can name the id that failed. The loop stops at the
    // first bad one, and a second bad id is not traced.
    const int ids[2] = {point1, point2};
    for (int i = 0; i < 2; ++i) {
        if (!p[i]) {
            LogError("DISTANCE_2_PNT: entity %i not found in TDB or is no point", ids[i]);
            return 0.0;
        }
    }
    const double d = Distance(p[0]->BeginPoint(), p[1]->BeginPoint());
    LogInfo("DISTANCE_2_PNT: distance between %i <Point> and %i <Point> is %g", point1, point2, d);
    return d;
}
