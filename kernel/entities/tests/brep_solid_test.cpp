#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include "CBRepSimplePolygon.h"
#include "CBRepSimpleSolid.h"
#include "CMRISO13584.h"
#include "CMat4.h"
#include "CSldInf.h"
#include "PolygonTessellation.h"
#include "SweepGeometry.h"
#include "solid_fixture.h"
#include <cstdio>
#include <string>

using namespace solidtest;

namespace brep_solid_test {

constexpr double kPi = 3.141592653589793;

CVec3 normalOf(const CBRepSurface& face) {
    const auto* p = dynamic_cast<const CBRepPolygon*>(&face);
    const CBRepPoint* n = p ? p->Normal() : nullptr;
    return n ? CVec3(n->X(), n->Y(), n->Z()) : CVec3(0, 0, 0);
}

CVec3 centroidOf(const CBRepSimplePolygon& face) {
    CVec3 c(0, 0, 0);
    for (int i = 0; i < face.PointCount(); ++i)
        c += CVec3(face.PointAt(i).X(), face.PointAt(i).Y(), face.PointAt(i).Z());
    return c / face.PointCount();
}

Bound boundOf(const CCSGPolyhedron& mesh) {
    Bound b;
    for (const auto& t : mesh.Triangles())
        for (int i = 0; i < 3; ++i) b.Enclose(t.Vertex(i).x, t.Vertex(i).y, t.Vertex(i).z);
    return b;
}

std::unique_ptr<CBRepSimpleSolid> Extrude(const std::vector<Loop>& loops, const CVec3& d, double length, int id = 5) {
    auto profile = Profile(loops);
    return std::make_unique<CBRepSimpleSolid>(profile.get(), Direction(d.x, d.y, d.z, 0, -1, 0), length, 0, id, true,
                                              true);
}

std::unique_ptr<CBRepSimpleSolid> Revolve(const std::vector<Loop>& loops, double angle, int id = 5,
                                          const CVec3& axis = CVec3(0, 0, 1)) {
    auto profile = Profile(loops);
    return std::make_unique<CBRepSimpleSolid>(profile.get(), SAxis(0, 0, 0, axis.x, axis.y, axis.z, 0, -1, 0), angle, 0,
                                              id, true, true);
}

// A comb on a bar 10 high from x = -1, counter-clockwise: teeth 1 wide and 40 high from x = 0, 1
// apart, except the gap after tooth `narrowAfter`, which is `narrowGap` wide; raised by `lift` in y.
Loop Comb(int teeth, int narrowAfter = -1, double narrowGap = 1, double lift = 0) {
    std::vector<double> left(teeth);
    for (int k = 1; k < teeth; ++k) left[k] = left[k - 1] + 1 + (k - 1 == narrowAfter ? narrowGap : 1);
    Loop l = {{-1, lift, 0}, {left.back() + 2, lift, 0}, {left.back() + 2, lift + 10, 0}};
    for (int k = teeth - 1; k >= 0; --k)
        for (const auto& [x, y] : {std::pair{left[k] + 1, 10.0}, {left[k] + 1, 50.0}, {left[k], 50.0}, {left[k], 10.0}})
            l.push_back({x, y + lift, 0});
    l.push_back({-1, lift + 10, 0});
    return l;
}

// A star of `corners` corners alternately `outer` and `inner` from the origin.
Loop Star(int corners, double inner, double outer) {
    Loop l;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * kPi * i / corners, r = i % 2 ? inner : outer;
        l.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    return l;
}

// The loop in the x-z plane.
Loop Upright(Loop l) {
    for (CVec3& p : l) p = CVec3(p.x, 0, p.y);
    return l;
}

using BRepSolid = TracedTest;

TEST_F(BRepSolid, SquareExtrusionAndItsReversedCase) {
    struct Case {
        CVec3 direction;
        double endZ;
    } cases[] = {{{0, 0, 5}, 2}, {{0, 0, -1}, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endZ);
        auto solid = Extrude({Rectangle(0, 0, 1, 1)}, c.direction, 2);
        ASSERT_FALSE(solid->Refused());
        EXPECT_EQ(solid->Type(), TYPE_BREP_SIMPLE_SOLID);
        const auto& faces = solid->PlanarFaces();
        ASSERT_EQ(faces.size(), 10u);
        // The start face faces away from the extrusion, the end face along it.
        const double along = c.endZ > 0 ? 1 : -1;
        EXPECT_LT(normalOf(*faces[0]).z * along, 0);
        EXPECT_GT(normalOf(*faces[1]).z * along, 0);
        auto* end = dynamic_cast<CBRepHolePolygon*>(faces[1].get());
        ASSERT_NE(end, nullptr);
        EXPECT_DOUBLE_EQ(end->OuterContour()->PointAt(0)->Z(), c.endZ);
        int degenerate = 0;
        const CVec3 middle(0.5, 0.5, c.endZ / 2);
        for (size_t i = 2; i < faces.size(); ++i) {
            auto* side = dynamic_cast<CBRepSimplePolygon*>(faces[i].get());
            ASSERT_NE(side, nullptr);
            const CVec3 n = normalOf(*side);
            if (n.Length() < 1e-12)
                ++degenerate;
            else
                EXPECT_GT(n * (centroidOf(*side) - middle), 0) << i;
        }
        EXPECT_EQ(degenerate, 4);
        const Bound* box = solid->Box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->MinX(), 0);
        EXPECT_EQ(box->MaxY(), 1);
        EXPECT_EQ(box->MinZ(), std::min(0.0, c.endZ));
        EXPECT_EQ(box->MaxZ(), std::max(0.0, c.endZ));
        std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
        EXPECT_EQ(mesh->Triangles().size(), 12u);
        EXPECT_NEAR(Volume(*mesh), 2, 1e-12);
        EXPECT_EQ(OpenEdges(*mesh), 0);
        ASSERT_NE(solid->Extrusion(), nullptr);
        EXPECT_EQ(solid->Extrusion()->ExtrusionDirection(), c.direction);
        EXPECT_EQ(solid->Extrusion()->Length(), 2);
        EXPECT_EQ(solid->Revolution(), nullptr);
    }
}

// Every combination of profile sense, hole sense and extrusion sense gives an outward, closed mesh.
TEST_F(BRepSolid, ExtrusionWithAHoleInEverySense) {
    for (bool outerCcw : {true, false})
        for (bool holeCcw : {true, false})
            for (double dz : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message() << outerCcw << holeCcw << dz);
                auto solid = Extrude({Rectangle(0, 0, 2, 2, outerCcw), Rectangle(0.5, 0.5, 1.5, 1.5, holeCcw)},
                                     CVec3(0, 0, dz), 2);
                ASSERT_EQ(solid->PlanarFaces().size(), 2u + 8 + 8);
                std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
                EXPECT_NEAR(Volume(*mesh), 6, 1e-12);
                EXPECT_EQ(OpenEdges(*mesh), 0);
                // The hole's box is not part of the solid's box.
                EXPECT_EQ(solid->Box()->MinX(), 0);
                EXPECT_EQ(solid->Box()->MaxX(), 2);
            }
}

// A profile corner on the straight line between its neighbours (a step of 0 leaves one) is a
// corner of the end faces' triangles too, so the mesh closes there, in either sense.
TEST_F(BRepSolid, ExtrusionOfCornersOnAStraightSide) {
    // The rectangle 0..2 x 0..1 (a contour of lines: each corner twice) with corners put on sides.
    const auto withCorners = [](std::vector<CVec3> extra, const Loop& base) {
        Loop l = base;
        for (const CVec3& p : extra) {
            auto at = std::find_if(l.begin(), l.end(), [&](const CVec3& q) { return q.y == p.y && q.x > p.x; });
            l.insert(at, {p, p});
        }
        return l;
    };
    const Loop outer = {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    const struct {
        const char* what;
        std::vector<Loop> loops;
        double area;
    } cases[] = {
        {"one corner", {withCorners({{1, 0, 0}}, outer)}, 2},
        {"two corners on one side", {withCorners({{0.5, 0, 0}, {1.5, 0, 0}}, outer)}, 2},
        {"a hole with a corner on its side",
         {outer, {{0.5, 0.25, 0}, {0.5, 0.75, 0}, {1.5, 0.75, 0}, {1.5, 0.25, 0}, {1, 0.25, 0}}},
         1.5},
    };
    for (const auto& c : cases)
        for (double dz : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << c.what << " " << dz);
            auto solid = Extrude(c.loops, CVec3(0, 0, dz), 2);
            std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
            EXPECT_NEAR(Volume(*mesh), 2 * c.area, 1e-12);
            EXPECT_EQ(OpenEdges(*mesh), 0);
        }
}

// Corners of different sides on one straight line (a cross: each side of its upright arm lies in
// line above and below the cross arm): the tessellator closes the end faces with triangles of no
// area there, and the mesh without them was open. Now the end faces' triangles meet at each corner,
// so the mesh closes with no triangle of no area, in either sense.
TEST_F(BRepSolid, ExtrusionOfCornersOfDifferentSidesInLine) {
    const Loop cross = {{25, 57, 0},   {25, 30, 0},   {62, 30, 0},   {62, -30, 0}, {25, -30, 0}, {25, -57, 0},
                        {-25, -57, 0}, {-25, -30, 0}, {-62, -30, 0}, {-62, 30, 0}, {-25, 30, 0}, {-25, 57, 0}};
    const double area = 50 * 114 + 2 * 37 * 60;
    for (double dy : {1.0, -1.0}) {
        SCOPED_TRACE(dy);
        auto solid = Extrude({Upright(cross)}, CVec3(0, dy, 0), 2);
        std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
        EXPECT_EQ(OpenEdges(*mesh), 0);
        EXPECT_NEAR(Volume(*mesh), 2 * area, 1e-9 * area);
        for (const auto& t : mesh->Triangles()) {
            const CVec3 a(t.Vertex(0).x, t.Vertex(0).y, t.Vertex(0).z), b(t.Vertex(1).x, t.Vertex(1).y, t.Vertex(1).z),
                c(t.Vertex(2).x, t.Vertex(2).y, t.Vertex(2).z);
            EXPECT_GT(((b - a) ^ (c - a)).Length(), 1e-9) << "a triangle of no area";
        }
    }
}

TEST_F(BRepSolid, RevolutionSegmentsAndEndFaces) {
    // A rectangle from x = 1 to 2 and z = 0 to 1 about the z axis: a ring or a part of one.
    struct Case {
        double angle;
        int segments;
        bool endFaces;
    } cases[] = {{360, 20, false}, {90, 5, true}, {10, 1, true}, {-90, 5, true}, {-360, 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        auto solid = Revolve({RectangleXZ(1, 0, 2, 1)}, c.angle);
        ASSERT_FALSE(solid->Refused());
        EXPECT_EQ(solid->PlanarFaces().size(), (c.endFaces ? 2u : 0u) + 8u * c.segments);
        const double theta = std::fabs(c.angle) / c.segments * kPi / 180;
        const double volume = c.segments * 0.5 * std::sin(theta) * (4 - 1) * 1;
        std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
        EXPECT_NEAR(Volume(*mesh), volume, 1e-6 * volume);  // rotations in single precision
        EXPECT_EQ(OpenEdges(*mesh), 0);
        ASSERT_NE(solid->Revolution(), nullptr);
        EXPECT_EQ(solid->Revolution()->Angle(), c.angle);
        EXPECT_EQ(solid->Revolution()->AxisPoint2(), CVec3(0, 0, 1));
    }
}

// How often the closed mesh winds about the point: 1 inside, 0 outside (the sum of the solid
// angles of its triangles seen from the point, over 4 pi).
double Winding(const CCSGPolyhedron& mesh, const CVec3& p) {
    double sum = 0;
    for (const auto& t : mesh.Triangles()) {
        const CVec3 a = CVec3(t.Vertex(0).x, t.Vertex(0).y, t.Vertex(0).z) - p,
                    b = CVec3(t.Vertex(1).x, t.Vertex(1).y, t.Vertex(1).z) - p,
                    c = CVec3(t.Vertex(2).x, t.Vertex(2).y, t.Vertex(2).z) - p;
        const double la = a.Length(), lb = b.Length(), lc = c.Length();
        sum += 2 * std::atan2(a * (b ^ c), la * lb * lc + (a * b) * lc + (b * c) * la + (c * a) * lb);
    }
    return sum / (4 * kPi);
}

// The mesh of a revolution that a Boolean removes holds the whole turned profile: points just
// inside the true solid at every angle (the profile's corners and side middles drawn a hundred-thousandth
// towards its centre, off the end faces) lie inside it, where the planar faces' mesh leaves those on the sides that
// face away from the axis outside between its corners. It stays closed and facing outwards.
TEST_F(BRepSolid, RemovedRevolutionMeshHoldsTheTrueSolid) {
    struct Case {
        const char* name;
        std::vector<Loop> loops;
        double angle;
    } cases[] = {
        {"ring", {RectangleXZ(1, 0, 2, 1)}, 360},
        {"wedge", {{{1, 0, 0}, {2, 0, 0}, {1, 0, 1}}}, 360},
        {"quarter wedge", {{{1, 0, 0}, {2, 0, 0}, {1, 0, 1}}}, 90},
        {"quarter wedge the other way", {{{1, 0, 0}, {2, 0, 0}, {1, 0, 1}}}, -90},
        {"part turn of a ring with a hole", {RectangleXZ(1, 0, 4, 3), RectangleXZ(2, 1, 3, 2)}, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto solid = Revolve(c.loops, c.angle);
        ASSERT_FALSE(solid->Refused());
        std::unique_ptr<CCSGPolyhedron> plain(solid->CSGPolyhedron()), removed(solid->CSGRemovedPolyhedron());
        EXPECT_EQ(OpenEdges(*removed), 0);
        EXPECT_GT(Volume(*removed), Volume(*plain));
        std::vector<CVec3> inside;
        for (const Loop& loop : c.loops) {
            CVec3 centre(0, 0, 0);
            for (const CVec3& p : loop) centre += p / double(loop.size());
            // A hole's points are drawn away from its centre, into the material.
            const double towards = &loop == &c.loops[0] ? 1e-5 : -1e-5;
            for (size_t i = 0; i < loop.size(); ++i)
                for (const CVec3& p : {loop[i], (loop[i] + loop[(i + 1) % loop.size()]) * 0.5})
                    inside.push_back(p + (centre - p) * towards);
        }
        int outsidePlain = 0;
        // Halfway between the mesh's corners, where its sides lie farthest inside, and nearer one end.
        const int segments = mriso::RevolutionSegments(c.angle, CMRISO13584::getslices_rotation());
        for (int k = 0; k < segments; ++k)
            for (double share : {0.2, 0.5}) {
                const double a = c.angle / segments * (k + share) * kPi / 180;
                for (const CVec3& p : inside) {
                    const CVec3 q(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z);
                    EXPECT_GT(Winding(*removed, q), 0.99) << k << " " << p.x << " " << p.z;
                    outsidePlain += Winding(*plain, q) < 0.5;
                }
            }
        EXPECT_GT(outsidePlain, 0);
    }
}

TEST_F(BRepSolid, RevolutionFacesOutwardForEitherProfileSense) {
    for (bool ccw : {true, false})
        for (double angle : {90.0, -90.0, 360.0}) {
            SCOPED_TRACE(testing::Message() << ccw << " " << angle);
            Loop loop = RectangleXZ(1, 0, 2, 1);
            if (!ccw) std::reverse(loop.begin(), loop.end());
            auto solid = Revolve({loop}, angle);
            std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
            EXPECT_GT(Volume(*mesh), 0);
            EXPECT_EQ(OpenEdges(*mesh), 0);
        }
}

// A profile across the axis would sweep its two sides into each other: refused, naming the
// profile. One with a side or a corner on the axis builds, and so does one whose side lies on an
// axis far out: its corners, held in single precision, lie some 0.005 beside an axis at
// x = 100000.3, within the profile's precision (its planar mesh, 0.005 about the axis there, is
// not checked).
TEST_F(BRepSolid, ProfileAcrossTheAxisIsRefused) {
    const double far = 100000.3;
    struct Case {
        const char* what;
        Loop loop;
        double angle;
        bool refused;
        double axisX = 0;
    } cases[] = {
        {"rectangle across", RectangleXZ(-1, 0, 2, 1), 90, true},
        {"rectangle across, a whole turn", RectangleXZ(-1, 0, 2, 1), 360, true},
        {"triangle with a corner past the axis", {{1, 0, 0}, {2, 0, 1}, {-0.5, 0, 2}}, 360, true},
        {"rectangle 0.002 across", RectangleXZ(-0.002, 0, 2, 1), 360, true},
        {"side on the axis", RectangleXZ(0, 0, 2, 1), 90, false},
        {"side on the axis, a whole turn", RectangleXZ(0, 0, 2, 1), 360, false},
        {"corner on the axis", {{0, 0, 0}, {2, 0, 1}, {1, 0, 2}}, 360, false},
        {"side on an axis far out", RectangleXZ(far, 0, far + 2, 1), 360, false, far},
        {"rectangle across an axis far out", RectangleXZ(far - 1, 0, far + 2, 1), 360, true, far},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        traces_.clear();
        auto profile = Profile({c.loop});
        auto solid = std::make_unique<CBRepSimpleSolid>(profile.get(), SAxis(c.axisX, 0, 0, 0, 0, 1, 0, -1, 0), c.angle,
                                                        0, 5, true, true);
        EXPECT_EQ(solid->Refused(), c.refused);
        EXPECT_EQ(traced("CBRepSimpleSolid 5: the profile makes no solid: outer loop crosses the axis of revolution"),
                  c.refused)
            << allTraces();
        if (c.refused) {
            EXPECT_TRUE(solid->PlanarFaces().empty());
            continue;
        }
        if (c.axisX != 0) continue;
        std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
        EXPECT_GT(Volume(*mesh), 0);
        EXPECT_EQ(OpenEdges(*mesh), 0);
    }
}

TEST_F(BRepSolid, CylinderSideHasHorizontalVertexNormalsAwayFromTheAxis) {
    auto solid = Revolve({RectangleXZ(0, 0, 1, 1)}, 360);
    int checked = 0;
    for (const auto& f : solid->PlanarFaces()) {
        auto* side = dynamic_cast<CBRepSimplePolygon*>(f.get());
        ASSERT_NE(side, nullptr);
        bool onMantle = true;
        for (int i = 0; i < side->PointCount(); ++i)
            onMantle &= std::fabs(std::hypot(side->PointAt(i).X(), side->PointAt(i).Y()) - 1) < 1e-6;
        if (!onMantle || normalOf(*side).Length() < 1e-12) continue;
        ++checked;
        for (int i = 0; i < side->PointCount(); ++i) {
            const CBRepPoint& p = side->PointAt(i);
            ASSERT_TRUE(p.HasNormal());
            EXPECT_NEAR(p.NZ(), 0, 1e-9);
            EXPECT_GT(p.NX() * p.X() + p.NY() * p.Y(), 0);
            // The mean of two facet normals points at the corner itself.
            EXPECT_NEAR(p.NX() * p.Y() - p.NY() * p.X(), 0, 1e-6 * std::hypot(p.NX(), p.NY()));
        }
    }
    EXPECT_EQ(checked, 20);
}

TEST_F(BRepSolid, DegenerateSweepsAreRefused) {
    const Loop square = Rectangle(0, 0, 1, 1);
    const Loop twoPoints = {{0.2, 0.2, 0}, {0.4, 0.4, 0}};
    struct Case {
        const char* what;
        std::unique_ptr<CBRepSimpleSolid> solid;
        const char* trace;
    } cases[] = {
        {"zero direction", Extrude({square}, CVec3(0, 0, 0), 2), "the extrusion direction or length is zero"},
        {"zero length", Extrude({square}, CVec3(0, 0, 1), 0), "the extrusion direction or length is zero"},
        {"hole without normal", Extrude({square, twoPoints}, CVec3(0, 0, 1), 1),
         "an inner contour of the profile has no normal"},
        {"profile without normal", Extrude({twoPoints}, CVec3(0, 0, 1), 1),
         "the profile's outer contour has no normal"},
        {"zero axis", Revolve({RectangleXZ(1, 0, 2, 1)}, 90, 5, CVec3(0, 0, 0)),
         "the rotation axis has no direction or the angle is zero"},
        {"zero angle", Revolve({RectangleXZ(1, 0, 2, 1)}, 0),
         "the rotation axis has no direction or the angle is zero"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.solid->Refused()) << c.what;
        EXPECT_TRUE(c.solid->PlanarFaces().empty()) << c.what;
        EXPECT_TRUE(c.solid->NURBSFaces().empty()) << c.what;
        std::unique_ptr<CCSGPolyhedron> mesh(c.solid->CSGPolyhedron());
        EXPECT_TRUE(mesh->Triangles().empty()) << c.what;
        EXPECT_TRUE(traced(std::string("CBRepSimpleSolid 5: ") + c.trace)) << c.what;
    }
}

// Holes must lie inside the outer loop and apart from each other, every wall, between two loops or
// within one, thicker than the precision (0.001, or a millionth of the largest coordinate where
// that is more), and no loop may run round a part of it wider than that the other way, beyond a
// crossing of its own (an extrusion first splits a loop of straight sides at its crossings):
// otherwise the sweep is refused with the loops named. A wall just thick enough, a spike that runs
// straight back along itself, a side that runs on the same way just beside the one before it and a
// loop whose corners touch one of its sides in single points still make closed solids.
TEST_F(BRepSolid, ProfilesWhoseLoopsMakeNoSolidAreRefused) {
    const Loop plate = Rectangle(0, 0, 120, 60);
    const Loop thinArm = {{0, 0, 0}, {60, 0, 0}, {60, 0.0005, 0}, {20, 0.0005, 0}, {20, 30, 0}, {0, 30, 0}};
    const Loop spike = {{0, 0, 0}, {120, 0, 0}, {120, 60, 0}, {60, 60, 0}, {60, 80, 0}, {60, 70, 0}, {0, 70, 0}};
    // A line's end 0.002 short of the next side's start and 0.0004 beside it, as where an arc's
    // computed end misses the line it continues: the two sides run the same way, no wall between.
    const Loop stepBack = {{0, 0, 0}, {100, 0, 0}, {99.998, 0.0004, 0}, {200, 0.0004, 0}, {200, 50, 0}, {0, 50, 0}};
    // A bow tie crossing itself at (35, 13.75), its regions of areas 45 and 125.
    const Loop bowTie = {{20, 10, 0}, {60, 20, 0}, {60, 10, 0}, {20, 16, 0}};
    // A star with a bow tie on one of its tips, whose outer half runs round the other way; upright,
    // 150 off the axis it is revolved about.
    Loop bow = Star(200, 40, 100);
    {
        const CVec3 tip = bow[100], out = tip * 0.01, along(-out.y, out.x, 0);
        Loop tie;
        for (const auto& [t, r] :
             {std::pair{-0.5, 0.0}, {-2.0, 10.0}, {2.0, 20.0}, {-2.0, 20.0}, {2.0, 10.0}, {0.5, 0.0}})
            tie.push_back(tip + along * t + out * r);
        bow.erase(bow.begin() + 100);
        bow.insert(bow.begin() + 100, tie.begin(), tie.end());
        for (CVec3& p : bow) p = CVec3(p.x, 0, p.y + 150);
    }
    // A comb with holes 0.5 wide and 7 high under its gaps; one of them, in the second, reaches
    // to 0.0005 below its gap's floor.
    std::vector<Loop> holes = {Comb(60)}, nearHoles = {Comb(60)};
    for (int k = 0; k < 59; ++k) {
        holes.push_back(Rectangle(2 * k + 1.25, 2, 2 * k + 1.75, 9, false));
        nearHoles.push_back(Rectangle(2 * k + 1.25, 2, 2 * k + 1.75, k == 50 ? 9.9995 : 9, false));
    }
    const Loop touching = {{-100, 248, 0}, {-100, 250, 0}, {-80, 250, 0}, {-80, 190, 0}, {-100, 190, 0},
                           {-100, 192, 0}, {-80, 192, 0},  {-60, 168, 0}, {-60, 268, 0}, {-80, 248, 0}};
    // A plate's outline whose first side runs on past a side that rises later (a corner pushed
    // across the plate): one crossing, both regions running the same way. With a hole the
    // extrusion cannot split it into regions; swept whole, its faces' boundary crosses itself.
    const Loop pushedCorner = {{190, 30, 0}, {120, 30, 0},  {90, 20, 0},    {160, 20, 0},
                               {160, 85, 0}, {-160, 85, 0}, {-160, -95, 0}, {190, -95, 0}};
    Loop raisedCorner = pushedCorner;  // 200 off the axis it is revolved about
    for (CVec3& p : raisedCorner) p.y += 200;
    // A five-pointed star drawn in one stroke: five crossings that make no regions of their own.
    Loop pentagram;
    for (int k = 0; k < 5; ++k)
        pentagram.push_back({50 * std::cos(kPi / 2 + 4 * kPi * k / 5), 50 * std::sin(kPi / 2 + 4 * kPi * k / 5), 0});
    // A foot that dips below the bottom side and comes back up inside it: the bottom then runs on
    // over 30 it has run along already.
    const Loop footBack = {{0, 0, 0}, {60, 0, 0}, {30, -20, 0}, {30, 0, 0}, {150, 0, 0}, {150, 50, 0}, {0, 50, 0}};
    struct Case {
        const char* what;
        std::vector<Loop> loops;
        const char* trace;  // null: built, closed and of this area times the length (0: not checked)
        bool revolve = false;
        double area = 0;
    } cases[] = {
        {"hole across the edge", {plate, Rectangle(110, 20, 125, 40)}, "outer loop and hole 1 meet"},
        {"hole on the edge", {plate, Rectangle(100, 20, 120, 40)}, "outer loop and hole 1 meet"},
        {"hole outside", {plate, Rectangle(130, 20, 140, 40)}, "hole 1 lies outside the outer loop"},
        {"holes crossing", {plate, Rectangle(10, 10, 30, 30), Rectangle(20, 20, 40, 40)}, "hole 1 and hole 2 meet"},
        {"hole in a hole", {plate, Rectangle(10, 10, 50, 50), Rectangle(20, 20, 30, 30)}, "hole 2 lies inside hole 1"},
        {"wall of half the precision",
         {plate, Rectangle(10, 10, 30, 30), Rectangle(30.0005, 10, 50, 30)},
         "hole 1 and hole 2 are 0.0005 apart, not more than 0.001"},
        {"wall to the edge under the precision",
         {plate, Rectangle(10, 0.0009, 30, 30)},
         "outer loop and hole 1 are 0.0009 apart, not more than 0.001"},
        {"arm of the outer loop under the precision", {thinArm}, "outer loop is 0.0005 wide, not more than 0.001"},
        {"slit of a hole", {plate, Rectangle(10, 10, 50, 10.0005)}, "hole 1 is 0.0005 wide, not more than 0.001"},
        {"revolved strip under the precision",
         {RectangleXZ(0, 0, 30, 0.0005)},
         "outer loop is 0.0005 wide, not more than 0.001",
         true},
        // A ring's trapezoid whose chamfers run past each other (each 10 along a ring 16 long):
        // its small triangle beyond the crossing runs round the other way.
        {"revolved loop crossing itself",
         {{{0, 0, 50}, {16, 0, 50}, {6, 0, 40}, {10, 0, 40}}},
         "outer loop crosses itself: a part of it 0.828427 wide runs round the other way",
         true},
        {"wall of half the precision far out",
         {Rectangle(1e5 - 120, 0, 1e5, 60), Rectangle(1e5 - 110, 10, 1e5 - 90, 30),
          Rectangle(1e5 - 89.95, 10, 1e5 - 70, 30)},
         "hole 1 and hole 2 are 0.05 apart, not more than 0.1"},
        {"wall of twice the precision",
         {plate, Rectangle(10, 0.002, 30, 30), Rectangle(30.002, 10, 50, 30)},
         nullptr,
         false,
         120 * 60 - 20 * 29.998 - 19.998 * 20},
        {"spike straight back", {spike}, nullptr, false, 120 * 60 + 60 * 10},
        {"side running on after a small step back",
         {stepBack},
         nullptr,
         false,
         200 * 50 - 100 * 0.0004 - 0.002 * 0.0004 / 2},
        {"corners on a side", {touching}, nullptr, false, 2 * 20 * 2 + (56 + 100) / 2 * 20},
        {"hole crossing itself",
         {plate, bowTie},
         "hole 1 crosses itself: a part of it 2.45704 wide runs round the other way"},
        // Profiles of many sides, most of them across the extents of many others: found sound,
        // or refused for the one place where they are not, far along the loop.
        {"star of 100 teeth", {Star(200, 40, 100)}, nullptr, false, 200 * 2000 * std::sin(2 * kPi / 200)},
        {"revolved star with a bow tie on a tip",
         {bow},
         "outer loop crosses itself: a part of it 1.35407 wide runs round the other way",
         true},
        {"comb of 60 teeth", {Comb(60)}, nullptr, false, 121 * 10 + 60 * 40},
        {"comb with a gap under the precision",
         {Comb(60, 45, 0.0005)},
         "outer loop is 0.0005 wide, not more than 0.001"},
        {"revolved comb with a gap under the precision",
         {Upright(Comb(60, 45, 0.0005, 5))},
         "outer loop is 0.0005 wide, not more than 0.001",
         true},
        {"comb with a hole under each gap", holes, nullptr, false, 121 * 10 + 60 * 40 - 59 * 0.5 * 7},
        {"comb with a hole near a gap's floor", nearHoles,
         "outer loop and hole 51 are 0.0005 apart, not more than 0.001"},
        {"crossing outline with a hole",
         {pushedCorner, Rectangle(0, 0, 20, 20, false)},
         "outer loop crosses itself (its sides 1 and 4)"},
        {"revolved crossing outline", {Upright(raisedCorner)}, "outer loop crosses itself (its sides 1 and 4)", true},
        {"star in one stroke", {pentagram}, "outer loop crosses itself (its sides 1 and 3)"},
        {"bottom run along twice", {footBack}, "outer loop runs twice the same way along 30 of its sides 1 and 4"},
    };
    for (const auto& c : cases) {
        auto solid = c.revolve ? Revolve(c.loops, 360, 5, CVec3(1, 0, 0)) : Extrude(c.loops, CVec3(0, 0, 1), 15);
        if (!c.trace) {
            ASSERT_FALSE(solid->Refused()) << c.what;
            std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
            EXPECT_NEAR(Volume(*mesh), 15 * c.area, 1e-6) << c.what;
            EXPECT_EQ(OpenEdges(*mesh), 0) << c.what;
            continue;
        }
        EXPECT_TRUE(solid->Refused()) << c.what;
        EXPECT_TRUE(solid->PlanarFaces().empty()) << c.what;
        EXPECT_TRUE(traced(std::string("CBRepSimpleSolid 5: the profile makes no solid: ") + c.trace)) << c.what << "\n"
                                                                                                       << allTraces();
    }
}

TEST_F(BRepSolid, SerialNumbersAndIndependentCopies) {
    auto a = Extrude({Rectangle(0, 0, 1, 1)}, CVec3(0, 0, 1), 2);
    auto b = Extrude({Rectangle(0, 0, 1, 1)}, CVec3(0, 0, 1), 2);
    EXPECT_EQ(b->SerialNumber(), a->SerialNumber() + 1);
    std::unique_ptr<BasisPrimitiv> copy(a->clone());
    auto* c = dynamic_cast<CBRepSimpleSolid*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->SerialNumber(), b->SerialNumber() + 1);
    EXPECT_EQ(c->Id(), a->Id());
    a.reset();
    std::unique_ptr<CCSGPolyhedron> mesh(c->CSGPolyhedron());
    EXPECT_NEAR(Volume(*mesh), 2, 1e-12);
    CBRepSimpleSolid assigned;
    EXPECT_TRUE(assigned.NoFeature());
    assigned = *b;
    EXPECT_FALSE(assigned.NoFeature());
    EXPECT_EQ(assigned.PlanarFaces().size(), 10u);
    EXPECT_NE(assigned.PlanarFaces()[0].get(), b->PlanarFaces()[0].get());
}

TEST_F(BRepSolid, JoinedSolidHasTheFacesAndComponentsOfBoth) {
    auto a = Extrude({Rectangle(0, 0, 1, 1)}, CVec3(0, 0, 1), 2);
    auto b = Extrude({Rectangle(3, 0, 4, 1)}, CVec3(0, 0, 1), 1);
    CBRepSimpleSolid joined({a.get(), b.get()}, 1, 9);
    EXPECT_EQ(joined.Id(), 9);
    EXPECT_EQ(joined.CadFlag(), 1);
    EXPECT_FALSE(joined.NoFeature());
    EXPECT_EQ(joined.PlanarFaces().size(), 20u);
    EXPECT_EQ(joined.Components().size(), 2u);
    EXPECT_EQ(joined.Box()->MinX(), 0);
    EXPECT_EQ(joined.Box()->MaxX(), 4);
    EXPECT_EQ(joined.Box()->MaxZ(), 2);
    std::unique_ptr<CCSGPolyhedron> mesh(joined.CSGPolyhedron());
    EXPECT_NEAR(Volume(*mesh), 3, 1e-12);
}

// The cached mesh follows every move of the solid, and equals the mesh made afresh.
TEST_F(BRepSolid, CachedMeshFollowsMoveMirrorAndTransform) {
    struct Case {
        const char* what;
        void (*apply)(CBRepSimpleSolid&);
        double minX, maxX;
    } cases[] = {
        {"move", [](CBRepSimpleSolid& s) { s.Move_ENT(1, 0, 0); }, 1, 2},
        {"mirror", [](CBRepSimpleSolid& s) { s.Mirror_ENT(0, 0, 0, 0, 0, 1); }, -1, 0},
        {"transform",
         [](CBRepSimpleSolid& s) {
             const double shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
             s.Transform(CMat4(shift));
         },
         5, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto solid = Extrude({Rectangle(0, 0, 1, 1)}, CVec3(0, 0, 1), 2);
        ASSERT_NE(solid->EnsurePolyhedron(), nullptr);
        c.apply(*solid);
        const CCSGPolyhedron* cached = solid->Polyhedron();
        ASSERT_NE(cached, nullptr);
        std::unique_ptr<CCSGPolyhedron> fresh(solid->CSGPolyhedron());
        EXPECT_NEAR(boundOf(*cached).MinX(), c.minX, 1e-6);
        EXPECT_NEAR(boundOf(*cached).MaxX(), c.maxX, 1e-6);
        EXPECT_NEAR(boundOf(*fresh).MinX(), c.minX, 1e-6);
        EXPECT_NEAR(Volume(*cached), 2, 1e-6);
        EXPECT_EQ(solid->Box()->MinX(), 0);  // faces and box stay local
    }
}

// The writers' mesh of a B-rep solid holds the cached mesh's corners in its order, whether the
// cached mesh is there or not; a run does not make the cached mesh, an aborted one releases it.
TEST_F(BRepSolid, WriterMeshIsTheCachedMeshWithoutCachingIt) {
    auto engine = std::make_unique<CMRISO13584>();  // the run
    struct Case {
        const char* what;
        std::unique_ptr<CBRepSimpleSolid> solid;
    } cases[] = {
        {"extrusion with a hole", Extrude({Rectangle(0, 0, 4, 4), Rectangle(1, 1, 2, 2)}, CVec3(0, 0, 1), 2)},
        {"revolution", Revolve({RectangleXZ(1, 0, 2, 1)}, 90)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBRepSimpleSolid& solid = *c.solid;
        const double shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0.25, 0, 1};
        solid.Transform(CMat4(shift));
        engine->CSGValid(true);
        solid.EvaluateCSG();
        EXPECT_TRUE(engine->CSGValid());
        EXPECT_EQ(solid.Polyhedron(), nullptr);
        const CompactMesh made = solid.WriterMesh();
        EXPECT_EQ(solid.Polyhedron(), nullptr);
        const CCSGPolyhedron* cached = solid.EnsurePolyhedron();
        ASSERT_NE(cached, nullptr);
        const CompactMesh ofCached = solid.WriterMesh();
        ASSERT_EQ(made.Size(), cached->Triangles().size());
        ASSERT_EQ(ofCached.Size(), made.Size());
        for (std::size_t i = 0; i < made.Size(); ++i)
            for (int k = 0; k < 3; ++k) {
                const CVec3 corner(cached->Triangles()[i].Vertex(k));
                ASSERT_TRUE(made.At(i)[k] == corner && ofCached.At(i)[k] == corner) << i << " " << k;
            }
        EXPECT_LT(made.PointCount(), 3 * made.Size());  // the corners share points
        engine->CSGAborted(true);
        solid.EvaluateCSG();
        EXPECT_FALSE(engine->CSGValid());
        EXPECT_EQ(solid.Polyhedron(), nullptr);
        engine->CSGAborted(false);
    }
}

}  // namespace brep_solid_test
