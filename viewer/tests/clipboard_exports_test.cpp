// The DXF bytes of "MeruTessaron-DXF" (audited by ezdxf) and the drawing's SVG picture
// (rendered by rsvg-convert).
#include <gtest/gtest.h>

#include <cstring>

#include "draw_fixture.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "meru/viewer/clipboard_formats.h"

namespace meru::viewer {
namespace {

using test::DrawFixture;

// Gives each test its own empty TMPDIR, so a test can prove that an export left no temporary file
// behind. An unset TMPDIR is remembered as an empty string, which TearDown turns back into unset.
class ClipboardExports : public ::testing::Test {
protected:
    void SetUp() override {
        run_ = fs::RunFolder::create("clipexp");
        ASSERT_TRUE(run_);
        tmp_ = run_->path() / "tmp";
        std::filesystem::create_directory(tmp_);
        const char* old = std::getenv("TMPDIR");
        oldTmp_ = old ? old : "";
        setenv("TMPDIR", tmp_.c_str(), 1);
    }
    void TearDown() override {
        if (oldTmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", oldTmp_.c_str(), 1);
    }
    std::optional<fs::RunFolder> run_;
    std::filesystem::path tmp_;
    std::string oldTmp_;
};

TEST_F(ClipboardExports, DxfBytesPassTheAudit) {
    static const char* const kLineTypes[8] = {"CONTINUOUS", "", "", "DASHED", "DASHDOT", "", "", "DASHDOT"};
    static const char* const kLayers[5] = {"SOLID", "HIDDEN", "SYMBOLIC", "CUT", "CENTER"};
    DrawingDocument doc{};
    for (int i = 0; i < 8; ++i) doc.lineTypeNames[i] = kLineTypes[i];
    for (int i = 0; i < 5; ++i) doc.layerNames[i] = kLayers[i];
    doc.defaultLayerName = "0";
    doc.flagWord = 0x10;
    test::drawTwoMemberGroup(doc);
    auto bytes = BuildDxfClipboardData(doc);
    EXPECT_EQ(doc.decimals, 12);  // ASCII with 12 decimals
    // Clearing the document before the bytes are used shows that they no longer depend on its
    // nodes.
    DxfClearFile(&doc);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(std::filesystem::is_empty(tmp_));  // the temporary file is gone
    auto file = run_->path() / "clip.dxf";
    ASSERT_TRUE(fs::writeFileAtomic(file, *bytes));
    MERU_EXPECT_PYTHON_OK(
        {(meru::testing::sourceDir() / "viewer/tests/check_viewer_dxf.py").string(), file.string(), "8"});
}

TEST_F(ClipboardExports, NoTemporaryFolderGivesNothing) {
    // This folder is never created, so no temporary file can be written and the builder has to
    // return nothing. TearDown still restores the real TMPDIR.
    setenv("TMPDIR", (run_->path() / "missing").c_str(), 1);
    DrawFixture f;
    EXPECT_FALSE(BuildDxfClipboardData(f.doc));
}

TEST_F(ClipboardExports, SvgPictureRenders) {
    DrawFixture f(200);
    // The window runs from -10 to 190 and from 0 to 100. The 200 x 100 frame checked below comes
    // from it and not from the drawn nodes, which start at x = 0.
    f.doc.viewMin = {-10, 0, 0}, f.doc.viewMax = {190, 100, 0};
    f.doc.fillMode = 1;
    f.line(0, 0, 180, 90, 1)->lineTypeCode = 1;
    f.line(0, 90, 180, 0, 7);  // white: drawn black in the picture
    f.circle(90, 45, 30);
    f.arc(90, 45, 40, 0, M_PI);
    // \xe4 is one Latin-1 byte. The SVG must carry it as the UTF-8 pair c3 a4 and the markup
    // characters as entities, or the XML would not parse.
    f.textNode(10, 10, 8, "Schraube <M12> & \xe4", 1, 0, 30);
    f.point(150, 80, 3, 2 | 0x20);
    auto* trace = f.add<DxfTraceNode>(dk::Trace, nullptr, 3);
    const DxfPoint c[] = {{150, 10, 0}, {170, 10, 0}, {170, 30, 0}, {150, 30, 0}};
    std::copy(std::begin(c), std::end(c), trace->corner);
    // The export gets the document itself, so the record is copied first to show that drawing
    // leaves it unchanged byte for byte.
    unsigned char before[sizeof f.doc.hostRecord];
    std::memcpy(before, f.doc.hostRecord, sizeof before);
    uint16_t flags = f.doc.flagWord;

    auto svg = CreateDrawingMetafile(f.doc);
    ASSERT_TRUE(svg);
    // 200 x 100 units: the factor stays 1, a frame of 200 x 100 mm in hundredths.
    EXPECT_NE(svg->find("width=\"200.00mm\" height=\"100.00mm\" viewBox=\"0 0 20000 10000\""), std::string::npos);
    EXPECT_NE(svg->find("Schraube &lt;M12&gt; &amp; \xc3\xa4"), std::string::npos);
    EXPECT_EQ(svg->find("stroke=\"#ffffff\""), std::string::npos);  // colour 7 draws black
    EXPECT_NE(svg->find("fill=\"#00ff00\""), std::string::npos);    // the trace filled in its colour
    EXPECT_EQ(std::memcmp(before, f.doc.hostRecord, sizeof before), 0);
    // The Fill bit may differ after the call, so it is masked out on both sides. The other flag
    // bits have to survive.
    EXPECT_EQ(f.doc.flagWord & ~vfw::Fill, flags & ~vfw::Fill);

    auto in = meru::testing::outputDir("clipboard") / "drawing.svg";
    auto png = meru::testing::outputDir("clipboard") / "drawing.png";
    ASSERT_TRUE(fs::writeFileAtomic(in, *svg));
    auto r = meru::process::run("/usr/bin/rsvg-convert", {"-w", "400", "-o", png.string(), in.string()});
    EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST_F(ClipboardExports, ThePictureFrameScalesByPowersOfTwo) {
    struct Case {
        double width, height;
        std::string viewBox;
    };
    // Both sides share one factor. 1000 x 500 becomes 250 x 125 mm and 10 x 40 becomes 80 x 320
    // mm. A side of 327 is still left as it is, and a height of 0 is accepted beside a positive
    // width.
    const Case cases[] = {
        {1000, 500, "viewBox=\"0 0 25000 12500\""},  // halved twice: 250 mm
        {10, 40, "viewBox=\"0 0 8000 32000\""},      // doubled three times: 2 x 40 x 8 = 640
        {327, 0, "viewBox=\"0 0 32700 0\""},
    };
    for (const Case& c : cases) {
        DrawFixture f;
        f.doc.viewMin = {0, 0, 0}, f.doc.viewMax = {c.width, c.height, 0};
        f.line(0, 0, c.width, c.height);
        auto svg = CreateDrawingMetafile(f.doc);
        ASSERT_TRUE(svg);
        EXPECT_NE(svg->find(c.viewBox), std::string::npos) << *svg;
    }
    // 1e308 * 10 overflows to infinity. Zero, negative and infinite extents in both directions
    // give no picture at all.
    for (double extent : {0.0, -5.0, 1e308 * 10}) {
        DrawFixture f;
        f.doc.viewMin = {0, 0, 0}, f.doc.viewMax = {extent, extent, 0};
        EXPECT_FALSE(CreateDrawingMetafile(f.doc)) << extent;
    }
}

}  // namespace
}  // namespace meru::viewer
