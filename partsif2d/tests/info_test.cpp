// Information entities.
#include "session.h"
#include "tessaron/internal/info.h"

namespace {

using Info = Session;

// Stores a local coordinate system at (3, 4) on each call, so the cases differ only in mode. Each
// text is passed with its length twice: by address before it and by value after it, and both must
// agree.
int32_t infge1(int32_t mode) {
    int32_t s = lcsAt(3, 4), nl = 4, hl = 2, al = 3, sv = 7;
    return INFGE1(&s, &nl, "PART", 4, &hl, "H1", 2, &al, "A:x", 3, &sv, &mode);
}

TEST_F(Info, EntryPointTable) {
    // Each case holds a title, a body and the message numbers expected from it. The bodies capture
    // nothing, so they build their own entities, and a failed ASSERT leaves only its own body.
    std::vector<CallCase> cases = {
        {"INFGE1 mode 0 gives the identifier, mode 1 draws it",
         [] {
             int32_t id = infge1(0);
             ASSERT_GT(id, 0);
             TsInfo info;
             ASSERT_EQ(TsKrnlReadInfo(id, &info), 0);
             EXPECT_EQ(info.name, "PART");
             EXPECT_EQ(info.aText, "A:x");
             expectNear(info.system.org, {3, 4, 0});
             // Mode 1 returns 0 instead of an identifier, so the entity is read back as the last
             // one in the store.
             EXPECT_EQ(infge1(1), 0);
             TsEntry e;
             TsKrnlReadEnt(TsKrnlEntCount(), &e, 0, nullptr);
             EXPECT_EQ(e.flags, tf::Drawn);
             EXPECT_EQ(e.attr.marker, 3);
         },
         {}},
        {"three INFAD1 read back 3, 2, 1",
         [] {
             int32_t id = infge1(0);
             for (int32_t n = 1; n <= 3; ++n) {
                 int32_t len = 2;
                 // The digit is made from n, which works for 1 to 9 only; the passed length 2
                 // leaves out the closing zero.
                 char text[3] = {'E', static_cast<char>('0' + n), 0};
                 EXPECT_EQ(INFAD1(&id, &n, &len, text, 2), 0);
             }
             int32_t n1 = 8, n2 = 9, l1 = 1, l2 = 2;
             EXPECT_EQ(INFAD2(&id, &n1, &n2, &l1, "P", 1, &l2, "QQ", 2), 0);
             TsInfo info;
             ASSERT_EQ(TsKrnlReadInfo(id, &info), 0);
             ASSERT_EQ(info.e.size(), 3u);
             // Entries read back newest first, so the text of the first call, E1, is at index 2.
             EXPECT_EQ(info.e[0].number1, 3);
             EXPECT_EQ(info.e[1].number1, 2);
             EXPECT_EQ(info.e[2].number1, 1);
             EXPECT_EQ(info.e[2].text1, "E1");
             ASSERT_EQ(info.p.size(), 1u);
             EXPECT_EQ(info.p[0].text2, "QQ");
             EXPECT_EQ(info.name, "PART");
         },
         {}},
        {"INFGE2 with a value count of 1",
         [] {
             int32_t s = lcsAt(0, 0), n = 1, count = 1, sv = 0, mode = 0;
             double v = 1;
             EXPECT_EQ(INFGE2(&s, &n, &count, &v, &sv, &mode), 0);
         },
         {141}},
        {"INFAD1 refuses subtypes 2 and 3",
         [] {
             int32_t s = lcsAt(0, 0), n = 1, count = 2, sv = 0, mode = 0, len = 1;
             double v[2] = {1, 2};
             int32_t i2 = INFGE2(&s, &n, &count, v, &sv, &mode);
             // The entity is stored and keeps both values; 119 comes from adding to it.
             ASSERT_GT(i2, 0);
             TsInfo info;
             TsKrnlReadInfo(i2, &info);
             EXPECT_EQ(info.values, (std::vector<double>{1, 2}));
             EXPECT_EQ(INFAD1(&i2, &n, &len, "X", 1), 0);
         },
         {119}},
        {"FIXENT leaves BOM points as construction entities while the flag is 0",
         [] {
             int32_t bom = infge1(0), l = lin(0, 0, 1, 0), two = 2;
             int32_t ids[2] = {bom, l};
             // The flag is 0 just for this call. The same FIXENT still turns the line into a drawn
             // entity, so the point is passed over without stopping the rest.
             TsKrnlSetBomPointFlag(0);
             EXPECT_EQ(FIXENT(&two, ids), 0);
             TsKrnlSetBomPointFlag(1);
             EXPECT_EQ(TsKrnlGetEtyp(tf::Constr, bom), tk::INF);
             EXPECT_EQ(TsKrnlGetEtyp(tf::Drawn, l), tk::LIN);
         },
         {}},
        {"INFGE3 on a point",
         [] {
             int32_t p = pnt(0, 0), n = 1, sv = 0, mode = 0;
             EXPECT_EQ(INFGE3(&p, &n, &sv, &mode), 0);
         },
         {119}},
    };
    runCases(*this, cases);
}

}  // namespace
