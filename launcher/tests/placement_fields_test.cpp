/*
 * Checks the number and label texts of the placement dialog. Single values go out through
 * formatPlacementValue and come back through parsePlacementValue; a whole Placement then makes the
 * round trip through its six texts. The last test loads a text file into InterfaceTexts and checks
 * which slot each label lands in.
 */
#include "launcher/placement_fields.h"

#include <gtest/gtest.h>

#include <fstream>

#include "meru/fs.h"

namespace meru::launcher {
namespace {

TEST(PlacementFields, FormatsWidthEightTwoDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // Eight is a minimum width, not a limit: 123456.789 rounds to the nine characters 123456.79
    // and 1e9 takes thirteen, so no digits are cut off.
    const Case cases[] = {
        {0.0, "    0.00"},   {12.5, "   12.50"},        {-3.14159, "   -3.14"}, {1.005e2, "  100.50"},
        {-90.0, "  -90.00"}, {123456.789, "123456.79"}, {1e9, "1000000000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatPlacementValue(c.value), c.text) << c.value;
}

TEST(PlacementFields, ParsesDecimalPrefixAndNeverFails) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot continue a decimal number: "12,5" gives 12
    // and "0x10" the 0 before the x. The words inf and nan and the overflowing 1e999 give 0.
    const Case cases[] = {
        {"    0.00", 0.0}, {"12,5", 12.0}, {"  -7.25mm", -7.25}, {"+3", 3.0},      {".5", 0.5},  {"1e2", 100.0},
        {"", 0.0},         {"   ", 0.0},   {"abc", 0.0},         {"-", 0.0},       {"inf", 0.0}, {"nan", 0.0},
        {"0x10", 0.0},     {"1e999", 0.0}, {"\t45", 45.0},       {"90 deg", 90.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(parsePlacementValue(c.text), c.value) << c.text;
}

TEST(PlacementFields, FieldsRoundTripInDialogOrder) {
    Placement p;
    p.offset = {1.0, -2.5, 300.0};
    p.rotation = {0.0, 90.0, -45.25};
    const PlacementFields f = placementToFields(p);
    EXPECT_EQ(f, (PlacementFields{"    1.00", "   -2.50", "  300.00", "    0.00", "   90.00", "  -45.25"}));
    const Placement back = placementFromFields(f);
    EXPECT_EQ(back.offset, p.offset);
    EXPECT_EQ(back.rotation, p.rotation);
    for (const auto& text : placementToFields(Placement{})) EXPECT_EQ(text, "    0.00");
}

TEST(PlacementFields, LabelsComeFromTheTextTableAndMissingOnesAreEmpty) {
    auto run = meru::fs::RunFolder::create("launcher");
    ASSERT_TRUE(run);
    const auto file = run->path() / "HTTXTDLE.KVX";
    // Texts 2 and 8 (the two buttons) are missing.
    std::ofstream(file, std::ios::binary)
        << "9,Placement\r\n10,Offset\r\n19,Rotation\r\n23,About X\r\n24,About Y\r\n25,About Z\r\n";
    InterfaceTexts texts;
    ASSERT_EQ(texts.load(file), kOk);
    // Slots 1 and 2 belong to texts 2 and 8; they stay as empty strings so that the later labels
    // keep their positions.
    EXPECT_EQ(placementLabels(texts),
              (PlacementLabels{"Placement", "", "", "Offset", "Rotation", "About X", "About Y", "About Z"}));
}

}  // namespace
}  // namespace meru::launcher
