// Evaluation of a CSG tree into a mesh, bottom-up, one worker run per operation node; the
// results stay cached in the nodes.
#include <sstream>

#include "CCSGPolyhedron.h"
#include "CSGRun.h"
#include "CSG_Tree_Node.h"
#include "Diagnostics.h"
#include "MeshBooleanWorker.h"
#include "SolidObject.h"

namespace {

// The worker's operation codes by node kind (intersection, difference, union).
constexpr int kOperationCode[] = {2, 3, 1};

}  // namespace

void CSG_Tree_Node::CountWork(mriso::CSGRun& run) const {
    if (IsLeaf()) return;
    if (!m_mesh) run.IncrCSGWork();
    if (m_left) m_left->CountWork(run);
    if (m_right) m_right->CountWork(run);
}

CCSGPolyhedron* CSG_Tree_Node::Evaluate() { return evaluate(false); }

// An operand whose material the whole tree removes (the right side of an odd number of
// differences) is meshed to enclose its true surface, so that the result loses everything the true
// operand covers; every other operand keeps its plain mesh.
CCSGPolyhedron* CSG_Tree_Node::evaluate(bool removed) {
    if (m_mesh) return m_mesh.get();
    if (IsLeaf()) {
        // Only solids have a surface: any other entity taken as an operand gives no mesh.
        if (const SolidObject* solid = dynamic_cast<const SolidObject*>(m_primitive.get()))
            m_mesh.reset(removed ? solid->CSGRemovedPolyhedron() : solid->CSGPolyhedron());
        return m_mesh.get();
    }
    if (!m_left || !m_right) return nullptr;
    CCSGPolyhedron* left = m_left->evaluate(removed);
    CCSGPolyhedron* right = m_right->evaluate(removed != (m_kind == DIFFERENCE));
    if (!left || !right) return nullptr;
    left->Refresh();
    right->Refresh();
    m_mesh = RunMeshBoolean(*left, *right, kOperationCode[m_kind]);
    if (m_mesh) m_mesh->RemoveDegenerate();
    return m_mesh.get();
}

std::unique_ptr<CCSGPolyhedron> CSG_Tree_Node::RunMeshBoolean(const CCSGPolyhedron& a, const CCSGPolyhedron& b,
                                                              int code) {
    mriso::CSGRun* run = mriso::ActiveCSGRun();
    if (!run) {
        LogError("RunMeshBoolean: no kernel object");
        return nullptr;
    }
    std::ostringstream ops;
    ops << code << "\r\n" << a << "\r\n" << b << "\r\n";
    const auto text = mriso::RunMeshBooleanWorker(*run, ops.str());
    if (!text) return nullptr;
    auto mesh = std::make_unique<CCSGPolyhedron>();
    std::istringstream in(*text);
    std::string error;
    if (!ReadPolyhedronText(in, *mesh, error)) {
        LogError("RunMeshBoolean: unreadable result: %s", error.c_str());
        return nullptr;
    }
    return mesh;
}
