#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "mesh_checks.h"

namespace tessellation_test {

constexpr double kPi = 3.141592653589793;

// Restores the facade's slice counts after each test.
class Tessellation : public ::testing::Test {
protected:
    void TearDown() override {
        CMRISO13584::setslices_rotation(20);
        CMRISO13584::setslices_boundary(5);
    }
};

struct Solid {
    const char* name;
    std::function<CCSGPolyhedron()> make;
    size_t triangles;  // at the default slices
    double volume;     // of the exact solid
    double tolerance;  // relative, the tessellation error at the default slices
};

// Inscribed polygon area factor of n sectors: n/2 sin(2 pi / n) in place of pi.
double sectorFactor(int n) { return n / 2.0 * std::sin(2 * kPi / n); }

const Solid kSolids[] = {
    {"sphere",
     [] {
         return CCSGPolyhedron::MakeSphere({1, 2, 3}, 2);
     },
     200, 4.0 / 3 * kPi * 8, 0.08},
    {"cylinder",
     [] {
         return CCSGPolyhedron::MakeCylinder({0, 0, 0}, {0, 0, 1}, 1, 5);
     },
     80, sectorFactor(20) * 5, 1e-9},
    {"slanted cylinder",
     [] {
         return CCSGPolyhedron::MakeCylinder({1, 1, 1}, {3, 4, 1}, 2, 3);
     },
     80, sectorFactor(20) * 4 * 3, 1e-9},
    {"cone",
     [] {
         return CCSGPolyhedron::MakeFrustum({0, 0, -10}, {0, 0, 0}, 12, 0, 10);
     },
     40, sectorFactor(20) * 144 * 10 / 3, 1e-9},
    {"frustum",
     [] {
         return CCSGPolyhedron::MakeFrustum({5, 0, 0}, {5, -1, 0}, 3, 1, 2);
     },
     80, sectorFactor(20) * 2 / 3 * (9 + 3 + 1), 1e-9},
    {"box",
     [] {
         return CCSGPolyhedron::MakeBox({1, 1, 1}, {2, 1, 1}, {1, 1, 9}, 1, 2, 3);
     },
     12, 6, 1e-12},
    {"box with negative lengths",
     [] {
         return CCSGPolyhedron::MakeBox({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, -4, -5, 2);
     },
     12, 40, 1e-12},
    {"wedge",
     [] {
         return CCSGPolyhedron::MakeWedge({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 4, 2, 3, 2);
     },
     12, 3 * 2 * 3, 1e-12},
    {"torus",
     [] {
         return CCSGPolyhedron::MakeTorus({0, 0, 0}, {0, 0, 1}, 5, 1, 40, 20);
     },
     1600, 2 * kPi* kPi * 5, 0.03},
};

TEST_F(Tessellation, PrimitivesAreClosedOutwardAndHoldTheirVolume) {
    for (const Solid& s : kSolids) {
        const CCSGPolyhedron mesh = s.make();
        EXPECT_EQ(mesh.Triangles().size(), s.triangles) << s.name;
        EXPECT_EQ(meshcheck::closedness(mesh, 1e-6), "") << s.name;
        const double v = meshcheck::volume(mesh);
        EXPECT_GT(v, 0) << s.name << ": triangles face inward";
        EXPECT_NEAR(v, s.volume, s.volume * s.tolerance) << s.name;
        for (const CCSGTriangle& t : mesh.Triangles()) {
            CCSGTriangle copy(t);
            copy.UpdateQuality();
            EXPECT_FALSE(copy.IsDegenerate()) << s.name;
        }
    }
}

TEST_F(Tessellation, SliceCountsAreReadWhenTheMeshIsMade) {
    const struct {
        int rotation, boundary;
        size_t sphere, cylinder, cone;
    } cases[] = {{20, 5, 200, 80, 40}, {7, 1, 8, 28, 14}, {65536, 2, 32, 0, 0}, {3, 12, 8 * 144, 12, 6}};
    for (const auto& c : cases) {
        CMRISO13584::setslices_rotation(c.rotation);
        CMRISO13584::setslices_boundary(c.boundary);
        EXPECT_EQ(CCSGPolyhedron::MakeSphere({0, 0, 0}, 1).Triangles().size(), c.sphere) << c.boundary;
        EXPECT_EQ(CCSGPolyhedron::MakeCylinder({0, 0, 0}, {0, 0, 1}, 1, 1).Triangles().size(), c.cylinder)
            << c.rotation;
        EXPECT_EQ(CCSGPolyhedron::MakeFrustum({0, 0, 0}, {0, 0, 1}, 1, 0, 1).Triangles().size(), c.cone) << c.rotation;
    }
    // Finer slices close in on the exact volumes.
    CMRISO13584::setslices_boundary(20);
    EXPECT_NEAR(meshcheck::volume(CCSGPolyhedron::MakeSphere({0, 0, 0}, 1)), 4.0 / 3 * kPi, 0.02);
}

TEST_F(Tessellation, SphereVerticesAndNormals) {
    const CCSGPoint c(1, -2, 0.5);
    const CCSGPolyhedron sphere = CCSGPolyhedron::MakeSphere(c, 3);
    for (const CCSGTriangle& t : sphere.Triangles())
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR((t.Vertex(i) - c).Length(), 3, 1e-12);
            EXPECT_NEAR((t.Normal(i) - (t.Vertex(i) - c) / 3).Length(), 0, 1e-12);
        }
}

TEST_F(Tessellation, FrustumFrames) {
    // The first rim point lies on u: (1, 1, 0)/sqrt 2 for the z axis; p = (3, -2, 0) for (2, 3, 0).
    const struct {
        CCSGPoint axis;
        CCSGPoint u;
    } cases[] = {
        {{0, 0, 1}, CCSGPoint(1, 1, 0) / std::sqrt(2.0)},
        {{2, 3, 0}, CCSGPoint(3, -2, 0) / std::sqrt(13.0)},
        {{1, 0, 0}, CCSGPoint(0, 1, 1) / std::sqrt(2.0)},
        {{1, 2, 4}, CCSGPoint(1, 1, -0.75) / std::sqrt(2.5625)},
    };
    for (const auto& c : cases) {
        const CCSGPolyhedron mesh = CCSGPolyhedron::MakeFrustum({0, 0, 0}, c.axis, 2, 0, 1);
        // The first base triangle is (base centre, rim at one step, rim at 0).
        const CCSGPoint start = mesh.Triangles()[0].Vertex(2);
        EXPECT_NEAR((start - c.u * 2).Length(), 0, 1e-12) << c.axis.x << c.axis.y << c.axis.z;
        // Every side triangle of a cone starts at the apex.
        const CCSGPoint apex = c.axis / c.axis.Length();
        for (size_t i = 1; i < mesh.Triangles().size(); i += 2)
            EXPECT_NEAR((mesh.Triangles()[i].Vertex(0) - apex).Length(), 0, 1e-12);
    }
}

TEST_F(Tessellation, BoxTrianglesAndNegativeLengths) {
    const CCSGPolyhedron box = CCSGPolyhedron::MakeBox({1, 1, 1}, {5, 1, 1}, {1, 1, 2}, 1, 2, 3);
    const CCSGTriangle& first = box.Triangles()[0];
    EXPECT_EQ(first.Vertex(0), CCSGPoint(1, 1, 1));
    EXPECT_EQ(first.Vertex(1), CCSGPoint(1, 3, 1));
    EXPECT_EQ(first.Vertex(2), CCSGPoint(2, 1, 1));
    EXPECT_EQ(first.Normal(0), CCSGPoint(0, 0, -1));

    // lx = -1 gives the triangles of the box with lx = 1 one unit further in -x.
    auto key = [](const CCSGPolyhedron& m) {
        std::vector<std::vector<double>> k;
        for (const CCSGTriangle& t : m.Triangles())
            k.push_back({t.Vertex(0).x, t.Vertex(0).y, t.Vertex(0).z, t.Vertex(1).x, t.Vertex(1).y, t.Vertex(1).z,
                         t.Vertex(2).x, t.Vertex(2).y, t.Vertex(2).z});
        std::sort(k.begin(), k.end());
        return k;
    };
    EXPECT_EQ(key(CCSGPolyhedron::MakeBox({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, -1, 2, 3)),
              key(CCSGPolyhedron::MakeBox({-1, 0, 0}, {0, 0, 0}, {-1, 0, 1}, 1, 2, 3)));
}

TEST_F(Tessellation, DegenerateInputGivesNoTriangles) {
    EXPECT_TRUE(CCSGPolyhedron::MakeFrustum({0, 0, 0}, {0, 0, 1}, 0, 0, 1).Triangles().empty());
    CMRISO13584::setslices_rotation(0);
    EXPECT_TRUE(CCSGPolyhedron::MakeCylinder({0, 0, 0}, {0, 0, 1}, 1, 1).Triangles().empty());
    CMRISO13584::setslices_boundary(0);
    EXPECT_TRUE(CCSGPolyhedron::MakeSphere({0, 0, 0}, 1).Triangles().empty());
    EXPECT_TRUE(CCSGPolyhedron::MakeTorus({0, 0, 0}, {0, 0, 1}, 2, 1, 0, 4).Triangles().empty());
}

}  // namespace tessellation_test
