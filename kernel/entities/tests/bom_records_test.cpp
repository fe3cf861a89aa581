/*
 * Checks the text forms of the BOM records and the CAD records of connection and BOM points.
 * BOMInfo and BOMParam are written to a string and read back, with the exact layout fixed in
 * separate tests because files depend on it. The point records are exported through an engine
 * whose switches decide whether anything is written, so a test first expects empty text, then sets
 * the switch and compares the whole record.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "BOMInfo.h"
#include "CMRISO13584.h"
#include "InfoPoints.h"

namespace {

// Text 0 is the supplier code, text 1 the producer and text 4 the one searched for a producer's
// name; the fixed values fill the other places so that a shifted text shows.
BOMInfo record(const char* t0, const char* t1, const char* t4, const char* t5 = "Flange DN50", int number = 7) {
    return BOMInfo(t0, t1, "name", "part", t4, t5, "notes", "DIN 1", "", "x", "y", "z", number);
}

BOMInfo readBack(const std::string& text) {
    std::istringstream in(text);
    BOMInfo info;
    in >> info;
    return info;
}

TEST(BOMInfo, DefaultAndCopyKeepTexts) {
    BOMInfo empty;
    EXPECT_EQ(empty.Number(), -1);
    for (int i = 0; i < BOMInfo::kTextCount; ++i) EXPECT_EQ(empty.Text(i), "");
    const BOMInfo kavex = record("ABC", "KAVEX", "");
    BOMInfo copy(kavex);  // the copy constructor keeps the supplier code
    EXPECT_EQ(copy.Text(0), "ABC");
}

TEST(BOMInfo, AssignmentSetsSupplierCodeOnlyForExactProducer) {
    struct Case {
        const char* producer;
        const char* code;
    } cases[] = {{"KAVEX", "KVX"}, {"Kavex", "ABC"}, {"KAVEX ", "ABC"}, {"KAVEXX", "ABC"}, {"", "ABC"}};
    for (const auto& c : cases) {
        BOMInfo target;
        // Assigned to an existing object, since an initialisation would not call the assignment
        // operator, which is what replaces the code.
        target = record("ABC", c.producer, "");
        EXPECT_EQ(target.Text(0), c.code) << c.producer;
        EXPECT_EQ(target.Text(1), c.producer);
    }
}

// A text 4 that begins with a known name, in any mix of cases, replaces the producer by that name
// in capitals. A shortened name, or one with a letter before it, leaves the producer as it was.
// The last row shows the supplier code being set on the way as well.
TEST(BOMInfo, TextFormRoundTripWithProducerRecognition) {
    struct Case {
        const char* producer;
        const char* text4;
        const char* expectedProducer;
        const char* expectedCode;
    } cases[] = {
        {"Acme", "torvane 4711", "TORVANE", "C0"},
        {"Acme", "KelMund-9", "KELMUND", "C0"},
        {"Acme", "TORV", "Acme", "C0"},
        {"Acme", "xTORVANE", "Acme", "C0"},
        {"KAVEX", "", "KAVEX", "KVX"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        out << record("C0", c.producer, c.text4);
        const BOMInfo back = readBack(out.str());
        EXPECT_EQ(back.Text(0), c.expectedCode) << c.text4;
        EXPECT_EQ(back.Text(1), c.expectedProducer) << c.text4;
        // Starts at 2 because texts 0 and 1 are the two that recognition may change.
        for (int i = 2; i < BOMInfo::kTextCount; ++i) EXPECT_EQ(back.Text(i), record("", "", c.text4).Text(i));
        EXPECT_EQ(back.Number(), 7);
    }
}

TEST(BOMInfo, TextFormExactLines) {
    std::ostringstream out;
    out << BOMInfo("a", "", "it's", "", "", "", "", "", "", "", "", "", 3);
    EXPECT_EQ(out.str(), "'a'\n''\n'it''s'\n''\n''\n''\n''\n''\n''\n''\n''\n''\n3\n");
}

TEST(BOMInfo, QuotesAndLongTextsSurviveTheTextForm) {
    const std::string longText(5000, 'L');
    // An apostrophe is doubled inside the enclosing quotes, so a text of one apostrophe is written
    // as four in a row. The long text guards against a fixed line length, the padded one against
    // trimming.
    const char* texts[] = {"it's", "'", "''", "a'b'c", "Flange 'DIN' 2576", longText.c_str(), " padded "};
    for (const char* t : texts) {
        std::ostringstream out;
        out << BOMInfo("", "", t, "", "", "", "", "", "", "", "", "", 0);
        EXPECT_EQ(readBack(out.str()).Text(2), t);
    }
}

TEST(BOMInfo, ReadsOlderLines) {
    // Lines as older files hold them: carriage returns, missing quotes, an unescaped apostrophe.
    const std::string text = "\n'a'\r\n''\r\nplain\r\n'cut'here'\r\n\n'x'\n'x'\n'x'\n'x'\n'x'\n'x'\n'x'\n12\n";
    // The empty line at the start is skipped, but the one after the cut text counts as text 4.
    // Five texts and seven lines of x make the twelve, and 12 is then read as the number.
    const BOMInfo info = readBack(text);
    EXPECT_EQ(info.Text(0), "a");
    EXPECT_EQ(info.Text(1), "");
    EXPECT_EQ(info.Text(2), "plain");
    EXPECT_EQ(info.Text(3), "cut");
    EXPECT_EQ(info.Text(4), "");
    EXPECT_EQ(info.Number(), 12);
}

TEST(BOMParam, TextFormRoundTrip) {
    const BOMParam p(4, -2, "mat_name", "C45 'hardened'", "");
    std::ostringstream out;
    out << p;
    // Both integers share the first line; the three texts follow in the quoted form that BOMInfo
    // uses.
    EXPECT_EQ(out.str(), "4 -2\n'mat_name'\n'C45 ''hardened'''\n''\n");
    std::istringstream in(out.str());
    BOMParam back;
    in >> back;
    EXPECT_EQ(back.First(), 4);
    EXPECT_EQ(back.Second(), -2);
    EXPECT_EQ(back.Name(), "mat_name");
    EXPECT_EQ(back.Value(), "C45 'hardened'");
    EXPECT_EQ(back.Third(), "");
    BOMParam empty;
    EXPECT_EQ(empty.First(), -1);
    EXPECT_EQ(empty.Second(), -1);
}

class InfoPointRecords : public ::testing::Test {
protected:
    // The points get no reference to the engine, yet its switches rule their export, so each test
    // starts with a new one.
    void SetUp() override { engine_ = std::make_unique<CMRISO13584>(); }
    std::string sldWorks(BasisPrimitiv& e) {
        std::ostringstream out;
        e._exportCAD(5, out, false, 0);
        return out.str();
    }
    std::unique_ptr<CMRISO13584> engine_;
    // The directions have lengths 2 and 3 on purpose: the records have to show them as unit
    // vectors.
    Position frame_{CVec3(1, 2, 3), CVec3(2, 0, 0), CVec3(0, 0, 3)};
};

TEST_F(InfoPointRecords, ConnectionPointsWriteUnderTheirSwitch) {
    ConnPoint conn(&frame_, 4, 1, 9);
    ConnPointMF multi(&frame_, 5, {}, 1, 10);
    ConnPointMF withSnaps(&frame_, 6, {Position(CVec3(0, 0, 1), CVec3(0, 1, 0), CVec3(1, 0, 0))}, 1, 11);
    EXPECT_EQ(sldWorks(conn), "");
    engine_->ExportConnPoints(true);
    EXPECT_EQ(sldWorks(conn), "20\n1 2 3\n1 0 0\n0 0 1\n4\n");
    EXPECT_EQ(sldWorks(multi), "21\n1 2 3\n1 0 0\n0 0 1\n5\n0\n");
    // After the point's own frame and number come the count of snaps, 1 here, and the origin and
    // two directions of each.
    EXPECT_EQ(sldWorks(withSnaps), "21\n1 2 3\n1 0 0\n0 0 1\n6\n1\n0 0 1\n0 1 0\n1 0 0\n");
    std::ostringstream proE;
    // The switch is on by now, so the empty text shows that this format leaves connection points
    // out.
    conn._exportCAD(1, proE, false, 0);
    EXPECT_EQ(proE.str(), "");
}

TEST_F(InfoPointRecords, BomPointRecordAndClone) {
    BOMPoint bom(&frame_, 3, 1, 12);
    bom.SetMainText("main");
    bom.SetInfo(BOMInfo("", "", "M8", "", "", "", "", "", "", "", "", "", 2));
    bom.AddPartInfo(BOMInfo());
    bom.AddParam(BOMParam(1, 2, "stl_weight", "3 kg", ""));
    EXPECT_EQ(sldWorks(bom), "");
    engine_->ExportBomPoints(true);
    const std::string info = "''\n''\n'M8'\n''\n''\n''\n''\n''\n''\n''\n''\n''\n2\n";
    const std::string empty = "''\n''\n''\n''\n''\n''\n''\n''\n''\n''\n''\n''\n-1\n";
    // Part infos and parameters are each preceded by their count. The main text does not appear in
    // the record.
    EXPECT_EQ(sldWorks(bom), "30\n1 2 3\n3\n" + info + "1\n" + empty + "1\n1 2\n'stl_weight'\n'3 kg'\n''\n");

    std::unique_ptr<BasisPrimitiv> copy(bom.clone());
    auto* c = dynamic_cast<BOMPoint*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Id(), -1);
    EXPECT_EQ(c->CadFlag(), -1);
    // The clone starts with an identity placement and no id, but keeps its begin point, texts and
    // lists.
    EXPECT_EQ(c->PlacementArray()[0], 1.f);
    EXPECT_EQ(c->PlacementArray()[12], 0.f);
    EXPECT_EQ(c->MainText(), "main");
    EXPECT_EQ(c->Info().Text(2), "M8");
    EXPECT_EQ(c->PartInfos().size(), 1u);
    EXPECT_EQ(c->Params().size(), 1u);
    EXPECT_EQ(c->BeginPoint(), CVec3(1, 2, 3));
    EXPECT_TRUE(BOMPoint::IsAlive(c));
    copy.reset();
    // Asked after the object is destroyed, so the answer has to come from the address alone.
    EXPECT_FALSE(BOMPoint::IsAlive(c));
}

}  // namespace
