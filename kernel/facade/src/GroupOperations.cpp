// Group and set operations of the facade on the current part's databases.
#include <GL/gl.h>

#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "Part.h"

namespace {

// Moves one entity of the construction database into the CAD database's open set.
// The holder is the group (or an ancestor of the group) that holds the entity.
void moveToCAD(Part& part, ObjectGroup& holder, BasisPrimitiv* entity) {
    const int id = entity->Id();
    const char* typeName = entity->TypeName();
    part.m_cad->addEntity(holder.detachEntity(entity));
    LogInfo("FIX_ENT: entity %i <%s> fixed (moved to CAD)", id, typeName);
}

// Fixes a closed group by walking its own lists: its entities go to the CAD set, its child groups
// are fixed the same way, and the emptied group leaves the construction database. A child group
// that is still open stays (with its parent) where it is.
void fixGroup(Part& part, ObjectGroup* group) {
    TDB& tdb = *part.m_tdb;
    if (!tdb.isGroupClosed(group)) {
        LogError("FIX_ENT: group %i is not closed", group->Id());
        return;
    }
    LogInfo("FIX_ENT: fixing all entities of group %i", group->Id());
    while (BasisPrimitiv* entity = group->entityAt(0)) moveToCAD(part, *group, entity);
    for (int i = 0; i < group->groupCount();) {
        ObjectGroup* child = group->groupAt(i);
        fixGroup(part, child);
        if (group->groupAt(i) == child) ++i;  // the child stayed
    }
    if (group->entityCount() == 0 && group->groupCount() == 0) tdb.removeGroup(group);
}

// Ids in lists handed to the group operations: 0 is what a failed operation returned and is
// passed on by parts programs after a degenerate profile; it is skipped.
bool skipNullId(const char* operation, int id) {
    if (id != 0) return false;
    LogWarning("%s: id 0 in the list skipped", operation);
    return true;
}

}  // namespace

void CMRISO13584::FIX_ENT(int count, int* ids) {
    if (!ids) return;
    for (int i = 0; i < count; ++i)
        if (!skipNullId("FIX_ENT", ids[i])) fixEntity(ids[i]);
}

void CMRISO13584::fixEntity(int id) {
    Part& part = *CurrentPart();
    TDB& tdb = *part.m_tdb;
    if (BasisPrimitiv* entity = tdb.findEntity(id)) {
        moveToCAD(part, *tdb.rootGroup(), entity);
        return;
    }
    if (ObjectGroup* group = tdb.findGroup(id)) {
        if (group == tdb.rootGroup()) {
            LogError("FIX_ENT: group %i is not closed", id);
            return;
        }
        fixGroup(part, group);
        return;
    }
    LogError("FIX_ENT: entity %i not found in TDB", id);
}

void CMRISO13584::REMOVE_ENT(int id) {
    TDB& tdb = *CurrentPart()->m_tdb;
    glGetError();
    BasisPrimitiv* entity = tdb.findEntity(id);
    if (entity) tdb.detachEntity(entity);  // destroyed here
    LogInfo("REMOVE_ENT: removing entity %i (%lX)", id,
            static_cast<unsigned long>(reinterpret_cast<uintptr_t>(entity)));
}

void CMRISO13584::CLOSE_GROUP() {
    const int id = CurrentPart()->m_tdb->closeGroup();
    if (id == 0) {
        LogWarning("CLOSE_GRP: attempt to close root group");
        return;
    }
    LogUnindent();
    LogInfo("CLOSE_GRP: group %i closed", id);
}

int CMRISO13584::CREATE_GROUP() {
    const int id = CurrentPart()->m_tdb->createGroup(nullptr);
    LogInfo("CREATE_GRP: new Group %i created", id);
    LogIndent();
    return id;
}

int CMRISO13584::GATHER_ENT_GRP(int count, int* ids) {
    TDB& tdb = *CurrentPart()->m_tdb;
    const int id = CREATE_GROUP();
    ObjectGroup* group = tdb.currentGroup();
    CLOSE_GROUP();
    for (int i = 0; ids && i < count; ++i)
        if (!skipNullId("GATHER_ENT_GRP", ids[i])) tdb.changeEntityOwner(ids[i], group);
    LogInfo("GATHER_ENT_GRP: gather entities to new group %i", id);
    return id;
}

void CMRISO13584::ADD_ENT_GRP(int groupId, int id) {
    TDB& tdb = *CurrentPart()->m_tdb;
    ObjectGroup* group = tdb.findGroup(groupId);
    if (!group) FatalError("ADD_ENT_GRP: group %i not found in TDB", groupId);
    if (skipNullId("ADD_ENT_GRP", id)) return;
    LogInfo("ADD_ENT_GRP: adding entity %i to group %i", id, groupId);
    tdb.changeEntityOwner(id, group);
}

void CMRISO13584::REMOVE_ENT_GRP(int id) {
    TDB& tdb = *CurrentPart()->m_tdb;
    if (skipNullId("REMOVE_ENT_GRP", id)) return;
    LogInfo("REMOVE_ENT_GRP: removing entity %i from its group", id);
    tdb.changeEntityOwner(id, tdb.currentGroup());
}

void CMRISO13584::REOPEN_GRP(int groupId) {
    CurrentPart()->m_tdb->makeGroupCurrent(groupId);
    LogInfo("REOPEN_GRP: group %i reopened", groupId);
    LogIndent();
}

void CMRISO13584::OPEN_SET(int, char* name) {
    const int id = CurrentPart()->m_cad->createGroup(name);
    LogInfo("OPEN_SET: set \"%s\" (%i) opened", name ? name : "", id);
}

void CMRISO13584::CLOSE_SET() {
    const int id = CurrentPart()->m_cad->closeGroup();
    if (id == 0) {
        LogWarning("CLOSE_SET: attempt to close the CAD root set");
        return;
    }
    LogInfo("CLOSE_SET: set %i closed", id);
}

void CMRISO13584::InspectGroup() {
    // Walks the construction tree; no other effect.
    bool passed = false;
    CurrentPart()->m_tdb->rootGroup()->nextEntity(-1, passed);
}

int CMRISO13584::Group(BasisPrimitiv* entity) { return CurrentPart()->groupIdOfEntity(entity); }
