// DXF files as other CAD programs write them (FreeCAD 0.20, LibreCAD 2.2), read into the drawing
// and written again, held against ezdxf's reading of the files; and the hand-made cases of what
// such files hold: comments and a byte-order mark first, block attributes, empty header extents,
// normals rounded off Z, deep nesting, and the refusals, each naming what and where.
#include <gtest/gtest.h>

#include <cstring>

#include "dxf_test_util.h"
#include "meru/testing/support.h"

using dxftest::Doc;

namespace dxf_cad_files_test {
namespace {

// Each file was read by nothing (a 999 comment comes first in all of them), or lost its
// ellipses, splines and dimensions without a word, or kept the header's (0,0)-(0,0) extents.
// The tolerance of each row is that of its curves: b^2 / (500 a) of an ellipse of half axes a
// and b, 1/1000 of a spline's control box (files of lines and arcs only: 0.001).
struct CadFile {
    const char* file;
    const char* leftOut;  // what the read names as left out
    int arcs, lines;      // at least this many of each after the expansion
    const char* tolerance;
};
constexpr CadFile kCadFiles[] = {
    {"fc_curves.dxf", "", 10, 1, "0.08"},       // ELLIPSE and SPLINE of FreeCAD's exporter
    {"fc_page.dxf", "", 10, 9, "0.04"},         // a drawing page: SPLINE, ELLIPSE, a DIMENSION's block
    {"lc_kin116.dxf", "", 4, 13, "0.03"},       // SPLINE; header extents (0,0)-(0,0)
    {"lc_mk14.dxf", "", 3, 10, "0.001"},        // header extents (0,0)-(0,0)
    {"lc_table_coffee.dxf", "", 8, 0, "0.46"},  // one ELLIPSE of 800 x 600
    {"lc_mot.dxf", "1 MTEXT", 1, 0, "0.001"},   // a circle and an MTEXT
};

TEST(CadFiles, CurvesAndExtentsAreThoseEzdxfReads) {
    auto dir = meru::fs::RunFolder::create("dxfcad");
    ASSERT_TRUE(dir);
    std::vector<std::string> args{(dxftest::dataDir() / "../check_cad_curves.py").string()};
    for (const CadFile& c : kCadFiles) {
        SCOPED_TRACE(c.file);
        const auto in = dxftest::dataDir() / "cad" / c.file;
        Doc doc;
        ASSERT_EQ(DxfReadFile(doc.get(), in.c_str()), 0) << DxfReadMessage();
        EXPECT_STREQ(DxfReadLeftOut(), c.leftOut);
        const char* refused = DxfExpandInserts(doc.get());
        ASSERT_EQ(refused, nullptr) << refused;
        EXPECT_GE(dxftest::count(doc->entities, dk::Arc) + dxftest::count(doc->entities, dk::Circle), c.arcs);
        EXPECT_GE(dxftest::count(doc->entities, dk::Line), c.lines);
        const auto out = *dir / c.file;
        ASSERT_EQ(DxfWriteFile(doc.get(), out.c_str()), 0);
        args.push_back(in.string());
        args.push_back(out.string());
        args.push_back(c.tolerance);
    }
    MERU_EXPECT_PYTHON_OK(args);
}

std::string section(const std::string& name, const std::string& body) {
    return "  0\nSECTION\n  2\n" + name + "\n" + body + "  0\nENDSEC\n";
}
std::string entities(const std::string& body) { return section("ENTITIES", body) + "  0\nEOF\n"; }
const std::string kLine = "  0\nLINE\n  8\n0\n 10\n1\n 20\n2\n 11\n3\n 21\n4\n";
std::string block(const std::string& name, const std::string& body) {
    return "  0\nBLOCK\n  8\n0\n  2\n" + name + "\n 70\n0\n 10\n0\n 20\n0\n" + body + "  0\nENDBLK\n";
}
std::string insert(const std::string& name, const std::string& more = "") {
    return "  0\nINSERT\n  8\n0\n  2\n" + name + "\n 10\n0\n 20\n0\n" + more;
}
// A chain of `depth` blocks, each referring to the next, the last holding a line.
std::string nested(int depth) {
    std::string blocks;
    for (int i = 0; i < depth; ++i)
        blocks += block("N" + std::to_string(i), i + 1 < depth ? insert("N" + std::to_string(i + 1)) : kLine);
    return section("BLOCKS", blocks) + entities(insert("N0"));
}

class Hand : public ::testing::Test {
protected:
    int read(const std::string& content) {
        DxfClearFile(doc.get());
        dxftest::writeText(file, content);
        return DxfReadFile(doc.get(), file.c_str());
    }
    Doc doc;
    meru::fs::RunFolder dir = *meru::fs::RunFolder::create("dxfhand");
    std::filesystem::path file = dir / "in.dxf";
};

// Every refusal names its reason and where it stands: the file is not read on, and a drawing
// of what came before is not passed off as the file.
TEST_F(Hand, RefusalsNameWhatAndWhere) {
    using namespace std::string_literals;
    std::string utf16le = "\xFF\xFE"s;
    for (char c : std::string("  0\nSECTION\n")) utf16le += std::string(1, c) + '\0';
    std::string utf16NoMark;
    for (char c : std::string("999\nx\n  0\nEOF\n")) utf16NoMark += std::string(1, c) + '\0';
    const std::string binaryCut =
        "AutoCAD Binary DXF\r\n\x1a\0"s + "\0SECTION\0\x02"s + "ENTITIES\0\0LINE\0\x0a\x01\x02"s;
    const struct {
        const char* name;
        std::string dxf;
        const char* says;
    } cases[] = {
        {"minsert negative", entities(insert("B", " 70\n-2\n")),
         "line 5: the block reference of 'B' has -2 columns and 1 rows (at least 1 each)"},
        {"minsert no row", entities(kLine + insert("B", " 71\n0\n")),
         "line 17: the block reference of 'B' has 1 columns and 0 rows (at least 1 each)"},
        {"utf-16", utf16le, "byte 0: the file is text of 16-bit characters (UTF-16); DXF is read as text of bytes"},
        {"utf-16 without mark", utf16NoMark,
         "byte 0: the file is text of 16-bit characters (UTF-16); DXF is read as text of bytes"},
        {"binary cut short", binaryCut, "byte 47: the file ends inside the group of code 10 that begins there"},
        {"ascii cut short", "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  1\n",
         "line 7: the file ends after group code 1, before its value"},
        {"spline knots",
         entities("  0\nSPLINE\n 71\n2\n 40\n0\n 40\n1\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n 10\n2\n 20\n0\n"),
         "line 5: a SPLINE of 3 control points and degree 2 has 2 knots, not 6"},
        {"ellipse without axes", entities("  0\nELLIPSE\n 10\n0\n 20\n0\n 11\n0\n 21\n0\n 40\n0.5\n"),
         "line 5: an ELLIPSE has no axes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.dxf), 3);
        EXPECT_STREQ(DxfReadMessage(), c.says);
    }
}

// Block references nested 10,000 deep ran the expansion out of stack; beyond 1000 levels they
// are refused by name, 1000 still expand. A reference of the model space in it refers to the
// drawing itself (it was dropped without a word).
TEST_F(Hand, NestingAndTheModelSpaceAreRefusedByName) {
    ASSERT_EQ(read(nested(10000)), 0);
    EXPECT_STREQ(DxfExpandInserts(doc.get()),
                 "block references nest deeper than 1000 levels (block 'N1000' stands at level 1001)");
    ASSERT_EQ(read(nested(1000)), 0);
    EXPECT_EQ(DxfExpandInserts(doc.get()), nullptr);
    EXPECT_EQ(dxftest::count(doc->entities, dk::Line), 1);
    ASSERT_EQ(read(section("BLOCKS", block("*Model_Space", "")) + entities(kLine + insert("*Model_Space"))), 0);
    EXPECT_STREQ(DxfExpandInserts(doc.get()), "a block reference refers to '*Model_Space', the drawing itself");
    EXPECT_EQ(dxftest::count(doc->entities, dk::Insert), 1);
}

// What files of other programs hold and the reader took wrong, with the good forms beside them.
TEST_F(Hand, WhatOtherWritersPutIsRead) {
    // A comment before the first section, and a UTF-8 byte-order mark (nothing was read).
    for (const char* start : {"999\ndxfrw 0.5.11\n", "\xEF\xBB\xBF", "\xEF\xBB\xBF 999\nFreeCAD v0.20 \n"}) {
        ASSERT_EQ(read(start + entities(kLine)), 0) << DxfReadMessage();
        EXPECT_EQ(dxftest::count(doc->entities, dk::Line), 1);
    }
    // Header extents of (0,0)-(0,0) are those of the entities; extents given are kept.
    const std::string header = section("HEADER", "  9\n$EXTMIN\n 10\n0\n 20\n0\n  9\n$EXTMAX\n 10\n0\n 20\n0\n");
    ASSERT_EQ(read(header + entities(kLine)), 0);
    EXPECT_EQ(doc->extMin.x, 1);
    EXPECT_EQ(doc->extMax.y, 4);
    ASSERT_EQ(
        read(section("HEADER", "  9\n$EXTMIN\n 10\n-5\n 20\n-5\n  9\n$EXTMAX\n 10\n9\n 20\n9\n") + entities(kLine)), 0);
    EXPECT_EQ(doc->extMin.x, -5);
    EXPECT_EQ(doc->extMax.y, 9);
    // A block reference whose extrusion is off (0,0,1) by rounding lies in the drawing's plane:
    // its circle keeps no normal of its own (the 2D import refused it as another plane).
    const std::string circle = block("C", "  0\nCIRCLE\n  8\n0\n 10\n0\n 20\n0\n 40\n2\n");
    for (const char* tilt : {"1e-12", "0"}) {
        SCOPED_TRACE(tilt);
        ASSERT_EQ(
            read(section("BLOCKS", circle) + entities(insert("C", "210\n" + std::string(tilt) + "\n220\n0\n230\n1\n"))),
            0);
        ASSERT_EQ(DxfExpandInserts(doc.get()), nullptr);
        const auto* c = dxftest::nthAs<DxfCircleNode>(doc->entities, dk::Circle);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->normal.x, 0);
        EXPECT_EQ(c->normal.z, 0);
    }
    // Attributes of a block reference are drawn as their texts (an invisible one not), and no
    // bare SEQEND is left; a block reference of 2 x 3 cells still expands to its 6 cells.
    const std::string attribs =
        "  0\nATTRIB\n  8\n0\n 10\n5\n 20\n6\n 40\n2\n  1\nM6x20\n  2\nSIZE\n 70\n0\n 11\n7\n 21\n6\n 72\n1\n"
        "  0\nATTRIB\n  8\n0\n 10\n5\n 20\n9\n 40\n2\n  1\nhidden\n  2\nNOTE\n 70\n1\n  0\nSEQEND\n  8\n0\n";
    ASSERT_EQ(read(section("BLOCKS", block("B", kLine)) +
                   entities(insert("B", " 66\n1\n") + attribs + insert("B", " 70\n2\n 71\n3\n 44\n10\n 45\n10\n"))),
              0);
    EXPECT_EQ(dxftest::count(doc->entities, dk::Seqend), 0);
    EXPECT_EQ(dxftest::count(doc->entities, dk::Attrib), 0);
    ASSERT_EQ(dxftest::count(doc->entities, dk::Text), 1);
    const auto* t = dxftest::nthAs<DxfTextNode>(doc->entities, dk::Text);
    EXPECT_STREQ(t->text, "M6x20");
    EXPECT_EQ(t->align.x, 7);
    ASSERT_EQ(DxfExpandInserts(doc.get()), nullptr);
    EXPECT_EQ(dxftest::count(doc->entities, dk::Line), 7);
    const auto out = dir / "out.dxf";
    ASSERT_EQ(DxfWriteFile(doc.get(), out.c_str()), 0);
    const std::string written = dxftest::readText(out);
    EXPECT_EQ(written.find("SEQEND"), std::string::npos);
    EXPECT_NE(written.find("M6x20"), std::string::npos);
    EXPECT_EQ(written.find("hidden"), std::string::npos);
}

// Entities the drawing cannot hold are named with their counts, also in the blocks the drawing
// refers to (not in those it does not); ELLIPSE and SPLINE come in as arcs and lines.
TEST_F(Hand, KindsLeftOutAreNamedWithTheirCounts) {
    const std::string mtext = "  0\nMTEXT\n  8\n0\n 10\n0\n 20\n0\n  1\nx\n";
    const std::string blocks =
        section("BLOCKS", block("USED", mtext + "  0\nHATCH\n  8\n0\n") + block("UNUSED", "  0\nHATCH\n  8\n0\n"));
    ASSERT_EQ(read(blocks + entities(mtext + mtext + "  0\nATTDEF\n  8\n0\n" + insert("USED") +
                                     "  0\nSPLINE\n 71\n1\n 11\n0\n 21\n0\n 11\n1\n 21\n1\n" +
                                     "  0\nELLIPSE\n 10\n0\n 20\n0\n 11\n4\n 21\n0\n 40\n0.5\n" +
                                     "  0\nDIMENSION\n  8\n0\n  2\n*D9\n 10\n0\n 20\n0\n")),
              0);
    EXPECT_STREQ(DxfReadLeftOut(),
                 "1 DIMENSION without its block, 1 HATCH, 3 MTEXT, 1 SPLINE given by fit points only");
    EXPECT_EQ(dxftest::count(doc->entities, dk::Insert), 1);
    EXPECT_GT(dxftest::count(doc->entities, dk::Arc), 2);
    ASSERT_EQ(read(entities(kLine)), 0);
    EXPECT_STREQ(DxfReadLeftOut(), "");
}

}  // namespace
}  // namespace dxf_cad_files_test
