// DXF reader: fixtures written by ezdxf and the edge cases of the format.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "dxf_test_util.h"
#include "meru/testing/support.h"
#include "tessaron/internal/document_ops.h"

using dxftest::Doc;

namespace {

// GoogleTest finds PrintTo through the argument's type, so a failing case shows its file name
// instead of the raw bytes of the struct.
struct Fixture {
    const char* file;
    const char* golden;
    friend void PrintTo(const Fixture& f, std::ostream* os) { *os << f.file; }
};

class ReadFixture : public ::testing::TestWithParam<Fixture> {};

TEST_P(ReadFixture, NodesMatchGoldenDump) {
    Doc doc;
    // The path is held in a named string because the pointer from c_str() must stay valid until
    // DxfReadFile returns.
    std::string path = (dxftest::dataDir() / GetParam().file).string();
    ASSERT_EQ(DxfReadFile(doc.get(), path.c_str()), 0);
    EXPECT_TRUE(
        meru::testing::matchesGolden(tsdoc::dump(doc.get()), std::string("partsif2d/tests/data/") + GetParam().golden));
}

INSTANTIATE_TEST_SUITE_P(Ezdxf, ReadFixture,
                         ::testing::Values(Fixture{"ezdxf_r12.dxf", "ezdxf_r12.dump"},
                                           Fixture{"ezdxf_r12_binary.dxf", "ezdxf_r12_binary.dump"},
                                           Fixture{"ezdxf_r2000.dxf", "ezdxf_r2000.dump"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is cut at the first dot: "ezdxf_r12.dxf" gives
                             // "ezdxf_r12". What is left must be unique within the suite, so two
                             // fixtures may not differ by extension alone.
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

}  // namespace

namespace {

// An ASCII DXF file from (code, value) pairs.
std::string ascii(std::initializer_list<std::pair<int, std::string>> groups, const char* eol = "\n") {
    std::string s;
    for (auto& [code, value] : groups) {
        // The code is padded to three columns, as in "  0" or " 10", while 1004 takes the four it
        // needs. ValuesThatDoNotReadWholeAreRefused searches for the text "  0\nENDSEC" and so
        // depends on this width. An int has at most eleven characters, so sixteen bytes hold it
        // with its terminator.
        char b[16];
        std::snprintf(b, sizeof b, "%3d", code);
        s += b;
        s += eol;
        s += value;
        s += eol;
    }
    return s;
}

// Gives each test its own document and its own folder with one input file. read() overwrites that
// file but does not clear the document, so a test that reads several inputs and looks at the
// entities calls DxfClearFile in between; otherwise nodes of an earlier input could be counted.
class ReadText : public ::testing::Test {
protected:
    int read(const std::string& content) {
        dxftest::writeText(file_, content);
        return DxfReadFile(doc.get(), file_.string().c_str());
    }
    Doc doc;

private:
    // dir_ must be declared before file_, since members are initialised in the order of
    // declaration and file_ is built from dir_.
    meru::fs::RunFolder dir_ = *meru::fs::RunFolder::create("dxfread");
    std::filesystem::path file_ = dir_ / "in.dxf";
};

// Wraps the groups in an ENTITIES section and closes the file with EOF. Its result therefore has
// to come last when sections are joined, as in header + geometry or block + reference.
std::string entities(std::initializer_list<std::pair<int, std::string>> body) {
    std::string s = ascii({{0, "SECTION"}, {2, "ENTITIES"}});
    s += ascii(body);
    s += ascii({{0, "ENDSEC"}, {0, "EOF"}});
    return s;
}

// A binary DXF file (release 12) of one TEXT.
std::string binaryText(const std::string& text) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end. Here a group code is
    // one byte and a string value ends with a zero, so "\0SECTION\0" is code 0 with the value
    // SECTION. The literal is split after \x02 because the E of ENTITIES is a hex digit and would
    // become part of the escape.
    std::string s = "AutoCAD Binary DXF\r\n\x1a\0"s + "\0SECTION\0\x02"s + "ENTITIES\0\0TEXT\0"s;
    // Real values follow their one-byte code as the eight raw bytes of a double in the byte order
    // of the host, which suits the format on a little-endian machine.
    for (auto [code, v] : {std::pair{10, 1.0}, {20, 2.0}, {40, 2.5}}) {
        s += static_cast<char>(code);
        s.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    // The first zero ends the text and the second is the group code 0 of ENDSEC; the pair before
    // EOF works the same way.
    return s + "\x01"s + text + "\0\0ENDSEC\0\0EOF\0"s;
}

// The "%%" control codes read in ASCII and binary files alike (they were kept as they stand in
// binary ones); "^" escapes only in ASCII, a binary file holding control bytes as they are.
TEST_F(ReadText, TextEscapes) {
    // The number after %% is a decimal character code: 176 is 0xB0, and 999 is held at 0xFF
    // because it does not fit a byte. The marks %%o and %%u vanish from the text, while an unknown
    // one such as %%x stays as written. "\xD8" stands apart from "20" because the digits would
    // otherwise extend the hex escape.
    struct Case {
        const char* in;
        const char* out;
        const char* binaryOut = nullptr;  // when it differs
    } cases[] = {
        {"%%c20",
         "\xD8"
         "20"},
        {"%%176", "\xB0"},
        {"a^Jb", "a\nb", "a^Jb"},
        {"x^ y", "x^y", "x^ y"},
        {"%%%", "%"},
        {"%%d%%p", "\xBA\xB1"},
        {"%%o%%uA", "A"},
        {"%%999", "\xFF"},
        {"5%", "5%"},
        {"%%x", "%%x"},
    };
    // Both encodings must give the same text unless the case sets binaryOut, which only the two
    // "^" cases do.
    for (const Case& c : cases)
        for (bool binary : {false, true}) {
            SCOPED_TRACE(std::string(c.in) + (binary ? " binary" : ""));
            DxfClearFile(doc.get());
            ASSERT_EQ(
                read(binary ? binaryText(c.in) : entities({{0, "TEXT"}, {10, "1"}, {20, "2"}, {40, "2.5"}, {1, c.in}})),
                0);
            auto* t = dxftest::nthAs<DxfTextNode>(doc->entities, dk::Text);
            ASSERT_NE(t, nullptr);
            const char* out = binary && c.binaryOut ? c.binaryOut : c.out;
            EXPECT_STREQ(t->text, out);
            // The length counts bytes without the terminator, so the diameter sign followed by
            // "20" has length 3.
            EXPECT_EQ(t->length, static_cast<int16_t>(std::strlen(out)));
        }
}

// A "^" needs a character after it. When the value ends there, the read stops quietly with status
// 0: the TEXT being read is dropped, the LINE before it stays and the LINE after it is not
// reached.
TEST_F(ReadText, CaretAtLineEndStopsReading) {
    EXPECT_EQ(read(entities({{0, "LINE"},
                             {10, "1"},
                             {20, "1"},
                             {11, "2"},
                             {21, "2"},
                             {0, "TEXT"},
                             {1, "bad^"},
                             {0, "LINE"},
                             {10, "5"},
                             {20, "5"},
                             {11, "6"},
                             {21, "6"}})),
              0);
    EXPECT_EQ(dxftest::count(doc->entities, dk::Line), 1);
    EXPECT_EQ(dxftest::count(doc->entities, dk::Text), 0);
}

// Content that is not recognised as DXF is no error: the status is 0 and the entity list stays
// empty. Status 1 is for a file that cannot be opened and for a null path.
TEST_F(ReadText, NotDxfAndMissingFile) {
    EXPECT_EQ(read("short"), 0);
    EXPECT_EQ(doc->entities, nullptr);
    EXPECT_EQ(read("LINE\n  0\n"), 0);
    EXPECT_EQ(doc->entities, nullptr);
    EXPECT_EQ(DxfReadFile(doc.get(), "/nonexistent/x.dxf"), 1);
    EXPECT_EQ(DxfReadFile(doc.get(), nullptr), 1);
}

TEST_F(ReadText, LinesKeepUnsetZAndScale) {
    // The scale is set before the read because it is applied to the values as they come in: x 1
    // becomes 2, the radius 2.5 becomes 5 and the circle's z 1 becomes 2.
    doc->importScale = 2;
    ASSERT_EQ(read(entities({{0, "LINE"},
                             {10, "1"},
                             {20, "2"},
                             {11, "3"},
                             {21, "4"},
                             {0, "CIRCLE"},
                             {10, "1"},
                             {20, "1"},
                             {30, "1"},
                             {40, "2.5"}})),
              0);
    auto* l = dxftest::nthAs<DxfLineNode>(doc->entities, dk::Line);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->start.x, 2);
    EXPECT_EQ(l->start.y, 4);
    EXPECT_EQ(l->end.x, 6);
    EXPECT_EQ(l->end.y, 8);
    // A z that the file does not give keeps the marker kDxfUnset, neither scaled nor turned into
    // 0, so later code can tell a missing z from a z of 0.
    EXPECT_EQ(l->start.z, kDxfUnset);
    EXPECT_EQ(l->end.z, kDxfUnset);
    auto* c = dxftest::nthAs<DxfCircleNode>(doc->entities, dk::Circle);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->radius, 5);
    EXPECT_EQ(c->centre.z, 2);
}

// A file whose header gives no extents (most writers leave them out) gets those of its entities,
// an arc by the box of its sweep, and block references widen them as they are expanded: they
// stayed empty, and a q run's clipboard picture of such a drawing failed. Extents the header
// gives are kept.
TEST_F(ReadText, ExtentsTheHeaderDoesNotGiveAreThoseOfTheEntities) {
    const std::string header = ascii({{0, "SECTION"},
                                      {2, "HEADER"},
                                      {9, "$EXTMIN"},
                                      {10, "-1"},
                                      {20, "-2"},
                                      {9, "$EXTMAX"},
                                      {10, "3"},
                                      {20, "4"},
                                      {0, "ENDSEC"}});
    // The block holds one line from (0, 0) to (0, -7). Inserted at (30, 2) it runs from (30, 2)
    // down to (30, -5), which are the extents the "reference" case expects.
    const std::string block = ascii({{0, "SECTION"},
                                     {2, "BLOCKS"},
                                     {0, "BLOCK"},
                                     {8, "0"},
                                     {2, "B"},
                                     {70, "0"},
                                     {10, "0"},
                                     {20, "0"},
                                     {0, "LINE"},
                                     {8, "0"},
                                     {10, "0"},
                                     {20, "0"},
                                     {11, "0"},
                                     {21, "-7"},
                                     {0, "ENDBLK"},
                                     {0, "ENDSEC"}});
    // The text's insertion point gives the smallest x, -4. The arc about (20, 0) with radius 5
    // sweeps from 0 to 90 degrees and gives the largest x, 25. Its box starts at y 0; the box of
    // the whole circle would pull the smallest y down to -5 and fail the case.
    const std::string geometry = entities({{0, "LINE"},
                                           {8, "0"},
                                           {10, "0"},
                                           {20, "0"},
                                           {11, "10"},
                                           {21, "5"},
                                           {0, "ARC"},
                                           {8, "0"},
                                           {10, "20"},
                                           {20, "0"},
                                           {40, "5"},
                                           {50, "0"},
                                           {51, "90"},
                                           {0, "TEXT"},
                                           {8, "0"},
                                           {10, "-4"},
                                           {20, "1"},
                                           {40, "2"},
                                           {1, "x"}});
    const std::string reference = entities({{0, "INSERT"}, {8, "0"}, {2, "B"}, {10, "30"}, {20, "2"}});
    const struct {
        const char* name;
        std::string dxf;
        DxfPoint min, max;
    } cases[] = {
        {"entities", geometry, {-4, 0, 0}, {25, 5, 0}},
        {"header", header + geometry, {-1, -2, 0}, {3, 4, 0}},
        {"reference", block + reference, {30, -5, 0}, {30, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DxfClearFile(doc.get());
        doc->extMin = {1e308, 1e308, 1e308};  // as a host clears its drawing
        doc->extMax = {-1e308, -1e308, -1e308};
        ASSERT_EQ(read(c.dxf), 0);
        // The references are expanded before the extents are compared, because the "reference"
        // drawing has no other geometry. A null result means that the expansion succeeded.
        ASSERT_EQ(DxfExpandInserts(doc.get()), nullptr);
        EXPECT_NEAR(doc->extMin.x, c.min.x, 1e-12);
        EXPECT_NEAR(doc->extMin.y, c.min.y, 1e-12);
        EXPECT_NEAR(doc->extMax.x, c.max.x, 1e-12);
        EXPECT_NEAR(doc->extMax.y, c.max.y, 1e-12);
    }
}

TEST_F(ReadText, CrLfAndUnknownSectionSkipped) {
    // Each line ends in CR LF, and a CR left on a value would keep names such as SECTION or LINE
    // from matching. The groups of the CLASSES section have to be passed over up to its ENDSEC
    // without leaving a node.
    std::string s = ascii({{0, "SECTION"},
                           {2, "CLASSES"},
                           {0, "CLASS"},
                           {1, "ACDBDICTIONARYWDFLT"},
                           {90, "0"},
                           {0, "ENDSEC"},
                           {0, "SECTION"},
                           {2, "ENTITIES"},
                           {0, "LINE"},
                           {10, "1"},
                           {20, "1"},
                           {11, "2"},
                           {21, "2"},
                           {0, "ENDSEC"},
                           {0, "EOF"}},
                          "\r\n");
    ASSERT_EQ(read(s), 0);
    EXPECT_EQ(dxftest::count(doc->entities, dk::Line), 1);
}

TEST_F(ReadText, LwpolylineCountsAndStrayVertices) {
    // Vertices before group 90 and beyond its count are ignored.
    ASSERT_EQ(read(entities({{0, "LWPOLYLINE"},
                             {10, "9"},
                             {20, "9"},
                             {90, "3"},
                             {70, "1"},
                             {10, "0"},
                             {20, "0"},
                             {10, "1"},
                             {20, "0"},
                             {10, "1"},
                             {20, "1"},
                             {10, "7"},
                             {20, "7"}})),
              0);
    // The polyline is stored as separate LINE nodes. Group 90 announces three vertices, (0, 0),
    // (1, 0) and (1, 1), and bit 1 of group 70 closes the outline, so there are three lines and
    // the third runs from (1, 1) back to (0, 0). Neither (9, 9) nor (7, 7) takes part.
    EXPECT_EQ(dxftest::count(doc->entities, dk::Line), 3);
    auto* last = dxftest::nthAs<DxfLineNode>(doc->entities, dk::Line, 2);
    EXPECT_EQ(last->start.x, 1);
    EXPECT_EQ(last->start.y, 1);
    EXPECT_EQ(last->end.x, 0);
    EXPECT_EQ(last->end.y, 0);
}

TEST_F(ReadText, ArcWithoutAnglesAndClosedPolyline) {
    ASSERT_EQ(read(entities({{0, "ARC"},    {10, "0"},     {20, "0"},     {40, "1"},     {0, "POLYLINE"},
                             {66, "1"},     {70, "1"},     {0, "VERTEX"}, {10, "0"},     {20, "0"},
                             {0, "VERTEX"}, {10, "1"},     {20, "0"},     {0, "VERTEX"}, {10, "1"},
                             {20, "1"},     {0, "SEQEND"}, {0, "VERTEX"}, {10, "5"},     {20, "5"}})),
              0);
    auto* a = dxftest::nthAs<DxfArcNode>(doc->entities, dk::Arc);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->startAngle, 0);
    EXPECT_EQ(a->endAngle, 0);
    // The index counts vertices over the whole entity list, not within a polyline: 0 to 2 belong
    // to the closed one, and 3 is the vertex that follows SEQEND.
    auto* v0 = dxftest::nthAs<DxfVertexNode>(doc->entities, dk::Vertex, 0);
    auto* v2 = dxftest::nthAs<DxfVertexNode>(doc->entities, dk::Vertex, 2);
    auto* stray = dxftest::nthAs<DxfVertexNode>(doc->entities, dk::Vertex, 3);
    // 0x400 marks the first vertex of a chain and 0x800 the last. In a closed polyline the last
    // one links back to the first, so code that walks nextVertex has to stop at the 0x800 mark, as
    // it never meets a null.
    EXPECT_EQ(v0->flags, 0x400);
    EXPECT_EQ(v2->flags, 0x800);
    EXPECT_EQ(v2->nextVertex, v0);
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->nextVertex, nullptr);
    EXPECT_EQ(v2->nextVertex, v0);  // the stray vertex did not touch the closed chain
}

TEST_F(ReadText, BadHexChunkAndBadNumbers) {
    // Group 1004 carries bytes as pairs of hex digits. A character that is no hex digit gives
    // status 2, apart from blanks at the end, which the last check accepts.
    EXPECT_EQ(read(entities({{0, "LINE"}, {1004, "0A1G"}})), 2);
    DxfClearFile(doc.get());
    EXPECT_EQ(read(entities({{0, "LINE"}, {1004, "0A1"}})), 2);  // an odd count of digits
    DxfClearFile(doc.get());
    EXPECT_EQ(read(entities({{0, "LINE"}, {1004, "0A1B  "}})), 0);
}

// A group code or a value that does not read whole stops the read with status 3 and a message
// naming the group code and the line (it used to be read by its head: "1,5" as 1); what came
// before stays. Blanks around a number, a "+" and an integer written as a real still read.
TEST_F(ReadText, ValuesThatDoNotReadWholeAreRefused) {
    using namespace std::string_literals;
    const std::string head = entities({{0, "POINT"}, {10, "5"}, {20, "6"}, {0, "LINE"}, {10, "100"}});
    const std::string tail = ascii({{21, "1"}, {0, "ENDSEC"}, {0, "EOF"}});
    const std::string before = head.substr(0, head.find("  0\nENDSEC"));
    // codeLine and value are strings rather than pointers because some hold a zero byte in the
    // middle. The expected messages show that byte as \x00, so it cannot cut the message short.
    const struct {
        std::string codeLine, value;
        const char* says;  // empty: the value reads
    } cases[] = {
        {" 20", "1,5", "group code 20, line 16: '1,5' is not a number"},
        {" 62", "0x10", "group code 62, line 16: '0x10' is not a whole number"},
        {"12\0 3"s, "4", "line 15: '12\\x00 3' is not a group code"},
        {" 20", "12\0 3"s, "group code 20, line 16: '12\\x00 3' is not a number"},
        {" 70", "1.5", "group code 70, line 16: '1.5' is not a whole number"},
        {" 90", "7 7", "group code 90, line 16: '7 7' is not a whole number"},
        {" 20", "--1", "group code 20, line 16: '--1' is not a number"},
        {" 20", "+-1", "group code 20, line 16: '+-1' is not a number"},
        {" 20", "", "group code 20, line 16: '' is not a number"},
        {" 20", "1e5x", "group code 20, line 16: '1e5x' is not a number"},
        {"ten", "1", "line 15: 'ten' is not a group code"},
        {" 20", " 1.5 \t", ""},
        {" 20", "+.5", ""},
        {" 20", "-7.", ""},
        {"20  ", "1E+02", ""},
        {" 62", " +3 ", ""},
        {" 70", "1.0", ""},
        {" 90", "2e1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codeLine + " / " + c.value);
        DxfClearFile(doc.get());
        const int status = read(before + c.codeLine + "\n" + c.value + "\n" + tail);
        if (*c.says) {
            EXPECT_EQ(status, 3);
            EXPECT_EQ(std::string(DxfReadMessage()), c.says);
            // The LINE that was open when the read stopped is not kept, while the POINT completed
            // before it is.
            EXPECT_EQ(dxftest::count(doc->entities, dk::Line), 0);
            EXPECT_EQ(dxftest::count(doc->entities, dk::Point), 1);
        } else {
            EXPECT_EQ(status, 0);
            EXPECT_STREQ(DxfReadMessage(), "");
            EXPECT_EQ(dxftest::count(doc->entities, dk::Line), 1);
        }
    }
    DxfClearFile(doc.get());
    // The loop only checks that the accepted spellings are read; this one also checks the value
    // that comes out.
    ASSERT_EQ(read(before + " 20\n 1.5 \n" + tail), 0);
    EXPECT_EQ(dxftest::nthAs<DxfLineNode>(doc->entities, dk::Line)->start.y, 1.5);
}

// Every spelling of a number reads as the double nearest to it (the standard conversion's),
// whichever way the reader takes it: digits that a double holds exactly or not, many decimals,
// exponents, a negative zero, blanks; whole numbers of up to nine digits and beyond.
TEST_F(ReadText, NumbersReadAsTheirNearestDouble) {
    // Several entries sit at the limits of a double. 9007199254740992 is 2 to the power 53, beyond
    // which not every whole number has a double of its own, so 9007199254740993 has to round to
    // the even neighbour, 9007199254740992. 18446744073709551616 is 2 to the power 64, one more
    // than a 64-bit unsigned integer holds.
    const char* const reals[] = {
        "0.654321",
        "-123.456789",
        "0.1",
        "0.30000000000000004",
        "3.14159265358979323846",
        "9007199254740992",
        "9007199254740993",
        "9007199254740992.5",
        "1234567890123456789",
        "18446744073709551616",
        "123456789012345678901234",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "1.7976931348623157e308",
        "2.2250738585072014e-308",
        "4.9e-324",
        "-0.0",
        "  7",
        "7  ",
        "-.5",
        "12.",
        "0000000000000000000000000.5",
    };
    for (const char* r : reals) {
        SCOPED_TRACE(r);
        DxfClearFile(doc.get());
        // A text's angle, which no bound on coordinates limits.
        ASSERT_EQ(read(entities({{0, "LINE"},
                                 {10, "0"},
                                 {20, "0"},
                                 {11, "1"},
                                 {21, "1"},
                                 {0, "TEXT"},
                                 {10, "0"},
                                 {20, "0"},
                                 {40, "1"},
                                 {50, r},
                                 {1, "x"}})),
                  0);
        std::string_view s(r);
        // from_chars does not skip leading blanks, so they are removed first; it stops by itself
        // at trailing ones. It takes no leading "+" either, so an entry with one could not be
        // checked this way.
        s.remove_prefix(s.find_first_not_of(' '));
        double want = 0;
        std::from_chars(s.data(), s.data() + s.size(), want);
        const double got = dxftest::nthAs<DxfTextNode>(doc->entities, dk::Text)->rotation;
        // The bytes are compared because == treats -0.0 and 0.0 as equal and would miss a lost
        // sign. This also relies on the rotation being stored in the unit of the file, without
        // conversion.
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << got << " " << want;
    }
    // A colour is kept in 16 bits, and a whole number outside that range is held at the nearer end
    // instead of wrapping: 123456789012 gives 32767 and -99999 gives -32768.
    const struct {
        const char* value;
        int16_t colour;
    } colours[] = {{"     5", 5},           {"-3", -3},        {"  25  ", 25}, {"000000007", 7},
                   {"123456789012", 32767}, {"-99999", -32768}};
    for (const auto& c : colours) {
        SCOPED_TRACE(c.value);
        DxfClearFile(doc.get());
        ASSERT_EQ(read(entities({{0, "LINE"}, {62, c.value}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}})), 0);
        EXPECT_EQ(dxftest::nthAs<DxfLineNode>(doc->entities, dk::Line)->colour, c.colour);
    }
}

// A real number that is not finite or beyond a double's range stops the read with status 3 and
// a message naming its group code and line (its byte in a binary file); what came before stays.
TEST_F(ReadText, NumbersNotFiniteOrOutOfRangeAreRefused) {
    const struct {
        int code;
        const char* value;
        const char* where;
    } cases[] = {
        {20, "nan", "group code 20, line 16: 'nan'"},           {20, "inf", "group code 20, line 16: 'inf'"},
        {11, "-inf", "group code 11, line 16: '-inf'"},         {20, "1e400", "group code 20, line 16: '1e400'"},
        {40, " -1E+999", "group code 40, line 16: ' -1E+999'"}, {21, "NaN", "group code 21, line 16: 'NaN'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        DxfClearFile(doc.get());
        EXPECT_EQ(read(entities({{0, "POINT"}, {10, "5"}, {20, "6"}, {0, "LINE"}, {10, "100"}, {c.code, c.value}})), 3);
        // Only the start of the message is compared, up to the quoted value. The quote repeats the
        // value as it stands in the file, with the leading blank of " -1E+999".
        EXPECT_NE(std::string(DxfReadMessage()).find(c.where), std::string::npos) << DxfReadMessage();
        EXPECT_EQ(dxftest::count(doc->entities, dk::Line), 0);
        EXPECT_EQ(dxftest::count(doc->entities, dk::Point), 1);
    }
    // Binary: a NaN as a point's y.
    using namespace std::string_literals;
    // The byte in the expected message follows from these lengths: 22 for the signature, 9 for
    // SECTION, 10 for ENTITIES and 6 for LINE make 47. Code 10 with its double takes bytes 47 to
    // 55 and code 20 is byte 56, so the NaN starts at byte 57, counted from 0.
    std::string binary = "AutoCAD Binary DXF\r\n\x1a\0"s + "\0SECTION\0"s +
                         "\x02"
                         "ENTITIES\0"s +
                         "\0LINE\0"s;
    const double x = 1, y = std::nan("");
    binary += '\x0a';
    binary.append(reinterpret_cast<const char*>(&x), 8);
    binary += '\x14';
    binary.append(reinterpret_cast<const char*>(&y), 8);
    binary += "\0ENDSEC\0\0EOF\0"s;
    DxfClearFile(doc.get());
    EXPECT_EQ(read(binary), 3);
    EXPECT_NE(std::string(DxfReadMessage()).find("group code 20, byte 57"), std::string::npos) << DxfReadMessage();
    // A number too small for a double reads as 0, and a good read clears the message.
    DxfClearFile(doc.get());
    ASSERT_EQ(read(entities({{0, "LINE"}, {10, "1e-400"}, {20, "-100"}, {11, "1"}, {21, "1"}})), 0);
    EXPECT_STREQ(DxfReadMessage(), "");
    ASSERT_EQ(dxftest::count(doc->entities, dk::Line), 1);
    // The cast relies on the LINE being the first node of the list, which holds because the
    // document was cleared and the file has a single entity.
    EXPECT_EQ(static_cast<const DxfLineNode*>(doc->entities)->start.x, 0);
    EXPECT_EQ(static_cast<const DxfLineNode*>(doc->entities)->start.y, -100);
}

TEST_F(ReadText, InformationPointsInReverseOrderOnLayer0) {
    std::string s = ascii({{0, "SECTION"},
                           {2, "TABLES"},
                           {0, "TABLE"},
                           {2, "LAYER"},
                           {0, "LAYER"},
                           {2, "0"},
                           {62, "7"},
                           {6, "CONTINUOUS"},
                           {0, "ENDTAB"},
                           {0, "ENDSEC"}});
    // The information travels in 999 comment groups that begin with *MERU*. The list mixes full
    // records with a repeated number, a bare *MERU* and a K without values, and the read must
    // still answer 0. The order and the contents of the resulting nodes are checked by the golden
    // dump alone.
    s += entities({{999, "*MERU*01 N  first"},
                   {999, "*MERU*01 K  1.0;2.0;0.0"},
                   {999, "*MERU*01 S  3"},
                   {999, "*MERU*01 E  2;1;12;mm;;;1;;0;"},
                   {999, "*MERU*01 EN 1;one"},
                   {999, "*MERU*01 EM 1;two"},
                   {999, "*MERU*01 E  2;x"},
                   {999, "*MERU*01 P  4,5,p;q"},
                   {999, "*MERU*01 N  second"},
                   {999, "*MERU*"},
                   {999, "*MERU*01 K"},
                   {999, "*MERU*02 K  9;9;9"},
                   {999, "*MERU*02 N  7"},
                   {999, "*MERU*02 WN 1;2;3"}});
    ASSERT_EQ(read(s), 0);
    EXPECT_TRUE(meru::testing::matchesGolden(tsdoc::dump(doc.get()), "partsif2d/tests/data/info_points.dump"));
}

// Broken files are read as far as they go: the reader answers 0 (read) and keeps what it
// recognised, and the document takes a good file afterwards.
TEST_F(ReadText, MalformedInputNeverCrashes) {
    const struct {
        std::string text;
        int entities;  // drawing entities kept
        int status = 0;
    } cases[] = {
        {"  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  1\n", 0, 3},  // value line missing
        {"  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nB\n  0\nLINE\n 10\n1\n  0\nENDSEC\n  0\nEOF\n", 0},
        {"  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n 70\n99999999\n", 0},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nINSERT\n  0\nDIMENSION\n  0\nSEQEND\n  0\nVERTEX\n", 3},
        {"  0\nSECTION\n  2\nENTITIES\n999\n*MERU*01 E  \n999\n*MERU*01 P\n  0\nEOF\n", 0},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n 90\n-5\n 10\n1\n  0\nEOF\n", 0},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nARC\n 50\n1e-400\n 51\n-0\n 40\n+1\n  0\nEOF\n", 1},
        {"AutoCAD Binary DXF\r\n\x1a\x00\x00SECTION\x00\x02ENTITIES\x00\x00LINE\x00\x0a\x01\x02", 0},
        {std::string("AutoCAD Binary DXF\r\n\x1a\x00\xff\xff", 24), 0, 3},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nSPLINE\n 71\n3\n 10\n1\n  0\nELLIPSE\n 40\n0\n  0\nEOF\n", 0, 3},
    };
    // Read after each broken file to show that DxfClearFile leaves nothing behind, such as an open
    // section or a half-built entity, that would disturb the next read.
    const std::string good = entities({{0, "LINE"}, {8, "0"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "4"}});
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The index identifies the case, because the inputs span many lines and some hold control
        // bytes.
        SCOPED_TRACE(i);
        DxfClearFile(doc.get());
        EXPECT_EQ(read(cases[i].text), cases[i].status);
        int kept = 0;
        // Nodes of every kind are counted, so a case that expects 0 also fails when an entity of
        // another kind slips through.
        for (const DrawingNode* n = doc->entities; n; n = n->next) ++kept;
        EXPECT_EQ(kept, cases[i].entities);
        DxfClearFile(doc.get());
        ASSERT_EQ(read(good), 0);
        ASSERT_NE(doc->entities, nullptr);
        ASSERT_EQ(doc->entities->kind, dk::Line);
        const auto* line = static_cast<const DxfLineNode*>(doc->entities);
        EXPECT_EQ(line->start.x, 1);
        EXPECT_EQ(line->end.y, 4);
    }
}

}  // namespace

namespace {

TEST(ReadMapped, AttributeMappingPutsNodesOnTheViewerLayers) {
    Doc doc;
    // The flags are set before the read because the mapping is part of it: the nodes already carry
    // their new layers and colours when DxfReadFile returns.
    doc->flagWord = 0x18;
    ASSERT_EQ(DxfReadFile(doc.get(), (dxftest::dataDir() / "ezdxf_r12.dxf").string().c_str()), 0);
    auto* first = dxftest::nthAs<DxfLineNode>(doc->entities, dk::Line, 0);  // CONTOUR, colour 3
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(tsdoc::recordName(first->layer), "TESSARON_SOLID");
    EXPECT_EQ(first->colour, 7);
    auto* dashed = dxftest::nthAs<DxfLineNode>(doc->entities, dk::Line, 2);  // line type DASHED, colour 1
    ASSERT_NE(dashed, nullptr);
    EXPECT_EQ(dashed->lineTypeCode, 1);
    // DASHED also stands at index 3 of kLineTypes in dxf_sample_drawing.cpp. The node holds the
    // type both as this index and as a pointer to the table record, and the two have to agree.
    EXPECT_EQ(dashed->lineTypeIndex, 3);
    ASSERT_NE(dashed->lineType, nullptr);
    EXPECT_STREQ(tsdoc::recordName(dashed->lineType), "DASHED");
    // The file's own layers stay in the table, the mapped ones are added after them.
    EXPECT_NE(tsdoc::findLayer(doc.get(), "CONTOUR"), nullptr);
    EXPECT_NE(tsdoc::findLayer(doc.get(), "TESSARON_SOLID"), nullptr);
}

}  // namespace
