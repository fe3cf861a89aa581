// The worker's Boolean against CGAL's corefinement on part-sized meshes (1k to 50k triangles).
// Prints a table of times and their ratio after the benchmark runs.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "cgal_boolean.h"
#include "csg_shapes.h"
#include "meru/csgworker/algorithm.h"

namespace {

using namespace meru::csgworker;
using shapes::Mesh;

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

struct Row {
    std::string name;
    size_t triangles;
    double ours, cgal, oursVolume, cgalVolume;
};
std::vector<Row> g_rows;

double seconds(const std::function<void()>& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void runCase(benchmark::State& state, Input (*make)(int), const char* name) {
    Input in = make(static_cast<int>(state.range(0)));
    double ours = 0, oursVolume = 0;
    int runs = 0;
    for (auto _ : state) {
        Mesh a = in.a, b = in.b;
        ours += seconds([&] {
            CCSGAlgorithm algorithm;
            algorithm.A = &a;
            algorithm.B = &b;
            algorithm.Run(in.operation);
            oursVolume = shapes::Volume(*algorithm.Result());
        });
        ++runs;
    }
    meru::cgalcheck::CgalResult reference;
    double cgal = seconds([&] {
        reference = meru::cgalcheck::Boolean(in.operation, shapes::ToSoup(in.a), shapes::ToSoup(in.b));
    });
    size_t triangles = in.a.triangles.size() + in.b.triangles.size();
    double mean = ours / runs;
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["cgal_ms"] = cgal * 1e3;
    state.counters["ratio_to_cgal"] = mean / cgal;
    g_rows.push_back({name, triangles, mean, reference.ok ? cgal : NAN, oursVolume, reference.volume});
}

void BM_BlockMinusCylinder(benchmark::State& s) { runCase(s, blockMinusCylinder, "block minus cylinder"); }
void BM_OverlappingCylinders(benchmark::State& s) { runCase(s, overlappingCylinders, "two overlapping cylinders"); }
void BM_PlateWith20Holes(benchmark::State& s) { runCase(s, plateWithHoles, "plate with 20 holes"); }

#define MERU_SIZES Arg(1000)->Arg(5000)->Arg(10000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_BlockMinusCylinder)->MERU_SIZES;
BENCHMARK(BM_OverlappingCylinders)->MERU_SIZES;
BENCHMARK(BM_PlateWith20Holes)->MERU_SIZES;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-28s %10s %12s %12s %8s %14s\n", "case", "triangles", "ours ms", "CGAL ms", "ratio", "volume diff");
    for (const Row& r : g_rows)
        std::printf("%-28s %10zu %12.1f %12.1f %8.2f %14.3g\n", r.name.c_str(), r.triangles, r.ours * 1e3, r.cgal * 1e3,
                    r.ours / r.cgal, std::fabs(r.oursVolume - r.cgalVolume) / std::fabs(r.cgalVolume));
    return 0;
}
