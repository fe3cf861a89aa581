// Fixed-width texts: moves, fills, comparisons, trimmed length and left adjustment.
#include <gtest/gtest.h>

#include <string>

#include "tivrend/checked.h"
#include "tivrend/text.h"

namespace {

using namespace tivrend;

int32_t len(const std::string& s) { return static_cast<int32_t>(s.size()); }

TEST(Text, MovePadsOrCuts) {
    struct Case {
        std::string src;
        int32_t dstLen;
        std::string expected;
    } cases[] = {
        {"M12", 6, "M12   "}, {"DIN 933", 3, "DIN"}, {"ABC", 3, "ABC"}, {"", 4, "    "}, {"XY  ", 2, "XY"},
    };
    for (const auto& c : cases) {
        std::string dst(static_cast<size_t>(c.dstLen), '#');
        TextMove(dst.data(), c.dstLen, c.src.data(), len(c.src));
        EXPECT_EQ(dst, c.expected) << '"' << c.src << "\" into " << c.dstLen;
    }
}

TEST(Text, MoveWithinOneText) {
    std::string s = "ABCDEF";
    TextMove(s.data() + 2, 4, s.data(), 4);  // overlapping, forward
    EXPECT_EQ(s, "ABABCD");
    TextMove(s.data(), 3, s.data() + 3, 3);
    EXPECT_EQ(s, "BCDBCD");
}

TEST(Text, NegativeLengthsMoveNothing) {
    std::string s = "KEEP";
    TextMove(s.data(), -1, "X", 1);
    TextFill(s.data(), -3);
    EXPECT_EQ(s, "KEEP");
    TextMove(s.data(), 4, "X", -2);
    EXPECT_EQ(s, "    ");
}

TEST(Text, ComparisonIgnoresTrailingBlanks) {
    struct Case {
        std::string a, b;
        int sign;
    } cases[] = {
        {"Z1", "Z1      ", 0}, {"Z1 ", "Z1", 0}, {"", "   ", 0},
        {"Z1", "Z2", -1},      {"Z1A", "Z1", 1},  // 'A' against the padding blank
        {"Z1", "Z1\t", 1},                        // a tab sorts below the padding blank
        {" Z1", "Z1", -1},                        // leading blanks count
        {"\xE4", "z", 1},                         // bytes compare unsigned
    };
    for (const auto& c : cases) {
        int r = TextCompare(c.a.data(), len(c.a), c.b.data(), len(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << '"' << c.a << "\" vs \"" << c.b << '"';
        EXPECT_EQ(TextEqual(c.a.data(), len(c.a), c.b.data(), len(c.b)), c.sign == 0);
    }
}

TEST(Text, TrimmedLengthAndLeftAdjustment) {
    struct Case {
        std::string text;
        int32_t trimmed;
        std::string adjusted;
    } cases[] = {
        {"M12   ", 3, "M12   "}, {"  M12 ", 5, "M12   "}, {"      ", 0, "      "}, {" A B", 4, "A B "}, {"", 0, ""},
    };
    for (auto c : cases) {
        EXPECT_EQ(TextTrimmedLength(c.text.data(), len(c.text)), c.trimmed) << '"' << c.text << '"';
        TextAdjustLeft(c.text.data(), len(c.text));
        EXPECT_EQ(c.text, c.adjusted);
    }
}

TEST(Text, SubstringsAreChecked) {
    std::string s = "IVTAGH9KT";
    EXPECT_EQ(Substring(s.data(), len(s), 1, 2), s.data());
    EXPECT_EQ(Substring(s.data(), len(s), 9, 9), s.data() + 8);
    EXPECT_EQ(Substring(s.data(), len(s), 12, 11), s.data());  // empty: always allowed
    EXPECT_THROW(Substring(s.data(), len(s), 0, 2), PartFault);
    EXPECT_THROW(Substring(s.data(), len(s), 8, 10), PartFault);
}

TEST(Text, FixedTextIsBlankPadded) {
    FixedText<14> style("solid_surface_red");
    EXPECT_EQ(std::string(style.data(), 14), "solid_surface_");
    FixedText<6> empty;
    EXPECT_EQ(std::string(empty.data(), 6), "      ");
}

}  // namespace
