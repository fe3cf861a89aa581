#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <sstream>

#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepSimpleSolid.h"
#include "CCSGPolyhedron.h"
#include "CSG_Tree.h"
#include "CSldInf.h"
#include "CStyleSurface.h"
#include "Contur.h"
#include "ObjectGroup.h"
#include "Primitives.h"
#include "Surface.h"
#include "TDB.h"
#include "kernel_fixture.h"

namespace {

class SolidOps : public KernelTest {
protected:
    // A planar surface in the construction database over the closed polygon of the corners.
    int surface(const std::vector<CVec3>& corners, const std::vector<std::vector<CVec3>>& holes = {}) {
        auto contour = [&](const std::vector<CVec3>& c) {
            std::vector<int> lines;
            for (size_t i = 0; i < c.size(); ++i) lines.push_back(line(c[i], c[(i + 1) % c.size()]));
            return entity<BasisPrimitiv>(engine_->CTR_GEN(static_cast<int>(lines.size()), lines.data(), 0, true));
        };
        BasisPrimitiv* outer = contour(corners);
        std::vector<BasisPrimitiv*> inner;
        for (const auto& h : holes) inner.push_back(contour(h));
        const int id = part().takeEntityId();
        part().m_tdb->addEntity(std::make_unique<Surface>(outer, inner, 0, id, 0));
        return id;
    }
    int unitSquare() { return surface({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}); }
    // A rectangle x 1..2, z 0..1 in the x-z plane and the z axis.
    int ringProfile() { return surface({{1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}}); }
    int zAxis() { return engine_->A1P_GEN(point(0, 0, 0), engine_->DIR_COMPONENT(0, 0, 1, 0), 0); }
    CBRepSimpleSolid* solid(int id, bool cad = false) {
        return dynamic_cast<CBRepSimpleSolid*>((cad ? part().m_cad : part().m_tdb)->findEntity(id));
    }
};

TEST_F(SolidOps, DistanceOfTwoPoints) {
    const int a = point(0, 0, 0);
    const int b = point(3, 4, 0);
    const int c = point(1, 1, 1, 1);  // in the CAD database: not a source
    const int d = engine_->DIR_COMPONENT(1, 0, 0, 0);
    const int next = nextId();
    EXPECT_DOUBLE_EQ(engine_->DISTANCE_2_PNT(a, b), 5.0);
    EXPECT_TRUE(traced("DISTANCE_2_PNT: distance between " + std::to_string(a) + " <Point> and " + std::to_string(b) +
                       " <Point> is 5"));
    struct Case {
        int first, second, offending;
    } cases[] = {{a, c, c}, {d, b, d}, {999, a, 999}, {a, a, 0}};
    for (const auto& k : cases) {
        traces_.clear();
        const double r = engine_->DISTANCE_2_PNT(k.first, k.second);
        EXPECT_EQ(r, 0.0);
        if (k.offending) {
            EXPECT_TRUE(
                traced("DISTANCE_2_PNT: entity " + std::to_string(k.offending) + " not found in TDB or is no point"))
                << allTraces();
        }
    }
    EXPECT_EQ(nextId(), next);  // creates nothing
}

TEST_F(SolidOps, ExtrusionOfASurface) {
    const int s = unitSquare();
    const int d = engine_->DIR_COMPONENT(0, 0, 5, 0);
    for (int cad : {0, 1}) {
        const int expected = nextId();
        const int id = engine_->SLD_EXTRUSION(s, d, 2, cad);
        ASSERT_EQ(id, expected);
        EXPECT_EQ(nextId(), expected + 1);
        CBRepSimpleSolid* e = solid(id, cad != 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->CadFlag(), cad);
        EXPECT_EQ(e->Style(), part().m_surfaceStyle);
        EXPECT_EQ(e->PlanarFaces().size(), 10u);
        EXPECT_EQ(e->Box()->MaxZ(), 2);
        EXPECT_TRUE(traced("SLD_EXTRUSION: new ExtrusionSolid " + std::to_string(id) + " width depth 2 from " +
                           std::to_string(s) + " <Surface> and " + std::to_string(d) + " <Direction> created"));
    }
}

TEST_F(SolidOps, SweepSourcesAreChecked) {
    const int s = unitSquare();
    const int d = engine_->DIR_COMPONENT(0, 0, 1, 0);
    const int zero = engine_->DIR_COMPONENT(0, 0, 0, 0);
    const int axis = zAxis();
    char text[] = "M10";
    struct Case {
        std::function<int()> call;
        std::string trace;
    } cases[] = {
        {[&] { return engine_->SLD_EXTRUSION(999, d, 1, 0); }, "SLD_EXTRUSION: surface 999 not found in TDB"},
        {[&] { return engine_->SLD_EXTRUSION(d, d, 1, 0); },
         "SLD_EXTRUSION: entity " + std::to_string(d) + " is no surface"},
        {[&] { return engine_->SLD_EXTRUSION(s, 999, 1, 0); }, "SLD_EXTRUSION: direction 999 not found in TDB"},
        {[&] { return engine_->SLD_EXTRUSION(s, s, 1, 0); },
         "SLD_EXTRUSION: entity " + std::to_string(s) + " is no direction"},
        {[&] { return engine_->SLD_EXTRUSION(s, zero, 1, 0); }, "SLD_EXTRUSION: unable to create new extrusion solid"},
        {[&] { return engine_->SLD_EXTRUSION(s, d, 0, 0); }, "SLD_EXTRUSION: unable to create new extrusion solid"},
        {[&] { return engine_->SLD_REVOLUTION(999, 90, axis, 0); }, "SLD_REVOLUTION: surface 999 not found in TDB"},
        {[&] { return engine_->SLD_REVOLUTION(d, 90, axis, 0); },
         "SLD_REVOLUTION: entity " + std::to_string(d) + " is not surface"},
        {[&] { return engine_->SLD_REVOLUTION(s, 90, 999, 0); }, "SLD_REVOLUTION: single axis 999 not found in TDB"},
        {[&] { return engine_->SLD_REVOLUTION(s, 90, d, 0); },
         "SLD_REVOLUTION: entity " + std::to_string(d) + " is no single axis"},
        {[&] { return engine_->SLD_REVOLUTION(s, 0, axis, 0); },
         "SLD_REVOLUTION: unable to create new extrusion solid"},
        {[&] { return engine_->SLD_THREAD(d, 360, axis, 3, text, 0); },
         "SLD_THREAD: entity " + std::to_string(d) + " is not surface"},
        {[&] { return engine_->SLD_THREAD(s, 360, 999, 3, text, 0); }, "SLD_THREAD: single axis 999 not found in TDB"},
    };
    for (const auto& c : cases) {
        traces_.clear();
        const int next = nextId();
        EXPECT_EQ(c.call(), 0) << c.trace;
        EXPECT_TRUE(traced(c.trace)) << allTraces();
        EXPECT_EQ(nextId(), next) << c.trace;  // no id used
    }
}

// A profile across the axis is refused by the solid, naming its loop; the same profile with a side
// on the axis, or a corner on it, is a revolution.
TEST_F(SolidOps, RevolutionOfAProfileAcrossItsAxisIsRefused) {
    const int axis = zAxis();
    struct Case {
        std::vector<CVec3> corners;
        bool refused;
    } cases[] = {
        {{{-1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {-1, 0, 1}}, true},
        {{{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}}, false},
        {{{0, 0, 0}, {2, 0, 1}, {1, 0, 2}}, false},
    };
    for (const auto& c : cases) {
        const int s = surface(c.corners);
        traces_.clear();
        const int next = nextId();
        const int id = engine_->SLD_REVOLUTION(s, 360, axis, 0);
        EXPECT_EQ(id == 0, c.refused) << allTraces();
        EXPECT_EQ(traced("CBRepSimpleSolid " + std::to_string(next) +
                         ": the profile makes no solid: outer loop crosses the axis of revolution"),
                  c.refused)
            << allTraces();
        EXPECT_EQ(traced("SLD_REVOLUTION: unable to create new extrusion solid"), c.refused);
    }
}

TEST_F(SolidOps, RevolutionAngleWarningAndThreadProperty) {
    const int s = ringProfile();
    const int axis = zAxis();
    struct Case {
        double angle;
        bool warned;
    } cases[] = {{400, true}, {-360, false}, {360, false}, {-400, true}};
    for (const auto& c : cases) {
        traces_.clear();
        const int id = engine_->SLD_REVOLUTION(s, c.angle, axis, 0);
        ASSERT_NE(id, 0) << c.angle;
        std::ostringstream warning;
        warning << "SLD_REVOLUTION: angle " << c.angle << " greater than 360 degrees";
        EXPECT_EQ(traced(warning.str()), c.warned) << c.angle;
        std::ostringstream info;
        info << "SLD_REVOLUTION: new Revolution Solid " << id << " from " << s << " <Surface> with angle " << c.angle
             << " around " << axis << " <SingleAxis> created";
        EXPECT_TRUE(traced(info.str())) << allTraces();
        EXPECT_EQ(solid(id)->Property(), nullptr);
    }
    // The thread's name is the first characters of an unterminated text.
    char text[] = {'M', '1', '0', 'x', 'y'};
    const int id = engine_->SLD_THREAD(s, 360, axis, 3, text, 1);
    ASSERT_NE(id, 0);
    const CBRepSimpleSolid* t = solid(id, true);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->Property(), nullptr);
    EXPECT_EQ(t->Property()->Name(), "M10");
    EXPECT_TRUE(traced("SLD_THREAD: new Revolution Solid " + std::to_string(id) + " from " + std::to_string(s) +
                       " <Surface> with angle 360 around " + std::to_string(axis) + " <SingleAxis> created"));
}

void expectColumn(const BasisPrimitiv& e, int column, const CVec3& v) {
    const double* m = e.PlacementArray();
    EXPECT_NEAR(m[4 * column], v.x, 1e-6) << column;
    EXPECT_NEAR(m[4 * column + 1], v.y, 1e-6) << column;
    EXPECT_NEAR(m[4 * column + 2], v.z, 1e-6) << column;
}

TEST_F(SolidOps, PrimitivePlacements) {
    part().m_fillAreaStyle = 7;
    // Block on the axes (2, 0, 0), (0, 1, 0), (0, 0, 1) at (1, 2, 3), edge lengths 4, 5, 6.
    const int sys = part().takeEntityId();
    part().m_tdb->addEntity(std::make_unique<System>(1, 2, 3, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, sys, 0));
    const int block = engine_->BLK_GEN(4, 5, 6, sys, 1);
    ASSERT_NE(block, 0);
    const BasisPrimitiv& b = *part().m_cad->findEntity(block);
    EXPECT_EQ(b.Type(), TYPE_BLOCK);
    EXPECT_EQ(b.StyleNumber(), 7);
    expectColumn(b, 0, {4, 0, 0});
    expectColumn(b, 1, {0, 5, 0});
    expectColumn(b, 2, {0, 0, 6});
    expectColumn(b, 3, {1, 2, 3});
    EXPECT_TRUE(traced("BLK_GEN: new Block " + std::to_string(block) + " of width 4, height 5 and depth 6 created"));

    // Cylinder on the direction (0, 0, 5).
    const int up = engine_->A1P_GEN(point(0, 0, 0), engine_->DIR_COMPONENT(0, 0, 5, 0), 0);
    const int cylinder = engine_->CYL_GEN(1, 3, up, 0);
    ASSERT_NE(cylinder, 0);
    const BasisPrimitiv& c = *part().m_tdb->findEntity(cylinder);
    EXPECT_EQ(c.Type(), TYPE_CYLINDER);
    const double r = 1 / std::sqrt(2.0);
    expectColumn(c, 0, {r, -r, 0});
    expectColumn(c, 1, {r, r, 0});
    expectColumn(c, 2, {0, 0, 1});
    EXPECT_TRUE(traced("CYL_GEN: new Cylinder " + std::to_string(cylinder) + " with height 3, radius 1 and axis " +
                       std::to_string(up) + " created"));

    const int cone = engine_->CON_GEN(45, 10, 2, up, 0);
    ASSERT_NE(cone, 0);
    const auto* conus = entity<Conus>(cone);
    ASSERT_NE(conus, nullptr);
    EXPECT_NEAR(conus->BaseRadius(), 11.9999967, 1e-7);

    const int sphere = engine_->SPH_GEN(2, point(1, 2, 3), 0);
    ASSERT_NE(sphere, 0);
    const Bound placed = entity<SolidObject>(sphere)->TransformedBound();
    EXPECT_NEAR(placed.MinX(), -1, 1e-6);
    EXPECT_NEAR(placed.MinY(), 0, 1e-6);
    EXPECT_NEAR(placed.MaxZ(), 5, 1e-6);
    EXPECT_TRUE(traced("SPH_GEN: new Sphere " + std::to_string(sphere) + " at <1 , 2 , 3> with radius 2 created"));
}

TEST_F(SolidOps, PrimitiveSourcesAndConeAngles) {
    const int p = point(0, 0, 0);
    const int d = engine_->DIR_COMPONENT(0, 0, 1, 0);
    const int axis = engine_->A1P_GEN(p, d, 0);
    struct Case {
        std::function<int()> call;
        std::string trace;  // empty: nothing may be traced
    } cases[] = {
        {[&] { return engine_->SPH_GEN(1, 999, 0); }, "SPH_GEN: point 999 not found in TDB"},
        {[&] { return engine_->SPH_GEN(1, d, 0); }, "SPH_GEN: entity " + std::to_string(d) + " is no point"},
        {[&] { return engine_->CYL_GEN(1, 1, 999, 0); }, "CYL_GEN: single axis 999 not found in TDB"},
        {[&] { return engine_->CYL_GEN(1, 1, p, 0); }, "CYL_GEN: entity " + std::to_string(p) + " is no single axis"},
        {[&] { return engine_->CON_GEN(30, 1, 1, 999, 0); }, "CON_GEN: single axis 999 not found in TDB"},
        {[&] { return engine_->CON_GEN(30, 1, 1, d, 0); },
         "CON_GEN: entity " + std::to_string(d) + " is no single axis"},
        {[&] { return engine_->BLK_GEN(1, 1, 1, 999, 0); }, "BLK_GEN: system 999 not found in TDB"},
        {[&] { return engine_->BLK_GEN(1, 1, 1, axis, 0); },
         "BLK_GEN: system " + std::to_string(axis) + " not found in TDB"},
        {[&] { return engine_->CON_GEN(-1, 1, 1, 999, 0); }, ""},
        {[&] { return engine_->CON_GEN(91, 1, 1, axis, 0); }, ""},
    };
    for (const auto& c : cases) {
        traces_.clear();
        const int next = nextId();
        EXPECT_EQ(c.call(), 0) << c.trace;
        if (c.trace.empty())
            EXPECT_TRUE(traces_.empty()) << allTraces();
        else
            EXPECT_TRUE(traced(c.trace)) << allTraces();
        EXPECT_EQ(nextId(), next);
    }
    EXPECT_NE(engine_->CON_GEN(0, 1, 1, axis, 0), 0);
    EXPECT_NE(engine_->CON_GEN(90, 1, 1, axis, 0), 0);
}

// The feature profile (its contour's x extent) goes along when the solid is moved or mirrored.
TEST_F(SolidOps, FeatureProfileFollowsTheSolid) {
    const int s = unitSquare();
    const int d = engine_->DIR_COMPONENT(0, 0, 1, 0);
    auto extent = [](const CBRepSimpleSolid& solid) {
        const Contur* c = solid.Extrusion()->OuterContour();
        double lo = DBL_MAX, hi = -DBL_MAX;
        for (int i = 0; i < c->SegmentCount(); ++i) {
            lo = std::min({lo, c->SegmentAt(i)->BeginX(), c->SegmentAt(i)->EndX()});
            hi = std::max({hi, c->SegmentAt(i)->BeginX(), c->SegmentAt(i)->EndX()});
        }
        return std::make_pair(lo, hi);
    };
    CBRepSimpleSolid* moved = solid(engine_->SLD_EXTRUSION(s, d, 2, 0));
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(moved->Extrusion(), nullptr);
    moved->Move_ENT(1, 0, 0);
    EXPECT_NEAR(extent(*moved).first, 1, 1e-6);
    EXPECT_NEAR(extent(*moved).second, 2, 1e-6);
    CBRepSimpleSolid* mirrored = solid(engine_->SLD_EXTRUSION(s, d, 2, 0));
    mirrored->Mirror_ENT(0, 0, 0, 0, 0, 1);
    EXPECT_NEAR(extent(*mirrored).first, -1, 1e-5);
    EXPECT_NEAR(extent(*mirrored).second, 0, 1e-5);
    EXPECT_NEAR(mirrored->TransformedBound().MinX(), -1, 1e-5);  // the solid went the same way
}

TEST_F(SolidOps, NurbsFacesOfSweeps) {
    // The square's extrusion: two end faces and one side per edge curve.
    const int up = engine_->DIR_COMPONENT(0, 0, 5, 0);
    const CBRepSimpleSolid* box = solid(engine_->SLD_EXTRUSION(unitSquare(), up, 2, 0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->NURBSFaces().size(), 6u);
    // A ring profile turned about the z axis, in either sense: the flat faces of the two horizontal
    // edges point down (z = 0) and up (z = 1), out of the ring.
    const int axis = zAxis();
    for (bool reversed : {false, true}) {
        std::vector<CVec3> corners = {{1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}};
        if (reversed) std::reverse(corners.begin(), corners.end());
        const CBRepSimpleSolid* ring = solid(engine_->SLD_REVOLUTION(surface(corners), 90, axis, 0));
        ASSERT_NE(ring, nullptr);
        ASSERT_EQ(ring->NURBSFaces().size(), 2u + 4u);
        int flat = 0;
        for (size_t i = 2; i < ring->NURBSFaces().size(); ++i) {
            CBRepNURBSSurface side = dynamic_cast<const CBRepNURBSTrimmedSurface&>(*ring->NURBSFaces()[i]).Surface();
            if (!side.IsFlat()) continue;
            ++flat;
            CBRepPoint at, normal;
            ASSERT_TRUE(side.GetPlane(at, normal));
            EXPECT_NEAR(normal.Z(), at.Z() < 0.5 ? -1 : 1, 1e-9) << reversed << " z " << at.Z();
        }
        EXPECT_EQ(flat, 2);
    }
}

// The revolved sides end where the profile turned by the exact angle lies (where the end face is);
// a full turn either way ends on the very points it starts from, so that its seam closes, at any
// distance from the axis and for a profile that touches the axis (whose edge on the axis makes no
// side).
TEST_F(SolidOps, RevolvedSidesEndOnTheTurnedProfile) {
    const int axis = zAxis();
    for (double x0 : {0.0, 1.0, 250.0})
        for (double angle : {360.0, -360.0, 270.0, -270.0, 45.0}) {
            SCOPED_TRACE(testing::Message() << angle << " degrees from x = " << x0);
            const CBRepSimpleSolid* turned = solid(engine_->SLD_REVOLUTION(
                surface({{x0, 0, 0}, {x0 + 2, 0, 0}, {x0 + 2, 0, 1}, {x0, 0, 1}}), angle, axis, 0));
            ASSERT_NE(turned, nullptr);
            const double a = angle * 3.141592653589793 / 180;
            int sides = 0;
            for (const auto& face : turned->NURBSFaces()) {
                const CBRepNURBSSurface& s = dynamic_cast<const CBRepNURBSTrimmedSurface&>(*face).Surface();
                if (s.UDegree() != 2) continue;
                ++sides;
                const int last = s.UControlCount() - 1;
                for (int j = 0; j < s.VControlCount(); ++j) {
                    const CBRepPoint p = s.ControlPoint(0, j), q = s.ControlPoint(last, j);
                    const CBRepPoint end(p.X() * std::cos(a) - p.Y() * std::sin(a),
                                         p.X() * std::sin(a) + p.Y() * std::cos(a), p.Z());
                    if (std::fabs(angle) == 360)
                        EXPECT_EQ((q - p).Length(), 0) << j;
                    else
                        EXPECT_NEAR((q - end).Length(), 0, 1e-6 * (x0 + 2)) << j;
                }
            }
            EXPECT_EQ(sides, x0 == 0 ? 3 : 4);
        }
}

// A profile with a side on an axis away from the origin: the axis keeps its point (the profile's corner) in double
// precision, the profile's curves their control points in single precision, so at x = 154.999 the
// side lies some 7e-6 beside the axis. It is on the axis all the same and makes no side face (a
// cylinder of that radius, written to STEP, is a face whose loop does not close).
TEST_F(SolidOps, ProfileSideOnAnAxisFarOutMakesNoFace) {
    for (double x0 : {154.999, 0.001, 1000.001, -154.999}) {
        SCOPED_TRACE(testing::Message() << "axis at x = " << x0);
        const int axis = engine_->A1P_GEN(point(x0, -80, 80), engine_->DIR_COMPONENT(0, -1, 0, 0), 0);
        const CBRepSimpleSolid* stem = solid(engine_->SLD_REVOLUTION(
            surface({{x0, -80, 80}, {x0, -92, 80}, {x0, -92, 75}, {x0, -80, 75}}), 360, axis, 0));
        ASSERT_NE(stem, nullptr) << allTraces();
        int sides = 0;
        for (const auto& face : stem->NURBSFaces())
            sides += dynamic_cast<const CBRepNURBSTrimmedSurface&>(*face).Surface().UDegree() == 2;
        EXPECT_EQ(sides, 3);  // the two ends and the mantle
    }
    // A side truly beside the axis, by a thousandth, still turns into a face of its own.
    const int axis = engine_->A1P_GEN(point(154.999, -80, 80.001), engine_->DIR_COMPONENT(0, -1, 0, 0), 0);
    const CBRepSimpleSolid* tube = solid(engine_->SLD_REVOLUTION(
        surface({{154.999, -80, 80}, {154.999, -92, 80}, {154.999, -92, 75}, {154.999, -80, 75}}), 360, axis, 0));
    ASSERT_NE(tube, nullptr) << allTraces();
    EXPECT_EQ(tube->NURBSFaces().size(), 4u);
}

// A solid read from STEP is not in the databases; the part's bound takes it in all the same.
TEST_F(SolidOps, PartBoundEnclosesTheImportedSolid) {
    const int d = engine_->DIR_COMPONENT(0, 0, 1, 0);
    auto imported = std::make_unique<CBRepSimpleSolid>();
    for (const auto& face : solid(engine_->SLD_EXTRUSION(unitSquare(), d, 7, 0))->PlanarFaces())
        imported->AddSurface(face->Clone());
    engine_->CLEAR_TDB();
    part().m_importedSolid = std::move(imported);
    part().updateBound();
    EXPECT_EQ(part().m_bound->MinX(), 0);
    EXPECT_EQ(part().m_bound->MaxY(), 1);
    EXPECT_EQ(part().m_bound->MaxZ(), 7);
}

// A profile whose loop crosses itself (a bow tie (0, 0), (4, 4), (4, 0), (0, 2) crossing at
// (4/3, 4/3)) encloses two triangles, of area 4 (8/3 - 0) / 2 = 16/3 at x = 4 and 2 (4/3) / 2 = 4/3
// at x = 0, that it runs round in opposite senses: the extrusion by 3 holds both, outward (its
// mesh's signed volume 20), with two end faces and three sides for each.
TEST_F(SolidOps, CrossedLoopExtrudesEveryRegionOutward) {
    const int s = surface({{0, 0, 0}, {4, 4, 0}, {4, 0, 0}, {0, 2, 0}});
    CBRepSimpleSolid* bowTie = solid(engine_->SLD_EXTRUSION(s, engine_->DIR_COMPONENT(0, 0, 1, 0), 3, 0));
    ASSERT_NE(bowTie, nullptr) << allTraces();
    std::unique_ptr<CCSGPolyhedron> mesh(bowTie->CSGPolyhedron());
    double volume = 0;
    for (const CCSGTriangle& t : mesh->Triangles())
        volume += CVec3(t.Vertex(0)) * (CVec3(t.Vertex(1)) ^ CVec3(t.Vertex(2))) / 6;
    EXPECT_NEAR(volume, 20, 1e-9);
    EXPECT_EQ(bowTie->NURBSFaces().size(), 10u);
    ASSERT_NE(bowTie->Extrusion(), nullptr);
}

// The same bow tie with its corner (4, 4) rounded by a fillet of radius 0.5 has an arc among its
// sides, and the regions are not split: its loop crosses itself, and the extrusion is refused with
// a message rather than built with one region inside out. Rounding the corner (0, 2) of the
// simple quadrilateral (0, 0), (4, 0), (4, 4), (0, 2) still builds.
TEST_F(SolidOps, CrossedLoopWithAnArcIsRefused) {
    auto filleted = [&](const std::vector<CVec3>& c, size_t corner) {
        std::vector<int> lines;
        for (size_t i = 0; i < c.size(); ++i) lines.push_back(line(c[i], c[(i + 1) % c.size()]));
        const size_t before = (corner + c.size() - 1) % c.size();
        const int arc = engine_->ARC_FILLET_2_ENT(lines[before], lines[corner], 0.5, 0);
        lines.insert(lines.begin() + static_cast<long>(corner), arc);
        BasisPrimitiv* contour =
            entity<BasisPrimitiv>(engine_->CTR_GEN(static_cast<int>(lines.size()), lines.data(), 0, true));
        const int id = part().takeEntityId();
        part().m_tdb->addEntity(std::make_unique<Surface>(contour, std::vector<BasisPrimitiv*>{}, 0, id, 0));
        return id;
    };
    const int up = engine_->DIR_COMPONENT(0, 0, 1, 0);
    const int bowTie = filleted({{0, 0, 0}, {4, 4, 0}, {4, 0, 0}, {0, 2, 0}}, 1);
    const int refused = nextId();
    EXPECT_EQ(engine_->SLD_EXTRUSION(bowTie, up, 3, 0), 0) << allTraces();
    EXPECT_TRUE(traced("CBRepSimpleSolid " + std::to_string(refused) +
                       ": the profile makes no solid: outer loop crosses itself: a part of it 0.496001 wide runs round "
                       "the other way"))
        << allTraces();
    const int simple = filleted({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 2, 0}}, 3);
    CBRepSimpleSolid* sound = solid(engine_->SLD_EXTRUSION(simple, up, 3, 0));
    ASSERT_NE(sound, nullptr) << allTraces();
    std::unique_ptr<CCSGPolyhedron> mesh(sound->CSGPolyhedron());
    double volume = 0;
    for (const CCSGTriangle& t : mesh->Triangles())
        volume += CVec3(t.Vertex(0)) * (CVec3(t.Vertex(1)) ^ CVec3(t.Vertex(2))) / 6;
    EXPECT_GT(volume, 0);
    EXPECT_LT(volume, 3 * 12);
}

// A mirrored copy of a profile's group of lines extrudes as the profile does: the square x 0..2,
// z 1..3 in the plane y = 5 and its copy mirrored about the line along x through (0, 5, 0)
// (z 1..3 to -3..-1), each extruded 2 along -y, are both outward blocks of volume 8.
TEST_F(SolidOps, MirroredProfileGroupExtrudesOutward) {
    const int corners[] = {point(0, 5, 1), point(2, 5, 1), point(2, 5, 3), point(0, 5, 3)};
    const int group = engine_->CREATE_GROUP();
    for (int i = 0; i < 4; ++i) engine_->LIN_2_PNT(corners[i], corners[(i + 1) % 4], 0);
    engine_->CLOSE_GROUP();
    const int copy = engine_->DUP_MIRROR_ENT(group, line({0, 5, 0}, {1, 5, 0}), 0);
    ASSERT_NE(copy, 0);
    for (int g : {group, copy}) {
        int loop = engine_->CTR_GEN(1, &g, 0, true);
        const int profile = engine_->APS_GEN(loop, 0, nullptr, 0);
        CBRepSimpleSolid* block = solid(engine_->SLD_EXTRUSION(profile, engine_->DIR_COMPONENT(0, -1, 0, 0), 2, 0));
        ASSERT_NE(block, nullptr) << allTraces();
        std::unique_ptr<CCSGPolyhedron> mesh(block->CSGPolyhedron());
        double volume = 0;
        for (const CCSGTriangle& t : mesh->Triangles())
            volume += CVec3(t.Vertex(0)) * (CVec3(t.Vertex(1)) ^ CVec3(t.Vertex(2))) / 6;
        EXPECT_NEAR(volume, 8, 1e-9) << (g == group ? "profile" : "mirrored copy") << mesh->Triangles().size()
                                     << allTraces();
        const Bound box = EntityBound(*block);
        EXPECT_NEAR(box.MinZ(), g == group ? 1 : -3, 1e-6);
    }
}

// A moved, turned or mirrored copy of a surface sweeps from where it is drawn (its placement),
// outward. The square x 0..2, z 1..3 in the plane y = 5 extruded 2 along -y is a block of volume 8;
// mirrored about the line along x through (0, 5, 0) it lies at z -3..-1, shifted by (10, 0, 0) at
// x 10..12, turned a quarter about y through (0, 5, 0) (x' = z, z' = -x) at x 1..3, z -2..0, and
// shifted, then turned at x 1..3, z -12..-10. The ring x 1..2, z 0..1 in the plane y = 0 shifted
// up by 5 turns about z into the ring of volume pi (2² - 1²) 1 = 3 pi at z 5..6 (its mesh of flat
// sides up to 2 % less).
TEST_F(SolidOps, TransformedSurfaceCopySweepsWhereItLies) {
    const CVec3 square[] = {{0, 5, 1}, {2, 5, 1}, {2, 5, 3}, {0, 5, 3}};
    auto extruded = [&](int s) { return engine_->SLD_EXTRUSION(s, engine_->DIR_COMPONENT(0, -1, 0, 0), 2, 0); };
    struct Case {
        const char* name;
        std::function<int()> build;
        double volume, tolerance;  // relative
        Bound box;
    } cases[] = {
        {"mirrored",
         [&] {
             return extruded(engine_->DUP_MIRROR_ENT(surface({std::begin(square), std::end(square)}),
                                                     line({0, 5, 0}, {1, 5, 0}), 0));
         },
         8, 1e-9, Bound(0, 3, -3, 2, 5, -1)},
        {"shifted",
         [&] {
             return extruded(
                 engine_->DUP_SHIFT_DISPLACEMENT_ENT(surface({std::begin(square), std::end(square)}), 10, 0, 0, 0));
         },
         8, 1e-9, Bound(10, 3, 1, 12, 5, 3)},
        {"turned",
         [&] {
             return extruded(
                 engine_->DUP_ROTATE_ENT(surface({std::begin(square), std::end(square)}), point(0, 5, 0), 0, 0, 90, 0));
         },
         8, 1e-9, Bound(1, 3, -2, 3, 5, 0)},
        {"shifted, then turned",
         [&] {
             const int copy =
                 engine_->DUP_SHIFT_DISPLACEMENT_ENT(surface({std::begin(square), std::end(square)}), 10, 0, 0, 0);
             engine_->ROTATE_ENT(copy, point(0, 5, 0), 0, 0, 90);
             return extruded(copy);
         },
         8, 1e-9, Bound(1, 3, -12, 3, 5, -10)},
        {"shifted ring revolved",
         [&] {
             return engine_->SLD_REVOLUTION(engine_->DUP_SHIFT_DISPLACEMENT_ENT(ringProfile(), 0, 0, 5, 0), 360,
                                            zAxis(), 0);
         },
         3 * M_PI, 0.02, Bound(-2, -2, 5, 2, 2, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_->CLEAR_TDB();
        CBRepSimpleSolid* swept = solid(c.build());
        ASSERT_NE(swept, nullptr) << allTraces();
        std::unique_ptr<CCSGPolyhedron> mesh(swept->CSGPolyhedron());
        double volume = 0;
        for (const CCSGTriangle& t : mesh->Triangles())
            volume += CVec3(t.Vertex(0)) * (CVec3(t.Vertex(1)) ^ CVec3(t.Vertex(2))) / 6;
        EXPECT_NEAR(volume, c.volume, c.tolerance * c.volume);
        const Bound b = EntityBound(*swept);
        EXPECT_NEAR(b.MinX(), c.box.MinX(), 1e-6);
        EXPECT_NEAR(b.MinY(), c.box.MinY(), 1e-6);
        EXPECT_NEAR(b.MinZ(), c.box.MinZ(), 1e-6);
        EXPECT_NEAR(b.MaxX(), c.box.MaxX(), 1e-6);
        EXPECT_NEAR(b.MaxY(), c.box.MaxY(), 1e-6);
        EXPECT_NEAR(b.MaxZ(), c.box.MaxZ(), 1e-6);
    }
}

// The box of a turned solid is where the solid lies after the turn, not also where it lay before:
// the unit square's block 2 high (0..1, 0..1, 0..2), turned a quarter about x through (5, 0, 0)
// (y' = -z, z' = y) and a half turn about z through (3, 0, 0) (x' = 6 - x, y' = -y).
TEST_F(SolidOps, BoundOfATurnedSolidIsWhereItLies) {
    struct Case {
        const char* name;
        CVec3 pivot, angles;  // about z, x, y
        Bound box;
    } cases[] = {
        {"quarter about x", {5, 0, 0}, {0, 90, 0}, Bound(0, -2, 0, 1, 0, 1)},
        {"half about z", {3, 0, 0}, {180, 0, 0}, Bound(5, -1, 0, 6, 0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_->CLEAR_TDB();
        const int id = engine_->SLD_EXTRUSION(unitSquare(), engine_->DIR_COMPONENT(0, 0, 1, 0), 2, 0);
        ASSERT_NE(solid(id), nullptr);
        // The box asked for before the turn is not the one kept after it.
        const Bound before = EntityBound(*solid(id));
        EXPECT_NEAR(before.MaxZ(), 2, 1e-5);
        engine_->ROTATE_ENT(id, point(c.pivot.x, c.pivot.y, c.pivot.z), c.angles.x, c.angles.y, c.angles.z);
        for (const Bound& b : {EntityBound(*solid(id)), part().m_tdb->bound()}) {
            EXPECT_NEAR(b.MinX(), c.box.MinX(), 1e-5);
            EXPECT_NEAR(b.MinY(), c.box.MinY(), 1e-5);
            EXPECT_NEAR(b.MinZ(), c.box.MinZ(), 1e-5);
            EXPECT_NEAR(b.MaxX(), c.box.MaxX(), 1e-5);
            EXPECT_NEAR(b.MaxY(), c.box.MaxY(), 1e-5);
            EXPECT_NEAR(b.MaxZ(), c.box.MaxZ(), 1e-5);
        }
    }
}

// Booleans of solids of the construction database, and of groups (joined by unions first).
class BooleanOps : public SolidOps {
protected:
    int placement(double x) {
        const int sys = part().takeEntityId();
        part().m_tdb->addEntity(std::make_unique<System>(x, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, sys, 0));
        return sys;
    }
    int block(double x) { return engine_->BLK_GEN(1, 1, 1, placement(x), 0); }
    int cylinder() { return engine_->CYL_GEN(0.25, 2, zAxis(), 0); }
    CSG_Tree* tree(int id, bool cad = false) {
        return dynamic_cast<CSG_Tree*>((cad ? part().m_cad : part().m_tdb)->findEntity(id));
    }
};

TEST_F(BooleanOps, TreesOfSolidsAndTrees) {
    const int a = block(0), b = cylinder();
    const int u = engine_->UNION_SLD(a, b, 1);
    ASSERT_NE(u, 0);
    const CSG_Tree* t = tree(u, true);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->NodeCount(), 3);
    EXPECT_NE(part().m_tdb->findEntity(a), nullptr);  // the operands stay
    EXPECT_NE(part().m_tdb->findEntity(b), nullptr);
    EXPECT_NE(t->AsBuiltRoot()->Left()->Primitive(), part().m_tdb->findEntity(a));  // a clone
    EXPECT_TRUE(traced("BOOL_SLD: new CsgTree " + std::to_string(u) + " = UNION( " + std::to_string(a) + " <" +
                       BasisPrimitiv::TypeName(TYPE_BLOCK) + ">, " + std::to_string(b) + " <" +
                       BasisPrimitiv::TypeName(TYPE_CYLINDER) + "> )"))
        << allTraces();
    EXPECT_TRUE(traced("CsgTree " + std::to_string(u) + ": BEGIN DUMP ORIGINAL CSGTREE"));
    // A tree in the construction database is an operand of the next Boolean.
    const int inner = engine_->INTERSECTION_SLD(a, b, 0);
    const int d = engine_->DIFFERENCE_SLD(inner, cylinder(), 0);
    ASSERT_NE(tree(d), nullptr);
    EXPECT_EQ(tree(d)->NodeCount(), 5);
    EXPECT_TRUE(traced("BOOL_SLD: new CsgTree " + std::to_string(inner) + " = INTERSECTION( " + std::to_string(a) +
                       " <" + BasisPrimitiv::TypeName(TYPE_BLOCK) + ">, " + std::to_string(b) + " <" +
                       BasisPrimitiv::TypeName(TYPE_CYLINDER) + "> )"));
}

TEST_F(BooleanOps, GroupOperandIsTheChainOfUnionsOfItsSolids) {
    const int p1 = placement(0), p2 = placement(2), p3 = placement(4);
    const int group = engine_->CREATE_GROUP();
    const int s1 = engine_->BLK_GEN(1, 1, 1, p1, 0);
    const int s2 = engine_->BLK_GEN(1, 1, 1, p2, 0);
    const int s3 = engine_->BLK_GEN(1, 1, 1, p3, 0);
    engine_->CLOSE_GROUP();
    const int other = cylinder();
    const int next = nextId();
    const int id = engine_->DIFFERENCE_SLD(group, other, 0);
    // Two unions first, then the difference: three new ids.
    EXPECT_EQ(id, next + 2);
    EXPECT_EQ(nextId(), next + 3);
    const CSG_Tree* first = tree(next);
    const CSG_Tree* second = tree(next + 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The group's newest entity comes first.
    EXPECT_TRUE(traced("BOOL_SLD: new CsgTree " + std::to_string(next) + " = UNION( " + std::to_string(s3) + " <" +
                       BasisPrimitiv::TypeName(TYPE_BLOCK) + ">, " + std::to_string(s2) + " <" +
                       BasisPrimitiv::TypeName(TYPE_BLOCK) + "> )"))
        << allTraces();
    EXPECT_EQ(second->NodeCount(), 5);
    ASSERT_NE(tree(id), nullptr);
    EXPECT_EQ(tree(id)->NodeCount(), 7);
    (void)s1;
}

TEST_F(BooleanOps, MissingOperandsUseNoId) {
    const int empty = engine_->CREATE_GROUP();
    engine_->CLOSE_GROUP();
    const int a = block(0);
    const int next = nextId();
    EXPECT_EQ(engine_->BOOL_SLD(999, empty, 0, 2), 0);
    EXPECT_TRUE(traced("BOOL_SLD: solid entities 999 or " + std::to_string(empty) + " not found in TDB"));
    EXPECT_EQ(engine_->UNION_SLD(a, 999, 0), 0);
    EXPECT_EQ(nextId(), next);
}

// Pipes of a unit square profile around the path's start, in the plane x = 0.
class PipeOps : public SolidOps {
protected:
    int profile() { return surface({{0, -0.5, -0.5}, {0, 0.5, -0.5}, {0, 0.5, 0.5}, {0, -0.5, 0.5}}); }
    int path(const std::vector<CVec3>& corners) {
        std::vector<int> ids;
        for (const CVec3& c : corners) ids.push_back(point(c.x, c.y, c.z));
        return engine_->PLN_PNT_LIST(static_cast<int>(ids.size()), ids.data(), 0);
    }
    static double volume(const CCSGPolyhedron& mesh) {
        double v = 0;
        for (const auto& t : mesh.Triangles()) {
            const CCSGPoint &a = t.Vertex(0), &b = t.Vertex(1), &c = t.Vertex(2);
            v += a.Dot(b.Cross(c));
        }
        return v / 6;
    }
};

// A quarter turn of radius 2 in 5 segments: the ring from radius 1.5 to 2.5 of height 1.
const double kQuarter = 5 * 0.5 * std::sin(18 * M_PI / 180) * (2.5 * 2.5 - 1.5 * 1.5);

TEST_F(PipeOps, PathShapes) {
    struct Case {
        const char* what;
        std::vector<CVec3> corners;
        std::string pieces;  // E extrusion, R revolution
        size_t planarFaces;
        double volume;
        double firstMinX;  // where the first piece starts
    } cases[] = {
        {"one line", {{0, 0, 0}, {10, 0, 0}}, "E", 10, 10, 0},
        {"right angle", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, "ERE", 9 + 40 + 9, 16 + kQuarter, 0},
        {"straight middle corner",
         {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}},
         "EERE",
         9 + 8 + 40 + 9,
         16 + kQuarter,
         0},
        // The closing corner is rounded too: the profile starts the fillet radius along the first side.
        {"closed square",
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}},
         "ERERERER",
         4 * (8 + 40),
         24 + 4 * kQuarter,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int s = profile(), p = path(c.corners);
        const int expected = nextId();
        traces_.clear();
        const int id = engine_->SLD_PIPE(p, s, 2, 0);
        ASSERT_EQ(id, expected) << allTraces();
        EXPECT_EQ(nextId(), expected + 1);
        const CBRepSimpleSolid* pipe = solid(id);
        ASSERT_NE(pipe, nullptr);
        std::string pieces;
        for (const auto& component : pipe->Components()) {
            pieces += component->Extrusion() ? "E" : component->Revolution() ? "R" : "?";
            if (component->Revolution()) {
                EXPECT_NEAR(component->Revolution()->Angle(), 90, 1e-3);  // the fillet's own precision
            }
        }
        EXPECT_EQ(pieces, c.pieces);
        ASSERT_FALSE(pipe->Components().empty());
        EXPECT_NEAR(pipe->Components()[0]->Box()->MinX(), c.firstMinX, 1e-9);
        EXPECT_EQ(pipe->PlanarFaces().size(), c.planarFaces);
        std::unique_ptr<CCSGPolyhedron> mesh(pipe->CSGPolyhedron());
        EXPECT_NEAR(volume(*mesh), c.volume, 1e-5 * c.volume);
        EXPECT_TRUE(traced("SLD_PIPE: new SolidPipe " + std::to_string(id) + " with fillet-radius 2 using " +
                           std::to_string(s) + " <Surface> and " + std::to_string(p) + " <PolyLine> created"));
    }
}

// A bend tighter than the profile turns the profile's inner part across the bend's axis: the pipe
// keeps that corner piece between its straight pieces.
TEST_F(PipeOps, BendTighterThanTheProfileKeepsItsCorner) {
    const int s = profile(), p = path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    const int id = engine_->SLD_PIPE(p, s, 0.3, 0);
    ASSERT_NE(id, 0) << allTraces();
    std::string pieces;
    for (const auto& component : solid(id)->Components())
        pieces += component->Extrusion() ? "E" : component->Revolution() ? "R" : "?";
    EXPECT_EQ(pieces, "ERE");
}

TEST_F(PipeOps, SourcesAreChecked) {
    const int s = profile();
    const int p = path({{0, 0, 0}, {10, 0, 0}});
    const int single = path({{0, 0, 0}});
    struct Case {
        int polyline, surface;
        std::string trace;
    } cases[] = {
        {999, s, "SLD_PIPE: entity 999 not found in TDB or is no polyline"},
        {s, s, "SLD_PIPE: entity " + std::to_string(s) + " not found in TDB or is no polyline"},
        {p, 999, "SLD_PIPE: entity 999 not found in TDB or is no surface"},
        {p, p, "SLD_PIPE: entity " + std::to_string(p) + " not found in TDB or is no surface"},
        {single, s, "SLD_PIPE: polyline " + std::to_string(single) + " has fewer than two points"},
    };
    for (const auto& c : cases) {
        traces_.clear();
        const int next = nextId();
        EXPECT_EQ(engine_->SLD_PIPE(c.polyline, c.surface, 1, 0), 0) << c.trace;
        EXPECT_TRUE(traced(c.trace)) << allTraces();
        EXPECT_EQ(nextId(), next);
    }
}

}  // namespace
