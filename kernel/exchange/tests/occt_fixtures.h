// The STEP files that OpenCASCADE writes for the reader's tests (tools/occtfixture), made once per
// test program in a private folder, with the bounding box and colour of each delivered solid.
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"

struct OcctFixtureSolid {
    double box[6];
    bool coloured;
    double rgb[3];
};

struct OcctFixtureSet {
    std::optional<meru::fs::RunFolder> folder;
    std::map<std::string, std::vector<OcctFixtureSolid>> solids;  // by file name
    std::string error;
    std::string path(const std::string& file) const { return (folder->path() / file).string(); }
};

// Null when the fixture writer is not built (OpenCASCADE missing).
inline const OcctFixtureSet* OcctFixtures() {
    static std::unique_ptr<OcctFixtureSet> set = [] {
        const auto tool = meru::testing::binDir() / "meru_occtfixture";
        if (!std::filesystem::exists(tool)) return std::unique_ptr<OcctFixtureSet>();
        auto s = std::make_unique<OcctFixtureSet>();
        s->folder = meru::fs::RunFolder::create("stepfixtures");
        const auto result = meru::process::run(tool, {s->folder->path().string()});
        if (!result.status.exitedWith(0)) s->error = "meru_occtfixture failed: " + result.err;
        std::ifstream list(s->folder->path() / "fixtures.txt");
        std::string file;
        OcctFixtureSolid e;
        while (list >> file >> e.box[0] >> e.box[1] >> e.box[2] >> e.box[3] >> e.box[4] >> e.box[5] >> e.coloured >>
               e.rgb[0] >> e.rgb[1] >> e.rgb[2])
            s->solids[file].push_back(e);
        return s;
    }();
    return set.get();
}
