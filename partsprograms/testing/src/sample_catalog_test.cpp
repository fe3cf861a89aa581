// The bundled sample catalog of a series (PARTTEST_CATALOG, samples/catalog/<series>.json): the
// catalog writer takes it, each family's record hands the parts program the family's main value
// set, and the record draws or builds every code the family's root serves. Every series lists
// this file among its test sources.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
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

// The sizes a text names, in order: its numbers, "460x400" two of them and "D50" one (a
// diameter). A word that holds a number ("GH2KT", "M10", "W4") names none, nor does a number
// written with a leading zero ("00", a code). Words are parted by blanks, commas, semicolons,
// slashes, brackets and hyphens.
std::vector<double> sizesOf(std::string_view text) {
    std::vector<double> sizes;
    auto number = [](std::string_view part, double& value) {
        if (part.empty() || (part.size() > 1 && part[0] == '0' && part[1] != '.')) return false;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() &&
               std::isdigit(static_cast<unsigned char>(part.front())) &&
               std::isdigit(static_cast<unsigned char>(part.back()));
    };
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find_first_of(" ,;/()-", at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end + 1;
        if (word.size() > 1 && word[0] == 'D') word.remove_prefix(1);
        std::vector<double> inWord;
        double value = 0;
        for (size_t from = 0; from <= word.size();) {
            const size_t x = std::min(word.find('x', from), word.size());
            if (!number(word.substr(from, x - from), value)) break;
            inWord.push_back(value);
            from = x + 1;
        }
        const size_t parts = static_cast<size_t>(std::count(word.begin(), word.end(), 'x')) + 1;
        if (!word.empty() && inWord.size() == parts) sizes.insert(sizes.end(), inWord.begin(), inWord.end());
    }
    return sizes;
}

const json* characteristicOf(const json& standard, const std::string& id) {
    for (const json& c : standard["characteristics"])
        if (c["id"] == id) return &c;
    return nullptr;
}

// The texts a record describes its part by: its order code, descriptions and short text.
bool describes(const json& standard, const std::string& id) {
    const json* c = characteristicOf(standard, id);
    const std::string prompt = c ? c->value("prompt", "") : "";
    return prompt == "Order code" || prompt == "Short text" || prompt.starts_with("Description ") ||
           prompt.starts_with("BOM text ");
}

// The value of a characteristic of the record: a column's number (or its text, where that is a
// number and no description, as the variant "8"), or a calculated sum of such values and numbers
// ("V14 + V58"); none for anything else.
std::optional<double> valueOf(const json& standard, const std::string& id, int depth = 0) {
    const json& columns = standard["columns"];
    const json& values = standard["records"][0]["values"];
    for (size_t k = 0; k < columns.size() && k < values.size(); ++k) {
        if (columns[k] != id) continue;
        if (values[k].is_number()) return values[k].get<double>();
        if (!values[k].is_string() || describes(standard, id)) return std::nullopt;
        const std::vector<double> sizes = sizesOf(values[k].get<std::string>());
        if (sizes.size() == 1) return sizes[0];
        return std::nullopt;
    }
    const json* c = characteristicOf(standard, id);
    if (!c || (*c)["kind"] != 2 || !c->contains("algorithms") || depth > 8) return std::nullopt;
    const std::string sum = (*c)["algorithms"][0][0].value("then", "");
    double total = 0, sign = 1;
    size_t at = 0;
    while (at < sum.size()) {
        const size_t end = std::min(sum.find_first_of("+-", at), sum.size());
        std::string term(sum.substr(at, end - at));
        term.erase(0, term.find_first_not_of(' '));
        term.erase(term.find_last_not_of(' ') + 1);
        double number = 0;
        const auto [stop, error] = std::from_chars(term.data(), term.data() + term.size(), number);
        const std::optional<double> v = error == std::errc() && stop == term.data() + term.size()
                                            ? std::optional<double>(number)
                                            : valueOf(standard, term, depth + 1);
        if (!v) return std::nullopt;
        total += sign * *v;
        if (end < sum.size()) sign = sum[end] == '+' ? 1 : -1;
        at = end + 1;
    }
    return total;
}

// The sizes the designation a user picks names, in order: the value of each characteristic its
// formula writes as text(...).
std::vector<double> designationSizes(const json& standard, std::string* why) {
    const json* c = characteristicOf(standard, standard.value("designation", ""));
    const std::string formula = c && c->contains("algorithms") ? (*c)["algorithms"][0][0].value("then", "") : "";
    std::vector<double> sizes;
    for (size_t at = formula.find("text("); at != std::string::npos; at = formula.find("text(", at + 1)) {
        const size_t end = formula.find(')', at);
        const std::string id = formula.substr(at + 5, end - at - 5);
        if (std::optional<double> v = valueOf(standard, id)) {
            sizes.push_back(*v);
        } else {
            *why = "the designation names " + id + ", which is no number of the record";
            return {};
        }
    }
    return sizes;
}

std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

std::string listed(const std::vector<double>& sizes) {
    std::string text;
    for (double v : sizes) text += (text.empty() ? "" : " ") + shown(v);
    return "(" + text + ")";
}

// What is wrong with the texts a record describes its part by ("" nothing): a size its order code,
// descriptions or short text name that is none of the record's values, calculated ones included
// (the numbers of the family's own name, as the variant 1 in "TVL-SD8-1-50", aside), or a
// designation that does not name the sizes its description 2 names, the text every view's
// information entity carries.
std::string descriptionFault(const json& standard) {
    const std::string family = familyOf(standard);
    const std::vector<double> ownName = sizesOf(std::regex_replace(family, std::regex("[A-Z]+"), " "));
    std::string why;
    std::vector<double> designation = designationSizes(standard, &why);
    if (!why.empty()) return why;
    const json& columns = standard["columns"];
    const json& values = standard["records"][0]["values"];
    for (size_t k = 0; k < columns.size() && k < values.size(); ++k) {
        if (!values[k].is_string() || !describes(standard, columns[k])) continue;
        const std::string prompt = characteristicOf(standard, columns[k])->value("prompt", "");
        const std::string text = values[k];
        const std::vector<double> sizes = sizesOf(text);
        for (double size : sizes) {
            const json& all = standard["characteristics"];
            const bool value = std::any_of(all.begin(), all.end(), [&](const json& c) {
                std::optional<double> v = valueOf(standard, c["id"]);
                return v && *v == size;
            });
            if (!value && std::find(ownName.begin(), ownName.end(), size) == ownName.end())
                return columns[k].get<std::string>() + " \"" + text + "\" names " + shown(size) +
                       ", which is none of the record's values";
        }
        if ((prompt == "Description 2" || prompt == "BOM text 3") && sizes != designation)
            return columns[k].get<std::string>() + " \"" + text + "\" names the sizes " + listed(sizes) +
                   ", the designation " + listed(designation);
    }
    return "";
}

TEST(SampleCatalog, EachRecordsTextsNameItsSizes) {
    for (const auto& standard : catalog().value("standards", json::array())) {
        SCOPED_TRACE(familyOf(standard));
        EXPECT_EQ(descriptionFault(standard), "");
    }
}

// A record of a family with a designation of V15 by the calculated L and its texts; `changes`
// replaces some of them.
json describedRecord(const json& changes) {
    json s = json::parse(R"json({
        "characteristics": [
            {"id": "BEZ", "kind": 2, "type": 3, "algorithms": [[{"then": "concat('IVXXGH1KT2 ', text(V15), concat('x', text(L), ''))"}]]},
            {"id": "L", "kind": 2, "type": 2, "algorithms": [[{"then": "V14 + V58 - 10"}]]},
            {"id": "V14", "kind": 1, "type": 2}, {"id": "V15", "kind": 1, "type": 2}, {"id": "V58", "kind": 1, "type": 2},
            {"id": "VAR", "prompt": "Variant", "kind": 1, "type": 3},
            {"id": "ORD", "prompt": "Order code", "kind": 1, "type": 3},
            {"id": "BT3", "prompt": "BOM text 3", "kind": 1, "type": 3},
            {"id": "BT4", "prompt": "BOM text 4", "kind": 1, "type": 3}],
        "columns": ["V14", "V15", "V58", "VAR", "ORD", "BT3", "BT4"],
        "records": [{"key": 1, "values": [400, 240, 50, "8", "TVL-GH1-2-400-8", "IVXXGH1KT2 240x440", "Bore D50, M10 screws, code 00"]}],
        "designation": "BEZ",
        "outputLists": [{"name": "IVXXGH1KT2", "elements": ["V14", "V15", "V58", "VAR", "ORD", "BT3", "BT4"]}]})json");
    for (const auto& [column, value] : changes.items()) {
        const json& columns = s["columns"];
        const size_t k = static_cast<size_t>(std::find(columns.begin(), columns.end(), column) - columns.begin());
        s["records"][0]["values"][k] = value;
    }
    return s;
}

TEST(SampleCatalog, TextsWhoseSizesAreNotTheRecordsAreFound) {
    const struct {
        const char* what;
        json changes;
        std::string fault;
    } cases[] = {
        {"sizes of the record; words, codes and the family's digits hold none", json::object(), ""},
        {"a description's size no value",
         {{"BT4", "Bore D60"}},
         "BT4 \"Bore D60\" names 60, which is none of the record's values"},
        {"the order code's",
         {{"ORD", "TVL-GH1-160"}},
         "ORD \"TVL-GH1-160\" names 160, which is none of the record's values"},
        {"description 2 names a value the designation does not",
         {{"BT3", "IVXXGH1KT2 240x400"}},
         "BT3 \"IVXXGH1KT2 240x400\" names the sizes (240 400), the designation (240 440)"},
        {"description 2 names one size of two",
         {{"BT3", "IVXXGH1KT2 240"}},
         "BT3 \"IVXXGH1KT2 240\" names the sizes (240), the designation (240 440)"},
    };
    for (const auto& c : cases) EXPECT_EQ(descriptionFault(describedRecord(c.changes)), c.fault) << c.what;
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
    if (std::string lost = parttest::lostSolids(j); !lost.empty()) return lost;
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

// A model whose STEP file leaves solids out is a fault of the record, whatever else the run gave.
TEST(SampleCatalog, ModelsThatLeaveSolidsOutAreFound) {
    const struct {
        const char* counts;
        std::string fault;
    } cases[] = {
        {"", ""},
        {R"(, "step_flat_solids": 1)", "the STEP file leaves out 1 flat and 0 empty solids"},
        {R"(, "step_empty_solids": 2)", "the STEP file leaves out 0 flat and 2 empty solids"},
    };
    for (const auto& c : cases) {
        parttest::Result r;
        r.completed = true;
        r.report = json::parse(std::string(R"({"status": 0, "messages": [], "step": "P-11.stp", "step_solids": 3,)") +
                               R"("model": {"solids": [{}, {}, {}, {}, {}]})" + c.counts + "}");
        EXPECT_EQ(fault(r), c.fault) << c.counts;
    }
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
