// Reads a large STEP file (a row of spline solids written by OpenCASCADE), and a mixed sample of
// files of the KiCad 3D library (step_library_sample.h, beside the library's files the tests keep),
// with our reader and with OpenCASCADE, and prints the ratio of the two times for each; then reads
// files of one long list (an EDGE_LOOP of n references) and prints the growth of the time per
// doubling of n, which a reader linear in the file's size keeps near 2. The library is looked for
// in /usr/share/kicad/3dmodels (MERU_KICAD_3DMODELS names another folder); files not installed
// are left out of the sample, saying so.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
#include "step_library_sample.h"

namespace {

std::string g_file;
std::vector<std::string> g_sample;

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

void BM_ReadSample_Meru(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& file : g_sample) {
            CSTEPData reader(file);
            benchmark::DoNotOptimize(reader.Deliveries().size());
        }
}
BENCHMARK(BM_ReadSample_Meru)->Unit(benchmark::kMillisecond);

void BM_ReadSample_OpenCascade(benchmark::State& state) {
    int solids = 0;
    double box[6];
    for (auto _ : state)
        for (const std::string& file : g_sample) benchmark::DoNotOptimize(OcctReadStep(file.c_str(), solids, box));
}
BENCHMARK(BM_ReadSample_OpenCascade)->Unit(benchmark::kMillisecond);

// The files of the mixed sample that are there: the tests' library files, then the list's.
std::vector<std::string> sampleFiles() {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const char* folder : {"kicad", "kicad_faces"})
        for (const auto& entry : fs::directory_iterator(fs::path(MERU_STEP_FIXTURES) / folder))
            if (entry.path().extension() == ".step") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    const char* root = std::getenv("MERU_KICAD_3DMODELS");
    const fs::path library = root && *root ? root : "/usr/share/kicad/3dmodels";
    int missing = 0;
    for (const char* name : stepbench::kLibrarySample) {
        const fs::path file = library / name;
        if (fs::is_regular_file(file))
            files.push_back(file.string());
        else
            ++missing, std::printf("not installed, left out of the sample: %s\n", file.c_str());
    }
    if (missing)
        std::printf("%d of the sample's %zu library files are not installed\n", missing,
                    std::size(stepbench::kLibrarySample));
    return files;
}

// The solids of the sample as each reader finds them.
void printSampleSolids() {
    size_t ours = 0;
    int theirs = 0;
    for (const std::string& file : g_sample) {
        ours += CSTEPData(file).Deliveries().size();
        int solids = 0;
        double box[6];
        OcctReadStep(file.c_str(), solids, box);
        theirs += solids;
    }
    std::printf("sample solids: ours %zu, OpenCASCADE %d\n", ours, theirs);
}

// "name: ratio ours / OpenCASCADE (medians): r (a s / b s), CPU time r": the CPU times are the
// steadier on a busy machine.
void printRatio(const meru::bench::MedianReporter& reporter, const char* what, const std::string& ours,
                const std::string& theirs) {
    const double a = reporter.Seconds(ours), b = reporter.Seconds(theirs);
    const double ca = reporter.CpuSeconds(ours), cb = reporter.CpuSeconds(theirs);
    std::printf("%s: ratio ours / OpenCASCADE (medians): %.2f (%.3f s / %.3f s), CPU time %.2f\n", what,
                b > 0 ? a / b : 0, a, b, cb > 0 ? ca / cb : 0);
}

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
    g_sample = sampleFiles();
    uintmax_t bytes = 0;
    for (const std::string& file : g_sample) bytes += std::filesystem::file_size(file);
    std::printf("sample: %zu files, %.1f MB\n", g_sample.size(), double(bytes) / 1e6);
    benchmark::Initialize(&argc, argv);
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    size_t ours = CSTEPData(g_file).Deliveries().size();
    int theirs = 0;
    double box[6];
    OcctReadStep(g_file.c_str(), theirs, box);
    std::printf("spline file solids: ours %zu, OpenCASCADE %d\n", ours, theirs);
    printSampleSolids();
    printRatio(reporter, "spline file", "BM_ReadSTEP_Meru", "BM_ReadSTEP_OpenCascade");
    printRatio(reporter, "library sample", "BM_ReadSample_Meru", "BM_ReadSample_OpenCascade");
    meru::bench::PrintGrowth(reporter, "BM_ReadSTEP_LongList", kListSizes);
    benchmark::Shutdown();
    return 0;
}
