// Capp3DView: the window of the document's 3D model, an OpenGL canvas with a compatibility
// profile context (24 colour, 16 depth and 8 stencil bits asked for). The view's state, math and
// commands are the core's (View3DCore); the window feeds it its size and the mouse, draws the
// picture with view3d_render in its context, and prints it through an off-screen image.
#pragma once
#include <memory>
#include <optional>

#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/print.h>

#include "meru/viewer/gui/main_frame.h"
#include "meru/viewer/view3d.h"

namespace meru::gl {
class OffscreenGL;
}

namespace meru::viewer::gui {

class ViewerApp;

class Capp3DView : public wxGLCanvas, public FrameView {
public:
    Capp3DView(wxWindow* parent, ViewerApp& app);
    ~Capp3DView() override;

    // FrameView
    ViewKind kind() const override { return ViewKind::Model; }
    wxWindow* window() override { return this; }
    ViewCommandState updateCommand(int id) override;
    bool onCommand(int id) override;
    void onUpdate(int hint) override;

    View3DCore& core() { return core_; }
    // Whether the context has fewer colour, depth or stencil bits than asked for.
    bool lowColourDepth() const { return lowColour_; }

    // The picture of width x height rendered off-screen (the printout's picture when printing:
    // white behind the gradient, no triad, the precomputed meshes when they are valid);
    // nothing when no off-screen context can be made. The off-screen context is kept for the
    // next picture of the same size (a page prints at the size of the one before).
    std::optional<wxImage> RenderImage(int width, int height, bool printing);
    // Prints the picture fitted to one page (see PrintOnePage).
    bool Print(const wxPrintData& data, bool prompt);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void checkContextBits();
    bool makeCurrent();

    ViewerApp& app_;
    View3DCore core_;
    std::unique_ptr<wxGLContext> context_;
    std::unique_ptr<meru::gl::OffscreenGL> offScreenContext_;
    bool contextFailed_ = false;
    bool offScreen_ = false;  // an off-screen picture is being drawn
    bool bitsChecked_ = false;
    bool lowColour_ = false;
};

}  // namespace meru::viewer::gui
