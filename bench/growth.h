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

// The growth per doubling of the least-squares line through (log size, log time) of points
// [from, to]: the exponent k of time ~ size^k as 2^k.
inline double FittedPerDoubling(const std::vector<long>& n, const std::vector<double>& t, size_t from, size_t to) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double count = double(to - from + 1);
    for (size_t i = from; i <= to; ++i) {
        const double x = std::log2(double(n[i])), y = std::log2(t[i]);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    return std::pow(2, (count * sxy - sx * sy) / (count * sxx - sx * sx));
}

// Whether values measured at growing sizes (medians, in the order of the sizes; 0 for a size not
// run) grow by at most perDoubling per doubling of the size, from the first value of at least
// floor on. On a shared machine one run of a size can be a third faster or slower than the
// others, so a ratio of two sizes alone is noise; the growth is the slope of the least-squares
// fit:
// - over the whole range, from that size to the largest;
// - over the last three sizes, so that a cost that grows faster only from some size on (quadratic
//   there: x4 per doubling) is not averaged away by the linear sizes before it.
// Prints the two fits under the title.
inline bool FittedWithin(const std::string& title, const std::vector<long>& sizes, const std::vector<double>& values,
                         double floor, double perDoubling) {
    std::vector<long> n;
    std::vector<double> t;
    for (size_t i = 0; i < sizes.size() && i < values.size(); ++i) {
        if (values[i] <= 0 || (t.empty() && values[i] < floor)) continue;
        n.push_back(sizes[i]);
        t.push_back(values[i]);
    }
    if (t.size() < 2) return true;
    const size_t last = t.size() - 1;
    std::printf("judged growth of %s:\n", title.c_str());
    bool within = true;
    const auto judge = [&](size_t from, const char* what) {
        const double fitted = FittedPerDoubling(n, t, from, last);
        const bool ok = fitted <= perDoubling;
        std::printf("  %6ld -> %6ld: x%.2f per doubling fitted %s, %s\n", n[from], n[last], fitted, what,
                    ok ? "within" : "TOO STEEP");
        within = within && ok;
    };
    judge(0, "over the range");
    if (last >= 2) judge(last - 2, "over the last three sizes");
    if (!within) std::printf("%s grows faster than x%.2f per doubling\n", title.c_str(), perDoubling);
    return within;
}

// Whether the CPU time grows by at most perDoubling per doubling of the size, judged as
// FittedWithin says on the median CPU time of each size's repetitions, from the first size that
// takes a tenth of a second on (shorter runs vary with the memory the run before left).
inline bool GrowthWithin(const MedianReporter& reporter, const std::string& name, const std::vector<long>& sizes,
                         double perDoubling) {
    std::vector<double> t;
    for (long size : sizes) t.push_back(reporter.CpuSeconds(name + "/" + std::to_string(size)));
    return FittedWithin(name + " (median CPU time of the repetitions)", sizes, t, 0.1, perDoubling);
}

}  // namespace meru::bench
