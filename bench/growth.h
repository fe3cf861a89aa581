// The growth of a benchmark's time from one size to the next: for each step the ratio of the
// median CPU times beside the ratio of the sizes, and the exponent k of time ~ size^k between
// them (near 1 for linear cost, 2 for quadratic) with the factor per doubling it makes (2 for
// linear cost, about 2.2 for n log n, 4 for quadratic); the real times' exponent beside it.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "median_reporter.h"

namespace meru::bench {

inline void PrintGrowth(const MedianReporter& reporter, const std::string& name, const std::vector<long>& sizes) {
    std::printf("growth of %s:\n", name.c_str());
    for (size_t i = 1; i < sizes.size(); ++i) {
        const std::string from = name + "/" + std::to_string(sizes[i - 1]), to = name + "/" + std::to_string(sizes[i]);
        const double a = reporter.CpuSeconds(from), b = reporter.CpuSeconds(to);
        const double ra = reporter.Seconds(from), rb = reporter.Seconds(to);
        if (a <= 0 || b <= 0 || ra <= 0 || rb <= 0) continue;
        const double size = double(sizes[i]) / double(sizes[i - 1]);
        const double exponent = std::log(b / a) / std::log(size);
        std::printf(
            "  %6ld -> %6ld: size x%.1f, CPU time x%.2f (%.4f s -> %.4f s), exponent %.2f, x%.2f per doubling "
            "(real time %.2f)\n",
            sizes[i - 1], sizes[i], size, b / a, a, b, exponent, std::pow(2, exponent),
            std::log(rb / ra) / std::log(size));
    }
}

// The growth per doubling from size a to size b of times ta and tb: 2 for linear cost, about 2.2
// for n log n, 4 for quadratic.
inline double PerDoubling(long a, long b, double ta, double tb) {
    return std::pow(2, std::log(tb / ta) / std::log(double(b) / double(a)));
}

// Whether the CPU time grows by at most perDoubling per doubling of the size, on the least CPU time
// of each size's repetitions (a busy machine only adds time; run the repetitions interleaved with
// those of the other sizes, so that a busy spell slows different sizes in different rounds), from
// the first size that takes a quarter of a second on (shorter runs vary by a quarter with the state
// of the memory the run before left, a little faster in memory that run has freed):
// - over the whole range, from that size to the largest;
// - at every step from one size to the next, except a step that grows by no more than perDoubling
//   per doubling together with the step before or after it: one size measured slow makes the step
//   to it too steep and the step from it too flat (measured fast, the other way round), while a
//   cost that grows faster than n log n makes every step too steep from where it starts, the last
//   step with the one before it too.
// Prints the judged steps and says which fail.
inline bool GrowthWithin(const MedianReporter& reporter, const std::string& name, const std::vector<long>& sizes,
                         double perDoubling) {
    std::vector<long> n;
    std::vector<double> t;
    for (long size : sizes) {
        const double least = reporter.LeastCpuSeconds(name + "/" + std::to_string(size));
        if (least <= 0 || (t.empty() && least < 0.25)) continue;
        n.push_back(size);
        t.push_back(least);
    }
    if (t.size() < 2) return true;
    const auto step = [&](size_t from, size_t to) { return PerDoubling(n[from], n[to], t[from], t[to]); };
    const size_t last = t.size() - 1;
    bool within = true;
    std::printf("judged growth of %s (least CPU time of the repetitions):\n", name.c_str());
    for (size_t i = 1; i <= last; ++i) {
        const double factor = step(i - 1, i);
        const bool withBefore = i >= 2 && step(i - 2, i) <= perDoubling;
        const bool withAfter = i < last && step(i - 1, i + 1) <= perDoubling;
        const char* verdict = factor <= perDoubling     ? "within"
                              : withBefore || withAfter ? "over alone: within together with a step beside it"
                                                        : "TOO STEEP";
        if (factor > perDoubling && !withBefore && !withAfter) within = false;
        std::printf("  %6ld -> %6ld: %.4f s -> %.4f s, x%.2f per doubling, %s\n", n[i - 1], n[i], t[i - 1], t[i],
                    factor, verdict);
    }
    const double whole = step(0, last);
    std::printf("  %6ld -> %6ld: x%.2f per doubling over the range, %s\n", n[0], n[last], whole,
                whole <= perDoubling ? "within" : "TOO STEEP");
    if (whole > perDoubling) within = false;
    if (!within) std::printf("%s grows faster than x%.2f per doubling\n", name.c_str(), perDoubling);
    return within;
}

}  // namespace meru::bench
