// A facade with its traces recorded, for the kernel's tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CMRISO13584.h"
#include "Diagnostics.h"

class KernelTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMRISO13584::m_SenseEval = SENSE_TRUE_IS_CW;
        previous_ = mriso::SetTraceRecorder([this](std::string_view t) { traces_.emplace_back(t); });
        engine_ = std::make_unique<CMRISO13584>();
    }
    void TearDown() override {
        engine_.reset();
        mriso::SetTraceRecorder(std::move(previous_));
        CMRISO13584::m_SenseEval = SENSE_TRUE_IS_CW;
    }
    bool traced(const std::string& text) const {
        return std::find(traces_.begin(), traces_.end(), text) != traces_.end();
    }
    std::string allTraces() const {
        std::string s;
        for (const auto& t : traces_) s += t + "\n";
        return s;
    }

    std::unique_ptr<CMRISO13584> engine_;
    std::vector<std::string> traces_;
    meru::trace::Recorder previous_;
};
