// Texts of the parts programs: bounded copies and the bill-of-material trimming.
#include "text_argument.h"

#include <gtest/gtest.h>

#include "info_bodies.h"

namespace {

using isoflat::BoundedText;
using isoflat::SizedCopy;
using isoflat::TextArg;
using isoflat::TrimTextArgument;

struct TrimCase {
    const char* text;
    int32_t length;
    const char* expected;
};

const TrimCase kTrimCases[] = {
    {"  abcdefgh  ", 12, "abcdefgh"},
    {"  ab cd  ", 9, "ab cd"},    // an inner blank stays
    {"            ", 12, " "},    // all blanks
    {"abc", 0, " "},              // length 0
    {"abc", -4, " "},             // a negative length reads nothing
    {nullptr, 5, " "},            // no text at all
    {"ab\0cd", 5, "ab"},          // a NUL ends the text
    {"\0abc", 4, " "},            // ... also at once
    {"\tab\t", 4, "\tab\t"},      // only the blank counts as blank
    {"abcdefXXXX", 6, "abcdef"},  // nothing past the hidden length is read
};

TEST(TextArgument, TrimTable) {
    for (const TrimCase& c : kTrimCases)
        EXPECT_EQ(TrimTextArgument(TextArg{c.text, c.length}), c.expected)
            << '"' << (c.text ? c.text : "(null)") << '"';
}

TEST(TextArgument, BoundedTextKeepsBlanks) {
    EXPECT_EQ(BoundedText({"SET1    XXXX", 8}), "SET1    ");
    EXPECT_EQ(BoundedText({"ab\0cd", 5}), "ab");
    EXPECT_EQ(BoundedText({"abc", 0}), "");
}

// The copy handed to the kernel with a size of length + 1 holds that many readable bytes.
TEST(TextArgument, SizedCopyFillsToTheHiddenLength) {
    const std::string copy = SizedCopy({"ab\0cd", 5});
    ASSERT_EQ(copy.size(), 5u);
    EXPECT_STREQ(copy.c_str(), "ab");
    EXPECT_EQ(SizedCopy({"xyz", -1}).size(), 0u);
}

}  // namespace
