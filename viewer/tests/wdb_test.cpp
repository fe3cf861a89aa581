#include <gtest/gtest.h>

#include <cstring>

#include "catalog_fixtures.h"
#include "meru/catalog/catalog_format.h"
#include "meru/fs.h"
#include "meru/viewer/viewer_ui.h"
#include "meru/viewer/viewer_wdb.h"

using namespace meru::viewer;
namespace catalog = meru::catalog;
using namespace meru::viewer::testing;
namespace stdfs = std::filesystem;

namespace {

class Wdb : public ::testing::Test {
protected:
    void SetUp() override {
        run_ = meru::fs::RunFolder::create("viewer-wdb");
        ASSERT_TRUE(run_);
        resetWdbFiles();
        wdbFiles().setCatalogPath(run_->path());
    }
    void TearDown() override { resetWdbFiles(); }

    stdfs::path path(const std::string& name) const { return run_->path() / name; }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) { cw::writeFile(path(name), bytes); }
    std::vector<uint8_t> read(const std::string& name) {
        auto s = meru::fs::readFile(path(name));
        return std::vector<uint8_t>(s->begin(), s->end());
    }
    std::unique_ptr<catalog::CharacteristicTable> load(const std::string& key, int& status) {
        return LoadCharacteristicTable(key, catalog::wdb::kBlock1Key, status);
    }
    std::vector<std::string> messages() const { return ui_.messages(); }

    std::optional<meru::fs::RunFolder> run_;
    HeadlessUi ui_{true};
    ScopedViewerUi scoped_{ui_};
};

void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST_F(Wdb, RoundTripOfSeveralStandards) {
    auto a = simpleStandard("DIN912", "Socket head screw", {8.0, 10.0});
    auto b = simpleStandard("ISO4032", "Hexagon nut");
    auto c = simpleStandard("DIN125", "Washer");
    c.folder = "WASHERS";
    writeDatabase(path("main.WDB"), {a, b});
    writeDatabase(path("more.wdb"), {c});

    for (const auto* s : {&a, &b, &c}) {
        int status = -1;
        auto t = load(s->key, status);
        ASSERT_TRUE(t) << s->key;
        EXPECT_EQ(status, 0);
        EXPECT_EQ(t->standardName, s->key);
        EXPECT_EQ(t->name(t->titleOffset), s->title);
        EXPECT_EQ(t->name(t->secondTitleOffset), s->secondTitle);
        EXPECT_EQ(t->revision, s->revision);
        ASSERT_EQ(t->characteristicCount(), 3);
        EXPECT_EQ(t->characteristics[2].identifier, "D");
        EXPECT_EQ(t->characteristics[2].reported, "D");
        EXPECT_EQ(t->promptText(2), "Diameter");
        EXPECT_EQ(t->columns, (std::vector<int32_t>{0, 2}));
        ASSERT_EQ(t->dataRecords.size(), s->records.size());
        ASSERT_EQ(t->outputLists.size(), 1u);
        EXPECT_EQ(t->name(t->outputLists[0].nameOffset), "PART");
        std::string folder;
        ASSERT_TRUE(wdbFiles().getCatalogFolder(s->key, folder));
        EXPECT_EQ(folder, s->folder);
    }
    int status;
    auto t = load("DIN912", status);
    const catalog::DataRecord& r = t->dataRecords[1];
    EXPECT_EQ(r.key, 2);
    uint32_t w = t->valueWords[r.valueFirst + 1];
    EXPECT_EQ(w >> 30, 1u);
    EXPECT_DOUBLE_EQ(t->realPool[(w & catalog::wdb::kPayloadMask) - 1], 10.0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Wdb, FaultyFilesGiveTheirMessages) {
    auto good = cw::buildDatabase(std::vector<cw::Standard>{simpleStandard("S1", "T")}).bytes;
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        std::vector<std::string> expected;
    } cases[] = {
        {"short file",
         [](auto& b) { b.resize(20); },
         {"File '%F' is not a valid databasefile. Check your installation."}},
        {"wrong signature",
         [](auto& b) { b[3] = 'X'; },
         {"File '%F' is not a valid databasefile. Check your installation."}},
        {"index outside the file",
         [](auto& b) { put32(b, 21, 1000); },
         {"File '%F' is not a valid databasefile. Check your installation."}},
        {"no entries",
         [](auto& b) { put32(b, 21, 0); },
         {"File '%F' is not a valid databasefile. Check your installation."}},
        {"older version",
         [](auto& b) { put32(b, 13, 0x20000); },
         {"Database file '%F' has older version than program."}},
        {"newer version",
         [](auto& b) { put32(b, 13, 0x20200); },
         {"Database file '%F' has newer version than program."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetWdbFiles();
        wdbFiles().setCatalogPath(run_->path());
        ui_.clear();
        auto bytes = good;
        c.damage(bytes);
        write("bad.WDB", bytes);
        EXPECT_FALSE(wdbFiles().open());
        std::vector<std::string> expected;
        for (auto e : c.expected) expected.push_back(e.replace(e.find("%F"), 2, path("bad.WDB").string()));
        expected.push_back("Problem reading database files (*.WDB), check path to cataloges in preferences dialog!");
        EXPECT_EQ(messages(), expected);
        EXPECT_TRUE(wdbFiles().files().empty()) << "a failing file fails the whole list";
    }
}

TEST_F(Wdb, VersionLowBitsAreIgnored) {
    auto bytes = cw::buildDatabase(std::vector<cw::Standard>{simpleStandard("S1", "T")}, 0x201FF).bytes;
    write("a.WDB", bytes);
    EXPECT_TRUE(wdbFiles().open());
    EXPECT_GE(wdbFiles().findEntry("S1"), 0);
}

TEST_F(Wdb, EmptyFolderAndMissingStandard) {
    EXPECT_FALSE(wdbFiles().open());
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "No database files (*.WDB) in '" + run_->path().string() + "/'. Check your installation!",
                  "Problem reading database files (*.WDB), check path to cataloges in preferences dialog!"}));
    ui_.clear();
    writeDatabase(path("a.WDB"), {simpleStandard("S1", "T")});
    EXPECT_EQ(wdbFiles().findEntry("NOPE"), -1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Standard 'NOPE' not found in database!"});
    EXPECT_EQ(wdbFiles().openFile(), -1) << "all files are closed";
}

TEST_F(Wdb, FileGoneAfterListingGives557) {
    writeDatabase(path("a.WDB"), {simpleStandard("S1", "T")});
    ASSERT_TRUE(wdbFiles().open());
    stdfs::remove(path("a.WDB"));
    EXPECT_EQ(wdbFiles().findEntry("S1"), -1);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Cannot open file '" + path("a.WDB").string() + "' !",
                                                    "Standard 'S1' not found in database!"}));
}

TEST_F(Wdb, EntryOutsideTheFileGives561) {
    auto db = cw::buildDatabase(std::vector<cw::Standard>{simpleStandard("S1", "T")});
    put32(db.bytes, db.indexOffset + 20, static_cast<uint32_t>(db.bytes.size()));  // block 1 length too long
    write("a.WDB", db.bytes);
    EXPECT_EQ(wdbFiles().findEntry("S1"), -1);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0],
              "Read error in database file '" + path("a").string() + ".WDB', database file may be broken.");
    EXPECT_EQ(messages()[1], "Standard 'S1' not found in database!");
}

TEST_F(Wdb, KeysCompareOverEightCharacters) {
    writeDatabase(path("a.WDB"), {simpleStandard("ABCDEFGH", "eight"), simpleStandard("ABC", "three")});
    int s8 = wdbFiles().findEntry("ABCDEFGH");
    ASSERT_GE(s8, 0);
    EXPECT_EQ(std::string(wdbFiles().cachedEntry(s8)->key.data(), 8), "ABCDEFGH");
    int s3 = wdbFiles().findEntry("ABC");
    ASSERT_GE(s3, 0);
    EXPECT_NE(s3, s8);
    EXPECT_EQ(wdbFiles().findEntry("ABCD"), -1) << "a shorter key matches only a zero-padded one";
    ui_.clear();
    EXPECT_EQ(wdbFiles().findEntry("ABCDEFGHIJ"), wdbFiles().findEntry("ABCDEFGH")) << "only 8 characters count";
}

TEST_F(Wdb, DinFilesAreSearchedLast) {
    // "DIN..." sorts before "other" by name but is searched after it.
    writeDatabase(path("DINparts.WDB"), {simpleStandard("S1", "from DIN"), simpleStandard("ONLYDIN", "din only")});
    writeDatabase(path("other.WDB"),
                  {simpleStandard("S1", "from other"), simpleStandard("X1", "x"), simpleStandard("X2", "x")});
    ASSERT_TRUE(wdbFiles().open());
    ASSERT_EQ(wdbFiles().files().size(), 2u);
    EXPECT_EQ(wdbFiles().files()[0].name, "other.WDB");
    int status;
    auto t = load("S1", status);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name(t->titleOffset), "from other");

    ASSERT_GE(wdbFiles().findEntry("ONLYDIN"), 0);
    EXPECT_EQ(wdbFiles().files()[wdbFiles().openFile()].name, "DINparts.WDB");
}

TEST_F(Wdb, DinFileOpenIsNotSearchedFirst) {
    writeDatabase(path("din.WDB"), {simpleStandard("D1", "d1"), simpleStandard("D2", "d2")});
    writeDatabase(path("zz.WDB"), {simpleStandard("Z1", "z1"), simpleStandard("Z2", "z2")});
    ASSERT_GE(wdbFiles().findEntry("D1"), 0);  // reads zz (2) then din (1)
    EXPECT_EQ(wdbFiles().indexEntriesRead(), 3);
    ASSERT_EQ(wdbFiles().files()[wdbFiles().openFile()].name, "din.WDB");
    ASSERT_GE(wdbFiles().findEntry("D2"), 0);  // din open but searched after zz: 2 + 2
    EXPECT_EQ(wdbFiles().indexEntriesRead(), 7);
}

TEST_F(Wdb, CacheHoldsNineteenEntries) {
    std::vector<cw::Standard> standards;
    for (int i = 0; i < 20; ++i) standards.push_back(simpleStandard("S" + std::to_string(i), "t"));
    writeDatabase(path("a.WDB"), standards);
    for (int i = 0; i < 19; ++i) ASSERT_GE(wdbFiles().findEntry("S" + std::to_string(i)), 0);
    EXPECT_EQ(wdbFiles().cacheUsed(), 19);
    long reads = wdbFiles().indexEntriesRead();
    for (int i = 0; i < 19; ++i) ASSERT_GE(wdbFiles().findEntry("S" + std::to_string(i)), 0);
    EXPECT_EQ(wdbFiles().indexEntriesRead(), reads) << "cached lookups read no index";
    ASSERT_GE(wdbFiles().findEntry("S19"), 0);
    EXPECT_EQ(wdbFiles().cacheUsed(), 1) << "the 20th standard empties the cache";
    reads = wdbFiles().indexEntriesRead();
    ASSERT_GE(wdbFiles().findEntry("S0"), 0);
    EXPECT_GT(wdbFiles().indexEntriesRead(), reads);
}

TEST_F(Wdb, BlockAtTheEndOfTheFileReads) {
    auto s = simpleStandard("LAST", "last");
    auto block = cw::buildCharacteristicBlock(s);
    while (block.size() % 4 != 0) block.push_back(0);  // a length that is a multiple of 4
    auto db = cw::buildDatabase(std::vector<cw::RawEntry>{{"F", "LAST", block, {}}});
    const auto& l = db.layout[0];
    db.bytes.resize(static_cast<size_t>(l.block1Offset + l.block1Length));  // no padding after it
    write("a.WDB", db.bytes);
    int status = -1;
    auto t = load("LAST", status);
    ASSERT_TRUE(t);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(t->name(t->titleOffset), "last");
    EXPECT_TRUE(messages().empty());
}

TEST_F(Wdb, MissingIconBlockFailsSilently) {
    auto s = simpleStandard("S1", "t");
    writeDatabase(path("a.WDB"), {s});
    EXPECT_FALSE(wdbFiles().readBlock("S1", catalog::WdbBlock::Icons));
    EXPECT_TRUE(messages().empty());
    s.iconBlock = {1, 2, 3, 4, 5};
    resetWdbFiles();
    wdbFiles().setCatalogPath(run_->path());
    writeDatabase(path("a.WDB"), {s});
    auto icons = wdbFiles().readBlock("S1", catalog::WdbBlock::Icons);
    ASSERT_TRUE(icons);
    EXPECT_EQ(*icons, s.iconBlock);
}

// Offsets of the items of a plain block 1, walked as the format lays them out.
struct Layout {
    size_t header, refs, group1, chars, columns, chains, decisions, code, rules, data, values, group4, pools;
};
Layout walk(const std::vector<uint8_t>& b) {
    auto at = [&](size_t p) {
        int32_t v;
        std::memcpy(&v, &b[p], 4);
        return static_cast<size_t>(v);
    };
    Layout l{};
    size_t p = catalog::wdb::kRevisionSize;
    l.header = p;
    p += at(p);
    p += at(p);  // B
    l.refs = p;
    p += at(p);
    p += at(p);  // D
    l.group1 = p;
    size_t charBytes = at(p), promptBytes = at(p + 4);
    p += 16;
    l.chars = p;
    p += charBytes + promptBytes;
    l.columns = p;
    p += at(p);
    p += at(p);
    p += at(p);
    p += at(p);  // F G H
    l.chains = p;
    p += at(p);
    l.decisions = p;
    p += at(p);
    l.code = p;
    p += at(p);
    p += 8 + at(p);  // group 2 and section 17
    l.rules = p;
    p += at(p);
    p += 24;     // group 3, no optional arrays
    p += at(p);  // M
    l.data = p;
    p += at(p);
    l.values = p;
    p += at(p);
    l.group4 = p;
    size_t views = at(p) + at(p + 4) + at(p + 8) + at(p + 12);
    p += 52 + views + catalog::wdb::kFixedBlockSize;
    l.pools = p;
    return l;
}

TEST(CharacteristicTableParse, EveryTruncationAndBadNumberIsRefused) {
    auto s = simpleStandard("S1", "t");
    s.characteristics.push_back({"C", "calc", 2, 2, 0, 2, {{{"D > 5", "D * 2", -1, 1}, {"", "1", -1, -1}}}, {}});
    cw::Characteristic rule{"R", "rule", 3, 2, 0, 1, {}, {}};
    rule.rule.text = "[$D.:100]";
    rule.rule.dependencies = {"D"};
    s.characteristics.push_back(rule);
    auto block = cw::buildCharacteristicBlock(s);
    ASSERT_TRUE(catalog::ParseCharacteristicTable(block));
    for (size_t n = 0; n < block.size(); ++n)
        ASSERT_FALSE(catalog::ParseCharacteristicTable(std::span(block.data(), n))) << "prefix of " << n << " bytes";

    Layout l = walk(block);
    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
    } cases[] = {
        {"characteristic count disagrees with the array", l.group1 + 8, 4},
        {"prompt number outside", l.chars + 8, 99},
        {"kind outside 0..3", l.chars + 12, 7},
        {"value type outside 1..3", l.chars + 16, 0},
        {"name-pool offset outside", l.chars + 32, 100000},
        {"chain link outside", l.chars + 3 * 44 + 20, 50},
        {"rule link outside", l.chars + 4 * 44 + 20, 50},
        {"column characteristic outside", l.columns + 8, 77},
        {"column count past the section", l.columns + 4, 1000},
        {"chain's decision outside", l.chains + 8 + 16, 40},
        {"chain's next outside", l.chains + 8, 40},
        {"condition code start outside", l.decisions + 8, 9999},
        {"decision link outside", l.decisions + 8 + 4, static_cast<uint32_t>(-40)},
        {"false branch outside", l.decisions + 8 + 8, 40},
        {"code word characteristic outside", l.code + 4, 90},
        {"delimiter set outside 0..5", l.rules + 8 + 8, 6},
        {"dependency range outside", l.rules + 8 + 24, 500},
        {"data record count past the section", l.data + 4, 5},
        {"value word pool index outside", l.values + 4 + 4, catalog::wdb::word(1, 77)},
        {"value word text offset outside", l.values + 4, catalog::wdb::word(2, 100000)},
        {"reference kind unknown", l.refs + 4, 9},
        {"designation outside", l.header + catalog::wdb::kHdrDesignation, 40},
        {"output list outside the references", l.header + catalog::wdb::kHdrOutputLists + 8, 400},
        {"view section size not a multiple of the record", l.group4, 5},
        {"integer pool count past the block", l.pools, 0x10000000},
    };
    for (const auto& c : cases) {
        auto bad = block;
        put32(bad, c.at, c.value);
        EXPECT_FALSE(catalog::ParseCharacteristicTable(bad)) << c.name;
    }
}

TEST_F(Wdb, MalformedBlockGivesStatus3) {
    auto block = cw::buildCharacteristicBlock(simpleStandard("S1", "t"));
    block.resize(block.size() - 3);
    write("a.WDB", cw::buildDatabase(std::vector<cw::RawEntry>{{"F", "S1", block, {}}}).bytes);
    int status = 0;
    EXPECT_FALSE(load("S1", status));
    EXPECT_EQ(status, 3);
    EXPECT_FALSE(LoadCharacteristicTable("S1", catalog::wdb::kBlock1Key ^ 1, status))
        << "a wrong key descrambles to garbage";
    EXPECT_EQ(status, 3);
    EXPECT_TRUE(messages().empty()) << "the caller reports status 3";
}

}  // namespace
