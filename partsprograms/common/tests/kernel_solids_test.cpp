// The housing blocks and the socket head built by the geometry kernel through the flat entry
// points: the boxes of the solids it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CMRISO13584.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "SolidObject.h"
#include "TDB.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/shared3d.h"

namespace {

// Gives each test its own engine and an origin point at (0, 0, 0). The flat entry points take no
// engine argument, while the tests look up the results in the construction database of engine_, so
// the engine has to exist before the first entry point is called.
class KernelSolids : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<CMRISO13584>();
        EVALUATE_SENSE_COUNTERCLOCKWISE();
        double zero = 0;
        int32_t cad = 0;
        origin_ = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
    }
    // The box of member i of a group of the construction database.
    Bound memberBox(int32_t group, int i) {
        // A missing group, an index past the end or a member that is no SolidObject gives a
        // default Bound instead of a null dereference. A negative index is not caught.
        TDB& tdb = *engine_->CurrentPart()->m_tdb;
        ObjectGroup* g = tdb.findGroup(group);
        if (!g || i >= g->entityCount()) return Bound();
        auto* solid = dynamic_cast<SolidObject*>(g->entityAt(i));
        return solid ? solid->TransformedBound() : Bound();
    }
    // -1 for an unknown group, so that it cannot be mistaken for an empty one, which gives 0.
    int memberCount(int32_t group) {
        ObjectGroup* g = engine_->CurrentPart()->m_tdb->findGroup(group);
        return g ? g->entityCount() : -1;
    }
    std::unique_ptr<CMRISO13584> engine_;
    int32_t origin_ = 0;
};

// Takes the low corner first, then the high corner; tol is absolute and applies to each of the six
// bounds.
void expectBox(const Bound& b, double x0, double y0, double z0, double x1, double y1, double z1, double tol) {
    EXPECT_NEAR(b.MinX(), x0, tol);
    EXPECT_NEAR(b.MinY(), y0, tol);
    EXPECT_NEAR(b.MinZ(), z0, tol);
    EXPECT_NEAR(b.MaxX(), x1, tol);
    EXPECT_NEAR(b.MaxY(), y1, tol);
    EXPECT_NEAR(b.MaxZ(), z1, tol);
}

TEST_F(KernelSolids, BlockCorner) {
    double x = 1, y = 1, z = 0, a = 2, b = 3, h = 4;
    // The corner (1, 1, 0) plus the edges 2, 3 and 4 puts the far corner at (3, 4, 4).
    int32_t group = SLD_BLOCK_CORNER(&origin_, &x, &y, &z, &a, &b, &h);
    ASSERT_EQ(memberCount(group), 1);
    expectBox(memberBox(group, 0), 1, 1, 0, 3, 4, 4, 1e-9);
}

TEST_F(KernelSolids, SocketHeadFirstLayer) {
    double D = 10, H = 6, s = 5, t = 3, R = 0.5;
    int32_t group = SLD_SOCKET_HEAD(&origin_, &D, &H, &s, &t, &R);
    ASSERT_EQ(memberCount(group), 4);
    // By where they start along x (the kernel keeps its own member order): the revolved edge ring,
    // the first layer of radius D/2 - R, the socket layer and the rest of the head.
    std::vector<Bound> boxes;
    for (int i = 0; i < 4; ++i) boxes.push_back(memberBox(group, i));
    // The four starts -6, -5.99, -5.5 and -3 differ by far more than the tolerance, so the sorted
    // order is unambiguous. The head runs from x = -H to 0, and the socket layer ends at -(H - t)
    // = -3.
    std::sort(boxes.begin(), boxes.end(), [](const Bound& a, const Bound& b) { return a.MinX() < b.MinX(); });
    expectBox(boxes[0], -6, -5, -5, -5.4, 5, 5, 1e-6);
    expectBox(boxes[1], -5.99, -4.5, -4.5, -5.49, 4.5, 4.5, 1e-6);
    expectBox(boxes[2], -5.5, -5, -5, -3, 5, 5, 1e-6);
    expectBox(boxes[3], -3, -5, -5, 0, 5, 5, 1e-6);
}

TEST_F(KernelSolids, TaperRedLeavesThePlainStyle) {
    const char blue[] = "solid_surface_blue";
    // The length leaves out the terminating null that sizeof counts.
    SET_SURFACE_STYLE(" ", 1, blue, static_cast<int32_t>(sizeof blue - 1));
    double D1 = 20, D2 = 16, L = 5, alpha = 45;
    int32_t ring = SLD_TAPER_RED(&origin_, &D1, &D2, &L, &alpha);
    ASSERT_NE(ring, 0);
    EXPECT_STREQ(engine_->SurfaceStyle(ring), "solid_surface_red");
    double x = 0, y = 0, z = 0, a = 1, b = 1, h = 1;
    int32_t block = SLD_BLOCK_CORNER(&origin_, &x, &y, &z, &a, &b, &h);
    // The ring's id names the styled entity itself, but the block call returns a group, so its
    // style is read from the member. Plain, not blue, is expected: the ring call does not bring
    // back the style set before it.
    ObjectGroup* g = engine_->CurrentPart()->m_tdb->findGroup(block);
    ASSERT_TRUE(g && g->entityCount() == 1);
    EXPECT_STREQ(engine_->SurfaceStyle(g->entityAt(0)->Id()), "solid_surface");
}

// A ring shorter than its two chamfers (2 x 2 here) is the triangle they leave, 1.5 deep.
TEST_F(KernelSolids, TaperRedShorterThanItsChamfers) {
    double D1 = 20, D2 = 16, L = 3, alpha = 45;
    int32_t ring = SLD_TAPER_RED(&origin_, &D1, &D2, &L, &alpha);
    ASSERT_NE(ring, 0);
    auto* solid = dynamic_cast<SolidObject*>(engine_->CurrentPart()->m_tdb->findEntity(ring));
    ASSERT_NE(solid, nullptr);
    // The box shows only that the full length 3 and the outer radius 10 remain; the depth of the
    // triangle does not appear in it.
    expectBox(solid->TransformedBound(), 0, -10, -10, 3, 10, 10, 1e-6);
}

TEST_F(KernelSolids, RibCountsAndTheKeyHeight) {
    for (auto [variant, count] : {std::pair{2, 16}, {6, 10}}) {
        double X0 = 0, Y0 = 0, Z0 = 0, B = 40, P7 = 10, P8 = 5, P9 = 8, A = 20, Bt = 6, C = 12, angle = 60, D = 4;
        double E = 3, F = 2, G = 9, unused = 0, H = 7, O1 = 6, O2 = 2;
        int32_t k = variant;
        int32_t ribs = IVTAGH_SOLID_PART3(&origin_, &k, &X0, &Y0, &Z0, &B, &P7, &P8, &P9, &A, &Bt, &C, &angle, &D, &E,
                                          &F, &G, &unused, &unused, &H, &O1, &O2);
        EXPECT_EQ(memberCount(ribs), count) << variant;
    }
    double D1 = 20, D2 = 15, L2 = 60, A = 10, B = 5, C = 18.034, K = 20, W = 6;
    char style[40];
    std::string name = "solid_surface_grey";
    name.resize(40, ' ');
    name.copy(style, 40);
    int32_t shaft = IVTEW1KT_SOLID11(&origin_, &D1, &D2, &L2, &A, &B, &C, &K, &W, style, 40);
    // The entry point writes the raised height back through its argument, so a second call with
    // the same variable would start from 18.035.
    EXPECT_EQ(C, 18.034 + 0.001);
    ASSERT_EQ(memberCount(shaft), 3);
    std::vector<Bound> boxes;
    for (int i = 0; i < 3; ++i) boxes.push_back(memberBox(shaft, i));
    // Stays far below any real height if no member lies above z = 0, which makes the check below
    // fail.
    double keyTop = -1e300;
    for (const Bound& b : boxes)
        if (b.MinZ() > -1e-6) keyTop = b.MaxZ();  // the key lies above z = 0
    EXPECT_NEAR(keyTop, 18.035 - D1 / 2, 1e-6);
}

}  // namespace
