// Reads a large STEP file (a row of spline solids written by OpenCASCADE) with our reader and with
// OpenCASCADE, and prints the ratio of the two times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CSTEPData.h"
#include "median_reporter.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "occt_read.h"

namespace {

std::string g_file;

void BM_ReadSTEP_Meru(benchmark::State& state) {
    for (auto _ : state) {
        CSTEPData reader(g_file);
        benchmark::DoNotOptimize(reader.Deliveries().size());
    }
}
BENCHMARK(BM_ReadSTEP_Meru)->Unit(benchmark::kMillisecond);

void BM_ReadSTEP_OpenCascade(benchmark::State& state) {
    int solids = 0;
    double box[6];
    for (auto _ : state) benchmark::DoNotOptimize(OcctReadStep(g_file.c_str(), solids, box));
}
BENCHMARK(BM_ReadSTEP_OpenCascade)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    auto folder = meru::fs::RunFolder::create("stepbench");
    if (!folder) return 1;
    g_file = (*folder / "large.step").string();
    const auto tool = std::filesystem::path(argv[0]).parent_path() / "meru_occtfixture";
    const auto made = meru::process::run(tool, {"--large", "100", g_file});
    if (!made.status.exitedWith(0)) {
        std::fprintf(stderr, "cannot write the large model with %s\n", tool.c_str());
        return 1;
    }
    std::printf("file: %.1f MB\n", double(std::filesystem::file_size(g_file)) / 1e6);
    benchmark::Initialize(&argc, argv);
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    size_t ours = CSTEPData(g_file).Deliveries().size();
    int theirs = 0;
    double box[6];
    OcctReadStep(g_file.c_str(), theirs, box);
    const double a = reporter.Seconds("BM_ReadSTEP_Meru"), b = reporter.Seconds("BM_ReadSTEP_OpenCascade");
    std::printf("solids: ours %zu, OpenCASCADE %d\nratio ours / OpenCASCADE (medians): %.2f (%.3f s / %.3f s)\n", ours,
                theirs, b > 0 ? a / b : 0, a, b);
    benchmark::Shutdown();
    return 0;
}
