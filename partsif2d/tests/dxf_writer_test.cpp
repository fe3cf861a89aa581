// DXF writer: number and text encoding, the written sample part checked by ezdxf, round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

#include "dxf_sample_drawing.h"
#include "dxf_test_util.h"
#include "meru/testing/support.h"
#include "tessaron/internal/document_ops.h"
#include "tessaron/internal/dxf_info.h"
#include "tessaron/internal/dxf_input.h"
#include "tessaron/internal/dxf_output.h"

using dxftest::Doc;

namespace {

// Trailing zeros are dropped down to one digit after the point, except that 0 decimals leave no
// point at all. Large values change to exponent form, where the decimals are kept in full:
// 119999000000 is still written plainly, 1.5e11 is not.
TEST(DxfOutput, RealFormats) {
    struct Case {
        double v;
        int decimals;
        const char* out;
    } cases[] = {
        {2.5, 6, "2.5"},
        {3.0, 6, "3.0"},
        {1.5e11, 6, "1.500000E+11"},
        {-1.5e11, 2, "-1.50E+11"},
        {119999000000.0, 3, "119999000000.0"},
        {0.0, 6, "0.0"},
        {-0.25, 6, "-0.25"},
        {2.0, 0, "2"},
        {1.0 / 3, 12, "0.333333333333"},
        {100.0, 6, "100.0"},
    };
    std::string buf;
    // buf is shared by the cases, so what one number leaves in it must not show in the next.
    for (const Case& c : cases) EXPECT_EQ(tsdoc::formatReal(c.v, c.decimals, buf), c.out) << c.v;
}

// The percent cases add up like this: a "%" that another "%" follows in the output is written as
// "%%%", and the last one stands as it is. "J%%3" becomes "%%%" plus "%", four signs before the 3;
// "%%%" becomes 3 + 3 + 1, seven signs. In "%\xE4\n" the lead byte turns into "%%228", so the sign
// before it needs the long form too.
TEST(DxfOutput, TextEscapes) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a\tb", "a^Ib"},
        {"x^y", "x^ y"},
        {"\xD8"
         "20",
         "\xD8"
         "20"},
        {"\x81\x40", "\x81\x40"},
        {"\xE4\n", "%%228^J"},  // the byte after a lead byte is read as it stands
        {"50%", "50%"},
        {"%d", "%d"},
        {"J%%3", "J%%%%3"},
        {"%%%", "%%%%%%%"},
        {"%\xE4\n", "%%%%%228^J"},
        {"\x81%%", "\x81%%"},  // the first "%" is the second byte of a double-byte character
    };
    for (const Case& c : cases) {
        std::string out;
        tsdoc::encodeText(c.in, out);
        EXPECT_EQ(out, c.out);
    }
}

// Every byte string (without NUL) reads back as itself: the bytes the escapes are made of are
// drawn often, so that their combinations are met.
TEST(DxfOutput, EveryTextReadsBackAsWritten) {
    // Characters listed more than once are drawn more often. The seed is fixed, so a failure comes
    // back on every run with the same text.
    const char alphabet[] = "%%%^^ \x81\xE4\x9F\xFC\x01\n\r\tcdpou0129Ax";
    uint32_t seed = 12345;
    // The comma operator first steps the generator and then returns 15 bits from its upper half,
    // as the low bits of such a generator repeat after short periods.
    auto next = [&] { return seed = seed * 1103515245 + 12345, (seed >> 16) & 0x7FFF; };
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 11, so the empty text is met as well.
        std::string text(next() % 12, ' ');
        // The - 1 leaves out the terminating zero of the literal, which must not get into a text.
        for (char& c : text) c = alphabet[next() % (sizeof alphabet - 1)];
        std::string written, read;
        tsdoc::encodeText(text, written);
        // ASCII DXF is read line by line, so a raw line break inside a value would shift all the
        // group codes after it.
        ASSERT_EQ(written.find_first_of("\r\n"), std::string::npos);
        ASSERT_TRUE(tsdoc::decodeText(written, read));
        ASSERT_EQ(read, text) << "written as " << written;
        // A binary file holds control bytes as they are: only "%" needs care.
        written.clear();
        tsdoc::encodeText(text, written, true);
        // read still holds the result of the ASCII pass, so decodeText has to replace its content
        // and not append to it.
        ASSERT_TRUE(tsdoc::decodeText(written, read, true));
        ASSERT_EQ(read, text) << "written in binary as " << written;
    }
}

// Gives each test a document with the viewer's tables and a folder of its own, since gtest builds
// a new fixture object for each test.
class Write : public ::testing::Test {
protected:
    // ResetKindOfGeo takes no document: the state it resets lives outside doc and could otherwise
    // carry over from an earlier test.
    void SetUp() override {
        ResetKindOfGeo();
        dxfsample::setViewerTables(doc.get());
    }
    // Returns the path even when the write fails. EXPECT is used because an ASSERT cannot stand in
    // a function that returns a value.
    std::string write(const char* name) {
        std::string path = (dir_ / name).string();
        EXPECT_EQ(DxfWriteFile(doc.get(), path.c_str()), 0);
        return path;
    }
    std::filesystem::path file(const char* name) { return dir_ / name; }
    Doc doc;

private:
    meru::fs::RunFolder dir_ = *meru::fs::RunFolder::create("dxfwrite");
};

// The comment records of the sample part in file order. The first E record of a point opens with
// the number of its E entries, here 2, followed by its own number 1; later ones carry just their
// number. EN and EM repeat that number to say which E record they belong to. The S record holds 1
// for a 01 group and 2 for the 02 and 03 groups.
const std::vector<std::string> kSampleComments = {
    "*MERU*01 N  BORE",
    "*MERU*01 K  30.000000;20.000000;0.000000",
    "*MERU*01 WN 0.000000;0.000000;0.000000",
    "*MERU*01 S  1",
    "*MERU*01 E  2;1;12;mm;;Hole;1;;0;",
    "*MERU*01 EN 1;first",
    "*MERU*01 EM 1;second",
    "*MERU*01 E  2;M6;mm;;Hole;1;;0;",
    "*MERU*01 EN 2;x,y",
    "*MERU*01 EM 2;",
    "*MERU*01 P  1,2,p1;p2",
    "*MERU*01 N  $$$Pos 1",
    "*MERU*01 K  62.000000;42.000000;0.000000",
    "*MERU*01 WN 0.000000;0.000000;0.000000",
    "*MERU*01 S  1",
    "*MERU*01 E  1;1;Screw;Pos 1;;$$$;1;;0;",
    "*MERU*01 EN 1;ISO 4762",
    "*MERU*01 EM 1;",
    "*MERU*02 N  5",
    "*MERU*02 K  0.000000;20.000000;0.000000",
    "*MERU*02 WN 0.000000;0.000000;1.000000",
    "*MERU*02 S  2",
    "*MERU*03 N  6",
    "*MERU*03 K  60.000000;20.000000;0.000000",
    "*MERU*03 WN 0.000000;0.000000;0.000000",
    "*MERU*03 S  2",
};

// The golden file pins the exact output, while ezdxf checks as an independent reader that the file
// means what the document holds. A change of format that updates the golden still has to pass the
// second check.
TEST_F(Write, SamplePartAsciiMatchesGoldenAndEzdxf) {
    dxfsample::addSamplePart(doc.get());
    std::string path = write("part.dxf");
    std::string content = dxftest::readText(path);
    EXPECT_TRUE(meru::testing::matchesGolden(content, "partsif2d/tests/data/sample_part.dxf"));
    EXPECT_NE(content.find("\r\n"), std::string::npos);
    dxftest::writeText(file("part.json"), dxftest::writtenExpectations(doc.get(), false, kSampleComments));
    MERU_EXPECT_PYTHON_OK(
        {(dxftest::dataDir() / "../check_written_dxf.py").string(), path, file("part.json").string()});
}

TEST_F(Write, SamplePartBinarySkipsCommentsAndLoadsInEzdxf) {
    dxfsample::addSamplePart(doc.get());
    // Negative decimals select the binary form; the sentinel checked below shows it.
    doc->decimals = -1;
    std::string path = write("part_bin.dxf");
    std::string content = dxftest::readText(path);
    ASSERT_GT(content.size(), 22u);
    // The length 22 is given because the sentinel ends in a zero byte, at which a plain string
    // literal would be cut to 21.
    EXPECT_EQ(content.substr(0, 22), std::string("AutoCAD Binary DXF\r\n\x1a\0", 22));
    EXPECT_EQ(content.find("*MERU*"), std::string::npos);
    // The zero byte before ENDSEC and before EOF is group code 0, the one after each word ends the
    // string: 1 + 6 + 1 + 1 + 3 + 1 = 13 bytes.
    EXPECT_EQ(content.substr(content.size() - 13), std::string("\0ENDSEC\0\0EOF\0", 13));
    // The comment list is empty because the binary form leaves those records out.
    dxftest::writeText(file("part_bin.json"), dxftest::writtenExpectations(doc.get(), true, {}));
    MERU_EXPECT_PYTHON_OK(
        {(dxftest::dataDir() / "../check_written_dxf.py").string(), path, file("part_bin.json").string()});
}

TEST_F(Write, EmptyTablesUnsetZAndJustification) {
    auto* l = tsdoc::append<DxfLineNode>(doc.get(), dk::Line);
    l->start = {1, 2, kDxfUnset};
    l->end = {3, 4, kDxfUnset};
    l->colour = 256;
    auto* t = tsdoc::append<DxfTextNode>(doc.get(), dk::Text);
    t->text = tsdoc::dupText("a\tb^");
    t->hJust = 1;
    t->vJust = -1;
    t->widthFactor = 1;
    t->colour = 256;
    doc->extMin = doc->extMax = {0, 0, 0};
    std::string content = dxftest::readText(write("small.dxf"));
    // With no table entries the TABLES section is still written, opened and closed at once.
    EXPECT_NE(content.find("  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nENDSEC\r\n"), std::string::npos);
    // The first "LINE" in the file is the entity as long as the tables are empty; a line type or
    // layer name containing that word would be found earlier.
    std::string line = content.substr(content.find("LINE"), content.find("TEXT") - content.find("LINE"));
    // Codes 30 and 31 are the z values of the two ends; an unset z is left out and not written as
    // a number.
    EXPECT_EQ(line.find(" 30\r\n"), std::string::npos);
    EXPECT_EQ(line.find(" 31\r\n"), std::string::npos);
    // Code 11 opens the alignment point. None is written here, although hJust is not 0.
    EXPECT_EQ(content.find(" 11\r\n", content.find("TEXT")), std::string::npos);
    EXPECT_NE(content.find("  1\r\na^Ib^ \r\n"), std::string::npos);
    // Integers are set right in six columns, sign included.
    EXPECT_NE(content.find(" 72\r\n     1\r\n 73\r\n    -1\r\n"), std::string::npos);
}

TEST_F(Write, UnwritableFile) {
    EXPECT_EQ(DxfWriteFile(doc.get(), "/nonexistent/folder/x.dxf"), 1);
    EXPECT_EQ(DxfWriteFile(doc.get(), nullptr), 1);
}

// A value that is no finite number, in an entity or in the extents, fails the write in either
// form; the file written before stays as it was.
TEST_F(Write, ValuesThatAreNotFiniteFailTheWrite) {
    struct Case {
        const char* name;
        double endX, extentX;
        int decimals;
    } cases[] = {
        {"line end -inf", -INFINITY, 10, 6}, {"line end nan, binary", NAN, 10, -1}, {"extents nan", 1, NAN, 6}};
    for (const Case& c : cases) {
        Doc d;
        auto* l = tsdoc::append<DxfLineNode>(d.get(), dk::Line);
        l->start = {0, 0, 0};
        l->end = {1, 2, 0};
        l->colour = 256;
        d->extMin = {0, 0, 0};
        d->extMax = {10, 10, 0};
        const std::string path = file("finite.dxf").string();
        // Each case first writes a good ASCII file, which gives the failing write something to
        // preserve.
        ASSERT_EQ(DxfWriteFile(d.get(), path.c_str()), 0) << c.name;
        const std::string before = dxftest::readText(path);
        l->end.x = c.endX;
        d->extMax.x = c.extentX;
        // Set after the good write, so in the binary case the file to be kept is still the ASCII
        // one.
        d->decimals = c.decimals;
        EXPECT_EQ(DxfWriteFile(d.get(), path.c_str()), 1) << c.name;
        EXPECT_EQ(dxftest::readText(path), before) << c.name;
    }
}

// The reader appends information records in the reverse of their file order, so they swap
// at every round; everything else must be identical.
std::string withoutInformation(const std::string& dump) {
    std::istringstream in(dump);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("  INFO") != 0) out += line + "\n";
    return out;
}

// Besides the fixtures, the table holds the smallest inputs that were once unstable: texts with
// "%" and with a control byte after a lead byte, information records with T records, "|" in
// their texts and record prefixes inside values, and arc angles in binary DXF.
TEST_F(Write, ReadWriteReadIsStable) {
    struct Case {
        const char* fixture;
        int decimals;
    } cases[] = {
        {"ezdxf_r12.dxf", 6},
        {"ezdxf_r2000.dxf", 6},
        {"sample_part.dxf", 6},
        {"ezdxf_r12_binary.dxf", -1},
        {"roundtrip_texts.dxf", 6},
        {"roundtrip_info.dxf", 6},
        {"roundtrip_arcs_binary.dxf", -1},
        {"roundtrip_arcs_binary.dxf", 15},
    };
    // Round 0 reads the fixture, and each later round reads the file written by the round before.
    // Every round uses a new document, so what passes from one to the next is the file alone.
    for (const Case& c : cases) {
        std::string source = (dxftest::dataDir() / c.fixture).string();
        std::string dumps[4], files[4];
        for (int round = 0; round < 4; ++round) {
            Doc d;
            dxfsample::setViewerTables(d.get());
            d->decimals = c.decimals;
            ASSERT_EQ(DxfReadFile(d.get(), round == 0 ? source.c_str() : files[round - 1].c_str()), 0);
            dumps[round] = tsdoc::dump(d.get());
            files[round] = file(("round" + std::to_string(round) + ".dxf").c_str()).string();
            ASSERT_EQ(DxfWriteFile(d.get(), files[round].c_str()), 0);
        }
        // Round 0 is not compared, since the first write may bring a foreign file into the
        // writer's own form. Neighbouring rounds differ in the order of the information records,
        // so these are left out here; rounds 1 and 3 are two reversals apart and must agree in
        // full, dump and file alike.
        EXPECT_EQ(withoutInformation(dumps[1]), withoutInformation(dumps[2])) << c.fixture;
        EXPECT_EQ(dumps[1], dumps[3]) << c.fixture;
        EXPECT_EQ(dxftest::readText(files[1]), dxftest::readText(files[3])) << c.fixture;
    }
    ResetKindOfGeo();
}

// Reads a fixture, writes it and reads the file written.
class Cycle : public Write {
protected:
    // Leaves the fixture's content in first, the content read back in second and the path in
    // written. The ASSERTs need a void function, so results go to members.
    void cycle(const char* fixture, int decimals) {
        dxfsample::setViewerTables(first.get());
        dxfsample::setViewerTables(second.get());
        // Only first gets the setting: second keeps the 6 decimals of a new Doc even when the file
        // is binary, so the reader must tell the form from the file itself.
        first->decimals = decimals;
        ASSERT_EQ(DxfReadFile(first.get(), (dxftest::dataDir() / fixture).string().c_str()), 0);
        written = file("cycle.dxf").string();
        ASSERT_EQ(DxfWriteFile(first.get(), written.c_str()), 0);
        ASSERT_EQ(DxfReadFile(second.get(), written.c_str()), 0);
    }
    void TearDown() override { ResetKindOfGeo(); }
    Doc first, second;
    std::string written;
};

TEST_F(Cycle, ArcAnglesComeBackExactly) {
    cycle("roundtrip_arcs_binary.dxf", -1);
    const double degrees[][2] = {{90.0, 180.0}, {33.3, 271.123456789}, {0.1, 359.9}, {1e-3, 45.0}};
    int k = 0;
    // The walk ends with the shorter list; the count checked after the loop shows that it did not
    // stop early.
    for (const DrawingNode *a = first->entities, *b = second->entities; a && b; a = a->next, b = b->next, ++k) {
        ASSERT_EQ(a->kind, dk::Arc);
        auto *x = static_cast<const DxfArcNode*>(a), *y = static_cast<const DxfArcNode*>(b);
        // Angles from the two reads must be equal to the last bit. Against the value computed from
        // degrees, EXPECT_DOUBLE_EQ below allows a few units in the last place.
        EXPECT_EQ(x->startAngle, y->startAngle) << k;
        EXPECT_EQ(x->endAngle, y->endAngle) << k;
        EXPECT_DOUBLE_EQ(x->startAngle, degrees[k][0] * M_PI / 180) << k;
        EXPECT_DOUBLE_EQ(x->endAngle, degrees[k][1] * M_PI / 180) << k;
    }
    EXPECT_EQ(k, 4);
    // 90 degrees has to give exactly the double M_PI / 2, with no rounding left over from the
    // conversion.
    EXPECT_EQ(static_cast<const DxfArcNode*>(first->entities)->startAngle, M_PI / 2);
}

// Written as ASCII and as binary DXF (where "%%" control codes are read too).
TEST_F(Cycle, TextsWithPercentAndControlBytesComeBack) {
    // The literals are split after \xD8 because a hex escape takes in all hex digits that follow,
    // and would swallow the "20".
    const char* expected[] = {"J%%3", "50% of %",
                              "\xD8"
                              "20 \xBA \xB1 %d",
                              "\xE4\nx", "\x81%%"};
    for (int decimals : {6, -1}) {
        SCOPED_TRACE(decimals);
        // Both documents are fixture members used in each round, so the nodes of the round before
        // are cleared first.
        DxfClearFile(first.get());
        DxfClearFile(second.get());
        cycle("roundtrip_texts.dxf", decimals);
        int k = 0;
        for (const DrawingNode *a = first->entities, *b = second->entities; a && b; a = a->next, b = b->next, ++k) {
            // Guards the index into expected, which has five entries.
            ASSERT_LT(k, 5);
            EXPECT_STREQ(static_cast<const DxfTextNode*>(a)->text, expected[k]) << k;
            EXPECT_STREQ(static_cast<const DxfTextNode*>(b)->text, expected[k]) << k;
        }
        EXPECT_EQ(k, 5);
        const std::string content = dxftest::readText(written);
        // In binary the text stands between the one-byte group code 1 and a zero byte, eight bytes
        // in all; in ASCII it is a line after the code line.
        EXPECT_NE(content.find(decimals < 0 ? std::string("\1J%%%%3\0", 8) : "  1\r\nJ%%%%3\r\n"), std::string::npos);
    }
}

// Returns the decoded information points in list order. A point that fails to decode fails the
// test but keeps its place, so the indexes still match the list.
std::vector<tsdoc::InfoData> informationPoints(const DrawingDocument* d) {
    std::vector<tsdoc::InfoData> out;
    for (const DrawingNode* n = d->entities; n; n = n->next)
        if (n->kind == dk::InfoPoint) {
            out.emplace_back();
            EXPECT_TRUE(tsdoc::decodeInfoData(static_cast<const DxfInfoPointNode*>(n), out.back()));
        }
    return out;
}

// T records are written back as T records; "|" inside a record's text cannot be told from the
// separator of E, EN and EM texts and reads as ","; a record prefix inside a value is a value.
TEST_F(Cycle, InformationRecordsComeBackAsRead) {
    cycle("roundtrip_info.dxf", 6);
    std::vector<tsdoc::InfoData> a = informationPoints(first.get()), b = informationPoints(second.get());
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    const tsdoc::InfoData& bore = a[1];  // the reader reverses the file order
    EXPECT_EQ(bore.name, "BORE");
    // The "|" survives here because h and a come from T records, unlike the E texts below.
    EXPECT_EQ(bore.h, "H:Hole|deep");
    EXPECT_EQ(bore.a, "A:Pos|1");
    ASSERT_EQ(bore.e.size(), 3u);
    // The text joins the E, EN and EM records with "|": the values, then "first,x" from EN, then
    // "second" from EM.
    EXPECT_EQ(bore.e[0].text, "12;mm;;Hole,deep;1;;0;|first,x|second");
    // Both values look like the start of other records. Had the reader taken them as such, the
    // point would be split and a further 02 record would appear; the count at the end of the test
    // rules that out.
    EXPECT_EQ(bore.e[1].text, "*MERU*02 S  9|*MERU*01 N  X|");
    EXPECT_EQ(bore.e[2].text, "a,b");
    ASSERT_EQ(bore.p.size(), 1u);
    EXPECT_EQ(bore.p[0].first, "p1");
    EXPECT_EQ(bore.p[0].second, "p2;p3");
    const tsdoc::InfoData& back = b[0];  // reversed again
    EXPECT_EQ(back.name, bore.name);
    EXPECT_EQ(back.h, bore.h);
    EXPECT_EQ(back.a, bore.a);
    ASSERT_EQ(back.e.size(), 3u);
    EXPECT_EQ(back.e[0].text, bore.e[0].text);
    EXPECT_EQ(back.e[1].text, bore.e[1].text);
    EXPECT_EQ(back.e[2].text, "a,b||");  // written with empty EN and EM records
    EXPECT_EQ(b[1].name, "$$$Pos 1");
    std::string content = dxftest::readText(written);
    EXPECT_NE(content.find("*MERU*01 S  1\r\n999\r\n*MERU*01 T  H:Hole|deep\r\n999\r\n*MERU*01 T  A:Pos|1\r\n"),
              std::string::npos);
    // The leading 3 is the number of E entries, the 1 after it the number of this one.
    EXPECT_NE(content.find("*MERU*01 E  3;1;12;mm;;Hole,deep;1;;0;\r\n"), std::string::npos);
    int records02 = 0;
    for (const DrawingNode* n = second->entities; n; n = n->next)
        if (n->kind == dk::InfoRecord02) {
            ++records02;
            EXPECT_EQ(static_cast<const DxfInfoRecordNode*>(n)->s, 2);
        }
    EXPECT_EQ(records02, 1);
}

// Writes a part that came from a file and not from addSamplePart. The lines looked for are the
// same as in kSampleComments, so reading loses nothing that these records need.
TEST_F(Write, InformationPointsReadFromDxfUseTheShortForm) {
    Doc read;
    dxfsample::setViewerTables(read.get());
    ASSERT_EQ(DxfReadFile(read.get(), (dxftest::dataDir() / "sample_part.dxf").string().c_str()), 0);
    std::string path = file("again.dxf").string();
    ASSERT_EQ(DxfWriteFile(read.get(), path.c_str()), 0);
    std::string content = dxftest::readText(path);
    EXPECT_NE(content.find("*MERU*01 E  2;1;12;mm;;Hole;1;;0;\r\n"), std::string::npos);
    EXPECT_NE(content.find("*MERU*01 EN 1;first\r\n"), std::string::npos);
    EXPECT_NE(content.find("*MERU*01 N  $$$Pos 1\r\n"), std::string::npos);
    ResetKindOfGeo();
}

}  // namespace
