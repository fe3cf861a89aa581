// A node of an entity database's group tree: its own entities (newest first) and its child groups
// (in the order added). Every walk visits the own entities first, then the child groups.
#pragma once
#include <deque>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "BasisPrimitiv.h"
#include "Bound.h"
#include "CMat4.h"
#include "MRISOExport.h"

class MRISO_API ObjectGroup {
public:
    ObjectGroup(int id, const char* name);
    virtual ~ObjectGroup();
    ObjectGroup(const ObjectGroup&) = delete;
    ObjectGroup& operator=(const ObjectGroup&) = delete;

    int Id() const { return m_id; }
    const char* Name() const { return m_name ? m_name->c_str() : nullptr; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool on) { m_visible = on; }
    CMat4& Placement() { return m_placement; }
    const CMat4& Placement() const { return m_placement; }

    void addEntity(std::unique_ptr<BasisPrimitiv> entity);
    void addGroup(std::unique_ptr<ObjectGroup> group);
    // Takes the entity out of this subtree and hands it to the caller (null when not here).
    std::unique_ptr<BasisPrimitiv> detachEntity(BasisPrimitiv* entity);
    // Takes the group out of the child list of whichever group of this subtree holds it.
    std::unique_ptr<ObjectGroup> removeGroup(ObjectGroup* group);

    int entityCount() const { return static_cast<int>(m_entities.size()); }
    int groupCount() const { return static_cast<int>(m_groups.size()); }
    BasisPrimitiv* entityAt(int index) const;
    ObjectGroup* groupAt(int index) const;
    int totalEntityCount() const;
    int blockCount() const;
    bool containsGroup(const ObjectGroup* group) const;  // this group or one below it

    BasisPrimitiv* findEntity(int id) const;
    ObjectGroup* findGroup(int id);
    ObjectGroup* groupOfEntity(int id);
    BasisPrimitiv* nextEntity(int id, bool& passed) const;

    void draw(bool restricted);
    void updateVertexPoints();
    // Every solid and CSG tree of the subtree draws its profile contours.
    void drawSldInf();
    // Every CSG tree of the subtree writes its node dump (and its meshes as debug files).
    void dumpCSGTrees(std::ostream& out);
    void countCSGWork();
    void evaluateCSG();
    void exportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement, bool all);
    void exportVRML(std::ostream& out, const CMat4& placement);
    int exportSTEP(std::ostream& out, const CMat4& placement, int lastId, std::vector<int>& items,
                   std::vector<int>& styledItems, bool all);
    // The shortest edge (SolidObject::ShortestEdgeSTEP) of the solids exportSTEP writes.
    double shortestEdgeSTEP(const CMat4& placement, double longerThan, bool all) const;
    // The exchange text of the group: flat (the records of the subtree) or as blocks, one per child
    // group and one for the own entities, into block files when the facade asks for a block table.
    // False when a block file could not be made.
    bool exportVEF(int cadSys, std::ostream& out, bool hierarchy, std::vector<std::string>& tempFiles);

    virtual int countSolids() const;
    virtual int maxBoolOperations() const;
    virtual Bound bound() const;

    // Visits every entity of the subtree: own entities first (newest first), then child groups.
    template <typename F>
    void forEachEntity(F&& f) const {
        for (const auto& e : m_entities) f(*e);
        for (const auto& g : m_groups) g->forEachEntity(f);
    }

private:
    std::deque<std::unique_ptr<BasisPrimitiv>> m_entities;
    std::vector<std::unique_ptr<ObjectGroup>> m_groups;
    // The own entities by identifier (of several with one identifier the oldest, the last of the
    // list), made at the first search of a group of more than a few and kept by addEntity and
    // detachEntity. An entity's identifier is given before it is added and stays while it is held.
    mutable std::unordered_map<int, BasisPrimitiv*> m_byId;
    mutable bool m_indexed = false;
    mutable bool m_sharedIds = false;  // two own entities had one identifier
    BasisPrimitiv* ownEntity(int id) const;
    void index(BasisPrimitiv* entity) const;
    void unindex(const BasisPrimitiv* entity);
    std::optional<std::string> m_name;
    int m_id;
    bool m_visible = true;
    CMat4 m_placement;
};

// The box of an entity where it lies, as the scene counts it: a solid's placed box, a CSG tree's
// box; the empty box for any other entity.
MRISO_API Bound EntityBound(const BasisPrimitiv& e);
