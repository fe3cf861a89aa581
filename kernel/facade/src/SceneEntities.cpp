// Scene services of the facade on the current part's construction database: visibility of
// entities and groups, deleting groups, group placements and transforms of entities and groups.
#include <cinttypes>
#include <cstdint>

#include "CMRISO13584.h"
#include "CMat4.h"
#include "CSG_Tree.h"
#include "Diagnostics.h"
#include "Part.h"
#include "SolidObject.h"

namespace {

TDB& constructionDB(const CMRISO13584& engine) { return *engine.CurrentPart()->m_tdb; }

void setEntityVisible(const CMRISO13584& engine, int id, bool visible, const char* operation) {
    if (BasisPrimitiv* e = constructionDB(engine).findEntity(id))
        e->SetVisible(visible);
    else
        LogError("%s: entity %i not found in TDB", operation, id);
}

void setGroupVisible(const CMRISO13584& engine, int id, bool visible, const char* operation) {
    if (ObjectGroup* g = constructionDB(engine).findGroup(id))
        g->SetVisible(visible);
    else
        LogError("%s: group %i not found in TDB", operation, id);
}

// The group's own entities in list order (each named on the debugger output), then its child
// groups the same way.
void transformGroup(ObjectGroup& group, const CMat4& m) {
    for (int i = 0; i < group.entityCount(); ++i) {
        BasisPrimitiv* e = group.entityAt(i);
        e->Transform(m);
        DebugOutput("%" PRIXPTR "\n", reinterpret_cast<uintptr_t>(e));
    }
    for (int i = 0; i < group.groupCount(); ++i) transformGroup(*group.groupAt(i), m);
}

}  // namespace

void CMRISO13584::ShowEntity(int id) { setEntityVisible(*this, id, true, "ShowEntity"); }

void CMRISO13584::HideEntity(int id) { setEntityVisible(*this, id, false, "HideEntity"); }

void CMRISO13584::ShowGroup(int id) { setGroupVisible(*this, id, true, "ShowGroup"); }

void CMRISO13584::HideGroup(int id) { setGroupVisible(*this, id, false, "HideGroup"); }

void CMRISO13584::DeleteGroup(int id) {
    TDB& tdb = constructionDB(*this);
    ObjectGroup* group = tdb.findGroup(id);
    if (!group) {
        LogError("DeleteGroup: group %i not found in TDB", id);
        return;
    }
    // The open-group stack points into the tree: an open group (the root among them) stays.
    if (tdb.holdsOpenGroup(group)) {
        LogError("DeleteGroup: group %i is open", id);
        return;
    }
    tdb.removeGroup(group);
}

void CMRISO13584::SetGroupTransform(int id, const CMat4& m) {
    if (ObjectGroup* group = constructionDB(*this).findGroup(id)) group->Placement() = m;
}

void CMRISO13584::Transform(int id, const CMat4& m) {
    TDB& tdb = constructionDB(*this);
    ObjectGroup* group = tdb.findGroup(id);
    BasisPrimitiv* entity = tdb.findEntity(id);
    if (entity && !group)
        entity->Transform(m);
    else if (group)
        transformGroup(*group, m);
}

CMat4 CMRISO13584::Transformation(int id) {
    CMat4 m;
    m.identity();
    const BasisPrimitiv* e = constructionDB(*this).findEntity(id);
    if (!e)
        LogError("Transformation: entity %i not found in TDB", id);
    else if (dynamic_cast<const SolidObject*>(e) || dynamic_cast<const CSG_Tree*>(e))
        m = CMat4(e->PlacementArray());
    else
        LogError("Transformation: entity %i has wrong type", id);
    return m;
}
