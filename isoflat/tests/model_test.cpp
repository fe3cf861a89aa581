// A fixture parts program builds a small model through the entry points; the kernel holds it.
#include <gtest/gtest.h>

#include "InfoPoints.h"
#include "Part.h"
#include "SolidObject.h"
#include "TDB.h"
#include "facade_fixture.h"
#include "fixture_partsprogram.h"
#include "meru/fs.h"

namespace {

class Model : public FacadeTest {
protected:
    // The base must run first, because the entry points that build the model need the engine it
    // creates. The model is built anew for each test.
    void SetUp() override {
        FacadeTest::SetUp();
        FixtureBuildModel(&model_);
    }
    Part& part() { return *engine_->CurrentPart(); }
    // Zeroed, so an id that was not filled in reads as 0, the same as one the kernel refused.
    FixtureModel model_{};
};

// Line i ends at corner (i + 1) % 4, so the last one must end at corner 0 again. The lines were
// made while the group was open, hence their membership.
TEST_F(Model, PointsAndLinesInTheGroup) {
    ASSERT_NE(model_.group, 0);
    const double corners[4][2] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(model_.points[i], 0);
        double x, y, z;
        engine_->ENT_RETRIEVE_BEGIN(model_.points[i], &x, &y, &z);
        EXPECT_DOUBLE_EQ(x, corners[i][0]);
        EXPECT_DOUBLE_EQ(y, corners[i][1]);
        ASSERT_NE(model_.lines[i], 0);
        EXPECT_EQ(part().groupIdOfEntity(part().m_tdb->findEntity(model_.lines[i])), model_.group);
        engine_->ENT_RETRIEVE_END(model_.lines[i], &x, &y, &z);
        EXPECT_DOUBLE_EQ(x, corners[(i + 1) % 4][0]);
        EXPECT_DOUBLE_EQ(y, corners[(i + 1) % 4][1]);
    }
    EXPECT_NE(model_.polyline, 0);
    EXPECT_NE(part().m_tdb->findEntity(model_.polyline), nullptr);
    EXPECT_NE(model_.direction, 0);
}

// The contour, the extruded plate and the bill-of-material point.
TEST_F(Model, ContourExtrusionAndBomPoint) {
    EXPECT_NE(model_.contour, 0);
    ASSERT_NE(model_.extrusion, 0);
    // The plate and the BOM point were built with flag 1, so they are found in the result
    // database; the lines and the polyline, built with flag 0, are in the other.
    EXPECT_NE(part().m_cad->findEntity(model_.extrusion), nullptr);
    ASSERT_NE(model_.bomPoint, 0);
    auto* bom = dynamic_cast<BOMPoint*>(part().m_cad->findEntity(model_.bomPoint));
    ASSERT_NE(bom, nullptr);
    EXPECT_EQ(bom->GetPosition().O(), CVec3(0, 0, 0));
    // The length of 15 covers the 12 visible characters and three blanks, which the main text
    // keeps. The twelve information texts lose their blanks at both ends.
    EXPECT_EQ(bom->MainText(), "Square plate   ");
    for (int i = 0; i < BOMInfo::kTextCount; ++i) EXPECT_EQ(bom->Info().Text(i), "DIN 6885") << i;
    ASSERT_EQ(part().m_bomPoints.size(), 1u);
    // The part lists the very object that the database holds, not a second one.
    EXPECT_EQ(part().m_bomPoints[0], bom);
}

// The BOM point's texts name the part in the exchange text's header.
TEST_F(Model, BomTextsHeadTheExchangeText) {
    auto folder = meru::fs::RunFolder::create("model");
    ASSERT_TRUE(folder);
    // Both settings are made before the export, which writes the header compared below.
    engine_->ClipVersion(260);
    engine_->CADSys(5);
    const auto file = *folder / "model.vef";
    ASSERT_TRUE(engine_->ExportCADtoFile(4, file.c_str(), false));
    // A file that cannot be read becomes an empty text, so the comparison fails with a message.
    const std::string text = meru::fs::readFile(file).value_or("");
    EXPECT_TRUE(
        text.starts_with("CSG*1.4\r\nSOLIDWORKS\r\n1\r\nstl_name \"DIN 6885;;DIN 6885\"\r\n"
                         "stl_spec_descr \"DIN 6885\"\r\nstl_producer \"DIN 6885\"\r\n"
                         "stl_notes \"DIN 6885\"\r\nEOP\r\n1 0 0 0\r\n"))
        << text;
}

// The extruded plate reaches the exchange text as an extrusion feature: profile, normal, depth.
TEST_F(Model, ExtrusionInTheExchangeText) {
    // The solid is checked for its extrusion data first, so that a failure there is told apart
    // from one in the export.
    auto* solid = dynamic_cast<SolidObject*>(part().m_cad->findEntity(model_.extrusion));
    ASSERT_NE(solid, nullptr);
    ASSERT_NE(solid->Extrusion(), nullptr);
    auto folder = meru::fs::RunFolder::create("model");
    ASSERT_TRUE(folder);
    const auto file = *folder / "model.vef";
    ASSERT_TRUE(engine_->ExportCADtoFile(5, file.c_str(), false));
    const std::string text = meru::fs::readFile(file).value_or("");
    EXPECT_TRUE(text.starts_with("CSG\r\n1\r\n1 0 0 0\r\n0 1 0 0\r\n0 0 1 0\r\n0 0 0 1\r\n1\r\nsolid_surface\r\n"))
        << text;
    // The end of the text carries the direction (0, 0, 1) and the depth 10 that the fixture gave
    // to the extrusion. Only the start and the end are compared; the profile between them is not.
    EXPECT_TRUE(text.ends_with("EOC\r\n0\r\n0 0 1\r\n10\r\n\r\n99999\r\n")) << text;
}

}  // namespace
