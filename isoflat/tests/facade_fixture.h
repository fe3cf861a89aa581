// A kernel object created by the "host" with its traces recorded, for the entry-point tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "traced_test.h"

using kerneltest::TracedTest;

class FacadeTest : public TracedTest {
protected:
    void SetUp() override {
        TracedTest::SetUp();
        ASSERT_EQ(theISOEngine, nullptr);
        engine_ = std::make_unique<CMRISO13584>();
        ASSERT_EQ(theISOEngine, engine_.get());
    }
    void TearDown() override {
        engine_.reset();
        TracedTest::TearDown();
    }

    std::unique_ptr<CMRISO13584> engine_;
};
