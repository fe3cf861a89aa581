/*
 * Tests the catalog writer from single formulas up to the finished program. The Formula fixture
 * compiles text against a small table and runs the result with the viewer's own evaluator, so the
 * compiler and the evaluator are checked against each other. The Description and Writer tests
 * build databases in the process or start meru-catalogwriter in a temporary folder, then check the
 * exit status, the message and what is left on disk. The tests that start the program need its
 * binary, the example description and the fuzz corpus in the source tree. The viewer's catalog
 * state is global, so the test that loads a catalog resets it before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/characteristic_table.h"
#include "meru/catalog/evaluator.h"
#include "meru/catalogwriter/catalog_writer.h"
#include "meru/catalogwriter/formula_compiler.h"
#include "meru/catalogwriter/json_description.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "meru/viewer/catalog_glue.h"
#include "meru/viewer/icon_list.h"
#include "meru/viewer/viewer_ui.h"
#include "meru/viewer/viewer_wdb.h"

namespace cw = meru::catalogwriter;
using namespace meru::viewer;
using namespace meru::catalog;

namespace {

// Compiles a formula against a small table and runs it with the viewer's evaluator.
class Formula : public ::testing::Test {
protected:
    // Value 0 is the characteristic D, a real 8 shown as "8.0"; value 1 is T, the text "M8"; value
    // 2 receives the results. The pools append straight to the table that the evaluator reads, so
    // indexes in the compiled code are valid there at once.
    void SetUp() override {
        // The pool starts with one zero byte, so the first text of a formula gets offset 1.
        table_.textPool.assign(1, '\0');
        pools_.characteristic = [](std::string_view id) -> std::optional<int32_t> {
            if (id == "D") return 0;
            if (id == "T") return 1;
            return std::nullopt;
        };
        pools_.real = [this](double v) {
            table_.realPool.push_back(v);
            // The size after the append is returned, so the numbers in the pool are counted from
            // 1.
            return static_cast<uint32_t>(table_.realPool.size());
        };
        pools_.text = [this](std::string_view t) {
            // The offset is taken before the append and thus points at the text's first character.
            uint32_t at = static_cast<uint32_t>(table_.textPool.size());
            table_.textPool.append(t);
            table_.textPool.push_back('\0');
            return at;
        };
        values_.resize(3);
        values_[0].type = wdb::kTypeReal;
        values_[0].real = 8;
        values_[0].setText("8.0");
        values_[1].type = wdb::kTypeText;
        values_[1].setText("M8");
        values_[2].type = wdb::kTypeReal;
    }
    // Each formula's code is added after the earlier ones and evaluated from its own start. With
    // target 2 the result goes to values_[2]; with -1 the callers use only the returned truth
    // value.
    int run(const std::string& formula, int target) {
        int64_t start = static_cast<int64_t>(table_.code.size());
        auto code = cw::compileFormula(formula, pools_);
        table_.code.insert(table_.code.end(), code.begin(), code.end());
        // Clears the previous result, so a formula that stores nothing cannot pass with the value
        // of the one before it.
        values_[2].undefine();
        return EvaluateCode(table_, start, values_, target);
    }
    CharacteristicTable table_;
    cw::FormulaPools pools_;
    ValueSet values_;
};

// The cases pin down the rules that are easy to get wrong: powers group from the right,
// round(-2.5) goes away from zero to -3 while floor(-1.5) is -2, pos() counts from 1, and atan2()
// gives degrees.
TEST_F(Formula, CompiledCodeEvaluates) {
    struct Case {
        const char* formula;
        double value;
    } cases[] = {
        {"1 + 2 * 3", 7},          {"(1 + 2) * 3", 9}, {"2 ^ 3 ^ 2", 512},      {"-2 ^ 2", -4},
        {"D / 4 - 1", 1},          {"max(D, 10)", 10}, {"mod(7.5, 2)", 1.5},    {"round(-2.5)", -3},
        {"sqrt(16) + abs(-1)", 5}, {"len(str(T))", 2}, {"pos('ABCD', 'C')", 3}, {"atan2(1, 1)", 45},
        {"sign(4, -1)", -4},       {"val(D) * 2", 16}, {"floor(-1.5)", -2},     {"dim(5, 3)", 2},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(run(c.formula, 2), 1) << c.formula;
        EXPECT_NEAR(values_[2].real, c.value, 1e-9) << c.formula;
    }
    // D is 8, so 'D <> 8 xor D <= 8' is false xor true, which is 1, and 'D = 8 eqv 1 = 2' is true
    // eqv false, which is 0. 'M8 ' equals M8 despite its trailing blank, and text(D) gives '8'
    // although the value is shown as 8.0.
    struct Cond {
        const char* formula;
        int result;
    } conds[] = {
        {"D > 5 and not D = 7", 1}, {"D < 5 or D >= 9", 0},   {"str(T) = 'M8 '", 1},
        {"text(D) = '8'", 1},       {"D <> 8 xor D <= 8", 1}, {"D = 8 eqv 1 = 2", 0},
    };
    for (const auto& c : conds) EXPECT_EQ(run(c.formula, -1), c.result) << c.formula;
    // The target is switched from real to text because concat gives a text. slice takes characters
    // 1 to 2 of 'ABCD', hence M8-AB.
    values_[2].type = wdb::kTypeText;
    ASSERT_EQ(run("concat(str(T), '-', slice(range(1, 2), 'ABCD'))", 2), 1);
    EXPECT_EQ(values_[2].text, "M8-AB");
}

TEST_F(Formula, SyntaxErrorsAreReported) {
    // In order: a missing operand, an open parenthesis, an unknown function, an unknown
    // characteristic, a missing second argument, an open quote, text after the expression, a
    // number where a name belongs, and an empty formula.
    for (const char* bad : {"1 +", "(1", "foo(1)", "X + 1", "max(1)", "'open", "1 2", "text(1)", ""})
        EXPECT_THROW(cw::compileFormula(bad, pools_), cw::WriterError) << bad;
}

// The viewer's evaluator holds 64 values at once: a formula that needs them all compiles and
// evaluates, one more is refused; nesting that does not fill the stack is limited too.
TEST_F(Formula, DepthIsLimitedToWhatTheViewerEvaluates) {
    // Each '1+(' leaves one value waiting on the stack while the parenthesis is worked out, so
    // chain(n) needs n + 1 values and evaluates to n + 1. chain(63) fills the 64 places exactly.
    auto chain = [](int n) {
        std::string f;
        for (int i = 0; i < n; ++i) f += "1+(";
        return f + "1" + std::string(n, ')');
    };
    ASSERT_EQ(run(chain(63), 2), 1);
    EXPECT_EQ(values_[2].real, 64);
    EXPECT_THROW(cw::compileFormula(chain(64), pools_), cw::WriterError);
    // Parentheses alone keep no value waiting: 40 of them still need just one place on the stack.
    ASSERT_EQ(run(std::string(40, '(') + "2" + std::string(40, ')'), 2), 1);
    EXPECT_EQ(values_[2].real, 2);
    // The limit counts what the message names: parentheses, signs, "not"s and exponents one level
    // each.
    struct Nesting {
        // The kinds of nesting share one count: a 'not' with 255 signs makes 256 and is taken,
        // while 128 parentheses, a 'not' and 128 signs make 257 and are refused. In the abs( case
        // a function and its parenthesis count as one level, not two.
        std::string formula;
        bool taken;
    } nestings[] = {
        {std::string(256, '(') + "2" + std::string(256, ')'), true},
        {std::string(257, '(') + "2" + std::string(257, ')'), false},
        {std::string(256, '-') + "2", true},
        {std::string(257, '-') + "2", false},
        {"not " + std::string(255, '-') + "1", true},
        {std::string(128, '(') + "not " + std::string(128, '-') + "1" + std::string(128, ')'), false},
        {[] {
             std::string f;
             for (int i = 0; i < 256; ++i) f += "abs(";
             return f + "1" + std::string(256, ')');
         }(),
         true},
    };
    for (const auto& n : nestings) {
        SCOPED_TRACE(n.formula.substr(0, 12) + " ... " + std::to_string(n.formula.size()) + " characters");
        try {
            cw::compileFormula(n.formula, pools_);
            EXPECT_TRUE(n.taken);
        } catch (const cw::WriterError& e) {
            EXPECT_FALSE(n.taken) << e.what();
            // Makes sure the refusal comes from the nesting limit and not from the stack limit or
            // a syntax error.
            EXPECT_NE(std::string(e.what()).find("nested more than 256 levels deep"), std::string::npos) << e.what();
        }
    }
    // Each exponent is read inside the one before it, so 300 powers in a row are 300 levels even
    // without a parenthesis.
    std::string powers = "2";
    for (int i = 0; i < 300; ++i) powers += "^2";
    // Far beyond the limit, to show that the compiler stops at level 257 instead of recursing to
    // the end of the text.
    for (const std::string& deep : {std::string(20000, '(') + "1" + std::string(20000, ')'),
                                    std::string(60000, '-') + "1", "not " + std::string(300, '-') + "1", powers}) {
        try {
            cw::compileFormula(deep, pools_);
            ADD_FAILURE() << deep.substr(0, 20) << " compiled";
        } catch (const cw::WriterError& e) {
            EXPECT_LT(std::string(e.what()).size(), 200u);  // the formula is shortened in the message
        }
    }
}

// Follows the example description the whole way: the program writes the catalog, and the viewer's
// code evaluates a part from it and loads its icons.
TEST(Description, CommandWritesAReadableCatalog) {
    auto run = meru::fs::RunFolder::create("catalogwriter");
    ASSERT_TRUE(run);
    auto example = meru::testing::sourceDir() / "tools/catalogwriter/examples/screws.json";
    auto r = meru::process::run(meru::testing::binDir() / "meru-catalogwriter",
                                {example.string(), (run->path() / "screws.WDB").string()});
    ASSERT_TRUE(r.status.exitedWith(0)) << r.err;

    HeadlessUi ui(true);
    ScopedViewerUi scoped(ui);
    // The scripted answer to the one dialog expected: the journal below shows the length prompt
    // with default 10 being answered with 35.
    ui.loadScript("value 35\n");
    // The glue and the open catalog files are shared by the whole process, so whatever an earlier
    // test left there is dropped before the path is set.
    resetCatalogGlue();
    resetWdbFiles();
    wdbFiles().setCatalogPath(run->path());
    CatEvaluation e = catalogGlue().CatEvaluatePart("DIN912", 1, {});
    // On failure the last line of the journal is printed, if there is one.
    ASSERT_EQ(e.status, 0) << (ui.journal().empty() ? "" : ui.journal().back());
    std::vector<std::string> values;
    for (const auto& o : e.elements) values.push_back(o.value);
    EXPECT_EQ(values, (std::vector<std::string>{"6.0", "6.0000000000", "35", "1"}));
    EXPECT_EQ(e.designation, "DIN 912 M6x35");
    EXPECT_EQ(ui.linesWith("dialog"),
              std::vector<std::string>{"dialog 106 prompt=Length rule=[10:60/5] default=10 -> 35"});
    CappIconList icons;
    EXPECT_TRUE(icons.LoadIcons("DIN912"));
    EXPECT_EQ(icons.records(kIconFm).size(), 1u);
    EXPECT_EQ(icons.SelectIcons("DIN912"), 0);
    EXPECT_EQ(icons.selectedViews(), 1);
    resetCatalogGlue();
    resetWdbFiles();

    // An unreadable description gives status 1; status 2 is kept for a wrong number of arguments.
    auto bad = meru::process::run(meru::testing::binDir() / "meru-catalogwriter",
                                  {(run->path() / "missing.json").string(), (run->path() / "x.WDB").string()});
    EXPECT_TRUE(bad.status.exitedWith(1));
    // A number used as the key and text that is not JSON both fail inside the JSON library, yet
    // have to arrive as WriterError.
    EXPECT_THROW(cw::parseDescription("{\"standards\": [{\"key\": 5}]}"), cw::WriterError);
    EXPECT_THROW(cw::parseDescription("not json"), cw::WriterError);
}

// A catalog that cannot be written whole (the file-size limit stands in for a full disk) is
// refused and leaves the previous catalog as it was.
TEST(Writer, AFailedWriteKeepsThePreviousCatalog) {
    auto run = meru::fs::RunFolder::create("catalogwriter");
    ASSERT_TRUE(run);
    const auto file = run->path() / "screws.WDB";
    ASSERT_TRUE(meru::fs::writeFileAtomic(file, "previous catalog"));
    // 20000 bytes cannot fit under the limit of 4096, so the write has to fail partway.
    std::vector<uint8_t> bytes(20000, 7);
    EXPECT_FALSE(meru::testing::writeUnderFileSizeLimit(4096, [&] {
        // The callback reports by its return value, so the exception is turned into false inside
        // it.
        try {
            cw::writeFile(file, bytes);
            return true;
        } catch (const cw::WriterError&) {
            return false;
        }
    }));
    EXPECT_EQ(meru::fs::readFile(file), "previous catalog");
    // One entry in the folder means that the failed write left no temporary file next to the old
    // catalog.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run->path()), {}), 1);

    // The program under the limit: the write fails and is reported, the program is not ended by
    // the limit's signal.
    auto example = meru::testing::sourceDir() / "tools/catalogwriter/examples/screws.json";
    auto r = meru::testing::runUnderFileSizeLimit(2, meru::testing::binDir() / "meru-catalogwriter",
                                                  {example.string(), file.string()});
    EXPECT_TRUE(r.status.exitedWith(1)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
    EXPECT_NE(r.err.find("meru-catalogwriter: cannot write"), std::string::npos) << r.err;
    EXPECT_EQ(meru::fs::readFile(file), "previous catalog");
    // As above, nothing but the old catalog may remain, this time after a failure in the separate
    // process.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run->path()), {}), 1);
}

// Each description the viewer would reject is refused with a message naming the entry, a failing
// exit and no output file; the reproductions are the fuzz corpus's.
TEST(Description, CommandRefusesWhatTheViewerRejects) {
    // The message is a part that has to appear in the error output. Two files are listed twice
    // because the formula is shortened in the middle of their messages, so the parts before and
    // after the cut are looked for separately.
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {
        {"deep_parentheses.json", "standard S1, characteristic B: formula '((((("},
        {"deep_parentheses.json", "nested more than 256 levels deep"},
        {"many_minus.json", "nested more than 256 levels deep"},
        {"wide_stack.json", "standard S1, characteristic B: formula '1+(1+(1+("},
        {"wide_stack.json", "...': needs 71 values at once, more than 64"},
        {"type_4.json", "standard 'S1', characteristic 'A': \"type\" 4 is not from 1 to 3"},
        {"type_0.json", "standard 'S1', characteristic 'A': \"type\" 0 is not from 1 to 3"},
        {"kind_7.json", "standard 'S1', characteristic 'A': \"kind\" 7 is not from 0 to 3"},
        {"delimiter_set_6.json", "characteristic 'R', rule: \"delimiterSet\" 6 is not from 0 to 5"},
        {"huge_decimals.json", "characteristic 'A': \"decimals\" 1e+20 is not from 0 to 30"},
        {"key_beyond_32_bits.json", "record 1: \"key\" 4294967301 is not from -2147483648 to 2147483647"},
        {"value_beyond_32_bits.json", "record 1, value 1 4294967301 is not from -2147483648 to 2147483647"},
        {"bad_hex.json", "icon 'x': \"dataHex\" holds '0g', not two hexadecimal digits"},
        {"no_standards.json", "the description holds no standards"},
        {"fewer_values.json", "standard 'S1', record 1 (key 1): 1 values for 2 columns"},
        {"duplicate_ids.json", "standard 'S1': characteristic 'A' is given twice"},
        {"duplicate_keys.json", "standard 'S1', record 2 (key 1): the key is given twice"},
    };
    auto run = meru::fs::RunFolder::create("catalogwriter");
    ASSERT_TRUE(run);
    auto corpus = meru::testing::sourceDir() / "tools/fuzz/corpus/catalog_description";
    // All cases write to the same path, so a file left by one of them would make the following
    // cases fail too.
    auto out = run->path() / "out.WDB";
    for (const Case& c : cases) {
        auto r = meru::process::run(meru::testing::binDir() / "meru-catalogwriter",
                                    {(corpus / c.file).string(), out.string()});
        EXPECT_TRUE(r.status.exitedWith(1)) << c.file;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.file << ": " << r.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.file;
    }
    // Refusals that were already clear stay so.
    EXPECT_THROW(cw::buildDatabase(cw::parseDescription(R"({"standards": [{"key": "S", "characteristics": [{"id": "A"}],
        "designation": "A", "partName": "B"}]})")),
                 cw::WriterError);
    // Run in the process so that the whole message can be compared, not just a part of it.
    auto fraction = R"({"standards": [{"key": "S", "characteristics": [{"id": "A", "kind": 1.5}]}]})";
    try {
        cw::parseDescription(fraction);
        ADD_FAILURE() << "a kind of 1.5 was taken";
    } catch (const cw::WriterError& e) {
        EXPECT_STREQ(e.what(), "standard 'S', characteristic 'A': \"kind\" must be a whole number, not 1.5");
    }
    auto help = meru::process::run(meru::testing::binDir() / "meru-catalogwriter", {"--help"});
    EXPECT_TRUE(help.status.exitedWith(0));
    // rfind() with position 0 can match only at the start, so the usage line has to come first.
    EXPECT_EQ(help.out.rfind("usage: meru-catalogwriter DESCRIPTION.json OUTPUT.WDB\n", 0), 0u) << help.out;
    auto none = meru::process::run(meru::testing::binDir() / "meru-catalogwriter", {});
    // A wrong call ends with 2 and prints the usage to the error output, unlike a refused
    // description, which ends with 1.
    EXPECT_TRUE(none.status.exitedWith(2));
    EXPECT_NE(none.err.find("usage:"), std::string::npos);
}

// A value longer than the fixed field it goes into is refused, naming the field, and nothing is
// written (a 5,000-character revision was stored cut to its 44 bytes, a revision of 44 filled the
// zero-terminated field to its last byte); a value that fills its field exactly is stored whole.
TEST(Description, ValuesLongerThanTheirFieldsAreRefused) {
    // Builds one standard S with one characteristic, whose id also serves as designation and part
    // name so that both refer to something that exists. The first argument is placed after the key
    // and needs no comma of its own; the last is placed after the part name and must begin with
    // one.
    auto description = [](const std::string& standard, const std::string& id = "A", const std::string& more = "") {
        return R"({"standards": [{"key": "S", )" + standard + R"(, "characteristics": [{"id": ")" + id +
               R"("}], "designation": ")" + id + R"(", "partName": ")" + id + "\"" + more + "}]}";
    };
    const std::string views = R"(, "viewRecords": [{"degree": "MM"}])";
    // The cases lie on both sides of each limit: a revision of 44 characters is refused and one of
    // 43 is written. Where the key or the id itself is too long, the message gives the entry's
    // number instead, as in "standard 1". The first and the last case are used again below by
    // position, so new ones belong between them.
    const struct {
        const char* name;
        std::string json;
        const char* says;  // empty: written
    } cases[] = {
        {"revision 5000", description(R"("revision": ")" + std::string(5000, 'r') + "\""),
         "standard 'S': \"revision\" takes at most 43 characters, not 5000"},
        {"revision 44", description(R"("revision": ")" + std::string(44, 'r') + "\""),
         "standard 'S': \"revision\" takes at most 43 characters, not 44"},
        {"key 9", R"({"standards": [{"key": "ABCDEFGHI"}]})", "standard 1: \"key\" takes at most 8 characters, not 9"},
        {"folder 9", description(R"("folder": "ABCDEFGHI")"), "standard 'S': \"folder\" takes at most 8 characters"},
        {"id 9", description(R"("folder": "F")", "ABCDEFGHI"),
         "standard 'S', characteristic 1: \"id\" takes at most 8 characters, not 9"},
        {"icon type 6", description(R"("icons": [{"type": "SIXSIX", "name": "i"}])"),
         "standard 'S', icon 'i': \"type\" takes at most 5 characters, not 6"},
        {"delimiter 3", description(R"("delimiters": ["$.", "abc"])"),
         "standard 'S': \"delimiters\" 2 must be two characters, not 3"},
        {"delimiters 7", description(R"("delimiters": ["$.", "$.", "$.", "$.", "$.", "$.", "$."])"),
         "standard 'S': \"delimiters\" holds 7 pairs, more than 6"},
        {"degree 2", description(R"("folder": "F")", "A", views),
         "standard 'S', view record 1: \"degree\" must be one character, not 2"},
        {"all full",
         description(R"("revision": ")" + std::string(43, 'r') + R"(", "folder": "ABCDEFGH", )" +
                         R"("delimiters": ["#;"], "icons": [{"type": "ABCDE", "name": "i"}])",
                     "ABCDEFGH", R"(, "viewRecords": [{"degree": "S"}])"),
         ""},
    };
    auto run = meru::fs::RunFolder::create("catalogwriter");
    ASSERT_TRUE(run);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string said;
        std::optional<cw::Database> db;
        try {
            db = cw::buildDatabase(cw::parseDescription(c.json));
        } catch (const cw::WriterError& e) {
            said = e.what();
        }
        // Only the beginning is compared, so a case may leave out the end of the message. With an
        // empty expectation this comparison always holds, and the next line is what shows that the
        // database was built.
        EXPECT_EQ(said.substr(0, std::string(c.says).size()), c.says) << said;
        EXPECT_EQ(db.has_value(), !*c.says);
    }
    // The program on the issue's reproduction: refused, no file.
    const auto json = run->path() / "long_revision.json";
    ASSERT_TRUE(meru::fs::writeFileAtomic(json, cases[0].json));
    const auto out = run->path() / "out.WDB";
    auto r = meru::process::run(meru::testing::binDir() / "meru-catalogwriter", {json.string(), out.string()});
    EXPECT_TRUE(r.status.exitedWith(1)) << r.err;
    EXPECT_NE(r.err.find("\"revision\" takes at most 43 characters"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));
    // A revision filling its field reads back whole.
    const auto full = cw::parseDescription(cases[std::size(cases) - 1].json);
    // The block is built by the writer and parsed by the viewer's reader, so a revision cut short
    // or run together with the next field would show up here.
    auto block = cw::buildCharacteristicBlock(full.front());
    auto table = ParseCharacteristicTable(block, "S");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->revision, std::string(43, 'r'));
}

// A FIFO given as the description or as the catalog to write is refused before it is opened: the
// catalog blocked the program for good. Its other end is never opened; a run that blocks again
// fails on the time-out.
TEST(Description, AFifoForAFileIsRefusedNotWaitedOn) {
    // The program runs as a separate process with a time limit of 60 seconds, so blocking on the
    // FIFO fails the test instead of hanging it.
    auto run = meru::fs::RunFolder::create("catalogwriter");
    ASSERT_TRUE(run);
    const auto fifo = *run / "fifo";
    meru::testing::makeFifo(fifo);
    const std::string example = (meru::testing::sourceDir() / "tools/catalogwriter/examples/screws.json").string();
    // The FIFO is first the description to read, then the catalog to write. The second run gets a
    // valid description, so it gets as far as the output file.
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{fifo.string(), (*run / "out.WDB").string()},
         "cannot read " + fifo.string() + ": '" + fifo.string() + "' is a FIFO, not a regular file"},
        {{example, fifo.string()}, "'" + fifo.string() + "' is a FIFO, not a regular file"},
    };
    for (const auto& c : cases) {
        auto r =
            meru::process::run(meru::testing::binDir() / "meru-catalogwriter", c.args, {}, std::chrono::seconds(60));
        EXPECT_TRUE(r.status.exitedWith(1)) << int(r.status.state) << " " << r.status.code << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The FIFO must still be one afterwards: a writer that renames a finished file over its
        // target would have replaced it.
        EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    }
    EXPECT_FALSE(std::filesystem::exists(*run / "out.WDB"));
}

TEST(Writer, RefusesWhatTheFormatCannotHold) {
    cw::Standard s;
    // Ten characters, where a key takes at most eight.
    s.key = "TOOLONGKEY";
    EXPECT_THROW(cw::buildDatabase(std::vector<cw::Standard>{s}), cw::WriterError);
    s.key = "OK";
    s.characteristics = {{"A", "a", 0, 3, 0, 0, {}, {}}};
    s.designation = "A";
    // The part name has to name a characteristic of the standard, and A is the only one.
    // Correcting just this field below makes the block build, which shows that nothing else was at
    // fault.
    s.partName = "NOPE";
    EXPECT_THROW(cw::buildCharacteristicBlock(s), cw::WriterError);
    s.partName = "A";
    EXPECT_NO_THROW(cw::buildCharacteristicBlock(s));
    // Blocks are padded with whole words for readers that read past the block.
    auto db = cw::buildDatabase(std::vector<cw::Standard>{s});
    // There is one standard, so its first block is the last thing in the file, and the file's size
    // must be that block's offset plus its padded length.
    const auto& l = db.layout.back();
    EXPECT_EQ(db.bytes.size(), static_cast<size_t>(l.block1Offset) + wdb::paddedBlockSize(l.block1Length));
}

}  // namespace
