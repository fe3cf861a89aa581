#include <gtest/gtest.h>

#include <cmath>

#include "meru/catalogwriter/catalog_writer.h"
#include "meru/catalogwriter/formula_compiler.h"
#include "meru/catalogwriter/json_description.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "meru/viewer/catalog_format.h"
#include "meru/viewer/catalog_glue.h"
#include "meru/viewer/evaluator.h"
#include "meru/viewer/icon_list.h"
#include "meru/viewer/viewer_ui.h"
#include "meru/viewer/wdb_files.h"

namespace cw = meru::catalogwriter;
using namespace meru::viewer;

namespace {

// Compiles a formula against a small table and runs it with the viewer's evaluator.
class Formula : public ::testing::Test {
protected:
    void SetUp() override {
        table_.textPool.assign(1, '\0');
        pools_.characteristic = [](std::string_view id) -> std::optional<int32_t> {
            if (id == "D") return 0;
            if (id == "T") return 1;
            return std::nullopt;
        };
        pools_.real = [this](double v) {
            table_.realPool.push_back(v);
            return static_cast<uint32_t>(table_.realPool.size());
        };
        pools_.text = [this](std::string_view t) {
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
    int run(const std::string& formula, int target) {
        int64_t start = static_cast<int64_t>(table_.code.size());
        auto code = cw::compileFormula(formula, pools_);
        table_.code.insert(table_.code.end(), code.begin(), code.end());
        values_[2].undefine();
        return EvaluateCode(table_, start, values_, target);
    }
    CharacteristicTable table_;
    cw::FormulaPools pools_;
    ValueSet values_;
};

TEST_F(Formula, CompiledCodeEvaluates) {
    struct Case {
        const char* formula;
        double value;
    } cases[] = {
        {"1 + 2 * 3", 7},        {"(1 + 2) * 3", 9},    {"2 ^ 3 ^ 2", 512},    {"-2 ^ 2", -4},
        {"D / 4 - 1", 1},        {"max(D, 10)", 10},    {"mod(7.5, 2)", 1.5},  {"round(-2.5)", -3},
        {"sqrt(16) + abs(-1)", 5}, {"len(str(T))", 2},  {"pos('ABCD', 'C')", 3}, {"atan2(1, 1)", 45},
        {"sign(4, -1)", -4},     {"val(D) * 2", 16},    {"floor(-1.5)", -2},   {"dim(5, 3)", 2},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(run(c.formula, 2), 1) << c.formula;
        EXPECT_NEAR(values_[2].real, c.value, 1e-9) << c.formula;
    }
    struct Cond {
        const char* formula;
        int result;
    } conds[] = {
        {"D > 5 and not D = 7", 1}, {"D < 5 or D >= 9", 0}, {"str(T) = 'M8 '", 1}, {"text(D) = '8'", 1},
        {"D <> 8 xor D <= 8", 1},   {"D = 8 eqv 1 = 2", 0},
    };
    for (const auto& c : conds) EXPECT_EQ(run(c.formula, -1), c.result) << c.formula;
    values_[2].type = wdb::kTypeText;
    ASSERT_EQ(run("concat(str(T), '-', slice(range(1, 2), 'ABCD'))", 2), 1);
    EXPECT_EQ(values_[2].text, "M8-AB");
}

TEST_F(Formula, SyntaxErrorsAreReported) {
    for (const char* bad : {"1 +", "(1", "foo(1)", "X + 1", "max(1)", "'open", "1 2", "text(1)", ""})
        EXPECT_THROW(cw::compileFormula(bad, pools_), cw::WriterError) << bad;
}

TEST(Description, CommandWritesAReadableCatalog) {
    auto run = meru::fs::RunFolder::create("catalogwriter");
    ASSERT_TRUE(run);
    auto example = meru::testing::sourceDir() / "tools/catalogwriter/examples/screws.json";
    auto r = meru::process::run(meru::testing::binDir() / "meru-catalogwriter",
                                {example.string(), (run->path() / "screws.WDB").string()});
    ASSERT_TRUE(r.status.exitedWith(0)) << r.err;

    HeadlessUi ui(true);
    ScopedViewerUi scoped(ui);
    ui.loadScript("value 35\n");
    resetCatalogGlue();
    resetWdbFiles();
    wdbFiles().setCatalogPath(run->path());
    CatEvaluation e = catalogGlue().CatEvaluatePart("DIN912", 1, {});
    ASSERT_EQ(e.status, 0) << (ui.journal().empty() ? "" : ui.journal().back());
    std::vector<std::string> values;
    for (const auto& o : e.elements) values.push_back(o.value);
    EXPECT_EQ(values, (std::vector<std::string>{"6.0", "6.0000000000", "35", "1"}));
    EXPECT_EQ(e.designation, "DIN 912 M6x35");
    EXPECT_EQ(ui.linesWith("dialog"), std::vector<std::string>{
                                          "dialog 106 prompt=Length rule=[10:60/5] default=10 -> 35"});
    CappIconList icons;
    EXPECT_TRUE(icons.LoadIcons("DIN912"));
    EXPECT_EQ(icons.records(kIconFm).size(), 1u);
    EXPECT_EQ(icons.SelectIcons("DIN912"), 0);
    EXPECT_EQ(icons.selectedViews(), 1);
    resetCatalogGlue();
    resetWdbFiles();

    auto bad = meru::process::run(meru::testing::binDir() / "meru-catalogwriter",
                                  {(run->path() / "missing.json").string(), (run->path() / "x.WDB").string()});
    EXPECT_TRUE(bad.status.exitedWith(1));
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
    std::vector<uint8_t> bytes(20000, 7);
    EXPECT_FALSE(meru::testing::writeUnderFileSizeLimit(4096, [&] {
        try {
            cw::writeFile(file, bytes);
            return true;
        } catch (const cw::WriterError&) {
            return false;
        }
    }));
    EXPECT_EQ(meru::fs::readFile(file), "previous catalog");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run->path()), {}), 1);
}

TEST(Writer, RefusesWhatTheFormatCannotHold) {
    cw::Standard s;
    s.key = "TOOLONGKEY";
    EXPECT_THROW(cw::buildDatabase(std::vector<cw::Standard>{s}), cw::WriterError);
    s.key = "OK";
    s.characteristics = {{"A", "a", 0, 3, 0, 0, {}, {}}};
    s.designation = "A";
    s.partName = "NOPE";
    EXPECT_THROW(cw::buildCharacteristicBlock(s), cw::WriterError);
    s.partName = "A";
    EXPECT_NO_THROW(cw::buildCharacteristicBlock(s));
    // Blocks are padded with whole words for readers that read past the block.
    auto db = cw::buildDatabase(std::vector<cw::Standard>{s});
    const auto& l = db.layout.back();
    EXPECT_EQ(db.bytes.size(), static_cast<size_t>(l.block1Offset) + wdb::paddedBlockSize(l.block1Length));
}

}  // namespace
