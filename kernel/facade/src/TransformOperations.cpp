// Moving, rotating and mirroring entities and groups in place, and making transformed copies.
// A group id stands for every entity of the group and its sub-groups. The rotation matrices are
// computed as the OpenGL model-view stack would compute them, without needing a rendering context.
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "CMRISO13584.h"
#include "CMat4.h"
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "GLMatrix.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "ReferenceEntities.h"
#include "TDB.h"

namespace {

// Compared with the squared length of an axis, so the shortest axis accepted is about 0.0032 long.
constexpr double kMinAxisSquare = 0.00001;
constexpr double kMinShiftLength = 0.001;
constexpr double kZeroDirection = 1e-10;

// The entities an id stands for: the entity itself, else every entity of the group and its
// sub-groups (own entities first); bare solid bases are left out. Empty when the id names neither.
std::vector<BasisPrimitiv*> targetsOf(const TDB& tdb, int id, const char* groupTrace) {
    std::vector<BasisPrimitiv*> targets;
    auto add = [&](BasisPrimitiv& e) {
        if (e.Type() != TYPE_SOLID) targets.push_back(&e);
    };
    // An entity id takes precedence over a group id. The type filter applies to both, so the id of
    // a bare solid base gives an empty list, as an unknown id does.
    if (BasisPrimitiv* e = tdb.findEntity(id)) {
        add(*e);
    } else if (ObjectGroup* g = tdb.findGroup(id)) {
        LogInfo(groupTrace, id);
        g->forEachEntity(add);
    }
    return targets;
}

bool hasTDB(const CMRISO13584& engine) { return engine.CurrentPart() && engine.CurrentPart()->m_tdb; }

// The reference system with its origin moved to the pivot, and its inverse.
struct Pivot {
    CMat4 r, rInverse;
};

Pivot pivotFrame(const CMat4& refSystem, const CVec3& pivot) {
    Pivot p{refSystem, {}};
    // The fourth column holds the translation. Overwriting it keeps the directions of the
    // reference system, and the inverse has to be taken only after all three values are set.
    p.r.setM(pivot.x, 0, 3);
    p.r.setM(pivot.y, 1, 3);
    p.r.setM(pivot.z, 2, 3);
    p.rInverse = p.r.inverse();
    return p;
}

// R · rotations · R⁻¹, each rotation right-multiplied in the order given.
CMat4 rotationAbout(const Pivot& p, const std::vector<std::array<double, 4>>& rotations) {
    double columns[16];
    mriso::GLMatrix m;
    // Read from right to left, a point is taken into the pivot's frame, rotated there and brought
    // back, which leaves the pivot where it is. With an unrotated reference system, pivot (10, 0,
    // 0) and 90 degrees about z, the point (11, 0, 0) becomes (1, 0, 0), then (0, 1, 0), and ends
    // at (10, 1, 0).
    p.r.Copy(columns);
    m.multiply(columns);
    for (const auto& r : rotations) m.rotate(r[0], r[1], r[2], r[3]);
    p.rInverse.Copy(columns);
    m.multiply(columns);
    return m.toCMat4();
}

BasisPrimitiv* findTyped(const CMRISO13584& engine, int id, int type) {
    // Callers must have passed hasTDB() first, since neither the part nor its m_tdb is tested
    // here.
    BasisPrimitiv* e = engine.CurrentPart()->m_tdb->findEntity(id);
    return e && e->Type() == type ? e : nullptr;
}

// Applies the operation to every entity the id stands for.
void transformTargets(const std::vector<BasisPrimitiv*>& targets, const std::function<void(BasisPrimitiv&)>& op) {
    for (BasisPrimitiv* e : targets) op(*e);
}

}  // namespace

// ---- In place ----

void CMRISO13584::SHIFT_DISPLACEMENT_ENT(int id, double dx, double dy, double dz) {
    if (!hasTDB(*this)) return;
    shiftTargets(targetsOf(*CurrentPart()->m_tdb, id, "SHIFT_DISPLACEMENT_ENT: shifting all entities of group %i"), dx,
                 dy, dz);
}

void CMRISO13584::shiftTargets(const std::vector<BasisPrimitiv*>& targets, double dx, double dy, double dz) {
    transformTargets(targets, [&](BasisPrimitiv& e) {
        e.Move_ENT(dx, dy, dz);
        LogInfo("SHIFT_DISPLACEMENT_ENT: entity %i <%s> shifted by <%g , %g , %g>", e.Id(), e.TypeName(), dx, dy, dz);
    });
}

void CMRISO13584::MIRROR_ENT(int id, int line) {
    if (!hasTDB(*this)) return;
    const BasisPrimitiv* l = findTyped(*this, line, TYPE_LINE);
    if (!l) {
        LogError("MIRROR_ENT: line %i not found in TDB", line);
        return;
    }
    mirrorTargets(targetsOf(*CurrentPart()->m_tdb, id, "MIRROR_ENT: mirroring all entities of group %i"), *l);
}

void CMRISO13584::mirrorTargets(const std::vector<BasisPrimitiv*>& targets, const BasisPrimitiv& line) {
    // The end points are held by value before the loop, so all targets are mirrored at the same
    // line even if the line itself is among them.
    const CVec3 a = line.BeginPoint(), b = line.EndPoint();
    transformTargets(targets, [&](BasisPrimitiv& e) {
        e.Mirror_ENT(a.x, a.y, a.z, b.x, b.y, b.z);
        LogInfo("MIRROR_ENT: entity %i <%s> mirrored at line %i", e.Id(), e.TypeName(), line.Id());
    });
}

void CMRISO13584::ROTATE_ENT(int id, int point, double angle1, double angle2, double angle3) {
    if (!hasTDB(*this)) return;
    const BasisPrimitiv* p = findTyped(*this, point, TYPE_POINT);
    if (!p) {
        LogError("ROTATE_ENT: point %i not found in TDB", point);
        return;
    }
    rotateTargets(targetsOf(*CurrentPart()->m_tdb, id, "ROTATE_ENT: rotating all entities of group %i"), *p, angle1,
                  angle2, angle3);
}

void CMRISO13584::rotateTargets(const std::vector<BasisPrimitiv*>& targets, const BasisPrimitiv& point, double angle1,
                                double angle2, double angle3) {
    // Because the factors are right-multiplied, a point meets them in reverse: first angle1 about
    // z, then angle2 about x, then angle3 about y, all axes of the reference system. The matrix is
    // finished before any entity moves, so the pivot stays fixed even when the point is itself a
    // target.
    const CMat4 m = rotationAbout(pivotFrame(RefSystem(), point.BeginPoint()),
                                  {{angle3, 0, 1, 0}, {angle2, 1, 0, 0}, {angle1, 0, 0, 1}});
    transformTargets(targets, [&](BasisPrimitiv& e) {
        e.Transform(m);
        LogInfo("ROTATE_ENT: entity %i <%s> rotated using angles <%g , %g , %g> around %i <Point>", e.Id(),
                e.TypeName(), angle1, angle2, angle3, point.Id());
    });
}

void CMRISO13584::AXISROTATE_ENT(int id, int point, double ax, double ay, double az, double angle) {
    if (!hasTDB(*this)) return;
    const double square = ax * ax + ay * ay + az * az;
    // A too short axis, or one with a NaN component, ends the call without a trace and before the
    // point is looked up. (0, 0, 0.003) has the square 0.000009 and is refused; (0, 0, 0.004) with
    // 0.000016 passes.
    if (!(square > kMinAxisSquare)) return;
    const double length = std::sqrt(square);
    const BasisPrimitiv* p = findTyped(*this, point, TYPE_POINT);
    if (!p) {
        LogError("AXISROTATE_ENT: point %i not found in TDB", point);
        return;
    }
    // Dividing by the length gives a unit axis: (0, 3, 4) turns into (0, 0.6, 0.8).
    const CMat4 m =
        rotationAbout(pivotFrame(RefSystem(), p->BeginPoint()), {{angle, ax / length, ay / length, az / length}});
    transformTargets(targetsOf(*CurrentPart()->m_tdb, id, "AXISROTATE_ENT: rotating all entities of group %i"),
                     [&](BasisPrimitiv& e) {
                         e.Transform(m);
                         LogInfo(
                             "AXISROTATE_ENT: entity %i <%s> rotated around axis <%g, <%g, %g> using angle %g "
                             "around %i <Point>",
                             e.Id(), e.TypeName(), ax, ay, az, angle, point);
                     });
}

// ---- Copies ----

int CMRISO13584::DUP_ENT(int id, int cad) { return duplicate(id, cad, nullptr); }

// Returns the id of the copied entity, or that of a new group when the id names a group, and 0 on
// failure. If copies is given, it receives raw pointers to the new entities, which lets the DUP_
// operations transform exactly those and leave the originals alone.
int CMRISO13584::duplicate(int id, int cad, std::vector<BasisPrimitiv*>* copies) {
    if (!hasTDB(*this)) return 0;
    Part& part = *CurrentPart();
    TDB& tdb = *part.m_tdb;
    mriso::CreateFrame frame(*this);
    auto copyOf = [&](const BasisPrimitiv& e) {
        std::unique_ptr<BasisPrimitiv> copy(e.clone());
        // The clone needs an id of its own before it is registered, or two entities would answer
        // to the same one.
        copy->SetId(part.takeEntityId());
        LogInfo("DUP_ENT: new entity %i <%s> created (by copying entity %i)", copy->Id(), copy->TypeName(), e.Id());
        if (copies) copies->push_back(copy.get());
        return copy;
    };
    if (const BasisPrimitiv* e = tdb.findEntity(id)) {
        auto copy = copyOf(*e);
        const int copyId = copy->Id();
        frame.registerEntity(std::move(copy), cad);
        return copyId;
    }
    const ObjectGroup* group = tdb.findGroup(id);
    if (!group) {
        LogError("DUP_ENT: entity %i not found in TDB", id);
        return 0;
    }
    LogInfo("DUP_ENT: copying all entities of group %i", id);
    // All copies are made before the new group exists. That group may be created inside the source
    // group if the latter is open, and the walk must not run into it. The copies of nested
    // sub-groups end up side by side in the one new group.
    std::vector<std::unique_ptr<BasisPrimitiv>> made;
    group->forEachEntity([&](const BasisPrimitiv& e) {
        if (e.Type() != TYPE_SOLID) made.push_back(copyOf(e));
    });
    // The copies are registered between CREATE_GROUP and CLOSE_GROUP so that they land in the new
    // group; closing it afterwards ends its time as the current one.
    const int groupId = CREATE_GROUP();
    for (auto& copy : made) {
        LogInfo("DUP_ENT: adding entity %i <%s> to group %i", copy->Id(), copy->TypeName(), groupId);
        frame.registerEntity(std::move(copy), cad);
    }
    CLOSE_GROUP();
    return groupId;
}

int CMRISO13584::DUP_MIRROR_ENT(int id, int line, int cad) {
    if (!hasTDB(*this)) return 0;
    // The line is looked up before anything is copied, so a wrong line id leaves no stray
    // duplicate behind.
    const BasisPrimitiv* l = findTyped(*this, line, TYPE_LINE);
    if (!l) {
        LogError("DUP_MIRROR_ENT: line %i not found in TDB", line);
        return 0;
    }
    std::vector<BasisPrimitiv*> copies;
    const int copy = duplicate(id, cad, &copies);
    if (copy) mirrorTargets(copies, *l);
    return copy;
}

int CMRISO13584::DUP_ROTATE_ENT(int id, int point, double angle1, double angle2, double angle3, int cad) {
    if (!hasTDB(*this)) return 0;
    const BasisPrimitiv* p = findTyped(*this, point, TYPE_POINT);
    if (!p) {
        LogError("DUP_ROTATE_ENT: point %i not found in TDB", point);
        return 0;
    }
    std::vector<BasisPrimitiv*> copies;
    const int copy = duplicate(id, cad, &copies);
    if (copy) rotateTargets(copies, *p, angle1, angle2, angle3);
    return copy;
}

int CMRISO13584::DUP_SHIFT_DISPLACEMENT_ENT(int id, double dx, double dy, double dz, int cad) {
    std::vector<BasisPrimitiv*> copies;
    // The test for a part and its m_tdb is left to duplicate(), which returns 0 without them; the
    // shift is then skipped.
    const int copy = duplicate(id, cad, &copies);
    if (copy) shiftTargets(copies, dx, dy, dz);
    return copy;
}

int CMRISO13584::DUP_SHIFT_DIR_ENT(int id, int direction, double length, int cad) {
    if (!hasTDB(*this)) return 0;
    const auto* d = dynamic_cast<const Direction*>(findTyped(*this, direction, TYPE_DIRECTION));
    CVec3 v = d ? d->Components() : CVec3();
    // A direction of almost no length is refused because it is normalised further down, which
    // would divide by that length.
    if (!d || !(v.Length() > kZeroDirection)) {
        LogError("DUP_SHIFT_DIR_ENT: entity %i not in TDB or is no Direction", direction);
        return 0;
    }
    // The limit 0.001 itself passes. Smaller and negative lengths and NaN are refused, still
    // before any copy is made.
    if (!(length >= kMinShiftLength)) {
        LogError("DUP_SHIFT_DIR_ENT: SHRLEN of value %f is not allowed", length);
        return 0;
    }
    std::vector<BasisPrimitiv*> copies;
    const int copy = duplicate(id, cad, &copies);
    if (!copy) {
        LogError("DUP_SHIFT_DIR_ENT: unable to duplicate entity %i", id);
        return 0;
    }
    // Only the direction's orientation counts, since its own length is replaced: components (0, 3,
    // 4) with length 10 give a shift of (0, 6, 8).
    v.Normalize();
    v *= length;
    shiftTargets(copies, v.x, v.y, v.z);
    return copy;
}
