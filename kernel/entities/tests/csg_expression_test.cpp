// The partial products that the image-based display draws, its batches and its settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CCSGEngine.h"
#include "CCSGExpression.h"
#include "CMRISO13584.h"
#include "CMat4.h"
#include "csg_fixture.h"

namespace {

// "A+B-C": target A (front faces), B not complemented, C complemented; "~A": back faces.
std::string Describe(const CCSGPartialProduct& p) {
    // The empty solid is tested first because its id is -1, which the letter formula cannot map;
    // ids from 1 on become letters, so id 3 gives 'C'.
    auto name = [](const BasisPrimitiv* b) {
        return b->Type() == TYPE_EMPTY_SOLID ? std::string("0") : std::string(1, static_cast<char>('A' + b->Id() - 1));
    };
    std::string s = (p.Front() ? "" : "~") + name(p.Target());
    // Complements() runs parallel to Trimming(): entry j tells whether trimming primitive j is
    // subtracted.
    for (size_t j = 0; j < p.Trimming().size(); ++j) s += (p.Complements()[j] ? "-" : "+") + name(p.Trimming()[j]);
    return s;
}

std::vector<std::string> Describe(const CCSGExpression& e) {
    std::vector<std::string> out;
    for (const auto& p : e.Products()) out.push_back(Describe(*p));
    return out;
}

class CSGExpressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The five boxes share one corner and grow along x, from 2 for A to 6 for E, so they all
        // overlap and none of their operations is pruned; Z lies clear of them all.
        for (char c = 'A'; c <= 'E'; ++c) trees_.box(c, Bound(0, 0, 0, 2 + (c - 'A'), 2, 2));
        trees_.box('Z', Bound(10, 10, 10, 11, 11, 11));
    }
    TreeBuilder trees_;
};

TEST_F(CSGExpressionTest, ProductsOfTheNormalisedTree) {
    using V = std::vector<std::string>;
    // The products follow the normalised tree, not the text: A-(B-C) becomes (A-B)|(A&C), whose
    // two branches give A-B, ~B+A and then A+C, C+A. Within a branch each primitive is the target
    // once, with its back faces if it is subtracted.
    const struct {
        const char* tree;
        V products;
    } cases[] = {
        {"A|B", {"A", "B"}},
        {"A-B", {"A-B", "~B+A"}},
        {"A&B", {"A+B", "B+A"}},
        {"(A-B)-C", {"A-B-C", "~B+A-C", "~C+A-B"}},
        {"A-(B|C)", {"A-B-C", "~B+A-C", "~C+A-B"}},
        {"(A&B)-C", {"A+B-C", "B+A-C", "~C+A+B"}},
        {"A-(B-C)", {"A-B", "~B+A", "A+C", "C+A"}},
        // Breadth first over the unions: C before the products below the inner union.
        {"((A-B)|(D&E))|C", {"C", "A-B", "~B+A", "D+E", "E+D"}},
        // A disjoint difference is pruned to its minuend, a disjoint intersection to nothing.
        {"A-Z", {"A"}},
        {"A&Z", {"0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tree);
        auto tree = trees_.tree(c.tree);
        ASSERT_TRUE(tree && tree->Expression());
        EXPECT_EQ(Describe(*tree->Expression()), c.products) << Expression(tree->NormalizedRoot());
        // A copy draws its own primitives.
        std::unique_ptr<CSG_Tree> copy(static_cast<CSG_Tree*>(tree->clone()));
        ASSERT_TRUE(copy->Expression());
        EXPECT_EQ(Describe(*copy->Expression()), c.products);
        if (!c.products.empty()) {
            EXPECT_NE(copy->Expression()->Products()[0]->Target(), tree->Expression()->Products()[0]->Target());
        }
    }
    // A null tree still gives an expression object, with no products.
    EXPECT_EQ(BuildCSGExpression(nullptr)->Count(), 0);
}

TEST(CSGBatches, EveryStencilBitButTheParityBitHoldsOnePartialProduct) {
    using B = std::vector<std::pair<int, int>>;
    // With 8 bits 7 products fit into a batch, so 10 products split into the inclusive index
    // ranges 0 to 6 and 7 to 9. With 1 or 0 bits no product fits and the list is empty.
    const struct {
        int count, bits;
        B batches;
    } cases[] = {
        {10, 8, {{0, 6}, {7, 9}}},
        {7, 8, {{0, 6}}},
        {8, 8, {{0, 6}, {7, 7}}},
        {0, 8, {}},
        {3, 2, {{0, 0}, {1, 1}, {2, 2}}},
        {3, 1, {}},
        {3, 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(CCSGEngine::Batches(c.count, c.bits), c.batches) << c.count << " " << c.bits;
}

TEST(CSGDisplaySettings, OneDisplayForAllFacadesWhileAnyLives) {
    EXPECT_EQ(CCSGEngine::Current(), nullptr);
    EXPECT_EQ(GetCSGDrawMode(), 3);
    SetCSGDrawMode(0);  // no display: nothing to set
    {
        CMRISO13584 first;
        ASSERT_NE(CCSGEngine::Current(), nullptr);
        EXPECT_EQ(first.CSGDrawMode(), 3);
        {
            CMRISO13584 second;
            second.CSGDrawMode(0);
            second.WinWidth(640);
            second.WinHeight(480);
        }
        // The second facade is gone, but the first kept the shared display alive, so the values
        // set through the second remain.
        const CCSGEngine* display = CCSGEngine::Current();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(first.CSGDrawMode(), 0);
        EXPECT_EQ(display->WindowWidth(), 640);
        EXPECT_EQ(display->WindowHeight(), 480);
    }
    EXPECT_EQ(CCSGEngine::Current(), nullptr);
    // The last facade took the display with it: a new one starts at 3 again, not at the 0 set
    // before.
    CMRISO13584 fresh;
    EXPECT_EQ(fresh.CSGDrawMode(), 3);
}

TEST(CSGDisplaySettings, AnExpressionLeavesTheDisplayWhenItIsDeleted) {
    CMRISO13584 facade;
    auto expression = std::make_unique<CCSGExpression>();
    // The display gets a plain pointer and ownership stays here, so deleting the expression has to
    // clear that pointer; otherwise the draw call below would use a deleted object.
    SetCSGExpression(expression.get());
    EXPECT_EQ(CCSGEngine::Current()->Expression(), expression.get());
    expression.reset();
    EXPECT_EQ(CCSGEngine::Current()->Expression(), nullptr);
    DrawCSGExpression();  // nothing to draw, no context needed
}

}  // namespace
