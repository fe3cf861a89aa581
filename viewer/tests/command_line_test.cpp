/*
 * Runs argument lists through ParseCmdLine and compares the complete option record with an
 * expected one. Each row of the table sets only the fields that differ from a default record, so a
 * field changed by mistake fails the row as well. Whether a catalogue path exists is answered by a
 * fixed set instead of the disk. A second test covers the splitting of one raw string into tokens
 * on its own.
 */
#include "meru/viewer/command_line.h"

#include <gtest/gtest.h>
#include <set>

using meru::viewer::CappCmdLineInfo;
using meru::viewer::ParseCmdLine;
using meru::viewer::SplitQuotedCommandLine;

namespace command_line_test {

bool fakeExists(const std::string& p) {
    // "/cat/din" is listed without trailing separators, so "-k/cat/din//" only works if the parser
    // trims the path before it asks. "/" is listed because trimming must not turn the root into an
    // empty path.
    static const std::set<std::string> existing = {"/cat/din", "/cat/my cat", "C:\\CAT", "/"};
    return existing.count(p) != 0;
}

struct Case {
    const char* name;
    std::vector<std::string> args;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*expect)(CappCmdLineInfo&);
};

const Case kCases[] = {
    {"nothing", {}, [](CappCmdLineInfo&) {}},
    {"x with minus",
     {"-x", "/cmd/a.txt"},
     [](CappCmdLineInfo& c) {
         c.m_bDirectAccess = 1;
         c.m_strFileName = "/cmd/a.txt";
     }},
    {"X with slash in capitals",
     {"/X", "cmd.txt"},
     [](CappCmdLineInfo& c) {
         c.m_bDirectAccess = 1;
         c.m_strFileName = "cmd.txt";
     }},
    {"q is quiet direct access",
     {"-Q", "c.txt"},
     [](CappCmdLineInfo& c) {
         c.m_bDirectAccess = 1;
         c.m_bQuiet = 1;
         c.m_strFileName = "c.txt";
     }},
    {"launcher form /x /b path",
     {"/x", "/b", "/tmp/meru-1/kvx.txt"},
     [](CappCmdLineInfo& c) {
         c.m_bDirectAccess = 1;
         c.m_bBOM = true;
         // The /b between /x and the path does not end the wait for a file name.
         c.m_strFileName = "/tmp/meru-1/kvx.txt";
     }},
    {"i then file",
     {"-I", "f"},
     [](CappCmdLineInfo& c) {
         c.m_bIntegrate = 1;
         c.m_strFileName = "f";
     }},
    {"a then file",
     {"/a", "f"},
     [](CappCmdLineInfo& c) {
         c.m_bNoSelection = 1;
         c.m_strFileName = "f";
     }},
    {"file before x is ignored", {"early.txt", "-x"}, [](CappCmdLineInfo& c) { c.m_bDirectAccess = 1; }},
    {"d and B", {"-d", "-B"}, [](CappCmdLineInfo& c) { c.m_bBOM = true; }},
    {"xyz is no option and no file", {"-xyz"}, [](CappCmdLineInfo&) {}},
    {"xyz after x becomes the file name",
     {"-x", "-xyz"},
     [](CappCmdLineInfo& c) {
         c.m_bDirectAccess = 1;
         // After -x a token that is no option is taken as the file name, without its leading dash.
         // With no -x before it the same token is dropped.
         c.m_strFileName = "xyz";
     }},
    {"bom is not b", {"-bom"}, [](CappCmdLineInfo&) {}},
    {"f takes the rest without quotes",
     {"-f\"/out/a b.dxf\""},
     [](CappCmdLineInfo& c) { c.m_strOutFile = "/out/a b.dxf"; }},
    {"F in capitals", {"/Fout.dxf"}, [](CappCmdLineInfo& c) { c.m_strOutFile = "out.dxf"; }},
    {"c imports exchange text",
     {"-c\"/in/p.vef\""},
     [](CappCmdLineInfo& c) {
         c.m_bImportExchange = 1;
         c.m_strImportFile = "/in/p.vef";
     }},
    {"W imports DXF",
     {"-W/in/p.dxf"},
     [](CappCmdLineInfo& c) {
         c.m_bImportDXF = 1;
         c.m_strImportFile = "/in/p.dxf";
     }},
    {"c and w: both flags, last path",
     {"-ca.vef", "-wb.dxf"},
     [](CappCmdLineInfo& c) {
         c.m_bImportExchange = 1;
         c.m_bImportDXF = 1;
         // Both options write the same path field, so the later one wins, while the flags add up.
         c.m_strImportFile = "b.dxf";
     }},
    {"n and anything after it", {"-N", "-nonsense"}, [](CappCmdLineInfo& c) { c.m_bStandardImport = false; }},
    {"k with two trailing separators", {"-k/cat/din//"}, [](CappCmdLineInfo& c) { c.m_strCatalogPath = "/cat/din"; }},
    {"k with two trailing backslashes", {"/KC:\\CAT\\\\"}, [](CappCmdLineInfo& c) { c.m_strCatalogPath = "C:\\CAT"; }},
    {"k with blanks and quotes",
     {"-d", "-k \"/cat/din\" "},
     [](CappCmdLineInfo& c) { c.m_strCatalogPath = "/cat/din"; }},
    {"empty k", {"-k"}, [](CappCmdLineInfo&) {}},
    {"k naming nothing", {"-k/cat/none"}, [](CappCmdLineInfo&) {}},
    {"k of the root stays the root", {"-k/"}, [](CappCmdLineInfo& c) { c.m_strCatalogPath = "/"; }},
    {"one argument: quoted k path with a blank",
     {"-k\"/cat/my cat\""},
     [](CappCmdLineInfo& c) { c.m_strCatalogPath = "/cat/my cat"; }},
    {"one argument: options and a quoted folder split",
     {"/x /b \"/cmd/my file.txt\" -k\"/cat/my cat\""},
     [](CappCmdLineInfo& c) {
         // A single argument is split at the blanks outside quotes, here into four tokens, and the
         // quotes then come off the two paths.
         c.m_bDirectAccess = 1;
         c.m_bBOM = true;
         c.m_strFileName = "/cmd/my file.txt";
         c.m_strCatalogPath = "/cat/my cat";
     }},
    {"one quoted argument with several options stays one token", {"\"/x /b cmd.txt\""}, [](CappCmdLineInfo&) {}},
    {"several arguments are never split",
     {"-x", "a \"b c\""},
     [](CappCmdLineInfo& c) {
         c.m_bDirectAccess = 1;
         // With two arguments the blanks stay. Quotes are stripped at the ends only, so the
         // closing one goes and the one before b remains.
         c.m_strFileName = "a \"b c";
     }},
};

TEST(CommandLine, EveryOptionFormAndEdge) {
    for (const Case& c : kCases) {
        CappCmdLineInfo expected;
        c.expect(expected);
        CappCmdLineInfo got = ParseCmdLine(c.args, fakeExists);
        EXPECT_EQ(got, expected) << c.name << ": file=" << got.m_strFileName << " out=" << got.m_strOutFile
                                 << " import=" << got.m_strImportFile << " catalog=" << got.m_strCatalogPath;
    }
}

TEST(CommandLine, SplittingKeepsQuotedBlanksTogether) {
    struct Split {
        const char* raw;
        std::vector<std::string> tokens;
    };
    // Tokens keep their quotes, and a quote may open in the middle of one: a"b c"d is a single
    // token. A quote that is never closed holds nothing together, so its text splits at each
    // blank.
    const Split cases[] = {
        {"  /x   /b  ", {"/x", "/b"}},
        {"/k\"C:\\My Cat\" /x", {"/k\"C:\\My Cat\"", "/x"}},
        {"a\"b c\"d e", {"a\"b c\"d", "e"}},
        {"\"unclosed quote here", {"\"unclosed", "quote", "here"}},
        {"\"a b\" \"c d\"", {"\"a b\"", "\"c d\""}},
        {"", {}},
    };
    for (const Split& s : cases) EXPECT_EQ(SplitQuotedCommandLine(s.raw), s.tokens) << s.raw;
}

}  // namespace command_line_test
