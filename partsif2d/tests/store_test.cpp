// Entity store: table growth, output order, sets, groups and the data pool.
#include <cstring>
#include <string>

#include "session.h"

namespace {

using Store = Session;

int32_t addRaw(uint32_t flags, int32_t len = 0, const void* data = nullptr) {
    TsEntry e;
    e.kind = tk::PNT;
    e.flags = flags;
    int32_t id = 0;
    EXPECT_EQ(TsKrnlAddEnt(&id, &e, len, data), 0);
    return id;
}

void makeDrawn(int32_t id) {
    TsEntry e;
    ASSERT_EQ(TsKrnlReadEnt(id, &e, 0, nullptr), 0);
    e.flags = tf::Drawn;
    ASSERT_EQ(TsKrnlUpdateEnt(id, &e, 0, nullptr), 0);
}

std::vector<int32_t> outputOrder() {
    std::vector<int32_t> ids;
    TsEntry e;
    for (int id; (id = TsKrnlNextOutput(&e)) > 0;) ids.push_back(id);
    return ids;
}

TEST_F(Store, TheThousandAndFirstEntityGrowsTheTable) {
    for (int i = 0; i < 1000; ++i) addRaw(tf::Constr);
    EXPECT_GE(TsKrnlEntCapacity(), 1000);  // the table of an earlier session is reused
    EXPECT_EQ(addRaw(tf::Constr), 1001);
    EXPECT_GE(TsKrnlEntCapacity(), 1500);
}

TEST_F(Store, ATableThatCannotGrowKeepsTheSessionsEntities) {
    double x = 7;
    while (TsKrnlEntCount() < TsKrnlEntCapacity()) addRaw(tf::Constr, sizeof x, &x);
    const int full = TsKrnlEntCount();
    TsKrnlFailAllocation(1);
    TsEntry e;
    int32_t id = 0;
    EXPECT_EQ(TsKrnlAddEnt(&id, &e, 0, nullptr), -10);
    EXPECT_EQ(TsKrnlEntCount(), full);
    EXPECT_EQ(numbers(), std::vector<int>{101});
    double back = 0;
    EXPECT_EQ(TsKrnlReadEnt(full, nullptr, sizeof back, &back), 0);
    EXPECT_EQ(back, 7);
    // The next add grows the table after all.
    TsKrnlFreeMessages();
    EXPECT_EQ(addRaw(tf::Constr), full + 1);
}

TEST_F(Store, OutputFollowsWhenEntitiesBecameDrawn) {
    int32_t a = addRaw(tf::Constr), b = addRaw(tf::Constr), c = addRaw(tf::Constr);
    makeDrawn(c);
    makeDrawn(a);
    makeDrawn(b);
    TsEntry e;
    TsKrnlReadEnt(a, &e, 0, nullptr);
    int seqA = e.seq;
    makeDrawn(a);  // updating a drawn entity keeps its number
    TsKrnlReadEnt(a, &e, 0, nullptr);
    EXPECT_EQ(e.seq, seqA);
    EXPECT_EQ(outputOrder(), (std::vector<int32_t>{c, a, b}));
}

TEST_F(Store, SetsNestRefuseTheirOwnNameAndCloseAtTheEnd) {
    ASSERT_EQ(TsKrnlSet(0, "A"), 0);
    EXPECT_EQ(TsKrnlSet(0, "A"), 1);
    EXPECT_EQ(numbers(), (std::vector<int>{100, 98}));
    const auto lines = TsKrnlPendingMessages();
    EXPECT_EQ(lines[0].text, "Warning in TsKrnlSet");
    TsKrnlFreeMessages();

    int32_t inside = addRaw(tf::Drawn);
    TsEntry e;
    TsKrnlReadEnt(inside, &e, 0, nullptr);
    EXPECT_GT(e.attr.set, 0);  // the record of set A
    ASSERT_EQ(TsKrnlSet(1, "A"), 0);
    ASSERT_EQ(TsKrnlSet(0, "A"), 0);  // closed, so it may be opened again
    ASSERT_EQ(TsKrnlSet(0, "B"), 0);
    EXPECT_EQ(TsKrnlSet(1, "A"), 1);  // not the innermost
    TsKrnlFreeMessages();

    int before = TsKrnlEntCount();
    EXPECT_EQ(TsKrnlCheckSet(), 1);
    EXPECT_EQ(TsKrnlEntCount(), before + 2);
    EXPECT_EQ(numbers(), std::vector<int>{99});
    char text[8];
    TsKrnlReadEnt(before + 1, nullptr, sizeof text, text);
    EXPECT_STREQ(text, "1B");
    TsKrnlReadEnt(before + 2, nullptr, sizeof text, text);
    EXPECT_STREQ(text, "1A");
    EXPECT_EQ(TsKrnlCheckSet(), 0);
}

TEST_F(Store, GroupsStackAndCloseInOrder) {
    int32_t g1 = 0, g2 = 0;
    ASSERT_EQ(TsKrnlGroup(0, &g1), 0);
    ASSERT_GT(g1, 0);
    ASSERT_EQ(TsKrnlGroup(0, &g2), 0);
    TsAttr a;
    TsKrnlGetCurAttr(&a);
    EXPECT_EQ(a.group, g2);
    EXPECT_EQ(TsKrnlGroup(1, &g1), 4);
    EXPECT_EQ(TsKrnlGroup(1, &g2), 0);
    TsKrnlGetCurAttr(&a);
    EXPECT_EQ(a.group, g1);
    int32_t notGroup = addRaw(tf::Constr);
    EXPECT_EQ(TsKrnlGroup(0, &notGroup), 2);
}

TEST_F(Store, PoolItemsThatDoNotFitGoToTheNextBlock) {
    // The first block holds 3000 words; 2 items of 5988 bytes (1500 words) fill it exactly.
    std::string big(5988, 'a');
    int32_t a = addRaw(tf::Constr, static_cast<int32_t>(big.size()), big.data());
    int32_t b = addRaw(tf::Constr, static_cast<int32_t>(big.size()), big.data());
    EXPECT_EQ(TsKrnlDataBlock(a), 0);
    EXPECT_EQ(TsKrnlDataBlock(b), 0);
    int32_t c = addRaw(tf::Constr, 40, big.data());
    EXPECT_EQ(TsKrnlDataBlock(c), 1);

    // The next session reuses the chain: the same item lands in block 1 without allocating.
    ASSERT_EQ(TsKrnlReset(), 0);
    addRaw(tf::Constr, static_cast<int32_t>(big.size()), big.data());
    addRaw(tf::Constr, static_cast<int32_t>(big.size()), big.data());
    TsKrnlFailAllocation(1);
    int32_t d = addRaw(tf::Constr, 40, big.data());
    EXPECT_EQ(TsKrnlDataBlock(d), 1);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(Store, AnItemLargerThanABlockGetsABlockOfItsOwn) {
    std::string fill(11988, 'f');  // 3000 words: the whole first block
    addRaw(tf::Constr, static_cast<int32_t>(fill.size()), fill.data());
    std::string big(20000, 'x');
    big[19999] = 'y';
    int32_t id = addRaw(tf::Constr, static_cast<int32_t>(big.size()), big.data());
    ASSERT_GT(id, 0);
    std::string back(big.size(), '\0');
    ASSERT_EQ(TsKrnlReadEnt(id, nullptr, static_cast<int32_t>(back.size()), back.data()), 0);
    EXPECT_EQ(back, big);
    EXPECT_EQ(TsKrnlReadEnt(id, nullptr, 100, back.data()), -1);  // buffer too small
}

TEST_F(Store, APoolThatCannotGrowFailsOnlyTheNewEntity) {
    std::string fill(11988, 'f');
    addRaw(tf::Constr, static_cast<int32_t>(fill.size()), fill.data());
    ASSERT_EQ(TsKrnlReset(), 0);
    addRaw(tf::Constr, static_cast<int32_t>(fill.size()), fill.data());
    // Block 1 may exist from an earlier test; use it up, then make the next block fail.
    std::string big(50000, 'z');
    TsKrnlFailAllocation(1);
    TsEntry e;
    int32_t id = 0;
    int before = TsKrnlEntCount();
    EXPECT_EQ(TsKrnlAddEnt(&id, &e, static_cast<int32_t>(big.size()), big.data()), -10);
    EXPECT_EQ(TsKrnlEntCount(), before);
    EXPECT_EQ(numbers(), std::vector<int>{101});
}

TEST_F(Store, PlacementSlotsTurnInactiveOnTheIdentity) {
    TsPlacement p = TsKrnlIdentity(), out;
    EXPECT_EQ(TsKrnlGetPlacement(0, &out), 2);
    p.org = {1, 2, 3};
    EXPECT_EQ(TsKrnlSetPlacement(0, &p), 0);
    ASSERT_EQ(TsKrnlGetPlacement(0, &out), 0);
    EXPECT_EQ(out.org.y, 2);
    TsPlacement id = TsKrnlIdentity();
    TsKrnlSetPlacement(0, &id);
    EXPECT_EQ(TsKrnlGetPlacement(0, &out), 2);
    EXPECT_EQ(TsKrnlGetPlacement(2, &out), 1);
}

TEST_F(Store, UnknownIdentifiersReportError39) {
    EXPECT_EQ(TsKrnlGetEtyp(tf::Constr, 5), 0);
    EXPECT_EQ(TsKrnlReadRecordSize(5), 0);
    EXPECT_EQ(numbers(), (std::vector<int>{39, 39}));
    EXPECT_EQ(TsKrnlGetEntMark(5), -1);
    int32_t d = addRaw(tf::Drawn);
    EXPECT_EQ(TsKrnlGetEtyp(tf::Constr, d), 0);
    EXPECT_EQ(TsKrnlGetEtyp(tf::AnyFlags, d), tk::PNT);
}

}  // namespace
