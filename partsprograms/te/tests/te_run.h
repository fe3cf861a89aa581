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

// What a request wrote into the drawing: the report itself for a served request; for a refused
// one what the part had drawn before it refused, which the part call keeps out of the drawing.
inline const nlohmann::json& writtenBy(const nlohmann::json& report) {
    static const nlohmann::json none = {{"entities", nlohmann::json::object()}, {"info", nlohmann::json::array()}};
    if (report["status"] == 0) return report;
    return report.contains("refused") ? report["refused"] : none;
}

// How many of the written entities are of the kind ("INFO", "LINE" ...), or of any kind ("").
inline int countOf(const nlohmann::json& written, const std::string& kind = {}) {
    int n = 0;
    for (const auto& [key, count] : written["entities"].items())
        if (kind.empty() || key.rfind(kind + " ", 0) == 0) n += count.get<int>();
    return n;
}

// A refused request leaves nothing in the drawing and the model; what it wrote before it refused
// is its information entity alone when the mode passed (a view the family does not serve), and
// nothing for a refused mode.
inline void expectRefusedRecords(const nlohmann::json& report) {
    const int code = report["code"];
    EXPECT_NE(report["status"], 0);
    EXPECT_TRUE(report["entities"].empty());
    ASSERT_TRUE(report.contains("refused"));
    const bool modePassed = code % 10 == 1 || code % 10 == 3;
    EXPECT_EQ(countOf(report["refused"], "INFO"), modePassed ? 1 : 0) << report["refused"];
    EXPECT_EQ(countOf(report["refused"]), countOf(report["refused"], "INFO")) << report["refused"];
    if (code / 10 == 1) {
        EXPECT_TRUE(report["model"]["bom_points"].empty());
        EXPECT_TRUE(report["model"]["solids"].empty());
    }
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
