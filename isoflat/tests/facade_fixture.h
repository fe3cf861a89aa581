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

// Whether the kernel facade has a member yet (for tests that follow the kernel as it grows).
template <class E>
constexpr bool kHasExtrusion = requires(E& e) { e.SLD_EXTRUSION(1, 1, 1.0, 1); };
template <class E>
constexpr bool kHasPlanarSurface = requires(E& e, int* ids) { e.APS_GEN(1, 0, ids, 0); };
template <class E>
constexpr bool kHasContour = requires(E& e, int* ids) { e.CTR_GEN(1, ids, 0, true); };
template <class E>
constexpr bool kHasBomPoint = requires(E& e) { e.INFGE1(1, 1, 0, 1); };
