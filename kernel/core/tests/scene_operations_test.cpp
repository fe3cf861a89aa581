// Scene bound and drawing transformation, placing parts, BOM points in one call.
#include <cfloat>
#include <cmath>

#include "Bound.h"
#include "InfoPoints.h"
#include "kernel_fixture.h"

namespace {

class SceneOps : public KernelTest {
protected:
    // A block with its corner at the origin along the axes.
    int block(double w, double h, double d) {
        const int sys = part().takeEntityId();
        part().m_tdb->addEntity(std::make_unique<System>(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, sys, 0));
        return engine_->BLK_GEN(w, h, d, sys, 1);
    }
};

TEST_F(SceneOps, FitsTheSceneIntoTheUnitCube) {
    struct Case {
        double w, h, d, scale;
    };
    const Case cases[] = {{10, 20, 40, 0.05}, {40, 10, 20, 0.05}, {4, 8, 1, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        engine_->CLEAR_CAD();
        ASSERT_NE(block(c.w, c.h, c.d), 0);
        engine_->UpdateBoundingBox();
        const Bound& b = *engine_->m_sceneBound;
        EXPECT_NEAR(b.MaxX() - b.MinX(), c.w, 1e-9);
        EXPECT_NEAR(b.MaxZ() - b.MinZ(), c.d, 1e-9);
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(engine_->m_sceneScale[i], c.scale);
        EXPECT_DOUBLE_EQ(engine_->m_sceneTranslation[0], -b.CenterX());
        EXPECT_DOUBLE_EQ(engine_->m_sceneTranslation[1], -b.CenterY());
        EXPECT_DOUBLE_EQ(engine_->m_sceneTranslation[2], -b.CenterZ());

        // The overload hands out the same values and leaves the stored ones alone.
        engine_->m_sceneScale[0] = 7;
        CVec3 t;
        double scale = 0;
        engine_->UpdateBoundingBox(t, scale);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        EXPECT_DOUBLE_EQ(t.x, -b.CenterX());
        EXPECT_EQ(engine_->m_sceneScale[0], 7);
    }
}

// A round solid's bound is its extent, not the reach of its arcs' and surfaces' control polygons (a
// turned cylinder of radius 150 reached 173.2), so the scene fills the unit cube.
TEST_F(SceneOps, RoundSolidsBoundIsTheirExtent) {
    const double r = 150;
    const int up = engine_->DIR_COMPONENT(0, 0, 1, 0);
    int circle = engine_->CIRCLE_RAD_A2P(r, system(CVec3(0, 0, 0), CVec3(1, 0, 0), CVec3(0, 0, 1)), true, 0);
    const int disc = engine_->APS_GEN(engine_->CTR_GEN(1, &circle, 0, true), 0, nullptr, 0);
    // A rectangle from the z axis out to r at 45 degrees between x and y, turned once about the axis.
    const double c = r * std::sqrt(0.5);
    const int corners[] = {point(0, 0, 50), point(c, c, 50), point(c, c, 90), point(0, 0, 90)};
    int lines[4];
    for (int i = 0; i < 4; ++i) lines[i] = engine_->LIN_2_PNT(corners[i], corners[(i + 1) % 4], 0);
    const int rectangle = engine_->APS_GEN(engine_->CTR_GEN(4, lines, 0, true), 0, nullptr, 0);
    const int axis = engine_->A1P_GEN(point(0, 0, 0), up, 0);
    for (int solid : {0, 1}) {
        SCOPED_TRACE(solid);
        engine_->CLEAR_CAD();
        ASSERT_NE(
            solid == 0 ? engine_->SLD_EXTRUSION(disc, up, 40, 1) : engine_->SLD_REVOLUTION(rectangle, 360, axis, 1), 0);
        engine_->UpdateBoundingBox();
        const Bound& b = *engine_->m_sceneBound;
        for (double reach : {b.MaxX(), -b.MinX(), b.MaxY(), -b.MinY()}) {
            EXPECT_GE(reach, r - 1e-3);  // never inside the solid
            EXPECT_LE(reach, r * 1.0005);
        }
        EXPECT_NEAR(engine_->m_sceneScale[0], 2 / (2 * r), 1e-6);
    }
}

TEST_F(SceneOps, FlatModelTakesItsScaleFromTheOtherExtents) {
    ASSERT_NE(block(10, 20, 0), 0);  // no extent in z: 2/0 never wins
    engine_->UpdateBoundingBox();
    const Bound& b = *engine_->m_sceneBound;
    EXPECT_EQ(b.MinZ(), b.MaxZ());
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(engine_->m_sceneScale[i], 0.1);
    EXPECT_DOUBLE_EQ(engine_->m_sceneTranslation[0], -5);
    EXPECT_DOUBLE_EQ(engine_->m_sceneTranslation[1], -10);
    EXPECT_EQ(engine_->m_sceneTranslation[2], -b.MinZ());
}

TEST_F(SceneOps, EmptySceneGivesZeroTransformation) {
    engine_->m_sceneScale[1] = 3;
    engine_->m_sceneTranslation[2] = 4;
    point(5, 6, 7);  // points do not count for the bound
    engine_->UpdateBoundingBox();
    EXPECT_EQ(engine_->m_sceneBound->MinX(), DBL_MAX);
    EXPECT_EQ(engine_->m_sceneBound->MaxX(), -DBL_MAX);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine_->m_sceneScale[i], 0);
        EXPECT_EQ(engine_->m_sceneTranslation[i], 0);
    }
}

TEST_F(SceneOps, PartBoundingBoxOfUnknownPartIsEmpty) {
    ASSERT_NE(block(1, 2, 3), 0);
    double v[6];
    engine_->PartBoundingBox(&part(), v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_NEAR(v[4] - v[1], 2, 1e-9);
    Part stranger;
    engine_->PartBoundingBox(&stranger, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[0], DBL_MAX);
    EXPECT_EQ(v[5], -DBL_MAX);
}

TEST_F(SceneOps, TransformPartsPlacesEachPartOnce) {
    Part* first = &part();
    engine_->TransformParts(1, 2, 3, 0, 0, 0);
    Part* second = engine_->AddPart();
    engine_->TransformParts(10, 0, 0, 90, 0, 0);
    // The first part keeps its placement; the new one gets the second.
    EXPECT_DOUBLE_EQ(first->m_placement[12], 1);
    EXPECT_DOUBLE_EQ(first->m_placement[14], 3);
    EXPECT_DOUBLE_EQ(second->m_placement[12], 10);
    EXPECT_NEAR(second->m_placement[1], 1, 1e-6);  // x axis turned onto y
    EXPECT_TRUE(first->m_transformed && second->m_transformed);

    engine_->TransformParts(5, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(first->m_placement[12], 1);
    engine_->SetTransformFlag(false);
    engine_->TransformParts(5, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(first->m_placement[12], 6);
    EXPECT_DOUBLE_EQ(second->m_placement[12], 15);

    // TransformPart moves only the current part and does not mark it.
    engine_->SetTransformFlag(false);
    engine_->TransformPart(0, 1, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(second->m_placement[13], 1);
    EXPECT_DOUBLE_EQ(first->m_placement[13], 2);
    EXPECT_FALSE(second->m_transformed);
}

TEST_F(SceneOps, Add3DBOMPointCarriesItsTexts) {
    std::string a = "stl_spec_descr \"Screw\"", b = "second";
    char main[] = "DIN 912 M6x20";
    char* lines[] = {a.data(), b.data()};
    const int id = engine_->Add3DBOMPoint(point(1, 2, 3), 2, lines, main, 4, 99, 0);
    ASSERT_NE(id, 0);
    BOMPoint* bom = nullptr;
    for (BOMPoint* p : part().m_bomPoints)
        if (p->Id() == id) bom = p;
    ASSERT_NE(bom, nullptr);
    EXPECT_EQ(bom->Number(), 4);
    EXPECT_EQ(bom->GetPosition().O(), CVec3(1, 2, 3));
    EXPECT_EQ(bom->MainText(), main);
    EXPECT_EQ(bom->FurtherTexts(), (std::vector<std::string>{a, b}));

    EXPECT_EQ(engine_->Add3DBOMPoint(424242, 2, lines, main, 1, 0, 0), 0);
}

TEST_F(SceneOps, CSGDrawModeStartsAsWireframe) {
    EXPECT_EQ(engine_->CSGDrawMode(), 3);
    engine_->CSGDrawMode(0);
    EXPECT_EQ(engine_->CSGDrawMode(), 0);
}

}  // namespace
