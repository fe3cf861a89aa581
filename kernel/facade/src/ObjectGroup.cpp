/*
 * Keeps a tree of groups, each owning its entities and subgroups, and runs searches, drawing, CSG
 * evaluation and export over it. New entities go to the front of the list, so index 0 is the
 * newest, while a look-up by identifier yields the oldest match of a group. Larger groups answer
 * look-ups from an index that is built on first need and from then on has to follow each addition
 * and removal.
 */
#include "ObjectGroup.h"

#include <GL/gl.h>

#include <algorithm>
#include <limits>

#include "CBRepSolid.h"
#include "CMRISO13584.h"
#include "CSG_Tree.h"
#include "ExportReport.h"

namespace {

// Groups of up to this many own entities are searched along their list, larger ones by an index.
constexpr std::size_t kScannedEntities = 16;

// CSG trees count as solids here. The count also steers the separators of the exchange text, so a
// solid type missing from this list would make it too low.
bool isSolidType(int type) {
    switch (type) {
    case TYPE_SPHERE:
    case TYPE_CYLINDER:
    case TYPE_BLOCK:
    case TYPE_CONUS:
    case TYPE_BREP_SOLID:
    case TYPE_BREP_SIMPLE_SOLID:
    case TYPE_BREP_COMPOSED_SOLID:
    case TYPE_CSG_TREE: return true;
    default: return false;
    }
}

}  // namespace

ObjectGroup::ObjectGroup(int id, const char* name) : m_id(id) {
    if (name) m_name = name;
    m_placement.identity();
}

ObjectGroup::~ObjectGroup() = default;

void ObjectGroup::addEntity(std::unique_ptr<BasisPrimitiv> entity) {
    // Indexed while the pointer still owns the entity; after the move below get() would give null.
    if (m_indexed) index(entity.get());
    m_entities.push_front(std::move(entity));
}

void ObjectGroup::addGroup(std::unique_ptr<ObjectGroup> group) { m_groups.push_back(std::move(group)); }

std::unique_ptr<BasisPrimitiv> ObjectGroup::detachEntity(BasisPrimitiv* entity) {
    auto it = std::find_if(m_entities.begin(), m_entities.end(), [&](const auto& e) { return e.get() == entity; });
    if (it != m_entities.end()) {
        std::unique_ptr<BasisPrimitiv> taken = std::move(*it);
        // The slot is null after the move and has to go before unindex runs, because unindex may
        // call Id() on the elements of the list.
        m_entities.erase(it);
        if (m_indexed) unindex(taken.get());
        return taken;
    }
    for (auto& g : m_groups)
        if (auto taken = g->detachEntity(entity)) return taken;
    return nullptr;
}

// Takes the group out with its whole subtree. Only subgroups are compared, so asking a group to
// remove itself gives null.
std::unique_ptr<ObjectGroup> ObjectGroup::removeGroup(ObjectGroup* group) {
    auto it = std::find_if(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g.get() == group; });
    if (it != m_groups.end()) {
        std::unique_ptr<ObjectGroup> taken = std::move(*it);
        m_groups.erase(it);
        return taken;
    }
    for (auto& g : m_groups)
        if (auto taken = g->removeGroup(group)) return taken;
    return nullptr;
}

BasisPrimitiv* ObjectGroup::entityAt(int index) const {
    return index >= 0 && index < entityCount() ? m_entities[index].get() : nullptr;
}

ObjectGroup* ObjectGroup::groupAt(int index) const {
    return index >= 0 && index < groupCount() ? m_groups[index].get() : nullptr;
}

int ObjectGroup::totalEntityCount() const {
    int n = entityCount();
    for (const auto& g : m_groups) n += g->totalEntityCount();
    return n;
}

// One block per direct subgroup and one for the group's own entities if it has some: 3 subgroups
// and 5 entities give 4, as exportVEF writes them in its block form.
int ObjectGroup::blockCount() const { return groupCount() + (m_entities.empty() ? 0 : 1); }

bool ObjectGroup::containsGroup(const ObjectGroup* group) const {
    if (group == this) return true;
    return std::any_of(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g->containsGroup(group); });
}

BasisPrimitiv* ObjectGroup::ownEntity(int id) const {
    // Of several with the identifier the last of the list (the oldest) is found.
    if (m_entities.size() <= kScannedEntities) {
        auto last = std::find_if(m_entities.rbegin(), m_entities.rend(), [id](const auto& e) { return e->Id() == id; });
        return last == m_entities.rend() ? nullptr : last->get();
    }
    if (!m_indexed) {
        m_byId.reserve(m_entities.size());
        // Filled from the oldest on, because emplace keeps the first entry: if A and the newer B
        // share identifier 7, A is met first and stays, as in the scan above. The key is the Id()
        // of this moment, so an identifier must not change afterwards.
        for (auto it = m_entities.rbegin(); it != m_entities.rend(); ++it) index(it->get());
        m_indexed = true;
    }
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

void ObjectGroup::index(BasisPrimitiv* entity) const {
    // An older one of the identifier stays.
    if (!m_byId.emplace(entity->Id(), entity).second) m_sharedIds = true;
}

void ObjectGroup::unindex(const BasisPrimitiv* entity) {
    const int id = entity->Id();
    auto at = m_byId.find(id);
    if (at == m_byId.end() || at->second != entity) return;  // an older one of the identifier stays
    // While no identifier has been met twice there is no other entity to look for, and the search
    // through the list is spared.
    if (!m_sharedIds) {
        m_byId.erase(at);
        return;
    }
    // The next oldest of the identifier, if any, takes its place.
    auto older = std::find_if(m_entities.rbegin(), m_entities.rend(), [id](const auto& e) { return e->Id() == id; });
    if (older == m_entities.rend())
        m_byId.erase(at);
    else
        at->second = older->get();
}

BasisPrimitiv* ObjectGroup::findEntity(int id) const {
    if (BasisPrimitiv* found = ownEntity(id)) return found;
    for (const auto& g : m_groups)
        if (BasisPrimitiv* e = g->findEntity(id)) return e;
    return nullptr;
}

ObjectGroup* ObjectGroup::findGroup(int id) {
    if (m_id == id) return this;
    for (auto& g : m_groups)
        if (ObjectGroup* found = g->findGroup(id)) return found;
    return nullptr;
}

// Looks in the same order as findEntity, so with a repeated identifier it names the group from
// which that one takes its entity.
ObjectGroup* ObjectGroup::groupOfEntity(int id) {
    for (const auto& e : m_entities)
        if (e->Id() == id) return this;
    for (auto& g : m_groups)
        if (ObjectGroup* found = g->groupOfEntity(id)) return found;
    return nullptr;
}

// Returns the first entity after the one with the identifier; passed carries the hit across group
// borders. With entities 9 and 4, id 9 gives 4, and id 4 leaves passed true, so the first entity
// of the next non-empty group follows. A group's identifier gives the first entity in or after it.
// Null with passed still false means that the identifier was not met.
BasisPrimitiv* ObjectGroup::nextEntity(int id, bool& passed) const {
    if (m_id == id) passed = true;
    for (const auto& e : m_entities) {
        if (passed) return e.get();
        if (e->Id() == id) passed = true;
    }
    for (const auto& g : m_groups)
        if (BasisPrimitiv* e = g->nextEntity(id, passed)) return e;
    return nullptr;
}

void ObjectGroup::draw(bool restricted) {
    glPushName(1);
    glPushName(5);
    glPushName(static_cast<GLuint>(m_id));
    glPushName(0);
    if (m_visible) {
        const int groupToDraw = theISOEngine ? theISOEngine->GroupToDraw() : -1;
        // -1 lifts the restriction; otherwise a restricted call draws own entities just in the
        // chosen group, yet still goes down into the subgroups to reach it.
        if (!restricted || groupToDraw == -1 || groupToDraw == m_id) {
            const bool vertexPoints = theISOEngine && theISOEngine->DrawVertexPoints();
            for (auto& e : m_entities) {
                if (e->Visible()) e->DrawDaten();
                if (vertexPoints) e->DrawVertexPoints();
            }
        }
        const bool childrenFree = restricted && groupToDraw == m_id;
        for (auto& g : m_groups) g->draw(!childrenFree);
    }
    // Popped even for an invisible group, so that the name stack is left as it was found.
    for (int i = 0; i < 4; ++i) glPopName();
}

void ObjectGroup::drawSldInf() {
    forEachEntity([](BasisPrimitiv& e) {
        if (auto* solid = dynamic_cast<SolidObject*>(&e))
            solid->drawSldInf();
        else if (auto* tree = dynamic_cast<CSG_Tree*>(&e))
            tree->drawSldInf();
    });
}

void ObjectGroup::dumpCSGTrees(std::ostream& out) {
    forEachEntity([&out](BasisPrimitiv& e) {
        if (auto* tree = dynamic_cast<CSG_Tree*>(&e)) tree->DumpPolyhedra(out);
    });
}

void ObjectGroup::updateVertexPoints() {
    forEachEntity([](BasisPrimitiv& e) { e.UpdateVertexPoints(); });
}

void ObjectGroup::countCSGWork() {
    forEachEntity([](BasisPrimitiv& e) { e.CountCSGWork(); });
}

void ObjectGroup::evaluateCSG() {
    // Asked before each entity and each subgroup, so that once an abort is raised the rest is
    // skipped and the result is marked invalid.
    auto aborted = [] {
        if (theISOEngine && theISOEngine->CSGAborted()) {
            theISOEngine->CSGValid(false);
            return true;
        }
        return false;
    };
    for (auto& e : m_entities)
        if (!aborted()) e->EvaluateCSG();
    for (auto& g : m_groups)
        if (!aborted()) g->evaluateCSG();
}

void ObjectGroup::exportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement, bool all) {
    forEachEntity([&](BasisPrimitiv& e) {
        if (!all && !e.Visible()) return;
        // Set before the export, so that whatever is reported during it can be tied to this
        // entity.
        mriso::exchange::CurrentReport().entity = e.Id();
        e.ExportSAT(bodies, records, placement);
    });
}

void ObjectGroup::exportVRML(std::ostream& out, const CMat4& placement) {
    forEachEntity([&](BasisPrimitiv& e) { e.ExportVRML(out, placement); });
}

int ObjectGroup::exportSTEP(std::ostream& out, const CMat4& placement, int lastId, std::vector<int>& items,
                            std::vector<int>& styledItems, bool all) {
    int running = lastId;
    for (auto& e : m_entities)
        if (all || e->Visible()) {
            mriso::exchange::CurrentReport().entity = e->Id();
            // Numbers run on from the value returned: with lastId 10 the first entity is passed
            // 11; if it is the only one and returns 20, a subgroup is passed 21 and its first
            // entity 22. Gaps do no harm, repeated numbers would.
            running = e->ExportSTEP(out, placement, running + 1, items, styledItems);
        }
    for (auto& g : m_groups) running = g->exportSTEP(out, placement, running + 1, items, styledItems, all);
    return running;
}

double ObjectGroup::shortestEdgeSTEP(const CMat4& placement, double longerThan, bool all) const {
    double shortest = std::numeric_limits<double>::infinity();
    for (const auto& e : m_entities)
        if (const auto* solid = dynamic_cast<const SolidObject*>(e.get()); solid && (all || e->Visible()))
            shortest = std::min(shortest, solid->ShortestEdgeSTEP(placement, longerThan));
    for (const auto& g : m_groups) shortest = std::min(shortest, g->shortestEdgeSTEP(placement, longerThan, all));
    return shortest;
}

int ObjectGroup::countSolids() const {
    int n = 0;
    forEachEntity([&](const BasisPrimitiv& e) { n += isSolidType(e.Type()) ? 1 : 0; });
    return n;
}

int ObjectGroup::maxBoolOperations() const {
    // A tree of two-operand operations over n primitives has 2n - 1 nodes.
    int most = 0;
    forEachEntity([&](const BasisPrimitiv& e) {
        // 7 nodes give 7 / 2 + 1 = 4, the number of primitives; without a tree the result is 0.
        if (const auto* tree = dynamic_cast<const CSG_Tree*>(&e)) most = std::max(most, tree->NodeCount() / 2 + 1);
    });
    return most;
}

Bound ObjectGroup::bound() const {
    // Solids and CSG trees count; other entities do not.
    Bound b;
    for (const auto& e : m_entities) b.Enclose(EntityBound(*e));
    for (const auto& g : m_groups) b.Enclose(g->bound());
    return b;
}

Bound EntityBound(const BasisPrimitiv& e) {
    if (const auto* solid = dynamic_cast<const SolidObject*>(&e)) return solid->PlacedBound();
    if (const auto* tree = dynamic_cast<const CSG_Tree*>(&e)) return tree->BoundingBox();
    return Bound();
}
