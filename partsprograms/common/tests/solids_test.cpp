// The shared 3D routines and housing sub-solids over a recording stand-in of the flat entry
// points: where their solids lie, how many a group holds, and the surface style they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mriso13584w/entrypoints.h"
#include "recording_kernel.h"
#include "tivrend/shared3d.h"

namespace {

using tivrend::testing::Box;
using tivrend::testing::RecordingKernel;

class Solids : public ::testing::Test {
protected:
    void SetUp() override {
        kernel().reset();
        double zero = 0;
        int32_t cad = 0;
        origin = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
    }
    static RecordingKernel& kernel() { return RecordingKernel::get(); }
    static const Box& box(int32_t id) { return kernel().at(id).box; }
    static size_t members(int32_t group) { return kernel().members(group).size(); }
    static int32_t member(int32_t group, size_t i) { return kernel().members(group).at(i); }
    int32_t point(double x, double y, double z) {
        int32_t cad = 0;
        return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
    }
    int32_t origin = 0;
};

void expectBox(const Box& b, double x0, double y0, double z0, double x1, double y1, double z1, double tol = 1e-9) {
    EXPECT_NEAR(b.min.x, x0, tol);
    EXPECT_NEAR(b.min.y, y0, tol);
    EXPECT_NEAR(b.min.z, z0, tol);
    EXPECT_NEAR(b.max.x, x1, tol);
    EXPECT_NEAR(b.max.y, y1, tol);
    EXPECT_NEAR(b.max.z, z1, tol);
}

TEST_F(Solids, BlockCorner) {
    double x = 1, y = 1, z = 0, a = 2, b = 3, h = 4;
    int32_t group = SLD_BLOCK_CORNER(&origin, &x, &y, &z, &a, &b, &h);
    ASSERT_EQ(members(group), 1u);
    expectBox(box(member(group, 0)), 1, 1, 0, 3, 4, 4);
}

TEST_F(Solids, BlockCornerIsPlacedFromItsPoint) {
    int32_t p = point(10, 20, 30);
    double x = 1, y = 1, z = 0, a = 2, b = 3, h = 4;
    int32_t group = SLD_BLOCK_CORNER(&p, &x, &y, &z, &a, &b, &h);
    expectBox(box(member(group, 0)), 11, 21, 30, 13, 24, 34);
}

TEST_F(Solids, SocketHeadLayers) {
    double D = 10, H = 6, s = 5, t = 3, R = 0.5;
    int32_t group = SLD_SOCKET_HEAD(&origin, &D, &H, &s, &t, &R);
    ASSERT_EQ(members(group), 4u);
    // The first layer: radius D/2 - R from x = 0.01 - H to R - H + 0.01.
    expectBox(box(member(group, 0)), -5.99, -4.5, -4.5, -5.49, 4.5, 4.5);
    expectBox(box(member(group, 1)), -5.5, -5, -5, -3, 5, 5);
    expectBox(box(member(group, 2)), -3, -5, -5, 0, 5, 5);
    // The rounded edge ring: from x = -H to R - H + 0.1, out to the full radius.
    expectBox(box(member(group, 3)), -6, -5, -5, -5.4, 5, 5, 1e-6);
    EXPECT_EQ(kernel().at(member(group, 3)).kind, "revolution");
}

// The edge ring reaches a fifth of the edge radius into the head at every size: a head of
// 0.16 across and 0.1 high (the usual head at a hundredth) keeps it inside its face (a band of 0.1
// ended at x = +0.008), a head a hundred times the usual size gets a band of 16.
TEST_F(Solids, SocketHeadEdgeRingScalesWithTheHead) {
    struct Case {
        double D, H, s, t, R, maxX;
    } cases[] = {{0.16, 0.1, 0.08, 0.05, 0.008, -0.1 + 0.008 + 0.0016}, {1600, 1000, 800, 500, 80, -1000 + 80 + 16}};
    for (Case c : cases) {
        SCOPED_TRACE(c.D);
        int32_t group = SLD_SOCKET_HEAD(&origin, &c.D, &c.H, &c.s, &c.t, &c.R);
        ASSERT_EQ(members(group), 4u);
        expectBox(box(member(group, 3)), -c.H, -c.D / 2, -c.D / 2, c.maxX, c.D / 2, c.D / 2, 1e-9 * c.D);
    }
}

TEST_F(Solids, TaperRedLeavesThePlainStyle) {
    kernel().style = "solid_surface_blue";
    double D1 = 20, D2 = 16, L = 5, alpha = 45;
    int32_t ring = SLD_TAPER_RED(&origin, &D1, &D2, &L, &alpha);
    EXPECT_EQ(kernel().at(ring).style, "solid_surface_red");
    EXPECT_EQ(kernel().style, "solid_surface");
    expectBox(box(ring), 0, -10, -10, 5, 10, 10, 1e-6);
}

TEST_F(Solids, CylinderAndRings) {
    double D = 8, L = 12;
    expectBox(box(CYL_DIAMETER_GEN(&origin, &D, &L)), 0, -4, -4, 12, 4, 4);
    double D1 = 20, D2 = 10, len = 3;
    int32_t tube = SLD_RING_RECT(&origin, &D1, &D2, &len);
    expectBox(box(tube), -10, 0, -10, 10, 3, 10, 1e-6);
    double base = 30, ring = 12, T = 2, H = 20, d = 2, Y = 3;
    int32_t torus = SLD_RING_TORUS(&origin, &base, &ring, &T, &H, &d, &Y);
    ASSERT_EQ(members(torus), 2u);
    // The upright ring's top lies at height H.
    EXPECT_NEAR(box(member(torus, 1)).max.y, H, 1e-6);
    EXPECT_NEAR(box(member(torus, 1)).min.y, H - ring, 1e-6);
}

TEST_F(Solids, SteppedShaftKeyAndTheRaisedHeight) {
    struct Case {
        double C, K;
        size_t members;
        double keyTop;  // C - D1/2 after the routine
        double cAfter;
    } cases[] = {
        {18.034, 20, 3, 18.034 + 0.001 - 10, 18.034 + 0.001},
        {18.0, 20, 3, 8.0, 18.0},
        {18.034, 0, 2, 0, 18.034 + 0.001},
    };
    for (auto c : cases) {
        kernel().reset();
        int32_t p = point(0, 0, 0);
        double D1 = 20, D2 = 15, L2 = 60, A = 10, B = 5, W = 6;
        char style[40];
        std::string name = "solid_surface_grey";
        name.resize(40, ' ');
        name.copy(style, 40);
        int32_t group = IVTEW1KT_SOLID11(&p, &D1, &D2, &L2, &A, &B, &c.C, &c.K, &W, style, 40);
        EXPECT_EQ(c.C, c.cAfter);
        ASSERT_EQ(members(group), c.members);
        expectBox(box(member(group, 0)), -5, -10, -10, 0, 10, 10, 1e-6);
        expectBox(box(member(group, 1)), 0, -7.5, -7.5, 55, 7.5, 7.5, 1e-6);
        EXPECT_EQ(kernel().at(member(group, 1)).style, "solid_surface_grey");
        if (c.members == 3) {
            // The key from x = A - B to A - B + K, W wide, from its plane down to z = 0.
            expectBox(box(member(group, 2)), 5, -3, 0, 25, 3, c.keyTop, 1e-6);
        }
    }
}

TEST_F(Solids, PlateWithRedRings) {
    for (int32_t n : {0, 1}) {
        kernel().reset();
        int32_t p = point(0, 0, 0);
        double X = 0, Y = 50, Z = 0, W = 30, Lx = 100, Ly = 50, Hy = 25, Hx = 20, S = 40, D = 10, T = 10;
        int32_t group = IVTAGH_SOLID_PART4(&p, &n, &X, &Y, &Z, &W, &Lx, &Ly, &Hy, &Hx, &S, &D, &T);
        ASSERT_EQ(members(group), n ? 3u : 1u);
        expectBox(box(member(group, 0)), 0, 0, -10, 100, 50, 0);
        const auto& plate = kernel().at(kernel().at(member(group, 0)).refs[0]);
        EXPECT_EQ(plate.refs.size(), n ? 3u : 1u);  // outline and two holes
        if (n) {
            EXPECT_EQ(kernel().at(member(group, 1)).style, "solid_surface_red");
        }
    }
}

TEST_F(Solids, PlateHoleOnlyForFlagOne) {
    for (int32_t flag : {0, 1, 2}) {
        kernel().reset();
        int32_t p = point(0, 0, 0);
        double X = 5, Y0 = 0, Z0 = 0, Y1 = 40, Z1 = 30, depth = 4, c = 2, r = 5, hy = 20, hz = 15;
        int32_t plate = IVTAGH_SOLID_PART2(&p, &X, &Y0, &Z0, &Y1, &Z1, &depth, &c, &flag, &r, &hy, &hz);
        const auto& surface = kernel().at(kernel().at(plate).refs[0]);
        EXPECT_EQ(surface.refs.size(), flag == 1 ? 2u : 1u) << flag;
        EXPECT_NEAR(box(plate).min.x, 1, 1e-9);
        EXPECT_NEAR(box(plate).max.x, 5, 1e-9);
    }
}

// The plate y 0 to 40, z 0 to 30: a chamfer only of a positive size (a negative one would run the
// outline out past its corner and back across itself); the hole (flag 1) only where it lies inside
// the outline, the chamfer's corner too (at c = 10 the corner (40, 30) is cut along y + z = 60).
TEST_F(Solids, PlateChamferAndHoleOnlyWhereTheyFit) {
    struct Case {
        const char* name;
        double c, hy, hz, r;
        size_t chamfers, holes;
    } cases[] = {
        {"inside", 2, 20, 15, 5, 2, 1},
        {"negative chamfer", -2, 20, 15, 5, 0, 1},
        {"no chamfer", 0, 20, 15, 5, 0, 1},
        {"beside", 2, 50, 15, 5, 2, 0},
        {"across the edge", 2, 38, 15, 5, 2, 0},
        {"in the chamfer's corner", 10, 36, 26, 2, 2, 0},
        {"that corner square", 0, 36, 26, 2, 0, 1},
    };
    for (const Case& k : cases) {
        kernel().reset();
        int32_t p = point(0, 0, 0), flag = 1;
        double X = 5, Y0 = 0, Z0 = 0, Y1 = 40, Z1 = 30, depth = 4, c = k.c, r = k.r, hy = k.hy, hz = k.hz;
        int32_t plate = IVTAGH_SOLID_PART2(&p, &X, &Y0, &Z0, &Y1, &Z1, &depth, &c, &flag, &r, &hy, &hz);
        const auto& calls = kernel().calls;
        EXPECT_EQ(static_cast<size_t>(std::count(calls.begin(), calls.end(), "LIN_CHAMFER_2_LIN")), k.chamfers)
            << k.name;
        EXPECT_EQ(kernel().at(kernel().at(plate).refs[0]).refs.size(), 1 + k.holes) << k.name;
    }
}

TEST_F(Solids, WedgesByQuadrant) {
    struct Case {
        int32_t quadrant;
        double dz;  // extrusion direction
        double zOffset, xOffset;
    } cases[] = {{1, 1, 3, -2}, {2, -1, -3, -2}, {3, 1, 3, 2}, {4, -1, -3, 2}};
    for (auto c : cases) {
        kernel().reset();
        int32_t p = point(0, 0, 0);
        double X = 10, Y = 0, Z = 0, r = 2, s = 4, pp = 1, d = 3, angle = 30;
        int32_t group = IVTAGH_SOLID_PART5(&p, &c.quadrant, &X, &Y, &Z, &r, &s, &pp, &d, &angle);
        ASSERT_EQ(members(group), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(kernel().at(member(group, i)).d.z, c.dz) << c.quadrant;
        // The first wedge (V1, V2, V5): V5 is offset by r in x and by the depth in z.
        const Box& b = box(member(group, 0));
        EXPECT_NEAR(c.xOffset < 0 ? b.min.x : b.max.x, X + c.xOffset, 1e-9) << c.quadrant;
        EXPECT_NEAR(c.zOffset < 0 ? b.min.z : b.max.z, c.zOffset + c.dz * 3, 1e-9) << c.quadrant;
        double w = 6;
        EXPECT_EQ(members(IVTAGH_SOLID_PART7(&p, &c.quadrant, &X, &Y, &Z, &r, &w, &d, &angle)), 3u);
    }
}

// The slab is cut for wedges reaching towards -y (W > 0) and towards +y (W < 0) alike.
TEST_F(Solids, WedgesCutBySlab) {
    for (auto [cut, W] : {std::pair{0, 10.0}, {1, 10.0}, {1, -10.0}}) {
        kernel().reset();
        int32_t p = point(0, 0, 0), quadrant = 1;
        double X = 0, Y = 0, Z = 0, q = 5, r = 2, s = 3, angle = 20, L = 8, beta = 30, h = 4;
        int32_t group = IVTAGH_SOLID_PART6(&p, &quadrant, &X, &Y, &Z, &q, &W, &r, &s, &angle, &cut, &L, &beta, &h);
        ASSERT_EQ(members(group), 2u);
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(kernel().at(member(group, i)).kind, cut ? "difference" : "extrusion");
    }
}

// A slab with no area (its angle a multiple of 180 degrees in quadrants 1 and 3, 90 off that in
// 2 and 4, or wedges of no width along y) cuts nothing: the two wedges are built whole, not
// differenced with a cutter that is no solid.
TEST_F(Solids, SlabWithoutAreaCutsNothing) {
    struct Case {
        int32_t quadrant;
        double beta, W;
    } cases[] = {{1, 0, 10}, {3, 180, 10}, {2, 90, 10}, {4, -90, 10}, {1, 30, 0}};
    for (Case c : cases) {
        kernel().reset();
        int32_t p = point(0, 0, 0), cut = 1;
        double X = 0, Y = 0, Z = 0, q = 5, r = 2, s = 3, angle = 20, L = 8, h = 4;
        int32_t group =
            IVTAGH_SOLID_PART6(&p, &c.quadrant, &X, &Y, &Z, &q, &c.W, &r, &s, &angle, &cut, &L, &c.beta, &h);
        ASSERT_EQ(members(group), 2u) << c.quadrant << " " << c.beta;
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(kernel().at(member(group, i)).kind, "extrusion") << c.quadrant;
        EXPECT_EQ(std::count(kernel().calls.begin(), kernel().calls.end(), "DIFFERENCE_SLD"), 0) << c.quadrant;
    }
}

// The slab takes a wedge whole where its section holds the wedge's and it runs from 0.5 before
// the wedges (x 0 to -5) past their far end: it starts at -5.5 and runs L + 1. Short of the end,
// at an angle whose section misses part of every wedge, or without area, it leaves them.
TEST(SlabTakesWedge, WhereItsSectionAndLengthHoldAWedge) {
    struct Case {
        double L, beta;
        bool takes;
    } cases[] = {{8, 60, true},  {4.5, 60, true}, {4.4, 60, false}, {8, 80, true},
                 {8, 30, false}, {3, 60, false},  {8, 0, false}};
    for (Case c : cases) {
        int32_t quadrant = 1;
        double X = 0, Y = 0, Z = 0, q = 5, W = 10, r = 2, s = 3, angle = 20, h = 4;
        EXPECT_EQ(IVTAGH_SOLID_PART6_TAKES_WEDGE(&quadrant, &X, &Y, &Z, &q, &W, &r, &s, &angle, &c.L, &c.beta, &h),
                  c.takes)
            << c.L << " " << c.beta;
    }
}

// Wedges 0.5 long on a 5-degree taper are 0.04 thick: the slab's slanted side (at 135 degrees)
// crossing the one at the taper's foot leaves a tip of it thinner than the model's file holds
// (0.0082), and the slab takes it. A run twice as long leaves a part thick enough; without the
// sliver only a wedge within the slab counts.
TEST(SlabTakesWedge, WhereItsCutLeavesASliver) {
    struct Case {
        double q;
        bool withSliver, takes;
    } cases[] = {{0.5, true, true}, {1, true, false}, {0.5, false, false}};
    for (Case c : cases) {
        int32_t quadrant = 2;
        double X = c.q, Y = 88.5, Z = 100, W = -35, r = 92.5, s = 10, angle = 5, L = 4.5, beta = 135, h = -29.5;
        double sliver = 0.0082;
        EXPECT_EQ(IVTAGH_SOLID_PART6_TAKES_WEDGE(&quadrant, &X, &Y, &Z, &c.q, &W, &r, &s, &angle, &L, &beta, &h,
                                                 c.withSliver ? &sliver : nullptr),
                  c.takes)
            << c.q << " " << c.withSliver;
    }
}

// A taper of no run (the angle 0, or a run below the kernel's tolerance) leaves the wedges'
// triangles in a plane along z, without volume: they are not made, and the piece is its
// quadrilateral (PART7 loses both triangles, PART5 and PART6 the one the taper slopes). A taper
// of a thousandth and more keeps them.
TEST_F(Solids, WedgesOfATaperWithoutRunAreLeftOut) {
    struct Case {
        double angle;
        size_t part5, part7, part6;
    } cases[] = {{0, 2, 1, 1}, {1e-4, 2, 1, 1}, {0.05, 3, 3, 2}, {30, 3, 3, 2}};
    for (Case c : cases) {
        SCOPED_TRACE(c.angle);
        kernel().reset();
        int32_t p = point(0, 0, 0), quadrant = 1, noCut = 0;
        double X = 10, Y = 0, Z = 0, r = 2, s = 4, pp = 1, d = 3, w = 6, q = 5, W = 10, slot = 0, L = 8, h = 4;
        EXPECT_EQ(members(IVTAGH_SOLID_PART5(&p, &quadrant, &X, &Y, &Z, &r, &s, &pp, &d, &c.angle)), c.part5);
        EXPECT_EQ(members(IVTAGH_SOLID_PART7(&p, &quadrant, &X, &Y, &Z, &r, &w, &d, &c.angle)), c.part7);
        EXPECT_EQ(
            members(IVTAGH_SOLID_PART6(&p, &quadrant, &X, &Y, &Z, &q, &W, &r, &s, &c.angle, &noCut, &L, &slot, &h)),
            c.part6);
    }
}

TEST_F(Solids, RibCountsByVariant) {
    struct Case {
        int32_t variant;
        size_t part3, part1;
        double direction;
    } cases[] = {{1, 16, 2, 1}, {2, 16, 2, 1}, {3, 16, 2, -1}, {4, 16, 2, -1},
                 {5, 10, 2, 1}, {6, 10, 2, 1}, {7, 10, 2, -1}, {8, 10, 2, -1}};
    for (auto c : cases) {
        kernel().reset();
        int32_t p = point(0, 0, 0);
        double X0 = 0, Y0 = 0, Z0 = 0, B = 40, P7 = 10, P8 = 5, P9 = 8, A = 20, Bt = 6, C = 12, angle = 60, D = 4;
        double E = 3, F = 2, G = 9, unused = 0, H = 7, O1 = 6, O2 = 2;
        int32_t ribs = IVTAGH_SOLID_PART3(&p, &c.variant, &X0, &Y0, &Z0, &B, &P7, &P8, &P9, &A, &Bt, &C, &angle, &D, &E,
                                          &F, &G, &unused, &unused, &H, &O1, &O2);
        ASSERT_EQ(members(ribs), c.part3) << c.variant;
        EXPECT_EQ(kernel().at(member(ribs, 0)).d.x, c.direction);
        int32_t pair =
            IVTAGH_SOLID_PART1(&p, &c.variant, &X0, &Y0, &Z0, &B, &P7, &P8, &P9, &A, &Bt, &C, &angle, &unused, &E, &F);
        EXPECT_EQ(members(pair), c.part1);
    }
}

TEST_F(Solids, MeasuredRibOfNoReachIsItsFirstTriangle) {
    // A measured rib's second triangle runs E along y from M3 and M4: at E = 0 its corners lie on
    // one line and it is left out, the rib built of its first triangle; the mirrored variants do
    // not read E.
    for (auto [variant, parts] : {std::pair{1, size_t{1}}, std::pair{4, size_t{1}}, std::pair{5, size_t{2}}}) {
        kernel().reset();
        int32_t p = point(0, 0, 0);
        double X0 = 0, Y0 = 0, Z0 = 0, B = 40, P7 = 10, P8 = 5, P9 = 8, A = 20, Bt = 6, C = 12, angle = 60;
        double unused = 0, E = 0, F = 2;
        int32_t rib =
            IVTAGH_SOLID_PART1(&p, &variant, &X0, &Y0, &Z0, &B, &P7, &P8, &P9, &A, &Bt, &C, &angle, &unused, &E, &F);
        ASSERT_NE(rib, 0) << variant;
        EXPECT_EQ(members(rib), parts) << variant;
    }
}

TEST_F(Solids, MirroredRibPointsForVariantsFiveToEight) {
    // Variant 6: N2 is the mirror image of K2 = (X0, Y0 + B/2 + P8, Z0 - P9) about the line L1
    // through (X0, Y0, Z0) along z, so the second triangle reaches y = -(B/2 + P8).
    int32_t p = point(0, 0, 0), variant = 6;
    double X0 = 0, Y0 = 0, Z0 = 0, B = 40, P7 = 10, P8 = 5, P9 = 8, A = 20, Bt = 6, C = 12, angle = 60;
    double unused = 0, E = 3, F = 2;
    int32_t pair =
        IVTAGH_SOLID_PART1(&p, &variant, &X0, &Y0, &Z0, &B, &P7, &P8, &P9, &A, &Bt, &C, &angle, &unused, &E, &F);
    EXPECT_NEAR(box(member(pair, 1)).min.y, -25, 1e-9);
    EXPECT_NEAR(box(member(pair, 0)).max.y, 25, 1e-9);
}

}  // namespace
