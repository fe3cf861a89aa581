// The STEP file as a whole: header, the walk over parts and groups with its numbering, the closing
// records of each protocol, and what a caller learns when the file cannot be written.
#include "FormatReal.h"
#include "STEPWriteFrame.h"
#include "exchange_fixture.h"

namespace step_file_test {

struct FrameCase {
    int protocol;
    const char* golden;  // empty: no golden file
    const char* schema;  // the FILE_SCHEMA line, empty for none
    int closingRecords;  // written: without a solid no shape representation and no presentation
    int lastClosing;     // offset of the last closing record from the last id of the parts
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << "protocol " << c.protocol; }

class StepFrame : public ExchangeTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(StepFrame, NewFacadeWritesTheFrameAroundNoSolid) {
    const FrameCase& c = GetParam();
    int last = -1;
    const std::string text = exportSTEP(c.protocol, &last);
    EXPECT_TRUE(engine_->LastExportWritten());
    std::vector<int> ids;
    EXPECT_TRUE(StepProblems(text, &ids).empty()) << ::testing::PrintToString(StepProblems(text));
    // Under AP214 the part's used style "solid_surface" comes first (3 to 9).
    const int expectedLast = c.protocol == 1 || c.protocol == 2 ? 9 : 1;
    EXPECT_EQ(last, expectedLast);
    EXPECT_EQ(ids.size(), std::size_t(c.closingRecords + (expectedLast == 9 ? 7 : 0)));
    if (c.closingRecords) {
        EXPECT_EQ(ids.back(), expectedLast + c.lastClosing);
    }
    // A representation lists at least one item.
    EXPECT_EQ(text.find("REPRESENTATION('"), std::string::npos);
    EXPECT_EQ(text.find("SHAPE_DEFINITION_REPRESENTATION"), std::string::npos);
    if (*c.schema) {
        EXPECT_NE(text.find(c.schema), std::string::npos) << c.schema;
    }
    EXPECT_EQ(text.find("FILE_SCHEMA") != std::string::npos, *c.schema != 0);
    if (*c.golden) {
        EXPECT_TRUE(meru::testing::matchesGolden(text, std::string("kernel/exchange/tests/data/") + c.golden));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Protocols, StepFrame,
    ::testing::Values(FrameCase{0, "new_facade_ap203.stp", "FILE_SCHEMA(('CONFIG_CONTROL_DESIGN'));", 47, 51},
                      FrameCase{1, "new_facade_ap214.stp",
                                "FILE_SCHEMA(('AUTOMOTIVE_DESIGN_CC2 { 1 2 10303 214 -1 1 5 2 }'));", 19, 21},
                      FrameCase{2, "", "FILE_SCHEMA(('AUTOMOTIVE_DESIGN_CC2 { 1 2 10303 214 0 1 1 1 }'));", 19, 21},
                      FrameCase{7, "", "", 0, 0}),
    [](const auto& info) { return "Protocol" + std::to_string(info.param.protocol); });

TEST_F(StepFrame, DatesAreTheClocksUtcDateWithFourDigitYear) {
    // 31 December 1999, 23:59:58 UTC.
    clock_.time_ = 946684798;
    const std::string text = exportSTEP(0);
    EXPECT_NE(text.find("FILE_NAME('TEST','1999-12-31T',('Unknown'),(''),\r\n"), std::string::npos);
    EXPECT_NE(text.find("=CALENDAR_DATE(1999,31,12);"), std::string::npos);
    EXPECT_NE(text.find("=LOCAL_TIME(23,59,58.0,#"), std::string::npos);
}

TEST_F(StepFrame, ShapeAndStyledItemsAreListedOnePerLine) {
    std::ostringstream out;
    std::tm utc{};
    mriso::step::WriteClosing(out, 1, 100, {7, 9}, {8}, utc);
    const std::string text = out.str();
    EXPECT_NE(text.find("#123=ADVANCED_BREP_SHAPE_REPRESENTATION('ABSR',(\r\n#7,\r\n#9\r\n),#113);\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("#124=MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(\r\n#8\r\n),#113);\r\n"
                        "ENDSEC;\r\nEND-ISO-10303-21;\r\n"),
              std::string::npos);
}

TEST_F(ExchangeTest, AFileThatCannotBeOpenedIsReportedAndIdsAreStillCounted) {
    const std::string bad = path("missing-folder/out");
    engine_->STEPAP(0);
    EXPECT_EQ(engine_->ExportSTEP(bad.c_str(), true, false), 1);
    EXPECT_FALSE(engine_->LastExportWritten());
    engine_->ExportVRML(path("ok.wrl").c_str(), false);
    EXPECT_TRUE(engine_->LastExportWritten());
    engine_->ExportSAT(bad.c_str(), true, false);
    EXPECT_FALSE(engine_->LastExportWritten());
    engine_->ExportVRML(bad.c_str(), false);
    EXPECT_FALSE(engine_->LastExportWritten());
    engine_->ExportVRML(nullptr, false);
    EXPECT_FALSE(engine_->LastExportWritten());
    EXPECT_FALSE(std::filesystem::exists(*folder_ / "missing-folder"));
}

TEST_F(ExchangeTest, WalkNumbersEntitiesGroupsAndPartsUpward) {
    // Part 1: a non-solid entity (uses one id), a solid, and a child group with a solid.
    part().m_cad->addEntity(std::make_unique<BasisPrimitiv>(1, part().takeEntityId()));
    addMesh(Tetrahedron());
    part().m_cad->createGroup("g");
    addMesh(Tetrahedron(5));
    // Part 2, current: one solid.
    engine_->AddPart();
    addMesh(Box(CVec3(0, 0, 0), CVec3(1, 1, 1)));
    int last = 0;
    const std::string text = exportSTEP(0, &last);
    EXPECT_TRUE(StepProblems(text).empty()) << ::testing::PrintToString(StepProblems(text));
    // Part 1 gets 1; its root group walks from 1: the newest entity (the solid) first gets 2 and
    // writes from 3; 4 triangles take 29 ids each, then shell and solid: 120; the non-solid takes
    // 121; the child group walks from 122, its solid from 123 (triangles from 124) ends at 241.
    EXPECT_NE(text.find("#120=MANIFOLD_SOLID_BREP('',#119);"), std::string::npos);
    EXPECT_NE(text.find("#241=MANIFOLD_SOLID_BREP('',#240);"), std::string::npos);
    // Part 2 gets 242, its solid 243, 12 triangles from 244: solid 244 + 348 + 1 = 593.
    EXPECT_EQ(last, 593);
    EXPECT_NE(text.find("#593=MANIFOLD_SOLID_BREP('',#592);"), std::string::npos);
    EXPECT_NE(text.find("('ABSR',(\r\n#120,\r\n#241,\r\n#593\r\n),#603);"), std::string::npos);

    const std::string current = exportSTEP(0, &last, true, true);
    EXPECT_EQ(last, 1 + 1 + 12 * 29 + 2);
    EXPECT_EQ(current.find("MANIFOLD_SOLID_BREP"), current.rfind("MANIFOLD_SOLID_BREP"));
}

TEST_F(ExchangeTest, ConstructionDatabaseWritesOnlyVisibleEntities) {
    addMesh(Tetrahedron(), nullptr, false).SetVisible(false);
    addMesh(Tetrahedron(2), nullptr, false);
    addMesh(Tetrahedron(3), nullptr, true);
    int last = 0;
    const std::string text = exportSTEP(0, &last, false);
    // Only the visible construction solid: id 2, triangles from 3.
    EXPECT_EQ(last, 2 + 4 * 29 + 2);
    EXPECT_NE(text.find("CARTESIAN_POINT('',(0.66667,0.,0.66667))"), std::string::npos);  // centroid, size 2
}

TEST_F(ExchangeTest, EveryStyledItemRefersToAStyleDefinedInTheSameFile) {
    // A style that the part does not mark used, met first by a solid; and a solid without style.
    CStyleSurface* red = style("solid_surface_red");
    ASSERT_NE(red, nullptr);
    ASSERT_FALSE(red->m_used);
    addMesh(Tetrahedron(), red);
    addMesh(Tetrahedron(2)).SetStyle(nullptr);
    const std::string first = exportSTEP(1);
    // A newer solid is walked first next time: every id of the red solid moves.
    addMesh(Tetrahedron(4), red);
    const std::string second = exportSTEP(1);
    for (const std::string& text : {first, second}) {
        EXPECT_TRUE(StepProblems(text).empty()) << ::testing::PrintToString(StepProblems(text));
        EXPECT_TRUE(StyledItemProblems(text).empty()) << ::testing::PrintToString(StyledItemProblems(text));
        EXPECT_EQ(text.find("#-1"), std::string::npos);
        const auto& d = red->Front().diffuse;
        EXPECT_NE(
            text.find("COLOUR_RGB(''," + FormatReal(d[0]) + "," + FormatReal(d[1]) + "," + FormatReal(d[2]) + ")"),
            std::string::npos);
    }
    auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t i = text.find(what); i != std::string::npos; i = text.find(what, i + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(first, "=STYLED_ITEM"), 4u);  // the faces of the red solid only
    EXPECT_EQ(count(second, "=STYLED_ITEM"), 8u);
    EXPECT_EQ(count(second, "=COLOUR_RGB"), 2u);  // "solid_surface" and red, once each
}

}  // namespace step_file_test
