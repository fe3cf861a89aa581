// The TE root procedure on a family of the tests whose records lie off the axis (ROOTDX of the
// test parts library): the 3D BOM point takes the family's whole offset, the 2D information
// entity the view's offset, and every request opens the family's 2D set.
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace {

using nlohmann::json;

parttest::Series testParts() {
    parttest::Series s = parttest::thisSeries();
    s.library = TEST_PARTS_LIBRARY;
    return s;
}

const parttest::Table kTable("ROOTDX",
                             {
                                 {.values = "ROOTDX", .code = 11},
                                 {.values = "ROOTDX", .code = 13},
                                 {.values = "ROOTDX", .code = 21},
                                 {.values = "ROOTDX", .code = 31},
                                 {.values = "ROOTDX", .code = 51},
                                 {.values = "ROOTDX", .code = 22},
                             },
                             testParts());

TEST(ROOTDX, BomPointTakesTheWholeOffset) {
    for (int code : {11, 13}) {
        const json& report = kTable.result("ROOTDX", code).report;
        ASSERT_EQ(report["status"], 0) << code;
        ASSERT_EQ(report["model"]["bom_points"].size(), 1u) << code;
        EXPECT_EQ(report["model"]["bom_points"][0]["point"], json::array({25.0, -40.0, 5.0})) << code;
    }
}

TEST(ROOTDX, InformationEntityTakesTheViewsOffset) {
    for (auto [code, y] : {std::pair{21, -25.0}, {31, -40.0}, {51, -25.0}}) {
        const json& report = kTable.result("ROOTDX", code).report;
        ASSERT_EQ(report["info"].size(), 1u) << code;
        EXPECT_EQ(report["info"][0]["point"], json::array({0.0, y})) << code;
    }
}

TEST(ROOTDX, EveryRequestOpensTheFamilysSet) {
    for (int code : {11, 21, 22})
        EXPECT_EQ(kTable.result("ROOTDX", code).report["sets"], json::array({"ROOTDX    "})) << code;
    EXPECT_EQ(kTable.result("ROOTDX", 22).report["status"], 3);
}

}  // namespace
