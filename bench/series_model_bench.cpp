// Every family's model of the eight series catalogs through the viewer's part document, in the
// process as the windows run it once a request is taken: the generation step (the record's
// evaluation, the part call that builds the model, the check of the model before it is shown)
// and the first picture of the 3D view (off-screen, 800 x 600). Each benchmark is one family's
// first model code on the catalog folder scripts/series-catalogs writes; the time of a run is
// both together, the counters give them apart (generate_s, picture_s).
//
//   series_model_bench [--benchmark_filter=TAGH2KT] [--benchmark_repetitions=3]
//
// Exits with 1 when a family's median takes a second or more (or a family's model failed), so
// that a script running it stops there.
// What it leaves out of what a user waits for: the start of a second instance that hands the
// request over and the generation timer's tick after a hand-over. The run draws in one GL context,
// as the windowed viewer does (its 3D view keeps its context from part to part): the software
// renderer's start, and the first compilation of each of its drawing states, are paid once in the
// run rather than by every family.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "CMRISO13584.h"
#include "median_reporter.h"
#include "meru/catalog/wdb_files.h"
#include "meru/fs.h"
#include "meru/offscreen_gl.h"
#include "meru/viewer/catalog_glue.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/view3d.h"
#include "meru/viewer/view3d_render.h"
#include "meru/viewer/viewer_ui.h"
#include "tessaron/part_call.h"

namespace {

namespace fsys = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 800, kHeight = 600;

struct Family {
    std::string standard;
    std::string placement;  // view 1, its variation, state and degree, then the six reals
};

// The families with a model and each one's first model code, from the series' descriptions.
std::vector<Family> families() {
    std::vector<Family> out;
    for (const char* series : {"te", "ta", "ti", "to", "tu", "dm", "ma", "sy"}) {
        const auto text = meru::fs::readFile(fsys::path(SAMPLE_CATALOGS) / (std::string(series) + ".json"));
        const nlohmann::json catalog = nlohmann::json::parse(text.value_or("{}"));
        for (const auto& s : catalog["standards"]) {
            for (const auto& v : s["viewRecords"]) {
                if (v["view"] != 1) continue;
                const std::string degree = v.value("degree", "M");
                out.push_back({s["key"], "1," + std::to_string(v["variation"].get<int>()) + "," +
                                             std::to_string(v.value("state", 0)) + "," +
                                             (degree == "S"   ? "2"
                                              : degree == "E" ? "0"
                                                              : "1") +
                                             ",0,0,0,0,0,0"});
                break;
            }
        }
    }
    return out;
}

class QuietHost : public meru::viewer::DocumentHost {};

void BM_Model(benchmark::State& state, const fsys::path& catalog, const Family& family, meru::gl::OffscreenGL* gl) {
    using namespace meru::viewer;
    HeadlessUi ui{true};
    ScopedViewerUi scoped(ui);
    if (!gl) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    double generate = 0, picture = 0;
    for (auto _ : state) {
        DocumentInput input;
        CappPrefs prefs;
        QuietHost host;
        CappDoc doc(input, prefs, host);
        doc.setCatalogFolder(catalog.string());
        input.m_nMode = ModeDraw;
        input.m_b3Dats = true;
        input.m_strStandard = family.standard;
        input.m_nRecord = 1;
        input.m_strPlacement = family.placement;
        const auto start = Clock::now();
        doc.GenerateStep();
        const auto generated = Clock::now();
        View3DCore view(&doc, &host);
        view.OnSize(kWidth, kHeight);
        RenderView3D(view);
        glFinish();
        const auto shown = Clock::now();
        if (doc.m_nKind != 5 || !ui.messages().empty()) {
            state.SkipWithError((family.standard + ": " +
                                 (ui.messages().empty() ? std::string("not generated") : ui.messages().front()))
                                    .c_str());
            return;
        }
        generate += std::chrono::duration<double>(generated - start).count();
        picture += std::chrono::duration<double>(shown - generated).count();
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    }
    state.counters["generate_s"] = benchmark::Counter(generate, benchmark::Counter::kAvgIterations);
    state.counters["picture_s"] = benchmark::Counter(picture, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
    // The catalog folder the demo writes, made once for the run.
    const fsys::path catalog = fsys::temp_directory_path() / ("series_model_bench." + std::to_string(getpid()));
    const std::string make =
        "/bin/bash '" + std::string(SERIES_CATALOGS_SCRIPT) + "' '" + BIN_DIR + "' '" + catalog.string() + "'";
    if (std::system(make.c_str()) != 0) {
        std::fprintf(stderr, "series_model_bench: cannot write the catalog folder %s\n", catalog.c_str());
        return 1;
    }
    static const std::vector<Family> all = families();
    const auto gl = meru::gl::OffscreenGL::create(kWidth, kHeight);
    for (const Family& f : all)
        benchmark::RegisterBenchmark(("BM_Model/" + f.standard).c_str(), BM_Model, catalog, f, gl.get())
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The slowest family and those that take a second or more.
    std::string slowest;
    double most = 0;
    int over = 0;
    for (const Family& f : all) {
        const double s = reporter.Seconds("BM_Model/" + f.standard);
        if (s > most) most = s, slowest = f.standard;
        if (s >= 1.0) {
            ++over;
            std::printf("%s takes %.3f s (generation %.3f s, picture %.3f s)\n", f.standard.c_str(), s,
                        reporter.Value("BM_Model/" + f.standard, "generate_s"),
                        reporter.Value("BM_Model/" + f.standard, "picture_s"));
        }
    }
    std::printf("%zu families with a model; slowest %s %.3f s; %d at 1 s or more\n", all.size(), slowest.c_str(), most,
                over);
    std::error_code ec;
    fsys::remove_all(catalog, ec);
    return over > 0 || reporter.Failed() ? 1 : 0;
}
