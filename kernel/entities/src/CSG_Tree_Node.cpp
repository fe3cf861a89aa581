/*
 * Implements the node of a CSG tree, which owns its children and holds a primitive and a cached
 * mesh. Most operations are recursive walks that treat a leaf through its primitive and an
 * operation through its kind and children. An operation node may carry a primitive as well, a
 * placeholder, so the walks test IsLeaf before taking the primitive for an operand.
 */
#include "CSG_Tree_Node.h"

#include <GL/gl.h>

#include <ostream>
#include <string>

#include "BasisPrimitiv.h"
#include "Bound.h"
#include "CCSGPolyhedron.h"
#include "CMat4.h"
#include "CSGRun.h"
#include "Diagnostics.h"
#include "SolidObject.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

struct KindText {
    const char* dump;    // Dump
    int sldWorks;        // the node record of the exchange text
    const char* cadBas;  // the CADBAS operation record
};

// Indexed by kind, so the order must match the values of INTERSECTION, DIFFERENCE and UNION. There
// is no entry for a leaf; callers deal with leaves first.
const KindText& kindText(int kind) {
    static const KindText texts[] = {
        {"Intersection", 11, "INTERSECTION"},
        {"Difference", 12, "SUBTRACT"},
        {"Union", 10, "JOIN"},
    };
    return texts[kind];
}

// A null pointer or an entity of another type gives null, so callers need a single test.
SolidObject* asSolid(BasisPrimitiv* p) { return dynamic_cast<SolidObject*>(p); }

}  // namespace

// Takes ownership of the raw pointer; the unnamed number is ignored.
CSG_Tree_Node::CSG_Tree_Node(BasisPrimitiv* primitive, int, int kind) : m_kind(kind), m_primitive(primitive) {}

CSG_Tree_Node::CSG_Tree_Node(std::shared_ptr<BasisPrimitiv> primitive, int kind)
    : m_kind(kind), m_primitive(std::move(primitive)) {}

CSG_Tree_Node::~CSG_Tree_Node() = default;

void CSG_Tree_Node::SetChildren(std::unique_ptr<CSG_Tree_Node> left, std::unique_ptr<CSG_Tree_Node> right) {
    m_left = std::move(left);
    m_right = std::move(right);
}

void CSG_Tree_Node::TakeOver(CSG_Tree_Node& other) {
    m_kind = other.m_kind;
    m_primitive = std::move(other.m_primitive);
    // Replacing m_left destroys the old left subtree, and other with it if it sits there, so both
    // children are moved out before either is replaced.
    auto left = std::move(other.m_left);  // other may live below this node
    auto right = std::move(other.m_right);
    m_left = std::move(left);
    m_right = std::move(right);
}

int CSG_Tree_Node::CountNodes() const {
    return 1 + (m_left ? m_left->CountNodes() : 0) + (m_right ? m_right->CountNodes() : 0);
}

// The copy starts without mesh or mark. Its primitives are cloned too, except while the run is
// importing TID, when both nodes share them.
std::unique_ptr<CSG_Tree_Node> CSG_Tree_Node::Clone() const {
    std::shared_ptr<BasisPrimitiv> primitive = m_primitive;
    const mriso::CSGRun* run = mriso::ActiveCSGRun();
    const bool share = run && run->ImportingTID();
    if (m_primitive && !share) primitive.reset(m_primitive->clone());
    auto copy = std::make_unique<CSG_Tree_Node>(std::move(primitive), m_kind);
    if (m_left) copy->m_left = m_left->Clone();
    if (m_right) copy->m_right = m_right->Clone();
    return copy;
}

// With false, the former operation becomes a leaf that keeps its primitive and mesh; with true it
// is left empty until a primitive is set.
void CSG_Tree_Node::Dismantle(bool deleteContents) {
    m_left.reset();
    m_right.reset();
    m_kind = PRIMITIVE;
    if (deleteContents) {
        m_primitive.reset();
        m_mesh.reset();
    }
}

// (A − B) ∪ (C ∩ D) is in normal form; A − (B ∪ C) is not, as its right side is no leaf.
bool CSG_Tree_Node::IsNormalForm() const {
    if (IsLeaf()) return true;
    if (!m_left || !m_right) return false;
    const bool shape = m_kind == UNION || (m_right->IsLeaf() && m_left->Kind() != UNION);
    return m_left->IsNormalForm() && shape && m_right->IsNormalForm();
}

// A difference keeps the left bound, since subtracting can only remove material. For [0,10] and
// [8,15] along an axis, an intersection gives [8,10] and a union [0,15].
Bound CSG_Tree_Node::SubtreeBound() const {
    if (IsLeaf()) {
        const SolidObject* solid = asSolid(m_primitive.get());
        return solid ? solid->TransformedBound() : Bound();
    }
    Bound b = m_left ? m_left->SubtreeBound() : Bound();
    if (m_kind == DIFFERENCE) return b;
    const Bound r = m_right ? m_right->SubtreeBound() : Bound();
    if (m_kind == INTERSECTION)
        b.Intersect(r);
    else
        b.Enclose(r);
    return b;
}

void CSG_Tree_Node::Transform(const CMat4& m, bool asBuilt) {
    // A cached mesh moves along with the solids, so it stays usable without another worker run.
    if (m_mesh) m_mesh->Transform(m);
    if (IsLeaf()) {
        // In the as-built tree each leaf is moved unconditionally. In the normalized tree m_mark
        // stops a second move of the same node, and the solid's own flag one through another leaf
        // that shares it.
        if (!m_primitive || (!asBuilt && m_mark)) return;
        SolidObject* solid = asSolid(m_primitive.get());
        if (asBuilt || !solid || !solid->Transformed()) m_primitive->Transform(m);
        if (solid) solid->Transformed(true);
        m_mark = true;
        return;
    }
    if (m_left) m_left->Transform(m, asBuilt);
    if (m_right) m_right->Transform(m, asBuilt);
}

void CSG_Tree_Node::ClearMarks() {
    m_mark = false;
    if (SolidObject* solid = asSolid(m_primitive.get()); solid && IsLeaf()) solid->Transformed(false);
    if (m_left) m_left->ClearMarks();
    if (m_right) m_right->ClearMarks();
}

// Writes the body first and then the leaf that cuts it, with 1 for intersecting and 2 for
// removing. (A − B) ∪ (C ∩ D) gives A, B with 2, D, then C with 1: operands of an intersection may
// swap, those of a difference may not.
void CSG_Tree_Node::ExportProE(std::ostream& out) const {
    if (IsLeaf()) {
        if (m_primitive) m_primitive->_exportProE(out, false, 0);
        return;
    }
    if (!m_left || !m_right) return;
    switch (m_kind) {
    case UNION:
        m_left->ExportProE(out);
        m_right->ExportProE(out);
        break;
    case INTERSECTION:
        if (m_left->IsLeaf()) {
            m_right->ExportProE(out);
            if (m_left->m_primitive) m_left->m_primitive->_exportProE(out, true, 1);
        } else if (m_right->IsLeaf()) {
            m_left->ExportProE(out);
            if (m_right->m_primitive) m_right->m_primitive->_exportProE(out, true, 1);
        }
        break;
    case DIFFERENCE:
        if (m_right->IsLeaf()) {
            m_left->ExportProE(out);
            if (m_right->m_primitive) m_right->m_primitive->_exportProE(out, true, 2);
        }
        break;
    }
}

// Prefix order, operation before operands: A − B gives the record 12, then A, then B.
void CSG_Tree_Node::ExportSldWorks(std::ostream& out) const {
    if (IsLeaf()) {
        if (m_primitive) m_primitive->_exportSldWorks(out);
        return;
    }
    out << kindText(m_kind).sldWorks << kLineEnd;
    if (m_left) m_left->ExportSldWorks(out);
    if (m_right) m_right->ExportSldWorks(out);
}

// On entry number is the last one used. From 4, a difference takes BODY(5) and SUBTRACT(6), and
// its operands continue from 6; number must therefore be advanced before the children are written.
// The closing records nest in reverse order.
void CSG_Tree_Node::ExportCadBas(std::ostream& out, int& number, const CMat4& placement) const {
    if (IsLeaf()) {
        if (m_primitive) m_primitive->_exportCadBas(out, number, placement);
        return;
    }
    const int body = number + 1;
    const int operation = body + 1;
    number = operation;
    const char* name = kindText(m_kind).cadBas;
    out << "BODY(" << body << ")" << kLineEnd;
    out << name << "(" << operation << ")" << kLineEnd;
    if (m_left) m_left->ExportCadBas(out, number, placement);
    if (m_right) m_right->ExportCadBas(out, number, placement);
    out << "END_" << name << "(" << operation << ")" << kLineEnd;
    out << "END_BODY(" << body << ")" << kLineEnd;
}

void CSG_Tree_Node::Dump(int depth) const {
    const std::string indent(static_cast<size_t>(depth) * 4, ' ');
    if (IsLeaf())
        LogInfo("%sPrimitive %i <%s>", indent.c_str(), m_primitive ? m_primitive->Id() : 0,
                m_primitive ? m_primitive->TypeName() : BasisPrimitiv::TypeName(TYPE_BASE));
    else
        LogInfo("%s%s", indent.c_str(), kindText(m_kind).dump);
    if (m_left) m_left->Dump(depth + 1);
    if (m_right) m_right->Dump(depth + 1);
}

void CSG_Tree_Node::DrawBoxes() const {
    if (SolidObject* solid = asSolid(m_primitive.get())) solid->DrawBox();
    if (m_left) m_left->DrawBoxes();
    if (m_right) m_right->DrawBoxes();
}

void CSG_Tree_Node::DrawSldInf() const {
    if (IsLeaf()) {
        if (SolidObject* solid = asSolid(m_primitive.get())) solid->drawSldInf();
        return;
    }
    if (m_left) m_left->DrawSldInf();
    if (m_right) m_right->DrawSldInf();
}

// Clears this node only, so the next Evaluate repeats this operation on the children's cached
// meshes.
void CSG_Tree_Node::DropMesh() { m_mesh.reset(); }
