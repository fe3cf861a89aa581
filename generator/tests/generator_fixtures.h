// Fixtures of the generator tests: a private catalog folder with databases made by the catalog
// writer, and a recorder of the messages an object publishes.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "catalog_fixtures.h"
#include "meru/fs.h"

namespace mrgendxf::testing {

namespace cw = meru::catalogwriter;
using meru::viewer::testing::rectangleStandard;
using meru::viewer::testing::simpleStandard;
using meru::viewer::testing::writeDatabase;

// A standard whose record lists n characteristics (as columns).
inline cw::Standard wideStandard(const std::string& key, int n) {
    cw::Standard s = simpleStandard(key, "Wide");
    s.columns = {"BEZ", "D"};
    for (int i = static_cast<int>(s.columns.size()); i < n; ++i) {
        std::string id = "C" + std::to_string(i);
        s.characteristics.push_back({id, "Column", 1, 2, 0, 0, {}, {}});
        s.columns.push_back(id);
    }
    return s;
}

struct CatalogFolder {
    meru::fs::RunFolder run;
    std::filesystem::path path() const { return run.path(); }
    std::filesystem::path operator/(const std::string& name) const { return run.path() / name; }
};

inline CatalogFolder makeCatalogFolder(const char* name = "generator") {
    auto run = meru::fs::RunFolder::create(name);
    if (!run) throw std::runtime_error("no run folder");
    return CatalogFolder{std::move(*run)};
}

}  // namespace mrgendxf::testing
