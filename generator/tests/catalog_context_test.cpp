/*
 * Exercises a catalog context against database files that the tests write into a private folder. A
 * test builds databases with the catalog writer, damages header or index bytes where a failure is
 * wanted, opens the folder and then asks for standards by name. Results are judged by the returned
 * code, by the texts gathered in published_ and by the counters of index and record reads, which
 * tell a reused entry from a fresh read. Open comes before LoadRecord and EvaluatePart, and
 * published_ is cleared where a later step's messages are compared alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "catalog_context.h"
#include "generator_fixtures.h"
#include "messages.h"

using namespace mrgendxf;
using namespace mrgendxf::testing;
namespace fs = std::filesystem;

namespace {

// Stores v with its lowest byte first, whatever the host's byte order: 0x20200 at 13 puts 00 02 02
// 00 into bytes 13 to 16. The buffer must already hold at + 4 bytes, as nothing is resized here.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

class CatalogContextTest : public ::testing::Test {
protected:
    CatalogFolder folder_ = makeCatalogFolder("generator-catalog");
    std::vector<std::string> published_;
    // The callback writes into published_ through this, so published_ is declared earlier: it is
    // built before the context and destroyed after it.
    CatalogContext context_{[this](std::string t) { published_.push_back(std::move(t)); }};

    std::string base() const { return folder_.path().string(); }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }
};

TEST_F(CatalogContextTest, DinFilesComeLastInListingOrder) {
    // Written out of order and with mixed case in name and extension, so that neither creation
    // order nor a case-sensitive match can give the expected list. The first letter makes the keys
    // distinct: Sz, SD, Sa, Sd, Sb.
    for (const char* name : {"z.WDB", "DINb.WDB", "a.wdb", "din_c.WDB", "b.WDB"})
        writeDatabase(folder_ / name, {simpleStandard(std::string("S") + name[0], "T")});
    ASSERT_TRUE(context_.Open(base()));
    std::vector<std::string> names;
    for (const auto& f : context_.files().files()) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a.wdb", "b.WDB", "z.WDB", "DINb.WDB", "din_c.WDB"}));
    EXPECT_TRUE(published_.empty());
}

TEST_F(CatalogContextTest, FaultyHeadersMakeTheFolderUnusable) {
    auto good = cw::buildDatabase(std::vector<cw::Standard>{simpleStandard("S1", "T")}).bytes;
    const std::string bad = file("bad.WDB");
    const std::string notValid = FormatCatalogMessage(msg::NotADatabase, bad);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        std::string first;  // its own message; 128 follows
    } cases[] = {
        {"31 bytes", [](auto& b) { b.resize(31); }, notValid},
        {"another signature", [](auto& b) { b[0] = 'X'; }, notValid},
        {"index past the end", [](auto& b) { put32(b, 21, 1000); }, notValid},
        {"no index entries", [](auto& b) { put32(b, 21, 0); }, notValid},
        {"version 0x20000", [](auto& b) { put32(b, 13, 0x20000); }, FormatCatalogMessage(msg::DatabaseOlder, bad)},
        {"version 0x20200", [](auto& b) { put32(b, 13, 0x20200); }, FormatCatalogMessage(msg::DatabaseNewer, bad)},
    };
    // A valid neighbour: S2 could be found if the faulty file were merely skipped, so the lookup
    // at the end of each case shows that the whole folder was refused.
    writeDatabase(folder_ / "good.WDB", {simpleStandard("S2", "T")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        published_.clear();
        // Damage goes into a copy, so one case's change does not reach the next; the write below
        // replaces the previous bad.WDB.
        auto bytes = good;
        c.damage(bytes);
        cw::writeFile(bad, bytes);
        EXPECT_FALSE(context_.Open(base()));
        EXPECT_EQ(published_, (std::vector<std::string>{c.first, std::string(MessageText(msg::DatabaseProblem))}));
        EXPECT_TRUE(context_.files().files().empty()) << "one faulty file fails the whole folder";
        EXPECT_EQ(context_.basePath(), "") << "and empties the base path";
        // Comes after the message check because a failed lookup publishes a text of its own, which
        // the next round clears.
        EXPECT_EQ(context_.LoadRecord("S2"), record::NotInDatabase);
    }
}

// 0x201FF differs from 0x20100 in the low byte alone and is accepted, while 0x20000 counts as
// older and 0x20200 as newer.
TEST_F(CatalogContextTest, VersionLowByteIsIgnored) {
    cw::writeFile(folder_ / "a.WDB",
                  cw::buildDatabase(std::vector<cw::Standard>{simpleStandard("S1", "T")}, 0x201FF).bytes);
    ASSERT_TRUE(context_.Open(base()));
    EXPECT_EQ(context_.LoadRecord("S1"), record::Loaded);
    EXPECT_TRUE(published_.empty());
}

TEST_F(CatalogContextTest, FolderWithoutDatabasesKeepsItsPath) {
    EXPECT_FALSE(context_.Open(base()));
    EXPECT_EQ(published_, std::vector<std::string>{FormatCatalogMessage(msg::NoDatabaseFiles)});
    // Unlike a folder with a faulty file, an empty one fails to open but leaves the base path set.
    EXPECT_EQ(context_.basePath(), base());
    published_.clear();
    EXPECT_EQ(context_.LoadRecord("S1"), record::NotInDatabase);
    ASSERT_EQ(published_.size(), 1u);
    EXPECT_EQ(published_[0], FormatCatalogMessage(msg::StandardNotInDatabase, "S1", "i=1,Open=0,Cached:0"));
}

TEST_F(CatalogContextTest, MissingStandardNamesTheReason) {
    writeDatabase(folder_ / "a.WDB", {simpleStandard("S1", "T")});
    writeDatabase(folder_ / "b.WDB", {simpleStandard("S2", "T")});
    ASSERT_TRUE(context_.Open(base()));
    // Loading S1 first is what makes the reason below end in Cached:1; with nothing loaded and no
    // databases it reads Open=0,Cached:0.
    EXPECT_EQ(context_.LoadRecord("S1"), record::Loaded);
    EXPECT_EQ(context_.LoadRecord("NOPE"), record::NotInDatabase);
    EXPECT_EQ(published_, std::vector<std::string>{
                              FormatCatalogMessage(msg::StandardNotInDatabase, "NOPE", "i=1,Open=2,Cached:1")});
    EXPECT_EQ(std::string(MessageText(msg::StandardNotInDatabase)),
              "Norm '%1' nicht in den Datenbankdateien (*.wdb). Grund: %2");
}

TEST_F(CatalogContextTest, CacheHoldsEightEntriesAndReopensTheirFile) {
    std::vector<cw::Standard> first, second;
    for (int i = 1; i <= 8; ++i) first.push_back(simpleStandard("A" + std::to_string(i), "T"));
    second.push_back(simpleStandard("B1", "T"));
    writeDatabase(folder_ / "a.WDB", first);
    writeDatabase(folder_ / "b.WDB", second);
    ASSERT_TRUE(context_.Open(base()));
    auto& files = context_.files();
    for (int i = 1; i <= 8; ++i) ASSERT_EQ(context_.LoadRecord("A" + std::to_string(i)), record::Loaded);
    EXPECT_EQ(files.cacheUsed(), 8);
    // A ninth name overwrites the oldest slot.
    ASSERT_EQ(context_.LoadRecord("B1"), record::Loaded);
    // The count starts over when the slots wrap: B1 lands in slot 0 and cacheUsed drops from 8 to
    // 1 instead of staying at 8.
    EXPECT_EQ(files.cacheUsed(), 1);
    EXPECT_TRUE(meru::catalog::wdbKeyMatches(files.cachedEntry(0)->key, "B1"));
    EXPECT_EQ(files.files()[files.openFile()].name, "b.WDB");
    // A cached name of the other file reopens it without reading an index.
    ASSERT_EQ(context_.LoadRecord("A8"), record::Loaded);
    // Cleared after A8 is loaded, so the zero below covers just the two switches between files, to
    // b.WDB and back to a.WDB.
    files.clearIndexReadCount();
    ASSERT_EQ(context_.LoadRecord("B1"), record::Loaded);
    ASSERT_EQ(context_.LoadRecord("A8"), record::Loaded);
    EXPECT_EQ(files.indexEntriesRead(), 0);
    EXPECT_EQ(files.files()[files.openFile()].name, "a.WDB");
    // A1 left the cache: its lookup reads the index again.
    ASSERT_EQ(context_.LoadRecord("A1"), record::Loaded);
    EXPECT_GT(files.indexEntriesRead(), 0);
    EXPECT_TRUE(published_.empty());
}

TEST_F(CatalogContextTest, NamesCompareOnEightCharactersInTheIndexAndExactlyForTheRecord) {
    writeDatabase(folder_ / "a.WDB", {simpleStandard("ABCDEFGH", "T")});
    ASSERT_TRUE(context_.Open(base()));
    ASSERT_EQ(context_.LoadRecord("ABCDEFGH"), record::Loaded);
    ASSERT_EQ(context_.LoadRecord("ABCDEFGH"), record::Loaded);
    EXPECT_EQ(context_.recordReads(), 1) << "the same standard twice reads the database once";
    // The two extra characters lie beyond the eight compared, so the index leads to ABCDEFGH. The
    // seven-character name further down differs within those eight and is not found.
    ASSERT_EQ(context_.LoadRecord("ABCDEFGHXY"), record::Loaded) << "the index compares 8 characters";
    EXPECT_EQ(context_.recordReads(), 2) << "the loaded record is reused only for the same name";
    EXPECT_EQ(context_.LoadRecord("ABCDEFG"), record::NotInDatabase);
}

TEST_F(CatalogContextTest, RecordsOf200CharacteristicsAreRefused) {
    // The two sides of the limit: 199 characteristics still load, 200 are already too many.
    writeDatabase(folder_ / "a.WDB", {wideStandard("W199", 199), wideStandard("W200", 200)});
    ASSERT_TRUE(context_.Open(base()));
    EXPECT_EQ(context_.LoadRecord("W199"), record::Loaded);
    EXPECT_TRUE(published_.empty());
    for (int attempt = 1; attempt <= 2; ++attempt) {
        published_.clear();
        EXPECT_EQ(context_.LoadRecord("W200"), record::TooManyCharacteristics);
        // The literal is split after \xFC because a hex escape takes in every hex digit that
        // follows, and the "be" of the next word would become part of it.
        EXPECT_EQ(published_,
                  (std::vector<std::string>{"Anzahl der Merkmale \xFC"
                                            "berschreitet Systemlimit (200)",
                                            "Fehler beim Einlesen der Normteildaten.\nKlasse: W200 Nummer: 4."}));
        // W199 was loaded before, so null here means that a refused load also drops the earlier
        // record.
        EXPECT_EQ(context_.record(), nullptr);
    }
    EXPECT_EQ(context_.recordReads(), 3) << "a refused record is read again on the next request";
}

TEST_F(CatalogContextTest, UnreadableBlockGivesCode31And139) {
    auto db = cw::buildDatabase(std::vector<cw::Standard>{simpleStandard("S1", "T")});
    // Only the index entry is damaged and the header stays intact, so Open succeeds and the fault
    // shows when the record is loaded.
    put32(db.bytes, static_cast<size_t>(db.indexOffset) + 16, 0);  // block A offset 0
    cw::writeFile(folder_ / "a.WDB", db.bytes);
    ASSERT_TRUE(context_.Open(base()));
    EXPECT_EQ(context_.LoadRecord("S1"), record::BlockUnreadable);
    EXPECT_EQ(published_, std::vector<std::string>{"Fehler beim Einlesen der Normteildaten.\nKlasse: S1 Nummer: 31."});
}

TEST_F(CatalogContextTest, EvaluationGivesParametersTextsAndViews) {
    auto s = rectangleStandard();
    s.viewTexts = {{5, 0, "", 2}};
    // FindView below reads this link back: VWPART with 2 gives view 4, angle 270 and the numbers 7
    // and 9. With 3 there is no link, and view 0 says so.
    s.viewLinks = {{0, 2, 4, {270, 7, 9}}};
    writeDatabase(folder_ / "a.WDB", {s});
    ASSERT_TRUE(context_.Open(base()));
    PartEvaluation e = context_.EvaluatePart("VWTEST", 1, {});
    // An assertion rather than an expectation, so the test stops before it indexes the parameters
    // of a failed evaluation.
    ASSERT_EQ(e.status, 2);
    EXPECT_EQ(e.completePart, "VWPART");
    EXPECT_EQ(e.designation, "Plate 40x20");
    EXPECT_EQ(e.standardText, "VW 1");
    // Parameter values are texts; comparing them as numbers leaves their formatting open.
    EXPECT_EQ(std::stod(e.parameters[0].value), 40.0);
    EXPECT_EQ(std::stod(e.parameters[1].value), 20.0);
    EXPECT_EQ(context_.EvaluatePart("VWTEST", 99, {}).status, -2) << "an ID outside the record";
    // Asked after the failed evaluation of ID 99, so it also shows that a bad ID leaves the record
    // loaded.
    EXPECT_TRUE(context_.HasId(2));
    EXPECT_FALSE(context_.HasId(3));
    ViewEntry v = context_.FindView("VWPART", 2);
    EXPECT_EQ(v.view, 4);
    EXPECT_EQ(v.angle, 270);
    EXPECT_EQ(v.first, 7);
    EXPECT_EQ(v.second, 9);
    EXPECT_EQ(context_.FindView("VWPART", 3).view, 0);
}

}  // namespace
