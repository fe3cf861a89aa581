// The bundled sample catalog of a series (PARTTEST_CATALOG, samples/catalog/<series>.json): the
// catalog writer takes it, each family's record hands the parts program the family's main value
// set, and the record draws or builds every code the family's root serves. Every series lists
// this file among its test sources.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "partrun/value_file.h"
#include "parttest/family_table.h"

namespace sample_catalog_test {

using nlohmann::json;

const std::filesystem::path kCatalog = PARTTEST_CATALOG;

TEST(SampleCatalog, CatalogWriterTakesIt) {
    auto folder = meru::fs::RunFolder::create("sample-catalog");
    ASSERT_TRUE(folder);
    auto r =
        meru::process::run(meru::testing::binDir() / "meru-catalogwriter",
                           {kCatalog.string(), (folder->path() / "SAMPLE.WDB").string()}, {}, std::chrono::minutes(1));
    EXPECT_TRUE(r.status.exitedWith(0)) << r.out << r.err;
    EXPECT_TRUE(std::filesystem::exists(folder->path() / "SAMPLE.WDB"));
}

const json& catalog() {
    static const json parsed = json::parse(meru::fs::readFile(kCatalog).value_or("{}"), nullptr, false);
    return parsed;
}

std::string familyOf(const json& standard) { return standard["outputLists"][0]["name"]; }

// The value lines of a record as the viewer hands them to the parts program: output element k goes
// to V(11 + k) or T(11 + k), and texts 1 and 3 are those of its installation state 1 and full
// representation ("Z1", "S"), under which every family draws.
std::string recordValues(const json& standard) {
    const json& columns = standard["columns"];
    const json& elements = standard["outputLists"][0]["elements"];
    const json& values = standard["records"][0]["values"];
    std::string text = "T(1) = \"Z1\"\nT(3) = \"S\"\n";
    for (size_t k = 0; k < elements.size(); ++k) {
        size_t column = 0;
        while (column < columns.size() && columns[column] != elements[k]) ++column;
        const json& value = column < values.size() ? values[column] : json();
        const std::string element = std::to_string(11 + k);
        if (value.is_string()) {
            text += "T(" + element + ") = \"" + value.get<std::string>() + "\"\n";
        } else {
            char number[32];
            std::snprintf(number, sizeof number, "%.17g", value.is_number() ? value.get<double>() : NAN);
            text += "V(" + element + ") = " + number + "\n";
        }
    }
    return text;
}

// The record is its family's main value file: the same request, value by value and text by
// text, but for the texts 1 and 3 that the viewer fills.
TEST(SampleCatalog, EachRecordIsTheFamilysMainValueSet) {
    ASSERT_TRUE(catalog().contains("standards"));
    ASSERT_FALSE(catalog()["standards"].empty());
    for (const auto& standard : catalog()["standards"]) {
        ASSERT_EQ(standard["outputLists"].size(), 1u);
        ASSERT_EQ(standard["records"].size(), 1u);
        const std::string family = familyOf(standard);
        SCOPED_TRACE(family);
        for (const json& element : standard["outputLists"][0]["elements"])
            EXPECT_NE(std::find(standard["columns"].begin(), standard["columns"].end(), element),
                      standard["columns"].end())
                << element << " is no column of the record";
        std::string error;
        auto record = partrun::parseValues(recordValues(standard), &error);
        ASSERT_TRUE(record) << error;
        auto text = meru::fs::readFile(parttest::valueFile(parttest::thisSeries(), family));
        ASSERT_TRUE(text);
        auto file = partrun::parseValues(*text, &error);
        ASSERT_TRUE(file) << error;
        for (size_t k = 0; k < record->values.size(); ++k)
            EXPECT_EQ(record->values[k], file->values[k]) << "V(" << k + 1 << "): the record's, the file's";
        for (int k = 1; k <= partrun::kRecordCount; ++k) {
            if (k == 1 || k == 3) continue;
            auto at = [k](const std::string& texts) {
                return texts.substr(static_cast<size_t>((k - 1) * partrun::kTextLength), partrun::kTextLength);
            };
            EXPECT_EQ(at(record->texts), at(file->texts)) << "T(" << k << "): the record's, the file's";
        }
    }
}

// Every view code a user may ask for: views 1 (the model) to 7, modes 1 to 4.
std::vector<int> viewCodes() {
    std::vector<int> codes;
    for (int view = 1; view <= 7; ++view)
        for (int mode = 1; mode <= 4; ++mode) codes.push_back(10 * view + mode);
    return codes;
}

// The family's own table runs its main set (the record's values) in the code and checks there
// more than this test would: the code drawn, or not served. A main set its table expects to be
// refused, or whose model it reads only through the kernel (mesh Booleans), runs here too.
bool familyTableChecks(const std::string& family, int code) {
    for (const parttest::Table* table : parttest::allTables())
        for (const parttest::Row& row : table->rows())
            if (table->family(row) == family && row.values == family && row.label.empty() && row.changes.empty() &&
                row.code == code && row.status != parttest::kRefused && !row.meshBooleans)
                return true;
    return false;
}

// Each record in the codes its family's table does not run on the main set: one table of the
// whole catalog, so that one ezdxf and one OpenCASCADE process read every file, whose rows of one
// family run in one child (most of them are codes the family does not serve, answered at once).
parttest::Series inTurn(parttest::Series series) {
    series.inTurn = true;
    return series;
}

const parttest::Table& catalogRuns() {
    static const parttest::Table table(
        "catalog",
        [] {
            std::vector<parttest::Row> rows;
            if (!catalog().contains("standards")) return rows;
            for (const auto& standard : catalog()["standards"]) {
                const std::string family = familyOf(standard), values = recordValues(standard);
                for (int code : viewCodes())
                    if (!familyTableChecks(family, code))
                        rows.push_back({.changes = values, .code = code, .family = family});
            }
            return rows;
        }(),
        inTurn(parttest::thisSeries()));
    return table;
}

// What is wrong with a run of a record ("" nothing): a code the root serves is drawn (status 0, no
// error of the 2D interface, a DXF with a clean ezdxf audit and curves of finite extents) or built
// (status 0, the solids OpenCASCADE reads valid, as many as the runner wrote into the STEP file,
// none flat or empty); a code it does not serve gives status 3.
std::string fault(const parttest::Result& r) {
    if (!r.completed) return r.failure;
    const json& j = r.report;
    const int status = j["status"];
    if (status == parttest::kNotServed) return "";
    if (status != parttest::kServed) return "status " + std::to_string(status) + ": " + r.faults();
    if (j.contains("failure")) return j["failure"];
    for (const json& m : j["messages"])
        if (m["level"].get<int>() >= 2) return "2D error " + m["text"].get<std::string>();
    if (j.contains("dxf")) {
        if (!r.drawing.read()) return "ezdxf: " + r.drawing.error();
        if (r.drawing.auditErrors() != 0 || r.drawing.auditFixes() != 0) return "ezdxf's audit is not clean";
        const parttest::Extents e = r.drawing.extents();
        for (double c : e)
            if (!std::isfinite(c)) return "coordinates that are not finite";
        return e[0] <= e[2] ? "" : "no curve besides the information entity";
    }
    if (!j.contains("step")) return j["model"]["solids"].empty() ? "" : "solids built but no STEP file written";
    if (!r.model) return "";  // the OpenCASCADE checker is not built
    if (!r.model->read) return "OpenCASCADE cannot read the STEP file";
    if (r.model->solids.size() != j.value("step_solids", size_t{0}))
        return std::to_string(r.model->solids.size()) + " solids in the STEP file, the runner wrote " +
               std::to_string(j.value("step_solids", 0));
    int invalid = 0;
    for (const parttest::SolidRead& s : r.model->solids) invalid += !s.valid;
    if (invalid) return std::to_string(invalid) + " solids not valid";
    return "";
}

// Codes of a record known to fail, with why (PARTTEST_CATALOG_KNOWN_FAULTS: "<FAMILY> <code> # why" a
// line): each must still fail, so that its line goes once it is mended.
std::map<std::pair<std::string, int>, std::string> knownFaults() {
    std::map<std::pair<std::string, int>, std::string> known;
    std::istringstream lines(meru::fs::readFile(PARTTEST_CATALOG_KNOWN_FAULTS).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const size_t hash = line.find('#');
        std::istringstream fields(line.substr(0, hash));
        std::string family;
        int code = 0;
        if (fields >> family >> code) known[{family, code}] = hash == std::string::npos ? "" : line.substr(hash + 1);
    }
    return known;
}

TEST(SampleCatalog, EachRecordDrawsEveryCodeOfItsRoot) {
    const parttest::Table& table = catalogRuns();
    const auto known = knownFaults();
    for (const auto& standard : catalog().value("standards", json::array())) {
        for (const auto& [key, why] : known) {
            if (key.first != familyOf(standard)) continue;
            EXPECT_TRUE(
                std::any_of(table.rows().begin(), table.rows().end(),
                            [&](const parttest::Row& r) { return r.family == key.first && r.code == key.second; }))
                << key.first << " " << key.second << " is known to fail, but its family's table checks it:" << why;
        }
    }
    for (size_t i = 0; i < table.rows().size(); ++i) {
        const parttest::Row& row = table.rows()[i];
        const std::string family = table.family(row);
        SCOPED_TRACE(family + " " + std::to_string(row.code) + ": outputs in " + table.result(i).out.string());
        const std::string why = fault(table.result(i));
        if (auto k = known.find({family, row.code}); k != known.end()) {
            EXPECT_NE(k->second.find_first_not_of(' '), std::string::npos) << "a known fault without its reason";
            EXPECT_NE(why, "") << "mended? take its line out of the known faults:" << k->second;
        } else {
            EXPECT_EQ(why, "");
        }
    }
}

}  // namespace sample_catalog_test
