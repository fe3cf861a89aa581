// The 3D view's math and commands without a window: field of view, zoom, the mouse's turns,
// the predefined views, the background cycle, the printout's picture and the CSG commands.
#include <gtest/gtest.h>

#include <cmath>

#include "CMRISO13584.h"
#include "CVec3.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/view3d.h"
#include "meru/viewer/viewer_ui.h"
#include "model_fixture.h"

namespace meru::viewer {
namespace {

CVec3 apply(const CMat4& m, CVec3 v) { return m ^ v; }

// pi is taken as 3.14159: a quarter turn is off by about 1e-6.
void expectNear(const CVec3& a, const CVec3& b, double tolerance = 1e-5) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The turn of a rotation in degrees.
double turnOf(const CMat4& m) {
    return std::acos(std::clamp((m.M(0, 0) + m.M(1, 1) + m.M(2, 2) - 1) / 2, -1.0, 1.0)) * kViewDegrees;
}

TEST(View3D, FieldOfViewKeepsTheHorizontalAngleInTallWindows) {
    const struct {
        int cx, cy;
        int width, height;
        double fovY;
    } cases[] = {
        {400, 800, 400, 800, 79.3},  // 2 atan(tan 22.5 x 2)
        {800, 400, 800, 400, 45},
        {0, 0, 1, 1, 45},
        {500, 500, 500, 500, 45},
    };
    for (const auto& c : cases) {
        View3DCore v;
        v.OnSize(c.cx, c.cy);
        EXPECT_EQ(v.m_Width, c.width) << c.cx << "x" << c.cy;
        EXPECT_EQ(v.m_Height, c.height);
        EXPECT_NEAR(v.m_FovY, c.fovY, 0.05) << c.cx << "x" << c.cy;
        EXPECT_DOUBLE_EQ(v.m_Aspect, double(c.width) / c.height);
    }
}

TEST(View3D, ZoomInAndOutReturnsAndZoomAllKeepsTheRotation) {
    View3DCore v;
    v.OnCommand(cmd::ZoomIn);
    v.OnCommand(cmd::ZoomIn);
    EXPECT_NEAR(v.m_Zoom, 1.21, 1e-12);
    v.OnCommand(cmd::ZoomOut);
    v.OnCommand(cmd::ZoomOut);
    EXPECT_NEAR(v.m_Zoom, 1.0, 1e-12);

    v.OnCommand(cmd::ViewTop);
    v.m_Zoom = 3, v.m_PanX = 20, v.m_PanY = -7;
    v.OnCommand(cmd::ZoomAll);
    EXPECT_EQ(v.m_Zoom, 1.0);
    EXPECT_EQ(v.m_PanX, 0);
    EXPECT_EQ(v.m_PanY, 0);
    EXPECT_EQ(v.m_AngleX, -90);
    // The shift lands at pan / 250 model units whatever the zoom.
    v.m_Zoom = 2, v.m_PanX = 250;
    expectNear(v.ModelView() * CVec3(0, 0, 0), CVec3(1, 0, 0));
}

TEST(View3D, LeftDragTurnsFromOneDegreeAndCtrlTurnsAboutTheEyeAxis) {
    const struct {
        double dx, dy;
        unsigned buttons;
        double turn;  // degrees
    } cases[] = {
        {0.5, 0, mouse::Left, 0},
        {1, 0, mouse::Left, 1},
        {3, -4, mouse::Left, 5},
        {10, 0, mouse::Left | mouse::Ctrl, 10},
        {0.5, 0, mouse::Left | mouse::Ctrl, 0},
    };
    for (const auto& c : cases) {
        View3DCore v;
        v.MouseDown(true, 100, 100);
        const bool repaint = v.MouseMove(c.buttons, 100 + c.dx, 100 + c.dy);
        EXPECT_EQ(repaint, c.turn > 0) << c.dx << "," << c.dy;
        EXPECT_NEAR(turnOf(v.m_TrackRotation), c.turn, 1e-6) << c.dx << "," << c.dy;
        v.MouseUp(true);
    }
    // A drag to the right turns the model's front to the right; upward (y down on screen) up.
    View3DCore right;
    right.MouseDown(true, 0, 0);
    right.MouseMove(mouse::Left, 30, 0);
    EXPECT_GT(apply(right.ModelRotation(), CVec3(0, 0, 1)).x, 0.4);
    View3DCore up;
    up.MouseDown(true, 0, 0);
    up.MouseMove(mouse::Left, 0, -30);
    EXPECT_GT(apply(up.ModelRotation(), CVec3(0, 0, 1)).y, 0.4);
    // Ctrl and a drag of 10 to the right: 10 degrees clockwise as the viewer sees it.
    View3DCore ctrl;
    ctrl.MouseDown(true, 0, 0);
    ctrl.MouseMove(mouse::Left | mouse::Ctrl, 10, 0);
    expectNear(apply(ctrl.ModelRotation(), CVec3(1, 0, 0)),
               CVec3(std::cos(10 * kViewRadians), -std::sin(10 * kViewRadians), 0));
    // The right button orbits: two angles, the front following the pointer.
    View3DCore orbit;
    orbit.MouseDown(false, 0, 0);
    orbit.MouseMove(mouse::Right, 90, 0);
    EXPECT_EQ(orbit.m_AngleY, -90);
    expectNear(apply(orbit.ModelRotation(), CVec3(0, 0, 1)), CVec3(1, 0, 0));
}

TEST(View3D, ShiftFollowsThePointerWithTheLeftButton) {
    View3DCore v;
    v.OnCommand(cmd::MouseShifts);
    v.MouseDown(true, 10, 10);
    EXPECT_FALSE(v.MouseMove(mouse::Right, 20, 30));
    EXPECT_TRUE(v.MouseMove(mouse::Left, 25, 4));
    EXPECT_EQ(v.m_PanX, 15);
    EXPECT_EQ(v.m_PanY, 6);
    EXPECT_TRUE(v.UpdateCommand(cmd::MouseShifts).checked);
    EXPECT_FALSE(v.UpdateCommand(cmd::MouseRotates).checked);
}

// Each predefined view turns the named side of the part to the viewer (who looks along -z).
TEST(View3D, PredefinedViewsShowTheirSide) {
    const struct {
        int command;
        CVec3 side;
    } cases[] = {
        {cmd::ViewFront, {0, 0, 1}}, {cmd::ViewTop, {0, 1, 0}},     {cmd::ViewLeft, {-1, 0, 0}},
        {cmd::ViewRight, {1, 0, 0}}, {cmd::ViewBottom, {0, -1, 0}}, {cmd::ViewBack, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        View3DCore v;
        v.m_Zoom = 2;
        v.MouseDown(true, 0, 0);
        v.MouseMove(mouse::Left, 20, 5);  // an earlier turn is forgotten
        ASSERT_TRUE(v.OnCommand(c.command));
        expectNear(apply(v.ModelRotation(), c.side), CVec3(0, 0, 1));
        EXPECT_EQ(v.m_Zoom, 1.0);
    }
    View3DCore iso;
    iso.OnCommand(cmd::ViewIso);
    // The direction towards the eye, in the model: from above onto the (+x, +y, +z) corner.
    CMat4 back = iso.ModelRotation();
    back.transpose();
    const CVec3 eye = apply(back, CVec3(0, 0, 1));
    EXPECT_GT(eye.x, 0.3);
    EXPECT_GT(eye.y, 0.3);
    EXPECT_GT(eye.z, 0.3);
}

TEST(View3D, BackgroundCyclesBackToTheGradient) {
    View3DCore v;
    const auto gradient = v.m_Gradient;
    const std::array<double, 3> backgrounds[] = {{0, 0, 0}, {1, 1, 1}, {0.8, 0.8, 1.0}};
    for (const auto& b : backgrounds) {
        v.OnCommand(cmd::WhiteBackground);
        EXPECT_EQ(v.m_Background, b);
        EXPECT_EQ(v.WireframeColour(), (std::array<double, 3>{1 - b[0], 1 - b[1], 1 - b[2]}));
    }
    EXPECT_EQ(v.m_BackgroundState, 0);
    EXPECT_EQ(v.m_Gradient, gradient);
}

TEST(View3D, ProjectionVolumes) {
    View3DCore v;
    v.OnSize(800, 400);
    v.OnCommand(cmd::Orthogonal);
    ViewProjection wide = v.Projection();
    EXPECT_TRUE(wide.orthographic);
    EXPECT_DOUBLE_EQ(wide.right, 3.6);
    EXPECT_DOUBLE_EQ(wide.top, 1.8);
    v.OnSize(400, 800);
    ViewProjection tall = v.Projection();
    EXPECT_DOUBLE_EQ(tall.right, 1.8);
    EXPECT_DOUBLE_EQ(tall.top, 3.6);
    v.OnCommand(cmd::Perspective);
    ViewProjection p = v.Projection();
    EXPECT_FALSE(p.orthographic);
    EXPECT_EQ(p.zNear, 1);
    EXPECT_EQ(p.zFar, 1000);
    EXPECT_EQ(p.eyeDistance, 4.5);
    EXPECT_TRUE(v.UpdateCommand(cmd::Perspective).checked);
}

TEST(View3D, PrintPictureKeepsTheWindowsAspectOnThePage) {
    const struct {
        int cw, ch, pw, ph;
        PrintPicture expected;
    } cases[] = {
        {400, 300, 1000, 2000, {1000, 750, 0, 625, 1000, 750}},
        {300, 400, 1000, 1000, {752, 1000, 124, 0, 752, 1000}},  // width up to a multiple of 4
        {100, 100, 0, 100, {}},
    };
    for (const auto& c : cases) {
        PrintPicture p = PrintPictureOf(c.cw, c.ch, c.pw, c.ph);
        EXPECT_EQ(p.width, c.expected.width) << c.cw << "x" << c.ch;
        EXPECT_EQ(p.height, c.expected.height);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.pageWidth, c.expected.pageWidth);
        EXPECT_EQ(p.pageHeight, c.expected.pageHeight);
    }
}

// A host whose CSG calculation ends as told: complete, or aborted by the user.
class CsgHost : public DocumentHost {
public:
    void runCSGCalculation(CMRISO13584& kernel) override {
        ++runs;
        kernel.CSGValid(!abort);
    }
    bool abort = false;
    int runs = 0;
};

class View3DCommands : public ::testing::Test, protected testing::DocumentFixture<CsgHost> {
protected:
    View3DCore view{&doc, &host};
    CMRISO13584& kernel() { return *doc.m_MRISO; }
};

// A print runs a due calculation; its results stand for the next print until the model changes,
// and a cancelled one stays due.
TEST_F(View3DCommands, ACalculationForAPrintRunsOnceUnlessCancelled) {
    doc.m_bCSGPending = true;
    host.abort = true;
    view.RunCsgWhenDue();
    EXPECT_TRUE(doc.m_bCSGPending);
    host.abort = false;
    view.RunCsgWhenDue();
    view.RunCsgWhenDue();
    EXPECT_EQ(host.runs, 2);
    EXPECT_FALSE(doc.m_bCSGPending);
}

TEST_F(View3DCommands, PrecalculatedThenSimplified) {
    doc.m_bCSGPending = true;
    view.OnCommand(cmd::Precalculated);
    EXPECT_EQ(host.runs, 1);
    EXPECT_EQ(kernel().CSGAlg(), 2);
    EXPECT_FALSE(doc.m_bCSGPending);
    EXPECT_FALSE(view.m_ShowBOMPoints);
    EXPECT_TRUE(view.UpdateCommand(cmd::Precalculated).checked);
    view.OnCommand(cmd::Precalculated);  // nothing due: no second run
    EXPECT_EQ(host.runs, 1);

    view.OnCommand(cmd::Simplified);
    EXPECT_EQ(kernel().CSGAlg(), 1);
    EXPECT_EQ(kernel().CSGDrawMode(), 3);
    EXPECT_TRUE(view.m_ShowBOMPoints);
    EXPECT_TRUE(view.UpdateCommand(cmd::Simplified).checked);
    EXPECT_FALSE(view.UpdateCommand(cmd::Precalculated).checked);
    view.OnCommand(cmd::Complete);
    EXPECT_EQ(kernel().CSGDrawMode(), 0);
    EXPECT_FALSE(view.m_ShowBOMPoints);
    EXPECT_TRUE(view.UpdateCommand(cmd::Complete).checked);
}

TEST_F(View3DCommands, AbortedCalculationKeepsTheImageBasedDisplay) {
    host.abort = true;
    doc.m_bCSGPending = true;
    view.OnCommand(cmd::Simplified);
    view.OnCommand(cmd::Precalculated);
    EXPECT_FALSE(kernel().CSGValid());
    EXPECT_EQ(kernel().CSGAlg(), 1);
    EXPECT_TRUE(doc.m_bCSGPending);
}

// A drag shows the bounding cube (draw mode 2) and gives back the draw mode afterwards.
TEST_F(View3DCommands, DragSavesTheDrawMode) {
    view.OnCommand(cmd::Complete);
    view.MouseDown(true, 5, 5);
    EXPECT_TRUE(view.m_Turning);
    EXPECT_EQ(kernel().CSGDrawMode(), 2);
    EXPECT_EQ(ui.journal().back(), "status: Press CTRL to rotate round the z-axis.");
    view.MouseUp(true);
    EXPECT_FALSE(view.m_Turning);
    EXPECT_EQ(kernel().CSGDrawMode(), 0);
}

TEST_F(View3DCommands, NumberComponentsShowsTheKernelsFlagDisabled) {
    EXPECT_EQ(view.UpdateCommand(cmd::NumberComponents).enabled, false);
    view.OnCommand(cmd::NumberComponents);
    EXPECT_TRUE(kernel().NumberAsmParts());
    EXPECT_TRUE(view.UpdateCommand(cmd::NumberComponents).checked);
    EXPECT_FALSE(view.OnCommand(cmd::ViewOfPart));
}

}  // namespace
}  // namespace meru::viewer
