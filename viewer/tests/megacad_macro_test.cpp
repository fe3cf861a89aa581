// The MegaCAD macro file, read back with Python's struct by read_megacad_macro.py.
#include <gtest/gtest.h>

#include "draw_fixture.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "meru/ui.h"
#include "meru/viewer/megacad_macro.h"

namespace meru::viewer {
namespace {

using test::DrawFixture;

std::string readMacro(const std::filesystem::path& file) {
    auto r = meru::testing::runPython(
        {(meru::testing::sourceDir() / "viewer/tests/read_megacad_macro.py").string(), file.string()});
    EXPECT_TRUE(r.status.exitedWith(0)) << r.out << r.err;
    return r.out;
}

class MegaCadMacro : public ::testing::Test {
protected:
    void SetUp() override {
        run_ = fs::RunFolder::create("megacad");
        ASSERT_TRUE(run_);
        const char* old = std::getenv("TMPDIR");
        oldTmp_ = old ? old : "";
        setenv("TMPDIR", run_->path().c_str(), 1);
        prefs.m_megaLayers = {1, 2, 3};
        prefs.m_megaGroups = {4, 5, 6};
    }
    void TearDown() override {
        if (oldTmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", oldTmp_.c_str(), 1);
    }
    std::string write(const DrawingDocument& doc, const std::vector<std::string>& texts) {
        EXPECT_TRUE(WriteMegaCadMacro(doc, texts, prefs, file));
        return readMacro(file);
    }
    std::optional<fs::RunFolder> run_;
    std::string oldTmp_;
    CappPrefs prefs;
    std::string file;
};

TEST_F(MegaCadMacro, AnEmptyDrawingWithoutPartTexts) {
    DrawFixture f;
    EXPECT_EQ(write(f.doc, {}), "end\n");
    auto bytes = fs::readFile(file);
    ASSERT_TRUE(bytes);
    // The length word holds 1 and one NUL byte follows the text header.
    size_t textHeader = 10 + 2 + 432 + 6 + 160 + 4 + 8;
    EXPECT_EQ(bytes->size(), textHeader + 130 + 1);
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[textHeader + 128]), 1);
    EXPECT_EQ(std::filesystem::path(file).filename(), "tessaron.mac");
}

TEST_F(MegaCadMacro, EntitiesWithTheirAttributes) {
    DrawFixture f;
    f.line(0, 0, 10, 0)->penIndex = 8;  // a hatch line: hatch layer and group
    f.line(1, 1, 1, 1);                 // zero length: nothing
    f.circle(5, 5, 2);
    f.arc(0, 0, 3, 1, 2);
    f.point(7, 8, 1, 0);
    f.textNode(10, 20, 2, "ABC", 2, 3);  // right, top: left by 3 x 0.6 x 2, down by 2
    f.textNode(10, 20, 2, "MID", 1, 1);  // centre, bottom: stays
    f.textNode(10, 20, 2, "");           // empty: nothing
    f.marker();
    prefs.m_megaWidthColors[0] = 9;  // width 0 takes its own colour
    EXPECT_EQ(write(f.doc, {"DIN 912 M12"}),
              "bom 'standard=DIN 912 M12'\n"
              "line lt=1 pen=1 col=9 w=1 layer=2 group=5 (0,0)-(10,0)\n"
              "circle lt=1 pen=1 col=9 w=1 layer=1 group=4 (5,5) r=2\n"
              "arc lt=1 pen=1 col=9 w=1 layer=1 group=4 (0,0) r=3 1..2\n"
              "point lt=1 pen=1 col=9 w=1 layer=1 group=4 (7,8)\n"
              "text lt=1 pen=1 col=9 w=1 layer=3 group=6 (6.4,18) h=2 rot=0 'ABC'\n"
              "text lt=1 pen=1 col=9 w=1 layer=3 group=6 (10,20) h=2 rot=0 'MID'\n"
              "end\n");
}

// Each group member's BOM text follows the one before it, each part on lines of its own.
TEST_F(MegaCadMacro, GroupBomTextsInPartOrder) {
    DrawingDocument doc{};
    test::drawTwoMemberGroup(doc);
    std::string listing = write(doc, {"GROUP",
                                      "M1\x01Motor\x01"
                                      "DIN 1",
                                      "M2\x01Gear"});
    EXPECT_EQ(listing.substr(0, listing.find("line")),
              "bom 'standard=GROUP'\nbom '  name=Motor'\nbom '  standard=DIN 1'\nbom '  name=Gear'\n");
    DxfClearFile(&doc);
}

// Entities of a frozen layer or of one that is off went into the macro, though the screen and the
// clipboard's picture leave them out: only those of shown layers are written.
TEST_F(MegaCadMacro, FrozenAndOffLayersAreLeftOut) {
    DrawFixture f;
    DxfLayerNode *frozen = f.layer(1, 2), *off = f.layer(0, -3);
    f.line(0, 0, 10, 0)->layer = frozen;
    f.circle(5, 5, 2)->layer = off;
    f.textNode(1, 1, 2, "OFF")->layer = off;
    f.point(7, 8, 1, 0)->layer = frozen;
    f.line(0, 0, 0, 10)->layer = f.layer(0, 4);
    f.arc(0, 0, 3, 1, 2);  // no layer
    EXPECT_EQ(write(f.doc, {}),
              "line lt=1 pen=1 col=1 w=1 layer=1 group=4 (0,0)-(0,10)\n"
              "arc lt=1 pen=1 col=1 w=1 layer=1 group=4 (0,0) r=3 1..2\n"
              "end\n");
}

TEST_F(MegaCadMacro, ASecondExportOverwritesTheFile) {
    DrawFixture f;
    f.line(0, 0, 1, 0);
    ASSERT_TRUE(WriteMegaCadMacro(f.doc, {}, prefs, file));
    std::string first = file;
    DrawFixture g;
    ASSERT_TRUE(WriteMegaCadMacro(g.doc, {}, prefs, file));
    EXPECT_EQ(file, first);
    EXPECT_EQ(readMacro(file), "end\n");
}

TEST_F(MegaCadMacro, AnUnusableTemporaryFolderIsReported) {
    meru::ui::RecordingSink sink;
    meru::ui::ScopedSink scoped(sink);
    setenv("TMPDIR", (run_->path() / "missing").c_str(), 1);
    DrawFixture f;
    EXPECT_FALSE(WriteMegaCadMacro(f.doc, {}, prefs, file));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Found no path for temporary files!");
}

}  // namespace
}  // namespace meru::viewer
