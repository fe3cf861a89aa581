/*
 * Checks how trees of solids are normalised, pruned by their boxes, copied, moved, dumped and
 * exported. Each test writes a tree as a short text, lets the builder combine clones of the
 * fixture's boxes, and reads the as-built or the normalised root back as text to compare it. What
 * cannot be seen in the tree, such as a pruning or the choice of the exported tree, is checked
 * through the texts in traces_, which a test clears just before the step it looks at. The facade
 * is created after the base set-up and released before the base tear-down.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "CMRISO13584.h"
#include "CMat4.h"
#include "Diagnostics.h"
#include "EmptySolid.h"
#include "EntityTransforms.h"
#include "ObjectGroup.h"
#include "csg_fixture.h"
#include "traced_test.h"

namespace {

class CSGTreeTest : public kerneltest::TracedTest {
protected:
    void SetUp() override {
        TracedTest::SetUp();
        engine_ = std::make_unique<CMRISO13584>();
        // Overlapping boxes: no operation can be pruned.
        for (char c = 'A'; c <= 'E'; ++c) {
            // Each box is shifted by 0.1 along the diagonal: A spans 0 to 2 and E 0.4 to 2.4. The
            // distinct positions also let a test tell the leaves apart by their smallest x.
            const double o = 0.1 * (c - 'A');
            trees_.box(c, Bound(o, o, o, 2 + o, 2 + o, 2 + o));
        }
    }
    void TearDown() override {
        engine_.reset();
        TracedTest::TearDown();
    }
    // Keeps only the pruning texts, in the order they were traced, so that other traces do not
    // disturb a comparison.
    std::vector<std::string> prunings() const {
        std::vector<std::string> out;
        for (const auto& t : traces_)
            if (t.rfind("CSG: pruned", 0) == 0) out.push_back(t);
        return out;
    }

    std::unique_ptr<CMRISO13584> engine_;
    TreeBuilder trees_;
};

TEST_F(CSGTreeTest, NormalisationRules) {
    // Distributing an operation over a union needs one more operation node, and that node gets a
    // placeholder id from 500. In (A|B)&(C|D) the split over C|D makes 500, then splitting each
    // half over A|B makes 501 and 502. Rules that only regroup, such as 1, 4 and 6, need no
    // placeholder.
    struct Case {
        const char* built;
        const char* normalised;
        bool normalForm;  // of the as-built tree
    } cases[] = {
        {"A|B", "(A|B)", true},
        {"A-(B|C)", "((A-B)-C)", false},          // rule 1
        {"A&(B|C)", "((A&B):500|(A&C))", false},  // rule 2
        {"A-(B&C)", "((A-B):500|(A-C))", false},  // rule 3
        {"A&(B&C)", "((A&B)&C)", false},          // rule 4
        {"A-(B-C)", "((A-B):500|(A&C))", false},  // rule 5
        {"A&(B-C)", "((A&B)-C)", false},          // rule 6
        {"A&B-C", "((A&B)-C)", true},
        {"(A-B)&C", "((A&C)-B)", true},           // rule 7
        {"(A|B)-C", "((A-C)|(B-C):500)", false},  // rule 8
        {"(A|B)&C", "((A&C)|(B&C):500)", false},  // rule 9
        {"(A-B)|C", "((A-B)|C)", true},
        {"(A|B)&(C|D)", "(((A&C)|(B&C):501):500|((A&D)|(B&D):502))", false},
        {"A-(B|C|D)", "(((A-B)-C)-D)", false},
        {"(A|B)-(C&D)", "(((A-C)|(B-C):501):500|((A-D)|(B-D):502))", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.built);
        auto tree = trees_.tree(c.built);
        ASSERT_TRUE(tree);
        EXPECT_EQ(Expression(tree->NormalizedRoot()), c.normalised);
        // Normal form does not mean that normalising leaves the tree alone: (A-B)&C already counts
        // as normal, yet rule 7 moves the subtraction outwards.
        EXPECT_EQ(tree->AsBuiltRoot()->IsNormalForm(), c.normalForm);
        EXPECT_TRUE(tree->NormalizedRoot()->IsNormalForm());
        // The count belongs to the as-built tree: A&(B|C) has 5 nodes there, while its normalised
        // form has 7.
        EXPECT_EQ(tree->NodeCount(), tree->AsBuiltRoot()->CountNodes());
    }
    // A pruning would have changed the expected shapes, so this confirms that the rules alone
    // produced them.
    EXPECT_TRUE(prunings().empty());
}

TEST_F(CSGTreeTest, AsBuiltTreeIsUntouched) {
    const char* built[] = {"A-(B|C)", "(A|B)&(C|D)", "(A|B)-(C&D)"};
    const char* expected[] = {"(A-(B|C))", "((A|B)&(C|D))", "((A|B)-(C&D))"};
    // The temporary tree lives until the comparison is done, so its root may be read here but must
    // not be kept.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Expression(trees_.tree(built[i])->AsBuiltRoot()), expected[i]);
}

TEST_F(CSGTreeTest, NodeCountsAndCopies) {
    auto t = trees_.tree("A|B");
    EXPECT_EQ(t->NodeCount(), 3);
    auto d = CSG_Tree::Combine(CSG_Tree_Node::DIFFERENCE, *t, trees_.solid('C'), 0, 7, 0);
    // The 3 nodes of A|B, the leaf C and the new difference make 5.
    EXPECT_EQ(d->NodeCount(), 5);
    EXPECT_EQ(Expression(d->AsBuiltRoot()), "((A|B)-C)");
    // The left subtrees are copies: the operand's own leaves are other objects.
    EXPECT_NE(d->AsBuiltRoot()->Left()->Left()->Primitive(), t->AsBuiltRoot()->Left()->Primitive());

    auto n = trees_.tree("(A|B)&(C|D)");
    std::unique_ptr<CSG_Tree> copy(static_cast<CSG_Tree*>(n->clone()));
    // The normalised tree uses the placeholders 500 to 502, so the counter stands one past the
    // last of them, and the copy takes it over.
    EXPECT_EQ(copy->PlaceholderCounter(), 503);
    EXPECT_EQ(Expression(copy->NormalizedRoot()), Expression(n->NormalizedRoot()));
    EXPECT_NE(copy->NormalizedRoot()->Left()->Left()->Left()->Primitive(),
              n->NormalizedRoot()->Left()->Left()->Left()->Primitive());
}

// Boxes that share just a face count as disjoint, like boxes that lie apart. A union is never
// pruned here, even when one operand is the empty solid.
TEST_F(CSGTreeTest, PruningByBoxes) {
    const Bound apart(5, 5, 5, 6, 6, 6);
    const Bound touching(2, 0, 0, 3, 2, 2);  // shares A's face x = 2
    struct Case {
        const char* built;
        Bound b;
        const char* normalised;
        // In these texts A and B stand for the left and right operand, not for the boxes: C-(A&B)
        // traces "A diff B --> A" although the solid that remains is C.
        std::vector<std::string> traces;
    } cases[] = {
        {"A&B", apart, "0", {"CSG: pruned A int B --> 0"}},
        {"A&B", touching, "0", {"CSG: pruned A int B --> 0"}},
        {"A-B", apart, "A", {"CSG: pruned A diff B --> A"}},
        {"A-B", touching, "A", {"CSG: pruned A diff B --> A"}},
        {"A|B", apart, "(A|B)", {}},
        // An earlier pruning's empty solid has the empty box: a union keeps it, an intersection
        // or a difference with it prunes in turn.
        {"(A&B)|C", apart, "(0|C)", {"CSG: pruned A int B --> 0"}},
        {"(A&B)&C", apart, "0", {"CSG: pruned A int B --> 0", "CSG: pruned A int B --> 0"}},
        {"C-(A&B)", apart, "C", {"CSG: pruned A int B --> 0", "CSG: pruned A diff B --> A"}},
        // Normalised first, then pruned: (A ∩ B) ∪ (A ∩ C) with B far away.
        {"A&(B|C)", apart, "(0|(A&C))", {"CSG: pruned A int B --> 0"}},
        {"(A-B)-C", apart, "(A-C)", {"CSG: pruned A diff B --> A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.built);
        traces_.clear();
        // The builder clones a box when it reads its letter, so B has to be replaced before the
        // tree is built.
        trees_.box('B', c.b);
        auto tree = trees_.tree(c.built);
        EXPECT_EQ(Expression(tree->NormalizedRoot()), c.normalised);
        EXPECT_EQ(prunings(), c.traces);
        // Pruning works on the normalised tree only; the as-built tree never shows an empty solid.
        EXPECT_EQ(Expression(tree->AsBuiltRoot()).find('0'), std::string::npos);
    }
}

TEST_F(CSGTreeTest, EmptySolid) {
    EmptySolid e;
    EXPECT_EQ(e.Type(), TYPE_EMPTY_SOLID);
    EXPECT_EQ(e.Id(), -1);
    EXPECT_EQ(e.CadFlag(), -1);
    EXPECT_STREQ(e.TypeName(), "UnknownType");
    EXPECT_TRUE(e.TransformedBound().IsEmpty());
    std::unique_ptr<BasisPrimitiv> copy(e.clone());
    EXPECT_EQ(copy->Type(), TYPE_EMPTY_SOLID);
    std::ostringstream out;
    e._exportProE(out, true, 1);
    EXPECT_EQ(out.str(), "");
    // The flag is set first so that the false read below can only come from EvaluateCSG.
    engine_->CSGValid(true);
    e.EvaluateCSG();
    EXPECT_FALSE(engine_->CSGValid());
}

TEST_F(CSGTreeTest, CadTexts) {
    // The SolidWorks text is the as-built tree in prefix order, with 10 for a union, 11 for an
    // intersection and 12 for a difference. The ProE text lists only leaves, each with an operand
    // flag and its operation, 1 for an intersection and 2 for a difference; each branch of a union
    // starts again with 0 0. An intersection writes its right leaf first, so ((A&B)-C) gives B, A,
    // C.
    struct Case {
        const char* built;
        std::string sldWorks;
        std::string proE;
        const char* proETrace;
    } cases[] = {
        {"A|B", "10\r\nA\r\nB\r\n", "A 0 0\r\nB 0 0\r\n",
         "ProE Export: csg tree 100 already is in normal form, exporting original tree"},
        {"(A-B)|C", "10\r\n12\r\nA\r\nB\r\nC\r\n", "A 0 0\r\nB 1 2\r\nC 0 0\r\n",
         "ProE Export: csg tree 101 already is in normal form, exporting original tree"},
        {"A-(B|C)", "12\r\nA\r\n10\r\nB\r\nC\r\n", "A 0 0\r\nB 1 2\r\nC 1 2\r\n",
         "ProE Export: csg tree 101 is not in normal form, exporting normalized tree"},
        {"A&(B-C)", "11\r\nA\r\n12\r\nB\r\nC\r\n", "B 0 0\r\nA 1 1\r\nC 1 2\r\n",
         "ProE Export: csg tree 101 is not in normal form, exporting normalized tree"},
        {"(A|B)&C", "11\r\n10\r\nA\r\nB\r\nC\r\n", "C 0 0\r\nA 1 1\r\nC 0 0\r\nB 1 1\r\n",
         "ProE Export: csg tree 101 is not in normal form, exporting normalized tree"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.built);
        // A new builder starts its ids at 100 again, which the traces rely on: one operation gives
        // tree 100, and with two the outer one, combined last, is 101.
        TreeBuilder builder;
        for (char n = 'A'; n <= 'C'; ++n) builder.box(n, Bound(0, 0, 0, 1, 1, 1));
        auto tree = builder.tree(c.built);
        std::ostringstream sld, pro;
        traces_.clear();
        tree->_exportSldWorks(sld);
        EXPECT_EQ(sld.str(), c.sldWorks);
        EXPECT_EQ(traces_.at(0), "SolidWorks Export: exporting tree " + std::to_string(tree->Id()));
        traces_.clear();
        tree->_exportProE(pro, false, 0);
        EXPECT_EQ(pro.str(), c.proE);
        EXPECT_EQ(traces_.at(0), c.proETrace);
    }
}

TEST_F(CSGTreeTest, CadBasText) {
    // One running number serves bodies, operations and leaves and is raised before each use; an
    // END line repeats the number of its opening line. Starting from 7, A&B uses 8 for the body, 9
    // for the operation and 10 and 11 for the leaves, and the caller gets 11 back, the last number
    // used.
    struct Case {
        const char* built;
        int start;
        std::string text;
        int end;
    } cases[] = {
        {"A|B", 0, "BODY(1)\r\nJOIN(2)\r\nA 3\r\nB 4\r\nEND_JOIN(2)\r\nEND_BODY(1)\r\n", 4},
        {"A&B", 7, "BODY(8)\r\nINTERSECTION(9)\r\nA 10\r\nB 11\r\nEND_INTERSECTION(9)\r\nEND_BODY(8)\r\n", 11},
        {"(A-B)|C", 0,
         "BODY(1)\r\nJOIN(2)\r\nBODY(3)\r\nSUBTRACT(4)\r\nA 5\r\nB 6\r\nEND_SUBTRACT(4)\r\nEND_BODY(3)\r\nC 7\r\n"
         "END_JOIN(2)\r\nEND_BODY(1)\r\n",
         7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.built);
        auto tree = trees_.tree(c.built);
        std::ostringstream out;
        int number = c.start;
        CMat4 m;
        m.identity();
        tree->_exportCadBas(out, number, m);
        EXPECT_EQ(out.str(), c.text);
        EXPECT_EQ(number, c.end);
    }
}

TEST_F(CSGTreeTest, DumpLines) {
    auto tree = trees_.tree("A-(B|C)");
    traces_.clear();
    tree->DumpTrees();
    const std::vector<std::string> expected = {
        "CsgTree 101: BEGIN DUMP ORIGINAL CSGTREE",
        "Difference",
        "    Primitive 1 <Block>",
        "    Union",
        "        Primitive 2 <Block>",
        "        Primitive 3 <Block>",
        "END CSGTREE DUMP",
        "CsgTree 101: BEGIN DUMP NORMALIZED CSGTREE",
        "Difference",
        "    Difference",
        "        Primitive 1 <Block>",
        "        Primitive 2 <Block>",
        "    Primitive 3 <Block>",
        "END CSGTREE DUMP",
    };
    // The whole trace list is compared, so any extra line fails the test.
    EXPECT_EQ(traces_, expected);
}

// Moving a tree moves every leaf solid of both trees exactly once, also when leaves share their
// solid (copies made while an exchange text is read back), and its box follows.
TEST_F(CSGTreeTest, MoveReachesEveryLeafOnce) {
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared solids" : "own solids");
        // While this flag is on, cloning a leaf shares its solid. It has to be set before the tree
        // is built and is switched off right after, so that only this tree is affected.
        engine_->ImportingTID(shared);
        auto tree = trees_.tree("A&(B|C)");  // the normalised tree holds A twice
        engine_->ImportingTID(false);
        const CSG_Tree_Node* n = tree->NormalizedRoot();
        EXPECT_EQ(n->Left()->Left()->Primitive() == n->Right()->Left()->Primitive(), shared);
        // The two moves add up. A solid held by several leaves must be moved once per call: if A
        // were moved twice, its smallest x would be 20, not 10.
        tree->Move_ENT(10, 0, 0);
        tree->Move_ENT(0, 5, 0);
        const auto minX = [](const CSG_Tree_Node* leaf) {
            return dynamic_cast<const SolidObject*>(leaf->Primitive())->TransformedBound().MinX();
        };
        EXPECT_DOUBLE_EQ(minX(n->Left()->Left()), 10);
        EXPECT_DOUBLE_EQ(minX(n->Right()->Left()), 10);
        EXPECT_DOUBLE_EQ(minX(n->Right()->Right()), 10.2);
        EXPECT_DOUBLE_EQ(minX(tree->AsBuiltRoot()->Left()), 10);
        const Bound box = tree->BoundingBox();
        EXPECT_DOUBLE_EQ(box.MinX(), 10);
        EXPECT_DOUBLE_EQ(box.MinY(), 5);
        // The box spans all leaves and not just the intersection: C reaches 2.2 before the move, A
        // only 2.
        EXPECT_DOUBLE_EQ(box.MaxX(), 12.2);
    }
}

}  // namespace

namespace {

TEST_F(CSGTreeTest, GroupCountsTheLargestTreesPrimitives) {
    // The result is the number of leaves in the largest tree, (nodes + 1) / 2, and not a sum over
    // trees: 5 nodes give 3, and adding A|B leaves it at 3. Trees in child groups count too, so
    // the 7 nodes of A|B|C|D raise it to 4.
    ObjectGroup group(10000, nullptr);
    EXPECT_EQ(group.maxBoolOperations(), 0);
    group.addEntity(trees_.tree("(A|B)-C"));  // node count 5
    group.addEntity(trees_.tree("A|B"));
    EXPECT_EQ(group.maxBoolOperations(), 3);
    auto child = std::make_unique<ObjectGroup>(10001, nullptr);
    child->addEntity(trees_.tree("A|B|C|D"));
    group.addGroup(std::move(child));
    EXPECT_EQ(group.maxBoolOperations(), 4);
}

}  // namespace
