/*
 * Checks the triangle mesh classes: the text form of CCSGPolyhedron, the quality, normals and
 * transform of CCSGTriangle, the removal of degenerate triangles, spherical patches and the
 * arithmetic of CCSGPoint. Meshes are built by hand with tri, and expected values are worked out
 * from simple shapes. The tests of RemoveDegenerate compare closedMesh and volumeOf before and
 * after, because dropping a triangle is only right if its neighbours are joined up again without
 * moving the surface.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "CBRepPoint.h"
#include "CCSGPolyhedron.h"
#include "CMat4.h"
#include "CVec3.h"

namespace {

CCSGTriangle tri(CCSGPoint a, CCSGPoint b, CCSGPoint c) { return CCSGTriangle(a, b, c); }

std::string text(const CCSGPolyhedron& mesh) {
    std::ostringstream out;
    out << mesh;
    return out.str();
}

TEST(MeshText, RoundTripKeepsEveryBit) {
    CCSGPolyhedron mesh;
    // The values mix short decimals, a fraction with no finite binary form (3.0 / 7) and far
    // exponents (1e-300, 1e22), so a writer with too few digits would fail the exact comparison
    // below.
    mesh.Triangles().push_back(tri({0.5, -2, 1234.5678}, {1e-300, 3.0 / 7, -0.1}, {1e22, 123456.789012345678, 0}));
    mesh.Triangles().push_back(tri({1000.1, 1000.2, 1000.3}, {1000.4, 1000.5, 1000.6}, {-0.0, 2, 3}));
    const std::string written = text(mesh);
    EXPECT_EQ(written.substr(0, 3), "2\r\n");
    EXPECT_NE(written.find("0.5 -2 1234.5678"), std::string::npos) << written;

    std::istringstream in(written);
    CCSGPolyhedron back;
    in >> back;
    ASSERT_FALSE(in.fail());
    ASSERT_EQ(back.Triangles().size(), 2u);
    for (size_t t = 0; t < 2; ++t)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(back.Triangles()[t].Vertex(i), mesh.Triangles()[t].Vertex(i));
    // The reader computes normal, centroid and box.
    const CCSGTriangle& t = back.Triangles()[1];
    // These values are not in the text, so they must be worked out on reading: the x of the
    // corners is 1000.1, 1000.4 and 0, and the smallest z is the third corner's 3.
    EXPECT_DOUBLE_EQ(t.Centroid().x, (1000.1 + 1000.4 + 0.0) / 3);
    EXPECT_EQ(t.BoxMin().z, 3.0);
    EXPECT_EQ(t.BoxMax().x, 1000.4);
    EXPECT_EQ(text(back), written);
}

TEST(MeshText, EmptyMeshIsTheCountAlone) {
    CCSGPolyhedron empty;
    EXPECT_EQ(text(empty), "0\r\n");
    std::istringstream in("0\n");
    CCSGPolyhedron back;
    // The mesh starts with a triangle, to show that reading replaces the content and does not
    // append to it.
    back.Triangles().push_back(tri({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    in >> back;
    EXPECT_FALSE(in.fail());
    EXPECT_TRUE(back.Triangles().empty());
}

TEST(MeshText, TwoMeshesFollowEachOtherInOneStream) {
    CCSGPolyhedron a, b;
    a.Triangles().push_back(tri({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    // The count alone tells where a mesh ends: the empty mesh's "0" is followed directly by the
    // next mesh's "1". The blank line between the first two is skipped.
    std::istringstream in(text(a) + "\r\n" + text(b) + text(a));
    CCSGPolyhedron r1, r2, r3;
    in >> r1 >> r2 >> r3;
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(r1.Triangles().size(), 1u);
    EXPECT_EQ(r2.Triangles().size(), 0u);
    EXPECT_EQ(r3.Triangles().size(), 1u);
}

TEST(MeshText, BadInputIsRefusedAndLeavesNoMesh) {
    const std::string good = "1\n0 0 0\n1 0 0\n0 1 0\n";
    // Cutting 6 characters from the good text takes away its whole last line, leaving six of nine
    // coordinates. Replacing its "1" by "2" announces a second triangle that never comes.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"nothing", ""},
        {"blank", "  \r\n "},
        {"count not a number", "x\n"},
        {"negative count", "-1\n"},
        {"count with junk", "1x\n0 0 0 1 0 0 0 1 0"},
        {"truncated inside a triangle", good.substr(0, good.size() - 6)},
        {"count beyond the triangles", "2" + good.substr(1)},
        {"huge count", "999999999999\n0 0 0"},
        {"count overflows", "99999999999999999999999\n"},
        {"coordinate not a number", "1\n0 0 0\n1 zero 0\n0 1 0\n"},
        {"coordinate not finite", "1\n0 0 0\n1 inf 0\n0 1 0\n"},
        {"coordinate nan", "1\n0 0 0\n1 nan 0\n0 1 0\n"},
        {"overlong token", "1\n0 0 0\n1 " + std::string(200, '1') + " 0\n0 1 0\n"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        CCSGPolyhedron mesh;
        // Filled beforehand, so the emptiness checked below shows that a failed read clears the
        // mesh and leaves neither the old triangle nor a partly read one.
        mesh.Triangles().push_back(tri({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
        std::string error;
        EXPECT_FALSE(ReadPolyhedronText(in, mesh, error)) << c.name;
        EXPECT_TRUE(in.fail()) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_TRUE(mesh.Triangles().empty()) << c.name;
    }
    // The same text that is complete reads, a leading plus included.
    std::istringstream in("+1\n0 0 0\n+1 0 0\n0 1 0");
    CCSGPolyhedron mesh;
    in >> mesh;
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(mesh.Triangles().size(), 1u);
}

TEST(CCSGTriangle, QualityAndDegeneracy) {
    // The height of an equilateral triangle with side 1.
    const double h = std::sqrt(3.0) / 2;
    const struct {
        const char* name;
        CCSGTriangle t;
        bool degenerate;
        // The radius of the inscribed circle over that of the circumscribed one: 0.5 for equal
        // sides, and 1 / 2.5 for sides 3, 4, 5. A value of -1 means the ratio is not checked.
        double ratio;
    } cases[] = {
        {"equilateral", tri({0, 0, 0}, {1, 0, 0}, {0.5, h, 0}), false, 0.5},
        {"right angle", tri({0, 0, 0}, {3, 0, 0}, {0, 4, 0}), false, 1.0 / 2.5},
        {"two equal vertices", tri({0, 0, 0}, {0, 0, 0}, {0, 1, 0}), true, -1},
        {"collinear", tri({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), true, -1},
        {"short side", tri({0, 0, 0}, {5e-7, 0, 0}, {0, 1, 0}), true, -1},
        // A Boolean's needle whose semi-perimeter rounds to its longest side: it has an area.
        {"needle",
         tri({111.50129833784585, 0.00819738958005134, -218.5}, {-111.50003802249408, 0.00024006272436236792, -218.5},
             {-111.49996197773056, 0.00024006542889806227, -218.5}),
         false, -1},
    };
    // Each case is copied because the table is const and UpdateQuality changes the triangle.
    for (auto c : cases) {
        c.t.UpdateQuality();
        EXPECT_EQ(c.t.IsDegenerate(), c.degenerate) << c.name;
        if (c.ratio >= 0) {
            EXPECT_NEAR(c.t.QualityValue(CCSGTriangle::Ratio), c.ratio, 1e-12) << c.name;
        }
    }
}

TEST(CCSGTriangle, NormalPlaneAndTransform) {
    CCSGTriangle t = tri({1, 1, 1}, {2, 1, 1}, {1, 1, 3});
    // The sides from the first corner are (1, 0, 0) and (0, 0, 2); their cross product (0, -2, 0)
    // has unit length as (0, -1, 0).
    EXPECT_EQ(t.Normal(0), CCSGPoint(0, -1, 0));
    CBRepPoint p, n;
    EXPECT_TRUE(t.PlaneParams(p, n));
    EXPECT_EQ(p.X(), 1);
    EXPECT_EQ(n.Y(), -1);
    CCSGTriangle copy(t);
    // A copy gets a serial number of its own, so equal triangles can still be told apart.
    EXPECT_NE(copy.Serial(), t.Serial());

    // The shift stands in the last row, so points multiply from the left: (2, 1, 1) becomes x = -1
    // + 10 = 9, y = 2, z = 1.
    const double m[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};  // quarter turn, then x + 10
    // A normal that does not fit the face, to show that Transform drops it. The face normal (0,
    // -1, 0) turns into (1, 0, 0).
    t.Normal(1) = CCSGPoint(7, 7, 7);
    t.Transform(CMat4(m));
    EXPECT_EQ(t.Vertex(1), CCSGPoint(9, 2, 1));
    EXPECT_NEAR(t.Normal(1).x, 1, 1e-15);  // smooth normals give way to the face normal

    // Points on one line define no plane, so PlaneParams must return false.
    CCSGTriangle flat = tri({0, 0, 0}, {1, 1, 1}, {2, 2, 2});
    EXPECT_FALSE(flat.PlaneParams(p, n));
}

// Degenerate triangles stand first, in the middle and last, so removal is tried at both ends and
// between survivors; the two good ones must keep their order.
TEST(CCSGPolyhedron, RemoveDegenerateKeepsOrder) {
    CCSGPolyhedron mesh;
    auto& ts = mesh.Triangles();
    ts.push_back(tri({0, 0, 0}, {0, 0, 0}, {0, 1, 0}));
    ts.push_back(tri({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    ts.push_back(tri({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
    ts.push_back(tri({0, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    ts.push_back(tri({5, 5, 5}, {5, 5, 5}, {5, 5, 5}));
    mesh.RemoveDegenerate();
    ASSERT_EQ(ts.size(), 2u);
    EXPECT_EQ(ts[0].Vertex(1), CCSGPoint(1, 0, 0));
    EXPECT_EQ(ts[1].Vertex(1), CCSGPoint(0, 1, 0));
}

// Every directed edge of the mesh run once, and once the other way, with corners equal to the bit.
bool closedMesh(const CCSGPolyhedron& mesh) {
    std::map<std::array<double, 6>, int> edges;
    for (const CCSGTriangle& t : mesh.Triangles())
        for (int k = 0; k < 3; ++k) {
            const CCSGPoint &a = t.Vertex(k), &b = t.Vertex((k + 1) % 3);
            // The key is the start point followed by the end point, so the two directions of one
            // side are counted separately.
            ++edges[{a.x, a.y, a.z, b.x, b.y, b.z}];
        }
    // A count above 1 means two triangles run the side the same way; a missing reverse means the
    // side is open.
    for (const auto& [e, n] : edges)
        if (n != 1 || edges.count({e[3], e[4], e[5], e[0], e[1], e[2]}) != 1) return false;
    return true;
}

double volumeOf(const CCSGPolyhedron& mesh) {
    double v = 0;
    // Each triangle spans a tetrahedron with the origin. The signed volumes add up to the enclosed
    // one, positive when the triangles face outward, and the sum means a volume only for a closed
    // mesh.
    for (const CCSGTriangle& t : mesh.Triangles()) v += t.Vertex(0).Dot(t.Vertex(1).Cross(t.Vertex(2))) / 6;
    return v;
}

// A Boolean's result leaves a corner a few tenths of a micrometre from another where a cut passed
// that close to it: the slivers over that short side go, and the mesh stays closed around them.
TEST(CCSGPolyhedron, RemoveDegenerateKeepsAClosedMeshClosed) {
    const CCSGPoint o(0, 0, 0), q(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    for (double gap : {5e-7, 9e-7}) {
        // The side from q to y is sqrt(2) long, so this puts r on it exactly gap away from q, up
        // to rounding.
        const CCSGPoint r = q + (y - q) * (gap / std::sqrt(2.0));
        CCSGPolyhedron mesh;
        auto& ts = mesh.Triangles();
        ts.push_back(tri(o, z, y));
        ts.push_back(tri(o, q, z));
        ts.push_back(tri(o, y, r));  // the base, split at r
        ts.push_back(tri(o, r, q));
        ts.push_back(tri(r, y, z));  // the slanted face, split at r
        ts.push_back(tri(q, r, z));
        ASSERT_TRUE(closedMesh(mesh));
        const double before = volumeOf(mesh);
        mesh.RemoveDegenerate();
        // The two triangles that share the short side from q to r go, one in the base and one in
        // the slanted face: 6 - 2 = 4.
        EXPECT_EQ(ts.size(), 4u) << gap;
        EXPECT_TRUE(closedMesh(mesh)) << gap;
        // The tolerance also decides which corner survives. With q the volume stays 1/6; moving
        // the corner to r would lose about gap / 8.5, or 6e-8 for a gap of 5e-7, far more than
        // 1e-9.
        EXPECT_NEAR(volumeOf(mesh), before, 1e-9) << gap;
        for (const CCSGTriangle& t : ts) EXPECT_FALSE(t.IsDegenerate());
    }
}

// Where a cut runs through a corner a Boolean's result may hold a triangle without area whose
// corners lie apart, its middle corner on its long side: the face beyond that side is split there,
// its halves in its place, and the mesh stays closed without the needle.
TEST(CCSGPolyhedron, RemoveDegenerateSplitsTheFaceBeyondANeedle) {
    const CCSGPoint o(0, 0, 0), q(1, 0, 0), y(0, 1, 0), z(0, 0, 1), m(0.5, 0.5, 0);
    CCSGPolyhedron mesh;
    auto& ts = mesh.Triangles();
    ts.push_back(tri(o, z, y));
    ts.push_back(tri(o, q, z));
    ts.push_back(tri(o, y, q));  // the base, its side from y to q whole
    ts.push_back(tri(q, m, z));  // the slanted face, split at m on that side
    ts.push_back(tri(m, y, z));
    // It matches the base's whole side from y to q on one edge and the two halves of the slanted
    // face on the others. Taking it out alone would leave all three of those sides open.
    ts.push_back(tri(q, y, m));  // the needle between them
    ASSERT_TRUE(closedMesh(mesh));
    const double before = volumeOf(mesh);
    mesh.RemoveDegenerate();
    // The needle and the base go and the two halves of the base come in: 6 - 2 + 2 = 6.
    ASSERT_EQ(ts.size(), 6u);
    EXPECT_TRUE(closedMesh(mesh));
    EXPECT_NEAR(volumeOf(mesh), before, 1e-15);
    for (const CCSGTriangle& t : ts) EXPECT_FALSE(t.IsDegenerate());
    // Both halves start at o and keep the turning sense of the base: o, y, m and then o, m, q.
    EXPECT_EQ(ts[2].Vertex(1), y);  // the base's halves where the base stood
    EXPECT_EQ(ts[2].Vertex(2), m);
    EXPECT_EQ(ts[3].Vertex(1), m);
    EXPECT_EQ(ts[3].Vertex(2), q);
}

TEST(CCSGPolyhedron, SphericalPatch) {
    const CCSGPoint centre(1, 2, 3);
    // The corners lie on the unit sphere in an order that faces outward; the patch scales them by
    // the radius and moves them to the centre.
    const CCSGTriangle octant = tri({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    for (int n : {1, 2, 5}) {
        CCSGPolyhedron mesh;
        mesh.AddSphericalPatch(octant, n, centre, 2.0);
        // Cutting each side into n parts gives n * n triangles, so 25 for n = 5.
        ASSERT_EQ(mesh.Triangles().size(), static_cast<size_t>(n * n));
        for (const CCSGTriangle& t : mesh.Triangles()) {
            const CCSGPoint face = (t.Vertex(1) - t.Vertex(0)).Cross(t.Vertex(2) - t.Vertex(0));
            EXPECT_GT(face.Dot(t.Vertex(0) - centre), 0) << n;  // outward
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR((t.Vertex(i) - centre).Length(), 2.0, 1e-12);
                // On a sphere the smooth normal at a corner is the direction from the centre, here
                // divided by the radius 2 to get unit length.
                const CCSGPoint expect = (t.Vertex(i) - centre) / 2.0;
                EXPECT_NEAR((t.Normal(i) - expect).Length(), 0, 1e-12);
            }
        }
        if (n == 1) {
            // Without subdivision the corners must match exactly, not just within a tolerance: the
            // first is (1, 2, 3) + 2 * (0, 0, 1) = (1, 2, 5).
            for (int i = 0; i < 3; ++i) EXPECT_EQ(mesh.Triangles()[0].Vertex(i), centre + octant.Vertex(i) * 2.0);
        }
    }
}

TEST(CCSGPoint, VectorOperations) {
    CCSGPoint a(1, 2, 3), b(4, 5, 6);
    EXPECT_EQ(a.Cross(b), CCSGPoint(-3, 6, -3));
    EXPECT_EQ(a.Dot(b), 32);
    // The operator changes a and also returns the sum; the next line checks that a itself has
    // changed.
    EXPECT_EQ((a += b), CCSGPoint(5, 7, 9));
    EXPECT_EQ(a, CCSGPoint(5, 7, 9));
    EXPECT_EQ(CCSGPoint(3, 0, 4).Normalized(), CCSGPoint(0.6, 0, 0.8));
    // A zero vector has no direction: Normalized gives values that are not finite instead of a
    // zero vector, so a caller that may hold one has to test for it.
    EXPECT_FALSE(std::isfinite(CCSGPoint().Normalized().Length()));
    const CVec3 v(CCSGPoint(1, 2, 3));
    EXPECT_EQ(v, CVec3(1, 2, 3));
    EXPECT_EQ(CCSGPoint(v), CCSGPoint(1, 2, 3));
}

}  // namespace
