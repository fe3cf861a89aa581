/*
 * Keeps a CSG solid as two trees over separate copies of the operands. The as-built tree keeps the
 * user's structure and serves evaluation, boxes, counting and most exports; the normalized one is
 * rewritten into a sum of products, from which the drawing expression is built. Combine creates
 * both and normalizes the second. Evaluation caches meshes in the as-built nodes, and EvaluateCSG
 * derives the result's vertex points from the root mesh.
 */
#include "CSG_Tree.h"

#include <GL/gl.h>

#include <ostream>

#include "CCSGEngine.h"
#include "CCSGMerger.h"
#include "CCSGPolyhedron.h"
#include "CMat4.h"
#include "CSGRun.h"
#include "CVec3.h"
#include "Diagnostics.h"
#include "KernelSettings.h"
#include "SolidObject.h"

namespace {

// A root of one of a new tree's two trees: an operation over two copies of the operands.
std::unique_ptr<CSG_Tree_Node> operandNode(const BasisPrimitiv& operand, bool asBuilt) {
    // An operand that is itself a tree is merged in by cloning its root of the same sort, so
    // as-built structure never mixes with normalized structure; another operand becomes a leaf.
    if (const auto* tree = dynamic_cast<const CSG_Tree*>(&operand)) {
        const CSG_Tree_Node* root = asBuilt ? tree->AsBuiltRoot() : tree->NormalizedRoot();
        if (root) return root->Clone();
    }
    return std::make_unique<CSG_Tree_Node>(operand.clone(), 0, CSG_Tree_Node::PRIMITIVE);
}

int operandNodeCount(const BasisPrimitiv& operand) {
    const auto* tree = dynamic_cast<const CSG_Tree*>(&operand);
    return tree && tree->AsBuiltRoot() ? tree->NodeCount() : 1;
}

}  // namespace

CSG_Tree::CSG_Tree(int cadFlag, int id) : BasisPrimitiv(cadFlag, id) { setType(TYPE_CSG_TREE); }

// The expression is rebuilt from the copy's own normalized nodes instead of being taken from the
// other tree. It reads m_normalizedRoot, which therefore has to be initialised before it.
CSG_Tree::CSG_Tree(const CSG_Tree& other)
    : BasisPrimitiv(other), m_normalizedRoot(other.m_normalizedRoot ? other.m_normalizedRoot->Clone() : nullptr),
      m_asBuiltRoot(other.m_asBuiltRoot ? other.m_asBuiltRoot->Clone() : nullptr),
      m_placeholderCounter(other.m_placeholderCounter), m_nodeCount(other.m_nodeCount),
      m_expression(BuildCSGExpression(m_normalizedRoot.get())) {}

CSG_Tree::~CSG_Tree() = default;

// The node count describes the as-built tree, which normalizing leaves alone: a box minus a tree
// of A and B counts 1 + 1 + 3 = 5.
std::unique_ptr<CSG_Tree> CSG_Tree::Combine(int kind, const BasisPrimitiv& first, const BasisPrimitiv& second,
                                            int cadFlag, int id, int styleNumber) {
    auto tree = std::make_unique<CSG_Tree>(cadFlag, id);
    for (bool asBuilt : {false, true}) {
        auto placeholder = std::make_shared<SolidObject>(0.0, 0.0, 0.0, cadFlag, id, styleNumber);
        auto root = std::make_unique<CSG_Tree_Node>(std::move(placeholder), kind);
        root->SetChildren(operandNode(first, asBuilt), operandNode(second, asBuilt));
        (asBuilt ? tree->m_asBuiltRoot : tree->m_normalizedRoot) = std::move(root);
    }
    tree->m_nodeCount = 1 + operandNodeCount(first) + operandNodeCount(second);
    tree->Normalize();
    return tree;
}

BasisPrimitiv* CSG_Tree::clone() const { return new CSG_Tree(*this); }

void CSG_Tree::DumpTrees() const {
    LogInfo("CsgTree %i: BEGIN DUMP ORIGINAL CSGTREE", m_id);
    if (m_asBuiltRoot) m_asBuiltRoot->Dump(0);
    LogInfo("END CSGTREE DUMP");
    LogInfo("CsgTree %i: BEGIN DUMP NORMALIZED CSGTREE", m_id);
    if (m_normalizedRoot) m_normalizedRoot->Dump(0);
    LogInfo("END CSGTREE DUMP");
}

void CSG_Tree::DrawDaten() {
    PushPickNames();
    BasisPrimitiv::DrawDaten();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(m_placement);
    const mriso::CSGRun* run = mriso::ActiveCSGRun();
    // Without an active run, drawing falls back to method 1, the expression renderer.
    const int method = run ? run->CSGAlg() : 1;
    const int variant = GetCSGDrawMode();
    if (method == 1 && (variant == CCSGEngine::BOXES || variant == CCSGEngine::WIREFRAME)) {
        // The operands' boxes in wireframe.
        glPushAttrib(GL_LIGHTING_BIT | GL_CURRENT_BIT);
        glDisable(GL_LIGHTING);
        glColor3d(mriso::settings::wireRed, mriso::settings::wireGreen, mriso::settings::wireBlue);
        if (m_asBuiltRoot) m_asBuiltRoot->DrawBoxes();
        glPopAttrib();
    } else if (method == 1) {
        // The renderer gets a plain pointer; the tree keeps ownership of the expression.
        SetCSGExpression(m_expression.get());
        DrawCSGExpression();
    } else if (method == 2 && m_asBuiltRoot) {
        // Can start worker runs from within drawing if nodes have no cached mesh yet.
        if (const CCSGPolyhedron* mesh = m_asBuiltRoot->Evaluate()) {
            glPushAttrib(GL_POLYGON_BIT);
            glDisable(GL_CULL_FACE);
            mesh->Draw();
            glPopAttrib();
        }
    }
    glPopMatrix();
    PopPickNames();
}

void CSG_Tree::_exportProE(std::ostream& out, bool, int) {
    // The Pro/E writer handles only normal form, so the as-built tree is preferred when it already
    // has that shape.
    if (!m_asBuiltRoot || !m_normalizedRoot) return;
    if (m_asBuiltRoot->IsNormalForm()) {
        LogInfo("ProE Export: csg tree %i already is in normal form, exporting original tree", m_id);
        m_asBuiltRoot->ExportProE(out);
    } else {
        LogInfo("ProE Export: csg tree %i is not in normal form, exporting normalized tree", m_id);
        m_normalizedRoot->ExportProE(out);
    }
}

void CSG_Tree::_exportSldWorks(std::ostream& out) {
    LogInfo("SolidWorks Export: exporting tree %i", m_id);
    if (m_asBuiltRoot) m_asBuiltRoot->ExportSldWorks(out);
}

void CSG_Tree::_exportCadBas(std::ostream& out, int& number, CMat4 placement) {
    if (m_asBuiltRoot) m_asBuiltRoot->ExportCadBas(out, number, placement);
}

void CSG_Tree::Transform(const CMat4& m) {
    if (m_asBuiltRoot) m_asBuiltRoot->Transform(m, true);
    if (!m_normalizedRoot) return;
    // Normalizing can put one operand under several leaves, and these may share a solid. The marks
    // make the second pass move such a solid once, so those of an earlier transform must be
    // cleared first.
    m_normalizedRoot->ClearMarks();
    m_normalizedRoot->Transform(m, false);
}

// The result points are stored without the tree's placement, which is applied here on each update.
void CSG_Tree::UpdateVertexPoints() {
    BasisPrimitiv::UpdateVertexPoints();
    const CMat4 placement(m_placement);
    for (const CBRepPoint& p : m_resultVertexPoints)
        vertexPoints().emplace_back(placement * CVec3(p.X(), p.Y(), p.Z()));
}

void CSG_Tree::CountCSGWork() {
    mriso::CSGRun* run = mriso::ActiveCSGRun();
    if (run && m_asBuiltRoot) m_asBuiltRoot->CountWork(*run);
}

void CSG_Tree::EvaluateCSG() {
    mriso::CSGRun* run = mriso::ActiveCSGRun();
    if (!run) return;
    if (run->CSGAborted()) {
        // Drops the root mesh alone; meshes of lower nodes stay cached and are reused by a later
        // evaluation.
        if (m_asBuiltRoot) m_asBuiltRoot->DropMesh();
        run->CSGValid(false);
        return;
    }
    const CCSGPolyhedron* mesh = m_asBuiltRoot ? m_asBuiltRoot->Evaluate() : nullptr;
    if (!mesh) {
        run->CSGValid(false);
        return;
    }
    // Reached only with a mesh, so after an abort or a failure the points of the previous result
    // remain.
    m_resultVertexPoints.clear();
    CCSGMerger merger;
    merger.Merge(mesh->Triangles());
    merger.Output(m_resultVertexPoints);
}

CCSGPolyhedron* CSG_Tree::ResultMesh() { return m_asBuiltRoot ? m_asBuiltRoot->Evaluate() : nullptr; }

// Encloses the solids of all leaves, subtracted ones too: [0,10] minus [8,15] along an axis gives
// [0,15], where SubtreeBound gives [0,10]. The tree's placement is not applied.
Bound CSG_Tree::BoundingBox() const {
    Bound b;
    struct Walk {
        static void leaves(const CSG_Tree_Node* n, Bound& b) {
            if (!n) return;
            if (n->IsLeaf()) {
                const auto* solid = dynamic_cast<const SolidObject*>(n->Primitive());
                if (solid && solid->Type() >= TYPE_SOLID) b.Enclose(solid->TransformedBound());
                return;
            }
            leaves(n->Left(), b);
            leaves(n->Right(), b);
        }
    };
    Walk::leaves(m_asBuiltRoot.get(), b);
    return b;
}

void CSG_Tree::drawSldInf() {
    if (m_asBuiltRoot) m_asBuiltRoot->DrawSldInf();
}
