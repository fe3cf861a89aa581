// The part view dialog's model over a characteristic table with view options and the standard's
// view icons: the cascading lists, the highlighted icon, icon clicks, scrolling and the check of
// the position text.
#include <gtest/gtest.h>

#include "catalog_fixtures.h"
#include "meru/fs.h"
#include "meru/viewer/catalog_glue.h"
#include "meru/viewer/part_view_model.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"
#include "meru/viewer/viewer_wdb.h"

using namespace meru::viewer;
using namespace meru::viewer::testing;

namespace {

using Lists = std::vector<std::vector<std::string>>;

class PartView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run_);
        resetCatalogGlue();
        resetWdbFiles();
        wdbFiles().setCatalogPath(run_->path());
        auto bare = simpleStandard("BARE", "No views");
        bare.outputLists = {{"PART", {cw::OutputElement::of("D")}}};
        writeDatabase(run_->path() / "views.WDB", {viewOptionsStandard(), bare});
        ASSERT_EQ(catalogGlue().CatOpenTable("PVIEW"), 0);
        ASSERT_TRUE(icons_.LoadIconData("PVIEW", cw::buildIconFile(viewIconRecords())));
        icons_.SelectIcons("PART");
    }
    void TearDown() override {
        resetCatalogGlue();
        resetWdbFiles();
    }
    CappPartIconsModel open(const Selection& seed = {}) {
        CappPartIconsModel m(&icons_, "PART", seed);
        m.onGridChanged = [this] { ++redraws_; };
        m.Open();
        return m;
    }
    static Lists lists(const CappPartIconsModel& m) {
        Lists out;
        for (int l = 0; l < CappPartIconsModel::kLevels; ++l) out.push_back(m.list(l));
        return out;
    }
    static std::vector<int> chosen(const CappPartIconsModel& m) {
        return {m.selection().view, m.selection().variation, m.selection().state, m.selection().degree};
    }
    static std::vector<int> shown(const CappPartIconsModel& m) {
        std::vector<int> out;
        for (int l = 0; l < CappPartIconsModel::kLevels; ++l) out.push_back(m.listSelection(l));
        return out;
    }

    std::optional<meru::fs::RunFolder> run_ = meru::fs::RunFolder::create("viewer-partview");
    HeadlessUi ui_{true};
    ScopedViewerUi scoped_{ui_};
    CappIconList icons_;
    int redraws_ = 0;
};

// Opening fills every list with the lowest members chosen; a new choice in a list resets and
// refills the lists below it only, and the icon of the chosen combination is highlighted.
TEST_F(PartView, ListsRefillFromTheLevelChanged) {
    auto m = open();
    EXPECT_EQ(m.positionText(), "0,0,0");
    EXPECT_EQ(
        lists(m),
        (Lists{{"Front view", "Top view", "Left view"}, {"Var one", "Var two"}, {"0", "State five"}, {"Extended"}}));
    EXPECT_EQ(chosen(m), (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(shown(m), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(m.selectedIcon(), 0);

    m.ChooseInList(CappPartIconsModel::kState, 1);  // state 5 offers only "Normal"
    EXPECT_EQ(lists(m)[3], std::vector<std::string>{"Normal"});
    EXPECT_EQ(chosen(m), (std::vector<int>{2, 1, 5, 2}));
    EXPECT_EQ(m.selectedIcon(), -1) << "no icon for front/1/5/S";

    // Another view: variation, state and degree go back to the lowest that the view offers.
    m.ChooseInList(CappPartIconsModel::kView, 1);
    EXPECT_EQ(lists(m),
              (Lists{{"Front view", "Top view", "Left view"}, {"0"}, {"State four"}, {"Extended", "Normal"}}));
    EXPECT_EQ(chosen(m), (std::vector<int>{3, 0, 4, 0}));
    EXPECT_EQ(shown(m), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(m.selectedIcon(), 1);

    // A degree refills nothing but moves the highlight.
    m.ChooseInList(CappPartIconsModel::kDegree, 1);
    EXPECT_EQ(chosen(m), (std::vector<int>{3, 0, 4, 2}));
    EXPECT_EQ(shown(m)[3], 1);
    EXPECT_EQ(m.selectedIcon(), 2);

    // The left view is linked to the top view: the top view's icon is highlighted.
    m.ChooseInList(CappPartIconsModel::kView, 2);
    EXPECT_EQ(chosen(m), (std::vector<int>{4, 0, 4, 0}));
    EXPECT_EQ(m.selectedIcon(), 1);
    EXPECT_EQ(m.selection().view, 4) << "the chosen view stays the linked one";
    EXPECT_EQ(redraws_, 5) << "each change of the highlight redraws the grid";

    m.ChooseInList(CappPartIconsModel::kView, 7);  // past the list: nothing happens
    EXPECT_EQ(chosen(m), (std::vector<int>{4, 0, 4, 0}));
}

// A click on an icon takes its four values and refills everything; the selected one again does
// nothing.
TEST_F(PartView, IconClickChoosesAllFourValues) {
    auto m = open();
    EXPECT_FALSE(m.ChooseIcon(0));
    ASSERT_TRUE(m.ChooseIcon(2));
    EXPECT_EQ(chosen(m), (std::vector<int>{3, 0, 4, 2}));
    // The degree "S" narrows the table to its records: the degree list holds "Normal" alone.
    EXPECT_EQ(lists(m)[3], std::vector<std::string>{"Normal"});
    EXPECT_EQ(shown(m), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(m.selectedIcon(), 2);
    ASSERT_TRUE(m.ChooseIcon(4));  // front view, variation 2
    EXPECT_EQ(chosen(m), (std::vector<int>{2, 2, 0, 0}));
    EXPECT_EQ(m.selectedIcon(), 4);
    EXPECT_TRUE(m.Cell(4).selected);
    EXPECT_FALSE(m.Cell(2).selected);
}

// Eight icons scroll from 0 to 2 (a page is the six cells); six or fewer leave the bar hidden.
TEST_F(PartView, EightIconsScrollFromZeroToTwo) {
    auto m = open();
    ASSERT_EQ(m.iconCount(), 8);
    ScrollRange r = m.scrollRange();
    EXPECT_EQ(r.maximum, 2);
    EXPECT_TRUE(r.visible);
    const std::string first = m.Cell(0).data;
    m.Scroll(ScrollCode::PageDown);
    EXPECT_EQ(m.firstVisible(), 2);
    EXPECT_EQ(m.Cell(0).data, icons_.ViewIcon(2)->data);
    EXPECT_FALSE(m.Cell(0).selected);
    EXPECT_TRUE(m.Cell(5).present);
    m.Scroll(ScrollCode::ThumbTrack, 9);
    EXPECT_EQ(m.firstVisible(), 2) << "clamped";
    m.Scroll(ScrollCode::LineUp);
    EXPECT_EQ(m.firstVisible(), 1);
    // A click counts from the first visible icon.
    ASSERT_TRUE(m.ChooseIcon(1));
    EXPECT_EQ(m.selectedIcon(), 2);
    m.Scroll(ScrollCode::Top);
    EXPECT_EQ(m.Cell(0).data, first);
    EXPECT_FALSE(m.Cell(6).present);

    auto records = viewIconRecords();
    records.resize(6);
    ASSERT_TRUE(icons_.LoadIconData("SIX", cw::buildIconFile(records)));
    icons_.SelectIcons("PART");
    auto six = open();
    EXPECT_FALSE(six.scrollRange().visible);
    EXPECT_EQ(six.scrollRange().maximum, 0);
}

// Without view icons for the part the document made one per offered view: a click chooses the
// view at the icon's position, resets the rest and the view list follows.
TEST_F(PartView, MadeViewListChoosesByViewPosition) {
    icons_.SelectIcons("NOPART");
    icons_.MakeViewList({"Front view", "Top view", "Left view"});
    auto m = open();
    EXPECT_EQ(m.selectedIcon(), 0);
    EXPECT_EQ(m.Cell(1).text, "Top view");
    EXPECT_TRUE(m.Cell(1).data.empty());
    ASSERT_TRUE(m.ChooseIcon(2));
    EXPECT_EQ(chosen(m), (std::vector<int>{4, 0, 4, 0}));
    EXPECT_EQ(shown(m), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(m.selectedIcon(), 2);
    EXPECT_FALSE(m.scrollRange().visible);
}

// The seed from the document's view text is kept where the table offers it; a value it does not
// offer counts as unchosen, with the levels below it.
TEST_F(PartView, SeededSelection) {
    auto m = open({3, 0, 4, 2, "10,20,90"});
    EXPECT_EQ(chosen(m), (std::vector<int>{3, 0, 4, 2}));
    EXPECT_EQ(shown(m), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(m.positionText(), "10,20,90");
    EXPECT_EQ(m.selectedIcon(), 2);
    auto stale = open({9, 7, 7, 1, "0,0,0"});
    EXPECT_EQ(chosen(stale), (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(shown(stale), (std::vector<int>{0, 0, 0, 0}));
    auto variation = open({3, 2, 4, 0, "0,0,0"});
    EXPECT_EQ(chosen(variation), (std::vector<int>{3, 0, 4, 0}));
    // A seeded "M" (as a command file's "1" gives it) where the records of the view offer only
    // "S": the dialog offers and takes "S", which the part draws in.
    auto symbol = open({2, 1, 5, 1, "0,0,0"});
    EXPECT_EQ(chosen(symbol), (std::vector<int>{2, 1, 5, 2}));
    EXPECT_EQ(lists(symbol)[3], std::vector<std::string>{"Normal"});
    auto kept = open({3, 0, 4, 1, "0,0,0"});
    EXPECT_EQ(chosen(kept), (std::vector<int>{3, 0, 4, 0})) << "E and S offered: the lowest, E";
}

// OK takes the position text only when it reads as X, Y and angle; otherwise message 528 goes to
// the status bar and the dialog stays open. A table without view records still confirms.
TEST_F(PartView, PositionTextIsCheckedAtOk) {
    ASSERT_EQ(catalogGlue().CatOpenTable("BARE"), 0);
    auto m = open();
    EXPECT_EQ(lists(m), (Lists{{}, {}, {}, {}}));
    EXPECT_EQ(shown(m), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(m.selectedIcon(), -1);
    for (const char* bad : {"1,x,0", "1,2,3,4", "a"}) {
        ui_.clear();
        EXPECT_FALSE(m.Confirm(bad)) << bad;
        EXPECT_EQ(ui_.journal(),
                  std::vector<std::string>{
                      "status: Input error, type XY-coordinates and angle seperated by comma, ie. 0,10.2,45 !"});
    }
    EXPECT_EQ(m.selection().position, "0,0,0");
    EXPECT_TRUE(m.Confirm("1.5, -2,45"));
    EXPECT_EQ(m.selection().position, "1.5, -2,45");
}

// A model request offers view 1 ("Model") and its icon alone, a drawing request every other
// view; the model's position text is its placement (position and three angles), refused in the
// status bar when it does not read, and the idle text comes back once Create takes it.
TEST_F(PartView, AModelRequestOffersTheModelAndTakesItsPlacement) {
    cw::Standard withModel = viewOptionsStandard();
    withModel.key = "PMODEL";
    withModel.viewRecords.push_back({0, true, 'E', 1, 1, 0});
    writeDatabase(run_->path() / "model.WDB", {withModel});
    resetWdbFiles();
    wdbFiles().setCatalogPath(run_->path());
    ASSERT_EQ(catalogGlue().CatOpenTable("PMODEL"), 0);
    std::vector<cw::IconRecord> records = viewIconRecords();
    records.insert(records.begin(), {"VIEW", "PART", polygonIcon(9), {{"ans", "1"}, {"anv", "1"}, {"dsg", "E"}}});
    ASSERT_TRUE(icons_.LoadIconData("PMODEL", cw::buildIconFile(records)));
    icons_.SelectIcons("PART");

    CappPartIconsModel model(&icons_, "PART", {1, 1, 0, 0, "0,0,0,0,0,0"}, true);
    model.Open();
    EXPECT_EQ(model.list(CappPartIconsModel::kView), std::vector<std::string>{"Model"});
    EXPECT_EQ(model.list(CappPartIconsModel::kVariation), std::vector<std::string>{"Var one"});
    EXPECT_EQ(model.iconCount(), 1);
    EXPECT_EQ(model.selectedIcon(), 0);
    EXPECT_EQ(model.positionChoices()[0], std::string("0,0,0,0,0,0"));
    ui_.clear();
    EXPECT_FALSE(model.Confirm("0,0,0,0,0,0,7"));
    EXPECT_FALSE(model.Confirm("0,0;90"));
    EXPECT_TRUE(model.Confirm("10,0,5,0,0,90"));
    EXPECT_EQ(model.selection().position, "10,0,5,0,0,90");
    const std::string refused = "status: " + loadString(622);
    EXPECT_EQ(ui_.journal(), (std::vector<std::string>{refused, refused, "status: " + loadString(msg::IdleStatus)}));

    // A model line whose first field is its code (no four numbers to seed from: the whole line
    // is the position text) leaves the dialog's own placement.
    CappPartIconsModel coded(&icons_, "PART", {0, 0, 0, 0, "M,1,1,0,0,5,0,0,0,0,0"}, true);
    coded.Open();
    EXPECT_EQ(coded.positionText(), "0,0,0,0,0,0");

    auto drawing = open();
    EXPECT_EQ(drawing.list(CappPartIconsModel::kView),
              (std::vector<std::string>{"Front view", "Top view", "Left view"}));
    EXPECT_EQ(drawing.iconCount(), 8) << "the views' icons without the model's";
}

}  // namespace
