/*
 * Checks the base behaviour of entities and the walks over groups of them: type names, copying,
 * moving, mirroring, and the numbers passed through a STEP export. The entities are built
 * directly, with a small subclass where a test needs a certain type code. Exports go to string
 * streams and traces to a temporary recorder, so results can be compared exactly.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "BasisPrimitiv.h"
#include "CMRISO13584.h"
#include "CMat4.h"
#include "Diagnostics.h"
#include "ObjectGroup.h"

namespace {

class Typed : public BasisPrimitiv {
public:
    Typed(int type, int id) : BasisPrimitiv(0, id) { setType(type); }
};

TEST(BasisPrimitiv, TypeNames) {
    struct Case {
        int code;
        // Codes without a name of their own, such as 0 and 599, have to give "UnknownType", while
        // -1 has a name.
        const char* name;
    } cases[] = {{-1, "BasePrimitive"}, {0, "UnknownType"},
                 {1, "Point"},          {3, "CircleArc"},
                 {4, "PolyLine"},       {10, "Direction"},
                 {20, "SingleAxis"},    {30, "CoordinateSystem"},
                 {104, "Conus"},        {502, "ComposedBoundaryRepSolid"},
                 {599, "UnknownType"},  {1000, "CSGTree"}};
    for (const Case& c : cases) EXPECT_STREQ(Typed(c.code, 1).TypeName(), c.name) << c.code;
}

TEST(BasisPrimitiv, CopiesStartUnselectedAssignmentsDoNot) {
    // The id is 7 and the style number 2; both have to survive the copy although the selection
    // does not.
    BasisPrimitiv a(1, 2, 3, 0, 7, 2);
    a.Select(true);
    BasisPrimitiv copy(a);
    EXPECT_FALSE(copy.Selected());
    EXPECT_EQ(copy.Id(), 7);
    EXPECT_EQ(copy.StyleNumber(), 2);
    BasisPrimitiv assigned(0, 1);
    assigned = a;
    EXPECT_TRUE(assigned.Selected());
    std::unique_ptr<BasisPrimitiv> clone(a.clone());
    EXPECT_FALSE(clone->Selected());
    EXPECT_EQ(clone->BeginPoint(), CVec3(1, 2, 3));
    EXPECT_EQ(clone->EndPoint(), CVec3(1, 2, 3));
}

TEST(BasisPrimitiv, ExportsOfPlainEntitiesWriteNothing) {
    BasisPrimitiv e(0, 1);
    std::ostringstream out;
    for (int code : {0, 2, 4, 11, 50}) e._exportCAD(code, out, true, 0);
    CMat4 id;
    id.identity();
    std::vector<int> items, styled;
    // The number passed in comes back unchanged when nothing is written, so the caller can go on
    // numbering from 41.
    EXPECT_EQ(e.ExportSTEP(out, id, 41, items, styled), 41);
    EXPECT_TRUE(out.str().empty());
}

TEST(BasisPrimitiv, MoveKeepsDoublePrecision) {
    BasisPrimitiv e(0, 0, 0, 0, 1, -1);
    e.Move_ENT(0.1, 0, 0);
    // Compared exactly on purpose: 0.1 taken through single precision would come back as about
    // 0.1000000015 and fail.
    EXPECT_EQ(e.BeginX(), 0.1);
    EXPECT_EQ(e.PlacementArray()[12], 0.1);
}

TEST(BasisPrimitiv, MirrorIsAHalfTurnAboutTheLine) {
    BasisPrimitiv e(1, 0, 0, 0, 1, -1);
    e.Mirror_ENT(0, 0, 0, 0, 0, 1);
    EXPECT_NEAR(e.BeginX(), -1, 1e-6);
    EXPECT_NEAR(e.BeginY(), 0, 1e-6);
}

TEST(BasisPrimitiv, MirrorAboutTwoEqualPointsChangesNothing) {
    std::vector<std::string> traces;
    auto previous = mriso::SetTraceRecorder([&](std::string_view t) { traces.emplace_back(t); });
    BasisPrimitiv e(1, 2, 3, 0, 9, -1);
    e.Mirror_ENT(4, 4, 4, 4, 4, 4);
    // Put back before the checks: the recorder refers to the local traces, and a failing ASSERT_EQ
    // returns from the test at once.
    mriso::SetTraceRecorder(std::move(previous));
    EXPECT_EQ(e.BeginPoint(), CVec3(1, 2, 3));
    EXPECT_EQ(e.PlacementArray()[0], 1.0f);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0], "Mirror_ENT: mirror line of entity 9 has two equal points; entity unchanged");
}

TEST(ObjectGroupWalks, StepNumberingAndSolidCount) {
    ObjectGroup g(10001, nullptr);
    g.addEntity(std::make_unique<BasisPrimitiv>(0, 1));
    g.addEntity(std::make_unique<BasisPrimitiv>(0, 2));
    std::ostringstream out;
    CMat4 id;
    id.identity();
    std::vector<int> items, styled;
    // One number is used for each exported entity: 10 becomes 12 for two, and 11 once one of them
    // is hidden.
    EXPECT_EQ(g.exportSTEP(out, id, 10, items, styled, true), 12);
    // Hidden entities are skipped unless all are asked for.
    g.entityAt(0)->SetVisible(false);
    EXPECT_EQ(g.exportSTEP(out, id, 10, items, styled, false), 11);
    EXPECT_EQ(g.exportSTEP(out, id, 10, items, styled, true), 12);

    ObjectGroup mixed(10002, "set");
    mixed.addEntity(std::make_unique<Typed>(TYPE_POINT, 3));
    mixed.addEntity(std::make_unique<Typed>(TYPE_LINE, 4));
    mixed.addEntity(std::make_unique<Typed>(TYPE_BLOCK, 5));
    auto child = std::make_unique<ObjectGroup>(10003, nullptr);
    child->addEntity(std::make_unique<Typed>(TYPE_CSG_TREE, 6));
    mixed.addGroup(std::move(child));
    // The block and the CSG tree count as solids, the point and the line do not. The counts reach
    // into the child group, but entityAt sees the three direct entities alone, so index 3 gives
    // null.
    EXPECT_EQ(mixed.countSolids(), 2);
    EXPECT_EQ(mixed.totalEntityCount(), 4);
    EXPECT_EQ(mixed.blockCount(), 2);
    EXPECT_EQ(mixed.entityAt(3), nullptr);
    EXPECT_EQ(mixed.groupAt(1), nullptr);
    EXPECT_STREQ(mixed.Name(), "set");
}

}  // namespace
