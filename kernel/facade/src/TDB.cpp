/*
 * Keeps a part's entities in a tree of groups under one root, which owns them, and passes most
 * queries and exports on to that root. Beside the tree, m_openGroups lists the open groups by raw
 * pointer, the newest at the front and the root at the end. New entities and groups go into the
 * current group. Whatever takes a group out of the tree must therefore also strike it from that
 * list, as removeGroup does.
 */
#include "TDB.h"

#include <algorithm>

#include "CMRISO13584.h"
#include "Diagnostics.h"

// The root takes the first group number, so m_nextGroupId must be initialised before m_root.
TDB::TDB() : m_root(std::make_unique<ObjectGroup>(m_nextGroupId++, nullptr)) { m_openGroups.push_back(m_root.get()); }

TDB::~TDB() = default;

void TDB::addEntity(std::unique_ptr<BasisPrimitiv> entity) {
    if (ObjectGroup* g = currentGroup()) g->addEntity(std::move(entity));
}

std::unique_ptr<BasisPrimitiv> TDB::detachEntity(BasisPrimitiv* entity) { return m_root->detachEntity(entity); }

BasisPrimitiv* TDB::findEntity(int id) const { return m_root->findEntity(id); }

ObjectGroup* TDB::findGroup(int id) const { return m_root->findGroup(id); }

bool TDB::groupMembers(int id, std::vector<int>& ids) const {
    const ObjectGroup* g = findGroup(id);
    if (!g) return false;
    // Only direct members are listed, entities before sub-groups, and they are appended to
    // whatever ids already holds.
    for (int i = 0; i < g->entityCount(); ++i) ids.push_back(g->entityAt(i)->Id());
    for (int i = 0; i < g->groupCount(); ++i) ids.push_back(g->groupAt(i)->Id());
    return true;
}

ObjectGroup* TDB::groupOfEntity(int id) const { return m_root->groupOfEntity(id); }

int TDB::groupIdOfEntity(const BasisPrimitiv* entity) const {
    const ObjectGroup* g = entity ? groupOfEntity(entity->Id()) : nullptr;
    return g ? g->Id() : 0;
}

BasisPrimitiv* TDB::nextEntity(int id, ObjectGroup* start) const {
    if (!start) return nullptr;
    bool passed = false;
    return start->nextEntity(id, passed);
}

int TDB::createGroup(const char* name) {
    const int id = m_nextGroupId++;
    auto group = std::make_unique<ObjectGroup>(id, name);
    ObjectGroup* raw = group.get();
    // The group is hung into the tree before it is opened; the other way round, currentGroup()
    // could already answer the new group itself.
    currentGroup()->addGroup(std::move(group));
    m_openGroups.insert(m_openGroups.begin(), raw);
    return id;
}

int TDB::closeGroup() {
    // The root stays open for good, and 0 says that there was nothing to close.
    if (m_openGroups.empty() || m_openGroups.front() == m_root.get()) return 0;
    const int id = m_openGroups.front()->Id();
    m_openGroups.erase(m_openGroups.begin());
    return id;
}

bool TDB::isGroupClosed(const ObjectGroup* group) const {
    return std::find(m_openGroups.begin(), m_openGroups.end(), group) == m_openGroups.end();
}

bool TDB::holdsOpenGroup(const ObjectGroup* group) const {
    return std::any_of(m_openGroups.begin(), m_openGroups.end(),
                       [group](const ObjectGroup* open) { return group->containsGroup(open); });
}

std::unique_ptr<ObjectGroup> TDB::removeGroup(ObjectGroup* group) {
    // A group taken out of the tree can no longer be open.
    std::erase_if(m_openGroups, [&](ObjectGroup* g) { return group->containsGroup(g); });
    return m_root->removeGroup(group);
}

void TDB::changeEntityOwner(int id, ObjectGroup* target) {
    if (BasisPrimitiv* entity = findEntity(id)) {
        target->addEntity(detachEntity(entity));
        return;
    }
    ObjectGroup* group = findGroup(id);
    // The lines below dereference group, so they rely on FatalError not returning.
    if (!group) FatalError("changeEntityOwner: entity %i not found in TDB", id);
    // Moving goes through removeGroup, which closes every open group in the subtree. The current
    // group would be lost that way, so such a move is refused.
    if (group->containsGroup(currentGroup())) {
        LogWarning("changeEntityOwner: group %i contains the current open group", group->Id());
        return;
    }
    // A group put beneath itself would form a ring that the root no longer reaches.
    if (group->containsGroup(target)) {
        LogWarning("changeEntityOwner: group %i cannot move into its own subtree (group %i)", group->Id(),
                   target->Id());
        return;
    }
    target->addGroup(removeGroup(group));
}

void TDB::makeGroupCurrent(int id) {
    ObjectGroup* group = findGroup(id);
    if (!group) FatalError("makeGroupCurrent: group %i not found in TDB", id);
    // A group that is already open keeps its place in the list and is not brought to the front.
    if (!isGroupClosed(group)) {
        LogWarning("makeGroupCurrent: group %i is already opened", id);
        return;
    }
    m_openGroups.insert(m_openGroups.begin(), group);
}

int TDB::entityCount() const { return m_root->totalEntityCount(); }

int TDB::groupEntityCount(int groupId) const {
    const ObjectGroup* g = findGroup(groupId);
    return g ? g->entityCount() : 0;
}

BasisPrimitiv* TDB::findEntityInGroup(int groupId, int id) const {
    const ObjectGroup* g = findGroup(groupId);
    return g ? g->findEntity(id) : nullptr;
}

void TDB::draw() { m_root->draw(true); }
void TDB::updateVertexPoints() { m_root->updateVertexPoints(); }
void TDB::countCSGWork() { m_root->countCSGWork(); }

void TDB::evaluateCSG() {
    // After an abort the result is marked invalid and the tree is not evaluated.
    if (theISOEngine && theISOEngine->CSGAborted()) {
        theISOEngine->CSGValid(false);
        return;
    }
    m_root->evaluateCSG();
}

Bound TDB::bound() const { return m_root->bound(); }

void TDB::exportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement, bool all) {
    m_root->exportSAT(bodies, records, placement, all);
}

void TDB::exportVRML(std::ostream& out, const CMat4& placement) { m_root->exportVRML(out, placement); }

int TDB::exportSTEP(std::ostream& out, const CMat4& placement, int lastId, std::vector<int>& items,
                    std::vector<int>& styledItems, bool all) {
    return m_root->exportSTEP(out, placement, lastId, items, styledItems, all);
}
