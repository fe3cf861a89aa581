// Every view code of each TE family through the real part call: the status, no message of the 2D
// interface, no kernel message box, and the records the root writes. Each drawing passes ezdxf's
// audit; drawings and pictures stay in the test output folder ("te") for review.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "meru/fs.h"
#include "meru/testing/support.h"
#include "partrun/part_runner.h"
#include "te_run.h"

namespace {

struct Row {
    const char* family;
    const char* values;  // value file in the data folder
    int code;
    int status;
    int infoEntities;  // information entities the root writes (for a refused view: before it refuses)
};

// Codes that a family serves give 0; a refused mode or a view the family does not serve gives 3.
const Row kRows[] = {
    {"IVTEW1KT", "IVTEW1KT", 11, 0, 0}, {"IVTEW1KT", "IVTEW1KT", 13, 0, 0},
    {"IVTEW1KT", "IVTEW1KT", 21, 0, 1}, {"IVTEW1KT", "IVTEW1KT", 23, 0, 1},
    {"IVTEW1KT", "IVTEW1KT", 31, 0, 1}, {"IVTEW1KT", "IVTEW1KT", 33, 0, 1},
    {"IVTEW1KT", "IVTEW1KT", 41, 0, 1}, {"IVTEW1KT", "IVTEW1KT", 43, 0, 1},
    {"IVTEW1KT", "IVTEW1KT", 51, 0, 1}, {"IVTEW1KT", "IVTEW1KT", 53, 0, 1},
    {"IVTEW1KT", "IVTEW1KT", 61, 0, 1}, {"IVTEW1KT", "IVTEW1KT", 63, 0, 1},
    {"IVTEW1KT", "IVTEW1KT", 71, 0, 1}, {"IVTEW1KT", "IVTEW1KT", 73, 0, 1},
    // Without key: the plain side and end views, the simplified model without key.
    {"IVTEW1KT", "IVTEW1KT-nokey", 21, 0, 1}, {"IVTEW1KT", "IVTEW1KT-nokey", 31, 0, 1},
    {"IVTEW1KT", "IVTEW1KT-nokey", 41, 0, 1}, {"IVTEW1KT", "IVTEW1KT-nokey", 51, 0, 1},
    {"IVTEW1KT", "IVTEW1KT-nokey", 61, 0, 1}, {"IVTEW1KT", "IVTEW1KT-nokey", 71, 0, 1},
    {"IVTEW1KT", "IVTEW1KT-nokey", 11, 0, 0}, {"IVTEW1KT", "IVTEW1KT-nokey", 13, 0, 0},
    {"IVTEW1KT", "IVTEW1KT", 22, 3, 0}, {"IVTEW1KT", "IVTEW1KT", 20, 3, 0},
    {"IVTEW1KT", "IVTEW1KT", 14, 3, 0}, {"IVTEW1KT", "IVTEW1KT", 81, 3, 1},
};

class TeFamilies : public ::testing::TestWithParam<Row> {};

// The audit of the drawing by ezdxf finds no error.
void expectAuditClean(const std::string& dxf) {
    auto r = meru::testing::runPython({std::string(TE_SOURCE) + "/dxf_facts.py", dxf});
    ASSERT_TRUE(r.status.exitedWith(0)) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)[dxf]["audit_errors"], 0) << dxf;
}

TEST_P(TeFamilies, ViewCodeGivesItsStatusWithoutMessages) {
    const Row& row = GetParam();
    partrun::RunRequest run;
    run.library = TE_TIVREND;
    run.family = row.family;
    run.code = row.code;
    run.values = std::string(TE_DATA) + "/" + row.values + ".values";
    run.out = meru::testing::outputDir("te") / row.family / row.values;
    run.png = true;
    auto r = partrun::runPart(run, TE_PARTRUN);
    ASSERT_TRUE(r.completed) << r.failure;
    auto j = nlohmann::json::parse(r.report);
    EXPECT_EQ(j["status"], row.status);
    EXPECT_EQ(j["messages"], "");
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    EXPECT_EQ(tetest::countOf(tetest::writtenBy(j), "INFO"), row.infoEntities);
    if (row.status != 0) tetest::expectRefusedRecords(j);
    if (row.status == 0 && row.code / 10 != 1) {
        EXPECT_GT(j["entities"].size(), 1u);
        ASSERT_TRUE(j.contains("dxf"));
        expectAuditClean((run.out / j["dxf"].get<std::string>()).string());
        EXPECT_TRUE(j.contains("png")) << j["png_error"];
    }
    if (row.status == 0 && row.code / 10 == 1) {
        EXPECT_FALSE(j["model"]["solids"].empty());
        EXPECT_EQ(j["model"]["bom_points"].size(), 1u);
        EXPECT_TRUE(j.contains("step"));
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, TeFamilies, ::testing::ValuesIn(kRows), tetest::rowName<Row>);

}  // namespace
