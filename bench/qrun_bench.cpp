// A part through the viewer's q run against the parts program run alone, both as whole processes
// from start to exit: the sample keyed shaft (samples/catalog/keyed_shaft_batch.txt on the keyed
// shafts' catalog, written here from samples/catalog/keyed_shafts.json as the demo writes it)
// drawn by `tsrnkiv -q`, and IVTEW1KT's view 21 drawn by `meru-partrun` from the same values.
// What the q run adds (catalog, characteristic engine, the viewer's start) is the difference of
// the medians. The programs are taken from this program's folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "median_reporter.h"
#include "meru/fs.h"
#include "meru/process.h"

namespace {

namespace fs = std::filesystem;

// The values that record 2 of the catalog gives with shaft length 100 and key 32.
constexpr const char* kShaftValues =
    "V(11) = 40\nV(12) = 60\nV(13) = 170\nV(14) = 10\nV(15) = 100\nV(16) = 43\nV(17) = 32\nV(18) = 12\n"
    "T(19) = \"TVL-W1-40x170\"\nT(20) = \"Keyed shaft\"\nT(21) = \"IVTEW1KT 40x170\"\nT(22) = \"Collar 60\"\n"
    "T(23) = \"W1KT\"\nT(24) = \"12.5\"\n";
// The q run's limit over the parts program alone.
constexpr double kGoalSeconds = 0.15;

struct Setup {
    fs::path bin, run, catalog, batch, values;
    std::string error;
};

Setup g_setup;

bool prepare(const fs::path& run) {
    Setup& s = g_setup;
    s.bin = meru::fs::executablePath().parent_path();
    s.run = run;
    s.catalog = run / "shafts";
    s.batch = fs::path(MERU_SOURCE_DIR) / "samples/catalog/keyed_shaft_batch.txt";
    s.values = run / "IVTEW1KT.values";
    std::error_code ec;
    fs::create_directories(s.catalog, ec);
    auto written = meru::process::run(s.bin / "meru-catalogwriter",
                                      {(fs::path(MERU_SOURCE_DIR) / "samples/catalog/keyed_shafts.json").string(),
                                       (s.catalog / "SHAFTS.WDB").string()});
    if (!written.status.exitedWith(0)) {
        s.error = "meru-catalogwriter failed: " + written.err;
        return false;
    }
    fs::copy_file(s.bin / "libTivrend.so", s.catalog / "libTivrend.so", fs::copy_options::overwrite_existing, ec);
    if (ec || !meru::fs::writeFileAtomic(s.values, kShaftValues)) {
        s.error = "cannot prepare " + run.string();
        return false;
    }
    return true;
}

// One whole run of a program, timed from its start to its exit.
void timeRuns(benchmark::State& state, const fs::path& program, const std::function<std::vector<std::string>()>& args) {
    for (auto _ : state) {
        const std::vector<std::string> a = args();
        const auto start = std::chrono::steady_clock::now();
        auto r = meru::process::run(program, a);
        const auto end = std::chrono::steady_clock::now();
        if (!r.status.exitedWith(0)) {
            state.SkipWithError((program.filename().string() + " failed: " + r.err).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_QRun(benchmark::State& state) {
    const Setup& s = g_setup;
    const fs::path cmd = s.run / "keyed_shaft_batch.txt";
    timeRuns(state, s.bin / "tsrnkiv", [&] {
        // The q run removes its command file once the part is written: each run gets a copy.
        std::error_code ec;
        fs::copy_file(s.batch, cmd, fs::copy_options::overwrite_existing, ec);
        return std::vector<std::string>{"-q", "-x", cmd.string(), "-f" + (s.run / "keyed_shaft.dxf").string(),
                                        "-k" + s.catalog.string()};
    });
}

void BM_PartRun(benchmark::State& state) {
    const Setup& s = g_setup;
    timeRuns(state, s.bin / "meru-partrun", [&] {
        return std::vector<std::string>{(s.catalog / "libTivrend.so").string(), "IVTEW1KT", "21", s.values.string(),
                                        s.run.string()};
    });
}

BENCHMARK(BM_QRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(10);
BENCHMARK(BM_PartRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    auto folder = meru::fs::RunFolder::create("qrunbench");
    if (!folder || !prepare(folder->path())) {
        std::fprintf(stderr, "qrun_bench: %s\n", g_setup.error.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double q = reporter.Seconds("BM_QRun"), part = reporter.Seconds("BM_PartRun");
    if (q <= 0 || part <= 0) return 0;  // left out by a filter
    std::printf(
        "\nwhole processes, medians: q run %.3f s, parts program alone %.3f s, difference %.3f s (goal: at "
        "most %.2f s)\n",
        q, part, q - part, kGoalSeconds);
    return q - part <= kGoalSeconds ? 0 : 1;
}
