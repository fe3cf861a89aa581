// A q run of tsrnkiv as a user starts it: a run folder with a catalog folder (the sample
// databases of catalog_fixtures.h and the fixture parts library), the program on an account of
// its own without a display, and the command files the tests give it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "catalog_fixtures.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"

namespace meru::viewer::testing {

// A 2D part of the rectangle standard, record 1 or 2, placed at x.
inline std::string drawCommand(int record, int x = 0) {
    return "#DRAW#\nVWTEST\n" + std::to_string(record) + "\n1,0,0,1," + std::to_string(x) + ",0,0\n#FM#\n0\n";
}
// The plate of the solid standard, 40 x 20 x 10.
inline const std::string kSolidCommand = "#DRAW_3D#\nVWSOLID3\n1\n1,0,0,1,0,0,0,0,0,0\n#FM#\n0\n";

// The facts one line of a reader gives per file: "<path> <key> <value>...".
inline std::map<std::string, std::string> factsByFile(const std::string& text, const std::string& prefix = {}) {
    std::map<std::string, std::string> facts;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        auto space = line.find(' ');
        if (space != std::string::npos) facts[prefix + line.substr(0, space)] = line.substr(space + 1);
    }
    return facts;
}

// What OpenCASCADE reads from each STEP file, as "solids N volume V valid 0|1" by path (no boxes:
// they are the checker's costliest fact after the transfer).
inline std::map<std::string, std::string> readWithOcct(const std::vector<std::filesystem::path>& files,
                                                       std::chrono::seconds timeout = std::chrono::minutes(2)) {
    std::vector<std::string> args{"--no-box"};
    for (const auto& f : files) args.push_back(f.string());
    auto r = process::run(meru::testing::binDir() / "meru_occtcheck", args, {}, timeout);
    EXPECT_TRUE(r.status.exitedWith(0)) << r.out << r.err;
    std::map<std::string, std::string> out;
    std::istringstream in(r.out);
    std::string file;
    int solids = 0, allValid = 1;
    double volume = 0;
    auto finish = [&] {
        if (!file.empty())
            out[file] = "solids " + std::to_string(solids) + " volume " + std::to_string(volume) + " valid " +
                        std::to_string(allValid);
    };
    for (std::string key; in >> key;) {
        if (key == "file") {
            finish();
            in >> file, solids = 0, allValid = 1, volume = 0;
        } else if (key == "solid") {
            int valid = 0;
            double v = 0;
            in >> valid >> v;
            ++solids, volume += v, allValid &= valid;
        }
        std::string rest;
        std::getline(in, rest);
    }
    finish();
    return out;
}

class BatchRun : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(run);
        std::filesystem::create_directories(catalog);
        auto wrong = rectangleStandard();  // its part reports an error of the 2D interface
        wrong.key = "VWWRONG";
        wrong.outputLists[0].name = "WRONG";
        writeDatabase(catalog / "vw.WDB", {rectangleStandard(), plateSolidStandard(), wrong,
                                           plateWithBossStandard("VWMUST"), plateWithBossStandard("VWMAY")});
        std::filesystem::copy_file(FIXTURE_REQUEST_PART, catalog / "vwparts.so");
        // The program without a display, whatever the test runs under.
        options = meru::testing::isolatedHome(home);
    }
    std::filesystem::path file(const std::string& name, const std::string& text) {
        auto p = run->path() / name;
        EXPECT_TRUE(meru::fs::writeFileAtomic(p, text));
        return p;
    }
    // A q run of the command file into out.
    std::vector<std::string> quiet(const std::filesystem::path& cmd, const std::filesystem::path& out) const {
        return {"-q", "-x", cmd.string(), "-f" + out.string(), "-k" + catalog.string()};
    }
    process::RunResult viewer(const std::vector<std::string>& args) const {
        return process::run(TSRNKIV_PROGRAM, args, options, std::chrono::minutes(2));
    }
    // Names in the run folder that look like left-over temporary files.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(run->path()))
            if (e.path().filename().string().ends_with(".part")) out.push_back(e.path().filename().string());
        return out;
    }

    std::optional<meru::fs::RunFolder> run = meru::fs::RunFolder::create("batchrun");
    std::filesystem::path catalog = run->path() / "catalog";
    std::filesystem::path home = run->path() / "home";
    process::SpawnOptions options;
};

}  // namespace meru::viewer::testing
