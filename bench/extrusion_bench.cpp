// Reads exchange texts whose one solid is the extrusion or the revolution of a profile of n points
// and prints how the time grows with n, per profile: an ellipse (a polygon close to a curve), a
// star (every other corner on an inner circle: long sides crossing one another's extents) and a
// comb (narrow teeth on a bar). Then the model writers (STEP, SAT, VRML) on the extrusion and the
// revolution of the ellipse, up to 64,000 points: each run builds the solid's mesh and writes the
// file, as a run of the viewer does after reading the exchange text. It exits 1 when a writer grows
// faster than x2.3 per doubling of the points (about n log n), judged as GrowthWithin (growth.h)
// says on the median CPU time of five runs per size, taken in random order.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CMRISO13584.h"
#include "growth.h"
#include "median_reporter.h"
#include "meru/atomic_file.h"
#include "meru/fs.h"
#include "meru/offscreen_gl.h"

namespace {

const std::vector<long> kSizes = {1000, 2000, 4000, 8000, 16000, 32000};
const std::vector<long> kWriterSizes = {1000, 2000, 4000, 8000, 16000, 32000, 64000};
std::filesystem::path g_folder;

using Profile = std::vector<std::pair<double, double>>;

Profile ellipse(long n) {
    Profile p;
    for (long i = 0; i < n; ++i) {
        const double a = 2 * M_PI * double(i) / double(n);
        p.push_back({100 * std::cos(a), 50 * std::sin(a)});
    }
    return p;
}

Profile star(long n) {
    Profile p;
    for (long i = 0; i < n; ++i) {
        const double a = 2 * M_PI * double(i) / double(n), r = i % 2 ? 40 : 100;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// Teeth 1 wide and 40 high, 1 apart, on a bar 10 high: four corners a tooth, two for the bar.
Profile comb(long n) {
    Profile p;
    const long teeth = (n - 2) / 4;
    for (long k = 0; k < teeth; ++k) {
        const double x = 2.0 * double(k);
        for (const auto& c : {std::pair{x, 10.0}, {x, 50.0}, {x + 1, 50.0}, {x + 1, 10.0}}) p.push_back(c);
    }
    p.push_back({2.0 * double(teeth) - 1, 0});
    p.push_back({0, 0});
    return p;
}

struct Shape {
    const char* name;
    Profile (*profile)(long);
};
const Shape kShapes[] = {{"ellipse", ellipse}, {"star", star}, {"comb", comb}};

// An extrusion along z by 25, or a revolution by 90 degrees about the y axis with the profile
// moved 300 along x, off the axis.
std::string exchangeText(const Profile& profile, bool revolve) {
    std::string t = "CSG\n1\n1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n";
    t += revolve ? "2\n" : "1\n";
    t += "solid_surface\n0 0 1\n";
    char line[96];
    for (size_t i = 0; i <= profile.size(); ++i) {
        const auto& [x, y] = profile[i % profile.size()];
        std::snprintf(line, sizeof line, "P %.9f %.9f 0\n", revolve ? x + 300 : x, y);
        t += line;
    }
    t += "EOC\n0\n";
    t += revolve ? "0 -1 0\n0 1 0\n90\n" : "0 0 1\n25\n";
    return t + "\n99999\n";
}

void BM_Sweep(benchmark::State& state, const Shape& shape, bool revolve) {
    const long n = state.range(0);
    const auto file =
        g_folder / (std::string(shape.name) + (revolve ? "-revolution" : "-extrusion") + std::to_string(n) + ".vef");
    if (!meru::fs::writeFileAtomic(file, exchangeText(shape.profile(n), revolve))) {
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

std::string benchmarkName(const Shape& shape, bool revolve) {
    return std::string(revolve ? "Revolution/" : "Extrusion/") + shape.name;
}

struct Writer {
    const char* name;
    void (*write)(CMRISO13584&, const char*);
};
const Writer kWriters[] = {
    {"step", [](CMRISO13584& e, const char* path) { e.ExportSTEP(path, true, false); }},
    {"sat", [](CMRISO13584& e, const char* path) { e.ExportSAT(path, true, false); }},
    {"vrml", [](CMRISO13584& e, const char* path) { e.ExportVRML(path, false); }},
};

// The exchange text is read outside the measured time, into a fresh kernel for every run (the
// solid's mesh, made for the file, stays with it).
void BM_Write(benchmark::State& state, const Writer& writer, bool revolve) {
    const long n = state.range(0);
    const std::string stem = std::string(revolve ? "ellipse-revolution" : "ellipse-extrusion") + std::to_string(n);
    const auto in = g_folder / (stem + ".vef"), out = g_folder / (stem + "." + writer.name);
    if (!meru::fs::writeFileAtomic(in, exchangeText(ellipse(n), revolve))) {
        state.SkipWithError("cannot write the exchange text");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<CMRISO13584>();
        const bool read = engine->ImportCAD(in.c_str());
        state.ResumeTiming();
        if (!read) {
            state.SkipWithError("the exchange text was not read");
            return;
        }
        engine->CSGCalculation();
        writer.write(*engine, out.c_str());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    std::error_code error;
    state.counters["MB"] = double(std::filesystem::file_size(out, error)) / 1e6;
}

std::string writerName(const Writer& writer, bool revolve) {
    return std::string("Write/") + writer.name + (revolve ? "/revolution" : "/extrusion");
}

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
    for (bool revolve : {false, true})
        for (const Shape& shape : kShapes) {
            auto* b = benchmark::RegisterBenchmark(benchmarkName(shape, revolve).c_str(), BM_Sweep, shape, revolve);
            for (long n : kSizes) b->Arg(n);
            // Several runs of each size: a single run of the large ones varies with the cost of
            // fresh memory.
            b->MinTime(2)->Unit(benchmark::kMillisecond);
        }
    for (bool revolve : {false, true})
        for (const Writer& writer : kWriters) {
            auto* b = benchmark::RegisterBenchmark(writerName(writer, revolve).c_str(), BM_Write, writer, revolve);
            for (long n : kWriterSizes) b->Arg(n);
            b->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
        }
    // The repetitions in random order: a busy spell of the machine slows different sizes in each
    // round, and the median of a size's runs is left clear of it (a flag given overrides it).
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (bool revolve : {false, true})
        for (const Shape& shape : kShapes) meru::bench::PrintGrowth(reporter, benchmarkName(shape, revolve), kSizes);
    // A writer's time grows no faster than n log n (x2.3 per doubling at most), judged as
    // GrowthWithin says.
    bool near = true;
    for (bool revolve : {false, true})
        for (const Writer& writer : kWriters) {
            meru::bench::PrintGrowth(reporter, writerName(writer, revolve), kWriterSizes);
            near = meru::bench::GrowthWithin(reporter, writerName(writer, revolve), kWriterSizes, 2.3) && near;
        }
    benchmark::Shutdown();
    return near ? 0 : 1;
}
