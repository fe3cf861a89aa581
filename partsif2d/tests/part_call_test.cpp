// The part call end to end: a fixture parts program drawn through Tessaron_getPart into a
// drawing document, the part-call statuses, the flag word, the host exports and the output
// rules of the session.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dxf_test_util.h"
#include "meru/fs.h"
#include "meru/strings.h"
#include "meru/testing/support.h"
#include "meru/ui.h"
#include "tessaron/entrypoints.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_info.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/session.h"
#include "tessaron/internal/store.h"
#include "tessaron/part_call.h"

namespace {

const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
const char* const kLayers[5] = {"TESSARON_SOLID", "TESSARON_SOLID_HIDDEN", "TESSARON_SOLID_SYMBOLIC", "TESSARON_CUTTED",
                                "TESSARON_CENTERLINE"};

struct Request {
    std::vector<int32_t> control = std::vector<int32_t>(311, 0);
    std::vector<double> values = std::vector<double>(311, 0.0);
    std::string texts = std::string(311 * 80, ' ');
    Request(int32_t flags = 0x1) {
        control[3] = flags;
        control[4] = 0;
        values[3] = 1.0;
    }
};

class PartCall : public ::testing::Test {
protected:
    DrawingDocument doc{};
    meru::ui::RecordingSink sink;
    std::unique_ptr<meru::ui::ScopedSink> scoped;

    void SetUp() override {
        Tessaron_resetState();
        scoped = std::make_unique<meru::ui::ScopedSink>(sink);
        doc.partCos = 1.0;
        doc.logicalCos = 1.0;
        for (auto& c : doc.colourTable) c = 6;
        for (int i = 0; i < 8; ++i) doc.lineTypeNames[i] = kLineTypes[i];
        for (int i = 0; i < 5; ++i) doc.layerNames[i] = kLayers[i];
        doc.defaultLayerName = "0";
        doc.extMin = doc.logicalMin = {1e308, 1e308, 0};
        doc.extMax = doc.logicalMax = {-1e308, -1e308, 0};
    }
    void TearDown() override {
        DxfClearFile(&doc);
        Tessaron_resetState();
    }
    int call(const char* name, const char* path, Request& r) {
        return Tessaron_getPart(name, path, nullptr, r.control.data(), r.values.data(), r.texts.data(), nullptr, &doc);
    }
    int call(const char* name, Request r = Request()) { return call(name, FIXTURE_PART, r); }
    std::vector<int> kinds() const {
        std::vector<int> k;
        for (const DrawingNode* n = doc.entities; n; n = n->next) k.push_back(n->kind);
        return k;
    }
    const DxfLineNode* lineAt(size_t i) const {
        const DrawingNode* n = doc.entities;
        while (n && i--) n = n->next;
        return n && n->kind == dk::Line ? static_cast<const DxfLineNode*>(n) : nullptr;
    }
};

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// The comment records the information point of the fixture part writes: its name, place, normal
// and status; it has no value entries.
const std::vector<std::string> kPartComments = {"*MERU*01 N  Schraube", "*MERU*01 K  20.000000;30.000000;0.000000",
                                                "*MERU*01 WN 0.000000;0.000000;0.000000", "*MERU*01 S  0"};

TEST_F(PartCall, TheFixturePartLandsInTheDocument) {
    ASSERT_EQ(call("DRAWING"), 0);
    EXPECT_TRUE(meru::testing::matchesGolden(tsdoc::dump(&doc), "partsif2d/tests/data/part_drawing.txt"));
    auto run = meru::fs::RunFolder::create("partcall");
    ASSERT_TRUE(run);
    auto dxf = run->path() / "part.dxf";
    doc.decimals = 6;
    ASSERT_EQ(DxfWriteFile(&doc, dxf.c_str()), 0);
    MERU_EXPECT_PYTHON_OK({(meru::testing::sourceDir() / "partsif2d/tests/check_part_dxf.py").string(), dxf.string()});
    // The whole written file: layers, line types, colours and the information point's records.
    const auto expected = run->path() / "part.json";
    dxftest::writeText(expected, dxftest::writtenExpectations(&doc, false, kPartComments));
    MERU_EXPECT_PYTHON_OK({(dxftest::dataDir() / "../check_written_dxf.py").string(), dxf.string(), expected.string()});
}

TEST_F(PartCall, Statuses) {
    Request r;
    EXPECT_EQ(call("DRAWING", "", r), 1);
    EXPECT_EQ(call(std::string(80, 'X').c_str(), FIXTURE_PART, r), 1);
    // The library stays held: a folder request finds it.
    EXPECT_EQ(call("BAR", folderOf(FIXTURE_PART).c_str(), r), 0);
    EXPECT_EQ(kinds(), std::vector<int>{dk::Line});
    // A name of 79 characters is padded to 80 and reaches the parts program (unknown there: 9).
    EXPECT_EQ(call(std::string(79, 'X').c_str(), FIXTURE_PART, r), 9);
    EXPECT_EQ(call("DRAWING", "/nonexistent/libpart.so", r), 11);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Konnte die Katalog DLL nicht laden.");
    EXPECT_EQ(sink.messages[0].caption, "/nonexistent/libpart.so");
    // Nothing is held after a failed load: a folder request gives 9 and adds no node.
    DxfClearFile(&doc);
    EXPECT_EQ(call("BAR", folderOf(FIXTURE_PART).c_str(), r), 9);
    EXPECT_EQ(doc.entities, nullptr);
    // The backslash also ends a folder request.
    EXPECT_EQ(call("BAR", (folderOf(FIXTURE_PART) + "x\\").c_str(), r), 9);
}

TEST_F(PartCall, ALibraryWithoutEntryIsLoadedAgainOnTheNextCall) {
    Request r;
    EXPECT_EQ(call("BAR", FIXTURE_NOENTRY, r), 11);
    // The held path was emptied: a folder request finds nothing.
    EXPECT_EQ(call("BAR", folderOf(FIXTURE_NOENTRY).c_str(), r), 9);
    EXPECT_EQ(call("BAR", FIXTURE_NOENTRY, r), 11);
    EXPECT_EQ(call("BAR", FIXTURE_PART, r), 0);
}

TEST_F(PartCall, AStatusOfTheProgramOutputsNothing) {
    Request r(0x2);
    ASSERT_EQ(call("BAR", FIXTURE_PART, r), 0);
    EXPECT_EQ(call("MISSING", FIXTURE_PART, r), 9);
    EXPECT_EQ(kinds(), (std::vector<int>{dk::PartMarker, dk::Line}));
    EXPECT_EQ(doc.partMin.x, 1e308);
    EXPECT_EQ(doc.partMax.x, -1e308);
}

// What a refused part had drawn is output on request into a document of the caller's own, once;
// the caller's document stays as the refusal left it.
TEST_F(PartCall, TheRecordsOfARefusedPartGoToAnotherDocument) {
    DrawingDocument other{};
    other.defaultLayerName = "0";
    other.partCos = 1.0;
    Request r(0x2);
    ASSERT_EQ(call("BAR", FIXTURE_PART, r), 0);
    EXPECT_EQ(Tessaron_outputRefusedPart(&other), 1);  // the part was drawn: nothing left
    EXPECT_EQ(call("MISSING", FIXTURE_PART, r), 9);
    EXPECT_EQ(Tessaron_outputRefusedPart(nullptr), 1);
    ASSERT_EQ(Tessaron_outputRefusedPart(&other), 0);
    EXPECT_EQ(kinds(), (std::vector<int>{dk::PartMarker, dk::Line}));
    ASSERT_NE(other.entities, nullptr);
    ASSERT_EQ(other.entities->kind, dk::Line);
    EXPECT_EQ(other.entities->next, nullptr);
    auto* line = static_cast<const DxfLineNode*>(other.entities);
    EXPECT_DOUBLE_EQ(line->end.x, 1);
    EXPECT_DOUBLE_EQ(other.partMax.y, 1);
    EXPECT_EQ(Tessaron_outputRefusedPart(&other), 1);  // once
    // A call that did not reach the parts program leaves nothing either.
    EXPECT_EQ(call("MISSING", FIXTURE_PART, r), 9);
    EXPECT_EQ(call("BAR", "/nonexistent/libpart.so", r), 11);
    EXPECT_EQ(Tessaron_outputRefusedPart(&other), 1);
    DxfClearFile(&other);
}

TEST_F(PartCall, FlagWord) {
    // 0x2: a marker, then the part's nodes; the logical extents take in the part.
    Request add(0x2);
    ASSERT_EQ(call("BAR", FIXTURE_PART, add), 0);
    add.values[4] = 100;  // the second part 100 to the right
    ASSERT_EQ(call("BAR", FIXTURE_PART, add), 0);
    EXPECT_EQ(kinds(), (std::vector<int>{dk::PartMarker, dk::Line, dk::PartMarker, dk::Line}));
    EXPECT_DOUBLE_EQ(doc.logicalMin.x, -10);
    EXPECT_DOUBLE_EQ(doc.logicalMax.x, 10);  // part extents are measured from the part position
    EXPECT_DOUBLE_EQ(doc.logicalMin.y, -4);
    EXPECT_DOUBLE_EQ(lineAt(3)->start.x, 90);
    // 0x3: the list restarts and the logical extents are reset before the part widens them.
    Request restart(0x3);
    doc.logicalMin.x = -500;
    ASSERT_EQ(call("BAR", FIXTURE_PART, restart), 0);
    EXPECT_EQ(kinds(), (std::vector<int>{dk::PartMarker, dk::Line}));
    EXPECT_DOUBLE_EQ(doc.logicalMin.x, -10);
    // 0x1 without 0x2: a new drawing without marker, logical extents left reset.
    Request fresh(0x1);
    ASSERT_EQ(call("BAR", FIXTURE_PART, fresh), 0);
    EXPECT_EQ(kinds(), std::vector<int>{dk::Line});
    EXPECT_EQ(doc.logicalMin.x, 1e308);
    // 0x0: continues the list without a marker.
    Request plain(0x0);
    ASSERT_EQ(call("BAR", FIXTURE_PART, plain), 0);
    EXPECT_EQ(kinds(), std::vector<int>{dk::Line});
}

TEST_F(PartCall, ScaleAndPlacementReachTheNodes) {
    Request r;
    r.values[3] = 2;
    r.values[4] = 5;
    r.values[7] = 90;  // turned a quarter about Z
    ASSERT_EQ(call("BAR", FIXTURE_PART, r), 0);
    const DxfLineNode* l = lineAt(0);
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->start.x, (5 + 4) * 2, 1e-9);
    EXPECT_NEAR(l->start.y, -10 * 2, 1e-9);
    EXPECT_NEAR(l->end.x, (5 - 4) * 2, 1e-9);
    EXPECT_NEAR(l->end.y, 10 * 2, 1e-9);
    Request bad;
    bad.values[3] = 0;
    EXPECT_EQ(call("BAR", FIXTURE_PART, bad), 0);
    EXPECT_EQ(doc.entities, nullptr);
    char* text = nullptr;
    vdapsCatGetErrorText(&text);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text).find("FPSINI"), std::string::npos);
}

TEST_F(PartCall, TsclearIsCalledOnlyWhenItLoads) {
    auto run = meru::fs::RunFolder::create("tsclear");
    ASSERT_TRUE(run);
    auto log = run->path() / "log";
    const char* home = std::getenv("MERU_HOME");
    std::string saved = home ? home : "";
    setenv("TESSARON_TSCLEAR_LOG", log.c_str(), 1);
    setenv("MERU_HOME", FIXTURE_TSCLEAR_DIR, 1);
    Request r;
    EXPECT_EQ(call("BAR", "", r), 1);
    setenv("MERU_HOME", run->path().c_str(), 1);  // no tsclear there
    EXPECT_EQ(call("BAR", "", r), 1);
    setenv("MERU_HOME", saved.c_str(), 1);
    unsetenv("TESSARON_TSCLEAR_LOG");
    EXPECT_EQ(meru::fs::readFile(log).value_or(""), "TSCLEAR\n");
}

TEST_F(PartCall, BomPointsAndCentreLines) {
    Request r(0x1);
    ASSERT_EQ(call("BAR", FIXTURE_PART, r), 0);
    EXPECT_EQ(Tessaron_addCenterLines(5, 3), 0);
    ASSERT_EQ(kinds(), (std::vector<int>{dk::Line, dk::Line, dk::Line}));
    auto length = [](const DxfLineNode* l) { return std::hypot(l->end.x - l->start.x, l->end.y - l->start.y); };
    EXPECT_DOUBLE_EQ(length(lineAt(1)), 30);
    EXPECT_DOUBLE_EQ(length(lineAt(2)), 18);
    EXPECT_STREQ(tsdoc::recordName(lineAt(1)->layer), "TESSARON_CENTERLINE");
    // Logical extents are empty after a new drawing without 0x2: nothing to add.
    EXPECT_EQ(Tessaron_addLogicCenterLines(5, 3), 0);
    EXPECT_EQ(kinds().size(), 3u);

    const char* texts[2] = {"first", "second"};
    Request bom(0x2);
    bom.values[4] = 7;
    Tessaron_fixBOMPoints(0);
    EXPECT_EQ(Tessaron_addBOMPoint(bom.control.data(), bom.values.data(), nullptr, "M12", 2, texts, nullptr, &doc), 0);
    EXPECT_EQ(kinds().size(), 3u);
    Tessaron_fixBOMPoints(1);
    EXPECT_EQ(Tessaron_addBOMPoint(bom.control.data(), bom.values.data(), nullptr, "M12", 2, texts, nullptr, &doc), 0);
    ASSERT_EQ(kinds().size(), 4u);
    const DrawingNode* n = doc.entities->next->next->next;
    ASSERT_EQ(n->kind, dk::InfoPoint);
    auto* p = static_cast<const DxfInfoPointNode*>(n);
    EXPECT_DOUBLE_EQ(p->insert.x, 7);
    EXPECT_EQ(p->eCount, 2);
    tsdoc::InfoData d;
    ASSERT_TRUE(tsdoc::decodeInfoData(p, d));
    EXPECT_EQ(d.name, "$$$");
    EXPECT_EQ(d.a, "A:M12");
    ASSERT_EQ(d.e.size(), 2u);
    EXPECT_EQ(d.e[0].number, 1);
    EXPECT_EQ(d.e[0].text, "second");
}

}  // namespace

TEST_F(PartCall, ASectionViewIsHatchedAndHidesWhatTheShaftCovers) {
    // 0x20 hatches, the hidden-line step dashes what the shaft's silhouette covers.
    Request r(0x23);
    ASSERT_EQ(call("SECTION", r), 0);
    EXPECT_TRUE(sink.messages.empty());
    int hatchLines = 0, hiddenPieces = 0;
    for (const DrawingNode* n = doc.entities; n; n = n->next) {
        hatchLines += n->kind == dk::Line && n->layerIndex == 3;
        hiddenPieces += n->lineTypeIndex == 3;  // font 4, dashed
    }
    EXPECT_GT(hatchLines, 10);
    EXPECT_EQ(hiddenPieces, 2);  // the plate's top and bottom edges behind the shaft
    auto out = meru::testing::outputDir("partsif2d");
    auto dxf = (out / "section_part.dxf").string(), png = (out / "section_part.png").string();
    ASSERT_EQ(DxfWriteFile(&doc, dxf.c_str()), 0);
    MERU_EXPECT_PYTHON_OK({(meru::testing::sourceDir() / "partsif2d/tests/check_hidden_view.py").string(), dxf,
                           std::to_string(hatchLines), png,
                           (meru::testing::sourceDir() / "tools/dxf_demo/render_dxf.py").string()});
}

// A group of sections at one place, one of them moved aside: each part is hidden by the
// silhouettes kept from the parts before it, the copies at one place as often as they were kept.
// The drawing, with hidden pieces removed (0x10) and dashed, is the one drawn when every copy was
// kept on its own.
TEST_F(PartCall, CopiesOfAPartAtOnePlaceHideAsEachOnItsOwn) {
    std::string drawing;
    for (const int32_t removed : {0x10, 0x0}) {
        DxfClearFile(&doc);
        Tessaron_resetState();
        for (int k = 0; k < 6; ++k) {
            Request r(removed | (k == 0 ? 0x3 : 0x2));
            if (k == 3) r.values[4] = 20, r.values[5] = 10;
            ASSERT_EQ(call("SECTION", r), 0) << k;
        }
        drawing += tsdoc::dump(&doc);
    }
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(meru::testing::matchesGolden(drawing, "partsif2d/tests/data/coincident_sections.txt"));
}
