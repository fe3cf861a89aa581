// One node of a CSG tree: a leaf holding a copy of an operand solid, or an operation (union,
// intersection, difference) with a left and a right child and a placeholder solid of its own.
// A node belongs to one of its tree's two trees (the as-built or the normalised one), so one pair
// of children serves both. Children and cached meshes are owned by the node; a primitive is shared
// by the nodes that refer to it (copies made while an exchange text is read back share them) and
// deleted when the last of them lets it go.
#pragma once
#include <iosfwd>
#include <memory>

#include "MRISOExport.h"

class BasisPrimitiv;
class Bound;
class CCSGPolyhedron;
class CMat4;
namespace mriso {
class CSGRun;
}

class MRISO_API CSG_Tree_Node {
public:
    enum Kind : int { PRIMITIVE = -1, INTERSECTION = 0, DIFFERENCE = 1, UNION = 2 };

    // Takes the primitive over; the middle argument has no effect.
    CSG_Tree_Node(BasisPrimitiv* primitive, int unused, int kind);
    CSG_Tree_Node(std::shared_ptr<BasisPrimitiv> primitive, int kind);
    ~CSG_Tree_Node();
    CSG_Tree_Node(const CSG_Tree_Node&) = delete;
    CSG_Tree_Node& operator=(const CSG_Tree_Node&) = delete;

    int Kind() const { return m_kind; }
    bool IsLeaf() const { return m_kind == PRIMITIVE; }
    BasisPrimitiv* Primitive() const { return m_primitive.get(); }
    CSG_Tree_Node* Left() const { return m_left.get(); }
    CSG_Tree_Node* Right() const { return m_right.get(); }
    CCSGPolyhedron* Mesh() const { return m_mesh.get(); }
    void SetKind(int kind) { m_kind = kind; }
    void SetChildren(std::unique_ptr<CSG_Tree_Node> left, std::unique_ptr<CSG_Tree_Node> right);
    std::unique_ptr<CSG_Tree_Node> TakeLeft() { return std::move(m_left); }
    std::unique_ptr<CSG_Tree_Node> TakeRight() { return std::move(m_right); }
    // Makes this node what the other one was: kind, primitive and children (the other is left empty).
    void TakeOver(CSG_Tree_Node& other);
    void SetPrimitive(std::shared_ptr<BasisPrimitiv> primitive) { m_primitive = std::move(primitive); }
    // The number of nodes of the subtree, this one included.
    int CountNodes() const;

    // A deep copy of the subtree; each node gets a clone of its primitive, except while the
    // exchange text is read back, when the copies share the primitives. Meshes are not copied.
    std::unique_ptr<CSG_Tree_Node> Clone() const;
    // Frees every node below this one and makes this node an empty leaf. With deleteContents,
    // this node also lets its primitive and its mesh go.
    void Dismantle(bool deleteContents);

    // Sum of products: every operation is a union, or has a leaf on its right and no union on its left.
    bool IsNormalForm() const;
    // The box the subtree's solid can occupy: the primitives' placed boxes, intersected, kept or
    // joined by the operations; the empty box for a leaf without one.
    Bound SubtreeBound() const;

    // The transform of the as-built tree (every leaf's primitive) or of the normalised tree (a
    // primitive reachable from several leaves once); cached meshes are transformed too.
    void Transform(const CMat4& m, bool asBuilt);
    void ClearMarks();

    // The CAD-system texts.
    void ExportProE(std::ostream& out) const;
    void ExportSldWorks(std::ostream& out) const;
    void ExportCadBas(std::ostream& out, int& number, const CMat4& placement) const;
    // One trace line per node, indented four blanks per level.
    void Dump(int depth) const;
    // One line per node in prefix order ("<indent><number> <KIND>"), numbered by the running dump
    // number; a node with a mesh also writes it to the debug file "csgpoly<number>.txt".
    void DumpPolyhedra(std::ostream& out, int depth) const;
    // The primitives' boxes in wireframe, left subtrees first; the primitives' feature sketches.
    void DrawBoxes() const;
    void DrawSldInf() const;

    // Counts one unit of work for every operation without a cached mesh.
    void CountWork(mriso::CSGRun& run) const;
    // The node's mesh, computed bottom-up through the worker when not cached; null when it
    // cannot be made.
    CCSGPolyhedron* Evaluate();
    // Drops the cached mesh of this node (an evaluation that finds the run aborted).
    void DropMesh();
    // One worker run: a new mesh, or null.
    static std::unique_ptr<CCSGPolyhedron> RunMeshBoolean(const CCSGPolyhedron& a, const CCSGPolyhedron& b, int code);

private:
    friend class CSG_Tree;

    // Evaluate, for a subtree whose material the tree removes when removed is set.
    CCSGPolyhedron* evaluate(bool removed);

    int m_kind;
    std::shared_ptr<BasisPrimitiv> m_primitive;
    std::unique_ptr<CSG_Tree_Node> m_left, m_right;
    std::unique_ptr<CCSGPolyhedron> m_mesh;
    bool m_mark = false;
};
