// The 3D view without a window: the view's members, the field of view, zoom and shift, the two
// rotations that the mouse builds (a trackball turn about axes fixed to the eye and an orbit of
// two angles), the seven predefined views, the background cycle, the lights' positions, and the
// commands of the view with their update states, the CSG commands on the document's kernel among
// them. The window (GUI) feeds in its size, mouse and commands and repaints when asked; the
// drawing with OpenGL is view3d_render.h's.
#pragma once
#include <array>

#include "CMat4.h"

class CMRISO13584;

namespace meru::viewer {

class CappDoc;
class DocumentHost;

// Degrees and radians as the view and its lights convert them (pi taken as 3.14159).
inline constexpr double kViewRadians = 0.01745327777777778;
inline constexpr double kViewDegrees = 57.29582790879778;

// The kernel's CSG methods (CSGAlg).
inline constexpr int kCsgImageBased = 1, kCsgPrecomputed = 2;

// Rotations by degrees about the eye's axes, counter-clockwise seen from the axis' tip.
CMat4 RotationX(double degrees);
CMat4 RotationY(double degrees);
CMat4 RotationZ(double degrees);
// A rotation by degrees about a unit axis.
CMat4 RotationAbout(double degrees, double x, double y, double z);
CMat4 IdentityMatrix();

// One OpenGL light (number 0..7) and what it is given.
struct CGLLight {
    int number = 0;
    bool enabled = false;
    bool positional = false;
    std::array<float, 4> ambient{0, 0, 0, 1};
    std::array<float, 4> diffuse{1, 1, 1, 1};
    std::array<float, 4> specular{1, 1, 1, 1};
    double distance = 1.0;
    double azimuth = 0;      // degrees
    double elevation = -90;  // degrees
    float spotExponent = 0;
    float spotCutoff = 180;
    float constantAttenuation = 1, linearAttenuation = 0, quadraticAttenuation = 0;

    // The position: distance x (cos e cos a, cos e sin a, sin e), w = 1 for a positional light.
    std::array<float, 4> Position() const;
};

struct CGLLightModel {
    std::array<float, 4> ambient{0.5f, 0.5f, 0.5f, 1.0f};
    bool localViewer = false;
    bool twoSided = true;
};

struct CGLMaterial {
    std::array<float, 4> ambient{0.2f, 0.2f, 0.2f, 1.0f};
    std::array<float, 4> diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    std::array<float, 4> specular{0, 0, 0, 1};
    std::array<float, 4> emission{0, 0, 0, 1};
    int shininess = 0;
};

// The view volume of the projection.
struct ViewProjection {
    bool orthographic = false;
    double left = 0, right = 0, bottom = 0, top = 0, zNear = 0, zFar = 0;  // orthographic
    double fovY = 0, aspect = 1, eyeDistance = 0;                          // perspective
};

// Mouse buttons held during a move.
namespace mouse {
enum : unsigned { Left = 1, Right = 2, Ctrl = 4 };
}  // namespace mouse

// The update state of one of the view's commands.
struct View3DCommandState {
    bool handled = false;
    bool enabled = false;
    bool checked = false;
    bool checkable = false;
};

// The predefined views: the command and its two angles.
struct PredefinedView {
    int command;
    double angleY, angleX;
};
const std::array<PredefinedView, 7>& PredefinedViews();

class View3DCore {
public:
    static constexpr double kZoomStep = 1.1;
    static constexpr double kPanUnits = 250;  // pixels of shift per model unit at zoom 1

    // doc and host may be null (no document: drawing and document commands do nothing).
    View3DCore(CappDoc* doc = nullptr, DocumentHost* host = nullptr);

    CappDoc* document() const { return doc_; }
    CMRISO13584* kernel() const;

    // The window's size (0 x 0 counts as 1 x 1): the vertical field of view and the aspect.
    void OnSize(int cx, int cy);
    // The preferences' segment counts to the kernel.
    void SetupSegments() const;

    void ViewZoomAll();
    void ViewZoomIn() { m_Zoom *= kZoomStep; }
    void ViewZoomOut() { m_Zoom *= 0.9090909090909091; }
    void ResetRotation();
    // The document's reset when it switches to this view.
    void ResetView();
    // O from the two angles.
    void RotateView(double angleX, double angleY);
    void SetPredefinedView(const PredefinedView& view);
    // 0 gradient -> 1 black -> 2 white -> 0; the kernel's wireframe colour follows.
    void CycleBackground();

    // Mouse: true when the view is to be repainted. Positions are window pixels (y down).
    bool MouseDown(bool left, double x, double y);
    bool MouseUp(bool left);
    bool MouseMove(unsigned buttons, double x, double y);

    // R = T O: the model rotation.
    CMat4 ModelRotation() const;
    // S Tr R: scale by the zoom, the shift, then the rotation.
    CMat4 ModelView() const;
    ViewProjection Projection() const;
    // The colour the kernel draws wires in: the complement of the background.
    std::array<double, 3> WireframeColour() const;

    // Commands: their states and handlers. OnCommand returns false for a command that is not the
    // view's; repaint tells whether the view is to be drawn again.
    View3DCommandState UpdateCommand(int id) const;
    bool OnCommand(int id, bool* repaint = nullptr);
    // "&Precalculated representation": the CSG calculation when it is due (the host's progress
    // dialog), the precomputed results when it is valid.
    void PrecalculatedRepresentation();
    // The document's CSG calculation when it is due (the host's progress dialog).
    void RunCsgWhenDue();
    // The precomputed results when the calculation is valid: CSG method 2, nothing due.
    void SwitchToPrecomputedWhenValid();

    double m_ViewAngle = 45.0;
    double m_FovY = 45.0;
    double m_Aspect = 1.0;
    double m_EyeDistance = 4.5;
    double m_Zoom = 1.0;
    double m_AngleY = 0, m_AngleX = 0;
    double m_PanX = 0, m_PanY = 0;
    CMat4 m_TrackRotation = IdentityMatrix();
    CMat4 m_OrbitRotation = IdentityMatrix();
    int m_Width = 1, m_Height = 1;
    double m_LastX = 0, m_LastY = 0;
    CGLLightModel m_LightModel;
    std::array<CGLLight, 8> m_Lights;
    std::array<CGLMaterial, 2> m_Materials;
    bool m_Turning = false;
    int m_SavedCSG = 3;
    std::array<double, 3> m_Background{0.8, 0.8, 1.0};
    std::array<std::array<double, 3>, 4> m_Gradient;  // bottom left, bottom right, top right, top left
    int m_BackgroundState = 0;
    int m_MouseAction = 0;  // 0 rotate, 1 shift
    bool m_Orthographic = false;
    bool m_ShowBOMPoints = true;

private:
    void SetCsg(int method, int drawMode, bool showBomPoints);
    CappDoc* doc_;
    DocumentHost* host_;
};

// The initial corner colours of the background gradient.
std::array<std::array<double, 3>, 4> InitialGradient();

// The printout's picture: the client's aspect inside the page (width rounded up to a multiple
// of 4), and where the picture lands on the page (scaled to the page width, or to its height
// when taller, centred).
struct PrintPicture {
    int width = 0, height = 0;                        // the off-screen picture
    int x = 0, y = 0, pageWidth = 0, pageHeight = 0;  // its place on the page
};
PrintPicture PrintPictureOf(int clientWidth, int clientHeight, int pageWidth, int pageHeight);

}  // namespace meru::viewer
