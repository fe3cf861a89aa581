// The part request of a single part and of group members, and the parsing of placement lines.
#include <gtest/gtest.h>

#include "meru/viewer/part_request.h"

namespace meru::viewer {
namespace {

TEST(PartRequest, ViewCodeIsViewThenVariation) {
    EXPECT_EQ(parthost::ViewCode(12, 3), 123);
    EXPECT_EQ(parthost::ViewCode(1, 0), 10);
    EXPECT_EQ(parthost::ViewCode(2, 13), 213);
}

TEST(PartRequest, SinglePartTable) {
    struct Case {
        double angle;
        int32_t linkAngle;
        double want;
    } cases[] = {{-30, 0, 330}, {750, 0, 30}, {360, 0, 360}, {10, 20, 30}, {-400, 0, 320}};
    for (const auto& c : cases) {
        parthost::PartRequest r;
        Placement p{10, 20, 0, c.angle};
        Selection s{1, 3, 2, 1, ""};
        LinkedView link{0, {c.linkAngle, 5, 7}};
        FillSinglePartRequest(r, p, s, link);
        EXPECT_EQ(r.V(8), c.want) << c.angle;
        EXPECT_EQ(r.C(2), 13);
        EXPECT_EQ(r.C(4), 0x20);
        EXPECT_EQ(r.C(5), 2);
        EXPECT_EQ(r.V(4), 1.0);
        EXPECT_EQ(r.V(5), 10);
        EXPECT_EQ(r.V(6), 20);
        EXPECT_EQ(r.V(9), 5);
        EXPECT_EQ(r.V(10), 7);
        EXPECT_EQ(r.text(1), "Z2" + std::string(78, ' '));
        EXPECT_EQ(r.text(3).substr(0, 2), "M ");
    }
    parthost::PartRequest r;
    FillSinglePartRequest(r, {}, Selection{2, 0, 0, 0, ""}, LinkedView{7, {}});
    EXPECT_EQ(r.C(2), 70) << "the linked view replaces the selected one";
    EXPECT_EQ(r.text(3).front(), 'E');
    FillSinglePartRequest(r, {}, Selection{2, 0, 0, 5, ""}, LinkedView{});
    EXPECT_EQ(r.text(3).front(), 'S');
}

TEST(PartRequest, OutputElementsFromElementEleven) {
    parthost::PartRequest r;
    parthost::FillOutputElements(r, {{"D", "12.5mm", 2, 1}, {"BEZ", std::string(100, 'x'), 3, 2}, {"", "", 1, -1}});
    EXPECT_EQ(r.V(11), 12.5);
    EXPECT_EQ(r.text(12), std::string(80, 'x')) << "texts are cut to 80";
    EXPECT_EQ(r.V(13), 0);
    EXPECT_EQ(r.control[0], 0) << "elements not set stay zero";
}

TEST(PartRequest, GroupMemberFlags) {
    EXPECT_EQ(GroupMemberFlags(true, true, true), 0x27);
    EXPECT_EQ(GroupMemberFlags(true, true, false), 0x37);
    EXPECT_EQ(GroupMemberFlags(true, false, true), 0x23);
    EXPECT_EQ(GroupMemberFlags(false, false, true), 0x22);
    EXPECT_EQ(GroupMemberFlags(false, true, false), 0x36);
}

TEST(PartRequest, MemberPlacementLines) {
    MemberPlacement m;
    EXPECT_EQ(ParseMemberPlacement("M,1,2,0,1,100,50,90", false, m), 8);
    EXPECT_EQ(m.code, 'M');
    EXPECT_EQ(m.selection.view, 1);
    EXPECT_EQ(m.selection.variation, 2);
    EXPECT_EQ(m.reals[2], 90);
    EXPECT_EQ(ParseMemberPlacement("S,1,2,0,1,100,50", false, m), 7) << "a missing field";
    EXPECT_EQ(ParseMemberPlacement("S,1,x,0,1,100,50,0", false, m), 2);
    EXPECT_EQ(ParseMemberPlacement("M,1,0,0,1,1,2,3,30,40,50", true, m), 11);
    EXPECT_EQ(m.reals[5], 50);

    parthost::PartRequest r;
    ParseMemberPlacement("M,1,0,0,1,1,2,3,30,40,50", true, m);
    FillGroupMemberRequest(r, m, true, LinkedView{}, 0x27);
    EXPECT_EQ(r.V(7), 3);
    EXPECT_EQ(r.V(8), 30);
    EXPECT_EQ(r.V(10), 50);
    ParseMemberPlacement("S,1,0,0,1,100,60,-90", false, m);
    FillGroupMemberRequest(r, m, false, LinkedView{0, {10, 2, 3}}, 0x22);
    EXPECT_EQ(r.V(8), -80) << "not brought into 0..360 for group members";
    EXPECT_EQ(r.V(9), 2);
    EXPECT_EQ(r.C(4), 0x22);
}

TEST(PartRequest, SelectionSeededFromThePlacementText) {
    Selection s = SelectionFromPlacement("1,3,0,1,10,20,-30");
    EXPECT_EQ(s.view, 1);
    EXPECT_EQ(s.variation, 3);
    EXPECT_EQ(s.degree, 1);
    EXPECT_EQ(s.position, "10,20,-30");
    EXPECT_EQ(PlacementOfSelection(s), "1,3,0,1,10,20,-30");
    s = SelectionFromPlacement("10,20");
    EXPECT_EQ(s.view, 0);
    EXPECT_EQ(s.position, "10,20");
}

}  // namespace
}  // namespace meru::viewer
