// The primitives' meshes checked by CGAL (tools/cgalcheck): closed, outward, free of
// self-intersections, and holding the solid's volume up to the tessellation error.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "Primitives.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"

namespace primitive_cgal_test {

// The full double value, for the volumes of round shapes. The cone cases use a shorter value on
// purpose.
constexpr double kPi = 3.141592653589793;

// The defaults describe a bad mesh, so a checker that prints nothing leaves the expectations on
// closed, outward and selfIntersecting failing.
struct Verdict {
    bool closed = false, outward = false, selfIntersecting = true;
    double volume = 0;
};

// Runs the checker on the mesh text; fails the test when it cannot run.
Verdict cgalCheck(const CCSGPolyhedron& mesh, const std::filesystem::path& file) {
    {
        // The inner block closes the stream, so the whole mesh is on disk before the checker opens
        // the file.
        std::ofstream out(file, std::ios::binary);
        out << mesh;
    }
    Verdict v;
    auto r = meru::process::run(meru::testing::binDir() / "meru_cgalcheck", {"--solid", file.string(), "1e-6"}, {},
                                std::chrono::seconds(120));
    std::istringstream in(r.out);
    std::string key;
    // The output is read as pairs of a key and a number. Pairs with other keys are read and
    // dropped, so their order does not matter.
    while (in >> key) {
        double value = 0;
        in >> value;
        if (key == "closed") v.closed = value == 1;
        if (key == "outward") v.outward = value == 1;
        if (key == "self_intersecting") v.selfIntersecting = value == 1;
        if (key == "volume") v.volume = value;
    }
    // A non-fatal failure that shows both outputs of the checker; the verdict is still returned
    // and the caller's own expectations run too.
    if (!v.closed) ADD_FAILURE() << "meru_cgalcheck: " << r.out << r.err;
    return v;
}

// The smallest distance from a point to the planes of the triangles.
double innerDistance(const CCSGPolyhedron& mesh, const CCSGPoint& c) {
    // An upper start value, returned unchanged when the mesh has no triangles.
    double d = 1e300;
    for (const CCSGTriangle& t : mesh.Triangles()) {
        const CCSGPoint n = (t.Vertex(1) - t.Vertex(0)).Cross(t.Vertex(2) - t.Vertex(0)).Normalized();
        // The distance to the whole plane, not to the triangle. The absolute value makes the
        // winding of the triangle irrelevant here.
        d = std::min(d, std::fabs((c - t.Vertex(0)).Dot(n)));
    }
    return d;
}

class PrimitiveCGAL : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip ends SetUp and the test body does not run, so a build without the checker
        // reports a skip, not a failure.
        if (!std::filesystem::exists(meru::testing::binDir() / "meru_cgalcheck")) GTEST_SKIP() << "no CGAL checker";
        engine_ = std::make_unique<CMRISO13584>();
        folder_ = meru::fs::RunFolder::create("primcgal");
        ASSERT_TRUE(folder_);
    }
    void TearDown() override {
        // The slice counts are static and outlive engine_. Without this, the last case's values
        // would carry over into later tests of the same process.
        CMRISO13584::setslices_rotation(20);
        CMRISO13584::setslices_boundary(5);
    }
    std::unique_ptr<CMRISO13584> engine_;
    std::optional<meru::fs::RunFolder> folder_;
};

TEST_F(PrimitiveCGAL, MeshesAreClosedSolidsOfTheRightVolume) {
    // The volume bounds: a mesh with vertices on the exact surface lies inside it; a sphere mesh
    // holds the ball of its smallest face distance.
    const struct {
        const char* name;
        int rotation, boundary;
        std::function<PrimitiveSolid*()> make;
        // Returns the lowest and highest volume allowed. It takes the mesh because the lower bound
        // of a sphere depends on how closely its faces approach the centre.
        std::function<std::pair<double, double>(const CCSGPolyhedron&)> bounds;
    } cases[] = {
        {"sphere", 20, 5, [] { return new Sphere(10, -20, 30, 2.5, 20, 20, 0, 1, 0); },
         [](const CCSGPolyhedron& m) {
             const double d = innerDistance(m, {10, -20, 30});
             return std::pair(4.0 / 3 * kPi * d * d * d, 4.0 / 3 * kPi * 2.5 * 2.5 * 2.5);
         }},
        {"fine sphere", 20, 12, [] { return new Sphere(0, 0, 0, 1, 20, 20, 0, 1, 0); },
         [](const CCSGPolyhedron& m) {
             const double d = innerDistance(m, {0, 0, 0});
             return std::pair(4.0 / 3 * kPi * d * d * d, 4.0 / 3 * kPi);
         }},
        {"cylinder far from the origin", 20, 5,
         [] { return new Cylinder(1000.5, 2000.25, -300, 1, 2, 3, 4, 7, 20, 20, 0, 2, 0); },
         [](const CCSGPolyhedron&) {
             // A prism over a regular 20-gon: the area is 20 / 2 * sin(2 pi / 20) * r * r, here
             // with r = 4 and height 7, about 346.1.
             const double v = 10 * std::sin(2 * kPi / 20) * 16 * 7;
             return std::pair(v * (1 - 1e-9), v * (1 + 1e-9));
         }},
        {"coarse cylinder", 5, 5, [] { return new Cylinder(0, 0, 0, 0, 1, 0, 1, 1, 20, 20, 0, 3, 0); },
         [](const CCSGPolyhedron&) {
             // The same formula with 5 slices, radius 1 and height 1 gives about 2.378, well under
             // pi, so a mesh that ignored the slice setting would fail.
             const double v = 2.5 * std::sin(2 * kPi / 5);
             return std::pair(v * (1 - 1e-9), v * (1 + 1e-9));
         }},
        {"cone frustum", 20, 5, [] { return new Conus(3, 3, 3, -1, 0, 0, 45, 10, 2, 20, 20, 0, 4, 0); },
         [](const CCSGPolyhedron&) {
             // Uses 3.141592 like the solid itself, which makes r2 about 11.9999967. With the full
             // pi the volume would be off by some 5e-7 of its value, far beyond the 1e-9 allowed.
             const double r1 = 2, r2 = 2 + 10 * std::tan(45 * 3.141592 / 180);
             // The frustum formula h / 3 * (r1 * r1 + r1 * r2 + r2 * r2), with the 20-gon's area
             // factor in place of pi.
             const double v = 10 * std::sin(2 * kPi / 20) * 10 / 3 * (r1 * r1 + r1 * r2 + r2 * r2);
             return std::pair(v * (1 - 1e-9), v * (1 + 1e-9));
         }},
        {"pointed cone", 20, 5, [] { return new Conus(0, 0, 0, 0, 0, 1, 30, 3, 0, 20, 20, 0, 5, 0); },
         [](const CCSGPolyhedron&) {
             const double r = 3 * std::tan(30 * 3.141592 / 180);
             // The 3 / 3 is the height over the divisor of a cone's volume; with r near 1.732 the
             // result is about 9.27.
             const double v = 10 * std::sin(2 * kPi / 20) * r * r * 3 / 3;
             return std::pair(v * (1 - 1e-9), v * (1 + 1e-9));
         }},
        {"rotated block", 20, 5, [] { return new Block(5, 6, 7, 1, 1, 0, -1, 1, 0, 0, 0, 1, 2, 3, 4, 0, 6, 0); },
         // The placement is single precision.
         [](const CCSGPolyhedron&) { return std::pair(24 * (1 - 1e-6), 24 * (1 + 1e-6)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counts must be set before CSGPolyhedron() is called below, as the expected volumes
        // are those of a mesh with these slices.
        CMRISO13584::setslices_rotation(c.rotation);
        CMRISO13584::setslices_boundary(c.boundary);
        std::unique_ptr<PrimitiveSolid> solid(c.make());
        std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
        ASSERT_TRUE(mesh);
        const Verdict v = cgalCheck(*mesh, *folder_ / (std::string(c.name) + ".txt"));
        EXPECT_TRUE(v.closed);
        EXPECT_TRUE(v.outward);
        EXPECT_FALSE(v.selfIntersecting);
        const auto [low, high] = c.bounds(*mesh);
        EXPECT_GE(v.volume, low);
        EXPECT_LE(v.volume, high);
    }
}

}  // namespace primitive_cgal_test
