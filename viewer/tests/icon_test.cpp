/*
 * Builds icon files in memory, loads them into an icon list and checks the records, messages and
 * selections that result, then checks the grid geometry, line drawings and text wrapping that show
 * such icons, and the dialogs that choose between icons and plain text. The list tests load under
 * the name "STD" and read back through records(), while a headless UI collects the messages. The
 * dialog tests publish their list with SetActiveIconList, because the Ask functions take no list
 * as an argument. The grid tests work on plain values and supply their own text measure, so they
 * need neither a screen nor a font.
 */
#include <gtest/gtest.h>

#include "catalog_fixtures.h"
#include "meru/fs.h"
#include "meru/viewer/characteristic_dialogs.h"
#include "meru/viewer/icon_grid.h"
#include "meru/viewer/icon_list.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_ui.h"
#include "meru/viewer/viewer_wdb.h"

using namespace meru::viewer;
using namespace meru::viewer::testing;

namespace {

const std::string kFaulty = "Icon file is faulty.";

// Joins the parts in the given order. The fault table relies on that order, since what follows a
// broken record shows whether reading went on.
std::vector<uint8_t> concat(std::vector<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// An icon file with no records. It serves as the valid start of a file to which hand-made records
// are appended.
std::vector<uint8_t> magic() { return cw::buildIconFile({}); }

// Length and attribute count are taken from the body itself, so a record built here agrees with
// its own header. The cases that need a header at odds with its body call buildIconRecordRaw
// directly.
std::vector<uint8_t> record(const std::string& type, std::vector<std::pair<std::string, std::string>> attrs) {
    std::vector<uint8_t> body;
    for (auto& [n, v] : attrs) {
        auto a = cw::iconAttribute(n, v);
        body.insert(body.end(), a.begin(), a.end());
    }
    return cw::buildIconRecordRaw(static_cast<int32_t>(body.size()), static_cast<int32_t>(attrs.size()), type, body);
}

// scoped_ refers to ui_ and is declared after it, so it is destroyed first and the UI outlives its
// registration.
class Icons : public ::testing::Test {
protected:
    // The name given here turns up in the message that NotAnIconFile compares.
    bool load(const std::vector<uint8_t>& data) { return list_.LoadIconData("STD", data); }
    std::vector<std::string> names(int type) const {
        std::vector<std::string> out;
        for (const auto& r : list_.records(type)) out.push_back(r.name);
        return out;
    }
    HeadlessUi ui_{true};
    ScopedViewerUi scoped_{ui_};
    CappIconList list_;
};

// MAIN and EZT records are read past without a message. The other five types each land in their
// own list, and bytes 0x81 and 0xE1 of a name come out as 0xFC and 0xDF.
TEST_F(Icons, RecordsByTypeWithConvertedNames) {
    auto file = cw::buildIconFile({
        {"VIEW",
         "Gr\x81\xE1"
         "e",
         "\x0a\x0a\x50\x50",
         {{"ans", "2"}, {"height", "10"}, {"width", "20"}, {"dsg", "S"}}},
        {"MAIN", "main", "x", {}},
        {"FM", "Length", "\x0a\x0a", {}},
        {"EZT", "e", "x", {}},
        {"CL", "PART", "", {}},
        {"PART", "p", "", {}},
        {"SML", "s", "", {}},
    });
    ASSERT_TRUE(load(file));
    EXPECT_TRUE(ui_.messages().empty());
    // The literal is split because e is a hex digit: written in one piece it would be taken into
    // the escape before it.
    EXPECT_EQ(names(kIconView), std::vector<std::string>{"Gr\xFC\xDF"
                                                         "e"});
    EXPECT_EQ(names(kIconFm), std::vector<std::string>{"Length"});
    EXPECT_EQ(names(kIconCl), std::vector<std::string>{"PART"});
    EXPECT_EQ(names(kIconPart).size(), 1u);
    EXPECT_EQ(names(kIconSml).size(), 1u);
    const IconRecord& v = list_.records(kIconView)[0];
    EXPECT_EQ(v.data, "\x0a\x0a\x50\x50");
    ASSERT_EQ(v.attributes.size(), 2u) << "height and width are skipped";
    EXPECT_EQ(*v.attribute("dsg"), "S");
}

// Each file is a good FM record followed by the tail. Tails that end in a second good record tell
// two outcomes apart: one record kept means that reading stopped at the fault, two mean that the
// odd record was skipped. Loading returns true in either case, so a fault costs the rest of the
// file but not what was read before it.
TEST_F(Icons, FaultyFilesTable) {
    auto good = record("FM", {{"name", "before"}, {"data", "d"}});
    // The length field stays true to the body, so the declared attribute count is the one thing
    // that can be wrong. The table uses it for a count of 101 over an empty body.
    auto bodyOf = [](std::string_view text, int32_t declared) {
        std::vector<uint8_t> body(text.begin(), text.end());
        return cw::buildIconRecordRaw(static_cast<int32_t>(body.size()), declared, "FM", body);
    };
    // Each string is a four-byte length, high byte first, then that many bytes including the
    // closing zero. The first length says 99 in a record of 24 bytes.
    std::vector<uint8_t> longAttribute = {0, 0, 0, 99, 'n', 0, 0, 0, 0, 2, 'v', 0,
                                          0, 0, 0, 2,  'd', 0, 0, 0, 0, 2, 'x', 0};
    // Here the lengths fit the 24 bytes, but the second string's two bytes are 'v' and 'w', with
    // no closing zero.
    std::vector<uint8_t> unterminated = {0, 0, 0, 2, 'n', 0, 0, 0, 0, 2, 'v', 'w',
                                         0, 0, 0, 2, 'd', 0, 0, 0, 0, 2, 'x', 0};
    struct Case {
        const char* name;
        std::vector<uint8_t> tail;
        std::vector<std::string> messages;
        size_t kept;
    } cases[] = {
        {"one attribute", concat({record("FM", {{"name", "only"}}), good}), {kFaulty}, 1},
        {"more than 100 attributes", concat({bodyOf("", 101), good}), {kFaulty}, 1},
        {"body above 4096",
         concat({cw::buildIconRecordRaw(5000, 2, "FM", std::vector<uint8_t>(5000, 0)), good}),
         {kFaulty},
         1},
        {"body past the end: silent", cw::buildIconRecordRaw(500, 2, "FM", {1, 2, 3}), {}, 1},
        {"attribute longer than its record",
         concat({cw::buildIconRecordRaw(24, 2, "FM", longAttribute), good}),
         {kFaulty},
         1},
        {"value not zero-terminated", concat({cw::buildIconRecordRaw(24, 2, "FM", unterminated), good}), {kFaulty}, 1},
        {"a record of another type is skipped", concat({record("MAIN", {{"a", "b"}, {"c", "d"}}), good}), {}, 2},
        {"a head cut off", {0, 0, 0}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up in the UI, so without clearing a case would also see those of the case
        // before.
        ui_.clear();
        EXPECT_TRUE(load(concat({magic(), good, c.tail})));
        EXPECT_EQ(ui_.messages(), c.messages);
        EXPECT_EQ(list_.records(kIconFm).size(), c.kept);
    }
    ui_.clear();
    EXPECT_TRUE(
        load(concat({magic(), record("MAIN", {{"a", "b"}, {"c", "d"}}), record("EZT", {{"a", "b"}, {"c", "d"}})})));
    for (int t = 0; t < kIconTypes; ++t) EXPECT_TRUE(list_.records(t).empty());
    EXPECT_TRUE(ui_.messages().empty()) << "only other types: an empty list without a message";
}

// Data with a wrong beginning is refused with false and a message, unlike a faulty record, which
// leaves the load successful.
TEST_F(Icons, NotAnIconFile) {
    for (auto data :
         {std::vector<uint8_t>(10, 7), std::vector<uint8_t>{'X', 'H', 'P', ' ', 7, 'V', 'D', 'A', 'P', 'S', 0}}) {
        ui_.clear();
        EXPECT_FALSE(load(data));
        EXPECT_EQ(ui_.messages(), std::vector<std::string>{"File 'STD' is not a icon file."});
    }
    ui_.clear();
    // With false as the third argument, empty data still fails but says nothing.
    EXPECT_FALSE(list_.LoadIconData("STD", {}, false));
    EXPECT_TRUE(ui_.messages().empty()) << "no icon data only means no icons";
}

// P2 has one VIEW and two CL records, P1 two VIEW and one CL. Both selections return 2, so the
// result is not the total of three; the number of selected views has its own accessor.
TEST_F(Icons, SelectionAndViewOptions) {
    auto file = cw::buildIconFile({
        {"VIEW", "P1", "", {{"ans", "2"}, {"anv", "1"}, {"ebz", "3"}, {"dsg", "E"}}},
        {"VIEW", "P2", "", {{"ans", "4"}}},
        {"VIEW", "P1", "", {{"ans", "5"}, {"dsg", "S"}}},
        {"CL", "P2", "", {}},
        {"CL", "P1", "", {}},
        {"CL", "P2", "", {}},
    });
    ASSERT_TRUE(load(file));
    EXPECT_EQ(list_.SelectIcons("P2"), 2);
    EXPECT_EQ(list_.selectedViews(), 1);
    // The nines are markers: a field that still holds 9 after the call was not written.
    IconViewOptions o{9, 9, 9, 9};
    ASSERT_TRUE(list_.GetIconViewOptions(0, o));
    EXPECT_EQ(o.view, 4);
    EXPECT_EQ(o.variation, 9) << "attributes a record lacks leave the values";
    // P2 selects one view, so index 1 is out of range and the call returns false.
    EXPECT_FALSE(list_.GetIconViewOptions(1, o));

    // MAINPART (and an empty name) select the records bearing the first record's name.
    EXPECT_EQ(list_.SelectIcons("MAINPART"), 2);
    EXPECT_EQ(list_.selectedViews(), 2);
    ASSERT_TRUE(list_.GetIconViewOptions(1, o));
    EXPECT_EQ(o.view, 5);
    EXPECT_EQ(o.degree, 2);
    ASSERT_TRUE(list_.GetIconViewOptions(0, o));
    // The first P1 view gives ans 2 as view, anv 1 as variation, ebz 3 as state and dsg E as
    // degree 0. The second one's dsg S gave degree 2 above.
    EXPECT_EQ((std::array<int, 4>{o.view, o.variation, o.state, o.degree}), (std::array<int, 4>{2, 1, 3, 0}));
    EXPECT_EQ(list_.SelectIcons(""), 2);

    // The list has two entries, and entry 1 answers with its own index as the view instead of the
    // record's 5.
    list_.MakeViewList({"Front view", "Top view"});
    ASSERT_TRUE(list_.GetIconViewOptions(1, o));
    EXPECT_EQ(o.view, 1) << "the made list takes the place of the view list";
    // Freeing the made list brings the selection back without another SelectIcons call.
    list_.FreeMadeViewList();
    ASSERT_TRUE(list_.GetIconViewOptions(1, o));
    EXPECT_EQ(o.view, 5);
}

// The database files are shared state of the process, so they are reset before the catalog path is
// set and again at the end, when the run folder goes away.
TEST_F(Icons, LoadFromTheDatabase) {
    auto run = meru::fs::RunFolder::create("viewer-icons");
    ASSERT_TRUE(run);
    resetWdbFiles();
    wdbFiles().setCatalogPath(run->path());
    auto s = simpleStandard("WITH", "t");
    s.iconBlock = cw::buildIconFile({{"FM", "Diameter", "\x10\x10", {}}});
    writeDatabase(run->path() / "a.WDB", {s, simpleStandard("WITHOUT", "t")});
    EXPECT_TRUE(list_.LoadIcons("WITH"));
    EXPECT_EQ(names(kIconFm), std::vector<std::string>{"Diameter"});
    EXPECT_TRUE(list_.LoadIcons("WITH"));
    // A standard without an icon block fails silently and also empties the list, so the icons of
    // the standard before it do not linger.
    EXPECT_FALSE(list_.LoadIcons("WITHOUT"));
    EXPECT_TRUE(list_.records(kIconFm).empty());
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_TRUE(list_.LoadIcons(""));
    resetWdbFiles();
}

// The side is the smaller of the two fits, each being the extent less the inner margins, divided
// by the number of cells. For three rows and two columns in 100 by 200 with margin 5, the width
// gives (100 - 5) / 2 = 47 and the height (200 - 10) / 3 = 63, so 47 is taken. A single cell has
// margin 0.
TEST(IconGrid, GeometryTable) {
    struct Case {
        int rows, columns, screen;
        Rect client;
        int margin, side;
    } cases[] = {
        {2, 2, 640, {0, 0, 100, 100}, 2, 49},
        {2, 2, 1024, {0, 0, 100, 100}, 5, 47},
        {1, 1, 640, {0, 0, 80, 70}, 0, 70},
        {3, 2, 1280, {10, 10, 110, 210}, 5, 47},
    };
    for (const auto& c : cases) {
        CappIconGrid g;
        g.SetGridSize(c.rows, c.columns);
        EXPECT_EQ(g.Layout(c.client, c.screen), c.side);
        EXPECT_EQ(g.margin(), c.margin);
    }
    CappIconGrid g;
    g.SetGridSize(2, 2);
    g.Layout({0, 0, 100, 100}, 1024);  // side 47, pitch 52
    // Cells count along the rows, so cell 3 is in the second row and column and starts one pitch
    // of 52 in both directions.
    EXPECT_EQ(g.CellRect(3), (Rect{52, 52, 99, 99}));
    EXPECT_EQ(g.HitTest(10, 10), 0);
    EXPECT_EQ(g.HitTest(60, 10), 1);
    EXPECT_EQ(g.HitTest(10, 60), 2);
    EXPECT_EQ(g.HitTest(49, 10), -1) << "a margin";
    // The second row ends at 99, so y = 150 lies below the grid.
    EXPECT_EQ(g.HitTest(10, 150), -1);
}

TEST(IconGrid, ProductItemAndItemKinds) {
    // The picture is 100 pixels square and stays unscaled. A cell of 60 shows its middle, cut by
    // (100 - 60) / 2 = 20 on each side; a cell of 120 shows it whole, moved in by 10.
    auto b = ProductItemBlit(60);
    EXPECT_EQ(b.source, (Rect{20, 20, 80, 80}));
    EXPECT_EQ(b.at, (Point{0, 0}));
    b = ProductItemBlit(120);
    EXPECT_EQ(b.source, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(b.at, (Point{10, 10}));
    std::string text;
    // Four 0xFF bytes in front mark data that is text and not a drawing, and one particular text
    // stands for the product picture. Without data the name is shown; with drawing data the name
    // is ignored.
    EXPECT_EQ(ClassifyItem("\xFF\xFF\xFF\xFFTESSARON", "", text), ItemKind::Product);
    EXPECT_EQ(ClassifyItem("\xFF\xFF\xFF\xFFHello", "", text), ItemKind::Text);
    EXPECT_EQ(text, "Hello");
    EXPECT_EQ(ClassifyItem("", "Front view", text), ItemKind::Text);
    EXPECT_EQ(text, "Front view");
    EXPECT_EQ(ClassifyItem("\x10\x10", "x", text), ItemKind::LineDrawing);
}

TEST(IconGrid, LineDrawings) {
    // Byte pairs are x and y in hundredths of the cell with y counted upwards, so (10, 10) becomes
    // (10, 90). 255 starts a new piece and 0 ends the drawing, which is why the 99s give no point.
    std::string data = {10, 10, 50, 10, 50, 50, char(255), 20, 20, 30, 30, 0, 99, 99};
    auto pieces = LineDrawingPieces(data, {0, 0, 100, 100});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].points, (std::vector<Point>{{10, 90}, {50, 90}, {50, 50}}));
    EXPECT_EQ(pieces[1].points, (std::vector<Point>{{20, 80}, {30, 70}}));
    // Integer pixel arithmetic in a 60-pixel cell at (5, 5).
    pieces = LineDrawingPieces(std::string{50, 50, 33, 0}, {5, 5, 65, 65});
    ASSERT_EQ(pieces.size(), 1u);
    // 50 hundredths of 60 pixels are 30, giving 5 + 30 across and 65 - 30 down. The 33 has no
    // partner before the closing zero and adds nothing.
    EXPECT_EQ(pieces[0].points, (std::vector<Point>{{35, 35}}));
    // 200 points: pieces of 126 and 75 continuing from the last point.
    std::string longLine;
    // The coordinates run from 1 to 100 and from 1 to 50, so neither the end mark 0 nor the
    // separator 255 occurs by accident.
    for (int i = 0; i < 200; ++i) longLine += {char(i % 100 + 1), char(i % 50 + 1)};
    pieces = LineDrawingPieces(longLine, {0, 0, 100, 100});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].points.size(), 126u);
    EXPECT_EQ(pieces[1].points.size(), 75u);
    EXPECT_EQ(pieces[1].points.front(), pieces[0].points.back());
    // An odd trailing byte and a 255 without its pair are ignored.
    EXPECT_EQ(LineDrawingPieces(std::string{10, 10, 20}, {0, 0, 100, 100})[0].points.size(), 1u);
    EXPECT_EQ(LineDrawingPieces(std::string{10, 10, char(255), 5}, {0, 0, 100, 100}).size(), 1u);
}

TEST(IconGrid, WordWrapTable) {
    // Six pixels for each character make the break positions countable without a font.
    TextWidth six = [](std::string_view s) { return static_cast<int>(s.size()) * 6; };
    struct Case {
        const char* text;
        int inset;
        const char* wrapped;
    } cases[] = {
        {"Short", 10, "Short"},
        {"Fits in the cell", 200, "Fits in the cell"},
        {"Hexagon socket head screw", 60, "Hexagon\r\n socket\r\n head\r\n screw"},
        {"Sechskant-Schraube", 66, "Sechskant-\r\nSchraube"},
        {"ABCDEFGHIJKLMNOP", 60, "ABCDEFGHI\r\nJKLMNOP"},
    };
    // At width 60 the unbroken letters split after nine, 54 pixels, since ten would reach 60
    // exactly. A break at a space moves the space to the next line, one at a hyphen leaves the
    // hyphen behind. "Short" stays whole although its 30 pixels exceed 10.
    for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.inset, six), c.wrapped) << c.text;
    EXPECT_EQ(VerticalTextOffset(20, 60), 20);
    // Text taller than the cell starts at the top instead of at a negative offset.
    EXPECT_EQ(VerticalTextOffset(80, 60), 0);
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        auto file = cw::buildIconFile({
            {"FM", "Len", "\x10\x10", {}},
            {"FM", "A", "\x10\x10", {}},
            {"FM", "B", "\x10\x10", {}},
            {"FM", "C", "\x10\x10", {}},
            {"FM", "D", "\x10\x10", {}},
            {"FM", "E", "\x10\x10", {}},
            {"FM", "F", "\x10\x10", {}},
            {"FM", "Void", "", {}},
        });
        ASSERT_TRUE(icons_.LoadIconData("STD", file));
        SetActiveIconList(&icons_);
    }
    // The active list is a plain pointer to a member of this fixture, so it must be withdrawn
    // before the member is destroyed.
    void TearDown() override { SetActiveIconList(nullptr); }
    CappIconList icons_;
    HeadlessUi ui_{true};
    ScopedViewerUi scoped_{ui_};
};

TEST_F(Dialogs, IconLookup) {
    // The loose search accepts an icon whose name begins the text, so "Len" serves "Length "; the
    // exact search does not. Blank text finds nothing.
    ASSERT_TRUE(FindIconForText(icons_, "Length "));
    EXPECT_EQ(FindIconForText(icons_, "Length ")->name, "Len");
    EXPECT_FALSE(FindIconExact(icons_, "Length"));
    EXPECT_TRUE(FindIconExact(icons_, "Len"));
    EXPECT_FALSE(FindIconForText(icons_, "  "));
    // Four cells are visible at a time, so six entries leave two scroll positions beyond the
    // first.
    EXPECT_EQ(IconSelectScrollMaximum(icons_, {"A", "B", "C", "D", "E", "F"}), 2);
    EXPECT_EQ(IconSelectScrollMaximum(icons_, {"A", "x"}), 0);
    auto range = SetScrollRangeFor(6, 4, 0);
    EXPECT_TRUE(range.visible);
}

TEST_F(Dialogs, WhichDialogAsks) {
    // The answers are used up in this order by the five dialogs below, so adding or moving a call
    // shifts the answers of those after it.
    ui_.loadScript("value 1\nvalue 2\nchoice 1\nchoice 1\nvalue 3\n");
    std::string v;
    EXPECT_EQ(AskCharacteristicValue("Length ", "[1:5]", 2, "1", v), 0) << "icons off: 106";
    ui_.setShowIcons(true);
    // A value still in v on entry counts as a rejected input and brings the input error message,
    // as the last of the five calls shows. Clearing it keeps this call quiet.
    v.clear();
    EXPECT_EQ(AskCharacteristicValue("Length ", "[1:5]", 2, "1", v), 0);
    EXPECT_EQ(v, "2");
    EXPECT_EQ(AskCharacteristicChoice("Form", {"x", "A"}), 1);
    EXPECT_EQ(AskCharacteristicChoice("Form", {"x", "Void"}), 1) << "an icon without data does not count";
    v = "rejected";
    // Icons are on, but no icon fits "Other", so the plain dialog 106 asks again.
    EXPECT_EQ(AskCharacteristicValue("Other", "[1:5]", 2, "1", v), 0);
    EXPECT_EQ(v, "3");
    EXPECT_EQ(ui_.messages(),
              std::vector<std::string>{"Input error!\nPlease pay attention to input limits and step width."});
    auto dialogs = ui_.linesWith("dialog");
    ASSERT_EQ(dialogs.size(), 5u);
    EXPECT_EQ(dialogs[0].substr(0, 10), "dialog 106");
    EXPECT_EQ(dialogs[1].substr(0, 10), "dialog 107");
    EXPECT_EQ(dialogs[2].substr(0, 10), "dialog 105");
    EXPECT_EQ(dialogs[3].substr(0, 10), "dialog 104");
    EXPECT_EQ(dialogs[4].substr(0, 10), "dialog 106");

    // These three calls return -1 without opening a dialog. The script is already used up, so a
    // dialog would be counted as unanswered.
    EXPECT_EQ(AskCharacteristicChoice("Form", {}), -1);
    ui_.setActiveView(false);
    EXPECT_EQ(AskCharacteristicValue("Other", "[1:5]", 2, "1", v), -1);
    EXPECT_EQ(AskCharacteristicChoice("Form", {"a"}), -1);
    EXPECT_EQ(ui_.unanswered(), 0);
}

}  // namespace

namespace {

TEST(IconGrid, CellsArePreparedLazilyAndAgainAfterAMark) {
    CappIconGrid g;
    g.SetGridSize(2, 2);
    g.Layout({0, 0, 130, 130}, 1024);  // side 62, text inset 56
    g.SetItem(0, "\xFF\xFF\xFF\xFFTESSARON", "");
    g.SetItem(1, "", "Hexagon socket head screw");
    g.SetItem(2, std::string("\x10\x10\x20\x20", 4), "");
    // Wrapping has to measure text, so this counter shows whether a cell was prepared anew or
    // taken as it was.
    int measured = 0;
    TextWidth six = [&](std::string_view s) {
        ++measured;
        return static_cast<int>(s.size()) * 6;
    };
    EXPECT_EQ(g.PrepareForDrawing(0, six, 10)->kind, ItemKind::Product);
    const GridCell* text = g.PrepareForDrawing(1, six, 10);
    EXPECT_EQ(text->kind, ItemKind::Text);
    EXPECT_EQ(text->text, "Hexagon\r\n socket\r\n head\r\n screw");
    EXPECT_EQ(text->textOffset, 8);  // (56 - 4 * 10) / 2
    EXPECT_EQ(g.PrepareForDrawing(2, six, 10)->kind, ItemKind::LineDrawing);
    EXPECT_EQ(g.PrepareForDrawing(3, six, 10)->kind, ItemKind::Empty);
    // Index 3 lies in the grid but was never set and gives an Empty cell; index 4 lies outside and
    // gives a null pointer.
    EXPECT_EQ(g.PrepareForDrawing(4, six, 10), nullptr);
    int before = measured;
    g.PrepareForDrawing(1, six, 10);
    EXPECT_EQ(measured, before) << "a prepared cell is not prepared again";
    g.MarkAllForRedraw();
    g.PrepareForDrawing(1, six, 10);
    EXPECT_GT(measured, before);
}

TEST_F(Dialogs, IconSelectCellsFollowTheScrollPosition) {
    std::vector<std::string> texts{"A", "x", "C", "D", "E", "F"};
    auto cells = IconSelectCells(icons_, texts, 0);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->name, "A");
    EXPECT_EQ(cells[1], nullptr) << "an entry without an icon of exactly its text stays empty";
    // From position 3 three entries remain, D, E and F, and the fourth cell has none left to show.
    cells = IconSelectCells(icons_, texts, 3);
    EXPECT_EQ(cells[0]->name, "D");
    EXPECT_EQ(cells[2]->name, "F");
    EXPECT_EQ(cells[3], nullptr);
}

}  // namespace
