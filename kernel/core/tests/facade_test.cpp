/*
 * Checks the engine facade: its default settings, the process-wide state it shares with other
 * facades and with the entities, its list of parts, and the placement of the reference system and
 * of a part. Some settings are static and outlive a single engine, so tests that change them set
 * them again at their end.
 */
#include "kernel_fixture.h"

#include "Bound.h"
#include "CMat4.h"
#include "KernelSettings.h"
#include "Part.h"

namespace {

using Facade = KernelTest;

TEST_F(Facade, Defaults) {
    CMRISO13584& e = *engine_;
    ASSERT_EQ(e.m_parts.size(), 1u);
    EXPECT_EQ(e.CurrentPart(), e.m_parts.front().get());
    EXPECT_FALSE(e.TDBDraw());
    EXPECT_TRUE(e.CADDraw());
    EXPECT_EQ(e.CSGAlg(), 1);
    EXPECT_EQ(e.SurfaceModel(), 1);
    EXPECT_EQ(e.ClipVersion(), 1);
    EXPECT_EQ(e.CADDYLengthPrecision(), 10);
    EXPECT_EQ(e.VISILengthPrecision(), 20);
    EXPECT_EQ(e.CADDYAnglePrecision(), 3);
    EXPECT_EQ(e.CADDYAutoUNION(), 1);
    EXPECT_EQ(e.Alpha(), 1.0);
    EXPECT_EQ(e.GroupToDraw(), -1);
    EXPECT_EQ(e.DefaultNURBSDeviation(), 0.1);
    EXPECT_TRUE(e.m_sceneBound->IsEmpty());
    EXPECT_EQ(e.RefSystem().M(0, 0), 1.0);
    EXPECT_EQ(e.RefSystem().M(0, 3), 0.0);
    EXPECT_EQ(e.CurrentPart()->m_NURBSDeviation, 0.1);
    EXPECT_EQ(CMRISO13584::getslices_rotation(), 20);
    EXPECT_EQ(CMRISO13584::getslices_boundary(), 5);
    EXPECT_EQ(fnMRISO13584(), 42);

    e.CADDYAutoUNION(false);
    EXPECT_EQ(e.CADDYAutoUNION(), 0);
    // The value is kept whole: 0x0104 is 1 * 256 + 4 = 260.
    e.ClipVersion(0x0104);
    EXPECT_EQ(e.ClipVersion(), 260);
}

// The argument says whether TRUE means clockwise: false gives the setting 1, counter-clockwise,
// and true gives 0. The call with true comes last, so that is the setting left behind.
TEST_F(Facade, SenseEvaluation) {
    CMRISO13584::SET_SENSE_EVALUATION(false);
    EXPECT_EQ(CMRISO13584::m_SenseEval, 1);
    EXPECT_TRUE(traced("SENSE evaluation: sense == TRUE --> circles are CCW oriented"));
    CMRISO13584::SET_SENSE_EVALUATION(true);
    EXPECT_EQ(CMRISO13584::m_SenseEval, 0);
}

// The entities read the settings from core; what the facade sets must be what they read.
TEST_F(Facade, SettingsSetThroughTheFacadeAreTheEntitiesSettings) {
    CMRISO13584::setupSegments(12, 8, 3);
    EXPECT_EQ(mriso::settings::rotationSlices, 12);
    EXPECT_EQ(mriso::settings::circleArcSlices, 8);
    EXPECT_EQ(mriso::settings::boundarySlices, 3);
    CMRISO13584::SET_SENSE_EVALUATION(false);
    EXPECT_EQ(mriso::settings::senseEval, SENSE_TRUE_IS_CCW);
    engine_->setWireframeColor(0.25, 0.5, 0.75);
    EXPECT_EQ(mriso::settings::wireRed, 0.25);
    EXPECT_EQ(mriso::settings::wireGreen, 0.5);
    EXPECT_EQ(mriso::settings::wireBlue, 0.75);
    // The other direction: a value written straight into the settings shows through the facade's
    // getter, so the facade must not keep a copy of its own.
    mriso::settings::rotationSlices = 16;
    EXPECT_EQ(CMRISO13584::getslices_rotation(), 16);
    // Puts back the 20 and 5 slices that the Defaults test expects, as these values are shared by
    // the whole process.
    CMRISO13584::setupSegments(20, 20, 5);
    CMRISO13584::SET_SENSE_EVALUATION(true);
    engine_->setWireframeColor(1.0, 1.0, 1.0);
}

TEST_F(Facade, SecondFacadeSharesProcessObjectsAndLeavesTheGlobal) {
    ASSERT_EQ(theISOEngine, engine_.get());
    auto second = std::make_unique<CMRISO13584>();
    EXPECT_EQ(theISOEngine, engine_.get());
    ASSERT_NE(CMRISO13584::m_deletedPrims, nullptr);
    second.reset();
    // Destroying the other facade keeps the global and the shared objects.
    EXPECT_EQ(theISOEngine, engine_.get());
    EXPECT_NE(CMRISO13584::m_deletedPrims, nullptr);
    // With the last facade gone, the global pointer is cleared and the shared objects are
    // released.
    engine_.reset();
    EXPECT_EQ(theISOEngine, nullptr);
    EXPECT_EQ(CMRISO13584::m_deletedPrims, nullptr);
}

TEST_F(Facade, PartsList) {
    CMRISO13584& e = *engine_;
    Part* first = e.CurrentPart();
    Part* second = e.AddPart();
    Part* third = e.AddPart();
    EXPECT_EQ(e.CurrentPart(), third);
    // The part switched to moves to the end of the list and the others keep their order: first,
    // second, third becomes second, third, first.
    e.SwitchToPart(first);
    ASSERT_EQ(e.m_parts.size(), 3u);
    EXPECT_EQ(e.m_parts[0].get(), second);
    EXPECT_EQ(e.m_parts[1].get(), third);
    EXPECT_EQ(e.m_parts[2].get(), first);
    e.RemovePart(third);
    e.RemovePart(second);
    ASSERT_EQ(e.m_parts.size(), 1u);
    // The only part stays: every operation works on the current part.
    e.RemovePart(first);
    ASSERT_EQ(e.m_parts.size(), 1u);
    EXPECT_EQ(e.CurrentPart(), first);
    EXPECT_TRUE(traced("RemovePart: the only part of the model stays"));
}

// The first three values are angles, the last three the origin. The 90 turns (1,0,0) about z into
// (0,1,0), and adding (1,2,3) gives (1,3,3).
TEST_F(Facade, ReferenceSystemMovesBySinglePrecisionStack) {
    double v[6] = {90, 0, 0, 1, 2, 3};
    engine_->REF_SYS_POSITION_RELATIVE(v);
    const CMat4& r = engine_->RefSystem();
    const CVec3 p = r * CVec3(1, 0, 0);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 3, 1e-6);
    EXPECT_NEAR(p.z, 3, 1e-6);
    EXPECT_TRUE(traced(
        "REF_SYS_POSITION_RELATIVE: reference system changed about rotation <90 , 0 , 0> and origin <1 , 2 , 3>"));
}

TEST_F(Facade, PartPlacementComposesOnTheOldOne) {
    Part& part = *engine_->CurrentPart();
    // Here the position comes before the angles. The last argument ends up in m_transformed.
    part.place(1, 2, 3, 90, 0, 0, false);
    EXPECT_FALSE(part.m_transformed);
    CVec3 p = part.placementMatrix() * CVec3(1, 0, 0);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 3, 1e-6);
    EXPECT_NEAR(p.z, 3, 1e-6);
    // The new move comes first in the product: translation, then the old placement.
    part.place(10, 0, 0, 0, 0, 0, true);
    EXPECT_TRUE(part.m_transformed);
    // The old placement takes the point to (1,3,3) and the new move adds 10 in x, which gives
    // (11,3,3). In the opposite order the shift would be turned as well and the result would be
    // (1,14,3).
    p = part.placementMatrix() * CVec3(1, 0, 0);
    EXPECT_NEAR(p.x, 11, 1e-6);
    EXPECT_NEAR(p.y, 3, 1e-6);
    EXPECT_EQ(part.m_placement[12], static_cast<double>(11.0f));
    CMat4 m;
    m.identity();
    // Replaces the placement instead of composing with it: element 12, the x translation, drops
    // from 11 to 0.
    part.setPlacement(m);
    EXPECT_EQ(part.m_placement[12], 0.0);
}

}  // namespace
