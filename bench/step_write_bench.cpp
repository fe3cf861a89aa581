// STEP writing speed: the kernel's writer on a mesh solid of a few thousand faces, and in the
// same run OpenCASCADE writing its own reading of that file; prints MB/s of both and the ratio.
// The kernel's MB/s is of real time, which includes the fsync of its atomic write (a disk's
// speed); "CPU MB/s" beside it is of the writer's CPU time alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "Part.h"
#include "SolidObject.h"
#include "TDB.h"
#include "median_reporter.h"
#include "meru/fs.h"
#include "occt_step.h"

namespace {

// A sphere of radius 50 as 8 n^2 triangles.
std::unique_ptr<CCSGPolyhedron> SphereMesh(int n) {
    auto mesh = std::make_unique<CCSGPolyhedron>();
    const CCSGPoint x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    for (int sx : {1, -1})
        for (int sy : {1, -1})
            for (int sz : {1, -1}) {
                CCSGTriangle corners(x * sx, y * sy, z * sz);
                if (sx * sy * sz < 0) corners = CCSGTriangle(y * sy, x * sx, z * sz);
                mesh->AddSphericalPatch(corners, n, CCSGPoint(0, 0, 0), 50);
            }
    return mesh;
}

struct Model {
    Model() {
        auto solid = std::make_unique<SolidObject>(1, engine.CurrentPart()->takeEntityId());
        solid->SetPolyhedron(SphereMesh(23));  // 4232 faces
        engine.CurrentPart()->m_cad->addEntity(std::move(solid));
    }
    CMRISO13584 engine;
    std::optional<meru::fs::RunFolder> folder = meru::fs::RunFolder::create("step-bench");
};

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

Model& model() {
    static Model m;
    return m;
}

void BM_KernelWritesStep(benchmark::State& state) {
    Model& m = model();
    const std::string file = (*m.folder / "kernel.stp").string();
    double bytes = 0, seconds = 0, cpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        m.engine.ExportSTEP(file.c_str(), true, false);
        cpu += threadCpuSeconds() - cpuStart;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bytes += double(std::filesystem::file_size(file));
    }
    state.counters["MB/s"] = bytes / seconds / 1e6;
    state.counters["CPU MB/s"] = bytes / cpu / 1e6;
}

void BM_OcctWritesStep(benchmark::State& state) {
    Model& m = model();
    const std::string in = (*m.folder / "kernel.stp").string();
    const std::string out = (*m.folder / "occt.stp").string();
    if (!std::filesystem::exists(in)) m.engine.ExportSTEP(in.c_str(), true, false);
    double bytes = 0, total = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (!meru::occt::RewriteStep(in, out, &seconds)) {
            state.SkipWithError("OpenCASCADE could not rewrite the file");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
        bytes += double(std::filesystem::file_size(out));
    }
    state.counters["MB/s"] = bytes / total / 1e6;
}

BENCHMARK(BM_KernelWritesStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OcctWritesStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.Value("BM_KernelWritesStep", "MB/s");
    const double oursCpu = reporter.Value("BM_KernelWritesStep", "CPU MB/s");
    const double occt = reporter.Value("BM_OcctWritesStep", "MB/s");
    if (ours > 0 && occt > 0)
        std::printf(
            "STEP writing (medians): kernel %.1f MB/s (%.1f MB/s of CPU time), OpenCASCADE %.1f MB/s, ratio %.2f\n",
            ours, oursCpu, occt, ours / occt);
    benchmark::Shutdown();
}
