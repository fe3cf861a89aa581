#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
#include <nlohmann/json.hpp>

#include "meru/fs.h"
#include "partrun/part_runner.h"

namespace {

namespace fs = std::filesystem;

class PartRunner : public ::testing::Test {
protected:
    partrun::RunRequest run(const char* family, int code) {
        partrun::RunRequest s;
        s.library = PARTRUN_FIXTURE_LIBRARY;
        s.family = family;
        s.code = code;
        s.out = folder->path() / "out";
        return s;
    }
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("partrun");
};

TEST_F(PartRunner, DrawsInAChildAndReportsTheDrawing) {
    auto s = run("DRAWING", 21);
    s.png = true;
    auto r = partrun::runPart(s, PARTRUN_PROGRAM);
    ASSERT_TRUE(r.completed) << r.failure;
    auto j = nlohmann::json::parse(r.report);
    EXPECT_EQ(j["status"], 0);
    EXPECT_EQ(j["family"], "DRAWING");
    EXPECT_EQ(j["code"], 21);
    EXPECT_EQ(j["kernel_message_boxes"], 0);
    EXPECT_EQ(j["dxf"], "DRAWING-21.dxf");
    EXPECT_TRUE(fs::exists(s.out / "DRAWING-21.dxf"));
    EXPECT_FALSE(j["entities"].empty());
    // The fixture part's polygon, ellipse quarter, text, circle and BOM point, all of width 1.
    EXPECT_EQ(j["entities"], nlohmann::json::parse(R"({"ARC w1 f1 g0": 6, "CIRCLE w1 f1 g0": 1, "INFO w1 f1 g0": 1,
                                                      "LINE w1 f1 g0": 7, "TEXT w1 f1 g0": 1})"));
    EXPECT_FALSE(j.contains("refused"));
    EXPECT_EQ(j["png"], "DRAWING-21.png");
    EXPECT_TRUE(fs::exists(s.out / "DRAWING-21.png"));
}

// Each entity is counted with its group: the fixture draws one line outside any group, two in
// an outer group and one in a group nested in it.
TEST_F(PartRunner, CountsTheEntitiesByGroup) {
    auto r = partrun::runPart(run("GROUPS", 21), PARTRUN_PROGRAM);
    ASSERT_TRUE(r.completed) << r.failure;
    auto j = nlohmann::json::parse(r.report);
    ASSERT_EQ(j["status"], 0);
    std::map<int, int> linesByGroup;
    for (auto& [key, count] : j["entities"].items()) {
        ASSERT_EQ(key.rfind("LINE w1 f1 g", 0), 0u) << key;
        linesByGroup[std::stoi(key.substr(12))] += count.get<int>();
    }
    ASSERT_EQ(linesByGroup.size(), 3u) << j["entities"];
    EXPECT_EQ(linesByGroup[0], 1);
    std::vector<int> counts;
    for (auto [group, count] : linesByGroup)
        if (group != 0) counts.push_back(count);
    EXPECT_EQ(counts, (std::vector<int>{2, 1}));  // the outer group is made first: the smaller id
}

// A part that is not drawn: its status, no drawing, and what the part had drawn before it
// refused (a part that never ran has no such records).
TEST_F(PartRunner, ReportsTheStatusOfAPartThatIsNotDrawn) {
    struct Case {
        const char* family;
        const char* library;
        int status;
        const char* refused;  // the refused part's entities, or null: no records reported
    };
    const Case cases[] = {
        {"NO_SUCH_PART", PARTRUN_FIXTURE_LIBRARY, 9, "{}"},
        {"MISSING", PARTRUN_FIXTURE_LIBRARY, 9, R"({"LINE w1 f1 g0": 1})"},
        {"DRAWING", "/nonexistent/libparts.so", 11, nullptr},
    };
    for (const auto& c : cases) {
        auto s = run(c.family, 21);
        s.library = c.library;
        auto r = partrun::runPart(s, PARTRUN_PROGRAM);
        ASSERT_TRUE(r.completed) << r.failure;
        auto j = nlohmann::json::parse(r.report);
        EXPECT_EQ(j["status"], c.status) << c.family;
        EXPECT_FALSE(j.contains("dxf")) << c.family;
        EXPECT_TRUE(j["entities"].empty()) << c.family;
        if (c.refused)
            EXPECT_EQ(j["refused"]["entities"], nlohmann::json::parse(c.refused)) << c.family;
        else
            EXPECT_FALSE(j.contains("refused")) << c.family;
    }
}

TEST_F(PartRunner, ABadValueFileFailsTheRunNamingTheLine) {
    auto s = run("DRAWING", 21);
    s.values = folder->path() / "bad.values";
    std::ofstream(s.values) << "V(11) = 40\nV(12) = forty\n";
    auto r = partrun::runPart(s, PARTRUN_PROGRAM);
    EXPECT_FALSE(r.completed);
    EXPECT_NE(r.failure.find("bad.values: line 2: not a finite number"), std::string::npos) << r.failure;
}

}  // namespace
