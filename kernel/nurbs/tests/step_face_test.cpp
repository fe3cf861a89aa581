// Faces built from boundary loops in space, as the STEP reader builds them.
#include <gtest/gtest.h>

#include <sstream>

#include "CBRepNURBSTrimmedSurface.h"
#include "CMRISO13584.h"
#include "CMat4.h"

namespace {

const CBRepPoint kO(0, 0, 0), kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// While set, edges are projected by sampling, as during a STEP import.
class ImportingSTEP : public ::testing::Test {
protected:
    void SetUp() override { CMRISO13584::m_importingSTEP = true; }
    void TearDown() override { CMRISO13584::m_importingSTEP = false; }
};

CBRepNURBSSurface stepCylinder(double r, double h) {
    CBRepNURBSCurve line(kX * r, kX * r + kZ * h, -1);
    CBRepNURBSSurface s;
    s = CBRepNURBSSurface(&line, kO, kZ, 360);
    s.SetKindCylinder(kO, kX, kY, kZ, line.FirstControlPoint(), line.LastControlPoint(), r);
    s.Flip();
    return s;
}

TEST_F(ImportingSTEP, CylinderBandBetweenTwoCircles) {
    const CBRepNURBSSurface cylinder = stepCylinder(2, 3);
    SpaceLoop bottom{CBRepNURBSCurve(kO, kX, kY, 2, 0, 360, 11)};
    SpaceLoop top{CBRepNURBSCurve(kZ * 3, kX, kY, 2, 0, 360, 12)};
    bottom[0].Reverse();  // on the flipped cylinder the bottom circle then runs in +u, the top one in -u
    const CBRepNURBSTrimmedSurface face(cylinder, bottom, {top}, 40);
    EXPECT_TRUE(face.IsTrimmed());
    EXPECT_EQ(face.SourceId(), 40);
    EXPECT_EQ(face.OuterTrimLoop().size(), 14u);  // the band rectangle
    EXPECT_TRUE(face.InnerTrimLoops().empty());
    EXPECT_EQ(face.InnerLoops().size(), 1u);  // the edges in space stay
    EXPECT_TRUE(IsTrimLoopCounterClockwise(face.OuterTrimLoop()));
    EXPECT_EQ(face.OuterTrimLoop()[0].EdgeNumber(), -1);
}

TEST_F(ImportingSTEP, PlanarFaceLoopsBecomeOrientedPolylines) {
    CBRepNURBSSurface plane(CBRepPoint(0, 0, 0), kX, kY, 4);
    plane.SetKindPlane();
    auto squareLoop = [](double h, bool ccw) {
        std::vector<CBRepPoint> c{{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
        if (!ccw) std::swap(c[1], c[3]);
        SpaceLoop loop;
        for (std::size_t i = 0; i < 4; ++i) loop.emplace_back(c[i], c[(i + 1) % 4], int(i));
        return loop;
    };
    // The file calls the small square outer and the large one inner: the large one becomes outer.
    const CBRepNURBSTrimmedSurface face(plane, squareLoop(1, false), {squareLoop(3, true)}, 7);
    ASSERT_EQ(face.OuterTrimLoop().size(), 1u);
    ASSERT_EQ(face.InnerTrimLoops().size(), 1u);
    EXPECT_TRUE(face.OuterTrimLoop()[0].IsPolyline());
    EXPECT_TRUE(IsTrimLoopCounterClockwise(face.OuterTrimLoop()));
    EXPECT_FALSE(IsTrimLoopCounterClockwise(face.InnerTrimLoops()[0]));
    // The outer trim loop is the large square: its points reach the corners (u, v) of 1/8 and 7/8.
    const CBRepNURBSTrimCurve& outer = face.OuterTrimLoop()[0];
    double uMin = 1, uMax = 0;
    for (int i = 0; i < outer.ControlPointCount(); ++i) {
        uMin = std::min(uMin, outer.ControlPoint(i).X());
        uMax = std::max(uMax, outer.ControlPoint(i).X());
    }
    EXPECT_NEAR(uMin, 0.125, 1e-4);
    EXPECT_NEAR(uMax, 0.875, 1e-4);
}

TEST(OutlineFace, ClockwiseOutlineIsReversedCurveByCurve) {
    const std::vector<CBRepPoint> c{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};  // clockwise about +z
    SpaceLoop loop;
    for (std::size_t i = 0; i < 4; ++i) loop.emplace_back(c[i], c[(i + 1) % 4], -1);
    const CBRepNURBSTrimmedSurface face(c, kZ, loop, {});
    ASSERT_EQ(face.OuterEdges().size(), 4u);
    EXPECT_TRUE(IsLoopCounterClockwise(face.OuterEdges(), kZ));
    // The first edge is the old last one reversed: it starts at the old end point of the last curve.
    EXPECT_NEAR((face.OuterEdges()[0].StartPoint() - c[0]).Length(), 0, 1e-6);
    EXPECT_NEAR((face.OuterEdges()[0].EndPoint() - c[3]).Length(), 0, 1e-6);
    std::ostringstream out;
    std::vector<int> items, faces, styled;
    CMat4 m;
    m.identity();
    int faceId = 0;
    const int last = face.ExportSTEP(out, m, 1, items, faces, nullptr, &faceId, styled);
    EXPECT_EQ(last, faceId);
    // Surface: 4 points and the surface (ids 1..5); then the first CARTESIAN_POINT of the loop.
    EXPECT_NE(out.str().find("#6=CARTESIAN_POINT('',(0.,0.,0.));"), std::string::npos) << out.str();
    // A second face continues after the first one's result.
    std::ostringstream second;
    const int next = face.ExportSTEP(second, m, last + 1, items, faces, nullptr, &faceId, styled);
    EXPECT_NE(second.str().find("#" + std::to_string(last + 1) + "=CARTESIAN_POINT"), std::string::npos);
    EXPECT_EQ(next, faceId);
    EXPECT_EQ(faces.size(), 2u);
}

}  // namespace
