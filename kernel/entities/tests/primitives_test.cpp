/*
 * Checks what the primitive solids derive from their constructor arguments (placement, local box,
 * exact faces, mesh and sketched feature) and what becomes of it when a solid is moved, copied or
 * evaluated. The expected values are worked out by hand; a table of examples feeds the broad
 * geometry test, while the others build their own solids. The fixture creates an engine before
 * each test body, and the evaluation test steers the solids through the flags of that engine.
 * Cached meshes are a recurring concern: asking for a mesh builds it, and a move, a copy or an
 * aborted evaluation must leave none behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CBRepNURBSTrimmedSurface.h"
#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "CMat4.h"
#include "CSldInf.h"
#include "Contur.h"
#include "Primitives.h"
#include "mesh_checks.h"

namespace primitives_test {

// The length of (1, 1, 0), which scales the diagonal placement axes to unit length.
const double s2 = std::sqrt(2.0);

// Compares the length of the difference, so tol limits the distance between the points and not
// each coordinate on its own.
void expectNear(const CVec3& a, const CVec3& b, const char* what, double tol = 1e-6) {
    EXPECT_NEAR((a - b).Length(), 0, tol)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

// The placement is stored column by column with four numbers each. Column 3, the translation, is
// read from entries 12 to 14; the fourth number of a column is left out.
CVec3 column(const BasisPrimitiv& e, int c) {
    const double* m = e.PlacementArray();
    return CVec3(m[4 * c], m[4 * c + 1], m[4 * c + 2]);
}

// One solid with the values expected of it. make returns a new object that the caller must own.
struct Example {
    const char* name;
    std::function<PrimitiveSolid*()> make;
    int type;
    CVec3 x, y, z, t;      // placement columns
    Bound box;             // local box
    size_t faces;          // exact faces
    size_t meshTriangles;  // at the default slices
    double volume;         // of the mesh, 0 to skip
};

// An axis argument gives only a direction: (0, 0, 5) yields the z column (0, 0, 1), and the height
// comes separately. A block instead keeps its edge lengths in the columns, so its local box is the
// unit cube and its volume 4 * 5 * 6 = 120. With 20 slices, a cylinder's 80 triangles fit 40 on
// the side and 20 on each end; the pointed cone has no top face, which leaves 2 faces and 40
// triangles.
std::vector<Example> examples() {
    // The base radius of the 45 degree cone: top radius 2 plus height 10 times the tangent. The
    // short pi makes it slightly less than 12.
    const double r2 = 2 + 10 * std::tan(45 * 3.141592 / 180);
    return {
        {"sphere",
         [] { return new Sphere(1, 2, 3, 2, 20, 20, 0, 1, 0); },
         TYPE_SPHERE,
         {1, 0, 0},
         {0, 1, 0},
         {0, 0, 1},
         {1, 2, 3},
         Bound(-2, -2, -2, 2, 2, 2),
         1,
         200,
         0},
        {"cylinder on (0, 0, 5)",
         [] { return new Cylinder(0, 0, 0, 0, 0, 5, 1, 3, 20, 20, 0, 2, 0); },
         TYPE_CYLINDER,
         CVec3(1, -1, 0) / s2,
         CVec3(1, 1, 0) / s2,
         {0, 0, 1},
         {0, 0, 0},
         Bound(-1, -1, 0, 1, 1, 3),
         3,
         80,
         10 * std::sin(2 * 3.141592653589793 / 20) * 3},
        {"cylinder on (1, 0, 0)",
         [] { return new Cylinder(5, 0, 0, 1, 0, 0, 2, 1, 20, 20, 0, 3, 0); },
         TYPE_CYLINDER,
         CVec3(0, 1, -1) / s2,
         CVec3(0, 1, 1) / s2,
         {1, 0, 0},
         {5, 0, 0},
         Bound(-2, -2, 0, 2, 2, 1),
         3,
         80,
         0},
        {"cone 45 degrees",
         [] { return new Conus(0, 0, 0, 0, 0, 1, 45, 10, 2, 20, 20, 0, 4, 0); },
         TYPE_CONUS,
         CVec3(1, -1, 0) / s2,
         CVec3(1, 1, 0) / s2,
         {0, 0, 1},
         {0, 0, 0},
         Bound(-r2, -r2, -10, r2, r2, 0),
         3,
         80,
         0},
        {"pointed cone",
         [] { return new Conus(0, 0, 0, 0, 0, 1, 30, 3, 0, 20, 20, 0, 5, 0); },
         TYPE_CONUS,
         CVec3(1, -1, 0) / s2,
         CVec3(1, 1, 0) / s2,
         {0, 0, 1},
         {0, 0, 0},
         Bound(-std::sqrt(3.0), -std::sqrt(3.0), -3, std::sqrt(3.0), std::sqrt(3.0), 0),
         2,
         40,
         0},
        {"block",
         [] { return new Block(1, 1, 1, 2, 0, 0, 0, 1, 0, 0, 0, 1, 4, 5, 6, 0, 6, 0); },
         TYPE_BLOCK,
         {4, 0, 0},
         {0, 5, 0},
         {0, 0, 6},
         {1, 1, 1},
         Bound(0, 0, 0, 1, 1, 1),
         6,
         12,
         120},
    };
}

class Primitives : public ::testing::Test {
protected:
    // A new engine for each test, so flags set on one engine object are not carried to the next.
    void SetUp() override { engine_ = std::make_unique<CMRISO13584>(); }
    std::unique_ptr<CMRISO13584> engine_;
};

TEST_F(Primitives, PlacementsBoxesFacesAndMeshes) {
    for (const Example& e : examples()) {
        SCOPED_TRACE(e.name);
        std::unique_ptr<PrimitiveSolid> s(e.make());
        EXPECT_EQ(s->Type(), e.type);
        expectNear(column(*s, 0), e.x, "x column");
        expectNear(column(*s, 1), e.y, "y column");
        expectNear(column(*s, 2), e.z, "z column");
        expectNear(column(*s, 3), e.t, "translation");
        ASSERT_NE(s->Box(), nullptr);
        // This box is in local coordinates, before the placement. The placed box is checked
        // against the mesh further down.
        expectNear(CVec3(s->Box()->MinX(), s->Box()->MinY(), s->Box()->MinZ()),
                   CVec3(e.box.MinX(), e.box.MinY(), e.box.MinZ()), "box minimum");
        expectNear(CVec3(s->Box()->MaxX(), s->Box()->MaxY(), s->Box()->MaxZ()),
                   CVec3(e.box.MaxX(), e.box.MaxY(), e.box.MaxZ()), "box maximum");
        EXPECT_EQ(s->NURBSFaces().size(), e.faces);

        std::unique_ptr<CCSGPolyhedron> mesh(s->CSGPolyhedron());
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->Triangles().size(), e.meshTriangles);
        // An empty text means that no gap was reported; otherwise the failure message shows the
        // text.
        EXPECT_EQ(meshcheck::closedness(*mesh, 1e-6), "");
        EXPECT_GT(meshcheck::volume(*mesh), 0);
        // Zero marks examples without an expected volume. They still have to pass the check for a
        // positive volume above.
        if (e.volume > 0) {
            EXPECT_NEAR(meshcheck::volume(*mesh), e.volume, 1e-4);
        }
        // The mesh lies in the placed box.
        const Bound world = s->TransformedBound();
        // The small margin of 1e-5 allows for rounding, since vertices may lie exactly on the
        // faces of the box.
        for (const CCSGTriangle& t : mesh->Triangles())
            for (int i = 0; i < 3; ++i) {
                const CCSGPoint& p = t.Vertex(i);
                EXPECT_TRUE(p.x > world.MinX() - 1e-5 && p.x < world.MaxX() + 1e-5 && p.y > world.MinY() - 1e-5 &&
                            p.y < world.MaxY() + 1e-5 && p.z > world.MinZ() - 1e-5 && p.z < world.MaxZ() + 1e-5);
            }
    }
}

// With 3.141592 the tangent of 45 degrees comes to about 0.99999967, so the radius is 2 +
// 9.9999967. The tolerance of 5e-8 is much smaller than the gap of 3.3e-6 to 12, so changing the
// constant to a more exact pi fails here.
TEST_F(Primitives, ConeBaseRadiusUsesTheShortPi) {
    Conus cone(0, 0, 0, 0, 0, 1, 45, 10, 2, 20, 20, 0, 1, 0);
    EXPECT_NEAR(cone.BaseRadius(), 11.9999967, 5e-8);
    EXPECT_NE(cone.BaseRadius(), 12.0);
    EXPECT_EQ(cone.TopRadius(), 2);
}

// The centre (1, 2, 3) minus and plus the radius 2 on each axis.
TEST_F(Primitives, SphereTransformedBound) {
    Sphere sphere(1, 2, 3, 2, 20, 20, 0, 1, 0);
    const Bound b = sphere.TransformedBound();
    expectNear(CVec3(b.MinX(), b.MinY(), b.MinZ()), CVec3(-1, 0, 1), "minimum");
    expectNear(CVec3(b.MaxX(), b.MaxY(), b.MaxZ()), CVec3(3, 4, 5), "maximum");
}

// The outline's first point is compared after placement, but the axis points are in local
// coordinates: the sphere at (1, 2, 3) still expects its axis to start at (0, 0, 0). The pointed
// cone has 3 segments instead of 4, as its top radius is zero.
TEST_F(Primitives, FeatureProfiles) {
    const struct {
        const char* name;
        std::function<PrimitiveSolid*()> make;
        // Selects which feature the solid must have; the other one must be null.
        bool extrusion;
        int segments;
        CVec3 firstPoint;  // of the profile outline, placed
        CVec3 axis1, axis2;
    } cases[] = {
        {"sphere", [] { return new Sphere(1, 2, 3, 2, 20, 20, 0, 1, 0); }, false, 2, {3, 2, 3}, {0, 0, 0}, {1, 0, 0}},
        {"cylinder",
         [] { return new Cylinder(0, 0, 1, 0, 0, 1, 1, 3, 20, 20, 0, 2, 0); },
         false,
         4,
         {0, 0, 1},
         {0, 0, 0},
         {0, 0, 1}},
        {"cone",
         [] { return new Conus(0, 0, 0, 0, 0, 1, 45, 10, 2, 20, 20, 0, 4, 0); },
         false,
         4,
         {0, 0, -10},
         {0, 0, 0},
         {0, 0, 1}},
        {"pointed cone",
         [] { return new Conus(0, 0, 0, 0, 0, 1, 30, 3, 0, 20, 20, 0, 5, 0); },
         false,
         3,
         {0, 0, -3},
         {0, 0, 0},
         {0, 0, 1}},
        // The block's sketch lies half its height above the face.
        {"block",
         [] { return new Block(1, 1, 1, 2, 0, 0, 0, 1, 0, 0, 0, 1, 4, 5, 6, 0, 6, 0); },
         true,
         4,
         {1, 1, 4},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<PrimitiveSolid> s(c.make());
        // The cast gives both branches one common base pointer type, which the conditional
        // expression needs.
        CSldInfSketched* feature = c.extrusion ? static_cast<CSldInfSketched*>(s->Extrusion()) : s->Revolution();
        ASSERT_NE(feature, nullptr);
        EXPECT_EQ(c.extrusion ? s->Revolution() == nullptr : s->Extrusion() == nullptr, true);
        ASSERT_NE(feature->OuterContour(), nullptr);
        EXPECT_EQ(feature->OuterContour()->SegmentCount(), c.segments);
        // The drawn outline lies in local coordinates, placed like the solid.
        ASSERT_FALSE(feature->OuterPoints().empty());
        // For the block, the z coordinate is 1 from its corner plus half the height of 6, which
        // gives 4.
        expectNear(s->PlacementMatrix() * feature->OuterPoints().front(), c.firstPoint, "first outline point");
        if (!c.extrusion) {
            expectNear(s->Revolution()->AxisPoint1(), c.axis1, "axis location");
            expectNear(s->Revolution()->AxisPoint2(), c.axis2, "axis end");
            EXPECT_EQ(s->Revolution()->Angle(), 360);
        } else {
            // The height shows up in the length alone; the direction stays a unit vector.
            EXPECT_EQ(s->Extrusion()->Length(), 6);
            expectNear(s->Extrusion()->ExtrusionDirection(), {0, 0, 1}, "direction");
        }
    }
}

TEST_F(Primitives, MovesCarryTheFeatureAndRefreshTheMesh) {
    Cylinder c(0, 0, 0, 0, 0, 1, 1, 2, 20, 20, 0, 1, 0);
    // Builds the cached mesh before the move, so that there is something to discard. The pointer
    // is only tested here and not used after the move.
    CCSGPolyhedron* before = c.EnsurePolyhedron();
    ASSERT_TRUE(before);
    // A copy of the point, not a reference, so it keeps the position from before the move.
    const CVec3 contourBegin = c.Revolution()->OuterContour()->SegmentAt(0)->BeginPoint();
    c.Move_ENT(10, 0, 0);
    EXPECT_TRUE(c.Transformed());
    expectNear(column(c, 3), {10, 0, 0}, "translation");
    expectNear(c.Revolution()->OuterContour()->SegmentAt(0)->BeginPoint(), contourBegin + CVec3(10, 0, 0), "profile");
    // The cached mesh follows the solid instead of keeping the old geometry.
    EXPECT_EQ(c.Polyhedron(), nullptr);
    CCSGPolyhedron* after = c.EnsurePolyhedron();
    ASSERT_TRUE(after);
    // After the move the cylinder of radius 1 spans x from 9 to 11. A mesh left at the origin
    // would stay at or below 1 and fail.
    for (const CCSGTriangle& t : after->Triangles())
        for (int i = 0; i < 3; ++i) EXPECT_GT(t.Vertex(i).x, 8.9);
}

TEST_F(Primitives, CopiesOwnTheirFacesFeaturesAndNoMesh) {
    Cylinder original(0, 0, 0, 0, 0, 1, 1, 2, 20, 20, 0, 1, 0);
    // Gives the original a mesh, so that the null mesh of the copy below shows that it was left
    // out of the copy.
    original.EnsurePolyhedron();
    std::unique_ptr<BasisPrimitiv> copy(original.clone());
    // clone() returns the base type; the cast proves that the copy is still a Cylinder.
    auto* c = dynamic_cast<Cylinder*>(copy.get());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->NURBSFaces().size(), 3u);
    // Different addresses show that the faces are separate objects. Their geometry is not
    // compared.
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(c->NURBSFaces()[i].get(), original.NURBSFaces()[i].get());
    EXPECT_NE(c->Revolution(), original.Revolution());
    EXPECT_NE(c->Revolution()->OuterContour(), original.Revolution()->OuterContour());
    EXPECT_EQ(c->Polyhedron(), nullptr);
    EXPECT_EQ(c->Radius(), 1);
    EXPECT_EQ(c->Height(), 2);
}

TEST_F(Primitives, EvaluateCSGKeepsOrReleasesTheMesh) {
    Block b(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0);
    // Set to true beforehand, so the check after the call shows that a successful evaluation
    // leaves the flag alone.
    engine_->CSGValid(true);
    b.EvaluateCSG();
    EXPECT_TRUE(engine_->CSGValid());
    ASSERT_NE(b.Polyhedron(), nullptr);
    // With the abort flag set, the evaluation must release the mesh built just before and clear
    // the valid flag.
    engine_->CSGAborted(true);
    b.EvaluateCSG();
    EXPECT_FALSE(engine_->CSGValid());
    EXPECT_EQ(b.Polyhedron(), nullptr);

    // A solid without geometry has no mesh and no bound.
    SolidObject plain(0, 9);
    // Both flags are reset after the aborted run. Otherwise the false result below could come from
    // the abort and not from the lack of geometry.
    engine_->CSGAborted(false);
    engine_->CSGValid(true);
    plain.EvaluateCSG();
    EXPECT_FALSE(engine_->CSGValid());
    EXPECT_TRUE(plain.TransformedBound().IsEmpty());
    std::unique_ptr<BasisPrimitiv> copy(plain.clone());
    // Even without geometry the copy has a box object, so Box() is not null.
    EXPECT_NE(static_cast<SolidObject*>(copy.get())->Box(), nullptr);
}

TEST_F(Primitives, TransformedBoundOfAScaledBox) {
    SolidObject s(0, 1);
    s.SetBox(Bound(0, 0, 0, 1, 1, 1));
    // Stored by columns: a scale of 2 on the diagonal and the translation (1, 1, 1) in the last
    // column. The corner at 0 goes to 2 * 0 + 1 = 1 and the corner at 1 to 2 * 1 + 1 = 3.
    const double m[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 1, 1, 1};
    s.SetPlacement(m);
    const Bound b = s.TransformedBound();
    expectNear(CVec3(b.MinX(), b.MinY(), b.MinZ()), CVec3(1, 1, 1), "minimum");
    expectNear(CVec3(b.MaxX(), b.MaxY(), b.MaxZ()), CVec3(3, 3, 3), "maximum");
}

}  // namespace primitives_test
