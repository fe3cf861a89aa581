// Reads an exchange text whose one solid is the extrusion of a profile of n points (a polygon
// close to a circle) and prints how the time grows with n.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "CMRISO13584.h"
#include "growth.h"
#include "median_reporter.h"
#include "meru/atomic_file.h"
#include "meru/fs.h"
#include "meru/offscreen_gl.h"

namespace {

const std::vector<long> kSizes = {1000, 2000, 4000, 8000, 16000};
std::filesystem::path g_folder;

std::string extrusionText(long n) {
    std::string t = "CSG\n1\n1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n1\nsolid_surface\n0 0 1\n";
    char line[96];
    for (long i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * double(i % n) / double(n);
        std::snprintf(line, sizeof line, "P %.9f %.9f 0\n", 100 * std::cos(a), 100 * std::sin(a));
        t += line;
    }
    return t + "EOC\n0\n0 0 1\n25\n\n99999\n";
}

void BM_ExtrusionImport(benchmark::State& state) {
    const auto file = g_folder / ("extrusion" + std::to_string(state.range(0)) + ".vef");
    if (!meru::fs::writeFileAtomic(file, extrusionText(state.range(0)))) {
        state.SkipWithError("cannot write the exchange text");
        return;
    }
    for (auto _ : state) {
        CMRISO13584 engine;
        if (!engine.ImportCAD(file.c_str())) {
            state.SkipWithError("the exchange text was not read");
            return;
        }
    }
}
// Several runs of each size: a single run of the large ones varies with the cost of fresh memory.
BENCHMARK(BM_ExtrusionImport)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    auto folder = meru::fs::RunFolder::create("extrusionbench");
    if (!folder) return 1;
    g_folder = folder->path();
    setenv("TMPDIR", g_folder.c_str(), 1);  // the import's block files
    std::string error;
    auto gl = meru::gl::OffscreenGL::create(24, 24, &error);  // the kernel's transforms need a context
    if (!gl) {
        std::fprintf(stderr, "off-screen OpenGL: %s\n", error.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    meru::bench::PrintGrowth(reporter, "BM_ExtrusionImport", kSizes);
    benchmark::Shutdown();
    return 0;
}
