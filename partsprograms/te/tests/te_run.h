// Runs of the TE families through the part runner for the tests: a value file of the data folder,
// optionally changed by further value lines, and what OpenCASCADE reads from a STEP result.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "partrun/part_runner.h"

namespace tetest {

namespace fs = std::filesystem;

inline fs::path valueFile(const std::string& name) { return fs::path(TE_DATA) / (name + ".values"); }

// The run of one code; `changes` are value lines that override the file's (later lines win).
// Fails the test (and returns null) when the run did not complete.
inline nlohmann::json runTe(const fs::path& out, const std::string& family, const std::string& values, int code,
                            const std::string& changes = {}, bool png = false) {
    partrun::RunRequest run;
    run.library = TE_TIVREND;
    run.family = family;
    run.code = code;
    run.values = valueFile(values);
    run.out = out;
    run.png = png;
    if (!changes.empty()) {
        run.values = out / (values + "-changed.values");
        fs::create_directories(out);
        std::ofstream(run.values) << meru::fs::readFile(valueFile(values)).value_or("") << "\n" << changes << "\n";
    }
    auto r = partrun::runPart(run, TE_PARTRUN);
    EXPECT_TRUE(r.completed) << r.failure;
    if (!r.completed) return nullptr;
    return nlohmann::json::parse(r.report);
}

using Box = std::array<double, 6>;

struct OcctSolid {
    bool valid = false;
    double volume = 0;
    Box box{};
};

struct OcctRead {
    bool read = false;
    int loadFails = -1, transferFails = -1, unclosedShells = -1;
    std::vector<OcctSolid> solids;
    std::string output;
};

// What the OpenCASCADE checker reads from the STEP file.
inline OcctRead readStep(const fs::path& step, bool sew) {
    std::vector<std::string> args;
    if (sew) args.push_back("--sew");
    args.push_back(step.string());
    auto run = meru::process::run(meru::testing::binDir() / "meru_occtcheck", args, {}, std::chrono::minutes(2));
    OcctRead r;
    r.output = run.out + run.err;
    std::istringstream in(run.out);
    for (std::string key; in >> key;) {
        if (key == "read") {
            in >> r.read;
        } else if (key == "load_fails") {
            in >> r.loadFails;
        } else if (key == "transfer_fails") {
            in >> r.transferFails;
        } else if (key == "unclosed_shells") {
            in >> r.unclosedShells;
        } else if (key == "solid") {
            OcctSolid s;
            int faces = 0;
            in >> s.valid >> s.volume >> faces;
            std::string rest;
            std::getline(in, rest);
            r.solids.push_back(s);
        } else if (key == "box" && !r.solids.empty()) {
            for (double& v : r.solids.back().box) in >> v;
        } else {
            std::string rest;
            std::getline(in, rest);
        }
    }
    return r;
}

inline bool near(const Box& a, const Box& b, double tolerance) {
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

inline std::string text(const Box& b) {
    std::ostringstream s;
    s << "(" << b[0] << ", " << b[1] << ", " << b[2] << ") - (" << b[3] << ", " << b[4] << ", " << b[5] << ")";
    return s.str();
}

// Every expected box is the box of one solid read, within the tolerance.
inline void expectBoxes(const std::vector<Box>& read, const std::vector<Box>& expected, double tolerance) {
    EXPECT_EQ(read.size(), expected.size());
    for (const Box& e : expected) {
        bool found = false;
        for (const Box& r : read) found = found || near(r, e, tolerance);
        std::string all;
        for (const Box& r : read) all += text(r) + " ";
        EXPECT_TRUE(found) << "no solid with the box " << text(e) << "; read: " << all;
    }
}

}  // namespace tetest
