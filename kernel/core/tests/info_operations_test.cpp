/*
 * Exercises the BOM and connection points of a part: making them, filling their texts and records,
 * checking those, and copying entities into the CAD database. A test makes a source entity through
 * the fixture, hands its id to an engine call and looks the result up again by id. The helpers
 * work on the current part, so a step that adds a part changes what they see.
 */
#include <cstring>
#include <memory>

#include "InfoPoints.h"
#include "kernel_fixture.h"

namespace {

class InfoOperations : public KernelTest {
protected:
    // Takes two ids, the source point's and then the BOM point's, and returns the second. The
    // source point stays in the construction database; cad places only the BOM point.
    int bomPoint(double x = 0, double y = 0, double z = 0, int cad = 0) {
        return engine_->INFGE1(point(x, y, z), 1, 0, cad);
    }
    // Searches the current part's list instead of a database, so it finds BOM points of either
    // database. Gives null once the point has left the list.
    BOMPoint* bom(int id) {
        for (BOMPoint* p : part().m_bomPoints)
            if (p->Id() == id) return p;
        return nullptr;
    }
    // Each call passes the full set of texts, so one left at its default is handed over empty and
    // replaces an earlier value.
    void setInfo(int id, const char* t2, const char* t5 = "", const char* t3 = "") {
        engine_->INFAD_BOMINFO(id, "", "", t2, t3, "", t5, "", "", "", "", "", "", 0);
    }
};

TEST_F(InfoOperations, BomPointAtAPointInTheChosenDatabase) {
    for (int cad : {0, 1}) {
        const int p = point(5, 0, 0);
        const int id = engine_->INFGE1(p, 3, 99, cad);
        ASSERT_NE(id, 0);
        EXPECT_EQ(id, p + 1);
        BOMPoint* b = bom(id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Number(), 3);
        EXPECT_EQ(b->GetPosition().O(), CVec3(5, 0, 0));
        EXPECT_EQ(b->GetPosition().DX(), CVec3(1, 0, 0));
        EXPECT_EQ(b->GetPosition().DY(), CVec3(0, 1, 0));
        EXPECT_EQ(part().m_tdb->findEntity(id) != nullptr, cad == 0);
        EXPECT_EQ(part().m_cad->findEntity(id) != nullptr, cad != 0);
    }
    // In this text 2 is the entity id from the first round, while "id 3" is the number passed as
    // second argument.
    EXPECT_TRUE(traced("INFGE1: new BOMPoint 2 at <5,0,0> with id 3 created")) << allTraces();
    const int before = nextId();
    EXPECT_EQ(engine_->INFGE1(424242, 1, 0, 0), 0);
    EXPECT_EQ(nextId(), before);
    EXPECT_TRUE(traced("INFGE1: no system entity 424242 found in TDB"));
}

TEST_F(InfoOperations, ConnectionPoints) {
    // The x axis has length 2, and y = z cross x is (-2,0,0). The connection point holds both at
    // unit length: (0,1,0) and (-1,0,0).
    const int s = system(CVec3(1, 2, 3), CVec3(0, 2, 0), CVec3(0, 0, 1));
    const int id = engine_->INFGE2(s, 8, 0);
    auto* c = entity<ConnPoint>(id);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Number(), 8);
    EXPECT_EQ(c->GetPosition().O(), CVec3(1, 2, 3));
    EXPECT_EQ(c->GetPosition().DX(), CVec3(0, 1, 0));
    EXPECT_EQ(c->GetPosition().DY(), CVec3(-1, 0, 0));

    int snaps[] = {s, s};
    const int mf = engine_->INFGE2_MF(s, 9, 2, snaps, 0);
    auto* m = entity<ConnPointMF>(mf);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->SnapPositions().size(), 2u);
    EXPECT_TRUE(traced("INFGE2_MF: 2 snap positions:"));

    const int before = nextId();
    const int p = point(0, 0, 0);
    // One unusable snap position refuses the whole call, even after a good one. The point exists
    // but is no system, so it is reported as not found.
    int bad[] = {s, p};
    EXPECT_EQ(engine_->INFGE2_MF(s, 9, 2, bad, 0), 0);
    EXPECT_EQ(nextId(), before + 1);  // only the point took an id
    EXPECT_TRUE(traced("INFGE2_MF: no system entity " + std::to_string(p) + " found in TDB (snap position)"));
    EXPECT_EQ(engine_->INFGE2(p, 1, 0), 0);
}

TEST_F(InfoOperations, TextsOfABomPoint) {
    const int id = bomPoint();
    char first[] = "first text";
    // The array is 14 bytes: six letters, a NUL, six letters and the final NUL.
    char second[] = "second\0hidden";
    engine_->INFAD1(id, 6, first);  // five characters
    EXPECT_EQ(bom(id)->MainText(), "first");
    engine_->INFAD1(id, 14, second);  // stops at the NUL
    EXPECT_EQ(bom(id)->MainText(), "second");
    engine_->INFAD1(id, 0, first);
    EXPECT_EQ(bom(id)->MainText(), "");
    // INFAD2 appends where INFAD1 replaces. The length again counts a terminator: 11 keeps all ten
    // characters, 3 keeps "se".
    engine_->INFAD2(id, 11, first);
    engine_->INFAD2(id, 3, second);
    EXPECT_EQ(bom(id)->FurtherTexts(), (std::vector<std::string>{"first text", "se"}));

    const int s = system(CVec3(), CVec3(1, 0, 0), CVec3(0, 0, 1));
    const int conn = engine_->INFGE2(s, 1, 0);
    EXPECT_EQ(engine_->INFAD1(conn, 6, first), 0);  // not a BOM point: nothing happens
    engine_->INFAD_BOMINFO(conn, "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", 1);
}

TEST_F(InfoOperations, RecordsOfABomPoint) {
    const int id = bomPoint();
    engine_->INFAD_BOMINFO(id, "X", "KAVEX", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", 5);
    EXPECT_EQ(bom(id)->Info().Text(0), "KVX");
    EXPECT_EQ(bom(id)->Info().Number(), 5);
    // Each successful call adds a record and returns the new count, even when the texts are empty;
    // -1 means no such BOM point.
    EXPECT_EQ(engine_->INFAD_PARTINFO(id, "", "", "", "", "", "", "", "", "", "", "", "", 0), 1);
    EXPECT_EQ(engine_->INFAD_PARTINFO(id, "", "", "", "", "", "", "", "", "", "", "", "", 0), 2);
    EXPECT_EQ(engine_->INFAD_PARTINFO(id + 100, "", "", "", "", "", "", "", "", "", "", "", "", 0), -1);
    engine_->INFAD_PARAM(id, 1, 2, "mat_name", "C45", "");
    ASSERT_EQ(bom(id)->Params().size(), 1u);
    EXPECT_EQ(bom(id)->Params()[0].Value(), "C45");
    // Clearing empties the records but keeps the BOM point in the list, so bom(id) can still be
    // dereferenced.
    engine_->ClearBOMPoint(id);
    EXPECT_EQ(bom(id)->Info().Text(2), "");
    EXPECT_TRUE(bom(id)->PartInfos().empty());
    EXPECT_TRUE(bom(id)->Params().empty());
}

TEST_F(InfoOperations, AssemblyBomPointKeepsTheFirstTexts) {
    EXPECT_EQ(engine_->m_asmBOMPoint, nullptr);
    engine_->CreateASMBOM("", "", "Gear unit", "", "", "Flange DN50", "", "", "", "", "", "");
    engine_->CreateASMBOM("", "", "Other", "", "", "", "", "", "", "", "", "");
    ASSERT_NE(engine_->m_asmBOMPoint, nullptr);
    EXPECT_EQ(engine_->m_asmBOMPoint->Info().Text(2), "Gear unit");
    EXPECT_EQ(engine_->m_asmBOMPoint->Info().Number(), 1);
    EXPECT_EQ(engine_->m_asmBOMPoint->Id(), 1);
    EXPECT_EQ(part().m_tdb->findEntity(1), nullptr);
}

TEST_F(InfoOperations, CheckBomInfosSinglePart) {
    engine_->DataType(1);
    EXPECT_EQ(engine_->CheckBomInfos(), 0);  // no BOM point
    const int id = bomPoint();
    setInfo(id, "M8");
    EXPECT_EQ(engine_->CheckBomInfos(), 0);  // not fixed
    // The temporary vector lives until the end of the full expression, so the pointer to its data
    // stays valid during the call.
    engine_->FIX_ENT(1, std::vector<int>{id}.data());
    struct Case {
        const char* text2;
        const char* text5;
        int expected;
    } cases[] = {{"  ", "", 0}, {"M8", "", 1}, {"", "Flange DN50", 0}, {" M8 ", "", 1}};
    // For a single part text 2 decides: it must hold something besides blanks, so " M8 " passes,
    // while text 5 alone does not.
    for (const auto& c : cases) {
        setInfo(id, c.text2, c.text5);
        EXPECT_EQ(engine_->CheckBomInfos(), c.expected) << '"' << c.text2 << '"';
    }
    // The last case leaves " M8 " in place, so this 0 comes from the data type and not from the
    // text.
    engine_->DataType(3);
    EXPECT_EQ(engine_->CheckBomInfos(), 0);
}

TEST_F(InfoOperations, CheckBomInfosAssembly) {
    engine_->DataType(2);
    // Made straight in the CAD database, so no FIX_ENT is needed before the check. In an assembly
    // text 5 alone is enough.
    const int first = bomPoint(0, 0, 0, 1);
    setInfo(first, "", "Flange DN50");
    engine_->AddPart();
    EXPECT_EQ(engine_->CheckBomInfos(), 0);  // second part without a BOM point
    const int second = bomPoint(0, 0, 0, 1);
    setInfo(second, "Flange");
    EXPECT_EQ(engine_->CheckBomInfos(), 1);
    setInfo(second, " ", " ");
    EXPECT_EQ(engine_->CheckBomInfos(), 0);
}

TEST_F(InfoOperations, BomPointsDeletedWithTheirDatabaseLeaveTheList) {
    engine_->DataType(1);
    const int id = bomPoint();
    setInfo(id, "M8", "Einbauraum");
    engine_->CLEAR_TDB();
    EXPECT_EQ(engine_->CheckBomInfos(), 0);
    EXPECT_FALSE(engine_->IsEinbauraum(0));
    EXPECT_EQ(engine_->INFAD_PARTINFO(id, "", "", "", "", "", "", "", "", "", "", "", "", 0), -1);
    // The list holds plain pointers, so entries must go together with their entities, or later
    // calls would follow dangling ones.
    EXPECT_TRUE(part().m_bomPoints.empty());
}

TEST_F(InfoOperations, SuppliersAndInstallationSpaces) {
    engine_->AddPart();
    EXPECT_EQ(engine_->GetSupps(), 2);
    EXPECT_EQ(engine_->GetSupp(0), nullptr);
    // With false the name goes to the current part only, here index 1; with true it reaches part 0
    // too.
    engine_->SetSupp("ACME", false);
    EXPECT_EQ(engine_->GetSupp(0), nullptr);
    EXPECT_STREQ(engine_->GetSupp(1), "ACME");
    engine_->SetSupp("Both", true);
    EXPECT_STREQ(engine_->GetSupp(0), "Both");
    EXPECT_EQ(engine_->GetSupp(2), nullptr);
    EXPECT_EQ(engine_->GetSupp(-1), nullptr);

    // Two BOM points, of which only the first gets the text: one match is enough for the part.
    const int first = bomPoint();
    bomPoint();
    struct Case {
        const char* text5;
        bool expected;
    } cases[] = {{"Einbauraum", true}, {"einbauraum", false}, {"Einbauraum ", false}, {"", false}};
    for (const auto& c : cases) {
        setInfo(first, "", c.text5);
        EXPECT_EQ(engine_->IsEinbauraum(1), c.expected) << '"' << c.text5 << '"';
    }
    EXPECT_FALSE(engine_->IsEinbauraum(0));  // no BOM point
    EXPECT_FALSE(engine_->IsEinbauraum(2));
    EXPECT_FALSE(engine_->IsEinbauraum(-1));
}

TEST_F(InfoOperations, VisibilityAndClipVersion) {
    const int id = bomPoint();
    engine_->SetAllBOMInfosVisibility(false);
    EXPECT_FALSE(bom(id)->Visible());
    engine_->SetAllBOMInfosVisibility(true);
    EXPECT_TRUE(bom(id)->Visible());
    // The high byte comes before the dot and the low byte after it: 260 = 1 * 256 + 4 gives "1.4".
    struct Case {
        uint16_t version;
        const char* text;
    } cases[] = {{1, "0.1"}, {260, "1.4"}, {0x0203, "2.3"}, {0xffff, "255.255"}};
    for (const auto& c : cases) {
        engine_->ClipVersion(c.version);
        // The caller owns the returned array; unique_ptr<char[]> frees it with delete[].
        std::unique_ptr<char[]> text(engine_->MakeClipVersion());
        EXPECT_STREQ(text.get(), c.text);
    }
    EXPECT_EQ(engine_->CountBoolOperations(), 0);
}

TEST_F(InfoOperations, CopiesIntoTheCadDatabase) {
    const int p = point(1, 2, 3);
    engine_->CopyEntity(p);
    EXPECT_NE(part().m_tdb->findEntity(p), nullptr);
    ASSERT_NE(part().m_cad->findEntity(p), nullptr);
    EXPECT_TRUE(traced("CopyEntity: entity " + std::to_string(p) + " <Point> fixed (copied to CAD)"));

    // What is made before CLOSE_GROUP belongs to the group, so inner is its one member. CopyEntity
    // refuses the group while it is open and afterwards copies the member under its own id.
    const int group = engine_->CREATE_GROUP();
    const int inner = point(4, 5, 6);
    engine_->CopyEntity(group);
    EXPECT_TRUE(traced("CopyEntity: group " + std::to_string(group) + " is not closed"));
    engine_->CLOSE_GROUP();
    engine_->CopyEntity(group);
    EXPECT_NE(part().m_cad->findEntity(inner), nullptr);

    const int copy = engine_->CopyGroupN(group);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(part().m_cad->groupEntityCount(copy), 1);
    EXPECT_EQ(engine_->CopyGroupN(424242), 0);
    engine_->CopyEntity(424242);
    EXPECT_TRUE(traced("CopyEntity: entity 424242 not found in TDB"));
}

}  // namespace
