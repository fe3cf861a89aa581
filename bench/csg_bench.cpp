// The worker's Boolean against CGAL and Manifold, all timed in CPU seconds (user and system, the
// child processes' included) so that a busy machine shifts every figure alike.
//
// In process, warm against warm at the same optimisation level: our algorithm against CGAL's
// corefinement on three part-like cases, block minus cylinder from 140 to 100,000 triangles, and on
// two of them turned off the axes; the final pass that closes the result's T-junctions is timed
// apart ("closing %": its cost against the Boolean without it); beside them the pairs the
// pairing search hands to MayCutEachOther and those it keeps, and the time's growth per doubling.
// Whole runs of block minus cylinder at 5,000 triangles and of the turned overlapping cylinders at
// 10,000: the worker program as the kernel runs it (ops.txt written, the
// program started, res.txt read back) against CGAL's Nef Boolean in process with its conversions,
// and against Manifold (the npm package manifold-3d, run by node as one process; it is installed
// by building the target manifold_reference). Ratios come from the medians of the repetitions.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cgal_boolean.h"
#include "cgal_nef.h"
#include "csg_shapes.h"
#include "median_reporter.h"
#include "meru/csgworker/algorithm.h"
#include "meru/csgworker/heap.h"
#include "meru/fs.h"
#include "meru/msgchannel.h"
#include "meru/process.h"

namespace {

using namespace meru::csgworker;
using shapes::Mesh;
namespace fs = std::filesystem;

struct Input {
    int operation;
    Mesh a, b;
};

// segments: the roundness that makes the requested size.
Input blockMinusCylinder(int triangles) {
    int n = std::max(8, (triangles - 12) / 4);
    return {kDifference, shapes::Box({-20, -20, 0}, {20, 20, 30}), shapes::Cylinder({1, 2, -5}, 8, 40, n)};
}

Input overlappingCylinders(int triangles) {
    int n = std::max(8, triangles / 8);
    return {kUnion, shapes::Cylinder({0, 0, -20}, 10, 40, n, 2), shapes::Cylinder({-20, 1, 2}, 7, 40, n, 0)};
}

Input plateWithHoles(int triangles) {
    int n = std::max(8, (triangles - 12) / 80);
    Mesh holes;
    for (int i = 0; i < 20; ++i)
        shapes::Append(holes, shapes::Cylinder({-90.0 + 45 * (i % 5), -60.0 + 40 * (i / 5), -5}, 6, 20, n));
    return {kDifference, shapes::Box({-110, -80, 0}, {110, 80, 10}), holes};
}

// The same parts placed turned off the axes: their slanted triangles have boxes far larger than
// themselves.
Input turnedBlockMinusCylinder(int triangles) {
    Input in = blockMinusCylinder(triangles);
    return {in.operation, shapes::Turned(in.a), shapes::Turned(in.b)};
}

Input turnedOverlappingCylinders(int triangles) {
    Input in = overlappingCylinders(triangles);
    return {in.operation, shapes::Turned(in.a), shapes::Turned(in.b)};
}

struct Case {
    const char* name;
    Input (*make)(int);
    std::vector<int> sizes;
    int referenceUpTo = 1 << 30;  // CGAL's corefinement of turned parts takes minutes beyond this
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"block minus cylinder", blockMinusCylinder, {140, 1000, 5000, 10000, 50000, 100000}},
        {"two overlapping cylinders", overlappingCylinders, {1000, 10000}},
        {"plate with 20 holes", plateWithHoles, {1000, 10000}},
        {"turned block minus cylinder", turnedBlockMinusCylinder, {1000, 10000, 50000}, 10000},
        {"turned overlapping cylinders", turnedOverlappingCylinders, {1000, 10000, 50000}, 10000},
    };
    return all;
}
// The whole runs: a part-like case, and the curved overlap whose pairs grow fastest.
struct WholeRun {
    const char* name;
    Input (*make)(int);
    int size;
};
const WholeRun kWholeRuns[] = {
    {"block minus cylinder, whole run", blockMinusCylinder, 5000},
    {"turned overlapping cylinders, whole run", turnedOverlappingCylinders, 10000},
};

double cpuSeconds() {
    timespec self{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &self);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return static_cast<double>(self.tv_sec) + static_cast<double>(self.tv_nsec) * 1e-9 + seconds(children.ru_utime) +
           seconds(children.ru_stime);
}

// Runs f once untimed where warm, then times each iteration in CPU seconds; f returns the result's
// volume.
void timeRuns(benchmark::State& state, size_t triangles, bool warm, const std::function<double()>& f) {
    double volume = warm ? f() : 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        volume = f();
        state.SetIterationTime(cpuSeconds() - t0);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["volume"] = volume;
}

// The pairs of the last run of ours: those the pairing search handed to MayCutEachOther, and those
// it kept.
RunStats g_lastStats;

double ours(const Input& in) {
    Mesh a = in.a, b = in.b;
    CCSGAlgorithm algorithm;
    algorithm.A = &a;
    algorithm.B = &b;
    algorithm.Run(in.operation);
    g_lastStats = algorithm.Stats();
    return shapes::Volume(*algorithm.Result());
}

// The closing pass alone, as the worker runs it on the corners of the Boolean's pieces, with the
// making of the triangles it adds (the Boolean makes one triangle for each piece that stays in
// any case): the Boolean runs once without the pass; each iteration closes its result (one untimed
// run first where warm) and counts the closed result's volume, made untimed.
void timeClosing(benchmark::State& state, size_t triangles, bool warm, const Input& in) {
    Mesh a = in.a, b = in.b;
    CCSGAlgorithm algorithm;
    algorithm.A = &a;
    algorithm.B = &b;
    algorithm.closeJunctions = false;
    algorithm.Run(in.operation);
    std::vector<const CCSGPoint*> corners;
    for (const CCSGTriangle& t : algorithm.Result()->triangles) corners.push_back(t.V);
    ClosedFaces closed;
    // The room for the triangles the pass adds, reserved once as the worker reserves its result:
    // the worker program's heap is grown and touched once at its start, so neither the copies of
    // a growing vector nor the first touch of fresh pages belong to the pass (here they would be
    // paid again at each iteration, a page fault for every 14 triangles).
    std::vector<CCSGTriangle> added;
    const auto addTriangles = [&](const JunctionStats& stats) {
        added.clear();
        const size_t first = corners.size() - static_cast<size_t>(stats.dropped);
        added.reserve(closed.faces.size() - std::min(first, closed.faces.size()));
        for (size_t i = first; i < closed.faces.size(); ++i)
            added.push_back(MakeResultTriangle(closed.faces[i], closed.points));
    };
    if (warm) addTriangles(CloseTJunctions(corners, closed, nullptr));
    double volume = 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        addTriangles(CloseTJunctions(corners, closed, nullptr));
        state.SetIterationTime(cpuSeconds() - t0);
        CCSGPolyhedron result;
        for (const auto& f : closed.faces) result.triangles.push_back(MakeResultTriangle(f, closed.points));
        volume = shapes::Volume(result);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["volume"] = volume;
}

double corefinement(const Input& in) {
    auto r = meru::cgalcheck::Boolean(in.operation, shapes::ToSoup(in.a), shapes::ToSoup(in.b));
    return r.ok ? r.volume : NAN;
}

double nef(const Input& in) {
    auto r = meru::bench::NefBoolean(in.operation, shapes::ToSoup(in.a), shapes::ToSoup(in.b));
    return r.ok ? r.volume : NAN;
}

fs::path g_binDir, g_manifoldDir;

// The worker program as the kernel runs it: ops.txt in a private folder, the program started
// with a message pipe and the run flag, its messages read to the end, res.txt read back.
double workerRun(const Input& in, const fs::path& folder) {
    meru::fs::writeFileAtomic(folder / "ops.txt", shapes::OpsText(in.operation, in.a, in.b));
    meru::msgchannel::setFlag(folder / "MERU_CSG_SYNC");
    auto pipe = meru::msgchannel::makePipe();
    if (!pipe) return NAN;
    meru::process::SpawnOptions spawn;
    spawn.env["TMPDIR"] = folder.string();
    spawn.inheritFds = {pipe->writeFd};
    auto child = meru::process::spawn(g_binDir / "merucadc", {std::to_string(pipe->writeFd)}, spawn);
    ::close(pipe->writeFd);
    if (!child) {
        ::close(pipe->readFd);
        return NAN;
    }
    meru::msgchannel::Reader reader(pipe->readFd);
    meru::msgchannel::Message m;
    while (reader.read(m) != meru::msgchannel::ReadState::Closed) {
    }
    ::close(pipe->readFd);
    if (!child->wait().exitedWith(0)) return NAN;
    auto text = meru::fs::readFile(folder / "res.txt");
    if (!text) return NAN;
    CCSGPolyhedron result;
    size_t pos = 0;
    std::string error;
    if (!readPolyhedronText(*text, pos, result, error)) return NAN;
    fs::remove(folder / "res.txt");
    return shapes::Volume(result);
}

// Manifold in node: reads the same ops.txt, writes its result and prints "triangles volume".
double manifoldRun(const Input& in, const fs::path& folder) {
    meru::fs::writeFileAtomic(folder / "ops.txt", shapes::OpsText(in.operation, in.a, in.b));
    auto r = meru::process::run("/usr/bin/node", {(g_manifoldDir / "boolean.mjs").string(),
                                                  (folder / "ops.txt").string(), (folder / "manifold.txt").string()});
    if (!r.status.exitedWith(0)) {
        std::fprintf(stderr, "csg_bench: Manifold in node failed: %s\n", r.err.c_str());
        return NAN;
    }
    size_t triangles = 0;
    double volume = NAN;
    if (std::sscanf(r.out.c_str(), "%zu %lf", &triangles, &volume) != 2) return NAN;
    return volume;
}

std::string name(const char* method, const char* caseName, int size) {
    return std::string(method) + "/" + caseName + "/" + std::to_string(size);
}

void registerAll(const fs::path& folder) {
    for (const Case& c : cases())
        for (int size : c.sizes) {
            auto input = std::make_shared<Input>(c.make(size));
            const size_t triangles = input->a.triangles.size() + input->b.triangles.size();
            // Warm at every size: a cold run adds the first touch of its memory, and the table's
            // growth would compare cold large runs against warm small ones.
            const bool warm = true;
            // Runs of a tenth of a second repeat within each repetition, so that their median holds
            // still; the largest cases and corefinement from 10k run once.
            auto add = [&](const char* method, double (*run)(const Input&), int oneRunFrom) {
                auto* b = benchmark::RegisterBenchmark(name(method, c.name, size).c_str(), [=](benchmark::State& s) {
                    timeRuns(s, triangles, warm, [&] { return run(*input); });
                    if (run == ours) {
                        s.counters["tested"] = static_cast<double>(g_lastStats.testedPairs);
                        s.counters["kept"] = g_lastStats.overlappingPairs;
                    }
                });
                b->UseManualTime()->Unit(benchmark::kMillisecond);
                if (size >= oneRunFrom) b->Iterations(1);
            };
            add("ours", ours, 50000);
            if (size <= c.referenceUpTo) add("corefinement", corefinement, 10000);
            auto* b = benchmark::RegisterBenchmark(name("closing", c.name, size).c_str(), [=](benchmark::State& s) {
                timeClosing(s, triangles, warm, *input);
            });
            b->UseManualTime()->Unit(benchmark::kMillisecond);
            if (size >= 50000) b->Iterations(1);
        }
    for (const WholeRun& w : kWholeRuns) {
        auto input = std::make_shared<Input>(w.make(w.size));
        const size_t triangles = input->a.triangles.size() + input->b.triangles.size();
        auto add = [&](const char* method, std::function<double(const Input&)> run) {
            auto* b = benchmark::RegisterBenchmark(name(method, w.name, w.size).c_str(), [=](benchmark::State& s) {
                timeRuns(s, triangles, true, [&] { return run(*input); });
            });
            b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
        };
        add("worker", [folder](const Input& in) { return workerRun(in, folder); });
        add("CGAL Nef", nef);
        add("Manifold", [folder](const Input& in) { return manifoldRun(in, folder); });
    }
}

void printTables(const meru::bench::MedianReporter& r) {
    std::printf(
        "\nin process, warm, CPU ms (medians); pairs: those MayCutEachOther tests and keeps; growth: time's\n"
        "factor per doubling of the triangles from the size before\n%-28s %10s %12s %14s %8s %14s %14s %10s %12s "
        "%10s %8s\n",
        "case", "triangles", "ours", "corefinement", "ratio", "volume diff", "ours/(n log n)", "closing %",
        "pairs tested", "kept", "growth");
    for (const Case& c : cases()) {
        double base = 0, before = 0, beforeN = 0;
        for (int size : c.sizes) {
            const std::string o = name("ours", c.name, size), g = name("corefinement", c.name, size);
            const double ts = r.Seconds(o), tc = r.Seconds(g), n = r.Value(o, "triangles");
            if (ts <= 0) continue;
            // Time per n log n, relative to the case's smallest size: flat for n log n growth.
            const double perNLogN = ts / (n * std::log2(n));
            if (base == 0) base = perNLogN;
            const double vo = r.Value(o, "volume"), vc = r.Value(g, "volume");
            // The closing pass against the Boolean without it.
            const double tj = r.Seconds(name("closing", c.name, size));
            char closingShare[16] = "-";
            if (tj > 0 && ts > tj) std::snprintf(closingShare, sizeof closingShare, "%.1f", 100 * tj / (ts - tj));
            char growth[16] = "-";
            if (before > 0)
                std::snprintf(growth, sizeof growth, "x%.2f", std::pow(ts / before, 1 / std::log2(n / beforeN)));
            before = ts;
            beforeN = n;
            const double tested = r.Value(o, "tested"), kept = r.Value(o, "kept");
            if (tc > 0)
                std::printf("%-28s %10.0f %12.1f %14.1f %8.2f %14.3g %14.2f %10s %12.0f %10.0f %8s\n", c.name, n,
                            ts * 1e3, tc * 1e3, ts / tc, std::fabs(vo - vc) / std::fabs(vc), perNLogN / base,
                            closingShare, tested, kept, growth);
            else  // the reference was filtered out or is not run at this size
                std::printf("%-28s %10.0f %12.1f %14s %8s %14s %14.2f %10s %12.0f %10.0f %8s\n", c.name, n, ts * 1e3,
                            "-", "-", "-", perNLogN / base, closingShare, tested, kept, growth);
        }
    }
    for (const WholeRun& w : kWholeRuns) {
        const double worker = r.Seconds(name("worker", w.name, w.size));
        const double cgalNef = r.Seconds(name("CGAL Nef", w.name, w.size));
        const double manifold = r.Seconds(name("Manifold", w.name, w.size));
        if (worker <= 0 && cgalNef <= 0 && manifold <= 0) continue;  // left out by a filter
        std::printf("\n%s of %.0f triangles, CPU ms (medians)\n", w.name,
                    r.Value(name("worker", w.name, w.size), "triangles"));
        std::printf("worker program %.1f, CGAL Nef in process %.1f, Manifold in node %.1f\n", worker * 1e3,
                    cgalNef * 1e3, manifold * 1e3);
        if (worker > 0 && cgalNef > 0) std::printf("worker / CGAL Nef: %.2f\n", worker / cgalNef);
        if (worker > 0 && manifold > 0) std::printf("worker / Manifold: %.2f\n", worker / manifold);
    }
}

}  // namespace

int main(int argc, char** argv) {
    meru::csgworker::PrepareHeap();  // the worker program's heap, for like with like
    // The programs beside this one and the package in the build folder, wherever it is started.
    g_binDir = meru::fs::executablePath().parent_path();
    const char* manifold = std::getenv("MERU_MANIFOLD_DIR");
    g_manifoldDir = manifold ? fs::path(manifold) : fs::path(MERU_MANIFOLD_BUILD_DIR);
    if (!fs::exists(g_manifoldDir / "node_modules" / "manifold-3d")) {
        std::fprintf(stderr, "csg_bench: Manifold is not installed in %s: build the target manifold_reference\n",
                     g_manifoldDir.c_str());
        return 1;
    }
    auto folder = meru::fs::RunFolder::create("csgbench");
    if (!folder) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerAll(folder->path());
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTables(reporter);
    return 0;
}
