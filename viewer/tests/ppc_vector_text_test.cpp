// The "PicturesByPCVector" text against a golden file, and the font settings it reads.
#include <gtest/gtest.h>

#include "draw_fixture.h"
#include "meru/config.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "meru/ui.h"
#include "meru/viewer/clipboard_formats.h"

namespace meru::viewer {
namespace {

using test::DrawFixture;

TEST(PpcVectorText, EveryNodeKindOfTwoParts) {
    DrawFixture f;
    f.marker();
    f.line(0, 0, 10, 0.5)->lineTypeIndex = 3;
    f.line(2, 2, 2, 2);  // zero length: nothing
    f.circle(5, 5, 2.5)->penIndex = 4;
    f.arc(0, 0, 3, 0, M_PI / 2)->layerIndex = 2;
    f.textNode(10, 20, 2, "AB", 1, 1);      // centre, bottom: the insertion point stays
    f.textNode(10, 20, 2, "AB", 2, 3, 90);  // right, top, turned
    f.textNode(10, 20, 2, "MID", 1, 2);
    f.marker();
    f.point(1, 2, 0, 0);
    f.point(1, 2, 2, 2 | 0x20);
    f.point(1, 2, 2, 3 | 0x40);
    f.point(1, 2, 2, 4);
    f.marker();  // no text left for it
    CappPrefs prefs;
    prefs.m_ppcLinetypes[3] = "dash";
    prefs.m_ppcColors[4] = 5;
    prefs.m_ppcWidths[2] = 0.35;
    PpcFontSettings font;
    font.widths['A'] = 200, font.heights['B'] = 300;
    std::string text = PpcVectorText(f.doc,
                                     {"GROUP",
                                      "P1\x01Screw\x01"
                                      "DIN 912",
                                      "P2"},
                                     prefs, font);
    EXPECT_TRUE(meru::testing::matchesGolden(text, "viewer/tests/data/ppc_vector.txt"));
}

TEST(PpcVectorText, ASinglePartWithoutSeparators) {
    DrawFixture f;
    f.line(0, 0, 1, 0);
    CappPrefs prefs;
    EXPECT_EQ(PpcVectorText(f.doc, {"DIN 912 M12"}, prefs, {}),
              "os MeruPart\noi bom.standard=DIN 912 M12\nco 2 0\nma 0,0\nda 1, 0\noe");
}

class PpcFont : public ::testing::Test {
protected:
    void SetUp() override {
        run_ = fs::RunFolder::create("ppcfont");
        setenv("MERU_MACHINE_CONFIG", (run_->path() / "machine.ini").c_str(), 1);
        config::resetForTests();
    }
    void TearDown() override {
        unsetenv("MERU_MACHINE_CONFIG");
        config::resetForTests();
    }
    std::optional<fs::RunFolder> run_;
};

TEST_F(PpcFont, SettingsAndTheirMessages) {
    ui::RecordingSink sink;
    ui::ScopedSink scoped(sink);
    EXPECT_EQ(ReadPpcFontSettings().name, "simple");  // no key: text 592, all defaults
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("HKEY_LOCAL_MACHINE\\Software\\Meru\\Tessaron\\PicturesByPC"),
              std::string::npos);

    auto& store = config::store(config::Scope::Machine);
    const char* key = "Software\\Meru\\Tessaron\\PicturesByPC";
    std::string heights;
    for (int i = 0; i < 256; ++i) heights += i == 'A' ? "2c01" : "0001";  // 300 for 'A', 256 else
    store.setString(key, "FontName", "draft");
    store.setString(key, "FontFactor", "0.25mm");
    store.setString(key, "FontHeight", "hex:" + heights);
    PpcFontSettings f = ReadPpcFontSettings();  // FontSize missing: text 593, its default
    EXPECT_EQ(f.name, "draft");
    EXPECT_DOUBLE_EQ(f.factor, 0.25);
    EXPECT_EQ(f.heights['A'], 300);
    EXPECT_EQ(f.widths['A'], 256);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "Pictures by PC Registry information is wrong format!");
    store.setString(key, "FontHeight", "00");  // malformed: this and the later values default
    store.setString(key, "FontSize", heights);
    f = ReadPpcFontSettings();
    EXPECT_EQ(f.heights['A'], 256);
    EXPECT_EQ(f.widths['A'], 256);
    store.setString(key, "FontHeight", heights);
    f = ReadPpcFontSettings();
    EXPECT_EQ(f.widths['A'], 300);
    EXPECT_EQ(sink.messages.size(), 3u);
}

}  // namespace
}  // namespace meru::viewer
