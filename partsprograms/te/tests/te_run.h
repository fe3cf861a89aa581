// Runs of the TE families through the part runner for the tests: a value file of the data folder,
// optionally changed by further value lines.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "meru/fs.h"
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

// How many information entities the run's drawing holds.
inline int infoEntities(const nlohmann::json& report) {
    int info = 0;
    for (const auto& [key, count] : report["entities"].items())
        if (key.rfind("INFO ", 0) == 0) info += count.get<int>();
    return info;
}

// The test name of a row of a value file and a code: "IVTEAN1KT_foot4_21".
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = std::string(info.param.values) + "_" + std::to_string(info.param.code);
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

}  // namespace tetest
