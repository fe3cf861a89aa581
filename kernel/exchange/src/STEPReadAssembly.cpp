// The reader's assembly pass: which solids the file delivers and where. Representations joined by
// a SHAPE_REPRESENTATION_RELATIONSHIP share one frame and form a group; a
// REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION places its first representation's group (the
// component) in its second's (the assembly) by an ITEM_DEFINED_TRANSFORMATION. Every solid of
// every group not placed in another is delivered as it stands, and every solid of a component at
// each of its placements, nested to any depth; a solid that no representation holds is delivered
// as it stands.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "CBRepSimpleSolid.h"
#include "STEPEntityCast.h"
#include "STEPReadGeometry.h"
#include "STEPReadParser.h"
#include "STEPReadProduct.h"
#include "STEPReadTopology.h"
#include "STEPReader.h"

namespace {

// A file places no more solids than this, nor more faces than the larger of kMostPlacedFaces and
// kPlacedFacesPerFace times its own: a few nested components used many times each would otherwise
// ask for more copies than memory holds.
constexpr std::size_t kMostPlacedSolids = 200000;
constexpr std::size_t kMostPlacedFaces = 200000;
constexpr std::size_t kPlacedFacesPerFace = 64;
// Assemblies nest no deeper than this.
constexpr int kDeepestNesting = 64;

// Records of surface models: a file of them and no solid is refused naming the first found.
constexpr const char* kSurfaceModels[] = {"SHELL_BASED_SURFACE_MODEL", "OPEN_SHELL", "FACE_BASED_SURFACE_MODEL",
                                          "FACETED_BREP"};

CMat4 unitTransform() {
    CMat4 m;
    m.identity();
    return m;
}

// The placement as a matrix: its axes as columns, its location as translation.
CMat4 placementTransform(const CSTEPAxis2Placement3D& p) {
    CBRepPoint x, y, z;
    p.PlacingFrame(x, y, z);
    const CBRepPoint L = p.Location();
    CMat4 m = unitTransform();
    const CBRepPoint* axes[3] = {&x, &y, &z};
    for (int c = 0; c < 3; ++c) {
        m.M(0, c) = axes[c]->X();
        m.M(1, c) = axes[c]->Y();
        m.M(2, c) = axes[c]->Z();
    }
    m.M(0, 3) = L.X();
    m.M(1, 3) = L.Y();
    m.M(2, 3) = L.Z();
    return m;
}

// The item-defined transformation maps the first placement onto the second; identity without one.
CMat4 useTransform(const CSTEPData& data, const CSTEPReprRelWithTrans& rel) {
    const auto* idt = data.GetAs<CSTEPItemDefinedTransformation>(rel.m_transformation);
    const auto* p1 = idt ? data.GetAs<CSTEPAxis2Placement3D>(idt->m_item1) : nullptr;
    const auto* p2 = idt ? data.GetAs<CSTEPAxis2Placement3D>(idt->m_item2) : nullptr;
    if (!p1 || !p2) return unitTransform();
    return Multiply(placementTransform(*p2), placementTransform(*p1).inverse());
}

struct ComponentUse {
    int component;  // group
    CMat4 transform;
};

struct FrameGroup {
    std::vector<CSTEPManifoldSolidBRep*> solids;
    std::vector<ComponentUse> uses;
    bool placed = false;  // used as a component of another group
};

class AssemblyGraph {
public:
    explicit AssemblyGraph(const CSTEPData& data) : m_data(data) {
        // One walk over the file's entities; the passes then take the few of each class, in
        // number order.
        std::vector<const CSTEPShapeRepresentation*> reps;
        std::vector<const CSTEPShapeReprRel*> joins;
        std::vector<const CSTEPReprRelWithTrans*> uses;
        std::size_t faces = 0;
        for (const auto& [n, e] : data.Entities()) {
            if (const auto* rep = STEPEntityAs<const CSTEPShapeRepresentation>(e)) {
                m_parent[n] = n;
                reps.push_back(rep);
            }
            if (const auto* srr = STEPEntityAs<const CSTEPShapeReprRel>(e)) joins.push_back(srr);
            if (const auto* rel = STEPEntityAs<const CSTEPReprRelWithTrans>(e)) uses.push_back(rel);
            if (const auto* shell = STEPEntityAs<const CSTEPClosedShell>(e)) faces += shell->m_faces.size();
            if (auto* msb = STEPEntityAs<CSTEPManifoldSolidBRep>(e)) m_solidRecords.push_back(msb);
        }
        for (const CSTEPShapeReprRel* srr : joins) join(srr->m_rep1, srr->m_rep2);
        for (const CSTEPShapeRepresentation* rep : reps) takeItems(*rep);
        for (const CSTEPReprRelWithTrans* rel : uses) takeUse(*rel);
        m_mostFaces = std::max(kMostPlacedFaces, kPlacedFacesPerFace * faces);
    }

    // Every solid at each of its placements, in the order of the groups and their uses.
    std::vector<STEPDelivery> Deliveries() {
        for (const auto& [group, g] : m_groups)
            if (!g.placed) deliver(group, unitTransform(), 0);
        // A group placed only by groups that are placed in it in turn is reached from no root.
        for (const auto& [group, g] : m_groups)
            if (!m_reached.count(group) && (!g.solids.empty() || !g.uses.empty()))
                throw STEPParseError(named(group) + ": placed only in assemblies placed in it");
        for (CSTEPManifoldSolidBRep* msb : m_solidRecords)
            if (!m_held.count(msb)) add(*msb, unitTransform());
        return std::move(m_deliveries);
    }

private:
    int find(int rep) {
        while (m_parent[rep] != rep) rep = m_parent[rep] = m_parent[m_parent[rep]];
        return rep;
    }
    bool isRep(int n) const { return m_parent.count(n) != 0; }
    std::string named(int rep) const { return "#" + std::to_string(rep) + " " + m_data.GetEntity(rep)->TypeName(); }
    void join(int a, int b) {
        if (!isRep(a) || !isRep(b)) return;
        const int ra = find(a), rb = find(b);
        if (ra != rb) m_parent[std::max(ra, rb)] = std::min(ra, rb);
    }
    void takeItems(const CSTEPShapeRepresentation& rep) {
        FrameGroup& g = m_groups[find(rep.Id())];
        for (int item : rep.m_items) {
            auto* msb = m_data.GetAs<CSTEPManifoldSolidBRep>(item);
            if (!msb || !m_held.insert(msb).second) continue;
            g.solids.push_back(msb);
        }
    }
    void takeUse(const CSTEPReprRelWithTrans& rel) {
        if (!isRep(rel.m_rep1) || !isRep(rel.m_rep2)) return;
        const int component = find(rel.m_rep1), assembly = find(rel.m_rep2);
        if (component == assembly) return;
        m_groups[assembly].uses.push_back({component, useTransform(m_data, rel)});
        m_groups[component].placed = true;
    }
    void add(CSTEPManifoldSolidBRep& msb, const CMat4& m) {
        auto* shell = m_data.GetAs<CSTEPClosedShell>(msb.m_outerNumber);
        CBRepSimpleSolid* solid = msb.Solid(m_data);
        if (!shell || !solid) return;
        const std::string named = "#" + std::to_string(msb.Id()) + " " + msb.TypeName();
        if (m_deliveries.size() >= kMostPlacedSolids)
            throw STEPParseError(named + ": the file places more than " + std::to_string(kMostPlacedSolids) +
                                 " solids");
        m_placedFaces += solid->NURBSFaces().size();
        if (m_placedFaces > m_mostFaces)
            throw STEPParseError(named + ": the file places more than " + std::to_string(m_mostFaces) + " faces");
        m_deliveries.push_back({shell, m, solid});
    }
    void deliver(int group, const CMat4& m, int depth) {
        if (++m_visits > kMostPlacedSolids)
            throw STEPParseError(named(group) + ": the file places more than " + std::to_string(kMostPlacedSolids) +
                                 " components");
        if (depth > kDeepestNesting)
            throw STEPParseError(named(group) + ": assemblies nest deeper than " + std::to_string(kDeepestNesting) +
                                 " levels (a component placed in itself?)");
        m_reached.insert(group);
        const FrameGroup& g = m_groups[group];
        for (CSTEPManifoldSolidBRep* msb : g.solids) add(*msb, m);
        for (const ComponentUse& use : g.uses) deliver(use.component, Multiply(m, use.transform), depth + 1);
    }

    const CSTEPData& m_data;
    std::map<int, int> m_parent;         // representation -> the one it joins, towards its group's number
    std::map<int, FrameGroup> m_groups;  // by the smallest number of its representations
    std::vector<CSTEPManifoldSolidBRep*> m_solidRecords;  // every solid record, in number order
    std::set<const CSTEPManifoldSolidBRep*> m_held;       // solids some representation holds
    std::set<int> m_reached;                              // groups delivered from a root
    std::vector<STEPDelivery> m_deliveries;
    std::size_t m_visits = 0;
    std::size_t m_placedFaces = 0, m_mostFaces = 0;
};

}  // namespace

void CSTEPData::assemblyPass() {
    m_deliveries = AssemblyGraph(*this).Deliveries();
    for (const STEPDelivery& d : m_deliveries) {
        auto solid = std::make_unique<CBRepSimpleSolid>(*d.source);
        solid->Transform(d.transform);
        m_solids.push_back(std::move(solid));
    }
    if (m_solids.empty()) refuseSurfaceModels();
}

void CSTEPData::refuseSurfaceModels() {
    for (const char* model : kSurfaceModels)
        for (const CSTEPEntity* e : m_ignored)
            if (ToUpper(e->TypeName()) == model)
                throw STEPParseError("#" + std::to_string(e->Id()) + " " + model +
                                     ": the file holds a surface model and no solid; the reader takes solids only");
}
