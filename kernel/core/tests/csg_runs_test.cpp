/*
 * Checks that a model without trees reports no work, whatever an earlier run left behind, and that
 * both calculations still end with the model valid and not aborted.
 */
#include "kernel_fixture.h"

using CSGRunsTest = KernelTest;

TEST_F(CSGRunsTest, ModelWithoutTreesHasNoWorkAndStaysValid) {
    engine_->AddPart();
    engine_->m_CSGAborted = true;  // left over from an earlier run: the calculation starts afresh
    engine_->m_CSGWork = 7;
    EXPECT_EQ(engine_->CSGWork(), 0);
    EXPECT_EQ(engine_->CSGWorkPlastor(), 0);
    for (auto run : {&CMRISO13584::CSGCalculation, &CMRISO13584::CSGCalculationPlastor}) {
        engine_->m_CSGValid = false;
        (engine_.get()->*run)();
        EXPECT_TRUE(engine_->CSGValid());
        EXPECT_FALSE(engine_->CSGAborted());
    }
}
