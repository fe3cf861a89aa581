/*
 * Drives the group operations through the engine and checks the resulting trees, identifiers and
 * trace messages. Entities and groups are created in the open group of tdb(), and FIX_ENT moves
 * them to the current set of cad(). The tests count on a new part, where groups are numbered from
 * 10001 below root 10000 and entities from 1, so many expected ids are written as plain numbers.
 * Refused operations are recognised by their trace message and an unchanged tree, fatal ones by
 * the exit of the process. One test leaves the engine aside and compares ObjectGroup's search with
 * a plain walk under random changes.
 */
#include "kernel_fixture.h"

#include <functional>
#include <memory>
#include <vector>

#include "BasisPrimitiv.h"
#include "Part.h"
#include "TDB.h"

namespace {

class Groups : public KernelTest {
protected:
    Part& part() { return *engine_->CurrentPart(); }
    TDB& tdb() { return *part().m_tdb; }
    TDB& cad() { return *part().m_cad; }
    // An entity created into the construction database's open group, as the create operations do.
    int newEntity() {
        // The id comes from the part's counter, so a test can steer it by setting m_nextEntityId
        // first; the open group decides where the entity lands.
        const int id = part().takeEntityId();
        tdb().addEntity(std::make_unique<BasisPrimitiv>(0, 0, 0, 0, id, -1));
        return id;
    }
    // Keeps the list order, because the tests compare order as well as content: entities stand
    // newest first, while child groups stand oldest first.
    static std::vector<int> entityIds(const ObjectGroup& g) {
        std::vector<int> ids;
        for (int i = 0; i < g.entityCount(); ++i) ids.push_back(g.entityAt(i)->Id());
        return ids;
    }
    static std::vector<int> groupIds(const ObjectGroup& g) {
        std::vector<int> ids;
        for (int i = 0; i < g.groupCount(); ++i) ids.push_back(g.groupAt(i)->Id());
        return ids;
    }
};

TEST_F(Groups, NewPartDatabases) {
    EXPECT_EQ(part().m_nextEntityId, 1);
    EXPECT_EQ(tdb().rootGroup()->Id(), 10000);
    EXPECT_EQ(cad().rootGroup()->Id(), 10000);
    EXPECT_EQ(tdb().currentGroup(), tdb().rootGroup());
    // Closing the root is refused with 0 and leaves it open, so there is a current group at all
    // times.
    EXPECT_EQ(tdb().closeGroup(), 0);
    EXPECT_EQ(tdb().currentGroup(), tdb().rootGroup());
}

TEST_F(Groups, CreateGroupNestsAndWalkOrder) {
    EXPECT_EQ(engine_->CREATE_GROUP(), 10001);
    const int a = newEntity();
    const int b = newEntity();
    EXPECT_EQ(engine_->CREATE_GRP(), 10002);  // nested in 10001
    const int c = newEntity();
    engine_->CLOSE_GROUP();
    // With 10002 closed, 10001 is open again and takes d. The tree is now root {10001 {a, b, d,
    // 10002 {c}}}.
    const int d = newEntity();
    engine_->CLOSE_GROUP();
    engine_->CREATE_GROUP();  // 10003, a second child of the root
    engine_->CLOSE_GROUP();

    ObjectGroup* g1 = tdb().findGroup(10001);
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(entityIds(*g1), (std::vector<int>{d, b, a}));  // newest first
    EXPECT_EQ(groupIds(*tdb().rootGroup()), (std::vector<int>{10001, 10003}));
    EXPECT_EQ(groupIds(*g1), (std::vector<int>{10002}));
    EXPECT_EQ(tdb().entityCount(), 4);
    // Counts the group's own entities a, b and d; c belongs to the child group and shows only in
    // the total of 4.
    EXPECT_EQ(tdb().groupEntityCount(10001), 3);

    // Walks visit a group's own entities, newest first, then its child groups.
    std::vector<int> walk;
    // The root group's id starts the walk, each entity's id continues it, and null ends it. Hence
    // c comes last although it is older than d.
    for (BasisPrimitiv* e = tdb().nextEntity(10000, tdb().rootGroup()); e;
         e = tdb().nextEntity(e->Id(), tdb().rootGroup()))
        walk.push_back(e->Id());
    EXPECT_EQ(walk, (std::vector<int>{d, b, a, c}));
    EXPECT_EQ(engine_->Group(tdb().findEntity(c)), 10002);
    EXPECT_TRUE(traced("CREATE_GRP: new Group 10001 created"));
    EXPECT_TRUE(traced("CLOSE_GRP: group 10002 closed"));
}

TEST_F(Groups, CloseRootOnlyWarns) {
    engine_->CLOSE_GROUP();
    EXPECT_EQ(tdb().currentGroup(), tdb().rootGroup());
    EXPECT_TRUE(traced("CLOSE_GRP: attempt to close root group"));
}

TEST_F(Groups, FixClosedGroupMovesPointsInCreationOrder) {
    // Each database numbers its own groups, so this set in cad() and the group created next in
    // tdb() both get 10001.
    engine_->OPEN_SET(0, const_cast<char*>("result"));
    EXPECT_EQ(engine_->CREATE_GROUP(), 10001);
    const int p1 = newEntity();
    const int p2 = newEntity();
    engine_->CLOSE_GROUP();
    int ids[] = {10001};
    engine_->FIX_ENT(1, ids);

    ObjectGroup* set = cad().currentGroup();
    EXPECT_EQ(set->Id(), 10001);
    // In the group the list read p2, p1; in the set it reads p1, p2. A change in the order of
    // moving would show here.
    EXPECT_EQ(entityIds(*set), (std::vector<int>{p1, p2}));
    // Fixing a group takes the emptied group out of the construction database along with its
    // entities.
    EXPECT_EQ(tdb().findGroup(10001), nullptr);
    EXPECT_EQ(tdb().findEntity(p1), nullptr);
    EXPECT_EQ(tdb().findEntity(p2), nullptr);
    EXPECT_TRUE(traced("FIX_ENT: fixing all entities of group 10001"));
    EXPECT_TRUE(traced("FIX_ENT: entity 1 <BasePrimitive> fixed (moved to CAD)"));
}

TEST_F(Groups, FixRefusals) {
    engine_->CREATE_GROUP();
    const int p = newEntity();
    int open[] = {10001};
    engine_->FIX_ENT(1, open);  // still open
    EXPECT_TRUE(traced("FIX_ENT: group 10001 is not closed"));
    EXPECT_EQ(tdb().findEntity(p)->Id(), p);
    // A null list is accepted even with a count of 1; the call has to return without reading it.
    engine_->FIX_ENT(1, nullptr);
    int unknown[] = {77};
    engine_->FIX_ENT(1, unknown);
    EXPECT_TRUE(traced("FIX_ENT: entity 77 not found in TDB"));
    int zero[] = {0, p};
    // Naming the entity itself works although its group is still open; only fixing the group as a
    // whole needs it closed. With no set opened, the entity goes to the CAD root.
    engine_->FIX_ENT(2, zero);  // 0 is skipped, the entity is fixed
    EXPECT_EQ(cad().findEntity(p)->Id(), p);
    EXPECT_EQ(tdb().entityCount(), 0);
}

TEST_F(Groups, FixGroupWhoseChildIdIsAlsoAnEntityId) {
    // With ten thousand entities, entity ids meet group ids. Fixing a group walks its own lists,
    // so it moves exactly its entities, not an entity elsewhere that bears a child group's id.
    part().m_nextEntityId = 9999;
    engine_->CREATE_GROUP();     // group 10001
    const int e1 = newEntity();  // entity 9999
    engine_->CREATE_GROUP();     // group 10002, child of 10001
    // This id equals the root group's, the very value that starts a nextEntity walk, so stepping
    // on by id from here would be ambiguous.
    const int e2 = newEntity();  // entity 10000
    engine_->CLOSE_GROUP();
    engine_->CLOSE_GROUP();
    // Skips 10001 so that the next entity gets the same number as the child group.
    part().m_nextEntityId = 10002;
    const int outside = newEntity();  // entity 10002, in the root
    int ids[] = {10001};
    engine_->FIX_ENT(1, ids);
    EXPECT_EQ(tdb().findGroup(10001), nullptr);
    EXPECT_EQ(tdb().findGroup(10002), nullptr);
    EXPECT_NE(cad().findEntity(e1), nullptr);
    EXPECT_NE(cad().findEntity(e2), nullptr);
    EXPECT_NE(tdb().findEntity(outside), nullptr);
    // Exactly e1 and e2 have moved; a third would mean that the outside entity was taken for the
    // child group.
    EXPECT_EQ(cad().entityCount(), 2);
}

TEST_F(Groups, FixGroupWithAnOpenChildKeepsIt) {
    engine_->CREATE_GROUP();  // 10001
    newEntity();
    engine_->CREATE_GROUP();  // 10002
    const int inner = newEntity();
    engine_->CLOSE_GROUP();
    engine_->CLOSE_GROUP();
    engine_->REOPEN_GRP(10002);  // the child is open again, its parent closed
    int ids[] = {10001};
    engine_->FIX_ENT(1, ids);  // ends: the open child and its parent stay
    EXPECT_TRUE(traced("FIX_ENT: group 10002 is not closed"));
    EXPECT_NE(tdb().findGroup(10001), nullptr);
    EXPECT_NE(tdb().findEntity(inner), nullptr);
    EXPECT_EQ(tdb().currentGroup()->Id(), 10002);
    // The outer group's own entity had already moved when the open child stopped the operation, so
    // this refusal is not all or nothing.
    EXPECT_EQ(cad().entityCount(), 1);
}

TEST_F(Groups, GatherMovesIntoANewClosedGroup) {
    engine_->CREATE_GROUP();  // 10001 stays current
    const int a = newEntity();
    const int b = newEntity();
    int ids[] = {a, 0, b};
    // Entities move in list order, each placed in front of the one before, which gives b, a. The
    // new group is closed at once, so 10001 remains the open group for whatever is created next.
    const int g = engine_->GATHER_ENT_GRP(3, ids);
    EXPECT_EQ(g, 10002);
    EXPECT_EQ(tdb().currentGroup()->Id(), 10001);
    ObjectGroup* gathered = tdb().findGroup(g);
    EXPECT_TRUE(tdb().isGroupClosed(gathered));
    EXPECT_EQ(entityIds(*gathered), (std::vector<int>{b, a}));
    EXPECT_TRUE(traced("GATHER_ENT_GRP: id 0 in the list skipped"));
    EXPECT_TRUE(traced("GATHER_ENT_GRP: gather entities to new group 10002"));
}

// ADD_ENT_GRP takes the target group first and the thing to move second. The starting tree is root
// {10001 {10002}, 10003}, with 10003 open.
TEST_F(Groups, MovingGroups) {
    engine_->CREATE_GROUP();  // 10001
    engine_->CREATE_GROUP();  // 10002 inside
    engine_->CLOSE_GROUP();
    engine_->CLOSE_GROUP();
    engine_->CREATE_GROUP();  // 10003, open
    // A group holding the current open group does not move.
    engine_->ADD_ENT_GRP(10001, 10003);
    EXPECT_TRUE(traced("changeEntityOwner: group 10003 contains the current open group"));
    // Makes the root current, which lifts the first refusal and later gives REMOVE_ENT_GRP its
    // destination.
    engine_->CLOSE_GROUP();
    // A group does not move into its own subtree.
    engine_->ADD_ENT_GRP(10002, 10001);
    // Putting 10001 into its own child would cut both off from the root in a ring, so both lists
    // must be unchanged.
    EXPECT_EQ(groupIds(*tdb().rootGroup()), (std::vector<int>{10001, 10003}));
    EXPECT_EQ(groupIds(*tdb().findGroup(10001)), (std::vector<int>{10002}));
    // Other moves proceed: append to the target's child groups.
    engine_->ADD_ENT_GRP(10003, 10001);
    EXPECT_EQ(groupIds(*tdb().findGroup(10003)), (std::vector<int>{10001}));
    engine_->REMOVE_ENT_GRP(10001);  // back into the current (root) group
    // The returning group is appended, so the original order 10001, 10003 is now reversed.
    EXPECT_EQ(groupIds(*tdb().rootGroup()), (std::vector<int>{10003, 10001}));
}

TEST_F(Groups, ReopenMakesAClosedGroupCurrent) {
    engine_->CREATE_GROUP();
    engine_->CLOSE_GROUP();
    engine_->REOPEN_GRP(10001);
    EXPECT_EQ(tdb().currentGroup()->Id(), 10001);
    // Reopening the open group only leaves a trace and does not nest: the single close below is
    // enough to get back to the root.
    engine_->REOPEN_GRP(10001);
    EXPECT_TRUE(traced("makeGroupCurrent: group 10001 is already opened"));
    engine_->CLOSE_GROUP();
    EXPECT_EQ(tdb().currentGroup(), tdb().rootGroup());
}

TEST_F(Groups, Sets) {
    engine_->OPEN_SET(0, const_cast<char*>("Housing"));
    EXPECT_TRUE(traced("OPEN_SET: set \"Housing\" (10001) opened"));
    engine_->CLOSE_SET();
    EXPECT_TRUE(traced("CLOSE_SET: set 10001 closed"));
    ASSERT_EQ(cad().rootGroup()->groupCount(), 1);
    // The name stays with the set after it is closed.
    EXPECT_STREQ(cad().rootGroup()->groupAt(0)->Name(), "Housing");
    EXPECT_EQ(cad().currentGroup(), cad().rootGroup());
    engine_->CLOSE_SET();
    EXPECT_TRUE(traced("CLOSE_SET: attempt to close the CAD root set"));
}

TEST_F(Groups, RemoveEntityAndClearDatabases) {
    const int a = newEntity();
    engine_->REMOVE_ENT(a);
    EXPECT_EQ(tdb().findEntity(a), nullptr);
    engine_->CREATE_GROUP();
    newEntity();
    // The removed entity had id 1 and ids are not reused, so the entity just created is 2.
    int ids[] = {2};
    engine_->FIX_ENT(1, ids);
    // Clearing happens with group 10001 still open. The group numbers start again at 10001, while
    // the entity already moved to cad() stays.
    engine_->CLEAR_TDB();
    EXPECT_EQ(tdb().rootGroup()->Id(), 10000);
    EXPECT_EQ(tdb().nextGroupId(), 10001);
    EXPECT_EQ(tdb().entityCount(), 0);
    EXPECT_EQ(cad().entityCount(), 1);
    EXPECT_TRUE(traced("TDB cleared"));
    EXPECT_TRUE(traced("CAD contains 1 entities"));
    engine_->CLEAR_CAD();
    EXPECT_EQ(cad().entityCount(), 0);
    EXPECT_TRUE(traced("CAD cleared"));
}

// Found by identifier: in a group's own list the oldest entity of it, then in the child groups in
// their order. The answer stays right while entities come and go, move between groups (small
// groups and ones large enough to be indexed, identifiers shared) and groups move.
TEST_F(Groups, FindEntityFollowsEveryChange) {
    // The reference answer. Lists are newest first, so keeping the last match gives the oldest:
    // for ids 5, 9, 5 it is the entity at index 2. Child groups are searched only when the group
    // itself has none. The lambda calls itself, which is why it needs a std::function with a name.
    const std::function<BasisPrimitiv*(const ObjectGroup&, int)> walk = [&](const ObjectGroup& g,
                                                                            int id) -> BasisPrimitiv* {
        BasisPrimitiv* found = nullptr;
        for (int i = 0; i < g.entityCount(); ++i)
            if (g.entityAt(i)->Id() == id) found = g.entityAt(i);
        for (int i = 0; i < g.groupCount() && !found; ++i) found = walk(*g.groupAt(i), id);
        return found;
    };
    ObjectGroup root(1, nullptr);
    root.addGroup(std::make_unique<ObjectGroup>(2, nullptr));
    root.addGroup(std::make_unique<ObjectGroup>(3, nullptr));
    // These pointers stay valid when a group moves, because only the owning unique_ptr changes
    // hands.
    ObjectGroup* const groups[] = {&root, root.groupAt(0), root.groupAt(1)};
    // A fixed seed makes each run repeat the same steps. Unsigned arithmetic wraps by definition,
    // and the shift drops the low bits, which repeat quickly in this kind of generator.
    unsigned seed = 7;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    std::vector<BasisPrimitiv*> held;
    constexpr int kIds = 80;
    for (int step = 0; step < 2000; ++step) {
        // Of 20 values, 0 to 9 add an entity, 10 to 15 destroy one and 16 to 19 move one; 19 also
        // moves the third group. With nothing held, any value adds.
        const unsigned op = next() % 20;
        ObjectGroup* g = groups[next() % 3];
        int touched = 0;
        if (op < 10 || held.empty()) {
            auto e = std::make_unique<BasisPrimitiv>(0, 0, 0, 0, 1 + int(next() % kIds), -1);
            touched = e->Id();
            held.push_back(e.get());
            g->addEntity(std::move(e));
        } else {
            const size_t k = next() % held.size();
            touched = held[k]->Id();
            // Detaching starts at the root, so the entity is found in whichever group holds it,
            // and ownership passes to taken.
            auto taken = root.detachEntity(held[k]);
            ASSERT_NE(taken, nullptr);
            if (op < 16) {
                // The raw pointer must leave held as well, or a later step could pick it after
                // taken has destroyed the entity at the end of this block.
                held.erase(held.begin() + long(k));  // destroyed
            } else {
                g->addEntity(std::move(taken));  // moved
            }
        }
        if (op == 19) {  // the third group moves between the root and the second
            // Two children under the root mean the third group is there and goes into the second;
            // otherwise it returns. The target is chosen first because removing the group changes
            // that count.
            ObjectGroup* into = root.groupCount() == 2 ? groups[1] : &root;
            into->addGroup(root.removeGroup(groups[2]));
        }
        // Checking each id in all three groups is slow, so most steps check only the touched one.
        // The full pass runs from 0 to 81, and both ends are ids that were never given out and
        // must yield null.
        const bool all = step % 50 == 0;
        for (int id = all ? 0 : touched; id <= (all ? kIds + 1 : touched); ++id)
            for (ObjectGroup* each : groups) ASSERT_EQ(each->findEntity(id), walk(*each, id)) << step << ' ' << id;
    }
    // Adding is likelier than destroying by 10 to 6 in 20, so about 400 entities remain on
    // average, a third of them in the root.
    EXPECT_GT(root.entityCount(), 100);  // indexed
}

using GroupsDeathTest = Groups;

TEST_F(GroupsDeathTest, MisusesAreFatal) {
    // This style runs the test program afresh for each death check instead of continuing from a
    // fork, which matters if threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit happens in a child process, so the engine here stays usable for the next two
    // checks. Code 1 demands an orderly exit, not a crash.
    EXPECT_EXIT(engine_->REOPEN_GRP(12345), ::testing::ExitedWithCode(1),
                "Fatal error in ISO13584 dll.*makeGroupCurrent: group 12345 not found in TDB");
    EXPECT_EXIT(engine_->ADD_ENT_GRP(10055, 1), ::testing::ExitedWithCode(1),
                "ADD_ENT_GRP: group 10055 not found in TDB");
    int ids[] = {999};
    EXPECT_EXIT(engine_->GATHER_ENT_GRP(1, ids), ::testing::ExitedWithCode(1),
                "changeEntityOwner: entity 999 not found in TDB");
}

}  // namespace
