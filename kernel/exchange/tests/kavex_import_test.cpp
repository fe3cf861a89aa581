// The mould-parts element file: records, parts and assemblies, BOM points, result codes and the
// handling of damaged files.
#include <cmath>

#include "CStyleSurface.h"
#include "CommandText.h"
#include "ElementFields.h"
#include "command_file_fixture.h"

namespace {

// Generated names end in this text: the assembly's is KBG and the clock text, an unnamed part's is
// KET, the clock text and a 1. With the clock fixed, the tests can compare whole names.
const char* const kTimeName = "260305140709";  // the fixture's clock

// Imports a text by way of a file in the test's folder and keeps both output values of the import,
// so that a test reads results from the members and not from locals of its own.
class KavexImportTest : public CommandFileTest {
protected:
    void TearDown() override {
        // The callback is set through a static function, so it outlives the engine of one test.
        // The one ResultCodes installs writes through pointers to that test's locals, which are
        // gone by now; a later import must not call it.
        CMRISO13584::STEPProgressCallback(nullptr);
        CommandFileTest::TearDown();
    }
    int import(const std::string& text) { return importFile(write("mould.kvx", text)); }
    int importFile(const std::string& path) {
        // No test expects -7 from a written output, so finding it after the import means that
        // ImportKavex left that output alone.
        maxBooleans_ = progress_ = -7;
        return engine_->ImportKavex(path.c_str(), maxBooleans_, progress_);
    }
    // Selects by the order of the type numbers: everything from TYPE_SOLID upwards counts, which
    // takes in TYPE_CSG_TREE, as the assembly test relies on. The pointers are borrowed from the
    // part, and nothing here frees them.
    std::vector<BasisPrimitiv*> fixedSolids(Part& p) {
        std::vector<BasisPrimitiv*> out;
        for (BasisPrimitiv* e : entities(*p.m_cad))
            if (e->Type() >= TYPE_SOLID) out.push_back(e);
        return out;
    }
    int maxBooleans_ = 0, progress_ = 0;
};

// One semicolon anywhere makes it the only separator, so the comma in "Plate, left" stays in its
// field. Blanks around a field are dropped. There is one field more than there are separators: an
// empty line gives one empty field, ";" gives two.
TEST(ElementFields, SemicolonFirstElseComma) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"832; 1 ;0;0", {"832", "1", "0", "0"}},
        {"832,1, 0 ,0", {"832", "1", "0", "0"}},
        {"888;1;0;0;Plate, left;DIN 1", {"888", "1", "0", "0", "Plate, left", "DIN 1"}},
        {" 999 ", {"999"}},
        {"", {""}},
        {";", {"", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(mriso::SplitElementFields(c.line), c.fields) << c.line;
}

TEST(ElementFields, PartFileNamesMustBePlain) {
    for (const char* name : {"plate.sat", "Teil 1.x_t", "a.b.sat"})
        EXPECT_TRUE(mriso::IsPlainElementFileName(name)) << name;
    // Two dots in a row are refused wherever they stand, so "a..b" fails although it names no
    // other folder, while the single dots of "a.b.sat" pass. Slash, backslash and drive colon are
    // refused as well.
    for (const char* name :
         {"", ".", "..", "../plate.sat", "/etc/passwd", "sub/plate.sat", "C:plate.sat", "..\\plate.sat", "a..b"})
        EXPECT_FALSE(mriso::IsPlainElementFileName(name)) << name;
}

TEST(CommandText, NumbersAndLinesReadLikeTheCLibraryInAnyLocale) {
    EXPECT_EQ(mriso::LeadingInteger(" +12abc"), 12);
    EXPECT_EQ(mriso::LeadingInteger("-7"), -7);
    EXPECT_EQ(mriso::LeadingInteger("x1"), 0);
    // A number beyond the range gives 0, not the nearest limit; 1e999 below is treated the same
    // way.
    EXPECT_EQ(mriso::LeadingInteger("99999999999"), 0);
    EXPECT_EQ(mriso::LeadingReal("2.5e1mm"), 25);
    EXPECT_EQ(mriso::LeadingReal("\t-.5"), -0.5);
    // The decimal sign is the point whatever the locale, so reading stops at the comma and 1 is
    // left.
    EXPECT_EQ(mriso::LeadingReal("1,5"), 1);
    EXPECT_EQ(mriso::LeadingReal("1e999"), 0);
    EXPECT_EQ(mriso::LeadingReal("nan"), 0);
    EXPECT_EQ(mriso::FixedSix(6.5), "6.500000");
    // The value rounds to zero at six decimals but keeps its minus sign.
    EXPECT_EQ(mriso::FixedSix(-0.0000004), "-0.000000");

    // Puts the length limit between two lines: 1023 characters, not counting the line end, are
    // still a line, while 1024 are not. The loop stops at the long one, so "last" is never
    // collected.
    std::istringstream in("a\r\nb\n\n" + std::string(1023, 'c') + "\r\n" + std::string(1024, 'd') + "\nlast");
    std::string line;
    std::vector<std::string> lines;
    while (mriso::ReadCommandLine(in, line) == mriso::LineRead::Line) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", std::string(1023, 'c')}));
    // A stream of its own, because the first one stopped before its last line. Text without a line
    // feed at the end still counts as a line; End comes only with the call after it.
    std::istringstream tail("x\nlast");
    ASSERT_EQ(mriso::ReadCommandLine(tail, line), mriso::LineRead::Line);
    ASSERT_EQ(mriso::ReadCommandLine(tail, line), mriso::LineRead::Line);
    EXPECT_EQ(line, "last");
    EXPECT_EQ(mriso::ReadCommandLine(tail, line), mriso::LineRead::End);
}

TEST_F(KavexImportTest, AssemblyOfTwoPartsWithThreadsTorusConesAndBooleans) {
    const std::string path = (meru::testing::sourceDir() / "kernel/exchange/tests/data/mould_assembly.kvx").string();
    // The assembly returns a negative number and still delivers its parts. Results above 0 are the
    // ones that stop an import, so a caller must not take every value other than 0 for a failure.
    ASSERT_EQ(importFile(path), -4);
    EXPECT_EQ(maxBooleans_, 3);
    EXPECT_EQ(progress_, -7) << "written on results 2 and 3 only";
    EXPECT_TRUE(engine_->ImportingTID()) << "left for the caller";
    EXPECT_TRUE(sink_.messages.empty()) << ::testing::PrintToString(messageTexts());
    // 2 for the assembly; the tests that import single parts get 1.
    EXPECT_EQ(engine_->DataType(), 2);
    EXPECT_EQ(engine_->m_asmName, std::string("KBG") + kTimeName);
    ASSERT_NE(engine_->m_asmBOMPoint, nullptr);
    EXPECT_EQ(engine_->m_asmBOMPoint->Info().Text(1), engine_->m_asmName);
    EXPECT_EQ(engine_->m_asmBOMPoint->Info().Text(4), engine_->m_asmName);
    ASSERT_EQ(engine_->m_parts.size(), 2u);

    struct Expected {
        // Entries 12 to 14 hold the shift. The first part is turned a quarter about z, its x axis
        // going to (0, 1, 0), and moved 100 along x; the second is turned a quarter about x and
        // moved 50 along y.
        std::vector<double> placement;  // column-major
        const char* name1;
        const char* name2;
    } expected[] = {
        {{0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 100, 0, 0, 1}, "Guide plate", "DIN 16761 40x10"},
        {{1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 50, 0, 1}, "Locating cone", "Locating cone"},
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Part& p = *engine_->m_parts[i];
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(p.m_placement[k], expected[i].placement[static_cast<size_t>(k)], 1e-6) << k;
        EXPECT_EQ(p.m_supplier, "KAVEX");
        const auto solids = fixedSolids(p);
        ASSERT_EQ(solids.size(), 1u);
        EXPECT_EQ(solids[0]->Type(), TYPE_CSG_TREE);
        const auto boms = entitiesOf<BOMPoint>(*p.m_cad);
        ASSERT_EQ(boms.size(), 1u);
        const BOMPoint& bom = *boms[0];
        EXPECT_EQ(bom.MainText(), expected[i].name1);
        EXPECT_EQ(bom.FurtherTexts(),
                  std::vector<std::string>{"stl_spec_descr \"KAVEX " + std::string(expected[i].name2) + "\""});
        EXPECT_EQ(bom.Info().Text(0), "KAVEX");
        EXPECT_EQ(bom.Info().Text(1), expected[i].name1);
        EXPECT_EQ(bom.Info().Text(4), "KAVEX " + std::string(expected[i].name2));
        // Of the texts 0 to 11 only 0, 1 and 4 are filled, so a value that slips into a
        // neighbouring place is noticed.
        for (int t : {2, 3, 5, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(bom.Info().Text(t), "") << t;
    }
    std::vector<std::string> threads;
    for (const auto& prop : engine_->m_parts[0]->m_properties) threads.push_back(prop->Name());
    // Compares the whole list, so the order counts and no further property may appear. The sizes
    // are part of the name and are written with six decimals.
    EXPECT_EQ(threads, (std::vector<std::string>{"G KVX AG 8.000000 12.000000 6.500000 15.000000",
                                                 "G KVX IG 8.000000 12.000000 6.500000 15.000000"}));
}

// In the 832 record the two values after the placement fields are diameter and height: 10 and 4
// give -5 to 5 across and 0 to 4 along z. The torus of 30 and 4 reaches 30 / 2 + 4 / 2 = 17
// outwards and 2 up and down.
TEST_F(KavexImportTest, SinglePartIsPlacedByItsPlacementRecord) {
    struct Case {
        const char* name;
        std::string text;
        CVec3 min, max;
    } cases[] = {
        {"no placement record", "888;1\n832;1;0;0;0;0;0;0;10;4\n999\n", {-5, -5, 0}, {5, 5, 4}},
        {"placement record before the end",
         "888;1\n832;1;0;0;0;0;0;0;10;4\n866;0;100;0;0;0;0;0\n999\n",
         {95, -5, 0},
         {105, 5, 4}},
        {"element placed by its own fields", "888;1\n832;1;0;0;20;0;0;0;10;4\n999\n", {-5, -5, 20}, {5, 5, 24}},
        {"box along x", "888;1\n831;1;0;0;0;0;0;0;30;10;4\n999\n", {0, -5, -2}, {30, 5, 2}},
        {"cone of 90 degrees is a cylinder", "888;1\n836;1;0;0;0;0;0;0;10;4;90\n999\n", {-5, -5, 0}, {5, 5, 4}},
        {"cone", "888;1\n837;1;0;0;0;0;0;0;10;4\n999\n", {-5, -5, 0}, {5, 5, 4}},
        {"sphere", "888;1\n830;1;0;0;0;0;0;0;10\n999\n", {-5, -5, -5}, {5, 5, 5}},
        {"torus", "888;1\n835;1;0;0;0;0;0;0;30;4\n999\n", {-17, -17, -2}, {17, 17, 2}},
        {"last line without a line feed", "888;1\n832;1;0;0;0;0;0;0;10;4\n999", {-5, -5, 0}, {5, 5, 4}},
        {"commas instead of semicolons", "888,1\n832,1,0,0,0,0,0,0,10,4\n999\n", {-5, -5, 0}, {5, 5, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so that part() is the one just imported and no setting of
        // the case before remains.
        freshEngine();
        sink_.messages.clear();
        ASSERT_EQ(import(c.text), 0);
        EXPECT_EQ(engine_->DataType(), 1);
        EXPECT_TRUE(sink_.messages.empty()) << ::testing::PrintToString(messageTexts());
        const auto solids = fixedSolids(part());
        ASSERT_EQ(solids.size(), 1u);
        auto* solid = dynamic_cast<SolidObject*>(solids[0]);
        ASSERT_NE(solid, nullptr);
        ExpectBound(solid->TransformedBound(), c.min, c.max, 0.1);
        ASSERT_NE(solid->Style(), nullptr);
        EXPECT_EQ(solid->Style()->Name(), "solid_surface_skyblue3");
        const auto boms = entitiesOf<BOMPoint>(*part().m_cad);
        ASSERT_EQ(boms.size(), 1u);
        // The 888 record of these cases has no name field, which is why a name is made up.
        EXPECT_EQ(boms[0]->MainText(), std::string("KET") + kTimeName + "1") << "a generated name";
    }
}

TEST_F(KavexImportTest, EndRecordsWithFieldsMakeSinglePartsPlacedOneByOne) {
    ASSERT_EQ(import("888;1;0;0;A\n832;1;0;0;0;0;0;0;10;4\n866;0;0;0;7;0;0;0\n999;end\n"
                     "888;2;0;0;B\n832;1;0;0;0;0;0;0;10;4\n999;end\n"),
              0);
    EXPECT_EQ(engine_->DataType(), 1);
    ASSERT_EQ(engine_->m_parts.size(), 2u);
    for (auto& p : engine_->m_parts) {
        // The shift of 7 goes into the solid's own transform and not into the part's placement,
        // unlike in the assembly, where the part carries it.
        EXPECT_EQ(p->m_placement[14], 0) << "parts are not placed";
        auto* solid = dynamic_cast<SolidObject*>(fixedSolids(*p).at(0));
        ASSERT_NE(solid, nullptr);
        // The height 0 to 4 becomes 7 to 11 for both parts, although only the first has an 866
        // record: the placement stays in force after that part's end.
        ExpectBound(solid->TransformedBound(), {-5, -5, 7}, {5, 5, 11}, 0.1);
    }
}

TEST_F(KavexImportTest, ExtrusionAndRevolutionOfEarlierElements) {
    // A 10 x 6 rectangle of lines (elements 1 to 4, given out of order) extruded downwards, and a
    // half disc turned about its diameter (element 7) into a sphere.
    ASSERT_EQ(import("888;1\n802;1;0;0;0;10;0;0\n802;3;10;6;0;0;6;0\n802;2;10;0;0;10;6;0\n804;4;0;6;0;0;0;0\n"
                     "840;5;1;4;-3\n999\n"
                     "888;2\n803;6;0;0;0;10;0;180\n802;7;-5;0;0;5;0;0\n841;8;6;7;7;360\n999\n"),
              0);
    ASSERT_EQ(engine_->m_parts.size(), 2u);
    auto* prism = dynamic_cast<SolidObject*>(fixedSolids(*engine_->m_parts[0]).at(0));
    ASSERT_NE(prism, nullptr);
    // The 840 record names the new element 5, the range 1 to 4 and the length -3, hence z from -3
    // to 0. The range goes by element number, so the shuffled lines still form a closed outline.
    ExpectBound(prism->TransformedBound(), {0, 0, -3}, {10, 6, 0}, 0.01);
    auto* ball = dynamic_cast<SolidObject*>(fixedSolids(*engine_->m_parts[1]).at(0));
    ASSERT_NE(ball, nullptr);
    // The 841 record takes elements 6 to 7 as outline, 7 again as axis and 360 degrees. The arc's
    // diameter of 10 gives a radius of 5.
    ExpectBound(ball->TransformedBound(), {-5, -5, -5}, {5, 5, 5}, 0.2);
}

TEST_F(KavexImportTest, ResultCodes) {
    struct Case {
        const char* name;
        std::string text;
        bool callback;
        // 1 is for a file that cannot be used or that refers to a part file, 2 for a thread record
        // with a value missing, 3 for a thread size of 0.001. Other faulty records give 0 and a
        // message, and the import goes on.
        int result;
        int progress;         // -7: not written
        const char* caption;  // of the one message shown, or ""
    } cases[] = {
        {"short external thread", "888;1\n801\n833;1;0;0;0;0;0;0;8;12;6.5\n999\n", true, 2, 3, ""},
        {"short thread without a progress callback", "833;1;0;0;0;0;0;0;8;12;6.5\n", false, 2, 0, ""},
        {"external thread of diameter 0.001", "833;1;0;0;0;0;0;0;0.001;12;6.5;15\n", true, 3, 1, ""},
        {"internal thread core of 0.001", "834;1;0;0;0;0;0;0;8;12;0.001;15\n", true, 3, 1, ""},
        {"external thread may have any core", "888;1\n833;1;0;0;0;0;0;0;8;12;0;15\n999\n", true, 0, -7, ""},
        {"part file", "888;1\n860;1;plate.sat\n999\n", true, 1, -7, "Code 860"},
        {"part file outside the folder", "860;1;../../plate.sat\n", true, 1, -7, "Code 860"},
        {"unknown records are passed over", "801\n805;1\n700;1\n1000;1\nxyz\n\n832;1;0;0;0;0;0;0;10;4\n", true, 0, -7,
         ""},
        // A file without a single record is no element file.
        {"unknown records only", "801\n805;1\n700;1\n1000;1\nxyz\n\n", true, 1, -7, ""},
        {"empty file", "", true, 1, -7, ""},
        {"one line of text", "a line of text\n", true, 1, -7, ""},
        {"bytes of no text", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe(", 20) + std::string(3000, '\x7f'),
         true, 1, -7, ""},
        {"no line end within a line's length", std::string(5000, '\0'), true, 1, -7, ""},
        {"Boolean operand of the first part",
         "888;1\n832;1;0;0;0;0;0;0;10;4\n999\n888;2\n832;2;0;0;0;0;0;0;10;4\n"
         "851;3;1;2\n999\n",
         true, 0, -7, "KAVEX"},
        {"end of a part without elements", "888;1\n999\n", true, 0, -7, "KAVEX"},
        {"revolution of more than a full turn",
         "888;1\n802;1;0;0;0;1;0;0\n802;2;1;0;0;1;0;1\n802;3;1;0;1;0;0;0\n"
         "841;4;1;3;3;3600000\n999\n",
         true, 0, -7, "KAVEX"},
        {"record with too few fields", "888;1\n832;1;0;0;0;0;0;0;10\n999\n", true, 0, -7, "KAVEX"},
        {"over-long line ends the file", "888;1\n832;1;0;0;0;0;0;0;10;4\n" + std::string(1100, '8') + "\n999\n", true,
         0, -7, ""},
    };
    int calls = 0, lastProgress = 0, lastTotal = 0;
    // The callback has to be a plain function, which cannot capture locals. It reaches the
    // counters through this static array, filled anew on each run because the locals' addresses
    // may change.
    static int* counters[3];
    counters[0] = &calls;
    counters[1] = &lastProgress;
    counters[2] = &lastTotal;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshEngine();
        sink_.messages.clear();
        calls = 0, lastProgress = 0;
        // The plus turns the lambda into a function pointer; without it the two branches of the
        // conditional have no common type.
        CMRISO13584::STEPProgressCallback(c.callback ? +[](int zero, int progress, int total) {
            EXPECT_EQ(zero, 0);
            ++*counters[0];
            *counters[1] = progress;
            *counters[2] = total;
        }
                                                     : nullptr);
        EXPECT_EQ(import(c.text), c.result);
        EXPECT_EQ(progress_, c.progress);
        if (c.callback) {
            // Holds when the reported progress rises by one from 1 with each call. If there was no
            // call, both are still 0.
            EXPECT_EQ(calls, lastProgress);
        }
        if (*c.caption) {
            ASSERT_EQ(sink_.messages.size(), 1u) << ::testing::PrintToString(messageTexts());
            EXPECT_EQ(sink_.messages[0].caption, c.caption);
        } else {
            EXPECT_TRUE(sink_.messages.empty()) << ::testing::PrintToString(messageTexts());
        }
        if (c.result > 0) {
            EXPECT_TRUE(part().m_supplier.empty()) << "stopped before the supplier is set";
        }
    }
}

TEST_F(KavexImportTest, PartFileMessageIsTheSuppliersText) {
    ASSERT_EQ(import("860;1;plate.sat\n"), 1);
    ASSERT_EQ(sink_.messages.size(), 1u);
    // The text is compared byte by byte, and the umlaut is the single byte F6, not the two bytes
    // of UTF-8.
    EXPECT_EQ(sink_.messages[0].text,
              "Code 860\nSAT- oder Parasolid-Teile k\xf6nnen von Tessaron-KIV vereinfacht verarbeitet werden.\n"
              "Wenden sie sich bitte an MERU.");
}

TEST_F(KavexImportTest, MissingFileGivesOne) {
    EXPECT_EQ(importFile((*folder_ / "missing.kvx").string()), 1);
    // The count of Booleans is set to 0 even when there is no file to read, so the -7 is gone.
    EXPECT_EQ(maxBooleans_, 0);
    EXPECT_EQ(engine_->ImportKavex(nullptr, maxBooleans_, progress_), 1);
}

}  // namespace
