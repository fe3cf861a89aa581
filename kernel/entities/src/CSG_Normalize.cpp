// Normalisation of a CSG tree into a sum of products, and pruning by the solids' boxes.
#include "Bound.h"
#include "CSG_Tree.h"
#include "Diagnostics.h"
#include "EmptySolid.h"
#include "SolidObject.h"

namespace {

using Node = CSG_Tree_Node;
using NodePtr = std::unique_ptr<CSG_Tree_Node>;
constexpr int INT = Node::INTERSECTION;
constexpr int DIFF = Node::DIFFERENCE;
constexpr int UNI = Node::UNION;

// N = L op (Y op' Z) becomes (L rk Y) nk Z; R is reused for the left term (rules 1, 4, 6).
void reassociate(Node& n, int rightKind, int nodeKind) {
    NodePtr l = n.TakeLeft(), r = n.TakeRight();
    NodePtr y = r->TakeLeft(), z = r->TakeRight();
    r->SetKind(rightKind);
    r->SetChildren(std::move(l), std::move(y));
    n.SetKind(nodeKind);
    n.SetChildren(std::move(r), std::move(z));
}

// N = L op (Y op' Z) becomes (L mk Y) ∪ (L' rk Z); the left term is a new node (rules 2, 3, 5).
void distributeLeft(CSG_Tree& tree, Node& n, int newKind, int rightKind) {
    NodePtr l = n.TakeLeft(), r = n.TakeRight();
    NodePtr y = r->TakeLeft(), z = r->TakeRight();
    NodePtr copy = l->Clone();
    NodePtr m = tree.NewPlaceholderNode(newKind);
    m->SetChildren(std::move(l), std::move(y));
    r->SetKind(rightKind);
    r->SetChildren(std::move(copy), std::move(z));
    n.SetKind(UNI);
    n.SetChildren(std::move(m), std::move(r));
}

// N = (X ∪ Y) op R becomes (X op R') ∪ (Y op R); the right term is a new node (rules 8, 9).
void distributeRight(CSG_Tree& tree, Node& n) {
    const int op = n.Kind();
    NodePtr l = n.TakeLeft(), r = n.TakeRight();
    NodePtr x = l->TakeLeft(), y = l->TakeRight();
    NodePtr copy = r->Clone();
    NodePtr m = tree.NewPlaceholderNode(op);
    m->SetChildren(std::move(y), std::move(r));
    l->SetKind(op);
    l->SetChildren(std::move(x), std::move(copy));
    n.SetKind(UNI);
    n.SetChildren(std::move(l), std::move(m));
}

// N = (X − Y) ∩ R becomes (X ∩ R) − Y (rule 7).
void pullDifference(Node& n) {
    NodePtr l = n.TakeLeft(), r = n.TakeRight();
    NodePtr x = l->TakeLeft(), y = l->TakeRight();
    l->SetKind(INT);
    l->SetChildren(std::move(x), std::move(r));
    n.SetKind(DIFF);
    n.SetChildren(std::move(l), std::move(y));
}

enum class Side { Left, Right };

struct Rule {
    int node;   // kind of N
    Side side;  // which child is tested
    int child;  // its kind
    void (*rewrite)(CSG_Tree&, Node&);
};

// Tested in this order; the first that matches is applied.
const Rule kRules[] = {
    {DIFF, Side::Right, UNI, [](CSG_Tree&, Node& n) { reassociate(n, DIFF, DIFF); }},
    {INT, Side::Right, UNI, [](CSG_Tree& t, Node& n) { distributeLeft(t, n, INT, INT); }},
    {DIFF, Side::Right, INT, [](CSG_Tree& t, Node& n) { distributeLeft(t, n, DIFF, DIFF); }},
    {INT, Side::Right, INT, [](CSG_Tree&, Node& n) { reassociate(n, INT, INT); }},
    {DIFF, Side::Right, DIFF, [](CSG_Tree& t, Node& n) { distributeLeft(t, n, DIFF, INT); }},
    {INT, Side::Right, DIFF, [](CSG_Tree&, Node& n) { reassociate(n, INT, DIFF); }},
    {INT, Side::Left, DIFF, [](CSG_Tree&, Node& n) { pullDifference(n); }},
    {DIFF, Side::Left, UNI, distributeRight},
    {INT, Side::Left, UNI, distributeRight},
};

bool applyFirstRule(CSG_Tree& tree, Node& n) {
    if (!n.Left() || !n.Right()) return false;
    for (const Rule& rule : kRules) {
        const Node* child = rule.side == Side::Left ? n.Left() : n.Right();
        if (n.Kind() == rule.node && child->Kind() == rule.child) {
            rule.rewrite(tree, n);
            return true;
        }
    }
    return false;
}

// Sum-of-products shape at this node: a union, or a leaf on the right and no union on the left.
bool productShaped(const Node& n) {
    if (n.Kind() == UNI) return true;
    return n.Right()->IsLeaf() && n.Left()->Kind() != UNI;
}

}  // namespace

std::unique_ptr<CSG_Tree_Node> CSG_Tree::NewPlaceholderNode(int kind) {
    auto placeholder = std::make_shared<SolidObject>(0.0, 0.0, 0.0, 0, m_placeholderCounter++, 0);
    return std::make_unique<CSG_Tree_Node>(std::move(placeholder), kind);
}

void CSG_Tree::Normalize() {
    NormalizeNode(m_normalizedRoot.get());
    m_expression = BuildCSGExpression(m_normalizedRoot.get());
}

void CSG_Tree::NormalizeNode(CSG_Tree_Node* n) {
    if (!n || n->IsLeaf()) return;
    if (!n->Left() || !n->Right()) return;
    do {
        while (applyFirstRule(*this, *n)) {
        }
        NormalizeNode(n->Left());
    } while (!productShaped(*n));
    NormalizeNode(n->Right());
    Prune(*n);
}

void CSG_Tree::Prune(CSG_Tree_Node& n) {
    if (n.IsLeaf() || !n.Left() || !n.Right()) return;
    Bound overlap = n.Left()->SubtreeBound();
    overlap.Intersect(n.Right()->SubtreeBound());
    if (!overlap.IsEmpty()) return;
    if (n.Kind() == INT) {
        n.Dismantle(true);
        n.SetPrimitive(std::make_shared<EmptySolid>());
        LogInfo("CSG: pruned A int B --> 0");
    } else if (n.Kind() == DIFF) {
        NodePtr left = n.TakeLeft();
        n.TakeOver(*left);
        LogInfo("CSG: pruned A diff B --> A");
    }
}
