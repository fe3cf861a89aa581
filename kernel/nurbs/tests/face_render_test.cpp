// Faces drawn off-screen through a GLU NURBS renderer of the test's own.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CBRepHolePolygon.h"
#include "CBRepNURBSCurve.h"
#include "CBRepNURBSSurface.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepSimplePolygon.h"
#include "CMRISO13584.h"
#include "Contur.h"
#include "Line.h"
#include "NURBSRenderer.h"
#include "Surface.h"
#include "meru/testing/support.h"
#include "nurbs_render_fixture.h"

namespace {

using Rgb = std::array<int, 3>;

class FaceRender : public kerneltest::NurbsRenderTest {
protected:
    void SetUp() override {
        NurbsRenderTest::SetUp();
        if (HasFatalFailure()) return;
        orthoView(1.5, 10);
        glDisable(GL_LIGHTING);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3f(1, 1, 1);
    }
    // Brightness of the pixel at model coordinates (x, y).
    int at(double x, double y) { return colourAt(x, y)[0]; }
};

SpaceLoop square(double h, bool counterClockwise) {
    std::vector<CBRepPoint> c{{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    if (!counterClockwise) std::swap(c[1], c[3]);
    SpaceLoop loop;
    for (std::size_t i = 0; i < c.size(); ++i) loop.emplace_back(c[i], c[(i + 1) % c.size()], -1);
    return loop;
}

TEST_F(FaceRender, HoleShowsTheBackground) {
    const std::vector<CBRepPoint> outline{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // The hole is given counter-clockwise, the outer loop clockwise: the face orients both.
    CBRepNURBSTrimmedSurface face(outline, CBRepPoint(0, 0, 1), square(1, false), {square(0.4, true)});
    EXPECT_TRUE(IsTrimLoopCounterClockwise(face.OuterTrimLoop()));
    EXPECT_FALSE(IsTrimLoopCounterClockwise(face.InnerTrimLoops()[0]));
    EXPECT_TRUE(IsLoopCounterClockwise(face.OuterEdges(), CBRepPoint(0, 0, 1)));
    EXPECT_FALSE(IsLoopCounterClockwise(face.InnerLoops()[0], CBRepPoint(0, 0, 1)));
    face.Draw();
    savePng("nurbs_face_with_hole");
    EXPECT_EQ(at(0, 0), 0);         // the hole
    EXPECT_EQ(at(-0.7, 0.1), 255);  // the face
    EXPECT_EQ(at(0.8, -0.8), 255);
    EXPECT_EQ(at(1.3, 0), 0);  // outside
    EXPECT_TRUE(errors().empty()) << errors().front();

    glClear(GL_COLOR_BUFFER_BIT);
    face.Draw();  // replays the display list
    EXPECT_NE(face.DisplayList(), 0u);
    EXPECT_EQ(at(0, 0), 0);
    EXPECT_EQ(at(-0.7, 0.1), 255);
}

// A square contour entity of half size h about the origin, counter-clockwise or not.
std::unique_ptr<Contur> squareContur(double h, bool counterClockwise, int id) {
    std::vector<CVec3> c{{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    if (!counterClockwise) std::swap(c[1], c[3]);
    auto contur = std::make_unique<Contur>(0, id, 0);
    for (size_t i = c.size(); i-- > 0;) {  // each segment goes to the front
        Line line(c[i].x, c[i].y, c[i].z, c[(i + 1) % 4].x, c[(i + 1) % 4].y, c[(i + 1) % 4].z, 0, 0, 0);
        contur->AddSegment(&line);
    }
    return contur;
}

TEST(HolePolygonFace, LoopsRunCounterClockwiseOutsideAndClockwiseInHoles) {
    struct Case {
        bool outerCounterClockwise;
        bool flipped;  // loops reversed after the normal was taken
    };
    for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        auto outer = squareContur(1, c.outerCounterClockwise, 1);
        auto hole = squareContur(0.4, !c.outerCounterClockwise, 2);
        const Surface surface(outer.get(), {hole.get()}, 0, 3, 0);
        CBRepHolePolygon polygon(&surface);
        polygon.UpdateNormal();
        const CBRepPoint first = polygon.OuterContour()->CurveAt(0)->StartPoint();
        if (c.flipped) polygon.Flip();
        CBRepNURBSTrimmedSurface face(&polygon);
        SCOPED_TRACE(testing::Message() << c.outerCounterClockwise << c.flipped);
        EXPECT_TRUE(face.IsTrimmed());
        EXPECT_EQ(face.SourceId(), -1);
        const CBRepPoint normal = face.Surface().Normal();
        EXPECT_NEAR(std::fabs(normal.Z()), 1, 1e-6);
        ASSERT_EQ(face.OuterEdges().size(), 4u);
        ASSERT_EQ(face.InnerLoops().size(), 1u);
        EXPECT_TRUE(IsLoopCounterClockwise(face.OuterEdges(), normal));
        EXPECT_FALSE(IsLoopCounterClockwise(face.InnerLoops()[0], normal));
        EXPECT_TRUE(IsTrimLoopCounterClockwise(face.OuterTrimLoop()));
        EXPECT_FALSE(IsTrimLoopCounterClockwise(face.InnerTrimLoops()[0]));
        // A flipped polygon's outer loop runs against the stale normal and is turned back.
        const CBRepPoint start = face.OuterEdges().front().StartPoint();
        EXPECT_NEAR((start - first).Length(), 0, 1e-6);
    }
}

TEST_F(FaceRender, PlanarFacesAndTheNURBSFaceOfAHolePolygon) {
    auto outer = squareContur(1, false, 1);
    auto hole = squareContur(0.4, true, 2);
    const Surface surface(outer.get(), {hole.get()}, 0, 3, 0);
    CBRepHolePolygon polygon(&surface);
    polygon.UpdateNormal();
    CBRepNURBSTrimmedSurface nurbs(&polygon);
    CBRepSimplePolygon simple;
    for (const CVec3& p : {CVec3(-1, -1, 0), CVec3(1, -1, 0), CVec3(1, 1, 0), CVec3(-1, 1, 0)})
        simple.AddPoint(p.x, p.y, p.z);
    simple.UpdateNormal();
    struct Case {
        const char* name;
        CBRepSurface* face;
        int centre;
    };
    for (const Case& c : {Case{"hole_polygon", &polygon, 0}, Case{"nurbs_hole_polygon", &nurbs, 0},
                          Case{"simple_polygon", &simple, 255}}) {
        glClear(GL_COLOR_BUFFER_BIT);
        c.face->Draw();
        savePng(c.name);
        EXPECT_EQ(at(0, 0), c.centre) << c.name;
        EXPECT_EQ(at(-0.7, 0.1), 255) << c.name;
        EXPECT_EQ(at(0.8, -0.8), 255) << c.name;
        EXPECT_EQ(at(1.3, 0), 0) << c.name;
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(FaceRender, DiscIsCutByItsCircle) {
    // Mesa samples trimming curves on a flat patch coarsely under the parametric-error method (the
    // circle comes out as its inscribed square); sampled by path length the circle shows.
    sampleByPathLength(5.0f);
    CBRepNURBSTrimmedSurface disc(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 1.2);
    disc.Draw();
    savePng("nurbs_disc");
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_EQ(at(0.75, 0.75), 255);  // inside the circle, outside its inscribed square
    EXPECT_EQ(at(0.95, 0.95), 0);    // inside the square patch, outside the circle
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// Surfaces drawn whole, without trimming loops: a square patch fills its square, and a line
// revolved by 270 degrees about z (rational controls) covers three quarters of a ring.
TEST_F(FaceRender, UntrimmedSurfacesCoverTheirPatch) {
    sampleByPathLength(2.0f);
    CBRepNURBSSurface square(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 0.8);
    gluBeginSurface(NURBSRenderer());
    square.Draw();
    gluEndSurface(NURBSRenderer());
    savePng("nurbs_untrimmed_square");
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_EQ(at(0.75, -0.75), 255);
    EXPECT_EQ(at(0.85, 0), 0);
    EXPECT_EQ(at(0, -0.85), 0);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CBRepNURBSCurve radius(CBRepPoint(0.3, 0, 0), CBRepPoint(1, 0, 0), -1);
    CBRepNURBSSurface ring(&radius, CBRepPoint(0, 0, 0), CBRepPoint(0, 0, 1), 270);
    ASSERT_TRUE(ring.IsValid());
    gluBeginSurface(NURBSRenderer());
    ring.Draw();
    gluEndSurface(NURBSRenderer());
    savePng("nurbs_untrimmed_ring");
    EXPECT_EQ(at(0, 0), 0);  // inside the inner radius
    for (double a : {10.0, 100.0, 190.0, 260.0}) {
        const double t = a * 3.141592653589793 / 180;
        EXPECT_EQ(at(0.65 * std::cos(t), 0.65 * std::sin(t)), 255) << a;
        EXPECT_EQ(at(1.1 * std::cos(t), 1.1 * std::sin(t)), 0) << a;  // beyond the outer radius
    }
    EXPECT_EQ(at(0.45, -0.45), 0);  // the quarter not turned through
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(FaceRender, FaceWhoseEdgesMissTheSurfaceDrawsWithoutErrors) {
    const CBRepNURBSSurface plane(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 1);
    CMRISO13584::m_importingSTEP = true;
    SpaceLoop far{CBRepNURBSCurve(CBRepPoint(0, 0, 5), CBRepPoint(1, 0, 5), -1)};  // off the plane
    CBRepNURBSTrimmedSurface face(plane, far, {}, 3);
    CMRISO13584::m_importingSTEP = false;
    face.Draw();
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(FaceRender, OneDisplayListPerSetReplayedUntilRegenerated) {
    CMRISO13584 engine;
    CBRepNURBSTrimmedSurface disc(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 1.2);
    disc.Draw();
    const unsigned first = disc.DisplayList();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(disc.OtherDisplayList(), 0u);
    engine.UseOtherDisplayLists(true);
    disc.Draw();
    const unsigned other = disc.OtherDisplayList();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, first);
    disc.Draw();
    EXPECT_EQ(disc.OtherDisplayList(), other);  // replayed
    engine.UseOtherDisplayLists(false);
    disc.Draw();
    EXPECT_EQ(disc.DisplayList(), first);
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

// A copy (a solid's copy, a transformed or imported part) compiles lists of its own: replaying or
// regenerating the source's lists would draw, or delete, the other face.
TEST_F(FaceRender, ACopyDrawsThroughDisplayListsOfItsOwn) {
    CMRISO13584 engine;
    CBRepNURBSTrimmedSurface disc(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 1.2);
    disc.Draw();
    engine.UseOtherDisplayLists(true);
    disc.Draw();
    engine.UseOtherDisplayLists(false);
    const unsigned first = disc.DisplayList(), other = disc.OtherDisplayList();

    std::unique_ptr<CBRepNURBSTrimmedSurface> copy(disc.Clone());
    EXPECT_EQ(copy->SerialNumber(), disc.SerialNumber());
    EXPECT_EQ(copy->DisplayList(), 0u);
    EXPECT_EQ(copy->OtherDisplayList(), 0u);
    glClear(GL_COLOR_BUFFER_BIT);
    copy->Draw();
    EXPECT_NE(copy->DisplayList(), 0u);
    EXPECT_NE(copy->DisplayList(), first);
    EXPECT_EQ(at(0, 0), 255);
    // Regenerating the copy's list leaves the source's list alone.
    engine.RegenDisplayLists(true);
    copy->Draw();
    engine.RegenDisplayLists(false);
    EXPECT_TRUE(glIsList(first));
    EXPECT_EQ(disc.DisplayList(), first);
    EXPECT_EQ(disc.OtherDisplayList(), other);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(FaceRender, CurveDebugSamplesAndTangents) {
    // Off the pixel boundary at y = 0, so that the one-pixel line has a row of its own.
    CBRepNURBSCurve curve(CBRepPoint(-1, 0.3, 0), CBRepPoint(1, 0.3, 0), -1);
    curve.SampleDebugPoints();
    curve.SampleDebugDerivatives();
    ASSERT_EQ(curve.DebugPoints().size(), 11u);
    EXPECT_NEAR(curve.DebugPoints()[5].X(), 0, 1e-6);
    EXPECT_TRUE(CBRepNURBSCurve(curve).DebugPoints().empty());  // copies do not take the samples
    curve.DrawDebugDerivatives();
    curve.DrawDebugPoints();
    savePng("nurbs_curve_debug");
    EXPECT_EQ(colourAt(0, 0.3), (Rgb{255, 0, 0}));      // a sample
    EXPECT_EQ(colourAt(0.1, 0.3), (Rgb{255, 0, 255}));  // the unit tangent towards the next one
    EXPECT_EQ(colourAt(0, 0.8), (Rgb{0, 0, 0}));
}

}  // namespace
