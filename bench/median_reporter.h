// The console output, and per benchmark the median over its repetitions (the single run without
// repetitions) of the time per iteration and of every counter, for the ratios a benchmark prints
// after its runs. A benchmark is named by its function and arguments ("BM_Read/5000").
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace meru::bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) {
                failed_ = true;
                continue;
            }
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            std::map<std::string, double> values{
                {kSeconds, r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit)},
                {kCpuSeconds, r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit)}};
            for (const auto& [counter, value] : r.counters) values[counter] = value.value;
            if (r.run_type == Run::RT_Aggregate) {
                // With aggregates only the repetitions themselves are not reported.
                if (r.aggregate_name == "median") medians_[name] = values;
            } else {
                samples_[name].push_back(values);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Whether a benchmark ended with an error (SkipWithError).
    bool Failed() const { return failed_; }

    // Median seconds per iteration (real time, or the time the benchmark measured itself);
    // 0 when the benchmark did not run.
    double Seconds(const std::string& name) const { return Value(name, kSeconds); }

    // Median CPU seconds per iteration (of the benchmark's thread; on a busy machine steadier
    // than the real time of a single-threaded benchmark).
    double CpuSeconds(const std::string& name) const { return Value(name, kCpuSeconds); }

    // Median of a counter; 0 when missing.
    double Value(const std::string& name, const std::string& counter) const {
        auto s = samples_.find(name);
        if (s != samples_.end() && !s->second.empty()) {
            std::vector<double> v;
            for (const auto& run : s->second)
                if (auto it = run.find(counter); it != run.end()) v.push_back(it->second);
            if (v.empty()) return 0;
            std::sort(v.begin(), v.end());
            const size_t n = v.size();
            return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        }
        auto m = medians_.find(name);
        if (m == medians_.end()) return 0;
        auto it = m->second.find(counter);
        return it == m->second.end() ? 0 : it->second;
    }

private:
    static constexpr const char* kSeconds = "\x01seconds";
    static constexpr const char* kCpuSeconds = "\x01cpu seconds";
    std::map<std::string, std::vector<std::map<std::string, double>>> samples_;
    std::map<std::string, std::map<std::string, double>> medians_;
    bool failed_ = false;
};

}  // namespace meru::bench
