/*
 * Builds the SQLite files that the tests read, running script files and then optional SQL text
 * over one connection per file. A script that is missing or fails ends in a std::runtime_error,
 * which passes through makeFixtureFolder to the test.
 */
#include "fixture_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>

#include "meru/testing/support.h"

namespace ivelt::testing {

namespace {

void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    // One call runs the statements of the text in turn and stops at the first that fails; the
    // message is copied before it is freed.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error("fixture SQL failed: " + text);
    }
}

}  // namespace

void makeDatabase(const std::filesystem::path& file, std::initializer_list<std::string> scripts,
                  const std::string& extraSql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + file.string());
    try {
        for (const std::string& s : scripts) {
            auto text = meru::fs::readFile(meru::testing::sourceDir() / "gearmotorserver/tests/data" / s);
            if (!text) throw std::runtime_error("missing fixture script " + s);
            exec(db, *text);
        }
        // Runs last, so its rows can go into tables that the scripts created.
        if (!extraSql.empty()) exec(db, extraSql);
    } catch (...) {
        // The handle is a plain pointer, so nothing else closes it when a script throws.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

FixtureFolder makeFixtureFolder(const std::string& extra2D, const std::string& extra3D) {
    auto folder = meru::fs::RunFolder::create("ivelt-test");
    if (!folder) throw std::runtime_error("cannot make a run folder");
    makeDatabase(folder->path() / "DB_2D.MDB", {"db2d_schema.sql", "db2d_rows.sql"}, extra2D);
    makeDatabase(folder->path() / "DB_3D.MDB", {"db3d_schema.sql", "db3d_rows.sql"}, extra3D);
    return FixtureFolder{std::move(*folder)};
}

}  // namespace ivelt::testing
