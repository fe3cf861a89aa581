// A test that records the kernel's traces: from SetUp until TearDown every trace line is kept in
// traces_, and the recorder that was there before comes back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Diagnostics.h"

namespace kerneltest {

class TracedTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = mriso::SetTraceRecorder([this](std::string_view t) { traces_.emplace_back(t); });
    }
    void TearDown() override { mriso::SetTraceRecorder(std::move(previous_)); }
    bool traced(const std::string& text) const {
        return std::find(traces_.begin(), traces_.end(), text) != traces_.end();
    }
    // The traces one a line.
    std::string allTraces() const {
        std::string s;
        for (const auto& t : traces_) s += t + "\n";
        return s;
    }

    std::vector<std::string> traces_;

private:
    meru::trace::Recorder previous_;
};

}  // namespace kerneltest
