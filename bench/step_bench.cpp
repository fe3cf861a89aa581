// Reads a large STEP file (a row of spline solids written by OpenCASCADE) with our reader and with
// OpenCASCADE, and prints the ratio of the two times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CSTEPData.h"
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

template <class F>
double seconds(F f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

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
    benchmark::RunSpecifiedBenchmarks();
    size_t ours = 0;
    int theirs = 0;
    const double a = seconds([&] { ours = CSTEPData(g_file).Deliveries().size(); });
    double box[6];
    const double b = seconds([&] { OcctReadStep(g_file.c_str(), theirs, box); });
    std::printf("solids: ours %zu, OpenCASCADE %d\nratio ours / OpenCASCADE: %.2f (%.3f s / %.3f s)\n", ours, theirs,
                a / b, a, b);
    benchmark::Shutdown();
    return 0;
}
