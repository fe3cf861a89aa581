// Reads exchange texts whose one solid is the extrusion or the revolution of a profile of n points
// and prints how the time grows with n, per profile: an ellipse (a polygon close to a curve), a
// star (every other corner on an inner circle: long sides crossing one another's extents) and a
// comb (narrow teeth on a bar). Then the model writers (STEP, SAT, VRML) on the extrusion and the
// revolution of the ellipse, up to 256,000 points: each run builds the solid's mesh and writes the
// file, as a run of the viewer does after reading the exchange text, and notes the most heap it
// held (heap_meter.h) beside the file's size. It exits 1 when a writer's time or peak heap grows
// faster than x2.1 per doubling of the points, judged as FittedWithin (growth.h) says on the
// medians of five runs per size, taken in random order, or when a writer holds more than twice its
// file besides the mesh the solid keeps.
//
// Options of its own, besides Google Benchmark's: --writer_repetitions=N runs each writer's size N
// times (5 unless given; 3 measures the same growth in half the time), --keep_files keeps the
// folder of the files written and prints its path (to compare the files of two builds).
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
#include "heap_meter.h"
#include "median_reporter.h"
#include "meru/atomic_file.h"
#include "meru/fs.h"
#include "meru/offscreen_gl.h"

namespace {

const std::vector<long> kSizes = {1000, 2000, 4000, 8000, 16000, 32000};
const std::vector<long> kWriterSizes = {1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000};
// The STEP revolution up to 128,000 points: at 256,000 the ellipse's sides (0.002 mm) are shorter
// than the precision of a file of the revolution's size (0.004 mm), its faces do not close and the
// solid is written as its mesh, a file ten times as large.
const std::vector<long> kStepRevolutionSizes(kWriterSizes.begin(), kWriterSizes.end() - 1);
// The most a writer's time and peak heap grow per doubling of the points, and the most heap it
// holds beyond the mesh it leaves with the solid, in files written.
constexpr double kWriterGrowth = 2.1;
constexpr double kHeldPerFile = 2.0;
// Peaks are judged from this many MB on: below it the kernel's fixed tables weigh as much as the
// solid.
constexpr double kJudgedPeakMB = 10;
std::filesystem::path g_folder;
int g_writerRepetitions = 5;
bool g_keepFiles = false;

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

// The exchange text is read outside the measured time, into a fresh kernel for every run (a mesh
// cached for the solid during the run stays with it). Counters: the file's MB, the most heap held
// during the run above what the read kernel held (peakMB), what of it stays with the kernel after
// the write (keptMB: a mesh cached for the solid) and the page faults (k).
void BM_Write(benchmark::State& state, const Writer& writer, bool revolve) {
    const long n = state.range(0);
    const std::string stem = std::string(revolve ? "ellipse-revolution" : "ellipse-extrusion") + std::to_string(n);
    const auto in = g_folder / (stem + ".vef"), out = g_folder / (stem + "." + writer.name);
    if (!meru::fs::writeFileAtomic(in, exchangeText(ellipse(n), revolve))) {
        state.SkipWithError("cannot write the exchange text");
        return;
    }
    double peak = 0, kept = 0, faults = 0, size = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<CMRISO13584>();
        const bool read = engine->ImportCAD(in.c_str());
        const std::size_t before = meru::bench::HeapInUse();
        meru::bench::ResetHeapPeak();
        const long faultsBefore = meru::bench::PageFaults();
        state.ResumeTiming();
        if (!read) {
            state.SkipWithError("the exchange text was not read");
            return;
        }
        engine->CSGCalculation();
        writer.write(*engine, out.c_str());
        state.PauseTiming();
        faults = double(meru::bench::PageFaults() - faultsBefore) / 1e3;
        peak = double(meru::bench::HeapPeak() - before) / 1e6;
        kept = double(meru::bench::HeapInUse() - before) / 1e6;
        engine.reset();
        // The files of a whole run would take several times the largest (2.8 GB): each goes once
        // measured, unless kept to compare.
        std::error_code error;
        size = double(std::filesystem::file_size(out, error)) / 1e6;
        if (!g_keepFiles) std::filesystem::remove(out, error);
        state.ResumeTiming();
    }
    state.counters["MB"] = size;
    state.counters["peakMB"] = peak;
    state.counters["keptMB"] = kept;
    state.counters["faults"] = faults;
}

const std::vector<long>& writerSizes(const Writer& writer, bool revolve) {
    return revolve && std::string(writer.name) == "step" ? kStepRevolutionSizes : kWriterSizes;
}

std::string writerName(const Writer& writer, bool revolve) {
    return std::string("Write/") + writer.name + (revolve ? "/revolution" : "/extrusion");
}

// The peak heap of each size beside its file, its growth judged as the time's, and what the
// writer held beyond the mesh it left with the solid against its file.
bool judgeMemory(const meru::bench::MedianReporter& reporter, const std::string& name, const std::vector<long>& sizes) {
    std::printf("memory of %s (medians):\n", name.c_str());
    std::vector<double> peaks;
    bool held = true;
    for (long n : sizes) {
        const std::string run = name + "/" + std::to_string(n);
        const double file = reporter.Value(run, "MB"), peak = reporter.Value(run, "peakMB"),
                     kept = reporter.Value(run, "keptMB"), faults = reporter.Value(run, "faults");
        peaks.push_back(peak);
        if (!(file > 0)) continue;
        const double perFile = (peak - kept) / file;
        const bool ok = perFile <= kHeldPerFile;
        std::printf(
            "  %6ld: file %8.2f MB, peak %8.2f MB (x%.2f the file), kept %8.2f MB, held beyond it x%.2f the "
            "file%s, %8.1f k page faults\n",
            n, file, peak, peak / file, kept, perFile, ok ? "" : " TOO MUCH", faults);
        held = held && ok;
    }
    const bool growth =
        meru::bench::FittedWithin(name + " (median peak heap)", sizes, peaks, kJudgedPeakMB, kWriterGrowth);
    if (!held) std::printf("%s holds more than x%.1f its file beyond its mesh\n", name.c_str(), kHeldPerFile);
    return growth && held;
}

}  // namespace

// Takes the program's own options out of the arguments; false with a message for a bad value.
bool ownOptions(std::vector<char*>& args, bool& keepFiles) {
    const std::string repetitions = "--writer_repetitions=";
    for (auto it = args.begin() + 1; it != args.end();) {
        const std::string arg = *it;
        if (arg == "--keep_files") {
            keepFiles = true;
        } else if (arg.rfind(repetitions, 0) == 0) {
            char* end = nullptr;
            const long n = std::strtol(arg.c_str() + repetitions.size(), &end, 10);
            if (!end || *end || n < 1 || n > 100) {
                std::fprintf(stderr, "%s: the repetitions must be a whole number from 1 to 100\n", arg.c_str());
                return false;
            }
            g_writerRepetitions = int(n);
        } else {
            ++it;
            continue;
        }
        it = args.erase(it);
    }
    return true;
}

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    if (!ownOptions(args, g_keepFiles)) return 2;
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
            for (long n : writerSizes(writer, revolve)) b->Arg(n);
            b->Iterations(1)->Repetitions(g_writerRepetitions)->Unit(benchmark::kMillisecond);
        }
    // The repetitions in random order: a busy spell of the machine slows different sizes in each
    // round, and the median of a size's runs is left clear of it (a flag given overrides it).
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (bool revolve : {false, true})
        for (const Shape& shape : kShapes) meru::bench::PrintGrowth(reporter, benchmarkName(shape, revolve), kSizes);
    bool near = true;
    for (bool revolve : {false, true})
        for (const Writer& writer : kWriters) {
            const std::string name = writerName(writer, revolve);
            const std::vector<long>& sizes = writerSizes(writer, revolve);
            meru::bench::PrintGrowth(reporter, name, sizes);
            near = meru::bench::GrowthWithin(reporter, name, sizes, kWriterGrowth) && near;
            near = judgeMemory(reporter, name, sizes) && near;
        }
    benchmark::Shutdown();
    if (g_keepFiles) std::printf("files kept in %s\n", folder->release().c_str());
    return near ? 0 : 1;
}
