// The main frame's toolkit-free parts: its resource tables and texts, the window placement at
// the first showing, and the device-independent bitmaps with the drawn resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "meru/viewer/bitmap_resources.h"
#include "meru/viewer/dib.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/window_placement.h"

namespace meru::viewer {
namespace {

// Searches depth first and returns the first leaf with the command, or null when there is none.
// The pointer refers into the vector passed in, so it is good only as long as that menu table
// lives.
const MenuEntry* findEntry(const std::vector<MenuEntry>& entries, int command) {
    for (const MenuEntry& e : entries) {
        // An entry that opens a popup is never the answer itself, whatever its command; the search
        // goes on in its children.
        if (e.command == command && e.popup.empty()) return &e;
        if (const MenuEntry* inner = findEntry(e.popup, command)) return inner;
    }
    return nullptr;
}

TEST(FrameResources, MenuCarriesEveryEntryWithItsText) {
    // The texts are compared whole, with the ampersand before the mnemonic letter and the tab
    // before the shortcut text, so a change of wording in the menu table has to be repeated here.
    const struct {
        int command;
        const char* text;
    } entries[] = {
        {57634, "&Export to the CAD-Systems\tStrg+C"},
        {57603, "&Save as SAT orSTEP\tCtrl+S"},
        {201, "Pre&ferences..."},
        {112, "C&AD system connection..."},
        {57665, "E&xit to caller"},
        {59392, "Tool&bar"},
        {59393, "&Status Bar"},
        {203, "&Zoom All"},
        {204, "Zoom &in"},
        {205, "Zoom &out"},
        {124, "&Reverse rotation"},
        {126, "Mouse rotates"},
        {127, "Mouse shifts"},
        {129, "&Orthogonal projection"},
        {130, "&Perspective projection"},
        {121, "&Simplified representation"},
        {120, "&Complete representation"},
        {118, "&Precalculated representation"},
        {123, "&White background"},
        {144, "Isometric view"},
        {135, "Front view"},
        {137, "Top view"},
        {138, "Left side view"},
        {139, "Right side view"},
        {140, "Bottom view"},
        {141, "Back view"},
        {57666, "&Help for Tessaron-KIV"},
        {57668, "&Use help"},
        {57664, "&About Tessaron-KIV..."},
    };
    for (const auto& e : entries) {
        const MenuEntry* found = findEntry(MainMenu(), e.command);
        // The assertion has to end the test here, since the next line dereferences the pointer.
        ASSERT_NE(found, nullptr) << e.command;
        EXPECT_EQ(found->text, e.text);
    }
    std::vector<std::string_view> popups;
    for (const MenuEntry& e : MainMenu()) popups.push_back(e.text);
    EXPECT_EQ(popups, (std::vector<std::string_view>{"&CAD-Exports", "&Tools", "&View", "&?"}));
    // The two popups of the view menu follow its last separator.
    const auto& view = MainMenu()[2].popup;
    // The size is asserted before the fixed indices 6 to 8 are read.
    ASSERT_EQ(view.size(), 9u);
    EXPECT_EQ(view[7].text, "&3D-View");
    EXPECT_EQ(view[8].text, "Predefined views");
    EXPECT_TRUE(view[6].separator());
}

TEST(FrameResources, ToolbarAndAcceleratorsAsTheFrameDefinesThem) {
    // A 0 stands between groups of buttons and is no button: the 25 other values are the ones the
    // toolbar bitmap needs an image for.
    EXPECT_EQ(MainToolbar(), (std::vector<int>{57665, 0,   57603, 0,   57634, 0,   203, 204, 205,   124,  0,   126,
                                               127,   0,   129,   130, 0,     121, 120, 118, 0,     144,  135, 137,
                                               138,   139, 140,   141, 0,     123, 145, 0,   57664, 57669}));
    // The modifiers must match exactly, so Shift+F1 does not find the entry of plain F1. A
    // combination without an entry gives -1, which equals none of the expected commands.
    auto commandOf = [](int modifiers, int key) {
        for (const Accelerator& a : MainAccelerators())
            if (a.modifiers == modifiers && a.key == key) return a.command;
        return -1;
    };
    using A = Accelerator;
    // Some commands are reached by two combinations, such as 57634 by Ctrl+C and Ctrl+Insert, so
    // the lookup goes from key to command and not the other way.
    const struct {
        int modifiers, key, command;
    } keys[] = {
        {A::Ctrl, 'C', 57634},      {A::Ctrl, key::Insert, 57634},  {A::Ctrl, 'D', 200},
        {A::Ctrl, 'F', 114},        {A::Ctrl, 'N', 57600},          {A::Ctrl, 'O', 57601},
        {A::Ctrl, 'P', 57607},      {A::Ctrl, 'S', 57603},          {A::Ctrl, 'V', 131},
        {A::Ctrl, 'X', 57635},      {A::Shift, key::Delete, 57635}, {A::Ctrl, 'Z', 57643},
        {A::Alt, key::Back, 57643}, {A::Shift, key::Insert, 57637}, {A::None, key::F1, 57670},
        {A::Shift, key::F1, 57669}, {A::None, key::F6, 57680},      {A::Shift, key::F6, 57681},
    };
    for (const auto& k : keys) EXPECT_EQ(commandOf(k.modifiers, k.key), k.command) << k.command;
    // The 18 combinations above are all different and each was looked up, so an equal count shows
    // that the table holds no further or doubled entry.
    EXPECT_EQ(MainAccelerators().size(), std::size(keys));
}

// Every command of the frame has its prompt in the string table; the drawing view's three
// commands carry the prompts the view defines.
TEST(FrameResources, PromptsFromTheStringTable) {
    for (int c : FrameCommands()) EXPECT_FALSE(PromptOf(c).prompt.empty()) << c;
    EXPECT_EQ(PromptOf(203).prompt, "Fit drawing view to actual window size");
    EXPECT_EQ(PromptOf(204).prompt, "Show larger drawing view");
    EXPECT_EQ(PromptOf(205).prompt, "Show smaller drawing view");
    EXPECT_EQ(PromptOf(124).prompt, "Rotates the view back to the original position.");
    EXPECT_EQ(PromptOf(124).tip, "Reverse rotation");
    EXPECT_EQ(PromptOf(57634).tip, "Export");
    EXPECT_EQ(PromptOf(145).prompt, "Disolution of parts with same designations");
    // A set drops duplicates, so a command listed twice would make it smaller than the list.
    const std::vector<int> commands = FrameCommands();
    EXPECT_EQ(std::set<int>(commands.begin(), commands.end()).size(), commands.size());
}

// One call of InitialShowWindow: the stored placement, the show command given at the start and the
// quiet flag go in; `placement` and `show` are what must come out. An empty `stored` means that no
// placement was saved.
struct PlacementCase {
    const char* name;
    std::optional<WindowPlacement> stored;
    int32_t given;
    bool quiet;
    std::optional<WindowPlacement> placement;
    int32_t show;
};

TEST(WindowPlacementAtStart, ClampsOverridesAndHides) {
    // The four coordinates are left, top, right and bottom, not a width and height; the show
    // command and the flags follow.
    const WindowPlacement big{0, 0, 3000, 2000, kShowNormal, 0};
    const WindowPlacement maxed{10, 20, 500, 400, kShowMaximized, kPlacementRestoreToMaximized};
    // The cases use a screen of 1024 x 768. Right 3000 and bottom 2000 become 1024 and 768; a left
    // of 1500 would then lie past the right edge and is drawn back to 1024 as well. The quiet
    // start puts a window of 200 x 100 at the lower right screen corner, from 1024, 768 to 1224,
    // 868, and hides it, but only if there is a stored placement to move.
    const PlacementCase cases[] = {
        {"clamped to the screen", big, kShowNormal, false, WindowPlacement{0, 0, 1024, 768, kShowNormal, 0},
         kShowNormal},
        {"left and top follow the clamped corner", WindowPlacement{1500, 900, 3000, 2000, kShowNormal, 0}, kShowNormal,
         false, WindowPlacement{1024, 768, 1024, 768, kShowNormal, 0}, kShowNormal},
        {"minimised start overrides maximised", maxed, kShowMinimized, false,
         WindowPlacement{10, 20, 500, 400, kShowMinimized, kPlacementRestoreToMaximized}, kShowMinimized},
        {"normal start keeps maximised", maxed, kShowNormal, false, maxed, kShowMaximized},
        {"q start hides beyond the screen", big, kShowNormal, true, WindowPlacement{1024, 768, 1224, 868, kShowHide, 0},
         kShowHide},
        {"no placement: shown as given", std::nullopt, kShowNormal, false, std::nullopt, kShowNormal},
        {"no placement: a q start is still shown", std::nullopt, kShowNormal, true, std::nullopt, kShowNormal},
    };
    for (const auto& c : cases) {
        InitialShow s = InitialShowWindow(c.stored, c.given, 1024, 768, c.quiet);
        EXPECT_EQ(s.placement, c.placement) << c.name;
        EXPECT_EQ(s.showCmd, c.show) << c.name;
    }
}

TEST(WindowPlacementAtStart, RecordHasExactlySixValues) {
    // An empty record and those one value short or one too long are refused as a whole; no field
    // is filled by default.
    EXPECT_FALSE(WindowPlacement::FromRecord({}));
    EXPECT_FALSE(WindowPlacement::FromRecord({1, 2, 3, 4, 5}));
    EXPECT_FALSE(WindowPlacement::FromRecord({1, 2, 3, 4, 5, 6, 7}));
    auto p = WindowPlacement::FromRecord({1, 2, 3, 4, 3, 2});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ToRecord(), (std::vector<int32_t>{1, 2, 3, 4, 3, 2}));
}

// A 4 x 2 bitmap file image of the bit count with the given colour table and rows.
std::vector<uint8_t> bitmapFile(int bits, std::vector<uint8_t> table, std::vector<uint8_t> rows, uint32_t used = 0) {
    // The signature, then the file size and the reserved fields left at zero: ten bytes, so that
    // the offset of the pixels lands at byte 10.
    std::vector<uint8_t> f{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0};
    // File header, info header and colour table come before the pixels: 118 for a table of 64
    // bytes, 54 without a table.
    uint32_t offset = 14 + 40 + uint32_t(table.size());
    // Appends the low n bytes of the value, lowest first, as the bitmap format stores its numbers.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) f.push_back(uint8_t(v >> (8 * i)));
    };
    put(offset, 4);
    // Info header in file order: its size, width 4, height 2, one plane, the bit count, no
    // compression, then image size and resolutions as 0. The positive height means that the rows
    // run from the bottom up.
    put(40, 4), put(4, 4), put(2, 4), put(1, 2), put(bits, 2), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
    put(used, 4), put(0, 4);
    f.insert(f.end(), table.begin(), table.end());
    f.insert(f.end(), rows.begin(), rows.end());
    return f;
}

TEST(DeviceIndependentBitmap, LoadsTablesPalettesAndPixels) {
    // 4 bits: 16 table entries (blue, green, red, 0); entry 1 is red, entry 2 blue.
    std::vector<uint8_t> table(64, 0);
    // Entry 1 starts at byte 4 and its red is the third byte; entry 2 starts at byte 8 with its
    // blue.
    table[4 + 2] = 255;
    table[8 + 0] = 255;
    // Rows bottom first, each padded to 4 bytes: bottom row 1 2 1 2, top row 2 2 0 0.
    CDib dib;
    // The high half of a byte is the left pixel: 0x12 gives pixel 1, then pixel 2.
    ASSERT_TRUE(dib.Load(bitmapFile(4, table, {0x12, 0x12, 0, 0, 0x22, 0x00, 0, 0})));
    EXPECT_EQ(dib.Width(), 4);
    EXPECT_EQ(dib.Height(), 2);
    EXPECT_EQ(dib.ColourTableSize(), 16);
    // Four pixels of 4 bits take 2 bytes, padded to 4, times two rows. The header's own image size
    // is 0, so the 8 cannot come from there.
    EXPECT_EQ(dib.ImageSize(), 8u);
    ASSERT_EQ(dib.Palette().size(), 16u);
    EXPECT_EQ(dib.Palette()[1], (PaletteEntry{255, 0, 0, 0}));
    EXPECT_EQ(dib.Palette()[2], (PaletteEntry{0, 0, 255, 0}));
    std::vector<uint8_t> rgb = dib.ToRgb();
    ASSERT_EQ(rgb.size(), 24u);
    // The RGB rows run from the top down without padding, so the file's second row comes first:
    // two pixels of entry 2, blue.
    EXPECT_EQ(std::vector<uint8_t>(rgb.begin(), rgb.begin() + 6), (std::vector<uint8_t>{0, 0, 255, 0, 0, 255}));
    // The bottom row starts at byte 12, after 4 pixels of 3 bytes: entry 1 red, entry 2 blue.
    EXPECT_EQ(std::vector<uint8_t>(rgb.begin() + 12, rgb.begin() + 18), (std::vector<uint8_t>{255, 0, 0, 0, 0, 255}));

    // A used-colour count of 2 shortens an 8-bit table.
    ASSERT_TRUE(dib.Load(bitmapFile(8, std::vector<uint8_t>(8, 9), std::vector<uint8_t>(8, 1), 2)));
    EXPECT_EQ(dib.ColourTableSize(), 2);

    // 24 bits: no table, no palette.
    ASSERT_TRUE(dib.Load(bitmapFile(24, {}, std::vector<uint8_t>(24, 7))));
    EXPECT_EQ(dib.ColourTableSize(), 0);
    EXPECT_TRUE(dib.Palette().empty());
    EXPECT_EQ(dib.ToRgb().size(), 24u);
}

TEST(DeviceIndependentBitmap, RefusesWhatIsNoBitmapAndStaysEmpty) {
    // The sound image of 54 header and 24 pixel bytes; each variant below spoils one thing in a
    // copy, so that a refusal has a single cause.
    auto good = bitmapFile(24, {}, std::vector<uint8_t>(24, 7));
    auto noSignature = good;
    noSignature[0] = 'X';
    auto shortBits = good;
    shortBits.resize(shortBits.size() - 1);
    auto hugeWidth = good;
    // Bytes 18 to 21 are the width, lowest byte first: 0x7FFFFFFF, the largest positive value.
    hugeWidth[18] = 0xFF, hugeWidth[19] = 0xFF, hugeWidth[20] = 0xFF, hugeWidth[21] = 0x7F;
    auto badOffset = good;
    // Bytes 10 to 13 are the offset of the pixels, here far past the 78 bytes of the image.
    badOffset[10] = 0xFF, badOffset[11] = 0xFF, badOffset[12] = 0xFF, badOffset[13] = 0xFF;
    auto compressed = good;
    compressed[30] = 1;
    const struct {
        const char* name;
        std::vector<uint8_t> data;
    } cases[] = {{"no signature", noSignature},
                 {"bits cut short", shortBits},
                 {"width beyond 16 bits", hugeWidth},
                 {"bits beyond the end", badOffset},
                 {"run-length coded", compressed},
                 {"empty", {}},
                 {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 20)}};
    for (const auto& c : cases) {
        CDib dib;
        // A good bitmap is loaded first, so the checks below show that a refused load also clears
        // what the object held.
        ASSERT_TRUE(dib.Load(good));
        EXPECT_FALSE(dib.Load(c.data)) << c.name;
        EXPECT_TRUE(dib.IsEmpty()) << c.name;
        EXPECT_EQ(dib.Width(), 0) << c.name;
        EXPECT_TRUE(dib.ToRgb().empty()) << c.name;
    }
}

// The toolbar images: one 16 x 15 image per button on pure green, the disabled set greyed with
// the same transparent pixels; the About picture comes with its palette.
TEST(DeviceIndependentBitmap, DrawnResources) {
    const int buttons =
        static_cast<int>(std::count_if(MainToolbar().begin(), MainToolbar().end(), [](int c) { return c != 0; }));
    CDib normal, disabled;
    ASSERT_TRUE(normal.LoadResource(kToolbarBitmap));
    ASSERT_TRUE(disabled.LoadResource(kToolbarDisabledBitmap));
    // The images lie side by side in one strip: 25 buttons give a width of 400.
    EXPECT_EQ(normal.Width(), 16 * buttons);
    EXPECT_EQ(normal.Height(), 15);
    auto a = normal.ToRgb(), b = disabled.ToRgb();
    // The loop reads both images at the same offset, so their sizes must agree before it starts.
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < buttons; ++i) {
        int drawn = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) {
                // Row, then the button's left edge, then the column, times 3 bytes: button 2, x 3,
                // y 1 in a strip 400 wide is (400 + 32 + 3) * 3 = 1305.
                size_t at = (size_t(y) * normal.Width() + i * 16 + x) * 3;
                bool key = a[at] == 0 && a[at + 1] == 255 && a[at + 2] == 0;
                bool keyB = b[at] == 0 && b[at + 1] == 255 && b[at + 2] == 0;
                EXPECT_EQ(key, keyB);
                // Transparent pixels are left out, as their red 0 and green 255 would fail the
                // comparison.
                if (!keyB) {
                    EXPECT_EQ(b[at], b[at + 1]);  // grey or white
                }
                drawn += !key;
            }
        // More than 10 of the 240 pixels must differ from the green, so that a blank image is
        // noticed.
        EXPECT_GT(drawn, 10) << "button " << i;
    }
    CDib product;
    ASSERT_TRUE(product.LoadResource(kProductBitmap));
    EXPECT_EQ(product.BitCount(), 8);
    EXPECT_FALSE(product.Palette().empty());
    // An id without a drawn resource is answered with false.
    EXPECT_FALSE(CDib().LoadResource(4711));
}

}  // namespace
}  // namespace meru::viewer
