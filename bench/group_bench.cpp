// Generates a 2D group of n parts ("#GROUP#") through the part generator and prints how the time
// grows with n. Each part is the section of the 2D interface's fixture parts program (a plate
// with a hatched bore and a shaft whose silhouette hides part of it), each overlapping the next,
// so that every part's lines are hidden by the silhouettes the group keeps.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "catalog_fixtures.h"
#include "growth.h"
#include "median_reporter.h"
#include "meru/fs.h"
#include "mrgendxf/gencad.h"

namespace {

const std::vector<long> kSizes = {100, 250, 500, 1000, 2000, 4000};
std::filesystem::path g_folder;

std::string groupAction(long n) {
    std::string a = "#GROUP#|Group";
    for (long i = 0; i < n; ++i)
        a += "|#GPART#|VWTEST|" + std::to_string(i % 2 + 1) + "|M,2,1,1,0," + std::to_string(50 * i) + ",0,0|";
    return a + "|";
}

void BM_Group(benchmark::State& state) {
    const std::string action = groupAction(state.range(0));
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
}
BENCHMARK(BM_Group)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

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
    benchmark::Initialize(&argc, argv);
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    meru::bench::PrintGrowth(reporter, "BM_Group", kSizes);
    benchmark::Shutdown();
    return 0;
}
