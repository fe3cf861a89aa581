// An entity database: a tree of groups under a root group (id 10000) and a stack of open groups,
// the current one first. Used twice per part: the construction database and the CAD database.
#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "MRISOExport.h"
#include "ObjectGroup.h"
#include "SegmentSource.h"

class MRISO_API TDB : public mriso::SegmentSource {
public:
    static constexpr int kRootGroupId = 10000;

    TDB();
    ~TDB();
    TDB(const TDB&) = delete;
    TDB& operator=(const TDB&) = delete;

    // Inserts at the front of the current open group's entity list.
    void addEntity(std::unique_ptr<BasisPrimitiv> entity);
    std::unique_ptr<BasisPrimitiv> detachEntity(BasisPrimitiv* entity);
    BasisPrimitiv* findEntity(int id) const override;
    bool groupMembers(int id, std::vector<int>& ids) const override;
    ObjectGroup* findGroup(int id) const;
    ObjectGroup* groupOfEntity(int id) const;
    int groupIdOfEntity(const BasisPrimitiv* entity) const;
    BasisPrimitiv* nextEntity(int id, ObjectGroup* start) const;
    int createGroup(const char* name);
    // Closes the current open group; 0 when only the root is open.
    int closeGroup();
    bool isGroupClosed(const ObjectGroup* group) const;
    // Whether the group or a group below it is on the open-group stack.
    bool holdsOpenGroup(const ObjectGroup* group) const;
    std::unique_ptr<ObjectGroup> removeGroup(ObjectGroup* group);
    void changeEntityOwner(int id, ObjectGroup* target);
    void makeGroupCurrent(int id);
    ObjectGroup* currentGroup() const { return m_openGroups.empty() ? nullptr : m_openGroups.front(); }
    int nextGroupId() const { return m_nextGroupId; }

    int entityCount() const;
    int groupEntityCount(int groupId) const;
    BasisPrimitiv* findEntityInGroup(int groupId, int id) const;
    ObjectGroup* rootGroup() const { return m_root.get(); }

    void draw();
    void updateVertexPoints();
    void drawSldInf() { m_root->drawSldInf(); }
    void dumpCSGTrees(std::ostream& out) { m_root->dumpCSGTrees(out); }
    void countCSGWork();
    void evaluateCSG();
    Bound bound() const;
    void exportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement, bool all);
    void exportVRML(std::ostream& out, const CMat4& placement);
    int exportSTEP(std::ostream& out, const CMat4& placement, int lastId, std::vector<int>& items,
                   std::vector<int>& styledItems, bool all);
    double shortestEdgeSTEP(const CMat4& placement, double longerThan, bool all) const {
        return m_root->shortestEdgeSTEP(placement, longerThan, all);
    }
    // Counts the solids for the union records, then lets the root group write itself.
    bool exportVEF(int cadSys, std::ostream& out, bool hierarchy, std::vector<std::string>& tempFiles);

private:
    std::vector<ObjectGroup*> m_openGroups;  // current first
    int m_nextGroupId = kRootGroupId;
    std::unique_ptr<ObjectGroup> m_root;
};
