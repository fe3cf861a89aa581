// The bundled sample catalog of a series (PARTTEST_CATALOG, samples/catalog/<series>.json): the
// catalog writer takes it, and each family's record hands the parts program the family's main
// value set, element by element. Every series lists this file among its test sources.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "partrun/value_file.h"
#include "parttest/family_table.h"

namespace sample_catalog_test {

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

}  // namespace sample_catalog_test
