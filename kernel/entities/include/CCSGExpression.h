// The products of a normalised CSG tree in the form the image-based display draws: each product
// of intersections and differences gives one partial product per primitive, that primitive as the
// target and the others as trimming primitives. A target's surface is visible only where it lies
// inside every trimming primitive that is not complemented and outside every complemented one.
#pragma once
#include <memory>
#include <vector>

#include "MRISOExport.h"

class BasisPrimitiv;
class CSG_Tree_Node;

class MRISO_API CCSGPartialProduct {
public:
    CCSGPartialProduct(BasisPrimitiv* target, bool front) : m_target(target), m_front(front) {}
    virtual ~CCSGPartialProduct() = default;

    void AddTrimming(BasisPrimitiv* primitive, bool complement) {
        m_trimming.push_back(primitive);
        m_complements.push_back(complement);
    }

    // The primitive whose surface this partial product draws (not owned).
    BasisPrimitiv* Target() const { return m_target; }
    // True when the target is not complemented (its front faces are drawn), false for a
    // complemented target (its back faces are drawn).
    bool Front() const { return m_front; }
    // The other primitives of the product in product order (not owned), each with its flag:
    // true when the target must lie outside it.
    const std::vector<BasisPrimitiv*>& Trimming() const { return m_trimming; }
    const std::vector<bool>& Complements() const { return m_complements; }

private:
    BasisPrimitiv* m_target;
    bool m_front;
    std::vector<BasisPrimitiv*> m_trimming;
    std::vector<bool> m_complements;
};

class MRISO_API CCSGExpression {
public:
    CCSGExpression() = default;
    // An expression the display still holds as its current one is taken from it first.
    virtual ~CCSGExpression();
    CCSGExpression(const CCSGExpression&) = delete;
    CCSGExpression& operator=(const CCSGExpression&) = delete;

    void Add(std::unique_ptr<CCSGPartialProduct> product) { m_products.push_back(std::move(product)); }
    const std::vector<std::unique_ptr<CCSGPartialProduct>>& Products() const { return m_products; }
    int Count() const { return static_cast<int>(m_products.size()); }

private:
    std::vector<std::unique_ptr<CCSGPartialProduct>> m_products;
};

// The partial products of a normalised tree: its products in breadth-first order (every node that
// is not a union is one product), each giving one partial product per primitive in product order.
// A missing root gives an empty expression.
MRISO_API std::unique_ptr<CCSGExpression> BuildCSGExpression(const CSG_Tree_Node* normalisedRoot);
