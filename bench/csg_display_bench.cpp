// The image-based CSG display against OpenCSG (Goldfeather and SCS) on a block with 32 drilled
// holes, drawn off-screen at 800 x 600 from the same primitives. Prints the median frame times and
// their ratios after the benchmark runs.
#include <GL/glew.h>
#include <benchmark/benchmark.h>
#include <opencsg.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CCSGEngine.h"
#include "CMRISO13584.h"
#include "CSG_Tree.h"
#include "Primitives.h"
#include "median_reporter.h"
#include "meru/offscreen_gl.h"
#include "meru/png.h"

namespace {

constexpr int kWidth = 800, kHeight = 600, kHoles = 32;

// One model primitive as OpenCSG draws it: its geometry under its placement.
class Wrapped : public OpenCSG::Primitive {
public:
    // The 1 is OpenCSG's convexity, the largest number of front faces a line of sight can meet in
    // the primitive. It holds for a block or a cylinder; a shape with hollows would need more.
    Wrapped(BasisPrimitiv* entity, OpenCSG::Operation operation) : OpenCSG::Primitive(operation, 1), m_entity(entity) {}
    void render() override {
        // The push and pop keep any change DrawDaten makes to the current matrix from reaching the
        // next primitive.
        glPushMatrix();
        m_entity->DrawDaten();
        glPopMatrix();
    }

private:
    // Not owned: Scene::solids holds the entity and has to outlive this wrapper.
    BasisPrimitiv* m_entity;
};

// The raw pointers run from primitives to wrapped and from wrapped to solids. They stay valid when
// the vectors grow or the scene is moved, because the objects sit behind unique_ptr. Members are
// destroyed in reverse order, so the GL context goes last.
struct Scene {
    std::unique_ptr<meru::gl::OffscreenGL> gl;
    std::unique_ptr<CMRISO13584> facade;
    std::unique_ptr<BasisPrimitiv> tree;
    std::vector<std::unique_ptr<BasisPrimitiv>> solids;  // the block, then the cylinders
    std::vector<std::unique_ptr<Wrapped>> wrapped;
    std::vector<OpenCSG::Primitive*> primitives;
    bool glewReady = false;
};

// Builds the scene at the first call and returns the same one afterwards, a failed one included,
// so setup is not tried again. If the context or GLEW fails, the scene comes back partly filled,
// and runFrames has to check gl and glewReady before drawing.
Scene& scene() {
    static Scene s = [] {
        Scene s;
        std::string error;
        s.gl = meru::gl::OffscreenGL::create(kWidth, kHeight, &error);
        if (!s.gl) {
            std::fprintf(stderr, "off-screen OpenGL: %s\n", error.c_str());
            return s;
        }
        // GLEW reads this flag inside glewInit, so it has to be set first.
        glewExperimental = GL_TRUE;
        // Without a GLX display glewInit reports that part missing after it has loaded the GL entry points.
        const GLenum glew = glewInit();
        std::fprintf(stderr, "glewInit: %u %s, framebuffer objects %d\n", glew, glewGetErrorString(glew),
                     GLEW_ARB_framebuffer_object ? 1 : 0);
        s.glewReady = glew == GLEW_OK || glew == GLEW_ERROR_NO_GLX_DISPLAY;
        if (!s.glewReady) std::fprintf(stderr, "glewInit: %s\n", glewGetErrorString(glew));
        s.facade = std::make_unique<CMRISO13584>();
        s.facade->CSGAlg(1);
        s.facade->CSGDrawMode(CCSGEngine::STENCIL);
        s.facade->WinWidth(kWidth);
        s.facade->WinHeight(kHeight);
        s.solids.push_back(std::make_unique<Block>(-4, -2, -0.5, 1, 0, 0, 0, 1, 0, 0, 0, 1, 8, 4, 1, 0, 1, 0));
        for (int i = 0; i < kHoles; ++i) {
            // Eight columns and four rows at a spacing of 1: i = 13 gives column 5 and row 1, so x
            // = 1.5 and y = -0.5.
            const double x = -3.5 + (i % 8), y = -1.5 + (i / 8);
            s.solids.push_back(std::make_unique<Cylinder>(x, y, -1, 0, 0, 1, 0.3, 2, 20, 1, 0, 2 + i, 0));
        }
        // The tree starts from a clone because the block itself stays in solids, where its OpenCSG
        // wrapper draws it. Each pass of the loop makes the tree so far the left operand of a new
        // difference, which ends as a chain of 32.
        std::unique_ptr<BasisPrimitiv> tree(s.solids[0]->clone());
        for (int i = 1; i <= kHoles; ++i)
            tree =
                CSG_Tree::Combine(CSG_Tree_Node::DIFFERENCE, *tree, *s.solids[static_cast<size_t>(i)], 0, 100 + i, 0);
        s.tree = std::move(tree);
        for (size_t i = 0; i < s.solids.size(); ++i) {
            // OpenCSG shows the intersection of the primitives marked Intersection minus those
            // marked Subtraction, here the block without the cylinders.
            s.wrapped.push_back(
                std::make_unique<Wrapped>(s.solids[i].get(), i == 0 ? OpenCSG::Intersection : OpenCSG::Subtraction));
            s.primitives.push_back(s.wrapped.back().get());
        }
        return s;
    }();
    return s;
}

void beginFrame() {
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // 10 by 7.5 units on 800 x 600 pixels is 80 pixels per unit both ways, so circles stay round.
    glOrtho(-5, 5, -3.75, 3.75, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // OpenGL applies the last rotation to the vertices first: the part turns about z, then tilts
    // about x.
    glRotated(-50, 1, 0, 0);
    glRotated(-20, 0, 0, 1);
    // coveredPixels takes black for background, so another clear colour would make every pixel
    // count as covered.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
}

void drawOurs(Scene& s) { s.tree->DrawDaten(); }

// OpenCSG's depth pass, then the usual shading pass: every primitive drawn where its depth is the
// result's, the holes' insides from behind.
void drawOpenCSG(Scene& s, int algorithm) {
    // The primitives from their parameters, as the stencil display draws them.
    s.facade->SurfaceModel(0);
    OpenCSG::setOption(OpenCSG::AlgorithmSetting, algorithm);
    OpenCSG::setOption(OpenCSG::DepthComplexitySetting, OpenCSG::NoDepthComplexitySampling);
    OpenCSG::render(s.primitives);
    // OpenCSG::render has left only the depth of the result. GL_EQUAL passes fragments at exactly
    // that depth, so this pass must draw the same geometry under the same matrices; both go
    // through Wrapped::render.
    glDepthFunc(GL_EQUAL);
    glEnable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    // The visible walls of the holes are back faces of the cylinders; two-sided lighting flips
    // their normals so that they are lit.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    for (auto* p : s.primitives) {
        glCullFace(p->getOperation() == OpenCSG::Intersection ? GL_BACK : GL_FRONT);
        p->render();
    }
    // beginFrame does not reset culling, so leaving it on would carry over into the next frame,
    // whichever method draws it.
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LESS);
    s.facade->SurfaceModel(1);
}

// Keyed by the short label given to runFrames; main looks the counts up by the same labels.
std::map<std::string, long> g_coveredPixels;

// Pixels of the last frame that show the part: the methods should agree on them.
long coveredPixels(const meru::gl::OffscreenGL& gl) {
    const auto rgba = gl.readPixels();
    long n = 0;
    // Four bytes per pixel, alpha ignored: (0, 0, 7) counts as one, (0, 0, 0) as none.
    for (size_t i = 0; i < rgba.size(); i += 4) n += (rgba[i] | rgba[i + 1] | rgba[i + 2]) != 0;
    return n;
}

// Algorithm 0 stands for our own display, which can run without GLEW; the OpenCSG methods are
// skipped when it is not ready.
void runFrames(benchmark::State& state, const char* name, void (*draw)(Scene&, int), int algorithm) {
    Scene& s = scene();
    if (!s.gl || (algorithm != 0 && !s.glewReady)) {
        state.SkipWithError("no OpenGL context or GLEW");
        return;
    }
    for (auto _ : state) {
        beginFrame();
        draw(s, algorithm);
        // GL calls may return before the drawing is done. Without this wait the loop would time
        // the queueing of commands instead of the frame.
        glFinish();
    }
    // Reading back pixels comes after the loop, so it does not enter the frame times.
    g_coveredPixels[name] = coveredPixels(*s.gl);
    if (const char* dir = std::getenv("CSG_BENCH_PNG")) {
        const auto rgba = s.gl->readPixels();
        meru::png::write(std::string(dir) + "/" + name + ".png", kWidth, kHeight, rgba.data());
    }
}

void BM_OurStencilDisplay(benchmark::State& s) {
    runFrames(
        s, "ours", [](Scene& sc, int) { drawOurs(sc); }, 0);
}
void BM_OpenCSGGoldfeather(benchmark::State& s) { runFrames(s, "Goldfeather", drawOpenCSG, OpenCSG::Goldfeather); }
void BM_OpenCSGSCS(benchmark::State& s) { runFrames(s, "SCS", drawOpenCSG, OpenCSG::SCS); }

BENCHMARK(BM_OurStencilDisplay)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenCSGGoldfeather)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenCSGSCS)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    meru::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const std::pair<const char*, const char*> methods[] = {
        {"ours", "BM_OurStencilDisplay"}, {"Goldfeather", "BM_OpenCSGGoldfeather"}, {"SCS", "BM_OpenCSGSCS"}};
    std::printf("\nblock with %d holes, %d x %d, medians\n%-14s %10s %14s %10s\n", kHoles, kWidth, kHeight, "display",
                "frame ms", "ours / this", "pixels");
    const double ours = reporter.Seconds("BM_OurStencilDisplay");
    for (const auto& [label, benchmarkName] : methods) {
        const double seconds = reporter.Seconds(benchmarkName);
        // A display that has no time, for instance because a filter left it out, gets no row.
        if (seconds <= 0) continue;
        // The ratio is our time over the other's: 4 ms against 2 ms prints 2.00, so values above 1
        // mean ours is slower.
        std::printf("%-14s %10.2f %14.2f %10ld\n", label, seconds * 1e3, ours / seconds, g_coveredPixels[label]);
    }
    // The context lives in the static scene, which is destroyed only after main returns, so it
    // still exists here.
    OpenCSG::freeResources();
    return 0;
}
