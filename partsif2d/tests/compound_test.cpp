// Texts, hatches, groups, sets, attributes, local systems and making entities drawn.
#include <cstring>

#include "session.h"

namespace {

using Compounds = Session;

// The 2 by 2 square is given head to tail, each line starting where the previous one ends and the
// last returning to (0, 0). Returns the contour's identifier.
int32_t squareContour() {
    int32_t ids[4] = {Session::lin(0, 0, 2, 0), Session::lin(2, 0, 2, 2), Session::lin(2, 2, 0, 2),
                      Session::lin(0, 2, 0, 0)},
            n = 4, mode = 0;
    return CTRGEN(&n, ids, &mode);
}

// Each case pairs a body with the message numbers it is to leave behind; the case that itself
// reports error 5 shows this, as its list is {5}. An empty list means that the calls pass without
// a message.
TEST_F(Compounds, EntryPointTable) {
    std::vector<CallCase> cases = {
        {"GRPBGN with a non-group opens a new group",
         [] {
             // p keeps the point's identifier because GRPBGN overwrites g. TsKrnlGroup itself
             // answers a non-group with 2, whereas the entry point goes on with a new group, whose
             // identifier is larger because it is stored later.
             int32_t g = pnt(0, 0), p = g;
             EXPECT_EQ(GRPBGN(&g), 0);
             EXPECT_GT(g, p);
             EXPECT_EQ(TsKrnlGetEtyp(tf::Constr, g), tk::GRP);
             EXPECT_EQ(TsKrnlErrorPending(), 0);
         },
         {138}},
        {"GRPBGN with an unknown identifier records no error",
         [] {
             int32_t g = 4711;
             EXPECT_EQ(GRPBGN(&g), 0);
             EXPECT_GT(g, 0);
         },
         {138}},
        {"GRPEND out of order is reported as GRPCLS",
         [] {
             int32_t g1 = 0, g2 = 0;
             // g2 ends up on top of the group stack, and TsKrnlGroup closes only the top, so
             // ending g1 first has to fail.
             GRPBGN(&g1);
             GRPBGN(&g2);
             EXPECT_NE(GRPEND(&g1), 0);
             EXPECT_EQ(TsKrnlPendingMessages().at(0).text, "  Error in GRPCLS");
         },
         {8}},
        {"COLENT with count 0 colours every later entity",
         [] {
             int32_t zero = 0, colour = 3;
             // The null list is allowed because the count is 0. The colour is then checked on a
             // line made afterwards.
             EXPECT_EQ(COLENT(&zero, nullptr, &colour), 0);
             TsEntry e;
             TsKrnlReadEnt(lin(0, 0, 1, 1), &e, 0, nullptr);
             EXPECT_EQ(e.attr.colour, 3);
         },
         {}},
        {"COLENT with colour 9",
         [] {
             int32_t zero = 0, colour = 9;
             EXPECT_NE(COLENT(&zero, nullptr, &colour), 0);
             EXPECT_EQ(TsKrnlPendingMessages().at(0).arg, "1-8");
         },
         {142}},
        {"COLENT of a contour colours its members",
         [] {
             int32_t c = squareContour(), one = 1, colour = 5;
             EXPECT_EQ(COLENT(&one, &c, &colour), 0);
             // The colour is read from a line of the contour and not from the contour's own entry.
             int32_t member = firstMember(c);
             TsEntry e;
             TsKrnlReadEnt(member, &e, 0, nullptr);
             EXPECT_EQ(e.attr.colour, 5);
         },
         {}},
        {"COLENT of a point",
         [] {
             int32_t p = pnt(0, 0), one = 1, colour = 2;
             EXPECT_NE(COLENT(&one, &p, &colour), 0);
         },
         {5, 139}},
        {"TXTGEN with justification 10",
         [] {
             int32_t s = lcsAt(0, 0), len = 3, mode = 0;
             // Index 7 of params holds the justification: 10 is refused here, and the next case
             // passes with 5.
             double params[9] = {1, 1, 2.5, 1, 0, 0, 0, 10, 0};
             EXPECT_EQ(TXTGEN(&len, "ABC", 3, params, &s, &mode), 0);
             const auto m = TsKrnlPendingMessages().at(0);
             EXPECT_EQ(m.text, "  Error in ");
             EXPECT_EQ(m.arg, "Justage");
         },
         {112}},
        {"TXTGEN stores the text packet",
         [] {
             int32_t s = lcsAt(4, 5), len = 5, mode = 0;
             double params[9] = {1, 2, 2.5, 1, 0, 0, 0, 5, 0};
             int32_t t = TXTGEN(&len, "AB", 2, params, &s, &mode);  // only 2 characters exist: the rest is blank
             ASSERT_GT(t, 0);
             EXPECT_EQ(TsKrnlReadRecordSize(t), 173);
             // The buffer has exactly the record's size, since TsKrnlReadEnt returns -1 for a
             // smaller one. The text begins at byte 160 and the height 2.5 from params[2] at byte
             // 112; memcpy fetches it without relying on the buffer's alignment.
             std::vector<char> d(173);
             TsKrnlReadEnt(t, nullptr, 173, d.data());
             EXPECT_STREQ(d.data() + 160, "AB   ");
             double h;
             std::memcpy(&h, d.data() + 112, 8);
             EXPECT_EQ(h, 2.5);
         },
         {}},
        {"CLRTMP then LIN2PT on an earlier point",
         [] {
             int32_t a = pnt(0, 0), b = pnt(1, 0), mode = 0;
             // Makes the identifiers in a and b outdated. Error 39 is what TsKrnlGetEtyp reports
             // for an identifier that it cannot resolve, and the search below shows that no
             // construction entity is left or newly made.
             CLRTMP();
             EXPECT_EQ(LIN2PT(&a, &b, &mode), 0);
             EXPECT_EQ(TsKrnlFindEnt(0, tf::ConstrBit, nullptr), 0);
         },
         {39, 56}},
        {"REFPOS from numbers",
         [] {
             int32_t zero = 0;
             // Moves the origin to x = 10, so the point entered as (1, 0) lands at (11, 0, 0).
             double v[6] = {10, 0, 0, 0, 0, 0};
             EXPECT_EQ(REFPOS(&zero, &zero, &zero, v), 0);
             expectNear(point(pnt(1, 0)), {11, 0, 0});
         },
         {}},
        {"REFPOS from a point and two vectors",
         [] {
             // The x axis runs from o (1, 1) to x (1, 2), which is the direction (0, 1). The local
             // point (1, 0) therefore lands at (1, 1) + (0, 1) = (1, 2).
             int32_t o = pnt(1, 1), x = pnt(1, 2), y = pnt(0, 1);
             EXPECT_EQ(REFPOS(&o, &x, &y, nullptr), 0);
             expectNear(point(pnt(1, 0)), {1, 2, 0}, 1e-12);
         },
         {}},
        {"REFPOS while an error is pending changes nothing",
         [] {
             TsKrnlReport(tl::Error, 5, "X");
             int32_t zero = 0;
             double v[6] = {10, 0, 0, 0, 0, 0};
             EXPECT_EQ(REFPOS(&zero, &zero, &zero, v), 1);
             TsPlacement p;
             // The result 2 means that slot 0 is inactive, so no placement was stored.
             EXPECT_EQ(TsKrnlGetPlacement(0, &p), 2);
         },
         {5}},
        {"FIXENT of a hatch draws its lines and itself",
         [] {
             int32_t c = squareContour(), one = 1, mode = 0, s = lcsAt(0, 0);
             double params[2] = {45, 0.5};
             int32_t h = HATGEN(&one, &c, params, &s, &mode);
             ASSERT_GT(h, 0);
             EXPECT_EQ(FIXENT(&one, &h), 0);
             TsEntry e;
             TsKrnlReadEnt(h, &e, 0, nullptr);
             EXPECT_EQ(e.flags, tf::Drawn);
             TsKrnlReadEnt(firstMember(h), &e, 0, nullptr);
             // 0x12 is 0x10 plus 2 and lacks the 8 that number() asks for, so the hatch's lines
             // get no sequence number of their own and stay out of TsKrnlNextOutput.
             EXPECT_EQ(e.flags, 0x12u);
             EXPECT_EQ(e.kind, tk::LIN);
         },
         {}},
        {"HIDENT with count 0 sets the hidden-line flag",
         [] {
             int32_t zero = 0, mode = 1, flag = 0, got = 0;
             EXPECT_EQ(HIDENT(&zero, nullptr, &mode), 0);
             // Read both from the store and through GETHID, which must agree.
             TsKrnlHideFlag(0, &flag);
             EXPECT_EQ(flag, 1);
             GETHID(&got);
             EXPECT_EQ(got, 1);
         },
         {}},
        {"SETBGN and SETEND bracket a set",
         [] {
             // Only the first 4 of the 8 characters count, so the trailing blanks do not become
             // part of the name. The failed SETEND leaves the set open, which is why the last call
             // can still close it.
             int32_t len = 4;
             EXPECT_EQ(SETBGN(&len, "NAME    ", 8), 0);
             EXPECT_EQ(SETEND(&len, "NAMX", 4), 12);
             EXPECT_EQ(SETEND(&len, "NAME", 4), 0);
         },
         {98, 12}},
        {"DEFRVL raises the visibility level",
         [] {
             // The increments add up, 0.5 + 0.5 = 1.0; both values are exact in binary, so the
             // plain comparison holds.
             double inc = 0.5, level = 0;
             DEFRVL(&inc);
             DEFRVL(&inc);
             TsKrnlGlobalAtt(7, nullptr, &level);
             EXPECT_EQ(level, 1.0);
         },
         {}},
        {"an attribute index outside 0 to 7",
         [] {
             // 8 is the first index past the range. Comparing the attributes byte by byte before
             // and after shows that none of them changed.
             TsAttr before, after;
             TsKrnlGetCurAttr(&before);
             EXPECT_EQ(TsKrnlSet_ATTR(8, 5, 0.0), 1);
             TsKrnlGetCurAttr(&after);
             EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
         },
         {41}},
        {"LCSGEN from three points on one line",
         [] {
             // Points on one line do not fix a plane, so no system is made and 0 comes back, here
             // without a message.
             int32_t a = pnt(0, 0), b = pnt(1, 0), c = pnt(2, 0);
             EXPECT_EQ(LCSGEN(&a, &b, &c), 0);
         },
         {}},
        {"SILGEN over the square",
         [] {
             int32_t c = squareContour(), one = 1, mode = 1;
             EXPECT_EQ(SILGEN(&one, &c, &mode), 0);
             // Identifiers run up from 1, so the entity count is also the identifier of the newest
             // entity.
             int32_t sil = TsKrnlEntCount();
             EXPECT_EQ(TsKrnlGetEtyp(tf::AnyFlags, sil), tk::SIL);
             EXPECT_EQ(TsKrnlReadRecordSize(sil), 20);
         },
         {}},
        {"HATGEN over an open chain",
         [] {
             int32_t g = 0;
             GRPBGN(&g);
             // The lines run (0, 0) to (1, 0) to (1, 1) and do not return to the start, so they
             // enclose no area to hatch.
             lin(0, 0, 1, 0);
             lin(1, 0, 1, 1);
             GRPEND(&g);
             int32_t one = 1, mode = 0, s = lcsAt(0, 0);
             double params[2] = {0, 1};
             EXPECT_EQ(HATGEN(&one, &g, params, &s, &mode), 0);
         },
         {97, 97}},
    };
    runCases(*this, cases);
}

}  // namespace
