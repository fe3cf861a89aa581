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

// Whether the CPU time grows by at most perDoubling per doubling of the size at every step from
// a tenth of a second on (shorter runs vary by more than that); says which steps do not.
inline bool GrowthWithin(const MedianReporter& reporter, const std::string& name, const std::vector<long>& sizes,
                         double perDoubling) {
    bool within = true;
    for (size_t i = 1; i < sizes.size(); ++i) {
        const std::string from = name + "/" + std::to_string(sizes[i - 1]), to = name + "/" + std::to_string(sizes[i]);
        const double a = reporter.CpuSeconds(from), b = reporter.CpuSeconds(to);
        if (a < 0.1 || b <= 0) continue;
        const double factor = std::pow(2, std::log(b / a) / std::log(double(sizes[i]) / double(sizes[i - 1])));
        if (factor <= perDoubling) continue;
        std::printf("%s: %ld -> %ld grows x%.2f per doubling, above x%.2f\n", name.c_str(), sizes[i - 1], sizes[i],
                    factor, perDoubling);
        within = false;
    }
    return within;
}

}  // namespace meru::bench
