// Generates a 2D group of n parts ("#GROUP#") through the part generator and prints how the time
// grows with n. Each part is the section of the 2D interface's fixture parts program (a plate
// with a hatched bore and a shaft whose silhouette hides part of it), so that every part's lines
// are hidden by the silhouettes the group keeps: spread, each part overlapping the next; or all
// at one place, every part behind the silhouettes of all the parts before it. "peak MB" is the
// process's peak resident memory so far: run one size alone (--benchmark_filter) for the memory a
// group of that size needs, the difference between two sizes for the memory per part.
// "QRun/spread" is the viewer's q run of the spread group (`tsrnkiv -q` on a "#GROUP#" command
// file, a whole process, once per size): its time and the peak resident memory of the process,
// in all and per part.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <sys/resource.h>

#include <fstream>

#include "catalog_fixtures.h"
#include "growth.h"
#include "median_reporter.h"
#include "meru/fs.h"
#include "meru/process.h"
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

#ifdef TSRNKIV_PROGRAM
// The spread group as a viewer's command file: the same parts at the same places.
std::string groupCommandFile(long n) {
    std::string text = "#GROUP#\nGroup\n";
    for (long i = 0; i < n; ++i)
        text += "#GPART#\nVWTEST\n" + std::to_string(i % 2 + 1) + "\nM,2,1,1,0," + std::to_string(50 * i) +
                ",0,0\nPart " + std::to_string(i + 1) + "\n";
    return text;
}

// The q run deletes its command file: it is written again for each run. The peak memory is the
// largest of this program's children so far, so the sizes run from small to large.
void BM_QRunGroup(benchmark::State& state) {
    const long n = state.range(0);
    const std::string text = groupCommandFile(n);
    const std::filesystem::path home = g_folder / "home", command = g_folder / "group.txt";
    std::filesystem::create_directories(home);
    meru::process::SpawnOptions options;
    options.env = {{"HOME", home.string()},
                   {"XDG_CONFIG_HOME", home.string()},
                   {"XDG_RUNTIME_DIR", home.string()},
                   {"MERU_MACHINE_CONFIG", (g_folder / "machine.ini").string()}};
    const std::vector<std::string> args = {"-q", "-x", command.string(), "-f" + (g_folder / "qrun.dxf").string(),
                                           "-k" + (g_folder / "catalog").string()};
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(command) << text;
        state.ResumeTiming();
        const auto r = meru::process::run(TSRNKIV_PROGRAM, args, options);
        if (!r.status.exitedWith(0)) {
            state.SkipWithError(("q run failed: " + r.err).c_str());
            return;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak MB"] = double(usage.ru_maxrss) / 1024;
    state.counters["kB a part"] = double(usage.ru_maxrss) / double(n);
}
#endif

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
#ifdef TSRNKIV_PROGRAM
    auto* q = benchmark::RegisterBenchmark("QRun/spread", BM_QRunGroup);
    for (long n : kSizes) q->Arg(n);
    q->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
#endif
    benchmark::Initialize(&argc, argv);
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (bool spread : {true, false}) meru::bench::PrintGrowth(reporter, benchmarkName(spread), kSizes);
#ifdef TSRNKIV_PROGRAM
    std::printf("q run of the spread group: peak memory\n");
    for (long n : kSizes) {
        const std::string name = "QRun/spread/" + std::to_string(n);
        const double peak = reporter.Value(name, "peak MB");
        if (peak > 0) std::printf("  %6ld parts: %8.1f MB, %6.1f kB a part\n", n, peak, peak * 1024 / double(n));
    }
#endif
    benchmark::Shutdown();
    return 0;
}
