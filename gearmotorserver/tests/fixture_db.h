// Fixture databases for the drawing-server tests, made from SQL scripts in tests/data.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>

#include "meru/fs.h"

namespace ivelt::testing {

// Runs the scripts (file names under tests/data) into a new SQLite file.
void makeDatabase(const std::filesystem::path& file, std::initializer_list<std::string> scripts,
                  const std::string& extraSql = {});

// A private folder with DB_2D.MDB and DB_3D.MDB from the standard fixture scripts.
struct FixtureFolder {
    meru::fs::RunFolder folder;
    std::string path() const { return folder.path().string() + "/"; }
};
FixtureFolder makeFixtureFolder(const std::string& extra2D = {}, const std::string& extra3D = {});

}  // namespace ivelt::testing
