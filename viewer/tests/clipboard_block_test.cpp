// The "MeruTessaron" block, read back by the independent reader read_clipboard_block.py.
#include <gtest/gtest.h>

#include "draw_fixture.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "meru/viewer/clipboard_formats.h"

namespace meru::viewer {
namespace {

using test::DrawFixture;

// The reader's listing of a block.
std::string readBlock(const std::string& block) {
    // The block goes through a file to a Python process, so the listing does not depend on the C++
    // code that wrote it. If the reader fails, its output becomes the text of the failure, and
    // what it printed is still returned for the comparison.
    auto run = fs::RunFolder::create("block");
    auto file = run->path() / "block.bin";
    EXPECT_TRUE(fs::writeFileAtomic(file, block));
    auto r = meru::testing::runPython(
        {(meru::testing::sourceDir() / "viewer/tests/read_clipboard_block.py").string(), file.string()});
    EXPECT_TRUE(r.status.exitedWith(0)) << r.out << r.err;
    return r.out;
}

// Sets line type, width and colour and returns the same node, so it can wrap the call that creates
// it. Note the fields: the width goes into layerIndex and the colour into penIndex. A template,
// because lines, arcs, texts and points have different types.
template <class T>
T* styled(T* n, uint8_t style, uint8_t width, uint8_t colour) {
    n->lineTypeIndex = style, n->layerIndex = width, n->penIndex = colour;
    return n;
}

// One drawing for every system: two parts' geometry, and what no record is written for.
struct Sample {
    DrawFixture f;
    // Byte 1 separates the fields of a part text. The literal is split before "DIN" because D is a
    // hexadecimal digit and would otherwise be read as part of the escape.
    std::vector<std::string> texts{
        "PART-A\x01Screw\x01"
        "DIN 912",
        "PART-B\x01Nut"};
    // Everything before the first marker belongs to the first part text, and the marker moves on
    // to the second. Of the values passed here, the text's 5 is listed as h=2.5 and the point's
    // 0.05 as size=0.5.
    Sample() {
        styled(f.line(0, 0, 10, 0), 0, 0, 0);
        f.line(5, 5, 5, 5.0000001);                               // shorter than 1e-6: no record
        styled(f.arc(0, 0, 2, 3 * M_PI / 2, M_PI / 2), 3, 1, 7);  // end below start: 180 + 360 ... = 180
        styled(f.circle(1, 2, 3), 1, 3, 2);
        styled(f.textNode(1, 1, 5, "M12", 1, 0), 0, 1, 0);  // centred on the baseline
        styled(f.textNode(1, 1, 5, "L", 0, 0), 0, 1, 0);    // left on the baseline
        f.textNode(1, 1, 5, "");                            // empty: no record
        f.marker();
        styled(f.line(0, 0, 0, 10), 0, 4, 8);  // a hatch line
        styled(f.point(3, 4, 0.05, 0x22), 0, 1, 0);
        f.marker();  // beyond the last part text: no record
    }
};

TEST(ClipboardBlock, AutoCadLayersLinetypesAndColours) {
    Sample s;
    CappPrefs prefs;
    // The entries are looked up by width: width 0 gives WIDE, width 1 gives "0" and width 4 gives
    // HATCH. Only WIDE, HATCH and DEFAULT get a layer record; the "0", the empty and the two-byte
    // entry get none.
    prefs.m_dxfLayers = {"WIDE", "0", "", std::string("\xFF\x21", 2), "HATCH", "DEFAULT"};
    prefs.m_dxfColors[8] = 8;  // beyond 8: by layer
    auto block = BuildClipboardBlock(s.f.doc, s.texts, 1, prefs);
    ASSERT_TRUE(block);
    EXPECT_EQ(readBlock(*block),
              "header 512 0x120200 names=3\n"
              "layer 1 WIDE\nlayer 2 HATCH\nlayer 3 DEFAULT\n"
              "linetype 0 ''\nlinetype 1 'CONTINUOUS'\nlinetype 2 ''\nlinetype 3 ''\nlinetype 4 'GESTRICHELT'\n"
              "linetype 5 'STRICHPUNKT'\nlinetype 6 ''\nlinetype 7 ''\nlinetype 8 'STRICHPUNKT'\n"
              "part 'PART-A|Screw|DIN 912'\n"
              "line WIDE/CONTINUOUS/7 (0,0)-(10,0)\n"
              "arc 0/GESTRICHELT/8 (0,0) r=2 start=270 sweep=180\n"
              "circle DEFAULT//2 (1,2) r=3 start=0 sweep=360\n"
              "text 0/CONTINUOUS/7 (1,1) h=2.5 rot=0 just=3 'M12'\n"
              "text 0/CONTINUOUS/7 (1,1) h=2.5 rot=0 just=-1 'L'\n"
              "part 'PART-B|Nut'\n"
              "line HATCH/CONTINUOUS/256 (0,0)-(0,10)\n"
              "point 0/CONTINUOUS/7 (3,4) angle=0 size=0.5 mode=0x22\n"
              "end\n");
}

TEST(ClipboardBlock, OtherSystems) {
    Sample s;
    CappPrefs prefs;
    // Lines, arcs, circles and points go to the first layer and texts to the third. The second,
    // for hatches, has no name, so the hatch line is listed with layer 0.
    prefs.m_caddyLayers = {"KONTUR", "", "TEXT"};
    prefs.m_me10Colors[7] = 8;   // ME10's own colour for colour 7
    prefs.m_me10Widths[1] = -1;  // and its own width for width 1
    // Level 4 is for geometry, 5 for hatches and 6 for texts. The weights follow the width: the
    // arc of width 1 gets weight 2, the circle of width 3 gets 4. This system's lengths are
    // multiplied by 1000, so the radius 2 becomes 2000.
    prefs.m_ustnLevels = {4, 5, 6};
    prefs.m_ustnWeights = {1, 2, 3, 4, 5};
    struct Case {
        int cad;
        std::string listing;
    };
    const Case cases[] = {
        {9,
         "header 256 0x10100 names=1\n"
         "layer 1 KONTUR\nlayer 2 \nlayer 3 TEXT\n"
         "part 'PART-A'\n"
         "line 1/0/7/0 (0,0)-(10,0)\n"
         "arc 1/1/0/0 (0,0) r=2 start=270 sweep=180\n"
         "circle 1/5/5/0 (1,2) r=3 start=0 sweep=360\n"
         "text 3/0/7/0 (1,1) h=2.5 rot=0 just=1 'M12'\n"
         "text 3/0/7/0 (1,1) h=2.5 rot=0 just=0 'L'\n"
         "part 'PART-B'\n"
         "line 0/0/1/0 (0,0)-(0,10)\n"
         "point 1/0/7/0 (3,4) angle=0 size=0.5 mode=0x22\n"
         "end\n"},
        {10,
         "header 768 0x95100 names=1\n"
         "part 'PART-A'\n"
         "line 4/0/1/1 (0,0)-(10000,0)\n"
         "arc 4/5/1/2 (0,0) r=2000 start=270 sweep=180\n"
         "circle 4/7/1/4 (1000,2000) r=3000 start=0 sweep=360\n"
         "text 6/0/1/2 (1000,1000) h=2500 rot=0 just=3 'M12'\n"
         "text 6/0/1/2 (1000,1000) h=2500 rot=0 just=-1 'L'\n"
         "part 'PART-B'\n"
         "line 5/0/1/5 (0,0)-(0,10000)\n"
         "point 4/0/1/2 (3000,4000) angle=0 size=500 mode=0x22\n"
         "end\n"},
        {12,
         "header 1024 0x71000 names=1\n"
         "part 'PART-A|Screw|DIN 912'\n"
         "line 0/0/0/0 (0,0)-(10,0)\n"
         "arc 0/0/-1/-1 (0,0) r=2 start=270 sweep=180\n"
         "circle 0/0/0/0 (1,2) r=3 start=0 sweep=360\n"
         "text 0/0/0/-3 (1,1) h=2.5 rot=0 just=3 'M12'\n"
         "text 0/0/0/-3 (1,1) h=2.5 rot=0 just=-1 'L'\n"
         "part 'PART-B|Nut'\n"
         "line 0/0/0/0 (0,0)-(0,10)\n"
         "point 0/0/0/-1 (3,4) angle=0 size=0.5 mode=0x22\n"
         "end\n"},
    };
    for (const Case& c : cases) {
        auto block = BuildClipboardBlock(s.f.doc, s.texts, c.cad, prefs);
        ASSERT_TRUE(block) << c.cad;
        EXPECT_EQ(readBlock(*block), c.listing) << "CAD system " << c.cad;
    }
    // These systems get no block at all, and the result is empty rather than a block without
    // records.
    for (int cad : {0, 11, 15, 16}) EXPECT_FALSE(BuildClipboardBlock(s.f.doc, s.texts, cad, prefs)) << cad;
}

TEST(ClipboardBlock, ADrawingWithoutPartTextsStillHasItsPartRecord) {
    DrawFixture f;
    f.line(0, 0, 1, 1);
    CappPrefs prefs;
    auto block = BuildClipboardBlock(f.doc, {}, 12, prefs);
    ASSERT_TRUE(block);
    EXPECT_EQ(readBlock(*block), "header 1024 0x71000 names=1\npart ''\nline 0/0/0/0 (0,0)-(1,1)\nend\n");
    // The header's numbers, read directly: names at 32, no linetype names, geometry at 32.
    int32_t h[8];
    // Eight integers of 4 bytes make up the header of 32 bytes, which is why the names begin at
    // 32. They are copied out because the bytes of a string need not be aligned for integers.
    std::memcpy(h, block->data(), sizeof h);
    EXPECT_EQ(h[2], static_cast<int32_t>(block->size()));
    EXPECT_EQ(h[3], 32);
    EXPECT_EQ(h[4], 0);
    EXPECT_EQ(h[5], 32);
    // The sum is 150 bytes, and the header's third number must state the same size.
    EXPECT_EQ(block->size(), 32u + 16 + 2 + 4 + 48 + 48);
}

// Entities of a frozen layer or of one that is off were written into the block, though the screen
// and the clipboard's picture leave them out: only those of shown layers are.
TEST(ClipboardBlock, FrozenAndOffLayersAreLeftOut) {
    DrawFixture f;
    // As in DXF, flag 1 freezes a layer and a negative colour number switches it off. Both ways of
    // hiding are tried, with different kinds of entities.
    DxfLayerNode *frozen = f.layer(1, 2), *off = f.layer(0, -3);
    f.line(0, 0, 10, 0)->layer = frozen;
    f.circle(5, 5, 2)->layer = off;
    f.textNode(1, 1, 2, "OFF")->layer = off;
    f.point(7, 8, 1, 0)->layer = frozen;
    f.line(0, 0, 0, 10)->layer = f.layer(0, 4);
    // An entity without a layer counts as shown, so a missing layer must not be taken for a hidden
    // one.
    f.line(1, 1, 2, 2);  // no layer
    CappPrefs prefs;
    auto block = BuildClipboardBlock(f.doc, {}, 12, prefs);
    ASSERT_TRUE(block);
    EXPECT_EQ(readBlock(*block),
              "header 1024 0x71000 names=1\npart ''\nline 0/0/0/0 (0,0)-(0,10)\nline 0/0/0/0 (1,1)-(2,2)\nend\n");
}

// A group of two members drawn by the part call: each member's BOM text stands before that
// member's geometry, the group's own text first.
TEST(ClipboardBlock, EachGroupMemberKeepsItsBomText) {
    DrawingDocument doc{};
    test::drawTwoMemberGroup(doc);
    CappPrefs prefs;
    // Three texts for one group: the first is the group's own and is followed by no geometry, the
    // others stand before the rectangle of their member.
    auto block = BuildClipboardBlock(doc, {"GROUP", "M1\x01Motor", "M2\x01Gear"}, 12, prefs);
    ASSERT_TRUE(block);
    EXPECT_EQ(
        readBlock(*block),
        "header 1024 0x71000 names=1\n"
        "part 'GROUP'\n"
        "part 'M1|Motor'\n"
        "line 0/0/0/0 (0,0)-(10,0)\nline 0/0/0/0 (10,0)-(10,5)\nline 0/0/0/0 (10,5)-(0,5)\nline 0/0/0/0 (0,5)-(0,0)\n"
        "part 'M2|Gear'\n"
        "line 0/0/0/0 (100,0)-(130,0)\nline 0/0/0/0 (130,0)-(130,20)\nline 0/0/0/0 (130,20)-(100,20)\n"
        "line 0/0/0/0 (100,20)-(100,0)\n"
        "end\n");
    DxfClearFile(&doc);
}

TEST(BomFields, LinesOfAPartText) {
    struct Case {
        std::string text, prefix, lines;
    };
    // The first field is not listed, and an empty one gives no line but keeps its place, so "M12"
    // after the gap is still the size. A text without separators is taken whole as the standard.
    // Fields after the price are ignored.
    const Case cases[] = {
        {"ID\x01Screw\x01"
         "DIN 912\x01\x01M12",
         "oi bom.", "oi bom.name=Screw\noi bom.standard=DIN 912\noi bom.size=M12"},
        {"DIN 912 M12", "  ", "  standard=DIN 912 M12"},
        {"", "", ""},
        {"ID\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
         "9.50\x01"
         "extra",
         "", "price=9.50"},
    };
    for (const Case& c : cases) {
        // The text already there must survive, which shows that the function appends. Lines are
        // separated by a line break, with none after the last.
        std::string out = "kept";
        FormatBomFields(c.text, c.prefix, out);
        EXPECT_EQ(out, "kept" + c.lines);
    }
}

}  // namespace
}  // namespace meru::viewer
