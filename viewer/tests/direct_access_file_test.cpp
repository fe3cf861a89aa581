/*
 * Feeds command texts to ReadDirectAccess and compares the whole resulting record, the reported
 * fault line and the success flag. The table covers single parts, groups and file forms, and each
 * row runs with both kinds of line end. Rows with a fault also state what was read before it,
 * because those fields stay filled. The remaining tests look at the line reader, at control
 * characters that end the input, at what survives a reset, and at the helpers for numbers and
 * presets.
 */
#include "meru/viewer/direct_access_file.h"

#include <gtest/gtest.h>

using namespace meru::viewer;

namespace direct_access_file_test {

// Puts a line end after every line, the last one included. An empty list gives an empty text,
// which is the empty file case.
std::string join(const std::vector<std::string>& lines, std::string_view eol) {
    std::string out;
    for (const auto& l : lines) out += l + std::string(eol);
    return out;
}

using Lines = std::vector<std::string>;

struct Case {
    const char* name;
    Lines lines;
    bool bom;
    int faultLine;  // -1: reads
    void (*expect)(DirectAccessData&);
};

const Case kCases[] = {
    // ---- single part, form A
    {"sync with two presets",
     {"#SYNC#", "DIN 912", "17", "5,1,0,0,10.5,20,0", "#FM#", "2", "d=M10", "l=40"},
     false,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeSync;
         d.m_strStandard = "DIN 912";
         d.m_nRecord = 17;
         // The placement is kept as text and is not taken apart here.
         d.m_strPlacement = "5,1,0,0,10.5,20,0";
         d.m_astrPresets = {"d=M10", "l=40"};
     }},
    {"sync: another line after the presets is a fault",
     {"#SYNC#", "S", "1", "P", "#FM#", "1", "a=1", "b=2"},
     false,
     7,
     [](DirectAccessData& d) {
         // No mode is expected in this row, because m_nMode is set only when the whole text has
         // been read. The fields before the fault keep their values.
         d.m_strStandard = "S";
         d.m_nRecord = 1;
         d.m_strPlacement = "P";
         d.m_astrPresets = {"a=1"};
     }},
    {"sync: #BOM# after the presets opens BOM lines without BOM mode",
     {"#SYNC_3D#", "S", "x12", "P", "#FM#", "1", "a=1", "#BOM#", "b1", "b2"},
     false,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeSync;
         d.m_b3Dats = true;
         d.m_strStandard = "S";
         // "x12" does not start with a number and would read as 0. A single part turns a record of
         // 0 into -1, so "0" itself gives -1 as well, while " -12abc" stays -12.
         d.m_nRecord = -1;
         d.m_strPlacement = "P";
         d.m_astrPresets = {"a=1"};
         d.m_astrBOMIn = {"b1", "b2"};
     }},
    {"draw: #BOM# on line 4, #EOBOM# lines skipped",
     {"#DRAW#", "S", "0", "P", "#BOM#", "b1", "#EOBOM#", "b2", "#EOBOM#"},
     true,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeDraw;
         d.m_strStandard = "S";
         d.m_nRecord = -1;
         d.m_strPlacement = "P";
         // In this form #EOBOM# does not end the block. It is skipped and b2 after it is still
         // collected.
         d.m_astrBOMIn = {"b1", "b2"};
     }},
    {"record with sign and trailing text",
     {"#DRAW#", "S", " -12abc", "P", "#FM#", "0"},
     false,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeDraw;
         d.m_strStandard = "S";
         d.m_nRecord = -12;
         d.m_strPlacement = "P";
     }},
    {"marker other than #FM#/#BOM#",
     {"#SYNC#", "S", "1", "P", "#GPART#"},
     false,
     4,
     [](DirectAccessData& d) {
         d.m_strStandard = "S";
         d.m_nRecord = 1;
         d.m_strPlacement = "P";
     }},
    {"marker missing at the end",
     {"#SYNC#", "S", "1", "P"},
     false,
     4,
     [](DirectAccessData& d) {
         d.m_strStandard = "S";
         d.m_nRecord = 1;
         d.m_strPlacement = "P";
     }},
    {"preset count 3 with two lines",
     {"#SYNC#", "S", "1", "P", "#FM#", "3", "a=1", "b=2"},
     false,
     8,
     [](DirectAccessData& d) {
         d.m_strStandard = "S";
         d.m_nRecord = 1;
         d.m_strPlacement = "P";
         d.m_astrPresets = {"a=1", "b=2"};
     }},
    {"count line missing",
     {"#SYNC#", "S", "1", "P", "#FM#"},
     false,
     5,
     [](DirectAccessData& d) {
         d.m_strStandard = "S";
         d.m_nRecord = 1;
         d.m_strPlacement = "P";
     }},
    {"a preset line may look like a marker",
     {"#SYNC#", "S", "1", "P", "#FM#", "1", "#BOM#"},
     false,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeSync;
         d.m_strStandard = "S";
         d.m_nRecord = 1;
         d.m_strPlacement = "P";
         // The count alone decides how many lines are presets. With a count of 1 the next line is
         // taken as it is, even if it reads like a marker.
         d.m_astrPresets = {"#BOM#"};
     }},

    // ---- single part, form B
    {"draw_3d without BOM mode: line 1 is the standard",
     {"#DRAW_3D#", "S", "3", "P", "#FM#", "1", "a=1"},
     false,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeDraw;
         d.m_b3Dats = true;
         d.m_strStandard = "S";
         d.m_nRecord = 3;
         d.m_strPlacement = "P";
         d.m_astrPresets = {"a=1"};
     }},
    {"draw_3d in BOM mode: line 1 is the BOM designation",
     {"#DRAW_3D#", "Pos 1", "S", "3", "P", "#FM#", "1", "a=1", "#BOM#", "b1", "#EOBOM#"},
     true,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeDraw;
         d.m_b3Dats = true;
         // In BOM mode the designation comes first and moves the standard, the record and the
         // placement down by one line. The same text read in the other mode would put "Pos 1" into
         // the standard.
         d.m_strBOMDesignation = "Pos 1";
         d.m_strStandard = "S";
         d.m_nRecord = 3;
         d.m_strPlacement = "P";
         d.m_astrPresets = {"a=1"};
         d.m_astrBOMIn = {"b1"};
     }},
    {"draw_3d: a line after #EOBOM# is a fault",
     {"#DRAW_3D#", "D", "S", "3", "P", "#BOM#", "b1", "#EOBOM#", "b2"},
     true,
     8,
     [](DirectAccessData& d) {
         // The 3D flag follows from the tag and is set at once, so unlike the mode it is there
         // even after a fault.
         d.m_b3Dats = true;
         d.m_strBOMDesignation = "D";
         d.m_strStandard = "S";
         d.m_nRecord = 3;
         d.m_strPlacement = "P";
         d.m_astrBOMIn = {"b1"};
     }},
    {"draw_3d without BOM mode: nothing after the presets",
     {"#DRAW_3D#", "S", "3", "P", "#FM#", "0", "#BOM#"},
     false,
     6,
     [](DirectAccessData& d) {
         d.m_b3Dats = true;
         d.m_strStandard = "S";
         d.m_nRecord = 3;
         d.m_strPlacement = "P";
     }},
    {"draw_3d without BOM mode: #BOM# marker is a fault",
     {"#DRAW_3D#", "S", "3", "P", "#BOM#"},
     false,
     4,
     [](DirectAccessData& d) {
         d.m_b3Dats = true;
         d.m_strStandard = "S";
         d.m_nRecord = 3;
         d.m_strPlacement = "P";
     }},

    // ---- groups
    {"group: members with presets, BOM lines and none",
     {"#GROUP_3D#", "Assembly", "#GPART#", "S1",  "4",     "M,1,0,0,0,0,0,0,0,0,0",
      "D1",         "#FM#",     "1",       "a=1", "#BOM#", "x",
      "#EOBOM#",    "#GPART#",  "S2",      "x",   "P2",    "D2",
      "#GPART#",    "S3",       "9",       "P3",  "D3",    "#FM#",
      "0",          "#GPART#",  "S4"},
     false,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeGroup;
         d.m_b3Dats = true;
         d.m_strFile = "Assembly";
         // Presets and BOM lines are both optional, and the next #GPART# or the end of the text
         // closes a member. S4 stops after its standard, so its other fields stay empty. A record
         // that is no number stays 0 in a group, as S2 shows, and is not turned into -1.
         d.m_aGroupParts = {{"S1", 4, "M,1,0,0,0,0,0,0,0,0,0", "D1", {"a=1"}, {"x"}},
                            {"S2", 0, "P2", "D2", {}, {}},
                            {"S3", 9, "P3", "D3", {}, {}},
                            {"S4", 0, "", "", {}, {}}};
     }},
    {"group: own BOM block in BOM mode",
     {"#GROUP#", "G", "#BOM#", "g1", "g2", "#EOBOM#", "#GPART#", "S", "1", "P", "D", "#BOM#", "m1"},
     true,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeGroup;
         d.m_strFile = "G";
         // A block before the first #GPART# belongs to the group itself and not to a member.
         d.m_astrGroupBOM = {"g1", "g2"};
         // The last member's BOM block may run to the end of the text without an #EOBOM#.
         d.m_aGroupParts = {{"S", 1, "P", "D", {}, {"m1"}}};
     }},
    {"group: #BOM# on line 2 without BOM mode",
     {"#GROUP#", "G", "#BOM#"},
     false,
     2,
     [](DirectAccessData& d) { d.m_strFile = "G"; }},
    {"group: first member line not #GPART#",
     {"#GROUP#", "G", "#BOM#", "#EOBOM#", "S"},
     true,
     4,
     [](DirectAccessData& d) { d.m_strFile = "G"; }},
    {"group: field 5 #BOM# without BOM mode",
     {"#GROUP#", "G", "#GPART#", "S", "1", "P", "D", "#BOM#"},
     false,
     7,
     [](DirectAccessData& d) {
         d.m_strFile = "G";
         // Directly after the designation #BOM# needs BOM mode. After a preset block it is
         // accepted without it, as member S1 above shows.
         d.m_aGroupParts = {{"S", 1, "P", "D", {}, {}}};
     }},
    {"group: after #EOBOM# only #GPART#",
     {"#GROUP#", "G", "#GPART#", "S", "1", "P", "D", "#BOM#", "#EOBOM#", "z"},
     true,
     9,
     [](DirectAccessData& d) {
         d.m_strFile = "G";
         d.m_aGroupParts = {{"S", 1, "P", "D", {}, {}}};
     }},
    {"group: presets missing at the end",
     {"#GROUP#", "G", "#GPART#", "S", "1", "P", "D", "#FM#", "2", "a=1"},
     false,
     10,
     [](DirectAccessData& d) {
         d.m_strFile = "G";
         d.m_aGroupParts = {{"S", 1, "P", "D", {"a=1"}, {}}};
     }},
    {"group without members", {"#GROUP#", "G"}, false, 2, [](DirectAccessData& d) { d.m_strFile = "G"; }},

    // ---- file forms
    {"dxf with three BOM texts",
     {"#DXF#", "/data/a.dxf", "b1", "b2", "b3"},
     false,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeDxf;
         // A file form stores its path in both fields. In the #DXF# form the lines after it are
         // BOM texts.
         d.m_strFile = d.m_strOutFile = "/data/a.dxf";
         d.m_astrBOM = {"b1", "b2", "b3"};
     }},
    {"step",
     {"#STEP#", "/data/a.stp"},
     false,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeStep;
         // Set by the form itself, since the tag has no _3D ending. #DXF# stays flat unless it is
         // written as #DXF_3D#.
         d.m_b3Dats = true;
         d.m_strFile = d.m_strOutFile = "/data/a.stp";
     }},
    {"kvx with an old path",
     {"#KVX#", "C:\\KAVEX\\IOUT"},
     true,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeKvx;
         d.m_b3Dats = true;
         // Backslashes in the path become forward slashes, and the drive letter is kept.
         d.m_strFile = d.m_strOutFile = "C:/KAVEX/IOUT";
     }},
    {"cadbas",
     {"#CADBAS_MF#", "/d/p.mn"},
     false,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeCadbas;
         d.m_b3Dats = true;
         d.m_strFile = d.m_strOutFile = "/d/p.mn";
     }},
    {"dxf_3d",
     {"#DXF_3D#", "/d/p.dxf"},
     false,
     -1,
     [](DirectAccessData& d) {
         d.m_nMode = ModeDxf;
         d.m_b3Dats = true;
         d.m_strFile = d.m_strOutFile = "/d/p.dxf";
     }},

    // ---- tag line
    {"tag with a trailing blank", {"#SYNC# "}, false, 0, [](DirectAccessData&) {}},
    {"tag in small letters", {"#sync#"}, false, 0, [](DirectAccessData&) {}},
    {"empty file", {}, false, 0, [](DirectAccessData&) {}},
};

// Line ends must neither show up in a field nor move the fault line, so both variants are held
// against the same expected record.
void check(const Case& c, std::string_view eol) {
    DirectAccessData expected;
    c.expect(expected);
    DirectAccessData got;
    DirectAccessResult r = ReadDirectAccess(join(c.lines, eol), c.bom, got);
    std::string where = std::string(c.name) + (eol == "\n" ? " (LF)" : " (CR LF)");
    EXPECT_EQ(r.ok, c.faultLine < 0) << where << ": " << r.reason;
    EXPECT_EQ(r.faultLine, c.faultLine) << where << ": " << r.reason;
    EXPECT_EQ(got, expected) << where;
}

TEST(DirectAccessFile, EveryFormAndFaultWithLfAndCrLf) {
    for (const Case& c : kCases) {
        check(c, "\n");
        check(c, "\r\n");
    }
}

TEST(DirectAccessFile, LongLinesAreReadIn249CharacterPieces) {
    std::string lines;
    for (std::string_view eol : {"\n", "\r\n"}) {
        // The lengths sit around the limit: 300 is cut once, 249 fills a piece exactly, and 248
        // still has room for its line end. CR LF counts as one character there, or the 248 line
        // would leave an empty line too. The last line has no line end and must still be
        // delivered.
        std::string text = std::string(300, 'a') + std::string(eol) + std::string(249, 'b') + std::string(eol) +
                           std::string(248, 'c') + std::string(eol) + "last";
        CommandFileLines reader(text);
        std::vector<std::size_t> sizes;
        std::string line;
        while (reader.next(line)) sizes.push_back(line.size());
        // 300 = 249 + 51; a line of exactly 249 leaves its line end as an empty line.
        EXPECT_EQ(sizes, (std::vector<std::size_t>{249, 51, 249, 0, 248, 4}));
    }
    // So a long path in a file form becomes the path's first piece and a BOM text.
    std::string path = "/" + std::string(299, 'p');
    DirectAccessData d;
    // The path has 300 characters, so the reader sees lines of 249 and 51.
    ASSERT_TRUE(ReadDirectAccess("#DXF#\n" + path + "\n", false, d).ok);
    EXPECT_EQ(d.m_strFile, path.substr(0, 249));
    EXPECT_EQ(d.m_astrBOM, Lines{path.substr(249)});
    // And a long preset line counts as two preset lines.
    DirectAccessData s;
    // The 260 characters arrive as pieces of 249 and 11. The count of 1 is used up by the first,
    // so the second is an extra line, number 7, and a fault.
    DirectAccessResult r = ReadDirectAccess("#SYNC#\nS\n1\nP\n#FM#\n1\n" + std::string(260, 'v') + "\n", false, s);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.faultLine, 7);
}

TEST(DirectAccessFile, CtrlZEndsTheFileAsInOldDosFiles) {
    DirectAccessData d;
    // Without the stop at \x1A the lines after the preset would be a fault, so a successful read
    // already shows that they were not seen.
    ASSERT_TRUE(ReadDirectAccess("#SYNC#\r\nS\r\n1\r\nP\r\n#FM#\r\n1\r\na=1\r\n\x1A\r\njunk\r\n", false, d).ok);
    EXPECT_EQ(d.m_astrPresets, Lines{"a=1"});
}

TEST(DirectAccessFile, NulEndsALineOrTheFile) {
    // The length is given because the constructor for a plain C string would stop at the first
    // NUL.
    std::string text("#DXF#\n/a\0junk\nb1\n\0b2\nb3\n", 25);
    DirectAccessData d;
    ASSERT_TRUE(ReadDirectAccess(text, false, d).ok);
    // A NUL inside a line drops only the rest of that line, so b1 is still read. A NUL at the
    // start of a line ends the file, and b2 and b3 are lost.
    EXPECT_EQ(d.m_strFile, "/a");
    EXPECT_EQ(d.m_astrBOM, Lines{"b1"});
}

TEST(DirectAccessFile, ResetKeepsTheDocumentWideTexts) {
    DirectAccessData d;
    ASSERT_TRUE(ReadDirectAccess("#DXF#\n/a.dxf\nb1\n", false, d).ok);
    // Reading into the same record again leaves the output path and the BOM text of the first file
    // in place, since a group sets neither.
    ASSERT_TRUE(ReadDirectAccess("#GROUP#\nG\n#GPART#\nS\n", false, d).ok);
    d.clearForCommandFile();
    DirectAccessData expected;
    expected.m_strFile = "G";
    expected.m_strOutFile = "/a.dxf";
    expected.m_astrBOM = {"b1"};
    // The reset drops the mode and the group members but keeps m_strFile from the second read
    // along with the two fields from the first.
    EXPECT_EQ(d, expected);
}

TEST(DirectAccessFile, NumbersAndPresets) {
    struct N {
        const char* text;
        int value;
    };
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit. Without digits the result is 0, and numbers out of range are held at the ends of int
    // instead of wrapping.
    for (const N& n : {N{"42", 42}, N{"  +7x", 7}, N{"-3", -3}, N{"abc", 0}, N{"", 0}, N{"-", 0},
                       N{"99999999999999", 2147483647}, N{"-99999999999999", -2147483647 - 1}}) {
        EXPECT_EQ(LeadingNumber(n.text), n.value) << n.text;
    }
    PresetLine p;
    // Only the first equals sign divides the line, so the value may contain more of them.
    ASSERT_TRUE(SplitPreset("d=M10=x", p));
    EXPECT_EQ(p.identifier, "d");
    EXPECT_EQ(p.value, "M10=x");
    // Six characters are the longest identifier and 63 the longest value. One more of either is
    // refused below, and so is an empty identifier.
    EXPECT_TRUE(SplitPreset("abcdef=" + std::string(63, 'v'), p));
    EXPECT_FALSE(SplitPreset("abcdefg=1", p));
    EXPECT_FALSE(SplitPreset("=1", p));
    EXPECT_FALSE(SplitPreset("a=" + std::string(64, 'v'), p));
    EXPECT_FALSE(SplitPreset("no equals", p));
}

}  // namespace direct_access_file_test
