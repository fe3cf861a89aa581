/*
 * Shows the document's drawing in a scrolled window and prints it on one page. A core object
 * computes zoom, fit and scroll position; SetZoom passes the window's size and position in and
 * applies the results, while painting goes through a surface wrapped round the device context.
 * Printing borrows the same core: from OnBeginPrinting to OnEndPrinting it holds the page's
 * dimensions, so OnPaint draws nothing while m_Printing is set.
 */
#include "meru/viewer/gui/draw_view.h"

#include <wx/dcclient.h>

#include "meru/viewer/draw_drawing.h"
#include "meru/viewer/frame_resources.h"
#include "meru/viewer/gui/printing.h"
#include "meru/viewer/gui/wx_draw_surface.h"
#include "meru/viewer/gui/wx_text.h"
#include "meru/viewer/part_document.h"

namespace meru::viewer::gui {
// One page: the drawing fitted to the printer's page, all in black. The view's own fit and
// transform serve the page while it prints and are restored by Zoom All afterwards.
class DrawPrintout : public wxPrintout {
public:
    explicit DrawPrintout(CappDrawView& view) : wxPrintout("Tessaron-KIV"), view_(view) {}

    void OnPreparePrinting() override { view_.SetZoom(0); }
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override {
        *minPage = *maxPage = *pageFrom = *pageTo = 1;
    }
    bool HasPage(int page) override { return page == 1; }
    void OnBeginPrinting() override {
        // Without a drawing m_Printing stays false, which makes OnPrintPage refuse the page.
        if (!view_.hasDrawing()) return;
        int w = 0, h = 0;
        GetPageSizePixels(&w, &h);
        DrawViewCore& core = view_.core_;
        core.m_ViewWidth = w;
        core.m_ViewHeight = h;
        core.m_Printing = true;
        core.FitDrawing();
        core.UpdateTransform();
    }
    bool OnPrintPage(int) override {
        wxDC* dc = GetDC();
        if (!dc || !view_.core_.m_Printing) return false;
        int pw = 0, ph = 0;
        GetPageSizePixels(&pw, &ph);
        PageDC page(*dc);
        const wxSize size = dc->GetSize();
        // The core works in page pixels, but the device context can have another size, as in a
        // preview. A page 4800 wide on a context 1200 wide gives a factor of 0.25.
        if (pw > 0 && ph > 0 && size.x > 0 && size.y > 0)
            page.dc().SetUserScale(double(size.x) / pw, double(size.y) / ph);
        WxDrawSurface surface(page.dc(), true);
        DrawDrawing(view_.doc_.m_drawing, surface);
        return true;
    }
    void OnEndPrinting() override {
        view_.core_.m_Printing = false;
        // Puts the window's client size back into the core, where the page size stood until now.
        view_.SetZoom(0);
        view_.Refresh();
    }

private:
    CappDrawView& view_;
};

CappDrawView::CappDrawView(wxWindow* parent, CappDoc& doc)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxHSCROLL | wxVSCROLL),
      doc_(doc), core_(&doc.m_drawing) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // the drawing paints its background
    Bind(wxEVT_PAINT, &CappDrawView::OnPaint, this);
    Bind(wxEVT_SIZE, &CappDrawView::OnSize, this);
    SetScrollRate(1, 1);
}

bool CappDrawView::hasDrawing() const { return doc_.m_drawing.entities != nullptr; }

// The core zooms from the window's client size and scroll position; the window takes over the
// scroll sizes ((0, 0) without scroll bars) and the position that keep the centre in place.
void CappDrawView::SetZoom(int step) {
    const wxSize client = GetClientSize();
    core_.setClientSize(client.x, client.y);
    const wxPoint start = GetViewStart();
    core_.scroll.x = start.x;
    core_.scroll.y = start.y;
    core_.SetZoom(step);
    SetVirtualSize(core_.scroll.width, core_.scroll.height);
    // At level 0 there are no scroll bars and so no position to set.
    if (core_.m_ZoomLevel > 0) Scroll(core_.scroll.x, core_.scroll.y);
}

ViewCommandState CappDrawView::updateCommand(int id) {
    switch (id) {
    case cmd::ZoomAll: return {true, core_.canZoomAll()};
    case cmd::ZoomOut: return {true, core_.canZoomOut()};
    case cmd::ZoomIn: return {true, core_.canZoomIn()};
    case cmd::FilePrint: return {true, hasDrawing()};
    case cmd::Precalculated:
    case cmd::CsgBoxes:
    case cmd::Complete:
    case cmd::Simplified:
    // Handled but disabled: the frame takes this as the final answer and does not ask the
    // application or the document.
    case cmd::WhiteBackground: return {true, false};
    default: return {};
    }
}

bool CappDrawView::onCommand(int id) {
    switch (id) {
    case cmd::ZoomAll: SetZoom(0); break;
    case cmd::ZoomIn: SetZoom(1); break;
    case cmd::ZoomOut: SetZoom(-1); break;
    // Counts as handled even when Print returns false. The repaint after printing comes from
    // OnEndPrinting, so the Refresh below is not needed.
    case cmd::FilePrint: Print(ProgramPrintData(), true); return true;
    default: return false;
    }
    Refresh();
    return true;
}

void CappDrawView::onUpdate(int hint) {
    // Hints 0 and 4 both drop the current zoom and fit the drawing again; other hints leave the
    // view as it is.
    if (hint != 0 && hint != 4) return;
    SetZoom(0);
    Refresh();
}

void CappDrawView::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // The wxPaintDC above must be created even when nothing is drawn, because it marks the damaged
    // region as dealt with; without it paint events could keep coming.
    if (core_.m_Printing) return;
    DoPrepareDC(dc);
    WxDrawSurface screen(dc, false);
    if (!hasDrawing()) {
        screen.fillRect(screen.clipBox(), kDrawingBackground);
        return;
    }
    DrawDrawing(doc_.m_drawing, screen);
}

void CappDrawView::OnSize(wxSizeEvent& event) {
    event.Skip();
    // A fitted drawing follows the window's size; a zoomed one keeps its scale and position.
    if (core_.m_ZoomLevel == 0) {
        SetZoom(0);
        Refresh();
    }
}

bool CappDrawView::Print(const wxPrintData& data, bool prompt) {
    if (!hasDrawing()) return false;
    return PrintOnePage(
        this, [this] { return std::make_unique<DrawPrintout>(*this); }, data, prompt);
}

}  // namespace meru::viewer::gui
