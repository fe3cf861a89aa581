// Copies of construction entities and groups into the CAD database (the construction database
// keeps its own).
#include <memory>

#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "ObjectGroup.h"
#include "Part.h"

namespace {

// The copy gets the id of its source, so the same number finds the entity in both databases.
std::unique_ptr<BasisPrimitiv> cloneWithId(const BasisPrimitiv& entity) {
    std::unique_ptr<BasisPrimitiv> copy(entity.clone());
    copy->SetId(entity.Id());
    return copy;
}

}  // namespace

// Looks for an entity first and for a group only if there is none. A group is taken apart: its
// members are copied one by one under their own ids, and no group is created here. Nested groups
// come back through this method, so each of them must be closed as well.
void CMRISO13584::CopyEntity(int id) {
    Part& part = *CurrentPart();
    TDB& tdb = *part.m_tdb;
    if (BasisPrimitiv* entity = tdb.findEntity(id)) {
        part.m_cad->addEntity(cloneWithId(*entity));
        LogInfo("CopyEntity: entity %i <%s> fixed (copied to CAD)", id, entity->TypeName());
        return;
    }
    ObjectGroup* group = tdb.findGroup(id);
    if (!group) {
        LogError("CopyEntity: entity %i not found in TDB", id);
        return;
    }
    if (!tdb.isGroupClosed(group)) {
        LogError("CopyEntity: group %i is not closed", id);
        return;
    }
    LogInfo(
        "\xC2\xB4"
        "CopyEntity: fixing all entities of group %i",
        id);
    std::vector<int> ids;
    for (int i = 0; i < group->entityCount(); ++i)
        if (group->entityAt(i)->Visible()) ids.push_back(group->entityAt(i)->Id());
    for (int i = 0; i < group->groupCount(); ++i) ids.push_back(group->groupAt(i)->Id());
    for (int each : ids) CopyEntity(each);
}

void CMRISO13584::CopyGroup(int group) { CopyGroupN(group); }

// Keeps the group as a group, under a new id in the CAD database, and returns that id, or 0 if the
// source is missing.
int CMRISO13584::CopyGroupN(int group) {
    Part& part = *CurrentPart();
    ObjectGroup* source = part.m_tdb->findGroup(group);
    if (!source) return 0;
    const int id = part.m_cad->createGroup(nullptr);
    CopyToGroup(part.m_cad->findGroup(id), source);
    part.m_cad->closeGroup();
    return id;
}

void CMRISO13584::CopyToGroup(ObjectGroup* target, BasisPrimitiv* entity) {
    if (target && entity) target->addEntity(cloneWithId(*entity));
}

// Nested groups are flattened: their visible entities go into the same target.
void CMRISO13584::CopyToGroup(ObjectGroup* target, ObjectGroup* source) {
    if (!target || !source) return;
    for (int i = 0; i < source->entityCount(); ++i)
        if (source->entityAt(i)->Visible()) CopyToGroup(target, source->entityAt(i));
    for (int i = 0; i < source->groupCount(); ++i)
        if (source->groupAt(i)->Visible()) CopyToGroup(target, source->groupAt(i));
    // Has to stay last. The nested calls set the placement of this same target too, and the
    // outermost group must win.
    target->Placement() = source->Placement();
}
