// Reads a large STEP file (a row of spline solids written by OpenCASCADE) with our reader and with
// OpenCASCADE, and prints the ratio of the two times; then reads files of one long list (an
// EDGE_LOOP of n references) and prints the growth of the time per doubling of n, which a reader
// linear in the file's size keeps near 2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "STEPReader.h"
#include "growth.h"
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

const std::vector<long> kListSizes = {20000, 40000, 80000, 160000, 320000};

// A file whose one EDGE_LOOP lists n oriented edges, none of them in the file.
std::string longListFile(long n) {
    std::string text = "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n#1=EDGE_LOOP('',(";
    for (long i = 0; i < n; ++i) text += (i ? ",#" : "#") + std::to_string(i + 2);
    return text + "));\nENDSEC;\nEND-ISO-10303-21;\n";
}

void BM_ReadSTEP_LongList(benchmark::State& state) {
    const std::string text = longListFile(state.range(0));
    for (auto _ : state) {
        std::istringstream in(text);
        CSTEPData reader(in);
        benchmark::DoNotOptimize(reader.Entities().size());
    }
}
BENCHMARK(BM_ReadSTEP_LongList)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (long n : kListSizes) b->Arg(n);
    })
    ->Unit(benchmark::kMillisecond);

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
    meru::bench::PrintGrowth(reporter, "BM_ReadSTEP_LongList", kListSizes);
    benchmark::Shutdown();
    return 0;
}
