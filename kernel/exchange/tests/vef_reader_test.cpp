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

std::string bomRecord(const std::string& t0, const std::string& t1, const std::string& t5 = "") {
    std::string r = "30\n0 0 0\n1\n'" + t0 + "'\n'" + t1 + "'\n'Part'\n''\n''\n'" + t5 + "'\n";
    for (int i = 6; i < 12; ++i) r += "''\n";
    return r + "0\n0\n0\n";
}

class VefReader : public VefTest {
protected:
    void SetUp() override {
        VefTest::SetUp();
        engine_->CADSys(1);
        engine_->ExportBomPoints(true);
        engine_->ExportAsmBomPoints(true);
    }
    bool import(const std::string& text) {
        const auto file = folder_->path() / "in.vef";
        EXPECT_TRUE(meru::fs::writeFileAtomic(file, text));
        return engine_->ImportCAD(file.c_str());
    }
    // The entities of a database of the part, by type.
    static std::vector<BasisPrimitiv*> entities(TDB& db, int type) {
        std::vector<BasisPrimitiv*> found;
        db.rootGroup()->forEachEntity([&](BasisPrimitiv& e) {
            if (e.Type() == type) found.push_back(&e);
        });
        return found;
    }
    // A marker solid: the model a refused text must leave alone.
    void markModel() {
        part().m_cad->addEntity(std::make_unique<Block>(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3, 1, 77, 0));
        engine_->DataType(7);
    }
    bool modelIsMarked() {
        return engine_->m_parts.size() == 1 && part().m_cad->findEntity(77) && engine_->DataType() == 7;
    }
    std::string supplier(int i) {
        const char* s = engine_->GetSupp(i);
        return s ? s : "";
    }
    meru::ui::RecordingSink sink_;
    meru::ui::ScopedSink scoped_{sink_};
};

TEST_F(VefReader, RefusedTextsLeaveTheModelAlone) {
    struct Case {
        const char* why;
        std::string text;
    } cases[] = {
        {"Pro/ENGINEER dialect", "FEATURES\n1\n" + kIdentity + "1\n1\n0\n" + kPlate.substr(2) + "\n99999\n"},
        {"versioned keyword", "CSG*1.4\nNOT_DEFINED\n1\n" + kIdentity + kPlate + "\n99999\n"},
        {"empty text", ""},
        {"leading blank", " CSG\n1\n" + kIdentity + kPlate + "\n99999\n"},
        {"bad kind", "CSG\n3\n" + kIdentity + kPlate + "\n99999\n"},
        {"bad table kind", "VEF\n3\nNULL 1 0123\nCSG\n1\n" + kIdentity + kPlate + "\n99999\n"},
        {"table without entries", "VEF\n2\n2\nNULL 1 0123\n"},
        {"connection point record", "CSG\n1\n" + kIdentity + "20\n1 0 0\n1 0 0\n0 1 0\n11\n\n99999\n"},
        {"faceted record", "CSG\n1\n" + kIdentity + "3\n0\n\n99999\n"},
        {"unknown style",
         "CSG\n1\n" + kIdentity + "1\nsolid_surface_nocolour\n0 0 1\nP 0 0 0\nP 1 0 0\nEOC\n0\n0 0 1\n5\n"},
        {"bad CSG operand", "CSG\n1\n" + kIdentity + "12\n" + kPlate + "30\n\n99999\n"},
        {"lone point between arcs",
         "CSG\n1\n" + kIdentity + "1\nsolid_surface\n0 0 1\nA 0 0 0 0 0 1 1 0 0 1 0 180\nP 1 0 0\nEOC\n0\n0 0 1\n1\n"},
        {"truncated profile", "CSG\n1\n" + kIdentity + "1\nsolid_surface\n0 0 1\nP 0 0 0\nP 1 0"},
        {"truncated matrix", "CSG\n1\n1 0 0 0\n0 1"},
        {"missing assembly part", "CSG\n2\n2\n" + kIdentity + kPlate + "\n99999\n"},
        {"endless holes", "CSG\n1\n" + kIdentity + "1\nsolid_surface\n0 0 1\nEOC\n2000000000\nEOC\n"},
        {"number not finite",
         "CSG\n1\n" + kIdentity + "1\nsolid_surface\n0 0 1\nP nan 0 0\nP 1 0 0\nEOC\n0\n0 0 1\n5\n"},
        {"revolution of more than a full turn", "CSG\n1\n" + kIdentity +
                                                    "2\nsolid_surface\n0 0 1\nP 1 0 0\nP 2 0 0\nP 2 1 0\nP 1 1 0\nP 1 "
                                                    "0 0\nEOC\n0\n0 0 0\n0 1 0\n720\n\n99999\n"},
    };
    for (const auto& c : cases) {
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
        markModel();
        engine_->ImportingTID(true);
        EXPECT_FALSE(import(c.text)) << c.why;
        EXPECT_TRUE(modelIsMarked()) << c.why;
        EXPECT_FALSE(engine_->ImportingTID()) << c.why;
    }
    markModel();
    EXPECT_FALSE(engine_->ImportCAD((folder_->path() / "missing.vef").c_str()));
    EXPECT_TRUE(modelIsMarked());
}

TEST_F(VefReader, OneExtrusionGivesOneFixedSolidAndThePlacement) {
    markModel();
    const std::string matrix = "0 -1 0 10\n1 0 0 20\n0 0 1 30\n0 0 0 1\n";
    ASSERT_TRUE(import("CSG\r\n1\r\n" + crlf(matrix + kPlate) + "\r\n99999\r\n"));
    ASSERT_EQ(engine_->m_parts.size(), 1u);
    EXPECT_EQ(engine_->DataType(), 1);
    const auto solids = entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID);
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_EQ(part().m_cad->entityCount(), 1);
    const double expected[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};  // OpenGL column order
    for (int i = 0; i < 16; ++i) EXPECT_EQ(part().m_placement[i], expected[i]) << i;
    EXPECT_EQ(exportText(5), crlf("CSG\n1\n" + matrix + kPlate + "\n99999\n"));
}

TEST_F(VefReader, PartsWithoutFeaturesGiveOneEmptyPart) {
    markModel();
    ASSERT_TRUE(import("CSG\n1\n" + kIdentity + bomRecord("", "KELMUND") + "\n99999\n"));
    ASSERT_EQ(engine_->m_parts.size(), 1u);
    EXPECT_EQ(part().m_cad->entityCount(), 0);
    EXPECT_EQ(supplier(0), "");  // the empty part's BOM point was not kept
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
        body.replace(2, 13, c.word);
        ASSERT_TRUE(import("CSG\n1\n" + kIdentity + body + "\n99999\n")) << c.word;
        const auto solids = entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID);
        ASSERT_EQ(solids.size(), 1u);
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
    ASSERT_EQ(lines.size(), 4u);
    std::vector<CVec3> begins, ends;
    for (auto* l : lines) {
        begins.push_back(l->BeginPoint());
        ends.push_back(l->EndPoint());
    }
    int closing = 0;
    for (const CVec3& end : ends) closing += end == CVec3(0, 0, 0);
    EXPECT_EQ(closing, 1);
    for (const CVec3& end : ends) EXPECT_EQ(std::count(begins.begin(), begins.end(), end), 1) << end.x << " " << end.y;
    EXPECT_EQ(entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID).size(), 1u);
}

TEST_F(VefReader, ZeroTo360ArcIsAFullCircle) {
    ASSERT_TRUE(import("CSG\n1\n" + kIdentity +
                       "1\nsolid_surface\n0 0 1\nA 5 5 0 0 0 1 1 0 0 3 0 360\nEOC\n0\n0 0 1\n4\n\n99999\n"));
    const auto arcs = entities(*part().m_tdb, TYPE_CIRCLE_ARC);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(static_cast<Circle_Arc*>(arcs[0])->IsFullCircle());
    EXPECT_EQ(entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID).size(), 1u);
}

TEST_F(VefReader, SuppliersFromTheProducerTexts) {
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
        for (int i = 0; i < engine_->GetSupps(); ++i) EXPECT_EQ(supplier(i), c.supplier) << c.why << " part " << i;
    }
}

TEST_F(VefReader, SuppliersFromTheBlockTable) {
    const std::string block = crlf(kIdentity + kPlate + "\n99999\n");
    auto table = [&](const std::string& name, const std::string& block) {
        const std::string sum = std::to_string(mriso::BlockChecksum(block));
        std::unique_ptr<char[]> digest(MD5HexDigest(name.c_str(), sum.c_str()));
        return crlf("VEF\n1\n" + name + " " + sum + " " + digest.get() + "\nCSG\n1\n");
    };
    ASSERT_TRUE(import(table("Meru Parts GmbH", block) + block));
    EXPECT_EQ(supplier(0), "Meru Parts GmbH");
    // One digit changed inside the block: no supplier, the geometry is still built.
    std::string changed = block;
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

void boms(CMRISO13584& e) {
    const int p = e.PNT_CARTESIAN_ABSOLUTE(1, 2, 3, 0);
    const int id = e.INFGE1(p, 4, 0, 1);
    e.INFAD_BOMINFO(id, "KVX", "KAVEX", "Guide pillar 'A'", "", "", "DIN ''9825''", "", "", "", "", "", "", 3);
    e.INFAD_PARTINFO(id, "", "", "Bush", "", "", "", "", "", "", "", "", "", 5);
    e.INFAD_PARAM(id, 1, 2, "mat_name", "it's C45", "");
    e.INFAD_PARAM(id, 3, 4, "", "", "");
}

[[maybe_unused]] void printModel(const SolidModel& m, std::ostream* out) { PrintTo(m, out); }

std::vector<FixpointModel> FixpointModels() {
    std::vector<FixpointModel> models;
    for (const auto& m : SolidModels())
        models.push_back(
            {m.name, [m](CMRISO13584& e) { m.build(e, *e.CurrentPart()); }, std::string(m.name) != "Sphere"});
    models.push_back({"BomPoints", [](CMRISO13584& e) {
                          SolidModels()[0].build(e, *e.CurrentPart());
                          boms(e);
                      }});
    models.push_back(
        {"Union", [](CMRISO13584& e) {
             const int a = e.APS_GEN(Polygon(e, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}), 0, nullptr, 0);
             const int b = e.APS_GEN(Polygon(e, {{5, 5, 0}, {15, 5, 0}, {15, 9, 0}, {5, 9, 0}}), 0, nullptr, 0);
             const int d = e.DIR_COMPONENT(0, 0, 1, 0);
             const int u = e.UNION_SLD(e.SLD_EXTRUSION(a, d, 3, 0), e.SLD_EXTRUSION(b, d, 2, 0), 0);
             const int hole = e.APS_GEN(Polygon(e, {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}), 0, nullptr, 0);
             int r = e.DIFFERENCE_SLD(u, e.SLD_EXTRUSION(hole, d, 9, 0), 0);
             e.FIX_ENT(1, &r);
             boms(e);
         }});
    models.push_back({"Assembly", [](CMRISO13584& e) {
                          e.DataType(2);
                          e.CreateASMBOM("", "", "Gear unit", "", "", "GU \"7\"", "", "", "", "", "", "");
                          SolidModels()[0].build(e, *e.CurrentPart());
                          boms(e);
                          Part* second = e.AddPart();
                          SolidModels()[5].build(e, *second);
                          const double placed[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
                          std::memcpy(second->m_placement, placed, sizeof placed);
                      }});
    return models;
}

TEST_F(VefReader, WriterReaderWriterIsAFixpoint) {
    for (const auto& m : FixpointModels()) {
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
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
        EXPECT_TRUE(sink_.messages.empty()) << m.name << ": " << sink_.messages.front().text;
        sink_.messages.clear();
    }
}

TEST_F(VefReader, AssemblyPointAndTexts) {
    const std::string text =
        "CSG\n2\n-1\n30\n" + bomRecord("", "", "GU \"7\"").substr(3) + "1\n" + kIdentity + kPlate + "\n99999\n";
    ASSERT_TRUE(import(text));
    ASSERT_TRUE(engine_->m_asmBOMPoint);
    EXPECT_EQ(engine_->m_asmBOMPoint->Info().Text(5), "GU \"7\"");
    EXPECT_EQ(engine_->m_asmName, "Part");
    EXPECT_EQ(engine_->m_asmTexts, std::vector<std::string>{"stl_spec_descr \"GU \"\"7\"\"\""});
    EXPECT_TRUE(engine_->m_asmInfoRead);
    EXPECT_EQ(engine_->DataType(), 2);
}

TEST_F(VefReader, FromTheClipboard) {
    ASSERT_TRUE(meru::clipboard::setText(crlf("CSG\n1\n" + kIdentity + kPlate + "\n99999\n")));
    EXPECT_TRUE(engine_->ImportCAD(nullptr));
    EXPECT_EQ(entities(*part().m_cad, TYPE_BREP_SIMPLE_SOLID).size(), 1u);
}

}  // namespace vef_reader_test
