// The CSG entity: two trees of CSG_Tree_Node over copies of the operand solids. The as-built tree
// is the expression as the Boolean operations built it (mesh Booleans, CAD texts, box, sketches);
// the normalised tree is the same expression rewritten into a sum of products and pruned by the
// solids' boxes (the image-based display, and the Pro/E text when the as-built tree is not already
// in that form).
#pragma once
#include <iosfwd>
#include <memory>
#include <vector>

#include "BasisPrimitiv.h"
#include "Bound.h"
#include "CCSGExpression.h"
#include "CSG_Tree_Node.h"
#include "MRISOExport.h"

class MRISO_API CSG_Tree : public BasisPrimitiv {
public:
    static constexpr int kFirstPlaceholderId = 500;

    CSG_Tree(int cadFlag, int id);
    // Copies of both trees (fresh primitive clones); the placeholder counter and the node count
    // carry over, the evaluated vertex points do not.
    CSG_Tree(const CSG_Tree& other);
    CSG_Tree& operator=(const CSG_Tree&) = delete;
    ~CSG_Tree() override;

    // The tree of a Boolean operation (kind of CSG_Tree_Node) over the two operands: an operand
    // that is itself a CSG tree contributes copies of its two trees, any other entity a clone per
    // tree. The roots carry placeholder solids at the origin with the CAD flag, the id and the
    // style number. The normalised tree is normalised.
    static std::unique_ptr<CSG_Tree> Combine(int kind, const BasisPrimitiv& first, const BasisPrimitiv& second,
                                             int cadFlag, int id, int styleNumber);

    BasisPrimitiv* clone() const override;
    void DrawDaten() override;
    void _exportProE(std::ostream& out, bool operand, int operation) override;
    void _exportSldWorks(std::ostream& out) override;
    void _exportCadBas(std::ostream& out, int& number, CMat4 placement) override;
    // Moves every leaf primitive of both trees once and every cached mesh; the tree's own
    // placement, its placeholders and its vertex points stay.
    void Transform(const CMat4& m) override;
    void UpdateVertexPoints() override;
    void CountCSGWork() override;
    void EvaluateCSG() override;
    // The file output: the result mesh with the tree's style; nothing (STEP: the id it was given)
    // when the tree gives no mesh.
    int ExportSTEP(std::ostream& out, const CMat4& placement, int id, std::vector<int>& items,
                   std::vector<int>& styledItems) override;
    void ExportSAT(SATRecords& bodies, SATRecords& records, const CMat4& placement) override;
    void ExportVRML(std::ostream& out, const CMat4& placement) override;
    // The mesh of the as-built root, evaluated when not cached; null when it cannot be made.
    CCSGPolyhedron* ResultMesh();
    // The placed boxes of the as-built tree's solids joined.
    Bound BoundingBox() const;
    void drawSldInf();

    // Rewrites the normalised tree into a sum of products and prunes it; the expression of the
    // image-based display is rebuilt from it.
    void Normalize();
    // The two trees as info traces (what a Boolean operation writes after it made the tree).
    void DumpTrees() const;
    // Evaluates the as-built tree and dumps its nodes (and their meshes as debug files).
    void DumpPolyhedra(std::ostream& out);
    // The running node number of the dumps, shared by all trees.
    static void SetDumpNumber(int number);
    static int TakeDumpNumber();

    CSG_Tree_Node* AsBuiltRoot() const { return m_asBuiltRoot.get(); }
    CSG_Tree_Node* NormalizedRoot() const { return m_normalizedRoot.get(); }
    int NodeCount() const { return m_nodeCount; }
    int PlaceholderCounter() const { return m_placeholderCounter; }
    const std::vector<CBRepPoint>& ResultVertexPoints() const { return m_resultVertexPoints; }
    // The partial products of the normalised tree that the image-based display draws.
    const CCSGExpression* Expression() const { return m_expression.get(); }

    // An operation node of the normalised tree with a new placeholder solid numbered by the
    // placeholder counter.
    std::unique_ptr<CSG_Tree_Node> NewPlaceholderNode(int kind);

private:
    void NormalizeNode(CSG_Tree_Node* node);
    void Prune(CSG_Tree_Node& node);

    std::unique_ptr<CSG_Tree_Node> m_normalizedRoot;
    std::unique_ptr<CSG_Tree_Node> m_asBuiltRoot;
    int m_placeholderCounter = kFirstPlaceholderId;
    int m_nodeCount = 0;
    std::vector<CBRepPoint> m_resultVertexPoints;
    std::unique_ptr<CCSGExpression> m_expression;
};
