/*
 * Checks the viewer's small helpers, mostly with tables of inputs and expected results: parsing
 * placements, angles, parts-list texts, code pages, message texts and scrolling. The message tests
 * register a headless UI for their scope and read back what the helpers sent to it as messages or
 * journal lines. Most helpers depend on their arguments alone, but the engine messages gather in
 * shared state until shown, and the catalog name steers the file search, so that test clears it at
 * the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>

#include "meru/fs.h"
#include "meru/parthost/bom_text.h"
#include "meru/parthost/part_request.h"
#include "meru/plain_text.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"

using namespace meru::viewer;
namespace parthost = meru::parthost;

namespace {

// Up to three fields separated by commas give x, y and angle; an empty or absent field counts as 0
// and blanks around a number are ignored. A fourth field, another separator or text left after a
// number fails the whole parse.
TEST(Routines, ParsePlacementTable) {
    struct Case {
        const char* text;
        bool ok;
        double x, y, angle;
    } cases[] = {
        {",,90", true, 0, 0, 90},
        {"0,10.2,45", true, 0, 10.2, 45},
        {"1.5", true, 1.5, 0, 0},
        {"", true, 0, 0, 0},
        {" 3 , -4 ,1e1 ", true, 3, -4, 10},
        {"1,2,3,4", false, 0, 0, 0},
        {"1;2", false, 0, 0, 0},
        {"1 2", false, 0, 0, 0},
        {"abc", false, 0, 0, 0},
        {"1,x", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // No start value is 0, so success has to write every member, z included, and failure has
        // to write none. For ",,90" the 7, 8, 9, 10 become x 0, y 0, z 0 and angle 90.
        Placement p{7, 8, 9, 10};
        bool ok = ParsePlacement(p, c.text);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (ok) {
            EXPECT_DOUBLE_EQ(p.x, c.x) << c.text;
            EXPECT_DOUBLE_EQ(p.y, c.y) << c.text;
            EXPECT_DOUBLE_EQ(p.angle, c.angle) << c.text;
            EXPECT_EQ(p.z, 0) << c.text;
        } else {
            EXPECT_EQ(p.x, 7) << "a failed parse leaves the placement: " << c.text;
            EXPECT_EQ(p.angle, 10) << c.text;
        }
    }
}

// A model's placement: position and the angles about X, Y and Z, read field by field as the
// drawing's; a seventh field fails.
TEST(Routines, ParseModelPlacementTable) {
    struct Case {
        const char* text;
        bool ok;
        ModelPlacement p;
    } cases[] = {
        {"0,0,0,0,0,0", true, {}},
        {"10,-2.5,3,0,45,90", true, {10, -2.5, 3, 0, 45, 90}},
        {"1,2,3", true, {1, 2, 3, 0, 0, 0}},
        {",,,,,30", true, {0, 0, 0, 0, 0, 30}},
        {"", true, {}},
        {"0,0,0,0,0,0,7", false, {}},
        {"0,0,0,0,0,x", false, {}},
        {"0;0", false, {}},
    };
    for (const auto& c : cases) {
        ModelPlacement p{7, 7, 7, 7, 7, 7};
        const bool ok = ParseModelPlacement(p, c.text);
        EXPECT_EQ(ok, c.ok) << c.text;
        // A failed parse has to leave all six sevens standing, even when only the last field is
        // bad, as in "0,0,0,0,0,x"; the fields already read must not reach the caller.
        const ModelPlacement& want = ok ? c.p : ModelPlacement{7, 7, 7, 7, 7, 7};
        // std::array brings its own comparison, so one check covers all six members and a failure
        // prints them together.
        const std::array<double, 6> got{p.x, p.y, p.z, p.aboutX, p.aboutY, p.aboutZ},
            expected{want.x, want.y, want.z, want.aboutX, want.aboutY, want.aboutZ};
        EXPECT_EQ(got, expected) << c.text;
    }
}

// Results lie between 0 and 360, both included: a positive multiple of 360 stays 360, while 0 and
// -720 give 0. Other angles are shifted by whole turns, so 725 - 720 = 5, -90 + 360 = 270, and 1e9
// less 2777777 turns (999999720) leaves 280.
TEST(Routines, NormalizeAngleTable) {
    struct Case {
        double in, out;
    } cases[] = {{-720, 0}, {720, 360},     {360, 360},    {0, 0},    {-90, 270},
                 {725, 5},  {359.5, 359.5}, {-0.5, 359.5}, {1e9, 280}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(parthost::NormalizeAngle(c.in), c.out) << c.in;
}

// The ways to split are tried in order: a name field marked by byte 1, then the title, then the
// first blank. The title is cut at its comma and trimmed, so "  ISO 4032   , hex nut" looks for
// "ISO 4032" and splits "Nut ISO 4032 M8" in front of it. In the second row the byte 1 field wins
// although the title also occurs in the text.
TEST(Routines, SplitBomTextTable) {
    struct Case {
        std::string first, line, title, name, designation;
    } cases[] = {
        // Name, blank and a designation that begins with the cut second title.
        {"Screw DIN 912 M8x20", "Screw DIN 912 M8x20", "DIN 912, hexagon socket", "Screw", "DIN 912 M8x20"},
        // Byte 1 in the line: the field between the first and second byte 1 is the name.
        {"DIN 912 M8", std::string("DIN 912 M8\x01Socket screw\x01rest"), "DIN 912", "Socket screw", "DIN 912 M8"},
        {"DIN 912 M8", std::string("DIN 912 M8\x01Socket screw"), "", "Socket screw", "DIN 912 M8"},
        // No title in the first field: cut at the first blank.
        {"Washer  A 8.4", "Washer  A 8.4", "ISO 7089", "Washer", "A 8.4"},
        // Neither: both are the first field.
        {"Pin", "Pin", "ISO 2338", "Pin", "Pin"},
        // Title with trailing blanks before its comma.
        {"Nut ISO 4032 M8", "Nut ISO 4032 M8", "  ISO 4032   , hex nut", "Nut", "ISO 4032 M8"},
    };
    for (const auto& c : cases) {
        parthost::BomName r = parthost::SplitBomText(c.first, c.line, c.title);
        EXPECT_EQ(r.name, c.name) << c.first;
        EXPECT_EQ(r.designation, c.designation) << c.first;
    }
}

// A byte without a counterpart becomes a blank (0x20) in either direction, and ASCII such as 0x41
// stays. Not every pair is reversible: 0xC4 is lost as a blank, while 0x8F and 0xC2 map to each
// other.
TEST(Routines, ConvertCodePageTable) {
    struct Case {
        uint8_t in;
        CodePage dir;
        uint8_t out;
    } cases[] = {
        {0x81, CodePage::ToWindows, 0xFC},  // ü
        {0x84, CodePage::ToWindows, 0xE4},  // ä
        {0x94, CodePage::ToWindows, 0xF6},  // ö
        {0xE1, CodePage::ToWindows, 0xDF},  // ß
        {0x8E, CodePage::ToWindows, 0xC4},  // Ä
        {0x8F, CodePage::ToWindows, 0xC2},  // listed exception
        {0x9F, CodePage::ToWindows, 0x20}, {0xED, CodePage::ToWindows, 0xD8},
        {0xF8, CodePage::ToWindows, 0x4C}, {0xFF, CodePage::ToWindows, 0x20},
        {0xC4, CodePage::ToWindows, 0x20},  // box drawing: no counterpart
        {0x41, CodePage::ToWindows, 0x41}, {0xFC, CodePage::ToDos, 0x81},
        {0xDF, CodePage::ToDos, 0xE1},     {0x83, CodePage::ToDos, 0x20},
        {0xA0, CodePage::ToDos, 0x20},     {0xC5, CodePage::ToDos, 0x20},
        {0xC2, CodePage::ToDos, 0x8F},     {0xD8, CodePage::ToDos, 0xED},
        {0x80, CodePage::ToDos, 0x20},  // euro sign: none in 437
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertCodePageByte(c.in, c.dir), c.out) << std::hex << int(c.in);
    // The literal is split because a hex escape takes in every hex digit that follows; written
    // together, the final e would become part of \xE1.
    std::string s =
        "Gr\x81\xE1"
        "e";
    ConvertCodePage(s, CodePage::ToWindows);
    EXPECT_EQ(s,
              "Gr\xFC\xDF"
              "e");
}

TEST(Routines, TextHelpers) {
    EXPECT_EQ(PadCopy("ab", 80), "ab" + std::string(78, ' '));
    EXPECT_EQ(PadCopy(std::string(80, 'x'), 80).size(), 80u) << "a text as long as the field fills it exactly";
    EXPECT_EQ(PadCopy(std::string(90, 'x'), 80), std::string(80, 'x'));
    // Matches are taken from the left without overlap: the first two letters become b and the
    // single a left over stays.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    // The replacement contains the text searched for, so the search has to go on behind what was
    // inserted; otherwise it would find the same line feed again without end.
    EXPECT_EQ(ReplaceAll("a\nb\n", "\n", "\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(parthost::FirstField(std::string("ab\x01"
                                               "cd")),
              "ab");
    EXPECT_EQ(parthost::FirstField("abc"), "abc");
    EXPECT_EQ(ByteSwap32(0x11223344u), 0x44332211u);
    EXPECT_EQ(meru::AppendSlash(""), "/");
    EXPECT_EQ(meru::AppendSlash("/a"), "/a/");
    EXPECT_EQ(meru::AppendSlash("/a/"), "/a/");
}

// The first argument picks a group of texts and the second a text in it; an unknown number gives
// an empty string, not an error. Placeholders such as %1 come back unfilled.
TEST(Routines, LoadTextByClass) {
    EXPECT_EQ(LoadTextByClass(17, 0), "WOCSET");
    EXPECT_EQ(LoadTextByClass(3, 0), "CLSET");
    EXPECT_EQ(LoadTextByClass(15, 0), "SMLSET");
    EXPECT_EQ(LoadTextByClass(16, 0), "NRMSET");
    EXPECT_EQ(LoadTextByClass(0, 0), "");
    EXPECT_EQ(LoadTextByClass(4, 7), "");
    EXPECT_EQ(LoadTextByClass(0, 579), "Direct access file faulty: '%1'");
    // The search stops before the umlaut, which keeps the test to ASCII bytes.
    EXPECT_NE(LoadTextByClass(16, 5).find("Unzul"), std::string::npos);
}

TEST(Routines, MessageBoxesReachTheJournal) {
    HeadlessUi ui(true);
    ScopedViewerUi scoped(ui);
    ErrorBox(579, "/tmp/cmd file.txt");
    // A class text with %n: filled safely, never handed to printf.
    MessageByClass(16, 5, {"X"});
    ErrorBox(msg::ErrorReadingDataRecords);  // printf-like text shown as it stands through ErrorBox
    StatusMessage(0);
    SetStatusText("Working");
    // ASSERT, because the lines below index the list. The two status texts are not counted as
    // messages; they appear only as journal lines.
    ASSERT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(ui.messages()[0], "Direct access file faulty: '/tmp/cmd file.txt'");
    EXPECT_EQ(ui.messages()[1], "%n(%l): Unzul\xE4ssiges Zeichen 'X' im Merkmalalgorithmus !");
    EXPECT_EQ(ui.linesWith("status: "), (std::vector<std::string>{"status: Press F1 for help", "status: Working"}));
    EXPECT_EQ(ui.unanswered(), 0);
}

// Appended texts are joined by a line break and shown together; showing them empties the store, so
// the second call returns false. The journal writes the line break as visible \r\n, hence the
// doubled backslashes.
TEST(Routines, EngineMessagesShowOnceInDialog108) {
    HeadlessUi ui;
    ScopedViewerUi scoped(ui);
    EXPECT_FALSE(ShowEngineMessages());
    AppendEngineMessage("first");
    AppendEngineMessage("second");
    EXPECT_TRUE(ShowEngineMessages());
    EXPECT_FALSE(ShowEngineMessages());
    EXPECT_EQ(ui.linesWith("errortext"), (std::vector<std::string>{"errortext Error messages: first\\r\\nsecond"}));
}

// Arguments are strings whatever the conversion says. Of the conversions here %s, %d and %ld are
// filled and %% gives one percent sign; %n and %x stay as text, and an argument that is lacking
// leaves nothing.
TEST(Routines, FormatLikePrintf) {
    EXPECT_EQ(meru::strings::formatLikePrintf("Class: %s Number: %d.", {"DIN912", "3"}), "Class: DIN912 Number: 3.");
    EXPECT_EQ(meru::strings::formatLikePrintf("%ld%% %n %x", {"5"}), "5% %n %x");
    EXPECT_EQ(meru::strings::formatLikePrintf("%s %s", {"a"}), "a ");
}

TEST(Routines, Scrolling) {
    // Six entries with four in view leave 6 - 4 = 2 as the last position, so the wished position 5
    // is pulled back to 2. With three entries all fit, the maximum is 0 and the bar is hidden.
    auto r = SetScrollRangeFor(6, 4, 5);
    EXPECT_EQ(r.maximum, 2);
    EXPECT_EQ(r.position, 2);
    EXPECT_TRUE(r.visible);
    EXPECT_FALSE(SetScrollRangeFor(3, 4, 0).visible);
    EXPECT_EQ(SetScrollRangeFor(3, 4, 0).maximum, 0);
    struct Case {
        int from;
        ScrollCode code;
        int to;
    } cases[] = {{0, ScrollCode::LineUp, 0},        {3, ScrollCode::PageUp, 0},   {9, ScrollCode::LineDown, 10},
                 {8, ScrollCode::PageDown, 10},     {5, ScrollCode::Top, 0},      {5, ScrollCode::Bottom, 10},
                 {5, ScrollCode::ThumbPosition, 7}, {5, ScrollCode::EndScroll, 5}};
    for (const auto& c : cases) {
        int p = c.from;
        // The range ends at 10 and steps past either end are clamped, as from 8 a page down to 10.
        // The thumb value 7 is passed each time but may change the position only for the thumb
        // codes.
        ScrollPosition(p, c.code, 10, 7);
        EXPECT_EQ(p, c.to);
    }
    int p = 1;
    ScrollPosition(p, ScrollCode::PageDown, 10, 0, 6);
    EXPECT_EQ(p, 7) << "a page of six";
    ScrollPosition(p, ScrollCode::ThumbTrack, 10, 12);
    EXPECT_EQ(p, 10) << "the thumb is clamped too";
}

TEST(Routines, FindDataFile) {
    auto run = meru::fs::RunFolder::create("viewer-find");
    ASSERT_TRUE(run);
    namespace stdfs = std::filesystem;
    stdfs::create_directories(run->path() / "SCREWS" / "sym");
    stdfs::create_directories(run->path() / "OTHER" / "SYM");
    std::ofstream(run->path() / "OTHER" / "SYM" / "Part.sym") << "x";
    std::ofstream(run->path() / "SCREWS" / "sym" / "own.sym") << "x";
    // The name is shared state that decides which folder counts as local, so it is set before the
    // first search.
    SetCatalogName("SCREWS");
    std::string name = "own";
    EXPECT_TRUE(FindDataFile(name, "sym", true, run->path()));
    EXPECT_EQ(name, (run->path() / "SCREWS" / "sym" / "own.sym").string());
    name = "Part";
    EXPECT_FALSE(FindDataFile(name, "sym", true, run->path())) << "local only: other catalogs are not searched";
    // The failed search above has to leave name as "Part", because this call starts from it. The
    // folder is found as SYM although sym was asked for.
    EXPECT_TRUE(FindDataFile(name, "sym", false, run->path()));
    EXPECT_EQ(name, (run->path() / "OTHER" / "SYM" / "Part.sym").string());
    // With a path in the name the local restriction does not matter, and the extension is still
    // added.
    name = (run->path() / "OTHER" / "SYM" / "Part").string();
    EXPECT_TRUE(FindDataFile(name, "sym", true, run->path()));
    SetCatalogName("");
}

}  // namespace
