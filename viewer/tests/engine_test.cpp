/*
 * Builds catalogue standards in memory, writes them to a WDB file in a run folder and checks what
 * catalogGlue() makes of them: status, output values, dialogs, message boxes, engine messages and
 * view options. Small builder functions assemble a standard; the Engine fixture owns the folder
 * and resets the shared glue and file state around each test. Most tests hand a table of cases to
 * run(), which plays a scripted HeadlessUi against the evaluation, while the others call the glue
 * directly. A database has to be written before the first call that looks up one of its standards.
 */
#include <gtest/gtest.h>

#include "catalog_fixtures.h"
#include "meru/fs.h"
#include "meru/viewer/catalog_glue.h"
#include "meru/viewer/characteristic_dialogs.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_ui.h"
#include "meru/viewer/viewer_wdb.h"

using namespace meru::viewer;
namespace catalog = meru::catalog;
using namespace meru::viewer::testing;

namespace engine_test {

// A standard with a designation and a part name; every characteristic added with out = true
// joins the single output list "PART".
cw::Standard base(const std::string& key) {
    cw::Standard s;
    s.key = key;
    s.folder = "ENGINE";
    s.title = "Title " + key;
    s.secondTitle = "Second " + key;
    // After id and prompt come kind, type, width and decimals. Kind 0 is fixed, 1 a column of the
    // record, 2 calculated, 3 a rule or list; type 1 is integer, 2 real, 3 text.
    s.characteristics = {{"BEZ", "Designation", 1, 3, 0, 0, {}, {}}, {"PN", "Part name", 0, 3, 0, 0, {}, {}}};
    s.columns = {"BEZ"};
    // A record is its number followed by values in the order of s.columns, so a test that adds a
    // column replaces both members together.
    s.records = {{1, {std::string("K-") + key}}};
    s.designation = "BEZ";
    s.partName = "PN";
    s.outputLists = {{"PART", {}}};
    return s;
}

// Output elements follow the order of the add() calls, and the expected values of a case rely on
// that order. With out = false the characteristic can still be used by others but yields no value
// of its own. outputLists[0] has to exist.
void add(cw::Standard& s, cw::Characteristic c, bool out = true) {
    // The id is read here, before c is moved from on the next line.
    if (out) s.outputLists[0].elements.push_back(cw::OutputElement::of(c.id));
    s.characteristics.push_back(std::move(c));
}

// Decimals come before width here, the reverse of the order in the structure. column("N", 1, 3, 5)
// thus means width 5 and three digits, and the integer 7 is output as two blanks and 007.
cw::Characteristic column(const std::string& id, int type, int decimals = 0, int width = 0) {
    return {id, "Prompt " + id, 1, type, width, decimals, {}, {}};
}

// The algorithms of the chain run in turn, and a later one may overwrite the result of an earlier
// one. An algorithm is a list of records {condition, expression, next if it holds, next if it
// fails}; an empty condition holds, and -1 ends the algorithm.
cw::Characteristic calculated(const std::string& id, int type, std::vector<cw::Algorithm> chain, int decimals = 0) {
    return {id, "Prompt " + id, 2, type, 0, decimals, std::move(chain), {}};
}

// The text is the rule as the dialog shows it, once its $NAME. references are replaced by values.
// deps names the characteristics that those references need.
cw::Characteristic rule(const std::string& id, int type, const std::string& text, std::vector<std::string> deps = {},
                        int decimals = 1) {
    cw::Characteristic c{id, "Prompt " + id, 3, type, 0, decimals, {}, {}};
    c.rule.text = text;
    c.rule.dependencies = std::move(deps);
    return c;
}

// An alternative pairs a display text, which may contain references, with the value it stands for.
// With two decimals and decimalsFrom naming the characteristic itself, a picked 3.0 is output as
// 3.00.
cw::Characteristic list(const std::string& id, int type, std::vector<cw::Alternative> alternatives,
                        std::vector<std::string> deps = {}) {
    cw::Characteristic c{id, "Prompt " + id, 3, type, 0, 2, {}, {}};
    c.rule.list = true;
    c.rule.alternatives = std::move(alternatives);
    c.rule.dependencies = std::move(deps);
    c.rule.decimalsFrom = id;
    return c;
}

// One row of a test table, filled by position. The record comes last and defaults to 1, so rows
// for another record have to spell out the dialogs and messages before it.
struct Case {
    std::string name;
    cw::Standard standard;
    std::vector<catalog::Preset> presets;
    std::string script;                 // HeadlessUi script
    // 0 is success, -1 a cancelled dialog or a standard that cannot be opened, -2 an output that
    // cannot be produced.
    int status;                         // expected evaluation status
    // Compared as text, so padding and trailing blanks count; the rows that expect a failure
    // expect no values.
    std::vector<std::string> values;    // expected output values
    std::vector<std::string> dialogs;   // expected "dialog ..." journal lines
    std::vector<std::string> messages;  // expected message boxes
    int32_t record = 1;
};

class Engine : public ::testing::Test {
protected:
    void SetUp() override {
        run_ = meru::fs::RunFolder::create("viewer-engine");
        ASSERT_TRUE(run_);
        resetCatalogGlue();
        resetWdbFiles();
        // The catalogue path is set after the reset, so that lookups go to this test's own folder.
        wdbFiles().setCatalogPath(run_->path());
    }
    // Runs while run_ still exists, since the folder object is destroyed with the fixture, after
    // TearDown.
    void TearDown() override {
        resetCatalogGlue();
        resetWdbFiles();
    }

    // Writes the standards of all cases into one database, then evaluates the cases in order.
    // Lookup goes by key, so standards with different contents need different keys. Glue and file
    // state are not reset between cases; what the last case leaves behind is still there when
    // run() returns.
    void run(std::vector<Case> cases) {
        std::vector<cw::Standard> standards;
        for (const auto& c : cases) standards.push_back(c.standard);
        writeDatabase(run_->path() / "engine.WDB", standards);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            HeadlessUi ui(true);
            ScopedViewerUi scoped(ui);
            // A failed ASSERT leaves run() at once, so the remaining cases are not evaluated.
            ASSERT_TRUE(ui.loadScript(c.script));
            CatEvaluation e = catalogGlue().CatEvaluatePart(c.standard.key, c.record, c.presets);
            EXPECT_EQ(e.status, c.status);
            std::vector<std::string> values;
            for (const auto& o : e.elements) values.push_back(o.value);
            EXPECT_EQ(values, c.values);
            EXPECT_EQ(ui.linesWith("dialog"), c.dialogs);
            EXPECT_EQ(ui.messages(), c.messages);
            // An answer left over means that a dialog the script counted on was not shown.
            EXPECT_EQ(ui.pendingAnswers(), 0u) << "every scripted answer is used";
            // Keyed by case name, so names must be unique within a test for the later checks to
            // find the right evaluation.
            last_[c.name] = e;
        }
    }

    std::optional<meru::fs::RunFolder> run_;
    std::map<std::string, CatEvaluation> last_;
};

TEST_F(Engine, KindsRecordsAndOutputConstants) {
    auto s = base("KINDS");
    add(s, column("D", 2, 2));
    add(s, column("N", 1, 3, 5));
    add(s, column("E", 2, 1));  // no value in the record: defined and empty -> "0"
    add(s, {"F", "fixed", 0, 3, 0, 0, {}, {}});
    s.columns = {"BEZ", "D", "N", "E"};
    // Record 1 gives E an explicit Empty, which counts as defined and is output as 0. Record 2
    // stops one value short of the four columns, which leaves E undefined and the evaluation at
    // -2.
    s.records = {{1, {std::string("K1"), 2.346, int32_t(7), cw::Empty{}}}, {2, {std::string("K2"), -1.5, int32_t(12)}}};
    s.outputLists[0].elements.push_back(cw::OutputElement::ofInt(42));
    // A real constant is output with four decimals and a trailing blank: 2.5 becomes "2.5000 ".
    s.outputLists[0].elements.push_back(cw::OutputElement::ofReal(2.5));
    s.outputLists[0].elements.push_back(cw::OutputElement::ofText("TXT"));
    auto missing = base("MISS");
    run({
        {"values of a record", s, {}, "", 0, {"2.35", "  007", "0", "", "42", "2.5000 ", "TXT"}, {}, {}},
        {"an undefined column cannot be output", s, {}, "", -2, {}, {}, {}, 2},
        {"missing record", missing, {}, "", -2, {}, {}, {}, 99},
    });
    const CatEvaluation& e = last_["values of a record"];
    // Four characteristics and three constants; BEZ and PN were not added to the output list.
    EXPECT_EQ(e.count, 7);
    EXPECT_EQ(e.title, "Title KINDS");
    EXPECT_EQ(e.secondTitle, "Second KINDS");
    EXPECT_EQ(e.designation, "K1");
    // PN has no value here; the part name is the name of the single output list.
    EXPECT_EQ(e.partName, "PART");
    EXPECT_EQ(e.elements[0].name, "D");
    EXPECT_EQ(e.elements[1].type, 1);
    // A constant comes from no characteristic, which is marked by -1.
    EXPECT_EQ(e.elements[4].characteristic, -1);
    EXPECT_TRUE(e.elements[6].isText());
}

TEST_F(Engine, AlgorithmsAndPresets) {
    auto s = base("ALG");
    add(s, column("D", 2, 1));
    s.columns = {"BEZ", "D"};
    s.records = {{1, {std::string("K"), 8.0}}, {2, {std::string("K"), 3.0}}};
    // L: the first algorithm sets D*2 for D > 5, else goes on to record 1 (D + 1); the second
    // algorithm overwrites with L + 100 when D = 3.
    add(s, calculated("L", 2, {{{"D > 5", "D * 2", -1, 1}, {"", "D + 1", -1, -1}}, {{"D = 3", "L + 100", -1, -1}}}, 1));
    // M depends on K, which is calculated after it: the chain reports K missing and runs again.
    add(s, calculated("M", 1, {{{"", "K * 10", -1, -1}}}));
    // K is not output but still calculated because M needs it: D = 8 gives K = 4 and M = 40, D = 3
    // gives round(1.5) = 2 and M = 20.
    add(s, calculated("K", 1, {{{"", "round(D / 2)", -1, -1}}}), false);
    // G jumps: record 0 continues with record 2 (goto), record 1 is never used.
    add(s, calculated("G", 3,
                      {{{"", "", 2, -1},
                        {"", "'never'", -1, -1},
                        {"text(D) = '8'", "'eight'", -1, 3},
                        {"", "'other'", -1, -1}}}));
    // With D = 8, L is 16 and the second algorithm leaves it alone. With D = 3, the first
    // condition fails, record 1 gives 3 + 1 = 4, and the second algorithm makes it 4 + 100 = 104.
    // Calculated reals come out with ten decimals whatever the characteristic states, while the
    // preset 7.25 is passed on as written. G compares text(D) with '8', as text() drops the
    // decimals that the output 8.0 shows.
    run({
        {"chain", s, {}, "", 0, {"8.0", "16.0000000000", "40", "eight"}, {}, {}},
        {"second algorithm overwrites", s, {}, "", 0, {"3.0", "104.0000000000", "20", "other"}, {}, {}, 2},
        {"calculated preset replaces the chain, column preset is ignored",
         s,
         {{"L", "7.25"}, {"D", "99"}},
         "",
         0,
         {"8.0", "7.25", "40", "eight"},
         {},
         {}},
    });
}

// A rule that leaves a single value, such as [5] or [5:5], is settled without a dialog; otherwise
// a fitting preset is taken, and failing that the user is asked.
TEST_F(Engine, RulesAskOnlyWhenNeeded) {
    auto s = base("RULES");
    add(s, rule("A", 2, "[5]"));
    add(s, rule("B", 2, "[5:5]"));
    add(s, rule("C", 2, "[5:10]"));
    // R10 steps through the preferred numbers of that series, so 31.5, 40 and 80 are admitted
    // while 35.5 lies between two members.
    add(s, rule("S", 2, "[1:100/R10]"));
    // Script answers are consumed in output order, C before S. In the third case S is refused
    // twice, once as preset and once as entry, hence two messages but only one dialog with 35.5.
    // In the last case cancelling C ends the evaluation, so S is not asked.
    run({
        {"single values without dialog, others asked",
         s,
         {},
         "value 7\nvalue 31.5\n",
         0,
         {"5", "5", "7", "31.5"},
         {"dialog 106 prompt=Prompt C rule=[5:10] default=5 -> 7",
          "dialog 106 prompt=Prompt S rule=[1:100/R10] default=1 -> 31.5"},
         {}},
        {"presets accepted by their rules", s, {{"C", "10"}, {"S", "80"}}, "", 0, {"5", "5", "10", "80"}, {}, {}},
        {"rejected entries are announced with 604 and asked again",
         s,
         {{"S", "35.5"}},
         "value 7\nvalue 35.5\nvalue 40\n",
         0,
         {"5", "5", "7", "40"},
         {"dialog 106 prompt=Prompt C rule=[5:10] default=5 -> 7",
          "dialog 106 prompt=Prompt S rule=[1:100/R10] default=1 -> 35.5",
          "dialog 106 prompt=Prompt S rule=[1:100/R10] default=1 -> 40"},
         {"Input error!\nPlease pay attention to input limits and step width.",
          "Input error!\nPlease pay attention to input limits and step width."}},
        {"cancel gives -1",
         s,
         {},
         "cancel\n",
         -1,
         {},
         {"dialog 106 prompt=Prompt C rule=[5:10] default=5 -> cancel"},
         {}},
    });
}

TEST_F(Engine, RulesWithReferences) {
    auto s = base("REFS");
    // Five decimals show that a reference drops trailing zeros although the output keeps them: D
    // is output as 2.50000 but enters the rule of X as 2.5.
    add(s, column("D", 2, 5));
    add(s, column("R", 3));
    s.columns = {"BEZ", "D", "R"};
    s.records = {{1, {std::string("K"), 2.5, std::string("10-100,5")}}};
    add(s, rule("X", 2, "[$D.:$D.]", {"D"}));  // 2.50000 is written 2.5: a single value
    add(s, rule("Y", 2, "[$R.]", {"R"}));      // range form [10:100/5]
    // The % stands for one character: M8 and M9 pass, M10 is refused.
    add(s, rule("T", 3, "['M%']"));
    // The * stands for a run of characters, and the 3 behind the bracket limits the length of the
    // whole text: M10 passes, M100 with four characters is refused.
    add(s, rule("U", 3, "['M*'] 3"));
    add(s, rule("V", 2, "[$Q.]", {"D"}));  // no such characteristic: undefined
    auto v = s;
    v.key = "REFS2";
    // Takes V out of the output list but leaves it among the characteristics. An undefined
    // characteristic does no harm as long as no output needs it; with s, where V is output, the
    // same evaluation ends at -2, after the dialog for Y has been answered.
    v.outputLists[0].elements.pop_back();
    run({
        {"references",
         v,
         {{"T", "M8"}, {"U", "M10"}},
         "value 15\n",
         0,
         {"2.50000", "10-100,5", "2.5", "15", "M8", "M10"},
         {"dialog 106 prompt=Prompt Y rule=[10:100/5] default=10 -> 15"},
         {}},
        {"text rules reject",
         v,
         {{"T", "M10"}, {"U", "M100"}},
         "value 20\nvalue M9\nvalue M1\n",
         0,
         {"2.50000", "10-100,5", "2.5", "20", "M9", "M1"},
         {"dialog 106 prompt=Prompt Y rule=[10:100/5] default=10 -> 20",
          "dialog 106 prompt=Prompt T rule=['M%'] default=M% -> M9",
          "dialog 106 prompt=Prompt U rule=['M*'] 3 default=M* -> M1"},
         {"Input error!\nPlease pay attention to input limits and step width.",
          "Input error!\nPlease pay attention to input limits and step width."}},
        {"failed expansion leaves the output unproducible",
         s,
         {{"T", "M8"}, {"U", "M1"}},
         "value 15\n",
         -2,
         {},
         {"dialog 106 prompt=Prompt Y rule=[10:100/5] default=10 -> 15"},
         {}},
    });
}

// Alternatives whose display text expands to nothing are not offered. If several remain the user
// chooses, if one remains it is taken without a dialog, and if none remains the value is empty but
// defined, so the evaluation still succeeds.
TEST_F(Engine, ListsOfAlternatives) {
    auto s = base("LISTS");
    add(s, column("D", 2, 1));
    add(s, column("W", 3));
    s.columns = {"BEZ", "D", "W"};
    s.records = {{1, {std::string("K"), 8.0, std::string("")}}, {2, {std::string("K"), 8.0, std::string("wide")}}};
    // F: display texts referring to W expand to nothing while W is empty.
    add(s, list("F", 2, {{"$W.", 1.5}, {"Narrow", 2.25}, {"Medium", 3.0}, {"$W.", 4.0}}, {"W"}));
    add(s, list("O", 3, {{"$W.", std::string("only")}, {"Single", std::string("one")}}, {"W"}));
    add(s, list("E", 3, {{"$W.", std::string("x")}}, {"W"}));
    // In record 1, W is empty, so F offers Narrow and Medium, and choice 2 means Medium, the third
    // alternative of the full list. In record 2 the text wide is offered twice, and the position
    // tells the two apart. A preset may match the value, as 2.25 does for F, or the display text,
    // as Single does for O.
    run({
        {"offered positions map to their alternatives",
         s,
         {},
         "choice 2\n",
         0,
         {"8.0", "", "3.00", "one", ""},
         {"dialog 104 prompt=Prompt F choices=Narrow|Medium -> 2"},
         {}},
        {"all alternatives offered",
         s,
         {},
         "choice 1\nchoice 1\n",
         0,
         {"8.0", "wide", "1.50", "only", "x"},
         {"dialog 104 prompt=Prompt F choices=wide|Narrow|Medium|wide -> 1",
          "dialog 104 prompt=Prompt O choices=wide|Single -> 1"},
         {},
         2},
        {"a preset picks its alternative",
         s,
         {{"F", "2.25"}, {"O", "Single"}},
         "",
         0,
         {"8.0", "wide", "2.25", "one", "x"},
         {},
         {},
         2},
        {"cancelled choice",
         s,
         {},
         "cancel\n",
         -1,
         {},
         {"dialog 104 prompt=Prompt F choices=Narrow|Medium -> cancel"},
         {}},
    });
}

TEST_F(Engine, PartNamesAndBomTexts) {
    auto s = base("BOM");
    add(s, column("D", 2, 1), false);
    s.columns = {"BEZ", "D"};
    s.records = {{1, {std::string("K"), 8.0}}};
    s.characteristics.push_back({"QQNA", "name", 0, 3, 0, 0, {}, {}});
    s.characteristics.push_back(calculated("QQST", 3, {{{"", "concat('DIN ', text(D), '')", -1, -1}}}));
    s.bom = {"QQNA", "QQST", "D"};
    // Own value of the part name is ignored with a single output list.
    auto single = s;
    // Index 1 is PN, the second characteristic that base() creates.
    single.characteristics[1] = calculated("PN", 3, {{{"", "'OTHER'", -1, -1}}});
    single.outputLists = {{"ONLY", {cw::OutputElement::of("D")}}};
    // With two lists the part-name characteristic chooses.
    auto two = s;
    // Needs its own key because it goes into the same database as the standard BOM.
    two.key = "TWO";
    two.characteristics[1] = list("PN", 3, {{"Big", std::string("BIG")}, {"Small", std::string("SMALL")}});
    // The value of PN, not its display text, selects the list: choice 2 gives SMALL, and the
    // constant small is output.
    two.outputLists = {{"BIG", {cw::OutputElement::ofText("big")}}, {"SMALL", {cw::OutputElement::ofText("small")}}};
    auto none = two;
    none.key = "NONE";
    none.characteristics[1] = calculated("PN", 3, {{{"", "'MISSING'", -1, -1}}});
    run({
        {"single list", single, {}, "", 0, {"8.0"}, {}, {}},
        {"two lists", two, {}, "choice 2\n", 0, {"small"}, {"dialog 104 prompt=Prompt PN choices=Big|Small -> 2"}, {}},
        {"part name names no list", none, {}, "", -2, {}, {}, {}},
    });
    EXPECT_EQ(last_["single list"].partName, "ONLY");
    EXPECT_EQ(last_["two lists"].partName, "SMALL");
    std::array<std::string, 11> bom;
    // The BOM texts of the last successful evaluation stay until the next one.
    HeadlessUi ui;
    // The scripted UI of run() has gone out of scope by now, so the direct calls below get their
    // own.
    ScopedViewerUi scoped(ui);
    // The last case of run() failed, so BOM is evaluated again to have texts to fetch.
    catalogGlue().CatEvaluatePart("BOM", 1, {});
    ASSERT_EQ(catalogGlue().CatGetBomTexts(bom), 0);
    // The slots have a fixed meaning and do not follow the order of s.bom: QQNA is listed first
    // but lands in slot 3.
    EXPECT_EQ(bom[3], "");       // QQNA: fixed, empty
    EXPECT_EQ(bom[5], "DIN 8");  // QQST
    EXPECT_EQ(bom[0], "");       // QQAM: no characteristic
    // There is no record 5, so this evaluation fails and the texts of the one before can no longer
    // be fetched.
    catalogGlue().CatEvaluatePart("BOM", 5, {});
    EXPECT_EQ(catalogGlue().CatGetBomTexts(bom), 1);
}

// A characteristic that needs a later one is resolved by calculating that one first, but a loop
// has no end to start from. Both ways of depending are covered: expressions (A and B) and rule
// references (P and Q). B and Q are not output and are reached through their partners.
TEST_F(Engine, CyclesEndUndefinedWithAMessage) {
    auto s = base("CYCLE");
    add(s, calculated("A", 2, {{{"", "B + 1", -1, -1}}}));
    add(s, calculated("B", 2, {{{"", "A + 1", -1, -1}}}), false);
    auto r = base("RCYCLE");
    add(r, rule("P", 2, "[$Q.]", {"Q"}));
    add(r, rule("Q", 2, "[$P.]", {"P"}), false);
    HeadlessUi ui;
    ScopedViewerUi scoped(ui);
    writeDatabase(run_->path() / "c.WDB", {s, r});
    for (const char* key : {"CYCLE", "RCYCLE"}) {
        CatEvaluation e = catalogGlue().CatEvaluatePart(key, 1, {});
        EXPECT_EQ(e.status, -2) << key;
        EXPECT_NE(EngineMessages().find("depends on itself"), std::string::npos) << key;
        EXPECT_TRUE(ShowEngineMessages());
    }
}

TEST_F(Engine, OpeningFailuresGive511) {
    HeadlessUi ui;
    ScopedViewerUi scoped(ui);
    writeDatabase(run_->path() / "a.WDB", {base("S1")});
    CatEvaluation e = catalogGlue().CatEvaluatePart("NOPE", 1, {});
    EXPECT_EQ(e.status, -1);
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Standard 'NOPE' not found in database!",
                                                       "Error reading data records.\nClass: NOPE Number: 2."}));
    ui.clear();
    // The 300 extra columns bring the standard to 302 characteristics and 301 columns.
    auto wide = base("WIDE");
    for (int i = 0; i < 300; ++i) {
        wide.characteristics.push_back(column("C" + std::to_string(i), 1));
        wide.columns.push_back("C" + std::to_string(i));
    }
    writeDatabase(run_->path() / "a.WDB", {wide});
    // a.WDB has just been replaced under the same name, so the file state is reset and the path
    // set anew before the next lookup.
    resetWdbFiles();
    wdbFiles().setCatalogPath(run_->path());
    EXPECT_EQ(catalogGlue().CatOpenTable("WIDE"), 3);
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Too many characteristics for system (500)",
                                                       "Error reading data records.\nClass: WIDE Number: 3."}));
    // S1 went away when a.WDB was overwritten; 2 is the same number that the message for the
    // unknown standard NOPE shows.
    EXPECT_EQ(catalogGlue().CatOpenTable("S1"), 2);
}

TEST_F(Engine, ViewOptionsAndLinks) {
    auto s = base("VIEWS");
    s.outputLists = {{"PART", {}}, {"OTHER", {}}};
    // A record holds output list, a flag, degree letter, view, variation and state. View 6 has its
    // flag false and view 7 belongs to the list OTHER, so neither is offered for PART.
    s.viewRecords = {
        {0, true, 'M', 2, 1, 0}, {0, true, 'M', 2, 2, 0},  {0, true, 'E', 3, 1, 4},
        {0, true, 'S', 2, 1, 3}, {0, false, 'M', 6, 1, 0}, {1, true, 'M', 7, 0, 0},
    };
    // The first number is the list the text belongs to, 2 for variations and 3 for states; the
    // last is the entry it names. Variation 2 and state 0 have no text and are shown as their
    // numbers.
    s.viewTexts = {{2, 0, "Variation one", 1}, {3, 0, "State three", 3}, {5, 0, "linked", 4}, {5, 0, "linked", 5}};
    // A link names the output list, the linked view, the view it is derived from and three angles.
    // View 4 is thus offered although no view record mentions it.
    s.viewLinks = {{0, 4, 3, {90, 0, 45}}, {0, 5, 2, {0, 180, 0}}};
    HeadlessUi ui;
    ScopedViewerUi scoped(ui);
    writeDatabase(run_->path() / "v.WDB", {s});
    ASSERT_EQ(catalogGlue().CatOpenTable("VIEWS"), 0);
    catalog::ViewSelection sel;
    // The enumeration starts at -1 and each call moves the position on, until a call returns
    // nothing.
    int position = -1;
    std::vector<std::pair<int, std::string>> texts;
    while (auto t = catalogGlue().CatEnumViewOptions(sel, "PART", position)) texts.emplace_back(t->list, t->text);
    // Views 2 and 3 from the records, 4 and 5 by their links to 3 and 2; the default view 2 offers
    // variations 1 and 2, variation 1 the states 0 and 3, and state 0 the degree M.
    EXPECT_EQ(texts, (std::vector<std::pair<int, std::string>>{{1, "Front view"},
                                                               {1, "Top view"},
                                                               {1, "Left view"},
                                                               {1, "Right view"},
                                                               {2, "Variation one"},
                                                               {2, "2"},
                                                               {3, "0"},
                                                               {3, "State three"},
                                                               {0, "as Symbol"}}));
    // The enumeration also fills in the selection, which ends up holding the default of each list.
    EXPECT_EQ(sel.view, 2);
    EXPECT_EQ(sel.variation, 1);
    EXPECT_EQ(sel.state, 0);
    EXPECT_EQ(sel.degree, 1);
    // A degree letter "M" in the selection gives the set {M} at once.
    catalog::ViewSelection m;
    m.degree = 1;
    m.view = 3;
    // Without this the second enumeration would carry on from the end of the first.
    position = -1;
    std::vector<std::string> degrees;
    while (auto t = catalogGlue().CatEnumViewOptions(m, "PART", position))
        if (t->list == 0) degrees.push_back(t->text);
    EXPECT_EQ(degrees, std::vector<std::string>{"as Symbol"});

    std::array<int32_t, 3> angles{};
    EXPECT_EQ(catalogGlue().CatViewLink("PART", 4, angles), 3);
    EXPECT_EQ(angles, (std::array<int32_t, 3>{90, 0, 45}));
    // 0 means no link: view 2 has records of its own, and the link of view 4 belongs to PART, not
    // to OTHER.
    EXPECT_EQ(catalogGlue().CatViewLink("PART", 2, angles), 0);
    EXPECT_EQ(catalogGlue().CatViewLink("OTHER", 4, angles), 0);
}

}  // namespace engine_test

namespace engine_test {

TEST_F(Engine, LongDependencyChainsStayBounded) {
    // C0 = C1 + 1, C1 = C2 + 1, ... 1500 deep: resolution stops at a bounded depth.
    auto s = base("DEEP");
    const int n = 1500;
    for (int i = 0; i < n; ++i) {
        std::string next = i + 1 < n ? "C" + std::to_string(i + 1) + " + 1" : "1";
        // Only C0 is output, so the rest are reached by following the chain from its far end.
        add(s, calculated("C" + std::to_string(i), 2, {{{"", next, -1, -1}}}), i == 0);
    }
    auto shallow = base("SHALLOW");
    for (int i = 0; i < 50; ++i) {
        std::string next = i + 1 < 50 ? "C" + std::to_string(i + 1) + " + 1" : "1";
        add(shallow, calculated("C" + std::to_string(i), 2, {{{"", next, -1, -1}}}), i == 0);
    }
    HeadlessUi ui;
    ScopedViewerUi scoped(ui);
    writeDatabase(run_->path() / "d.WDB", {s, shallow});
    EXPECT_EQ(catalogGlue().CatEvaluatePart("DEEP", 1, {}).status, -2);
    EXPECT_NE(EngineMessages().find("too many"), std::string::npos);
    // Evaluated after DEEP on purpose of the same glue state: 49 additions on top of the final 1
    // give 50, so the failure before it leaves no trace.
    CatEvaluation e = catalogGlue().CatEvaluatePart("SHALLOW", 1, {});
    ASSERT_EQ(e.status, 0);
    EXPECT_EQ(e.elements[0].value, "50.0000000000");
}

}  // namespace engine_test

namespace engine_test {

// The step counts from the lower end, so [0:1/0.25] admits 0.75 but not 0.8. A square bracket
// includes its end and a round one excludes it: (0:10] takes 10 and refuses 0, [0:10) does the
// opposite.
TEST_F(Engine, StepsAndIntervalEndsThroughTheEngine) {
    auto s = base("ENDS");
    add(s, rule("Q", 2, "[0:1/0.25]", {}, 2));
    add(s, rule("O", 2, "(0:10]"));
    add(s, rule("C", 2, "[0:10)"));
    const std::string k604 = "Input error!\nPlease pay attention to input limits and step width.";
    run({
        {"admitted presets", s, {{"Q", "0.75"}, {"O", "10"}, {"C", "0"}}, "", 0, {"0.75", "10", "0"}, {}, {}},
        {"rejected presets are asked again",
         s,
         {{"Q", "0.8"}, {"O", "0"}, {"C", "10"}},
         "value 0.5\nvalue 0.1\nvalue 9.5\n",
         0,
         {"0.5", "0.1", "9.5"},
         {"dialog 106 prompt=Prompt Q rule=[0:1/0.25] default=0 -> 0.5",
          "dialog 106 prompt=Prompt O rule=(0:10] default= -> 0.1",  // the scan stops at "("
          "dialog 106 prompt=Prompt C rule=[0:10) default=0 -> 9.5"},
         {k604, k604, k604}},
    });
}

}  // namespace engine_test
