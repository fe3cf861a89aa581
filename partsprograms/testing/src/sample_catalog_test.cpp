// The bundled sample catalog of a series (PARTTEST_CATALOG, samples/catalog/<series>.json): the
// catalog writer takes it, each family's record hands the parts program the family's main value
// set, element by element, and that set draws or builds every code the family's root serves.
// Every series lists this file among its test sources.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "partrun/value_file.h"
#include "parttest/family_table.h"

namespace {

using nlohmann::json;

const std::filesystem::path kCatalog = PARTTEST_CATALOG;

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

TEST(SampleCatalog, CatalogWriterTakesIt) {
    auto folder = meru::fs::RunFolder::create("sample-catalog");
    ASSERT_TRUE(folder);
    auto r =
        meru::process::run(meru::testing::binDir() / "meru-catalogwriter",
                           {kCatalog.string(), (folder->path() / "SAMPLE.WDB").string()}, {}, std::chrono::minutes(1));
    EXPECT_TRUE(r.status.exitedWith(0)) << r.out << r.err;
    EXPECT_TRUE(std::filesystem::exists(folder->path() / "SAMPLE.WDB"));
}

// Output element k goes to V(11 + k) or T(11 + k) of the part request.
TEST(SampleCatalog, EachRecordIsTheFamilysMainValueSet) {
    json catalog = json::parse(meru::fs::readFile(kCatalog).value_or("{}"));
    ASSERT_FALSE(catalog["standards"].empty());
    for (const auto& standard : catalog["standards"]) {
        ASSERT_EQ(standard["outputLists"].size(), 1u);
        const json& list = standard["outputLists"][0];
        const std::string family = list["name"];
        SCOPED_TRACE(family);
        ASSERT_EQ(standard["records"].size(), 1u);
        const json& values = standard["records"][0]["values"];
        const auto& columns = standard["columns"];
        std::string error;
        auto text = meru::fs::readFile(parttest::valueFile(parttest::thisSeries(), family));
        ASSERT_TRUE(text);
        auto request = partrun::parseValues(*text, &error);
        ASSERT_TRUE(request) << error;
        for (size_t k = 0; k < list["elements"].size(); ++k) {
            const std::string id = list["elements"][k];
            auto column = std::find(columns.begin(), columns.end(), id);
            ASSERT_NE(column, columns.end()) << id;
            const json& value = values[static_cast<size_t>(column - columns.begin())];
            const int element = 11 + static_cast<int>(k);
            if (value.is_string()) {
                std::string t = request->texts.substr(static_cast<size_t>(element - 1) * partrun::kTextLength,
                                                      partrun::kTextLength);
                EXPECT_EQ(value.get<std::string>(), trimmed(t)) << "T(" << element << ")";
            } else {
                EXPECT_EQ(value.get<double>(), request->values[static_cast<size_t>(element - 1)])
                    << "V(" << element << ")";
            }
        }
    }
}

// Every family of the catalog in every view code (views 1 to 7, modes 1 to 4), on its main set: one
// table of all of them, so that one ezdxf and one OpenCASCADE process read every file.
std::vector<parttest::Row> everyCodeOfEveryRecord() {
    std::vector<parttest::Row> rows;
    json catalog = json::parse(meru::fs::readFile(kCatalog).value_or("{}"), nullptr, false);
    if (!catalog.is_object() || !catalog.contains("standards")) return rows;
    for (const auto& standard : catalog["standards"]) {
        const std::string family = standard["outputLists"][0]["name"];
        for (int view = 1; view <= 7; ++view)
            for (int mode = 1; mode <= 4; ++mode)
                rows.push_back({.values = family, .code = 10 * view + mode, .family = family});
    }
    return rows;
}

const parttest::Table& everyCode() {
    static const parttest::Table table("catalog", everyCodeOfEveryRecord());
    return table;
}

// A code the root serves is drawn or built as it should be: status 0, no 2D message, no kernel
// message box, no fault; a drawing with more than its information entity, no construction point
// left in it, and a clean ezdxf audit; a model whose every solid reaches the STEP file, none flat
// or empty, and reads valid and closed in OpenCASCADE. A code it does not serve leaves nothing.
void checkServedCode(const parttest::Result& r) {
    ASSERT_TRUE(r.completed) << r.failure;
    const json& j = r.report;
    const int status = j["status"];
    if (status == parttest::kNotServed) {
        EXPECT_TRUE(j["entities"].empty()) << "a request not served leaves nothing in the drawing";
        EXPECT_FALSE(j.contains("dxf") || j.contains("step"));
        return;
    }
    ASSERT_EQ(status, parttest::kServed) << r.err;
    EXPECT_TRUE(j["messages"].empty()) << j["messages"];
    EXPECT_EQ(j["kernel_message_boxes"], 0) << j["kernel_messages"];
    EXPECT_EQ(r.faults(), "");
    if (j.contains("dxf")) {
        ASSERT_TRUE(r.drawing.read()) << r.drawing.error();
        EXPECT_EQ(r.drawing.auditErrors(), 0) << "ezdxf's audit";
        EXPECT_EQ(r.drawing.auditFixes(), 0) << "ezdxf's audit";
        EXPECT_GT(r.count(""), r.count("INFO")) << "nothing drawn but the information entity";
        EXPECT_EQ(r.count("POINT"), 0) << "construction points drawn";
        return;
    }
    const json& solids = j["model"]["solids"];
    if (solids.empty()) return;  // view 1 of a part without a model: its BOM point alone
    ASSERT_TRUE(j.contains("step")) << "no STEP file written";
    // A mesh solid cut through reaches the file a piece a solid; none is left out as flat or empty.
    EXPECT_EQ(j.value("step_flat_solids", 0), 0) << "solids without volume";
    EXPECT_EQ(j.value("step_empty_solids", 0), 0) << "Boolean results with nothing left";
    EXPECT_GE(j.value("step_solids", 0), static_cast<int>(solids.size())) << "solids left out of the STEP file";
    if (!r.model) return;  // the OpenCASCADE checker is not built
    ASSERT_TRUE(r.model->read) << r.model->output;
    EXPECT_EQ(r.model->unclosedShells, 0) << r.model->output;
    EXPECT_EQ(r.model->solids.size(), j.value("step_solids", size_t{0})) << r.model->output;
    for (const parttest::SolidRead& s : r.model->solids) {
        EXPECT_TRUE(s.valid) << "not valid: the solid " << parttest::text(s.box);
        EXPECT_GT(s.volume, 0) << "inside out: the solid " << parttest::text(s.box);
    }
}

// Codes whose main set is still to be made to serve them, with why: each must still be refused,
// so that its line goes once the set is mended.
struct Pending {
    const char* family;
    int code;
    const char* why;
};
constexpr const char* kDetailedHousing =
    "the main set gives the detailed housing no tab angles (V(50), V(51)); with them its seat piece's "
    "shoulder V(69) meets the main block and one shell reaches the STEP file unclosed";
constexpr Pending kPending[] = {
    {"IVTAGH1KT1", 11, kDetailedHousing}, {"IVTAGH6KT1", 11, kDetailedHousing}, {"IVTAGH7KT1", 11, kDetailedHousing},
    {"IVTAGH8KT1", 11, kDetailedHousing}, {"IVTAGH1KT2", 11, kDetailedHousing}, {"IVTAGH7KT2", 11, kDetailedHousing},
    {"IVTAGH6KT2", 11, kDetailedHousing}, {"IVTAGH8KT2", 11, kDetailedHousing},
};

const Pending* pending(const parttest::Row& row) {
    for (const Pending& p : kPending)
        if (row.family == p.family && row.code == p.code) return &p;
    return nullptr;
}

TEST(SampleCatalog, EachRecordServesEveryCodeOfItsRoot) {
    const parttest::Table& table = everyCode();
    ASSERT_FALSE(table.rows().empty());
    std::map<std::string, int> served;
    for (size_t i = 0; i < table.rows().size(); ++i) {
        const parttest::Row& row = table.rows()[i];
        SCOPED_TRACE(row.family + " " + std::to_string(row.code) + ": outputs in " + table.result(i).out.string());
        if (const Pending* p = pending(row)) {
            EXPECT_EQ(table.result(i).report["status"], parttest::kRefused) << "mended? " << p->why;
            continue;
        }
        checkServedCode(table.result(i));
        served[row.family] += table.result(i).report["status"] == parttest::kServed;
    }
    for (const auto& [family, codes] : served) EXPECT_GT(codes, 0) << family << " serves no code";
}

}  // namespace
