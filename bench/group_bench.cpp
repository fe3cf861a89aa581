// Generates a 2D group of n parts ("#GROUP#") through the part generator and prints how the time
// grows with n. Each part is the section of the 2D interface's fixture parts program (a plate
// with a hatched bore and a shaft whose silhouette hides part of it), so that every part's lines
// are hidden by the silhouettes the group keeps: spread, each part overlapping the next; or all
// at one place, every part behind the silhouettes of all the parts before it. "peak MB" is the
// process's peak resident memory so far: run one size alone (--benchmark_filter) for the memory a
// group of that size needs, the difference between two sizes for the memory per part.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <sys/resource.h>

#include "catalog_fixtures.h"
#include "growth.h"
#include "median_reporter.h"
#include "meru/fs.h"
#include "mrgendxf/gencad.h"

namespace {

const std::vector<long> kSizes = {125, 250, 500, 1000, 2000, 4000, 8000, 16000};
std::filesystem::path g_folder;

std::string groupAction(long n, bool spread) {
    std::string a = "#GROUP#|Group";
    for (long i = 0; i < n; ++i)
        a += "|#GPART#|VWTEST|" + std::to_string(spread ? i % 2 + 1 : 1) + "|M,2,1,1,0," +
             std::to_string(spread ? 50 * i : 0) + ",0,0|";
    return a + "|";
}

void BM_Group(benchmark::State& state, bool spread) {
    const std::string action = groupAction(state.range(0), spread);
    mrgendxf::GenCAD g;
    g.CatalogRoots({g_folder});
    g.BasePath((g_folder / "catalog").string());
    g.DxfFile((g_folder / "group.dxf").string());
    g.ForceOutput(1);
    for (auto _ : state) {
        if (g.Action(action) != 0) {
            auto e = g.LastError();
            state.SkipWithError((e ? e->description : std::string("failed")).c_str());
            return;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = double(usage.ru_maxrss) / 1024;
}
const char* benchmarkName(bool spread) { return spread ? "Group/spread" : "Group/coincident"; }

}  // namespace

int main(int argc, char** argv) {
    auto folder = meru::fs::RunFolder::create("groupbench");
    if (!folder) return 1;
    g_folder = folder->path();
    setenv("MERU_MACHINE_CONFIG", (g_folder / "machine.ini").c_str(), 1);  // no configured roots
    std::filesystem::create_directories(g_folder / "catalog");
    auto section = meru::viewer::testing::rectangleStandard();
    section.outputLists = {{"SECTION", {meru::catalogwriter::OutputElement::of("W")}}};
    meru::viewer::testing::writeDatabase(g_folder / "catalog" / "vw.WDB", {section});
    std::filesystem::copy_file(FIXTURE_PART, g_folder / "catalog" / "sections.so");
    for (bool spread : {true, false}) {
        auto* b = benchmark::RegisterBenchmark(benchmarkName(spread), BM_Group, spread);
        for (long n : kSizes) b->Arg(n);
        b->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (bool spread : {true, false}) meru::bench::PrintGrowth(reporter, benchmarkName(spread), kSizes);
    benchmark::Shutdown();
    return 0;
}
