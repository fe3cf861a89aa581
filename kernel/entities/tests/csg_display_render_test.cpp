// The image-based CSG display drawn off-screen: the stencil variant against a plain drawing of the
// same Boolean computed by CGAL as a mesh, the batches as the progress callback sees them, and the
// plain fallback of a frame buffer without stencil bits.
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

#include "CCSGEngine.h"
#include "CCSGExpression.h"
#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "CSG_Tree.h"
#include "Primitives.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"

namespace {

using Call = std::tuple<int, int, int>;
std::vector<Call> g_calls;
void recordProgress(int phase, int step, int count) { g_calls.emplace_back(phase, step, count); }

// Window depths of a frame, bottom row first; 1 is background.
using Depths = std::vector<float>;

class CSGDisplayRender : public meru::testing::OffscreenGLTest {
protected:
    void SetUp() override {
        width_ = height_ = 200;
        OffscreenGLTest::SetUp();
        facade_ = std::make_unique<CMRISO13584>();
        facade_->CSGAlg(1);
        facade_->WinWidth(width_);
        facade_->WinHeight(height_);
        g_calls.clear();
    }
    void TearDown() override {
        facade_->ProgressCallback(nullptr);
        facade_.reset();
        OffscreenGLTest::TearDown();
    }

    // A lit orthographic view from above and in front, model coordinates -3 to 3; depth is linear
    // over 40 units.
    void beginView() {
        orthoView(3, 20);
        glClearColor(0, 0, 0, 1);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        const GLfloat light[4] = {0.3f, 0.5f, 1.0f, 0.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        glEnable(GL_NORMALIZE);
        glDisable(GL_COLOR_MATERIAL);
        const GLfloat grey[4] = {0.8f, 0.8f, 0.8f, 1.0f};
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, grey);
        glRotated(-55, 1, 0, 0);
        glRotated(-30, 0, 0, 1);
    }

    Depths depths() {
        glFinish();
        Depths d(static_cast<size_t>(width_ * height_));
        glReadPixels(0, 0, width_, height_, GL_DEPTH_COMPONENT, GL_FLOAT, d.data());
        return d;
    }

    // The stencil display of the tree, then CGAL's result of the same operation over the same
    // meshes drawn plainly; both frames are written for review.
    // A solid drawn before, in front of part of the result, hides that part in both frames.
    std::optional<std::pair<Depths, Depths>> renderBoth(const CSG_Tree& tree, const CCSGPolyhedron& a,
                                                        const CCSGPolyhedron& b, int code, const std::string& name,
                                                        SolidObject* front) {
        facade_->CSGDrawMode(CCSGEngine::STENCIL);
        beginView();
        if (front) front->DrawDaten();
        const_cast<CSG_Tree&>(tree).DrawDaten();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        Depths stencil = depths();
        savePng("csg_display_" + name + "_stencil");

        auto mesh = cgalResult(a, b, code);
        if (!mesh) return std::nullopt;
        beginView();
        if (front) front->DrawDaten();
        glDisable(GL_CULL_FACE);
        mesh->Draw();
        Depths plain = depths();
        savePng("csg_display_" + name + "_cgal");
        return std::make_pair(std::move(stencil), std::move(plain));
    }

    std::optional<CCSGPolyhedron> cgalResult(const CCSGPolyhedron& a, const CCSGPolyhedron& b, int code) {
        const auto tool = meru::testing::binDir() / "meru_cgalcheck";
        if (!std::filesystem::exists(tool)) return std::nullopt;
        auto dir = meru::fs::RunFolder::create("csgdisplay");
        if (!dir) return std::nullopt;
        std::ostringstream ops;
        ops << code << "\n" << a << "\n" << b;
        meru::fs::writeFileAtomic(*dir / "ops.txt", ops.str());
        auto run = meru::process::run(
            tool, {(*dir / "ops.txt").string(), "--weld", "1e-9", "--result", (*dir / "cgal.txt").string()});
        EXPECT_TRUE(run.status.exitedWith(0)) << run.err;
        std::ifstream in(*dir / "cgal.txt");
        CCSGPolyhedron mesh;
        std::string error;
        EXPECT_TRUE(ReadPolyhedronText(in, mesh, error)) << error;
        return mesh;
    }

    std::unique_ptr<CMRISO13584> facade_;
};

// Share of the pixels away from silhouettes and creases on which both frames agree: both empty,
// or both covered at depths within tolerance (0.002 of 40 units: 0.08 model units).
double agreement(const Depths& a, const Depths& b, int width, int height, int* covered) {
    const float tolerance = 0.002f;
    auto edge = [&](const Depths& d, int x, int y) {
        const float centre = d[static_cast<size_t>(y * width + x)];
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const float n = d[static_cast<size_t>((y + dy) * width + x + dx)];
                if ((n >= 1.0f) != (centre >= 1.0f) || std::fabs(n - centre) > 4 * tolerance) return true;
            }
        return false;
    };
    int compared = 0, agreeing = 0;
    *covered = 0;
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x) {
            if (edge(a, x, y) || edge(b, x, y)) continue;
            const float da = a[static_cast<size_t>(y * width + x)], db = b[static_cast<size_t>(y * width + x)];
            ++compared;
            if (da < 1.0f) ++*covered;
            if ((da >= 1.0f && db >= 1.0f) || (da < 1.0f && db < 1.0f && std::fabs(da - db) < tolerance)) ++agreeing;
        }
    return compared ? static_cast<double>(agreeing) / compared : 0;
}

TEST_F(CSGDisplayRender, StencilDisplayAgreesWithCGAL) {
    const Block block(-1.5, -1, -0.75, 1, 0, 0, 0, 1, 0, 0, 0, 1, 3, 2, 1.5, 0, 1, 0);
    const Cylinder cylinder(0.2, 0, -1.5, 0, 0, 1, 0.7, 3, 20, 1, 0, 2, 0);
    const Sphere sphere(0, 0, 0, 1.35, 20, 20, 0, 3, 0);
    const Block cube(-1, -1, -1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 2, 2, 0, 4, 0);
    // Between the viewer and the middle of the part.
    Block front(0.9, -2.6, 1.4, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0.8, 0.8, 0.8, 0, 5, 0);
    const struct {
        const char* name;
        int kind, code;
        const SolidObject &a, &b;
        SolidObject* front;
    } cases[] = {
        {"block_minus_cylinder", CSG_Tree_Node::DIFFERENCE, 3, block, cylinder, nullptr},
        {"sphere_and_block", CSG_Tree_Node::INTERSECTION, 2, sphere, cube, nullptr},
        {"block_minus_cylinder_behind_a_cube", CSG_Tree_Node::DIFFERENCE, 3, block, cylinder, &front},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = CSG_Tree::Combine(c.kind, c.a, c.b, 0, 10, 0);
        std::unique_ptr<CCSGPolyhedron> ma(c.a.CSGPolyhedron()), mb(c.b.CSGPolyhedron());
        auto frames = renderBoth(*tree, *ma, *mb, c.code, c.name, c.front);
        if (!frames) GTEST_SKIP() << "meru_cgalcheck not built";
        int covered = 0;
        const double share = agreement(frames->first, frames->second, width_, height_, &covered);
        EXPECT_GT(share, 0.98);
        std::printf("%s: %.4f of the pixels agree\n", c.name, share);
        EXPECT_GT(covered, width_ * height_ / 10);
    }
}

// Holes side by side whose boxes overlap on the screen but not in space: the passes a hole's box
// leaves out change nothing, and the picture is CGAL's block minus all of them (their meshes, apart,
// together are their union's).
TEST_F(CSGDisplayRender, HolesSideBySideAgreeWithCGAL) {
    const Block block(-1.5, -1, -0.75, 1, 0, 0, 0, 1, 0, 0, 0, 1, 3, 2, 1.5, 0, 1, 0);
    std::unique_ptr<BasisPrimitiv> tree(block.clone());
    CCSGPolyhedron holes;
    for (int i = 0; i < 4; ++i) {
        const Cylinder hole(-1.05 + 0.7 * i, 0.1 * i, -1.5, 0, 0, 1, 0.3, 3, 20, 1, 0, 2 + i, 0);
        tree = CSG_Tree::Combine(CSG_Tree_Node::DIFFERENCE, *tree, hole, 0, 10 + i, 0);
        std::unique_ptr<CCSGPolyhedron> mesh(hole.CSGPolyhedron());
        holes.Triangles().insert(holes.Triangles().end(), mesh->Triangles().begin(), mesh->Triangles().end());
    }
    std::unique_ptr<CCSGPolyhedron> blockMesh(block.CSGPolyhedron());
    auto frames = renderBoth(*static_cast<CSG_Tree*>(tree.get()), *blockMesh, holes, 3, "holes_side_by_side", nullptr);
    if (!frames) GTEST_SKIP() << "meru_cgalcheck not built";
    int covered = 0;
    const double share = agreement(frames->first, frames->second, width_, height_, &covered);
    // A hole left out is about one pixel in a hundred.
    EXPECT_GT(share, 0.998);
    std::printf("holes side by side: %.4f of the pixels agree\n", share);
    EXPECT_GT(covered, width_ * height_ / 10);
}

// A union has no trimming primitives: the display shows both solids as a plain drawing does.
TEST_F(CSGDisplayRender, UnionLooksLikeBothSolidsDrawnPlainly) {
    const Sphere sphere(-0.5, 0, 0, 1.2, 20, 20, 0, 1, 0);
    const Cylinder cylinder(0.3, 0, -1.5, 1, 0, 1, 0.6, 3, 20, 1, 0, 2, 0);
    auto tree = CSG_Tree::Combine(CSG_Tree_Node::UNION, sphere, cylinder, 0, 10, 0);
    std::vector<uint8_t> frames[2];
    for (int variant : {CCSGEngine::STENCIL, CCSGEngine::PRIMITIVES}) {
        facade_->CSGDrawMode(variant);
        beginView();
        tree->DrawDaten();
        frames[variant] = gl_->readPixels();
    }
    savePng("csg_display_union");
    size_t differing = 0;
    for (size_t i = 0; i < frames[0].size(); ++i) differing += frames[0][i] != frames[1][i];
    EXPECT_LT(differing, frames[0].size() / 1000);
    EXPECT_LT(std::count(frames[0].begin(), frames[0].end(), 0), static_cast<long>(frames[0].size()) * 3 / 4);
}

// Ten partial products (five differences of two blocks) with 8 stencil bits: batches of 7 and 3.
TEST_F(CSGDisplayRender, ProgressFollowsTheBatches) {
    ASSERT_EQ(gl_->stencilBits(), 8);
    std::unique_ptr<BasisPrimitiv> sum;
    for (int i = 0; i < 5; ++i) {
        const double x = -2.5 + i;
        const Block outer(x, -0.5, -0.5, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0.8, 1, 1, 0, 2 * i + 1, 0);
        const Block inner(x + 0.2, -0.2, -1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0.4, 0.4, 2, 0, 2 * i + 2, 0);
        auto product = CSG_Tree::Combine(CSG_Tree_Node::DIFFERENCE, outer, inner, 0, 100 + i, 0);
        sum = sum ? CSG_Tree::Combine(CSG_Tree_Node::UNION, *sum, *product, 0, 200 + i, 0) : std::move(product);
    }
    auto* tree = static_cast<CSG_Tree*>(sum.get());
    ASSERT_EQ(tree->Expression()->Count(), 10);

    facade_->ProgressCallback(recordProgress);
    facade_->CSGDrawMode(CCSGEngine::STENCIL);
    beginView();
    tree->DrawDaten();
    savePng("csg_display_ten_partial_products");
    std::vector<Call> expected;
    for (auto [first, last] : {std::pair{1, 7}, std::pair{8, 10}})
        for (int phase : {1, 2})
            for (int i = first; i <= last; ++i) expected.emplace_back(phase, i, 10);
    expected.emplace_back(0, 0, 0);
    EXPECT_EQ(g_calls, expected);

    // Every block drawn, every hole open: the holes show the background through the blocks.
    const auto rgba = gl_->readPixels();
    int lit = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) lit += rgba[i] > 0;
    EXPECT_GT(lit, width_ * height_ / 10);

    // An empty expression draws nothing and still reports the end.
    g_calls.clear();
    CCSGExpression empty;
    SetCSGExpression(&empty);
    beginView();
    DrawCSGExpression();
    EXPECT_EQ(g_calls, std::vector<Call>{Call(0, 0, 0)});
    const auto blank = gl_->readPixels();
    EXPECT_EQ(std::count(blank.begin(), blank.end(), 0), static_cast<long>(blank.size()) * 3 / 4);
}

// A host that draws into a scissor box gets the same picture inside it and nothing outside, over
// two batches, and finds its scissor state as it left it.
TEST_F(CSGDisplayRender, HostScissorBoxBoundsTheFrame) {
    std::unique_ptr<BasisPrimitiv> sum;
    for (int i = 0; i < 5; ++i) {
        const double x = -2.5 + i;
        const Block outer(x, -0.5, -0.5, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0.8, 1, 1, 0, 2 * i + 1, 0);
        const Cylinder hole(x + 0.4, 0, -1, 0, 0, 1, 0.25, 2, 16, 1, 0, 2 * i + 2, 0);
        auto product = CSG_Tree::Combine(CSG_Tree_Node::DIFFERENCE, outer, hole, 0, 100 + i, 0);
        sum = sum ? CSG_Tree::Combine(CSG_Tree_Node::UNION, *sum, *product, 0, 200 + i, 0) : std::move(product);
    }
    facade_->CSGDrawMode(CCSGEngine::STENCIL);
    beginView();
    sum->DrawDaten();
    const auto whole = gl_->readPixels();

    const int box[4] = {30, 70, 110, 60};  // x, y, width, height
    beginView();
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    sum->DrawDaten();
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLint after[4];
    glGetIntegerv(GL_SCISSOR_BOX, after);
    EXPECT_EQ(std::vector<GLint>(after, after + 4), std::vector<GLint>(box, box + 4));
    glDisable(GL_SCISSOR_TEST);
    const auto boxed = gl_->readPixels();
    savePng("csg_display_host_scissor");

    int inside = 0, lit = 0, wrong = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
            const bool in = x >= box[0] && x < box[0] + box[2] && y >= box[1] && y < box[1] + box[3];
            inside += in;
            for (size_t c = 0; c < 3; ++c) {
                wrong += boxed[i + c] != (in ? whole[i + c] : 0);
                lit += in && c == 0 && whole[i] > 0;
            }
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(lit, inside / 4) << "the box must show part of the solids";
}

// A frame buffer without stencil bits: the stencil variant draws the primitives plainly (the
// batches could hold no partial product), the same picture as variant 1.
TEST_F(CSGDisplayRender, WithoutStencilBitsThePrimitivesAreDrawnPlainly) {
    GLuint fbo = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint bits = -1;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    ASSERT_EQ(bits, 0);

    const Block block(-1.5, -1, -0.75, 1, 0, 0, 0, 1, 0, 0, 0, 1, 3, 2, 1.5, 0, 1, 0);
    const Cylinder cylinder(0.2, 0, -1.5, 0, 0, 1, 0.7, 3, 20, 1, 0, 2, 0);
    auto tree = CSG_Tree::Combine(CSG_Tree_Node::DIFFERENCE, block, cylinder, 0, 10, 0);
    facade_->ProgressCallback(recordProgress);
    std::vector<uint8_t> frames[2];
    for (int variant : {CCSGEngine::STENCIL, CCSGEngine::PRIMITIVES}) {
        facade_->CSGDrawMode(variant);
        beginView();
        tree->DrawDaten();
        glFinish();
        auto& frame = frames[variant];
        frame.resize(static_cast<size_t>(width_ * height_ * 4));
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    }
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_GT(std::count(frames[0].begin(), frames[0].end(), 0), 0);
    EXPECT_LT(std::count(frames[0].begin(), frames[0].end(), 0), static_cast<long>(frames[0].size()) * 3 / 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
}

}  // namespace
