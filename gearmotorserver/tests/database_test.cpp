/*
 * Checks how ViewDatabase looks up rows, converts column values, reports failures and holds its
 * file. Each test starts from its own SQLite file with one small table, which makeDatabase writes
 * and closes before a ViewDatabase opens it.
 */
#include <gtest/gtest.h>

#include "fixture_db.h"
#include "meru/fs.h"
#include "request_error.h"
#include "view_database.h"

namespace {

using ivelt::RequestError;
using ivelt::ViewDatabase;

struct DatabaseTest : ::testing::Test {
    void SetUp() override {
        folder = meru::fs::RunFolder::create("ivelt-db");
        ASSERT_TRUE(folder);
        file = folder->path() / "DB_2D.MDB";
        // The keys 'a' and 'A' are equal under NOCASE, so a lookup of either matches two rows.
        // Column n keeps 2.5 as a real, because INTEGER affinity converts a value only when
        // nothing is lost.
        ivelt::testing::makeDatabase(
            file, {},
            "CREATE TABLE T (Id TEXT COLLATE NOCASE, v REAL, n INTEGER, s TEXT);"
            "INSERT INTO T VALUES ('a', 1.5, 2, 'one'), ('A', 9, 9, 'two'), ('b', NULL, 2.5, NULL);");
    }
    std::optional<meru::fs::RunFolder> folder;
    std::filesystem::path file;
};

TEST_F(DatabaseTest, FirstRowCountsAndKeysCompareWithoutCase) {
    ViewDatabase db(file);
    auto r = db.row("SELECT v, n, s FROM T WHERE Id = ?", {"A"});
    EXPECT_EQ(r.real("v"), 1.5);
    EXPECT_EQ(r.integer("n"), 2);
    EXPECT_EQ(r.text("s"), "one");
    // The column is found under a name in other case, and its integer is given as text.
    EXPECT_EQ(r.text("N"), "2");
}

TEST_F(DatabaseTest, EmptyResultNullAndQuotedKeys) {
    ViewDatabase db(file);
    EXPECT_FALSE(db.first("SELECT v FROM T WHERE Id = ?", {"c"}));
    EXPECT_THROW(db.row("SELECT v FROM T WHERE Id = ?", {"c"}), RequestError);
    auto r = db.row("SELECT v, n, s FROM T WHERE Id = ?", {"b"});
    EXPECT_THROW(r.real("v"), RequestError);
    EXPECT_THROW(r.text("s"), RequestError);
    EXPECT_EQ(r.integer("n"), 2);  // 2.5 rounds to even
    // a quote in a key is a value like any other: it finds nothing
    EXPECT_FALSE(db.first("SELECT v FROM T WHERE Id = ?", {"a' OR '1'='1"}));
    EXPECT_THROW(db.row("SELECT nothing FROM T", {}), RequestError);
}

TEST_F(DatabaseTest, HeldExclusivelyUntilClosed) {
    {
        ViewDatabase first(file);
        // The first object is still alive here; its scope must end before the open below can
        // succeed.
        EXPECT_THROW(ViewDatabase second(file), RequestError);
    }
    EXPECT_NO_THROW(ViewDatabase again(file));
}

TEST_F(DatabaseTest, MissingFileAndForeignFileFailClearly) {
    EXPECT_THROW(ViewDatabase(folder->path() / "nothing.mdb"), RequestError);
    auto access = folder->path() / "access.mdb";
    // The length 20 is passed because the text contains zero bytes: without it the string would
    // end at the first one, leaving an empty file, which SQLite accepts as an empty database.
    ASSERT_TRUE(meru::fs::writeFileAtomic(access, std::string("\x00\x01\x00\x00Standard Jet DB\x00", 20)));
    try {
        ViewDatabase db(access);
        FAIL() << "opened a file that is no SQLite database";
    } catch (const RequestError& e) {
        EXPECT_NE(std::string(e.what()).find("not an SQLite database"), std::string::npos) << e.what();
    }
}

}  // namespace
