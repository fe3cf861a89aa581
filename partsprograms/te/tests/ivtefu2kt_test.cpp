// IVTEFU2KT through the real part call: every view code with its status and records, and every
// 2D view written as DXF, audited by ezdxf and measured against the extents of its values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "meru/fs.h"
#include "meru/testing/support.h"
#include "partrun/part_runner.h"
#include "te_run.h"

namespace {

struct CodeRow {
    int code;
    int status;
    int infoEntities;  // information entities written (for a refused view: before it refuses)
    double infoY;      // where the information entity lies: the axis height (160) or the rib end (330) below
                       // P, or at P for a view without offset
};

// 11 and 13 build the models; views 2 to 6 draw; view 7 and a mode other than 1 or 3 are refused.
const CodeRow kCodes[] = {
    {11, 0, 0, 0},    {13, 0, 0, 0},    {21, 0, 1, -160}, {23, 0, 1, -160}, {31, 0, 1, -330}, {33, 0, 1, -330},
    {41, 0, 1, -160}, {43, 0, 1, -160}, {51, 0, 1, -160}, {53, 0, 1, -160}, {61, 0, 1, -330}, {63, 0, 1, -330},
    {71, 3, 1, -160}, {81, 3, 1, 0},    {22, 3, 0, 0},    {20, 3, 0, 0},    {14, 3, 0, 0},
};

partrun::RunRequest request(int code, const std::filesystem::path& out) {
    partrun::RunRequest run;
    run.library = TE_TIVREND;
    run.family = "IVTEFU2KT";
    run.code = code;
    run.values = std::string(TE_DATA) + "/IVTEFU2KT.values";
    run.out = out;
    return run;
}

class Ivtefu2ktCodes : public ::testing::TestWithParam<CodeRow> {
protected:
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("fu2");
};

TEST_P(Ivtefu2ktCodes, GivesItsStatusWithoutMessages) {
    const CodeRow& row = GetParam();
    auto r = partrun::runPart(request(row.code, folder->path()), TE_PARTRUN);
    ASSERT_TRUE(r.completed) << r.failure;
    auto j = nlohmann::json::parse(r.report);
    EXPECT_EQ(j["status"], row.status);
    EXPECT_EQ(j["messages"], "");
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    const auto& written = tetest::writtenBy(j);
    EXPECT_EQ(tetest::countOf(written, "INFO"), row.infoEntities);
    if (row.status != 0) tetest::expectRefusedRecords(j);
    if (row.infoEntities == 1) {
        ASSERT_EQ(written["info"].size(), 1u);
        const auto& i = written["info"][0];
        EXPECT_EQ(i["point"], nlohmann::json::array({0.0, row.infoY}));
        EXPECT_EQ(i["texts"], nlohmann::json::array({"TVLIVTEFU2KT 160", "H:Tivrend Ivelt GmbH", "A:IVTEFU2KT 160"}));
        EXPECT_EQ(i["entries"][0]["text"], "Foot-mounted gear unit [TVL-FU2-160]|Axis height 160|96 kg");
        EXPECT_EQ(i["params"][0]["value"], "96");
    }
    if (row.status == 0 && row.code / 10 != 1) {
        EXPECT_GT(j["entities"].size(), 1u);
    }
}

void PrintTo(const CodeRow& row, std::ostream* os) { *os << "code " << row.code << " status " << row.status; }

INSTANTIATE_TEST_SUITE_P(Codes, Ivtefu2ktCodes, ::testing::ValuesIn(kCodes),
                         [](const auto& info) { return "code_" + std::to_string(info.param.code); });

struct ViewRow {
    int code;
    double xmin, ymin, xmax, ymax;
    std::vector<double> lineEnds;  // x y pairs where a drawn line must end
};

// Extents of the value set: views 2, 3 and 6 run from the axis's centre line (250 -/+ 262.5) and
// reach the housing top (150), the feet's underside with the hole centre lines (160 + 3.75) or
// the feet's width (170); the end views span the feet (170) and the vertical centre line through
// (0, -5) of half-length 1.05 x 155. The plan views taper the feet over the whole length
// (170 - 500 sin 2 degrees = 152.55 at the shoulder), the models over the front face's distance.
const std::vector<double> kTaperEnds{100, 152.55, 100, -152.55};
const ViewRow kViews[] = {
    {21, -12.5, -163.75, 512.5, 150, {}},         {31, -12.5, -170, 512.5, 170, kTaperEnds},
    {61, -12.5, -170, 512.5, 170, kTaperEnds},    {41, -170, -167.75, 170, 157.75, {}},
    {51, -170, -167.75, 170, 157.75, {}},
};

class Ivtefu2ktViews : public ::testing::TestWithParam<ViewRow> {
protected:
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("fu2dxf");
};

TEST_P(Ivtefu2ktViews, DxfPassesTheAuditWithTheExtentsOfItsValues) {
    const ViewRow& row = GetParam();
    auto run = request(row.code, folder->path());
    run.png = true;
    auto r = partrun::runPart(run, TE_PARTRUN);
    ASSERT_TRUE(r.completed) << r.failure;
    auto j = nlohmann::json::parse(r.report);
    ASSERT_EQ(j["status"], 0);
    ASSERT_TRUE(j.contains("dxf")) << r.report;
    EXPECT_TRUE(std::filesystem::exists(folder->path() / j["png"].get<std::string>())) << r.report;
    auto dxf = folder->path() / j["dxf"].get<std::string>();
    std::vector<std::string> args{std::string(TE_SOURCE) + "/ivtefu2kt_dxf_check.py", dxf.string()};
    for (double v : {row.xmin, row.ymin, row.xmax, row.ymax}) args.push_back(std::to_string(v));
    for (double v : row.lineEnds) args.push_back(std::to_string(v));
    MERU_EXPECT_PYTHON_OK(args);
}

void PrintTo(const ViewRow& row, std::ostream* os) { *os << "code " << row.code; }

INSTANTIATE_TEST_SUITE_P(Views, Ivtefu2ktViews, ::testing::ValuesIn(kViews),
                         [](const auto& info) { return "code_" + std::to_string(info.param.code); });

}  // namespace
