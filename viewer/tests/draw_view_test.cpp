// Fit, zoom and the document's drawing transform of the 2D view.
#include <gtest/gtest.h>

#include <cmath>

#include "meru/viewer/draw_view.h"
#include "meru/viewer/drawing_transform.h"

namespace meru::viewer {
namespace {

struct Drawing {
    DrawingDocument doc{};
    DrawingNode node{};
    Drawing(DxfPoint min, DxfPoint max) {
        doc.viewMin = min, doc.viewMax = max;
        doc.entities = &node;  // a drawing that is not empty
    }
};

TEST(DrawView, FitsTheViewExtentsIntoTheViewArea) {
    Drawing d({0, 0, 0}, {100, 50, 0});
    DrawViewCore v(&d.doc);
    v.setClientSize(400, 400);
    v.SetZoom(0);
    EXPECT_DOUBLE_EQ(v.m_Scale, 3.8);
    EXPECT_DOUBLE_EQ(v.m_OffsetX, 10);
    EXPECT_DOUBLE_EQ(v.m_OffsetY, 105);
    const DrawingTransform& t = DocumentTransform(d.doc);
    EXPECT_EQ(t.offsetX, 10);
    EXPECT_EQ(t.offsetY, 105);
    EXPECT_DOUBLE_EQ(t.deviceHeight, 190);
    // The lower left lands at the lower left of the fitted area, the upper right at its upper right.
    EXPECT_EQ(TransformPoint(0, 0, t), (DevicePoint{10, 295}));
    EXPECT_EQ(TransformPoint(100, 50, t), (DevicePoint{390, 105}));
    // Coordinates are rounded: 1 unit is 3.8 pixels.
    EXPECT_EQ(TransformPoint(1, 1, t), (DevicePoint{14, 291}));
    double angle = 1;
    EXPECT_EQ(TransformLength(10, t, &angle), 38);
    EXPECT_DOUBLE_EQ(angle, 0);
}

TEST(DrawView, AZeroExtentGivesItsDirectionTheTinyFactor) {
    Drawing d({0, 0, 0}, {100, 0, 0});  // no height
    DrawViewCore v(&d.doc);
    v.setClientSize(400, 400);
    v.SetZoom(0);
    EXPECT_DOUBLE_EQ(v.m_Scale, 0.95e-10);
    EXPECT_DOUBLE_EQ(v.m_OffsetY, 200);
}

TEST(DrawView, ZoomsInSevenStepsOfOnePointTwoAndKeepsTheCentre) {
    Drawing d({0, 0, 0}, {100, 50, 0});
    DrawViewCore v(&d.doc);
    v.setClientSize(400, 300);
    v.SetZoom(0);
    EXPECT_FALSE(v.canZoomOut());
    EXPECT_FALSE(v.canZoomAll());
    v.SetZoom(-1);  // out at level 0: nothing
    EXPECT_EQ(v.m_ZoomLevel, 0);
    v.SetZoom(1);
    EXPECT_EQ(v.m_ZoomLevel, 1);
    EXPECT_EQ(v.scroll.width, 480);
    EXPECT_EQ(v.scroll.height, 360);
    // The centre (200, 150) goes to (240, 180): scrolled to (40, 30).
    EXPECT_EQ(v.scroll.x, 40);
    EXPECT_EQ(v.scroll.y, 30);
    EXPECT_EQ(DocumentTransform(d.doc).offsetX, RoundDevice(v.m_OffsetX * 1.2));
    for (int i = 0; i < 7; ++i) v.SetZoom(1);
    EXPECT_EQ(v.m_ZoomLevel, 7);
    EXPECT_NEAR(v.m_ZoomFactor, 3.583, 1e-3);
    EXPECT_FALSE(v.canZoomIn());
    EXPECT_TRUE(v.canZoomOut());
    // Out again from a scrolled position keeps its centre as well.
    v.scroll.x = 1000, v.scroll.y = 500;
    double f = v.m_ZoomFactor;
    v.SetZoom(-1);
    EXPECT_EQ(v.m_ZoomLevel, 6);
    EXPECT_EQ(v.scroll.x, std::lround((1000 + 200) / 1.2 - 200));
    EXPECT_EQ(v.scroll.width, std::lround(f / 1.2 * 400));
    // Zoom All: the true client size, no scroll bars, fitted again.
    v.setClientSize(800, 600);
    v.SetZoom(0);
    EXPECT_EQ(v.m_ZoomLevel, 0);
    EXPECT_DOUBLE_EQ(v.m_ZoomFactor, 1);
    EXPECT_EQ(v.scroll.width, 0);
    EXPECT_EQ(v.scroll.x, 0);
    EXPECT_DOUBLE_EQ(v.m_ViewWidth, 800);
    EXPECT_DOUBLE_EQ(v.m_Scale, 0.95 * 8);
}

TEST(DrawView, WithoutADrawingZoomStaysAtLevelZero) {
    DrawingDocument empty{};
    for (DrawingDocument* doc : {static_cast<DrawingDocument*>(nullptr), &empty}) {
        DrawViewCore v(doc);
        v.setClientSize(400, 400);
        v.m_ZoomLevel = 3, v.m_ZoomFactor = 1.728, v.scroll = {500, 500, 10, 10};
        v.SetZoom(1);
        EXPECT_EQ(v.m_ZoomLevel, 0);
        EXPECT_DOUBLE_EQ(v.m_ZoomFactor, 1);
        EXPECT_EQ(v.scroll.width, 0);
        EXPECT_EQ(v.scroll.height, 0);
    }
}

TEST(DrawView, DeviceCoordinatesAreHeldWithinSixteenBits) {
    Drawing d({0, 0, 0}, {100, 50, 0});
    DrawViewCore v(&d.doc);
    v.setClientSize(400, 400);
    v.SetZoom(0);
    const DrawingTransform& t = DocumentTransform(d.doc);
    EXPECT_EQ(TransformPoint(1e9, -1e9, t), (DevicePoint{32767, 32767}));
    EXPECT_EQ(TransformPoint(-1e300, 1e300, t), (DevicePoint{-32768, -32768}));
    EXPECT_EQ(TransformPoint(NAN, 0, t).x, 0);
    EXPECT_EQ(RoundDevice(-2.5), -3);
    EXPECT_EQ(RoundDevice(2.5), 3);
}

}  // namespace
}  // namespace meru::viewer
