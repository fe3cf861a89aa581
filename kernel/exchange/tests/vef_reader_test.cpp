// Reading exchange texts back: refusals that leave the model alone, the rebuilt geometry, the
// suppliers, and the writer's texts surviving a read and a second write unchanged.
#include <cmath>
#include <cstring>
#include <functional>

#include "BlockDigest.h"
#include "CStyleSurface.h"
#include "Circle_Arc.h"
#include "InfoPoints.h"
#include "Primitives.h"
#include "TDB.h"
#include "meru/clipboard.h"
#include "meru/ui.h"
#include "solid_models.h"
#include "vef_fixture.h"

namespace vef_reader_test {

const std::string kIdentity = "1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n";
const std::string kPlate =
    "1\nsolid_surface\n0 0 1\nP 0 0 2.5\nP 20 0 2.5\nP 20 10 2.5\nP 0 10 2.5\nP 0 0 2.5\nEOC\n0\n0 0 1\n5\n";

// Builds a whole BOM point record of 18 lines: the code 30, a position, a number, twelve quoted
// texts, the number that ends the information block, and two counts. The third text is fixed as
// 'Part', which the assembly test expects back as the assembly's name. Texts go in as given, with
// no doubling of quotes, so a caller must pass them as they should stand in the file.
std::string bomRecord(const std::string& t0, const std::string& t1, const std::string& t5 = "") {
    std::string r = "30\n0 0 0\n1\n'" + t0 + "'\n'" + t1 + "'\n'Part'\n''\n''\n'" + t5 + "'\n";
    for (int i = 6; i < 12; ++i) r += "''\n";
    // The first 0 ends the information block, the second counts the part-information blocks. The
    // refusal test cuts the last four characters, both counts, to put -2 in their place.
    return r + "0\n0\n0\n";
}

// Reads texts through a file and looks at the model they leave. The marker helpers serve the
// refusals: mark the model, import, then ask whether the mark is still there.
class VefReader : public VefTest {
protected:
    void SetUp() override {
        VefTest::SetUp();
        // These switches belong to the engine, not to the test. A test that makes a new engine
        // loses them and must set them again before it exports BOM points.
        engine_->CADSys(1);
        engine_->ExportBomPoints(true);
        engine_->ExportAsmBomPoints(true);
    }
    bool import(const std::string& text) {
        const auto file = folder_->path() / "in.vef";
        // The text is written byte for byte, so the caller chooses between LF and CR LF line ends.
        // The same file is replaced by every import of a test.
        EXPECT_TRUE(meru::fs::writeFileAtomic(file, text));
        return engine_->ImportCAD(file.c_str());
    }
    // The entities of a database of the part, by type.
    static std::vector<BasisPrimitiv*> entities(TDB& db, int type) {
        // The pointers are borrowed from the database, which owns its entities. They must not be
        // used after another import has replaced the model.
        std::vector<BasisPrimitiv*> found;
        db.rootGroup()->forEachEntity([&](BasisPrimitiv& e) {
            if (e.Type() == type) found.push_back(&e);
        });
        return found;
    }
    // A marker solid: the model a refused text must leave alone.
    void markModel() {
        // The database takes ownership of the block; 77 is the number by which modelIsMarked()
        // finds it again.
        part().m_cad->addEntity(std::make_unique<Block>(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3, 1, 77, 0));
        // A read text sets the data type to 1 (a part) or 2 (an assembly), so a 7 that is still
        // there shows that the import did not set it.
        engine_->DataType(7);
    }
    bool modelIsMarked() {
        // Three signs together: no part added or dropped, the marker solid still in the CAD
        // database, and the data type untouched. One alone would miss a partial change, such as a
        // type set before the refusal.
        return engine_->m_parts.size() == 1 && part().m_cad->findEntity(77) && engine_->DataType() == 7;
    }
    std::string supplier(int i) {
        const char* s = engine_->GetSupp(i);
        // A std::string must not be made from a null pointer, so a part without a supplier gives
        // "". The tests therefore do not tell a null supplier from an empty one.
        return s ? s : "";
    }
    // The sink has to be declared before the scope that refers to it: members are destroyed in
    // reverse order, so the scope ends while the sink still exists.
    meru::ui::RecordingSink sink_;
    meru::ui::ScopedSink scoped_{sink_};
};

// The plate without the last of its lines given. A text whose records run into each other was taken
// for other records: a profile without its EOC (its hole count taken as the tag, the length from
// the end marker) and an extrusion without its length (the end marker as the length) gave a solid
// 99999 long.
std::string plateWithout(const std::string& line) {
    std::string plate = kPlate;
    // The last occurrence is the one meant: "5\n" also ends the outline points ("2.5\n"), and only
    // the last one is the length. The line must occur in the plate, as erase() throws
    // std::out_of_range for a position that was not found.
    plate.erase(plate.rfind(line), line.size());
    return plate;
}

// A CSG tree of the depth, each operation a union of the next and the plate.
std::string nestedUnions(int depth) {
    // Operation codes come before their operands. For depth 2 the text is 10, 10, plate, plate,
    // plate: the inner union takes the first two plates, the outer one its result and the third. A
    // depth of n thus needs n + 1 plates.
    std::string text;
    for (int i = 0; i < depth; ++i) text += "10\n";
    text += kPlate;
    for (int i = 0; i < depth; ++i) text += kPlate;
    return text;
}

// Each refusal names the line and what is wrong there; the model stays as it was.
TEST_F(VefReader, RefusedTextsLeaveTheModelAlone) {
    const std::string text = "CSG\n1\n" + kIdentity;  // the part's records from line 7 on
    const std::string lonePoint = "A 0 0 0 0 0 1 1 0 0 1 0 180\nP 1 0 0\nEOC\n0\n0 0 1\n1\n";
    // Dropping the first three characters removes the code "30\n", so that a case can write the
    // code itself and change what follows.
    const std::string bomBlock = bomRecord("", "").substr(3);  // position, number, information, counts
    struct Case {
        const char* why;
        std::string text;
        std::string says;  // the refusal, from its line number on
    } cases[] = {
        // The text and its block table.
        {"Pro/ENGINEER dialect", "FEATURES\n1\n" + kIdentity + "1\n1\n0\n" + kPlate.substr(2) + "\n99999\n",
         "line 1: the text starts with 'FEATURES', not CSG"},
        {"versioned keyword", "CSG*1.4\nNOT_DEFINED\n1\n" + kIdentity + kPlate + "\n99999\n",
         "line 1: the text starts with 'CSG*1.4', not CSG"},
        {"empty text", "", "line 1: the text is empty"},
        {"leading blank", " CSG\n1\n" + kIdentity + kPlate + "\n99999\n", "line 1: the text starts with a blank"},
        {"bad kind", "CSG\n3\n" + kIdentity + kPlate + "\n99999\n",
         "line 2: the kind of the text is 3, neither 1 (a part) nor 2 (an assembly)"},
        {"kind no number", "CSG\npart\n",
         "line 2: the kind of the text (1 a part, 2 an assembly) is 'part', not an "
         "integer"},
        {"bad table kind", "VEF\n3\nNULL 1 0123\nCSG\n1\n" + kIdentity + kPlate + "\n99999\n",
         "line 2: the block table's kind is 3, neither 1 nor 2"},
        {"table without entries", "VEF\n2\n2\nNULL 1 0123\n",
         "line 5: the text ends before entry 2 of the block "
         "table's 2"},
        {"table entry without digest", "VEF\n1\nNULL\nCSG\n1\n" + kIdentity + kPlate + "\n99999\n",
         "line 3: the block table's entry 'NULL' is not a name, a checksum and a digest"},
        {"table without keyword", "VEF\n1\nNULL 1 0123\n", "line 4: the text ends before its keyword CSG"},
        {"table before another keyword", "VEF\n1\nNULL 1 0123\nFEATURES\n1\n",
         "line 4: the block table is followed by 'FEATURES', not CSG"},
        // The part: placement, record codes, end marker.
        {"truncated matrix", "CSG\n1\n1 0 0 0\n0 1", "line 4: the text ends before the placement"},
        {"matrix entry no number", "CSG\n1\n1 0 0 0\n0 1 O 0\n", "line 4: the placement is 'O', not a finite number"},
        {"perspective row", "CSG\n1\n1 0 0 0\n0 1 0 0\n0 0 1 0\n0.1 0 0 1\n" + kPlate + "\n99999\n",
         "line 6: the placement is not affine: its last row is 0.1 0 0 1, not 0 0 0 1"},
        {"connection point record", text + "20\n1 0 0\n1 0 0\n0 1 0\n11\n\n99999\n",
         "line 7: the record code 20 is none the reader takes"},
        {"faceted record", text + "3\n0\n\n99999\n", "line 7: the record code 3 is none the reader takes"},
        {"record code no number", text + kPlate + "EOC\n\n99999\n", "line 19: a record code is 'EOC', not an integer"},
        {"no end marker", text + kPlate,
         "line 19: the text ends inside the part that starts at line 3: its end "
         "marker 99999 is missing"},
        {"no length", text + plateWithout("5\n") + "\n99999\n",
         "line 19: the extrusion's length is missing: the part's end marker 99999 was read in its place"},
        {"no EOC", text + plateWithout("EOC\n") + "\n99999\n",
         "line 15: '0' stands in the profile's outline where a point (P), an arc (A) or the list's end (EOC) is "
         "expected"},
        // The profile.
        {"unknown style", text + "1\nsolid_surface_nocolour\n0 0 1\nP 0 0 0\nP 1 0 0\nEOC\n0\n0 0 1\n5\n",
         "line 8: the profile's style is 'solid_surface_nocolour', neither solid_surface nor"},
        {"no style", text + "1\n", "line 8: the text ends before the profile's style"},
        {"normal no number", text + "1\nsolid_surface\n0 0 z\n",
         "line 9: the profile's normal is 'z', not a finite "
         "number"},
        {"unknown segment", text + "1\nsolid_surface\n0 0 1\nP 0 0 0\nL 1 0 0\n",
         "line 11: 'L' stands in the profile's outline where a point (P), an arc (A)"},
        {"lone point between arcs", text + "1\nsolid_surface\n0 0 1\n" + lonePoint,
         "line 11: a point stands alone in the profile's outline: a line needs a second point next to it"},
        {"truncated profile", text + "1\nsolid_surface\n0 0 1\nP 0 0 0\nP 1 0",
         "line 11: the text ends before a point of the profile"},
        {"outline without end", text + "1\nsolid_surface\n0 0 1\nP 0 0 0\nP 1 0 0\n",
         "line 12: the text ends inside the profile's outline (before its EOC)"},
        {"number not finite", text + "1\nsolid_surface\n0 0 1\nP nan 0 0\nP 1 0 0\nEOC\n0\n0 0 1\n5\n",
         "line 10: a point of the profile is 'nan', not a finite number"},
        {"number overflowing", text + "1\nsolid_surface\n0 0 1\nP 1e999 0 0\n",
         "line 10: a point of the profile is '1e999', not a finite number"},
        {"arc radius no number", text + "1\nsolid_surface\n0 0 1\nA 0 0 0 0 0 1 1 0 0 r 0 180\n",
         "line 10: an arc's radius is 'r', not a finite number"},
        {"negative hole count", text + "1\nsolid_surface\n0 0 1\nEOC\n-1\n",
         "line 11: the profile's hole count is -1, "
         "below 0"},
        {"endless holes", text + "1\nsolid_surface\n0 0 1\nEOC\n2000000000\nEOC\n",
         "line 13: the text ends inside hole 2 of the profile (before its EOC)"},
        {"unknown segment in a hole", text + "1\nsolid_surface\n0 0 1\nEOC\n1\nX\n",
         "line 12: 'X' stands in hole 1 of the profile where"},
        // Extrusions, revolutions and CSG trees.
        {"extrusion direction cut short", text + plateWithout("0 0 1\n5\n") + "0 0\n",
         "line 18: the text ends before the extrusion's direction"},
        {"revolution of more than a full turn",
         text + "2\nsolid_surface\n0 0 1\nP 1 0 0\nP 2 0 0\nP 2 1 0\nP 1 1 0\nP 1 0 0\nEOC\n0\n0 0 0\n0 1 "
                "0\n720\n\n99999\n",
         "line 19: the revolution's angle is 720, more than a full turn"},
        {"revolution axis no number", text + "2\nsolid_surface\n0 0 1\nEOC\n0\n0 0 0\n0 one 0\n",
         "line 13: the revolution's second axis point is 'one', not a finite number"},
        {"bad CSG operand", text + "12\n" + kPlate + "30\n\n99999\n",
         "line 20: a CSG operand's record code is 30, none of 1 (an extrusion), 2 (a revolution), 10, 11, 12"},
        {"CSG tree cut short", text + "11\n" + kPlate, "line 20: the text ends before a CSG operand's record code"},
        {"CSG tree too deep", text + nestedUnions(202) + "\n99999\n",
         "line 208: the CSG tree nests more than 200 operations below its top"},
        // BOM points and assemblies.
        {"BOM information cut short", text + "30\n0 0 0\n1\n'a'\n'b'\n",
         "line 10: the BOM point's information block "
         "(twelve quoted lines and a number) does not "
         "read"},
        {"negative part-information count", text + "30\n" + bomBlock.substr(0, bomBlock.size() - 4) + "-2\n",
         "line 23: the BOM point's count of part-information blocks is -2, below 0"},
        {"missing assembly part", "CSG\n2\n2\n" + kIdentity + kPlate + "\n99999\n",
         "line 22: the text ends before the placement"},
        {"assembly count no number", "CSG\n2\nall\n", "line 3: the assembly's part count is 'all', not an integer"},
        {"assembly point, negative count", "CSG\n2\n-1\n30\n" + bomBlock + "-1\n",
         "line 22: the assembly's part count is -1, below 0"},
        // Records the kernel builds nothing of.
        {"profile of one line", text + "1\nsolid_surface\n0 0 1\nP 0 0 0\nP 1 0 0\nEOC\n0\n0 0 1\n5\n\n99999\n",
         "line 7: the extrusion that starts here makes no solid"},
        {"CSG operand of no solid",
         text + "10\n" + kPlate + "1\nsolid_surface\n0 0 1\nP 0 0 0\nP 1 0 0\nEOC\n0\n0 0 1\n5\n\n99999\n",
         "line 20: the extrusion that starts here makes no solid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The old engine is destroyed before the new one is made; assigning alone would have both
        // alive for a moment. A new engine for each case keeps the state left by one refusal from
        // deciding the next case.
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
        markModel();
        // Set beforehand, so that the check after the import shows that a refused text clears the
        // flag too.
        engine_->ImportingTID(true);
        EXPECT_FALSE(import(c.text));
        EXPECT_TRUE(modelIsMarked());
        EXPECT_FALSE(engine_->ImportingTID());
        // Compares the start of the message only, so a case may give a shortened text. Line number
        // and wording must match from the first character.
        EXPECT_EQ(engine_->LastCADRefusal().rfind(c.says, 0), 0u) << engine_->LastCADRefusal();
    }
    markModel();
    // The engine is still that of the last case and holds its refusal. A file that cannot be
    // opened must fail with an empty refusal, which tells it from a text that was read and
    // refused.
    EXPECT_FALSE(engine_->ImportCAD((folder_->path() / "missing.vef").c_str()));
    EXPECT_TRUE(modelIsMarked());
    EXPECT_EQ(engine_->LastCADRefusal(), "");
}

TEST_F(VefReader, OneExtrusionGivesOneFixedSolidAndThePlacement) {
    // Here the marker must disappear: the single entity expected below shows that a text that was
    // read replaces the model and does not add to it.
    markModel();
    // A quarter turn about z with the translation 10, 20, 30 in the last column, so that swapped
    // rows and columns or a lost translation would show.
    const std::string matrix = "0 -1 0 10\n1 0 0 20\n0 0 1 30\n0 0 0 1\n";
    ASSERT_TRUE(import("CSG\r\n1\r\n" + crlf(matrix + kPlate) + "\r\n99999\r\n"));
    ASSERT_EQ(engine_->m_parts.size(), 1u);
    EXPECT_EQ(engine_->DataType(), 1);
    const auto solids = entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID);
    ASSERT_EQ(solids.size(), 1u);
    // The CAD database holds the solid alone. The lines and arcs of a profile are in m_tdb, where
    // other tests look for them.
    EXPECT_EQ(part().m_cad->entityCount(), 1);
    // The text gives rows, the part stores columns: the first row 0 -1 0 10 goes to the indexes 0,
    // 4, 8 and 12.
    const double expected[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};  // OpenGL column order
    for (int i = 0; i < 16; ++i) EXPECT_EQ(part().m_placement[i], expected[i]) << i;
    EXPECT_EQ(exportText(5), crlf("CSG\n1\n" + matrix + kPlate + "\n99999\n"));
}

TEST_F(VefReader, PartsWithoutFeaturesGiveOneEmptyPart) {
    markModel();
    // The part has a placement and a BOM point but no solid; it is accepted and not refused.
    ASSERT_TRUE(import("CSG\n1\n" + kIdentity + bomRecord("", "KELMUND") + "\n99999\n"));
    ASSERT_EQ(engine_->m_parts.size(), 1u);
    EXPECT_EQ(part().m_cad->entityCount(), 0);
    EXPECT_EQ(supplier(0), "");  // the empty part's BOM point was not kept
    // An assembly of no parts needs no end marker. One part is still left, so the engine keeps a
    // current part.
    ASSERT_TRUE(import("CSG\n2\n0\n"));
    EXPECT_EQ(engine_->m_parts.size(), 1u);
    EXPECT_EQ(engine_->DataType(), 2);
}

TEST_F(VefReader, StyleWords) {
    struct Case {
        const char* word;
        const char* style;
    } cases[] = {{"solid_surface", "solid_surface"},
                 {"SOLID_SURFACE_RED", "solid_surface_red"},
                 {"solid_surface_Black", "solid_surface_black"},
                 {"solid_surface_thistle4", "solid_surface_thistle4"}};
    for (const auto& c : cases) {
        std::string body = kPlate;
        // Offset 2 skips the record code and its line end, and 13 is the length of
        // "solid_surface". The words are matched without regard to case, and the style's name
        // comes back in lower case.
        body.replace(2, 13, c.word);
        ASSERT_TRUE(import("CSG\n1\n" + kIdentity + body + "\n99999\n")) << c.word;
        const auto solids = entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID);
        ASSERT_EQ(solids.size(), 1u);
        // Stops the test on a missing style, which the next line would otherwise dereference.
        ASSERT_TRUE(solids[0]->Style()) << c.word;
        EXPECT_EQ(solids[0]->Style()->Name(), c.style);
    }
}

TEST_F(VefReader, FivePointRectangleClosesExactly) {
    // The last point is a little off the first: the last line still ends exactly at the first point.
    ASSERT_TRUE(import("CSG\n1\n" + kIdentity +
                       "1\nsolid_surface\n0 0 1\nP 0 0 2.5\nP 20 0 2.5\nP 20 10 2.5\nP 0 10 2.5\nP 0.001 0 2.5\n"
                       "EOC\n0\n0 0 1\n5\n\n99999\n"));
    const auto lines = entities(*part().m_tdb, TYPE_LINE);
    // Five points give four lines; the fifth point must not leave a short extra line of 0.001
    // behind.
    ASSERT_EQ(lines.size(), 4u);
    std::vector<CVec3> begins, ends;
    for (auto* l : lines) {
        begins.push_back(l->BeginPoint());
        ends.push_back(l->EndPoint());
    }
    int closing = 0;
    // Adds 1 for each line that ends at the first point. The point looked for has z 0 although the
    // text gives 2.5: the lines in m_tdb do not carry the outline's height.
    for (const CVec3& end : ends) closing += end == CVec3(0, 0, 0);
    EXPECT_EQ(closing, 1);
    // In a closed outline the end of each line is the begin of exactly one line. A gap would give
    // 0 here, two lines from the same point 2.
    for (const CVec3& end : ends) EXPECT_EQ(std::count(begins.begin(), begins.end(), end), 1) << end.x << " " << end.y;
    EXPECT_EQ(entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID).size(), 1u);
}

// The arc's last two numbers are its start and end angle. 0 and 360 fall on the same point, so the
// arc must not be taken for one of no length.
TEST_F(VefReader, ZeroTo360ArcIsAFullCircle) {
    ASSERT_TRUE(import("CSG\n1\n" + kIdentity +
                       "1\nsolid_surface\n0 0 1\nA 5 5 0 0 0 1 1 0 0 3 0 360\nEOC\n0\n0 0 1\n4\n\n99999\n"));
    const auto arcs = entities(*part().m_tdb, TYPE_CIRCLE_ARC);
    ASSERT_EQ(arcs.size(), 1u);
    // The cast relies on the type filter in entities(), which let through circle arcs only.
    EXPECT_TRUE(static_cast<Circle_Arc*>(arcs[0])->IsFullCircle());
    EXPECT_EQ(entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID).size(), 1u);
}

// The supplier is derived from the BOM point's texts. The engine is kept from case to case, so a
// case that expects "" also shows that an import clears the supplier of the text before it.
TEST_F(VefReader, SuppliersFromTheProducerTexts) {
    // A part up to its records, without the end marker, so that a case can add BOM points behind
    // the plate.
    const std::string plate = kIdentity + kPlate;
    struct Case {
        const char* why;
        std::string text;
        const char* supplier;
    } cases[] = {
        {"single part TORVANE", "CSG\n1\n" + plate + bomRecord("", "TORVANE GmbH") + "\n99999\n", "TORVANE"},
        {"single part Zelmar", "CSG\n1\n" + plate + bomRecord("", "Zelmar") + "\n99999\n", "ZELMAR"},
        {"case counts", "CSG\n1\n" + plate + bomRecord("", "torvane") + "\n99999\n", ""},
        {"only the first BOM point", "CSG\n1\n" + plate + bomRecord("", "") + bomRecord("", "VQL") + "\n99999\n", ""},
        {"assembly: text 0 overrides text 1", "CSG\n2\n1\n" + plate + bomRecord("VQL", "Quorvan") + "\n99999\n", "VQL"},
        {"assembly: Quorvan", "CSG\n2\n1\n" + plate + bomRecord("", "Quorvan") + "\n99999\n", "QUORVANE"},
        {"assembly point TORVANE",
         "CSG\n2\n-1\n" + bomRecord("", "", "torvane unit") + "2\n" + plate + "\n99999\n" + plate + "\n99999\n",
         "TORVANE"},
        {"later part overrides",
         "CSG\n2\n2\n" + plate + bomRecord("", "KELMUND") + "\n99999\n" + plate + bomRecord("", "Vestrim") +
             "\n99999\n",
         "FERNOVIK"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(import(c.text)) << c.why;
        // One supplier holds for the whole text: where a later part names another one, the first
        // part must report the later name as well.
        for (int i = 0; i < engine_->GetSupps(); ++i) EXPECT_EQ(supplier(i), c.supplier) << c.why << " part " << i;
    }
}

TEST_F(VefReader, SuppliersFromTheBlockTable) {
    // The checksum is taken over the stored bytes, so the block gets its CR LF line ends before it
    // is summed. It runs from the placement to the end marker; the keyword and kind lines are
    // outside it.
    const std::string block = crlf(kIdentity + kPlate + "\n99999\n");
    auto table = [&](const std::string& name, const std::string& block) {
        const std::string sum = std::to_string(mriso::BlockChecksum(block));
        // The digest covers the name and the decimal checksum, which ties the name to this block.
        // The returned array is the caller's to delete.
        std::unique_ptr<char[]> digest(MD5HexDigest(name.c_str(), sum.c_str()));
        return crlf("VEF\n1\n" + name + " " + sum + " " + digest.get() + "\nCSG\n1\n");
    };
    // The name has blanks and must come back whole, so a blank in a table entry does not end the
    // name.
    ASSERT_TRUE(import(table("Meru Parts GmbH", block) + block));
    EXPECT_EQ(supplier(0), "Meru Parts GmbH");
    // One digit changed inside the block: no supplier, the geometry is still built.
    std::string changed = block;
    // The replacement has the same seven characters in length, and the table still carries the sum
    // of the unchanged block. The mismatch costs the supplier but does not refuse the text.
    changed.replace(changed.find("P 20 10"), 7, "P 21 10");
    ASSERT_TRUE(import(table("Meru Parts GmbH", block) + changed));
    EXPECT_EQ(supplier(0), "");
    EXPECT_EQ(entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID).size(), 1u);
    // The producer text wins over the table.
    const std::string withBom = crlf(kIdentity + kPlate + bomRecord("", "TORVANE") + "\n99999\n");
    ASSERT_TRUE(import(table("Meru", withBom) + withBom));
    EXPECT_EQ(supplier(0), "TORVANE");
    // The writer's own table: "NULL" for a part without supplier, a named supplier digested.
    ASSERT_TRUE(import("CSG\n1\n" + block));
    engine_->ExportVEFHeader(true);
    engine_->SetSupp("ACME", false);
    const std::string text = exportText(5);
    ASSERT_TRUE(import(text));
    EXPECT_EQ(supplier(0), "ACME");
    // The same bytes again: the supplier, its checksum and digest, and the header switch have come
    // through the import.
    EXPECT_EQ(exportText(5), text);
}

// Each model of the writer's tests, written, read and written again, gives the same text.
struct FixpointModel {
    const char* name;
    std::function<void(CMRISO13584&)> build;
    // The first text equals the second; otherwise only the second and third (an arc end that the
    // kernel computes in single precision reads back in its last written digit).
    bool firstReadExact = true;
};

// Gives the model texts that are hard to carry over: single quotes, doubled single quotes, an
// apostrophe in a parameter, and a parameter whose texts are empty. A quoting rule that differs
// between writer and reader shows as a changed second text.
void boms(CMRISO13584& e) {
    const int p = e.PNT_CARTESIAN_ABSOLUTE(1, 2, 3, 0);
    // The last argument 1 fixes the point in the CAD database. The calls below hang their texts on
    // the returned number, so this one comes first.
    const int id = e.INFGE1(p, 4, 0, 1);
    e.INFAD_BOMINFO(id, "KVX", "KAVEX", "Guide pillar 'A'", "", "", "DIN ''9825''", "", "", "", "", "", "", 3);
    e.INFAD_PARTINFO(id, "", "", "Bush", "", "", "", "", "", "", "", "", "", 5);
    e.INFAD_PARAM(id, 1, 2, "mat_name", "it's C45", "");
    e.INFAD_PARAM(id, 3, 4, "", "", "");
}

[[maybe_unused]] void printModel(const SolidModel& m, std::ostream* out) { PrintTo(m, out); }

// The order matters: the solids come first, then the BOM points, the union and the assembly. The
// test of cut texts takes the last but one, so a model added at the end would give it another
// text.
std::vector<FixpointModel> FixpointModels() {
    std::vector<FixpointModel> models;
    // Each function holds its own copy of the model, because it is called after this loop has
    // ended.
    for (const auto& m : SolidModels())
        models.push_back(
            {m.name, [m](CMRISO13584& e) { m.build(e, *e.CurrentPart()); }, std::string(m.name) != "Sphere"});
    models.push_back({"BomPoints", [](CMRISO13584& e) {
                          SolidModels()[0].build(e, *e.CurrentPart());
                          boms(e);
                      }});
    models.push_back(
        {"Union", [](CMRISO13584& e) {
             // The two plates overlap from x 5 to 10 and y 5 to 8 and are 3 and 2 high, so the
             // union has a step. The square hole lies in the first plate only, and its length 9
             // goes right through the height 3.
             const int a = e.APS_GEN(Polygon(e, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}), 0, nullptr, 0);
             const int b = e.APS_GEN(Polygon(e, {{5, 5, 0}, {15, 5, 0}, {15, 9, 0}, {5, 9, 0}}), 0, nullptr, 0);
             const int d = e.DIR_COMPONENT(0, 0, 1, 0);
             const int u = e.UNION_SLD(e.SLD_EXTRUSION(a, d, 3, 0), e.SLD_EXTRUSION(b, d, 2, 0), 0);
             const int hole = e.APS_GEN(Polygon(e, {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}), 0, nullptr, 0);
             int r = e.DIFFERENCE_SLD(u, e.SLD_EXTRUSION(hole, d, 9, 0), 0);
             // FIX_ENT takes a count and the address of the numbers, hence the variable for a
             // single one.
             e.FIX_ENT(1, &r);
             boms(e);
         }});
    models.push_back({"Assembly", [](CMRISO13584& e) {
                          e.DataType(2);
                          e.CreateASMBOM("", "", "Gear unit", "", "", "GU \"7\"", "", "", "", "", "", "");
                          SolidModels()[0].build(e, *e.CurrentPart());
                          // Added before the second part exists: boms() works through the engine
                          // and is not told which part to use.
                          boms(e);
                          Part* second = e.AddPart();
                          SolidModels()[5].build(e, *second);
                          // In column order: a quarter turn about z and the translation 5, 6, 7 at
                          // the indexes 12 to 14. It differs from the first part's placement, so
                          // mixing up the two would show.
                          const double placed[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
                          std::memcpy(second->m_placement, placed, sizeof placed);
                      }});
    return models;
}

// The first text comes from the built model, the second from the model read from it, the third
// from reading the second. What the reader drops or changes shows as a difference between two of
// them.
TEST_F(VefReader, WriterReaderWriterIsAFixpoint) {
    for (const auto& m : FixpointModels()) {
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
        // The same switches as in SetUp(), which the new engine does not have. Without them BOM
        // points would not be tested here.
        engine_->CADSys(1);
        engine_->ExportBomPoints(true);
        engine_->ExportAsmBomPoints(true);
        m.build(*engine_);
        const std::string first = exportText(5);
        ASSERT_TRUE(import(first)) << m.name;
        const std::string second = exportText(5);
        ASSERT_TRUE(import(second)) << m.name;
        EXPECT_EQ(exportText(5), second) << m.name;
        if (m.firstReadExact) {
            EXPECT_EQ(second, first) << m.name;
        }
        // The message is put together only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(sink_.messages.empty()) << m.name << ": " << sink_.messages.front().text;
        // Keeps the messages of one model from being counted against the next.
        sink_.messages.clear();
    }
}

TEST_F(VefReader, AssemblyPointAndTexts) {
    // The count -1 announces a BOM point of the assembly itself; the real part count, 1, follows
    // that record.
    const std::string text =
        "CSG\n2\n-1\n30\n" + bomRecord("", "", "GU \"7\"").substr(3) + "1\n" + kIdentity + kPlate + "\n99999\n";
    ASSERT_TRUE(import(text));
    ASSERT_TRUE(engine_->m_asmBOMPoint);
    EXPECT_EQ(engine_->m_asmBOMPoint->Info().Text(5), "GU \"7\"");
    EXPECT_EQ(engine_->m_asmName, "Part");
    // Inside the quoted description each quote is doubled, so GU "7" becomes "GU ""7""".
    EXPECT_EQ(engine_->m_asmTexts, std::vector<std::string>{"stl_spec_descr \"GU \"\"7\"\"\""});
    EXPECT_TRUE(engine_->m_asmInfoRead);
    EXPECT_EQ(engine_->DataType(), 2);
}

TEST_F(VefReader, FromTheClipboard) {
    ASSERT_TRUE(meru::clipboard::setText(crlf("CSG\n1\n" + kIdentity + kPlate + "\n99999\n")));
    // A null path makes the import take the text from the clipboard.
    EXPECT_TRUE(engine_->ImportCAD(nullptr));
    EXPECT_EQ(entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID).size(), 1u);
}

// A written text cut short anywhere before its end marker (before a line, inside one) is refused,
// naming a line, and the model stays: the writer's model with BOM points and a CSG tree.
TEST_F(VefReader, EveryCutOfAWrittenTextIsRefusedNamingALine) {
    FixpointModels()[FixpointModels().size() - 2].build(*engine_);  // the union with its BOM points
    const std::string text = exportText(5);
    // The union is a single part, so the last marker is the one that ends it. Cuts from there on
    // could leave a whole text and are not tried.
    const std::size_t marker = text.rfind("99999");
    ASSERT_NE(marker, std::string::npos);
    engine_ = std::make_unique<CMRISO13584>();
    // Marked once for all cuts: the same engine must come through every refusal unchanged.
    markModel();
    // Steps from line start to line start. The line end before the marker lies ahead of every
    // start below it, so the search does not run out.
    for (std::size_t line = 0; line < marker; line = text.find('\n', line) + 1) {
        const std::size_t end = text.find('\n', line);
        for (const std::size_t cut : {line, line + (end - line) / 2}) {
            SCOPED_TRACE(text.substr(0, cut));
            EXPECT_FALSE(import(text.substr(0, cut)));
            EXPECT_TRUE(modelIsMarked());
            EXPECT_EQ(engine_->LastCADRefusal().rfind("line ", 0), 0u) << engine_->LastCADRefusal();
        }
    }
}

}  // namespace vef_reader_test
