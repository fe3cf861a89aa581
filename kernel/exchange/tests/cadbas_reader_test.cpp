// The CADBAS command-file reader: commands, nesting, profiles, the CLOSE bill-of-material point and
// the handling of damaged files.
#include <cstring>

#include "CadbasCommands.h"
#include "command_file_fixture.h"

namespace {

// A 20 x 10 rectangle extruded by 5 inside one BODY of the PART.
const char* const kExample =
    "PART(1)\r\nBODY(2)\r\nPROFILE(3,1,0,0,0,0,1,0,0,0,0,1,0)\r\nLINE(4,0,0,20,0)\r\nLINE(5,20,0,20,10)\r\n"
    "LINE(6,20,10,0,10)\r\nLINE(7,0,10,0,0)\r\nLINEAR(8,2,5)\r\nEND_BODY(2)\r\nCLOSE(9)\r\n";

// Draws the outline as a closed loop of four lines from (x0, y0), then extrudes it by depth. The
// inner numbers start at 1 in every body, and the 2 in LINEAR stays the same whatever the body's
// number, so bodies 4, 5 and 6 in one file differ only in their BODY and END_BODY numbers and
// their sizes.
std::string rectangleBody(int number, double x0, double y0, double x1, double y1, double depth) {
    auto n = [](double v) { return std::to_string(v); };
    return "BODY(" + std::to_string(number) + ")\nLINE(1," + n(x0) + "," + n(y0) + "," + n(x1) + "," + n(y0) +
           ")\nLINE(2," + n(x1) + "," + n(y0) + "," + n(x1) + "," + n(y1) + ")\nLINE(3," + n(x1) + "," + n(y1) + "," +
           n(x0) + "," + n(y1) + ")\nLINE(4," + n(x0) + "," + n(y1) + "," + n(x0) + "," + n(y0) + ")\nLINEAR(5,2," +
           n(depth) + ")\nEND_BODY(" + std::to_string(number) + ")\n";
}

// Here "fixed" means held by the part's CAD database, m_cad, as opposed to its construction
// database. Each import overwrites part.mn in the test's folder, and its return value is 0 for a
// file that was read and 1 for one that was refused.
class CadbasReaderTest : public CommandFileTest {
protected:
    int import(const std::string& text) { return engine_->ImportCBMn(write("part.mn", text).c_str()); }
    std::vector<SolidObject*> fixedSolids() { return entitiesOf<SolidObject>(*part().m_cad); }
    std::vector<BOMPoint*> fixedBomPoints() { return entitiesOf<BOMPoint>(*part().m_cad); }
};

// Blanks around a field are dropped, and whatever follows the first closing parenthesis is
// ignored. An opening parenthesis always yields at least one field after the name, so "PART(" has
// two fields and "CLOSE" one. Even an empty line gives one empty field, so the first field exists
// in each of these results.
TEST(CadbasLine, FieldsAreCutAtTheFirstParenthesesAndCommas) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"LINE(4,0,0,20,0)", {"LINE", "4", "0", "0", "20", "0"}},
        {"  LINEAR ( 8 , 2 ,5 ) trailing", {"LINEAR", "8", "2", "5"}},
        {"CLOSE", {"CLOSE"}},
        {"PART(", {"PART", ""}},
        {"BODY(1,,)", {"BODY", "1", "", ""}},
        {"A(1)(2)", {"A", "1"}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(mriso::SplitCadbasLine(c.line), c.fields) << c.line;
}

TEST_F(CadbasReaderTest, ExampleBuildsTheBlockAndItsBomPoint) {
    ASSERT_EQ(import(kExample), 0);
    EXPECT_FALSE(engine_->ImportingTID());
    EXPECT_EQ(engine_->DataType(), 1);
    ASSERT_EQ(fixedSolids().size(), 1u);
    ExpectBound(fixedSolids()[0]->TransformedBound(), {0, 0, 0}, {20, 10, 5});
    ASSERT_EQ(fixedBomPoints().size(), 1u);
    const BOMPoint& bom = *fixedBomPoints()[0];
    // The digits are year, month, day, hour, minute and second, two each, of the fixture's fixed
    // clock. Changing fixedTime() means changing this text too.
    EXPECT_EQ(bom.MainText(), "CADBAS-260305140709");
    EXPECT_EQ(bom.Info().Text(0), "CADBAS");
    EXPECT_EQ(bom.Info().Text(1), "CADBAS-260305140709");
    for (int i = 2; i < BOMInfo::kTextCount; ++i) EXPECT_EQ(bom.Info().Text(i), "") << i;
    EXPECT_EQ(bom.Info().Number(), 1);
    // Commands are traced as name and number, but CLOSE(9) appears without its number. The match
    // is on the whole line, so a changed trace format fails here.
    for (const char* line : {"PART, 1", "BODY, 2", "PROFILE, 3", "LINE, 7", "LINEAR, 8", "END_BODY, 2", "CLOSE"})
        EXPECT_TRUE(traced(line)) << line;
    EXPECT_TRUE(sink_.messages.empty()) << ::testing::PrintToString(messageTexts());
}

// The twelve numbers after the PROFILE number are three rows of a matrix, each ending in its
// shift. The turned case maps (x, y, z) to (z, y, -x), so the corner (20, 10, 5) lands on (5, 10,
// -20) and the bound reaches down to z = -20.
TEST_F(CadbasReaderTest, ProfileMatrixPlacesTheSolidAndStartsAsIdentity) {
    struct Case {
        const char* name;
        std::string profile;
        CVec3 min, max;
    } cases[] = {
        {"no PROFILE", "", {0, 0, 0}, {20, 10, 5}},
        {"shifted", "PROFILE(3,1,0,0,100,0,1,0,50,0,0,1,7)\n", {100, 50, 7}, {120, 60, 12}},
        {"turned onto x", "PROFILE(3,0,0,1,0,0,1,0,0,-1,0,0,0)\n", {0, 0, -20}, {5, 10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new engine, the solid of the previous case would still be in the part and the
        // count of one would fail.
        freshEngine();
        ASSERT_EQ(import("PART(1)\n" + c.profile + rectangleBody(2, 0, 0, 20, 10, 5)), 0);
        ASSERT_EQ(fixedSolids().size(), 1u);
        ExpectBound(fixedSolids()[0]->TransformedBound(), c.min, c.max);
    }
}

TEST_F(CadbasReaderTest, ArcRadiusSignChoosesTheRunningDirection) {
    // A quarter of a circle closed by two radii: with the opposite sense the arc takes the other
    // three quarters.
    struct Case {
        // Both arcs run from (10, 0) to (0, 10) around the origin. With 10 the arc stays in the
        // first quadrant; with -10 it passes through (0, -10) and (-10, 0), which pulls the
        // minimum to -10 on both axes.
        double radius;
        CVec3 min, max;
    } cases[] = {{10, {0, 0, 0}, {10, 10, 1}}, {-10, {-10, -10, 0}, {10, 10, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        freshEngine();
        ASSERT_EQ(import("PART(1)\nBODY(2)\nARC_BY_POINTS(3,0,0," + std::to_string(c.radius) +
                         ",10,0,0,10)\nLINE(4,0,10,0,0)\nLINE(5,0,0,10,0)\nLINEAR(6,2,1)\nEND_BODY(2)\n"),
                  0);
        ASSERT_EQ(fixedSolids().size(), 1u);
        ExpectBound(fixedSolids()[0]->TransformedBound(), c.min, c.max, 0.1);
    }
}

TEST_F(CadbasReaderTest, BlocksAndSolidCommandsEndUpWhereTheNestingSays) {
    struct Case {
        const char* name;
        std::string text;
        // Solids expected in the CAD database. With 0, the type and bound of the row are
        // placeholders that are not compared.
        size_t fixedSolids;
        int type;  // of the first fixed solid
        // In the CUBOID rows the shifts 5, 6, 7 place the corner and the last three numbers are
        // the edge lengths, so 1, 2, 3 puts the far corner at (6, 8, 10).
        CVec3 min, max;
    } cases[] = {
        {"join of two bodies",
         "PART(1)\nBODY(2)\nJOIN(3)\n" + rectangleBody(4, 0, 0, 10, 10, 1) + rectangleBody(5, 5, 0, 20, 10, 1) +
             "END_JOIN(3)\nEND_BODY(2)\n",
         1,
         TYPE_CSG_TREE,
         {0, 0, 0},
         {20, 10, 1}},
        {"a second solid in one body replaces the first",
         "PART(1)\nBODY(2)\nLINE(1,0,0,1,0)\nLINE(2,1,0,1,1)\nLINE(3,1,1,0,1)\nLINE(4,0,1,0,0)\nLINEAR(5,2,1)\n"
         "LINE(1,0,0,3,0)\nLINE(2,3,0,3,3)\nLINE(3,3,3,0,3)\nLINE(4,0,3,0,0)\nLINEAR(6,2,3)\nEND_BODY(2)\n",
         1,
         TYPE_BREP_SIMPLE_SOLID,
         {0, 0, 0},
         {3, 3, 3}},
        {"END_BODY outside a PART leaves its body open",
         rectangleBody(2, 0, 0, 1, 1, 1) + "END_BODY(2)\n",
         0,
         0,
         {},
         {}},
        {"CUBOID in a body is fixed by CLOSE only",
         "PART(1)\nBODY(2)\nCUBOID(3,2,1,0,0,5,0,1,0,6,0,0,1,7,1,2,3)\nEND_BODY(2)\nCLOSE(4)\n",
         1,
         TYPE_BLOCK,
         {5, 6, 7},
         {6, 8, 10}},
        {"CUBOID without CLOSE stays in the construction database",
         "PART(1)\nBODY(2)\nCUBOID(3,2,1,0,0,5,0,1,0,6,0,0,1,7,1,2,3)\nEND_BODY(2)\n",
         0,
         0,
         {},
         {}},
        {"CYLINDER between two points",
         "CYLINDER(1,2,0,0,0,0,0,4,1)\nCLOSE(2)\n",
         1,
         TYPE_CYLINDER,
         {-1.5, -1.5, 0},
         {1.5, 1.5, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshEngine();
        ASSERT_EQ(import(c.text), 0);
        const auto solids = fixedSolids();
        std::vector<BasisPrimitiv*> fixed;
        // CLOSE also adds a bill-of-material point, which this type test keeps out of the count.
        // The other solids are counted by type because not all of them need be a SolidObject.
        for (BasisPrimitiv* e : entities(*part().m_cad))
            if (e->Type() >= TYPE_SOLID) fixed.push_back(e);
        ASSERT_EQ(fixed.size(), c.fixedSolids);
        if (fixed.empty()) continue;
        EXPECT_EQ(fixed[0]->Type(), c.type);
        // The bound is compared only when the entity is a SolidObject; otherwise the count and
        // type are the whole check.
        if (auto* solid = dynamic_cast<SolidObject*>(fixed[0]))
            ExpectBound(solid->TransformedBound(), c.min, c.max, 0.1);
    }
}

TEST_F(CadbasReaderTest, ThirdBodyOfAJoinReplacesTheSecondOperand) {
    // The cubes have edges 1, 2 and 3 and share a corner at the origin. Were the third body
    // dropped, the bound would end at 2 instead of 3.
    ASSERT_EQ(import("PART(1)\nBODY(2)\nJOIN(3)\n" + rectangleBody(4, 0, 0, 1, 1, 1) + rectangleBody(5, 0, 0, 2, 2, 2) +
                     rectangleBody(6, 0, 0, 3, 3, 3) + "END_JOIN(3)\nEND_BODY(2)\n"),
              0);
    // One root entity means that the operands are not left beside the tree.
    ASSERT_EQ(entities(*part().m_cad).size(), 1u);
    EXPECT_EQ(entities(*part().m_cad)[0]->Type(), TYPE_CSG_TREE);
    ExpectBound(part().m_cad->bound(), {0, 0, 0}, {3, 3, 3}, 0.05);
}

// A file of them alone holds no command and is refused.
TEST_F(CadbasReaderTest, WriterOnlyNamesAreUnknownCommands) {
    // Names are case-sensitive: "Line" is unknown although "LINE" is a command. With no known
    // command in the file the import returns 1, and the names show up only in the trace, not as a
    // message to the user.
    ASSERT_EQ(import("PROFIL(3,1,0,0,0,0,1,0,0,0,0,1,0)\nINTERSECTION(4)\nEND_INTERSECTION(4)\nLine(5,0,0,1,1)\n"), 1);
    for (const char* line : {"***** UNKNOWN COMMAND: PROFIL, 3", "***** UNKNOWN COMMAND: INTERSECTION, 4",
                             "***** UNKNOWN COMMAND: END_INTERSECTION, 4", "***** UNKNOWN COMMAND: Line, 5"})
        EXPECT_TRUE(traced(line)) << line;
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(CadbasReaderTest, DamagedFilesLoseNothingAndNeverCrash) {
    struct Case {
        const char* name;
        std::string text;
        // Solids and bill-of-material points together, so the complete example gives 2. The count
        // also tells how far reading went: after an open contour it is 0 because the later CLOSE
        // is not run, while a revolution that is merely left out still gives 1 from CLOSE. In the
        // over-long case only the CLOSE before the long line counts.
        size_t fixed;         // entities in the CAD database afterwards
        const char* message;  // start of the one message shown, or ""
        int result = 0;       // 1: the file holds no command and is refused
    } cases[] = {
        {"last line without a line feed is run", std::string(kExample).substr(0, std::strlen(kExample) - 2), 2, ""},
        {"short LINE left out, the rest read", "PART(1)\nLINE(4,0,0)\nCLOSE(9)\n", 1, "The command file"},
        {"END_JOIN with nothing open", "END_JOIN(1)\nEND_SUBTRACT(2)\nEND_INTERSECT(3)\nEND_BODY(4)\nCLOSE(5)\n", 1,
         "The command file"},
        {"open contour stops reading",
         "PART(1)\nBODY(2)\nLINE(4,0,0,20,0)\nLINE(5,20,0,20,10)\nLINEAR(8,2,5)\nEND_BODY(2)\nCLOSE(9)\n", 0,
         "Contour"},
        {"open contour of a revolution stops reading",
         "PART(1)\nBODY(2)\nLINE(4,1,0,2,0)\nLINE(5,2,0,2,1)\nCIRCULAR(8,2,0,0,0,1,360)\nEND_BODY(2)\nCLOSE(9)\n", 0,
         "Contour"},
        {"LINEAR without a profile stops reading", "PART(1)\nBODY(2)\nLINEAR(8,2,5)\nEND_BODY(2)\nCLOSE(9)\n", 0,
         "CADBAS LINEAR 8"},
        {"over-long line ends the file", "CLOSE(1)\n" + std::string(2000, 'X') + "\nCLOSE(2)\n", 1, ""},
        {"empty file", "", 0, "", 1},
        {"one line of text", "a line of text\n", 0, "", 1},
        {"bytes of no text", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe(", 20) + std::string(3000, '\x7f'), 0,
         "", 1},
        {"no line end within a line's length", std::string(5000, '\0'), 0, "", 1},
        {"revolution of more than a full turn left out",
         "PART(1)\nBODY(2)\nLINE(4,1,0,2,0)\nLINE(5,2,0,2,1)\nLINE(6,2,1,1,1)\nLINE(7,1,1,1,0)\n"
         "CIRCULAR(8,2,0,0,0,1,3600000)\nEND_BODY(2)\nCLOSE(9)\n",
         1, "The command file"},
        {"numbers that are no numbers read as 0", "CYLINDER(x,2,a,b,c,0,0,1e999,1)\nCLOSE\n", 1, ""},
        {"deep nesting and more ends than blocks",
         [] {
             // The last 100 ends find no block open. CLOSE must still run and add its point, and
             // all the trouble must be reported in a single message.
             std::string s;
             for (int i = 0; i < 500; ++i) s += "JOIN(" + std::to_string(i) + ")\n";
             for (int i = 0; i < 600; ++i) s += "END_JOIN(" + std::to_string(i) + ")\n";
             return s + "CLOSE(1)\n";
         }(),
         1, "The command file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshEngine();
        // The sink belongs to the fixture and outlives the engine, so messages of the previous
        // case would otherwise be counted again.
        sink_.messages.clear();
        ASSERT_EQ(import(c.text), c.result);
        EXPECT_FALSE(engine_->ImportingTID());
        EXPECT_EQ(entities(*part().m_cad).size(), c.fixed);
        if (*c.message) {
            ASSERT_EQ(sink_.messages.size(), 1u) << ::testing::PrintToString(messageTexts());
            // rfind with position 0 tests only for a prefix, which leaves the rest of the message
            // free to change.
            EXPECT_EQ(sink_.messages[0].text.rfind(c.message, 0), 0u) << sink_.messages[0].text;
        } else {
            EXPECT_TRUE(sink_.messages.empty()) << ::testing::PrintToString(messageTexts());
        }
    }
}

// A null path is answered like a missing file: result 1, no import left marked as running, and an
// untouched database.
TEST_F(CadbasReaderTest, MissingFileGivesOne) {
    EXPECT_EQ(engine_->ImportCBMn((*folder_ / "missing.mn").c_str()), 1);
    EXPECT_EQ(engine_->ImportCBMn(nullptr), 1);
    EXPECT_FALSE(engine_->ImportingTID());
    EXPECT_TRUE(entities(*part().m_cad).empty());
}

}  // namespace
