/*
 * Turns a CSG tree into the partial products that the display draws. The unions at the top are
 * taken apart into products, each product is flattened into primitives with complement flags, and
 * each primitive becomes the target of one partial product that the others trim. The tree must
 * come in normalised: nothing checks it, and a union left under an intersection would be read as
 * an intersection.
 */
#include "CCSGExpression.h"

#include <deque>
#include <utility>

#include "CCSGEngine.h"
#include "CSG_Tree_Node.h"

namespace {

struct Factor {
    BasisPrimitiv* primitive;
    bool complement;
};

// The products of the sum: every node that is not a union, breadth first.
std::vector<const CSG_Tree_Node*> collectProducts(const CSG_Tree_Node* root) {
    std::vector<const CSG_Tree_Node*> products;
    std::deque<const CSG_Tree_Node*> queue{root};
    while (!queue.empty()) {
        const CSG_Tree_Node* node = queue.front();
        queue.pop_front();
        if (!node) continue;
        if (node->Kind() != CSG_Tree_Node::UNION) {
            products.push_back(node);
            continue;
        }
        // Children join the end of the queue, so (A + (B - C)) + D yields D, A, B - C.
        if (node->Left()) queue.push_back(node->Left());
        if (node->Right()) queue.push_back(node->Right());
    }
    return products;
}

// The primitives of one product with their complement flags, left operands first; the subtrahend
// of a difference is complemented.
void collectFactors(const CSG_Tree_Node* node, bool complement, std::vector<Factor>& factors) {
    if (!node) return;
    if (node->IsLeaf()) {
        factors.push_back({node->Primitive(), complement});
        return;
    }
    collectFactors(node->Left(), complement, factors);
    // The flag is toggled, not set: (A - B) - C gives A plain, B and C complemented.
    collectFactors(node->Right(), node->Kind() == CSG_Tree_Node::DIFFERENCE ? !complement : complement, factors);
}

// For A - B this adds A as a front target trimmed by complemented B, then B with the flag false,
// trimmed by A, because a subtracted solid shows its inner side.
void addPartialProducts(const std::vector<Factor>& factors, CCSGExpression& expression) {
    for (size_t i = 0; i < factors.size(); ++i) {
        auto product = std::make_unique<CCSGPartialProduct>(factors[i].primitive, !factors[i].complement);
        for (size_t j = 0; j < factors.size(); ++j)
            if (j != i) product->AddTrimming(factors[j].primitive, factors[j].complement);
        expression.Add(std::move(product));
    }
}

}  // namespace

// The engine holds a bare pointer, so the current one is made to forget this expression before it
// dies.
CCSGExpression::~CCSGExpression() {
    if (CCSGEngine* engine = CCSGEngine::Current(); engine && engine->Expression() == this)
        engine->SetExpression(nullptr);
}

std::unique_ptr<CCSGExpression> BuildCSGExpression(const CSG_Tree_Node* normalisedRoot) {
    auto expression = std::make_unique<CCSGExpression>();
    for (const CSG_Tree_Node* product : collectProducts(normalisedRoot)) {
        std::vector<Factor> factors;
        collectFactors(product, false, factors);
        addPartialProducts(factors, *expression);
    }
    return expression;
}
