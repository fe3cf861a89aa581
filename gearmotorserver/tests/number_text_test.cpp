#include "number_text.h"

#include <clocale>
#include <gtest/gtest.h>
#include <locale>

#include "comma_locale.h"

namespace number_text_test {

using ivelt::NumberStyle;
using ivelt::numberText;

struct Case {
    double value;
    const char* padded;   // 2D form
    const char* general;  // 3D form
};

// Rounded to 15 significant digits, "." as separator, no trailing zeros; the 2D form puts a blank
// before values that are not negative and no 0 before the point.
const Case kCases[] = {
    {0, " 0", "0"},
    {-0.0, " 0", "0"},
    {0.5, " .5", "0.5"},
    {-0.25, "-.25", "-0.25"},
    {90, " 90", "90"},
    {-12.5, "-12.5", "-12.5"},
    {120, " 120", "120"},
    {1e15, " 1E+15", "1E+15"},
    {999999999999999, " 999999999999999", "999999999999999"},
    {1.0 / 3, " .333333333333333", "0.333333333333333"},
    {2.0 / 3, " .666666666666667", "0.666666666666667"},
    {123456789.123456789, " 123456789.123457", "123456789.123457"},
    {-0.1, "-.1", "-0.1"},
    {0.001, " .001", "0.001"},
    {1.5e-20, " 1.5E-20", "1.5E-20"},
    {-2.5e300, "-2.5E+300", "-2.5E+300"},
    {0.10000000149011612, " .100000001490116", "0.100000001490116"},
};

TEST(NumberText, TableOfValues) {
    for (const Case& c : kCases) {
        EXPECT_EQ(numberText(c.value, NumberStyle::Padded), c.padded) << c.value;
        EXPECT_EQ(numberText(c.value, NumberStyle::General), c.general) << c.value;
    }
}

// A decimal comma in the C or the C++ locale changes nothing.
class CommaPunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
};

TEST(NumberText, IndependentOfTheLocale) {
    std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    ASSERT_TRUE(ivelt::testing::setCommaLocale(LC_NUMERIC));
    EXPECT_EQ(numberText(-12.5, NumberStyle::Padded), "-12.5");
    EXPECT_EQ(numberText(0.5, NumberStyle::General), "0.5");
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(saved);
}

}  // namespace number_text_test
