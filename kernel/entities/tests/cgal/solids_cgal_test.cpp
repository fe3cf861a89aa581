// Meshes of swept solids checked by CGAL (tools/cgalcheck): closed, outward, free of
// self-intersections, and of the volume the profile sweeps.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "CBRepSimpleSolid.h"
#include "CMRISO13584.h"
#include "Part.h"
#include "Surface.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "solid_fixture.h"

using namespace solidtest;

namespace {

// Serves both the conversion from degrees in ringVolume and the smooth volumes of the circular
// solids.
constexpr double kPi = 3.141592653589793;

// The defaults are the failing answers: a key that the tool does not print leaves the mesh not
// closed, not outward, self-intersecting and of volume 0, so silence cannot pass a test.
struct CgalVerdict {
    bool closed = false, outward = false, selfIntersecting = true;
    double volume = 0;
};

// Writes the mesh as text, runs the tool on that file and reads its verdict back. The file name
// must differ between the cases of one folder, or a later mesh overwrites an earlier one. The weld
// distance travels through std::to_string, which keeps six decimals: 1e-5 arrives as 0.000010, but
// anything below 5e-7 would arrive as zero.
CgalVerdict check(const CCSGPolyhedron& mesh, const std::filesystem::path& file, double weld = 0) {
    {
        // The inner block closes the stream, so the whole mesh is flushed to disk before the tool
        // opens the file.
        std::ofstream out(file);
        out << mesh;
    }
    auto r = meru::process::run(meru::testing::binDir() / "meru_cgalcheck",
                                {"--solid", file.string(), std::to_string(weld)}, {}, std::chrono::seconds(120));
    CgalVerdict v;
    std::istringstream in(r.out);
    std::string key;
    double value;
    // Expects pairs of a word and a number. The loop ends at the first pair that does not parse,
    // and the keys after it keep their failing defaults.
    while (in >> key >> value) {
        if (key == "closed") v.closed = value == 1;
        if (key == "outward") v.outward = value == 1;
        if (key == "self_intersecting") v.selfIntersecting = value == 1;
        if (key == "volume") v.volume = value;
    }
    // Puts the tool's own output into the test log, also when it printed nothing usable. The
    // failure is not fatal, so the caller still gets the verdict and goes on to its own checks.
    if (!v.closed) ADD_FAILURE() << r.out << r.err;
    return v;
}

// Volume of a ring sector: a rectangle from radius r1 to r2 and height h turned by the angle in
// segments (the polygon the mesh follows).
double ringVolume(double r1, double r2, double h, double angle, int segments) {
    // Each segment is the difference of two isosceles triangles of area r * r * sin(step) / 2. For
    // radii 1 and 2, height 1 and 90 degrees in 5 segments, the step is 18 degrees and the result
    // 5 * 0.5 * 0.30902 * 3 = 2.3176, against 2.3562 for the smooth ring. The absolute value lets
    // a backward turn give a positive volume.
    return segments * 0.5 * std::sin(std::fabs(angle) / segments * kPi / 180) * (r2 * r2 - r1 * r1) * h;
}

TEST(SolidsCgal, SweptMeshesAreClosedOutwardAndOfTheirVolume) {
    auto folder = meru::fs::RunFolder::create("solids-cgal");
    ASSERT_TRUE(folder);
    // The plate covers 12, the holes 1 and 2.25. That leaves 8.75, and a height of 2 makes 17.5.
    const Loop plate = Rectangle(0, 0, 4, 3), hole1 = Rectangle(0.5, 0.5, 1.5, 1.5, false),
               hole2 = Rectangle(2, 1, 3.5, 2.5);
    const Loop ring = RectangleXZ(1, 0, 2, 1);
    const Loop ringHole = RectangleXZ(1.25, 0.25, 1.75, 0.75);
    // The same corners in the opposite order. Both half rings expect one volume, so the sense in
    // which a hole is drawn must not matter.
    const Loop reversedHole(ringHole.rbegin(), ringHole.rend());
    // The expected ring volumes assume one segment per 18 degrees: 20 for a full turn, 10 for a
    // half, 5 for a quarter. If the solid's subdivision changes, these counts must change with it.
    struct Case {
        const char* name;
        std::vector<Loop> loops;
        bool revolve;
        // Only the heading counts, not the length: {0, 0, -3} with amount 2 still expects a height
        // of 2. The oblique case goes sqrt(6) along {1, 1, 2}, whose length is sqrt(6), so it
        // rises by 2 and keeps the upright plate's volume.
        CVec3 direction;
        double amount;  // length or angle
        double volume;
    } cases[] = {
        {"plate_two_holes_up", {plate, hole1, hole2}, false, {0, 0, 1}, 2, (12 - 1 - 2.25) * 2},
        {"plate_two_holes_down", {plate, hole1, hole2}, false, {0, 0, -3}, 2, (12 - 1 - 2.25) * 2},
        {"plate_two_holes_oblique", {plate, hole1, hole2}, false, {1, 1, 2}, std::sqrt(6.0), (12 - 1 - 2.25) * 2},
        {"ring_full_turn", {ring}, true, {}, 360, ringVolume(1, 2, 1, 360, 20)},
        {"ring_quarter", {ring}, true, {}, 90, ringVolume(1, 2, 1, 90, 5)},
        {"ring_quarter_backwards", {ring}, true, {}, -90, ringVolume(1, 2, 1, 90, 5)},
        {"ring_with_hole_half",
         {ring, ringHole},
         true,
         {},
         180,
         ringVolume(1, 2, 1, 180, 10) - ringVolume(1.25, 1.75, 0.5, 180, 10)},
        {"ring_with_opposite_hole_half",
         {ring, reversedHole},
         true,
         {},
         180,
         ringVolume(1, 2, 1, 180, 10) - ringVolume(1.25, 1.75, 0.5, 180, 10)},
        {"cylinder_on_the_axis", {RectangleXZ(0, 0, 1, 2)}, true, {}, 360, ringVolume(0, 1, 2, 360, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the solid, so the profile is destroyed after the solid that was built
        // from its raw pointer.
        auto profile = Profile(c.loops);
        std::unique_ptr<CBRepSimpleSolid> solid;
        // The turn is about the z axis through the origin, so the x range of an XZ rectangle gives
        // the two radii for ringVolume and its z range the height.
        if (c.revolve)
            solid = std::make_unique<CBRepSimpleSolid>(profile.get(), SAxis(0, 0, 0, 0, 0, 1, 0, -1, 0), c.amount, 0, 1,
                                                       true, true);
        else
            solid = std::make_unique<CBRepSimpleSolid>(profile.get(),
                                                       Direction(c.direction.x, c.direction.y, c.direction.z, 0, -1, 0),
                                                       c.amount, 0, 1, true, true);
        std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
        const CgalVerdict v = check(*mesh, *folder / (std::string(c.name) + ".txt"));
        EXPECT_TRUE(v.closed);
        EXPECT_TRUE(v.outward);
        EXPECT_FALSE(v.selfIntersecting);
        EXPECT_NEAR(v.volume, c.volume, 1e-6 * c.volume);
        // Compares the fixture's volume with CGAL's for the same mesh, which tells an error in
        // either calculation from a mesh of the wrong size.
        EXPECT_NEAR(Volume(*mesh), v.volume, 1e-9 * c.volume);
    }
}

// Pipes along an L path and around a closed square, built by the facade's operation.
TEST(SolidsCgal, PipesAreClosedOutwardAndOfTheirVolume) {
    auto folder = meru::fs::RunFolder::create("pipes-cgal");
    ASSERT_TRUE(folder);
    // One bend of the pipe: a unit square swept at radius 2 about the bend's centre, so from 1.5
    // to 2.5, giving 5 * 0.5 * 0.30902 * 4 = 3.0902.
    const double quarter = ringVolume(1.5, 2.5, 1, 90, 5);
    struct Case {
        const char* name;
        std::vector<CVec3> corners;
        // A right-angled bend of radius 2 takes 2 off each leg it joins. The L keeps 8 + 8 = 16 of
        // straight pipe; the square's sides lose 2 at both ends and keep 4 * 6 = 24, with four
        // bends. The section's area is 1.
        double volume;
    } cases[] = {
        {"pipe_l_path", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 16 + quarter},
        {"pipe_closed_square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, 24 + 4 * quarter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMRISO13584 engine;
        auto point = [&](const CVec3& p) { return engine.PNT_CARTESIAN_ABSOLUTE(p.x, p.y, p.z, 0); };
        // The section lies in the plane x = 0, centred on the path's first corner and square to
        // its first leg, which runs along x.
        const std::vector<CVec3> square = {{0, -0.5, -0.5}, {0, 0.5, -0.5}, {0, 0.5, 0.5}, {0, -0.5, 0.5}};
        std::vector<int> lines, path;
        // The modulo joins the last corner back to the first, which closes the contour.
        for (size_t i = 0; i < square.size(); ++i)
            lines.push_back(engine.LIN_2_PNT(point(square[i]), point(square[(i + 1) % square.size()]), 0));
        const int contour = engine.CTR_GEN(4, lines.data(), 0, true);
        Part& part = *engine.CurrentPart();
        const int surface = part.takeEntityId();
        part.m_tdb->addEntity(
            std::make_unique<Surface>(part.m_tdb->findEntity(contour), std::vector<BasisPrimitiv*>{}, 0, surface, 0));
        // The closed path repeats its first corner as a separate point, so only the equal
        // coordinates show that it closes.
        for (const CVec3& p : c.corners) path.push_back(point(p));
        const int polyline = engine.PLN_PNT_LIST(static_cast<int>(path.size()), path.data(), 0);
        const int pipe = engine.SLD_PIPE(polyline, surface, 2, 0);
        // The cast gives null both for a missing entity and for one of another kind. The assertion
        // then ends the whole test, including the cases still to come.
        auto* solid = dynamic_cast<CBRepSimpleSolid*>(part.m_tdb->findEntity(pipe));
        ASSERT_NE(solid, nullptr);
        std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
        // The closing turn of the square meets the first piece within the rotations' precision.
        const CgalVerdict v = check(*mesh, *folder / (std::string(c.name) + ".txt"), 1e-5);
        EXPECT_TRUE(v.closed);
        EXPECT_TRUE(v.outward);
        EXPECT_FALSE(v.selfIntersecting);
        EXPECT_NEAR(v.volume, c.volume, 1e-5 * c.volume);
    }
}

// Profiles with circles, made by the facade's operations: a disc with a hole extruded, and a circle
// off the axis turned into a torus.
TEST(SolidsCgal, CircularProfilesThroughTheOperations) {
    auto folder = meru::fs::RunFolder::create("circles-cgal");
    ASSERT_TRUE(folder);
    CMRISO13584 engine;
    Part& part = *engine.CurrentPart();
    auto point = [&](double x, double y, double z) { return engine.PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); };
    auto system = [&](const CVec3& o, const CVec3& x, const CVec3& z) {
        // Completes a right-handed system, which needs x and z to be perpendicular unit vectors.
        // For x = (1, 0, 0) and z = (0, 1, 0) it gives y = (0, 0, -1).
        const CVec3 y = z ^ x;
        const int id = part.takeEntityId();
        part.m_tdb->addEntity(
            std::make_unique<System>(o.x, o.y, o.z, x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z, 0, id, 0));
        return id;
    };
    // Returns the entity rather than its id, because Surface is built from pointers; the part's
    // database goes on owning it.
    auto circleContour = [&](const CVec3& c, double r, const CVec3& x, const CVec3& n) {
        int circle = engine.CIRCLE_RAD_A2P(r, system(c, x, n), true, 0);
        return part.m_tdb->findEntity(engine.CTR_GEN(1, &circle, 0, true));
    };
    auto surface = [&](BasisPrimitiv* outer, std::vector<BasisPrimitiv*> inner) {
        const int id = part.takeEntityId();
        part.m_tdb->addEntity(std::make_unique<Surface>(outer, inner, 0, id, 0));
        return id;
    };
    // The hole is off centre but stays inside: it reaches 0.5 + 1 = 1.5 of the disc's radius 2.
    const int disc = surface(circleContour({0, 0, 0}, 2, {1, 0, 0}, {0, 0, 1}),
                             {circleContour({0.5, 0, 0}, 1, {1, 0, 0}, {0, 0, 1})});
    // The circle's normal is y, so it lies in a plane containing the z axis, and with its centre 3
    // away and radius 1 it stays clear of that axis.
    const int tube = surface(circleContour({3, 0, 0}, 1, {1, 0, 0}, {0, 1, 0}), {});
    const int up = engine.DIR_COMPONENT(0, 0, 1, 0);
    const int axis = engine.A1P_GEN(point(0, 0, 0), up, 0);
    // The solids are made while this array is initialised, all in one engine, so both exist before
    // the first check.
    struct Case {
        const char* name;
        int id;
        double volume;  // of the smooth solid; the facets lose a little
    } cases[] = {
        {"disc_with_hole", engine.SLD_EXTRUSION(disc, up, 1.5, 0), kPi * (4 - 1) * 1.5},
        {"torus", engine.SLD_REVOLUTION(tube, 360, axis, 0), 2 * kPi * 3 * kPi * 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* solid = dynamic_cast<CBRepSimpleSolid*>(part.m_tdb->findEntity(c.id));
        ASSERT_NE(solid, nullptr);
        std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
        const CgalVerdict v = check(*mesh, *folder / (std::string(c.name) + ".txt"));
        EXPECT_TRUE(v.closed);
        EXPECT_TRUE(v.outward);
        EXPECT_FALSE(v.selfIntersecting);
        EXPECT_NEAR(v.volume, c.volume, 0.05 * c.volume);
        // Facets with corners on the circle cut inside it, so the mesh must be smaller than the
        // smooth solid. A circle of 20 segments, for instance, keeps 98.4 % of its area.
        EXPECT_LT(v.volume, c.volume);
    }
}

// The arcs' sense evaluation for one case, set back afterwards.
struct SenseEvaluation {
    explicit SenseEvaluation(bool clockwise) { CMRISO13584::SET_SENSE_EVALUATION(clockwise); }
    ~SenseEvaluation() { CMRISO13584::m_SenseEval = before; }
    SenseEvaluation(const SenseEvaluation&) = delete;
    SenseEvaluation& operator=(const SenseEvaluation&) = delete;
    // This initialiser runs before the constructor's body, so it holds the setting from before the
    // change. The setting is static and shared by every engine, and without the restore it would
    // leak into later tests.
    sense_eval_t before = CMRISO13584::m_SenseEval;
};

// A turned body whose outline runs over a fillet between two cones, its lines drawn from the
// fillet's end points as a parts program draws them (the outline of IVMABRE2KT's body). The
// fillet's polygon must end where those lines begin: ending a little beyond one of them folds the
// outline back along the cone, and the faces turned from it cross.
TEST(SolidsCgal, TurnedOutlineOverAFilletBetweenCones) {
    auto folder = meru::fs::RunFolder::create("fillet-cgal");
    ASSERT_TRUE(folder);
    for (const bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        // Set before the engine and the arc are made, and restored at the end of each pass, even
        // when an assertion leaves the test early.
        const SenseEvaluation sense(clockwise);
        CMRISO13584 engine;
        Part& part = *engine.CurrentPart();
        auto point = [&](double x, double y) { return engine.PNT_CARTESIAN_ABSOLUTE(x, y, 0, 0); };
        auto at = [&](int id) { return part.m_tdb->findEntity(id)->BeginPoint(); };
        // The cone falling at 10 degrees from (40, 47) and the one at 45 degrees to (100, 25) cross at
        // the ridge (85.49, 39.51); the fillet of radius 6 rounds it.
        const int start = point(40, 47), toEnd = point(100, 25);
        // Both construction lines run past the ridge so that they cross. They only serve to build
        // the fillet; the outline gets its own lines from the fillet's ends.
        const int shallow = engine.LIN_2_PNT(start, point(100, 47 - 60 * std::tan(10 * kPi / 180)), 0);
        const int steep = engine.LIN_2_PNT(point(75, 50), toEnd, 0);
        const int fillet = engine.ARC_FILLET_2_ENT(shallow, steep, 6, 0);
        ASSERT_NE(fillet, 0);
        int first = engine.PNT_BEGIN_ENT(fillet, 0), second = engine.PNT_END_ENT(fillet, 0);
        // Which end the fillet begins at is not relied on: the end nearer the start counts as
        // first, so the outline cannot double back across the arc.
        if ((at(first) - at(start)).Length() > (at(second) - at(start)).Length()) std::swap(first, second);
        const int axisStart = point(40, 0), axisEnd = point(100, 0);
        // The order matters: each piece begins where the previous one ends, and the last runs back
        // along the axis of revolution to close the outline.
        int outline[] = {engine.LIN_2_PNT(axisStart, start, 0),
                         engine.LIN_2_PNT(start, first, 0),
                         fillet,
                         engine.LIN_2_PNT(second, toEnd, 0),
                         engine.LIN_2_PNT(toEnd, axisEnd, 0),
                         engine.LIN_2_PNT(axisEnd, axisStart, 0)};
        const int contour = engine.CTR_GEN(6, outline, 0, true);
        const int surface = engine.APS_GEN(contour, 0, nullptr, 0);
        const int body = engine.SLD_REVOLUTION(surface, 360, engine.A1P_2_PNT(axisStart, axisEnd, 0), 0);
        auto* solid = dynamic_cast<CBRepSimpleSolid*>(part.m_tdb->findEntity(body));
        ASSERT_NE(solid, nullptr);
        std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
        const CgalVerdict v = check(*mesh, *folder / (clockwise ? "clockwise.txt" : "counterclockwise.txt"));
        EXPECT_TRUE(v.closed);
        EXPECT_TRUE(v.outward);
        EXPECT_FALSE(v.selfIntersecting);
    }
}

}  // namespace
