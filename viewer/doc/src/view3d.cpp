/*
 * Keeps the state of a 3D view (two rotations, pan, zoom, projection and background) and turns it
 * into matrices and projection limits without drawing anything. Mouse and command handlers change
 * that state; ModelView() and Projection() compute from it afresh at each call. OnSize() derives
 * the field of view and aspect that the perspective projection reads. Access to the CSG kernel
 * goes through kernel(), which may return null. PrintPictureOf() stands apart and fits the
 * window's picture onto a page.
 */
#include "meru/viewer/view3d.h"

#include <algorithm>
#include <cmath>

#include "CMRISO13584.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"

namespace meru::viewer {

namespace {

constexpr const char* kCtrlRotatesNote = "Press CTRL to rotate round the z-axis.";
constexpr int kDragDrawMode = 2;

CMat4 fromRows(const double (&r)[3][3]) {
    CMat4 m = IdentityMatrix();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.M(i, j) = r[i][j];
    return m;
}

}  // namespace

CMat4 IdentityMatrix() {
    CMat4 m;
    m.identity();
    return m;
}

// The matrices act on column vectors: +90 degrees about x takes y to z.
CMat4 RotationX(double degrees) {
    const double c = std::cos(degrees * kViewRadians), s = std::sin(degrees * kViewRadians);
    return fromRows({{1, 0, 0}, {0, c, -s}, {0, s, c}});
}

CMat4 RotationY(double degrees) {
    const double c = std::cos(degrees * kViewRadians), s = std::sin(degrees * kViewRadians);
    return fromRows({{c, 0, s}, {0, 1, 0}, {-s, 0, c}});
}

CMat4 RotationZ(double degrees) {
    const double c = std::cos(degrees * kViewRadians), s = std::sin(degrees * kViewRadians);
    return fromRows({{c, -s, 0}, {s, c, 0}, {0, 0, 1}});
}

// The axis must have unit length, as it is not normalised here; with (0, 0, 1) the result equals
// RotationZ.
CMat4 RotationAbout(double degrees, double x, double y, double z) {
    const double c = std::cos(degrees * kViewRadians), s = std::sin(degrees * kViewRadians), t = 1 - c;
    return fromRows({{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                     {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                     {t * x * z - s * y, t * y * z + s * x, t * z * z + c}});
}

// Elevation 90 puts the light at (0, 0, distance) whatever the azimuth. The fourth component
// follows OpenGL: 1 for a place, 0 for a direction.
std::array<float, 4> CGLLight::Position() const {
    const double a = azimuth * kViewRadians, e = elevation * kViewRadians;
    return {static_cast<float>(distance * std::cos(e) * std::cos(a)),
            static_cast<float>(distance * std::cos(e) * std::sin(a)), static_cast<float>(distance * std::sin(e)),
            positional ? 1.0f : 0.0f};
}

const std::array<PredefinedView, 7>& PredefinedViews() {
    static const std::array<PredefinedView, 7> views{{{cmd::ViewIso, 45, -45},
                                                      {cmd::ViewFront, 0, 0},
                                                      {cmd::ViewTop, 0, -90},
                                                      {cmd::ViewLeft, -90, 0},
                                                      {cmd::ViewRight, 90, 0},
                                                      {cmd::ViewBottom, 0, 90},
                                                      {cmd::ViewBack, 180, 0}}};
    return views;
}

// The corners come in the order drawGradient uses: bottom left, bottom right, top right, top left.
std::array<std::array<double, 3>, 4> InitialGradient() {
    return {{{76 / 255.0, 119 / 255.0, 220 / 255.0},
             {66 / 255.0, 99 / 255.0, 170 / 255.0},
             {96 / 255.0, 129 / 255.0, 250 / 255.0},
             {136 / 255.0, 169 / 255.0, 255 / 255.0}}};
}

// Each light needs its number because ApplyLight adds it to GL_LIGHT0. Only light 0 is set up
// further, 10 units out on the z axis.
View3DCore::View3DCore(CappDoc* doc, DocumentHost* host) : m_Gradient(InitialGradient()), doc_(doc), host_(host) {
    for (int i = 0; i < 8; ++i) m_Lights[static_cast<size_t>(i)].number = i;
    CGLLight& light = m_Lights[0];
    light.enabled = true;
    light.positional = true;
    light.ambient = {0, 0, 0, 1};
    light.diffuse = {1, 1, 1, 1};
    light.distance = 10.0;
    light.azimuth = 0;
    light.elevation = 90.0;
}

CMRISO13584* View3DCore::kernel() const { return doc_ ? doc_->m_MRISO.get() : nullptr; }

void View3DCore::SetupSegments() const {
    if (doc_)
        CMRISO13584::setupSegments(doc_->prefs.m_segmentsRotation, doc_->prefs.m_segmentsArcs,
                                   doc_->prefs.m_segmentsSpheres);
}

// m_ViewAngle is the angle across the shorter side. A window higher than wide therefore gets a
// larger vertical angle: 400 by 800 at 45 degrees gives 2 * atan(0.414 * 2), about 79.3 degrees.
void View3DCore::OnSize(int cx, int cy) {
    m_Width = cx, m_Height = cy;
    if (cx <= 0 && cy <= 0) m_Width = m_Height = 1;
    // A window that is only one way empty still needs a size to divide by.
    if (m_Width < 1) m_Width = 1;
    if (m_Height < 1) m_Height = 1;
    if (m_Width > m_Height)
        m_FovY = m_ViewAngle;
    else
        m_FovY = 2 * std::atan(std::tan(m_ViewAngle / 2 * kViewRadians) * m_Height / m_Width) * kViewDegrees;
    m_Aspect = static_cast<double>(m_Width) / m_Height;
}

void View3DCore::ViewZoomAll() {
    m_Zoom = 1.0;
    m_PanX = m_PanY = 0;
}

// Angles and matrices are cleared together: a right-button drag rebuilds m_OrbitRotation from the
// angles, so stale ones would make the view jump.
void View3DCore::ResetRotation() {
    m_AngleX = m_AngleY = 0;
    m_TrackRotation = IdentityMatrix();
    m_OrbitRotation = IdentityMatrix();
}

void View3DCore::ResetView() {
    ResetRotation();
    m_PanX = m_PanY = 0;
    m_ViewAngle = 45;
    m_EyeDistance = 4.5;
    m_Zoom = 1.0;
}

// Builds the orbit from absolute angles instead of multiplying onto the old one, so rounding
// errors do not pile up. The turn about y acts first, then the one about x.
void View3DCore::RotateView(double angleX, double angleY) {
    m_OrbitRotation = Multiply(RotationX(-angleX), RotationY(-angleY));
}

// The reset removes left-button turns, which would otherwise be applied on top of the view.
// Storing the angles lets a later right-button drag continue from here.
void View3DCore::SetPredefinedView(const PredefinedView& view) {
    ResetRotation();
    m_AngleY = view.angleY;
    m_AngleX = view.angleX;
    RotateView(m_AngleX, m_AngleY);
    ViewZoomAll();
}

std::array<double, 3> View3DCore::WireframeColour() const {
    return {1 - m_Background[0], 1 - m_Background[1], 1 - m_Background[2]};
}

// State 0 is the gradient, 1 black and 2 white. The wireframe colour is the background's
// complement, so the kernel has to be told whenever the background changes.
void View3DCore::CycleBackground() {
    m_BackgroundState = (m_BackgroundState + 1) % 3;
    if (m_BackgroundState == 0) {
        m_Background = {0.8, 0.8, 1.0};
        m_Gradient = InitialGradient();
    } else {
        const double v = m_BackgroundState == 1 ? 0.0 : 1.0;
        m_Background = {v, v, v};
        for (auto& corner : m_Gradient) corner = {v, v, v};
    }
    if (CMRISO13584* k = kernel()) {
        auto w = WireframeColour();
        k->setWireframeColor(w[0], w[1], w[2]);
    }
}

// For the length of the drag the kernel gets another draw mode, and m_SavedCSG keeps the old one
// for MouseUp(). m_Turning tells DrawScene that a drag is going on.
bool View3DCore::MouseDown(bool left, double x, double y) {
    if (left && m_MouseAction == 0) SetStatusText(kCtrlRotatesNote);
    m_LastX = x, m_LastY = y;
    m_Turning = true;
    if (CMRISO13584* k = kernel()) {
        m_SavedCSG = k->CSGDrawMode();
        k->CSGDrawMode(kDragDrawMode);
    }
    return true;
}

bool View3DCore::MouseUp(bool left) {
    m_Turning = false;
    if (CMRISO13584* k = kernel()) k->CSGDrawMode(m_SavedCSG);
    if (left) SetStatusText(loadString(msg::IdleStatus));
    return true;
}

// Returns false when the view is unchanged. Screen y grows downwards, so vertical differences are
// last minus new. In rotating mode the right button takes precedence over the left.
bool View3DCore::MouseMove(unsigned buttons, double x, double y) {
    if (m_MouseAction == 1) {
        if (!(buttons & mouse::Left)) return false;
        m_PanX += x - m_LastX;
        m_PanY += m_LastY - y;
        m_LastX = x, m_LastY = y;
        return true;
    }
    if (buttons & mouse::Right) {
        m_AngleY += m_LastX - x;
        m_AngleX += m_LastY - y;
        RotateView(m_AngleX, m_AngleY);
        m_LastX = x, m_LastY = y;
        return true;
    }
    if (!(buttons & mouse::Left)) return false;
    const double dx = x - m_LastX, dy = m_LastY - y;
    double angle = 0;
    CMat4 turn;
    if (buttons & mouse::Ctrl) {
        angle = m_LastX - x;
        turn = RotationZ(angle);
    } else {
        angle = std::hypot(dx, dy);
        // The axis lies in the screen plane at right angles to the drag: 30 right and 40 down
        // gives 50 degrees about (0.8, 0.6, 0). The test avoids a division by zero.
        if (angle > 0) turn = RotationAbout(angle, -dy / angle, dx / angle, 0);
    }
    m_LastX = x, m_LastY = y;
    // At angle 0 turn may hold no rotation yet, so this return must come before its use. Moves
    // below one degree are dropped, not saved up.
    if (std::fabs(angle) < 1) return false;
    // Multiplying on the left turns the model about the screen's axes, not about its own already
    // turned ones.
    m_TrackRotation = Multiply(turn, m_TrackRotation);
    return true;
}

CMat4 View3DCore::ModelRotation() const { return Multiply(m_TrackRotation, m_OrbitRotation); }

// Rotates first, then scales, then shifts, so a pan follows the screen axes. The zoom cancels out
// of the shift, so a pan of kPanUnits moves the model by 1 at every zoom; m_Zoom must still not be
// 0.
CMat4 View3DCore::ModelView() const {
    CMat4 m = IdentityMatrix();
    for (int i = 0; i < 3; ++i) m.M(i, i) = m_Zoom;
    m.M(0, 3) = m_Zoom * (m_PanX / (m_Zoom * kPanUnits));
    m.M(1, 3) = m_Zoom * (m_PanY / (m_Zoom * kPanUnits));
    return Multiply(m, ModelRotation());
}

// In the orthographic case the shorter side spans -1.8 to 1.8: 800 by 400 has r = 0.5 and gives
// 3.6 to the left and right, 1.8 up and down.
ViewProjection View3DCore::Projection() const {
    ViewProjection p;
    p.orthographic = m_Orthographic;
    if (m_Orthographic) {
        const double r = static_cast<double>(m_Height) / m_Width;
        if (m_Height < m_Width)
            p.left = -1.8 / r, p.right = 1.8 / r, p.bottom = -1.8, p.top = 1.8;
        else
            p.left = -1.8, p.right = 1.8, p.bottom = -1.8 * r, p.top = 1.8 * r;
        p.zNear = -10, p.zFar = 10;
    } else {
        p.fovY = m_FovY, p.aspect = m_Aspect, p.zNear = 1, p.zFar = 1000, p.eyeDistance = m_EyeDistance;
    }
    return p;
}

// Without a kernel the mode is -1, which matches no draw mode, so the three image-based entries
// stay unchecked. An id not known here returns a default state.
View3DCommandState View3DCore::UpdateCommand(int id) const {
    const CMRISO13584* k = kernel();
    const int method = k ? k->CSGAlg() : 0, mode = k ? k->CSGDrawMode() : -1;
    auto check = [](bool on) { return View3DCommandState{true, true, on, true}; };
    switch (id) {
    case cmd::ZoomAll:
    case cmd::ZoomIn:
    case cmd::ZoomOut:
    case cmd::ResetRotation:
    case cmd::WhiteBackground: return {true, true};
    case cmd::FilePrint: return {true, doc_ && doc_->HoldsResult()};  // an empty view has nothing to print
    case cmd::MouseRotates: return check(m_MouseAction == 0);
    case cmd::MouseShifts: return check(m_MouseAction == 1);
    case cmd::Orthogonal: return check(m_Orthographic);
    case cmd::Perspective: return check(!m_Orthographic);
    case cmd::Simplified: return check(method == kCsgImageBased && mode == 3);
    case cmd::Complete: return check(method == kCsgImageBased && mode == 0);
    case cmd::CsgBoxes: return check(method == kCsgImageBased && mode == 2);
    case cmd::Precalculated: return check(method == kCsgPrecomputed);
    case cmd::NumberComponents: return {true, false, k && k->NumberAsmParts(), true};
    default: break;
    }
    for (const PredefinedView& v : PredefinedViews())
        if (v.command == id) return {true, true};
    return {};
}

// The kernel learns of m_ShowBOMPoints only when PreDrawScene next runs.
void View3DCore::SetCsg(int method, int drawMode, bool showBomPoints) {
    if (CMRISO13584* k = kernel()) {
        k->CSGAlg(method);
        k->CSGDrawMode(drawMode);
    }
    m_ShowBOMPoints = showBomPoints;
}

// A kernel exists only together with a document, so doc_ needs no test of its own.
void View3DCore::RunCsgWhenDue() {
    CMRISO13584* k = kernel();
    if (!k || !doc_->m_bCSGPending || !host_) return;
    host_->runCSGCalculation(*k);
    // Once computed the results stand until the model changes: the next print does not compute
    // them again (a cancelled calculation stays due).
    if (k->CSGValid()) doc_->m_bCSGPending = false;
}

void View3DCore::SwitchToPrecomputedWhenValid() {
    CMRISO13584* k = kernel();
    if (k && k->CSGValid()) {
        k->CSGAlg(kCsgPrecomputed);
        doc_->m_bCSGPending = false;
    }
}

// The calculation must come before the switch, which keeps the current algorithm when there is no
// valid result.
void View3DCore::PrecalculatedRepresentation() {
    if (!doc_) return;
    RunCsgWhenDue();
    SwitchToPrecomputedWhenValid();
    m_ShowBOMPoints = false;
}

// Returns false for ids it does not carry out, among them cmd::FilePrint, and then leaves *repaint
// untouched. repaint may be null.
bool View3DCore::OnCommand(int id, bool* repaint) {
    bool redraw = true;
    switch (id) {
    case cmd::ZoomAll: ViewZoomAll(); break;
    case cmd::ZoomIn: ViewZoomIn(); break;
    case cmd::ZoomOut: ViewZoomOut(); break;
    case cmd::ResetRotation: ResetRotation(); break;
    case cmd::MouseRotates:
    case cmd::MouseShifts:
        m_MouseAction = id == cmd::MouseShifts ? 1 : 0;
        redraw = false;
        break;
    case cmd::Orthogonal:
    case cmd::Perspective: m_Orthographic = id == cmd::Orthogonal; break;
    case cmd::Simplified: SetCsg(kCsgImageBased, 3, true); break;
    case cmd::Complete: SetCsg(kCsgImageBased, 0, false); break;
    case cmd::CsgBoxes: SetCsg(kCsgImageBased, 2, true); break;
    case cmd::Precalculated: PrecalculatedRepresentation(); break;
    case cmd::WhiteBackground: CycleBackground(); break;
    case cmd::NumberComponents:
        if (CMRISO13584* k = kernel()) k->NumberAsmParts(!k->NumberAsmParts());
        break;
    default: {
        const PredefinedView* view = nullptr;
        for (const PredefinedView& v : PredefinedViews())
            if (v.command == id) view = &v;
        if (!view) return false;
        SetPredefinedView(*view);
    }
    }
    if (repaint) *repaint = redraw;
    return true;
}

// A window of 800 by 600 on a page of 4000 by 2000 first gives height 3000, which is too tall;
// height 2000 then gives width 2666, rounded up to 2668. On the page that is 2668 by 2000 at x
// 666, y 0. A zero or negative size returns a default PrintPicture.
PrintPicture PrintPictureOf(int clientWidth, int clientHeight, int pageWidth, int pageHeight) {
    PrintPicture p;
    if (clientWidth <= 0 || clientHeight <= 0 || pageWidth <= 0 || pageHeight <= 0) return p;
    // The product of two pixel sizes can exceed int, hence long long.
    p.height = static_cast<int>(static_cast<long long>(clientHeight) * pageWidth / clientWidth);
    p.width = pageWidth;
    if (p.height > pageHeight) {
        p.height = pageHeight;
        p.width = static_cast<int>(static_cast<long long>(clientWidth) * pageHeight / clientHeight);
    }
    p.height = std::max(p.height, 1);
    // With a width divisible by 4, rows of whole-byte pixels end on a 4-byte boundary.
    p.width = (p.width + 3) / 4 * 4;
    // On the page: the page's width, or its height when the picture would be taller.
    p.pageWidth = pageWidth;
    // Worked out from the rounded width, so the added columns do not distort the picture.
    p.pageHeight = static_cast<int>(static_cast<long long>(p.height) * pageWidth / p.width);
    if (p.pageHeight > pageHeight) {
        p.pageHeight = pageHeight;
        p.pageWidth = static_cast<int>(static_cast<long long>(p.width) * pageHeight / p.height);
    }
    p.x = (pageWidth - p.pageWidth) / 2;
    p.y = (pageHeight - p.pageHeight) / 2;
    return p;
}

}  // namespace meru::viewer
