#include <gtest/gtest.h>

#include "partrun/value_file.h"

namespace {

TEST(ValueFile, ReadsValuesTextsAndReasons) {
    std::string error;
    auto r = partrun::parseValues(
        "# shaft\n"
        "\n"
        "V(11) = 40      # d1, shaft diameter\n"
        "  V(12)=-1.5e2\r\n"
        "T(11) = \"TVL 60 # x\"  # order code with a blank\n"
        "V(4) = 2\n",
        &error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->values[10], 40.0);
    EXPECT_EQ(r->values[11], -150.0);
    EXPECT_EQ(r->values[3], 2.0);
    EXPECT_EQ(r->texts.substr(10 * 80, 80), "TVL 60 # x" + std::string(70, ' '));
    EXPECT_EQ(r->texts.size(), 311u * 80u);
}

TEST(ValueFile, ScaleIsOneWithoutValues) {
    auto r = partrun::parseValues("", nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->values[3], 1.0);
    EXPECT_EQ(r->texts, std::string(311 * 80, ' '));
}

TEST(ValueFile, RefusesBadLinesNamingThem) {
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"V(11) = 40\nV(12) = abc\n", "line 2: not a finite number"},
        {"V(11) =\n", "line 1: not a finite number"},
        {"V(11) = 1e999\n", "line 1: not a finite number"},
        {"V(11) = nan\n", "line 1: not a finite number"},
        {"V(11) = 4 0\n", "line 1: not a finite number"},
        {"V(0) = 1\n", "line 1: index outside 1 to 311"},
        {"V(312) = 1\n", "line 1: index outside 1 to 311"},
        {"V(-1) = 1\n", "line 1: expected V(k) = number or T(k) = \"text\""},
        {"V(99999) = 1\n", "line 1: expected V(k) = number or T(k) = \"text\""},
        {"W(1) = 1\n", "line 1: expected V(k) = number or T(k) = \"text\""},
        {"V(1) 1\n", "line 1: expected V(k) = number or T(k) = \"text\""},
        {"T(1) = abc\n", "line 1: expected V(k) = number or T(k) = \"text\""},
        {"T(1) = \"abc\n", "line 1: expected V(k) = number or T(k) = \"text\""},
        {"T(1) = \"a\" b\n", "line 1: expected V(k) = number or T(k) = \"text\""},
        {"T(1) = \"" + std::string(81, 'x') + "\"\n", "line 1: text longer than 80 characters"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(partrun::parseValues(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
