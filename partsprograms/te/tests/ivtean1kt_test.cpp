// IVTEAN1KT through the real part call, one run per child process: every view code with its
// status and no message, the values outside the family refused by name, and every drawn view
// read back by ezdxf.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "partrun/part_runner.h"
#include "te_run.h"

namespace {

std::string valueFile(const std::string& name) { return std::string(TE_DATA) + "/" + name + ".values"; }

partrun::RunRequest request(const std::string& values, int code, const std::filesystem::path& out) {
    partrun::RunRequest run;
    run.library = TE_TIVREND;
    run.family = "IVTEAN1KT";
    run.code = code;
    run.values = valueFile(values);
    run.out = out;
    return run;
}

struct Row {
    const char* values;
    int code;
    int status;
};

// The main set answers every code of the family; each switch answers the codes it changes.
// 71 (no view 7), 81 and the modes 0 and 2, and view 1 with mode 4, give 3.
const Row kRows[] = {
    {"IVTEAN1KT", 11, 0},           {"IVTEAN1KT", 13, 0},           {"IVTEAN1KT", 21, 0},
    {"IVTEAN1KT", 23, 0},           {"IVTEAN1KT", 31, 0},           {"IVTEAN1KT", 33, 0},
    {"IVTEAN1KT", 41, 0},           {"IVTEAN1KT", 43, 0},           {"IVTEAN1KT", 51, 0},
    {"IVTEAN1KT", 53, 0},           {"IVTEAN1KT", 61, 0},           {"IVTEAN1KT", 63, 0},
    {"IVTEAN1KT", 71, 3},           {"IVTEAN1KT", 81, 3},           {"IVTEAN1KT", 22, 3},
    {"IVTEAN1KT", 20, 3},           {"IVTEAN1KT", 14, 3},           {"IVTEAN1KT-foot4", 11, 0},
    {"IVTEAN1KT-foot4", 13, 0},     {"IVTEAN1KT-foot4", 21, 0},     {"IVTEAN1KT-foot4", 31, 0},
    {"IVTEAN1KT-foot4", 41, 0},     {"IVTEAN1KT-foot4", 61, 0},     {"IVTEAN1KT-foot5", 11, 0},
    {"IVTEAN1KT-foot5", 13, 0},     {"IVTEAN1KT-foot5", 21, 0},     {"IVTEAN1KT-foot5", 31, 0},
    {"IVTEAN1KT-foot5", 41, 0},     {"IVTEAN1KT-foot5", 61, 0},     {"IVTEAN1KT-halfpitch", 11, 0},
    {"IVTEAN1KT-halfpitch", 13, 0}, {"IVTEAN1KT-halfpitch", 41, 0}, {"IVTEAN1KT-pitch65", 11, 0},
    {"IVTEAN1KT-pitch65", 13, 0},   {"IVTEAN1KT-pitch65", 41, 0},
};

class An1Codes : public ::testing::TestWithParam<Row> {
protected:
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("an1");
};

TEST_P(An1Codes, StatusWithoutMessages) {
    const Row& row = GetParam();
    auto r = partrun::runPart(request(row.values, row.code, folder->path()), TE_PARTRUN);
    ASSERT_TRUE(r.completed) << r.failure;
    auto j = nlohmann::json::parse(r.report);
    EXPECT_EQ(j["status"], row.status);
    EXPECT_EQ(j["messages"], "");
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    // A 2D view keeps its information entity and its drawing, and a 3D model draws nothing in 2D;
    // a refused request leaves nothing in the drawing, only what it wrote before it refused.
    const bool drawing = row.status == 0 && row.code / 10 != 1;
    EXPECT_EQ(tetest::countOf(j, "INFO"), drawing ? 1 : 0);
    if (drawing) {
        EXPECT_GT(tetest::countOf(j), 5);
    }
    if (row.status != 0) tetest::expectRefusedRecords(j);
}

INSTANTIATE_TEST_SUITE_P(Codes, An1Codes, ::testing::ValuesIn(kRows), tetest::rowName<Row>);

// Values outside the family: the routine that would compute with them refuses the part with a
// message naming itself and the value; nothing is drawn and no kernel message box appears.
struct Refusal {
    const char* values;
    int code;
    const char* message;
};

const Refusal kRefusals[] = {
    {"IVTEAN1KT-widefoot", 21, "IVTEAN1KT: IVTEAN1KT_VIEW2: V(19)/2 = 100 is greater than V(24) = 90"},
    {"IVTEAN1KT-deepunder", 31, "IVTEAN1KT: IVTEAN1KT_VIEW36: V(12) - V(26) = 140 is greater than V(11) = 130"},
    {"IVTEAN1KT-variant7", 21, "IVTEAN1KT: IVTEAN1KT_VIEW2: variant code V(42) = 7 is none of 4, 5 and 6"},
    {"IVTEAN1KT-tenholes", 11, "IVTEAN1KT: IVTEAN1KT_SOLID11: V(37) = 10 flange holes; the flange takes at most 9"},
    {"IVTEAN1KT-tenholes", 13, "IVTEAN1KT: IVTEAN1KT_SOLID13: V(37) = 10 flange holes; the flange takes at most 9"},
};

class An1Refusals : public ::testing::TestWithParam<Refusal> {
protected:
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("an1");
};

TEST_P(An1Refusals, NamedAndNothingDrawn) {
    const Refusal& c = GetParam();
    auto run = request(c.values, c.code, folder->path());
    auto r = meru::process::run(TE_PARTRUN, {run.library.string(), run.family, std::to_string(run.code),
                                              run.values.string(), run.out.string()});
    ASSERT_TRUE(r.status.exitedWith(partrun::kExitNotDrawn)) << r.err;  // refused: not drawn
    auto report = meru::fs::readFile(run.out / (partrun::outputName(run) + ".json"));
    ASSERT_TRUE(report);
    auto j = nlohmann::json::parse(*report);
    EXPECT_EQ(j["status"], 12);  // the part entry's program-fault status
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    EXPECT_EQ(j["entities"].size(), 0u);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(run.out / (partrun::outputName(run) + ".dxf")));
}

INSTANTIATE_TEST_SUITE_P(Faults, An1Refusals, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             std::string name = std::string(info.param.values).substr(10) + "_" +
                                                std::to_string(info.param.code);
                             return name;
                         });

// A solid the kernel cannot build (a foot block on the arc wider than the arc) is left out of
// the model's group and reported by name after the set is closed; the part still ends normally.
TEST(An1Models, MissingSolidIsReportedNotFatal) {
    auto folder = meru::fs::RunFolder::create("an1");
    ASSERT_TRUE(folder);
    auto run = request("IVTEAN1KT-widefoot4", 13, folder->path());
    auto r = meru::process::run(TE_PARTRUN, {run.library.string(), run.family, std::to_string(run.code),
                                              run.values.string(), run.out.string()});
    ASSERT_TRUE(r.status.exitedWith(partrun::kExitNotDrawn)) << r.err;  // status 12: not drawn
    auto j = nlohmann::json::parse(*meru::fs::readFile(run.out / (partrun::outputName(run) + ".json")));
    EXPECT_EQ(j["status"], 12);
    EXPECT_NE(r.err.find("IVTEAN1KT: IVTEAN1KT_SOLID13: the foot block was not built"), std::string::npos) << r.err;
}

// Every drawn view as DXF, read back by ezdxf: the audit, the extents the values give and the
// ring of flange holes in end view 4 (radius 9 on the pitch circle of 120). The main set's views
// are also rendered to PNG for review.
//
// Side and plan views run from the shaft end's centre line (-9) to the rear (369); view 2 from the
// underside (-150) to the housing top (130), views 3 and 6 across the housing (+-130). End views:
// the housing +-130, the vertical centre line down to -156.25, view 5's axis line +-136.5.
struct Drawing {
    const char* values;
    int code;
    const char* extents;
    const char* holes;  // "radius:first:pitch:count" or ""
};

const char* const kSide = "-9,-150,369,130";
const char* const kPlan = "-9,-130,369,130";
const char* const kEnd4 = "-130,-156.25,130,130";
const char* const kEnd5 = "-136.5,-156.25,136.5,130";

const Drawing kDrawings[] = {
    {"IVTEAN1KT", 21, kSide, ""},       {"IVTEAN1KT", 31, kPlan, ""},
    {"IVTEAN1KT", 41, kEnd4, "9:0:60:6"}, {"IVTEAN1KT", 51, kEnd5, ""},
    {"IVTEAN1KT", 61, kPlan, ""},       {"IVTEAN1KT-foot4", 21, kSide, ""},
    {"IVTEAN1KT-foot4", 31, kPlan, ""}, {"IVTEAN1KT-foot4", 41, kEnd4, ""},
    {"IVTEAN1KT-foot4", 61, kPlan, ""}, {"IVTEAN1KT-foot5", 21, kSide, ""},
    {"IVTEAN1KT-halfpitch", 41, kEnd4, "9:30:60:6"},
    {"IVTEAN1KT-pitch65", 41, kEnd4, "9:0:55.38461538461539:6"},
};

class An1Drawings : public ::testing::TestWithParam<Drawing> {
protected:
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("an1");
};

TEST_P(An1Drawings, AuditedWithItsExtents) {
    const Drawing& d = GetParam();
    auto run = request(d.values, d.code, folder->path());
    run.png = std::string(d.values) == "IVTEAN1KT";
    auto r = partrun::runPart(run, TE_PARTRUN);
    ASSERT_TRUE(r.completed) << r.failure;
    ASSERT_EQ(nlohmann::json::parse(r.report)["status"], 0);
    std::string checks = std::string(d.extents) + (*d.holes ? std::string(",") + d.holes : std::string());
    checks += run.png ? ",png" : "";
    MERU_EXPECT_PYTHON_OK({std::string(TE_SOURCE) + "/check_ivtean1kt_dxf.py",
                           (run.out / (partrun::outputName(run) + ".dxf")).string() + "=" + checks});
}

INSTANTIATE_TEST_SUITE_P(Views, An1Drawings, ::testing::ValuesIn(kDrawings),
                         [](const ::testing::TestParamInfo<Drawing>& info) {
                             std::string name = std::string(info.param.values) + "_" + std::to_string(info.param.code);
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
