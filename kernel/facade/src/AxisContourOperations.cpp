// Axis, coordinate-system and contour operations of the facade.
#include <memory>

#include "Contur.h"
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "Point.h"
#include "ReferenceEntities.h"
#include "Surface.h"

using mriso::CreateFrame;

namespace {

// Lengths up to this value count as zero. A2P_3_PNT squares it where it tests a squared length, so
// both tests use the same limit.
constexpr double kDegenerate = 1e-10;

// Looks up a point, tracing "<op>: point %i not found in TDB" or "<op>: entity %i is no point".
const BasisPrimitiv* pointSource(const CreateFrame& f, const char* op, int id) {
    const BasisPrimitiv* e = f.find(id);
    if (!e) {
        LogError("%s: point %i not found in TDB", op, id);
        return nullptr;
    }
    if (e->Type() != TYPE_POINT) {
        LogError("%s: entity %i is no point", op, id);
        return nullptr;
    }
    return e;
}

// The lookups of A2P_3_PNT: a missing entity and one of another type give the same text.
const BasisPrimitiv* systemPoint(const CreateFrame& f, const char* role, int id) {
    const BasisPrimitiv* e = f.find(id);
    if (e && e->Type() == TYPE_POINT) return e;
    LogError("A2P_3_PNT: %s point %i not found in TDB", role, id);
    return nullptr;
}

// The message box, noted for the host that judges the model.
void showContourError(CMRISO13584& engine, const char* text) {
    engine.BuildNotesOf().Message(text);
    meru::ui::messageBox(text, "Error", meru::ui::Kind::Error);
}

}  // namespace

// The axis starts at point1 and its direction is the difference of the two points, passed on
// without scaling to unit length: (1,0,0) and (1,0,5) give the base (1,0,0) and the direction
// (0,0,5). Both points must be in the construction database even when cad sends the axis to the
// other one. 0 means that nothing was registered.
int CMRISO13584::A1P_2_PNT(int point1, int point2, int cad) {
    if (!CurrentPart() || !CurrentPart()->m_tdb) return 0;
    CreateFrame f(*this);
    const BasisPrimitiv* p1 = pointSource(f, "A1P_2_PNT", point1);
    if (!p1) return 0;
    const BasisPrimitiv* p2 = pointSource(f, "A1P_2_PNT", point2);
    if (!p2) return 0;
    const CVec3 b = p1->BeginPoint();
    const CVec3 d = p2->BeginPoint() - b;
    // Written as a negated "greater than" so that a NaN length is refused too; a plain "less or
    // equal" would let it through.
    if (!(d.Length() > kDegenerate)) {
        LogError("A1P_2_PNT: points %i and %i are equal; no axis direction", point1, point2);
        return 0;
    }
    // nextId() only reads the counter, and registerAfter() takes the same number once the axis is
    // built. Nothing between the two may create another entity, or the id inside the axis and the
    // counter would drift apart.
    const int id = f.nextId();
    f.registerAfter(std::make_unique<SAxis>(b.x, b.y, b.z, d.x, d.y, d.z, cad, id, f.curveStyle()), cad);
    LogInfo("A1P_2_PNT: new SingleAxis %i created (using %i <Point> and %i <Point>)", id, point1, point2);
    return id;
}

int CMRISO13584::A1P_GEN(int point, int direction, int cad) {
    if (!CurrentPart() || !CurrentPart()->m_tdb) return 0;
    CreateFrame f(*this);
    const BasisPrimitiv* p = pointSource(f, "A1P_GEN", point);
    if (!p) return 0;
    const BasisPrimitiv* e = f.find(direction);
    if (!e) {
        LogError("A1P_GEN: direction %i not found in TDB", direction);
        return 0;
    }
    // The type code and the cast must both agree; a mismatch in either leaves null, so one message
    // serves both cases.
    const auto* dir = e->Type() == TYPE_DIRECTION ? dynamic_cast<const Direction*>(e) : nullptr;
    if (!dir) {
        LogError("A1P_GEN: entity %i is no direction", direction);
        return 0;
    }
    const CVec3 b = p->BeginPoint();
    const CVec3 d = dir->Components();
    const int id = f.nextId();
    f.registerAfter(std::make_unique<SAxis>(b.x, b.y, b.z, d.x, d.y, d.z, cad, id, f.curveStyle()), cad);
    LogInfo("A1P_GEN: new SingleAxis %i from %i <Point> and %i <Direction> created", id, point, direction);
    return id;
}

// Builds a right-angled system from three points: z runs from the centre to the axis point, x
// points towards the reference point as far as that is perpendicular to z, and y follows from
// both. The reference point therefore need not lie at a right angle to the axis, only off it.
int CMRISO13584::A2P_3_PNT(int centre, int axisPoint, int refPoint, int cad) {
    if (!CurrentPart() || !CurrentPart()->m_tdb) return 0;
    CreateFrame f(*this);
    const BasisPrimitiv* c = systemPoint(f, "center", centre);
    if (!c) return 0;
    const BasisPrimitiv* a = systemPoint(f, "axis", axisPoint);
    if (!a) return 0;
    const BasisPrimitiv* r = systemPoint(f, "reference", refPoint);
    if (!r) return 0;
    const CVec3 o = c->BeginPoint();
    const CVec3 z = a->BeginPoint() - o;
    const CVec3 ref = r->BeginPoint() - o;
    const double zz = z * z;
    // Must come before the projection below, which divides by zz.
    if (!(zz > kDegenerate * kDegenerate)) {
        LogError("A2P_3_PNT: axis point %i lies on the center point %i", axisPoint, centre);
        return 0;
    }
    // Takes away the part of ref that runs along z. With z = (0,0,2) and ref = (3,0,4), ref * z is
    // 8 and zz is 4, so z * 2 = (0,0,4) is subtracted and x becomes (3,0,0). A reference point on
    // the axis leaves nothing, which the next test refuses.
    const CVec3 x = ref - z * ((ref * z) / zz);
    if (!(x.Length() > kDegenerate)) {
        LogError("A2P_3_PNT: reference point %i lies on the axis through %i and %i", refPoint, centre, axisPoint);
        return 0;
    }
    // The cross product in this order gives a right-handed system; z ^ x for the values above is
    // (0,6,0). Swapping the operands would flip y.
    const CVec3 y = z ^ x;
    const int id = f.nextId();
    auto system =
        std::make_unique<System>(o.x, o.y, o.z, x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z, cad, id, f.curveStyle());
    // The trace reads the axes back from the finished entity, so it has to run before std::move
    // empties the pointer.
    const System& s = *system;
    LogInfo(
        "A2P_3_PNT: new System %i with origin <%g , %g , %g>, x-axis <%g , %g , %g>, y-axis <%g , %g , %g>, "
        "z-axis <%g , %g , %g> (using points %i, %i and %i) created",
        id, s.BeginX(), s.BeginY(), s.BeginZ(), s.XDirectionX(), s.XDirectionY(), s.XDirectionZ(), s.YDirectionX(),
        s.YDirectionY(), s.YDirectionZ(), s.ZDirectionX(), s.ZDirectionY(), s.ZDirectionZ(), centre, axisPoint,
        refPoint);
    f.registerAfter(std::move(system), cad);
    return id;
}

// Reports through two channels, and a caller has to look at both. A contur that stays open is
// still registered and its id returned, with LastConturOk false; one that is not planar gives 0
// and is dropped.
int CMRISO13584::CTR_GEN(int count, int* ids, int cad, bool reorder) {
    LastConturOk(true);
    if (!CurrentPart() || !CurrentPart()->m_tdb) return 0;
    if (count < 0 || (count > 0 && !ids)) {
        LogError("CTR_GEN: invalid list of %i entities", count);
        LastConturOk(false);
        return 0;
    }
    CreateFrame f(*this);
    for (int i = 0; i < count; ++i) CheckConturSegment(ids[i], f.part().m_tdb.get());
    // Takes the id at once, unlike the axis and surface operations, so a contur refused further
    // down leaves a gap in the numbering.
    const int id = f.takeId();
    auto contur = std::make_unique<Contur>(cad, id, f.curveStyle());
    for (int i = 0; i < count; ++i) contur->InsertSegment(ids[i], *f.part().m_tdb);
    if (reorder) contur->SortSegments();
    if (!contur->IsClosed()) {
        LogWarning("CTR_GEN: contur %i is not closed", id);
        // An open contur gets one attempt at closing its gaps; only when the second test fails too
        // are the flag cleared and the user told.
        contur->SnapSegmentEnds();
        if (!contur->IsClosed()) {
            LastConturOk(false);
            showContourError(*this, "Contour not closed");
        }
    }
    if (!contur->IsPlanar()) {
        LogError("CTR_GEN: contur %i is not planar", id);
        LastConturOk(false);
        showContourError(*this, "Contour is not planar");
        return 0;
    }
    f.registerEntity(std::move(contur), cad);
    LogInfo("CTR_GEN: new Contur %i created", id);
    return id;
}

int CMRISO13584::APS_GEN(int outer, int count, int* inner, int cad) {
    if (!CurrentPart() || !CurrentPart()->m_tdb) return 0;
    CreateFrame f(*this);
    BasisPrimitiv* o = f.findAs<BasisPrimitiv>(outer, TYPE_CONTUR);
    if (!o) {
        LogError("APS_GEN: contur %i not found in TDB", outer);
        return 0;
    }
    if (count < 0 || (count > 0 && !inner)) {
        LogError("APS_GEN: invalid list of %i inner conturs", count);
        return 0;
    }
    // Read this early because the trace lines in the loop already name the surface. An inner
    // contur that is not found returns before registerAfter(), and the number then goes to the
    // next entity.
    const int id = f.nextId();
    std::vector<BasisPrimitiv*> holes;
    for (int i = 0; i < count; ++i) {
        BasisPrimitiv* h = f.findAs<BasisPrimitiv>(inner[i], TYPE_CONTUR);
        if (!h) {
            LogError("APS_GEN: contur %i not found in TDB", inner[i]);
            return 0;
        }
        holes.push_back(h);
        LogInfo("APS_GEN: surface entity %i: including inner contur %i", id, inner[i]);
    }
    f.registerAfter(std::make_unique<Surface>(o, holes, cad, id, f.part().m_fillAreaStyle), cad);
    LogInfo("APS_GEN: new Surface %i from outer-contur %i and %i inner-contur(s) created", id, outer, count);
    return id;
}
