#include "meru/viewer/gui/model_view.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <wx/dcclient.h>
#include <wx/utils.h>

#include "CMRISO13584.h"
#include "meru/offscreen_gl.h"
#include "meru/trace.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/printing.h"
#include "meru/viewer/gui/viewer_app.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/view3d_render.h"

namespace meru::viewer::gui {
namespace {

constexpr int kColourBits = 24, kDepthBits = 16, kStencilBits = 8;

}  // namespace

// The window's context is let go before an off-screen one is made current on this thread (the
// GL dispatch takes no second window-system binding while one is current).
void releaseWindowContext();

namespace {

constexpr int kPictureDpi = 150;  // the most a printed picture is drawn at

wxGLAttributes canvasAttributes() {
    wxGLAttributes a;
    a.PlatformDefaults().RGBA().DoubleBuffer().MinRGBA(8, 8, 8, 0).Depth(kDepthBits).Stencil(kStencilBits).EndList();
    if (wxGLCanvas::IsDisplaySupported(a)) return a;
    // A display without stencil or deep buffers still shows the model: the bits are checked later.
    wxGLAttributes plain;
    plain.PlatformDefaults().RGBA().DoubleBuffer().Depth(kDepthBits).EndList();
    return plain;
}

}  // namespace

// One page: the picture in the window's aspect, fitted to the page. The picture is drawn at no
// more than 150 dots per inch of the page and stretched onto it by the page's own scale: a
// shaded picture looks no better at the printer's full resolution, which took four times the
// pixels to draw, read back and embed (most of a print's time).
class ModelPrintout : public wxPrintout {
public:
    explicit ModelPrintout(Capp3DView& view) : wxPrintout("Tessaron-KIV"), view_(view) {}
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override {
        *minPage = *maxPage = *pageFrom = *pageTo = 1;
    }
    bool HasPage(int page) override { return page == 1; }
    bool OnPrintPage(int) override {
        wxDC* dc = GetDC();
        if (!dc) return false;
        int pw = 0, ph = 0, ppi = 0, ppiY = 0;
        GetPageSizePixels(&pw, &ph);
        GetPPIPrinter(&ppi, &ppiY);
        if (pw <= 0 || ph <= 0) return false;
        // The device's size where it tells one (a preview's page), else the page's pixels.
        wxSize size = dc->GetSize();
        if (size.x <= 0 || size.y <= 0) size = wxSize(pw, ph);
        // The page in picture pixels.
        const double f = ppi > kPictureDpi ? double(kPictureDpi) / ppi : 1.0;
        const int w = std::max(1, int(std::lround(pw * f))), h = std::max(1, int(std::lround(ph * f)));
        const wxSize client = view_.GetClientSize();
        const PrintPicture p = PrintPictureOf(client.x, client.y, w, h);
        if (p.width <= 0) return false;
        std::optional<wxImage> image = view_.RenderImage(p.width, p.height, true);
        if (!image) return false;
        const double sx = double(size.x) / w, sy = double(size.y) / h;
        dc->SetUserScale(sx, sy);
        dc->SetBrush(*wxWHITE_BRUSH);
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawRectangle(0, 0, w, h);
        // The picture's pixels onto its place on the page (pageWidth x pageHeight at x, y).
        const double fx = double(p.pageWidth) / p.width, fy = double(p.pageHeight) / p.height;
        dc->SetUserScale(sx * fx, sy * fy);
        dc->DrawBitmap(wxBitmap(*image), int(std::lround(p.x / fx)), int(std::lround(p.y / fy)));
        return true;
    }

private:
    Capp3DView& view_;
};

Capp3DView::Capp3DView(wxWindow* parent, ViewerApp& app)
    : wxGLCanvas(parent, canvasAttributes(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxBORDER_SUNKEN | wxCLIP_CHILDREN | wxCLIP_SIBLINGS),
      app_(app), core_(&app.document(), &app) {
    core_.SetupSegments();
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // the picture covers the whole window
    Bind(wxEVT_PAINT, &Capp3DView::OnPaint, this);
    Bind(wxEVT_SIZE, &Capp3DView::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &Capp3DView::OnMouseDown, this);
    Bind(wxEVT_RIGHT_DOWN, &Capp3DView::OnMouseDown, this);
    Bind(wxEVT_LEFT_UP, &Capp3DView::OnMouseUp, this);
    Bind(wxEVT_RIGHT_UP, &Capp3DView::OnMouseUp, this);
    Bind(wxEVT_MOTION, &Capp3DView::OnMouseMove, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &Capp3DView::OnCaptureLost, this);
}

Capp3DView::~Capp3DView() {
    if (HasCapture()) ReleaseMouse();
    // The off-screen context goes while no window context is current (one binding at a time).
    if (offScreenContext_) releaseWindowContext();
    offScreenContext_.reset();
}

// The bits the context really has: fewer than asked for set the application's low-colour flag
// (the frame then shows its note).
void Capp3DView::checkContextBits() {
    if (bitsChecked_) return;
    bitsChecked_ = true;
    GLint red = 0, green = 0, blue = 0, depth = 0, stencil = 0;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_GREEN_BITS, &green);
    glGetIntegerv(GL_BLUE_BITS, &blue);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    lowColour_ = red + green + blue < kColourBits || depth < kDepthBits || stencil < kStencilBits;
    if (lowColour_) app_.shell().setLowColour(true);
}

// The context is made once the window is on the screen (the toolkit gives the window its
// visual only then).
bool Capp3DView::makeCurrent() {
    if (!IsShownOnScreen()) return false;
    if (!context_ && !contextFailed_) {
        wxGLContextAttrs attrs;
        attrs.PlatformDefaults().CompatibilityProfile().EndList();
        context_ = std::make_unique<wxGLContext>(this, nullptr, &attrs);
        if (!context_->IsOK()) context_.reset(), contextFailed_ = true;
    }
    return context_ && SetCurrent(*context_);
}

void Capp3DView::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (offScreen_ || !makeCurrent()) return;
    checkContextBits();
    std::optional<wxBusyCursor> busy;
    if (!core_.m_Turning) busy.emplace();
    RenderView3D(core_);
    SwapBuffers();
}

void Capp3DView::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize size = GetClientSize();
    core_.OnSize(size.x, size.y);
    Refresh(false);
}

void Capp3DView::OnMouseDown(wxMouseEvent& event) {
    if (!HasCapture()) CaptureMouse();
    core_.MouseDown(event.LeftDown(), event.GetX(), event.GetY());
    Refresh(false);
}

void Capp3DView::OnMouseUp(wxMouseEvent& event) {
    if (HasCapture()) ReleaseMouse();
    core_.MouseUp(event.LeftUp());
    Refresh(false);
}

void Capp3DView::OnMouseMove(wxMouseEvent& event) {
    unsigned buttons = (event.LeftIsDown() ? mouse::Left : 0u) | (event.RightIsDown() ? mouse::Right : 0u) |
                       (event.ControlDown() ? mouse::Ctrl : 0u);
    if (!core_.m_Turning) return;
    if (core_.MouseMove(buttons, event.GetX(), event.GetY())) Refresh(false);
}

void Capp3DView::OnCaptureLost(wxMouseCaptureLostEvent&) {
    if (core_.m_Turning) core_.MouseUp(false);
    Refresh(false);
}

ViewCommandState Capp3DView::updateCommand(int id) {
    const View3DCommandState s = core_.UpdateCommand(id);
    return {s.handled, s.enabled, s.checked, s.checkable};
}

bool Capp3DView::onCommand(int id) {
    if (id == cmd::FilePrint) {
        Print(ProgramPrintData(), true);
        return true;
    }
    bool repaint = false;
    if (!core_.OnCommand(id, &repaint)) return false;
    if (repaint) Refresh(false);
    return true;
}

void Capp3DView::onUpdate(int hint) {
    if (hint == 0 || hint == 4) {
        if (CMRISO13584* k = core_.kernel()) k->UpdateBoundingBox();
    }
    Refresh(false);
}

std::optional<wxImage> Capp3DView::RenderImage(int width, int height, bool printing) {
    // The progress dialog of a due calculation runs its own events (this window's paints
    // among them): it runs before the off-screen context is made current, and the window does
    // not paint while that context is.
    if (printing) core_.RunCsgWhenDue();
    releaseWindowContext();
    offScreen_ = true;
    const auto start = std::chrono::steady_clock::now();
    auto& gl = offScreenContext_;
    if (gl && (gl->width() != width || gl->height() != height || !gl->makeCurrent())) gl.reset();
    std::string error;
    if (!gl) gl = meru::gl::OffscreenGL::create(width, height, &error);
    if (!gl) {
        trace::printf("3D view: no off-screen picture: %s", error.c_str());
        offScreen_ = false;
        return std::nullopt;
    }
    CMRISO13584* k = core_.kernel();
    const bool otherLists = k && k->UseOtherDisplayLists();
    if (k) {
        // The kernel's display lists live in the window's context: the other set is built anew.
        k->UseOtherDisplayLists(true);
        k->RegenOtherDisplayLists(true);
    }
    // The picture's own size stands for the window's while it is drawn (the kernel's image-based
    // display reads its buffers by that size, the triad sits by it).
    const int windowWidth = core_.m_Width, windowHeight = core_.m_Height;
    core_.m_Width = width, core_.m_Height = height;
    PreDrawScene(core_, printing, width, height);
    DrawScene(core_, printing);
    glFinish();
    core_.m_Width = windowWidth, core_.m_Height = windowHeight;
    const std::vector<uint8_t> rgba = gl->readPixels();
    if (k) k->UseOtherDisplayLists(otherLists);
    gl->release();
    offScreen_ = false;
    trace::printf("3D view: off-screen picture of %d x %d in %.3f s", width, height,
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    wxImage image(width, height);
    unsigned char* rgb = image.GetData();
    for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i) std::copy_n(&rgba[4 * i], 3, rgb + 3 * i);
    return image;
}

bool Capp3DView::Print(const wxPrintData& data, bool prompt) {
    if (!core_.document()) return false;
    // A due calculation runs in its progress dialog now: the page is drawn later, by the printer
    // or inside the preview window's paint, where a dialog of its own would leave the page blank.
    const auto start = std::chrono::steady_clock::now();
    core_.RunCsgWhenDue();
    const bool printed = PrintOnePage(
        this, [this] { return std::make_unique<ModelPrintout>(*this); }, data, prompt);
    trace::printf("3D view: printed in %.3f s",
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return printed;
}

}  // namespace meru::viewer::gui

// X11's names (None, Status, ...) stay out of the code above.
#include <GL/glx.h>

void meru::viewer::gui::releaseWindowContext() {
    if (Display* display = glXGetCurrentDisplay()) glXMakeCurrent(display, None, nullptr);
}
