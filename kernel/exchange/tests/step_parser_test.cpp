// The record reader, the parameter parsers and the keyword functions of the STEP reader.
#include <gtest/gtest.h>

#include <sstream>

#include "STEPReadEntity.h"
#include "STEPReadParser.h"
#include "STEPReadRecords.h"

namespace {

// Collects records until the reader reports the end. At that point the record must have been left
// empty, and asking once more must again give false.
std::vector<std::string> readAll(const std::string& text) {
    std::istringstream in(text);
    STEPRecordReader reader(&in);
    std::vector<std::string> out;
    std::string record;
    while (reader.ReadRecord(record)) out.push_back(record);
    EXPECT_TRUE(record.empty());
    EXPECT_FALSE(reader.ReadRecord(record));
    return out;
}

using Records = std::vector<std::string>;

TEST(STEPRecordReader, CutsRecordsLinesAndComments) {
    struct Case {
        const char* name;
        const char* text;
        Records expected;
    };
    // A record loses its closing semicolon, and line breaks vanish without a blank in their place,
    // so "(1.,\n2.,3.)" becomes "(1.,2.,3.)". Inside apostrophes, semicolons and comment marks are
    // plain text; a doubled apostrophe leaves the text open. A comment that never closes stays in
    // the record, and its semicolons no longer cut. Because lines are joined first, a star and a
    // slash on either side of a break still close a comment.
    const Case cases[] = {
        {"one per line", "A;\nB;\n", {"A", "B"}},
        {"CR LF", "#1=X(1);\r\n#2=Y(2);\r\n", {"#1=X(1)", "#2=Y(2)"}},
        {"record over two lines", "#1=CARTESIAN_POINT('',(1.,\n2.,3.));", {"#1=CARTESIAN_POINT('',(1.,2.,3.))"}},
        {"comment between keyword and list",
         "#1=CARTESIAN_POINT('', /* c */\n(1.,2.,3.));",
         {"#1=CARTESIAN_POINT('', (1.,2.,3.))"}},
        {"comment over lines", "#1=X(/* a\nb */1);", {"#1=X(1)"}},
        {"two comments on a line", "#1=X(/*a*/1,/*b*/2);", {"#1=X(1,2)"}},
        {"last record without ;", "A;\nB", {"A", "B"}},
        {"blank tail", "A;\n   \n", {"A"}},
        {"quoted ;", "#1=P('a;b',1);#2=Q(2);", {"#1=P('a;b',1)", "#2=Q(2)"}},
        {"doubled apostrophe then ;", "#1=P('it''s;',1);", {"#1=P('it''s;',1)"}},
        {"comment marks inside a text", "#1=P('/*x*/');", {"#1=P('/*x*/')"}},
        {"several records on one line", "A;B;C;", {"A", "B", "C"}},
        {"empty input", "", {}},
        {"CR inside a line kept, CR at the end dropped", "#1=P('a\rb');\nB\r", {"#1=P('a\rb')", "B"}},
        {"comment never closed", "A;B/* c;\nd;", {"A", "B/* c;d;"}},
        {"comment closing over a line break", "#1=X(1/* a *\n/,2);", {"#1=X(1,2)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(readAll(c.text), c.expected) << c.name;
}

// The parsers take their string by reference and cut what they have read from its front, so each
// call goes on where the last one stopped.
TEST(STEPParser, TokensReferencesNumbersAndTexts) {
    // Blanks on both sides of the token are dropped, and the delimiter stays for the next call.
    std::string t = "  abc  , rest";
    EXPECT_EQ(NextToken(t), "abc");
    EXPECT_EQ(t, ", rest");
    // Without a delimiter the whole text is the token, blanks included, and nothing is left.
    t = " no delimiter ";
    EXPECT_EQ(NextToken(t), " no delimiter ");
    EXPECT_EQ(t, "");
    t = "'a,b',c";
    EXPECT_EQ(NextToken(t), "'a,b'");

    struct Ref {
        const char* text;
        int number;
    };
    // Leading zeros and blanks don't matter, and a star is accepted as a derived value with a
    // number of its own.
    for (const Ref& r : {Ref{"#007", 7}, Ref{"  *", kSTEPDerived}, Ref{"\t#12 )", 12}}) {
        std::string s = r.text;
        EXPECT_EQ(ParseReference(s), r.number) << r.text;
    }
    for (const char* bad : {"$", "", "12", "#", "#x", "'#1'"}) {
        std::string s = bad;
        EXPECT_THROW(ParseReference(s), STEPParseError) << bad;
    }
    // An omitted value is an error for ParseReference, as the list above shows; only the optional
    // form turns it into kSTEPOmitted.
    std::string omitted = "$,#1";
    EXPECT_EQ(ParseOptionalReference(omitted), kSTEPOmitted);

    struct Bool {
        const char* text;
        bool value;
    };
    // The words count in all capitals or all small letters, not mixed. Whatever isn't recognised
    // as true gives false without an exception, the omitted value included.
    for (const Bool& b : {Bool{".TRUE.", true}, Bool{".T.", true}, Bool{".t.", true}, Bool{".true.", true},
                          Bool{".True.", false}, Bool{".F.", false}, Bool{".U.", false}, Bool{"$", false}}) {
        std::string s = b.text;
        EXPECT_EQ(ParseBoolean(s), b.value) << b.text;
    }

    struct Real {
        const char* text;
        double value;
    };
    // An omitted or empty real reads as zero, and blanks around the number are ignored.
    for (const Real& r : {Real{"1.", 1.0}, Real{"-2.5E2", -250.0}, Real{"+0.25", 0.25}, Real{"$", 0.0}, Real{"", 0.0},
                          Real{"1.E-07", 1e-7}, Real{" 7 ", 7.0}}) {
        std::string s = r.text;
        EXPECT_DOUBLE_EQ(ParseReal(s), r.value) << r.text;
    }
    // A real is read whole: a number followed by more is none.
    for (const char* bad : {"abc", "nan", "inf", "1e999", "3.E-1x", "0x1p2", "2-0.", "1.5.2", "- 1."}) {
        std::string s = bad;
        EXPECT_THROW(ParseReal(s), STEPParseError) << bad;
    }
    std::string i = "42,";
    EXPECT_EQ(ParseInteger(i), 42);
    i = "$)";
    EXPECT_EQ(ParseInteger(i), 0);

    struct Text {
        const char* text;
        const char* value;
        const char* rest;
    };
    // Two apostrophes inside a text stand for one, so 'it''s' gives it's. The rest still starts
    // with its comma, and an omitted text reads as empty.
    for (const Text& s : {Text{" 'abc',1", "abc", ",1"}, Text{"'it''s',2", "it's", ",2"}, Text{"'',3", "", ",3"},
                          Text{"$,4", "", ",4"}, Text{"'a,b)'", "a,b)", ""}}) {
        std::string x = s.text;
        EXPECT_EQ(ParseString(x), s.value) << s.text;
        EXPECT_EQ(x, s.rest) << s.text;
    }
    std::string open = "'never closed";
    EXPECT_THROW(ParseString(open), STEPParseError);
}

// A different character gives false and is left in place, so a caller can try the next delimiter
// on the same string. Running out of text is an exception instead, even if blanks remain.
TEST(STEPParser, Delimiters) {
    std::string t = ")x";
    EXPECT_FALSE(ExpectComma(t));
    EXPECT_EQ(t, ")x");
    EXPECT_TRUE(ExpectCloseParen(t));
    EXPECT_EQ(t, "x");
    std::string blanks = "   ";
    EXPECT_THROW(ExpectComma(blanks), STEPParseError);
    std::string empty;
    EXPECT_THROW(ExpectOpenParen(empty), STEPParseError);

    std::string list = "(#1, #2 ,#3),x";
    std::vector<int> numbers;
    // The callback gets the remaining text and must cut off just its own item; ParseList deals
    // with the commas, the blanks around them and the closing parenthesis.
    ParseList(list, [&](std::string& s) { numbers.push_back(ParseReference(s)); });
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list, ",x");
    std::string none = "()";
    // An empty list never calls the callback, so the three numbers from before are all there is.
    ParseList(none, [&](std::string& s) { numbers.push_back(ParseReference(s)); });
    EXPECT_EQ(numbers.size(), 3u);
    std::string unclosed = "(#1,";
    EXPECT_THROW(ParseList(unclosed, [](std::string& s) { ParseReference(s); }), STEPParseError);
}

TEST(STEPParser, Keywords) {
    const std::string complex =
        "(BOUNDED_CURVE()B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),.UNSPECIFIED.)B_SPLINE_CURVE (2,(#1,#2,#3),"
        ".UNSPECIFIED.,.F.,.F.)RATIONAL_B_SPLINE_CURVE((1.,0.5,1.)))";
    // The result is the position just after the opening parenthesis. The name also occurs at the
    // start of B_SPLINE_CURVE_WITH_KNOTS, which comes first and must be passed over, while the
    // blank before the parenthesis of the real match is allowed.
    const int at = FindKeyword("B_SPLINE_CURVE", complex);
    ASSERT_GT(at, 0);
    EXPECT_EQ(complex.substr(size_t(at), 2), "2,");
    EXPECT_EQ(FindKeyword("CURVE", complex), -1);  // only inside longer names
    EXPECT_EQ(FindKeyword("ELLIPSE", complex), -1);
    std::string params = "unchanged";
    // On a miss the output string must keep its old content.
    EXPECT_FALSE(ExtractKeywordParams("ELLIPSE", complex, params));
    EXPECT_EQ(params, "unchanged");
    // Only the keyword's own pair of parentheses is removed; the list of weights inside keeps its
    // pair.
    ASSERT_TRUE(ExtractKeywordParams("RATIONAL_B_SPLINE_CURVE", complex, params));
    EXPECT_EQ(params, "(1.,0.5,1.)");
    // A keyword that is present but broken throws instead of counting as missing: here one
    // parenthesis is never closed, and below none follows the name.
    EXPECT_THROW(ExtractKeywordParams("A", "(A((1)", params), STEPParseError);
    EXPECT_THROW(FindKeyword("A", "(B()A"), STEPParseError);
}

// TrimBlanks removes spaces only, so a leading tab stays, whereas TrimLeading removes tabs as
// well. On a text of nothing but blanks the first gives an empty string and the second throws.
TEST(STEPParser, StringFunctions) {
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("\ta "), "\ta");
    EXPECT_EQ(ToUpper("Yellow_1"), "YELLOW_1");
    std::string s = " \t x";
    TrimLeading(s);
    EXPECT_EQ(s, "x");
    std::string blank = " \t";
    EXPECT_THROW(TrimLeading(blank), STEPParseError);
}

// The stored text already begins with the keyword, so Write adds just the number in front and a
// semicolon with CR LF behind.
TEST(STEPParser, UnknownRecordWritesItsText) {
    CSTEPUnknown unknown(7, "PRODUCT", "PRODUCT('a','b','',(#3))");
    std::ostringstream out;
    unknown.Write(out);
    EXPECT_EQ(out.str(), "#7=PRODUCT('a','b','',(#3));\r\n");
    EXPECT_FALSE(unknown.IsValid());
}

}  // namespace
